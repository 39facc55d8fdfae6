/*
 * Builds the service-order window and drives its work: importing a file, examining one without
 * storing it, querying the imported orders and deleting an import. An import goes from file choice
 * through OrdemDeServicoJaImportada, which fills OsJaImportadas, to ExecutaImportacao, which runs
 * an ImportacaoOs in a thread and copies its Resumo into UltimoResumo for MostraFimImportacao.
 * While that run lives, importacao_ points to it, and the handlers that close or cancel go by it.
 * The query pages take a data source from the module of the current mode and release a grid before
 * filling it again. Pages are switched with setActivePage, on three levels of page controls.
 */
#include "imports/os/TFrImportaOs.h"
#include "common/RotuloCaminho.h"
#include "common/EsperaTrabalho.h"

#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/Triagemdmdbapl.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "text/Citacao.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/Dialogs.h"
#include "queries/TFrConsultaApl.h"
#include "db/query/OsImportacoesSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QShowEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSet>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

#include <memory>
#include <utility>
#include <vector>

TFrImportaOs* FrImportaOs = nullptr;

namespace {

// Each entry is a caption with its pattern in parentheses, and ";;" separates the entries, which
// is the form Qt file dialogs take.
const QString kFiltroOs = QStringLiteral("arquivos OS (*.OS);;ARQUIVOS TXT (*.txt);;todos os arquivos (*.*)");
// Section and key under which ImportaOsPrincipais remembers the folder of the last file chosen.
// The other file choices in this window start from an empty folder name and do not write it.
const QString kSecao = QStringLiteral("DIRETORIOS");
const QString kChave = QStringLiteral("IMPORTA_OS");

// The object name is what findChild and style sheets go by, so it is set for each button even
// where the member has another name. Auto-default is turned off because a push button in a QDialog
// has it on, and Enter in a field would then click a button.
QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// The exception arrives as a std::exception reference, so the dynamic casts find its real type.
// The three known types give their own message text; anything else falls back to what(), whose
// bytes are read as UTF-8.
QString mensagem(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* o = dynamic_cast<const ErroArquivoOs*>(&e)) return o->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The page is created without a parent, so the caller has to put it into a page control. An empty
// texto adds no label, and the stretch keeps a label at the top.
QWidget* PaginaVazia(const QString& nome, const QString& texto) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    auto* l = new QVBoxLayout(p);
    if (!texto.isEmpty()) l->addWidget(new QLabel(texto, p));
    l->addStretch(1);
    return p;
}

// Runs a handler of page 3; a failure the query module did not show is shown
// here, and never leaves the event loop.
template <class F>
void Protege(F f) {
    // The handler stops at the statement that raised, and what it had done to the widgets before
    // that stays. A handler that releases a grid and then fails to open its query therefore leaves
    // the grid empty after the message.
    try {
        f();
    } catch (const std::exception& e) {
        ui::ShowMessage(mensagem(e));
    }
}

}  // namespace

// The order matters: the page builders create the widgets, then the pages are added, and the
// signals are connected last, because each connect needs a widget that already exists. A new
// button has to be created in a builder before its connect below.
TFrImportaOs::TFrImportaOs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrImportaOs"));
    resize(900, 640);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    raiz->addWidget(StatusBar1);

    // Page 1: the functions and the progress of an import.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    {
        auto* l = new QHBoxLayout(TabSheet1);
        auto* menu = new QVBoxLayout;
        Button46 = Botao(TabSheet1, QStringLiteral("Button46"), QStringLiteral("IMPORTA ORDENS DE SERVIÇOS"));
        BitBtn19 = Botao(TabSheet1, QStringLiteral("BitBtn19"), QStringLiteral("Importa OS - Todos os registros"));
        BitBtn1 = Botao(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("Importa OS - registros selecionados"));
        BitBtn3 = Botao(TabSheet1, QStringLiteral("BitBtn3"), QStringLiteral("Verifica conteúdo do arquivo de OS's "));
        BitBtn12 = Botao(TabSheet1, QStringLiteral("BitBtn12"), QStringLiteral("TESTE conteúdo do arquivo de OS's "));
        Button45 = Botao(TabSheet1, QStringLiteral("Button45"), QStringLiteral("CONSULTAS ORDENS DE SERVIÇOS"));
        BitBtn28 = Botao(TabSheet1, QStringLiteral("BitBtn28"), QStringLiteral("Termos de Inicio de Fiscalização"));
        Button1 = Botao(TabSheet1, QStringLiteral("Button1"), QStringLiteral("Gera Intimação"));
        Button3 = Botao(TabSheet1, QStringLiteral("Button3"), QStringLiteral("Cadastro Doctos Intima"));
        Button5 = Botao(TabSheet1, QStringLiteral("Button5"), QStringLiteral("Edita Intimação"));
        BitBtn7 = Botao(TabSheet1, QStringLiteral("BitBtn7"), QStringLiteral("&Retorna"));
        ButtonCancela = Botao(TabSheet1, QStringLiteral("ButtonCancela"), QStringLiteral("Cancela"));
        for (QPushButton* b : {Button46, BitBtn19, BitBtn1, BitBtn3, BitBtn12, Button45, BitBtn28, Button1, Button3,
                               Button5, ButtonCancela})
            menu->addWidget(b);
        // The stretch between the list and BitBtn7 pushes "Retorna" to the bottom of the column,
        // apart from the functions.
        menu->addStretch(1);
        menu->addWidget(BitBtn7);
        // Nothing in the program shows these.
        for (QPushButton* b : {BitBtn19, BitBtn1, Button1, Button3, Button5}) b->setVisible(false);
        // Hidden until ExecutaImportacao shows it for the length of a run; outside a run there is
        // nothing to cancel and ButtonCancelaClick does nothing.
        ButtonCancela->setVisible(false);
        l->addLayout(menu);
        auto* direita = new QVBoxLayout;
        ListBox1 = new QListWidget(TabSheet1);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        Memo1 = new QPlainTextEdit(TabSheet1);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setReadOnly(true);
        direita->addWidget(ListBox1, 2);
        direita->addWidget(Memo1, 1);
        l->addLayout(direita, 1);
    }
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    TabSheet2 = PaginaVazia(QStringLiteral("TabSheet2"), QString());
    // The three builders assign TabSheet3, TabSheet4 and TabSheet5, so they have to run before the
    // addPage calls below use those pointers. The order of the addPage calls, not of the builders,
    // decides the order of the pages.
    ConstroiPaginaConsultas();
    ConstroiPaginaExame();
    ConstroiPaginaSelecao();
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet3, QStringLiteral("TabSheet3"));
    PageControl1->addPage(TabSheet4, QStringLiteral("TabSheet4"));
    PageControl1->addPage(TabSheet5, QStringLiteral("TabSheet5"));

    // Page 6: the verification of a file.
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    {
        auto* l = new QVBoxLayout(TabSheet6);
        // The file opened: elided in the middle, whole in the tooltip.
        Label1 = new RotuloCaminho(TabSheet6);
        Label1->setText(QStringLiteral("Nome do arquivo"));
        Label1->setObjectName(QStringLiteral("Label1"));
        l->addWidget(Label1);
        auto* memos = new QHBoxLayout;
        auto* g1 = new QGroupBox(QStringLiteral("RESUMIDO"), TabSheet6);
        auto* l1 = new QVBoxLayout(g1);
        MemoResumido = new QPlainTextEdit(g1);
        // The object name differs from the member: a search by name finds MemoResumido as "Memo4"
        // and MemoDetalhado as "Memo5".
        MemoResumido->setObjectName(QStringLiteral("Memo4"));
        MemoResumido->setReadOnly(true);
        // Without wrapping, one line of the report stays one row on the screen, so columns remain
        // aligned and long records are read by scrolling sideways.
        MemoResumido->setLineWrapMode(QPlainTextEdit::NoWrap);
        l1->addWidget(MemoResumido);
        auto* g2 = new QGroupBox(QStringLiteral("DETALHADO"), TabSheet6);
        auto* l2 = new QVBoxLayout(g2);
        MemoDetalhado = new QPlainTextEdit(g2);
        MemoDetalhado->setObjectName(QStringLiteral("Memo5"));
        MemoDetalhado->setReadOnly(true);
        MemoDetalhado->setLineWrapMode(QPlainTextEdit::NoWrap);
        l2->addWidget(MemoDetalhado);
        memos->addWidget(g1, 1);
        memos->addWidget(g2, 2);
        l->addLayout(memos, 1);
        auto* botoes = new QHBoxLayout;
        BitBtn22 = Botao(TabSheet6, QStringLiteral("BitBtn22"), QStringLiteral("Abre Arquivo"));
        BitBtn17 = Botao(TabSheet6, QStringLiteral("BitBtn17"), QStringLiteral("&Retorna"));
        botoes->addWidget(BitBtn22);
        botoes->addStretch(1);
        botoes->addWidget(BitBtn17);
        l->addLayout(botoes);
    }
    PageControl1->addPage(TabSheet6, QStringLiteral("TabSheet6"));
    TabSheet7 = PaginaVazia(QStringLiteral("TabSheet7"), QString());
    PageControl1->addPage(TabSheet7, QStringLiteral("TabSheet7"));
    // Called once all the pages are in. From here the user moves between pages through the
    // buttons, whose handlers call setActivePage.
    Rotinasgerais::EscondeAbas(PageControl1);
    PageControl1->setActivePage(TabSheet1);

    // The code lists are taken once and kept for the life of the window. The examination buttons
    // compare the lines of a file with them, and TitulosRegistros also fills the selection page.
    CodigosAceitos = CodigosAceitosOs();
    CodigosRegistros = CodigosRegistrosOs();
    CodigosCabecalhos = CodigosCabecalhosOs();
    TitulosRegistros = TitulosRegistrosOs();

    // Passing this as the context object ties each connection to the window, so Qt drops it when
    // the window is destroyed and no lambda runs with a dead pointer.
    connect(Button46, &QPushButton::clicked, this, [this] { Button46Click(); });
    connect(BitBtn19, &QPushButton::clicked, this, [this] { BitBtn19Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn22, &QPushButton::clicked, this, [this] { AbreArquivoVerificacao(); });
    connect(BitBtn17, &QPushButton::clicked, this, [this] { BitBtn17Click(); });
    connect(ButtonCancela, &QPushButton::clicked, this, [this] { ButtonCancelaClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(BitBtn18, &QPushButton::clicked, this, [this] { BitBtn18Click(); });
    connect(Button45, &QPushButton::clicked, this, [this] { Button45Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // The handlers wrapped in Protege from here on reach the databases or other windows, where a
    // failure arrives as an exception. An exception must not pass through Qt's event loop, so it
    // ends in a message here. Handlers that merely change the page are connected directly.
    connect(BitBtn6, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn6Click(); }); });
    connect(BitBtn14, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn14Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn2Click(); }); });
    connect(BitBtn24, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn24Click(); }); });
    connect(BitBtn29, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn29Click(); }); });
    connect(BitBtn26, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn26Click(); }); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn15, &QPushButton::clicked, this, [this] { BitBtn15Click(); });
    connect(BitBtn23, &QPushButton::clicked, this, [this] { BitBtn23Click(); });
    connect(BitBtn27, &QPushButton::clicked, this, [this] { BitBtn27Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Protege([&] { Button17Click(); }); });
    connect(BitBtn28, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn28Click(); }); });
    // A click on a column title opens the same query again with the field name of that column as
    // its argument, while the buttons that open the query pass an empty name. The index is turned
    // into a name at the moment of the click, while the grid still has its columns.
    connect(DBGrid7, &ui::DBGrid::titleClicked, this,
            [this](int c) { Protege([&] { ExibeEmpresasDasOs(DBGrid7->Column(c).FieldName()); }); });
    connect(BitBtn25, &QPushButton::clicked, this, [this] { BitBtn25Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Protege([&] { Button21Click(); }); });
    connect(Button18, &QPushButton::clicked, this, [this] { Protege([&] { Button18Click(); }); });
    connect(Button20, &QPushButton::clicked, this, [this] { Protege([&] { Button20Click(); }); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { Protege([&] { BitBtn16Click(); }); });
    connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Protege([&] { ExibeTabelaOs(QString()); }); });
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            [this](int c) { Protege([&] { ExibeTabelaOs(DBGrid1->Column(c).FieldName()); }); });
    // A double click on an import lists its orders, and a click on a title of the same grid
    // reopens the list of imports. Both use DBGrid5, whose current row LinhaImportacao reads.
    connect(DBGrid5, &QAbstractItemView::doubleClicked, this, [this] { Protege([&] { ExibeOsDaImportacao(QString()); }); });
    connect(DBGrid5, &ui::DBGrid::titleClicked, this,
            [this](int c) { Protege([&] { ExibeImportacoesOs(DBGrid5->Column(c).FieldName()); }); });
    connect(DBGrid6, &ui::DBGrid::titleClicked, this,
            [this](int c) { Protege([&] { ExibeOsDaImportacao(DBGrid6->Column(c).FieldName()); }); });
    // The clicked signal is emitted for the user's action and not for setChecked, so setting the
    // box from code does not start a query.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Protege([&] { ExibeEmpresasOsDuplicidade(QString()); }); });
    connect(DBGrid8, &ui::DBGrid::titleClicked, this,
            [this](int c) { Protege([&] { ExibeEmpresasOsDuplicidade(DBGrid8->Column(c).FieldName()); }); });
}

