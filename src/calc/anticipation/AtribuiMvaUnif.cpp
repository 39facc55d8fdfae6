/*
 * Writes MVA codes into unified items, by item key or by group row, and checks a code typed by the
 * user. Both writers start from the UPDATE text of Atualizacao and run inside EmUmaUnidade, which
 * holds the transaction steps in one place.
 */
#include "calc/anticipation/AtribuiMvaUnif.h"

#include "common/Rotinasfirebird.h"
#include "common/TFrMensBrevanton2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/unified/Geralbrevantonunif.h"
#include "db/unified/Tdmdbunif.h"

#include <QRegularExpression>

#include <functional>

namespace antecipunif {

namespace {

// Zero and empty stay apart: 0 gives the text 0, an empty value gives NULL. Only a number or NULL
// can result, so no quoting is needed.
QString Literal(ValorMva valor) { return valor ? QString::number(*valor) : QStringLiteral("NULL"); }

QString Atualizacao(ValorMva valor) {
    return QStringLiteral("UPDATE ") + Geralbrevantonunif::TabAB_ENT3_IT_NF + QStringLiteral(" SET COD_MVA = ") +
           Literal(valor);
}

// Runs the writes in the unified database's transaction and commits them
// together; on a failure undoes all of them, shows the failing statement and
// raises.
int EmUmaUnidade(Tdmdbunif& dm, const std::function<int(fb::Query&)>& escreve) {
    fb::Query& c = dm.ibsql();
    // Pending work is committed first, so that a rollback below undoes this run's writes and
    // nothing earlier.
    dm.ConfirmaTransacao();
    dm.tr.EnsureStarted();
    int linhas = 0;
    try {
        linhas = escreve(c);
        c.Close();
    } catch (const std::exception& e) {
        // Taken before the query is touched again, so the report shows the statement that failed.
        const QStringList comando = c.SQL();
        c.Close();
        // An error in the rollback is swallowed, so that the one reported is the error that caused
        // it.
        try {
            if (dm.tr.InTransaction()) dm.tr.RollbackRetaining();
        } catch (...) {
        }
        const QString texto = QStringLiteral("ERRO ROTINA TFrAntecipUnif::AtribuiMva: nenhum código foi gravado\n") +
                              consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, comando);
        throw consulta::ErroConsulta(texto);
    }
    dm.ConfirmaTransacao();
    return linhas;
}

}  // namespace

int GravaMvaItens(Tdmdbunif& dm, const QStringList& codigos, ValorMva valor) {
    return EmUmaUnidade(dm, [&](fb::Query& c) {
        return Rotinasfirebird::AplicaListaChavesEmBlocos(
            c, Atualizacao(valor) + QStringLiteral(" WHERE CODIGO IN (") + Rotinasfirebird::MarcaChaves + QLatin1Char(')'),
            codigos);
    });
}

int GravaMvaGrupos(Tdmdbunif& dm, const QList<GrupoNcm>& grupos, ValorMva valor) {
    return EmUmaUnidade(dm, [&](fb::Query& c) {
        int linhas = 0;
        for (const GrupoNcm& g : grupos) {
            c.Close();
            c.SQL().clear();
            c.SQL() << Atualizacao(valor);
            // The UPDATE has no filter of its own; the restriction to the group comes from this
            // call. The text is cleared for each group because one query object serves them all.
            Tdmdbunif::CondicaoGrupoNcm(c.SQL(), g.ncm, g.uf, g.aliquota, g.ano);
            linhas += c.ExecSQL();
        }
        return linhas;
    });
}

std::optional<int> CodigoMvaDigitado(Tdmarquivosapl& apl, const QString& texto, QString& motivo) {
    // Nine digits at most keep toInt within int. " 007 " is trimmed, looked up as 007 and returned
    // as 7; signs, inner blanks and empty text are refused.
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) {
        motivo = QStringLiteral("Informe um código de NCM válido");
        return std::nullopt;
    }
    if (!apl.LocalizaSubItemMva(t).ok) {
        motivo = QStringLiteral("o código ") + t +
                 QStringLiteral(" não é um sub-ítem da tabela de MVAs da aplicação: nada foi gravado");
        return std::nullopt;
    }
    return t.toInt();
}

}  // namespace antecipunif
