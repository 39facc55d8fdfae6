// The anticipation sheets, their exports and prints, the payment comparison
// and the note viewers of the anticipation grids.

#include "audit/TFrAuditoriasPlanilhas.h"
#include "common/PerguntaSeAbre.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "inspections/Triagemoutros.h"
#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "audit/PaginasBancada.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEnt.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "ini/IniFile.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "registers/Triagemcadastrosapl.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using bancada::Botao;

// Decodes the literal as UTF-8, which the accented captions in this unit need. Object names go
// through fromLatin1 in places because they are plain ASCII.
QString S(const char* t) { return QString::fromUtf8(t); }

// The cast is unchecked, so the caller must pass a widget whose layout really is a QVBoxLayout.
// The pages built below are passed here right after bancada::Pagina returns them.
QVBoxLayout* Layout(QWidget* p) { return static_cast<QVBoxLayout*>(p->layout()); }

// Adds a grid that takes the free space of its layout, through stretch 1. The layout is cast
// without a check to QBoxLayout, the class that has addWidget with a stretch, so a grid or form
// layout must not be passed.
ui::DBGrid* Grade(QWidget* pai, QLayout* l, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    // With this policy a right click only emits customContextMenuRequested. ConstroiPopups
    // connects that signal for the grids that have a menu; on the others nothing pops up.
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    static_cast<QBoxLayout*>(l)->addWidget(g, 1);
    return g;
}

// A read-only total with its caption.
QLineEdit* Total(QWidget* pai, QLayout* l, const char* nome, const QString& rotulo) {
    auto* e = bancada::Edit(pai, nome);
    e->setReadOnly(true);
    e->setText(S("0,00"));
    l->addWidget(bancada::Rotulo(pai, rotulo, e));
    l->addWidget(e);
    return e;
}

// A column's sum over every row, in cents, exactly; the dataset goes back
// to its first row.
int64_t SomaCentavos(ui::DBGrid* grade, const QString& coluna) {
    // A grid with no row gives 0 before the dataset is touched, so the total boxes show a zero
    // amount after an empty query.
    if (!bancada::TemLinha(grade)) return 0;
    fb::Query* q = grade->DataSet();
    int64_t soma = 0;
    // The walk moves the cursor of the very query the grid is showing, so the row the user had
    // selected is lost. Callers sum right after loading, before there is a selection to keep.
    for (q->First(); !q->Eof(); q->Next()) {
        const fb::Field f = q->FieldByName(coluna);
        // Null amounts count as nothing. The others are brought to two decimals and added as
        // integers, so 12.34 adds 1234 and no binary rounding builds up over many rows.
        if (!f.IsNull()) soma += f.AsDecimal().rescaled(-2).value;
    }
    q->First();
    return soma;
}

// The amount becomes a double only here, for display: 123456 cents are formatted from 1234.56.
// Sums must stay in cents until this point.
QString Valor(int64_t centavos) { return Rotinasgerais::FormataValor(double(centavos) / 100.0); }

// The access-key column a grid shows: the procedures' V_CHAVE_NFE or the
// indication grid's CHAVE_NFE; empty when it has none.
QString ColunaChave(ui::DBGrid* grade) {
    // A null grid, a grid without a data source and a closed query all count as having no key
    // column, so callers need only test the result for empty.
    fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return QString();
    // The order matters when a query has both columns: the first name found wins.
    for (const char* c : {"V_CHAVE_NFE", "CHAVE_NFE"})
        if (q->FieldIndex(QLatin1String(c)) >= 0) return QLatin1String(c);
    return QString();
}

// VerNota shows this when the current row has a blank access key.
const QString kNaoImportada = QStringLiteral("esta não é uma NFe importada");

// The position in this list is the value the code works with: 0 is the prompt, 1 to 12 are the
// months and 13 stands for all of them. Reordering or inserting an entry would change the month
// sent to the queries.
const char* const kMeses[] = {"SELECIONE O MES", "JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",
                              "MAIO",            "JUNHO",   "JULHO",     "AGOSTO",   "SETEMBRO",
                              "OUTUBRO",         "NOVEMBRO", "DEZEMBRO", "TODOS OS MESES"};

// Adds a captioned month combo that starts on the prompt. The entries are added in the order of
// kMeses, so currentIndex() can be read straight as the month number.
QComboBox* ComboMeses(QWidget* pai, QLayout* l, const char* nome) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const char* m : kMeses) c->addItem(text::TextoParaJanela(QString::fromUtf8(m)));
    c->setCurrentIndex(0);
    l->addWidget(bancada::Rotulo(pai, S("Mês"), c));
    l->addWidget(c);
    return c;
}

// The month of a month combo as the queries take it: its index, empty on
// the prompt.
QString MesDoCombo(QComboBox* c) { return c->currentIndex() > 0 ? QString::number(c->currentIndex()) : QString(); }

