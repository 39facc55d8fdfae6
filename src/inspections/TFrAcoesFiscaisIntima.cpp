// The intimations of the current fiscal action with their panel, the
// documents each intimation demands with theirs, the lists of the demanded
// and collected documents of the action, the collection of demanded
// documents and the standard intimations.
//
// An intimation is always one of the current action (AcaoFiscalAtual): its
// list, its new rows and the demanded documents of "Documentos Intimados"
// follow it, whatever row the register list shows. "Salva como padrão"
// writes the standard and its documents in one unit, and a collection the
// rows confirmed after its last question.

#include "inspections/TFrAcoesFiscais.h"
#include "inspections/TFrAcoesFiscaisControles.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "records/TIntIntimaDocLivro.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfUsuario.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using acoesfiscais::Caixa;
using janela::Protege;
using Rotinasgerais::Erro;

using namespace acoesfiscais::controles;

namespace {

// The first two names are the tables BitBtn8Click and BitBtn14Click hand to MontaGravacao. The two
// standard tables serve in Button18Click both to draw the next key and to name the INSERT, so key
// and row cannot refer to different tables.
const QString kIntimacoes = QStringLiteral("AA0361_INTIMA_CAD");
const QString kItens = QStringLiteral("AA0362_INT_CAD_ITENS");
const QString kPadroes = QStringLiteral("AA0370_INTIMA_CADP");
const QString kItensPadrao = QStringLiteral("AA0371_INT_CADP_ITENS");
// Shown when a change, an exclusion or "Salva como padrão" is asked for and the grid has no
// current row.
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");







// Column values are read as text, codes included. A code therefore travels through the window as a
// string and becomes a number again only when a command is built.
QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

// A page with its titles, a row of buttons and its grid.
QVBoxLayout* MontaPagina(QWidget* pagina, const QStringList& titulos, const QList<QPushButton*>& botoes) {
    // The layout is installed as the page's own and also returned, so the caller appends what goes
    // below the buttons; the grid is not added here. ConstroiPainelIntimacao depends on this,
    // because it reaches the layout through pagina->layout().
    auto* l = new QVBoxLayout(pagina);
    // Only the first text gets the look of a title; the following ones are plain lines of
    // instruction under it.
    for (int i = 0; i < titulos.size(); ++i)
        l->addWidget(i == 0 ? Titulo(pagina, titulos.at(i)) : new QLabel(titulos.at(i), pagina));
    auto* lb = new QHBoxLayout;
    for (QPushButton* b : botoes) lb->addWidget(b);
    lb->addStretch(1);
    l->addLayout(lb);
    return l;
}

// Gives the text shown beside a chosen servidor: a nome N with cadastro 123 becomes "N (cadastro
// 123)".
QString NomeServidor(const TInfServidor& s) {
    return s.nome + QStringLiteral(" (cadastro ") + s.cadastro + QStringLiteral(")");
}

}  // namespace

// Brings a page to the front from wherever the user is. The two pages of the standards sit in a
// second page control inside TabSheet4_7, so they need three steps: the outer tab, TabSheet4_7,
// then the inner page. A page added to the inner control must be added to this test too, or it
// would be handed to PageControlTab4, which does not hold it.
void TFrAcoesFiscais::MostraPaginaIntimacoes(QWidget* pagina) {
    PageControl1->setActivePage(TabSheet4);
    if (pagina == TabSheet4_7_1 || pagina == TabSheet4_7_2) {
        PageControlTab4->setActivePage(TabSheet4_7);
        PageControlTab4_7->setActivePage(pagina);
    } else {
        PageControlTab4->setActivePage(pagina);
    }
}

// ============================================================= intimations

