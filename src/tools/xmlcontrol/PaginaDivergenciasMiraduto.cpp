/*
 * Builds and fills the lists of notes and keys that explain the differences in the comparison,
 * once for a single CNPJ, year and month and once for the current selection. File-local helpers
 * create the tabs, grids and boxes; Lista returns their pointers in a ListaDetalhe, and Mostra
 * binds a query to such a record and counts it. In DetalheDesempenho, Abre stores the CNPJ, year
 * and month that the opening methods read afterwards, so it has to run before a filter or check
 * box can give a meaningful list. PaginaConsultasDiversas keeps no such state and reads its check
 * boxes and ServicoAtual on each call.
 */
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/PaginaDivergenciasMiraduto.h"

#include "common/ExportaHtmlLinhas.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/DBMemo.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/QueryModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraduto {

namespace {

using controles::Botao;

// The mark is set before the caller connects the box, so creating a box that starts checked runs
// no query.
QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

// The page is added while still empty and without a layout; the caller installs the layout on the
// returned widget. The order of the calls fixes the page indexes that setActivePageIndex uses.
QWidget* Aba(ui::PageControl* paginas, const char* nome, const QString& legenda) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    paginas->addPage(w, legenda);
    return w;
}

// Adds the caption and the grid to a layout the caller already has, giving the grid the stretch
// factor so that it takes the spare height. The parent given here is what parentWidget() of the
// grid later returns, and the constructor below relies on that.
ui::DBGrid* Grade(QWidget* pai, QVBoxLayout* l, const char* nome, const QString& rotulo) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    // The lists of stored notes show each note's text in its own encoding.
    MostraTextoArmazenado(g);
    auto* r = new QLabel(rotulo, pai);
    r->setBuddy(g);
    l->addWidget(r);
    l->addWidget(g, 1);
    return g;
}

// The tab of one list: its caption, its bar (count, filter, other controls)
// and its grid, with the memo beside it when asked.
ListaDetalhe Lista(QWidget* aba, const QString& legenda, const char* grade, const char* quantidade, const char* filtro,
                   const char* memo, QHBoxLayout** barraSaida = nullptr) {
    // Starts with null pointers, and a control that is not asked for stays null. Mostra and Abre
    // test these pointers to tell which controls a list has. The record holds plain pointers and
    // can be returned by value, as the widgets belong to aba.
    ListaDetalhe d;
    auto* l = new QVBoxLayout(aba);
    auto* titulo = new QLabel(legenda, aba);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    l->addWidget(titulo);
    auto* barra = new QHBoxLayout;
    // A list gets either the read-only box or the label, never both: a null name for the box
    // selects the label. Mostra fills whichever of the two exists.
    if (quantidade) {
        d.quantidade = new QLineEdit(aba);
        d.quantidade->setObjectName(QLatin1String(quantidade));
        d.quantidade->setReadOnly(true);
        auto* r = new QLabel(QStringLiteral("Quantidade de registros"), aba);
        r->setBuddy(d.quantidade);
        barra->addWidget(r);
        barra->addWidget(d.quantidade);
    } else {
        d.total = new QLabel(aba);
        barra->addWidget(d.total);
    }
    if (filtro) {
        d.filtro = new QLineEdit(aba);
        d.filtro->setObjectName(QLatin1String(filtro));
        auto* r = new QLabel(QStringLiteral("FILTRAR CHAVE"), aba);
        r->setBuddy(d.filtro);
        barra->addWidget(r);
        barra->addWidget(d.filtro);
    }
    l->addLayout(barra);
    // Hands out the bar after the standard controls are in it, so buttons the caller adds end up
    // to the right of them.
    if (barraSaida) *barraSaida = barra;
    // With a memo, grid and text stand side by side in two columns of equal stretch; without one,
    // the grid goes directly into the layout of the tab.
    if (memo) {
        auto* lado = new QHBoxLayout;
        auto* c1 = new QVBoxLayout;
        d.grade = Grade(aba, c1, grade, QStringLiteral("arquivos"));
        auto* c2 = new QVBoxLayout;
        d.memo = new DBMemo(aba);
        d.memo->setObjectName(QLatin1String(memo));
        d.memo->setReadOnly(true);
        auto* r = new QLabel(QStringLiteral("texto do arquivo"), aba);
        r->setBuddy(d.memo);
        c2->addWidget(r);
        c2->addWidget(d.memo, 1);
        lado->addLayout(c1, 1);
        lado->addLayout(c2, 1);
        l->addLayout(lado, 1);
        // Moving to another row makes the memo reload its text. The lambda copies the memo pointer
        // because d is a local of this function, and the memo is also the context object, so the
        // connection ends when it is destroyed. This is connected once, while the list is built,
        // and not again for each new query.
        QObject::connect(d.grade->queryModel(), &ui::QueryModel::currentRowChanged, d.memo, [m = d.memo] { m->Atualiza(); });
    } else {
        d.grade = Grade(aba, l, grade, QStringLiteral("registros"));
    }
    return d;
}

