/*
 * Builds the main window of a tool that gathers files from many places into destination folders,
 * and keeps its two working lists: CheckListBox1 for origins, CheckListBox2 for destinations. A
 * chosen list file is read and compared with the disk in plain Linha records, and these replace
 * the rows on screen only once the check has run to its end. Additions reach CheckListBox1 in
 * sorted place, singly or merged in one refill, while destinosOrdenados_ decides where a new
 * destination goes. Click handlers run through Protege, which turns their exceptions into message
 * boxes. ListasAlteradas tells the AMBOS page to copy the lists again, and ListaPreenchida takes
 * the present contents as the state that closing compares against. constroi() has to run before
 * anything else in the constructor, as the rest uses its widgets.
 */
#include "tools/gather/TFrInicial.h"

#include "common/CadastroPagina.h"
#include "common/FocoNaArea.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrAguarde.h"
#include "tools/gather/ArquivoLista.h"
#include "tools/gather/EsperaLinhas.h"
#include "tools/gather/Geralsorvanela.h"
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CloseRequest.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <vector>

namespace sorvanela {

using Rotinasgerais::DiretorioAplicacao;
using Rotinasgerais::ExisteArquivo;
using Rotinasgerais::ExisteDiretorio;
using Rotinasgerais::InfArquivo;
using Rotinasgerais::Pergunta;
using ui::ShowMessage;

namespace {

// Marks a line as the lists' operations do: ticking turns a grayed box
// ticked, unticking leaves a grayed box grayed.
void Marca(QListWidgetItem* item, bool marcada) {
    if (marcada) item->setCheckState(Qt::Checked);
    else if (item->checkState() != Qt::PartiallyChecked) item->setCheckState(Qt::Unchecked);
}

// A grayed box becomes ticked here, since only the ticked state is turned off. Inverting twice
// therefore does not bring a grayed mark back: grayed, ticked, unticked.
void InverteMarca(QListWidgetItem* item) {
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The views of a list hear of its changed lines once, as one range: a line
// at a time, a list of a year's files keeps the window busy for minutes.
class AlteracaoEmBloco {
public:
    // Blocks the signals of the list's model, not of the list itself. Rows must not be added or
    // removed while an object of this class lives, because the views would miss those signals as
    // well and keep a stale row count.
    explicit AlteracaoEmBloco(QListWidget* lista) : lista_(lista), bloqueio_(lista->model()) {}
    ~AlteracaoEmBloco() {
        // The unblocking comes before the emit, or the range signal would be swallowed too. It
        // restores the state found by the constructor, so a block inside another stays silent and
        // the outer one reports.
        bloqueio_.unblock();
        QAbstractItemModel* m = lista_->model();
        // With no rows there is no first or last index to name, so nothing is emitted. No roles
        // are passed, which tells the views that any role may have changed: text, mark and color
        // alike.
        if (const int n = m->rowCount(); n > 0) emit m->dataChanged(m->index(0, 0), m->index(n - 1, 0));
    }
    // A copy would block the same model again and report the same range a second time.
    AlteracaoEmBloco(const AlteracaoEmBloco&) = delete;
    AlteracaoEmBloco& operator=(const AlteracaoEmBloco&) = delete;

private:
    QListWidget* lista_;
    QSignalBlocker bloqueio_;
};

// f may change marks, colors and data of the item it gets, but must not insert or delete rows: the
// model is silent until the loop ends, and the row numbers would shift under i.
void ParaCada(QListWidget* lista, const std::function<void(QListWidgetItem*)>& f) {
    const AlteracaoEmBloco bloco(lista);
    for (int i = 0; i < lista->count(); ++i) f(lista->item(i));
}

QStringList Textos(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

// The lists' order: alphabetical, letter case ignored.
bool VemAntes(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// The first row whose text comes after texto, letter case ignored: where
// texto goes in a sorted list (after its equals). A search by halves.
int PosicaoOrdenada(const QListWidget* lista, const QString& texto) {
    // The answer always lies in [inicio, fim]. For "b" in "a", "B", "b", "c": row 2 is not after
    // "b", so inicio becomes 3; row 3 is after it, so fim becomes 3, and the result is 3. An empty
    // list gives 0. The list must already be in VemAntes order, or the halving means nothing.
    int inicio = 0, fim = lista->count();
    while (inicio < fim) {
        const int meio = inicio + (fim - inicio) / 2;
        if (VemAntes(texto, lista->item(meio)->text())) fim = meio;
        else inicio = meio + 1;
    }
    return inicio;
}

// The list control's own lookup: a whole-text match as the file system
// compares names.
bool EstaNaLista(const QListWidget* lista, const QString& texto) {
    // A walk over every row, fine for one typed path. The bulk additions use the set from
    // OrigensListadas instead, which compares the exact text.
    for (int i = 0; i < lista->count(); ++i)
        if (QString::compare(lista->item(i)->text(), texto, SensibilidadeCaminhos()) == 0) return true;
    return false;
}

// "description|masks|description|masks|" as the dialog service takes it.
QString FiltroQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    // Parts are taken in pairs, so the empty piece left by a closing "|" is dropped.
    // "textos|*.txt;*.log|" splits into three parts, of which the first two give "textos (*.txt
    // *.log)"; Qt wants spaces between masks and ";;" between filters.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString mascaras = partes[i + 1];
        mascaras.replace(QLatin1Char(';'), QLatin1Char(' '));
        r << partes[i] + QStringLiteral(" (") + mascaras + QLatin1Char(')');
    }
    return r.join(QStringLiteral(";;"));
}

// Shows the open chooser as the window's chooser is set; false on cancel.
bool Abre(DialogoArquivo& d) {
    // On cancel d keeps its earlier files. After a true result Files holds at least one path and
    // FileName is the first of them, which is why callers may use Files.first() without a test.
    const QStringList escolhidos = ui::dialogs().OpenFiles(QString(), d.InitialDir, FiltroQt(d.Filter));
    if (escolhidos.isEmpty()) return false;
    d.Files = escolhidos;
    d.FileName = escolhidos.first();
    return true;
}

bool Salva(DialogoArquivo& d) {
    QString escolhido = ui::dialogs().SaveFile(QString(), d.InitialDir, d.FileName, FiltroQt(d.Filter));
    if (escolhido.isEmpty()) return false;
    // The default extension is added only to a name with no suffix at all: with "txt", "lista"
    // becomes "lista.txt", while "lista.dat" and "lista.2" stay as typed.
    if (!d.DefaultExt.isEmpty() && QFileInfo(escolhido).suffix().isEmpty())
        escolhido += QLatin1Char('.') + d.DefaultExt;
    d.FileName = QDir::toNativeSeparators(escolhido);
    d.Files = {d.FileName};
    return true;
}

// Item data role that marks an origin found missing when its list file was opened. Linhas and
// Preenche carry it through a refill, and OrigemDesativada reads it.
const int kDesativada = Qt::UserRole + 1;

// The measure of every line of a list, for a view that measures one line
// for all: the widest of the longest lines (of those of at least nine tenths
// of the longest's characters, the first kMedidas), so that none is cut.
// The view asks for it once each time it lays the list out.
class LinhasUniformes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Upper bound on the lines really measured with the font in one call, however many lines share
    // nearly the same length.
    static constexpr int kMedidas = 64;

    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        const QAbstractItemModel* modelo = indice.model();
        if (!modelo) return QStyledItemDelegate::sizeHint(opcao, indice);
        const int n = modelo->rowCount(indice.parent());
        // The first pass only counts characters, which is cheap; measuring with the font is kept
        // for the few candidates of the second pass. Character count alone would not do, as a
        // slightly shorter line with wide letters can need more room.
        std::vector<qsizetype> tamanhos(static_cast<size_t>(n));
        qsizetype maior = 0;
        for (int i = 0; i < n; ++i) {
            tamanhos[size_t(i)] = modelo->index(i, 0, indice.parent()).data(Qt::DisplayRole).toString().size();
            maior = std::max(maior, tamanhos[size_t(i)]);
        }
        // The base class is named outright here and below: a plain sizeHint call would come back
        // to this override and recurse.
        QSize r = QStyledItemDelegate::sizeHint(opcao, indice);
        for (int i = 0, medidas = 0; i < n && medidas < kMedidas; ++i) {
            // Whole-number form of "shorter than nine tenths of the longest". With a longest line
            // of 100 characters, one of 90 is measured (900 against 900) and one of 89 is passed
            // over (890 against 900).
            if (tamanhos[size_t(i)] * 10 < maior * 9) continue;
            r = r.expandedTo(QStyledItemDelegate::sizeHint(opcao, modelo->index(i, 0, indice.parent())));
            ++medidas;
        }
        return r;
    }
};

// The user's clicks move an origin's box on from unticked to ticked, then
// grayed, then unticked again (Qt's own order puts grayed second).
class MarcaTresEstados : public LinhasUniformes {
public:
    using LinhasUniformes::LinhasUniformes;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                     const QModelIndex& indice) override {
        // The state is read before the base class acts, because afterwards the item already holds
        // Qt's own choice.
        const auto antes = Qt::CheckState(indice.data(Qt::CheckStateRole).toInt());
        // The base class decides whether the event concerns the box at all, including whether the
        // item's flags let it be ticked. An origin disabled as missing has lost those flags, so
        // its box stays put.
        if (!QStyledItemDelegate::editorEvent(evento, modelo, opcao, indice)) return false;
        // The event was consumed but switched nothing, so there is no new state to correct.
        if (Qt::CheckState(indice.data(Qt::CheckStateRole).toInt()) == antes) return true;
        const Qt::CheckState seguinte =
            antes == Qt::Unchecked ? Qt::Checked : antes == Qt::Checked ? Qt::PartiallyChecked : Qt::Unchecked;
        // Replaces the state Qt has just set. From unticked, Qt moves a three-state box to grayed
        // and this line turns it into ticked; from ticked Qt goes to unticked and this makes it
        // grayed.
        return modelo->setData(indice, seguinte, Qt::CheckStateRole);
    }
};
const char* const kFiltroTexto = "arquivos texto (*.txt)|*.txt|Todos os arquivos(*.*)|*.*";

