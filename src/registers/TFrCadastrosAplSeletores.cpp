// The openers and pickers of the registers other than the offices and the
// users: one table of entries run by one routine.

#include "registers/TFrCadastrosApl.h"

#include "common/QueryPool.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <vector>

using registros::CadastroPagina;

namespace {

using T = TFrCadastrosApl;

// What an entry gives back: a record loaded from the row, the row's CODIGO,
// or nothing of use.
enum class Tipo { Registro, Chave, Abre };

// One row of the table of entries. It holds member pointers and no window, so the same row serves
// every instance of the window; ExecutaEntrada applies the pointers to its own this.
struct Entrada {
    // The key EntradaDe looks up. The public methods below pass it as a literal, so a row renamed
    // here without its caller compiles and then fails at run time with ErroCadastro.
    const char* nome;
    // ExecutaEntrada tests this against Abre alone. Registro and Chave run alike there, and the
    // callback that the caller passes decides what is read from the row.
    Tipo tipo;
    // Called with an empty ordem, before the window is shown.
    void (T::*prepara)(const QString& ordem);
    // The page whose grid's current row is the choice.
    CadastroPagina* T::*escolha;
    // Every page of the register the user may reach from there (the page of
    // the choice among them) and the other grids bound on the way.
    std::vector<CadastroPagina* T::*> paginas;
    // Grids bound outside the listed pages. They are released through the query pool, after the
    // pages.
    std::vector<ui::DBGrid* T::*> grades;
    // Run after the preparation: makes the page active (again).
    void (*ativa)(T& w) = nullptr;
};

// AtivaPagina is a callable kept by the page and may be unset, in which case nothing happens. The
// window parameter is unused here.
void AtivaEscolha(T& w, CadastroPagina* p) {
    if (p->AtivaPagina) p->AtivaPagina();
    (void)w;
}

// The table is built on the first call and lives until the program ends, so references into it,
// such as the one EntradaDe returns, stay valid.
const std::vector<Entrada>& Entradas() {
    using R = Tipo;
    // Rows with several levels list the deepest page first (rates, bands, tables, validities), and
    // the release follows that order. Keep it when adding a level.
    static const std::vector<Entrada> e{
        {"SelecionaInfFiscalFecham", R::Registro, &T::PreparaTelaInfFiscalFecham, &T::PaginaInfFiscalFecham,
         {&T::PaginaInfFiscalFecham}, {}},
        {"SelecionaInfFiscalIntrod", R::Registro, &T::PreparaTelaInfFiscalIntrod, &T::PaginaInfFiscalIntrod,
         {&T::PaginaInfFiscalIntrod}, {}},
        {"SelecionaInfFiscalTitulo", R::Registro, &T::PreparaTelaInfFiscalTitulos, &T::PaginaInfFiscalTitulos,
         {&T::PaginaInfFiscalTitulos}, {}},
        {"SelecionaSocio", R::Registro, &T::PreparaTelaCadSocios, &T::PaginaCadSocios, {&T::PaginaCadSocios}, {}},
        {"MostraDocumentosExigiveis", R::Abre, &T::PreparaTelaDocExigGrupos, &T::PaginaDocExigGrupos,
         {&T::PaginaDocExigItens, &T::PaginaDocExigGrupos}, {}},
        {"MostraNcmsAntecipar", R::Abre, &T::PreparaTelaNcmsAntecipar, &T::PaginaNcmsAntecipar,
         {&T::PaginaNcmsAntecipar}, {}},
        {"SelecionaMotivoIndeferimento", R::Registro, &T::PreparaTelaMotivosIndef, &T::PaginaMotivosIndef,
         {&T::PaginaMotivosIndef}, {}},
        {"SelecionaMotivoCancelamento", R::Registro, &T::PreparaTelaMotivosCanc, &T::PaginaMotivosCanc,
         {&T::PaginaMotivosCanc}, {}},
        {"SelecionaTituloParecer", R::Registro, &T::PreparaTelaTitulosPareceres, &T::PaginaTitulosPareceres,
         {&T::PaginaTitulosPareceres}, {}},
        {"MostraTabelasSimplesNacional", R::Abre, &T::PreparaTelaSnVigencias, &T::PaginaSnVigencias,
         {&T::PaginaSnAliquotas, &T::PaginaSnFaixas, &T::PaginaSnVigTabelas, &T::PaginaSnVigencias}, {}},
        {"SelecionaAssinatura", R::Registro, &T::PreparaTelaUsuarios, &T::PaginaUsuariosAssina,
         {&T::PaginaUsuariosAssina, &T::PaginaAssAdicionaisRelats, &T::PaginaAssAdicionais, &T::PaginaAssPadraoRels,
          &T::PaginaUsuarios},
         {}},
        {"SelecionaContribuinte", R::Registro, &T::PreparaTelaCadContrib, &T::PaginaCadContrib,
         {&T::PaginaCadContrib}, {&T::DBGrid7}},
        {"SelecionaDivisoriaAnexo", R::Chave, &T::PreparaTelaDivAnexos, &T::PaginaDivAnexos, {&T::PaginaDivAnexos},
         {}},
        {"SelecionaMunicipio", R::Chave, &T::PreparaTelaMunicipios, &T::PaginaMunicipios, {&T::PaginaMunicipios},
         {&T::DBGrid31, &T::DBGrid30},
         [](T& w) { w.MostraMunicipios(); }},
        {"SelecionaProcTipo", R::Registro, &T::PreparaTelaProcTipos, &T::PaginaProcTipos, {&T::PaginaProcTipos}, {}},
        {"SelecionaProcFormato", R::Registro, &T::PreparaTelaProcFormatos, &T::PaginaProcFormatos,
         {&T::PaginaProcFormatos}, {}},
        {"SelecionaProcCateg", R::Registro, &T::PreparaTelaProcCateg, &T::PaginaProcCateg, {&T::PaginaProcCateg}, {}},
        {"SelecionaServidor", R::Registro, &T::PreparaTelaServidores, &T::PaginaServidores, {&T::PaginaServidores},
         {},
         [](T& w) { AtivaEscolha(w, w.PaginaServidores); }},
        {"SelecionaOsApl", R::Registro, &T::PreparaTelaOsApl, &T::PaginaOsApl, {&T::PaginaOsApl},
         {&T::DBGrid24, &T::DBGrid25, &T::DBGrid26}},
        {"SelecionaTipoParecer", R::Registro, &T::PreparaTelaTiposParecer, &T::PaginaTiposParecer,
         {&T::PaginaTiposParecer}, {}},
        {"SelecionaParecerPadrao", R::Registro, &T::PreparaTelaPareceresPadrao, &T::PaginaPareceresPadrao,
         {&T::PaginaPareceresPadrao}, {}},
        {"SelecionaDocLivro", R::Registro, &T::PreparaTelaIntimaDocGrupo, &T::PaginaIntimaDocItem,
         {&T::PaginaIntimaDocItem, &T::PaginaIntimaDocSubGrupo, &T::PaginaIntimaDocGrupo},
         {},
         [](T& w) { AtivaEscolha(w, w.PaginaIntimaDocGrupo); }},
        {"SelecionaAutoridade", R::Registro, &T::PreparaTelaAutoridades, &T::PaginaAutoridades,
         {&T::PaginaAutoridades}, {}},
        {"SelecionaTipoAnexoParecer", R::Chave, &T::PreparaTelaTiposAnexosParecer, &T::PaginaTiposAnexosParecer,
         {&T::PaginaTiposAnexosParecer}, {}},
    };
    return e;
}

// Linear search that compares the characters, not the pointers, so equal literals from different
// places match.
const Entrada& EntradaDe(const char* nome) {
    for (const Entrada& e : Entradas())
        if (qstrcmp(e.nome, nome) == 0) return e;
    // A name outside the table is a programming error and is reported before any page has been
    // prepared.
    throw registros::ErroCadastro(QStringLiteral("entrada não prevista: ") + QLatin1String(nome));
}

// The record's own loader: PegaDados where the record names it so.
template <class R>
void Carrega(R& r, const fb::Query& q) {
    // Decided at compile time for each record type. A type with both loaders uses PegaDados, and a
    // type with neither does not compile.
    if constexpr (requires { r.PegaDados(q); })
        r.PegaDados(q);
    else
        r.CarregaDados(q);
}

}  // namespace

