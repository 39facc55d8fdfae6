// The application query window: its pickers over a temporary application
// database filled here, the window shown through a scripted modal run.

#include "../db/query/AplicacaoTeste.h"

#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "db/application/Criaviewsbrevanton.h"
#include "app/TFrInicial.h"
#include "queries/Triagemconsultasapl.h"
#include "reports/Triagemrelatorios.h"
#include "reports/TFrRelatorios2.h"
#include "report/Preview.h"
#include "audit/TFrSelServico.h"
#include "records/RegistrosReferencia.h"
#include "records/TInfMva.h"
#include "records/TInfNcm.h"
#include "records/TInfOsImp.h"
#include "records/TInfVistorias.h"
#include "records/TInfUsuario.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

namespace {

// Decodes a literal as UTF-8, so that accented headings and messages such as "SERVIÇOS" compare
// equal to the window's text whatever the locale. An expected text with an accent or a "´" in it
// has to go through here.
QString U(const char* s) { return QString::fromUtf8(s); }

// Base fixture. A test first hands Roteiro the user's actions, then calls an entry of the window;
// the entry runs those actions in place of a modal loop and returns its value, and the test checks
// that value and that the pool holds no query. The helpers that read a list work inside the
// script, while the page's grid still has its data.
class JanelaConsultaApl : public Aplicacao {
protected:
    void SetUp() override {
        // The base set-up comes first because Dados writes through Sql. The module pointer and the
        // rows are both in place before the window is built.
        Aplicacao::SetUp();
        // The global module pointer is saved here and put back in TearDown, so that it does not
        // stay on this test's module once the test is over.
        moduloAnterior = dmarquivosapl;
        dmarquivosapl = &dm;
        Dados();
        janela = std::make_unique<TFrConsultaApl>();
    }
    void TearDown() override {
        // The window goes first, while dmarquivosapl still points at the module it worked with;
        // the pointer and the base follow, in the reverse order of SetUp.
        janela.reset();
        dmarquivosapl = moduloAnterior;
        Aplicacao::TearDown();
    }
    // Two separate chains that the expected values depend on: order 123, taxpayer 111, company 10
    // BETA, establishment 100 and periods 1 and 2; order 201, taxpayer 222, company 20 ALFA,
    // establishment 200 and period 3. Code order and name order are opposite: ALFA has the higher
    // codes but sorts first by name, so a list in the wrong order shows up. Changing a row here
    // changes expectations in many tests.
    void Dados() {
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (123, '2021-01-10', '2019-01-01', '2019-12-31', 1, 5, 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (201, '2021-03-11', '2020-01-01', '2020-06-30', 2, 6, 3)");
        // The row carries no job title, just FUNCAO 501; the auditor picker is expected to give
        // CARLOS back with the cargo "Auditor Fiscal".
        Sql("INSERT INTO OS_SERVIDOR_1 (CADASTRO, NOME, FUNCAO, CODIGOIMP) VALUES (10, 'CARLOS', 501, 1)");
        Sql("INSERT INTO OS_SERVIDOR_1 (CADASTRO, NOME, FUNCAO, CODIGOIMP) VALUES (20, 'DORA', 2, 1)");
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (123, 111, 1)");
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (201, 222, 3)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (10, 'BETA LTDA', 'BETA', 111)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (20, 'ALFA SA', 'ALFA', 222)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (100, 10, 'BETA MATRIZ', 111, "
            "11222333000181)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (200, 20, 'ALFA UNICA', 222, "
            "44555666000100)");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1, 100, 'BETA 2020', '2020-01-01', '2020-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (2, 100, 'BETA 2019', '2019-01-01', '2019-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (3, 200, 'ALFA 2018', '2018-01-01', '2018-12-31')");
    }
    // What the user does while the window is shown; the run's result is
    // the window's.
    void Roteiro(std::function<void(TFrConsultaApl&)> acao) {
        // The script is kept by copy, so it outlives this call and runs again at each later entry
        // until another Roteiro replaces it. Whatever an action captures by reference must
        // therefore still exist when the entry is called. The result is read after the action, so
        // it reflects the buttons the action clicked.
        janela->MostraModal = [this, acao] {
            ++mostrada;
            acao(*janela);
            return janela->result();
        };
    }
    // Valid while the page is filled. Once an entry has returned, the grid has no data source and
    // there is nothing to dereference. Ask again after a re-sort or a refill instead of holding
    // the reference, because the grid may then be on another query.
    fb::Query& Lista(int pagina) { return *janela->Grade(pagina)->dataSource()->DataSet(); }
    // Moves the page's list to the row whose field has the value.
    void Vai(int pagina, const char* campo, const QVariant& valor) {
        // A fatal assertion in a helper leaves the helper alone: the failure is recorded, but the
        // calling script goes on with the cursor where the failed search left it.
        ASSERT_TRUE(Lista(pagina).Locate(QString::fromLatin1(campo), valor)) << campo;
    }
    // Marks add up over calls. The codes a picker returns do not follow the order of marking: with
    // 100 marked before 200, page 14 gives "200, 100", since ALFA's row stands above BETA's in the
    // list.
    void Marca(int pagina, const char* campo, const QVariant& valor) {
        Vai(pagina, campo, valor);
        janela->Grade(pagina)->setCurrentRowSelected(true);
    }
    // Finds a column by its field, so tests do not depend on the position of columns in the grid.
    // Gives -1 when no column shows that field.
    int ColunaDe(int pagina, const char* campo) {
        ui::DBGrid* g = janela->Grade(pagina);
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    }

    Tdmarquivosapl* moduloAnterior = nullptr;
    std::unique_ptr<TFrConsultaApl> janela;
    // Counts the modal runs. Comparing it before and after an entry shows that the entry opened
    // the window exactly once.
    int mostrada = 0;
};

// Flattens the record into one string with the validity flag in front, so a whole record compares
// in one check. Order 201 gives "1|201|11/03/2021|01/01/2020|30/06/2020|2|6|3"; the cleared record
// gives "0|0||||0|0|0", where the number is the text "0" while the three dates are empty.
QString Texto(const TInfOsImp& r) {
    return QStringList{r.Valido() ? "1" : "0", r.numero, r.data, r.PERIODO_INI, r.PERIODO_FIM, QString::number(r.CAMPO1),
                       QString::number(r.CAMPO2), QString::number(r.CODIGOIMP)}
        .join('|');
}

// Every picker: the page it opens with its heading, what the user does on
// it, and what comes back on OK and when the window is left with "&Retorna".
struct CasoSeletor {
    const char* nome;
    // Counted from 1, as in TabSheet, Grade and Titulo; the page control's own index is one less.
    int pagina;
    const char* titulo;
    // Calls the entry and turns what it returns into text, so that pickers returning codes,
    // numbers or whole records share one table and one comparison.
    std::function<QString(TFrConsultaApl&)> entrada;
    // Gets the fixture as well as the window, because moving to a row, marking rows and queuing
    // answers are the fixture's work. For a list that cannot be confirmed, the action just shows
    // that nothing is chosen, and comOk equals semOk.
    std::function<void(JanelaConsultaApl*, TFrConsultaApl&)> confirma;
    const char* comOk;
    // The cleared value is not always empty text: a numeric picker gives "0" and a record may have
    // "0" in some of its fields.
    const char* semOk;
};

}  // namespace

// Offers the protected helpers publicly. The actions in the case tables hold a pointer to a base
// fixture, and C++ does not let a test class reach protected members through a base pointer, so
// they go through these forwarding methods.
class SeletoresConsultaApl : public JanelaConsultaApl {
public:
    // Installs the script for one case and runs nothing itself; the caller must call the entry
    // next. The page and its heading are checked before anything is clicked, then the case's
    // action or the return button ends the run. The case is copied into the script, so it need not
    // outlive this call.
    void Confirma(const CasoSeletor& c, bool ok) {
        Roteiro([this, c, ok](TFrConsultaApl& j) {
            EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(c.pagina)) << c.nome;
            EXPECT_EQ(j.Titulo(c.pagina)->text(), U(c.titulo)) << c.nome;
            if (ok)
                c.confirma(this, j);
            else
                j.Retorna(c.pagina)->click();
        });
    }
    void VaiPublico(int p, const char* campo, const QVariant& v) { Vai(p, campo, v); }
    int Lista22() { return Lista(22).RecordCount(); }
    int Linhas26() { return Lista(26).RecordCount(); }
    void MarcaPublico(int p, const char* campo, const QVariant& v) { Marca(p, campo, v); }
    ui::ScriptedDialogs& Dialogos() { return dialogos; }
};

