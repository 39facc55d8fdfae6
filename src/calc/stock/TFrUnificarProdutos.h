#pragma once

// Unification of product codes: every movement item and every supplier-code
// link of a set of origin products is rewritten to the code of one
// destination product, so that the stock survey sees one product. The
// origin products stay in the register.
//
// UnificaProdutos asks about each of its five statements, then runs the
// confirmed ones as one unit of work: a statement the database refuses
// leaves every table as it was.

#include "records/TInfProduto.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

// The five statements over the origin list (codes in decimal separated by
// commas), asked one by one, the confirmed ones run together. Refuses a
// missing or malformed destination or origin list before anything is asked.
// Returns the statements as asked, each as its lines joined by line breaks;
// perguntados, when given, receives them before the confirmed ones run.
QStringList UnificaProdutos(const QString& destino, const QString& origens,
                            const std::function<void(const QStringList&)>& perguntados = {});

class TFrUnificarProdutos : public QDialog {
    Q_OBJECT
public:
    explicit TFrUnificarProdutos(QWidget* parent = nullptr);

    // The window over the origin list; true when it was closed by "UNIFICA".
    bool Execute(const QString& origens);
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    void BitBtn1Click();  // &Retornar
    void Button1Click();  // Obtem produto
    void Button2Click();  // UNIFICA

    void MostraProdutos();
    void MostraProdutosOrigem();
    void MostraVinculosOrigem();
    void LimpaProdutoDestino();
    void ExibeProdutoDestino();

    QString Origens;
    TInfCadProd Destino;

    QLabel *LabelServico = nullptr, *Label2 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QList<QLabel*> LabelsDestino;
    QPushButton *BitBtn1 = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

extern TFrUnificarProdutos* FrUnificarProdutos;
TFrUnificarProdutos& FrUnificarProdutosJanela();
