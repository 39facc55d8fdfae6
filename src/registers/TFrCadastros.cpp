// The audit register window: its frame (title, page controls, status bar,
// Esc), the table of its register pages and the binding of every page to
// the audit database (its connection, the key procedures of the audit query
// module, its deletion guards). The entry and list operations are in
// TFrCadastrosEntradas.cpp, the municipality import in
// TFrCadastrosMunicipios.cpp, the UF pages in TFrCadastrosUfs.cpp, the CFOP register's check and file in
// TFrCadastrosCfop.cpp, the conversion files and the entry-to-exit
// conversion page's handlers in TFrCadastrosConverteCfop.cpp.
//
// Every page is one row of the table below: where it sits, its title, the
// grid's query, the width cap, what its "&Retornar" does and what a double
// click on its grid does. A page whose register editing is built here also
// names its table, columns and guard; the others show their list only (their
// operation buttons are hidden until their registers are built).

#include "registers/TFrCadastros.h"

#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "common/TamanhoJanelas.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "records/TInfServico.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

// Starts null, and neither the constructor nor the destructor below touches it: whoever creates
// the window has to set it.
TFrCadastros* FrCadastros = nullptr;

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Literal;

namespace {

// Looks the module up at each call and keeps no copy. The lambdas of the page table call it only
// when a list or a database step runs, so the table itself can be built before the module exists;
// using a page without the module raises ErroCadastro and does not follow a null pointer.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// The column name is read as Latin-1 and the caption as UTF-8, because captions carry accents.
// What is not passed here keeps the defaults of Coluna; a row that needs a length limit, capitals
// or a read-only box takes the result in a variable and changes it before the table is built.
Coluna Col(const char* nome, const char* rotulo, Literal literal = Literal::Texto) {
    return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
}

// Splits a place into its names from the outside in: "TabSheet4/PageControlTab4/TabSheet4_1" gives
// three, a page, the page control on it and the page inside that.
QStringList Caminho(const char* texto) { return QString::fromLatin1(texto).split(QLatin1Char('/')); }

}  // namespace

// What "&Retornar" of a page does.
enum class Retorno {
    Fecha,          // a close button: the window closes as cancelled, nothing else runs
    Cancela,        // closes the window as cancelled
    LiberaCancela,  // gives the grid's query back, then closes as cancelled
    Volta,          // gives the grid's query back and shows the page it came from
};

// What a double click on a page's grid does (an empty grid does nothing).
enum class Duplo { Nada, Confirma, Proprio };

// One row of the page table, filled by position in MontaPaginas. A new field belongs at the end
// with a default value: put in the middle, it shifts the values of the existing rows. The rows
// live only while MontaPaginas runs, so what a page needs later has to be copied out by Instala.
struct TFrCadastros::LinhaPagina {
    // The page and its grid are given as pointers to members because neither exists when the row
    // is written; Instala creates them and stores them through these.
    CadastroPagina* TFrCadastros::*pagina;
    ui::DBGrid* TFrCadastros::*grade;
    const char* caminho;  // page / page control / page ...
    const char* titulo;
    // Receives the window as well as the order, so that a list can read the state of the window
    // when it is refreshed, such as the current row of the grid one level up.
    std::function<ui::DataSource*(TFrCadastros&, const QString& ordem)> consulta;
    int largura;
    // Grid, "&Retornar" and, for a register, Adiciona, Altera, Exclui, the
    // panel, its confirm and cancel buttons, the operation label, the key
    // edit and the column edits, separated by blanks.
    const char* nomes;
    // Read twice by Instala: for the action of the button, and for whether Esc clicks that button.
    Retorno retorno;
    // Instala connects Confirma only. A page marked Proprio does nothing on a double click until
    // one of the MontaExtras steps connects its "escolhe" signal.
    Duplo duplo = Duplo::Nada;
    // The page "&Retornar" goes back to (Volta).
    CadastroPagina* TFrCadastros::*volta = nullptr;
    // A register: its table, columns, save prefix and guard.
    QString tabela;
    // The order matters: the names from the eleventh on in "nomes" are given to the column boxes
    // in this order. A row may leave the list empty and let its "ajuste" fill it.
    QList<Coluna> colunas;
    // A register must give one, since Instala cuts the routine's name out of it: it starts with
    // "ERRO ROTINA " and ends with a colon and one more character.
    const char* prefixo = nullptr;
    // Takes the key of the row to delete and returns a number; 0 means nothing stands against the
    // deletion, as in the hooks of the conversion pages. Null leaves the hook of the page as it
    // is.
    int (Tdmarquivos::*guarda)(const QString&) const = nullptr;
    // The list operation shows the page (false: the callers do).
    bool ativa = true;
    // What else the register's definition needs.
    void (*ajuste)(Definicao&) = nullptr;
};

namespace {

// The CFOP register: keyed by the CFOP typed (a whole number, which an
// alteration may change), four operations with "Ver", asked by the page's
// own questions (TFrCadastros::PerguntaCadCfop).
void RegistroCfop(Definicao& d) {
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.nomeVer = QStringLiteral("Button197");
    // Turns on the check that Instala leaves off by default. The function it calls,
    // ConsisteCadCfop, is plugged in by MontaExtras, as is PerguntaCadCfop, which does the asking
    // now that "confirma" is off.
    d.consistencia = true;
    d.chaveDigitada = true;
    d.literalChave = Literal::Inteiro;
    d.chaveMudaNaAlteracao = true;
    d.confirma = false;
    d.rotuloRetorna = QStringLiteral("&Retorna");
}

// The conversions of the CFOP page: keyed by the pair of codes, both typed
// whole numbers; after a save the list stays on its row.
void ConversaoCfop(Definicao& d) {
    d.chave = QStringLiteral("CFOP_ORIGEM");
    d.rotuloChave = QStringLiteral("CFOP ORIGEM:");
    d.chaveDigitada = true;
    d.chaveMudaNaAlteracao = true;
    // An origin may be converted to more than one destination, so the origin alone does not pick
    // out a row; the destination completes the key. It is also an ordinary column of the page,
    // which gives it its box in the panel.
    d.outrasChaves = {QStringLiteral("CFOP_DESTINO")};
    d.atualizaMantendoLinha = true;
    d.rotuloRetorna = QStringLiteral("&Retorna");
}

// The entry-to-exit conversions: the pair chosen through the CFOP pickers,
// four operations with "Ver", checked before adding or altering, the list
// kept on its row after a save.
void ConversoesCfop(Definicao& d) {
    // Has to come first: it sets the pair of keys and a return caption of "&Retorna", which the
    // next line replaces with this page's own.
    ConversaoCfop(d);
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.nomeVer = QStringLiteral("Button284");
    d.consistencia = true;
    d.tituloPainel = QStringLiteral("  EDITA DADOS ");
    // One heading for each operation, in the order add, alter, delete, view. The handlers of the
    // page receive the same operations as numbers, 1 for add and 4 for view, so the two orders
    // have to stay in step.
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    // The first three leave an operation unfinished; the fourth only leaves a view, hence its
    // different caption.
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
}

// The UF register: keyed by the SIGLA typed, which an alteration may change.
void RegistroUf(Definicao& d) {
    d.chave = QStringLiteral("SIGLA");
    d.rotuloChave = QStringLiteral("SIGLA");
    d.chaveDigitada = true;
    d.literalChave = Literal::Texto;
    d.chaveMudaNaAlteracao = true;
    // DistanciaUf builds on this definition, so a change here reaches the hours page too, except
    // for the key column and its caption.
    d.tituloPainel = QStringLiteral(" dados do grupo ");
    d.rotuloRetorna = QStringLiteral("&Retorna");
}

// The hours between UFs: keyed by origin, destination and itinerary; the
// origin comes from the UF list on an inclusion.
void DistanciaUf(Definicao& d) {
    // Takes over the typed text key, the right to change it in an alteration, the panel title and
    // the return caption, and then replaces the key column. The call must stay ahead of the lines
    // below, or it would put SIGLA back as the key.
    RegistroUf(d);
    d.chave = QStringLiteral("SIGLA_ORIGEM");
    d.rotuloChave = QStringLiteral("UF ORIGEM:");
    // The three columns together identify a row: the same pair of UFs can appear under several
    // itineraries.
    d.outrasChaves = {QStringLiteral("SIGLA_DESTINO"), QStringLiteral("COD_ITINERARIO")};
}

}  // namespace

// The emitters' register and the tax situation of an emitter
// (TFrCadastrosEmitentes.cpp, TFrCadastrosSitTributaria.cpp), the list of
// the inspection taxpayers (TFrCadastrosContribOs.cpp).
void RegistroEmitDestin(Definicao& d);
// These functions are declared here and not in a header, outside the unnamed namespace so that
// they link with their definitions in the files named above them. A change of parameters has to be
// made in both places, or the program no longer links.
void RegistroSitTribEmitDest(Definicao& d);
ui::DataSource* ContribuintesVistoria(Tdmarquivos& dm, const QString& ordem);
// The monthly sales register (TFrCadastrosLimitesVendas.cpp).
void RegistroVendasMensais(Definicao& d);
// The monthly reductions of the partial anticipation (TFrCadastrosReducoes.cpp).
void RegistroReducoes(Definicao& d);
// The agents the application's DAEs name (TFrCadastrosAgentes.cpp).
ui::DataSource* AgentesDosDaes(const QString& ordem);
// The revenue-code register and the revenue codes of the application's
// DAEs (TFrCadastrosReceitas.cpp).
void RegistroReceitas(Definicao& d);
// The GNRE register (TFrCadastrosGnre.cpp).
void RegistroGnre(Definicao& d);
ui::DataSource* ReceitasDosDaes(const QString& ordem);
// Assessments and denunciations with their statements (TFrCadastrosDocumentos.cpp):
// the registers' definitions and the lists of the establishment in hand
// (denuncia: the denunciations' tables).
void RegistroAutos(Definicao& d);
void RegistroDemonstAutos(Definicao& d);
void RegistroDenuncias(Definicao& d);
void RegistroDemonstDenuncias(Definicao& d);
ui::DataSource* DocumentosDoEstab(Tdmarquivos& dm, bool denuncia, const QString& ordem);
ui::DataSource* DemonstrativosDoEstab(Tdmarquivos& dm, bool denuncia, const QString& ordem);
// The three levels of the product classification (TFrCadastrosGruposProd.cpp).
void RegistroGruposProd(Definicao& d);
void RegistroSubGruposProd(Definicao& d);
void RegistroSubSubGruposProd(Definicao& d);
// The DAE register (TFrCadastrosDaes.cpp).
void RegistroDaes(Definicao& d);

