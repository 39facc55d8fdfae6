/*
 * Defines the accounting tables of a sample database and opens that database, creating the file
 * first when it is local and missing. AbreBancoDeDados leads: it may call CriaBancoDeDados,
 * reopens the connection and then either creates the full set of tables or only those lacking, as
 * the criaTabelas flag says. The file name must be given beforehand, and so must the connection
 * and the transaction. Table definitions live in one list whose positions match TabEsperadas, and
 * FechaBancoDeDados ends the session with a commit.
 */
#include "tools/structure/tooldb/TIbTabelas3.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "tools/structure/shell/IniArquivos.h"

#include <QSet>

namespace pranchelo {

using schema::C;
using schema::ColumnDef;
using schema::NN;

namespace {

// Shared by DIARIO and PART_PADRAO_D, so a column changed here changes both.
std::vector<ColumnDef> Diario() {
    return {NN("CODIGO", "integer"),     C("DATA", "date"),          C("CODPARTIDA", "integer"),
            C("CENTROCUSTO", "integer"), C("NOTASEXPLIC", "integer"), C("CONTA", "varchar (20)"),
            C("HISTORICO", "varchar (100)"), C("VALOR", "decimal(16,2)"), C("DC", "varchar (1)"),
            C("CONTROLE", "integer"),    C("OUTROS", "varchar (10)")};
}

// Shared by PARTIDAS, which has a key, and PART_PADRAO_M, which is defined without one.
std::vector<ColumnDef> Partidas() {
    return {NN("CODIGO", "integer"),        C("DESCRICAO", "varchar (60)"), C("DATA", "date"),
            C("OPERADOR", "varchar (15)"),  C("DEPARTAMETO", "integer"),    C("CONTROLE", "integer"),
            C("CODIGOARQUIVO", "integer"),  C("CODIGOLOTE", "integer"),     C("EXTERNOTIPO", "integer"),
            C("EXTERNOCHAVEPRI", "integer"), C("FILIAL", "integer"),        C("CAIXACONTA", "varchar (20)"),
            C("CAIXAHIST", "varchar (60)"), C("CAIXATIPO", "integer"),      C("DOCTOCOD", "smallint"),
            C("DOCTONUM", "smallint"),      C("DOCTONUMCONTABIL", "integer")};
}

std::vector<ColumnDef> Balancete() {
    std::vector<ColumnDef> c = {NN("CODIGO", "varchar (20)"), C("CODRED", "varchar (4)"), C("NOME", "varchar (32)"),
                                C("TIPO", "varchar (1)")};
    // The names outlive the call: the definitions keep pointers to them.
    static const QList<QByteArray> nomes = [] {
        QList<QByteArray> n;
        // Two names per turn, with the number padded to two digits: 1 gives DEBCTA01 and CRECTA01,
        // 12 gives DEBCTA12 and CRECTA12. The 24 names follow the four fixed columns, 28 in all.
        for (int p = 1; p <= 12; ++p)
            n << QStringLiteral("DEBCTA%1").arg(p, 2, 10, QLatin1Char('0')).toLatin1()
              << QStringLiteral("CRECTA%1").arg(p, 2, 10, QLatin1Char('0')).toLatin1();
        return n;
    }();
    for (const QByteArray& n : nomes) c.push_back(C(n.constData(), "decimal(16,2)"));
    return c;
}

// Must stay above IbTabelas3. Constructing that global calls Tabelas(), which copies this list,
// and globals of one source file are built from top to bottom.
const std::vector<const char*> kCodigo = {"CODIGO"};

}  // namespace

// The order is the creation order, and CriaTabela uses the position directly, from 0 for BALANCETE
// to 13 for TIPOSCONTA. PARAMETROS and PART_PADRAO_M carry an empty key list and false as their
// last value; the other tables have CODIGO as key.
const std::vector<schema::TableDef>& TIbTabelas3::Tabelas() {
    static const std::vector<schema::TableDef> tabelas = {
        {"BALANCETE", Balancete(), kCodigo, true},
        {"CENTROSCUSTOS", {NN("CODIGO", "integer"), C("DESCRICAO", "varchar (60)"), C("CONTROLE", "integer")}, kCodigo, true},
        {"CONTASCAIXA", {NN("CODIGO", "varchar (20)"), C("CONTROLE", "integer")}, kCodigo, true},
        {"DEPARTAMENTOS", {NN("CODIGO", "integer"), C("DESCRICAO", "varchar (60)"), C("CONTROLE", "integer")}, kCodigo, true},
        {"DIARIO", Diario(), kCodigo, true},
        {"DISTRIB_LUCRO",
         {NN("CODIGO", "integer"), C("CONTA", "varchar (20)"), C("HISTORICO", "varchar (80)"),
          C("PERC_DISTRIB", "decimal(16,2)"), C("VALOR_DISTRIB", "decimal(16,2)"), C("VALOR_SALDO", "decimal(16,2)")},
         kCodigo,
         true},
        {"LOTES", {NN("CODIGO", "integer"), C("DESCRICAO", "varchar (60)"), C("DATA", "date"), C("CONTROLE", "integer")},
         kCodigo,
         true},
        {"NOTASDIARIO",
         {NN("CODIGO", "integer"), C("TIPOANOTACAO", "integer"), C("CODIGOLOTE", "integer"),
          C("CODIGOPARTIDA", "integer"), C("CODIGOLANCAMENTO", "integer"), C("ANOTACAO", "varchar (100)"),
          C("CONTROLE", "integer")},
         kCodigo,
         true},
        {"PARAMETROS", {C("NOME", "varchar (80)"), C("VALOR", "varchar (100)")}, {}, false},
        {"PARTIDAS", Partidas(), kCodigo, true},
        {"PART_PADRAO_D", Diario(), kCodigo, true},
        {"PART_PADRAO_M", Partidas(), {}, false},
        {"PLANOCONTAS",
         {NN("CODIGO", "varchar (20)"), C("CODIGOPLANO", "integer"), C("NOME", "varchar (60)"), C("CODRED", "varchar (4)"),
          C("ABREV", "varchar (20)"), C("TIPO", "varchar (1)"), C("DEBITOS", "double precision"),
          C("CREDITOS", "double precision")},
         kCodigo,
         true},
        {"TIPOSCONTA", {NN("CODIGO", "varchar (1)"), C("DESCRICAO", "varchar (40)"), C("RESULTADO", "varchar (1)")},
         kCodigo,
         true},
    };
    return tabelas;
}

namespace {
QStringList Nomes() {
    QStringList n;
    for (const schema::TableDef& t : TIbTabelas3::Tabelas()) n << QString::fromLatin1(t.name);
    return n;
}
}  // namespace

// Built before main runs, when the constructor only collects table names; no file or connection is
// touched until a method is called.
TIbTabelas3 IbTabelas3;

TIbTabelas3::TIbTabelas3() : TabEsperadas(Nomes()) {}

// DirDb is taken as a folder below the base, and the defaults are worked out afresh at each call
// without being stored. With both members empty the result is "Dados" under the program folder. A
// missing folder is created as a side effect.
QString TIbTabelas3::DiretorioBancoDeDados() {
    const QString base = DirBase.isEmpty() ? Rotinasgerais::DiretorioAplicacao() : DirBase;
    const QString pasta = MontaCaminho(base, DirDb.isEmpty() ? QStringLiteral("Dados") : DirDb);
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    return pasta;
}

QString TIbTabelas3::NomeArquivoBancoDeDados() {
    // There is no default name here, so opening without one ends in this error.
    if (NomeTabDb.isEmpty()) throw fb::Error(QStringLiteral("Nome arquivo Banco de Dados não definido"));
    return NomeTabDb;
}

QString TIbTabelas3::NomeBancoDeDadosSemHost() {
    // Kept as a separate step so the folder is settled before the name is asked for; the order in
    // which two call arguments are evaluated is not fixed.
    const QString pasta = DiretorioBancoDeDados();
    return MontaCaminho(pasta, NomeArquivoBancoDeDados());
}

QString TIbTabelas3::NomeBancoDeDados() { return ComHost(NomeBancoDeDadosSemHost()); }

// A file on another host cannot be looked up from here, so it counts as existing. AbreBancoDeDados
// therefore never creates a remote file, and a failure to open one reaches the caller.
bool TIbTabelas3::ExisteBancoDeDados() {
    if (!LocalHost()) return true;
    return Rotinasgerais::ExisteArquivo(NomeBancoDeDadosSemHost());
}

fb::ConnectParams TIbTabelas3::Parametros(const QString& nome) const {
    fb::ConnectParams p = ParametrosDoArquivo(nome);
    // The administrator's account replaces whatever user and password ParametrosDoArquivo
    // supplied.
    p.user = QStringLiteral("SYSDBA");
    p.password = SenhaAdministrador();
    p.pageSize = 4096;
    // The sample file is made without a character set of its own.
    p.defaultCharset.clear();
    p.defaultCollation.clear();
    p.forcedWrites = -1;
    return p;
}

void TIbTabelas3::CriaBancoDeDados() {
    db->Close();
    db->setParams(Parametros(NomeBancoDeDados()));
    db->Create();
    // Set only after Create has succeeded; AbreBancoDeDados reads it to choose between creating
    // the tables and checking them.
    criaTabelas = true;
}

void TIbTabelas3::AbreBancoDeDados() {
    // Cleared first, so a true left by an earlier creation does not make an existing file go
    // through CriaTabelas.
    criaTabelas = false;
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    if (!ExisteBancoDeDados()) CriaBancoDeDados();
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    // The connection is closed and opened again even just after a creation, so new and existing
    // files follow the same path from here on.
    db->Close();
    db->setParams(Parametros(NomeBancoDeDados()));
    db->Open();
    if (!tr->InTransaction()) tr->StartTransaction();
    // If creating the tables stops halfway, the file remains. The next call finds it, leaves the
    // flag false and lets VerificaTabelas add the tables still missing.
    if (criaTabelas) CriaTabelas();
    else VerificaTabelas();
}

bool TIbTabelas3::VerificaTabelas() {
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&Tabelas()}, TabEsperadas[k]); });
    return true;
}

void TIbTabelas3::CriaTabelas() {
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
}

void TIbTabelas3::CriaTabela(int ix) {
    if (ix < 0 || size_t(ix) >= Tabelas().size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabelas3::CriaTabela: índice fora da lista: %1").arg(ix));
    schema::SchemaBuilder(*db, *tr).CreateTable(Tabelas()[size_t(ix)]);
}

void TIbTabelas3::FechaBancoDeDados() {
    // The commit comes before the closes, so pending work is kept. Each pointer is tested, which
    // lets this be called even when nothing was ever assigned.
    if (tr && tr->InTransaction()) tr->Commit();
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    if (db) db->Close();
}

}  // namespace pranchelo
