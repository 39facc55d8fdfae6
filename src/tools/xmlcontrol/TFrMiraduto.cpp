/*
 * Builds and drives the control window in which the company, establishment and year held in
 * ServicoAtual are worked on. One page control holds eleven pages reached by fixed index: the
 * first offers the buttons, the import and malformed-file pages are built here, and the others
 * belong to page objects the constructor creates. Execute opens the database, shows the window
 * modally and closes the database when it returns. The import and the XML surveys run in a thread
 * of their own while the window stays responsive; importacao_ and pesquisa_ point at the run in
 * progress and are null otherwise, and Esc, closing and the cancel buttons depend on them. The
 * folder list, QuantidadeSelecionada and PastaAtual carry the chosen folders from the selection
 * buttons to the runs.
 */
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCabecalho.h"
#include "common/RotuloCaminho.h"
#include "common/TFrDlgDiretorio.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/PaginaDesempenhoMiraduto.h"
#include "tools/xmlcontrol/PaginaDivergenciasMiraduto.h"
#include "tools/xmlcontrol/PaginasSefazMiraduto.h"
#include "tools/xmlcontrol/PaginasXmlsMiraduto.h"
#include "tools/xmlcontrol/ImportacaoXmlMiraduto.h"
#include "tools/xmlcontrol/PesquisaXmlMiraduto.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrMensMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace miraduto {

TFrMiraduto* FrMiraduto = nullptr;
// Created elsewhere. While it is null the folder choice of the constructor answers false, just as
// when the dialog is cancelled.
TFrDlgDiretorioMiraduto* FrDlgDiretorioMiraduto = nullptr;

TFrDlgDiretorioMiraduto::TFrDlgDiretorioMiraduto(QWidget* parent) : TFrDlgDiretorio(parent) {
    setObjectName(QStringLiteral("FrDlgDiretorioMiraduto"));
    // The caption is read once, when the dialog is built; a later change of the general title does
    // not reach it.
    setWindowTitle(text::TextoParaJanela(PegaTituloJanela() + QStringLiteral(" - escolha da pasta")));
}

namespace {

// The end of a run as its closing message says it: a run stopped by the user
// says so alone, never that it was concluded.
QString Desfecho(bool interrompida, const QString& concluida, const QString& resto = QString()) {
    // The remainder follows either way: a stopped survey with the remainder "\narquivos lidos: 12"
    // still tells how many files were read before the stop, while the text of the concluded case
    // is dropped whole.
    return (interrompida ? QStringLiteral("operação interrompida") : concluida) + resto;
}

using controles::Botao;
using controles::Titulo;

// Section of the settings file under which the selection buttons remember their folders, each
// button with its own key.
const QString kDiretorios = QStringLiteral("DIRETORIOS");

QString Caminho(const QString& pasta, const QString& nome) { return QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome); }

}  // namespace

// The order matters here: the empty pages are added first because the builders below fetch them by
// index, and the inner page control of the import has to exist before its tabs are hidden. Most
// control pointers stay unset until their builder has run.
TFrMiraduto::TFrMiraduto(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrMiraduto"));
    setWindowState(Qt::WindowMaximized);
    auto* l = new QVBoxLayout(this);
    // The service's heading: elided, whole in the tooltip, where the window is narrower.
    Panel12 = new RotuloCabecalho(this);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    l->addWidget(Panel12);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1, 1);
    // The pages in their order; those of features not built yet stay empty.
    for (const char* nome : {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6", "TabSheet7",
                             "TabSheet8", "TabSheet9", "TabSheet10", "TabSheet11"})
        PageControl1->addPage(Pagina(nome), QLatin1String(nome));
    // Indexes count from 0 while the names count from 1, so Pages(4) is TabSheet5, the import. The
    // same numbers are repeated in keyPressEvent, AbreXmlsImportados and BitBtn8Click; moving a
    // page means changing them all together.
    constroiPaginaInicial(PageControl1->Pages(0));
    constroiImportacao(PageControl1->Pages(4));
    Chaves = new PaginaChavesSefaz(*this, PageControl1->Pages(1));
    ChavesPegas = new PaginaChavesPegas(*this, PageControl1->Pages(2));
    Totais = new PaginaTotaisSefaz(*this, PageControl1->Pages(7));
    Planilhas = new PaginaPlanilhasSefaz(*this, PageControl1->Pages(10));
    Registrados = new PaginaXmlsRegistrados(*this, PageControl1->Pages(5));
    BaixaMes = new PaginaBaixaXmlsMes(*this, PageControl1->Pages(9));
    Desempenho = new PaginaDesempenho(*this, PageControl1->Pages(3));
    Consultas = new PaginaConsultasDiversas(*this, PageControl1->Pages(8));
    constroiMaFormacao(PageControl1->Pages(6));
    auto* barra = new QHBoxLayout;
    Panel0 = new QLabel(this);
    Panel0->setObjectName(QStringLiteral("Panel0"));
    // The database's path: elided in the middle, whole in the tooltip.
    Panel1 = new RotuloCaminho(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    barra->addWidget(Panel0);
    barra->addWidget(Panel1, 1);
    l->addLayout(barra);
    // Without tabs the user changes pages only through the buttons and Esc, so the handlers that
    // fill or release a page on the way in or out are not bypassed.
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab5);

    // Both Button11Click and BitBtn8Click choose their folder through this function, so replacing
    // it answers for both without a dialog. On false, escolhida is left as it was and the callers
    // return with the earlier selection untouched.
    EscolhePasta = [](const QString& inicio, QString& escolhida) {
        if (!FrDlgDiretorioMiraduto || !FrDlgDiretorioMiraduto->Execute(inicio)) return false;
        escolhida = FrDlgDiretorioMiraduto->Diretorio();
        return true;
    };
    // The typed panels of the pages ask before their typing is dropped.
    registros::PoeNaPergunta(this);
}

TFrMiraduto::~TFrMiraduto() = default;

