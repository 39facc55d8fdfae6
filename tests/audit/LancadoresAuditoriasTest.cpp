// The workbench's menus and launchers: the menu tree against the table of
// entries written by hand (path, caption, whether it runs), every launcher
// that runs opening its window while the workbench stays on its page, the
// NF-e XML import leaving the store closed and the audit database prepared
// again on every path, and a pooled query attaching a closed connection.

#include "BancadaTeste.h"
#include "JanelaNaTela.h"
#include "MvaEmpresaTeste.h"

#include "common/TFrAguarde.h"
#include "queries/TFrConsultaApl.h"
#include "audit/TFrConsultas.h"
#include "audit/TFrAjustaDbBancos.h"
#include "audit/TFrAuditoriasIntimacao.h"
#include "calc/anticipation/TFrAltDataConfNfEnt.h"
#include "calc/anticipation/TFrCadastros3.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "audit/TFrCorrigeErros.h"
#include "calc/stock/TFrEstoques.h"
#include "calc/stock/TFrOpIndustria.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaSai.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrTelaOpcoesResAntec.h"
#include "calc/anticipation/TFrExibeCalcula.h"
#include "editors/TFrCadProd.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "imports/os/TFrImportaOs.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "imports/sintegra/TFrIniImportaSintegra.h"
#include "imports/sintegra/TFrInicialEfd.h"
#include "imports/sintegra/Tdmdbefd.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "imports/ecf/Tdmecf.h"
#include "common/JanelaSobDemanda.h"
#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "mva/TFrCadMva.h"
#include "mva/TFrConsultas4.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadNcm.h"
#include "registers/TFrSimplesNacional.h"

#include "ui/DBGrid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

using bancadateste::Bancada;

// "path > caption | 1 or 0" of every entry under the menu, in menu order.
void Percorre(const QList<QAction*>& acoes, const QStringList& caminho, QStringList& linhas) {
    for (QAction* a : acoes) {
        if (a->isSeparator()) continue;
        if (a->menu()) {
            Percorre(a->menu()->actions(), caminho + QStringList{a->menu()->title()}, linhas);
            continue;
        }
        linhas << (caminho + QStringList{a->text()}).join(QStringLiteral(" > ")) + QStringLiteral(" | ") +
                      (a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    }
}

QStringList LinhasDoArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<sem arquivo> ") + caminho};
    QStringList r = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

class Lancadores : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
        xmlAnterior = dmxmlfb2;
    }
    void TearDown() override {
        FechaJanelasModais(false);
        // The windows made on first use by the launchers go with this test's
        // databases.
        delete FrCadProd;
        delete FrConfigEmp;
        delete FrConsultaApl;
        delete FrConfigApl;
        delete FrAltDataConfNfEnt;
        delete FrConsultas4;
        delete FrSimplesNacional;
        delete FrCadMva;
        delete FrAjustaDbEmp;
        delete FrAjustaDbApl;
        delete FrExibeCalcula;
        delete FrCadastrosApl;
        delete FrCadastrosApl2;
        delete FrCadastros3;
        delete FrCadastros;
        delete FrCadastros2;
        delete FrCorrigeErros;
        delete FrEstoques;
        FrEstoques = nullptr;
        delete FrOpIndustria;
        FrOpIndustria = nullptr;
        delete FrEditaNotaEnt;
        delete FrEditaNotaSai;
        delete FrConsultas2;
        delete FrConsultas;
        delete FrTelaOpcoesResAntec;
        delete FrImportaOs;
        delete FrImportaZufApl;
        delete FrCadNcm;
        delete FrInicialEfd;
        delete FrIniImportaSintegra;
        if (dmdbefd().db.Connected()) dmdbefd().FechaBancoDados();
        if (dmdbsint().db.Connected()) {
            if (dmdbsint().tr.InTransaction()) dmdbsint().tr.Commit();
            dmdbsint().db.Close();
        }
        if (Dmxmlfb2().BancoConectado()) Dmxmlfb2().FechaBancoDeDados();
        dmecf().FechaBancoDeDados();
        Bancada::TearDown();
    }
    // Triggers the menu entry of the handler, with modal windows closed as
    // they open.
    void Menu(const char* handler) {
        QAction* a = w->AcaoMenu(QString::fromLatin1(handler));
        ASSERT_TRUE(a) << handler;
        ASSERT_TRUE(a->isEnabled()) << handler;
        FechaJanelasModais(true);
        a->trigger();
        FechaJanelasModais(false);
    }
    void Painel(const char* botao) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(botao));
        ASSERT_TRUE(b) << botao;
        ASSERT_TRUE(b->isEnabled()) << botao;
        FechaJanelasModais(true);
        b->click();
        FechaJanelasModais(false);
    }
    Tdmxmlfb2* xmlAnterior = nullptr;
};

TEST_F(Lancadores, TheMenusHoldEveryEntryOfTheTableAndOnlyLaunchersOfBuiltWindowsRun) {
    QStringList linhas;
    Percorre(w->MainMenu1->actions(), {}, linhas);
    Percorre(w->PopupMenu2->actions(), {QStringLiteral("PopupMenu2")}, linhas);
    const QStringList esperadas = LinhasDoArquivo(testsupport::fixturePath(QStringLiteral("audit/menu_auditorias.txt")));
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (int i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i], esperadas[i]) << "linha " << i + 1;
    // Seven menus, their titles with the blanks of the design.
    QStringList topo;
    for (QAction* a : w->MainMenu1->actions()) topo << a->text();
    EXPECT_EQ(topo, QStringList({QStringLiteral("   Cadastros   "), QStringLiteral("Importações"),
                                 QStringLiteral("   Operacoes   "), QStringLiteral("Antecipações"),
                                 QStringLiteral("   Consultas   "), QStringLiteral("      Outros          "),
                                 QStringLiteral("  Ferramentas  ")}));
}

