/*
 * Runs the application database connection from first open to close: every query here, the fifteen
 * pooled ones included, works on the single db and the single transaction tr. Opening hands db and
 * tr to the shared schema builder, then adapts, fills and loads the parameters; closing goes the
 * other way and saves the parameters first. Writes go through ibsql and commit retaining, while
 * reads borrow a pool pair that counts as busy only while its query is open. What the user sees
 * passes through replaceable callbacks, so the module itself decides only what is reported and
 * what is raised.
 */
#include "db/application/Tdmdbapl.h"

#include "db/schema/CriacaoExclusiva.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/TIbTabFiscalApl.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "ui/Dialogs.h"

using Geralbrevanton::OS_CONTRIB_OS;
using Geralbrevanton::OS_ORDEM_DE_SERVICO_1;
using Geralbrevanton::OS_ORDEM_DE_SERVICO_2;
using Geralbrevanton::ParametrosApl;

#include <QCoreApplication>
#include <QMetaObject>
#include <QRegularExpression>

#include <exception>

Tdmdbapl* dmdbapl = nullptr;

// The destructor sets the pointer back to null, so a call made after the module was destroyed
// builds a fresh, unconnected one.
Tdmdbapl& Dmdbapl() {
    if (!dmdbapl) dmdbapl = new Tdmdbapl;
    return *dmdbapl;
}

namespace {

// The main program's settings file, beside the program.
ini::IniFile ArquivoConfiguracao() {
    // Built anew at each call, so the file name version and the password are looked up again each
    // time they are asked for.
    return ini::IniFile(Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"));
}

const QString kParametros = QStringLiteral("PARAMETROS");
// Raised when PegaQueryGenericoVazio finds all pool queries open, which usually means that a
// borrower did not give its pair back.
const QString kSemConsultaLivre = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// The program's own error types are tried first because they carry their text as a QString; for
// other exceptions what() is decoded as UTF-8.
QString MensagemDe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// A table name that may go into a statement: a plain identifier of the
// catalogue's form that names an existing table.
bool NomeTabelaValido(fb::Database& db, const QString& tabela) {
    // One to 31 characters, beginning with a capital letter: AA001_CADORGAOS passes, while a name
    // with a space, a quote or a small letter fails. The catalogue is asked only about names that
    // pass.
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9_$]{0,30}$"));
    return re.match(tabela).hasMatch() && fb::catalog::TableExists(db, tabela);
}

}  // namespace

// The members are bound to db and tr here, so a commit or rollback on tr covers the work of ibsql,
// proc, qr and all pool queries together.
Tdmdbapl::Tdmdbapl() : tr(db), ibsql(db, &tr), proc(db, &tr), qr(db, &tr) {
    fb::ConnectParams p = db.params();
    p.databaseName.clear();
    db.setParams(p);
    for (int i = 0; i < QtdQueriesGenericas; ++i) {
        qrs_.push_back(std::make_unique<fb::Query>(db, &tr));
        qrs_.back()->setObjectName(QStringLiteral("qr%1").arg(i + 1));
        // Each data source keeps a pointer to the query at the same index of qrs_. The queries
        // live behind unique_ptr, so their addresses hold while the vectors grow.
        dss_.push_back(std::make_unique<ui::DataSource>(qrs_.back().get()));
        dss_.back()->setObjectName(QStringLiteral("ds%1").arg(i + 1));
    }
    MostraErro = [](const QString& texto) { ui::dialogs().Message(texto); };
    EncerraAplicacao = [] {
        // Ends the program once control is back in its message loop.
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    };
    // FrAguarde is tested at each message, so the wait window may be created or removed at any
    // time.
    MensagemAguarde = [](const QString& texto) {
        if (FrAguarde) FrAguarde->AcrescentaMensagem(texto);
    };
    RelataErroSql = [](const QString& texto, const QStringList& linhas) { TFrMensBrevanton2::Relata(texto, linhas); };
    RelataErro = [](const QString& texto) { TFrMensBrevanton2::RelataDetalhe(texto, QString()); };
}

