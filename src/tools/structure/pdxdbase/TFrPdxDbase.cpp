/*
 * Runs a tool window over a list of Paradox and dBase table files. Paths chosen in a file dialog
 * or read from a project go into LBoxArquivos, and opening one points Table1 at it, which feeds
 * the record grid, the index and structure pages and the creation text. The text, export and
 * Interbase handlers work from that list, from Table1 and from the alias grid, and mostly hand the
 * work to free routines. Table1 holds its file exclusively, so work that opens the listed files
 * itself closes it first. A file dialog is prepared for its kind before it is run or lent.
 */
#include "tools/structure/pdxdbase/TFrPdxDbase.h"

#include "common/RotuloCaminho.h"
#include "common/Geralbrevanton_4.h"
#include "common/ProtegeJanela.h"
#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/generators/ClasseInf.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/generators/TabelasApp.h"
#include "tools/structure/pdxdbase/CopiaRegistros.h"
#include "tools/structure/pdxdbase/ExportaPdx.h"
#include "tools/structure/pdxdbase/MigracaoInterbase.h"
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"
#include "tools/structure/pdxdbase/TFrImporta.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "tools/structure/pdxdbase/TFrDlgNomeAlias.h"
#include "tools/structure/pdxdbase/ProjetoFerramenta.h"
#include "tools/structure/pdxdbase/TextoCriaArquivo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/shell/TFrTextos.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "tools/structure/shell/ControlesPranchelo.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace pranchelo {

TFrPdxDbase* FrPdxDbase = nullptr;

namespace {

const QString kPath = QStringLiteral("PATH");
// Filters are written as caption and pattern pairs split by a bar, with several patterns of one
// caption split by a semicolon. FiltroQt turns this form into the one Qt expects, so a new filter
// must keep an even number of pieces.
const QString kFiltroBancos =
    QStringLiteral("Bancos de Dados|*.db;*.dbf|Bancos de Dados Paradox|*.db|Bancos de Dados DBase|*.dbf");
const QString kFiltroProjetos = QStringLiteral("arquivos de projetos (*.pdb)|*.pdb|todos os arquivos (*.*)|*.*");
const QString kFiltroTexto = QStringLiteral("Arquivos Texto|*.txt|Todos os Arquivos|*.*");
const QString kFiltroFontes = QStringLiteral("Arquivos Fontes|*.cpp|Todos os Arquivos|*.*");
const QString kFiltroInterbase = QStringLiteral("Bancos de Dados Interbase|*.gdb");

// Gives the ini key under which the last folder of a dialog kind is kept. Kinds without a case
// share one key: after GravaDiretorioPadrao stores a folder for kind 5 (class texts),
// LeDiretorioPadrao for kind 6 (Interbase databases) returns that same folder.
QString ChaveDoTipo(int tipo) {
    switch (tipo) {
        case 1: return QStringLiteral("DB");
        case 2: return QStringLiteral("PRJ");
        case 3: return QStringLiteral("TXT");
        case 4: return QStringLiteral("CPP");
        default: return QStringLiteral("OUTROS");
    }
}

// Returns the shared ini file when there is one, otherwise opens the configuration file into the
// caller's pointer. The reference may point into that pointer, so the caller must keep it alive
// for as long as it uses the result.
ini::IniFile& Config(std::unique_ptr<ini::IniFile>& proprio) {
    if (IniArquivos) return *IniArquivos;
    proprio = std::make_unique<ini::IniFile>(CaminhoArquivosCfg());
    return *proprio;
}

// A remembered folder as a folder of this system: a drive root stands for
// the folder it means here.
QString PastaLocal(const QString& pasta) {
    // Matches a letter, a colon and one backslash, and the mid(3) below drops just those three
    // characters. So "C:\" leaves nothing and becomes the root for C, while "C:\dados\loja" leaves
    // "dados\loja" to be joined to that root. A path without the backslash, such as "C:dados",
    // comes back unchanged.
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):\\\\"));
    const QRegularExpressionMatch m = drive.match(pasta);
    if (!m.hasMatch()) return pasta;
    const QString resto = pasta.mid(3);
    return resto.isEmpty() ? RaizDoDrive(m.captured(1)) : MontaCaminho(RaizDoDrive(m.captured(1)), resto);
}

// Turns a caught exception into text for a message box. The two error types that carry a QString
// are tried first so that their own message is used; anything else falls back to what(), read as
// UTF-8.
QString Texto(const std::exception& e) {
    if (const auto* d = dynamic_cast<const desktop::Erro*>(&e)) return d->message();
    if (const auto* r = dynamic_cast<const ErroRotinas*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}


// Builds a titled list as one column and adds it to the given layout with stretch 1, so lists
// placed side by side share the width evenly. The widgets belong to pai, and the buddy lets a
// shortcut in the title move the focus to the list.
QListWidget* Lista(QWidget* pai, const char* nome, const QString& titulo, QBoxLayout* layout) {
    auto* coluna = new QVBoxLayout;
    auto* rotulo = new QLabel(titulo, pai);
    auto* l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    rotulo->setBuddy(l);
    coluna->addWidget(rotulo);
    coluna->addWidget(l, 1);
    layout->addLayout(coluna, 1);
    return l;
}

// Builds a titled text box straight into the given layout, without a column of its own. Wrapping
// is off because the boxes hold source code and SQL, where a line on screen should stand for a
// line of the file.
QPlainTextEdit* Memo(QWidget* pai, const char* nome, const QString& titulo, QBoxLayout* layout) {
    auto* rotulo = new QLabel(titulo, pai);
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    rotulo->setBuddy(m);
    layout->addWidget(rotulo);
    layout->addWidget(m, 1);
    return m;
}

// A page's content in a panel of its own, filling the page: a typed panel
// that is not the page itself stays on show (and keeps what was filled)
// while another page is in front.
QWidget* ConteudoDaPagina(QWidget* pagina) {
    // The panel takes its name from the page, so the page must be named before this is called:
    // "TsInterbase" gives "TsInterbaseConteudo". The page's own layout holds just this panel, and
    // callers put their layout on the returned widget, not on the page.
    auto* c = new QWidget(pagina);
    c->setObjectName(pagina->objectName() + QStringLiteral("Conteudo"));
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(c);
    return c;
}

// The list widgets are themselves the store of the table paths, field pairs and generated lines;
// nothing keeps a second copy. This reads them back in row order, which matters for the field
// pairs, where the two lists are matched by position.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// An empty box gives no lines at all. Without the test, splitting an empty string would give one
// empty line, and the callers that check isEmpty() would take an empty box for a text. A final
// line break does give a last empty line: "a\n" becomes "a" and "".
QStringList LinhasMemo(const QPlainTextEdit* m) {
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// Text in the Windows code page, CR LF after every line, through the shared
// writer: a character the code page cannot hold is told.
bool GravaLinhas(const QString& arquivo, const QStringList& linhas) {
    // Reports a failed write to the user and returns false, so the caller can hold back the mark
    // that says the text is kept. Just the writer's own error type is handled here; other
    // exceptions pass on to the caller.
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
        return true;
    } catch (const Rotinasgerais::Erro& e) {
        ui::ShowMessage(e.message());
        return false;
    }
}

// The window's dialog, as last prepared, lent to a routine that runs the
// dialog service's chooser: what the routine changes on the chooser stays
// there, the chooser gives the default extension to a name typed without
// one before it asks about replacing it, and the name chosen comes back to
// the window's dialog.
class Emprestimo {
public:
    // Copies the dialog's fields at this moment, so the PreparaDialogo call must come before the
    // loan is made; later changes to the dialog do not reach the chooser. The starting name is
    // kept in antes_ so that a choice can be told from a cancel.
    explicit Emprestimo(DialogoArquivos& d)
        : d_(d), fd_(d.salvar ? ui::FileDialog::Mode::Save : ui::FileDialog::Mode::Open), antes_(d.FileName) {
        fd_.Title = d.Title;
        fd_.InitialDir = d.InitialDir;
        fd_.Filter = d.FiltroQt();
        fd_.FileName = d.FileName;
        if (d.salvar) fd_.DefaultExt = d.DefaultExt;
    }
    // The name goes back when the loan ends, not when the user chooses. Code inside the same scope
    // must therefore ask Arquivo() for the new name, because the window's dialog still holds the
    // old one. Files is replaced only after a choice, which keeps the earlier selection on a
    // cancel.
    ~Emprestimo() {
        d_.FileName = fd_.FileName;
        if (Escolheu()) d_.Files = QStringList{fd_.FileName};
    }
    Emprestimo(const Emprestimo&) = delete;
    Emprestimo& operator=(const Emprestimo&) = delete;
    ui::FileDialog& operator*() { return fd_; }
    // The chooser leaves its name alone when cancelled.
    bool Escolheu() const { return fd_.FileName != antes_; }
    QString Arquivo() const { return fd_.FileName; }

private:
    // Held by reference and written to in the destructor, so the dialog must outlive the loan. The
    // handlers lend OpenDialog1 or SaveDialog1 of the window to a local object, which meets this.
    DialogoArquivos& d_;
    ui::FileDialog fd_;
    QString antes_;
};

// Replaces the whole content of a list with the given lines. The lines pass through
// ItensParaJanela on their way to the window, as generated text does elsewhere; table paths and
// field names are added raw instead, since they are read back to open or copy something.
void MostraLinhas(QListWidget* l, const QStringList& linhas) {
    l->clear();
    l->addItems(text::ItensParaJanela(linhas));
}

}  // namespace

// ------------------------------------------------------------ DialogoArquivos

