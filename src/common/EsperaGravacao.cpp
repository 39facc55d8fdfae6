#include "common/EsperaGravacao.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QRegularExpression>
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
    esperadoAntes_ = 0;
    if (avisado_ && Aviso) Aviso(QString());
    avisado_ = false;
}

bool EsperaGravacao::Espera(fb::Transaction& tr, const fb::LockWait& espera) {
    // Stopped by Parada: the statement while it waited (the watcher's
    // cancel), or between two tries, heard at each step here and last right
    // before the next try, which is then not run; the wait is called off
    // naming the holder last named (at the first try, once it is looked up).
    QString visto;
    const auto paradaPedida = [&] {
        if (!espera.cancelled && !(Parada && Parada->load())) return;
        cancelada_ = true;
        Termina();
        throw EsperaInterrompida(QStringLiteral("gravação cancelada enquanto esperava: ") +
                                 (texto_.isEmpty() ? visto : texto_));
    };
    if (espera.tries > 1) paradaPedida();
    if (espera.tries == 1) {
        // The wait began with the refused run.
        esperaDesde_.start();
        esperadoAntes_ = espera.milliseconds;
        semDetentor_ = 0;
        texto_.clear();
    }
    // A duplicate key this transaction sees stored (committed, or written by
    // this run) is no wait, whatever else another program keeps open on the
    // table: the refusal is passed on as it is, naming the key.
    if (espera.duplicateKey && ChaveVista(tr, espera)) {
        Termina();
        return false;
    }
    const Detentores quem = Procura(tr, espera);
    const QString onde =
        quem.tabela.isEmpty() ? QStringLiteral("no banco de dados") : QStringLiteral("em ") + quem.tabela;
    visto = QStringLiteral("outro programa gravou %1 e ainda não terminou: %2").arg(onde, quem.Texto());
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
    // A look that could not be read (the engine's cancel may reach it) names
    // no one new: the holder last named in this wait stands.
    if (quem.lida || texto_.isEmpty()) {
        detentor_ = quem.Texto();
        texto_ = visto;
    }
    const QString texto = texto_;
    const bool primeira = !avisado_;
    if (primeira && Aviso) Aviso(QStringLiteral("aguardando: ") + texto);
    avisado_ = true;
    const auto para = [&](bool cancelada) {
        cancelada_ = cancelada;
        Termina();
        throw EsperaInterrompida((cancelada ? QStringLiteral("gravação cancelada enquanto esperava: ")
                                            : QStringLiteral("gravação interrompida: ")) +
                                 texto);
    };
    if (Continua && !Continua()) para(true);
    // Said again at each later try: a waiting window taken down meanwhile
    // (its Esc) comes back with its "Cancela".
    if (!primeira && Aviso) Aviso(QStringLiteral("aguardando: ") + texto);
    VigiaInicia(tr);
    const qint64 esperado = esperadoAntes_ + esperaDesde_.elapsed();
    if (esperado < qint64(SegundosAtePergunta) * 1000) {
        paradaPedida();
        return true;
    }
    const QString pergunta =
        texto + QStringLiteral("\n\na gravação espera por ele há %1 s; não: ela é interrompida sem gravar nada.\n\n"
                               "espera mais")
                    .arg(esperado / 1000);
    const bool mais = Pergunta ? Pergunta(pergunta) : PerguntaAoUsuario(pergunta);
    if (Continua && !Continua()) para(true);
    paradaPedida();
    if (!mais) para(false);
    // The time is counted anew from the answer.
    esperaDesde_.start();
    esperadoAntes_ = 0;
    return true;
}

