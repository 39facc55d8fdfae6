// Pages of the workbench that only show what the databases hold about the
// taxpayer of the audit in hand: its ECF equipment in the ZUF data (with two
// free views of the ZUF ECF tables of the audit database) and the text of
// one XML file. Every grid is bound to a pooled query and given back when
// its page is left.

#include "audit/TFrAuditorias.h"
#include "common/RotuloCaminho.h"
#include "audit/TFrAuditoriasEcf.h"
#include "audit/TFrAuditoriasIntimacao.h"

#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "reports/RelatoriosComum.h"
#include "records/TInfServico.h"
#include "text/LeitorLinhas.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// The ZUF ECF tables both radio groups offer, in their order.
const char* const kTabelasEcf[] = {"ZUF_ECF_EQUIP",       "ZUF_ECF_CONTRIB_EQUIP",  "ZUF_ECF_ATEST_INTERV",
                                   "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
                                   "ZUF_ECF_MODELO_EQUIP"};

// The vertical layout is part of the contract: Grade and the building code below fetch it with a
// static_cast and no test. The object name is the key by which pageByName later finds the page, so
// the caption can change freely but the name cannot.
QWidget* SubPagina(ui::PageControl* controle, const char* nome, const QString& legenda) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    new QVBoxLayout(w);
    controle->addPage(w, legenda);
    return w;
}

// The grid is appended to the parent's layout at once, with the stretch that lets it take the
// spare height. The order of calls is therefore the order on screen, and the parent must already
// have a QVBoxLayout.
ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    static_cast<QVBoxLayout*>(pai->layout())->addWidget(g, 1);
    return g;
}

// Unlike Grade, this leaves the button out of any layout, and the caller places it. The caption
// comes before the object name here, the reverse of the argument order of bancada::Botao.
QPushButton* Botao(QWidget* pai, const QString& legenda, const char* nome) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// The caption of each radio button is the table name itself, and ItemEscolhido hands that caption
// on to the query. Translating or padding a caption would change the table that is asked for.
// Sharing one parent makes the buttons exclude each other.
QGroupBox* GrupoTabelas(QWidget* pai, const char* nome) {
    auto* g = new QGroupBox(pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* l = new QHBoxLayout(g);
    for (const char* t : kTabelasEcf) l->addWidget(new QRadioButton(QString::fromLatin1(t), g));
    return g;
}

// The caption of the chosen item of a radio group; empty when none is.
QString ItemEscolhido(const QGroupBox* grupo) {
    for (const QRadioButton* b : grupo->findChildren<QRadioButton*>())
        if (b->isChecked()) return b->text();
    return QString();
}

// A grid of the audit query module showing a whole ZUF ECF table.
void MostraTabelaEcf(const QGroupBox* grupo, ui::DBGrid* grade) {
    // The name can only be one of kTabelasEcf, since it is read from a button built from that
    // list. No typed text reaches AbreTabela through here.
    const QString tabela = ItemEscolhido(grupo);
    if (tabela.isEmpty()) {
        ui::ShowMessage(QStringLiteral("seleciona uma das opções disponibilizadas"));
        return;
    }
    // The release comes after the test for a choice, so a call without one leaves the grid showing
    // what it had.
    dmarquivos->LiberaGrade(grade);
    grade->setDataSource(dmarquivos->AbreTabela(tabela, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 150);
}

// The sum of a money column over the whole data set, each row taken to the
// cent, exact; the data set goes back to its first row.
QString SomaColuna(ui::DBGrid* grade, const char* coluna) {
    // With no data source or a closed query the sum stays at zero and is still formatted as an
    // amount, so the total box gets a zero and not a blank.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    int64_t centavos = 0;
    if (q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next()) {
            const fb::Field f = q->FieldByName(QString::fromLatin1(coluna));
            // Rounding is needed because the product may fall just under the cent: 0.29 * 100.0 is
            // 28.999999999999996, which a plain cast would make 28 and llround makes 29. Each row
            // is rounded by itself, so three rows of 0.334 add up to 99 cents and not 100.
            if (!f.IsNull()) centavos += std::llround(f.AsFloat() * 100.0);
        }
        q->First();
    }
    return relatorios::FormataValorExato(fb::Decimal{centavos, -2});
}

// A worksheet's data set as an HTML file the user names.
void ExportaPlanilha(ui::DBGrid* grade, const QString& tipo) {
    // Without an open query the method ends before any dialog appears, so the user is not asked to
    // name a file that would have no content.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    const QString arquivo = ui::dialogs().SaveFile(QString(), Rotinasgerais::PastaExportaHtml(), QString(),
                                                   QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)"));
    // An empty name means that the dialog was cancelled, and nothing is written.
    if (arquivo.isEmpty()) return;
    // The company code follows tipo directly, which is why both callers pass a text ending in "de
    // " with its space.
    const QString subtitulo = tipo + servico.Empresa.codigo + QStringLiteral(" exportada em ") +
                              Rotinasgerais::DataAtualTexto() + QStringLiteral(" às ") + Rotinasgerais::HoraAtualTexto() +
                              QStringLiteral(" hs");
    Rotinasgerais::ExportaHtml(arquivo, *q, QStringLiteral("Tabela exportada"), subtitulo);
}