// Builds page 3, which holds its own page control (PageControl3), and inside its third page one
// more (PageControl33) for the list of imports and the orders of one import. Showing a page of the
// innermost level therefore takes a setActivePage on each level above it that may be elsewhere.
void TFrImportaOs::ConstroiPaginaConsultas() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* raiz = new QVBoxLayout(TabSheet3);
    PageControl3 = new ui::PageControl(TabSheet3);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    raiz->addWidget(PageControl3);

    TabSheet3_1 = new QWidget;
    TabSheet3_1->setObjectName(QStringLiteral("TabSheet3_1"));
    {
        auto* l = new QVBoxLayout(TabSheet3_1);
        BitBtn6 = Botao(TabSheet3_1, QStringLiteral("BitBtn6"), QStringLiteral("Consulta Todas as Tabelas OS Importadas"));
        BitBtn14 = Botao(TabSheet3_1, QStringLiteral("BitBtn14"), QStringLiteral("Consulta OS"));
        BitBtn2 = Botao(TabSheet3_1, QStringLiteral("BitBtn2"), QStringLiteral("Consulta  / exclui importações"));
        BitBtn24 = Botao(TabSheet3_1, QStringLiteral("BitBtn24"),
                         QStringLiteral("Consulta empresas / OS's - Tabela Contrib. 2"));
        BitBtn29 = Botao(TabSheet3_1, QStringLiteral("BitBtn29"),
                         QStringLiteral("Consulta empresas / OS's - Tabela Contribuintes 1"));
        BitBtn26 = Botao(TabSheet3_1, QStringLiteral("BitBtn26"), QStringLiteral("EMPRESA / OS em duplicidade"));
        BitBtn4 = Botao(TabSheet3_1, QStringLiteral("BitBtn4"), QStringLiteral("&Retorna"));
        for (QPushButton* b : {BitBtn6, BitBtn14, BitBtn2, BitBtn24, BitBtn29, BitBtn26}) l->addWidget(b);
        l->addStretch(1);
        l->addWidget(BitBtn4);
    }
    PageControl3->addPage(TabSheet3_1, QStringLiteral("TabSheet3_1"));

    TabSheet3_2 = new QWidget;
    TabSheet3_2->setObjectName(QStringLiteral("TabSheet3_2"));
    {
        auto* l = new QVBoxLayout(TabSheet3_2);
        auto* h = new QHBoxLayout;
        ListBox2 = new QListWidget(TabSheet3_2);
        ListBox2->setObjectName(QStringLiteral("ListBox2"));
        DBGrid1 = new ui::DBGrid(TabSheet3_2);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        h->addWidget(ListBox2, 1);
        h->addWidget(DBGrid1, 4);
        l->addLayout(h, 1);
        BitBtn5 = Botao(TabSheet3_2, QStringLiteral("BitBtn5"), QStringLiteral("&Retorna"));
        l->addWidget(BitBtn5, 0, Qt::AlignRight);
    }
    PageControl3->addPage(TabSheet3_2, QStringLiteral("TabSheet3_2"));

    TabSheet3_3 = new QWidget;
    TabSheet3_3->setObjectName(QStringLiteral("TabSheet3_3"));
    {
        auto* l = new QVBoxLayout(TabSheet3_3);
        PageControl33 = new ui::PageControl(TabSheet3_3);
        PageControl33->setObjectName(QStringLiteral("PageControl33"));
        l->addWidget(PageControl33);
        TabSheet3_3_1 = new QWidget;
        TabSheet3_3_1->setObjectName(QStringLiteral("TabSheet3_3_1"));
        {
            auto* p = new QVBoxLayout(TabSheet3_3_1);
            DBGrid5 = new ui::DBGrid(TabSheet3_3_1);
            DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
            p->addWidget(DBGrid5, 1);
            auto* b = new QHBoxLayout;
            Button17 = Botao(TabSheet3_3_1, QStringLiteral("Button17"), QStringLiteral("Exclui a importação abaixo selecionada"));
            BitBtn15 = Botao(TabSheet3_3_1, QStringLiteral("BitBtn15"), QStringLiteral("&Retornar"));
            b->addWidget(Button17);
            b->addStretch(1);
            b->addWidget(BitBtn15);
            // The button bar is created after the grid but inserted at position 0, so it stands
            // above it. The caption of Button17 speaks of the import selected below, which holds
            // because of this position.
            p->insertLayout(0, b);
        }
        PageControl33->addPage(TabSheet3_3_1, QStringLiteral("TabSheet3_3_1"));
        TabSheet3_3_2 = new QWidget;
        TabSheet3_3_2->setObjectName(QStringLiteral("TabSheet3_3_2"));
        {
            auto* p = new QVBoxLayout(TabSheet3_3_2);
            auto* topo = new QHBoxLayout;
            GroupBoxImportacao = new QGroupBox(QStringLiteral(" Dados da importação "), TabSheet3_3_2);
            auto* g = new QGridLayout(GroupBoxImportacao);
            LabelCodigoImp = new QLabel(GroupBoxImportacao);
            LabelDescricaoImp = new QLabel(GroupBoxImportacao);
            LabelDataImp = new QLabel(GroupBoxImportacao);
            LabelHoraImp = new QLabel(GroupBoxImportacao);
            const QStringList rotulos = {QStringLiteral("CODIGO:"), QStringLiteral("DESCRIÇÃO:"), QStringLiteral("DATA:"),
                                         QStringLiteral("HORA:")};
            const QList<QLabel*> valores = {LabelCodigoImp, LabelDescricaoImp, LabelDataImp, LabelHoraImp};
            // Captions and value labels are paired by their position in the two lists, so both
            // have to keep four entries in the same order. Row 1, for instance, puts "DESCRIÇÃO:"
            // beside LabelDescricaoImp.
            for (int i = 0; i < 4; ++i) {
                g->addWidget(new QLabel(rotulos.at(i), GroupBoxImportacao), i, 0);
                g->addWidget(valores.at(i), i, 1);
            }
            RadioGroup1 = new QGroupBox(QStringLiteral(" Qual tabela OS "), TabSheet3_3_2);
            auto* r = new QVBoxLayout(RadioGroup1);
            RadioTabela1 = new QRadioButton(QStringLiteral("Tabela 1"), RadioGroup1);
            RadioTabela2 = new QRadioButton(QStringLiteral("Tabela 2"), RadioGroup1);
            // The two radio buttons share a parent, so Qt keeps them exclusive. Starting with the
            // first one checked makes RadioGroup1ItemIndex return 0 until the user changes it.
            RadioTabela1->setChecked(true);
            r->addWidget(RadioTabela1);
            r->addWidget(RadioTabela2);
            BitBtn23 = Botao(TabSheet3_3_2, QStringLiteral("BitBtn23"), QStringLiteral("&Retornar"));
            topo->addWidget(GroupBoxImportacao, 1);
            topo->addWidget(RadioGroup1);
            topo->addWidget(BitBtn23, 0, Qt::AlignTop);
            p->addLayout(topo);
            DBGrid6 = new ui::DBGrid(TabSheet3_3_2);
            DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
            p->addWidget(DBGrid6, 1);
        }
        PageControl33->addPage(TabSheet3_3_2, QStringLiteral("TabSheet3_3_2"));
        // Each page control has its own tabs, so the call is made for each level, after its pages
        // have been added.
        Rotinasgerais::EscondeAbas(PageControl33);
    }
    PageControl3->addPage(TabSheet3_3, QStringLiteral("TabSheet3_3"));

    TabSheet3_4 = PaginaVazia(QStringLiteral("TabSheet3_4"), QStringLiteral("aguardando uso"));
    PageControl3->addPage(TabSheet3_4, QStringLiteral("TabSheet3_4"));
    // This one call creates both TabSheet3_5 and TabSheet3_7. It has to come before the next line
    // and before the addPage of TabSheet3_7 further down, which would otherwise receive pointers
    // not yet set.
    ConstroiPaginasTermos();
    PageControl3->addPage(TabSheet3_5, QStringLiteral("TabSheet3_5"));

    TabSheet3_6 = new QWidget;
    TabSheet3_6->setObjectName(QStringLiteral("TabSheet3_6"));
    {
        auto* l = new QVBoxLayout(TabSheet3_6);
        auto* topo = new QHBoxLayout;
        CheckBox1 = new QCheckBox(QStringLiteral("Somente Duplicidades"), TabSheet3_6);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        // Checked at the start, so the first list opened by BitBtn26 is asked for with the
        // restriction to duplicates. Unticking it runs the query again without the restriction.
        CheckBox1->setChecked(true);
        BitBtn27 = Botao(TabSheet3_6, QStringLiteral("BitBtn27"), QStringLiteral("&Retorna"));
        topo->addWidget(CheckBox1);
        topo->addStretch(1);
        topo->addWidget(BitBtn27);
        l->addLayout(topo);
        DBGrid8 = new ui::DBGrid(TabSheet3_6);
        DBGrid8->setObjectName(QStringLiteral("DBGrid8"));
        l->addWidget(DBGrid8, 1);
    }
    PageControl3->addPage(TabSheet3_6, QStringLiteral("TabSheet3_6"));
    PageControl3->addPage(TabSheet3_7, QStringLiteral("TabSheet3_7"));
    Rotinasgerais::EscondeAbas(PageControl3);
}

