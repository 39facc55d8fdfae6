/*
 * Pairs fields of an origin table with fields of a destination table, then either copies the
 * records or writes C++ text that would do the copy. TFrImporta::Execute opens both tables, fills
 * the field lists and shows the window; the tables exist only during that call. The pairs live in
 * two parallel lists, where row i of LbCampoOrigem feeds row i of LbCampoDestino, and every change
 * must keep them in step. Copia hands the pairs to ExecutaCopiaRegistros, while CriaTextoCopia
 * turns them into text for the second page. TFrVerTabelas borrows the same two tables to show
 * their records in grids.
 */
#include "tools/structure/pdxdbase/TFrImporta.h"

#include "common/Rotinasgerais.h"
#include "tools/structure/pdxdbase/CopiaRegistros.h"
#include "text/TextoNaJanela.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "tools/structure/shell/ControlesPranchelo.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pranchelo {

TFrImporta* FrImporta = nullptr;
// Copia and BitBtn2Click both test this for null, so the import window also works when the viewer
// was not created.
TFrVerTabelas* FrVerTabelas = nullptr;

namespace {


// Builds a labelled list as a column of its own and appends it to the given layout, so the order
// of the calls sets the order from left to right.
QListWidget* Lista(QWidget* pai, const char* nome, const QString& titulo, QBoxLayout* layout) {
    auto* coluna = new QVBoxLayout;
    auto* rotulo = new QLabel(titulo, pai);
    auto* l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    rotulo->setBuddy(l);
    coluna->addWidget(rotulo);
    coluna->addWidget(l);
    layout->addLayout(coluna);
    return l;
}

// Takes the texts in row order, which is what keeps the pairing when both pair lists are read this
// way.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

QString Aspas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

}  // namespace

// ------------------------------------------------------------ TFrVerTabelas

