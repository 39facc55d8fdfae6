#pragma once

// The import window over a store of its own: the store fixture (program
// folder, audit file, scripted dialogs) made the program's store module, and
// one window built on it; small NF-e documents written around their keys.

#include "XmlStoreFixture.h"

#include "imports/nfe/TFrIniDllXmlNfe2.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace xmlteste {

class JanelaImportacao {
public:
    JanelaImportacao();
    ~JanelaImportacao();

    Armazem armazem;
    std::unique_ptr<TFrIniDllXmlNfe2> janela;
    ui::ScriptedDialogs& dialogos() { return armazem.dialogos; }
    // The rows of a query on the store file (columns joined by '|').
    QStringList Linhas(const QString& sql) const { return xmlteste::Linhas(armazem.Caminho(), sql); }
};

// The access key of note number n of one emitter: its 43 digits and their
// check digit.
QString ChaveNota(int n);
// An authorised note (nfeProc with protocol 100) of that number, one item,
// in UTF-8.
QByteArray NotaAutorizada(int n, const QString& emitente = QStringLiteral("EMPRESA EXEMPLO"));
// The same note declared and written in windows-1252.
QByteArray NotaCp1252(int n, const QString& emitente);
// The same note without nfeProc and protocol.
QByteArray NfeSemProtocolo(int n);
// A cancellation event of note n, accepted (135).
QByteArray CancelamentoNota(int n);
// A path with the native separators.
QString CaminhoNativo(const QString& caminho);
// Imports the folder through the window as one batch of that description,
// both questions answered Yes.
void ImportaPasta(JanelaImportacao& t, const QString& pasta, const QString& descricao = QStringLiteral("lote"));
// Writes bytes into a file, creating its folders.
void GravaArquivo(const QString& caminho, const QByteArray& bytes);

}  // namespace xmlteste
