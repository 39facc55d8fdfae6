#pragma once

// The intimation for audit: a one-off intimation that nothing registers.
// The auditor chooses an establishment of the audited companies, ticks the
// books, documents and files to be presented (or applies the Simples
// Nacional pattern), types further items, sets the deadline, the period and
// the two agents, and prints the intimation or the collection term, both
// with the workbench's papers. One window for the life of the program,
// reached through FrIntima; nothing is written to any database.

#include "records/TParRelIntima.h"
#include "reports/TermosIntimacao.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrIntima : public QDialog {
    Q_OBJECT
public:
    // One tick box: its number (the order it is listed in), caption, tab,
    // and whether the Simples Nacional pattern ticks it. Boxes 22 to 24 are
    // hidden reserves.
    struct Opcao {
        int numero;
        const char* legenda;
        int aba;  // 0 LIVROS, 1 DOCUMENTOS, 2 ARQ. MAGNÉTICOS
        bool padraoSimples;
    };
    static const std::vector<Opcao>& Opcoes();

    explicit TFrIntima(QWidget* parent = nullptr);
    ~TFrIntima() override;

    // Clears the record, lists the establishments by company name and
    // shows the window; gives the list's query back when it closes.
    int Execute();
    std::function<int()> MostraModal;

    void MostraEstabelecimentos(const QString& ordem);
    void MostraDadosContribuinte();
    void ApagaOpcoes();
    void ImprimeIntimacao(TParRelIntima par);
    void ListaOpcaoMarcada(const QCheckBox* caixa);
    void ListaLinhasMemo(const QPlainTextEdit* memo);
    void AcrescentaLinha(const QString& texto);

    void BitBtn1Click();   // "&Retornar"
    void Button4Click();   // "Consulta OS´s"
    void DBGrid1DblClick();
    void Button1Click();   // "Padrão Simples Nacional"
    void Button2Click();   // "Apaga Opções"
    void Butto4Click();    // "Avança >>>"
    void Button3Click();   // "<<< volta" of the options
    void Button9Click();   // "<<< volta" of the agents
    void Button5Click();   // "Imprime Intimação"
    void Button50Click();  // "Imprime Arrecadação de doctos"

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    ui::PageControl* PageControl2 = nullptr;  // the tabs of the tick boxes
    ui::DBGrid* DBGrid1 = nullptr;
    QLineEdit *Edit88 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr,
              *Edit12 = nullptr, *Edit13 = nullptr;
    std::vector<QCheckBox*> CheckBox;  // CheckBox1 .. CheckBox28 at 0 .. 27
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr, *Memo3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr;
    QPushButton *BitBtn1 = nullptr, *Button4 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *Button6 = nullptr,
                *Button7 = nullptr, *Butto4 = nullptr, *Button3 = nullptr, *Button5 = nullptr, *Button9 = nullptr,
                *Button50 = nullptr;

    // The intimation record and the list being filled.
    TParRelIntima Intimacao;
    relatorios::ListaTermo Lista;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

extern TFrIntima* FrIntima;
