#include "tools/xmlcontrol/Tdmdb.h"

#include "common/Geralbrevanton_4.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"

namespace miraduto {

Tdmdb* dmdb = nullptr;

Tdmdb::Tdmdb()
    : tr(db.DefaultTransaction()),
      ibsql_(std::make_unique<fb::Query>(db, &db.DefaultTransaction())),
      proc_(std::make_unique<fb::StoredProc>(db, &db.DefaultTransaction())) {
    ibsql_->ParamCheck = false;
}

Tdmdb::~Tdmdb() {
    try {
        FechaBancoDeDados();
    } catch (...) {
    }
}

QString Tdmdb::PastaBancoDeDados() const {
    const QString pasta = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("DADOS_MIRADUTO"));
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    return pasta;
}

QString Tdmdb::CaminhoBancoDeDados() const { return MontaCaminho(PastaBancoDeDados(), NomeArquivoBancoDeDados()); }

QString Tdmdb::Senha() const {
    return IniAplicacao ? IniAplicacao->ReadString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_DB"), QString())
                        : QString();
}

void Tdmdb::AbreBancoDeDados() {
    const QString pasta = PastaBancoDeDados();
    TIbTabMiraduto& b = *IbTabMiraduto;
    ibsql_->Close();
    b.AtribuiTr(nullptr);
    b.AtribuiDb(&db);
    b.AtribuiTr(&tr);
    b.AtribuiDirBancoDeDados(pasta);
    b.AtribuiNomeBancoDeDados(NomeArquivoBancoDeDados());
    b.AtribuiUsuarioNome(Usuario());
    b.AtribuiUsuarioSenha(Senha());
    b.AtribuiHost(host);
    b.AbreBancoDeDados();
    AdaptaBancoDeDados();
}

void Tdmdb::AdaptaBancoDeDados() {
    fb::Query q(db, &tr);
    if (!Rotinasfirebird::ExisteCampo(q, NomeTabTextoXml, QStringLiteral("CHAVE2")))
        EnviaComandoDb(QStringLiteral("ALTER TABLE ") + NomeTabTextoXml + QStringLiteral(" ADD CHAVE2 VARCHAR(50)"));
    // The type survey's paths: a file made when the column held 300
    // characters takes the longer paths of today's trees.
    for (const auto& c : fb::catalog::Columns(db, NomeTabTiposXmls))
        if (c.name.trimmed() == QLatin1String("NOMEARQ") && c.typeName == QLatin1String("VARCHAR") &&
            c.length < LarguraNomeArqTiposXmls)
            EnviaComandoDb(QStringLiteral("ALTER TABLE ") + NomeTabTiposXmls + QStringLiteral(" ALTER COLUMN NOMEARQ TYPE VARCHAR(") +
                           QString::number(LarguraNomeArqTiposXmls) + QLatin1Char(')'));
    // A file made when the register's key procedures returned INTEGER
    // draws CNPJ-sized keys after a company import.
    tr.EnsureStarted();
    for (const schema::TableDef& t : TIbTabMiraduto::Definicoes())
        if (t.generator && t.chave64)
            Rotinasfirebird::AlargaProcedureGenerator(q, Rotinasfirebird::NomeGenerator(QString::fromLatin1(t.name)));
}

void Tdmdb::GaranteConexao() {
    if (db.Connected() || db.params().databaseName.isEmpty()) return;
    db.Open();
    tr.EnsureStarted();
}

void Tdmdb::EnviaComandoDb(const QString& sql) { EnviaComandoDb(QStringList{sql}); }

void Tdmdb::EnviaComandoDb(const QStringList& linhas) {
    GaranteConexao();
    ibsql_->Close();
    ibsql_->SQL().clear();
    ibsql_->SQL() << linhas;
    try {
        ibsql_->ExecSQL();
    } catch (...) {
        ibsql_->Close();
        throw;
    }
    CommitRetaining();
    ibsql_->Close();
}

void Tdmdb::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void Tdmdb::FechaBancoDeDados() {
    if (!db.Connected()) return;
    CommitRetaining();
    ibsql_->Close();
    if (tr.InTransaction()) tr.Commit();
    db.Close();
}

void Tdmdb::ListaTabelas(QStringList& lista) {
    GaranteConexao();
    lista = fb::catalog::TableNames(db);
    for (QString& t : lista) t = t.trimmed();
    lista.sort();
}

}  // namespace miraduto
