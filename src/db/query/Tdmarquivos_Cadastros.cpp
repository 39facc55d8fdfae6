// Queries of the audit query module over the registers the audit database
// keeps of its own: UFs, route hours, municipalities and distances; its
// copies of the service-order and ZUF tables; AI/NF and spontaneous
// denunciations; card-sale imports, CFOP and the first levels of the NCM
// tree.
//
// Every operation runs in the module's frame (ModuloConsulta): keys and
// codes enter the SQL only as validated whole numbers, texts as literals,
// order texts only as checked column lists; a text column meets a number
// column only through NumeroTextoSeguro.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Catalog.h"

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::Selecao;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::OperacaoModulo;
using consulta::OperacaoR;
using consulta::OperacaoU;
using namespace Geralbrevanton;

namespace {

using consulta::ErroDe;
// Prefix in capitals for the register operations further down, for example "ERRO ROTINA
// Tdmarquivos::AudCadAiNf: ". The other operations take theirs from ErroDe or ErroNcm.
QString ErroRotinaDe(const char* operacao) {
    return QStringLiteral("ERRO ROTINA Tdmarquivos::") + QLatin1String(operacao) + QStringLiteral(": ");
}
// Used for values compared with text columns, such as a UF or a file name. Codes go through
// InteiroSql instead and stand in the SQL without quotes.
QString Literal(const QString& valor) { return Rotinasgerais::TrataStringFirebird(valor); }

// "SELECT *" and "FROM <tabela>".
void Tudo(QStringList& l, const QString& tabela) { l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + tabela; }


// The entry notes with their emitter and the route hours of the emitter's
// UF as origin, the inner selection of the missing-origin listings.
void NotasComOrigem(QStringList& l) {
    // Starts at the FROM, so the caller must have written its select list already, using the
    // aliases A for the note, B for its emitter and C for the route. Both joins are outer: a note
    // whose emitter or route is not registered stays in, which the listings of missing data depend
    // on.
    l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
    // This join multiplies notes. A note from a UF with three route rows appears three times, so
    // whoever uses this selection has to aggregate with MAX or COUNT(DISTINCT) instead of counting
    // rows.
    l << QStringLiteral("LEFT OUTER JOIN ") + AA_011DISTA_UF + QStringLiteral(" C ON C.SIGLA_ORIGEM = B.END_UF");
}

}  // namespace

// ================================================ UFs, distances, municipalities

ui::DataSource* Tdmarquivos::Aud_MunicDistAlfa(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_MunicDistAlfa")), [](QStringList& l) { Tudo(l, AA_018DISTA_MUN_ALFA); },
                    ordem, QStringLiteral("ORDER BY ORIG_UF, ORIG_MUNIC, COD_ITINERARIO"));
}

// Reads AUD_120_DISTA, while Aud_MunicDistAlfa reads AA_018DISTA_MUN_ALFA. The two listings of
// missing origins below are split the same way: Aud_MunicOrigensDist checks AA_018DISTA_MUN_ALFA
// and Aud_MunicOrigensDist2 checks AUD_120_DISTA.
ui::DataSource* Tdmarquivos::Aud_MunicDistAlfa2(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_MunicDistAlfa2")), [](QStringList& l) { Tudo(l, AUD_120_DISTA); }, ordem,
                    QStringLiteral("ORDER BY ORIG_UF, ORIG_MUNIC, COD_ITINERARIO"));
}

// Finds emitter places and itineraries that occur on entry notes but have no distance row. The
// inner selection reduces the notes to one row per UF, municipality and itinerary; the outer one
// looks each up in the distance table and keeps those not found.
ui::DataSource* Tdmarquivos::Aud_MunicOrigensDist(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_MunicOrigensDist")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A1.END_UF"), QStringLiteral("A1.END_MUNICIPIO"), QStringLiteral("A1.COD_ITINERARIO"),
                    QStringLiteral("A1.QTE_HORAS"), QStringLiteral("B1.ORIG_UF"), QStringLiteral("B1.ORIG_MUNIC"),
                    QStringLiteral("B1.DEST_UF"), QStringLiteral("B1.DEST_MUNIC"), QStringLiteral("B1.COD_ITINERARIO")});
        l << QStringLiteral("FROM (");
        l << QStringLiteral("SELECT B.END_UF, B.END_MUNICIPIO, C.COD_ITINERARIO, MAX(C.QTE_HORAS) AS QTE_HORAS");
        NotasComOrigem(l);
        l << QStringLiteral("GROUP BY B.END_UF, B.END_MUNICIPIO, C.COD_ITINERARIO");
        l << QStringLiteral(") A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AA_018DISTA_MUN_ALFA + QStringLiteral(" B1");
        l << QStringLiteral("ON B1.ORIG_UF = A1.END_UF AND B1.ORIG_MUNIC = A1.END_MUNICIPIO");
        l << QStringLiteral("AND B1.COD_ITINERARIO = A1.COD_ITINERARIO");
        // Keeps only the rows for which the outer join found nothing, so all B1 columns of the
        // result are null. A place whose UF has no route has a null itinerary, which equals
        // nothing, and is therefore listed as well.
        l << QStringLiteral("WHERE B1.ORIG_UF IS NULL");
    }, ordem);
}