// A handler run from the window: what it does not catch goes to the
// standard error box, and the window stays open.
void Protege(const std::function<void()>& acao) {
    // Qt's event loop is not made to carry an exception thrown out of a slot, so the handlers
    // wired in constroi() stop here. Only types derived from std::exception are caught; what() is
    // read as UTF-8.
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(QString::fromUtf8(e.what()), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QFrame* Painel(QWidget* pai, const char* nome, const QString& cor = QString()) {
    auto* p = new QFrame(pai);
    p->setObjectName(QLatin1String(nome));
    if (!cor.isEmpty()) {
        // A plain child widget lets its parent's background show through. Without this switch the
        // palette color set below would not be painted.
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, QColor(cor));
        p->setPalette(pal);
    }
    return p;
}

QListWidget* Lista(QWidget* pai, const char* nome) {
    auto* l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    // Every line of a list is one line of text in one font: one measure
    // serves them all (LinhasUniformes), and the lines are laid out without
    // being measured each.
    l->setUniformItemSizes(true);
    // A view does not own its delegate, so the delegate is made a child of the list and goes away
    // with it. It has to be in place for the uniform size above to be the widest line and not just
    // the first one.
    l->setItemDelegate(new LinhasUniformes(l));
    return l;
}

// A line of a list as the window set it: what a refill puts back.
struct Linha {
    // Holds copies, not item pointers, so a record outlives the clear() in Preenche and can be
    // built, sorted and checked with no widget involved.
    QString texto;
    QVariant marca;  // Qt::CheckStateRole; none on a list without boxes
    // The same flags a new QListWidgetItem starts with, so Preenche has nothing to set on rows
    // that do not ask for others.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    QVariant frente;  // Qt::ForegroundRole
    bool desativada = false;
    bool selecionada = false;
    bool atual = false;
};

// The lines of the list in their order, with the line the user is on and
// the selected ones.
std::vector<Linha> Linhas(const QListWidget* lista) {
    std::vector<Linha> r(static_cast<size_t>(lista->count()));
    for (int i = 0; i < lista->count(); ++i) {
        const QListWidgetItem* item = lista->item(i);
        Linha& l = r[size_t(i)];
        l.texto = item->text();
        l.marca = item->data(Qt::CheckStateRole);
        l.flags = item->flags();
        l.frente = item->data(Qt::ForegroundRole);
        l.desativada = item->data(kDesativada).toBool();
    }
    // Selection and current row are kept apart because Qt tracks them apart: the current row can
    // be unselected, and currentRow() is -1 when there is none.
    for (const QModelIndex& i : lista->selectionModel()->selectedIndexes()) r[size_t(i.row())].selecionada = true;
    if (const int atual = lista->currentRow(); atual >= 0) r[size_t(atual)].atual = true;
    return r;
}

// The list holding the lines given and nothing else, made in one go: one
// removal of every line and one insertion of them all, whatever their
// number.
void Preenche(QListWidget* lista, const std::vector<Linha>& linhas) {
    // Deletes every item of the list, so any QListWidgetItem pointer taken earlier is dead after
    // this call. The caller's records are untouched, even when they were read from this same list.
    lista->clear();
    QStringList textos;
    textos.reserve(qsizetype(linhas.size()));
    for (const Linha& l : linhas) textos << l.texto;
    // The insertion stays outside the block below because the views must hear of new rows. From
    // here on row i of the list stands for linhas[i], so the conversion has to give one text for
    // each line.
    lista->addItems(text::ItensParaJanela(textos));
    int atual = -1;
    QItemSelection selecao;
    {
        // Limited to these braces so that the range signal goes out before the current row and the
        // selection are restored.
        const AlteracaoEmBloco bloco(lista);
        for (int i = 0; i < lista->count(); ++i) {
            const Linha& l = linhas[size_t(i)];
            QListWidgetItem* item = lista->item(i);
            if (item->flags() != l.flags) item->setFlags(l.flags);
            if (l.marca.isValid()) item->setData(Qt::CheckStateRole, l.marca);
            if (l.frente.isValid()) item->setData(Qt::ForegroundRole, l.frente);
            // Only the true value needs writing: the items are new, and a missing role reads as
            // false.
            if (l.desativada) item->setData(kDesativada, true);
            if (l.atual) atual = i;
            if (l.selecionada) selecao.select(lista->model()->index(i, 0), lista->model()->index(i, 0));
        }
    }
    // NoUpdate moves the current row without touching the selection. Otherwise making a row
    // current would select it as well, and a row that was current but unselected would come back
    // changed.
    if (atual >= 0) lista->setCurrentRow(atual, QItemSelectionModel::NoUpdate);
    // The selected rows are gathered first and applied in one call, so the selection changes once
    // and not row by row.
    if (!selecao.isEmpty()) lista->selectionModel()->select(selecao, QItemSelectionModel::Select);
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

QLineEdit* Edicao(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

// A list file of this many origins is checked under the waiting window,
// which is painted and heard every kPassoEspera lines.
constexpr int kLinhasSemEspera = 5000;
// Must stay well below kLinhasSemEspera in use: a larger step makes a "Cancela" wait longer to be
// noticed, a smaller one spends more time repainting.
constexpr int kPassoEspera = 500;

}  // namespace

// Opens Salva, which is local to the unnamed namespace, to callers elsewhere, with the same
// result: false on cancel, and d then unchanged.
bool ExecutaSalvar(DialogoArquivo& d) { return Salva(d); }

TFrInicial::TFrInicial(TFrDlgDiretorioAqui* picker, QWidget* parent)
    : QMainWindow(parent), picker_(picker ? picker : FrDlgDiretorioAqui) {
    // Creates BtSalvar and both check lists, which the lines below hand over; before it these
    // pointers lead nowhere useful.
    constroi();
    // The folders typed in the window and its two lists are written by
    // "&Salvar" into the list file: every way out asks first when they hold
    // other than the list last opened or saved, a line or a mark changed
    // included (a drop keeps the file as it is).
    auto* guarda = new registros::PainelDigitado(centralWidget(), BtSalvar, nullptr, QStringLiteral("lista de arquivos"));
    guarda->ContaListas({CheckListBox1, CheckListBox2});
    NomeArquivo.clear();
    SaveDialog1.DefaultExt = QStringLiteral("txt");
    CriaArquivoIni();
    // Raised from the start so that the first visit to the AMBOS page fills its two lists.
    ListasAlteradas = 1;
}

TFrInicial::~TFrInicial() = default;

// Creates every widget, then connects the handlers, in that order, because the connections and the
// area watcher need live pointers. The object names are set along the way, and each widget gets a
// parent that will delete it.
void TFrInicial::constroi() {
    setObjectName(QStringLiteral("FrInicial"));
    setWindowTitle(QStringLiteral("Copiar Arquivos de Diversos Locais para um so diretório"));
    setWindowState(Qt::WindowMaximized);
    const QString espacoDeTrabalho = palette().color(QPalette::Dark).name();

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);

    // Top band.
    Panel1 = Painel(central, "Panel1");
    auto* topo = new QHBoxLayout(Panel1);
    BtSair = Botao(Panel1, "BtSair", QStringLiteral("Sai&r"));
    BtNovo = Botao(Panel1, "BtNovo", QStringLiteral("&Novo"));
    BtAbrir = Botao(Panel1, "BtAbrir", QStringLiteral("&Abrir"));
    BtSalvar = Botao(Panel1, "BtSalvar", QStringLiteral("&Salvar"));
    Button4 = Botao(Panel1, "Button4", QStringLiteral("Limpar lista"));
    topo->addWidget(BtSair);
    topo->addSpacing(40);
    for (QPushButton* b : {BtNovo, BtAbrir, BtSalvar, Button4}) topo->addWidget(b);
    topo->addStretch();
    vertical->addWidget(Panel1);

    Panel8 = Painel(central, "Panel8", QStringLiteral("#202040"));
    auto* faixa = new QHBoxLayout(Panel8);
    // The file gathered: elided in the middle, whole in the tooltip.
    Label3 = new RotuloCaminho(Panel8);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(QStringLiteral(".."));
    Label3->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
    faixa->addWidget(Label3);
    vertical->addWidget(Panel8);

    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(0);
    // The stretch of 1 gives this row all the spare height, so the bands above and below keep
    // their natural size.
    vertical->addLayout(corpo, 1);
    corpo->addWidget(Painel(central, "Panel3", espacoDeTrabalho));

    // Left column: the runs.
    Panel2 = Painel(central, "Panel2", espacoDeTrabalho);
    auto* coluna = new QVBoxLayout(Panel2);
    auto* setas = new QHBoxLayout;
    BitBtn1 = Botao(Panel2, "BitBtn1", QString());
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BitBtn2 = Botao(Panel2, "BitBtn2", QString());
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    setas->addWidget(BitBtn1);
    setas->addWidget(BitBtn2);
    coluna->addLayout(setas);
    BtMover = Botao(Panel2, "BtMover", QStringLiteral("&Mover"));
    BtMover->setProperty("tag", 2);
    BtCopiar = Botao(Panel2, "BtCopiar", QStringLiteral("&Copiar"));
    BtCopiar->setProperty("tag", 1);
    BtVoltar = Botao(Panel2, "BtVoltar", QStringLiteral("&Voltar"));
    BtExcluirDestino = Botao(Panel2, "BtExcluirDestino", QStringLiteral("&Excluir no Destino"));
    CheckBox1 = new QCheckBox(QStringLiteral("Separa Modificados"), Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("separa em uma pasta exclusiva os arquivos modificados"));
    Button3 = Botao(Panel2, "Button3", QStringLiteral("Gera html"));
    // The element type is spelled out because the list mixes QPushButton and QCheckBox pointers,
    // from which the compiler cannot deduce a common type. Order in the list is order on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{BtMover, BtCopiar, BtVoltar, BtExcluirDestino, CheckBox1, Button3})
        coluna->addWidget(w);
    coluna->addStretch();
    LbProgress = Rotulo(Panel2, "LbProgress", QString());
    ProgressBar1 = new QProgressBar(Panel2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    // Both stay hidden until needed; a layout reserves no room for hidden widgets.
    LbProgress->hide();
    ProgressBar1->hide();
    coluna->addWidget(LbProgress);
    coluna->addWidget(ProgressBar1);
    corpo->addWidget(Panel2);

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    corpo->addWidget(PageControl1, 1);
    corpo->addWidget(Painel(central, "Panel4", espacoDeTrabalho));
    vertical->addWidget(Painel(central, "Panel5", espacoDeTrabalho));

    // ORIGENS.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* pagina1 = new QVBoxLayout(TabSheet1);
    Label6 = Rotulo(TabSheet1, "Label6", QStringLiteral("ARQUIVOS ORIGENS"));
    Label6->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    pagina1->addWidget(Label6);
    GbOrigens = new QGroupBox(QStringLiteral(" Arquivos Origem "), TabSheet1);
    GbOrigens->setObjectName(QStringLiteral("GbOrigens"));
    pagina1->addWidget(GbOrigens, 1);
    auto* origens = new QHBoxLayout(GbOrigens);
    Panel9 = Painel(GbOrigens, "Panel9", QStringLiteral("#c0ffc0"));
    auto* botoesOrigem = new QVBoxLayout(Panel9);
    Button1 = Botao(Panel9, "Button1", QStringLiteral("Adicionar Pasta"));
    BtAdicionar = Botao(Panel9, "BtAdicionar", QStringLiteral("A&dicionar"));
    BtExcluir = Botao(Panel9, "BtExcluir", QStringLiteral("&Excluir"));
    Button6 = Botao(Panel9, "Button6", QStringLiteral("Testa Origens"));
    BitBtn3 = Botao(Panel9, "BitBtn3", QStringLiteral("Seleciona &Todos"));
    BitBtn4 = Botao(Panel9, "BitBtn4", QStringLiteral("&Inverte Seleção"));
    BitBtn10 = Botao(Panel9, "BitBtn10", QStringLiteral("&Desseleciona todos"));
    for (QPushButton* b : {Button1, BtAdicionar, BtExcluir, Button6, BitBtn3, BitBtn4, BitBtn10}) botoesOrigem->addWidget(b);
    botoesOrigem->addStretch();
    origens->addWidget(Panel9);
    auto* divisor1 = new QSplitter(Qt::Vertical, GbOrigens);
    CheckListBox1 = Lista(divisor1, "CheckListBox1");
    // Takes the place of the delegate set by Lista, for this list only: origins have three states,
    // destinations two. It derives from LinhasUniformes, so the shared line measure is kept.
    CheckListBox1->setItemDelegate(new MarcaTresEstados(CheckListBox1));
    auto* faltantes1 = new QWidget(divisor1);
    auto* faltantes1Layout = new QVBoxLayout(faltantes1);
    faltantes1Layout->setContentsMargins(0, 0, 0, 0);
    Label5 = Rotulo(faltantes1, "Label5", QStringLiteral("ARQUIVOS ORIGENS INEXISTENTES"));
    ListBox3 = Lista(faltantes1, "ListBox3");
    faltantes1Layout->addWidget(Label5);
    faltantes1Layout->addWidget(ListBox3);
    divisor1->addWidget(CheckListBox1);
    divisor1->addWidget(faltantes1);
    origens->addWidget(divisor1, 1);
    Panel13 = Painel(GbOrigens, "Panel13");
    auto* nomes = new QVBoxLayout(Panel13);
    Label1 = Rotulo(Panel13, "Label1", QStringLiteral("Nomes Sem Path"));
    BitBtn5 = Botao(Panel13, "BitBtn5", QStringLiteral("Pegar"));
    Label2 = Rotulo(Panel13, "Label2", QStringLiteral("Duplo clique abaixo para localizar o correspondente ao lado esquerdo"));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ListBox1 = Lista(Panel13, "ListBox1");
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, BitBtn5, Label2, ListBox1}) nomes->addWidget(w);
    Panel13->setMaximumWidth(260);
    origens->addWidget(Panel13);
    Panel26 = Painel(TabSheet1, "Panel26");
    auto* faixaOrigem = new QGridLayout(Panel26);
    Edit3 = Edicao(Panel26, "Edit3");
    Button9 = Botao(Panel26, "Button9", QStringLiteral("<---"));
    BitBtn12 = Botao(Panel26, "BitBtn12", QString());
    BitBtn12->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    Edit4 = Edicao(Panel26, "Edit4");
    Button10 = Botao(Panel26, "Button10", QStringLiteral("<---"));
    faixaOrigem->addWidget(Edit3, 0, 0);
    faixaOrigem->addWidget(Button9, 0, 1);
    faixaOrigem->addWidget(BitBtn12, 0, 2);
    faixaOrigem->addWidget(Edit4, 1, 0);
    faixaOrigem->addWidget(Button10, 1, 1);
    pagina1->addWidget(Panel26);

    // DESTINOS.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* pagina2 = new QVBoxLayout(TabSheet2);
    Label7 = Rotulo(TabSheet2, "Label7", QStringLiteral("ARQUIVOS DESTINOS"));
    Label7->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    pagina2->addWidget(Label7);
    GbDestino = new QGroupBox(QStringLiteral("Diretorio de Destino"), TabSheet2);
    GbDestino->setObjectName(QStringLiteral("GbDestino"));
    pagina2->addWidget(GbDestino, 1);
    auto* destinos = new QHBoxLayout(GbDestino);
    Panel17 = Painel(GbDestino, "Panel17", QStringLiteral("#ffffc0"));
    auto* botoesDestino = new QVBoxLayout(Panel17);
    Button8 = Botao(Panel17, "Button8", QStringLiteral("Adicionar Diretorio"));
    Button5 = Botao(Panel17, "Button5", QStringLiteral("Exclui"));
    Button7 = Botao(Panel17, "Button7", QStringLiteral("Texte Destinos"));
    BitBtn8 = Botao(Panel17, "BitBtn8", QStringLiteral("Seleciona &Todos"));
    BitBtn9 = Botao(Panel17, "BitBtn9", QStringLiteral("&Inverte Seleção"));
    BitBtn11 = Botao(Panel17, "BitBtn11", QStringLiteral("&Desseleciona todos"));
    for (QPushButton* b : {Button8, Button5, Button7, BitBtn8, BitBtn9, BitBtn11}) botoesDestino->addWidget(b);
    botoesDestino->addStretch();
    destinos->addWidget(Panel17);
    auto* colunaDestinos = new QVBoxLayout;
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(new QLabel(QStringLiteral("DIRETORIOS DESTINO PARA OPERAR"), GbDestino));
    BitBtn7 = Botao(GbDestino, "BitBtn7", QStringLiteral("Classifica A-Z"));
    titulo->addWidget(BitBtn7);
    titulo->addStretch();
    colunaDestinos->addLayout(titulo);
    auto* divisor2 = new QSplitter(Qt::Vertical, GbDestino);
    CheckListBox2 = Lista(divisor2, "CheckListBox2");
    auto* faltantes2 = new QWidget(divisor2);
    auto* faltantes2Layout = new QVBoxLayout(faltantes2);
    faltantes2Layout->setContentsMargins(0, 0, 0, 0);
    Label4 = Rotulo(faltantes2, "Label4", QStringLiteral("DIRETORIOS DESTINOS INEXISTENTES"));
    ListBox2 = Lista(faltantes2, "ListBox2");
    faltantes2Layout->addWidget(Label4);
    faltantes2Layout->addWidget(ListBox2);
    divisor2->addWidget(CheckListBox2);
    divisor2->addWidget(faltantes2);
    colunaDestinos->addWidget(divisor2, 1);
    destinos->addLayout(colunaDestinos, 1);
    Panel22 = Painel(TabSheet2, "Panel22");
    auto* faixaDestino = new QGridLayout(Panel22);
    Edit1 = Edicao(Panel22, "Edit1");
    BtDir = Botao(Panel22, "BtDir", QStringLiteral("<---"));
    BitBtn6 = Botao(Panel22, "BitBtn6", QString());
    BitBtn6->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    Edit2 = Edicao(Panel22, "Edit2");
    Button2 = Botao(Panel22, "Button2", QStringLiteral("<---"));
    CheckBox2 = new QCheckBox(QStringLiteral("desativar este diretorio"), Panel22);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    faixaDestino->addWidget(Edit1, 0, 0);
    faixaDestino->addWidget(BtDir, 0, 1);
    faixaDestino->addWidget(BitBtn6, 0, 2);
    faixaDestino->addWidget(Edit2, 1, 0);
    faixaDestino->addWidget(Button2, 1, 1);
    faixaDestino->addWidget(CheckBox2, 1, 2);
    pagina2->addWidget(Panel22);

    // AMBOS.
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* pagina3 = new QGridLayout(TabSheet3);
    pagina3->addWidget(new QLabel(QStringLiteral("ORIGENS"), TabSheet3), 0, 0);
    pagina3->addWidget(new QLabel(QStringLiteral("DESTINOS"), TabSheet3), 0, 1);
    ListBox4 = Lista(TabSheet3, "ListBox4");
    ListBox5 = Lista(TabSheet3, "ListBox5");
    pagina3->addWidget(ListBox4, 1, 0);
    pagina3->addWidget(ListBox5, 1, 1);

    PageControl1->addTab(TabSheet1, QStringLiteral(" ORIGENS "));
    PageControl1->addTab(TabSheet2, QStringLiteral(" DESTINOS "));
    PageControl1->addTab(TabSheet3, QStringLiteral(" AMBOS "));
    // Adding tabs and choosing the first page can both emit currentChanged. The handler for that
    // signal is connected further down, so building the window does not trigger it.
    PageControl1->setCurrentWidget(TabSheet2);

    // The handlers, each run to its end with its failures in the error box.
    const auto liga = [this](QPushButton* b, void (TFrInicial::*h)()) {
        // The method pointer is captured by value, since h is gone when the click comes. Passing
        // this as context ends the connection when the window is destroyed.
        connect(b, &QPushButton::clicked, this, [this, h] { Protege([this, h] { (this->*h)(); }); });
    };
    liga(BtSair, &TFrInicial::BtSairClick);
    liga(BtNovo, &TFrInicial::BtNovoClick);
    liga(BtAbrir, &TFrInicial::BtAbrirClick);
    liga(BtSalvar, &TFrInicial::BtSalvarClick);
    liga(Button4, &TFrInicial::Button4Click);
    liga(Button1, &TFrInicial::Button1Click);
    liga(BtAdicionar, &TFrInicial::BtAdicionarClick);
    liga(BtExcluir, &TFrInicial::BtExcluirClick);
    liga(Button6, &TFrInicial::Button6Click);
    liga(BitBtn3, &TFrInicial::BitBtn3Click);
    liga(BitBtn4, &TFrInicial::BitBtn4Click);
    liga(BitBtn10, &TFrInicial::BitBtn10Click);
    liga(BitBtn5, &TFrInicial::BitBtn5Click);
    liga(Button9, &TFrInicial::Button9Click);
    liga(BitBtn12, &TFrInicial::BitBtn12Click);
    liga(Button8, &TFrInicial::Button8Click);
    liga(BtDir, &TFrInicial::BtDirClick);
    liga(BitBtn6, &TFrInicial::BitBtn6Click);
    liga(Button2, &TFrInicial::Button2Click);
    liga(Button5, &TFrInicial::Button5Click);
    liga(Button7, &TFrInicial::Button7Click);
    liga(BitBtn8, &TFrInicial::BitBtn8Click);
    liga(BitBtn9, &TFrInicial::BitBtn9Click);
    liga(BitBtn11, &TFrInicial::BitBtn11Click);
    liga(BitBtn7, &TFrInicial::BitBtn7Click);
    const auto duplo = [this](QListWidget* l, void (TFrInicial::*h)()) {
        connect(l, &QListWidget::itemDoubleClicked, this, [this, h] { Protege([this, h] { (this->*h)(); }); });
    };
    duplo(ListBox1, &TFrInicial::ListBox1DblClick);
    duplo(CheckListBox1, &TFrInicial::CheckListBox1DblClick);
    duplo(CheckListBox2, &TFrInicial::CheckListBox2DblClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabSheet3) Protege([this] { TabSheet3Show(); });
    });
    // The page's message comes once each time the focus enters it from
    // outside; the close of the box is no entry.
    new FocoNaArea(TabSheet3, [this] { TabSheet3Enter(); });
    // Esc presses "Sai&r", the window's cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Going through the button's click() keeps one way out: BtSairClick, close(), then the
    // question in closeEvent.
    connect(esc, &QShortcut::activated, BtSair, &QPushButton::click);
    // Last on purpose, when every widget above already exists.
    ligaExecucoes();
}

