// The entry notes the computations over entry items leave out: one reading
// of the rows a computation does not count, grouped by note, with the note,
// its sender, its distance and the sender's route, and the reason of each;
// and the stock views' descriptions of what they count.
//
// The rows left out are the computation's own rows (its FROM lines and kept
// conditions) for which its counting condition is not true, so the figure
// and the list never disagree about a note.

#include "db/query/NotasDeixadas.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/EstoqueSql.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/TransfXmlComum.h"
#include "records/TInfServico.h"

#include <algorithm>

using consulta::OperacaoErroRotina;
using namespace Geralbrevanton;

// ================================================================ the list

namespace {

// Counts the notes of each reason by a linear search that keeps the order in which the reasons
// first appear: notes with reasons A, B, A give (A, 2), (B, 1). The lists of reasons are short, so
// no map is needed, and a map would lose that order.
std::vector<std::pair<QString, int>> MotivosDe(const std::vector<NotaDeixada>& notas) {
    std::vector<std::pair<QString, int>> r;
    for (const NotaDeixada& n : notas) {
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& m) { return m.first == n.motivo; });
        if (it == r.end())
            r.emplace_back(n.motivo, 1);
        else
            ++it->second;
    }
    return r;
}

}  // namespace

std::vector<std::pair<QString, int>> NotasDeixadas::Motivos() const { return MotivosDe(notas); }
std::vector<std::pair<QString, int>> NotasDeixadas::MotivosDeFora() const { return MotivosDe(deFora); }

// Adds the note and its amounts together, so the totals match the list as long as rows enter
// through here. The sums are of raw scaled integers: each amount is first brought to the total's
// scale, 1.5 becoming 1500000 at six decimals, and the totals must stay at scales -6 and -2. The
// move comes last because the amounts are read from n before it.
void NotasDeixadas::Acrescenta(NotaDeixada n) {
    quantidade.value += n.quantidade.rescaled(-6).value;
    valor.value += n.valor.rescaled(-2).value;
    notas.push_back(std::move(n));
}

// The same reckoning for the second list, with totals of its own: these notes are counted by the
// figure, so mixing them into the first totals would overstate what was left out.
void NotasDeixadas::AcrescentaDeFora(NotaDeixada n) {
    quantidadeDeFora.value += n.quantidade.rescaled(-6).value;
    valorDeFora.value += n.valor.rescaled(-2).value;
    deFora.push_back(std::move(n));
}

