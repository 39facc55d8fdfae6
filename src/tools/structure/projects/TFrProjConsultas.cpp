/*
 * Composes the text of an SQL query from what the user picks in two dialogs. In the main one,
 * chosen tables, associations and fields pile up in list widgets, and these lists are the only
 * state from which the SQL is built. Pages are filled as they are entered, so each reflects the
 * choices made on the earlier ones. For a pair of tables the main dialog runs the association
 * dialog, keeps its answer as one line of comma text, and splits that line again when the SQL is
 * put together.
 */
#include "tools/structure/projects/TFrProjConsultas.h"

#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pranchelo {

namespace {

// Made without a parent: the layout it is placed in hands it to the dialog, which then deletes it.
QLabel* rotulo(const QString& texto, QWidget* companheiro) {
    auto* l = new QLabel(texto);
    l->setBuddy(companheiro);
    return l;
}

QPushButton* botao(const QString& legenda) {
    // Without autoDefault, Enter pressed in a list or another control does not click a button of
    // the dialog.
    auto* b = new QPushButton(legenda);
    b->setAutoDefault(false);
    return b;
}

void nomeia(desktop::Table& t, const char* arquivo) {
    t.setDatabaseName(kAliasPranchelo);
    t.setTableName(QLatin1String(arquivo));
}

// Ties the detail to the master's current row: the index named is the one on the detail column
// that holds the master's Codigo. Moving the master therefore changes which detail rows a walk
// sees, and the field lists below depend on it.
void liga(desktop::Table& detalhe, desktop::Table& mestre, const char* indice) {
    detalhe.setIndexName(QLatin1String(indice));
    detalhe.setMasterFields(QStringLiteral("Codigo"));
    detalhe.setMasterSource(&mestre);
}

QStringList itens(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// An entry of comma text: in double quotes, inner ones doubled, when it
// holds a blank, a comma or a double quote.
QString entradaVirgulas(const QString& s) {
    // An empty entry is quoted too, since two bare commas in a row would be read as one separator
    // and the entry would be lost.
    if (!s.contains(QLatin1Char(' ')) && !s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.isEmpty())
        return s;
    QString t = s;
    // The inner quotes are doubled before the outer ones are added: a "b" becomes "a ""b""", which
    // PartesTextoVirgulas turns back into the same text.
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

}  // namespace

// ---- TFrProjAssoc ----------------------------------------------------------

TFrProjAssoc::TFrProjAssoc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrProjAssoc"));
    setWindowTitle(QString::fromUtf8("Associação de Tabelas"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QString::fromUtf8("  Tipo de Associação  "), this);
    auto* gl = new QHBoxLayout(grupo);
    RadioGroup1 = new QButtonGroup(this);
    const char* const tipos[] = {"um para um", "um para vários", "vários para um"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(tipos[i]), grupo);
        // The button ids 0 to 2 are the cases of TextoJuncao, so the order of the captions and
        // that switch must change together.
        RadioGroup1->addButton(r, i);
        gl->addWidget(r);
    }
    // One choice is checked from the start, so checkedId has a valid id and the join text is not
    // left empty.
    RadioGroup1->button(1)->setChecked(true);
    v->addWidget(grupo);
    auto* h = new QHBoxLayout;
    ListBox1 = new QListWidget(this);
    ListBox2 = new QListWidget(this);
    auto* esq = new QVBoxLayout;
    esq->addWidget(rotulo(QStringLiteral("Campos da primeira tabela"), ListBox1));
    esq->addWidget(ListBox1);
    auto* meio = new QVBoxLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({"=", ">", ">=", "<", "<=", "<>", "Is Null", "Is Not Null", "Bethwen"});
    ComboBox1->setCurrentIndex(0);
    SpeedButton1 = botao(QStringLiteral("AND"));
    SpeedButton2 = botao(QStringLiteral("OR"));
    meio->addWidget(rotulo(QString::fromUtf8("Comparação"), ComboBox1));
    meio->addWidget(ComboBox1);
    meio->addWidget(SpeedButton1);
    meio->addWidget(SpeedButton2);
    meio->addStretch();
    auto* dir = new QVBoxLayout;
    dir->addWidget(rotulo(QStringLiteral("Campos da segunda tabela"), ListBox2));
    dir->addWidget(ListBox2);
    h->addLayout(esq);
    h->addLayout(meio);
    h->addLayout(dir);
    v->addLayout(h);
    ListBox3 = new QListWidget(this);
    v->addWidget(rotulo(QString::fromUtf8("Condições"), ListBox3));
    v->addWidget(ListBox3);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = botao(QStringLiteral("Confirma&r"));
    BitBtn2 = botao(QStringLiteral("&Cancelar"));
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);
    // The two buttons share one handler; the number tells it which connective to use, 1 for AND
    // and 2 for OR.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(1); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton1Click(2); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Each side has its own pair of table objects on the same two files, so the first and the
    // second table can be current at the same time and each field list follows its own side.
    nomeia(tbtab1, "tabelas.DB");
    nomeia(tbtab2, "tabelas.DB");
    nomeia(tbcpo1, "campos.DB");
    nomeia(tbcpo2, "campos.DB");
    liga(tbcpo1, tbtab1, "xCodigoTabela");
    liga(tbcpo2, tbtab2, "xCodigoTabela");
    // Execute shows the dialog through this function and takes only QDialog::Accepted as a yes.
    MostraModal = [this] { return exec(); };
}

