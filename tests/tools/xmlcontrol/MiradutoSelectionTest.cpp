// The company, establishment and period selection, reached from the main
// window's "Define Contribuinte" after "Abre": the road to a new current
// service, the restore of the stored one, the three registers and the import
// of the company export file.

#include "MiradutoFixture.h"
#include "MiradutoSelecao.h"
#include "TestSupport.h"

#include "common/CadastroPagina.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace miradutoteste;
using miraduto::ServicoAtual;

namespace {

// The program as it starts, with the selection window and the query module;
// the control database opened by "Abre".
struct Selecao : SelecaoServico {
    using SelecaoServico::SelecaoServico;
    // Commands go straight to the control database, past the window and its registers, so the
    // database must already be open, through Abre or AbreBancoDeDados.
    void Insere(const QStringList& comandos) {
        for (const QString& c : comandos) p.db->EnviaComandoDb(c);
    }
    // "Define Contribuinte"; corpo drives the window while it is shown.
    void Define(const std::function<void()>& corpo) {
        // Stands in for the modal loop: the window is shown, pending events are run so that it is
        // laid out before corpo clicks on it, and the dialog's result is handed back once it is
        // hidden. The function stays installed until the next Define replaces it, so what corpo
        // captures by reference must not be used by a later opening.
        s->MostraModal = [this, corpo] {
            s->show();
            QApplication::processEvents();
            corpo();
            s->hide();
            return s->result();
        };
        // The click runs corpo before it returns, which is why checks written after Define can
        // look at the outcome. A failed ASSERT inside corpo leaves only that lambda: the window is
        // still hidden and the rest of the test goes on.
        p.w->Button12->click();
    }
    // Pages are counted from 1 in these tests while the control counts from 0: index 5 is page 6.
    int Pagina() const { return s->PageControl1->ActivePageIndex() + 1; }
    QStringList Tabela(const QString& sql) { return Linhas(p.Banco(), sql); }
    QStringList Erros() const { return miradutoteste::Erros(p.dialogos); }
};

// A double-click on a row of the grid, as the user gives it (the row is
// clicked first); linha -1: on the grid where it shows no row.
void DuploClique(ui::DBGrid* g, int linha) {
    // A point near the corner, used when there is no row to aim at. A failed Linha also gives -1,
    // so its result passed on directly ends as a double-click here and the page check after it
    // fails.
    QPoint ponto(3, 3);
    if (linha >= 0) {
        // visualRect answers in viewport coordinates, so the events must be sent to the viewport
        // and not to the grid itself. The first cell of the row is the target.
        ponto = g->visualRect(g->model()->index(linha, 0)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, ponto);
    }
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, ponto);
}

// Tests pick these commands by position: 0 ALFA, 1 BETA, 2 LOJA A, 3 LOJA B, 4 and 5 the periods
// of the two establishments. Parents come before their children. BETA has no establishment, and
// the two periods share their dates, so just the establishment tells them apart. A new command
// belongs at the end, or the indexes used below shift.
const QStringList kCadastro = {
    "INSERT INTO A01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (11111111000191, 'ALFA', 'A')",
    "INSERT INTO A01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (22222222000191, 'BETA', 'B')",
    "INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, "
    "END_MUNICIPIO, END_UF) VALUES (10, 11111111000191, 'LOJA A', 11111111000191, 'RUA', 'DAS FLORES', '10', "
    "'SALVADOR', 'BA')",
    "INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (20, 11111111000191, 'LOJA B', 11111111000272)",
    "INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (100, 10, 'P10', "
    "'2019-01-01', '2019-12-31')",
    "INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (200, 20, 'P20', "
    "'2019-01-01', '2019-12-31')",
};

// The row of the grid whose field shows the text, made the current one as a
// click makes it; -1 when none.
int Linha(ui::DBGrid* g, const char* campo, const QString& texto) {
    // The search moves the grid's own dataset, so a text that is not found leaves it at the end
    // instead of on its former row. Values are compared as the text the field gives, which for a
    // date is the form 01/01/2020.
    fb::Query* q = g->DataSet();
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName(QLatin1String(campo)).AsString() == texto) {
            // RecNo counts from 1 and the model's rows from 0: the first record is row 0. The
            // click then makes that row current for the buttons that alter or delete.
            const int linha = q->RecNo() - 1;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(linha, 0)).center());
            return linha;
        }
    return -1;
}

// Latin-1 maps each byte to one character, so the text can be searched whatever bytes the file
// holds.
QString Texto(const QString& caminho) { return QString::fromLatin1(Le(caminho)); }

}  // namespace

