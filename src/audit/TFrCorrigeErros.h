#pragma once

// The inconsistency finder: a menu of kinds of inconsistency of the audit
// database and one check page per kind, which lists the rows concerned and,
// where the page has one, corrects them. Every list is a pooled query of the
// audit query module, released before the page takes a new one and when the
// page is left. Every correction is one unit of work on the audit
// connection: committed whole at its end or undone whole.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;
namespace fb {
class Param;
class Query;
}  // namespace fb
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrCorrigeErros : public QDialog {
    Q_OBJECT
public:
    explicit TFrCorrigeErros(QWidget* parent = nullptr);
    ~TFrCorrigeErros() override;

    // How the window is shown modally: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // Shows the window on its main menu. Without an open audit database it
    // says so and shows nothing.
    void Execute();

    // One check page: its controls, and the menu page it was opened from.
    struct Pagina {
        int numero = 0;
        QWidget* folha = nullptr;
        QLabel* titulo = nullptr;
        QPushButton* retornar = nullptr;
        QCheckBox* filtro = nullptr;
        QPushButton* corrige = nullptr;
        QList<ui::DBGrid*> grades;  // the lists (three on page 3, two on page 4)
        // Pages with a detail of one listed row.
        ui::PageControl* subpaginas = nullptr;
        ui::DBGrid* detalhe = nullptr;
        QPushButton* retornarDetalhe = nullptr;
        int menu = 0;
        // The column the list is ordered by (page 15; empty: its own order).
        QString ordem;
    };

    // Opens the check page (releases its lists, reads them again with the
    // filter's state, shows it).
    void AbrePagina(int numero);
    // "&Retornar" of a page: releases its lists and shows its menu.
    void RetornaPagina(int numero);
    // The menu page shown (0 the main menu, 1 to 6 the sub-menus).
    void MostraMenu(int menu);
    const Pagina* PaginaDe(int numero) const;
    // The page on show: 1 for the menu, 2 to 19 for a check page.
    int PaginaAtual() const;
    int MenuAtual() const;
    // On a page with a detail: whether the detail is shown.
    bool DetalheAtual() const;

    // Corrections.
    // Pages 14 and 15: the missing payment or receipt of each listed or
    // selected note.
    void CorrigePagamentos();
    void CorrigeRecebimentos();
    // "<<<" of pages 14 and 15: the chosen form's code replaces the edit's.
    void EscolheFormaPgto();
    void EscolheFormaRcto();
    // Page 17's detail: deletes the selected notes with everything below
    // them, all in one unit.
    void ExcluiNotasDuplicadas();
    // Page 8: each listed item takes the key of its product's taxation row
    // in force on the confirmed entry date, 0 when there is none.
    void CorrigeCodProdTrib();
    // Page 18: each listed item takes its note's confirmed entry date.
    void CorrigeDataItens();
    // Page 12: every item without an admitted credit or rate takes the
    // note's, over the whole items table.
    void AdmiteCreditos();
    // Page 11: each listed note takes its estimated entry date as its
    // confirmed one; a note without an estimate is counted and left.
    void ConfirmaDatasEstimadas();
    // Page 6: each listed product without a taxation row receives one,
    // valid from the exercise's start; a product given one meanwhile is
    // skipped.
    void CriaTributacaoProdutos();
    // Page 3: deletes the rows of one of its three orphan lists (0 sub-items,
    // 1 items, 2 subgroups) in one unit and reads that list again.
    void ExcluiOrfaos(int lista);
    // Page 13: each listed item takes the converted CFOP of its origin CFOP.
    void CorrigeCfopItens();
    // Page 16: each listed note takes its estimated entry date as its
    // confirmed one (a note without an estimate keeps its own).
    void ConfirmaDatasDivergentes();
    // Every entry item without an anticipation base date takes its emission
    // date, over the whole items table.
    void AtribuiDataBaseAntec();
    // Page 10: the typed name goes to every selected emitter or recipient.
    void AtribuiNomeEmitentes();

    // ------------------------------------------------------------- widgets
    QLabel* Label1 = nullptr;  // title of the audit in hand
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControlMenu = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLineEdit *EditFormaPgto = nullptr, *EditFormaRcto = nullptr;
    QPushButton *ButtonFormaPgto = nullptr, *ButtonFormaRcto = nullptr;
    QLineEdit* EditNomeEmitente = nullptr;  // page 10's name
    // The menu buttons by name.
    QPushButton* BotaoMenu(const QString& nome) const;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct LinhaPagina;
    void MontaMenus();
    void MontaPaginas();
    void MontaCorrecoes();
    Pagina& pagina(int numero);
    void Libera(Pagina& p);
    void AbreDetalhe(Pagina& p);
    // The rows a correction acts on: the selected ones, or all.
    QList<int> LinhasCorrigidas(ui::DBGrid* grade, bool todas) const;
    // The whole-number form code of the edit, registered; refused otherwise.
    QString FormaValida(QLineEdit* edit, bool pagamento) const;
    // Writes the missing amount of each row as a payment or receipt.
    void CorrigeDivergencias(int numero, bool todas);
    // One prepared UPDATE of `coluna` of `tabela` per row of the page's list,
    // keyed by the row's `chave`, all in one unit; `valor` binds the row's
    // new value or answers false to leave the row as it is. Returns the keys
    // of the rows `conta` picked out.
    QStringList AtualizaListadas(int numero, const QString& tabela, const QString& coluna, const char* chave,
                                 const std::function<bool(const fb::Query&, fb::Param&, bool& conta)>& valor,
                                 int dependencia = 0);

    QHash<int, Pagina> paginas_;
    QList<QWidget*> menus_;
    QHash<QString, QPushButton*> botoesMenu_;
    QList<LinhaPagina>* linhas_ = nullptr;
};

// The one inconsistency finder, created on first use.
extern TFrCorrigeErros* FrCorrigeErros;