// A page with one grid per sub-page, each under its caption label.
std::vector<ui::DBGrid*> GradesEmSubPaginas(QWidget* pagina, const char* controle, const QStringList& legendas,
                                            const QStringList& grades, const QStringList& rotulos) {
    // legendas decides how many sub-pages are made. grades must have at least as many names, as it
    // is indexed without a test, while rotulos may be shorter or empty. The parent page must
    // already have a QVBoxLayout.
    auto* c = new ui::PageControl(pagina);
    c->setObjectName(QString::fromLatin1(controle));
    static_cast<QVBoxLayout*>(pagina->layout())->addWidget(c, 1);
    std::vector<ui::DBGrid*> r;
    for (int i = 0; i < legendas.size(); ++i) {
        auto* p = new QWidget;
        // The page's name is derived from the control's: PageControlTab9_6 gives TabSheet9_6_1 for
        // the first sub-page, since i starts at 0 and the names at 1.
        p->setObjectName(QString::fromLatin1(controle).replace(QLatin1String("PageControlTab"), QLatin1String("TabSheet")) +
                         QStringLiteral("_%1").arg(i + 1));
        auto* l = new QVBoxLayout(p);
        c->addPage(p, legendas[i]);
        // The label is created empty and gets only its object name; ConsultasECFs1Click finds it
        // by that name and writes the text. The tax collection pages pass no names and so have no
        // label.
        if (i < rotulos.size()) {
            auto* rotulo = new QLabel(p);
            rotulo->setObjectName(rotulos[i]);
            l->addWidget(rotulo);
        }
        auto* g = new ui::DBGrid(p);
        g->setObjectName(grades[i]);
        l->addWidget(g, 1);
        // The vector keeps the order of the tabs. Its users pair queries and grids by this index,
        // so reordering the captions without the grid names, or the reverse, would put a query
        // under the wrong title.
        r.push_back(g);
    }
    return r;
}

}  // namespace

