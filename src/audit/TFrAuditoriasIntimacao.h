#pragma once

// The intimation page of the workbench (TabSheet3): a small wizard that
// picks the establishment, ticks the books, documents and files asked for,
// takes the deadline, the period and the two agents, and prints the
// intimation, the collection term, the return term and the dispensation
// term. The 28 document options are one table shared by the wizard and the
// four papers; the item lines of all four are placed by one routine.

#include "audit/TFrAuditorias.h"
#include "records/TParRelIntima.h"
#include "reports/TermosIntimacao.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::Intimacao : public QObject {
public:
    // One document option: its box, caption and sub-page, in print order.
    struct Opcao {
        const char* caixa;
        const char* legenda;
        const char* subpagina;
        const char* grupo;  // the group inside the sub-page ("" for the main one)
    };
    static const std::vector<Opcao>& Opcoes();

    // The item columns of one paper being filled.
    using Colunas = relatorios::ListaTermo;

    explicit Intimacao(TFrAuditorias* janela);

    void Button1Click();     // "Intimação 1": the establishments of the company
    void DBGrid5DblClick();  // chooses the establishment
    void Button3Click();     // "Padrão Simples Nacional"
    void Button4Click();     // "Apaga Opções"
    void Button8Click();     // "Avança >>>"
    void Button12Click();    // "<<< volta" of the options
    void Button9Click();     // "<<< volta" of the print page
    void Button5Click();     // "Imprime Intimação"
    void Button50Click();    // "Imprime Arrecadação de doctos"
    void Button129Click();   // "Imprime Devolução de Documentos"
    void Button223Click();   // "Imprime Dispensa de entrega 1"
    void SpeedButton8Click();
    void SpeedButton9Click();
    void BitBtn123Click();   // "Imprime" of the dispensation
    void BitBtn2Click();     // "&Retornar"

    void LimpaOpcoesIntimacao();
    QString ObtemAnosExercicios();
    void ImprimeIntimacao(TParRelIntima par);
    void ImprimeTermoDispensa();

    // The placement shared by the four papers: a numbered line from the
    // window's counter, the first 23 in the first column, the rest in the
    // second.
    void AdicionaLinhaTermo(Colunas& c, const QString& texto);
    void AdicionaOpcao(Colunas& c, const QCheckBox* caixa);
    void AdicionaLinhas(Colunas& c, const QPlainTextEdit* memo);
    // Columns emptied and counters set before a paper is filled.
    void IniciaColunas(Colunas& c);

    ui::PageControl *PageControlTab3 = nullptr, *PageControlTab3_2 = nullptr;
    QWidget *TabSheet3_1 = nullptr, *TabSheet3_2 = nullptr, *TabSheet3_3 = nullptr, *TabSheet3_9 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    std::vector<QCheckBox*> CheckBox;  // CheckBox1 .. CheckBox28 at 0 .. 27
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr, *Memo3 = nullptr, *Memo5 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit88 = nullptr;
    QPushButton *Button18 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button6 = nullptr, *Button7 = nullptr,
                *Button8 = nullptr, *Button12 = nullptr, *Button5 = nullptr, *Button9 = nullptr, *Button50 = nullptr,
                *Button129 = nullptr, *Button223 = nullptr, *Button224 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton9 = nullptr, *BitBtn123 = nullptr, *BitBtn2 = nullptr;

private:
    void ConstroiEscolha();
    void ConstroiOpcoes();
    void ConstroiImpressao();
    void ConstroiDispensa();
    // Fills and previews one paper.
    void ImprimeTermo(const QString& titulo, const QString& corpo, const Colunas& c, const TParRelIntima& par,
                      bool blocoContribuinte);
    // The identification, deadline, period and agents as the wizard shows them.
    TParRelIntima ParDaJanela() const;
    TFrAuditorias* janela_;
};
