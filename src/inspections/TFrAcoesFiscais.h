#pragma once

// The fiscal-actions window: the register of fiscal actions
// (AA0360_ACOESFISCAIS) with its edit panel, the data page of one action,
// the intimations of the current action (AA0361_INTIMA_CAD) with their
// demanded documents (AA0362_INT_CAD_ITENS), the lists of the demanded and
// collected documents of the action with the collection of demanded
// documents (AA0363_INT_ITENS_ARREC) and the standard intimations
// (AA0370_INTIMA_CADP, AA0371_INT_CADP_ITENS).
//
// One window for the life of the program, reached through FrAcoesFiscais.
// Every page control hides its tabs; pages change only by the buttons and
// grid events. Each edit panel is driven by one table of boxes (designer
// name, column, label, how its text becomes a value): the same table fills
// the panel from a row, checks what was typed before anything is written
// and builds the statement, so a column cannot be filled one way and
// written another. Alter and delete act on the row loaded into the panel.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "inspections/TFrAcoesFiscaisConsultas.h"
#include "records/TInfAcoesFiscais.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QCheckBox;
class QStatusBar;
class Tdmarquivosapl;
class TInfCadContrib;
class TInfAnexoProcAntec;
class TInfDivAnexoRels;
class TInfEstab_2;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

namespace acoesfiscais {

// How the text of a panel's box becomes the value written to its column.
enum class Literal {
    Chave,            // the row's key: never written from the box
    Texto,            // a text literal; blank gives NULL
    TextoObrigatorio, // a text literal that may not be blank
    Contribuinte,     // a CNPJ or state registration: 1 to 14 digits once
                      // points, slash, dash and blanks are dropped
    SituacaoDte,      // S, N or blank (NULL)
    Inteiro,          // a whole number; blank gives NULL
    InteiroObrigatorio,
    Documento,        // a whole number that names an item of the document register
    Data,             // dd/mm/yyyy; blank gives NULL
    DataObrigatoria,  // a real dd/mm/yyyy date; a blank or unfilled mask is refused
    Hora,             // hh:mm:ss; blank gives NULL
    TipoAiNf,         // 1 notification, 2 infraction notice, 3 closing term
    Valor,            // an amount as typed ("1.234,56"), by the strict check; blank gives NULL
    ValorObrigatorio,
};

// One box of a panel: the designer's name of its edit, its column, its
// label, whether it can be typed, whether it is a memo, its kind and, for
// texts, the width of its column (0: no limit checked here).
struct Caixa {
    const char* edit;
    const char* coluna;
    const char* rotulo;
    bool editavel;
    bool memo;
    Literal literal;
    int largura;
};

// The boxes of the action panel, of the intimation panel and of the item
// panel, the key first, then the columns in the order the statements write
// them.
const QList<Caixa>& CaixasAcao();
const QList<Caixa>& CaixasIntimacao();
const QList<Caixa>& CaixasItem();
// The boxes of the notice panel and of the notice item panel.
const QList<Caixa>& CaixasAiNf();
const QList<Caixa>& CaixasItemAiNf();
// The box's name as the refusals give it (its label without the colon).
QString NomeCaixa(const Caixa& caixa);
// The SQL value of a box's text by its kind. A text its kind does not
// accept is refused with Rotinasgerais::Erro naming the box and the text. A
// document code is checked against the register through dm.
QString LiteralDaCaixa(const Caixa& caixa, const QString& texto, Tdmarquivosapl& dm);

// The boxes of a panel from its table, laid out in the grid, each named
// after its edit.
QList<QWidget*> MontaCaixas(QGroupBox* painel, QGridLayout* grade, const QList<Caixa>& caixas);

// The longest description a standard intimation keeps.
constexpr int kLarguraDescricaoPadrao = 500;

// ---- the defence of a notice and its fiscal information
// The boxes of the contestation panel of a notice item, and of the
// preliminaries and conclusions panels (one table for both).
const QList<Caixa>& CaixasDefesaItem();
const QList<Caixa>& CaixasDefesa();

// The fiscal-information file as functions of its rows. Values are texts as
// the data gives them ("600", "550,5"); an empty text is a value not filled.
struct LinhaDefesa {
    QString ordem, textoContesta, valorContesta, textoInforma, valorAceito, novoValor;
};
struct ItemDefesa {
    QString ordem, codigoNaSefaz, texto, valorDebito;
    QList<LinhaDefesa> contestacoes;
};
struct CabecalhoInformacao {
    QString administracao, tipo, numero, autuante, funcao, cadastro, autuado, inscricao, cnpj;
};
// A memo's whole text: each of its lines ended by a line break; none for an
// empty memo.
QString TextoInteiro(const QString& memo);
// The head, then the title and introduction memos.
QString CabecalhoInformacaoFiscal(const CabecalhoInformacao& c, const QString& titulo, const QString& introducao);
// Nothing without rows.
QString SecaoPreliminares(const QString& titulo, const QList<LinhaDefesa>& linhas);
QString SecaoItens(const QString& titulo, const QList<ItemDefesa>& itens);
QString SecaoConclusoes(const QList<LinhaDefesa>& linhas);
QString FechamentoInformacaoFiscal(const QString& fechamento);
// The administration's name at the head: [PARAMETROS] NOME_ADMINISTRACAO of
// the settings file, "SECRETARIA DA FAZENDA" when unset.
QString NomeAdministracao();

}  // namespace acoesfiscais