// ------------------------------------------------------------- searches

QSet<QString> TFrInicial::OrigensListadas() const {
    // A set gives a quick answer for each of many candidates, where EstaNaLista would walk the
    // whole list again for each. The match is on exact text, letter case included.
    QSet<QString> r;
    r.reserve(CheckListBox1->count());
    for (int i = 0; i < CheckListBox1->count(); ++i) r.insert(CheckListBox1->item(i)->text());
    return r;
}

// Gives the zero-based row, or -1 when absent. The comparison is exact, so "C:\x" and "C:\x\"
// count as different folders.
int TFrInicial::ProcuraDestino(const QString& texto) const {
    for (int i = 0; i < CheckListBox2->count(); ++i)
        if (CheckListBox2->item(i)->text() == texto) return i;
    return -1;
}

namespace {

// The tristate flag lets an origin's box hold the grayed state under the user's clicks;
// kFlagsDestino leaves it out, so destinations switch between two states.
const Qt::ItemFlags kFlagsOrigem = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate;
const Qt::ItemFlags kFlagsDestino = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

Linha LinhaDeOrigem(const QString& caminho, Qt::CheckState marca) {
    Linha l;
    l.texto = caminho;
    // Kept as a number because the check state role is read back with toInt() in MarcaTresEstados.
    l.marca = int(marca);
    l.flags = kFlagsOrigem;
    return l;
}

// The origins of a list file, each marked by its copies at the destinations
// (ticked when missing or older at any of them); the missing ones disabled,
// in the color given, and named in faltantes. continua is asked before each
// origin; its false stops the check there, and the result is false.
bool ConfereOrigens(std::vector<Linha>& origens, const QStringList& destinos, const QColor& corDesativada,
                    QStringList& faltantes, const std::function<bool()>& continua) {
    for (Linha& l : origens) {
        // A stop leaves origens partly marked and faltantes partly filled, so the caller has to
        // discard both, as BtAbrirClick does by returning.
        if (!continua()) return false;
        const QString& origem = l.texto;
        if (!ExisteArquivo(origem)) {
            // Missing: listed apart, and its box no longer answers.
            faltantes << origem;
            // The box stops answering clicks, but the row stays enabled and selectable, so the
            // user can still pick it, for instance to exclude it.
            l.flags &= ~(Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
            l.frente = corDesativada;
            l.desativada = true;
            continue;
        }
        const InfArquivo infOrigem(origem);
        const QString nome = NomeDoArquivo(origem);
        // Ticked when any destination lacks the file or holds an older copy.
        bool desatualizada = false;
        for (const QString& destino : destinos) {
            // Plain joining of texts: the destination must already end in a separator. "D:\dest\"
            // and "a.txt" give "D:\dest\a.txt"; without the last separator the name would run into
            // the folder's.
            const QString copia = destino + nome;
            // The order of the two tests matters: file details of the copy are read only when the
            // copy exists.
            if (!ExisteArquivo(copia) || ArquivoMaisRecente(InfArquivo(copia), infOrigem)) desatualizada = true;
        }
        // Only ever ticks. An origin with current copies everywhere keeps the mark it came with,
        // and with no destinations nothing is ticked. Example: a file current in the first of two
        // folders and absent from the second is ticked.
        if (desatualizada) l.marca = int(Qt::Checked);
    }
    return true;
}

}  // namespace

// For a single path; several go through AdicionaOrigens, which refills once. The item is completed
// before insertion, so the views hear of one new row and no later changes. The list then owns it,
// and the pointer returned dies with the next clear or refill.
QListWidgetItem* TFrInicial::AdicionaOrigem(const QString& caminho) {
    auto* item = new QListWidgetItem(text::TextoParaJanela(caminho));
    item->setFlags(kFlagsOrigem);
    item->setCheckState(Qt::Unchecked);
    CheckListBox1->insertItem(PosicaoOrdenada(CheckListBox1, caminho), item);  // janela: o item feito acima
    return item;
}

void TFrInicial::AdicionaOrigens(const QStringList& caminhos, Qt::CheckState marca) {
    // Nothing to add means no refill, so the list and its items stay as they are.
    if (caminhos.isEmpty()) return;
    const auto antes = [](const Linha& a, const Linha& b) { return VemAntes(a.texto, b.texto); };
    std::vector<Linha> novas;
    novas.reserve(size_t(caminhos.size()));
    for (const QString& c : caminhos) novas.push_back(LinhaDeOrigem(c, marca));
    // std::merge needs both inputs in the same order, hence the sort here; the listed rows are
    // expected to be in VemAntes order already. The sort is stable, so names that differ only in
    // case keep the order they were given in.
    std::stable_sort(novas.begin(), novas.end(), antes);
    // The lines listed merged with the new ones, each new one after its
    // equals, and the list refilled in one go; the line the user was on and
    // the selected ones stay so.
    const std::vector<Linha> listadas = Linhas(CheckListBox1);
    std::vector<Linha> todas;
    todas.reserve(listadas.size() + novas.size());
    // On a tie std::merge takes from the first range, which puts new lines after their equals,
    // just as PosicaoOrdenada does. "a", "B" merged with "b", "C" gives "a", "B", "b", "C".
    std::merge(listadas.begin(), listadas.end(), novas.begin(), novas.end(), std::back_inserter(todas), antes);
    Preenche(CheckListBox1, todas);
}

QListWidgetItem* TFrInicial::AdicionaDestino(const QString& pasta) {
    auto* item = new QListWidgetItem(text::TextoParaJanela(pasta));
    item->setFlags(kFlagsDestino);
    item->setCheckState(Qt::Unchecked);
    // The place is searched only while the list is being kept alphabetical, as the search needs a
    // sorted list; otherwise the new folder goes to the end.
    CheckListBox2->insertItem(destinosOrdenados_ ? PosicaoOrdenada(CheckListBox2, pasta) : CheckListBox2->count(),
                              item);  // janela: o item feito acima
    return item;
}

bool TFrInicial::OrigemDesativada(int linha) const {
    // linha must be a valid row: item() returns null outside the list, and the result is used at
    // once.
    return CheckListBox1->item(linha)->data(kDesativada).toBool();
}

// ------------------------------------------------------ top band

void TFrInicial::BtNovoClick() {
    CheckListBox1->clear();
    Edit1->clear();
    // Called after the clearing, so the emptied window becomes the state to compare with and
    // closing right away has nothing to ask about. Button4Click leaves this call out, so its
    // cleared list still counts as a change.
    ListaPreenchida();
}

void TFrInicial::ListaPreenchida() {
    // De finds the guard by the central widget it was created on in the constructor; without one
    // the call does nothing.
    if (auto* guarda = registros::PainelDigitado::De(centralWidget())) guarda->Preenchido();
}

void TFrInicial::closeEvent(QCloseEvent* e) {
    // Every close passes here, from "Sai&r", from Esc or from the window frame. On a refusal the
    // event is ignored and the base class is not reached, so the window stays open.
    if (!registros::PaginasPodemSair(this)) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void TFrInicial::Button4Click() {
    CheckListBox1->clear();
    ListasAlteradas = 1;
}

void TFrInicial::BtSairClick() { close(); }

// ------------------------------------------------------ origins

void TFrInicial::BtAdicionarClick() {
    // With false the call supplies the folder to start in; after a successful choice the call with
    // true hands over the folder used. The other choosers of this window follow the same pair of
    // calls.
    OpenDialog1.InitialDir = IniNovoAdicionaArquivoOrigem(DiretorioAplicacao(), false);
    OpenDialog1.Filter = QStringLiteral(
        "arquivos de programas(*.exe,*.dll)|*.exe;*.dll;*.com|arquivos textos|*.txt|todos os arquivos|*.*|");
    if (!Abre(OpenDialog1)) return;
    IniNovoAdicionaArquivoOrigem(DiretorioDoArquivo(OpenDialog1.Files.first()), true);
    QSet<QString> listadas = OrigensListadas();
    QStringList novas;
    for (const QString& arquivo : OpenDialog1.Files) {
        if (listadas.contains(arquivo)) {
            ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" já adicionado"));
            continue;
        }
        // Each accepted path joins the set at once, so a path that comes twice in the same choice
        // is caught as well as one listed before. A duplicate is reported and skipped, and the
        // rest are still added, unticked.
        listadas.insert(arquivo);
        novas << arquivo;
    }
    AdicionaOrigens(novas, Qt::Unchecked);
}

