// The PHP list page written from a query model: a whole page for the
// defaults, the parts each option adds or changes, the escapes of texts
// taken from the query and from the request; then, on the window without a
// database, the refusals of "Exporta PHP" and the settings file of the page.

#include <gtest/gtest.h>

#include "ModeloConsulta.h"
#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "queries/builder/TFrMontaSql.h"
#include "queries/builder/TPaginaPhp.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

using modelo::Coluna;
using modelo::Condicao;
using modelo::Tabela;
using modelo::Visiveis;

// CLIENTES with the columns A.CODIGO, A.NOME and A.UF, no condition.
void TresColunas(TInfConsulta& c) {
    modelo::Tabelas(c, {Tabela("CLIENTES", {"CODIGO", "NOME", "UF"})});
    for (const char* k : {"A.CODIGO", "A.NOME", "A.UF"}) c.CamposSelect.AdicionaCopia(Coluna(k));
}

// The options as the window opens, searching the three columns.
TOpcoesPaginaPhp Padrao() {
    TOpcoesPaginaPhp o;
    o.Titulo = "DETALHES DA NOTA FISCAL";
    o.Cabecalho = "Detalhes da Nota Fiscal";
    o.LinkVoltar = "emp_esf_det_notaent.php";
    o.LinkDetalhes = "aaa3.php";
    o.LinkEdicao = "aaa2.php";
    o.CamposPesquisa = {"A.CODIGO", "A.NOME", "A.UF"};
    return o;
}

QStringList Pagina(const TOpcoesPaginaPhp& o, const std::function<void(TInfConsulta&)>& monta = TresColunas) {
    TInfConsulta c;
    monta(c);
    return PaginaPhp::Gera(c, o);
}

// Whether the lines stand in the page one after the other.
::testing::AssertionResult TemBloco(const QStringList& pagina, const QStringList& bloco) {
    for (qsizetype i = pagina.indexOf(bloco.first()); i >= 0; i = pagina.indexOf(bloco.first(), i + 1))
        if (pagina.mid(i, bloco.size()) == bloco) return ::testing::AssertionSuccess();
    std::string texto;
    for (const std::string& l : Visiveis(bloco)) texto += "\n  " + l;
    texto += "\nnot found in:";
    for (const std::string& l : Visiveis(pagina)) texto += "\n  " + l;
    return ::testing::AssertionFailure() << texto;
}

bool Contem(const QStringList& pagina, const QString& trecho) {
    for (const QString& l : pagina)
        if (l.contains(trecho)) return true;
    return false;
}

// The model says things as it is built; what it says is not looked at here.
class PaginaGerada : public ::testing::Test {
protected:
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
};

// ------------------------------------------------------------ the page

TEST_F(PaginaGerada, TheDefaultsWriteTheWholePageWithPreamblePagingAndSearchForm) {
    const QStringList esperado = modelo::LinhasDoArquivo(QStringLiteral("php/padrao.php"));
    EXPECT_EQ(Visiveis(Pagina(Padrao())), Visiveis(esperado));
}

TEST_F(PaginaGerada, LinksOptionalFilterAndTotalsWithoutPagingSearchOrPreambleWriteTheirWholePage) {
    TOpcoesPaginaPhp o;
    o.Titulo = "Pedidos";
    o.Cabecalho = "Pedidos por cliente";
    o.LinkVoltar = "menu.php";
    o.LinkDetalhes = "ped_det.php";
    o.LinkEdicao = "ped_edita.php";
    o.IncluiSecao = false;
    o.SomaValores = true;
    o.Paginacao = false;
    o.PlanoContas = true;
    o.FiltroOpcional = true;
    o.Pesquisa = false;
    o.LigaDetalhes = true;
    o.LigaEdicao = true;
    o.PosicaoOperacoes = 1;
    o.CampoDetalhes = 1;
    o.CampoEdicao = 1;
    o.ParametrosDetalhes = {{"tipo", "n"}};
    o.ParametrosEdicao = {{"emp", "3"}, {"", "x"}};
    const QStringList esperado = modelo::LinhasDoArquivo(QStringLiteral("php/ligacoes_filtro_totais.php"));
    EXPECT_EQ(Visiveis(Pagina(o, modelo::ClientesPedidos)), Visiveis(esperado));
}

