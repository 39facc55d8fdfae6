// The reader on small files written here: the document records, the
// classification, the three walk levels with their unexpected-node lines,
// encodings and DOCTYPE, and one question per error met.

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>

// Writes small XML texts to a temporary file, has one Tdmdbxml open and walk it, and compares what
// is left in the TNfeMem the reader was made with. The texts are built from the inside out: Nfe
// puts a body in infNFe, Proc wraps that in nfeProc, and kDecl goes in front. Tests load several
// files into the same reader and note, so they also show that a load replaces the former one. Two
// tests put their own row in LeitoresInfNfe to reach LeGrupo with records made here. PrintTo sits
// in the global namespace, as QString does, so that googletest finds it and failures show readable
// text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace quindaral;

// Must stay equal to the namespace written by Nfe and by Proc's default attributes, since the
// tests compare the read text with it.
const char* kNs = "http://www.portalfiscal.inf.br/nfe";

// The body of an infNFe with every group the walk knows.
const char* kGrupos =
    "<ide><cUF>35</cUF></ide><emit><CNPJ>1</CNPJ></emit><avulsa/><dest/><retirada/><entrega/>"
    "<det nItem=\"1\"><prod/></det><total/><transp/><cobr/><infAdic/><exporta/><compra/><cana/>";

// Id is written before versao, and that order counts: the walk takes infNFe's attributes by
// position, so Atributo1 becomes the Id and Atributo2 "4.00".
QByteArray Nfe(const QByteArray& infNFeCorpo = kGrupos) {
    return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe35000000000000000000550010000000011000000010\" "
           "versao=\"4.00\">" +
           infNFeCorpo + "</infNFe><Signature/></NFe>";
}
const QByteArray kProt = "<protNFe versao=\"4.00\"><infProt><cStat>100</cStat></infProt></protNFe>";
const QByteArray kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The line breaks are part of the test data. After kDecl the text has four lines: declaration,
// nfeProc tag, indented content, closing tag. The blank text around the content must not be noted
// as a node.
QByteArray Proc(const QByteArray& dentro, const QByteArray& atributos = "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"") {
    return "<nfeProc " + atributos + ">\n  " + dentro + "\n</nfeProc>\n";
}

// Member order matters: the scope refers to dialogos and the reader to nota, so each comes after
// what it uses and is destroyed before it. Every test gets a fresh set.
class Leitura : public ::testing::Test {
protected:
    // Writes the bytes to a file of the folder, opens and reads it.
    void Le(const QByteArray& bytes, const QString& nome = "nota.xml") {
        // Kept in the fixture because the error question quotes this path and the entity test
        // reads the file again.
        arquivo = pasta.file(nome);
        QFile f(arquivo);
        // ASSERT macros need a function that returns void, so Le hands nothing back and the tests
        // look at the members.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed first, so that buffered bytes are on disk when the reader opens the file.
        f.close();
        leitor.AbreXml(arquivo);
        // True says the load ran, not that the note is normal: it also holds for an event, a
        // batch, and a walk stopped by an error question.
        ASSERT_TRUE(leitor.CarregaNfeMem());
    }
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TNfeMem nota;
    Tdmdbxml leitor{nota};
    QString arquivo;
};

