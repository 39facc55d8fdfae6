// The MVA tables and anticipation comparison window: the flat lists of the
// company MVA tables with their picks and filter, one item's NCMs or
// sub-items under its branch, and the three comparisons with their
// reordering, export and note launcher.

#include "mva/TFrConsultas4.h"

#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "mva/JanelasMvaComum.h"
#include "records/TFiltroItemMva1.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// Serves several modal lists from one dialog: two entries return a TInfMva built from the accepted
// row, one returns a code, and two return the modal result. Each entry loads its grid through an
// Abre method, runs MostraModal, reads the row if it needs one and gives the query back, also when
// an exception passes. The Abre methods end in Mostra, which selects the page and updates the note
// buttons. From the item list two detail pages open under a header filled by walking from the item
// up to its validity period. The comparison grids reload in the order of the clicked title.
TFrConsultas4* FrConsultas4 = nullptr;

using namespace mvajanelas;

namespace {

// Passed to Carrega for the full lists and comparisons; the two pages that belong to one item use
// the smaller value below.
constexpr int kLargura = 200;
constexpr int kLarguraItem = 150;

QWidget* NovaPagina(ui::PageControl* paginas, const char* nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    // The page has no parent when it is created; it joins the window through addPage, so the
    // caller can build its layout straight away.
    paginas->addPage(p, legenda);
    return p;
}

ui::PageControl* NovasPaginas(QWidget* pai, const char* nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(QLatin1String(nome));
    return p;
}

// A caption with its box as buddy, in the layout.
template <class W>
W* Rotulado(QWidget* pai, const char* nome, const QString& rotulo, QBoxLayout* layout) {
    // W has to be a widget that can be built from its parent alone, as QComboBox and QLineEdit
    // are. The label goes into the layout first, which puts the caption to the left of the box in
    // the horizontal rows used here.
    auto* w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    auto* r = new QLabel(rotulo, pai);
    r->setBuddy(w);
    layout->addWidget(r);
    layout->addWidget(w);
    return w;
}

// The key of the grid's current row; raises when there is none.
QString CodigoDaLinha(ui::DBGrid* grade) {
    // An empty code counts as no selection, so a row without a CODIGO raises in the same way as a
    // grid without rows.
    const QString codigo = Campo(grade, "CODIGO");
    if (codigo.isEmpty()) throw Rotinasgerais::Erro(QStringLiteral("nenhum registro selecionado"));
    return codigo;
}

}  // namespace

// ============================================================ construction

TFrConsultas4::TFrConsultas4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConsultas4"));
    setWindowTitle(QStringLiteral("Brevanton2 - consultas MVA"));
    // Only the title and the maximise button are requested, so the title bar has no close button
    // and each page offers its own way back.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = NovasPaginas(this, "PageControl1");
    raiz->addWidget(PageControl1, 1);
    // The three builders must run before Mostra below: it enables Button4 and Button5, which
    // ConstroiComparacoes creates, and it would meet null pointers otherwise. PageControlTab4,
    // whose tabs are handled next, comes from the same builder.
    ConstroiSubitens();
    ConstroiComparacoes();
    ConstroiItens();
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab4);
    StatusBar1 = BarraStatus(this, PainelServidor, PainelBanco);
    raiz->addWidget(StatusBar1);
    Mostra(TabSheet1);
    // Kept as a replaceable function so that the entries do not depend on exec(). The entries that
    // read a row do so only when the returned value is QDialog::Accepted.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
}

TFrConsultas4::~TFrConsultas4() {
    // Leaves the global alone when it refers to another instance of the window.
    if (FrConsultas4 == this) FrConsultas4 = nullptr;
}

