#pragma once

// The audited company's anticipation settings: the state revenue codes whose
// payments count against total and against partial anticipation, the opening
// cash balance and the opening creditor ICMS balance, kept in the audit
// database's parameter list (groups 3 and 4).
//
// A revenue code is digits only and belongs to one list at most (a code in
// both would count in both summaries). Saving checks every value first (the
// balances through the strict amount check, sign kept), then writes the four
// parameters in one transaction, and only then gives the running program the
// new code lists: a refused value or a failed write leaves the parameters,
// the table and the lists as they were.

#include "common/CadastroPagina.h"
#include "fb/Value.h"

#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

class TFrConfigEmp : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrConfigEmp(QWidget* parent = nullptr);

    // Fills the window and shows it modally; "&OK" saves. A value typed or a
    // list changed is asked for by every way out but "&Cancela". Returns how
    // it was closed.
    int Executa();
    // Reads the audit database's parameters again and takes the two code
    // lists from them; true when both hold a code.
    static bool TemReceitasDefinidas();

    void PreencheDados();
    // Checks, then stores; a refused value raises Rotinasgerais::Erro before
    // anything changes.
    void GravaDados();

    void Button2Click();  // Adicionar (total)
    void Button3Click();  // Excluir (total)
    void Button4Click();  // Inicializa (total)
    void Button6Click();  // Adicionar (partial)
    void Button7Click();  // Excluir (partial)
    void Button8Click();  // Inicializa (partial)
    // "<<<" (total, partial): a code picked in the audit register window's
    // revenue codes goes into the group's box as four digits.
    void Button1Click();
    void Button5Click();
    // &OK: a code typed in a group's box and not yet added goes into its
    // list first, as "Adicionar" would put it (a code it refuses keeps the
    // window with its message); then saves and closes only when every value
    // passes.
    void BitBtn1Click();
    void BitBtn2Click();  // &Cancela: closes dropping what was typed
    void FormKeyPress(QChar key);

    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QPushButton *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPainel0 = nullptr, *StatusPainel1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Why the window's values cannot be saved (empty when they can); the
    // balances, read exactly, come back in caixa and icms.
    QString Recusa(fb::Decimal& caixa, fb::Decimal& icms) const;
    void Adiciona(QLineEdit* edit, QListWidget* lista, QListWidget* outra, const QString& nomeOutra);
    // The codes typed in the two boxes put into their lists as "Adicionar"
    // puts them, both checked first; false (nothing added, the add's
    // message shown) when one is refused.
    bool AdicionaDigitados();
    void Exclui(QListWidget* lista);
    void Inicializa(QListWidget* lista, bool total);
    void EscolheReceita(QLineEdit* edit);
};

extern TFrConfigEmp* FrConfigEmp;
