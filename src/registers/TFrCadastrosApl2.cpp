// The frame of the second application register window: its pages, its
// entry operations and the list operations of its grids.
//
// Both families are tables here, each run by one routine. An entry
// operation names the list operation that fills its page, what is done
// before (the company of the activities page), whether the caption is set
// first, the grid whose double-click closes the window with OK, what is
// loaded from the page on OK and the grids given back afterwards. A list
// operation names its grid (and the register page that owns it), the query
// of the module with the source of its code, the column width limit, the
// path of pages made active and its further effects; its refresh twin keeps
// the record and the selected column. The pages' own controls live in
// TFrCadastrosApl2Referencias.cpp.

#include "registers/TFrCadastrosApl2.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

// Loads code lists into the grids of one modal window and hands the row the user picks back to the
// caller. The public methods mostly pass an operation name to ExecutaEntrada, ExecutaLista or
// ExecutaAtualiza, which look up a row in kEntradas or kListas and follow it. An entry runs its
// list operation, shows the window through Mostra, reads the result only when the window closes
// with 1, and then releases its grids. Queries for child lists take their key at load time from
// the parent grid's current row or from a window field, so the parent must be loaded or the field
// set beforehand.
TFrCadastrosApl2* FrCadastrosApl2 = nullptr;

TFrCadastrosApl2& FrCadastrosApl2Janela() { return JanelaSobDemanda(FrCadastrosApl2); }

using registros::CadastroPagina;
using W = TFrCadastrosApl2;