void TFrConsultas4::ConstroiSubitens() {
    TabSheet1 = NovaPagina(PageControl1, "TabSheet1", QStringLiteral("SUB-ITENS"));
    auto* l = new QVBoxLayout(TabSheet1);
    l->addWidget(Titulo(TabSheet1, QStringLiteral("CONSULTA SUB-ITENS MVAs TODOS")));
    auto* linha = new QHBoxLayout;
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("&Retorna"));
    AoClicar(this, BitBtn1, [this] { BitBtn1Click(); });
    linha->addWidget(BitBtn1);
    auto* filtro = new QGroupBox(QStringLiteral(" FILTRA MVA "), TabSheet1);
    filtro->setObjectName(QStringLiteral("GroupBoxFiltro"));
    auto* fl = new QHBoxLayout(filtro);
    ComboBox1 = Rotulado<QComboBox>(filtro, "ComboBox1", QStringLiteral("CAMPO>"), fl);
    ComboBox1->setMinimumWidth(200);
    Edit1 = Rotulado<QLineEdit>(filtro, "Edit1", QStringLiteral("CONTEÚDO:"), fl);
    Button6 = Botao(filtro, "Button6", QStringLiteral("Filtra"));
    Button7 = Botao(filtro, "Button7", QStringLiteral("NÃO Filtra"));
    fl->addWidget(Button6);
    fl->addWidget(Button7);
    AoClicar(this, Button6, [this] { Button6Click(); });
    AoClicar(this, Button7, [this] { Button7Click(); });
    linha->addWidget(filtro, 1);
    l->addLayout(linha);
    DBGrid1 = Grade(TabSheet1, "DBGrid1");
    l->addWidget(DBGrid1, 1);
    // Goes through janela::Protege so that an error raised by the handler does not cross Qt's
    // signal delivery; the other grid connections of this window do the same.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid1DblClick(); }); });
}

