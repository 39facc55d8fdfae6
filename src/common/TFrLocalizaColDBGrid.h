#pragma once

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

// Lists the columns of any data grid by field name, finds or filters them by
// part of the name, moves the grid to the chosen column or shows the values
// of the grid's current row.
class TFrLocalizaColDBGrid : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrLocalizaColDBGrid(QWidget* parent = nullptr);

    // Position of the chosen column in the grid's own order; -1 when the
    // window was not confirmed.
    int Execute(ui::DBGrid* grade);
    int LocalizaColuna(ui::DBGrid* grade);
    // What Execute does before showing the window.
    void Prepara(ui::DBGrid* grade);
    // The position of the name selected in the list (what Execute returns
    // when the window is confirmed).
    int ColunaEscolhida() const;

    void FormKeyPress(QChar key);
    void ListBox1DblClick();
    void Memo1DblClick();
    void BitBtn1Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void Edit1KeyPress(QChar key);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void CheckBox1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void preenche();
    void textoContagem();
    void adicionaNomes(const QStringList& nomes);
    QString valor(const QString& campo) const;
    bool casa(const QString& nome) const;

    ui::DBGrid* grade_ = nullptr;
    QStringList colunas_;
};

extern TFrLocalizaColDBGrid* FrLocalizaColDBGrid;