// The texts end in a blank because Execute puts the table's name straight after them.
QString TFrProjAssoc::TextoJuncao() const {
    switch (RadioGroup1->checkedId()) {
        case 0: return QStringLiteral("INNER JOIN ");
        case 1: return QStringLiteral("LEFT OUTER JOIN ");
        case 2: return QStringLiteral("RIGHT OUTER JOIN ");
    }
    return {};
}

// The rows walked are those of the table its master stands on, so the master must be located
// before this is called.
void TFrProjAssoc::PreencheCampos(QListWidget* lista, desktop::Table& campos) {
    lista->clear();
    for (bool ok = campos.FindFirst(); ok; ok = campos.FindNext())
        lista->addItem(text::TextoParaJanela(campos.FieldByName(QStringLiteral("NomeCampo")).AsString()));
}

// Adds one condition to the list, made from the selected field of each side and the comparison.
// With prefixes c and p, fields Codigo and Cliente and "=", the first entry is "( c.Codigo =
// p.Cliente ) ".
void TFrProjAssoc::SpeedButton1Click(int tag) {
    if (!ListBox1->currentItem() || !ListBox2->currentItem()) {
        ui::ShowMessage(QStringLiteral("Selecione um campo de cada tabela"));
        return;
    }
    QString c;
    // The connective goes in front of the new condition and is left out for the first, whichever
    // button was pressed. A second condition added with AND therefore begins with " AND ( ".
    if (ListBox3->count() > 0) c = tag == 1 ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    c += QStringLiteral("( ") + Prefixo1 + QLatin1Char('.') + ListBox1->currentItem()->text() + QLatin1Char(' ') +
         ComboBox1->currentText().trimmed() + QLatin1Char(' ') + Prefixo2 + QLatin1Char('.') + ListBox2->currentItem()->text() +
         QStringLiteral(" ) ");
    ListBox3->addItem(text::TextoParaJanela(c));
}

// Gives the association as one line of comma text: the join in quotes, then each condition as an
// entry. When a list is passed in, it receives the same parts unquoted, the join first. Juncao has
// its text only after Execute has returned true.
QString TFrProjAssoc::TextoAssociacao(QStringList* destino) const {
    QStringList condicoes = itens(ListBox3);
    if (destino) *destino = QStringList{Juncao} + condicoes;
    QStringList partes;
    for (const QString& c : condicoes) partes << entradaVirgulas(c);
    return QLatin1Char('"') + Juncao + QStringLiteral("\", ") + partes.join(QLatin1Char(','));
}