// Builds page 4. Folha1 carries the buttons that examine a file and write into Memo2 or Memo3, and
// Folha2 shows the summary that Button11 writes into Memo13. Button11 stands above both sheets, so
// it can be used from either.
void TFrImportaOs::ConstroiPaginaExame() {
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* l = new QVBoxLayout(TabSheet4);
    auto* topo = new QHBoxLayout;
    BitBtn13 = Botao(TabSheet4, QStringLiteral("BitBtn13"), QStringLiteral("&Retorna"));
    Button11 = Botao(TabSheet4, QStringLiteral("Button11"), QStringLiteral("ABRE ARQUIVO - Principais Informações"));
    topo->addWidget(BitBtn13);
    topo->addWidget(Button11);
    topo->addStretch(1);
    l->addLayout(topo);
    PageControlTab4 = new ui::PageControl(TabSheet4);
    PageControlTab4->setObjectName(QStringLiteral("PageControlTab4"));
    l->addWidget(PageControlTab4, 1);

    Folha1 = new QWidget;
    // The object name is not the member's: Folha1 is found as "TabSheet8" and Folha2 as
    // "TabSheet9".
    Folha1->setObjectName(QStringLiteral("TabSheet8"));
    {
        auto* f = new QVBoxLayout(Folha1);
        auto* barra = new QHBoxLayout;
        Button6 = Botao(Folha1, QStringLiteral("Button6"), QStringLiteral("Linhas Irregulares"));
        Button7 = Botao(Folha1, QStringLiteral("Button7"), QStringLiteral("somente Irregulares"));
        Button8 = Botao(Folha1, QStringLiteral("Button8"), QStringLiteral("Registros 1"));
        Button12 = Botao(Folha1, QStringLiteral("Button12"), QStringLiteral("Titulos reg lista"));
        Button9 = Botao(Folha1, QStringLiteral("Button9"), QStringLiteral("Titulos reg 1"));
        Button10 = Botao(Folha1, QStringLiteral("Button10"), QStringLiteral("VERSÃO"));
        for (QPushButton* b : {Button6, Button7, Button8, Button12, Button9, Button10}) barra->addWidget(b);
        barra->addStretch(1);
        f->addLayout(barra);
        auto* memos = new QHBoxLayout;
        Memo2 = new QPlainTextEdit(Folha1);
        Memo2->setObjectName(QStringLiteral("Memo2"));
        Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Memo3 = new QPlainTextEdit(Folha1);
        Memo3->setObjectName(QStringLiteral("Memo3"));
        Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
        memos->addWidget(Memo2, 1);
        memos->addWidget(Memo3, 1);
        f->addLayout(memos, 1);
    }
    PageControlTab4->addPage(Folha1, QStringLiteral(" FOLHA 1 "));

    Folha2 = new QWidget;
    Folha2->setObjectName(QStringLiteral("TabSheet9"));
    {
        auto* f = new QVBoxLayout(Folha2);
        // The examined file's path: elided in the middle, whole in the tooltip.
        Label7 = new RotuloCaminho(Folha2);
        Label7->setObjectName(QStringLiteral("Label7"));
        f->addWidget(Label7);
        // No member keeps this inner page control. Its parent Folha2 owns it, and it can be
        // reached by its object name.
        auto* sub = new ui::PageControl(Folha2);
        sub->setObjectName(QStringLiteral("PageControl2"));
        auto* resumo = new QWidget;
        resumo->setObjectName(QStringLiteral("TabSheet10"));
        auto* r = new QVBoxLayout(resumo);
        Memo13 = new QPlainTextEdit(resumo);
        Memo13->setObjectName(QStringLiteral("Memo13"));
        Memo13->setLineWrapMode(QPlainTextEdit::NoWrap);
        r->addWidget(Memo13);
        sub->addPage(resumo, QStringLiteral("        FOLHA 2 - 3  resumo      "));
        f->addWidget(sub, 1);
    }
    PageControlTab4->addPage(Folha2, QStringLiteral(" FOLHA 2 "));
    PageControlTab4->setActivePage(Folha1);
}

// Creates two pages but adds neither. ConstroiPaginaConsultas does that, because TabSheet3_6 goes
// between them.
void TFrImportaOs::ConstroiPaginasTermos() {
    TabSheet3_5 = new QWidget;
    TabSheet3_5->setObjectName(QStringLiteral("TabSheet3_5"));
    {
        auto* l = new QVBoxLayout(TabSheet3_5);
        auto* titulo = new QLabel(QStringLiteral("EMPRESAS DAS OS's"), TabSheet3_5);
        l->addWidget(titulo);
        auto* barra = new QHBoxLayout;
        BitBtn25 = Botao(TabSheet3_5, QStringLiteral("BitBtn25"), QStringLiteral("&Retorna"));
        Button21 = Botao(TabSheet3_5, QStringLiteral("Button21"), QStringLiteral("Exporta Planilha"));
        Button18 = Botao(TabSheet3_5, QStringLiteral("Button18"), QStringLiteral("Imprime Termo de Início de Fiscalização"));
        auto* caixa = new QGroupBox(QStringLiteral("Imprime Termo de Início de Fiscalização "), TabSheet3_5);
        auto* c = new QHBoxLayout(caixa);
        MaskEdit2 = new QLineEdit(caixa);
        MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
        // The mask fixes the slashes and accepts digits at the other places. An untouched field
        // therefore reads as "//" and not as an empty string, which matters to code that tests
        // whether a date was typed.
        MaskEdit2->setInputMask(QStringLiteral("99/99/9999"));
        Button20 = Botao(caixa, QStringLiteral("Button20"), QStringLiteral("Imprime Direto"));
        c->addWidget(MaskEdit2);
        c->addWidget(Button20);
        barra->addWidget(BitBtn25);
        barra->addWidget(Button21);
        barra->addWidget(Button18);
        barra->addWidget(caixa);
        barra->addStretch(1);
        l->addLayout(barra);
        DBGrid7 = new ui::DBGrid(TabSheet3_5);
        DBGrid7->setObjectName(QStringLiteral("DBGrid7"));
        DBGrid7->setMultiSelect(true);
        l->addWidget(DBGrid7, 1);
    }

    TabSheet3_7 = new QWidget;
    TabSheet3_7->setObjectName(QStringLiteral("TabSheet3_7"));
    {
        auto* l = new QVBoxLayout(TabSheet3_7);
        l->addWidget(new QLabel(QStringLiteral(" DADOS DO TERMO "), TabSheet3_7));
        auto* topo = new QGridLayout;
        MaskEdit1 = new QLineEdit(TabSheet3_7);
        MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
        MaskEdit1->setInputMask(QStringLiteral("99/99/9999"));
        Edit3 = new QLineEdit(TabSheet3_7);
        Edit3->setObjectName(QStringLiteral("Edit3"));
        Edit3->setReadOnly(true);
        topo->addWidget(new QLabel(QStringLiteral("DATA DO TERMO:"), TabSheet3_7), 0, 0);
        topo->addWidget(MaskEdit1, 0, 1);
        topo->addWidget(new QLabel(QStringLiteral("ORDEM DE SERVIÇO:"), TabSheet3_7), 1, 0);
        topo->addWidget(Edit3, 1, 1);
        l->addLayout(topo);
        // Builds a group box with one caption and one empty value label a row. The caller passes
        // the addresses of the members, and the labels created are stored through them. Both lists
        // must have the same length: with "NOME:" first and &LabelNomeUsuario first, row 0 shows
        // the caption and LabelNomeUsuario points to the label beside it.
        auto caixaDeRotulos = [this](const QString& titulo, const QStringList& rotulos, const QList<QLabel**>& valores) {
            auto* g = new QGroupBox(titulo, TabSheet3_7);
            auto* grade = new QGridLayout(g);
            for (int i = 0; i < rotulos.size(); ++i) {
                grade->addWidget(new QLabel(rotulos.at(i), g), i, 0);
                *valores.at(i) = new QLabel(g);
                grade->addWidget(*valores.at(i), i, 1);
            }
            // The value column takes the spare width, so long names and addresses get the room and
            // the captions stay narrow.
            grade->setColumnStretch(1, 1);
            return g;
        };
        l->addWidget(caixaDeRotulos(QStringLiteral(" USUÁRIO "),
                                    {QStringLiteral("NOME:"), QStringLiteral("FUNÇÃO:"), QStringLiteral("CÓDIGO:")},
                                    {&LabelNomeUsuario, &LabelFuncaoUsuario, &LabelCodigoUsuario}));
        l->addWidget(caixaDeRotulos(QStringLiteral(" CONTRIBUINTE "),
                                    {QStringLiteral("NOME:"), QStringLiteral("ENDEREÇO:"),
                                     QStringLiteral("INSCRIÇÃO ESTADUAL:"), QStringLiteral("CNPJ:")},
                                    {&LabelNomeContrib, &LabelEnderecoContrib, &LabelInscricaoContrib, &LabelCnpjContrib}));
        auto* texto = new QGroupBox(QStringLiteral(" TEXTO "), TabSheet3_7);
        auto* t = new QVBoxLayout(texto);
        Memo14 = new QPlainTextEdit(texto);
        Memo14->setObjectName(QStringLiteral("Memo14"));
        t->addWidget(Memo14);
        l->addWidget(texto, 1);
        auto* botoes = new QHBoxLayout;
        BitBtn16 = Botao(TabSheet3_7, QStringLiteral("BitBtn16"), QStringLiteral("Imprime"));
        Button19 = Botao(TabSheet3_7, QStringLiteral("Button19"), QStringLiteral("Monta Texto"));
        botoes->addWidget(BitBtn16);
        botoes->addWidget(Button19);
        botoes->addStretch(1);
        l->addLayout(botoes);
    }
}