void TFrAcoesFiscais::ConstroiIntimacoes() {
    // TabSheet4 must already have its layout when this runs. The pages created below are the
    // parents used by ConstroiListasDocumentos, ConstroiItens and ConstroiPadroes, so this method
    // comes before those three.
    QLayout* l4 = TabSheet4->layout();
    l4->addWidget(Titulo(TabSheet4, QStringLiteral("INTIMAÇÕES DA AÇÃO FISCAL")));
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(new QLabel(QStringLiteral("Ação Fiscal: "), TabSheet4));
    Label80 = new QLabel(TabSheet4);
    Label80->setObjectName(QStringLiteral("Label80"));
    faixa->addWidget(Label80, 1);
    // addLayout belongs to the box layout and not to QLayout, hence the cast; it holds only while
    // the layout of TabSheet4 is a QVBoxLayout.
    static_cast<QVBoxLayout*>(l4)->addLayout(faixa);
    PageControlTab4 = new ui::PageControl(TabSheet4);
    PageControlTab4->setObjectName(QStringLiteral("PageControlTab4"));
    l4->addWidget(PageControlTab4);
    TabSheet4_1 = Pagina(PageControlTab4, "TabSheet4_1");
    TabSheet4_2 = Pagina(PageControlTab4, "TabSheet4_2");
    TabSheet4_3 = Pagina(PageControlTab4, "TabSheet4_3");
    TabSheet4_4 = Pagina(PageControlTab4, "TabSheet4_4");
    TabSheet4_5 = Pagina(PageControlTab4, "TabSheet4_5");
    TabSheet4_7 = Pagina(PageControlTab4, "TabSheet4_7");

    BitBtn7 = Botao(TabSheet4_1, "BitBtn7", QStringLiteral("&Retorna"));
    Button4 = Botao(TabSheet4_1, "Button4", QStringLiteral("&Adiciona"));
    Button5 = Botao(TabSheet4_1, "Button5", QStringLiteral("Altera"));
    Button6 = Botao(TabSheet4_1, "Button6", QStringLiteral("Exclui"));
    // Button7 and Button19 are made as unavailable buttons and so have no entry in the table of
    // handlers below.
    Button7 = BotaoIndisponivel(TabSheet4_1, "Button7", QStringLiteral("Importa do CadIntimações(ant)"));
    Button12 = Botao(TabSheet4_1, "Button12", QStringLiteral("Documentos Intimados"));
    Button15 = Botao(TabSheet4_1, "Button15", QStringLiteral("Documentos Arrecadados"));
    Button18 = Botao(TabSheet4_1, "Button18", QStringLiteral("Salva como padrão"));
    Button19 = BotaoIndisponivel(TabSheet4_1, "Button19", QStringLiteral("Carrega do Padrão"));
    Button20 = Botao(TabSheet4_1, "Button20", QStringLiteral("Edita Padrão"));
    QVBoxLayout* l = MontaPagina(TabSheet4_1,
                                 {QStringLiteral("CADASTRO DE INTIMAÇÕES DA AÇÕES FISCAIS"),
                                  QStringLiteral("Duplo clique na grade abaixo para entrar nos ítens da intimação")},
                                 {BitBtn7, Button4, Button5, Button6, Button7, Button12, Button15, Button18, Button19,
                                  Button20});
    // Called between the buttons and the grid, which places the panel between them on the page. It
    // also creates BitBtn8 to BitBtn12, and the table below copies those pointers, so it cannot
    // move after the table.
    ConstroiPainelIntimacao(TabSheet4_1);
    DBGrid2 = Grade(TabSheet4_1, "DBGrid2");
    l->addWidget(DBGrid2, 1);

    // Pairs each button with its handler. The pointers are copied at this moment, so every button
    // listed must already exist.
    const QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>> acoes = {
        {BitBtn7, &TFrAcoesFiscais::BitBtn7Click},   {Button4, &TFrAcoesFiscais::Button4Click},
        {Button5, &TFrAcoesFiscais::Button5Click},   {Button6, &TFrAcoesFiscais::Button6Click},
        {Button12, &TFrAcoesFiscais::Button12Click}, {Button15, &TFrAcoesFiscais::Button15Click},
        {Button18, &TFrAcoesFiscais::Button18Click}, {Button20, &TFrAcoesFiscais::Button20Click},
        {BitBtn8, &TFrAcoesFiscais::BitBtn8Click},   {BitBtn9, &TFrAcoesFiscais::BitBtn9Click},
        {BitBtn10, &TFrAcoesFiscais::BitBtn10Click}, {BitBtn11, &TFrAcoesFiscais::BitBtn11Click},
        {BitBtn12, &TFrAcoesFiscais::BitBtn12Click},
    };
    // Each handler runs inside Protege, so what it throws is met there and not in Qt's event loop.
    // The member pointer is captured as m = m because a structured binding cannot be captured by
    // its bare name before C++20.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid2DblClick(); }); });
}

// Builds the panel shared by inclusion, change and exclusion. It stays hidden until
// EditaDados_OpIntimaCad has filled it for one of the three.
void TFrAcoesFiscais::ConstroiPainelIntimacao(QWidget* pagina) {
    GroupBox3 = new QGroupBox(QStringLiteral(" EDITA DADOS "), pagina);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* l = new QVBoxLayout(GroupBox3);
    Label22 = Titulo(GroupBox3, QStringLiteral("operações"));
    Label22->setObjectName(QStringLiteral("Label22"));
    l->addWidget(Label22);
    auto* grade = new QGridLayout;
    // The boxes are made from the list CaixasIntimacao and kept in its order: the widget at
    // position i edits the column at position i. EditaDados_OpIntimaCad fills them by that index,
    // so neither list may be reordered alone.
    EditsIntimacao = acoesfiscais::MontaCaixas(GroupBox3, grade, acoesfiscais::CaixasIntimacao());
    l->addLayout(grade);
    auto* prepostos = new QGridLayout;
    BitBtn10 = Botao(GroupBox3, "BitBtn10", QStringLiteral("<<<"));
    BitBtn11 = Botao(GroupBox3, "BitBtn11", QStringLiteral("<<<"));
    BitBtn12 = Botao(GroupBox3, "BitBtn12", QStringLiteral("<<<"));
    Label41 = new QLabel(QStringLiteral("NOME PREPOSTO 1"), GroupBox3);
    Label44 = new QLabel(QStringLiteral("NOME PREPOSTO 2"), GroupBox3);
    Label45 = new QLabel(QStringLiteral("NOME PREPOSTO 3"), GroupBox3);
    int linha = 0;
    // The tuples hold copies of the pointers, so the three buttons and labels are created before
    // the loop. The row counter starts at 0 and the caption adds one: row 0 reads "PREPOSTO 1:".
    for (auto [b, n, nome] : {std::tuple{BitBtn10, Label41, "Label41"}, std::tuple{BitBtn11, Label44, "Label44"},
                              std::tuple{BitBtn12, Label45, "Label45"}}) {
        n->setObjectName(QLatin1String(nome));
        prepostos->addWidget(new QLabel(QStringLiteral("PREPOSTO %1:").arg(linha + 1), GroupBox3), linha, 0);
        prepostos->addWidget(b, linha, 1);
        prepostos->addWidget(n, linha, 2);
        ++linha;
    }
    l->addLayout(prepostos);
    auto* botoes = new QHBoxLayout;
    BitBtn8 = Botao(GroupBox3, "BitBtn8", QStringLiteral("&Salva"));
    BitBtn8->setDefault(true);
    BitBtn9 = Botao(GroupBox3, "BitBtn9", QStringLiteral("&Desiste"));
    botoes->addWidget(BitBtn8);
    botoes->addWidget(BitBtn9);
    botoes->addStretch(1);
    l->addLayout(botoes);
    // Appended to the page's layout at this point, which is above the grid because the caller adds
    // DBGrid2 only afterwards.
    pagina->layout()->addWidget(GroupBox3);
    GroupBox3->hide();
}