class TFrAcoesFiscais : public QDialog {
    Q_OBJECT
public:
    explicit TFrAcoesFiscais(QWidget* parent = nullptr);
    ~TFrAcoesFiscais() override;

    // The entry: the menu page, then the window, modally and maximized. The
    // modal result is not used.
    void Mostra();
    // The modal show; tests put a script in its place.
    std::function<int()> MostraModal;

    // ---- the frame and the register of actions
    void FormShow();
    void FormKeyPress(QChar tecla);
    void ConsultaAcoesFiscais(const QString& ordem);
    void AtualizaConsultaAcoesFiscais(const QString& ordem);
    void EditaDados_OpAcaoFiscal();
    void MostraDadosAcaoFiscal(const QString& codAcao, int codVolta);
    void MostraPaginaAcaoFiscal();

    void BitBtn1Click();    // "VER AÇÕES FISCAIS"
    void BitBtn2Click();    // "&Retornar"
    void BitBtn3Click();    // "&Retorna" of the register
    void Button1Click();    // "&Adiciona"
    void Button2Click();    // "Altera"
    void Button3Click();    // "Exclui"
    void BitBtn4Click();    // the save of the action panel
    void BitBtn5Click();    // "&Desiste"
    void BitBtn6Click();    // "<<<" taxpayer picker
    void Button103Click();  // "<<< MUDA Tipo Cod. Contribuinte"
    void RadioGroup6Click();
    void Button66Click();   // "Importa do Cad. Contribuintes"
    void Button96Click();   // "Novo Cadastro de Empresas"
    void Button102Click();  // "Exporta Planilha (CSV)"
    void DBGrid1TitleClick(int coluna);
    void DBGrid1DblClick();
    void BitBtn23Click();   // "&Retorna" of the data page

    // ---- intimations of the current action
    void ConsultaIntimacoesAf(const QString& ordem);
    void EditaDados_OpIntimaCad();
    void ConsultaItensIntimacao(const QString& ordem);
    void EditaDados_OpIntimaItens();
    void ConsultaItensIntimaAf(const QString& codacao, const QString& ordem);
    void MostraIntimacoesPadrao();
    void ConsultaItensIntimacaoPadrao();

    void Button28Click();   // "intimações da ação fiscal"
    void BitBtn7Click();    // "&Retorna" of the intimations
    void DBGrid2DblClick();
    void Button4Click();    // "&Adiciona"
    void Button5Click();    // "Altera"
    void Button6Click();    // "Exclui"
    void BitBtn8Click();    // "&Salva" of the intimation panel
    void BitBtn9Click();    // "&Desiste"
    void BitBtn10Click();   // "<<<" prepostos 1 to 3
    void BitBtn11Click();
    void BitBtn12Click();
    void Button12Click();   // "Documentos Intimados"
    void Button15Click();   // "Documentos Arrecadados"
    void Button18Click();   // "Salva como padrão"
    void Button20Click();   // "Edita Padrão"
    void BitBtn13Click();   // "&Retorna" of the items
    void Button8Click();    // "&Adiciona"
    void Button9Click();    // "Altera"
    void Button10Click();   // "Exclui"
    void BitBtn14Click();   // "&Salva" of the item panel
    void BitBtn15Click();   // "&Desiste"
    void BitBtn16Click();   // "<<<" document picker
    void BitBtn17Click();   // "&Retorna" of the demanded documents
    void Button13Click();   // "Registra arrecadação de ítens da intimação"
    void ConsultaItensParaArrecadar(const QString& lista);
    void BitBtn18Click();   // "&Retorna" of the items to collect
    void Button14Click();   // "Confirma a arrecadação"
    void BitBtn19Click();   // "&Retorna" of the collected documents
    void Button16Click();   // "Imprime TERMO DE ARRECAÇÃO"
    void Button17Click();   // "Imprime TERMO DE DEVOLUÇÃO"
    // The collection or return term of the collected documents listed, with
    // its title and its sentence above the list, previewed; returns when the
    // preview closes.
    void ImprimeTermoArrecadacao(const QString& titulo, const QString& frase);
    // The line of a collected document on the terms: group, subgroup, item,
    // complement and remark, the empty ones left out, joined by " / ".
    static QString LinhaDocumentoArrecadado(const QString& grupo, const QString& subgrupo, const QString& item,
                                            const QString& complemento, const QString& obs);
    void BitBtn20Click();   // "&Retorna" of the standards
    void DBGrid7DblClick();
    void BitBtn21Click();   // "&Retorna" of the standard's items

