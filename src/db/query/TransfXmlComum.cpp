/*
 * Supplies the checks, texts and commit pacing for transferring notes. ContaSituacoes tallies a
 * query by status, and LinhasNaoAutorizadas turns that tally into report lines.
 * ConfirmacaoAgrupada spreads commits over a run, by pending count or elapsed time, sharing one
 * counter and one clock that every completed commit resets.
 */
#include "db/query/TransfXmlComum.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "fb/Database.h"

fb::Decimal AliqPadraoProdXml() {
    const fb::Decimal padrao{18, 0};
    const QString valor =
        Geralbrevanton::ParametrosEmp.Valor(QStringLiteral("3"), QStringLiteral("ALIQ_PADRAO_PROD_XML")).trimmed();
    if (valor.isEmpty()) return padrao;
    try {
        const fb::Decimal lido = Rotinasgerais::ValidaValorDigitado(QStringLiteral("ALIQ_PADRAO_PROD_XML"), valor);
        // Zero is kept as a valid rate; only a negative one falls back to 18, as blank or rejected
        // text does.
        return lido.value < 0 ? padrao : lido;
    } catch (const Rotinasgerais::Erro&) {
        return padrao;
    }
}

QMap<QString, int> ContaSituacoes(fb::Query* q) {
    QMap<QString, int> r;
    if (!q || !q->Active()) return r;
    const int c = q->FieldIndex(QStringLiteral("SITUACAO"));
    // Without a SITUACAO column, c is negative and every row is counted under the empty key, so
    // the total still holds.
    for (q->First(); !q->Eof(); q->Next()) ++r[c < 0 ? QString() : q->Fields(c).AsString().trimmed()];
    // The count ran the cursor to the end; rewinding lets the caller read the rows from the start.
    q->First();
    return r;
}

QStringList LinhasNaoAutorizadas(const QMap<QString, int>& situacoes) {
    int total = 0;
    for (const int n : situacoes) total += n;
    QStringList l{QStringLiteral("notas não autorizadas, não transferidas: %1").arg(total)};
    for (auto it = situacoes.cbegin(); it != situacoes.cend(); ++it)
        l << QStringLiteral("  ") + it.key() + QStringLiteral(": %1").arg(it.value());
    return l;
}

QString MotivoItensDemais(qsizetype itens, qint64 maiorNumero) {
    // Asked for every note: the text is made only for a note that does not fit.
    if (itens <= kMaximoItensNota && maiorNumero <= kMaximoItensNota) return QString();
    const QString limite = QStringLiteral("; a auditoria guarda no máximo %1 ítens por nota (número do ítem com 3 dígitos)")
                               .arg(kMaximoItensNota);
    // The count takes precedence when both limits are exceeded. A note with few items can still
    // fail on its highest item number.
    if (itens > kMaximoItensNota) return QStringLiteral("a nota tem %1 ítens").arg(itens) + limite;
    if (maiorNumero > kMaximoItensNota) return QStringLiteral("a nota tem um ítem de número %1").arg(maiorNumero) + limite;
    return QString();
}

bool CstSemIcms(const fb::Value& cst) {
    const QString t = cst.toString().trimmed();
    return t == QLatin1String("40") || t == QLatin1String("41") || t == QLatin1String("50");
}

ConfirmacaoAgrupada::ConfirmacaoAgrupada(std::function<fb::Transaction*()> transacao, int notas, int segundos)
    : transacao_(std::move(transacao)), notas_(notas), segundos_(segundos) {
    relogio_.start();
}

// Commits the last partial group, also during exception unwinding, where a second exception
// escaping would terminate the program.
ConfirmacaoAgrupada::~ConfirmacaoAgrupada() {
    try {
        Confirma();
    } catch (...) {
        // The failure that ended the run is the one to report.
    }
}

void ConfirmacaoAgrupada::ConfirmaSeDevido() {
    // Widening to qint64 before multiplying avoids int overflow; 30 seconds become 30000 ms.
    if (pendentes_ >= notas_ || relogio_.elapsed() >= qint64(segundos_) * 1000) Confirma();
}

void ConfirmacaoAgrupada::Confirma() {
    fb::Transaction* tr = transacao_();
    // If the commit throws, the counter and clock keep their values.
    if (tr && tr->InTransaction()) tr->CommitRetaining();
    pendentes_ = 0;
    relogio_.restart();
}
