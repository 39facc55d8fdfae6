/*
 * Opens the unified database at its local path, building a new file with its whole schema when it
 * is missing and completing an existing one. AbreBancoDeDados drives the rest: it resolves the
 * path, sets the parameters and tries to open, then goes either through ConstroiBancoNovo and
 * CriaTabelas or through VerificaTabelas. Names in TabEsperadas and definitions in
 * unifschema::Tabelas() are paired by index, so both must keep the same order. The connection and
 * transaction are lent and must be assigned first.
 */
#include "db/unified/TIbTabFiscUnif.h"

#include "db/schema/CriacaoExclusiva.h"
#include "db/schema/SchemaBuilder.h"
#include "db/unified/UnifTabelas.h"
#include "common/Geralbrevanton_4.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

TIbTabFiscUnif::TIbTabFiscUnif() : TabEsperadas(unifschema::NomesTabelas()) {}

TIbTabFiscUnif::~TIbTabFiscUnif() = default;

QString TIbTabFiscUnif::DiretorioBancoDeDados() {
    // The default is stored in DirDb, so later calls keep it until another folder is assigned.
    if (DirDb.isEmpty()) DirDb = PastaDados2(true);
    if (!QFileInfo(DirDb).isDir()) QDir().mkpath(DirDb);
    return DirDb;
}

QString TIbTabFiscUnif::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("BREVANTON.GDB");
    return NomeTabDb;
}

QString TIbTabFiscUnif::NomeBancoDeDadosSemHost() {
    return LocalizaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabFiscUnif::NomeBancoDeDados() { return NomeBancoDeDadosSemHost(); }

fb::ConnectParams TIbTabFiscUnif::Parametros(const QString& arquivo) {
    fb::ConnectParams p = ParametrosDoArquivo(arquivo);
    p.pageSize = 4096;
    p.dialect = 3;
    // No default character set: the text columns take the bytes given.
    p.defaultCharset.clear();
    p.defaultCollation.clear();
    p.forcedWrites = -1;
    return p;
}

void TIbTabFiscUnif::VerificaDomains() { TIbTabBase::VerificaDomains(unifschema::DomainsVerifica()); }

void TIbTabFiscUnif::InicializaBancoDeDados() {
    schema::SchemaBuilder(*db, *tr).CreateDomains(unifschema::DomainsInicializa(), false);
}

void TIbTabFiscUnif::CriaTabela(int ix) {
    const auto& defs = unifschema::Tabelas();
    // The index must fit both lists, since the name comes from one and the definition from the
    // other: with n tables, 0 to n-1 pass while -1 and n raise.
    if (ix < 0 || ix >= TabEsperadas.size() || size_t(ix) >= defs.size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabFiscUnif::CriaTabela: índice fora da lista: %1").arg(ix));
    schema::SchemaBuilder(*db, *tr).CreateTable(defs[size_t(ix)]);
}

void TIbTabFiscUnif::CriaTabelas() {
    // Domains come first because table columns may use them as their types.
    InicializaBancoDeDados();
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
}

bool TIbTabFiscUnif::VerificaTabelas() {
    VerificaDomains();
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&unifschema::Tabelas()}, TabEsperadas[k]); });
    return true;
}

void TIbTabFiscUnif::CriaBancoDeDados() {
    db->Close();
    db->setParams(Parametros(NomeBancoDeDados()));
    db->Create();
    if (!tr->InTransaction()) tr->StartTransaction();
}

void TIbTabFiscUnif::ConstroiBancoNovo(const QString& arquivo) {
    TIbTabBase::ConstroiBancoNovo(Parametros(arquivo), [this] { CriaTabelas(); });
}

void TIbTabFiscUnif::AbreBancoDeDados() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    // The builder's own statements are closed before the connection under them is dropped.
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();

    const QString nome = NomeBancoDeDados();
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QFileInfo(pasta).isDir()) QDir().mkpath(pasta);
    db->setParams(Parametros(nome));
    try {
        db->Open();
    } catch (const fb::Error& e) {
        // Only a file that does not exist is created; any other failure is
        // the real error and is raised as it is, naming the file.
        if (!fb::Database::FileMissing(nome, &e)) {
            // The path is added only when the message lacks it; code, SQL and state are passed on
            // so that callers can still tell errors apart.
            const QString msg = e.message().contains(nome) ? e.message()
                                                           : e.message() + QStringLiteral("\nBanco de dados: ") + nome;
            throw fb::Error(msg, e.gdsCode(), e.sql(), e.sqlState());
        }
        // Built under a temporary name and renamed when whole: another copy
        // of the program opening the same file waits and opens the finished
        // one; a build that fails leaves no file.
        const bool criou =
            schema::CriaArquivoExclusivo(nome, [this](const QString& temporario) { ConstroiBancoNovo(temporario); });
        // The build ran on the temporary name, so the parameters are pointed at the final file
        // before it is opened.
        db->setParams(Parametros(nome));
        db->Open();
        tr->StartTransaction();
        // When another copy of the program built the file, criou is false and the tables are
        // checked below like those of any existing file.
        if (criou) {
            ui::ShowMessage(QStringLiteral("banco de dados ") + nome + QStringLiteral(" criado"));
            return;
        }
    }
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

TIbTabFiscUnif& IbTabFiscUnif() {
    static TIbTabFiscUnif instancia;
    return instancia;
}
