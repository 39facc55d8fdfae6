/*
 * Exercises the shared routines of Geralbrevanton: code-to-text conversions, settings, working
 * folders, grid and combo helpers, and file exports. The tests without data call the routines
 * directly, while those on WithDatabase run against a small Firebird table built afresh for each
 * test. ScriptedDialogs stands in for the user: answers are queued before a call, and the
 * questions and messages it recorded are compared afterwards. Several routines work on
 * process-wide globals such as ParametrosEmp and ListaConverteCfop, so a test that changes one of
 * those two puts it back before it ends.
 */
#include "GravacaoQueFalha.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Geralbrevanton;

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in the namespace of
// QString, which these macros open when Qt is built inside one. Without it a failed comparison
// would not print the string as readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Decodes a literal as UTF-8, which keeps the accented Portuguese texts whole whatever the locale.
QString U(const char* s) { return QString::fromUtf8(s); }

// A file that cannot be opened gives "<missing>" rather than an empty array, so a comparison with
// empty contents fails when the file is absent. It is opened without QIODevice::Text, which keeps
// each "\r\n" visible to the caller.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

// False both for a path that does not exist and for one that names a plain file.
bool IsDir(const QString& path) { return QFileInfo(path).isDir(); }

// A database of its own in a temporary folder, with one small table.
class WithDatabase : public ::testing::Test {
protected:
    // The order matters: Firebird lets statements use a new table only after the transaction that
    // created it commits, so the first commit stands between CREATE TABLE and the inserts.
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file(QStringLiteral("t.fdb"));
        p.password = QStringLiteral("masterkey");
        db = std::make_unique<fb::Database>(p);
        db->Create();
        db->ExecuteImmediate(
            "CREATE TABLE CLI (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), UF CHAR(2), "
            "VALOR NUMERIC(16,2), DATA DATE)");
        db->DefaultTransaction().CommitRetaining();
        // The rows carry the export's edge cases: leading spaces in "  Ana", the delimiter inside
        // "José|Filho", and NULL in a text, a number and a date column.
        for (const char* r : {"1, '  Ana', 'PE', 10.5, '2012-03-05'", "2, 'José|Filho', NULL, NULL, NULL",
                              "3, 'Carla', 'RN', 7.25, '2013-12-31'"})
            db->ExecuteImmediate(QStringLiteral("INSERT INTO CLI VALUES (%1)").arg(QString::fromUtf8(r)));
        db->DefaultTransaction().CommitRetaining();
    }
    // The test stops here when SetUp threw before db was made, hence the null check. Closing comes
    // before tmp is destroyed, as the database file lies in that folder.
    void TearDown() override {
        if (db) db->Close();
    }
    // The caller owns the query, already open on its first row. It works on *db, so it must be
    // gone before TearDown closes the database; a local variable in the test body is.
    std::unique_ptr<fb::Query> Select(const QString& sql) {
        auto q = std::make_unique<fb::Query>(*db);
        q->setSql(sql);
        q->Open();
        return q;
    }
    // Declaration order is part of the design: members are destroyed in reverse, so scope goes
    // before the dialogs it refers to, and db before the folder that holds its file.
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope{dialogs};
};

}  // namespace

// These are process-wide globals, so the values hold only while nothing run earlier in the same
// process has changed them.
TEST(GeralGlobals, StartValuesBeforeEnteringTheApplication) {
    EXPECT_EQ(ReceitasAntecTotal, "1145,2183,1187");
    EXPECT_EQ(ReceitasAntecParcial, "2175");
    EXPECT_TRUE(DataInicioAPEmissao.isEmpty());
    EXPECT_EQ(ParametrosApl.Quantidade(), 0);
    EXPECT_EQ(SeparadorCampos, "|");
    EXPECT_EQ(VersaoAplicacao(), "2.0009");
}

