// The inspection-process window's frame, the process list, the number entry
// and the process editor, and the details page.
//
// The editor is one table of parts (box, group, description lines): the
// same table builds the boxes, fills them from a row or a picker and gives
// the texts the checks and the statements read, so a part cannot be shown
// one way and written another. Nothing is written that the checks refuse;
// a refusal names the box and leaves the editor open as it was.

#include "inspections/TFrVistorias2.h"
#include "common/CadastroPagina.h"
#include "inspections/ControlesJanela.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCaminho.h"
#include "queries/TFrConsultaApl.h"
#include "queries/Triagemconsultasapl.h"
#include "db/application/Tdmdbapl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "inspections/TFrAaIntima.h"
#include "inspections/Vistoria2Comandos.h"
#include "records/TInfAutoridade.h"
#include "records/TInfCadContrib.h"
#include "records/TInfCadastros.h"
#include "records/TInfUsuario.h"
#include "records/TInfVistorias.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

// Runs the inspection-process window: Execute opens the database, shows the process list modally
// and closes the database when the window goes. The list's current row, read through LinhaAtual,
// feeds the editor, the details page and the inspection term. The editor works as a small state
// machine: Operacao says what is being done, numeroEditor_ holds the stored number of the row
// being changed or removed, and BitBtn5Click turns the boxes into statements that Tdmarquivosapl
// sends. After a write the list is opened again, so row pointers taken before it must not be kept.
// The grids hold queries of the shared module, which have to be given back before the database
// closes.
TFrVistorias2* FrVistorias2 = nullptr;

using janela::Protege;
using Rotinasgerais::Erro;

using namespace inspecoes::controles;

namespace vistoria2 {

// The fields are name, box title, number of description labels and whether the box can be typed
// in. The position in the list is also the index into caixas_ and linhas_, so the page builder and
// the lookups have to go through the same list. A label count lower than the lines written to that
// part makes Escreve drop the surplus silently.
const QList<Parte>& PartesEditor() {
    static const QList<Parte> partes = {
        {"NUMERO", " NÚMERO TALPO ", 0, false},
        {"SERVIDOR", " SERVIDOR ", 2, false},
        {"CATEGORIA", " CATEGORIA ", 1, false},
        {"TIPO", " TIPO ", 1, false},
        {"FORMATO", " FORMATO ", 1, false},
        {"OS", " ORDEM DE SERVIÇO ", 4, true},
        {"CONTRIBUINTE", " CONTRIBUINTE ", 4, false},
        {"SITUACAO", " SITUAÇÃO ATUAL ", 3, false},
        {"N_ORDEM", " NUMERO DE ORDEM ", 0, true},
    };
    // The static list is built on the first call and lives to the end of the program, so
    // references to it and the char pointers inside it stay valid.
    return partes;
}

// The fields are id, group title, label, source columns and the separator put between the columns'
// texts. The page builder creates one value label per entry in this order, and both
// MostraDetalhesProcesso and Detalhe find it by position. Ids must stay unique, because Detalhe
// stops at the first match and the labels' object names are made from them.
const QList<LinhaDetalhe>& LinhasDetalhe() {
    using L = QStringList;
    // Entries belong to one box when their group titles are identical, spaces included: "
    // PROCESSO " with two leading spaces and " PROCESSO " with one would give two boxes.
    static const QList<LinhaDetalhe> linhas = {
        {"NUMERO_TALPO", "  PROCESSO ", "NÚMERO TALPO:", L{"NUMERO_TALPO"}, ""},
        {"CATEGORIA_PROCESSO", "  PROCESSO ", "CATEGORIA:", L{"CATEGORIA_PROCESSO"}, ""},
        {"TIPO_DE_PROCESSO", "  PROCESSO ", "TIPO:", L{"TIPO_DE_PROCESSO"}, ""},
        {"FORMATO_PROCESSO", "  PROCESSO ", "FORMATO:", L{"FORMATO_PROCESSO"}, ""},
        {"TIPO", "  PROCESSO ", "CÓDIGO TIPO:", L{"TIPO"}, ""},
        {"FORMATO", "  PROCESSO ", "CÓDIGO FORMATO:", L{"FORMATO"}, ""},
        {"CATEGORIA", "  PROCESSO ", "CÓDIGO CATEGORIA:", L{"CATEGORIA"}, ""},
        {"OS_NUMERO", " ORDEM DE SERVIÇO ", "NUMERO:", L{"CODIGO"}, ""},
        {"OS_DATA", " ORDEM DE SERVIÇO ", "DATA:", L{"DATA"}, ""},
        {"OS_PRAZO", " ORDEM DE SERVIÇO ", "PRAZO", L{}, ""},
        {"PERIODO_FISC_INI", " ORDEM DE SERVIÇO ", "PERIODO_FISC_INI:", L{"PERIODO_FISC_INI"}, ""},
        {"PERIODO_FISC_FIM", " ORDEM DE SERVIÇO ", "PERIODO_FISC_FIM:", L{"PERIODO_FISC_FIM"}, ""},
        {"OS", " ORDEM DE SERVIÇO ", "CODIGO OS:", L{"OS"}, ""},
        {"OS_CODIGO", " ORDEM DE SERVIÇO ", "CODIGO EM OS:", L{"CODIGO"}, ""},
        {"SERVIDOR", " SERVIDOR ", "CÓDIGO / NOME:", L{"SERVIDOR", "NOME_DO_SERVIDOR"}, " - "},
        {"CADASTRO", " SERVIDOR ", "CADASTRO:", L{"CADASTRO"}, ""},
        {"CARGO", " SERVIDOR ", "CARGO:", L{"CARGO"}, ""},
        {"NOME_CONTRIBUINTE", " CONTRIBUINTE ", "NOME:", L{"NOME_CONTRIBUINTE"}, ""},
        {"CNPJ", " CONTRIBUINTE ", "CNPJ:", L{"CNPJ"}, ""},
        {"INSCRICAO", " CONTRIBUINTE ", "INSCRIÇÃO:", L{"INSCRICAO"}, ""},
        {"CONTRIBUINTE", " CONTRIBUINTE ", "CÓDIGO:", L{"CONTRIBUINTE"}, ""},
        {"NOME_FANTASIA", " CONTRIBUINTE ", "FANTASIA:", L{"NOME_FANTASIA"}, ""},
        {"EMAIL", " CONTRIBUINTE ", "EMAIL:", L{"EMAIL"}, ""},
        {"ATIVIDADE_DESCR", " CONTRIBUINTE ", "ATIVIDADE:", L{"ATIVIDADE_DESCR"}, ""},
        {"CONTROLE", " CONTRIBUINTE ", "CONTROLE:", L{"CONTROLE"}, ""},
        {"DDD", " CONTRIBUINTE ", "DDD:", L{"DDD"}, ""},
        {"FONES", " CONTRIBUINTE ", "NÚMERO:", L{"FONES"}, ""},
        {"LOGRADOURO", " CONTRIBUINTE ", "LOGRADOURO:", L{"END_LOGRAD_TIPO", "END_LOGRAD_NOME"}, " "},
        {"END_NUMERO", " CONTRIBUINTE ", "NÚMERO", L{"END_NUMERO"}, ""},
        {"END_BAIRRO", " CONTRIBUINTE ", "BAIRRO:", L{"END_BAIRRO"}, ""},
        {"END_COMPLEM", " CONTRIBUINTE ", "COMPLEMENTO:", L{"END_COMPLEM"}, ""},
        {"END_MUNICIPIO", " CONTRIBUINTE ", "MUNICÍPIO:", L{"END_MUNICIPIO"}, ""},
        {"END_UF", " CONTRIBUINTE ", "UF:", L{"END_UF"}, ""},
        {"END_DDD", " CONTRIBUINTE ", "DDD:", L{"DDD"}, ""},
        {"END_FONES", " CONTRIBUINTE ", "FONES:", L{"FONES"}, ""},
        {"END_CODIGO", " CONTRIBUINTE ", "COD. MUNIC.:", L{"END_CODIGO"}, ""},
        // Filled from the situation register, not from the list.
        {"MOT_CODIGO", " MOTIVO CANCELAMENTO ", "CÓDIGO:", L{}, ""},
        {"MOT_DESCRICAO", " MOTIVO CANCELAMENTO ", "DESCRIÇÃO:", L{}, ""},
        {"MOT_TEXTO_LEGAL", " MOTIVO CANCELAMENTO ", "TEXTO LEGAL:", L{}, ""},
        {"MOT_TEXTO_PARECER", " MOTIVO CANCELAMENTO ", "TEXTO PARECER:", L{}, ""},
    };
    return linhas;
}

}  // namespace vistoria2

