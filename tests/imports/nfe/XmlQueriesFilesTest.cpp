// The store's queries on files and access keys, showing a stored file, the
// duplicate checks, whole-table work (export, highest code, deletion of a
// batch), failures of the query methods, and the audit query module's calls
// into the store. Every store is a database file of its own.

#include "XmlQueriesFixture.h"

#include "common/Rotinasgerais.h"
#include "db/audit/TIbTabFiscal.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "imports/nfe/RegistrosArmazemXml.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

using namespace xmlteste;

namespace {

// Gives "NFe" and n padded with zeros to 44 digits, so Chave(2) is "NFe", 43 zeros and a 2.
// GravaNotas writes keys of the same form, which lets file rows and identification rows meet by
// number.
QString Chave(int n) { return QStringLiteral("NFe%1").arg(n, 44, 10, QLatin1Char('0')); }

// Records what the program's opener is given, for the test's lifetime.
class Abridor {
public:
    Abridor() {
        // Defining an opener hands back the one in place before, kept here for the destructor. The
        // new one holds this, so the object must stay alive and in place while it is installed.
        anterior_ = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
    }
    // Without this, openings in later tests would call a lambda whose object is gone.
    ~Abridor() { Rotinasgerais::DefineAbridorArquivo(anterior_); }
    QStringList abertos;

private:
    Rotinasgerais::AbridorArquivo anterior_;
};

class XmlFiles : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test queries a store that
    // did not open.
    void SetUp() override {
        ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
        Tdmxmlfb2& x = *a.xml;
        GravaNotas(x);
        // Files of notes 1 and 2 of batch 1 in /lote1/, of notes 3 and 5 of
        // batch 2 in /lote2/: note 3's file has note 1's name, and note 5
        // holds the access key of note 1 again, as a store of before the
        // key was unique may (such a store has no unique index on it).
        x.EnviaComandoTexto(QStringLiteral("DROP INDEX UX_X000_ARQXML_INFNFE_ID"));
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO) VALUES (1, 'JANEIRO')"));
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO) VALUES (2, 'FEVEREIRO')"));
        // Note 5 gives up its own key for note 1's in the identification row; its file row below
        // repeats it, so both tables hold the key twice.
        x.EnviaComandoTexto(QStringLiteral("UPDATE X001_IDE SET ID = '%1' WHERE CODIGONFE = 5").arg(Chave(1)));
        // chave is a number for Chave(), not a note code, which is how note 5 can carry key 1.
        // Notes 4, 6 and 7 get no file row, and the lookup by note 4 relies on that.
        struct Arquivo {
            int nota, lote;
            const char* pasta;
            const char* nome;
            int chave;
        } arquivos[] = {{1, 1, "/lote1/", "a.xml", 1}, {2, 1, "/lote1/", "b.xml", 2}, {3, 2, "/lote2/", "a.xml", 3},
                        {5, 2, "/lote2/", "e.xml", 1}};
        // Giving all five texts to one arg call replaces the places in a single pass, so a percent
        // sign inside a value could not be taken for another place.
        for (const Arquivo& f : arquivos)
            x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ, INFNFE_ID) "
                                               "VALUES (%1, %2, '%3', '%4', '%5')")
                                    .arg(QString::number(f.nota), QString::number(f.lote), QLatin1String(f.pasta),
                                         QLatin1String(f.nome), Chave(f.chave)));
    }
    Armazem a;
};

// ========================================================== files and keys

