// The intimation window's items page: the requested documents and books of
// one intimation with their editor and tools, the list of the document
// register and the collection list of selected items.
//
// The item editor checks the document code and the position before it asks
// anything: both must be whole numbers and the document must be in the
// register, so a refused box never reaches the database and the editor
// stays open with what was typed.

#include "inspections/TFrAaIntima.h"
#include "inspections/ControlesJanela.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/CaixaEditavel.h"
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

using janela::Protege;
using Rotinasgerais::Erro;
using aaintima::Caixa;
using aaintima::CaixasItem;

using namespace inspecoes::controles;

namespace {

// The table the items page writes to: the editor's save and the duplication both insert their rows
// here, and the duplication also draws its new key for this name.
const QString& kItens = Geralbrevanton::AA_INTIMA_CAD11_ITENS;

// The object name lets a label be found by name in the widget tree. The font is copied, changed
// and set back, because a widget's font() is read-only.
QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, bool negrito) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The grid's dataset when it holds a current row.
const fb::Query* LinhaAtual(ui::DBGrid* grade) {
    // Null stands for three cases alike: no dataset, a closed one and an empty one. The query
    // still belongs to the grid, so the pointer must not be used after the grid is filled again or
    // released; copy the values needed first.
    const fb::Query* q = grade->DataSet();
    return q && q->Active() && !q->IsEmpty() ? q : nullptr;
}

// Reads from the row the query stands on now, so callers go through LinhaAtual first to know that
// there is one.
QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

}  // namespace

// ============================================================ the items page

void TFrAaIntima::ConstroiPaginaItens() {
    QWidget* p = TabSheet1_2;
    auto* l = new QVBoxLayout(p);
    l->addWidget(Rotulo(p, "LabelItensTitulo", QStringLiteral("CADASTRO DE INTIMAÇÕES  -  ÍTENS SOLICITADOS"), true));
    LabelItensDescricao = Rotulo(p, "LabelItensDescricao", QString(), false);
    LabelItensNome = Rotulo(p, "LabelItensNome", QString(), false);
    LabelItensCodigo = Rotulo(p, "LabelItensCodigo", QString(), false);
    for (QLabel* r : {LabelItensDescricao, LabelItensNome, LabelItensCodigo}) l->addWidget(r);
    DBGrid2 = Grade(p, "DBGrid2");
    // "Arrecada Doctos/Livros" works on the set of selected rows, so this grid needs multiple
    // selection; the editor and the duplication use just the current row.
    DBGrid2->setMultiSelect(true);
    l->addWidget(DBGrid2, 1);
    // Has to come after the page's layout exists, since the editor adds itself to
    // pagina->layout(), and before the table of actions below, which copies the pointers of
    // Button1, BitBtn5 and BitBtn6 created in there. Its place in this sequence also puts the
    // editor between the grid and the buttons.
    ConstroiEditorItem(p);
    auto* botoes = new QHBoxLayout;
    BitBtn2 = Botao(p, "BitBtn2", QStringLiteral("&Retorna"));
    Button5 = Botao(p, "Button5", QStringLiteral("&Adiciona"));
    Button6 = Botao(p, "Button6", QStringLiteral("Al&tera"));
    Button7 = Botao(p, "Button7", QStringLiteral("E&xclui"));
    Button33 = Botao(p, "Button33", QStringLiteral("Duplica Registro Abaixo"));
    Button26 = Botao(p, "Button26", QStringLiteral("Arrecada Doctos/Livros"));
    Button28 = Botao(p, "Button28", QStringLiteral("Acrescenta Documentos"));
    Button22 = Botao(p, "Button22", QStringLiteral("Salva como padrão"));
    for (QPushButton* b : {BitBtn2, Button5, Button6, Button7, Button33, Button26, Button28, Button22}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);
    // The printed intimation and terms, each through its text page.
    auto* impressos = new QHBoxLayout;
    Button8 = Botao(p, "Button8", QStringLiteral("IMPRIME INTIMAÇÃO"));
    Button19 = Botao(p, "Button19", QStringLiteral("IMPRIME TERMO DE ARRECADAÇÃO"));
    Button9 = Botao(p, "Button9", QStringLiteral("IMPRIME TERMO DE DEVOLUÇÃO"));
    Button20 = Botao(p, "Button20", QStringLiteral("IMPRIME TERMO DE ENTREGA"));
    Button32 = Botao(p, "Button32", QStringLiteral("IMPRIME ÍNDICE DE ANEXOS"));
    for (QPushButton* b : {Button8, Button19, Button9, Button20, Button32}) impressos->addWidget(b);
    impressos->addStretch(1);
    l->addLayout(impressos);

    // Holds pointer values, not references to the members: a button created after this list is
    // built would be entered as null and its click never connected.
    const QList<std::pair<QPushButton*, void (TFrAaIntima::*)()>> acoes = {
        {BitBtn2, &TFrAaIntima::BitBtn2Click},   {Button5, &TFrAaIntima::Button5Click},
        {Button6, &TFrAaIntima::Button6Click},   {Button7, &TFrAaIntima::Button7Click},
        {Button33, &TFrAaIntima::Button33Click}, {Button26, &TFrAaIntima::Button26Click},
        {Button28, &TFrAaIntima::Button28Click}, {Button22, &TFrAaIntima::Button22Click},
        {Button1, &TFrAaIntima::Button1Click},   {BitBtn5, &TFrAaIntima::BitBtn5Click},
        {BitBtn6, &TFrAaIntima::BitBtn6Click},   {Button8, &TFrAaIntima::Button8Click},
        {Button19, &TFrAaIntima::Button19Click}, {Button9, &TFrAaIntima::Button9Click},
        {Button20, &TFrAaIntima::Button20Click}, {Button32, &TFrAaIntima::Button32Click},
    };
    // The handler is copied into the lambda (m = m) because the list is gone when the page is
    // built, while the connection lives on. An exception thrown by a handler passes through
    // Protege before it could reach Qt's event loop.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid2, &ui::DBGrid::titleClicked, this, [this](int c) { Protege([this, c] { DBGrid2TitleClick(c); }); });
}