using vistoria2::LinhaDetalhe;
using vistoria2::Parte;
using vistoria2::PartesEditor;

namespace {

ui::PageControl* Paginas(QWidget* pai, const char* nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(QLatin1String(nome));
    return p;
}

QString Texto(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

// Returns -1 for a name missing from the table. QList::value then yields a null box or an empty
// label list, whereas QList::at has no such fallback, so callers of at need a name known to be
// there.
int IndiceParte(const QString& parte) {
    const QList<Parte>& partes = PartesEditor();
    for (int i = 0; i < partes.size(); ++i)
        if (parte == QLatin1String(partes.at(i).nome)) return i;
    return -1;
}

// The service order's four lines: its number text (never filled), date,
// deadline (never filled) and period.
QStringList LinhasOs(const TInfOsApl& o) {
    // The four entries match the four labels the parts table gives OS, so LabelOS_1 takes the
    // first and LabelOS_4 the period.
    return {o.CODIGO, QStringLiteral("data: ") + o.data, QStringLiteral("prazo: ") + o.prazo,
            QStringLiteral("período: de ") + o.PERIODO_INI + QStringLiteral(" a ") + o.PERIODO_FIM};
}

// Four lines again, matching the label count of CONTRIBUINTE. The inscription appears here as a
// description line and is also what the callers write into the box itself.
QStringList LinhasContribuinte(const TInfCadContrib& c) {
    return {c.NOME, c.CNPJ, QString::number(c.INSCRICAO), c.END_MUNICIPIO};
}

}  // namespace

// ================================================================= the frame

TFrVistorias2::TFrVistorias2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrVistorias2"));
    auto* l = new QVBoxLayout(this);
    PageControl1 = Paginas(this, "PageControl1");
    l->addWidget(PageControl1, 1);
    // The eight pages must exist before the Constroi calls below, which use them as parents for
    // their layouts and controls.
    TabSheet1 = Pagina(PageControl1, "TabSheet1");
    TabSheet2 = Pagina(PageControl1, "TabSheet2");
    TabSheet3 = Pagina(PageControl1, "TabSheet3");
    TabSheet4 = Pagina(PageControl1, "TabSheet4");
    TabSheet5 = Pagina(PageControl1, "TabSheet5");
    TabSheet6 = Pagina(PageControl1, "TabSheet6");
    TabSheet7 = Pagina(PageControl1, "TabSheet7");
    TabSheet8 = Pagina(PageControl1, "TabSheet8");
    // The opinions come with their own pages inside page 4.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The server, then the database's path: elided in the middle, whole in
    // the tooltip, however deep the program folder.
    auto* servidor = new QLabel(StatusBar1);
    servidor->setObjectName(QStringLiteral("StatusPanel1"));
    servidor->setMinimumWidth(150);
    StatusBar1->addWidget(servidor);
    auto* caminho = new RotuloCaminho(StatusBar1);
    caminho->setObjectName(QStringLiteral("StatusPanel2"));
    caminho->setMinimumWidth(650);
    StatusBar1->addWidget(caminho);
    l->addWidget(StatusBar1);
    ConstroiPaginaLista();
    ConstroiPaginaEditor();
    ConstroiPaginaDetalhes();
    ConstroiPaginaTermo();
    ConstroiPaginaSocios();
    ConstroiPaginaPareceres();
    // Hiding the tabs comes after the builders because PageControl2 is created in
    // ConstroiPaginaEditor; earlier in the constructor its pointer would not lead to a page
    // control. With the tabs hidden, the code changes page through setActivePage.
    for (ui::PageControl* p : {PageControl1, PageControl2, PageControl4}) Rotinasgerais::EscondeAbas(p);
    PageControl1->setActivePage(TabSheet1);
    // The process editor, the opinion and the attachment panels ask before
    // their typing is dropped.
    registros::PoeNaPergunta(this);
}

// The grids are released while their widgets still exist. The global is cleared when it points to
// this very window, so destroying another instance leaves it alone.
TFrVistorias2::~TFrVistorias2() {
    LiberaGrades();
    if (FrVistorias2 == this) FrVistorias2 = nullptr;
}

