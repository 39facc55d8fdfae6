#pragma once

// The data module of the SINTEGRA store: its own connection and transaction
// on the database VarDbImpSinte names (in use, the current audit database),
// the pool of 60 query pairs the windows borrow, and the import of SINTEGRA
// files, each run as one unit on an attachment of its own in a worker
// thread (ImportacaoSintegra).

#include "common/ModuloConsulta.h"
#include "fb/Database.h"
#include "imports/sintegra/LeituraSintegra.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class ImportacaoSintegra;
class QProgressBar;

namespace ui {
class DBGrid;
}

class Tdmdbsint : public consulta::ModuloConsulta {
public:
    static constexpr int NumeroPares = 60;

    Tdmdbsint();
    ~Tdmdbsint() override;

    fb::Database db;
    fb::Transaction& tr;

    // The tables the import writes, in record order.
    const QStringList& Tabelas() const;

    // Opens the store: refuses while VarDbImpSinte is not ready ("ERRO
    // ROTINA Tdmdbsint::AbreBancoDados: ..."), opens the database through
    // the schema builder (which adds what is missing and never creates a
    // database; a refusal reaches the caller with the engine's text), then
    // makes sure of the view.
    void AbreBancoDados();

    // One file: missing file shown and ERRO returned; otherwise asks about
    // the clearing (twice) and, when the store holds a file of the same CNPJ
    // and period, whether to replace it (No: RECUSADO, nothing stored), then
    // runs the import. The file is read once first, a line at a time, for its
    // record 10 and its lines; every answer is given before the run reads it
    // again into the store.
    ResultadoSintegra ImportaTxtSintegra(const QString& arquivo, QProgressBar* pb);
    // A file of the folder import: nothing is asked; a file that cannot be
    // read fails (ERRO, "arquivo não pode ser lido: reason"), one already in
    // the store is skipped (RECUSADO) and logged.
    ResultadoSintegra ImportaTxtSintegraDaPasta(const QString& arquivo, QProgressBar* pb);

    // Empties the import's tables and the raw lines, then sets their
    // generators back to 0; committed.
    void ApagaConteudoTabelas();

    void EnviaComandoDb(const QString& sql);
    void EnviaComandoDb(const QStringList& lista) override;
    void ConfirmaTransacao();
    // CODESTRUTURA of the TIPO10 row, -1 when there is none.
    int CodigoEstrutura(const QString& codTipo10);
    bool ExisteView(const QString& nome);
    void VerificaViews();
    void LiberaGrade(ui::DBGrid* grade);

