// Every window of the program on the screens auditors work on (1024x768 and
// 1366x768): each opened as its launcher opens it, on an audit with a little
// data, lies within the screen, and what it does not show at once scrolls
// into view. The check itself is tried first, on small windows of its own.

#include "BancadaTeste.h"
#include "GuardaDasJanelas.h"
#include "JanelaNaTela.h"
#include "TestSupport.h"

#include "app/TFrInicial.h"
#include "app/TFrInicialCorrigeErrosApl.h"
#include "audit/TFrAjustaDbBancos.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "audit/TFrConsultas.h"
#include "audit/TFrCorrigeErros.h"
#include "audit/TFrSelServico.h"
#include "calc/anticipation/TFrAltDataConfNfEnt.h"
#include "calc/anticipation/TFrAntecipUnif.h"
#include "calc/anticipation/TFrAntecipacoes.h"
#include "calc/anticipation/TFrCadastros3.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "calc/stock/TFrConverteMovimProd.h"
#include "calc/stock/TFrEstoques.h"
#include "calc/stock/TFrUnificarProdutos.h"
#include "calc/stock/TFrOpIndustria.h"
#include "calc/anticipation/TFrTelaOpcoesResAntec.h"
#include "calc/anticipation/TFrExibeCalcula.h"
#include "common/JanelaSobDemanda.h"
#include "common/CadastroPagina.h"
#include "common/RotuloCaminho.h"
#include "common/TFrDlgDiretorio.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "common/TFrMensOutros.h"
#include "common/TFrPergunta.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/TFrAlertaDepend.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "common/TFrAguarde.h"
#include "common/TamanhoJanelas.h"
#include "db/unified/Tdmdbunif.h"
#include "imports/ecf/TFrIniImportaECF.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/nfe/TFrXmlDlgDiret2.h"
#include "imports/nfe/TFrXmlSelEmp2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "imports/os/TFrImportaOs.h"
#include "imports/req/TFrRequisicoes.h"
#include "imports/sintegra/TFrIniImportaSintegra.h"
#include "imports/sintegra/TFrInicialEfd.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "audit/TFrAuditoriasSintegra.h"
#include "imports/vorn/TFrImportaRelatVorn.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaSai.h"
#include "inspections/TFrAaIntima.h"
#include "inspections/TFrAcoesFiscais.h"
#include "inspections/TFrIntima.h"
#include "inspections/TFrVistorias2.h"
#include "mva/TFrApuraIcms.h"
#include "registers/TFrCadNcm.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "records/TFrSelExercicio.h"
#include "registers/TFrSimplesNacional.h"
#include "queries/TFrConsultaApl.h"
#include "queries/builder/TFrMontaSql.h"
#include "reports/TFrRelatorios3.h"
#include "reports/Triagemrelatorios2.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QButtonGroup>
#include <QDir>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using testsupport::FalhasNaTela;

// ---------------------------------------------------------------- the check

// A window of 300x200 near the screen's top-left corner, with an "OK" that
// closes it and a hidden button that lies outside it (a hidden control is
// never checked).
std::unique_ptr<QDialog> JanelaSimples(QRect tela) {
    auto j = std::make_unique<QDialog>();
    j->setObjectName(QStringLiteral("Simples"));
    auto* l = new QVBoxLayout(j.get());
    auto* ok = new QPushButton(QStringLiteral("OK"));
    QObject::connect(ok, &QPushButton::clicked, j.get(), &QDialog::accept);
    l->addWidget(ok);
    auto* escondido = new QPushButton(QStringLiteral("Escondido"), j.get());
    escondido->setGeometry(900, 900, 80, 30);
    escondido->hide();
    j->resize(300, 200);
    j->move(tela.topLeft() + QPoint(10, 10));
    return j;
}