// Does not save the parameters: what is still uncommitted is rolled back, so FechaBancoDeDados has
// to run first when they must be kept. Queries close before the transaction ends and the
// connection goes last; errors are swallowed because a destructor must not throw.
Tdmdbapl::~Tdmdbapl() {
    // The schema builder holds queries on this connection: take them back.
    IbTabFiscalApl().AtribuiDb(nullptr);
    IbTabFiscalApl().AtribuiTr(nullptr);
    for (auto& q : qrs_) q->Close();
    qr.Close();
    ibsql.Close();
    try {
        if (tr.InTransaction()) tr.Rollback();
        db.Close();
    } catch (...) {
    }
    if (dmdbapl == this) dmdbapl = nullptr;
}

// ---- where the database is --------------------------------------------------

QString Tdmdbapl::NomeArquivoBancoDeDados() const {
    const QString versao = ArquivoConfiguracao().ReadString(kParametros, QStringLiteral("VERSAO_DB"), QStringLiteral("2"));
    if (versao == QLatin1String("1")) return QStringLiteral("BREVANTON.GDB");
    if (versao == QLatin1String("2")) return QStringLiteral("BREVANTON2.GDB");
    return QStringLiteral("BREVANTON3.GDB");
}

QString Tdmdbapl::PastaBancoDeDados() const { return PastaDados2(true); }

QString Tdmdbapl::CaminhoBancoDeDados() const { return MontaCaminho(PastaBancoDeDados(), NomeArquivoBancoDeDados()); }

QString Tdmdbapl::Servidor() const { return servico.HostArmazenado(); }

QString Tdmdbapl::Usuario() const { return QStringLiteral("SYSDBA"); }

QString Tdmdbapl::Senha() const {
    return ArquivoConfiguracao().ReadString(kParametros, QStringLiteral("SENHA_DB"), QString());
}

// ---- open, close, commands ----------------------------------------------------

void Tdmdbapl::AcrescentaMensagemAguarde(const QString& texto) {
    if (MensagemAguarde) MensagemAguarde(texto);
}

// The builder receives its connection, transaction, login and file location before it opens
// anything. Errors of any step, adaptation and fills included, end in the handlers below, so
// callers get no exception and must look at the connection to know how it went.
void Tdmdbapl::AbreBancoDeDados() {
    try {
        for (auto& q : qrs_) q->Close();
        TIbTabFiscalApl& b = IbTabFiscalApl();
        b.AtribuiDb(&db);
        b.AtribuiTr(&tr);
        b.AtribuiUsuarioNome(Usuario());
        b.AtribuiUsuarioSenha(Senha());
        b.AtribuiHost(Servidor());
        b.AtribuiNomeBancoDeDados(NomeArquivoBancoDeDados());
        b.AtribuiDirBancoDeDados(PastaBancoDeDados());
        // A new file gets its first rows, the version rows of PARAMETROS
        // among them, before it takes its name: a first run that ends badly
        // and a second copy of the program both find them.
        auto adaptaEPreenche = [this] {
            // Layout first, rows second, so that the fills meet the tables in their current form.
            AcrescentaMensagemAguarde(QStringLiteral("adapta banco de dados"));
            AdaptaBancoDeDados();
            AcrescentaMensagemAguarde(QStringLiteral("Preenche Tabelas"));
            PreencheTabelas();
        };
        // Loading adds the version entries in memory when the table lacks them, and saving then
        // writes them, so the order of these two calls matters.
        b.PreparaBancoNovo = [this, adaptaEPreenche] {
            adaptaEPreenche();
            CarregaParametros();
            GravaParametros();
        };
        b.AbreBancoDeDados();
        // The builder outlives this call and the hook captures this module, so it is cleared here
        // and again in both handlers, which an exception reaches without passing this line.
        b.PreparaBancoNovo = nullptr;
        // A file this open did not build (also one another program built
        // meanwhile) is adapted and filled where it lacks something.
        if (!b.criaTabelas) adaptaEPreenche();

        CarregaParametros();
    } catch (const std::exception& e) {
        IbTabFiscalApl().PreparaBancoNovo = nullptr;
        if (MostraErro) MostraErro(QStringLiteral("ERRO ROTINA Tdmdbapl::AbreBancoDeDados: \n") + MensagemDe(e));
        // A disk without room is freed by the user, who then enters again:
        // the program stays on its start page.
        if (EncerraAplicacao && !schema::EhDiscoCheio(e)) EncerraAplicacao();
    } catch (...) {
        IbTabFiscalApl().PreparaBancoNovo = nullptr;
        if (MostraErro) MostraErro(QStringLiteral("ERRO ROTINA Tdmdbapl::AbreBancoDeDados: \nerro desconhecido"));
        // With no exception object to inspect, a full disk cannot be told apart, so this path asks
        // to end in every case.
        if (EncerraAplicacao) EncerraAplicacao();
    }
}