TEST_F(PaginaGerada, TheOperationsCellHoldsTheChosenLinksAfterTheChosenColumn) {
    const QString det = "\techo \"<td><a href=\\\"\" . $linkDet . \"?cod=\" . $row[$campoDet] . \"\\\">detalhes</a>";
    const QString alterar = "<a href=\\\"\" . $linkEditar . \"?cod=\" . $row[$campoEditar] . \"&op=a\" . $fil2 . "
                            "\"\\\">alterar</a> / \" .";
    const QString excluir = "\t\t\"<a href=\\\"\" . $linkEditar . \"?cod=\" . $row[$campoEditar] . \"&op=e\" . $fil2 . "
                            "\"\\\">excluir</a>\" .";
    const QString fimCelula = "\t\t\"</td>\\n\";";
    const QString td0 = "\techo \"<td>\" . exibeinformacao($row[0]) . \"</td>\\n\";";
    const QString td1 = "\techo \"<td>\" . exibeinformacao($row[1]) . \"</td>\\n\";";
    const QString td2 = "\techo \"<td>\" . exibeinformacao($row[2]) . \"</td>\\n\";";
    const struct {
        const char* caso;
        bool detalhes, edicao;
        int posicao;
        QStringList valores, cabecalho, linha;
    } casos[] = {
        {"details alone, after the first column",
         true,
         false,
         1,
         {"$linkDet = \"aaa3.php\";", "$campoDet = \"1\";"},
         {"echo \"<th>CODIGO</th>\\n\";", "echo \"<th>operações</th>\\n\";", "echo \"<th>NOME</th>\\n\";"},
         {td0, det + "</td>\\n\";", td1}},
        {"edition alone, after the last column",
         false,
         true,
         3,
         {"$linkEditar = \"aaa2.php\";", "$campoEditar = \"0\";"},
         {"echo \"<th>UF</th>\\n\";", "echo \"<th>operações</th>\\n\";", "echo \"</tr>\\n\";"},
         {td2, "\techo \"<td>" + alterar, excluir, fimCelula, "\techo \"</tr>\\n\";"}},
        {"both, after the first column",
         true,
         true,
         1,
         {"$linkDet = \"aaa3.php\";", "$campoDet = \"1\";", "$linkEditar = \"aaa2.php\";", "$campoEditar = \"0\";"},
         {"echo \"<th>CODIGO</th>\\n\";", "echo \"<th>operações</th>\\n\";", "echo \"<th>NOME</th>\\n\";"},
         {td0, det + " / \";", "\techo \"" + alterar, excluir, fimCelula, td1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TOpcoesPaginaPhp o = Padrao();
        o.LigaDetalhes = c.detalhes;
        o.LigaEdicao = c.edicao;
        o.PosicaoOperacoes = c.posicao;
        o.CampoDetalhes = 2;  // NOME, column 1
        o.CampoEdicao = 1;    // CODIGO, column 0
        ASSERT_EQ(PaginaPhp::Recusa(o), QString());
        const QStringList p = Pagina(o);
        EXPECT_TRUE(TemBloco(p, {"$linkvoltar = \"<a href=\\\"emp_esf_det_notaent.php\\\">voltar</a>\";"}));
        EXPECT_TRUE(TemBloco(p, c.valores));
        EXPECT_TRUE(TemBloco(p, c.cabecalho));
        EXPECT_TRUE(TemBloco(p, c.linha));
        EXPECT_EQ(p.count("echo \"<th>operações</th>\\n\";"), 1);
        EXPECT_EQ(Contem(p, "Incluir Novo"), c.edicao);
        EXPECT_EQ(Contem(p, "detalhes</a>"), c.detalhes);
    }
}

TEST_F(PaginaGerada, WithoutLinksThereIsNoOperationsColumnWhateverThePosition) {
    TOpcoesPaginaPhp o = Padrao();
    o.PosicaoOperacoes = 2;
    const QStringList p = Pagina(o);
    EXPECT_FALSE(Contem(p, "operações"));
    EXPECT_TRUE(TemBloco(p, {"echo \"<tr>\\n\";", "echo \"<th>CODIGO</th>\\n\";", "echo \"<th>NOME</th>\\n\";",
                             "echo \"<th>UF</th>\\n\";", "echo \"</tr>\\n\";"}));
}

TEST_F(PaginaGerada, TheFormLayoutWritesNameAndValueRowsAndKeepsTheNewRecordLink) {
    TOpcoesPaginaPhp o = Padrao();
    o.FormatoFormulario = true;
    o.LigaEdicao = true;
    o.PosicaoOperacoes = 1;
    o.CampoEdicao = 1;
    o.ParametrosEdicao = {{"emp", "3"}};
    const QStringList p = Pagina(o);
    EXPECT_TRUE(TemBloco(p, {"echo \"<tr><th>NOME</th><th>CONTEUDO</th></tr>\\n\";",
                             "// ---------------------- REGISTROS ----------------------------"}));
    EXPECT_TRUE(TemBloco(p, {"\t$ccc++; // linhas lidas, para comparar com linhas da página",
                             "\techo \"<tr><td>CODIGO</td><td>\" . exibeinformacao($row[0]) . \"</td></tr>\\n\";",
                             "\techo \"<tr><td>NOME</td><td>\" . exibeinformacao($row[1]) . \"</td></tr>\\n\";",
                             "\techo \"<tr><td>UF</td><td>\" . exibeinformacao($row[2]) . \"</td></tr>\\n\";", "}"}));
    EXPECT_FALSE(Contem(p, "operações"));
    EXPECT_FALSE(Contem(p, "alterar"));
    EXPECT_TRUE(TemBloco(p, {"// ------------------------ RODAPE ----------------------------",
                             "echo \"<p align='center'><a href=\\\"\" . $linkEditar . \"?cod=0&op=i\" . $fil2 . "
                             "\"&emp=3\\\">Incluir Novo</a></p>\\n\";"}));
}

TEST_F(PaginaGerada, LinkParametersWithANameAddThemselvesEvenWithAnEmptyValue) {
    TOpcoesPaginaPhp o = Padrao();
    o.LigaDetalhes = true;
    o.PosicaoOperacoes = 3;
    o.CampoDetalhes = 1;
    o.ParametrosDetalhes = {{"id", "7"}, {"", "perdido"}, {"tipo", ""}, {"", ""}};
    const QStringList p = Pagina(o);
    EXPECT_TRUE(TemBloco(p, {"\techo \"<td><a href=\\\"\" . $linkDet . \"?cod=\" . $row[$campoDet] . "
                             "\"&id=7&tipo=\\\">detalhes</a></td>\\n\";"}));
    EXPECT_FALSE(Contem(p, "perdido"));
}

TEST_F(PaginaGerada, TheOptionalFilterWithoutConditionsLeavesSqlfiltroEmptyEitherWay) {
    TOpcoesPaginaPhp o = Padrao();
    o.FiltroOpcional = true;
    const QStringList p = Pagina(o);
    EXPECT_TRUE(TemBloco(p, {"$plinkprocessar2 = \"\";", "//--------------- filtro opcional ------------------",
                             "if( isset($_REQUEST['filtra']) )", "{", "\t$fil1 = \"?filtra=1\";",
                             "\t$fil2 = \"&filtra=1\";", "}", "//--------------- fim de filtro opcional -----------",
                             "//----------- paginação 1 -----------------"}));
    EXPECT_TRUE(TemBloco(p, {"$sqlfiltro = \"\";", "if( isset($_REQUEST['filtra']) )", "{", "\t$sqlfiltro = \"\";", "}",
                             "//---------------- mecanismo de pesquisa 1 -----------------"}));
    EXPECT_TRUE(TemBloco(p, {"$titulo .= \"<td width='25%'>\\t\" . $linkvoltar;", "if( isset($_REQUEST['filtra']) )",
                             "\t$titulo .= \" / <a href=\\\"\" . htmlspecialchars($_SERVER['PHP_SELF']) . "
                             "\"\\\">filtra</a>\";",
                             "else",
                             "\t$titulo .= \" / <a href=\\\"\" . htmlspecialchars($_SERVER['PHP_SELF']) . "
                             "\"?filtra=1\\\">filtra</a>\";",
                             "$titulo .= \"</td>\\n\";"}));
}

TEST_F(PaginaGerada, WithoutPagingTheSelectHasNoFirstAndTheBarNoLink) {
    TOpcoesPaginaPhp o = Padrao();
    o.Paginacao = false;
    o.IncluiSecao = false;
    o.Pesquisa = false;
    const QStringList p = Pagina(o);
    EXPECT_EQ(p.first(), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    EXPECT_TRUE(TemBloco(p, {"$titulo .= \"<td width='25%' align='right'>\\t&nbsp;</td>\\n\";"}));
    EXPECT_TRUE(TemBloco(p, {"$sql = \" SELECT ", "\tA.CODIGO, ", "\tA.NOME, ", "\tA.UF", "\tFROM CLIENTES A\";"}));
    for (const char* ausente : {"paginação", "$LinesPerPage", "$pg", "$ccc", "proxima", "mecanismo de pesquisa",
                                "session_start", "<FORM"})
        EXPECT_FALSE(Contem(p, ausente)) << ausente;
    EXPECT_TRUE(TemBloco(p, {"}", "echo \"</table>\\n\";", "// ------------------------ RODAPE ----------------------------",
                             "?>", "</body>", "</html>"}));
}

TEST_F(PaginaGerada, SomaValoresLeavesTheSumsAndTheTotalsRowInsideComments) {
    TOpcoesPaginaPhp o = Padrao();
    o.SomaValores = true;
    o.PlanoContas = true;
    const QStringList p = Pagina(o);
    EXPECT_TRUE(TemBloco(p, {"echo \"</tr>\\n\";", "$tot0 = 0;", "$tot1 = 0;", "$tot2 = 0;",
                             "// ---------------------- REGISTROS ----------------------------"}));
    EXPECT_TRUE(TemBloco(p, {"\t$ccc++; // linhas lidas, para comparar com linhas da página", "\t/*",
                             "\t$tot0 = $tot0 + $row[0];", "\t$tot1 = $tot1 + $row[1];", "\t$tot2 = $tot2 + $row[2];",
                             "\t*/", "\techo \"<tr>\\n\";"}));
    EXPECT_TRUE(TemBloco(p, {"}", "// ------------------------ TOTAIS ----------------------------", "/*",
                             "echo \"<tr>\\n\";", "echo \"<td>\" . formata_valor($tot0) . \"</td>\\n\";",
                             "echo \"<td>\" . formata_valor($tot1) . \"</td>\\n\";",
                             "echo \"<td>\" . formata_valor($tot2) . \"</td>\\n\";", "echo \"</tr>\\n\";", "*/",
                             "echo \"</table>\\n\";"}));
    EXPECT_TRUE(TemBloco(p, {"echo \"</div>\\n\";", "include(\"../inc//linkplanocontas.inc\");",
                             "// ------------------------ RODAPE ----------------------------"}));
}

// ------------------------------------------------------------- escapes

TEST_F(PaginaGerada, TextsFromTheQueryAreEscapedInsidePhpStrings) {
    // A mixed-case table and a condition holding a double quote and a dollar
    // sign; two conditions joined by OR; an order.
    const QStringList p = Pagina(Padrao(), [](TInfConsulta& c) {
        modelo::Tabelas(c, {Tabela("Notas", {"NUMERO", "OBS"})});
        c.CamposSelect.AdicionaCopia(Coluna("A.NUMERO"));
        c.CamposSelect.AdicionaCopia(Coluna("A.OBS"));
        c.CondWhere.AdicionaItem(Condicao("A.OBS", "=", "'a\"b$c\\d'"));
        c.CondWhere.AdicionaItem(Condicao("A.NUMERO", ">", "1", false));
        c.AdicionaOrderBy("A.NUMERO");
    });
    EXPECT_TRUE(TemBloco(p, {"$sqlfiltro = \"\";", "$sqlfiltro .= \"WHERE (\\n\";",
                             "$sqlfiltro .= \"    ( A.OBS = 'a\\\"b\\$c\\\\d' )\\n\";",
                             "$sqlfiltro .= \"    OR ( A.NUMERO > 1 )\\n\";", "$sqlfiltro .= \" ) \\n\";"}));
    EXPECT_TRUE(TemBloco(p, {"\tA.NUMERO, ", "\tA.OBS", "\tFROM \\\"Notas\\\" A\";", "if( $sqlfiltro != \"\" )",
                             "\t$sql = $sql . \" \" . $sqlfiltro . \" \";", "$sql = $sql . \" ORDER BY A.NUMERO \";",
                             "$resultado = ibase_query($conexao, $sql);"}));
}

TEST_F(PaginaGerada, JoinLinesFollowTheMainTableAndTheColumnAliasIsNotUsed) {
    const QStringList p = Pagina(Padrao(), modelo::ClientesPedidos);
    EXPECT_TRUE(TemBloco(p, {"$sql = \" SELECT FIRST $LinesPerPage SKIP $skip ", "\tA.NOME, ", "\tB.VALOR",
                             "\tFROM CLIENTES A", "\tLEFT OUTER JOIN PEDIDOS B", "\t    ON ( A.CODIGO = B.CODCLI )\";",
                             "if( $sqlfiltro != \"\" )"}));
    EXPECT_TRUE(TemBloco(p, {"$sqlfiltro .= \"WHERE (\\n\";", "$sqlfiltro .= \"    ( A.UF = 'PE' )\\n\";",
                             "$sqlfiltro .= \" ) \\n\";"}));
    EXPECT_TRUE(TemBloco(p, {"echo \"<th>NOME</th>\\n\";", "echo \"<th>VALOR</th>\\n\";"}));
}

TEST_F(PaginaGerada, RequestValuesReachTheSqlOnlyAsLiteralsAndHtmlOnlyEscaped) {
    const QStringList p = Pagina(Padrao());
    // The search column must be one of the page's own; the text goes in as a
    // literal with its apostrophes doubled.
    EXPECT_TRUE(TemBloco(p, {"\tif( in_array($onde, $textos, true) )"}));
    EXPECT_TRUE(TemBloco(p, {"\t\t$pcondicao = \"UPPER(\" . $onde . \") LIKE '\" . str_replace(\"'\", \"''\", "
                             "strtoupper($padrao)) . \"'\";"}));
    // Pairs carried in links are URL-encoded, and what is written back into
    // the page is escaped for HTML.
    EXPECT_TRUE(TemBloco(p, {"\t$pfiltro[] = \"onde=\" . urlencode($onde);", "\t$pfiltro[] = \"oque=\" . urlencode($oque);",
                             "\t$pfiltro[] = \"iniciocpo=\" . urlencode($iniciocpo);"}));
    EXPECT_TRUE(Contem(p, "VALUE=\\\"\" . htmlspecialchars($oque) . \"\\\">"));
    EXPECT_TRUE(Contem(p, "htmlspecialchars($fil2 . $plinkprocessar2)"));
    EXPECT_TRUE(Contem(p, "die(\"<p>erro comando sql \" . htmlspecialchars($sql));"));
    int semEscape = 0;
    for (const QString& l : p)
        if (l.contains("$_SERVER['PHP_SELF']") && !l.contains("htmlspecialchars($_SERVER['PHP_SELF']")) ++semEscape;
    EXPECT_EQ(semEscape, 0) << "the page's own address is always escaped";
}

TEST_F(PaginaGerada, ColumnNamesAndSearchEntriesAreEscapedInTheirArrays) {
    TOpcoesPaginaPhp o = Padrao();
    o.CamposPesquisa = {"A.\"Nome\"", "A.VALOR$"};
    const QStringList p = Pagina(o, [](TInfConsulta& c) {
        modelo::Tabelas(c, {Tabela("LOJAS", {"Nome", "VALOR$"})});
        c.CamposSelect.AdicionaCopia(Coluna("A.\"Nome\""));
        c.CamposSelect.AdicionaCopia(Coluna("A.VALOR$"));
    });
    EXPECT_TRUE(TemBloco(p, {"$textos2 = array( \"\\\"Nome\\\"\", \"VALOR\\$\" );",
                             "$textos = array( \"A.\\\"Nome\\\"\", \"A.VALOR\\$\" );", "$c_arr = 2;"}));
    EXPECT_TRUE(TemBloco(p, {"\tA.\\\"Nome\\\", ", "\tA.VALOR\\$"}));
    EXPECT_TRUE(TemBloco(p, {"echo \"<th>\\\"Nome\\\"</th>\\n\";", "echo \"<th>VALOR\\$</th>\\n\";"}));
}

TEST_F(PaginaGerada, TheColumnsMessageListsTheSelectColumns) {
    TInfConsulta c;
    TresColunas(c);
    EXPECT_EQ(PaginaPhp::TextoColunas(c), "SELECT \nA.CODIGO, \nA.NOME, \nA.UF");
}

// ---------------------------------------------------- the window's page

class PaginaPhpJanela : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<TFrMontaSql>();
        TresColunas(w->Consulta);
        w->BitBtn27Click();
    }
    // The controls a refusal must leave alone.
    QStringList Estado() const {
        return {w->Memo11->toPlainText(), w->Edit14->text(), QString::number(w->PageControl13->ActivePageIndex())};
    }
    // Every control the settings file reads.
    QStringList Controles() const {
        QStringList r;
        for (const QLineEdit* e : {w->Edit28, w->Edit13, w->Edit14, w->Edit15, w->Edit25, w->Edit26}) r << e->text();
        for (const QCheckBox* c : {w->CheckBox9, w->CheckBox10, w->CheckBox11, w->CheckBox12, w->CheckBox13,
                                   w->CheckBox15, w->CheckBox16})
            r << (c->isChecked() ? "1" : "0");
        for (const QComboBox* c : {w->ComboBox14, w->ComboBox15, w->ComboBox17}) {
            QStringList itens;
            for (int i = 0; i < c->count(); ++i) itens << c->itemText(i);
            r << itens.join('|') + "@" + QString::number(c->currentIndex());
        }
        for (const QTableWidget* g : {w->StringGrid2, w->StringGrid3})
            for (int i = 0; i < g->rowCount(); ++i)
                r << (g->item(i, 0) ? g->item(i, 0)->text() : "") + "#" + (g->item(i, 1) ? g->item(i, 1)->text() : "");
        r << (w->Panel76->isHidden() ? "76 oculto" : "76 visivel") << (w->Panel77->isHidden() ? "77 oculto" : "77 visivel");
        return r;
    }
    QString Grava(const QString& nome, const QByteArray& bytes) {
        const QString f = pasta.file(nome);
        QFile a(f);
        a.open(QIODevice::WriteOnly);
        a.write(bytes);
        a.close();
        return f;
    }
    static QByteArray Bytes(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<TFrMontaSql> w;
};

TEST_F(PaginaPhpJanela, TheHandOverFillsThePickersAndShowsTheFirstInnerPage) {
    EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet10);
    EXPECT_EQ(w->PageControl13->ActivePage(), w->TabSheetPhp1);
    for (QComboBox* c : {w->ComboBox14, w->ComboBox15, w->ComboBox17}) {
        SCOPED_TRACE(c->objectName().toStdString());
        ASSERT_EQ(c->count(), 4);
        EXPECT_EQ(c->itemText(0), "seleciona campo");
        EXPECT_EQ(c->itemText(3), "UF");
        EXPECT_EQ(c->currentIndex(), 0);
    }
    ASSERT_EQ(w->ListBox18->count(), 3);
    EXPECT_EQ(w->ListBox18->item(1)->text(), "A.NOME");
    EXPECT_TRUE(w->Panel76->isHidden());
    EXPECT_TRUE(w->Panel77->isHidden());
    w->CheckBox15->click();
    EXPECT_FALSE(w->Panel77->isHidden());
    EXPECT_TRUE(w->Panel76->isHidden());
    // Unticked, the search list keeps what it had.
    w->CheckBox17->setChecked(false);
    w->ListBox18->addItem("A.EXTRA");
    w->BitBtn27Click();
    EXPECT_EQ(w->ListBox18->count(), 4);
    EXPECT_FALSE(w->Panel77->isHidden());
}

TEST_F(PaginaPhpJanela, RefusalsShowTheirTextAndLeaveTheTextAsItWas) {
    const struct {
        const char* caso;
        std::function<void(TFrMontaSql&)> prepara;
        QString mensagem;
    } casos[] = {
        {"empty heading", [](TFrMontaSql& j) { j.Edit14->clear(); }, "informe o cabeçalho para esta página php"},
        {"links with no position",
         [](TFrMontaSql& j) { j.CheckBox16->setChecked(true); },
         "a posição da coluna 'OPERAÇÕES' não pode ser menor que 1"},
        {"detail address missing",
         [](TFrMontaSql& j) {
             j.CheckBox15->setChecked(true);
             j.ComboBox17->setCurrentIndex(1);
             j.ComboBox15->setCurrentIndex(1);
             j.Edit25->clear();
         },
         "indique o link para detalhes ou retire a opção de ligar detalhes"},
        {"detail key back on seleciona campo",
         [](TFrMontaSql& j) {
             j.CheckBox15->setChecked(true);
             j.ComboBox17->setCurrentIndex(1);
             j.ComboBox15->setCurrentIndex(2);
             j.ComboBox15->setCurrentIndex(0);
         },
         "selecione o campo chave para exibição dos detalhes ou retire a opção de ligar detalhes"},
        {"edit address missing",
         [](TFrMontaSql& j) {
             j.CheckBox16->setChecked(true);
             j.ComboBox17->setCurrentIndex(2);
             j.ComboBox14->setCurrentIndex(1);
             j.Edit26->clear();
         },
         "indique o link para edição de registros ou retire a opção de ligar detalhes"},
        {"edit key missing",
         [](TFrMontaSql& j) {
             j.CheckBox16->setChecked(true);
             j.ComboBox17->setCurrentIndex(2);
             j.ComboBox14->setCurrentIndex(-1);
         },
         "selecione o campo chave da edição de registros ou retire a opção de ligar detalhes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        w = std::make_unique<TFrMontaSql>();
        TresColunas(w->Consulta);
        w->BitBtn27Click();
        w->PageControl13->setActivePage(w->TabSheetPhp4);
        w->Memo11->setPlainText("texto anterior");
        c.prepara(*w);
        const QStringList antes = Estado();
        dialogos.clear();
        w->BitBtn23->click();
        EXPECT_EQ(dialogos.messages(), QStringList{c.mensagem});
        EXPECT_EQ(Estado(), antes);
    }
}

TEST_F(PaginaPhpJanela, AQueryWithoutColumnsIsRefusedAndWithoutTablesEmptiesTheText) {
    w->Consulta.CamposSelect.Limpa();
    w->Memo11->setPlainText("texto anterior");
    w->BitBtn23->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"a consulta não tem campos selecionados: nenhuma página foi gerada"});
    EXPECT_EQ(w->Memo11->toPlainText(), "texto anterior");

    dialogos.clear();
    w->Consulta.Limpa();
    w->Consulta.CamposSelect.AdicionaCopia(Coluna("A.CODIGO"));
    w->BitBtn23->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"indice da tabela na consulta (0)fora dos limites"});
    EXPECT_EQ(w->Memo11->toPlainText(), QString());
}