// The order of the steps is fixed. MontaPaginas creates the pages and MontaExtras then adds
// controls to them through their pointers. The hiding of tabs and the sizing come last, because
// they work on the page controls that findChildren finds at that moment; one added later would
// show its tabs.
TFrCadastros::TFrCadastros(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrCadastros"));
    setWindowTitle(QStringLiteral("cadastros"));
    // CustomizeWindowHint switches off the default title bar, so each part that is wanted is
    // named: the title, the system menu and the close button. Minimise and maximise are not asked
    // for; Mostra maximises the window itself.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    Label242 = new QLabel(this);
    Label242->setObjectName(QStringLiteral("Label242"));
    Label242->setWordWrap(true);
    QFont f = Label242->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label242->setFont(f);
    raiz->addWidget(Label242);
    PageControl1 = new ui::PageControl;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Some registers hold more boxes than a screen: the pages scroll.
    raiz->addWidget(AreaRolavel(PageControl1, this), 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The database's path, elided when long.
    auto* caminho = new RotuloCaminho(StatusBar1);
    // FormShow finds the label again by this name, so the two strings have to match.
    caminho->setObjectName(QStringLiteral("PainelBanco"));
    // The stretch of 1 gives the path the free width of the status bar.
    StatusBar1->addWidget(caminho, 1);
    raiz->addWidget(StatusBar1);

    MontaPaginas();
    MontaExtras();
    // The user never switches pages: every tab is hidden.
    Rotinasgerais::EscondeAbas(PageControl1);
    for (ui::PageControl* c : findChildren<ui::PageControl*>()) Rotinasgerais::EscondeAbas(c);
    // With no tabs to switch by, the window is as large as the page on show,
    // not as the largest of its pages.
    for (ui::PageControl* c : findChildren<ui::PageControl*>()) {
        // Gives the shown page a normal size policy and the others Ignored. Qt leaves widgets with
        // an Ignored policy out of the size hint of a stack, so the hint follows the current page
        // alone. With three pages and index 1, pages 0 and 2 stop counting.
        const auto soAAtual = [c] {
            for (int i = 0; i < c->count(); ++i) {
                const QSizePolicy::Policy p = i == c->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
                c->widget(i)->setSizePolicy(p, p);
            }
        };
        connect(c, &QTabWidget::currentChanged, this, soAAtual);
        // The signal reports changes only, so the page that is current now needs this first call.
        soAAtual();
    }

    // Mostra goes through this function, which can be replaced, for example to get a result
    // without entering a modal loop.
    MostraModal = [this] { return exec(); };
}

// The pages are still alive here, since Qt deletes the children only afterwards, in the base
// destructor. Their queries can therefore be given back first. A page may have released its list
// already, through its return button or through Entrada, so Libera has to bear being called again.
TFrCadastros::~TFrCadastros() {
    for (CadastroPagina* p : findChildren<CadastroPagina*>()) p->Libera();
}

// ------------------------------------------------------------- the pages

void TFrCadastros::MontaPaginas() {
    using T = TFrCadastros;
    using D = Tdmarquivos;
    // Adapts a query operation that needs nothing but the order to the signature of the table,
    // ignoring the window. Only the member pointer is captured; the module is fetched when the
    // list is refreshed, not while the table is built.
    const auto q = [](ui::DataSource* (D::*op)(const QString&)) {
        return [op](T&, const QString& ordem) { return (Modulo().*op)(ordem); };
    };
    Coluna dc = Col("DC", "Débito / Crédito / Redução saldo devedor", Literal::Caractere);
    // The letter is not typed: the ComboBox3 that MontaExtras puts beside the box supplies it.
    dc.somenteLeitura = true;
    // The entry-to-exit conversions: the destination comes from its picker.
    Coluna destinoEscolhido = Col("CFOP_DESTINO", "CFOP DESTINO:", Literal::Inteiro);
    // Applies to the page of entry-to-exit conversions only. The filtered conversion page
    // describes the same column of the same table without this limit, as its codes may be typed.
    destinoEscolhido.somenteLeitura = true;
    Coluna tipoCfop = Col("TIPO", "TIPO:");
    // Caps the type at two characters, while the next line turns it to capitals, so the same type
    // is not stored in two spellings.
    tipoCfop.maximo = 2;
    tipoCfop.maiusculas = true;
    // The hours between UFs: the destination in capitals, two letters.
    Coluna destinoUf = Col("SIGLA_DESTINO", "UF DESTINO:");
    destinoUf.maximo = 2;
    destinoUf.maiusculas = true;
    // The order of the rows matters: a row that names a page to go back to must come after the row
    // of that page, because Instala reads the pointer at once. In "nomes" each piece of a split
    // string has to end in a blank before the next piece; without it two names run together and
    // the later ones move up one place.
    const QList<LinhaPagina> linhas = {
        // UFs
        {&T::PaginaUfs, &T::DBGrid20, "TabSheet4/PageControlTab4/TabSheet4_1", "CADASTRO DE UF's", q(&D::Aa_CsUfs),
         200,
         "DBGrid20 BitBtn13 Button13 Button14 Button15 GroupBoxCadUf BitBtn41 BitBtn42 LabelOpCadUf EditUfSigla "
         "EditUfNome EditUfCapital EditUfAliquota",
         Retorno::Fecha, Duplo::Nada, nullptr, QStringLiteral("AA_009CAD_UF"),
         {Col("NOME", "NOME:"), Col("CAPITAL", "CAPITAL:"), Col("ALIQUOTA_INTER", "ALÍQUOTA CRÉDITO:", Literal::Numero)},
         "ERRO ROTINA TFrCadastros::BitBtn41Click: ", &D::MotivoNaoExcluirUf, true, RegistroUf},
        {&T::PaginaDistanciasUf, &T::DBGrid25, "TabSheet4/PageControlTab4/TabSheet4_2", "CADASTRO DE DISTÂNCIAS",
         [](T& w, const QString& o) { return Modulo().Aa_CsDistanciasUfs(w.ufDistancias_, o); }, 200,
         "DBGrid25 BitBtn43 Button17 Button18 Button19 GroupBoxDistanciaUf BitBtn44 BitBtn45 LabelOpDistanciaUf "
         "EditUfOrigem EditUfDestino EditItinerario EditQteHoras",
         Retorno::Volta, Duplo::Nada, &T::PaginaUfs, QStringLiteral("AA_011DISTA_UF"),
         {destinoUf, Col("COD_ITINERARIO", "COD.ITINERÁRIO:", Literal::Inteiro),
          Col("QTE_HORAS", "QTE. HORAS:", Literal::Inteiro)},
         "ERRO ROTINA TFrCadastros::BitBtn44Click:\n", &D::MotivoNaoExcluirDistanciaUf, true, DistanciaUf},
        {&T::PaginaUfsDistancias, &T::DBGrid26, "TabSheet4/PageControlTab4/TabSheet4_3", "UF's e distâncias",
         q(&D::Aa_UfsSemDistancias), 300, "DBGrid26 BitBtn46", Retorno::Volta, Duplo::Nada, &T::PaginaUfs},
        // company MVA tables
        {&T::PaginaVigenciasMva, &T::DBGrid44, "TabSheet5/PageControlTab5/TabSheet5_1",
         "VIGÊNCIA DAS TABELAS DE MVA´s", q(&D::CsVigenciaMva), 350,
         "DBGrid44 BitBtn70 Button69 Button79 Button80 GroupBoxVigenciaMva BitBtn71 BitBtn72 LabelOpVigenciaMva "
         "EditVigenciaCodigo EditVigenciaInicio EditVigenciaFim EditVigenciaDescricao",
         Retorno::LiberaCancela, Duplo::Proprio, nullptr, QStringLiteral("AUD_100MVA_VIGENCIA"),
         {Col("DATA_INICIO", "Data Início:", Literal::Data), Col("DATA_FIM", "Data Fim:", Literal::Data),
          Col("DESCRICAO", "Descrição:")},
         "ERRO ROTINA TFrCadastros::BitBtn71Click: ", nullptr, true, &T::DefineVigenciasMva},
        {&T::PaginaGruposMva, &T::DBGrid21, "TabSheet5/PageControlTab5/TabSheet5_2", "GRUPOS DE MVA´s",
         [](T& w, const QString&) { return Modulo().CsGruposMva(CodigoAtual(w.DBGrid44), QString()); }, 500,
         "DBGrid21 BitBtn15 Button45 Button46 Button47 GroupBoxGrupoMva BitBtn19 BitBtn20 LabelOpGrupoMva "
         "EditGrupoCodigo EditGrupoDescricao EditGrupoVigencia EditGrupoAnexo",
         Retorno::Volta, Duplo::Proprio, &T::PaginaVigenciasMva, QStringLiteral("AUD_101MVA_GR"),
         {Col("DESCRICAO", "Descrição:"), Col("CODVIGENCIA", "Código Vigencia", Literal::Inteiro),
          Col("ITEM_ANEXO1", "Item Anexo 1")},
         "ERRO ROTINA TFrCadastros::BitBtn19Click: ", nullptr, false, &T::DefineGruposMva},
        {&T::PaginaSubgruposMva, &T::DBGrid22, "TabSheet5/PageControlTab5/TabSheet5_3", "SUBGRUPOS DE MVA´s",
         [](T& w, const QString& o) { return Modulo().CsSubgruposMva(CodigoAtual(w.DBGrid21), o); }, 800,
         "DBGrid22 BitBtn16 Button48 Button49 Button50 GroupBoxSubgrupoMva BitBtn21 BitBtn22 LabelOpSubgrupoMva "
         "EditSubgrupoCodigo EditSubgrupoDescricao EditSubgrupoGrupo EditSubgrupoAnexo",
         Retorno::Volta, Duplo::Proprio, &T::PaginaGruposMva, QStringLiteral("AUD_102MVA_SUBGR"),
         {Col("DESCRICAO", "Descrição:"), Col("CODGRUPO", "Código Grupo", Literal::Inteiro),
          Col("ITEM_ANEXO1", "Item do Anexo 1")},
         "ERRO ROTINA TFrCadastros::BitBtn21Click: ", nullptr, false, &T::DefineSubgruposMva},
        {&T::PaginaItensMva, &T::DBGrid23, "TabSheet5/PageControlTab5/TabSheet5_4", "ITENS DE MVA´s",
         [](T& w, const QString& o) { return Modulo().CsItensMva(CodigoAtual(w.DBGrid22), o); }, 500,
         "DBGrid23 BitBtn17 Button51 Button52 Button53 GroupBoxItemMva BitBtn23 BitBtn24 LabelOpItemMva "
         "EditItemCodigo EditItemDescricao EditItemSubgrupo EditItemAnexo EditItemNcms",
         Retorno::Volta, Duplo::Proprio, &T::PaginaSubgruposMva, QStringLiteral("AUD_103MVA_ITENS"),
         {Col("DESCRICAO", "Descrição:"), Col("CODSUBGRUPO", "Código subgrupo", Literal::Inteiro),
          Col("ITEM_ANEXO1", "Item do Anexo 1"), Col("NCM_ANEXO1", "NCM´s do Ítem")},
         "ERRO ROTINA TFrCadastros::BitBtn23Click: ", nullptr, false, &T::DefineItensMva},
        {&T::PaginaSubitensMva, &T::DBGrid24, "TabSheet5/PageControlTab5/TabSheet5_5", "SUBITENS DE MVA´s",
         [](T& w, const QString& o) { return Modulo().CsSubitensMva(CodigoAtual(w.DBGrid23), o); }, 500,
         "DBGrid24 BitBtn18 Button54 Button55 Button56 GroupBoxSubitemMva BitBtn25 BitBtn26 LabelOpSubitemMva "
         "EditSubitemCodigo EditSubitemDescricao EditSubitemItem EditSubitemMva EditSubitemAnexo",
         Retorno::Volta, Duplo::Proprio, &T::PaginaItensMva, QStringLiteral("AUD_103MVA_SUBITENS"),
         {Col("DESCRICAO", "Descrição:"), Col("CODITEM", "Código ítem:", Literal::Inteiro),
          Col("MVA", "MVA:", Literal::Numero), Col("ITEM_ANEXO1", "Ítem do Anexo 1")},
         "ERRO ROTINA TFrCadastros::BitBtn25Click: ", nullptr, true, &T::DefineSubitensMva},
        // emitters and recipients
        {&T::PaginaEmitDestin, &T::DBGrid27, "TabSheet7/PageControlTab7/TabSheet7_1",
         "CADASTRO DE EMITENTES / REMETENTES", q(&D::AuditCsCadContrib), 200,
         "DBGrid27 BitBtn28 Button4 Button5 Button6 GroupBox1 BitBtn29 BitBtn30 Label54 Edit32 Edit33 Edit34 Edit35 "
         "Edit36 Edit37 Edit38 Edit39 Edit40 Edit41 Edit42 Edit43 Edit44 Edit45 Edit46 Edit47 Edit48 Edit49 Edit50 "
         "Edit51 Edit52 Edit53 Edit54 Edit55 Edit56 Edit57 Edit58 Edit59 Edit60 Edit61 EditEmitPais "
         "EditEmitIdEstrangeiro",
         Retorno::Cancela, Duplo::Confirma, nullptr, QStringLiteral("AUD_04_EMIT_DESTIN"), {},
         "ERRO ROTINA TFrAuditorias::aaa: ", nullptr, true, RegistroEmitDestin},
        {&T::PaginaXmlEmitDestin, &T::DBGrid28, "TabSheet7/PageControlTab7/TabSheet7_2",
         "Emitentes e remetentes dos XML´s", q(&D::XmlAbreEmitRemetAgrup), 200, "DBGrid28 BitBtn34", Retorno::Volta,
         Duplo::Nada, &T::PaginaEmitDestin},
        {&T::PaginaSitTribEmitDest, &T::DBGridSitTribEmitDest, "TabSheet7/PageControlTab7/TabSheet7_3",
         "SITUAÇÃO TRIBUTÁRIA DOS EMITENTES / DESTINATÁRIOS",
         [](T& w, const QString& o) { return Modulo().AudCsSitTribEmitDest(w.emitenteSitTrib_, o); }, 250,
         "DBGridSitTribEmitDest BitBtn79 Button140 Button141 Button142 GroupBoxSitTribEmitDest BitBtn126 BitBtn125 "
         "LabelOpSitTribEmitDest EditSitTribCodigo EditSitTribEmitDest EditSitTribIniVig EditSitTribFimVig "
         "EditSitTribPorte EditSitTribRegime EditSitTribSitCadastral EditSitTribInscricaoSt",
         Retorno::Volta, Duplo::Nada, &T::PaginaEmitDestin, QStringLiteral("AUD_05_EMIT_DEST_TIPO"), {},
         "ERRO ROTINA TFrCadastros::BitBtn126Click: ", nullptr, true, RegistroSitTribEmitDest},
        // product groups (TFrCadastrosGruposProd.cpp)
        {&T::PaginaGruposProd, &T::DBGrid34, "TabSheet8/PageControlTab8/TabSheet8_1", "CADASTRO DE GRUPOS",
         [](T&, const QString&) { return Modulo().Aud_CsCadGruProds(QString()); }, 300,
         "DBGrid34 BitBtn48 Button22 Button23 Button24 GroupBox5 BitBtn49 BitBtn50 Label103 Edit9 Edit10",
         Retorno::LiberaCancela, Duplo::Proprio, nullptr, QStringLiteral("AUD_110PROD_GR"), {},
         "ERRO ROTINA TFrCadastros::BitBtn49Click: ", nullptr, true, RegistroGruposProd},
        {&T::PaginaSubGruposProd, &T::DBGrid35, "TabSheet8/PageControlTab8/TabSheet8_2", "CADASTRO DE SUBGRUPOS",
         [](T& w, const QString&) { return Modulo().Aud_CsCadSubGruProds(CodigoAtual(w.DBGrid34), QString()); }, 300,
         "DBGrid35 BitBtn47 Button25 Button26 Button27 GroupBox7 BitBtn51 BitBtn52 Label109 Edit13 Edit11 Edit12 Edit189",
         Retorno::Volta, Duplo::Proprio, &T::PaginaGruposProd, QStringLiteral("AUD_111PROD_SUBGR"), {},
         "ERRO ROTINA TFrCadastros::BitBtn51Click: ", nullptr, false, RegistroSubGruposProd},
        {&T::PaginaSubSubGruposProd, &T::DBGrid36, "TabSheet8/PageControlTab8/TabSheet8_3",
         "CADASTRO DE ÍTENS DE SUBGRUPOS",
         [](T& w, const QString& o) {
             // A blank order falls back on the order kept in the window, so a refresh that names
             // no column does not lose it: "" or "  " gives OrdemSubSubGrupoProd, while a column
             // name is used as it comes.
             const QString ordem = o.trimmed().isEmpty() ? w.OrdemSubSubGrupoProd : o;
             // The code comes from the row that the grid of the level above stands on at this
             // moment. That list must therefore still be open when this one is refreshed; without
             // a row there, the code passed is empty.
             return Modulo().Aud_CsCadSubSubGruProds(CodigoAtual(w.DBGrid35), ordem);
         },
         300,
         "DBGrid36 BitBtn53 Button28 Button29 Button30 GroupBox9 BitBtn54 BitBtn55 Label117 Edit16 Edit14 Edit15 Edit188 "
         "Edit187",
         Retorno::Volta, Duplo::Proprio, &T::PaginaSubGruposProd, QStringLiteral("AUD_112PROD_SUBSUBGR"), {},
         "ERRO ROTINA TFrCadastros::BitBtn54Click: ", nullptr, false, RegistroSubSubGruposProd},
        {&T::PaginaProdsSubSubGr, &T::DBGrid37, "TabSheet8/PageControlTab8/TabSheet8_4", "produtos deste grupo",
         [](T& w, const QString& o) { return Modulo().Aud_ProdsDeUmSubSubGr(CodigoAtual(w.DBGrid36), o); }, 300,
         "DBGrid37 BitBtn56", Retorno::Volta, Duplo::Nada, &T::PaginaSubSubGruposProd, {}, {}, nullptr, nullptr, false},
        {&T::PaginaTribProdsSubSubGr, &T::DBGrid78, "TabSheet8/PageControlTab8/TabSheet8_5",
         "TRIBUTAÇÃO DOS PRODUTOS DESTE SUB-SUB-GRUPO",
         [](T& w, const QString& o) { return Modulo().AudCsTribProdSubSubGr(CodigoAtual(w.DBGrid36), o); }, 300,
         "DBGrid78 BitBtn142", Retorno::Volta, Duplo::Nada, &T::PaginaSubSubGruposProd, {}, {}, nullptr, nullptr, false},
        {&T::PaginaItensEntSubSubGr, &T::DBGrid79, "TabSheet8/PageControlTab8/TabSheet8_6", "Ítens de entrada deste grupo",
         [](T& w, const QString& o) { return Modulo().AudCsItemEntProdSubSubGr(CodigoAtual(w.DBGrid36), o); }, 300,
         "DBGrid79 BitBtn143", Retorno::Volta, Duplo::Nada, &T::PaginaSubSubGruposProd, {}, {}, nullptr, nullptr, false},
        // municipalities and routes
        {&T::PaginaMunicipios, &T::DBGrid29, "TabSheet9/PageControlTab9/TabSheet9_1/PageControlTab9_1/TabSheet9_1_1",
         "CAD. MUNICIPIOS", q(&D::Aa_CsCadMunicipios), 200, "DBGrid29 BitBtn36", Retorno::Cancela, Duplo::Confirma,
         nullptr, {}, {}, nullptr, nullptr, false},
        {&T::PaginaLotesOsMunic, &T::DBGrid30,
         "TabSheet9/PageControlTab9/TabSheet9_1/PageControlTab9_1/TabSheet9_1_2",
         "IMPORTA DA OS - CONSULTA ORIGEM - ESCOLHE A IMPORTAÇÃO",
         [](T&, const QString&) { return Modulo().Os_CsAgrupaCodImpMuncip(); }, 0, "DBGrid30 BitBtn39", Retorno::Volta,
         Duplo::Proprio, &T::PaginaMunicipios},
        {&T::PaginaMunicipiosOs, &T::DBGrid31,
         "TabSheet9/PageControlTab9/TabSheet9_1/PageControlTab9_1/TabSheet9_1_3", "IMPORTA DA OS - CONSULTA ORIGEM",
         [](T& w, const QString&) { return Modulo().Os_CsMuncipios(QString(), w.loteMunicipiosOs_); }, 0,
         "DBGrid31 BitBtn40", Retorno::Volta, Duplo::Nada, &T::PaginaLotesOsMunic},
        {&T::PaginaDistancias, &T::DBGrid45, "TabSheet9/PageControlTab9/TabSheet9_2/PageControlTab9_2/TabSheet9_2_1",
         "CADASTRO DE DISTÂNCIAS",
         [](T& w, const QString& o) {
             // The flag is read on each refresh, so an operation that wants the other list has to
             // set it before it refreshes the page.
             return w.distanciasAlfa_ ? Modulo().Aud_MunicDistAlfa(o) : Modulo().Aud_MunicDistAlfa2(o);
         },
         200,
         "DBGrid45 BitBtnRetDistancias Button85 Button86 Button87 GroupBox29 BitBtn74 BitBtn75 Label164 "
         "EditCodigoDistancia Edit85 Edit86 Edit87 Edit88 Edit89 Edit90",
         Retorno::Cancela, Duplo::Nada, nullptr, QStringLiteral("AUD_120_DISTA"),
         {Col("ORIG_UF", "UF ORIGEM:"), Col("ORIG_MUNIC", "MUNICÍPIO ORIGEM:"), Col("DEST_UF", "UF DESTINO:"),
          Col("DEST_MUNIC", "MUNICÍPIO DESTINO:"), Col("COD_ITINERARIO", "COD. ITINERÁRIO:", Literal::Inteiro),
          Col("TEMPO_PERCURSO", "TEMPO DE VIAGEM (em horas):", Literal::Inteiro)},
         "ERRO ROTINA TFrCadastros::BitBtn74Click: "},
        {&T::PaginaOrigensDist, &T::DBGrid46,
         "TabSheet9/PageControlTab9/TabSheet9_2/PageControlTab9_2/TabSheet9_2_2", "MONTA DISTÂNCIAS",
         [](T& w, const QString& o) {
             // Chooses between two queries in the same way as the distances page, but by a flag of
             // its own, so the two pages can differ.
             return w.origensAlfa_ ? Modulo().Aud_MunicOrigensDist(o) : Modulo().Aud_MunicOrigensDist2(o);
         },
         300, "DBGrid46 BitBtn73", Retorno::Volta, Duplo::Nada, &T::PaginaDistancias},
        {&T::PaginaNotasPercurso, &T::DBGrid50,
         "TabSheet9/PageControlTab9/TabSheet9_2/PageControlTab9_2/TabSheet9_2_3", "Notas do Percurso",
         [](T& w, const QString& o) {
             // The route has four parts. value() gives an empty string for a part that is not
             // there, so a list that is still empty leads to four empty arguments and not to an
             // index out of range.
             const QStringList& r = w.percursoNotas_;
             return Modulo().Aud_CsNotasDoPercurso(r.value(0), r.value(1), r.value(2), r.value(3), o);
         },
         300, "DBGrid50 BitBtn82", Retorno::Volta, Duplo::Nada, &T::PaginaDistancias},
        {&T::PaginaTabelaDistancias, &T::DBGrid92,
         "TabSheet9/PageControlTab9/TabSheet9_2/PageControlTab9_2/TabSheet9_2_4", "TABELA DE DISTÂNCIAS",
         [](T&, const QString&) { return Modulo().Aud_MunicDistAlfa2(QString()); }, 300, "DBGrid92 BitBtn170",
         Retorno::Volta, Duplo::Nada, &T::PaginaOrigensDist},
        // CFOP and the filtered conversion sub-page
        {&T::PaginaCfop, &T::DBGrid47,
         "TabSheet10/PageControlTab10/TabSheet10_1/PageControlTab10_1/TabSheet10_1_1", "CADASTRO DE CFOP´s",
         [](T& w, const QString& o) { return Modulo().Aud_AbreCadCfop(o, w.FiltroDe(w.ComboBox4, w.Edit185)); }, 500,
         "DBGrid47 BitBtn76 Button88 Button89 Button90 GroupBoxCadCfop BitBtn77 BitBtn78 LabelOpCadCfop EditCfopCodigo "
         "EditCfopTipo EditCfopDescricao EditCfopExplicacao",
         Retorno::Fecha, Duplo::Proprio, nullptr, QStringLiteral("AUD_14_CAD_CFOP"),
         {tipoCfop, Col("DESCRICAO", "DESCRIÇÃO:"), Col("EXPLICACAO", "EXPLICAÇÃO:")},
         "ERRO ROTINA FrCadastros::BitBtn77: ", &D::MotivoNaoExcluirCfop, true, RegistroCfop},
        {&T::PaginaConverteCfopFiltro, &T::DBGrid62,
         "TabSheet10/PageControlTab10/TabSheet10_1/PageControlTab10_1/TabSheet10_1_2",
         "CONVERTE CFOP ORIGEM EM CFOP DO CONTRIBUINTE",
         [](T& w, const QString& o) { return Modulo().Aud_CsConverteCfop(o, w.FiltroDe(w.ComboBox5, w.Edit186)); },
         300,
         "DBGrid62 BitBtn104 Button114 Button115 Button116 GroupBoxConverteCfop BitBtn105 BitBtn106 "
         "LabelOpConverteCfop EditCfopOrigem EditCfopDestino",
         Retorno::Volta, Duplo::Nada, &T::PaginaCfop, QStringLiteral("AUD_15_CONVERTE_CFOP"),
         {Col("CFOP_DESTINO", "CFOP DESTINO:", Literal::Inteiro)},
         "ERRO ROTINA TFrCadastros::BitBtn105Click: ", nullptr, false, ConversaoCfop},
        // general registers of tab 10
        {&T::PaginaVendasMensais, &T::DBGrid58, "TabSheet10/PageControlTab10/TabSheet10_4",
         "CADASTRO DE VENDAS MENSAIS", q(&D::AudCsVendasMensais), 300,
         "DBGrid58 BitBtn94 Button101 Button102 Button103 GroupBox37 BitBtn95 BitBtn96 Label205 Edit95 Edit96 Edit97 "
         "Edit98 Edit99",
         Retorno::LiberaCancela, Duplo::Nada, nullptr, QStringLiteral("AUD015_VENDASMENSAIS"), {},
         "ERRO ROTINA TFrCadastros::BitBtn95Click: ", nullptr, true, RegistroVendasMensais},
        {&T::PaginaGruposTipoDocto, &T::DBGrid61,
         "TabSheet10/PageControlTab10/TabSheet10_7/PageControlTab10_7/TabSheet10_7_1",
         "CADASTRO DE TIPOS DE DOCUMENTOS", q(&D::AaTipoDocGrupo), 300, "DBGrid61 BitBtn103", Retorno::LiberaCancela,
         Duplo::Proprio},
        {&T::PaginaSubgruposTipoDocto, &T::DBGrid63,
         "TabSheet10/PageControlTab10/TabSheet10_7/PageControlTab10_7/TabSheet10_7_2",
         "SUBGRUPOS DE TIPOS DE DOCUMENTOS",
         [](T& w, const QString& o) { return Modulo().AaTipoDocSubGrupos(CodigoAtual(w.DBGrid61), o); }, 300,
         "DBGrid63 BitBtn109", Retorno::Volta, Duplo::Proprio, &T::PaginaGruposTipoDocto},
        {&T::PaginaItensTipoDocto, &T::DBGrid64,
         "TabSheet10/PageControlTab10/TabSheet10_7/PageControlTab10_7/TabSheet10_7_3", "ITENS DE TIPOS DE DOCUMENTOS",
         [](T& w, const QString& o) { return Modulo().AaTipoDocItens(CodigoAtual(w.DBGrid63), o); }, 300,
         "DBGrid64 BitBtn112", Retorno::Volta, Duplo::Confirma, &T::PaginaSubgruposTipoDocto},
        {&T::PaginaCatApuIcms, &T::DBGrid65, "TabSheet10/PageControlTab10/TabSheet10_8",
         "CADASTRO DE CATEGORIAS DE LANÇAMENTOS NA APURAÇÃO DO ICMS", q(&D::AudCsCategApuraIcms), 300,
         "DBGrid65 BitBtn115 Button133 Button134 Button135 GroupBox44 BitBtn116 BitBtn117 Label257 Edit131 Edit132 "
         "Edit133",
         Retorno::LiberaCancela, Duplo::Confirma, nullptr, QStringLiteral("AUD031_APUICMS_CAT"),
         {Col("DESCRICAO", "Descrição"), dc}, "ERRO ROTINA TFrCadastros::BitBtn116Click: "},
        {&T::PaginaLimitesMensais, &T::DBGrid67, "TabSheet10/PageControlTab10/TabSheet10_10",
         "CADASTRO DE VALORES LIMITES MENSAIS PARA ANTECIPAÇÕES", q(&D::AbreLimitesMensaisAntecip), 300,
         "DBGrid67 BitBtn121 Button136 Button138 Button139 GroupBox46 BitBtn122 BitBtn123 Label267 Edit137 Edit138 "
         "Edit139 Edit140",
         Retorno::LiberaCancela, Duplo::Nada, nullptr, QStringLiteral("AUD016_LIM_MENS_ANT"),
         {Col("ANO", "ANO:", Literal::Inteiro), Col("MES", "MES:", Literal::Inteiro),
          Col("VLR_LIMITE", "VALOR LIMITE MENSAL:", Literal::Numero)},
         "ERRO ROTINA TFrCadastros::BitBtn122Click: ", &D::MotivoNaoExcluirGenerico},
        // DAEs, revenue codes, agents
        {&T::PaginaDaes, &T::DBGrid38, "TabSheet11/PageControlTab11/TabSheet11_1", "CADASTRO DE DAES",
         [](T& w, const QString& o) {
             // Index 0 and -1, the first entry and no entry at all, both mean no year, and the
             // query gets an empty one. Only from index 1 on is the text of the box used as the
             // year.
             const QString ano = w.ComboBox2->currentIndex() > 0 ? w.ComboBox2->currentText() : QString();
             // checkedId returns -1 when no button is checked; max turns that into 0, the button
             // for all DAEs. The combo and the buttons are created in MontaExtras, so this list
             // cannot be opened until the constructor has gone that far.
             return Modulo().Aud_CadDaes(ano, o, std::max(0, w.RadioGroup2->checkedId()));
         },
         150,
         "DBGrid38 BitBtn58 Button58 Button59 Button60 GroupBoxDae BitBtn59 BitBtn60 LabelOpDae EditDaeCodigo "
         "EditDaeCodDae EditDaeInscricao EditDaeTipo EditDaeAgente EditDaeCompetencia EditDaeReferencia EditDaeData "
         "EditDaeAcatado EditDaeReceita EditDaeValorPrinc EditDaeJuros EditDaeAcresc EditDaeMulta EditDaeTotal Edit77",
         Retorno::Cancela, Duplo::Confirma, nullptr, QStringLiteral("AUD000_DAE"), {},
         "ERRO ROTINA TFrCadastros::BitBtn59Click: ", &D::MotivoNaoExcluirDae, true, RegistroDaes},
        {&T::PaginaReceitas, &T::DBGrid40, "TabSheet12/PageControlTab12/TabSheet12_1",
         "CADASTRO DE RECEITAS ESTADUAIS",
         [](T& w, const QString& o) { return Modulo().AudCadReceitasQz(std::max(0, w.RadioGroup1->checkedId()), o); },
         200,
         "DBGrid40 BitBtnRetReceitas Button64 Button65 Button66 GroupBoxReceitas BitBtn64 BitBtn65 LabelOpReceitas "
         "EditReceitaCodigo EditReceitaDescricao",
         Retorno::Cancela, Duplo::Confirma, nullptr, QStringLiteral("AUD090_CADRECEITAS_QZ"),
         {Col("DESCRICAO", "Descrição:")}, "ERRO ROTINA TFrCadastros::BitBtn64Click: ", nullptr, true,
         RegistroReceitas},
        {&T::PaginaReceitasZuf, &T::DBGridReceitasZuf, "TabSheet12/PageControlTab12/TabSheet12_2",
         "RECEITAS ESTADUAIS DOS DAES DO ZUF", [](T&, const QString& o) { return ReceitasDosDaes(o); }, 200,
         "DBGridReceitasZuf BitBtn63", Retorno::Volta, Duplo::Nada, &T::PaginaReceitas},
        {&T::PaginaAgentes, &T::DBGrid42, "TabSheet13/PageControlTab13/TabSheet13_1",
         "CADASTRO DE AGENTES ARRECADADORES", q(&D::Aa_CadAgentesArrecQz), 200, "DBGrid42 BitBtnRetAgentes",
         Retorno::Cancela, Duplo::Confirma, nullptr, {}, {}, nullptr, nullptr, false},
        {&T::PaginaAgentesZuf, &T::DBGridAgentesZuf, "TabSheet13/PageControlTab13/TabSheet13_2",
         "AGENTES ARRECADADORES DOS DAES DO ZUF", [](T&, const QString& o) { return AgentesDosDaes(o); }, 200,
         "DBGridAgentesZuf BitBtn69", Retorno::Volta, Duplo::Nada, &T::PaginaAgentes},
        // inspection taxpayers and the taxpayers of the imported service orders
        {&T::PaginaContribVistoria, &T::DBGrid6, "TabSheet2/PageControlTab2/TabSheet2_6/PageControlTab2_6/TabSheet2_6_1",
         "CADASTRO DE CONTRIBUINTES DE PROCESSOS",
         [](T&, const QString& o) { return ContribuintesVistoria(Modulo(), o); }, 300, "DBGrid6 BitBtn6",
         Retorno::Cancela},
        {&T::PaginaContribOs, &T::DBGrid7, "TabSheet2/PageControlTab2/TabSheet2_6/PageControlTab2_6/TabSheet2_6_2",
         "SELECIONA CONTRIBUINTE IMPORTADO COM OS´s",
         [](T&, const QString& o) { return Modulo().Os_AbreContribInscritos2(o); }, 300, "DBGrid7 BitBtn7",
         Retorno::Volta, Duplo::Proprio, &T::PaginaContribVistoria},
        // ECFs, assessments, denunciations, reductions, GNRE, conversions
        {&T::PaginaEcfs, &T::DBGrid69,
         "TabSheet14/PageControlTab14/TabSheet14_1/PageControlTab14_1/TabSheet14_1_1", "CADASTRO DE ECF´s",
         q(&D::AudCadEcfs), 300, "DBGrid69 BitBtn127", Retorno::Cancela},
        {&T::PaginaEcfsImportadas, &T::DBGrid70,
         "TabSheet14/PageControlTab14/TabSheet14_1/PageControlTab14_1/TabSheet14_1_2",
         "ECF´s DOS ARQUIVOS TCM IMPORTADOS AINDA NÃO TRANSPORTADOS", q(&D::AudImportaEcfsDoTdm), 300,
         "DBGrid70 BitBtn130", Retorno::Volta, Duplo::Nada, &T::PaginaEcfs},
        {&T::PaginaCuponsDaEcf, &T::DBGrid74,
         "TabSheet14/PageControlTab14/TabSheet14_1/PageControlTab14_1/TabSheet14_1_3", "CUPONS DE DETERMINADA ECF",
         [](T& w, const QString& o) { return Modulo().AudCadEcfCupons(CodigoAtual(w.DBGrid69), o); }, 300,
         "DBGrid74 BitBtn138", Retorno::Volta, Duplo::Proprio, &T::PaginaEcfs},
        {&T::PaginaProdutosCupom, &T::DBGrid76,
         "TabSheet14/PageControlTab14/TabSheet14_1/PageControlTab14_1/TabSheet14_1_4",
         "PRODUTOS DE DETERMINADO CUPOM",
         [](T& w, const QString& o) { return Modulo().AudCadEcfCuponsProd(w.codigoCupomProdutos_, o); }, 300,
         "DBGrid76 BitBtn140", Retorno::Volta, Duplo::Nada, &T::PaginaCuponsDaEcf},
        {&T::PaginaCupons, &T::DBGrid71,
         "TabSheet14/PageControlTab14/TabSheet14_2/PageControlTab14_2/TabSheet14_2_1", "CADASTRO DE CUPONS DE ECF´s",
         [](T&, const QString& o) { return Modulo().AudCadEcfCupons(QString(), o); }, 300, "DBGrid71 BitBtn131",
         Retorno::Volta, Duplo::Proprio, &T::PaginaEcfs},
        {&T::PaginaCuponsImportados, &T::DBGrid73,
         "TabSheet14/PageControlTab14/TabSheet14_2/PageControlTab14_2/TabSheet14_2_2",
         "CUPONS DOS ARQUIVOS TDM´s IMPORTADOS AINDA NÃO TRANSPORTADOS para auditoria", q(&D::AudImpEcfCupDoTdm_2),
         300, "DBGrid73 BitBtn137", Retorno::Volta, Duplo::Nada, &T::PaginaCupons},
        {&T::PaginaProdutosCupons, &T::DBGrid72,
         "TabSheet14/PageControlTab14/TabSheet14_3/PageControlTab14_3/TabSheet14_3_1", "CADASTRO DE CUPONS DE ECF´s",
         [](T& w, const QString& o) { return Modulo().AudCadEcfCuponsProd(CodigoAtual(w.DBGrid71), o); }, 300,
         "DBGrid72 BitBtn134", Retorno::Volta, Duplo::Proprio, &T::PaginaCupons},
        {&T::PaginaProdutosImportados, &T::DBGrid75,
         "TabSheet14/PageControlTab14/TabSheet14_3/PageControlTab14_3/TabSheet14_3_2",
         "PRODUTOS DOS CUPONS DE ECFs IMPORTADOS DO DIR-UVI, ainda não transportados para auditoria",
         q(&D::AudImpEcfCupProdDoTdm), 300, "DBGrid75 BitBtn139", Retorno::Volta, Duplo::Nada,
         &T::PaginaProdutosCupons},
        // assessments and denunciations (TFrCadastrosDocumentos.cpp)
        {&T::PaginaAutos, &T::DBGrid80, "TabSheet15/PageControlTab15/TabSheet15_1", "CADASTRO",
         [](T&, const QString& o) { return DocumentosDoEstab(Modulo(), false, o); }, 300,
         "DBGrid80 BitBtn144 Button175 Button176 Button177 GroupBoxAutos BitBtn152 BitBtn153 LabelOpAutos "
         "EditAutoCodigo EditAutoInscricao EditAutoNumero EditAutoDescricao EditAutoData EditAutoControle",
         Retorno::Cancela, Duplo::Proprio, nullptr, QStringLiteral("AUD060_AI_NF"), {},
         "ERRO ROTINA FrCadastros::BitBtn152Click: ", nullptr, true, RegistroAutos},
        {&T::PaginaDemonstAiNf, &T::DBGrid81, "TabSheet15/PageControlTab15/TabSheet15_2", "DEMONSTRATIVO DE DÉBITO",
         [](T& w, const QString& o) { return Modulo().AudCadAiNfDemDeb(CodigoAtual(w.DBGrid80), o); }, 300,
         "DBGrid81 BitBtn145 Button180 Button181 Button182 GroupBoxDemonstAiNf BitBtn154 BitBtn155 LabelOpDemonstAiNf "
         "EditDemAiNfCodigo EditDemAiNfAuto EditDemAiNfAno EditDemAiNfMes EditDemAiNfValor EditDemAiNfReceita "
         "EditDemAiNfControle",
         Retorno::Volta, Duplo::Nada, &T::PaginaAutos, QStringLiteral("AUD061_AI_NF_DEMONS"), {},
         "ERRO ROTINA FrCadastros::BitBtn154: ", nullptr, true, RegistroDemonstAutos},
        {&T::PaginaDemDebAiNfGeral, &T::DBGridDemDebAiNfGeral, "TabSheet15/PageControlTab15/TabSheet15_3",
         "DEMONSTRATIVOS DE DÉBITOS", [](T&, const QString& o) { return DemonstrativosDoEstab(Modulo(), false, o); }, 300,
         "DBGridDemDebAiNfGeral BitBtn176", Retorno::Volta, Duplo::Nada, &T::PaginaAutos},
        {&T::PaginaDenuncias, &T::DBGrid82, "TabSheet16/PageControlTab16/TabSheet16_1", "CADASTRO",
         [](T&, const QString& o) { return DocumentosDoEstab(Modulo(), true, o); }, 300,
         "DBGrid82 BitBtn146 Button179 Button184 Button185 GroupBoxDenuncias BitBtn148 BitBtn149 LabelOpDenuncias "
         "EditDenCodigo EditDenInscricao EditDenNumero EditDenDescricao EditDenData EditDenControle",
         Retorno::Cancela, Duplo::Proprio, nullptr, QStringLiteral("AUD064_DN_EXP"), {},
         "ERRO ROTINA FrCadastros::BitBtn148: ", nullptr, true, RegistroDenuncias},
        {&T::PaginaDemonstDenuncia, &T::DBGrid83, "TabSheet16/PageControlTab16/TabSheet16_2", "DEMONSTRATIVO DE DÉBITO",
         [](T& w, const QString& o) { return Modulo().AudCadDenExpDemDeb(CodigoAtual(w.DBGrid82), o); }, 300,
         "DBGrid83 BitBtn147 Button187 Button188 Button189 GroupBoxDemonstDenuncia BitBtn150 BitBtn151 "
         "LabelOpDemonstDenuncia EditDemDenCodigo EditDemDenDenuncia EditDemDenAno EditDemDenMes EditDemDenValor "
         "EditDemDenReceita EditDemDenControle",
         Retorno::Volta, Duplo::Nada, &T::PaginaDenuncias, QStringLiteral("AUD065_DN_EXP_DEMONS"), {},
         "ERRO ROTINA FrCadastros::BitBtn150: ", nullptr, true, RegistroDemonstDenuncias},
        {&T::PaginaDemDebDenExpGeral, &T::DBGridDemDebDenExpGeral, "TabSheet16/PageControlTab16/TabSheet16_3",
         "DEMONSTRATIVOS DE DÉBITOS DE TODAS AS DENÚNCIAS",
         [](T&, const QString& o) { return DemonstrativosDoEstab(Modulo(), true, o); }, 300,
         "DBGridDemDebDenExpGeral BitBtn177", Retorno::Volta, Duplo::Nada, &T::PaginaDenuncias},
        {&T::PaginaReducoes, &T::DBGrid90, "TabSheet17", "Cadastro de Reduções Mensais da Antecipação Parcial",
         q(&D::CadReducAntParc), 300,
         "DBGrid90 BitBtn163 Button251 Button252 Button253 GroupBoxReducoes BitBtn164 BitBtn165 LabelOpReducoes "
         "EditReducCodigo EditReducControle EditReducEstab EditReducDescricao EditReducAno EditReducMes EditReducPercent",
         Retorno::Cancela, Duplo::Nada, nullptr, QStringLiteral("AUD067_REDU_ANTPARC"), {},
         "ERRO ROTINA FrCadastros::BitBtn164: ", &D::MotivoNaoExcluirReducAntParc, true, RegistroReducoes},
        {&T::PaginaGnres, &T::DBGrid91, "TabSheet18/PageControlTab18/TabSheet18_1", "CADASTRO DE GNRE's",
         q(&D::CadGnres), 300,
         "DBGrid91 BitBtn166 Button255 Button256 Button257 GroupBoxGnre BitBtn167 BitBtn168 LabelOpGnre EditGnreCodigo "
         "EditGnreControle EditGnreCnpj EditGnreCodEmGnre EditGnreTipo EditGnreCnpjFontePg EditGnreAgente "
         "EditGnreCompetencia EditGnreReferencia EditGnreData EditGnreCodEstab EditGnreCodReceita EditGnreValorPrinc "
         "EditGnreJuros EditGnreAcresc EditGnreMulta EditGnreTotal EditGnreObs",
         Retorno::Cancela, Duplo::Nada, nullptr, QStringLiteral("AUD005_GNRE"), {},
         "ERRO ROTINA FrCadastros::BitBtn167: ", nullptr, true, RegistroGnre},
        {&T::PaginaConversoesCfop, &T::DBGrid94, "TabSheet19",
         "CADASTRO DE CONVERSÕES DE CFOP DE ENTRADA PARA CFOP DE SAÍDA",
         [](T&, const QString& o) { return Modulo().Aud_CsConverteCfop(o, TInfFiltro()); }, 500,
         "DBGrid94 BitBtn173 Button281 Button282 Button283 GroupBoxConversoesCfop BitBtn174 BitBtn175 "
         "LabelOpConversoesCfop EditConvOrigem EditConvDestino",
         Retorno::Cancela, Duplo::Nada, nullptr, QStringLiteral("AUD_15_CONVERTE_CFOP"), {destinoEscolhido},
         "ERRO ROTINA FrCadastros::BitBtn174: ", nullptr, true, ConversoesCfop},
    };
    // The rows are installed in the order written, and the list ends with this method.
    for (const LinhaPagina& l : linhas) Instala(l);
}

// Makes one page out of one row: it fills a Definicao with the common defaults, lets the row's own
// function change it, builds the page from it, names its controls, ties it to the audit database,
// puts it in its place among the tabs and connects its return button. The member pointers of the
// row are set on the way, so pages installed later and MontaExtras can use them.
CadastroPagina* TFrCadastros::Instala(const LinhaPagina& l) {
    // The position decides the use: 0 grid, 1 return, 2 to 4 the operation buttons, 5 panel, 6
    // confirm, 7 cancel, 8 operation label, 9 key box, 10 onwards the columns. For the UFs,
    // EditUfSigla is at 9 and names the key box, and EditUfNome at 10 names the box of NOME.
    const QStringList n = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
    // A table name is what makes a row a register; without one the page is a plain list and only
    // the first two names are used.
    const bool registro = !l.tabela.isEmpty();
    Definicao d;
    d.titulo = QString::fromUtf8(l.titulo);
    d.tabela = l.tabela;
    d.colunas = l.colunas;
    // From here to the return caption are defaults that the row's own function may replace further
    // down.
    d.forma = registros::Forma::B;
    d.consistencia = false;
    d.larguraMaxima = l.largura;
    d.tituloPainel = QStringLiteral("  EDITA DADOS  ");
    d.rotuloChave = QStringLiteral("Código:");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.nomeGrade = n.value(0);
    d.nomeRetorna = n.value(1);
    // Derived from the grid, so the page of DBGrid20 is called "PaginaDBGrid20"; the names stay
    // distinct as long as no two rows share a grid name.
    d.nomePagina = QStringLiteral("Pagina") + n.value(0);
    if (registro) {
        d.nomeAdiciona = n.value(2);
        d.nomeAltera = n.value(3);
        d.nomeExclui = n.value(4);
        d.nomePainel = n.value(5);
        d.nomeOk = n.value(6);
        d.nomeDesiste = n.value(7);
        d.prefixoErroSalva = QString::fromUtf8(l.prefixo);
        d.textoErroPainel = QStringLiteral("ERRO TFrCadastros::EditaDados_Op: valor do parâmetro operação (");
        // mid(12) drops the leading "ERRO ROTINA " and chopped(2) the last two characters. "ERRO
        // ROTINA TFrCadastros::BitBtn41Click: " leaves "TFrCadastros::BitBtn41Click"; a prefix
        // that ends in a colon and a line break works as well. A prefix of fewer than 14
        // characters would leave chopped more to remove than there is.
        d.textoErroOperacao = QStringLiteral("ERRO ROTINA ") + QString::fromUtf8(l.prefixo).mid(12).chopped(2) +
                              QStringLiteral(": conteúdo da variável da operação inválida: (");
    }
    // Runs after the defaults, so that its values win, and before the page is built, since the
    // page is made from the finished definition. The query is set after it, so a query set by this
    // function would be overwritten.
    if (l.ajuste) l.ajuste(d);
    // Copied because the row is gone when MontaPaginas returns, while the page calls this for as
    // long as the window lives.
    const auto consulta = l.consulta;
    d.consulta = [this, consulta](const QString& ordem) { return consulta(*this, ordem); };

    // Created without a parent; InstalaNoCaminho puts it among the tabs below. From then on
    // findChildren reaches it, which the destructor relies on to release its list.
    auto* p = new CadastroPagina(d);
    this->*l.pagina = p;
    // The grid gets its member as well, because the queries of lower levels ask for the current
    // code through the grid and not through the page.
    this->*l.grade = p->Grade;
    if (registro) {
        p->RotuloOperacao->setObjectName(n.value(8));
        p->EditChave->setObjectName(n.value(9));
        // Counts the boxes that the page really built, as the row's function may have supplied the
        // columns. The loop also stops when the names run out, and any box beyond them keeps the
        // name it had. With three columns, the names 10, 11 and 12 are used.
        for (int i = 0; i < p->Edits.size() && 10 + i < n.size(); ++i) p->Edits[i]->setObjectName(n[10 + i]);
    } else {
        // Lists only: their registers are built with their own pages.
        for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) b->setVisible(false);
    }
    // The audit database: its connection, key procedures and guards.
    p->BancoDeDados = [] { return Modulo().db(); };
    // Connection, transaction and key procedure are passed as functions, so the page asks the
    // module for them when it needs them and does not hold on to pointers taken while the window
    // was being built.
    p->Transacao = [] { return Modulo().tr(); };
    // The page passes the name of the table it inserts into and gets the next code for it from the
    // module.
    p->ProximoCodigo = [](const QString& tabela) { return Modulo().PegaGenProcedure(tabela); };
    if (l.guarda) {
        // The member pointer is copied for the same reason as the query: the row does not outlive
        // the table.
        const auto guarda = l.guarda;
        p->MotivoNaoExcluir = [guarda](const QString& chave) { return (Modulo().*guarda)(chave); };
    }

    // Its place: every page and page control on the path, made when missing.
    const QStringList caminho = Caminho(l.caminho);
    // Yields a function that brings the page to the front through the page controls on its path;
    // it is kept in ativacoes_, where MostraPagina looks it up.
    const auto mostra = registros::InstalaNoCaminho(PageControl1, caminho, p);
    p->setProperty("caminho", caminho.join(QLatin1Char('/')));
    ativacoes_.insert(p, mostra);
    // Without this, a refresh fills the list but leaves the page on show as it is. That suits the
    // lower levels of a walk, whose caller switches the page itself once the list and the headings
    // are ready.
    if (l.ativa) p->AtivaPagina = mostra;

    // "&Retornar".
    CadastroPagina* volta = l.volta ? this->*l.volta : nullptr;
    // Read now and captured by value, which is why the page to go back to must already be
    // installed.
    const Retorno retorno = l.retorno;
    // Fecha and Cancela run the same code below; this property is what sets them apart.
    // keyPressEvent reads it and clicks the return button on Esc only when it is true.
    p->setProperty("botaoCancela", retorno != Retorno::Fecha);
    // The outer lambda copies what it uses, because it runs long after this method has returned.
    // The inner one can take references, as it is run on the spot.
    connect(p, &CadastroPagina::retorna, this, [this, p, retorno, volta] {
        registros::ExecutaTratando([&] {
            switch (retorno) {
            case Retorno::Fecha:
            case Retorno::Cancela:
                // Result 2 means cancelled. The list stays open here: Entrada still lets its
                // caller read the result and the row, and releases the lists of the entry
                // afterwards.
                done(2);
                break;
            case Retorno::LiberaCancela:
                // The query goes back before the dialog closes, so after this kind of return there
                // is no row left to read from the page.
                p->Libera();
                done(2);
                break;
            case Retorno::Volta:
                // Releases the lower list first and then shows the page it came from, whose own
                // list was left open and still stands on its row. The table gives a page to go
                // back to in each row of this kind.
                p->Libera();
                MostraPagina(volta);
                break;
            }
        });
    });
    // A double click on a row.
    if (l.duplo == Duplo::Confirma) connect(p, &CadastroPagina::escolhe, this, [this] { done(1); });
    // The pointer is also in the member named by the row, so MontaPaginas can ignore the result.
    return p;
}

