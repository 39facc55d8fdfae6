// The entry-note editor: construction, the two entries, the note list with
// its year filter, marks and record view, and the note header group.
//
// The header group writes what its boxes hold: every box is checked before
// a key is taken or a command built, and a note is deleted together with its
// cash payments and installments in one unit of work.

#include "editors/TFrEditaNotaEnt.h"

#include "common/RotuloCaminho.h"
#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensBrevanton2.h"
#include "records/Aberturas.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "editors/TFrEditaNotaEntTransf.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "records/TInfNotas.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros.h"
#include "ui/CloseRequest.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

// One modal window browses and edits entry notes, and this pointer is its shared instance. Execute
// refreshes the year combo, then loads the list or opens one note by its code, and runs the window
// through MostraModal. From the list a row leads to the details page, the header group, the
// imported file or the cash marks. Writes go through the data module given by Dm, and the list is
// then read again with the year chosen in ComboBox1. Esc and the close box are turned into clicks
// on the buttons of the page in front, so that their handlers still run.
TFrEditaNotaEnt* FrEditaNotaEnt = nullptr;

// Callers should come through here and not use the pointer directly, which is null at the start
// and again after the window is destroyed.
TFrEditaNotaEnt& FrEditaNotaEntJanela() { return JanelaSobDemanda(FrEditaNotaEnt); }

void ExecutaEditaNotaEnt(int codigo) { FrEditaNotaEntJanela().Execute(codigo); }

// Registers how a note is opened from its key, so that other code can ask for it without knowing
// this window. The lambda captures nothing and gets the window when it is called, so registering
// does not need one to exist.
void LigaAbreDetermNotaEnt() {
    DefineAbreDetermNotaEnt([](const QString& chave) { return FrEditaNotaEntJanela().ExecutePeloCodigo(chave); });
}

using editanotaent::Campo;
using editanotaent::Dm;
using editanotaent::LinhaAtual;
using editanotaent::Protege;
using editornota::Literal;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;
using namespace Geralbrevanton;

namespace editanotaent {

// Gives the campo value of the selected rows, or an empty list when the grid has no source, no
// query or a closed query. The tests run from left to right, each guarding the next from a null
// pointer, so their order matters.
QStringList ChavesSelecionadas(ui::DBGrid* grade, const QString& campo) {
    QStringList lista;
    if (!grade->dataSource() || !grade->DataSet() || !grade->DataSet()->Active()) return lista;
    Rotinasfirebird::MontaFiltroLinhasGrid(grade, campo, lista);
    return lista;
}

// separador stands between the routine and the cause. With ReverteCaixa and a colon plus line
// break, the first line reads ERRO ROTINA TFrEditaNotaEnt::ReverteCaixa: and the error text
// follows on the next one.
QString TextoErro(const QString& rotina, const QString& separador, const std::exception& e) {
    return QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::") + rotina + separador + consulta::TextoDoErro(e);
}

}  // namespace editanotaent

namespace {

// Width limit that Liga hands to LimitaLarguraColsDBGrid for the columns of the note list.
constexpr int kLarguraLista = 300;

// Makes a date box. The mask takes digits and fixes the slashes but does not check the calendar:
// 99/99/2024 can be typed. With this mask text() of an untouched box is "//" and not an empty
// text, so isEmpty is no test for a missing date.
QLineEdit* Data(QWidget* pai, const char* nome, const QString& rotulo, QFormLayout* form) {
    QLineEdit* e = cadprod::Caixa(pai, nome, rotulo, form);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

}  // namespace

// ============================================================ construction

TFrEditaNotaEnt::TFrEditaNotaEnt(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrEditaNotaEnt"));
    setWindowTitle(QStringLiteral("NOTAS FISCAIS DE ENTRADAS"));
    // CustomizeWindowHint turns off the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(Titulo(this, QStringLiteral("NOTAS FISCAIS DE ENTRADAS")));
    LabelServico = new QLabel(this);
    LabelServico->setObjectName(QStringLiteral("LabelServico"));
    LabelServico->setWordWrap(true);
    topo->addWidget(LabelServico, 1);
    raiz->addLayout(topo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    ConstroiLista();
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addPage(TabSheet3, QStringLiteral("TRANSFERÊNCIA"));
    // The transfer page reaches the list, the first page and the XML files
    // through this window.
    PagTransf = new TPagTransfXmlNotaEnt(nullptr, nullptr, TabSheet3);
    PagTransf->setObjectName(QStringLiteral("PagTransf"));
    auto* lt = new QVBoxLayout(TabSheet3);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->addWidget(PagTransf);
    PagTransf->MostraPagina = [this] { MostraPagina(TabSheet3); };
    PagTransf->MostraPrimeiraPagina = [this] { MostraPagina(TabSheet1); };
    // CarregaListaNotas also brings TabSheet1 to the front, so a reload asked for by the transfer
    // page takes the user away from it unless MostraPagina follows.
    PagTransf->CarregaListaNotas = [this](const QString& ordem) { CarregaListaNotas(ordem); };
    PagTransf->AbreArquivoXmlNfe = [this](const QString& chave) { AbreArquivoXmlNfe(chave); };
    ConstroiConsulta();
    ConstroiDetalhe();
    // The tabs are hidden because the user moves between pages by buttons and double clicks.
    // PageControlTab11 and Memo5 are not created in this constructor itself, so the lines that use
    // them must stay after the Constroi calls.
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab11);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    PainelServidor = new QLabel(StatusBar1);
    PainelServidor->setFixedWidth(200);
    PainelBanco = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(PainelServidor);
    StatusBar1->addWidget(PainelBanco, 1);
    raiz->addWidget(StatusBar1);
    Memo5->clear();
    MostraPagina(TabSheet1);
    // The note, payment, installment and item panels ask before their
    // typing is dropped.
    registros::PoeNaPergunta(this);
    // Execute shows the window through this callable, whose default maximizes it and runs the
    // modal loop. As a member it can be replaced without touching Execute; SelecionaProduto does
    // the same for the choice of a product.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
    SelecionaProduto = [] { return FrCadProdJanela().SelecionaProduto(); };
}

// Clears the shared pointer so that no later use reaches a destroyed window. The comparison keeps
// a second instance from wiping the pointer to the one still in use.
TFrEditaNotaEnt::~TFrEditaNotaEnt() {
    if (FrEditaNotaEnt == this) FrEditaNotaEnt = nullptr;
}

// Runs the member function inside Protege, because an exception must not leave a Qt slot. With
// this window as the context object, the connection ends together with it.
void TFrEditaNotaEnt::AoClicar(QAbstractButton* botao, void (TFrEditaNotaEnt::*acao)()) {
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { Protege([this, acao] { (this->*acao)(); }); });
}

