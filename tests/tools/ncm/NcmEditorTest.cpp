// The NCM table editor offscreen on a database the test fills: each level
// reached from "Edita Tabelas Ncm" by the double clicks the user makes, the
// lists with their upper levels, the items of a position by its code, the
// all-items filters, the code update, the guards of the edit groups and the
// descriptions of a parsed code.

#include "NcmFixture.h"
#include "common/CadastroPagina.h"
#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/Editatabelasncm.h"
#include "tools/ncm/InfNcmCodigo.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace {

using ncmteste::NcmFixture;
using registros::CadastroPagina;
using zelmonte::TFrEditaTabelasNcm;

// Two sections, chapters 1, 2 and 4 of section 1 and 40 of section 7,
// positions 101, 401 and 4011, and four items: 0101.21.00, 0401.10.10,
// 4011.10.00 and 0502.10.00, whose position 502 does not exist.
const char* const kEstrutura[] = {
    "INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)",
    "INSERT INTO A001_SECOES VALUES (7, 'VII', 'PLASTICOS E BORRACHA', 39, 40)",
    "INSERT INTO A0020_CAPITULOS VALUES (1, 1, 'Animais vivos')",
    "INSERT INTO A0020_CAPITULOS VALUES (2, 1, 'Carnes')",
    "INSERT INTO A0020_CAPITULOS VALUES (4, 1, 'Leite')",
    "INSERT INTO A0020_CAPITULOS VALUES (40, 7, 'Borracha')",
    "INSERT INTO A0021_POSICOES VALUES (101, 1, 'Cavalos')",
    "INSERT INTO A0021_POSICOES VALUES (401, 4, 'Leite nao concentrado')",
    "INSERT INTO A0021_POSICOES VALUES (4011, 40, 'Pneus novos')",
    "INSERT INTO A003_CAD_NCM VALUES (1, 1012100, 101, 'Reprodutores')",
    "INSERT INTO A003_CAD_NCM VALUES (2, 4011010, 401, 'Leite UHT')",
    "INSERT INTO A003_CAD_NCM VALUES (3, 40111000, 4011, 'Pneus de automoveis')",
    "INSERT INTO A003_CAD_NCM VALUES (4, 5021000, 502, 'Cerdas de porco')",
    "SET GENERATOR GEN_A001_SECOES TO 7",
    "SET GENERATOR GEN_A003_CAD_NCM TO 4",
};

// Holds a filled database, the editor window and the message window for each test, and checks at
// the end that no unexpected query error was shown. Tests that work inside the editor put their
// steps in a lambda assigned to janela's MostraModal, so that the steps run while Execute, or the
// main window's button, believes the window is open. Buttons and double clicks drive the pages;
// Coluna and Mostrado read what the pages hold, Banco reads what was stored. Pairs lent by the
// module's pool must be back once a walk is over, which is why so many tests end on Ocupados()
// being 0.
class NcmEditor : public NcmFixture {
protected:
    // The module is opened first because the rows go in through it, and the window is built only
    // once they are there. Both windows are also put in the zelmonte globals, as raw pointers; the
    // fixture keeps the ownership.
    void SetUp() override {
        m = NovoModulo();
        m->AbreBancoDeDados();
        for (const char* c : kEstrutura) m->EnviaComandoDb(QString::fromUtf8(c));
        janela = std::make_unique<TFrEditaTabelasNcm>();
        zelmonte::FrEditaTabelasNcm = janela.get();
        // A failing query shows here before it is raised.
        mensagens = std::make_unique<zelmonte::TFrMensZelmonte>();
        zelmonte::FrMensZelmonte = mensagens.get();
        // Stands in for the modal loop, which would wait for a user. The text is only collected
        // here and judged in TearDown, so a test that expects an error must put its own handler in
        // place first.
        mensagens->MostraModal = [this] {
            falhas << mensagens->Memo1->toPlainText();
            return 0;
        };
        // Last, so that a test which counts messages or questions starts from none.
        dialogos.clear();
    }
    // The check on falhas makes a test fail on a query error even when the code under test
    // swallowed the exception. The windows go here, while the module m is still alive: as a member
    // it is destroyed only after TearDown.
    void TearDown() override {
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
        zelmonte::FrMensZelmonte = nullptr;
        mensagens.reset();
        janela.reset();
        zelmonte::FrEditaTabelasNcm = nullptr;
    }
    // The values of a column over the rows of a dataset, in order.
    static QStringList Coluna(fb::Query* q, const char* campo) {
        // Gives the text of the fields as the query delivers them, such as "0401" for position
        // 401. A null or closed dataset gives an empty list, the same as one without rows, so a
        // test that must tell them apart has to check Active() as well.
        QStringList r;
        if (!q || !q->Active()) return r;
        // The pages work on the current row of this same dataset, so the row is remembered and put
        // back after the loop has run to Eof. Zero stands for an empty dataset, which has no row
        // to return to.
        const int linha = q->IsEmpty() ? 0 : q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(campo).AsString();
        if (linha > 0) q->setRecNo(linha);
        return r;
    }
    // Puts the grid on the row of the code and double-clicks it.
    static void DuploClique(CadastroPagina* p, const QString& codigo) {
        // The code is searched as a number, so "0401" and "401" both find 401. An empty code
        // leaves the grid on its current row. ASSERT_TRUE returns from this helper alone: a code
        // that is not listed is reported and not double-clicked, but the calling test goes on.
        if (!codigo.isEmpty()) ASSERT_TRUE(p->Dados()->Locate("CODIGO", codigo.toLongLong())) << codigo.toStdString();
        emit p->Grade->doubleClicked(p->Grade->currentIndex());
    }
    // Walks from the sections down to the positions of a chapter.
    void AtePosicoes(const QString& secao, const QString& capitulo) {
        // The sections must be opened first, since each double click looks for its row in the
        // dataset that the step before it opened.
        janela->MostraSecoes();
        DuploClique(janela->PagSecoes, secao);
        DuploClique(janela->PagCapitulos, capitulo);
    }
    // Goes round the module's queries and their formatting, so codes come back as the stored
    // numbers. A row is one string with its columns joined by a bar: item 0101.21.00 without a
    // position reads "1012100|0".
    QStringList Banco(const QString& sql) {
        auto db = ConexaoDireta();
        return Linhas(*db, sql);
    }
    bool Ativa(QWidget* pagina) const { return janela->PageControl1->ActivePage() == pagina; }