// Does nothing for a page that was not installed, null included, since ativacoes_ has no entry for
// it. It only switches what is on show; the list has to be opened or refreshed by the caller.
void TFrCadastros::MostraPagina(CadastroPagina* p) {
    const auto i = ativacoes_.constFind(p);
    if (i != ativacoes_.constEnd()) i.value()();
}

// Controls of the pages beyond their grids and panels.
void TFrCadastros::MontaExtras() {
    const auto botao = [](QWidget* pai, const char* nome, const QString& rotulo) {
        auto* b = new QPushButton(rotulo, pai);
        b->setObjectName(QString::fromLatin1(nome));
        // Inside a dialog Qt makes push buttons react to Enter by default. Switched off, Enter in
        // a filter box such as Edit185 runs the filter and does not press a button as well.
        b->setAutoDefault(false);
        return b;
    };
    // Creates the label empty; its text is set later, when a row is read or a level is opened.
    const auto rotulo = [](QWidget* pai, const char* nome) {
        auto* r = new QLabel(pai);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };
    // Position 1 puts the control below the first item of the page. A second call for the same
    // page lands above the control of the first call. The layout of the page has to be a
    // QVBoxLayout, or the cast gives null.
    const auto acima = [](CadastroPagina* p, QWidget* w) {
        qobject_cast<QVBoxLayout*>(p->layout())->insertWidget(1, w);
    };

    // The close buttons of the UF and CFOP pages and the conversion
    // sub-page's return read "&Retorna".
    for (CadastroPagina* p : {PaginaUfs, PaginaCfop, PaginaConverteCfopFiltro})
        p->BotaoRetorna->setText(QStringLiteral("&Retorna"));
    // UFs and the hours between them.
    MontaExtrasUfs();
    MontaExtrasPercursos();
    MontaExtrasEmitentes();
    MontaExtrasSitTributaria();
    MontaExtrasMunicipios();
    MontaExtrasContribOs();
    MontaExtrasLimitesVendas();
    MontaExtrasEcfs();
    MontaExtrasReducoes();
    MontaExtrasAgentes();
    MontaExtrasReceitas();
    MontaExtrasGnre();
    MontaExtrasDaes();

    // CFOP: the filter (field and value) and the conversion sub-page.
    {
        // PaginaCfop exists because MontaPaginas has already run. Its query reads ComboBox4 and
        // Edit185, and FiltroDe treats the two as no filter while they are still null.
        CadastroPagina* p = PaginaCfop;
        ComboBox4 = new QComboBox(p);
        ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
        Edit185 = new QLineEdit(p);
        Edit185->setObjectName(QStringLiteral("Edit185"));
        Button117 = botao(p, "Button117", QStringLiteral("Tabela de Conversão de CFOP´s"));
        // Inserting at count() - 1 puts each control just before the last item, which keeps its
        // place at the end. With five items the label goes in at 4; the bar then has six, and the
        // combo goes in at 5, right after the label.
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, new QLabel(QStringLiteral(" FILTRO DE DADOS "), p));
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, ComboBox4);
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, Edit185);
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, Button117);
        // The handlers are run through ExecutaTratando because they can throw, as Modulo does
        // without a module, and Qt does not support an exception that leaves a slot.
        connect(Edit185, &QLineEdit::returnPressed, this, [this] { registros::ExecutaTratando([this] { Edit185Enter(); }); });
        connect(Button117, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button117Click(); }); });
        // The table marks this page Proprio, so its double click has to be connected here.
        connect(p, &CadastroPagina::escolhe, this, [this] { registros::ExecutaTratando([this] { DBGrid47DblClick(); }); });
        // The register: its code takes four digits; the check before a
        // save knows the code the operation started on.
        ui::DefineMaximo(p->EditChave, 4);
        p->Consistencia = [this] { return ConsisteCadCfop(); };
        // Called with the operation number once the panel has been filled. The consistency check
        // depends on it: as the CFOP itself may be changed, the code now in the box does not tell
        // which row the operation began with.
        p->DepoisDePreencher = [this](int op) { PreencheChaveCfop(op); };
        // Stands in for the standard question, which RegistroCfop has switched off; without this
        // hook the page would have no question of its own to ask.
        p->PerguntaPropria = [this](int op, const QString& codigo) { return PerguntaCadCfop(op, codigo); };
        auto* exporta = botao(p, "Button190", QStringLiteral("Exporta TXT"));
        auto* importa = botao(p, "Button191", QStringLiteral("IMporta TXT"));
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, exporta);
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, importa);
        connect(exporta, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button190Click(); }); });
        connect(importa, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button191Click(); }); });
        // A click on a title passes the field name of that column as the order, so the list is
        // read again from the database and not sorted in the grid.
        connect(DBGrid47, &ui::DBGrid::titleClicked, this, [this](int coluna) {
            registros::ExecutaTratando([this, coluna] { AbreCadCfop(DBGrid47->Column(coluna).FieldName()); });
        });

        CadastroPagina* c = PaginaConverteCfopFiltro;
        ComboBox5 = new QComboBox(c);
        ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
        Edit186 = new QLineEdit(c);
        Edit186->setObjectName(QStringLiteral("Edit186"));
        c->BarraBotoes->insertWidget(c->BarraBotoes->count() - 1, ComboBox5);
        c->BarraBotoes->insertWidget(c->BarraBotoes->count() - 1, Edit186);
        connect(Edit186, &QLineEdit::returnPressed, this, [this] { registros::ExecutaTratando([this] { Edit186Enter(); }); });
        // Every change of the conversion table seen here reloads the
        // conversion list once the CFOP picker closes: a written add or
        // alteration, and a deletion confirmed (the pairs have no guard: the
        // deletion always goes ahead).
        c->DepoisDeGravar = [this](int, const QString&) { ConverteCfopAlterada = true; };
        // Uses the deletion guard as a notice: the flag is set and 0 lets the deletion go on. It
        // is set before the row is deleted, so a deletion that then fails also causes a reload.
        // The table gives this page no guard, so none is replaced here.
        c->MotivoNaoExcluir = [this](const QString&) {
            ConverteCfopAlterada = true;
            return 0;
        };
        // The descriptions of the codes beside the panel's boxes.
        LabelDescOrigem = rotulo(c->Painel, "LabelDescOrigem");
        LabelDescDestino = rotulo(c->Painel, "LabelDescDestino");
        for (QLabel* r : {LabelDescOrigem, LabelDescDestino}) {
            QFont fr = r->font();
            fr.setBold(true);
            r->setFont(fr);
        }
        // The codes are typed, or picked by the "<<<" beside them once the
        // audit query window has plugged its picker in.
        Button122 = botao(c->Painel, "Button122", QStringLiteral("<<<"));
        Button123 = botao(c->Painel, "Button123", QStringLiteral("<<<"));
        // AreaExtra takes the controls in this order, each button followed by its description,
        // origin first.
        for (QWidget* w : {static_cast<QWidget*>(Button122), static_cast<QWidget*>(LabelDescOrigem),
                           static_cast<QWidget*>(Button123), static_cast<QWidget*>(LabelDescDestino)})
            c->AreaExtra->addWidget(w);
        for (QPushButton* b : {Button122, Button123}) b->setEnabled(false);
        connect(Button122, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button122Click(); }); });
        connect(Button123, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button123Click(); }); });
        // Runs each time the panel is filled, so the descriptions follow the row. On an addition
        // (operation 1) or with an empty grid there is no row to describe and both are cleared.
        c->DepoisDePreencher = [this, c](int op) {
            const bool linha = op != 1 && !c->GradeVazia();
            // Must be called only when there is a row; the conditional expressions below see to
            // that, since they evaluate it only if "linha" is true.
            const auto campo = [c](const char* nome) {
                return std::as_const(*c->Dados()).FieldByName(QLatin1String(nome)).AsString();
            };
            LabelDescOrigem->setText(text::TextoParaJanela(linha ? campo("DESCRICAO_ORIGEM") : QString()));
            LabelDescDestino->setText(text::TextoParaJanela(linha ? campo("DESCRICAO_DESTINO") : QString()));
            // Tested on each filling and not once at construction, because the picker may be
            // plugged in after the window has been built.
            for (QPushButton* b : {Button122, Button123}) b->setEnabled(bool(EscolheCfopConsulta));
        };
        connect(DBGrid62, &ui::DBGrid::titleClicked, this, [this](int coluna) {
            registros::ExecutaTratando([this, coluna] { AbreConverteCfop(DBGrid62->Column(coluna).FieldName()); });
        });
        // Runs in parallel with the array of actions below: entry 0, "Button118", gets action 0,
        // Button118Click. A button added to one has to be added to the other at the same place,
        // and the bound of the loop raised.
        const std::pair<const char*, const char*> transferencias[] = {
            {"Button118", "Exporta Comando SQL"}, {"Button119", "IMPORTA Comando SQL"},
            {"Button120", "Exporta TXT"}, {"Button121", "IMPORTA TXT"}};
        const std::function<void()> acoes[] = {[this] { Button118Click(); }, [this] { Button119Click(); },
                                               [this] { Button120Click(); }, [this] { Button121Click(); }};
        for (int i = 0; i < 4; ++i) {
            auto* b = botao(c, transferencias[i].first, QString::fromUtf8(transferencias[i].second));
            c->BarraBotoes->insertWidget(c->BarraBotoes->count() - 1, b);
            // The action is copied into the lambda because the array ends with this block, while
            // the button can be clicked as long as the window exists.
            const std::function<void()> acao = acoes[i];
            connect(b, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        }
    }

    // Entry-to-exit conversions: both codes come from the CFOP pickers, with
    // their descriptions beside; the in-memory list follows a change once
    // the window closes.
    {
        // Works on the same table as the conversion page above, but with pickers only, a "Ver"
        // operation and a change flag of its own, so the two in-memory consequences are kept
        // apart.
        CadastroPagina* c = PaginaConversoesCfop;
        LabelConvOrigem = rotulo(c->Painel, "LabelConvOrigem");
        LabelConvDestino = rotulo(c->Painel, "LabelConvDestino");
        Button285 = botao(c->Painel, "Button285", QStringLiteral("<<<"));
        Button286 = botao(c->Painel, "Button286", QStringLiteral("<<<"));
        // Disabled until the audit query window plugs its picker in.
        for (QPushButton* b : {Button285, Button286}) b->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(Button285), static_cast<QWidget*>(LabelConvOrigem),
                           static_cast<QWidget*>(Button286), static_cast<QWidget*>(LabelConvDestino)})
            c->AreaExtra->addWidget(w);
        // Called because ConversoesCfop turned the check on in the definition.
        c->Consistencia = [this] { return ConsisteConverteCfop(); };
        c->DepoisDePreencher = [this, c](int op) {
            // The origin is the key, which the definition calls typed; here it is locked on each
            // filling, so that Button285 is the way to set it. The box of the destination is
            // read-only through its column.
            c->EditChave->setReadOnly(true);
            const bool linha = op != 1 && !c->GradeVazia();
            const auto campo = [c](const char* nome) {
                return std::as_const(*c->Dados()).FieldByName(QLatin1String(nome)).AsString();
            };
            LabelConvOrigem->setText(text::TextoParaJanela(linha ? campo("DESCRICAO_ORIGEM") : QString()));
            LabelConvDestino->setText(text::TextoParaJanela(linha ? campo("DESCRICAO_DESTINO") : QString()));
            // Viewing is operation 4 and changes nothing, so the pickers stay off there even when
            // one is plugged in.
            for (QPushButton* b : {Button285, Button286}) b->setEnabled(op != 4 && EscolheCfopConsulta);
        };
        c->DepoisDeGravar = [this](int, const QString&) { ConversoesAlteradas = true; };
        // As on the other conversion page, returning 0 lets the deletion go on and the flag
        // records that the list in memory may be out of date.
        c->MotivoNaoExcluir = [this](const QString&) {
            ConversoesAlteradas = true;
            return 0;
        };
        connect(Button285, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button285Click(); }); });
        connect(Button286, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button286Click(); }); });
        const std::pair<const char*, const char*> transferencias[] = {
            {"Button287", "EXPORTA SQL"}, {"Button288", "Importa SQL"}, {"Button289", "EXPORTA TXT"},
            {"Button290", "Importa TXT"}};
        // The order has to match the names above: export and import of SQL first, then export and
        // import of text.
        const std::function<void()> acoes[] = {[this] { Button287Click(); }, [this] { Button288Click(); },
                                               [this] { Button289Click(); }, [this] { Button290Click(); }};
        for (int i = 0; i < 4; ++i) {
            auto* b = botao(c, transferencias[i].first, QString::fromUtf8(transferencias[i].second));
            c->BarraBotoes->insertWidget(c->BarraBotoes->count() - 1, b);
            const std::function<void()> acao = acoes[i];
            connect(b, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        }
    }

    // Categories: the kind combo fills the DC field.
    {
        CadastroPagina* p = PaginaCatApuIcms;
        // The box that the page built for the DC column. It is read-only, so what is saved in DC
        // comes from the combo beside it, by way of ComboBox3Change.
        Edit133 = p->Edit(QStringLiteral("DC"));
        ComboBox3 = new QComboBox(p->Painel);
        ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
        ComboBox3->addItems({QStringLiteral("D - Débito"), QStringLiteral("C - Crédito"),
                             QStringLiteral("X - Redução do saldo devedor")});
        p->AreaExtra->addWidget(ComboBox3);
        p->AreaExtra->addWidget(
            new QLabel(QStringLiteral("D - para débito, C- para crédito e X - redução saldo devedor"), p->Painel));
        // "activated" is sent only when the user picks an entry, not when code moves the
        // selection, so setting the combo to match a row does not start a change of the field.
        connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    }

    // Routes: the audit's title above the list.
    Panel37 = rotulo(PaginaDistancias, "Panel37");
    Panel37->setText(QStringLiteral("CADASTROS GERAIS - USO DE TODO ESTE SISTEMA"));
    // Goes in under the first item of the page, above the list.
    acima(PaginaDistancias, Panel37);

    // Company MVA tables: the register editing of the five levels.
    MontaExtrasMva();

    // Municipalities: "IMporta TXT".
    Button21 = botao(PaginaMunicipios, "Button21", QStringLiteral("IMporta TXT"));
    PaginaMunicipios->BarraBotoes->insertWidget(PaginaMunicipios->BarraBotoes->count() - 1, Button21);
    connect(Button21, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button21Click(); }); });

    // MVA: the context line above the levels, the titles of the sub-item
    // page and the rate boxes of TabSheet5_7; the walk down the levels.
    {
        // The page exists because the paths of the MVA rows start with it; it is found by that
        // name, so renaming it in the table means renaming it here.
        QWidget* tab5 = PageControl1->pageByName(QStringLiteral("TabSheet5"));
        Label265 = rotulo(tab5, "Label265");
        // Position 0 of the outer tab, above its page control, keeps this line in view while the
        // levels beneath it change.
        qobject_cast<QVBoxLayout*>(tab5->layout())->insertWidget(0, Label265);
        // The header box of each level below the validities, one line per
        // level opened above it.
        const auto caixaTitulos = [&](CadastroPagina* p, const QString& titulo,
                                      std::initializer_list<std::pair<QLabel**, const char*>> linhas) {
            auto* caixa = new QGroupBox(titulo, p);
            auto* lt = new QVBoxLayout(caixa);
            // Each entry pairs the address of a label member with its object name; the label is
            // created and stored through the address, so that MostraTitulosMva can fill it later.
            for (auto [membro, nome] : linhas) {
                *membro = rotulo(caixa, nome);
                lt->addWidget(*membro);
            }
            acima(p, caixa);
        };
        caixaTitulos(PaginaGruposMva, QStringLiteral(" VIGÊNCIA  "), {{&Label155, "Label155"}});
        caixaTitulos(PaginaSubgruposMva, QStringLiteral(" grupo mva "), {{&Label156, "Label156"}, {&Label30, "Label30"}});
        caixaTitulos(PaginaItensMva, QStringLiteral(" grupo mva "),
                     {{&Label157, "Label157"}, {&Label31, "Label31"}, {&Label33, "Label33"}});
        caixaTitulos(PaginaSubitensMva, QStringLiteral(" grupo mva "),
                     {{&Label158, "Label158"}, {&Label32, "Label32"}, {&Label34, "Label34"}, {&Label35, "Label35"},
                      {&Label407, "Label407"}});
        // Found by the name it has in the paths of the table. The result is used without a test,
        // so that name has to exist.
        ui::PageControl* pc5 = Controle(QStringLiteral("PageControlTab5"));
        // A plain widget and not a CadastroPagina, hence built by hand: it has no row in the table
        // and no entry in ativacoes_, so MostraPagina cannot bring it up.
        auto* tab57 = new QWidget;
        tab57->setObjectName(QStringLiteral("TabSheet5_7"));
        auto* l57 = new QVBoxLayout(tab57);
        for (auto [membro, nome, legenda] :
             {std::tuple{&Edit194, "Edit194", "Com Alíquota de 4%"}, std::tuple{&Edit195, "Edit195", "Com Alíquota de 7%"},
              std::tuple{&Edit196, "Edit196", "Com Alíquota de 12%"}}) {
            l57->addWidget(new QLabel(QString::fromUtf8(legenda), tab57));
            *membro = new QLineEdit(tab57);
            (*membro)->setObjectName(QString::fromLatin1(nome));
            l57->addWidget(*membro);
        }
        l57->addStretch();
        pc5->addPage(tab57, QStringLiteral("TabSheet5_7"));
        TabSheet5_7 = tab57;
        // Its subitems and the reuse sets of their margins.
        MontaReusoMva();
        // A level opens on the current row of the level above; a grid
        // without a row opens nothing.
        const auto desce = [this](CadastroPagina* de, void (TEstrutTitMva::*titulo)(const fb::Query&),
                                  void (TFrCadastros::*abre)(const QString&), CadastroPagina* para) {
            // One step down the levels: check the row, note its title, open the list below, fill
            // in the labels, switch the page. The title has to be taken while the upper grid still
            // stands on the chosen row, and the labels have to be filled after it.
            connect(de, &CadastroPagina::escolhe, this, [this, de, titulo, abre, para] {
                registros::ExecutaTratando([=, this] {
                    // An empty code means no list, no row or a null CODIGO. Stopping here keeps
                    // the level below from opening on an empty parent code and the titles from
                    // changing.
                    if (CodigoAtual(de->Grade).isEmpty())
                        throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
                    // Going down from the validities starts a new path.
                    if (de == PaginaVigenciasMva) TitulosMva.Limpa();
                    // Null for the step from items to sub-items, which adds no title of its own
                    // here.
                    if (titulo) (TitulosMva.*titulo)(*de->Dados());
                    (this->*abre)(QString());
                    MostraTitulosMva();
                    // Groups, sub-groups and items are marked in the table as not showing
                    // themselves, so the page is switched here, when all is ready. The sub-items
                    // page shows itself when its list opens, which is why the last step passes
                    // null.
                    if (para) MostraPagina(para);
                });
            });
        };
        // The four calls form a chain: validity, group, sub-group, item, sub-item. Each page that
        // is left is the return page of the next in the table, so the way back follows the same
        // steps.
        desce(PaginaVigenciasMva, &TEstrutTitMva::CarregaTituloVigencia, &TFrCadastros::AbreGruposMva, PaginaGruposMva);
        desce(PaginaGruposMva, &TEstrutTitMva::CarregaTituloGrupo, &TFrCadastros::AbreSubgruposMva, PaginaSubgruposMva);
        desce(PaginaSubgruposMva, &TEstrutTitMva::CarregaTituloSubgrupo, &TFrCadastros::AbreItensMva, PaginaItensMva);
        desce(PaginaItensMva, nullptr, &TFrCadastros::AbreSubitensMva, nullptr);
    }

    // Document types: group, sub-groups, items.
    connect(PaginaGruposTipoDocto, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid61DblClick(); }); });
    // Both upper levels of the document types are marked Proprio and need a handler; the items
    // page is marked Confirma and closes the window with the chosen row.
    connect(PaginaSubgruposTipoDocto, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid63DblClick(); }); });

    // Assessments and denunciations: the statements of the current row,
    // under a header of its code, number, description and date.
    const auto cabecalho = [&](CadastroPagina* p, std::initializer_list<std::pair<QLabel**, const char*>> rotulos) {
        // The strip lays its labels side by side, unlike the MVA boxes, which stack them. The
        // labels are stored through the addresses given, still empty.
        auto* faixa = new QWidget(p);
        auto* lf = new QHBoxLayout(faixa);
        for (auto [membro, nome] : rotulos) {
            *membro = rotulo(faixa, nome);
            lf->addWidget(*membro);
        }
        acima(p, faixa);
    };
    cabecalho(PaginaDemonstAiNf, {{&Label342, "Label342"}, {&Label343, "Label343"}, {&Label344, "Label344"},
                                  {&Label352, "Label352"}});
    cabecalho(PaginaDemonstDenuncia, {{&Label348, "Label348"}, {&Label349, "Label349"}, {&Label350, "Label350"},
                                      {&Label351, "Label351"}});
    MontaExtrasDocumentos();
    MontaExtrasGruposProd();
    MontaExtrasProdutosGrupo();

    // Filters of the DAE and revenue-code lists.
    const auto radios = [&](CadastroPagina* p, QButtonGroup*& grupo, const char* nome, const QString& titulo,
                            const QStringList& itens) {
        auto* caixa = new QGroupBox(titulo, p);
        caixa->setObjectName(QString::fromLatin1(nome));
        auto* lc = new QHBoxLayout(caixa);
        grupo = new QButtonGroup(caixa);
        for (int i = 0; i < itens.size(); ++i) {
            auto* r = new QRadioButton(itens[i], caixa);
            // The id is the position in the list, and the queries receive it as the number of the
            // filter. Changing the order of the captions would therefore change what each one
            // filters.
            grupo->addButton(r, i);
            lc->addWidget(r);
        }
        // Checks the first button before any signal is connected, so the list starts unfiltered
        // and nothing is reloaded. It also means that the list of captions must not be empty.
        grupo->button(0)->setChecked(true);
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, caixa);
    };
    // Created without entries. Until it is filled its index is -1, which the query of the DAE page
    // reads as no year.
    ComboBox2 = new QComboBox(PaginaDaes);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    PaginaDaes->BarraBotoes->insertWidget(PaginaDaes->BarraBotoes->count() - 1, ComboBox2);
    radios(PaginaDaes, RadioGroup2, "RadioGroup2", QStringLiteral(" FILTRO "),
           {QStringLiteral("Todos os DAEs"), QStringLiteral("Somente Acatados"), QStringLiteral("Somente NÃO Acatados")});
    // A year shows the list in its own order; a filter keeps the order and row.
    connect(ComboBox2, &QComboBox::activated, this,
            [this] { registros::ExecutaTratando([this] { AbreCadDaes(QString()); }); });
    connect(RadioGroup2, &QButtonGroup::idClicked, this,
            [this] { registros::ExecutaTratando([this] { ReabreCadDaes(OrdemCadDaes); }); });
    radios(PaginaReceitas, RadioGroup1, "RadioGroup1", QStringLiteral(" FILTROS "),
           {QStringLiteral("Todas"), QStringLiteral("Somente de antecipações PARCIAIS"),
            QStringLiteral("Somente de antecipações TOTAIS")});
    // An empty order is passed, so changing this filter drops a column order chosen before, unlike
    // the DAE filter, which passes its own on.
    connect(RadioGroup1, &QButtonGroup::idClicked, this,
            [this] { registros::ExecutaTratando([this] { AbreCadReceitasEstaduais(QString()); }); });
}