// This only builds controls and connects them; the queries are opened by the handlers further
// down. PageControlTab9, PageControlTab4 with its page TabSheet4_1, and TabSheet5 must already
// exist, and the last two pages must have their vertical layouts, because none of this is tested.
void TFrAuditorias::ConstroiPaginasContribuinte() {
    Ecf = new PaginasEcf(this);
    Intima = new Intimacao(this);
    auto* controle9 = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));


    // The two anticipation worksheets of the imported items.
    struct Planilha {
        const char* pagina;
        const char* legenda;
        // The double pointers let one loop store the new controls in the form's own members. Each
        // row names the members to fill, next to the object name each control receives.
        ui::DBGrid** grade;
        const char* nomeGrade;
        QPushButton** calcula;
        const char* nomeCalcula;
        QLineEdit** total;
        const char* nomeTotal;
        QPushButton** exporta;
        const char* nomeExporta;
        QPushButton** retornar;
        const char* nomeRetornar;
    };
    const Planilha planilhas[] = {
        {"TabSheet9_2", "Planilha antecipação total", &DBGrid14, "DBGrid14", &Button42, "Button42", &Edit19, "Edit19",
         &Button41, "Button41", &BitBtn12, "BitBtn12"},
        {"TabSheet9_3", "Planilha antecipação parcial", &DBGrid15, "DBGrid15", &Button40, "Button40", &Edit18, "Edit18",
         &Button44, "Button44", &BitBtn13, "BitBtn13"},
    };
    // Both worksheets are built by the same steps and differ only in the table above. Until the
    // loop has run, the members it fills hold no control.
    for (const Planilha& pl : planilhas) {
        QWidget* p = SubPagina(controle9, pl.pagina, QString::fromUtf8(pl.legenda));
        *pl.grade = Grade(p, pl.nomeGrade);
        auto* linha = new QHBoxLayout;
        auto* grupo = new QGroupBox(QStringLiteral(" TOTAL ANTECIPAR "), p);
        auto* gl = new QHBoxLayout(grupo);
        *pl.calcula = Botao(grupo, QStringLiteral("CALCULA"), pl.nomeCalcula);
        *pl.total = new QLineEdit(grupo);
        (*pl.total)->setObjectName(QString::fromLatin1(pl.nomeTotal));
        (*pl.total)->setReadOnly(true);
        gl->addWidget(*pl.calcula);
        // The total is not computed when the worksheet opens. It is written by the CALCULA
        // button's handler, and the box is read-only so that it can only show a computed sum.
        gl->addWidget(*pl.total);
        *pl.exporta = Botao(p, QStringLiteral("Exporta HTML"), pl.nomeExporta);
        *pl.retornar = Botao(p, QStringLiteral("&Retornar"), pl.nomeRetornar);
        linha->addWidget(*pl.retornar);
        linha->addWidget(grupo);
        linha->addWidget(*pl.exporta);
        linha->addStretch(1);
        static_cast<QVBoxLayout*>(p->layout())->addLayout(linha);
        DefineRetornar(*pl.retornar);
    }
    // The clicks are connected after the loop because it is the loop that creates these buttons;
    // any earlier the members would not yet point to them.
    AoClicar(Button42, [this] { Button42Click(); });
    AoClicar(Button40, [this] { Button40Click(); });
    AoClicar(Button41, [this] { Button41Click(); });
    AoClicar(Button44, [this] { Button44Click(); });
    AoClicar(BitBtn12, [this] { BitBtn12Click(); });
    AoClicar(BitBtn13, [this] { BitBtn13Click(); });

    // Fiscal documents of the taxpayer in the ZUF data.
    {
        QWidget* p = SubPagina(controle9, "TabSheet9_6", QStringLiteral("Documentos fiscais"));
        Label29 = new QLabel(p);
        Label29->setObjectName(QStringLiteral("Label29"));
        Label29->setWordWrap(true);
        static_cast<QVBoxLayout*>(p->layout())->addWidget(Label29);
        // Six captions, six grids and six labels go in together and are matched by position.
        // ConsultasECFs1Click relies on the same order when it assigns the queries.
        GradesDocumentos = GradesEmSubPaginas(
            p, "PageControlTab9_6",
            {QStringLiteral("       TABELA 1      "), QStringLiteral("       TABELA 2      "),
             QStringLiteral("       TABELA 3      "), QStringLiteral("       TABELA 4      "),
             QStringLiteral("       TABELA 5      "), QStringLiteral("     TABELA 6         ")},
            {"DBGrid20", "DBGrid7", "DBGrid8", "DBGrid9", "DBGrid27", "DBGrid31"},
            {"Label80", "Label98", "Label99", "Label100", "Label101", "Label102"});
        BitBtn16 = Botao(p, QStringLiteral("&Retornar"), "BitBtn16");
        static_cast<QVBoxLayout*>(p->layout())->addWidget(BitBtn16, 0, Qt::AlignLeft);
        AoClicar(BitBtn16, [this] { BitBtn16Click(); });
        DefineRetornar(BitBtn16);
    }

    // Tax collections of the taxpayer in the ZUF data.
    {
        QWidget* p = SubPagina(controle9, "TabSheet9_7", QStringLiteral("Arrecadação"));
        auto* linha = new QHBoxLayout;
        Label28 = new QLabel(p);
        Label28->setObjectName(QStringLiteral("Label28"));
        Label28->setWordWrap(true);
        CheckBox36 = new QCheckBox(QStringLiteral("Todos"), p);
        CheckBox36->setObjectName(QStringLiteral("CheckBox36"));
        CheckBox38 = new QCheckBox(QStringLiteral("Ano Atual"), p);
        CheckBox38->setObjectName(QStringLiteral("CheckBox38"));
        linha->addWidget(Label28, 1);
        linha->addWidget(CheckBox36);
        linha->addWidget(CheckBox38);
        static_cast<QVBoxLayout*>(p->layout())->addLayout(linha);
        QStringList legendas;
        for (int i = 1; i <= 6; ++i) legendas << QStringLiteral("    Tabela %1    ").arg(i);
        // The last argument is empty, so these six sub-pages hold a grid and no label.
        GradesArrecadacao = GradesEmSubPaginas(p, "PageControlTab9_7", legendas,
                                               {"DBGrid21", "DBGrid22", "DBGrid23", "DBGrid24", "DBGrid25", "DBGrid26"}, {});
        BitBtn17 = Botao(p, QStringLiteral("&Retornar"), "BitBtn17");
        static_cast<QVBoxLayout*>(p->layout())->addWidget(BitBtn17, 0, Qt::AlignLeft);
        // The signal used is clicked, which answers the user's action and is not emitted by
        // setChecked(). A box changed from code therefore does not run its handler.
        connect(CheckBox36, &QCheckBox::clicked, this, [this] { Protege([this] { CheckBox36Click(); }); });
        connect(CheckBox38, &QCheckBox::clicked, this, [this] { Protege([this] { CheckBox38Click(); }); });
        AoClicar(BitBtn17, [this] { BitBtn17Click(); });
        DefineRetornar(BitBtn17);
    }

    // Service orders of the taxpayer and the scripts one of them suggests.
    {
        auto* controle4 = findChild<ui::PageControl*>(QStringLiteral("PageControlTab4"));
        QWidget* p1 = controle4->pageByName(QStringLiteral("TabSheet4_1"));
        Label7 = new QLabel(p1);
        Label7->setObjectName(QStringLiteral("Label7"));
        Label7->setWordWrap(true);
        static_cast<QVBoxLayout*>(p1->layout())->addWidget(Label7);
        // Label, grid and button appear in the order of these calls, because Grade adds to the
        // layout immediately.
        DBGrid6 = Grade(p1, "DBGrid6");
        BitBtn3 = Botao(p1, QStringLiteral("&Retornar"), "BitBtn3");
        static_cast<QVBoxLayout*>(p1->layout())->addWidget(BitBtn3, 0, Qt::AlignLeft);
        QWidget* p2 = SubPagina(controle4, "TabSheet4_2", QStringLiteral("Roteiros sugeridos"));
        DBGrid4 = Grade(p2, "DBGrid4");
        BitBtn4 = Botao(p2, QStringLiteral("&Retornar"), "BitBtn4");
        static_cast<QVBoxLayout*>(p2->layout())->addWidget(BitBtn4, 0, Qt::AlignLeft);
        // The signal's index is not used: the handler reads the current row of the grid's data
        // set. A double click on a grid without rows is stopped there.
        connect(DBGrid6, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid6DblClick(); }); });
        AoClicar(BitBtn3, [this] { BitBtn3Click(); });
        AoClicar(BitBtn4, [this] { BitBtn4Click(); });
        DefineRetornar(BitBtn3);
        DefineRetornar(BitBtn4);
    }

    // ZUF ECFs of the taxpayer: the assembled query, and two free views.
    {
        QWidget* p = SubPagina(controle9, "TabSheet9_5", QStringLiteral("ECFs do contribuinte"));
        auto* c = new ui::PageControl(p);
        c->setObjectName(QStringLiteral("PageControlTab9_5"));
        static_cast<QVBoxLayout*>(p->layout())->addWidget(c, 1);
        // This first inner tab holds the assembled query, and ECFsdoContribuinteAtual1Click
        // returns to it by index 0. A tab added before it would be opened in its place.
        DBGrid17 = Grade(SubPagina(c, "TabSheet9_5_1", QStringLiteral("       CONSULTA MONTADA     ")), "DBGrid17");
        QWidget* t1 = SubPagina(c, "TabSheet9_5_2", QStringLiteral(" TABELAS PARA ANALISAR 1   "));
        RadioGroup1 = GrupoTabelas(t1, "RadioGroup1");
        static_cast<QVBoxLayout*>(t1->layout())->addWidget(RadioGroup1);
        DBGrid18 = Grade(t1, "DBGrid18");
        QWidget* t2 = SubPagina(c, "TabSheet9_5_3", QStringLiteral("   TABELAS PARA ANALISAR 2"));
        RadioGroup2 = GrupoTabelas(t2, "RadioGroup2");
        static_cast<QVBoxLayout*>(t2->layout())->addWidget(RadioGroup2);
        DBGrid19 = Grade(t2, "DBGrid19");
        // Each button is connected by itself, and clicked is emitted even when the chosen button
        // is pressed again. Pressing it once more thus reads the same table afresh.
        for (QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] { Protege([this] { RadioGroup1Click(); }); });
        for (QRadioButton* b : RadioGroup2->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] { Protege([this] { RadioGroup2Click(); }); });
        BitBtn15 = Botao(p, QStringLiteral("&Retornar"), "BitBtn15");
        static_cast<QVBoxLayout*>(p->layout())->addWidget(BitBtn15, 0, Qt::AlignLeft);
        connect(BitBtn15, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn15Click(); }); });
        DefineRetornar(BitBtn15);
    }

    // XML file viewer.
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet5->layout());
        auto* linha = new QHBoxLayout;
        Button14 = Botao(TabSheet5, QStringLiteral("abre"), "Button14");
        // The file shown: elided in the middle, whole in the tooltip.
        Label11 = new RotuloCaminho(TabSheet5);
        Label11->setObjectName(QStringLiteral("Label11"));
        linha->addWidget(Button14);
        linha->addWidget(Label11, 1);
        l->addLayout(linha);
        Memo4 = new QPlainTextEdit(TabSheet5);
        Memo4->setObjectName(QStringLiteral("Memo4"));
        // The memo only displays a file. Button14Click sets this state again after filling it,
        // because the filling helper is made for editable boxes.
        Memo4->setReadOnly(true);
        l->addWidget(Memo4, 1);
        BitBtn5 = Botao(TabSheet5, QStringLiteral("&Retornar"), "BitBtn5");
        l->addWidget(BitBtn5, 0, Qt::AlignLeft);
        connect(Button14, &QPushButton::clicked, this, [this] { Protege([this] { Button14Click(); }); });
        connect(BitBtn5, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn5Click(); }); });
        DefineRetornar(BitBtn5);
    }
}