// Four openings of the window in one program, each starting from the service the one before it
// left: chosen, kept, left by return, and changed halfway then abandoned. Their order matters,
// since page 6 needs the service that the first opening defines.
TEST(MiradutoSelection, TheRoadToANewServiceAndPageSixWithAServiceDefined) {
    Selecao t;
    t.Abre();
    ASSERT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    t.Insere(kCadastro);

    // Company, establishment, period, "OK".
    t.Define([&] {
        EXPECT_EQ(t.Pagina(), 1);
        EXPECT_FALSE(t.s->PageControl1->TabsVisible());
        ASSERT_EQ(t.s->DBGrid1->model()->rowCount(), 2);
        // Row 0 is ALFA, the company that owns both establishments. The double-click both chooses
        // the row and turns the page, and the next grid shows just the children of that choice:
        // two establishments here, then the one period of LOJA A.
        DuploClique(t.s->DBGrid1, 0);
        ASSERT_EQ(t.Pagina(), 2);
        EXPECT_EQ(t.s->EditEmpresaCnpj2->text(), QStringLiteral("11.111.111/0001-91"));
        EXPECT_EQ(t.s->EditEmpresaNome2->text(), QStringLiteral("ALFA"));
        ASSERT_EQ(t.s->DBGrid2->model()->rowCount(), 2);
        DuploClique(t.s->DBGrid2, 0);
        ASSERT_EQ(t.Pagina(), 3);
        // The address is put together from the columns that hold something: the complement and the
        // district are NULL in this row and leave no empty commas behind.
        EXPECT_EQ(t.s->EditEstab3->text(), QStringLiteral("RUA, DAS FLORES, 10, SALVADOR - BA"));
        ASSERT_EQ(t.s->DBGrid3->model()->rowCount(), 1);
        DuploClique(t.s->DBGrid3, 0);
        ASSERT_EQ(t.Pagina(), 4);
        EXPECT_EQ(t.s->StringGrid1->rowCount(), 22);
        // "OK" is what turns the choice into the current service. The checks that follow look at
        // it in three places: ServicoAtual in memory, the main window's grid, and the
        // configuration file.
        t.s->BitBtn6->click();
    });
    EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    EXPECT_EQ(ServicoAtual.Empresa.codigo, QStringLiteral("11111111000191"));
    EXPECT_EQ(ServicoAtual.Estab.CODIGO, QStringLiteral("10"));
    EXPECT_EQ(ServicoAtual.Exerc.CODESTAB, QStringLiteral("10"));
    EXPECT_EQ(ServicoAtual.Exerc.DATAINICIO, QStringLiteral("01/01/2019"));
    EXPECT_EQ(ServicoAtual.Exerc.DATAFIM, QStringLiteral("31/12/2019"));
    EXPECT_FALSE(t.p.w->StringGrid2->isHidden());
    const QString cfg = Texto(t.p.Cfg());
    for (const char* linha : {"codigo=11111111000191", "CODESTAB=10", "DATAINICIO=01/01/2019", "DATAFIM=31/12/2019"})
        EXPECT_TRUE(cfg.contains(QLatin1String(linha))) << linha;
    // Each grid holds a query of the module's pool while it is in use. A query not returned would
    // stay taken for the next opening of the window.
    EXPECT_EQ(t.m->pool().Ocupados(), 0) << "OK gives the three grids back";

    // With a service defined the window opens on page 6: "MANTÉM" writes
    // the same service again and answers true.
    ASSERT_TRUE(QFile::remove(t.p.Cfg()));
    // The configuration file was removed just before, so finding it again after this opening
    // proves a new write and not a leftover of the first one.
    t.Define([&] {
        EXPECT_EQ(t.Pagina(), 6);
        EXPECT_EQ(t.s->StringGrid2->rowCount(), 22);
        t.s->BitBtn10->click();
    });
    EXPECT_TRUE(Texto(t.p.Cfg()).contains(QStringLiteral("CODESTAB=10")));
    EXPECT_EQ(ServicoAtual.Estab.CODIGO, QStringLiteral("10"));

    // "&Retorna" answers false: nothing written.
    ASSERT_TRUE(QFile::remove(t.p.Cfg()));
    t.Define([&] {
        EXPECT_EQ(t.Pagina(), 6);
        t.s->BitBtn4->click();
    });
    EXPECT_FALSE(QFile::exists(t.p.Cfg()));

    // "ALTERA" starts again; another company clears what had been chosen
    // below it; a double-click on an empty grid is refused and the page stays.
    t.Define([&] {
        // Going back to page 1 does not empty the choice by itself. It is the double-click on
        // another company that clears the establishment and the period, which belonged to ALFA and
        // would otherwise be paired with BETA.
        t.s->BitBtn11->click();
        ASSERT_EQ(t.Pagina(), 1);
        EXPECT_EQ(t.s->ServicoEscolhido.Estab.CODIGO, QStringLiteral("10")) << "the last choice kept until then";
        DuploClique(t.s->DBGrid1, 1);
        ASSERT_EQ(t.Pagina(), 2);
        EXPECT_EQ(t.s->ServicoEscolhido.Empresa.codigo, QStringLiteral("22222222000191"));
        EXPECT_TRUE(t.s->ServicoEscolhido.Estab.CODIGO.isEmpty());
        EXPECT_TRUE(t.s->ServicoEscolhido.Exerc.DATAINICIO.isEmpty());
        ASSERT_EQ(t.s->DBGrid2->model()->rowCount(), 0);
        // BETA has no establishments, so there is no row to aim at and the click lands on the bare
        // viewport.
        DuploClique(t.s->DBGrid2, -1);
        EXPECT_EQ(t.Erros(), QStringList{QStringLiteral("nenhum registro selecionado")});
        EXPECT_EQ(t.Pagina(), 2);
        // Return steps back one page at a time: from 2 to 1, and from page 1 out of the window.
        t.s->TabSheet2->BotaoRetorna->click();
        EXPECT_EQ(t.Pagina(), 1);
        t.s->TabSheet1->BotaoRetorna->click();
    });
    EXPECT_EQ(ServicoAtual.Empresa.codigo, QStringLiteral("11111111000191")) << "cancelled: the service unchanged";
    EXPECT_EQ(t.m->pool().Ocupados(), 0);
}

