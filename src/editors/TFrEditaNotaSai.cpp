// The output-note editor window: construction, the two entries, the note
// list with its year filter and order, the edit panel of the note headers and
// the read-only view of one note.

#include "editors/TFrEditaNotaSai.h"

#include "common/RotuloCaminho.h"
#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/TFrInicialControles.h"
#include "editors/TFrCadProd.h"
#include "registers/TFrCadProdComum.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros.h"
#include "reports/RelatoriosComum.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

// Null while no window exists; the destructor sets it back to null, so code that tests it does not
// meet a deleted window.
TFrEditaNotaSai* FrEditaNotaSai = nullptr;

TFrEditaNotaSai& FrEditaNotaSaiJanela() { return JanelaSobDemanda(FrEditaNotaSai); }

// Opens one note from its code given as text. The checks come before the window is asked for, so a
// bad code creates none. " 42 " is taken as 42; "12a", blanks alone or a number beyond the range
// of int make toInt fail and get the second message, since isEmpty looks at the untrimmed text.
void AbreDetermNotaSai(const QString& codigo) {
    if (codigo.isEmpty()) throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA AbreDetermNotaSai: variável codnota está vazia"));
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok) throw Rotinasgerais::Erro(QStringLiteral("'") + codigo + QStringLiteral("' não é um valor inteiro válido"));
    if (n == 0) throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA AbreDetermNotaSai: variável codnota não pode ser zero"));
    FrEditaNotaSaiJanela().ExecutePeloCodigo(codigo);
}

using cadprod::Campo;
using cadprod::Dm;
using cadprod::Linha;
using cadprod::LinhaAtual;
using cadprod::Protege;
using editornota::Literal;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;
using namespace Geralbrevanton;

namespace {

constexpr int kLarguraLista = 300;

// Shown when an alteration or a deletion is asked for without a current row.
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// multi is true for DBGrid1, where several notes can be marked, and false for the grids of the
// view page.
ui::DBGrid* Grade(QWidget* pai, const char* nome, bool multi) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setMultiSelect(multi);
    return g;
}

// Turns a clicked title into a field name. A grid without a source, or a column outside 0 to
// ColumnCount() - 1, gives an empty name, which DBGrid1TitleClick takes as nothing to sort by.
QString CampoDaColuna(ui::DBGrid* grade, int coluna) {
    if (!grade->dataSource() || coluna < 0 || coluna >= grade->ColumnCount()) return QString();
    return grade->Column(coluna).FieldName();
}

// The years of the establishment's exercises, "SELECIONE O ANO" first and
// selected, without the list reacting to the refill.
void PreencheAnos(QComboBox* combo) {
    // Filling the box changes its index, and currentIndexChanged leads to AbreListaNotas, which
    // also turns to TabSheet1. FormShow refills the box while ExecutePeloCodigo is showing one
    // note on TabSheet6, so without the block the window would jump to the list.
    const QSignalBlocker bloqueio(combo);
    Dm().PreencheComboAnos(combo, false);
}

}  // namespace

// ============================================================ window helpers

void TFrEditaNotaSai::AoClicar(QAbstractButton* botao, void (TFrEditaNotaSai::*acao)()) {
    // Handlers such as BitBtn4Click throw on failure, so the call goes through Protege. With this
    // window as the context object the connection ends when the window does.
    connect(botao, &QAbstractButton::clicked, this, [this, acao] { Protege([this, acao] { (this->*acao)(); }); });
}

