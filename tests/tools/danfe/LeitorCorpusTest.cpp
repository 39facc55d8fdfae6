// Every NF-e file of the corpus through the XML layer and the reader: each
// file is accounted for (its notes, their items, number and protocol status,
// counted from the files themselves), and none stops the reading.
#include "tools/danfe/nfe/lmqNFeR.h"
#include "xml/LeituraXml.h"

#include "CorpusSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include <map>

namespace {

using namespace lumarquete;

struct Arquivo {
    const char* prefixo;  // the file's number
    int notas;            // NFe elements
    int itens;            // det elements of the note
    int nNF;              // ide's own nNF
    int cStat;            // the protocol's, 0 without one
    const char* aviso;    // an element the reading must warn about, or ""
};

// Events hold no NFe; 39 is the DOCTYPE sample whose cUF is an entity
// reference; 59 carries the text "OK" as its protocol's cStat.
const Arquivo kArquivos[] = {
    {"01", 1, 57, 116915, 0, ""},     {"02", 1, 1, 748671546, 100, ""}, {"03", 1, 2, 325312307, 100, ""},
    {"04", 1, 1, 588097667, 100, ""}, {"05", 1, 2, 204803991, 100, ""}, {"06", 1, 2, 4766, 100, ""},
    {"07", 1, 1, 133618, 100, ""},    {"08", 1, 10, 8888, 100, ""},     {"09", 1, 5, 1450, 0, ""},
    {"10", 0, 0, 0, 0, ""},           {"11", 1, 1, 49, 217, ""},        {"12", 1, 1, 45, 100, ""},
    {"13", 1, 2, 131, 100, ""},       {"14", 1, 2, 1080, 100, ""},      {"15", 1, 1, 2026, 100, ""},
    {"16", 1, 1, 2031, 302, ""},      {"17", 1, 3, 2019, 0, ""},        {"18", 1, 1, 2517, 0, ""},
    {"19", 1, 1, 2520, 100, ""},      {"20", 1, 1, 2521, 100, ""},      {"21", 1, 2, 760, 100, ""},
    {"22", 1, 12, 2, 0, ""},          {"23", 1, 3, 46, 0, ""},          {"24", 0, 0, 0, 0, ""},
    {"25", 0, 0, 0, 0, ""},           {"26", 1, 4, 1629, 100, ""},      {"27", 1, 9, 1, 100, ""},
    {"28", 0, 0, 0, 0, ""},           {"29", 1, 3, 12118, 100, ""},     {"30", 1, 1, 852570, 100, ""},
    {"31", 1, 1, 193047, 100, ""},    {"32", 1, 1, 552272, 100, ""},    {"33", 1, 1, 712917, 100, ""},
    {"34", 1, 1, 3747, 100, ""},      {"35", 1, 1, 15481, 100, ""},     {"36", 1, 27, 3261540, 100, ""},
    {"37", 1, 2, 123, 0, ""},         {"38", 1, 2, 123, 0, ""},         {"39", 1, 0, 0, 0, "cUF"},
    {"40", 0, 0, 0, 0, ""},           {"41", 1, 6, 47428, 100, ""},     {"42", 1, 4, 47605, 100, ""},
    {"43", 1, 16, 47649, 100, ""},    {"44", 1, 41, 47686, 100, ""},    {"45", 1, 1, 46320, 100, ""},
    {"46", 1, 3, 26663, 100, ""},     {"47", 1, 2, 29248, 100, ""},     {"48", 1, 1, 1, 0, ""},
    {"49", 1, 1, 10, 0, ""},          {"50", 0, 0, 0, 0, ""},           {"51", 1, 3, 7, 100, ""},
    {"52", 1, 1, 6, 100, ""},         {"53", 1, 2, 57366, 100, ""},     {"54", 1, 1, 21494, 100, ""},
    {"55", 1, 1, 82184, 0, ""},       {"56", 1, 1, 7638, 100, ""},      {"57", 1, 4, 1305, 150, ""},
    {"58", 1, 41, 69916, 100, ""},    {"59", 1, 1, 999999999, 0, "cStat"},
};

TEST(LeitorCorpus, EveryNoteOfEveryFileIsReadAndAccountedFor) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    std::map<QString, const Arquivo*> esperado;
    for (const Arquivo& a : kArquivos) esperado[QString::fromLatin1(a.prefixo)] = &a;
    QSet<QString> vistos;
    for (const QString& nome : pasta.entryList(QStringList{QStringLiteral("*.xml")}, QDir::Files)) {
        const std::string rotulo = nome.toStdString();
        const auto it = esperado.find(nome.left(2));
        ASSERT_NE(it, esperado.end()) << rotulo << " is not in the table";
        const Arquivo& a = *it->second;
        vistos.insert(nome.left(2));
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rotulo;
        pugi::xml_document doc;
        const xml::ResultadoXml lido = xml::CarregaXml(doc, f.readAll());
        ASSERT_TRUE(lido.ok) << rotulo << ": " << lido.mensagem.toStdString();
        const std::vector<pugi::xml_node> notas = GruposXml(doc, "NFe");
        ASSERT_EQ(int(notas.size()), a.notas) << rotulo;
        for (const pugi::xml_node& no : notas) {
            TNFe nfe;
            TNFeR leitor(nfe);
            // The protocol of an nfeProc stands beside its NFe, before or after it.
            const pugi::xml_node prot = no.parent().child("protNFe");
            ASSERT_NO_THROW(leitor.LerXml(no, prot)) << rotulo;
            EXPECT_EQ(nfe.Det.Count(), a.itens) << rotulo;
            EXPECT_EQ(nfe.Ide.nNF, a.nNF) << rotulo;
            EXPECT_EQ(nfe.procNFe.cStat, a.cStat) << rotulo;
            bool avisou = false;
            for (const TAvisoLeitura& w : leitor.Avisos()) avisou = avisou || w.elemento == QLatin1String(a.aviso);
            EXPECT_EQ(avisou, *a.aviso != '\0') << rotulo;
            if (QLatin1String(a.prefixo) == QLatin1String("39")) {
                // The entity stays unresolved: nothing of the file it names.
                EXPECT_EQ(nfe.Ide.cUF, 0);
                ASSERT_FALSE(leitor.Avisos().empty());
                EXPECT_EQ(leitor.Avisos().front().texto, QStringLiteral("&xxe;"));
            }
        }
    }
    EXPECT_EQ(vistos.size(), int(std::size(kArquivos)));
}

// The file whose export tool wrote every group out of order, the protocol
// before the note and the item numbers as elements.
TEST(LeitorCorpus, ANoteWrittenOutOfOrderReadsItsItemsAndGroups) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    const QStringList nomes = pasta.entryList(QStringList{QStringLiteral("36_*.xml")}, QDir::Files);
    ASSERT_EQ(nomes.size(), 1);
    QFile f(pasta.filePath(nomes.front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TNFe nfe;
    TNFeR leitor(nfe);
    leitor.Leitor.Arquivo = QString::fromUtf8(f.readAll());
    ASSERT_TRUE(leitor.LerXml());
    ASSERT_EQ(nfe.Det.Count(), 27);
    for (int i = 0; i < nfe.Det.Count(); ++i) EXPECT_EQ(nfe.Det.Items(i).Prod.nItem, i + 1) << i;
    EXPECT_EQ(nfe.Ide.cUF, 29);
    EXPECT_EQ(nfe.procNFe.nProt, QStringLiteral("129250864125350"));
    EXPECT_EQ(nfe.procNFe.chNFe, QStringLiteral("29250860409075013050550010032615401558170909"));
}

}  // namespace
