// A note's file found again from its stored folder and name: each "?" the
// store wrote for a character it lacks stands for one character on disk,
// the files so matched are told apart by the note's key, and a stored path
// without "?" is taken as it stands.
#include "imports/nfe/ArquivoNotaXml.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

const char* const kA = "35190511222333000181550010000000011000000010";
const char* const kB = "35190511222333000181550010000000021000000020";
const char* const kC = "35190511222333000181550010000000031000000030";
const char* const kD = "35190511222333000181550010000000041000000040";

QString Id(const char* chave) { return QStringLiteral("NFe") + QLatin1String(chave); }

QByteArray Nota(const char* chave) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe") +
           chave + "\"><ide><nNF>1</nNF></ide></infNFe></NFe></nfeProc>";
}

QByteArray NotaSemId() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\">"
           "<ide><nNF>6</nNF></ide></infNFe></NFe></nfeProc>";
}

void Grava(const QString& caminho, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(caminho.left(caminho.lastIndexOf(QLatin1Char('/')))));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ArquivoNota : public ::testing::Test {
protected:
    void SetUp() override {
        // Two files of one folder, and a file of another folder, that the
        // same stored path stands for.
        Grava(Em(u8"nfe Ω pasta 😀/05 nota Ω.xml"), Nota(kA));
        Grava(Em(u8"nfe Ω pasta 😀/05 nota Ж.xml"), Nota(kB));
        Grava(Em(u8"nfe Ж pasta Ж/05 nota Ω.xml"), Nota(kC));
        Grava(Em(u8"nfe Ж pasta Ж/sub/simples.xml"), Nota(kD));
        // A note with its key and one without, that a row without key
        // stands for: the first in name order is not that row's.
        Grava(Em(u8"nfe Ω pasta 😀/06 sem Ω.xml"), Nota(kD));
        Grava(Em(u8"nfe Ω pasta 😀/06 sem Ж.xml"), NotaSemId());
        Grava(Em(u8"emoji/x😀.xml"), Nota(kA));
        Grava(Em(u8"plano/n1.xml"), "<nfeProc/>");
        Grava(Em(u8"outro/y.xml"), "não é XML");
    }
    static QString u8(const char* t) { return QString::fromUtf8(t); }
    QString Em(const QString& relativo) const { return pasta.path() + QLatin1Char('/') + relativo; }
    testsupport::TempFolder pasta;
};