TEST_F(Lancadores, OnlyTheRegistersWhoseReturnGoesBackStoreTheFrontPage) {
    QStringList guardam;
    for (const TFrAuditorias::Lancador& e : w->EntradasMenu())
        if (e.guardaPagina) guardam << (e.caminho + QStringList{e.legenda}).join(QStringLiteral(" > "));
    EXPECT_EQ(guardam, QStringList({QStringLiteral("   Cadastros    > Cadastro de UF's"),
                                    QStringLiteral("   Cadastros    > MUNICÍPIOS > Cadastro de Municipios"),
                                    QStringLiteral("   Cadastros    > MUNICÍPIOS > Cadastro de Distâncias"),
                                    QStringLiteral("   Cadastros    > Cadastro de ECF´s"),
                                    QStringLiteral("   Cadastros    > OUTROS CADASTROS > Cadastro de Documentos "
                                                   "Fiscais do Contribuinte"),
                                    QStringLiteral("Importações > EFD ICMS - IPI")}));
}

TEST_F(Lancadores, ThePanelButtonsRunOnlyWhereTheirWindowIsBuiltAndOneStaysHidden) {
    struct Caso {
        const char* nome;
        const char* legenda;
        bool habilitado;
    };
    const Caso casos[] = {
        {"BitBtn7", "&Retornar", true},
        {"Button58", "XML's", true},
        {"Button93", "Cadastro de Ítens de Produtos", true},
        {"Button210", "Configurações", true},
        {"Button212", "SIMPLES NACIONAL", true},
        {"Button274", "teste MVA", true},
        {"Button280", "NOVO Agrup NCM", true},
        {"Button98", "identificar", true},
        {"Button1", "Intimação 1", true},
        {"Button2", "Apuração do ICMS", true},
        {"Button54", "TEF", true},
        {"ButtonExaminaSintegras", "Examina Sintegras", true},
        {"Button25", "Examina EFD", true},
        {"ButtonExaminaEcfTdm", "Examina ECF-TDM", true},
        {"Button266", "INDICAÇÃO Por Grupo de NCM - Cod.NCM (novo)", true},
        {"Button269", "NOVA ROTINA - INDICAÇÃO DE ANTECIPAÇÕES", true},
        {"Button288", "Cadastro de MVA´s da EMPRESA", true},
    };
    for (const Caso& c : casos) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(c.nome));
        ASSERT_TRUE(b) << c.nome;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.legenda)) << c.nome;
        EXPECT_EQ(b->isEnabled(), c.habilitado) << c.nome;
    }
    auto* oculto = w->findChild<QPushButton*>(QStringLiteral("Button270"));
    ASSERT_TRUE(oculto);
    EXPECT_FALSE(oculto->isVisibleTo(w->TabSheet6_5));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Button274"))->isVisibleTo(w->TabSheet6_5));
}

TEST_F(Lancadores, EveryLauncherThatRunsOpensItsWindowAndTheWorkbenchStaysOnItsPage) {
    struct Caso {
        const char* menu;    // handler of a menu entry, or
        const char* botao;   // a panel button
        const char* janela;  // the windows that opened, separated by commas
        std::function<void(ui::ScriptedDialogs&)> roteiro;
    };
    const Caso casos[] = {
        {"ItensdeProdutos3Click", nullptr, "FrCadProd", {}},
        {nullptr, "Button93", "FrCadProd", {}},
        {"CadastrodeAssinaturasParaRelatorios1Click", nullptr, "FrCadastrosApl", {}},
        {"OrdensDeServicodaAplicacao1Click", nullptr, "FrCadastrosApl", {}},
        {"TabelasdoSimplesNacional1Click", nullptr, "FrCadastrosApl", {}},
        {"CadastrodosNCMsdaAntecipacao1Click", nullptr, "FrCadastrosApl", {}},
        {"ConfiguracoesDaEmpresa1Click", nullptr, "FrConfigEmp", {}},
        {nullptr, "Button210", "FrConfigEmp", {}},
        {"ConfiguraesdaAPLICACAO1Click", nullptr, "FrConfigApl", {}},
        {"Alteradatasdeentradas1Click", nullptr, "FrAltDataConfNfEnt", {}},
        {"ComparativoSituacaoAntecipa1Click", nullptr, "FrConsultas4", {}},
        {"comparaoporitens1Click", nullptr, "FrConsultas4", {}},
        {"ComparacaoporNotas1Click", nullptr, "FrConsultas4", {}},
        {nullptr, "Button274", "FrCadMva", [](ui::ScriptedDialogs& d) { d.answerYes(); }},
        {"OutrasConsultasXMLsImportados1Click", nullptr, "FrIniDllXmlNfe2", {}},
        {"ImportaOS1Click", nullptr, "FrImportaOs", {}},
        {nullptr, "Button58", "FrIniDllXmlNfe2", {}},
        {nullptr, "Button25", "FrInicialEfd", {}},
        {"NotasdeEntradas3Click", nullptr, "FrEditaNotaEnt", {}},
        {"NotasdeSaidas1Click", nullptr, "FrEditaNotaSai", {}},
        {"ESTOQUE1Click", nullptr, "FrEstoques", {}},
        {nullptr, "Button169", "FrEstoques", {}},
        {"OperacoesDeIndustriaClick", nullptr, "FrOpIndustria", {}},
        {"CadastrodeIcmsRetidonaFonte1Click", nullptr, "FrCadastros3", {}},
        {"DAESPagoseAcatados1Click", nullptr, "FrCadastros3", {}},
        {"GNREsPagoseAcatados1Click", nullptr, "FrCadastros3", {}},
        {"AutoseNotificacoesLavrados1Click", nullptr, "FrCadastros3", {}},
        {"DenunciasExpontaneasApresentadas1Click", nullptr, "FrCadastros3", {}},
        {"OutrosValoresdeAbatimentosAcatados1Click", nullptr, "FrCadastros3", {}},
        {"ItensdeEntradascommarcaNAOANTECIPAR1Click", nullptr, "FrConsultas2", {}},
        {"RemetentesdeoutrasUFs1Click", nullptr, "FrConsultas3", {}},
        {"AutosENotificFiscaisAntTOTAL1Click", nullptr, "FrConsultas2", {}},
        {"DenunciasExpontaneasAntTOTAL1Click", nullptr, "FrConsultas2", {}},
        {"ResumopornotaAntParcial1Click", nullptr, "FrConsultas2", {}},
        {"AntParcJaCobradaAiNf11Click", nullptr, "FrConsultas2", {}},
        {"AntecJCobradaemDenuncExpontAntPARCIAL1Click", nullptr, "FrConsultas2", {}},
        {"TodososDemonstrativosdeDbitos1Click", nullptr, "FrConsultas2", {}},
        {"TotaisNotas1Click", nullptr, "FrConsultas2", {}},
        {"TotaisporCFOP1Click", nullptr, "FrConsultas2", {}},
        {"TotaisporCfop2Click", nullptr, "FrConsultas2", {}},
        {"AtividadesdaEmpresa1Click", nullptr, "FrCadastrosApl2", {}},
        {"CadastrodeAnexosaoPAF1Click", nullptr, "FrCadastrosApl2", {}},
        {"HistoricodeConversaodeProdsAtacadoVarejo1Click", nullptr, "FrConsultas2", {}},
        {"TextoDadosdaEmpresa1Click", nullptr, "FrConsultas2", {}},
        {nullptr, "Button98", "FrConsultas2", {}},
        {"AtribuicaoporPercentualDiretodeMVA1Click", nullptr, "FrConsultas2", {}},
        {nullptr, "Button267", "FrConsultas2", {}},
        {nullptr, "Button212", "FrSimplesNacional", {}},
        // The cash tab's new queries.
        {nullptr, "Button230", "FrConsultas2", {}},
        {nullptr, "Button231", "FrConsultas2", {}},
        {nullptr, "Button232", "FrConsultas2", {}},
        {"CadastrosdeNCMsdaAplicacao1Click", nullptr, "FrCadNcm", {}},
        {"CadastroNCMsdaAplicao1Click", nullptr, "FrCadNcm", [](ui::ScriptedDialogs& d) { d.answerYes(); }},
        {"CadastroNCMsdaAplicao1Click", nullptr, "FrCadNcm", [](ui::ScriptedDialogs& d) { d.answerNo(); }},
        {nullptr, "Button271", "FrCadNcm", {}},
        // The summary options first, then the window.
        {nullptr, "Button284", "FrTelaOpcoesResAntec,FrConsultas2", {}},
        {nullptr, "Button287", "FrTelaOpcoesResAntec,FrConsultas2", {}},
    };
    for (const Caso& c : casos) {
        const std::string nome = c.menu ? c.menu : c.botao;
        SCOPED_TRACE(nome);
        dialogos.clear();
        abertas.clear();
        if (c.roteiro) c.roteiro(dialogos);
        // A query page in front: a launcher leaves it there.
        w->PageControl1->setActivePage(w->TabSheet9);
        w->PaginaRetorno = -1;
        if (c.menu) Menu(c.menu);
        else Painel(c.botao);
        // None of these is a register whose "&Retornar" goes back.
        EXPECT_EQ(w->PaginaRetorno, -1);
        EXPECT_EQ(abertas, QString::fromLatin1(c.janela).split(QLatin1Char(',')));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet9"));
    }
}

