/*
 * Opens the query builder's own database and creates the domains and tables it lacks.
 * AbreBancoDeDados does the whole sequence: it closes what is open, sets the connection
 * parameters, connects, makes sure a transaction is active and calls VerificaTabelas. The db and
 * tr objects and the database name must be supplied beforehand, otherwise an fb::Error is thrown.
 * The table list drives both the expected names and the creation by index.
 */
#include "queries/builder/TIbTabMontaSql.h"

#include "common/Rotinasgerais.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Error.h"
#include "common/Geralbrevanton_4.h"
#include "common/TVarDb.h"

namespace {

const std::vector<schema::DomainDef>& Domains() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC( 8, 4 );"},
    };
    return d;
}

using schema::C;
using schema::NN;

const std::vector<schema::TableDef>& Tabelas() {
    // Built on first use, which matters because the global instance below calls this from its
    // constructor during static initialization.
    static const std::vector<schema::TableDef> t = {
        {"SQLUSER_01_CAD",
         {NN("CODIGO", "INTEGER"), C("TITULO", "VARCHAR(80)"), C("DESCRICAO", "VARCHAR(1000)"),
          C("CODGRUPO", "INTEGER")},
         {"CODIGO"},
         true},
        {"SQLUSER_02_DET",
         {NN("CODIGO", "INTEGER"), C("CODCADASTRO", "INTEGER"), C("DESCRICAO", "VARCHAR(1000)"),
          C("ITEMGRUPO", "INTEGER"), C("TEXTOSQL", "VARCHAR(20000)")},
         {"CODIGO"},
         true},
        {"SQL_03PRESVARS_GR", {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(200)")}, {"CODIGO"}, true},
        {"SQL_04PRESVARS_ITENS",
         {NN("CODIGO", "INTEGER"), NN("COD_GR", "INTEGER"), C("DESCRICAO", "VARCHAR(200)"),
          C("NOME_VAR", "VARCHAR(100)"), C("CONTEUDO_VAR", "VARCHAR(100)")},
         {"CODIGO"},
         true},
    };
    return t;
}

}  // namespace

TIbTabMontaSql::TIbTabMontaSql() {
    // Names are added in list order, so index k in TabEsperadas is also index k in Tabelas(), as
    // CriaTabela requires.
    for (const schema::TableDef& t : Tabelas()) TabEsperadas << QString::fromLatin1(t.name);
    pass = SenhaAdministradorDb();
}

TIbTabMontaSql::~TIbTabMontaSql() = default;

QString TIbTabMontaSql::DiretorioBancoDeDados() {
    // The default folder applies only while DirDb is empty; a missing folder is created in either
    // case.
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) Rotinasgerais::CriaDiretorio(DirDb);
    return DirDb;
}

QString TIbTabMontaSql::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty())
        throw fb::Error(
            QStringLiteral("ERRO EM TIbTabMontaSql::NomeArquivoBancoDeDados: faltou indicar o banco de dados"));
    return NomeTabDb;
}

QString TIbTabMontaSql::NomeBancoDeDadosSemHost() {
    const QString pasta = DiretorioBancoDeDados();
    return LocalizaCaminho(pasta, NomeArquivoBancoDeDados());
}

QString TIbTabMontaSql::NomeBancoDeDados() {
    return ComHost(NomeBancoDeDadosSemHost());
}

void TIbTabMontaSql::VerificaDomains() { TIbTabBase::VerificaDomains(Domains()); }

void TIbTabMontaSql::CriaTabela(int ix) {
    if (ix < 0 || ix >= int(Tabelas().size()))
        throw fb::Error(QStringLiteral("erro rotina TIbTabMontaSql::CriaTabela: índice fora da lista: %1").arg(ix));
    schema::SchemaBuilder(*db, *tr).CreateTable(Tabelas()[size_t(ix)]);
}

bool TIbTabMontaSql::VerificaTabelas() {
    // Domains come first, since a table can only use a domain that already exists.
    VerificaDomains();
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&Tabelas()}, TabEsperadas[k]); });
    // Failures leave as exceptions, so a return means the check finished.
    return true;
}

void TIbTabMontaSql::AbreBancoDeDados() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();
    // Starting from a copy keeps the parameters not set below.
    fb::ConnectParams p = db->params();
    p.databaseName = NomeBancoDeDados();
    p.user = user;
    p.password = pass;
    p.dialect = 3;
    db->setParams(p);
    db->Open();
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

namespace {
TIbTabMontaSql& instancia() {
    static TIbTabMontaSql i;
    return i;
}
}  // namespace

TIbTabMontaSql& IbTabMontaSql = instancia();
