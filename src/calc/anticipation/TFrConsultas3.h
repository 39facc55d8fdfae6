#pragma once

// The MVA lookup by NCM and the list of remitters from other states.
//
// The lookup shows, for one group of entry items (an association row or a
// row of the newer grouping), the NCM's place in the NCM tree, the company
// MVA items whose NCM begins the group's NCM and that are valid on the
// reference date (every validity without a date), the sub-items of the item
// chosen and the entry items of the group; it answers with a TInfMva:
// - a double click on a sub-item: that sub-item, loaded, MarcaAntecipar 0
//   (-1 from the newer grouping's entry);
// - "&Sem Codigo Mva" (1111): loaded, SemCodMva 1, no MVA level;
// - "Desmarca" (22201) and "Marca" (22202): loaded, MarcaAntecipar 1 and 0,
//   no MVA level, from both entries;
// - any other close: an empty record.
// The callers tell a pick from the two marks by the sub-item being loaded.
//
// Every entry gives the pooled queries of its grids back when the window
// closes, but for the products grid, which the next fill releases.

#include "records/TInfMva.h"
#include "records/TParAgruNcmMva.h"
#include "records/TTabAssocNcmMva.h"

#include <QDialog>
#include <QString>

#include <functional>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrConsultas3 : public QDialog {
    Q_OBJECT
public:
    // The modal results of the lookup's own answers.
    static constexpr int kSemCodigoMva = 1111;
    static constexpr int kDesmarca = 22201;
    static constexpr int kMarca = 22202;

    explicit TFrConsultas3(QWidget* parent = nullptr);
    ~TFrConsultas3() override;

    // ------------------------------------------------------------ entries
    // dataRef: "01/01/" + the group's year, or empty for every validity.
    TInfMva SelecionaMvaPeloNcm(const QString& dataRef, TTabAssocNcmMva assoc);
    TInfMva SelecionaMvaPeloNcmNovo(const QString& dataRef, TNovoAssocNcmMva assoc);
    // The remitters from other states; REMETENTE of the row confirmed by a
    // double click, else 0.
    int SelecionaRemetenteOutraUf();
    // The same under the name the workbench uses.
    int SelecionaRemetenteOutrasUfs() { return SelecionaRemetenteOutraUf(); }
    // How the entries show the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;
    // Opens the entry-note editor on a note code (a test puts its own).
    std::function<void(int)> AbreNotaEnt;

    // ---------------------------------------------------- fill operations
    void AbreMvasDoNcm(const QString& ordem);
    void AbreMvasDoNcmNovo(const QString& ordem);
    void AbreProdutosAgrupamento(const QString& ordem);
    void AbreProdutosAgrupamentoNovo(const QString& ordem);
    void AbreProdutosFiltro(const QString& ordem);
    void AbreProdutosFiltroNovo(const QString& ordem);
    void AbreSubitensDoItem(const QString& ordem);
    void AbreRemetentesOutrasUfs(const QString& ordem);
    void RecarregaRemetentesOutrasUfs(const QString& ordem);
    void AbreDetalheRemetente(const QString& ordem);

    // ----------------------------------------------------------- handlers
    void BitBtn1Click();
    void DBGrid1DblClick();
    void BitBtn2Click();
    void DBGrid2DblClick() { done(QDialog::Accepted); }
    void Button3Click() { done(kSemCodigoMva); }
    void Button5Click() { done(kDesmarca); }
    void Button6Click() { done(kMarca); }
    void Button7Click();
    void BitBtn3Click() { done(QDialog::Rejected); }
    void DBGrid4DblClick() { done(QDialog::Accepted); }
    void RadioGroup1Click() { RecarregaRemetentesOutrasUfs(QString()); }
    void Button2Click() { AbreDetalheRemetente(QString()); }
    void BitBtn4Click();
    void Button1Click();
    // The item index of " Filtro " (-1 with none chosen).
    int FiltroRemetentes() const;

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    ui::PageControl* PageControlTab1 = nullptr;
    QWidget *TabSheet1_1 = nullptr, *TabSheet1_2 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr;
    QPushButton *BitBtn1 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QPlainTextEdit *DBMemo1 = nullptr, *DBMemo2 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    QPlainTextEdit *DBMemo3 = nullptr, *DBMemo4 = nullptr, *DBMemo5 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    QPushButton *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr;

    ui::PageControl* PageControlTab2 = nullptr;
    QWidget *TabSheet2_1 = nullptr, *TabSheet2_2 = nullptr;
    QPushButton *BitBtn3 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *BitBtn4 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    QLabel *LabelRemetente[4] = {nullptr, nullptr, nullptr, nullptr};
    QStatusBar* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConstroiConsulta();
    void ConstroiRemetentes();
    // Binds a memo to a field of a grid's current row (nullptr detaches).
    void LigaMemo(QPlainTextEdit* memo, ui::DBGrid* grade);
    void DesligaMemos();
    // The MVAs of the NCM consulted into DBGrid1 with their memos; then the
    // products (produtos) and the lookup's page.
    void MostraMvasDoNcm(const QString& ordem, const std::function<void()>& produtos);
    // The grouping's items into DBGrid3 (an empty CST: the items without one).
    void ProdutosDoGrupo(const QString& ncm, const QString& cst, const QString& cfop, const QString& ano,
                         const QString& ordem);
    void ProdutosDaLista(const QString& lista, const QString& ordem);
    // Shows the NCM's structure, or says it is not in the NCM tables.
    void MostraEstrutura(const QString& ncm);
    // The common end of both lookups: shows the window and answers.
    TInfMva Responde(bool novo);

    QString ncmConsultado_;
    QString dataRef_;
    TTabAssocNcmMva assoc_;
    TNovoAssocNcmMva novo_;
    QLabel *painelServidor_ = nullptr, *painelBanco_ = nullptr;
};

// The program's one instance, made when first asked for.
extern TFrConsultas3* FrConsultas3;
TFrConsultas3& Consultas3();
