// The second query window's frame: the 28 pages with hidden tabs, the status
// bar, the showing of an entry, and the behaviours that recur on many pages
// (close, back, sort, export, column widths), each written once and attached
// to the controls listed in the window's tables.

#include "calc/anticipation/TFrConsultas2.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "calc/anticipation/TFrConsultas2_TesteAgrup.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "records/Aberturas.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrConsultas2* FrConsultas2 = nullptr;

// The window is looked up at each call, so the reference should not be kept: the destructor resets
// the pointer behind it.
TFrConsultas2& JanelaConsultas2() { return JanelaSobDemanda(FrConsultas2); }

// The window's openers that lower folders call (records/Aberturas.h), put in
// place when this library loads.
namespace {
// Initialized for its side effect alone. Each lambda asks for the window only when it is called,
// so loading the library creates no widget.
const bool kAberturasConsultas2 = [] {
    AberturaSelecionaItemMvaTodos().Define([] { return JanelaConsultas2().SelecionaItemMvaTodos(); });
    AberturaMostraDaesPorReceita().Define([] { return JanelaConsultas2().MostraDaesPorReceita(); });
    AberturaMostraProdutosSemGrupos().Define([] { return JanelaConsultas2().MostraProdutosSemGrupos(); });
    return true;
}();
}  // namespace

using namespace mvajanelas;
using namespace consultas2;

TFrConsultas2::TFrConsultas2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConsultas2"));
    setWindowTitle(QStringLiteral("Brevanton2 - consultas"));
    // CustomizeWindowHint turns off the default title bar buttons, leaving the title and the
    // system menu that are asked for here.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = NovasPaginas(this, "PageControl1");
    raiz->addWidget(PageControl1, 1);
    // The pages are stored in order from index 0, so page n is TabSheets[n - 1]. They must all
    // exist before the building methods below put controls on them.
    for (int n = 1; n <= 28; ++n) {
        const QByteArray nome = "TabSheet" + QByteArray::number(n);
        TabSheets.push_back(NovaPagina(PageControl1, nome.constData(), QString::number(n)));
    }
    ConstroiItensAgrupados();
    ConstroiPorNota();
    ConstroiProdutos();
    ConstroiPagamentosTextos();
    ConstroiServicoDaes();
    ConstroiTotaisNotas();
    ConstroiDemonstrativos();
    ConstroiListas();
    ConstroiMensais();
    ConstroiTodoPeriodo();
    ConstroiAtribuiMva();
    ConstroiAgrupamentosNcm();
    // Only the day's notes, the three views of the whole-period partial
    // summary and the grouping test page show their tabs.
    for (ui::PageControl* p : findChildren<ui::PageControl*>())
        if (p != PageControlTab12_4 && p != PageControlTab26 && p != TesteAgrup->PageControlTab5_6)
            Rotinasgerais::EscondeAbas(p);
    StatusBar1 = BarraStatus(this, PainelServidor, PainelBanco);
    raiz->addWidget(StatusBar1);
    // This comes after all the building methods because the tables copy the control pointers as
    // they are at that moment; a control built later would be connected as null.
    LigaFamilias();
    // Exibe shows the window only through this member, so it can be replaced. The maximized flag
    // is added to the current state and the other flags are kept.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
}

TFrConsultas2::~TFrConsultas2() {
    // Only the instance the global points to clears it. Destroying another one leaves the pointer
    // alone, and no caller is left with a dangling one.
    if (FrConsultas2 == this) FrConsultas2 = nullptr;
}

void TFrConsultas2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setWindowTitle(servico.TextoServico());
    MostraStatus(PainelServidor, PainelBanco);
}

void TFrConsultas2::keyPressEvent(QKeyEvent* event) {
    // Esc closes; nothing is given back.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrConsultas2::Mostra(QWidget* pagina, QWidget* subPagina) {
    PageControl1->setActivePage(pagina);
    if (!subPagina) return;
    // The search goes upwards because a page need not be a direct child of its page control. It
    // stops at the nearest one, so an outer control such as PageControl1 is never told to show a
    // page that belongs to an inner one.
    for (QWidget* w = subPagina->parentWidget(); w; w = w->parentWidget()) {
        if (auto* p = qobject_cast<ui::PageControl*>(w)) {
            p->setActivePage(subPagina);
            return;
        }
    }
}

