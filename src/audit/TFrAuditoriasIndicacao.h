#pragma once

// "INDICAÇÃO PARA ANTECIPAÇÕES TRIBUTÁRIAS" of the workbench: the grid of the
// entry items bought from other states (one month, year, type and filter),
// the auditor's decisions written into the items (marks, MVA, reductions,
// rates, credits, presumed credit), the calculation memory of one item, the
// TXT and HTML exports, and the newer, simpler tab over every item.
//
// Every bulk change is one row of a table (what it writes, where the value
// comes from, its questions, which rows it reaches, when the grid is filled
// again) run by one routine:
// - typed values pass the strict amount check and their bounds (reductions
//   0 to 100, rates and MVA not negative) before anything is asked;
// - selected rows are written through the chunked key-list routine in one
//   unit of work;
// - with no row selected, an operation that may reach every row needs the
//   setting "Permitir atribuir alíquotas, mva e redução de BC a todos os
//   produtos" and two Yes, and then writes only the rows its grid shows
//   (month, year, type and filter) that lack the value;
// - per-row runs (ICMS credit, zeroed credit, presumed credit) are one unit
//   of work: all rows or none.

#include "audit/TFrAuditorias.h"
#include "records/TInfMva.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// "Permitir atribuir alíquotas, mva e redução de BC a todos os produtos"
// ([PARAMETROS] PERM_ATRIB_TODOS), read and written by the main window.
extern bool PermiteAtribuirTodos;
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace fb {
class Query;
}
namespace relatorios {
class PainelNotasDeixadas;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::IndicacaoAntec : public QObject {
public:
    explicit IndicacaoAntec(TFrAuditorias* janela);

    // Which grid an operation works on.
    enum class Grade { Principal, Nova };
    // How a typed value is bounded.
    enum class Faixa { Nenhum, Percentual, NaoNegativo, CodigoMva };
    // Which rows a run without selection reaches.
    enum class SemSelecao {
        Mensagem,  // shows semSelecao and stops
        Nada,      // does nothing, says nothing
        Todos,     // with the setting and two Yes: the shown rows lacking the value
    };
    // When the grid is filled again.
    enum class Recarga { Sempre, AposSim };

    // One bulk operation on the rows of a grid.
    struct Operacao {
        QString nome;           // the button's object name
        QString erro;           // prefix of the error it raises
        Grade grade = Grade::Principal;
        QLineEdit* edit = nullptr;  // where the value is typed; none for a fixed change
        QString campo;          // the value's caption in a refusal
        Faixa faixa = Faixa::Nenhum;
        // Assignment lines; %1 stands for the value's SQL literal.
        QStringList atribuicoes;
        // The question over selected rows: texto + v + meio + codes.
        QString pergunta, meio;
        SemSelecao semSelecao = SemSelecao::Mensagem;
        QString mensagemSemSelecao;
        // Todos: the first question (value appended where %1 stands), the
        // condition that names a row lacking the value, the assignment over
        // those rows (the selected rows' one when empty).
        QString perguntaTodos;
        QString condicaoTodos;
        QStringList atribuicoesTodos;
        // What is shown when the setting is off or the first Yes is missing.
        QString mensagemSemPermissao;
        QString mensagemNaoTodos;
        // The statement is asked again as its own text before it runs.
        bool confirmaComando = false;
        Recarga recarga = Recarga::AposSim;
    };

    // The bulk operations of both tabs, by button.
    const std::vector<Operacao>& Operacoes() const { return operacoes_; }
    const Operacao* ProcuraOperacao(const QString& nome) const;
    // Runs one of them as its button does; the rows written (0 when nothing
    // ran).
    int Executa(const Operacao& op);
    int Executa(const QString& nome);

