/*
 * Reads the XML files of a list of folders into the store as one batch and keeps an outcome line
 * for each file read. Executa owns the connection: it registers the batch, lets Le read the files
 * in order, has RevisaSituacoes correct the situations afterwards and closes up, while Resumo
 * gathers counts, log and failures. The log packs its lines into byte blocks, so a line is decoded
 * anew each time it is asked for. GravaResultadoImportacaoXml later turns the finished Resumo into
 * a text file.
 */
#include "imports/nfe/ImportacaoPastasXml.h"

#include "common/Rotinasgerais.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "text/EscritorArquivo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

QString MascaraXml() { return QStringLiteral("*.xml"); }

// Doubling the inner quotes keeps a ";" or a quote inside the field: nota "A" becomes "nota
// ""A""".
QString Aspas(const QString& t) {
    QString s = t;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

}  // namespace

namespace {

// A text in the packed form: its UTF-8 bytes' count (seven bits a byte, the
// last byte without its high bit), then the bytes.
void PoeTexto(QByteArray& dados, const QString& texto) {
    // The count is of bytes, not characters: "ç" is one character but counts as two.
    const QByteArray b = texto.toUtf8();
    quint64 n = quint64(b.size());
    // The body runs at least once, so an empty text still writes one zero byte and the reader
    // finds a count for it.
    do {
        const char c = char(n & 0x7f);
        n >>= 7;
        // The high bit says that more of the count follows. For 300 the bytes are 0xAC (44 with
        // the high bit) and then 0x02.
        dados.append(n ? char(c | 0x80) : c);
    } while (n);
    dados.append(b);
}

// Reads back what PoeTexto wrote and leaves p just past it, so repeated calls give the fields in
// the order they were packed. p must stand on the first byte of a count.
QString TiraTexto(const QByteArray& dados, qsizetype& p) {
    quint64 n = 0;
    int deslocamento = 0;
    for (;;) {
        const auto c = quint8(dados.at(p++));
        // The lowest seven bits come first: 0xAC, 0x02 gives 44 + (2 << 7) = 300.
        n |= quint64(c & 0x7f) << deslocamento;
        if (!(c & 0x80)) break;
        deslocamento += 7;
    }
    const QString t = QString::fromUtf8(dados.constData() + p, qsizetype(n));
    p += qsizetype(n);
    return t;
}

}  // namespace

// Adds the line's bytes to the blocks and returns where they start. It does not touch inicios_:
// append and replace decide which line gets the place.
LogImportacaoXml::Inicio LogImportacaoXml::Empacota(const LinhaLogImportacaoXml& linha) {
    // The search goes backwards because the files of a folder are logged one after another, so the
    // last folder added is usually the match.
    qsizetype pasta = pastas_.size() - 1;
    while (pasta >= 0 && pastas_.at(pasta) != linha.pasta) --pasta;
    if (pasta < 0) {
        pasta = pastas_.size();
        pastas_ << linha.pasta;
    }
    linha_.clear();
    // The folder's number is packed as text, so that at reads all the fields the same way.
    PoeTexto(linha_, QString::number(pasta));
    // This order is the format: at must take the fields in the same one.
    for (const QString* t : {&linha.arquivo, &linha.resultado, &linha.etapa, &linha.mensagem, &linha.avisos})
        PoeTexto(linha_, *t);
    // A line is never split, and a block never outgrows what it reserved, so its bytes are not
    // moved by a later append. With 65,000 of 65,536 bytes used, a line of 600 starts a new block
    // and the 536 left stay empty.
    if (blocos_.empty() || blocos_.back().size() + linha_.size() > blocos_.back().capacity()) {
        blocos_.emplace_back();
        blocos_.back().reserve(std::max(kBloco, linha_.size()));
    }
    QByteArray& bloco = blocos_.back();
    // Taken before the append, while the block's size is still the position of the line's first
    // byte.
    const Inicio inicio{quint32(blocos_.size() - 1), quint32(bloco.size())};
    bloco.append(linha_);
    return inicio;
}

void LogImportacaoXml::append(const LinhaLogImportacaoXml& linha) { inicios_.push_back(Empacota(linha)); }