TEST_F(SeletoresConsultaApl, EachPickerOpensItsPageAndReturnsTheConfirmedRowOrItsClearedValue) {
    using J = JanelaConsultaApl;
    // What comes back is often not the field used to find the row. Page 9 is searched by name and
    // returns the company code, page 12 is searched by period and returns a registration, and page
    // 23 is searched by registration and returns the order number.
    const CasoSeletor casos[] = {
        {"os importada", 1, "CONSULTA ORDENS DE SERVIÇOS IMPORTADAS",
         [](TFrConsultaApl& j) { return Texto(j.SelecionaOsImportada()); },
         [](J* t, TFrConsultaApl& j) {
             auto* s = static_cast<SeletoresConsultaApl*>(t);
             s->VaiPublico(1, "NUMERO", 201);
             // The answer must be queued before the double click, because the question is asked
             // and answered inside that click. The check on pending answers in the loop below
             // fails if the question is not asked.
             s->Dialogos().answerYes();
             j.DuploClique(1);
         },
         "1|201|11/03/2021|01/01/2020|30/06/2020|2|6|3", "0|0||||0|0|0"},
        {"auditor da os", 2, "CADASTRO DE OS-AUDITORES 1",
         [](TFrConsultaApl& j) {
             const TInfServidor s = j.SelecionaAuditorOs();
             return QStringList{s.Ok() ? "1" : "0", s.cadastro, s.nome, s.cargo}.join('|');
         },
         [](J* t, TFrConsultaApl& j) {
             static_cast<SeletoresConsultaApl*>(t)->VaiPublico(2, "CADASTRO", 10);
             j.DuploClique(2);
         },
         "1|10|CARLOS|Auditor Fiscal", "0|0||"},
        {"empresa auditada", 9, "CADASTRO DE EMPRESAS AUDITORIA antigo",
         [](TFrConsultaApl& j) { return j.SelecionaEmpresaAuditada(); },
         [](J* t, TFrConsultaApl& j) {
             // Found by name, returned by code: ALFA SA is company 20.
             static_cast<SeletoresConsultaApl*>(t)->VaiPublico(9, "NOME", "ALFA SA");
             j.DuploClique(9);
         },
         "20", ""},
        {"empresa das os por inscricao", 11, "EMPRESAS DAS OS´s", [](TFrConsultaApl& j) { return j.SelecionaContribOs(); },
         [](J* t, TFrConsultaApl& j) {
             auto* s = static_cast<SeletoresConsultaApl*>(t);
             s->VaiPublico(11, "INSCRICAO", 222);
             s->Dialogos().answerYes();
             j.BtEmpresa->click();
         },
         "222", ""},
        {"empresa das os pela os", 11, "EMPRESAS DAS OS´s", [](TFrConsultaApl& j) { return j.SelecionaContribOs(); },
         [](J* t, TFrConsultaApl& j) {
             auto* s = static_cast<SeletoresConsultaApl*>(t);
             s->VaiPublico(11, "INSCRICAO", 222);
             s->Dialogos().answerYes();
             // Both buttons of page 11 return the registration. On the row of order 201 this one
             // also gives "222", not the order number.
             j.BtOrdServ->click();
         },
         "222", ""},
        {"todos os exercicios", 12, "CONSULTA TODAS EMPRESAS/ESTAB/EXERC",
         [](TFrConsultaApl& j) { return j.ConsultaTodosExercicios(); },
         [](J* t, TFrConsultaApl& j) {
             // Period 3 belongs to establishment 200, whose INSCRICAO is 222, so "222" comes back
             // rather than the period code 3.
             static_cast<SeletoresConsultaApl*>(t)->VaiPublico(12, "CODIGO", 3);
             j.DuploClique(12);
         },
         "222", ""},
        {"estabelecimentos marcados", 14, "SELECIONA EMPRESAS/ESTAB",
         [](TFrConsultaApl& j) { return j.SelecionaCodigosEstab(); },
         [](J* t, TFrConsultaApl& j) {
             auto* s = static_cast<SeletoresConsultaApl*>(t);
             // Marked in code order on purpose of the check: the expected "200, 100" has them the
             // other way round, so the result cannot come from the order of marking.
             s->MarcaPublico(14, "CODIGO", 100);
             s->MarcaPublico(14, "CODIGO", 200);
             j.BotaoSeleciona(14)->click();
         },
         "200, 100", ""},
        {"estabelecimentos sem marca", 14, "SELECIONA EMPRESAS/ESTAB",
         [](TFrConsultaApl& j) { return j.SelecionaCodigosEstab(); },
         [](J*, TFrConsultaApl& j) { j.BotaoSeleciona(14)->click(); }, "", ""},
        {"contribuinte da os", 23, "CONTRIBUINTES DA OS - Tab Contribuintes 1",
         [](TFrConsultaApl& j) { return j.SelecionaOsContribuinte(); },
         [](J* t, TFrConsultaApl& j) {
             // The row of taxpayer 222 is the one of order 201, and that order number is the value
             // returned.
             static_cast<SeletoresConsultaApl*>(t)->VaiPublico(23, "INSCRICAO", 222);
             j.DuploClique(23);
         },
         "201", ""},
        // The only reading of the list: nothing confirms it.
        {"contribuintes de todas as os", 18, "CONTRIBUINTES DE TODAS AS OS's",
         [](TFrConsultaApl& j) { return j.SelecionaNumeroOs(); }, [](J*, TFrConsultaApl& j) { j.DuploClique(18); }, "",
         ""},
        // Empty lists: a double click does nothing and the cleared value comes
        // back.
        {"itens mva sem linhas", 20, "CONSULTA ÍTENS MVAs TODOS",
         [](TFrConsultaApl& j) { return QString::number(j.SelecionaItemMva()); },
         [](J*, TFrConsultaApl& j) { j.DuploClique(20); }, "0", "0"},
        {"cest sem linhas", 27, "CONSULTA CEST´s TODAS AS VIGÊNCIAS",
         [](TFrConsultaApl& j) { return QString::number(j.SelecionaItemCest().ok); },
         [](J*, TFrConsultaApl& j) { j.DuploClique(27); }, "0", "0"},
    };
    for (const CasoSeletor& c : casos) {
        // The cancelled run follows the confirmed one on the same window, so a value left over
        // from the first run would show up where the cleared value is expected.
        for (bool ok : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (ok ? " ok" : " retorna"));
            dialogos.clear();
            // The script has to be installed before the entry is called, since the entry is what
            // runs it.
            Confirma(c, ok);
            const int antes = mostrada;
            EXPECT_EQ(c.entrada(*janela), U(ok ? c.comOk : c.semOk));
            EXPECT_EQ(mostrada, antes + 1);
            // An answer still waiting would mean that a question the case expects was not asked.
            EXPECT_EQ(dialogos.pendingAnswers(), 0);
            // The entry gave its list back to the pool.
            EXPECT_EQ(dm.pool().Ocupados(), 0);
            // With its query given back to the pool, the grid must not go on pointing at it.
            EXPECT_EQ(janela->Grade(c.pagina)->dataSource(), nullptr);
        }
    }
}

TEST_F(JanelaConsultaApl, TheServiceOrderQuestionAnsweredNoKeepsTheWindowOnThatRow) {
    Roteiro([this](TFrConsultaApl& j) {
        Vai(1, "NUMERO", 123);
        // The row is noted before the refused question, so that the check after "No" can show the
        // cursor did not move.
        const int linha = Lista(1).RecNo();
        dialogos.answerNo();
        j.DuploClique(1);
        EXPECT_EQ(dialogos.questions(), QStringList{"seleciona a OS 123?"});
        // A result other than Accepted shows that "No" did not close the run. The same double
        // click, answered "Yes", then confirms the same row without a new search.
        EXPECT_NE(j.result(), QDialog::Accepted);
        EXPECT_EQ(Lista(1).RecNo(), linha);
        dialogos.answerYes();
        j.DuploClique(1);
    });
    const TInfOsImp r = janela->SelecionaOsImportada();
    EXPECT_TRUE(r.Valido());
    EXPECT_EQ(r.numero, "123");
    EXPECT_EQ(r.CODIGOIMP, 1);
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
}

TEST_F(JanelaConsultaApl, PageElevensDoubleClickOnlyShowsItsHint) {
    Roteiro([](TFrConsultaApl& j) { j.DuploClique(11); });
    // The script clicks no button, so the run ends without a confirmation and the entry gives its
    // cleared value.
    EXPECT_EQ(janela->SelecionaContribOs(), "");
    EXPECT_EQ(dialogos.messages(),
              QStringList{U("clique em um dos botões acima: \n\t[EMPRESA] para selecionar empresa\n\t"
                            "[ORD. SERV.] para selecionar Ordem de Serviço")});
}

TEST_F(JanelaConsultaApl, RepeatedEntriesHoldNoQueryOfTheWindow) {
    Roteiro([](TFrConsultaApl& j) {
        // A second fill of the same grid while shown releases the first.
        j.Preenche(12);
        // With the fill done by the entry, the same grid has now been filled three times in one
        // run. If a refill kept the earlier query, the pool would still count it after the entry
        // returns.
        j.Preenche(12);
    });
    // The script stays installed, so each of the three entries repeats both refills; a query lost
    // per entry would be caught in the first pass.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(janela->ConsultaTodosExercicios(), "");
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
}