namespace consulta::deixadas {

namespace {

// Marks a reason that explains why no entry date could be reckoned, as opposed to the same gap in
// a note whose date is known.
QString SemData(const QString& motivo) { return motivo + QStringLiteral(" (sem data de entrada)"); }

}  // namespace

// Gives one reason per note, the first that applies, so the order of the tests is the order of
// importance. Without an entry date it follows the chain the date is reckoned from (emission,
// sender, state, route, municipality, distance, travel time) and names the first broken link;
// later links usually fail because of an earlier one.
QString Motivo(const Leitura& l, const std::optional<std::pair<QDate, QDate>>& periodo, const QString& nomePeriodo,
               const QString& destino) {
    if (periodo) {
        if (!l.entrada.isValid()) {
            // An arrival reckoned from the emission has no date without it.
            if (!l.emissao.isValid())
                return l.chegadaEstimada ? QStringLiteral("sem data de emissão")
                                         : QStringLiteral("sem data de emissão nem de entrada");
            if (!l.temRemetente) return SemData(QStringLiteral("sem remetente"));
            if (l.uf.trimmed().isEmpty()) return SemData(QStringLiteral("remetente sem UF"));
            // A place abroad needs no route: its goods arrive on the note's date.
            if (!l.temRota && l.uf.compare(QLatin1String(kUfExterior), Qt::CaseInsensitive) != 0)
                return QStringLiteral("sem rota do estado ") + l.uf + QStringLiteral(" para ") + destino;
            // Tested after the route, so a sender lacking both a route and a municipality is
            // reported for the route.
            if (l.municipio.trimmed().isEmpty()) return SemData(QStringLiteral("remetente sem município"));
            if (!l.temCodDista) return SemData(QStringLiteral("sem código de distância"));
            if (!l.temTempoPercurso) return SemData(QStringLiteral("distância sem tempo de percurso"));
            // Every link of the chain is there and still no date came out, so what the note lacks
            // is the date itself.
            return QStringLiteral("sem data de entrada confirmada");
        }
        // Both ends belong to the period: in one from 01/01 to 31/01, an entry on 01/02 is after
        // the end, while one on 31/01 passes both tests and goes on to the sender's.
        if (l.entrada > periodo->second) return QStringLiteral("entrada após o fim do ") + nomePeriodo;
        if (l.entrada < periodo->first) return QStringLiteral("entrada antes do início do ") + nomePeriodo;
    }
    // Reached with an entry date inside the period, or for a computation without a period, where
    // the dates play no part in the reason.
    if (!l.temRemetente) return QStringLiteral("sem remetente");
    if (l.uf.trimmed().isEmpty()) return QStringLiteral("remetente sem UF");
    // The counting condition refused the row for something these tests do not cover.
    return QStringLiteral("fora do cálculo");
}

// Expects a note already known to lie outside the period. An emission date inside it is not tested
// for and would be described as after the end.
QString MotivoDeFora(const QDate& emissao, const std::pair<QDate, QDate>& periodo, const QString& nomePeriodo) {
    if (!emissao.isValid()) return QStringLiteral("sem data de emissão");
    if (emissao < periodo.first) return QStringLiteral("emitida antes do início do ") + nomePeriodo;
    return QStringLiteral("emitida após o fim do ") + nomePeriodo;
}

// Normalised to upper case because the route query compares it with UPPER of the route's
// destination.
QString UfDestinoRotas() { return servico.Estab.Uf().trimmed().toUpper(); }

QString NomeDestinoRotas() {
    // The routes run into the establishment's state, the home state's as a rule.
    const QString destino = UfDestinoRotas();
    // The home state is tested first; an establishment without a state gets wording of its own
    // instead of an empty pair of letters.
    return destino == SiglaEstadoSede() ? QStringLiteral("o estado sede (") + destino + QLatin1Char(')')
           : destino.isEmpty()          ? QStringLiteral("o estado do estabelecimento (sem UF)")
                                        : QStringLiteral("o estado ") + destino;
}

// Reads the current row without moving the query. The names of the number and entry columns come
// from the caller; the other columns must be in the selection under the fixed names used here. The
// reason is left for the caller to fill in.
NotaDeixada LeNotaDeixada(fb::Query& q, const char* numero, const char* entrada) {
    auto texto = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); };
    auto data = [&q](const char* campo) {
        const fb::Field f = q.FieldByName(QLatin1String(campo));
        // A null date becomes an invalid QDate, which is what the reasons test for with isValid.
        return f.IsNull() ? QDate() : f.AsDate();
    };
    NotaDeixada n;
    n.codigoNota = texto("CODIGONOTA");
    n.numero = texto(numero);
    n.chave = texto("CHAVE_NFE");
    n.remetente = texto("NOME");
    n.cnpj = texto("CNPJ");
    n.uf = texto("END_UF");
    n.emissao = data("DATAEMISSAO");
    n.entrada = data(entrada);
    n.itens = q.FieldByName(QStringLiteral("ITENS")).AsInteger();
    const fb::Field qte = q.FieldByName(QStringLiteral("QUANTIDADE"));
    const fb::Field vlr = q.FieldByName(QStringLiteral("VALOR"));
    // SUM over rows that are all null gives null; the amount then keeps its initial value.
    if (!qte.IsNull()) n.quantidade = qte.AsDecimal().rescaled(-6);
    if (!vlr.IsNull()) n.valor = vlr.AsDecimal().rescaled(-2);
    return n;
}

}  // namespace consulta::deixadas

