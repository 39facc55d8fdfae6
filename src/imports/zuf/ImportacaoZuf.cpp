/*
 * Imports one ZUF file into the store as a single batch that is kept whole or not at all, and can
 * also delete such a batch. Executa takes the ZUF hold, cleans up after an interrupted run,
 * refuses a file whose header identity is already stored, and lets Le read the lines in the
 * default transaction. Le asks AcaoDoCodigoZuf what a record code calls for, stores the line by
 * its writer or as raw text, and counts the outcome in Resumo. Executa then commits or rolls back,
 * and writes a summary file for a committed run. Avisa gathers the listed lines into progress
 * signals.
 */
#include "imports/zuf/ImportacaoZuf.h"

#include "common/EsperaGravacao.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/SinkLinhasZuf.h"
#include "imports/zuf/TabelasOrigemZuf.h"
#include "records/Geralbrevanton.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/EscritorArquivo.h"

#include <algorithm>
#include <map>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// The batch's own row is in ZUF00_CADIMPORTA; its CODIGO is what the rows of the other tables
// carry in CODIGOIMP. ExcluiLoteZuf rests on that link.
const QString kLote = QStringLiteral("ZUF00_CADIMPORTA");
const QString kCabecalho = QStringLiteral("ZUF01_ID_ARQ_ZUF");
const QString kNaoImportados = QStringLiteral("ZUF_XX999_NAOIMP");

// A header line carries its code, description, identity and 17 fields.
constexpr int kCamposCabecalho = 20;

