#pragma once

// The anticipation window of the NCM tool: batches of incoming notes, their
// notes and partial and total anticipation items typed in the grids, the
// registers of products and states, the notes' credits, the fills of a
// batch, and the batch's anticipation consulted and exported as HTML pages.
// Every base and debit comes from the anticipation module's queries.

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}

namespace zelmonte {

class GradeEditavel;
class Tdmtabelas;

class TFrCalculaAntec : public QDialog {
    Q_OBJECT
public:
    explicit TFrCalculaAntec(QWidget* parent = nullptr);

    // The whole window on its batches; the product register alone; the state
    // register alone. Each opens the module's tables, shows the window
    // modally and, once it closes, writes pending rows and closes them.
    void Execute();
    void ExecuteCadProdutos();
    void ExecuteCadUfs();

    // Page LOTES
    void BitBtn1Click();
    void DBGrid1DblClick();
    void BitBtn14Click();
    void BitBtn17Click();
    void BitBtn18Click();
    void BitBtn23Click();
    void BitBtn24Click();
    // Page NOTAS FISCAIS
    void DBGrid2DblClick();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn8Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn9Click();
    void BitBtn10Click();
    // Page ANTECIPAÇÕES
    void BitBtn7Click();
    // Registers
    void BitBtn4Click();
    void BitBtn5Click();
    // Consultations
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn19Click();
    void BitBtn20Click();
    void BitBtn21Click();
    void BitBtn22Click();
    void BitBtn25Click();
    void BitBtn29Click();
    // Enter in any grid of the window.
    void DBGrid2KeyPress(ui::DBGrid* grade, QChar tecla);

    // The modal show itself (tests put a recorder in its place).
    std::function<int()> MostraModal;

    bool SoProdutos = false;
    bool SoUfs = false;

    ui::PageControl* PageControl1 = nullptr;   // LOTES, NOTAS FISCAIS, ANTECIPAÇÕES, CADASTROS, CONSULTAS
    ui::PageControl* PageControl2 = nullptr;   // the two registers
    ui::PageControl* PageControl3 = nullptr;   // the consultations
    ui::PageControl* PageControl4 = nullptr;   // partial and total items (tabs shown)
    ui::PageControl* PageControl5 = nullptr;   // per note: totals, details
    ui::PageControl* PageControl6 = nullptr;   // per recipient: totals, details
    QWidget *TabLotes = nullptr, *TabNotas = nullptr, *TabAntecipacoes = nullptr, *TabCadastros = nullptr,
            *TabConsultas = nullptr;
    QWidget *TabUfs = nullptr, *TabProdutos = nullptr;
    QWidget *TabCalculos = nullptr, *TabConsParciais = nullptr, *TabConsTotais = nullptr, *TabPorNota = nullptr,
            *TabPorDestinatario = nullptr;
    QWidget *TabParciais = nullptr, *TabTotais = nullptr;
    // The grids typed into: batches, notes, partial and total items, states, products.
    GradeEditavel *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr,
                  *DBGrid6 = nullptr;
    ui::DBGrid *DBGrid7 = nullptr, *DBGrid8 = nullptr, *DBGrid9 = nullptr, *DBGrid10 = nullptr,
               *DBGrid11 = nullptr, *DBGrid12 = nullptr, *DBGrid13 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr,
                *BitBtn11 = nullptr, *BitBtn12 = nullptr, *BitBtn13 = nullptr, *BitBtn14 = nullptr, *BitBtn15 = nullptr,
                *BitBtn16 = nullptr, *BitBtn17 = nullptr, *BitBtn18 = nullptr, *BitBtn19 = nullptr, *BitBtn20 = nullptr,
                *BitBtn21 = nullptr, *BitBtn22 = nullptr, *BitBtn23 = nullptr, *BitBtn24 = nullptr, *BitBtn25 = nullptr,
                *BitBtn26 = nullptr, *BitBtn27 = nullptr, *BitBtn28 = nullptr, *BitBtn29 = nullptr;
    // Navigators: of the batches and the notes; those of the items and the
    // registers are bound to nothing (their grids are typed into).
    QWidget *DBNavigator1 = nullptr, *DBNavigator2 = nullptr, *DBNavigator3 = nullptr, *DBNavigator4 = nullptr,
            *DBNavigator5 = nullptr, *DBNavigator6 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the rate of "Calcula valores"
    QLabel* LabelLote = nullptr;   // the batch on the notes page
    QLabel* LabelLote2 = nullptr;  // the batch on the items page
    QLabel* LabelNota = nullptr;   // the note on the items page

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tdmtabelas& dm() const;
    void Entra(int pagina, int cadastro);
    void MostraConsulta(QWidget* pagina);
    // The current batch's key, none without one.
    bool LoteAtual(qint64& lote) const;
    void AtualizaDados();
    void ExportaConsulta(ui::DBGrid* grade, const QString& arquivo, const QString& titulo, const QString& cabecalho);
    // The note being typed posted and everything the tool wrote (confirmed
    // with retain only) confirmed with a hard commit, the notes grid
    // reopened on the row it was on: no write of this program stays open
    // when a run takes the tool's hold, nor after it.
    void ConfirmaGravacoes();
    // The text followed by what the cleanup of the hold said, if anything.
    QString ComODitoNaLimpeza(const QString& texto) const;
};

// The program's anticipation window (created at start-up).
extern TFrCalculaAntec* FrCalculaAntec;

}  // namespace zelmonte
