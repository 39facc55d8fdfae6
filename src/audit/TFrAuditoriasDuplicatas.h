#pragma once

// "Pagamento de duplicatas" of the workbench's cash tab: the auditor picks a
// duplicate (an installment of an entry note), registers its payments and,
// for each payment, its surcharges, discounts and forms of payment; the
// totals box tells whether the forms cover principal plus surcharges minus
// discounts. The four registers share one edit cycle, built from one
// definition each.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Tdmarquivos;
namespace ui {
class DBGrid;
class DataSource;
class PageControl;
}  // namespace ui

class TFrAuditorias::Duplicatas : public QObject {
public:
    explicit Duplicatas(TFrAuditorias* janela);

    // One register: its table, grid, edit panel and the edits of its columns
    // (key, parent, type, value and, for payments, the date).
    struct Registro {
        QString tabela;
        QString nome;           // what the error of a failed save names
        QString colunaPai;      // CODIGOPARCEL or CODIGOPGTO
        QString colunaTipo;     // CODIGO_TPDOC, CODIGOTIPOACRE, ...
        QString rotuloTipo;     // how a missing type is named
        bool pagamento = false;
        int Operacao = 0;
        ui::DBGrid* Grade = nullptr;
        QGroupBox* Painel = nullptr;
        QLabel* RotuloOperacao = nullptr;
        QLineEdit *Codigo = nullptr, *Pai = nullptr, *Tipo = nullptr, *Valor = nullptr, *Data = nullptr;
        QPushButton *Adiciona = nullptr, *Altera = nullptr, *Exclui = nullptr, *Salva = nullptr, *Desiste = nullptr,
                    *Retornar = nullptr;
        // Reopens the register's list after a save.
        std::function<void()> Recarrega;
    };

    // "Pagamento de Duplicatas" of the cash menu: the tab's first page.
    void Mostra();
    void Button172Click();    // "Seleciona Duplicata"
    void DBGrid91DblClick();  // a duplicate chosen
    void Button176Click();    // "<<<": the payment's document type
    void MostraPgtosDuplicata(const QString& ordem);
    void MostraAcrescimosPgto(const QString& ordem);
    void MostraDescontosPgto(const QString& ordem);
    void MostraFormasPgto(const QString& ordem);
    void MostraDadosPgto();
    void BitBtn102Click();  // "&Retornar" of the payments: refused while a difference remains

    // The register cycle.
    void Adiciona(Registro& r);
    void Altera(Registro& r);
    void Exclui(Registro& r);
    void Salva(Registro& r);

    Registro Pagamentos, Acrescimos, Descontos, Formas;
    ui::PageControl* Paginas = nullptr;       // PageControlTab18_5
    ui::PageControl* PaginasFilhas = nullptr;  // PageControl18_5_4
    ui::DBGrid* DBGrid91 = nullptr;
    // The duplicate's data (Label287..Label293), the payment's (Label221..
    // Label227) and the totals (Label305..Label309).
    std::array<QLabel*, 7> DadosDuplicata{}, DadosPgto{};
    std::array<QLabel*, 5> Totais{};
    // The last difference computed: the return is refused while it is not 0.
    qint64 DiferencaCentavos = 0;

private:
    void MostraFilhos(Registro& r, int pagina, ui::DataSource* (Tdmarquivos::*consulta)(const QString&, const QString&),
                      const QString& ordem);
    void MostraPagina(int indice);
    void ConstroiRegistro(Registro& r, QWidget* pagina, const char* const nomes[], const QStringList& rotulos);
    TFrAuditorias* janela_;
};
