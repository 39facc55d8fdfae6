#pragma once

// The query composer of a project: tables chosen from the project's
// databases, associated two at a time in the association window (a join
// kind and conditions between their fields), fields chosen, and the SELECT
// text made of them. Its lists keep what they hold from one opening to the
// next; it writes nothing into the register.

#include "desktop/Table.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class PageControl;
}

namespace pranchelo {

class TFrProjAssoc : public QDialog {
    Q_OBJECT
public:
    explicit TFrProjAssoc(QWidget* parent = nullptr);

    // The first table (left) with the second (right), each found by its
    // exact name, the first in key order; true when confirmed.
    bool Execute(const QString& tabela1, const QString& tabela2);
    std::function<int()> MostraModal;
    // '"' + join + '"' + ", " + the conditions as comma text; destino, when
    // given, gets the join and the conditions one a line.
    QString TextoAssociacao(QStringList* destino = nullptr) const;
    QString TextoJuncao() const;
    static void PreencheCampos(QListWidget* lista, desktop::Table& campos);
    // "AND" (1) and "OR" (2): one condition between the fields selected on
    // both sides; refused while a side has none.
    void SpeedButton1Click(int tag);

    QString Juncao, Prefixo1, Prefixo2;
    desktop::Table tbtab1, tbtab2, tbcpo1, tbcpo2;
    QButtonGroup* RadioGroup1 = nullptr;  // "  Tipo de Associação  "
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // the comparison
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;  // "AND", "OR"
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;  // "Confirma&r", "&Cancelar"
};

class TFrProjConsultas : public QDialog {
    Q_OBJECT
public:
    explicit TFrProjConsultas(QWidget* parent = nullptr);

    // Shows the composer for the project; true when confirmed, and then
    // texto, when given, receives the whole text.
    bool Execute(int codigoProjeto, QStringList* texto = nullptr);
    std::function<int()> MostraModal;

    void MontaSql(QStringList& texto) const;
    void MontaSelect(QStringList& texto) const;
    void MontaAssociacoes(QStringList& texto) const;
    // A comma text's entries, their quotes taken off.
    static QStringList PartesTextoVirgulas(const QString& texto);

    void DBGrid2DblClick();   // a table of the database chosen
    void LbTabDblClick();     // a chosen table given back
    void TabSheet2Enter();    // "     Associar Tabelas     "
    void BbAssociaClick();    // "<<-->>" of the associations
    void TabSheet5Enter();    // "           Consulta Texto             "
    void TabSheet3Enter();    // "    Selecionar Campos   "
    void BitBtn3Click();      // "<<-->>" of the fields
    void TabSheet7Enter();    // "   Examina Texto SQL   "
    void TabSheet10Enter();   // "    Ver o Resultado    "
    void BitBtn1Click();      // "Confirma&r"

    TFrProjAssoc* FrProjAssoc = nullptr;
    desktop::Table tbproj, tbbdados, tbtabs, tbcpos;
    ui::DataSource dsbdados, dstabs;
    QLabel* LbProjeto = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControl2 = nullptr;
    ui::PageControl* PageControl3 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet10 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QListWidget* LbTab = nullptr;                           // "Tabelas Selecionadas"
    QListWidget *LbEsquerda = nullptr, *LbDireita = nullptr, *LbAssociacoes = nullptr;
    QListWidget *LbDisponiveis = nullptr, *LbEscolhidos = nullptr;
    QPlainTextEdit *MemoAssociacoes = nullptr, *MemoSelect = nullptr, *MemoResultado = nullptr;
    QPushButton *BbAssocia = nullptr, *BitBtn3 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;  // "Confirma&r", "&Desistir"

private:
    bool semTabela() const;
    void mostra(QPlainTextEdit* memo, const QStringList& linhas) const;
};

}  // namespace pranchelo