void TFrAaIntima::ConstroiEditorItem(QWidget* pagina) {
    Panel2 = new QGroupBox(QStringLiteral(" EDITA DADOS "), pagina);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* l = new QVBoxLayout(Panel2);
    LabelOperacao2 = Rotulo(Panel2, "LabelOperacao2", QString(), true);
    l->addWidget(LabelOperacao2);
    auto* grade = new QGridLayout;
    const QList<Caixa>& caixas = CaixasItem();
    // EditsItem grows in the order of CaixasItem, one edit per box. Checking, filling and saving
    // pair the two lists by index, so a box skipped here would shift every value after it to the
    // wrong column.
    for (int i = 0; i < caixas.size(); ++i) {
        const Caixa& c = caixas.at(i);
        auto* e = new QLineEdit(Panel2);
        e->setObjectName(QStringLiteral("EditItem_") + QLatin1String(c.coluna));
        // A box that is not editable is still created and shown, so it keeps its index and can
        // display its value, such as the code of the intimation.
        e->setReadOnly(!c.editavel);
        grade->addWidget(new QLabel(QString::fromUtf8(c.rotulo), Panel2), i, 0);
        grade->addWidget(e, i, 1);
        EditsItem << e;
        // The picker button and the description share the row of the document code. EditaItem uses
        // both without testing them, so the table of boxes must keep this column.
        if (qstrcmp(c.coluna, "CODIGO_DOCLIVRO") == 0) {
            Button1 = Botao(Panel2, "Button1", QStringLiteral("<<<"));
            LabelDocumento = Rotulo(Panel2, "LabelDocumento", QString(), false);
            grade->addWidget(Button1, i, 2);
            grade->addWidget(LabelDocumento, i, 3);
        }
    }
    grade->setColumnStretch(3, 1);
    l->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    BitBtn5 = Botao(Panel2, "BitBtn5", QStringLiteral("&Salva"));
    BitBtn6 = Botao(Panel2, "BitBtn6", QStringLiteral("&Desiste"));
    botoes->addWidget(BitBtn5);
    botoes->addWidget(BitBtn6);
    botoes->addStretch(1);
    l->addLayout(botoes);
    pagina->layout()->addWidget(Panel2);
    // Hidden until EditaItem has filled the boxes; it is shown again from there alone in this
    // page's code.
    Panel2->hide();
}

