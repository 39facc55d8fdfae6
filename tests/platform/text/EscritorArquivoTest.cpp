// The one writing: a file put in place only whole, every failure said with
// the file and the system's reason and the earlier file left whole (a full
// disk, a folder that refuses, a disk that fills half-way), a link written
// where it leads, a character the encoding cannot hold refused before a
// byte is written, and an append cut back to what the file held when it
// fails.

#include <gtest/gtest.h>

#include "GravacaoQueFalha.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/fsuid.h>
#include <unistd.h>


namespace {

using namespace gravacaoquefalha;

const QByteArray kAntigo = "conteudo anterior\r\n";

struct Pasta {
    QTemporaryDir dir;
    QString arquivo(const QString& nome) const { return dir.filePath(nome); }
};

// A place where the whole-file write must fail: it prepares the folder and
// gives the path to write to; the reason expected in the failure.
struct CasoFalha {
    const char* nome;
    std::function<QString(Pasta&)> prepara;
    const char* motivo;
    // Whether an earlier file lies at the path, to be found whole after.
    bool comAntigo;
};

const CasoFalha kFalhas[] = {
    {"link_ao_disco_cheio",
     [](Pasta& p) {
         const QString c = p.arquivo("notas.txt");
         return LigaAoDiscoCheio(c) ? c : QString();
     },
     "o disco está cheio", false},
    {"pasta_que_e_um_arquivo",
     [](Pasta& p) {
         Poe(p.arquivo("pasta"), kAntigo);
         return p.arquivo("pasta/notas.txt");
     },
     "uma parte do caminho não é uma pasta", false},
    {"pasta_que_nao_existe", [](Pasta& p) { return p.arquivo("falta/notas.txt"); },
     "o arquivo ou a pasta dele não existe", false},
    {"caminho_que_e_uma_pasta",
     [](Pasta& p) {
         QDir(p.dir.path()).mkdir("notas.txt");
         return p.arquivo("notas.txt");
     },
     "o caminho é uma pasta, não um arquivo", false},
    {"atalhos_em_laco",
     [](Pasta& p) {
         QFile::link(p.arquivo("b"), p.arquivo("a"));
         QFile::link(p.arquivo("a"), p.arquivo("b"));
         return p.arquivo("a");
     },
     "os atalhos do caminho formam um laço", false},
    {"disco_que_enche_no_meio",
     [](Pasta& p) {
         Poe(p.arquivo("notas.txt"), kAntigo);
         return p.arquivo("notas.txt");
     },
     "o arquivo é grande demais para o disco", true},
};

class GravacaoQueFalha : public ::testing::TestWithParam<CasoFalha> {};

// Bytes past the size limit the disk-filling case sets.
QByteArray Grande() { return QByteArray(300 * 1024, 'x'); }

TEST_P(GravacaoQueFalha, SaysTheFileAndReasonAndLeavesTheEarlierFileWhole) {
    const CasoFalha& caso = GetParam();
    for (const bool emPartes : {false, true}) {
        SCOPED_TRACE(emPartes ? "escritor em partes" : "arquivo inteiro");
        Pasta p;
        const QString caminho = caso.prepara(p);
        ASSERT_FALSE(caminho.isEmpty());
        const QStringList antes = NomesNaPasta(p.dir.path());
        QString erro;
        bool gravou = false;
        {
            LimiteDeTamanho limite(64 * 1024);
            if (emPartes) {
                text::EscritorArquivo e(caminho);
                gravou = e.Abre();
                for (int i = 0; i < 300 && gravou; ++i) gravou = e.Escreve(QByteArray(1024, 'y'));
                gravou = gravou && e.Conclui();
                erro = e.Erro();
                // After a failure nothing more is taken.
                if (!gravou) EXPECT_FALSE(e.Escreve(QByteArray("z")));
            } else {
                gravou = text::GravaArquivo(caminho, Grande(), &erro);
            }
        }
        EXPECT_FALSE(gravou);
        EXPECT_EQ(erro, QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(caminho) +
                            QStringLiteral(": ") + QString::fromUtf8(caso.motivo));
        if (caso.comAntigo) EXPECT_EQ(Conteudo(caminho), kAntigo);
        // Nothing left beside it, a link still a link.
        EXPECT_EQ(NomesNaPasta(p.dir.path()), antes);
        if (QString::fromUtf8(caso.nome).startsWith("link")) EXPECT_TRUE(AindaLigadoAoDiscoCheio(caminho));
    }
}

INSTANTIATE_TEST_SUITE_P(Escritor, GravacaoQueFalha, ::testing::ValuesIn(kFalhas),
                         [](const auto& info) { return std::string(info.param.nome); });

// While one lives, the files of this thread are reached as a user who is
// not root would reach them (the system's file user only: the process
// keeps its own), so that a folder's permissions refuse run as root too.
class ComoUsuarioComum {
public:
    static constexpr uid_t kUsuario = 65534;
    explicit ComoUsuarioComum(const QString& pasta, const QString& arquivo) {
        if (!SouRoot()) return;
        // The folder and the file the user's, as a user's own would be.
        ::chown(QFile::encodeName(pasta).constData(), kUsuario, kUsuario);
        ::chown(QFile::encodeName(arquivo).constData(), kUsuario, kUsuario);
        ::setfsgid(kUsuario);
        ::setfsuid(kUsuario);
        ativo_ = ::setfsuid(uid_t(-1)) == int(kUsuario);
    }
    ~ComoUsuarioComum() {
        if (!SouRoot()) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    // Whether the files are reached as the user (not root, or root become it).
    bool Ativo() const { return !SouRoot() || ativo_; }
    ComoUsuarioComum(const ComoUsuarioComum&) = delete;
    ComoUsuarioComum& operator=(const ComoUsuarioComum&) = delete;

private:
    bool ativo_ = false;
};

// A folder the user may not write in, its file writable: the file is not
// written directly in place of the file aside (which a full disk would
// leave cut), the failure is said and the earlier file is whole. Run as
// root, the files are reached as a common user for this.
TEST(EscritorArquivo, AFolderThatRefusesLeavesTheEarlierFileWhole) {
    Pasta p;
    const QString caminho = p.arquivo("notas.txt");
    ASSERT_TRUE(Poe(caminho, kAntigo));
    QString erro;
    bool gravou = true;
    {
        ComoUsuarioComum usuario(p.dir.path(), caminho);
        ASSERT_TRUE(usuario.Ativo()) << "the files cannot be reached as a common user";
        PastaSemGravacao trava(p.dir.path());
        ASSERT_TRUE(QFileInfo(caminho).isWritable());
        gravou = text::GravaArquivo(caminho, QByteArray("novo"), &erro);
    }
    EXPECT_FALSE(gravou);
    EXPECT_EQ(erro, "Não foi possível gravar o arquivo " + caminho + ": sem permissão de acesso ao arquivo");
    EXPECT_EQ(Conteudo(caminho), kAntigo);
    EXPECT_EQ(NomesNaPasta(p.dir.path()), QStringList{"notas.txt"});
}

// The file aside written whole, and its rename into place refused (a folder
// has taken the name meanwhile): the writer says it, never saved.
TEST(EscritorArquivo, ARenameRefusedAtTheEndIsSaidNotSaved) {
    Pasta p;
    const QString caminho = p.arquivo("notas.txt");
    text::EscritorArquivo e(caminho);
    ASSERT_TRUE(e.Abre());
    ASSERT_TRUE(e.Escreve(QByteArray("novo\r\n")));
    ASSERT_TRUE(QDir(p.dir.path()).mkpath("notas.txt/dentro"));
    EXPECT_FALSE(e.Conclui());
    EXPECT_TRUE(e.Erro().startsWith("Não foi possível gravar o arquivo " + caminho + ": ")) << e.Erro().toStdString();
    EXPECT_TRUE(QFileInfo(caminho).isDir());
    EXPECT_EQ(NomesNaPasta(p.dir.path()), QStringList{"notas.txt"}) << "nothing left beside it";
}

TEST(EscritorArquivo, ReplacesTheFileWholeAndLeavesNothingBeside) {
    Pasta p;
    const QString caminho = p.arquivo("lista.txt");
    ASSERT_TRUE(Poe(caminho, QByteArray(100000, 'a')));
    // Many parts, more than one block of the writer.
    text::EscritorArquivo e(caminho);
    ASSERT_TRUE(e.Abre());
    QByteArray esperado;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray linha = QByteArray::number(i) + "\r\n";
        esperado += linha;
        ASSERT_TRUE(e.Escreve(linha));
    }
    // Not yet in place: the earlier file is whole until the end.
    EXPECT_EQ(Conteudo(caminho), QByteArray(100000, 'a'));
    ASSERT_TRUE(e.Conclui()) << e.Erro().toStdString();
    EXPECT_EQ(Conteudo(caminho), esperado);
    EXPECT_EQ(NomesNaPasta(p.dir.path()), QStringList{"lista.txt"});