// The year of a year combo: its text, empty on the prompt or with nothing.
QString AnoDoCombo(QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

void SelecionaAno(QComboBox* c, const QString& ano) {
    // An empty year means "keep what the user has chosen"; the reloads in this class rely on that.
    if (ano.isEmpty()) return;
    const int i = c->findText(ano);
    // findText gives -1 for a year not in the list and 0 for the prompt. Both are refused, so the
    // selection changes only for a real year.
    if (i > 0) {
        // Keeps the combo silent while the code sets it, so a slot listening to index changes does
        // not start another load from inside the current one.
        const QSignalBlocker bloqueio(c);
        c->setCurrentIndex(i);
    }
}

// A title that can't be read becomes an empty string, so the sheet still opens with a blank
// heading instead of stopping on the exception.
QString TituloRelatorio(int numero) {
    try {
        return ListaRelatorios.TituloRelatorioUltimo(numero);
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace

// ============================================================ construction

TFrAuditorias::PlanilhasAntec::PlanilhasAntec(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    // The order counts. The two sheets ask for positions 1 and 2, the comparison and detail pages
    // are appended after them, and ConstroiPopups connects to grids that the three earlier calls
    // create.
    ConstroiTotal();
    ConstroiParcial();
    ConstroiComparacoes();
    ConstroiPopups();

    // The handlers reach the viewers, the editors and the year question through these callables.
    // They can be assigned after the signals are connected because they are called only when the
    // user acts.
    AbreNotaAuditoria = [](const QString& chave) { AbreDetermNotaEnt(chave); };
    AbreNotaXml = [](const QString& chave) {
        // The viewer is a local object, so it lives just as long as Execute runs.
        TFrExibeNfeFbTxt2 visao;
        visao.Execute(chave);
    };
    AbreArquivoXml = [](const QString& chave) { dmarquivos->ExibeArqXmlNfePelaChave(chave); };
    EditaNota = [](int codigo) { ExecutaEditaNotaEnt(codigo); };
    FichaProduto = [](const QString& codigo) { JanelaSobDemanda(FrCadProd).SelecionaCodigoProduto(codigo); };
    PerguntaAno = [this] { return janela_->EscolheAno(); };
}

// Builds the total sheet and also the two buttons on the indication page that open both sheets.
// The year combo, ComboBox5, belongs to the window and is only connected here.
void TFrAuditorias::PlanilhasAntec::ConstroiTotal() {
    TFrAuditorias* w = janela_;
    TabSheet13_2 = bancada::Pagina(w->PageControlTab13, S("TabSheet13_2"), 1);
    QWidget* p = TabSheet13_2;
    Panel14 = new QWidget(p);
    Panel14->setObjectName(S("Panel14"));
    // A plain child widget does not paint its own background by default. Without this flag the
    // yellow that MostraPlanilhaAntecTotal puts in the palette would not show.
    Panel14->setAutoFillBackground(true);
    auto* cabeca = new QVBoxLayout(Panel14);
    Label57 = new QLabel(Panel14);
    Label57->setObjectName(S("Label57"));
    Label57->setAlignment(Qt::AlignCenter);
    cabeca->addWidget(Label57);
    // Index 0 puts the heading above anything the page already contains.
    Layout(p)->insertWidget(0, Panel14);

    auto* escolhas = new QHBoxLayout;
    ComboBox1 = ComboMeses(p, escolhas, "ComboBox1");
    CheckBox37 = new QCheckBox(S("Com memória de cálculo"), p);
    CheckBox37->setObjectName(S("CheckBox37"));
    escolhas->addWidget(CheckBox37);
    escolhas->addStretch(1);
    Layout(p)->addLayout(escolhas);

    DBGrid11 = Grade(p, Layout(p), "DBGrid11");

    auto* botoes = new QHBoxLayout;
    QPushButton* b73 = Botao(p, botoes, "Button73", S("Exporta Html"));
    QPushButton* b74 = Botao(p, botoes, "Button74", S("Exporta Txt"));
    QPushButton* b106 = Botao(p, botoes, "Button106", S("Exporta Excel"));
    QPushButton* b78 = Botao(p, botoes, "Button78", S("Imprime"));
    QPushButton* b82 = Botao(p, botoes, "Button82", S("Apura"));
    QPushButton* b110 = Botao(p, botoes, "Button110", S("Localiza Coluna"));
    QPushButton* b253 = Botao(p, botoes, "Button253", S("Selelciona"));
    QPushButton* ret = Botao(p, botoes, "BitBtn22", S("&Retornar"));
    botoes->addStretch(1);
    Layout(p)->addLayout(botoes);
    w->DefineRetornar(ret);

    // The activated signal comes from a user's choice, not from setCurrentIndex, so filling the
    // years or selecting one in code doesn't load the sheet. The window is the context object,
    // which ends the connection when it is destroyed.
    connect(w->ComboBox5, QOverload<int>::of(&QComboBox::activated), w, [this, w] { w->Protege([this] { ComboBox5Change(); }); });
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), w, [this, w] { w->Protege([this] { ComboBox1Change(); }); });
    // The check box shares the month's handler: MostraPlanilhaAntecTotal reads both controls
    // itself, so a plain reload is enough to switch queries.
    w->AoClicar(CheckBox37, [this] { ComboBox1Change(); });
    connect(DBGrid11, &ui::DBGrid::titleClicked, w, [this, w](int c) { w->Protege([this, c] { DBGrid11TitleClick(c); }); });
    w->AoDuploClique(DBGrid11, [this] { DBGrid11DblClick(); });
    w->AoClicar(b73, [this] { ExportaHtml(true); });
    w->AoClicar(b74, [this] { ExportaTxt(true); });
    w->AoClicar(b106, [this] { ExportaCsv(true); });
    w->AoClicar(b78, [this] { Button78Click(); });
    w->AoClicar(b253, [this] { Button253Click(); });
    w->AoClicar(b82, [this] { Button82Click(); });
    w->AoClicar(b110, [this] { LocalizaColuna(DBGrid11); });
    w->AoClicar(ret, [this] { BitBtn22Click(); });

    // "Planilha antecipação TOTAL" and "PARCIAL" on the indication page's
    // "PLANILHAS".
    QWidget* planilhas = w->PageControlTab13_1->pageByName(S("TabSheet13_1_4"));
    // The page may already have been made elsewhere. It is created only when the lookup by name
    // finds none, which avoids a second page with the same name.
    if (!planilhas) planilhas = bancada::Pagina(w->PageControlTab13_1, S("TabSheet13_1_4"), w->PageControlTab13_1->count());
    auto* l = new QHBoxLayout;
    QPushButton* b26 = Botao(planilhas, l, "Button26", S("Planilha antecipação TOTAL"));
    QPushButton* b27 = Botao(planilhas, l, "Button27", S("Planilha antecipação PARCIAL"));
    l->addStretch(1);
    Layout(planilhas)->insertLayout(0, l);
    w->AoClicar(b26, [this] { Button26Click(); });
    w->AoClicar(b27, [this] { Button27Click(); });
}

// Builds the partial sheet on the same pattern as the total one, with its own month combo and grid
// and a choice between two forms of calculation. ComboBox6, the year, comes from the window.
void TFrAuditorias::PlanilhasAntec::ConstroiParcial() {
    TFrAuditorias* w = janela_;
    TabSheet13_3 = bancada::Pagina(w->PageControlTab13, S("TabSheet13_3"), 2);
    QWidget* p = TabSheet13_3;
    Label71 = new QLabel(p);
    Label71->setObjectName(S("Label71"));
    Label71->setAlignment(Qt::AlignCenter);
    Layout(p)->insertWidget(0, Label71);

    auto* escolhas = new QHBoxLayout;
    ComboBox2 = ComboMeses(p, escolhas, "ComboBox2");
    CheckBox39 = new QCheckBox(S("Inclui Zerados"), p);
    CheckBox39->setObjectName(S("CheckBox39"));
    escolhas->addWidget(CheckBox39);
    RadioGroup3 = new QGroupBox(S(" Forma de calculo "), p);
    RadioGroup3->setObjectName(S("RadioGroup3"));
    auto* lr = new QHBoxLayout(RadioGroup3);
    Formas = new QButtonGroup(RadioGroup3);
    int i = 0;
    // The order gives the button ids: 0 for the difference of rates, 1 for debit against credit.
    // The tests for checkedId() == 1 in AbreParcial, Apura and DBGrid42DblClick depend on it.
    for (const char* f : {"Diferença de Alíquotas", "Débito x Crédito"}) {
        auto* r = new QRadioButton(QString::fromUtf8(f), RadioGroup3);
        r->setObjectName(S("RadioGroup3_%1").arg(i));
        Formas->addButton(r, i++);
        lr->addWidget(r);
    }
    // One form must be checked from the start, since checkedId() would return -1 with none and the
    // queries would silently fall to the other branch.
    Formas->button(1)->setChecked(true);
    escolhas->addWidget(RadioGroup3);
    escolhas->addStretch(1);
    Layout(p)->addLayout(escolhas);

    DBGrid16 = Grade(p, Layout(p), "DBGrid16");

    auto* botoes = new QHBoxLayout;
    QPushButton* b75 = Botao(p, botoes, "Button75", S("Exporta Html"));
    QPushButton* b76 = Botao(p, botoes, "Button76", S("Exporta Txt"));
    QPushButton* b105 = Botao(p, botoes, "Button105", S("Exporta Excel"));
    QPushButton* b80 = Botao(p, botoes, "Button80", S("Imprime"));
    QPushButton* b83 = Botao(p, botoes, "Button83", S("Apura"));
    QPushButton* b109 = Botao(p, botoes, "Button109", S("Localiza Coluna"));
    QPushButton* b275 = Botao(p, botoes, "Button275", S("Ver Nota"));
    QPushButton* b254 = Botao(p, botoes, "Button254", S("Selelciona"));
    QPushButton* ret = Botao(p, botoes, "BitBtn25", S("&Retornar"));
    botoes->addStretch(1);
    Layout(p)->addLayout(botoes);
    w->DefineRetornar(ret);

    connect(w->ComboBox6, QOverload<int>::of(&QComboBox::activated), w, [this, w] { w->Protege([this] { ComboBox6Change(); }); });
    connect(ComboBox2, QOverload<int>::of(&QComboBox::activated), w, [this, w] { w->Protege([this] { ComboBox2Change(); }); });
    w->AoClicar(CheckBox39, [this] { ComboBox2Change(); });
    // idClicked comes from clicks only, so setting the default above, or checking a button in
    // code, does not reload the sheet.
    connect(Formas, &QButtonGroup::idClicked, w, [this, w] { w->Protege([this] { RadioGroup3Click(); }); });
    connect(DBGrid16, &ui::DBGrid::titleClicked, w, [this, w](int c) { w->Protege([this, c] { DBGrid16TitleClick(c); }); });
    w->AoDuploClique(DBGrid16, [this] { DBGrid16DblClick(); });
    w->AoClicar(b75, [this] { ExportaHtml(false); });
    w->AoClicar(b76, [this] { ExportaTxt(false); });
    w->AoClicar(b105, [this] { ExportaCsv(false); });
    w->AoClicar(b80, [this] { Button80Click(); });
    w->AoClicar(b254, [this] { Button254Click(); });
    w->AoClicar(b83, [this] { Button83Click(); });
    w->AoClicar(b109, [this] { LocalizaColuna(DBGrid16); });
    w->AoClicar(b275, [this] { Button275Click(); });
    w->AoClicar(ret, [this] { BitBtn25Click(); });
}

// Builds four pages from two tables: the yearly and monthly comparisons for total and partial,
// then the month details of each. Each loop creates one row's widgets and stores them in the
// members the row points to.
void TFrAuditorias::PlanilhasAntec::ConstroiComparacoes() {
    TFrAuditorias* w = janela_;
    ui::PageControl* c = w->PageControlTab13;
    // The two comparison pages.
    struct Comparacao {
        // The double pointers are addresses of this object's members, written by the loop as it
        // creates the widgets. They are not read before being written, so the members may still be
        // unset when the table is made.
        QWidget** pagina;
        const char* nome;
        const char* titulo;
        ui::DBGrid** anual;
        const char* nomeAnual;
        QLineEdit **apagar, **pagos, **diferenca;
        const char *nApagar, *nPagos, *nDiferenca;
        ui::DBGrid** mensal;
        const char* nomeMensal;
        const char *daes, *imprime, *retornar;
    };
    const Comparacao comparacoes[] = {
        {&TabSheet13_4, "TabSheet13_4", "Antecipação tributária total", &DBGrid38, "DBGrid38", &Edit60, &Edit61,
         &Edit62, "Edit60", "Edit61", "Edit62", &DBGrid43, "DBGrid43", "Button85", "Button90", "BitBtn26"},
        {&TabSheet13_5, "TabSheet13_5", "Antecipação tributária PARCIAL", &DBGrid39, "DBGrid39", &Edit63, &Edit64,
         &Edit65, "Edit63", "Edit64", "Edit65", &DBGrid42, "DBGrid42", "ButtonDaesParcial", "Button89", "BitBtn27"},
    };
    for (const Comparacao& k : comparacoes) {
        // Inserting at count() appends, so the pages follow the order of the table.
        QWidget* p = bancada::Pagina(c, S(k.nome), c->count());
        *k.pagina = p;
        auto* titulo = new QLabel(S(k.titulo), p);
        titulo->setAlignment(Qt::AlignCenter);
        Layout(p)->addWidget(titulo);
        *k.anual = Grade(p, Layout(p), k.nomeAnual);
        auto* totais = new QGroupBox(S(" TOTAIS "), p);
        auto* lt = new QHBoxLayout(totais);
        *k.apagar = Total(totais, lt, k.nApagar, S("A Pagar"));
        *k.pagos = Total(totais, lt, k.nPagos, S("Pago"));
        *k.diferenca = Total(totais, lt, k.nDiferenca, S("Diferença"));
        Layout(p)->addWidget(totais);
        *k.mensal = Grade(p, Layout(p), k.nomeMensal);
        auto* botoes = new QHBoxLayout;
        QPushButton* daes = Botao(p, botoes, k.daes, S("DAES"));
        QPushButton* imprime = Botao(p, botoes, k.imprime, S("IMPRIME"));
        QPushButton* ret = Botao(p, botoes, k.retornar, S("&Retornar"));
        botoes->addStretch(1);
        Layout(p)->addLayout(botoes);
        w->DefineRetornar(ret);
        // Compares the page just stored with the total's member to learn which row this is. The
        // total row comes first, so TabSheet13_4 is already set when the partial row is tested.
        // The lambdas copy the flag because the table ends with this function.
        const bool total = *k.pagina == TabSheet13_4;
        // The two DAES buttons differ: the total one lists payments without a month, while the
        // partial one does the same as a double click on the selected month.
        w->AoClicar(daes, [this, total] { total ? Button85Click() : DBGrid42DblClick(); });
        w->AoClicar(imprime, [this, total] { total ? Button90Click() : Button89Click(); });
        w->AoClicar(ret, [this, total] { total ? BitBtn26Click() : BitBtn27Click(); });
    }
    w->AoDuploClique(DBGrid43, [this] { DBGrid43DblClick(); });
    w->AoDuploClique(DBGrid42, [this] { DBGrid42DblClick(); });

    // The two month details: payments above, items below.
    struct Detalhe {
        // Same scheme as the comparison table. The caption for amounts due is declared before the
        // one for amounts paid, but the loop places the paid group first.
        QWidget** pagina;
        const char* nome;
        const char *aRecolher, *recolhida;
        ui::DBGrid **pagamentos, **itens;
        const char *nPagamentos, *nItens;
        QLineEdit **totalPagamentos, **totalItens;
        const char *nTotalPagamentos, *nTotalItens, *retornar;
    };
    const Detalhe detalhes[] = {
        {&TabSheet13_6, "TabSheet13_6", "ANTECIPAÇÃO TOTAL A RECOLHER", "ANTECIPAÇÃO TOTAL RECOLHIDA", &DBGrid44,
         &DBGrid45, "DBGrid44", "DBGrid45", &Edit66, &Edit67, "Edit66", "Edit67", "BitBtn43"},
        {&TabSheet13_7, "TabSheet13_7", "ANTECIPAÇÃO PARCIAL A RECOLHER", "ANTECIPAÇÃO PARCIAL RECOLHIDA", &DBGrid46,
         &DBGrid47, "DBGrid46", "DBGrid47", &Edit68, &Edit69, "Edit68", "Edit69", "BitBtn45"},
    };
    for (const Detalhe& d : detalhes) {
        QWidget* p = bancada::Pagina(c, S(d.nome), c->count());
        *d.pagina = p;
        auto* gPagos = new QGroupBox(S(d.recolhida), p);
        // A layout constructed with a parent installs itself on that widget and is owned by it, so
        // the pointer need not be kept; it is fetched again through layout().
        new QVBoxLayout(gPagos);
        *d.pagamentos = Grade(gPagos, gPagos->layout(), d.nPagamentos);
        auto* lp = new QHBoxLayout;
        *d.totalPagamentos = Total(gPagos, lp, d.nTotalPagamentos, S("Total:"));
        static_cast<QVBoxLayout*>(gPagos->layout())->addLayout(lp);
        Layout(p)->addWidget(gPagos, 1);
        auto* gItens = new QGroupBox(S(d.aRecolher), p);
        new QVBoxLayout(gItens);
        *d.itens = Grade(gItens, gItens->layout(), d.nItens);
        auto* li = new QHBoxLayout;
        *d.totalItens = Total(gItens, li, d.nTotalItens, S("Total:"));
        static_cast<QVBoxLayout*>(gItens->layout())->addLayout(li);
        Layout(p)->addWidget(gItens, 1);
        auto* botoes = new QHBoxLayout;
        QPushButton* ret = Botao(p, botoes, d.retornar, S("&Retornar"));
        botoes->addStretch(1);
        Layout(p)->addLayout(botoes);
        w->DefineRetornar(ret);
        const bool total = *d.pagina == TabSheet13_6;
        w->AoClicar(ret, [this, total] { total ? BitBtn43Click() : BitBtn45Click(); });
    }
}

// Builds two menus shared by four grids. The actions don't know which grid was clicked:
// PreparaPopup stores it in gradePopup_ just before the menu opens, and VerNota gets it from
// there.
void TFrAuditorias::PlanilhasAntec::ConstroiPopups() {
    TFrAuditorias* w = janela_;
    struct Entrada {
        const char* nome;
        const char* legenda;
        Visao visao;
        // False marks an entry that is shown but has no action. Its visao is then only a filler
        // for the field and is not used.
        bool acao;
    };
    const Entrada entradas3[] = {
        {"VerNotaFiscalAuditoria2", "Ver Nota Fiscal Auditoria", Visao::NotaAuditoria, true},
        {"VerNotaXmlImportada3", "Ver Nota Xml Importada", Visao::NotaXml, true},
        {"VerArquivoXml3", "Ver Arquivo Xml", Visao::ArquivoXml, true},
    };
    const Entrada entradas1[] = {
        {"VerNotaFiscalAuditoria1", "Ver Nota Fiscal Auditoria", Visao::NotaAuditoria, true},
        {"VerNotaXmlImportada1", "Ver Nota Xml Importada", Visao::NotaXml, true},
        {"VerArquivoXml1", "Ver Arquivo Xml", Visao::ArquivoXml, true},
        // Nothing behind these two.
        {"AlterarValoresdeCalculoAntecipacao1", "Alterar Valores de Cálculo Antecipação", Visao::NotaAuditoria, false},
        {"MemoriadeCalculodaAntecipacao1", "Memoria de Calculo da Antecipacao", Visao::NotaAuditoria, false},
    };
    // A generic lambda taking the array by reference keeps its size, so one body can loop over
    // lists of different lengths.
    auto monta = [this, w](const char* nome, const auto& entradas) {
        auto* m = new QMenu(w);
        m->setObjectName(QString::fromLatin1(nome));
        for (const Entrada& e : entradas) {
            QAction* a = m->addAction(S(e.legenda));
            a->setObjectName(QString::fromLatin1(e.nome));
            // PreparaPopup reads this property to tell the entries that need an access key from
            // those that must stay disabled.
            a->setProperty("leChave", e.acao);
            if (!e.acao) {
                inicial::Indisponivel(a);
                // Skipping the connection matters: the filler visao would otherwise make the entry
                // open the audit note.
                continue;
            }
            const Visao v = e.visao;
            // gradePopup_ is read when the action fires, not when it is connected. Capturing its
            // value here would fix the menu to whatever it held during construction.
            connect(a, &QAction::triggered, w, [this, w, v] { w->Protege([this, v] { VerNota(gradePopup_, v); }); });
        }
        return m;
    };
    PopupMenu3 = monta("PopupMenu3", entradas3);
    PopupMenu1 = monta("PopupMenu1", entradas1);
    auto abre = [this, w](QMenu* m, ui::DBGrid* g) {
        connect(g, &QWidget::customContextMenuRequested, w, [this, m, g](const QPoint& p) {
            // Must come before exec, which blocks until the menu closes: the grid has to be
            // recorded and the entries enabled or disabled before the user can pick one.
            PreparaPopup(m, g);
            // For a scrolling view the signal's point is relative to the viewport, so the viewport
            // does the mapping. Mapping from the grid itself would shift the menu by the headers.
            m->exec(g->viewport()->mapToGlobal(p));
        });
    };
    abre(PopupMenu3, DBGrid11);
    abre(PopupMenu3, DBGrid38);
    abre(PopupMenu3, DBGrid39);
    abre(PopupMenu1, DBGrid16);
}

// ============================================================ the sheets

void TFrAuditorias::PlanilhasAntec::PreencheAnos() {
    // The period's list opens with "SELECIONE O ANO".
    for (QComboBox* c : {janela_->ComboBox5, janela_->ComboBox6}) {
        // Filling a combo changes its current index. The blocker keeps that from reaching
        // listeners before the list is complete.
        const QSignalBlocker bloqueio(c);
        dmarquivos->PreencheComboAnos(c, false);
    }
}

// The pages are nested, so both levels are set: the outer control must show TabSheet13 for the
// inner page to be visible. The argument must be a page of PageControlTab13.
void TFrAuditorias::PlanilhasAntec::MostraArea(QWidget* pagina) {
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(pagina);
}

// Gate for opening either sheet from the indication page. The query lists products without a tax
// record; any row at all shows the message and returns false. A missing source or dataset counts
// as no such product.
bool TFrAuditorias::PlanilhasAntec::ProdutosComTributacao() {
    ui::DataSource* ds = dmarquivos->Aud_ProdsSemTribut(false, QString());
    // The answer is taken into a local before the query is closed on the next line, since the
    // dataset is not to be asked after that.
    const bool falta = ds && ds->DataSet() && !ds->DataSet()->IsEmpty();
    dmarquivos->FechaQueryGenerico(ds);
    if (falta) ui::ShowMessage(S("existem produtos sem registro de tributação correspondente"));
    return !falta;
}

// Origin 1 makes the sheet's return button go back to the first page of PageControlTab13.
void TFrAuditorias::PlanilhasAntec::Button26Click() {
    if (ProdutosComTributacao()) MostraPlanilhaAntecTotal(QString(), QString(), 1);
}

void TFrAuditorias::PlanilhasAntec::Button27Click() {
    if (ProdutosComTributacao()) MostraPlanilhaAntecParcial(QString(), QString(), 1);
}

// Loads and shows the total sheet. An empty year keeps the combo's choice, and the month and
// calculation-memory option are read from the controls. A combo left on its prompt passes an empty
// year to the query, which is still run. The origin is kept for BitBtn22Click.
void TFrAuditorias::PlanilhasAntec::MostraPlanilhaAntecTotal(const QString& ano, const QString& ordem, int origem) {
    TFrAuditorias* w = janela_;
    SelecionaAno(w->ComboBox5, ano);
    const QString a = AnoDoCombo(w->ComboBox5);
    const QString mes = MesDoCombo(ComboBox1);
    ModoPlanilha = 2;
    OrigemPlanilhaTotal = origem;
    // The box is rewritten from the stored profile at each load. Button78Click carries typed text
    // the other way, from the box to the stored value.
    w->Edit152->setText(QString::number(w->PerfilAssinatura));
    // The grid is released before a new source is attached; the other loads in this class keep the
    // same order.
    dmarquivos->LiberaGrade(DBGrid11);
    DBGrid11->setDataSource(CheckBox37->isChecked() ? dmarquivos->AuditCsAntecipTribTotal_2(a, mes, ordem)
                                                    : dmarquivos->AuditCsAntecipTribTotal(a, mes, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid11, 200);
    // Works on a copy of the panel's palette and changes just the window colour, so the other
    // roles keep their values.
    QPalette pal = Panel14->palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    Panel14->setPalette(pal);
    Label57->setText(text::TextoParaJanela(TituloRelatorio(32)));
    MostraArea(TabSheet13_2);
}

// Common body of both partial variants. Two choices pick one of four queries: the variant, given
// by segunda, and the calculation form, given by the radio buttons.
void TFrAuditorias::PlanilhasAntec::AbreParcial(const QString& ano, const QString& ordem, int origem, bool segunda) {
    TFrAuditorias* w = janela_;
    // Remembered so that RecarregaPlanilhaAntecParcial reopens the same variant without being told
    // which one it was.
    parcialSegunda_ = segunda;
    SelecionaAno(w->ComboBox6, ano);
    ModoPlanilha = 3;
    OrigemPlanilhaParcial = origem;
    const int m = ComboBox2->currentIndex();
    // Only real months are passed on. Index 3 gives "3", while the prompt (0) and the all-months
    // entry (13) both give an empty string.
    const QString mes = m >= 1 && m <= 12 ? QString::number(m) : QString();
    const QString a = AnoDoCombo(w->ComboBox6);
    // Without a year no query runs and the grid keeps what it had, but the heading is still set
    // and the page still opens.
    if (a.isEmpty()) {
        ui::ShowMessage(S("selecione o ano"));
    } else {
        dmarquivos->LiberaGrade(DBGrid16);
        const bool debitoCredito = Formas->checkedId() == 1;
        ui::DataSource* ds = segunda ? (debitoCredito ? dmarquivos->CsAntParcial_2_2(a, mes, ordem)
                                                      : dmarquivos->CsAntParcial_1_2(a, mes, ordem))
                                     : (debitoCredito ? dmarquivos->AuditCsAntecipTribParcial_2(a, mes, ordem)
                                                      : dmarquivos->AuditCsAntecipTribParcial_1(a, mes, ordem));
        DBGrid16->setDataSource(ds);
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid16, 200);
    }
    Label71->setText(text::TextoParaJanela(TituloRelatorio(42)));
    MostraArea(TabSheet13_3);
}

void TFrAuditorias::PlanilhasAntec::MostraPlanilhaAntecParcial(const QString& ano, const QString& ordem, int origem) {
    AbreParcial(ano, ordem, origem, false);
}

void TFrAuditorias::PlanilhasAntec::MostraPlanilhaAntecParcial2(const QString& ano, const QString& ordem, int origem) {
    AbreParcial(ano, ordem, origem, true);
}

// Reloads the partial sheet while keeping the user's place. The row's code and the selected column
// are read first, because AbreParcial replaces the dataset they come from.
void TFrAuditorias::PlanilhasAntec::RecarregaPlanilhaAntecParcial(const QString& ordem, int origem) {
    // Nothing to reload before the first load; this also keeps a click on the calculation form
    // from opening the sheet by itself.
    if (!DBGrid16->dataSource()) return;
    const QString codigo = bancada::TextoAtual(DBGrid16, S("V_CODIGO"));
    const int coluna = DBGrid16->SelectedIndex();
    AbreParcial(QString(), ordem, origem, parcialSegunda_);
    // The new query may return no row, and the old one may have had no current code; in either
    // case there is no row to look for.
    if (!codigo.isEmpty() && bancada::TemLinha(DBGrid16))
        DBGrid16->DataSet()->Locate(S("V_CODIGO"), codigo.toLongLong());
    if (coluna >= 0) DBGrid16->setSelectedIndex(coluna);
    DBGrid16->setFocus();
}

// Returns to where the sheet was opened from: origin 1 is the first page of PageControlTab13, and
// any other value is TabSheet22.
void TFrAuditorias::PlanilhasAntec::BitBtn22Click() {
    dmarquivos->LiberaGrade(DBGrid11);
    if (OrigemPlanilhaTotal == 1)
        MostraArea(janela_->PageControlTab13->Pages(0));
    else
        janela_->PageControl1->setActivePage(janela_->TabSheet22);
}

// Follows the same rule with an origin of its own, since the two sheets can have been opened from
// different places.
void TFrAuditorias::PlanilhasAntec::BitBtn25Click() {
    dmarquivos->LiberaGrade(DBGrid16);
    if (OrigemPlanilhaParcial == 1)
        MostraArea(janela_->PageControlTab13->Pages(0));
    else
        janela_->PageControl1->setActivePage(janela_->TabSheet22);
}

void TFrAuditorias::PlanilhasAntec::ComboBox5Change() {
    // Skips the prompt (0) and an empty selection (-1), so AnoPlanilhaAntec receives only text
    // from a real entry.
    if (janela_->ComboBox5->currentIndex() < 1) return;
    AnoPlanilhaAntec = janela_->ComboBox5->currentText();
    // The year goes as an empty string because the combo already holds it;
    // MostraPlanilhaAntecTotal reads it back from there.
    MostraPlanilhaAntecTotal(QString(), QString(), 1);
}

void TFrAuditorias::PlanilhasAntec::ComboBox6Change() {
    if (janela_->ComboBox6->currentIndex() < 1) return;
    // Both sheets write this one field, so it holds the year last picked on either.
    // DBGrid43DblClick uses it for the month detail.
    AnoPlanilhaAntec = janela_->ComboBox6->currentText();
    MostraPlanilhaAntecParcial(QString(), QString(), 1);
}

void TFrAuditorias::PlanilhasAntec::ComboBox1Change() { MostraPlanilhaAntecTotal(QString(), QString(), 1); }

void TFrAuditorias::PlanilhasAntec::ComboBox2Change() { MostraPlanilhaAntecParcial(QString(), QString(), 1); }

// Uses the reload instead of a fresh opening so that the row and column stay selected while the
// two forms of calculation are compared.
void TFrAuditorias::PlanilhasAntec::RadioGroup3Click() { RecarregaPlanilhaAntecParcial(QString(), 2); }

// Sorts by reloading: the clicked column's field name becomes the order of a new query. A click on
// a grid without data or outside the existing columns is ignored.
void TFrAuditorias::PlanilhasAntec::DBGrid11TitleClick(int coluna) {
    fb::Query* q = DBGrid11->dataSource() ? DBGrid11->DataSet() : nullptr;
    if (!q || coluna < 0 || coluna >= DBGrid11->ColumnCount()) return;
    MostraPlanilhaAntecTotal(QString(), DBGrid11->Column(coluna).FieldName(), 1);
}

void TFrAuditorias::PlanilhasAntec::DBGrid16TitleClick(int coluna) {
    fb::Query* q = DBGrid16->dataSource() ? DBGrid16->DataSet() : nullptr;
    if (!q || coluna < 0 || coluna >= DBGrid16->ColumnCount()) return;
    MostraPlanilhaAntecParcial(QString(), DBGrid16->Column(coluna).FieldName(), 2);
}

void TFrAuditorias::PlanilhasAntec::DBGrid11DblClick() {
    const QString nota = bancada::TextoAtual(DBGrid11, S("V_CODIGONOTA"));
    // An empty code means there is no row or no note. Without the test toInt() would turn it into
    // 0 and the editor would be opened for that code.
    if (!nota.isEmpty()) EditaNota(nota.toInt());
}

// On this grid a double click opens the product, not the note; the note has its own button,
// handled by Button275Click.
void TFrAuditorias::PlanilhasAntec::DBGrid16DblClick() {
    const QString produto = bancada::TextoAtual(DBGrid16, S("V_CODPRODSERV"));
    if (!produto.isEmpty()) FichaProduto(produto);
}

void TFrAuditorias::PlanilhasAntec::Button275Click() {
    // Checked first so that the question is not asked with code 0, which is what an empty text
    // converts to.
    if (!bancada::TemLinha(DBGrid16)) return;
    const int codigo = bancada::TextoAtual(DBGrid16, S("V_CODIGONOTA")).toInt();
    if (Rotinasgerais::Pergunta(S("exibe nota fiscal código ") + QString::number(codigo))) EditaNota(codigo);
}

void TFrAuditorias::PlanilhasAntec::LocalizaColuna(ui::DBGrid* grade) { bancada::LocalizaColunaGrade(grade); }

// ============================================================ exports and prints

void TFrAuditorias::PlanilhasAntec::Exporta(bool total, const QString& filtro, const QString& pasta,
                                            const QString& extensao,
                                            const std::function<void(const QString&, fb::Query&)>& escreve) {
    // Common steps of the HTML and text exports: choose the grid, suggest a file, ask the user,
    // check the data and hand the file name and query to escreve, which does the writing.
    ui::DBGrid* grade = total ? DBGrid11 : DBGrid16;
    // The dialog is an object of dmarquivos that the CSV export uses too, so filter, folder and
    // name are all set again before each use.
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = filtro;
    dlg.InitialDir = pasta;
    dlg.FileName = QDir(pasta).filePath((total ? S("PlanAntecipTotal_") : S("PlanAntecipParcial_")) +
                                        servico.Estab.CNPJ + extensao);
    // Cancelling ends the export without a message. The data is checked only after this, so a
    // sheet that was never loaded still shows the dialog first and then the warning.
    if (!dlg.Execute()) return;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) {
        ui::ShowMessage(S("nenhum registro encontrado na DataSet"));
        return;
    }
    escreve(dlg.FileName, *q);
}

