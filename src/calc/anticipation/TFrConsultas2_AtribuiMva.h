#pragma once

// Page 5 of the second query window, first sub-page, left half: the entry
// items grouped by NCM (and, as chosen, year, CFOP, CST and MVA code or
// percentage) and the attribution of an MVA code or a direct percentage to
// the items of the chosen groups.
//
// A command reaches exactly the items its rows count: the grouping's own
// scope (the establishment's items from other states for the detailed code
// grouping, the establishment's items for the direct grouping, every item for
// the plain code grouping) and, for each chosen row, every grouping column
// the row shows, the year of the confirmed entry included; a NULL value
// matches NULL. The code must be one of the company's MVA sub-items, the
// percentage a strict amount; an empty box removes the value only after a
// question that says so. The command runs as one unit of work and the grid
// is filled again, at the same row, after every write.

#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TFrConsultas2;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class AtribuicaoMvaAgrupada : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls on TabSheet5 of the window.
    AtribuicaoMvaAgrupada(TFrConsultas2* janela, QWidget* pagina);

    // Fill operations: code mode and direct mode, and the same keeping the
    // current row and column.
    void CsAgrupNcmCodMva(const QString& ordem);
    void CsAgrupNcmMvaDireto(const QString& ordem);
    void AtualizaAgrupNcmCodMva(const QString& ordem);
    void AtualizaAgrupNcmMvaDireto(const QString& ordem);
    bool ModoDireto() const;
    // The short summary of a company MVA sub-item ("código mva vazio" for
    // no code; an unknown code raises).
    static void MostraMvaPeloCodigo(const QString& codigo);

    // The attributions of the two "Atribui" buttons.
    void Button25Click();
    void Button34Click();

    // The command that gives valor (an SQL literal, NULL included) to the
    // column of the items of the chosen rows (every row when todas), only
    // to those without a value when soSemValor. Built from the grid's rows.
    QStringList ComandoAtribuicao(const QString& coluna, const QString& valor, bool todas, bool soSemValor) const;

    // The detail of the current grouped row (double click): its items, the
    // code or percentage given to the marked items or to every item listed,
    // and the NÃO ANTECIPAR marks. Every button writes in one unit of work;
    // going back after any write fills the grouped grid again.
    void CsDetalheAgrupNcm(const QString& ordem);
    void AtualizaDetalheAgrupNcm(const QString& ordem);
    void DBGrid12DblClick();
    void Button28Click();
    void Button32Click();
    void MarcaNaoAntecipaDetalhe(bool marca);
    void BitBtn29Click();
    int EstadoDetalhe = 0;  // 0 nothing written since the detail opened

    TFrConsultas2* Janela;
    ui::PageControl* PageControlTab5 = nullptr;
    QWidget* TabSheet5_1 = nullptr;
    ui::PageControl* PageControlTab5_1 = nullptr;
    QWidget *TabSheet5_1_1 = nullptr, *TabSheet5_1_2 = nullptr;
    QPushButton *BitBtn26 = nullptr, *BitBtn28 = nullptr, *BitBtn27 = nullptr, *BitBtn73 = nullptr,
                *Button59 = nullptr, *Button90 = nullptr, *Button94 = nullptr;
    QCheckBox *CheckBox10 = nullptr, *CheckBox9 = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr,
              *CheckBox6 = nullptr;
    QRadioButton *RadioButton2 = nullptr, *RadioButton1 = nullptr, *RadioButton8 = nullptr, *RadioButton7 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit7 = nullptr;
    QPushButton *Button23 = nullptr, *Button24 = nullptr, *Button25 = nullptr, *Button34 = nullptr;
    ui::DBGrid* DBGrid12 = nullptr;
    QHBoxLayout* Metades = nullptr;  // the grouped grid and the association table

    QWidget* TabSheet5_2 = nullptr;
    ui::PageControl* PageControlTab5_2 = nullptr;
    QWidget *TabSheet5_2_1 = nullptr, *TabSheet5_2_2 = nullptr;
    QPushButton *BitBtn29 = nullptr, *BitBtn30 = nullptr, *BitBtn31 = nullptr, *Button22 = nullptr;
    QRadioButton *RadioButton4 = nullptr, *RadioButton3 = nullptr, *RadioButton10 = nullptr, *RadioButton9 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit8 = nullptr;
    QPushButton *Button26 = nullptr, *Button27 = nullptr, *Button28 = nullptr, *Button32 = nullptr;
    QPushButton *Button37 = nullptr, *Button33 = nullptr;
    ui::DBGrid* DBGrid13 = nullptr;

private:
    void Atribui(bool direto);
    void Preenche(bool direto, const QString& ordem);
    void Atualiza(bool direto, const QString& ordem);
    // The value of the box as an SQL literal, NULL for an empty box after
    // the question; empty when the user refused.
    static QString ValorDoCodigo(QLineEdit* caixa);
    static QString ValorDoPercentual(QLineEdit* caixa);
    void AtribuiDetalhe(bool direto);
    // The keys of the detail's marked rows, or of every row listed; a
    // question answered No (or no row) gives none.
    QStringList ChavesDetalhe(const QString& pergunta, const QString& perguntaTodos);
    void ConstroiDetalhe();
    void AoClicarGrade();
    QString escopo_;    // the grouping's WHERE without row conditions
    bool comNota_ = false;  // the grouping joins the note and the sender
};
