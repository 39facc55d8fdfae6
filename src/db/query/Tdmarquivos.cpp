/*
 * Gives the application its access to the audit database: opening tables, running commands,
 * marking and reading dependency states, and listing the exercise years of the current
 * establishment, besides reading and writing INI values. AtribuiDb has to supply the connection
 * before the database methods are used. Listings come back as data sources for the caller to read,
 * while the year lists go through the application module's Leitura with a callback that consumes
 * the rows. Several methods catch errors and hand them to Falha with the operation's name; others
 * let them pass to the caller.
 */
#include "db/query/Tdmarquivos.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivosapl.h"
#include "ini/IniFile.h"
#include "records/TInfServico.h"
#include "text/ItensNaJanela.h"

#include <QComboBox>

#include <QRegularExpression>

#include <utility>

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::TextoDoErro;

Tdmarquivos* dmarquivos = nullptr;

namespace {

const QString kDependencias = QStringLiteral("AA_014_DEPEND");

}  // namespace

Tdmarquivos::Tdmarquivos() : ModuloConsulta(QStringLiteral("Tdmarquivos"), QStringLiteral("da auditoria")) {}
Tdmarquivos::~Tdmarquivos() = default;

void Tdmarquivos::AtribuiDb(fb::Database* db, fb::Transaction* tr) {
    // The tables were built on the previous database, so they are dropped before the connection
    // changes.
    tbAudEmp_.reset();
    tbAudPer_.reset();
    tbAudEstab_.reset();
    LigaConexao(db, tr);
    // Windows that close the audit database when they end (the
    // service-order import) leave it to the next pooled query to attach it
    // again; the open-and-prepare sequence is not repeated then.
    pool_.DefineReconexao(true);
    // Without a database the three tables stay null.
    if (!db) return;
    // Named only: the catalogue is read when a table is opened.
    const std::pair<std::unique_ptr<fb::Table>*, const char*> tabelas[] = {
        {&tbAudEmp_, "AUD_01_EMPRESA"}, {&tbAudPer_, "AUD_03_PERIODO"}, {&tbAudEstab_, "AUD_02_ESTAB"}};
    // Each pair holds the address of a member, so the loop fills tbAudEmp_, tbAudPer_ and
    // tbAudEstab_ themselves. Without a transaction from the caller, the tables work in the
    // database's default one.
    for (const auto& t : tabelas) {
        *t.first = std::make_unique<fb::Table>(*db, tr ? tr : &db->DefaultTransaction());
        (*t.first)->setTableName(QString::fromLatin1(t.second));
    }
}

// ============================================================ pool and commands

ui::DataSource* Tdmarquivos::AbreTabela(const QString& tabela, const QString& ordem) {
    ui::DataSource* ds = pool_.PegaQueryLivre();
    // A table name cannot be a bound parameter and is joined to the statement as text, so it must
    // be a plain identifier and exist as a table or view. Firebird keeps unquoted names in upper
    // case, hence the lookup of "aud_01_empresa" as AUD_01_EMPRESA.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!nome.match(tabela).hasMatch() ||
        !(fb::catalog::TableExists(*db_, tabela.toUpper()) || fb::catalog::ViewExists(*db_, tabela.toUpper())))
        throw ErroConsulta(QStringLiteral("tabela inexistente: ") + tabela);
    fb::Query* q = ds->DataSet();
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT * FROM ") + tabela;
    // The order is a column list like every other order text.
    if (!ordem.isEmpty()) q->SQL() << QStringLiteral("order by ") + consulta::ListaOrdem(ordem, {});
    // The query stays open, because the caller reads the rows through the returned data source.
    q->Open();
    return ds;
}

void Tdmarquivos::ExecutaComando(const QString& texto) {
    // When comando_ is set it takes the whole command over: nothing is executed or committed here.
    if (comando_) {
        comando_(texto);
        return;
    }
    fb::Query& c = ibsql();
    c.Close();
    c.setSql(texto);
    // The command query is shared, so it is closed after a failure too, before the error goes on
    // to the caller. The commit below is then not reached.
    try {
        c.ExecSQL();
        c.Close();
    } catch (...) {
        c.Close();
        throw;
    }
    // CommitRetaining makes the change permanent but keeps the transaction context, so cursors
    // open in it are not lost.
    if (tr_->InTransaction()) tr_->CommitRetaining();
}

void Tdmarquivos::EnviaComandoDb(const QString& sql) { ExecutaComando(sql); }