bool TFrProjAssoc::Execute(const QString& tabela1, const QString& tabela2) {
    // Closes the four tables on every way out, the details before their masters. It is declared
    // before the tables are opened, so those already open are closed as well when a later one
    // fails to open.
    struct Fecha {
        TFrProjAssoc* j;
        ~Fecha() {
            for (desktop::Table* t : {&j->tbcpo1, &j->tbcpo2, &j->tbtab1, &j->tbtab2}) t->Close();
        }
    } fecha{this};
    try {
        PastaProjetos();
        for (desktop::Table* t : {&tbtab1, &tbtab2, &tbcpo1, &tbcpo2}) t->Open();
    } catch (const std::exception&) {
        ui::ShowMessage(QStringLiteral("tabelas precisam estar abertas"));
        return false;
    }
    // The dialog object is used again for the next pair of tables, so fields and conditions of the
    // previous pair must go first.
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    // Locating each name puts the master on its row, and that selects the fields PreencheCampos
    // will list. A name that is not found ends the run before the dialog is shown.
    for (const auto& [tabela, nome] : {std::pair{&tbtab1, tabela1}, std::pair{&tbtab2, tabela2}})
        if (!tabela->Locate(QStringLiteral("NomeTabela"), nome)) {
            ui::ShowMessage(QStringLiteral("tabela ") + nome + QString::fromUtf8(" não localizada"));
            return false;
        }
    // Emptied before the dialog is shown, so a cancelled run does not leave the join of the
    // previous one behind.
    Juncao.clear();
    Prefixo1 = CaminhoSemExtensao(tabela1);
    Prefixo2 = CaminhoSemExtensao(tabela2);
    PreencheCampos(ListBox1, tbcpo1);
    PreencheCampos(ListBox2, tbcpo2);
    if (MostraModal() != QDialog::Accepted) return false;
    // Built only after the dialog is accepted, when the kind of association is final. With the
    // default choice and the second table pedidos.DB it reads "LEFT OUTER JOIN pedidos.DB ON".
    Juncao = TextoJuncao() + tabela2 + QStringLiteral(" ON");
    return true;
}

// ---- TFrProjConsultas ------------------------------------------------------