// The way to the query module for code that cannot go on without it: a missing module becomes an
// Erro with a message instead of a null dereference. Cleanup code uses LiberaGrades, which tests
// the pointer itself.
Tdmarquivosapl& TFrVistorias2::Modulo() const {
    if (!dmarquivosapl) throw Erro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

// Returns quietly when the module is gone, because it runs inside destructors, where a thrown
// exception would end the program. Null grids are skipped, so it can run while some pages have no
// grid. It is reached more than once per closing: from done, from the guard in Execute and from
// the window's destructor.
void TFrVistorias2::LiberaGrades() {
    if (!dmarquivosapl) return;
    for (ui::DBGrid* g : {DBGrid1, DBGrid4, DBGrid5, DBGrid6, DBGrid7, DBGrid9, DBGrid10})
        if (g) dmarquivosapl->LiberaGrade(g);
}

// The order matters: the database must be connected before MostraProcessos runs the list's query,
// and the guard is created after the connection test, so an open that failed is not followed by a
// close. The call blocks until the window is closed.
void TFrVistorias2::Execute() {
    if (!dmdbapl) throw Erro(QStringLiteral("módulo do banco de dados da aplicação inexistente"));
    setWindowTitle(Rotinasgerais::TextoVersao());
    dmdbapl->AbreBancoDeDados();
    // A failed open has been shown and the program asked to end.
    if (!dmdbapl->db.Connected()) return;
    // The database closes when the window does, also when showing it fails.
    struct Fecha {
        // A local guard object rather than a call after exec(): its destructor also runs when
        // MostraProcessos or the modal loop throws. Grids go first, since their queries belong to
        // the database that is about to close. dmdbapl is tested again because the module may have
        // gone while the window was open.
        TFrVistorias2* w;
        ~Fecha() {
            w->LiberaGrades();
            if (dmdbapl) dmdbapl->FechaBancoDeDados();
        }
    } fecha{this};
    // The labels are found by the object names given in the constructor. The result is used
    // without a null test, so renaming a panel there means renaming it here too.
    findChild<QLabel*>(QStringLiteral("StatusPanel1"))->setText(text::TextoParaJanela(dmdbapl->Servidor()));
    findChild<QLabel*>(QStringLiteral("StatusPanel2"))->setText(text::TextoParaJanela(dmdbapl->CaminhoBancoDeDados()));
    MostraProcessos(QString());
    // The window object can be shown again, so the result of an earlier showing is reset. exec()
    // does this by itself, but MostraModal, which replaces exec() when it is set, need not.
    setResult(QDialog::Rejected);
    if (MostraModal)
        MostraModal();
    else
        exec();
}

// Common exit of the window: reject(), the Escape key and the title bar's close button all end
// here. The question about unsaved typing comes before the grids are released; the other way
// round, a user who chose to stay would be left with empty grids.
void TFrVistorias2::done(int r) {
    if (!registros::PaginasPodemSair(this)) return;
    LiberaGrades();
    QDialog::done(r);
}

// Escape goes through reject() and so through the question in done(). The event is accepted and
// not passed on, which keeps the base class from handling the same key again.
void TFrVistorias2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ============================================================ the list page

void TFrVistorias2::ConstroiPaginaLista() {
    auto* l = new QVBoxLayout(TabSheet1);
    l->addWidget(Titulo(TabSheet1, QStringLiteral("PROCESSOS PARA PARECERES")));
    auto* topo = new QHBoxLayout;
    RadioGroup1 = new QGroupBox(QStringLiteral(" filtro "), TabSheet1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lf = new QHBoxLayout(RadioGroup1);
    RadioNaoConcluidos = new QRadioButton(QStringLiteral("não concluídos"), RadioGroup1);
    RadioConcluidos = new QRadioButton(QStringLiteral("concluídos"), RadioGroup1);
    RadioTodos = new QRadioButton(QStringLiteral("todos"), RadioGroup1);
    // The default is set before the signals are connected, and setChecked does not emit clicked
    // anyway, so building the page runs no query. Execute opens the list later, when the database
    // is connected.
    RadioNaoConcluidos->setChecked(true);
    for (QRadioButton* r : {RadioNaoConcluidos, RadioConcluidos, RadioTodos}) {
        lf->addWidget(r);
        // clicked rather than toggled: choosing another button toggles two of them, the old one
        // off and the new one on, which would run the query twice. The handler runs inside Protege
        // because the handlers can throw Erro and Qt does not support exceptions that leave a
        // slot.
        connect(r, &QRadioButton::clicked, this, [this] { Protege([this] { RadioGroup1Click(); }); });
    }
    topo->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QStringLiteral("Talpo formatado"), TabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Protege([this] { CheckBox1Click(); }); });
    topo->addWidget(CheckBox1);
    topo->addStretch(1);
    l->addLayout(topo);
    DBGrid1 = Grade(TabSheet1, "DBGrid1");
    l->addWidget(DBGrid1, 1);
    connect(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { Protege([this, c] { DBGrid1TitleClick(c); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid1DblClick(); }); });

    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("&Retorna"));
    Button51 = Botao(TabSheet1, "Button51", QStringLiteral("&NOVO"));
    Button2 = Botao(TabSheet1, "Button2", QStringLiteral("&ALTERA"));
    Button53 = Botao(TabSheet1, "Button53", QStringLiteral("&EXCLUI"));
    Button54 = Botao(TabSheet1, "Button54", QStringLiteral("Atribui próximo num. Ordem"));
    Button5 = Botao(TabSheet1, "Button5", QStringLiteral("Motivos de cancelamentos"));
    Button6 = Botao(TabSheet1, "Button6", QStringLiteral("Motivos de Indeferimento"));
    Button7 = Botao(TabSheet1, "Button7", QStringLiteral("Novo de OS´s"));
    Button8 = Botao(TabSheet1, "Button8", QStringLiteral("Consulta Empresas das OSs"));
    Button9 = Botao(TabSheet1, "Button9", QStringLiteral("Cadastro de Pareceres Padrões"));
    Button44 = Botao(TabSheet1, "Button44", QStringLiteral("Imprime 1"));
    Button39 = Botao(TabSheet1, "Button39", QStringLiteral("Exporta TXT"));
    Button43 = Botao(TabSheet1, "Button43", QStringLiteral("Exporta Excel"));
    // Pairs each button with its member function so that one loop can place and connect them. The
    // order here is the order on the screen.
    const QList<std::pair<QPushButton*, void (TFrVistorias2::*)()>> acoes = {
        {BitBtn1, &TFrVistorias2::BitBtn1Click},   {Button51, &TFrVistorias2::Button51Click},
        {Button2, &TFrVistorias2::Button2Click},   {Button53, &TFrVistorias2::Button53Click},
        {Button54, &TFrVistorias2::Button54Click},   {Button5, &TFrVistorias2::Button5Click},
        {Button6, &TFrVistorias2::Button6Click},   {Button7, &TFrVistorias2::Button7Click},
        {Button8, &TFrVistorias2::Button8Click},   {Button9, &TFrVistorias2::Button9Click},
        {Button44, &TFrVistorias2::Button44Click}, {Button39, &TFrVistorias2::Button39Click},
        {Button43, &TFrVistorias2::Button43Click},
    };
    auto* botoes = new QGridLayout;
    for (int i = 0; i < acoes.size(); ++i) {
        const auto [b, m] = acoes.at(i);
        // Seven buttons to a row: the eighth, with i = 7, goes to row 1, column 0, and the
        // thirteenth, with i = 12, to row 1, column 5.
        botoes->addWidget(b, i / 7, i % 7);
        // The init capture m = m is needed because m is a structured binding, which a lambda could
        // not capture by plain name before C++20.
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    }
    l->addLayout(botoes);
}

// The number goes to VistProcessos as it stands: 0 for not concluded, 1 for concluded, 2 for the
// whole list. 2 is also the answer if no button were checked.
int TFrVistorias2::Filtro() const {
    if (RadioNaoConcluidos->isChecked()) return 0;
    if (RadioConcluidos->isChecked()) return 1;
    return 2;
}

// Gives the list's current row, or null when the grid has no data source or the query is closed,
// empty or past its last row. The pointer leads to the grid's own query, not to a copy: it moves
// with the cursor and must not be used after the list is reopened or released. Handlers therefore
// copy the texts they need first.
fb::Query* TFrVistorias2::LinhaAtual() const {
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return nullptr;
    return q;
}

// Opens the list afresh and shows its page, without going back to the row that was current. Use
// ReAbreCsVistoriasCad where the user's place must be kept.
void TFrVistorias2::MostraProcessos(const QString& ordem) {
    AbreCsVistoriasCad(ordem);
    PageControl1->setActivePage(TabSheet1);
}