// The lines form one statement, not a series of them. Unlike the overload for a single text, which
// lets exceptions through, this one hands them to Falha together with the lines.
void Tdmarquivos::EnviaComandoDb(const QStringList& lista) {
    try {
        ExecutaComando(lista.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n") + TextoDoErro(e), Trata::S, lista);
    }
}

int Tdmarquivos::PegaGenProcedure(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc(), tabela); }

ini::IniFile* Tdmarquivos::Ini() const {
    // A file set in ini_ goes before the application's global one. The result is never null, which
    // GravaIni and LeIni rely on.
    ini::IniFile* arquivo = ini_ ? ini_ : IniAplicacao;
    if (!arquivo) throw ErroConsulta(QStringLiteral("objeto INI não inicializado"));
    return arquivo;
}

void Tdmarquivos::GravaIni(const QString& secao, const QString& chave, const QString& valor) {
    Ini()->WriteString(secao, chave, valor);
}

QString Tdmarquivos::LeIni(const QString& secao, const QString& chave, const QString& padrao) {
    return Ini()->ReadString(secao, chave, padrao);
}

QString Tdmarquivos::NomeBancoDeDados() const { return db_ ? db_->params().databaseName : QString(); }

QString Tdmarquivos::NomeServidor() const {
    if (servidor_) return servidor_();
    const QString nome = NomeBancoDeDados();
    if (!fb::Database::IsRemoteName(nome)) return QStringLiteral("LOCALHOST");
    // Cuts off the file part and the one separator before it: if FilePart gives "/dados/aud.fdb"
    // (14 characters) for "srv:/dados/aud.fdb" (18), the first 3 remain, "srv".
    return nome.left(nome.size() - fb::Database::FilePart(nome).size() - 1);
}

// ======================================================== dependency register

void Tdmarquivos::RegistraDependenciaOk(int codigo, fb::Transaction* tr) {
    QStringList linhas;
    try {
        // The range check stands inside the try, so a wrong code is reported through Falha like a
        // database error, with linhas still empty.
        if (codigo < 1 || codigo > 5)
            throw ErroConsulta(QStringLiteral("PARAMETRO INCORRETO EM Tdmarquivos::RegistraDependenciaOk: ") +
                               QString::number(codigo));
        // An UPDATE that finds no row is no error in Firebird, so a code absent from the table
        // passes without a mark.
        linhas << QStringLiteral("UPDATE ") + kDependencias << QStringLiteral("SET ESTADO = 1")
               << QStringLiteral("WHERE CODIGO = ") + QString::number(codigo);
        // In a unit of work of its own caller the mark goes with that unit.
        std::unique_ptr<fb::Query> propria;
        // With tr the update runs in a query of its own on that transaction; otherwise it uses the
        // shared command query. No commit follows in either case, unlike in ExecutaComando.
        if (tr) propria = std::make_unique<fb::Query>(*db_, tr);
        fb::Query& c = propria ? *propria : ibsql();
        c.Close();
        c.SQL() = linhas;
        try {
            c.ExecSQL();
        } catch (...) {
            c.Close();
            throw;
        }
        c.Close();
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO Tdmarquivos::RegistraDependenciaOk\n") + TextoDoErro(e), Trata::S, linhas);
    }
}

int Tdmarquivos::VerificaSeDependenciaOk(int codigo) {
    const QString prefixo = QStringLiteral("erro rotina Tdmarquivos::VerificaSeDependenciaOk:");
    ui::DataSource* ds = pool_.PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    // The answer stays 0 when the code has no row or its ESTADO is NULL, and also after an error
    // if Falha returns.
    int estado = 0;
    try {
        if (codigo < 1 || codigo > 3)
            throw ErroConsulta(QStringLiteral("PARAMETRO INCORRETO EM Tdmarquivos::VerificaSeDependenciaOk: ") +
                               QString::number(codigo));
        q->Close();
        q->SQL().clear();
        q->SQL() << QStringLiteral("SELECT * FROM ") + kDependencias
                 << QStringLiteral("WHERE CODIGO = ") + QString::number(codigo);
        q->Open();
        q->First();
        if (!q->Eof() && !q->FieldByName(QStringLiteral("ESTADO")).IsNull())
            estado = q->FieldByName(QStringLiteral("ESTADO")).AsInteger();
        // Only the number leaves this method, so the pooled query is closed on success and on
        // failure alike, once ESTADO has been copied.
        consulta::QueryPool::FechaQueryGenerico(q);
    } catch (const std::exception& e) {
        consulta::QueryPool::FechaQueryGenerico(q);
        Falha(prefixo + TextoDoErro(e), Trata::R, {});
    }
    return estado;
}