TFrVerTabelas::TFrVerTabelas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrVerTabelas"));
    setWindowTitle(QStringLiteral("Registros das Tabelas de Origem e Destino"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    BitBtn1 = Botao(this, "BitBtn1", QStringLiteral("Retorna&r"));
    layout->addWidget(BitBtn1, 0, Qt::AlignLeft);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    // Fills the members through the references passed in. The grid is tied here to a DataSource
    // member for good; Execute then only swaps the data set behind it. The page is created without
    // a parent because addTab gives it one.
    const auto pagina = [&](QWidget*& pg, QLabel*& rotulo, ui::DBGrid*& grade, ui::DataSource& fonte, const char* nome,
                            const QString& titulo) {
        pg = new QWidget;
        pg->setObjectName(QLatin1String(nome));
        auto* l = new QVBoxLayout(pg);
        rotulo = new QLabel(pg);
        grade = new ui::DBGrid(pg);
        grade->setDataSource(&fonte);
        rotulo->setBuddy(grade);
        l->addWidget(rotulo);
        l->addWidget(grade, 1);
        PageControl1->addTab(pg, titulo);
    };
    pagina(TsDestino, LabelDestino, DBGridDestino, DataSourceDestino, "TsDestino", QStringLiteral("Tabela Destino"));
    pagina(TsOrigem, LabelOrigem, DBGridOrigem, DataSourceOrigem, "TsOrigem", QStringLiteral("Tabela Origem"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    MostraModal = [this] { return exec(); };
}

// The tables stay the caller's: they are attached for the showing and detached before the return,
// so no grid is left pointing at a table that TFrImporta::Execute frees later.
int TFrVerTabelas::Execute(desktop::Table* origem, desktop::Table* destino) {
    DataSourceOrigem.setDataSet(origem);
    DataSourceDestino.setDataSet(destino);
    const auto nome = [](const desktop::Table* t) {
        // Database "B" and table "T" give "B:T"; a null table gives just ":".
        return t ? t->DatabaseName() + QLatin1Char(':') + t->TableName() : QString(QLatin1Char(':'));
    };
    LabelOrigem->setText(text::TextoParaJanela(nome(origem)));
    LabelDestino->setText(text::TextoParaJanela(nome(destino)));
    // Held in a variable because the data sources must be released between the close of the window
    // and the return.
    const int r = MostraModal();
    DataSourceOrigem.setDataSet(nullptr);
    DataSourceDestino.setDataSet(nullptr);
    return r;
}

// --------------------------------------------------------------- TFrImporta

TFrImporta::TFrImporta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrImporta"));
    setWindowTitle(QStringLiteral("FrImporta"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The code turns the pages: their tabs are hidden.
    PageControl1->tabBar()->hide();
    layout->addWidget(PageControl1);

    TsCopia = new QWidget;
    TsCopia->setObjectName(QStringLiteral("TsCopia"));
    auto* lc = new QVBoxLayout(TsCopia);
    BitBtn1 = Botao(TsCopia, "BitBtn1", QStringLiteral("Retorna&r"));
    lc->addWidget(BitBtn1, 0, Qt::AlignLeft);
    LabelDestino = new QLabel(QStringLiteral("Arquivo Destino"), TsCopia);
    LabelDestino->setObjectName(QStringLiteral("LabelDestino"));
    LabelOrigem = new QLabel(QStringLiteral("Arquivo Origem"), TsCopia);
    LabelOrigem->setObjectName(QStringLiteral("LabelOrigem"));
    lc->addWidget(LabelDestino);
    lc->addWidget(LabelOrigem);
    auto* meio = new QHBoxLayout;
    // The calls on this row run in visual order: the origin list, the button that joins, the
    // destination list. The row of pairs further down is built the same way.
    LbOrigem = Lista(TsCopia, "LbOrigem", QStringLiteral("Campos Origem"), meio);
    BbJoin = Botao(TsCopia, "BbJoin", QStringLiteral("==>"));
    meio->addWidget(BbJoin);
    LbDestino = Lista(TsCopia, "LbDestino", QStringLiteral("Campos Destino"), meio);
    auto* botoes = new QVBoxLayout;
    BtAbreOrigem = Botao(TsCopia, "BtAbreOrigem", QStringLiteral("Abre &Origem"));
    BtCopia = Botao(TsCopia, "BtCopia", QStringLiteral("&Copia"));
    BtAdiciona = Botao(TsCopia, "BtAdiciona", QStringLiteral("&Adiciona"));
    BtRecomeca = Botao(TsCopia, "BtRecomeca", QStringLiteral("Reco&meça"));
    BitBtn3 = Botao(TsCopia, "BitBtn3", QStringLiteral("Cria Texto"));
    BitBtn2 = Botao(TsCopia, "BitBtn2", QStringLiteral("Ver Tabelas"));
    BtCancelaCopia = Botao(TsCopia, "BtCancelaCopia", QStringLiteral("Cancela"));
    // Hidden at the start; Copia passes it on as the cancel control of a running copy.
    BtCancelaCopia->setVisible(false);
    for (QPushButton* b : {BtAbreOrigem, BtCopia, BtAdiciona, BtRecomeca, BitBtn3, BitBtn2, BtCancelaCopia})
        botoes->addWidget(b);
    botoes->addStretch();
    meio->addLayout(botoes);
    lc->addLayout(meio, 1);
    auto* baixo = new QHBoxLayout;
    LbCampoOrigem = Lista(TsCopia, "LbCampoOrigem", QStringLiteral("Copiar Campo"), baixo);
    BbExcluiSelecionado = Botao(TsCopia, "BbExcluiSelecionado", QStringLiteral("<=="));
    baixo->addWidget(BbExcluiSelecionado);
    LbCampoDestino = Lista(TsCopia, "LbCampoDestino", QStringLiteral("Para Campo"), baixo);
    lc->addLayout(baixo, 1);
    LabelOperacao = new QLabel(QStringLiteral("Copiando"), TsCopia);
    LabelOperacao->setObjectName(QStringLiteral("LabelOperacao"));
    ProgressBar1 = new QProgressBar(TsCopia);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    LabelOperacao->setBuddy(ProgressBar1);
    lc->addWidget(LabelOperacao);
    lc->addWidget(ProgressBar1);
    PageControl1->addTab(TsCopia, QStringLiteral("TsCopia"));

    TsTexto = new QWidget;
    TsTexto->setObjectName(QStringLiteral("TsTexto"));
    auto* lt = new QVBoxLayout(TsTexto);
    auto* barra = new QHBoxLayout;
    BitBtn4 = Botao(TsTexto, "BitBtn4", QStringLiteral("Retorna&r"));
    barra->addWidget(BitBtn4);
    auto* grupo = new QGroupBox(QStringLiteral(" Mudar Nome Componentes "), TsTexto);
    auto* g = new QGridLayout(grupo);
    // Puts the label in row 0 and its edit in row 1 of the given column, which lines Button1 up
    // beside the edits in column 2.
    const auto edit = [&](const QString& rotulo, const char* nome, int coluna) {
        auto* r = new QLabel(rotulo, grupo);
        auto* e = new QLineEdit(grupo);
        e->setObjectName(QLatin1String(nome));
        r->setBuddy(e);
        g->addWidget(r, 0, coluna);
        g->addWidget(e, 1, coluna);
        return e;
    };
    EdNovoOrigem = edit(QStringLiteral("Novo Nome Origem"), "EdNovoOrigem", 0);
    EdNovoDestino = edit(QStringLiteral("Novo Nome Destino"), "EdNovoDestino", 1);
    Button1 = Botao(grupo, "Button1", QStringLiteral("Refaz Texto"));
    g->addWidget(Button1, 1, 2);
    barra->addWidget(grupo, 1);
    lt->addLayout(barra);
    auto* rotuloMemo = new QLabel(QStringLiteral("&Texto da cópia"), TsTexto);
    Memo1 = new QPlainTextEdit(TsTexto);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, each generated statement stays on one line of the memo, however long the
    // field names are.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    rotuloMemo->setBuddy(Memo1);
    lt->addWidget(rotuloMemo);
    lt->addWidget(Memo1, 1);
    PageControl1->addTab(TsTexto, QStringLiteral("TsTexto"));

    // The four lists' menu: its entries have no action, so nothing reorders
    // the pairs.
    for (QListWidget* l : {LbOrigem, LbDestino, LbCampoOrigem, LbCampoDestino}) {
        l->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (const QString& t : {QStringLiteral("Move Acima"), QStringLiteral("Move Abaixo")}) {
            auto* a = new QAction(t, l);
            a->setEnabled(false);
            l->addAction(a);
        }
    }

    // This one closes the window, while BitBtn4, with the same caption, only goes back to the
    // pairing page.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BtAbreOrigem, &QPushButton::clicked, this, [this] { BtAbreOrigemClick(); });
    connect(BbJoin, &QPushButton::clicked, this, [this] { BbJoinClick(); });
    connect(BbExcluiSelecionado, &QPushButton::clicked, this, [this] { BbExcluiSelecionadoClick(); });
    connect(BtCopia, &QPushButton::clicked, this, [this] { BtCopiaClick(); });
    connect(BtAdiciona, &QPushButton::clicked, this, [this] { BtAdicionaClick(); });
    connect(BtRecomeca, &QPushButton::clicked, this, [this] { BtRecomecaClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Esc: "Retorna&r" of the page shown.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut takes Esc before QDialog's own handling, which would reject the dialog from
    // either page and so close it while the text is being read.
    connect(esc, &QShortcut::activated, this, [this] {
        if (PageControl1->currentWidget() == TsTexto) BitBtn4Click();
        else accept();
    });
    MostraModal = [this] { return exec(); };
}

// Defined here, where desktop::Table is a complete type, as the unique_ptr members need in order
// to delete their tables.
TFrImporta::~TFrImporta() = default;

// Makes a fresh pair of tables for each call. An empty file name leaves that table closed and its
// field list empty; the origin can still be chosen later with BtAbreOrigemClick. A failure to open
// is not caught here: it goes on to the caller, and Libera frees both tables on the way.
void TFrImporta::Execute(const QString& arquivoOrigem, const QString& nomeOrigem, const QString& arquivoDestino,
                         const QString& nomeDestino) {
    TabelaOrigem = std::make_unique<desktop::Table>();
    TabelaDestino = std::make_unique<desktop::Table>();
    // Freed however the call ends.
    struct Libera {
        // Resetting the pointers also makes them null again, the state that PodeCopiar and the
        // list fillers test for.
        TFrImporta* j;
        ~Libera() {
            j->TabelaOrigem.reset();
            j->TabelaDestino.reset();
        }
    } libera{this};
    NomeComponenteOrigem = nomeOrigem;
    NomeComponenteDestino = nomeDestino;
    TabelaOrigem->setTableName(arquivoOrigem);
    TabelaDestino->setTableName(arquivoDestino);
    if (!arquivoOrigem.isEmpty()) TabelaOrigem->Open();
    if (!arquivoDestino.isEmpty()) TabelaDestino->Open();
    // Must come after the opening, since the lists are filled only from active tables.
    PreencheListas();
    // The window is reused and keeps its page, so a call that ended on the text page would
    // otherwise make the next one start there.
    PageControl1->setCurrentWidget(TsCopia);
    MostraModal();
    TabelaOrigem->Close();
    TabelaDestino->Close();
}

// Also clears the origin half of the pairs. Run alone it would leave LbCampoDestino with rows that
// have no partner, which is why PreencheListas calls both fillers. The label is set even when the
// table is closed.
void TFrImporta::PreencheCamposOrigem() {
    LbOrigem->clear();
    LbCampoOrigem->clear();
    if (TabelaOrigem && TabelaOrigem->Active())
        for (const desktop::DefCampo& c : TabelaOrigem->FieldDefinitions()) LbOrigem->addItem(text::TextoParaJanela(c.Name));
    LabelOrigem->setText(text::TextoParaJanela(QStringLiteral("  de: ") + (TabelaOrigem ? TabelaOrigem->TableName() : QString())));
}

// Reloading from the table's definitions also brings back the destination fields that
// AssociaCampos had taken out of the list.
void TFrImporta::PreencheCamposDestino() {
    LbDestino->clear();
    LbCampoDestino->clear();
    if (TabelaDestino && TabelaDestino->Active())
        for (const desktop::DefCampo& c : TabelaDestino->FieldDefinitions()) LbDestino->addItem(text::TextoParaJanela(c.Name));
    LabelDestino->setText(text::TextoParaJanela(QStringLiteral("Para: ") + (TabelaDestino ? TabelaDestino->TableName() : QString())));
}

// Drops every pair made so far; call it when a table has changed, not to refresh the display.
void TFrImporta::PreencheListas() {
    PreencheCamposOrigem();
    PreencheCamposDestino();
}

// Adds one row to both pair lists. The destination field then leaves its list, so it cannot be
// given a second origin, while the origin field stays and may feed several: NOME to A and then
// NOME to B gives two rows, both with NOME on the origin side.
void TFrImporta::AssociaCampos() {
    QListWidgetItem* origem = LbOrigem->currentItem();
    QListWidgetItem* destino = LbDestino->currentItem();
    // A current item need not be a selected one, so both conditions are asked of each list.
    if (!origem || !destino || !origem->isSelected() || !destino->isSelected()) {
        Rotinasgerais::Aviso(QStringLiteral("Selecione um campo origem e outro destino"));
        return;
    }
    LbCampoOrigem->addItem(text::TextoParaJanela(origem->text()));
    LbCampoDestino->addItem(text::TextoParaJanela(destino->text()));
    // takeItem hands ownership to the caller, hence the delete. It comes last because the item's
    // text is read just above.
    delete LbDestino->takeItem(LbDestino->row(destino));
}

void TFrImporta::BbExcluiSelecionadoClick() {
    // The pair's row is taken from the origin side if something is selected there, otherwise from
    // the destination side; when both sides have a selection, the origin's row decides.
    int par = LbCampoOrigem->currentItem() && LbCampoOrigem->currentItem()->isSelected() ? LbCampoOrigem->currentRow() : -1;
    if (par < 0 && LbCampoDestino->currentItem() && LbCampoDestino->currentItem()->isSelected())
        par = LbCampoDestino->currentRow();
    // The row must exist in both lists, as item(par) is null past the end.
    if (par < 0 || par >= LbCampoOrigem->count() || par >= LbCampoDestino->count()) {
        ui::ShowMessage(QStringLiteral("Antes, selecione um campo ao lado direito ou esquerdo"));
        return;
    }
    // The texts are copied now because the question, the returned fields and the removal below all
    // depend on them or on their items.
    const QString origem = LbCampoOrigem->item(par)->text();
    const QString destino = LbCampoDestino->item(par)->text();
    if (!Rotinasgerais::Pergunta(QStringLiteral("excluir passagem de ") + origem + QStringLiteral(" para ") + destino)) return;
    // A field returns at the end of its list, not at its former place. The search prevents a
    // second entry, the usual case for the origin, whose field was never removed when the pair was
    // made.
    if (LbDestino->findItems(destino, Qt::MatchExactly).isEmpty()) LbDestino->addItem(text::TextoParaJanela(destino));
    if (LbOrigem->findItems(origem, Qt::MatchExactly).isEmpty()) LbOrigem->addItem(text::TextoParaJanela(origem));
    // The same row leaves both lists, which keeps the pairs below it aligned.
    delete LbCampoOrigem->takeItem(par);
    delete LbCampoDestino->takeItem(par);
}

// Tells the user the first reason found, so callers just return on false. Counting LbCampoOrigem
// is enough because the two pair lists grow and shrink together.
bool TFrImporta::PodeCopiar() {
    if (!TabelaOrigem || !TabelaDestino || !TabelaOrigem->Active() || !TabelaDestino->Active()) {
        ui::ShowMessage(QStringLiteral("Tabela origem e/ou tabela destino não estão abertas"));
        return false;
    }
    if (LbCampoOrigem->count() == 0) {
        ui::ShowMessage(QStringLiteral("antes, selecione os campos de origem e destino"));
        return false;
    }
    return true;
}

// Common path of BtCopiaClick and BtAdicionaClick, which differ only in the mode passed on.
void TFrImporta::Copia(bool adiciona) {
    if (!PodeCopiar()) return;
    ControlesCopia c;
    c.operacao = LabelOperacao;
    c.barra = ProgressBar1;
    c.cancela = BtCancelaCopia;
    // These controls could change the tables or the pairs, leave the page or start a second copy.
    // A new button able to do any of this belongs in the list too. BtCancelaCopia is passed
    // separately and is not among them.
    c.bloqueados = {BitBtn1, BtAbreOrigem, BtCopia, BtAdiciona, BtRecomeca, BitBtn3, BitBtn2, BbJoin, BbExcluiSelecionado};
    if (FrVerTabelas) c.bloqueados.push_back(FrVerTabelas->DBGridDestino);
    // Itens makes copies of the texts, so the copy works from the pairs as they stood at the
    // click.
    ExecutaCopiaRegistros(*TabelaOrigem, *TabelaDestino, Itens(LbCampoOrigem), Itens(LbCampoDestino),
                          adiciona ? CopiaRegistros::Modo::Adiciona : CopiaRegistros::Modo::Copia, c, AoIniciarCopia);
}

void TFrImporta::BtCopiaClick() { Copia(false); }
void TFrImporta::BtAdicionaClick() { Copia(true); }

void TFrImporta::BtAbreOrigemClick() {
    const QString arquivo = ui::dialogs().OpenFile(QString(), QString(), QString());
    // An empty name means that no file was chosen; the current table and its pairs stay as they
    // are.
    if (arquivo.isEmpty()) return;
    try {
        // TabelaOrigem exists only while Execute runs, so this handler is valid only then. The
        // table is closed before it gets its new name, and the database name is emptied so that
        // the chosen file name alone identifies the table.
        TabelaOrigem->Close();
        TabelaOrigem->setDatabaseName(QString());
        TabelaOrigem->setTableName(arquivo);
        TabelaOrigem->Open();
    } catch (const desktop::Erro& e) {
        ui::ShowMessage(e.message());
        // Returns before the lists are rebuilt, so they change only after a successful opening.
        return;
    }
    // The old pairs name fields of the previous origin, so both sides start again.
    PreencheListas();
}

// Appends to the given list without clearing it; the callers pass an empty one. The result is 10
// lines plus one per pair, so two pairs give 12, and no pairs give a loop that appends and posts
// without assigning.
void TFrImporta::CriaTextoCopia(QStringList& linhas) const {
    const QString o = NomeComponenteOrigem, d = NomeComponenteDestino;
    // Indents of 4, 8 and 12 blanks for the if, the do and the loop body. The middle one also
    // separates the equals sign from the origin component in the assignments.
    const QString q(4, QLatin1Char(' ')), o8(8, QLatin1Char(' ')), d12(12, QLatin1Char(' '));
    linhas << QString() << q + QStringLiteral("if( ") + o + QStringLiteral("->FindFirst() )") << q + QStringLiteral("{")
           << o8 + QStringLiteral("do") << o8 + QStringLiteral("{") << d12 + d + QStringLiteral("->Append();");
    // Bounded by both counts, so item(i) is never null. With components TabA and TabB, the pair
    // NOME to TITULO becomes TabB->FieldByName( "TITULO" )->AsString = TabA->FieldByName( "NOME"
    // )->AsString; with wider spacing after the equals sign.
    for (int i = 0; i < LbCampoOrigem->count() && i < LbCampoDestino->count(); ++i)
        linhas << d12 + d + QStringLiteral("->FieldByName( ") + Aspas(LbCampoDestino->item(i)->text()) +
                      QStringLiteral(" )->AsString = ") + o8 + o + QStringLiteral("->FieldByName( ") +
                      Aspas(LbCampoOrigem->item(i)->text()) + QStringLiteral(" )->AsString;");
    linhas << d12 + d + QStringLiteral("->Post();") << o8 + QStringLiteral("} while( ") + o + QStringLiteral("->FindNext() );")
           << q + QStringLiteral("}") << QString();
}

// Does not ask PodeCopiar, as the text needs only the pairs and the component names, not open
// tables.
void TFrImporta::BitBtn3Click() {
    QStringList linhas;
    CriaTextoCopia(linhas);
    Memo1->setPlainText(text::TextoParaJanela(linhas));
    PageControl1->setCurrentWidget(TsTexto);
}

void TFrImporta::BitBtn2Click() {
    // Lends the raw pointers; ownership stays with this window.
    if (FrVerTabelas) FrVerTabelas->Execute(TabelaOrigem.get(), TabelaDestino.get());
}

// Only turns the page: the pairs and the memo's text are kept.
void TFrImporta::BitBtn4Click() { PageControl1->setCurrentWidget(TsCopia); }

// Both names are required, and nothing changes while either is missing. The new names replace
// those given to Execute and last until its next call. The text is built again from the pairs, so
// anything typed into the memo by hand is lost.
void TFrImporta::Button1Click() {
    if (EdNovoOrigem->text().isEmpty() || EdNovoDestino->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("defina os novos nomes dos componentes de origem e destino"));
        return;
    }
    NomeComponenteOrigem = EdNovoOrigem->text();
    NomeComponenteDestino = EdNovoDestino->text();
    QStringList linhas;
    CriaTextoCopia(linhas);
    Memo1->setPlainText(text::TextoParaJanela(linhas));
}

}  // namespace pranchelo