TEST_F(Leitura, ANormalNoteKeepsItsAttributeTextsAndNotesNoneOfTheGroupsItKnows) {
    Le(kDecl + Proc(Nfe() + kProt));
    EXPECT_TRUE(leitor.EhNfeNormal());
    EXPECT_EQ(nota.DocXml.Version, "1.0");
    EXPECT_EQ(nota.DocXml.Encoding, "UTF-8");
    EXPECT_EQ(nota.NfeProc.Xmlns, kNs);
    EXPECT_EQ(nota.NfeProc.Versao, "4.00");
    EXPECT_EQ(nota.InfNfe.Atributo1, "NFe35000000000000000000550010000000011000000010");
    EXPECT_EQ(nota.InfNfe.Atributo2, "4.00");
    // Covers the empty groups such as avulsa and dest, and also Signature, which stands beside
    // infNFe and not in it.
    EXPECT_EQ(nota.NaoPrevistos, QStringList());
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Leitura, AttributesOfTheTopElementsAreTakenByNameSaveInfNfesByPosition) {
    struct Caso {
        const char* nome;
        QByteArray texto;
        const char* version;
        const char* encoding;
        const char* xmlns;
        const char* versao;
    } casos[] = {
        {"declaration without encoding", "<?xml version=\"1.0\"?>" + Proc(Nfe() + kProt), "1.0", "", kNs, "4.00"},
        {"no declaration", Proc(Nfe() + kProt), "", "", kNs, "4.00"},
        {"comment and DOCTYPE before the root", "<!-- exportado -->\n<!DOCTYPE nfeProc>\n" + Proc(Nfe() + kProt), "", "",
         kNs, "4.00"},
        {"versao before xmlns", kDecl + Proc(Nfe() + kProt, "versao=\"3.10\" xmlns=\"http://www.portalfiscal.inf.br/nfe\""),
         "1.0", "UTF-8", kNs, "3.10"},
        {"versao alone", kDecl + Proc(Nfe() + kProt, "versao=\"2.00\""), "1.0", "UTF-8", "", "2.00"},
    };
    // All cases go through one reader with no reset between them. The second expects an empty
    // Version after the first left "1.0", so a value that outlived its file would fail here.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Le(c.texto);
        EXPECT_EQ(nota.DocXml.Version, c.version);
        EXPECT_EQ(nota.DocXml.Encoding, c.encoding);
        EXPECT_EQ(nota.NfeProc.Xmlns, c.xmlns);
        EXPECT_EQ(nota.NfeProc.Versao, c.versao);
        EXPECT_TRUE(leitor.EhNfeNormal());
        EXPECT_EQ(nota.NaoPrevistos, QStringList());
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());

    // With versao written first the two positions swap: Atributo1 is "4.00" and Atributo2 the Id.
    Le(kDecl + Proc("<NFe><infNFe versao=\"4.00\" Id=\"NFe1\"><ide/></infNFe></NFe>" + kProt));
    EXPECT_EQ(nota.InfNfe.Atributo1, "4.00");
    EXPECT_EQ(nota.InfNfe.Atributo2, "NFe1");
    // With one attribute the second position must be empty and not keep "NFe1" from the load
    // before.
    Le(kDecl + Proc("<NFe><infNFe Id=\"NFe2\"><ide/></infNFe></NFe>" + kProt));
    EXPECT_EQ(nota.InfNfe.Atributo1, "NFe2");
    EXPECT_EQ(nota.InfNfe.Atributo2, "");
}