void TFrInicial::Button1Click() {
    OpenDialog1.InitialDir = ArquivoIni->ReadString(QStringLiteral("DIRETORIOS"), QStringLiteral("DIR_ADCPASTA"), DiretorioAplicacao());
    if (!Abre(OpenDialog1)) return;
    // The chosen file only points out the folder: all files found there are added, ticked. The
    // separator is put on here because the names are joined to the folder as they come.
    const QString pasta = DiretorioDoArquivo(OpenDialog1.FileName) + QDir::separator();
    ArquivoIni->WriteString(QStringLiteral("DIRETORIOS"), QStringLiteral("DIR_ADCPASTA"), pasta);
    QStringList nomes;
    Rotinasgerais::ListaArquivos(QStringLiteral("*.*"), pasta, nomes, false);
    // A file already listed stays once: a run would handle it twice.
    const QSet<QString> listadas = OrigensListadas();
    QStringList novas;
    for (const QString& nome : nomes)
        if (!listadas.contains(pasta + nome)) novas << pasta + nome;
    AdicionaOrigens(novas, Qt::Checked);
}

// Empty text, a missing file and a repeated one are each refused with a message, and Edit3 keeps
// the text so it can be corrected. It is cleared only after the line is in the list.
void TFrInicial::BitBtn12Click() {
    const QString texto = Edit3->text();
    if (texto.isEmpty()) {
        ShowMessage(QStringLiteral("nenhum arquivo definido no quadro ao lado"));
        return;
    }
    if (!ExisteArquivo(texto)) {
        ShowMessage(QStringLiteral("arquivo ") + texto + QStringLiteral(" não existe"));
        return;
    }
    if (EstaNaLista(CheckListBox1, texto)) {
        ShowMessage(QStringLiteral("arquivo ") + texto + QStringLiteral(" já está lá"));
        return;
    }
    AdicionaOrigem(texto);
    Edit3->clear();
    ListasAlteradas = 1;
}