// The object name equals the page's title in the page control, which lets the page be found by
// name with Qt's findChild.
QWidget* TFrMiraduto::Pagina(const char* nome) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Lays out the buttons in a column on the left and the summary of the selected company on the
// right, then connects them. The connections come last because they read the button pointers by
// value.
void TFrMiraduto::constroiPaginaInicial(QWidget* p) {
    auto* l = new QHBoxLayout(p);
    auto* esquerda = new QVBoxLayout;
    BitBtn2 = Botao(p, "BitBtn2", QStringLiteral("&Retornar"));
    BitBtn11 = Botao(p, "BitBtn11", QStringLiteral("Importa XML's da pasta"));
    esquerda->addWidget(BitBtn2);
    // The key lists, spreadsheets, totals, comparison, stored files and
    // downloads, each button leading to its page.
    const auto caixa = [&](const QString& titulo, std::initializer_list<QWidget*> controles) {
        auto* g = new QGroupBox(titulo, p);
        auto* lg = new QHBoxLayout(g);
        for (QWidget* c : controles) {
            // The controls were created with the page as parent; they are moved into the box so
            // that they are shown, hidden and destroyed together with it.
            c->setParent(g);
            lg->addWidget(c);
        }
        esquerda->addWidget(g);
    };
    // The prompt takes index 0, so the index of a month is its calendar number: "março" is 3 and
    // "dezembro" is 12. MesSelecionado returns the index as the month and the handlers read 0 as
    // no month chosen; sorting the list or removing the prompt would break both.
    const auto mes = [&] {
        auto* c = new QComboBox(p);
        c->addItems({QStringLiteral("Selecione o mês"), QStringLiteral("janeiro"), QStringLiteral("fevereiro"),
                     QStringLiteral("março"), QStringLiteral("abril"), QStringLiteral("maio"), QStringLiteral("junho"),
                     QStringLiteral("julho"), QStringLiteral("agosto"), QStringLiteral("setembro"), QStringLiteral("outubro"),
                     QStringLiteral("novembro"), QStringLiteral("dezembro")});
        return c;
    };
    auto* rotuloMes = new QLabel(QStringLiteral("MES"), p);
    ComboBox1 = mes();
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The prompt and the twelve months make 13 entries, so the list opens without scrolling.
    ComboBox1->setMaxVisibleItems(13);
    rotuloMes->setBuddy(ComboBox1);
    caixa(QStringLiteral(" CHAVES ACESSO DO SITE DA SEFAZ "), {rotuloMes, ComboBox1});
    // Needs a box that already has a layout, which grupoBotoes below gives it; a box without one
    // would make g->layout() null.
    const auto ativo = [&](QWidget* g, const char* nome, const QString& texto) {
        QPushButton* b = Botao(g, nome, texto);
        g->layout()->addWidget(b);
        return b;
    };
    const auto grupoBotoes = [&](const QString& titulo) {
        auto* g = new QGroupBox(titulo, p);
        new QHBoxLayout(g);
        esquerda->addWidget(g);
        return g;
    };
    QGroupBox* resumidas = grupoBotoes(QStringLiteral(" Tabelas  Resumidas "));
    Button5 = ativo(resumidas, "Button5", QStringLiteral("SAÍDAS"));
    Button1 = ativo(resumidas, "Button1", QStringLiteral("ENTRADAS"));
    QGroupBox* planilhas = grupoBotoes(QStringLiteral(" Planilhas da Sefaz "));
    Button25 = ativo(planilhas, "Button25", QStringLiteral("SAÍDAS"));
    Button26 = ativo(planilhas, "Button26", QStringLiteral("ENTRADAS"));
    BitBtn17 = Botao(p, "BitBtn17", QStringLiteral("Totais mensais chaves SEFAZ"));
    esquerda->addWidget(BitBtn17);
    QGroupBox* pegas = grupoBotoes(QStringLiteral(" Consulta Chaves Pegas "));
    BitBtn3 = ativo(pegas, "BitBtn3", QStringLiteral("consultar"));
    CheckBox16 = new QCheckBox(QStringLiteral("Emitidas"), pegas);
    CheckBox16->setObjectName(QStringLiteral("CheckBox16"));
    pegas->layout()->addWidget(CheckBox16);
    BitBtn10 = Botao(p, "BitBtn10", QStringLiteral("Consulta Desempenho do trabalho"));
    esquerda->addWidget(BitBtn10);
    esquerda->addWidget(BitBtn11);
    BitBtn8 = Botao(p, "BitBtn8", QStringLiteral("Arquivos XML's de má fornação"));
    esquerda->addWidget(BitBtn8);
    Button3 = Botao(p, "Button3", QStringLiteral("Arquivos Xml's registrados"));
    esquerda->addWidget(Button3);
    Button6 = Botao(p, "Button6", QStringLiteral("Chaves SEFAZ sem XML's"));
    Button7 = Botao(p, "Button7", QStringLiteral("XML's sem chaves SEFAZ"));
    esquerda->addWidget(Button6);
    esquerda->addWidget(Button7);
    QGroupBox* baixar = grupoBotoes(QStringLiteral(" BAIXAR XML's"));
    ComboBox2 = mes();
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The month box was made for the page itself; it has to become a child of this group before it
    // joins the group's layout.
    ComboBox2->setParent(baixar);
    auto* rotuloMesBaixar = new QLabel(QStringLiteral("MES"), baixar);
    rotuloMesBaixar->setBuddy(ComboBox2);
    baixar->layout()->addWidget(rotuloMesBaixar);
    baixar->layout()->addWidget(ComboBox2);
    Button10 = ativo(baixar, "Button10", QStringLiteral("BAIXAR"));
    CheckBox15 = new QCheckBox(QStringLiteral("Emitidas"), baixar);
    CheckBox15->setObjectName(QStringLiteral("CheckBox15"));
    CheckBox15->setChecked(true);
    baixar->layout()->addWidget(CheckBox15);
    esquerda->addStretch();
    l->addLayout(esquerda);
    auto* grupo = new QGroupBox(QStringLiteral(" DADOS DA EMPRESA / ESTABELECIMENTO / EXERCÍCIO SELECIONADOS "), p);
    auto* lg = new QVBoxLayout(grupo);
    StringGrid1 = new QTableWidget(grupo);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    lg->addWidget(StringGrid1);
    l->addWidget(grupo, 1);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { AbreXmlsImportados(QString()); });
    // The list copies the pointers as they are now, so each button must have been created above;
    // one still null would be left without its connection. The handler is captured by value
    // because acao lasts only for its turn of the loop.
    for (auto [b, acao] : {std::pair<QPushButton*, void (TFrMiraduto::*)()>{Button1, &TFrMiraduto::Button1Click},
                           {Button5, &TFrMiraduto::Button5Click},
                           {Button25, &TFrMiraduto::Button25Click},
                           {Button26, &TFrMiraduto::Button26Click},
                           {BitBtn17, &TFrMiraduto::BitBtn17Click},
                           {BitBtn3, &TFrMiraduto::BitBtn3Click},
                           {Button3, &TFrMiraduto::Button3Click},
                           {BitBtn10, &TFrMiraduto::BitBtn10Click},
                           {Button6, &TFrMiraduto::Button6Click},
                           {Button7, &TFrMiraduto::Button7Click},
                           {Button10, &TFrMiraduto::Button10Click}})
        connect(b, &QPushButton::clicked, this, [this, acao] { janela::Protege([&] { (this->*acao)(); }); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn8Click(); }); });
}

