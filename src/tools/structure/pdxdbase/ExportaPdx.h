#pragma once

// The text outputs of the Paradox/dBase tool: the record classes of its
// tables, the plain structure text, the text export of a table's records,
// and the copy of listed tables (with the files that belong with each) into
// a folder. The window hands in its lists, its dialogs and its bar.

#include <QString>
#include <QStringList>

class QProgressBar;

namespace desktop {
class Table;
}
namespace ui {
class FileDialog;
}

namespace pranchelo {

// The structure name of a field kind ("Alpha", "Long Integer", ...);
// "Binary" for a kind the table does not name.
QString NomeTipoEstrutura(int tipo);
// The structure text of the tables, read from their files without opening
// them, closed by the line of hyphens (alone for an empty list).
QStringList TextoEstrutura(const QStringList& arquivos);
// "Salva" of the structure text: the dialog's filter and default extension
// become those of texts while it runs, and are put back. True when written.
bool GravaTextoEstrutura(const QStringList& linhas, ui::FileDialog& dialogo);

// The record class TInf<name> of the table into the two lists (replacing
// them unless acrescenta).
void CriaClasseTabela(const QString& caminho, QStringList& cpp, QStringList& h, bool acrescenta);
// "Cria Classe" with "Todas as Tabelas": every table's class after what the
// lists hold.
void CriaClassesTabelas(const QStringList& arquivos, QStringList& cpp, QStringList& h);
// "Cria Classe": with "Todas as Tabelas" every listed table after what the
// lists hold ("Adicionar Texto" becomes checked); otherwise the data page's
// table when it is open; otherwise "Antes, dê um duplo clique sobre o nome do
// arquivo".
void CriaClasse(bool todasAsTabelas, bool& adicionarTexto, const QStringList& arquivos,
                const desktop::Table& tabelaAberta, QStringList& cpp, QStringList& h);
// "Cria Texto" of the table-creation page: both texts emptied and written by
// the table-creation generator over the list; "operação bem sucedida" when
// it wrote a table, "problemas" otherwise.
bool CriaTextoCriaTabelas(const QStringList& arquivos, QStringList& cpp, QStringList& h);
// Writes the lists as <B>.cpp and <B>.h, B the file without extension,
// after asking about each that exists; the include and guard lines go into
// the lists themselves. False when the user kept an existing file (nothing
// written, lists as they were) or the lists are empty.
bool SalvaClasse(const QString& arquivo, QStringList& cpp, QStringList& h);
// "Salva Classe": "Antes, Crie o arquivo classe, através do botão acima" for
// empty lists; otherwise the dialog as the caller prepared it, then
// SalvaClasse with the chosen name.
bool SalvaClasseDialogo(ui::FileDialog& dialogo, QStringList& cpp, QStringList& h);

// The files that belong with a table (the same base name): .px, .mb, .val,
// .xnn and .ynn of Paradox; .dbt and .mdx of dBase; the side file of index
// definitions. Only those that exist, in the folder's spelling.
QStringList ArquivosDaTabela(const QString& tabela);
// "copiar": each selected table and its companions into the folder, asking
// before replacing ("Arquivo ... existe no destino. Suprime-o") and before
// copying ("Copiar ... para ..."). Every copy that failed is reported at the
// end; returns the files that failed.
QStringList CopiaArquivosListados(const QStringList& selecionados, const QString& pasta);

// The records of an open table as the plain text export writes them
// (field names, then one line per record, each value between double quotes,
// ";" between them, CR LF), moving the bar. False, after saying so, when the
// file cannot be created.
bool ExportaTabelaTxt(desktop::Table& tabela, const QString& arquivo, QProgressBar* barra);
// "Exportar" of the Exporta page: the data page's table to "Destino".
void ExportaTabelaAberta(desktop::Table& tabela, const QString& destino, QProgressBar* barra);
// "<<<" beside "Destino": the chosen file, or empty when cancelled; the
// dialog's filter and folder are put back.
QString EscolheDestinoTxt(ui::FileDialog& dialogo);
// "Exporta Para Arquivo Txt": the listed table (a full path) to a text file
// chosen in the dialog.
void ExportaArquivoTxt(const QString& entrada, ui::FileDialog& dialogo, QProgressBar* barra);
// "Exporta Para Cria Classe": the listed table's record class as a .cpp and
// .h pair named after the file chosen in the dialog.
void ExportaParaCriaClasse(const QString& entrada, ui::FileDialog& dialogo);

}  // namespace pranchelo
