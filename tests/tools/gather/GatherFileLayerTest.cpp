// The file layer under the runs, on a temporary tree: which paths are one
// file, the byte comparison, the copy that appears only complete and never
// replaces, and the sync of a file or a folder to the disk.

#include "GatherFixture.h"
#include "tools/gather/CamadaArquivos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <utility>
#include <vector>

namespace {

using namespace gathertest;
using sorvanela::FalhaArquivo;

TEST(GatherFileLayer, PathsAreOneFileByTheirDeviceAndInodeThroughLinks) {
    testsupport::TempFolder t;
    Cria(t.file("d/a.txt"), "A");
    Cria(t.file("d/b.txt"), "A");
    QFile::link(t.file("d"), t.file("ld"));
    QFile::link(t.file("d/a.txt"), t.file("la.txt"));
    sorvanela::CamadaArquivos c;
    struct Caso {
        QString a, b;
        bool mesmo;
    } casos[] = {
        {t.file("d/a.txt"), t.file("ld/a.txt"), true},
        {t.file("d/a.txt"), t.file("la.txt"), true},
        {t.file("d"), t.file("ld/"), true},
        {t.file("d/a.txt"), t.file("d/b.txt"), false},  // equal bytes, two files
        {t.file("d/a.txt"), t.file("d/falta.txt"), false},
        {QString(), QString(), false},
    };
    for (const Caso& k : casos) EXPECT_EQ(c.MesmoArquivo(k.a, k.b), k.mesmo) << k.a.toStdString() << " " << k.b.toStdString();
}

TEST(GatherFileLayer, TwoFilesAreEqualOnlyWithTheSameSizeAndBytes) {
    testsupport::TempFolder t;
    const QByteArray grande(3 << 20, 'g');
    QByteArray quaseIgual = grande;
    quaseIgual[(2 << 20) + 5] = 'h';  // differs in the third block only
    Cria(t.file("a"), grande);
    Cria(t.file("b"), grande);
    Cria(t.file("c"), quaseIgual);
    Cria(t.file("d"), grande.left(grande.size() - 1));
    Cria(t.file("v"), "");
    Cria(t.file("w"), "");
    sorvanela::CamadaArquivos c;
    FalhaArquivo f;
    EXPECT_TRUE(c.Iguais(t.file("a"), t.file("b"), f));
    EXPECT_FALSE(c.Iguais(t.file("a"), t.file("c"), f));
    EXPECT_FALSE(c.Iguais(t.file("a"), t.file("d"), f));
    EXPECT_TRUE(c.Iguais(t.file("v"), t.file("w"), f));
    EXPECT_EQ(f.numero, 0);
    EXPECT_FALSE(c.Iguais(t.file("a"), t.file("falta"), f));
    EXPECT_EQ(f.numero, ENOENT);
}

// The trash is the program's one: the user's own trash is made when
// missing, a move the system refuses keeps the system's number, and a
// trash that cannot be made is said in the program's words, the file
// staying where it was.
TEST(GatherFileLayer, TheTrashTakesTheFileOrSaysWhyWithTheSystemsNumberWhenItHasOne) {
    testsupport::TempFolder t;
    const QByteArray casaAntes = qgetenv("HOME"), dadosAntes = qgetenv("XDG_DATA_HOME");
    struct Caso {
        const char* nome;
        QString dados;    // XDG_DATA_HOME
        bool existe;      // the file is there to send
        bool enviado;
        int numero;       // of the failure
        QString comeca;   // the failure's text starts so (empty: any)
    } const casos[] = {
        {"sent to a trash made now", t.file("casa1/dados"), true, true, 0, {}},
        {"a file that is not there", t.file("casa2/dados"), false, false, ENOENT, {}},
        {"a file where the trash belongs", t.file("casa3/arquivo"), true, false, 0,
         QStringLiteral("a lixeira ") + QDir::toNativeSeparators(t.file("casa3/arquivo/Trash")) +
             QString::fromUtf8(" não pode ser usada: ")},
    };
    Cria(t.file("casa3/arquivo"), "no folder");
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString alvo = t.file(QStringLiteral("o/%1.txt").arg(++n));
        if (c.existe) Cria(alvo, "lixo");
        qputenv("HOME", QFileInfo(c.dados).absolutePath().toLocal8Bit());
        qputenv("XDG_DATA_HOME", c.dados.toLocal8Bit());
        sorvanela::CamadaArquivos camada;
        FalhaArquivo f;
        const bool enviado = camada.ParaLixeira(alvo, f);
        qputenv("HOME", casaAntes);
        qputenv("XDG_DATA_HOME", dadosAntes);
        EXPECT_EQ(enviado, c.enviado);
        EXPECT_EQ(QFileInfo::exists(alvo), c.existe && !c.enviado);
        if (c.enviado) {
            EXPECT_EQ(Le(c.dados + "/Trash/files/" + QFileInfo(alvo).fileName()), "lixo");
            continue;
        }
        EXPECT_EQ(f.numero, c.numero);
        EXPECT_FALSE(f.texto.isEmpty());
        if (!c.comeca.isEmpty()) EXPECT_TRUE(f.texto.startsWith(c.comeca)) << f.texto.toStdString();
    }
}

