#pragma once

// The data module of the SINTEGRA store: its own connection and transaction
// on the database VarDbImpSinte names (in use, the current audit database),
// the pool of 60 query pairs the windows borrow, and the import of SINTEGRA
// files, each run as one unit on an attachment of its own in a worker
// thread (ImportacaoSintegra).

#include "db/query/ModuloConsulta.h"
#include "fb/Database.h"
#include "imports/sintegra/LeituraSintegra.h"

#include <QString>
#include <QStringList>

#include <atomic>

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
    // and period, whether to replace it (No: RECUSADO, nothing read), then
    // runs the import. Every answer is given before the first line is read.
    ResultadoSintegra ImportaTxtSintegra(const QString& arquivo, QProgressBar* pb);
    // Lines already read (the folder import): nothing is asked; a file
    // already in the store is skipped (RECUSADO) and logged.
    ResultadoSintegra ImportaTxtSintegra(const QStringList& linhas, QProgressBar* pb, const QString& arquivo = QString());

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
    // Set from the user-interface thread (a cancel button) while an import
    // runs.
    std::atomic<bool>* CancelaImportacao = nullptr;

private:
    ResultadoSintegra Executa(const QStringList& linhas, QProgressBar* pb, const QString& arquivo, bool limpa,
                              bool substitui);
};

// The program's one SINTEGRA data module.
Tdmdbsint& dmdbsint();