// Swaps the query of a grid. The ds argument is evaluated before the body runs, so when opening
// the new query throws, the grid keeps its old rows. The old query is released before the
// assignment, which would otherwise lose the way to give it back; the width limit comes last
// because it works on the new columns.
void TFrEditaNotaSai::Liga(ui::DBGrid* grade, ui::DataSource* ds, int largura) {
    Dm().LiberaGrade(grade);
    grade->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

// ============================================================ construction

TFrEditaNotaSai::TFrEditaNotaSai(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrEditaNotaSai"));
    setWindowTitle(QStringLiteral("Notas Fiscais de Saídas"));
    // CustomizeWindowHint drops the default decorations, so only the title and the close button
    // stay; there is no minimise or maximise button, and MostraModal opens the window maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    LabelServico = Titulo(this, QStringLiteral("dados do serviço"));
    LabelServico->setObjectName(QStringLiteral("LabelServico"));
    LabelTitulo = Titulo(this, QStringLiteral("NOTAS FISCAIS DE SAÍDAS"));
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    raiz->addWidget(LabelServico);
    raiz->addWidget(LabelTitulo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    // The Constroi calls add their pages to PageControl1, so it is created before them; hiding the
    // tabs and choosing TabSheet1 wait until the pages are in.
    ConstroiLista();
    ConstroiNota();
    ConstroiTransferencia();
    ConstroiRateio();
    ConstroiRelatorio();
    ConstroiExibicao();
    Rotinasgerais::EscondeAbas(PageControl1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    PainelServidor = new QLabel(StatusBar1);
    PainelServidor->setFixedWidth(200);
    PainelBanco = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(PainelServidor);
    StatusBar1->addWidget(PainelBanco, 1);
    raiz->addWidget(StatusBar1);
    PageControl1->setActivePage(TabSheet1);
    // The note, item, payment and installment panels ask before their
    // typing is dropped.
    registros::PoeNaPergunta(this);
    // Execute and ExecutePeloCodigo show the window through this hook, so another function can
    // take its place. It must return a QDialog code, since Execute compares the result with
    // Accepted. The maximised bit is added to the current window state and leaves the other bits
    // alone.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
    EscolheProduto = [] { return FrCadProdJanela().SelecionaProduto(); };
}

// The module pointer is tested here because the window may be destroyed when the query module is
// not there; the grids are then left alone.
TFrEditaNotaSai::~TFrEditaNotaSai() {
    for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGridNaoAutorizadas, DBGrid3, DBGrid4, DBGrid5, DBGrid6, DBGrid8, DBGrid9, DBGrid10})
        if (g && dmarquivos) dmarquivos->LiberaGrade(g);
    // Only the window the global pointer names may clear it; another instance going away must
    // leave it as it is.
    if (FrEditaNotaSai == this) FrEditaNotaSai = nullptr;
}

void TFrEditaNotaSai::ConstroiLista() {
    auto* l = cadprod::Pagina(PageControl1, TabSheet1, "TabSheet1", QStringLiteral("Notas"));
    auto* dica = new QLabel(QStringLiteral("DUPLO CLIQUE NA LINHA ABAIXO PARA ENTRAR NOS DETALHES DA NOTA CORRESPONDENTE"),
                            TabSheet1);
    l->addWidget(dica);
    // Describes a button as data: botao is the address of the member that will hold it, acao the
    // handler it calls. poe creates, stores, places and connects it, so the order of the entries
    // is the order on the screen.
    struct Item {
        QPushButton** botao;
        const char* nome;
        const char* legenda;
        void (TFrEditaNotaSai::*acao)();
    };
    const auto poe = [this](QHBoxLayout* linha, const Item& i) {
        *i.botao = Botao(TabSheet1, QLatin1String(i.nome), QString::fromUtf8(i.legenda));
        linha->addWidget(*i.botao);
        AoClicar(*i.botao, i.acao);
    };
    auto* l1 = new QHBoxLayout;
    for (const Item& i : {Item{&Button1, "Button1", "Pega notas dos XML´s importados", &TFrEditaNotaSai::Button1Click},
                          Item{&BitBtn1, "BitBtn1", "&Retornar", &TFrEditaNotaSai::BitBtn1Click},
                          Item{&Button3, "Button3", "&Adiciona", &TFrEditaNotaSai::Button3Click},
                          Item{&Button4, "Button4", "Altera", &TFrEditaNotaSai::Button4Click},
                          Item{&Button5, "Button5", "Exclui", &TFrEditaNotaSai::Button5Click}})
        poe(l1, i);
    CheckBox1 = new QCheckBox(QStringLiteral("Somente do exercício"), TabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    l1->addWidget(CheckBox1);
    // clicked comes from a click and not from setChecked, while currentIndexChanged of the year
    // box also fires on changes made in code; that is why PreencheAnos has to block the signals of
    // the box.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Protege([this] { CheckBox1Click(); }); });
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    auto* ra = new QLabel(QStringLiteral("Ano:"), TabSheet1);
    ra->setBuddy(ComboBox1);
    l1->addWidget(ra);
    l1->addWidget(ComboBox1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { Protege([this] { ComboBox1Change(); }); });
    l1->addStretch(1);
    l->addLayout(l1);
    auto* l2 = new QHBoxLayout;
    for (const Item& i : {Item{&Button22, "Button22", "Ver XML", &TFrEditaNotaSai::Button22Click},
                          Item{&Button23, "Button23", "Ver NFe Importado", &TFrEditaNotaSai::Button23Click},
                          Item{&Button24, "Button24", "IMPRIME", &TFrEditaNotaSai::Button24Click},
                          Item{&Button25, "Button25", "Exporta TXT", &TFrEditaNotaSai::Button25Click},
                          Item{&Button26, "Button26", "Caixa Sim", &TFrEditaNotaSai::Button26Click},
                          Item{&Button27, "Button27", "Caixa Não", &TFrEditaNotaSai::Button27Click},
                          Item{&Button31, "Button31", "Exibe Objeto Nota", &TFrEditaNotaSai::Button31Click}})
        poe(l2, i);
    l2->addStretch(1);
    l->addLayout(l2);
    DBGrid1 = Grade(TabSheet1, "DBGrid1", true);
    l->addWidget(DBGrid1, 1);
    connect(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { Protege([this, c] { DBGrid1TitleClick(c); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid1DblClick(); }); });

    PanelNota = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet1);
    PanelNota->setObjectName(QStringLiteral("PanelNota"));
    auto* pv = new QVBoxLayout(PanelNota);
    cadprod::CabecaPainel(PanelNota, pv, Label6, "Label6", QStringLiteral("operação"));
    auto* colunas = new QHBoxLayout;
    pv->addLayout(colunas);
    QFormLayout* forms[4];
    // Taken by reference so that the new layouts land in the array; coluna in the table below, 0
    // to 3, is the index into it.
    for (QFormLayout*& f : forms) {
        f = new QFormLayout;
        colunas->addLayout(f);
    }
    using cadprod::Caixa;
    // The visible boxes; rotulo is only the text on the screen. The database column is given in
    // CamposNota and can differ: Edit18 is labelled VLR FRETE and goes to VLRFRETENOTA. A new box
    // needs an entry here to exist and one there to be loaded and saved.
    const struct {
        QLineEdit** caixa;
        const char* nome;
        const char* rotulo;
        int coluna;
    } caixas[] = {
        {&Edit1, "Edit1", "CODIGO", 0},          {&Edit2, "Edit2", "CODIGOESTAB", 0},
        {&Edit6, "Edit6", "DATAEMISSAO", 0},     {&Edit7, "Edit7", "DATASAIDA", 0},
        {&Edit8, "Edit8", "DESTINATARIO", 0},    {&Edit9, "Edit9", "CODDOCTOFISCAL", 0},
        {&Edit10, "Edit10", "NUMEROINI", 0},     {&Edit11, "Edit11", "NUMEROFIM", 1},
        {&Edit12, "Edit12", "CFOP", 1},          {&Edit23, "Edit23", "CIFFOB", 1},
        {&Edit13, "Edit13", "TOTBCICMS", 1},     {&Edit14, "Edit14", "TOTICMS", 1},
        {&Edit15, "Edit15", "TOTBCICMSST", 1},   {&Edit16, "Edit16", "TOTICMSST", 1},
        {&Edit17, "Edit17", "TOTPRODUTOS", 2},   {&Edit21, "Edit21", "TOTIPI", 2},
        {&Edit18, "Edit18", "VLR FRETE", 2},     {&Edit19, "Edit19", "VLR SEGURO", 2},
        {&Edit20, "Edit20", "VLR DESP ACESSÓRIAS", 2}, {&Edit22, "Edit22", "VLRTOTNOTA", 2},
        {&Edit33, "Edit33", "SINTEGRA", 3},      {&Edit34, "Edit34", "EFD", 3},
        {&Edit35, "Edit35", "TIPO_EMITENTE", 3}, {&Edit66, "Edit66", "CAIXA?", 3},
        {&Edit36, "Edit36", "CHAVE_NFE", 3},
    };
    for (const auto& c : caixas) *c.caixa = Caixa(PanelNota, c.nome, QString::fromUtf8(c.rotulo), forms[c.coluna]);
    // Neither is typed: on an inclusion GravaNota takes CODIGO from the generator and CODIGOESTAB
    // from the current service, and an alteration leaves CODIGO out of the written columns.
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    // Display only: AbrePainelNota fills it from CHAVE_NFE, and since it is not among CamposNota
    // it is never written.
    Edit36->setReadOnly(true);
    for (QLineEdit* e : {Edit6, Edit7}) {
        // In a Qt mask 9 is a digit that must be typed and 0 one that may be missing, so day and
        // month need two digits each and the year takes up to four. The slashes belong to the
        // text: an untouched box reads "//" and not empty.
        e->setInputMask(QStringLiteral("99/99/0000;_"));
        e->setMaxLength(10);
    }
    for (QLineEdit* e : {Edit33, Edit34, Edit35, Edit66}) e->setMaxLength(1);
    // textEdited follows typing only and setText does not emit it, so the correction cannot call
    // itself. The box holds one character, so moving the cursor to the end does no harm.
    connect(Edit66, &QLineEdit::textEdited, Edit66, [this](const QString& t) {
        if (t != t.toUpper()) Edit66->setText(t.toUpper());
    });
    Button10 = Botao(PanelNota, QStringLiteral("Button10"), QStringLiteral("<< DEST"));
    AoClicar(Button10, &TFrEditaNotaSai::Button10Click);
    forms[0]->addRow(QString(), Button10);
    // The hidden sub-panel: order, batch and discount are written; the audit
    // columns are only cleared.
    auto* oculto = new QWidget(PanelNota);
    oculto->setObjectName(QStringLiteral("PanelOculto"));
    auto* fo = new QFormLayout(oculto);
    // These three stay in CamposNota although nobody sees them: an alteration loads them from the
    // row and writes them back, so the order, batch and discount of the note are kept.
    Edit3 = Caixa(oculto, "Edit3", QStringLiteral("CODPEDIDO"), fo);
    Edit4 = Caixa(oculto, "Edit4", QStringLiteral("CODIGOLOTE"), fo);
    Edit5 = Caixa(oculto, "Edit5", QStringLiteral("DESCONTO"), fo);
    for (const char* c : {"OPERADOR", "REVISOR", "CONTROLE", "DATA_INCLUSAO", "HORA_INCLUSAO", "LOGIN_INCLUSAO",
                          "DATA_ALTERACAO", "HORA_ALTERACAO", "LOGIN_ALTERACAO"}) {
        // The number of boxes made so far gives the name: the first of the nine is 24 + 0, Edit24,
        // and the last 24 + 8, Edit32, which fills the gap between Edit23 and Edit33.
        const QString nome = QStringLiteral("Edit%1").arg(24 + int(EditsAuditoria.size()));
        EditsAuditoria.push_back(Caixa(oculto, nome.toLatin1().constData(), QLatin1String(c), fo));
    }
    oculto->hide();
    pv->addWidget(oculto);
    BitBtn4 = Botao(PanelNota, QStringLiteral("BitBtn4"), QStringLiteral("&Salva"));
    BitBtn5 = Botao(PanelNota, QStringLiteral("BitBtn5"), QStringLiteral("&Desiste"));
    Linha(pv, {BitBtn4, BitBtn5});
    AoClicar(BitBtn4, &TFrEditaNotaSai::BitBtn4Click);
    AoClicar(BitBtn5, &TFrEditaNotaSai::BitBtn5Click);
    l->addWidget(PanelNota);
    PanelNota->hide();
}

void TFrEditaNotaSai::ConstroiExibicao() {
    auto* l = cadprod::Pagina(PageControl1, TabSheet6, "TabSheet6", QStringLiteral("Nota"));
    BitBtn11 = Botao(TabSheet6, QStringLiteral("BitBtn11"), QStringLiteral("&Retornar"));
    AoClicar(BitBtn11, &TFrEditaNotaSai::BitBtn11Click);
    Linha(l, {BitBtn11});
    l->addWidget(new QLabel(QStringLiteral("DUPLO CLIQUE NA NOTA PARA EDITÁ-LA"), TabSheet6));
    DBGrid6 = Grade(TabSheet6, "DBGrid6", false);
    DBGrid6->setMaximumHeight(120);
    l->addWidget(DBGrid6);
    connect(DBGrid6, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid6DblClick(); }); });
    PageControl3 = new ui::PageControl(TabSheet6);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    l->addWidget(PageControl3, 1);
    // pagina and grade are references, so the members passed in receive the new widgets. The
    // layout is returned so that the caller can add a line of totals under the grid.
    const auto sub = [this](QWidget*& pagina, const char* nome, const QString& legenda, ui::DBGrid*& grade,
                            const char* nomeGrade) {
        pagina = new QWidget;
        pagina->setObjectName(QLatin1String(nome));
        PageControl3->addPage(pagina, legenda);
        auto* sl = new QVBoxLayout(pagina);
        grade = Grade(pagina, nomeGrade, false);
        sl->addWidget(grade, 1);
        return sl;
    };
    auto* li = sub(TabVerItens, "TabVerItens", QStringLiteral(" ÍTENS PRODUTOS "), DBGrid8, "DBGrid8");
    // These addresses follow the order in which SomaItens puts its sums, and ExibeItensNota lists
    // the same labels in that order again; a swap in one place would show an amount under the
    // wrong caption.
    li->addWidget(CaixaTotais(TabVerItens, "Ver",
                              {&VerValorContabil, &VerBaseCalculo, &VerIcms, &VerIsentas, &VerOutras, &VerIcmsRetido,
                               &VerDiferenca}));
    auto* lr = sub(TabVerAVista, "TabVerAVista", QStringLiteral(" A VISTA "), DBGrid9, "DBGrid9");
    VerTotRctos = new QLabel(QStringLiteral("0,00"), TabVerAVista);
    VerTotRctos->setObjectName(QStringLiteral("VerTotRctos"));
    auto* rr = new QLabel(QStringLiteral("TOTAL"), TabVerAVista);
    rr->setBuddy(VerTotRctos);
    Linha(lr, {rr, VerTotRctos});
    auto* lp = sub(TabVerAPrazo, "TabVerAPrazo", QStringLiteral(" A PRAZO "), DBGrid10, "DBGrid10");
    VerTotParcelas = new QLabel(QStringLiteral("0,00"), TabVerAPrazo);
    VerTotParcelas->setObjectName(QStringLiteral("VerTotParcelas"));
    auto* rp = new QLabel(QStringLiteral("TOTAL"), TabVerAPrazo);
    rp->setBuddy(VerTotParcelas);
    Linha(lp, {rp, VerTotParcelas});
    sub(TabVerContabil, "TabVerContabil", QStringLiteral(" CONTABILIZAÇÃO "), DBGrid11, "DBGrid11");
}