TEST(JanelaNaTela, NamesTheFrameAndEachControlNoScrollingBringsOnTheScreen) {
    // The windows of this test lie past the screen's edge on purpose.
    testsupport::SemGuardaDasJanelas semGuarda;
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* caso;
        std::function<std::unique_ptr<QDialog>()> monta;
        QStringList esperadas;  // one failure holding each text; none when empty
    } casos[] = {
        {"a window within the screen", [&] { return JanelaSimples(tela); }, {}},
        {"a window past the right edge",
         [&] {
             auto j = JanelaSimples(tela);
             j->move(tela.right() - 100, tela.top() + 10);
             return j;
         },
         {QStringLiteral("a moldura"), QStringLiteral("\"OK\"")}},
        {"a button cut by the panel it lies on",
         [&] {
             auto j = JanelaSimples(tela);
             auto* painel = new QWidget(j.get());
             painel->setGeometry(0, 0, 60, 50);
             (new QPushButton(QStringLiteral("Corta"), painel))->setGeometry(30, 10, 80, 30);
             return j;
         },
         {QStringLiteral("\"Corta\"")}},
        {"a button far down a scroll area",
         [&] {
             auto j = JanelaSimples(tela);
             auto* conteudo = new QWidget;
             conteudo->setMinimumSize(250, 1500);
             (new QPushButton(QStringLiteral("Fundo"), conteudo))->setGeometry(10, 1450, 80, 30);
             auto* area = new QScrollArea;
             area->setWidget(conteudo);
             j->layout()->addWidget(area);
             return j;
         },
         {}},
        {"a text box wider than the scroll area it lies in",
         [&] {
             auto j = JanelaSimples(tela);
             auto* conteudo = new QWidget;
             conteudo->setMinimumSize(900, 100);
             (new QLineEdit(conteudo))->setGeometry(0, 10, 880, 24);
             auto* area = new QScrollArea;
             area->setWidget(conteudo);
             j->layout()->addWidget(area);
             return j;
         },
         {}},
        {"a window made smaller than its layout's least size",
         [&] {
             auto j = JanelaSimples(tela);
             j->layout()->setSizeConstraint(QLayout::SetNoConstraint);
             auto* grande = new QPushButton(QStringLiteral("Grande"));
             grande->setMinimumSize(250, 150);
             j->layout()->addWidget(grande);
             j->resize(150, 100);
             return j;
         },
         {QStringLiteral("é menor que o seu conteúdo")}},
        {"a scroll area whose vertical bar lies past the right edge",
         [&] {
             auto j = JanelaSimples(tela);
             auto* conteudo = new QWidget;
             conteudo->setMinimumSize(250, 1500);
             auto* area = new QScrollArea;
             area->setWidgetResizable(true);
             area->setWidget(conteudo);
             j->layout()->addWidget(area);
             j->setGeometry(tela.left(), tela.top(), tela.width() + 200, 300);
             return j;
         },
         {QStringLiteral("a moldura"), QStringLiteral("QScrollBar (vertical) de QScrollArea")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto j = c.monta();
        j->show();
        QApplication::processEvents();
        const QStringList falhas = FalhasNaTela(j.get());
        if (c.esperadas.isEmpty()) EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
        for (const QString& e : c.esperadas)
            EXPECT_TRUE(falhas.filter(e).size() == 1) << e.toStdString() << " in:\n" << falhas.join('\n').toStdString();
        EXPECT_TRUE(falhas.filter(QStringLiteral("Escondido")).isEmpty());
    }
}

// A window with two tabs: the first page fits, the second holds a button
// placed past the window's right edge; under them, its "&Retornar".
std::unique_ptr<QDialog> JanelaComAbas(QRect tela) {
    auto j = std::make_unique<QDialog>();
    j->setObjectName(QStringLiteral("ComAbas"));
    auto* abas = new QTabWidget;
    abas->addTab(new QPushButton(QStringLiteral("Primeira")), QStringLiteral("Um"));
    auto* segunda = new QWidget;
    (new QPushButton(QStringLiteral("Alem"), segunda))->setGeometry(600, 10, 80, 30);
    abas->addTab(segunda, QStringLiteral("Dois"));
    auto* l = new QVBoxLayout(j.get());
    l->addWidget(abas);
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"));
    QObject::connect(retornar, &QPushButton::clicked, j.get(), &QDialog::reject);
    l->addWidget(retornar);
    j->resize(300, 200);
    j->move(tela.topLeft() + QPoint(10, 10));
    return j;
}

TEST(JanelaNaTela, ATableChecksEachPageOfAWindowShownLaterFromTheLoopAndNamesItsRow) {
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    auto abas = JanelaComAbas(tela);
    auto simples = JanelaSimples(tela);
    auto* tab = abas->findChild<QTabWidget*>();
    // Two windows with no way out: one asked for it, one no user leaves.
    const auto semSaida = [&](const char* nome) {
        auto j = std::make_unique<QDialog>();
        j->setObjectName(QLatin1String(nome));
        (new QVBoxLayout(j.get()))->addWidget(new QPushButton(QStringLiteral("Calcula")));
        j->resize(300, 200);
        j->move(tela.topLeft() + QPoint(10, 10));
        return j;
    };
    auto fechada = semSaida("Fechada");
    auto espera = semSaida("Espera");
    // A window left to the loop to show, one shown at once, and a launcher that shows nothing.
    const QStringList falhas = testsupport::FalhasDaTabela({
        {QStringLiteral("com abas"), QStringLiteral("ComAbas"), [&] { QTimer::singleShot(300, abas.get(), [&] { abas->show(); }); }},
        {QStringLiteral("simples"), QStringLiteral("Simples"), [&] { simples->show(); }},
        {QStringLiteral("nenhuma"), QStringLiteral("Ausente"), [] {}},
        {QStringLiteral("fechada"), QStringLiteral("Fechada"), [&] { fechada->show(); }},
        {QStringLiteral("espera"), QStringLiteral("Espera"), [&] { espera->show(); }, true},
    });
    EXPECT_EQ(falhas.filter(QStringLiteral("com abas: aba \"Dois\"")).filter(QStringLiteral("\"Alem\"")).size(), 1)
        << falhas.join('\n').toStdString();
    EXPECT_TRUE(falhas.filter(QStringLiteral("Primeira")).isEmpty()) << falhas.join('\n').toStdString();
    EXPECT_TRUE(falhas.filter(QStringLiteral("simples:")).isEmpty()) << falhas.join('\n').toStdString();
    EXPECT_EQ(falhas.filter(QStringLiteral("nenhuma: nenhuma janela Ausente abriu")).size(), 1)
        << falhas.join('\n').toStdString();
    EXPECT_EQ(falhas.filter(QStringLiteral("fechada: QDialog \"Fechada\": nenhum botão")).size(), 1)
        << falhas.join('\n').toStdString();
    EXPECT_TRUE(falhas.filter(QStringLiteral("espera:")).isEmpty()) << falhas.join('\n').toStdString();
    EXPECT_EQ(falhas.size(), 3) << falhas.join('\n').toStdString();
    // Each checked window is closed, and its tabs left on the page it showed.
    EXPECT_FALSE(abas->isVisible());
    EXPECT_FALSE(simples->isVisible());
    EXPECT_FALSE(fechada->isVisible());
    EXPECT_FALSE(espera->isVisible());
    EXPECT_EQ(tab->currentIndex(), 0);
}

// The way out by the mouse: a visible, enabled button with a leaving
// caption that closes the window, at once or after the way back of an inner
// page; anything less is named, with the buttons it tried or saw.
TEST(JanelaNaTela, FindsTheButtonThatClosesAWindowAndNamesAWindowWithout) {
    const struct {
        const char* caso;
        std::function<void(QDialog&, QVBoxLayout&)> monta;
        QString esperada;  // in the failure; empty when a way out is found
    } casos[] = {
        {"\"&Retornar\" closes it",
         [](QDialog& j, QVBoxLayout& l) {
             auto* b = new QPushButton(QStringLiteral("&Retornar"));
             QObject::connect(b, &QPushButton::clicked, &j, &QDialog::reject);
             l.addWidget(b);
         },
         {}},
        {"only \"Calcula\"",
         [](QDialog&, QVBoxLayout& l) { l.addWidget(new QPushButton(QStringLiteral("Calcula"))); },
         QStringLiteral("nenhum botão à vista e habilitado a deixa (como \"Retornar\"); à vista: \"Calcula\"")},
        {"\"&Retornar\" disabled",
         [](QDialog& j, QVBoxLayout& l) {
             auto* b = new QPushButton(QStringLiteral("&Retornar"));
             QObject::connect(b, &QPushButton::clicked, &j, &QDialog::reject);
             b->setEnabled(false);
             l.addWidget(b);
         },
         QStringLiteral("nenhum botão à vista e habilitado")},
        {"\"&Retornar\" hidden",
         [](QDialog& j, QVBoxLayout& l) {
             auto* b = new QPushButton(QStringLiteral("&Retornar"));
             QObject::connect(b, &QPushButton::clicked, &j, &QDialog::reject);
             l.addWidget(b);
             b->hide();
         },
         QStringLiteral("à vista: nenhum")},
        {"\"&Retornar\" that does not close it",
         [](QDialog&, QVBoxLayout& l) { l.addWidget(new QPushButton(QStringLiteral("&Retornar"))); },
         QStringLiteral("nenhum dos botões \"&Retornar\" a fecha")},
        // The inner page's way back brings up the first page, whose
        // "Encerra&r a Aplicação" closes the window.
        {"an inner page's \"<<< Voltar\", then \"Encerra&r a Aplicação\"",
         [](QDialog& j, QVBoxLayout& l) {
             auto* paginas = new QStackedWidget;
             auto* encerra = new QPushButton(QStringLiteral("Encerra&r a Aplicação"));
             QObject::connect(encerra, &QPushButton::clicked, &j, &QDialog::reject);
             auto* volta = new QPushButton(QStringLiteral("<<< Voltar"));
             QObject::connect(volta, &QPushButton::clicked, paginas, [paginas] { paginas->setCurrentIndex(0); });
             paginas->addWidget(encerra);
             paginas->addWidget(volta);
             paginas->setCurrentIndex(1);
             l.addWidget(paginas);
         },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDialog j;
        j.setObjectName(QStringLiteral("Caso"));
        auto* l = new QVBoxLayout(&j);
        c.monta(j, *l);
        j.show();
        QApplication::processEvents();
        const QString falha = testsupport::SemSaidaPeloMouse(&j);
        if (c.esperada.isEmpty()) {
            EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
            EXPECT_FALSE(j.isVisible()) << "the way out left the window open";
        } else {
            EXPECT_TRUE(falha.startsWith(QStringLiteral("QDialog \"Caso\""))) << falha.toStdString();
            EXPECT_TRUE(falha.contains(c.esperada)) << falha.toStdString();
        }
    }
}

// ------------------------------------------------------ long texts

// A deep program folder never widens a window through its status bar: the
// database's path asks for no more room however long it is, and shows
// elided in its panel (whole in the panel's text).
TEST(CaminhoNaBarra, ADeepPathNeverWidensTheWindowThatShowsIt) {
    QString fundo = QStringLiteral("/home");
    while (fundo.size() < 1000) fundo += QStringLiteral("/pasta do programa de auditoria fiscal");
    fundo += QStringLiteral("/AUD11222333000181_2021.FDB");
    const QString medio = fundo.left(80) + QStringLiteral("/AUD.FDB");
    const struct {
        const char* janela;
        std::function<std::unique_ptr<QWidget>()> monta;
        const char* painel;  // by name, or the bar's label of that place when empty
        int lugar = -1;
    } casos[] = {
        {"TFrSelServico", [] { return std::make_unique<TFrSelServico>(); }, "Painel1"},
        {"TFrEstoques", [] { return std::make_unique<TFrEstoques>(); }, "Painel1"},
        {"TFrCadastros", [] { return std::make_unique<TFrCadastros>(); }, "PainelBanco"},
        {"TFrIniDllXmlNfe2", [] { return std::make_unique<TFrIniDllXmlNfe2>(); }, "PainelBanco"},
        {"TFrAntecipUnif", [] { return std::make_unique<TFrAntecipUnif>(); }, "", 1},
        {"TFrAcoesFiscais", [] { return std::make_unique<TFrAcoesFiscais>(); }, "", 1},
        {"TFrConsultaApl", [] { return std::make_unique<TFrConsultaApl>(); }, "", 1},
        {"TFrConsultas", [] { return std::make_unique<TFrConsultas>(); }, "", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        const std::unique_ptr<QWidget> j = c.monta();
        auto* barra = j->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        ASSERT_NE(barra, nullptr);
        auto* painel = c.lugar < 0 ? barra->findChild<QLabel*>(QLatin1String(c.painel))
                                   : barra->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(c.lugar);
        ASSERT_NE(painel, nullptr);
        const auto tamanhos = [&](const QString& caminho) {
            painel->setText(caminho);
            j->layout()->invalidate();
            j->layout()->activate();
            return std::make_pair(j->minimumSizeHint().width(), j->sizeHint().width());
        };
        EXPECT_EQ(tamanhos(fundo), tamanhos(medio)) << "the window widens with the path";
        auto* caminho = dynamic_cast<RotuloCaminho*>(painel);
        if (!caminho) {
            ADD_FAILURE() << "the path is not elided";
            continue;
        }
        painel->setText(fundo);
        EXPECT_NE(caminho->TextoVisivel(), fundo);
        EXPECT_EQ(painel->text(), fundo);
    }
}

// The audit's heading, however long (40-character office and taxpayer
// names), asks of its window no more least width than a short one, and
// shows whole in the label's text.
TEST(CabecalhoDaAuditoria, ALongHeadingNeverWidensTheWindowThatShowsIt) {
    const QString curto = QStringLiteral("AUDITORIA 12/2026");
    const QString longo = QStringLiteral("AUDITORIA 12/2026 - ") + QString(QStringLiteral("MERCADO BOM ")).repeated(4) +
                          QStringLiteral("LTDA - ") + QString(QStringLiteral("DELEGACIA REGIONAL ")).repeated(3);
    const struct {
        const char* janela;
        std::function<std::unique_ptr<QWidget>()> monta;
        std::function<QLabel*(QWidget*)> cabecalho;
    } casos[] = {
        {"TFrEstoques", [] { return std::make_unique<TFrEstoques>(); },
         [](QWidget* j) { return static_cast<TFrEstoques*>(j)->LabelTitulo; }},
        {"TFrEditaNotaSai", [] { return std::make_unique<TFrEditaNotaSai>(); },
         [](QWidget* j) { return static_cast<TFrEditaNotaSai*>(j)->LabelServico; }},
        {"TFrOpIndustria", [] { return std::make_unique<TFrOpIndustria>(); },
         [](QWidget* j) { return static_cast<TFrOpIndustria*>(j)->LabelServico; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        const std::unique_ptr<QWidget> j = c.monta();
        QLabel* cabecalho = c.cabecalho(j.get());
        ASSERT_NE(cabecalho, nullptr);
        const auto largura = [&](const QString& texto) {
            cabecalho->setText(texto);
            j->layout()->invalidate();
            j->layout()->activate();
            return j->minimumSizeHint().width();
        };
        const int comCurto = largura(curto);
        ASSERT_GT(cabecalho->fontMetrics().horizontalAdvance(longo), comCurto) << "the heading is not long enough";
        EXPECT_EQ(largura(longo), comCurto) << "the window widens with the heading";
        EXPECT_EQ(cabecalho->text(), longo);
    }
}

// The registers of the application's window share one least width, the
// widest of their pages: the users' and the service orders' buttons among
// them. It fits a screen 1024 wide with its borders, so that no register
// scrolls sideways; the buttons a register adds lie in rows under its bar,
// in their order.
TEST(CadastrosDaAplicacao, EveryRegisterFitsAScreen1024WideWithItsOwnButtonsInRows) {
    TFrCadastrosApl j;
    j.layout()->activate();
    EXPECT_LE(j.minimumSizeHint().width(), 1024 - 2 * kBordaMinima);
    j.resize(j.minimumSizeHint());
    const struct {
        const char* pagina;
        QStringList linhas;  // the buttons of each row under the bar, by name
        const char* daBarra;  // one of the register's own bar
    } casos[] = {
        {"PaginaUsuarios", {"Button131 Button207", "Button192 Button193"}, "Button64"},
        {"TabSheet11_1_Pagina", {"Button53 Button54 Button55 Button62 Button63"}, "Button56"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina);
        auto* pagina = j.findChild<registros::CadastroPagina*>(QLatin1String(c.pagina));
        ASSERT_NE(pagina, nullptr);
        ASSERT_TRUE(pagina->AtivaPagina);
        pagina->AtivaPagina();
        j.show();
        QApplication::processEvents();
        ASSERT_TRUE(pagina->isVisible());
        auto* barra = pagina->findChild<QPushButton*>(QLatin1String(c.daBarra));
        ASSERT_NE(barra, nullptr);
        int acima = barra->mapTo(pagina, QPoint()).y();
        for (const QString& linha : c.linhas) {
            const QStringList nomes = linha.split(QLatin1Char(' '));
            int y = -1, x = -1;
            for (const QString& nome : nomes) {
                auto* b = pagina->findChild<QPushButton*>(nome);
                ASSERT_NE(b, nullptr) << nome.toStdString();
                const QPoint onde = b->mapTo(pagina, QPoint());
                if (y < 0) y = onde.y();
                EXPECT_EQ(onde.y(), y) << nome.toStdString() << " is not on the row of " << nomes[0].toStdString();
                EXPECT_GT(onde.x(), x) << nome.toStdString() << " is out of order";
                x = onde.x();
            }
            EXPECT_GT(y, acima) << linha.toStdString() << " is not under the row before";
            acima = y;
        }
    }
}

// ---------------------------------------------------------- every window

class JanelasDoPrograma : public bancadateste::Bancada {
protected:
    void SetUp() override {
        if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by ProgramWindows";
        montada = true;
        Bancada::SetUp();
        filtro.reset(GaranteTamanhoJanelas(*qApp));
        aguardeAnterior = FrAguarde;
        aguarde = std::make_unique<TFrAguarde>();
        FrAguarde = aguarde.get();
        unifAnterior = dmdbunif;
        unif = std::make_unique<Tdmdbunif>();
        dmdbunif = unif.get();
        // One emitter for the register's "Altera".
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_MUNICIPIO, END_UF) "
                           "VALUES (10, 290001, 11111111000191, 'ALFA', 'PALMAS', 'TO')"));
        // A wholesale box and its retail unit, for the conversion and the
        // unification of products.
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, TX_CONV_UNID) VALUES (20, 'CERVEJA CX', 'CX', 4)"));
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, TX_CONV_UNID) VALUES (21, 'CERVEJA UN', 'UN', 0)"));
        // An entry note of March 2010 from the emitter, imported from the
        // XML of its key, with one item: the indication grid's row.
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAENT_CONFIRM, CODIGOESTAB, NUMERO, CHAVE_NFE) "
                           "VALUES (100, 10, '2010-03-10', 101, 1, '%1')")
                .arg(kChave));
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (1, 20, '2009-01-01')"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                           "VALORPRODUTO, ICMS) VALUES (1, 100, 20, 1, 11111111000191, 1000, 70)"));
        // The note in the XML store, with its parties, totals and item.
        for (const char* x : {
                 "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA) VALUES (1, 'LOTE 1', '2010-03-11', '10:00:00')",
                 "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF, DEMI) VALUES (1, 1, '%1', '1', '1', '2010-03-09')",
                 "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (1, '11111111000191', 'ALFA')",
                 "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME) VALUES (1, '11222333000181', 'ALFA COMERCIO LTDA')",
                 "INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (1, 1070.00)",
                 "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) "
                 "VALUES (1, 1, 11111111000191, 1, 1, 'CERVEJA CX')"})
            Sql(QString::fromUtf8(x).arg(kChave));
    }
    static constexpr const char* kChave = "NFe35100311111111000191550010000000011000000010";
    void TearDown() override {
        if (!montada) return;
        for (QWidget* j : QApplication::topLevelWidgets())
            if (j->isVisible()) j->hide();
        donas.clear();
        Tdmdbsint& s = dmdbsint();
        for (int i = 1; i <= s.pool().Quantidade(); ++i) s.FechaQueryGenerico(s.pool().ds(i));
        if (s.db.Connected()) {
            if (s.tr.InTransaction()) s.tr.Commit();
            s.db.Close();
        }
        VarDbImpSinte.Limpa();
        dmdbunif = unifAnterior;
        unif.reset();
        FrAguarde = aguardeAnterior;
        aguarde.reset();
        filtro.reset();
        Bancada::TearDown();
    }

    // Runs abre; every window that comes on the screen meanwhile (a modal
    // one while it is in front) has passo run on it, when given, and is
    // checked, its way out by the mouse last (unless semSaida: a window no
    // user leaves), then closed as Esc closes it. The failures of them all;
    // a launcher that opens no window is one.
    QStringList Visita(const std::function<void()>& abre, const std::function<QStringList(QWidget*)>& passo,
                       bool semSaida = false) {
        QStringList falhas;
        QList<QPointer<QWidget>> vistas;
        QList<QWidget*> antes;
        for (QWidget* j : QApplication::topLevelWidgets())
            if (j->isVisible()) antes << j;
        // Checked last: the way out closes the window.
        const auto confere = [&](QWidget* j) {
            vistas << j;
            if (passo) falhas << passo(j);
            falhas << FalhasNaTela(j) << LegendasPadrao(j);
            if (!semSaida)
                if (const QString f = testsupport::SemSaidaPeloMouse(j); !f.isEmpty()) falhas << f;
        };
        const auto fecha = [](QPointer<QWidget> j) {
            for (int i = 0; i < 8 && j && j->isVisible(); ++i) {
                if (auto* d = qobject_cast<QDialog*>(j)) d->reject();
                else j->close();
            }
        };
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            const QPointer<QWidget> m = QApplication::activeModalWidget();
            if (!m) return;
            if (!vistas.contains(m)) confere(m);
            fecha(m);
        });
        vigia.start();
        abre();
        vigia.stop();
        for (QWidget* j : QApplication::topLevelWidgets())
            if (j->isVisible() && !antes.contains(j) && !vistas.contains(j)) {
                const QPointer<QWidget> guarda(j);
                confere(j);
                if (guarda) guarda->hide();
            }
        if (vistas.isEmpty()) falhas << QStringLiteral("nenhuma janela abriu");
        return falhas;
    }

    // The failures of each page of a page control whose tabs the user never
    // sees, the window's buttons bringing each page up.
    static QStringList CadaPagina(QWidget* janela, ui::PageControl* paginas) {
        QStringList falhas;
        for (int i = 0; i < paginas->count(); ++i) {
            paginas->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& f : FalhasNaTela(janela) + LegendasPadrao(janela))
                falhas << QStringLiteral("página %1: %2").arg(paginas->widget(i)->objectName(), f);
        }
        paginas->setCurrentIndex(0);
        return falhas;
    }

    // The captions a window shows that are a control's default name
    // ("Label61", "Button5", "cc1"): each says nothing of what it is for.
    static QStringList LegendasPadrao(QWidget* janela) {
        static const QRegularExpression padrao(
            QStringLiteral("^&?(Label|Button|BitBtn|SpeedButton|CheckBox|RadioButton|GroupBox|TabSheet|Edit|Panel|Memo|cc)"
                           "\\d+:?$"));
        QStringList legendas;
        const auto confere = [&](const QString& texto) {
            if (padrao.match(texto.trimmed()).hasMatch())
                legendas << QStringLiteral("%1: a legenda \"%2\" é o nome de um controle").arg(janela->objectName(), texto);
        };
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) confere(l->text());
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) confere(b->text());
            else if (auto* g = qobject_cast<QGroupBox*>(w)) confere(g->title());
        }
        return legendas;
    }

    template <class W, class... A>
    W& Nova(A&&... args) {
        auto j = std::make_unique<W>(std::forward<A>(args)...);
        W& r = *j;
        donas.push_back(std::move(j));
        return r;
    }

    bool montada = false;
    std::unique_ptr<QObject> filtro;
    std::unique_ptr<TFrAguarde> aguarde;
    TFrAguarde* aguardeAnterior = nullptr;
    std::unique_ptr<Tdmdbunif> unif;
    Tdmdbunif* unifAnterior = nullptr;
    std::vector<std::unique_ptr<QWidget>> donas;
};

