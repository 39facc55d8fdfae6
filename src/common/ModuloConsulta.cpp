/*
 * Runs SQL for a module over one connection and transaction, and turns a failure into the report
 * and exception its Operacao asks for. A query takes a pair from the pool, AbreConsulta fills,
 * orders, binds and opens it, and Reporta handles what goes wrong. Writes go through a savepoint
 * around a caller's body, sharing one statement query. LigaConexao has to come first: until it is
 * given a database, ibsql, proc and the units throw ErroConsulta.
 */
#include "common/ModuloConsulta.h"

#include "common/EsperaGravacao.h"

#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "common/UnidadeTrabalho.h"
#include "text/TextoNaJanela.h"

#include <QHash>

namespace consulta {

Operacao OperacaoR(const QString& prefixo) { return Operacao{prefixo, Variante::R, QString(), {}}; }
// An empty prefixoLancado makes Reporta use prefixo for the thrown text too.
Operacao OperacaoM(const QString& prefixo, const QString& prefixoLancado) {
    return Operacao{prefixo, Variante::M, prefixoLancado, {}};
}
Operacao OperacaoU() { return Operacao{QString(), Variante::U, QString(), {}}; }
Operacao OperacaoModulo(const QString& prefixo) { return Operacao{prefixo, Variante::Modulo, QString(), {}}; }
Operacao OperacaoMSo(const QString& prefixo) { return Operacao{prefixo, Variante::MSo, QString(), {}}; }

ModuloConsulta::ModuloConsulta(QString nome, QString banco, int numeroPares)
    : pool_(numeroPares), nome_(std::move(nome)), banco_(std::move(banco)) {}

ModuloConsulta::~ModuloConsulta() = default;

// The old queries go before db_ changes, savepoint statements included, since each was built on
// the previous connection and transaction. A null db leaves the module detached; a null tr with a
// db means that database's default transaction.
void ModuloConsulta::LigaConexao(fb::Database* db, fb::Transaction* tr) {
    ibsql_.reset();
    proc_.reset();
    sonda_.reset();
    for (auto& p : pontos_) p.reset();
    db_ = db;
    tr_ = db ? (tr ? tr : &db->DefaultTransaction()) : nullptr;
    pool_.AtribuiDb(db_, tr_);
    if (db_) {
        ibsql_ = std::make_unique<fb::Query>(*db_, tr_);
        ibsql_->setObjectName(QStringLiteral("ibsql"));
        proc_ = std::make_unique<fb::StoredProc>(*db_, tr_);
        sonda_ = std::make_unique<fb::Query>(*db_, tr_);
    }
}

fb::Query& ModuloConsulta::ibsql() {
    if (!ibsql_) throw ErroConsulta(nome_ + QStringLiteral(": banco de dados ") + banco_ + QStringLiteral(" não atribuído"));
    return *ibsql_;
}

fb::StoredProc& ModuloConsulta::proc() {
    if (!proc_) throw ErroConsulta(nome_ + QStringLiteral(": banco de dados ") + banco_ + QStringLiteral(" não atribuído"));
    return *proc_;
}

// Throws on both paths; Trata::S only adds the report shown before it.
void ModuloConsulta::Falha(const QString& texto, Trata trata, const QStringList& linhas) {
    if (trata == Trata::S) TFrMensBrevanton2::Relata(texto, linhas);
    throw ErroConsulta(texto);
}

// Must be called from inside a catch handler, because Variante::U rethrows the exception in flight
// with a bare throw. It does not return, which Consulta relies on to reach its return only after
// success. With prefixo "A: " and prefixoLancado "B: ", Variante::M reports "A: " plus the text
// and throws "B: " plus the same text.
void ModuloConsulta::Reporta(const Operacao& op, const std::exception& e, const QStringList& linhas) {
    const QString msg = TextoDoErro(e);
    // The statement quoted by its start and length.
    const QString corpo = msg + op.sufixo + (op.comSql ? text::CitaComando(linhas.join(QLatin1Char('\n'))) : QString());
    switch (op.variante) {
        case Variante::U:
            throw;
        case Variante::R:
            throw ErroConsulta(op.prefixo + corpo);
        case Variante::M:
            TFrMensBrevanton2::Relata(op.prefixo + corpo, linhas);
            throw ErroConsulta((op.prefixoLancado.isEmpty() ? op.prefixo : op.prefixoLancado) + corpo);
        // MSo and Modulo throw the bare message, so the prefix appears only in what is reported.
        case Variante::MSo:
            TFrMensBrevanton2::Relata(op.prefixo + msg, linhas);
            throw ErroConsulta(msg);
        case Variante::Modulo:
            TFrMensBrevanton2::RelataDetalhe(op.prefixo + text::CitaComando(linhas.join(QLatin1Char('\n'))) + QLatin1Char('\n') + msg,
                                             QString());
            throw ErroConsulta(msg);
    }
    throw ErroConsulta(op.prefixo + msg);
}

QStringList ModuloConsulta::ColunasDoResultado(const QStringList& linhas) {
    // A query of its own, so the pair keeps the statement it runs prepared.
    sonda_->SQL() = linhas;
    sonda_->Prepare();
    return sonda_->FieldNames();
}

// A given ordem wins over ordemPadrao. It is built from the columns of the statement as monta left
// it, at the cost of one more prepare on sonda_; ordemPadrao is appended as it stands, so it must
// be a whole clause.
void ModuloConsulta::AbreConsulta(const Operacao& op, fb::Query& q, const Monta& monta, const Vincula& vincula,
                                  const QString& ordem, const QString& ordemPadrao, bool umaPassada) {
    q.Close();
    q.SQL().clear();
    monta(q.SQL());
    if (!ordem.isEmpty())
        q.SQL() << ClausulaOrdem(ordem, ColunasDoResultado(std::as_const(q).SQL()));
    else if (!ordemPadrao.isEmpty())
        q.SQL() << ordemPadrao;
    const QStringList& linhas = std::as_const(q).SQL();
    // Binding waits until the text is complete, order clause included.
    if (vincula) vincula(q);
    const bool salva = !op.salva.arquivo.isEmpty();
    // Saved here, the text is kept even when the open fails; saved after Open, only a statement
    // that opened is written.
    if (salva && op.salva.antes) SalvaTextoSql(linhas, PastaDe(op.salva.pasta), op.salva.arquivo);
    // A reader goes through the rows once; giving the pair back sets it
    // buffered again.
    q.setUniDirectional(umaPassada);
    q.Open();
    if (salva && !op.salva.antes) SalvaTextoSql(linhas, PastaDe(op.salva.pasta), op.salva.arquivo);
}

ui::DataSource* ModuloConsulta::Consulta(const Operacao& op, const Monta& monta, const QString& ordem,
                                         const QString& ordemPadrao) {
    return Consulta(op, monta, Vincula(), ordem, ordemPadrao);
}

// On success the pair stays taken and open for the caller. On failure it is given back before the
// error is reported.
ui::DataSource* ModuloConsulta::Consulta(const Operacao& op, const Monta& monta, const Vincula& vincula,
                                         const QString& ordem, const QString& ordemPadrao) {
    ui::DataSource* ds = pool_.PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    try {
        AbreConsulta(op, *q, monta, vincula, ordem, ordemPadrao, false);
    } catch (const std::exception& e) {
        // Copied before the pair is given back, so the report does not depend on what that does to
        // the query's text.
        const QStringList linhas = std::as_const(*q).SQL();
        QueryPool::FechaQueryGenerico(q);
        Reporta(op, e, linhas);
    }
    return ds;
}

void ModuloConsulta::Leitura(const Operacao& op, const Monta& monta, const Le& le) {
    Leitura(op, monta, Vincula(), le);
}

// The pair is given back on success and on a standard exception alike, so le must not keep the
// query after it returns. An exception le throws is reported as op says, like one from the
// statement itself.
void ModuloConsulta::Leitura(const Operacao& op, const Monta& monta, const Vincula& vincula, const Le& le) {
    ui::DataSource* ds = pool_.PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    try {
        AbreConsulta(op, *q, monta, vincula, QString(), QString(), true);
        q->First();
        le(*q);
        QueryPool::FechaQueryGenerico(q);
    } catch (const std::exception& e) {
        const QStringList linhas = std::as_const(*q).SQL();
        QueryPool::FechaQueryGenerico(q);
        Reporta(op, e, linhas);
    }
}

bool ModuloConsulta::Existe(const Operacao& op, const Monta& monta) { return Existe(op, monta, Vincula()); }

bool ModuloConsulta::Existe(const Operacao& op, const Monta& monta, const Vincula& vincula) {
    bool existe = false;
    // Only the position after First is looked at: no rows gives false, one or a thousand give
    // true.
    Leitura(op, monta, vincula, [&existe](fb::Query& q) { existe = !q.Eof(); });
    return existe;
}

// linhas must not be the same list as lista, which is emptied before the copy.
void ModuloConsulta::Comando(QStringList& lista, const QStringList& linhas) {
    lista.clear();
    lista << linhas;
    EnviaComandoDb(lista);
}

// Each statement is made on first use and kept until LigaConexao drops it. The texts are indexed
// by qual, so their order must match the values Marca, Desfaz and Libera.
void ModuloConsulta::PontoDaUnidade(PontoUnidade qual) {
    std::unique_ptr<fb::Query>& q = pontos_[qual];
    if (!q) {
        static const char* const textos[] = {"SAVEPOINT SP_UNIDADE_TRABALHO", "ROLLBACK TO SAVEPOINT SP_UNIDADE_TRABALHO",
                                             "RELEASE SAVEPOINT SP_UNIDADE_TRABALHO"};
        q = std::make_unique<fb::Query>(*db_, tr_);
        q->ParamCheck = false;
        q->setSql(QLatin1String(textos[qual]));
    }
    q->ExecSQL();
}

namespace {

// The modules whose unit of work is running, with its depth.
QHash<const ModuloConsulta*, int>& UnidadesEmCurso() {
    static QHash<const ModuloConsulta*, int> unidades;
    return unidades;
}

// Counts depth by scope, so an exception lowers it too. Two nested units take the count to 2, back
// to 1, and at 0 the entry is removed, which is what UnidadeEmCurso tests.
struct MarcaUnidade {
    const ModuloConsulta* modulo;
    explicit MarcaUnidade(const ModuloConsulta* m) : modulo(m) { ++UnidadesEmCurso()[m]; }
    ~MarcaUnidade() {
        if (--UnidadesEmCurso()[modulo] <= 0) UnidadesEmCurso().remove(modulo);
    }
};

}  // namespace

// Uses contains because operator[] would insert an entry and make an idle module look busy.
bool UnidadeEmCurso(const ModuloConsulta& modulo) { return UnidadesEmCurso().contains(&modulo); }

void ModuloConsulta::Unidade(const std::function<void()>& corpo, bool confirma) {
    if (!db_ || !tr_) throw ErroConsulta(nome_ + QStringLiteral(": banco de dados ") + banco_ + QStringLiteral(" não atribuído"));
    // The savepoint needs a running transaction to live in.
    tr_->EnsureStarted();
    PontoDaUnidade(Marca);
    try {
        // Declared inside the try, so the mark is gone before the handler rolls back.
        const MarcaUnidade emCurso(this);
        corpo();
    } catch (...) {
        ibsql().Close();
        try {
            PontoDaUnidade(Desfaz);
            PontoDaUnidade(Libera);
        } catch (...) {
            // The failure of the unit is the one to report.
        }
        // Rethrows the body's exception, even after the inner handler swallowed one from the
        // rollback.
        throw;
    }
    PontoDaUnidade(Libera);
    if (confirma) tr_->CommitRetaining();
}

// Inside a running unit of this module the body skips GravaComEspera. Both paths pass false, so
// Unidade itself does not commit.
void ModuloConsulta::UnidadeComEspera(const QString& recusa, const std::function<void()>& corpo) {
    if (!db_ || !tr_) throw ErroConsulta(nome_ + QStringLiteral(": banco de dados ") + banco_ + QStringLiteral(" não atribuído"));
    if (UnidadeEmCurso(*this)) {
        Unidade(corpo, false);
        return;
    }
    GravaComEspera(*tr_, recusa, [&] { Unidade(corpo, false); });
}

// Shares ibsql with the rest of the module, so whatever was open on it is closed first. It is
// closed again on both exits, and the count from ExecSQL is taken before that.
int ModuloConsulta::ComandoNaUnidade(const QStringList& linhas) {
    fb::Query& c = ibsql();
    c.Close();
    c.SQL() = linhas;
    try {
        const int n = c.ExecSQL();
        c.Close();
        return n;
    } catch (...) {
        c.Close();
        throw;
    }
}

ui::DataSource* ModuloConsulta::Listagem(const QString& prefixo, Trata trata, const Monta& monta,
                                         const QString& ordem, const QString& ordemPadrao) {
    return Consulta(trata == Trata::S ? OperacaoM(prefixo) : OperacaoR(prefixo), monta, ordem, ordemPadrao);
}

void ModuloConsulta::Leitura(const QString& prefixo, Trata trata, const Monta& monta, const Le& le) {
    Leitura(trata == Trata::S ? OperacaoM(prefixo) : OperacaoR(prefixo), monta, le);
}

}  // namespace consulta