// Works per place, without the itinerary, and adds the number of notes affected. COD_EM_CAD_DISTA
// is null in every row returned, because the final condition keeps only places without a register
// row.
ui::DataSource* Tdmarquivos::Aud_MunicOrigensDist2(const QString& ordem) {
    return Consulta(OperacaoM(ErroDe("Aud_MunicOrigensDist2")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A1.QTE_NOTAS"), QStringLiteral("A1.END_UF"), QStringLiteral("A1.END_MUNICIPIO"),
                    QStringLiteral("B1.CODIGO AS COD_EM_CAD_DISTA"), QStringLiteral("A1.QTE_HORAS")});
        l << QStringLiteral("FROM (");
        // A note counts once however many route rows its UF has.
        l << QStringLiteral("SELECT B.END_UF, B.END_MUNICIPIO, MAX(C.QTE_HORAS) AS QTE_HORAS, "
                            "COUNT(DISTINCT A.CODIGO) AS QTE_NOTAS");
        // With two notes from a place whose UF has three route rows, this selection yields six
        // rows; COUNT(DISTINCT A.CODIGO) brings them back to 2.
        NotasComOrigem(l);
        l << QStringLiteral("GROUP BY B.END_UF, B.END_MUNICIPIO");
        l << QStringLiteral(") A1");
        // A place stored in another letter case has its row already.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" B1");
        l << QStringLiteral("ON UPPER( B1.ORIG_UF ) = UPPER( A1.END_UF ) AND UPPER( B1.ORIG_MUNIC ) = UPPER( A1.END_MUNICIPIO )");
        l << QStringLiteral("WHERE B1.CODIGO IS NULL");
    }, ordem);
}

// Groups the entry notes by emitter UF and route, showing the highest hours of each group. With
// somenteSemHoras only the groups lacking any hours remain.
ui::DataSource* Tdmarquivos::Aud_EntSemDistancias(bool somenteSemHoras, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_EntSemDistancias")), [somenteSemHoras](QStringList& l) {
        Selecao(l, {QStringLiteral("B.END_UF"), QStringLiteral("C.SIGLA_ORIGEM"), QStringLiteral("C.SIGLA_DESTINO"),
                    QStringLiteral("MAX(C.COD_ITINERARIO) AS COD_ITINERARIO"),
                    QStringLiteral("MAX(C.QTE_HORAS) AS QTE_HORAS")});
        NotasComOrigem(l);
        l << QStringLiteral("GROUP BY B.END_UF, C.SIGLA_ORIGEM, C.SIGLA_DESTINO");
        // The test is on an aggregate, so it has to be a HAVING and not a WHERE. One row with
        // hours is enough to take its group off the list. A UF without any route row has null
        // hours too and is kept, with null origin and destination.
        if (somenteSemHoras) l << QStringLiteral("HAVING MAX(C.QTE_HORAS) IS NULL");
    }, ordem);
}

// Nothing is filtered here: a UF with routes appears once per route row, and one without routes
// appears once with the route columns null. The reader tells them apart by SIGLA_ORIGEM being
// null.
ui::DataSource* Tdmarquivos::Aa_UfsSemDistancias(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aa_UfsSemDistancias")), [](QStringList& l) {
        l << QStringLiteral("SELECT A.SIGLA, A.NOME, B.*");
        l << QStringLiteral("FROM ") + AA_009CAD_UF + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AA_011DISTA_UF + QStringLiteral(" B ON B.SIGLA_ORIGEM = A.SIGLA");
    }, ordem);
}

// Selects the routes by their origin only; a route that merely ends in the given UF is not
// returned.
ui::DataSource* Tdmarquivos::Aa_CsDistanciasUfs(const QString& ufOrigem, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aa_CsDistanciasUfs")), [&](QStringList& l) {
        Tudo(l, AA_011DISTA_UF);
        l << QStringLiteral("WHERE SIGLA_ORIGEM = ") + Literal(ufOrigem);
    }, ordem);
}

ui::DataSource* Tdmarquivos::Aa_CsUfs(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aa_CsUfs")), [](QStringList& l) { Tudo(l, AA_009CAD_UF); }, ordem,
                    QStringLiteral("ORDER BY SIGLA"));
}

ui::DataSource* Tdmarquivos::Aa_CsCadMunicipios(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aa_CsCadMunicipios")), [](QStringList& l) { Tudo(l, AA_010CAD_MUNIC); }, ordem,
                    QStringLiteral("ORDER BY NOME"));
}

namespace {
// Shared by the existence test and the reading below, so that both look for a UF under the same
// condition.
void UfPelaSigla(QStringList& l, const QString& uf) {
    Tudo(l, AA_009CAD_UF);
    l << QStringLiteral("WHERE SIGLA = ") + Literal(uf);
}
}  // namespace