    // ---- the main tab
    // "Define Operações de Antecipação" / "INDICAÇÃO DE ANTECIPAÇÕES Por Ítem":
    // no entry note, a dependency out of order, the month and year, the grid.
    // A cancelled month and year open nothing.
    void IndicaAntecipacoesPorItem();
    // Loads the grid from the window's month, year, type, filter and order.
    void MostraIndicacaoAntecItens();
    // The same, back on the row and column that were current.
    void ReexibeIndicacaoAntecItens();
    // "Credito ICMS": the ICMS of the note into CRED_ICMS, the selected rows
    // or the shown rows whose credit is empty or 0.
    int CreditoIcms();
    // "ZERA Cred. ICMS": CRED_ICMS NULL on the selected rows or every shown row.
    int ZeraCreditoIcms();
    // "Atribui Créd.Presum" / "Desatribui Créd.Presum".
    int AtribuiCreditoPresumido();
    int DesatribuiCreditoPresumido();
    // "<<< atribui Cod MVA": the typed code must name an MVA sub-item.
    int AtribuiCodMvaDigitado();
    // The MVA code over the selected rows of a grid or, with the setting and
    // two Yes, over its shown rows without a code.
    int AtribuiCodMvaItens(const QString& codigo, Grade grade);

    // ---- the MVA register in choice mode
    // The register's choice (TFrCadMva::SelecionaMva by default; tests put
    // their own choice here).
    std::function<TInfMva()> EscolheMva;
    // "Atribui MVA &2" of either tab: the chosen sub-item's code on that
    // tab's own grid (AtribuiCodMvaItens); nothing chosen, nothing done.
    int AtribuiMvaEscolhido(Grade grade);
    // The newer tab's " ATRIBUI COD_MVA DIRETO": nothing chosen asks
    // "REMOVE MVA" and, on Yes, clears the code.
    int AtribuiCodMvaDireto();

    // ---- one item ("Altera Tributação ítem"): the item's MVA code and
    // anticipation credit, its product's base reduction and rate, each box
    // loaded from the column it writes; "&Salva" checks every box first and
    // writes product and item in one unit of work.
    void AlteraTributacaoItem();
    void SalvaTributacaoItem();
    // "TESTA TRIB SAI": the product's taxation rows in force at the row's
    // confirmed entry date.
    void TestaTributacaoProduto();
    // Enter in the value box of "LOCALIZA": the first row whose column (the
    // column list's choice) holds exactly the typed text.
    bool LocalizaLinha();

    // ---- viewers of the row's NF-e, by the access key of its entry note
    // (CHAVE_NFE); a row without one shows "esta não é uma NFe importada".
    void VerNotaImportada();  // "Ver Nota Importada": the imported-NF-e viewer
    void VerArquivoXml();     // "Ver Arquivo Xml": the stored XML file
    QString ChaveNfeDaLinha() const;

    // ---- "Define Grade": the listing by anticipation type
    // The pressed " FILTRO TIPO " button: 0 "Todos", 1 to 6 the others in
    // order; Label265 names it.
    int TipoDefAntecEscolhido();
    void ConsultaPorTipoDefAntec(const QString& ordem);
    // A type button: one refill of the main grid in the default order (the
    // remembered order stays).
    void RecarregaIndicacaoAntecItens();

    // ---- calculation memory
    // 1 not to anticipate, 2 settled at source, 10 total, 11 partial, after
    // the kind's message for 1 and 2.
    int TipoCalculoAntecItem(const fb::Query& linha);
    // "Ver cálculo item 1" / "2".
    void MemoriaCalculoAntec(const QString& forma);
    void MostraMemoriaAntecTotal(const QString& item, const QString& ano);
    void MostraMemoriaAntecParcial(const QString& item, const QString& ano, const QString& forma);
    void MostraCamposMemoriaCalculo(ui::DBGrid* grade);

    // ---- exports
    void ExportaTxt();             // "Exporta TXT" of the grid
    void ExportaHtml();            // "Exporta HTML" of the grid
    void ExportaTxtMemoria();      // "Exporta Txt" of the memory

    // ---- the newer tab
    void MostraNovaIndicacaoAntec(const QString& ordem);
    void AtualizaNovaIndicacaoAntec();

    // ---- "TESTE NOVO RESUMO ANTECIPAÇÃO PARCIAL VIA PROCEDURE"
    // "Teste Novo Resumo Ant. Parcial": asks "compensa valores recolhidos a
    // maior anteriormente" and shows the page with the answer.
    void TesteNovoResumoAntParcial();
    // The month rows of RES_ANTEC_PARCIAL for the partial-anticipation
    // revenue codes of the company settings (2175 when none), the current
    // establishment's state registration and code, the exercise's year and
    // calculation form 1; each of those values in its label above the grid.
    void MostraTesteNovoResAntParcial(bool compensa);
    // "&Retornar" of that page: its query given back, the operations page.
    void RetornaTesteNovoResAntParcial();