TEST(GeralTexts, CodeToTextConversions) {
    EXPECT_EQ(TextoCompensacao(0), U("SEM compensação"));
    EXPECT_EQ(TextoCompensacao(5), U("COM compensação"));
    // A negative code gives an empty text here, whereas an unknown tax regime below is shown with
    // its number, as in "Não definido (-2)".
    EXPECT_EQ(TextoCompensacao(-1), "");
    EXPECT_EQ(TextoRegimeApuracao(1), "NORMAL");
    EXPECT_EQ(TextoRegimeApuracao(2), "SIMPLES NACIONAL");
    EXPECT_EQ(TextoRegimeApuracao(3), "ESTIMATIVA");
    EXPECT_EQ(TextoRegimeApuracao(7), U("Não definido (7)"));
    EXPECT_EQ(TextoRegimeApuracao(-2), U("Não definido (-2)"));
    EXPECT_EQ(NomeTipoAiNf("1"), U("Notificação Fiscal"));
    EXPECT_EQ(NomeTipoAiNf("2"), U("Auto de Infração"));
    EXPECT_EQ(NomeTipoAiNf("3"), U("Termo de Encerramento"));
    // The code is matched as exact text, not as a number: "01" and " 1" are refused although both
    // would read as 1.
    for (const char* t : {"01", "4", "", " 1"}) {
        try {
            NomeTipoAiNf(t);
            // Reached only when no exception came; without it a call that accepts a bad code would
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << t;
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_EQ(e.message(),
                      U("ERRO ROTINA NomeTipoAiNf: tipo de AI/NF/TERMO (") + t + U(") não previsto"));
        }
    }
}

TEST(GeralTexts, CharacterFiltersAndNumberForms) {
    struct {
        const char* texto;
        const char* esperado;
    } finais[] = {{"12,50,,", "12,50"}, {",,", ""}, {"", ""}, {"1,2", "1,2"}, {",5,", ",5"}};
    // Every trailing comma goes, not just one, while leading and inner ones stay: "12,50,,"
    // becomes "12,50" and ",5," becomes ",5".
    for (auto& c : finais) EXPECT_EQ(RetiraCaractereFinal(U(c.texto), ','), U(c.esperado)) << c.texto;

    // Accented letters are dropped, not replaced by their plain form, so "Pão" gives "Po". The two
    // spaces around "&" both stay, which leaves a double space.
    EXPECT_EQ(SomenteAlfanumericos(U("Pão & Cia. Ltda")), "Po  Cia Ltda");
    EXPECT_EQ(SomenteAlfanumericos(U("a\tb\x01-9")), "ab9");
    EXPECT_EQ(SoDigitosEVirgula(U("R$ 1.234,56-")), "1234,56");

    // Short input is padded with zeros on the left to nine digits and split in threes. Longer
    // input keeps its first nine digits, so the final 0 of "1234567890" is lost.
    EXPECT_EQ(FormataNumero9Pontos("12345"), "000.012.345");
    EXPECT_EQ(FormataNumero9Pontos(""), "000.000.000");
    EXPECT_EQ(FormataNumero9Pontos("1234567890"), "123.456.789");
}

TEST(GeralTexts, FixedListsReplaceWhatTheListHeld) {
    // The list starts with an entry and is then reused for each fill, so an appending routine
    // would show up as a wrong size or leftover items.
    QStringList l{"old"};
    PreencheOpcoesDecisaoAntec(l);
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l.first(), U("DEFINA UMA DAS OPÇÕES ABAIXO"));
    EXPECT_EQ(l.at(2), U("D2) DESCONSIDERADA - Remetente sem Inscrição de Substituto na QZ"));
    EXPECT_EQ(l.last(), "APAGAR CAMPO");
    PreencheReceitasAntecTotal(l);
    EXPECT_EQ(l, QStringList({"1145", "2183", "1187"}));
    PreencheReceitasAntecParcial(l);
    EXPECT_EQ(l, QStringList({"2175"}));
}

TEST(GeralTexts, CfopConversionLookup) {
    ASSERT_EQ(ListaConverteCfop, nullptr);
    EXPECT_EQ(CfopConvertido("5102"), "");  // the list is not there yet
    // Holds the awkward entries too: two keys that differ only in letter case, and "6102" with no
    // "=" at all, which reads as an empty conversion.
    QStringList lista{"5102=1102", "5405=1403", "ab1=X", "AB1=Y", "6102"};
    ListaConverteCfop = &lista;
    EXPECT_EQ(CfopConvertido("5102"), "1102");
    EXPECT_EQ(CfopConvertido("5405"), "1403");
    EXPECT_EQ(CfopConvertido("AB1"), "X");  // first line, letter case ignored
    EXPECT_EQ(CfopConvertido("6102"), "");
    // Part of a key does not match: "510" finds neither 5102 nor any other line.
    EXPECT_EQ(CfopConvertido("510"), "");
    EXPECT_EQ(CfopConvertido("9999"), "");
    // The global points at a local list, so it must be cleared before the test returns or a later
    // lookup would read a destroyed object. The checks above are EXPECTs, which do not return
    // early on failure.
    ListaConverteCfop = nullptr;
}