// The filter and the check box are read at the time of the call, so callers set those controls
// first and pass just the order. The old query is given back before the new one is asked for,
// which ends the validity of pointers from LinhaAtual. Column widths are limited afterwards
// because they depend on the new data.
void TFrVistorias2::AbreCsVistoriasCad(const QString& ordem) {
    Tdmarquivosapl& dm = Modulo();
    dm.LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(dm.VistProcessos(ordem, Filtro(), CheckBox1->isChecked()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 200);
}

void TFrVistorias2::ReAbreCsVistoriasCad(const QString& ordem) {
    if (!DBGrid1->dataSource())
        throw Erro(QStringLiteral("ERRO ROTINA TFrVistorias2::ReAbreCsVistoriasCad:\n\nConsulta não está aberta"));
    // The current record is found again by its number (the key) wherever the
    // new order puts it; one that left the list gives way to the same place.
    const fb::Query* q = LinhaAtual();
    // Number, position and column are copied before AbreCsVistoriasCad, which releases the query
    // that q points to. With no current row the number stays empty and the search below is
    // skipped.
    const QString numero = q ? Texto(*q, "NUMERO_TALPO") : QString();
    const int posicao = q ? q->RecNo() : 0;
    const int coluna = DBGrid1->SelectedIndex();
    AbreCsVistoriasCad(ordem);
    fb::Query* n = DBGrid1->DataSet();
    if (!numero.isEmpty() && n && n->Active() && !n->IsEmpty() &&
        !n->Locate(QStringLiteral("NUMERO_TALPO"), numero)) {
        // The position is cut to the new length. If row 8 was current and the new list has 7 rows,
        // the cursor goes to row 7; with 12 rows it goes to row 8, now held by another process.
        n->setRecNo(qMin(posicao, n->RecordCount()));
    }
    DBGrid1->setSelectedIndex(coluna);
}

void TFrVistorias2::RadioGroup1Click() { AbreCsVistoriasCad(QString()); }

// Keeps the column order last chosen by a title click, since the box changes an argument of the
// query and not its order. The current process stays selected if the new list has it.
void TFrVistorias2::CheckBox1Click() { ReAbreCsVistoriasCad(OrdemLista); }

// The column's field name is the order passed to the query. It is kept in OrdemLista so that later
// reopenings, such as those after Button54Click and Button67Click, list the processes in the same
// order. An index outside the grid's columns is ignored.
void TFrVistorias2::DBGrid1TitleClick(int coluna) {
    if (coluna < 0 || coluna >= DBGrid1->ColumnCount()) return;
    OrdemLista = DBGrid1->Column(coluna).FieldName();
    ReAbreCsVistoriasCad(OrdemLista);
}

void TFrVistorias2::DBGrid1DblClick() { MostraDetalhesProcesso(); }

void TFrVistorias2::BitBtn1Click() {
    Modulo().LiberaGrade(DBGrid1);
    reject();
}

// Gives an order number to a process that has none. The confirmation comes before ProximoCodigoGen
// because drawing a number uses it up: answering no leaves the sequence untouched. The sequence is
// the one Button51Click draws from for new processes.
void TFrVistorias2::Button54Click() {
    const fb::Query* q = LinhaAtual();
    if (!q) {
        ui::dialogs().Message(QStringLiteral("nenhum registro selecionado"));
        return;
    }
    const QString numero = Texto(*q, "NUMERO_TALPO").trimmed();
    // The test is for null, not for zero, so a stored 0 counts as a number already given and is
    // shown in the message.
    if (!q->FieldByName(QStringLiteral("N_ORDEM")).IsNull()) {
        ui::dialogs().Message(QStringLiteral("O registro TALPO ") + numero +
                              QStringLiteral(" abaixo já possui o número de ordem ") + Texto(*q, "N_ORDEM"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("atribui o próximo número de ordem ao processo TALPO ") + numero +
                                 QStringLiteral(" abaixo")))
        return;
    Tdmarquivosapl& dm = Modulo();
    // numero was copied from the row above, so the statements do not depend on the query, which
    // ReAbreCsVistoriasCad replaces afterwards.
    Lista1 = vistoria2::LinhasNumeroOrdem(numero, dm.ProximoCodigoGen(QStringLiteral("N_ORDEM_VIST_PROC")));
    dm.EnviaComandoDb(Lista1);
    ReAbreCsVistoriasCad(OrdemLista);
}

// From the list page the register is opened for its own sake and the chosen reason is dropped.
// Seleciona calls the same method for the SITUACAO part and does use the result.
void TFrVistorias2::Button5Click() { JanelaSobDemanda(FrCadastrosApl).SelecionaMotivoCancelamento(); }
void TFrVistorias2::Button6Click() { JanelaSobDemanda(FrCadastrosApl).SelecionaMotivoIndeferimento(); }
void TFrVistorias2::Button7Click() { FrConsultaAplJanela().ConsultaOsImportadas(); }
void TFrVistorias2::Button8Click() { SelecionaInscricaoContribOs(); }
void TFrVistorias2::Button9Click() { JanelaSobDemanda(FrCadastrosApl).SelecionaParecerPadrao(); }

// ============================================ number entry and process editor

void TFrVistorias2::ConstroiPaginaEditor() {
    auto* l = new QVBoxLayout(TabSheet2);
    PageControl2 = Paginas(TabSheet2, "PageControl2");
    l->addWidget(PageControl2);
    TabSheet2_1 = Pagina(PageControl2, "TabSheet2_1");
    TabSheet2_2 = Pagina(PageControl2, "TabSheet2_2");

    // The number of a new process.
    auto* l1 = new QVBoxLayout(TabSheet2_1);
    auto* grupo = new QGroupBox(QStringLiteral(" NÚMERO TALPO "), TabSheet2_1);
    auto* lg = new QHBoxLayout(grupo);
    EditNumero = new QLineEdit(grupo);
    EditNumero->setObjectName(QStringLiteral("EditNumero"));
    lg->addWidget(EditNumero);
    l1->addWidget(grupo);
    auto* b1 = new QHBoxLayout;
    BitBtn3 = Botao(TabSheet2_1, "BitBtn3", QStringLiteral("&Prossegue"));
    BitBtn4 = Botao(TabSheet2_1, "BitBtn4", QStringLiteral("&Desiste"));
    b1->addWidget(BitBtn3);
    b1->addWidget(BitBtn4);
    b1->addStretch(1);
    l1->addLayout(b1);
    l1->addStretch(1);
    // Puts the cursor in the number box whenever the inner pages change to the number entry,
    // whichever code made the change.
    connect(PageControl2, &ui::PageControl::currentChanged, this, [this] {
        if (PageControl2->ActivePage() == TabSheet2_1) EditNumero->setFocus();
    });

    // The editor, one group per part.
    auto* l2 = new QVBoxLayout(TabSheet2_2);
    GroupBoxEditor = new QGroupBox(TabSheet2_2);
    GroupBoxEditor->setObjectName(QStringLiteral("GroupBoxEditor"));
    auto* le = new QGridLayout(GroupBoxEditor);
    const QList<Parte>& partes = PartesEditor();
    for (int i = 0; i < partes.size(); ++i) {
        const Parte& p = partes.at(i);
        auto* g = new QGroupBox(QString::fromUtf8(p.titulo), GroupBoxEditor);
        auto* lp = new QGridLayout(g);
        auto* caixa = new QLineEdit(g);
        caixa->setObjectName(QStringLiteral("Edit") + QLatin1String(p.nome));
        // With the present table just OS and N_ORDEM can be typed in. The other boxes change
        // through the pickers, the standard process or the row being edited, so their description
        // lines keep matching their codes.
        caixa->setReadOnly(!p.digitavel);
        lp->addWidget(caixa, 0, 0);
        const QString nome = QLatin1String(p.nome);
        // NUMERO comes from the number page and N_ORDEM from the generator or the keyboard, so
        // neither has a register to pick from. Seleciona has no branch for these two; a button
        // here would do nothing.
        if (nome != QLatin1String("NUMERO") && nome != QLatin1String("N_ORDEM")) {
            // The joined name is a temporary that lives until the end of this statement, so the
            // pointer from constData() is good for the call and no longer.
            QPushButton* b = Botao(g, ("BtSeleciona" + QByteArray(p.nome)).constData(), QStringLiteral("<<<"));
            lp->addWidget(b, 0, 1);
            connect(b, &QPushButton::clicked, this, [this, nome] { Protege([this, nome] { Seleciona(nome); }); });
        }
        QList<QLabel*> linhas;
        for (int k = 0; k < p.linhas; ++k) {
            auto* r = new QLabel(g);
            // Label numbers start at 1 in the names, while the list index starts at 0: LabelOS_1
            // is entry 0 of its part.
            r->setObjectName(QStringLiteral("Label%1_%2").arg(nome).arg(k + 1));
            // Row 0 holds the box and its buttons, so description k goes to row k + 1, stretched
            // over the three columns that box, picker and consultation button may take.
            lp->addWidget(r, k + 1, 0, 1, 3);
            linhas << r;
        }
        caixas_ << caixa;
        // The list is appended even when it is empty, as for NUMERO. Leaving it out would shift
        // the later parts and give their lines to the wrong boxes.
        linhas_ << linhas;
        // Three groups to a row: OS, at index 5, stands at row 1, column 2, and CONTRIBUINTE, at
        // index 6, starts row 2.
        le->addWidget(g, i / 3, i % 3);
    }
    // Beside their parts: the taxpayers' consultations and "Pega na OS?".
    Button64 = Botao(GroupBoxEditor, "Button64", QStringLiteral("Consulta"));
    Button65 = Botao(GroupBoxEditor, "Button65", QStringLiteral("Consulta"));
    CheckBox2 = new QCheckBox(QStringLiteral("Pega na OS?"), GroupBoxEditor);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    // The part's own grid is reached through the box's parent, the group box. Column 2 of row 0 is
    // free there, as the box has column 0 and the picker column 1.
    if (auto* g = qobject_cast<QGridLayout*>(caixas_.at(IndiceParte("OS"))->parentWidget()->layout()))
        g->addWidget(Button64, 0, 2);
    if (auto* g = qobject_cast<QGridLayout*>(caixas_.at(IndiceParte("CONTRIBUINTE"))->parentWidget()->layout())) {
        g->addWidget(Button65, 0, 2);
        // CONTRIBUINTE has four description lines in rows 1 to 4, so row 5 is the first free one.
        // Giving the part a fifth line in the table means moving this box down.
        g->addWidget(CheckBox2, 5, 0);
    }
    l2->addWidget(GroupBoxEditor);
    auto* b2 = new QHBoxLayout;
    BitBtn5 = Botao(TabSheet2_2, "BitBtn5", QStringLiteral("&Confirma"));
    BitBtn6 = Botao(TabSheet2_2, "BitBtn6", QStringLiteral("Cance&la"));
    Button10 = Botao(TabSheet2_2, "Button10", QStringLiteral("Já cadastrado?"));
    Button11 = Botao(TabSheet2_2, "Button11", QStringLiteral("Salva como Padrão"));
    Button63 = Botao(TabSheet2_2, "Button63", QStringLiteral("Copia de Padrão"));
    const QList<std::pair<QPushButton*, void (TFrVistorias2::*)()>> acoes = {
        {BitBtn3, &TFrVistorias2::BitBtn3Click},   {BitBtn4, &TFrVistorias2::BitBtn4Click},
        {BitBtn5, &TFrVistorias2::BitBtn5Click},   {BitBtn6, &TFrVistorias2::BitBtn6Click},
        {Button10, &TFrVistorias2::Button10Click}, {Button11, &TFrVistorias2::Button11Click},
        {Button63, &TFrVistorias2::Button63Click}, {Button64, &TFrVistorias2::Button64Click},
        {Button65, &TFrVistorias2::Button65Click},
    };
    // This row takes just the buttons that stand below the editor. The other four in acoes were
    // placed earlier, on the number page or beside their parts, and are there to be connected.
    for (QPushButton* b : {BitBtn5, BitBtn6, Button10, Button11, Button63}) b2->addWidget(b);
    b2->addStretch(1);
    l2->addLayout(b2);
    l2->addStretch(1);
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    // The editor's group stays hidden until BitBtn3Click or AbreEditor has filled it, and is
    // hidden again when the operation ends or is cancelled.
    GroupBoxEditor->hide();
}

// Null for a name that is not in the parts table. The callers use the result at once without a
// test, so the names they pass must match the table exactly.
QLineEdit* TFrVistorias2::Caixa(const QString& parte) const { return caixas_.value(IndiceParte(parte)); }

QList<QLabel*> TFrVistorias2::Linhas(const QString& parte) const { return linhas_.value(IndiceParte(parte)); }

// Takes one snapshot of the boxes, with the texts exactly as they stand, neither trimmed nor
// checked. BitBtn5Click and Button11Click pass the same snapshot to the check and then to the
// statement builder, so what was checked is what gets written.
vistoria2::Caixas TFrVistorias2::CaixasEditor() const {
    vistoria2::Caixas c;
    c.numero = Caixa("NUMERO")->text();
    c.servidor = Caixa("SERVIDOR")->text();
    c.categoria = Caixa("CATEGORIA")->text();
    c.tipo = Caixa("TIPO")->text();
    c.formato = Caixa("FORMATO")->text();
    c.os = Caixa("OS")->text();
    c.contribuinte = Caixa("CONTRIBUINTE")->text();
    c.situacao = Caixa("SITUACAO")->text();
    c.nOrdem = Caixa("N_ORDEM")->text();
    return c;
}

// Fills a part's box and rewrites all its labels. value(i) gives an empty text past the end of
// linhas, so a short list clears the remaining labels: writing OS with no lines empties its four
// labels, and no description of an earlier code is left behind.
void TFrVistorias2::Escreve(const QString& parte, const QString& caixa, const QStringList& linhas) {
    Caixa(parte)->setText(text::TextoParaJanela(caixa));
    const QList<QLabel*> l = Linhas(parte);
    for (int i = 0; i < l.size(); ++i) l.at(i)->setText(text::TextoParaJanela(linhas.value(i)));
}

// Looks the code up and writes box and lines together. When the register lacks it, mantemCodigo
// decides: true keeps the bare code, so that editing a row does not lose a stored value; false
// empties the box, so that a standard process cannot bring in a code that no longer exists. Both
// clear the lines. The other Poe methods follow the same rule. On success the box takes cadastro,
// as Seleciona does.
void TFrVistorias2::PoeServidor(const QString& codigo, bool mantemCodigo) {
    const TInfServidor s = Modulo().VistPegaDadosServidor(codigo);
    if (s.ok)
        Escreve("SERVIDOR", s.cadastro, {s.nome, s.cargo});
    else
        Escreve("SERVIDOR", mantemCodigo ? codigo : QString());
}

void TFrVistorias2::PoeCategoria(const QString& codigo, bool mantemCodigo) {
    const TInfVistProcCateg c = Modulo().VistPegaDadosProcCateg(codigo);
    if (c.ok)
        Escreve("CATEGORIA", c.codigo, {c.descricao});
    else
        Escreve("CATEGORIA", mantemCodigo ? codigo : QString());
}

void TFrVistorias2::PoeTipo(const QString& codigo, bool mantemCodigo) {
    const TInfProcTipo t = Modulo().VistPegaProcTipo(codigo);
    if (t.ok)
        Escreve("TIPO", t.codigo, {t.descricao});
    else
        Escreve("TIPO", mantemCodigo ? codigo : QString());
}

void TFrVistorias2::PoeFormato(const QString& codigo, bool mantemCodigo) {
    const TInfProcFormato f = Modulo().VistPegaProcFormat(codigo);
    if (f.ok)
        Escreve("FORMATO", f.codigo, {f.descricao});
    else
        Escreve("FORMATO", mantemCodigo ? codigo : QString());
}

// Uses the same lines as the picker's branch in Seleciona, so an order looks alike whether it was
// chosen, loaded from a row or copied from a standard.
void TFrVistorias2::PoeOs(const QString& codigo, bool mantemCodigo) {
    const TInfOsApl o = Modulo().PegaDadosOsApl(codigo);
    if (o.ok)
        Escreve("OS", o.codigo, LinhasOs(o));
    else
        Escreve("OS", mantemCodigo ? codigo : QString());
}

// The register's code is an integer, so a code found is written in plain decimal form; one not
// found but kept stays as the text that was passed in.
void TFrVistorias2::PoeSituacao(const QString& codigo, bool mantemCodigo) {
    const TInfMotCancel m = Modulo().VistDadosMotCancela(codigo);
    if (m.ok)
        Escreve("SITUACAO", QString::number(m.CODIGO), {m.DESCRICAO, m.TEXTO_LEGAL, m.TEXTO_PARECER});
    else
        Escreve("SITUACAO", mantemCodigo ? codigo : QString());
}

// Starts a new process at the number page. The editor's other boxes are not touched here;
// BitBtn3Click clears them once the number has been accepted.
void TFrVistorias2::Button51Click() {
    // The order number is drawn now, whether or not the process is saved.
    EditNumero->clear();
    Caixa("N_ORDEM")->setText(QString::number(Modulo().ProximoCodigoGen(QStringLiteral("N_ORDEM_VIST_PROC"))));
    PageControl1->setActivePage(TabSheet2);
    PageControl2->setActivePage(TabSheet2_1);
    EditNumero->setFocus();
}

void TFrVistorias2::BitBtn3Click() {
    const QString numero = EditNumero->text();
    if (numero.trimmed().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("número do processo vazio "));
        return;
    }
    // Only the digits count; a number without any is refused at the save.
    const QString digitos = vistoria2::NumeroArmazenado(numero);
    // With no digits there is nothing to look up, so the search is skipped and the editor opens
    // all the same.
    if (!digitos.isEmpty() && Modulo().Vist_ExisteProcesso(digitos)) {
        ui::dialogs().Message(QStringLiteral("processo ") + numero + QStringLiteral(" já cadastrado"));
        return;
    }
    // The codes of Operacao are 1 for inclusion, 2 for alteration and 3 for exclusion. They choose
    // the checks and the statement in BitBtn5Click, so this must be set before the editor is
    // shown.
    Operacao = 1;
    // A new process has no stored number yet. Clearing it keeps the number of a row edited earlier
    // from lingering in the member.
    numeroEditor_.clear();
    GroupBoxEditor->setTitle(QStringLiteral("INCLUSÃO"));
    for (const Parte& p : PartesEditor()) {
        const QString nome = QLatin1String(p.nome);
        // N_ORDEM is spared because Button51Click has already put the drawn number there; clearing
        // it would lose a number the generator has moved past.
        if (nome != QLatin1String("N_ORDEM")) Escreve(nome, QString());
    }
    // Written after the loop, which has just emptied this box too. The text goes in as typed, with
    // its punctuation.
    Caixa("NUMERO")->setText(text::TextoParaJanela(numero));
    GroupBoxEditor->show();
    PageControl2->setActivePage(TabSheet2_2);
}

void TFrVistorias2::BitBtn4Click() { PageControl1->setActivePage(TabSheet1); }

// Opens the editor on the current row for alteration (2) or exclusion (3). Without a row, or with
// a row whose number is null, nothing changes, since such a row could not be addressed afterwards.
// The title also serves as the operation's name in the question asked by BitBtn5Click.
void TFrVistorias2::AbreEditor(int op, const QString& titulo) {
    const fb::Query* q = LinhaAtual();
    if (!q || q->FieldByName(QStringLiteral("NUMERO_TALPO")).IsNull()) {
        ui::dialogs().Message(op == 2 ? QStringLiteral("nenhum registro selecionado AAA")
                                      : QStringLiteral("nenhum registro selecionado"));
        return;
    }
    Operacao = op;
    GroupBoxEditor->setTitle(text::TextoParaJanela(titulo));
    PreencheEdicao(*q);
    // Kept as stored, without trimming, while the box shows the trimmed text. Alteration and
    // exclusion find the record by this value and not by what the box shows.
    numeroEditor_ = Texto(*q, "NUMERO_TALPO");
    GroupBoxEditor->show();
    PageControl1->setActivePage(TabSheet2);
    PageControl2->setActivePage(TabSheet2_2);
}

void TFrVistorias2::Button2Click() { AbreEditor(2, QStringLiteral("ALTERACÃO")); }
void TFrVistorias2::Button53Click() { AbreEditor(3, QStringLiteral("EXCLUSÃO")); }

// Works in two passes. The first puts the row's raw codes in the boxes and clears the lines; the
// second looks each code up and adds its description. A code missing from its register therefore
// still shows, without lines, and a later save does not blank it.
void TFrVistorias2::PreencheEdicao(const fb::Query& linha) {
    const std::pair<const char*, const char*> colunas[] = {
        {"NUMERO", "NUMERO_TALPO"}, {"SERVIDOR", "SERVIDOR"}, {"CATEGORIA", "CATEGORIA"},
        {"TIPO", "TIPO"},           {"FORMATO", "FORMATO"},   {"OS", "OS"},
        {"CONTRIBUINTE", "CONTRIBUINTE"}, {"N_ORDEM", "N_ORDEM"}, {"SITUACAO", "COD_SITUACAO"},
    };
    for (const auto& [parte, coluna] : colunas) Escreve(QLatin1String(parte), Texto(linha, coluna));
    Caixa("NUMERO")->setText(text::TextoParaJanela(Texto(linha, "NUMERO_TALPO").trimmed()));
    Tdmarquivosapl& dm = Modulo();
    const TInfCadContrib c = dm.AaPegaDadosContrib(Texto(linha, "INSCRICAO"), 1);
    // The taxpayer is looked up by INSCRICAO, not by the CONTRIBUINTE column. If found, the
    // inscription replaces the raw value in the box; if not, the value from the first pass stays.
    if (c.ok) Escreve("CONTRIBUINTE", QString::number(c.INSCRICAO), LinhasContribuinte(c));
    PoeOs(Texto(linha, "OS"), true);
    PoeServidor(Texto(linha, "SERVIDOR"), true);
    PoeCategoria(Texto(linha, "CATEGORIA"), true);
    PoeTipo(Texto(linha, "TIPO"), true);
    PoeFormato(Texto(linha, "FORMATO"), true);
    PoeSituacao(Texto(linha, "COD_SITUACAO"), true);
}

// Every branch writes only when the picker's result is ok, so closing a picker without a choice
// leaves both code and description as they were. The box and its lines are written in one call,
// which keeps them in step. A name without a branch is ignored.
void TFrVistorias2::Seleciona(const QString& parte) {
    if (parte == QLatin1String("SERVIDOR")) {
        const TInfServidor s = JanelaSobDemanda(FrCadastrosApl).SelecionaServidor();
        if (s.ok) Escreve(parte, s.cadastro, {s.nome, s.cargo});
    } else if (parte == QLatin1String("CATEGORIA")) {
        const TInfVistProcCateg c = JanelaSobDemanda(FrCadastrosApl).SelecionaProcCateg();
        if (c.ok) Escreve(parte, c.codigo, {c.descricao});
    } else if (parte == QLatin1String("TIPO")) {
        const TInfProcTipo t = JanelaSobDemanda(FrCadastrosApl).SelecionaProcTipo();
        if (t.ok) Escreve(parte, t.codigo, {t.descricao});
    } else if (parte == QLatin1String("FORMATO")) {
        const TInfProcFormato f = JanelaSobDemanda(FrCadastrosApl).SelecionaProcFormato();
        if (f.ok) Escreve(parte, f.codigo, {f.descricao});
    } else if (parte == QLatin1String("OS")) {
        const TInfOsApl o = JanelaSobDemanda(FrCadastrosApl).SelecionaOsApl();
        if (o.ok) Escreve(parte, o.codigo, LinhasOs(o));
    } else if (parte == QLatin1String("CONTRIBUINTE")) {
        TInfCadContrib c;
        // With "Pega na OS?" checked, the choice is limited to the taxpayers of the order in the
        // OS box, so that box has to be filled first. Unchecked, the choice comes from the
        // taxpayers' register and the order is not consulted.
        if (CheckBox2->isChecked()) {
            const QString os = Caixa("OS")->text().trimmed();
            if (os.isEmpty()) {
                ui::dialogs().Message(QStringLiteral("OS NÃO DEFINIDA AINDA"));
                return;
            }
            c = FrConsultaAplJanela().SelecionaContribuinteOs(os);
        } else {
            c = JanelaSobDemanda(FrCadastrosApl).SelecionaContribuinte();
        }
        if (c.ok) Escreve(parte, QString::number(c.INSCRICAO), LinhasContribuinte(c));
    } else if (parte == QLatin1String("SITUACAO")) {
        const TInfMotCancel m = JanelaSobDemanda(FrCadastrosApl).SelecionaMotivoCancelamento();
        if (m.ok) Escreve(parte, QString::number(m.CODIGO), {m.DESCRICAO, m.TEXTO_LEGAL, m.TEXTO_PARECER});
    }
}

void TFrVistorias2::Button64Click() { SelecionaInscricaoContribOs(); }
void TFrVistorias2::Button65Click() { SelecionaInscricaoContribOs(); }

// Makes the same test as BitBtn3Click, for use while the editor is open, since another user may
// have saved the number in the meantime. It applies to inclusions alone: in the other operations
// the process is in the database by definition.
void TFrVistorias2::Button10Click() {
    if (Operacao != 1) {
        ui::dialogs().Message(QStringLiteral("nesta operação não há necessidade de verificar"));
        return;
    }
    const QString numero = Caixa("NUMERO")->text();
    if (numero.trimmed().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("digite o número do processo "));
        return;
    }
    const QString digitos = vistoria2::NumeroArmazenado(numero);
    const bool existe = !digitos.isEmpty() && Modulo().Vist_ExisteProcesso(digitos);
    ui::dialogs().Message(QStringLiteral("processo ") + numero +
                          (existe ? QStringLiteral(" já cadastrado") : QStringLiteral(" NÃO FOI cadastrado ainda")));
}