void TFrImportaOs::ConstroiPaginaSelecao() {
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* l = new QHBoxLayout(TabSheet5);
    ListBox3 = new QListWidget(TabSheet5);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    // With sorting on, an item added lands at its sorted place and not at the end. Titles moved
    // back and forth between the two lists thus keep their order without further code.
    ListBox3->setSortingEnabled(true);
    ListBox4 = new QListWidget(TabSheet5);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    ListBox4->setSortingEnabled(true);
    auto* meio = new QVBoxLayout;
    Button13 = Botao(TabSheet5, QStringLiteral("Button13"), QStringLiteral("--->>>"));
    Button14 = Botao(TabSheet5, QStringLiteral("Button14"), QStringLiteral("<<<---"));
    Button16 = Botao(TabSheet5, QStringLiteral("Button16"), QStringLiteral("Principais"));
    Button15 = Botao(TabSheet5, QStringLiteral("Button15"), QStringLiteral("Importa OS"));
    BitBtn18 = Botao(TabSheet5, QStringLiteral("BitBtn18"), QStringLiteral("&Retorna"));
    meio->addStretch(1);
    for (QPushButton* b : {Button13, Button14, Button16, Button15}) meio->addWidget(b);
    meio->addStretch(1);
    meio->addWidget(BitBtn18);
    l->addWidget(ListBox3, 1);
    l->addLayout(meio);
    l->addWidget(ListBox4, 1);
}

TFrImportaOs::~TFrImportaOs() = default;

// ================================================================ entry, mode

void TFrImportaOs::DefineModo(int modo) { Modo = modo; }

// Gives the connection parameters, not the open connection. The import and the check of stored
// orders each open a connection of their own with them, so their transactions stay apart from
// those of the window's queries.
fb::ConnectParams TFrImportaOs::DestinoImportacao() const {
    return ModoAplicacao() ? Dmdbapl().db.params() : Dmdbemp().db.params();
}

void TFrImportaOs::AtualizaBarraStatus() {
    const fb::ConnectParams p = DestinoImportacao();
    const QString nome = p.databaseName;
    // The server is what stands before the file part, less the separator between them. For
    // "srv:/dados/a.fdb", 16 characters with a file part of 12, left(16 - 12 - 1) gives "srv". A
    // local name leaves the server empty.
    const QString servidor = fb::Database::IsRemoteName(nome) ? nome.left(nome.size() - fb::Database::FilePart(nome).size() - 1)
                                                              : QString();
    StatusBar1->showMessage(text::TextoParaJanela(QStringLiteral("servidor: ") + servidor + QStringLiteral("   banco de dados: ") + nome));
}

// Opens the database of the mode if the caller has not done so, shows the window until it is
// closed and then closes what it opened.
void TFrImportaOs::Execute(int modo) {
    // The mode comes first, because the choice of the database to open and the status bar written
    // in showEvent both go by it.
    DefineModo(modo);
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePage(TabSheet1);
    bool abriuApl = false;
    bool abriuEmp = false;
    if (ModoAplicacao()) {
        // A database already connected is left alone and its flag stays false, which is how the
        // end of the method knows not to close it. The flag is set after the opening call returns,
        // so it stands for a finished opening.
        if (!Dmdbapl().db.Connected()) {
            AbreBancoDeDadosApl();
            abriuApl = true;
        }
    } else if (!Dmdbemp().db.Connected()) {
        // A preparation that fails, or leaves steps out, says so.
        Dmdbemp().AbreBancoAuditoria();
        abriuEmp = true;
    }
    // This call blocks until the dialog is closed. During an import reject refuses to close it, so
    // the databases are not closed below while a run is in progress.
    exec();
    // The databases this window opened go with it; those the calling window
    // had open stay open for it.
    if (abriuEmp) Dmdbemp().FechaBancoDeDados();
    if (abriuApl) FechaBancoDeDadosApl();
}

void TFrImportaOs::keyPressEvent(QKeyEvent* e) {
    // Escape is handled here and not passed on. During an import the key is accepted and nothing
    // happens; otherwise it does what "Retorna" does.
    if (e->key() == Qt::Key_Escape) {
        if (!importacao_) BitBtn7Click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrImportaOs::showEvent(QShowEvent* e) {
    // Written at each showing, since Execute may have been called with another mode and so with
    // another database.
    AtualizaBarraStatus();
    QDialog::showEvent(e);
}

void TFrImportaOs::BitBtn7Click() {
    // The button is disabled during a run, but keyPressEvent and other code can call this method
    // directly, so the test is made here as well.
    if (importacao_) return;
    reject();
}

void TFrImportaOs::BitBtn17Click() { PageControl1->setActivePage(TabSheet1); }

void TFrImportaOs::BitBtn3Click() { PageControl1->setActivePage(TabSheet6); }

void TFrImportaOs::Button46Click() { ImportaOsPrincipais(); }

void TFrImportaOs::BitBtn19Click() {
    // The errors caught below are those raised around the run. A line the import refuses does not
    // come this way: Executa does not raise, and that failure is reported by MostraFimImportacao
    // from the run's summary.
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("esta operação ainda não está definitivamente concluída. Quer prosseguir assim mesmo")))
        return;
    try {
        ImportaOsCompleto();
    } catch (const std::exception&) {
        ui::ShowMessage(QStringLiteral("Eu avisei. Melhor você usar o botão [IMPORTAR 0S - principais registros]"));
    }
}

// QDialog sends the close button of the window frame through reject too, so this one test covers
// that way out as well. Closing during a run must not happen: the ImportacaoOs is a local object
// of ExecutaImportacao, which is still waiting for the thread and will use the widgets afterwards.
void TFrImportaOs::reject() {
    if (importacao_) return;
    QDialog::reject();
}

void TFrImportaOs::ButtonCancelaClick() {
    // Raises the flag and returns at once. The run ends at its next look at the flag, so the
    // window stays in its import state until then. The flag is atomic because it is written here
    // and read in the run's thread.
    if (importacao_) importacao_->Interrompe = true;
}

void TFrImportaOs::ListaTabelasOs(QStringList& lista) {
    if (ModoAplicacao())
        ListaTabelasDbApl(lista);
    else
        Dmdbemp().ListaTabelas(lista);
}

// =================================================================== imports

void TFrImportaOs::ImportaOsPrincipais() {
    // "1" is the value CodigoImportacao holds while no batch of this window is stored.
    // ExecutaImportacao replaces it with the batch's key after a run that wrote its rows.
    CodigoImportacao = QStringLiteral("1");
    // Without an INI object the dialog gets an empty folder, and the folder chosen is not saved
    // further down.
    const QString pasta = IniAplicacao ? IniAplicacao->ReadString(kSecao, kChave, QString()) : QString();
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("arquivos OS"), pasta, kFiltroOs);
    if (arquivo.isEmpty()) return;
    // A negative result covers a file that cannot be read, a failed check and a "no" to the
    // question about repeated orders, each already told to the user. Zero or more lets the import
    // go on. The call also leaves OsJaImportadas filled for this file, which ExecutaImportacao
    // hands to the run.
    if (OrdemDeServicoJaImportada(arquivo) < 0) return;
    if (!ConfirmaArquivoOs(arquivo)) return;
    {
        // The inner block closes the file again before the run opens it for itself.
        QFile f(arquivo);
        // leitura [QFile]: only tried, to refuse at once a file that does not open; the import reads it
        if (!f.open(QIODevice::ReadOnly)) {
            ui::ShowMessage(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
            return;
        }
    }
    // The folder is remembered as soon as the file has passed the checks, whatever the import then
    // does. It is stored with the separators of the platform and one at the end: "C:/os/a.OS"
    // becomes "C:\os\" on Windows.
    if (IniAplicacao)
        IniAplicacao->WriteString(kSecao, kChave, QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()) + QDir::separator());
    // The lists are emptied after the checks, so a file refused or given up before this point
    // leaves the result of the previous import on the page.
    ListBox1->clear();
    Memo1->clear();
    ExecutaImportacao(arquivo, ImportacaoOsTipo::Principal);
    MostraFimImportacao(QStringLiteral("ImportaOsPrincipais"));
}