TEST_F(PaginaPhpJanela, ExportaPhpShowsTheColumnsWritesTheTextAndSalvarWritesItWithCrLf) {
    w->PageControl13->setActivePage(w->TabSheetPhp4);
    w->BitBtn23->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"SELECT \nA.CODIGO, \nA.NOME, \nA.UF"});
    EXPECT_EQ(w->PageControl13->ActivePage(), w->TabSheetPhp5);
    const QStringList esperado = modelo::LinhasDoArquivo(QStringLiteral("php/padrao.php"));
    EXPECT_EQ(Visiveis(w->Memo11->toPlainText().split('\n')), Visiveis(esperado));

    w->Memo11->setPlainText("<?php\necho \"ação\";\n?>");
    const QString arquivo = pasta.file("pagina.php");
    dialogos.answerSaveFile(arquivo);
    w->BitBtn28->click();
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[1].folder, QDir::cleanPath(Rotinasgerais::PastaTmp()));
    EXPECT_EQ(Bytes(arquivo), QByteArray("<?php\r\necho \"a\xE7\xE3o\";\r\n?>\r\n"));
}

// -------------------------------------------------------- settings file

TEST_F(PaginaPhpJanela, SavingTheDefaultsWritesTheFixedLinesThePickersAndTheEmptyGrids) {
    const QString arquivo = pasta.file("config.txt");
    dialogos.answerSaveFile(arquivo);
    w->BitBtn21->click();
    QByteArray esperado;
    for (const char* l : {"Edit28", "DETALHES DA NOTA FISCAL", "Detalhes da Nota Fiscal", "emp_esf_det_notaent.php",
                          "aaa3.php", "aaa2.php", "1", "0", "0", "1", "0", "0", "0", "110seleciona campo", "110CODIGO",
                          "110NOME", "110UF", "120seleciona campo", "120CODIGO", "120NOME", "120UF", "130#", "130#",
                          "130#", "130#", "130#", "130#", "140#", "140#", "140#", "140#", "140#", "140#"})
        esperado += QByteArray(l) + "\r\n";
    EXPECT_EQ(Bytes(arquivo), esperado);
    EXPECT_EQ(dialogos.shown().value(0).folder, QDir::cleanPath(Rotinasgerais::PastaTmp()));
}