    // ---- notices of the current action and their items
    void MostraAiNfAf(const QString& codigo, int volta);
    void ConsultaAiNfAf(const QString& ordem);
    void AtualizaConsultaAiNfAf(const QString& ordem);
    void EditaDados_OpAfNfAi();
    void ConsultaItensAiNf(const QString& ordem);
    void EditaDados_OpItemAiNf();
    void Button29Click();   // "Autos / Notif. da ação fiscal"
    void BitBtn24Click();   // "&Retorna" of the notices
    void Button27Click();   // "&Adiciona"
    void Button30Click();   // "Altera"
    void Button31Click();   // "Exclui"
    void Button32Click();   // "Ver"
    void BitBtn25Click();   // "&Salva" of the notice panel
    void BitBtn26Click();   // "&Desiste"
    void Button34Click();   // "Exporta TXT"
    void Button35Click();   // "Exporta HTML"
    void Button36Click();   // "Exporta CSV (excel)"
    void DBGrid10DblClick();
    void BitBtn30Click();   // "&Retorna" of the items
    void Button38Click();   // "&Adiciona"
    void Button39Click();   // "Altera"
    void Button40Click();   // "Exclui"
    void Button41Click();   // "Ver"
    void BitBtn31Click();   // "&Salva" of the item panel
    void BitBtn32Click();   // "&Desiste"

    // ---- consultations: the notices drawn up in every action, their
    // export and printout, their case and DTE folders and DTE messages
    void BitBtn27Click();   // "CONSULTAS AÇÕES FISCAIS"
    void Button33Click();   // "Notificações e Autos Lavrados"
    void Button69Click();   // "Notificações e Autos Lavrados 2"
    void Button81Click();   // "Contribuintes Sem Ação Fiscal"
    void BitBtn28Click();   // "&Retornar" of the consultations menu
    // Gives back DBGrid11's query, binds it to the notices of every action
    // in that order (empty: the query's own), narrows its columns to 300
    // pixels and shows the list.
    void ConsultaAiNfLavrados(const QString& ordem);
    void BitBtn29Click();   // "&Retorna" of the list
    void DBGrid11TitleClick(int coluna);
    void DBGrid11DblClick();
    void Button67Click();   // "Exporta Planilha"
    void Button89Click();   // "Imprime"
    void Button90Click();   // "Cria Pastas"
    void Button91Click();   // "Cria Pastas Novo"
    void Button94Click();   // "Cria Pastas DTE PAFs"
    void Button95Click();   // "Cria Mensagens DTE PAFs"
    void Button97Click();   // "Exibe Texto DTE/PAF"
    void BitBtn50Click();   // "&Retorna" of the letter page
    // The DTE message of every row: the notice loaded, its letter written
    // whole into its DTE folder under NomeArqMensagemPaf. A row whose notice
    // is missing or whose file cannot be written is named and the walk goes
    // on; a failing query stops it.
    acoesfiscais::ResultadoLaco CriaMensagensDtePafs(const QList<acoesfiscais::LinhaAviso>& linhas);
    ui::DBGrid* DBGrid11 = nullptr;
    QLabel *LabelAiNfLavrados = nullptr, *LabelTextoDtePaf = nullptr;
    QPushButton *Button33 = nullptr, *Button69 = nullptr, *Button81 = nullptr, *BitBtn28 = nullptr,
                *BitBtn29 = nullptr, *Button67 = nullptr, *Button89 = nullptr, *Button90 = nullptr,
                *Button91 = nullptr, *Button94 = nullptr, *Button95 = nullptr, *Button97 = nullptr,
                *BitBtn50 = nullptr;
    QPlainTextEdit* Memo11 = nullptr;  // the letter of TabSheet7