// The body stands in this source file, so a use from another source file would not find it to
// instantiate.
template <class R>
R TFrCadastrosApl::RegistroDaEntrada(const char* nome) {
    // Returned as constructed when nothing was chosen, because the callback is then never called.
    // Callers have to tell an unloaded record from a loaded one by the record itself.
    R r;
    ExecutaEntrada(nome, [&r](const fb::Query& q) { Carrega(r, q); });
    return r;
}

// Returns the CODIGO of the chosen row, or 0 when the window closed without a choice or the grid
// had no row.
int TFrCadastrosApl::ChaveDaEntrada(const char* nome) {
    int chave = 0;
    ExecutaEntrada(nome, [&chave](const fb::Query& q) { chave = q.FieldByName(QStringLiteral("CODIGO")).AsInteger(); });
    return chave;
}

// Runs one entry from start to end: prepares the page, shows the window, lets carrega read the
// chosen row, then releases every query the user may have opened on the way. Returns the result of
// the window, whether or not a row was read.
int TFrCadastrosApl::ExecutaEntrada(const char* nome, const std::function<void(const fb::Query&)>& carrega) {
    const Entrada& e = EntradaDe(nome);
    // Shared by the normal and the failing path. It runs after carrega, since the callback reads
    // from the query that the page still holds open.
    const auto libera = [this, &e] {
        for (CadastroPagina* T::*p : e.paginas) (this->*p)->Libera();
        for (ui::DBGrid* T::*g : e.grades) consulta::QueryPool::LiberaGrade(this->*g);
    };
    int resultado = 0;
    // The preparation is inside the try as well, so a failure while opening the first query also
    // releases whatever was already bound.
    try {
        (this->*e.prepara)(QString());
        // Has to follow the preparation, which may leave another page in front.
        if (e.ativa) e.ativa(*this);
        resultado = Mostra();
        CadastroPagina* escolha = this->*e.escolha;
        // A row is read only on result 1, the accepted one. The data source is tested before
        // GradeVazia because the page of the choice can differ from the page prepared:
        // SelecionaDocLivro prepares the groups and chooses an item, so the item grid may not have
        // been opened at all.
        if (resultado == 1 && e.tipo != Tipo::Abre && escolha->Grade->dataSource() && !escolha->GradeVazia())
            carrega(*escolha->Dados());
    } catch (...) {
        // Release first, then pass the same exception on to the caller.
        libera();
        throw;
    }
    libera();
    return resultado;
}

