#pragma once

// The intimation window: the register of generic intimations of the
// application database (AA_INTIMA_CAD10_CAD) with the documents and books
// each one requests (AA_INTIMA_CAD11_ITENS), the list of the document
// register, the collection list of selected items and the standard
// intimations (AA_INTIMA_CAD14_PCAD, AA_INTIMA_CAD15_PITENS).
//
// One window for the life of the program, reached through FrAaIntima. Every
// grid holds a pooled query of the application query module from its fill
// until its page gives it back, the next fill of the same grid, or the
// closing of the window, which gives back the pair of every grid. Each user
// operation is one unit of work: a command of its own, or, where an
// operation writes several rows, all of them or none.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Tdmarquivosapl;
namespace fb {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

namespace aaintima {

// How the text of an editor's box becomes the value written to its column.
enum class Literal {
    Chave,      // the row's key: never written from the box
    Texto,      // a text literal; blank gives NULL
    Inteiro,    // a whole number; blank gives NULL
    Documento,  // a whole number that must name a document of the register
    Data,       // dd/mm/yyyy; blank gives NULL
    Hora,       // hh:mm:ss; blank gives NULL
};

// One box of an editor: its column, its label and whether it can be typed.
struct Caixa {
    const char* coluna;
    const char* rotulo;
    bool editavel;
    Literal literal;
};

// The eighteen boxes of the intimation editor, in the table's column order;
// the standard intimation has the same columns.
const QList<Caixa>& CaixasIntimacao();
// The six boxes of the item editor.
const QList<Caixa>& CaixasItem();
// The box's name as messages give it (its label without the colon).
QString NomeCaixa(const Caixa& caixa);
// The row's values in the editor's boxes, each box as wide as its column: a
// value longer than its box is shown whole, read-only, never cut
// (ui::PoeTextoEditavel).
void PoeValoresDaLinha(const QList<Caixa>& caixas, const QList<QLineEdit*>& edits, const fb::Query& linha);
// Empty boxes for a new row, as editable as they were, each as wide as the
// column of the grid's rows (linhas, when open) it is bound to.
void LimpaCaixas(const QList<Caixa>& caixas, const QList<QLineEdit*>& edits, const fb::Query* linhas);
// The SQL value of a box's text by its kind. A text its kind does not
// accept is refused with Rotinasgerais::Erro naming the box and the text.
QString LiteralDaCaixa(const Caixa& caixa, const QString& texto);

// The proposed text of the intimation: the reason, the deadline clause
// (dropped when both deadline boxes are blank), the office where the
// documents are presented and, when the period is not empty (blanks count),
// the period.
QString TextoIntimacao(const QString& descricao, const QString& prazoQuant, const QString& prazoUnidade,
                       const QString& reparticao, const QString& periodo);

// The longest text the saved intimation texts hold, and the length of the
// description taken from its start.
constexpr int kLimiteTextoSalvo = 10000;
// The number of an item on the printouts: its code, truncated to a whole
// number, with zeros in front up to three digits.
QString NumeroItem(const QString& codigo);
constexpr int kLarguraDescricaoTexto = 199;

}  // namespace aaintima

class TFrAaIntima : public QDialog {
    Q_OBJECT
public:
    explicit TFrAaIntima(QWidget* parent = nullptr);
    ~TFrAaIntima() override;

    // Shows the list of intimations in key order and the window, modally and
    // maximized; the argument plays no part. Returns the modal result.
    int Execute(int acao = 0);
    // The modal show; tests put a script in its place.
    std::function<int()> MostraModal;

    // Internal operations.
    void MostraIntimacoes(const QString& ordem);
    void MostraItensIntimacao(const QString& ordem);
    void EditaItem();