// ------------------------------------------------------------- the frame

ui::PageControl* TFrCadastros::Controle(const QString& nome) const {
    // Searches the whole window by object name and returns null when nothing has it. The names are
    // those of the paths in the page table.
    return findChild<ui::PageControl*>(nome);
}

// Can be null, for instance on a tab that holds no register page; keyPressEvent tests for that.
CadastroPagina* TFrCadastros::PaginaVisivel() const { return registros::PaginaVisivelEm(PageControl1); }

// Refreshes the texts that may have changed since the window was last shown: the service in hand,
// the path of the database and the title, which replaces the "cadastros" of the constructor. It
// asks for dmarquivos directly and not through Modulo, so without the module the path is blank and
// no exception is thrown.
void TFrCadastros::FormShow() {
    Label242->setText(text::TextoParaJanela(servico.TextoServico()));
    if (auto* caminho = StatusBar1->findChild<QLabel*>(QStringLiteral("PainelBanco")))
        caminho->setText(text::TextoParaJanela(dmarquivos ? dmarquivos->NomeBancoDeDados() : QString()));
    setWindowTitle(Rotinasgerais::TextoVersao());
}

void TFrCadastros::showEvent(QShowEvent* e) {
    // Set before the base class handles the event, so the window appears with its texts in place.
    // Qt can send this event more than once for a window, and repeating FormShow only sets the
    // same texts again.
    FormShow();
    QDialog::showEvent(e);
}

