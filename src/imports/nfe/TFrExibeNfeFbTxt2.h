#pragma once

// The imported-note viewer: one NF-e of the XML store, every group of the
// note in a grid of its own on the note view, and every group of one item
// on the item page. It only reads the store.
//
// Rules it keeps:
// - A note is shown by its code (CODIGONFE): by access key the code is that
//   of the key's first identification row; by code it is the code asked
//   for, whether or not the note has a key.
// - The per-table grids run on queries of the viewer's own, made for one
//   showing; only the store's own routines (header, identification rows,
//   import batch, file row, item row, any table) borrow from the store's
//   pool, six pairs at most. Every showing, also one that fails, gives
//   back everything it took before the entry returns.
// - The item page filters each group by the key the store writes in it:
//   the item's number (IDDET of its item row) for the ICMS groups,
//   declarations, additional information, II and ISSQN, always together
//   with the note code where the table has one; the item's key (CODIGO)
//   for the joined ICMS row and the IPI.

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Tdmxmlfb2;
namespace fb {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrExibeNfeFbTxt2 : public QDialog {
    Q_OBJECT
public:
    // The store module the viewer reads; the program's one when none is
    // given.
    explicit TFrExibeNfeFbTxt2(Tdmxmlfb2* modulo = nullptr, QWidget* parent = nullptr);
    ~TFrExibeNfeFbTxt2() override;

    // ---------------------------------------------------------- entries
    // The note of an access key (the first identification row of the key).
    // Failures reach the caller as "ERRO ROTINA TFrExibeNfeFbTxt2::Execute(
    // AnsiString ):\n " followed by the failure's text.
    void Execute(const QString& chave);
    // The note of a note code; failures reach the caller as raised.
    void ExecutePeloCodigo(const QString& codigoNfe);
    // The note of the code given second; the batch and the key are not
    // read. Failures as Execute's.
    void ExecuteImportacaoNota(const QString& codigoImportacao, const QString& codigoNfe, const QString& chave);
    // How a showing waits for the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // ------------------------------------------------------- operations
    void CarregaNota();
    void AbreCabecalho(const QString& codigoNfe);
    void ExibeDetalhesItem();
    void LiberaGradesItem();
    void LiberaGrades();
    void VerArquivoXml(const QString& chave);

    // --------------------------------------------------------- handlers
    void BitBtn2Click();  // "&Retorna" of the note view
    void Button13Click();  // "ver arquivo XML" of the note view
    void DBGrid11DblClick();
    void BitBtn1Click();  // "&Retorna" of the item page
    void Button1Click();  // "ver arquivo XML" of the item page
    void ListBox1DblClick();
    void BitBtn5Click();  // "Abrir"

    // ------------------------------------------------------------ state
    // The shown note: its access key (empty for a note without Id), its
    // import batch and its code.
    QString Chave;
    QString CodigoImportacao;
    QString CodigoNfe;

    // One routine of the per-table family: a table read with equality
    // conditions on one or two integer columns.
    enum class Fonte { Nota, ChaveItem, NumeroItem, Declaracao, Combustivel };
    struct Condicao {
        const char* coluna = nullptr;
        Fonte fonte = Fonte::Nota;
    };
    struct Rotina {
        const char* nome;
        const char* tabela;
        std::array<Condicao, 2> condicoes;
        const char* pagina;  // page path, captions separated by '/'
        int limite;          // column cap; 0 for none
        bool item;           // on the item page
    };
    static const std::vector<Rotina>& Rotinas();
    // The grid a routine fills.
    ui::DBGrid* Grade(const QString& rotina) const;
    // Runs one routine with its codes (decimal texts, one per condition) on
    // a query of the viewer's own and returns its data source. A failure
    // raises "ERRO ROTINA TFrExibeNfeFbTxt2::" + name + "\n" + message.
    ui::DataSource* AbreRotina(const QString& rotina, const QStringList& codigos);

    // --------------------------------------------------------- controls
    ui::PageControl* PageControl1 = nullptr;  // note view and item page
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    ui::PageControl* PaginasNota = nullptr;   // the note view's groups
    ui::PageControl* PaginasItem = nullptr;   // the item page's groups
    ui::DBGrid* DBGridCab = nullptr;          // header in " DADOS DA NOTA "
    ui::DBGrid* DBGridXml = nullptr;          // "DADOS DO XML"
    ui::DBGrid* DBGridIde = nullptr;          // "PORÇÃO IDE"
    ui::DBGrid* DBGridImportacao = nullptr;   // "IMPORTAÇÃO"
    ui::DBGrid* DBGridItem = nullptr;         // the item row on the item page
    ui::DBGrid* DBGridTabela = nullptr;       // result of "QUALQUER TABELA"
    ui::DBGrid* DBGrid11 = nullptr;           // "PRODUTOS"
    QListWidget* ListBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;           // "Tabela:"
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn5 = nullptr, *Button1 = nullptr, *Button13 = nullptr;
    // The name and value labels of "TELA DADOS DO XML", in header order.
    std::array<QLabel*, 17> NomesCab{}, ValoresCab{};

private:
    enum class Forma { PelaChave, PeloCodigo };
    void Mostra(Forma forma, const QString& valor);
    Tdmxmlfb2& Modulo() const;
    QWidget* Pagina(ui::PageControl* raiz, const QString& caminho);
    void ConstroiVisaoNota();
    void ConstroiItem();
    void Liga(ui::DBGrid* grade, ui::DataSource* ds, int limite);
    QString CodigoDaGrade(ui::DBGrid* grade, const char* campo) const;

    Tdmxmlfb2* modulo_;
    std::map<QString, ui::DBGrid*> grades_;
    struct Propria;
    std::map<QString, std::unique_ptr<Propria>> proprias_;
};

// The program's one viewer, created at start-up or on first use.
extern TFrExibeNfeFbTxt2* FrExibeNfeFbTxt2;
TFrExibeNfeFbTxt2& ExibeNfeFbTxt2();