void TFrInicial::Button9Click() {
    const QString pasta = IniAdicionaArquivoOrigem(DiretorioAplicacao(), false);
    const QString escolhido = picker_->EscolheArquivo(pasta);
    if (escolhido.isEmpty()) return;
    // Only fills the edit box. The path enters the list through BitBtn12Click, which makes its own
    // checks.
    Edit3->setText(escolhido);
    // Stored only after a choice, so a cancel leaves the remembered folder as it was.
    IniAdicionaArquivoOrigem(picker_->Diretorio(), true);
}

void TFrInicial::BtExcluirClick() {
    QListWidgetItem* item = CheckListBox1->currentItem();
    if (!item || CheckListBox1->currentRow() < 0) {
        ShowMessage(QStringLiteral("selecione a linha correspondente a ser excluída na origem"));
        return;
    }
    if (!Pergunta(QStringLiteral("exclui linha ") + item->text())) return;
    // Deleting a QListWidgetItem also takes its row out of the list, so no separate removal is
    // needed.
    delete item;
    CheckListBox1->update();
    CheckListBox1->setFocus();
}

void TFrInicial::Button6Click() {
    QStringList faltantes;
    ParaCada(CheckListBox1, [&faltantes](QListWidgetItem* item) {
        if (ExisteDiretorio(item->text())) return;
        faltantes << item->text();
        Marca(item, false);
    });
    // Emptied first, so repeating the test does not pile up names. By now ParaCada has ended and
    // the views know the new marks, so the list is up to date behind the message box.
    ListBox3->clear();
    ListBox3->addItems(text::ItensParaJanela(faltantes));
    if (ListBox3->count() > 0) ShowMessage(Rotinasgerais::Str(ListBox3->count()) + QStringLiteral(" origens inexistentes"));
    else ShowMessage(QStringLiteral("Todos os arquivos origens existem"));
}

