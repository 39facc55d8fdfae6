// What the register frame offers the inspection registers and the deeper
// registers after them: paths of any depth, keys the user types and keys
// of several columns, detail levels, the kinds of the boxes checked before
// any question, the statement asked a second time, grids over a query of the
// module and the refresh that keeps row and column.

#include "RegisterFixture.h"

#include "common/ModuloConsulta.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Forma;
using registros::Literal;

namespace {

// UF is in the table but gets no box here, and no key column is named: the pages that use this
// definition work with CODIGO.
Definicao Municipios(const QString& nomePagina) {
    Definicao d;
    d.titulo = QStringLiteral("CADASTRO DE MUNICÍPIOS");
    d.tabela = QStringLiteral("AA_010CAD_MUNIC");
    d.colunas = {{QStringLiteral("NOME"), QStringLiteral("NOME:"), Literal::Texto},
                 {QStringLiteral("COD_IBGE"), QStringLiteral("IBGE:"), Literal::Inteiro}};
    d.forma = Forma::B;
    d.ordemPadrao = QStringLiteral("NOME");
    d.nomePagina = nomePagina;
    return d;
}

// Three towns whose order by code (BELEM, ANANINDEUA, CASTANHAL) differs from their order by name,
// with the generator at 10, above the codes in use.
class RegisterFrame : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, UF) VALUES (1, 'BELEM', 1501402, 'PA')");
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, UF) VALUES (2, 'ANANINDEUA', 1500800, 'PA')");
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, UF) VALUES (3, 'CASTANHAL', 1502400, 'PA')");
        Sql("SET GENERATOR GEN_AA_010CAD_MUNIC TO 10");
    }
};

TEST_F(RegisterFrame, APageThreeLevelsDeepIsMadeActiveAlongItsWholePath) {
    TFrCadastrosApl w;
    // Created with new and not deleted here: AdicionaPagina puts the pages inside the window's
    // tabs, and Qt destroys child widgets with their parent.
    auto* irma = new CadastroPagina(Municipios("Irma"));
    auto* p = new CadastroPagina(Municipios("Funda"));
    // A path alternates the names of tab pages and page controls, from the outside in. Both pages
    // share these four names and differ only in the last tab.
    const QStringList raiz{"TabSheet40", "PageControlTab40", "TabSheet40_1", "PageControlTab40_1"};
    w.AdicionaPagina(irma, raiz + QStringList{"TabSheet40_1_1"});
    w.AdicionaPagina(p, raiz + QStringList{"TabSheet40_1_2"});
    // The controls are found by the names given in the path, and the assertion below guards the
    // pointers used afterwards.
    auto* c40 = w.findChild<ui::PageControl*>("PageControlTab40");
    auto* c401 = w.findChild<ui::PageControl*>("PageControlTab40_1");
    ASSERT_TRUE(c40 && c401);
    EXPECT_EQ(c40->count(), 1);   // the second path reuses the first's pages
    EXPECT_EQ(c401->count(), 2);

    // Starting from a tab outside the path makes PreparaTela responsible for the outermost level
    // too; otherwise that check could pass with nothing done.
    w.PreparaTelaOrgaos(QString());  // another page is showing
    ASSERT_EQ(w.PageControl1->ActivePage()->objectName(), "TabSheet9");
    p->PreparaTela(QString());
    EXPECT_EQ(w.PageControl1->ActivePage()->objectName(), "TabSheet40");
    EXPECT_EQ(c40->ActivePage()->objectName(), "TabSheet40_1");
    EXPECT_EQ(c401->ActivePage()->objectName(), "TabSheet40_1_2");
    EXPECT_EQ(p->parentWidget(), c401->ActivePage());
    // Going to the sister page changes only the innermost control, since the levels above are
    // already active.
    irma->PreparaTela(QString());
    EXPECT_EQ(c401->ActivePage()->objectName(), "TabSheet40_1_1");
}