// ------------------------------------------- anticipation worksheets

namespace {

// The query is passed as a pointer to a Tdmarquivos method, so both worksheets share the release,
// the binding and the page change. Any method given here must accept the CNPJ and the year, in
// that order, and return the data source for the grid.
void MostraPlanilha(TFrAuditorias& w, ui::DBGrid* grade, ui::DataSource* (Tdmarquivos::*consulta)(const QString&,
                                                                                                   const QString&),
                    const char* pagina) {
    // The earlier query is given back before a new one is bound, as the menu item can be chosen
    // again while the worksheet is still open.
    dmarquivos->LiberaGrade(grade);
    grade->setDataSource((dmarquivos->*consulta)(servico.Estab.CNPJ, servico.Exerc.StringAno()));
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 200);
    auto* controle9 = w.findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));
    w.PageControl1->setActivePage(w.TabSheet9);
    // The page is found by name, so its position among the tabs of PageControlTab9 does not
    // matter.
    controle9->setActivePage(controle9->pageByName(QString::fromLatin1(pagina)));
}

void MostraNoNove(TFrAuditorias& w, const char* pagina) {
    auto* controle9 = w.findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));
    w.PageControl1->setActivePage(w.TabSheet9);
    controle9->setActivePage(controle9->pageByName(QString::fromLatin1(pagina)));
    // The inner control's name follows from the page's: TabSheet9_6 leads to PageControlTab9_6,
    // which returns to its first tab. A page without such a control is simply shown, since the
    // search then gives a null pointer and the step is skipped.
    if (auto* sub = w.findChild<ui::PageControl*>(QString::fromLatin1(pagina).replace(QLatin1String("TabSheet"),
                                                                                       QLatin1String("PageControlTab"))))
        sub->setActivePageIndex(0);
}

}  // namespace