TEST_F(JanelaConsultaApl, ReSortingReturnsToTheFirstRowOrKeepsRowNumberAndColumn) {
    // Page 12 re-sorts to its first row: by CODIGO the first is period 1.
    Roteiro([this](TFrConsultaApl& j) {
        // Starts away from the first row, on period 3. After the click on CODIGO the cursor is on
        // row 1, period 1; after the click on NOME_ESTAB row 1 is period 3, because ALFA UNICA
        // sorts before BETA MATRIZ.
        Vai(12, "CODIGO", 3);
        j.TituloClicado(12, ColunaDe(12, "CODIGO"));
        EXPECT_EQ(Lista(12).RecNo(), 1);
        EXPECT_EQ(Lista(12).FieldByName("CODIGO").AsString(), "1");
        j.TituloClicado(12, ColunaDe(12, "NOME_ESTAB"));
        // ALFA UNICA's single period comes first by establishment name.
        EXPECT_EQ(Lista(12).FieldByName("CODIGO").AsString(), "3");
    });
    janela->ConsultaTodosExercicios();

    // Page 18 keeps the row number and the column, not the record: the
    // default order is by OS (123 then 201), by INSCRICAO descending it is
    // 222 (OS 201) then 111 (OS 123).
    Roteiro([this](TFrConsultaApl& j) {
        Vai(18, "OS", 201);
        ASSERT_EQ(Lista(18).RecNo(), 2);
        // The selected column is deliberately not the one clicked afterwards: if the click on OS
        // moved the selection to OS, the last check would fail.
        j.Grade(18)->setSelectedIndex(ColunaDe(18, "NOME"));
        j.TituloClicado(18, ColunaDe(18, "OS"));
        EXPECT_EQ(Lista(18).RecNo(), 2);
        EXPECT_EQ(j.Grade(18)->SelectedIndex(), ColunaDe(18, "NOME"));
    });
    janela->SelecionaNumeroOs();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(JanelaConsultaApl, TheWindowHidesItsTabsAndNamesEveryPage) {
    EXPECT_EQ(janela->PageControl1->PageCount(), TFrConsultaApl::NumeroPaginas);
    EXPECT_FALSE(janela->PageControl1->TabsVisible());
    EXPECT_FALSE(janela->PageControl2->TabsVisible());
    EXPECT_EQ(janela->LabelCabecalho->text(), U("CONSULTAS NÍVEL DA APLICAÇÃO"));
    // The filter starts ticked. The page 17 test relies on this, since it expects the shortened
    // list before touching the box.
    EXPECT_TRUE(janela->CheckSomenteSemAcoes->isChecked());
    EXPECT_EQ(janela->BotaoSeleciona(7)->text(), "&Seleciona");
    EXPECT_TRUE(janela->BotaoSeleciona(7)->isDefault());
    // Page 7 words its return button differently from the "&Retorna" of other pages, but
    // Retorna(7) still finds it.
    EXPECT_EQ(janela->Retorna(7)->text(), "&Desiste");
}

// The main window's "Consulta Todos os Exercicios" and the audit selection's
// "Consulta OS" open their pages of this window; the other launchers of the
// main window's other-tables page that wait for their windows stay off.
TEST_F(JanelaConsultaApl, TheLaunchersOpenTheirPagesAndTakeTheScriptedAnswer) {
    // The launchers take no window argument and reach it through this global, so it must be set
    // before any click. It is cleared again below, before the fixture destroys the window.
    FrConsultaApl = janela.get();
    QStringList vistos;
    Roteiro([&](TFrConsultaApl& j) {
        // The page control counts from 0, so page 12 has index 11; the window's own accessors
        // count from 1.
        const int pagina = j.PageControl1->ActivePageIndex() + 1;
        vistos << j.Titulo(pagina)->text();
        // One script serves both launchers: on page 12 it confirms period 2, on the other page it
        // leaves by the return button. The headings collected in vistos tell afterwards which
        // pages were opened, and in which order.
        if (pagina == 12) {
            Vai(12, "CODIGO", 2);
            j.DuploClique(12);
        } else {
            j.Retorna(pagina)->click();
        }
    });
    {
        // The main window lives in its own block, so it is gone before the audit selection window
        // is created.
        TFrInicial w;
        QStringList ligados;
        QPushButton* exercicios = nullptr;
        for (QPushButton* b : w.LancadoresOutrasTabelas) {
            if (b->isEnabled()) ligados << b->text();
            if (b->text() == "Consulta Todos os Exercicios") exercicios = b;
        }
        // The whole list is compared, in order. Switching a launcher on or off, renaming it or
        // moving it needs the same change here.
        EXPECT_EQ(ligados, QStringList({U("CAD. DE MUNICÍPIOS"), "Cadastro de tabelas do SIMPLES NACIONAL",
                                        "Cadastro de CFOPs", "NCM ANEXO 1 - NCM ANTECIPAR",
                                        U("CADASTRO DE DOCUMENTOS EXIGÍVEIS"), "ZUF", U("CADASTRO DE SÓCIOS"),
                                        "NOVO CADASTRO DE Empresas", U("Cadastro de MVA´s Da Aplicação"),
                                        U("Estruturas de NCM´s"), "CADASTRO DE ANEXOS AO PAF", U("Tab. Unica de NCM´s"),
                                        U("Requisições de XMLs e Doctos Origens"), "Consulta Todos os Exercicios",
                                        U("Cadastro de Usuários e Definições de Relatórios"), "Importa DADOS do Vorn",
                                        U("Codigos Infrações SEFAZ"), "Monta Importa NCM SubPosi",
                                        U("Monta Importa NCM Ítens"), U("Monta Imp NCM SUB-ÍTENSs"),
                                        U("Códigos de DARF's")}));


        // Stops the test if no launcher bears that caption, since the click would otherwise go
        // through a null pointer.
        ASSERT_TRUE(exercicios);
        exercicios->click();
    }
    {
        TFrSelServico s;
        // Qt ignores click() on a disabled button, so the test stops here instead of failing later
        // for want of an opened page.
        ASSERT_TRUE(s.Button2->isEnabled());
        EXPECT_TRUE(s.Button36->isEnabled());
        s.Button2->click();
    }
    FrConsultaApl = nullptr;
    EXPECT_EQ(vistos, QStringList({"CONSULTA TODAS EMPRESAS/ESTAB/EXERC", U("CONSULTA ORDENS DE SERVIÇOS IMPORTADAS")}));
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Page 17: ticked, only the actions without notices (8 and 9); unticked,
// every action with its count, the cursor on the same row number.
TEST_F(JanelaConsultaApl, TheActionsWithoutNoticesFilterKeepsTheRowNumber) {
    // The actions below point to this taxpayer by CNPJ: their CODCONTRIB holds 11222333000181, not
    // the CODIGO 1.
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (1, 11222333000181, 0, 0, 'BETA', 111)");
    for (int acao : {7, 8, 9})
        Sql(QStringLiteral("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (%1, "
                           "11222333000181, 'ACAO %1')")
                .arg(acao));
    // Action 7 alone gets a notice, so it is the one the ticked filter hides.
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (3, 7, '2022-05-10', 2, 'AI-1')");
    // Reads the list as "action:count" and puts the cursor back on its row number, so it can be
    // called between steps without disturbing what is tested. An action without notices has an
    // empty count, hence "8:" and not "8:0".
    auto acoes = [this] {
        QStringList l;
        fb::Query& q = Lista(17);
        const int linha = q.RecNo();
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("COD_ACAOFISCAL").AsString() + ":" + q.FieldByName("QTE_AI_NF_TE").AsString();
        q.setRecNo(linha);
        return l;
    };
    Roteiro([&](TFrConsultaApl& j) {
        EXPECT_EQ(acoes(), QStringList({"8:", "9:"}));
        // In the filtered list 8, 9 the action 9 is row 2. Unticking the box gives 7, 8, 9; the
        // cursor stays on row 2, which is now action 8, and so the double click returns "8" and
        // not "9".
        Vai(17, "COD_ACAOFISCAL", 9);
        j.CheckSomenteSemAcoes->click();
        EXPECT_FALSE(j.CheckSomenteSemAcoes->isChecked());
        EXPECT_EQ(acoes(), QStringList({"7:1", "8:", "9:"}));
        EXPECT_EQ(Lista(17).RecNo(), 2);
        EXPECT_EQ(Lista(17).FieldByName("COD_ACAOFISCAL").AsString(), "8");
        j.DuploClique(17);
    });
    EXPECT_EQ(janela->SelecionaAcaoFiscal(), "8");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Page 1 writes its values bare, page 14 quotes every one; a cancelled
// dialog writes nothing.
TEST_F(JanelaConsultaApl, ExportsProposeTheirNamesAndQuoteAllButTheServiceOrders) {
    const QString os = pasta.file("os.csv"), estab = pasta.file("estab.csv");
    // A file that cannot be opened gives one marker line, which fails the size checks with a
    // readable value. Lines are split at CR LF, and the empty piece after the last line end is
    // dropped.
    auto le = [](const QString& arquivo) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) return QStringList{"<sem arquivo>"};
        return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    };
    Roteiro([&](TFrConsultaApl& j) {
        // An empty name stands for a cancelled save dialog. Just one answer is queued for it,
        // since no question follows a cancelled save.
        dialogos.answerSaveFile(QString());
        j.Exporta(1)->click();
        Vai(1, "NUMERO", 123);
        // Two answers for one click: the file name, then "No" to the question asked after the file
        // has been written.
        dialogos.answerSaveFile(os).answerNo();
        j.Exporta(1)->click();
    });
    janela->SelecionaOsImportada();
    Roteiro([&](TFrConsultaApl& j) {
        dialogos.answerSaveFile(estab).answerNo();
        j.Exporta(14)->click();
    });
    janela->SelecionaCodigosEstab();
    QStringList nomes;
    for (const auto& s : dialogos.shown())
        if (s.kind == ui::ScriptedDialogs::Kind::SaveFile) nomes << s.defaultName;
    // The cancelled dialog counts too, so the order list's name appears twice before the
    // establishments' one.
    EXPECT_EQ(nomes, QStringList({"OrdensDeServico.CSV", "OrdensDeServico.CSV", "EmpresasEstabAplic.csv"}));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);

    const QStringList linhasOs = le(os);
    // A heading line and one line for each of the two orders.
    ASSERT_EQ(linhasOs.size(), 3);
    EXPECT_TRUE(linhasOs[0].startsWith("CODIGOIMP;DATA;OS2_DATA;NUMERO;PERIODO_INI;PERIODO_FIM")) << linhasOs[0].toStdString();
    // The empty field between the two semicolons is OS2_DATA: order 123 has no second record in
    // this test.
    EXPECT_TRUE(linhasOs[1].startsWith("1;10/01/2021;;123;01/01/2019;31/12/2019")) << linhasOs[1].toStdString();
    EXPECT_FALSE(linhasOs.join("").contains('"'));
    const QStringList linhasEstab = le(estab);
    ASSERT_EQ(linhasEstab.size(), 3);
    // Establishment 200 comes before 100 because the list goes by company name, ALFA SA before
    // BETA LTDA.
    EXPECT_TRUE(linhasEstab[1].startsWith("\"200\";\"ALFA SA\";")) << linhasEstab[1].toStdString();
    EXPECT_TRUE(linhasEstab[2].startsWith("\"100\";\"BETA LTDA\";")) << linhasEstab[2].toStdString();
}