ui::DataSource* Tdmarquivos::Aud_Dependencia() {
    return Listagem(QStringLiteral("ERRO Tdmarquivos::Aud_Dependencia\n"), Trata::S, [](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + kDependencias << QStringLiteral("ORDER BY CODIGO");
    });
}

ui::DataSource* Tdmarquivos::Aud_QualDependencia(const QString& codigo) {
    return Listagem(QStringLiteral("ERRO Tdmarquivos::Aud_QualDependencia\n"), Trata::S, [&codigo](QStringList& l) {
        // The code is converted before the first line is added, so an exception here leaves no
        // half-built statement in l.
        const QString n = InteiroSql(codigo);
        l << QStringLiteral("SELECT * FROM ") + kDependencias << QStringLiteral("WHERE CODIGO = ") + n;
    });
}

// ================================================ exercise years of the audit

void Tdmarquivos::LeExercicios(const char* nome, bool ordenado, const Le& le) {
    // A module set in apl_ goes before the global one. The parameter nome serves only the error
    // texts and should be the calling method's name; the rows themselves are handled by le.
    Tdmarquivosapl* apl = apl_ ? apl_ : dmarquivosapl;
    if (!apl) throw ErroConsulta(QStringLiteral("módulo de consultas da aplicação inexistente"));
    const QString operacao = QStringLiteral("Tdmarquivos::") + QLatin1String(nome);
    apl->Leitura(consulta::OperacaoM(QStringLiteral("ERRO ROTINA ") + operacao + QStringLiteral(": "),
                                     QStringLiteral("erro rotina ") + operacao + QLatin1Char(':')),
                 [ordenado](QStringList& l) {
                     // The statement of the application module's year list, by
                     // the establishment's key instead of its CNPJ.
                     Tdmarquivosapl::SqlExercicios(
                         l, QStringLiteral("WHERE A.CODESTAB = ") + InteiroSql(servico.Estab.CODIGO), ordenado);
                 },
                 le);
}

namespace {
int AnoDoExercicio(const fb::Query& q) {
    // The year comes from the start date alone, so an exercise that runs into the next year counts
    // under the one it began in.
    return consulta::AnoDaDataAvisa(q.FieldByName(QStringLiteral("DATA_INICIO")).AsString());
}
}  // namespace

void Tdmarquivos::PreenchePeriodoAnos(QStringList& lista) {
    LeExercicios("PreenchePeriodoAnos", true, [&lista](fb::Query& q) { Tdmarquivosapl::LeAnosExercicios(q, lista); });
}

void Tdmarquivos::PreencheComboAnos(QComboBox* combo, bool todos) {
    // Emptied before the years are read, so a failed read does not leave the years of another
    // establishment on show.
    combo->clear();
    QStringList anos;
    PreenchePeriodoAnos(anos);
    combo->addItems(text::ItensParaJanela(anos));
    // This entry comes last: with two years it has index 2, and the selection below falls on the
    // first year. With no years it is the only entry and gets selected.
    if (todos) combo->addItem(QStringLiteral("TODOS OS ANOS"));
    if (combo->count() > 0) combo->setCurrentIndex(0);
}

void Tdmarquivos::PreenchePeriodoAnosDescricao(QStringList& lista) {
    LeExercicios("PreenchePeriodoAnosDescricao", true, [&lista](fb::Query& q) {
        // The list is cleared inside the callback, so it keeps its old content when the read fails
        // before reaching it.
        lista.clear();
        for (; !q.Eof(); q.Next())
            lista << QStringLiteral("Ano: ") + QString::number(AnoDoExercicio(q)) + QStringLiteral(" --> Descrição :") +
                         q.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral(" --> Inicio: ") +
                         q.FieldByName(QStringLiteral("DATA_INICIO")).AsString() + QStringLiteral(" --> Final: ") +
                         q.FieldByName(QStringLiteral("DATA_FINAL")).AsString();
    });
}

QString Tdmarquivos::StringPeriodoAnos() {
    QStringList anos;
    LeExercicios("StringPeriodoAnos", false, [&anos](fb::Query& q) {
        // The years are joined as they come, for example "2010, 2011". No order is requested and
        // repeated years are not filtered here; without exercises the text is empty.
        for (; !q.Eof(); q.Next()) anos << QString::number(AnoDoExercicio(q));
    });
    return anos.join(QStringLiteral(", "));
}