TEST_F(RegisterFrame, ATypedKeyOfTwoColumnsAddsAndAltersTheRowThePanelWasFilledFrom) {
    Sql("CREATE TABLE T_DUAS_CHAVES (ANO INTEGER NOT NULL, SIGLA VARCHAR(4) NOT NULL, NOME VARCHAR(30), "
        "CONSTRAINT PK_T_DUAS_CHAVES PRIMARY KEY (ANO, SIGLA))");
    // Neither column alone finds (2021, CD): ANO finds (2021, AB) first,
    // SIGLA finds (2020, CD) first.
    Sql("INSERT INTO T_DUAS_CHAVES VALUES (2020, 'AB', 'W')");
    Sql("INSERT INTO T_DUAS_CHAVES VALUES (2020, 'CD', 'X')");
    Sql("INSERT INTO T_DUAS_CHAVES VALUES (2021, 'AB', 'Y')");
    Sql("INSERT INTO T_DUAS_CHAVES VALUES (2021, 'CD', 'Z')");
    Definicao d;
    d.tabela = "T_DUAS_CHAVES";
    d.chave = "ANO";
    d.rotuloChave = "ANO:";
    d.chaveDigitada = true;
    d.chaveMudaNaAlteracao = true;
    // SIGLA completes the key beside ANO and is also among the columns, which gives it a box of
    // its own to type in.
    d.outrasChaves = {"SIGLA"};
    d.colunas = {{"SIGLA", "SIGLA:", Literal::Texto}, {"NOME", "NOME:", Literal::Texto}};
    d.forma = Forma::B;
    d.ordemPadrao = "ANO;SIGLA";
    CadastroPagina p(d);
    // Throws if the page asks for a generated key, so a typed key that still drew one would fail
    // the test.
    p.ProximoCodigo = [](const QString&) -> int { throw registros::ErroCadastro("no key is drawn for a typed key"); };
    p.PreparaTela(QString());

    // In the order ANO;SIGLA the fourth row is (2021, CD), the one that neither column finds
    // alone.
    p.Tabela()->setRecNo(4);
    p.Operacao(2);
    EXPECT_EQ(p.EditChave->text(), "2021");
    EXPECT_FALSE(p.EditChave->isReadOnly());
    // The new year is only what gets written; the row still has to be found by the old key, so
    // (2021, CD) becomes (2022, CD).
    p.EditChave->setText("2022");
    p.Edit("NOME")->setText("Z2");
    // Row 1 is now (2020, AB). An alteration that took its key from the grid at confirmation time
    // would change W instead of Z.
    p.Tabela()->setRecNo(1);  // the grid moves before the confirmation
    dialogs.answerYes();
    p.Salva();

    p.Operacao(1);
    EXPECT_TRUE(p.EditChave->isEnabled());
    EXPECT_TRUE(p.EditChave->text().isEmpty());
    p.EditChave->setText("2019");
    p.Edit("SIGLA")->setText("EF");
    p.Edit("NOME")->setText("V");
    dialogs.answerYes();
    p.Salva();

    // All five rows are compared, so a change to a wrong row shows as well as a missing one: three
    // rows as they were, one altered and one added.
    EXPECT_EQ(Coluna("SELECT ANO || '/' || SIGLA || '=' || NOME T FROM T_DUAS_CHAVES ORDER BY ANO, SIGLA", "T"),
              (QStringList{"2019/EF=V", "2020/AB=W", "2020/CD=X", "2021/AB=Y", "2022/CD=Z2"}));
}