// "Ver detalhes da OS" fills the seven boxes and four lists of the current
// order; back and again on another order leaves four detail lists held,
// beside the order list, and the entry gives all five back.
TEST_F(JanelaConsultaApl, TheOrderDetailsHoldFourListsAtATime) {
    // An auditor for order 123 alone: the fourth detail list must show one row for 123 and none
    // for 201, which proves that it is filled again for the current order.
    Sql("INSERT INTO OS_AUDITOR_1 (OS, CADASTRO, CODIGOIMP) VALUES (123, 10, 1)");
    Roteiro([this](TFrConsultaApl& j) {
        Vai(1, "NUMERO", 123);
        j.BtVerDetalhes->click();
        QStringList caixas;
        for (QLineEdit* e : j.CaixasDetalheOs) caixas << e->text();
        // Import code, date, number, start and end of the period, CAMPO1 and CAMPO2. Later checks
        // rely on this order when they take the box at index 2 as the order number.
        EXPECT_EQ(caixas, QStringList({"1", "10/01/2021", "123", "01/01/2019", "31/12/2019", "1", "5"}));
        EXPECT_EQ(j.PageControl2->ActivePageIndex(), 1);
        EXPECT_TRUE(j.PageControlDetalhesOs->TabsVisible());
        for (ui::DBGrid* g : j.GradesDetalheOs) EXPECT_NE(g->dataSource(), nullptr);
        EXPECT_EQ(j.GradesDetalheOs[3]->dataSource()->DataSet()->RecordCount(), 1);
        // One query for the order list and four for the details. Going back releases the four and
        // leaves 1.
        EXPECT_EQ(dm.pool().Ocupados(), 5);
        j.BtRetornaDetalhesOs->click();
        EXPECT_EQ(j.PageControl2->ActivePageIndex(), 0);
        EXPECT_EQ(dm.pool().Ocupados(), 1);
        Vai(1, "NUMERO", 201);
        j.BtVerDetalhes->click();
        EXPECT_EQ(j.CaixasDetalheOs[2]->text(), "201");
        EXPECT_EQ(j.GradesDetalheOs[3]->dataSource()->DataSet()->RecordCount(), 0);
        // Clicked again with the details already open: the count must stay at 5, so the four
        // earlier queries have to be released before or while the new ones are taken. Without that
        // it would reach 9.
        j.BtVerDetalhes->click();
        EXPECT_EQ(dm.pool().Ocupados(), 5);
        EXPECT_FALSE(j.BtTalpo->isEnabled());
    });
    janela->SelecionaOsImportada();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Page 8: a double click on an order shows its data and its taxpayers;
// "&Seleciona" shows every taxpayer's dump in turn, marked or not; "&Retorna"
// gives the taxpayer list back and shows the orders again.
TEST_F(JanelaConsultaApl, PageEightShowsTheTaxpayersOfTheOrderOneBoxEach) {
    // The three taxpayers of order 123 are written out of name order (GAMA, ALFA, BETA), so the
    // alphabetical result below cannot come from the order of insertion. The batch matches the
    // CODIGOIMP of the order, 1 for 123 and 3 for 201.
    for (auto [inscricao, os, lote, nome] : {std::tuple{333, 123, 1, "GAMA SA"}, std::tuple{111, 123, 1, "ALFA ME"},
                                              std::tuple{222, 123, 1, "BETA LTDA"}, std::tuple{444, 201, 3, "DELTA"}})
        Sql(QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CODIGOIMP, NOME, END_UF) "
                           "VALUES (%1, %2, %3, '%4', 'TO')")
                .arg(inscricao)
                .arg(os)
                .arg(lote)
                .arg(QLatin1String(nome)));
    Roteiro([this](TFrConsultaApl& j) {
        EXPECT_EQ(j.PageControl8->ActivePageIndex(), 0);
        EXPECT_FALSE(j.PageControl8->TabsVisible());
        Vai(8, "NUMERO", 123);
        j.DuploClique(8);
        EXPECT_EQ(j.PageControl8->ActivePageIndex(), 1);
        QStringList dados;
        for (QLabel* l : j.DadosOs8) dados << l->text();
        // The two period dates are joined into one label, "start a end", which makes four labels
        // for five values of the order.
        EXPECT_EQ(dados, QStringList({"1", "123", "10/01/2021", "01/01/2019 a 31/12/2019"}));
        fb::Query& c = *j.GradeContribuintesOs->dataSource()->DataSet();
        ASSERT_EQ(c.RecordCount(), 3);
        // The order list stays open under the taxpayers, so two queries are held.
        EXPECT_EQ(dm.pool().Ocupados(), 2);
        // One row marked: still three boxes, by name.
        ASSERT_TRUE(c.Locate("INSCRICAO", 222));
        // A single row is marked to show that marks play no part here: the button still shows
        // three boxes.
        j.GradeContribuintesOs->setCurrentRowSelected(true);
        EXPECT_TRUE(j.BtSelecionaContribuintesOs->isDefault());
        j.BtSelecionaContribuintesOs->click();
        ASSERT_EQ(dialogos.messages().size(), 3);
        QStringList nomes;
        for (const QString& m : dialogos.messages()) {
            EXPECT_TRUE(m.startsWith("INSCRICAO: ")) << m.toStdString();
            // A dump is one long message; splitting it at any run of line ends allows for either
            // kind. "NOME : " is 7 characters long, so mid(7) leaves the bare name.
            for (const QString& linha : m.split(QRegularExpression("[\r\n]+")))
                if (linha.startsWith("NOME : ")) nomes << linha.mid(7);
        }
        EXPECT_EQ(nomes, QStringList({"ALFA ME", "BETA LTDA", "GAMA SA"}));
        j.BtRetornaContribuintesOs->click();
        EXPECT_EQ(j.PageControl8->ActivePageIndex(), 0);
        EXPECT_EQ(j.GradeContribuintesOs->dataSource(), nullptr);
        EXPECT_EQ(dm.pool().Ocupados(), 1);
        // The other order, left on its taxpayers: the entry gives both back.
        Vai(8, "NUMERO", 201);
        j.DuploClique(8);
        EXPECT_EQ(j.DadosOs8[3]->text(), "01/01/2020 a 30/06/2020");
        EXPECT_EQ(j.GradeContribuintesOs->dataSource()->DataSet()->RecordCount(), 1);
        // The page is left with the taxpayer list still open, without its own return button. The
        // checks after the entry show that both queries are given back on this path too.
        j.Retorna(8)->click();
    });
    janela->ConsultaOsImportadas();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(janela->GradeContribuintesOs->dataSource(), nullptr);
}

