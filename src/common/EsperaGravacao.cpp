#include "common/EsperaGravacao.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>
#include <QThread>

#include <algorithm>

void EsperaGravacao::Aplica(fb::Transaction& tr) {
    tr.LockTimeout = SegundosPorTentativa;
    tr.OnLockWait = [this, &tr](const fb::LockWait& espera) { return Espera(tr, espera); };
    tr.AfterLockWait = [this] { Termina(); };
}

EsperaGravacao::~EsperaGravacao() { VigiaPara(); }

void EsperaGravacao::VigiaInicia(fb::Transaction& tr) {
    if (!Parada || vigia_.joinable()) return;
    vigiaTermina_ = false;
    fb::Database* db = &tr.database();
    std::atomic<bool>* parada = Parada;
    vigia_ = std::thread([this, db, parada] {
        std::unique_lock<std::mutex> l(vigiaMutex_);
        while (!vigiaTermina_) {
            vigiaFim_.wait_for(l, std::chrono::milliseconds(20));
            // Asked again until the statement has ended: a cancel asked
            // while none runs does nothing.
            if (!vigiaTermina_ && parada->load()) db->CancelRunning();
        }
    });
}

void EsperaGravacao::VigiaPara() {
    if (!vigia_.joinable()) return;
    {
        std::lock_guard<std::mutex> l(vigiaMutex_);
        vigiaTermina_ = true;
    }
    vigiaFim_.notify_all();
    vigia_.join();
}

void EsperaGravacao::Termina() {
    VigiaPara();
    esperado_ = 0;
    if (avisado_ && Aviso) Aviso(QString());
    avisado_ = false;
}

bool EsperaGravacao::Espera(fb::Transaction& tr, const fb::LockWait& espera) {
    // Stopped by Parada: the statement while it waited, or the look for its
    // holder (which then names none), and the wait is called off naming the
    // holder last named.
    const auto paradaPedida = [&] {
        if (!espera.cancelled && !(espera.tries > 1 && Parada && Parada->load())) return;
        cancelada_ = true;
        Termina();
        throw EsperaInterrompida(QStringLiteral("gravação cancelada enquanto esperava: ") + texto_);
    };
    paradaPedida();
    if (espera.tries == 1) {
        esperado_ = 0;
        semDetentor_ = 0;
    }
    const Detentores quem = Procura(tr, espera);
    paradaPedida();
    if (espera.duplicateKey && quem.nomes.isEmpty() && quem.veTodas) {
        // No other write open on the table: the key is stored, unless the
        // holder ended right after the refusal, which one more try tells.
        if (semDetentor_++ > 0) {
            Termina();
            return false;
        }
        return true;
    }
    detentor_ = quem.Texto();
    esperado_ += qint64(SegundosPorTentativa) * 1000;
    const QString onde = quem.tabela.isEmpty() ? QStringLiteral("no banco de dados") : QStringLiteral("em ") + quem.tabela;
    const QString texto = QStringLiteral("outro programa gravou %1 e ainda não terminou: %2").arg(onde, detentor_);
    texto_ = texto;
    if (!avisado_ && Aviso) Aviso(QStringLiteral("aguardando: ") + texto);
    avisado_ = true;
    const auto para = [&](bool cancelada) {
        cancelada_ = cancelada;
        Termina();
        throw EsperaInterrompida((cancelada ? QStringLiteral("gravação cancelada enquanto esperava: ")
                                            : QStringLiteral("gravação interrompida: ")) +
                                 texto);
    };
    if (Continua && !Continua()) para(true);
    VigiaInicia(tr);
    if (esperado_ < qint64(SegundosAtePergunta) * 1000) return true;
    const QString pergunta =
        texto + QStringLiteral("\n\na gravação espera por ele há %1 s; não: ela é interrompida sem gravar nada.\n\n"
                               "espera mais")
                    .arg(esperado_ / 1000);
    const bool mais = Pergunta ? Pergunta(pergunta) : PerguntaAoUsuario(pergunta);
    if (Continua && !Continua()) para(true);
    if (!mais) para(false);
    esperado_ = 0;
    return true;
}

bool EsperaGravacao::PerguntaAoUsuario(const QString& pergunta) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return Rotinasgerais::Pergunta(pergunta);
    bool sim = false;
    QMetaObject::invokeMethod(
        app, [&] { sim = Rotinasgerais::Pergunta(pergunta); }, Qt::BlockingQueuedConnection);
    return sim;
}