// Releases the list's grid (and memo), binds the new list and counts it.
void Mostra(ListaDetalhe& d, ui::DataSource* fonte) {
    // The memo lets go of the old data before the grid changes its source, and clearing it keeps
    // the text of the previous list from staying on screen.
    if (d.memo) {
        dmarquivos->LiberaMemo(d.memo);
        d.memo->clear();
    }
    d.grade->setDataSource(fonte);
    // The data set is dereferenced here, so fonte must be a source that gives the grid a query.
    // The count is taken after binding, from the query the grid now shows, so it reflects the
    // filter in force.
    const int n = TFrMiraduto::QuantidadeRegistros(*d.grade->DataSet());
    if (d.quantidade) d.quantidade->setText(QString::number(n));
    // The lists that show their count in a label are also the ones whose column widths are
    // limited, with 250 as the limit. The lists with a count box skip this step.
    if (d.total) {
        d.total->setText(QStringLiteral("total de registros: ") + QString::number(n));
        Rotinasgerais::LimitaLarguraColsDBGrid(d.grade, 250);
    }
    // The memo is bound last and to the source of the grid itself, so that both work on the same
    // query and the text belongs to the row selected in the grid.
    if (d.memo) {
        d.memo->setDataSource(d.grade->dataSource());
        d.memo->setDataField(QStringLiteral("TEXTO"));
    }
}

// Shows the stored text of the current row in the viewer window. It does nothing when the grid has
// no open query, the query has no current row or the viewer has not been created, so callers need
// no checks of their own.
void VerTexto(ui::DBGrid* g) {
    fb::Query* q = g->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof() || !FrExibeNfe) return;
    FrExibeNfe->ExibeTexto(TextoArmazenado(*q));
}

// Runs f with the text of the box when Enter is pressed, not on each keystroke, so typing a long
// key costs one query. The widget pointer and f are copied into the connection, and o as context
// object ends the connection when o is destroyed.
template <class F>
void AoEnter(QLineEdit* e, QObject* o, F f) {
    QObject::connect(e, &QLineEdit::returnPressed, o, [e, f] { janela::Protege([&] { f(e->text()); }); });
}

// Works for push buttons and check boxes alike, since both are QAbstractButton. The checked state
// that the signal carries is dropped, so f takes no argument and reads the box itself if it needs
// the state.
template <class F>
void AoClicar(QAbstractButton* b, QObject* o, F f) {
    QObject::connect(b, &QAbstractButton::clicked, o, [f] { janela::Protege(f); });
}

}  // namespace

// ============================================================ detail page