// ============================================================= the reading

NotasDeixadas LeNotasDeixadas(Tdmarquivos& dm, const char* operacao, const consulta::deixadas::Calculo& c) {
    using consulta::estoque::DataSql;
    const QString destino = consulta::deixadas::UfDestinoRotas();
    const QString paraDestino = consulta::deixadas::NomeDestinoRotas();
    // The rows of the period's notes: by the emission date, without one by
    // the entry date, with neither in every period.
    QString doPeriodo;
    if (c.periodo) {
        const QString ini = DataSql(c.periodo->first), fim = DataSql(c.periodo->second);
        // Example for January: a note emitted on 30/01 that entered on 03/02 belongs to it, by its
        // emission; one without emission that entered on 03/02 does not. With both dates null the
        // BETWEEN is null and the second branch makes the whole condition true. The outer
        // parentheses let it be followed by IS NOT TRUE as one condition.
        doPeriodo = QStringLiteral("( COALESCE( ") + c.emissao + QStringLiteral(", ") + c.entrada +
                    QStringLiteral(" ) BETWEEN ") + ini + QStringLiteral(" AND ") + fim + QStringLiteral(" OR ( ") +
                    c.emissao + QStringLiteral(" IS NULL AND ") + c.entrada + QStringLiteral(" IS NULL ) )");
    }
    NotasDeixadas r;
    r.nomePeriodo = c.nomePeriodo;
    // One reading of the rows gives both lists: the rows left out of the
    // period's notes and the rows of other periods that the figure counts,
    // each note marked by the list it belongs to (without a period no row
    // lies outside it).
    const QString contada = QStringLiteral("( ") + c.contada + QStringLiteral(" ) IS TRUE");
    // IS NOT TRUE takes in the null result as well as the false one. A condition over a missing
    // date is null, and a plain NOT would stay null and drop just the notes whose date is missing.
    const QString deixada = QStringLiteral("( ") + c.contada + QStringLiteral(" ) IS NOT TRUE");
    dm.Leitura(
        OperacaoErroRotina(operacao),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT X.CODIGONOTA, X.DEFORA, X.ITENS, X.QUANTIDADE, X.VALOR, X.ENTRADA,");
            l << QStringLiteral("N.CODIGO NOTA, N.NUMERO, N.CHAVE_NFE, N.DATAEMISSAO, N.CODDISTA,");
            l << QStringLiteral("E.CODIGO REMETENTE, E.NOME, E.CNPJ, E.END_UF, E.END_MUNICIPIO,");
            l << QStringLiteral("D.CODIGO DISTA, D.TEMPO_PERCURSO,");
            // The route as the distances are built from it.
            l << QStringLiteral("( SELECT MAX( R.QTE_HORAS ) FROM ") + AA_011DISTA_UF + QStringLiteral(" R");
            // The aggregate always gives one row, so the subselect cannot multiply the notes;
            // without a matching route it is null, which is read below as a missing route.
            l << QStringLiteral("  WHERE UPPER( R.SIGLA_ORIGEM ) = UPPER( E.END_UF ) AND UPPER( R.SIGLA_DESTINO ) = ") +
                     Rotinasgerais::TrataStringFirebird(destino);
            l << QStringLiteral("  AND R.COD_ITINERARIO = 1 ) HORAS_ROTA");
            l << QStringLiteral("FROM (");
            // The expressions of the computation are placed as they come. Quantity, value and
            // entry date are aggregated here, but the item count is not, so it must already be
            // valid under the grouping. Of several entry dates in one group, the latest is kept.
            l << QStringLiteral("SELECT ") + c.nota + QStringLiteral(" CODIGONOTA, ") +
                     (c.periodo ? QStringLiteral("IIF( ") + contada + QStringLiteral(", 1, 0 )") : QStringLiteral("0")) +
                     QStringLiteral(" DEFORA, ") + c.itens + QStringLiteral(" ITENS, CAST( SUM( ") + c.quantidade +
                     QStringLiteral(" ) AS NUMERIC(18,6) ) QUANTIDADE, CAST( SUM( ") + c.valor +
                     QStringLiteral(" ) AS NUMERIC(18,2) ) VALOR, MAX( ") + c.entrada + QStringLiteral(" ) ENTRADA");
            l << c.de;
            // With a figure that counts by entry date and a period of January, a note emitted on
            // 30/01 and entered on 03/02 comes in by the first branch, and one emitted on 28/12
            // and entered on 04/01 by the second. Rows both counted and of the period match
            // neither. The outer parentheses keep the OR apart from the conditions appended below.
            if (c.periodo)
                l << QStringLiteral("WHERE ( ( ") + deixada + QStringLiteral(" AND ") + doPeriodo +
                         QStringLiteral(" ) OR ( ") + contada + QStringLiteral(" AND ") + doPeriodo +
                         QStringLiteral(" IS NOT TRUE ) )");
            else
                l << QStringLiteral("WHERE ") + deixada;
            // Each condition gets its own parentheses, so an OR inside it cannot undo the others.
            for (const QString& o : c.onde) l << QStringLiteral("AND ( ") + o + QStringLiteral(" )");
            // Grouped by note and mark: a note with some rows counted and others not can appear
            // once in each list.
            l << QStringLiteral("GROUP BY 1, 2");
            l << QStringLiteral(") X");
            // Outer joins from here on, since a missing note, sender or distance is itself a
            // reason to report; inner joins would drop those rows.
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" N ON N.CODIGO = X.CODIGONOTA");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" E ON E.CODIGO = N.REMETENTE");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" D ON D.CODIGO = N.CODDISTA");
            l << QStringLiteral("ORDER BY N.DATAEMISSAO NULLS FIRST, X.CODIGONOTA");
        },
        [&](fb::Query& q) {
            auto texto = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); };
            for (; !q.Eof(); q.Next()) {
                NotaDeixada n = consulta::deixadas::LeNotaDeixada(q, "NUMERO", "ENTRADA");
                if (q.FieldByName(QStringLiteral("DEFORA")).AsInteger() == 1) {
                    // DEFORA can be 1 only when a period was given, so the optional holds a value
                    // here.
                    n.motivo = consulta::deixadas::MotivoDeFora(n.emissao, *c.periodo, c.nomePeriodo);
                    r.AcrescentaDeFora(std::move(n));
                    continue;
                }
                // NOTA is the code from the joined notes table, null when the items point to no
                // existing note. The remaining tests would have nothing to describe.
                if (q.FieldByName(QStringLiteral("NOTA")).IsNull()) {
                    n.motivo = QStringLiteral("ítens sem nota de entrada");
                } else {
                    consulta::deixadas::Leitura m;
                    m.temRemetente = !q.FieldByName(QStringLiteral("REMETENTE")).IsNull();
                    m.uf = n.uf;
                    m.municipio = texto("END_MUNICIPIO");
                    m.emissao = n.emissao;
                    m.entrada = n.entrada;
                    m.chegadaEstimada = c.chegadaEstimada;
                    m.temCodDista = !q.FieldByName(QStringLiteral("CODDISTA")).IsNull();
                    // A distance code may point to no row, or to a row without a travel time; both
                    // leave the arrival impossible to reckon.
                    m.temTempoPercurso = !q.FieldByName(QStringLiteral("DISTA")).IsNull() &&
                                         !q.FieldByName(QStringLiteral("TEMPO_PERCURSO")).IsNull();
                    m.temRota = !q.FieldByName(QStringLiteral("HORAS_ROTA")).IsNull();
                    n.motivo = consulta::deixadas::Motivo(m, c.periodo, c.nomePeriodo, paraDestino);
                }
                r.Acrescenta(std::move(n));
            }
        });
    return r;
}