void TFrAaIntima::MostraItensIntimacao(const QString& ordem) {
    // The list follows the current row of the intimations grid, read anew at each call: with the
    // cursor on code 57 the filter is "57", and with no current row it becomes "0". A caller that
    // has just written an item calls this again to see it.
    const fb::Query* intimacao = LinhaAtual(DBGrid1);
    const QString codigo = intimacao ? Campo(*intimacao, "CODIGO") : QString();
    // Without an intimation no items are listed (an empty code would list
    // the items of every intimation).
    const QString filtro = codigo.isEmpty() ? QStringLiteral("0") : codigo;
    // Liga gives back the grid's previous query before binding the new one, so pointers taken
    // earlier from DBGrid2 are dead after this line. The order is a field name from a title click,
    // or empty after the reloads made by the tools and the editor.
    Liga(DBGrid2, [&] { return Modulo().CsAaIntimaItens(filtro, ordem); }, 350);
    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(TabSheet1_2);
}

void TFrAaIntima::BitBtn2Click() {
    // Gives back just the items' query. The intimations grid keeps its own, so its list and
    // current row are still there on return, without a new fill.
    Modulo().LiberaGrade(DBGrid2);
    PageControl2->setActivePage(TabSheet1_1);
}

void TFrAaIntima::DBGrid2TitleClick(int coluna) {
    // The index comes from the grid's signal and is checked before it is used to reach a column;
    // outside 0 to ColumnCount() - 1 the click is ignored.
    if (coluna < 0 || coluna >= DBGrid2->ColumnCount()) return;
    MostraItensIntimacao(DBGrid2->Column(coluna).FieldName());
}

// ---------------------------------------------------------- the item editor

void TFrAaIntima::AbreEditorItem(int op, const QString& titulo, const QString& botao) {
    // The operation must be set before EditaItem, which chooses by it between empty boxes and the
    // current row, and it stays set for BitBtn5Click to act on. The title is more than decoration:
    // the confirmation question reads it back from the label.
    OpItem = op;
    LabelOperacao2->setText(text::TextoParaJanela(titulo));
    BitBtn5->setText(text::TextoParaJanela(botao));
    EditaItem();
}

void TFrAaIntima::Button5Click() { AbreEditorItem(1, QStringLiteral("INCLUSÃO"), QStringLiteral("INCLUI")); }
void TFrAaIntima::Button6Click() { AbreEditorItem(2, QStringLiteral("ALTERACÃO"), QStringLiteral("ALTERA")); }
// Deletion goes through the same editor: the row is shown first and removed only when BitBtn5 is
// pressed and the question confirmed.
void TFrAaIntima::Button7Click() { AbreEditorItem(3, QStringLiteral("EXCLUSÃO"), QStringLiteral("EXCLUI")); }
// Nothing was written while typing, so hiding is enough. The operation and the key stay behind,
// but the next EditaItem resets the key before anything else.
void TFrAaIntima::BitBtn6Click() { Panel2->hide(); }