// The companies tab of an order's details leads to the intimation sub-page,
// whose "Intima" only says what is still to be solved and whose "&Retorna"
// goes back to the details.
TEST_F(JanelaConsultaApl, TheIntimationSubPageOfAnOrderOnlyShowsItsMessage) {
    Roteiro([this](TFrConsultaApl& j) {
        Vai(1, "NUMERO", 123);
        j.BtVerDetalhes->click();
        j.BtIntimaDetalhes->click();
        // The sub-pages run from the order list at 0 to the details at 1 and the intimation at 2.
        // Its return button leads to 1, not 0, and the details still show order 123.
        EXPECT_EQ(j.PageControl2->ActivePageIndex(), 2);
        EXPECT_EQ(j.GradeIntimacaoOs->dataSource(), nullptr);
        j.BtIntimaOs->click();
        EXPECT_EQ(dialogos.messages(),
                  QStringList{"resolver problema de um forma chama o outro e o outro chama de volta o um"});
        j.BtRetornaIntimacaoOs->click();
        EXPECT_EQ(j.PageControl2->ActivePageIndex(), 1);
        EXPECT_EQ(j.CaixasDetalheOs[2]->text(), "123");
    });
    // The script ends on the details without confirming an order, so the record comes back cleared
    // although a row was current.
    EXPECT_FALSE(janela->SelecionaOsImportada().Valido());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The facade hands the window's choice on.
TEST_F(JanelaConsultaApl, TheFacadeReturnsTheRegistrationOfTheChosenTaxpayer) {
    // The free function has no window parameter and uses this global, so it must be set before the
    // call and cleared before the window is destroyed.
    FrConsultaApl = janela.get();
    Roteiro([this](TFrConsultaApl& j) {
        EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(11));
        Vai(11, "INSCRICAO", 111);
        dialogos.answerYes();
        j.BtEmpresa->click();
    });
    EXPECT_EQ(SelecionaInscricaoContribOs(), "111");
    // Replaces the confirming script: the second call must give empty text, not the "111" of the
    // first.
    Roteiro([](TFrConsultaApl& j) { j.Retorna(11)->click(); });
    EXPECT_EQ(SelecionaInscricaoContribOs(), "");
    FrConsultaApl = nullptr;
}

// "Imprime" of pages 1 and 18 prints the list as it stands through the
// report window, one line per row.
class ImpressaoConsultaApl : public JanelaConsultaApl {
protected:
    void TearDown() override {
        // The report window is a global made while printing. It is deleted before the base takes
        // the database down, and the pointer is set to null so that the next test does not find a
        // dead window. Deleting null does nothing, so a test that printed nothing is fine.
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        LiberaJanelaRelatorios();
        JanelaConsultaApl::TearDown();
    }
    // Joins the text lines of all pages of the latest preview. There must be at least one preview,
    // so tests check the count first.
    QStringList Linhas() const {
        QStringList r;
        for (const QStringList& p : testsupport::PdfPages(previews.pdfs().last())) r += p;
        return r;
    }
    // Declared before the scope that refers to it: members are built in this order and destroyed
    // in reverse, so the recorder outlives its scope. The path comes from the base, which is built
    // earlier still.
    report::RecordingPreviews previews{programa.path()};
    report::PreviewsScope escopoPreviews{previews};
};

TEST_F(ImpressaoConsultaApl, TheOrderAndTaxpayerListsPrintTheirRows) {
    // Taxpayer 111 alone gets a register row, so the second list has one line with name and CNPJ
    // and one without.
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_1 (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, CODIGOIMP) "
        "VALUES (111, 11222333, 1, 81, 'BETA LTDA', 1)");
    Roteiro([](TFrConsultaApl& j) { j.Imprime(1)->click(); });
    janela->SelecionaOsImportada();
    ASSERT_EQ(previews.count(), 1);
    QStringList linhas = Linhas();
    EXPECT_TRUE(linhas.contains(U("ORDENS DE SERVIÇOS (todas)")));
    EXPECT_TRUE(linhas.contains("DATA DATA OS 2 NÚMERO INICIAL FINAL CPO 1 CPO2 OS 2 CPO1 COD.IMPORT"));
    EXPECT_TRUE(linhas.contains("10/01/2021 123 01/01/2019 31/12/2019 1")) << linhas.join('\n').toStdString();
    // The last number is the import code: 3 for order 201, whose CAMPO1 is 2 and CAMPO2 is 6.
    // Empty columns leave no gap in the extracted text, so a value can only be told by its
    // position among the others.
    EXPECT_TRUE(linhas.contains("11/03/2021 201 01/01/2020 30/06/2020 3")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("Quantidade de registros: 2"));

    Roteiro([](TFrConsultaApl& j) { j.Imprime(18)->click(); });
    janela->SelecionaNumeroOs();
    // The recorder goes on counting over both prints, and Linhas reads the latest one.
    ASSERT_EQ(previews.count(), 2);
    linhas = Linhas();
    EXPECT_TRUE(linhas.contains(U("EMPRESAS DAS ORDENS DE SERVIÇOS (todas)")));
    // The CNPJ is put together from three columns, with the branch padded to four digits:
    // 11222333, 1 and 81 give "11222333/0001-81".
    EXPECT_TRUE(linhas.contains("BETA LTDA 11222333/0001-81 111 123 10/01/2021 01/01/2019 31/12/2019 1"))
        << linhas.join('\n').toStdString();
    // The taxpayer of order 201 has no register row: no name, no CNPJ and
    // no batch of its own.
    EXPECT_TRUE(linhas.contains("222 201 11/03/2021 01/01/2020 30/06/2020")) << linhas.join('\n').toStdString();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The NCM, MVA, CEST, process, annex, document and notice pickers over a