TEST_F(RegisterFrame, BoxesThatDoNotReadAsTheirKindAreNamedBeforeAnyQuestion) {
    Sql("CREATE TABLE T_TIPOS (CODIGO INTEGER NOT NULL PRIMARY KEY, VALOR NUMERIC(15,2), QTDE INTEGER, DIA DATE, "
        "LETRA CHAR(1), NOTA VARCHAR(200))");
    Definicao d;
    d.tabela = "T_TIPOS";
    d.colunas = {{"VALOR", "VALOR:", Literal::Numero},
                 {"QTDE", "QUANTIDADE:", Literal::Inteiro},
                 {"DIA", "DIA:", Literal::Data},
                 {"LETRA", "LETRA:", Literal::Caractere},
                 {"NOTA", "NOTA:", Literal::Memo}};
    d.forma = Forma::B;
    CadastroPagina p(d);
    // Counts the keys drawn. It is still 0 after the refusals, which shows that the boxes are
    // checked before a key is used up, and it makes 1 the code of the first row saved.
    int chave = 0;
    p.ProximoCodigo = [&](const QString&) { return ++chave; };
    p.PreparaTela(QString());
    // campo is the position in d.colunas. The message names the box by its label and not by its
    // column: QTDE is reported as QUANTIDADE.
    const struct {
        int campo;
        const char* texto;
        const char* recusa;
    } casos[] = {
        {0, "12.50", "VALOR INVÁLIDO no campo VALOR: '12.50'"},
        {1, "12a", "VALOR INVÁLIDO no campo QUANTIDADE: '12a'"},
        {1, "1,5", "VALOR INVÁLIDO no campo QUANTIDADE: '1,5'"},
        {2, "31/02/2020", "DATA INVÁLIDA no campo DIA: '31/02/2020'"},
        {2, "2020-01-05", "DATA INVÁLIDA no campo DIA: '2020-01-05'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Starts a new addition although the refusal left the panel open. The boxes have to come
        // back empty, or the text left by the earlier case could be the one refused.
        p.Operacao(1);
        p.Edits[c.campo]->setText(c.texto);
        EXPECT_EQ(TextoDaExcecao([&] { p.Salva(); }), QString("ERRO ROTINA FrCadastrosApl::XXXXXXXXXX: ") + c.recusa);
        EXPECT_TRUE(p.Painel->isVisibleTo(&p));
    }
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(chave, 0);
    EXPECT_EQ(Conta("T_TIPOS"), 0);

    // The same boxes, each in its kind: the letter in capitals, the memo's
    // lines kept, blanks as NULL.
    p.Operacao(1);
    // The point groups thousands and the comma starts the decimals, so this reads as 1234.5, while
    // "12.50" was refused above.
    p.Edits[0]->setText("1.234,5");
    p.Edits[1]->setText("-7");
    // A real leap day, against the impossible 31/02/2020 of the refused cases.
    p.Edits[2]->setText("29/02/2024");
    p.Edits[3]->setText("sim");
    // The box already cuts and capitalises the text when it is set: "sim" becomes "S" before
    // anything is saved.
    EXPECT_EQ(p.Edits[3]->text(), "S");
    // The memo is filled through DefineTextoCampo and not through its entry in Edits, a
    // single-line box that stays hidden for this kind.
    p.DefineTextoCampo(4, "linha 1\nlinha 2");
    EXPECT_FALSE(p.Edits[4]->isVisibleTo(&p));
    dialogs.answerYes();
    p.Salva();
    const QString linha = "SELECT * FROM T_TIPOS WHERE CODIGO = 1";
    EXPECT_EQ(Valor(linha, "VALOR"), "1234,5");
    EXPECT_EQ(Valor(linha, "QTDE"), "-7");
    EXPECT_EQ(Valor(linha, "DIA"), "29/02/2024");
    EXPECT_EQ(Valor(linha, "LETRA"), "S");
    EXPECT_EQ(Valor(linha, "NOTA"), "linha 1\nlinha 2");

    // A memo whose line is too long to edit is shown in part, read-only,
    // and the row is never written from it.
    p.Operacao(1);
    // A valid value in another box leaves the memo as the only reason for a refusal.
    p.Edits[0]->setText("1");
    // 70000 letters without a line break form a single line, too long for the memo to hold.
    p.DefineTextoCampo(4, QString(70000, QLatin1Char('m')));
    EXPECT_TRUE(p.Memos[4]->isReadOnly());
    // The memo now holds less than the text it was given; saving from it would cut the stored text
    // short, which is why Salva refuses and says that nothing was written.
    EXPECT_LT(p.Memos[4]->toPlainText().size(), 70000);
    const QString recusa = TextoDaExcecao([&] { p.Salva(); });
    EXPECT_TRUE(recusa.contains(QStringLiteral("NOTA"))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QStringLiteral("nada foi gravado"))) << recusa.toStdString();
    // The one row is the one saved earlier with code 1.
    EXPECT_EQ(Conta("T_TIPOS"), 1);
    // The same memo given a text it holds whole is editable again.
    p.DefineTextoCampo(4, QStringLiteral("curta"));
    // Being read-only depends on the last text given and does not stick to the memo.
    EXPECT_FALSE(p.Memos[4]->isReadOnly());
}

