// Distances and confirmed entry dates of the entry notes, the per-item
// completion that follows a transfer of notes, and the two checks the
// transfer asks first (access key already transferred, rows of a view).
//
// The three steps keep one rule: each is one unit of work. Either every
// distance row, code or date of a run is written together with its
// dependency flag, or nothing is; a second run over the same data finds
// nothing left to do. A place is the pair (UF, municipality) of a note's
// sender, compared with the distance table upper-cased on both sides.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/NotasEntradaSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/TransfXmlComum.h"
#include "records/TInfServico.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

using consulta::ErroConsulta;
using consulta::OperacaoM;
using consulta::Selecao;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

QString Literal(const QString& valor) { return Rotinasgerais::TrataStringFirebird(valor); }

// Blanks alone count as empty, so a place filled with spaces is treated like one not filled in.
bool Vazio(const QString& valor) { return valor.trimmed().isEmpty(); }

// Name of a place for the warnings; a missing part is spelled out, as in "BA / (sem município)".
QString Local(const QString& uf, const QString& municipio) {
    return (Vazio(uf) ? QStringLiteral("(sem UF)") : uf) + QStringLiteral(" / ") +
           (Vazio(municipio) ? QStringLiteral("(sem município)") : municipio);
}

// Runs a step in tr, or in a transaction of its own that is committed at the
// end and rolled back on failure. A failure is shown with the last command
// built and raised under the step's name.
template <typename F>
auto Etapa(fb::Database& db, fb::Transaction* modulo, fb::Transaction* tr, const char* nome, const QStringList& comando,
           F corpo) {
    // Set only when the caller gives no transaction. It also serves as the mark of ownership: the
    // commit and the rollback below act on propria alone, so a caller's transaction is left for
    // the caller to end.
    std::unique_ptr<fb::Transaction> propria;
    if (!tr) {
        // The module's own transaction commits as it goes; whatever it still
        // holds is committed first, so the step never waits on its locks.
        if (modulo && modulo->InTransaction()) modulo->CommitRetaining();
        propria = std::make_unique<fb::Transaction>(db);
        // From here on the body runs the same way in either kind of transaction.
        tr = propria.get();
    }
    try {
        tr->EnsureStarted();
        // The result is taken before the commit, so a step returns normally only after its work is
        // committed, or is waiting in the caller's transaction.
        auto resultado = corpo(*tr);
        if (propria) propria->Commit();
        return resultado;
    } catch (const std::exception& e) {
        // The rollback comes before the message, so the step's locks are gone by the time the
        // failure is shown. The test covers a start that failed and left nothing to roll back.
        if (propria && propria->InTransaction()) {
            try {
                propria->Rollback();
            } catch (const std::exception&) {
                // The failure reported below is the one that matters.
            }
        }
        const QString rotina = QStringLiteral("Tdmarquivos::") + QLatin1String(nome) + QStringLiteral(": ");
        // comando is a reference to the list the steps keep rewriting, so it holds the command
        // being run when the failure came. A step that does not store its command there first
        // would have an older one shown.
        TFrMensBrevanton2::Relata(QStringLiteral("ERRO ROTINA ") + rotina + TextoDoErro(e), comando);
        // Even an ErroConsulta raised by the body is caught and raised again with the step's name
        // in front. When the transaction is the caller's, nothing was undone here, and the caller
        // must roll it back to keep the step whole.
        throw ErroConsulta(QStringLiteral("erro rotina ") + rotina + TextoDoErro(e));
    }
}

void Executa(fb::Database& db, fb::Transaction& tr, const QStringList& linhas) {
    fb::Query c(db, &tr);
    c.SQL() = linhas;
    c.ExecSQL();
}

// Every row of the text as the texts of the fields asked for.
std::vector<QStringList> Linhas(fb::Database& db, fb::Transaction& tr, const QStringList& sql,
                                const QStringList& campos) {
    // The rows are all read into memory and the query ends with this function, so the callers can
    // insert into or update the same tables while they walk the result. The texts of a row follow
    // the order of campos, and the callers take an empty one as no value.
    fb::Query q(db, &tr);
    q.setUniDirectional(true);
    q.SQL() = sql;
    std::vector<QStringList> r;
    for (q.Open(); !q.Eof(); q.Next()) {
        QStringList linha;
        for (const QString& c : campos) linha << q.FieldByName(c).AsString();
        r.push_back(linha);
    }
    return r;
}