TEST_F(PaginaPhpJanela, AFileThatCannotBeWrittenIsNamed) {
    // Its folder is a plain file.
    const QString pastaFalsa = Grava("pasta_falsa", "texto\r\n");
    const QString arquivo = pastaFalsa + "/config.txt";
    dialogos.answerSaveFile(arquivo);
    w->BitBtn21->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages()[0].contains(arquivo)) << dialogos.messages()[0].toStdString();
    EXPECT_EQ(Bytes(pastaFalsa), QByteArray("texto\r\n"));
}

TEST_F(PaginaPhpJanela, ASavedFileReadBackRestoresEveryField) {
    w->Edit28->setText("notas de entrada");
    w->Edit13->setText("Relação de Notas");
    w->Edit14->setText("Notas");
    w->Edit15->setText("volta.php");
    w->Edit25->setText("det.php");
    w->Edit26->setText("edita.php");
    w->CheckBox9->setChecked(false);
    w->CheckBox10->setChecked(true);
    w->CheckBox13->setChecked(true);
    w->CheckBox15->click();
    w->StringGrid2->item(0, 0)->setText("emp");
    w->StringGrid2->item(0, 1)->setText("a#b");
    w->StringGrid3->item(5, 0)->setText("ult");
    const QString arquivo = pasta.file("config.txt");
    dialogos.answerSaveFile(arquivo);
    w->BitBtn21->click();
    EXPECT_TRUE(Bytes(arquivo).startsWith("notas de entrada\r\nRela\xE7\xE3o de Notas\r\n"));
    EXPECT_TRUE(Bytes(arquivo).contains("\r\n130emp#a#b\r\n"));
    QStringList salvo = Controles();

    // Everything changed, then read back.
    w = std::make_unique<TFrMontaSql>();
    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes();
    w->BitBtn50->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"le dados anteriormente salvos da consulta denominada notas de entrada?"});
    // The pickers hold the saved entries with none chosen, and the position
    // list is empty.
    salvo[13] = "seleciona campo|CODIGO|NOME|UF@-1";
    salvo[14] = "seleciona campo|CODIGO|NOME|UF@-1";
    salvo[15] = "@-1";
    EXPECT_EQ(Controles(), salvo);
}