void TFrAuditorias::PlanilhasAntec::ExportaHtml(bool total) {
    Exporta(total, S("arquivos html (*.html *.php);;todos os arquivos (*.*)"), Rotinasgerais::PastaExportaHtml(),
            S(".html"), [](const QString& arquivo, fb::Query& q) { Rotinasgerais::ExportaHtml(arquivo, q, QString(), QString()); });
}

void TFrAuditorias::PlanilhasAntec::ExportaTxt(bool total) {
    Exporta(total, S("arquivos TXT (*.txt);;todos os arquivos (*.*)"), Rotinasgerais::PastaExportaTxt(), S(".txt"),
            [](const QString& arquivo, fb::Query& q) { Rotinasgerais::ExportaDataSetTxt(arquivo, q, false); });
}

// Builds the lines above the CSV data: three configurable ones, two taken from OrgaoAtual, and an
// empty one that separates them from the table.
QStringList TFrAuditorias::PlanilhasAntec::CabecalhoCsv() {
    const QString padroes[] = {S("GOVERNO DO ESTADO"), S("SECRETARIA DE ESTADO DA FAZENDA"),
                               S("SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA")};
    QStringList l;
    // The keys count from 1, so i = 0 reads CABECALHO1. Each missing key falls back to its own
    // default, and without an ini object all three defaults are used.
    for (int i = 0; i < 3; ++i)
        l << (IniAplicacao ? IniAplicacao->ReadString(S("PLANILHAS"), S("CABECALHO%1").arg(i + 1), padroes[i])
                           : padroes[i]);
    l << OrgaoAtual.QUZ_ABREV << OrgaoAtual.MURZA << QString();
    return l;
}