DetalheDesempenho::DetalheDesempenho(QObject* dono, QWidget* pagina, QVBoxLayout* l, const std::function<QDateTime()>* agora)
    : QObject(dono), agora_(agora) {
    // agora_ keeps the pointer it was given, so the function object must live at least as long as
    // this object. Here it is a member of the PaginaDesempenho that is also the parent of this
    // object.
    PageControlTab4_2 = new ui::PageControl(pagina);
    PageControlTab4_2->setObjectName(QStringLiteral("PageControlTab4_2"));
    l->addWidget(PageControlTab4_2, 1);
    Emitidas = Lista(Aba(PageControlTab4_2, "TabSheet4_2_1", QStringLiteral("EMITIDAS")),
                     QStringLiteral("NOTA ELETRONICAS EMITIDAS NAS QUAIS ELE É O EMITENTE"), "DBGrid7", "Edit15", "Edit13",
                     "DBMemo2");
    Destinatario = Lista(Aba(PageControlTab4_2, "TabSheet4_2_2", QStringLiteral("DESTINATÁRIO")),
                         QStringLiteral("NOTA ELETRONICAS NAS QUAIS ELE É O DESTINATÁRIO"), "DBGrid8", "Edit16", "Edit12",
                         "DBMemo3");
    Chaves = Lista(Aba(PageControlTab4_2, "TabSheet4_2_3", QStringLiteral("CHAVES NA SEFAZ")),
                   QStringLiteral("CHAVES DE ACESSOS BAIXADOS DA SEFAZ"), "DBGrid9", "Edit17", "Edit14", nullptr);
    // The divergences are nested: this tab holds PageControlTab4_2_1, whose third tab in turn
    // holds PageControl2 with entries and exits. These levels are built by hand because Lista
    // makes a tab with one list, not a tab with further tabs.
    QWidget* div = Aba(PageControlTab4_2, "TabSheet4_2_4", QStringLiteral("DIVERGÊNCIAS"));
    auto* ld = new QVBoxLayout(div);
    PageControlTab4_2_1 = new ui::PageControl(div);
    PageControlTab4_2_1->setObjectName(QStringLiteral("PageControlTab4_2_1"));
    ld->addWidget(PageControlTab4_2_1);
    // One variable serves four lists: each Lista call that receives &barra overwrites it. The
    // extra buttons and boxes of a list must therefore be added to barra before the next such
    // call, or they would land in the bar of another tab.
    QHBoxLayout* barra = nullptr;
    XmlsSemChaves = Lista(Aba(PageControlTab4_2_1, "TabSheet4_2_4_1", QStringLiteral("ARQUIVOS SEM CHAVES SEFAZ")),
                          QStringLiteral("ARQUIVOS SEM CHAVES SEFAZ"), "DBGrid15", "Edit18", "Edit20", nullptr, &barra);
    // parentWidget() of the grid is the tab that Lista was given, which saves keeping a separate
    // variable for it. The list must therefore exist before its button is made.
    Button20 = Botao(XmlsSemChaves.grade->parentWidget(), "Button20", QStringLiteral("Exporta HTML"));
    barra->addWidget(Button20);
    ChavesSemXml = Lista(Aba(PageControlTab4_2_1, "TabSheet4_2_4_2", QStringLiteral("CHAVES SEFAZ SEM ARQUIVOS XMLs")),
                         QStringLiteral("CHAVES SEFAZ SEM ARQUIVOS XMLs"), "DBGrid16", "Edit19", "Edit21", nullptr, &barra);
    Button18 = Botao(ChavesSemXml.grade->parentWidget(), "Button18", QStringLiteral("Exporta HTML"));
    // Starts unchecked, so the first opening of this list covers the whole year and not just the
    // month of the row.
    CheckBox17 = Caixa(ChavesSemXml.grade->parentWidget(), "CheckBox17", QStringLiteral("Somente do mês"), false);
    barra->addWidget(Button18);
    barra->addWidget(CheckBox17);
    QWidget* plan = Aba(PageControlTab4_2_1, "TabSheet4_2_4_3", QStringLiteral("CHAVES PLANILHA SEFAZ SEM ARQUIVOS XML"));
    auto* lp = new QVBoxLayout(plan);
    PageControl2 = new ui::PageControl(plan);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    lp->addWidget(PageControl2);
    // The null names mean no count box, no key filter and no memo. The list then has a total
    // label, which is why total can be used on the next line without a test.
    PlanEnt = Lista(Aba(PageControl2, "TabSheet4_2_4_3_1", QStringLiteral("ENTRADAS")), QStringLiteral("ENTRADAS"), "DBGrid19",
                    nullptr, nullptr, nullptr, &barra);
    PlanEnt.total->setObjectName(QStringLiteral("Label72"));
    Button29 = Botao(PlanEnt.grade->parentWidget(), "Button29", QStringLiteral("Exporta HTML"));
    CheckBox18 = Caixa(PlanEnt.grade->parentWidget(), "CheckBox18", QStringLiteral("Todos"), false);
    barra->addWidget(Button29);
    barra->addWidget(CheckBox18);
    PlanSai = Lista(Aba(PageControl2, "TabSheet4_2_4_3_2", QStringLiteral("SAÍDAS")), QStringLiteral("SAÍDAS"), "DBGrid20",
                    nullptr, nullptr, nullptr, &barra);
    PlanSai.total->setObjectName(QStringLiteral("Label78"));
    Button30 = Botao(PlanSai.grade->parentWidget(), "Button30", QStringLiteral("Exporta HTML"));
    CheckBox19 = Caixa(PlanSai.grade->parentWidget(), "CheckBox19", QStringLiteral("Todos"), false);
    barra->addWidget(Button30);
    barra->addWidget(CheckBox19);

    // Enter in a filter box reopens just its own list with the typed fragment; the other lists
    // keep theirs. An empty box passes an empty fragment.
    AoEnter(Emitidas.filtro, this, [this](const QString& t) { AbreXmlsEmitidos(t); });
    AoEnter(Destinatario.filtro, this, [this](const QString& t) { AbreXmlsDestinatario(t); });
    AoEnter(Chaves.filtro, this, [this](const QString& t) { AbreChavesSefaz(t); });
    AoEnter(XmlsSemChaves.filtro, this, [this](const QString& t) { AbreXmlsSemChaves(t); });
    AoEnter(ChavesSemXml.filtro, this, [this](const QString& t) { AbreChavesSemXml(t, QString()); });
    AoClicar(CheckBox17, this, [this] { AbreChavesSemXml(QString(), QString()); });
    AoClicar(CheckBox18, this, [this] { AbrePlanEntSemXml(); });
    AoClicar(CheckBox19, this, [this] { AbrePlanSaiSemXml(); });
    AoClicar(Button18, this, [this] { Button18Click(); });
    AoClicar(Button20, this, [this] { Button20Click(); });
    AoClicar(Button29, this, [this] { Button29Click(); });
    AoClicar(Button30, this, [this] { Button30Click(); });
    // Only the two lists built with a memo open the viewer on a double click. The grid pointer is
    // captured by value because the loop variable is gone by the time the signal arrives.
    for (ui::DBGrid* g : {Emitidas.grade, Destinatario.grade})
        connect(g, &QAbstractItemView::doubleClicked, this, [g] { janela::Protege([g] { VerTexto(g); }); });
}