void LogImportacaoXml::replace(qsizetype i, const LinhaLogImportacaoXml& linha) {
    // The new line goes at the end; the old one's bytes stay unused.
    inicios_.at(size_t(i)) = Empacota(linha);
}

// Gives a decoded copy: a change to it reaches the log only through replace.
LinhaLogImportacaoXml LogImportacaoXml::at(qsizetype i) const {
    const Inicio inicio = inicios_.at(size_t(i));
    const QByteArray& bloco = blocos_.at(inicio.bloco);
    qsizetype p = qsizetype(inicio.posicao);
    LinhaLogImportacaoXml l;
    l.pasta = pastas_.at(TiraTexto(bloco, p).toInt());
    for (QString* t : {&l.arquivo, &l.resultado, &l.etapa, &l.mensagem, &l.avisos}) *t = TiraTexto(bloco, p);
    return l;
}

ImportacaoPastasXml::ImportacaoPastasXml(const fb::ConnectParams& params, const QStringList& pastas,
                                         const QString& descricao, QObject* parent)
    : QObject(parent), params_(params), pastas_(pastas) {
    Resumo.descricao = descricao;
}

// A folder is dropped when another one of the list is a prefix of it: "C:\notas", "C:\notas\jan"
// and "C:\notas2" give "C:\notas; C:\notas2". Letter case counts, and a folder listed twice stays
// twice.
QString PastasDoLote(const QStringList& pastas) {
    QStringList escolhidas;
    for (const QString& p : pastas) {
        bool dentro = false;
        for (const QString& outra : pastas) {
            // The separator at the end keeps "notas2" from passing as inside "notas". A drive's
            // root already ends with one, and a second would match nothing.
            const QString base = outra.endsWith(QDir::separator()) ? outra : outra + QDir::separator();
            if (outra != p && p.startsWith(base)) dentro = true;
        }
        if (!dentro) escolhidas << p;
    }
    return escolhidas.join(QStringLiteral("; "));
}

QString AvisoCancelaTardio() {
    return QStringLiteral("\"Cancela\" chegou depois de começada a leitura do último arquivo: todos os arquivos foram lidos");
}

QString ResultadoInterrompidoXml() { return QStringLiteral("INTERROMPIDA"); }

// What etapa and mensagem hold depends on the outcome, so they can be read only together with
// resultado.
LinhaLogImportacaoXml LinhaDoResultadoXml(const QString& pasta, const QString& arquivo, const ResultadoImportacaoXml& r) {
    using T = ResultadoImportacaoXml::Tipo;
    LinhaLogImportacaoXml l;
    l.pasta = pasta;
    l.arquivo = arquivo;
    l.resultado = NomeResultadoXml(r.tipo);
    switch (r.tipo) {
        case T::Erro:
            l.etapa = r.tabela.isEmpty() ? r.leitor : r.leitor + QStringLiteral(" / ") + r.tabela;
            l.mensagem = r.mensagem;
            break;
        case T::XmlInvalido:
            l.etapa = r.posicao >= 0 ? QStringLiteral("posição ") + QString::number(r.posicao) : QString();
            l.mensagem = r.mensagem;
            break;
        case T::NaoImportado:
        case T::Duplicada:
        case T::EventoDuplicado:
            l.etapa = r.raiz;
            l.mensagem = r.motivo.isEmpty() ? r.mensagem : r.motivo;
            break;
        case T::Nota:
            // RevisaSituacoes relies on these two fields: it compares the situation in etapa and
            // looks up the key in mensagem.
            l.etapa = r.situacao;
            l.mensagem = r.chave;
            break;
        case T::Evento:
            l.mensagem = r.chave;
            break;
        case T::Ausente:
            l.mensagem = QStringLiteral("arquivo não encontrado");
            break;
    }
    l.avisos = r.avisos.join(QStringLiteral(" | "));
    return l;
}