// "NOVO Agrup NCM" and the attribution by MVA code over NCM groups (its
// menu entry and its two panel buttons) check the entries first: without
// entry notes, with a note or an item lacking its confirmed entry date,
// each stops with its message and opens nothing. With the entries in order
// the attribution, while the company has no MVA table, says so twice and
// opens the company MVA register; with one, the query window.
TEST_F(Lancadores, TheNcmGroupLaunchersCheckTheEntriesAndTheCompanyMvaTablesFirst) {
    const QString semNotas = QStringLiteral(
        "Sem nota de entradas cadastradas ou transportadas dos XMLs importados\n    Lance as notas de entradas ou\n"
        "    Transporte as NF-e importadas(XMLs)");
    const QString semDataNota = QStringLiteral(
        "existem NOTAS DE ENTRADAS sem Data de Entrada CONFIRMADA. Corrige isso primeiro no menu "
        "<CORRIGE INCONSISTÊNCIAS>/<NOTAS DE ENTRADAS...>");
    const QString semDataItem = QStringLiteral(
        "Existem ÍTENS de entradas sem data de entrada confirmada. Corrige isso antes de prosseguir  no menu "
        "<CORRIGE INCONSISTÊNCIAS>/<itens DE ENTRADAS...>");
    const QStringList semMva = {
        QStringLiteral("Falta importar os Cadastros de MVA´s da empresa, que estão na\n pasta \"") +
            MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("\\PreencheTabelas")) + QLatin1Char('"'),
        QStringLiteral("clique para entrar no módulo de cadastro de MVA´s da empresa e clicar no botão [OBTEM TXT]")};
    struct Estado {
        const char* nome;
        const char* sql;           // run before the launchers
        QStringList mensagens;     // of "NOVO Agrup NCM"
        QStringList mensagensMva;  // of the attribution by code
        const char* janela;        // "NOVO Agrup NCM"'s window
        const char* janelaMva;     // the attribution's
    };
    const Estado estados[] = {
        {"sem notas", nullptr, {semNotas}, {semNotas}, "", ""},
        {"nota sem data confirmada", "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB) VALUES (1, 101)",
         {semDataNota}, {semDataNota}, "", ""},
        {"ítem sem data confirmada",
         "UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2010-03-10' WHERE CODIGO = 1; "
         "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (1, 1, 0, 1)",
         {semDataItem}, {semDataItem}, "", ""},
        {"entradas em ordem, sem tabelas de MVA", "UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = '2010-03-10'", {},
         semMva, "FrConsultas2", "FrCadastros"},
        {"com tabelas de MVA", nullptr, {}, {}, "FrConsultas2", "FrConsultas2"},
    };
    const char* const lancadores[] = {"Button280", "AtribuicaoporCodigodeMva1Click", "Button266", "Button269"};
    for (const Estado& e : estados) {
        SCOPED_TRACE(e.nome);
        if (e.sql)
            for (const QString& c : QString::fromUtf8(e.sql).split(QStringLiteral("; ")))
                Sql(c);
        if (QLatin1String(e.nome) == QLatin1String("com tabelas de MVA")) mvaempresateste::Semeia([this](const QString& c) { Sql(c); });
        for (const char* l : lancadores) {
            SCOPED_TRACE(l);
            const bool mva = QLatin1String(l) != QLatin1String("Button280");
            dialogos.clear();
            abertas.clear();
            if (QLatin1String(l).endsWith(QLatin1String("Click"))) Menu(l);
            else Painel(l);
            EXPECT_EQ(Mensagens(), mva ? e.mensagensMva : e.mensagens);
            const QString janela = QString::fromLatin1(mva ? e.janelaMva : e.janela);
            EXPECT_EQ(abertas, janela.isEmpty() ? QStringList() : QStringList{janela});
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        }
    }
}

