// The application query window: its pickers over a temporary application
// database filled here, the window shown through a scripted modal run.

#include "../db/query/AplicacaoTeste.h"

#include "app/Rotinasgerais.h"
#include "app/TFrConsultaApl.h"
#include "app/TFrInicial.h"
#include "audit/TFrSelServico.h"
#include "records/TInfOsImp.h"
#include "records/TInfUsuario.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class JanelaConsultaApl : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        moduloAnterior = dmarquivosapl;
        dmarquivosapl = &dm;
        Dados();
        janela = std::make_unique<TFrConsultaApl>();
    }
    void TearDown() override {
        janela.reset();
        dmarquivosapl = moduloAnterior;
        Aplicacao::TearDown();
    }
    void Dados() {
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (123, '2021-01-10', '2019-01-01', '2019-12-31', 1, 5, 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (201, '2021-03-11', '2020-01-01', '2020-06-30', 2, 6, 3)");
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
        janela->MostraModal = [this, acao] {
            ++mostrada;
            acao(*janela);
            return janela->result();
        };
    }
    fb::Query& Lista(int pagina) { return *janela->Grade(pagina)->dataSource()->DataSet(); }
    // Moves the page's list to the row whose field has the value.
    void Vai(int pagina, const char* campo, const QVariant& valor) {
        ASSERT_TRUE(Lista(pagina).Locate(QString::fromLatin1(campo), valor)) << campo;
    }
    void Marca(int pagina, const char* campo, const QVariant& valor) {
        Vai(pagina, campo, valor);
        janela->Grade(pagina)->setCurrentRowSelected(true);
    }
    int ColunaDe(int pagina, const char* campo) {
        ui::DBGrid* g = janela->Grade(pagina);
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    }

    Tdmarquivosapl* moduloAnterior = nullptr;
    std::unique_ptr<TFrConsultaApl> janela;
    int mostrada = 0;
};

QString Texto(const TInfOsImp& r) {
    return QStringList{r.Valido() ? "1" : "0", r.numero, r.data, r.PERIODO_INI, r.PERIODO_FIM, QString::number(r.CAMPO1),
                       QString::number(r.CAMPO2), QString::number(r.CODIGOIMP)}
        .join('|');
}

// Every picker: the page it opens with its heading, what the user does on
// it, and what comes back on OK and when the window is left with "&Retorna".
struct CasoSeletor {
    const char* nome;
    int pagina;
    const char* titulo;
    std::function<QString(TFrConsultaApl&)> entrada;
    std::function<void(JanelaConsultaApl*, TFrConsultaApl&)> confirma;
    const char* comOk;
    const char* semOk;
};

}  // namespace

class SeletoresConsultaApl : public JanelaConsultaApl {
public:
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
    void MarcaPublico(int p, const char* campo, const QVariant& v) { Marca(p, campo, v); }
    ui::ScriptedDialogs& Dialogos() { return dialogos; }
};