// Doesn't go through Exporta because its rules differ: it accepts a sheet without data, completes
// the extension and offers to open the result.
void TFrAuditorias::PlanilhasAntec::ExportaCsv(bool total) {
    ui::DBGrid* grade = total ? DBGrid11 : DBGrid16;
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = S("arquivos CSV (*.csv);;todos os arquivos (*.*)");
    dlg.InitialDir = total ? Rotinasgerais::PastaExportaTxt() : Rotinasgerais::PastaExportaExcel();
    dlg.FileName = QDir(dlg.InitialDir)
                       .filePath((total ? S("PlanAntTotal_") : S("PlanAntParc_")) + servico.Estab.CNPJ + S(".csv"));
    const QStringList cabecalho = CabecalhoCsv();
    if (!dlg.Execute()) return;
    QString arquivo = dlg.FileName;
    // Adds the extension only when the typed name has none: "plan" becomes "plan.csv", while
    // "plan.txt" is left as typed.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += S(".csv");
    // A sheet never loaded exports as an empty one: the heading lines.
    fb::Query* q = grade->dataSource() && grade->DataSet()->Active() ? grade->DataSet() : nullptr;
    // A null query is allowed here. When the writer reports failure, the question about opening
    // the file is skipped.
    if (!Rotinasgerais::ExportaCsvSemAspasComCabecalho(arquivo, q, cabecalho)) return;
    Rotinasgerais::PerguntaSeAbre(S("Exportado para [") + arquivo + S("]. Quer vê-lo"), arquivo);
}