// ================================================================ stock views

NotasDeixadas NotasForaEstoque(Tdmarquivos& dm, VistaEstoque vista, const QString& DataIni, const QString& DataFim,
                               int TipoEstInicial, const QString& codigo) {
    using namespace consulta::estoque;
    const Periodo p = PeriodoObrigatorio(DataIni, DataFim);
    QDate ini = p.ini;
    // The survey by item counts the entries from its opening inventory's day
    // on (the previous balance, then the period); the movement sheet those of
    // the year before the start as its previous balance.
    if (vista == VistaEstoque::Itens) {
        // For a period starting on 10/03/2023, type 0 starts the entries on 01/01/2023 and type 2
        // on 28/02/2023, the day before the month begins. Other types keep the period's own start.
        if (TipoEstInicial == 0) ini = QDate(p.ini.year(), 1, 1);
        if (TipoEstInicial == 2) ini = QDate(p.ini.year(), p.ini.month(), 1).addDays(-1);
    }
    if (vista == VistaEstoque::Ficha) ini = QDate(p.ini.year(), 1, 1);
    // The same widened start goes into the counting condition and into the period below; if they
    // differed, notes would be listed as left out of a span the figure never covered.
    const Fonte f = Entradas(ini, p.fim);
    consulta::deixadas::Calculo c;
    c.de = f.de;
    // The conditions of the source become the counting condition, not kept conditions: rows
    // failing them are what the list is looking for. Those put in onde narrow both lists to the
    // rows that concern the view.
    c.contada = f.onde.join(QStringLiteral(" AND "));
    c.quantidade = Q("A.QUANTIDADE");
    c.valor = V("A.VALORPRODUTO");
    c.periodo = std::make_pair(ini, p.fim);
    switch (vista) {
        case VistaEstoque::Itens:
            // Products flagged out of stock are no part of the survey.
            c.de << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" P ON P.CODIGO = A.CODPRODSERV");
            // An item whose product is missing or has no flag is kept, the COALESCE standing in
            // for the outer join's nulls.
            c.onde << QStringLiteral("UPPER(COALESCE(P.ESTOQUE, 'S')) = 'S'");
            break;
        case VistaEstoque::Curtos: break;
        case VistaEstoque::SubSubGrupos:
        case VistaEstoque::LinhasSubSub: {
            c.valor = ValorEntradaSub();
            c.de << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
            if (vista == VistaEstoque::SubSubGrupos) {
                // Joined through B, so the product join has to come before it.
                c.de << QStringLiteral("LEFT OUTER JOIN ") + AUD_112PROD_SUBSUBGR +
                            QStringLiteral(" G ON G.CODIGO = B.COD_SUBGRUPO");
                c.onde << QStringLiteral("UPPER(COALESCE(G.ESTOQUE, 'S')) = 'S'");
                break;
            }
            // An empty code asks for the items without a sub-subgroup, the marker "#*+" for no
            // restriction at all, and anything else for that one sub-subgroup.
            const QString sub = codigo.trimmed();
            if (sub.isEmpty())
                c.onde << QStringLiteral("B.COD_SUBGRUPO IS NULL");
            else if (sub != QStringLiteral("#*+"))
                c.onde << QStringLiteral("B.COD_SUBGRUPO = ") + consulta::CodigoSql(sub, QStringLiteral("código do sub-subgrupo"));
            break;
        }
        case VistaEstoque::Movimento:
        case VistaEstoque::Ficha:
            // The movement view covers all products when no code is given; the sheet is of one
            // product, so its condition is added in every case.
            if (!codigo.trimmed().isEmpty() || vista == VistaEstoque::Ficha)
                c.onde << ProdutoSql(QStringLiteral("A.CODPRODSERV"), codigo);
            break;
    }
    NotasDeixadas r = LeNotasDeixadas(dm, "NotasForaEstoque", c);
    r.calculo = QStringLiteral("deste levantamento");
    return r;
}