// Opens the list and also refreshes it: BitBtn8Click calls it again after a write. The heading and
// the query use the same code, so the label always names the action whose rows are listed.
void TFrAcoesFiscais::ConsultaIntimacoesAf(const QString& ordem) {
    const QString codigo = QString::number(AcaoFiscalAtual.CODIGO);
    Label80->setText(text::TextoParaJanela(codigo + QStringLiteral(" - ") + AcaoFiscalAtual.DESCRICAO));
    Liga(DBGrid2, [&] { return Modulo().AaAfIntimaCad(codigo, ordem); });
    MostraPaginaIntimacoes(TabSheet4_1);
}

void TFrAcoesFiscais::Button28Click() { ConsultaIntimacoesAf(QString()); }

// Leaving the page releases the grid's query first. The other "Retorna" handlers follow the same
// order: release the grid being left, then show the page before it.
void TFrAcoesFiscais::BitBtn7Click() {
    Modulo().LiberaGrade(DBGrid2);
    MostraPaginaAcaoFiscal();
}

void TFrAcoesFiscais::DBGrid2DblClick() { ConsultaItensIntimacao(QString()); }

// The operation code is 1 for inclusion, 2 for change and 3 for exclusion. It must be set before
// EditaDados_OpIntimaCad, which reads it to fill the panel, and BitBtn8Click reads it again on
// saving.
void TFrAcoesFiscais::Button4Click() {
    OpIntimaCad = 1;
    BitBtn8->setText(QStringLiteral("ADICIONA"));
    EditaDados_OpIntimaCad();
}

void TFrAcoesFiscais::Button5Click() {
    OpIntimaCad = 2;
    BitBtn8->setText(QStringLiteral("ALTERA"));
    EditaDados_OpIntimaCad();
}

void TFrAcoesFiscais::Button6Click() {
    OpIntimaCad = 3;
    BitBtn8->setText(QStringLiteral("EXCLUI"));
    EditaDados_OpIntimaCad();
}

// Giving up only hides the panel. Nothing has been written by then, and the texts left in the
// boxes are replaced the next time the panel opens.
void TFrAcoesFiscais::BitBtn9Click() { GroupBox3->hide(); }

void TFrAcoesFiscais::EditaDados_OpIntimaCad() {
    const QList<Caixa>& caixas = acoesfiscais::CaixasIntimacao();
    LimitaAsColunas(caixas, EditsIntimacao, DBGrid2);
    // Inclusion is settled before the grid is looked at, because it needs no current row; the
    // first intimation of an action is added while the list is still empty.
    if (OpIntimaCad == 1) {
        Label22->setText(QStringLiteral("INCLUSÃO"));
        // All boxes are emptied first and the code of the action is put in afterwards; the other
        // way round the loop would wipe it.
        for (QWidget* e : std::as_const(EditsIntimacao)) PoeTexto(e, QString());
        PoeTexto(CaixaIntimacao("COD_ACAOFISCAL"), QString::number(AcaoFiscalAtual.CODIGO));
        // A new row has no code yet. Without this, the code left by an earlier change or exclusion
        // would still be passed to MontaGravacao.
        codIntimaPainel_.clear();
        GroupBox3->show();
        CaixaIntimacao("PERIODO")->setFocus();
        return;
    }
    const fb::Query* q = LinhaAtual(DBGrid2);
    if (!q) {
        ui::dialogs().Message(kVazia);
        return;
    }
    Label22->setText(OpIntimaCad == 2 ? QStringLiteral("ALTERACÃO") : QStringLiteral("EXCLUSÃO"));
    const QString preposto = Campo(*q, "COD_PREPOSTO1");
    // A row without COD_PREPOSTO1 costs no query; the lookup runs only when there is a code to
    // look up.
    const TInfServidor s = preposto.isEmpty() ? TInfServidor() : Modulo().VistPegaDadosServidor(preposto);
    Label41->setText(text::TextoParaJanela(s.Ok() ? NomeServidor(s) : QStringLiteral("servidor não cadastrado")));
    // Box i receives the column named at position i, so a box added to CaixasIntimacao is filled
    // here without further code, provided the query of the grid returns its column.
    for (int i = 0; i < caixas.size(); ++i) PoeTexto(EditsIntimacao.at(i), Campo(*q, caixas.at(i).coluna));
    // The key of the row is kept from the moment the panel opens. BitBtn8Click saves with this
    // copy and not with the grid's current row, so moving in the grid while the panel is open does
    // not change which intimation is written.
    codIntimaPainel_ = Campo(*q, "CODIGO");
    GroupBox3->show();
    // An exclusion shows the row only for reading before the confirmation, so no box takes the
    // focus.
    if (OpIntimaCad == 2) CaixaIntimacao("PERIODO")->setFocus();
}

