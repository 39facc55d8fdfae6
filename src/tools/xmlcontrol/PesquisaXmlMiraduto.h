#pragma once

// The walk of the control window's file surveys: the "*.xml" files of a list
// of folders handed, one by one, to the survey's own step in a thread of
// their own, with a reader of the run's own that asks, views and renames
// nothing. Progress goes to the window through a queued signal; a cancel,
// read before each file, stops the walk before the next one. A file whose
// step fails is a line of the output and the walk goes on.

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace miraduto {

class Tdmmiraduto;

class PesquisaXmlMiraduto : public QObject {
    Q_OBJECT
public:
    // Called in the run's thread: before the files of each folder, and for
    // each file (its name and path) with the run's reader.
    using InicioPasta = std::function<void(const QString& pasta)>;
    using Passo = std::function<void(Tdmmiraduto& leitor, const QString& nome, const QString& caminho)>;
    // The line of a file whose step failed, in the output's order.
    using Falha = std::function<void(const QString& linha)>;

    PesquisaXmlMiraduto(const QStringList& pastas, InicioPasta inicio, Passo passo, Falha falha,
                        QObject* parent = nullptr);

    // The walk itself, in the run's thread. Never raises.
    void Executa();
    // The walk in a thread of its own while the caller's events are served;
    // returns when it has ended.
    void ExecutaEmFio();

    std::atomic<bool> Interrompe{false};
    int IntervaloAvisosMs = 40;
    // Called in the run's thread as a file is about to be read (1 for the
    // first). For tests that must act at that moment.
    std::function<void(int ordinal)> AoIniciarArquivo;

    int Lidos = 0;
    bool Interrompida = false;

signals:
    void ArquivoLido(int lidos);

private:
    QStringList pastas_;
    InicioPasta inicio_;
    Passo passo_;
    Falha falha_;
    qint64 ultimoAviso_ = -1;
};

// The failure line of a surveyed file: "erro: <name> - <reason>", on one line.
QString LinhaErroPesquisa(const QString& nome, const QString& motivo);
// The tally of versions, in order of first appearance: v raised by one
// ("v=n"; names compared in any letter case).
void ElevaContagemVersao(QStringList& contagem, const QString& versao);
// The tally's lines of a summary: three blanks before each entry, or
// "    nenhuma versão apurada".
QStringList LinhasContagemVersao(const QStringList& contagem);

}  // namespace miraduto
