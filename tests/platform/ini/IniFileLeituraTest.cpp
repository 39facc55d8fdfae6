// A settings file however it was written: any line end, a byte-order mark,
// UTF-8 or the Windows code page, a NUL, a last line cut; each value read
// right or the default used, and the trouble left for the program to say.
#include "ini/IniFile.h"

#include "IniBytes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using ini::IniFile;

// PrintTo(QString) is the one of IniFileTest.cpp, in the same program.
void PrintTo(const QString& s, std::ostream* os);

namespace {

using initeste::readBytes;
using initeste::writeBytes;

const QByteArray kMarca("\xEF\xBB\xBF");
const QString kJose = QStringLiteral("JOSÉ DA CONCEIÇÃO");

struct Caso {
    const char* nome;
    QByteArray bytes;
    // [P] K, [P] UF and [P] NOME as read ("-" when the default is used).
    const char* k;
    const char* uf;
    QString nomeLido;
    // The lines of the file holding a NUL, and its last line without an end.
    QList<int> nul;
    int semFim;
};

QByteArray Png() {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    b += QByteArray("\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xffa", 25);
    return b;
}

const Caso kCasos[] = {
    {"crlf", "[P]\r\nK=1\r\nUF=PE\r\n", "1", "PE", QString(), {}, 0},
    {"lf", "[P]\nK=1\nUF=PE\n", "1", "PE", QString(), {}, 0},
    {"lf_cr", "[P]\n\rK=1\n\rUF=PE\n\r", "1", "PE", QString(), {}, 0},
    {"cr", "[P]\rK=1\rUF=PE\r", "1", "PE", QString(), {}, 0},
    {"so_cr", "\r\r\r", "-", "-", QString(), {}, 0},
    {"vazio", "", "-", "-", QString(), {}, 0},
    {"marca", kMarca + "[P]\r\nK=1\r\nUF=PE\r\n", "1", "PE", QString(), {}, 0},
    {"marca_e_so_cr", kMarca + "[P]\rK=1\rUF=PE", "1", "PE", QString(), {}, 3},
    {"utf8", "[P]\r\nNOME=" + kJose.toUtf8() + "\r\n", "-", "-", kJose, {}, 0},
    {"marca_e_utf8", kMarca + "[P]\r\nNOME=" + kJose.toUtf8() + "\r\n", "-", "-", kJose, {}, 0},
    {"cp1252", "[P]\r\nNOME=JOS\xC9 DA CONCEI\xC7\xC3O\r\n", "-", "-", kJose, {}, 0},
    // A NUL in a line makes it no key: its default is used, the line named.
    {"nul", QByteArray("[P]\r\nK=1\0\r\nUF=PE\r\n", 18), "-", "PE", QString(), {2}, 0},
    // A last line cut is read as it stands, and named.
    {"ultima_cortada", "[P]\r\nK=1\r\nUF=P", "1", "P", QString(), {}, 3},
    {"png", Png(), "-", "-", QString(), {3, 4}, 4},
};

class IniFileLeitura : public ::testing::TestWithParam<Caso> {};

TEST_P(IniFileLeitura, LeCadaValorOuUsaOPadraoEGuardaOQueALeituraAchou) {
    const Caso& c = GetParam();
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    writeBytes(path, c.bytes);
    const IniFile ini(path);
    const QString p = QStringLiteral("P");
    EXPECT_EQ(ini.ReadString(p, QStringLiteral("K"), QStringLiteral("-")), QString::fromUtf8(c.k));
    EXPECT_EQ(ini.ReadInteger(p, QStringLiteral("K"), 9), QByteArrayView(c.k) == "1" ? 1 : 9);
    EXPECT_EQ(ini.ReadString(p, QStringLiteral("UF"), QStringLiteral("-")), QString::fromUtf8(c.uf));
    EXPECT_EQ(ini.ReadString(p, QStringLiteral("NOME"), QString()), c.nomeLido);
    const bool temChaves = QByteArrayView(c.k) != "-" || QByteArrayView(c.uf) != "-" || !c.nomeLido.isEmpty();
    EXPECT_EQ(ini.ReadSections(), temChaves ? QStringList{p} : QStringList());

    const text::RelatorioLeitura r = ini.Leitura();
    QList<int> nul;
    for (const auto& l : r.LinhasComNul()) nul << l.linha;
    EXPECT_EQ(nul, c.nul);
    EXPECT_EQ(r.UltimaSemFim(), c.semFim);
    EXPECT_EQ(r.Avisos().isEmpty(), c.nul.isEmpty() && c.semFim == 0) << r.Aviso().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arquivos, IniFileLeitura, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A file written in UTF-8 stays so: the mark and every untouched line come
// back byte for byte, a line the program writes goes in UTF-8 (a character
// outside the Windows code page kept), and it all reads back the same.
TEST(IniFileLeitura, UmArquivoEmUtf8ContinuaEmUtf8) {
    struct Caso {
        const char* nome;
        QByteArray antes;
        QByteArray depois;
    };
    const QString valor = QStringLiteral("Conceição ✓");
    const Caso casos[] = {
        {"marca_so_ascii", kMarca + "[P]\nK=1\n", kMarca + "[P]\r\nK=1\r\nV=" + valor.toUtf8() + "\r\n"},
        {"utf8_sem_marca", "[P]\rN=" + kJose.toUtf8() + "\r",
         "[P]\r\nN=" + kJose.toUtf8() + "\r\nV=" + valor.toUtf8() + "\r\n"},
        // A file in the code page stays in it: the value it cannot hold is
        // refused naming the character, and the file is as it was.
        {"cp1252", "[P]\nN=JOS\xC9\n", "[P]\nN=JOS\xC9\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.cfg"));
        writeBytes(path, c.antes);
        IniFile ini(path);
        const bool utf8 = QByteArrayView(c.nome) != "cp1252";
        QString recusa;
        try {
            ini.WriteString(QStringLiteral("P"), QStringLiteral("V"), valor);
        } catch (const ini::IniFileError& e) {
            recusa = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(recusa, utf8 ? QString()
                               : QStringLiteral("Não foi possível gravar o arquivo ") + path +
                                     QStringLiteral(": [P] V: o caractere \"✓\" não cabe na página de código do "
                                                    "Windows (Windows-1252) em que o arquivo é gravado"));
        EXPECT_EQ(readBytes(path), c.depois);
        EXPECT_EQ(ini.ReadString(QStringLiteral("P"), QStringLiteral("V"), QString()), utf8 ? valor : QString());
        EXPECT_EQ(ini.ReadSections(), QStringList{QStringLiteral("P")});
    }
}

// A rewritten key of a file with the mark keeps the mark and its section.
TEST(IniFileLeitura, ReescreverUmaChaveGuardaAMarca) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    writeBytes(path, kMarca + "[P]\r\nUF=PE\r\n");
    IniFile ini(path);
    ini.WriteString(QStringLiteral("P"), QStringLiteral("UF"), QStringLiteral("BA"));
    EXPECT_EQ(readBytes(path), kMarca + "[P]\r\nUF=BA\r\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("P"), QStringLiteral("UF"), QString()), QStringLiteral("BA"));
}

}  // namespace