// The attribute list: any node's attributes in the order written; the walk
// leaves infNFe's there, then protNFe's, whose first gives the version
// whatever its name.
TEST_F(Leitura, TheAttributeListHoldsANodesAttributesInOrderAndTheWalkLeavesInfNfesThenProtNfes) {
    // Turns each attribute into "name=value", so one list comparison checks names, values and
    // order together.
    auto textos = [](const std::vector<pugi::xml_attribute>& lista) {
        QStringList r;
        for (const pugi::xml_attribute& a : lista) r << QString::fromUtf8(a.name()) + "=" + QString::fromUtf8(a.value());
        return r;
    };
    // There is no protNFe here, so the list left by the walk is still infNFe's, with the third
    // attribute that no Atributo field takes.
    Le(kDecl + Proc("<NFe><infNFe versao=\"4.00\" Id=\"NFe1\" extra=\"x\"><ide/></infNFe></NFe>"));
    EXPECT_EQ(textos(leitor.ListaAtributos), (QStringList{"versao=4.00", "Id=NFe1", "extra=x"}));
    EXPECT_EQ(textos(leitor.PegaAtributos(leitor.PegaNodeNfeProc())),
              (QStringList{QStringLiteral("xmlns=") + kNs, "versao=4.00"}));
    // protNFe is read after infNFe and its list replaces the other. Its first attribute is id, so
    // VersaoProt becomes "P" although a versao follows.
    Le(kDecl + Proc("<NFe><infNFe Id=\"NFe2\"><ide/></infNFe></NFe><protNFe id=\"P\" versao=\"4.00\"><infProt/></protNFe>"));
    EXPECT_EQ(textos(leitor.ListaAtributos), (QStringList{"id=P", "versao=4.00"}));
    EXPECT_EQ(nota.VersaoProt, "P");
    // A protNFe without attributes still replaces the list, leaving it empty instead of holding
    // infNFe's Id.
    Le(kDecl + Proc("<NFe><infNFe Id=\"NFe3\"><ide/></infNFe></NFe><protNFe><infProt/></protNFe>"));
    EXPECT_TRUE(leitor.ListaAtributos.empty());
    EXPECT_EQ(nota.VersaoProt, "");
    EXPECT_TRUE(dialogos.shown().isEmpty());
    // Closed: the message and no list.
    pugi::xml_document outro;
    // A separate document whose node does have an attribute, so the empty list expected below
    // comes from the reader being closed and not from the node.
    outro.load_string("<a b=\"1\"/>");
    QFile f(pasta.file("ruim.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nfeProc>");
    f.close();
    // The root is never closed, so the load fails, and the note read before it no longer counts as
    // open.
    EXPECT_THROW(leitor.AbreXml(f.fileName()), std::exception);
    EXPECT_TRUE(leitor.PegaAtributos(outro.first_child()).empty());
    EXPECT_EQ(dialogos.messages(), QStringList{"documento xml não está aberto"});
}

// Being normal and being walked are separate. An nfeProc without protNFe and a bare NFe are not
// normal, yet infNFe is read and Atributo1 filled. A root that is neither gives one line and is
// not entered, so the batch's inner NFe leaves Atributo1 empty. Letter case is ignored in names,
// but a prefix is not stripped: nfe:nfeProc counts as an unknown root.
TEST_F(Leitura, NormalIsAnNfeProcRootHoldingNfeAndProtNfeInEitherOrder) {
    struct Caso {
        const char* nome;
        QByteArray texto;
        bool normal;
        const char* atributo1;  // infNFe's Id when the NFe level was walked
        QStringList linhas;
    } casos[] = {
        {"protNFe first", kDecl + Proc(kProt + Nfe()), true, "NFe35000000000000000000550010000000011000000010", {}},
        {"names in other letter case", kDecl + "<NFEPROC><nfe><INFNFE Id=\"NFe9\"><Ide/></INFNFE></nfe><PROTNFE/></NFEPROC>",
         true, "NFe9", {}},
        {"nfeProc without children", kDecl + "<nfeProc versao=\"4.00\"/>", false, "", {}},
        {"nfeProc without protNFe", kDecl + Proc(Nfe()), false, "NFe35000000000000000000550010000000011000000010", {}},
        {"bare NFe", kDecl + Nfe(), false, "NFe35000000000000000000550010000000011000000010", {}},
        {"event", kDecl + "<procEventoNFe versao=\"1.00\"><evento/><retEvento/></procEventoNFe>", false, "",
         {"Tdmdbxml::PegaNfeProc / not IsTextElement : procEventoNFe"}},
        {"batch", kDecl + "<enviNFe versao=\"3.10\"><idLote>1</idLote>" + Nfe() + "</enviNFe>", false, "",
         {"Tdmdbxml::PegaNfeProc / not IsTextElement : enviNFe"}},
        {"prefixed nfeProc",
         kDecl + "<nfe:nfeProc xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><nfe:NFe><nfe:infNFe Id=\"NFe1\"/>"
                 "</nfe:NFe><nfe:protNFe/></nfe:nfeProc>",
         false, "", {"Tdmdbxml::PegaNfeProc / not IsTextElement : nfe:nfeProc"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Le(c.texto);
        EXPECT_EQ(leitor.EhNfeNormal(), c.normal);
        EXPECT_EQ(nota.InfNfe.Atributo1, c.atributo1);
        EXPECT_EQ(nota.NaoPrevistos, c.linhas);
    }
    EXPECT_TRUE(dialogos.shown().isEmpty()) << "no question for any of them";
}

TEST_F(Leitura, NodesNoReaderExpectsAreNotedWithTheLabelOfTheirLevelAndTheWalkGoesOn) {
    // A node holding text is noted by its text alone, so xyz gives "PegaInfNfe : 1". One holding
    // an element (abc) or nothing (vazio) is noted by name with "not IsTextElement". Known groups
    // such as ide and dest give no line, and dest, coming after the unknown ones, shows that the
    // walk went on. Beside NFe and protNFe the label changes, and a comment there is noted under
    // the name #comment.
    Le(kDecl + Proc(Nfe("<ide/><xyz>1</xyz><abc><k>2</k></abc><vazio/><dest/>") + "<NFe2>solto</NFe2>" + kProt +
                    "<!-- fim -->"));
    EXPECT_EQ(nota.NaoPrevistos, (QStringList{"PegaInfNfe : 1", "PegaInfNfe / not IsTextElement : abc",
                                              "PegaInfNfe / not IsTextElement : vazio",
                                              "Tdmdbxml::PegaNfeProc::PROTNFE : solto",
                                              "Tdmdbxml::PegaNfeProc::PROTNFE / not IsTextElement : #comment"}));
    // An infNFe without children gives a line with nothing after the colon. In NFe, extra is noted
    // by its text, while Signature is expected and gives none.
    Le(kDecl + Proc("<NFe><infNFe Id=\"NFe1\"/><extra>e</extra><Signature/></NFe>" + kProt));
    EXPECT_EQ(nota.NaoPrevistos, (QStringList{"PegaInfNfe::sem itens : ", "PegaNfe:: : e"}));
}

TEST_F(Leitura, AFileReadTwiceGivesTheSameNote) {
    const QByteArray texto = kDecl + Proc(Nfe("<xyz>1</xyz><ide/>") + kProt);
    Le(texto);
    const QStringList primeira = nota.NaoPrevistos;
    // An element added by hand between the reads; the second load must drop it, as the zero count
    // at the end shows.
    nota.Faturas.NovoElemento();
    Le(texto);
    EXPECT_EQ(nota.NaoPrevistos, primeira);
    // The exact list as well, since comparing the two reads alone would pass if both were wrong in
    // the same way.
    EXPECT_EQ(nota.NaoPrevistos, QStringList{"PegaInfNfe : 1"});
    EXPECT_EQ(nota.Faturas.Quantidade(), 0);
}

TEST_F(Leitura, TheTextIsDecodedAsDeclaredAndAnExternalEntityIsNeverRead) {
    // A byte-order mark before the declaration.
    Le("\xEF\xBB\xBF" + kDecl + Proc(Nfe("<xyz>a\xC3\xA7\xC3\xA3o</xyz>") + kProt));
    // The mark's three bytes must not hide the declaration or the root from the reader.
    EXPECT_TRUE(leitor.EhNfeNormal());
    EXPECT_EQ(nota.NaoPrevistos, QStringList{QString::fromUtf8("PegaInfNfe : ação")});
    // Starts with a line in it, to show that XmlParaLinhas replaces the list's content and does
    // not add to it.
    QStringList linhas{"antigo"};
    leitor.XmlParaLinhas(linhas);
    EXPECT_EQ(linhas.value(0), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The line break that ends the file adds no fifth, empty line.
    EXPECT_EQ(linhas.size(), 4);

    // windows-1252: "ç" is one byte, E7.
    Le("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + Proc(Nfe("<xyz>pre\xE7o</xyz>") + kProt));
    EXPECT_EQ(nota.DocXml.Encoding, "windows-1252");
    // The lone byte E7 is not valid UTF-8, so this text comes out only if the declared encoding is
    // used.
    EXPECT_EQ(nota.NaoPrevistos, QStringList{QString::fromUtf8("PegaInfNfe : preço")});
    leitor.XmlParaLinhas(linhas);
    // The file ends this line with CR and LF; neither may stay in the text.
    EXPECT_EQ(linhas.value(0), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    EXPECT_TRUE(linhas.value(2).contains(QString::fromUtf8("<xyz>preço</xyz>"))) << linhas.value(2).toStdString();

    const QString marcador = pasta.file("marcador.txt");
    QFile m(marcador);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    // Were the entity resolved, this word would appear in the noted line.
    m.write("SEGREDO");
    m.close();
    const QByteArray comEntidade = kDecl + "<!DOCTYPE nfeProc [<!ENTITY ext SYSTEM \"file://" + marcador.toUtf8() +
                                   "\">]>\n" + Proc(Nfe("<xyz>&ext;</xyz>") + kProt);
    Le(comEntidade);
    EXPECT_TRUE(leitor.EhNfeNormal());
    // The reference stays as the literal text "&ext;", and the DOCTYPE declaring it adds no line.
    EXPECT_EQ(nota.NaoPrevistos, QStringList{"PegaInfNfe : &ext;"});
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), comEntidade) << "the file is left as it was";
}

TEST_F(Leitura, AFileThatCannotBeLoadedLeavesTheDocumentClosed) {
    // Two ways to fail: a file that does not exist, and below one that exists but closes nfeProc
    // while NFe is still open.
    EXPECT_THROW(leitor.AbreXml(pasta.file("nenhum.xml")), std::exception);
    EXPECT_FALSE(leitor.XmlAberto());
    QFile f(pasta.file("ruim.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nfeProc><NFe></nfeProc>");
    f.close();
    EXPECT_THROW(leitor.AbreXml(f.fileName()), std::exception);
    EXPECT_FALSE(leitor.XmlAberto());
    // On a closed document the list keeps its content, unlike the replacement made when one is
    // open.
    QStringList linhas{"fica"};
    leitor.XmlParaLinhas(linhas);
    EXPECT_EQ(linhas, QStringList{"fica"});
    // A closed reader answers with an empty record instead of throwing.
    EXPECT_EQ(leitor.PegaInfDocXml().Version, "");
    // One message from XmlParaLinhas and one from PegaInfDocXml; the two failed loads only throw.
    EXPECT_EQ(dialogos.messages(), (QStringList{"documento xml não está aberto", "documento xml não está aberto"}));
    // Both give a null node, which pugixml converts to false.
    EXPECT_FALSE(leitor.PegaPrimeiroNode());
    EXPECT_FALSE(leitor.PegaNodeNfeProc());
}

// A record with two fields, and one without any, for the table rows below.
class Registro : public TXmlBaseTxt2 {
public:
    // The base constructor cannot reach this override, so the record declares its fields in its
    // own constructor.
    Registro() { Registro::DefineCampos(); }
    void DefineCampos() override {
        Limpa();
        AdicionaCampo("xNome", CpoTexto, 60);
        AdicionaCampo("vNF", CpoDecimal, 0);
    }
};
// Declares no field, so AdicionaDado throws on the first text it is given: a simple way to raise
// an error in the middle of a walk.
class SemCampos : public TXmlBaseTxt2 {};

TEST_F(Leitura, AGroupRowReadsTextsIntoItsRecordSubGroupsToTheirReadersAndNotesTheRest) {
    Registro registro;
    QStringList subgrupos;
    // The function gives the record to fill, and the last member pairs a subgroup's name with its
    // reader. The lambdas hold references to the locals, which must live until the load is over.
    const GrupoXml grupo{"PegaTesteNfe", [&](Tdmdbxml&) -> TXmlBaseTxt2& { return registro; }, "PegaTesteNfe",
                         {{"ender", [&](Tdmdbxml&, const pugi::xml_node& n) { subgrupos << n.name(); }}}};
    // Put in front of the reader's own rows. The row's name is in capitals while the file writes
    // teste, so it is found regardless of case.
    leitor.LeitoresInfNfe.insert(leitor.LeitoresInfNfe.begin(),
                                 {"TESTE", [&](Tdmdbxml& d, const pugi::xml_node& n) { d.LeGrupo(grupo, n); }});
    // Each child goes one way. xNome and VNF find their fields whatever the case, and are stored
    // without quotes and as "10,00". ENDER goes whole to its reader, so its x is noted nowhere.
    // cMun is a text without a field and becomes a line of the record. lista holds an element and
    // has no reader, so it becomes a line of the note.
    Le(kDecl + Proc(Nfe("<teste><xNome>Loja \"A\"</xNome><VNF>10</VNF><ENDER><x>1</x></ENDER><cMun>1</cMun>"
                        "<lista><a/></lista></teste>") +
                    kProt));
    EXPECT_EQ(registro.PegaValor("xNome"), "Loja A");
    EXPECT_EQ(registro.PegaValor("vNF"), "10,00");
    EXPECT_EQ(registro.LinhasNaoPrevistas(), QStringList{"cpo: cMun - vlr: 1"});
    // The reader gets the node itself, so the name keeps the file's spelling and not the row's.
    EXPECT_EQ(subgrupos, QStringList{"ENDER"});
    EXPECT_EQ(nota.NaoPrevistos, QStringList{"PegaTesteNfe / not IsTextElement : lista"});
}

TEST_F(Leitura, AnErrorInsideInfNfeAsksOneQuestionWithItsMessageAndStopsTheWalkThere) {
    SemCampos semCampos;
    const GrupoXml grupo{"PegaTesteNfe", [&](Tdmdbxml&) -> TXmlBaseTxt2& { return semCampos; }, "PegaTesteNfe", {}};
    leitor.LeitoresInfNfe.insert(leitor.LeitoresInfNfe.begin(),
                                 {"TESTE", [&](Tdmdbxml& d, const pugi::xml_node& n) { d.LeGrupo(grupo, n); }});
    QStringList abertos;
    // Replaces the function that opens files with one that only records the path. The former one
    // is returned and kept, because the setting outlives this test.
    const Rotinasgerais::AbridorArquivo anterior =
        Rotinasgerais::DefineAbridorArquivo([&](const QString& c) { abertos << c; });
    // Texts before and after the failing group, and one beside infNFe, show how far the walk gets.
    const QByteArray texto =
        kDecl + Proc(Nfe("<antes>1</antes><teste><vNF>5</vNF></teste><depois>2</depois>") + "<fim>3</fim>" + kProt);
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim ? "Yes" : "No");
        // Drops the questions of the previous round, so that exactly one is expected in each.
        dialogos.clear();
        dialogos.answerQuestion(sim);
        abertos.clear();
        Le(texto);
        // The text is put together on the way up: the record's exception text, the group's label
        // before it, then the walk's heading and the file path, and the question last.
        EXPECT_EQ(dialogos.questions(),
                  QStringList{"Tdmdbxml::PegaInfNfe: ERRO NO ARQUIVO XML:\n" + arquivo +
                              "\nPegaTesteNfe: ERRO ROTINA TXmlBaseTxt2::AdicionaDado\nNomeCpo: vNF\nConteudo: 5\n"
                              "falta adicionar campos\nquer ver o arquivo?"});
        EXPECT_EQ(abertos, sim ? QStringList{arquivo} : QStringList());
        EXPECT_EQ(nota.NaoPrevistos, QStringList{"PegaInfNfe : 1"}) << "what came before stays; nothing after is read";
        // The attributes survive the error, since they are read before the children.
        EXPECT_EQ(nota.InfNfe.Atributo2, "4.00");
    }
    // Put back because the recorder refers to the local abertos, which ends with this test.
    Rotinasgerais::DefineAbridorArquivo(anterior);
}

}  // namespace