QString DialogoArquivos::FiltroQt() const {
    // Walks the pieces two at a time and builds one Qt filter from each pair. "Bancos de
    // Dados|*.db;*.dbf|Bancos de Dados DBase|*.dbf" becomes "Bancos de Dados (*.db *.dbf);;Bancos
    // de Dados DBase (*.dbf)". A last caption with no pattern is dropped by the i + 1 test.
    const QStringList p = Filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < p.size(); i += 2) {
        QString padroes = p[i + 1];
        padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << p[i] + QStringLiteral(" (") + padroes + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

// Runs the open or the save chooser according to salvar. On a cancel it returns false and leaves
// FileName and Files as they were. When it returns true, Files has at least one entry and FileName
// equals the first, so callers may use Files.first() without a test.
bool DialogoArquivos::Execute() {
    if (!salvar) {
        const QStringList escolhidos = ui::dialogs().OpenFiles(Title, InitialDir, FiltroQt());
        if (escolhidos.isEmpty()) return false;
        Files = escolhidos;
        FileName = escolhidos.first();
        return true;
    }
    const QString escolhido = ui::dialogs().SaveFile(Title, InitialDir, FileName, FiltroQt(), DefaultExt);
    if (escolhido.isEmpty()) return false;
    FileName = escolhido;
    Files = QStringList{escolhido};
    return true;
}

// ---------------------------------------------------------------- the window

TFrPdxDbase::TFrPdxDbase(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrPdxDbase"));
    setWindowTitle(QStringLiteral("Sistema de Arquivos"));
    setWindowState(Qt::WindowMaximized);
    // This flag alone decides between the two choosers, both in DialogoArquivos::Execute and in
    // Emprestimo, so it must be set before either dialog is used.
    SaveDialog1.salvar = true;
    // Must be set before the table is opened. It is the reason for SemExclusividade and for the
    // Close in Button4Click: while Table1 is open, another table object cannot count on opening
    // the same file.
    Table1.setExclusive(true);
    auto* layout = new QVBoxLayout(this);

    // The top bar.
    auto* topo = new QGridLayout;
    BtSair = Botao(this, "BtSair", QStringLiteral("Sai&r"));
    BbFecharArquivo = Botao(this, "BbFecharArquivo", QStringLiteral("&Fecha"));
    BtAbreArquivo = Botao(this, "BtAbreArquivo", QStringLiteral("&Abre Tabelas"));
    BtLembretes = Botao(this, "BtLembretes", QStringLiteral("Abrir Lembretes"));
    BbLeProjeto = Botao(this, "BbLeProjeto", QStringLiteral("Le Projeto"));
    BbSalvaProjeto = Botao(this, "BbSalvaProjeto", QStringLiteral("Salva Projeto"));
    topo->addWidget(BtSair, 0, 0);
    topo->addWidget(BbFecharArquivo, 0, 1);
    topo->addWidget(BtAbreArquivo, 0, 2);
    topo->addWidget(BtLembretes, 1, 0);
    topo->addWidget(BbLeProjeto, 1, 1);
    topo->addWidget(BbSalvaProjeto, 1, 2);
    topo->setColumnStretch(3, 1);
    // The file open: elided in the middle, whole in the tooltip.
    LabelArquivo = new RotuloCaminho(this);
    LabelArquivo->setText(QStringLiteral("Nenhum Arquivo Aberto"));
    LabelArquivo->setObjectName(QStringLiteral("LabelArquivo"));
    topo->addWidget(LabelArquivo, 2, 0, 1, 4);
    layout->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    // Creates a page, stores it in the member passed by reference and hands it to the tab widget,
    // which then owns it. The order of the calls below is the order of the tabs, and the name
    // given here is the one ConteudoDaPagina builds on.
    const auto pagina = [&](QWidget*& pg, const char* nome, const QString& titulo) {
        pg = new QWidget;
        pg->setObjectName(QLatin1String(nome));
        PageControl1->addTab(pg, titulo);
    };
    pagina(TsTabelas, "TsTabelas", QStringLiteral("  Tabelas  "));
    pagina(TbDados, "TbDados", QStringLiteral("TbDados"));
    pagina(TbEstrutura, "TbEstrutura", QStringLiteral("TbEstrutura"));
    pagina(PgIndices, "PgIndices", QStringLiteral("PgIndices"));
    pagina(PgTexto, "PgTexto", QStringLiteral("PgTexto"));
    pagina(TsOutros, "TsOutros", QStringLiteral("  Outros  "));

    // "  Tabelas  ".
    {
        auto* l = new QHBoxLayout(TsTabelas);
        LBoxArquivos = Lista(TsTabelas, "LBoxArquivos", QStringLiteral("Arquivos"), l);
        // Several rows may be selected, and not every action reads them alike: removing and
        // copying go through all selected rows, while opening and the single-file exports use the
        // current row alone.
        LBoxArquivos->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // With this policy Qt builds the right-click menu from the actions added to the list, in
        // the order they are added, so no menu handler is needed.
        LBoxArquivos->setContextMenuPolicy(Qt::ActionsContextMenu);
        // "mover" and "alterar estrutura" have no action.
        copiar1 = new QAction(QStringLiteral("copiar"), LBoxArquivos);
        copiar1->setObjectName(QStringLiteral("copiar1"));
        LBoxArquivos->addAction(copiar1);
        for (const QString& t : {QStringLiteral("mover"), QStringLiteral("alterar estrutura")}) {
            auto* a = new QAction(t, LBoxArquivos);
            a->setEnabled(false);
            LBoxArquivos->addAction(a);
        }
        auto* lado = new QVBoxLayout;
        auto* grupo = new QGroupBox(QStringLiteral(" Quando Duplo Click "), TsTabelas);
        auto* lg = new QVBoxLayout(grupo);
        RbIrDados = new QRadioButton(QStringLiteral("ir para dados"), grupo);
        RbIrDados->setObjectName(QStringLiteral("RbIrDados"));
        RbIrEstrutura = new QRadioButton(QStringLiteral("ir para estrutura"), grupo);
        RbIrEstrutura->setObjectName(QStringLiteral("RbIrEstrutura"));
        RbIrDados->setChecked(true);
        lg->addWidget(RbIrDados);
        lg->addWidget(RbIrEstrutura);
        lado->addWidget(grupo);
        BbAbreSelecao = Botao(TsTabelas, "BbAbreSelecao", QStringLiteral("Abre Arquivo &Selecionado"));
        BitBtn2 = Botao(TsTabelas, "BitBtn2", QStringLiteral("&Esvazia a Lista ao Lado"));
        BbExcluiSelecionado = Botao(TsTabelas, "BbExcluiSelecionado", QStringLiteral("Exclui Arquivo Selecionado"));
        BbMigraDados = Botao(TsTabelas, "BbMigraDados", QStringLiteral("Migra Dados p/Interbase"));
        BbExportaProjeto = Botao(TsTabelas, "BbExportaProjeto", QStringLiteral("Exporta Para Projeto de Sistema"));
        BbExportaClasse = Botao(TsTabelas, "BbExportaClasse", QStringLiteral("Exporta Para Cria Classe"));
        BbExportaTxt = Botao(TsTabelas, "BbExportaTxt", QStringLiteral("Exporta Para Arquivo Txt"));
        for (QPushButton* b : {BbAbreSelecao, BitBtn2, BbExcluiSelecionado, BbMigraDados, BbExportaProjeto,
                               BbExportaClasse, BbExportaTxt})
            lado->addWidget(b);
        ProgressBar3 = new QProgressBar(TsTabelas);
        ProgressBar3->setObjectName(QStringLiteral("ProgressBar3"));
        ProgressBar3->setAccessibleName(QStringLiteral("Exportação da tabela"));
        ProgressBar3->setRange(0, 100);
        ProgressBar3->setVisible(false);
        lado->addWidget(ProgressBar3);
        lado->addStretch();
        l->addLayout(lado);
        // The Delete key acts when it is released (eventFilter).
        LBoxArquivos->installEventFilter(this);
    }

    // "TbDados".
    {
        QWidget* dados = ConteudoDaPagina(TbDados);
        auto* l = new QVBoxLayout(dados);
        auto* barra = new QHBoxLayout;
        DBNavigator1 = new ui::DBNavigator(dados);
        DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
        DBNavigator1->setDataSource(&DataSource1);
        barra->addWidget(DBNavigator1);
        // Inserts and deletes through the navigator change the count.
        connect(&Table1, &fb::DataSet::rowsChanged, this, [this] {
            if (Table1.Active()) EdRegistros->setText(QString::number(Table1.RecordCount()));
        });
        auto* rotulo = new QLabel(QStringLiteral("Registros"), dados);
        EdRegistros = new QLineEdit(dados);
        EdRegistros->setObjectName(QStringLiteral("EdRegistros"));
        EdRegistros->setReadOnly(true);
        rotulo->setBuddy(EdRegistros);
        barra->addStretch();
        barra->addWidget(rotulo);
        barra->addWidget(EdRegistros);
        l->addLayout(barra);
        auto* rotuloGrade = new QLabel(QStringLiteral("&Dados da tabela aberta"), dados);
        DBGrid1 = new ui::DBGrid(dados);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setDataSource(&DataSource1);
        // Edits go straight to the table's file.
        DBGrid1->setEditable(true);
        rotuloGrade->setBuddy(DBGrid1);
        l->addWidget(rotuloGrade);
        l->addWidget(DBGrid1, 1);
        // A row inserted or edited through the navigator and not yet posted
        // is asked for at every way out: its "Gravar" posts it, its
        // "Cancelar" drops it. The count is the program's.
        auto* linhaDigitada = new registros::PainelDigitado(dados, DBNavigator1->button(ui::DBNavigator::Post),
                                                            DBNavigator1->button(ui::DBNavigator::Cancel),
                                                            QStringLiteral("Dados da tabela aberta"));
        linhaDigitada->ContaDados({&DataSource1});
        linhaDigitada->FicaNaTela();
        connect(EdRegistros, &QLineEdit::textChanged, this, [this] { registros::MarcaPreenchido(EdRegistros); });
    }

    // "TbEstrutura" and "PgIndices".
    {
        auto* l = new QVBoxLayout(TbEstrutura);
        auto* rotulo = new QLabel(QStringLiteral("&Estrutura da tabela aberta"), TbEstrutura);
        // The Qt headers are hidden and row 0 takes their place: MostraEstrutura writes the titles
        // there and the fields from row 1 on. The grid starts with that one row.
        StringGrid1 = new QTableWidget(1, 5, TbEstrutura);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid1->horizontalHeader()->setVisible(false);
        StringGrid1->verticalHeader()->setVisible(false);
        StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        rotulo->setBuddy(StringGrid1);
        l->addWidget(rotulo);
        l->addWidget(StringGrid1, 1);

        auto* li = new QHBoxLayout(PgIndices);
        LBoxIndices = Lista(PgIndices, "LBoxIndices", QStringLiteral("Índices"), li);
        RGroupSelecionarIndice = new QGroupBox(QStringLiteral("Selecionar Indice"), PgIndices);
        RGroupSelecionarIndice->setObjectName(QStringLiteral("RGroupSelecionarIndice"));
        // The group box starts with an empty layout because MostraIndices adds the index buttons
        // through layout(), which would return null without this line.
        new QVBoxLayout(RGroupSelecionarIndice);
        li->addWidget(RGroupSelecionarIndice);
    }

    // "PgTexto" and its five pages.
    {
        auto* l = new QVBoxLayout(PgTexto);
        PageControl2 = new QTabWidget(PgTexto);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        l->addWidget(PageControl2);
        // Puts a tab widget inside a page and returns it. Together with aba below, which adds a
        // tab and returns its layout, this lets a list or memo be created in its tab in one
        // expression.
        const auto subPaginas = [](QWidget* pg, QBoxLayout* lp) {
            auto* t = new QTabWidget(pg);
            lp->addWidget(t, 1);
            return t;
        };
        const auto aba = [](QTabWidget* t, const QString& titulo) {
            auto* w = new QWidget;
            t->addTab(w, titulo);
            return new QVBoxLayout(w);
        };

        auto* classes = new QWidget;
        auto* lc = new QVBoxLayout(classes);
        auto* barraClasses = new QHBoxLayout;
        CheckBox2 = new QCheckBox(QStringLiteral("Todas as Tabelas"), classes);
        CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
        CheckBox1 = new QCheckBox(QStringLiteral("Adicionar Texto"), classes);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        BbCriaClasse = Botao(classes, "BbCriaClasse", QStringLiteral("Cria Classe"));
        BbSalvaClasse = Botao(classes, "BbSalvaClasse", QStringLiteral("Salva Classe"));
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, CheckBox1, BbCriaClasse, BbSalvaClasse})
            barraClasses->addWidget(w);
        barraClasses->addStretch();
        lc->addLayout(barraClasses);
        QTabWidget* tc = subPaginas(classes, lc);
        LbInf = Lista(classes, "LbInf", QStringLiteral("Classes CPP"), aba(tc, QStringLiteral("     Classes CPP     ")));
        LbInfH = Lista(classes, "LbInfH", QStringLiteral("Classes H"), aba(tc, QStringLiteral("       classes H        ")));
        PageControl2->addTab(classes, QStringLiteral("      Texto Classes     "));

        auto* paginaArquivos = new QWidget;
        paginaArquivos->setObjectName(QStringLiteral("TsArquivosCpp"));
        QWidget* arquivos = ConteudoDaPagina(paginaArquivos);
        auto* la = new QVBoxLayout(arquivos);
        auto* barraArquivos = new QHBoxLayout;
        // These two write the TTabelasApp text through the source generators.
        BbTextosTodos = Botao(arquivos, "BbTextosTodos", QStringLiteral("Cria Texto"));
        BbSalvaFuncoes = Botao(arquivos, "BbSalvaFuncoes", QStringLiteral("Salva Texto"));
        barraArquivos->addWidget(BbTextosTodos);
        barraArquivos->addWidget(BbSalvaFuncoes);
        barraArquivos->addStretch();
        la->addLayout(barraArquivos);
        QTabWidget* ta = subPaginas(arquivos, la);
        MemoFuncoes = Memo(arquivos, "MemoFuncoes", QStringLiteral("Texto CPP"), aba(ta, QStringLiteral("        TEXTO CPP        ")));
        MemoHeader = Memo(arquivos, "MemoHeader", QStringLiteral("Texto H"), aba(ta, QStringLiteral("         TEXTO H          ")));
        PageControl2->addTab(paginaArquivos, QStringLiteral("    Arquivos CPP"));
        (new registros::PainelDigitado(arquivos, BbSalvaFuncoes, nullptr, QStringLiteral("Arquivos CPP")))->FicaNaTela();

        auto* paginaCria = new QWidget;
        paginaCria->setObjectName(QStringLiteral("TsTextosCria"));
        QWidget* cria = ConteudoDaPagina(paginaCria);
        auto* lr = new QVBoxLayout(cria);
        auto* barraCria = new QHBoxLayout;
        BbCriaTextoCria = Botao(cria, "BbCriaTextoCria", QStringLiteral("Cria Texto"));
        BbSalvaTextoCria = Botao(cria, "BbSalvaTextoCria", QStringLiteral("Salva Texto"));
        barraCria->addWidget(BbCriaTextoCria);
        barraCria->addWidget(BbSalvaTextoCria);
        barraCria->addStretch();
        lr->addLayout(barraCria);
        QTabWidget* tr = subPaginas(cria, lr);
        MmCriaTabCpp = Memo(cria, "MmCriaTabCpp", QStringLiteral("Texto CPP"), aba(tr, QStringLiteral("        TEXTO CPP        ")));
        MmCriaTabH = Memo(cria, "MmCriaTabH", QStringLiteral("Texto H"), aba(tr, QStringLiteral("         TEXTO H          ")));
        PageControl2->addTab(paginaCria, QStringLiteral("    Textos Cria Tabelas     "));
        (new registros::PainelDigitado(cria, BbSalvaTextoCria, nullptr, QStringLiteral("Textos Cria Tabelas")))
            ->FicaNaTela();

        auto* textos2 = new QWidget;
        auto* l2 = new QVBoxLayout(textos2);
        BbSalvaTexto = Botao(textos2, "BbSalvaTexto", QStringLiteral("Salvar Texto"));
        l2->addWidget(BbSalvaTexto, 0, Qt::AlignLeft);
        ListBox1 = Lista(textos2, "ListBox1", QStringLiteral("Texto CriaArquivo"), l2);
        PageControl2->addTab(textos2, QStringLiteral("      Textos 2      "));

        auto* estrutura = new QWidget;
        auto* le = new QVBoxLayout(estrutura);
        auto* barraEstrutura = new QHBoxLayout;
        BbCriaEstrutura = Botao(estrutura, "BbCriaEstrutura", QStringLiteral("Cria"));
        BbSalvaEstrutura = Botao(estrutura, "BbSalvaEstrutura", QStringLiteral("Salva"));
        barraEstrutura->addWidget(BbCriaEstrutura);
        barraEstrutura->addWidget(BbSalvaEstrutura);
        barraEstrutura->addStretch();
        le->addLayout(barraEstrutura);
        LbEstrutura = Lista(estrutura, "LbEstrutura", QStringLiteral("Texto da estrutura"), le);
        PageControl2->addTab(estrutura, QStringLiteral("  Texto Estrutura  "));
    }

    // "  Outros  " and its four pages.
    {
        auto* l = new QVBoxLayout(TsOutros);
        auto* t = new QTabWidget(TsOutros);
        t->setObjectName(QStringLiteral("PageControl3"));
        l->addWidget(t);

        auto* importa = new QWidget;
        importa->setObjectName(QStringLiteral("TsImporta"));
        auto* li = new QVBoxLayout(importa);
        LabelOrigem = new QLabel(QStringLiteral("Arquivo Origem"), importa);
        LabelOrigem->setObjectName(QStringLiteral("LabelOrigem"));
        LabelDestino = new QLabel(QStringLiteral("Arquivo Destino"), importa);
        LabelDestino->setObjectName(QStringLiteral("LabelDestino"));
        li->addWidget(LabelOrigem);
        li->addWidget(LabelDestino);
        auto* meio = new QHBoxLayout;
        LbOrigem = Lista(importa, "LbOrigem", QStringLiteral("Campos Origem"), meio);
        BbJoin = Botao(importa, "BbJoin", QStringLiteral("==>"));
        meio->addWidget(BbJoin);
        LbDestino = Lista(importa, "LbDestino", QStringLiteral("Campos Destino"), meio);
        auto* painel = new QVBoxLayout;
        BtAbreOrigem = Botao(importa, "BtAbreOrigem", QStringLiteral("Abre &Origem"));
        BtCopia = Botao(importa, "BtCopia", QStringLiteral("&Copia"));
        BtAdiciona = Botao(importa, "BtAdiciona", QStringLiteral("&Adiciona"));
        BtRecomeca = Botao(importa, "BtRecomeca", QStringLiteral("&Recomeça"));
        BtCancelaCopia = Botao(importa, "BtCancelaCopia", QStringLiteral("Cancela"));
        BtCancelaCopia->setVisible(false);
        // Opens the table copy window over the origin and the open table.
        Button4 = Botao(importa, "Button4", QStringLiteral("Button4"));
        for (QPushButton* b : {BtAbreOrigem, BtCopia, BtAdiciona, BtRecomeca, BtCancelaCopia, Button4}) painel->addWidget(b);
        painel->addStretch();
        meio->addLayout(painel);
        li->addLayout(meio, 1);
        auto* pares = new QHBoxLayout;
        LbCampoOrigem = Lista(importa, "LbCampoOrigem", QStringLiteral("Copiar Campo"), pares);
        LbCampoDestino = Lista(importa, "LbCampoDestino", QStringLiteral("Para Campo"), pares);
        li->addLayout(pares, 1);
        LabelOperacao = new QLabel(QStringLiteral("Copiando"), importa);
        LabelOperacao->setObjectName(QStringLiteral("LabelOperacao"));
        ProgressBarCopia = new QProgressBar(importa);
        ProgressBarCopia->setObjectName(QStringLiteral("ProgressBarCopia"));
        LabelOperacao->setBuddy(ProgressBarCopia);
        li->addWidget(LabelOperacao);
        li->addWidget(ProgressBarCopia);
        t->addTab(importa, QStringLiteral("  TbImporta  "));

        auto* aliases = new QWidget;
        aliases->setObjectName(QStringLiteral("TsAliases"));
        auto* la = new QVBoxLayout(aliases);
        auto* rotuloGrade = new QLabel(QStringLiteral("&Aliases"), aliases);
        // Row 0 holds the titles, written by FormShow, and is never treated as an alias: the
        // handlers refuse a current row below 1. The columns are name, path, base code and root
        // directory, the order DefineLinhaAlias writes and StringGridAliasesClick reads.
        StringGridAliases = new QTableWidget(10, 4, aliases);
        StringGridAliases->setObjectName(QStringLiteral("StringGridAliases"));
        StringGridAliases->horizontalHeader()->setVisible(false);
        StringGridAliases->verticalHeader()->setVisible(false);
        rotuloGrade->setBuddy(StringGridAliases);
        la->addWidget(rotuloGrade);
        la->addWidget(StringGridAliases, 1);
        auto* dados = new QGroupBox(QStringLiteral("  Dados de Alias  "), aliases);
        auto* g = new QGridLayout(dados);
        const auto edit = [&](const QString& rotulo, const char* nome, int linha) {
            auto* r = new QLabel(rotulo, dados);
            auto* e = new QLineEdit(dados);
            e->setObjectName(QLatin1String(nome));
            r->setBuddy(e);
            g->addWidget(r, linha, 0);
            g->addWidget(e, linha, 1);
            return e;
        };
        EdAliasNome = edit(QStringLiteral("Nome do Alias"), "EdAliasNome", 0);
        EdAliasPath = edit(QStringLiteral("Nome do Diretorio"), "EdAliasPath", 1);
        EdDirBase = edit(QStringLiteral("Diretorio Raiz"), "EdDirBase", 2);
        auto* base = new QGroupBox(QStringLiteral("Base Path "), dados);
        base->setObjectName(QStringLiteral("EdPathBase"));
        auto* lb = new QHBoxLayout(base);
        RbBaseRaiz = new QRadioButton(QStringLiteral("Diretório Raiz"), base);
        RbBaseRaiz->setObjectName(QStringLiteral("RbBaseRaiz"));
        RbBaseAplicacao = new QRadioButton(QStringLiteral("Diretório da Aplicação"), base);
        RbBaseAplicacao->setObjectName(QStringLiteral("RbBaseAplicacao"));
        // Makes the application directory the starting choice, so BasePath() gives 1 until the
        // user, or a click on an alias whose base is 0, selects the root directory.
        RbBaseAplicacao->setChecked(true);
        lb->addWidget(RbBaseRaiz);
        lb->addWidget(RbBaseAplicacao);
        g->addWidget(base, 3, 0, 1, 2);
        BbAcresAlias = Botao(dados, "BbAcresAlias", QStringLiteral("&Acrescentar"));
        BbSubstAlias = Botao(dados, "BbSubstAlias", QStringLiteral("&Substituir"));
        BbExcluiAlias = Botao(dados, "BbExcluiAlias", QStringLiteral("&Excluir"));
        auto* botoes = new QHBoxLayout;
        for (QPushButton* b : {BbAcresAlias, BbSubstAlias, BbExcluiAlias}) botoes->addWidget(b);
        g->addLayout(botoes, 4, 0, 1, 2);
        la->addWidget(dados);
        t->addTab(aliases, QStringLiteral("     Aliases     "));

        auto* paginaInterbase = new QWidget;
        paginaInterbase->setObjectName(QStringLiteral("TsInterbase"));
        QWidget* interbase = ConteudoDaPagina(paginaInterbase);
        auto* lf = new QVBoxLayout(interbase);
        auto* topoIb = new QHBoxLayout;
        auto* comandos = new QGroupBox(QStringLiteral(" Comandos SQL Interbase "), interbase);
        auto* lcmd = new QVBoxLayout(comandos);
        // Creates one option mark for the SQL commands, checked from the start, so the first run
        // of BtInterMetaDadosClick has all three options on unless the user clears one.
        const auto caixa = [&](QCheckBox*& c, const char* nome, const QString& legenda) {
            c = new QCheckBox(legenda, comandos);
            c->setObjectName(QLatin1String(nome));
            c->setChecked(true);
            lcmd->addWidget(c);
        };
        caixa(CheckBox3, "CheckBox3", QStringLiteral("Aspas Nome Tabela"));
        caixa(CheckBox4, "CheckBox4", QStringLiteral("Comandos Cria Tabela"));
        caixa(CheckBox5, "CheckBox5", QStringLiteral("Retira aspas simples dados"));
        BtInterMetaDados = Botao(comandos, "BtInterMetaDados", QStringLiteral("Cria Comandos"));
        lcmd->addWidget(BtInterMetaDados);
        topoIb->addWidget(comandos);
        auto* grava = new QGroupBox(QStringLiteral(" Grava Texto "), interbase);
        auto* lgr = new QVBoxLayout(grava);
        BtGravaTextoCmdInterb = Botao(grava, "BtGravaTextoCmdInterb", QStringLiteral("Gravar Texto"));
        lgr->addWidget(BtGravaTextoCmdInterb);
        topoIb->addWidget(grava);
        auto* criaIb = new QVBoxLayout;
        BtCriaTabInterb = Botao(interbase, "BtCriaTabInterb", QStringLiteral("Cria tabela Interbase"));
        BtCriaBcoDadosInterb = Botao(interbase, "BtCriaBcoDadosInterb", QStringLiteral("Cria Banco de Dados Interbase"));
        criaIb->addWidget(BtCriaTabInterb);
        criaIb->addWidget(BtCriaBcoDadosInterb);
        criaIb->addStretch();
        topoIb->addLayout(criaIb);
        topoIb->addStretch();
        lf->addLayout(topoIb);
        Memo1 = Memo(interbase, "Memo1", QStringLiteral("Comandos SQL"), lf);
        t->addTab(paginaInterbase, QStringLiteral("  Interbase  "));
        // The marks choose how the commands are made, never what is kept.
        auto* comandosSql = new registros::PainelDigitado(interbase, BtGravaTextoCmdInterb, nullptr, QStringLiteral("Comandos SQL"));
        comandosSql->NaoConta({CheckBox3, CheckBox4, CheckBox5});
        comandosSql->FicaNaTela();

        auto* exporta = new QWidget;
        exporta->setObjectName(QStringLiteral("TsExporta"));
        auto* lx = new QVBoxLayout(exporta);
        auto* destino = new QHBoxLayout;
        auto* rotuloDestino = new QLabel(QStringLiteral("Destino"), exporta);
        Edit2 = new QLineEdit(exporta);
        Edit2->setObjectName(QStringLiteral("Edit2"));
        rotuloDestino->setBuddy(Edit2);
        BitBtn7 = Botao(exporta, "BitBtn7", QStringLiteral("<<<"));
        destino->addWidget(rotuloDestino);
        destino->addWidget(Edit2, 1);
        destino->addWidget(BitBtn7);
        lx->addLayout(destino);
        BtExportaTxt = Botao(exporta, "BtExportaTxt", QStringLiteral("Exportar"));
        lx->addWidget(BtExportaTxt, 0, Qt::AlignLeft);
        ProgressBar2 = new QProgressBar(exporta);
        ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
        ProgressBar2->setAccessibleName(QStringLiteral("Exportação"));
        ProgressBar2->setRange(0, 100);
        ProgressBar2->setVisible(false);
        lx->addWidget(ProgressBar2);
        lx->addStretch();
        t->addTab(exporta, QStringLiteral("       Exporta      "));
    }

    // The file open: elided in the middle, whole in the tooltip.
    LabelRodape = new RotuloCaminho(this);
    LabelRodape->setObjectName(QStringLiteral("LabelRodape"));
    layout->addWidget(LabelRodape);
    // The window opens on the structure page when it is simply shown; Execute moves to the table
    // list before it runs the window.
    PageControl1->setCurrentWidget(TbEstrutura);

    connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
    connect(BbFecharArquivo, &QPushButton::clicked, this, [this] { BbFecharArquivoClick(); });
    connect(BtAbreArquivo, &QPushButton::clicked, this, [this] { BtAbreArquivoClick(); });
    connect(BtLembretes, &QPushButton::clicked, this, [this] { BtLembretesClick(); });
    connect(BbLeProjeto, &QPushButton::clicked, this, [this] { BbLeProjetoClick(); });
    connect(BbSalvaProjeto, &QPushButton::clicked, this, [this] { BbSalvaProjetoClick(); });
    connect(BbAbreSelecao, &QPushButton::clicked, this, [this] { BbAbreSelecaoClick(); });
    connect(LBoxArquivos, &QListWidget::itemDoubleClicked, this, [this] { LBoxArquivosDblClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BbExcluiSelecionado, &QPushButton::clicked, this, [this] { BbExcluiSelecionadoClick(); });
    connect(BtAbreOrigem, &QPushButton::clicked, this, [this] { BtAbreOrigemClick(); });
    connect(BbJoin, &QPushButton::clicked, this, [this] { BbJoinClick(); });
    connect(BtCopia, &QPushButton::clicked, this, [this] { BtCopiaClick(); });
    connect(BtAdiciona, &QPushButton::clicked, this, [this] { BtAdicionaClick(); });
    connect(BtRecomeca, &QPushButton::clicked, this, [this] { BtRecomecaClick(); });
    connect(BbTextosTodos, &QPushButton::clicked, this, [this] { janela::Protege([this] { CriaTextoTabelasApp(); }); });
    connect(BbSalvaFuncoes, &QPushButton::clicked, this, [this] { BbSalvaFuncoesClick(); });
    connect(BbSalvaTextoCria, &QPushButton::clicked, this, [this] { BbSalvaTextoCriaClick(); });
    connect(BbSalvaTexto, &QPushButton::clicked, this, [this] { BbSalvaTextoClick(); });
    connect(BbAcresAlias, &QPushButton::clicked, this, [this] { BbAcresAliasClick(); });
    connect(BbSubstAlias, &QPushButton::clicked, this, [this] { BbSubstAliasClick(); });
    connect(BbExcluiAlias, &QPushButton::clicked, this, [this] { BbExcluiAliasClick(); });
    connect(StringGridAliases, &QTableWidget::cellClicked, this, [this] { StringGridAliasesClick(); });
    // Connects a button to a handler given as a member pointer and runs it under janela::Protege.
    // Handlers wired this way may throw: BbCriaClasseClick, for one, rethrows after showing its
    // partial lines, and Qt does not support an exception leaving a slot. A new handler that can
    // throw should be connected through here.
    const auto liga = [this](QPushButton* b, void (TFrPdxDbase::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { janela::Protege([this, h] { (this->*h)(); }); });
    };
    liga(BbCriaClasse, &TFrPdxDbase::BbCriaClasseClick);
    liga(BbSalvaClasse, &TFrPdxDbase::BbSalvaClasseClick);
    liga(BbCriaTextoCria, &TFrPdxDbase::BitBtn6Click);
    liga(BbCriaEstrutura, &TFrPdxDbase::BtCriaTextoExtruturaClick);
    liga(BbSalvaEstrutura, &TFrPdxDbase::BtSalvaTextoExtruturaClick);
    liga(BitBtn7, &TFrPdxDbase::BitBtn7Click);
    liga(BtExportaTxt, &TFrPdxDbase::BtExportaTxtClick);
    liga(BbExportaTxt, &TFrPdxDbase::BbExpTxtClick);
    liga(BbExportaClasse, &TFrPdxDbase::BbExportaCriaClasseClick);
    liga(BbExportaProjeto, &TFrPdxDbase::BitBtn3Click);
    liga(Button4, &TFrPdxDbase::Button4Click);
    liga(BtInterMetaDados, &TFrPdxDbase::BtInterMetaDadosClick);
    liga(BtGravaTextoCmdInterb, &TFrPdxDbase::BtGravaTextoCmdInterbClick);
    liga(BtCriaTabInterb, &TFrPdxDbase::BtCriaTabInterbClick);
    liga(BtCriaBcoDadosInterb, &TFrPdxDbase::BtCriaBcoDadosInterbClick);
    liga(BbMigraDados, &TFrPdxDbase::BbMigraDadosInterbaseClick);
    connect(copiar1, &QAction::triggered, this, [this] { janela::Protege([this] { copiar1Click(); }); });
    // Execute calls this function instead of exec() directly, so the modal run can be replaced by
    // another one. It must hold something callable when Execute is called, since an empty
    // std::function throws.
    MostraModal = [this] { return exec(); };
    // Writes the alias titles and column widths now, so that row 0 is already right for code that
    // uses the grid before the window is first shown. showEvent repeats it.
    FormShow();
    // The project: the tables listed and the aliases, read by "Le Projeto"
    // and kept by "Salva Projeto" (the alias boxes only fill the aliases'
    // grid, the export's destination is no part of it).
    (new registros::PainelDigitado(this, BbSalvaProjeto, nullptr, QStringLiteral("projeto")))
        ->ContaSo({LBoxArquivos, StringGridAliases});
}

