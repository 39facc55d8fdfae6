#pragma once

// The query and data-export pages of the NF-e import window: the query menu
// with one page per query over the XML store (import batches and their
// notes, notes, items, ICMS groups, declarations, duplicated keys, monthly
// totals, a note found by emitter and number, the pages by CNPJ/CPF with
// the purchases-against-sales comparison), and the page that writes the
// notes and items to text files.
//
// The pages are added to the window's own page control by
// AdicionaConsultas, which also connects the window's "Consultas", "EXPORTA
// DADOS", "Nome do Banco De Dados" and "Nomes das tabelas XML´s" buttons,
// and the maintenance buttons of the pages ("Exclui Importação", "Exclui
// Registros", "Corrige Diretórios") to the window's handlers.
//
// Rules every page keeps: a grid gives its pooled query back before it is
// bound again and when its page is left; a query read without a grid is
// given back after reading; a handler that fails leaves the page where it
// was (the error box shows the failure). Exports go through the store's one
// save chooser and the shared export routines.

#include "imports/nfe/RegistrosArmazemXml.h"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFrExibeNfeFbTxt2;
class TFrIniDllXmlNfe2;
class TFrXmlSelEmp2;
class Tdmxmlfb2;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrIniDllXmlNfe2Consultas : public QObject {
    Q_OBJECT
public:
    // Adds the query page (TabSheet6) and the export page (TabSheet9) to the
    // window's page control; mostraPrincipal shows the window's main page.
    TFrIniDllXmlNfe2Consultas(ui::PageControl* paginas, std::function<void()> mostraPrincipal,
                              Tdmxmlfb2* modulo = nullptr, QObject* parent = nullptr);
    ~TFrIniDllXmlNfe2Consultas() override;

    // The viewer and the picker the pages open; the program's ones unless a
    // test gives its own.
    std::function<TFrExibeNfeFbTxt2&()> Visualizador;
    std::function<TFrXmlSelEmp2&()> Seletor;

    // ------------------------------------------------- the window's buttons
    void Button10Click();  // "Consultas"
    void Button34Click();  // "EXPORTA DADOS"
    void Button27Click();  // "Nome do Banco De Dados"
    void Button58Click();  // "Nomes das tabelas XML´s"
    void BitBtn16Click();  // "&Retornar" of the query menu

    // ------------------------------------------------ import batches
    void Button11Click();  // "Consulta Importações Realizadas"
    void DBGrid1DblClick();
    void MostraNotasDaImportacao(const QString& codigoImportacao, const QString& ordem);
    void ReordenaNotasDaImportacao(const QString& codigoImportacao, const QString& ordem);
    void DBGrid2TitleClick(int coluna);
    void DBGrid2DblClick();
    void BitBtn8Click();   // "Ítens"
    void BitBtn10Click();  // "Ver XML"
    void Button14Click();  // "Exporta": the export wizard
    void Button15Click();  // "AVANÇA -->>"
    void Button19Click();  // "<<--  RECUA"
    void Button51Click();  // "Nomes Arquivos"
    void MostraNomesArquivos(const QString& ordem);
    void DBGrid24DblClick();
    void DBGrid24TitleClick(int coluna);
    void Button81Click();  // "Consulta Todas Notas XMLs Importadas"
    void MostraTodasNotas();

    // ------------------------------------------------ pages by CNPJ/CPF
    void Button13Click();  // "Totais Mensais por cnpj/cpf"
    void DBGrid11DblClick();
    void Button20Click();  // "Total de Ítens por nota"
    void DBGrid13DblClick();
    void Button22Click();  // "Consulta duplicatas de uma empresa"
    void Button21Click();  // "VAI"
    void Button25Click();  // "Comparativo de Compras e Vendas"
    void CheckBox1Click();  // "Agrupadas"
    void ComparaComprasVendas(const TSelContribPer2& escolha);
    void Button26Click();  // "Exportar HTML" of the comparison
    void Button28Click();  // "EXPORTA HTML" of the CNPJ/CPF list

    // ------------------------------------------------ other queries
    void DBGrid10DblClick();
    void DBGrid27DblClick();
    void DBGrid28DblClick();
    void DBGrid29DblClick();
    void Button54Click();  // "Ver Nota Importada"
    void MostraChavesDuplicadas();
    void MostraNotasDaChave(const QString& chave);
    void DBGrid31DblClick();
    void Button75Click();  // "Localiza Coluna"
    void Button76Click();  // "Totais Mensais Notas"
    void DBGrid33DblClick();
    void Button77Click();
    void Button49Click();  // "LOCALIZA"
    void Button50Click();  // "Ver o XML"
    void DBGrid22DblClick();

