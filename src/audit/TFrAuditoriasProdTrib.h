#pragma once

// "Tributação na vigência da data de entrada do ítem da nota de entrada": the
// product-taxation rows the entry items use, and on a second sub-page the
// rows the auditor picked, whose rate, base reduction or MVA code change for
// all of them at once or for a chosen subset.

#include "audit/TFrAuditorias.h"
#include "records/TInfMva.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::ProdTrib : public QObject {
public:
    explicit ProdTrib(TFrAuditorias* janela);

    // First sub-page: every taxation row the entry items name. origem: 1 the
    // indication page, 2 the main page (where "&Retornar" goes).
    void AbreItensProdTrib(const QString& ordem, int origem);
    // The same, staying on the current row.
    void ReAbreItensProdTrib(const QString& ordem, int origem);
    // Second sub-page: the taxation rows of the codes (joined by ", ").
    void AbreProdTribSelecionados(const QString& codigos, const QString& ordem);

    void Button99Click();   // "Altera trib. produto"
    void Button101Click();  // "ALTERA" of the rate
    void Button102Click();  // "ALTERA" of the base reduction
    void Button103Click();  // "ALTERA" of the MVA code
    void Button104Click();  // "Exclui ítem da seleção"
    void BitBtn65Click();   // "&Retornar" of the first sub-page
    void BitBtn66Click();   // "&Retornar" of the second sub-page

    int OrigemItensProdTrib = 0;
    QStringList ListaProdTribSelec;
    QString CodigosProdTribSelec;

    ui::PageControl* Paginas = nullptr;
    ui::DBGrid *DBGrid68 = nullptr, *DBGrid69 = nullptr;
    QCheckBox* CheckBoxReabre = nullptr;  // "Reabre a consulta após alteração"
    QLineEdit *EditAliquota = nullptr, *EditReducao = nullptr;

    // The product sheet on a product code; non-zero when the taxation changed.
    std::function<int(const QString&)> FichaProduto;
    // The MVA register's picker; an empty record when no MVA was chosen.
    std::function<TInfMva()> SelecionaMvaItem;

private:
    // Changes one column of the page's rows: with rows selected in the second
    // grid, those (after perguntaSelecao when given); else all the page's
    // rows after perguntaTodos.
    void Altera(const QString& atribuicao, const QString& perguntaTodos, const QString& perguntaSelecao);
    TFrAuditorias* janela_;
};