// small tree written here: NCM chapter 09, positions 0901 and 0902,
// sub-position 090121, item 0901210 and sub-item 09012100 (key 3); MVA
// validity 1 "2015" with group 3, subgroup 4, items 5 "AGUA MINERAL" and 14
// "SUCO", sub-items 6 and 7, CEST 11; the company layout's item NCMs 1
// "2201.10.00" and 2 "22021000"; processes 40 and 41; annex item 900;
// documents 901 and 902; notices 12, 13 and 15.
class SeletoresComDados : public SeletoresConsultaApl {
protected:
    void SetUp() override {
        // The window already exists when the rows below are written. That is enough, because a
        // page reads its list when its entry is called.
        SeletoresConsultaApl::SetUp();
        // Clears these tables first, so that exact counts and whole lists can be expected. Tables
        // that refer to others come first: sub-items before items, items before subgroups, and so
        // on up to the validity.
        for (const char* t : {"AA0146MVA_IT_CEST", "AA0145MVA_IT_NCM", "AA0144MVA_SUBITENS", "AA0143MVA_ITENS",
                              "AA0142MVA_SUBGR", "AA0141MVA_GR", "AA0140MVA_VIGENCIA", "AUD_1031MVA_IT_NCM",
                              "AUD_101MVA_GR"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Written from parent to child, the reverse of the deletions. Sub-position 090121 is
        // written twice: once as the parent of the item in AA0123NCM_SUBPOSIC_6 and once in
        // AA0123NCM_SUBPOSICOES, the table that the attribution test reads back.
        for (const char* s : {
                 "INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
                 "VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL', 6, 14)",
                 "INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (9, 2, '09', 'CAFE')",
                 "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (901, 9, '0901', "
                 "'CAFE CRU')",
                 "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (902, 9, '0902', 'CHA')",
                 "INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) VALUES (1, 901, '09012', "
                 "'TORRADO')",
                 "INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) VALUES (1, 1, '090121', "
                 "'NAO DESCAFEINADO')",
                 "INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) VALUES (1, 901, '090121', "
                 "'NAO DESCAFEINADO')",
                 "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) VALUES (2, 1, '0901210', "
                 "'EM GRAO')",
                 "INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) VALUES (3, 2, '09012100', "
                 "'EM GRAO TORRADO')",
                 "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (1, '2015-01-01', "
                 "'2015-12-31', '2015')",
                 "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (3, 1, 'BEBIDAS')",
                 "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (4, 3, 'AGUAS')",
                 "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (5, 4, 'AGUA MINERAL')",
                 "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (14, 4, 'SUCO')",
                 "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (6, 5, 'COM 4', 40.5)",
                 "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (7, 5, 'COM 7', 40)",
                 "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST, OBS) VALUES (11, 5, '0300100', 'AGUAS')",
                 "INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 5, '2201.10.00')",
                 "INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 14, '22021000')",
                 "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (10, 1, 'BEBIDAS')",
                 "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (11, 1, 'PECAS')",
                 "INSERT INTO VIST_PROC_CADPADRAO (CODIGO, SERVIDOR, CATEGORIA, TIPO, FORMATO, COD_SITUACAO, OS) "
                 "VALUES (40, 10, 1, 1, 1, 0, 0)",
                 "INSERT INTO VIST_PROC_CADPADRAO (CODIGO, SERVIDOR, CATEGORIA, TIPO, FORMATO, COD_SITUACAO, OS) "
                 "VALUES (41, 10, 1, 2, 3, 0, 0)",
                 "INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (900, 1, 'ANEXO', 'GRUPO')",
                 "INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO, DESCRICAO) "
                 "VALUES (900, 900, 1, 'SUB', 'SUBGRUPO')",
                 "INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TIPO, TITULO, DESCRICAO) "
                 "VALUES (900, 900, 1, 1, 'ITEM', 'ITEM DO ANEXO')",
                 "INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (900, 'LIVROS')",
                 "INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (900, 900, 'FISCAIS')",
                 "INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (901, 900, 'ENTRADAS')",
                 "INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (902, 900, 'SAIDAS')",
                 "INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
                 "VALUES (1, 11222333000181, 0, 0, 'BETA', 111)",
                 "INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (7, 11222333000181, 'ACAO 7')",
                 "INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
                 "VALUES (12, 7, '2022-05-10', 2, 'AI-1')",
                 "INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
                 "VALUES (13, 7, '2022-05-11', 1, 'NF-1')",
                 "INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
                 "VALUES (15, 7, '2022-05-12', 3, 'TE-1')",
             })
            Sql(s);
        // The view is dropped and made again from the program's own text, so the tests run over
        // the definition the program would create. Creating it while an old one stands would fail,
        // and a missing one is no error.
        try {
            Sql("DROP VIEW REUNE_NCM");
        } catch (const std::exception&) {
            // The model database may not hold it.
        }
        QStringList view;
        TextoViewReuneNcm(view);
        // The text comes as a list of lines and is joined to run as a single statement.
        Sql(view.join(QLatin1Char('\n')));
    }
};

// Gives the table actions the public helpers. The cast is not checked at run time, so it may be
// used only in tests whose fixture derives from SeletoresConsultaApl.
static SeletoresConsultaApl* Sel(JanelaConsultaApl* t) { return static_cast<SeletoresConsultaApl*>(t); }

TEST_F(SeletoresComDados, NcmMvaCestDocumentAndNoticePickersReturnTheConfirmedRow) {
    using J = JanelaConsultaApl;
    // Builds the usual action, go to a row and double-click it. The returned lambda copies the
    // page, field and value because it runs long after this call has ended.
    auto duplo = [](int pagina, const char* campo, QVariant valor) {
        return [=](J* t, TFrConsultaApl& j) {
            Sel(t)->VaiPublico(pagina, campo, valor);
            j.DuploClique(pagina);
        };
    };
    const CasoSeletor casos[] = {
        {"item mva", 20, "CONSULTA ÍTENS MVAs TODOS", [](TFrConsultaApl& j) { return QString::number(j.SelecionaItemMva()); },
         duplo(20, "ITEM", "SUCO"), "14", "0"},
        {"item mva pelo ncm", 22, "CONSULTA NCM DOS ITENS MVAs TODOS",
         [](TFrConsultaApl& j) {
             // The prefix "2202" keeps "22021000" and drops "2201.10.00". The value returned is
             // that NCM row's own code, 2, and not the code 14 of the item it belongs to. The text
             // after the bar tells whether the grid still had data once the entry was over.
             const QString r = QString::number(j.SelecionaItemMvaPorNcm("2202"));
             return r + "|" + QString::number(j.Grade(22)->dataSource() ? 1 : 0);
         },
         [](J* t, TFrConsultaApl& j) {
             EXPECT_EQ(Sel(t)->Lista22(), 1);
             j.DuploClique(22);
         },
         "2|0", "0|0"},
        {"item mva da vigencia", 24, "CONSULTA ÍTENS MVAs DA VIGÊNCIA",
         [](TFrConsultaApl& j) { return QString::number(j.SelecionaItemMvaVigencia("1")); },
         duplo(24, "ITEM", "AGUA MINERAL"), "5", "0"},
        {"ncm", 25, "CONSULTA NCM´s CADASTRADOS TODOS",
         [](TFrConsultaApl& j) {
             // One value from several levels of the tree, to show that the sub-item's parents are
             // read up to the section: 09012100, item 0901210, chapter 09, section II. On return
             // without a choice they are all empty.
             const TInfNcm n = j.SelecionaNcm();
             return QStringList{n.CodNcm, n.SubItem.DESCRICAO, n.Item.COD_NCM, n.Capitulo.COD_NCM, n.Secao.ABREVIADO}
                 .join('|');
         },
         duplo(25, "COD_NCM_SUBITEM", "09012100"), "09012100|EM GRAO TORRADO|0901210|09|II", "||||"},
        {"reune ncm", 26, "CONSULTA NCM´s REUNE TODOS",
         [](TFrConsultaApl& j) {
             // Text is put in the box before the entry, so that the script can show that opening
             // the page empties it.
             j.EditAtribuiNcm->setText("9999");
             const TInfRegReuneNcm r = j.SelecionaReuneNcm("0902");
             return QStringList{r.COD_TABELA, r.NOME_TABELA, r.CODIGO_NA_TAB, r.COD_FK, r.COD_NCM, r.DESCRICAO}.join('|');
         },
         [](J* t, TFrConsultaApl& j) {
             // The box was emptied and the prefix keeps one row.
             EXPECT_EQ(j.EditAtribuiNcm->text(), "");
             EXPECT_EQ(Sel(t)->Linhas26(), 1);
             j.DuploClique(26);
         },
         "2|POSICAO|902|9|0902|CHA", "|||||"},
        {"cest", 27, "CONSULTA CEST´s TODAS AS VIGÊNCIAS",
         [](TFrConsultaApl& j) {
             const TCadCest c = j.SelecionaItemCest();
             // In the cleared record the two text fields hold "0" as well, not empty text.
             return QStringList{QString::number(c.CODIGO), QString::number(c.CODITEM), c.CEST, c.OBS}.join('|');
         },
         duplo(27, "CEST", "0300100"), "11|5|0300100|AGUAS", "0|0|0|0"},
        {"grupo mva", 30, "CONSULTA GRUPOS DE MVA TODAS AS VIGÊNCIAS",
         [](TFrConsultaApl& j) {
             const TInfMvaGrupo g = j.SelecionaGrupoMva();
             return QStringList{g.CODIGO, g.CODVIGENCIA, g.DESCRICAO}.join('|');
         },
         duplo(30, "DESCRICAO", "PECAS"), "11|1|PECAS", "||"},
        {"processo de vistoria", 5, "CADASTRO DE PROCESSOS DE VISTORIA  PADRÃO",
         [](TFrConsultaApl& j) {
             const TInfVistCadPadrao p = j.SelecionaProcessoVistoria();
             return QStringList{QString::number(p.CODIGO), QString::number(p.SERVIDOR), QString::number(p.TIPO),
                                QString::number(p.FORMATO)}
                 .join('|');
         },
         duplo(5, "CODIGO", 41), "41|10|2|3", "0|0|0|0"},
        // Lists only read: a double click closes nothing.
        {"anexos paf", 21, "",
         [](TFrConsultaApl& j) { return QString::number(j.SelecionaAnexoPaf()); },
         [](J*, TFrConsultaApl& j) {
             // This list is not confirmed by a double click, so the script leaves by the return
             // button even in the confirming run; both runs therefore expect "0".
             fb::Query* q = j.Grade(21)->dataSource()->DataSet();
             EXPECT_TRUE(q->Locate("ITEM_DESCRICAO", "ITEM"));
             j.DuploClique(21);
             EXPECT_NE(j.result(), QDialog::Accepted);
             j.Retorna(21)->click();
         },
         "0", "0"},
        {"sub-itens mva", 19, "CONSULTA SUB-ITENS MVAs TODOS",
         [](TFrConsultaApl& j) { return QString::number(j.SelecionaSubitemMva()); },
         [](J*, TFrConsultaApl& j) {
             EXPECT_EQ(j.Grade(19)->dataSource()->DataSet()->RecordCount(), 2);
             j.DuploClique(19);
             j.Retorna(19)->click();
         },
         "0", "0"},
        {"documentos marcados", 7, "SELECIONA DOCUMENTOS PARA INTIMAÇÕES / TERMOS",
         [](TFrConsultaApl& j) { return j.SelecionaDoctoIntimacao(); },
         [](J* t, TFrConsultaApl& j) {
             // Marked as 902 then 901, while "901, 902" is expected.
             Sel(t)->MarcaPublico(7, "CODIGO", 902);
             Sel(t)->MarcaPublico(7, "CODIGO", 901);
             j.BotaoSeleciona(7)->click();
             // The codes are kept after the list is given back.
             EXPECT_EQ(j.Grade(7)->dataSource(), nullptr);
             EXPECT_EQ(j.codigosDoctos, "901, 902");
         },
         "901, 902", ""},
        {"documentos sem marca", 7, "SELECIONA DOCUMENTOS PARA INTIMAÇÕES / TERMOS",
         [](TFrConsultaApl& j) { return j.SelecionaDoctoIntimacao(); },
         [](J*, TFrConsultaApl& j) { j.BotaoSeleciona(7)->click(); }, "", ""},
        {"avisos marcados", 15, "CONSULTA DE AI / NF / TE DAS AÇÕES FISCAIS",
         [](TFrConsultaApl& j) { return j.SelecionaCodigosAiNf(); },
         [](J* t, TFrConsultaApl& j) {
             // Notice 13 is left unmarked between the two, so a result that took a whole range or
             // list would show it.
             Sel(t)->MarcaPublico(15, "CODIGO", 15);
             Sel(t)->MarcaPublico(15, "CODIGO", 12);
             j.BotaoSeleciona(15)->click();
         },
         "12, 15", ""},
        {"avisos sem marca", 15, "CONSULTA DE AI / NF / TE DAS AÇÕES FISCAIS",
         [](TFrConsultaApl& j) { return j.SelecionaCodigosAiNf(); },
         [](J*, TFrConsultaApl& j) { j.BotaoSeleciona(15)->click(); }, "", ""},
    };
    for (const CasoSeletor& c : casos) {
        for (bool ok : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (ok ? " ok" : " retorna"));
            dialogos.clear();
            Confirma(c, ok);
            const int antes = mostrada;
            EXPECT_EQ(c.entrada(*janela), U(ok ? c.comOk : c.semOk));
            EXPECT_EQ(mostrada, antes + 1);
            EXPECT_EQ(dm.pool().Ocupados(), 0);
            EXPECT_EQ(janela->Grade(c.pagina)->dataSource(), nullptr);
        }
    }
}

// Page 24 re-sorts within the validity given on entry and page 26 within
// the NCM prefix; both keep the row number and the selected column, not the
// record.
TEST_F(SeletoresComDados, ReSortingPagesTwentyFourAndTwentySixKeepsTheirArgumentAndRowNumber) {
    // Code 16 has a name that sorts before items 5 and 14, so that code order and name order
    // differ.
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (16, 4, 'ABACAXI')");
    // The list's own order is by the annex item.
    Sql("UPDATE AA0143MVA_ITENS SET ITEM_ANEXO1 = '1.' || LPAD(CODIGO, 2, '0')");
    Sql("INSERT INTO AA0140MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (2, '2016-01-01', "
        "'2016-12-31', '2016')");
    Sql("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (8, 2, 'OUTRAS')");
    Sql("INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (9, 8, 'OUTRAS')");
    // Belongs to validity 2 and would be first by name. If the re-sort forgot the validity given
    // on entry, this row would appear at the top.
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (20, 9, 'AAA OUTRA VIGENCIA')");
    auto itens = [this](int pagina, const char* campo) {
        QStringList l;
        fb::Query& q = Lista(pagina);
        const int linha = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) l << q.FieldByName(QLatin1String(campo)).AsString();
        q.setRecNo(linha);
        return l;
    };
    Roteiro([&](TFrConsultaApl& j) {
        ASSERT_EQ(itens(24, "CODIGO_ITEM"), QStringList({"5", "14", "16"}));
        // Item 14 is row 2 of 5, 14, 16. By name the rows are ABACAXI, AGUA MINERAL and SUCO, so
        // row 2 becomes item 5, and 5 is what the double click returns.
        Vai(24, "CODIGO_ITEM", 14);
        j.Grade(24)->setSelectedIndex(ColunaDe(24, "GRUPO"));
        j.TituloClicado(24, ColunaDe(24, "ITEM"));
        EXPECT_EQ(itens(24, "ITEM"), QStringList({"ABACAXI", "AGUA MINERAL", "SUCO"}));
        EXPECT_EQ(Lista(24).RecNo(), 2);
        EXPECT_EQ(Lista(24).FieldByName("CODIGO_ITEM").AsString(), "5");
        EXPECT_EQ(j.Grade(24)->SelectedIndex(), ColunaDe(24, "GRUPO"));
        j.DuploClique(24);
    });
    EXPECT_EQ(janela->SelecionaItemMvaVigencia("1"), 5);
    // The window keeps the argument of the entry in a member; the re-sort needs it to build the
    // list again.
    EXPECT_EQ(janela->codVigenciaItensMva, "1");

