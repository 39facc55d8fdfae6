#pragma once

// The anticipation sheets of the workbench: the total sheet (one row per
// item of the total-anticipation procedure) and the partial sheet (one row
// per item of the partial one, in the chosen calculation form), with their
// reloads, exports (HTML, TXT, CSV), prints and column locator; the payment
// comparison pages ("Apura": the anticipation due per year and per month
// against the DAEs paid) with their month details; the test view of the
// partial summary; and the note viewers of the anticipation grids.
//
// The viewers read the key of the row of the grid the menu was opened on;
// a grid without an access-key column leaves its entries disabled, and a
// row without a key says "esta não é uma NFe importada" on every entry.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
}  // namespace ui

class TFrAuditorias::PlanilhasAntec : public QObject {
public:
    explicit PlanilhasAntec(TFrAuditorias* janela);

    // ---- the sheets
    // The year combos: "SELECIONE O ANO", then the audit's years, the prompt
    // selected.
    void PreencheAnos();
    // The total sheet: year (selected when it is one of the combo's items),
    // month and memory from the page; origem 1 returns to the indication
    // page, any other to the reports page.
    void MostraPlanilhaAntecTotal(const QString& ano, const QString& ordem, int origem);
    // The partial sheet over the first or (MostraPlanilhaAntecParcial2) the
    // second partial procedure; without a year only "selecione o ano".
    void MostraPlanilhaAntecParcial(const QString& ano, const QString& ordem, int origem);
    void MostraPlanilhaAntecParcial2(const QString& ano, const QString& ordem, int origem);
    // The partial sheet again on the same row and column.
    void RecarregaPlanilhaAntecParcial(const QString& ordem, int origem);
    // True when every product has a taxation row; else the message.
    bool ProdutosComTributacao();

    void Button26Click();  // "Planilha antecipação TOTAL"
    void Button27Click();  // "Planilha antecipação PARCIAL"
    void BitBtn22Click();  // "&Retornar" of the total sheet
    void BitBtn25Click();  // "&Retornar" of the partial sheet
    void ComboBox5Change();
    void ComboBox6Change();
    void ComboBox1Change();  // month of the total sheet (and "Com memória de cálculo")
    void ComboBox2Change();  // month of the partial sheet (and "Inclui Zerados")
    void RadioGroup3Click();
    void DBGrid11TitleClick(int coluna);
    void DBGrid16TitleClick(int coluna);
    void DBGrid11DblClick();  // the entry note of the row
    void DBGrid16DblClick();  // the product sheet of the row
    void Button275Click();    // "Ver Nota" of the partial sheet
    void LocalizaColuna(ui::DBGrid* grade);

    // ---- exports and prints
    void ExportaHtml(bool total);  // Button73 / Button75
    void ExportaTxt(bool total);   // Button74 / Button76
    void ExportaCsv(bool total);   // Button106 / Button105
    // The six heading lines of the CSV: the three lines of the settings
    // ([PLANILHAS] CABECALHO1 to 3), the office's QUZ_ABREV and MURZA, an
    // empty line.
    static QStringList CabecalhoCsv();
    void Button78Click();  // "Imprime" of the total sheet
    void Button80Click();  // "Imprime" of the partial sheet
    void Button253Click();  // "Selelciona" of the total sheet's signature profile
    void Button254Click();  // "Selelciona" of the partial sheet's signature profile
    // The number typed in a signature-profile edit; false, after a message,
    // when it is no whole number.
    static bool LePerfil(QLineEdit* edit, int& perfil);

    // ---- payment comparison
    void Button82Click();  // "Apura" of the total sheet
    void Button83Click();  // "Apura" of the partial sheet
    void BitBtn26Click();  // "&Retornar" of the total comparison
    void BitBtn27Click();  // "&Retornar" of the partial comparison
    void Button85Click();  // "DAES" of the total comparison
    void DBGrid43DblClick();  // total month detail
    void DBGrid42DblClick();  // partial month detail (and its "DAES")
    void BitBtn43Click();  // "&Retornar" of the total month detail
    void BitBtn45Click();  // "&Retornar" of the partial month detail
    void Button90Click();  // "IMPRIME" of the total comparison
    void Button89Click();  // "IMPRIME" of the partial comparison

    // ---- viewers
    enum class Visao { NotaAuditoria, NotaXml, ArquivoXml };
    // Readies a popup for the grid it opens on: the entries that read a key
    // are enabled only when that grid shows a key column.
    void PreparaPopup(QMenu* menu, ui::DBGrid* grade);
    // The view of the key of the current row of the grid.
    void VerNota(ui::DBGrid* grade, Visao visao);
    // "Edita NotaFiscal" of the indication grid: the editor on CODIGONOTA.
    void EditaNotaFiscal();
    // The grid the popup was last opened on.
    ui::DBGrid* GradePopup() const { return gradePopup_; }

    // The views (tests put recorders here): the audit note by access key,
    // the imported note, the XML file, the editor on a note code, the
    // product sheet, the signature-profile pick.
    std::function<void(const QString&)> AbreNotaAuditoria, AbreNotaXml, AbreArquivoXml;
    std::function<void(int)> EditaNota;
    std::function<void(const QString&)> FichaProduto;
    // How the report of the year dialog is asked (the window's EscolheAno).
    std::function<QString()> PerguntaAno;

    // ---- state
    int ModoPlanilha = 0;
    int OrigemPlanilhaTotal = 0, OrigemPlanilhaParcial = 0;
    QString AnoPlanilhaAntec;

    // ---- controls (the designer's names)
    QWidget *TabSheet13_2 = nullptr, *TabSheet13_3 = nullptr;
    QWidget *TabSheet13_4 = nullptr, *TabSheet13_5 = nullptr, *TabSheet13_6 = nullptr, *TabSheet13_7 = nullptr;
    ui::DBGrid *DBGrid11 = nullptr, *DBGrid16 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QCheckBox *CheckBox37 = nullptr, *CheckBox39 = nullptr;
    QGroupBox* RadioGroup3 = nullptr;
    QButtonGroup* Formas = nullptr;
    QLabel *Label57 = nullptr, *Label71 = nullptr;
    QWidget* Panel14 = nullptr;
    // Comparison pages: yearly grids, " TOTAIS " and monthly grids.
    ui::DBGrid *DBGrid38 = nullptr, *DBGrid43 = nullptr, *DBGrid39 = nullptr, *DBGrid42 = nullptr;
    QLineEdit *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr;
    QLineEdit *Edit63 = nullptr, *Edit64 = nullptr, *Edit65 = nullptr;
    // Month details: payments and items grids, each with its "Total:".
    ui::DBGrid *DBGrid44 = nullptr, *DBGrid45 = nullptr, *DBGrid46 = nullptr, *DBGrid47 = nullptr;
    QLineEdit *Edit66 = nullptr, *Edit67 = nullptr, *Edit68 = nullptr, *Edit69 = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu3 = nullptr;

private:
    void ConstroiTotal();
    void ConstroiParcial();
    void ConstroiComparacoes();
    void ConstroiPopups();
    void MostraArea(QWidget* pagina);
    void AbreParcial(const QString& ano, const QString& ordem, int origem, bool segunda);
    // Total: the yearly grid and the monthly grid, their sums; then the page.
    void Apura(bool total);
    void Exporta(bool total, const QString& filtro, const QString& pasta, const QString& extensao,
                 const std::function<void(const QString&, fb::Query&)>& escreve);

    TFrAuditorias* janela_;
    ui::DBGrid* gradePopup_ = nullptr;
    bool parcialSegunda_ = false;
};