TEST_F(JanelasDoPrograma, EachOpensWithinTheScreenWithEveryControlReachable) {
    const QSize tamanho = testsupport::TelaDoTeste();
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), tamanho) << "the screen asked for";
    // The application database module, open on the workbench's application
    // database, for the maintenance of the application's database.
    Tdmdbapl moduloApl;
    moduloApl.db.setParams(apl.params());
    moduloApl.db.Open();
    moduloApl.tr.StartTransaction();
    auto ajustaApl = std::make_unique<TFrAjustaDbApl>();
    ajustaApl->AtribuiModulos(&moduloApl, &dmApl);
    // A grid over the emitters, for the column finder.
    fb::Query emitentes(emp->db, &emp->tr);
    emitentes.setSql(QStringLiteral("SELECT * FROM AUD_04_EMIT_DESTIN"));
    emitentes.Open();
    ui::DataSource fonteEmitentes;
    fonteEmitentes.setDataSet(&emitentes);
    ui::DBGrid gradeEmitentes;
    gradeEmitentes.setDataSource(&fonteEmitentes);
    ASSERT_GT(gradeEmitentes.ColumnCount(), 0);
    // The indication grid over March 2010, its one row current.
    const auto Indicacao = [&](const char* botao) {
        w->AnoIndicaAntec = QStringLiteral("2010");
        w->MesIndicaAntec = QStringLiteral("3");
        w->Indicacao->Tipos->button(0)->setChecked(true);
        w->Indicacao->MostraIndicacaoAntecItens();
        fb::Query* q = w->DBGrid34->dataSource() ? w->DBGrid34->DataSet() : nullptr;
        ASSERT_TRUE(q && q->Active() && !q->Eof()) << "the indication grid holds the item";
        w->findChild<QPushButton*>(QLatin1String(botao))->click();
    };
    const struct {
        const char* janela;
        std::function<void()> abre;
        std::function<QStringList(QWidget*)> passo;
        bool semSaida = false;
    } janelas[] = {
        // The main window, maximised as the program starts it, on each of its pages.
        {"TFrInicial",
         [&] {
             auto& j = Nova<TFrInicial>();
             FrInicial = &j;
             j.showMaximized();
         },
         [](QWidget* j) {
             auto* inicial = static_cast<TFrInicial*>(j);
             return CadaPagina(inicial, inicial->PageControlTab8);
         }},
        // The workbench home, as AUDITAR opens it, and each of its pages.
        {"TFrAuditorias", [&] { w->MostraAuditoria(); },
         [&](QWidget* j) { return j == w.get() ? CadaPagina(j, w->PageControl1) : QStringList(); }},
        // The emitters' register, "Altera" pressed on the emitter.
        {"TFrCadastros (Altera)", [] { JanelaSobDemanda(FrCadastros).SelecionaEmitDestin(); },
         [](QWidget* j) {
             if (auto* c = qobject_cast<TFrCadastros*>(j)) {
                 c->DBGrid27->DataSet()->Locate(QStringLiteral("CODIGO"), 10);
                 if (auto* b = c->findChild<QPushButton*>(QStringLiteral("Button5"))) b->click();
                 QApplication::processEvents();
             }
             return QStringList();
         }},
        // The note editors, as the workbench's operations open them, on each of their pages.
        {"TFrEditaNotaEnt", [&] { w->ExecutaHandler(QStringLiteral("NotasdeEntradas3Click")); },
         [](QWidget* j) {
             auto* e = qobject_cast<TFrEditaNotaEnt*>(j);
             return e ? CadaPagina(e, e->PageControl1) : QStringList();
         }},
        {"TFrEditaNotaSai", [&] { w->ExecutaHandler(QStringLiteral("NotasdeSaidas1Click")); },
         [](QWidget* j) {
             auto* e = qobject_cast<TFrEditaNotaSai*>(j);
             return e ? CadaPagina(e, e->PageControl1) : QStringList();
         }},
        {"TFrCadastros (limites mensais)", [] { JanelaSobDemanda(FrCadastros).MostraLimitesMensais(); }, {}},
        {"TFrCadastros2 (formas de pagamento)", [] { JanelaSobDemanda(FrCadastros2).SelecionaFormaPgto(); }, {}},
        {"TFrCadastros3 (outros abatimentos)", [] { JanelaSobDemanda(FrCadastros3).MostraOutrosAbatimentos(); }, {}},
        {"TFrCadastrosApl (usuários)", [] { JanelaSobDemanda(FrCadastrosApl).SelecionaUsuario(); }, {}},
        {"TFrCadastrosApl2 (anexos do PAF)", [] { JanelaSobDemanda(FrCadastrosApl2).MostraAnexosPaf(); }, {}},
        {"TFrCadNcm", [] { JanelaSobDemanda(FrCadNcm).Execute(); }, {}},
        {"TFrSimplesNacional", [&] { Nova<TFrSimplesNacional>(nullptr, &dm).Execute(); }, {}},
        {"TFrCorrigeErros", [] { JanelaSobDemanda(FrCorrigeErros).Execute(); }, {}},
        // The maintenance of the audit's database, behind its access code.
        {"TFrAjustaDbEmp",
         [&] {
             ini->WriteString(QLatin1String(SecaoSenhaManutencao), QLatin1String(ChaveSenhaManutencao),
                              QStringLiteral("4321"));
             dialogos.answerPassword(QStringLiteral("4321"));
             JanelaSobDemanda(FrAjustaDbEmp).Execute();
         },
         {}},
        {"TFrAjustaDbApl",
         [&] {
             ini->WriteString(QLatin1String(SecaoSenhaManutencao), QLatin1String(ChaveSenhaManutencao),
                              QStringLiteral("4321"));
             dialogos.answerPassword(QStringLiteral("4321"));
             ajustaApl->Execute();
         },
         {}},
        {"TFrLocalizaColDBGrid", [&] { Nova<TFrLocalizaColDBGrid>().LocalizaColuna(&gradeEmitentes); }, {}},
        {"TFrSelExercicio", [&] { Nova<TFrSelExercicio>().exec(); }, {}},
        {"TFrCorrigeErrosApl", [&] { Nova<TFrCorrigeErrosApl>().Execute(); }, {}},
        {"TFrSelServico", [&] { Nova<TFrSelServico>().Execute(); }, {}},
        {"TFrConfigApl", [] { JanelaSobDemanda(FrConfigApl).Executa(); }, {}},
        {"TFrConfigEmp", [] { JanelaSobDemanda(FrConfigEmp).Executa(); }, {}},
        {"TFrAntecipUnif", [] { JanelaSobDemanda(FrAntecipUnif).Execute(); }, {}},
        {"TFrOpIndustria", [] { JanelaSobDemanda(FrOpIndustria).Execute(); }, {}},
        {"TFrEstoques", [] { JanelaSobDemanda(FrEstoques).Execute(); }, {}},
        {"TFrIniDllXmlNfe2", [&] { Nova<TFrIniDllXmlNfe2>().Execute(); }, {}},
        // "Examina EFD" and the import of the "Examina Sintegras" page.
        {"TFrInicialEfd", [&] { w->PaginaSintegra->Button25Click(); }, {}},
        {"TFrIniImportaSintegra",
         [&] {
             w->ExecutaHandler(QStringLiteral("ImportaSintegra1Click"));
             w->PaginaSintegra->Button32Click();
         },
         {}},
        {"TFrIniImportaECF", [&] { Nova<TFrIniImportaECF>().Execute(); }, {}},
        {"TFrImportaZufApl", [] { JanelaSobDemanda(FrImportaZufApl).Execute(); }, {}},
        {"TFrImportaRelatVorn", [] { JanelaSobDemanda(FrImportaRelatVorn).Execute(); }, {}},
        {"TFrRequisicoes", [] { JanelaSobDemanda(FrRequisicoes).Execute(); }, {}},
        {"TFrImportaOs", [] { JanelaSobDemanda(FrImportaOs).Execute(1); }, {}},
        {"TFrVistorias2", [] { JanelaSobDemanda(FrVistorias2).Execute(); }, {}},
        {"TFrAcoesFiscais", [] { JanelaSobDemanda(FrAcoesFiscais).Mostra(); }, {}},
        {"TFrAaIntima", [] { JanelaSobDemanda(FrAaIntima).Execute(1); }, {}},
        {"TFrIntima", [] { JanelaSobDemanda(FrIntima).Execute(); }, {}},
        {"TFrApuraIcms", [] { JanelaSobDemanda(FrApuraIcms).Executa(); }, {}},
        // The small dialogs the other windows ask through.
        {"TFrPergunta", [&] { Nova<TFrPergunta>().Execute(QStringLiteral("Confirma a exclusão do registro?")); }, {}},
        {"TFrDlgDirSintegra", [&] { Nova<TFrDlgDirSintegra>().Execute(pasta.path()); }, {}},
        {"TFrDlgDiretorioImpEcf", [&] { Nova<TFrDlgDiretorioImpEcf>().Execute(pasta.path()); }, {}},
        {"TFrMensBrevanton2",
         [&] { Nova<TFrMensBrevanton2>().Execute(QStringLiteral("operação concluída"), {QStringLiteral("linha 1")}); }, {}},
        {"TFrMensEcf", [&] { Nova<TFrMensEcf>().Execute(QStringLiteral("operação concluída"), {QStringLiteral("linha 1")}); },
         {}},
        {"TFrMensMontaSql",
         [&] { Nova<TFrMensMontaSql>().Execute(QStringLiteral("operação concluída"), {QStringLiteral("linha 1")}); }, {}},
        {"TFrXmlExibeErro2",
         [&] { Nova<TFrXmlExibeErro2>().MostraErroLista(QStringLiteral("arquivo com falha"), {QStringLiteral("linha 1")}); },
         {}},
        {"TFrDlgMesAnoFis2",
         [&] {
             int mes = 3, ano = 2010;
             Nova<TFrDlgMesAnoFis2>().Execute(mes, ano);
         },
         {}},
        {"TFrTelaOpcoesResAntec", [&] { Nova<TFrTelaOpcoesResAntec>().OpcoesAntecTotal(); }, {}},
        {"TFrAlertaDepend", [&] { Nova<TFrAlertaDepend>(nullptr, &dm).Execute(2); }, {}},
        // The access-code prompts, as the program's own dialogs show them
        // (a test's script answers in their place).
        {"TFrDlgSenha",
         [&] {
             auto& d = Nova<TFrDlgSenha>();
             d.Prepara();
             d.exec();
         },
         {}},
        {"TFrDlgXmlSenha",
         [&] {
             auto& d = Nova<TFrDlgXmlSenha>();
             d.Prepara();
             d.exec();
         },
         {}},
        {"TFrDlgSenhaImpEcf",
         [&] {
             auto& d = Nova<TFrDlgSenhaImpEcf>();
             d.Prepara();
             d.exec();
         },
         {}},
        // The failure of a Sintegra query, as the query module shows it.
        {"TFrExbeMensSintegra",
         [] { FrExbeMensSintegra()->Execute(QStringLiteral("falha na consulta"), {QStringLiteral("linha 1")}); }, {}},
        // The message window no launcher shows.
        {"TFrLibMensagem", [&] { Nova<TFrLibMensagem>().show(); }, {}},
        // The NF-e import's folder of XML files, as the program's own dialogs
        // show it.
        {"TFrXmlDlgDiret2",
         [&] {
             TFrXmlDlgDiret2& d = XmlDlgDiret2();
             d.MostraModal = [](TFrXmlDlgDiret2& j) { return j.exec() == QDialog::Accepted; };
             d.ExecuteComFiltro(QString::fromUtf8("ARQUIVOS XML´s|*.xml"), pasta.path());
         },
         {}},
        // The colour chooser of the settings' screen colours, as the
        // program's own dialogs show it.
        {"QColorDialog",
         [] {
             QColor cor(Qt::yellow);
             ui::QtDialogs().ChooseColor(QStringLiteral("Cor da tela de antecipação total"), cor);
         },
         {}},
        // The process cover, as the fiscal actions' "Capa/Midia/Juntada de
        // Processo" opens it on a document.
        {"TFrRelatorios2 (capa de processo)",
         [] {
             TInfCadAiNfTe documento;
             documento.TIPO = 2;
             documento.NUMERO = QStringLiteral("9/2021");
             documento.AcaoFiscal.Contrib.NOME = QStringLiteral("ALFA COMERCIO LTDA");
             MostraDadosCapaProcesso(documento);
         },
         {}},
        // The report window no launcher shows: it only holds its layouts,
        // never on a user's screen.
        {"TFrRelatorios3", [&] { Nova<TFrRelatorios3>().show(); }, {}, true},
        // The stock survey's conversion of a wholesale product and
        // unification of products, on the products of the survey's rows.
        {"TFrConverteMovimProd",
         [] { FrConverteMovimProdJanela().Execute(QStringLiteral("20"), QStringLiteral("9"), QStringLiteral("0")); }, {}},
        {"TFrUnificarProdutos", [] { FrUnificarProdutosJanela().Execute(QStringLiteral("20,21")); },
         [](QWidget* j) { return testsupport::FalhasEmCadaAba(j); }},
        // The indication grid's "Detalhes linha", "Ver Nota Importada"
        // (the viewer on each of its pages) on the note's item.
        {"TFrExibeCalcula", [&] { Indicacao("Button259"); }, [](QWidget* j) { return testsupport::FalhasEmCadaAba(j); }},
        {"TFrExibeNfeFbTxt2", [&] { Indicacao("Button112"); },
         [](QWidget* j) {
             auto* v = qobject_cast<TFrExibeNfeFbTxt2*>(j);
             if (v && v->CodigoNfe != QStringLiteral("1")) return QStringList{QStringLiteral("a nota da chave não veio")};
             return testsupport::FalhasEmCadaAba(j);
         }},
        // The NF-e import window's "Consulta duplicatas de uma empresa": the
        // picker on its party page, then, the party chosen, on its months.
        {"TFrXmlSelEmp2",
         [&] {
             auto& j = Nova<TFrIniDllXmlNfe2>();
             if (!j.Prepara()) return;
             j.show();
             j.findChild<QPushButton*>(QStringLiteral("Button22"))->click();
         },
         [](QWidget* j) {
             auto* seletor = qobject_cast<TFrXmlSelEmp2*>(j);
             if (!seletor) return QStringList();
             QStringList falhas;
             for (const QString& f : FalhasNaTela(j)) falhas << QStringLiteral("empresas: ") + f;
             if (!seletor->DBGrid2->DataSet() || seletor->DBGrid2->DataSet()->Eof())
                 return falhas << QStringLiteral("nenhuma empresa na lista");
             seletor->DBGrid2DblClick();
             QApplication::processEvents();
             if (seletor->PageControl1->ActivePage() != seletor->TabSheet2)
                 falhas << QStringLiteral("os meses da empresa não vieram");
             return falhas;
         }},
    };
    // The anticipation summaries read the service's years and the revenue codes of its DAEs.
    servico.PeriodoAnos = QStringLiteral("2010");
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145");
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    // Windows the workbench's menus open, by the entry that opens each.
    for (const char* entrada :
         {"ItensdeProdutos3Click", "OrdensDeServicodaAplicacao1Click", "Alteradatasdeentradas1Click",
          "CalculaSimplesNacional1Click", "NotasdeEntradas2Click", "RemetentesdeoutrasUFs1Click", "ItensdeEntradascommarcaNAOANTECIPAR1Click",
          "ComparativoSituacaoAntecipa1Click", "AutosDenunciasNoZUF1Click", "ConstrutordeConsultas1Click",
          "Button274Click", "ResumodaAntecipacaoTotal1Click", "ResumodaAntecipacaoParcial1Click",
          "AssociaItensdeEntradacomNCMdoAnexo1RICMS21Click", "AtribuiMVAporGrupodeNCM1Click",
          "ExibeMVAJaAtribuidaporGrupodeNCM1Click"}) {
        SCOPED_TRACE(entrada);
        // "teste MVA" asks before it opens the register of the company's MVAs.
        if (QLatin1String(entrada) == QLatin1String("Button274Click")) dialogos.answerYes();
        QStringList falhas;
        try {
            falhas = Visita([&] { EXPECT_TRUE(w->ExecutaHandler(QLatin1String(entrada))); }, {});
        } catch (const std::exception& e) {
            falhas << QStringLiteral("exceção: ") + QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(falhas.isEmpty()) << entrada << " on " << tamanho.width() << "x" << tamanho.height() << ":\n"
                                      << falhas.join('\n').toStdString();
    }
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.janela);
        QStringList falhas;
        try {
            falhas = Visita(j.abre, j.passo, j.semSaida);
        } catch (const std::exception& e) {
            falhas << QStringLiteral("exceção: ") + QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(falhas.isEmpty()) << j.janela << " on " << tamanho.width() << "x" << tamanho.height() << ":\n"
                                      << falhas.join('\n').toStdString();
    }
    // The windows made on demand read the store and the audit: gone before them.
    delete FrXmlSelEmp2;
    FrXmlSelEmp2 = nullptr;
    delete FrExibeNfeFbTxt2;
    FrExibeNfeFbTxt2 = nullptr;
    delete FrExibeCalcula;
    FrExibeCalcula = nullptr;
    delete FrXmlDlgDiret2;
    FrXmlDlgDiret2 = nullptr;
    if (Dmxmlfb2().BancoConectado()) Dmxmlfb2().FechaBancoDeDados();
}

