#pragma once

// What the page files of the first application register window share: a row
// of their tables of register pages (texts, designer names, the grid's query,
// the delete guard) and the one routine that makes the page of each row and
// puts it in its place; the block of a selected user's data that the
// signature pages show.

#include "db/query/Tdmarquivosapl.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

namespace cadastrosapl {

// The query a page's grid shows: a routine of the window's, or a query
// operation of the application query module.
class ConsultaPagina {
public:
    using DaJanela = ui::DataSource* (*)(TFrCadastrosApl&, const QString&);
    using DoModulo = ui::DataSource* (Tdmarquivosapl::*)(const QString&);
    ConsultaPagina(DaJanela f) : janela_(f) {}
    ConsultaPagina(DoModulo f) : modulo_(f) {}
    ui::DataSource* operator()(TFrCadastrosApl& w, const QString& ordem) const;

private:
    DaJanela janela_ = nullptr;
    DoModulo modulo_ = nullptr;
};

using GuardaModulo = int (Tdmarquivosapl::*)(const QString&);

// One register page.
struct LinhaPagina {
    registros::CadastroPagina* TFrCadastrosApl::*pagina;
    ui::DBGrid* TFrCadastrosApl::*grade;
    QStringList caminho;  // page, page control, page, ...
    const char* titulo;
    QString tabela;
    QList<registros::Coluna> colunas;  // after the key
    registros::Forma forma;
    bool comVer;
    ConsultaPagina consulta;
    GuardaModulo guarda;  // nullptr: every row may go
    int largura;          // grid column limit (0: none)
    // Names: grid, Retorna, Adiciona, Altera, Exclui, Ver, panel, confirm,
    // Desiste, then the key edit and the column edits, separated by blanks
    // ("-" for a control the page does not have).
    const char* nomes;
    const char* rotuloChave;
    const char* tituloPainel;
    const char* rotuloRetorna;
    const char* rotuloOk;
    const char* erroPainel;    // without the operation and ") não previsto"
    const char* erroOperacao;  // without the value and ")"
    const char* prefixoErro;
    // What else the page needs (a typed key, a second question, ...).
    void (*ajuste)(registros::Definicao&) = nullptr;
};

// Makes the page of every row, in order: its definition (no register here
// checks its fields), its controls named, its member pointers set, its
// delete guard, and its place on its path in the window.
void InstalaPaginas(TFrCadastrosApl& w, const QList<LinhaPagina>& linhas);

// " DADOS DO USUÁRIO ", named nome: the caption and value of each of a
// user's data (code, name, function, signature file and placement), each
// value named "LabelUsuario" + its column.
QGroupBox* BlocoUsuario(QWidget* pai, const QString& nome);
// The users page's current row into a user block and its key into codigo;
// without a row, false after "tabela vazia ou nenhum registro selecionado".
bool PegaUsuario(registros::CadastroPagina* usuarios, QGroupBox* bloco, QString& codigo);

}  // namespace cadastrosapl