void TFrInicial::BitBtn3Click() { ParaCada(CheckListBox1, [](QListWidgetItem* i) { Marca(i, true); }); }
void TFrInicial::BitBtn4Click() { ParaCada(CheckListBox1, InverteMarca); }
// Grayed boxes stay grayed, as Marca only unticks ticked ones; the button that selects all does
// tick them.
void TFrInicial::BitBtn10Click() { ParaCada(CheckListBox1, [](QListWidgetItem* i) { Marca(i, false); }); }

void TFrInicial::BitBtn5Click() { PegaNomesSemPath(); }

void TFrInicial::PegaNomesSemPath() {
    ListBox1->clear();
    QStringList nomes;
    for (const QString& caminho : Textos(CheckListBox1)) nomes << NomeDoArquivo(caminho);
    // Sorted by bare name, so a row here does not match the same row number in CheckListBox1,
    // which is sorted by full path. This is why ListBox1DblClick searches by name. Equal names
    // from different folders each keep a line.
    std::stable_sort(nomes.begin(), nomes.end(), VemAntes);
    ListBox1->addItems(text::ItensParaJanela(nomes));
}

void TFrInicial::ListBox1DblClick() {
    QListWidgetItem* escolhido = ListBox1->currentItem();
    if (!escolhido || ListBox1->currentRow() < 0) {
        ShowMessage(QStringLiteral("nenhum item selecionado"));
        return;
    }
    // Stops at the first origin with that name. If "a.txt" is listed from two folders, either of
    // its lines leads to the upper one. When the origin has since been removed, nothing moves.
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (NomeDoArquivo(CheckListBox1->item(i)->text()) == escolhido->text()) {
            CheckListBox1->setCurrentRow(i);
            CheckListBox1->scrollToItem(CheckListBox1->item(i));
            return;
        }
}