    // ---- the store's lists (each returns an open pooled data source, which
    // the caller gives back with LiberaGrade or FechaQueryGenerico) ---------
    // One row per CNPJ and year of the imported files.
    ui::DataSource* AbreEmpresasExercicios(const QString& ordem);
    // One row per imported file of that CNPJ: CNPJ, ANO, MES, INSCRICAO,
    // NOME, MUNICIPIO, UF, then the file's CODIGO, DATAINICIAL and
    // DATAFINAL, by which a window opens its record lists.
    ui::DataSource* AbreEmpresasExercicios(const QString& cnpj, const QString& ordem);
    // The key of the file of that CNPJ starting on that day (dd/mm/yyyy), or
    // an empty text.
    QString PegaCodigoTipo10(const QString& cnpj, const QString& data);
    // The rows of one record type of the file of that key; an empty key
    // lists nothing.
    ui::DataSource* AbreCsTipo10(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo11(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo50(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo51(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo53(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo54(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo60M(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo60A(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo60R(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo70(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo74(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo75(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo90(const QString& chave, const QString& ordem);
    // The file's raw lines (TIPONAOPREV: CODIGO, CODTIPO, TEXTOREG) of one
    // record type, in file order; records 55 and 61 are kept raw by the
    // import, so their lists are these.
    ui::DataSource* AbreCsNaoPrevistos(const QString& chave, const QString& tipo, const QString& ordem);
    ui::DataSource* AbreCsTipo55(const QString& chave, const QString& ordem);
    ui::DataSource* AbreCsTipo61(const QString& chave, const QString& ordem);
    // Record-50 entry and output notes and the 60M rows dated from inicio to
    // fim (dd/mm/yyyy); the registration is not compared (the store holds
    // only files checked against the audit's CNPJ).
    ui::DataSource* CsNotasEntradas(const QString& inscricao, const QString& inicio, const QString& fim,
                                    const QString& ordem);
    ui::DataSource* CsNotasSaidas(const QString& inscricao, const QString& inicio, const QString& fim,
                                  const QString& ordem);
    // The numbers of the record-50 notes dated from inicio to fim that
    // neither list above nor the cash estimate takes (a CFOP blank, or whose
    // first character is not 1 to 3 or 5 to 7), by date and number.
    QStringList NotasSemCfop(const QString& inicio, const QString& fim);
    ui::DataSource* CsTipo60MTodos(const QString& inscricao, const QString& inicio, const QString& fim,
                                   const QString& ordem);
    // Record 60A summed per day and ECF beside that day's 60M.
    ui::DataSource* CsTotais60AX60M();
    // The stock movement per product from records 74, 54 and 60R (the text
    // is not used); an inventory dated before the first day of the audit's
    // year, or on day 1 of a month, is opening stock, any other closing.
    ui::DataSource* CsEstMovimProds(const QString& naoUsado);
    // The same movement line by line for one product code.
    ui::DataSource* CsEstMovimDetermProd(const QString& produto, const QString& naoUsado);
    // Receipts and payments per year and month from records 50 and 60A;
    // lines of cancelled, denied and voided notes count as neither.
    ui::DataSource* EstimativaCaixa();

    // Empties every record table of the store and sets its generator to 0,
    // as one unit: a failure changes nothing.
    void ApagaDadosTabelasSint();
    // The 22 record tables, in clearing order.
    static const QStringList& TabelasRegistros();

    // What the schema builder holds for the store.
    QString ServidorBanco() const;
    QString DiretorioBanco();
    QString NomeArquivoBanco();
    QString UsuarioBanco() const;
    QString SenhaBanco() const;

    // The folder of the per-file logs; empty writes none.
    QString PastaLog;
    // The log of the last import.
    QStringList UltimoLog;
    QString UltimoArquivoLog;
    // While an import runs (the window's "Cancela"): the run stops before
    // its next line and the file is rolled back. Nothing when none runs.
    void CancelaImportacao();
    bool ImportacaoEmAndamento() const { return atual_ != nullptr; }
    // Lines done and lines in all, on the user-interface thread, through
    // queued calls from the run's thread (as the progress bar gets them).
    std::function<void(int, int)> AoProgredir;
    // Called with each run before its thread starts (tests act on it).
    std::function<void(ImportacaoSintegra&)> AoIniciarImportacao;

private:
    // The frame of the lists: the failure text is "erro rotina
    // Tdmdbsint::<operation>:\n" or, with grita, "ERRO ROTINA
    // Tdmdbsint::<operation>\n\n"; with mostra it and the SQL lines are
    // shown in the SINTEGRA message window before the error is raised.
    ui::DataSource* Lista(const char* operacao, bool grita, bool mostra, const Monta& monta, const QString& ordem,
                          const QString& ordemPadrao);
    ui::DataSource* ListaRegistro(const char* operacao, const char* tabela, const QString& chave, const QString& ordem,
                                  const QString& ordemPadrao = QString(), bool mostra = false);
    ui::DataSource* ListaNotas(const char* operacao, const char* cfops, const QString& inicio, const QString& fim,
                               const QString& ordem);
    ui::DataSource* Movimento(const char* operacao, const QString* produto);
    // The run on the file read first into exame (its lines and what the
    // reading said, put first among the warnings).
    ResultadoSintegra Executa(const QString& arquivo, const ExameSintegra& exame, QProgressBar* pb, bool limpa,
                              bool substitui, bool mantem = false);
    ImportacaoSintegra* atual_ = nullptr;
};

// The program's one SINTEGRA data module.
Tdmdbsint& dmdbsint();
