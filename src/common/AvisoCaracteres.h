#pragma once

// A writer in the Windows code page for a file written a line at a time.

#include "common/Rotinasgerais.h"
#include "text/EscritorArquivo.h"

#include <QFile>
#include <QString>

namespace Rotinasgerais {

// A text file in the Windows code page written a line at a time, for a
// writer that does not keep all its lines (an export of a whole table): a
// character the code page cannot hold refuses the file, naming it and its
// line, as GravaLinhasTexto does. The file is written aside and put in
// place by Fecha; a writer that fails or ends before it leaves an earlier
// file as it was.
class ArquivoLinhasCp1252 {
public:
    explicit ArquivoLinhasCp1252(const QString& caminho) : f_(caminho) {}
    // False when the file cannot be created; Falha() says why.
    bool Cria();
    // The text and CR LF. Raises Erro naming the file and the reason when
    // it cannot be written (a character the code page cannot hold included).
    void Linha(const QString& texto);
    // The text as given (its own line breaks).
    void Escreve(const QString& texto);
    // Puts the file in place; raises Erro as Linha does when it cannot.
    void Fecha();
    QString Falha() const { return f_.Erro(); }

private:
    text::EscritorArquivo f_;
    bool fechado_ = false;
};

}  // namespace Rotinasgerais