void TFrAuditorias::PlanilhaAntecipaoTributria1Click() {
    MostraPlanilha(*this, DBGrid14, &Tdmarquivos::CsAntecipTribut, "TabSheet9_2");
}

void TFrAuditorias::PlanilhaAntecipacaoParcial1Click() {
    MostraPlanilha(*this, DBGrid15, &Tdmarquivos::CsNotasEntradas, "TabSheet9_3");
}

// The column must be one that the query bound to this grid returns: ANTEC_DEVIDA belongs to the
// total anticipation sheet, while the partial sheet's handler sums ANTECIPAR. Without an open
// worksheet the result is a formatted zero.
void TFrAuditorias::Button42Click() { Edit19->setText(SomaColuna(DBGrid14, "ANTEC_DEVIDA")); }

void TFrAuditorias::Button40Click() { Edit18->setText(SomaColuna(DBGrid15, "ANTECIPAR")); }

void TFrAuditorias::Button41Click() { ExportaPlanilha(DBGrid14, QStringLiteral("antecipação tributária de ")); }

void TFrAuditorias::Button44Click() { ExportaPlanilha(DBGrid15, QStringLiteral("antecipação parcial de ")); }

void TFrAuditorias::BitBtn12Click() {
    // The query goes back before the main page is shown, so a worksheet that is out of sight does
    // not keep one. Opening the sheet again runs its query anew.
    dmarquivos->LiberaGrade(DBGrid14);
    MostraPaginaPrincipal();
}