// Reads a signature profile from its box. Surrounding spaces are accepted, so " 12 " gives 12;
// empty text or "12a" shows the message and returns false, leaving perfil unchanged.
bool TFrAuditorias::PlanilhasAntec::LePerfil(QLineEdit* edit, int& perfil) {
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    if (!ok) {
        ui::ShowMessage(S("perfil de assinatura inválido: '") + edit->text() +
                        S("'. Informe o número inteiro do perfil (0 para nenhum)"));
        return false;
    }
    perfil = n;
    return true;
}

void TFrAuditorias::PlanilhasAntec::Button78Click() {
    int perfil = 0;
    if (!LePerfil(janela_->Edit152, perfil)) return;
    // Stored before the print starts, and kept even when the grid turns out to have no row to
    // print.
    janela_->PerfilAssinatura = perfil;
    // The year may be empty here, as the total sheet can be loaded without one; Button80Click
    // insists on a year instead.
    const QString ano = AnoDoCombo(janela_->ComboBox5);
    if (!bancada::TemLinha(DBGrid11)) return;
    ImprimeCalculosItensAntTotal(DBGrid11->DataSet(), ano);
}

void TFrAuditorias::PlanilhasAntec::Button80Click() {
    int perfil = 0;
    if (!LePerfil(janela_->Edit153, perfil)) return;
    janela_->PerfilAssinaturaParcial = perfil;
    if (janela_->ComboBox6->currentIndex() < 1) {
        ui::ShowMessage(S("selecione um ano"));
        return;
    }
    if (!bancada::TemLinha(DBGrid16)) return;
    fb::Query* q = DBGrid16->DataSet();
    // The print receives the same query the grid is showing, and going through its rows would move
    // the cursor. Row and column are saved before and restored after.
    const fb::Query::Bookmark atual = q->GetBookmark();
    const int coluna = DBGrid16->SelectedIndex();
    ImprimeCalculosItensAntParcial(q, janela_->ComboBox6->currentText());
    // The bookmark is tested first, since it can be used only if the query still recognises it
    // after the print.
    if (q->BookmarkValid(atual)) q->GotoBookmark(atual);
    DBGrid16->setSelectedIndex(coluna);
    DBGrid16->setFocus();
}