TEST_F(SeletoresConsultaApl, EachPickerOpensItsPageAndReturnsTheConfirmedRowOrItsClearedValue) {
    using J = JanelaConsultaApl;
    const CasoSeletor casos[] = {
        {"os importada", 1, "CONSULTA ORDENS DE SERVIÇOS IMPORTADAS",
         [](TFrConsultaApl& j) { return Texto(j.SelecionaOsImportada()); },
         [](J* t, TFrConsultaApl& j) {
             auto* s = static_cast<SeletoresConsultaApl*>(t);
             s->VaiPublico(1, "NUMERO", 201);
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
             j.BtOrdServ->click();
         },
         "222", ""},
        {"todos os exercicios", 12, "CONSULTA TODAS EMPRESAS/ESTAB/EXERC",
         [](TFrConsultaApl& j) { return j.ConsultaTodosExercicios(); },
         [](J* t, TFrConsultaApl& j) {
             static_cast<SeletoresConsultaApl*>(t)->VaiPublico(12, "CODIGO", 3);
             j.DuploClique(12);
         },
         "222", ""},
        {"estabelecimentos marcados", 14, "SELECIONA EMPRESAS/ESTAB",
         [](TFrConsultaApl& j) { return j.SelecionaCodigosEstab(); },
         [](J* t, TFrConsultaApl& j) {
             auto* s = static_cast<SeletoresConsultaApl*>(t);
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
        for (bool ok : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (ok ? " ok" : " retorna"));
            dialogos.clear();
            Confirma(c, ok);
            const int antes = mostrada;
            EXPECT_EQ(c.entrada(*janela), U(ok ? c.comOk : c.semOk));
            EXPECT_EQ(mostrada, antes + 1);
            EXPECT_EQ(dialogos.pendingAnswers(), 0);
            // The entry gave its list back to the pool.
            EXPECT_EQ(dm.pool().Ocupados(), 0);
            EXPECT_EQ(janela->Grade(c.pagina)->dataSource(), nullptr);
        }
    }
}

TEST_F(JanelaConsultaApl, TheServiceOrderQuestionAnsweredNoKeepsTheWindowOnThatRow) {
    Roteiro([this](TFrConsultaApl& j) {
        Vai(1, "NUMERO", 123);
        const int linha = Lista(1).RecNo();
        dialogos.answerNo();
        j.DuploClique(1);
        EXPECT_EQ(dialogos.questions(), QStringList{"seleciona a OS 123?"});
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
    EXPECT_EQ(janela->SelecionaContribOs(), "");
    EXPECT_EQ(dialogos.messages(),
              QStringList{U("clique em um dos botões acima: \n\t[EMPRESA] para selecionar empresa\n\t"
                            "[ORD. SERV.] para selecionar Ordem de Serviço")});
}

TEST_F(JanelaConsultaApl, RepeatedEntriesHoldNoQueryOfTheWindow) {
    Roteiro([](TFrConsultaApl& j) {
        // A second fill of the same grid while shown releases the first.
        j.Preenche(12);
        j.Preenche(12);
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(janela->ConsultaTodosExercicios(), "");
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
}

TEST_F(JanelaConsultaApl, ReSortingReturnsToTheFirstRowOrKeepsRowNumberAndColumn) {
    // Page 12 re-sorts to its first row: by CODIGO the first is period 1.
    Roteiro([this](TFrConsultaApl& j) {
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
    EXPECT_TRUE(janela->CheckSomenteSemAcoes->isChecked());
    EXPECT_EQ(janela->BotaoSeleciona(7)->text(), "&Seleciona");
    EXPECT_TRUE(janela->BotaoSeleciona(7)->isDefault());
    EXPECT_EQ(janela->Retorna(7)->text(), "&Desiste");
}

// The main window's "Consulta Todos os Exercicios" and the audit selection's
// "Consulta OS" open their pages of this window; the other launchers of the
// main window's other-tables page that wait for their windows stay off.
TEST_F(JanelaConsultaApl, TheLaunchersOpenTheirPagesAndTakeTheScriptedAnswer) {
    FrConsultaApl = janela.get();
    QStringList vistos;
    Roteiro([&](TFrConsultaApl& j) {
        const int pagina = j.PageControl1->ActivePageIndex() + 1;
        vistos << j.Titulo(pagina)->text();
        if (pagina == 12) {
            Vai(12, "CODIGO", 2);
            j.DuploClique(12);
        } else {
            j.Retorna(pagina)->click();
        }
    });
    {
        TFrInicial w;
        QStringList ligados;
        QPushButton* exercicios = nullptr;
        for (QPushButton* b : w.LancadoresOutrasTabelas) {
            if (b->isEnabled()) ligados << b->text();
            if (b->text() == "Consulta Todos os Exercicios") exercicios = b;
        }
        EXPECT_EQ(ligados, QStringList({U("CAD. DE MUNICÍPIOS"), "Cadastro de tabelas do SIMPLES NACIONAL",
                                        "NCM ANEXO 1 - NCM ANTECIPAR", U("CADASTRO DE DOCUMENTOS EXIGÍVEIS"),
                                        U("CADASTRO DE SÓCIOS"), "Consulta Todos os Exercicios",
                                        U("Cadastro de Usuários e Definições de Relatórios"), "Importa DADOS do Vorn"}));
        ASSERT_TRUE(exercicios);
        exercicios->click();
    }
    {
        TFrSelServico s;
        ASSERT_TRUE(s.Button2->isEnabled());
        EXPECT_FALSE(s.Button36->isEnabled());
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
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (1, 11222333000181, 0, 0, 'BETA', 111)");
    for (int acao : {7, 8, 9})
        Sql(QStringLiteral("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (%1, "
                           "11222333000181, 'ACAO %1')")
                .arg(acao));
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (3, 7, '2022-05-10', 2, 'AI-1')");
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
    auto le = [](const QString& arquivo) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) return QStringList{"<sem arquivo>"};
        return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    };
    Roteiro([&](TFrConsultaApl& j) {
        dialogos.answerSaveFile(QString());
        j.Exporta(1)->click();
        Vai(1, "NUMERO", 123);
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
    EXPECT_EQ(nomes, QStringList({"OrdensDeServico.CSV", "OrdensDeServico.CSV", "EmpresasEstabAplic.csv"}));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);

    const QStringList linhasOs = le(os);
    ASSERT_EQ(linhasOs.size(), 3);
    EXPECT_TRUE(linhasOs[0].startsWith("CODIGOIMP;DATA;OS2_DATA;NUMERO;PERIODO_INI;PERIODO_FIM")) << linhasOs[0].toStdString();
    EXPECT_TRUE(linhasOs[1].startsWith("1;10/01/2021;;123;01/01/2019;31/12/2019")) << linhasOs[1].toStdString();
    EXPECT_FALSE(linhasOs.join("").contains('"'));
    const QStringList linhasEstab = le(estab);
    ASSERT_EQ(linhasEstab.size(), 3);
    EXPECT_TRUE(linhasEstab[1].startsWith("\"200\";\"ALFA SA\";")) << linhasEstab[1].toStdString();
    EXPECT_TRUE(linhasEstab[2].startsWith("\"100\";\"BETA LTDA\";")) << linhasEstab[2].toStdString();
}

// "Ver detalhes da OS" fills the seven boxes and four lists of the current
// order; back and again on another order leaves four detail lists held,
// beside the order list, and the entry gives all five back.
TEST_F(JanelaConsultaApl, TheOrderDetailsHoldFourListsAtATime) {
    Sql("INSERT INTO OS_AUDITOR_1 (OS, CADASTRO, CODIGOIMP) VALUES (123, 10, 1)");
    Roteiro([this](TFrConsultaApl& j) {
        Vai(1, "NUMERO", 123);
        j.BtVerDetalhes->click();
        QStringList caixas;
        for (QLineEdit* e : j.CaixasDetalheOs) caixas << e->text();
        EXPECT_EQ(caixas, QStringList({"1", "10/01/2021", "123", "01/01/2019", "31/12/2019", "1", "5"}));
        EXPECT_EQ(j.PageControl2->ActivePageIndex(), 1);
        EXPECT_TRUE(j.PageControlDetalhesOs->TabsVisible());
        for (ui::DBGrid* g : j.GradesDetalheOs) EXPECT_NE(g->dataSource(), nullptr);
        EXPECT_EQ(j.GradesDetalheOs[3]->dataSource()->DataSet()->RecordCount(), 1);
        EXPECT_EQ(dm.pool().Ocupados(), 5);
        j.BtRetornaDetalhesOs->click();
        EXPECT_EQ(j.PageControl2->ActivePageIndex(), 0);
        EXPECT_EQ(dm.pool().Ocupados(), 1);
        Vai(1, "NUMERO", 201);
        j.BtVerDetalhes->click();
        EXPECT_EQ(j.CaixasDetalheOs[2]->text(), "201");
        EXPECT_EQ(j.GradesDetalheOs[3]->dataSource()->DataSet()->RecordCount(), 0);
        j.BtVerDetalhes->click();
        EXPECT_EQ(dm.pool().Ocupados(), 5);
        EXPECT_FALSE(j.BtTalpo->isEnabled());
    });
    janela->SelecionaOsImportada();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}