TEST(GeralSettings, ZufImportYearsAreWrittenAtOnce) {
    testsupport::TempFolder tmp;
    const QString arq = tmp.file("Brevanton2.cfg");
    {
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A section that the year settings do not touch; the last check shows that it survives
        // their writes.
        f.write("[EMPRESA]\r\ncodigo=7\r\n");
    }
    ini::IniFile ini(arq);
    GravaIniExercIniZufEmp(ini, "2013");
    GravaIniExercFimZufEmp(ini, "2015");
    GravaIniExercIniZufEmp(ini, "2014");
    // Opened while ini is still alive, so the values must already be on disk and not waiting for
    // its destructor. It also sees 2014 and not 2013, as the later write replaces the earlier one.
    const ini::IniFile outro(arq);  // what another reader of the file sees
    EXPECT_EQ(outro.ReadString("IMPORTA_EMP_ZUF", "EXERC_INI", ""), "2014");
    EXPECT_EQ(outro.ReadString("IMPORTA_EMP_ZUF", "EXERC_FIM", ""), "2015");
    EXPECT_EQ(outro.ReadString("EMPRESA", "codigo", ""), "7");
}

TEST(GeralParameters, TheOpeningCashBalanceLivesInGroupFourOfTheAuditParameters) {
    ParametrosEmp.Limpa();
    // With no parameter stored the balance reads as zero and raises no error.
    EXPECT_EQ(SaldoInicialCaixa(), 0.0);

    ParametrosEmp.AdicionaItem("3", "SDO_INICIAL_CAIXA", "99");  // another group is not read
    EXPECT_EQ(SaldoInicialCaixa(), 0.0);

    GravaSaldoInicialCaixa(1234.5);
    EXPECT_EQ(ParametrosEmp.Valor("4", "SDO_INICIAL_CAIXA"), "1234,5");
    EXPECT_DOUBLE_EQ(SaldoInicialCaixa(), 1234.5);
    // The decimal is a whole number and a power of ten: -1025 with exponent -2 is -10.25, stored
    // with a decimal comma as "-10,25".
    GravaSaldoInicialCaixa(fb::Decimal{-1025, -2});
    EXPECT_EQ(ParametrosEmp.Valor("4", "SDO_INICIAL_CAIXA"), "-10,25");
    EXPECT_DOUBLE_EQ(SaldoInicialCaixa(), -10.25);

    const int n = ParametrosEmp.Quantidade();
    GravaSaldoInicialCaixa(7);
    EXPECT_EQ(ParametrosEmp.Quantidade(), n);  // changed in place
    EXPECT_EQ(ParametrosEmp.Valor("4", "SDO_INICIAL_CAIXA"), "7");

    // Only the stored form reads: a typed text with a thousands point does not.
    for (const char* texto : {"abc", "1.234,50"}) {
        ParametrosEmp.AtribuiValor("4", "SDO_INICIAL_CAIXA", texto);
        EXPECT_THROW(SaldoInicialCaixa(), Rotinasgerais::Erro) << texto;
    }
    // Empties the shared parameters, which at this point hold a text that SaldoInicialCaixa
    // refuses to read.
    ParametrosEmp.Limpa();
}