TFrPdxDbase::~TFrPdxDbase() = default;

// Puts the table list in front before the modal run, whatever page was left showing last time. The
// dialog's result is not passed on.
void TFrPdxDbase::Execute() {
    PageControl1->setCurrentWidget(TsTabelas);
    MostraModal();
}

// Runs on each show, not just the first. It is harmless to repeat because FormShow touches just
// the title row and the widths: the aliases stay, though widths changed by hand go back to the
// fixed ones.
void TFrPdxDbase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Watches the table list for the release of Delete. While a key is held, the system may send
// releases marked as auto-repeat; these are skipped, so holding the key asks once, when it is let
// go. The handled event stops here, and all others go on to QDialog.
bool TFrPdxDbase::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == LBoxArquivos && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Delete && !tecla->isAutoRepeat()) {
            RetiraArquivosSelecionados();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Sends Escape through the exit button's handler, because QDialog's own treatment would call
// reject() directly and leave Table1 open. The key is swallowed even when the button is disabled,
// so it cannot close the window by the default route.
void TFrPdxDbase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Not while a copy runs: "Sai&r" is disabled then.
        if (BtSair->isEnabled()) BtSairClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------------ dialog kinds

QString TFrPdxDbase::LeDiretorioPadrao(int tipo) const {
    // Declared in this scope so that a file opened by Config lives until the value has been read.
    // When nothing is stored yet the answer is "C:\", which callers pass through PastaLocal to get
    // a folder of this system.
    std::unique_ptr<ini::IniFile> proprio;
    return Config(proprio).ReadString(kPath, ChaveDoTipo(tipo), QStringLiteral("C:\\"));
}

// Takes the full path of the chosen file and stores just its folder, under the key of the kind.
// Callers run it after the dialog was accepted, so a cancelled dialog does not change the
// remembered folder.
void TFrPdxDbase::GravaDiretorioPadrao(const QString& caminho, int tipo) {
    std::unique_ptr<ini::IniFile> proprio;
    Config(proprio).WriteString(kPath, ChaveDoTipo(tipo), DiretorioCaminho(caminho));
}

// Sets the open dialog up for one kind of file and must be called before each run, since the same
// dialog object serves them all. The folder and the empty name are set for every kind; the
// remaining fields change just where the kind's case sets them, and otherwise keep their last
// values.
void TFrPdxDbase::PreparaDialogoAbrir(int tipo) {
    DialogoArquivos& d = OpenDialog1;
    d.InitialDir = PastaLocal(LeDiretorioPadrao(tipo));
    d.FileName.clear();
    switch (tipo) {
        case 0:
            d.Filter = QStringLiteral("Bancos de Dados|*.db;*.dbf;*.mdb;*.gdb|Bancos de Dados Paradox|*.db|Bancos de "
                                      "Dados DBase|*.dbf|bancos de dados interbase|*.gdb|Bancos de dados "
                                      "Access|*.mdb|Todos os arquivos|*.*");
            d.FilterIndex = 1;
            break;
        case 1:
            d.Filter = kFiltroBancos + QStringLiteral("|Todos os Arquivos|*.*");
            d.FilterIndex = 1;
            break;
        case 2:
            d.Filter = kFiltroProjetos;
            d.DefaultExt = QStringLiteral("pdb");
            break;
        case 3:
            d.Filter = kFiltroTexto;
            d.DefaultExt = QStringLiteral("txt");
            break;
        case 4:
            d.Filter = kFiltroFontes;
            d.DefaultExt = QStringLiteral("cpp");
            break;
        case 6:
            d.Filter = kFiltroInterbase;
            d.DefaultExt = QStringLiteral("gdb");
            d.Title = QStringLiteral("Salvar Banco de Dados Interbase");
            break;
        default: break;
    }
}

void TFrPdxDbase::PreparaDialogoSalvar(int tipo) {
    DialogoArquivos& d = SaveDialog1;
    d.InitialDir = PastaLocal(LeDiretorioPadrao(tipo));
    // Sets the fields of one kind together. A null ext leaves DefaultExt alone, which is what kind
    // 1 passes, as its filter covers both .db and .dbf. The test is isNull, not isEmpty, so an
    // empty but non-null string would clear the extension.
    const auto define = [&](const QString& filtro, const QString& ext, const QString& nome, const QString& titulo) {
        d.Filter = filtro;
        if (!ext.isNull()) d.DefaultExt = ext;
        d.FileName = nome;
        d.Title = titulo;
    };
    switch (tipo) {
        case 1:
            define(kFiltroBancos, QString(), QString(), QStringLiteral("Salvar Banco de Dados"));
            d.FilterIndex = 1;
            break;
        case 2: define(kFiltroProjetos, QStringLiteral("pdb"), QString(), QStringLiteral("Salvar Arquivo Projeto")); break;
        case 3: define(kFiltroTexto, QStringLiteral("txt"), QString(), QStringLiteral("Salvar Arquivo Texto")); break;
        // Proposes the name "tabelas", where most kinds start with an empty name. SalvaTextoCppH
        // uses this kind and takes just the stem of the name chosen, from which it makes both the
        // .cpp and the .h.
        case 4: define(kFiltroFontes, QStringLiteral("cpp"), QStringLiteral("tabelas"), QStringLiteral("Salvar Arquivo Cpp")); break;
        case 5:
            define(kFiltroFontes, QStringLiteral("cpp"), QStringLiteral("classes_tabelas"),
                   QStringLiteral("Salvar Arquivo Classes Tabelas"));
            break;
        case 6:
            define(kFiltroInterbase, QStringLiteral("gdb"), QString(), QStringLiteral("Salvar Banco de Dados Interbase"));
            break;
        default: break;
    }
}

// ------------------------------------------------------- the list and the table

void TFrPdxDbase::BtSairClick() {
    // Asked before the table is let go: typing kept keeps the window.
    if (!registros::PaginasPodemSair(this)) return;
    // Closed only after the pages have agreed to leave, because closing would take away a row
    // still being edited. reject() then ends in done(), which puts the same question to the pages
    // again before the dialog really closes.
    Table1.Close();
    reject();
}

// Both accept() and reject(), and with them the window's close button, end here, so this is the
// one place where unsaved content can stop the window from closing. Returning without calling the
// base keeps the window open.
void TFrPdxDbase::done(int resultado) {
    if (!registros::PaginasPodemSair(this)) return;
    QDialog::done(resultado);
}

// Finds the place by a linear walk past every entry that is less than or equal to the new one.
// With "a.db" and "c.db" listed, "B.db" passes the first, stops at the second and goes in at row
// 1. Duplicates are not refused here; SelecionaArquivos tests for them before calling.
void TFrPdxDbase::AcrescentaArquivo(const QString& caminho) {
    // Kept sorted, without regard to letter case.
    int i = 0;
    while (i < LBoxArquivos->count() && LBoxArquivos->item(i)->text().compare(caminho, Qt::CaseInsensitive) <= 0) ++i;
    LBoxArquivos->insertItem(i, caminho);  // janela: a table's path, read back whole to open it
}

void TFrPdxDbase::BtAbreArquivoClick() {
    // The question is asked just when there is something to keep. With an empty list mantem is
    // false, and SelecionaArquivos will then open the first chosen file at once.
    const bool mantem = LBoxArquivos->count() > 0 && Rotinasgerais::Pergunta(QStringLiteral("Mantém os atuais"));
    SelecionaArquivos(mantem);
}

// Lets the user choose table files and adds them to the list. The window is cleared before the
// dialog runs, so after a cancel the table is closed and the texts are empty, and the list
// survives only if mantem was true.
void TFrPdxDbase::SelecionaArquivos(bool mantem) {
    LimpaJanela(mantem);
    PreparaDialogoAbrir(1);
    if (!OpenDialog1.Execute()) return;
    GravaDiretorioPadrao(OpenDialog1.FileName, 1);
    // Each path is compared with the whole list without regard to letter case, including the ones
    // added a moment ago in this loop. One already listed is reported and skipped, and the rest
    // still go in.
    for (const QString& arquivo : OpenDialog1.Files) {
        bool listado = false;
        for (int i = 0; i < LBoxArquivos->count() && !listado; ++i)
            listado = LBoxArquivos->item(i)->text().compare(arquivo, Qt::CaseInsensitive) == 0;
        if (listado) ui::ShowMessage(QStringLiteral("Arquivo [") + arquivo + QStringLiteral("] já está na lista"));
        else AcrescentaArquivo(arquivo);
    }
    // When adding to a kept list, the user is shown the list and no table is opened. Otherwise the
    // table opened is the first one the dialog returned, which need not be the first row, since
    // the list is sorted.
    if (mantem) PageControl1->setCurrentWidget(TsTabelas);
    else AbreArquivoTabela(OpenDialog1.Files.first());
}

// Brings the window back to having no table: both tables are closed, and the lists and grids that
// describe them are emptied. The table list itself goes only when mantemLista is false.
void TFrPdxDbase::LimpaJanela(bool mantemLista) {
    if (!mantemLista) LBoxArquivos->clear();
    LbInf->clear();
    LbInfH->clear();
    Table1.Close();
    TbOrigem.Close();
    MemoFuncoes->clear();
    MemoHeader->clear();
    // Called after both boxes are emptied, so that the clearing done by the program is not taken
    // for typing that still has to be saved.
    registros::MarcaPreenchido(MemoFuncoes);
    ListBox1->clear();
    LBoxIndices->clear();
    // The buttons are deleted before the vector is cleared, as the vector holds plain pointers.
    // Deleting a widget also takes it out of its parent and layout, so the group box is left empty
    // for the next table.
    for (QRadioButton* r : ItensIndice) delete r;
    ItensIndice.clear();
    for (QListWidget* l : {LbOrigem, LbDestino, LbCampoOrigem, LbCampoDestino}) l->clear();
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c) DefineCelula(StringGrid1, r, c, QString());
}