// The search is in the UF register AA_009CAD_UF, not in the route table, so a positive answer says
// that the UF is registered and not that it has routes.
bool Tdmarquivos::Aa_ExisteSiglaOrigemUfs(const QString& uf) {
    return Existe(OperacaoR(ErroDe("Aa_ExisteSiglaOrigemUfs")), [&uf](QStringList& l) { UfPelaSigla(l, uf); });
}

// A UF that is not found gives back the record as it was constructed, without an error. Call
// Aa_ExisteSiglaOrigemUfs first if the difference matters.
TInfCadUf Tdmarquivos::ObtemDadosAa_CsUfs(const QString& uf) {
    TInfCadUf registro;
    Leitura(OperacaoR(ErroDe("ObtemDadosAa_CsUfs")), [&uf](QStringList& l) { UfPelaSigla(l, uf); },
            [&registro](fb::Query& q) {
                // The record is filled only when there is a current row, since an empty result has
                // no fields to read.
                if (!q.Eof()) registro.PegaDados(q);
            });
    return registro;
}

// ====================================== service orders and ZUF data of the audit

ui::DataSource* Tdmarquivos::Zuf_AgentesArrecTransfAud(const QString& ordem) {
    // Lists the collecting agents named in ZUF_DAE that the audit's own register lacks. The inner
    // grouping brings each agent down to one row before the lookup, which goes by description
    // because ZUF_DAE holds the agent's name here and not a code. The second column is null in
    // every row returned.
    return Consulta(OperacaoR(ErroDe("Zuf_AgentesArrecTransfAud")), [](QStringList& l) {
        l << QStringLiteral("SELECT A1.AGENTE_ARREC, B1.DESCRICAO");
        l << QStringLiteral("FROM (SELECT A.AGENTE_ARREC FROM ") + ZUF_DAE + QStringLiteral(" A GROUP BY A.AGENTE_ARREC) A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AA021_AGENTE_ARREC_QZ + QStringLiteral(" B1");
        l << QStringLiteral("ON B1.DESCRICAO = A1.AGENTE_ARREC");
        l << QStringLiteral("WHERE B1.DESCRICAO IS NULL");
    }, ordem);
}

// The same kind of comparison for revenue codes: those used in ZUF_DAE with no entry in
// AUD090_CADRECEITAS_QZ.
ui::DataSource* Tdmarquivos::Zuf_RecEstadTransfAud(const QString& ordem) {
    Operacao op = OperacaoR(ErroDe("Zuf_RecEstadTransfAud"));
    // The operation is held in a local variable so that its salva setting, which names a text file
    // in the TextosSql folder, can be filled in before the query runs.
    op.salva = {QStringLiteral("Zuf_RecEstadTransfAud.txt"), consulta::Pasta::TextosSql, false};
    return Consulta(op, [](QStringList& l) {
        l << QStringLiteral("SELECT A1.CODRECEITA, A1.DESCRICAO, B1.CODIGO AS CODREC_EM_AUD");
        // MAX settles on one description when the same code was stored with several, so each code
        // gives a single row.
        l << QStringLiteral("FROM (SELECT A.CODRECEITA, MAX(A.DESC_RECEITA) AS DESCRICAO");
        l << QStringLiteral("FROM ") + ZUF_DAE + QStringLiteral(" A GROUP BY A.CODRECEITA) A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" B1");
        l << QStringLiteral("ON B1.CODIGO = A1.CODRECEITA");
        l << QStringLiteral("WHERE B1.CODIGO IS NULL");
    }, ordem);
}

ui::DataSource* Tdmarquivos::Aa_CadAgentesArrecQz(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aa_CadAgentesArrecQz")), [](QStringList& l) { Tudo(l, AA021_AGENTE_ARREC_QZ); },
                    ordem);
}

ui::DataSource* Tdmarquivos::Os_Cad_1(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Os_Cad_1")), [](QStringList& l) {
        l << QStringLiteral("SELECT CODIGOIMP, NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2");
        l << QStringLiteral("FROM ") + OS_ORDEM_DE_SERVICO_1;
    }, ordem, QStringLiteral("ORDER BY CODIGOIMP, NUMERO"));
}