// The windows that open maximized, on an X screen with no window manager:
// nothing maximizes them there, and each must still open within the screen
// with every button reachable (the users' form and each page of the entry
// notes window, its transfer page's buttons among them).
class JanelasMaximizadas : public JanelasDoPrograma {
protected:
    // Waits until the window system has put the window on the screen and
    // what came with it has been handled.
    static void NaTela(QWidget* j) {
        if (QWindow* sistema = j->windowHandle()) (void)QTest::qWaitForWindowExposed(sistema, 5000);
        for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(JanelasMaximizadas, OpenWithinAScreenNoWindowManagerMaximizes) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run on an X screen by ProgramWindows";
    const QSize tamanho = testsupport::TelaDoTeste();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), tamanho) << "the screen asked for";
    const auto espera = [](QWidget* j) {
        NaTela(j);
        return QStringList();
    };
    const struct {
        const char* janela;
        std::function<void()> abre;
        std::function<QStringList(QWidget*)> passo;
    } janelas[] = {
        {"TFrCadastrosApl (órgãos)", [] { JanelaSobDemanda(FrCadastrosApl).SelecionaOrgao(); }, espera},
        // The users' register, and its form as "Adiciona" opens it.
        {"TFrCadastrosApl (usuários)", [] { JanelaSobDemanda(FrCadastrosApl).SelecionaUsuario(); },
         [](QWidget* j) {
             NaTela(j);
             auto* adiciona = j->findChild<QPushButton*>(QStringLiteral("Button64"));
             if (!adiciona) return QStringList{QStringLiteral("sem o botão \"Adiciona\" dos usuários")};
             adiciona->click();
             NaTela(j);
             QStringList falhas;
             for (const QString& f : FalhasNaTela(j)) falhas << QStringLiteral("formulário: ") + f;
             if (auto* desiste = j->findChild<QPushButton*>(QStringLiteral("BitBtn73")); desiste && desiste->isVisible())
                 desiste->click();
             else
                 falhas << QStringLiteral("o formulário não mostra \"Desiste\"");
             return falhas;
         }},
        {"TFrEditaNotaEnt", [&] { w->ExecutaHandler(QStringLiteral("NotasdeEntradas3Click")); },
         [](QWidget* j) {
             NaTela(j);
             auto* e = qobject_cast<TFrEditaNotaEnt*>(j);
             return e ? CadaPagina(e, e->PageControl1) : QStringList{QStringLiteral("não é a janela das notas de entrada")};
         }},
        {"TFrEstoques", [&] { w->ExecutaHandler(QStringLiteral("ESTOQUE1Click")); }, espera},
        {"TFrImportaZufApl", [&] { w->ExecutaHandler(QStringLiteral("ImportaZUF1Click")); }, espera},
        {"TFrCadastrosApl2 (anexos do PAF)", [&] { w->ExecutaHandler(QStringLiteral("CadastrodeAnexosaoPAF1Click")); },
         espera},
        {"TFrCadastrosApl (ordens de serviço)", [&] { w->ExecutaHandler(QStringLiteral("OrdensDeServicodaAplicacao1Click")); },
         espera},
        {"TFrCadastrosApl (tabelas do Simples Nacional)",
         [&] { w->ExecutaHandler(QStringLiteral("TabelasdoSimplesNacional1Click")); }, espera},
        {"TFrCadastrosApl (NCMs da antecipação)",
         [&] { w->ExecutaHandler(QStringLiteral("CadastrodosNCMsdaAntecipacao1Click")); }, espera},
    };
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.janela);
        QStringList falhas;
        try {
            falhas = Visita(j.abre, j.passo);
        } catch (const std::exception& e) {
            falhas << QStringLiteral("exceção: ") + QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(falhas.isEmpty()) << j.janela << " on " << tamanho.width() << "x" << tamanho.height() << ":\n"
                                      << falhas.join('\n').toStdString();
    }
}