// Follows the path of ImportaOsPrincipais with the complete import type. It neither uses nor saves
// the remembered folder, and it does not show the summary that ConfirmaArquivoOs asks about.
void TFrImportaOs::ImportaOsCompleto() {
    CodigoImportacao = QStringLiteral("1");
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("arquivos OS"), QString(), kFiltroOs);
    if (arquivo.isEmpty()) return;
    {
        QFile f(arquivo);
        // leitura [QFile]: only tried, to refuse at once a file that does not open; the import reads it
        if (!f.open(QIODevice::ReadOnly)) {
            ui::ShowMessage(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
            return;
        }
    }
    // Its own check of the orders already imported: the list of the last
    // main import belongs to another file.
    if (OrdemDeServicoJaImportada(arquivo) < 0) return;
    ListBox1->clear();
    Memo1->clear();
    ExecutaImportacao(arquivo, ImportacaoOsTipo::Completa);
    MostraFimImportacao(QStringLiteral("ImportaOsCompleto"));
}

// Runs one import from start to end and returns when it is over, with the outcome in UltimoResumo.
// OsJaImportadas must be the list made for this same file, since the run skips the rows of the
// orders in it.
void TFrImportaOs::ExecutaImportacao(const QString& arquivo, ImportacaoOsTipo tipo) {
    // The object is created in the window's thread, but its signals are emitted by the run's
    // thread. Qt therefore queues them to the receiver, and the slots below touch the widgets in
    // the window's thread.
    ImportacaoOs importacao(DestinoImportacao(), arquivo, tipo, OsJaImportadas);
    importacao.PastaLog = QDir(Rotinasgerais::DiretorioAplicacao()).filePath(QStringLiteral("LOG_IMPORTA_OS"));
    connect(&importacao, &ImportacaoOs::CabecalhoListado, this, [this](const QString& linha) {
        ListBox1->addItem(text::TextoParaJanela(linha));
        ListBox1->scrollToBottom();
    });
    // What the run does before the file's first header comes (the cleanup
    // of what an interrupted run left) is said in the wait window, which
    // then offers the "Cancela" (in front of the page's own, hidden
    // meanwhile).
    connect(&importacao, &ImportacaoOs::Etapa, this,
            EtapaNaJanelaAguarde(ButtonCancela, [this] { return importacao_ != nullptr; }, [this] { ButtonCancelaClick(); }));
    // The hook is called before the thread exists, so it can set the callbacks, the waiting time
    // and the other public fields of the run without a race.
    if (AoIniciarImportacao) AoIniciarImportacao(importacao);
    // From here until it is cleared below, importacao_ marks the window as busy: closing is
    // refused, Escape is swallowed and "Cancela" has something to act on.
    importacao_ = &importacao;
    ButtonCancela->setVisible(true);
    Button46->setEnabled(false);
    BitBtn7->setEnabled(false);
    // QThread::create makes the thread without starting it. The lambda holds a reference to the
    // local importacao, which stays valid because fio is declared later and so is destroyed first.
    std::unique_ptr<QThread> fio(QThread::create([&importacao] { importacao.Executa(); }));
    EsperaTrabalho(*fio, [this] { ButtonCancelaClick(); });
    // What the run posted last arrives, and the wait window it showed goes
    // whichever way the run ended.
    QCoreApplication::processEvents();
    // The wait window is hidden when this run had found an earlier interrupted one. FrAguarde may
    // also be null, in which case there is nothing to hide.
    if (FrAguarde && !importacao.Resumo.interrompidaAntes.isEmpty()) FrAguarde->hide();
    importacao_ = nullptr;
    ButtonCancela->setVisible(false);
    Button46->setEnabled(true);
    BitBtn7->setEnabled(true);
    // The summary is copied because the run's object ends with this method. It may be read here
    // because Executa has returned by now, and before that the other thread was still writing it.
    UltimoResumo = importacao.Resumo;
    // A run that stored batch 57 leaves "57" here. A failed, cancelled or empty one leaves "1",
    // even if its summary carries a batch key, because Gravada also looks at the failure and the
    // flags.
    CodigoImportacao = UltimoResumo.Gravada() ? QString::number(UltimoResumo.codigoLote) : QStringLiteral("1");
}

// Reports one of three outcomes from UltimoResumo: a failure with the fields of its line, a run
// that wrote nothing, or a stored file. The failure is tested first, so it is the one told when
// other flags are set as well. The name in rotina appears in the failure title.
void TFrImportaOs::MostraFimImportacao(const QString& rotina) {
    const ResumoImportacaoOs& r = UltimoResumo;
    Memo1->setPlainText(text::TextoParaJanela(r.Linhas()));
    CamposRegistro = r.camposFalha;
    if (!r.falha.isEmpty()) {
        // The fields shown cut to a readable width; CamposRegistro keeps them whole.
        QStringList campos;
        for (const QString& c : r.camposFalha) campos << text::Cita(c);
        TFrMensBrevanton2::Relata(QStringLiteral("erro em TFrImportaOs::") + rotina + QStringLiteral(" registro \n[") +
                                      r.falha + QLatin1Char(']'),
                                  campos);
    } else if (r.semRegistros || r.nadaAImportar || r.interrompida) {
        // The first line of the summary serves as the message, so Linhas has to return at least
        // one line in these three states; first() on an empty list is not allowed.
        ui::ShowMessage(r.Linhas().first());
    }
    // A file of which nothing was written has said so: it is not "done".
    if (r.Gravada()) ui::ShowMessage(QStringLiteral("operação concluída"));
}

// Finds which orders of the file are already stored and asks whether to go on. Returns -1 when the
// import must not go on, otherwise how many orders were found, 0 included. The numbers stay in
// OsJaImportadas as a side effect that the import depends on.
int TFrImportaOs::OrdemDeServicoJaImportada(const QString& arquivo) {
    // Emptied before anything can fail, so a file that does not open is not left with the orders
    // of the file before it.
    OsJaImportadas.clear();
    LeitorArquivoOs leitor(arquivo);
    if (!leitor.Aberto()) {
        ui::ShowMessage(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return -1;
    }
    // Declared outside the try so that the handler can show the fields of the record being read
    // when an error came.
    QStringList campos;
    try {
        // The check works on a connection and a transaction of its own, both finished before the
        // user is asked. No transaction stays open while the question waits for an answer.
        fb::Database db(DestinoImportacao());
        db.Open();
        fb::Transaction tr(db);
        tr.StartTransaction();
        {
            // The file's numbers first, each once, as the integer column
            // holds them; then the stored ones, in one read of the table.
            std::vector<std::pair<QString, qint64>> ordens;
            QSet<QString> lidas;
            QSet<qint64> procurados;
            QString linha;
            while (leitor.Proxima(linha)) {
                campos = SeparaCamposOs(linha);
                // Records 2032 are the ones that bring an order number in their second field.
                // Other records and lines that split into no fields are passed over.
                if (campos.isEmpty() || campos.at(0) != QStringLiteral("2032")) continue;
                // A record 2032 without a second field refuses the whole check: the error goes to
                // the handler below, which shows the record, and the method returns -1.
                if (campos.size() < 2)
                    throw ErroArquivoOs(QStringLiteral("índice de lista fora dos limites (1)"));
                const QString numero = Rotinasgerais::SqlValor(campos.at(1));
                // A number that converts to NULL cannot match a stored order, and one met before
                // is already in the list. Skipping both keeps the question short and the count
                // right.
                if (numero == QStringLiteral("NULL") || lidas.contains(numero)) continue;
                lidas.insert(numero);
                // The field is converted as a number with no decimals, so the comparison is
                // between integers and not between texts. The text is kept beside the number
                // because the list shown and the run's skip list use the text.
                const qint64 unidades = ValorCampoOs('N', campos.at(1)).toDecimal(0).value;
                ordens.emplace_back(numero, unidades);
                procurados.insert(unidades);
            }
            // From here an error comes from the database and not from a line. Without this the
            // message would name the last record read as its cause.
            campos.clear();
            const QSet<qint64> gravados = ImportacaoOs::NumerosGravados(db, tr, procurados);
            // Going through the file's own list keeps the order of the file. With 7, 120, 7 and
            // 249 in the file and 120 and 249 stored, ordens holds 7, 120, 249, the list becomes
            // 120, 249 and the method returns 2.
            for (const auto& [numero, unidades] : ordens)
                if (gravados.contains(unidades)) OsJaImportadas << numero;
        }
        tr.Commit();
        db.Close();
    } catch (const std::exception& e) {
        // An error may come when part of the list is already filled; half a list must not reach an
        // import.
        OsJaImportadas.clear();
        ui::ShowMessage(QStringLiteral("erro em TFrImportaOs::OrdemDeServicoJaImportada registro [") +
                        campos.join(QLatin1Char('\n')) + QStringLiteral("] --> ") + mensagem(e));
        return -1;
    }
    // The question is asked when at least one order is repeated. "Yes" returns the count and the
    // run leaves those orders out; "no" returns -1. After a "no" the list stays filled until the
    // next check empties it.
    if (!OsJaImportadas.isEmpty()) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("ORDENS DE SERVIÇOS JÁ IMPORTADAS:\n") +
                                     OsJaImportadas.join(QLatin1Char('\n')) + QStringLiteral(" \nContinua"))) {
            ui::ShowMessage(QStringLiteral("Operação interrompida"));
            return -1;
        }
    }
    return int(OsJaImportadas.size());
}