void TFrCadastros::FormKeyPress(QChar tecla) {
    // 27 is the Esc character; other keys are ignored. The result is 2, the same as from the
    // cancelling return buttons.
    if (tecla == QChar(27)) done(2);
}

// Esc clicks the "&Retornar" of the page on show when it is the page's
// cancel button (every one but the two close buttons); otherwise the window
// closes as cancelled.
void TFrCadastros::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // The seed-line tab's "&Retornar" is its cancel button.
        if (BitBtn57 && BitBtn57->isVisibleTo(this)) {
            // Clicks the button and does not call its action, so that whatever is connected to it
            // runs just as it does with the mouse.
            BitBtn57->click();
            return;
        }
        CadastroPagina* p = PaginaVisivel();
        // The button is pressed only if it could be pressed by hand: shown on its page and
        // enabled. A page without the property counts as false and takes the other branch, where
        // the window simply closes with 2.
        if (p && p->property("botaoCancela").toBool() && p->BotaoRetorna->isVisibleTo(p) && p->BotaoRetorna->isEnabled())
            p->BotaoRetorna->click();
        else
            FormKeyPress(QChar(27));
        // Keeps Esc from QDialog, which would close the window with result 0 and not with the 2
        // that means cancelled here.
        return;
    }
    QDialog::keyPressEvent(e);
}

