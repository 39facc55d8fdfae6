/*
 * Runs one import from beginning to end in a single call. It first takes the hold on the control
 * file and has it clean up after an interrupted run, then opens its own connection and walks the
 * folders file by file. ArmazenaArquivoXml gives a verdict on a file, which decides the result
 * lists it goes to; a stored file is also handed to the batch, which commits and renames. The
 * result fields are plain members, so another thread may read them only after the call returns;
 * until then the atomic flag and the signals are the way to talk to the run.
 */
#include "tools/xmlcontrol/ImportacaoXmlMiraduto.h"

#include "common/QueryPool.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"

#include <QDateTime>
#include <QDir>

#include <memory>
#include <optional>

namespace miraduto {

namespace {

QString Caminho(const QString& pasta, const QString& nome) { return QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome); }

}  // namespace

ImportacaoXmlMiraduto::ImportacaoXmlMiraduto(const fb::ConnectParams& params, const QStringList& pastas, bool renomeia,
                                             QObject* parent)
    : QObject(parent), params_(params), pastas_(pastas), renomeia_(renomeia) {}

void ImportacaoXmlMiraduto::Executa() {
    // Held until the run's last commit and its connection are gone; a
    // second run waits for it, then is refused naming this one.
    ReservaImportacao reserva(params_, ReservaControle);
    reserva.SegundosEspera = SegundosEsperaReserva;
    if (!reserva.Reserva(QStringLiteral("importação da pasta ") + (pastas_.isEmpty() ? QString() : pastas_.first()))) {
        Falhas << reserva.Motivo;
        Recusada = true;
        return;
    }
    // Copied before the cleanup, so the earlier run's name is kept even when the cleanup throws.
    InterrompidaAntes = reserva.Interrompida;
    try {
        reserva.LimpaInterrompida(TabelasReservaControle());
    } catch (const std::exception& e) {
        // Ends before a connection is opened or a file read. Recusada stays false, which tells
        // this end apart from a refusal.
        Falhas << QString::fromUtf8(e.what());
        return;
    }
    // Declared after reserva and so destroyed before it: the hold outlives the connection on every
    // way out.
    fb::Database db(reserva.ParaGravar(params_));
    // The run's own reader: it asks, views and renames nothing.
    Tdmmiraduto leitor;
    leitor.Silencioso = true;
    QStringList comando;
    try {
        db.Open();
        fb::Transaction& tr = db.DefaultTransaction();
        fb::Query insercao(db, &tr);
        // Shares the insertion's transaction, so the search also sees rows of the current batch
        // that are not committed yet: the second of two files with the same key is found.
        fb::Query busca(db, &tr);
        busca.setSql(QStringLiteral("SELECT CHAVE FROM A3_TEXTOXML WHERE CHAVE = :CHAVE"));
        const auto chaveNova = [&busca](const QString& chave) {
            try {
                busca.Close();
                busca.Params(0).setAsString(chave);
                busca.Open();
                const bool nova = busca.Eof();
                busca.Close();
                return nova;
            } catch (const std::exception& e) {
                busca.Close();
                throw consulta::ErroConsulta(QStringLiteral("ERRO Tdmarquivos::ChaveXmlNaoCadastrada\n") +
                                             consulta::TextoDoErro(e));
            }
        };
        // Committed as the batches fill and once more when the loop ends,
        // however it ends.
        std::optional<LoteXml> lote;
        // In an optional so that it can be destroyed by reset() while the connection is still
        // open; its commit function refers to tr, which belongs to db.
        lote.emplace([&tr] { tr.CommitRetaining(); }, ArquivosPorLote, MilissegundosPorLote);
        try {
            for (const QString& pasta : std::as_const(pastas_)) {
                if (Interrompe.load()) break;
                emit PastaIniciada(pasta);
                QStringList nomes;
                Rotinasgerais::ListaArquivosMascara(QStringLiteral("*.xml"), pasta, nomes);
                for (const QString& nome : std::as_const(nomes)) {
                    if (Interrompe.load()) break;
                    if (AoIniciarArquivo) AoIniciarArquivo(Lidos + 1);
                    ++Lidos;
                    const QString antigo = Caminho(pasta, nome);
                    bool falhou = false;
                    // This starting value is not a verdict: when the call throws, falhou skips the
                    // switch, so a failed file is listed in Falhas alone.
                    ResultadoArquivoXml r = ResultadoArquivoXml::NaoNfe;
                    try {
                        r = ArmazenaArquivoXml(antigo, leitor, chaveNova, insercao, comando);
                    } catch (const std::exception& e) {
                        // Logged with its reason; the run goes on.
                        Falhas << antigo + QStringLiteral(": ") + consulta::TextoDoErro(e);
                        falhou = true;
                    }
                    if (!falhou) switch (r) {
                            case ResultadoArquivoXml::NaoNfe:
                                NaoRegistraveis << antigo;
                                // One leitor serves all the files, so its reason has to be taken
                                // before the next file is read.
                                LinhasNaoRegistraveis << LinhaNaoRegistravel(antigo, leitor.Motivo);
                                Detalhes << LinhasNaoRegistraveis.last();
                                break;
                            case ResultadoArquivoXml::JaImportado:
                                JaImportados << antigo;
                                Detalhes << LinhaJaImportado(antigo);
                                break;
                            case ResultadoArquivoXml::Armazenado:
                                ++Processados;
                                // An empty second path means no renaming. Otherwise "nota.xml" is
                                // to become "imp_nota.xml" in the same folder.
                                lote->Armazenado(antigo,
                                                 renomeia_ ? Caminho(pasta, QStringLiteral("imp_") + nome) : QString());
                                break;
                        }
                    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
                    if (ultimoAviso_ < 0 || agora - ultimoAviso_ >= IntervaloAvisosMs) {
                        ultimoAviso_ = agora;
                        emit ArquivoLido(Lidos);
                    }
                }
            }
            // A cancel leaves both loops and arrives here too, so the files stored before it are
            // still committed.
            lote->Confirma();
        } catch (const std::exception& e) {
            // A commit that failed: its files keep their names.
            Falhas << consulta::TextoDoErro(e);
        }
        // Taken after the last commit, whose renames can still add lines, and before reset()
        // destroys the list.
        Detalhes << lote->NaoRenomeados;
        lote.reset();
    } catch (const std::exception& e) {
        Falhas << consulta::TextoDoErro(e);
    }
    // A try of its own: a close that fails adds its reason to Falhas instead of leaving Executa.
    try {
        if (db.Connected()) db.Close();
    } catch (const std::exception& e) {
        Falhas << consulta::TextoDoErro(e);
    }
    Interrompida = Interrompe.load();
}

}  // namespace miraduto