void TFrAaIntima::EditaItem() {
    // Cleared first, so that an insertion, or an opening refused for lack of a row, does not keep
    // the key of the item edited before.
    codItemEditor_.clear();
    if (OpItem == 1) {
        // The grid's query only serves to give each box the width of its column; a grid not yet
        // bound to a data source passes null.
        aaintima::LimpaCaixas(CaixasItem(), EditsItem, DBGrid2->dataSource() ? DBGrid2->DataSet() : nullptr);
        const fb::Query* intimacao = LinhaAtual(DBGrid1);
        // Ties the new item to the intimation under the cursor; without a current intimation the
        // box is left blank.
        EditItem("CODIGO_INTIMA")->setText(text::TextoParaJanela(intimacao ? Campo(*intimacao, "CODIGO") : QString()));
        LabelDocumento->clear();
    } else {
        const fb::Query* q = LinhaAtual(DBGrid2);
        // Changing and deleting need a row with a key. The panel is hidden as well, since it may
        // still be open with another item's values.
        if (!q || Campo(*q, "CODIGO").isEmpty()) {
            Panel2->hide();
            ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
            return;
        }
        aaintima::PoeValoresDaLinha(CaixasItem(), EditsItem, *q);
        // The key is kept from the moment of opening. The grid stays usable while the panel is
        // open, so the save must act on this row and not on wherever the cursor has moved since.
        codItemEditor_ = Campo(*q, "CODIGO");
        LabelDocumento->clear();
        const QString doc = Campo(*q, "CODIGO_DOCLIVRO");
        // The label is already blank here, and stays so when the item has no document or its code
        // is not found in the register; neither case stops the editing.
        if (!doc.isEmpty()) {
            const TIntIntimaDocLivro d = Modulo().ObtemIntimaDocLivItem(doc);
            if (d.Pronto()) LabelDocumento->setText(text::TextoParaJanela(d.Item.DESCRICAO));
        }
    }
    Panel2->show();
    Button1->setFocus();
}

void TFrAaIntima::Button1Click() {
    const TIntIntimaDocLivro d = JanelaSobDemanda(FrCadastrosApl).SelecionaDocLivro();
    // When no document was chosen, the code and the description already in the editor stay as they
    // were.
    if (!d.Pronto()) return;
    // Code and description are set together so that the label matches the box. This changes the
    // editor only; the row is written by BitBtn5Click.
    EditItem("CODIGO_DOCLIVRO")->setText(QString::number(d.Item.CODIGO));
    LabelDocumento->setText(text::TextoParaJanela(d.Item.DESCRICAO));
}

bool TFrAaIntima::ConfereItem() {
    const QList<Caixa>& caixas = CaixasItem();
    try {
        for (int i = 0; i < caixas.size(); ++i) {
            const Caixa& c = caixas.at(i);
            // Called for its refusals as much as for its value: a text that does not fit the box's
            // kind raises Erro here, which ends the loop at the first bad box. The result is used
            // further only for the document box.
            const QString valor = aaintima::LiteralDaCaixa(c, EditsItem.at(i)->text());
            // A blank box comes back as the word NULL, which names no document to look up.
            if (c.literal != aaintima::Literal::Documento || valor == QStringLiteral("NULL")) continue;
            if (!Modulo().ObtemIntimaDocLivItem(valor).Pronto())
                throw Erro(aaintima::NomeCaixa(c) + QStringLiteral(": o documento ") + valor +
                           QStringLiteral(" não está no cadastro de documentos"));
        }
    } catch (const Erro& e) {
        // Only Erro is turned into a message and a false result. Any other exception, such as a
        // failure of the lookup itself, goes on to the caller.
        ui::dialogs().Message(e.message());
        return false;
    }
    return true;
}

void TFrAaIntima::BitBtn5Click() {
    // Insertion and change check the boxes before asking; a refusal returns with the panel open
    // and the text intact. Deletion skips the check, as it writes none of the boxes.
    if ((OpItem == 1 || OpItem == 2) && !ConfereItem()) return;
    // Unlike a refused box, a "no" here closes the editor and drops what was typed.
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOperacao2->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        Panel2->hide();
        return;
    }
    try {
        // False means an operation other than 1, 2 or 3 and is raised as an error. The guard
        // passed last matters to deletion alone: when it names a reason, the row is kept and the
        // reason shown.
        if (!GravaCaixas(OpItem, kItens, CaixasItem(), EditsItem, codItemEditor_,
                         &Tdmarquivosapl::MotivoNaoExcluirAaIntimaCad11Itens))
            throw Erro(QStringLiteral("conteúdo da variável da operação inválida: (") + QString::number(OpItem) +
                       QStringLiteral(")"));
    } catch (const std::exception& e) {
        // Leaving by exception skips the reload and the hiding below, so after a failed save the
        // editor is still open with its contents.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAaIntima::BitBtn5Click: ") + consulta::TextoDoErro(e));
    }
    MostraItensIntimacao(QString());
    Panel2->hide();
}