    // ---- printed case papers, covers, taxpayer copies, process header and
    // annex dividers
    // True when the action has a case document; otherwise says so and
    // gives false.
    bool VerificaAcaoFiscalTemProcedimento(int codAcao);
    // The 31 lines of the case's header text in ListaSql, offered for
    // saving as CP1252 text and then for opening.
    void ExportaCabecalhoProcesso(TInfCadAiNfTe aiNfTe);
    // The lines of the header text of the case.
    static QStringList LinhasCabecalhoProcesso(const TInfCadAiNfTe& aiNfTe, const QString& exercicios,
                                               const QString& endereco);
    // The proposed file of the header: "CabecalhoProcesso", the taxpayer's
    // name with the characters a file name cannot hold turned into "_",
    // and ".txt".
    static QString NomeArquivoCabecalho(const QString& nome);
    void ImprimeViaContribuinteProcesso();
    void ImprimeViaContribuinteUnificada();
    void Button70Click();   // "Capa de Processo" of the picked documents
    void Button71Click();   // "Capa de Mídia"
    void Button72Click();   // "Termo de Juntada de Mídia"
    void Button73Click();   // "Ciencia por Intimação PAF"
    void Button74Click();   // "Etiqueta de CD/DVD"
    void Button75Click();   // "Exporta Texto Cabeçalho Processo"
    void Button76Click();   // "Exporta Cabeçalho Processo" of the current notice
    void Button77Click();   // "Capa de Processo"
    void Button78Click();   // "Capa de Mídia"
    void Button79Click();   // "Oficio Intima por AR"
    void Button80Click();   // "Termo Juntada Midia"
    void Button68Click();   // "Capa/Midia/Juntada de Processo"
    void Button86Click();   // "Capa Via Contribuinte"
    void Button85Click();   // "Divisórias de Anexos"
    void Button88Click();   // "Imprime"
    void Button98Click();   // "Imprime 2"
    void Button87Click();   // "Imprime Divisória Oriunda da Tabela"
    void BitBtn48Click();   // "&Retorna" of the annex dividers
    QWidget *TabSheet5_11 = nullptr, *TabSheet5_13 = nullptr;
    QGroupBox *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup4 = nullptr;
    QButtonGroup *EscolhaTipo = nullptr, *EscolhaAno = nullptr, *EscolhaOrientacao = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel *Label283 = nullptr, *Label284 = nullptr, *Label285 = nullptr, *Label289 = nullptr, *Label290 = nullptr,
           *Label291 = nullptr, *Label296 = nullptr, *Label297 = nullptr, *Label298 = nullptr, *Label299 = nullptr,
           *Label300 = nullptr;
    QList<QLabel*> LabelsOficioAr;  // Label311 to Label321
    QPlainTextEdit* Memo12 = nullptr;
    QPushButton *Button88 = nullptr, *Button98 = nullptr, *Button87 = nullptr, *BitBtn48 = nullptr;
    QPushButton *BotaoGeraTextoAr = nullptr, *BotaoImprimeAr = nullptr;
    // The dividers of "Imprime" and "Imprime 2" from the choices of the
    // annex-dividers page.
    TInfAnexoProcAntec AnexoAntecEscolhido(const TInfCadAiNfTe& aiNfTe) const;
    TInfDivAnexoRels DivisoriaEscolhida(const TInfEstab_2& estab) const;
    // The caption of the chosen button of a group; empty when none is.
    static QString ItemEscolhido(QButtonGroup* grupo);
    // ---- contestations of a notice item, the fiscal information, the
    // defence preliminaries and conclusions and the information texts
    void ConsultaContestaItemAiNf(const QString& ordem);
    void EditaDados_OpDefesaItemAiNf();
    void ConsultaInformacaoFiscal(const QString& ordem);
    void ConsultaPreliminaresAiNf(const QString& ordem);
    void ConsultaConclusoesAiNf(const QString& ordem);
    void EditaDados_OpDefPrelim();
    void EditaDados_OpDefConclui();
    // Each appends one section of the fiscal-information file to texto.
    void ExportaTxtPreliminares(QString& texto);
    void ExportaTxtContestaItens(QString& texto);
    void ExportaTxtConclusoes(QString& texto);
    void DBGrid12DblClick();
    void BitBtn33Click();   // "&Retorna" of the contestations
    void Button37Click();   // "&Adiciona"
    void Button42Click();   // "Altera"
    void Button43Click();   // "Exclui"
    void Button44Click();   // "Ver"
    void BitBtn34Click();   // "&Salva" of the contestation panel
    void BitBtn35Click();   // "&Desiste"
    void Button45Click();   // "Exporta TXT" of the items page
    void BitBtn36Click();   // "&Retorna" of the fiscal information
    void BitBtn37Click();   // "EXPORTA TXT"
    void Button46Click();   // "Preliminares"
    void Button47Click();   // "Conclusões"
    void BitBtn38Click(), BitBtn40Click();  // "&Retorna"
    void Button48Click(), Button49Click(), Button50Click(), Button51Click();
    void Button52Click(), Button53Click(), Button54Click(), Button55Click();
    void BitBtn39Click(), BitBtn42Click();  // "&Salva"
    void BitBtn41Click(), BitBtn43Click();  // "&Desiste"
    void Button56Click();   // "Títulos da Informação"
    void Button58Click();   // "Introdução"
    void Button57Click();   // "Fechamento"
    void BitBtn44Click(), BitBtn45Click(), BitBtn46Click();  // "&Retorna"
    void Button59Click(), Button60Click(), Button61Click();  // "CADASTRO"
    void Button63Click(), Button62Click(), Button64Click();  // "Salva no Cadastro"
    QWidget* CaixaDefesaItem(const char* coluna) const;
    QWidget* CaixaPrelim(const char* coluna) const;
    QWidget* CaixaConclui(const char* coluna) const;
    QWidget *TabSheet5_3 = nullptr, *TabSheet5_4 = nullptr, *TabSheet5_5 = nullptr, *TabSheet5_6 = nullptr,
            *TabSheet5_7 = nullptr, *TabSheet5_8 = nullptr, *TabSheet5_9 = nullptr;
    ui::DBGrid *DBGrid13 = nullptr, *DBGrid14 = nullptr, *DBGrid15 = nullptr, *DBGrid16 = nullptr;
    QPushButton *Button45 = nullptr, *Button46 = nullptr, *Button47 = nullptr, *Button56 = nullptr,
                *Button57 = nullptr, *Button58 = nullptr;
    QPushButton *BitBtn33 = nullptr, *Button37 = nullptr, *Button42 = nullptr, *Button43 = nullptr,
                *Button44 = nullptr, *BitBtn34 = nullptr, *BitBtn35 = nullptr, *ButtonAtualizaDebito = nullptr;
    QPushButton *BitBtn36 = nullptr, *BitBtn37 = nullptr;
    QPushButton *BitBtn38 = nullptr, *Button48 = nullptr, *Button49 = nullptr, *Button50 = nullptr,
                *Button51 = nullptr, *BitBtn39 = nullptr, *BitBtn41 = nullptr;
    QPushButton *BitBtn40 = nullptr, *Button52 = nullptr, *Button53 = nullptr, *Button54 = nullptr,
                *Button55 = nullptr, *BitBtn42 = nullptr, *BitBtn43 = nullptr;
    QPushButton *BitBtn44 = nullptr, *BitBtn45 = nullptr, *BitBtn46 = nullptr, *Button59 = nullptr,
                *Button60 = nullptr, *Button61 = nullptr, *Button62 = nullptr, *Button63 = nullptr,
                *Button64 = nullptr;
    // The notice's seven captions on the contestation, fiscal-information,
    // preliminaries and conclusions pages; the item's five on the first.
    QList<QLabel*> LabelsAiNfContesta, LabelsItemContesta, LabelsAiNfInformacao, LabelsAiNfPrelim,
        LabelsAiNfConclui;
    QGroupBox *GroupBoxDefesaItem = nullptr, *GroupBoxPrelim = nullptr, *GroupBoxConclui = nullptr;
    QLabel *LabelOpDefesaItem = nullptr, *LabelOpPrelim = nullptr, *LabelOpConclui = nullptr;
    QList<QWidget*> EditsDefesaItem, EditsPrelim, EditsConclui;
    QPlainTextEdit *Memo3 = nullptr, *Memo4 = nullptr, *Memo5 = nullptr, *Memo6 = nullptr, *Memo7 = nullptr,
                   *Memo8 = nullptr;
    int OpDefesaItemAiNf = 0;
    int OpDefPrelim = 0;
    int OpDefConclui = 0;

