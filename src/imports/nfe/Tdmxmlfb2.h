#pragma once

// The data module of the NF-e XML store: its one connection and transaction,
// the command and key procedure through which the reader writes, a query
// outside the pool, and a pool of sixty generic query and data-source pairs
// that the query methods and the windows borrow.
//
// The store lives in the file of the audit being worked on. Every opening
// takes folder, file, server and login from VarDbImpXML2 and hands them to
// the store's schema builder, which adds the tables the file lacks; the
// adaptation then brings older stores to the current layout and refreshes
// the views. Every command on the store is followed by a retaining commit;
// the transaction ends when the store is closed.
//
// Failures: the opening reports any failure in a message box ("erro rotina
// Tdmxmlfb2::AbreBancoDeDados: " + message), keeps the message in
// MensagemFalha and leaves the store closed. Failures that carry SQL lines
// are shown with the numbered lines in the XML error window (ExibeErroLista,
// which tests replace with a recorder) and raised as consulta::ErroConsulta.

#include "db/query/ModuloConsulta.h"
#include "db/query/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class DBGrid;
}
class TInfCmdSqlProcView2;
class ContextoImportacaoXml;
struct ResultadoImportacaoXml;
class SinkArmazemXml;

class Tdmxmlfb2 : public consulta::ModuloConsulta {
public:
    static constexpr int NumeroPares = 60;

    Tdmxmlfb2();
    ~Tdmxmlfb2() override;

    fb::Database db;
    fb::Transaction& tr;
    // A query outside the pool, for callers that run their own statements.
    fb::Query& qr() { return *qr_; }

    // ------------------------------------------------------------ connection
    // Opens the store when it is closed: refuses while VarDbImpXML2 is not
    // ready, opens the file through the schema builder (which adds missing
    // tables) and adapts it. An open store is only reported, never adapted
    // again. True when the store is open afterwards; any failure is shown,
    // kept in MensagemFalha, and leaves the store closed.
    bool AbreBancoDeDados();
    // AbreBancoDeDados when the store is closed; nothing when it is open.
    bool AbreBancoSeFechado();
    // Brings an older store to the current layout (columns, widths, indexes,
    // the note-code generator), then refreshes the three views.
    void AdaptaBancoDeDados();
    // Retaining commit when the transaction is running.
    void ConfirmaTransacao();
    // Commits what is pending, ends the transaction and closes the
    // connection; nothing on a closed store.
    void FechaBancoDeDados();
    bool BancoConectado() const { return db.Connected(); }

    QString NomeArquivoBanco() const;
    QString PathCompletoBanco() const;
    QString UsuarioBanco() const;

    // The names of the store file's own tables (no views, no system tables),
    // in name order.
    void ObtemNomesTabelas(QStringList& lista);
    // Runs one statement on ibsql and commits it retaining; failures pass to
    // the caller unchanged, uncommitted.
    void EnviaComandoTexto(const QString& sql);
    // Runs the list's lines as one statement; on failure shows
    // "ERRO ROTINA Tdmxmlfb2::EnviaComandoDb( TStringList* ): \n" + message
    // with the numbered lines and raises that text.
    void EnviaComandoDb(const QStringList& lista);

    // ------------------------------------------------------------------ pool
    // Gives back the dataset the grid shows and detaches the grid.
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }
    void FechaDataSet(fb::Query* dataset) { consulta::QueryPool::FechaQueryGenerico(dataset); }

    // ---------------------------------------------------------- small queries
    // Every import batch.
    ui::DataSource* CsImportacoes();
    // The notes of one batch (every note for an empty code) from
    // VIEW_TABNOTAS, by CODIGONFE or by the order given.
    ui::DataSource* CsNotasDaImportacao(const QString& codigoImportacao, const QString& ordem);
    // The items of one note, in the order given.
    ui::DataSource* AbreTabelaDaNotaOrdenada(const QString& codigoNfe, const QString& ordem);
    // Folder and name of a note's file joined; empty when the note has no
    // file row.
    QString PathArqXmlPeloCodigo(const QString& codigoNfe);
    // The months in which a CNPJ or CPF occurs in the notes, with the number
    // of notes of each.
    ui::DataSource* CsSelContribPer(const QString& cnpjCpf);
    // The ICMS totals row of one note.
    ui::DataSource* CsItensDaNotaVazia(const QString& codigoNfe, const QString& ordem);
    // Whether the store holds the view.
    bool ExisteViewNoBanco(const QString& nome);

    // ---------------------------------------------------------------- reports
    // The XML error window (message above, numbered lines below).
    std::function<void(const QString& mensagem, const QStringList& linhas)> ExibeErroLista;
    // The message of the last opening that failed; empty after a good one.
    QString MensagemFalha;

    // The reader's state for the import into this store; its rows go into
    // the store on this module's connection and transaction.
    ContextoImportacaoXml& Importacao();

    // ---------------------------------------------------------------- import
    // The batch and the files of an NF-e import into this store, through
    // Importacao() (see ContextoImportacaoXml).
    bool InicializaImportaXmlNfe(const QString& diretorio, const QString& descricao);
    ResultadoImportacaoXml ImportaArquivoXml();
    // The highest note code, product code and DI code stored (0 for none).
    int MaxCodigoNfeImportado();
    int MaxCodigoProd();
    int MaxCodigoProdDi();
    // Sets the key generator of X111_PROD or X112_PROD_DI to n.
    void AcertaGeneratorProd(int n);
    void AcertaGeneratorProdDi(int n);
    // The file rows without access key (folder, name, ID) from the pool.
    ui::DataSource* AbreXmlImpComIdNulo();

    // Working lists of the reader's INSERT texts.
    QStringList Lista1, Lista2, ListaNaoPrevistos;
    // name=value of the attributes of the node being read.
    QStringList ListaAtributos;

private:
    // A free pair; raises "NENHUM COMPONENTE DE CONSULTA GENERICO
    // DESOCUPADO(<digito>)" when all are busy.
    ui::DataSource* Par(int digito);
    // A free pair filled by the lines and opened; on failure the pair is
    // given back and the failure passes on.
    ui::DataSource* Abre(int digito, const QStringList& linhas);
    // Refreshes one view: rebuilds its text, and creates it when missing or
    // replaces it when its recorded version is older.
    void AtualizaView(TInfCmdSqlProcView2& view, void (*monta)(), bool porPool);
    QString VersaoGravada(const QString& parametro);
    void GravaVersao(const QString& parametro, const QString& nome, const QString& versao);

    std::unique_ptr<fb::Query> qr_;
    std::unique_ptr<SinkArmazemXml> sink_;
    std::unique_ptr<ContextoImportacaoXml> importacao_;
};

// "GEN_X001_IDE": the generator of the note codes (CODIGONFE).
QString NomeGeradorNotas();

// The program's one instance (created at start-up).
extern Tdmxmlfb2* dmxmlfb2;
// The instance, created on first use when start-up made none.
Tdmxmlfb2& Dmxmlfb2();