TFrProjConsultas::TFrProjConsultas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrProjConsultas"));
    setWindowTitle(QStringLiteral("Consultas do Projeto"));
    // One association dialog, owned by this one, serves all the pairs associated here.
    FrProjAssoc = new TFrProjAssoc(this);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    LbProjeto = new QLabel(this);
    topo->addWidget(rotulo(QStringLiteral("Projeto:"), LbProjeto));
    topo->addWidget(LbProjeto, 1);
    BitBtn1 = botao(QStringLiteral("Confirma&r"));
    BitBtn2 = botao(QStringLiteral("&Desistir"));
    topo->addWidget(BitBtn1);
    topo->addWidget(BitBtn2);
    v->addLayout(topo);
    PageControl1 = new ui::PageControl(this);
    v->addWidget(PageControl1, 1);

    // Choosing the tables.
    TabSheet1 = new QWidget;
    {
        auto* h = new QHBoxLayout(TabSheet1);
        DBGrid1 = new ui::DBGrid;
        DBGrid2 = new ui::DBGrid;
        LbTab = new QListWidget;
        const std::pair<const char*, QWidget*> colunas[] = {
            {"Bancos de Dados do Projeto", DBGrid1}, {"Tabelas do Banco de Dados", DBGrid2}, {"Tabelas Selecionadas", LbTab}};
        for (const auto& [legenda, w] : colunas) {
            auto* c = new QVBoxLayout;
            c->addWidget(rotulo(QString::fromUtf8(legenda), w));
            c->addWidget(w, 1);
            h->addLayout(c);
        }
    }
    PageControl1->addPage(TabSheet1, QStringLiteral("  Selecionar Tabelas   "));

    // Associating them.
    TabSheet2 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet2);
        PageControl2 = new ui::PageControl;
        l->addWidget(PageControl2);
        TabSheet4 = new QWidget;
        auto* h = new QHBoxLayout(TabSheet4);
        LbEsquerda = new QListWidget;
        LbDireita = new QListWidget;
        LbAssociacoes = new QListWidget;
        BbAssocia = botao(QStringLiteral("<<-->>"));
        const std::pair<const char*, QWidget*> colunas[] = {
            {"Tabela da esquerda", LbEsquerda}, {"Tabela da direita", LbDireita}, {"Associações", LbAssociacoes}};
        for (int i = 0; i < 3; ++i) {
            auto* c = new QVBoxLayout;
            c->addWidget(rotulo(QString::fromUtf8(colunas[i].first), colunas[i].second));
            c->addWidget(colunas[i].second, 1);
            // The associations column gets twice the width of the others, as its lines hold a
            // whole join; the button stands between the right-hand table list and it.
            h->addLayout(c, i == 2 ? 2 : 1);
            if (i == 1) h->addWidget(BbAssocia);
        }
        PageControl2->addPage(TabSheet4, QString::fromUtf8("         Trabalha Associação         "));
        TabSheet5 = new QWidget;
        auto* t = new QVBoxLayout(TabSheet5);
        MemoAssociacoes = new QPlainTextEdit;
        MemoAssociacoes->setReadOnly(true);
        t->addWidget(rotulo(QString::fromUtf8("Texto das associações"), MemoAssociacoes));
        t->addWidget(MemoAssociacoes);
        PageControl2->addPage(TabSheet5, QStringLiteral("           Consulta Texto             "));
    }
    PageControl1->addPage(TabSheet2, QStringLiteral("     Associar Tabelas     "));

    // Choosing the fields.
    TabSheet3 = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheet3);
        PageControl3 = new ui::PageControl;
        l->addWidget(PageControl3);
        TabSheet6 = new QWidget;
        auto* h = new QHBoxLayout(TabSheet6);
        LbDisponiveis = new QListWidget;
        LbEscolhidos = new QListWidget;
        BitBtn3 = botao(QStringLiteral("<<-->>"));
        auto* a = new QVBoxLayout;
        a->addWidget(rotulo(QString::fromUtf8("Campos disponíveis"), LbDisponiveis));
        a->addWidget(LbDisponiveis, 1);
        auto* b = new QVBoxLayout;
        b->addWidget(rotulo(QStringLiteral("Campos escolhidos"), LbEscolhidos));
        b->addWidget(LbEscolhidos, 1);
        h->addLayout(a);
        h->addWidget(BitBtn3);
        h->addLayout(b);
        PageControl3->addPage(TabSheet6, QStringLiteral("    Seleciona Campos    "));
        TabSheet7 = new QWidget;
        auto* t = new QVBoxLayout(TabSheet7);
        MemoSelect = new QPlainTextEdit;
        MemoSelect->setReadOnly(true);
        t->addWidget(rotulo(QStringLiteral("Texto SQL"), MemoSelect));
        t->addWidget(MemoSelect);
        PageControl3->addPage(TabSheet7, QStringLiteral("   Examina Texto SQL   "));
    }
    PageControl1->addPage(TabSheet3, QStringLiteral("    Selecionar Campos   "));
    PageControl1->addPage(new QWidget, QString::fromUtf8("    Determinar Critérios      "));
    PageControl1->addPage(new QWidget, QStringLiteral("   Estabelecer a Ordem    "));
    TabSheet10 = new QWidget;
    {
        auto* t = new QVBoxLayout(TabSheet10);
        MemoResultado = new QPlainTextEdit;
        MemoResultado->setReadOnly(true);
        t->addWidget(rotulo(QStringLiteral("Resultado"), MemoResultado));
        t->addWidget(MemoResultado);
    }
    PageControl1->addPage(TabSheet10, QStringLiteral("    Ver o Resultado    "));

    nomeia(tbproj, "projetos.DB");
    nomeia(tbbdados, "proj_BancoDeDados.DB");
    nomeia(tbtabs, "tabelas.DB");
    nomeia(tbcpos, "campos.DB");
    // A chain of masters: the project limits the databases, the current database its tables, and
    // the current table its fields. Filtering the project table is therefore enough to confine the
    // grids to one project.
    liga(tbbdados, tbproj, "xCodigoProjeto");
    liga(tbtabs, tbbdados, "xBancoDados");
    liga(tbcpos, tbtabs, "xCodigoTabela");
    dsbdados.setDataSet(&tbbdados);
    dstabs.setDataSet(&tbtabs);
    DBGrid1->setDataSource(&dsbdados);
    DBGrid1->AddColumn(QStringLiteral("Nome"));
    DBGrid2->setDataSource(&dstabs);
    DBGrid2->AddColumn(QStringLiteral("NomeTabela"));

    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    connect(LbTab, &QListWidget::itemDoubleClicked, this, [this] { LbTabDblClick(); });
    connect(BbAssocia, &QPushButton::clicked, this, [this] { BbAssociaClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(LbDisponiveis, &QListWidget::itemDoubleClicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // The pages are told apart by widget and not by position, so their order can change without
    // touching this. Entering a page does its work each time, not just the first.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* p = PageControl1->ActivePage();
        if (p == TabSheet2) TabSheet2Enter();
        if (p == TabSheet3) TabSheet3Enter();
        if (p == TabSheet10) TabSheet10Enter();
    });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl2->ActivePage() == TabSheet5) TabSheet5Enter();
    });
    connect(PageControl3, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl3->ActivePage() == TabSheet7) TabSheet7Enter();
    });
    // The dialog is shown maximized before exec starts waiting, and the value of exec is what
    // Execute tests for acceptance.
    MostraModal = [this] {
        showMaximized();
        return exec();
    };
}

