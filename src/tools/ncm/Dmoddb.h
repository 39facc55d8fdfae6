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

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ReservaImportacao;

namespace ui {
class DBGrid;
}

namespace zelmonte {

class TInfNcmCodigo;
class TLibNcm_IbTabelasApl;

// The filters of the all-items list: each text, when not empty, narrows the
// list, at the start of the value (doInicio) or anywhere in it. The code is
// compared as its eight-digit text, leading zero restored.
struct FiltroItensNcm {
    QString codigo;
    bool codigoDoInicio = false;
    QString descricao;
    bool descricaoDoInicio = false;
};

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
    // Whether NCM.GDB is missing from its folder (a first start).
    bool BancoAusente() const;
    // Builds NCM.GDB when it is missing, on a connection of its own that it
    // closes: true when this call built it. It shows nothing and leaves this
    // module's connection alone, so it may run off the main thread; the open
    // that follows finds the file whole. A failure is raised as the open
    // raises it. While another program builds the same file, espera is
    // asked between looks at its lock (see CriaArquivoExclusivo).
    bool ConstroiBancoQueFalta(const std::function<bool(const QString& quem)>& espera = {}) const;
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

    // ------------------------------------------- the NCM structure queries
    // Each borrows a pair of the pool (none free: the pool's own error,
    // before anything else) and returns its open data source, which the
    // caller gives back. A failure is shown with the statement's lines in the
    // message window and raised with the operation's prefix. Codes are the
    // decimal texts of integer keys (an empty one selects every row); an
    // order text is a list of the result's columns (empty: the default).
    ui::DataSource* AbreCadSecoes(const QString& ordem = QString());
    ui::DataSource* AbreCadCapitulos(const QString& secao, const QString& ordem = QString());
    ui::DataSource* AbreCadPosicoes(const QString& capitulo, const QString& ordem = QString());
    // The items of a position: the codes whose first four digits (leading
    // zero restored) are the position's, p * 10,000 to p * 10,000 + 9,999.
    ui::DataSource* AbreCadItemsNCM(const QString& posicao, const QString& ordem = QString());
    ui::DataSource* AbreCadItemsNCMTodos(const FiltroItensNcm& filtro, const QString& ordem = QString());
    ui::DataSource* CsNCMEstruturado(const QString& ordem = QString());
    ui::DataSource* AbreCadNcmUnificado(const QString& ordem = QString());

    bool SecaoTemCapitulos(const QString& secao);
    bool CapituloTemPosicao(const QString& capitulo);
    // The rows below a row of a level: chapters of a section, positions of
    // a chapter, items linked to a position (by COD_POSICAO).
    int ContaCapitulos(const QString& secao);
    int ContaPosicoes(const QString& capitulo);
    int ContaItensLigados(const QString& posicao);
    // Whether a position still has items: linked to it by COD_POSICAO or
    // listed under it by their code.
    bool PosicaoTemItens(const QString& posicao);
    // The deletion guards: 0 lets the row go, 1 while it has rows below it.
    int MotivoNaoExcluirSecao(const QString& secao);
    int MotivoNaoExcluirCapitulo(const QString& capitulo);
    int MotivoNaoExcluirPosicao(const QString& posicao);
    int MotivoNaoExcluirItemNcm(const QString& item);
    // Sets COD_POSICAO of the position's items (as AbreCadItemsNCM lists
    // them) to its code, in one unit; returns the items set.
    int AtualizaCodPosicao(const QString& posicao);

    // The description of each level of the code from CAD_NCM, down to the
    // first empty level; a level not found gets its "não localizado" text.
    // An empty chapter leaves the record as it was.
    void PreencheObjInfNcm(TInfNcmCodigo& codigo);

    // Replaces the unified NCM table by the rows of a "CODIGO|DESCRICAO"
    // file (a header, then code and description): every line read and
    // checked first (a faulty one is named and nothing changes), then the
    // delete and every insert in one unit, keys from 1; the generator then
    // stands at the last key. A file without even its header line is
    // refused and the table kept. Returns the rows written; aviso, when given, gets what
    // the reading found (a last line without its end, a file written in UTF-8), a line
    // each, empty when there was nothing.
    int ImportaNcmUnificado(const QByteArray& conteudo, const QString& origem, QString* aviso = nullptr);

    // The hold of this database's imports for the file named, as every
    // program's imports take it: one import at a time, whichever copy of
    // the tool runs it. A second waits a moment, then is refused with the
    // reason, which names the import holding it. Kept until destroyed.
    std::unique_ptr<ReservaImportacao> ReservaImportacaoNcm(const QString& arquivo);
    // The same hold for any run that writes a batch or a table whole:
    // descricao names it to the copy refused ("valor parcial do lote 7"),
    // recusa opens this copy's refusal ("valor parcial do lote 7 não
    // atualizado"), which then says nothing was written and why; tipo is
    // the kind of run the refusal names (an import unless said). The
    // tool's running transaction is committed before the hold is taken.
    std::unique_ptr<ReservaImportacao> ReservaNcm(const QString& descricao, const QString& recusa, int tipo = 0);
    // Runs an import's writing (corpo) on the module's transaction started
    // anew with a bounded wait for another program's open write
    // (EsperaGravacao): a row that meets one waits a second at a time, the
    // wait window naming the holder and offering its "Cancela", and the user
    // is asked after a while. The transaction is ended before (its own writes
    // committed, as the hold does) and after (committed, or undone when corpo
    // failed), so that the rest of the tool waits as it always has. A wait
    // stopped, the unit it ran in undone, is raised as an error opened by
    // recusa ("arquivo X não importado") that names the holder.
    void GravaComEspera(const QString& recusa, const std::function<void()>& corpo);
    // What the cleanup of the last hold taken said (what a run killed under
    // the hold left, each table done otherwise than planned), a line each;
    // empty when there was nothing to clean. Also said in the wait window.
    QStringList DitoNaLimpeza;

    // Whether both item tables have an active index over the note's code
    // alone (by these names or others), read on tr.
    bool ItensIndexadosPorNota();

    // Runs after each step of the adaptation with the step's number; a
    // failure raised here stops the adaptation as a failing step would.
    std::function<void(int passo)> AposPasso;

    fb::Database db;
    fb::Transaction tr;
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

private:
    // Points the schema builder at the connection, with this module's
    // server, folder, file and login.
    void configura(TLibNcm_IbTabelasApl& b, fb::Database& base, fb::Transaction& t) const;
};

// The program's data module (created at start-up).
extern Tdmdb* dmdb;

}  // namespace zelmonte