// Binds a new source to a grid. The old one is released first, while the grid still points to it.
// fonte arrives as a QObject, and an object of another type becomes a null source through
// qobject_cast. The widths are limited last, since the columns come from the new source.
void TFrEditaNotaEnt::Liga(ui::DBGrid* grade, QObject* fonte, int largura) {
    Dm().LiberaGrade(grade);
    grade->setDataSource(qobject_cast<ui::DataSource*>(fonte));
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

void TFrEditaNotaEnt::MostraPagina(QWidget* pagina) { PageControl1->setActivePage(pagina); }

void TFrEditaNotaEnt::ConstroiLista() {
    auto* l = cadprod::Pagina(PageControl1, TabSheet1, "TabSheet1", QStringLiteral("NOTAS"));
    // One entry of the button tables below. botao is the address of the window's own pointer, so
    // monta can fill members such as Button3, and acao is the handler given to AoClicar.
    struct Item {
        QPushButton** botao;
        const char* nome;
        const char* legenda;
        void (TFrEditaNotaEnt::*acao)();
    };
    const Item linha1[] = {
        {&BitBtn1, "BitBtn1", "&Retornar", &TFrEditaNotaEnt::BitBtn1Click},
        {&Button3, "Button3", "&Adiciona", &TFrEditaNotaEnt::Button3Click},
        {&Button4, "Button4", "Altera", &TFrEditaNotaEnt::Button4Click},
        {&Button5, "Button5", "Exclui", &TFrEditaNotaEnt::Button5Click},
        {&Button11, "Button11", "Consulta", &TFrEditaNotaEnt::Button11Click},
        {&Button26, "Button26", "IMPRIME", &TFrEditaNotaEnt::Button26Click},
        {&Button18, "Button18", "Exporta HTML", &TFrEditaNotaEnt::Button18Click},
        {&Button25, "Button25", "Exporta TXT", &TFrEditaNotaEnt::Button25Click},
        {&Button17, "Button17", "arquivo XML NFE", &TFrEditaNotaEnt::Button17Click},
        {&Button12, "Button12", "Ver Nota Import.", &TFrEditaNotaEnt::Button12Click},
    };
    const Item linha2[] = {
        {&Button1, "Button1", "Transfere notas dos XML´s importados", &TFrEditaNotaEnt::Button1Click},
        {&Button41, "Button41", "TRANSFERE NOTAS DOS XML´s IMPORTADOS- FORMA 2", &TFrEditaNotaEnt::Button41Click},
        {&Button47, "Button47", "TRANSFERE NOTAS DOS XML´s IMPORTADOS- FORMA 3", &TFrEditaNotaEnt::Button47Click},
        {&Button57, "Button57", "Caixa Sim", &TFrEditaNotaEnt::Button57Click},
        {&Button58, "Button58", "Caixa Não", &TFrEditaNotaEnt::Button58Click},
        {&Button62, "Button62", "Exibe Objeto Nota", &TFrEditaNotaEnt::Button62Click},
    };
    // Taking the table by const auto& keeps the array's length, so one lambda serves linha1 with
    // ten entries and linha2 with six. The row's layout is returned so that the year combo can be
    // added to the first one.
    const auto monta = [&](const auto& itens) {
        QList<QWidget*> ws;
        auto* h = new QHBoxLayout;
        for (const Item& i : itens) {
            *i.botao = Botao(TabSheet1, QLatin1String(i.nome), QString::fromUtf8(i.legenda));
            h->addWidget(*i.botao);
            if (i.acao) AoClicar(*i.botao, i.acao);
        }
        h->addStretch(1);
        l->addLayout(h);
        return h;
    };
    QHBoxLayout* h1 = monta(linha1);
    // Push buttons in a QDialog are auto-default, so without this Enter could press Retornar and
    // close the window.
    BitBtn1->setAutoDefault(false);
    monta(linha2);
    Button18->setEnabled(false);  // no HTML export of the list
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    auto* ra = new QLabel(QStringLiteral("Ano:"), TabSheet1);
    ra->setBuddy(ComboBox1);
    // The last item of the row is the stretch. With ten buttons at 0 to 9 and the stretch at 10,
    // count() - 1 is 10 for the caption and then 11 for the combo, so both land after the buttons
    // and before the stretch.
    h1->insertWidget(h1->count() - 1, ra);
    h1->insertWidget(h1->count() - 1, ComboBox1);
    // activated comes from a choice made by the user and not from changes in code, so
    // PreencheComboAnos can refill the combo without loading the list. FormShow does that reload
    // itself when it is needed.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int) { Protege([this] { ComboBox1Change(); }); });

    l->addWidget(new QLabel(QStringLiteral("DUPLO CLIQUE NA LINHA ABAIXO PARA ENTRAR NOS DETALHES DA NOTA CORRESPONDENTE"),
                            TabSheet1));
    auto* corpo = new QHBoxLayout;
    DBGrid1 = new ui::DBGrid(TabSheet1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMultiSelect(true);
    // The note amounts show with two decimals.
    for (const char* campo : {"VLRTOTNOTA", "DESCONTO", "TOTBCICMS", "TOTICMS", "TOTBCICMSST", "TOTICMSST", "TOTPRODUTOS",
                              "VLRFRETENOTA", "VLRSEGNOTA", "VLRDESPACESNOTA", "TOTIPI"})
        DBGrid1->queryModel()->setFieldDecimals(QLatin1String(campo), 2);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid1DblClick(); }); });
    // The signal brings a column index, which DBGrid1TitleClick turns into a sort order. Like the
    // double click above, it does not come from a button, so Protege is applied here.
    connect(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { Protege([this, c] { DBGrid1TitleClick(c); }); });
    corpo->addWidget(DBGrid1, 1);
    auto* coluna = new QVBoxLayout;
    // The header group stands beside the list and not on a page of its own. That is why reject
    // asks whether the group is hidden, and not just which page is in front.
    ConstroiCabecalho(TabSheet1, coluna);
    corpo->addLayout(coluna);
    l->addLayout(corpo, 1);
}