void TFrAcoesFiscais::BitBtn8Click() {
    // The path is check, question, command, reload, hide. The operation is copied first, so one
    // value decides every step.
    const int op = OpIntimaCad;
    const QList<Caixa>& caixas = acoesfiscais::CaixasIntimacao();
    // An exclusion skips the check of the boxes. When the check fails the panel stays open with
    // what was typed.
    if ((op == 1 || op == 2) && !Confere(caixas, EditsIntimacao)) return;
    // The question borrows the panel's title, for example "você está propondo uma INCLUSÃO.
    // Confirma esta operação". Answering No closes the panel and so drops the edits, unlike a
    // failed check.
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label22->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBox3->hide();
        return;
    }
    // A new intimation is registered now; a changed one keeps its date and
    // time from its boxes.
    const auto registro = [](const Caixa& c, const QString&) {
        // Both values are already SQL text when they leave this function, the date through
        // TrataDataFirebird and the time through TrataStringFirebird.
        if (qstrcmp(c.coluna, "DATA_CAD") == 0) return Rotinasgerais::TrataDataFirebird(Rotinasgerais::DataAtualTexto());
        if (qstrcmp(c.coluna, "HORA_CAD") == 0) return Rotinasgerais::TrataStringFirebird(Rotinasgerais::HoraAtualTexto());
        return QString();
    };
    try {
        // MontaGravacao leaves the command in ListaSql and tells whether there is one to send.
        // When it answers false nothing is sent, yet the list is still reloaded and the panel
        // closed. The member pointer gives it the query that can find a reason to refuse an
        // exclusion.
        if (MontaGravacao(op, kIntimacoes, caixas, EditsIntimacao, codIntimaPainel_,
                          &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntima, 33, registro))
            Modulo().EnviaComandoDb(ListaSql);
    } catch (const std::exception& e) {
        // The error is thrown again with the routine's name in front. This also leaves the method
        // before the reload, so after a failed write the panel is still open with its texts.
        throw Erro(QStringLiteral("ERRO ROTINA FrAcoesFiscais::BitBtn8Click: ") + consulta::TextoDoErro(e));
    }
    ConsultaIntimacoesAf(QString());
    GroupBox3->hide();
}

// Shared by the three "<<<" buttons. The box receives the cadastro, which is what gets saved; the
// label only shows the name. If no servidor is chosen, both stay as they were. The column given
// must be one of CaixasIntimacao, since the box is found by it.
void TFrAcoesFiscais::PegaPreposto(const char* coluna, QLabel* nome) {
    const TInfServidor s = JanelaSobDemanda(FrCadastrosApl).SelecionaServidor();
    if (!s.Ok()) return;
    PoeTexto(CaixaIntimacao(coluna), s.cadastro);
    nome->setText(text::TextoParaJanela(NomeServidor(s)));
}

// Each button ties one column to the label in the same row of the panel; a column paired with
// another label would show the name beside the wrong preposto.
void TFrAcoesFiscais::BitBtn10Click() { PegaPreposto("COD_PREPOSTO1", Label41); }
void TFrAcoesFiscais::BitBtn11Click() { PegaPreposto("COD_PREPOSTO2", Label44); }
void TFrAcoesFiscais::BitBtn12Click() { PegaPreposto("COD_PREPOSTO3", Label45); }

// ------------------------------------------------ the documents of the action

void TFrAcoesFiscais::Button12Click() {
    // Without a current action the code goes on empty, and ConsultaItensIntimaAf answers that with
    // an error instead of running a query.
    ConsultaItensIntimaAf(AcaoFiscalAtual.Ok() ? QString::number(AcaoFiscalAtual.CODIGO) : QString(), QString());
}

// Lists the demanded documents of all the intimations of one action, whereas
// ConsultaItensIntimacao lists those of a single intimation.
void TFrAcoesFiscais::ConsultaItensIntimaAf(const QString& codacao, const QString& ordem) {
    if (codacao.isEmpty())
        throw Erro(QStringLiteral("ERRO ROTINA TFrAcoesFiscais::ConsultaItensIntimaAf: \nVariável codacao está vazia"));
    Liga(DBGrid4, [&] { return Modulo().AaAfIntimaTodosItens(codacao, ordem); });
    MostraPaginaIntimacoes(TabSheet4_3);
}

void TFrAcoesFiscais::Button15Click() {
    const fb::Query* q = LinhaAtual(DBGrid2);
    if (!q) return;
    // The action is taken from the current row of the intimations, so with an empty list the
    // button does nothing and gives no message.
    const QString acao = Campo(*q, "COD_ACAOFISCAL");
    Liga(DBGrid6, [&] { return Modulo().AbreItensArrecIntimaAf(acao, QString()); });
    MostraPaginaIntimacoes(TabSheet4_5);
}

void TFrAcoesFiscais::ConstroiListasDocumentos() {
    // Builds three pages. The first two are steps of one task: documents are selected in DBGrid4
    // and confirmed in DBGrid5. The third lists what was collected in the whole action and is
    // reached from the intimations page.
    BitBtn17 = Botao(TabSheet4_3, "BitBtn17", QStringLiteral("&Retorna"));
    Button13 = Botao(TabSheet4_3, "Button13", QStringLiteral("Registra arrecadação de ítens da intimação"));
    QVBoxLayout* l3 = MontaPagina(
        TabSheet4_3,
        {QStringLiteral("CONSULTA ÍTENS DA INTIMAÇÃO DA AÇÃO FISCAL"),
         QStringLiteral("Selecione uma ou mais linhas abaixo para cadastrar a arrecadação dos documentos selecionados")},
        {BitBtn17, Button13});
    DBGrid4 = Grade(TabSheet4_3, "DBGrid4");
    // Several rows may be marked because Button13Click works on the selected rows and not on the
    // current one.
    DBGrid4->setMultiSelect(true);
    l3->addWidget(DBGrid4, 1);

    BitBtn18 = Botao(TabSheet4_4, "BitBtn18", QStringLiteral("&Retorna"));
    Button14 = Botao(TabSheet4_4, "Button14", QStringLiteral("Confirma a arrecadação"));
    QVBoxLayout* l4 = MontaPagina(TabSheet4_4, {QStringLiteral("ÍTENS ARRECADADOS DAS INTIMAÇÕES DA AÇÃO FISCAL")},
                                  {BitBtn18, Button14});
    DBGrid5 = Grade(TabSheet4_4, "DBGrid5");
    l4->addWidget(DBGrid5, 1);

    BitBtn19 = Botao(TabSheet4_5, "BitBtn19", QStringLiteral("&Retorna"));
    Button16 = Botao(TabSheet4_5, "Button16", QStringLiteral("Imprime TERMO DE ARRECAÇÃO"));
    Button17 = Botao(TabSheet4_5, "Button17", QStringLiteral("Imprime TERMO DE DEVOLUÇÃO"));
    QVBoxLayout* l5 = MontaPagina(TabSheet4_5, {QStringLiteral("LISTA DE DOCUMENTOS ARRECADADOS NA AÇÃO FISCAL")},
                                  {BitBtn19, Button16, Button17});
    DBGrid6 = Grade(TabSheet4_5, "DBGrid6");
    l5->addWidget(DBGrid6, 1);
    connect(BitBtn17, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn17Click(); }); });
    connect(Button13, &QPushButton::clicked, this, [this] { Protege([this] { Button13Click(); }); });
    connect(BitBtn18, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn18Click(); }); });
    connect(Button14, &QPushButton::clicked, this, [this] { Protege([this] { Button14Click(); }); });
    connect(BitBtn19, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn19Click(); }); });
    connect(Button16, &QPushButton::clicked, this, [this] { Protege([this] { Button16Click(); }); });
    connect(Button17, &QPushButton::clicked, this, [this] { Protege([this] { Button17Click(); }); });
}

