/*
 * Connects the tool to its database file and makes sure the expected domains and tables are in it.
 * On an open, preparaAbertura fills the login and points db at the file, abreExistente tries it,
 * and then either constroiQueFalta builds a missing file or VerificaTabelas fills the gaps of an
 * existing one. Both branches create tables through CriaTabela, which works by index into
 * TabEsperadas. ConstroiBancoQueFalta takes the same first steps but ends with db closed. The
 * methods share the db and tr objects of the base class, which must be set before an open.
 */
#include "tools/ncm/Classelibncm_ibtabelasapl.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "db/schema/CriacaoExclusiva.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "tools/ncm/ConfiguracaoZelmonte.h"
#include "tools/ncm/NcmTabelas.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace zelmonte {

TLibNcm_IbTabelasApl::TLibNcm_IbTabelasApl() {
    user.clear();
    // The order of TabelasNcm() becomes the creation order and fixes the index that CriaTabela
    // takes, so moving a definition there renumbers the tables here.
    for (const schema::TableDef& t : TabelasNcm()) TabEsperadas << QString::fromLatin1(t.name);
}

TLibNcm_IbTabelasApl::~TLibNcm_IbTabelasApl() = default;

QString TLibNcm_IbTabelasApl::DiretorioBancoDeDados() {
    // The folder found is kept in DirDb, so the search runs once and a value set beforehand wins.
    // The existence test below runs on every call, so a folder removed meanwhile is made again.
    if (DirDb.isEmpty()) DirDb = LocalizaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) QDir().mkpath(DirDb);
    return DirDb;
}

QString TLibNcm_IbTabelasApl::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("NCM.GDB");
    return NomeTabDb;
}

QString TLibNcm_IbTabelasApl::NomeBancoDeDadosSemHost() {
    const QString pasta = DiretorioBancoDeDados();
    const QString nome = NomeArquivoBancoDeDados();
    if (LocalHost()) return LocalizaCaminho(pasta, nome);
    return MontaCaminho(pasta, nome);
}

QString TLibNcm_IbTabelasApl::NomeBancoDeDados() { return ComHost(NomeBancoDeDadosSemHost()); }

const std::vector<schema::DomainDef>& TLibNcm_IbTabelasApl::Domains() {
    // The scale decides which domain suits a column: a rate of 7.125 keeps its digits in
    // CAMPOALIQUOTA, with four decimals, but not in CAMPOVALOR, with two.
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
    };
    return d;
}

const schema::TableDef* TLibNcm_IbTabelasApl::DefinicaoTabela(const QString& nome) {
    return schema::FindTable({&TabelasNcm()}, nome);
}

void TLibNcm_IbTabelasApl::VerificaDomains() { TIbTabBase::VerificaDomains(Domains()); }

void TLibNcm_IbTabelasApl::InicializaBancoDeDados() {
    schema::SchemaBuilder(*db, *tr).CreateDomains(Domains(), false);
}

void TLibNcm_IbTabelasApl::CriaTabela(int k) {
    // Checked before at(), which requires a valid index. With 19 tables, 0 to 18 pass and 19
    // raises.
    if (k < 0 || k >= TabEsperadas.size())
        throw fb::Error(QStringLiteral("Índice de tabela fora da lista: %1").arg(k));
    const schema::TableDef* def = DefinicaoTabela(TabEsperadas.at(k));
    if (!def) throw fb::Error(QStringLiteral("Tabela sem definição: ") + TabEsperadas.at(k));
    schema::SchemaBuilder(*db, *tr).CreateTable(*def);
}

void TLibNcm_IbTabelasApl::CriaTabelas() {
    // Domains come first, because a column declared on a domain can only be created once that
    // domain exists.
    InicializaBancoDeDados();
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
}

bool TLibNcm_IbTabelasApl::VerificaTabelas() {
    VerificaDomains();
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return DefinicaoTabela(TabEsperadas.at(k)); });
    return true;
}