void TFrConsultas4::ConstroiComparacoes() {
    // Each item's situation.
    TabSheet2 = NovaPagina(PageControl1, "TabSheet2", QStringLiteral("SITUAÇÃO"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    l2->addWidget(Titulo(TabSheet2, QStringLiteral("COMPARATIVO SITUAÇÃO ANTECIPA POR ITEM")));
    BitBtn2 = Botao(TabSheet2, "BitBtn2", QStringLiteral("&Retorna"));
    Button1 = Botao(TabSheet2, "Button1", QStringLiteral("Exporta Planilha"));
    // The comparison pages simply reject. Their queries are not released here but by the entry
    // method once MostraModal has returned.
    AoClicar(this, BitBtn2, [this] { reject(); });
    AoClicar(this, Button1, [this] { Button1Click(); });
    auto* b2 = new QHBoxLayout;
    b2->addWidget(BitBtn2);
    b2->addWidget(Button1);
    b2->addStretch(1);
    l2->addLayout(b2);
    DBGrid2 = Grade(TabSheet2, "DBGrid2");
    l2->addWidget(DBGrid2, 1);

    // Partial against total per product.
    TabSheet3 = NovaPagina(PageControl1, "TabSheet3", QStringLiteral("POR ÍTENS"));
    auto* l3 = new QVBoxLayout(TabSheet3);
    l3->addWidget(Titulo(TabSheet3, QStringLiteral("COMPARATIVO ANTECIPAÇÕES POR ÍTENS")));
    BitBtn3 = Botao(TabSheet3, "BitBtn3", QStringLiteral("&Retorna"));
    Button2 = Botao(TabSheet3, "Button2", QStringLiteral("Exporta Planilha"));
    Button5 = Botao(TabSheet3, "Button5", QStringLiteral("Ver nota"));
    // The export of this page has no handler; only the situation page connects one, in
    // Button1Click.
    SemAcao(Button2);
    AoClicar(this, BitBtn3, [this] { reject(); });
    AoClicar(this, Button5, [this] { Button5Click(); });
    auto* b3 = new QHBoxLayout;
    for (QPushButton* b : {BitBtn3, Button2, Button5}) b3->addWidget(b);
    b3->addStretch(1);
    l3->addLayout(b3);
    DBGrid3 = Grade(TabSheet3, "DBGrid3");
    l3->addWidget(DBGrid3, 1);
    // The clicked column index is copied into both lambdas, because the inner one is handed on to
    // Protege and must carry its own value.
    connect(DBGrid3, &ui::DBGrid::titleClicked, this,
            [this](int c) { janela::Protege([this, c] { DBGrid3TitleClick(c); }); });

    // Partial against total per note.
    TabSheet4 = NovaPagina(PageControl1, "TabSheet4", QStringLiteral("POR NOTAS"));
    auto* l4 = new QVBoxLayout(TabSheet4);
    l4->addWidget(Titulo(TabSheet4, QStringLiteral("COMPARATIVO ANTECIPAÇÕES POR NOTAS")));
    PageControlTab4 = NovasPaginas(TabSheet4, "PageControlTab4");
    l4->addWidget(PageControlTab4, 1);
    TabSheet4_1 = NovaPagina(PageControlTab4, "TabSheet4_1", QStringLiteral("TOTAIS POR NOTA "));
    auto* l41 = new QVBoxLayout(TabSheet4_1);
    l41->addWidget(new QLabel(QStringLiteral("TOTAIS POR NOTA "), TabSheet4_1));
    BitBtn4 = Botao(TabSheet4_1, "BitBtn4", QStringLiteral("&Retorna"));
    Button3 = Botao(TabSheet4_1, "Button3", QStringLiteral("Exporta Planilha"));
    Button4 = Botao(TabSheet4_1, "Button4", QStringLiteral("Ver nota"));
    SemAcao(Button3);
    AoClicar(this, BitBtn4, [this] { reject(); });
    AoClicar(this, Button4, [this] { Button4Click(); });
    auto* b4 = new QHBoxLayout;
    for (QPushButton* b : {BitBtn4, Button3, Button4}) b4->addWidget(b);
    b4->addStretch(1);
    l41->addLayout(b4);
    l41->addWidget(
        new QLabel(QStringLiteral("Duplo clique na ligra na grade abaixo para ver ítens da nota"), TabSheet4_1));
    DBGrid4 = Grade(TabSheet4_1, "DBGrid4");
    l41->addWidget(DBGrid4, 1);
    connect(DBGrid4, &ui::DBGrid::titleClicked, this,
            [this](int c) { janela::Protege([this, c] { DBGrid4TitleClick(c); }); });
    TabSheet4_2 = NovaPagina(PageControlTab4, "TabSheet4_2", QStringLiteral("ÍTENS DA NOTA"));
    // The page stays empty and disabled; no code here activates it.
    TabSheet4_2->setEnabled(false);

    // The base of the per-note report: not part of this window's work.
    TabSheet5 = NovaPagina(PageControl1, "TabSheet5", QStringLiteral("BASE RELATÓRIO"));
    auto* l5 = new QVBoxLayout(TabSheet5);
    l5->addWidget(Titulo(TabSheet5, QStringLiteral("CONSULTA BASE RELATORIO ANTEC. PARCIAL - TOTAL POR NOTA")));
    PageControlTab5 = NovasPaginas(TabSheet5, "PageControlTab5");
    l5->addWidget(PageControlTab5, 1);
    TabSheet5_1 = NovaPagina(PageControlTab5, "TabSheet5_1", QStringLiteral("TOTAL POR NOTA"));
    auto* l51 = new QVBoxLayout(TabSheet5_1);
    BitBtn5 = Botao(TabSheet5_1, "BitBtn5", QStringLiteral("&Retorna"));
    AoClicar(this, BitBtn5, [this] { reject(); });
    l51->addWidget(BitBtn5, 0, Qt::AlignLeft);
    DBGrid5 = Grade(TabSheet5_1, "DBGrid5");
    l51->addWidget(DBGrid5, 1);
    // Disabling the page disables all the controls on it, so none of them needs to be switched off
    // separately.
    TabSheet5->setEnabled(false);
}

TFrConsultas4::Cabecalho TFrConsultas4::ConstroiCabecalho(QWidget* pagina, QBoxLayout* layout, const char* sufixo) {
    // Filled through pointers to its fields while the labels are built, then returned by value.
    // What the caller stores are the label pointers, and the labels themselves belong to the group
    // boxes.
    Cabecalho c;
    auto* linha = new QHBoxLayout;
    // Builds one framed group with a caption and a value label per row, and stores each value
    // label through the given address. It captures by reference, which is sound because it is used
    // only inside this method.
    const auto grupo = [&](const QString& titulo, std::initializer_list<std::pair<const char*, QLabel**>> campos) {
        auto* g = new QGroupBox(titulo, pagina);
        g->setObjectName(QStringLiteral("GroupBox") + QString::fromUtf8(sufixo) + QString::number(linha->count()));
        auto* gl = new QGridLayout(g);
        int i = 0;
        for (const auto& campo : campos) {
            auto* valor = new QLabel(g);
            // The group joins the row only after its labels are made, so count() is 0 for the
            // first group and 1 for the second. With the suffix "Ncm" the value of "DATA INICIAL:"
            // is therefore "LabelNcm0_2".
            valor->setObjectName(QStringLiteral("Label") + QString::fromUtf8(sufixo) + QString::number(linha->count()) +
                                 QLatin1Char('_') + QString::number(i));
            // Lets the user select and copy a value, which a plain label does not allow.
            valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
            auto* rotulo = new QLabel(QString::fromUtf8(campo.first), g);
            rotulo->setBuddy(valor);
            gl->addWidget(rotulo, i, 0);
            gl->addWidget(valor, i, 1);
            *campo.second = valor;
            ++i;
        }
        gl->setColumnStretch(1, 1);
        linha->addWidget(g, 1);
    };
    // The order of the pairs is the order of the rows on the screen; the address beside each
    // caption ties it to the field that MostraItem fills.
    grupo(QStringLiteral(" DADOS DA VIGÊNCIA CONSULTADA "),
          {{"CÓDIGO:", &c.codigo}, {"DESCRIÇÃO:", &c.descricao}, {"DATA INICIAL:", &c.inicio}, {"DATA FINAL:", &c.fim}});
    grupo(QStringLiteral(" DADOS DO ÍTEM SELECIONADO "),
          {{"GRUPO:", &c.grupo}, {"SUB GRUPO:", &c.subGrupo}, {"ITEM:", &c.item}, {"ITEM DO ANEXO:", &c.itemAnexo}});
    layout->addLayout(linha);
    return c;
}

void TFrConsultas4::ConstroiItens() {
    TabSheet6 = NovaPagina(PageControl1, "TabSheet6", QStringLiteral("ÍTENS"));
    auto* l6 = new QVBoxLayout(TabSheet6);
    PageControlTab6 = NovasPaginas(TabSheet6, "PageControlTab6");
    l6->addWidget(PageControlTab6, 1);

    TabSheet6_1 = NovaPagina(PageControlTab6, "TabSheet6_1", QStringLiteral("ÍTENS MVA"));
    auto* l61 = new QVBoxLayout(TabSheet6_1);
    l61->addWidget(Titulo(TabSheet6_1, QStringLiteral("CONSULTA ITENS MVAs TODOS")));
    auto* linha = new QHBoxLayout;
    BitBtn6 = Botao(TabSheet6_1, "BitBtn6", QStringLiteral("&Retorna"));
    // Shares the handler of the sub-items page, since leaving either list means the same: the
    // dialog is rejected.
    AoClicar(this, BitBtn6, [this] { BitBtn1Click(); });
    linha->addWidget(BitBtn6);
    // The item list is not filtered: its filter group is shown disabled.
    GroupBoxFiltroItens = new QGroupBox(QStringLiteral(" FILTRA MVA "), TabSheet6_1);
    GroupBoxFiltroItens->setObjectName(QStringLiteral("GroupBoxFiltroItens"));
    auto* fl = new QHBoxLayout(GroupBoxFiltroItens);
    ComboBox2 = Rotulado<QComboBox>(GroupBoxFiltroItens, "ComboBox2", QStringLiteral("CAMPO>"), fl);
    Edit2 = Rotulado<QLineEdit>(GroupBoxFiltroItens, "Edit2", QStringLiteral("CONTEÚDO:"), fl);
    Button8 = Botao(GroupBoxFiltroItens, "Button8", QStringLiteral("Filtra"));
    Button9 = Botao(GroupBoxFiltroItens, "Button9", QStringLiteral("NÃO Filtra"));
    fl->addWidget(Button8);
    fl->addWidget(Button9);
    // Disabling the group covers both boxes and both buttons, which have no handlers connected.
    GroupBoxFiltroItens->setEnabled(false);
    linha->addWidget(GroupBoxFiltroItens, 1);
    Button10 = Botao(TabSheet6_1, "Button10", QStringLiteral("NCMs do Ítem selecionado"));
    Button11 = Botao(TabSheet6_1, "Button11", QStringLiteral("SUB-ÍTENS do Ítem selecionado"));
    AoClicar(this, Button10, [this] { Button10Click(); });
    AoClicar(this, Button11, [this] { Button11Click(); });
    linha->addWidget(Button10);
    linha->addWidget(Button11);
    l61->addLayout(linha);
    DBGrid6 = Grade(TabSheet6_1, "DBGrid6");
    l61->addWidget(DBGrid6, 1);
    connect(DBGrid6, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid6DblClick(); }); });

    TabSheet6_2 = NovaPagina(PageControlTab6, "TabSheet6_2", QStringLiteral("NCMs do ÍTEM"));
    auto* l62 = new QVBoxLayout(TabSheet6_2);
    l62->addWidget(Titulo(TabSheet6_2, QStringLiteral("NCMs do ÍTEM SELECIONADO")));
    auto* linha62 = new QHBoxLayout;
    BitBtn7 = Botao(TabSheet6_2, "BitBtn7", QStringLiteral("&Retorna"));
    AoClicar(this, BitBtn7, [this] { BitBtn7Click(); });
    linha62->addWidget(BitBtn7);
    // Adding and changing an item's NCMs is not part of this window.
    GroupBoxNcm = new QGroupBox(QStringLiteral("Adiciona NCM "), TabSheet6_2);
    GroupBoxNcm->setObjectName(QStringLiteral("GroupBoxNcm"));
    auto* nl = new QHBoxLayout(GroupBoxNcm);
    Edit7 = Rotulado<QLineEdit>(GroupBoxNcm, "Edit7", QStringLiteral("NCM:"), nl);
    Button12 = Botao(GroupBoxNcm, "Button12", QStringLiteral("&Adiciona"));
    Button13 = Botao(GroupBoxNcm, "Button13", QStringLiteral("Altera"));
    Button14 = Botao(GroupBoxNcm, "Button14", QStringLiteral("Apaga"));
    for (QPushButton* b : {Button12, Button13, Button14}) nl->addWidget(b);
    GroupBoxNcm->setEnabled(false);
    linha62->addWidget(GroupBoxNcm);
    linha62->addStretch(1);
    l62->addLayout(linha62);
    // Each detail page gets its own set of labels, and MostraItem receives the set to fill. The
    // suffix keeps the object names of the two headers apart.
    CabecalhoNcms = ConstroiCabecalho(TabSheet6_2, l62, "Ncm");
    DBGrid7 = Grade(TabSheet6_2, "DBGrid7");
    l62->addWidget(DBGrid7, 1);

    TabSheet6_3 = NovaPagina(PageControlTab6, "TabSheet6_3", QStringLiteral("SUB-ÍTENS do ÍTEM"));
    auto* l63 = new QVBoxLayout(TabSheet6_3);
    l63->addWidget(Titulo(TabSheet6_3, QStringLiteral("EXIBE SUB_ITENS do ÍTEM SELECIONADO")));
    BitBtn8 = Botao(TabSheet6_3, "BitBtn8", QStringLiteral("&Retorna"));
    AoClicar(this, BitBtn8, [this] { BitBtn8Click(); });
    l63->addWidget(BitBtn8, 0, Qt::AlignLeft);
    CabecalhoSubitens = ConstroiCabecalho(TabSheet6_3, l63, "Subitens");
    DBGrid8 = Grade(TabSheet6_3, "DBGrid8");
    l63->addWidget(DBGrid8, 1);
}

