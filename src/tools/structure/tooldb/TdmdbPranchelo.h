#pragma once

// The tool database module: the connection to DB_PRANCHELO.GDB, its one
// transaction, a command, a key procedure and a pool of twenty query pairs,
// and the queries and commands over the two tables of preserved variables.
// Nothing touches the database before AbreBancoDeDados; once open it stays
// open until the program ends.

#include "common/ModuloConsulta.h"
#include "fb/Database.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class DBGrid;
}

namespace pranchelo {

class TdmdbPranchelo : public consulta::ModuloConsulta {
public:
    static constexpr int TamanhoPool = 20;

    TdmdbPranchelo();
    ~TdmdbPranchelo() override;

    // Opens the tool database, creating what is missing. A failure is shown
    // as "ERRO ROTINA TdmdbPranchelo::AbreBancoDeDados: " with the engine's
    // message, and the program is asked to end; false then.
    bool AbreBancoDeDados();

    QString Servidor() const { return host_; }
    QString Usuario() const;
    QString Senha() const;
    QString NomeArquivoBancoDeDados() const;
    QString PastaBancoDeDados() const;
    QString CaminhoBancoDeDados() const;

    // A data source stays taken while its query is open; the caller gives
    // it back with FechaQueryGenerico or LiberaGrade.
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

    // The groups, ordered by A.CODIGO or by the order text (column names).
    ui::DataSource* CsVariavPreserv_Gr(const QString& ordem);
    // The items of one group (its CODIGO in decimal digits), ordered by
    // CODIGO or by the order text.
    ui::DataSource* CsVariavPreserv_Itens(const QString& grupo, const QString& ordem);
    // Whether the group still has items; the pair it borrows is given back.
    bool A_01VARIAVEIS_GR_TemRegSubord(const QString& grupo);
    // The table's next key from its procedure PROC_GEN_<table>.
    int ProximoCodigo(const QString& tabela);

    // Runs one text and commits retaining; a failure passes on unchanged.
    void EnviaComando(const QString& texto);
    // Runs the lines as one command and commits retaining. A failure is
    // shown as "ERRO ROTINA Tdmdbapl::EnviaComandoDb: " + message with the
    // command's lines, and raised with that text; nothing is committed.
    void EnviaComandoDb(const QStringList& lista) override;
    void CommitRetaining();

    // How an opening failure is shown and how the program is asked to end
    // (in the program: the plain message box, and quitting once control is
    // back in the message loop).
    std::function<void(const QString&)> MostraErro;
    std::function<void()> EncerraAplicacao;

    fb::Database db;
    fb::Transaction tr{db};

private:
    QString host_;
};

extern TdmdbPranchelo* dmdbPranchelo;

}  // namespace pranchelo
