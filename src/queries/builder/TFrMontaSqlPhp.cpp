// The query builder's page " Prepara Php": the options of a PHP list page
// over the query under construction, the generated text, and the settings
// file that keeps the options of one page.

#include "queries/builder/TFrMontaSql.h"

#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "fb/Error.h"
#include "queries/builder/TextoArquivo.h"
#include "text/Citacao.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sits at index 0 of the three field pickers filled by PreparaCamposPhp, so a picker index of 0
// means no field chosen and index k stands for column k - 1 of Consulta.CamposSelect.
const QString kSelecionaCampo = QStringLiteral("seleciona campo");
// Rows of the two link-parameter grids.
constexpr int kLinhasParametros = 6;
// Fixed lines of the settings file.
constexpr int kLinhasFixas = 13;
// The longest rest of a "110" to "140" line that is taken.
constexpr int kMaximoResto = 999;
// The characters a line box holds (its default bound): a text line of the
// settings file longer than that would be cut in its box.
constexpr int kLarguraCaixa = 32767;

// Finds the text to show for an exception. The two project types carry a message() of their own
// and are tried first; anything else falls back to what(), read as UTF-8. The casts work on
// pointers, so a type that doesn't match gives null rather than throwing.
QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// Connects a button to an action and turns a standard exception thrown by it into an error box.
// The handlers below rely on this: they throw Rotinasgerais::Erro to refuse, and the exception
// must not leave a Qt slot. The connection ends when dono is destroyed, which matters because the
// actions capture the form's this.
template <class F>
void Conecta(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] {
        try {
            f();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

QLineEdit* Edicao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(nome);
    return e;
}

QCheckBox* Caixa(QWidget* pai, const QString& nome, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setChecked(marcada);
    return c;
}

QComboBox* Lista(QWidget* pai, const QString& nome) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

// A grid of typed texts; without a fixed row its column titles are hidden.
QTableWidget* GradeTexto(QWidget* pai, const QString& nome, int colunas, int linhas, bool linhaFixa) {
    auto* g = new QTableWidget(linhas, colunas, pai);
    g->setObjectName(nome);
    g->horizontalHeader()->setVisible(linhaFixa);
    g->verticalHeader()->setVisible(false);
    // A new QTableWidget has no items, so item(r, c) would be null for each cell. Filling them
    // here lets the grid be read and written from the start.
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < colunas; ++c) g->setItem(r, c, new QTableWidgetItem);
    return g;
}