void TFrInicial::CheckListBox1DblClick() {
    if (CheckListBox1->currentRow() < 0) {
        ShowMessage(QStringLiteral("selecione uma das linhas abaixo"));
        return;
    }
    Edit3->setText(CheckListBox1->currentItem()->text());
}

// ------------------------------------------------------ destinations

void TFrInicial::Button8Click() {
    const QString pasta = IniNovoAdicionaArquivoDestino(QString(), false);
    if (!picker_->Execute(pasta)) return;
    // The trailing separator gives the form ConfereOrigens needs for joining file names, and the
    // duplicate search must use the same form, as it compares exact text.
    const QString entrada = picker_->Diretorio() + QDir::separator();
    const int posicao = ProcuraDestino(entrada);
    if (posicao >= 0) {
        ShowMessage(QStringLiteral("diretorio ") + entrada + QStringLiteral(" já foi adicionado na posição ") +
                    Rotinasgerais::Str(posicao) + QStringLiteral(" (") + CheckListBox2->item(posicao)->text() +
                    QLatin1Char(')'));
        return;
    }
    AdicionaDestino(entrada);
    // The folder is remembered only after it was added; a cancel or a duplicate returns earlier.
    IniNovoAdicionaArquivoDestino(entrada, true);
}

void TFrInicial::BitBtn6Click() {
    const QString texto = Edit1->text();
    if (texto.isEmpty()) return;
    if (!ExisteDiretorio(texto)) {
        ShowMessage(QStringLiteral("Diretorio ") + texto + QStringLiteral(" não existe"));
        return;
    }
    if (!QFileInfo(texto).isDir()) {
        ShowMessage(texto + QStringLiteral(" não é uma pasta"));
        return;
    }
    if (EstaNaLista(CheckListBox2, texto)) {
        ShowMessage(QStringLiteral("diretorio ") + texto + QStringLiteral(" já está lá"));
        return;
    }
    AdicionaDestino(texto);
    Edit1->clear();
    ListasAlteradas = 1;
}

void TFrInicial::EscolhePastaDoEdit(QLineEdit* edit) {
    const QString texto = edit->text();
    // An existing folder in the edit box becomes the picker's starting point, and if the picker
    // cannot go there the method ends without opening it. Empty text or an unknown folder skips
    // the positioning, so the picker opens where it stands.
    if (!texto.isEmpty() && ExisteDiretorio(texto) && !picker_->PosicionaEm(texto)) return;
    // On cancel the edit box keeps its text.
    if (!picker_->Mostra()) return;
    edit->setText(picker_->Diretorio() + QDir::separator());
}

void TFrInicial::BtDirClick() { EscolhePastaDoEdit(Edit1); }
void TFrInicial::Button2Click() { EscolhePastaDoEdit(Edit2); }

void TFrInicial::CheckListBox2DblClick() {
    if (CheckListBox2->currentRow() < 0) {
        ShowMessage(QStringLiteral("selecione uma das linhas abaixo"));
        return;
    }
    Edit1->setText(CheckListBox2->currentItem()->text());
}

void TFrInicial::Button5Click() {
    QListWidgetItem* item = CheckListBox2->currentItem();
    if (!item || CheckListBox2->currentRow() < 0) {
        ShowMessage(QStringLiteral("selecione uma das linhas abaixo"));
        return;
    }
    if (Pergunta(QStringLiteral("Exclui ") + item->text())) delete item;
}

void TFrInicial::Button7Click() {
    QStringList faltantes;
    // Same method as Button6Click, over the destinations: missing folders are unticked and listed
    // apart in ListBox2, which is refilled on every test.
    ParaCada(CheckListBox2, [&faltantes](QListWidgetItem* item) {
        if (ExisteDiretorio(item->text())) return;
        faltantes << item->text();
        Marca(item, false);
    });
    ListBox2->clear();
    ListBox2->addItems(text::ItensParaJanela(faltantes));
    if (ListBox2->count() > 0)
        ShowMessage(Rotinasgerais::Str(ListBox2->count()) + QStringLiteral(" diretorios destinos inexistentes"));
    else ShowMessage(QStringLiteral("Todos os diretorios destinos existem"));
}

void TFrInicial::BitBtn8Click() { ParaCada(CheckListBox2, [](QListWidgetItem* i) { Marca(i, true); }); }
void TFrInicial::BitBtn9Click() { ParaCada(CheckListBox2, InverteMarca); }
void TFrInicial::BitBtn11Click() { ParaCada(CheckListBox2, [](QListWidgetItem* i) { Marca(i, false); }); }

void TFrInicial::BitBtn7Click() {
    // Works as a switch. Turning it on sorts the rows now and makes AdicionaDestino and
    // BtAbrirClick keep the order. Turning it off leaves the rows where they are and only sends
    // later additions to the end: "B", "a" become "a", "B", and a "0" added after switching off
    // goes last.
    destinosOrdenados_ = !destinosOrdenados_;
    if (!destinosOrdenados_) return;
    // The records carry marks, current row and selection, so these follow their folder to its new
    // place.
    std::vector<Linha> linhas = Linhas(CheckListBox2);
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) { return VemAntes(a.texto, b.texto); });
    Preenche(CheckListBox2, linhas);
}