void TFrEditaNotaSai::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Protege([this] { FormShow(); });
}

void TFrEditaNotaSai::closeEvent(QCloseEvent* event) {
    // Ignored at the outset, so the return below leaves the window open; what closes it is a
    // return button or done(), not the event.
    event->ignore();
    if (!registros::PaginasPodemSair(this)) return;
    // A note's page is left as its "&Retornar" leaves it (its totals
    // checked, its grids given back) before the window closes.
    if (PageControl1->ActivePage() == TabSheet2) BitBtn3->click();
    // BitBtn11Click ends the dialog itself, after which isVisible is false and done is not called
    // a second time. done is used because reject() is overridden in this class and would press a
    // button instead of closing.
    if (PageControl1->ActivePage() == TabSheet6) BitBtn11->click();
    if (isVisible()) done(QDialog::Rejected);
}

// QDialog calls reject for the Esc key. The override turns it into a press of the button that
// leaves the current page or panel, so that button's own steps run. isHidden asks for the panel's
// own state, whether or not its page is on the screen.
void TFrEditaNotaSai::reject() {
    QWidget* ativa = PageControl1->ActivePage();
    const auto pressiona = [](QPushButton* b) { b->click(); };
    // Over an open panel Esc is its "&Desiste", once its typing is let go.
    const auto desiste = [&pressiona](QWidget* painel, QPushButton* b) {
        // PodeSair may say no, and then nothing is pressed and the panel keeps its typing.
        if (registros::PainelDigitado::De(painel)->PodeSair()) pressiona(b);
    };
    if (ativa == TabSheet1)
        !PanelNota->isHidden() ? desiste(PanelNota, BitBtn5) : pressiona(BitBtn1);
    else if (ativa == TabSheet2) {
        QWidget* sub = PageControl2->ActivePage();
        if (sub == TabItens && !PanelItem->isHidden())
            desiste(PanelItem, BitBtn7);
        else if (sub == TabAVista && !PanelRcto->isHidden())
            desiste(PanelRcto, BitBtn20);
        else if (sub == TabAPrazo && !PanelParcela->isHidden())
            desiste(PanelParcela, BitBtn10);
        else
            pressiona(BitBtn3);
    } else if (ativa == TabSheet3)
        pressiona(BitBtn2);
    else if (ativa == TabSheet4)
        pressiona(BitBtn8);
    else if (ativa == TabSheet6)
        pressiona(BitBtn11);
    else
        QDialog::reject();
}