// Runs the dialog for one project and, when it is accepted, writes the SQL to texto. The list may
// be null when the caller wants just the answer, and it is left untouched on cancel.
bool TFrProjConsultas::Execute(int codigoProjeto, QStringList* texto) {
    struct Fecha {
        TFrProjConsultas* j;
        ~Fecha() {
            for (desktop::Table* t : {&j->tbtabs, &j->tbbdados, &j->tbproj}) t->Close();
        }
    } fecha{this};
    PastaProjetos();
    // The filter leaves only the project's own row, and it is set before the tables are opened so
    // the linked ones start on that project. A row with a null code is turned away before its
    // number is read.
    tbproj.setOnFilterRecord([codigoProjeto](desktop::Table& t) {
        return !t.FieldByName(QStringLiteral("Codigo")).IsNull() && t.FieldByName(QStringLiteral("Codigo")).AsInteger() == codigoProjeto;
    });
    tbproj.setFiltered(true);
    for (desktop::Table* t : {&tbproj, &tbbdados, &tbtabs}) t->Open();
    LbProjeto->setText(
        text::TextoParaJanela(tbproj.IsEmpty() ? QString() : tbproj.FieldByName(QStringLiteral("Nome")).AsString()));
    // Each run begins on the table selection, as the other pages draw on what is chosen there.
    PageControl1->setActivePage(TabSheet1);
    if (MostraModal() != QDialog::Accepted) return false;
    // The text is read from the list widgets, which keep their contents after the window has
    // closed.
    if (texto) MontaSql(*texto);
    return true;
}

// Besides answering, this shows the message when no table is selected, so callers just stop or
// show nothing.
bool TFrProjConsultas::semTabela() const {
    if (LbTab->count() > 0) return false;
    ui::ShowMessage(QStringLiteral("Antes, selecione as tabelas da consulta"));
    return true;
}