TEST_F(XmlFiles, BatchesFileRowsAndAccessKeys) {
    Tdmxmlfb2& x = *a.xml;
    EXPECT_EQ(Colunas(x, x.AbreRegistroPeloCodigo(QStringLiteral("2")), {"DESCRICAO"}), QStringList{"FEVEREIRO"});
    EXPECT_EQ(Colunas(x, x.CsNomesArqImportados(QStringLiteral("2"), {}), {"CODIGONFE", "NOMEARQ"}),
              (QStringList{"3|a.xml", "5|e.xml"}));
    // An empty batch code means every batch, so all four file rows come.
    EXPECT_EQ(Colunas(x, x.CsNomesArqImportados({}, {}), {"CODIGONFE"}), (QStringList{"1", "2", "3", "5"}));
    // Here "2" is a note's code, not a batch's: as a batch it would bring a.xml and e.xml, the
    // files of notes 3 and 5.
    EXPECT_EQ(Colunas(x, x.AbreX000_ARQXML(QStringLiteral("2")), {"NOMEARQ"}), QStringList{"b.xml"});
    EXPECT_EQ(Colunas(x, x.AbreX000_ARQXML({}), {"NOMEARQ"}).size(), 4);
    EXPECT_EQ(Colunas(x, x.CsDadosOutrosPelaChave(Chave(2)), {"CODIGONFE"}), QStringList{"2"});
    EXPECT_EQ(QDir::fromNativeSeparators(x.NomeArqXmlPelaChave(Chave(2))), QStringLiteral("/lote1/b.xml"));
    EXPECT_EQ(x.NomeArqXmlPelaChave(Chave(9)), QString());
    EXPECT_EQ(x.ChaveArqXmlPeloCodigo(QStringLiteral("3")), Chave(3));
    EXPECT_EQ(x.ChaveArqXmlPeloCodigo(QStringLiteral("4")), QString());
    QStringList notas = Colunas(x, x.CsIdePelaChave(Chave(1)), {"CODIGONFE"});
    notas.sort();
    EXPECT_EQ(notas, (QStringList{"1", "5"}));
    // Colunas closes the lists it reads; for this to be zero, the calls that return a single text
    // must have given back their own pairs as well.
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

TEST_F(XmlFiles, FileNamesAndKeysStoredTwice) {
    Tdmxmlfb2& x = *a.xml;
    // The same name in two folders and batches, although the notes differ.
    EXPECT_EQ(Colunas(x, x.XmlImportadosChaveDuplicada(), {"NOMEARQ", "QTE"}), QStringList{"a.xml|2"});
    EXPECT_EQ(Colunas(x, x.XmlImportadosPeloNomeArq(QStringLiteral("a.xml")), {"CODIGONFE", "PATHARQ"}),
              (QStringList{"1|/lote1/", "3|/lote2/"}));
    // The quotes belong to the name and are compared as text. Put into the statement unescaped,
    // the OR would hold for all four rows; as a name, it matches none.
    EXPECT_EQ(Colunas(x, x.XmlImportadosPeloNomeArq(QStringLiteral("a.xml' OR '1'='1")), {"CODIGONFE"}), QStringList());
    // One key read from two differently named files: each note with its own
    // file row and batch.
    EXPECT_EQ(Colunas(x, x.XML_CsXmlEmDuplicado({}), {"ID", "QTE"}), QStringList{Chave(1) + QStringLiteral("|2")});
    // Each note must be joined to the file row of its own code. Joined by the shared key, two
    // notes and two file rows would give four lines instead of two.
    EXPECT_EQ(Colunas(x, x.CsNotasComIdDuplicado(Chave(1), {}), {"CODIGONFE", "NOMEARQ", "CODIGO", "DESCRICAO"}),
              (QStringList{"1|a.xml|1|JANEIRO", "5|e.xml|2|FEVEREIRO"}));
}

// Three ways of naming a file, by path, by key and by note code, go through the same checks: the
// question shows the path, a yes opens an existing file or reports a missing one, and a no ends it
// there.
TEST_F(XmlFiles, AStoredFileIsShownAfterTheQuestion) {
    Tdmxmlfb2& x = *a.xml;
    Abridor abridor;
    const QString pasta = a.pasta.path();
    QFile f(a.pasta.file(QStringLiteral("n1.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString existente = QDir::toNativeSeparators(a.pasta.file(QStringLiteral("n1.xml")));
    // Points note 2's row at the real file, so that key 2 and note code 2 both lead to n1.xml.
    // PATHARQ is stored with its closing separator, hence the added slash.
    x.EnviaComandoTexto(QStringLiteral("UPDATE X000_ARQXML SET PATHARQ = '%1/' WHERE CODIGONFE = 2").arg(pasta));
    x.EnviaComandoTexto(QStringLiteral("UPDATE X000_ARQXML SET NOMEARQ = 'n1.xml' WHERE CODIGONFE = 2"));
    // sim is the answer given to the question. abertos and mensagens are complete lists, so an
    // empty one demands that nothing was opened or shown.
    struct Caso {
        std::function<void()> chamada;
        bool sim;
        QString pergunta;
        QStringList abertos;
        QStringList mensagens;
    } casos[] = {
        // A doubled separator between folder and name still names the file.
        {[&] { x.ExibeArquivoXml(pasta + QStringLiteral("//n1.xml")); }, true, existente, {existente}, {}},
        {[&] { x.ExibeArquivoXml(pasta + QStringLiteral("//n1.xml")); }, false, existente, {}, {}},
        {[&] { x.ExibeArquivoXmlPelaChave(Chave(2)); }, true, existente, {existente}, {}},
        {[&] { x.ExibeArquivoXmlDaNota(QStringLiteral("2")); }, true, existente, {existente}, {}},
        {[&] { x.ExibeArquivoXmlDaNota(QStringLiteral("3")); },
         true,
         QDir::toNativeSeparators(QStringLiteral("/lote2/a.xml")),
         {},
         {QStringLiteral("arquivo \n[") + QDir::toNativeSeparators(QStringLiteral("/lote2/a.xml")) + QStringLiteral("]\não encontrado")}},
        // A key without file row: the question about nothing, then not found.
        {[&] { x.ExibeArquivoXmlPelaChave(Chave(8)); }, true, QString(), {}, {QStringLiteral("arquivo \n[]\não encontrado")}},
    };
    for (const Caso& c : casos) {
        a.dialogos.clear();
        abridor.abertos.clear();
        a.dialogos.answerQuestion(c.sim);
        c.chamada();
        // The list has one entry, so the question comes exactly once, also when the file is
        // missing or when, as for key 8, the path is empty and the text ends in "arquivo ?".
        EXPECT_EQ(a.dialogos.texts(ui::ScriptedDialogs::Kind::Question),
                  QStringList{QStringLiteral("exibir o arquivo ") + c.pergunta + QLatin1Char('?')});
        EXPECT_EQ(abridor.abertos, c.abertos) << c.pergunta;
        EXPECT_EQ(a.dialogos.messages(), c.mensagens) << c.pergunta;
    }
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

// ================================================================= tables

TEST_F(XmlFiles, EveryTableExportedToAFileNamedLikeItWithOneMessage) {
    Tdmxmlfb2& x = *a.xml;
    // Starts with a foreign entry to show that ListaTabelasXml replaces the list's contents:
    // appending would give 71 names with "outra" first.
    QStringList nomes{QStringLiteral("outra")};
    EXPECT_EQ(x.ListaTabelasXml(nomes), 70);
    EXPECT_EQ(nomes.size(), 70);
    EXPECT_EQ(nomes.first(), QStringLiteral("X000_0_IMPXML"));
    EXPECT_FALSE(nomes.contains(QStringLiteral("outra")));

    // The test creates neither of these two folder levels, so the export has to.
    const QString pasta = a.pasta.file(QStringLiteral("exporta/todas"));
    a.dialogos.clear();
    x.ExportaTxtTabelasXmls(pasta);
    // A folder listing and the table list need not share an order, hence the two sorts. The
    // comparison also proves that empty tables get a file, since nomes holds all 70.
    QStringList arquivos = QDir(pasta).entryList(QDir::Files);
    QStringList esperados = nomes;
    arquivos.sort();
    esperados.sort();
    EXPECT_EQ(arquivos, esperados);
    // Six tables hold rows: batches, files, identification, emitters,
    // recipients and totals; the other 64 are empty.
    ASSERT_EQ(a.dialogos.messages().size(), 1);
    const QString msg = a.dialogos.messages().first();
    EXPECT_TRUE(msg.startsWith(QStringLiteral("tabelas exportadas para ") + pasta + QStringLiteral("\narquivos gravados: 70\n"
                                                                                                  "tabelas vazias: 64\n")))
        << msg;
    EXPECT_FALSE(msg.contains(QStringLiteral("X001_IDE")));
    EXPECT_TRUE(msg.contains(QStringLiteral("X111_PROD")));
    QFile f(QDir(pasta).filePath(QStringLiteral("X000_0_IMPXML")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The fields are quoted and separated by semicolons, under a heading line, with CR LF line
    // ends. SetUp fills only CODIGO and DESCRICAO, so the other eight of the ten columns come out
    // as empty quotes.
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              QStringLiteral("\"CODIGO\";\"DESCRICAO\";\"DIRETORIO\";\"DATA\";\"HORA\";\"CONTROLE\";\"FIM\";\"ATIVA\";"
                             "\"CONEXAO\";\"INTERROMPIDA\"\r\n"
                             "\"1\";\"JANEIRO\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"
                             "\"2\";\"FEVEREIRO\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"));
    // An empty table yields a file without even the heading line. QFileInfo gives 0 for a missing
    // file too; that the file exists was settled by the name comparison above.
    EXPECT_EQ(QFileInfo(QDir(pasta).filePath(QStringLiteral("X111_PROD"))).size(), 0);
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

TEST_F(XmlFiles, AnyTableHighestCodeAndNextKey) {
    Tdmxmlfb2& x = *a.xml;
    EXPECT_EQ(Colunas(x, x.AbreTabelaXml(QStringLiteral("X014_DEST"), {}), {"CODIGONFE"}).size(), 7);
    EXPECT_EQ(Colunas(x, x.AbreTabelaXml(QStringLiteral("X014_DEST"), QStringLiteral("3")), {"CPF"}), QStringList{CONSUMIDOR});
    EXPECT_EQ(Colunas(x, x.AbreConsulta(QStringLiteral("X000_0_IMPXML"), QStringLiteral("CODIGO DESC")), {"CODIGO"}),
              (QStringList{"2", "1"}));
    EXPECT_THROW(x.AbreTabelaXml(QStringLiteral("X014_DEST; DROP TABLE X001_IDE"), {}), consulta::ErroConsulta);
    EXPECT_EQ(x.MaxCodigoNfeXml(), 7);
    // Only the step is checked, not the starting value. No row is inserted between the calls, so a
    // code worked out from the table's highest one would come out the same twice.
    const int k = x.ProximoCodigo(QStringLiteral("X000_0_IMPXML"));
    EXPECT_EQ(x.ProximoCodigo(QStringLiteral("X000_0_IMPXML")), k + 1);
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

// ======================================================= deleting a batch

// The number of rows of each table that holds any, as "TABLE n".
QStringList Contagens(Tdmxmlfb2& x) {
    QStringList tabelas, r;
    x.ListaTabelasXml(tabelas);
    for (const QString& t : tabelas) {
        // Runs in the store's own connection and transaction, so it counts what the store sees,
        // including work not yet committed.
        fb::Query q(x.db, &x.tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + t);
        q.Open();
        // COUNT(*) gives one row even for an empty table, so the field can be read without testing
        // for the end. A table emptied by a deletion vanishes from the list instead of showing 0.
        if (q.Fields(0).AsInteger() > 0) r << t + QLatin1Char(' ') + q.Fields(0).AsString();
        q.Close();
    }
    return r;
}

TEST_F(XmlFiles, DeletingABatchTakesExactlyItsRows) {
    Tdmxmlfb2& x = *a.xml;
    // Rows of batch 2's notes (3, 5, 6, 7) and of batch 1's (1, 2, 4) in
    // more tables; a file row of batch 2 whose note was never identified (8).
    for (const char* sql : {
             "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF) VALUES (1, 1, 1)",
             "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF) VALUES (2, 5, 1)",
             "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF) VALUES (3, 6, 1)",
             "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET) VALUES (5, 2, 1)",
             "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET) VALUES (2, 9, 1)",
             "INSERT INTO X331_INFCPL (CODIGONFE, INFCPL) VALUES (7, 'X')",
             "INSERT INTO X370_NAO_PREVISTOS (CODIGONFE, ONDE) VALUES (3, 'det')",
             "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, NOMEARQ) VALUES (8, 2, 'h.xml')",
             "INSERT INTO X000_ARQXML_2 (CODIGONFE, CODIGOIMP, TEXTO_XML) VALUES (3, 2, '<a/>')",
             "INSERT INTO X000_ARQXML_2 (CODIGONFE, CODIGOIMP, TEXTO_XML) VALUES (1, 1, '<b/>')",
             "INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, CODIGOIMP) VALUES (1, 'K3', 2)",
             "INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, CODIGOIMP) VALUES (2, 'K1', 1)",
         })
        x.EnviaComandoTexto(QLatin1String(sql));
    // Rows hang on the batch in different ways: the item and ICMS rows only by the note's code,
    // file rows and events by CODIGOIMP, the events without a note code. Note 8's file row cannot
    // be reached through X001_IDE, where note 8 does not exist.
    x.EsvaziaTabelasXmlImp(QStringLiteral("2"));
    // X000_ARQXML had five rows and loses those of notes 3, 5 and 8; X111_PROD loses items 2 and
    // 3. X331_INFCPL and X370_NAO_PREVISTOS held rows of batch 2 only and drop out of the list.
    EXPECT_EQ(Contagens(x), (QStringList{"X000_0_IMPXML 1", "X000_ARQXML 2", "X000_ARQXML_2 1", "X001_IDE 3", "X010_EMIT 3",
                                         "X014_DEST 3", "X111_PROD 1", "X150_DET_ICMS 1", "X301_ICMSTOT 3", "X380_EVENTOS 1"}));
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT CODIGONFE FROM X001_IDE ORDER BY 1")), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT CODIGO FROM X000_0_IMPXML")), QStringList{"1"});
    // Batch 1's notes, counted by their own rows: left whole.
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT CODIGOIMP, COUNT(*) FROM X000_ARQXML GROUP BY 1")), QStringList{"1|2"});
    // A missing batch code is an error here, unlike in CsNomesArqImportados, where it means all
    // batches.
    EXPECT_THROW(x.EsvaziaTabelasXmlImp({}), consulta::ErroConsulta);
}

TEST_F(XmlFiles, ABatchWithATransferredNoteIsRefusedWhole) {
    Tdmxmlfb2& x = *a.xml;
    // The test creates the two audit tables itself, and the deletion in the previous test went
    // through without them, so their absence does not stop it. They name the note's code
    // differently: CODIGONFE in one, IMPXML_CODIGONFE in the other.
    x.EnviaComandoTexto(QStringLiteral("CREATE TABLE AUD_ENT000_NOTAS (CODIGO INTEGER, CODIGONFE BIGINT)"));
    x.EnviaComandoTexto(QStringLiteral("CREATE TABLE AUD_SAI000_NOTAS (CODIGO INTEGER, IMPXML_CODIGONFE BIGINT)"));
    // One note of batch 2 is transferred in each table, 5 here and 3 in the next. Code 9, added
    // last, is no note of the store and must not appear in the refusal.
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGONFE) VALUES (1, 5)"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, IMPXML_CODIGONFE) VALUES (1, 3)"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, IMPXML_CODIGONFE) VALUES (2, 9)"));
    const QStringList antes = Contagens(x);
    EXPECT_EQ(TextoDaFalha([&] { x.EsvaziaTabelasXmlImp(QStringLiteral("2")); }),
              QStringLiteral("ERRO ROTINA Tdmxmlfb2::EsvaziaTabelasXmlImp:\na importação 2 não pode ser excluída: notas "
                             "já transferidas para a auditoria (CODIGONFE 3, 5)"));
    // A refusal must not leave part of the batch deleted, so even the rows of notes 6 and 7, which
    // were not transferred, have to be there still.
    EXPECT_EQ(Contagens(x), antes);
    // Batch 1 has none transferred.
    x.EsvaziaTabelasXmlImp(QStringLiteral("1"));
    EXPECT_EQ(Linhas(a.Caminho(), QStringLiteral("SELECT CODIGONFE FROM X001_IDE ORDER BY 1")),
              (QStringList{"3", "5", "6", "7"}));
}

// ================================================================ failures

TEST_F(XmlFiles, AFailingQueryReportsItsTextAndGivesItsPairBack) {
    Tdmxmlfb2& x = *a.xml;
    // The store's main table is gone: every statement on it fails.
    x.EnviaComandoTexto(QStringLiteral("DROP VIEW VIEW_TABNOTAS"));
    // Views go before tables, because Firebird refuses to drop a table on which a view depends.
    x.EnviaComandoTexto(QStringLiteral("DROP VIEW VIEW_TABPRODS"));
    x.EnviaComandoTexto(QStringLiteral("DROP TABLE X000_ARQXML"));
    x.EnviaComandoTexto(QStringLiteral("DROP TABLE X111_PROD"));
    // janela tells whether the call also shows the error window, recorded in a.erros; where it is
    // false, the exception alone tells of the failure.
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        // Where one method calls another, each adds its text in front: for "chave" the line of
        // NomeArqXmlPelaChave comes before that of CsDadosOutrosPelaChave.
        QString prefixo;
        bool janela;
    } casos[] = {
        {"saidas", [&] { x.CsNotasSaidas(ALFA, {}, {}); }, QStringLiteral("ERRO dmarqDllXml2::CsNotasSaidas\n"), true},
        {"todas", [&] { x.CsNotasTodas({}); }, QStringLiteral("ERRO Tdmxmlfb2::CsNotasTodas\n "), true},
        {"mensais", [&] { x.CsTotaisMensaisNotas({}); }, QStringLiteral("ERRO Tdmxmlfb2::CsTotaisMensaisNotas\n "), true},
        {"mes", [&] { x.CsNotasDoMes(QStringLiteral("2012"), QStringLiteral("x"), {}); },
         QStringLiteral("ERRO Tdmxmlfb2::CsNotasDoMes\n "), true},
        {"seqnota", [&] { x.CsNotasDaSeqNota({}, {}, {}); }, QStringLiteral("ERRO dmarqDllXml2::CsProdsTodos\n "), true},
        {"comparativo", [&] { x.CsComparativoComprasVendas(ALFA); },
         QStringLiteral("ERRO Tdmxmlfb2::CsComparativoComprasVendas\n "), true},
        {"periodo", [&] { x.AbreXmlItensEntPeriodo({}, {}, {}, {}); },
         QStringLiteral("ERRO dmarqDllXml2::AbreXmlItensEntPeriodo\n"), false},
        {"icms", [&] { x.CsProdsIcmsTodos({}); }, QStringLiteral("ERRO Tdmxmlfb2::CsProdsTodos\n "), true},
        {"di", [&] { x.XmlCsProdDi({}); }, QStringLiteral("erro rotina Tdmxmlfb2::XmlCsProdDi:\n "), true},
        {"partes", [&] { x.AbreEmpXmlAgrupadas(); }, QStringLiteral("erro dmarqDllXml2::AbreEmpXmlAgrupadas:\n"), true},
        {"emitente", [&] { x.XmlObtemDadosEmitente(QStringLiteral("abc")); },
         QStringLiteral("ERRO dmarqDllXml2::XmlObtemDadosEmitente\n"), false},
        {"localiza", [&] { x.LocalizaNotaEntXmlPeloNumero(ALFA, QStringLiteral("1")); },
         QStringLiteral("ERRO ROTINA Tdmxmlfb2::LocalizaNotaEntXmlPeloNumero 2:\n\nERRO Tdmxmlfb2::LocalizaNotaEntXmlPeloNumero 1\n"),
         false},
        {"chave", [&] { x.NomeArqXmlPelaChave(Chave(1)); },
         QStringLiteral("ERRO dmarqDllXml2::NomeArqXmlPelaChave\nERRO dmarqDllXml2::CsDadosOutrosPelaChave\n"), false},
        {"nomes", [&] { x.XmlImportadosChaveDuplicada(); },
         QStringLiteral("ERRO dmarqDllXml2::XmlImportadosChaveDuplicada\n"), false},
        {"arqseq", [&] { x.NomeArqXmlPelaSeqNota(QStringLiteral("1")); },
         QStringLiteral("ERRO dmarqDllXml2::NomeArqXmlPelaSeqNota\n"), false},
        {"consulta", [&] { x.AbreConsulta(QStringLiteral("X111_PROD"), {}); },
         QStringLiteral("ERRO EM Tdmxmlfb2::AbreConsulta\n "), true},
    };
    for (const Caso& c : casos) {
        a.erros.clear();
        const QString texto = TextoDaFalha(c.chamada);
        EXPECT_TRUE(texto.startsWith(c.prefixo) && texto.size() > c.prefixo.size()) << c.nome << ": " << texto.toStdString();
        EXPECT_EQ(a.erros.size(), c.janela ? 1 : 0) << c.nome;
        // The exception leaves before a data source is returned, so the caller has nothing to
        // close: the method itself must give its pair back.
        EXPECT_EQ(x.pool().Ocupados(), 0) << c.nome;
    }
    // The file name's failure carries its statement.
    EXPECT_TRUE(TextoDaFalha([&] { x.NomeArqXmlPelaSeqNota(QStringLiteral("1")); })
                    .endsWith(QStringLiteral("\n\nselect PATHARQ, NOMEARQ, INFNFE_ID \nFROM X000_ARQXML\nWHERE CODIGONFE = 1")));
    // The exit list's window has its own prefix and the numbered lines.
    a.erros.clear();
    EXPECT_THROW(x.CsNotasSaidas({}, {}, {}), consulta::ErroConsulta);
    ASSERT_EQ(a.erros.size(), 1);
    // The window's text begins with "ERRO EM", while the exception of the same method begins with
    // "ERRO" alone, as in the table above.
    EXPECT_TRUE(a.erros[0].first.startsWith(QStringLiteral("ERRO EM dmarqDllXml2::CsNotasSaidas\n ")));
    EXPECT_EQ(a.erros[0].second.last(), QStringLiteral("ORDER BY DEMI,CODIGONFE"));
}

// Takes all the pairs with open lists, then calls methods that need one more. This fixes which
// methods add their own text to the pool's message and which let it through unchanged.
TEST_F(XmlFiles, AnExhaustedPoolIsReportedUnwrappedExceptWhereWrapped) {
    Tdmxmlfb2& x = *a.xml;
    // An opened list holds its pair until it is closed, so the data sources are kept here to be
    // closed at the end.
    QList<ui::DataSource*> tomados;
    while (x.pool().Ocupados() < Tdmxmlfb2::NumeroPares) tomados << x.CsNotasTodas({});
    const QString esgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
    // These are full texts, not prefixes. "localiza" has only its outer line, without the one
    // ending in 1 that a failing statement adds: the pool's failure is not wrapped by that inner
    // step.
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        QString texto;
    } casos[] = {
        {"todas", [&] { x.CsNotasTodas({}); }, esgotado},
        {"comparativo", [&] { x.CsComparativoComprasVendas(ALFA); }, esgotado},
        {"emitente", [&] { x.XmlObtemDadosEmitente(QStringLiteral("1")); }, esgotado},
        {"nota", [&] { x.CsNota(QStringLiteral("1")); }, QStringLiteral("ERRO Tdmxmlfb2::CsNota\n ") + esgotado},
        {"seqnota", [&] { x.CsNotasDaSeqNota({}, {}, {}); }, QStringLiteral("ERRO dmarqDllXml2::CsProdsTodos\n ") + esgotado},
        {"localiza", [&] { x.LocalizaNotaEntXmlPeloNumero(ALFA, QStringLiteral("1")); },
         QStringLiteral("ERRO ROTINA Tdmxmlfb2::LocalizaNotaEntXmlPeloNumero 2:\n\n") + esgotado},
        {"chave", [&] { x.NomeArqXmlPelaChave(Chave(1)); }, QStringLiteral("ERRO dmarqDllXml2::NomeArqXmlPelaChave\n") + esgotado},
        {"exporta", [&] { x.ExportaTxtTabelasXmls(a.pasta.file(QStringLiteral("exp"))); },
         QStringLiteral("ERRO ROTINA Tdmxmlfb2::ExportaTxtTabelasXmls:\n ") + esgotado},
    };
    for (const Caso& c : casos) {
        a.erros.clear();
        EXPECT_EQ(TextoDaFalha(c.chamada), c.texto) << c.nome;
        // A full pool shows no window, even from "todas" and "comparativo", which show one when
        // their statement fails.
        EXPECT_TRUE(a.erros.isEmpty()) << c.nome;
    }
    for (ui::DataSource* ds : tomados) x.FechaQueryGenerico(ds);
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

// ======================================================= the audit module

TEST(XmlAuditModule, OpensAndClosesTheStoreOfTheAuditDatabase) {
    Armazem a;
    // The audit module reaches the store through this global pointer. It is set to null at the end
    // because a, and the store with it, ends with the test.
    dmxmlfb2 = a.xml.get();
    // A shared object: the folder and database name set on it decide which store file AbreBancoXml
    // looks for.
    TIbTabFiscal& aud = IbTabFiscal();
    aud.AtribuiDirBancoDeDados(a.pasta.path());
    aud.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
    aud.AtribuiHost(QString());
    aud.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
    aud.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
    // Emptied first, so that the path and the year checked below can only come from AbreBancoXml.
    VarDbImpXML2.Limpa();
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2012");
    Tdmarquivos m;
    EXPECT_TRUE(m.FechaBancoXml());  // closed: nothing to do
    ASSERT_TRUE(m.AbreBancoXml());
    EXPECT_TRUE(a.xml->BancoConectado());
    EXPECT_EQ(QDir::fromNativeSeparators(VarDbImpXML2.PathCompleto()), QDir::fromNativeSeparators(a.Caminho()));
    EXPECT_EQ(VarDbImpXML2.Ano, QStringLiteral("2012"));
    a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, NOMEARQ) VALUES (1, 1, 'a.xml')"));
    a.xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, NOMEARQ) VALUES (2, 2, 'a.xml')"));
    EXPECT_EQ(Colunas(*a.xml, m.XmlImportadosChaveDuplicada(), {"NOMEARQ", "QTE"}), QStringList{"a.xml|2"});
    EXPECT_EQ(Colunas(*a.xml, m.XmlImportadosPeloNomeArq(QStringLiteral("a.xml")), {"CODIGOIMP"}), (QStringList{"1", "2"}));
    EXPECT_TRUE(m.FechaBancoXml());
    EXPECT_FALSE(a.xml->BancoConectado());

    // A file that is not there: the store reports it and stays closed.
    aud.AtribuiNomeBancoDeDados(QStringLiteral("NENHUM.GDB"));
    a.dialogos.clear();
    bool aberto = true;
    EXPECT_NO_THROW(aberto = m.AbreBancoXml());
    EXPECT_FALSE(aberto);
    EXPECT_FALSE(a.xml->BancoConectado());
    EXPECT_EQ(a.dialogos.messages().size(), 1);
    // Closing a store that did not open counts as success, as at the start of the test.
    EXPECT_TRUE(m.FechaBancoXml());
    dmxmlfb2 = nullptr;
}

}  // namespace