void TFrAuditorias::PlanilhasAntec::Button253Click() {
    // The total sheet's profile is dropped before the pick: a cancelled pick
    // leaves it 0 while the box keeps its text.
    janela_->PerfilAssinatura = 0;
    const TInfUsuarioAssinatura a = SelecionaAssinaturaApl();
    if (!a.Ok()) return;
    janela_->PerfilAssinatura = a.CODRELATORIO;
    // The box must follow the stored value, because Button78Click reads the profile from the box
    // again before printing.
    janela_->Edit152->setText(QString::number(a.CODRELATORIO));
}

void TFrAuditorias::PlanilhasAntec::Button254Click() {
    const TInfUsuarioAssinatura a = SelecionaAssinaturaApl();
    // Cancelling here leaves both the partial profile and its box as they were, since nothing is
    // cleared beforehand.
    if (!a.Ok()) return;
    janela_->PerfilAssinaturaParcial = a.CODRELATORIO;
    janela_->Edit153->setText(QString::number(a.CODRELATORIO));
}

// ============================================================ payment comparison

void TFrAuditorias::PlanilhasAntec::Apura(bool total) {
    // Loads the yearly and monthly comparisons, then fills the three total boxes from the monthly
    // grid alone. The difference is the sum of its own column, not a subtraction of the other two
    // boxes.
    ui::DBGrid* anual = total ? DBGrid38 : DBGrid39;
    ui::DBGrid* mensal = total ? DBGrid43 : DBGrid42;
    dmarquivos->LiberaGrade(anual);
    dmarquivos->LiberaGrade(mensal);
    anual->setDataSource(total ? dmarquivos->Zuf_TotArredAntecTotal() : dmarquivos->Zuf_TotArredAntecParcial());
    // Only the partial query takes the calculation form, counted from 1: button id 1 (debit
    // against credit) is sent as 2, and id 0 as 1.
    mensal->setDataSource(total ? dmarquivos->ApagarDaesAntecTotalMes()
                                : dmarquivos->ApagarDaesAntecParcialMes(Formas->checkedId() == 1 ? 2 : 1));
    (total ? Edit60 : Edit63)->setText(text::TextoParaJanela(Valor(SomaCentavos(mensal, S("ICMS_ANTEC_APAGAR")))));
    (total ? Edit61 : Edit64)->setText(text::TextoParaJanela(Valor(SomaCentavos(mensal, S("DAES_PAGOS")))));
    (total ? Edit62 : Edit65)->setText(text::TextoParaJanela(Valor(SomaCentavos(mensal, S("DIFERENCA")))));
    MostraArea(total ? TabSheet13_4 : TabSheet13_5);
}