    ui::DBGrid* DBGrid(Grade grade) const;

    // Controls (the designer's names).
    QGroupBox* RadioGroup6 = nullptr;
    QButtonGroup* Tipos = nullptr;
    QCheckBox* CheckBox44 = nullptr;
    QLineEdit *EditRedBc = nullptr, *EditAliquota = nullptr;
    QLineEdit *Edit91 = nullptr, *Edit87 = nullptr, *Edit155 = nullptr, *Edit154 = nullptr;
    QLineEdit *Edit48 = nullptr, *Edit94 = nullptr, *Edit95 = nullptr;
    QLabel* Label266 = nullptr;
    QLabel* Label265 = nullptr;
    QWidget* PaginaTestaTrib = nullptr;
    QLabel *LabelProdutoTrib = nullptr, *LabelDataTrib = nullptr;
    ui::DBGrid* DBGridTestaTrib = nullptr;
    QButtonGroup* FiltroTipo = nullptr;
    ui::DBGrid* DBGrid101 = nullptr;
    QWidget* TabSheet13_13 = nullptr;
    QWidget* PaginaAlteraItem = nullptr;
    QLineEdit *EditProdutoItem = nullptr, *EditCodigoItem = nullptr, *EditCodMvaItem = nullptr,
              *EditCreditoItem = nullptr, *EditRedBcProduto = nullptr, *EditAliquotaProduto = nullptr;
    QLineEdit* Edit106 = nullptr;
    ui::DBGrid* DBGrid102 = nullptr;
    QTableWidget* StringGrid3 = nullptr;
    ui::DBGrid *DBGrid72 = nullptr, *DBGrid73 = nullptr;
    // Above DBGrid34 and DBGrid72: the entry notes from other states the
    // grid's year (and month) leaves out, with their list.
    relatorios::PainelNotasDeixadas *NotasForaIndicacao = nullptr, *NotasForaNovaIndicacao = nullptr;
    ui::PageControl* PageControlTab16 = nullptr;
    QWidget *TabSheet13_14 = nullptr, *TabSheet16_1 = nullptr, *TabSheet16_2 = nullptr;
    QWidget* TabSheet13_15 = nullptr;
    ui::DBGrid* DBGrid103 = nullptr;
    QPushButton* BitBtn91 = nullptr;
    // Revenue codes, state registration, establishment, year and form the
    // test page passed to the procedure.
    QLabel *LabelReceitasTeste = nullptr, *LabelInscricaoTeste = nullptr, *LabelEstabTeste = nullptr,
           *LabelAnoTeste = nullptr, *LabelFormaTeste = nullptr;

private:
    // The keys of the grid's selected rows, in row order.
    QStringList Selecionadas(ui::DBGrid* grade) const;
    // The keys of the rows the grid shows (all of them, fetched).
    QStringList Mostradas(ui::DBGrid* grade) const;
    // The typed value as an SQL literal after its checks.
    QString Literal(const Operacao& op) const;
    // Whether a run without selection may reach every shown row: the setting
    // and two Yes.
    bool PermiteTodos(const QString& pergunta, const QString& semPermissao, const QString& naoTodos);
    // Runs the statement over the keys in one unit of work; rows touched.
    // With emLugar (a write over selected rows of the main grid), the next
    // refill of that grid reads again only what the write changed, where it
    // can (AtualizaEscritas).
    int AplicaNasChaves(const QStringList& linhas, const QStringList& chaves, bool emLugar = false);
    void Recarrega(Grade grade);
    // The main grid after a write over some of its fetched rows: the grid's
    // columns that follow from the columns written, read again for those
    // rows only and put over them, the marks cleared, the current row and
    // column kept. False (nothing done) where that would not show what a
    // refill shows: the grid's filter on, its type, its order or a row that
    // is gone depending on what was written.
    bool AtualizaEscritas();
    QStringList colunasEscritas_, chavesEscritas_;
    void ConstroiPrincipal();
    void ConstroiNova();
    void ConstroiTesteResAntParcial();
    void DefineOperacoes();

    TFrAuditorias* janela_;
    std::vector<Operacao> operacoes_;
};