// ================================================================ entries

bool TFrEditaNotaSai::Execute(int codigoNota) {
    CodNotaAtual = codigoNota;
    setWindowTitle(Rotinasgerais::TextoVersao());
    // The list follows the year box as the window shows it.
    PreencheAnos(ComboBox1);
    // The year box has just been filled with its first entry selected, so the list opens without a
    // year. FormShow selects that same entry again when the window appears, so the box and the
    // list agree.
    AbreListaNotas(0, QString());
    const int r = MostraModal();
    // MostraModal comes back when the window has closed; the query is released only then because
    // the grid needs it while the window is open.
    Dm().LiberaGrade(DBGrid1);
    return r == QDialog::Accepted;
}

// Text that is not an int is refused before anything is shown. CodNotaAtual must be set before
// ExibeNota, whose queries read it, and the grids are filled before the modal loop starts, so the
// window opens on the note and not on the list.
void TFrEditaNotaSai::ExecutePeloCodigo(const QString& codigo) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok) throw Rotinasgerais::Erro(QStringLiteral("'") + codigo + QStringLiteral("' não é um valor inteiro válido"));
    CodNotaAtual = n;
    ExibeNota();
    MostraModal();
}

void TFrEditaNotaSai::FormShow() {
    LabelServico->setText(text::TextoParaJanela(servico.TextoServico()));
    // Without the query module the window still opens, with the server, the database and the years
    // left as they are.
    if (dmarquivos) {
        PainelServidor->setText(text::TextoParaJanela(dmarquivos->NomeServidor()));
        PainelBanco->setText(text::TextoParaJanela(dmarquivos->NomeBancoDeDados()));
        PreencheAnos(ComboBox1);
    }
}