// Has the file verified, shows the summary in the message window and then asks with the same text.
// A failure text from the verification ends it with false and no question; an empty one means
// there is nothing against the file.
bool TFrImportaOs::ConfirmaArquivoOs(const QString& arquivo) {
    QStringList resumo, detalhe;
    const QString falha = VerificaArquivoOs(arquivo, resumo, detalhe);
    if (!falha.isEmpty()) {
        ui::ShowMessage(falha);
        return false;
    }
    resumo << QString() << QStringLiteral("importa este arquivo (") + arquivo + QLatin1Char(')');
    TFrMensBrevanton2::Relata(QStringLiteral("detalhes do arquivo a ser importado"), resumo);
    return Rotinasgerais::Pergunta(resumo.join(QLatin1Char('\n')));
}

// The verification without the question at the end. A failure is shown, and the two lists keep
// whatever was put into them, which the caller then displays.
void TFrImportaOs::VerificaDadosArquivoOs(const QString& arquivo, QStringList& resumo, QStringList& detalhe) {
    const QString falha = VerificaArquivoOs(arquivo, resumo, detalhe);
    if (!falha.isEmpty()) ui::ShowMessage(falha);
}

void TFrImportaOs::AbreArquivoVerificacao() {
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("arquivos OS"), QString(), kFiltroOs);
    if (arquivo.isEmpty()) return;
    // A file without a line holding text has nothing to show: said, and the
    // page left on the file checked before.
    {
        // A reader used just for this test, which stops at the first line with text. The
        // verification below reads the file again from its start.
        LeitorArquivoOs leitor(arquivo);
        QString linha;
        bool comTexto = false;
        while (!comTexto && leitor.Proxima(linha)) comTexto = !linha.trimmed().isEmpty();
        // A file that does not open also leaves comTexto false. Testing Aberto keeps it out of
        // this message and leaves it to the verification below to report.
        if (leitor.Aberto() && !comTexto) {
            ui::ShowMessage(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] sem nenhuma linha com texto: nada a verificar"));
            return;
        }
    }
    Label1->setText(text::TextoParaJanela(arquivo));
    QStringList resumo, detalhe;
    VerificaDadosArquivoOs(arquivo, resumo, detalhe);
    // The page lays out the lines as a window does: a line of megabytes
    // cut with its length, and past the first lines only their count.
    MemoResumido->setPlainText(text::TextoParaJanela(resumo));
    MemoDetalhado->setPlainText(text::TextoParaJanela(detalhe));
    PageControl1->setActivePage(TabSheet6);
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

void TFrImportaOs::ListaCabecalhoOs(const QStringList& campos) {
    ListBox1->addItem(text::TextoParaJanela(TextoCabecalhoOs(campos)));
    ListBox1->repaint();
}

void TFrImportaOs::CadastraImportaOs() {
    // Valid during a run, when importacao_ is set; outside one there is no transaction to write
    // on, so it raises. The same holds for AtribuiCabecalhoOs and EnviaComandoOs below. The key
    // returned replaces CodigoImportacao, which Grava passes on to the writers.
    if (!importacao_) throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::CadastraImportaOs --> nenhuma importação em andamento"));
    CodigoImportacao = QString::number(importacao_->CadastraImportaOs());
}

void TFrImportaOs::AtribuiCabecalhoOs(const QString& linha) {
    if (!importacao_) throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::AtribuiCabecalhoOs --> nenhuma importação em andamento"));
    importacao_->AtribuiCabecalhoOs(linha);
}

void TFrImportaOs::EnviaComandoOs(const QString& sql) {
    if (!importacao_) throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::EnviaComandoOs --> nenhuma importação em andamento"));
    importacao_->EnviaComandoOs(sql);
}

// ==================================================================== writers

void TFrImportaOs::Grava(const char* metodo, const QStringList& campos) {
    // The writer is looked up by the method's name given as text. An unknown name and a missing
    // destination for the records end in the same error, and its message names the method.
    const GravadorOs* g = GravadorOsDoMetodo(QString::fromLatin1(metodo));
    if (!g || !DestinoRegistros)
        throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::") + QString::fromLatin1(metodo) +
                            QStringLiteral(" --> nenhuma importação em andamento"));
    // The batch key goes along as a number; toLongLong gives 0 for a text that is no number. The
    // list of stored orders is turned into a set so that the writer can test an order without
    // walking the list.
    EscreveRegistroOs(*g, campos, CodigoImportacao.toLongLong(),
                      QSet<QString>(OsJaImportadas.cbegin(), OsJaImportadas.cend()), *DestinoRegistros);
}

// Each of these methods passes its own name to Grava, and the text has to match the name in the
// table of writers letter by letter. The compiler does not check this: a method renamed without
// its text, or the other way round, fails when it is called.
void TFrImportaOs::AtribuiTipoAcaoFiscal(const QStringList& c) { Grava("AtribuiTipoAcaoFiscal", c); }
void TFrImportaOs::AtribuiOrdemDeServico1(const QStringList& c) { Grava("AtribuiOrdemDeServico1", c); }
void TFrImportaOs::AtribuiOrdemDeServico2(const QStringList& c) { Grava("AtribuiOrdemDeServico2", c); }
void TFrImportaOs::AtribuiUnidadeServico(const QStringList& c) { Grava("AtribuiUnidadeServico", c); }
void TFrImportaOs::AtribuiDataFeriado(const QStringList& c) { Grava("AtribuiDataFeriado", c); }
void TFrImportaOs::AtribuiSugestaoFiscal(const QStringList& c) { Grava("AtribuiSugestaoFiscal", c); }
void TFrImportaOs::AtribuiServidor_1(const QStringList& c) { Grava("AtribuiServidor_1", c); }
void TFrImportaOs::AtribuiSegmentoEconomico(const QStringList& c) { Grava("AtribuiSegmentoEconomico", c); }
void TFrImportaOs::AtribuiAtividadeEconomica(const QStringList& c) { Grava("AtribuiAtividadeEconomica", c); }
void TFrImportaOs::AtribuiCondicaoContrib(const QStringList& c) { Grava("AtribuiCondicaoContrib", c); }
void TFrImportaOs::AtribuiContribInscrito1(const QStringList& c) { Grava("AtribuiContribInscrito1", c); }
void TFrImportaOs::AtribuiContribInscrito2(const QStringList& c) { Grava("AtribuiContribInscrito2", c); }
void TFrImportaOs::AtribuiInfracaoGrupo(const QStringList& c) { Grava("AtribuiInfracaoGrupo", c); }
void TFrImportaOs::AtribuiInfracaoSubGrupo(const QStringList& c) { Grava("AtribuiInfracaoSubGrupo", c); }
void TFrImportaOs::AtribuiGrupoRoteiroAud(const QStringList& c) { Grava("AtribuiGrupoRoteiroAud", c); }
void TFrImportaOs::AtribuiRoteiroAud(const QStringList& c) { Grava("AtribuiRoteiroAud", c); }
void TFrImportaOs::AtribuiGrupoCalculo(const QStringList& c) { Grava("AtribuiGrupoCalculo", c); }
void TFrImportaOs::AtribuiOsAuditor1(const QStringList& c) { Grava("AtribuiOsAuditor1", c); }
void TFrImportaOs::AtribuiOsAuditor2(const QStringList& c) { Grava("AtribuiOsAuditor2", c); }
void TFrImportaOs::ContribOs(const QStringList& c) { Grava("ContribOs", c); }
void TFrImportaOs::ContribOsRotSugerido(const QStringList& c) { Grava("ContribOsRotSugerido", c); }
void TFrImportaOs::Unidade(const QStringList& c) { Grava("Unidade", c); }
void TFrImportaOs::AcaoFiscalSubTipo(const QStringList& c) { Grava("AcaoFiscalSubTipo", c); }
void TFrImportaOs::JustificativaRoteiro(const QStringList& c) { Grava("JustificativaRoteiro", c); }
void TFrImportaOs::UnidadeFederacao(const QStringList& c) { Grava("UnidadeFederacao", c); }
void TFrImportaOs::Municipios(const QStringList& c) { Grava("Municipios", c); }
void TFrImportaOs::Bairros(const QStringList& c) { Grava("Bairros", c); }
void TFrImportaOs::GrupoLocalizacao(const QStringList& c) { Grava("GrupoLocalizacao", c); }
void TFrImportaOs::ItemLocalizacao(const QStringList& c) { Grava("ItemLocalizacao", c); }
void TFrImportaOs::RoteiroCargo(const QStringList& c) { Grava("RoteiroCargo", c); }

// ========================================== page 4: examination of a file

namespace {

// The main records the summary lists.
const QString kCodigosPrincipais =
    QStringLiteral("1000 2032 2042 2112 2122 2162 2172 2252 2262 2272 2282 2322 2332");
// The captions "Principais" moves to the right list.
const QStringList kTitulosPrincipais = {
    QStringLiteral("1000"), QStringLiteral("2031"), QStringLiteral("2041"), QStringLiteral("2111"),
    QStringLiteral("2121"), QStringLiteral("2161"), QStringLiteral("2171"), QStringLiteral("2251"),
    QStringLiteral("2261"), QStringLiteral("2271"), QStringLiteral("2281"), QStringLiteral("2321"),
    QStringLiteral("2331"), QStringLiteral("2341"), QStringLiteral("2351")};

// Appends the two closing lines of an examination. With 120 and 8 they read "120 registros lidos"
// and "8 registros captados". They go after the lines already listed, so call it last.
void Totais(int lidos, int captados, QStringList& saida) {
    saida << Rotinasgerais::Str(lidos) + QStringLiteral(" registros lidos")
          << Rotinasgerais::Str(captados) + QStringLiteral(" registros captados");
}

// Line number with six digits, a blank and the lines listed so far with four.
QString Posicao(int numero, int captados) {
    return Rotinasgerais::IntComZeros(numero, 6) + QLatin1Char(' ') + Rotinasgerais::IntComZeros(captados, 4);
}

void MoveSelecionado(QListWidget* de, QListWidget* para) {
    // The current item of a list can be unselected, for example after the selection was cleared,
    // and an empty list has no current item. Both cases move nothing.
    QListWidgetItem* item = de->currentItem();
    if (!item || !item->isSelected()) return;
    para->addItem(de->takeItem(de->row(item))->text());
}

}  // namespace