void TFrConsultas4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The title and the status panels are read at each showing, so they replace what the
    // constructor put there.
    setWindowTitle(servico.TextoServico());
    MostraStatus(PainelServidor, PainelBanco);
}

void TFrConsultas4::Mostra(QWidget* pagina, QWidget* subPagina) {
    PageControl1->setActivePage(pagina);
    // The sub-page itself decides which inner control is switched: TabSheet4_1 belongs to
    // PageControlTab4, and any other one given is taken as a page of PageControlTab6. A sub-page
    // of a further control would need its own branch. With no sub-page only the outer page
    // changes.
    if (subPagina == TabSheet4_1)
        PageControlTab4->setActivePage(subPagina);
    else if (subPagina)
        PageControlTab6->setActivePage(subPagina);
    // The note window is reached only when it is part of the program.
    const bool notas = AbreDetermNotaEntDisponivel();
    Button4->setEnabled(notas);
    Button5->setEnabled(notas);
}

int TFrConsultas4::Libera(int resultado, ui::DBGrid* grade) {
    // Returns its first argument untouched, so an entry can release the grid and return its result
    // in one statement. That argument is computed before the release, so it must already hold
    // everything needed from the row. The pointer is tested because this also runs during error
    // handling.
    if (dmarquivos) dmarquivos->LiberaGrade(grade);
    return resultado;
}