    // Declared before the windows so that it is destroyed after them should they still exist when
    // the fixture goes.
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<TFrEditaTabelasNcm> janela;
    std::unique_ptr<zelmonte::TFrMensZelmonte> mensagens;
    QStringList falhas;
};

// Every code as typed, in every grid and heading of the walk: chapters with
// two digits, positions with four, items with eight.
TEST_F(NcmEditor, FromTheMainWindowsButtonEachLevelIsReachedByDoubleClicksAndRetornaClimbsBack) {
    // The main window is not handed the editor; the global set in SetUp is what joins the two.
    zelmonte::TFrInicialZelmonte inicial;
    const struct {
        const char *secao, *capitulo, *posicao;
        QStringList capitulos, posicoes, itens;
        const char *cabecalhoCapitulo, *cabecalhoPosicao;
    } casos[] = {
        {"1", "01", "0101", {"01", "02", "04"}, {"0101"}, {"01012100"}, "01 - Animais vivos", "0101 - Cavalos"},
        {"1", "04", "0401", {"01", "02", "04"}, {"0401"}, {"04011010"}, "04 - Leite", "0401 - Leite nao concentrado"},
        {"7", "40", "4011", {"40"}, {"4011"}, {"40111000"}, "40 - Borracha", "4011 - Pneus novos"},
    };
    // Counts the runs of the lambda. If the button never opened the editor, none of the checks
    // inside would run and the test would pass on nothing.
    int mostras = 0;
    const auto corpo = [&] {
        ++mostras;
        EXPECT_TRUE(Ativa(janela->TabSheet1));
        // Without visible tabs the user can change page only through the buttons and double clicks
        // walked here.
        EXPECT_FALSE(janela->PageControl1->TabsVisible());
        for (const auto& c : casos) {
            SCOPED_TRACE(c.posicao);
            janela->Button1->click();
            EXPECT_TRUE(Ativa(janela->PagSecoes));
            // Section codes are shown as they are, without the leading zeros that the chapter
            // limits in the next columns get: limit 1 becomes "01".
            EXPECT_EQ(Mostrado(janela->PagSecoes->Grade, "CODIGO"), (QStringList{"1", "7"}));
            // A section's chapters from and to.
            EXPECT_EQ(Mostrado(janela->PagSecoes->Grade, "CAPITULO_INI"), (QStringList{"01", "39"}));
            EXPECT_EQ(Mostrado(janela->PagSecoes->Grade, "CAPITULO_FIM"), (QStringList{"05", "40"}));
            DuploClique(janela->PagSecoes, c.secao);
            EXPECT_TRUE(Ativa(janela->PagCapitulos));
            EXPECT_EQ(Mostrado(janela->PagCapitulos->Grade, "CODIGO"), c.capitulos);
            DuploClique(janela->PagCapitulos, c.capitulo);
            EXPECT_TRUE(Ativa(janela->PagPosicoes));
            EXPECT_EQ(Mostrado(janela->PagPosicoes->Grade, "CODIGO"), c.posicoes);
            EXPECT_EQ(Mostrado(janela->PagPosicoes->Grade, "COD_CAPITULO"), QStringList{c.capitulo});
            EXPECT_EQ(janela->LabelCapituloPos->text(), c.cabecalhoCapitulo);
            DuploClique(janela->PagPosicoes, c.posicao);
            EXPECT_TRUE(Ativa(janela->PagItens));
            EXPECT_EQ(Mostrado(janela->PagItens->Grade, "COD_NCM"), c.itens);
            EXPECT_EQ(Mostrado(janela->PagItens->Grade, "COD_POSICAO"), QStringList{c.posicao});
            EXPECT_EQ(Mostrado(janela->PagItens->Grade, "COD_CAPITULO"), QStringList{c.capitulo});
            EXPECT_EQ(janela->LabelCapituloItem->text(), c.cabecalhoCapitulo);
            EXPECT_EQ(janela->LabelPosicaoItem->text(), c.cabecalhoPosicao);
            // "A&ltera" shows the codes as the grid does.
            janela->PagItens->BotaoAltera->click();
            EXPECT_EQ(janela->PagItens->Edit("COD_POSICAO")->text(), c.posicao);
            janela->PagItens->BotaoDesiste->click();
            // Each "&Retorna" gives back the page's pair and shows the level above.
            const int ocupados = m->pool().Ocupados();
            janela->PagItens->BotaoRetorna->click();
            EXPECT_TRUE(Ativa(janela->PagPosicoes));
            EXPECT_EQ(m->pool().Ocupados(), ocupados - 1);
            janela->PagPosicoes->BotaoRetorna->click();
            EXPECT_TRUE(Ativa(janela->PagCapitulos));
            janela->PagCapitulos->BotaoRetorna->click();
            EXPECT_TRUE(Ativa(janela->PagSecoes));
            janela->PagSecoes->BotaoRetorna->click();
            EXPECT_TRUE(Ativa(janela->TabSheet1));
            // An exact zero, not a difference: a pair left behind by any of the four pages would
            // otherwise add up over the turns of the loop.
            EXPECT_EQ(m->pool().Ocupados(), 0);
        }
        // The header of the section on the items page of the last walk.
        EXPECT_EQ(janela->LabelSecaoItem->text(), "7 - PLASTICOS E BORRACHA");
        // "Consulta NCM ítens": every item with its position and chapter.
        janela->Button8->click();
        EXPECT_TRUE(Ativa(janela->TabSheetTodos));
        EXPECT_EQ(Mostrado(janela->DBGrid4, "COD_NCM"), (QStringList{"01012100", "04011010", "05021000", "40111000"}));
        EXPECT_EQ(Mostrado(janela->DBGrid4, "COD_POSICAO"), (QStringList{"0101", "0401", "0502", "4011"}));
        // Item 0502.10.00 still shows position "0502", which its own row holds, but its chapter is
        // read through the missing position and stays empty. The chapter is therefore not worked
        // out from the first digits of the item's code.
        EXPECT_EQ(Mostrado(janela->DBGrid4, "COD_CAPITULO"), (QStringList{"01", "04", "", "40"}));
        EXPECT_EQ(Mostrado(janela->DBGrid4, "CAPITULO_INI"), (QStringList{"01", "01", "", "39"}));
        janela->BitBtn6->click();
        // Left on a level: the window gives its pairs back when it closes.
        AtePosicoes("1", "4");
        janela->Button10->click();
        EXPECT_TRUE(Ativa(janela->TabSheetPreenche));
    };
    // Must be set before the click below, because the click runs the whole walk before it returns.
    janela->MostraModal = [&] {
        corpo();
        return 0;
    };
    inicial.BitBtn4->click();
    EXPECT_EQ(mostras, 1);
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
    // The walk ended with the sections, chapters and positions pages still open, so it is the
    // closing of the window that brings this to zero and not the return buttons.
    EXPECT_EQ(m->pool().Ocupados(), 0);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
}