namespace {

// The table rows below name the module by this short name.
Tdmarquivosapl& Modulo() { return registros::ModuloAplicacao(); }

// The CODIGO of a grid's current row; empty without one.
QString CodigoDaLinha(ui::DBGrid* grade) {
    // The data source is tested before DataSet() is asked for, so a grid that was never loaded or
    // was already released counts as having no row.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // A closed or empty query also gives an empty code. Child lists then run with an empty parent
    // key, and SelecionaAtividadeEmpresa turns it into 0 through toInt().
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
}

// The titles of the selection page of a new parent, by its mode.
void ModoMudaGrupo(W& w, int modo) {
    // Indexed by modo - 1, so modo must be 1 to 4: mode 2 takes kTitulos[1], the SUBGRUPO title.
    // There is no range check; the modes come as constants from the four DBGrid14 rows of kListas,
    // and a new mode needs a title at the same position.
    static const char* const kTitulos[] = {
        "seleciona ITEM para alterar codigo do ítem de SubItem",
        "seleciona SUBGRUPO para alterar codigo do subgrupo de Item",
        "seleciona GRUPO para atribuir a grupo de SubGrupo",
        "seleciona VIGÊNCIA para atribuir a vigência de Grupo",
    };
    // The literals hold accented letters, hence fromUtf8 here, while the operation names elsewhere
    // are plain ASCII and are compared as Latin-1.
    w.LabelSelecionaMudaGrupo->setText(text::TextoParaJanela(QString::fromUtf8(kTitulos[modo - 1])));
    // The four selections share DBGrid14 and one page, so this field is what records which of them
    // is on show.
    w.VoltaSelecionaMudaGrupo = modo;
}

// ------------------------------------------------------ list operations

struct OperacaoLista {
    // The key that Lista searches for. The wrapper methods and kEntradas spell it again as text,
    // so a rename must be made in each place or the lookup throws at run time.
    const char* nome;
    // An empty string, not nullptr, marks a list without a twin, because Atualizacao dereferences
    // the first character.
    const char* atualiza;  // its refresh twin
    ui::DBGrid* W::*grade;
    CadastroPagina* W::*pagina;  // the register page that owns the grid (nullptr: a list page)
    // The module's query, with the source of its code.
    ui::DataSource* (*consulta)(W& w, const QString& ordem);
    // ExecutaLista applies this limit itself only to rows without a register page.
    int largura;
    // Names separated by blanks, with pages at even positions and the page control that holds the
    // next page at odd ones, so a valid path has an odd number of names.
    const char* caminho;  // pages made active: a page of PageControl1, then page control, page, ...
    // When true, ExecutaAtualiza drops the order it was given and passes an empty one.
    bool atualizaNaOrdemPadrao;  // the refresh always reloads in the default order
    // Run at the end of ExecutaLista, when the grid is loaded and its page active. A refresh goes
    // through ExecutaLista too, so the effects must bear being repeated.
    void (*efeitos)(W& w);       // further effects (nullptr: none)
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// OperacaoLista; whatever they need has to come from the window argument. Parent keys are read
// when the query is made: DBGrid44 feeds DBGrid21, which feeds DBGrid22, then DBGrid23, then
// DBGrid24, and DBGrid9 feeds DBGrid10, then DBGrid11. A row with a register page must also have a
// refresh twin, since the constructor uses it after a save.
const OperacaoLista kListas[] = {
    {"MostraNovoCadContrib", "AtualizaNovoCadContrib", &W::DBGrid1, &W::PaginaNovoCadContrib,
     [](W&, const QString& ordem) { return Modulo().CadNovaTabContrib(ordem); }, 300,
     "TabSheet1 PageControlTab1 TabSheet1_1", false, [](W& w) { w.Edit84->clear(); }},
    {"MostraEmpresasImportaveis", "", &W::DBGrid2, nullptr,
     [](W&, const QString& ordem) { return Modulo().CsEmpresaEstabSemNovoCad(ordem); }, 300,
     "TabSheet1 PageControlTab1 TabSheet1_2", false, nullptr},
    {"MostraCfopApl", "AtualizaCfopApl", &W::DBGrid3, &W::PaginaCfopApl,
     [](W&, const QString& ordem) { return Modulo().Aud_AbreCadCfopApl(ordem); }, 300, "TabSheet3", true, nullptr},
    {"MostraAtividadesEmpresa", "AtualizaAtividadesEmpresa", &W::DBGrid29, &W::PaginaEmpAtivid,
     [](W& w, const QString& ordem) { return Modulo().CsAuditEmpAtivid(w.EmpresaAtivid.codigo, ordem); }, 300,
     "TabSheet4", false, nullptr},
    {"ListaCodigosDarf", "AtualizaCodigosDarf", &W::DBGrid28, nullptr,
     [](W&, const QString& ordem) { return Modulo().CadDarfs(ordem); }, 300, "TabSheet8", false, nullptr},
    {"ListaInfracoes", "", &W::DBGrid26, nullptr,
     [](W&, const QString& ordem) { return Modulo().CadInfracoesSefaz(ordem); }, 300, "TabSheet7", false, nullptr},
    {"MostraAnexosPafGr", "AtualizaAnexosPafGr", &W::DBGrid9, &W::PaginaAnexoPafGr,
     [](W&, const QString& ordem) { return Modulo().CsCadAnexosGrPaf(ordem); }, 500,
     "TabSheet6 PageControlTab6 TabSheet6_1", false, nullptr},
    {"MostraAnexosPafSubGr", "AtualizaAnexosPafSubGr", &W::DBGrid10, &W::PaginaAnexoPafSubGr,
     [](W& w, const QString& ordem) { return Modulo().CsCadAnexosSubGrPaf(CodigoDaLinha(w.DBGrid9), ordem); }, 500,
     "TabSheet6 PageControlTab6 TabSheet6_2", false, nullptr},
    {"MostraAnexosPafItens", "AtualizaAnexosPafItens", &W::DBGrid11, &W::PaginaAnexoPafItem,
     [](W& w, const QString& ordem) { return Modulo().CsCadAnexosItensPaf(CodigoDaLinha(w.DBGrid10), ordem); }, 500,
     "TabSheet6 PageControlTab6 TabSheet6_3", false, nullptr},
    // The MVA tree, each level of its parent list's current row.
    {"MostraVigenciasMva", "AtualizaVigenciasMva", &W::DBGrid44, &W::PaginaMvaVigencia,
     [](W&, const QString& ordem) { return Modulo().NCsVigenciaMva(ordem); }, 350,
     "TabSheet5 PageControlTab5 TabSheet5_1", false, nullptr},
    {"MostraGruposMva", "AtualizaGruposMva", &W::DBGrid21, &W::PaginaMvaGr,
     [](W& w, const QString& ordem) { return Modulo().NCsGruposMva(CodigoDaLinha(w.DBGrid44), ordem); }, 300,
     "TabSheet5 PageControlTab5 TabSheet5_2", false, nullptr},
    {"MostraSubGruposMva", "AtualizaSubGruposMva", &W::DBGrid22, &W::PaginaMvaSubGr,
     [](W& w, const QString& ordem) { return Modulo().NCsSubgruposMva(CodigoDaLinha(w.DBGrid21), ordem); }, 450,
     "TabSheet5 PageControlTab5 TabSheet5_3", false, nullptr},
    {"MostraItensMva", "AtualizaItensMva", &W::DBGrid23, &W::PaginaMvaItem,
     [](W& w, const QString& ordem) { return Modulo().NCsItensMva(CodigoDaLinha(w.DBGrid22), ordem); }, 400,
     "TabSheet5 PageControlTab5 TabSheet5_4", false, nullptr},
    {"MostraSubItensMva", "AtualizaSubItensMva", &W::DBGrid24, &W::PaginaMvaSubItem,
     [](W& w, const QString& ordem) { return Modulo().NCsSubitensMva(CodigoDaLinha(w.DBGrid23), ordem); }, 300,
     "TabSheet5 PageControlTab5 TabSheet5_5", false, nullptr},
    // The selection of a new parent: every row of the parent table, in its
    // natural order (a title click keeps it).
    {"SelecionaMudaItemSubItem", "AtualizaMudaItemSubItem", &W::DBGrid14, nullptr,
     [](W&, const QString& ordem) { return Modulo().AbreTabela(QStringLiteral("AA0143MVA_ITENS"), ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_14", true, [](W& w) { ModoMudaGrupo(w, 1); }},
    {"SelecionaMudaSubGrupoItem", "AtualizaMudaSubGrupoItem", &W::DBGrid14, nullptr,
     [](W&, const QString& ordem) { return Modulo().AbreTabela(QStringLiteral("AA0142MVA_SUBGR"), ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_14", true, [](W& w) { ModoMudaGrupo(w, 2); }},
    {"SelecionaMudaGrupoSubGrupo", "AtualizaMudaGrupoSubGrupo", &W::DBGrid14, nullptr,
     [](W&, const QString& ordem) { return Modulo().AbreTabela(QStringLiteral("AA0141MVA_GR"), ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_14", true, [](W& w) { ModoMudaGrupo(w, 3); }},
    {"SelecionaMudaVigenciaGrupo", "AtualizaMudaVigenciaGrupo", &W::DBGrid14, nullptr,
     [](W&, const QString& ordem) { return Modulo().AbreTabela(QStringLiteral("AA0140MVA_VIGENCIA"), ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_14", true, [](W& w) { ModoMudaGrupo(w, 4); }},
    {"MostraProtocolosItemMva", "AtualizaProtocolosItemMva", &W::DBGrid16, &W::PaginaItemProtoc,
     [](W& w, const QString& ordem) { return Modulo().CsProtocolosItemMva(w.CodigoItemProtoc, ordem); }, 150,
     "TabSheet5 PageControlTab5 TabSheet5_16", false, nullptr},
    // The interstate agreements, the signatories of one of them and the UFs
    // to pick as signatories.
    {"MostraAcordosInter", "AtualizaAcordosInter", &W::DBGrid17, &W::PaginaAcordos,
     [](W&, const QString& ordem) { return Modulo().AbreCadAcordosInter(ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_17 PageControlTab5_17 TabSheet5_17_1", false, nullptr},
    {"MostraSignatariosAcordo", "AtualizaSignatariosAcordo", &W::DBGrid18, nullptr,
     [](W& w, const QString& ordem) { return Modulo().AbreSignatAcordoInter(w.CodigoAcordoSignat, ordem); }, 300,
     "TabSheet5 PageControlTab5 TabSheet5_17 PageControlTab5_17 TabSheet5_17_2", false, nullptr},
    {"MostraUfsParaSignatarios", "AtualizaUfsParaSignatarios", &W::DBGrid19, nullptr,
     [](W&, const QString& ordem) { return Modulo().AbreCadUfsApl(ordem); }, 150,
     "TabSheet5 PageControlTab5 TabSheet5_17 PageControlTab5_17 TabSheet5_17_3", false, nullptr},
    // The reuse sets: the table page, the list of the values page and the
    // reuse query of one item.
    {"MostraReusoConjMva", "", &W::DBGrid84, nullptr,
     [](W&, const QString& ordem) { return Modulo().CsCadReusoConjMva(ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_8", false, nullptr},
    {"MostraReusoConjMvaItem", "", &W::DBGrid30, nullptr,
     [](W&, const QString& ordem) { return Modulo().CsCadReusoConjMva(ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_7", false, nullptr},
    {"MostraReusoSubItensItem", "", &W::DBGrid31, nullptr,
     [](W&, const QString& ordem) { return Modulo().CsCadReusoConjMva(ordem); }, 200,
     "TabSheet5 PageControlTab5 TabSheet5_18", false, nullptr},
    // The NCM and CEST codes of one item (the field emptied by every load).
    {"MostraNcmsItemMva", "AtualizaNcmsItemMva", &W::DBGridNcmsItem, nullptr,
     [](W& w, const QString& ordem) { return Modulo().CsNcmsItemMva(w.CodigoItemNcm, ordem); }, 150,
     "TabSheet5 PageControlTab5 TabSheet5_12", false, [](W& w) { w.Edit199->clear(); }},
    {"MostraCestsItemMva", "AtualizaCestsItemMva", &W::DBGridCestsItem, nullptr,
     [](W& w, const QString& ordem) { return Modulo().CsCestsItemMva(w.CodigoItemCest, ordem); }, 150,
     "TabSheet5 PageControlTab5 TabSheet5_15", false, [](W& w) { w.EditCestItem->clear(); }},
    // The NCM rows of every item of the vigency list's current row.
    {"MostraItNcmsMvaVigencia", "AtualizaItNcmsMvaVigencia", &W::DBGrid25, &W::PaginaMvaItNcm,
     [](W& w, const QString& ordem) { return Modulo().CsTodosNcmsMvaDaVigencia_2(CodigoDaLinha(w.DBGrid44), ordem); },
     200, "TabSheet5 PageControlTab5 TabSheet5_19", false, nullptr},
    {"MostraNcmsMvaVigencia", "AtualizaNcmsMvaVigencia", &W::DBGrid7, nullptr,
     [](W& w, const QString& ordem) {
         // The vigency comes from DBGrid44, so that list must still hold its query while this page
         // is in use.
         return Modulo().CsTodosNcmsMvaDaVigencia(CodigoDaLinha(w.DBGrid44), QString(), ordem);
     },
     150, "TabSheet5 PageControlTab5 TabSheet5_10", false, nullptr},
    // The items of a vigency and the subitems of one of them.
    {"MostraItensMvaVigencia", "AtualizaItensMvaVigencia", &W::DBGrid4, nullptr,
     [](W& w, const QString& ordem) {
         // The condition is a window field read on each load, so a refresh or a new order keeps
         // the filter in force.
         return Modulo().CsItensMvaDaVigencia(CodigoDaLinha(w.DBGrid44), w.CondicaoItensVigencia, ordem);
     },
     150, "TabSheet5 PageControlTab5 TabSheet5_9 PageControlTab5_9 TabSheet9_1", false, nullptr},
    {"MostraNcmsItemVigencia_2", "", &W::DBGrid6, nullptr,
     [](W& w, const QString& ordem) {
         // CodigoDaLinha does not serve here because the key of the item is in CODIGO_ITEM, not
         // CODIGO. The guards are the same: no source, a closed query or no rows all lead to an
         // empty item code.
         fb::Query* q = w.DBGrid4->dataSource() ? w.DBGrid4->DataSet() : nullptr;
         const QString item = q && q->Active() && !q->IsEmpty()
                                  ? std::as_const(*q).FieldByName(QStringLiteral("CODIGO_ITEM")).AsString()
                                  : QString();
         // The same query method that fills DBGrid24, here keyed by the item of the vigency's list
         // instead of the current row of DBGrid23.
         return Modulo().NCsSubitensMva(item, ordem);
     },
     150, "TabSheet5 PageControlTab5 TabSheet5_9 PageControlTab5_9 TabSheet9_3", false, nullptr},
    {"MostraNcmsItemVigencia", "AtualizaNcmsItemVigencia", &W::DBGrid5, nullptr,
     [](W& w, const QString& ordem) { return Modulo().CsNcmsItemMva(w.CodigoItemNcmVigencia, ordem); }, 150,
     "TabSheet5 PageControlTab5 TabSheet5_9 PageControlTab5_9 TabSheet9_2", false,
     [](W& w) { w.EditNcmItemVigencia->clear(); }},
    {"MostraTodosNcmsMva", "AtualizaTodosNcmsMva", &W::DBGrid8, nullptr,
     [](W&, const QString& ordem) { return Modulo().CsTodosNcmsMva(QString(), ordem); }, 150,
     "TabSheet5 PageControlTab5 TabSheet5_11", false, nullptr},
    // Every subitem of the vigency list's current row.
    {"MostraSubItensVigencia", "AtualizaSubItensVigencia", &W::DBGrid13, nullptr,
     [](W& w, const QString& ordem) { return Modulo().CsSubitensMvaDaVigencia(CodigoDaLinha(w.DBGrid44), ordem); },
     200, "TabSheet5 PageControlTab5 TabSheet5_13", false, nullptr},
    {"MostraMudaGrupoSubGrupos", "", &W::DBGridMudaGrupo, nullptr,
     [](W& w, const QString& ordem) { return Modulo().NCsSubgruposMva(w.GrupoMudaSubGrupos, ordem); }, 400,
     "TabSheet5 PageControlTab5 TabSheet5_21", false, nullptr},
};

// Returns a reference into the static table, so callers may hold it for as long as they like.
// Names must be unique, as the first match wins.
const OperacaoLista& Lista(const QString& nome) {
    for (const OperacaoLista& l : kListas)
        if (nome == QLatin1String(l.nome)) return l;
    // A mistyped name raises an error before any grid is touched, instead of leaving the page
    // silently unchanged.
    throw registros::ErroCadastro(QStringLiteral("operação de lista não prevista: ") + nome);
}

// Searches by the twin's name but returns the whole row, from which ExecutaAtualiza takes the name
// of the list operation to run again. Rows with an empty twin are skipped, so an empty name
// matches none of them and ends in the exception.
const OperacaoLista& Atualizacao(const QString& nome) {
    for (const OperacaoLista& l : kListas)
        if (*l.atualiza && nome == QLatin1String(l.atualiza)) return l;
    throw registros::ErroCadastro(QStringLiteral("operação de atualização não prevista: ") + nome);
}

// Makes every page on the path active, from PageControl1 down.
void AtivaCaminho(W& w, const QString& caminho) {
    // For "TabSheet5 PageControlTab5 TabSheet5_17 PageControlTab5_17 TabSheet5_17_1" this gives
    // five names: pages at 0, 2 and 4, page controls at 1 and 3.
    const QStringList nomes = caminho.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ui::PageControl* controle = w.PageControl1;
    QWidget* pagina = nullptr;
    // Each turn activates one page. With the five names above, i = 0 opens TabSheet5 in
    // PageControl1, i = 2 finds PageControlTab5 inside it and opens TabSheet5_17, and i = 4 finds
    // PageControlTab5_17 there and opens TabSheet5_17_1.
    for (int i = 0; i < nomes.size(); i += 2) {
        if (i > 0) {
            if (!pagina) return;
            // The control is searched by object name among the descendants of the page just
            // activated, so nested page controls must carry exactly the object name used in the
            // path.
            controle = pagina->findChild<ui::PageControl*>(nomes[i - 1]);
        }
        // A name that is not found ends the walk without an error; the outer pages already made
        // active stay so.
        if (!controle) return;
        pagina = controle->pageByName(nomes[i]);
        if (!pagina) return;
        controle->setActivePage(pagina);
    }
}

// Gives back the query a grid of the window shows (a register page lets its
// table go too).
void LiberaGrade(W& w, ui::DBGrid* W::*grade) {
    // The owner is found by comparing member pointers, so one grid may belong to one register page
    // at most. DBGrid14 appears in several rows, but none of them names a page.
    for (const OperacaoLista& l : kListas)
        if (l.grade == grade && l.pagina) {
            (w.*l.pagina)->Libera();
            // Leaving here keeps the grid from being released a second time by the module below.
            return;
        }
    Modulo().LiberaGrade(w.*grade);
}

// ------------------------------------------------------ entry operations

struct OperacaoEntrada {
    // The key that Entrada searches for, repeated as text by the public entry methods.
    const char* nome;
    // Must be the nome of a row of kListas, since ExecutaEntrada hands it to ExecutaLista.
    const char* lista;  // fills the page, in the default order
    // Runs before the list's query is made, so it is the place to set window fields which that
    // query reads.
    void (*antes)(W& w, const QString& argumento);  // before the list (nullptr: nothing)
    bool legenda;       // the caption is set before the window shows
    // The constructor makes the connection once for the life of the window, so the double-click
    // closes it with 1 whichever entry opened it.
    ui::DBGrid* W::*gradeConfirma;  // its double-click closes with OK (nullptr: no control does)
    // What is loaded on OK, from the page as it stands (nullptr: nothing).
    void (*carrega)(W& w, W::Resultado& r);
    // The language keeps the array behind such a list alive as long as the table only because the
    // rows are written directly in the table's initializer. Filling this member from a braced list
    // in a function would leave it dangling.
    std::initializer_list<ui::DBGrid* W::*> liberadas;  // grids given back once the window closed
};

// An entry without a loader returns the Resultado as it was created, even after OK. A loader runs
// while the grids still hold their queries, so it may read the current row directly.
const OperacaoEntrada kEntradas[] = {
    {"SelecionaContribuinte", "MostraNovoCadContrib", nullptr, false, &W::DBGrid1,
     [](W& w, W::Resultado& r) {
         // With an empty grid there is no record to copy, and the caller gets the contribuinte as
         // Resultado creates it, just as when the window is left without OK.
         if (!w.PaginaNovoCadContrib->GradeVazia()) r.contribuinte.CarregaDados(*w.PaginaNovoCadContrib->Dados());
     },
     {&W::DBGrid1}},
    {"SelecionaCfop", "MostraCfopApl", nullptr, true, nullptr,
     [](W& w, W::Resultado& r) {
         // Same guard as for the contribuinte: an OK over an empty grid leaves r.cfop untouched.
         if (!w.PaginaCfopApl->GradeVazia()) r.cfop.PreencheDoDataSet(*w.PaginaCfopApl->Dados());
     },
     {&W::DBGrid3}},
    {"SelecionaAtividadeEmpresa", "MostraAtividadesEmpresa",
     [](W& w, const QString& codEmpresa) {
         // Has to precede the list, because the query of MostraAtividadesEmpresa takes
         // EmpresaAtivid.codigo as its key. Loaded later, the grid would show the activities of
         // the company from the previous opening.
         w.EmpresaAtivid = Modulo().ObtemDadosEmp(codEmpresa);
         w.MostraEmpresaAtivid();
     },
     false, nullptr, [](W& w, W::Resultado& r) { r.codigo = CodigoDaLinha(w.DBGrid29).toInt(); }, {&W::DBGrid29}},
    {"MostraCodigosDarf", "ListaCodigosDarf", nullptr, false, nullptr, nullptr, {&W::DBGrid28}},
    {"MostraInfracoes", "ListaInfracoes", nullptr, false, nullptr, nullptr, {&W::DBGrid26}},
    {"MostraAnexosPaf", "MostraAnexosPafGr", nullptr, false, nullptr, nullptr, {&W::DBGrid9, &W::DBGrid10, &W::DBGrid11}},
    // The lists give their queries back themselves (Retornar, the choice,
    // the next opening).
    {"SelecionaMva", "MostraVigenciasMva",
     [](W& w, const QString&) {
         w.LimpaEditaMvas();
         // SelecionaMva returns this field whatever way the window closes, so it is cleared first
         // to keep the choice of an earlier opening from being returned again.
         w.MvaSelecionado.Limpa();
     },
     true, nullptr, nullptr, {}},
};

const OperacaoEntrada& Entrada(const QString& nome) {
    for (const OperacaoEntrada& e : kEntradas)
        if (nome == QLatin1String(e.nome)) return e;
    // Thrown before ExecutaEntrada enters its try block, so nothing has been loaded and nothing
    // needs releasing.
    throw registros::ErroCadastro(QStringLiteral("operação de entrada não prevista: ") + nome);
}

}  // namespace

// ================================================================ window

TFrCadastrosApl2::TFrCadastrosApl2(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrCadastrosApl2"));
    // CustomizeWindowHint turns off the default title bar set, leaving only the hints listed here:
    // a title, the system menu and a close button, with no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // FormShow finds these labels again by object name and uses the result without a null test, so
    // the names must match there.
    for (const char* nome : {"Painel0", "Painel1"}) {
        auto* painel = new QLabel(StatusBar1);
        painel->setObjectName(QLatin1String(nome));
        StatusBar1->addWidget(painel, 1);
    }
    raiz->addWidget(StatusBar1);

    // The builders come before everything below, which uses the nested page controls, the grids
    // and the register pages through their member pointers.
    MontaPaginaNovoCadContrib();
    MontaPaginaCfop();
    MontaPaginaAtividades();
    MontaPaginaInfracoes();
    MontaPaginaDarf();
    MontaPaginasAnexosPaf();
    MontaPaginasMva();
    MontaPaginasAcordos();
    MontaPaginasReuso();
    MontaPaginaNcmsItens();
    MontaPaginaNcmsVigencia();
    MontaPaginaItensVigencia();
    MontaPaginasCodigosItem();
    MontaPaginaTodosNcms();
    MontaPaginasTransfereMva();
    // Pages are switched by AtivaCaminho, not by clicking tabs, so a page control added to a path
    // needs its own call here as well.
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab5);
    Rotinasgerais::EscondeAbas(PageControlTab5_17);
    Rotinasgerais::EscondeAbas(PageControlTab5_9);
    Rotinasgerais::EscondeAbas(PageControlTab6);
    Rotinasgerais::EscondeAbas(PageControlTab1);

    // The register pages: their grid's width and page come from the list
    // table, their refresh after a save is their twin.
    for (const OperacaoLista& l : kListas) {
        // Plain lists need no wiring, as ExecutaLista loads them and activates their page itself.
        if (!l.pagina) continue;
        CadastroPagina* p = this->*l.pagina;
        const QString caminho = QString::fromLatin1(l.caminho);
        // The path is captured by value because the hook is called long after this loop has ended.
        p->AtivaPagina = [this, caminho] { AtivaCaminho(*this, caminho); };
        const QString atualiza = QString::fromLatin1(l.atualiza);
        // The reload after a save uses an empty order, so a column order chosen by the user is
        // given up, while ExecutaAtualiza still brings back the record and the selected column.
        // Below, only a register page without a Pai closes the window when it signals retorna; 2
        // is the code for leaving without a choice, and ExecutaEntrada loads a result only on 1.
        p->AtualizaAposGravar = [this, atualiza] { ExecutaAtualiza(atualiza, QString()); };
        // A level below goes back to its parent's page (its own handler).
        if (!p->Pai) connect(p, &CadastroPagina::retorna, this, [this] { done(2); });
    }
    // The grids whose double-click chooses.
    for (const OperacaoEntrada& e : kEntradas)
        if (e.gradeConfirma) connect(this->*e.gradeConfirma, &QAbstractItemView::doubleClicked, this, [this] { done(1); });

    // Mostra calls through this member, so the modal loop can be replaced by another function that
    // returns a close code.
    MostraModal = [this] { return exec(); };
}

// Releases the queries of the plain lists while the grids still exist; the child widgets are
// destroyed later, by the base class. Grids of register pages are left out here. DBGrid14 comes up
// once for each of its four rows, so the release has to accept a grid that was already given back.
TFrCadastrosApl2::~TFrCadastrosApl2() {
    for (const OperacaoLista& l : kListas)
        if (!l.pagina && this->*l.grade) consulta::QueryPool::LiberaGrade(this->*l.grade);
}

QWidget* TFrCadastrosApl2::NovaPagina(const QString& nome) {
    auto* pagina = new QWidget;
    // The same name serves as object name and as the name given to addPage; it is what the paths
    // in kListas refer to.
    pagina->setObjectName(nome);
    // Not a leak: a layout constructed with a widget is installed on that widget and owned by it.
    new QVBoxLayout(pagina);
    PageControl1->addPage(pagina, nome);
    return pagina;
}

// Runs on every show, so the server and database names follow the module's current connection.
// Without a module both panels are emptied.
void TFrCadastrosApl2::FormShow() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    StatusBar1->findChild<QLabel*>(QStringLiteral("Painel0"))
        ->setText(text::TextoParaJanela(dmarquivosapl ? dmarquivosapl->ServidorBancoApl() : QString()));
    StatusBar1->findChild<QLabel*>(QStringLiteral("Painel1"))
        ->setText(text::TextoParaJanela(dmarquivosapl ? dmarquivosapl->NomeBancoApl() : QString()));
}

void TFrCadastrosApl2::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

// Character 27 is Escape, and 2 closes the window without a choice.
void TFrCadastrosApl2::FormKeyPress(QChar tecla) {
    if (tecla == QChar(27)) done(2);
}

void TFrCadastrosApl2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Escape is handled here and not passed on, because QDialog would answer it with reject()
        // and the window would close with 0 instead of 2.
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

int TFrCadastrosApl2::Mostra() {
    // The flag is added to the current state, so the other window state bits are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal ? MostraModal() : exec();
}

// ====================================================== list operations

void TFrCadastrosApl2::ExecutaLista(const QString& operacao, const QString& ordem) {
    const OperacaoLista& l = Lista(operacao);
    // A register page loads its own grid through PreparaTela; the branch below does that work for
    // the lists without one.
    if (l.pagina) {
        CadastroPagina* p = this->*l.pagina;
        p->PreparaTela(ordem);
    } else {
        ui::DBGrid* grade = this->*l.grade;
        // The old query goes back before the new one is requested, so a grid holds one query at a
        // time. For that reason a row's consulta must not read its own grid, which is already
        // released at this point; the child lists read their parent's grid.
        Modulo().LiberaGrade(grade);
        grade->setDataSource(l.consulta(*this, ordem));
        if (fb::Query* q = grade->DataSet(); q && q->Active()) q->First();
        Rotinasgerais::LimitaLarguraColsDBGrid(grade, l.largura);
        // The page becomes active only after the load, so if the query throws, the user stays on
        // the page shown before.
        AtivaCaminho(*this, QString::fromLatin1(l.caminho));
    }
    // Applies to both branches; it is how Edit84 is emptied after the contributor list, although
    // that list belongs to a register page.
    if (l.efeitos) l.efeitos(*this);
}

// Makes the query of a list without touching its grid or the active page. The parent row and
// window fields are read at the moment of this call.
ui::DataSource* TFrCadastrosApl2::ConsultaDaLista(const QString& operacao, const QString& ordem) {
    return Lista(operacao).consulta(*this, ordem);
}

void TFrCadastrosApl2::ExecutaAtualiza(const QString& operacao, const QString& ordem) {
    const OperacaoLista& l = Atualizacao(operacao);
    ui::DBGrid* grade = this->*l.grade;
    // The record by its key, where the list has one; otherwise its position.
    const int coluna = grade->SelectedIndex();
    QString chave;
    // 0 means there was no record to go back to, and the position is then left where the load put
    // it.
    int posicao = 0;
    if (fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr; q && q->Active() && !q->IsEmpty()) {
        posicao = q->RecNo();
        // Not every list has a CODIGO column, so the field is looked up first; without it chave
        // stays empty and the position alone is used.
        if (q->FieldIndex(QStringLiteral("CODIGO")) >= 0)
            chave = std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
    }
    // Repeats the full list operation, including its page change and further effects. Refreshing
    // the NCM codes of an item therefore also empties Edit199.
    ExecutaLista(QString::fromLatin1(l.nome), l.atualizaNaOrdemPadrao ? QString() : ordem);
    // The data set must be fetched again, since the one read above was given back during the
    // reload.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (q && q->Active() && !q->IsEmpty()) {
        // Looking for the key first follows a record whose position changed, for instance under a
        // new order.
        bool achou = !chave.isEmpty() && q->Locate(QStringLiteral("CODIGO"), QVariant(chave));
        // Used when the key is missing or its row is gone. With the cursor on row 10 of 10 and
        // that row deleted, min(10, 9) puts it on row 9, the new last one.
        if (!achou && posicao > 0) q->setRecNo(std::min(posicao, q->RecordCount()));
    }
    grade->setSelectedIndex(coluna);
}

void TFrCadastrosApl2::MostraCfopApl(const QString& ordem) { ExecutaLista(QStringLiteral("MostraCfopApl"), ordem); }
// The row of this list sets atualizaNaOrdemPadrao, so the order passed here has no effect on the
// reload.
void TFrCadastrosApl2::AtualizaCfopApl(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaCfopApl"), ordem);
}
void TFrCadastrosApl2::MostraAtividadesEmpresa(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraAtividadesEmpresa"), ordem);
}
void TFrCadastrosApl2::AtualizaAtividadesEmpresa(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaAtividadesEmpresa"), ordem);
}
void TFrCadastrosApl2::ListaCodigosDarf(const QString& ordem) { ExecutaLista(QStringLiteral("ListaCodigosDarf"), ordem); }
void TFrCadastrosApl2::AtualizaCodigosDarf(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaCodigosDarf"), ordem);
}
void TFrCadastrosApl2::ListaInfracoes(const QString& ordem) { ExecutaLista(QStringLiteral("ListaInfracoes"), ordem); }

// ===================================================== entry operations

TFrCadastrosApl2::Resultado TFrCadastrosApl2::ExecutaEntrada(const QString& operacao, const QString& argumento) {
    // The lookup stays outside the try block, as the release lambda needs the row it returns.
    const OperacaoEntrada& e = Entrada(operacao);
    // Shared by the normal and the failing exit, so the grids are given back exactly once on
    // either path.
    const auto libera = [this, &e] {
        for (ui::DBGrid* W::*g : e.liberadas) LiberaGrade(*this, g);
    };
    Resultado r;
    try {
        if (e.antes) e.antes(*this, argumento);
        // The list is loaded before the window shows, with an empty order, which stands for the
        // default one.
        ExecutaLista(QString::fromLatin1(e.lista), QString());
        if (e.legenda) setWindowTitle(Rotinasgerais::TextoVersao());
        // Mostra blocks until the window closes. Only code 1 loads a result, and it must happen
        // before the release below, while the loaders can still read the current row.
        if (Mostra() == 1 && e.carrega) e.carrega(*this, r);
    } catch (...) {
        // A failure in the preparation, the query, the modal loop or the loader still gives the
        // grids back, and the caller receives the original exception.
        libera();
        throw;
    }
    libera();
    return r;
}

TInfCfop TFrCadastrosApl2::SelecionaCfop() { return ExecutaEntrada(QStringLiteral("SelecionaCfop")).cfop; }

// The company code travels as the entry's argument to its preparation step, which looks up the
// company before the list is loaded. After OK with no current row the result is 0.
int TFrCadastrosApl2::SelecionaAtividadeEmpresa(const QString& codEmpresa) {
    return ExecutaEntrada(QStringLiteral("SelecionaAtividadeEmpresa"), codEmpresa).codigo;
}

// This entry has no loader, so the number returned does not depend on the row selected or on how
// the window was closed.
int TFrCadastrosApl2::MostraCodigosDarf() { return ExecutaEntrada(QStringLiteral("MostraCodigosDarf")).codigo; }

int TFrCadastrosApl2::MostraInfracoes() { return ExecutaEntrada(QStringLiteral("MostraInfracoes")).codigo; }

int TFrCadastrosApl2::MostraAnexosPaf() { return ExecutaEntrada(QStringLiteral("MostraAnexosPaf")).codigo; }

// The choice comes back through the MvaSelecionado field instead of the Resultado, which is
// ignored here. The field is cleared before the window opens and returned by value.
TInfMva TFrCadastrosApl2::SelecionaMva() {
    ExecutaEntrada(QStringLiteral("SelecionaMva"));
    return MvaSelecionado;
}

void TFrCadastrosApl2::MostraVigenciasMva(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraVigenciasMva"), ordem);
}
void TFrCadastrosApl2::AtualizaVigenciasMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaVigenciasMva"), ordem);
}
void TFrCadastrosApl2::MostraGruposMva(const QString& ordem) { ExecutaLista(QStringLiteral("MostraGruposMva"), ordem); }
void TFrCadastrosApl2::AtualizaGruposMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaGruposMva"), ordem);
}
void TFrCadastrosApl2::MostraSubGruposMva(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraSubGruposMva"), ordem);
}
void TFrCadastrosApl2::AtualizaSubGruposMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaSubGruposMva"), ordem);
}
void TFrCadastrosApl2::MostraItensMva(const QString& ordem) { ExecutaLista(QStringLiteral("MostraItensMva"), ordem); }
void TFrCadastrosApl2::AtualizaItensMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaItensMva"), ordem);
}
void TFrCadastrosApl2::MostraSubItensMva(const QString& ordem) {
    // Subitems are keyed by the current item of DBGrid23. Without one the operation stops here
    // with a message, and the current page and grid stay as they are.
    if (CodigoDaLinha(DBGrid23).isEmpty()) throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    ExecutaLista(QStringLiteral("MostraSubItensMva"), ordem);
}
void TFrCadastrosApl2::AtualizaSubItensMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaSubItensMva"), ordem);
}
void TFrCadastrosApl2::SelecionaMudaItemSubItem(const QString& ordem) {
    ExecutaLista(QStringLiteral("SelecionaMudaItemSubItem"), ordem);
}
// The order is ignored for the four parent selections, whose rows reload in the default order. The
// refresh also sets the page title and mode again through ModoMudaGrupo.
void TFrCadastrosApl2::AtualizaMudaItemSubItem(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaMudaItemSubItem"), ordem);
}
void TFrCadastrosApl2::SelecionaMudaSubGrupoItem(const QString& ordem) {
    ExecutaLista(QStringLiteral("SelecionaMudaSubGrupoItem"), ordem);
}
void TFrCadastrosApl2::AtualizaMudaSubGrupoItem(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaMudaSubGrupoItem"), ordem);
}
void TFrCadastrosApl2::SelecionaMudaGrupoSubGrupo(const QString& ordem) {
    ExecutaLista(QStringLiteral("SelecionaMudaGrupoSubGrupo"), ordem);
}
void TFrCadastrosApl2::AtualizaMudaGrupoSubGrupo(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaMudaGrupoSubGrupo"), ordem);
}
void TFrCadastrosApl2::SelecionaMudaVigenciaGrupo(const QString& ordem) {
    ExecutaLista(QStringLiteral("SelecionaMudaVigenciaGrupo"), ordem);
}
void TFrCadastrosApl2::AtualizaMudaVigenciaGrupo(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaMudaVigenciaGrupo"), ordem);
}
void TFrCadastrosApl2::MostraProtocolosItemMva(int volta, const QString& codItem, const QString& ordem) {
    VoltaProtocItem = volta;
    // Must be set before the list runs, as its query reads this field. It keeps its value
    // afterwards, so AtualizaProtocolosItemMva reloads the same item without being told which one.
    CodigoItemProtoc = codItem;
    ExecutaLista(QStringLiteral("MostraProtocolosItemMva"), ordem);
}
void TFrCadastrosApl2::AtualizaProtocolosItemMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaProtocolosItemMva"), ordem);
}
void TFrCadastrosApl2::MostraAcordosInter(int volta, const QString& ordem) {
    // Kept in the window, not used by the query; a refresh does not change it.
    VoltaAcordo = volta;
    ExecutaLista(QStringLiteral("MostraAcordosInter"), ordem);
}
void TFrCadastrosApl2::AtualizaAcordosInter(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaAcordosInter"), ordem);
}
// Reloads the signatories of the agreement held in CodigoAcordoSignat, so that field must still
// name the agreement on show.
void TFrCadastrosApl2::AtualizaSignatariosAcordo(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaSignatariosAcordo"), ordem);
}
void TFrCadastrosApl2::AtualizaUfsParaSignatarios(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaUfsParaSignatarios"), ordem);
}
void TFrCadastrosApl2::AtualizaNcmsItemMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaNcmsItemMva"), ordem);
}
void TFrCadastrosApl2::AtualizaCestsItemMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaCestsItemMva"), ordem);
}
// The vigency is read again from DBGrid44, so if its current row has moved, the refresh shows the
// codes of the new vigency.
void TFrCadastrosApl2::AtualizaItNcmsMvaVigencia(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaItNcmsMvaVigencia"), ordem);
}
void TFrCadastrosApl2::AtualizaNcmsMvaVigencia(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaNcmsMvaVigencia"), ordem);
}
void TFrCadastrosApl2::AtualizaItensMvaVigencia(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaItensMvaVigencia"), ordem);
}
void TFrCadastrosApl2::AtualizaTodosNcmsMva(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaTodosNcmsMva"), ordem);
}
void TFrCadastrosApl2::MostraMudaGrupoSubGrupos(const QString& codGrupo, const QString& ordem) {
    // Stored first because the list's query takes the group from this field, not from the current
    // row of DBGrid21.
    GrupoMudaSubGrupos = codGrupo;
    ExecutaLista(QStringLiteral("MostraMudaGrupoSubGrupos"), ordem);
}

void TFrCadastrosApl2::MostraAnexosPafGr(const QString& ordem) { ExecutaLista(QStringLiteral("MostraAnexosPafGr"), ordem); }
void TFrCadastrosApl2::AtualizaAnexosPafGr(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaAnexosPafGr"), ordem);
}
// Keyed by the current row of DBGrid9, as the items list is by that of DBGrid10; moving the
// parent's cursor does not reload the child until its operation runs again.
void TFrCadastrosApl2::MostraAnexosPafSubGr(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraAnexosPafSubGr"), ordem);
}
void TFrCadastrosApl2::AtualizaAnexosPafSubGr(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaAnexosPafSubGr"), ordem);
}
void TFrCadastrosApl2::MostraAnexosPafItens(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraAnexosPafItens"), ordem);
}
void TFrCadastrosApl2::AtualizaAnexosPafItens(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaAnexosPafItens"), ordem);
}

// A double-click on a row of DBGrid1 closes the window with 1, the loader copies that record, and
// only then is the grid released. Closing with any other code returns the contribuinte as
// Resultado creates it.
TInfNovoCadContrib TFrCadastrosApl2::SelecionaContribuinte() {
    return ExecutaEntrada(QStringLiteral("SelecionaContribuinte")).contribuinte;
}

void TFrCadastrosApl2::MostraNovoCadContrib(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraNovoCadContrib"), ordem);
}
void TFrCadastrosApl2::AtualizaNovoCadContrib(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaNovoCadContrib"), ordem);
}
// This list has no refresh twin, so running it again puts the cursor back on the first row.
void TFrCadastrosApl2::MostraEmpresasImportaveis(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraEmpresasImportaveis"), ordem);
}