// ================================================================= entries

TInfMva TFrConsultas4::SelecionaMva() {
    TInfMva r;
    try {
        AbreSubitensMvaTodos(QString(), QString());
        // Both conditions are needed: a rejected dialog returns the record as constructed, and an
        // accepted one without a current row has no code to look up.
        if (MostraModal() == QDialog::Accepted && LinhaAtual(DBGrid1)) {
            const int codigo = LinhaAtual(DBGrid1)->FieldByName(QStringLiteral("CODIGO")).AsInteger();
            r = Dm().Aud_PegaDadosMvaSubItem(QString::number(codigo));
        }
    } catch (...) {
        // Gives the query back before the error goes on to the caller; the normal path does the
        // same after the record has been read.
        Libera(0, DBGrid1);
        throw;
    }
    Libera(0, DBGrid1);
    return r;
}

TInfMva TFrConsultas4::MostraItensMvaTodos() {
    TInfMva r;
    const auto libera = [this] {
        // All three grids of the item pages are released, because the dialog may have been closed
        // while a detail page was open, with its query still loaded.
        for (ui::DBGrid* g : {DBGrid6, DBGrid7, DBGrid8}) Libera(0, g);
    };
    try {
        AbreItensMvaTodos(QString(), QString());
        if (MostraModal() == QDialog::Accepted && LinhaAtual(DBGrid6)) {
            Tdmarquivos& dm = Dm();
            // The record is put together from the item upwards, each lookup using the parent code
            // found by the one before. The order is therefore fixed: item, subgroup, group,
            // validity period.
            r.Item2 = dm.Aud_ObtemDadosItemMva(Campo(DBGrid6, "CODIGO"));
            r.SubGrupo = dm.Aud_ObtemDadosSubGrMva(r.Item2.CODSUBGRUPO);
            r.Grupo = dm.Aud_ObtemDadosGrupoMva(r.SubGrupo.CODGRUPO);
            r.Vigencia = dm.Aud_ObtemDadosVigenciaMva(r.Grupo.CODVIGENCIA);
            // Marks the record as chosen. When the dialog is rejected or has no current row this
            // line is not reached and the caller receives r as it was constructed.
            r.ok = true;
        }
    } catch (...) {
        libera();
        throw;
    }
    libera();
    return r;
}