// ============================================================== note list

void TFrEditaNotaSai::AbreListaNotas(int, const QString& ordem) {
    // Entry 0 is "SELECIONE O ANO" and -1 means an empty box; both give an empty year. From entry
    // 1 on the text of the entry is the filter.
    const QString ano = ComboBox1->currentIndex() <= 0 ? QString() : ComboBox1->currentText();
    Liga(DBGrid1, Dm().AuditCsNotasSai(QString(), ano, ordem), kLarguraLista);
    PageControl1->setActivePage(TabSheet1);
}

void TFrEditaNotaSai::ReabreListaNotas() {
    // Row and column are noted first, because AbreListaNotas replaces the query they belong to.
    // Without a current row linha stays 0 and the cursor is left on the row where the list opens.
    fb::Query* antes = LinhaAtual(DBGrid1);
    const int linha = antes ? antes->RecNo() : 0;
    const int coluna = DBGrid1->SelectedIndex();
    AbreListaNotas(0, QString());
    fb::Query* q = DBGrid1->DataSet();
    if (q && !q->IsEmpty() && linha > 0) {
        // FetchAll comes first so that RecordCount counts the whole list. The old position is then
        // capped: if row 12 of 12 was deleted, min(12, 11) puts the cursor on the new last row.
        q->FetchAll();
        q->setRecNo(std::min(linha, q->RecordCount()));
    }
    DBGrid1->setSelectedIndex(coluna);
}

void TFrEditaNotaSai::ComboBox1Change() { AbreListaNotas(0, QString()); }

// Sorts by opening the list again with the field name as its order. The order is not stored: the
// next opening with an empty ordem, such as the one after a save, drops it.
void TFrEditaNotaSai::DBGrid1TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid1, coluna);
    if (!campo.isEmpty()) AbreListaNotas(0, campo);
}

void TFrEditaNotaSai::CheckBox1Click() { AbreListaNotas(0, QString()); }

void TFrEditaNotaSai::DBGrid1DblClick() {
    fb::Query* q = LinhaAtual(DBGrid1);
    if (!q) return;
    // VoltaExibeNota tells the two ways into the details apart: 1 from the list, 2 from the view
    // page. CodNotaAtual is set here but not in DBGrid6DblClick, whose row was itself fetched by
    // that code.
    VoltaExibeNota = 1;
    CodNotaAtual = q->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    AbreDetalhesNota(*q);
}

// The qualified name matters: the override of reject() would find TabSheet1 active and press this
// button again, without end.
void TFrEditaNotaSai::BitBtn1Click() { QDialog::reject(); }

// ============================================================== edit panel

