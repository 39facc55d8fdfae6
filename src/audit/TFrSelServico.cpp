/*
 * Rebuilds the current service, the global servico, from the keys saved in the settings file and
 * from the application database. RestauraObjetoServico loads those keys and then runs the company,
 * establishment and exercise steps in that order, each reading its key from servico and loading
 * the row found back into it. Each step looks its row up through LeUmaLinha, which borrows a
 * pooled query and returns it. A missing key or row answers false and stops the sequence, while a
 * failure is raised again under a heading that names an operation. The same code registers the
 * selection entry that lower folders call.
 */
#include "audit/TFrSelServico.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfServico.h"
#include "records/Aberturas.h"

#include <functional>
#include <stdexcept>

TFrSelServico* FrSelServico = nullptr;

// The selection that lower folders call (records/Aberturas.h), put in place
// when this library loads; it works on the window the program made.
namespace {
const bool kAberturaSelServico = [] {
    // The window pointer is read at each call, not at registration, so this may run at load time
    // while FrSelServico is still null.
    AberturaSelecionaServico().Define([] {
        if (!FrSelServico) throw Rotinasgerais::Erro(QStringLiteral("janela de seleção das auditorias inexistente"));
        return FrSelServico->SelecionaServico();
    });
    return true;
}();
}  // namespace

using Rotinasgerais::TrataDataFirebird;
using Rotinasgerais::TrataNumeroFirebird;

namespace {

// Takes a pooled query, builds and opens its SQL, hands it to le with the
// query on its first row, and gives the query back whatever happens.
bool LeUmaLinha(Tdmarquivosapl& m, const std::function<void(QStringList&)>& monta,
                const std::function<void(fb::Query&)>& le) {
    ui::DataSource* ds = m.PegaQueryGenericoVazio();
    // Checked before the try block because with no query taken there is nothing to give back.
    if (!ds) throw consulta::ErroConsulta(consulta::TextoPoolEsgotado());
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        q->SQL().clear();
        monta(q->SQL());
        q->Open();
        q->First();
        const bool achou = !q->Eof();
        // The callback runs while the query is still open and must take what it needs from the row
        // here, as the query goes back to the pool right after. Further rows are ignored.
        if (achou) le(*q);
        m.FechaQueryGenerico(ds);
        return achou;
    } catch (...) {
        m.FechaQueryGenerico(ds);
        throw;
    }
}

// Never returns, which is why the callers' catch blocks need no return value. The heading and the
// error text are joined by a line break.
[[noreturn]] void Repassa(const QString& prefixo, const std::exception& e) {
    throw Rotinasgerais::Erro(prefixo + QLatin1Char('\n') + consulta::TextoDoErro(e));
}

}  // namespace

Tdmarquivosapl& TFrSelServico::consultas() const {
    // A module set on this window takes precedence over the application's. The choice is made on
    // every call, so either may be set after the window is built.
    Tdmarquivosapl* m = consultas_ ? consultas_ : dmarquivosapl;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *m;
}

bool TFrSelServico::RestauraEmpresa() {
    try {
        // Without a saved code the answer is false and no query is taken from the pool.
        if (servico.Empresa.codigo.isEmpty()) return false;
        return LeUmaLinha(
            consultas(),
            [](QStringList& l) {
                l << QStringLiteral("SELECT * FROM ") + Geralbrevanton::AUD_01_EMPRESA;
                l << QStringLiteral("WHERE CODIGO = ") + TrataNumeroFirebird(servico.Empresa.codigo);
            },
            [](fb::Query& q) { servico.CarregaEmpresa(q); });
    } catch (const std::exception& e) {
        Repassa(QStringLiteral("ERRO TFrSelServico::RestauraEmpresa"), e);
    }
}

bool TFrSelServico::RestauraEstab() {
    try {
        if (servico.Estab.CODIGO.isEmpty()) return false;
        return LeUmaLinha(
            consultas(),
            [](QStringList& l) {
                l << QStringLiteral("SELECT * FROM ") + Geralbrevanton::AUD_02_ESTAB;
                l << QStringLiteral("WHERE CODIGO = ") + TrataNumeroFirebird(servico.Estab.CODIGO);
            },
            [](fb::Query& q) { servico.CarregaEstab(q); });
    } catch (const std::exception& e) {
        Repassa(QStringLiteral("ERRO TFrSelServico::RestauraEstab"), e);
    }
}

bool TFrSelServico::RestauraExercicio() {
    try {
        // The exercise is found by its establishment and both dates, not by a code of its own, so
        // one missing date is enough to give up.
        if (servico.Exerc.DATAINICIO.isEmpty() || servico.Exerc.DATAFIM.isEmpty()) return false;
        const QString codEstab = servico.Exerc.CODESTAB;
        const QString inicio = servico.Exerc.DATAINICIO;
        const QString fim = servico.Exerc.DATAFIM;
        const bool achou = LeUmaLinha(
            consultas(),
            [&](QStringList& l) {
                l << QStringLiteral("SELECT * FROM ") + Geralbrevanton::AUD_03_PERIODO;
                l << QStringLiteral("WHERE CODESTAB = ") + TrataNumeroFirebird(codEstab);
                l << QStringLiteral("AND DATA_INICIO = ") + TrataDataFirebird(inicio);
                l << QStringLiteral("AND DATA_FINAL = ") + TrataDataFirebird(fim);
            },
            [](fb::Query& q) { servico.Exerc.CarregaDados(q); });
        if (!achou) return false;
        // Reached only after the exercise's query is back in the pool. It takes the establishment
        // from servico.Estab, so RestauraEstab has to come first.
        servico.AtribuiPeriodoAnos(consultas().StringPeriodoAnos(servico.Estab.CODIGO));
        return true;
    } catch (const std::exception& e) {
        Repassa(QStringLiteral("ERRO TFrSelServico::RestauraObjetoServico"), e);
    }
}

bool TFrSelServico::RestauraObjetoServico() {
    try {
        // This comes first because the steps below search by the keys it puts in servico. A false
        // answer from a later step does not undo what earlier ones loaded, so servico may then be
        // partly filled.
        if (!servico.RestauraIniServico(IniAplicacao)) return false;
        if (!RestauraEmpresa()) return false;
        if (!RestauraEstab()) return false;
        if (!RestauraExercicio()) return false;
        // An establishment without a registration number has no service order.
        const QString inscricao = servico.Estab.INSCRICAOESTADUAL;
        const bool temOrdens = Geralbrevanton::InscricaoNumerica(inscricao);
        // Without a usable registration both orders are replaced by fresh records, so none stays
        // behind from a previously loaded service.
        servico.OrdServ1 = temOrdens ? consultas().ObtemOrdemServico(inscricao) : TInfOrdServ1();
        servico.OrdServ2 = temOrdens ? consultas().ObtemOrdemServico_2(inscricao) : TInfOrdServ2();
        return true;
    } catch (const std::exception& e) {
        Repassa(QStringLiteral("ERRO TFrSelServico::RestauraObjetoServico"), e);
    }
}