    // The box of a column in each panel.
    QWidget* CaixaAcao(const char* coluna) const;
    QWidget* CaixaIntimacao(const char* coluna) const;
    QWidget* CaixaItem(const char* coluna) const;
    QWidget* CaixaAiNf(const char* coluna) const;
    QWidget* CaixaItemAiNf(const char* coluna) const;
    // The text of a box (an edit or a memo) and its setting.
    static QString TextoCaixa(const QWidget* caixa);
    static void PoeTexto(QWidget* caixa, const QString& texto);
    // The line boxes of a panel take the widths of the grid's columns they
    // are bound to, before any value goes in.
    static void LimitaAsColunas(const QList<acoesfiscais::Caixa>& caixas, const QList<QWidget*>& edits,
                                ui::DBGrid* grade);

    // Pages, with hidden tabs.
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr;
    ui::PageControl *PageControlTab2 = nullptr, *PageControlTab4 = nullptr, *PageControlTab4_7 = nullptr,
                    *PageControlTab5 = nullptr, *PageControlTab6 = nullptr;
    QWidget* TabSheet2_1 = nullptr;
    QWidget *TabSheet4_1 = nullptr, *TabSheet4_2 = nullptr, *TabSheet4_3 = nullptr, *TabSheet4_4 = nullptr,
            *TabSheet4_5 = nullptr,
            *TabSheet4_7 = nullptr, *TabSheet4_7_1 = nullptr, *TabSheet4_7_2 = nullptr;
    QWidget *TabSheet5_1 = nullptr, *TabSheet5_2 = nullptr, *TabSheet6_1 = nullptr, *TabSheet6_2 = nullptr;