TEST(GeralFolders, WorkingFoldersAreCreatedLevelByLevel) {
    testsupport::ProgramFolder prog;
    const QString raiz = prog.path();
    auto under = [&](const QString& rel) { return QDir::toNativeSeparators(raiz + "/" + rel); };
    ui::ScriptedDialogs d;
    ui::DialogsScope s(d);

    // The outer spaces are trimmed and the accented É is dropped, so "COMÉRCIO" becomes "COMRCIO"
    // in the folder name.
    EXPECT_EQ(PastaDadosContribuinte(U("  ABC COMÉRCIO LTDA ")), under("DADOS_PASTAS/ABC COMRCIO LTDA"));
    EXPECT_TRUE(IsDir(under("DADOS_PASTAS/ABC COMRCIO LTDA")));

    // The name is cut to 30 characters before it is cleaned.
    const QString longo = U("ÁÉÍ EMPRESA DE NOME MUITO LONGO SA");
    // The first 30 characters end at "LONG"; removing "ÁÉÍ" from them then leaves the space that
    // followed as the first character of the name. Cleaning first would have let the cut reach
    // past "LONGO".
    EXPECT_EQ(PastaReq(longo), under("DADOS_PASTAS/ EMPRESA DE NOME MUITO LONG/req"));
    EXPECT_TRUE(IsDir(under("DADOS_PASTAS/ EMPRESA DE NOME MUITO LONG/req")));

    // Only the digits of the process number go into the name: "AI 2013/0001-5" gives 201300015.
    EXPECT_EQ(PastaPaf("Loja X", "AI 2013/0001-5"), under("DTE_PARA_ENVIAR/PARA_DTE_Loja X/PAF_201300015"));
    EXPECT_TRUE(IsDir(under("DTE_PARA_ENVIAR/PARA_DTE_Loja X/PAF_201300015")));
    // The folder name here is shorter than in the other routines: "Mercadinho São Jorge" is 20
    // characters, and it then loses its ã.
    EXPECT_EQ(PastaPafContribuinte(U("Mercadinho São Jorge do Norte Ltda"), "77"),
              under("DADOS_PN/Mercadinho So Jorge/resultados/PAF_77"));
    EXPECT_TRUE(IsDir(under("DADOS_PN/Mercadinho So Jorge/resultados/PAF_77")));
    EXPECT_EQ(PastaDadosOrigensRequis(), under("DADOS_ORIGENS/3_Requis"));
    EXPECT_TRUE(IsDir(under("DADOS_ORIGENS/3_Requis")));

    // This must run before PastaPreencheTabelas, which creates the folder and would make the check
    // for its absence fail.
    EXPECT_EQ(DirPreencheTabelas(), under("PreencheTabelas"));
    EXPECT_FALSE(IsDir(under("PreencheTabelas")));  // the global names it, it does not make it
    EXPECT_EQ(PastaPreencheTabelas(), under("PreencheTabelas"));
    EXPECT_TRUE(IsDir(under("PreencheTabelas")));

    for (auto [pasta, nome] : {std::pair{PastaTextosSql(), "TextosSql"}, {PastaExportaEfd(), "ExportaEfd"},
                               {PastaImagens(), "Imagens"}}) {
        EXPECT_EQ(pasta, under(nome));
        EXPECT_TRUE(IsDir(pasta)) << nome;
    }
    // A second call finds them and shows nothing.
    PastaReq(longo);
    PastaImagens();
    EXPECT_TRUE(d.shown().isEmpty());
}