void TFrAuditorias::PlanilhasAntec::Button82Click() { Apura(true); }
void TFrAuditorias::PlanilhasAntec::Button83Click() { Apura(false); }

// Releases both comparison grids and goes back to the sheet. Apura leaves DBGrid11 alone, so the
// sheet is there without a new query.
void TFrAuditorias::PlanilhasAntec::BitBtn26Click() {
    dmarquivos->LiberaGrade(DBGrid38);
    dmarquivos->LiberaGrade(DBGrid43);
    MostraArea(TabSheet13_2);
}

void TFrAuditorias::PlanilhasAntec::BitBtn27Click() {
    dmarquivos->LiberaGrade(DBGrid39);
    dmarquivos->LiberaGrade(DBGrid42);
    MostraArea(TabSheet13_3);
}

// Lists the payments on the detail page without a month: the query takes no arguments, unlike the
// one behind a double click on a month.
void TFrAuditorias::PlanilhasAntec::Button85Click() {
    dmarquivos->LiberaGrade(DBGrid44);
    DBGrid44->setDataSource(dmarquivos->Zuf_DaesArredAntecTotal());
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid44, 300);
    MostraArea(TabSheet13_6);
}

// Opens the detail of the selected month, payments above and items below. Both queries get the
// same year and month, so the two totals can be compared.
void TFrAuditorias::PlanilhasAntec::DBGrid43DblClick() {
    if (!bancada::TemLinha(DBGrid43)) return;
    const QString mes = bancada::TextoAtual(DBGrid43, S("MES"));
    // If no year was picked on a sheet, the year of the current service period is used. It stays
    // stored, so later openings keep using it until another year is picked.
    if (AnoPlanilhaAntec.isEmpty()) AnoPlanilhaAntec = servico.Exerc.StringAno();
    dmarquivos->LiberaGrade(DBGrid44);
    dmarquivos->LiberaGrade(DBGrid45);
    DBGrid44->setDataSource(dmarquivos->DaesAntecTotalMes(AnoPlanilhaAntec, mes, QString()));
    DBGrid45->setDataSource(dmarquivos->AuditCsAntecipTribTotal(AnoPlanilhaAntec, mes, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid44, 150);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid45, 150);
    // The items are summed by the amount due and the payments by VALOR_PRINC. The partial detail
    // reads its amount due from another column, C_ICMS_APAGAR.
    Edit67->setText(Valor(SomaCentavos(DBGrid45, S("C_ICMS_APAGAR2"))));
    Edit66->setText(Valor(SomaCentavos(DBGrid44, S("VALOR_PRINC"))));
    MostraArea(TabSheet13_6);
}