    // Notices page and its panel.
    ui::DBGrid* DBGrid10 = nullptr;
    QPushButton *BitBtn24 = nullptr, *Button27 = nullptr, *Button30 = nullptr, *Button31 = nullptr,
                *Button32 = nullptr, *Button34 = nullptr, *Button35 = nullptr, *Button36 = nullptr;
    QList<QPushButton*> BotoesAiNfOutros;  // the buttons of the later parts of this window
    // " DADOS DA AÇÃO FISCAL ": "CODIGO CONTRIB.:", "Código Ação Fiscal: ",
    // "Controle Ação Fiscal:"; " DADOS DO CONTRIBUINTE ": as the data page.
    QList<QLabel*> LabelsAcaoAiNf, LabelsContribAiNf;
    QGroupBox* GroupBox5 = nullptr;
    QLabel* LabelOpAiNf = nullptr;
    QList<QWidget*> EditsAiNf;
    QPushButton *BitBtn25 = nullptr, *BitBtn26 = nullptr;
    // Items page and its panel.
    ui::DBGrid* DBGrid12 = nullptr;
    QPushButton *BitBtn30 = nullptr, *Button38 = nullptr, *Button39 = nullptr, *Button40 = nullptr,
                *Button41 = nullptr;
    QList<QPushButton*> BotoesItemAiNfOutros;
    // " DADOS DO AUTO/NOTIFICAÇÃO ": "CODIGO:", "DATA:", "TIPO:", "NÚMERO:",
    // "CONTRIBUINTE:", "INSCRIÇÃO:", "CNPJ:"; " DADOS DA AÇÃO FISCAL ".
    QList<QLabel*> LabelsAiNf, LabelsAcaoItens;
    QLabel *LabelTotalAiNf = nullptr, *LabelNovoTotalAiNf = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLabel* LabelOpItemAiNf = nullptr;
    QList<QWidget*> EditsItemAiNf;
    QPushButton *BitBtn31 = nullptr, *BitBtn32 = nullptr;

    // Menu page.
    QPushButton *BitBtn1 = nullptr, *BitBtn27 = nullptr, *BitBtn2 = nullptr;
    QList<QPushButton*> BotoesDocumentos;  // Button70 to Button75

    // Register page and its panel.
    ui::DBGrid* DBGrid1 = nullptr;
    QPushButton *BitBtn3 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button66 = nullptr,
                *Button96 = nullptr, *Button102 = nullptr;
    QGroupBox* RadioGroup6 = nullptr;
    QRadioButton *RadioCnpj = nullptr, *RadioInscricao = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LabelOperacaoAcao = nullptr;
    QList<QWidget*> EditsAcao;  // one per box of acoesfiscais::CaixasAcao
    QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr, *Button103 = nullptr;
    // "NOME:", "CNPJ:", "NOME FANTASIA:", "ENDEREÇO:", "CIDADE:",
    // "INSCRIÇÃO ESTADUAL:", "UF:".
    QList<QLabel*> LabelsContrib;
    // The association mode: 0 by CNPJ, 1 by state registration.
    int Associacao() const;

    // Data page.
    QPushButton *BitBtn23 = nullptr, *Button28 = nullptr, *Button29 = nullptr;
    QLabel *LabelCodAcao = nullptr, *LabelTipoAcao = nullptr, *LabelCodContribAcao = nullptr;
    // "CÓDIGO CONTRIBUINTE:", "NOME:", "CNPJ:", "INSCRIÇÃO ESTADUAL:",
    // "NOME FANTASIA:", "ENDEREÇO:", "CIDADE:", "UF:", "CÓDIGO:",
    // "CONTROLE:".
    QList<QLabel*> LabelsContribAcao;
    QPlainTextEdit *MemoDescricao = nullptr, *MemoObservacoes = nullptr;

    // Intimations, their items, the document lists and the standards.
    QLabel* Label80 = nullptr;
    ui::DBGrid *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr, *DBGrid6 = nullptr,
               *DBGrid7 = nullptr, *DBGrid8 = nullptr;
    QPushButton *BitBtn7 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr,
                *Button12 = nullptr, *Button15 = nullptr, *Button18 = nullptr, *Button19 = nullptr,
                *Button20 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel *Label22 = nullptr, *Label41 = nullptr, *Label44 = nullptr, *Label45 = nullptr;
    QList<QWidget*> EditsIntimacao;
    QPushButton *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr, *BitBtn12 = nullptr;
    QPushButton *BitBtn13 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label25 = nullptr;
    QList<QWidget*> EditsItem;
    QPushButton *BitBtn14 = nullptr, *BitBtn15 = nullptr, *BitBtn16 = nullptr;
    QPushButton *BitBtn17 = nullptr, *Button13 = nullptr, *BitBtn18 = nullptr, *Button14 = nullptr,
                *BitBtn19 = nullptr, *Button16 = nullptr, *Button17 = nullptr;
    QPushButton *BitBtn20 = nullptr, *BitBtn21 = nullptr;
    QList<QPushButton*> BotoesPadrao;  // "&Adiciona", "Altera", "Exclui" of both standard pages

    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusServidor = nullptr, *StatusBanco = nullptr;