std::vector<editornota::Campo> TFrEditaNotaSai::CamposNota() const {
    using editornota::Campo;
    // Ties a box to its column and to the kind of SQL literal it becomes. Without a rotulo the
    // column name is the label, so TOTIPI stays TOTIPI while VLRFRETENOTA is called VLR FRETE.
    // GravaNota replaces entries 0 and 1 by position, so CODIGO and CODIGOESTAB must stay first
    // and in this order.
    const auto c = [](QLineEdit* e, const char* coluna, Literal l, const char* rotulo = nullptr) {
        Campo k;
        k.caixa = e;
        k.coluna = QLatin1String(coluna);
        k.literal = l;
        k.rotulo = rotulo ? QString::fromUtf8(rotulo) : k.coluna;
        return k;
    };
    // In the order of the columns of the insertion.
    return {c(Edit1, "CODIGO", Literal::Inteiro),
            c(Edit2, "CODIGOESTAB", Literal::Inteiro),
            c(Edit3, "CODPEDIDO", Literal::Inteiro),
            c(Edit4, "CODIGOLOTE", Literal::Inteiro),
            c(Edit5, "DESCONTO", Literal::Valor),
            c(Edit6, "DATAEMISSAO", Literal::Data),
            c(Edit7, "DATASAIDA", Literal::Data),
            c(Edit8, "DESTINATARIO", Literal::Inteiro),
            c(Edit9, "CODDOCTOFISCAL", Literal::Inteiro),
            c(Edit10, "NUMEROINI", Literal::Inteiro),
            c(Edit11, "NUMEROFIM", Literal::Inteiro),
            c(Edit12, "CFOP", Literal::Texto),
            c(Edit13, "TOTBCICMS", Literal::Valor),
            c(Edit14, "TOTICMS", Literal::Valor),
            c(Edit15, "TOTBCICMSST", Literal::Valor),
            c(Edit16, "TOTICMSST", Literal::Valor),
            c(Edit17, "TOTPRODUTOS", Literal::Valor),
            c(Edit18, "VLRFRETENOTA", Literal::Valor, "VLR FRETE"),
            c(Edit19, "VLRSEGNOTA", Literal::Valor, "VLR SEGURO"),
            c(Edit20, "VLRDESPACESNOTA", Literal::Valor, "VLR DESP ACESSÓRIAS"),
            c(Edit21, "TOTIPI", Literal::Valor),
            c(Edit22, "VLRTOTNOTA", Literal::Valor),
            c(Edit23, "CIFFOB", Literal::Inteiro),
            c(Edit66, "CAIXA", Literal::Texto, "CAIXA?"),
            c(Edit33, "SINTEGRA", Literal::Texto),
            c(Edit34, "EFD", Literal::Texto),
            c(Edit35, "TIPO_EMITENTE", Literal::Texto)};
}

// operacao is 1 for an inclusion, 2 for an alteration and 3 for a deletion, and is kept in
// OperacaoNota, by which GravaNota chooses what to write. Only the inclusion works without a
// current row.
void TFrEditaNotaSai::AbrePainelNota(int operacao) {
    if (operacao == 1) {
        OperacaoNota = 1;
        Label6->setText(QStringLiteral("INCLUSÃO"));
        // The boxes can still hold the note loaded last, since BitBtn5Click hides the panel
        // without clearing it.
        editornota::LimpaCampos(CamposNota());
        Edit36->clear();
        for (QLineEdit* e : EditsAuditoria) e->clear();
        PanelNota->show();
        Edit6->setFocus();
        return;
    }
    fb::Query* q = LinhaAtual(DBGrid1);
    // A row with an empty CODIGO counts as no row. The method returns before OperacaoNota and the
    // boxes are touched, so a refused call changes nothing.
    if (!q || q->FieldByName(QStringLiteral("CODIGO")).AsString().isEmpty()) {
        ui::ShowMessage(kVazia);
        return;
    }
    OperacaoNota = operacao;
    Label6->setText(operacao == 2 ? QStringLiteral("ALTERACÃO") : QStringLiteral("EXCLUSÃO"));
    editornota::CarregaCampos(CamposNota(), *q);
    Edit36->setText(q->FieldByName(QStringLiteral("CHAVE_NFE")).AsString());
    PanelNota->show();
    // A deletion has nothing to type, so the focus goes to the button that starts it.
    if (operacao == 2)
        Edit6->setFocus();
    else
        BitBtn4->setFocus();
}

void TFrEditaNotaSai::Button3Click() { AbrePainelNota(1); }
void TFrEditaNotaSai::Button4Click() { AbrePainelNota(2); }
void TFrEditaNotaSai::Button5Click() { AbrePainelNota(3); }
void TFrEditaNotaSai::BitBtn5Click() { PanelNota->hide(); }

// Handlers are tried in order, so Erro stands first: a refusal keeps its own words, while other
// exceptions, such as a failed command, get the name of the routine in front and become an Erro.
void TFrEditaNotaSai::BitBtn4Click() {
    try {
        GravaNota();
    } catch (const Rotinasgerais::Erro&) {
        // A box that was refused: named, nothing written, the panel stays.
        throw;
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn4Click: ") + consulta::TextoDoErro(e));
    }
}