void TFrAcoesFiscais::BitBtn17Click() {
    // Releases only DBGrid4; the list of intimations in DBGrid2 was left open and is shown again
    // without a new query.
    Modulo().LiberaGrade(DBGrid4);
    MostraPaginaIntimacoes(TabSheet4_1);
}

// ------------------------------------------------ the collection of documents

void TFrAcoesFiscais::Button13Click() {
    // With no row marked there is nothing to collect and the click ends quietly.
    if (DBGrid4->SelectedRows().isEmpty()) return;
    // The codes of the marked rows come back as one comma-separated text, which the next method
    // splits again.
    const QString lista = Rotinasfirebird::FiltroLinhasGrid(DBGrid4, QStringLiteral("CODIGO"));
    if (!lista.isEmpty()) ConsultaItensParaArrecadar(lista);
}

void TFrAcoesFiscais::ConsultaItensParaArrecadar(const QString& lista) {
    if (lista.isEmpty()) return;
    // Any number of codes: the query groups them as the database takes IN
    // lists.
    QStringList codigos;
    // Empty pieces are dropped and blanks around a code removed, so "12, 15,,20" gives the three
    // codes 12, 15 and 20.
    for (const QString& c : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) codigos << c.trimmed();
    Liga(DBGrid5, [&] { return Modulo().AbreItensIntimaAfFiltro(codigos, QString()); });
    MostraPaginaIntimacoes(TabSheet4_4);
}

void TFrAcoesFiscais::BitBtn18Click() {
    // DBGrid4 was not released on the way here, so the user returns to the same list of demanded
    // documents.
    Modulo().LiberaGrade(DBGrid5);
    MostraPaginaIntimacoes(TabSheet4_3);
}

void TFrAcoesFiscais::Button14Click() {
    fb::Query* q = DBGrid5->DataSet();
    // Covers a grid without a query, a closed query and one with no rows; none of them asks or
    // writes anything.
    if (!q || !q->Active() || q->IsEmpty()) return;
    Tdmarquivosapl& dm = Modulo();
    // Every row is asked first; the rows answered Yes are then written in
    // one unit. An item collected before is not collected again.
    QStringList comandos, jaArrecadados;
    // The loop walks the grid's own query and so moves its current row; the position is kept here
    // to be put back afterwards.
    const int linha = q->RecNo();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString item = Campo(*q, "CODIGO");
        // Tested before a key is drawn and before the question, so an item already collected costs
        // neither. Its code goes to the list reported at the end.
        if (dm.ItemIntimaAfArrecadado(item)) {
            jaArrecadados << item;
            continue;
        }
        // The key has to exist before the question, because the question shows the complete
        // command with the key in it. If the answer is No, command and key are dropped together.
        const int chave = dm.ProximoCodigo(QStringLiteral("AA0363_INT_ITENS_ARREC"));
        const QStringList linhas = {QStringLiteral("INSERT INTO AA0363_INT_ITENS_ARREC"),
                                    QStringLiteral("( "),
                                    QStringLiteral("CODIGO, "),
                                    QStringLiteral("COD_ITEM_INTIMA, "),
                                    QStringLiteral("OBS, "),
                                    QStringLiteral("CONTROLE "),
                                    QStringLiteral(")"),
                                    QStringLiteral(" VALUES ("),
                                    QString::number(chave) + QStringLiteral(","),
                                    consulta::InteiroSql(item) + QStringLiteral(","),
                                    QStringLiteral("'',"),
                                    QStringLiteral("NULL"),
                                    QStringLiteral(")")};
        // The same text is shown in the question and sent to the database, so what the user
        // confirms is exactly what is executed.
        const QString texto = linhas.join(QLatin1Char('\n'));
        if (Rotinasgerais::Pergunta(texto)) comandos << texto;
    }
    // The row is restored before the write, so the grid keeps its place even if the write fails. A
    // position of zero or less is not a row to return to.
    if (linha > 0) q->setRecNo(linha);
    try {
        // Reached also when no row was confirmed; the list of commands is then empty.
        dm.EnviaComandosDbUnidade(comandos);
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA FrAcoesFiscais::Button14Click: ") + consulta::TextoDoErro(e));
    }
    // Told only after the write has succeeded, since an error leaves the method earlier. Codes 12
    // and 15 appear as "12, 15".
    if (!jaArrecadados.isEmpty())
        ui::dialogs().Message(QStringLiteral("ítens já arrecadados, não registrados de novo: ") +
                              jaArrecadados.join(QStringLiteral(", ")));
}