// ------------------------------------------------------------ the item tools

void TFrAaIntima::Button33Click() {
    const fb::Query* q = LinhaAtual(DBGrid2);
    // An empty list has no item to copy: the copy would belong to no
    // intimation.
    if (!q || Campo(*q, "CODIGO").isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // The values are copied out of the row before the question and the reload, so nothing depends
    // on the query or its cursor afterwards. The copy keeps the intimation, document, complement
    // and position; only the key differs.
    const QString doc = Campo(*q, "CODIGO_DOCLIVRO");
    const QString complemento = Campo(*q, "COMPLEMENTO");
    const QString ordem = Campo(*q, "ORDEM");
    const QString intimacao = Campo(*q, "CODIGO_INTIMA");
    if (!Rotinasgerais::Pergunta(QStringLiteral("duplica o registro abaixo"))) return;
    Tdmarquivosapl& dm = Modulo();
    // Drawn after the confirmation, so a refused question uses up no key.
    const int chave = dm.ProximoCodigo(kItens);
    Lista1.clear();
    // The command is assembled in pieces that bring their own commas: with key 81 the values begin
    // "81, " and each following piece ends in a comma except the position, the last one. A column
    // added to the list needs its value at the same place here.
    Lista1 << QStringLiteral("INSERT INTO ") + kItens
           << QStringLiteral("( CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO, COMPLEMENTO, ORDEM )") << QStringLiteral("values (")
           << QString::number(chave) + QStringLiteral(", ") << Rotinasgerais::TrataNumeroFirebird(intimacao) + QStringLiteral(",")
           << Rotinasgerais::TrataNumeroFirebird(doc) + QStringLiteral(",")
           << Rotinasgerais::TrataStringFirebird(complemento) + QStringLiteral(",")
           << Rotinasgerais::TrataNumeroFirebird(ordem) << QStringLiteral(")");
    dm.EnviaComandoDb(Lista1);
    MostraItensIntimacao(QString());
}

void TFrAaIntima::Button28Click() {
    const QString codigos = FrConsultaAplJanela().SelecionaDoctoIntimacao();
    const fb::Query* intimacao = LinhaAtual(DBGrid1);
    const QString codIntima = intimacao ? Campo(*intimacao, "CODIGO") : QString();
    if (!Rotinasgerais::Pergunta(QStringLiteral("insere documentos códigos ") + codigos)) return;
    // Splits the chosen codes at the commas; "12, 15,20" gives three pieces, and the blank before
    // 15 is trimmed in the loop below.
    Rotinasgerais::SeparaTexto(ListaDoctos, codigos, QLatin1Char(','));
    // With no code to add, the list is just shown again and no unit of work is opened.
    if (ListaDoctos.isEmpty()) {
        MostraItensIntimacao(QString());
        return;
    }
    // Every document or none: a refusal undoes the documents added before it.
    Tdmarquivosapl& dm = Modulo();
    try {
        // The undoing depends on the exception leaving this lambda. The inner catch therefore only
        // adds the document's code and throws again; if it swallowed the error, the unit would end
        // normally with part of the documents added.
        dm.Unidade([&] {
            for (const QString& peca : std::as_const(ListaDoctos)) {
                const QString doc = peca.trimmed();
                try {
                    dm.InsereDoctoIntima(codIntima, doc);
                } catch (const std::exception& e) {
                    throw Erro(QStringLiteral("documento ") + doc + QStringLiteral(": ") + consulta::TextoDoErro(e));
                }
            }
        });
    } catch (const std::exception& e) {
        // The message is built in two layers, so a refusal of document 15 reads as the handler's
        // name, then "documento 15", then the cause.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAaIntima::Button28Click: ") + consulta::TextoDoErro(e));
    }
    MostraItensIntimacao(QString());
}

// ---------------------------------------------------------- the collection

void TFrAaIntima::ConstroiPaginaArrecadacao() {
    auto* l = new QVBoxLayout(TabSheet4);
    // A page control of its own inside TabSheet4, so showing the collection takes two steps: the
    // outer page, then TabSheet4_1.
    PageControl4 = new ui::PageControl(TabSheet4);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    l->addWidget(PageControl4);
    TabSheet4_1 = Pagina(PageControl4, "TabSheet4_1");
    auto* p = new QVBoxLayout(TabSheet4_1);
    p->addWidget(Rotulo(TabSheet4_1, "LabelArrecTitulo", QStringLiteral("TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS"), true));
    p->addWidget(Rotulo(TabSheet4_1, "LabelArrecItens", QStringLiteral("ÍTENS INTIMADOS SELECIONADOS"), false));
    DBGrid6 = Grade(TabSheet4_1, "DBGrid6");
    p->addWidget(DBGrid6, 1);
    BitBtn13 = Botao(TabSheet4_1, "BitBtn13", QStringLiteral("&Retorna"));
    p->addWidget(BitBtn13, 0, Qt::AlignLeft);
    connect(BitBtn13, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn13Click(); }); });
}