// Stores the present boxes as a standard process without touching the process being edited. The
// check comes first, so a refused set of boxes does not reach the code lookup or the database. The
// editor stays open for the normal save.
void TFrVistorias2::Button11Click() {
    const vistoria2::Caixas c = CaixasEditor();
    const QString recusa = vistoria2::RecusaPadrao(c);
    if (!recusa.isEmpty()) {
        ui::dialogs().Message(recusa);
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    Lista1 = vistoria2::LinhasPadrao(dm.ProximoCodigo(QStringLiteral("VIST_PROC_CADPADRAO")), c);
    dm.EnviaComandoDb(Lista1);
    ui::dialogs().Message(QStringLiteral("ok, processo salvo como padrão"));
}

// Copies six parts from the chosen standard. The process number, the order number and the taxpayer
// are left alone, as they belong to the single process. Passing false empties the box of a code
// its register no longer has.
void TFrVistorias2::Button63Click() {
    const TInfVistCadPadrao p = FrConsultaAplJanela().SelecionaProcessoVistoria();
    if (!p.ok) return;
    PoeServidor(QString::number(p.SERVIDOR), false);
    PoeCategoria(QString::number(p.CATEGORIA), false);
    PoeTipo(QString::number(p.TIPO), false);
    PoeFormato(QString::number(p.FORMATO), false);
    PoeOs(QString::number(p.OS), false);
    PoeSituacao(QString::number(p.COD_SITUACAO), false);
}

// Runs check, question, write and list refresh, in that order. An exclusion skips the check, as
// the boxes' contents do not matter to it. The question takes the operation's name from the group
// title, for example "você está propondo uma INCLUSÃO. Confirma esta operação"; answering no
// closes the editor without writing.
void TFrVistorias2::BitBtn5Click() {
    const vistoria2::Caixas c = CaixasEditor();
    if (Operacao == 1 || Operacao == 2) {
        const QString recusa = vistoria2::RecusaGravacao(c);
        if (!recusa.isEmpty()) {
            ui::dialogs().Message(recusa);
            return;
        }
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + GroupBoxEditor->title() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBoxEditor->hide();
        PageControl1->setActivePage(TabSheet1);
        return;
    }
    try {
        Tdmarquivosapl& dm = Modulo();
        switch (Operacao) {
            case 1:
                Lista1 = vistoria2::LinhasInclusao(c);
                dm.EnviaComandoDb(Lista1);
                break;
            case 2:
                Lista1 = vistoria2::LinhasAlteracao(c, numeroEditor_);
                dm.EnviaComandoDb(Lista1);
                break;
            case 3: {
                // Asked before the delete is sent: 0 means the process may go, and another number
                // is shown to the user as the reason. In both cases the list is refreshed and the
                // editor closed.
                const int motivo = dm.MotivoNaoExcluirProcVist(numeroEditor_.trimmed());
                if (motivo != 0)
                    ui::dialogs().Message(QStringLiteral("registro não pode ser excluido por motivo ") +
                                          QString::number(motivo));
                else
                    dm.EnviaComandoDb(vistoria2::ComandoExclusao(numeroEditor_));
                break;
            }
            default:
                // Operacao is set by BitBtn3Click and AbreEditor alone, so another value means the
                // editor was reached without them; nothing is written then.
                throw Erro(QStringLiteral("operação inválida: ") + QString::number(Operacao));
        }
        MostraProcessos(QString());
    } catch (const std::exception& e) {
        // The routine's name is put before the original message. Because the exception leaves the
        // method here, the two lines that close the editor do not run, and the typed values are
        // still there for another try.
        throw Erro(QStringLiteral("ERRO ROTINA TFrVistorias2::BitBtn5Click: ") + consulta::TextoDoErro(e));
    }
    GroupBoxEditor->hide();
    PageControl1->setActivePage(TabSheet1);
}

void TFrVistorias2::BitBtn6Click() {
    GroupBoxEditor->hide();
    PageControl1->setActivePage(TabSheet1);
}

// ========================================================== the details page

void TFrVistorias2::ConstroiPaginaDetalhes() {
    auto* area = new QScrollArea(TabSheet5);
    area->setWidgetResizable(true);
    auto* conteudo = new QWidget;
    auto* lc = new QGridLayout(conteudo);
    QMap<QString, QGridLayout*> grupos;
    int n = 0;
    for (const LinhaDetalhe& d : vistoria2::LinhasDetalhe()) {
        const QString titulo = QString::fromUtf8(d.grupo);
        // value() gives null for a title not seen yet, which is the sign to create its box.
        // Entries of one group therefore share a box even if they are apart in the table.
        QGridLayout* g = grupos.value(titulo);
        if (!g) {
            auto* caixa = new QGroupBox(titulo, conteudo);
            g = new QGridLayout(caixa);
            // Two boxes to a row, in order of first appearance: the third group, SERVIDOR, has n =
            // 2 and goes to row 1, column 0.
            lc->addWidget(caixa, n / 2, n % 2);
            ++n;
            grupos.insert(titulo, g);
        }
        // An empty QGridLayout already reports one row, so the first pair goes to row 1, the next
        // to row 2, and so on. Reading it once before adding keeps label and value on the same
        // row.
        const int linha = g->rowCount();
        g->addWidget(new QLabel(QString::fromUtf8(d.rotulo), g->parentWidget()), linha, 0);
        auto* valor = new QLabel(g->parentWidget());
        valor->setObjectName(QStringLiteral("LabelDet_") + QLatin1String(d.id));
        valor->setWordWrap(true);
        g->addWidget(valor, linha, 1);
        // Appended once per table entry and in table order; MostraDetalhesProcesso indexes this
        // list with the table's own index.
        detalhes_ << valor;
    }
    area->setWidget(conteudo);
    auto* l = new QVBoxLayout(TabSheet5);
    l->addWidget(area, 2);
    l->addWidget(Titulo(TabSheet5, QStringLiteral(" PARECERES ")));
    DBGrid5 = Grade(TabSheet5, "DBGrid5");
    l->addWidget(DBGrid5, 1);
    auto* b = new QHBoxLayout;
    BitBtn7 = Botao(TabSheet5, "BitBtn7", QStringLiteral("&Retorna"));
    Button67 = Botao(TabSheet5, "Button67", QStringLiteral("Concluído"));
    Button20 = Botao(TabSheet5, "Button20", QStringLiteral("Pareceres"));
    Button21 = Botao(TabSheet5, "Button21", QStringLiteral("Sócios Proc.Inclusão"));
    Button12 = Botao(TabSheet5, "Button12", QStringLiteral("Termo de Vistoria"));
    Button19 = Botao(TabSheet5, "Button19", QStringLiteral("Intimações"));
    Button72 = Botao(TabSheet5, "Button72", QStringLiteral("duplica"));
    for (QPushButton* x : {BitBtn7, Button67, Button20, Button21, Button12, Button19, Button72}) b->addWidget(x);
    b->addStretch(1);
    l->addLayout(b);
    // "duplica" has no action.
    Button72->setEnabled(false);
    const QList<std::pair<QPushButton*, void (TFrVistorias2::*)()>> acoes = {
        {BitBtn7, &TFrVistorias2::BitBtn7Click},
        {Button67, &TFrVistorias2::Button67Click},
        {Button12, &TFrVistorias2::Button12Click},
        {Button19, &TFrVistorias2::Button19Click},
        {Button21, &TFrVistorias2::Button21Click},
        {Button20, &TFrVistorias2::Button20Click},
    };
    for (const auto& [x, m] : acoes)
        connect(x, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
}

// Turns an id into its value label by the shared position. An unknown id gives null, and the
// callers do not test for it, so an id renamed in the table must be renamed at the calls too.
QLabel* TFrVistorias2::Detalhe(const char* id) const {
    const QList<LinhaDetalhe>& linhas = vistoria2::LinhasDetalhe();
    for (int i = 0; i < linhas.size(); ++i)
        if (qstrcmp(linhas.at(i).id, id) == 0) return detalhes_.value(i);
    return nullptr;
}

// Copies the list's current row into the labels, then adds the situation's register data and the
// opinions. The page is shown last, so a lookup that throws leaves the user on the list.
void TFrVistorias2::MostraDetalhesProcesso() {
    const fb::Query* q = LinhaAtual();
    if (!q) {
        ui::dialogs().Message(QStringLiteral("nenhum registro selecionado"));
        return;
    }
    const QList<LinhaDetalhe>& linhas = vistoria2::LinhasDetalhe();
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaDetalhe& d = linhas.at(i);
        // These lines have no columns in the list's row; they are filled further down from the
        // situation found by COD_SITUACAO.
        if (QByteArray(d.id).startsWith("MOT_")) continue;
        QStringList partes;
        for (const QString& c : d.colunas) partes << q->FieldByName(c).AsString().trimmed();
        // The trimmed column texts are joined with the entry's separator: code 12 and name ANA
        // give "12 - ANA" on the SERVIDOR line. An entry without columns, such as OS_PRAZO, gives
        // an empty text.
        detalhes_.at(i)->setText(text::TextoParaJanela(partes.join(QString::fromUtf8(d.separador))));
    }
    // A situation missing from its register leaves the lines as they were.
    const TInfMotCancel m = Modulo().VistDadosMotCancela(Texto(*q, "COD_SITUACAO"));
    if (m.ok) {
        Detalhe("MOT_CODIGO")->setText(QString::number(m.CODIGO));
        Detalhe("MOT_DESCRICAO")->setText(text::TextoParaJanela(m.DESCRICAO));
        Detalhe("MOT_TEXTO_LEGAL")->setText(text::TextoParaJanela(m.TEXTO_LEGAL));
        Detalhe("MOT_TEXTO_PARECER")->setText(text::TextoParaJanela(m.TEXTO_PARECER));
    }
    MostraPareceresDetalhe(QString());
    PageControl1->setActivePage(TabSheet5);
}

// The grid is released before the row is tested, so with no current process it ends up empty
// instead of showing the opinions of the process seen before.
void TFrVistorias2::MostraPareceresDetalhe(const QString& ordem) {
    const fb::Query* q = LinhaAtual();
    Tdmarquivosapl& dm = Modulo();
    dm.LiberaGrade(DBGrid5);
    if (!q) return;
    DBGrid5->setDataSource(dm.VistPareceresProcesso(Texto(*q, "NUMERO_TALPO"), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid5, 300);
}

void TFrVistorias2::BitBtn7Click() { PageControl1->setActivePage(TabSheet1); }

void TFrVistorias2::Button67Click() {
    const fb::Query* q = LinhaAtual();
    if (!q) {
        ui::dialogs().Message(QStringLiteral("nenhum registro selecionado"));
        return;
    }
    // A null CONTROLE marks the process as still open, and that state is passed on for the command
    // to be built accordingly. It must be read before MostraProcessos replaces the query.
    const bool aberto = q->FieldByName(QStringLiteral("CONTROLE")).IsNull();
    Modulo().EnviaComandoDb(vistoria2::ComandoConcluido(Texto(*q, "NUMERO_TALPO"), aberto));
    // Returns to the list page rather than the details: under the present filter the process may
    // no longer be listed, and the details would then belong to no current row.
    MostraProcessos(OrdemLista);
}

// Loads the term's grid for the current process and then changes page. The grid's earlier query is
// given back first, so going in repeatedly does not pile up queries.
void TFrVistorias2::Button12Click() {
    const fb::Query* q = LinhaAtual();
    if (!q) {
        ui::dialogs().Message(QStringLiteral("nenhum registro selecionado"));
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    dm.LiberaGrade(DBGrid7);
    DBGrid7->setDataSource(dm.VistRelatIntimaVist(Texto(*q, "NUMERO_TALPO").trimmed()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid7, 300);
    PageControl1->setActivePage(TabSheet7);
}

void TFrVistorias2::Button19Click() { JanelaSobDemanda(FrAaIntima).Execute(); }

// ======================================================= the inspection term

void TFrVistorias2::ConstroiPaginaTermo() {
    auto* l = new QVBoxLayout(TabSheet7);
    l->addWidget(Titulo(TabSheet7, QStringLiteral("Termo de Vistoria")));
    DBGrid7 = Grade(TabSheet7, "DBGrid7");
    l->addWidget(DBGrid7, 1);
    auto* b = new QHBoxLayout;
    BitBtn28 = Botao(TabSheet7, "BitBtn28", QStringLiteral("&Retorna"));
    Button25 = Botao(TabSheet7, "Button25", QStringLiteral("Termo de Vistoria"));
    Button16 = Botao(TabSheet7, "Button16", QStringLiteral("Intimação de Vistoria"));
    Button18 = Botao(TabSheet7, "Button18", QStringLiteral("Intimação de Vistoria 2"));
    const QList<std::pair<QPushButton*, void (TFrVistorias2::*)()>> acoes = {
        {BitBtn28, &TFrVistorias2::BitBtn28Click},
        {Button25, &TFrVistorias2::Button25Click},
        {Button16, &TFrVistorias2::Button16Click},
        {Button18, &TFrVistorias2::Button18Click},
    };
    // Here a single loop both places and connects the buttons, as they share one row; the order in
    // acoes is the order from left to right.
    for (const auto& [x, m] : acoes) {
        b->addWidget(x);
        connect(x, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    }
    b->addStretch(1);
    l->addLayout(b);
}

// Gives the term's query back on leaving, as Button12Click opens a new one on each entry. The way
// back leads to the details page, from which the term was opened, not to the list.
void TFrVistorias2::BitBtn28Click() {
    Modulo().LiberaGrade(DBGrid7);
    PageControl1->setActivePage(TabSheet5);
}
