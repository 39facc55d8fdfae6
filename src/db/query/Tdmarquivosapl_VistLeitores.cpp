// Readers of the inspection process editor: one row of a register by its
// whole-number key, loaded into its record. Every reader runs the same
// routine over a line of the table below; the key enters the SQL only as a
// checked whole number and the pooled query is given back on every path.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

using consulta::InteiroSql;
using consulta::OperacaoR;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

// One reader: its name (for the failure text), its table and its key column.
struct Leitor {
    const char* nome;
    const QString& tabela;
    const char* chave;
};

const Leitor kServidor{"VistPegaDadosServidor", VIST_SERVIDOR, "CADASTRO"};
const Leitor kCategoria{"VistPegaDadosProcCateg", VIST_PROC_CATEG, "CODIGO"};
const Leitor kTipo{"VistPegaProcTipo", VIST_PROC_TIPOS, "CODIGO"};
const Leitor kFormato{"VistPegaProcFormat", VIST_PROC_FORMATOS, "CODIGO"};
const Leitor kSituacao{"VistDadosMotCancela", VIST_MOTIVOS_CANC, "CODIGO"};
const Leitor kOsApl{"PegaDadosOsApl", AA101_OSAPL, "CODIGO"};

// The records load through CarregaDados or, for the motives, PegaDados.
template <class R>
void Carrega(R& r, const fb::Query& q) {
    if constexpr (requires { r.CarregaDados(q); })
        r.CarregaDados(q);
    else
        r.PegaDados(q);
}

template <class R>
R LeRegistro(Tdmarquivosapl& m, const Leitor& l, const QString& chave) {
    R r;
    if (chave.trimmed().isEmpty()) return r;
    m.Leitura(
        OperacaoR(FormaA(l.nome)),
        [&](QStringList& linhas) {
            linhas << QStringLiteral("SELECT * ") + Tabela(l.tabela);
            linhas << QStringLiteral("WHERE ") + QLatin1String(l.chave) + QStringLiteral(" = ") + InteiroSql(chave);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) Carrega(r, q);
        });
    return r;
}

}  // namespace

TInfServidor Tdmarquivosapl::VistPegaDadosServidor(const QString& cadastro) {
    return LeRegistro<TInfServidor>(*this, kServidor, cadastro);
}

TInfVistProcCateg Tdmarquivosapl::VistPegaDadosProcCateg(const QString& codigo) {
    return LeRegistro<TInfVistProcCateg>(*this, kCategoria, codigo);
}

TInfProcTipo Tdmarquivosapl::VistPegaProcTipo(const QString& codigo) {
    return LeRegistro<TInfProcTipo>(*this, kTipo, codigo);
}

TInfProcFormato Tdmarquivosapl::VistPegaProcFormat(const QString& codigo) {
    return LeRegistro<TInfProcFormato>(*this, kFormato, codigo);
}

TInfMotCancel Tdmarquivosapl::VistDadosMotCancela(const QString& codigo) {
    return LeRegistro<TInfMotCancel>(*this, kSituacao, codigo);
}

TInfOsApl Tdmarquivosapl::PegaDadosOsApl(const QString& codigo) {
    return LeRegistro<TInfOsApl>(*this, kOsApl, codigo);
}

ui::DataSource* Tdmarquivosapl::VistContribOs(const QString& codigoOs) {
    return Consulta(OperacaoR(FormaA("VistContribOs")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * ") + Tabela(VIST_OS_CONTRIB);
        l << QStringLiteral("WHERE CODIGO_OS = ") + InteiroSql(codigoOs);
    });
}

TInfVistOs Tdmarquivosapl::VistPegaDadosOs(const QString& codigoOs) {
    // The link table holds only the two codes and a note: the order's own
    // columns come from the service-order register.
    TInfVistOs r;
    if (codigoOs.trimmed().isEmpty()) return r;
    Leitura(
        OperacaoR(FormaA("VistPegaDadosOs")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT A.CODIGO_OS CODIGO, B.DATA, B.PERIODO_INI, B.PERIODO_FIM");
            l << Tabela(VIST_OS_CONTRIB, "A");
            l << Junta(AA101_OSAPL, "B") << QStringLiteral("    ON ( B.CODIGO = A.CODIGO_OS )");
            l << QStringLiteral("WHERE A.CODIGO_OS = ") + InteiroSql(codigoOs);
            l << QStringLiteral("ORDER BY A.CODIGO_CONTRIB ROWS 1");
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}