// Builds three sub-pages in an inner page control: index 0 chooses the folders, 1 runs the import
// and the surveys, 2 shows the versions found. Button12 and BitBtn25 move by one step between the
// first two, and keyPressEvent picks the button for Esc by these indexes.
void TFrMiraduto::constroiImportacao(QWidget* p) {
    auto* l = new QVBoxLayout(p);
    PageControlTab5 = new ui::PageControl(p);
    PageControlTab5->setObjectName(QStringLiteral("PageControlTab5"));
    l->addWidget(PageControlTab5);

    QWidget* s1 = Pagina("TabSheet5_1");
    auto* l1 = new QVBoxLayout(s1);
    l1->addWidget(Titulo(s1, QStringLiteral("PEGA OS XML'S de uma pasta e salva ARQUIVO e CHAVES DE ACESSOS nas tabelas correspondentes")));
    auto* b1 = new QHBoxLayout;
    BitBtn6 = Botao(s1, "BitBtn6", QStringLiteral("&Retornar"));
    Button11 = Botao(s1, "Button11", QStringLiteral("Seleciona para IMPORTAR"));
    Button13 = Botao(s1, "Button13", QStringLiteral("Seleciona para EXAMINAR"));
    Button12 = Botao(s1, "Button12", QStringLiteral("avancar >>>"));
    for (QPushButton* b : {BitBtn6, Button11, Button13, Button12}) b1->addWidget(b);
    b1->addStretch();
    l1->addLayout(b1);
    ListBox1 = new QListWidget(s1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto* r1 = new QLabel(QStringLiteral("pastas selecionadas"), s1);
    r1->setBuddy(ListBox1);
    l1->addWidget(r1);
    l1->addWidget(ListBox1, 1);
    PageControlTab5->addPage(s1, QStringLiteral("TabSheet5_1"));

    QWidget* s2 = Pagina("TabSheet5_2");
    auto* l2 = new QVBoxLayout(s2);
    l2->addWidget(Titulo(s2, QStringLiteral("TELA DE IMPORTAÇÃO DE NOTAS")));
    auto* b2 = new QHBoxLayout;
    BitBtn25 = Botao(s2, "BitBtn25", QStringLiteral("&Retornar"));
    Button2 = Botao(s2, "Button2", QStringLiteral("Importar"));
    CheckBox1 = new QCheckBox(QStringLiteral("somente do ano"), s2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Somente do CNPJ"), s2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    CheckBox20 = new QCheckBox(QStringLiteral("Renomeia arquivos importados"), s2);
    CheckBox20->setObjectName(QStringLiteral("CheckBox20"));
    CheckBox20->setChecked(true);
    // Shown while a run goes on; the run stops before its next file.
    BtnCancela = Botao(s2, "BtnCancela", QStringLiteral("Cancela"));
    BtnCancela->setVisible(false);
    Button9 = Botao(s2, "Button9", QStringLiteral("examina versões"));
    Button21 = Botao(s2, "Button21", QStringLiteral("Identirfica versões"));
    Button14 = Botao(s2, "Button14", QStringLiteral("Doc bem formados"));
    // The cancel button sits in the row from the start, hidden, so showing it during a run only
    // shifts its neighbours. The explicit list type is needed because buttons and check boxes have
    // no common type the compiler would deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn25, Button2, BtnCancela, Button9, Button21, Button14, CheckBox1,
                                                      CheckBox2, CheckBox20})
        b2->addWidget(w);
    b2->addStretch();
    l2->addLayout(b2);
    ProgressBar1 = new QProgressBar(s2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMinimum(0);
    l2->addWidget(ProgressBar1);
    auto* listas = new QHBoxLayout;
    ListBox2 = new QListWidget(s2);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    Memo1 = new QPlainTextEdit(s2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo3 = new QPlainTextEdit(s2);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    // The labels are plain char texts holding accented letters, so they are decoded as UTF-8
    // below; read as Latin-1, "má formação" would come out garbled.
    for (auto [w, rotulo] : {std::pair<QWidget*, const char*>{ListBox2, "pastas processadas"},
                             {Memo1, "arquivos xml's de má formação"},
                             {Memo3, "arquivos xml's já importados"}}) {
        auto* c = new QVBoxLayout;
        auto* r = new QLabel(QString::fromUtf8(rotulo), s2);
        r->setBuddy(w);
        c->addWidget(r);
        c->addWidget(w);
        listas->addLayout(c);
    }
    l2->addLayout(listas, 1);
    DBGrid4 = new ui::DBGrid(s2);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    auto* r4 = new QLabel(QStringLiteral("Tabela de arquivos XMLs importados"), s2);
    r4->setBuddy(DBGrid4);
    l2->addWidget(r4);
    l2->addWidget(DBGrid4, 1);
    PageControlTab5->addPage(s2, QStringLiteral("TabSheet5_2"));

    QWidget* s3 = Pagina("TabSheet5_3");
    auto* l3 = new QVBoxLayout(s3);
    l3->addWidget(Titulo(s3, QStringLiteral("IDENTIFICA VERSÕES")));
    auto* b3 = new QHBoxLayout;
    BitBtn28 = Botao(s3, "BitBtn28", QStringLiteral("&Retornar"));
    b3->addWidget(BitBtn28);
    b3->addStretch();
    l3->addLayout(b3);
    ProgressBar2 = new QProgressBar(s3);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setMinimum(0);
    l3->addWidget(ProgressBar2);
    ListBox3 = new QListWidget(s3);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    auto* r3 = new QLabel(QStringLiteral("versões dos arquivos"), s3);
    r3->setBuddy(ListBox3);
    l3->addWidget(r3);
    l3->addWidget(ListBox3, 1);
    PageControlTab5->addPage(s3, QStringLiteral("TabSheet5_3"));

    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn25, &QPushButton::clicked, this, [this] { BitBtn25Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button9Click(); }); });
    connect(Button21, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button21Click(); }); });
    connect(Button14, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button14Click(); }); });
    // Goes back to sub-page 1, from which the version survey is started, rather than to the folder
    // choice.
    connect(BitBtn28, &QPushButton::clicked, this, [this] { PageControlTab5->setActivePageIndex(1); });
    // Only raises a flag on the run; the handler that started it is still waiting and does the
    // tidying when the run ends. Both pointers are tested because this one button serves the
    // import and the surveys, and with nothing running both are null and the click does nothing.
    connect(BtnCancela, &QPushButton::clicked, this, [this] {
        if (importacao_) importacao_->Interrompe = true;
        if (pesquisa_) pesquisa_->Interrompe = true;
    });
    // The signal is clicked and not toggled, so setting the boxes in code, as the setChecked calls
    // above do, opens no query; only the user's click reopens the grid with the new filter.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { AbreXmlsImportados(QString()); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { AbreXmlsImportados(QString()); });
    // A double click offers the file named on the line to be opened.
    for (QPlainTextEdit* m : {Memo1, Memo3}) m->viewport()->installEventFilter(this);
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] {
        fb::Query* q = DBGrid4->DataSet();
        // An empty or closed result has no record to read the key from, so the double click is
        // then ignored.
        if (q && q->Active() && !q->Eof() && FrExibeNfe)
            FrExibeNfe->ExibeChave(std::as_const(*q).FieldByName(QStringLiteral("CHAVE")).AsString());
    });
}