// Points Table1 at a file and refreshes every page that describes it. Everything that may fail is
// inside the try: on an error the message is shown and the method returns before the count and the
// labels change, so they keep naming the last table that did open.
void TFrPdxDbase::AbreArquivoTabela(const QString& caminho) {
    try {
        if (Table1.Active()) Table1.Close();
        // The index and database names belong to the previous table and are cleared before the new
        // name goes in. An index name left over might not exist in the new file, and the path
        // given as table name already carries its folder.
        Table1.setIndexName(QString());
        Table1.setDatabaseName(QString());
        Table1.setTableName(caminho);
        // The order matters: MostraIndices reads the definitions from the file, and
        // CriaTextoCriaArquivo uses them without reading them itself. All three work before Open,
        // so the structure of a table can be on show even when opening its records fails.
        MostraIndices();
        CriaTextoCriaArquivo();
        MostraEstrutura();
        Table1.Open();
    } catch (const std::exception& e) {
        ui::ShowMessage(Texto(e));
        return;
    }
    // Sets the count by hand after opening. Later inserts and deletes reach the same box through
    // the rowsChanged connection made in the constructor.
    EdRegistros->setText(QString::number(Table1.RecordCount()));
    MostraArquivoAberto(caminho);
}

void TFrPdxDbase::MostraArquivoAberto(const QString& caminho) {
    LabelArquivo->setText(text::TextoParaJanela(caminho));
    LabelRodape->setText(text::TextoParaJanela(caminho));
}