// "Ver FICHA do PRODUTO" of the indication grid's popup opens the product
// sheet of the current row's product; with no row, nothing.
TEST_F(Lancadores, TheProductSheetOfTheIndicationRowOpensFromThePopup) {
    Menu("VerFICHAdoPRODUTO1Click");
    EXPECT_TRUE(abertas.isEmpty());
    ui::DataSource* ds = dm.AbreComandoSqlGenerico({QStringLiteral("SELECT 77 AS CODPRODSERV FROM RDB$DATABASE")});
    w->DBGrid34->setDataSource(ds);
    Menu("VerFICHAdoPRODUTO1Click");
    EXPECT_EQ(abertas, QStringList{QStringLiteral("FrCadProd")});
    EXPECT_EQ(FrCadProd->FichaCodigo->text(), QString());  // product 77 is not registered
    EXPECT_EQ(FrCadProd->PageControl1->ActivePage()->objectName(), QStringLiteral("TabFicha"));
    w->DBGrid34->setDataSource(nullptr);
    dm.FechaQueryGenerico(ds);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// The entries of the audit register window: each shows its page, its
// return button closes it, the workbench stays on the page it showed and,
// for the registers that return to it, remembers that page.
TEST_F(Lancadores, TheAuditRegisterEntriesOpenTheirPagesAndTheWorkbenchPageComesBack) {
    struct Caso {
        const char* menu;
        const char* pagina;
        const char* retorno;  // the page's return button
        bool guarda;          // the entry remembers the workbench page
    };
    const Caso casos[] = {
        {"CadastrodeMunicipios1Click", "TabSheet9_1_1", "BitBtn36", true},
        {"CADASTRODECFOPs1Click", "TabSheet10_1_1", "BitBtn76", false},
        {"CADASTRODECONVERSODECFOPs1Click", "TabSheet19", "BitBtn173", false},
        {"CadastrodeUFs1Click", "TabSheet4_1", "BitBtn13", true},
        {"CadastrodeDistancias1Click", "TabSheet9_2_1", "BitBtnRetDistancias", true},
        {"CadastrodeMVAs1Click", "TabSheet5_1", "BitBtn70", false},
        {"CadastrosdeMVAs1Click", "TabSheet5_1", "BitBtn70", false},
        {"CadastrodeEmitentesDestinatarios1Click", "TabSheet7_1", "BitBtn28", false},
        {"LimitesMensaisdeAntecipacaoPARCIAL1Click", "TabSheet10_10", "BitBtn121", false},
        {"AntecipacaoParcialValoresdeLimitesMensais1Click", "TabSheet10_10", "BitBtn121", false},
        {"VendaMensais1Click", "TabSheet10_4", "BitBtn94", false},
        {"CadastrosdeReduesemAntecipaesParciais1Click", "TabSheet17", "BitBtn163", false},
        {"AntecipacaoParcialPercentuaisdeReducaoMensal1Click", "TabSheet17", "BitBtn163", false},
        {"CadastrosdeAutosouNotificacoes1Click", "TabSheet15_1", "BitBtn144", false},
        {"CadastrosdeDenunciasExpontneas1Click", "TabSheet16_1", "BitBtn146", false},
        {"GruposdeProdutos1Click", "TabSheet8_1", "BitBtn48", false},
        // The panel's "Limites Mensais Antecipação".
        {"Button203", "TabSheet10_10", "BitBtn121", false},
        {"CadastrodeECFs2Click", "TabSheet14_1_1", "BitBtn127", false},
        {"CadastrodeAgentesArrecadadores1Click", "TabSheet13_1", "BitBtnRetAgentes", false},
        {"CadastrodeReceitasEstaduais1Click", "TabSheet12_1", "BitBtnRetReceitas", false},
        {"GNRE1Click", "TabSheet18_1", "BitBtn166", false},
        {"CadastrodeDaes2Click", "TabSheet11_1", "BitBtn58", false},
    };
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu);
        QString pagina;
        cadastros.MostraModal = [&] {
            pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
            cadastros.findChild<QPushButton*>(QLatin1String(c.retorno))->click();
            return cadastros.result();
        };
        w->PageControl1->setActivePage(w->TabSheet9);
        w->PaginaRetorno = -1;
        if (QLatin1String(c.menu).endsWith(QLatin1String("Click"))) Menu(c.menu);
        else Painel(c.menu);
        EXPECT_EQ(pagina, QLatin1String(c.pagina));
        EXPECT_EQ(cadastros.result(), 2);
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet9"));
        EXPECT_EQ(w->PaginaRetorno, c.guarda ? w->PageControl1->indexOf(w->TabSheet9) : -1);
    }
    EXPECT_EQ(cadastros.DBGrid29->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid47->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid94->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid20->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid45->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid44->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid27->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid67->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid58->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid69->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid42->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid40->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid91->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid80->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid82->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid34->dataSource(), nullptr);
    EXPECT_EQ(cadastros.DBGrid38->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// The entries of the older audit register window open its pages.
TEST_F(Lancadores, TheOlderAuditRegisterEntriesOpenTheirPages) {
    const std::pair<const char*, const char*> casos[] = {
        {"FormasdePagamentos1Click", "TabSheet10_6"},
        {"FormasdeRecebimentos1Click", "TabSheet10_5"},
        {"CadastrodeNCMsDaEmp1Click", "TabSheet10_3_1"},
        {"CadastrodeReceitasEstaduais2Click", "TabSheet15_1"},
    };
    TFrCadastros2& cadastros = JanelaSobDemanda(FrCadastros2);
    for (const auto& [menu, esperada] : casos) {
        SCOPED_TRACE(menu);
        QString pagina;
        cadastros.MostraModal = [&] {
            pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
            cadastros.reject();
            return cadastros.result();
        };
        Menu(menu);
        EXPECT_EQ(pagina, QLatin1String(esperada));
        EXPECT_EQ(cadastros.result(), 2);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// "Corrige Inconsistencias" opens the finder on its main menu; the batch
// entry beside it has no target and stays disabled.
TEST_F(Lancadores, TheInconsistencyFinderOpensOnItsMainMenu) {
    TFrCorrigeErros& finder = JanelaSobDemanda(FrCorrigeErros);
    int pagina = 0, menu = -1;
    finder.MostraModal = [&] {
        pagina = finder.PaginaAtual();
        menu = finder.MenuAtual();
        finder.reject();
        return finder.result();
    };
    Menu("CorrigeInconsistencias1Click");
    EXPECT_EQ(pagina, 1);
    EXPECT_EQ(menu, 0);
    QStringList lote;
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Notas de Entradas sem Forma de Pagamento")) lote << (a->isEnabled() ? "1" : "0");
    EXPECT_EQ(lote, QStringList{"0"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Every enabled entry of the menus and button of the panel, taken from the
// window itself: each opens a window, shows another page of the workbench or
// tells or asks the user something. An enabled launcher that does nothing, or that
// fails without having asked anything, is a fault.
TEST_F(Lancadores, EveryEnabledLauncherOfTheWorkbenchLeadsSomewhere) {
    // A service order of the audited registration, for "OS desta Auditoria".
    SqlApl("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
           "VALUES (500, '2021-03-01', '2010-01-01', '2010-12-31', 4, 5, 1)");
    SqlApl("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 290000001, 1)");
    // The years of the service's periods, as choosing the service gives them.
    servico.PeriodoAnos = QStringLiteral("2010, 2011");
    std::vector<TFrAuditorias::Lancador> lancadores = w->EntradasMenu();
    for (const TFrAuditorias::Lancador& b : w->BotoesPainel()) lancadores.push_back(b);
    int percorridos = 0;
    for (const TFrAuditorias::Lancador& l : lancadores) {
        // "&Retornar" leaves the workbench, and the popup of the indication
        // grid acts on the grid's row: neither opens a window of its own.
        if (!l.habilitado || l.handler == QLatin1String("BitBtn7Click") || l.caminho.value(0) == QLatin1String("PopupMenu2"))
            continue;
        ++percorridos;
        const std::string nome = (l.caminho + QStringList{l.legenda}).join(QStringLiteral(" > ")).toStdString();
        SCOPED_TRACE(nome);
        dialogos.clear();
        abertas.clear();
        // From the home page, where the panel is: the query entries show
        // pages of their own.
        w->PageControl1->setActivePage(w->TabSheet6);
        FechaJanelasModais(true);
        if (auto* a = w->findChild<QAction*>(l.nome))
            a->trigger();
        else if (auto* b = w->findChild<QPushButton*>(l.nome))
            b->click();
        else
            ADD_FAILURE() << "no entry or button named " << l.nome.toStdString();
        FechaJanelasModais(false);
        const bool perguntou = std::any_of(dialogos.shown().begin(), dialogos.shown().end(), [](const auto& d) {
            return d.kind != ui::ScriptedDialogs::Kind::Message;
        });
        const bool levou = !abertas.isEmpty() || PaginaAtual() != QLatin1String("TabSheet6") || !dialogos.shown().isEmpty();
        EXPECT_TRUE(levou) << "nothing opened, shown or asked";
        if (!perguntou) EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
    // The walk went through the launchers, not past an empty list.
    EXPECT_GT(percorridos, 0);
}

// Every window a launcher of the workbench opens, from its menus and from
// its panel, can be left by the mouse: a visible, enabled button closes it
// (with no window manager there is no title bar to close it by).
TEST_F(Lancadores, EveryWindowALauncherOpensHasAButtonThatClosesIt) {
    SqlApl("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
           "VALUES (500, '2021-03-01', '2010-01-01', '2010-12-31', 4, 5, 1)");
    SqlApl("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 290000001, 1)");
    servico.PeriodoAnos = QStringLiteral("2010, 2011");
    std::vector<TFrAuditorias::Lancador> lancadores = w->EntradasMenu();
    for (const TFrAuditorias::Lancador& b : w->BotoesPainel()) lancadores.push_back(b);
    QStringList falhas;
    int janelas = 0;
    for (const TFrAuditorias::Lancador& l : lancadores) {
        if (!l.habilitado || l.handler == QLatin1String("BitBtn7Click") || l.caminho.value(0) == QLatin1String("PopupMenu2"))
            continue;
        const QString nome = (l.caminho + QStringList{l.legenda}).join(QStringLiteral(" > "));
        dialogos.clear();
        w->PageControl1->setActivePage(w->TabSheet6);
        QList<QWidget*> antes;
        for (QWidget* j : QApplication::topLevelWidgets())
            if (j->isVisible()) antes << j;
        QList<QPointer<QWidget>> vistas;
        const auto confere = [&](QWidget* j) {
            vistas << j;
            ++janelas;
            const QPointer<QWidget> guarda(j);
            if (const QString f = testsupport::SemSaidaPeloMouse(j); !f.isEmpty()) falhas << nome + QStringLiteral(": ") + f;
            for (int i = 0; i < 8 && guarda && guarda->isVisible(); ++i) {
                if (auto* d = qobject_cast<QDialog*>(guarda.data())) d->reject();
                else guarda->close();
            }
        };
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != w.get() && !vistas.contains(m)) confere(m);
        });
        vigia.start();
        try {
            if (auto* a = w->findChild<QAction*>(l.nome)) a->trigger();
            else if (auto* b = w->findChild<QPushButton*>(l.nome)) b->click();
        } catch (const std::exception& e) {
            falhas << nome + QStringLiteral(": exceção: ") + QString::fromUtf8(e.what());
        }
        vigia.stop();
        for (QWidget* j : QApplication::topLevelWidgets())
            if (j->isVisible() && !antes.contains(j) && !vistas.contains(j)) confere(j);
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    // The walk went through windows, not past an empty list.
    EXPECT_GT(janelas, 20);
}

// Every page of the workbench a launcher shows from the home page leads back
// there, by Esc and by the "&Retornar" in front, pressed as often as the
// pages nested inside it need; neither closes the workbench.
TEST_F(Lancadores, EveryPageALauncherShowsLeadsBackHomeByEscAndByItsReturn) {
    servico.PeriodoAnos = QStringLiteral("2010, 2011");
    // An entry note whose dates are confirmed and dependencies in order, so
    // that the launchers over the entries open their pages.
    Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 10, 'REMETENTE', 10, 'SP')"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAENT_CONFIRM, CODIGOESTAB, NUMERO) "
                       "VALUES (1, 10, '2010-03-10', 101, 1)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, DATAENT_CONFIRM) "
                       "VALUES (1, 1, 0, 10, '2010-03-10')"));
    Sql(QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = 1"));
    std::vector<TFrAuditorias::Lancador> lancadores = w->EntradasMenu();
    for (const TFrAuditorias::Lancador& b : w->BotoesPainel()) lancadores.push_back(b);
    int fechou = 0;
    QObject::connect(w->BitBtn7, &QPushButton::clicked, [&] { ++fechou; });
    // The "&Retornar" of the page in front; the home page's leaves the workbench.
    const auto retornoVisivel = [this]() -> QPushButton* {
        QPushButton* r = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b != w->BitBtn7 && b->text() == QLatin1String("&Retornar") && b->isVisibleTo(w.get()) && b->isEnabled())
                r = b;
        return r;
    };
    QStringList paginas;
    for (const TFrAuditorias::Lancador& l : lancadores) {
        if (!l.habilitado || l.handler == QLatin1String("BitBtn7Click") || l.caminho.value(0) == QLatin1String("PopupMenu2"))
            continue;
        const std::string nome = (l.caminho + QStringList{l.legenda}).join(QStringLiteral(" > ")).toStdString();
        SCOPED_TRACE(nome);
        for (const bool esc : {true, false}) {
            SCOPED_TRACE(esc ? "Esc" : "Retornar");
            dialogos.clear();
            w->PageControl1->setActivePage(w->TabSheet6);
            FechaJanelasModais(true);
            if (auto* a = w->findChild<QAction*>(l.nome)) a->trigger();
            else if (auto* b = w->findChild<QPushButton*>(l.nome)) b->click();
            const QString aberta = PaginaAtual();
            if (aberta == QLatin1String("TabSheet6")) {
                FechaJanelasModais(false);
                break;  // a window, a message or a question: no page to leave
            }
            if (esc) paginas << aberta;
            for (int i = 0; i < 6 && PaginaAtual() != QLatin1String("TabSheet6"); ++i) {
                if (esc) {
                    QTest::keyClick(w.get(), Qt::Key_Escape);
                    continue;
                }
                QPushButton* r = retornoVisivel();
                if (!r) {
                    ADD_FAILURE() << "no \"&Retornar\" on " << PaginaAtual().toStdString();
                    break;
                }
                r->click();
            }
            FechaJanelasModais(false);
            EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6")) << "from " << aberta.toStdString();
        }
    }
    EXPECT_EQ(fechou, 0);
    // The walk went through pages, not past an empty list.
    EXPECT_FALSE(paginas.isEmpty());
}

TEST_F(Lancadores, LaunchersThatOnlyTellOrAskShowTheirTextsAndOpenNothing) {
    const QString dica = QStringLiteral("Mais prático usar a opção Nova Tela Relatorios Antecipações");
    const QString migrou = QStringLiteral("operação migrou para AÇÕES FISCAIS, na tela inicial do programa");
    struct Caso {
        const char* handler;
        bool sim;  // the answer to the question, when there is one
        QStringList perguntas, mensagens;
    };
    const Caso casos[] = {
        {"ResumopornotaAntTotal1Click", false, {}, {dica}},
        {"DAEsdeAntecipacaoTOTAL1Click", false, {}, {dica}},
        {"Itensdeentradascomicmssubstituionanotadeorigem1Click", false, {}, {dica}},
        {"DivisoriasdeAnexos1Click", false, {}, {migrou}},
        {"MidiaProcessos1Click", false, {}, {migrou}},
        {"TermodeIniciodeFiscalizao1Click", false, {},
         {QStringLiteral("Vá a [ORDENS DE SERVICOS], [CONSULTA ORDENS DE SERVIÇOS], [TERMOS DE ...], a partir da "
                         "janela inicial deste programa")}},
        {"CriarPastas1Click", false,
         {QStringLiteral("Cria o conjunto de pastas para cada empresa auditada (se não foi criada ainda), inclusive "
                         "para nome padrões de relatórios em PDFs?")},
         {}},
        // No service order names the registration: the user is told so.
        {"OSdestaAuditoria1Click", false, {},
         {QStringLiteral("nenhuma ordem de serviço importada para a inscrição estadual \"290000001\" desta auditoria")}},
        // The indication grid holds no rows.
        {"DetalhesdaLinhaRegistro1Click", false, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.handler);
        dialogos.clear();
        abertas.clear();
        if (!c.perguntas.isEmpty()) dialogos.answerQuestion(c.sim);
        Menu(c.handler);
        EXPECT_EQ(dialogos.questions(), c.perguntas);
        EXPECT_EQ(Mensagens(), c.mensagens);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_TRUE(abertas.isEmpty()) << abertas.join(" | ").toStdString();
    }
    // "teste MVA" answered No opens nothing.
    dialogos.clear();
    abertas.clear();
    dialogos.answerNo();
    Painel("Button274");
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_EQ(dialogos.questions().size(), 1);
}

TEST_F(Lancadores, TheOldScreensOfTheSecondQueryWindowComeAfterTheHintAndAPickedItemIsNamed) {
    // Items 7 and 9 carry the mark (9 in lower case, which the query reads
    // as the same mark); 8 does not.
    for (const char* valores : {"7, 'S'", "8, 'N'", "9, 's'"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODIGO, "
                           "NAO_ANTECIPAR) VALUES (1, 1, 1, 1, %1)")
                .arg(QLatin1String(valores)));
    const QString dica = QStringLiteral("Mais prático usar a opção Nova Tela Relatorios Antecipações");
    struct Caso {
        const char* handler;
        int linha;  // row confirmed in the window; -1: closed without choosing
        bool dica;  // the hint comes first
        QStringList mensagens;
        QStringList linhasVistas;  // the CODIGO column the window listed
    };
    const Caso casos[] = {
        {"ItensdeEntradascommarcaNAOANTECIPAR1Click", -1, false, {}, {"7", "9"}},
        {"ItensdeEntradascommarcaNAOANTECIPAR1Click", 1, false, {QStringLiteral("ítem 9 está com a marca \"NAO ANTECIPAR\"")},
         {"7", "9"}},
        {"ResumopornotaAntParcial1Click", -1, true, {dica}, {}},
    };
    TFrConsultas2& janela = JanelaConsultas2();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.handler) + " " + std::to_string(c.linha));
        dialogos.clear();
        QStringList vistas;
        int mensagensAntes = -1;
        janela.MostraModal = [&] {
            mensagensAntes = Mensagens().size();
            if (c.linhasVistas.isEmpty()) return int(QDialog::Rejected);
            fb::Query* q = janela.DBGrid6->DataSet();
            for (q->First(); !q->Eof(); q->Next()) vistas << q->FieldByName(QStringLiteral("CODIGO")).AsString();
            if (c.linha < 0) return int(QDialog::Rejected);
            q->First();
            for (int i = 0; i < c.linha; ++i) q->Next();
            return int(QDialog::Accepted);
        };
        w->PageControl1->setActivePage(w->TabSheet9);
        QAction* a = w->AcaoMenu(QString::fromLatin1(c.handler));
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
        // The hint is shown before the window opens.
        EXPECT_EQ(mensagensAntes, c.dica ? 1 : 0);
        EXPECT_EQ(Mensagens(), c.mensagens);
        EXPECT_EQ(vistas, c.linhasVistas);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet9"));
    }
}