// Restoring goes from company to establishment to period, and the cases stop it at each of these
// steps. What was loaded before the stop remains, except when the company itself is gone: then the
// establishment code read from the file is cleared too.
TEST(MiradutoSelection, RestoreFindsTheStoredCompanyEstablishmentAndThePeriodOfThatEstablishment) {
    const QByteArray empresa = "[EMPRESA]\r\ncodigo=11111111000191\r\n";
    // The strings are what ServicoAtual must hold afterwards. The period is its code written as
    // text, "0" standing for none found.
    struct Caso {
        const char* porque;
        QByteArray cfg;
        bool resposta;
        QString empresa, nomeEmpresa, estab, nomeEstab, periodo;
        QString erro;  // the start of the error raised, when one is
    };
    // An empty date and an absent one part ways here: DATAINICIO= with nothing after it answers
    // false, while a file without the period keys leaves the date as "0" and raises the error.
    // Periods 100 and 200 have equal dates, so a search by dates alone could answer 100 for
    // establishment 20, where 200 is expected.
    const Caso casos[] = {
        {"no company code: false, the service as read", "[ESTABELECIMENTO]\r\ncodigo=10\r\n", false, "", "", "10", "",
         "0"},
        {"company gone: false, cleared", "[EMPRESA]\r\ncodigo=99\r\n[ESTABELECIMENTO]\r\ncodigo=10\r\n", false, "", "",
         "", "", "0"},
        {"establishment gone: false, the company kept", empresa + "[ESTABELECIMENTO]\r\ncodigo=77\r\n", false,
         "11111111000191", "ALFA", "77", "", "0"},
        {"empty dates: false, company and establishment loaded",
         empresa + "[ESTABELECIMENTO]\r\ncodigo=10\r\n[EXERCICIO]\r\nCODESTAB=10\r\nDATAINICIO=\r\nDATAFIM=\r\n", false,
         "11111111000191", "ALFA", "10", "LOJA A", "0"},
        {"the period of the stored establishment",
         empresa + "[ESTABELECIMENTO]\r\ncodigo=10\r\n[EXERCICIO]\r\nCODESTAB=10\r\nDATAINICIO=01/01/2019\r\n"
                   "DATAFIM=31/12/2019\r\n",
         true, "11111111000191", "ALFA", "10", "LOJA A", "100"},
        {"the same dates for another establishment: that establishment's period",
         empresa + "[ESTABELECIMENTO]\r\ncodigo=20\r\n[EXERCICIO]\r\nCODESTAB=20\r\nDATAINICIO=01/01/2019\r\n"
                   "DATAFIM=31/12/2019\r\n",
         true, "11111111000191", "ALFA", "20", "LOJA B", "200"},
        {"a stored date \"0\" (no period keys): the error", empresa + "[ESTABELECIMENTO]\r\ncodigo=10\r\n", false,
         "11111111000191", "ALFA", "10", "LOJA A", "0", "ERRO TFrSelServico::RestauraObjetoServico\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // The database is opened directly and not with Abre, whose button also restores the stored
        // service: the register rows have to be in place before the one restore under test.
        Selecao t(c.cfg);
        t.p.db->AbreBancoDeDados();
        t.Insere(kCadastro);
        // The free pairs are counted before and after, so that the restore is shown to return its
        // queries on each way out, the raised error included.
        const int livresAntes = consulta::QueryPool::NumeroPares - t.m->pool().Ocupados();
        QString erro;
        bool resposta = false;
        try {
            resposta = t.s->RestauraObjetoServico();
        } catch (const std::exception& e) {
            erro = consulta::TextoDoErro(e);
        }
        EXPECT_EQ(resposta, c.resposta);
        // Just the start is compared, because the text of the cause follows it. A case with no
        // expected error must raise none at all.
        if (c.erro.isEmpty()) EXPECT_TRUE(erro.isEmpty()) << erro;
        else EXPECT_TRUE(erro.startsWith(c.erro)) << erro;
        EXPECT_EQ(ServicoAtual.Empresa.codigo, c.empresa);
        EXPECT_EQ(ServicoAtual.Empresa.nome, c.nomeEmpresa);
        EXPECT_EQ(ServicoAtual.Estab.CODIGO, c.estab);
        EXPECT_EQ(ServicoAtual.Estab.NOME, c.nomeEstab);
        EXPECT_EQ(QString::number(ServicoAtual.Exerc.CODIGO), c.periodo);
        EXPECT_EQ(consulta::QueryPool::NumeroPares - t.m->pool().Ocupados(), livresAntes);
    }
}

// NULL and an empty text look the same once a row is turned into text. COALESCE writes 'nulo' for
// the first, so the two can be told apart in the expected rows.
const QString kEndereco = QStringLiteral(
    "SELECT CODIGO, NOME, COALESCE(END_LOGRAD_TIPO, 'nulo'), COALESCE(END_BAIRRO, 'nulo'), COALESCE(END_UF, 'nulo') "
    "FROM A02_ESTAB ORDER BY CODIGO");

// One program is driven through adding, refusing, altering and deleting, with the tables read once
// the window has closed. The rows and key numbers expected at the end depend on each step before
// them.
TEST(MiradutoRegisters, CompanyAndEstablishmentPanelsWriteTheirRowsAndGuardTheirDeletes) {
    Selecao t;
    t.Abre();
    // One company with one establishment with one period: both parents have a child, which is what
    // makes their deletes refusable.
    t.Insere({kCadastro[0], kCadastro[2], kCadastro[4]});
    auto& d = t.p.dialogos;
    t.Define([&] {
        registros::CadastroPagina* e = t.s->TabSheet1;
        // Empty code: the next key; a typed code is kept; names whole with
        // their apostrophes; an empty state registration is NULL.
        e->BotaoAdiciona->click();
        EXPECT_FALSE(e->EditChave->isReadOnly());
        EXPECT_EQ(QApplication::focusWidget(), e->Edit("INSCRICAO"));
        e->Edit("NOME")->setText("D'ÁVILA & CIA");
        e->Edit("FANTASIA")->setText("O'NEIL");
        // The answer is queued before the click, because the question is asked and answered while
        // the click is still running.
        d.answerYes();
        e->BotaoOk->click();
        EXPECT_TRUE(e->Painel->isHidden());
        e->BotaoAdiciona->click();
        // Just the code and the inscription are filled here. The name and the trade name are
        // stored as empty text and not as NULL, as the row "33333333000191 |  |  | 123" shows at
        // the end.
        e->EditChave->setText("33333333000191");
        e->Edit("INSCRICAO")->setText("123");
        d.answerYes();
        e->BotaoOk->click();
        EXPECT_EQ(d.questions().last(), QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
        // A letter in a digits-only box is dropped and the keys typed with
        // it kept: its message waits until they have reached the box, and
        // comes once for the whole burst.
        e->BotaoAdiciona->click();
        e->Edit("INSCRICAO")->setText("12");
        // The box already holds 12. The keys 3, 4, 5 and 6 are added and x and y dropped, giving
        // 123456: a refused letter does not take the digits around it.
        QTest::keyClicks(e->Edit("INSCRICAO"), "3x45y6");
        EXPECT_EQ(e->Edit("INSCRICAO")->text(), QStringLiteral("123456"));
        EXPECT_TRUE(t.Erros().isEmpty()) << "no box takes the focus while the keys come";
        // The message comes from a delay after the keys, so the test waits for it, for three
        // seconds at most, and needs the event loop to run meanwhile.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !t.Erros().isEmpty(); }, 3000));
        EXPECT_EQ(t.Erros(), QStringList{QStringLiteral("digite apenas números")});
        // The key box has the same filter as the inscription, and its own burst adds a second
        // message to the list.
        QTest::keyClicks(e->EditChave, "9a");
        EXPECT_EQ(e->EditChave->text(), QStringLiteral("9"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.Erros().size() == 2; }, 3000));
        // No to the confirmation: nothing written, the panel closed.
        d.answerNo();
        e->BotaoOk->click();
        EXPECT_TRUE(e->Painel->isHidden());

        // A company with an establishment is not deleted.
        ASSERT_GE(Linha(t.s->DBGrid1, "CODIGO", "11111111000191"), 0);
        // The delete acts on the current row, which the Linha call just above has set by clicking
        // it. The confirmation is still asked, and the refusal comes after the yes, as a plain
        // message.
        e->BotaoExclui->click();
        d.answerYes();
        e->BotaoOk->click();
        EXPECT_EQ(d.messages().last(), QStringLiteral("EMPRESA não pode ser excluida"));
        EXPECT_TRUE(e->Painel->isHidden());

        // Establishments of ALFA: an empty name is refused by the database
        // and the panel stays; address fields NULL on add, '' on alter.
        DuploClique(t.s->DBGrid1, Linha(t.s->DBGrid1, "CODIGO", "11111111000191"));
        ASSERT_EQ(t.Pagina(), 2);
        registros::CadastroPagina* b = t.s->TabSheet2;
        b->BotaoAdiciona->click();
        // A new establishment starts with its company's CNPJ already typed in.
        EXPECT_EQ(b->Edit("CNPJ")->text(), QStringLiteral("11111111000191"));
        EXPECT_EQ(QApplication::focusWidget(), b->Edit("CNPJ"));
        // The error list grows through the whole test, with two entries from the digit boxes
        // already in it, so what counts is the difference.
        const int errosAntes = t.Erros().size();
        d.answerYes();
        b->BotaoOk->click();
        ASSERT_EQ(t.Erros().size(), errosAntes + 1);
        EXPECT_TRUE(t.Erros().last().contains(QStringLiteral("NOME"))) << t.Erros().last().toStdString();
        EXPECT_FALSE(b->Painel->isHidden());
        // The panel is still the same add: the missing name is typed over what remained there and
        // confirmed a second time.
        b->Edit("NOME")->setText("FILIAL");
        b->Edit("CNPJ")->setText("11111111000272");
        d.answerYes();
        b->BotaoOk->click();
        EXPECT_TRUE(b->Painel->isHidden());
        // The refused add had drawn key 1, so the accepted one gets 2. Reusing the number would
        // make the expected "2 | FILIAL" fail.
        ASSERT_EQ(t.s->DBGrid2->model()->rowCount(), 2);
        // The key drawn for the refused row stays spent.
        EXPECT_EQ(t.Tabela(kEndereco), (QStringList{"2 | FILIAL | nulo | nulo | nulo", "10 | LOJA A | RUA | nulo | BA"}));
        // The row is looked up by name, since its code was drawn by the program and not chosen by
        // the test.
        ASSERT_GE(Linha(t.s->DBGrid2, "NOME", "FILIAL"), 0);
        b->BotaoAltera->click();
        // Altering writes the address boxes as they stand, empty ones included: END_LOGRAD_TIPO
        // and END_UF go from NULL to '' in this row, while LOJA A, which is not altered, keeps its
        // NULL district name "nulo".
        b->Edit("END_BAIRRO")->setText("CENTRO");
        // A state registration of 14 digits, typed key by key, is kept whole.
        b->Edit("INSCRICAO")->clear();
        // Fourteen digits are far past a 32-bit number, whose limit is 2147483647, so a box or a
        // conversion of that size would lose part of it.
        QTest::keyClicks(b->Edit("INSCRICAO"), "12345678901234");
        d.answerYes();
        b->BotaoOk->click();
        EXPECT_EQ(d.questions().last(), QStringLiteral("você está propondo uma ALTERAÇÃO. Confirma esta operação?"));

        // An establishment with a period is not deleted.
        ASSERT_GE(Linha(t.s->DBGrid2, "CODIGO", "10"), 0);
        b->BotaoExclui->click();
        d.answerYes();
        b->BotaoOk->click();
        EXPECT_EQ(d.messages().last(), QStringLiteral("EMPRESA não pode ser excluida"));
        b->BotaoRetorna->click();
        t.s->TabSheet1->BotaoRetorna->click();
    });
    // The blank code became 1. An inscription that is NULL shows as -1, and 'nulo' would appear if
    // a name had been stored as NULL instead of empty.
    EXPECT_EQ(t.Tabela("SELECT CODIGO, COALESCE(NOME, 'nulo'), COALESCE(FANTASIA, 'nulo'), COALESCE(INSCRICAO, -1) "
                       "FROM A01_EMPRESA ORDER BY CODIGO"),
              (QStringList{"1 | D'ÁVILA & CIA | O'NEIL | -1", "11111111000191 | ALFA | A | -1",
                           "33333333000191 |  |  | 123"}));
    EXPECT_EQ(t.Tabela("SELECT CODEMPRESA, CNPJ FROM A02_ESTAB ORDER BY CODIGO"),
              (QStringList{"11111111000191 | 11111111000272", "11111111000191 | 11111111000191"}));
    EXPECT_EQ(t.Tabela(kEndereco), (QStringList{"2 | FILIAL |  | CENTRO | ", "10 | LOJA A | RUA | nulo | BA"}));
    EXPECT_EQ(t.Tabela("SELECT NOME, COALESCE(INSCRICAO, -1) FROM A02_ESTAB ORDER BY CODIGO"),
              (QStringList{"FILIAL | 12345678901234", "LOJA A | -1"}));
    // The period survives both refused deletes.
    EXPECT_EQ(t.Tabela("SELECT COUNT(*) FROM A03_PERIODO"), QStringList{"1"});
}

// A letter refused in a digits-only box is said after the keys stop, and
// only while the user is still at that box: leaving the box or its page
// first drops the message.
TEST(MiradutoRegisters, ADigitsBoxsLateMessageIsDroppedOnceTheUserHasLeftTheBoxOrItsPage) {
    Selecao t;
    t.Abre();
    t.Insere(kCadastro);
    auto& d = t.p.dialogos;
    // sai is what the user does between the refused key and the moment the message is due; avisa
    // tells whether the message must still come.
    struct Caso {
        const char* nome;
        std::function<void(registros::CadastroPagina*)> sai;
        bool avisa;
    };
    const Caso casos[] = {
        {"stays in the box", [](registros::CadastroPagina*) {}, true},
        {"goes to another box", [](registros::CadastroPagina* e) { e->Edit("NOME")->setFocus(); }, false},
        {"leaves the page",
         [&t](registros::CadastroPagina*) { t.s->PageControl1->setActivePage(t.s->TabSheet2); }, false},
    };
    t.Define([&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            registros::CadastroPagina* e = t.s->TabSheet1;
            // The previous case may have left another page in front, and a box on a hidden page
            // cannot take the focus.
            t.s->PageControl1->setActivePage(e);
            e->BotaoAdiciona->click();
            QLineEdit* caixa = e->Edit("INSCRICAO");
            caixa->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), caixa);
            const int antes = t.Erros().size();
            // The 1 is kept and the x dropped at once. The message alone is delayed, which leaves
            // the time for sai to run first.
            QTest::keyClicks(caixa, "1x");
            EXPECT_EQ(caixa->text(), QStringLiteral("1"));
            c.sai(e);
            if (c.avisa) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return t.Erros().size() > antes; }, 3000));
                EXPECT_EQ(t.Erros().mid(antes), QStringList{QStringLiteral("digite apenas números")});
            } else {
                // A message that must not come cannot be waited for, so the test lets three times
                // the delay go by. The wait follows the page's own constant and stays long enough
                // if that changes.
                QTest::qWait(3 * registros::CadastroPagina::EsperaAvisoDigitosMs);
                EXPECT_EQ(t.Erros().mid(antes), QStringList{}) << "no message once the user has left";
            }
            // The panel closed without writing anything.
            t.s->PageControl1->setActivePage(e);
            // Answering no closes the add, so the next case can open a new one on the same page.
            d.answerNo();
            e->BotaoOk->click();
            ASSERT_TRUE(e->Painel->isHidden());
        }
    });
}