int TFrConsultas4::MostraSituacaoAntecipaPorItem() {
    // Zero is what the caller receives when the dialog ends without an accepted row.
    int codigo = 0;
    try {
        AbreSituacaoAntecipaPorItem(QString());
        if (MostraModal() == QDialog::Accepted && LinhaAtual(DBGrid2))
            codigo = LinhaAtual(DBGrid2)->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    } catch (...) {
        Libera(0, DBGrid2);
        throw;
    }
    return Libera(codigo, DBGrid2);
}

int TFrConsultas4::MostraConfereAntItens() {
    int r = QDialog::Rejected;
    try {
        AbreConfereAntItens(QString());
        // No row is read here; the caller gets only the way the dialog was closed.
        r = MostraModal();
    } catch (...) {
        Libera(0, DBGrid3);
        throw;
    }
    return Libera(r, DBGrid3);
}

int TFrConsultas4::MostraConfereAntNotas() {
    int r = QDialog::Rejected;
    try {
        AbreConfereAntNotas(QString());
        r = MostraModal();
    } catch (...) {
        Libera(0, DBGrid4);
        throw;
    }
    return Libera(r, DBGrid4);
}

// ========================================================= fill operations

void TFrConsultas4::AbreSubitensMvaTodos(const QString& filtro, const QString& ordem) {
    Carrega(DBGrid1, kLargura, [&] { return Dm().CsMvaSubItensTodos(filtro, ordem); });
    // The field list is built from the query just loaded, so it has to follow Carrega.
    Rotinasgerais::PreencheComboCampos(ComboBox1, *DBGrid1->DataSet());
    // Selects the first field, or none when the list is empty; TextoFiltroSubitens treats -1 as no
    // filter. Together with clearing Edit1 this resets the filter boxes after every load,
    // including a filtered one.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    Edit1->clear();
    Mostra(TabSheet1);
}

void TFrConsultas4::AbreItensMvaTodos(const QString& filtro, const QString& ordem) {
    Carrega(DBGrid6, kLargura, [&] { return Dm().CsMvaItensTodos_2(filtro, ordem); });
    Rotinasgerais::PreencheComboCampos(ComboBox2, *DBGrid6->DataSet());
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    Edit7->clear();
    Mostra(TabSheet6, TabSheet6_1);
}

void TFrConsultas4::AbreSituacaoAntecipaPorItem(const QString& ordem) {
    Carrega(DBGrid2, kLargura, [&] { return Dm().AlternativaAntecipaPorItem(ordem); });
    Mostra(TabSheet2);
}

void TFrConsultas4::AbreConfereAntItens(const QString& ordem) {
    Carrega(DBGrid3, kLargura, [&] { return Dm().CsConfereAntItens(ordem); });
    Mostra(TabSheet3);
}

void TFrConsultas4::AbreConfereAntNotas(const QString& ordem) {
    Carrega(DBGrid4, kLargura, [&] { return Dm().CsConfereAntNotas(ordem); });
    Mostra(TabSheet4, TabSheet4_1);
}