void TFrAaIntima::Button26Click() {
    // Tests the selection and not the current row: a cursor resting on an item does not count as
    // choosing it.
    if (DBGrid2->SelectedRows().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione os ítens para aplicar o comando"));
        return;
    }
    const QString codigos = Rotinasfirebird::FiltroLinhasGrid(DBGrid2, QStringLiteral("CODIGO"));
    // A second test, on the codes themselves: selected rows may still yield no code, and an empty
    // filter must not reach the query.
    if (codigos.trimmed().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("nenhum ítem selecionado"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral(" aos ítens abaixo selecionados:\n ") + codigos)) return;
    // Fills a grid of its own and leaves DBGrid2 bound, so the items are still listed when the
    // user comes back.
    Liga(DBGrid6, [&] { return Modulo().AaItensIntimaParaArrec(codigos, QString()); }, 300);
    PageControl1->setActivePage(TabSheet4);
    PageControl4->setActivePage(TabSheet4_1);
}

void TFrAaIntima::BitBtn13Click() {
    Modulo().LiberaGrade(DBGrid6);
    // The items page sits two levels deep, so both page controls are set. No refill is needed, as
    // only the query of DBGrid6 was given back.
    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(TabSheet1_2);
}

// ---------------------------------------------------- the document register

void TFrAaIntima::ConstroiPaginaDocumentos() {
    auto* l = new QVBoxLayout(TabSheet2);
    l->addWidget(Rotulo(TabSheet2, "LabelDoctosTitulo", QStringLiteral("CONSULTA DOCUMENTOS PARA INTIMAÇÕES"), true));
    DBGrid3 = Grade(TabSheet2, "DBGrid3");
    l->addWidget(DBGrid3, 1);
    BitBtn12 = Botao(TabSheet2, "BitBtn12", QStringLiteral("&Retorna"));
    l->addWidget(BitBtn12, 0, Qt::AlignLeft);
    connect(BitBtn12, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn12Click(); }); });
}

void TFrAaIntima::Button27Click() {
    // Each visit queries the register afresh, with no order requested; BitBtn12Click gives the
    // query back.
    Liga(DBGrid3, [&] { return Modulo().AaCsCadDoctosIntima(QString()); }, 350);
    PageControl1->setActivePage(TabSheet2);
}

void TFrAaIntima::BitBtn12Click() {
    Modulo().LiberaGrade(DBGrid3);
    PageControl1->setActivePage(TabSheet1);
    // Returns to the list of intimations, where the button that opens this page is, and not to the
    // items page.
    PageControl2->setActivePage(TabSheet1_1);
}
