#pragma once

// The documentation page of the current project: one HTML page in the
// Windows code page, lines ended by CR LF, from "<html>" to "</body>" with
// no line break after it. It walks the linked register tables from the
// first row to the last (find-first, find-next) and leaves each on the last
// row walked; it changes no table. Values go in with "&", "<" and ">" as
// entities, so a query's "a < b" does not break the page.

#include "tools/structure/projects/ConjuntosProjeto.h"
#include "tools/structure/projects/TDMBuscas.h"

#include <QString>

namespace pranchelo {

class PaginaProjeto {
public:
    PaginaProjeto(ConjuntosProjeto& c, TDMBuscas& buscas) : c_(c), buscas_(buscas) {}

    // Blocks A to K, then "</body>".
    QString Texto();

    // The text, or "&nbsp;" when it is empty (a text of blanks stays).
    static QString TextoHtml(const QString& texto);
    // The field's table name, ".", and its name; empty when no field has
    // the code.
    QString NomeTabelaCampo(int codigo);

    void EscreveCabecalhoHtml();
    void EscreveDadosProjeto();
    void EscreveListaBancosDados();
    void EscreveDetalhesBancosDados();
    void EscreveDetalhesTabelas();
    void EscreveEstruturaTabela();
    void EscreveIndicesSecundarios();
    void EscreveAssociacoes();
    void EscreveConsultas();
    void EscreveRelatorios();
    void EscreveRodape();

private:
    void w(const QString& t) { out_ += t; }
    void l(const QString& t) { out_ += t + QStringLiteral("\r\n"); }
    ConjuntosProjeto& c_;
    TDMBuscas& buscas_;
    QString out_;
};

// "Exporta &HTML": the save dialog (html by default, asking before it
// replaces a file, starting in the program folder and from the last name
// chosen), the page written aside and put in place whole, then the question
// whether to see it, whose Yes hands the file to the desktop's program.
// False when the dialog was cancelled or the file could not be written
// (said in a message).
class ExportaPaginaProjeto {
public:
    bool Executa(ConjuntosProjeto& c, TDMBuscas& buscas);
    QString PastaInicial;
    QString UltimoArquivo;
};

}  // namespace pranchelo