// ------------------------------------------------------ AMBOS page

const QString& TFrInicial::TextoAmbos() {
    // Built at the first call and kept for the life of the program, which is what allows returning
    // a reference.
    static const QString t = QStringLiteral("AMBOS: origens e destinos lado a lado, para consulta");
    return t;
}

void TFrInicial::TabSheet3Enter() { ShowMessage(TextoAmbos()); }

void TFrInicial::TabSheet3Show() {
    // Runs each time the page comes to the front; the flag spares copying long lists again when no
    // change was announced since the last copy.
    if (ListasAlteradas == 0) return;
    ListasAlteradas = 0;
    ListBox4->clear();
    // Copies of the texts only, without marks, taken at this moment: later changes to the working
    // lists do not show until the next copy.
    ListBox4->addItems(text::ItensParaJanela(Textos(CheckListBox1)));
    ListBox5->clear();
    ListBox5->addItems(text::ItensParaJanela(Textos(CheckListBox2)));
}

// ------------------------------------------------------ list file

void TFrInicial::BtSalvarClick() {
    SaveDialog1.InitialDir = IniSalvaArquivo(DiretorioAplicacao(), false);
    if (CheckListBox1->count() == 0) {
        ShowMessage(QStringLiteral("A lista de arquivos abaixo está vazia. Não há o que salvar"));
        return;
    }
    SaveDialog1.Filter = QLatin1String(kFiltroTexto);
    SaveDialog1.DefaultExt = QStringLiteral("txt");
    if (!Salva(SaveDialog1)) return;
    const QString arquivo = SaveDialog1.FileName;
    try {
        // The values follow the field order of ConteudoLista. Only texts go in, not marks; on
        // opening, the marks are worked out again from the files on disk.
        GravaLista(arquivo, ConteudoLista{Edit1->text(), Edit2->text(), Textos(CheckListBox1), Textos(CheckListBox2)});
    } catch (const Rotinasgerais::Erro& e) {
        ShowMessage(e.message());
        // Leaves before ListaPreenchida, so after a failed save the contents still count as
        // unsaved and closing asks about them.
        return;
    }
    ListaPreenchida();
    IniSalvaArquivo(DiretorioDoArquivo(arquivo), true);
}

void TFrInicial::BtAbrirClick() {
    OpenDialog1.InitialDir = IniAbrirArquivo(DiretorioAplicacao(), false);
    const QString filtroAntes = OpenDialog1.Filter;
    const QString extensaoAntes = OpenDialog1.DefaultExt;
    // The chooser gets its earlier filter and extension back, whatever happens.
    struct Devolve {
        DialogoArquivo& d;
        QString filtro, extensao;
        // Runs on every return below, on cancel and on exceptions, so the text filter used here
        // does not stay behind in OpenDialog1, which the origin buttons share.
        ~Devolve() {
            d.Filter = filtro;
            d.DefaultExt = extensao;
        }
    } devolve{OpenDialog1, filtroAntes, extensaoAntes};
    OpenDialog1.Filter = QLatin1String(kFiltroTexto);
    OpenDialog1.DefaultExt = QStringLiteral("txt");
    if (!Abre(OpenDialog1)) return;
    const QString arquivo = OpenDialog1.FileName;
    ConteudoLista c;
    // Three outcomes are told apart: false when the file could not be read, a text in Recusa when
    // its content is refused, and a text in Aviso when it is accepted with a remark, shown at the
    // very end.
    if (!LeLista(arquivo, c)) {
        ShowMessage(QStringLiteral("erro na abertura do arquivo ") + arquivo);
        return;
    }
    if (!c.Recusa.isEmpty()) {
        ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não foi aberto, as listas ficam como estão:\n") +
                    c.Recusa);
        return;
    }
    // The new lists are checked before they take the place of the lists
    // shown: a "Cancela" or a close asked for from outside meanwhile leaves
    // those as they are.
    std::vector<Linha> origens;
    origens.reserve(size_t(c.Origens.size()));
    // All start unticked, since ConfereOrigens only adds ticks.
    for (const QString& o : std::as_const(c.Origens)) origens.push_back(LinhaDeOrigem(o, Qt::Unchecked));
    // CheckListBox1 has to be in this order for the searches and merges of later additions,
    // whatever the order in the file.
    std::stable_sort(origens.begin(), origens.end(), [](const Linha& a, const Linha& b) { return VemAntes(a.texto, b.texto); });
    QStringList faltantes;
    bool conferida;
    {
        // Lives only within these braces, so the wait is over before any message box below
        // appears.
        EsperaLinhas espera(janelaAguarde(),
                            QStringLiteral("abrindo ") + arquivo + QStringLiteral(":\nconferindo as origens nos destinos ..."),
                            int(origens.size()), kLinhasSemEspera, kPassoEspera);
        conferida = ConfereOrigens(origens, c.Destinos, palette().color(QPalette::Disabled, QPalette::Text), faltantes,
                                   [&espera] { return espera.Continua(); });
    }
    // Last way out without effect: up to here only local records were changed, and from here on
    // the window is.
    if (!conferida) {
        ShowMessage(QStringLiteral("arquivo ") + arquivo +
                    QStringLiteral(" não foi aberto, as listas ficam como estão: a conferência das origens foi cancelada"));
        return;
    }
    // Every destination ticked, in the list's order or in the alphabetical
    // one as the window keeps them.
    std::vector<Linha> destinos;
    destinos.reserve(size_t(c.Destinos.size()));
    for (const QString& d : std::as_const(c.Destinos)) {
        Linha l;
        l.texto = d;
        // Unlike the origins, destinations are not checked against the disk at this point;
        // Button7Click does that on request.
        l.marca = int(Qt::Checked);
        l.flags = kFlagsDestino;
        destinos.push_back(l);
    }
    if (destinosOrdenados_)
        std::stable_sort(destinos.begin(), destinos.end(), [](const Linha& a, const Linha& b) { return VemAntes(a.texto, b.texto); });
    Edit1->setText(c.Edit1);
    Edit2->setText(c.Edit2);
    // The order of this group counts: edits and lists are filled first, and ListaPreenchida comes
    // after them, so that the newly opened contents become the state to compare with. Called
    // earlier, it would take the old rows as reference and closing would ask for no reason.
    Preenche(CheckListBox1, origens);
    Preenche(CheckListBox2, destinos);
    ListBox3->clear();
    ListBox3->addItems(text::ItensParaJanela(faltantes));
    Label3->setText(text::TextoParaJanela(arquivo));
    IniAbrirArquivo(DiretorioDoArquivo(arquivo), true);
    ListaPreenchida();
    ListasAlteradas = 1;
    if (!c.Aviso.isEmpty()) ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(":\n") + c.Aviso);
}

TFrAguarde* TFrInicial::janelaAguarde() {
    // A waiting window shared by the program is preferred. Otherwise one is made at first need,
    // kept in aguarde_ for later calls, and deleted with this window as its child.
    if (FrAguarde) return FrAguarde;
    if (!aguarde_) {
        aguarde_ = new TFrAguarde(this);
        // Qt may end the application when the last window with this attribute closes; switching it
        // off keeps the waiting window out of that count.
        aguarde_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return aguarde_;
}

}  // namespace sorvanela