ui::DataSource* Tdmarquivos::Os_ContribOs(const QString& numeroOs, const QString& lote, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Os_ContribOs")), [&](QStringList& l) {
        // The keys are converted before any SQL is written. A text that is no whole number raises
        // ErroConsulta at this point, and no half-built statement results.
        const QString os = InteiroSql(numeroOs);
        const QString imp = InteiroSql(lote);
        Selecao(l, {QStringLiteral("A.OS"), QStringLiteral("A.INSCRICAO"), QStringLiteral("A.CODIGOIMP"),
                    QStringLiteral("B.DATA"), QStringLiteral("B.PERIODO_INI"), QStringLiteral("B.PERIODO_FIM"),
                    QStringLiteral("B.CAMPO2"), QStringLiteral("C.CNPJ"), QStringLiteral("C.NOME"),
                    QStringLiteral("C.END_CODIGO"), QStringLiteral("D.NOME AS NOME_MUNICIPIO"),
                    QStringLiteral("C.END_UF")});
        l << QStringLiteral("FROM ") + OS_CONTRIB_OS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_1 + QStringLiteral(" B");
        // The same order number may exist in several import lots, so the joins compare CODIGOIMP
        // as well. Without it, an order imported twice would bring its taxpayers' rows once for
        // each lot.
        l << QStringLiteral("ON B.NUMERO = A.OS AND B.CODIGOIMP = A.CODIGOIMP");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_INSCRITO_2 + QStringLiteral(" C");
        l << QStringLiteral("ON C.INSCRICAO = A.INSCRICAO AND C.CODIGOIMP = A.CODIGOIMP");
        // The municipality is found by code, UF and import lot together. The join is outer, so a
        // taxpayer whose code matches nothing is still listed, with a null NOME_MUNICIPIO.
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_MUNICIPIOS + QStringLiteral(" D");
        // END_CODIGO is text: a municipality code that is no number meets none.
        l << QStringLiteral("ON D.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("C.END_CODIGO")) +
                 QStringLiteral(" AND D.SIGLA_UF = C.END_UF AND D.CODIGOIMP = A.CODIGOIMP");
        l << QStringLiteral("WHERE A.OS = ") + os + QStringLiteral(" AND A.CODIGOIMP = ") + imp;
    }, ordem);
}

// Lists the audit steps suggested for one taxpayer in one order of one lot. All three keys are
// required and must be whole numbers.
ui::DataSource* Tdmarquivos::Os_RotSugeridoOs(const QString& numeroOs, const QString& inscricao, const QString& lote) {
    return Consulta(OperacaoR(ErroDe("Os_RotSugeridoOs")), [&](QStringList& l) {
        const QString os = InteiroSql(numeroOs);
        const QString ie = InteiroSql(inscricao);
        const QString imp = InteiroSql(lote);
        Selecao(l, {QStringLiteral("A.CODIGOIMP"), QStringLiteral("A.OS"), QStringLiteral("A.INSCRICAO"),
                    QStringLiteral("D.DATA"), QStringLiteral("D.PERIODO_INI"), QStringLiteral("D.PERIODO_FIM"),
                    QStringLiteral("B.DESCRICAO AS DESCRICAO_GRUPO_ROTEIRO"), QStringLiteral("A.COD_ROTEIRO"),
                    QStringLiteral("C.DESCRICAO AS DESCRICAO_ITEM_ROTEIRO"), QStringLiteral("A.CAMPO1"),
                    QStringLiteral("A.CAMPO2"), QStringLiteral("A.CAMPO3"), QStringLiteral("A.CAMPO4")});
        l << QStringLiteral("FROM ") + OS_CONTRIB_OS_ROT_SUGERIDO + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ROTEIRO_GRUPO_AUD + QStringLiteral(" B");
        l << QStringLiteral("ON B.CODIGO = A.COD_GRUPO_ROTEIRO AND B.CODIGOIMP = A.CODIGOIMP");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ROTEIRO_ITEM_AUD + QStringLiteral(" C");
        // An item is identified by its group and its code together. Joining by code alone would
        // also fetch items that bear the same code in other groups.
        l << QStringLiteral("ON C.COD_GRUPO = A.COD_GRUPO_ROTEIRO AND C.CODIGO = A.COD_ROTEIRO");
        l << QStringLiteral("AND C.CODIGOIMP = A.CODIGOIMP");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_1 + QStringLiteral(" D");
        l << QStringLiteral("ON D.NUMERO = A.OS AND D.CODIGOIMP = A.CODIGOIMP");
        l << QStringLiteral("WHERE A.OS = ") + os + QStringLiteral(" AND A.INSCRICAO = ") + ie +
                 QStringLiteral(" AND A.CODIGOIMP = ") + imp;
    });
}