// The data is filled in before the window is shown, so a query that fails ends the entry without
// showing it. The result is kept in r because the grids can be released only after the modal loop
// ends.
int TFrConsultas2::Exibe(const std::function<void()>& preenche, const std::vector<ui::DBGrid*>& libera) {
    int r = QDialog::Rejected;
    setResult(QDialog::Rejected);
    try {
        preenche();
        // The caption and the status bar name the audit in hand at every
        // entry, whether or not the window was already visible.
        setWindowTitle(servico.TextoServico());
        MostraStatus(PainelServidor, PainelBanco);
        r = MostraModal();
    } catch (...) {
        // The grids are released on failure too, since preenche may have opened some of them
        // before it threw; the exception then goes on to the caller.
        for (ui::DBGrid* g : libera) Dm().LiberaGrade(g);
        throw;
    }
    for (ui::DBGrid* g : libera) Dm().LiberaGrade(g);
    return r;
}

void TFrConsultas2::PreencheAnos(QComboBox* combo, const QString& ano) {
    // Signals stay blocked until the method returns, so filling the combo and choosing the year do
    // not set off whatever is connected to its changes.
    const QSignalBlocker bloqueio(combo);
    Dm().PreencheComboAnos(combo, false);
    if (!ano.isEmpty()) {
        // A year that is not in the list gives -1, and the choice left by the filling stands; row
        // 0 is not set either.
        const int i = combo->findText(ano);
        if (i > 0) combo->setCurrentIndex(i);
    }
}

// ================================================================ families

void TFrConsultas2::LigaFamilias() {
    // Each row pairs a closing button with the grid to release first; nullptr means there is none
    // to release.
    Fechamentos = {
        {BitBtn1, nullptr},  {BitBtn4, nullptr},   {BitBtn10, nullptr}, {BitBtn32, DBGrid14},
        {BitBtn39, nullptr}, {BitBtn42, nullptr},  {BitBtn45, nullptr}, {BitBtn48, nullptr},
        {BitBtn51, nullptr}, {BitBtn52, DBGrid20}, {BitBtn53, nullptr}, {BitBtn56, nullptr},
        {BitBtn80, nullptr}, {BitBtn81, nullptr},  {BitBtn86, nullptr}, {BitBtn87, nullptr},
        {BitBtn72, nullptr}, {BitBtn3, nullptr},   {BitBtn11, nullptr}, {BitBtn106, nullptr},
        {BitBtn96, nullptr}, {BitBtn102, nullptr},
    };
    // The closing buttons of the monthly pages live in their own structures, so they are appended
    // here and connected by the same loop as the others.
    for (const PaginaMes* p : {&Pagina13, &Pagina14})
        for (const SubMes& s : p->sub) Fechamentos.push_back({s.retorna, nullptr});
    // Each row holds the button, the grids it releases, the page control and the page to go back
    // to. BitBtn59, for one, releases three grids and returns to TabSheet12_3.
    Retornos = {
        {BitBtn5, {DBGrid5}, PageControlTab2, TabSheet2_1},
        {BitBtn14, {DBGrid8}, PageControlTab3, TabSheet3_1},
        {BitBtn57, {DBGrid22}, PageControlTab12, TabSheet12_1},
        {BitBtn58, {DBGrid23}, PageControlTab12, TabSheet12_2},
        {BitBtn59, {DBGrid24, DBGrid25, DBGrid26}, PageControlTab12, TabSheet12_3},
        {BitBtn60, {DBGrid27}, PageControlTab12, TabSheet12_2},
        {BitBtn97, {}, PageControlTab26, TabSheet26_1},
    };
    // The flag chooses the folder the dialog opens in: true for PastaTmp, false for
    // PastaExportaExcel. Rows without a filter text use the default of the structure.
    Exportacoes = {
        {BitBtn9, DBGrid4, QStringLiteral("AntParcTotPorNota.csv"), true},
        {BitBtn7, DBGrid5, QStringLiteral("AntParcDetermNota.csv"), true},
        {BitBtn12, DBGrid7, QStringLiteral("AntTotalTotPorNota.csv"), true},
        {BitBtn16, DBGrid8, QStringLiteral("AntTotalDetermNota.csv"), true},
        {Button89, DBGrid6, QStringLiteral("ItensEntMarcadosNaoAntecipa.csv"), false},
        {Button95, DBGrid57, QStringLiteral("AntItensComRedBc.csv"), true},
        {Button83, DBGrid28, QStringLiteral("AntParcNoMesAno.csv"), false,
         QStringLiteral("Planilha CSV (*.CSV);;Todos os arquivos (*.*)")},
        {Button84, DBGrid28x, QStringLiteral("CalcAntParcNoMesAno.csv"), false,
         QStringLiteral("Planilha CSV (*.CSV);;Todos os arquivos (*.*)")},
        {Button82, DBGrid52, QStringLiteral("AntParcTodoPeriodo.csv"), false},
    };
    // Each function reopens its grid's query in the order of the field it is given. DBGrid14 also
    // keeps that field in OrdemProdutosSemGrupos, so the order outlives the click.
    Ordenacoes = {
        {DBGrid4, [this](const QString& o) { AbreAntParcPorNota(o); }},
        {DBGrid5, [this](const QString& o) { AbreAntParcDetermNota(o); }},
        {DBGrid7, [this](const QString& o) { AbreAntTotalPorNota(o); }},
        {DBGrid14,
         [this](const QString& o) {
             OrdemProdutosSemGrupos = o;
             AbreProdutosSemGrupos(o);
         }},
        {DBGrid21, [this](const QString& o) { AbreDaesPorReceita(o); }},
        {DBGrid3, [this](const QString& o) { ReordenaNcmItensMva(o); }},
        {DBGrid28, [this](const QString& o) { ExibeCalcAntTotalMes(o); }},
        {DBGrid29, [this](const QString& o) { ExibeRetidosAntTotalMes(o); }},
        {DBGrid28x, [this](const QString& o) { ExibeCalcAntParcMes(o); }},
    };
    LargurasCols = {{Button1, DBGrid5}, {Button2, DBGrid8}};
    // These two calls belong between the assignments and the loops: rows added to the tables
    // earlier would be overwritten, and rows added later would never be connected.
    FamiliasAtribuiMva();
    FamiliasAgrupamentosNcm();

    for (const Fechamento& f : Fechamentos) {
        ui::DBGrid* grade = f.grade;
        AoClicar(this, f.botao, [this, grade] {
            if (grade) Dm().LiberaGrade(grade);
            reject();
        });
    }
    for (const Retorno& r : Retornos) {
        // The lambda keeps its own copy of the row, so a click does not depend on the table
        // staying unchanged.
        const Retorno copia = r;
        AoClicar(this, r.botao, [this, copia] {
            for (ui::DBGrid* g : copia.grades) Dm().LiberaGrade(g);
            copia.paginas->setActivePage(copia.subPagina);
        });
    }
    for (const Exportacao& e : Exportacoes) {
        const Exportacao copia = e;
        AoClicar(this, e.botao, [this, copia] { Exporta(copia); });
    }
    for (const Ordenacao& o : Ordenacoes) {
        ui::DBGrid* grade = o.grade;
        const auto abre = o.abre;
        // The signal carries the column clicked, so it is connected directly and Protege is
        // applied by hand. A column outside the grid is ignored before Column is asked for it.
        connect(grade, &ui::DBGrid::titleClicked, this, [grade, abre](int coluna) {
            janela::Protege([grade, abre, coluna] {
                if (coluna < 0 || coluna >= grade->ColumnCount()) return;
                abre(grade->Column(coluna).FieldName());
            });
        });
    }
    for (const auto& l : LargurasCols) {
        ui::DBGrid* grade = l.second;
        AoClicar(this, l.first, [this, grade] { MostraLargurasCols(grade); });
    }
}

