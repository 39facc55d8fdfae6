#pragma once

// The card-sales page of the workbench (TabSheet12, "TEF"): the imports of
// the card operators' text files, the imported sales, the yearly, monthly
// and daily totals against ECF and output-note sales down to one day, the
// daily comparison, and the card sales against the monthly sales a Simples
// Nacional taxpayer declared (every month, by year, the months of a year).

#include "audit/TFrAuditorias.h"
#include "fb/Value.h"
#include "text/LeitorLinhas.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::Tef : public QObject {
public:
    explicit Tef(TFrAuditorias* janela);

    // One card sale of a file, checked.
    struct LinhaTef {
        QString data;  // dd/mm/yyyy
        QString tipo, id, bandeira;  // trimmed; empty is NULL
        fb::Decimal valor;
    };
    // The sales of the file, read through the record reading (fields at
    // TAB: date dd/mm/yyyy, kind up to 30, amount of up to 2 places,
    // identifier up to 30, brand up to 50 characters); a bad line raises Erro
    // naming every refused line and its field. avisos, when given, gets what
    // the reading found (a last line without its end, lines in UTF-8).
    static QList<LinhaTef> LeLinhas(const QByteArray& conteudo, QStringList* avisos = nullptr);

    // ---- import area
    void MostraImportacoesTef(const QString& ordem = QString());
    void Button30Click();  // "Nova Importação"
    // "Importa": the file named in the field, checked whole, written in one
    // transaction with its batch row.
    void Button55Click();
    void Button92Click();  // "Excluir Importação": batch and rows in one transaction
    void DBGrid12DblClick();
    void AbreTefDaImportacao(const QString& ordem);
    // ---- totals and drill-down
    void Button52Click();  // "totais anuais TEF"
    void DBGrid29DblClick();
    void DBGrid28DblClick();
    void DBGrid30DblClick();
    void MostraTefsImportados(const QString& ordem = QString());
    void MostraBatimentoDiarioTef(const QString& ordem = QString());
    // ---- card sales against the declared Simples Nacional sales
    void MostraBatimentoMensalTefSn(const QString& ordem = QString());
    void MostraBatimentoAnualTefSn(const QString& filtro = QString());
    void MostraBatimentoTefSnDoAno(const QString& ordem = QString());
    void MostraMenuTef();

    // The typed-number confirmation of a deletion (TFrPergunta by default).
    std::function<bool(const QString&)> ConfirmaDigitado;

    ui::PageControl *Paginas = nullptr, *PaginasImporta = nullptr, *PaginasTotais = nullptr, *PaginasSn = nullptr;
    QWidget *Menu = nullptr, *Importa = nullptr, *Totais = nullptr, *Importados = nullptr, *Diario = nullptr,
            *MesesSn = nullptr, *AnualSn = nullptr;
    ui::DBGrid *DBGrid12 = nullptr, *DBGrid60 = nullptr, *DBGrid29 = nullptr, *DBGrid28 = nullptr, *DBGrid30 = nullptr,
               *GradeTefDia = nullptr, *GradeReducoesDia = nullptr, *GradeDia3 = nullptr, *GradeImportados = nullptr,
               *GradeDiario = nullptr, *DBGrid110 = nullptr, *DBGrid111 = nullptr, *DBGrid112 = nullptr;
    QLineEdit *EditArquivo = nullptr, *EditTitulo = nullptr, *EditTotalImportacao = nullptr;
    QProgressBar* Progresso = nullptr;
    QLabel* DadosImportacao[6] = {};
    // The five totals of the yearly page (edits), of the monthly and daily
    // pages and of the daily comparison (labels): TEF, ECF, NF, documents,
    // difference.
    QLineEdit* TotaisAnuais[5] = {};
    QLabel *TotaisMensais[5] = {}, *TotaisDiarios[5] = {}, *TotaisComparacao[5] = {};
    QLabel* TotalDia = nullptr;
    QCheckBox* CheckBox43 = nullptr;
    // Label407-411; Label418-422, Label425, Label426.
    QLabel *TotaisAnualSn[5] = {}, *TotaisAnoSn[7] = {};
    QPushButton *Button51 = nullptr, *Button52 = nullptr, *Button56 = nullptr, *Button57 = nullptr,
                *Button246 = nullptr, *Button248 = nullptr, *BitBtn28 = nullptr, *Button30 = nullptr,
                *Button92 = nullptr, *BitBtn32 = nullptr, *Button55 = nullptr, *BitBtn59 = nullptr,
                *BitBtn58 = nullptr, *BitBtn30 = nullptr, *Button252 = nullptr, *BitBtn29 = nullptr,
                *BitBtn31 = nullptr, *BitBtn62 = nullptr, *BitBtn60 = nullptr, *BitBtn33 = nullptr,
                *BitBtn61 = nullptr, *BitBtn135 = nullptr, *BitBtn141 = nullptr, *BitBtn137 = nullptr,
                *Button251 = nullptr, *BitBtn139 = nullptr, *BitBtn140 = nullptr, *Button250 = nullptr;

private:
    void MostraPagina(QWidget* pagina);
    void MostraTotal(int indice);
    // Exact sums of the columns over the grid's rows (an empty value as 0),
    // the dataset back on its first row; each written into its label.
    static void Soma(ui::DBGrid* grade, const QStringList& colunas, const std::vector<QWidget*>& destinos);
    void ExportaPlanilha(ui::DBGrid* grade, const QString& nomePadrao);
    TFrAuditorias* janela_;
};