// Both filters are optional: with numeroOs and lote empty there is no WHERE, and the taxpayers of
// every order are listed. An unusable value is treated differently in each: a bad order number
// gives an empty list, while a bad lot raises ErroConsulta.
ui::DataSource* Tdmarquivos::ContribDaOs(const QString& numeroOs, const QString& lote, const QString& ordem) {
    return Consulta(OperacaoModulo(QStringLiteral("erro modulo Tdmarquivos::ContribDaOs\n")), [&](QStringList& l) {
        QStringList condicoes;
        if (!numeroOs.isEmpty()) {
            // The order number is an integer column: a text that is no whole
            // number names no order.
            QString os;
            // The error is absorbed on purpose and os stays empty, which the next step reads as a
            // number that names no order.
            try {
                os = InteiroSql(numeroOs);
            } catch (const ErroConsulta&) {
            }
            // The condition (1 = 0) is never true, so the query still runs and returns its columns
            // without rows. For "12A" the list is empty; leaving the condition out instead would
            // list every order.
            condicoes << (os.isEmpty() ? QStringLiteral("(1 = 0)") : QStringLiteral("(A.OS = ") + os + QLatin1Char(')'));
        }
        if (!lote.isEmpty()) condicoes << QStringLiteral("(A.CODIGOIMP = ") + InteiroSql(lote) + QLatin1Char(')');
        // DBEMP is a constant of this query, not a stored value. Several names occur under both A
        // and B, such as INSCRICAO, CODIGOIMP and CAMPO1, so a change to this list must keep an
        // eye on which of the two a reader gets.
        Selecao(l, {QStringLiteral("'2' AS DBEMP"), QStringLiteral("B.CODIGOIMP"), QStringLiteral("A.OS"),
                    QStringLiteral("A.INSCRICAO"), QStringLiteral("B.CNPJ"), QStringLiteral("B.NOME"),
                    QStringLiteral("D.DATA"), QStringLiteral("D.PERIODO_INI"), QStringLiteral("D.PERIODO_FIM"),
                    QStringLiteral("B.END_LOGRAD_TIPO"), QStringLiteral("B.END_LOGRAD_NOME"),
                    QStringLiteral("B.END_NUMERO"), QStringLiteral("B.END_BAIRRO"), QStringLiteral("B.END_CEP"),
                    QStringLiteral("B.END_CODIGO"), QStringLiteral("C.NOME AS END_MUNICIPIO"),
                    QStringLiteral("B.END_UF"), QStringLiteral("A.CAMPO1"), QStringLiteral("A.CAMPO2"),
                    QStringLiteral("A.CAMPO3"), QStringLiteral("B.INSCRICAO"), QStringLiteral("B.NUMERO_OS"),
                    QStringLiteral("B.DDD"), QStringLiteral("B.FONES"), QStringLiteral("B.CAMPO1"),
                    QStringLiteral("B.CAMPO2"), QStringLiteral("B.CAMPO3"), QStringLiteral("B.CAMPO4"),
                    QStringLiteral("B.NOME_FANTASIA"), QStringLiteral("B.CAMPO5"), QStringLiteral("B.CAMPO6"),
                    QStringLiteral("B.EMAIL"), QStringLiteral("B.ATIVIDADE_DESCR"), QStringLiteral("B.FAX_DDD"),
                    QStringLiteral("B.FAX_NUMERO"), QStringLiteral("B.END_COMPLEM"), QStringLiteral("B.CAMPO7"),
                    QStringLiteral("A.CODIGOIMP")});
        l << QStringLiteral("FROM ") + OS_CONTRIB_OS + QStringLiteral(" A");
        // The taxpayer is joined by registration alone, whereas the municipality and the order
        // below also compare the lot. B.CODIGOIMP can therefore differ from A.CODIGOIMP, and both
        // are in the select list.
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_INSCRITO_2 + QStringLiteral(" B ON B.INSCRICAO = A.INSCRICAO");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_MUNICIPIOS + QStringLiteral(" C");
        l << QStringLiteral("ON C.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("B.END_CODIGO")) +
                 QStringLiteral(" AND C.SIGLA_UF = B.END_UF AND C.CODIGOIMP = A.CODIGOIMP");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_1 + QStringLiteral(" D");
        l << QStringLiteral("ON D.NUMERO = A.OS AND D.CODIGOIMP = A.CODIGOIMP");
        if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
    }, ordem, QStringLiteral("ORDER BY A.OS, A.INSCRICAO"));
}

// Starts from the taxpayers and reaches the order through OS_CONTRIB_OS, taking the order data
// from OS_ORDEM_DE_SERVICO_2, not from the table ending in 1 that the queries above use.
ui::DataSource* Tdmarquivos::Os_CsOrdensServico2(const QString& numeroOs, const QString& ordem) {
    return Consulta(OperacaoU(), [&](QStringList& l) {
        const QString os = InteiroSql(numeroOs);
        QStringList itens = {QStringLiteral("C.NUMERO"), QStringLiteral("C.CAMPO1"), QStringLiteral("C.DATA"),
                             QStringLiteral("C.PERIODO_INI"), QStringLiteral("C.PERIODO_FIM"),
                             QStringLiteral("C.CODIGOIMP"), QStringLiteral("B.OS"), QStringLiteral("B.INSCRICAO"),
                             QStringLiteral("B.CAMPO1"), QStringLiteral("B.CAMPO2"), QStringLiteral("B.CAMPO3"),
                             QStringLiteral("B.CODIGOIMP"), QStringLiteral("A.NOME"), QStringLiteral("A.CNPJ"),
                             QStringLiteral("A.NUMERO_OS"), QStringLiteral("A.INSCRICAO"),
                             QStringLiteral("A.END_LOGRAD_TIPO"), QStringLiteral("A.END_LOGRAD_NOME"),
                             QStringLiteral("A.END_NUMERO"), QStringLiteral("A.END_COMPLEM"),
                             QStringLiteral("A.END_BAIRRO"), QStringLiteral("A.END_CEP"), QStringLiteral("A.END_CODIGO"),
                             QStringLiteral("A.END_UF"), QStringLiteral("A.DDD"), QStringLiteral("A.FONES"),
                             QStringLiteral("A.NOME_FANTASIA"), QStringLiteral("A.ATIVIDADE_DESCR"),
                             QStringLiteral("A.FAX_DDD"), QStringLiteral("A.FAX_NUMERO"), QStringLiteral("A.EMAIL"),
                             QStringLiteral("A.CODIGOIMP")};
        // Adds A.CAMPO1 to A.CAMPO7 at the end of the list, which is why itens is not constant.
        for (int i = 1; i <= 7; ++i) itens << QStringLiteral("A.CAMPO%1").arg(i);
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + OS_CONTRIB_INSCRITO_2 + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" B ON B.INSCRICAO = A.INSCRICAO");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_2 + QStringLiteral(" C ON C.NUMERO = B.OS");
        // Since the condition is on B, taxpayers linked to no order drop out although the join is
        // outer. The join to C remains truly outer: a taxpayer of an order missing from that table
        // is listed with the C columns null.
        l << QStringLiteral("WHERE B.OS = ") + os;
    }, ordem, QStringLiteral("ORDER BY A.NUMERO_OS, A.NOME"));
}