TEST_F(Lancadores, TheMaintenanceLaunchersReachTheGuardsOfTheirWindows) {
    struct Caso {
        const char* handler;
        const char* inicio;  // how the message the window's guard shows begins
    };
    const Caso casos[] = {
        // No maintenance access code in the settings file.
        {"AdministraBancodeDados1Click", "código de acesso de manutenção não configurado"},
        // The test runs without the application database module.
        {"AdministraBancoDeDadosaDaAplicacao1Click", "o banco de dados da aplicação não está aberto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.handler);
        dialogos.clear();
        abertas.clear();
        Menu(c.handler);
        const QStringList mostradas = dialogos.messages();
        ASSERT_EQ(mostradas.size(), 1) << mostradas.join(" | ").toStdString();
        EXPECT_TRUE(mostradas.first().startsWith(QString::fromUtf8(c.inicio))) << mostradas.first().toStdString();
        EXPECT_TRUE(abertas.isEmpty());
    }
}

TEST_F(Lancadores, TheServiceOrderImportOpensOnPageOneInTheAuditMode) {
    TFrImportaOs& janela = JanelaSobDemanda(FrImportaOs);
    janela.DefineModo(1);
    janela.PageControl1->setActivePage(janela.TabSheet6);
    int modo = 0;
    QWidget* pagina = nullptr;
    QTimer espia;
    espia.setInterval(2);
    QObject::connect(&espia, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &janela) {
            modo = janela.Modo;
            pagina = janela.PageControl1->ActivePage();
        }
    });
    espia.start();
    Menu("ImportaOS1Click");
    espia.stop();
    EXPECT_EQ(abertas, QStringList({"FrImportaOs"}));
    EXPECT_EQ(modo, 2);
    EXPECT_EQ(pagina, janela.TabSheet1);
    // The workbench's audit connection stays as it was.
    EXPECT_TRUE(emp->db.Connected());
    EXPECT_TRUE(emp->BancoPreparado());
}

