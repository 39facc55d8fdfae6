#pragma once

// The control window's pages of the tax authority's data: the key lists of a
// month (typed or read from a CSV file), the totals of the stored keys with
// the change of their month, the typed monthly totals and the spreadsheets.
// Each page object builds its controls into its page of TFrMiraduto and
// holds its handlers; the first page's buttons lead to them.

#include "tools/xmlcontrol/ImportaCsvSefaz.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}

namespace miraduto {

class TFrMiraduto;

// Runs the import of one CSV file of the kind, from the open dialog started
// in the kind's folder ("CSV_ENTRADAS" or "CSV_SAIDAS" of [DIRETORIOS]),
// which is written once the file was read; false when cancelled or when the
// file could not be read (its message shown).
bool ImportaArquivoCsvSefaz(CsvSefaz tipo, ResultadoCsvSefaz& r);

// "CADASTRA CHAVES DE ACESSO DO SITE DA SEFAZ" (TabSheet2).
class PaginaChavesSefaz : public QObject {
public:
    PaginaChavesSefaz(TFrMiraduto& janela, QWidget* pagina);

    bool ExisteChaveEntrada(const QString& chave, bool mostra);
    bool ExisteChaveSaida(const QString& chave, bool mostra);
    void IncluiChaveEntrada();
    void IncluiChaveSaida();
    void ExibeChavesEntrada();
    void ExibeChavesSaida();
    void Edit1KeyPress();   // Enter in the entries key box
    void Edit2KeyPress();   // Enter in the exits key box
    void Button16Click();   // "Importa de CSV" (entries)
    void Button22Click();   // "Importa de CSV" (exits)
    void Button24Click();   // "Exclui Registro" (entries)
    void Button23Click();   // "Exclui Registro" (exits)
    void BitBtn1Click();    // "&Retornar" (entries)
    void BitBtn20Click();   // "&Retornar" (exits)
    QPushButton* Retorno() const;

    QString ChaveAtual;
    ResultadoCsvSefaz UltimaImportacao;

    ui::PageControl* PageControlTab2 = nullptr;
    QLabel* Label80 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label55 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button24 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn20 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid11 = nullptr;

private:
    bool existe(bool saida, const QString& chave, bool mostra);
    void inclui(bool saida);
    void exibe(bool saida);
    void digitada(bool saida);
    void importa(bool saida);
    void exclui(bool saida);
    void retorna(bool saida);
    TFrMiraduto& w_;
};

// "TOTAIS ANO/MES DAS CHAVES PEGAS" and its key list and month change
// (TabSheet3).
class PaginaChavesPegas : public QObject {
public:
    PaginaChavesPegas(TFrMiraduto& janela, QWidget* pagina);

    void ExibeTotaisChavesPegas();
    void ExibeChavesPegasMes(const QString& filtro);
    void BitBtn4Click();    // "&Retornar" of the totals
    void DBGrid2DblClick();
    void Edit3KeyPress();   // Enter in the filter box
    void BitBtn12Click();   // "&Retornar" of the key list
    void Button4Click();    // "Altera mes/ano"
    void BitBtn26Click();   // "&Confirma"
    void BitBtn27Click();   // "&Desiste"
    QPushButton* Retorno() const;

    ui::PageControl* PageControlTab3 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    ui::DBGrid* DBGrid6 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* BitBtn26 = nullptr;
    QPushButton* BitBtn27 = nullptr;

private:
    TFrMiraduto& w_;
    // Whether the key list shows the exits keys ("Emitidas" when it opened).
    bool listaSaidas_ = false;
};

// "TOTAIS XML's DA EMPRESA NO ANO/MES" (TabSheet8).
class PaginaTotaisSefaz : public QObject {
public:
    PaginaTotaisSefaz(TFrMiraduto& janela, QWidget* pagina);

    void ExibeTotaisChavesSefaz();
    void BitBtn16Click();   // "&Retornar"
    void DBGrid10DblClick();
    void BitBtn18Click();   // "&Salva"
    void BitBtn19Click();   // "&Desiste"
    QPushButton* Retorno() const { return BitBtn16; }

    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    ui::DBGrid* DBGrid10 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QPushButton* BitBtn16 = nullptr;
    QPushButton* BitBtn18 = nullptr;
    QPushButton* BitBtn19 = nullptr;

private:
    TFrMiraduto& w_;
};

// "PLANILHAS ORIUNDAS DO SITE DA SEFAZ" (TabSheet11).
class PaginaPlanilhasSefaz : public QObject {
public:
    PaginaPlanilhasSefaz(TFrMiraduto& janela, QWidget* pagina);

    void MostraPlanilhaEntradas(const QString& ordem);
    void MostraPlanilhaSaidas(const QString& ordem);
    bool ExisteChavePlanilhaEntrada(const QString& chave);
    bool ExisteChavePlanilhaSaida(const QString& chave);
    void Button28Click();   // "Importa de CSV" (entries)
    void Button27Click();   // "Importa de CSV" (exits)
    void BitBtn29Click();   // "&Retornar" (entries)
    void BitBtn30Click();   // "&Retornar" (exits)
    QPushButton* Retorno() const;

    ResultadoCsvSefaz UltimaImportacao;

    ui::PageControl* PageControlTab11 = nullptr;
    QLabel* LabelMesAno = nullptr;
    QLabel* LabelQtdEntradas = nullptr;
    QLabel* LabelQtdSaidas = nullptr;
    ui::DBGrid* GradeEntradas = nullptr;
    ui::DBGrid* GradeSaidas = nullptr;
    QPushButton* BotaoEntradas = nullptr;
    QPushButton* BotaoSaidas = nullptr;
    QPushButton* Button28 = nullptr;
    QPushButton* Button27 = nullptr;
    QPushButton* BitBtn29 = nullptr;
    QPushButton* BitBtn30 = nullptr;

private:
    void mostra(bool saida, const QString& ordem);
    void importa(bool saida);
    TFrMiraduto& w_;
};

}  // namespace miraduto