// The notes grouped by their sender's place and their code, with the
// distance rows of the place compared upper-cased.
void NotasAgrupadasPorLocal(QStringList& l, bool somenteSemCodigo) {
    // B1 comes from an outer join, so COD_EM_DISTA is NULL for a place without a distance row. A
    // place that several distance rows match comes back once for each of them.
    Selecao(l, {QStringLiteral("A1.END_UF"), QStringLiteral("A1.END_MUNICIPIO"), QStringLiteral("A1.CODDISTA"),
                QStringLiteral("B1.CODIGO AS COD_EM_DISTA"), QStringLiteral("B1.ORIG_UF"), QStringLiteral("B1.ORIG_MUNIC")});
    l << QStringLiteral("FROM (");
    l << QStringLiteral("SELECT B.END_UF, B.END_MUNICIPIO, A.CODDISTA");
    l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
    // Grouped by the text as stored: "Salvador" and "SALVADOR" are two groups here, although both
    // match the same distance rows. Callers that act once per place must join them themselves.
    l << QStringLiteral("GROUP BY B.END_UF, B.END_MUNICIPIO, A.CODDISTA");
    l << QStringLiteral(") A1");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" B1");
    l << QStringLiteral("ON UPPER( B1.ORIG_UF ) = UPPER( A1.END_UF )");
    l << QStringLiteral("AND UPPER( B1.ORIG_MUNIC ) = UPPER( A1.END_MUNICIPIO )");
    if (somenteSemCodigo) l << QStringLiteral("WHERE ( A1.CODDISTA IS NULL )");
}

// The hours of a place's new distance row from those of its UF's route: a
// place abroad has no route, its goods arrive on the note's date.
QString Horas(const QString& uf, const QString& horasDaRota) {
    // A route found for the place abroad is used like any other; the zero only replaces a missing
    // one. For the other UFs the empty text goes through and means that there is no route.
    return horasDaRota.isEmpty() && uf == QLatin1String(kUfExterior) ? QStringLiteral("0") : horasDaRota;
}

// Why a place (upper-cased, not wholly empty) gets no distance row, after
// its place in the warning; empty when it gets one.
QString SemDistancia(const QString& uf, const QString& munic, const QString& horasDaRota, const QString& destUf) {
    // The order matters: a place without UF would also have no route, and the first reason found
    // is the one shown. Municipality comes before the route because a row needs both parts of the
    // place.
    if (Vazio(uf)) return QStringLiteral(" - sem UF");
    if (Vazio(munic)) return QStringLiteral(" - sem município");
    // Gives, for example, " - sem rota de AM para BA" when no hours were found for that pair of
    // UFs.
    if (Horas(uf, horasDaRota).isEmpty())
        return QStringLiteral(" - sem rota de ") + uf + QStringLiteral(" para ") +
               (destUf.isEmpty() ? QStringLiteral("(sem UF)") : destUf);
    return {};
}

// Only builds the command, so that the caller can keep it for an error message before running it.
// The values below follow the order of the column list; a change to one needs the same change to
// the other.
QStringList InsercaoDistancia(qint64 codigo, const QString& uf, const QString& munic, const QString& horas,
                              const QString& destUf, const QString& destMunic) {
    QStringList l;
    l << QStringLiteral("INSERT INTO ") + AUD_120_DISTA;
    l << QStringLiteral("( CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO )");
    l << QStringLiteral("VALUES (");
    l << QString::number(codigo) + QStringLiteral(",");
    l << Literal(uf) + QStringLiteral(",");
    l << Literal(munic) + QStringLiteral(",");
    l << Literal(destUf) + QStringLiteral(",");
    l << Literal(destMunic) + QStringLiteral(",");
    // Itinerary 1, the same one whose route supplied the hours.
    l << QStringLiteral("1,");
    l << Rotinasgerais::TrataNumeroFirebird(horas);
    l << QStringLiteral(")");
    return l;
}

}  // namespace

// ================================================================ distances