void TFrAcoesFiscais::BitBtn19Click() {
    Modulo().LiberaGrade(DBGrid6);
    MostraPaginaIntimacoes(TabSheet4_1);
}

// ================================================ the items of an intimation

void TFrAcoesFiscais::ConstroiItens() {
    // Builds the page for the documents of one intimation with the same pattern as the
    // intimations: buttons, hidden panel, grid. TabSheet4_2 must exist already.
    BitBtn13 = Botao(TabSheet4_2, "BitBtn13", QStringLiteral("&Retorna"));
    Button8 = Botao(TabSheet4_2, "Button8", QStringLiteral("&Adiciona"));
    Button9 = Botao(TabSheet4_2, "Button9", QStringLiteral("Altera"));
    Button10 = Botao(TabSheet4_2, "Button10", QStringLiteral("Exclui"));
    Button11 = BotaoIndisponivel(TabSheet4_2, "Button11", QStringLiteral("Registra arrecadação de ítens da intimação"));
    QVBoxLayout* l = MontaPagina(
        TabSheet4_2,
        {QStringLiteral("CADASTRO DE ÍTENS DA INTIMAÇÃO"),
         QStringLiteral("Selecione uma ou mais linhas abaixo para cadastrar a arrecadação dos documentos selecionados")},
        {BitBtn13, Button8, Button9, Button10, Button11});

    GroupBox4 = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet4_2);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* lp = new QVBoxLayout(GroupBox4);
    Label25 = Titulo(GroupBox4, QStringLiteral("CADASTRO DE AÇÕES FISCAIS"));
    Label25->setObjectName(QStringLiteral("Label25"));
    lp->addWidget(Label25);
    auto* grade = new QGridLayout;
    // As with the intimations, EditsItem keeps the order of CaixasItem and the two are read by the
    // same index.
    EditsItem = acoesfiscais::MontaCaixas(GroupBox4, grade, acoesfiscais::CaixasItem());
    lp->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    BitBtn16 = Botao(GroupBox4, "BitBtn16", QStringLiteral("<<<"));
    BitBtn14 = Botao(GroupBox4, "BitBtn14", QStringLiteral("&Salva"));
    BitBtn14->setDefault(true);
    BitBtn15 = Botao(GroupBox4, "BitBtn15", QStringLiteral("&Desiste"));
    for (QPushButton* b : {BitBtn16, BitBtn14, BitBtn15}) botoes->addWidget(b);
    botoes->addStretch(1);
    lp->addLayout(botoes);
    // Added before DBGrid3 is, so the panel opens above the grid.
    l->addWidget(GroupBox4);
    GroupBox4->hide();
    DBGrid3 = Grade(TabSheet4_2, "DBGrid3");
    DBGrid3->setMultiSelect(true);
    l->addWidget(DBGrid3, 1);

    // Comes after the panel is built because it copies the pointers of BitBtn14, BitBtn15 and
    // BitBtn16.
    const QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>> acoes = {
        {BitBtn13, &TFrAcoesFiscais::BitBtn13Click}, {Button8, &TFrAcoesFiscais::Button8Click},
        {Button9, &TFrAcoesFiscais::Button9Click},   {Button10, &TFrAcoesFiscais::Button10Click},
        {BitBtn14, &TFrAcoesFiscais::BitBtn14Click}, {BitBtn15, &TFrAcoesFiscais::BitBtn15Click},
        {BitBtn16, &TFrAcoesFiscais::BitBtn16Click},
    };
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
}

// Works from the current row of DBGrid2, both on the double click and when BitBtn14Click reloads
// after a write. Without a current row the page is not changed.
void TFrAcoesFiscais::ConsultaItensIntimacao(const QString& ordem) {
    const fb::Query* q = LinhaAtual(DBGrid2);
    if (!q) return;
    const QString intimacao = Campo(*q, "CODIGO");
    Liga(DBGrid3, [&] { return Modulo().AaAfIntimaCadItens(intimacao, ordem); });
    // Remembered only after the query has opened, so if opening throws, the code still belongs to
    // the list loaded before. New documents take their COD_INTIMA from it.
    codIntimaItens_ = intimacao;
    MostraPaginaIntimacoes(TabSheet4_2);
}

void TFrAcoesFiscais::BitBtn13Click() {
    Modulo().LiberaGrade(DBGrid3);
    MostraPaginaIntimacoes(TabSheet4_1);
}

// Uses the same codes as OpIntimaCad, 1 for inclusion, 2 for change and 3 for exclusion, in a
// field of its own, so the two panels do not disturb each other.
void TFrAcoesFiscais::Button8Click() {
    OpIntimaItens = 1;
    BitBtn14->setText(QStringLiteral("ADICIONA"));
    EditaDados_OpIntimaItens();
}

void TFrAcoesFiscais::Button9Click() {
    OpIntimaItens = 2;
    BitBtn14->setText(QStringLiteral("ALTERA"));
    EditaDados_OpIntimaItens();
}

void TFrAcoesFiscais::Button10Click() {
    OpIntimaItens = 3;
    BitBtn14->setText(QStringLiteral("EXCLUI"));
    EditaDados_OpIntimaItens();
}

void TFrAcoesFiscais::BitBtn15Click() { GroupBox4->hide(); }