TEST_F(Lancadores, TheZufImportOpensOnItsFirstPage) {
    TFrImportaZufApl& janela = FrImportaZufAplJanela();
    janela.PageControl1->setActivePage(janela.TabSheet2);
    QWidget* pagina = nullptr;
    QTimer espia;
    espia.setInterval(2);
    QObject::connect(&espia, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &janela) pagina = janela.PageControl1->ActivePage();
    });
    espia.start();
    Menu("ImportaZUF1Click");
    espia.stop();
    EXPECT_EQ(abertas, QStringList({"FrImportaZufApl"}));
    EXPECT_EQ(pagina, janela.TabSheet1);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Lancadores, TheServiceOrdersOfTheAuditAreShownOneBoxEach) {
    // Without an order of the registration, the user is told so.
    Menu("OSdestaAuditoria1Click");
    EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("nenhuma ordem de serviço importada para a inscrição estadual "
                                                       "\"290000001\" desta auditoria")}));
    dialogos.clear();
    SqlApl("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
           "VALUES (500, '2021-03-01', '2010-01-01', '2010-12-31', 4, 5, 1)");
    SqlApl("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 290000001, 1)");
    Menu("OSdestaAuditoria1Click");
    ASSERT_EQ(Mensagens().size(), 1) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(Mensagens().first().contains(QStringLiteral("NUMERO: 500"))) << Mensagens().first().toStdString();
}