// Builds the group in which a note's header is inserted, changed or deleted. CamposCabecalho also
// lists boxes that are not made here, so the two sets differ. The group starts hidden, and
// AbreCabecalhoNota shows it.
void TFrEditaNotaEnt::ConstroiCabecalho(QWidget* pagina, QBoxLayout* coluna) {
    GroupBox1 = new QGroupBox(QStringLiteral("  dados da nota  "), pagina);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* v = new QVBoxLayout(GroupBox1);
    QFormLayout* form = cadprod::CabecaPainel(GroupBox1, v, LabelOperacaoNota, "LabelOperacaoNota",
                                              QStringLiteral("operação"));
    Edit1 = cadprod::Caixa(GroupBox1, "Edit1", QStringLiteral("Código:"), form, true);
    Edit2 = cadprod::Caixa(GroupBox1, "Edit2", QStringLiteral("Cod.Estab.:"), form, true);
    Edit6 = Data(GroupBox1, "Edit6", QStringLiteral("Data Emissão:"), form);
    Edit7 = Data(GroupBox1, "Edit7", QStringLiteral("Data Entrada Estimada:"), form);
    Edit156 = Data(GroupBox1, "Edit156", QStringLiteral("Data Entrada:Confirmada:"), form);
    Edit8 = cadprod::Caixa(GroupBox1, "Edit8", QStringLiteral("Remetente:"), form);
    Button10 = Botao(GroupBox1, QStringLiteral("Button10"), QStringLiteral("<< REMET"));
    AoClicar(Button10, &TFrEditaNotaEnt::Button10Click);
    form->addRow(QString(), Button10);
    Edit9 = cadprod::Caixa(GroupBox1, "Edit9", QStringLiteral("Modelo:"), form);
    Edit10 = cadprod::Caixa(GroupBox1, "Edit10", QStringLiteral("Série:"), form);
    Edit11 = cadprod::Caixa(GroupBox1, "Edit11", QStringLiteral("Número:"), form);
    Edit12 = cadprod::Caixa(GroupBox1, "Edit12", QStringLiteral("CFOP:"), form);
    Edit13 = cadprod::Caixa(GroupBox1, "Edit13", QStringLiteral("Total BC"), form);
    Edit14 = cadprod::Caixa(GroupBox1, "Edit14", QStringLiteral("Total Icms:"), form);
    Edit15 = cadprod::Caixa(GroupBox1, "Edit15", QStringLiteral("Total BC ST.:"), form);
    Edit16 = cadprod::Caixa(GroupBox1, "Edit16", QStringLiteral("Total ICMS ST:"), form);
    Edit17 = cadprod::Caixa(GroupBox1, "Edit17", QStringLiteral("Total Produtos:"), form);
    Edit18 = cadprod::Caixa(GroupBox1, "Edit18", QStringLiteral("Total Frete:"), form);
    Edit19 = cadprod::Caixa(GroupBox1, "Edit19", QStringLiteral("Total Seg.;"), form);
    Edit20 = cadprod::Caixa(GroupBox1, "Edit20", QStringLiteral("Total Outras"), form);
    Edit21 = cadprod::Caixa(GroupBox1, "Edit21", QStringLiteral("Total IPI"), form);
    Edit22 = cadprod::Caixa(GroupBox1, "Edit22", QStringLiteral("Total Nota:"), form);
    Edit23 = cadprod::Caixa(GroupBox1, "Edit23", QStringLiteral("Cif / Fob:"), form);
    Edit188 = cadprod::Caixa(GroupBox1, "Edit188", QStringLiteral("CAIXA?"), form);
    Edit188->setMaxLength(1);
    // textEdited fires for typing and not for setText, so putting the upper-case text back does
    // not call this lambda again. A value set from code is not changed here; BitBtn4Click converts
    // it before saving.
    connect(Edit188, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) Edit188->setText(t.toUpper());
    });
    BitBtn4 = Botao(GroupBox1, QStringLiteral("BitBtn4"), QStringLiteral("&Salva"));
    // The default button answers Enter, so a note can be saved from the keyboard; BitBtn4Click
    // still asks before it writes.
    BitBtn4->setDefault(true);
    BitBtn5 = Botao(GroupBox1, QStringLiteral("BitBtn5"), QStringLiteral("&Desiste"));
    Button50 = Botao(GroupBox1, QStringLiteral("Button50"), QStringLiteral("duplicar"));
    Button50->hide();
    cadprod::Linha(v, {BitBtn4, BitBtn5, Button50});
    AoClicar(BitBtn4, &TFrEditaNotaEnt::BitBtn4Click);
    AoClicar(BitBtn5, &TFrEditaNotaEnt::BitBtn5Click);
    AoClicar(Button50, &TFrEditaNotaEnt::Button50Click);
    coluna->addWidget(GroupBox1);
    GroupBox1->hide();
}