// The windows whose heading or path is as long as an audit's can be (a
// 150-character company line, a 160-character folder), each opened on the
// page its step is taken from: the step's own buttons lie within the window
// and the screen as it opens, with no scrolling to bring them.
class BotaoDoPasso : public JanelasDoPrograma {
protected:
    // Where b lies out of view of its window as it stands: cut by a panel
    // or a scroll area it lies in, or off the screen; empty when in view.
    static QString ForaDeVista(QPushButton* b) {
        QWidget* janela = b->window();
        if (!b->isVisible()) return QStringLiteral("\"%1\" não está à vista").arg(b->text());
        const QRect r(b->mapTo(janela, QPoint()), b->size());
        for (QWidget* p = b->parentWidget(); p; p = p == janela ? nullptr : p->parentWidget()) {
            const QRect area(p->mapTo(janela, QPoint()), p->size());
            if (!area.contains(r))
                return QStringLiteral("\"%1\", em %2, fica fora de %3, %4")
                    .arg(b->text(), Retangulo(r), p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                                            : p->objectName(),
                         Retangulo(area));
        }
        const QRect naTela(b->mapToGlobal(QPoint()), b->size());
        const QRect tela = janela->screen()->availableGeometry();
        if (!tela.contains(naTela) || !tela.contains(janela->frameGeometry()))
            return QStringLiteral("\"%1\", em %2, fica fora da tela %3").arg(b->text(), Retangulo(naTela), Retangulo(tela));
        return QString();
    }
    // The least width of the window's content: that of its layout, or of
    // what it scrolls over where its content has been put in a scroll area.
    static int LarguraMinima(QWidget* janela) {
        QWidget* conteudo = janela;
        if (QLayout* l = janela->layout(); l && l->count() == 1)
            if (auto* area = qobject_cast<QScrollArea*>(l->itemAt(0)->widget()); area && area->widget())
                conteudo = area->widget();
        // Every size the layouts hold is read again.
        for (QWidget* w : conteudo->findChildren<QWidget*>()) {
            w->updateGeometry();
            if (w->layout()) w->layout()->invalidate();
        }
        QApplication::processEvents();
        if (QLayout* l = conteudo->layout()) {
            l->invalidate();
            l->activate();
        }
        return conteudo->minimumSizeHint().width();
    }
    // Whether the label's whole text is in view: it wraps, its widest line
    // fits its width, or its tooltip gives the whole text.
    static bool TextoAoAlcance(QLabel* l) {
        if (l->wordWrap()) return true;
        int largura = 0;
        for (const QString& linha : l->text().split(QLatin1Char('\n')))
            largura = std::max(largura, l->fontMetrics().horizontalAdvance(linha));
        if (largura <= l->contentsRect().width()) return true;
        QHelpEvent dica(QEvent::ToolTip, QPoint(5, 5), l->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(l, &dica);
        const bool inteiro = QToolTip::isVisible() && QToolTip::text() == l->text();
        QToolTip::hideText();
        return inteiro;
    }
    // The workbench shown on one of its pages under a heading of two long
    // lines, on a service whose revenue codes are set (its show asks for
    // them otherwise).
    QWidget* MostraBancada(const QString& pagina, const QString& titulo) {
        Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
        w->Label139->setText(titulo + QLatin1Char('\n') + titulo);
        TrazPagina(w->findChild<QWidget*>(pagina));
        w->show();
        return w.get();
    }
    // Brings a page to the front of each page control it lies in.
    static void TrazPagina(QWidget* pagina) {
        for (QWidget* p = pagina; p && p->parentWidget(); p = p->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()); abas && abas->indexOf(p) >= 0)
                abas->setCurrentWidget(p);
    }
    static QString Retangulo(QRect r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
};

TEST_F(BotaoDoPasso, LiesWithinTheWindowAndTheScreenWithALongHeadingOrPath) {
    const QSize tamanho = testsupport::TelaDoTeste();
    QString linha = QStringLiteral("MERCADO BOM PRECO");
    while (linha.size() < 150) linha += QStringLiteral(" COMERCIO DE ALIMENTOS LTDA");
    linha = linha.left(150);
    QString endereco = QStringLiteral("RUA");
    while (endereco.size() < 120) endereco += QStringLiteral(" DAS FLORES DO CAMPO");
    // A folder 160 characters deep.
    testsupport::TempFolder raiz;
    QString funda = raiz.path();
    while (funda.size() < 160) funda += QStringLiteral("/NOTAS FISCAIS ELETRONICAS");
    funda = funda.left(160);
    ASSERT_TRUE(QDir().mkpath(funda));
    ASSERT_EQ(funda.size(), 160);

    const struct {
        const char* janela;
        std::function<QWidget*()> abre;  // shows the window, its buttons named below
        QStringList botoes;
        QStringList rotulos = {};  // the labels given the long text
    } casos[] = {
        {"TFrXmlDlgDiret2 (pasta de 160 caracteres)",
         [&] {
             auto& d = XmlDlgDiret2();
             d.AtribuiDiretorio(funda);
             d.show();
             return static_cast<QWidget*>(&d);
         },
         {"BitBtn1", "BitBtn2"}},
        {"TFrSelServico (confirmação)",
         [&] {
             auto& j = Nova<TFrSelServico>();
             for (QLabel* l : {j.LabelEmpNome4, j.LabelEmpFantasia4, j.LabelEstNome4}) l->setText(linha);
             j.LabelEstEndereco4->setText(endereco);
             j.LabelExeDescricao4->setText(linha);
             j.PageControl1->setActivePage(j.TabSheet4);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn6", "Button19"}},
        {"TFrIniDllXmlNfe2",
         [&] {
             auto& j = Nova<TFrIniDllXmlNfe2>();
             j.LabelTitulo->setText(linha);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn20"}, {"LabelTitulo"}},
        {"TFrIniImportaSintegra",
         [&] {
             auto& j = Nova<TFrIniImportaSintegra>();
             j.Label44->setText(linha);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn19"}, {"Label44"}},
        {"TFrImportaZufApl (arquivo numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrImportaZufApl>();
             j.Label1->setText(funda + QStringLiteral("/EXTRATO_ZUF_2021.TXT"));
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn21"}, {"Label1"}},
        {"TFrEstoques",
         [&] {
             auto& j = Nova<TFrEstoques>();
             j.LabelTitulo->setText(linha);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn1", "Button32", "Button33"}, {"LabelTitulo"}},
        // The unification's target product, its description as long as a note's item can be.
        {"TFrEstoques (unificação de produtos)",
         [&] {
             auto& j = Nova<TFrEstoques>();
             j.findChild<QLabel*>(QStringLiteral("Label23"))->setText(linha.left(120));
             TrazPagina(j.findChild<QWidget*>(QStringLiteral("TabSheet4_1")));
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn13", "Button15"}, {"Label23"}},
        // The anticipation summaries' calculation pages.
        {"TFrAntecipacoes (resumo da antecipação parcial)",
         [&] {
             auto& j = Nova<TFrAntecipacoes>();
             TrazPagina(j.findChild<QWidget*>(QStringLiteral("TabSheet1_2_3_2")));
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn12"}},
        {"TFrAntecipacoes (resumo da antecipação total)",
         [&] {
             auto& j = Nova<TFrAntecipacoes>();
             TrazPagina(j.findChild<QWidget*>(QStringLiteral("TabSheet2_2_2_2")));
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn18"}},
        {"TFrAjustaDbEmp",
         [&] {
             auto& j = Nova<TFrAjustaDbEmp>();
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtnRetorna"}},
        {"TFrAjustaDbApl (banco numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrAjustaDbApl>();
             j.LabelTitulo->setText(QStringLiteral("GERENCIA ") + funda + QStringLiteral("/BREVANTON2.GDB"));
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtnRetorna"}, {"LabelTitulo"}},
        // The maximized windows whose title is the audit's heading, as
        // their launchers show them.
        {"TFrAltDataConfNfEnt",
         [&] {
             auto& j = Nova<TFrAltDataConfNfEnt>();
             j.Label1->setText(linha);
             j.setWindowState(j.windowState() | Qt::WindowMaximized);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn1"}, {"Label1"}},
        {"TFrMontaSql",
         [&] {
             auto& j = Nova<TFrMontaSql>();
             j.Label8->setText(linha);
             j.PageControl4->setActivePage(j.TabSheet14);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn1"}, {"Label8"}},
        {"TFrIniImportaECF",
         [&] {
             auto& j = Nova<TFrIniImportaECF>();
             j.LabelTitulo->setText(linha);
             j.setWindowState(j.windowState() | Qt::WindowMaximized);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BotaoImportaTdm", "BotaoConsultas"}, {"LabelTitulo"}},
        {"TFrImportaRelatVorn (substituição de espaços)",
         [&] {
             auto& j = Nova<TFrImportaRelatVorn>();
             j.findChild<QLabel*>(QStringLiteral("Memo1"))->setText(linha + QLatin1Char('\n') + linha);
             j.PageControl1->setActivePage(j.TabSheet6);
             j.setWindowState(j.windowState() | Qt::WindowMaximized);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn6", "Button14"}, {"Memo1"}},
        {"TFrImportaOs (arquivo examinado numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrImportaOs>();
             j.Label7->setText(funda + QStringLiteral("/ordens_principais.OS"));
             TrazPagina(j.Folha2);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn13", "Button11"}, {"Label7"}},
        // The paths the import windows learn as the user works: the NF-e
        // folder just chosen, the file its summary was written to and the
        // store's file; the SINTEGRA file being imported from the folders
        // and the file shown; the service-order file opened for checking.
        {"TFrIniDllXmlNfe2 (pasta escolhida de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrIniDllXmlNfe2>();
             j.Label13->setText(funda);
             TrazPagina(j.TabSheet2);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn1", "Button8"}, {"Label13"}},
        {"TFrIniDllXmlNfe2 (resultado gravado numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrIniDllXmlNfe2>();
             j.Label22->setText(QStringLiteral("resultado gravado em ") + funda + QStringLiteral("/RESULTADO.TXT"));
             TrazPagina(j.TabSheet12);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn5"}, {"Label22"}},
        {"TFrIniDllXmlNfe2 (armazém numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrIniDllXmlNfe2>();
             j.Label23->setText(funda + QStringLiteral("/ARMAZEM_XML.FDB"));
             TrazPagina(j.TabSheet7_1);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn12"}, {"Label23"}},
        {"TFrIniImportaSintegra (arquivo das pastas numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrIniImportaSintegra>();
             j.Label2->setText(funda + QStringLiteral("/SINTEGRA_2021_03.TXT"));
             TrazPagina(j.TabSheet4);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn20", "Button7"}, {"Label2"}},
        {"TFrIniImportaSintegra (arquivo mostrado numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrIniImportaSintegra>();
             j.Label43->setText(funda + QStringLiteral("/SINTEGRA_2021_03.TXT"));
             TrazPagina(j.TabSheet2_2);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn1"}, {"Label43"}},
        {"TFrImportaOs (arquivo aberto numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrImportaOs>();
             j.Label1->setText(funda + QStringLiteral("/ordens_principais.OS"));
             TrazPagina(j.TabSheet6);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn17", "BitBtn22"}, {"Label1"}},
        // The other paths the windows learn at run time: the ZUF file opened
        // for its records, the ECF file being imported.
        {"TFrImportaZufApl (arquivo aberto numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrImportaZufApl>();
             j.LabelArquivoZuf->setText(funda + QStringLiteral("/EXTRATO_ZUF_2021.TXT"));
             TrazPagina(j.findChild<QWidget*>(QStringLiteral("TabSheet4_2")));
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn29", "Button5"}, {"LabelArquivoZuf"}},
        {"TFrIniImportaECF (arquivo importado numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrIniImportaECF>();
             j.Label2->setText(funda + QStringLiteral("/ECF_2021_03.TDM"));
             TrazPagina(j.TabSheet2);
             j.setWindowState(j.windowState() | Qt::WindowMaximized);
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BotaoRetornaImporta", "BotaoImportaPasta"}, {"Label2"}},
        // The workbench's page of the imported ECF-TDM records, its menu and
        // each of its pages, maximized as the workbench opens, under a long
        // heading.
        {"TFrAuditorias (ECF-TDM, menu)", [&] { return MostraBancada(QStringLiteral("TabSheet15_1"), linha); },
         {"BitBtn51", "Button49", "Button53"}, {"Label139"}},
        // The SINTEGRA page's menu, laid out the same way.
        {"TFrAuditorias (SINTEGRA, menu)", [&] { return MostraBancada(QStringLiteral("TabSheet14_1"), linha); },
         {"BitBtn46"}, {"Label139"}},
        {"TFrAuditorias (ECF-TDM, totais e detalhes)",
         [&] { return MostraBancada(QStringLiteral("TabSheet15_2_1"), linha); }, {"BitBtn52"}, {"Label139"}},
        {"TFrAuditorias (ECF-TDM, leitura Z)", [&] { return MostraBancada(QStringLiteral("TabSheet15_2_5"), linha); },
         {"BitBtn56"}, {"Label139"}},
        {"TFrAuditorias (ECF-TDM, cupom fiscal)",
         [&] { return MostraBancada(QStringLiteral("TabSheet15_2_6"), linha); }, {"BitBtn57"}, {"Label139"}},
        {"TFrVistorias2 (banco numa pasta de 160 caracteres)",
         [&] {
             auto& j = Nova<TFrVistorias2>();
             j.findChild<QLabel*>(QStringLiteral("StatusPanel2"))->setText(funda + QStringLiteral("/BREVANTON2.GDB"));
             j.show();
             return static_cast<QWidget*>(&j);
         },
         {"BitBtn1"}, {"StatusPanel2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        QWidget* j = c.abre();
        if (QWindow* sistema = j->windowHandle()) (void)QTest::qWaitForWindowExposed(sistema, 5000);
        for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const QString& nome : c.botoes) {
            auto* b = j->findChild<QPushButton*>(nome);
            ASSERT_NE(b, nullptr) << nome.toStdString();
            const QString fora = ForaDeVista(b);
            EXPECT_TRUE(fora.isEmpty()) << c.janela << " on " << tamanho.width() << "x" << tamanho.height() << ": "
                                        << fora.toStdString();
        }
        // The labels that hold the long text show it whole (on as many lines
        // as it takes), or whole in their tooltip; and they ask of the
        // window no more least width than a short text would.
        for (const QString& nome : c.rotulos) {
            auto* l = j->findChild<QLabel*>(nome);
            ASSERT_NE(l, nullptr) << nome.toStdString();
            EXPECT_TRUE(TextoAoAlcance(l)) << c.janela << " on " << tamanho.width() << "x" << tamanho.height() << ": "
                                           << nome.toStdString() << " cuts its text";
        }
        if (!c.rotulos.isEmpty()) {
            const int comLongo = LarguraMinima(j);
            QStringList longos;
            for (const QString& nome : c.rotulos) {
                auto* l = j->findChild<QLabel*>(nome);
                ASSERT_NE(l, nullptr) << nome.toStdString();
                ASSERT_GT(l->text().size(), 100) << nome.toStdString() << " holds no long text";
                longos << l->text();
                l->setText(QStringLiteral("AUDITORIA 12/2026"));
            }
            const int comCurto = LarguraMinima(j);
            EXPECT_EQ(comLongo, comCurto) << c.janela << " on " << tamanho.width() << "x" << tamanho.height()
                                          << ": the long text widens the window";
            for (int i = 0; i < c.rotulos.size(); ++i) j->findChild<QLabel*>(c.rotulos[i])->setText(longos[i]);
        }
        j->hide();
    }
    delete FrXmlDlgDiret2;
    FrXmlDlgDiret2 = nullptr;
}

// Each screen size in a process of its own (the offscreen platform reads
// its screens once, at start).
TEST(ProgramWindows, FitScreensOf1024x768And1366x768) {
    for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height()).toStdString());
        const testsupport::ResultadoNaTela r =
            testsupport::RodaNaTela(tela, QStringLiteral("JanelasDoPrograma.*"));
        ASSERT_TRUE(r.terminou) << r.saida.toStdString();
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
        EXPECT_TRUE(r.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << r.saida.toStdString();
        EXPECT_FALSE(r.saida.contains(QStringLiteral("SKIPPED"))) << r.saida.toStdString();
    }
}

// The step's own buttons on screens of 1024x768 and 1366x768, and on an X
// server of the test's own, 1024x768, with no window manager and with one
// (whose frames and title bar take their share of the screen).
TEST(ProgramWindows, AStepsOwnButtonIsInViewOnLaptopScreensWithALongHeadingOrPath) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("BotaoDoPasso.*"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    const testsupport::ResultadoNoX x = testsupport::RodaNoX(QSize(1024, 768), QStringLiteral("BotaoDoPasso.*"));
    ASSERT_TRUE(x.semServidor.isEmpty()) << x.semServidor.toStdString();
    ASSERT_TRUE(x.terminou) << x.saida.toStdString();
    EXPECT_EQ(x.codigo, 0) << x.saida.toStdString();
    EXPECT_TRUE(x.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << x.saida.toStdString();
    const testsupport::ResultadoNoX g =
        testsupport::RodaNoXComGerenciador(QSize(1024, 768), QStringLiteral("BotaoDoPasso.*"));
    if (!g.semGerenciador.isEmpty()) GTEST_SKIP() << g.semGerenciador.toStdString();
    ASSERT_TRUE(g.semServidor.isEmpty()) << g.semServidor.toStdString();
    ASSERT_TRUE(g.terminou) << g.saida.toStdString();
    EXPECT_EQ(g.codigo, 0) << g.saida.toStdString();
    EXPECT_TRUE(g.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << g.saida.toStdString();
}

// The maximized windows on an X server of the test's own, 1366x768, with no
// window manager.
TEST(ProgramWindows, MaximizedOnesFitAScreenWithoutAWindowManager) {
    const testsupport::ResultadoNoX r =
        testsupport::RodaNoX(QSize(1366, 768), QStringLiteral("JanelasMaximizadas.*"));
    ASSERT_TRUE(r.semServidor.isEmpty()) << r.semServidor.toStdString();
    ASSERT_TRUE(r.terminou) << r.saida.toStdString();
    EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << r.saida.toStdString();
    EXPECT_FALSE(r.saida.contains(QStringLiteral("SKIPPED"))) << r.saida.toStdString();
}

}  // namespace