    // Prefix "0901": the position, the sub-position, the item and the
    // sub-item, by NCM; by description the third row is "EM GRAO".
    Roteiro([&](TFrConsultaApl& j) {
        j.TituloClicado(26, ColunaDe(26, "COD_NCM"));
        // As text, a shorter NCM that begins a longer one sorts first, so the four levels come out
        // from the position down to the sub-item.
        ASSERT_EQ(itens(26, "COD_NCM"), QStringList({"0901", "090121", "0901210", "09012100"}));
        Vai(26, "COD_NCM", "0901210");
        ASSERT_EQ(Lista(26).RecNo(), 3);
        // Item 0901210 was row 3. By description row 3 is "EM GRAO TORRADO", so the entry returns
        // 09012100.
        j.TituloClicado(26, ColunaDe(26, "DESCRICAO"));
        EXPECT_EQ(itens(26, "DESCRICAO"), QStringList({"CAFE CRU", "EM GRAO", "EM GRAO TORRADO", "NAO DESCAFEINADO"}));
        EXPECT_EQ(Lista(26).RecNo(), 3);
        EXPECT_EQ(Lista(26).FieldByName("COD_NCM").AsString(), "09012100");
        j.DuploClique(26);
    });
    EXPECT_EQ(janela->SelecionaReuneNcm("0901").COD_NCM, "09012100");
    EXPECT_EQ(janela->prefixoReuneNcm, "0901");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// "ATRIBUI" asks with the command itself and writes the box's NCM into the
// structure table the row comes from; the list is re-filled on the same row.
TEST_F(SeletoresComDados, AttributingAnNcmWritesTheRowOfItsStructureTable) {
    // One attribution: the row to stand on, the text typed, the answer given, and a query that
    // reads the target table directly, past the window and the view.
    struct Caso {
        const char* ncm;  // the row, by its NCM before the write
        const char* digitado;
        bool sim;
        const char* consulta;  // the row read back
        const char* esperado;
    };
    // The first five cases each write to a different structure table; blanks must be stored as
    // NULL and a quote must survive the SQL text. The last is refused and must leave its row
    // alone. Writes last from one case to the next, so a case must look for an NCM that no earlier
    // case has changed.
    const Caso casos[] = {
        {"09", "10", true, "SELECT COD_NCM FROM AA0121NCM_CAPITULOS WHERE CODIGO = 9", "10"},
        {"0902", "   ", true, "SELECT COALESCE(COD_NCM, '<nulo>') FROM AA0122NCM_POSICOES WHERE CODIGO = 902", "<nulo>"},
        {"090121", "09'21", true, "SELECT COD_NCM FROM AA0123NCM_SUBPOSICOES WHERE CODIGO = 1", "09'21"},
        {"0901210", "0901211", true, "SELECT COD_NCM FROM AA0124NCM_ITENS WHERE CODIGO = 2", "0901211"},
        {"09012100", "09012101", true, "SELECT COD_NCM FROM AA0125NCM_SUBITENS WHERE CODIGO = 3", "09012101"},
        {"0901", "7777", false, "SELECT COD_NCM FROM AA0122NCM_POSICOES WHERE CODIGO = 901", "0901"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ncm);
        dialogos.clear();
        Roteiro([&](TFrConsultaApl& j) {
            Vai(26, "COD_NCM", c.ncm);
            const int linha = Lista(26).RecNo();
            // Typed inside the script, since opening the page empties the box.
            j.EditAtribuiNcm->setText(U(c.digitado));
            c.sim ? dialogos.answerYes() : dialogos.answerNo();
            j.BtAtribuiNcm->click();
            // The list has been filled again by now; the cursor is on the same row number and a
            // single query is held, so the old list was released.
            EXPECT_EQ(Lista(26).RecNo(), linha);
            EXPECT_EQ(dm.pool().Ocupados(), 1);
            j.Retorna(26)->click();
        });
        janela->SelecionaReuneNcm("");
        // COALESCE in the blank case turns NULL into "<nulo>", which tells it apart from an empty
        // string.
        EXPECT_EQ(Valor(U(c.consulta)), U(c.esperado));
        EXPECT_EQ(dialogos.questions().size(), 1);
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    }
    // The dialogs are cleared at the start of each pass, so the question of the last case is still
    // there. It shows the whole command with a question mark after it.
    EXPECT_EQ(dialogos.questions().value(0), "UPDATE AA0122NCM_POSICOES SET COD_NCM = '7777' WHERE CODIGO = 901?");
}

// A table code the window does not know: its error, nothing asked.
TEST_F(SeletoresComDados, AttributingAnNcmToAnUnknownTableRaisesItsError) {
    Sql("DROP VIEW REUNE_NCM");
    // RDB$DATABASE has one row, so the view gives a single line with table code '7', which none of
    // the structure tables uses. The next test's SetUp drops this view and makes the real one
    // again.
    Sql("CREATE VIEW REUNE_NCM (COD_TABELA, NOME_TABELA, CODIGO_NA_TAB, COD_FK, COD_NCM, DESCRICAO) AS "
        "SELECT '7', 'OUTRA', 1, 0, '1', 'X' FROM RDB$DATABASE");
    dialogos.clear();
    Roteiro([&](TFrConsultaApl& j) {
        j.EditAtribuiNcm->setText("1");
        j.BtAtribuiNcm->click();
        j.Retorna(26)->click();
    });
    janela->SelecionaReuneNcm("");
    // The error comes before the question, so no command is offered for a table that is not known;
    // the code 7 read from the row is quoted in the message.
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages(), QStringList{U("ERRO ROTINA TFrConsultaApl::Button24Click: VALOR CODIGO TABELA NÃO PREVISTO (7)")});
}