TEST(GeralFolders, FolderThatCannotBeCreatedIsStillReturned) {
    testsupport::ProgramFolder prog;
    ui::ScriptedDialogs d;
    ui::DialogsScope s(d);
    // A file stands where the data folder should be.
    QFile f(prog.file("DADOS_PASTAS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QString req;
    EXPECT_NO_THROW(req = PastaReq("X"));
    EXPECT_EQ(req, QDir::toNativeSeparators(prog.path() + "/DADOS_PASTAS/X/req"));
    EXPECT_FALSE(IsDir(req));
    // The failure reaches the user as a message while the caller still gets a path, so a returned
    // path does not prove that the folder exists.
    EXPECT_FALSE(d.messages().isEmpty());
}

TEST_F(WithDatabase, TableConstantJoinsIntoItsStatement) {
    db->ExecuteImmediate("CREATE TABLE AUD_15_CONVERTE_CFOP (CODIGO INTEGER NOT NULL PRIMARY KEY, "
                         "CFOP_ORIGEM VARCHAR(4), CFOP_DESTINO VARCHAR(4))");
    db->DefaultTransaction().CommitRetaining();
    db->ExecuteImmediate("INSERT INTO " + AUD_15_CONVERTE_CFOP + " VALUES (1, '5102', '1102')");
    auto q = Select("SELECT * FROM " + AUD_15_CONVERTE_CFOP);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("CFOP_DESTINO").AsString(), "1102");
}

TEST_F(WithDatabase, GridOperationAppliesToMarkedRowsWithoutAsking) {
    auto q = Select("SELECT * FROM CLI ORDER BY CODIGO");
    ui::DataSource ds(q.get());
    ui::DBGrid grade;
    grade.setDataSource(&ds);
    grade.setMultiSelect(true);
    q->First();
    // Marking acts on the row the query stands on, so the query is moved between the two calls to
    // mark two different rows.
    grade.setCurrentRowSelected(true);
    q->Next();
    grade.setCurrentRowSelected(true);
    ASSERT_EQ(grade.SelectedRows().size(), 2);
    // The result tells the caller the scope: 1 for the marked rows, 2 for every row, and 0 when
    // the user declines.
    EXPECT_EQ(ConfirmaOperacaoGrade(&grade, "Apagar"), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(WithDatabase, GridOperationOnEveryRowAsksTwice) {
    auto q = Select("SELECT * FROM CLI ORDER BY CODIGO");
    ui::DataSource ds(q.get());
    ui::DBGrid grade;
    grade.setDataSource(&ds);
    grade.setMultiSelect(true);
    ASSERT_TRUE(grade.SelectedRows().isEmpty());

    // The answers are queued before the call because the routine asks its questions while it runs.
    dialogs.answerYes().answerYes();
    EXPECT_EQ(ConfirmaOperacaoGrade(&grade, "Apagar todos"), 2);
    EXPECT_EQ(dialogs.questions(), QStringList({"Apagar todos?", "vou perguntar novamente: Apagar todos?"}));

    dialogs.clear();
    dialogs.answerYes().answerNo();
    EXPECT_EQ(ConfirmaOperacaoGrade(&grade, "Apagar todos"), 0);
    EXPECT_EQ(dialogs.questions().size(), 2);

    dialogs.clear();
    // A first "no" ends the matter: the second question is not asked, so one is recorded.
    dialogs.answerNo();
    EXPECT_EQ(ConfirmaOperacaoGrade(&grade, "Apagar todos"), 0);
    EXPECT_EQ(dialogs.questions().size(), 1);
}

TEST_F(WithDatabase, DelimitedExportWritesHeaderAndTrimmedLines) {
    auto q = Select("SELECT NOME, CODIGO, VALOR, DATA, UF FROM CLI ORDER BY CODIGO");
    const QString arq = tmp.file("ncm.csv");
    QString aberto;
    // Replaces the routine that opens files, so the test records the path instead of starting a
    // program. The lambda holds a reference to the local aberto, which is why the earlier opener
    // is put back right after the export.
    auto anterior = Rotinasgerais::DefineAbridorArquivo([&](const QString& c) { aberto = c; });
    dialogs.answerYes();
    AAQUI::ExportaCsvIbDelimit(arq, *q, false, "|");
    Rotinasgerais::DefineAbridorArquivo(anterior);

    // The file is Windows-1252 with "\r\n" line ends. "  Ana" is trimmed, a field holding the
    // delimiter is quoted, 10.5 is written "10,5" without padding zeros, dates are day first, and
    // the three NULLs of row 2 leave "2|||".
    const QByteArray esperado = text::Cp1252::encode(
        U("NOME|CODIGO|VALOR|DATA|UF\r\n"
          "Ana|1|10,5|05/03/2012|PE\r\n"
          "\"José|Filho\"|2|||\r\n"
          "Carla|3|7,25|31/12/2013|RN\r\n"));
    EXPECT_EQ(ReadAll(arq), esperado);
    EXPECT_EQ(q->RecNo(), 1) << "the exported query stays on its row";
    EXPECT_EQ(dialogs.questions(), QStringList({"exportado para " + arq + U(". Quer vê-lo?")}));
    EXPECT_EQ(aberto, arq);
}

TEST_F(WithDatabase, DelimitedExportOfNoRowsLeavesAnEmptyFile) {
    auto q = Select("SELECT * FROM CLI WHERE CODIGO < 0");
    const QString arq = tmp.file("vazio.csv");
    AAQUI::ExportaCsvIbDelimit(arq, *q, false, ";");
    EXPECT_TRUE(QFile::exists(arq));
    // Not even the header line is written when there are no rows.
    EXPECT_EQ(ReadAll(arq), QByteArray());
    EXPECT_EQ(dialogs.messages(), QStringList({"nenhum registro encontrado na DataSet"}));

    dialogs.clear();
    // The quiet flag drops the message about an empty result; a file that cannot be written is
    // still reported, as the next tests check.
    AAQUI::ExportaCsvIbDelimit(arq, *q, true, ";");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(WithDatabase, DelimitedExportReportsAFileItCannotCreateEvenWhenQuiet) {
    auto q = Select("SELECT * FROM CLI");
    const QString arq = tmp.file("nao/existe/x.csv");
    AAQUI::ExportaCsvIbDelimit(arq, *q, true, ";");
    EXPECT_EQ(dialogs.messages(),
              QStringList({"AAQUI::ExportaCsvIbDelimit: " + U("Não foi possível gravar o arquivo ") + arq +
                           U(": o arquivo ou a pasta dele não existe")}));
    EXPECT_FALSE(QFile::exists(arq));
}

// On a full disk and in a folder that refuses, quiet or not: said,
// nothing offered to open, the earlier file whole.
TEST_F(WithDatabase, DelimitedExportThatCannotBeWrittenIsSaidAndLeavesTheEarlierFile) {
    auto q = Select("SELECT * FROM CLI");
    QDir().mkpath(tmp.file("saida"));
    const QString arq = tmp.file("saida/x.csv");
    for (const bool silencioso : {false, true})
        gravacaoquefalha::FalhaDitaEArquivoInteiro(arq, [&] {
            // Clears what was recorded before, so the texts returned belong to this export alone.
            dialogs.clear();
            AAQUI::ExportaCsvIbDelimit(arq, *q, silencioso, ";");
            return dialogs.messages() + dialogs.questions();
        });
}

TEST_F(WithDatabase, ComboAndStringGridHelpers) {
    auto q = Select("SELECT CODIGO, NOME, UF FROM CLI");
    QComboBox combo;
    combo.addItem("antigo");
    // The old item is replaced by the field names in the order of the SELECT, and the index counts
    // from zero, so 1 selects "NOME".
    PreencheComboCamposDataSet(*q, &combo, 1);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), "UF");
    EXPECT_EQ(combo.currentText(), "NOME");

    QTableWidget grade(3, 2);
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 2; ++c) grade.setItem(l, c, new QTableWidgetItem(QString::number(l * 2 + c)));
    LimpaStringGrid(&grade);
    // Clearing empties the cells' text but keeps the grid's size and its items, which the loop
    // below reads through item().
    EXPECT_EQ(grade.rowCount(), 3);
    EXPECT_EQ(grade.columnCount(), 2);
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(grade.item(l, c)->text(), "");
}

TEST(GeralFiles, PlaceholderFileHoldsItsOwnPathAndIsNeverRewritten) {
    testsupport::TempFolder tmp;
    ui::ScriptedDialogs d;
    ui::DialogsScope s(d);
    const QString arq = tmp.file(U("relatório.pdf"));
    AAQUI::CriaArquivoVazioPdf(arq, true);
    // The placeholder's content is its own full path in Windows-1252, accent included.
    EXPECT_EQ(ReadAll(arq), text::Cp1252::encode(arq));

    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo");
    f.close();
    AAQUI::CriaArquivoVazioPdf(arq, true);
    EXPECT_EQ(ReadAll(arq), QByteArray("conteudo"));

    const QString ruim = tmp.file("falta/x.pdf");
    // The flag works the other way round from the quiet flag of ExportaCsvIbDelimit: here true
    // shows the failure and false keeps it silent.
    AAQUI::CriaArquivoVazioPdf(ruim, false);
    EXPECT_TRUE(d.shown().isEmpty());
    AAQUI::CriaArquivoVazioPdf(ruim, true);
    EXPECT_EQ(d.messages(), QStringList({"AAQUI::CriaArquivoVazioPdf: " + U("Não foi possível gravar o arquivo ") + ruim +
                                         U(": o arquivo ou a pasta dele não existe")}));

    // A folder that refuses: said, nothing left in it. (On a full disk
    // there is no write: a file already there, as the link to /dev/full
    // is, is never rewritten.)
    const QString recusada = tmp.file("recusa");
    QDir().mkpath(recusada);
    const QString dentro = recusada + "/x.pdf";
    d.clear();
    {
        gravacaoquefalha::PastaQueRecusa recusa(recusada);
        AAQUI::CriaArquivoVazioPdf(dentro, true);
    }
    // An ASSERT, since first() on an empty list below would be invalid.
    ASSERT_EQ(d.messages().size(), 1);
    // Only the start is compared, because what follows the colon is the reason for the failure.
    EXPECT_TRUE(d.messages().first().startsWith("AAQUI::CriaArquivoVazioPdf: " + U("Não foi possível gravar o arquivo ") +
                                                dentro + ": "))
        << d.messages().first().toStdString();
    EXPECT_TRUE(gravacaoquefalha::NomesNaPasta(recusada).isEmpty());
}

TEST(GeralMessages, UnfinishedFeatureSaysSo) {
    ui::ScriptedDialogs d;
    ui::DialogsScope s(d);
    RotinaEmElaboracao();
    EXPECT_EQ(d.messages(), QStringList({U("rotina em elaboração")}));
}
