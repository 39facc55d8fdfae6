/*
 * Lends a fixed set of query and data-source pairs to callers and holds small text routines for
 * errors, SQL integers and SQL files. AtribuiDb fills pares_ and must run before a pair can be
 * lent. No loan is recorded: a pair counts as taken only once its query is open, so two requests
 * with no open between them get the same pair. Closing the query frees it for the next caller.
 */
#include "common/QueryPool.h"

#include "common/Rotinasgerais.h"
#include "fb/Error.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace consulta {

QString TextoPoolEsgotado() { return QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"); }

QString TextoDoErro(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto c = dynamic_cast<const ErroConsulta*>(&e)) return c->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

QString InteiroSql(const QString& valor) {
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,19}$"));
    const QString t = valor.trimmed();
    bool ok = inteiro.match(t).hasMatch();
    qlonglong n = 0;
    // The pattern lets 19 digits through, but 9999999999999999999 exceeds a qlonglong, so the
    // conversion can still refuse the value.
    if (ok) n = t.toLongLong(&ok);
    if (!ok) throw ErroConsulta(QStringLiteral("'%1' não é um número inteiro válido").arg(valor));
    // Written anew from the number, so " 007 " becomes "7" and "-0" becomes "0".
    return QString::number(n);
}

void SalvaTextoSql(const QStringList& linhas, const QString& pasta, const QString& arquivo) {
    QDir().mkpath(pasta);
    // Written aside and put in place whole: a failure leaves the older file.
    QString texto;
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    QString erro;
    if (!text::GravaArquivo(QDir(pasta).filePath(arquivo), texto, text::Codificacao::Cp1252, &erro))
        throw ErroConsulta(erro);
}

QueryPool::~QueryPool() = default;

void QueryPool::AtribuiDb(fb::Database* db, fb::Transaction* tr) {
    for (Par& p : pares_) {
        if (p.query) p.query->Close();
        if (p.fonte) p.fonte->setDataSet(nullptr);
    }
    // Destroys the pairs, so a data source or query lent earlier must not be used after this call.
    pares_.clear();
    db_ = db;
    // A null connection leaves the pool empty, and Pronto() then answers false.
    if (!db) return;
    pares_.reserve(size_t(numeroPares_));
    for (int i = 0; i < numeroPares_; ++i) {
        Par p;
        p.query = std::make_unique<fb::Query>(*db, tr);
        p.query->setObjectName(QStringLiteral("qr%1").arg(i + 1));
        p.fonte = std::make_unique<ui::DataSource>(p.query.get());
        p.fonte->setObjectName(QStringLiteral("ds%1").arg(i + 1));
        pares_.push_back(std::move(p));
    }
}

ui::DataSource* QueryPool::PegaQueryGenericoVazio() {
    // A connection that another window closed (the service-order import
    // closes the databases when it ends) is attached again; its transaction
    // starts with the first statement. The open-and-prepare sequence of the
    // database is not repeated.
    if (reconecta_ && db_ && !pares_.empty() && !db_->Connected()) db_->Open();
    for (Par& p : pares_)
        if (!p.query->Active()) return p.fonte.get();
    return nullptr;
}

ui::DataSource* QueryPool::PegaQueryLivre() {
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw ErroConsulta(TextoPoolEsgotado());
    return ds;
}

void QueryPool::FechaQueryGenerico(ui::DataSource* ds) {
    if (ds) FechaQueryGenerico(ds->DataSet());
}

void QueryPool::FechaQueryGenerico(fb::Query* dataset) {
    if (!dataset) return;
    dataset->Close();
    // The next borrower gets this same query object, so a filter or one-way mode left on would
    // carry over to it.
    dataset->setFiltered(false);
    dataset->setFilter(nullptr);
    dataset->setUniDirectional(false);
}

void QueryPool::LiberaGrade(ui::DBGrid* grade) {
    if (!grade || !grade->dataSource()) return;
    // Closed through the grid's own source, so this must come before the grid is detached.
    FechaQueryGenerico(grade->dataSource());
    grade->setDataSource(nullptr);
}

fb::Query* QueryPool::qr(int n) const {
    // Pairs count from 1: qr(1) is pares_[0], while 0 or a number past the built pairs gives
    // nullptr.
    if (n < 1 || n > int(pares_.size())) return nullptr;
    return pares_[size_t(n - 1)].query.get();
}

ui::DataSource* QueryPool::ds(int n) const {
    if (n < 1 || n > int(pares_.size())) return nullptr;
    return pares_[size_t(n - 1)].fonte.get();
}

int QueryPool::Ocupados() const {
    int n = 0;
    for (const Par& p : pares_)
        if (p.query->Active()) ++n;
    return n;
}

}  // namespace consulta
