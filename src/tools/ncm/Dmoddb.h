#pragma once

// The NCM tool's data module: its one connection to NCM.GDB and its one
// transaction, the connection values, the open (create, then adapt), the
// command routine, the key procedures and the pool of twenty query and
// data-source pairs that the windows borrow.

#include "common/ModuloConsulta.h"
#include "common/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/FileDialog.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class DBGrid;
}

namespace zelmonte {

class Tdmdb : public consulta::ModuloConsulta {
public:
    static constexpr int NumeroPares = 20;

    Tdmdb();
    ~Tdmdb() override;

    // Where the database lies and who opens it.
    QString Servidor() const;                 // "LOCALHOST"
    QString PastaBancoDeDados() const;        // <program>/dados
    QString NomeArquivoBancoDeDados() const;  // "NCM.GDB"
    QString Usuario() const;                  // "SYSDBA"
    QString Senha() const;                    // the SENHA_DB setting

    // Opens (or creates) NCM.GDB through the schema builder, then adapts it.
    // Nothing is caught.
    void AbreBancoDeDados();
    // Brings the tables of a database made by an older build to the current
    // layout (see Dmoddb_Adapta.cpp); a current database is left untouched.
    void AdaptaBancoDeDados();
    // Commit with retention when the transaction is running.
    void CommitRetaining();

    // Runs one statement and commits it with retention; a failure reaches
    // the caller as it is.
    void EnviaComandoDb(const QString& sql);
    // Runs the lines as one statement; a failure is shown with the lines,
    // numbered, in the message window, then raised as
    // "ERRO ROTINA Tdmarquivosapl::EnviaComandoDb: " + line break + message.
    void EnviaComandoDb(const QStringList& lista) override;

    // The table's next key from its procedure PROC_GEN_<table>.
    int PegaGenProcedure(const QString& tabela);

    // Gives back the pair a grid shows and detaches the grid.
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

    // Runs after each step of the adaptation with the step's number; a
    // failure raised here stops the adaptation as a failing step would.
    std::function<void(int passo)> AposPasso;

    fb::Database db;
    fb::Transaction tr;
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};
};

// The program's data module (created at start-up).
extern Tdmdb* dmdb;

}  // namespace zelmonte