void TFrAcoesFiscais::EditaDados_OpIntimaItens() {
    LimitaAsColunas(acoesfiscais::CaixasItem(), EditsItem, DBGrid3);
    // As in the panel of the intimations, inclusion comes first because it needs no current row;
    // an intimation may still have no documents.
    if (OpIntimaItens == 1) {
        Label25->setText(QStringLiteral("INCLUSÃO"));
        for (QWidget* e : std::as_const(EditsItem)) PoeTexto(e, QString());
        // Put in after the boxes are cleared. It ties the new document to the intimation whose
        // list was opened.
        PoeTexto(CaixaItem("COD_INTIMA"), codIntimaItens_);
        codItemPainel_.clear();
        GroupBox4->show();
        CaixaItem("COD_DOCTO")->setFocus();
        return;
    }
    const fb::Query* q = LinhaAtual(DBGrid3);
    if (!q) {
        ui::dialogs().Message(kVazia);
        return;
    }
    Label25->setText(OpIntimaItens == 2 ? QStringLiteral("ALTERACÃO") : QStringLiteral("EXCLUSÃO"));
    const QList<Caixa>& caixas = acoesfiscais::CaixasItem();
    for (int i = 0; i < caixas.size(); ++i) PoeTexto(EditsItem.at(i), Campo(*q, caixas.at(i).coluna));
    // The key is fixed when the panel opens, and BitBtn14Click saves with it whatever row the grid
    // is on by then.
    codItemPainel_ = Campo(*q, "CODIGO");
    GroupBox4->show();
    if (OpIntimaItens == 2) CaixaItem("COD_DOCTO")->setFocus();
}

// Follows the steps of BitBtn8Click, but passes no function for registration values, since there
// is no date or time to fill in here.
void TFrAcoesFiscais::BitBtn14Click() {
    const int op = OpIntimaItens;
    const QList<Caixa>& caixas = acoesfiscais::CaixasItem();
    if ((op == 1 || op == 2) && !Confere(caixas, EditsItem)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label25->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBox4->hide();
        return;
    }
    try {
        if (MontaGravacao(op, kItens, caixas, EditsItem, codItemPainel_,
                          &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalIntimaItem, 33, {}))
            Modulo().EnviaComandoDb(ListaSql);
    } catch (const std::exception& e) {
        // Thrown before the reload, so a failed write keeps the panel open with what was typed.
        throw Erro(QStringLiteral("ERRO ROTINA FrAcoesFiscais::BitBtn14Click: ") + consulta::TextoDoErro(e));
    }
    ConsultaItensIntimacao(QString());
    // The focus goes to "Adiciona", ready for the next document. It is moved before the panel is
    // hidden; otherwise Qt would choose where the focus goes when the focused widget disappears.
    Button8->setFocus();
    GroupBox4->hide();
}

// Only the code of the chosen document enters the box; an unfinished choice leaves the box
// untouched.
void TFrAcoesFiscais::BitBtn16Click() {
    const TIntIntimaDocLivro d = JanelaSobDemanda(FrCadastrosApl).SelecionaDocLivro();
    if (!d.Pronto()) return;
    PoeTexto(CaixaItem("COD_DOCTO"), QString::number(d.Item.CODIGO));
}

// ================================================== the standard intimations