    // ------------------------------------------------ exports
    void Button31Click();  // "EXPORTA HTML", all notes
    void Button32Click();  // "EXPORTA HTML", products
    void Button33Click();  // "EXPORTA TXT", products
    void Button82Click();  // "Exporta txt", all notes of the batches
    void Button83Click();  // "Exporta Planilha", all notes of the batches
    void Button79Click();  // "Exporta Planilha", file names
    void Button35Click();  // "Exporta Notas txt"
    void Button36Click();  // "Exporta Ítens txt"
    void Button39Click();  // "Exporta Notas - outros campos txt"
    void Button37Click();
    void Button38Click();
    void Button40Click();
    void Button59Click();  // "Exporta Todas as Tabelas"

    // ------------------------------------------------ pages and controls
    ui::PageControl* PageControl1;  // the window's
    QWidget *TabSheet6 = nullptr, *TabSheet9 = nullptr;
    ui::PageControl *PageControlTab6 = nullptr, *PageControlTab9 = nullptr;
    // The grid of a designer name ("DBGrid10"), the page of a name
    // ("TabSheet6_7"), a button ("Button29", "BitBtn14").
    ui::DBGrid* Grade(const QString& nome) const;
    QWidget* Pagina(const QString& nome) const;
    QPushButton* Botao(const QString& nome) const;

    // The notes sub-page's batch fields; the duplicates page's fields.
    QLineEdit *EditCodigo = nullptr, *EditData = nullptr, *EditHora = nullptr, *EditDescricao = nullptr;
    QLineEdit* EditCnpjDup = nullptr;
    QRadioButton *RadioEmitente = nullptr, *RadioDestinatario = nullptr;
    QDateEdit *DateDe = nullptr, *DateA = nullptr;
    // The comparison page.
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit *EditTotalEntradas = nullptr, *EditTotalSaidas = nullptr;
    QLineEdit *EditSaidasAmbos = nullptr, *EditEntradasAmbos = nullptr, *EditSaldoAmbos = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    // The find-a-note page.
    QLineEdit *Edit11 = nullptr, *Edit15 = nullptr;
    // The monthly totals: the five sums of the months and of one month, and
    // the month's note count.
    QLabel *Label56 = nullptr, *Label57 = nullptr, *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr;
    QLabel *Label62 = nullptr, *Label63 = nullptr, *Label64 = nullptr, *Label65 = nullptr, *Label66 = nullptr,
           *Label67 = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;

    // Every menu query of the table pages: its button, caption, page path
    // (pages separated by '/', from TabSheet6's control), grid, column cap
    // and query; whether the window's query page is made current first.
    struct Consulta {
        const char* botao;
        const char* legenda;
        const char* pagina;
        const char* grade;
        int limite;
        std::function<ui::DataSource*(Tdmxmlfb2&)> abre;
    };

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Tdmxmlfb2& Modulo() const;
    void Constroi();
    void ConstroiMenu();
    void ConstroiLotes();
    void ConstroiCnpj();
    void ConstroiConsultas();
    void ConstroiExporta();
    // Shows a page path ("TabSheet6/TabSheet6_2/TabSheet6_2_2"): each page
    // becomes the current one of its control.
    void Mostra(const QString& caminho);
    // Gives the grids' pairs back, then shows the path.
    void Retorna(std::initializer_list<const char*> grades, const QString& caminho);
    // Gives the grid's pair back, binds the data source and caps the widths.
    void Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& abre, int limite);
    // A page with a heading and a grid, added to the control; its layout.
    QWidget* NovaPagina(ui::PageControl* pai, const QString& nome, const QString& legenda);
    ui::DBGrid* NovaGrade(QWidget* pagina, const QString& nome, const QString& legenda);
    QPushButton* NovoBotao(QWidget* pagina, const QString& nome, const QString& legenda,
                           const std::function<void()>& acao);
    // A row of buttons at the page's foot.
    void Rodape(QWidget* pagina, std::initializer_list<QPushButton*> botoes);
    ui::PageControl* NovoControle(QWidget* pagina, const QString& nome, bool abasVisiveis);
    QString Campo(const char* grade, const char* campo) const;
    void AbreConsulta(const Consulta& c);
    // The save chooser with filter (empty: the previous one), folder and
    // proposed name (empty: the last name); the chosen path or empty.
    QString Salva(const QString& filtro, const QString& pasta, const QString& nome);
    // The five sums of the monthly totals over a grid into five labels; the
    // number of rows.
    int SomaMensal(ui::DBGrid* grade, std::initializer_list<QLabel*> rotulos);
    void VerNota(const QString& codigoNfe);

    Tdmxmlfb2* modulo_;
    std::function<void()> mostraPrincipal_;
};

// Joins the query and export pages to the import window; they live as long
// as the window.
TFrIniDllXmlNfe2Consultas* AdicionaConsultas(TFrIniDllXmlNfe2& janela);