void ImportacaoPastasXml::Executa() {
    // Declared outside the try, so that the connection can still be closed after a failure; by
    // then the sink and the context that use it are gone.
    fb::Database db(params_);
    TNfeTxt2 nfe;
    try {
        db.Open();
        EsperaOutroPrograma.Continua = [this] { return !Interrompe.load(); };
        EsperaOutroPrograma.Parada = &Interrompe;
        EsperaOutroPrograma.Aviso = [this](const QString& t) { emit Etapa(t); };
        EsperaOutroPrograma.Aplica(db.DefaultTransaction());
        SinkArmazemXml sink(db, db.DefaultTransaction());
        ContextoImportacaoXml ctx(sink, nfe);
        if (!ctx.InicializaImportaXmlNfe(PastasDoLote(pastas_), Resumo.descricao)) {
            Resumo.falhaLote = ctx.LogImportacao.isEmpty() ? QStringLiteral("a importação não pôde ser registrada")
                                                           : ctx.LogImportacao.last();
            ctx.ZeraImportacaoAtual();
        } else {
            Resumo.codigoLote = ctx.CodigoImportacaoXml;
            Resumo.avisosLote = ctx.AvisosDoLote;
            // A failure of the reading is caught here, so that the closing step of the batch below
            // still runs for the files already stored.
            try {
                Le(ctx, nfe);
                // Also runs after a cancel, since Le then returns normally; a failure thrown by Le
                // skips it.
                RevisaSituacoes(sink);
            } catch (const std::exception& e) {
                Resumo.falha = MensagemDaFalhaXml(e);
            }
            // What was read stays: the generators follow it and it is made
            // durable, however the reading ended; the batch is marked as
            // ended only when every file was read.
            ctx.ZeraImportacaoAtual(!Resumo.interrompida && Resumo.falha.isEmpty());
        }
    } catch (const std::exception& e) {
        // The first failure is kept: an error in the closing steps does not replace the one that
        // ended the reading.
        if (Resumo.falha.isEmpty()) Resumo.falha = MensagemDaFalhaXml(e);
    }
    try {
        if (db.Connected()) db.Close();
    } catch (const std::exception& e) {
        if (Resumo.falha.isEmpty()) Resumo.falha = MensagemDaFalhaXml(e);
    }
    Resumo.cancelaTardio = Interrompe.load() && !Resumo.interrompida;
}

void ImportacaoPastasXml::Le(ContextoImportacaoXml& ctx, TNfeTxt2& nfe) {
    using T = ResultadoImportacaoXml::Tipo;
    // Each outcome starts at zero, so the results file also lists those that no file had.
    for (const T t : {T::Nota, T::Duplicada, T::Evento, T::EventoDuplicado, T::NaoImportado, T::XmlInvalido, T::Erro,
                      T::Ausente})
        Resumo.contagens.insert(NomeResultadoXml(t), 0);
    for (const QString& pasta : pastas_) {
        emit PastaIniciada(pasta);
        QStringList nomes;
        // An empty folder is passed over before the flag is read: a cancel with only empty folders
        // left leaves no file unread and does not count as an interruption.
        if (Rotinasgerais::ListaArquivosMascara(MascaraXml(), pasta, nomes) == 0) continue;
        if (Interrompe.load()) {
            Resumo.interrompida = true;
            return;
        }
        for (const QString& nome : nomes) {
            if (Interrompe.load()) {
                Resumo.interrompida = true;
                // Leaves only this folder's loop; with the flag still set, the next folder that
                // has files ends the run above.
                break;
            }
            const qint64 agora = QDateTime::currentMSecsSinceEpoch();
            // Holds for both signals of a file, so they come in pairs. With 40 ms and files
            // starting at 0, 15, 30 and 45 ms, the first and the fourth are reported.
            const bool avisa = ultimoAviso_ < 0 || agora - ultimoAviso_ >= IntervaloAvisosMs;
            if (avisa) {
                ultimoAviso_ = agora;
                emit ArquivoIniciado(Resumo.lidos + 1);
            }
            if (AoIniciarArquivo) AoIniciarArquivo(Resumo.lidos + 1);
            ctx.AtribuiArquivoAtualXml(pasta, nome);
            // The same object serves every file, so it is emptied before each one.
            nfe.Limpa();
            const ResultadoImportacaoXml r = ctx.ImportaArquivoXml();
            ++Resumo.lidos;
            LinhaLogImportacaoXml linha = LinhaDoResultadoXml(pasta, nome, r);
            // A cancel heard while the file's note waited for another
            // program's write undid that note: the run was stopped with the
            // file not stored, even when it was the last one. The file is
            // logged as the user's stop, not as a failure of its reading.
            const bool cancelada = EsperaOutroPrograma.Cancelada();
            if (cancelada && r.tipo == ResultadoImportacaoXml::Tipo::Erro) {
                linha.resultado = ResultadoInterrompidoXml();
                linha.etapa.clear();
            }
            // The interrupted outcome has no zero entry from the start; its key appears here with
            // its first file.
            ++Resumo.contagens[linha.resultado];
            Resumo.log << linha;
            if (avisa) emit ArquivoLido(Resumo.lidos);
            if (cancelada) {
                Resumo.interrompida = true;
                return;
            }
        }
    }
}