TEST_F(Lancadores, TheXmlImportClosesTheStoreAndPreparesTheAuditDatabaseAgainHoweverTheWindowEnds) {
    struct Caso {
        const char* nome;
        bool falha;
    };
    const Caso casos[] = {{"the window closed", false}, {"the window failed", true}};
    int execucao = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        ++execucao;
        bool armazemAberto = false;
        w->ExecutaImportacaoXml = [&] {
            armazemAberto = Dmxmlfb2().BancoConectado();
            // A row the import writes on the store's connection before it
            // ends (or fails).
            Dmxmlfb2().db.ExecuteImmediate(
                QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (9, 'IMPORTADO_%1', 'x')").arg(execucao));
            if (c.falha) throw std::runtime_error("janela de importação falhou");
        };
        // The audit connection's parameters are written when it closes.
        Geralbrevanton::ParametrosEmp.AtribuiValor(QStringLiteral("3"), QStringLiteral("ANTECIP_TOTAL"),
                                                   QStringLiteral("1145,9999"));
        w->PageControl1->setActivePage(w->TabSheet6);
        Menu("ImportaXMLs1Click");
        EXPECT_TRUE(armazemAberto);
        EXPECT_FALSE(Dmxmlfb2().BancoConectado());
        EXPECT_TRUE(emp->db.Connected());
        EXPECT_TRUE(emp->BancoPreparado());
        EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 3 AND NOME = 'ANTECIP_TOTAL'")),
                  QStringLiteral("1145,9999"));
        EXPECT_EQ(Erros(), c.falha ? QStringList({QStringLiteral("janela de importação falhou")}) : QStringList());
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
        // The workbench's audit connection sees the rows of this run and of
        // the one before.
        fb::Query q(emp->db, &emp->tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE GRUPO = 9 AND NOME STARTING WITH 'IMPORTADO_'"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), execucao);
    }
}