void DetalheDesempenho::Abre(const QString& cnpj, const QString& ano, const QString& mes) {
    // Stored first, because the opening methods below take no CNPJ, year or month and read these
    // members. Later filter and check box events use the same values until the next call.
    cnpj_ = cnpj, ano_ = ano, mes_ = mes;
    // Filters left from the previous row would not match the empty fragments passed below, so they
    // are emptied first. Clearing a box does not emit returnPressed and so runs no query. The
    // spreadsheet lists have no filter box, hence the test.
    for (ListaDetalhe* d : {&Emitidas, &Destinatario, &Chaves, &XmlsSemChaves, &ChavesSemXml, &PlanEnt, &PlanSai})
        if (d->filtro) d->filtro->clear();
    AbreChavesSemXml(QString(), QString());
    AbreXmlsSemChaves(QString());
    AbreXmlsEmitidos(QString());
    AbreXmlsDestinatario(QString());
    AbreChavesSefaz(QString());
    AbrePlanEntSemXml();
    AbrePlanSaiSemXml();
    // Returns to the first tab, so each opened row starts at the emitted notes whatever tab was in
    // front before. The inner page controls keep their position, and the check boxes keep their
    // state.
    PageControlTab4_2->setActivePageIndex(0);
}

void DetalheDesempenho::Libera() {
    // The memos go first because they are bound to the source of the grids released afterwards.
    // The pointers need no test, as these two lists are built with a memo.
    for (ListaDetalhe* d : {&Emitidas, &Destinatario}) {
        dmarquivos->LiberaMemo(d->memo);
        d->memo->clear();
    }
    for (ListaDetalhe* d : {&Emitidas, &Destinatario, &Chaves}) dmarquivos->LiberaGrade(d->grade);
}