std::optional<Tdmarquivos::RotaDoLocal> Tdmarquivos::RotaDoRemetente(const QString& remetente, fb::Transaction& tr) {
    // The destination is trimmed and upper-cased here because the statement upper-cases only the
    // column it is compared with. Works wholly in the caller's transaction: it neither commits nor
    // shows a message.
    const QString destUf = servico.Estab.Uf().trimmed().toUpper();
    const QString destMunic = servico.Estab.Municipio().trimmed().toUpper();
    // The sender's place upper-cased, its lowest distance row and the hours
    // of its UF's route of itinerary 1 towards the establishment.
    const QString local = QStringLiteral("WHERE UPPER( D.ORIG_UF ) = UPPER( E.END_UF ) "
                                         "AND UPPER( D.ORIG_MUNIC ) = UPPER( E.END_MUNICIPIO ) ORDER BY D.CODIGO )");
    QStringList sql;
    sql << QStringLiteral("SELECT UPPER( E.END_UF ) AS END_UF, UPPER( E.END_MUNICIPIO ) AS END_MUNICIPIO,");
    // This subquery and the next share the same condition and the same order, so the code and the
    // travel time come from one row, the one with the lowest code. The text in local also closes
    // their parenthesis.
    sql << QStringLiteral("( SELECT FIRST 1 D.CODIGO FROM ") + AUD_120_DISTA + QStringLiteral(" D ") + local +
               QStringLiteral(" AS CODDISTA,");
    sql << QStringLiteral("( SELECT FIRST 1 D.TEMPO_PERCURSO FROM ") + AUD_120_DISTA + QStringLiteral(" D ") + local +
               QStringLiteral(" AS TEMPO_PERCURSO,");
    // MAX makes the subquery return exactly one value: the longest time when the pair of UFs has
    // several routes, NULL when it has none. A plain column would raise an error with more than
    // one row.
    sql << QStringLiteral("( SELECT MAX( C.QTE_HORAS ) FROM ") + AA_011DISTA_UF + QStringLiteral(" C");
    sql << QStringLiteral("  WHERE UPPER( C.SIGLA_ORIGEM ) = UPPER( E.END_UF ) AND UPPER( C.SIGLA_DESTINO ) = ") +
               Literal(destUf);
    sql << QStringLiteral("  AND C.COD_ITINERARIO = 1 ) AS QTE_HORAS");
    sql << QStringLiteral("FROM ") + AUD_04_EMIT_DESTIN + QStringLiteral(" E");
    sql << QStringLiteral("WHERE E.CODIGO = ") + consulta::InteiroSql(remetente);
    // The indexes used below follow this order: 0 is the UF, 1 the municipality, 2 the distance
    // code, 3 its travel time and 4 the hours of the route.
    const QStringList campos{"END_UF", "END_MUNICIPIO", "CODDISTA", "TEMPO_PERCURSO", "QTE_HORAS"};
    try {
        // At most two readings: the first may add the row, the second returns what was stored. The
        // test on vez stops the second one from inserting again.
        for (int vez = 0; vez < 2; ++vez) {
            const std::vector<QStringList> linhas = Linhas(*db_, tr, sql, campos);
            // No row means that the sender's code does not exist, which is not an error: the
            // caller gets no route.
            if (linhas.empty()) return std::nullopt;
            const QStringList& l = linhas.front();
            if (!l[2].isEmpty() && !l[3].isEmpty()) return RotaDoLocal{l[2].toLongLong(), l[3].toLongLong()};
            // Read again once the row is added, with the hours as stored.
            if (vez > 0 || Vazio(l[0]) || Vazio(l[1]) || !SemDistancia(l[0], l[1], l[4], destUf).isEmpty() ||
                destUf.isEmpty() || destMunic.isEmpty())
                return std::nullopt;
            Executa(*db_, tr,
                    InsercaoDistancia(PegaGenProcedure(AUD_120_DISTA), l[0], l[1], Horas(l[0], l[4]), destUf, destMunic));
        }
    } catch (const ErroConsulta&) {
        // Errors that already carry a text for the user pass unchanged; the others are given the
        // name of this routine first.
        throw;
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("erro rotina Tdmarquivos::RotaDoRemetente: ") + TextoDoErro(e));
    }
    return std::nullopt;
}