// Ties boxes, columns and literal kinds together. Clearing, loading, INSERT and UPDATE all use
// this one table of 28 entries, so names and values stay in step. Edit3, Edit4, Edit5 and Edit33
// to Edit36 are not boxes of the header group, yet a change loads them from the row and writes
// them back, so a column such as CHAVE_NFE has to be loaded before an UPDATE or it would take
// whatever its box held.
std::vector<editornota::Campo> TFrEditaNotaEnt::CamposCabecalho() const {
    // The columns after CODIGO, in the order of the INSERT.
    return {
        {Edit2, "CODIGOESTAB", Literal::Inteiro, "Cod.Estab."},
        {Edit3, "CODPEDIDO", Literal::Inteiro, "CODPEDIDO"},
        {Edit4, "CODIGOLOTE", Literal::Inteiro, "CODIGOLOTE"},
        {Edit5, "DESCONTO", Literal::Valor, "DESCONTO"},
        {Edit6, "DATAEMISSAO", Literal::Data, "Data Emissão"},
        {Edit7, "DATAENTRADA", Literal::Data, "Data Entrada Estimada"},
        {Edit156, "DATAENT_CONFIRM", Literal::Data, "Data Entrada:Confirmada"},
        {Edit8, "REMETENTE", Literal::Inteiro, "Remetente"},
        {Edit9, "MODELO", Literal::Inteiro, "Modelo"},
        {Edit10, "SERIE", Literal::Texto, "Série"},
        {Edit11, "NUMERO", Literal::Inteiro, "Número"},
        {Edit12, "CFOP", Literal::Texto, "CFOP"},
        {Edit13, "TOTBCICMS", Literal::Valor, "Total BC"},
        {Edit14, "TOTICMS", Literal::Valor, "Total Icms"},
        {Edit15, "TOTBCICMSST", Literal::Valor, "Total BC ST."},
        {Edit16, "TOTICMSST", Literal::Valor, "Total ICMS ST"},
        {Edit17, "TOTPRODUTOS", Literal::Valor, "Total Produtos"},
        {Edit18, "VLRFRETENOTA", Literal::Valor, "Total Frete"},
        {Edit19, "VLRSEGNOTA", Literal::Valor, "Total Seg."},
        {Edit20, "VLRDESPACESNOTA", Literal::Valor, "Total Outras"},
        {Edit21, "TOTIPI", Literal::Valor, "Total IPI"},
        {Edit22, "VLRTOTNOTA", Literal::Valor, "Total Nota"},
        {Edit23, "CIFFOB", Literal::Inteiro, "Cif / Fob"},
        {Edit188, "CAIXA", Literal::Texto, "CAIXA?"},
        {Edit33, "SINTEGRA", Literal::Texto, "SINTEGRA"},
        {Edit34, "EFD", Literal::Texto, "EFD"},
        {Edit35, "TIPO_EMITENTE", Literal::Texto, "TIPO_EMITENTE"},
        {Edit36, "CHAVE_NFE", Literal::Texto, "CHAVE_NFE"},
    };
}