// The filter is installed on the viewports because a QPlainTextEdit receives its mouse events
// there and not on the edit itself. It acts on double clicks in the three text boxes alone and
// leaves the other events to the base class.
bool TFrMiraduto::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (QPlainTextEdit* m : {Memo1, Memo3, Memo2})
            if (alvo == m->viewport()) {
                // The click places the cursor first, then the line is read.
                QDialog::eventFilter(alvo, evento);
                // The filter sees the event before the text box does, so reading the cursor here
                // would give the line of the previous click. The queued call runs once the box has
                // handled the double click, and having this window as its context drops the call
                // if the window is gone by then.
                QMetaObject::invokeMethod(
                    this, [this, m] { m == Memo2 ? Memo2DblClick() : ExibeArquivoDaLinha(m); }, Qt::QueuedConnection);
                // False lets the event go on to the text box; swallowing it would leave the cursor
                // where it was, and the queued call would read the wrong line.
                return false;
            }
    return QDialog::eventFilter(alvo, evento);
}

void TFrMiraduto::ExibeArquivoDaLinha(QPlainTextEdit* memo) {
    // The text selected, or the file the line under the cursor names (a
    // path holds separators a word selection stops at).
    QString texto = memo->textCursor().selectedText();
    // A double click selects one word, such as "nota" in "C:\xml\nota 1.xml", which names no
    // existing file; the whole line is then searched for the path. A path the user selected in
    // full is used as it is.
    if (texto.isEmpty() || !QFileInfo::exists(texto)) texto = CaminhoDaLinha(memo->textCursor().block().text());
    // Headings and other lines that give no path end here without a question.
    if (texto.isEmpty()) return;
    if (Rotinasgerais::Pergunta(QStringLiteral("exibe arquivo ") + texto)) Rotinasgerais::AbreArquivo(texto);
}

// The status bar is refreshed at each showing, so it follows a change of host or database made
// while the window was hidden.
void TFrMiraduto::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Needs dmdb to exist already, since it is used without a test; the window must therefore not be
// shown before the database module is created.
void TFrMiraduto::FormShow() {
    Panel0->setText(text::TextoParaJanela(QStringLiteral("HOST: ") + ServicoAtual.NomeServidor()));
    Panel1->setText(text::TextoParaJanela(QStringLiteral("DB: ") + dmdb->CaminhoBancoDeDados()));
}

void TFrMiraduto::MostraPaginaInicial() { PageControl1->setActivePageIndex(0); }