// An empty result stands for a cancelled dialog and for a file that cannot be opened, the second
// after a message. The callers simply stop, before they clear what the page shows.
QString TFrImportaOs::EscolheArquivoExame() {
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("arquivos OS"), QString(), kFiltroOs);
    if (arquivo.isEmpty()) return QString();
    QFile f(arquivo);
    // leitura [QFile]: only tried, to refuse at once a file that does not open; the check reads it
    if (!f.open(QIODevice::ReadOnly)) {
        ui::ShowMessage(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return QString();
    }
    return arquivo;
}

void TFrImportaOs::LeArquivoExame(const QString& arquivo, const std::function<void(const QString&, int)>& cada) {
    // Hands each line with its number to the callback. An error raised by the reader or by the
    // callback ends the reading and is shown with the line it came on, but it is not passed on:
    // the caller continues and shows the lines and totals gathered so far.
    LeitorArquivoOs leitor(arquivo);
    QString linha;
    try {
        while (leitor.Proxima(linha)) cada(linha, leitor.NumeroLinha());
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("erro em TFrImportaOs::ImportaOs registro [") + linha + QStringLiteral("] --> ") +
                        mensagem(e));
    }
}

void TFrImportaOs::BitBtn12Click() {
    PageControl1->setActivePage(TabSheet4);
    PageControlTab4->setActivePage(Folha1);
}

void TFrImportaOs::BitBtn13Click() { PageControl1->setActivePage(TabSheet1); }