void TFrAcoesFiscais::Button18Click() {
    const fb::Query* q = LinhaAtual(DBGrid2);
    if (!q) {
        ui::dialogs().Message(kVazia);
        return;
    }
    const QString intimacao = Campo(*q, "CODIGO");
    const QString descricao = Campo(*q, "DESCRICAO");
    // Refused before anything is written, with both lengths in the message. A description exactly
    // as long as the limit is accepted.
    if (descricao.size() > acoesfiscais::kLarguraDescricaoPadrao) {
        ui::dialogs().Message(QStringLiteral("a descrição desta intimação tem ") + QString::number(descricao.size()) +
                              QStringLiteral(" caracteres e a intimação padrão guarda até ") +
                              QString::number(acoesfiscais::kLarguraDescricaoPadrao));
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    // Declared outside the unit because the closing message needs both after the unit has ended;
    // the function below fills them by reference.
    int padrao = 0, itens = 0;
    try {
        // The standard and its documents: all of them or none.
        dm.Unidade([&] {
            // This key is drawn first because every document copied below carries it in
            // COD_INTIMA.
            padrao = dm.ProximoCodigo(kPadroes);
            // ListaSql is a member shared by all the commands of the window, so it is emptied
            // before each one; otherwise the previous command would be sent along with the new
            // one.
            ListaSql.clear();
            ListaSql << QStringLiteral("INSERT INTO ") + kPadroes << QStringLiteral("( ") << QStringLiteral("CODIGO,")
                     << QStringLiteral("DESCRICAO ") << QStringLiteral(")") << QStringLiteral(" VALUES (")
                     << QString::number(padrao) + QStringLiteral(",") << Rotinasgerais::TrataStringFirebird(descricao)
                     << QStringLiteral(")");
            dm.EnviaComandoDb(ListaSql);
            // The documents are read through a query opened for this purpose and not through
            // DBGrid3, which may show another intimation or none. It has to be closed here on both
            // ways out.
            ui::DataSource* ds = dm.AaAfIntimaCadItens(intimacao, QString());
            try {
                fb::Query& item = *ds->DataSet();
                for (item.First(); !item.Eof(); item.Next()) {
                    const fb::Query& linha = item;
                    // Each copied document gets its own key. Of the source row only COD_DOCTO and
                    // COMPLEMENTO are taken; COD_INTIMA becomes the code of the new standard, not
                    // that of the intimation being copied.
                    const int chave = dm.ProximoCodigo(kItensPadrao);
                    ListaSql.clear();
                    ListaSql << QStringLiteral("INSERT INTO ") + kItensPadrao << QStringLiteral("( ")
                             << QStringLiteral("CODIGO,") << QStringLiteral("COD_INTIMA, ") << QStringLiteral("COD_DOCTO, ")
                             << QStringLiteral("COMPLEMENTO ") << QStringLiteral(")") << QStringLiteral(" VALUES (")
                             << QString::number(chave) + QStringLiteral(",")
                             << Rotinasgerais::TrataNumeroFirebird(QString::number(padrao)) + QStringLiteral(",")
                             << Rotinasgerais::TrataNumeroFirebird(Campo(linha, "COD_DOCTO")) + QStringLiteral(",")
                             << Rotinasgerais::TrataStringFirebird(Campo(linha, "COMPLEMENTO")) << QStringLiteral(")");
                    dm.EnviaComandoDb(ListaSql);
                    ++itens;
                }
            } catch (...) {
                // Closes the query and throws again, so the error still reaches Unidade and the
                // unit fails as a whole.
                dm.FechaQueryGenerico(ds);
                throw;
            }
            dm.FechaQueryGenerico(ds);
        });
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA TFrAcoesFiscais\n ") + consulta::TextoDoErro(e));
    }
    // Shown only once the unit has ended without error, for example "intimação 15 salva como
    // intimação padrão código 4 (3 ítens)". An intimation without documents is saved too and
    // reports 0 ítens.
    ui::dialogs().Message(QStringLiteral("intimação ") + intimacao + QStringLiteral(" salva como intimação padrão código ") +
                          QString::number(padrao) + QStringLiteral(" (") + QString::number(itens) +
                          QStringLiteral(" ítens)"));
}

void TFrAcoesFiscais::Button20Click() {
    // The query is opened before the page is shown, so an error in it leaves the user on the
    // intimations page.
    Liga(DBGrid7, [&] { return Modulo().AaAfIntimaPadrao(QString()); });
    MostraIntimacoesPadrao();
}

void TFrAcoesFiscais::MostraIntimacoesPadrao() { MostraPaginaIntimacoes(TabSheet4_7_1); }

void TFrAcoesFiscais::ConstroiPadroes() {
    // Puts a second page control inside TabSheet4_7, one page for the standards and one for their
    // documents. MostraPaginaIntimacoes uses this control for both, so it must be built before
    // either page is asked for.
    auto* l = new QVBoxLayout(TabSheet4_7);
    PageControlTab4_7 = new ui::PageControl(TabSheet4_7);
    PageControlTab4_7->setObjectName(QStringLiteral("PageControlTab4_7"));
    l->addWidget(PageControlTab4_7);
    TabSheet4_7_1 = Pagina(PageControlTab4_7, "TabSheet4_7_1");
    TabSheet4_7_2 = Pagina(PageControlTab4_7, "TabSheet4_7_2");
    BitBtn20 = Botao(TabSheet4_7_1, "BitBtn20", QStringLiteral("&Retorna"));
    BitBtn21 = Botao(TabSheet4_7_2, "BitBtn21", QStringLiteral("&Retorna"));
    // Makes a fresh set of three unavailable buttons for the page it is given. It runs once per
    // page, so BotoesPadrao ends with six, while the returned list holds only those of that page.
    const auto semOperacao = [this](QWidget* pagina) {
        QList<QPushButton*> r;
        for (const QString& legenda : {QStringLiteral("&Adiciona"), QStringLiteral("Altera"), QStringLiteral("Exclui")}) {
            QPushButton* b = BotaoIndisponivel(pagina, "", legenda);
            BotoesPadrao << b;
            r << b;
        }
        return r;
    };
    QVBoxLayout* l1 = MontaPagina(TabSheet4_7_1, {QStringLiteral("CADASTRO DE INTIMAÇÕES PADRÃO")},
                                  QList<QPushButton*>{BitBtn20} + semOperacao(TabSheet4_7_1));
    DBGrid7 = Grade(TabSheet4_7_1, "DBGrid7");
    l1->addWidget(DBGrid7, 1);
    QVBoxLayout* l2 = MontaPagina(TabSheet4_7_2, {QStringLiteral("CADASTRO DE ÍTENS DE INTIMAÇÕES PADRÃO")},
                                  QList<QPushButton*>{BitBtn21} + semOperacao(TabSheet4_7_2));
    DBGrid8 = Grade(TabSheet4_7_2, "DBGrid8");
    l2->addWidget(DBGrid8, 1);
    connect(BitBtn20, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn20Click(); }); });
    connect(BitBtn21, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn21Click(); }); });
    // The double click is the way from a standard to its documents; DBGrid8 has no such link.
    connect(DBGrid7, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid7DblClick(); }); });
}

void TFrAcoesFiscais::BitBtn20Click() {
    Modulo().LiberaGrade(DBGrid7);
    MostraPaginaIntimacoes(TabSheet4_1);
}

void TFrAcoesFiscais::DBGrid7DblClick() { ConsultaItensIntimacaoPadrao(); }

// Opens the documents of the current standard. With no current row the list of standards simply
// stays in front.
void TFrAcoesFiscais::ConsultaItensIntimacaoPadrao() {
    const fb::Query* q = LinhaAtual(DBGrid7);
    if (!q) return;
    const QString padrao = Campo(*q, "CODIGO");
    Liga(DBGrid8, [&] { return Modulo().AaAfIntimaPadraoItens(padrao, QString()); });
    MostraPaginaIntimacoes(TabSheet4_7_2);
}

void TFrAcoesFiscais::BitBtn21Click() {
    // Only the documents are released. DBGrid7 keeps its query, so the list of standards reappears
    // without being read again.
    Modulo().LiberaGrade(DBGrid8);
    MostraIntimacoesPadrao();
}