// Adds a distance row for each place of the notes that has none and returns the places it had to
// leave out, each with the reason. A place left out does not stop the others, while an error
// undoes the rows already added when the transaction is the step's own.
QStringList Tdmarquivos::MontaDistancias(fb::Transaction* tr) {
    // Emptied first, so that a failure before the first command is not shown with a command from
    // an earlier step.
    lista1.clear();
    const QStringList deixados = Etapa(*db_, tr_, tr, "MontaDistancias", lista1, [this](fb::Transaction& t) {
        const QString destUf = servico.Estab.Uf().trimmed().toUpper();
        const QString destMunic = servico.Estab.Municipio().trimmed().toUpper();
        // The places of the notes that no distance row holds, once each
        // whatever the letter case, with the hours of their UF's route of
        // itinerary 1 towards the establishment.
        QStringList sql;
        sql << QStringLiteral("SELECT A1.END_UF, A1.END_MUNICIPIO,");
        sql << QStringLiteral("( SELECT MAX( C.QTE_HORAS ) FROM ") + AA_011DISTA_UF + QStringLiteral(" C");
        sql << QStringLiteral("  WHERE UPPER( C.SIGLA_ORIGEM ) = A1.END_UF AND UPPER( C.SIGLA_DESTINO ) = ") +
                   Literal(destUf);
        sql << QStringLiteral("  AND C.COD_ITINERARIO = 1 ) AS QTE_HORAS");
        sql << QStringLiteral("FROM (");
        sql << QStringLiteral("SELECT UPPER( B.END_UF ) AS END_UF, UPPER( B.END_MUNICIPIO ) AS END_MUNICIPIO");
        sql << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        sql << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        // The grouping runs on the upper-cased texts, so "Salvador" and "SALVADOR" give one place
        // and one insert. It is also why the comparisons with A1 need no UPPER on that side.
        sql << QStringLiteral("GROUP BY 1, 2");
        sql << QStringLiteral(") A1");
        // A NULL UF or municipality never equals a distance row, so incomplete places pass this
        // test too. They are sorted out in the loop, where they can be reported.
        sql << QStringLiteral("WHERE NOT EXISTS ( SELECT 1 FROM ") + AUD_120_DISTA + QStringLiteral(" D");
        sql << QStringLiteral("  WHERE UPPER( D.ORIG_UF ) = A1.END_UF AND UPPER( D.ORIG_MUNIC ) = A1.END_MUNICIPIO )");
        sql << QStringLiteral("ORDER BY 1, 2");
        lista1 = sql;
        QStringList fora;
        for (const QStringList& l : Linhas(*db_, t, sql, {"END_UF", "END_MUNICIPIO", "QTE_HORAS"})) {
            const QString& uf = l[0];
            const QString& munic = l[1];
            // Neither part is known, as happens with a note whose sender is not found: there is no
            // place to name in the warning.
            if (Vazio(uf) && Vazio(munic)) continue;
            if (const QString motivo = SemDistancia(uf, munic, l[2], destUf); !motivo.isEmpty()) {
                fora << Local(uf, munic) + motivo;
                continue;
            }
            // Raised only when there is a row to insert. Unlike a place without route this
            // concerns every place, so it ends the whole step instead of joining the list.
            if (destUf.isEmpty() || destMunic.isEmpty())
                throw ErroConsulta(QStringLiteral("UF ou município do estabelecimento não informado"));
            // Kept in lista1 before it runs, so that a failure shows this insert and not the
            // search above.
            lista1 = InsercaoDistancia(PegaGenProcedure(AUD_120_DISTA), uf, munic, Horas(uf, l[2]), destUf, destMunic);
            Executa(*db_, t, lista1);
        }
        // Each insert cleared the mark through the trigger: it comes last.
        RegistraDependenciaOk(1, &t);
        return fora;
    });
    // The warning comes after the step, when a transaction of its own is already committed, so no
    // lock is held while it is shown.
    if (!deixados.isEmpty())
        Rotinasgerais::Aviso(QStringLiteral("Locais de emitentes sem linha na tabela de distâncias "
                                            "(as notas destes locais ficam sem código de distância):\n") +
                             deixados.join(QLatin1Char('\n')));
    return deixados;
}

ui::DataSource* Tdmarquivos::AudCsNotasEntAgrupSemCodDist(bool somenteSemCodigo) {
    return Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::AudCsNotasEntAgrupSemCodDist\n ")),
                    [somenteSemCodigo](QStringList& l) { NotasAgrupadasPorLocal(l, somenteSemCodigo); });
}