// what() is read as UTF-8 because the throws here fill it by toStdString, which writes UTF-8;
// accents in the messages survive the trip.
QString TextoDaFalha(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

// The run ends on this: what it names is undone.
struct FimDaImportacao : std::runtime_error {
    // As a std::runtime_error it is caught by Executa with the rest, while the header step of Le
    // can still tell it apart.
    explicit FimDaImportacao(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

// Stores the row that the other rows of the run refer to, so Le calls it before it stores anything
// else.
void GravaLote(SinkLinhasZuf& sink, qint64 codigo) {
    static const QStringList colunas = {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("DATA"),
                                        QStringLiteral("HORA"), QStringLiteral("OBS")};
    static const std::vector<TipoCampoZuf> tipos = {TipoCampoZuf::Numero, TipoCampoZuf::Texto, TipoCampoZuf::Numero,
                                                    TipoCampoZuf::Texto, TipoCampoZuf::Texto};
    // The time goes as its text, which the engine reads as a time.
    const QDateTime agora = QDateTime::currentDateTime();
    // Date and time come from one reading of the clock, so a run at midnight cannot pair the old
    // date with the new time.
    sink.GravaLinha(kLote, colunas, tipos,
                    {fb::Value(int64_t(codigo)), fb::Value(QStringLiteral("descrição a ser implementada")),
                     fb::Value(agora.date()), fb::Value(agora.time().toString(QStringLiteral("hh:mm:ss"))),
                     fb::Value(QStringLiteral("sem observações"))});
}

void GravaCabecalho(SinkLinhasZuf& sink, const QStringList& campos, const QString& lote) {
    // Guards the indexing of campos below. A header of 19 fields ends the whole run and undoes the
    // batch; fields beyond the twentieth are left out.
    if (campos.size() < kCamposCabecalho)
        throw FimDaImportacao(QStringLiteral("o cabeçalho do arquivo (1000) traz %1 campos; são precisos %2")
                                  .arg(campos.size())
                                  .arg(kCamposCabecalho));
    // Five named columns and CAMPO01 to CAMPO17 make 22, the same count as the kinds and the
    // values below; the three lists must stay in step.
    static const QStringList colunas = [] {
        QStringList c = {QStringLiteral("CODIGO"), QStringLiteral("CODIGOIMP"), QStringLiteral("REG"),
                         QStringLiteral("DESCRICAO"), QStringLiteral("CAMPO_ID")};
        for (int k = 1; k <= 17; ++k) c << QStringLiteral("CAMPO%1").arg(k, 2, 10, QLatin1Char('0'));
        return c;
    }();
    static const std::vector<TipoCampoZuf> tipos = [] {
        std::vector<TipoCampoZuf> t(22, TipoCampoZuf::Texto);
        t[0] = t[1] = TipoCampoZuf::Numero;
        return t;
    }();
    std::vector<fb::Value> valores;
    valores.push_back(fb::Value(int64_t(sink.ProximoCodigo(kCabecalho))));
    valores.push_back(fb::Value(int64_t(lote.toLongLong())));
    // The fields follow the two numbers in file order: campos[0] goes to REG, campos[2] to
    // CAMPO_ID and campos[19] to CAMPO17. CAMPO_ID is what the check for an earlier import looks
    // up.
    for (int k = 0; k < kCamposCabecalho; ++k) valores.push_back(ValorTextoZuf(campos[k]));
    sink.GravaLinha(kCabecalho, colunas, tipos, valores);
}

// Keeps a line that no writer stored, with its line number so that it can be found in the file
// again. A failure here is not caught by Le: it ends the run, since the line would otherwise be
// lost without trace.
void GravaNaoImportada(SinkLinhasZuf& sink, const QString& linha, int numero, const QString& lote) {
    static const QStringList colunas = {QStringLiteral("CODIGO"), QStringLiteral("CODIGOIMP"), QStringLiteral("TEXTO"),
                                        QStringLiteral("NUMLINHA")};
    static const std::vector<TipoCampoZuf> tipos = {TipoCampoZuf::Numero, TipoCampoZuf::Numero, TipoCampoZuf::Texto,
                                                    TipoCampoZuf::Numero};
    const qint64 codigo = sink.ProximoCodigo(kNaoImportados);
    sink.GravaLinha(kNaoImportados, colunas, tipos,
                    {fb::Value(int64_t(codigo)), fb::Value(int64_t(lote.toLongLong())),
                     fb::Value(Rotinasgerais::TrocaApostrofos(Rotinasgerais::RetiraAspas(linha))),
                     fb::Value(int64_t(numero))});
}

}  // namespace

// ---------------------------------------------------------------- summary

QString TextoResumoImportacaoZuf(const ResumoImportacaoZuf& r) {
    QStringList t;
    t << QStringLiteral("arquivo: ") + r.arquivo;
    // The order decides which outcome is told: an interrupted run is named as such before any
    // failure text is looked at, and the last branch is left for a run that ended normally without
    // an accepted line.
    if (r.gravada)
        t << QStringLiteral("lote gravado: ") + QString::number(r.lote);
    else if (r.interrompida)
        t << QStringLiteral("importação interrompida: nada foi gravado");
    else if (!r.falha.isEmpty())
        t << QStringLiteral("importação desfeita, nada foi gravado: ") + r.falha;
    else
        t << QStringLiteral("nenhuma linha aceita: nada foi gravado");
    for (const QString& l : r.limpeza) t << QStringLiteral("antes da importação: ") + l;
    for (const QString& a : r.avisos) t << QStringLiteral("atenção: ") + a;
    t << r.trocas.AvisosDoArquivo(r.arquivo);
    t << QStringLiteral("linhas lidas: %1").arg(r.linhasLidas);
    t << QStringLiteral("linhas puladas (vazias ou de código não aceito): %1").arg(r.linhasPuladas);
    t << QStringLiteral("linhas aceitas: %1").arg(r.linhasAceitas);
    t << QStringLiteral("linhas listadas: %1").arg(r.linhasListadas);
    if (r.puladasPeloGravador > 0)
        t << QStringLiteral("linhas puladas pela rotina de gravação: %1").arg(r.puladasPeloGravador);
    t << QStringLiteral("registros por tabela:");
    // Executa empties this map when nothing was committed, so the heading then stands alone.
    for (const auto& [tabela, n] : r.linhasPorTabela) t << QStringLiteral("  %1: %2").arg(tabela).arg(n);
    t << QStringLiteral("linhas guardadas em ") + kNaoImportados + QLatin1Char(':');
    t << QStringLiteral("  não lidas pela importação: %1").arg(r.brutasNaoLidas);
    t << QStringLiteral("  de rotina de gravação que falhou: %1").arg(r.brutasFalhaGravador);
    // The code and the message go in by one call of arg, so a "%3" inside the code is not taken
    // for a place to fill.
    for (const FalhaGravadorZuf& f : r.falhasGravador)
        t << QStringLiteral("    linha %1 (%2): %3").arg(f.numeroLinha).arg(f.codigo, f.mensagem);
    t << QStringLiteral("  de rotina que nada grava: %1").arg(r.brutasSemGravacao);
    return t.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// ---------------------------------------------------------------- the check

VerificacaoZuf VerificaZufJaImportado(const QString& arquivo,
                                      const std::function<QString(const QString& identidade)>& consulta) {
    // Reads the file to its end, since it may carry more than one header, and gathers what it
    // finds without raising for a file that cannot be opened. The lookup is passed in, so the
    // check itself needs no database.
    VerificacaoZuf v;
    LeitorLinhasZuf leitor(arquivo);
    if (!leitor.Aberto()) {
        v.naoAberto = true;
        return v;
    }
    QString linha;
    while (leitor.Proxima(linha)) {
        const QStringList campos = SeparaCamposZuf(linha);
        if (campos.isEmpty() || campos[0] != QLatin1String("1000")) continue;
        // A header cut before its third field counts as one with an empty identity.
        const QString identidade = campos.size() > 2 ? campos[2].trimmed() : QString();
        v.identidades << identidade;
        // An empty identity is not looked up; it is flagged, because such a file cannot be
        // recognised later.
        if (identidade.isEmpty()) {
            v.identidadeVazia = true;
            continue;
        }
        // Brings the identity to the form it has after passing through the code page. Compared as
        // read, a text with a character Cp1252 lacks would differ from its stored form.
        const QString guardada = text::Cp1252::decode(text::Cp1252::encode(identidade));
        // The answer must equal the identity, not merely be there, and an empty answer means not
        // found. Two headers with the same stored identity put it in importadas once, though
        // identidades keeps both.
        if (consulta(guardada).trimmed() == guardada && !v.importadas.contains(identidade))
            v.importadas << identidade;
    }
    return v;
}

QString MensagemZufJaImportado(const QString& arquivo, const QStringList& importadas) {
    return QStringLiteral("arquivo zuf \n(") + arquivo + QStringLiteral(")\n já foi importado\n\n") +
           importadas.join(QLatin1Char('\n'));
}

QString AvisoZufSemIdentificacao(const QString& arquivo) {
    return QStringLiteral("arquivo zuf \n(") + arquivo +
           QStringLiteral(")\n não traz identificação no cabeçalho: uma nova importação dele não será reconhecida");
}

QString MensagemZufNaoAberto(const QString& arquivo) {
    return QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto");
}

// ---------------------------------------------------------------- deletion

const QStringList& TabelasDoLoteZuf() {
    // The tables whose rows carry the batch in CODIGOIMP. The list is kept by hand: a new writer's
    // table has to be added here too, or deleting a batch would leave its rows behind.
    // ZUF00_CADIMPORTA is left out because its key column is CODIGO.
    static const QStringList t = {
        QStringLiteral("ZUF01_ID_ARQ_ZUF"),       QStringLiteral("ZUF_CONTRIB_INSCRITO"),
        QStringLiteral("ZUF_CONTADOR"),           QStringLiteral("ZUF_CONTADOR_EMP"),
        QStringLiteral("ZUF_RESPONSAVEL"),        QStringLiteral("ZUF_RESP_OUTRASEMP"),
        QStringLiteral("ZUF_EDITALCONTRIB"),      QStringLiteral("ZUF_AIDF"),
        QStringLiteral("ZUF_AIDF_DOC"),           QStringLiteral("ZUF_AIDF_HIST"),
        QStringLiteral("ZUF_AIDF_DOC_HIST"),      QStringLiteral("ZUF_ARR_P_INSP_SUBSEG"),
        QStringLiteral("ZUF_CONTRIB_GR_REC"),     QStringLiteral("ZUF_CONTRIB_REC"),
        QStringLiteral("ZUF_ARREC_CONTRIB_PGM"),  QStringLiteral("ZUF_DAE_HISTORICO"),
        QStringLiteral("ZUF_DAE"),                QStringLiteral("ZUF_ECF_EQUIP"),
        QStringLiteral("ZUF_ECF_CONTRIB_EQUIP"),  QStringLiteral("ZUF_ECF_ATEST_INTERV"),
        QStringLiteral("ZUF_ECF_CLASSE_EQUIP"),   QStringLiteral("ZUF_ECF_MARCA_EQUIP"),
        QStringLiteral("ZUF_ECF_VER_TIPO_EQUIP"), QStringLiteral("ZUF_ECF_MODELO_EQUIP"),
        QStringLiteral("ZUF_ICMS_NORMAL"),        QStringLiteral("ZUF_ICMS_ANTECIP"),
        QStringLiteral("ZUF000_AUTOSINFRACAO"),   QStringLiteral("ZUF100_SERVIDORES"),
        QStringLiteral("I01_AUTO_PARCETO"),       QStringLiteral("I07_AUTO_PARCETO_OCORR"),
        QStringLiteral("I08_AUTO_SUSP_EXEG"),     QStringLiteral("I12_PARCETO"),
        QStringLiteral("I13_AUTO_PARCETO_PGTO"),  QStringLiteral("I14_AUTO_PARCETO_PARC"),
        QStringLiteral("I15_AUTO_SITUACAO"),      QStringLiteral("ZUF_XX999_NAOIMP"),
    };
    return t;
}

// Deletes a batch in a transaction of its own, so either all its rows go or none. A batch number
// without rows matches nothing and still commits without an error.
void ExcluiLoteZuf(fb::Database& db, qint64 lote) {
    fb::Transaction tr(db);
    tr.StartTransaction();
    // Follows the table being worked on, for the failure text.
    QString tabela;
    try {
        for (const QString& t : TabelasDoLoteZuf()) {
            tabela = t;
            fb::BoundCommand(db, tr, QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE CODIGOIMP = ?"))
                .Execute({fb::Value(int64_t(lote))});
        }
        tabela = kLote;
        // The batch row goes last, after the rows that refer to it.
        fb::BoundCommand(db, tr, QStringLiteral("DELETE FROM ") + kLote + QStringLiteral(" WHERE CODIGO = ?"))
            .Execute({fb::Value(int64_t(lote))});
        // If the commit itself fails, the message names ZUF00_CADIMPORTA, the last table set.
        tr.Commit();
    } catch (const std::exception& e) {
        // A failing rollback is swallowed so that the first error, the one that explains the
        // matter, is what the caller gets.
        try {
            tr.Rollback();
        } catch (const std::exception&) {
        }
        throw fb::Error(QStringLiteral("o lote %1 não foi excluído (%2): ").arg(lote).arg(tabela) + TextoDaFalha(e));
    }
}

// ---------------------------------------------------------------- the run

ImportacaoZuf::ImportacaoZuf(const fb::ConnectParams& params, const QString& arquivo, QObject* parent)
    : QObject(parent), PastaResumo(Rotinasgerais::DiretorioAplicacao()), params_(params), arquivo_(arquivo) {
    // Set before the run, so the summary names the file even when the run fails before reading it.
    Resumo.arquivo = arquivo;
}

// Runs the import from hold to summary. A std::exception raised in the main block does not reach
// the caller: the outcome is read from Resumo, as gravada, interrompida, a text in falha, or none
// of them when no line was accepted.
void ImportacaoZuf::Executa() {
    // One ZUF import at a time on the database, whichever program runs it;
    // what the window asked before is asked again under the hold, in the
    // run's own transaction, which then sees what another run committed.
    ReservaImportacao reserva(params_, QStringLiteral("ZUF"));
    reserva.SegundosEspera = SegundosEsperaReserva;
    fb::Database db(params_);
    EsperaGravacao espera;
    try {
        // The hold's description only names the run: a character of the
        // file's name the store cannot hold goes in as "?".
        if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(arquivo_).fileName()))
            throw std::runtime_error(reserva.Motivo.toStdString());
        // What an interrupted run left is cleaned up first, said in the wait
        // window, whose "Cancela" stops it.
        QStringList tabelas{Geralbrevanton::ZUF01_ID_ARQ_ZUF};
        // Drawn from the writers' table, so a new writer's table joins the clean-up without a
        // change here. The test for duplicates keeps a table shared by two writers from being
        // listed twice.
        for (const GravadorZuf& g : GravadoresZuf())
            if (g.GravaAlgo() && !tabelas.contains(QLatin1String(g.tabela))) tabelas << QLatin1String(g.tabela);
        if (!reserva.LimpaInterrompida(tabelas, AvisoNaJanelaAguarde(Resumo.limpeza), ContinuaNaJanelaAguarde()))
            throw std::runtime_error(ReservaImportacao::TextoLimpezaCancelada().toStdString());
        // The parameters have to be replaced before Open, which connects with them.
        db.params() = reserva.ParaGravar(db.params());
        db.Open();
        // A row that meets another program's open write waits for it a
        // second at a time; the run's cancel is heard there and stops it at
        // the next line.
        // Its "Cancela" on the wait window stops the run as the run's own.
        EsperaGravacaoNaJanela(espera, &Interrompe);
        espera.Aplica(db.DefaultTransaction());
        // Open may have left a transaction running; a second start is avoided.
        if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
        const VerificacaoZuf v = VerificaZufJaImportado(arquivo_, [&db](const QString& identidade) {
            fb::BoundCommand c(db, db.DefaultTransaction(),
                               QStringLiteral("SELECT FIRST 1 CAMPO_ID FROM ") + Geralbrevanton::ZUF01_ID_ARQ_ZUF +
                                   QStringLiteral(" WHERE CAMPO_ID = ?"));
            // No row gives an empty text, which cannot equal an identity, as empty ones are not
            // looked up.
            const std::vector<fb::Value> r = c.FirstRow({fb::Value(identidade)});
            return r.empty() ? QString() : r.at(0).toString();
        });
        if (v.naoAberto) throw std::runtime_error(MensagemZufNaoAberto(arquivo_).toStdString());
        if (v.JaImportado())
            throw std::runtime_error(
                (QStringLiteral("arquivo já importado: ") + v.importadas.join(QStringLiteral(", "))).toStdString());
        Le(db);
        // Le returns normally on a cancel too, so the flag is tested here. Without an accepted
        // line no batch was drawn and there is nothing to keep.
        if (Resumo.interrompida || Resumo.linhasAceitas == 0) {
            db.DefaultTransaction().Rollback();
        } else {
            db.DefaultTransaction().Commit();
            // Set after Commit has returned: if the commit raises, gravada stays false and the run
            // is reported as undone.
            Resumo.gravada = true;
        }
    } catch (const std::exception& e) {
        // Cancelled while a row waited for another program: a cancel, the
        // wait said.
        if (espera.Cancelada()) {
            Resumo.interrompida = true;
            Resumo.avisos << TextoDaFalha(e);
        } else {
            Resumo.falha = TextoDaFalha(e);
        }
        // Reached also when the connection never opened or the transaction never began, hence both
        // tests before the rollback.
        try {
            if (db.Connected() && db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Rollback();
        } catch (const std::exception&) {
            // The connection is gone: the engine has undone the transaction.
        }
    }
    if (!Resumo.gravada) {
        // Nothing stays: the counts of stored rows would mislead, and so
        // would the characters replaced.
        Resumo.linhasPorTabela.clear();
        Resumo.trocas.Limpa();
    }
    try {
        if (db.Connected()) db.Close();
    } catch (const std::exception&) {
    }
    // The hold is given up after the transaction has ended and the connection is closed, so the
    // next run finds this one's rows either committed or gone.
    reserva.Solta();
    // Sends whatever is still gathered, whichever way the run ended.
    Avisa(true);
    // The import is already committed at this point, so a summary that cannot be written fills
    // falhaResumo and leaves gravada as it is.
    if (Resumo.gravada && !PastaResumo.isEmpty()) {
        // Batch 57 gives IMPORTA_ZUF_LOTE_57.txt, so each batch has its own file.
        const QString nome = QDir(PastaResumo).filePath(QStringLiteral("IMPORTA_ZUF_LOTE_%1.txt").arg(Resumo.lote));
        // A summary naming characters the code page lacks is written in
        // UTF-8, with its mark, so that they show. One that cannot be
        // written is said in the summary, never named as written.
        const QString texto = TextoResumoImportacaoZuf(Resumo).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QString erro;
        if (text::GravaArquivo(nome, texto,
                               text::Cp1252::canEncode(texto) ? text::Codificacao::Cp1252 : text::Codificacao::Utf8ComMarca,
                               &erro))
            Resumo.arquivoResumo = QDir::toNativeSeparators(nome);
        else
            Resumo.falhaResumo = erro;
    }
}

// Sends the gathered lines as one signal at most once per interval, so a long file does not flood
// the receiver; agora sends without waiting. A negative ultimoAviso_ means that nothing has been
// sent yet.
void ImportacaoZuf::Avisa(bool agora) {
    const qint64 t = QDateTime::currentMSecsSinceEpoch();
    // With an interval of 200 ms, a call 150 ms after the last signal returns here; its lines stay
    // in lista_ and memo_ for the next one.
    if (!agora && ultimoAviso_ >= 0 && t - ultimoAviso_ < IntervaloAvisosMs) return;
    // Nothing is left to list, but the last count of lines read may not have been sent yet.
    if (agora && lista_.isEmpty() && memo_.isEmpty() && ultimoAviso_ >= 0) {
        emit LinhasListadas({}, {}, Resumo.linhasLidas);
        return;
    }
    ultimoAviso_ = t;
    emit LinhasListadas(lista_, memo_, Resumo.linhasLidas);
    // Emptied after sending, so no line is listed twice.
    lista_.clear();
    memo_.clear();
}

// Turns what the reader noticed into warnings. Le calls it at the end of the file and not after a
// cancel, when a table without its end line would say nothing about the file.
void ImportacaoZuf::AvisosDoArquivo(const LeitorLinhasZuf& leitor, const std::map<const TabelaOrigemZuf*, int>& abertas) {
    // The map is ordered by pointer, which means nothing to a reader; the pairs are sorted by the
    // line where each table began.
    std::vector<std::pair<int, const TabelaOrigemZuf*>> porLinha;
    for (const auto& [t, linha] : abertas) porLinha.emplace_back(linha, t);
    std::sort(porLinha.begin(), porLinha.end());
    for (const auto& [linha, t] : porLinha)
        Resumo.avisos << QStringLiteral("o arquivo termina antes da linha de fim (%1) da tabela %2 iniciada na linha %3: "
                                        "o arquivo pode estar cortado")
                             .arg(QLatin1String(t->codigoFim), QLatin1String(t->nome))
                             .arg(linha);
    for (int n : leitor.LinhasComNulo())
        Resumo.avisos << QStringLiteral("linha %1: byte nulo; o texto da linha depois dele não foi lido").arg(n);
    if (leitor.PrimeiraLinhaUtf8() > 0)
        Resumo.avisos << Rotinasgerais::AvisoLinhasUtf8(leitor.PrimeiraLinhaUtf8());
}

// Reads the file line by line, stores what each code calls for and counts it in Resumo. It neither
// commits nor rolls back: a cancel sets interrompida and returns, and an error that must undo the
// batch is raised to Executa.
void ImportacaoZuf::Le(fb::Database& db) {
    LeitorLinhasZuf leitor(arquivo_);
    // The check read the file through a reader of its own; here it is opened again and may have
    // become unavailable since.
    if (!leitor.Aberto()) throw FimDaImportacao(MensagemZufNaoAberto(arquivo_));
    SinkArmazemZuf sink(db, db.DefaultTransaction());
    sink.Trocas = &Resumo.trocas;
    QString lote;
    QString linha;
    std::map<const TabelaOrigemZuf*, int> abertas;
    while (true) {
        // The cancel is tested between lines, so a line's work is not cut in the middle.
        if (Interrompe.load()) {
            Resumo.interrompida = true;
            return;
        }
        if (!leitor.Proxima(linha)) {
            AvisosDoArquivo(leitor, abertas);
            break;
        }
        const int numero = leitor.NumeroLinha();
        Resumo.linhasLidas = numero;
        // A last line without its end is taken by the rule of any line, and
        // named.
        if (!linha.endsWith(QLatin1Char('\n')) && !linha.trimmed().isEmpty())
            Resumo.avisos << text::AvisoUltimaLinhaSemFim(numero);
        // Set before any store of this line, so that what the sink reports can name the line.
        sink.Onde = QStringLiteral("linha %1").arg(numero);
        if (AoLerLinha) AoLerLinha(numero);
        // Tested again because AoLerLinha may have asked for the stop; the line just read is then
        // not stored.
        if (Interrompe.load()) {
            Resumo.interrompida = true;
            return;
        }
        const QStringList campos = SeparaCamposZuf(linha);
        // An empty field list has no campos[0], so it takes the default action instead of a
        // lookup. The uses of campos[0] below need that default to name no table and to be
        // refused.
        const AcaoCodigoZuf acao = campos.isEmpty() ? AcaoCodigoZuf{} : AcaoDoCodigoZuf(campos[0]);
        // The tables begun and not yet ended, by the line of their begin.
        if (acao.tabela) {
            if (campos[0] == QLatin1String(acao.tabela->codigoInicio)) abertas[acao.tabela] = numero;
            else if (campos[0] == QLatin1String(acao.tabela->codigoFim)) abertas.erase(acao.tabela);
        }
        // Refused lines leave before the batch is drawn, but after the begin and end marks were
        // followed.
        if (acao.acao == AcaoLinhaZuf::Recusada) {
            ++Resumo.linhasPuladas;
            Avisa(false);
            continue;
        }
        ++Resumo.linhasAceitas;
        // The batch is drawn with the first accepted line, so a file with
        // none draws nothing.
        if (lote.isEmpty()) {
            const qint64 codigo = sink.ProximoCodigo(kLote);
            // A batch code of 0 ends the run before any row is stored under it.
            if (codigo == 0) throw FimDaImportacao(QStringLiteral("o código do lote da importação veio 0"));
            GravaLote(sink, codigo);
            // lote is filled after the batch row is stored, and from then on its not being empty
            // marks the batch as drawn.
            lote = QString::number(codigo);
            Resumo.lote = codigo;
            ++Resumo.linhasPorTabela[kLote];
        }
        auto lista = [&](bool processada) {
            // The memo needs campos[1], so a listed line with nothing but its code ends the whole
            // run.
            if (campos.size() < 2)
                throw FimDaImportacao(QStringLiteral("a linha %1 (%2) não traz o campo 1").arg(numero).arg(campos[0]));
            lista_ << JuntaCamposZuf(campos) + (processada ? QString() : MarcaNaoProcessadaZuf());
            // The memo gets just the code and field 1, joined by a comma, while the list gets the
            // whole line.
            memo_ << Rotinasgerais::RetiraAspas(campos[0]) + QLatin1Char(',') + Rotinasgerais::RetiraAspas(campos[1]);
            ++Resumo.linhasListadas;
        };
        auto guardaBruta = [&]() {
            GravaNaoImportada(sink, linha, numero, lote);
            ++Resumo.linhasPorTabela[kNaoImportados];
        };
        switch (acao.acao) {
        case AcaoLinhaZuf::Cabecalho:
            // Listed before it is stored, so a header with nothing but its code fails for the
            // missing field 1 and not for the count of 20.
            lista(true);
            ++Resumo.cabecalhos;
            if (campos.size() <= 2 || campos[2].trimmed().isEmpty()) ++Resumo.cabecalhosSemIdentidade;
            try {
                GravaCabecalho(sink, campos, lote);
            } catch (const FimDaImportacao&) {
                // This one already has its own wording and passes unchanged. Its handler must
                // stand before that of std::exception, which would catch it too and wrap the text
                // a second time.
                throw;
            } catch (const std::exception& e) {
                throw FimDaImportacao(QStringLiteral("o cabeçalho da linha %1 não pôde ser gravado: ").arg(numero) +
                                      TextoDaFalha(e));
            }
            ++Resumo.linhasPorTabela[kCabecalho];
            break;
        // Listed lines are not stored, yet they count as accepted: a file with nothing else still
        // draws a batch and is committed.
        case AcaoLinhaZuf::Listada:
            lista(true);
            break;
        case AcaoLinhaZuf::ListadaMarcada:
            lista(false);
            break;
        // Accepted and counted, but neither listed nor stored.
        case AcaoLinhaZuf::Ignorada:
            break;
        case AcaoLinhaZuf::NaoImportada:
            guardaBruta();
            ++Resumo.brutasNaoLidas;
            break;
        case AcaoLinhaZuf::Gravador: {
            // A writer's failure comes back in g instead of being raised, so one bad data line
            // does not undo the batch as a bad header does.
            const GravacaoZuf g = GravaLinhaZuf(*acao.gravador, campos, lote, sink);
            switch (g.situacao) {
            case GravacaoZuf::Situacao::Gravada:
                ++Resumo.linhasPorTabela[QString::fromLatin1(acao.gravador->tabela)];
                break;
            // The raw line is kept, so the content of a record without a table is not lost.
            case GravacaoZuf::Situacao::NadaGravado:
                guardaBruta();
                ++Resumo.brutasSemGravacao;
                break;
            // Just counted: neither a row nor a raw line is stored.
            case GravacaoZuf::Situacao::Pulada:
                ++Resumo.puladasPeloGravador;
                break;
            case GravacaoZuf::Situacao::Falhou:
                // The raw line is stored first; if that fails too, the run ends before the failure
                // is listed.
                guardaBruta();
                ++Resumo.brutasFalhaGravador;
                // The writer's own failure text, as its routine words it.
                Resumo.falhasGravador.append({numero, campos[0], g.textoMostrado.trimmed()});
                break;
            }
            break;
        }
        // Cannot be reached, as refused lines were left above; it is here so that the switch names
        // this action too.
        case AcaoLinhaZuf::Recusada:
            break;
        }
        Avisa(false);
    }
}