void DetalheDesempenho::AbreChavesSemXml(const QString& fragmento, const QString& ordem) {
    // The release stands here and not just in Mostra because the new query is an argument of that
    // call: arguments are evaluated before the body runs, so a release inside Mostra would come
    // after the query was requested. The other opening methods follow the same order.
    dmarquivos->LiberaGrade(ChavesSemXml.grade);
    // The month narrows the list only while CheckBox17 is checked: with mes_ at 05, a checked box
    // passes 05 and an unchecked one an empty string. CNPJ and year are passed either way.
    Mostra(ChavesSemXml,
           dmarquivos->CsChavesSemXml(cnpj_, ano_, CheckBox17->isChecked() ? mes_ : QString(), fragmento, ordem));
}

// Takes CNPJ and year but no month, so this list spans the year even though the detail page was
// opened for a single month. Its count can therefore differ from what the figures of the month
// suggest.
void DetalheDesempenho::AbreXmlsSemChaves(const QString& fragmento) {
    dmarquivos->LiberaGrade(XmlsSemChaves.grade);
    Mostra(XmlsSemChaves, dmarquivos->CsXmlsSemChavesSefaz(cnpj_, ano_, fragmento));
}

void DetalheDesempenho::AbreXmlsEmitidos(const QString& fragmento) {
    // Memo before grid, as in Libera, since the memo reads through the source of the grid. Mostra
    // then also clears the visible text before binding the new list.
    dmarquivos->LiberaMemo(Emitidas.memo);
    dmarquivos->LiberaGrade(Emitidas.grade);
    Mostra(Emitidas, dmarquivos->CsRegXmlEmit(cnpj_, ano_, mes_, fragmento));
}

// Works like AbreXmlsEmitidos, but asks for the notes in which the CNPJ is the addressee. Both are
// limited to the month of the opened row.
void DetalheDesempenho::AbreXmlsDestinatario(const QString& fragmento) {
    dmarquivos->LiberaMemo(Destinatario.memo);
    dmarquivos->LiberaGrade(Destinatario.grade);
    Mostra(Destinatario, dmarquivos->CsRegXmlDest(cnpj_, ano_, mes_, fragmento));
}

// This list has no memo, so releasing the grid is enough. It is limited to the opened month,
// unlike the divergence lists that can span the year.
void DetalheDesempenho::AbreChavesSefaz(const QString& fragmento) {
    dmarquivos->LiberaGrade(Chaves.grade);
    Mostra(Chaves, dmarquivos->CsRegChavesSefaz(cnpj_, ano_, mes_, fragmento));
}

// The month is passed in every case, and the state of CheckBox18 goes along as a separate flag for
// the query to interpret. The last argument is an empty string, as this tab has no filter box.
void DetalheDesempenho::AbrePlanEntSemXml() {
    dmarquivos->LiberaGrade(PlanEnt.grade);
    Mostra(PlanEnt, dmarquivos->CsPlanSefazENTSemArqXml(cnpj_, ano_, mes_, CheckBox18->isChecked(), QString()));
}

// The counterpart for exits, with its own check box: changing CheckBox19 reopens this list and
// leaves the entries list as it is.
void DetalheDesempenho::AbrePlanSaiSemXml() {
    dmarquivos->LiberaGrade(PlanSai.grade);
    Mostra(PlanSai, dmarquivos->CsPlanSefazSAISemArqXml(cnpj_, ano_, mes_, CheckBox19->isChecked(), QString()));
}

// Common path of the four HTML exports; nome is only the suggested file name and titulo the first
// heading line. It writes the query behind the grid, so the filter and check box settings last
// applied to the list decide what is exported. Without an open query, or when the dialog reports
// no choice, nothing is written.
void DetalheDesempenho::exporta(ui::DBGrid* grade, const QString& nome, const QString& titulo) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active()) return;
    // Read through the pointer at the moment of the export, so a replaced clock takes effect here.
    // It is read before the dialog, so waiting there does not change the time in the heading.
    const QDateTime agora = (*agora_)();
    // This is the save dialog shared with the other exports, so all three settings are written
    // each time; otherwise the filter or name of an earlier export would remain. The final name is
    // read back from the same object.
    ui::FileDialog& d = dmarquivos->SaveDialog1;
    d.Filter = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
    d.InitialDir = Rotinasgerais::PastaExportaHtml();
    d.FileName = nome;
    if (!dmarquivos->EscolheArquivoGravacao()) return;
    // A stored note's text as the grid shows it: in its own encoding.
    Rotinasgerais::ExportaHtml(d.FileName, *q, QStringLiteral("MIRADUTO"),
                               QStringList{titulo, QStringLiteral("exportada em ") + agora.toString(QStringLiteral("dd/MM/yyyy")) +
                                                       QStringLiteral(" às ") + agora.toString(QStringLiteral("hh:mm:ss")) +
                                                       QStringLiteral(" hs")},
                               {{QStringLiteral("TEXTO"), [](const fb::Field& f) { return TextoArmazenado(f); }}});
}