TEST(GatherFileLayer, TheCopyKeepsBytesTimeAndPermissionsAndNeverReplaces) {
    testsupport::TempFolder t;
    const QDateTime hora(QDate(2019, 3, 4), QTime(5, 6, 8));
    Cria(t.file("o/a.txt"), "origem", hora);
    QFile::setPermissions(t.file("o/a.txt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    Cria(t.file("d/b.txt"), "ocupado");
    QDir().mkpath(t.file("d/pasta"));
    sorvanela::CamadaArquivos c;
    FalhaArquivo f;
    ASSERT_TRUE(c.CopiaSemSubstituir(t.file("o/a.txt"), t.file("d/a.txt"), f));
    EXPECT_EQ(Le(t.file("d/a.txt")), "origem");
    EXPECT_EQ(QFileInfo(t.file("d/a.txt")).lastModified(), hora);
    const QFileDevice::Permissions escrita = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    EXPECT_FALSE(QFileInfo(t.file("d/a.txt")).permissions() & escrita) << "read-only like its origin";
    EXPECT_TRUE(QFileInfo(t.file("d/a.txt")).permissions() & QFile::ReadOther);
    struct Caso {
        QString alvo;
        int numero;
    } recusas[] = {{t.file("d/b.txt"), EEXIST}, {t.file("d/pasta"), EEXIST}, {t.file("falta/a.txt"), ENOENT}};
    for (const Caso& k : recusas) {
        f = FalhaArquivo();
        EXPECT_FALSE(c.CopiaSemSubstituir(t.file("o/a.txt"), k.alvo, f)) << k.alvo.toStdString();
        EXPECT_EQ(f.numero, k.numero) << k.alvo.toStdString();
        EXPECT_FALSE(f.texto.isEmpty());
    }
    EXPECT_EQ(Le(t.file("d/b.txt")), "ocupado");
    // Nothing but the copy and what was there: no temporary name stays.
    EXPECT_EQ(QDir(t.file("d")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"a.txt", "b.txt", "pasta"}));
    EXPECT_EQ(QDir(t.file("d/pasta")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_EQ((FalhaArquivo{17, "File exists"}.Descricao()), ": 17 (File exists)");
    EXPECT_EQ((FalhaArquivo{0, "recusado"}.Descricao()), ": recusado");
}

// The system's layer, noting the blocks a copy sends to the disk as it
// writes them.
class AnotaEnvios : public sorvanela::CamadaArquivos {
public:
    std::vector<std::pair<qint64, qint64>> envios;

protected:
    void EnviaAoDisco(int descritor, qint64 inicio, qint64 n) override {
        envios.emplace_back(inicio, n);
        CamadaArquivos::EnviaAoDisco(descritor, inicio, n);
    }
};

TEST(GatherFileLayer, AMovesCopyOfALargeFileSendsEachBlockToTheDiskAsItIsWrittenAndAPlainCopyNone) {
    testsupport::TempFolder t;
    constexpr qint64 kMega = 1 << 20;
    QByteArray bytes(2 * kMega + kMega / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 23);
    Cria(t.file("o/a.bin"), bytes);
    Cria(t.file("o/p.txt"), "pequeno");
    QDir().mkpath(t.file("d"));
    struct Caso {
        const char* porque;
        QString origem;
        bool grava;
        std::vector<std::pair<qint64, qint64>> envios;
    } casos[] = {
        {"a large file left to the system", "o/a.bin", false, {}},
        {"a large file sent as written", "o/a.bin", true, {{0, kMega}, {kMega, kMega}, {2 * kMega, kMega / 2}}},
        {"a small file left to the sync", "o/p.txt", true, {}},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.porque);
        AnotaEnvios c;
        c.GravaAoCopiar = k.grava;
        FalhaArquivo f;
        const QString alvo = t.file("d/" + QString::number(n++));
        ASSERT_TRUE(c.CopiaSemSubstituir(t.file(k.origem), alvo, f));
        EXPECT_EQ(Le(alvo), Le(t.file(k.origem)));
        EXPECT_EQ(c.envios, k.envios);
    }
}

TEST(GatherFileLayer, AFileOrAFolderIsSyncedAndAMissingOneSaysWhy) {
    testsupport::TempFolder t;
    Cria(t.file("d/a.txt"), "A");
    sorvanela::CamadaArquivos c;
    struct Caso {
        QString caminho;
        int numero;  // 0: synced
    } casos[] = {{t.file("d/a.txt"), 0}, {t.file("d"), 0}, {t.file("d/falta.txt"), ENOENT}};
    for (const Caso& k : casos) {
        FalhaArquivo f;
        EXPECT_EQ(c.Sincroniza(k.caminho, f), k.numero == 0) << k.caminho.toStdString();
        EXPECT_EQ(f.numero, k.numero) << k.caminho.toStdString();
    }
    EXPECT_EQ(Le(t.file("d/a.txt")), "A");
}

// A folder whose file system one sync cannot make durable whole, or that
// cannot be opened, is watched by nothing; a watch that watches nothing
// syncs nothing and says so. A watch of a folder, the system's own or one
// made on any folder, syncs it; moved, it keeps its descriptor, once.
TEST(GatherFileLayer, AFoldersFileSystemIsSyncedWholeOnlyThroughAWatchOfIt) {
    testsupport::TempFolder t;
    Cria(t.file("d/a.txt"), "A");
    sorvanela::CamadaArquivos c;
    for (const QString& pasta : {QStringLiteral("/proc"), t.file("falta"), t.file("d/a.txt")})
        EXPECT_FALSE(c.VigiaPasta(pasta).valida()) << pasta.toStdString();
    FalhaArquivo f;
    EXPECT_FALSE(c.SincronizaSistema(sorvanela::VigiaSistema(), f));
    EXPECT_EQ(f.numero, EBADF);

    sorvanela::VigiaSistema v(::open(QFile::encodeName(t.file("d")).constData(), O_RDONLY | O_DIRECTORY), t.file("d"));
    ASSERT_TRUE(v.valida());
    const int descritor = v.descritor();
    sorvanela::VigiaSistema movida(std::move(v)), atribuida;
    EXPECT_FALSE(v.valida());
    atribuida = std::move(movida);
    EXPECT_FALSE(movida.valida());
    EXPECT_EQ(atribuida.descritor(), descritor);
    EXPECT_EQ(atribuida.pasta(), t.file("d"));
    // A watch given another lets its own descriptor go.
    {
        sorvanela::VigiaSistema substituida(::open(QFile::encodeName(t.file("d")).constData(), O_RDONLY | O_DIRECTORY),
                                            t.file("d"));
        const int velho = substituida.descritor();
        ASSERT_GE(velho, 0);
        substituida = std::move(atribuida);
        EXPECT_EQ(::fcntl(velho, F_GETFD), -1) << "the descriptor replaced is still open";
        EXPECT_EQ(substituida.descritor(), descritor);
        atribuida = std::move(substituida);
    }
    f = FalhaArquivo();
    EXPECT_TRUE(c.SincronizaSistema(atribuida, f)) << f.Descricao().toStdString();
    EXPECT_EQ(f.numero, 0);
    EXPECT_EQ(Le(t.file("d/a.txt")), "A");

    // The sync runs apart from the program: what it was refused comes back
    // all the same (here a descriptor that holds nothing).
    f = FalhaArquivo();
    ASSERT_EQ(::fcntl(1000, F_GETFD), -1);
    const sorvanela::VigiaSistema vazia(1000, t.file("d"));
    EXPECT_FALSE(c.SincronizaSistema(vazia, f));
    EXPECT_EQ(f.numero, EBADF) << f.Descricao().toStdString();
}

}  // namespace