// Opens the table and then brings forward the page chosen by the radio buttons. The page changes
// even when the opening failed, as AbreArquivoTabela reports its error itself and returns nothing.
void TFrPdxDbase::AbreArquivoDaLista(const QString& caminho) {
    AbreArquivoTabela(caminho);
    PageControl1->setCurrentWidget(RbIrEstrutura->isChecked() ? TbEstrutura : TbDados);
}

void TFrPdxDbase::BbAbreSelecaoClick() {
    QListWidgetItem* item = LBoxArquivos->currentItem();
    if (!item) return;
    AbreArquivoDaLista(item->text());
}

// Empties just the list; the table open in Table1 and the texts made from it stay. LimpaJanela is
// the one that clears everything.
void TFrPdxDbase::BitBtn2Click() { LBoxArquivos->clear(); }

void TFrPdxDbase::MostraEstrutura() {
    Table1.ReadDefinitions();
    const auto& campos = Table1.FieldDefinitions();
    StringGrid1->clearContents();
    StringGrid1->setColumnCount(5);
    // One row more than there are fields, for the titles in row 0. A table with three fields gets
    // four rows, and field i of the zero-based list goes to row i + 1, where the order column
    // shows i + 1 as well.
    StringGrid1->setRowCount(int(campos.size()) + 1);
    StringGrid1->setColumnWidth(1, 300);
    const QStringList cabecalho{QStringLiteral("Ordem"), QStringLiteral("Nome"), QStringLiteral("Tipo"),
                                QStringLiteral("Tamanho"), QStringLiteral("Decimais")};
    for (int c = 0; c < 5; ++c) DefineCelula(StringGrid1, 0, c, cabecalho[c]);
    for (int i = 0; i < int(campos.size()); ++i) {
        const desktop::DefCampo& d = campos[size_t(i)];
        DefineCelula(StringGrid1, i + 1, 0, QString::number(i + 1));
        DefineCelula(StringGrid1, i + 1, 1, d.Name);
        DefineCelula(StringGrid1, i + 1, 2, StringTipoCampo(d.DataType));
        DefineCelula(StringGrid1, i + 1, 3, QString::number(d.Size));
        DefineCelula(StringGrid1, i + 1, 4, QString());
    }
}