// Partial counterpart of DBGrid43DblClick, also run by that page's DAES button. It neither reads
// nor changes AnoPlanilhaAntec.
void TFrAuditorias::PlanilhasAntec::DBGrid42DblClick() {
    if (!bancada::TemLinha(DBGrid42)) return;
    const QString mes = bancada::TextoAtual(DBGrid42, S("MES"));
    // One year, asked each time, for both sides.
    const QString ano = PerguntaAno();
    dmarquivos->LiberaGrade(DBGrid46);
    dmarquivos->LiberaGrade(DBGrid47);
    DBGrid46->setDataSource(dmarquivos->DaesAntecParcialMes(ano, mes, QString()));
    // The items follow the radio buttons, the same choice Apura passes to the monthly query, so
    // both levels use one form of calculation.
    DBGrid47->setDataSource(Formas->checkedId() == 1 ? dmarquivos->AuditCsAntecipTribParcial_2(ano, mes, QString())
                                                     : dmarquivos->AuditCsAntecipTribParcial_1(ano, mes, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid46, 150);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid47, 150);
    Edit69->setText(Valor(SomaCentavos(DBGrid47, S("C_ICMS_APAGAR"))));
    Edit68->setText(Valor(SomaCentavos(DBGrid46, S("VALOR_PRINC"))));
    MostraArea(TabSheet13_7);
}

// Only the two detail grids are released; the comparison page keeps its data and is shown again as
// it was.
void TFrAuditorias::PlanilhasAntec::BitBtn43Click() {
    dmarquivos->LiberaGrade(DBGrid44);
    dmarquivos->LiberaGrade(DBGrid45);
    MostraArea(TabSheet13_4);
}

void TFrAuditorias::PlanilhasAntec::BitBtn45Click() {
    dmarquivos->LiberaGrade(DBGrid46);
    dmarquivos->LiberaGrade(DBGrid47);
    MostraArea(TabSheet13_5);
}

void TFrAuditorias::PlanilhasAntec::Button90Click() {
    // Prints the monthly comparison, not the yearly grid above it. Without a row the button does
    // nothing.
    if (bancada::TemLinha(DBGrid43)) ImprimeApagarDaesAntTotal(DBGrid43->DataSet());
}

void TFrAuditorias::PlanilhasAntec::Button89Click() {
    if (bancada::TemLinha(DBGrid42)) ImprimeApagarDaesAntParcial(DBGrid42->DataSet());
}

// ============================================================ viewers

void TFrAuditorias::PlanilhasAntec::PreparaPopup(QMenu* menu, ui::DBGrid* grade) {
    // Recorded even when no entry ends up enabled, so gradePopup_ always names the grid of the
    // latest right click.
    gradePopup_ = grade;
    // Worked out at each opening, since one menu serves several grids and a reload can change a
    // grid's columns.
    const bool temChave = !ColunaChave(grade).isEmpty();
    for (QAction* a : menu->actions())
        if (a->property("leChave").toBool()) a->setEnabled(temChave);
}

// Opens one of three views for the grid's current row. It works for any grid with a key column,
// and the callables set in the constructor do the opening.
void TFrAuditorias::PlanilhasAntec::VerNota(ui::DBGrid* grade, Visao visao) {
    const QString coluna = ColunaChave(grade);
    // Covers a null grid as well, because ColunaChave returns an empty name for it.
    if (coluna.isEmpty()) return;
    // Only the two XML views need this database, so the audit note opens without it.
    if (visao != Visao::NotaAuditoria) dmarquivos->AbreBancoXml();
    // Trimming makes a key of nothing but spaces count as missing, so the message below is shown
    // instead of an empty view.
    const QString chave = bancada::TextoAtual(grade, coluna).trimmed();
    if (chave.isEmpty()) {
        ui::ShowMessage(kNaoImportada);
        return;
    }
    switch (visao) {
        case Visao::NotaAuditoria: AbreNotaAuditoria(chave); break;
        case Visao::NotaXml: AbreNotaXml(chave); break;
        case Visao::ArquivoXml: AbreArquivoXml(chave); break;
    }
}

// Works on DBGrid34 of the window, not on a sheet, which is why the column is CODIGONOTA without
// the V_ prefix used by the sheets' queries.
void TFrAuditorias::PlanilhasAntec::EditaNotaFiscal() {
    const QString nota = bancada::TextoAtual(janela_->DBGrid34, S("CODIGONOTA"));
    EditaNota(nota.toInt());
}