void TLibNcm_IbTabelasApl::CriaBancoDeDados() {
    db->Close();
    db->setParams(ParametrosDoArquivo(NomeBancoDeDados()));
    db->Create();
    if (!tr->InTransaction()) tr->StartTransaction();
}

void TLibNcm_IbTabelasApl::constroiBancoNovo(const QString& arquivo) {
    ConstroiBancoNovo(ParametrosDoArquivo(arquivo), [this] { CriaTabelas(); });
}

fb::ConnectParams TLibNcm_IbTabelasApl::preparaAbertura() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    // The defaults stay in user and pass, so later opens reuse them and SenhaDb is consulted only
    // while pass is empty.
    if (user.isEmpty()) user = QStringLiteral("SYSDBA");
    if (pass.isEmpty()) pass = SenhaDb();
    // Statements are closed before the connection they run on. Unlike db and tr, these two may be
    // null and are then skipped.
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();
    const fb::ConnectParams p = ParametrosDoArquivo(NomeBancoDeDados());
    db->setParams(p);
    return p;
}

bool TLibNcm_IbTabelasApl::abreExistente(const QString& nome) {
    try {
        db->Open();
        return true;
    } catch (const fb::Error& e) {
        // Only a file that is not there is built; any other refusal is the
        // real failure, and an existing file is never touched. The name of
        // the database goes with it, so the user knows which file was
        // refused.
        if (fb::Database::FileMissing(nome, &e)) return false;
        // The name is appended only when the message does not already carry the file part, so it
        // is not shown twice.
        const QString msg = e.message().contains(fb::Database::FilePart(nome))
                                ? e.message()
                                : e.message() + QStringLiteral("\nBanco de dados: ") + nome;
        // The error code, statement and SQL state travel with the new error, so callers can still
        // tell failures apart.
        throw fb::Error(msg, e.gdsCode(), e.sql(), e.sqlState());
    }
}

bool TLibNcm_IbTabelasApl::constroiQueFalta(const QString& nome, const schema::EsperaPelaTrava& espera) {
    // On another host the file is built directly under its final name, and this branch either
    // returns true or throws.
    if (!LocalHost()) {
        constroiBancoNovo(nome);
        return true;
    }
    return schema::CriaArquivoExclusivo(
        nome, [this](const QString& temporario) { constroiBancoNovo(temporario); }, espera);
}

bool TLibNcm_IbTabelasApl::ConstroiBancoQueFalta(const schema::EsperaPelaTrava& espera) {
    // Reset first, so that a failure further down does not leave the true of an earlier call.
    criouBanco = false;
    const fb::ConnectParams p = preparaAbertura();
    const QString nome = p.databaseName;
    if (abreExistente(nome)) {
        db->Close();
        return false;
    }
    criouBanco = constroiQueFalta(nome, espera);
    db->Close();
    return criouBanco;
}

void TLibNcm_IbTabelasApl::AbreBancoDeDados() {
    criouBanco = false;
    const fb::ConnectParams p = preparaAbertura();
    const QString nome = p.databaseName;
    if (!abreExistente(nome)) {
        const bool criou = constroiQueFalta(nome);
        // The build ran with the parameters of the file name it was given, a temporary one for a
        // local file, so db is pointed back at the final name before opening.
        db->setParams(p);
        db->Open();
        tr->StartTransaction();
        // When another copy built the file, criou is false and control falls through to the checks
        // made on an existing file, with no message.
        if (criou) {
            criouBanco = true;
            ui::ShowMessage(QStringLiteral("banco de dados ") + nome + QStringLiteral(" criado"));
            return;
        }
    }
    // A file built on a server under its own name by a program killed
    // before the build ended has its forced writes still off.
    LigaGravacaoForcadaSeDesligada();
    // A transaction is already running when the file was opened by the branch above, hence the
    // test.
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

TLibNcm_IbTabelasApl& LibNcm_IbTabelasApl() {
    static TLibNcm_IbTabelasApl instancia;
    return instancia;
}

}  // namespace zelmonte
