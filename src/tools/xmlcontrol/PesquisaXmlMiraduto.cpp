#include "tools/xmlcontrol/PesquisaXmlMiraduto.h"

#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace miraduto {

PesquisaXmlMiraduto::PesquisaXmlMiraduto(const QStringList& pastas, InicioPasta inicio, Passo passo, Falha falha,
                                         QObject* parent)
    : QObject(parent), pastas_(pastas), inicio_(std::move(inicio)), passo_(std::move(passo)), falha_(std::move(falha)) {}

void PesquisaXmlMiraduto::Executa() {
    Tdmmiraduto leitor;
    leitor.Silencioso = true;
    for (const QString& pasta : std::as_const(pastas_)) {
        if (Interrompe.load()) break;
        QStringList nomes;
        try {
            if (inicio_) inicio_(pasta);
            Rotinasgerais::ListaArquivosMascara(QStringLiteral("*.xml"), pasta, nomes);
        } catch (const std::exception& e) {
            if (falha_) falha_(LinhaErroPesquisa(pasta, consulta::TextoDoErro(e)));
            continue;
        }
        for (const QString& nome : std::as_const(nomes)) {
            if (Interrompe.load()) break;
            if (AoIniciarArquivo) AoIniciarArquivo(Lidos + 1);
            ++Lidos;
            try {
                passo_(leitor, nome, QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome));
            } catch (const std::exception& e) {
                if (falha_) falha_(LinhaErroPesquisa(nome, consulta::TextoDoErro(e)));
            }
            const qint64 agora = QDateTime::currentMSecsSinceEpoch();
            if (ultimoAviso_ < 0 || agora - ultimoAviso_ >= IntervaloAvisosMs) {
                ultimoAviso_ = agora;
                emit ArquivoLido(Lidos);
            }
        }
    }
    Interrompida = Interrompe.load();
}

void PesquisaXmlMiraduto::ExecutaEmFio() {
    std::unique_ptr<QThread> fio(QThread::create([this] { Executa(); }));
    QEventLoop espera;
    connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
    fio->start();
    espera.exec();
    fio->wait();
}

QString LinhaErroPesquisa(const QString& nome, const QString& motivo) {
    // One line, whatever lines the reason has.
    return QStringLiteral("erro: ") + nome + QStringLiteral(" - ") + motivo.simplified();
}

void ElevaContagemVersao(QStringList& contagem, const QString& versao) {
    for (QString& e : contagem) {
        const qsizetype igual = e.lastIndexOf(QLatin1Char('='));
        if (e.left(igual).compare(versao, Qt::CaseInsensitive) != 0) continue;
        e = e.left(igual) + QLatin1Char('=') + QString::number(e.mid(igual + 1).toInt() + 1);
        return;
    }
    contagem << versao + QStringLiteral("=1");
}

QStringList LinhasContagemVersao(const QStringList& contagem) {
    if (contagem.isEmpty()) return {QStringLiteral("    nenhuma versão apurada")};
    QStringList r;
    for (const QString& e : contagem) r << QStringLiteral("   ") + e;
    return r;
}

}  // namespace miraduto