void TFrAuditorias::BitBtn13Click() {
    dmarquivos->LiberaGrade(DBGrid15);
    MostraPaginaPrincipal();
}

// ------------------------------------------------ fiscal documents (ZUF)

void TFrAuditorias::ConsultasECFs1Click() {
    Label29->setText(text::TextoParaJanela(servico.TextoServico()));
    // All six queries below are asked for by the state registration of the establishment in hand,
    // which is read once so that they agree.
    const QString ie = servico.Estab.INSCRICAOESTADUAL;
    dmarquivos->LiberaGrade(GradesDocumentos[0]);
    // A grid is given back to the module that opened its query: the first belongs to dmarquivos
    // and the other five to dmarquivosapl. The split must match the calls in the table below.
    for (size_t i = 1; i < GradesDocumentos.size(); ++i) dmarquivosapl->LiberaGrade(GradesDocumentos[i]);
    const struct {
        // The queries are held as functions so that each is opened only when the loop reaches its
        // grid. They capture by reference, which is sound because they are called before this
        // method returns.
        std::function<ui::DataSource*()> consulta;
        const char* rotulo;
        const char* texto;
    } tabelas[] = {
        {[&] { return dmarquivos->Zuf_AidfsContrib(ie, QString()); }, "Label80", "AIDF CONTRIBUINTE"},
        {[&] { return dmarquivosapl->Zuf_CsAidf(ie, QString()); }, "Label98", "AIDFs"},
        {[&] { return dmarquivosapl->Zuf_CsAidfDoc(ie, QString()); }, "Label99", "AIDFs DOC."},
        {[&] { return dmarquivosapl->Zuf_CsAidfHist(ie, QString()); }, "Label100", "AIDFs HIST."},
        {[&] { return dmarquivosapl->Zuf_CsAidfHistDoc(ie, QString()); }, "Label101", "AIDFS HIST. DOC."},
        {[&] { return dmarquivosapl->Zuf_CsAidfDoc2(ie, QString()); }, "Label102", "AIDFS DOC. formato 2"},
    };
    // Row i of the table belongs to grid i and to its label, so the table must have at least as
    // many rows as there are grids. A new sub-page needs an entry here in the same position.
    for (size_t i = 0; i < GradesDocumentos.size(); ++i) {
        GradesDocumentos[i]->setDataSource(tabelas[i].consulta());
        findChild<QLabel*>(QString::fromLatin1(tabelas[i].rotulo))
            ->setText(text::TextoParaJanela(QString::fromLatin1(tabelas[i].texto)));
        Rotinasgerais::LimitaLarguraColsDBGrid(GradesDocumentos[i], 150);
    }
    MostraNoNove(*this, "TabSheet9_6");
}

void TFrAuditorias::BitBtn16Click() {
    // All six grids are given back, not only the first.
    dmarquivos->LiberaGrade(GradesDocumentos[0]);
    // The same division between the two modules applies as on opening. Leaving the page releases
    // all the queries at once, whichever tab was in view.
    for (size_t i = 1; i < GradesDocumentos.size(); ++i) dmarquivosapl->LiberaGrade(GradesDocumentos[i]);
    MostraPaginaPrincipal();
}

// ------------------------------------------------- tax collections (ZUF)