// Fills the index page from the file's definitions, with a block of lines in the list and one
// radio button for each index. Old buttons are deleted first, so ItensIndice always matches the
// indices on show, position by position.
void TFrPdxDbase::MostraIndices() {
    LBoxIndices->clear();
    LBoxIndices->addItem(QStringLiteral("<<<< Indices do arquivo >>>>"));
    for (QRadioButton* r : ItensIndice) delete r;
    ItensIndice.clear();
    Table1.ReadDefinitions();
    const auto& indices = Table1.IndexDefinitions();
    for (int i = 0; i < int(indices.size()); ++i) {
        const desktop::DefIndice& d = indices[size_t(i)];
        LBoxIndices->addItems(text::ItensParaJanela(
            {QStringLiteral("indice ") + QString::number(i), QStringLiteral("Nome: ") + d.Name,
             QStringLiteral("Campos: ") + d.Fields,
             QStringLiteral("Opções: ") + Rotinasgerais::TextoOpcoesIndice(unsigned(d.Options)),
             QStringLiteral("Expressão: ") + d.Expression, QStringLiteral("Origem: ") + d.Source,
             QString(23, QLatin1Char('-')), QStringLiteral(" ")}));
        // The primary index of a Paradox table has no name; its item says so.
        auto* item = new QRadioButton(d.Name.isEmpty() ? QStringLiteral("(primário)") : d.Name, RGroupSelecionarIndice);
        // The real name is kept in a property because the caption cannot be relied on: an unnamed
        // primary index shows "(primário)" while its name is empty. RGroupSelecionarIndiceClick
        // reads the property, so choosing that item sets an empty index name.
        item->setProperty("indice", d.Name);
        RGroupSelecionarIndice->layout()->addWidget(item);
        // Captures i by value, as the loop variable is gone when the click comes. The number stays
        // right because the button is appended to ItensIndice in this same pass, and buttons and
        // vector are always rebuilt together.
        connect(item, &QRadioButton::clicked, this, [this, i] { RGroupSelecionarIndiceClick(i); });
        ItensIndice.push_back(item);
    }
    if (!Table1.IndexNote().isEmpty()) LBoxIndices->addItem(text::TextoParaJanela(Table1.IndexNote()));
}

void TFrPdxDbase::RGroupSelecionarIndiceClick(int item) {
    // The position is checked because the method can be called with any number, not just from a
    // button. For such a call the setChecked below also makes the button agree; after a real click
    // it is already checked.
    if (item < 0 || item >= int(ItensIndice.size())) return;
    ItensIndice[size_t(item)]->setChecked(true);
    Table1.setIndexName(ItensIndice[size_t(item)]->property("indice").toString());
}

void TFrPdxDbase::CriaTextoCriaArquivo() {
    ListBox1->clear();
    QStringList linhas;
    // The lines are collected outside the try so that those made before a failure can still be
    // shown. The error is then thrown on to AbreArquivoTabela, which reports it and leaves the
    // table closed.
    try {
        MontaTextoCriaArquivo(Table1.DatabaseName(), Table1.TableName(), Table1.FieldDefinitions(),
                              Table1.IndexDefinitions(), linhas, Table1.IndexNote());
    } catch (...) {
        ListBox1->addItems(text::ItensParaJanela(linhas));
        throw;
    }
    ListBox1->addItems(text::ItensParaJanela(linhas));
}

// Asks about each selected file and takes the confirmed ones off the list; the files on disk are
// not touched. The first selected row is remembered beforehand, to know where to leave the cursor,
// and nothing happens when no row is selected.
void TFrPdxDbase::RetiraArquivosSelecionados() {
    int primeiro = -1;
    for (int i = 0; i < LBoxArquivos->count() && primeiro < 0; ++i)
        if (LBoxArquivos->item(i)->isSelected()) primeiro = i;
    if (primeiro < 0) return;
    int i = 0;
    while (i < LBoxArquivos->count()) {
        QListWidgetItem* item = LBoxArquivos->item(i);
        if (item->isSelected() && Rotinasgerais::Pergunta(QStringLiteral("Exclui arquivo ") + item->text())) {
            // takeItem gives up ownership, so the item must be deleted here. The index is not
            // advanced, because the next item has moved into this row: with B and C selected in A,
            // B, C, D, removing B at row 1 brings C to row 1, where it is asked about next.
            delete LBoxArquivos->takeItem(i);
            continue;
        }
        ++i;
    }
    LBoxArquivos->setFocus();
    // Keeps the cursor where the first selected row was, or on the last row if the list is now
    // shorter. Removing row 3 of four gives min(3, 2), row 2. An emptied list gives -1, and then
    // no row is selected.
    const int pos = std::min(primeiro, LBoxArquivos->count() - 1);
    if (pos >= 0) {
        LBoxArquivos->setCurrentRow(pos, QItemSelectionModel::Current | QItemSelectionModel::Select);
        LBoxArquivos->item(pos)->setSelected(true);
    }
}

// ---------------------------------------------------------- the record copy

void TFrPdxDbase::PreparaCopiaRegistros() {
    // The field pairs are dropped along with the field lists, so all fields become free again and
    // the user starts over. A table that is not open leaves its list empty, though its name is
    // still written in the label.
    for (QListWidget* l : {LbOrigem, LbDestino, LbCampoOrigem, LbCampoDestino}) l->clear();
    if (TbOrigem.Active())
        for (const desktop::DefCampo& c : TbOrigem.FieldDefinitions())
            LbOrigem->addItem(c.Name);  // janela: a field's name, read back whole to copy it
    if (Table1.Active())
        for (const desktop::DefCampo& c : Table1.FieldDefinitions())
            LbDestino->addItem(c.Name);  // janela: a field's name, read back whole to copy it
    LabelOrigem->setText(text::TextoParaJanela(QStringLiteral("  de: ") + TbOrigem.TableName()));
    LabelDestino->setText(text::TextoParaJanela(QStringLiteral("Para: ") + Table1.TableName()));
}

void TFrPdxDbase::BtAbreOrigemClick() {
    PreparaDialogoAbrir(1);
    if (!OpenDialog1.Execute()) return;
    GravaDiretorioPadrao(OpenDialog1.FileName, 1);
    try {
        // Closed first, because the names below describe another file. The database name is
        // emptied since the chosen path already includes the folder, as AbreArquivoTabela also
        // does for Table1.
        TbOrigem.Close();
        TbOrigem.setDatabaseName(QString());
        TbOrigem.setTableName(OpenDialog1.Files.first());
        TbOrigem.Open();
    } catch (const std::exception& e) {
        ui::ShowMessage(Texto(e));
        return;
    }
    PreparaCopiaRegistros();
}

// Pairs the current origin field with the current destination field and takes both out of the
// lists, so a field can stand in just one pair. The pair exists only by position: row n of
// LbCampoOrigem goes to row n of LbCampoDestino, so the two lists must always grow together.
void TFrPdxDbase::BbJoinClick() {
    QListWidgetItem* origem = LbOrigem->currentItem();
    QListWidgetItem* destino = LbDestino->currentItem();
    if (!origem || !destino) {
        Rotinasgerais::Aviso(QStringLiteral("Selecione um campo origem e outro destino"));
        return;
    }
    LbCampoOrigem->addItem(origem->text());  // janela: a field's name, read back whole to copy it
    LbCampoDestino->addItem(destino->text());  // janela: a field's name, read back whole to copy it
    // Deleted last, because both texts were read from these items just above. takeItem removes the
    // row but leaves the item to be freed by the caller.
    delete LbOrigem->takeItem(LbOrigem->row(origem));
    delete LbDestino->takeItem(LbDestino->row(destino));
}

void TFrPdxDbase::Copia(bool adiciona) {
    ControlesCopia c;
    c.operacao = LabelOperacao;
    c.barra = ProgressBarCopia;
    c.cancela = BtCancelaCopia;
    // These controls are handed to the copy routine to be blocked during the run, as they could
    // close, change or reopen the two tables under it. BtSair matters twice: keyPressEvent looks
    // at whether it is enabled to decide if Escape may leave. A new control that touches Table1 or
    // TbOrigem belongs here too.
    c.bloqueados = {BtSair, BbFecharArquivo, BtAbreArquivo, BbLeProjeto, BbSalvaProjeto, LBoxArquivos, BbAbreSelecao,
                    BitBtn2, BbExcluiSelecionado, DBGrid1, BtAbreOrigem, BtCopia, BtAdiciona, BtRecomeca, BbJoin};
    c.bloqueados.push_back(DBNavigator1);
    // The two lists are passed in row order, which is what joins each origin field to its
    // destination. The count on the data page is refreshed only when the result is above zero.
    if (ExecutaCopiaRegistros(TbOrigem, Table1, Itens(LbCampoOrigem), Itens(LbCampoDestino),
                              adiciona ? CopiaRegistros::Modo::Adiciona : CopiaRegistros::Modo::Copia, c, AoIniciarCopia) > 0)
        EdRegistros->setText(QString::number(Table1.RecordCount()));
}

void TFrPdxDbase::BtCopiaClick() { Copia(false); }
void TFrPdxDbase::BtAdicionaClick() { Copia(true); }

// ------------------------------------------------------------------- texts

