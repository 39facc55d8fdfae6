// The waiting window over a reading run on a thread of its own: the step,
// the busy bar, the count of records read and the "Cancela" that stops the
// statement the attachment runs.

#include "common/LeituraEmEspera.h"

#include "common/TFrAguarde.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "ui/CloseRequest.h"
#include "text/TextoNaJanela.h"

#include <QPlainTextEdit>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The records an attachment has read since this began, as the engine's
// monitoring tables count them, read on an attachment of this one's own:
// how far a long statement has gone. -1 where they cannot be read (then
// never asked again).
class LeiturasDaConexao {
public:
    explicit LeiturasDaConexao(fb::Database* alvo) {
        if (!alvo || !alvo->Connected()) return;
        try {
            {
                fb::Query q(*alvo);
                q.setSql(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
                q.Open();
                id_ = q.Fields(0).AsInt64();
                q.Close();
            }
            // A plain attachment: the file's own cache and settings.
            fb::ConnectParams p = alvo->params();
            p.pageBuffers = 0;
            p.forcedWrites = -1;
            monitor_ = std::make_unique<fb::Database>(p);
            monitor_->Open();
            inicio_ = Contadas();
        } catch (const std::exception&) {
            monitor_.reset();
        }
        if (inicio_ < 0) monitor_.reset();
    }
    qint64 Lidas() {
        if (!monitor_) return -1;
        qint64 n = -1;
        try {
            n = Contadas();
        } catch (const std::exception&) {
        }
        if (n >= 0) return n - inicio_;
        monitor_.reset();
        return -1;
    }

private:
    // -1 where the monitoring tables do not show the attachment (a user
    // who sees only his own).
    qint64 Contadas() {
        fb::Transaction t(*monitor_);
        t.StartTransaction();
        qint64 n = -1;
        {
            fb::Query q(*monitor_, &t);
            q.setSql(QStringLiteral("SELECT R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A "
                                    "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
                                    "WHERE A.MON$ATTACHMENT_ID = ") +
                     QString::number(id_));
            q.Open();
            if (!q.Eof()) n = q.Fields(0).AsInt64();
            q.Close();
        }
        t.Commit();
        return n;
    }
    qint64 id_ = -1, inicio_ = 0;
    std::unique_ptr<fb::Database> monitor_;
};

}  // namespace

bool LeEmEspera(fb::Database* db, const QString& passo, const std::function<void()>& leitura, bool contaLidas) {
    // The waiting window says the step; taken down on every way out. How
    // many records the reading will read is not known: its bar runs as busy.
    struct Espera {
        explicit Espera(const QString& passo) {
            if (!FrAguarde) return;
            FrAguarde->MostraProgresso(passo, 1);
            FrAguarde->DefineMaximo(0);
        }
        ~Espera() {
            if (FrAguarde) FrAguarde->hide();
        }
    } espera(passo);
    std::unique_ptr<LeiturasDaConexao> leituras;
    if (FrAguarde && contaLidas) leituras = std::make_unique<LeiturasDaConexao>(db);
    const auto mostraLidas = [&] {
        const qint64 n = leituras ? leituras->Lidas() : -1;
        if (n >= 0) FrAguarde->Memo1->setPlainText(text::TextoParaJanela(passo + QStringLiteral("\nregistros lidos: ") + QString::number(n)));
    };
    // What the reading reports meanwhile is kept and reported here, on the
    // window's thread, once it is over (none of it after a cancel).
    struct Relato {
        QString mensagem, detalhe;
        QStringList linhas;
    };
    auto relatos = std::make_shared<std::vector<Relato>>();
    auto guarda = std::make_shared<std::mutex>();
    const TFrMensBrevanton2::Relator anterior =
        TFrMensBrevanton2::DefineRelator([relatos, guarda](const QString& m, const QStringList& l, const QString& d) {
            const std::lock_guard<std::mutex> trava(*guarda);
            relatos->push_back({m, d, l});
        });
    const std::function<bool()> continua = ContinuaNaJanelaAguarde();
    // Its first question puts "Cancela" up before the reading starts.
    bool cancelado = continua && !continua();
    // The reading's failure, and whether the engine stopped one of its
    // statements by a cancel on the way: the failure then is the stop,
    // whatever the reading made of it (its own error, the statement's text),
    // and whether or not the flag was seen before it came.
    struct Fim {
        std::exception_ptr falha;
        bool paradaPeloBanco = false;
    };
    auto run = std::async(std::launch::async, [&leitura] {
        Fim fim;
        const unsigned long long antes = fb::CancelledOnThisThread();
        try {
            leitura();
        } catch (...) {
            fim.falha = std::current_exception();
            fim.paradaPeloBanco = fb::CancelledOnThisThread() != antes;
        }
        return fim;
    });
    for (int volta = 1; run.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready; ++volta) {
        if (volta % 5 == 0) mostraLidas();
        if (!cancelado) cancelado = (continua && !continua()) || ui::CloseRequested();
        // Asked again until the reading ends: a cancel that came between two
        // of its statements stops the next one.
        if (cancelado && db) db->CancelRunning();
    }
    const Fim fim = run.get();
    // A cancel pressed while the reading ended counts too, as does a
    // statement the engine stopped.
    if (!cancelado && continua && !continua()) cancelado = true;
    if (fim.paradaPeloBanco) cancelado = true;
    TFrMensBrevanton2::DefineRelator(anterior);
    // What a cancelled reading reports is the cancel itself: not shown.
    if (!cancelado)
        for (const Relato& r : *relatos) {
            if (r.detalhe.isEmpty())
                TFrMensBrevanton2::Relata(r.mensagem, r.linhas);
            else
                TFrMensBrevanton2::RelataDetalhe(r.mensagem, r.detalhe);
        }
    if (cancelado) return false;
    if (fim.falha) std::rethrow_exception(fim.falha);
    if (FrAguarde) {
        mostraLidas();
        FrAguarde->DefineMaximo(1);
        FrAguarde->Posiciona(1);
    }
    return true;
}