ui::DataSource* Tdmarquivos::Os_AbreOrdensServico1(const QString& ordem) {
    return Consulta(OperacaoU(), [](QStringList& l) { Tudo(l, OS_ORDEM_DE_SERVICO_1); }, ordem,
                    QStringLiteral("ORDER BY NUMERO"));
}

ui::DataSource* Tdmarquivos::Os_AbreContribInscritos1(const QString& ordem) {
    return Consulta(OperacaoU(), [](QStringList& l) { Tudo(l, OS_CONTRIB_INSCRITO_1); }, ordem,
                    QStringLiteral("ORDER BY NOME"));
}

ui::DataSource* Tdmarquivos::Os_AbreContribInscritos2(const QString& ordem) {
    return Consulta(OperacaoU(), [](QStringList& l) { Tudo(l, OS_CONTRIB_INSCRITO_2); }, ordem,
                    QStringLiteral("ORDER BY NOME"));
}

// Reduces the municipalities to the import lots they came from, one row per lot, for a choice of
// lot. Os_CsMuncipios then takes the chosen CODIGOIMP.
ui::DataSource* Tdmarquivos::Os_CsAgrupaCodImpMuncip() {
    return Consulta(OperacaoR(ErroDe("Os_CsAgrupaCodImpMuncip")), [](QStringList& l) {
        l << QStringLiteral("SELECT A.CODIGOIMP, MAX(B.DESCRICAO) AS DESCRICAO, MAX(B.DATA) AS DATA, "
                            "MAX(B.HORA) AS HORA");
        l << QStringLiteral("FROM ") + OS_MUNICIPIOS + QStringLiteral(" A");
        // A lot without an entry in OS_CADIMPORTA is kept, with null description, date and hour.
        // The MAX around those three columns is there because they are not part of the GROUP BY.
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_CADIMPORTA + QStringLiteral(" B ON B.CODIGO = A.CODIGOIMP");
        l << QStringLiteral("GROUP BY A.CODIGOIMP");
        l << QStringLiteral("ORDER BY A.CODIGOIMP");
    });
}

// The lot is required, as the table holds the municipalities of several imports side by side.
// Without the condition a municipality would appear once for each lot that contains it.
ui::DataSource* Tdmarquivos::Os_CsMuncipios(const QString& ordem, const QString& lote) {
    return Consulta(OperacaoR(ErroDe("Os_CsMuncipios")), [&lote](QStringList& l) {
        const QString imp = InteiroSql(lote);
        Tudo(l, OS_MUNICIPIOS);
        l << QStringLiteral("WHERE CODIGOIMP = ") + imp;
    }, ordem, QStringLiteral("ORDER BY NOME"));
}

// An empty inscricao lists the rows of every taxpayer; any other text must be a whole number.
ui::DataSource* Tdmarquivos::Zuf_AidfsContrib(const QString& inscricao, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Zuf_AidfsContrib")), [&inscricao](QStringList& l) {
        Tudo(l, ZUF_AIDF);
        if (!inscricao.isEmpty()) l << QStringLiteral("WHERE INSCRICAO = ") + InteiroSql(inscricao);
    }, ordem);
}

// Answers only whether VIST_CONTRIB has a row for the registration, so one column is selected and
// no data is handed back.
bool Tdmarquivos::Vist_JaTemContrib(const QString& inscricao) {
    return Existe(OperacaoR(ErroDe("Vist_JaTemContrib")), [&inscricao](QStringList& l) {
        const QString ie = InteiroSql(inscricao);
        l << QStringLiteral("SELECT INSCRICAO") << QStringLiteral("FROM ") + VIST_CONTRIB;
        l << QStringLiteral("WHERE INSCRICAO = ") + ie;
    });
}