void TFrPdxDbase::SalvaTextoCppH(QPlainTextEdit* cpp, QPlainTextEdit* h) {
    PreparaDialogoSalvar(4);
    if (!SaveDialog1.Execute()) return;
    GravaDiretorioPadrao(SaveDialog1.FileName, 4);
    // The two file names come from the stem of the chosen name. Choosing "tabelas.cpp" gives the
    // base "tabelas" and the files "tabelas.cpp" and "tabelas.h", so the chosen extension does not
    // decide what is written.
    const QString semExtensao = CaminhoSemExtensao(SaveDialog1.FileName);
    const QString base = NomeArquivoCaminho(semExtensao);
    const QString arquivoCpp = semExtensao + QStringLiteral(".cpp"), arquivoH = semExtensao + QStringLiteral(".h");
    // Both files are cleared for writing before any text is changed, so a refusal for the header
    // does not leave a source file written alone. The chosen name goes along with each one because
    // a file made from it may differ from the one the dialog dealt with.
    if (!PodeGravarArquivo(SaveDialog1.FileName, arquivoCpp) || !PodeGravarArquivo(SaveDialog1.FileName, arquivoH)) return;
    // A box showing its text in part is never written in place of it.
    if (!ui::TextoInteiro(cpp) || !ui::TextoInteiro(h)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    QStringList linhasCpp = LinhasMemo(cpp);
    // A text of fewer than three lines takes the include at its end.
    linhasCpp.insert(std::min<qsizetype>(3, linhasCpp.size()),
                     QStringLiteral("#include \"") + base + QStringLiteral(".h\""));
    ui::PoeTextoEditavel(cpp, linhasCpp.join(QLatin1Char('\n')));
    QStringList linhasH = LinhasMemo(h);
    // The guard is the base name followed by H. For "tabelas" the file begins with "#ifndef
    // tabelasH", "#define tabelasH" and the separator, and the box's text starts on the fourth
    // line. The fixed positions 0, 1 and 2 work for an empty box as well, since each insert makes
    // room for the next.
    linhasH.insert(0, QStringLiteral("#ifndef ") + base + QLatin1Char('H'));
    linhasH.insert(1, QStringLiteral("#define ") + base + QLatin1Char('H'));
    linhasH.insert(2, SeparadorFontes);
    linhasH << SeparadorFontes << QStringLiteral("#endif");
    ui::PoeTextoEditavel(h, linhasH.join(QLatin1Char('\n')));
    // Both written: the texts are what the page keeps.
    if (GravaLinhas(arquivoCpp, linhasCpp) && GravaLinhas(arquivoH, linhasH)) registros::MarcaPreenchido(cpp);
}

void TFrPdxDbase::CriaTextoTabelasApp() {
    if (LBoxArquivos->count() == 0) {
        ui::ShowMessage(QString::fromUtf8(" Antes de criar texto você deve [Abrir Arquivos]"));
        return;
    }
    TPassaPar p;
    // Asked before the boxes are cleared, so a cancel leaves the earlier text in place.
    // FrDlgNomeAlias is used without a test, so that dialog must have been created before this
    // method can run.
    if (!FrDlgNomeAlias->Execute(StringGridAliases)) return;
    MemoFuncoes->clear();
    MemoHeader->clear();
    // Everything the generator reads is put into p before MontaTextoTabelasApp is called: the
    // table list, the aliases from the grid, and the default alias and suffix just chosen. Table1
    // goes in as a plain pointer, borrowed for this call, while p itself ends with the method.
    AtribuiTabelas(p, Itens(LBoxArquivos));
    p.ListaAliases.PreencheDaGrade(*StringGridAliases);
    p.IndiceAlias = FrDlgNomeAlias->IndiceAliasPadrao;
    p.NomeAlias = FrDlgNomeAlias->NomeAliasPadrao;
    p.NovoModoAlias = FrDlgNomeAlias->SemAliases();
    p.Tabela = &Table1;
    p.Sufixo = FrDlgNomeAlias->SufixoFuncoes();
    MontaTextoTabelasApp(p);
    QStringList cpp, h;
    CopiaTextosTabelasApp(p, cpp, h);
    ui::PoeTextoEditavel(MemoFuncoes, cpp.join(QLatin1Char('\n')));
    ui::PoeTextoEditavel(MemoHeader, h.join(QLatin1Char('\n')));
    // Generated text can be made again at will, so it is marked as filled by the program and does
    // not hold the window open as if it had been typed.
    registros::MarcaPreenchido(MemoFuncoes);
    // The lines already in the class lists are handed in, and what comes back replaces the lists.
    // Clearing them before reading would lose the earlier lines before the routines see them.
    QStringList classes = Itens(LbInf), classesH = Itens(LbInfH);
    CopiaTextoClasseCpp(p, classes, true);
    CopiaTextoClasseH(p, classesH, true);
    LbInf->clear();
    LbInf->addItems(text::ItensParaJanela(classes));
    LbInfH->clear();
    LbInfH->addItems(text::ItensParaJanela(classesH));
    // Indices that could not be read are told only at the end, when the texts are already in their
    // boxes, so the message does not get in the way of the result.
    if (const QStringList avisos = AvisosIndicesNaoLidos(p); !avisos.isEmpty())
        ui::ShowMessage(avisos.join(QLatin1Char('\n')));
}

void TFrPdxDbase::BbSalvaFuncoesClick() {
    if (MemoFuncoes->toPlainText().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Antes de salvar você deve [criar texto]"));
        return;
    }
    SalvaTextoCppH(MemoFuncoes, MemoHeader);
}

void TFrPdxDbase::BbSalvaTextoCriaClick() { SalvaTextoCppH(MmCriaTabCpp, MmCriaTabH); }

void TFrPdxDbase::BbSalvaTextoClick() {
    PreparaDialogoSalvar(3);
    if (!SaveDialog1.Execute()) return;
    GravaDiretorioPadrao(SaveDialog1.FileName, 3);
    if (PodeGravarArquivo(SaveDialog1.FileName, SaveDialog1.FileName)) GravaLinhas(SaveDialog1.FileName, Itens(ListBox1));
}

void TFrPdxDbase::BtLembretesClick() {
    if (FrLembretes) FrLembretes->Mostra();
}

// ------------------------------------------- class, creation and structure texts

void TFrPdxDbase::BbCriaClasseClick() {
    QStringList cpp = Itens(LbInf), h = Itens(LbInfH);
    // Passed to CriaClasse as a variable and written back to CheckBox1 by mostra, so the mark on
    // screen shows whatever value it has after the run.
    bool adiciona = CheckBox1->isChecked();
    // Lines already made stay in the lists when a table fails.
    const auto mostra = [&] {
        CheckBox1->setChecked(adiciona);
        MostraLinhas(LbInf, cpp);
        MostraLinhas(LbInfH, h);
    };
    // On an error the lines made so far are shown and the exception goes on, to be met by the
    // janela::Protege that liga put around this handler. The closure shows the same variables on
    // both paths, so success and failure cannot differ in what is displayed.
    try {
        CriaClasse(CheckBox2->isChecked(), adiciona, Itens(LBoxArquivos), Table1, cpp, h);
    } catch (...) {
        mostra();
        throw;
    }
    mostra();
}

void TFrPdxDbase::BbSalvaClasseClick() {
    QStringList cpp = Itens(LbInf), h = Itens(LbInfH);
    // An empty class text is refused before the dialog is touched.
    if (!cpp.isEmpty()) PreparaDialogoSalvar(5);
    // Made after the dialog was prepared, as the loan copies its fields when it is built.
    Emprestimo d(SaveDialog1);
    const bool gravou = SalvaClasseDialogo(*d, cpp, h);
    // The folder is remembered whenever a name was chosen, even if the writing then failed. The
    // name is asked of the loan, because SaveDialog1 receives it only when d is destroyed at the
    // end of the method.
    if (d.Escolheu()) GravaDiretorioPadrao(d.Arquivo(), 5);
    // The lists are redrawn from cpp and h only after a successful write, so a refusal or an error
    // leaves the lines on screen as they were.
    if (gravou) {
        MostraLinhas(LbInf, cpp);
        MostraLinhas(LbInfH, h);
    }
}

void TFrPdxDbase::BitBtn6Click() {
    MmCriaTabCpp->clear();
    MmCriaTabH->clear();
    QStringList cpp, h;
    // Shows whatever has been generated and marks it as the program's own. It runs on both paths:
    // when a table fails, the text of the earlier ones stays visible before the error is thrown
    // on.
    const auto mostra = [&] {
        ui::PoeTextoEditavel(MmCriaTabCpp, cpp.join(QLatin1Char('\n')));
        ui::PoeTextoEditavel(MmCriaTabH, h.join(QLatin1Char('\n')));
        registros::MarcaPreenchido(MmCriaTabCpp);
    };
    try {
        CriaTextoCriaTabelas(Itens(LBoxArquivos), cpp, h);
    } catch (...) {
        mostra();
        throw;
    }
    mostra();
}

void TFrPdxDbase::BtCriaTextoExtruturaClick() {
    // MostraLinhas clears the list too, but only after TextoEstrutura has returned. Clearing here
    // first means that if the text cannot be made, no old structure is left looking like the new
    // one.
    LbEstrutura->clear();
    MostraLinhas(LbEstrutura, TextoEstrutura(Itens(LBoxArquivos)));
}

void TFrPdxDbase::BtSalvaTextoExtruturaClick() {
    Emprestimo d(SaveDialog1);
    GravaTextoEstrutura(Itens(LbEstrutura), *d);
}

// ------------------------------------------------------ copies and exports

void TFrPdxDbase::copiar1Click() {
    QStringList selecionados;
    for (int i = 0; i < LBoxArquivos->count(); ++i)
        if (LBoxArquivos->item(i)->isSelected()) selecionados << LBoxArquivos->item(i)->text();
    // A directory dialog that does not exist is treated like a cancel, and nothing is copied. The
    // selection is collected before the dialog runs, so the copy uses the rows selected at the
    // moment of the command.
    if (!FrDlgDiretorio || !FrDlgDiretorio->Execute()) return;
    CopiaArquivosListados(selecionados, FrDlgDiretorio->Diretorio());
}

void TFrPdxDbase::BitBtn7Click() {
    Emprestimo d(SaveDialog1);
    const QString arquivo = EscolheDestinoTxt(*d);
    // An empty answer means no destination was chosen and leaves Edit2 as it was.
    // BtExportaTxtClick later reads the destination from that box, so it may also be typed by
    // hand.
    if (!arquivo.isEmpty()) Edit2->setText(arquivo);
}

void TFrPdxDbase::BtExportaTxtClick() { ExportaTabelaAberta(Table1, Edit2->text(), ProgressBar2); }

void TFrPdxDbase::BbExpTxtClick() {
    QListWidgetItem* item = LBoxArquivos->currentItem();
    const QString entrada = item ? item->text() : QString();
    Emprestimo d(SaveDialog1);
    // The export opens the file by its path, so if that file is the one in Table1 it must be let
    // go for the duration. With no current row entrada is empty, Table1 stays open, and the export
    // routine receives the empty name.
    SemExclusividade({entrada}, [&] { ExportaArquivoTxt(entrada, *d, ProgressBar3); });
}

void TFrPdxDbase::BbExportaCriaClasseClick() {
    QListWidgetItem* item = LBoxArquivos->currentItem();
    Emprestimo d(SaveDialog1);
    ExportaParaCriaClasse(item ? item->text() : QString(), *d);
}

void TFrPdxDbase::BitBtn3Click() {
    if (FrExportaProjeto) FrExportaProjeto->Execute(Itens(LBoxArquivos));
}

void TFrPdxDbase::Button4Click() {
    // The names are taken before Table1 is closed, because the database name is asked for only
    // while the table is active. After the Close the same test would give an empty name.
    const QString destino = Table1.TableName();
    const QString nomeDestino = Table1.Active() ? Table1.DatabaseName() : QString();
    const QString origem = TbOrigem.TableName();
    const QString nomeOrigem = TbOrigem.Active() ? TbOrigem.DatabaseName() : QString();
    // The copy window opens the destination with a table object of its own, which the exclusive
    // hold of Table1 would prevent. Table1 is not opened again here, so it is closed when the copy
    // window returns.
    Table1.Close();
    if (FrImporta) FrImporta->Execute(origem, nomeOrigem, destino, nomeDestino);
}

// ------------------------------------------------------- Firebird

void TFrPdxDbase::BtInterMetaDadosClick() {
    OpcoesTextoInterbase opcoes;
    opcoes.aspasNomeTabela = CheckBox3->isChecked();
    opcoes.comandosCriaTabela = CheckBox4->isChecked();
    opcoes.retiraAspasDados = CheckBox5->isChecked();
    // Cleared before the commands are made, so an error in CriaComandosInterbase leaves an empty
    // box and not the commands of an earlier table or other options.
    Memo1->clear();
    ui::PoeTextoEditavel(Memo1, CriaComandosInterbase(Table1, opcoes).join(QLatin1Char('\n')));
    registros::MarcaPreenchido(Memo1);
}

void TFrPdxDbase::BtGravaTextoCmdInterbClick() {
    if (!ui::TextoInteiro(Memo1)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    const QStringList linhas = LinhasMemo(Memo1);
    // With no text the shared save dialog is left unprepared, so its folder, filter and name do
    // not change for nothing. GravaTextoComandos is still called and decides what an empty text
    // means.
    if (!linhas.isEmpty()) PreparaDialogoSalvar(3);
    Emprestimo d(SaveDialog1);
    // Written: the text is what the page keeps.
    if (GravaTextoComandos(linhas, *d)) registros::MarcaPreenchido(Memo1);
}

void TFrPdxDbase::BtCriaTabInterbClick() {
    PreparaDialogoAbrir(6);
    Emprestimo d(OpenDialog1);
    CriaTabelaInterbase(IBDatabase1, Table1, *d, SenhaAdministrador());
}

void TFrPdxDbase::BtCriaBcoDadosInterbClick() {
    const QStringList arquivos = Itens(LBoxArquivos);
    // Any of the listed files may be the one open in Table1, and the routine needs to read them
    // all. The list is captured by reference, which is sound because the action runs before
    // SemExclusividade returns.
    SemExclusividade(arquivos, [&] {
        CriaBancoDadosInterbase(IBDatabase1, arquivos, PastaLocal(LeDiretorioPadrao(6)), SenhaAdministrador(), this);
    });
}

void TFrPdxDbase::BbMigraDadosInterbaseClick() {
    // A save dialog: the database may be a new name, created when missing.
    PreparaDialogoSalvar(6);
    Emprestimo d(SaveDialog1);
    const QStringList arquivos = Itens(LBoxArquivos);
    SemExclusividade(arquivos, [&] { MigraDadosInterbase(IBDatabase1, arquivos, *d, SenhaAdministrador(), this); });
}

// Runs an action with Table1 closed if its file is among the given ones, then opens it again. The
// match is on the path text without regard to letter case: with "/d/Cli.db" open and "/d/cli.db"
// listed, the table is closed. A table not in the list stays open throughout.
void TFrPdxDbase::SemExclusividade(const QStringList& arquivos, const std::function<void()>& acao) {
    const bool libera = Table1.Active() && arquivos.contains(Table1.TableName(), Qt::CaseInsensitive);
    if (libera) Table1.Close();
    try {
        acao();
    } catch (...) {
        // The table is opened again before the error is passed on, so a failed action does not
        // also cost the user the open table. ReabreTabela handles its own std::exception errors,
        // which keeps them from replacing the one being rethrown.
        if (libera) ReabreTabela();
        throw;
    }
    if (libera) ReabreTabela();
}

// Opens Table1 with the names it still holds, as Close does not need them set again. If the file
// can no longer be opened, the user is told, the table stays closed and the count is not touched.
void TFrPdxDbase::ReabreTabela() {
    try {
        Table1.Open();
    } catch (const std::exception& e) {
        ui::ShowMessage(Texto(e));
        return;
    }
    EdRegistros->setText(QString::number(Table1.RecordCount()));
}

// ------------------------------------------------- the aliases and the project

void TFrPdxDbase::FormShow() {
    const int larguras[] = {150, 450, 100, 300};
    const QStringList titulos{QStringLiteral("Nome do Alias"), QStringLiteral("Diretorio (PATH)"),
                              QStringLiteral("BASE PATH"), QStringLiteral("DIRETORIO RAIZ")};
    // Writes just row 0, which serves as the header, so it can run again at any time without
    // touching the aliases below. The guard covers a grid left without rows, where there is no
    // title row to write.
    for (int c = 0; c < 4; ++c) {
        StringGridAliases->setColumnWidth(c, larguras[c]);
        if (StringGridAliases->rowCount() > 0) DefineCelula(StringGridAliases, 0, c, titulos[c]);
    }
}

// The namespace is needed: without it the name would find this member, which takes no argument and
// hides the free function of the same name.
int TFrPdxDbase::CompactaGradeAliases() { return pranchelo::CompactaGradeAliases(StringGridAliases); }

// The code stored in the third alias column: 0 for the root directory, 1 for the application
// directory. StringGridAliasesClick turns the same numbers back into the radio buttons, so the two
// must change together.
int TFrPdxDbase::BasePath() const { return RbBaseRaiz->isChecked() ? 0 : 1; }

// Writes the edit boxes into one alias row and overwrites what was there. The row must already
// exist and must not be 0, which holds the titles; the callers see to both.
void TFrPdxDbase::DefineLinhaAlias(int linha) {
    DefineCelula(StringGridAliases, linha, 0, EdAliasNome->text());
    DefineCelula(StringGridAliases, linha, 1, EdAliasPath->text());
    DefineCelula(StringGridAliases, linha, 2, QString::number(BasePath()));
    DefineCelula(StringGridAliases, linha, 3, EdDirBase->text());
}

void TFrPdxDbase::BbAcresAliasClick() {
    // The grid is compacted first and the row it returns receives the new alias. A row is then
    // added at the bottom before writing, so the grid gains room with each alias and does not fill
    // up.
    const int r = CompactaGradeAliases();
    StringGridAliases->setRowCount(StringGridAliases->rowCount() + 1);
    DefineLinhaAlias(r);
}

void TFrPdxDbase::BbSubstAliasClick() {
    const int r = StringGridAliases->currentRow();
    // Below 1 also covers -1, which Qt returns when the grid has no current cell, so nothing is
    // replaced without a selection.
    if (r < 1) return;  // the header row is fixed
    DefineLinhaAlias(r);
}

// Loads the clicked alias into the edit boxes, ready to be changed and written back by
// BbSubstAliasClick. Missing cells read as empty text through value(), so a short row needs no
// test.
void TFrPdxDbase::StringGridAliasesClick() {
    const int r = StringGridAliases->currentRow();
    if (r < 1) return;
    const QStringList c = CelulasLinha(StringGridAliases, r);
    EdAliasNome->setText(c.value(0));
    EdAliasPath->setText(c.value(1));
    // An empty base leaves the radio buttons as they are. A text that is not a whole number is
    // reported and ends the loading there, with name and path already shown and the root directory
    // box unchanged. A number other than 0 or 1 changes neither button, and loading goes on.
    if (!c.value(2).isEmpty()) {
        bool ok = false;
        const int base = c.value(2).trimmed().toInt(&ok);
        if (!ok) {
            ui::ShowMessage(QStringLiteral("'") + c.value(2) + QStringLiteral("' não é um valor inteiro válido"));
            return;
        }
        if (base == 0) RbBaseRaiz->setChecked(true);
        else if (base == 1) RbBaseAplicacao->setChecked(true);
    }
    EdDirBase->setText(c.value(3));
}

void TFrPdxDbase::BbExcluiAliasClick() {
    const int r = StringGridAliases->currentRow();
    if (r < 1) return;
    const int n = StringGridAliases->rowCount();
    // Moves each row below the removed one up by one. With five rows and row 2 removed, row 2
    // takes row 3, row 3 takes row 4, and row 4 is blanked after the loop. When the last row is
    // the one removed the loop does not run and the blanking alone does the work.
    for (int i = r; i < n - 1; ++i) {
        const QStringList abaixo = CelulasLinha(StringGridAliases, i + 1);
        for (int c = 0; c < StringGridAliases->columnCount(); ++c) DefineCelula(StringGridAliases, i, c, abaixo.value(c));
    }
    for (int c = 0; c < StringGridAliases->columnCount(); ++c) DefineCelula(StringGridAliases, n - 1, c, QString());
    CompactaGradeAliases();
}

void TFrPdxDbase::GravaProjeto(const QString& arquivo) {
    // A file not written is said, and the earlier one stays whole.
    if (QString erro; !GravaArquivoProjeto(arquivo, Itens(LBoxArquivos), StringGridAliases, &erro)) ui::ShowMessage(erro);
    // Written: the project shown is the one kept.
    else registros::MarcaPreenchido(BbSalvaProjeto);
}

bool TFrPdxDbase::LeProjeto(const QString& arquivo) {
    // A file not read is said, and the project shown stays as it was.
    QStringList tabelas;
    // Serves two purposes: when the read fails it is the reason, and when it succeeds it may still
    // hold remarks, which are shown at the end while the method returns true.
    QString relato;
    if (!LeArquivoProjeto(arquivo, tabelas, StringGridAliases, &relato)) {
        ui::ShowMessage(relato);
        return false;
    }
    // Cleared only once the file has been read, so a failure leaves the current list alone. The
    // tables go in through AcrescentaArquivo and so appear sorted, whatever their order in the
    // file.
    LBoxArquivos->clear();
    for (const QString& t : tabelas) AcrescentaArquivo(t);
    // Comes after both the list and the alias grid are filled. Marking earlier would make the rows
    // added afterwards count as changes still to be saved.
    registros::MarcaPreenchido(BbSalvaProjeto);
    if (!relato.isEmpty()) ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(":\n") + relato);
    return true;
}

void TFrPdxDbase::BbSalvaProjetoClick() {
    PreparaDialogoSalvar(2);
    if (!SaveDialog1.Execute()) return;
    GravaDiretorioPadrao(SaveDialog1.FileName, 2);
    // The name is both the one chosen and the one written, since a project is a single file and no
    // name is derived from it. A refusal leaves the project marked as not saved.
    if (PodeGravarArquivo(SaveDialog1.FileName, SaveDialog1.FileName)) GravaProjeto(SaveDialog1.FileName);
}

void TFrPdxDbase::BbLeProjetoClick() {
    PreparaDialogoAbrir(2);
    if (OpenDialog1.Execute()) {
        GravaDiretorioPadrao(OpenDialog1.FileName, 2);
        if (LeProjeto(OpenDialog1.FileName)) ui::ShowMessage(QStringLiteral("Ok, projeto lido"));
    }
    // Reached on a cancel or a failed read as well, so the user always ends on the table list,
    // where a project that was read shows its files. Reading a project opens no table.
    PageControl1->setCurrentWidget(TsTabelas);
}

}  // namespace pranchelo