// ================================================================ entries

bool TFrEditaNotaEnt::Execute(int codigo) {
    // codigo 0 opens the window on the list. Another value opens that note at once, and if it does
    // not exist the method throws before the window is shown. ModoAbertura records the choice: 1
    // for the list, 2 for one note.
    setWindowTitle(Rotinasgerais::TextoVersao());
    LabelServico->setText(text::TextoParaJanela(servico.TextoServico()));
    ModoAbertura = 0;
    // The year list is refilled before the first load, so that the list and
    // the combo agree from the start.
    FormShow();
    if (codigo != 0) {
        ModoAbertura = 2;
        if (!AbreNotaPeloCodigo(Rotinasgerais::Str(codigo)))
            throw Rotinasgerais::Erro(QStringLiteral("nota codigo ") + Rotinasgerais::Str(codigo) +
                                      QStringLiteral(" não encontrada"));
    } else {
        ModoAbertura = 1;
        CarregaListaNotas(QString());
    }
    const int r = MostraModal();
    // Hidden once the modal call returns, so the next opening does not start with the panel of the
    // last one. BitBtn1Click closes with Rejected, so leaving by that button gives false.
    GroupBox1->hide();
    return r == QDialog::Accepted;
}

int TFrEditaNotaEnt::ModalResultado() { return result(); }

// FormShow runs here a second time, after the direct call in Execute. When Execute has just loaded
// the list for every year, AnoLista is empty and the list is not read twice.
void TFrEditaNotaEnt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Protege([this] { FormShow(); });
}

void TFrEditaNotaEnt::FormShow() {
    // The window can be shown before the data module exists; there is then nothing to fill in.
    if (!dmarquivos) return;
    PainelServidor->setText(text::TextoParaJanela(dmarquivos->NomeServidor()));
    PainelBanco->setText(text::TextoParaJanela(dmarquivos->NomeBancoDeDados()));
    Dm().PreencheComboAnos(ComboBox1, false);
    // The list follows the combo: a list loaded for a year is loaded again
    // for every year, as the refilled combo now says; the page in front stays.
    if (DBGrid1->dataSource() && !AnoLista.isEmpty()) {
        // CarregaListaNotas ends on TabSheet1, so the page in front is remembered and put back
        // around it. With AnoLista at 2023 the list is read again; with AnoLista empty it already
        // covers every year and this block is skipped.
        QWidget* ativa = PageControl1->ActivePage();
        CarregaListaNotas(QString());
        MostraPagina(ativa);
    }
}

void TFrEditaNotaEnt::closeEvent(QCloseEvent* event) {
    // The event is ignored on every path. The window closes through BitBtn1Click, which releases
    // the grids before it calls done, and accepting the event would skip that.
    event->ignore();
    // A running transfer is not cut off here: reject decides whether it is to be interrupted, and
    // the window stays open.
    if (PagTransf->Executando()) {
        reject();
        return;
    }
    if (!registros::PaginasPodemSair(this)) return;
    // A note's page is left as its "&Retornar" leaves it (its totals
    // checked) before the window closes.
    if (PageControl1->ActivePage() == TabSheet11) BitBtn11->click();
    // Leaving the note's page may already have closed the window, so this click happens only while
    // it is still visible.
    if (isVisible()) BitBtn1->click();
}

// Esc arrives here, since QDialog turns it into reject. The window does not simply close: the page
// in front picks one button, and click() runs that button's own handler, questions included.
// QDialog::reject is reached only on a page that none of the branches names.
void TFrEditaNotaEnt::reject() {
    QWidget* ativa = PageControl1->ActivePage();
    // Over an open panel Esc is its "&Desiste", once its typing is let go.
    const auto desiste = [](QWidget* painel, QPushButton* b) {
        // The button is clicked only when PodeSair agrees, so an Esc pressed by mistake leaves the
        // typing in place.
        if (registros::PainelDigitado::De(painel)->PodeSair()) b->click();
    };
    if (ativa == TabSheet1)
        !GroupBox1->isHidden() ? desiste(GroupBox1, BitBtn5) : BitBtn1->click();
    else if (ativa == TabSheet4)
        BitBtn8->click();
    else if (ativa == TabSheet3) {
        // During a run only the interruption answers; a close of the program
        // interrupts it, and the page is left once the run has stopped.
        if (PagTransf->Executando()) {
            if (ui::CloseRequested()) PagTransf->ButtonInterrompeClick();
            return;
        }
        // With no run going on, the transfer page is left one step at a time: its item and summary
        // pages have their own return buttons, and BitBtn2 serves the others.
        QWidget* interna = PagTransf->PageControl1->ActivePage();
        if (interna == PagTransf->TabSheetItens)
            PagTransf->BitBtn10->click();
        else if (interna == PagTransf->TabSheetResumo)
            PagTransf->BitBtn11->click();
        else
            PagTransf->BitBtn2->click();
    }
    else if (ativa == TabSheet11) {
        // The inner pages are tested before the payment and installment groups, which count only
        // when none of pages 2 to 6 is in front. isHidden tells whether a group itself was hidden,
        // so the answer does not depend on its page being visible.
        QWidget* interna = PageControlTab11->ActivePage();
        if (interna == TabSheet11_2)
            desiste(TabSheet11_2, BitBtn17);
        else if (interna == TabSheet11_3)
            BitBtn18->click();
        else if (interna == TabSheet11_4)
            desiste(TabSheet11_4, BitBtn29);
        else if (interna == TabSheet11_5)
            desiste(TabSheet11_5, BitBtn31);
        else if (interna == TabSheet11_6)
            BitBtn33->click();
        else if (!GroupBoxPgto->isHidden())
            desiste(GroupBoxPgto, BitBtn20);
        else if (!GroupBoxParcela->isHidden())
            desiste(GroupBoxParcela, BitBtn22);
        else
            BitBtn11->click();
    } else
        QDialog::reject();
}

