#pragma once

// The control window's work-performance comparison (TabSheet4): per CNPJ,
// year and month the stored XML files, the entries keys, the typed total and
// the spreadsheets' rows side by side with their differences, exported to
// CSV and HTML; a double click shows the month's figures on the detail page.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
namespace ui {
class DBGrid;
class PageControl;
}

namespace miraduto {

class DetalheDesempenho;
class TFrMiraduto;

class PaginaDesempenho : public QObject {
public:
    PaginaDesempenho(TFrMiraduto& janela, QWidget* pagina);

    void ConsultaDesempenho();
    void BitBtn5Click();    // "&Retornar" of the comparison
    void DBGrid5DblClick();
    void Button17Click();   // "Exporta SVC"
    void Button19Click();   // "Exporta HTML"
    void BitBtn13Click();   // "&Retornar" of the detail page
    QPushButton* Retorno() const;

    // The clock of the HTML heading's date and time.
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };

    ui::PageControl* PageControlTab4 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn13 = nullptr;
    // The values of " DADOS GLOBAIS ", in the order of their captions:
    // CNPJ, ANO/MÊS, QTE.EMIT., QTE. DEST, QTE.TOTAL, QTE.CHAVES REGS,
    // QTE.CHAVES SEFAZ, DIF.A-B, DIF.A-C.
    QLabel* Valores[9] = {};
    // The detail page's lists.
    DetalheDesempenho* Detalhe = nullptr;

private:
    TFrMiraduto& w_;
};

}  // namespace miraduto