void TFrConsultas4::Reordena(ui::DBGrid* grade, const char* chave, const std::function<void()>& recarrega) {
    // The column and the key value are taken before the reload, because recarrega replaces the
    // query they come from. Afterwards the row is searched again by its key: if the current row
    // has the key 812, the row with 812 is made current wherever the new order puts it.
    const int coluna = grade->SelectedIndex();
    const QString valor = Campo(grade, chave);
    recarrega();
    // The reload may bring back no rows, or there may have been no row before it; in both cases
    // the search is skipped and only the column is restored.
    fb::Query* q = LinhaAtual(grade);
    if (q && !valor.isEmpty()) q->Locate(QLatin1String(chave), valor);
    grade->setSelectedIndex(coluna);
}

void TFrConsultas4::ReordenaConfereAntItens(const QString& ordem) {
    // The lambda refers to ordem by reference, which holds because Reordena calls it before
    // returning.
    Reordena(DBGrid3, "V_CODPRODSERV", [&] { AbreConfereAntItens(ordem); });
}

void TFrConsultas4::ReordenaConfereAntNotas(const QString& ordem) {
    Reordena(DBGrid4, "CODIGO_NOTA", [&] { AbreConfereAntNotas(ordem); });
}

void TFrConsultas4::MostraItem(const QString& codItem, Cabecalho& c) {
    Tdmarquivos& dm = Dm();
    const TInfMvaItem_2 item = dm.Aud_ObtemDadosItemMva(codItem);
    for (QLabel* l : {c.codigo, c.descricao, c.inicio, c.fim}) l->clear();
    if (item.Ok()) {
        c.item->setText(text::TextoParaJanela(item.CODIGO + QStringLiteral(" - ") + item.DESCRICAO));
        c.itemAnexo->setText(text::TextoParaJanela(item.ITEM_ANEXO1));
    }
    // Each level is looked up with the code stored in the level below it, so one item code is
    // enough to find the whole branch. A level writes its labels only when its own lookup reports
    // Ok().
    const TInfMvaSubGr sub = dm.Aud_ObtemDadosSubGrMva(item.CODSUBGRUPO);
    if (sub.Ok()) c.subGrupo->setText(text::TextoParaJanela(sub.CODIGO + QStringLiteral(" - ") + sub.DESCRICAO));
    const TInfMvaGrupo grupo = dm.Aud_ObtemDadosGrupoMva(sub.CODGRUPO);
    if (grupo.Ok()) c.grupo->setText(text::TextoParaJanela(grupo.CODIGO + QStringLiteral(" - ") + grupo.DESCRICAO));
    const TInfMvaVigencia vigencia = dm.Aud_ObtemDadosVigenciaMva(grupo.CODVIGENCIA);
    if (vigencia.Ok()) {
        c.codigo->setText(QString::number(vigencia.CODIGO));
        c.descricao->setText(text::TextoParaJanela(vigencia.DESCRICAO));
        c.inicio->setText(text::TextoParaJanela(vigencia.DATA_INICIO));
        c.fim->setText(text::TextoParaJanela(vigencia.DATA_FIM));
    }
}

void TFrConsultas4::AbreNcmsDoItemMva(const QString& codItem, const QString& ordem) {
    // The header is filled before the grid is loaded, and the page is switched last, so an error
    // in either step leaves the item list on the screen.
    MostraItem(codItem, CabecalhoNcms);
    Carrega(DBGrid7, kLarguraItem, [&] { return Dm().CsNcmsDoItemMva(codItem, ordem); });
    Mostra(TabSheet6, TabSheet6_2);
}

void TFrConsultas4::AbreSubitensDoItemMva(const QString& codItem, const QString& ordem) {
    MostraItem(codItem, CabecalhoSubitens);
    // Uses the same query as the sub-items level of the register window, but with the item code
    // passed in directly instead of read from a parent grid.
    Carrega(DBGrid8, kLarguraItem, [&] { return Dm().CsSubitensMva(codItem, ordem); });
    Mostra(TabSheet6, TabSheet6_3);
}

