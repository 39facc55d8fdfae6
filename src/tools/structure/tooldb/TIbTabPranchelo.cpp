/*
 * Locates, opens or creates the tool database and brings its domains and tables up to the lists
 * defined here. AbreBancoDeDados is the entry: it tries to open the file, builds it when it is
 * missing, and otherwise lets VerificaTabelas add what is lacking. It works on the connection,
 * transaction and statements inherited from TIbTabBase, which must be set beforehand. Tabelas
 * feeds TabEsperadas, so a table's position there is the index the creation methods take.
 */
#include "tools/structure/tooldb/TIbTabPranchelo.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "db/schema/CriacaoExclusiva.h"
#include "fb/Error.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/Dialogs.h"

namespace pranchelo {

using schema::C;
using schema::NN;

// Order matters: CriaTabelas passes 0 for the groups and 1 for the items. A further table would be
// picked up by VerificaTabelas through its index, but CriaTabelas names its tables one by one and
// needs a call of its own for it.
const std::vector<schema::TableDef>& TIbTabPranchelo::Tabelas() {
    static const std::vector<schema::TableDef> tabelas = {
        {"A_01VARIAVEIS_GR", {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR( 200 )")}, {"CODIGO"}, true},
        {"A_02VARIAVEIS_ITENS",
         {NN("CODIGO", "INTEGER"), NN("COD_GR", "INTEGER"), C("DESCRICAO", "VARCHAR( 200 )"),
          C("NOME_VAR", "VARCHAR(100)"), C("CONTEUDO_VAR", "VARCHAR(100)")},
         {"CODIGO"},
         true},
    };
    return tabelas;
}

// The domains of a new file and those added to an opened one: the same
// types, written as each path writes them.
const std::vector<schema::DomainDef>& TIbTabPranchelo::DomainsNovos() {
    static const std::vector<schema::DomainDef> domains = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC(16, 6)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
        {"CODIGO_TALPO", "CREATE DOMAIN CODIGO_TALPO AS CHAR( 20 );"},
    };
    return domains;
}

// Must hold the same names and types as DomainsNovos. A domain added to one list only would make
// new files and upgraded files differ.
const std::vector<schema::DomainDef>& TIbTabPranchelo::DomainsVerifica() {
    static const std::vector<schema::DomainDef> domains = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC( 16, 6 );"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC( 8, 4 );"},
        {"CODIGO_TALPO", "CREATE DOMAIN CODIGO_TALPO AS CHAR( 20 );"},
    };
    return domains;
}

namespace {
QStringList NomesDasTabelas() {
    QStringList nomes;
    for (const schema::TableDef& t : TIbTabPranchelo::Tabelas()) nomes << QString::fromLatin1(t.name);
    return nomes;
}
}  // namespace

TIbTabPranchelo::TIbTabPranchelo() : TabEsperadas(NomesDasTabelas()) {
    pass = SenhaAdministrador();
    MostraCriado = [](const QString& texto) { ui::ShowMessage(texto); };
}

// The default folder is stored in DirDb, so later calls keep it. Asking for the folder also
// creates it when missing, and so does asking for the full database name, which passes through
// here.
QString TIbTabPranchelo::DiretorioBancoDeDados() {
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) Rotinasgerais::CriaDiretorio(DirDb);
    return DirDb;
}

QString TIbTabPranchelo::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("DB_PRANCHELO.GDB");
    return NomeTabDb;
}