// The establishment starts with the whole of 2019 taken. Both ends of a period count as inside it:
// 31/12/2019 is refused as a start and 01/01/2020 accepted.
TEST(MiradutoRegisters, PeriodsOfOneEstablishmentNeverOverlap) {
    Selecao t;
    t.Abre();
    // LOJA B comes without its period, so that the last case can give it the dates LOJA A already
    // has.
    t.Insere({kCadastro[0], kCadastro[2], kCadastro[3], kCadastro[4]});
    // Cases run in order in one database and build on each other: the third adds the 2020 period
    // that the two alterations then work on.
    struct Caso {
        const char* porque;
        int op;          // 1 add, 2 alter the period starting 01/01/2020
        const char* estab;
        const char* inicio;
        const char* fim;
        QString recusa;  // empty: accepted
    };
    const QString sobrepoe = QStringLiteral("a data inicial ou a data final já fazem parte de algum período cadastrado");
    // A period from 01/06/2018 to 30/06/2020 has neither of its ends inside 2019, yet covers it,
    // so comparing the new ends with the stored periods is not enough. In "altered within itself",
    // 01/01 to 30/11/2020 lies inside the stored 2020 row: the row being altered must not count
    // against itself.
    const Caso casos[] = {
        {"starts on the last day of 2019", 1, "10", "31/12/2019", "31/01/2020", sobrepoe},
        {"encloses 2019", 1, "10", "01/06/2018", "30/06/2020", sobrepoe},
        {"starts the day after 2019 ends", 1, "10", "01/01/2020", "31/12/2020", ""},
        {"2020 altered into 2019", 2, "10", "01/03/2019", "30/04/2019", sobrepoe},
        {"2020 altered within itself", 2, "10", "01/01/2020", "30/11/2020", ""},
        {"ends before it starts", 1, "10", "10/10/2021", "01/10/2021",
         QStringLiteral("a data final não pode ser anterior à data inicial")},
        {"the same dates for another establishment", 1, "20", "01/01/2019", "31/12/2019", ""},
    };
    auto& d = t.p.dialogos;
    t.Define([&] {
        DuploClique(t.s->DBGrid1, 0);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.porque);
            // Each case goes in again through its establishment, because the return at the end of
            // the loop leads back to page 2.
            DuploClique(t.s->DBGrid2, Linha(t.s->DBGrid2, "CODIGO", QString::fromLatin1(c.estab)));
            ASSERT_EQ(t.Pagina(), 3);
            registros::CadastroPagina* p = t.s->TabSheet3;
            if (c.op == 2) {
                ASSERT_GE(Linha(t.s->DBGrid3, "DATA_INICIO", "01/01/2020"), 0);
                p->BotaoAltera->click();
            } else {
                p->BotaoAdiciona->click();
            }
            p->Edit("DATA_INICIO")->setText(c.inicio);
            p->Edit("DATA_FINAL")->setText(c.fim);
            const int errosAntes = t.Erros().size();
            // The order of the dates is checked before the confirmation and the overlap after it.
            // An answer queued for the first kind would find no question and be left for a later
            // case.
            if (c.recusa != QStringLiteral("a data final não pode ser anterior à data inicial")) d.answerYes();
            p->BotaoOk->click();
            if (c.recusa.isEmpty()) {
                EXPECT_EQ(t.Erros().size(), errosAntes);
                EXPECT_TRUE(p->Painel->isHidden());
            } else {
                ASSERT_EQ(t.Erros().size(), errosAntes + 1);
                EXPECT_EQ(t.Erros().last(), c.recusa);
                EXPECT_FALSE(p->Painel->isHidden()) << "the panel stays with what was typed";
                // The refused panel is still open with its dates; giving it up writes nothing and
                // frees the page for the next case.
                p->BotaoDesiste->click();
            }
            p->BotaoRetorna->click();
        }
        t.s->TabSheet2->BotaoRetorna->click();
        t.s->TabSheet1->BotaoRetorna->click();
    });
    // What is left is the outcome of all the cases together: 2019 untouched, 2020 shortened to
    // 30/11, and the one period of establishment 20.
    EXPECT_EQ(t.Tabela("SELECT CODESTAB, DATA_INICIO, DATA_FINAL FROM A03_PERIODO ORDER BY CODESTAB, DATA_INICIO"),
              (QStringList{"10 | 01/01/2019 | 31/12/2019", "10 | 01/01/2020 | 30/11/2020", "20 | 01/01/2019 | 31/12/2019"}));
}