TEST(NomeGravado, EachQuestionMarkIsOneCharacterOfTheNameOnDisk) {
    const struct {
        const char* disco;
        const char* gravado;
        bool casa;
    } casos[] = {
        {"nota Ω.xml", "nota ?.xml", true},
        {"nota 😀.xml", "nota ?.xml", true},    // a surrogate pair is one character
        {"nota 😀.xml", "nota ??.xml", false},  // the store wrote one "?" for it
        {"nota ΩЖ.xml", "nota ??.xml", true},
        {"nota ΩЖ.xml", "nota ?.xml", false},
        {"nota .xml", "nota ?.xml", false},
        {"nota ?.xml", "nota ?.xml", true},  // a "?" of the name itself
        {"nota Ω.xml", "nota Ω.xml", true},
        {"nota Ω.xmlx", "nota ?.xml", false},
        {"nota Ω.xm", "nota ?.xml", false},
        {"Nota Ω.xml", "nota ?.xml", false},
        {"", "", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomeCasaComGravado(QString::fromUtf8(c.disco), QString::fromUtf8(c.gravado)), c.casa)
            << c.disco << " / " << c.gravado;
}

TEST_F(ArquivoNota, TheStoredPathFindsTheFileThatHoldsTheNotesKey) {
    const struct {
        const char* pasta;  // under the test's folder
        const char* nome;
        QString id;
        const char* arquivo;  // the file found; empty for none
    } casos[] = {
        {"nfe ? pasta ?/", "05 nota ?.xml", Id(kA), "nfe Ω pasta 😀/05 nota Ω.xml"},
        {"nfe ? pasta ?/", "05 nota ?.xml", Id(kB), "nfe Ω pasta 😀/05 nota Ж.xml"},
        {"nfe ? pasta ?/", "05 nota ?.xml", Id(kC), "nfe Ж pasta Ж/05 nota Ω.xml"},
        {"nfe ? pasta ?", "/05 nota ?.xml", QLatin1String(kB), "nfe Ω pasta 😀/05 nota Ж.xml"},
        {"nfe ? pasta ?/", "05 nota ?.xml", Id(kD), ""},
        {"nfe ? pasta ?/sub/", "simples.xml", Id(kD), "nfe Ж pasta Ж/sub/simples.xml"},
        {"nfe ? pasta ?/", "05 nota ?.xml", QString(), ""},
        {"nfe ? pasta ?/", "06 sem ?.xml", QString(), "nfe Ω pasta 😀/06 sem Ж.xml"},
        {"nfe ? pasta ?/", "06 sem ?.xml", QStringLiteral(" "), "nfe Ω pasta 😀/06 sem Ж.xml"},
        {"nfe ? pasta ?/", "06 sem ?.xml", Id(kD), "nfe Ω pasta 😀/06 sem Ω.xml"},
        {"nfe ? pasta ?/", "06 sem ?.xml", QStringLiteral("NFe"), ""},
        {"nfe ? pasta ??", "/05 nota ?.xml", Id(kA), ""},
        {"emoji/", "x?.xml", Id(kA), "emoji/x😀.xml"},
        {"emoji/", "x??.xml", Id(kA), ""},
        {"outro/", "?.xml", Id(kA), ""},
        // Without "?" the path stands as stored, the file not read.
        {"plano/", "n1.xml", Id(kD), "plano/n1.xml"},
        {"plano/", "N1.XML", QString(), "plano/n1.xml"},
        {"plano/", "n2.xml", Id(kA), ""},
    };
    LocalizadorArquivosNotaXml localizador;
    for (const auto& c : casos) {
        const QString p = Em(u8(c.pasta)), n = u8(c.nome);
        const QString esperado = *c.arquivo ? QDir::toNativeSeparators(Em(u8(c.arquivo))) : QString();
        const ArquivoNotaXml a = LocalizaArquivoNotaXml(p, n, c.id);
        EXPECT_EQ(a.encontrado, esperado) << c.pasta << c.nome << " " << c.id.toStdString();
        EXPECT_EQ(a.gravado, QDir::toNativeSeparators(QDir::cleanPath(p + QLatin1Char('/') + n)));
        EXPECT_EQ(a.Caminho(), esperado.isEmpty() ? a.gravado : esperado);
        EXPECT_EQ(localizador.Localiza(p, n, c.id).encontrado, esperado) << "the same through one localizer";
    }
}

// Only the files whose names match are read; the others of a large folder
// are not opened.
TEST_F(ArquivoNota, OnlyTheMatchingFilesAreHandedOnToBeConfirmed) {
    for (int i = 0; i < 200; ++i) Grava(Em(QStringLiteral("muitos/nota %1.xml").arg(i)), Nota(kD));
    Grava(Em(u8"muitos/nota Ω.xml"), Nota(kA));
    Grava(Em(u8"muitos/nota Ж.xml"), Nota(kB));
    QStringList confirmados;
    LocalizadorCaminhoGravado l;
    const QString achado = l.Localiza(Em(QStringLiteral("muitos")), QStringLiteral("nota ?.xml"), [&](const QString& c) {
        confirmados << QDir::fromNativeSeparators(c);
        return ArquivoEhDaNota(c, Id(kB));
    });
    EXPECT_EQ(achado, QDir::toNativeSeparators(Em(u8"muitos/nota Ж.xml")));
    // In name order, "nota 0.xml" .. "nota 9.xml" match too.
    QStringList esperados;
    for (int i = 0; i < 10; ++i) esperados << Em(QStringLiteral("muitos/nota %1.xml").arg(i));
    esperados << Em(u8"muitos/nota Ω.xml") << Em(u8"muitos/nota Ж.xml");
    EXPECT_EQ(confirmados.join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
}

}  // namespace
