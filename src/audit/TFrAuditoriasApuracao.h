#pragma once

// "APURAÇÃO DO ICMS" of the workbench: the apportionment of one month
// (entries and exits by CFOP, the postings typed into the book and the
// nine-row summary), the postings register, the totals from all
// establishments down to the items of one CFOP, the previous-balance test and
// the monthly totals of the output NF-e XML.

#include "audit/TFrAuditorias.h"
#include "db/query/NotasDeixadas.h"

#include <QObject>
#include <QString>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace relatorios {
class PainelNotasDeixadas;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::ApuracaoIcms : public QObject {
public:
    explicit ApuracaoIcms(TFrAuditorias* janela);

    // The summary of a period from its figures, in cents: previous balance,
    // exit ICMS, admitted entry credits, direct debits, direct credits and
    // reductions. The reduction brings a debtor balance up to zero at most,
    // as the balance carried into the next period does.
    struct Resumo {
        qint64 saldoAnterior = 0, debitosSaidas = 0, creditosEntradas = 0, debitosLivro = 0, creditosLivro = 0,
               reducoes = 0;
        qint64 saldo4() const { return saldoAnterior + creditosEntradas - debitosSaidas; }
        qint64 saldo7() const { return saldo4() + creditosLivro - debitosLivro; }
        qint64 saldoFinal() const;
    };

    // "Apuração do ICMS" of the operations panel: the year list and the menu page.
    void Mostra();
    bool PeriodoApuracaoOk();
    QString AnoApuracao();
    QString MesApuracao();
    void ExecutaApuracaoPeriodo();
    void MostraApuracaoEntradas();
    void MostraApuracaoSaidas();
    void MostraResumoApuracao();
    void MostraApuracaoTodosEstab(const QString& ordem);
    void MostraApuracaoEstab(const QString& ordem);
    void MostraApuracaoAnual(const QString& ordem);
    void MostraApuracaoMensal(const QString& ordem);
    void MostraMovimentoMesApuracao(const QString& ordem);
    void MostraLancamentosApuracao(const QString& ordem);
    void MostraTotMensalXmlSaidas();
    void Button194Click();  // previous-balance test
    void BitBtn122Click();  // its TXT export
    // "<<<" beside "Código Categoria:": the category picked in the audit
    // register window, its code into the box and its description beside.
    void Button193Click();
    // The postings register.
    void Adiciona();
    void Altera();
    void Exclui();
    void BitBtn116Click();  // "&Salva"

    ui::PageControl* Paginas = nullptr;  // PageControlTab17
    QComboBox *ComboBox8 = nullptr, *ComboBox9 = nullptr;
    QButtonGroup* RadioGroup5 = nullptr;
    QLineEdit* Edit105 = nullptr;
    ui::DBGrid *DBGrid86 = nullptr, *DBGrid86x = nullptr, *DBGrid87 = nullptr, *DBGrid87x = nullptr,
               *DBGrid88 = nullptr, *DBGrid88x = nullptr, *DBGrid89 = nullptr, *DBGrid89x = nullptr,
               *DBGrid90 = nullptr, *DBGrid90x = nullptr, *DBGrid96 = nullptr, *DBGrid97 = nullptr,
               *DBGrid98 = nullptr, *DBGrid99 = nullptr, *DBGrid100 = nullptr, *DBGrid70 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLabel *TituloPeriodo = nullptr, *Label331 = nullptr, *Label331s = nullptr, *Label342 = nullptr,
           *Label343 = nullptr, *Label333 = nullptr;
    // " TOTAIS ENTRADAS " and " TOTAIS SAÍDAS ": V.C., B.C., ICMS, ISENTAS,
    // OUTRAS, ICMS SUBST., DIFERENÇA.
    std::array<QLabel*, 7> TotaisEntradas{}, TotaisSaidas{};
    QGroupBox* GroupBox71 = nullptr;
    QLineEdit *Edit132 = nullptr, *Edit133 = nullptr, *Edit134 = nullptr, *Edit135 = nullptr, *Edit136 = nullptr,
              *Edit137 = nullptr;
    QLabel* Label340 = nullptr;
    int Operacao = 0;
    // The figures of the last period, in cents.
    Resumo UltimoResumo;
    // Under the period's title: the entry notes of the establishment that no
    // month of the exercise credits, with their list.
    relatorios::PainelNotasDeixadas* NotasForaApuracao = nullptr;
    // The month's output notes the output lines by CFOP leave out and the
    // balance debits.
    relatorios::PainelNotasDeixadas* NotasSaidaForaApuracao = nullptr;
    // Above the grids of the totals of a year, of a month and of the items
    // of a month's CFOP: the entry notes those totals leave out.
    relatorios::PainelNotasDeixadas *NotasForaAnual = nullptr, *NotasForaMensal = nullptr,
                                    *NotasForaMovimento = nullptr;

private:
    void MostraPagina(int indice);
    TFrAuditorias* janela_;
};