// Esc is resolved in order: a running import or survey is cancelled, then the import page steps
// back by sub-page, then the other pages press their return button. Only the first page, which has
// no entry in the switch, lets the key reach QDialog, where it closes the window.
void TFrMiraduto::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button of the page shown; on page 1 it closes
    // the window.
    // A run ends before the window does: Esc then cancels it.
    if (event->key() == Qt::Key_Escape && (importacao_ || pesquisa_)) {
        // This button also answers for a survey started on the malformed-files page, although it
        // lies on another page: click() does not need the button to be visible, and its handler
        // flags both kinds of run.
        BtnCancela->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && PageControl1->ActivePageIndex() == 4) {
        // Sub-page 0 leaves the import, 1 returns to the folder choice and 2 returns to the run
        // page. The buttons are clicked, not bypassed, so Esc does exactly what the mouse would.
        const int sub = PageControlTab5->ActivePageIndex();
        (sub == 0 ? BitBtn6 : sub == 1 ? BitBtn25 : BitBtn28)->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        QPushButton* retorno = nullptr;
        // The cases are the page indexes given out in the constructor. A page missing here would
        // fall to the base class, and Esc would close the whole window instead of returning to the
        // first page.
        switch (PageControl1->ActivePageIndex()) {
            case 1: retorno = Chaves->Retorno(); break;
            case 2: retorno = ChavesPegas->Retorno(); break;
            case 7: retorno = Totais->Retorno(); break;
            case 10: retorno = Planilhas->Retorno(); break;
            case 5: retorno = Registrados->Retorno(); break;
            case 3: retorno = Desempenho->Retorno(); break;
            case 8: retorno = Consultas->Retorno(); break;
            case 9: retorno = BaixaMes->Retorno(); break;
            case 6: retorno = BitBtn9; break;
            default: break;
        }
        if (retorno) {
            // The typing of the page's panels is asked for first; kept, Esc
            // goes no further.
            bool pode = false;
            // The answer starts as false, so an error while asking counts as a refusal and nothing
            // typed is lost.
            registros::ExecutaTratando(
                [this, &pode] { pode = registros::PaginasPodemSair(PageControl1->ActivePage()); });
            if (pode) retorno->click();
            // Returns even when the user keeps the typing; going on to QDialog would close the
            // window with the panels still open.
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// Goes through reject, so the button obeys the same rule about a running import as Esc does.
void TFrMiraduto::BitBtn2Click() { reject(); }

// QDialog's own handling of Esc and of the title bar's close button ends in reject, so this one
// override covers those ways out. The run object is a local of the handler still waiting further
// down the stack and its signals reach this window, so closing now would pull the page from under
// it. The first request only cancels; the user closes again once the run has ended.
void TFrMiraduto::reject() {
    // A run ends before the window does: closing cancels it.
    if (importacao_ || pesquisa_) {
        BtnCancela->click();
        return;
    }
    QDialog::reject();
}

// ServicoAtual must already hold the selection, since the heading and the grid are filled from it
// before anything else.
void TFrMiraduto::Execute() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    Panel12->setText(text::TextoParaJanela(ServicoAtual.TextoServico()));
    ServicoAtual.MostraResumoEmGrade(StringGrid1);
    dmdb->AbreBancoDeDados();
    MostraPaginaInicial();
    // Declared after the database was opened: if opening throws, no close is attempted, and from
    // here on the database is closed however the window ends, an exception included. The
    // destructor swallows errors of its own because an exception leaving it while another is under
    // way would end the program.
    struct Fecha {
        ~Fecha() {
            try {
                if (dmdb) dmdb->FechaBancoDeDados();
            } catch (...) {
            }
        }
    } fecha;
    // Filled here as well as in showEvent, because MostraModal may stand in for exec without the
    // window ever being shown.
    FormShow();
    if (MostraModal)
        MostraModal();
    else
        exec();
}

// --------------------------------------------------------- month of page 1

int TFrMiraduto::MesSelecionado() const { return ComboBox1->currentIndex() < 0 ? 0 : ComboBox1->currentIndex(); }

// toInt gives 0 when the year's text is empty or no number, so callers get 0 and no exception.
int TFrMiraduto::AnoSelecionado() const { return ServicoAtual.Exerc.StringAno().toInt(); }

// Pads to two and four digits: March of 2012 gives "03/2012". With no month chosen the month part
// comes from 0.
QString TFrMiraduto::TextoMesAno() const {
    return Rotinasgerais::IntComZeros(MesSelecionado(), 2) + QLatin1Char('/') + Rotinasgerais::IntComZeros(AnoSelecionado(), 4);
}

// Counts by walking the whole result, so its cost grows with the number of records. The cursor
// ends on the first record and not where the caller had it. An error is thrown again with the
// routine's name in front.
int TFrMiraduto::QuantidadeRegistros(fb::Query& dataset) {
    try {
        int n = 0;
        for (dataset.First(); !dataset.Eof(); dataset.Next()) ++n;
        dataset.First();
        return n;
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMiraduto::QuantidadeRegistros: ") + consulta::TextoDoErro(e));
    }
}

void TFrMiraduto::Button1Click() {
    // Index 0 is the prompt of the month box; the page is not opened until a real month is chosen.
    // The three handlers that follow keep the same rule.
    if (MesSelecionado() == 0) {
        ui::ShowMessage(QStringLiteral("indique o MES"));
        return;
    }
    Chaves->ExibeChavesEntrada();
}

void TFrMiraduto::Button5Click() {
    if (MesSelecionado() == 0) {
        ui::ShowMessage(QStringLiteral("indique o MES"));
        return;
    }
    Chaves->ExibeChavesSaida();
}

void TFrMiraduto::Button26Click() {
    if (MesSelecionado() == 0) {
        ui::ShowMessage(QStringLiteral("selecione o mes"));
        return;
    }
    Planilhas->MostraPlanilhaEntradas(QString());
}

void TFrMiraduto::Button25Click() {
    if (MesSelecionado() == 0) {
        ui::ShowMessage(QStringLiteral("selecione o mes"));
        return;
    }
    Planilhas->MostraPlanilhaSaidas(QString());
}

void TFrMiraduto::BitBtn17Click() { Totais->ExibeTotaisChavesSefaz(); }

void TFrMiraduto::BitBtn3Click() { ChavesPegas->ExibeTotaisChavesPegas(); }

void TFrMiraduto::BitBtn10Click() { Desempenho->ConsultaDesempenho(); }

void TFrMiraduto::Button6Click() { Consultas->MostraChavesSemXml(); }

void TFrMiraduto::Button7Click() { Consultas->MostraXmlsSemChaves(); }

void TFrMiraduto::Button3Click() { Registrados->AbreXmlsRegistrados(QString()); }

void TFrMiraduto::Button10Click() { BaixaMes->ExibeXmlsMes(); }

// ------------------------------------------------------------------ import

void TFrMiraduto::AbreXmlsImportados(const QString&) {
    Panel12->setText(text::TextoParaJanela(ServicoAtual.TextoServico()));
    // An unticked box passes an empty text in place of the year, and likewise for the CNPJ below.
    // The two boxes therefore decide which stored files the grid lists, whether the call comes
    // from the first page, from a box or from the end of an import.
    const QString ano = CheckBox1->isChecked() ? ServicoAtual.Exerc.StringAno() : QString();
    const QString cnpj = CheckBox2->isChecked() ? ServicoAtual.Estab.CNPJ : QString();
    // The grid lets go of its present data before the query behind it is opened again; the return
    // button does the same when it leaves the page.
    dmarquivos->LiberaGrade(DBGrid4);
    DBGrid4->setDataSource(dmarquivos->AbreCsTextosXmls3(cnpj, ano));
    PageControl1->setActivePageIndex(4);
    // Each call ends on the folder choice, also when it comes from a filter box or the import
    // button on the second sub-page.
    PageControlTab5->setActivePageIndex(0);
}

void TFrMiraduto::BitBtn6Click() {
    dmarquivos->LiberaGrade(DBGrid4);
    MostraPaginaInicial();
}

// The button exists only on sub-page 0, so the step leads to 1; its counterpart BitBtn25 exists
// only on 1 and leads to 0. Neither can step outside the three sub-pages.
void TFrMiraduto::Button12Click() { PageControlTab5->setActivePageIndex(PageControlTab5->ActivePageIndex() + 1); }

void TFrMiraduto::BitBtn25Click() { PageControlTab5->setActivePageIndex(PageControlTab5->ActivePageIndex() - 1); }

namespace {
// The folder and, depth first, its subfolders (every readable one, links
// not followed); the number of "*.xml" files in them all (the progress
// maximum over the whole tree).
int ListaPastas(const QString& pasta, QListWidget* lista) {
    // A folder with 2 files and one subfolder with 3 adds two lines and returns 5. The lines are
    // more than display: the import and the surveys read them back as the folders to visit, so
    // nothing but paths may be put in the list.
    const QStringList pastas = PastasDaArvore(pasta);
    int arquivos = 0;
    for (const QString& p : pastas) {
        lista->addItem(text::TextoParaJanela(p));
        arquivos += Rotinasgerais::ContaArquivos(QStringLiteral("*.xml"), p);
    }
    return arquivos;
}
}  // namespace

void TFrMiraduto::Button11Click() {
    QString inicio = ServicoAtual.LeIni(kDiretorios, QStringLiteral("EXAMINA_VERSOES_XML"), Rotinasgerais::DiretorioAplicacao());
    // A remembered folder may have been removed or be on a drive not connected now; the program's
    // folder then serves as the starting point.
    if (!Rotinasgerais::ExisteDiretorio(inicio)) inicio = Rotinasgerais::DiretorioAplicacao();
    QString escolhida;
    if (!EscolhePasta || !EscolhePasta(inicio, escolhida)) return;
    // Set only once the dialog is confirmed, so a cancelled one changes neither the list nor the
    // count. PastaDialogo keeps the dialog's choice apart, because PastaAtual is also overwritten
    // by Button13Click, and BitBtn8Click needs the former.
    PastaAtual = escolhida;
    PastaDialogo = escolhida;
    ListBox1->clear();
    ListBox2->clear();
    QuantidadeSelecionada = ListaPastas(PastaAtual, ListBox1);
    // A tree without a single "*.xml" file is listed but not remembered, so the settings keep the
    // last folder that had something to read.
    if (QuantidadeSelecionada != 0) ServicoAtual.GravaIni(kDiretorios, QStringLiteral("EXAMINA_VERSOES_XML"), PastaAtual);
}

// Fills the same list as Button11Click but without a dialog, and leaves PastaDialogo alone. When
// the remembered folder no longer exists, the program's folder takes its place and is written to
// the settings if its tree holds XML files.
void TFrMiraduto::Button13Click() {
    // The remembered folder and its subfolders, as the import lists them.
    QString pasta = ServicoAtual.LeIni(kDiretorios, QStringLiteral("IMPORTA_XML"), Rotinasgerais::DiretorioAplicacao());
    if (!Rotinasgerais::ExisteDiretorio(pasta)) pasta = Rotinasgerais::DiretorioAplicacao();
    PastaAtual = pasta;
    ListBox1->clear();
    ListBox2->clear();
    QuantidadeSelecionada = ListaPastas(PastaAtual, ListBox1);
    if (QuantidadeSelecionada != 0) ServicoAtual.GravaIni(kDiretorios, QStringLiteral("IMPORTA_XML"), PastaAtual);
}

void TFrMiraduto::Button2Click() {
    // The maximum is the count taken when the folders were chosen. A count of 0 equals the bar's
    // minimum, which Qt shows as a busy indicator without a percentage.
    ProgressBar1->setMaximum(QuantidadeSelecionada);
    ImportaXmlsDasPastas();
    // Opens the query again so that the grid includes what was just stored; it also runs when the
    // import was refused or declined.
    AbreXmlsImportados(QString());
}

// Runs the import from start to end: asks, copies the folders, clears the last results, runs the
// thread while the window's events go on, then copies the counts and shows the summary. It returns
// only when the run is over, so Button2Click may refresh the grid straight after.
void TFrMiraduto::ImportaXmlsDasPastas() {
    if (ListBox1->count() == 0) {
        ui::ShowMessage(QStringLiteral("nenhuma pasta selecionada"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("IMPORTA ARQUIVOS XML´s DA PASTA/SUBPASTAS ") + ListBox1->item(0)->text()))
        return;
    // The folders are copied out of the list before the thread starts, because widgets may be
    // touched only from the window's thread.
    QStringList pastas;
    for (int i = 0; i < ListBox1->count(); ++i) pastas << ListBox1->item(i)->text();
    ListBox2->clear();
    Memo1->setPlainText(QStringLiteral("arquivos xml's de má formação"));
    Memo3->setPlainText(QStringLiteral("arquivos xml's já importados"));
    ProgressBar1->setValue(0);
    Lidos = 0;
    Processados = 0;
    Falhas.clear();
    Detalhes.clear();

    // The run on a connection and in a thread of its own; nothing is asked
    // inside it, a file that fails is logged with its reason and the run
    // goes on. The page only follows it and may cancel it.
    ImportacaoXmlMiraduto importacao(dmdb->db.params(), pastas, CheckBox20->isChecked());
    // The signals are emitted from the run's thread, but this window is the context of the
    // connections, so Qt queues the calls and the lambdas touch the widgets in the window's own
    // thread. Dropping the context would run them in the wrong thread.
    connect(&importacao, &ImportacaoXmlMiraduto::PastaIniciada, this,
            [this](const QString& pasta) { ListBox2->addItem(text::TextoParaJanela(pasta)); });
    // Files may have been added since the folders were counted. With 100 counted and 103 read the
    // bar stays at 100; QProgressBar would ignore a value beyond its maximum.
    connect(&importacao, &ImportacaoXmlMiraduto::ArquivoLido, this,
            [this](int lidos) { ProgressBar1->setValue(qMin(lidos, ProgressBar1->maximum())); });
    // Called before the thread starts, so whoever sets it can still connect to the run or change
    // it without racing with it.
    if (AoIniciarImportacao) AoIniciarImportacao(importacao);
    // From here Esc, closing and the cancel button act on this run. The pointer is to a local
    // object, so it must be cleared before this method returns.
    importacao_ = &importacao;
    // The event loop below keeps delivering clicks, so a second import could otherwise be started
    // inside the first, or the sub-page left while it runs.
    for (QPushButton* b : {Button2, BitBtn25}) b->setEnabled(false);
    BtnCancela->setVisible(true);
    {
        std::unique_ptr<QThread> fio(QThread::create([&importacao] { importacao.Executa(); }));
        QEventLoop espera;
        // Connected before the thread starts, so even a run that ends at once is noticed. The quit
        // is queued to this thread and takes effect inside exec.
        connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
        fio->start();
        espera.exec();
        // finished is emitted shortly before the thread has really ended, and destroying a QThread
        // that still runs aborts the program; wait closes that gap.
        fio->wait();
    }
    importacao_ = nullptr;
    BtnCancela->setVisible(false);
    for (QPushButton* b : {Button2, BitBtn25}) b->setEnabled(true);

    // Read after wait, when the run's thread can no longer write to them.
    Lidos = importacao.Lidos;
    Processados = importacao.Processados;
    Falhas = importacao.Falhas;
    Detalhes = importacao.Detalhes;
    ProgressBar1->setValue(qMin(Lidos, ProgressBar1->maximum()));
    // A refused run shows its reasons alone; the lists and the summary below are skipped because
    // they would report on an import that did not take place.
    if (importacao.Recusada) {
        ui::ShowMessage(Falhas.join(QLatin1Char('\n')));
        return;
    }
    // Each file with its reason, as the malformed files' page gives it.
    // Each list in one piece, as a window lays out a list: a run of a
    // hundred thousand files is not laid out line by line.
    if (!importacao.LinhasNaoRegistraveis.isEmpty())
        Memo1->appendPlainText(text::TextoParaJanela(importacao.LinhasNaoRegistraveis));
    if (!importacao.JaImportados.isEmpty()) Memo3->appendPlainText(text::TextoParaJanela(importacao.JaImportados));
    // The counts come from the sizes of the run's own lists and not from the text boxes, which
    // also hold a heading line. A cancelled run gets its summary too, with the flags that let the
    // text say so.
    MostraResumoImportacao(TextoResumoImportacao(Lidos, Processados, int(importacao.NaoRegistraveis.size()),
                                                 int(importacao.JaImportados.size()), int(Falhas.size()),
                                                 importacao.Interrompida, importacao.InterrompidaAntes),
                           Detalhes, Falhas);
}

// ----------------------------------------------------------------- surveys

void TFrMiraduto::Pesquisa(QProgressBar* barra, const std::function<void(const QString&)>& inicio,
                           const std::function<void(Tdmmiraduto&, const QString&, const QString&)>& passo,
                           const std::function<void(const QString&)>& falha) {
    // A caller may name the folders itself by filling ListaPastasPesquisa, as BitBtn8Click does;
    // when it is empty the selected folders are used. QuantidadeSelecionada has to match whichever
    // list is in force, since it becomes the bar's maximum.
    QStringList pastas = ListaPastasPesquisa;
    if (pastas.isEmpty())
        for (int i = 0; i < ListBox1->count(); ++i) pastas << ListBox1->item(i)->text();
    barra->setMaximum(QuantidadeSelecionada);
    barra->setValue(0);
    // The three callbacks work in the run's thread, so they may only fill the caller's local lists
    // and never touch a widget. The caller shows the lists after Pesquisa returns.
    PesquisaXmlMiraduto pesquisa(pastas, inicio, passo, falha);
    // The bar is the context of the connection, so the count is applied in the window's thread and
    // not in the one that emits it.
    connect(&pesquisa, &PesquisaXmlMiraduto::ArquivoLido, barra,
            [barra](int lidos) { barra->setValue(qMin(lidos, barra->maximum())); });
    if (AoIniciarPesquisa) AoIniciarPesquisa(pesquisa);
    pesquisa_ = &pesquisa;
    // The buttons of both pages are disabled because the window goes on answering clicks, and a
    // second survey would overwrite pesquisa_ and the shared results.
    const QList<QPushButton*> botoes{Button2, BitBtn25, Button9, Button21, Button14, BitBtn9};
    for (QPushButton* b : botoes) b->setEnabled(false);
    // Both cancel buttons appear, since this method does not know which of the two pages started
    // it.
    for (QPushButton* b : {BtnCancela, BtnCancela7}) b->setVisible(true);
    // Returns when the run has ended, and until then the callbacks may still refer to the caller's
    // locals. What follows undoes the preparations in turn, with the pointer cleared first.
    pesquisa.ExecutaEmFio();
    pesquisa_ = nullptr;
    for (QPushButton* b : {BtnCancela, BtnCancela7}) b->setVisible(false);
    for (QPushButton* b : botoes) b->setEnabled(true);
    barra->setValue(qMin(pesquisa.Lidos, barra->maximum()));
    // The run object ends with this method, so its count and the mark of interruption are kept in
    // members for the handlers to use in their closing messages.
    Lidos = pesquisa.Lidos;
    PesquisaInterrompida = pesquisa.Interrompida;
}

// One pass fills three lists: the folders and failures, the names of the files, and a tally of the
// versions. The tally is added under the first list, so Memo1 ends with the summary and Memo3
// holds only the names.
void TFrMiraduto::Button9Click() {
    // Filled in the run's thread, shown when it ends.
    QStringList linhas1{QStringLiteral("versões")}, linhas3{QStringLiteral("arquivos")}, contagem;
    const auto falha = [&linhas1](const QString& l) { linhas1 << l; };
    Pesquisa(
        ProgressBar1, [&linhas1](const QString& pasta) { linhas1 << pasta; },
        [&](Tdmmiraduto& leitor, const QString& nome, const QString& caminho) {
            // The version is read before the name is added, so a file whose reading throws is
            // missing from the list of names and from the tally.
            ElevaContagemVersao(contagem, leitor.BuscaVersoesXml(caminho));
            linhas3 << nome;
        },
        falha);
    // What was gathered before the stop is still shown, marked with this line, so the tally then
    // covers only part of the files.
    if (PesquisaInterrompida) linhas1 << QStringLiteral("operação interrompida");
    linhas1 << QStringLiteral("Resumo da operação.") << QStringLiteral("arquivos lidos: ") + Rotinasgerais::Str(Lidos)
            << QString() << QStringLiteral("versoes e quantidades: ") << LinhasContagemVersao(contagem);
    Memo1->setPlainText(text::TextoParaJanela(linhas1));
    Memo3->setPlainText(text::TextoParaJanela(linhas3));
    ui::ShowMessage(Desfecho(PesquisaInterrompida, QStringLiteral("operação concluída.")));
}

void TFrMiraduto::Button21Click() {
    QStringList linhas, contagem;
    Pesquisa(
        ProgressBar2, [&linhas](const QString& pasta) { linhas << QStringLiteral("    ****    ") + pasta; },
        [&](Tdmmiraduto& leitor, const QString& nome, const QString& caminho) {
            const QString versao = leitor.BuscaVersoesXml(caminho);
            // One line per file, such as "nota1.xml=2.00", under the starred line of its folder.
            linhas << nome + QLatin1Char('=') + versao;
            ElevaContagemVersao(contagem, versao);
        },
        [&linhas](const QString& l) { linhas << l; });
    if (PesquisaInterrompida) linhas << QStringLiteral("operação interrompida");
    linhas << QString() << QString() << QStringLiteral("Resumo da operação.")
           << QStringLiteral("arquivos lidos: ") + Rotinasgerais::Str(Lidos) << QString() << QString()
           << QStringLiteral("versoes e quantidades: ") << LinhasContagemVersao(contagem);
    ListBox3->clear();
    ListBox3->addItems(text::ItensParaJanela(linhas));
    // The switch comes after the run because this sub-page has no cancel button of its own; until
    // then the user stays where one is in reach.
    PageControlTab5->setActivePageIndex(2);
    ui::ShowMessage(Desfecho(PesquisaInterrompida, QStringLiteral("operação concluída.")));
}

// Sorts the files in two: those that cannot be opened as a note are listed by path in Memo1, the
// others by access key in Memo3. Files that fail with an error join the first list.
void TFrMiraduto::Button14Click() {
    QStringList mal{QStringLiteral("mal formados")}, bem{QStringLiteral("bem formados")};
    int outrasVersoes = 0;
    Pesquisa(
        ProgressBar1, [&mal](const QString& pasta) { mal << pasta; },
        [&](Tdmmiraduto& leitor, const QString&, const QString& caminho) {
            if (!leitor.AbreArquivosXmlNfe(caminho)) {
                mal << caminho;
                return;
            }
            // The key and the version belong to the file the reader has just opened, so they must
            // be taken before its next one and only when opening succeeded.
            bem << leitor.PegaChave();
            // The comparison is between texts: of files with versions 2.00, 3.10 and 1.10 two are
            // counted, and one with an empty version would count as well. Malformed files have
            // already returned above and do not enter this number.
            if (leitor.VersaoXml != QLatin1String("2.00")) ++outrasVersoes;
        },
        [&mal](const QString& l) { mal << l; });
    if (PesquisaInterrompida) mal << QStringLiteral("operação interrompida");
    Memo1->setPlainText(text::TextoParaJanela(mal));
    Memo3->setPlainText(text::TextoParaJanela(bem));
    ui::ShowMessage(Desfecho(PesquisaInterrompida, QStringLiteral("operação concluída. "),
                             QStringLiteral("\narquivos lidos: ") + Rotinasgerais::Str(Lidos) +
                                 QStringLiteral("\nversoes diferentes de 2.00: ") + Rotinasgerais::Str(outrasVersoes)));
}

void TFrMiraduto::constroiMaFormacao(QWidget* p) {
    auto* l = new QVBoxLayout(p);
    l->addWidget(Titulo(p, QStringLiteral("arquivos xml de má formação - não registráveis")));
    auto* b = new QHBoxLayout;
    BitBtn9 = Botao(p, "BitBtn9", QStringLiteral("&Retornar"));
    // This page needs its own cancel button, since the one of the import lies on a page not shown
    // here. Its handler looks at pesquisa_ alone because no import is started from this page.
    BtnCancela7 = Botao(p, "BtnCancela7", QStringLiteral("Cancela"));
    BtnCancela7->setVisible(false);
    b->addWidget(BitBtn9);
    b->addWidget(BtnCancela7);
    b->addStretch();
    l->addLayout(b);
    ProgressBar3 = new QProgressBar(p);
    ProgressBar3->setObjectName(QStringLiteral("ProgressBar3"));
    ProgressBar3->setMinimum(0);
    l->addWidget(ProgressBar3);
    Memo2 = new QPlainTextEdit(p);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    auto* r = new QLabel(QStringLiteral("arquivos xml's de má formação"), p);
    r->setBuddy(Memo2);
    l->addWidget(r);
    l->addWidget(Memo2, 1);
    // Same filter as for the two text boxes of the import; eventFilter sends this one to
    // Memo2DblClick, because its lines hold bare names and not paths.
    Memo2->viewport()->installEventFilter(this);
    connect(BitBtn9, &QPushButton::clicked, this, [this] { MostraPaginaInicial(); });
    connect(BtnCancela7, &QPushButton::clicked, this, [this] {
        if (pesquisa_) pesquisa_->Interrompe = true;
    });
}

// True when the reader does not accept the file. An error is thrown again with the routine's name
// in front, and the reader's Motivo remains for BitBtn8Click to consult.
bool TFrMiraduto::XmlMaFormacao(Tdmmiraduto& leitor, const QString& caminho) {
    try {
        return !leitor.AbreArquivosXmlNfe(caminho);
    } catch (const std::exception& e) {
        throw consulta::ErroConsulta(QStringLiteral("erro rotina TFrMiraduto::XmlMaFormacao\n") + consulta::TextoDoErro(e));
    }
}

void TFrMiraduto::BitBtn8Click() {
    // The folder last chosen in the folder dialog; the dialog first when
    // none was chosen in this run.
    if (PastaDialogo.isEmpty()) {
        QString escolhida;
        // Cancelling leaves PastaDialogo empty, so the next click asks again. Once a folder is set
        // this button reuses it without asking, until Button11Click chooses another.
        if (!EscolhePasta || !EscolhePasta(Rotinasgerais::DiretorioAplicacao(), escolhida)) return;
        PastaDialogo = escolhida;
    }
    // Memo2DblClick completes the names listed here with this folder, so it has to be the one
    // surveyed.
    PastaAtual = PastaDialogo;
    QStringList linhas{QStringLiteral("arquivos xml's de má formação"), QString()};
    // The page is shown before the run starts, so that its progress bar and cancel button are in
    // view while it goes on.
    PageControl1->setActivePageIndex(6);
    // The count belongs to the folders listed on the import page and is only lent to this survey.
    // With 500 files selected there and 12 here, the bar runs to 12 and the 500 is put back
    // afterwards; otherwise the next import would fill its bar after 12 files.
    const int selecionada = QuantidadeSelecionada;
    QuantidadeSelecionada = Rotinasgerais::ContaArquivos(QStringLiteral("*.xml"), PastaAtual);
    // Only the folder itself is surveyed, not its subfolders, in keeping with the count above.
    // With a single folder no heading line is needed, hence the null start callback passed below.
    ListaPastasPesquisa = QStringList{PastaAtual};
    Pesquisa(
        ProgressBar3, nullptr,
        [&](Tdmmiraduto& leitor, const QString& nome, const QString& caminho) {
            // Each file listed with its reason, as the import names the
            // files it leaves out: an event, a note without its protocol, a
            // text that is no well-formed XML.
            bool listado = false;
            try {
                listado = XmlMaFormacao(leitor, caminho);
            } catch (const std::exception&) {
                // An error that left a reason on the reader is a finding about the file and is
                // listed like the others. Without a reason there is nothing to print beside the
                // name, so the error goes on to the run.
                if (leitor.Motivo.isEmpty()) throw;
                listado = true;
            }
            if (listado) linhas << LinhaNaoRegistravel(nome, leitor.Motivo);
        },
        [&linhas](const QString& l) { linhas << l; });
    // Left filled, this list would take precedence in the next survey of the import page, which
    // would then read this folder instead of the selected ones.
    ListaPastasPesquisa.clear();
    QuantidadeSelecionada = selecionada;
    if (PesquisaInterrompida) linhas << QStringLiteral("operação interrompida");
    Memo2->setPlainText(text::TextoParaJanela(linhas));
    ui::ShowMessage(Desfecho(PesquisaInterrompida, QStringLiteral("operação concluída")));
}

void TFrMiraduto::Memo2DblClick() {
    // Takes the selected text, cut to 99 characters; a double click on an empty spot selects
    // nothing and asks nothing.
    const QString selecao = Memo2->textCursor().selectedText().left(99);
    if (selecao.isEmpty()) return;
    // A bare name is a file of the surveyed folder.
    if (Rotinasgerais::Pergunta(QStringLiteral("quer o arquivo ") + selecao))
        Rotinasgerais::AbreArquivo(QDir(PastaAtual).absoluteFilePath(selecao));
}

}  // namespace miraduto