// Shows the window and waits for its result: 1 when a row was confirmed, 2 when it was cancelled
// by a button or Esc, and 0 when it was closed from the title bar.
int TFrCadastros::Mostra() {
    // The window can be shown again and again; clearing the result keeps an earlier 1 from being
    // taken for this time's answer when MostraModal does something other than exec.
    setResult(0);
    // Adds the maximised state to the others without removing them.
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal ? MostraModal() : exec();
}

// Gives the CODIGO of the row a grid stands on, or an empty string for a null grid, one without a
// source, a closed or empty query, or a null field. Callers cannot tell these cases apart; the
// walk down the MVA levels treats them all as no row chosen.
QString TFrCadastros::CodigoAtual(ui::DBGrid* grade) {
    fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    // Standing at the end is not enough to count as rowless; only being at both ends at once is.
    if (!q || !q->Active() || q->IsEmpty() || (q->Eof() && q->Bof())) return QString();
    // The query must have a column with this name, so the method suits only grids whose lists
    // carry a CODIGO.
    const fb::Field f = std::as_const(*q).FieldByName(QStringLiteral("CODIGO"));
    return f.IsNull() ? QString() : f.AsString();
}

// The same code as a number, with 0 for no row, for text that is not a whole number and for one
// too large for an int: "4711" gives 4711, while "" and "99999999999" give 0. A caller therefore
// cannot tell a real code of 0 from a missing one.
int TFrCadastros::CodigoInteiro(ui::DBGrid* grade) {
    const QString c = CodigoAtual(grade);
    bool ok = false;
    const int v = c.toInt(&ok);
    return ok ? v : 0;
}