// A cell without an item reads as empty text, so callers needn't tell a missing cell from a blank
// one.
QString Celula(const QTableWidget* g, int r, int c) {
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

// Writes a cell whether or not it already has an item. The text passes through TextoParaJanela on
// both paths, so callers hand over the raw text.
void PoeCelula(QTableWidget* g, int r, int c, const QString& texto) {
    if (QTableWidgetItem* it = g->item(r, c))
        it->setText(text::TextoParaJanela(texto));
    else
        g->setItem(r, c, new QTableWidgetItem(text::TextoParaJanela(texto)));
}

// Pairs column 0 with column 1 for every row, blank ones included: a link-parameter grid gives
// kLinhasParametros pairs however many are filled in, and whoever uses the list must expect empty
// pairs.
QVector<QPair<QString, QString>> Parametros(const QTableWidget* g) {
    QVector<QPair<QString, QString>> r;
    for (int i = 0; i < g->rowCount(); ++i) r.append({Celula(g, i, 0), Celula(g, i, 1)});
    return r;
}

// Lines the step buttons up at the right edge, since the stretch comes before them. The layout is
// returned without a parent, so the caller has to add it to another layout, which then owns it.
QHBoxLayout* Passos(std::initializer_list<QPushButton*> botoes) {
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    for (QPushButton* b : botoes) l->addWidget(b);
    return l;
}

QStringList Itens(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Writes the form that LeBandeira reads back. Only "1" and "0" are produced here, although loading
// accepts a wider range of numbers.
QString Bandeira(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// A flag line as the settings file holds it: a whole number.
bool LeBandeira(const QString& linha, int& valor) {
    // Spaces around the number are tolerated, so " 1 " gives 1. An empty line, "1.0" or a number
    // too large for int returns false and leaves valor at 0.
    bool ok = false;
    valor = linha.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// ================================================================= layout

void TFrMontaSql::constroiPhp() {
    using inicial::Botao;
    PageControl13 = new ui::PageControl(TabSheet10);
    PageControl13->setObjectName(QStringLiteral("PageControl13"));
    (new QVBoxLayout(TabSheet10))->addWidget(PageControl13);
    // Holds the addresses of the members, so the loop below creates the pages and stores them in
    // the form itself. This has to come before the blocks that fill the pages. The array, the
    // titles and the loop bound of 5 must stay in step.
    QWidget** paginas[] = {&TabSheetPhp1, &TabSheetPhp2, &TabSheetPhp3, &TabSheetPhp4, &TabSheetPhp5};
    const QStringList titulos = {QStringLiteral("   prepara php 1   "), QStringLiteral("   prepara php 2   "),
                                 QStringLiteral("   prepara php 3   "), QStringLiteral("Prepara Php 4"),
                                 QStringLiteral(" examina texto ")};
    for (int i = 0; i < 5; ++i) {
        *paginas[i] = new QWidget;
        (*paginas[i])->setObjectName(QStringLiteral("TabSheetPhp%1").arg(i + 1));
        PageControl13->addPage(*paginas[i], titulos[i]);
    }

    {  // page 1: title, heading, back link and options
        QWidget* p = TabSheetPhp1;
        auto* l = new QVBoxLayout(p);
        BitBtn42 = Botao(p, QStringLiteral("BitBtn42"), QStringLiteral("<<--"));
        BitBtn43 = Botao(p, QStringLiteral("BitBtn43"), QStringLiteral("-->>"));
        l->addLayout(Passos({BitBtn42, BitBtn43}));
        auto* g = new QGridLayout;
        Edit13 = Edicao(p, QStringLiteral("Edit13"), QStringLiteral("DETALHES DA NOTA FISCAL"));
        Edit14 = Edicao(p, QStringLiteral("Edit14"), QStringLiteral("Detalhes da Nota Fiscal"));
        Edit15 = Edicao(p, QStringLiteral("Edit15"), QStringLiteral("emp_esf_det_notaent.php"));
        // Next free row of the grid. The three labelled edits take rows 0 to 2 and the check boxes
        // go on from row 3 in column 1. In the loop the increment sits in the second addWidget, so
        // label and edit share a row.
        int linha = 0;
        for (auto [rotulo, edicao] : {std::pair{QStringLiteral("Titulo"), Edit13},
                                      std::pair{QStringLiteral("Cabeçalho da Página"), Edit14},
                                      std::pair{QStringLiteral("Link Voltar"), Edit15}}) {
            g->addWidget(new QLabel(rotulo, p), linha, 0);
            g->addWidget(edicao, linha++, 1);
        }
        CheckBox9 = Caixa(p, QStringLiteral("CheckBox9"), QStringLiteral("Inclui Seção"), true);
        CheckBox10 = Caixa(p, QStringLiteral("CheckBox10"), QStringLiteral("Soma Valores"), false);
        CheckBox11 = Caixa(p, QStringLiteral("CheckBox11"), QStringLiteral("Fornato Formulario"), false);
        CheckBox12 = Caixa(p, QStringLiteral("CheckBox12"), QStringLiteral("Com Paginação"), true);
        CheckBox13 = Caixa(p, QStringLiteral("CheckBox13"), QStringLiteral("Ligar ao Plano de Contas"), false);
        CheckBox18 = Caixa(p, QStringLiteral("CheckBox18"), QStringLiteral("Com filtro opcional"), false);
        for (QCheckBox* c : {CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox18})
            g->addWidget(c, linha++, 1);
        l->addLayout(g);
        l->addStretch(1);
        Conecta(BitBtn42, this, [this] { BitBtn42Click(); });
        // The target page is read from the member when the button is clicked, not when it is
        // connected.
        Conecta(BitBtn43, this, [this] { PageControl13->setActivePage(TabSheetPhp2); });
    }
    {  // page 2: return alternatives (not read by the generator)
        QWidget* p = TabSheetPhp2;
        auto* l = new QVBoxLayout(p);
        BitBtn52 = Botao(p, QStringLiteral("BitBtn52"), QStringLiteral("<<--"));
        BitBtn53 = Botao(p, QStringLiteral("BitBtn53"), QStringLiteral("-->>"));
        l->addLayout(Passos({BitBtn52, BitBtn53}));
        auto* grupo = new QGroupBox(QStringLiteral(" Alternativas opcionais de retorno "), p);
        auto* lg = new QVBoxLayout(grupo);
        auto* nota = new QLabel(QStringLiteral("definem as opções de retorno de acordo com o parametro [orig=]. Indique "
                                               "abaixo o valor do parametro e os correspondentes LINK  DE RETORNO e os "
                                               "parametros a serem passados para este"),
                                grupo);
        nota->setWordWrap(true);
        lg->addWidget(nota);
        auto* lp = new QHBoxLayout;
        lp->addWidget(new QLabel(QStringLiteral("Parametro"), grupo));
        Edit32 = Edicao(grupo, QStringLiteral("Edit32"), QStringLiteral("orig"));
        lp->addWidget(Edit32);
        lg->addLayout(lp);
        // The seven rows are all for data; the visible column titles are the table's header and
        // don't take one of them.
        StringGrid7 = GradeTexto(grupo, QStringLiteral("StringGrid7"), 3, 7, true);
        lg->addWidget(StringGrid7);
        l->addWidget(grupo, 1);
        Conecta(BitBtn52, this, [this] { PageControl13->setActivePage(TabSheetPhp1); });
        Conecta(BitBtn53, this, [this] { PageControl13->setActivePage(TabSheetPhp3); });
    }
    {  // page 3: search columns; the links group is not read by the generator
        QWidget* p = TabSheetPhp3;
        auto* l = new QVBoxLayout(p);
        BitBtn44 = Botao(p, QStringLiteral("BitBtn44"), QStringLiteral("<<--"));
        BitBtn45 = Botao(p, QStringLiteral("BitBtn45"), QStringLiteral("-->>"));
        l->addLayout(Passos({BitBtn44, BitBtn45}));
        CheckBox17 = Caixa(p, QStringLiteral("CheckBox17"), QStringLiteral("Com pesquisa em campos"), true);
        l->addWidget(CheckBox17);
        l->addWidget(new QLabel(QStringLiteral("DADOS PARA MECANISMO DE PESQUISA"), p));
        ListBox18 = new QListWidget(p);
        ListBox18->setObjectName(QStringLiteral("ListBox18"));
        l->addWidget(ListBox18, 1);
        auto* links = new QGroupBox(QStringLiteral(" Links"), p);
        auto* ll = new QGridLayout(links);
        Edit30 = Edicao(links, QStringLiteral("Edit30"), QString());
        Edit31 = Edicao(links, QStringLiteral("Edit31"), QString());
        BitBtnLinks = Botao(links, QStringLiteral("BitBtnLinks"), QStringLiteral("<<<"));
        CheckListBox4 = new QListWidget(links);
        CheckListBox4->setObjectName(QStringLiteral("CheckListBox4"));
        ll->addWidget(Edit30, 0, 0);
        ll->addWidget(Edit31, 1, 0);
        ll->addWidget(BitBtnLinks, 0, 1, 2, 1);
        ll->addWidget(CheckListBox4, 0, 2, 2, 1);
        ll->addWidget(new QLabel(QStringLiteral("isto aqui ainda não funciona na geração do fonte"), links), 2, 0, 1, 3);
        l->addWidget(links);
        Conecta(BitBtn44, this, [this] { PageControl13->setActivePage(TabSheetPhp2); });
        Conecta(BitBtn45, this, [this] { PageControl13->setActivePage(TabSheetPhp4); });
    }
    {  // page 4: links to details and edition, settings, generation
        QWidget* p = TabSheetPhp4;
        auto* l = new QVBoxLayout(p);
        BitBtn2 = Botao(p, QStringLiteral("BitBtn2"), QStringLiteral("<<--"));
        BitBtn23 = Botao(p, QStringLiteral("BitBtn23"), QStringLiteral("Exporta PHP"));
        l->addLayout(Passos({BitBtn2, BitBtn23}));

        CheckBox15 = Caixa(p, QStringLiteral("CheckBox15"), QStringLiteral("Ligar a Detalhes"), false);
        l->addWidget(CheckBox15);
        Panel77 = new QWidget(p);
        Panel77->setObjectName(QStringLiteral("Panel77"));
        {
            auto* g = new QGridLayout(Panel77);
            Edit25 = Edicao(Panel77, QStringLiteral("Edit25"), QStringLiteral("aaa3.php"));
            ComboBox15 = Lista(Panel77, QStringLiteral("ComboBox15"));
            StringGrid2 = GradeTexto(Panel77, QStringLiteral("StringGrid2"), 2, kLinhasParametros, false);
            g->addWidget(new QLabel(QStringLiteral("Link de Detalhes"), Panel77), 0, 0);
            g->addWidget(Edit25, 0, 1);
            g->addWidget(new QLabel(QStringLiteral("Campo Chave"), Panel77), 1, 0);
            g->addWidget(ComboBox15, 1, 1);
            auto* outros = new QGroupBox(QStringLiteral(" Outros Parametros "), Panel77);
            (new QVBoxLayout(outros))->addWidget(StringGrid2);
            g->addWidget(outros, 0, 2, 2, 1);
        }
        l->addWidget(Panel77);
        CheckBox16 = Caixa(p, QStringLiteral("CheckBox16"), QStringLiteral("Ligar a Edição"), false);
        l->addWidget(CheckBox16);
        Panel76 = new QWidget(p);
        Panel76->setObjectName(QStringLiteral("Panel76"));
        {
            auto* g = new QGridLayout(Panel76);
            Edit26 = Edicao(Panel76, QStringLiteral("Edit26"), QStringLiteral("aaa2.php"));
            ComboBox14 = Lista(Panel76, QStringLiteral("ComboBox14"));
            StringGrid3 = GradeTexto(Panel76, QStringLiteral("StringGrid3"), 2, kLinhasParametros, false);
            g->addWidget(new QLabel(QStringLiteral("Link para edição de registros"), Panel76), 0, 0);
            g->addWidget(Edit26, 0, 1);
            g->addWidget(new QLabel(QStringLiteral("Campo Chave"), Panel76), 1, 0);
            g->addWidget(ComboBox14, 1, 1);
            auto* outros = new QGroupBox(QStringLiteral(" Outros Parametros "), Panel76);
            (new QVBoxLayout(outros))->addWidget(StringGrid3);
            g->addWidget(outros, 0, 2, 2, 1);
        }
        l->addWidget(Panel76);
        l->addWidget(new QLabel(QStringLiteral(" Posicionar a coluna operações após a coluna abaixo "), p));
        ComboBox17 = Lista(p, QStringLiteral("ComboBox17"));
        l->addWidget(ComboBox17);
        auto* config = new QGroupBox(QStringLiteral(" configurações "), p);
        auto* lc = new QHBoxLayout(config);
        lc->addWidget(new QLabel(QStringLiteral("denominação da presente consulta"), config));
        Edit28 = Edicao(config, QStringLiteral("Edit28"), QStringLiteral("Edit28"));
        BitBtn21 = Botao(config, QStringLiteral("BitBtn21"), QStringLiteral("salvar"));
        BitBtn50 = Botao(config, QStringLiteral("BitBtn50"), QStringLiteral("ler"));
        lc->addWidget(Edit28, 1);
        lc->addWidget(BitBtn21);
        lc->addWidget(BitBtn50);
        l->addWidget(config);
        l->addStretch(1);
        // Both panels start hidden because their check boxes start unchecked. From here on the
        // visibility follows the boxes through the click handlers and PreparaCamposPhp.
        Panel77->setVisible(false);
        Panel76->setVisible(false);
        // The clicked signal comes from a user's click and isn't emitted by setChecked. Code that
        // sets these boxes itself must call the handler afterwards, as AplicaConfiguracaoPhp does.
        // These two connections skip Conecta, so their handlers must not throw.
        connect(CheckBox15, &QCheckBox::clicked, this, [this] { CheckBox15Click(); });
        connect(CheckBox16, &QCheckBox::clicked, this, [this] { CheckBox16Click(); });
        Conecta(BitBtn2, this, [this] { PageControl13->setActivePage(TabSheetPhp3); });
        Conecta(BitBtn23, this, [this] { BitBtn23Click(); });
        Conecta(BitBtn21, this, [this] { BitBtn21Click(); });
        Conecta(BitBtn50, this, [this] { BitBtn50Click(); });
    }
    {  // page 5: the page text
        QWidget* p = TabSheetPhp5;
        auto* l = new QVBoxLayout(p);
        BitBtn46 = Botao(p, QStringLiteral("BitBtn46"), QStringLiteral("<<--"));
        BitBtn47 = Botao(p, QStringLiteral("BitBtn47"), QStringLiteral("-->>"));
        // This is the last page, so the forward button has nowhere to go; it gets no handler and
        // stays disabled.
        BitBtn47->setEnabled(false);
        BitBtn28 = Botao(p, QStringLiteral("BitBtn28"), QStringLiteral("&Salvar"));
        l->addLayout(Passos({BitBtn28, BitBtn46, BitBtn47}));
        l->addWidget(new QLabel(QStringLiteral("Página php pronta"), p));
        Memo11 = new QPlainTextEdit(QStringLiteral("Memo11"), p);
        Memo11->setObjectName(QStringLiteral("Memo11"));
        Memo11->setLineWrapMode(QPlainTextEdit::NoWrap);
        l->addWidget(Memo11, 1);
        Conecta(BitBtn46, this, [this] { PageControl13->setActivePage(TabSheetPhp4); });
        Conecta(BitBtn28, this, [this] { BitBtn28Click(); });
    }
}

// ============================================================ hand-over

void TFrMontaSql::BitBtn27Click() {
    // The search list takes the column names as the query holds them, with any table prefix, while
    // the pickers get them shortened. With the box unchecked the list isn't touched and keeps what
    // it had.
    if (CheckBox17->isChecked()) {
        ListBox18->clear();
        for (int k = 0; k < Consulta.CamposSelect.Quantidade(); ++k)
            ListBox18->addItem(text::TextoParaJanela(Consulta.CamposSelect.Item(k).Campo));
    }
    PreparaCamposPhp();
    PageControl13->setActivePage(TabSheetPhp1);
    PageControl4->setActivePage(TabSheet10);
}

// Refills the three field pickers from the query's selected columns, in the same order, behind the
// placeholder. Any earlier choice is lost, since each picker goes back to index 0. The order
// matters because OpcoesPhp hands over indexes, not names.
void TFrMontaSql::PreparaCamposPhp() {
    QStringList nomes{kSelecionaCampo};
    for (int k = 0; k < Consulta.CamposSelect.Quantidade(); ++k) {
        const QString& c = Consulta.CamposSelect.Item(k).Campo;
        const qsizetype ponto = c.indexOf(QLatin1Char('.'));
        // Drops everything up to the first dot: "nota.numero" becomes "numero", a name without a
        // dot stays whole, and "a.b.c" becomes "b.c". Two tables with a column of the same name
        // therefore give two equal entries, told apart by position alone.
        nomes << (ponto < 0 ? c : c.mid(ponto + 1));
    }
    for (QComboBox* c : {ComboBox14, ComboBox15, ComboBox17}) {
        c->clear();
        c->addItems(text::ItensParaJanela(nomes));
        c->setCurrentIndex(0);
    }
    Panel76->setVisible(CheckBox16->isChecked());
    Panel77->setVisible(CheckBox15->isChecked());
}

// ============================================================ generation

TOpcoesPaginaPhp TFrMontaSql::OpcoesPhp() const {
    // Takes a snapshot of the controls without changing them, so BitBtn23Click checks and
    // generates from the same values.
    TOpcoesPaginaPhp o;
    o.Titulo = Edit13->text();
    o.Cabecalho = Edit14->text();
    o.LinkVoltar = Edit15->text();
    o.LinkDetalhes = Edit25->text();
    o.LinkEdicao = Edit26->text();
    o.IncluiSecao = CheckBox9->isChecked();
    o.SomaValores = CheckBox10->isChecked();
    o.FormatoFormulario = CheckBox11->isChecked();
    o.Paginacao = CheckBox12->isChecked();
    o.PlanoContas = CheckBox13->isChecked();
    o.FiltroOpcional = CheckBox18->isChecked();
    o.Pesquisa = CheckBox17->isChecked();
    o.LigaDetalhes = CheckBox15->isChecked();
    o.LigaEdicao = CheckBox16->isChecked();
    // The pickers are passed on as indexes: 0 is the placeholder, 1 the first selected column, and
    // -1 means nothing is selected, which is the state AplicaConfiguracaoPhp leaves behind.
    o.PosicaoOperacoes = ComboBox17->currentIndex();
    o.CampoDetalhes = ComboBox15->currentIndex();
    o.CampoEdicao = ComboBox14->currentIndex();
    o.ParametrosDetalhes = Parametros(StringGrid2);
    o.ParametrosEdicao = Parametros(StringGrid3);
    for (int i = 0; i < ListBox18->count(); ++i) o.CamposPesquisa << ListBox18->item(i)->text();
    return o;
}

void TFrMontaSql::BitBtn23Click() {
    const TOpcoesPaginaPhp o = OpcoesPhp();
    const QString recusa = PaginaPhp::Recusa(o);
    // Thrown before the text box or the query is touched, so a refusal leaves the last generated
    // page in place. Conecta shows the message.
    if (!recusa.isEmpty()) throw Rotinasgerais::Erro(recusa);
    if (Consulta.CamposSelect.Quantidade() == 0) {
        ui::ShowMessage(QStringLiteral("a consulta não tem campos selecionados: nenhuma página foi gerada"));
        return;
    }
    // Cleared ahead of the steps that may throw: if one fails, the box is left empty instead of
    // showing a page that belongs to earlier options.
    Memo11->clear();
    // These two calls act on Consulta itself and come before TextoColunas and Gera, which both
    // work from that same object. Keep this order when changing the sequence.
    Consulta.AtribuiApelidos();
    Consulta.ObtemTabela(0);
    ui::ShowMessage(PaginaPhp::TextoColunas(Consulta));
    ui::PoeTextoEditavel(Memo11, PaginaPhp::Gera(Consulta, o).join(QLatin1Char('\n')));
    PageControl13->setActivePage(TabSheetPhp5);
}

void TFrMontaSql::BitBtn28Click() {
    SaveDialog1.Filter = QStringLiteral("paginas php (*.php);;paginas html (*.html);;todos os arquivos (*.*)");
    // The start folder is set only if the dialog has none yet, so a folder already held there is
    // kept. The dialog is shared with BitBtn21Click, which sets the temporary folder on each use.
    if (SaveDialog1.InitialDir.isEmpty()) SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    if (!SaveDialog1.Execute()) return;
    const QString t = Memo11->toPlainText();
    // Splitting an empty text would give a list with one empty line, so an empty box is passed on
    // as an empty list instead.
    Rotinasgerais::GravaLinhasTexto(SaveDialog1.FileName, t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n')));
    // Reached only when the write has returned normally; after a cancelled dialog or an exception
    // the box isn't marked.
    registros::MarcaPreenchido(Memo11);
}

void TFrMontaSql::CheckBox15Click() { Panel77->setVisible(CheckBox15->isChecked()); }
void TFrMontaSql::CheckBox16Click() { Panel76->setVisible(CheckBox16->isChecked()); }
void TFrMontaSql::BitBtn42Click() { PageControl4->setActivePage(TabSheet17); }

// ========================================================= settings file

QStringList TFrMontaSql::LinhasConfiguracaoPhp() const {
    QStringList l{Edit28->text(), Edit13->text(), Edit14->text(), Edit15->text(), Edit25->text(), Edit26->text()};
    for (const QCheckBox* c : {CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox15, CheckBox16})
        l << Bandeira(c);
    // The whole content of the picker is saved, placeholder included, so the entries come back at
    // the same positions. Which entry was chosen isn't written.
    for (const QString& e : Itens(ComboBox14)) l << QStringLiteral("110") + e;
    for (const QString& e : Itens(ComboBox15)) l << QStringLiteral("120") + e;
    // Blank rows are written too, as "130#". A saved file therefore has a line for each row of the
    // grid, and loading it overwrites whatever the rows held before, blanks included.
    for (int r = 0; r < StringGrid2->rowCount(); ++r)
        l << QStringLiteral("130") + Celula(StringGrid2, r, 0) + QLatin1Char('#') + Celula(StringGrid2, r, 1);
    for (int r = 0; r < StringGrid3->rowCount(); ++r)
        l << QStringLiteral("140") + Celula(StringGrid3, r, 0) + QLatin1Char('#') + Celula(StringGrid3, r, 1);
    return l;
}

QString TFrMontaSql::RecusaConfiguracaoPhp(const QStringList& linhas) {
    // The whole file is checked before anything changes.
    if (linhas.size() < kLinhasFixas)
        return QStringLiteral("arquivo de configuração incompleto: tem %1 linhas, falta a linha %2")
            .arg(linhas.size())
            .arg(linhas.size() + 1);
    // The quoted line goes in with the last arg() call, so a "%1" inside the user's text isn't
    // mistaken for a place still to be filled.
    for (int i = 0; i < 6; ++i)
        if (linhas[i].size() > kLarguraCaixa)
            return QStringLiteral("arquivo de configuração inválido: a linha %1 tem %2 caracteres, mais que os %3 do "
                                  "campo: '%4'")
                .arg(i + 1)
                .arg(linhas[i].size())
                .arg(kLarguraCaixa)
                .arg(text::Cita(linhas[i]));
    for (int i = 6; i < kLinhasFixas; ++i) {
        int valor = 0;
        if (!LeBandeira(linhas[i], valor))
            return QStringLiteral("arquivo de configuração inválido: a linha %1 ('%2') não é um número inteiro")
                .arg(i + 1)
                .arg(text::Cita(linhas[i]));
    }
    return QString();
}

// Puts the lines of a settings file into the controls. The lines must have passed
// RecusaConfiguracaoPhp: the first 13 are indexed without a size test, and the result of
// LeBandeira is ignored because each flag is already known to be a number.
void TFrMontaSql::AplicaConfiguracaoPhp(const QStringList& linhas) {
    for (QComboBox* c : {ComboBox14, ComboBox15, ComboBox17}) c->clear();
    // Same order as the first six entries in LinhasConfiguracaoPhp; the check boxes below follow
    // the order of the seven flags there.
    QLineEdit* edicoes[] = {Edit28, Edit13, Edit14, Edit15, Edit25, Edit26};
    for (int i = 0; i < 6; ++i) edicoes[i]->setText(linhas[i]);  // janela: caixas de linha (QLineEdit)
    QCheckBox* caixas[] = {CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox15, CheckBox16};
    for (int i = 0; i < 7; ++i) {
        int valor = 0;
        LeBandeira(linhas[6 + i], valor);
        // Zero unchecks the box and any other number checks it, so a line holding "2" or "-1"
        // counts as checked.
        caixas[i]->setChecked(valor != 0);
    }
    // setChecked doesn't emit clicked, so the panels are brought into line with the loaded flags
    // by hand.
    CheckBox15Click();
    CheckBox16Click();
    // Next row to fill in each of the two grids. They are counted apart, so "130" and "140" lines
    // may come mixed in the file.
    int detalhes = 0, edicao = 0;
    for (int i = kLinhasFixas; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        const QString tipo = l.left(3);
        // What follows the prefix, cut at kMaximoResto characters. Lines with a prefix other than
        // the four handled below are passed over without a message.
        const QString resto = l.mid(3, kMaximoResto);
        if (tipo == QLatin1String("110")) {
            // Adding the first entry to an empty QComboBox makes it the current one, so the
            // selection has to be cleared after the loop and not before it.
            ComboBox14->addItem(text::TextoParaJanela(resto));
        } else if (tipo == QLatin1String("120")) {
            // "110" belongs to the edition picker, ComboBox14, and "120" to the details picker,
            // ComboBox15, whereas among the grids the lower number, "130", is details and "140"
            // edition.
            ComboBox15->addItem(text::TextoParaJanela(resto));
        } else if ((tipo == QLatin1String("130") || tipo == QLatin1String("140")) && l.indexOf(QLatin1Char('#')) >= 3) {
            // The prefix itself has no '#', so the index test in the condition above only asks
            // whether there is a separator; a grid line without one is skipped.
            const bool det = tipo == QLatin1String("130");
            int& linha = det ? detalhes : edicao;
            QTableWidget* g = det ? StringGrid2 : StringGrid3;
            if (linha >= g->rowCount()) {
                // Shown once for each line too many: a file with eight "130" lines fills the six
                // rows and gives two messages. The lines after it are still read.
                ui::ShowMessage(det ? QStringLiteral("linha grid detalhes passou do limite")
                                    : QStringLiteral("linha grid edição passou do limite"));
                continue;
            }
            // Splits at the first '#'. In "130empresa#12" it is at index 10, so column 0 takes the
            // 7 characters from index 3, "empresa", and column 1 takes "12". A further '#' stays
            // in the second cell.
            const qsizetype cerquilha = l.indexOf(QLatin1Char('#'));
            PoeCelula(g, linha, 0, l.mid(3, cerquilha - 3));
            PoeCelula(g, linha, 1, l.mid(cerquilha + 1, kMaximoResto));
            ++linha;
        }
    }
    // None chosen: the pickers are filled again on the next entry from the
    // command page.
    ComboBox14->setCurrentIndex(-1);
    ComboBox15->setCurrentIndex(-1);
}

void TFrMontaSql::BitBtn21Click() {
    SaveDialog1.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    if (!SaveDialog1.Execute()) return;
    Rotinasgerais::GravaLinhasTexto(SaveDialog1.FileName, LinhasConfiguracaoPhp());
    registros::MarcaPreenchido(BitBtn21);
}

// Loads a settings file in stages: choose, read, check, ask, apply. The controls change only in
// the last stage, so leaving at any earlier point keeps the page as it was. A file that can't be
// read raises an error box through Conecta, while one with unusable content gets a plain message.
void TFrMontaSql::BitBtn50Click() {
    OpenDialog1.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    OpenDialog1.InitialDir = Rotinasgerais::PastaTmp();
    if (!OpenDialog1.Execute()) return;
    const QString arquivo = OpenDialog1.FileName;
    montasql::TextoArquivo texto;
    QString motivo;
    if (!montasql::LeTextoArquivo(arquivo, texto, motivo))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto: ") + motivo);
    // A file that is not a text or holds nothing changes nothing; a last line
    // without its end is named beside a refusal and after the settings are
    // taken.
    QString recusa;
    if (!texto.recusa.isEmpty()) {
        recusa = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado: ") + texto.recusa;
    } else if (texto.vazio) {
        recusa = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio");
    } else {
        // The checks run from coarse to fine, so the structure is examined only when there are
        // lines to examine. An unfinished last line may explain a refusal such as a missing line,
        // which is why the notice is added to it here.
        recusa = RecusaConfiguracaoPhp(texto.linhas);
        if (!recusa.isEmpty() && !texto.aviso.isEmpty()) recusa += QLatin1Char('\n') + texto.aviso;
    }
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa + QStringLiteral("\nnada foi alterado"));
        return;
    }
    // Refers to the list inside texto, which stays alive until the end of the method.
    const QStringList& linhas = texto.linhas;
    // The first line is the name typed in Edit28 when the file was saved. Reading it by index is
    // possible because the refusal check has already required 13 lines.
    if (!Rotinasgerais::Pergunta(QStringLiteral("le dados anteriormente salvos da consulta denominada ") +
                                 text::Cita(linhas[0])))
        return;
    AplicaConfiguracaoPhp(linhas);
    // Shown after the settings are applied, and not at all if the user answered no, since nothing
    // was loaded then.
    if (!texto.aviso.isEmpty()) ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" lido\n") + texto.aviso);
}