// ============================================================== note list

void TFrEditaNotaEnt::CarregaListaNotas(const QString& ordem) {
    // Index 0 of the combo stands for every year, and an empty combo, with index -1, is treated
    // alike: both give an empty ano and so no year filter.
    const QString ano = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    // Liga releases the grid too, but only after its argument has been evaluated, when the new
    // source already exists. Releasing here first keeps the old and the new list from being held
    // together.
    Dm().LiberaGrade(DBGrid1);
    Liga(DBGrid1, Dm().AuditCsNotasEnt2(QString(), QString(), ano, ordem), kLarguraLista);
    // Remembers the year of the rows now in the grid, so that FormShow can tell after a refill
    // whether the list is narrowed to one year.
    AnoLista = ano;
    MostraPagina(TabSheet1);
}

// Reloads the list and goes back to the same note and column. The code is copied out first because
// the reload releases the query that the current row belongs to. An empty order is passed, so a
// sort chosen by a title click is lost; with no current row the search is skipped.
void TFrEditaNotaEnt::RecarregaListaNotas() {
    fb::Query* q = LinhaAtual(DBGrid1);
    const QString codigo = q ? q->FieldByName(QStringLiteral("CODIGO")).AsString() : QString();
    const int coluna = DBGrid1->SelectedIndex();
    CarregaListaNotas(QString());
    if (!codigo.isEmpty() && DBGrid1->DataSet()) DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), codigo);
    DBGrid1->setSelectedIndex(coluna);
}

// A new year also drops the order set by a title click, since an empty order is passed.
void TFrEditaNotaEnt::ComboBox1Change() { CarregaListaNotas(QString()); }

// The clicked column's field name becomes the sort order. The checks come first because a title
// can be clicked while the grid has no source, and the index must lie between 0 and ColumnCount()
// - 1.
void TFrEditaNotaEnt::DBGrid1TitleClick(int coluna) {
    if (!DBGrid1->dataSource() || coluna < 0 || coluna >= DBGrid1->ColumnCount()) return;
    CarregaListaNotas(DBGrid1->Column(coluna).FieldName());
}

void TFrEditaNotaEnt::DBGrid1DblClick() {
    if (fb::Query* q = LinhaAtual(DBGrid1)) ExibeDetalhesNota(*q);
}

// Opens one note through a query of its own, so DBGrid1 and its year filter play no part.
// ExibeDetalhesNota reads the row from that query and so has to run before it is closed. The
// result is false when no row has the code.
bool TFrEditaNotaEnt::AbreNotaPeloCodigo(const QString& codigo) {
    Tdmarquivos& dm = Dm();
    ui::DataSource* ds = dm.AuditCsNotasEnt2(codigo, QString(), QString(), QString());
    bool achou = false;
    try {
        fb::Query* q = ds->DataSet();
        q->First();
        achou = !q->Eof();
        if (achou) ExibeDetalhesNota(*q);
    } catch (...) {
        // The source is bound to no grid here, so LiberaGrade would not reach it. It is closed
        // before the error goes on, and below on the normal path.
        dm.FechaQueryGenerico(ds);
        throw;
    }
    dm.FechaQueryGenerico(ds);
    return achou;
}

// Releases the grids of the list and of the consultation pages before done ends the modal loop, so
// that their queries do not stay open behind a hidden window.
void TFrEditaNotaEnt::BitBtn1Click() {
    Tdmarquivos& dm = Dm();
    for (ui::DBGrid* g : {DBGrid1, DBGridConsDupls, DBGridConsulta, DBGridConsFaturas, DBGridConsItens, DBGridConsAVista})
        dm.LiberaGrade(g);
    done(QDialog::Rejected);
}

void TFrEditaNotaEnt::Button1Click() { PagTransf->Button1Click(); }
void TFrEditaNotaEnt::Button41Click() { PagTransf->Button41Click(); }
void TFrEditaNotaEnt::Button47Click() { PagTransf->Button47Click(); }
void TFrEditaNotaEnt::Button18Click() {}

void TFrEditaNotaEnt::Button17Click() { AbreArquivoXmlNfe(Campo(DBGrid1, "CHAVE_NFE")); }

