// The cash movement of every model summed by day, made ready on an audit database.
// The rule every step keeps: one transaction each, checked by what the
// database holds, so a step cut short is taken up at the next preparation.
#include "db/audit/TotaisCaixa.h"

#include "common/Rotinasfirebird.h"
#include "db/audit/ProcTextosCaixa.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <exception>
#include <functional>

namespace caixa = proctextos::caixa;

namespace {

using Rotinasfirebird::Executa;
using Rotinasfirebird::ValorInteiro;

// The index a day's balance reads the totals by: a model's days before it.
const QString IndiceTotais = QStringLiteral("IX_AUD_CAIXA_TOTDIA");

// Runs corpo in a transaction that reserves the tables; false, with nothing
// done, when another transaction holds a write of one of them.
bool Reservando(fb::Database& db, const QStringList& leitura, const QStringList& escrita,
                const std::function<void(fb::Transaction&)>& corpo) {
    fb::Transaction tr(db);
    tr.ProtectedRead = leitura;
    tr.ProtectedWrite = escrita;
    try {
        tr.StartTransaction();
    } catch (const fb::Error& e) {
        if (e.gdsCode() == fb::gds::lock_conflict || e.gdsCode() == fb::gds::deadlock) return false;
        throw;
    }
    try {
        corpo(tr);
        tr.Commit();
    } catch (...) {
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
    return true;
}

bool GatilhosAtivos(fb::Database& db, fb::Transaction& tr) {
    QStringList nomes;
    for (const caixa::GatilhoTotais& g : caixa::GatilhosTotaisDia()) nomes << QLatin1Char('\'') + g.nome + QLatin1Char('\'');
    return ValorInteiro(db, tr,
                        QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN (%1) "
                                       "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0")
                            .arg(nomes.join(QStringLiteral(", ")))) == nomes.size();
}

// Built whole by this version, with no mark of a joined row changed: of
// the model's, or of any model's when `modelo` is 0.
bool Construidos(fb::Database& db, fb::Transaction& tr, int modelo) {
    const QString marca = modelo == 0 ? QStringLiteral("X.MODELO < 0")
                                      : QStringLiteral("X.MODELO = %1").arg(caixa::MarcaRefazerTotaisDia(modelo));
    return ValorInteiro(db, tr,
                        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MODELO = 0 AND VALOR = %2 "
                                       "AND NOT EXISTS (SELECT 1 FROM %1 X WHERE %3)")
                            .arg(caixa::TabelaTotaisDia())
                            .arg(caixa::VersaoTotaisDia())
                            .arg(marca)) > 0;
}

bool Prontos(fb::Database& db, int modelo) {
    if (!fb::catalog::TableExists(db, caixa::TabelaTotaisDia())) return false;
    bool prontos = false;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& tr) {
        prontos = GatilhosAtivos(db, tr) && Construidos(db, tr, modelo);
    });
    return prontos;
}

// A row a day, the table reserved so that no trigger adds to a day while
// its rows are rewritten; false, with nothing done, while another
// transaction holds a write of it.
bool Compacta(fb::Database& db) {
    return Reservando(db, {}, {caixa::TabelaTotaisDia()},
                      [&](fb::Transaction& tr) { Executa(db, tr, caixa::TotaisDiaCompactados()); });
}

}  // namespace

bool TotaisCaixaEmUso(fb::Database& db, int modelo) { return Prontos(db, modelo); }

void PreparaTotaisCaixa(fb::Database& db) {
    const QString tabela = caixa::TabelaTotaisDia();
    // Every change of the movement appends to the table wherever its day
    // falls; a day's balance reads a model's rows before it through the
    // index, a row a day once folded. The index is made in a step of its
    // own, with the table reserved: while another transaction has written
    // it and not ended, it is left for the next preparation (the figures
    // are the same without it).
    if (!fb::catalog::TableExists(db, tabela))
        Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& tr) {
            Executa(db, tr,
                    QStringLiteral("CREATE TABLE %1 (MODELO SMALLINT NOT NULL, DATA DATE NOT NULL, "
                                   "VALOR DECIMAL(18,2) NOT NULL)")
                        .arg(tabela));
        });
    if (!fb::catalog::IndexExists(db, IndiceTotais))
        Reservando(db, {}, {tabela}, [&](fb::Transaction& tr) {
            Executa(db, tr, QStringLiteral("CREATE INDEX %1 ON %2 (MODELO, DATA)").arg(IndiceTotais, tabela));
        });

    if (!Prontos(db, 0)) {
        // The triggers first, so that no change made after the build's rows
        // were read is missed; then the rows, with every source reserved so
        // that none changes while they are read.
        Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& tr) {
            for (const caixa::GatilhoTotais& g : caixa::GatilhosTotaisDia())
                Executa(db, tr, g.texto.join(QLatin1Char('\n')));
        });
        const bool feito = Reservando(db, caixa::TabelasTotaisDia(), {tabela}, [&](fb::Transaction& tr) {
            for (const QString& sql : caixa::TotaisDiaRefeitos()) Executa(db, tr, sql);
        });
        if (!feito) return;
    }
    Compacta(db);
}

bool CompactaTotaisCaixa(fb::Database& db) {
    // The step's own transaction, kept open by a commit with retain, still
    // holds the table as written: a reservation would be refused however
    // long ago it committed. The fold reserves nothing and waits for
    // nothing: it rewrites only the rows committed, a row another
    // transaction has not committed staying as it is, and gives way (rolled
    // back whole) when another transaction rewrites the same day or builds
    // the totals. No table is a failure as any other. Without its index
    // (left by a preparation beside another writer) each day would be looked
    // for through the whole table: the days are left for the next one.
    try {
        if (!fb::catalog::IndexExists(db, IndiceTotais)) return false;
        fb::Transaction tr(db);
        tr.LockTimeout = -1;
        tr.StartTransaction();
        try {
            Executa(db, tr, caixa::TotaisDiaCompactados());
            tr.Commit();
        } catch (...) {
            if (tr.InTransaction()) tr.Rollback();
            throw;
        }
        return true;
    } catch (const std::exception&) {
        // The days keep their rows, and their sums.
        return false;
    }
}