// Looks for places by their notes without code, then writes the lowest matching distance code to
// the notes of each place. It depends on the distance rows being there already, so MontaDistancias
// has to run before it for new places to be found.
QStringList Tdmarquivos::AtribuiCodDistNotasEnt(fb::Transaction* tr) {
    lista1.clear();
    const QStringList deixados = Etapa(*db_, tr_, tr, "AtribuiCodDistNotasEnt", lista1, [this](fb::Transaction& t) {
        QStringList sql;
        NotasAgrupadasPorLocal(sql, true);
        // The lowest code first, so a place that several distance rows match
        // always takes the same one.
        sql << QStringLiteral("ORDER BY 4, 1, 2");
        lista1 = sql;
        QStringList fora;
        // Places already written, upper-cased like the comparison in the statement, so that groups
        // differing only in letter case count as one.
        std::set<std::pair<QString, QString>> feitos;
        for (const QStringList& l : Linhas(*db_, t, sql, {"END_UF", "END_MUNICIPIO", "COD_EM_DISTA"})) {
            const QString& uf = l[0];
            const QString& munic = l[1];
            const QString& codigo = l[2];
            // No distance row matches the place: its notes keep the code empty and the place goes
            // to the warning.
            if (codigo.isEmpty()) {
                fora << Local(uf, munic);
                continue;
            }
            // The rows come with the lowest code first and only the first one for a place is used.
            // With codes 7 and 9 for the same place, 7 is written and the row with 9 is skipped;
            // without this test the 9 would overwrite it.
            if (!feitos.insert({uf.toUpper(), munic.toUpper()}).second) continue;
            lista1.clear();
            // Runs once per place and covers all notes of its senders, not only those without
            // code: one that holds another code is changed to this one as well. IS DISTINCT FROM
            // is what lets the NULL codes in, since a plain <> would leave them out.
            lista1 << QStringLiteral("MERGE INTO ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
            lista1 << QStringLiteral("USING ( SELECT N.CODIGO FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" N");
            lista1 << QStringLiteral("  INNER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" E ON E.CODIGO = N.REMETENTE");
            lista1 << QStringLiteral("  WHERE UPPER( E.END_MUNICIPIO ) = UPPER( ") + Literal(munic) + QStringLiteral(" )");
            lista1 << QStringLiteral("  AND UPPER( E.END_UF ) = UPPER( ") + Literal(uf) + QStringLiteral(" )");
            // A note that holds the code already is left as it is.
            lista1 << QStringLiteral("  AND N.CODDISTA IS DISTINCT FROM ") + consulta::InteiroSql(codigo) +
                          QStringLiteral(" ) B");
            lista1 << QStringLiteral("ON ( B.CODIGO = A.CODIGO )");
            lista1 << QStringLiteral("WHEN MATCHED THEN");
            lista1 << QStringLiteral("UPDATE SET CODDISTA = ") + consulta::InteiroSql(codigo);
            Executa(*db_, t, lista1);
        }
        // Both marks are set after the last MERGE and in the same transaction, so they are never
        // committed without the codes.
        RegistraDependenciaOk(1, &t);
        RegistraDependenciaOk(2, &t);
        return fora;
    });
    if (!deixados.isEmpty())
        Rotinasgerais::Aviso(QStringLiteral("Notas de entradas sem código de distância: nenhuma linha da tabela de "
                                            "distâncias para os locais de emitentes\n") +
                             deixados.join(QLatin1Char('\n')));
    return deixados;
}

// ======================================================= stale dependencies

QStringList Tdmarquivos::FaltasDependencia(int codigo) {
    // Checks the data itself, not the mark, and returns one line of text for each thing missing;
    // an empty list means complete. A codigo outside 1 to 5 runs no query and returns an empty
    // list, so a new dependency needs a branch here before ConfirmaDependencia can judge it.
    lista1.clear();
    // No transaction is handed over, so the check always reads in one of its own, after the
    // pending work of the module's transaction is committed.
    return Etapa(*db_, tr_, nullptr, "FaltasDependencia", lista1, [this, codigo](fb::Transaction& t) {
        QStringList r;
        QStringList sql;
        // Codes 1 and 2 share one query because their faults are found together: for each place it
        // counts the notes, those without code, the distance rows and the routes to the
        // establishment.
        if (codigo == 1 || codigo == 2) {
            const QString destUf = servico.Estab.Uf().trimmed().toUpper();
            sql << QStringLiteral("SELECT P.UF, P.MUNIC, P.NOTAS, P.SEM_CODIGO,");
            sql << QStringLiteral("( SELECT COUNT(*) FROM ") + AUD_120_DISTA + QStringLiteral(" D");
            sql << QStringLiteral("  WHERE UPPER( D.ORIG_UF ) = P.UF AND UPPER( D.ORIG_MUNIC ) = P.MUNIC ) AS DISTA,");
            sql << QStringLiteral("( SELECT COUNT(*) FROM ") + AA_011DISTA_UF + QStringLiteral(" C");
            sql << QStringLiteral("  WHERE UPPER( C.SIGLA_ORIGEM ) = P.UF AND UPPER( C.SIGLA_DESTINO ) = ") + Literal(destUf);
            sql << QStringLiteral("  AND C.COD_ITINERARIO = 1 ) AS ROTA");
            sql << QStringLiteral("FROM (");
            sql << QStringLiteral("SELECT UPPER( B.END_UF ) AS UF, UPPER( B.END_MUNICIPIO ) AS MUNIC, COUNT(*) AS NOTAS,");
            // Counts only the notes without code, beside the COUNT(*) of all notes, so the message
            // can say "3 de 12 nota(s)".
            sql << QStringLiteral("SUM( CASE WHEN A.CODDISTA IS NULL THEN 1 ELSE 0 END ) AS SEM_CODIGO");
            sql << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
            sql << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
            sql << QStringLiteral("GROUP BY 1, 2");
            sql << QStringLiteral(") P");
            sql << QStringLiteral("ORDER BY 1, 2");
            lista1 = sql;
            for (const QStringList& l :
                 Linhas(*db_, t, sql, {"UF", "MUNIC", "NOTAS", "SEM_CODIGO", "DISTA", "ROTA"})) {
                const bool semDista = l[4] == QLatin1String("0");
                const int semCodigo = l[3].toInt();
                // Complete only when the place has a distance row and all its notes have a code.
                // Notes without a known sender form a place with no name that matches no row, so
                // they are listed here, although MontaDistancias passes over them.
                if (!semDista && semCodigo == 0) continue;
                QStringList falta;
                if (semCodigo > 0)
                    falta << QStringLiteral("%1 de %2 nota(s) sem código de distância (AUD_ENT000_NOTAS.CODDISTA)")
                                 .arg(semCodigo)
                                 .arg(l[2]);
                if (semDista) falta << QStringLiteral("sem linha na tabela AUD_120_DISTA");
                // The missing route is mentioned only together with a missing distance row,
                // because the route serves just to create that row.
                if (semDista && l[5] == QLatin1String("0"))
                    falta << QStringLiteral("sem rota de ") + (Vazio(l[0]) ? QStringLiteral("(sem UF)") : l[0]) +
                                 QStringLiteral(" para ") + (destUf.isEmpty() ? QStringLiteral("(sem UF)") : destUf) +
                                 QStringLiteral(" na tabela AA_011DISTA_UF");
                r << Local(l[0], l[1]) + QStringLiteral(": ") + falta.join(QStringLiteral("; "));
            }
        } else if (codigo == 3) {
            // NOT EXISTS catches both a COD_PROD_TRIB left NULL and one that points to no row. The
            // items are grouped by product, so a product repeated in many notes gives one line
            // with its count.
            sql << QStringLiteral("SELECT I.CODPRODSERV, COUNT(*) AS ITENS FROM ") + AUD_ENT001_ITENS + QStringLiteral(" I");
            sql << QStringLiteral("WHERE NOT EXISTS ( SELECT 1 FROM ") + AUD_11_CADPRODTRIB +
                       QStringLiteral(" T WHERE T.CODIGO = I.COD_PROD_TRIB )");
            sql << QStringLiteral("GROUP BY 1 ORDER BY 1");
            lista1 = sql;
            for (const QStringList& l : Linhas(*db_, t, sql, {"CODPRODSERV", "ITENS"}))
                r << QStringLiteral("produto %1: %2 ítem(ns) de entradas cujo AUD_ENT001_ITENS.COD_PROD_TRIB não tem "
                                    "linha na tabela AUD_11_CADPRODTRIB")
                         .arg(l[0], l[1]);
        } else if (codigo == 4 || codigo == 5) {
            // Codes 4 and 5 ask the same question, how many rows have a NULL in one column, so
            // only the table and the column change.
            const QString tabela = codigo == 4 ? AUD_ENT000_NOTAS : AUD_ENT001_ITENS;
            const QString coluna = codigo == 4 ? QStringLiteral("DATAENT_CONFIRM") : QStringLiteral("ALIQCRED_ADMITIDA");
            sql << QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela + QStringLiteral(" WHERE ") + coluna +
                       QStringLiteral(" IS NULL");
            lista1 = sql;
            // A COUNT(*) without grouping always returns one row, so taking the first one is valid
            // even for an empty table.
            const QString n = Linhas(*db_, t, sql, {"N"}).front().front();
            if (n != QLatin1String("0"))
                r << QStringLiteral("%1 linha(s) de %2 sem %3").arg(n, tabela, coluna);
        }
        return r;
    });
}

// Tries the recorded mark first, and reads the data only when it is not set. If nothing is missing
// the mark is recorded, so that the next call ends at the first line; if something is missing the
// mark stays as it was.
bool Tdmarquivos::ConfirmaDependencia(int codigo, fb::Transaction* tr) {
    if (VerificaSeDependenciaOk(codigo) == 1) return true;
    if (!FaltasDependencia(codigo).isEmpty()) return false;
    RegistraDependenciaOk(codigo, tr);
    // Without a transaction from the caller, the mark is made permanent here, with the module's
    // transaction kept open. With one, it becomes permanent only when the caller commits.
    if (!tr && tr_ && tr_->InTransaction()) tr_->CommitRetaining();
    return true;
}

// ==================================================== confirmed entry dates

int Tdmarquivos::AtribuiDataEntConfirm(fb::Transaction* tr) {
    // A single UPDATE fills the confirmed date of the notes that have none, from the note and its
    // distance row. It needs CODDISTA already written, so it belongs after AtribuiCodDistNotasEnt.
    // The text is built outside the step because it does not depend on any reading.
    lista1.clear();
    lista1 << QStringLiteral("UPDATE ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
    lista1 << QStringLiteral("SET A.DATAENT_CONFIRM = ( SELECT ") +
                  consulta::DataEntradaEstimada(QStringLiteral("A"), QStringLiteral("D"));
    lista1 << QStringLiteral("  FROM ") + AUD_120_DISTA + QStringLiteral(" D WHERE D.CODIGO = A.CODDISTA )");
    // A date already there is never replaced, so running it again touches only what is still
    // empty.
    lista1 << QStringLiteral("WHERE A.DATAENT_CONFIRM IS NULL AND A.DATAEMISSAO IS NOT NULL");
    // Without this test a note with no distance row, or one with no travel time, would be written
    // with the NULL it already has.
    lista1 << QStringLiteral("AND EXISTS ( SELECT 1 FROM ") + AUD_120_DISTA +
                  QStringLiteral(" D WHERE D.CODIGO = A.CODDISTA AND D.TEMPO_PERCURSO IS NOT NULL )");
    return Etapa(*db_, tr_, tr, "AtribuiDataEntConfirm", lista1, [this](fb::Transaction& t) {
        fb::Query c(*db_, &t);
        c.SQL() = lista1;
        return c.ExecSQL();
    });
}

// Shows the code each note holds beside the code its place has in the distance table, so that the
// two can be compared. The place is matched as written, letter case included, unlike in the steps
// that create rows and assign codes.
ui::DataSource* Tdmarquivos::AudNotasEntOrigemUfMunic(const QString& uf, const QString& municipio,
                                                       const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::AudNotasEntOrigemUfMunic\n ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODDISTA"), QStringLiteral("C.CODIGO AS CODIGO_EM_DISTA"),
                    QStringLiteral("B.END_UF"), QStringLiteral("C.ORIG_UF"), QStringLiteral("B.END_MUNICIPIO"),
                    QStringLiteral("C.ORIG_MUNIC")});
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA +
                 QStringLiteral(" C ON C.ORIG_UF = B.END_UF AND C.ORIG_MUNIC = B.END_MUNICIPIO");
        // The condition on B leaves out the notes without a sender, in spite of the outer join. C
        // stays optional: a place without a distance row still lists its notes, with
        // CODIGO_EM_DISTA NULL.
        l << QStringLiteral("WHERE B.END_UF = ") + Literal(uf);
        l << QStringLiteral("AND B.END_MUNICIPIO = ") + Literal(municipio);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// ========================================================= item completion

void Tdmarquivos::ComandoItens(fb::Transaction* tr, const QStringList& linhas) {
    // Kept in the member list in both paths, so that a failure can be shown with the command that
    // caused it.
    lista1 = linhas;
    if (!tr) {
        EnviaComandoDb(lista1);
        return;
    }
    // In the caller's transaction the command is run directly and not committed. The failure goes
    // through Falha under the name EnviaComandoDb, the routine that the other path calls.
    try {
        Executa(*db_, *tr, lista1);
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n") + TextoDoErro(e), Trata::S, lista1);
    }
}

// Each command writes only the items whose value changes: an item that
// holds its value already, or whose new value would be the NULL it holds, is
// not written again (every write leaves a record version behind, and these
// run over every item of the audit after every transfer).
void Tdmarquivos::AtribuiDataEntConfirmItens(fb::Transaction* tr) {
    // Copies the note's date to its items, and the note rules: an item with another date is
    // changed, and one with a date is cleared when the note has none. IS DISTINCT FROM takes two
    // NULLs as equal, so those are not written. It should run after the notes have received their
    // dates.
    ComandoItens(tr, {QStringLiteral("MERGE INTO ") + AUD_ENT001_ITENS + QStringLiteral(" A"),
                      QStringLiteral("USING ( SELECT CODIGO, DATAENT_CONFIRM DATAENT_CONFIRM_NOTA FROM ") +
                          AUD_ENT000_NOTAS + QStringLiteral(" ) B"),
                      QStringLiteral("ON( B.CODIGO = A.CODIGONOTA )"),
                      QStringLiteral("WHEN MATCHED AND A.DATAENT_CONFIRM IS DISTINCT FROM B.DATAENT_CONFIRM_NOTA THEN"),
                      QStringLiteral("UPDATE SET DATAENT_CONFIRM = DATAENT_CONFIRM_NOTA")});
}

// Fills gaps only: an admitted credit already present stays, even when it differs from
// CREDICMS_VLR. A credit of zero is a value and is copied as well.
void Tdmarquivos::AtribuiVlrCredAdmitido(fb::Transaction* tr) {
    ComandoItens(tr, {QStringLiteral("UPDATE ") + AUD_ENT001_ITENS, QStringLiteral("SET VLRCRED_ADMITIDO = CREDICMS_VLR"),
                      QStringLiteral("WHERE VLRCRED_ADMITIDO IS NULL AND CREDICMS_VLR IS NOT NULL")});
}

// Takes the item's issue date as base date where none is set; unlike the entry date above, one
// already present is never changed.
void Tdmarquivos::AtribuiDataBaseAntec(fb::Transaction* tr) {
    ComandoItens(tr, {QStringLiteral("UPDATE ") + AUD_ENT001_ITENS, QStringLiteral("SET DATABASE_ANTEC = DATAEMI"),
                      QStringLiteral("WHERE DATABASE_ANTEC IS NULL AND DATAEMI IS NOT NULL")});
}

// ====================================================== transfer checks

namespace {

// Entry notes with the key; condicao follows the key: "= " and a text
// literal, or a list of parameters.
void NotaComChave(QStringList& l, const QString& condicao) {
    l << QStringLiteral("select CHAVE_NFE from ") + AUD_ENT000_NOTAS;
    l << QStringLiteral("WHERE CHAVE_NFE ") + condicao;
}

}  // namespace

// True when at least one entry note has the key. The key goes into the text as a literal, so each
// call builds its own statement; for many keys there is the prepared form below.
bool Tdmarquivos::NotaEntJaTranspXml(const QString& chave) {
    return Existe(OperacaoM(QStringLiteral("erro rotina dmarquivos::NotaEntJaTranspXml: ")), [&chave](QStringList& l) {
        // An empty key becomes NULL, which no note's key equals.
        NotaComChave(l, QStringLiteral("= ") + Literal(chave));
    });
}

// Returns a prepared query that is not yet open: the caller owns it, fills in the keys and opens
// it. It selects the keys and not a count, so that a query for several of them tells which ones
// are present. It is tied to the module's database and transaction and must not outlive them.
std::unique_ptr<fb::Query> Tdmarquivos::PreparaNotaEntJaTranspXml(int chaves) {
    const QString prefixo = QStringLiteral("erro rotina dmarquivos::NotaEntJaTranspXml: ");
    // Checked before both are dereferenced below, so that a missing database gives a readable
    // error.
    if (!db() || !tr()) throw ErroConsulta(prefixo + QStringLiteral("banco de dados da auditoria não atribuído"));
    auto q = std::make_unique<fb::Query>(*db(), tr());
    // One parameter for each key asked for; a count of zero or less is treated as one. All of them
    // need a value before the query is opened.
    NotaComChave(q->SQL(), chaves <= 1 ? QStringLiteral("= ?") : consulta::ListaDeParametros(chaves));
    try {
        q->Prepare();
    } catch (const std::exception& e) {
        throw ErroConsulta(prefixo + consulta::TextoDoErro(e));
    }
    return q;
}

// Reads the number of rows through two callbacks: the first writes the statement, the second takes
// the only column of its result.
int Tdmarquivos::ContaRegistros(const QString& tabela) {
    int total = 0;
    Leitura(consulta::OperacaoU(),
            [this, &tabela](QStringList& l) {
                // A table name cannot be a parameter of a statement, so the name received goes
                // through TabelaDoBanco with the database before it is joined to the text.
                l << QStringLiteral("SELECT count(*) FROM ") + consulta::TabelaDoBanco(*db_, tabela);
            },
            [&total](fb::Query& q) { total = q.Fields(0).AsInteger(); });
    return total;
}