// Like the three handlers after it, this supplies only the grid, the suggested name and the
// heading; the checks and the dialog are left to exporta.
void DetalheDesempenho::Button18Click() {
    exporta(ChavesSemXml.grade, QStringLiteral("ChavesSefazSemArqXml.html"), QStringLiteral("MIRADUTO - CHAVES SEFAZ SEM ARQUIVO XML"));
}

void DetalheDesempenho::Button20Click() {
    exporta(XmlsSemChaves.grade, QStringLiteral("ArqXmlSemChavesSefaz.html"),
            QStringLiteral("MIRADUTO - ARQUIVOS XML SEM CHAVES SEFAZ"));
}

void DetalheDesempenho::Button29Click() {
    exporta(PlanEnt.grade, QStringLiteral("PlanSefazSemArqXml.html"),
            QStringLiteral("MIRADUTO - ENTRADAS - CHAVES PLANILHA SEFAZ SEM ARQUIVOS XMLs"));
}

void DetalheDesempenho::Button30Click() {
    exporta(PlanSai.grade, QStringLiteral("PlanSefazSemArqXml.html"),
            QStringLiteral("MIRADUTO - SAIDAS - CHAVES PLANILHA SEFAZ SEM ARQUIVOS XMLs"));
}

// ==================================================== CONSULTAS DIVERSAS

PaginaConsultasDiversas::PaginaConsultasDiversas(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    // Both pages are built with their own return button and their own pair of boxes, so the
    // selection made on one page does not affect the other. No query runs here; the grids stay
    // empty until one of the Mostra methods is called.
    auto* l = new QVBoxLayout(pagina);
    auto* titulo = new QLabel(QStringLiteral("CONSULTAS DIVERSAS"), pagina);
    l->addWidget(titulo);
    PageControlTab9 = new ui::PageControl(pagina);
    PageControlTab9->setObjectName(QStringLiteral("PageControlTab9"));
    l->addWidget(PageControlTab9, 1);
    QWidget* s1 = Aba(PageControlTab9, "TabSheet9_1", QStringLiteral("CHAVES SEFAZ SEM ARQUIVOS XML's"));
    auto* l1 = new QVBoxLayout(s1);
    l1->addWidget(new QLabel(QStringLiteral("CHAVES SEFAZ SEM ARQUIVOS XML's"), s1));
    auto* b1 = new QHBoxLayout;
    BitBtn21 = Botao(s1, "BitBtn21", QStringLiteral("&Retornar"));
    CheckBox11 = Caixa(s1, "CheckBox11", QStringLiteral("CNPJ atual"), true);
    CheckBox12 = Caixa(s1, "CheckBox12", QStringLiteral("ANO atual"), true);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn21, CheckBox11, CheckBox12}) b1->addWidget(w);
    b1->addStretch();
    l1->addLayout(b1);
    DBGrid12 = Grade(s1, l1, "DBGrid12", QStringLiteral("chaves sem arquivo"));
    QWidget* s2 = Aba(PageControlTab9, "TabSheet9_2", QStringLiteral("ARQUIVOS XML's SEM CHAVES SEFAZ"));
    auto* l2 = new QVBoxLayout(s2);
    l2->addWidget(new QLabel(QStringLiteral("ARQUIVOS XML's SEM CHAVES SEFAZ"), s2));
    auto* b2 = new QHBoxLayout;
    BitBtn22 = Botao(s2, "BitBtn22", QStringLiteral("&Retornar"));
    CheckBox13 = Caixa(s2, "CheckBox13", QStringLiteral("CNPJ atual"), true);
    CheckBox14 = Caixa(s2, "CheckBox14", QStringLiteral("ANO atual"), true);
    Button8 = Botao(s2, "Button8", QStringLiteral("Ver Nota"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn22, CheckBox13, CheckBox14, Button8}) b2->addWidget(w);
    b2->addStretch();
    l2->addLayout(b2);
    DBGrid13 = Grade(s2, l2, "DBGrid13", QStringLiteral("arquivos sem chave"));
    // With the tabs hidden, the page shown is the one chosen by code, index 0 for the keys without
    // a file and index 1 for the files without a key.
    Rotinasgerais::EscondeAbas(PageControlTab9);

    // Both boxes of a page call the same method, which reads the two states afresh, so it does not
    // matter which one was clicked.
    for (QCheckBox* c : {CheckBox11, CheckBox12}) AoClicar(c, this, [this] { MostraChavesSemXml(); });
    for (QCheckBox* c : {CheckBox13, CheckBox14}) AoClicar(c, this, [this] { MostraXmlsSemChaves(); });
    AoClicar(BitBtn21, this, [this] { BitBtn21Click(); });
    AoClicar(BitBtn22, this, [this] { BitBtn22Click(); });
    AoClicar(Button8, this, [this] { Button8Click(); });
    // The double click is connected for the list of files, whose rows have a stored text to show;
    // the list of keys without a file has no such connection.
    connect(DBGrid13, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { VerTexto(DBGrid13); }); });
}