// Builds a LIKE condition from the field chosen and the text typed, or leaves the filter empty
// when there is no text. The text is not trimmed, so a single blank already counts as a condition.
// Null controls are accepted, because the queries of the CFOP pages name members that MontaExtras
// creates later.
TInfFiltro TFrCadastros::FiltroDe(QComboBox* campo, QLineEdit* valor) const {
    TInfFiltro filtro;
    if (campo && valor && !valor->text().isEmpty()) filtro.FiltroUnico(campo->currentText(), QStringLiteral("LIKE"), valor->text());
    return filtro;
}

// Refreshes a page in the given order. Unless comColuna is true, the selection then goes back to
// the first column; with true, as after a click on a title, the column stays where it was.
void TFrCadastros::Atualiza(CadastroPagina* p, const QString& ordem, bool comColuna) {
    p->AtualizaTela(ordem);
    if (!comColuna) p->Grade->setSelectedIndex(0);
}

// The common course of an entry into the window: open the lists, show the window, let the caller
// read its choice, release the lists. "abre" must leave the right page on show; "le" may be empty
// and gets the result of Mostra.
int TFrCadastros::Entrada(const std::function<void()>& abre, const QList<CadastroPagina*>& libera,
                          const std::function<void(int)>& le) {
    // The lists of the entry go back to the pool however it ends.
    struct Devolve {
        // A reference is enough, as the list belongs to the caller and outlives this call.
        const QList<CadastroPagina*>& paginas;
        // Runs when the method is left, by return or by exception, and so after "le", which can
        // still read the chosen row. A page that its return button has already released is
        // released a second time here.
        ~Devolve() {
            for (CadastroPagina* p : paginas) p->Libera();
        }
    } devolve{libera};
    // If this throws, the window is not shown, but the lists opened so far are still given back.
    abre();
    const int resultado = Mostra();
    // Called for a cancelled window too, so it has to look at the result before it takes a row;
    // after a return that released its list there may be no row at all.
    if (le) le(resultado);
    return resultado;
}