TEST_F(PaginaPhpJanela, ReadingFillsSixRowsAtMostAndSkipsLinesOfNoKind) {
    QByteArray bytes = "cfg\r\nt\r\nc\r\nv\r\nd\r\ne\r\n1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n0\r\n";
    for (int i = 1; i <= 7; ++i) bytes += "130n" + QByteArray::number(i) + "#v" + QByteArray::number(i) + "\r\n";
    bytes += "140sem cerquilha\r\n999lixo\r\n120CODIGO\r\n";
    const QString arquivo = Grava("sete.txt", bytes);
    dialogos.answerOpenFile(arquivo).answerYes();
    w->BitBtn50->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"linha grid detalhes passou do limite"});
    EXPECT_EQ(w->StringGrid2->item(5, 0)->text(), "n6");
    EXPECT_EQ(w->StringGrid2->item(5, 1)->text(), "v6");
    EXPECT_EQ(w->StringGrid3->item(0, 0)->text(), "") << "a line without # is skipped";
    EXPECT_EQ(w->ComboBox15->count(), 1);
    EXPECT_EQ(w->ComboBox14->count(), 0);
    EXPECT_TRUE(w->CheckBox15->isChecked());
    EXPECT_FALSE(w->Panel77->isHidden());
    // With none chosen in the pickers, a page with links waits for the next
    // entry from the command page.
    dialogos.clear();
    w->BitBtn23->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"a posição da coluna 'OPERAÇÕES' não pode ser menor que 1"});
    w->BitBtn27Click();
    w->ComboBox17->setCurrentIndex(1);
    w->ComboBox15->setCurrentIndex(1);
    dialogos.clear();
    w->BitBtn23->click();
    EXPECT_EQ(w->PageControl13->ActivePage(), w->TabSheetPhp5);
    EXPECT_TRUE(w->Memo11->toPlainText().contains("$linkDet = \"d\";"));
}