TEST_F(Lancadores, TheOtherXmlQueriesLeaveTheStoreOpenAndTheAuditConnectionAsItWas) {
    bool armazemAberto = false;
    w->ExecutaImportacaoXml = [&] { armazemAberto = Dmxmlfb2().BancoConectado(); };
    // A pending change of the audit connection's parameters: reopening the
    // audit database would write it.
    Geralbrevanton::ParametrosEmp.AtribuiValor(QStringLiteral("3"), QStringLiteral("ANTECIP_TOTAL"),
                                               QStringLiteral("1145,8888"));
    Menu("OutrasConsultasXMLsImportados1Click");
    EXPECT_TRUE(armazemAberto);
    EXPECT_TRUE(Dmxmlfb2().BancoConectado());
    EXPECT_TRUE(emp->BancoPreparado());
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 3 AND NOME = 'ANTECIP_TOTAL'")),
              QStringLiteral("1145"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Lancadores, APooledQueryOfTheAuditModuleAttachesAConnectionAnotherWindowClosed) {
    emp->FechaBancoDeDados();
    ASSERT_FALSE(emp->db.Connected());
    // The next query of the workbench finds its rows on the connection
    // attached again, without the preparation.
    ui::DataSource* ds = dm.AbreTabela(QStringLiteral("PARAMETROS"), QString());
    ASSERT_TRUE(ds);
    EXPECT_TRUE(emp->db.Connected());
    EXPECT_FALSE(emp->BancoPreparado());
    EXPECT_FALSE(ds->DataSet()->Eof());
    dm.FechaQueryGenerico(ds);
}

// "Tela de OS's" and the intimation page's "Consulta OS" open the imported
// service orders of the application query window, and the scripted Cancel
// comes back through them without a trace on the workbench.
TEST_F(Lancadores, BothServiceOrderLaunchersOpenTheImportedOrdersPage) {
    TFrConsultaApl consulta;
    FrConsultaApl = &consulta;
    QStringList vistos;
    consulta.MostraModal = [&] {
        const int pagina = consulta.PageControl1->ActivePageIndex() + 1;
        vistos << consulta.Titulo(pagina)->text();
        consulta.Retorna(pagina)->click();
        return consulta.result();
    };
    Menu("TelaDeOSs1Click");
    ASSERT_TRUE(w->Intima);
    QPushButton* b = w->Intima->Button18;
    ASSERT_TRUE(b->isEnabled());
    b->click();
    FrConsultaApl = nullptr;
    const QString titulo = QString::fromUtf8("CONSULTA ORDENS DE SERVIÇOS IMPORTADAS");
    EXPECT_EQ(vistos, QStringList({titulo, titulo}));
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

}  // namespace

namespace {

// "Autos e Denuncias no ZUF" opens the imported notices of the application
// query window, "consulta ZUF - contribuinte atual" its ZUF menu headed by
// the current service; the scripted Cancel comes back through both.
TEST_F(Lancadores, TheZufLaunchersOpenTheNoticesAndTheZufMenu) {
    TFrConsultaApl consulta;
    FrConsultaApl = &consulta;
    QStringList vistos;
    consulta.MostraModal = [&] {
        const int pagina = consulta.PageControl1->ActivePageIndex() + 1;
        vistos << consulta.Titulo(pagina)->text();
        consulta.Retorna(pagina)->click();
        return consulta.result();
    };
    Menu("AutosDenunciasNoZUF1Click");
    Painel("Button158");
    FrConsultaApl = nullptr;
    EXPECT_EQ(vistos, QStringList({QStringLiteral("AUTOS E DENUNCIAS PELO ZUF"), QStringLiteral("CONSULTAS ZUF")}));
    EXPECT_EQ(consulta.LabelCabecalho->text(), servico.TextoServico());
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

}  // namespace