// Carries out what the panel was opened for. On an inclusion or alteration the boxes, the period
// and the question come before the statement, so a refusal at any of them writes nothing. A date
// outside the period leaves the panel open to be corrected; a No closes it.
void TFrEditaNotaSai::GravaNota() {
    Tdmarquivos& dm = Dm();
    ListaSql.clear();
    const std::vector<editornota::Campo> campos = CamposNota();
    if (OperacaoNota == 1 || OperacaoNota == 2) {
        // Every box is checked before anything else.
        QStringList valores = editornota::Literais(campos);
        const TDataPeriodo periodo = dm.ObtemPeriodoEstab();
        if (!periodo.Contem(Edit6->text())) {
            ui::ShowMessage(QStringLiteral("data de emissão (") + Edit6->text() + QStringLiteral(") fora do período fiscalizado"));
            return;
        }
        if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label6->text() +
                                     QStringLiteral(". Confirma esta operação"))) {
            PanelNota->hide();
            return;
        }
        QStringList colunas;
        for (const editornota::Campo& c : campos) colunas << c.coluna;
        if (OperacaoNota == 1) {
            // Position 1 is CODIGOESTAB; its box was cleared for the inclusion, so the code of the
            // current establishment is put in its place.
            valores[1] = editornota::ChaveInteira(QStringLiteral("CODIGOESTAB"), servico.Estab.CODIGO);
            // The key is drawn and used within one unit: if the generator gives 4711, valores[0]
            // becomes "4711" before MontaInsert builds the text. Position 0 held the literal of
            // the empty CODIGO box until then.
            dm.Unidade([&] {
                valores[0] = QString::number(dm.PegaGenProcedure(AUD_SAI000_NOTAS));
                editornota::MontaInsert(ListaSql, AUD_SAI000_NOTAS, colunas, valores);
                dm.ComandoNaUnidade(ListaSql);
            });
        } else {
            const QString chave = editornota::ChaveInteira(QStringLiteral("CODIGO"), cadprod::Campo(DBGrid1, "CODIGO"));
            // Columns and values are paired by position, so both lose their first entry or every
            // value would move to a wrong column. This keeps CODIGO, the key of the row, out of
            // the changed columns.
            colunas.removeFirst();
            valores.removeFirst();
            editornota::MontaUpdate(ListaSql, AUD_SAI000_NOTAS, colunas, valores, 0, chave);
            dm.EnviaComandoDb(ListaSql);
        }
    } else if (OperacaoNota == 3) {
        const QString chave = editornota::ChaveInteira(QStringLiteral("CODIGO"), cadprod::Campo(DBGrid1, "CODIGO"));
        if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label6->text() +
                                     QStringLiteral(". Confirma esta operação"))) {
            PanelNota->hide();
            return;
        }
        // Anything but 0 stops the deletion. It is asked before the unit begins, so at this point
        // nothing has been deleted.
        if (dm.MotivoNaoExcluirNotaSai(chave) != 0) {
            ui::ShowMessage(QStringLiteral("registro não pode ser excluido por ER ÍTENS de produto lançado nela."));
            PanelNota->hide();
            return;
        }
        // The note goes with its receipts and installments, or nothing goes.
        dm.Unidade([&] {
            // Receipts and installments go before the note they point to through CODIGONOTA. The
            // list is emptied on each pass because << appends: without it the second command would
            // carry the text of the first.
            for (const QString& t : {AUD_SAI003_RCTOS, AUD_SAI004_PARCEL}) {
                ListaSql.clear();
                ListaSql << QStringLiteral("DELETE FROM  ") + t << QStringLiteral("WHERE CODIGONOTA = ") + chave;
                dm.ComandoNaUnidade(ListaSql);
            }
            ListaSql.clear();
            editornota::MontaDelete(ListaSql, AUD_SAI000_NOTAS, chave);
            dm.ComandoNaUnidade(ListaSql);
        });
    } else {
        // With any other operation nothing was written, so the list is not read again.
        return;
    }
    // Reached only after a write that went through: an exception above leaves the panel open with
    // its typing. The list is read again to show the change, in the order that an empty ordem
    // gives.
    AbreListaNotas(0, QString());
    PanelNota->hide();
}

// ============================================================ view page

void TFrEditaNotaSai::ExibeNota() {
    // Each step reads CodNotaAtual, which must be set before, and turns to its own sub-page, so a
    // step can also be called alone to refresh its part. Called in a row they would leave the view
    // on TabVerContabil, the page of the last one.
    ExibeCabecalhoNota();
    ExibeItensNota();
    ExibeRctosNota();
    ExibeParcelasNota();
    ExibeContabilNota();
    // The view opens on the items.
    PageControl3->setActivePage(TabVerItens);
}

void TFrEditaNotaSai::ExibeCabecalhoNota() {
    Liga(DBGrid6, Dm().AuditCsNotaSaiPeloCodigo(QString::number(CodNotaAtual)), 300);
    PageControl1->setActivePage(TabSheet6);
    PageControl3->setActivePage(TabVerItens);
}

void TFrEditaNotaSai::ExibeItensNota() {
    Liga(DBGrid8, Dm().AbreCsProdsNotaSai(QString::number(CodNotaAtual), QString()), 300);
    // Comes after Liga, since the sums are taken over the rows the grid now holds. The labels must
    // follow the order of the sums in SomaItens: value, base, ICMS, exempt, others, withheld,
    // difference.
    SomaItens(DBGrid8, {VerValorContabil, VerBaseCalculo, VerIcms, VerIsentas, VerOutras, VerIcmsRetido, VerDiferenca});
    PageControl1->setActivePage(TabSheet6);
    PageControl3->setActivePage(TabVerItens);
}

void TFrEditaNotaSai::ExibeRctosNota() {
    // The receipts and the installments are shown alike: grid first, then the sum of VALOR in the
    // label below it.
    Liga(DBGrid9, Dm().AudNotasSaiRctos(QString::number(CodNotaAtual), QString()), 250);
    SomaValor(DBGrid9, VerTotRctos);
    PageControl1->setActivePage(TabSheet6);
    PageControl3->setActivePage(TabVerAVista);
}

void TFrEditaNotaSai::ExibeParcelasNota() {
    Liga(DBGrid10, Dm().AudNotaSaiParcel(QString::number(CodNotaAtual), QString()), 250);
    SomaValor(DBGrid10, VerTotParcelas);
    PageControl1->setActivePage(TabSheet6);
    PageControl3->setActivePage(TabVerAPrazo);
}

void TFrEditaNotaSai::ExibeContabilNota() {
    Dm().LiberaGrade(DBGrid11);
    PageControl1->setActivePage(TabSheet6);
    PageControl3->setActivePage(TabVerContabil);
}