// The parameters need the live connection, so they are written first. If that write raises, the
// steps after it are skipped and the connection stays open.
void Tdmdbapl::FechaBancoDeDados() {
    if (!db.Connected()) return;
    GravaParametros();
    CommitRetaining();
    for (auto& q : qrs_) q->Close();
    qr.Close();
    ibsql.Close();
    if (tr.InTransaction()) tr.Commit();
    db.Close();
}

// A retaining commit makes the work permanent but keeps the transaction context, so pool queries
// that other code holds open can go on being read.
void Tdmdbapl::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

// Replaces whatever text ibsql held, so nothing may rely on that query across a call. A failing
// statement skips the commit, and the next call's opening Close resets the query.
void Tdmdbapl::EnviaComando(const QString& sql) {
    ibsql.Close();
    ibsql.SQL().clear();
    ibsql.SQL() << sql;
    ibsql.ExecSQL();
    CommitRetaining();
    ibsql.Close();
}

void Tdmdbapl::EnviaComandoDb(const QStringList& linhas) {
    try {
        ibsql.Close();
        ibsql.SQL().clear();
        ibsql.SQL() << linhas.join(QLatin1Char('\n'));
        ibsql.ExecSQL();
        CommitRetaining();
        ibsql.Close();
    } catch (const std::exception& e) {
        ibsql.Close();
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbapl::EnviaComandoDb: ") + MensagemDe(e);
        // The original lines are passed rather than the joined text, so that the report can show
        // them one by one.
        if (RelataErroSql) RelataErroSql(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
}

void Tdmdbapl::ListaTabelas(QStringList& lista) {
    lista.clear();
    lista << fb::catalog::TableNames(db);
}

// ---- parameters -------------------------------------------------------------------

void Tdmdbapl::CarregaParametros() {
    // Only the list in memory is completed here; a version entry added below reaches the table
    // with the next GravaParametros.
    ParametrosApl.CarregaDaTabela(qr);
    struct Versao {
        QString grupo, nome, valor;
    };
    const Versao versoes[] = {
        {QStringLiteral("1"), servico.NomeParamVersaoApl(), servico.VersaoAplPrevista()},
        {QStringLiteral("2"), servico.NomeParamVersaoEmp(), servico.VersaoEmpPrevista()},
    };
    for (const Versao& v : versoes) {
        // A stored version is kept even when it differs from the expected one; the expected value
        // serves only where the name is absent. A second run therefore adds nothing.
        if (ParametrosApl.ExisteNome(v.nome)) continue;
        TInfParametro p;
        p.GRUPO = v.grupo;
        p.NOME = v.nome;
        p.VALOR = v.valor;
        ParametrosApl.AdicionaCopia(p);
    }
}

void Tdmdbapl::GravaParametros() {
    try {
        // The names whose values changed are rewritten in one unit of work
        // on tr: on any failure nothing of the write stays and the error is
        // raised.
        ParametrosApl.GravaNaTabela(ibsql);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA Tdmdb::GravaParametros\n") + MensagemDe(e));
    }
}

// ---- generic query pool -----------------------------------------------------------

fb::Query& Tdmdbapl::Qr(int n) { return *qrs_.at(size_t(n - 1)); }

// Numbers start at 1: Ds(1) is index 0 and Ds(15) index 14. Ds(0) or Ds(16) makes at() throw
// std::out_of_range.
ui::DataSource& Tdmdbapl::Ds(int n) { return *dss_.at(size_t(n - 1)); }

// Nothing is reserved: with qr1 open and qr2 closed this returns ds2, and returns ds2 again until
// its query is opened. Open the borrowed query before asking for another pair.
ui::DataSource* Tdmdbapl::PegaQueryGenericoVazio() {
    for (int i = 0; i < QtdQueriesGenericas; ++i)
        if (!qrs_[size_t(i)]->Active()) return dss_[size_t(i)].get();
    return nullptr;
}

void Tdmdbapl::FechaQueryGenerico(ui::DataSource* ds) {
    if (!ds) return;
    FechaQueryGenerico(ds->DataSet());
}

// The filter is removed along with the rows, otherwise the next borrower would read its own result
// through it.
void Tdmdbapl::FechaQueryGenerico(fb::Query* dataSet) {
    if (!dataSet) return;
    dataSet->Close();
    dataSet->setFiltered(false);
    dataSet->setFilter(nullptr);
}

namespace {

// The registration as it may reach the statement: digits only.
qint64 ValorInscricao(const QString& inscricao) {
    // Checked before conversion, because toLongLong turns unreadable text into 0 and the search
    // would then run for registration 0.
    if (!Geralbrevanton::InscricaoNumerica(inscricao))
        throw Rotinasgerais::Erro(QStringLiteral("inscrição estadual inválida: \"") + inscricao + QLatin1Char('"'));
    return inscricao.trimmed().toLongLong();
}

}  // namespace

// Returns a default-built record when no order matches. A full pool raises before the try, so that
// error skips the SQL report; later errors are reported with the statement and raised again.
TInfOrdServ1 Tdmdbapl::ObtemOrdemServico_1(const QString& inscricao) {
    TInfOrdServ1 inf;
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw Rotinasgerais::Erro(kSemConsultaLivre);
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        QStringList& s = q->SQL();
        s.clear();
        // The WHERE on B.INSCRICAO discards orders without a matching B row, so the outer join
        // behaves as an inner one. Joining on CODIGOIMP as well as the number keeps apart equal
        // order numbers that carry different CODIGOIMP values.
        s << QStringLiteral("SELECT ") << QStringLiteral("A.NUMERO,") << QStringLiteral("A.DATA,")
          << QStringLiteral("A.PERIODO_INI,") << QStringLiteral("A.PERIODO_FIM,") << QStringLiteral("A.CAMPO1,")
          << QStringLiteral("A.CAMPO2,") << QStringLiteral("A.CODIGOIMP,") << QStringLiteral("B.OS,")
          << QStringLiteral("B.INSCRICAO,") << QStringLiteral("B.CAMPO1,") << QStringLiteral("B.CAMPO2,")
          << QStringLiteral("B.CAMPO3,") << QStringLiteral("B.CODIGOIMP")
          << QStringLiteral("FROM ") + OS_ORDEM_DE_SERVICO_1 + QStringLiteral(" A")
          << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.OS = A.NUMERO") << QStringLiteral("    AND B.CODIGOIMP = A.CODIGOIMP )")
          << QStringLiteral("WHERE ( ") << QStringLiteral("    ( B.INSCRICAO = :INSCRICAO )") << QStringLiteral(" ) ");
        // Evaluated inside the try, so an invalid registration also gives the pair back and is
        // reported.
        q->ParamByName(QStringLiteral("INSCRICAO")).setAsInteger(ValorInscricao(inscricao));
        q->Open();
        q->First();
        // Only the first row is used, and without an ORDER BY the server decides which one that is
        // when several match.
        if (!q->Eof()) inf.CarregaDados(*q);
        FechaQueryGenerico(q);
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("erro rotina Tdmdbapl::ObtemOrdemServico_1: ") + MensagemDe(e);
        // Copied before the pair is released, since the next borrower overwrites the query's text.
        const QStringList linhas = q->SQL();
        FechaQueryGenerico(q);
        if (RelataErroSql) RelataErroSql(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
    return inf;
}

// Works as ObtemOrdemServico_1 does, but on the second order table, from which no CAMPO2 is
// selected.
TInfOrdServ2 Tdmdbapl::ObtemOrdemServico_2(const QString& inscricao) {
    TInfOrdServ2 inf;
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw Rotinasgerais::Erro(kSemConsultaLivre);
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        QStringList& s = q->SQL();
        s.clear();
        s << QStringLiteral("SELECT ") << QStringLiteral("A.NUMERO,") << QStringLiteral("A.CAMPO1,")
          << QStringLiteral("A.DATA,") << QStringLiteral("A.PERIODO_INI,") << QStringLiteral("A.PERIODO_FIM,")
          << QStringLiteral("A.CODIGOIMP,") << QStringLiteral("B.OS,") << QStringLiteral("B.INSCRICAO,")
          << QStringLiteral("B.CAMPO1,") << QStringLiteral("B.CAMPO2,") << QStringLiteral("B.CAMPO3,")
          << QStringLiteral("B.CODIGOIMP") << QStringLiteral("FROM ") + OS_ORDEM_DE_SERVICO_2 + QStringLiteral(" A")
          << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.OS = A.NUMERO") << QStringLiteral("    AND B.CODIGOIMP = A.CODIGOIMP )")
          << QStringLiteral("WHERE ( ") << QStringLiteral("    ( B.INSCRICAO = :INSCRICAO )") << QStringLiteral(" ) ");
        q->ParamByName(QStringLiteral("INSCRICAO")).setAsInteger(ValorInscricao(inscricao));
        q->Open();
        q->First();
        if (!q->Eof()) inf.CarregaDados(*q);
        FechaQueryGenerico(q);
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("erro rotina Tdmdbapl::ObtemOrdemServico_2: ") + MensagemDe(e);
        const QStringList linhas = q->SQL();
        FechaQueryGenerico(q);
        if (RelataErroSql) RelataErroSql(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
    return inf;
}

// On success the pair is returned open and stays out of the pool until FechaQueryGenerico; on
// failure it is already released here.
ui::DataSource* Tdmdbapl::AbreMaxCodigoTab(const QString& tabela) {
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw Rotinasgerais::Erro(kSemConsultaLivre);
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        // Cleared before the name is checked, so the report on a rejected name does not show an
        // earlier borrower's statement.
        q->SQL().clear();
        // Only a table of the catalogue reaches the statement (names without
        // quotes, as the program writes them, in any letter case).
        const QString nome = tabela.trimmed().toUpper();
        // A table name cannot be bound as a parameter, so it is checked before being joined to the
        // text. For example, " aa001_cadorgaos " becomes AA001_CADORGAOS and is then looked up.
        if (!NomeTabelaValido(db, nome))
            throw Rotinasgerais::Erro(QStringLiteral("tabela não encontrada no banco de dados: \"") + tabela +
                                      QLatin1Char('"'));
        q->SQL() << QStringLiteral("SELECT MAX(CODIGO) FROM ") + nome;
        q->Open();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbapl::AbreMaxCodigoTab: ") + MensagemDe(e);
        const QStringList linhas = q->SQL();
        FechaQueryGenerico(q);
        if (RelataErroSql) RelataErroSql(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
    return ds;
}

qint64 Tdmdbapl::ObtemMaxCodigoTab(const QString& tabela) {
    // Called outside the try because AbreMaxCodigoTab has already reported its own failure and
    // released the pair; inside, the user would see two reports.
    ui::DataSource* ds = AbreMaxCodigoTab(tabela);
    fb::Query* q = ds->DataSet();
    try {
        q->First();
        // MAX without GROUP BY gives one row even for an empty table, holding NULL, so that case
        // goes through AsInt64 and not through the Eof branch.
        const qint64 n = q->Eof() ? 0 : q->Fields(0).AsInt64();
        FechaQueryGenerico(ds);
        return n;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbapl::ObtemMaxCodigoTab: ") + MensagemDe(e);
        const QStringList linhas = q->SQL();
        FechaQueryGenerico(ds);
        if (RelataErroSql) RelataErroSql(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
}
