#pragma once

// The older register window of the audit database: the payment and receipt
// forms, the audit's own NCM vigencies with their sections and chapters,
// and the state revenue codes with their transfer from the DAEs imported
// from ZUF files. Every page is a register page (CadastroPagina) whose grid
// shows a pooled query of a query module; the tabs are hidden, so the page
// on show is the one the last entry operation or handler made active.
//
// Other windows come in only through the entry operations: each shows its
// page modally and, once the window closes, gives the page's pooled query
// back and returns the chosen row, or the empty value.

#include "records/TInfCadastros.h"
#include "common/CadastroPagina.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrCadastros2 : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadastros2(QWidget* parent = nullptr);
    ~TFrCadastros2() override;

    // How the window is shown modally: exec() unless a test puts another
    // showing in its place (it returns the modal result).
    std::function<int()> MostraModal;

    // ------------------------------------------------- entry operations
    // The pickers: the double-clicked row with its flag set; the empty
    // record when the window closed otherwise (a double click on an empty
    // grid chooses nothing).
    TInfFormaPgto SelecionaFormaPgto();
    TInfFormaRcto SelecionaFormaRcto();
    TCadRecEstadQzEmp SelecionaReceitaEstadual();
    // The vigencies, their sections and chapters; always 0.
    int MostraNcmVigencias();

    // --------------------------------------------------- page openers
    // Each gives its grid's query back, binds the grid to a new pooled query
    // (the order is passed on; empty: the query's own), narrows its columns
    // and shows its page.
    void AbreFormasPgto(const QString& ordem);
    void AbreFormasRcto(const QString& ordem);
    void AbreNcmVigencias(const QString& ordem);
    // The sections of the vigencies grid's current row; the chapters of the
    // sections grid's current row.
    void AbreNcmSecoes(const QString& ordem);
    void AbreNcmCapitulos(const QString& ordem);
    // The revenue codes narrowed by the filter chosen at that moment.
    void AbreCadReceitasEstaduais(const QString& ordem);
    // The same, back on the row position and column that were current (the
    // last row when the list has become shorter).
    void ReabreCadReceitasEstaduais(const QString& ordem);

    // ------------------------------------------------------------ handlers
    void FormShow();
    void FormKeyPress(QChar tecla);
    void DBGrid60DblClick();
    void DBGrid59DblClick();
    void BitBtn100Click();  // "&Retornar" of the payment forms
    void BitBtn97Click();   // "&Retornar" of the receipt forms
    // Drill-down: "nenhum registro selecionado" when the grid has no row.
    void DBGrid51DblClick();
    void DBGrid52DblClick();
    void BitBtn83Click();  // "&Retornar" of the vigencies: closes the window
    void BitBtn84Click();  // "&Retornar" of the sections: back to the vigencies
    void BitBtn85Click();  // "&Retornar" of the chapters: back to the sections
    // "Importa txt": the lines of a text file of SQL commands, each asked
    // first (No ends the list); the confirmed lines then run as one unit of
    // work, and a failing line undoes all of them and is named.
    void Button176Click();
    // Revenue codes.
    void DBGrid80DblClick();
    void BitBtn144Click();  // "&Retornar"
    void RadioGroup1Click();
    void Button182Click();  // "Config Empresa"
    void Button181Click();  // "Importa do ZUF"
    void BitBtn147Click();  // "&Retornar" of the ZUF list
    // "TRANSPORTA para o cadastro de DAES": the listed ZUF codes not yet
    // registered become revenue codes. Every row is checked first; a row
    // without a whole-number code or with a description the register cannot
    // hold is named and skipped; the inserts run in one unit of work.
    void Button183Click();

    // ------------------------------------------------------------ members
    // The window's statement buffers (the transfer collects its messages
    // in ListaValores).
    QStringList ListaSql, ListaValores, ListaValores2;

    // ------------------------------------------------------------- widgets
    QLabel* Label242 = nullptr;  // title of the audit in hand
    ui::PageControl* PageControl1 = nullptr;

    registros::CadastroPagina *PaginaFormasPgto = nullptr, *PaginaFormasRcto = nullptr, *PaginaVigencias = nullptr,
                              *PaginaSecoes = nullptr, *PaginaCapitulos = nullptr, *PaginaReceitas = nullptr,
                              *PaginaReceitasZuf = nullptr;
    ui::DBGrid *DBGrid60 = nullptr, *DBGrid59 = nullptr, *DBGrid51 = nullptr, *DBGrid52 = nullptr, *DBGrid53 = nullptr,
               *DBGrid80 = nullptr, *DBGrid81 = nullptr;
    // The vigency shown above the sections (code, description, start) and
    // above the chapters, and the section shown above the chapters (code,
    // description, SIGLA).
    QLabel *LabelSecoesVigCodigo = nullptr, *LabelSecoesVigDescricao = nullptr, *LabelSecoesVigInicio = nullptr;
    QLabel *LabelCapVigCodigo = nullptr, *LabelCapVigDescricao = nullptr, *LabelCapVigInicio = nullptr;
    QLabel *LabelCapSecCodigo = nullptr, *LabelCapSecDescricao = nullptr, *LabelCapSecSigla = nullptr;
    QPushButton *Button175 = nullptr, *Button176 = nullptr;  // "Exporta txt" (no action), "Importa txt"
    QButtonGroup* RadioGroup1 = nullptr;
    QPushButton *Button181 = nullptr, *Button182 = nullptr, *Button183 = nullptr;

    // The page on show: the register page of the deepest active page.
    registros::CadastroPagina* PaginaVisivel() const;
    // The close box (and any other rejection) closes as cancelled.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct LinhaPagina;
    void MontaPaginas();
    void MontaExtras();
    registros::CadastroPagina* Instala(const LinhaPagina& l);
    void MostraPagina(registros::CadastroPagina* p);
    int Mostra();
    QHash<registros::CadastroPagina*, std::function<void()>> ativacoes_;
};

// The one older audit register window, created on first use.
extern TFrCadastros2* FrCadastros2;