namespace {

// The company export file as written by hand: two companies, three
// establishments, two periods, a blank line between them.
const QByteArray kExportacao =
    "01->11222333000181;ALFA LTDA;ALFA;123456;\r\n"
    "02->5;11222333000181;MATRIZ;123;11222333000181;RUA;DAS FLORES;;10;CENTRO;;SALVADOR;40000000;BA;\r\n"
    "02->7;11222333000181;FILIAL;;11222333000262;AV;SETE;SALA 2;200;;;SALVADOR;40000001;BA;\r\n"
    "\r\n"
    "01->44555666000199;BETA A\xc7O SA;;;\r\n"
    "02->9;44555666000199;BETA UNICA;;44555666000199;;;;;;;;;;\r\n"
    "03->1;5;EXERCICIO 2019;01/01/2019;31/12/2019;\r\n"
    "03->2;9;ANO 2020;01/01/2020;31/12/2020;\r\n";

}  // namespace

// Imported rows bring their own codes, so the keys the program draws later have to start above
// them. Establishments 5 and 9 are stored and the next one is 10; the highest company is
// 44555666000199 and the next is 44555666000200.
TEST(MiradutoCompanyImport, ConfirmedLinesAreWrittenTogetherAndTheKeysGoOnAboveThem) {
    Selecao t;
    t.Abre();
    const QString arquivo = t.p.programa.file("empresas.txt");
    Grava(arquivo, kExportacao);
    auto& d = t.p.dialogos;
    t.Define([&] {
        // The answers follow the lines of the file: ALFA, establishments 5 and 7, BETA,
        // establishment 9, and the two periods. The third one is the no, so code 7 is not stored,
        // while the lines after it go on.
        d.answerOpenFile(arquivo);
        // Seven statements; the second establishment left out.
        d.answerYes().answerYes().answerNo().answerYes().answerYes().answerYes().answerYes();
        t.s->Button3->click();
        EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
        ASSERT_EQ(d.questions().size(), 7) << "a blank line asks nothing";
        // The question is the statement itself. The last NULL is for a fifth column of the table,
        // which has no field in a company line.
        EXPECT_EQ(d.questions().first(),
                  QStringLiteral("INSERT INTO A01_EMPRESA\nVALUES ( \n11222333000181,\n'ALFA LTDA',\n'ALFA',\n"
                                 "123456,\nNULL\n)?"));
        EXPECT_EQ(t.s->DBGrid1->model()->rowCount(), 2) << "the company grid refreshed";

        // The next establishment added draws above the imported codes.
        DuploClique(t.s->DBGrid1, 0);
        // The CNPJ is not typed: it comes from ALFA, the company double-clicked, and appears as
        // such in the stored row 10.
        registros::CadastroPagina* b = t.s->TabSheet2;
        b->BotaoAdiciona->click();
        b->Edit("NOME")->setText("NOVA");
        d.answerYes();
        b->BotaoOk->click();
        EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
        b->BotaoRetorna->click();

        // A company added with its code left blank draws above the imported
        // CNPJs, past 2^31.
        registros::CadastroPagina* e = t.s->TabSheet1;
        e->BotaoAdiciona->click();
        e->Edit("NOME")->setText("GAMA");
        d.answerYes();
        e->BotaoOk->click();
        EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
        EXPECT_TRUE(e->Painel->isHidden());
        EXPECT_EQ(d.questions().last(),
                  QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
        EXPECT_EQ(t.s->DBGrid1->model()->rowCount(), 3);
        e->BotaoRetorna->click();
    });
    // The byte C7 of the file is read as "Ç", so the import takes it as Latin-1. Empty fields of
    // the file give NULL, where the panel's add gives an empty trade name for GAMA.
    EXPECT_EQ(t.Tabela("SELECT CODIGO, NOME, COALESCE(FANTASIA, 'nulo'), COALESCE(INSCRICAO, -1) FROM A01_EMPRESA "
                       "ORDER BY CODIGO"),
              (QStringList{"11222333000181 | ALFA LTDA | ALFA | 123456", "44555666000199 | BETA AÇO SA | nulo | -1",
                           "44555666000200 | GAMA |  | -1"}));
    // The columns stand in the order of the fields in an "02" line, all fourteen of them, so a
    // value shifted by one field shows at once.
    const QString colunas = QStringLiteral(
        "CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_COMPLEM, END_NUMERO, "
        "END_BAIRRO, END_DISTRITO, END_MUNICIPIO, END_CEP, END_UF");
    EXPECT_EQ(t.Tabela("SELECT " + colunas + " FROM A02_ESTAB ORDER BY CODIGO"),
              (QStringList{"5 | 11222333000181 | MATRIZ | 123 | 11222333000181 | RUA | DAS FLORES |  | 10 | CENTRO |  | "
                           "SALVADOR | 40000000 | BA",
                           "9 | 44555666000199 | BETA UNICA |  | 44555666000199 |  |  |  |  |  |  |  |  | ",
                           "10 | 11222333000181 | NOVA |  | 11222333000181 |  |  |  |  |  |  |  |  | "}));
    // Rows 9 and 10 are the two: one from empty fields of the file, the other from empty boxes of
    // the panel. Row 5 has its state filled.
    EXPECT_EQ(t.Tabela("SELECT COUNT(*) FROM A02_ESTAB WHERE END_UF IS NULL AND END_COMPLEM IS NULL"), QStringList{"2"})
        << "empty fields are NULL";
    EXPECT_EQ(t.Tabela("SELECT CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL FROM A03_PERIODO ORDER BY CODIGO"),
              (QStringList{"1 | 5 | EXERCICIO 2019 | 01/01/2019 | 31/12/2019", "2 | 9 | ANO 2020 | 01/01/2020 | 31/12/2020"}));
}

// A file can be refused at two moments. The reading checks each line before any question is asked;
// the database can still refuse a row after its confirmation, and then the rows accepted before it
// are undone as well.
TEST(MiradutoCompanyImport, ABadLineIsNamedAndARefusedRowTakesTheWholeFileBack) {
    struct Caso {
        const char* porque;
        QByteArray arquivo;
        int perguntas;   // statements confirmed before the refusal
        QString erro;    // the start of the error shown
        bool cortada;    // whether it names a last line without its end
    };
    // Common start of the import's errors. A %1 in the expected text stands for the path of the
    // file, known once the case has its own program.
    const QString prefixo = QStringLiteral("ERRO ROTINA TFrSelServico::Button3Click (IMPORTANDO EMPRESA TXT): ");
    // Refused by its reading: every line named, nothing asked.
    const auto recusado = [&](const char* linhas) {
        return prefixo + QStringLiteral("arquivo %1 recusado, nada foi gravado:\n") + QString::fromUtf8(linhas);
    };
    const Caso casos[] = {
        {"an unknown record type", "01->1;A;;;\r\n09->x\r\n", 0,
         recusado("linha 2: tipo de registro não previsto: '09->', a linha abre com um de: 01->, 02->, 03->"), false},
        {"a record kind alone", "01->\r\n01->1;A;;;\r\n", 0, recusado("linha 1: 1 campo(s), o leiaute pede 4"), false},
        {"too few fields", "01->1;A;;;\r\n02->5;1;LOJA;\r\n", 0, recusado("linha 2: 4 campo(s), o leiaute pede 14"),
         false},
        {"a date that is no date", "03->1;5;X;31/02/2019;31/12/2019;\r\n", 0,
         recusado("linha 1: campo 4 (DATA_INICIO): '31/02/2019' não é uma data"), false},
        {"a year of two digits", "03->1;5;X;01/01/2019;31/12/19;\r\n", 0,
         recusado("linha 1: campo 5 (DATA_FINAL): '31/12/19' não é uma data"), false},
        {"a CNPJ with a letter", "01->1;A;;;\r\n02->5;1;LOJA;;11.222.333/0001-8X;;;;;;;;;\r\n", 0,
         recusado("linha 2: campo 5 (CNPJ): '11.222.333/0001-8X' não é um código de dígitos"), false},
        {"a name longer than its column", "01->1;" + QByteArray(1001, 'N') + ";;\r\n", 0,
         recusado("linha 1: campo 2 (NOME): texto de 1001 caracteres, a coluna guarda até 1000"), false},
        {"every faulty line", "01->X;A;;\r\n01->2;B;;\r\n01->3;;;\r\n", 0,
         recusado("linha 1: campo 1 (CODIGO): 'X' não é um código de dígitos\nlinha 3: campo 2 (NOME): vazio"), false},
        {"a company code already stored", "01->1;A;;;\r\n01->44555666000199;OUTRA;;;\r\n", 2,
         prefixo + QStringLiteral("linha 2 recusada; nada foi gravado:"), false},
        {"a line holding a NUL", QByteArray("01->1;A;;;\r\n01->2;B\0X;;;\r\n", 25), 0,
         recusado("linha 2: byte NUL na posição 8"), false},
        {"only CRs", "\r\r\r", 0, prefixo + QStringLiteral("arquivo %1 sem nenhum registro: nada foi gravado"), false},
        {"a bad line before a last line without its end", "09->x\r\n01->2;B;;;", 0,
         recusado("linha 1: tipo de registro não previsto: '09->'"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Selecao t;
        t.Abre();
        // This company is the duplicate that one case runs into, and in each case the one row that
        // must remain.
        t.Insere({"INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (44555666000199, 'BETA')"});
        const QString arquivo = t.p.programa.file("empresas.txt");
        Grava(arquivo, c.arquivo);
        auto& d = t.p.dialogos;
        t.Define([&] {
            d.answerOpenFile(arquivo);
            // Only as many answers as questions expected: a question too many or too few shows in
            // the count checked below.
            for (int i = 0; i < c.perguntas; ++i) d.answerYes();
            t.s->Button3->click();
            t.s->TabSheet1->BotaoRetorna->click();
        });
        EXPECT_EQ(d.questions().size(), c.perguntas);
        ASSERT_EQ(t.Erros().size(), 1);
        // arg is called just where there is a marker, since Qt warns when it finds none to
        // replace.
        const QString erro = c.erro.contains(QStringLiteral("%1")) ? c.erro.arg(arquivo) : c.erro;
        EXPECT_TRUE(t.Erros().first().startsWith(erro)) << t.Erros().first().toStdString();
        // A refused last line cut short says so in its refusal; a whole one,
        // or a line refused before it, does not.
        EXPECT_EQ(t.Erros().first().contains(QStringLiteral("última linha sem fim de linha")), c.cortada)
            << t.Erros().first().toStdString();
        EXPECT_EQ(t.Tabela("SELECT CODIGO FROM A01_EMPRESA"), QStringList{"44555666000199"}) << "nothing written";
        EXPECT_EQ(t.Tabela("SELECT COUNT(*) FROM A02_ESTAB UNION ALL SELECT COUNT(*) FROM A03_PERIODO"),
                  (QStringList{"0", "0"}));
    }
}

// The company file the audit's export writes (every separator, NULL as an
// empty field, a last field left empty) is read whole: each value stored as
// the audit held it.
TEST(MiradutoCompanyImport, TheAuditsExportOfACompanyIsStoredWhole) {
    Selecao t;
    t.Abre();
    const QString arquivo = testsupport::fixturePath(QStringLiteral("exports/exportaemp_12345678000195.txt"));
    auto& d = t.p.dialogos;
    t.Define([&] {
        d.answerOpenFile(arquivo);
        // One company, two establishments and two periods, each with its own question.
        for (int i = 0; i < 5; ++i) d.answerYes();
        t.s->Button3->click();
        t.s->TabSheet1->BotaoRetorna->click();
    });
    EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    EXPECT_EQ(d.questions().size(), 5);
    EXPECT_EQ(t.Tabela("SELECT CODIGO, NOME, COALESCE(FANTASIA, 'nulo'), INSCRICAO FROM A01_EMPRESA"),
              QStringList{"12345678000195 | AÇÚCAR & CIA | nulo | 290000300"});
    EXPECT_EQ(t.Tabela("SELECT CODIGO, CODEMPRESA, NOME, COALESCE(INSCRICAO, -1), CNPJ, COALESCE(END_LOGRAD_NOME, 'nulo'), "
                       "COALESCE(END_UF, 'nulo') FROM A02_ESTAB ORDER BY CODIGO"),
              (QStringList{"201 | 12345678000195 | MATRIZ SÃO JOÃO | 290000300 | 12345678000195 | DAS AÇUCENAS | TO",
                           "202 | 12345678000195 | FILIAL | -1 | 12345678000276 | nulo | nulo"}));
    // A date read as a column comes as 01/01/2015, but cast to text it comes as 2015-12-31. The
    // cast is needed so that COALESCE can put 'nulo' in place of an open final date.
    EXPECT_EQ(t.Tabela("SELECT CODESTAB, DESCRICAO, DATA_INICIO, COALESCE(CAST(DATA_FINAL AS VARCHAR(10)), 'nulo') FROM "
                       "A03_PERIODO ORDER BY DATA_INICIO"),
              (QStringList{"201 | EXERCÍCIO 2015 | 01/01/2015 | 2015-12-31", "201 | 2016 | 01/01/2016 | nulo"}));
    // Nothing the reading found to say of it.
    for (const QString& m : d.messages()) EXPECT_FALSE(m.startsWith(QStringLiteral("arquivo "))) << m.toStdString();
}

// A file in LF CR ends reads as one in CR LF; a last line without its end
// that passes every check is stored and named once the import ends.
TEST(MiradutoCompanyImport, LfCrEndsReadAsCrLfAndAWholeLastLineWithoutItsEndIsStoredAndNamed) {
    Selecao t;
    t.Abre();
    const QString arquivo = t.p.programa.file("empresas.txt");
    Grava(arquivo, "01->11222333000181;ALFA;;;\n\r02->5;11222333000181;LOJA;;;;;;;;;;;TO");
    auto& d = t.p.dialogos;
    t.Define([&] {
        d.answerOpenFile(arquivo);
        d.answerYes().answerYes();
        t.s->Button3->click();
        t.s->TabSheet1->BotaoRetorna->click();
    });
    EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    EXPECT_EQ(d.questions().size(), 2) << "no blank line between the two";
    EXPECT_EQ(t.Tabela("SELECT CODIGO, NOME FROM A01_EMPRESA ORDER BY CODIGO"), (QStringList{"11222333000181 | ALFA"}));
    EXPECT_EQ(t.Tabela("SELECT CODIGO, NOME, END_UF FROM A02_ESTAB"), (QStringList{"5 | LOJA | TO"}));
    // last() on an empty list is undefined, so the test stops here when no message came.
    ASSERT_FALSE(d.messages().isEmpty());
    EXPECT_EQ(d.messages().last(), QStringLiteral("arquivo ") + arquivo + QStringLiteral(":\n") +
                                       QStringLiteral("linha 2: última linha sem fim de linha: o arquivo pode estar cortado"));
}

// The values in the forms the number and date literals take: a CNPJ and an
// inscription with their marks stored as their digits, a date of one-digit
// day and month, fields after a kind's last not read.
TEST(MiradutoCompanyImport, CodesWithTheirMarksAndShortDatesAreStoredAsTheirLiteralsTakeThem) {
    Selecao t;
    t.Abre();
    const QString arquivo = t.p.programa.file("empresas.txt");
    // Marks are dropped and the digits kept: 29.000.030-0 becomes 290000300. The date is read day
    // first, so 1/2/2020 is the first of February. The establishment line has two fields more than
    // the fourteen of its kind, and they do not make it faulty.
    Grava(arquivo, "01->1;ALFA;;29.000.030-0;\r\n"
                   "02->5;1;LOJA;29.000.030-0;11.222.333/0001-81;;;;;;;;;GO;MAIS;CAMPOS\r\n"
                   "03->1;5;ANO;1/2/2020;31/12/2020;\r\n");
    auto& d = t.p.dialogos;
    t.Define([&] {
        d.answerOpenFile(arquivo);
        d.answerYes().answerYes().answerYes();
        t.s->Button3->click();
        t.s->TabSheet1->BotaoRetorna->click();
    });
    EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    EXPECT_EQ(t.Tabela("SELECT CODIGO, INSCRICAO FROM A01_EMPRESA"), QStringList{"1 | 290000300"});
    EXPECT_EQ(t.Tabela("SELECT CODIGO, INSCRICAO, CNPJ, END_UF FROM A02_ESTAB"),
              QStringList{"5 | 290000300 | 11222333000181 | GO"});
    EXPECT_EQ(t.Tabela("SELECT CODESTAB, DATA_INICIO, DATA_FINAL FROM A03_PERIODO"),
              QStringList{"5 | 01/02/2020 | 31/12/2020"});
}

// A last line without its end whose form cannot tell it whole (cut in a
// field, at a separator, with its last field empty): the lines before it
// stored, that line left out and named once the import ends.
TEST(MiradutoCompanyImport, ALastLineThatCannotBeToldWholeIsLeftOutAndTheLinesBeforeItStored) {
    const struct {
        const char* porque;
        QByteArray ultima;
        const char* nomeada;
    } casos[] = {
        {"cut in a name", "02->7;1;LO", "linha 3: 3 campo(s), o leiaute pede 14"},
        {"cut in a date", "03->2;5;Y;01/01/2020;31/12/20", "linha 3: campo 5 (DATA_FINAL): '31/12/20'"},
        {"cut after a separator", "03->2;5;Y;01/01/2020;", "linha 3: campo 5 (DATA_FINAL): vazio, último da linha"},
        {"its last field left out", "03->2;5;Y;01/01/2020", "linha 3: 4 campo(s), o leiaute pede 5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        Selecao t;
        t.Abre();
        const QString arquivo = t.p.programa.file("empresas.txt");
        Grava(arquivo, "01->1;ALFA;;;\r\n02->5;1;LOJA;;;;;;;;;;;;\r\n" + c.ultima);
        auto& d = t.p.dialogos;
        t.Define([&] {
            d.answerOpenFile(arquivo);
            // Two answers for the two complete lines; the one left out gets no question.
            d.answerYes().answerYes();
            t.s->Button3->click();
            t.s->TabSheet1->BotaoRetorna->click();
        });
        EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
        EXPECT_EQ(d.questions().size(), 2);
        // One company, one establishment, no period: leaving the last line out does not take back
        // the others.
        EXPECT_EQ(t.Tabela("SELECT COUNT(*) FROM A01_EMPRESA UNION ALL SELECT COUNT(*) FROM A02_ESTAB UNION ALL "
                           "SELECT COUNT(*) FROM A03_PERIODO"),
                  (QStringList{"1", "1", "0"}));
        ASSERT_FALSE(d.messages().isEmpty());
        const QString aviso = d.messages().last();
        EXPECT_TRUE(aviso.startsWith(QStringLiteral("arquivo ") + arquivo + QStringLiteral(":\n") +
                                     QString::fromUtf8(c.nomeada)))
            << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(QStringLiteral("a linha ficou de fora"))) << aviso.toStdString();
    }
}

// A period closing a file without its last line end is stored when its last
// date is whole, and the line is named.
TEST(MiradutoCompanyImport, APeriodOnALastLineWithoutItsEndIsStoredWhenItsLastDateIsWhole) {
    Selecao t;
    t.Abre();
    t.Insere({"INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (44555666000199, 'BETA')"});
    const QString arquivo = t.p.programa.file("empresas.txt");
    Grava(arquivo, "02->9;44555666000199;BETA UNICA;;44555666000199;;;;;;;;;;\r\n"
                   "03->1;9;ANO 2019;01/01/2019;31/12/2019\r\n03->2;9;ANO 2020;01/01/2020;31/12/2020");
    auto& d = t.p.dialogos;
    t.Define([&] {
        d.answerOpenFile(arquivo);
        d.answerYes().answerYes().answerYes();
        t.s->Button3->click();
        t.s->TabSheet1->BotaoRetorna->click();
    });
    EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    EXPECT_EQ(d.questions().size(), 3);
    EXPECT_EQ(t.Tabela("SELECT CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL FROM A03_PERIODO ORDER BY DATA_INICIO"),
              (QStringList{"9 | ANO 2019 | 01/01/2019 | 31/12/2019", "9 | ANO 2020 | 01/01/2020 | 31/12/2020"}));
    ASSERT_FALSE(d.messages().isEmpty());
    EXPECT_EQ(d.messages().last(), QStringLiteral("arquivo ") + arquivo + QStringLiteral(":\n") +
                                       QStringLiteral("linha 3: última linha sem fim de linha: o arquivo pode estar cortado"));
}

// Here the restore runs from the button that opens the database, with the stored service complete,
// and the main window must then let the user go on to the control window.
TEST(MiradutoSelection, AServiceRestoredAtOpeningLeadsToTheControlWindowAndItsImportPage) {
    Selecao t("[EMPRESA]\r\ncodigo=11111111000191\r\n[ESTABELECIMENTO]\r\ncodigo=10\r\n[EXERCICIO]\r\nCODESTAB=10\r\n"
              "DATAINICIO=01/01/2019\r\nDATAFIM=31/12/2019\r\n");
    // The database filled before the program opens it.
    t.p.db->AbreBancoDeDados();
    t.Insere(kCadastro);
    // Closed again so that Abre finds the database as at a start: filled, but not yet open.
    t.p.db->FechaBancoDeDados();
    miraduto::Tdmmiraduto leitor;
    miraduto::dmmiraduto = &leitor;
    miraduto::TFrMiraduto controle;
    miraduto::FrMiraduto = &controle;
    // Liga is given a copy of the links already in place with one more added, so the grid and
    // company links made by the fixture are still there.
    miraduto::TFrInicialMiraduto::Ligacoes l = t.p.w->ligacoes();
    l.ControlaXmls = [] { miraduto::FrMiraduto->Execute(); };
    t.p.w->Liga(l);

    t.Abre();
    EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    EXPECT_FALSE(t.p.w->StringGrid2->isHidden()) << "the stored service restored whole";
    EXPECT_EQ(ServicoAtual.Exerc.CODIGO, 100);
    ASSERT_TRUE(t.p.w->Button6->isEnabled());
    int vezes = 0;
    // The expectations in this function count for nothing if it does not run, so vezes proves that
    // the control window was opened, and once.
    controle.MostraModal = [&] {
        ++vezes;
        EXPECT_EQ(controle.PageControl1->ActivePageIndex(), 0);
        EXPECT_TRUE(controle.Panel12->text().contains(QStringLiteral("CNPJ: 11111111000191"))) << controle.Panel12->text();
        // From the first page, index 0, this button leads straight to index 4.
        controle.BitBtn11->click();
        EXPECT_EQ(controle.PageControl1->ActivePageIndex(), 4) << "the import pages";
    };
    t.p.w->Button6->click();
    EXPECT_EQ(vezes, 1);
    EXPECT_TRUE(t.Erros().isEmpty()) << t.Erros().join('\n').toStdString();
    // The two objects are locals of this test and die at its end; the globals must not go on
    // pointing at them into the next test.
    miraduto::FrMiraduto = nullptr;
    miraduto::dmmiraduto = nullptr;
}

// "Pega nos XMLs importados" whose store cannot be opened says why and stays
// on the company page, its grid empty.
TEST(MiradutoSelection, PegaNosXmlsImportadosWhoseStoreCannotOpenSaysWhyAndStaysOnTheCompanyPage) {
    // semModulo chooses between a link that is not set and one that is set but throws. motivo is
    // the second line of the error, different in the two cases under the same first line.
    struct Caso {
        const char* porque;
        bool semModulo;
        QString motivo;
    };
    const Caso casos[] = {
        {"no store module", true, QStringLiteral("módulo XML não disponível")},
        {"a store that fails to open", false, QStringLiteral("banco do armazém recusado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Selecao t;
        t.Abre();
        t.Insere(kCadastro);
        if (c.semModulo) {
            // An empty function stands for a program without the store module: it has to be tested
            // before it is called.
            t.s->AbreArmazem = nullptr;
        } else {
            // The text thrown here is the one expected back at the end of the error, so the cause
            // reaches the user unchanged.
            t.s->AbreArmazem = [] { throw std::runtime_error("banco do armazém recusado"); };
            t.s->CsCnpjCpfEmitDest = [] { return static_cast<ui::DataSource*>(nullptr); };
        }
        t.Define([&] {
            ASSERT_EQ(t.Pagina(), 1);
            t.s->Button1->click();
            ASSERT_EQ(t.Erros().size(), 1);
            EXPECT_EQ(t.Erros().first(),
                      QStringLiteral("ERRO ROTINA TFrSelServico::Button1Click: BANCO DE DADOS DO MODULO XML ANEXADO NÃO FOI "
                                     "ABERTO\n") + c.motivo);
            EXPECT_EQ(t.Pagina(), 1);
            // The grid must not be left attached to a source of a store that did not open.
            EXPECT_EQ(t.s->DBGrid4->dataSource(), nullptr);
            t.s->TabSheet1->BotaoRetorna->click();
        });
    }
}