TInfInfFisFecham TFrCadastrosApl::SelecionaInfFiscalFecham() {
    return RegistroDaEntrada<TInfInfFisFecham>("SelecionaInfFiscalFecham");
}
TInfInfFisIntrod TFrCadastrosApl::SelecionaInfFiscalIntrod() {
    return RegistroDaEntrada<TInfInfFisIntrod>("SelecionaInfFiscalIntrod");
}
TInfInfFisTitulos TFrCadastrosApl::SelecionaInfFiscalTitulo() {
    return RegistroDaEntrada<TInfInfFisTitulos>("SelecionaInfFiscalTitulo");
}
TInfCadSocio TFrCadastrosApl::SelecionaSocio() { return RegistroDaEntrada<TInfCadSocio>("SelecionaSocio"); }
// The result of the window is dropped and 0 returned in every case. The empty callback is allowed
// because the entry is of type Abre, for which ExecutaEntrada never calls it.
int TFrCadastrosApl::MostraDocumentosExigiveis() {
    ExecutaEntrada("MostraDocumentosExigiveis", {});
    return 0;
}
void TFrCadastrosApl::MostraNcmsAntecipar() { ExecutaEntrada("MostraNcmsAntecipar", {}); }
TInfMotIndefer TFrCadastrosApl::SelecionaMotivoIndeferimento() {
    return RegistroDaEntrada<TInfMotIndefer>("SelecionaMotivoIndeferimento");
}
TInfMotCancel TFrCadastrosApl::SelecionaMotivoCancelamento() {
    return RegistroDaEntrada<TInfMotCancel>("SelecionaMotivoCancelamento");
}
TInfTitPareceres TFrCadastrosApl::SelecionaTituloParecer() {
    return RegistroDaEntrada<TInfTitPareceres>("SelecionaTituloParecer");
}
// Unlike MostraDocumentosExigiveis, hands the result of the window on; leaving by "&Retornar" on
// the validities page closes it with 2.
int TFrCadastrosApl::MostraTabelasSimplesNacional() { return ExecutaEntrada("MostraTabelasSimplesNacional", {}); }
TInfUsuarioAssinatura TFrCadastrosApl::SelecionaAssinatura() {
    return RegistroDaEntrada<TInfUsuarioAssinatura>("SelecionaAssinatura");
}
TInfCadContrib TFrCadastrosApl::SelecionaContribuinte() {
    return RegistroDaEntrada<TInfCadContrib>("SelecionaContribuinte");
}
int TFrCadastrosApl::SelecionaDivisoriaAnexo() { return ChaveDaEntrada("SelecionaDivisoriaAnexo"); }
int TFrCadastrosApl::SelecionaMunicipio() { return ChaveDaEntrada("SelecionaMunicipio"); }
TInfProcTipo TFrCadastrosApl::SelecionaProcTipo() { return RegistroDaEntrada<TInfProcTipo>("SelecionaProcTipo"); }
TInfProcFormato TFrCadastrosApl::SelecionaProcFormato() {
    return RegistroDaEntrada<TInfProcFormato>("SelecionaProcFormato");
}
TInfVistProcCateg TFrCadastrosApl::SelecionaProcCateg() {
    return RegistroDaEntrada<TInfVistProcCateg>("SelecionaProcCateg");
}
TInfServidor TFrCadastrosApl::SelecionaServidor() { return RegistroDaEntrada<TInfServidor>("SelecionaServidor"); }
TInfOsApl TFrCadastrosApl::SelecionaOsApl() { return RegistroDaEntrada<TInfOsApl>("SelecionaOsApl"); }
TInfTipoParecer TFrCadastrosApl::SelecionaTipoParecer() {
    return RegistroDaEntrada<TInfTipoParecer>("SelecionaTipoParecer");
}
TInfParecerPadrao TFrCadastrosApl::SelecionaParecerPadrao() {
    return RegistroDaEntrada<TInfParecerPadrao>("SelecionaParecerPadrao");
}
TIntIntimaDocLivro TFrCadastrosApl::SelecionaDocLivro() {
    // Stays as constructed, and not marked ready here, when no item is chosen.
    TIntIntimaDocLivro r;
    // The item is the row of the choice; its subgroup and group are the
    // current rows of the levels above it.
    ExecutaEntrada("SelecionaDocLivro", [this, &r](const fb::Query& item) {
        r.Item.CarregaDados(item);
        // The pages above are still bound at this point, since ExecutaEntrada releases them after
        // the callback returns.
        r.SubGrupo.CarregaDados(*PaginaIntimaDocSubGrupo->Dados());
        r.Grupo.CarregaDados(*PaginaIntimaDocGrupo->Dados());
        // Set last, so that the record is marked ready only after all three levels have been
        // loaded.
        r.DefinePronto(true);
    });
    return r;
}
TInfAutoridade TFrCadastrosApl::SelecionaAutoridade() {
    return RegistroDaEntrada<TInfAutoridade>("SelecionaAutoridade");
}
int TFrCadastrosApl::SelecionaTipoAnexoParecer() { return ChaveDaEntrada("SelecionaTipoAnexoParecer"); }