void TFrProjConsultas::mostra(QPlainTextEdit* memo, const QStringList& linhas) const {
    memo->clear();
    memo->setPlainText(text::TextoParaJanela(linhas));
}

void TFrProjConsultas::DBGrid2DblClick() {
    if (!tbtabs.Active() || tbtabs.IsEmpty()) return;
    const QString nome = tbtabs.FieldByName(QStringLiteral("NomeTabela")).AsString();
    // A table is taken once: names are compared without regard to case, so "Clientes.DB" is not
    // added after "CLIENTES.DB".
    for (const QString& t : itens(LbTab))
        if (t.compare(nome, Qt::CaseInsensitive) == 0) return;
    LbTab->addItem(text::TextoParaJanela(nome));
}

// Deleting an item also takes it out of its list, and with no current item the delete of a null
// pointer does nothing.
void TFrProjConsultas::LbTabDblClick() { delete LbTab->currentItem(); }

// Both sides are filled again from the selected tables on each entry, so a table taken off the
// right by an association is on offer once more. The associations already made stay in their own
// list.
void TFrProjConsultas::TabSheet2Enter() {
    LbEsquerda->clear();
    LbDireita->clear();
    LbEsquerda->addItems(text::ItensParaJanela(itens(LbTab)));
    LbDireita->addItems(text::ItensParaJanela(itens(LbTab)));
}

void TFrProjConsultas::BbAssociaClick() {
    if (!LbEsquerda->currentItem() || !LbDireita->currentItem()) {
        ui::ShowMessage(QStringLiteral("Selecione tabelas"));
        return;
    }
    if (!FrProjAssoc->Execute(LbEsquerda->currentItem()->text(), LbDireita->currentItem()->text())) return;
    // TextoAssociacao is read right after the successful run, while the association dialog still
    // holds this pair's join and conditions.
    LbAssociacoes->addItem(text::TextoParaJanela(FrProjAssoc->TextoAssociacao()));
    // The table just joined leaves the right side, while the left one stays and can be associated
    // with others. This comes last because the item's text is needed for the run.
    delete LbDireita->currentItem();
}

void TFrProjConsultas::TabSheet5Enter() {
    QStringList l;
    MontaAssociacoes(l);
    mostra(MemoAssociacoes, l);
}

// Lists the fields of the selected tables, each with its table's prefix. The fields table is
// opened here when it is not open yet. Chosen fields are kept, since only the available ones are
// cleared.
void TFrProjConsultas::TabSheet3Enter() {
    ui::ShowMessage(QStringLiteral("sslecionar campos tabelas selecionadas"));
    if (!tbcpos.Active()) tbcpos.Open();
    LbDisponiveis->clear();
    for (const QString& nome : itens(LbTab)) {
        // Locate moves tbtabs to the named table, and through the link tbcpos then shows that
        // table's fields. A name that is not found is reported and the remaining tables are still
        // listed.
        if (!tbtabs.Active() || !tbtabs.Locate(QStringLiteral("NomeTabela"), nome)) {
            ui::ShowMessage(QStringLiteral("registro ") + nome + QString::fromUtf8(" não localizado na tabela de tabelas"));
            continue;
        }
        // The same function gives the alias in the FROM line and the prefixes in the join
        // conditions, so the three must keep using it for the names in the SQL to agree.
        const QString prefixo = CaminhoSemExtensao(nome);
        for (bool ok = tbcpos.FindFirst(); ok; ok = tbcpos.FindNext())
            LbDisponiveis->addItem(text::TextoParaJanela(prefixo + QLatin1Char('.') +
                                                         tbcpos.FieldByName(QStringLiteral("NomeCampo")).AsString()));
    }
}