TEST_F(RegisterFrame, ADetailLevelShowsTheParentsRowsChildrenAndPresetsItsKey) {
    Sql("INSERT INTO AA0100_DOC_EXIG_GR (CODIGO, DESCRICAO) VALUES (1, 'CONTABEIS')");
    Sql("INSERT INTO AA0100_DOC_EXIG_GR (CODIGO, DESCRICAO) VALUES (2, 'FISCAIS')");
    Sql("INSERT INTO AA0101_DOC_EXIG_IT (CODIGO, CODIGO_GR, DESCRICAO) VALUES (1, 1, 'BALANCO')");
    Sql("INSERT INTO AA0101_DOC_EXIG_IT (CODIGO, CODIGO_GR, DESCRICAO) VALUES (2, 2, 'LIVRO DE ENTRADAS')");
    // With the generator at 5, the item added below gets code 6.
    Sql("SET GENERATOR GEN_AA0101_DOC_EXIG_IT TO 5");
    TFrCadastrosApl w;
    Definicao g;
    g.tabela = "AA0100_DOC_EXIG_GR";
    g.colunas = {{"DESCRICAO", "DESCRIÇÃO:", Literal::Texto}};
    g.forma = Forma::B;
    g.nomePagina = "Grupos";
    auto* grupos = new CadastroPagina(g);
    Definicao i;
    i.tabela = "AA0101_DOC_EXIG_IT";
    i.colunas = {{"CODIGO_GR", "GRUPO:", Literal::Inteiro}, {"DESCRICAO", "DESCRIÇÃO:", Literal::Texto}};
    i.forma = Forma::B;
    // colunaPai is the column that holds the parent's key: it filters the list and is filled in on
    // an addition. cabecalhoPai names the parent's columns shown above the list.
    i.colunaPai = "CODIGO_GR";
    i.cabecalhoPai = {"DESCRICAO"};
    i.nomePagina = "Itens";
    auto* itens = new CadastroPagina(i);
    // The link must exist before the detail is prepared, because its rows and heading come from
    // the parent's current row.
    itens->Pai = grupos;
    w.AdicionaPagina(grupos, {"TabSheet41", "PageControlTab41", "TabSheet41_1"});
    w.AdicionaPagina(itens, {"TabSheet41", "PageControlTab41", "TabSheet41_2"});
    grupos->PreparaTela(QString());
    // The parent is prepared and positioned first. With row 2, FISCAIS, the detail shows one of
    // the two items; on row 1 it would show BALANCO.
    grupos->Tabela()->setRecNo(2);  // FISCAIS
    itens->PreparaTela(QString());
    EXPECT_EQ(itens->Tabela()->RecordCount(), 1);
    EXPECT_EQ(itens->ChaveAtual(), "2");
    EXPECT_EQ(itens->CabecalhoPai.value(0)->text(), "FISCAIS");

    itens->Operacao(1);
    EXPECT_EQ(itens->Edit("CODIGO_GR")->text(), "2");
    // The box is disabled so that an item cannot be typed into another group.
    EXPECT_FALSE(itens->Edit("CODIGO_GR")->isEnabled());
    itens->Edit("DESCRICAO")->setText("LIVRO DE SAIDAS");
    dialogs.answerYes();
    itens->Salva();
    EXPECT_EQ(Valor("SELECT CODIGO_GR FROM AA0101_DOC_EXIG_IT WHERE CODIGO = 6", "CODIGO_GR"), "2");
    // The list has been read again after the save and now shows both items of group 2.
    EXPECT_EQ(itens->Tabela()->RecordCount(), 2);

    // "&Retorna" of the detail shows the parent page again as it stood.
    auto* controle = w.findChild<ui::PageControl*>("PageControlTab41");
    ASSERT_EQ(controle->ActivePage()->objectName(), "TabSheet41_2");
    // Set to 0 first, so that a nonzero result after the click could only come from the click.
    w.setResult(0);
    itens->BotaoRetorna->click();
    EXPECT_EQ(controle->ActivePage()->objectName(), "TabSheet41_1");
    // The parent keeps its row, so entering the detail again would show the same group.
    EXPECT_EQ(grupos->Tabela()->RecNo(), 2);
    EXPECT_EQ(w.result(), 0);  // the window did not close
}