    // ---- intimation list and its editor
    void BitBtn1Click();    // "&Retorna"
    void Button2Click();    // "&Adiciona"
    void Button3Click();    // "Altera"
    void Button4Click();    // "Exclui"
    void DBGrid1DblClick();
    void Button21Click();   // "Salva como padrão" of the list: a hint only
    void Button23Click();   // "PEGA DO PADRÃO SALVO"
    void Button25Click();   // "Cadastro de Documentos"
    void Button27Click();   // "Consulta de Documentos"
    void BitBtn3Click();    // "&Salva"
    void BitBtn4Click();    // "&Desiste"
    void Button15Click();   // "Contribuinte Auditorias"
    void Button18Click();   // "Contribuintes Vistorias"
    void Button16Click();   // "Preposto 1"
    void Button17Click();   // "Preposto 2"
    // ---- items and their editor
    void BitBtn2Click();    // "&Retorna"
    void Button5Click();    // "&Adiciona"
    void Button6Click();    // "Al&tera"
    void Button7Click();    // "E&xclui"
    void DBGrid2TitleClick(int coluna);
    void Button33Click();   // "Duplica Registro Abaixo"
    void Button26Click();   // "Arrecada Doctos/Livros"
    void Button28Click();   // "Acrescenta Documentos"
    void Button22Click();   // "Salva como padrão"
    void Button1Click();    // "<<<"
    void BitBtn5Click();    // "&Salva"
    void BitBtn6Click();    // "&Desiste"
    // ---- document list and collection list
    void BitBtn12Click();   // "&Retorna"
    void BitBtn13Click();   // "&Retorna"
    // ---- standard intimations
    void BitBtn10Click();   // "&Retorna"
    void DBGrid4DblClick();
    void BitBtn11Click();   // "&Retorna"
    void Button24Click();   // "Usar este padrão"

    // ---- texts of the printouts
    void Button8Click();    // "IMPRIME INTIMAÇÃO"
    void Button19Click();   // "IMPRIME TERMO DE ARRECADAÇÃO"
    void Button9Click();    // "IMPRIME TERMO DE DEVOLUÇÃO"
    void Button20Click();   // "IMPRIME TERMO DE ENTREGA"
    void Button32Click();   // "IMPRIME ÍNDICE DE ANEXOS"
    void BitBtn15Click();   // "&Voltar" of the intimation text
    void BitBtn22Click();   // "Salva Texto"
    void BitBtn23Click();   // "Recupera Texto"
    void DBGrid8DblClick();
    void BitBtn30Click();   // "&Retorna" of the saved texts
    void BitBtn17Click();   // "&Desiste" of the four other text pages
    void BitBtn19Click();
    void BitBtn21Click();
    void BitBtn34Click();
    void MostraTextosSalvos(const QString& ordem);
    void BitBtn14Click();   // "&Confirma" of each text page
    void BitBtn16Click();
    void BitBtn18Click();
    void BitBtn20Click();
    void BitBtn33Click();
    // The printouts of the intimation shown, previewed; each returns when
    // its preview closes.
    void ImprimeIntimacao();
    void ImprimeTermoArrecadacao();
    void ImprimeTermoDevolucao();
    void ImprimeTermoEntrega();
    void ImprimeIndiceAnexos();

    // The box of a column in the intimation editor and in the item editor.
    QLineEdit* EditIntimacao(const char* coluna) const;
    QLineEdit* EditItem(const char* coluna) const;

    // Pages, with hidden tabs.
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet4 = nullptr;
    ui::PageControl* PageControl2 = nullptr;  // inside TabSheet1
    QWidget *TabSheet1_1 = nullptr, *TabSheet1_2 = nullptr, *TabSheet1_4 = nullptr;
    ui::PageControl* PageControl3 = nullptr;  // inside TabSheet1_4
    QWidget *TabSheet1_4_1 = nullptr, *TabSheet1_4_2 = nullptr;
    ui::PageControl* PageControl4 = nullptr;  // inside TabSheet4
    QWidget* TabSheet4_1 = nullptr;

    // Grids: intimations, items, document register, standards, items of a
    // standard, collection list.
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr,
               *DBGrid6 = nullptr;

    // The intimation editor.
    QGroupBox* Panel1 = nullptr;
    QLabel* LabelOperacao1 = nullptr;
    QList<QLineEdit*> EditsIntimacao;  // one per box of CaixasIntimacao
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr, *Button15 = nullptr, *Button16 = nullptr,
                *Button17 = nullptr, *Button18 = nullptr;
    // The item editor.
    QGroupBox* Panel2 = nullptr;
    QLabel* LabelOperacao2 = nullptr;
    QLabel* LabelDocumento = nullptr;  // the description of the document
    QList<QLineEdit*> EditsItem;       // one per box of CaixasItem
    QPushButton *Button1 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr;

    // List page.
    QPushButton *BitBtn1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button21 = nullptr,
                *Button23 = nullptr, *Button25 = nullptr, *Button27 = nullptr;
    // Items page: its three heading lines (description, taxpayer, code).
    QLabel *LabelItensDescricao = nullptr, *LabelItensNome = nullptr, *LabelItensCodigo = nullptr;
    QPushButton *BitBtn2 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button33 = nullptr,
                *Button26 = nullptr, *Button28 = nullptr, *Button22 = nullptr;
    // The printing buttons of the items page, not in service yet.
    QPushButton *Button8 = nullptr, *Button19 = nullptr, *Button9 = nullptr, *Button20 = nullptr, *Button32 = nullptr;
    // Document list, collection, standards.
    QPushButton *BitBtn12 = nullptr, *BitBtn13 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr,
                *Button24 = nullptr;