    ASSERT_TRUE(text::GravaArquivo(caminho, QByteArray("curto")));
    EXPECT_EQ(Conteudo(caminho), "curto");
}

TEST(EscritorArquivo, AWriterEndedWithoutConcluiLeavesTheEarlierFile) {
    Pasta p;
    const QString caminho = p.arquivo("lista.txt");
    ASSERT_TRUE(Poe(caminho, kAntigo));
    {
        text::EscritorArquivo e(caminho);
        ASSERT_TRUE(e.Escreve(QByteArray(200000, 'n')));
    }
    EXPECT_EQ(Conteudo(caminho), kAntigo);
    EXPECT_EQ(NomesNaPasta(p.dir.path()), QStringList{"lista.txt"});
}

TEST(EscritorArquivo, ALinkIsWrittenWhereItLeadsAndStaysALink) {
    Pasta p;
    QDir(p.dir.path()).mkdir("dados");
    const QString alvo = p.arquivo("dados/notas.txt");
    ASSERT_TRUE(Poe(alvo, kAntigo));
    const QString atalho = p.arquivo("notas.txt");
    ASSERT_TRUE(QFile::link(alvo, atalho));
    ASSERT_TRUE(text::GravaArquivo(atalho, QByteArray("novo\r\n")));
    EXPECT_TRUE(QFileInfo(atalho).isSymLink());
    EXPECT_EQ(QFileInfo(atalho).symLinkTarget(), alvo);
    EXPECT_EQ(Conteudo(alvo), "novo\r\n");
    EXPECT_EQ(NomesNaPasta(p.arquivo("dados")), QStringList{"notas.txt"});
}

// A text and an encoding: the bytes written, or the refusal.
struct CasoCodificacao {
    const char* nome;
    QString texto;
    text::Codificacao codificacao;
    QByteArray bytes;
    QString recusa;
};

const CasoCodificacao kCodificacoes[] = {
    {"cp1252_acentos_e_euro", QStringLiteral("AÇÃO € “x”\r\n"), text::Codificacao::Cp1252,
     "A\xC7\xC3O \x80 \x93x\x94\r\n", {}},
    {"cp1252_recusa_o_primeiro_na_sua_linha", QStringLiteral("um\r\ndois ✓\r\nŁódź\r\n"), text::Codificacao::Cp1252,
     {}, QStringLiteral("linha 2: o caractere \"✓\" não cabe na página de código do Windows (Windows-1252) em que o "
                        "arquivo é gravado")},
    {"cp1252_recusa_fora_do_plano_basico", QStringLiteral("a\n\nb 😀"), text::Codificacao::Cp1252, {},
     QStringLiteral("linha 3: o caractere \"😀\" não cabe na página de código do Windows (Windows-1252) em que o "
                    "arquivo é gravado")},
    {"utf8_guarda_tudo", QStringLiteral("Łódź → ✓"), text::Codificacao::Utf8,
     QByteArray("\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x86\x92 \xE2\x9C\x93"), {}},
    {"utf8_com_marca", QStringLiteral("ó"), text::Codificacao::Utf8ComMarca, "\xEF\xBB\xBF\xC3\xB3", {}},
    {"utf8_recusa_meio_par", QString(QChar(0xD83D)) + QStringLiteral("x"), text::Codificacao::Utf8, {},
     QStringLiteral("linha 1: o caractere U+D83D (metade de um par de caracteres) não cabe em UTF-8 em que o arquivo "
                    "é gravado")},
};

class CodificacaoDoTexto : public ::testing::TestWithParam<CasoCodificacao> {};

TEST_P(CodificacaoDoTexto, WritesEveryCharacterOrRefusesBeforeWriting) {
    const CasoCodificacao& caso = GetParam();
    for (const bool emPartes : {false, true}) {
        SCOPED_TRACE(emPartes ? "escritor em partes" : "arquivo inteiro");
        Pasta p;
        const QString caminho = p.arquivo("texto.txt");
        ASSERT_TRUE(Poe(caminho, kAntigo));
        QString erro;
        bool gravou;
        if (emPartes) {
            // Line by line: the line named counts the lines already written.
            text::EscritorArquivo e(caminho);
            gravou = true;
            const QStringList partes = caso.texto.split(QLatin1Char('\n'));
            for (int i = 0; i < partes.size() && gravou; ++i)
                gravou = e.Escreve(partes[i] + (i + 1 < partes.size() ? QStringLiteral("\n") : QString()),
                                   caso.codificacao);
            gravou = gravou && e.Conclui();
            erro = e.Erro();
        } else {
            gravou = text::GravaArquivo(caminho, caso.texto, caso.codificacao, &erro);
        }
        if (caso.recusa.isEmpty()) {
            EXPECT_TRUE(gravou) << erro.toStdString();
            EXPECT_EQ(Conteudo(caminho), caso.bytes);
        } else {
            EXPECT_FALSE(gravou);
            EXPECT_EQ(erro, "Não foi possível gravar o arquivo " + caminho + ": " + caso.recusa);
            EXPECT_EQ(Conteudo(caminho), kAntigo);
        }
        QByteArray bytes;
        QString recusa;
        EXPECT_EQ(text::CodificaTexto(caso.texto, caso.codificacao, bytes, &recusa), caso.recusa.isEmpty());
        EXPECT_EQ(recusa, caso.recusa);
        EXPECT_EQ(bytes, caso.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Escritor, CodificacaoDoTexto, ::testing::ValuesIn(kCodificacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// A name made of a user's text: what no file name may hold becomes "_",
// the ends are cut of blanks and points, a long name is cut before its
// extension to a length the systems take, never between a character's
// bytes; and the name given is one the disk takes.
TEST(EscritorArquivo, ANameMadeOfAUsersTextIsOneTheDiskTakes) {
    const QString longo(238, QLatin1Char('A'));
    const QString acentos = QString(150, QChar(0x00C7));  // "Ç", two bytes each
    const struct {
        QString texto;
        QString nome;
    } casos[] = {
        {"COMERCIAL MODELO S/A.txt", "COMERCIAL MODELO S_A.txt"},
        {"A\\B:C*D?E\"F<G>H|I.csv", "A_B_C_D_E_F_G_H_I.csv"},
        {QStringLiteral("LINHA\tUM\nDOIS.txt"), "LINHA_UM_DOIS.txt"},
        {"  LOJA SÃO JOÃO LTDA. .pdf", "LOJA SÃO JOÃO LTDA.pdf"},
        {"J.P. SILVA & CIA", "J.P. SILVA & CIA"},
        {longo + ".txt", longo.left(196) + ".txt"},
        {acentos + ".txt", acentos.left(98) + ".txt"},
        {"123/2021", "123_2021"},
        {" . ", "_"},
        {"/.txt", "_.txt"},
    };
    Pasta p;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const QString nome = text::NomeArquivoDeTexto(c.texto);
        EXPECT_EQ(nome, c.nome);
        EXPECT_LE(nome.toUtf8().size(), text::MaximoNomeArquivo);
        const QString caminho = p.arquivo(nome);
        QString erro;
        EXPECT_TRUE(text::GravaArquivo(caminho, QByteArray("x"), &erro)) << erro.toStdString();
        EXPECT_EQ(Conteudo(caminho), "x");
    }
}

TEST(EscritorArquivo, AppendAddsAtTheEndAndCreatesAMissingFile) {
    Pasta p;
    const QString caminho = p.arquivo("log.txt");
    for (const char* linha : {"um\r\n", "dois\r\n"}) {
        text::EscritorArquivo e(caminho, text::EscritorArquivo::Modo::Acrescenta);
        ASSERT_TRUE(e.Escreve(QString::fromUtf8(linha), text::Codificacao::Cp1252));
        ASSERT_TRUE(e.Conclui()) << e.Erro().toStdString();
    }
    EXPECT_EQ(Conteudo(caminho), "um\r\ndois\r\n");
    // The mark opens only a file that was empty.
    {
        text::EscritorArquivo e(caminho, text::EscritorArquivo::Modo::Acrescenta);
        ASSERT_TRUE(e.Escreve(QStringLiteral("ó"), text::Codificacao::Utf8ComMarca));
        ASSERT_TRUE(e.Conclui());
    }
    EXPECT_EQ(Conteudo(caminho), "um\r\ndois\r\n\xC3\xB3");
}

TEST(EscritorArquivo, AFailedAppendSaysItAndCutsTheFileBack) {
    Pasta p;
    const QString caminho = p.arquivo("log.txt");
    ASSERT_TRUE(Poe(caminho, kAntigo));
    QString erro;
    bool gravou = true;
    {
        LimiteDeTamanho limite(64 * 1024);
        text::EscritorArquivo e(caminho, text::EscritorArquivo::Modo::Acrescenta);
        for (int i = 0; i < 300 && gravou; ++i) gravou = e.Escreve(QByteArray(1024, 'l'));
        gravou = gravou && e.Conclui();
        erro = e.Erro();
    }
    EXPECT_FALSE(gravou);
    EXPECT_EQ(erro, "Não foi possível gravar o arquivo " + caminho + ": o arquivo é grande demais para o disco");
    EXPECT_EQ(Conteudo(caminho), kAntigo);

    const QString cheio = p.arquivo("cheio.txt");
    ASSERT_TRUE(LigaAoDiscoCheio(cheio));
    text::EscritorArquivo e(cheio, text::EscritorArquivo::Modo::Acrescenta);
    EXPECT_TRUE(e.Escreve(QByteArray("linha\r\n")));
    EXPECT_FALSE(e.Conclui());
    EXPECT_EQ(e.Erro(), "Não foi possível gravar o arquivo " + cheio + ": o disco está cheio");
    EXPECT_TRUE(AindaLigadoAoDiscoCheio(cheio));

    // An append refused by the encoding writes nothing of it.
    text::EscritorArquivo r(caminho, text::EscritorArquivo::Modo::Acrescenta);
    EXPECT_TRUE(r.Escreve(QStringLiteral("bom\r\n"), text::Codificacao::Cp1252));
    EXPECT_FALSE(r.Escreve(QStringLiteral("Łódź\r\n"), text::Codificacao::Cp1252));
    EXPECT_FALSE(r.Conclui());
    EXPECT_EQ(r.Erro(), "Não foi possível gravar o arquivo " + caminho +
                            ": linha 2: o caractere \"Ł\" não cabe na página de código do Windows (Windows-1252) em "
                            "que o arquivo é gravado");
    EXPECT_EQ(Conteudo(caminho), kAntigo);
}

}  // namespace