// A settings file ended by LF CR reads as one ended by CR LF; one whose
// last line has no end is taken as read, and the line is named once the
// settings are in place.
TEST_F(PaginaPhpJanela, AFileOfLfCrOrWithItsLastLineCutIsTakenAndTheCutLineNamed) {
    const QByteArray treze = "cfg\r\nt\r\nc\r\nv\r\nd\r\ne\r\n1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n1\r\n";
    const QString arquivo = pasta.file("lido.txt");
    const struct {
        const char* caso;
        QByteArray bytes;
        QStringList mensagens;
    } casos[] = {
        {"LF CR", QByteArray(treze + "130a#b\r\n").replace("\r\n", "\n\r"), {}},
        {"last line cut", treze + "130a#b",
         {"arquivo " + arquivo + " lido\nlinha 14: última linha sem fim de linha: o arquivo pode estar cortado"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        w = std::make_unique<TFrMontaSql>();
        dialogos.clear();
        dialogos.answerOpenFile(Grava("lido.txt", c.bytes)).answerYes();
        w->BitBtn50->click();
        EXPECT_EQ(dialogos.questions(), QStringList{"le dados anteriormente salvos da consulta denominada cfg?"});
        EXPECT_EQ(dialogos.messages(), c.mensagens);
        EXPECT_EQ(w->Edit26->text(), "e");
        EXPECT_TRUE(w->CheckBox16->isChecked());
        EXPECT_EQ(w->StringGrid2->item(0, 0)->text(), "a");
        EXPECT_EQ(w->StringGrid2->item(0, 1)->text(), "b");
    }
}

TEST_F(PaginaPhpJanela, ABadFileOrANoChangesNothing) {
    const QByteArray doze = "cfg\r\nt\r\nc\r\nv\r\nd\r\ne\r\n1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n";
    const QString ruim = pasta.file("ruim.txt");
    const QString cortado = "última linha sem fim de linha: o arquivo pode estar cortado";
    const struct {
        const char* caso;
        QByteArray bytes;
        bool pergunta;
        QString mensagem;
    } casos[] = {
        {"twelve lines", doze, false,
         "arquivo de configuração incompleto: tem 12 linhas, falta a linha 13\nnada foi alterado"},
        {"a flag line x", "cfg\r\nt\r\nc\r\nv\r\nd\r\ne\r\n1\r\n0\r\nx\r\n1\r\n0\r\n1\r\n0\r\n", false,
         "arquivo de configuração inválido: a linha 9 ('x') não é um número inteiro\nnada foi alterado"},
        {"answered No", doze + "0\r\n120CODIGO\r\n130a#b\r\n", true, QString()},
        {"twelve lines, the last cut", doze.chopped(2), false,
         "arquivo de configuração incompleto: tem 12 linhas, falta a linha 13\nlinha 12: " + cortado + "\nnada foi alterado"},
        {"NUL", QByteArray(doze + "0\r\n").replace("t\r\n", QByteArray("t#\r\n").replace('#', '\0')), false,
         "arquivo " + ruim + " recusado: linha 2: byte NUL na posição 2\nnada foi alterado"},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR##\x01#").replace('#', '\0'), false,
         "arquivo " + ruim + " recusado: linha 3: byte NUL na posição 1\nnada foi alterado"},
        {"empty", QByteArray(), false, "arquivo " + ruim + " vazio\nnada foi alterado"},
        {"3000 CRs", QByteArray(3000, '\r'), false, "arquivo " + ruim + " vazio\nnada foi alterado"},
        {"a name of 5 MB", QByteArray(5000000, 'n') + "\r\n" + doze.mid(5) + "0\r\n", false,
         "arquivo de configuração inválido: a linha 1 tem 5000000 caracteres, mais que os 32767 do campo: '" +
             text::Cita(QString(5000000, 'n')) + "'\nnada foi alterado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList antes = Controles();
        dialogos.clear();
        dialogos.answerOpenFile(Grava("ruim.txt", c.bytes));
        if (c.pergunta) dialogos.answerNo();
        w->BitBtn50->click();
        EXPECT_EQ(dialogos.questions().size(), c.pergunta ? 1 : 0);
        EXPECT_EQ(dialogos.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(Controles(), antes);
    }
}

}  // namespace