TEST_F(NcmEditor, LevelListsCarryTheirUpperLevelsAndAnItemWithoutPositionShowsThemEmpty) {
    {
        // The borrowed pair goes back to the pool when this object leaves its block, which is why
        // the test is cut into blocks and can expect an empty pool at the end. An empty section
        // code lists the chapters of every section.
        consulta::ParEmprestado todos(m->AbreCadCapitulos(QString()));
        EXPECT_EQ(Coluna(todos.q(), "CODIGO"), (QStringList{"01", "02", "04", "40"}));
        EXPECT_EQ(Coluna(todos.q(), "SECAO"), (QStringList{"I", "I", "I", "VII"}));
        EXPECT_EQ(Coluna(todos.q(), "DESCRICAO_SECAO").last(), "PLASTICOS E BORRACHA");
    }
    {
        consulta::ParEmprestado posicoes(m->AbreCadPosicoes("40"));
        EXPECT_EQ(Coluna(posicoes.q(), "DESCRICAO_CAPITULO"), QStringList{"Borracha"});
        EXPECT_EQ(Coluna(posicoes.q(), "SECAO"), QStringList{"VII"});
        // Chapter 2 exists but has no positions. Active() is checked too, because a query that was
        // never opened would also give no rows.
        consulta::ParEmprestado semPosicoes(m->AbreCadPosicoes("2"));
        EXPECT_TRUE(semPosicoes.q()->Active());
        EXPECT_TRUE(semPosicoes.q()->IsEmpty());
    }
    {
        // Every item, by code; the orphan 0502.10.00 keeps its row with
        // nothing above it.
        consulta::ParEmprestado todos(m->AbreCadItemsNCMTodos({}));
        EXPECT_EQ(Coluna(todos.q(), "COD_NCM"), (QStringList{"01012100", "04011010", "05021000", "40111000"}));
        EXPECT_EQ(Coluna(todos.q(), "DESCR_POSICOES"), (QStringList{"Cavalos", "Leite nao concentrado", "", "Pneus novos"}));
        // Index 2 is the orphan: by number the codes run 1012100, 4011010, 5021000, 40111000.
        EXPECT_EQ(Coluna(todos.q(), "DESCR_CAPITULOS")[2], "");
        EXPECT_EQ(Coluna(todos.q(), "DESCR_SECOES"),
                  (QStringList{"ANIMAIS VIVOS", "ANIMAIS VIVOS", "", "PLASTICOS E BORRACHA"}));
        consulta::ParEmprestado estruturado(m->CsNCMEstruturado());
        EXPECT_EQ(Coluna(estruturado.q(), "DESCRICAO_POSICAO")[2], "");
        EXPECT_EQ(Coluna(estruturado.q(), "DESCRICAO_ITEM")[2], "Cerdas de porco");
    }
    // A position of chapters 01-09 takes its own codes only: 401 is 0401,
    // not the 4011 heading's eight-digit codes.
    const struct {
        const char* posicao;
        QStringList itens;
    } porPosicao[] = {{"401", {"04011010"}}, {"4011", {"40111000"}}, {"101", {"01012100"}}, {"502", {"05021000"}},
                      {"", {"01012100", "04011010", "40111000", "05021000"}}};
    for (const auto& c : porPosicao) {
        // The unpadded digits would mislead both ways: 40111000 begins with 401, and 4011010
        // begins with 4011. With eight digits the second is 04011010, which begins with 0401 and
        // not with 4011. Position 502 finds its item although it has no row in the positions
        // table. An empty position lists all items in the order of their keys 1 to 4, so 40111000
        // comes before 05021000.
        consulta::ParEmprestado itens(m->AbreCadItemsNCM(c.posicao));
        EXPECT_EQ(Coluna(itens.q(), "COD_NCM"), c.itens) << c.posicao;
    }
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

TEST_F(NcmEditor, TheAllItemsFiltersCompareEightDigitCodesAndBoundTexts) {
    // Its position 2201 does not exist, so the item is found only if the filters keep rows without
    // a position. The doubled apostrophe is SQL's way to write one.
    m->EnviaComandoDb("INSERT INTO A003_CAD_NCM VALUES (5, 22011000, 2201, 'Agua d''agua mineral')");
    const struct {
        // The code is compared as text of eight digits. "401" from the start finds 40111000 alone,
        // since 04011010 starts with a zero; anywhere in the code it finds both. "01" occurs in
        // several codes, 40111000 among them, and "Pneus" narrows them to that one. The text with
        // the quote is looked for as it stands and matches no code.
        const char* codigo;
        bool codigoDoInicio;
        const char* descricao;
        bool descricaoDoInicio;
        QStringList itens;
    } casos[] = {
        {"0401", true, "", false, {"04011010"}},
        {"401", true, "", false, {"40111000"}},
        {"401", false, "", false, {"04011010", "40111000"}},
        {"", false, "", false, {"01012100", "04011010", "05021000", "22011000", "40111000"}},
        {"", false, "Leite", true, {"04011010"}},
        {"", false, "automoveis", false, {"40111000"}},
        {"", false, "automoveis", true, {}},
        {"01", false, "Pneus", false, {"40111000"}},  // both: AND
        {"", false, "d'agua", false, {"22011000"}},
        {"' OR 1=1 --", false, "", false, {}},
    };
    const auto corpo = [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.codigo) + " / " + c.descricao);
            // The boxes and both texts are set before the filter is run, because the one signal
            // below applies all four together. setChecked does not emit clicked, so it does not
            // count as a user's click.
            janela->CheckBox1->setChecked(c.codigoDoInicio);
            janela->CheckBox2->setChecked(c.descricaoDoInicio);
            janela->Edit6->setText(c.codigo);
            janela->Edit7->setText(c.descricao);
            emit janela->Edit6->returnPressed();
            EXPECT_TRUE(Ativa(janela->TabSheetTodos));
            EXPECT_EQ(Coluna(janela->DBGrid4->DataSet(), "COD_NCM"), c.itens);
        }
        // A click on "Do inicio" filters again at once.
        janela->Edit6->setText("401");
        janela->Edit7->clear();
        // click() toggles the box, so it has to be off beforehand to end up on. With it on, "401"
        // must leave out 04011010, which the same text finds when the box is off.
        janela->CheckBox1->setChecked(false);
        janela->CheckBox1->click();
        EXPECT_EQ(Coluna(janela->DBGrid4->DataSet(), "COD_NCM"), QStringList{"40111000"});
        janela->BitBtn6->click();
        EXPECT_TRUE(Ativa(janela->TabSheet1));
        EXPECT_EQ(m->pool().Ocupados(), 0);
    };
    janela->MostraModal = [&] {
        corpo();
        return 0;
    };
    janela->Execute(0, 0);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
}