QString EsperaGravacao::Detentores::Texto() const {
    if (!nomes.isEmpty()) return nomes.join(QStringLiteral("; "));
    if (!veTodas) return QStringLiteral("não identificado: este usuário não vê as conexões dos outros");
    return QStringLiteral("não identificado: ele terminou enquanto a gravação esperava");
}

EsperaGravacao::Detentores EsperaGravacao::Procura(fb::Transaction& tr, const fb::LockWait& espera) {
    Detentores r;
    r.tabela = espera.table;
    fb::Database& db = tr.database();
    try {
        Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
            if (r.tabela.isEmpty() && !espera.index.isEmpty()) {
                fb::Query q(db, &t);
                q.setSql(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :I"));
                q.ParamByName(QStringLiteral("I")).value = fb::Value(espera.index);
                q.Open();
                if (!q.Eof()) r.tabela = q.Fields(0).AsString();
                q.Close();
            }
            fb::Query q(db, &t);
            QString onde;
            if (espera.otherTransaction > 0)
                onde = QStringLiteral("T.MON$TRANSACTION_ID = :N");
            else
                onde = QStringLiteral(
                           "EXISTS (SELECT 1 FROM MON$TABLE_STATS S JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = "
                           "S.MON$RECORD_STAT_ID WHERE S.MON$STAT_ID = T.MON$STAT_ID AND S.MON$STAT_GROUP = 2 AND ") +
                       (r.tabela.isEmpty() ? QString() : QStringLiteral("S.MON$TABLE_NAME = :T AND ")) +
                       QStringLiteral("R.MON$RECORD_INSERTS + R.MON$RECORD_UPDATES + R.MON$RECORD_DELETES > 0)");
            q.setSql(QStringLiteral(
                         "SELECT A.MON$REMOTE_PROCESS, A.MON$REMOTE_PID, TRIM(A.MON$USER), A.MON$REMOTE_PROTOCOL, "
                         "COALESCE(A.MON$REMOTE_HOST, A.MON$REMOTE_ADDRESS), "
                         "CASE WHEN CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN' OR CURRENT_USER = "
                         "(SELECT TRIM(R.RDB$OWNER_NAME) FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME = "
                         "'RDB$DATABASE') THEN 1 ELSE 0 END, T.MON$TRANSACTION_ID "
                         "FROM RDB$DATABASE LEFT JOIN MON$TRANSACTIONS T ON T.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                         "AND ") +
                     onde +
                     QStringLiteral(" LEFT JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID "
                                    "ORDER BY T.MON$TRANSACTION_ID"));
            if (espera.otherTransaction > 0)
                q.ParamByName(QStringLiteral("N")).value = fb::Value(fb::Value::Storage(int64_t(espera.otherTransaction)));
            else if (!r.tabela.isEmpty())
                q.ParamByName(QStringLiteral("T")).value = fb::Value(r.tabela);
            q.Open();
            for (; !q.Eof(); q.Next()) {
                r.veTodas = q.Fields(5).AsInteger() != 0;
                if (q.Fields(6).IsNull()) continue;
                QString processo = q.Fields(0).AsString().trimmed();
                processo = processo.mid(
                    std::max(processo.lastIndexOf(QLatin1Char('/')), processo.lastIndexOf(QLatin1Char('\\'))) + 1);
                QString nome = processo.isEmpty() ? QStringLiteral("programa sem nome") : processo;
                if (!q.Fields(1).IsNull()) nome += QStringLiteral(", processo ") + q.Fields(1).AsString();
                nome += QStringLiteral(", usuário ") + q.Fields(2).AsString();
                const QString maquina = q.Fields(4).AsString().trimmed();
                nome += q.Fields(3).AsString().trimmed().isEmpty() || maquina.isEmpty()
                            ? QStringLiteral(", nesta máquina")
                            : QStringLiteral(", na máquina ") + maquina;
                if (!r.nomes.contains(nome)) r.nomes << nome;
            }
            q.Close();
        });
    } catch (const std::exception&) {
        // Unread: taken as a wait, its holder unnamed.
        r.nomes.clear();
        r.veTodas = false;
    }
    return r;
}