// Each export against its file written by hand: the order list bare, the
// establishments, notices, actions without notices and order taxpayers in
// double quotes. The second record of order 123 and its action type give
// its row the columns the other order leaves empty (and put it last: an
// empty second record sorts first). A column name the order taxpayers' list
// repeats comes out as the dataset names it, with a "1" added.
TEST_F(JanelaConsultaApl, ExportsWriteTheListsAsTheirHandWrittenFiles) {
    // Gives order 123 the second-record columns that the shorter export test leaves empty, so that
    // the file covers them.
    Sql("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, CAMPO1, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
        "VALUES (123, 9, '2021-01-15', '2019-01-01', '2019-12-31', 1)");
    Sql("INSERT INTO OS_TIPO_ACAO_FISCAL (CODIGO, DESCRICAO, CODIGOIMP) VALUES (5, 'AUDITORIA', 1)");
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_1 (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, CODIGOIMP) "
        "VALUES (111, 11222333, 1, 81, 'BETA LTDA', 1)");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (1, 11222333000181, 0, 0, 'BETA', 111)");
    for (int acao : {7, 8, 9})
        Sql(QStringLiteral("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (%1, "
                           "11222333000181, 'ACAO %1')")
                .arg(acao));
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (3, 7, '2022-05-10', 2, 'AI-1')");
    // Reads raw bytes, so that line ends, quotes and encoding count in the comparison.
    auto bytes = [](const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    };
    struct Caso {
        int pagina;
        const char* arquivo;
        std::function<void(TFrConsultaApl&)> entrada;
    };
    const Caso casos[] = {
        {1, "OrdensDeServico.CSV", [](TFrConsultaApl& j) { j.SelecionaOsImportada(); }},
        {14, "EmpresasEstabAplic.csv", [](TFrConsultaApl& j) { j.SelecionaCodigosEstab(); }},
        {15, "AI_NF_TE_das_AcoesFiscais.csv", [](TFrConsultaApl& j) { j.SelecionaCodigosAiNf(); }},
        {17, "ContribSemAcaoFiscal.csv", [](TFrConsultaApl& j) { j.SelecionaAcaoFiscal(); }},
        {18, "EmpresasDasOss.csv", [](TFrConsultaApl& j) { j.SelecionaNumeroOs(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        dialogos.clear();
        const QString destino = pasta.file(QStringLiteral("saida_") + QLatin1String(c.arquivo));
        Roteiro([&](TFrConsultaApl& j) {
            dialogos.answerSaveFile(destino).answerNo();
            j.Exporta(c.pagina)->click();
            j.Retorna(c.pagina)->click();
        });
        c.entrada(*janela);
        // The save dialog and the question after it; an error message would make a third.
        ASSERT_EQ(dialogos.shown().size(), 2);
        EXPECT_EQ(dialogos.shown()[0].defaultName, QLatin1String(c.arquivo));
        // As text, so that a difference shows where it is.
        EXPECT_EQ(QString::fromLatin1(bytes(destino)).toStdString(),
                  QString::fromLatin1(bytes(testsupport::fixturePath(QStringLiteral("consulta_apl/") +
                                                                     QLatin1String(c.arquivo))))
                      .toStdString());
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
    }
}

// Pictures of pages 1 and 12 as shown, for a person to look at; once the
// window is active its caption is the version text.
TEST_F(JanelaConsultaApl, PagesOneAndTwelveAreShownWithTheVersionCaption) {
    for (int pagina : {1, 12}) {
        Roteiro([&](TFrConsultaApl& j) {
            j.resize(1280, 720);
            // The script itself shows the window, since the modal run is replaced. Activation
            // reaches the window as an event, so events are processed before the caption is
            // checked.
            j.show();
            j.activateWindow();
            QCoreApplication::processEvents();
            EXPECT_EQ(j.windowTitle(), Rotinasgerais::TextoVersao()) << pagina;
            EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(pagina));
            const QString arquivo =
                QDir(testsupport::pagesForReview()).filePath(QStringLiteral("consulta_apl_pagina_%1.png").arg(pagina));
            EXPECT_TRUE(j.grab().save(arquivo)) << arquivo.toStdString();
            j.hide();
            j.Retorna(pagina)->click();
        });
        // The two entries return different types, which a conditional expression cannot join;
        // casting both to void makes it valid.
        pagina == 1 ? (void)janela->SelecionaOsImportada() : (void)janela->ConsultaTodosExercicios();
    }
}

// Page 27's "Exporta Planilha" only says the routine is still being written:
// no file is asked for.
TEST_F(JanelaConsultaApl, TheCestExportOnlySaysItIsStillBeingWritten) {
    Roteiro([this](TFrConsultaApl& j) {
        j.BtExportaCest->click();
        EXPECT_EQ(dialogos.messages(), QStringList{U("rotina em elaboração")});
        // One dialog in all, the message itself, so no save dialog was opened.
        EXPECT_EQ(dialogos.shown().size(), 1);
        j.Retorna(27)->click();
    });
    janela->SelecionaItemCest();
}

// The process page without rows: a double click says so and the window
// stays open; the entry then gives the cleared record.
TEST_F(JanelaConsultaApl, AProcessDoubleClickOnAnEmptyListSaysNoRowIsSelected) {
    Roteiro([this](TFrConsultaApl& j) {
        // The base rows include no processes, so page 5 opens on an empty list.
        j.DuploClique(5);
        EXPECT_EQ(dialogos.messages(), QStringList{"nenhum registro selecionado"});
        // The message must not count as a confirmation; the script still has to leave by the
        // return button.
        EXPECT_NE(j.result(), QDialog::Accepted);
        j.Retorna(5)->click();
    });
    EXPECT_FALSE(janela->SelecionaProcessoVistoria().Ok());
}

// Pages 1, 11, 12 and 15 re-sort from their first row, whatever row was
// current.
TEST_F(SeletoresComDados, ReSortingPagesOneElevenTwelveAndFifteenGoesToTheFirstRow) {
    // The column must be one whose values differ between rows, otherwise the check for the least
    // value below says little. The fixture with data is used because page 15 needs its notices.
    struct Caso {
        int pagina;
        const char* campo;  // the column whose title is clicked
        std::function<void(TFrConsultaApl&)> entrada;
    };
    const Caso casos[] = {
        {1, "NUMERO", [](TFrConsultaApl& j) { j.SelecionaOsImportada(); }},
        {11, "INSCRICAO", [](TFrConsultaApl& j) { j.SelecionaContribOs(); }},
        {12, "CODIGO", [](TFrConsultaApl& j) { j.ConsultaTodosExercicios(); }},
        {15, "NUMERO", [](TFrConsultaApl& j) { j.SelecionaCodigosAiNf(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        Roteiro([&](TFrConsultaApl& j) {
            fb::Query* q = j.Grade(c.pagina)->dataSource()->DataSet();
            q->Last();
            // The list must have at least two rows; on one row the cursor would be on the first
            // before the click, and the test would show nothing.
            ASSERT_GT(q->RecNo(), 1);
            j.TituloClicado(c.pagina, ColunaDe(c.pagina, c.campo));
            // The query is fetched again after the click, because the re-sort may have put another
            // one in the grid.
            fb::Query* novo = j.Grade(c.pagina)->dataSource()->DataSet();
            EXPECT_EQ(novo->RecNo(), 1);
            // Sorted by that column: the first row holds its least value.
            const QString primeiro = novo->FieldByName(QLatin1String(c.campo)).AsString();
            for (novo->First(); !novo->Eof(); novo->Next()) {
                const QString v = novo->FieldByName(QLatin1String(c.campo)).AsString();
                bool n1 = false, n2 = false;
                // Two numbers compare as numbers, since as text "1000" would come before "201".
                // Values such as "AI-1" and "NF-1" do not convert, so page 15 compares as text.
                const qlonglong a = primeiro.toLongLong(&n1), b = v.toLongLong(&n2);
                EXPECT_TRUE(n1 && n2 ? a <= b : primeiro <= v) << primeiro.toStdString() << " > " << v.toStdString();
            }
            j.Retorna(c.pagina)->click();
        });
        c.entrada(*janela);
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
}