void TFrProjConsultas::BitBtn3Click() {
    // An item can be current without being selected, so both are asked for before a field is
    // taken.
    if (!LbDisponiveis->currentItem() || !LbDisponiveis->currentItem()->isSelected()) {
        ui::ShowMessage(QStringLiteral("selecione o campo no meu lado esquerdo"));
        return;
    }
    // The field is copied, not moved: it stays among the available ones, and choosing it twice
    // puts it twice in the SELECT.
    LbEscolhidos->addItem(text::TextoParaJanela(LbDisponiveis->currentItem()->text()));
}

void TFrProjConsultas::TabSheet7Enter() {
    QStringList l;
    // Without tables the list stays empty, and the memo is then cleared instead of keeping an
    // older text.
    if (!semTabela()) MontaSelect(l);
    mostra(MemoSelect, l);
}

void TFrProjConsultas::TabSheet10Enter() {
    QStringList l;
    if (!semTabela()) MontaSql(l);
    mostra(MemoResultado, l);
}

// Acceptance goes through here and not straight to accept, so the button cannot confirm a query
// that has no table.
void TFrProjConsultas::BitBtn1Click() {
    if (semTabela()) return;
    accept();
}

// The order matters: MontaSelect clears the list it is given, while MontaAssociacoes only adds to
// it.
void TFrProjConsultas::MontaSql(QStringList& texto) const {
    texto.clear();
    MontaSelect(texto);
    MontaAssociacoes(texto);
}

void TFrProjConsultas::MontaSelect(QStringList& texto) const {
    texto.clear();
    texto << QStringLiteral("SELECT");
    const QStringList campos = itens(LbEscolhidos);
    // One field to a line, with a comma after each but the last: with two fields the first line
    // ends in a comma and the second does not.
    for (int i = 0; i < campos.size(); ++i)
        texto << QStringLiteral("    ") + campos[i] + (i + 1 < campos.size() ? QStringLiteral(",") : QString());
    // With no table selected the text ends after the fields, as there is no first item to name.
    if (LbTab->count() == 0) return;
    // Only the first selected table is named in FROM; the others come into the query through the
    // join lines of their associations.
    const QString primeira = LbTab->item(0)->text();
    texto << QStringLiteral("FROM \"") + primeira + QStringLiteral("\" ") + CaminhoSemExtensao(primeira);
}

// Turns each stored line back into its parts: the join on one line, each condition on a line of
// its own, then an empty line to set the associations apart.
void TFrProjConsultas::MontaAssociacoes(QStringList& texto) const {
    for (const QString& linha : itens(LbAssociacoes)) {
        texto << PartesTextoVirgulas(linha);
        texto << QString();
    }
}

// Undoes TextoAssociacao. The text "JOIN p ON", "( c.x = p.y ) " gives two entries, JOIN p ON and
// ( c.x = p.y ) with its final blank, because blanks inside quotes belong to the entry.
QStringList TFrProjConsultas::PartesTextoVirgulas(const QString& texto) {
    // Entries are separated by commas or blanks outside double quotes; a
    // doubled quote inside quotes is one quote.
    QStringList out;
    int i = 0;
    const int n = int(texto.size());
    while (i < n) {
        while (i < n && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char(','))) ++i;
        // Separators at the end of the text lead here and add no empty entry.
        if (i >= n) break;
        QString e;
        if (texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    // The pair is tested before the quote is taken as the closing one: in "a""b"
                    // the middle two give one quote and reading goes on, so the entry is a"b.
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        e += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    // Steps past the closing quote. If the text ends before one is found, the loop
                    // stops there and the entry keeps what was read.
                    ++i;
                    break;
                }
                e += texto[i++];
            }
        } else {
            while (i < n && texto[i] != QLatin1Char(',') && texto[i] != QLatin1Char(' ')) e += texto[i++];
        }
        // Reached for quoted entries of no length as well, so "" comes back as an empty string and
        // not as nothing.
        out << e;
    }
    return out;
}

}  // namespace pranchelo