TEST_F(RegisterFrame, AGridOverAQueryOfTheModuleIsWrittenThroughItsTableAndGivenBack) {
    Definicao d = Municipios("Consulta");
    // A computed list: the grid shows a column the table does not have.
    d.consulta = [this](const QString&) {
        // LOCAL is computed from NOME and UF, as in "CASTANHAL/PA", so the grid's rows cannot be
        // written back as they stand: the alteration has to go to AA_010CAD_MUNIC by key.
        return dm->Consulta(consulta::OperacaoU(), [](QStringList& l) {
            l << "SELECT CODIGO, NOME, COD_IBGE, NOME || '/' || UF LOCAL FROM AA_010CAD_MUNIC ORDER BY CODIGO";
        });
    };
    d.atualizaMantendoLinha = true;
    CadastroPagina p(d);
    p.PreparaTela(QString());
    ASSERT_NE(p.Dados(), nullptr);
    EXPECT_EQ(p.Dados()->RecordCount(), 3);
    // Neither the row nor the column is the first, so a refresh that fell back to the start would
    // be caught below.
    p.Dados()->setRecNo(3);
    p.Grade->setSelectedIndex(2);
    p.Operacao(2);
    EXPECT_EQ(p.EditChave->text(), "3");
    p.Edit("NOME")->setText("CASTANHAL NOVA");
    dialogs.answerYes();
    p.Salva();
    // Read with a separate query, which proves that the table changed and not just what the grid
    // shows.
    EXPECT_EQ(Valor("SELECT NOME FROM AA_010CAD_MUNIC WHERE CODIGO = 3", "NOME"), "CASTANHAL NOVA");
    // Read again, on the same row and column.
    EXPECT_EQ(p.Dados()->RecNo(), 3);
    EXPECT_EQ(p.Grade->SelectedIndex(), 2);
    // LOCAL carries the new name although nobody typed into it: the query really ran again after
    // the save.
    EXPECT_EQ(std::as_const(*p.Dados()).FieldByName("LOCAL").AsString(), "CASTANHAL NOVA/PA");

    // Released, the pooled query goes back to the pool.
    fb::Query* q = p.Dados();
    // The pointer was taken before this call so that the query can still be examined once the page
    // has let go of it: the grid loses its source and the query is closed.
    p.Libera();
    EXPECT_EQ(p.Grade->dataSource(), nullptr);
    EXPECT_FALSE(q->Active());
}

}  // namespace