// A note's situation was taken as it was read; a cancellation read later
// in the same batch changes it.
void ImportacaoPastasXml::RevisaSituacoes(SinkLinhasXml& sink) {
    // Only the line's situation changes; its outcome and the counts stay. Lines already cancelled
    // or without a key are left out, which spares the store a lookup.
    const QString nota = NomeResultadoXml(ResultadoImportacaoXml::Tipo::Nota);
    const QString cancelada = QStringLiteral("CANCELADA");
    for (qsizetype i = 0; i < Resumo.log.size(); ++i) {
        LinhaLogImportacaoXml l = Resumo.log.at(i);
        if (l.resultado == nota && l.etapa != cancelada && !l.mensagem.isEmpty() &&
            sink.CancelamentoGravado(l.mensagem)) {
            l.etapa = cancelada;
            Resumo.log.replace(i, l);
        }
    }
}

void GravaResultadoImportacaoXml(const QString& arquivo, const ResumoImportacaoXml& resumo, const QString& inicio,
                                 const QString& fim) {
    QStringList linhas;
    linhas << QStringLiteral("IMPORTAÇÃO ") + QString::number(resumo.codigoLote) + QStringLiteral(" - ") + resumo.descricao;
    linhas << QStringLiteral("Início: ") + inicio << QStringLiteral("Fim: ") + fim;
    if (!resumo.falhaLote.isEmpty()) linhas << resumo.falhaLote;
    linhas << resumo.avisosLote;
    if (!resumo.falha.isEmpty()) linhas << QStringLiteral("erro rotina ImportaXmls: ") + resumo.falha;
    if (resumo.interrompida) linhas << QStringLiteral("operação interrompida");
    if (resumo.cancelaTardio) linhas << AvisoCancelaTardio();
    linhas << QStringLiteral("LIDOS: ") + QString::number(resumo.lidos);
    // The map gives the outcomes in the alphabetical order of their names.
    for (auto it = resumo.contagens.cbegin(); it != resumo.contagens.cend(); ++it)
        linhas << it.key() + QStringLiteral(": ") + QString::number(it.value());
    linhas << QString();
    // Joined into one text first: a list added as it is would become one line per field.
    linhas << QStringList{Aspas(QStringLiteral("PASTA")), Aspas(QStringLiteral("ARQUIVO")), Aspas(QStringLiteral("RESULTADO")),
                          Aspas(QStringLiteral("ETAPA")), Aspas(QStringLiteral("MENSAGEM")), Aspas(QStringLiteral("AVISOS"))}
                  .join(QLatin1Char(';'));
    for (const LinhaLogImportacaoXml& l : resumo.log)
        linhas << QStringList{Aspas(l.pasta), Aspas(l.arquivo), Aspas(l.resultado), Aspas(l.etapa), Aspas(l.mensagem),
                              Aspas(l.avisos)}
                      .join(QLatin1Char(';'));
    QString erro;
    if (!text::GravaArquivo(arquivo, linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                            text::Codificacao::Utf8ComMarca, &erro))
        throw Rotinasgerais::Erro(erro);
}
