#include "imports/ecf/Tdmecf.h"

#include "app/Rotinasgerais.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/ecf/TIbTabImpTdm.h"
#include "records/TVarDb.h"

#include <QDir>

namespace {
QString ChaveArquivo() {
    return VarDbImpEcf.servidor.trimmed().toUpper() + QLatin1Char('|') +
           QDir::cleanPath(VarDbImpEcf.PathCompleto()).toUpper();
}
}  // namespace

Tdmecf::Tdmecf()
    : ModuloConsulta(QStringLiteral("Tdmecf"), QStringLiteral("ECF"), NumeroPares), tr(db.DefaultTransaction()) {
    fb::ConnectParams p = db.params();
    p.databaseName.clear();
    p.dialect = 3;
    db.setParams(p);
    LigaConexao(&db, &tr);
}

Tdmecf::~Tdmecf() {
    try {
        FechaBancoDeDados();
    } catch (...) {
    }
}

bool Tdmecf::AbreBancoDeDados() {
    bool abriu = false;
    if (!db.Connected() || aberto_ != ChaveArquivo()) {
        // Open on another audit's file: closed first, then opened on this one.
        if (db.Connected()) FechaBancoDeDados();
        try {
            if (!VarDbImpEcf.Pronta())
                throw fb::Error(QStringLiteral(
                    "ERRO ROTINA Tdmecf::AbreBancoDeDados\n\nVariáveis do objeto VarDbImpEcf estão vazias"));
            if (!Rotinasgerais::ExisteDiretorio(VarDbImpEcf.diretorio)) Rotinasgerais::CriaDiretorio(VarDbImpEcf.diretorio);
            TIbTabImpTdm& b = IbTabImpTdm();
            b.AtribuiDb(&db);
            b.AtribuiTr(&tr);
            b.AtribuiDirBancoDeDados(VarDbImpEcf.diretorio);
            b.AtribuiNomeBancoDeDados(VarDbImpEcf.arquivo);
            b.AtribuiHost(VarDbImpEcf.servidor);
            b.AtribuiUsuarioNome(VarDbImpEcf.usuario);
            b.AtribuiUsuarioSenha(VarDbImpEcf.senha.isEmpty() ? SenhaAdministradorDb() : VarDbImpEcf.senha);
            // The builder holds this module's connection only while it works.
            struct Solta {
                TIbTabImpTdm& b;
                ~Solta() {
                    b.AtribuiDb(nullptr);
                    b.AtribuiTr(nullptr);
                }
            } solta{b};
            b.AbreBancoDeDados();
            LigaConexao(&db, &tr);
            aberto_ = ChaveArquivo();
            abriu = true;
        } catch (const std::exception& e) {
            aberto_.clear();
            try {
                if (tr.InTransaction()) tr.Rollback();
                db.Close();
            } catch (...) {
            }
            throw fb::Error(QStringLiteral("ERRO ROTINA (2) Tdmecf::AbreBancoDeDados\n\n") + QString::fromUtf8(e.what()));
        }
    }
    AdaptaBancoDeDados();
    return abriu;
}

void Tdmecf::FechaBancoDeDados() {
    aberto_.clear();
    if (!db.Connected()) return;
    ibsql().Close();
    CommitRetaining();
    if (tr.InTransaction()) tr.Commit();
    db.Close();
}

void Tdmecf::AdaptaBancoDeDados() { CommitRetaining(); }

void Tdmecf::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

QString Tdmecf::DiretorioBanco() const { return VarDbImpEcf.diretorio; }
QString Tdmecf::NomeArquivoBanco() const { return VarDbImpEcf.arquivo; }
QString Tdmecf::ServidorBanco() const { return VarDbImpEcf.servidor; }
QString Tdmecf::UsuarioBanco() const { return VarDbImpEcf.usuario; }
QString Tdmecf::SenhaBanco() const { return VarDbImpEcf.senha; }

void Tdmecf::EnviaComandoDb(const QString& sql) {
    fb::Query& q = ibsql();
    q.Close();
    q.ParamCheck = false;
    q.SQL().clear();
    q.SQL() << sql;
    q.ExecSQL();
    CommitRetaining();
    q.Close();
}

void Tdmecf::EnviaComandoDb(const QStringList& lista) { EnviaComandoDb(lista.join(QLatin1Char('\n'))); }

Tdmecf& dmecf() {
    static Tdmecf instancia;
    return instancia;
}