// ============================================ AI/NF and spontaneous denunciations

namespace {
// Statement lines of one register entry with the description of their
// revenue code; the text code meets the integer code only as a number.
void LinhasDemonstrativo(QStringList& l, const QString& tabela, const QString& chave, const QString& codigo) {
    // Only codigo is checked here. tabela and chave are put into the SQL as they come, so they
    // must remain constants written in the code, as in the two callers below.
    const QString n = InteiroSql(codigo);
    Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.") + chave, QStringLiteral("A.PER_APU_ANO"),
                QStringLiteral("A.PER_APU_MES"), QStringLiteral("A.VLR_DEBITO"), QStringLiteral("A.COD_RECEITA"),
                QStringLiteral("B.DESCRICAO AS RECEITA"), QStringLiteral("A.CONTROLE")});
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    // The description is looked up through an outer join, so a line with an unknown revenue code
    // keeps its debit value and shows a null RECEITA. An inner join would silently remove such
    // lines from the statement.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" B");
    l << QStringLiteral("ON B.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("A.COD_RECEITA"));
    l << QStringLiteral("WHERE A.") + chave + QStringLiteral(" = ") + n;
}
// Sorts by position, so it depends on the select list. In LinhasDemonstrativo the first column is
// A.CODIGO; with SELECT * it is whichever column the table declares first. Putting a new column at
// the front would change the order of the listing.
const QString kPrimeiraColuna = QStringLiteral("ORDER BY 1");
}  // namespace

ui::DataSource* Tdmarquivos::AudCadAiNf(const QString& ordem) {
    return Consulta(OperacaoM(ErroRotinaDe("AudCadAiNf")), [](QStringList& l) { Tudo(l, AUD060_AI_NF); }, ordem,
                    kPrimeiraColuna);
}

// The debit lines of one AUD060_AI_NF entry, whose code is held in CODIGO_AI_NF.
// AudCadDenExpDemDeb does the same for the denunciations through CODIGO_DN_EXP, and both share the
// same select list, so a column added there reaches both.
ui::DataSource* Tdmarquivos::AudCadAiNfDemDeb(const QString& codigo, const QString& ordem) {
    return Consulta(OperacaoM(ErroRotinaDe("AudCadAiNfDemDeb")), [&codigo](QStringList& l) {
        LinhasDemonstrativo(l, AUD061_AI_NF_DEMONS, QStringLiteral("CODIGO_AI_NF"), codigo);
    }, ordem, kPrimeiraColuna);
}

ui::DataSource* Tdmarquivos::AudCadDenExpont(const QString& ordem) {
    return Consulta(OperacaoM(ErroRotinaDe("AudCadDenExpont")), [](QStringList& l) { Tudo(l, AUD064_DN_EXP); }, ordem,
                    kPrimeiraColuna);
}

ui::DataSource* Tdmarquivos::AudCadDenExpDemDeb(const QString& codigo, const QString& ordem) {
    return Consulta(OperacaoM(ErroRotinaDe("AudCadDenExpDemDeb")), [&codigo](QStringList& l) {
        LinhasDemonstrativo(l, AUD065_DN_EXP_DEMONS, QStringLiteral("CODIGO_DN_EXP"), codigo);
    }, ordem, kPrimeiraColuna);
}

// ================================================== card sales, CFOP and NCM

bool Tdmarquivos::ArqTefJaImportado(const QString& arquivo) {
    // The test compares the stored file name, not the content: the same file under another name
    // counts as not yet imported.
    return Existe(OperacaoR(ErroDe("ArqTefJaImportado")), [&arquivo](QStringList& l) {
        Tudo(l, AUD_13_CADIMPTEF);
        l << QStringLiteral("WHERE ARQUIVO = ") + Literal(arquivo);
    });
}

ui::DataSource* Tdmarquivos::Aud_CsCadImportaTef(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsCadImportaTef")), [](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, CODESTAB, DATAINIEXERC, DATA, HORA, DESCRICAO, ARQUIVO");
        l << QStringLiteral("FROM ") + AUD_13_CADIMPTEF;
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

// The sales of one import by date. CODIMPORTA holds the CODIGO of the import as
// Aud_CsCadImportaTef lists it, and Aud_TotalTefDetermImportacao totals these same rows.
ui::DataSource* Tdmarquivos::Aud_CsTefDetermImportacao(const QString& codImporta, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsTefDetermImportacao")), [&codImporta](QStringList& l) {
        const QString n = InteiroSql(codImporta);
        Tudo(l, AUD_13_TEF);
        l << QStringLiteral("WHERE CODIMPORTA = ") + n;
    }, ordem, QStringLiteral("ORDER BY DATA"));
}