    // Text pages: 1_5 the intimation (1_5_1 its text, 1_5_2 the saved
    // texts), 1_6 to 1_8 the collection, return and delivery terms, 1_9 the
    // index of annexes.
    QWidget *TabSheet1_5 = nullptr, *TabSheet1_6 = nullptr, *TabSheet1_7 = nullptr, *TabSheet1_8 = nullptr,
            *TabSheet1_9 = nullptr;
    ui::PageControl* PageControl5 = nullptr;  // inside TabSheet1_5
    QWidget *TabSheet1_5_1 = nullptr, *TabSheet1_5_2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr, *Memo3 = nullptr, *Memo4 = nullptr, *Memo5 = nullptr;
    ui::DBGrid* DBGrid8 = nullptr;       // the saved texts
    QPlainTextEdit* DBMemo1 = nullptr;   // TEXTO of the saved text under the cursor
    QPushButton *BitBtn14 = nullptr, *BitBtn15 = nullptr, *BitBtn22 = nullptr, *BitBtn23 = nullptr,
                *BitBtn30 = nullptr, *BitBtn16 = nullptr, *BitBtn17 = nullptr, *BitBtn18 = nullptr,
                *BitBtn19 = nullptr, *BitBtn20 = nullptr, *BitBtn21 = nullptr, *BitBtn33 = nullptr,
                *BitBtn34 = nullptr;

    // The operation of each editor: 1 insert, 2 change, 3 delete.
    int OpIntimacao = 0;
    int OpItem = 0;
    // The window's line lists: the command, the values part of an INSERT,
    // the document codes of "Acrescenta Documentos".
    QStringList Lista1, Lista2, ListaDoctos;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ConstroiPaginaLista();
    void ConstroiEditorIntimacao(QWidget* pagina);
    void ConstroiPaginaItens();
    void ConstroiEditorItem(QWidget* pagina);
    void ConstroiPaginaDocumentos();
    void ConstroiPaginaArrecadacao();
    void ConstroiPaginasPadrao();
    void ConstroiPaginasTextos();
    // Shows a text page with its proposed text in its box.
    void PropoeTexto(QPlainTextEdit* memo, const QString& texto, QWidget* pagina);
    void VoltaAosItens();
    void LigaDBMemo1(bool ligado);
    void AtualizaDBMemo1();
    bool dbMemo1Ligado_ = false;
    // Fills the layout of an intimation's printout over the items grid and
    // shows its preview; the index has no taxpayer's signature block.
    void Imprime(const QString& nome, const QString& titulo, const QString& texto, bool blocoContribuinte);
    Tdmarquivosapl& Modulo() const;
    // Releases the grid's query and binds it to the data source.
    void Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& abre, int largura);
    void LiberaGrades();
    void AbreEditorIntimacao(int op, const QString& titulo);
    void AbreEditorItem(int op, const QString& titulo, const QString& botao);
    // Checks the typed boxes of the item editor; false, with the refusal
    // shown, when one is refused.
    bool ConfereItem();
    // The literal of a column of a header row (an intimation or a standard).
    static QString LiteralDaLinha(const aaintima::Caixa& caixa, const fb::Query& linha);
    // Writes a copy of a header row (an intimation or a standard) into
    // tabela and of the rows of the items grid into tabelaItens, all in one
    // unit; a refusal is shown and raised named after the handler.
    void CopiaIntimacao(const char* handler, const QString& tabela, const QString& tabelaItens,
                        const fb::Query& cabecalho, ui::DBGrid* itens);
    // Builds "INSERT INTO tabela ( cols ) VALUES ( valores )" in Lista1 and Lista2.
    void MontaInsert(const QString& tabela, const QStringList& colunas, const QStringList& valores);
    // The save of an editor built from a table of boxes: op 1 inserts the
    // boxes under a drawn key, 2 updates row codigo with them, 3 deletes it
    // unless motivo (the table's deletion guard) names a reason, which is
    // shown. False for another op.
    bool GravaCaixas(int op, const QString& tabela, const QList<aaintima::Caixa>& caixas,
                     const QList<QLineEdit*>& edits, const QString& codigo,
                     int (Tdmarquivosapl::*motivo)(const QString&));

    QString codIntimaEditor_;  // the intimation loaded into its editor
    QString codItemEditor_;    // the item loaded into its editor
};

// The one intimation window.
extern TFrAaIntima* FrAaIntima;
