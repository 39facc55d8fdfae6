/*
 * Imports one SINTEGRA file into the store in a single transaction. Executa takes the store's
 * hold, cleans up after an interrupted run, opens its own attachment and hands the file's lines to
 * LeLinhasSintegra, which writes through the sink defined here. The sink decides what becomes of
 * earlier imports of an overlapping period, draws the keys and runs the statements. Only the
 * result Importado leads to a commit; other outcomes are rolled back. The hold is let go after the
 * attachment closes, and the log is written last.
 */
#include "imports/sintegra/ImportacaoSintegra.h"

#include "common/EsperaGravacao.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "text/Cp1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <stdexcept>

#include <map>
#include <memory>

namespace {

// The texts thrown here are made with toStdString, which gives UTF-8, so they are read back as
// UTF-8 to keep their accents.
QString Texto(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The store's rows through statements prepared once per file and text; keys drawn
// from each table's generator in blocks.
class SinkBancoSintegra : public SinkSintegra {
public:
    SinkBancoSintegra(fb::Database& db, fb::Transaction& tr, bool limpa, bool substitui, bool mantem)
        : db_(db), tr_(tr), limpa_(limpa), substitui_(substitui), mantem_(mantem) {}

    // Called once record 10 passed its checks and before its row is written. An empty return lets
    // the import go on; other text becomes the refusal's reason, and Executa then rolls back.
    QString Inicia(const CabecalhoSintegra& c, QStringList& avisos) override {
        // The clearing comes before the search below: in the same transaction the rows just
        // deleted are no longer found, so they cannot cause a refusal.
        if (limpa_)
            for (const QString& t : ImportacaoSintegra::TabelasLimpas()) db_.ExecuteImmediate(QStringLiteral("DELETE FROM ") + t, &tr_);
        const QList<ImportacaoSintegra::Anterior> anteriores = ImportacaoSintegra::Sobrepostos(db_, tr_, c);
        if (anteriores.isEmpty()) return {};
        // A rectifying file replaces what it rectifies; an additive one adds.
        if (substitui_ || c.finalidade == QLatin1String("2")) {
            for (const ImportacaoSintegra::Anterior& a : anteriores) {
                const QString chave = QString::number(a.codigo);
                // TIPO10 is left out because its own key is CODIGO; the other tables point to it
                // through CODTIPO10.
                for (const QString& t : ImportacaoSintegra::TabelasLimpas())
                    if (t != QLatin1String("TIPO10"))
                        db_.ExecuteImmediate(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE CODTIPO10 = ") + chave, &tr_);
                db_.ExecuteImmediate(QStringLiteral("DELETE FROM TIPO10 WHERE CODIGO = ") + chave, &tr_);
                avisos << QStringLiteral("substituído o arquivo importado antes: ") + a.Texto();
            }
            return {};
        }
        // Reached only when nothing was to be replaced: a file of purpose 2 replaces even with
        // mantem_ set, and one of purpose 3 replaces when substitui_ is set.
        if (mantem_ || c.finalidade == QLatin1String("3")) {
            for (const ImportacaoSintegra::Anterior& a : anteriores)
                avisos << QStringLiteral("importado ao lado do arquivo de período sobreposto: ") + a.Texto();
            return {};
        }
        // Every overlapping import is tried for an equal period before the general refusal, so the
        // exact repeat is named even when an older, wider period comes first in the list.
        for (const ImportacaoSintegra::Anterior& a : anteriores)
            if (a.inicial == c.dataInicial.toDate() && a.final == c.dataFinal.toDate())
                return QStringLiteral("arquivo já importado (mesmo CNPJ e período)");
        return QStringLiteral("o período do arquivo se sobrepõe ao de arquivo já importado: ") + anteriores.front().Texto();
    }

    // Gives the table's next key, asking the generator only when the block is used up. Keys left
    // in a block, or drawn by a run rolled back, stay as gaps, since generators do not follow the
    // transaction.
    qint64 Chave(const QString& tabela) override {
        Bloco& b = blocos_[tabela];
        if (b.proxima > b.ultima) {
            // The generator's name cannot be a parameter, so it goes into the text; the command is
            // kept with the block and serves each later draw.
            if (!b.gerador)
                b.gerador = std::make_unique<fb::BoundCommand>(
                    db_, tr_, QStringLiteral("SELECT GEN_ID(GEN_%1, %2) FROM RDB$DATABASE").arg(tabela).arg(TamanhoBloco));
            // GEN_ID returns the value after the increase, the last key of the block: a generator
            // at 120 gives 170, and the keys run from 121 to 170.
            b.ultima = b.gerador->FirstRow({}).at(0).toInt64();
            b.proxima = b.ultima - TamanhoBloco + 1;
        }
        return b.proxima++;
    }

    // The statement's text alone finds the prepared command, so values must come in the order of
    // its marks. A failure here is not turned into a raw line: Armazena calls this outside its
    // try, and the whole run ends in error.
    void Grava(const QString&, const QString& comando, const std::vector<fb::Value>& valores) override {
        auto& c = comandos_[comando];
        if (!c) c = std::make_unique<fb::BoundCommand>(db_, tr_, comando);
        c->Execute(valores);
    }

private:
    // Both the generator's step and the first key of a block come from this number; were they to
    // differ, keys would be skipped or given twice.
    static constexpr int TamanhoBloco = 50;
    struct Bloco {
        std::unique_ptr<fb::BoundCommand> gerador;
        // Starting above ultima marks the block as empty, so the first call of Chave draws one.
        qint64 proxima = 1;
        qint64 ultima = 0;
    };
    fb::Database& db_;
    fb::Transaction& tr_;
    bool limpa_;
    bool substitui_;
    bool mantem_;
    std::map<QString, Bloco> blocos_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> comandos_;
};

}  // namespace

// Serves the full clearing, the replacement of one import and the cleanup of an interrupted run. A
// table added here needs a column CODTIPO10, by which the replacement filters.
const QStringList& ImportacaoSintegra::TabelasLimpas() {
    static const QStringList t = {
        QStringLiteral("TIPO10"),  QStringLiteral("TIPO11"),  QStringLiteral("TIPO50"),  QStringLiteral("TIPO51"),
        QStringLiteral("TIPO53"),  QStringLiteral("TIPO54"),  QStringLiteral("TIPO55"),  QStringLiteral("TIPO60M"),
        QStringLiteral("TIPO60A"), QStringLiteral("TIPO60R"), QStringLiteral("TIPO74"),  QStringLiteral("TIPO75"),
        QStringLiteral("TIPO90"),  QStringLiteral("TIPONAOPREV")};
    return t;
}

namespace {

std::string NaoLido(const QFileDevice& arquivo) {
    return QStringLiteral("arquivo não pode ser lido: %1").arg(Rotinasgerais::MotivoFalhaArquivo(arquivo)).toStdString();
}

}  // namespace

ImportacaoSintegra::ImportacaoSintegra(const fb::ConnectParams& destino, const QString& arquivo)
    : destino_(destino), arquivo_(arquivo) {}

QString ImportacaoSintegra::Anterior::Texto() const {
    return QStringLiteral("%1 a %2 (finalidade %3, lote %4)")
        .arg(inicial.toString(QStringLiteral("dd/MM/yyyy")), final.toString(QStringLiteral("dd/MM/yyyy")),
             finalidade.isEmpty() ? QStringLiteral("?") : finalidade)
        .arg(codigo);
}

QList<ImportacaoSintegra::Anterior> ImportacaoSintegra::Sobrepostos(fb::Database& db, fb::Transaction& tr,
                                                                   const CabecalhoSintegra& c) {
    // The CNPJ as record 10 stores it on both sides; the periods share a day.
    fb::Query q(db, &tr);
    // Two periods share a day when each starts no later than the other ends. A stored period of
    // days 1 to 31 meets a file starting on day 31, but not one starting the day after. A null
    // date matches nothing.
    q.setSql(QStringLiteral("SELECT CODIGO, DATAINICIAL, DATAFINAL, CODFINALIDADE FROM TIPO10 "
                            "WHERE CNPJ = :CNPJ AND DATAINICIAL <= :FIM AND DATAFINAL >= :INICIO ORDER BY CODIGO"));
    q.ParamByName(QStringLiteral("CNPJ")).value = c.cnpj;
    q.ParamByName(QStringLiteral("FIM")).value = c.dataFinal;
    q.ParamByName(QStringLiteral("INICIO")).value = c.dataInicial;
    q.Open();
    QList<Anterior> l;
    for (; !q.Eof(); q.Next())
        l << Anterior{q.Fields(0).AsInteger(), q.Fields(1).AsDate(), q.Fields(2).AsDate(), q.Fields(3).AsString().trimmed()};
    q.Close();
    return l;
}

QList<ImportacaoSintegra::Anterior> ImportacaoSintegra::Sobrepostos(fb::Database& db, fb::Transaction& tr,
                                                                   const QString& primeira) {
    CabecalhoSintegra c;
    if (primeira.isEmpty() || !LeCabecalhoSintegra(primeira, c)) return {};
    return Sobrepostos(db, tr, c);
}

QString ImportacaoSintegra::Finalidade(const QString& primeira) {
    CabecalhoSintegra c;
    if (primeira.isEmpty() || !LeCabecalhoSintegra(primeira, c)) return {};
    return c.finalidade;
}

// The equal-period test is the one Inicia refuses by, and the two must stay alike. The purpose is
// not looked at: a rectifying file gives true here, though the run would replace the earlier one.
bool ImportacaoSintegra::JaImportado(fb::Database& db, fb::Transaction& tr, const QString& primeira) {
    CabecalhoSintegra c;
    if (primeira.isEmpty() || !LeCabecalhoSintegra(primeira, c)) return false;
    for (const Anterior& a : Sobrepostos(db, tr, c))
        if (a.inicial == c.dataInicial.toDate() && a.final == c.dataFinal.toDate()) return true;
    return false;
}

void ImportacaoSintegra::Executa() {
    const auto agora = [] { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); };
    Log << QStringLiteral("arquivo: ") + QDir::toNativeSeparators(arquivo_)
        << QStringLiteral("banco de dados: ") + destino_.databaseName << QStringLiteral("início: ") + agora();
    ParametrosSintegra p;
    p.cnpj = Cnpj;
    p.exercicio = Exercicio;
    // A pointer, not a copy: the reader looks at the flag before each line after the first, so a
    // cancel set from another thread takes effect during the run.
    p.interrompe = &Interrompe;
    p.progresso = [this](int atual, int) {
        LinhaAtual.store(atual);
        if (AoProgredir) AoProgredir(atual);
    };
    p.aoLerLinha = AoLerLinha;
    // One SINTEGRA import at a time on the store, whichever program runs it:
    // the already-imported test below then sees what the other committed.
    ReservaImportacao reserva(destino_, QStringLiteral("SINTEGRA"));
    reserva.SegundosEspera = SegundosEsperaReserva;
    fb::Database db(destino_);
    // A row that meets another program's open write waits for it a second
    // at a time, hearing the run's cancel.
    EsperaGravacao espera;
    // Declared after db and espera, so it is destroyed before them.
    fb::Transaction tr(db);
    // What the cleanup said, for the log and the summary.
    QStringList ditoNaLimpeza;
    try {
        // The hold's description only names the run: a character of the
        // file's name the store cannot hold goes in as "?".
        if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(arquivo_).fileName()))
            throw std::runtime_error(reserva.Motivo.toStdString());
        {
            // A trial opening, so that a file that cannot be read ends the run before the cleanup
            // and before the store is opened.
            const LinhasSintegra prova(arquivo_);
            if (!prova.Aberto()) throw std::runtime_error(NaoLido(*prova.Arquivo()));
        }
        // Negative means not counted; a count of 0 is kept. The reader sizes its index of notes by
        // it, and puts the number of lines really read in the result at the end.
        if (TotalLinhas < 0) TotalLinhas = ExaminaSintegra(arquivo_).linhas;
        // What an interrupted run left is cleaned up first, said in the wait
        // window. Its "Cancela" and the run's own (Interrompe) both stop it,
        // and either stops the whole run.
        const auto continua = ContinuaOuInterrompe(Interrompe);
        // Marked as interrupted before the throw, so that the outcome reads CANCELADA instead of
        // ERRO.
        if (!reserva.LimpaInterrompida(TabelasLimpas(), AvisoNaJanelaAguarde(ditoNaLimpeza), continua)) {
            Resultado.interrompida = true;
            throw std::runtime_error(ReservaImportacao::TextoLimpezaCancelada().toStdString());
        }
        db.params() = reserva.ParaGravar(db.params());
        db.Open();
        espera.Continua = continua;
        espera.Aviso = AvisoNaJanelaAguarde();
        espera.Aplica(tr);
        tr.StartTransaction();
        {
            // The inner block destroys the sink, and the prepared commands it owns, before the
            // commit or rollback below.
            SinkBancoSintegra sink(db, tr, Limpa, Substitui, MantemAmbos);
            try {
                LinhasSintegra linhas(arquivo_);
                if (!linhas.Aberto()) throw std::runtime_error(NaoLido(*linhas.Arquivo()));
                LeLinhasSintegra(linhas, TotalLinhas, p, sink, Resultado);
            } catch (const std::exception& e) {
                // Caught here, not by the outer handler, so that a cancelled wait can still be
                // told from a failure.
                Resultado.situacao = SituacaoSintegra::Erro;
                Resultado.motivo = Texto(e);
                // Cancelled while a row waited: as between lines.
                if (espera.Cancelada()) {
                    // The cancel reached this point as an exception. Its text moves to the
                    // warnings, and the reason becomes the one the reader gives for a cancel
                    // between lines.
                    Resultado.interrompida = true;
                    Resultado.avisos << Resultado.motivo;
                    Resultado.motivo = QStringLiteral("cancelada pelo usuário");
                }
            }
        }
        // The reader also returns normally from a refusal or a cancel, so the outcome decides
        // here, not the lack of an exception.
        if (Resultado.situacao == SituacaoSintegra::Importado)
            tr.Commit();
        else
            tr.Rollback();
    } catch (const std::exception& e) {
        // Also reached when the commit fails, with the outcome already at Importado; it has to be
        // taken back.
        Resultado.situacao = SituacaoSintegra::Erro;
        // A reason already set is the first cause and stays, as when the rollback after it fails
        // too.
        if (Resultado.motivo.isEmpty()) Resultado.motivo = Texto(e);
        try {
            if (tr.InTransaction()) tr.Rollback();
        } catch (...) {
        }
    }
    // A failure to close changes nothing in the result, which the commit or rollback has settled.
    try {
        if (db.Connected()) db.Close();
    } catch (...) {
    }
    // Let go only after the transaction has ended, so that the next import to take the hold finds
    // these rows committed.
    reserva.Solta();
    // Joined only now because the reader starts by resetting Resultado: warnings put there earlier
    // would be lost.
    Resultado.avisos = AvisosArquivo + ditoNaLimpeza + Resultado.avisos;
    // What was stored with "?" is said with the file's name, line by line;
    // of a file not stored, nothing is.
    if (Resultado.situacao != SituacaoSintegra::Importado) Resultado.trocas.Limpa();
    Resultado.avisos << Resultado.trocas.AvisosDoArquivo(
        arquivo_.isEmpty() ? QStringLiteral("arquivo") : QDir::toNativeSeparators(arquivo_));
    const ResultadoSintegra& r = Resultado;
    Log << r.avisos;
    Log << r.brutas;
    if (r.situacao == SituacaoSintegra::Importado) {
        for (auto it = r.linhasPorTabela.cbegin(); it != r.linhasPorTabela.cend(); ++it)
            Log << QStringLiteral("%1: %2 linhas").arg(it.key()).arg(it.value());
        Log << QStringLiteral("linhas guardadas sem tabela própria: %1").arg(r.linhasBrutas)
            << QStringLiteral("linhas em branco: %1").arg(r.linhasEmBranco);
    } else {
        if (r.linhaFalha > 0 && r.situacao == SituacaoSintegra::Erro)
            Log << QStringLiteral("linha %1").arg(r.linhaFalha);
        Log << r.motivo;
        if (r.situacao == SituacaoSintegra::Erro) Log << QStringLiteral("nada foi gravado");
    }
    Log << r.TextoSituacao() << QStringLiteral("fim: ") + agora();
    GravaLog();
}

void ImportacaoSintegra::GravaLog() {
    if (PastaLog.isEmpty()) return;
    try {
        QDir().mkpath(PastaLog);
        // Only the last suffix is dropped: a.b.txt gives a.b, to which the time down to the
        // millisecond is added, keeping apart the logs of runs of the same file.
        const QString base = arquivo_.isEmpty() ? QStringLiteral("sintegra") : QFileInfo(arquivo_).completeBaseName();
        ArquivoLog = QDir(PastaLog).filePath(base + QStringLiteral("_") +
                                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")) +
                                             QStringLiteral(".txt"));
        // The log names the characters the store could not hold: a log
        // holding any is written in UTF-8, with its mark, so they show.
        if (text::Cp1252::canEncode(Log.join(QLatin1Char('\n'))))
            Rotinasgerais::GravaLinhasTexto(ArquivoLog, Log);
        else
            Rotinasgerais::GravaLinhasTextoUtf8(ArquivoLog, Log);
    } catch (const std::exception& e) {
        // Emptied so that the caller is not pointed to a log that was not fully written; the
        // reason stays in Log, in memory only.
        ArquivoLog.clear();
        Log << QStringLiteral("o log não pôde ser gravado: ") + Texto(e);
    }
}