    // The window's state.
    QStringList ListaSql, ListaCodigos, ListaValores;
    int OperacaoAcaoFiscal = 0;
    int OpIntimaCad = 0;
    int OpIntimaItens = 0;
    TInfCadAcoesFiscais AcaoFiscalAtual;
    TInfCadAiNfTe AiNfTeAtual;
    QString OrdemAcoesFiscais;
    int CodVoltaAcaoFiscal = 0;
    int CodVoltaAiNfAcaoFiscal = 0;
    int OpAfNfAi = 0;
    int OpItemAiNf = 0;

    // ---- generated case texts: the AR letter
    // The letter asking the office to serve the intimation by registered
    // mail, for wording 0 to 3 of " TIPO DE TEXTO " (Modelo 1, 2, 3 and
    // Personalizado), from the document, the current office and the user.
    static QStringList LinhasOficioAr(const TInfCadAiNfTe& aiNfTe, int modelo);
    // "notificado", "autuado" or empty, by the document's kind.
    static QString TextoParteAiNf(int tipo);
    // The index of the reports annexed to a notice's process: the sections
    // of the partial and total anticipation reports of the catalogue, as
    // ticked, and with model 2 the total anticipation's period reports.
    static QStringList LinhasIndiceProcesso(const TInfCadAiNfTe& aiNfTe, const QString& endereco,
                                            const QString& exercicios, bool parcial, bool total, int modelo);
    QButtonGroup* RadioGroup5 = nullptr;
    void ConstroiTextos();
    void Button100Click();  // "GERAR TEXTO"
    void Button101Click();  // "&Imprimir"
    // The process index page.
    QWidget* TabSheet5_10 = nullptr;
    QList<QLabel*> LabelsIndice;  // the action's code and description, the document's seven values
    QButtonGroup* RadioGroup3 = nullptr;  // " MODELO ": id 1 or 2
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QPlainTextEdit* Memo9 = nullptr;
    void Button84Click();  // "Gera Texto Indice Processo"
    void Button82Click();  // "Gera Texto"
    void GeraTextoIndiceProcesso(const TInfCadAiNfTe& aiNfTe);