void TFrAuditorias::MostraArrecadacaoContrib() {
    const QString ie = CheckBox36->isChecked() ? QString() : servico.Estab.INSCRICAOESTADUAL;
    const QString ano = CheckBox38->isChecked() ? servico.Exerc.StringAno() : QString();
    Label28->setText(text::TextoParaJanela(servico.TextoServico()));
    // All six grids are released before the first new query is opened. Here they all belong to
    // dmarquivosapl, unlike those of the fiscal documents page.
    for (ui::DBGrid* g : GradesArrecadacao) dmarquivosapl->LiberaGrade(g);
    Tdmarquivosapl& a = *dmarquivosapl;
    // The revenue groups, revenues and programme collections have no year:
    // the year narrows only the three queries that have one (as a group
    // code it would hide every row).
    GradesArrecadacao[0]->setDataSource(a.Zuf_GrupoRecContrib(ie, QString(), QString()));
    GradesArrecadacao[1]->setDataSource(a.Zuf_ReceitaContrib(ie, QString(), QString()));
    GradesArrecadacao[2]->setDataSource(a.Zuf_ArrecContribPgm(ie, QString(), QString()));
    // This query and the next take both filters, so the two check boxes combine: with "Ano Atual"
    // alone, they ask for the taxpayer's rows of the exercise's year.
    GradesArrecadacao[3]->setDataSource(a.Zuf_DaeHistorico(ie, ano, QString()));
    GradesArrecadacao[4]->setDataSource(a.Zuf_DaesContrib(ie, ano, QString()));
    GradesArrecadacao[5]->setDataSource(a.Zuf_CsArrecPorteInspetSubseg(ano, QString()));
    // The column widths are limited only after every grid has its data source, since the columns
    // come from the query that was bound.
    for (ui::DBGrid* g : GradesArrecadacao) Rotinasgerais::LimitaLarguraColsDBGrid(g, 150);
    MostraNoNove(*this, "TabSheet9_7");
}

void TFrAuditorias::BitBtn17Click() {
    for (ui::DBGrid* g : GradesArrecadacao) dmarquivosapl->LiberaGrade(g);
    MostraPaginaPrincipal();
}

// ------------------------------------------------------- service orders

void TFrAuditorias::ConsultaOSrelativaaestecontribuinte1Click() {
    // Reopening the list replaces its query but leaves the scripts grid alone; that one is
    // replaced when an order is double-clicked.
    dmarquivos->LiberaGrade(DBGrid6);
    DBGrid6->setDataSource(dmarquivos->Os_OsContribAtual());
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid6, 200);
    Label7->setText(text::TextoParaJanela(servico.TextoServico()));
    PageControl1->setActivePage(TabSheet4);
    // The index is set each time because the control may still stand on the suggested scripts from
    // an earlier visit.
    findChild<ui::PageControl*>(QStringLiteral("PageControlTab4"))->setActivePageIndex(0);
}

void TFrAuditorias::DBGrid6DblClick() {
    fb::Query* q = DBGrid6->dataSource() ? DBGrid6->DataSet() : nullptr;
    // Three cases end quietly here: a grid without a data source, a closed query and a list
    // without rows. In each there is no order to take the keys from.
    if (!q || !q->Active() || q->Eof()) return;
    // A null field becomes an empty string, so the three keys can be passed on without separate
    // tests.
    auto texto = [q](const char* c) {
        const fb::Field f = q->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? QString() : f.AsString();
    };
    // Order, registration and import code are taken together from the clicked row, since the
    // scripts query needs all three. They are copied out before any grid is touched.
    const QString os = texto("OS"), ie = texto("INSCRICAO"), lote = texto("CODIGOIMP");
    dmarquivos->LiberaGrade(DBGrid4);
    DBGrid4->setDataSource(dmarquivos->Os_RotSugeridoOs(os, ie, lote));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid4, 200);
    // Only the scripts grid was rebound, so the list of orders stays open behind this page and the
    // user can return to it without another query.
    findChild<ui::PageControl*>(QStringLiteral("PageControlTab4"))->setActivePageIndex(1);
}

void TFrAuditorias::BitBtn3Click() {
    // Both grids are given back, because leaving the orders also ends the use of the scripts
    // opened from them.
    dmarquivos->LiberaGrade(DBGrid4);
    dmarquivos->LiberaGrade(DBGrid6);
    MostraPaginaPrincipal();
}

void TFrAuditorias::BitBtn4Click() {
    // Only the scripts are released. The orders grid keeps its query, so the list reappears with
    // its rows still loaded.
    dmarquivos->LiberaGrade(DBGrid4);
    findChild<ui::PageControl*>(QStringLiteral("PageControlTab4"))->setActivePageIndex(0);
}

// ---------------------------------------------------- ZUF ECFs of the taxpayer