QString TIbTabPranchelo::NomeBancoDeDadosSemHost() {
    return MontaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabPranchelo::NomeBancoDeDados() { return ComHost(NomeBancoDeDadosSemHost()); }

// Used for opening and for creating, under the final or the temporary name, so the settings are
// the same on each path.
fb::ConnectParams TIbTabPranchelo::Parametros(const QString& nome) const {
    fb::ConnectParams p = ParametrosDoArquivo(nome);
    p.pageSize = 4096;
    p.defaultCharset = QStringLiteral("WIN1252");
    p.defaultCollation.clear();
    p.forcedWrites = -1;
    return p;
}

void TIbTabPranchelo::CriaBancoDeDados() {
    db->Close();
    db->setParams(Parametros(NomeBancoDeDados()));
    db->Create();
    if (!tr->InTransaction()) tr->StartTransaction();
}

void TIbTabPranchelo::InicializaBancoDeDados() {
    schema::SchemaBuilder(*db, *tr).CreateDomains(DomainsNovos(), false);
}

void TIbTabPranchelo::CriaTabela(int indice) {
    if (indice < 0 || indice >= TabEsperadas.size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabPranchelo::CriaTabela: índice fora da lista: %1").arg(indice));
    // The name comes from TabEsperadas, itself filled from Tabelas(), so the search finds it and
    // the pointer can be used. Index 1 gives A_02VARIAVEIS_ITENS; index 2 is refused above.
    const schema::TableDef* t = schema::FindTable({&Tabelas()}, TabEsperadas[indice]);
    schema::SchemaBuilder(*db, *tr).CreateTable(*t);
}

void TIbTabPranchelo::CriaTabelaA_01VARIAVEIS_GR(int indice) { CriaTabela(indice); }

void TIbTabPranchelo::CriaTabelaA_02VARIAVEIS_ITENS(int indice) { CriaTabela(indice); }

void TIbTabPranchelo::CriaTabelas() {
    InicializaBancoDeDados();
    CriaTabelaA_01VARIAVEIS_GR(0);
    CriaTabelaA_02VARIAVEIS_ITENS(1);
}

// The base class name is required: this method hides the overload that takes a list, so an
// unqualified call would not find it.
void TIbTabPranchelo::VerificaDomains() { TIbTabBase::VerificaDomains(DomainsVerifica()); }

bool TIbTabPranchelo::VerificaTabelas() {
    VerificaDomains();
    // Both named methods pass the index on to CriaTabela, so the index decides which table is
    // made. Failures come out as exceptions, never as a false result.
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) {
        if (k == 0) CriaTabelaA_01VARIAVEIS_GR(k);
        else CriaTabelaA_02VARIAVEIS_ITENS(k);
    }, [this](int k) { return schema::FindTable({&Tabelas()}, TabEsperadas[k]); });
    return true;
}

void TIbTabPranchelo::AbreBancoDeDados() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();

    const QString nome = NomeBancoDeDados();
    db->setParams(Parametros(nome));
    try {
        db->Open();
    } catch (const fb::Error& e) {
        // Only a file that is not there is created; a file that cannot be
        // opened keeps its bytes and its failure is the one reported.
        if (!fb::Database::FileMissing(nome, &e)) throw;
        bool criou = true;
        // On a remote host the file is created directly under its final name. On the local one
        // CriaArquivoExclusivo supplies a temporary name to build under, and its result tells
        // whether this call made the file.
        if (!LocalHost()) {
            CriaBancoDeDados();
            CriaTabelas();
        } else {
            criou = schema::CriaArquivoExclusivo(nome, [this](const QString& temporario) {
                ConstroiBancoNovo(Parametros(temporario), [this] { CriaTabelas(); });
            });
            // The build used the parameters of the temporary name, so the final name is set before
            // opening.
            db->setParams(Parametros(nome));
            db->Open();
        }
        if (!tr->InTransaction()) tr->StartTransaction();
        // A file made here already has its tables, so the check is skipped. When criou is false,
        // no box is shown and control goes on to VerificaTabelas, as for a file that was there
        // from the start.
        if (criou) {
            if (MostraCriado) MostraCriado(QStringLiteral("banco de dados ") + nome + QStringLiteral(" criado"));
            return;
        }
    }
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

// Built on the first call and then shared, so its folder, name and connection settings last for
// the whole run.
TIbTabPranchelo& IbTabPranchelo() {
    static TIbTabPranchelo instancia;
    return instancia;
}

}  // namespace pranchelo
