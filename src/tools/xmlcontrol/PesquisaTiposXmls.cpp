/*
 * Rebuilds the table A101_TIPOS_XMLS from the *.xml files of a list of folders, storing a running
 * number, two node values and the path. Executa first takes the reservation and clears what an
 * interrupted run left, then deletes and inserts in one transaction, so a stop or a failure brings
 * the former rows back. Trouble with a single file becomes a line in Linhas and the run goes on;
 * trouble with the run as a whole goes to Falha. ExecutaEmFio does the same work on another thread
 * while the caller's events keep running.
 */
#include "tools/xmlcontrol/PesquisaTiposXmls.h"

#include "common/QueryPool.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "text/Cp1252.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/PesquisaXmlMiraduto.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace miraduto {

namespace {

const QString kTabela = QStringLiteral("A101_TIPOS_XMLS");

fb::Value Inteiro(int64_t n) { return fb::Value(fb::Value::Storage(n)); }

// A text as the column takes it: empty after trimming is NULL.
fb::Value Texto(const QString& s) {
    // Trimming serves the test only: " a " is stored with its blanks, "   " becomes NULL.
    if (s.trimmed().isEmpty()) return fb::Value();
    return fb::Value(fb::Value::Storage(s));
}

}  // namespace

PesquisaTiposXmls::PesquisaTiposXmls(const fb::ConnectParams& params, const QStringList& pastas, Tipo tipo, QObject* parent)
    : QObject(parent), params_(params), pastas_(pastas), tipo_(tipo) {}