void TFrAuditorias::ECFsdoContribuinteAtual1Click() {
    // Only the assembled query is opened here. The two free views receive a table when one of
    // their radio buttons is clicked.
    dmarquivosapl->LiberaGrade(DBGrid17);
    DBGrid17->setDataSource(dmarquivosapl->Zuf_CsEcfContrib(servico.Estab.INSCRICAOESTADUAL, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid17, 150);
    auto* controle9 = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));
    // Two page controls are involved: PageControlTab9 selects the ECF page, and PageControlTab9_5
    // inside it selects the tab. Both are set, so the user sees the new result whatever was in
    // view before.
    auto* controle = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9_5"));
    PageControl1->setActivePage(TabSheet9);
    controle9->setActivePage(controle9->pageByName(QStringLiteral("TabSheet9_5")));
    controle->setActivePageIndex(0);
}

// The two groups work independently, each with its own grid, so a different table can be kept open
// in each tab for comparison.
void TFrAuditorias::RadioGroup1Click() { MostraTabelaEcf(RadioGroup1, DBGrid18); }

void TFrAuditorias::RadioGroup2Click() { MostraTabelaEcf(RadioGroup2, DBGrid19); }

void TFrAuditorias::BitBtn15Click() {
    // This grid goes back to dmarquivosapl and the other two to dmarquivos, following the module
    // that opened each query in the methods above.
    dmarquivosapl->LiberaGrade(DBGrid17);
    dmarquivos->LiberaGrade(DBGrid18);
    dmarquivos->LiberaGrade(DBGrid19);
    MostraPaginaPrincipal();
}

// ------------------------------------------------------------- XML viewer

void TFrAuditorias::ExaminaXmlRequisitados1Click() { PageControl1->setActivePage(TabSheet5); }

// Every test comes before the first change to the label or the memo, so a cancelled, unreadable,
// refused or empty file leaves the previous document and its path on screen together.
void TFrAuditorias::Button14Click() {
    const QString arquivo = ui::dialogs().OpenFile(QString(), QString(), QStringLiteral("arquivos xml (*.xml);;todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    text::TextoLido lido;
    // An XML is UTF-8 text of its own: its bytes as they are.
    if (!text::LeArquivoTexto(arquivo, lido, nullptr, text::EntregaUtf8::ComoEstao))
        throw std::runtime_error(QStringLiteral("não foi possível abrir o arquivo %1").arg(arquivo).toStdString());
    // An XML holds no NUL byte: a file with one is refused and what is shown
    // stays. Its last line needs no end, the text closing with its root.
    if (!lido.Relatorio.LinhasComNul().isEmpty()) {
        // The message names the file and adds what the reading reported about the NUL characters.
        // The exception ends the method before anything is shown.
        throw std::runtime_error((QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, não é um texto xml: ") +
                                  lido.Relatorio.RecusaNul())
                                     .toStdString());
    }
    // A file of zero lines also meets this condition, as 0 equals 0. The test is what allows
    // linhas.first() further down, which needs at least one element.
    if (lido.Relatorio.LinhasEmBranco() == lido.Relatorio.Linhas()) {
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nada a mostrar"));
        return;
    }
    QStringList linhas;
    // The lines come as raw bytes and are decoded here as UTF-8. Bytes that are not valid UTF-8 do
    // not stop the reading: Qt puts the replacement character in their place.
    for (const QByteArray& l : lido.Linhas) linhas << QString::fromUtf8(l);
    // The UTF-8 mark that opens the file is not part of the text.
    if (linhas.first().startsWith(QChar(0xFEFF))) linhas.first().remove(0, 1);
    // The path is written only now, when the text is ready, so the label does not announce a file
    // whose contents were refused. It is made absolute so that the tooltip identifies the file
    // fully.
    Label11->setText(text::TextoParaJanela(QFileInfo(arquivo).absoluteFilePath()));
    // The document whole when the box holds it (a line of an XML is often the
    // whole file), else in part, saying so; the viewer stays read-only.
    ui::PoeTextoEditavel(Memo4, linhas.join(QLatin1Char('\n')));
    // This must follow the filling, since the helper may change the read-only state of the box
    // according to whether the text fits.
    Memo4->setReadOnly(true);
}

// There is no query to give back on this page. The memo and the label keep their contents, so the
// last document is still there when the viewer is opened again.
void TFrAuditorias::BitBtn5Click() { PageControl1->setActivePage(TabSheet1); }