    // ---- the DTE message of a notice
    // The message file of a notice: "MensPAF_", NUMERO, "-", the taxpayer's
    // name without points and ".TXT", each name part made safe.
    QString NomeArqMensagemPaf(const TInfCadAiNfTe& aiNfTe) const;
    // Clears linhas and fills them with the letter notifying the taxpayer of
    // the notice through the DTE: 28 lines, from the notice, the current
    // office, the acting user and the three letter settings.
    void TextoNotificaLavratura(QStringList& linhas, const TInfCadAiNfTe& aiNfTe) const;
    // One part of a file name with "/", "\", ":", "*", "?", '"', "<", ">"
    // and "|" turned into "_", so that it cannot name a folder or be refused.
    static QString ParteNomeArquivo(const QString& parte);
    // The letter's settings: the state's and the secretariat's names are
    // [TERMOS] CABECALHO1 and CABECALHO2 (the terms' heading), the office's
    // postal address [PARAMETROS] ENDERECO_REPARTICAO (empty when unset).
    static QString NomeEstadoMensagem();
    static QString NomeSecretariaMensagem();
    static QString EnderecoReparticaoMensagem();
    // The DTE message page of the current notice: its identification, the
    // letter in Memo10 and the proposed name in Edit65 (" NOME PARA ARQUIVO
    // TXT "); the letter is saved into the notice's DTE folder.
    QWidget* TabSheet5_12 = nullptr;
    QLabel* LabelAiNfMensagem = nullptr;
    QPlainTextEdit* Memo10 = nullptr;
    QLineEdit* Edit65 = nullptr;
    void ConstroiMensagens();
    void Button92Click();   // "Notifica Lavratura Intima Pagamento"
    void Button93Click();   // "Salvar --->"
    void BitBtn49Click();   // "&Retorna" of the message page
    void Button83Click();   // "Salva Texto" of the process index
    void Button99Click();   // "DTE Não Cadastrado"

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void ConstroiMenu();
    void ConstroiCadastro();
    void ConstroiPainelAcao(QWidget* pagina);
    void ConstroiPaginaAcao();
    void ConstroiIntimacoes();
    void ConstroiPainelIntimacao(QWidget* pagina);
    void ConstroiItens();
    void ConstroiListasDocumentos();
    void ConstroiPadroes();
    void ConstroiAutos();
    void ConstroiItensAutos();
    // The paper buttons, the annex-dividers page and the AR letter page.
    void ConstroiPapeis();
    // The document of the current notices row loaded; empty code: none.
    bool AiNfTeDaLinha(TInfCadAiNfTe& aiNfTe, QString& codigo);
    // The picked case documents, each loaded and handed to faz in pick
    // order; the codes without a document are named once at the end.
    void ProcessaEscolhidos(const std::function<void(const TInfCadAiNfTe&)>& faz);
    // The action check, then the current document to faz.
    void ProcessaAtual(const std::function<void(const TInfCadAiNfTe&)>& faz);
    void ConstroiDefesa();
    // The consultation pages TabSheet6_1, TabSheet6_2 and TabSheet7.
    void ConstroiConsultas();
    // A folder walk over the list, then its closing message.
    void CriaPastasDaLista(acoesfiscais::RegraPasta regra, const QString& titulo);
    // The defence list pages' shared steps: the panel opened for op, and
    // its save under the error prefix.
    void EditaDadosDefesa(int op, QGroupBox* painel, const QList<QWidget*>& edits, QString& codigo,
                          ui::DBGrid* grade, QPushButton* salva, const QString& codAiNf, QWidget* foco);
    void SalvaDefesa(int op, const QString& tabela, QGroupBox* painel, QLabel* operacao,
                     const QList<QWidget*>& edits, const QString& codigo,
                     int (Tdmarquivosapl::*guarda)(const QString&), const char* prefixo,
                     void (TFrAcoesFiscais::*consulta)(const QString&));
    // Refuses an empty memo of a text page, naming its panel.
    bool MemoPreenchido(const QPlainTextEdit* memo, const QString& painel);
    void SalvaTextoNoCadastro(const QString& tabela, const QStringList& colunas, const QStringList& textos,
                              bool pergunta);
    // Opens a notice or item panel for the operation: 1 cleared, 2 to 4
    // from the grid's current row (none: the empty-list message), 4 read-only
    // without the save button. False when the list was empty.
    bool AbrePainel(int op, QGroupBox* painel, const QList<acoesfiscais::Caixa>& caixas,
                    const QList<QWidget*>& edits, ui::DBGrid* grade, QPushButton* salva, QString& codigo);
    Tdmarquivosapl& Modulo() const;
    // Gives back the grid's query, binds it to what abre returns and narrows
    // its columns to 300 pixels.
    void Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& abre);
    void LiberaGrades();
    // The taxpayer's seven labels of the action panel; cleared for none.
    void MostraContribPainel(const TInfCadContrib& c);
    // Builds "INSERT INTO tabela ( cols ) VALUES ( valores )" in ListaSql
    // and ListaValores.
    void MontaInsert(const QString& tabela, const QStringList& colunas, const QStringList& valores);
    // The statement of a panel's save in ListaSql: op 1 an insert under the
    // key drawn from the table's generator, 2 the update of row codigo with
    // the boxes (each assignment's column padded to larguraColuna), 3 its
    // delete unless guarda names a reason, which is shown (false then: no
    // statement). Every typed box is checked first.
    bool MontaGravacao(int op, const QString& tabela, const QList<acoesfiscais::Caixa>& caixas,
                       const QList<QWidget*>& edits, const QString& codigo,
                       int (Tdmarquivosapl::*guarda)(const QString&), int larguraColuna,
                       const std::function<QString(const acoesfiscais::Caixa&, const QString&)>& valorInsert);
    // Checks the typed boxes of a panel; false, with the refusal shown, when
    // one is refused.
    bool Confere(const QList<acoesfiscais::Caixa>& caixas, const QList<QWidget*>& edits);
    // Fills a preposto's registration box and name label from a servant.
    void PegaPreposto(const char* coluna, QLabel* nome);
    // Shows a page of the intimations area (a standards page inside its own
    // page control).
    void MostraPaginaIntimacoes(QWidget* pagina);

    QString codAcaoPainel_;     // the action loaded into its panel
    QString codIntimaPainel_;   // the intimation loaded into its panel
    QString codItemPainel_;     // the item loaded into its panel
    QString codIntimaItens_;    // the intimation whose items are shown
    QString codAiNfPainel_;     // the notice loaded into its panel
    QString codItemAiNfPainel_; // the notice item loaded into its panel
    QString codAiNfItens_;      // the notice whose items are shown
    QString codDefesaItemPainel_; // the contestation loaded into its panel
    QString codPrelimPainel_;     // the preliminary loaded into its panel
    QString codConcluiPainel_;    // the conclusion loaded into its panel
    QString codItemContesta_;     // the item whose contestations are shown
};

// The one fiscal-actions window.
extern TFrAcoesFiscais* FrAcoesFiscais;