void TFrEditaNotaSai::DBGrid6DblClick() {
    fb::Query* q = LinhaAtual(DBGrid6);
    if (!q) return;
    VoltaExibeNota = 2;
    AbreDetalhesNota(*q);
}

void TFrEditaNotaSai::BitBtn11Click() {
    for (ui::DBGrid* g : {DBGrid6, DBGrid8, DBGrid9, DBGrid10}) Dm().LiberaGrade(g);
    // Called by its qualified name because the override would find TabSheet6 active and press this
    // button again. The grids are given back before the dialog ends.
    QDialog::reject();
}

// ================================================================ totals

namespace {

// The exact sum of a money column over every row of the grid (a missing value
// counts 0); the dataset goes back to its first row.
fb::Decimal Soma(fb::Query* q, const QString& coluna) {
    // The value is a whole number at scale -2, so it counts hundredths: 12.50 is held as 1250. A
    // null, closed or empty query gives this zero.
    fb::Decimal total{0, -2};
    if (!q || !q->Active()) return total;
    for (q->First(); !q->Eof(); q->Next()) {
        const fb::Field f = q->FieldByName(coluna);
        if (f.IsNull()) continue;
        // Brings each amount to hundredths before adding: 7.5 held as 75 at scale -1 becomes 750.
        // Adding the bare values would mix units when the column has another scale.
        total.value += f.AsDecimal().rescaled(-2).value;
    }
    q->First();
    return total;
}

}  // namespace

void TFrEditaNotaSai::SomaItens(ui::DBGrid* grade, const std::vector<QLabel*>& rotulos) {
    // Each Soma call walks all the rows and goes back to the first one, so the calls can follow
    // one another on the same query, which ends on its first row.
    fb::Query* q = grade->DataSet();
    const fb::Decimal contabil = Soma(q, QStringLiteral("VALORPRODUTO"));
    const fb::Decimal base = Soma(q, QStringLiteral("BCICMS"));
    const fb::Decimal icms = Soma(q, QStringLiteral("ICMS"));
    const fb::Decimal isentas = Soma(q, QStringLiteral("ISENTAS"));
    const fb::Decimal outras = Soma(q, QStringLiteral("OUTRAS"));
    const fb::Decimal retido = Soma(q, QStringLiteral("ICMSST"));
    // The ICMS is not part of the difference.
    const fb::Decimal diferenca{contabil.value - base.value - isentas.value - outras.value - retido.value, -2};
    // Same order as the captions in CaixaTotais. With a value of 1000.00, base 800.00, exempt
    // 150.00, others 0.00 and withheld 20.00 the difference is 100000 - 80000 - 15000 - 0 - 2000 =
    // 3000 hundredths, shown as 30,00.
    const fb::Decimal valores[] = {contabil, base, icms, isentas, outras, retido, diferenca};
    // Ends with the shorter of the two lists, so a caller may pass fewer than seven labels and
    // gets the first sums.
    for (size_t i = 0; i < rotulos.size() && i < 7; ++i)
        rotulos[i]->setText(text::TextoParaJanela(relatorios::FormataValorExato(valores[i])));
}

// Takes the addresses of the label members because the labels do not exist yet; each is created
// here and stored through its address. The object name is the prefix plus the stem, so "Ver" and
// "Icms" give VerIcms, and boxes with different prefixes do not share names.
QGroupBox* TFrEditaNotaSai::CaixaTotais(QWidget* pai, const char* prefixo, const std::vector<QLabel**>& rotulos) {
    static const char* const somas[][2] = {{"ValorContabil", "Valor Contábil"}, {"BaseCalculo", "Base Cálculo"},
                                           {"Icms", "ICMS"},                    {"Isentas", "Isentas"},
                                           {"Outras", "Outras"},                {"IcmsRetido", "ICMS Retido"},
                                           {"Diferenca", "Diferença"}};
    auto* totais = new QGroupBox(QStringLiteral(" TOTAIS "), pai);
    auto* tl = new QHBoxLayout(totais);
    for (size_t i = 0; i < rotulos.size() && i < std::size(somas); ++i) {
        QLabel*& valor = *rotulos[i];
        valor = new QLabel(QStringLiteral("0,00"), totais);
        valor->setObjectName(QLatin1String(prefixo) + QLatin1String(somas[i][0]));
        auto* r = new QLabel(QString::fromUtf8(somas[i][1]), totais);
        r->setBuddy(valor);
        tl->addWidget(r);
        tl->addWidget(valor);
    }
    return totais;
}

// Works on a grid whose query has a VALOR column, as receipts and installments do. The exact sum
// is returned besides being shown, so a caller can compute with it and need not read the formatted
// label back.
fb::Decimal TFrEditaNotaSai::SomaValor(ui::DBGrid* grade, QLabel* rotulo) {
    const fb::Decimal total = Soma(grade->DataSet(), QStringLiteral("VALOR"));
    rotulo->setText(text::TextoParaJanela(relatorios::FormataValorExato(total)));
    return total;
}

// "<< DEST": the recipient chosen in the emitter register goes into its box.
void TFrEditaNotaSai::Button10Click() {
    // An empty code means that no recipient was chosen; the box then keeps what it had. The choice
    // only fills the box, and the note changes when the panel is saved.
    const QString codigo = JanelaSobDemanda(FrCadastros).SelecionaEmitDestin();
    if (!codigo.isEmpty()) Edit8->setText(codigo);
}