double Tdmarquivos::Aud_TotalTefDetermImportacao(const QString& codImporta) {
    // No import named, no sales to total.
    if (codImporta.trimmed().isEmpty()) return 0;
    // Stays 0 unless the reader below finds a row, so an import without sales also gives 0.
    double total = 0;
    Leitura(OperacaoR(ErroDe("Aud_TotalTefDetermImportacao")), [&codImporta](QStringList& l) {
        const QString n = InteiroSql(codImporta);
        l << QStringLiteral("SELECT SUM(VALOR) AS TOTAL") << QStringLiteral("FROM ") + AUD_13_TEF;
        l << QStringLiteral("WHERE CODIMPORTA = ") + n;
        // With this grouping, an import without sales yields no row at all and the reader's Eof
        // test leaves the total at 0. A SUM without GROUP BY would return one row holding null
        // instead.
        l << QStringLiteral("GROUP BY CODIMPORTA");
    }, [&total](fb::Query& q) {
        if (!q.Eof()) total = q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
    });
    return total;
}

// Lists the CFOP register, optionally filtered. The order is written either inside the statement
// or through Consulta, never by both, because a second ORDER BY would make the SQL invalid.
ui::DataSource* Tdmarquivos::Aud_AbreCadCfop(const QString& ordem, TInfFiltro filtro) {
    // The codes sort as texts unless the window chose another order; the
    // text holds any whole number, so a code stored of other than four
    // digits (by an older import) is listed, and can be removed, rather
    // than keeping the register from opening.
    const bool ordemDoCodigo = ordem.isEmpty() || ordem == QStringLiteral("CODIGO");
    return Consulta(OperacaoR(ErroDe("Aud_AbreCadCfop")), [&](QStringList& l) {
        Tudo(l, AUD_14_CAD_CFOP);
        if (filtro.TemFiltro()) {
            // The filter's columns are checked against the names the database catalog gives for
            // this table, before its text enters the WHERE. The order matters: once the text is in
            // the statement, a wrong column would surface only as a database error.
            filtro.VerificaColunas(fb::catalog::ColumnNames(*db_, AUD_14_CAD_CFOP));
            l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
        }
        // As texts, 1102, 5102 and 511 sort in that order, which keeps codes with the same leading
        // digit together; as numbers 511 would come first. When this line is used, Consulta
        // receives an empty order.
        if (ordemDoCodigo) l << QStringLiteral("ORDER BY CAST(CODIGO AS VARCHAR(11))");
    }, ordemDoCodigo ? QString() : ordem);
}

// Follows ObtemDadosAa_CsUfs: an unknown code returns the record as constructed, while a text that
// is no whole number is an error and not a missing entry.
TInfCfop Tdmarquivos::ObtemDadosCfop(const QString& codigo) {
    TInfCfop registro;
    Leitura(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::ObtemDadosCfop: ")), [&codigo](QStringList& l) {
        const QString n = InteiroSql(codigo);
        Tudo(l, AUD_14_CAD_CFOP);
        l << QStringLiteral("WHERE CODIGO = ") + n;
    }, [&registro](fb::Query& q) {
        // Reads the first row only, and only if there is one.
        if (!q.Eof()) registro.PreencheDoDataSet(q);
    });
    return registro;
}

namespace {
// Gives, for example, "erro rotina Tdmarquivos::Aud_CadNcmSecao:", with no blank or line break
// after the colon, unlike the prefix of ErroRotinaDe.
QString ErroNcm(const char* operacao) {
    return QStringLiteral("erro rotina Tdmarquivos::") + QLatin1String(operacao) + QLatin1Char(':');
}
}  // namespace

// The top of the NCM tree. The two queries below go down one level at a time: the key of a row
// listed here selects the sections, and the key of a section selects its chapters.
ui::DataSource* Tdmarquivos::Aud_CadNcmVigencia(const QString& ordem) {
    return Consulta(OperacaoR(ErroNcm("Aud_CadNcmVigencia")), [](QStringList& l) { Tudo(l, NCM_1_VIGENCIA); }, ordem);
}

ui::DataSource* Tdmarquivos::Aud_CadNcmSecao(const QString& codVigencia, const QString& ordem) {
    return Consulta(OperacaoR(ErroNcm("Aud_CadNcmSecao")), [&codVigencia](QStringList& l) {
        // The parent code must be a whole number, and only the sections of that one validity are
        // listed, so the sections of different validities do not mix.
        const QString n = InteiroSql(codVigencia);
        Tudo(l, NCM_2_SECAO);
        l << QStringLiteral("WHERE CODVIGENCIA = ") + n;
    }, ordem);
}

// Filters by section alone. The validity needs no condition of its own, because each section row
// already carries it in CODVIGENCIA.
ui::DataSource* Tdmarquivos::Aud_CadNcmCapitulo(const QString& codSecao, const QString& ordem) {
    return Consulta(OperacaoR(ErroNcm("Aud_CadNcmCapitulo")), [&codSecao](QStringList& l) {
        const QString n = InteiroSql(codSecao);
        Tudo(l, NCM_3_CAPITULO);
        l << QStringLiteral("WHERE CODSECAO = ") + n;
    }, ordem);
}