// Takes the key as an argument so that both the list and the transfer page can call it. A blank
// key means that the note has no imported file, and the user is told so before any file is looked
// for.
void TFrEditaNotaEnt::AbreArquivoXmlNfe(const QString& chave) {
    if (chave.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("esta não é uma NFe importada (CHAVE XML VAZIA)"));
        return;
    }
    Dm().ExibeArqXmlNfePelaChave(chave);
}

// Two values are needed: chave shows that the note came from an XML, and codigoRegOrig is the code
// by which it is opened. The key is tested first, as the second message makes sense only for an
// imported note. The key itself is not used for the opening.
void TFrEditaNotaEnt::MostraNotaImportada(const QString& chave, const QString& codigoRegOrig) {
    if (chave.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("esta não é uma NFe importada"));
        return;
    }
    if (codigoRegOrig.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral(
            "campo CODIGO_REG_ORIG sem conteúdo. Para resulver, a operação de transporte de notas dos XMLs importados "
            "para as Notas de Entradas deve ser repetido"));
        return;
    }
    ExibeNfeFbTxt2().ExecutePeloCodigo(codigoRegOrig);
}

void TFrEditaNotaEnt::Button12Click() {
    MostraNotaImportada(Campo(DBGrid1, "CHAVE_NFE"), Campo(DBGrid1, "CODIGO_REG_ORIG"));
}

// With no code the click does nothing, and a note that could not be read ends as quietly: Ok() is
// asked before MostraDados.
void TFrEditaNotaEnt::Button62Click() {
    const QString codigo = Campo(DBGrid1, "CODIGO");
    if (codigo.isEmpty()) return;
    const TInfCadNotaEnt nota = Dm().Aud_ObtemCadNotaEnt(codigo);
    if (nota.Ok()) nota.MostraDados();
}

// ============================================================ cash marks

void TFrEditaNotaEnt::Button57Click() { ReverteCaixa(true); }
void TFrEditaNotaEnt::Button58Click() { ReverteCaixa(false); }

// Sets CAIXA on the selected notes: true stores NULL and false stores 'N'. The header group
// accepts S or N, so code that reads the column has to expect NULL, S and N.
void TFrEditaNotaEnt::ReverteCaixa(bool sim) {
    const QStringList chaves = editanotaent::ChavesSelecionadas(DBGrid1, QStringLiteral("CODIGO"));
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione um ou mais registros abaixo"));
        return;
    }
    // The question lists the codes, so notes 12 and 15 show as (12, 15). A "no" writes nothing and
    // keeps the selection.
    if (!Rotinasgerais::Pergunta(QStringLiteral("Reverte Caixa dos registros (") + chaves.join(QStringLiteral(", ")) +
                                 QLatin1Char(')')))
        return;
    try {
        Tdmarquivos& dm = Dm();
        // The command is a pattern: MarcaChaves stands where the codes belong, and the block
        // routine puts them there. The joined text is not meant to be sent as it is.
        ListaSql.clear();
        ListaSql << QStringLiteral("UPDATE ") + AUD_ENT000_NOTAS + QStringLiteral(" SET")
                 << (sim ? QStringLiteral("CAIXA = NULL") : QStringLiteral("CAIXA = 'N'"))
                 << QStringLiteral("WHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
        // Every selected note in one unit, in blocks the database accepts.
        const QString comando = ListaSql.join(QLatin1Char('\n'));
        dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
        // RecarregaListaNotas is used and not CarregaListaNotas, so the user stays on the same
        // note after the marks change.
        RecarregaListaNotas();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(editanotaent::TextoErro(QStringLiteral("ReverteCaixa"), QStringLiteral(": \n"), e));
    }
}

// ============================================================ header group

void TFrEditaNotaEnt::Button3Click() { AbreCabecalhoNota(1); }
void TFrEditaNotaEnt::Button4Click() { AbreCabecalhoNota(2); }
void TFrEditaNotaEnt::Button5Click() { AbreCabecalhoNota(3); }

// Opens the header group for operation 1 insert, 2 change or 3 delete, the number that
// BitBtn4Click acts on later. A delete loads the boxes too, so the user sees which note is about
// to go.
void TFrEditaNotaEnt::AbreCabecalhoNota(int operacao) {
    const auto campos = CamposCabecalho();
    if (operacao == 1) {
        // LimpaCampos empties the boxes of the table, Edit2 among them, so the establishment of
        // the current service must be written after it. Edit1 is the key and not part of the
        // table, so it is cleared on its own.
        editornota::LimpaCampos(campos);
        Edit1->clear();
        Edit2->setText(servico.Estab.CODIGO);
    } else {
        fb::Query* q = LinhaAtual(DBGrid1);
        // No current row, or a row without a code, ends here with OperacaoNota and the group as
        // they were.
        if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
            ui::ShowMessage(editanotaent::kTabelaVazia);
            return;
        }
        Edit1->setText(q->FieldByName(QStringLiteral("CODIGO")).AsString());
        editornota::CarregaCampos(campos, *q);
    }
    OperacaoNota = operacao;
    LabelOperacaoNota->setText(text::TextoParaJanela(editanotaent::PalavraOperacao(operacao)));
    GroupBox1->show();
    // A delete has nothing to type, so the focus is not moved into the boxes.
    if (operacao != 3) Edit6->setFocus();
}

