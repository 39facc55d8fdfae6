#pragma once

// The query module of the audit database: a pool of 45 generic query and
// data-source pairs lent to windows, the command routine, the key routine,
// a few services around the audit database (settings file, database name
// and server) and the register of data dependencies AA_014_DEPEND. It owns
// no connection: every component runs on the connection and the
// transaction of the audit database module, handed over with AtribuiDb.
//
// Failures: an operation catches the errors of its protected part, builds
// its text (a prefix naming the operation, then the caught message), shows
// it with the SQL lines in the message window when its form says so
// (TFrMensBrevanton2::Relata, which tests replace with a recorder) and
// raises consulta::ErroConsulta with that text. An exhausted pool raises
// "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)" at once.

#include "db/query/ModuloConsulta.h"
#include "db/query/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class DBGrid;
}
namespace ini {
class IniFile;
}

class Tdmarquivos : public consulta::ModuloConsulta {
public:
    Tdmarquivos();
    ~Tdmarquivos() override;

    // ------------------------------------------------------------ wiring
    // The connection and the transaction of the audit database module;
    // builds the pool, ibsql and proc on them (nullptr detaches).
    void AtribuiDb(fb::Database* db, fb::Transaction* tr);
    // The program's settings file (created by the main window); without
    // one, the global IniAplicacao is used.
    void AtribuiIni(ini::IniFile* arquivo) { ini_ = arquivo; }
    // The audit module's command routine (runs one statement, then commits
    // retaining when a transaction is active). Without one the statement
    // runs on this module's ibsql and is committed the same way.
    void DefineComandoDb(std::function<void(const QString&)> comando) { comando_ = std::move(comando); }
    // The audit module's server name; without one, "LOCALHOST" unless the
    // connection names a server.
    void DefineServidor(std::function<QString()> servidor) { servidor_ = std::move(servidor); }

    // Working lists; the first is the general command list.
    QStringList lista1, lista2, lista3, lista4;

    // ------------------------------------------------- pool and commands
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

    // Every row of one table; "order by " and the order when it is not
    // empty. Failures pass on unchanged; a name that is not a table or view
    // of the database is refused.
    ui::DataSource* AbreTabela(const QString& tabela, const QString& ordem);

    // Runs one command through the audit module's command routine; failures
    // pass on unchanged.
    void EnviaComandoDb(const QString& sql);
    // Runs the list's lines joined by line breaks as one command; on failure
    // shows "ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n" + message with the
    // lines and raises that text.
    void EnviaComandoDb(const QStringList& lista);

    // The table's next key, from its procedure PROC_GEN_<table>.
    int PegaGenProcedure(const QString& tabela);

    void GravaIni(const QString& secao, const QString& chave, const QString& valor);
    QString LeIni(const QString& secao, const QString& chave, const QString& padrao);
    // The database name set on the audit connection.
    QString NomeBancoDeDados() const;
    // The audit database server ("LOCALHOST" when none is set).
    QString NomeServidor() const;

    // --------------------------------------------- dependency register
    // Sets ESTADO = 1 of dependency codigo (1 to 5) through ibsql; no commit
    // of its own. Another code: "ERRO Tdmarquivos::RegistraDependenciaOk\n"
    // + "PARAMETRO INCORRETO EM Tdmarquivos::RegistraDependenciaOk: " + code,
    // shown with the SQL lines, then raised.
    void RegistraDependenciaOk(int codigo);
    // ESTADO of dependency codigo (1 to 3); 0 when the row is missing or
    // ESTADO is empty. Failures raise
    // "erro rotina Tdmarquivos::VerificaSeDependenciaOk:" + message.
    int VerificaSeDependenciaOk(int codigo);
    // Every row of AA_014_DEPEND ordered by CODIGO.
    ui::DataSource* Aud_Dependencia();
    // The row of one code (a whole number written as text).
    ui::DataSource* Aud_QualDependencia(const QString& codigo);

private:
    void ExecutaComando(const QString& texto);
    ini::IniFile* Ini() const;

    ini::IniFile* ini_ = nullptr;
    std::function<void(const QString&)> comando_;
    std::function<QString()> servidor_;
};

// The program's one instance (created by the program entry after the audit
// database module).
extern Tdmarquivos* dmarquivos;
