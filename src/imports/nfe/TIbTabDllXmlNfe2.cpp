/*
 * Opens the database that holds the NF-e XML store and adds the domains and tables it lacks.
 * AbreOuCriaBanco sets the parameters, opens the connection, makes sure a transaction is running
 * and passes to VerificaTabelas, which settles the domains before the tables. CriaTabelas is the
 * path for a database that has none of them. Both paths work by position in TabEsperadas, which
 * must match the position in Definicoes.
 */
#include "imports/nfe/TIbTabDllXmlNfe2.h"

#include "common/Rotinasgerais.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "common/Geralbrevanton_4.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const std::vector<schema::DomainDef>& DomainsNovos() {
    // Same names and types as DomainsFaltantes, only without the closing semicolon; a change of
    // precision belongs in both lists, or new and completed databases would differ.
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC(16,6)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
    };
    return d;
}

const std::vector<schema::DomainDef>& DomainsFaltantes() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC( 16, 6 );"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC( 8, 4 );"},
    };
    return d;
}

}  // namespace

TIbTabDllXmlNfe2::TIbTabDllXmlNfe2() {
    // Copying the names in definition order is what makes index k mean the same table in both
    // lists.
    for (const schema::TableDef& t : Definicoes()) TabEsperadas << QString::fromLatin1(t.name);
}

TIbTabDllXmlNfe2::~TIbTabDllXmlNfe2() = default;

QString TIbTabDllXmlNfe2::DiretorioBancoDeDados() {
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) Rotinasgerais::CriaDiretorio(DirDb);
    return DirDb;
}

QString TIbTabDllXmlNfe2::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("DADOSXML.GDB");
    return NomeTabDb;
}

QString TIbTabDllXmlNfe2::NomeBancoDeDadosSemHost() {
    // Asking for the path may create the folder, and it fills DirDb and NomeTabDb with their
    // defaults when they are empty.
    return LocalizaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabDllXmlNfe2::NomeBancoDeDados() {
    return ComHost(NomeBancoDeDadosSemHost());
}

fb::ConnectParams TIbTabDllXmlNfe2::Parametros() {
    fb::ConnectParams p;
    p.databaseName = NomeBancoDeDados();
    p.user = user;
    p.password = pass;
    return p;
}

void TIbTabDllXmlNfe2::AbreOuCriaBanco() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    // Closed first, so that the new parameters apply to the Open below even when db was already
    // connected.
    db->Close();
    db->setParams(Parametros());
    // The file belongs to the audit schema builder: a file that cannot be
    // opened is reported as it is, never created here.
    db->Open();
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

void TIbTabDllXmlNfe2::InicializaBancoDeDados() {
    schema::SchemaBuilder(*db, *tr).CreateDomains(DomainsNovos(), false);
}

void TIbTabDllXmlNfe2::VerificaDomains() { TIbTabBase::VerificaDomains(DomainsFaltantes()); }

bool TIbTabDllXmlNfe2::VerificaTabelas() {
    VerificaDomains();
    // The first callback creates a table by its position, the second finds its definition by name.
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&Definicoes()}, TabEsperadas[k]); });
    return true;
}

void TIbTabDllXmlNfe2::CriaTabelas() {
    InicializaBancoDeDados();
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
}

void TIbTabDllXmlNfe2::CriaTabela(int ix) {
    const auto& defs = Definicoes();
    // With 70 definitions, 0 to 69 pass; -1 and 70 raise the error instead of reading outside the
    // vector.
    if (ix < 0 || size_t(ix) >= defs.size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabDllXmlNfe2::CriaTabela: tabela sem definição no índice %1").arg(ix));
    schema::SchemaBuilder(*db, *tr).CreateTable(defs[size_t(ix)]);
}

TIbTabDllXmlNfe2& IbTabDllXmlNfe2() {
    static TIbTabDllXmlNfe2 instancia;
    return instancia;
}