void TFrImportaOs::Button6Click() {
    const QString arquivo = EscolheArquivoExame();
    if (arquivo.isEmpty()) return;
    Memo3->clear();
    QStringList saida;
    QString anterior;
    int lidos = 0, captados = 0;
    LeArquivoExame(arquivo, [&](const QString& linha, int) {
        ++lidos;
        // A line is listed when its first six characters differ from those of the line before.
        // Prefixes A, A, B, A give "0000 -> A", "0001 -> B" and "0002 -> A", with 4 lines read and
        // 3 listed. A shorter line is compared whole, and empty lines at the very start are not
        // listed, because anterior begins empty.
        const QString prefixo = linha.left(6);
        if (prefixo == anterior) return;
        saida << Rotinasgerais::IntComZeros(captados, 4) + QStringLiteral(" -> ") + prefixo;
        ++captados;
        anterior = prefixo;
    });
    Totais(lidos, captados, saida);
    Memo3->setPlainText(text::TextoParaJanela(saida));
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

void TFrImportaOs::Button7Click() {
    const QString arquivo = EscolheArquivoExame();
    if (arquivo.isEmpty()) return;
    Memo3->clear();
    QStringList saida;
    QString anterior, ultimoConhecido;
    int lidos = 0, captados = 0;
    LeArquivoExame(arquivo, [&](const QString& linha, int numero) {
        ++lidos;
        const QString codigo = CodigoDaLinhaOs(linha);
        // anterior changes when an unknown code is listed and not when a known one passes. With
        // known codes K1 and K2, the lines K1, X, X, K2, X, Y give "000002 0000 - K1 -> X" and
        // "000006 0001 - K2 -> Y": the third X equals the last one listed and stays out.
        if (codigo == anterior) return;
        if (CodigosRegistros.contains(codigo)) {
            // Remembers the last known code, so that each irregular line is shown with the record
            // after which it came.
            ultimoConhecido = codigo;
            return;
        }
        saida << Posicao(numero, captados) + QStringLiteral(" - ") + ultimoConhecido + QStringLiteral(" -> ") + codigo;
        ++captados;
        anterior = codigo;
    });
    Totais(lidos, captados, saida);
    Memo3->setPlainText(text::TextoParaJanela(saida));
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

void TFrImportaOs::Button8Click() { Memo2->setPlainText(text::TextoParaJanela(CodigosCabecalhos)); }

void TFrImportaOs::Button12Click() { Memo3->setPlainText(text::TextoParaJanela(TitulosRegistros)); }

void TFrImportaOs::Button9Click() {
    const QString arquivo = EscolheArquivoExame();
    if (arquivo.isEmpty()) return;
    Memo2->clear();
    QStringList saida;
    QString anterior;
    int lidos = 0, captados = 0;
    LeArquivoExame(arquivo, [&](const QString& linha, int numero) {
        ++lidos;
        const QString codigo = CodigoDaLinhaOs(linha);
        // anterior holds the last header code listed. Detail lines between two equal headers do
        // not change it, so a header that repeats is listed once until another header code comes.
        if (codigo == anterior || !CodigosCabecalhos.contains(codigo)) return;
        saida << Posicao(numero, captados) + QStringLiteral(" - ") + codigo + QStringLiteral(" -> ") + linha;
        ++captados;
        anterior = codigo;
    });
    Totais(lidos, captados, saida);
    Memo2->setPlainText(text::TextoParaJanela(saida));
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

void TFrImportaOs::Button10Click() {
    const QString arquivo = EscolheArquivoExame();
    if (arquivo.isEmpty()) return;
    Memo3->clear();
    QStringList saida;
    // This handler reads the file itself instead of going through LeArquivoExame, because it stops
    // at the first record 1000 and that method goes on to the end of the file.
    LeitorArquivoOs leitor(arquivo);
    QString linha;
    try {
        while (leitor.Proxima(linha)) {
            const QStringList campos = SeparaCamposOs(linha);
            if (campos.isEmpty() || campos.at(0) != QStringLiteral("1000")) continue;
            static const char* const kRotulos[] = {"CODIGO DO REGISTRO: ", "VERSAO 1: ", "VERSÃO 2: ", "DATA E HORA: ",
                                                   "QUANTIDADE: "};
            for (int i = 0; i < 5; ++i) {
                // The record needs five fields. With three, the first three captions are filled,
                // the fourth pass raises with index 3, and the handler below shows those three
                // lines before the error.
                if (i >= campos.size())
                    throw ErroArquivoOs(QStringLiteral("índice de lista fora dos limites (%1)").arg(i));
                // The captions are plain byte strings with accented letters, so they are converted
                // as UTF-8 before the field is joined to them.
                saida << QString::fromUtf8(kRotulos[i]) + campos.at(i);
            }
            break;
        }
    } catch (const std::exception& e) {
        Memo3->setPlainText(text::TextoParaJanela(saida));
        ui::ShowMessage(QStringLiteral("erro em TFrImportaOs::Button10Click:\n") + mensagem(e));
        return;
    }
    // A file without a record 1000 reaches this line with nothing gathered and leaves the memo
    // empty, with no message.
    Memo3->setPlainText(text::TextoParaJanela(saida));
}

void TFrImportaOs::Button11Click() {
    const QString arquivo = EscolheArquivoExame();
    if (arquivo.isEmpty()) return;
    Label7->setText(text::TextoParaJanela(arquivo));
    Memo13->clear();
    QStringList saida;
    QString anterior;
    int lidos = 0, captados = 0;
    LeArquivoExame(arquivo, [&](const QString& linha, int numero) {
        ++lidos;
        const QString codigo = CodigoDaLinhaOs(linha);
        // The main codes stand in one string, and contains looks for a piece of it. An empty piece
        // is found in every string, so without the isEmpty test the lines that have no code would
        // be listed too.
        if (codigo.isEmpty() || !kCodigosPrincipais.contains(codigo)) return;
        // A blank line and a title open each new group. Codes 2032, 2032, 2042 give one title with
        // two lines below it and then a second title with one. Lines of other codes in between do
        // not break a group, since they return before anterior changes.
        if (codigo != anterior) saida << QString() << TituloRegistroOs(codigo);
        saida << Posicao(numero, captados) + QStringLiteral(" - ") + codigo + QStringLiteral(" -> ") + linha;
        ++captados;
        anterior = codigo;
    });
    Totais(lidos, captados, saida);
    Memo13->setPlainText(text::TextoParaJanela(saida));
    // The result is on the second sheet of page 4, so both levels are switched after the memo has
    // been filled.
    PageControl1->setActivePage(TabSheet4);
    PageControlTab4->setActivePage(Folha2);
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

// ============================================ page 5: record-type selection

void TFrImportaOs::BitBtn1Click() {
    // Opening the page starts the selection afresh: every title goes back to the left list, and
    // what an earlier visit had moved to the right one is dropped.
    ListBox3->clear();
    ListBox3->addItems(text::ItensParaJanela(TitulosRegistros));
    ListBox4->clear();
    PageControl1->setActivePage(TabSheet5);
}

void TFrImportaOs::Button13Click() { MoveSelecionado(ListBox3, ListBox4); }

void TFrImportaOs::Button14Click() { MoveSelecionado(ListBox4, ListBox3); }

// Nothing reads the right list: the selection has no import behind it.
void TFrImportaOs::Button15Click() {}

void TFrImportaOs::Button16Click() {
    // Goes from the last row to the first because taking an item moves the rows after it up by
    // one. Going upwards, taking row 1 would put the old row 2 in its place and the next step
    // would pass it by.
    for (int i = ListBox3->count() - 1; i >= 0; --i) {
        if (kTitulosPrincipais.contains(ListBox3->item(i)->text().left(4))) ListBox4->addItem(ListBox3->takeItem(i)->text());
    }
}

void TFrImportaOs::BitBtn18Click() { PageControl1->setActivePage(TabSheet1); }

// ===================================== page 3: consultations, batch deletion

consulta::ModuloConsulta& TFrImportaOs::ModuloDoModo() const {
    // Chooses the query module of the mode and raises when it has not been created. Callers may
    // therefore use the result, or the global pointer of that mode, without a null test of their
    // own.
    if (ModoAplicacao()) {
        if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
        return *dmarquivosapl;
    }
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

// Gives the query behind the grid back to the pool. A pointer obtained from the grid before this
// call, such as the one from LinhaImportacao, must not be used after it.
void TFrImportaOs::LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

fb::Query* TFrImportaOs::LinhaImportacao() const {
    // The data source is tested first because the grid has none before the first query and after a
    // release. The result is null unless the query is open and has rows, so a caller with a
    // non-null pointer can read the fields of the current import directly. The grid keeps the
    // query; the caller must not delete it.
    fb::Query* q = DBGrid5->dataSource() ? DBGrid5->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() ? q : nullptr;
}

int TFrImportaOs::RadioGroup1ItemIndex() const { return RadioTabela2->isChecked() ? 1 : 0; }

void TFrImportaOs::Button45Click() {
    PageControl1->setActivePage(TabSheet3);
    PageControl3->setActivePage(TabSheet3_1);
}

void TFrImportaOs::BitBtn4Click() { PageControl1->setActivePage(TabSheet1); }

void TFrImportaOs::BitBtn6Click() {
    QStringList tabelas;
    ListaTabelasOs(tabelas);
    ListBox2->clear();
    // Keeps the tables whose names begin with "OS", such as OS_CADIMPORTA. The text of the item is
    // later used as the table name by ExibeTabelaOs.
    for (const QString& t : tabelas)
        if (t.left(2) == QStringLiteral("OS")) ListBox2->addItem(text::TextoParaJanela(t));
    PageControl3->setActivePage(TabSheet3_2);
}

void TFrImportaOs::BitBtn14Click() { FrConsultaAplJanela().SelecionaOsImportada(); }
void TFrImportaOs::BitBtn24Click() { FrConsultaAplJanela().SelecionaNumeroOs(); }
void TFrImportaOs::BitBtn29Click() { FrConsultaAplJanela().SelecionaOsContribuinte(); }
void TFrImportaOs::BitBtn2Click() { ExibeImportacoesOs(QString()); }
void TFrImportaOs::BitBtn26Click() { ExibeEmpresasOsDuplicidade(QString()); }

void TFrImportaOs::BitBtn5Click() {
    // Released on the way out, so the query of a page no longer in view does not stay open. The
    // other "Retorna" buttons beside a grid do the same with theirs.
    LiberaGrade(DBGrid1);
    PageControl3->setActivePage(TabSheet3_1);
}

void TFrImportaOs::BitBtn15Click() {
    LiberaGrade(DBGrid5);
    PageControl3->setActivePage(TabSheet3_1);
}

void TFrImportaOs::BitBtn23Click() {
    LiberaGrade(DBGrid6);
    PageControl33->setActivePage(TabSheet3_3_1);
}

void TFrImportaOs::BitBtn27Click() {
    LiberaGrade(DBGrid8);
    PageControl3->setActivePage(TabSheet3_1);
}

void TFrImportaOs::ExibeTabelaOs(const QString& coluna) {
    // Called here for its check alone: it raises when the module of the mode is missing, before
    // the grid is released and before the global pointer is used below. The other Exibe methods
    // begin the same way.
    ModuloDoModo();
    QListWidgetItem* item = ListBox2->currentItem();
    // With no table selected the method returns before the release, so the grid goes on showing
    // what it had.
    if (!item) return;
    const QString tabela = item->text();
    // The old query is given back before the new one is opened, so the grid never holds a source
    // that another query replaced.
    LiberaGrade(DBGrid1);
    ui::DataSource* ds = ModoAplicacao() ? dmarquivosapl->AbreTabela(tabela, coluna) : dmarquivos->AbreTabela(tabela, coluna);
    DBGrid1->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 200);
}

void TFrImportaOs::ExibeImportacoesOs(const QString& coluna) {
    ModuloDoModo();
    LiberaGrade(DBGrid5);
    ui::DataSource* ds = ModoAplicacao() ? dmarquivosapl->OsCadImportacoes(coluna) : consulta::OsCadImportacoesAuditoria(*dmarquivos, coluna);
    DBGrid5->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid5, 250);
    // Sets the page on all three levels, since this method is called from the menu page, from a
    // title click and after a deletion. Where the page is already active nothing changes.
    PageControl1->setActivePage(TabSheet3);
    PageControl3->setActivePage(TabSheet3_3);
    PageControl33->setActivePage(TabSheet3_3_1);
}

void TFrImportaOs::ExibeOsDaImportacao(const QString& coluna) {
    ModuloDoModo();
    // The current row of the list of imports decides which orders are shown. DBGrid5 is not
    // released here, so the row is still there when the user returns or clicks a title of the
    // second grid.
    fb::Query* q = LinhaImportacao();
    if (!q) return;
    const QString codigo = q->FieldByName(QStringLiteral("CODIGO")).AsString();
    LabelCodigoImp->setText(text::TextoParaJanela(codigo));
    LabelDescricaoImp->setText(text::TextoParaJanela(q->FieldByName(QStringLiteral("DESCRICAO")).AsString()));
    LabelDataImp->setText(text::TextoParaJanela(q->FieldByName(QStringLiteral("DATA")).AsString()));
    LabelHoraImp->setText(text::TextoParaJanela(q->FieldByName(QStringLiteral("HORA")).AsString()));
    LiberaGrade(DBGrid6);
    // "Tabela 1" lists the first order table, with its CAMPO2.
    const int seletor = RadioGroup1ItemIndex() == 0 ? 1 : 0;
    // The value passed is the radio index turned round: "Tabela 1" has index 0 and passes 1, while
    // "Tabela 2" has index 1 and passes 0. The index itself must not be passed in its place.
    ui::DataSource* ds = ModoAplicacao() ? dmarquivosapl->CsOsDaImportacao(codigo, seletor, coluna)
                                         : consulta::CsOsDaImportacaoAuditoria(*dmarquivos, codigo, seletor, coluna);
    DBGrid6->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid6, 300);
    PageControl33->setActivePage(TabSheet3_3_2);
}

void TFrImportaOs::ExibeEmpresasOsDuplicidade(const QString& coluna) {
    ModuloDoModo();
    LiberaGrade(DBGrid8);
    // Read at each call, so a click on a title keeps the restriction the box shows at that moment.
    const bool so = CheckBox1->isChecked();
    ui::DataSource* ds = ModoAplicacao() ? dmarquivosapl->OsContribOsDuplicidade(so, coluna)
                                         : consulta::OsContribOsDuplicidadeAuditoria(*dmarquivos, so, coluna);
    DBGrid8->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid8, 300);
    PageControl1->setActivePage(TabSheet3);
    PageControl3->setActivePage(TabSheet3_6);
}

// Builds the deletion commands for the current import without running them. Returns false with an
// empty list when no import is current, so commands from an earlier call cannot be left in the
// list.
bool TFrImportaOs::ExcluiImportacaoOs(QStringList& lista) {
    lista.clear();
    fb::Query* q = LinhaImportacao();
    if (!q) return false;
    // The key becomes part of the command text, so it goes through DigitosSql first.
    lista = consulta::ComandosExclusaoImportacaoOs(
        consulta::DigitosSql(q->FieldByName(QStringLiteral("CODIGO")).AsString()));
    return true;
}

void TFrImportaOs::Button17Click() {
    fb::Query* q = LinhaImportacao();
    if (!q) {
        ui::ShowMessage(QStringLiteral("selecione a importação a excluir"));
        return;
    }
    // Copied as text now, because the messages further down need the code after the grid's query
    // has been released and q can no longer be used.
    const QString codigo = q->FieldByName(QStringLiteral("CODIGO")).AsString();
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui a importação código ") + codigo)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("VOU PERGUNTAR NOVAMENTE:\n\nexclui a importação código ") + codigo))
        return;
    // The commands are built while DBGrid5 still has its row. After the release below
    // LinhaImportacao would find none and the list would be empty.
    ExcluiImportacaoOs(ListaExclusao);
    // Fetched before the release, so a missing module raises while the list of imports is still on
    // the screen.
    consulta::ModuloConsulta& m = ModuloDoModo();
    // The grid's query reads the rows being deleted: it goes back first.
    LiberaGrade(DBGrid5);
    // Keeps the command being run outside the lambda, so the handler can show which one failed. It
    // is still empty when the error comes before the first command.
    QString atual;
    try {
        // One unit: a statement that fails leaves every table as it was.
        m.Unidade([&] {
            // The commands run in the order in which the list gives them, one at a time, so that
            // atual names exactly the one in progress.
            for (const QString& c : ListaExclusao) {
                atual = c;
                m.ComandoNaUnidade({c});
            }
        });
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("ERRO ROTINA ") +
                        (ModoAplicacao() ? QStringLiteral("Tdmarquivosapl") : QStringLiteral("Tdmarquivos")) +
                        QStringLiteral("::EnviaComandoDb( const AnsiString& : \n") + mensagem(e) + QStringLiteral("\n\n") +
                        atual);
        // The grid was emptied before the deletion, so the list is opened again on failure too.
        // Since the unit is undone as a whole, the import shows up in it as before.
        ExibeImportacoesOs(QString());
        return;
    }
    // Opened again after the unit has ended, so the list is read without the import just deleted.
    ExibeImportacoesOs(QString());
    ui::ShowMessage(QStringLiteral("OS código ") + codigo + QStringLiteral(" excluida"));
}