bool EsperaGravacao::ChaveVista(fb::Transaction& tr, const fb::LockWait& espera) {
    // The key as the refusal names it: ("COLUNA" = valor, ...), a text
    // between single quotes, anything else as the engine wrote it.
    static const QRegularExpression chave(QStringLiteral("Problematic key value is \\((.*)\\)\\s*$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression par(QStringLiteral("\"((?:[^\"]|\"\")+)\" = ('(?:[^']|'')*'|[^,]*)(?:, |$)"));
    const QRegularExpressionMatch m = chave.match(espera.error.message());
    if (espera.table.isEmpty() || !m.hasMatch()) return false;
    QStringList colunas;
    QList<fb::Value> valores;
    for (auto it = par.globalMatch(m.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch p = it.next();
        colunas << p.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        QString v = p.captured(2).trimmed();
        if (v == QLatin1String("NULL")) return false;
        if (v.startsWith(QLatin1Char('\''))) v = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        valores << fb::Value(v);
    }
    if (colunas.isEmpty()) return false;
    fb::Database& db = tr.database();
    try {
        // The table and its columns go into the statement only as the
        // catalogue names them.
        fb::Query c(db, &tr);
        c.setSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "
                                "TRIM(RDB$FIELD_NAME) = :C"));
        for (const QString& coluna : colunas) {
            c.ParamByName(QStringLiteral("T")).value = fb::Value(espera.table);
            c.ParamByName(QStringLiteral("C")).value = fb::Value(coluna);
            c.Open();
            const bool existe = c.Fields(0).AsInteger() == 1;
            c.Close();
            if (!existe) return false;
        }
        const auto nome = [](QString n) {
            return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        };
        QStringList onde;
        for (int i = 0; i < colunas.size(); ++i)
            onde << nome(colunas[i]) + QStringLiteral(" = CAST(:V%1 AS VARCHAR(1000))").arg(i);
        fb::Query q(db, &tr);
        q.setSql(QStringLiteral("SELECT FIRST 1 1 FROM ") + nome(espera.table) + QStringLiteral(" WHERE ") +
                 onde.join(QStringLiteral(" AND ")));
        for (int i = 0; i < valores.size(); ++i) q.ParamByName(QStringLiteral("V%1").arg(i)).value = valores[i];
        q.Open();
        const bool vista = !q.Eof();
        q.Close();
        return vista;
    } catch (const std::exception&) {
        // Unread: left to the look for a holder.
        return false;
    }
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
    if (semMonitoramento) return QStringLiteral("não identificado: ") + Rotinasfirebird::TextoSemMonitoramento();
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
    } catch (const std::exception& e) {
        // Unread: taken as a wait, its holder unnamed.
        r.nomes.clear();
        r.veTodas = false;
        r.lida = false;
        r.semMonitoramento = Rotinasfirebird::MonitoramentoRecusado(e);
    }
    return r;
}

void EsperaGravacaoNaJanela(EsperaGravacao& espera, std::atomic<bool>* interrompe) {
    espera.Continua = interrompe ? ContinuaOuInterrompe(*interrompe) : ContinuaNaJanelaAguarde();
    espera.Aviso = AvisoNaJanelaAguarde();
}

void GravaComEspera(fb::Transaction& tr, const QString& recusa, const std::function<void()>& corpo) {
    if (tr.InTransaction()) tr.Commit();
    EsperaGravacao espera;
    EsperaGravacaoNaJanela(espera);
    // However corpo ends, the transaction with the wait ends with it and
    // the transaction's own wait is back for its next start.
    struct Restaura {
        fb::Transaction& tr;
        const int tempo = tr.LockTimeout;
        const std::function<bool(const fb::LockWait&)> aoEsperar = tr.OnLockWait;
        const std::function<void()> depois = tr.AfterLockWait;
        ~Restaura() {
            try {
                if (tr.InTransaction()) tr.Rollback();
            } catch (...) {
                // The failure being raised is the one to report.
            }
            tr.LockTimeout = tempo;
            tr.OnLockWait = aoEsperar;
            tr.AfterLockWait = depois;
        }
    } restaura{tr};
    espera.Aplica(tr);
    try {
        corpo();
    } catch (const EsperaInterrompida& e) {
        throw GravacaoRecusada(recusa + QStringLiteral(", nada foi gravado: ") + e.message());
    }
    if (tr.InTransaction()) tr.Commit();
}