QString TFrConsultas4::TextoFiltroSubitens() const {
    const int i = ComboBox1->currentIndex();
    // Without a chosen field or without text the filter is empty, and Button6Click then loads the
    // complete list.
    if (i < 0 || Edit1->text().isEmpty()) return QString();
    // The column behind the chosen field, at its own level of the tree.
    const QStringList colunas = Tdmarquivos::ColunasMvaSubItensTodos();
    TFiltroItemMva1 filtro;
    // The position in the combo box is used as the position in the column list, so both must keep
    // the same order. With index 2 the third column name is taken; an index past the end of the
    // list falls back to the field name shown in the box.
    filtro.Coluna = i < colunas.size() ? colunas[i] : ComboBox1->currentText();
    // The typed text is upper-cased, so the search does not depend on how the user wrote it:
    // "arroz" is passed on as "ARROZ".
    filtro.Texto = Edit1->text().toUpper();
    return filtro.TextoFiltroItemMva2();
}

// ================================================================= handlers

void TFrConsultas4::BitBtn1Click() { reject(); }

void TFrConsultas4::BitBtn7Click() {
    // Only the detail grid is released; DBGrid6 keeps its query, so the list comes back with the
    // same item selected.
    Dm().LiberaGrade(DBGrid7);
    Mostra(TabSheet6, TabSheet6_1);
}

void TFrConsultas4::BitBtn8Click() {
    Dm().LiberaGrade(DBGrid8);
    Mostra(TabSheet6, TabSheet6_1);
}

void TFrConsultas4::DBGrid1DblClick() {
    // Without a current row the double click is ignored and the dialog stays open.
    if (LinhaAtual(DBGrid1)) accept();
}

void TFrConsultas4::DBGrid6DblClick() {
    if (LinhaAtual(DBGrid6)) accept();
}

void TFrConsultas4::DBGrid3TitleClick(int coluna) {
    // The index comes from the title signal and is checked against the present columns before it
    // is used; an index outside them is ignored.
    if (coluna < 0 || coluna >= DBGrid3->ColumnCount()) return;
    // The field name of the clicked column is passed on as the new order of the query.
    ReordenaConfereAntItens(DBGrid3->Column(coluna).FieldName());
}

void TFrConsultas4::DBGrid4TitleClick(int coluna) {
    if (coluna < 0 || coluna >= DBGrid4->ColumnCount()) return;
    ReordenaConfereAntNotas(DBGrid4->Column(coluna).FieldName());
}

void TFrConsultas4::Button1Click() {
    ui::FileDialog& dlg = Dm().SaveDialog1;
    // The dialog object belongs to the data module and is not created for this window, so the
    // filter, the folder and the suggested name are set before each use rather than relying on
    // what it held before.
    dlg.Filter = QStringLiteral("arquivos CSV (*.csv);;todos os arquivos (*.*)");
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.FileName = QStringLiteral("ItensEntSituacaoAntecipa.csv");
    // Cancelling ends the export without any message.
    if (!dlg.Execute()) return;
    // The source has to be tested before DataSet() is dereferenced in the next statement.
    if (!DBGrid2->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para exportar"));
    Rotinasgerais::ExportaCsv(dlg.FileName, *DBGrid2->DataSet(), true);
}

void TFrConsultas4::VerNota(ui::DBGrid* grade, const char* campo) {
    Tdmarquivos& dm = Dm();
    // The grids carry the internal code of the note while the note window is opened with its key,
    // so the code is translated first. The field name is a parameter because the two comparisons
    // call that column differently.
    const QString chave = dm.PegaChaveNotaPeloCodigo(Campo(grade, campo));
    AbreDetermNotaEnt(chave);
}

void TFrConsultas4::Button5Click() { VerNota(DBGrid3, "COD_NOTA"); }
void TFrConsultas4::Button4Click() { VerNota(DBGrid4, "CODIGO_NOTA"); }

void TFrConsultas4::Button6Click() {
    // The filter must be built before the reload, since AbreSubitensMvaTodos clears the boxes it
    // is read from.
    const QString filtro = TextoFiltroSubitens();
    ui::ShowMessage(filtro);
    AbreSubitensMvaTodos(filtro, QString());
}

// Loads the list again with an empty filter, which also empties the filter boxes.
void TFrConsultas4::Button7Click() { AbreSubitensMvaTodos(QString(), QString()); }

void TFrConsultas4::Button10Click() {
    AbreNcmsDoItemMva(CodigoDaLinha(DBGrid6), QString());
    Edit7->setFocus();
}

// The code is read before the detail page opens; with no item selected this raises and the list
// stays in view.
void TFrConsultas4::Button11Click() { AbreSubitensDoItemMva(CodigoDaLinha(DBGrid6), QString()); }