TEST_F(NcmEditor, TheCodeUpdateLinksEachPositionsOwnCodesOnItsThreePages) {
    // Unlinks all items, so that any position seen later can only have been written by the update.
    m->EnviaComandoDb("UPDATE A003_CAD_NCM SET COD_POSICAO = 0");
    const QString itens = "SELECT COD_NCM, COD_POSICAO FROM A003_CAD_NCM ORDER BY COD_NCM";
    const auto corpo = [&] {
        // Items page of 401: one question, then its own item alone.
        AtePosicoes("1", "4");
        DuploClique(janela->PagPosicoes, "401");
        // The answer is laid ready before the click, since the click does not return until the
        // question has been answered.
        dialogos.answerYes();
        janela->Button11->click();
        EXPECT_EQ(dialogos.questions(), QStringList{"Atualiza codigo da posição para 0401?"});
        // 40111000 stays at 0 although its digits begin with 401: position 401 stands for 0401,
        // which only 04011010 begins with.
        EXPECT_EQ(Banco(itens), (QStringList{"1012100|0", "4011010|401", "5021000|0", "40111000|0"}));
        EXPECT_EQ(Coluna(janela->PagItens->Dados(), "COD_POSICAO"), QStringList{"0401"}) << "the page is reopened";
        // Positions page of chapter 40, no question.
        dialogos.clear();
        // Climbs back one page at a time, so that each page gives up its pair before the walk
        // starts again from the sections.
        janela->PagItens->BotaoRetorna->click();
        janela->PagPosicoes->BotaoRetorna->click();
        janela->PagCapitulos->BotaoRetorna->click();
        AtePosicoes("7", "40");
        janela->Button24->click();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_EQ(dialogos.messages(), QStringList{"ok. Operação concluída."});
        // The link written for 401 in the step before is still there; this run adds only 4011, the
        // one position of chapter 40.
        EXPECT_EQ(Banco(itens), (QStringList{"1012100|0", "4011010|401", "5021000|0", "40111000|4011"}));
        // Chapters page of section 1: every chapter's positions.
        m->EnviaComandoDb("UPDATE A003_CAD_NCM SET COD_POSICAO = 0");
        dialogos.clear();
        janela->PagPosicoes->BotaoRetorna->click();
        janela->PagCapitulos->BotaoRetorna->click();
        DuploClique(janela->PagSecoes, "1");
        janela->Button25->click();
        // Chapter 02 has no positions and still reports its name and its end, so there are two
        // messages for each of the three chapters and a closing one.
        EXPECT_EQ(dialogos.messages(),
                  (QStringList{"CAPITULO 01", "ok. Operação concluída.", "CAPITULO 02", "ok. Operação concluída.",
                               "CAPITULO 04", "ok. Operação concluída.", "operação do capitulo atual concluida"}));
        // 5021000 keeps 0 because no position 502 exists to claim it, and 40111000 keeps 0 because
        // its chapter 40 belongs to section 7.
        EXPECT_EQ(Banco(itens), (QStringList{"1012100|101", "4011010|401", "5021000|0", "40111000|0"}));
    };
    janela->MostraModal = [&] {
        corpo();
        return 0;
    };
    janela->Execute(0, 0);
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

TEST_F(NcmEditor, TheEditGroupsGuardTheirLevelsAndWriteWhatIsTyped) {
    const QString capitulos = "SELECT CODIGO, COD_SECAO, DESCRICAO FROM A0020_CAPITULOS ORDER BY CODIGO";
    const QString posicoes = "SELECT CODIGO FROM A0021_POSICOES ORDER BY CODIGO";
    const auto corpo = [&] {
        CadastroPagina* s = janela->PagSecoes;
        CadastroPagina* c = janela->PagCapitulos;
        CadastroPagina* p = janela->PagPosicoes;
        CadastroPagina* it = janela->PagItens;
        const QStringList capitulosAntes = Banco(capitulos);

        // A section with chapters is refused on "&Exclui": the group stays shut.
        janela->MostraSecoes();
        ASSERT_TRUE(s->Dados()->Locate("CODIGO", 1));
        s->BotaoExclui->click();
        // The 1 in this text is not a count of chapters: section 1 has three.
        EXPECT_EQ(dialogos.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
        // isVisibleTo tells whether the group would show if its page did. isVisible would be false
        // for any widget of a window that is not on screen, and would prove nothing.
        EXPECT_FALSE(s->Painel->isVisibleTo(s));

        // "&Novo" of a chapter starts with the section's code twice.
        dialogos.clear();
        DuploClique(s, "1");
        c->BotaoAdiciona->click();
        EXPECT_EQ(c->EditChave->text(), "1");
        EXPECT_EQ(c->Edit("COD_SECAO")->text(), "1");
        EXPECT_TRUE(c->Edit("COD_SECAO")->isEnabled());
        EXPECT_EQ(c->BotaoOk->text(), "ADICIONA");

        // A code that is no whole number names the field and writes nothing.
        c->EditChave->setText("4O1");
        c->Memos[1]->setPlainText("Peixes");
        c->BotaoOk->click();
        // An ASSERT, because the next lines read element 0 and must not run on an empty list.
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages()[0].contains("CÓDIGO")) << dialogos.messages()[0].toStdString();
        EXPECT_TRUE(dialogos.messages()[0].contains("4O1"));
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_EQ(Banco(capitulos), capitulosAntes);

        // An apostrophe in a description is stored whole.
        dialogos.clear();
        // The group is still open after the refusal, so the section code filled in by the add is
        // used again and only the key and the text are typed.
        c->EditChave->setText("3");
        c->Memos[1]->setPlainText("Peixes d'água");
        dialogos.answerYes();
        c->BotaoOk->click();
        EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma ADICIONA. Confirma esta operação?"});
        EXPECT_TRUE(Banco(capitulos).contains("3|1|Peixes d'água"));
        EXPECT_FALSE(c->Painel->isVisibleTo(c));
        // The new row appears in its place without leaving the page: a confirmed operation reads
        // the rows again.
        EXPECT_EQ(Coluna(c->Dados(), "CODIGO"), (QStringList{"01", "02", "03", "04"}));

        // A chapter's code does not change while positions hold it; one
        // without positions changes.
        const struct {
            // Chapter 4 holds position 401 and must keep its code; chapter 2 holds none and
            // becomes 9.
            const char *de, *para;
            bool muda;
        } mudancas[] = {{"4", "5", false}, {"2", "9", true}};
        for (const auto& mc : mudancas) {
            SCOPED_TRACE(mc.de);
            dialogos.clear();
            ASSERT_TRUE(c->Dados()->Locate("CODIGO", QString(mc.de).toLongLong()));
            c->BotaoAltera->click();
            c->EditChave->setText(mc.para);
            // The refused case gets no answer ready, since it should end before any question is
            // asked.
            if (mc.muda) dialogos.answerYes();
            c->BotaoOk->click();
            const QStringList codigos = Banco("SELECT CODIGO FROM A0020_CAPITULOS ORDER BY CODIGO");
            EXPECT_EQ(codigos.contains(mc.para), mc.muda);
            EXPECT_EQ(codigos.contains(mc.de), !mc.muda);
            if (!mc.muda) {
                ASSERT_EQ(dialogos.messages().size(), 1);
                EXPECT_TRUE(dialogos.messages()[0].contains("o código 04 não pode ser alterado: 1 posições"))
                    << dialogos.messages()[0].toStdString();
                EXPECT_TRUE(c->Painel->isVisibleTo(c)) << "the group stays open with what was typed";
                // Closes the group that the refusal left open, so that the next case starts from
                // the grid.
                c->BotaoDesiste->click();
            }
        }

        // No to the confirmation closes the group and does not read the
        // rows again: a chapter added meanwhile is not listed.
        dialogos.clear();
        ASSERT_TRUE(c->Dados()->Locate("CODIGO", 1));
        c->BotaoAltera->click();
        // Added while the group is open, as a marker: if the refused confirmation read the rows
        // again, 30 would turn up in the list.
        m->EnviaComandoDb("INSERT INTO A0020_CAPITULOS VALUES (30, 1, 'Produtos farmaceuticos')");
        dialogos.answerNo();
        c->BotaoOk->click();
        EXPECT_FALSE(c->Painel->isVisibleTo(c));
        EXPECT_FALSE(Coluna(c->Dados(), "CODIGO").contains("30"));
        EXPECT_TRUE(Banco(capitulos).contains("1|1|Animais vivos"));

        // A position with an item is refused; once the item is gone it goes.
        dialogos.clear();
        ASSERT_TRUE(c->Dados()->Locate("CODIGO", 4));
        DuploClique(c, "4");
        ASSERT_TRUE(p->Dados()->Locate("CODIGO", 401));
        p->BotaoExclui->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
        DuploClique(p, "401");
        it->BotaoExclui->click();
        EXPECT_EQ(it->BotaoOk->text(), "EXCLUI");
        dialogos.answerYes();
        it->BotaoOk->click();
        EXPECT_TRUE(Banco("SELECT CODIGO FROM A003_CAD_NCM WHERE COD_NCM = 4011010").isEmpty());
        it->BotaoRetorna->click();
        dialogos.clear();
        p->BotaoExclui->click();
        // Checked before OK, because the guard speaks on the click of "&Exclui" itself; with item
        // 04011010 gone it has nothing to say.
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
        dialogos.answerYes();
        p->BotaoOk->click();
        EXPECT_EQ(Banco(posicoes), (QStringList{"101", "4011"}));

        // "&Ver" shows the row without OK.
        p->BotaoRetorna->click();
        ASSERT_TRUE(c->Dados()->Locate("CODIGO", 1));
        c->BotaoVer->click();
        EXPECT_FALSE(c->BotaoOk->isVisibleTo(c));
        EXPECT_EQ(c->Memos[1]->toPlainText(), "Animais vivos");
        EXPECT_TRUE(c->Memos[1]->isReadOnly());
    };
    janela->MostraModal = [&] {
        corpo();
        return 0;
    };
    janela->Execute(0, 0);
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

TEST_F(NcmEditor, AnItemGetsTheNextKeyAndKeepsItWhenAltered) {
    const auto corpo = [&] {
        CadastroPagina* it = janela->PagItens;
        AtePosicoes("1", "1");
        DuploClique(janela->PagPosicoes, "101");
        it->BotaoAdiciona->click();
        EXPECT_EQ(it->Edit("COD_POSICAO")->text(), "0101");
        // The user cannot type the key of an item. It stays empty and disabled until the row is
        // written, unlike a chapter's key, which is typed.
        EXPECT_TRUE(it->EditChave->text().isEmpty());
        EXPECT_FALSE(it->EditChave->isEnabled());
        it->Edit("COD_NCM")->setText("1012900");
        it->Memos[2]->setPlainText("Outros cavalos");
        dialogos.answerYes();
        it->BotaoOk->click();
        // kEstrutura leaves the generator at 4, so the next key is 5. The code 1012900 is 01012900
        // in eight digits and so belongs to position 0101.
        EXPECT_EQ(Banco("SELECT CODIGO, COD_NCM, COD_POSICAO FROM A003_CAD_NCM WHERE COD_NCM = 1012900"),
                  QStringList{"5|1012900|101"});
        ASSERT_TRUE(it->Dados()->Locate("CODIGO", 5));
        it->BotaoAltera->click();
        EXPECT_EQ(it->Edit("COD_POSICAO")->text(), "0101");
        it->Memos[2]->setPlainText("Cavalos, outros");
        dialogos.answerYes();
        it->BotaoOk->click();
        // The position shown as "0101" is written back as the number.
        EXPECT_EQ(Banco("SELECT CODIGO, DESCRICAO, COD_POSICAO FROM A003_CAD_NCM WHERE COD_NCM = 1012900"),
                  QStringList{"5|Cavalos, outros|101"});
    };
    janela->MostraModal = [&] {
        corpo();
        return 0;
    };
    janela->Execute(0, 0);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
}

TEST_F(NcmEditor, AParsedCodeGetsTheDescriptionsOfItsLevelsFromCadNcm) {
    m->EnviaComandoDb("INSERT INTO CAD_NCM VALUES ('01', 'Animais vivos')");
    m->EnviaComandoDb("INSERT INTO CAD_NCM VALUES ('0101', 'Cavalos, asininos e muares')");
    zelmonte::TInfNcmCodigo c("01012100");
    ASSERT_TRUE(c.Ok());
    // Only the chapter and the position have rows in CAD_NCM. The three deeper levels each get
    // their own text for "not found", so a missing row does not stop the descent; an empty level
    // does, as the next case shows.
    m->PreencheObjInfNcm(c);
    EXPECT_EQ((QStringList{c.DescCapitulo, c.DescPosicao, c.DescSubPosicao, c.DescItem, c.DescSubItem}),
              (QStringList{"Animais vivos", "Cavalos, asininos e muares", "Sub Posicao não localizado",
                           "Item não localizado", "Sub Item não localizado"}));
    // A shorter code ends the descent at its first empty level.
    zelmonte::TInfNcmCodigo curto("0102");
    // A mark to be overwritten: "0102" has no subposition, and the description must end up empty
    // rather than keep an old text.
    curto.DescSubPosicao = "antes";
    m->PreencheObjInfNcm(curto);
    EXPECT_EQ((QStringList{curto.DescCapitulo, curto.DescPosicao, curto.DescSubPosicao}),
              (QStringList{"Animais vivos", "Posicao não localizado", ""}));
    // No chapter: nothing is looked up and nothing changes.
    zelmonte::TInfNcmCodigo vazio("");
    vazio.DescCapitulo = "antes";
    m->PreencheObjInfNcm(vazio);
    EXPECT_EQ(vazio.DescCapitulo, "antes");
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

TEST_F(NcmEditor, WithEveryPairBusyTheQueriesAreRefusedBeforeAnythingIsShown) {
    // Keeps the borrowed pairs alive until the end of the test; dropping one would put it back in
    // the pool and let an operation succeed.
    std::vector<std::unique_ptr<consulta::ParEmprestado>> presos;
    for (int i = 0; i < zelmonte::Tdmdb::NumeroPares; ++i)
        presos.push_back(std::make_unique<consulta::ParEmprestado>(m->AbreCadSecoes()));
    zelmonte::TInfNcmCodigo c("0101");
    // A mix of list queries, guards and the description lookup, each of which has to borrow a
    // pair. What they return is ignored, since none of them should get that far.
    const std::function<void()> operacoes[] = {
        [&] { m->AbreCadSecoes(); },           [&] { m->AbreCadCapitulos("1"); },
        [&] { m->AbreCadItemsNCM("401"); },    [&] { m->AbreCadItemsNCMTodos({}); },
        [&] { m->SecaoTemCapitulos("1"); },    [&] { m->MotivoNaoExcluirPosicao("401"); },
        [&] { m->PreencheObjInfNcm(c); },
    };
    for (const auto& op : operacoes) {
        try {
            op();
            ADD_FAILURE() << "a pair was lent";
        } catch (const std::exception& e) {
            EXPECT_EQ(consulta::TextoDoErro(e), consulta::TextoPoolEsgotado());
        }
    }
    // The refusal reaches the caller only as an exception. The check in TearDown adds that the
    // message window stayed shut too.
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

}  // namespace

namespace {

// An item stands under the position its code begins with: one typed under
// another position is refused with the reason, on "&Novo" and on "&Altera",
// and what is written is listed on its position's page.
TEST_F(NcmEditor, AnItemWhoseCodeIsNotOfItsPositionIsRefusedAndThePositionListsWhatItHolds) {
    const QString itens = "SELECT COD_NCM, COD_POSICAO FROM A003_CAD_NCM ORDER BY COD_NCM";
    const struct {
        // The code is padded to eight digits and its first four are compared with the position:
        // 2012100 becomes 02012100, whose 0201 is not 0101. The nine digits of 101210000 cannot be
        // padded, and begin with 1012. Moving item 01012100 to 401 fails because 0101 is not 0401.
        const char* nome;
        bool novo;           // "&Novo" (else "&Altera" of item 0101.21.00)
        const char* ncm;
        const char* posicao;
        const char* recusa;  // part of the refusal; empty: written
    } casos[] = {
        {"another chapter's code", true, "2012100", "101", "o código NCM 02012100 não é da posição 0101"},
        {"a longer code", true, "101210000", "101", "o código NCM 101210000 não é da posição 0101"},
        {"moved to another position", false, "1012100", "401", "o código NCM 01012100 não é da posição 0401"},
        {"a code of the position", true, "1012900", "101", ""},
    };
    const auto corpo = [&] {
        CadastroPagina* it = janela->PagItens;
        AtePosicoes("1", "1");
        DuploClique(janela->PagPosicoes, "101");
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            dialogos.clear();
            // Read again for each case, so that a refusal is compared with the table as it stood
            // just before it.
            const QStringList antes = Banco(itens);
            if (c.novo) {
                it->BotaoAdiciona->click();
            } else {
                ASSERT_TRUE(it->Dados()->Locate("CODIGO", 1));
                it->BotaoAltera->click();
            }
            it->Edit("COD_NCM")->setText(c.ncm);
            it->Edit("COD_POSICAO")->setText(c.posicao);
            // A description is typed in every case, so that a refusal can only be about the code
            // and the position.
            it->Memos[2]->setPlainText("Outros");
            if (QString(c.recusa).isEmpty()) {
                // Only the case that should be written gets an answer; in the others a question
                // would itself be a failure.
                dialogos.answerYes();
                it->BotaoOk->click();
                EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
                EXPECT_TRUE(Banco(itens).contains(QString(c.ncm) + "|" + c.posicao));
                EXPECT_TRUE(Coluna(it->Dados(), "COD_NCM").contains(QString(c.ncm).rightJustified(8, '0')))
                    << "listed on its position's page, with its eight digits";
            } else {
                it->BotaoOk->click();
                ASSERT_EQ(dialogos.messages().size(), 1);
                EXPECT_TRUE(dialogos.messages()[0].contains(c.recusa)) << dialogos.messages()[0].toStdString();
                EXPECT_TRUE(dialogos.questions().isEmpty()) << "refused before the confirmation";
                EXPECT_EQ(Banco(itens), antes);
                EXPECT_TRUE(it->Painel->isVisibleTo(it)) << "the group stays open with what was typed";
                it->BotaoDesiste->click();
            }
        }
    };
    janela->MostraModal = [&] {
        corpo();
        return 0;
    };
    janela->Execute(0, 0);
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

}  // namespace

namespace {

// A structure query the server refuses: the message window shows the
// operation's prefix with the server's words and the statement's lines
// numbered, the same text is raised to the caller, and the pooled query is
// free again.
TEST_F(NcmEditor, AStructureQueryTheServerRefusesIsShownWithItsNumberedLinesAndRaised) {
    // Without the table the server rejects the three statements below, while the module and its
    // connection go on working.
    m->EnviaComandoDb("DROP TABLE A003_CAD_NCM");
    QString mensagem;
    QStringList linhas;
    // Replaces the handler from SetUp, which would add these expected errors to falhas and make
    // TearDown fail the test.
    mensagens->MostraModal = [&] {
        mensagem = mensagens->Memo1->toPlainText();
        linhas.clear();
        // Column 0 holds the line number and column 1 the text of that line. Joined with a space
        // they give, for example, "13 FROM A003_CAD_NCM A".
        for (int i = 0; i < mensagens->StringGrid1->rowCount(); ++i)
            linhas << mensagens->StringGrid1->item(i, 0)->text() + " " + mensagens->StringGrid1->item(i, 1)->text();
        return 0;
    };
    const struct {
        const char* prefixo;
        std::function<void()> abre;
        const char* linha;  // a numbered line of the statement
    } casos[] = {
        {"erro rotina Tdmdb::AbreCadItemsNCM: ", [this] { m->AbreCadItemsNCM("101"); }, "13 FROM A003_CAD_NCM A"},
        {"erro rotina Tdmdb::AbreCadItemsNCMTodos: ", [this] { m->AbreCadItemsNCMTodos({}); },
         "14 FROM A003_CAD_NCM A"},
        {"erro rotina Tdmdb::CsNCMEstruturado: ", [this] { m->CsNCMEstruturado(); }, "14 FROM A003_CAD_NCM A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prefixo);
        // Emptied for each case, so that a query which shows nothing cannot pass on the text of
        // the one before.
        mensagem.clear();
        QString lancado;
        try {
            c.abre();
        } catch (const std::exception& e) {
            lancado = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(mensagem.startsWith(c.prefixo)) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains("A003_CAD_NCM")) << "the server's words name the table";
        EXPECT_TRUE(lancado.startsWith(c.prefixo)) << lancado.toStdString();
        EXPECT_TRUE(linhas.contains(c.linha)) << linhas.join(" / ").toStdString();
        // The caller never received a pair it could give back, so the failing method has to
        // release it before it raises the error.
        EXPECT_EQ(m->pool().Ocupados(), 0);
    }
}

}  // namespace