// Follows the page in front, so the caller gets the return button the user can see. Index 1 gives
// BitBtn22 and any other index BitBtn21.
QPushButton* PaginaConsultasDiversas::Retorno() const { return PageControlTab9->ActivePageIndex() == 1 ? BitBtn22 : BitBtn21; }

// Opens the page and also refreshes it after a box is clicked. Unchecking a box passes an empty
// string for that value, so the two boxes give four combinations, from one CNPJ in one year to
// neither value being set.
void PaginaConsultasDiversas::MostraChavesSemXml() {
    const QString cnpj = CheckBox11->isChecked() ? Rotinasgerais::SoDigitos(ServicoAtual.Estab.CNPJ) : QString();
    const QString ano = CheckBox12->isChecked() ? ServicoAtual.Exerc.StringAno() : QString();
    dmarquivos->LiberaGrade(DBGrid12);
    // The three empty arguments are month, key fragment and order: this page offers none of them,
    // while the detail page uses the same query with a month and a fragment.
    DBGrid12->setDataSource(dmarquivos->CsChavesSemXml(cnpj, ano, QString(), QString(), QString()));
    // Page 8 of the window holds both lists, so the outer index is the same in both Mostra methods
    // and only the inner index tells them apart. The switch comes after the query, so an exception
    // thrown by it leaves the previous page in front.
    w_.PageControl1->setActivePageIndex(8);
    PageControlTab9->setActivePageIndex(0);
}

// Same steps as MostraChavesSemXml with the second pair of boxes, DBGrid13 and inner page 1. CNPJ
// and year come from ServicoAtual at the time of the call, so a selection changed meanwhile takes
// effect at the next click or opening.
void PaginaConsultasDiversas::MostraXmlsSemChaves() {
    const QString cnpj = CheckBox13->isChecked() ? Rotinasgerais::SoDigitos(ServicoAtual.Estab.CNPJ) : QString();
    const QString ano = CheckBox14->isChecked() ? ServicoAtual.Exerc.StringAno() : QString();
    dmarquivos->LiberaGrade(DBGrid13);
    DBGrid13->setDataSource(dmarquivos->CsXmlsSemChavesSefaz(cnpj, ano, QString()));
    w_.PageControl1->setActivePageIndex(8);
    PageControlTab9->setActivePageIndex(1);
}

// Releases the list before leaving, so it does not stay bound while the start page is shown.
// Coming back goes through MostraChavesSemXml, which queries again.
void PaginaConsultasDiversas::BitBtn21Click() {
    dmarquivos->LiberaGrade(DBGrid12);
    w_.MostraPaginaInicial();
}

// Releases only DBGrid13, the grid of its own page. Button8 and the double click then find no
// usable row until MostraXmlsSemChaves binds a new list.
void PaginaConsultasDiversas::BitBtn22Click() {
    dmarquivos->LiberaGrade(DBGrid13);
    w_.MostraPaginaInicial();
}

// The current row in the viewer, as the double click shows it.
void PaginaConsultasDiversas::Button8Click() { VerTexto(DBGrid13); }

}  // namespace miraduto