// The boxes keep their texts, but AbreCabecalhoNota clears or fills them at the next opening.
void TFrEditaNotaEnt::BitBtn5Click() { GroupBox1->hide(); }

// Carries out OperacaoNota in three stages: check, ask, write. A refusal in the first leaves the
// group open for correction, a "no" closes it, and an error while writing is reported and thrown
// again with the group still open.
void TFrEditaNotaEnt::BitBtn4Click() {
    // Trimmed and raised to upper case here because a loaded value, such as s, has not gone
    // through the typing handler of Edit188.
    const QString caixa = Edit188->text().trimmed().toUpper();
    if (caixa != QLatin1String("S") && caixa != QLatin1String("N")) {
        ui::ShowMessage(QStringLiteral("digite S ou N no campo CAIXA"));
        return;
    }
    Edit188->setText(caixa);
    // Every box is checked before anything is asked or written; a delete
    // writes no box, so it needs none of them.
    QStringList valores;
    // Done before the question and outside the try block below, so an error in a box is not
    // reported as a failed command. The literals follow the order of CamposCabecalho.
    if (OperacaoNota != 3) valores = editornota::Literais(CamposCabecalho());
    QString pergunta = QStringLiteral("você está propondo uma ") + LabelOperacaoNota->text() +
                       QStringLiteral(". Confirma esta operação");
    if (OperacaoNota == 3)
        pergunta += QStringLiteral(" (a nota sai com seus pagamentos à vista e suas parcelas)");
    if (!Rotinasgerais::Pergunta(pergunta)) {
        GroupBox1->hide();
        Button3->setFocus();
        return;
    }
    Tdmarquivos& dm = Dm();
    try {
        ListaSql.clear();
        ListaValores.clear();
        QStringList colunas;
        // The names come from the same table as the literals, so they match position by position;
        // reordering just one of the two lists would put values into the wrong columns.
        for (const auto& c : CamposCabecalho()) colunas << c.coluna;
        if (OperacaoNota == 1) {
            // The key is drawn after the question, so giving up uses no number. It goes in front
            // of the values as CODIGO goes in front of the columns, which makes 29 of each.
            const QString chave = Rotinasgerais::Str(dm.PegaGenProcedure(AUD_ENT000_NOTAS));
            ListaValores << chave << valores;
            editornota::MontaInsert(ListaSql, AUD_ENT000_NOTAS, QStringList{QStringLiteral("CODIGO")} + colunas,
                                    ListaValores);
            dm.EnviaComandoDb(ListaSql);
        } else if (OperacaoNota == 2) {
            // Edit1 was filled from the row by AbreCabecalhoNota; ChaveInteira turns its text into
            // the key that limits the UPDATE to this note.
            const QString chave = editornota::ChaveInteira(QStringLiteral("Código"), Edit1->text());
            editornota::MontaUpdate(ListaSql, AUD_ENT000_NOTAS, colunas, valores, 33, chave);
            dm.EnviaComandoDb(ListaSql);
        } else if (OperacaoNota == 3) {
            const QString chave = editornota::ChaveInteira(QStringLiteral("Código"), Edit1->text());
            // A nonzero reason refuses the delete with a message and not an error, so the list is
            // still reloaded and the group closes.
            if (dm.MotivoNaoExcluirNotaEnt(chave) != 0) {
                ui::ShowMessage(QStringLiteral("registro não pode ser excluido por TER ÍTENS de produto lançado nela. "));
            } else {
                // This command is not sent from here: ExcluiNotaFiscalEnt does the delete, and
                // ListaSql gives the error report below something to show.
                editornota::MontaDelete(ListaSql, AUD_ENT000_NOTAS, chave);
                // The note goes with its cash payments and installments, in
                // one unit of work.
                dm.ExcluiNotaFiscalEnt(chave);
            }
        }
        // Reads the list again in its default order and does not go back to the note, which a
        // delete may have removed.
        CarregaListaNotas(QString());
    } catch (const std::exception& e) {
        const QString texto = consulta::TextoDoErro(e);
        // ListaSql was cleared at the start of the try block, so the report shows this operation's
        // command, or none when the error came before it was built.
        TFrMensBrevanton2::Relata(QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::BitBtn4Click\n ") + texto, ListaSql);
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::BitBtn4Click: ") + texto);
    }
    GroupBox1->hide();
    Button3->setFocus();
}

// "<< REMET": the sender chosen in the emitter register goes into its box
// and the focus moves on; nothing chosen leaves the box to be typed.
void TFrEditaNotaEnt::Button10Click() {
    const QString codigo = JanelaSobDemanda(FrCadastros).SelecionaEmitDestin();
    if (codigo.isEmpty()) {
        Edit8->setFocus();
        return;
    }
    // The code waits in the box like a typed one: BitBtn4Click turns it into an integer literal
    // and writes it to REMETENTE.
    Edit8->setText(codigo);
    Edit9->setFocus();
}