void TFrConsultas2::Exporta(const Exportacao& e) {
    // The dialog is shared through the query module, so filter, folder and name are all set at
    // each export; otherwise they would carry over from the previous one.
    ui::FileDialog& dlg = Dm().SaveDialog1;
    dlg.Filter = e.filtro;
    dlg.InitialDir = e.pastaTmp ? Rotinasgerais::PastaTmp() : Rotinasgerais::PastaExportaExcel();
    dlg.FileName = e.arquivo;
    if (!dlg.Execute()) return;
    // The data source is tested before DataSet is dereferenced, so a grid with no open query gives
    // a message. The file written is the name left in the dialog, which the user may have changed.
    if (!e.grade->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para exportar"));
    Rotinasgerais::ExportaCsv(dlg.FileName, *e.grade->DataSet(), true);
}

void TFrConsultas2::MostraLargurasCols(ui::DBGrid* grade) {
    QStringList lista;
    Rotinasgerais::ObtemTamanhosColsDBGrid(lista, grade);
    ui::ShowMessage(lista.join(QLatin1Char('\n')));
}

void TFrConsultas2::PreencheTotais(ui::DBGrid* grade, const QStringList& nomes, const QStringList& colunas,
                                   const std::vector<QLabel*>& rotulos, const std::vector<QLabel*>& valores) {
    // With no query open, q is null and the value labels are emptied, so totals of an earlier
    // query do not stay on screen.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // The number of captions drives the loop, and valores must have at least as many labels
    // because it is indexed directly. nomes and colunas may be shorter: with four captions and
    // three names, the fourth caption becomes blank.
    for (int i = 0; i < int(rotulos.size()); ++i) {
        rotulos[i]->setText(text::TextoParaJanela(nomes.value(i)));
        valores[i]->setText(text::TextoParaJanela(q ? SomaFormatada(*q, colunas.value(i)) : QString()));
    }
}