void PesquisaTiposXmls::Executa() {
    // Held until the rows are committed or undone and the connection is
    // gone; a second run waits for it, then is refused naming this one.
    ReservaImportacao reserva(params_, ReservaControle);
    // Must be set before Reserva is called. The run is named after its first folder even when
    // there are several.
    reserva.SegundosEspera = SegundosEsperaReserva;
    if (!reserva.Reserva(QStringLiteral("pesquisa de tipos da pasta ") + (pastas_.isEmpty() ? QString() : pastas_.first()))) {
        Falha = reserva.Motivo;
        return;
    }
    try {
        // Done only while the reservation is held. A failure here ends the run before the table is
        // touched.
        reserva.LimpaInterrompida(TabelasReservaControle());
    } catch (const std::exception& e) {
        Falha = QString::fromUtf8(e.what());
        return;
    }
    // Declared after reserva, so it is destroyed first and the connection is gone when the
    // reservation is released.
    fb::Database db(params_);
    // The run's own reader: it asks, views and renames nothing.
    Tdmmiraduto leitor;
    leitor.Silencioso = true;
    try {
        db.Open();
        fb::Transaction& tr = db.DefaultTransaction();
        tr.EnsureStarted();
        try {
            // Deleted in the same transaction as the inserts, so a rollback restores the old rows.
            fb::BoundCommand apaga(db, tr, QStringLiteral("DELETE FROM ") + kTabela);
            apaga.Execute({});
            fb::BoundCommand insere(db, tr,
                                    QStringLiteral("INSERT INTO ") + kTabela +
                                        QStringLiteral(" (ORDEM, NODE0, NODE1, NOMEARQ) VALUES (?, ?, ?, ?)"));
            // Indexed like valores and kColunas. Entry 0 is a placeholder because ORDEM is a
            // number, and a width of 0 or less means no limit is checked.
            const int largura[4] = {0, insere.TextWidth(1), insere.TextWidth(2), insere.TextWidth(3)};
            static const char* const kColunas[4] = {"ORDEM", "NODE0", "NODE1", "NOMEARQ"};

            for (const QString& pasta : std::as_const(pastas_)) {
                // The flag is read before each folder and each file, so a stop takes effect
                // between files and never in the middle of one.
                if (Interrompe.load()) break;
                QStringList nomes;
                Rotinasgerais::ListaArquivosMascara(QStringLiteral("*.xml"), pasta, nomes);
                for (const QString& nome : std::as_const(nomes)) {
                    if (Interrompe.load()) break;
                    if (AoIniciarArquivo) AoIniciarArquivo(Lidos + 1);
                    // Counts each file tried, including those that do not open or fail.
                    ++Lidos;
                    const QString caminho = QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome);
                    try {
                        // The type of search picks the opening call and both node calls below, and
                        // they must stay paired. A file that returns false here is passed over
                        // without a line.
                        const bool aberto = tipo_ == Tipo::Todos ? leitor.AbreArquivosXmlQualquer(caminho)
                                                                 : leitor.AbreArquivosXmlNfe(caminho);
                        if (aberto) {
                            QString valores[4];
                            valores[1] = tipo_ == Tipo::Todos ? leitor.TipoArquivosXmlQualquer() : leitor.PegaNode0XmlNfe();
                            valores[2] = tipo_ == Tipo::Todos ? leitor.PegaNode1XmlQualquer() : leitor.PegaNode1XmlNfe();
                            valores[3] = caminho;
                            QStringList avisos;
                            bool grava = true;
                            // Characters are replaced before the length is measured, so the width
                            // applies to the text that will really be stored. With a width of 10,
                            // a node value of 14 characters loses its last 4 and gives a warning.
                            for (int i = 1; i <= 3; ++i) {
                                // What the code page cannot hold is written "?".
                                int trocados = 0;
                                const QByteArray bytes = text::Cp1252::encode(valores[i], &trocados);
                                if (trocados > 0) {
                                    valores[i] = text::Cp1252::decode(bytes);
                                    Substituidos += trocados;
                                    avisos << QStringLiteral("aviso: ") + nome + QStringLiteral(" - ") +
                                                  QString::number(trocados) + QStringLiteral(" caractere(s) de ") +
                                                  QLatin1String(kColunas[i]) + QStringLiteral(" gravado(s) como \"?\"");
                                }
                                if (largura[i] <= 0 || valores[i].size() <= largura[i]) continue;
                                // The path is checked last. When it does not fit, the warnings
                                // about the node values are dropped, since no row is written for
                                // them to describe.
                                if (i == 3) {
                                    // A cut path would name another file.
                                    avisos.clear();
                                    avisos << LinhaErroPesquisa(nome, QStringLiteral("caminho de ") +
                                                                          QString::number(valores[i].size()) +
                                                                          QStringLiteral(" caracteres, mais que os ") +
                                                                          QString::number(largura[i]) +
                                                                          QStringLiteral(" de NOMEARQ: não gravado"));
                                    grava = false;
                                    break;
                                }
                                valores[i] = valores[i].left(largura[i]);
                                avisos << QStringLiteral("aviso: ") + nome + QStringLiteral(" - ") +
                                              QLatin1String(kColunas[i]) + QStringLiteral(" cortado em ") +
                                              QString::number(largura[i]) + QStringLiteral(" caracteres");
                            }
                            if (grava) {
                                // The number is taken from Gravados, which rises only after the
                                // insert succeeds, so skipped files leave no gap. After 5 files
                                // read and 3 stored, the next row gets ORDEM 4.
                                insere.Execute({Inteiro(Gravados + 1), Texto(valores[1]), Texto(valores[2]),
                                                Texto(valores[3])});
                                ++Gravados;
                            }
                            // Added only after the insert, so a failed one leaves just its error
                            // line.
                            Linhas << avisos;
                        }
                    } catch (const std::exception& e) {
                        Linhas << LinhaErroPesquisa(nome, consulta::TextoDoErro(e));
                    }
                    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
                    // A negative ultimoAviso_ means no signal was sent yet, so the first file is
                    // reported at once. With an interval of 200 ms, files finished at 0, 150 and
                    // 210 ms give signals at 0 and 210. The last file may pass without one.
                    if (ultimoAviso_ < 0 || agora - ultimoAviso_ >= IntervaloAvisosMs) {
                        ultimoAviso_ = agora;
                        emit ArquivoLido(Lidos);
                    }
                }
            }
            // Read once more after the loops, so a stop requested during the last file also undoes
            // the run.
            Interrompida = Interrompe.load();
            if (Interrompida) {
                tr.Rollback();
            } else {
                tr.Commit();
                // Set only once Commit has returned; if it throws, the run does not count as
                // confirmed.
                Confirmada = true;
            }
        } catch (...) {
            // The transaction may already have ended when the exception arrives, hence the test.
            if (tr.InTransaction()) tr.Rollback();
            throw;
        }
    } catch (const std::exception& e) {
        Falha = consulta::TextoDoErro(e);
    }
    try {
        if (db.Connected()) db.Close();
    } catch (const std::exception& e) {
        // An error on closing is reported only when nothing failed earlier and nothing was
        // committed. It neither hides the first cause nor makes a stored run look failed.
        if (Falha.isEmpty() && !Confirmada) Falha = consulta::TextoDoErro(e);
    }
}

void PesquisaTiposXmls::ExecutaEmFio() {
    std::unique_ptr<QThread> fio(QThread::create([this] { Executa(); }));
    QEventLoop espera;
    // Connected before the start. The loop belongs to the calling thread, so quit is queued there
    // and is not lost if the work ends before exec begins.
    connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
    fio->start();
    espera.exec();
    // The finished signal comes slightly before the thread has ended, and a QThread must not be
    // deleted while running. AoIniciarArquivo is called on that thread, not on the caller's.
    fio->wait();
}

}  // namespace miraduto
