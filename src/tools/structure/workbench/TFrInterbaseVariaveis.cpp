// The twenty-one names of "EDIÇÃO DE CAMPOS" kept as variables: the
// variable text (one value a line), the variable file of a table, and the
// groups of preserved variables of the tool database with their items.

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/QueryPool.h"
#include "text/Cp1252.h"
#include "text/ArquivoDeValores.h"
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "tools/structure/shell/ControlesPranchelo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include "text/EscritorArquivo.h"

namespace pranchelo {

namespace {

// Variable k's label, kept with it in the tool database.
const std::array<const char*, TFrInterbase::NumeroVariaveis>& Rotulos() {
    // Built once, on the first call. Position 0 is variable 1, and the order has to match the
    // control list in Controle, since a saved item pairs the label and the value by number alone.
    // Label 8, on restricting deletion, goes with CheckBox6, and label 21 with CheckBox2.
    static const std::array<const char*, TFrInterbase::NumeroVariaveis> r = {
        "Var. Tipo Operação",
        "Nome da Tabela",
        "Nome do GroupBox",
        "Nome do Label",
        "Nome do Edit Inicial",
        "Nome do DBGrid",
        "Nome da Função que Reabre a Consulta",
        "Restringir exclusão de registro desta tabela",
        "Nome da Tabela Dependente",
        "Campo da Tabela Dependente",
        "Nome da função PODE EXCLUIR",
        "Nome da fuçãoTem Registro Subordinado",
        "Nome do Form",
        "Nome do DataModule",
        "Nome Edit Focus",
        "Função Exibe Mensagem",
        "Nome Botão OK",
        "Nome Botão CANCELA",
        "TABELA SUBORDINADA - Nome do Edit",
        "TABELA SUBORDINADA - Nome do DBGrid Origem do Edit",
        "é tabela subordinada",
    };
    return r;
}

// Variable k's control, in the order of the list.
QWidget* Controle(const TFrInterbase& w, int k) {
    // This order is what the numbering means: line k of the text box, line k of a variable file
    // and the item named VAR_ plus k refer to the control at position k. Moving an entry would
    // make texts, files and groups already saved load into other controls.
    QWidget* const c[TFrInterbase::NumeroVariaveis] = {
        w.Edit26, w.Edit27, w.Edit28,    w.Edit30,    w.Edit31, w.Edit32, w.Edit33, w.CheckBox6, w.ComboBox1, w.ComboBox2, w.Edit34,
        w.Edit45, w.Edit37, w.Edit39,    w.Edit38,    w.Edit46, w.Edit40, w.Edit41, w.Edit35,    w.Edit36,    w.CheckBox2,
    };
    // A number outside 1 to 21 gives null. The casts of ValorVariavel and DefineVariavel then all
    // fail, so a read returns an empty string and a write does nothing.
    return k >= 1 && k <= TFrInterbase::NumeroVariaveis ? c[k - 1] : nullptr;
}

// The two semicolons separate the choices of a Qt file filter. Saving and opening share this list.
const QString kFiltroTxt = QStringLiteral("Arquivos txt (*.txt);;todos os arquivos (*.*)");

QStringList LinhasMemo(const QPlainTextEdit* m) {
    const QString t = m->toPlainText();
    // Splitting an empty text would give one empty line, so the empty box is answered apart with
    // no lines at all. A text ending in a line break still yields a last empty line: "a", a break,
    // "b" and a break give three entries.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// A variable's line holds at most this many characters.
constexpr int kMaximoLinhaVariavel = 999;

TdmdbPranchelo& Ferramenta() {
    // The module is reached through a global pointer that may still be null. Database work here
    // goes through this check, so a missing module surfaces as an error message and not as a null
    // dereference.
    if (!dmdbPranchelo) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados da ferramenta não criado"));
    return *dmdbPranchelo;
}

// A SET line of the panels' UPDATE texts: the column filled to 33, "= ".
QString Atribui(const char* coluna, const QString& valor) {
    // Only lays out the text, without quoting the value, so callers pass it already turned into an
    // SQL literal. "DESCRICAO" has 9 characters, so 24 spaces bring it to 33 before the equals
    // sign.
    return Rotinasgerais::CompletaDireita(QLatin1String(coluna), 33, QLatin1Char(' ')) + QStringLiteral("= ") + valor;
}


QLineEdit* Caixa(QWidget* pai, const char* nome, bool codigo = false) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    // A code box is both disabled and read-only. The panels later clear only the read-only flag,
    // so it stays disabled and the key it shows cannot be typed over, which matters because the
    // UPDATE takes its WHERE value from it.
    if (codigo) {
        e->setEnabled(false);
        e->setReadOnly(true);
    }
    return e;
}

QLabel* Rotulo(const char* texto, QWidget* campo) {
    // Created without a parent: the layout that receives the label gives it one, so a label made
    // here has to be added to a layout.
    auto* l = new QLabel(QString::fromUtf8(texto));
    l->setBuddy(campo);
    return l;
}

QWidget* SubPagina(ui::PageControl* pc, const char* nome) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    // Pages are later shown by index, so the order of these calls fixes the numbers used with
    // setActivePageIndex.
    pc->addPage(p, QLatin1String(nome));
    return p;
}

}  // namespace

// ------------------------------------------------------------ the pages

void TFrInterbase::MontaPaginasVariaveis() {
    {
        // The sub-page with the fields already exists at index 0. The pages added here follow it:
        // the text box is 1, the group's description 2 and the preserved variables 3. Inserting a
        // page between them means changing the indexes in the handlers.
        QWidget* p = SubPagina(PageControlTab3_8, "TabSheet3_8_2");
        auto* v = new QVBoxLayout(p);
        auto* barra = new QHBoxLayout;
        Button35 = Botao(p, "Button35", "Gravar");
        Button36 = Botao(p, "Button36", "Carregar");
        Button37 = Botao(p, "Button37", "Retornar");
        for (QPushButton* b : {Button35, Button36, Button37}) barra->addWidget(b);
        barra->addStretch();
        v->addLayout(barra);
        Memo45 = new QPlainTextEdit(QStringLiteral("Memo45"), p);
        Memo45->setObjectName(QStringLiteral("Memo45"));
        Memo45->setLineWrapMode(QPlainTextEdit::NoWrap);
        v->addWidget(Rotulo("Variáveis", Memo45));
        v->addWidget(Memo45, 1);
    }
    {
        QWidget* p = SubPagina(PageControlTab3_8, "TabSheet3_8_3");
        auto* v = new QVBoxLayout(p);
        auto* f = new QFormLayout;
        Edit47 = Caixa(p, "Edit47");
        f->addRow(Rotulo("DESCRIÇÃO:", Edit47), Edit47);
        v->addLayout(f);
        auto* barra = new QHBoxLayout;
        Button41 = Botao(p, "Button41", "Gravar");
        BitBtn66 = Botao(p, "BitBtn66", "&Retorna");
        barra->addWidget(Button41);
        barra->addWidget(BitBtn66);
        barra->addStretch();
        v->addLayout(barra);
        v->addStretch();
    }
    {
        QWidget* p = SubPagina(PageControlTab3_8, "TabSheet3_8_4");
        auto* v = new QVBoxLayout(p);
        auto* titulo = new QLabel(QStringLiteral("consulta variaveis preservadas"), p);
        // A second page control inside page 3, with the groups at index 0 and the items of the
        // chosen group at index 1. Showing either list therefore sets two indexes, the outer one
        // and this one.
        PageControlTab_3_8_4 = new ui::PageControl(p);
        PageControlTab_3_8_4->setObjectName(QStringLiteral("PageControlTab_3_8_4"));
        titulo->setBuddy(PageControlTab_3_8_4);
        v->addWidget(titulo);
        v->addWidget(PageControlTab_3_8_4, 1);

        QWidget* grupos = SubPagina(PageControlTab_3_8_4, "TabSheet3_8_4_1");
        auto* lg = new QVBoxLayout(grupos);
        auto* bg = new QHBoxLayout;
        BitBtn7 = Botao(grupos, "BitBtn7", "&Retorna");
        Button48 = Botao(grupos, "Button48", "Altera");
        Button49 = Botao(grupos, "Button49", "Ver");
        for (QPushButton* b : {BitBtn7, Button48, Button49}) bg->addWidget(b);
        bg->addStretch();
        lg->addLayout(bg);
        DBGrid25 = new ui::DBGrid(grupos);
        DBGrid25->setObjectName(QStringLiteral("DBGrid25"));
        lg->addWidget(Rotulo("Duplo clique na linha abaixo para ver os ítens do grupo", DBGrid25));
        lg->addWidget(DBGrid25, 1);
        GroupBox16 = new QGroupBox(QStringLiteral(" EDITA DADOS "), grupos);
        GroupBox16->setObjectName(QStringLiteral("GroupBox16"));
        {
            auto* f = new QFormLayout(GroupBox16);
            Label79 = new QLabel(GroupBox16);
            Label79->setObjectName(QStringLiteral("Label79"));
            f->addRow(Label79);
            Edit53 = Caixa(GroupBox16, "Edit53", true);
            f->addRow(Rotulo("CODIGO:", Edit53), Edit53);
            Edit54 = Caixa(GroupBox16, "Edit54");
            f->addRow(Rotulo("DESCRICAO:", Edit54), Edit54);
            auto* b = new QHBoxLayout;
            BitBtn11 = Botao(GroupBox16, "BitBtn11", "OK");
            BitBtn11->setDefault(true);
            BitBtn12 = Botao(GroupBox16, "BitBtn12", "&NÃO");
            b->addWidget(BitBtn11);
            b->addWidget(BitBtn12);
            f->addRow(b);
        }
        // Stays hidden until EditaDados_OpPresVarsGr finds a current row and fills the boxes.
        GroupBox16->setVisible(false);
        // As the items' panel: typed in only once "Altera" opens it.
        Edit54->setReadOnly(true);
        lg->addWidget(GroupBox16);

        QWidget* itens = SubPagina(PageControlTab_3_8_4, "TabSheet3_8_4_2");
        auto* li = new QVBoxLayout(itens);
        auto* bi = new QHBoxLayout;
        BitBtn8 = Botao(itens, "BitBtn8", "&Retorna");
        Button45 = Botao(itens, "Button45", "Altera");
        Button46 = Botao(itens, "Button46", "Ver");
        Button47 = Botao(itens, "Button47", "RECUPERA Variáveis Abaixo");
        Button43 = Botao(itens, "Button43", "DUPLICA Grupo e Vars Abaixo");
        for (QPushButton* b : {BitBtn8, Button45, Button46, Button47, Button43}) bi->addWidget(b);
        bi->addStretch();
        li->addLayout(bi);
        auto* grupo = new QGroupBox(QStringLiteral(" GRUPO "), itens);
        {
            auto* f = new QFormLayout(grupo);
            Label85 = new QLabel(grupo);
            Label85->setObjectName(QStringLiteral("Label85"));
            Label86 = new QLabel(grupo);
            Label86->setObjectName(QStringLiteral("Label86"));
            f->addRow(Rotulo("CÓDIGO:", Label85), Label85);
            f->addRow(Rotulo("DESCRIÇÃO:", Label86), Label86);
        }
        li->addWidget(grupo);
        DBGrid26 = new ui::DBGrid(itens);
        DBGrid26->setObjectName(QStringLiteral("DBGrid26"));
        li->addWidget(Rotulo("Ítens do grupo", DBGrid26));
        li->addWidget(DBGrid26, 1);
        GroupBox15 = new QGroupBox(QStringLiteral(" EDITA DADOS "), itens);
        GroupBox15->setObjectName(QStringLiteral("GroupBox15"));
        {
            auto* f = new QFormLayout(GroupBox15);
            Label69 = new QLabel(GroupBox15);
            Label69->setObjectName(QStringLiteral("Label69"));
            f->addRow(Label69);
            Edit48 = Caixa(GroupBox15, "Edit48", true);
            f->addRow(Rotulo("CODIGO:", Edit48), Edit48);
            Edit49 = Caixa(GroupBox15, "Edit49", true);
            f->addRow(Rotulo("COD_GR:", Edit49), Edit49);
            Edit50 = Caixa(GroupBox15, "Edit50");
            f->addRow(Rotulo("DESCRICAO:", Edit50), Edit50);
            Edit51 = Caixa(GroupBox15, "Edit51");
            f->addRow(Rotulo("NOME_VAR:", Edit51), Edit51);
            Edit52 = Caixa(GroupBox15, "Edit52");
            f->addRow(Rotulo("CONTEUDO_VAR:", Edit52), Edit52);
            auto* b = new QHBoxLayout;
            BitBtn9 = Botao(GroupBox15, "BitBtn9", "OK");
            BitBtn9->setDefault(true);
            BitBtn10 = Botao(GroupBox15, "BitBtn10", "&NÃO");
            b->addWidget(BitBtn9);
            b->addWidget(BitBtn10);
            f->addRow(b);
        }
        GroupBox15->setVisible(false);
        // Typed in only once "Altera" opens the panel for an alteration,
        // which its OK writes.
        for (QLineEdit* e : {Edit50, Edit51, Edit52}) e->setReadOnly(true);
        li->addWidget(GroupBox15);
        Rotinasgerais::EscondeAbas(PageControlTab_3_8_4);
        // The alteration panels, whose save is their "OK" (captioned
        // "ALTERA" by the operation), ask at every way out before an
        // alteration typed is dropped; "&NÃO" is their cancel.
        new registros::PainelDigitado(GroupBox16, BitBtn11, BitBtn12, QStringLiteral("grupo de variáveis preservadas"));
        new registros::PainelDigitado(GroupBox15, BitBtn9, BitBtn10, QStringLiteral("ítem de variáveis preservadas"));
    }
    // Takes index 4, after the pages that the handlers open by number.
    SubPagina(PageControlTab3_8, "TabSheet68");

    // Pairs each button with its handler. Button33, Button38, Button39, Button42 and Button44 are
    // not created in this method, so they must exist before it runs, or the connection would be
    // made on a missing button.
    const struct {
        QPushButton* botao;
        void (TFrInterbase::*acao)();
    } ligacoes[] = {
        {Button33, &TFrInterbase::Button33Click}, {Button35, &TFrInterbase::Button35Click},
        {Button36, &TFrInterbase::Button36Click}, {Button37, &TFrInterbase::Button37Click},
        {Button38, &TFrInterbase::Button38Click}, {Button39, &TFrInterbase::Button39Click},
        {Button44, &TFrInterbase::Button44Click}, {Button42, &TFrInterbase::Button42Click},
        {Button41, &TFrInterbase::Button41Click}, {BitBtn66, &TFrInterbase::BitBtn66Click},
        {BitBtn7, &TFrInterbase::BitBtn7Click},   {Button48, &TFrInterbase::Button48Click},
        {Button49, &TFrInterbase::Button49Click}, {BitBtn11, &TFrInterbase::BitBtn11Click},
        {BitBtn12, &TFrInterbase::BitBtn12Click}, {BitBtn8, &TFrInterbase::BitBtn8Click},
        {Button45, &TFrInterbase::Button45Click}, {Button46, &TFrInterbase::Button46Click},
        {Button47, &TFrInterbase::Button47Click}, {Button43, &TFrInterbase::Button43Click},
        {BitBtn9, &TFrInterbase::BitBtn9Click},   {BitBtn10, &TFrInterbase::BitBtn10Click},
    };
    for (const auto& l : ligacoes) {
        const auto acao = l.acao;
        // The member pointer is captured by value because the loop entry is gone when the click
        // comes. The lambda takes no argument, which drops the checked flag of the signal, and the
        // form as context ends the connection when it is destroyed.
        connect(l.botao, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
    }
    connect(DBGrid25, &QAbstractItemView::doubleClicked, this, [this] { DBGrid25DblClick(); });
}

// ------------------------------------------------------------ the variables

QString TFrInterbase::RotuloVariavel(int k) {
    // The label is stored in UTF-8 and numbered from 1, so variable 1 reads position 0. Outside
    // the range the result is a null string, not an error.
    return k >= 1 && k <= NumeroVariaveis ? QString::fromUtf8(Rotulos()[size_t(k - 1)]) : QString();
}

QString TFrInterbase::ValorVariavel(int k) const {
    // The kind of control decides how the value is read, and a check box becomes text through
    // TextoBool. The text box, the variable file and the saved items thus all carry plain strings.
    QWidget* c = Controle(*this, k);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* b = qobject_cast<QComboBox*>(c)) return b->currentText();
    if (auto* x = qobject_cast<QCheckBox*>(c)) return TextoBool(x->isChecked());
    return QString();
}

void TFrInterbase::DefineVariavel(int k, const QString& valor, bool exata) {
    // The counterpart of ValorVariavel. With exata only the exact text "true" checks a box, so
    // "TRUE" or "1" leaves it unchecked; without it, BoolDoTexto decides. Groups recovered from
    // the database use the exact form, while the text box and the file use the other.
    QWidget* c = Controle(*this, k);
    if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(valor);
    else if (auto* b = qobject_cast<QComboBox*>(c)) b->setEditText(valor);
    // The deletion boxes' rule runs when a box is set here too.
    else if (auto* x = qobject_cast<QCheckBox*>(c)) x->setChecked(exata ? valor == QLatin1String("true") : BoolDoTexto(valor));
}

void TFrInterbase::PassaVariaveisParaTexto() {
    QStringList l;
    // Exactly 21 lines are produced, because an empty value still adds its empty line. Skipping
    // empty values would shift the following ones to the wrong variable when the text is read
    // back.
    for (int k = 1; k <= NumeroVariaveis; ++k) l << ValorVariavel(k);
    // The box is edited and read back: the values, one a line, are those of
    // the variables' line boxes (at most 32767 characters each), which the
    // box holds whole.
    ui::PoeTextoEditavel(Memo45, l.join(QLatin1Char('\n')));
    PageControlTab3_8->setActivePageIndex(1);
}

namespace {

// "Textos C++" at the page "EDIÇÃO DE CAMPOS", on its first sub-page.
void MostraEdicao(TFrInterbase& w) {
    w.PageControl1->setActivePage(w.TabTextosCpp);
    QWidget* pagina = w.PageControlTab3_8->parentWidget();
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent, not its parent. When the page sits in anything else the cast gives null and
    // only the outer page and the sub-page are selected.
    if (auto* paginas = qobject_cast<QTabWidget*>(pagina->parentWidget() ? pagina->parentWidget()->parentWidget() : nullptr))
        paginas->setCurrentWidget(pagina);
    w.PageControlTab3_8->setActivePageIndex(0);
}

}  // namespace

void TFrInterbase::PassaTextoParaVariaveis() {
    const QStringList l = LinhasMemo(Memo45);
    // Reading past the last line with value() gives an empty string. With 3 lines in the box,
    // variables 4 to 21 are therefore set from an empty text, and lines after the 21st are
    // ignored.
    for (int k = 1; k <= NumeroVariaveis; ++k) DefineVariavel(k, l.value(k - 1));
    MostraEdicao(*this);
}

void TFrInterbase::ApagaVariaveis() {
    for (int k = 1; k <= NumeroVariaveis; ++k) {
        QWidget* c = Controle(*this, k);
        // A check box fails both casts and is left alone by the loop, which is why the two of them
        // are unchecked by name afterwards. A new check box in the list would need its own line
        // there.
        if (auto* e = qobject_cast<QLineEdit*>(c)) e->clear();
        else if (auto* b = qobject_cast<QComboBox*>(c)) b->setEditText(QString());
    }
    CheckBox6->setChecked(false);
    CheckBox2->setChecked(false);
}

QString TFrInterbase::NomeArquivoVariaveis() const {
    QString nome = TabelaAtual;
    // An extension of the table's name gives way to ".txt".
    const int ponto = int(nome.lastIndexOf(QLatin1Char('.')));
    // Only the last extension is cut: "CLIENTE.DB" gives EDITA_DADOS_CLIENTE.txt, and "A.B.DB"
    // keeps "A.B". A name without a dot is used whole.
    if (ponto >= 0) nome = nome.left(ponto);
    return Rotinasgerais::PastaExportaTxt() + QDir::separator() +
           text::NomeArquivoDeTexto(QStringLiteral("EDITA_DADOS_") + nome + QStringLiteral(".txt"));
}

void TFrInterbase::Button33Click() { PassaVariaveisParaTexto(); }

void TFrInterbase::Button35Click() {
    const QString escolhido =
        ui::dialogs().SaveFile(QStringLiteral("Gravar"), Rotinasgerais::PastaExportaTxt(), NomeArquivoVariaveis(), kFiltroTxt,
                               QStringLiteral("txt"));
    // An empty name means the dialog was cancelled, and nothing is written.
    if (escolhido.isEmpty()) return;
    // Writes the lines of the text box, not the fields. Changes made to the fields after they were
    // passed to the text reach the file only if they are passed again.
    Rotinasgerais::GravaLinhasTexto(escolhido, LinhasMemo(Memo45));
    // Runs after the write, so a write that throws does not reach the mark.
    registros::MarcaPreenchido(Memo45);
}

void TFrInterbase::Button36Click() {
    ApagaVariaveis();
    PassaTextoParaVariaveis();
}

// Goes back to the fields without reading the text box, so what was typed there does not reach the
// variables. Button36Click is the way back that does read it.
void TFrInterbase::Button37Click() { MostraEdicao(*this); }

void TFrInterbase::Button38Click() {
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("Recupera"), Rotinasgerais::PastaExportaTxt(), kFiltroTxt,
                                                     NomeArquivoVariaveis());
    if (escolhido.isEmpty()) return;
    // The file is read and judged in full before any control is touched, and its lines go straight
    // to the variables without passing through Memo45.
    text::ValoresDoArquivo lido;
    if (!text::LeArquivoDeValores(escolhido, kMaximoLinhaVariavel, lido)) {
        ui::ShowMessage(QStringLiteral("arquivo ") + escolhido + QStringLiteral(" não pode ser aberto"));
        return;
    }
    // A NUL inside a line, or a line too long for a variable: no variable
    // changes.
    if (!lido.recusa.isEmpty()) {
        ui::ShowMessage(QStringLiteral("arquivo ") + escolhido + QStringLiteral(" recusado, nenhuma variável foi lida: ") +
                        lido.recusa);
        return;
    }
    // Clearing matters because the loop stops at the end of the file. With 5 lines, variables 1 to
    // 5 are set and 6 to 21 stay empty or unchecked, keeping nothing from before.
    ApagaVariaveis();
    for (int k = 1; k <= NumeroVariaveis && k <= lido.linhas.size(); ++k) DefineVariavel(k, lido.linhas[k - 1]);
    // A last line without its end is taken as the others and named when it
    // gave a variable; a file written in UTF-8 is named too.
    QStringList avisos = lido.avisos;
    // With 21 lines the last one fills variable 21 and its warning is kept. With 22 the last line
    // filled nothing, so the warning is dropped. The warnings are shown after the variables are
    // already set.
    if (!lido.aviso.isEmpty() && lido.linhas.size() <= NumeroVariaveis) avisos.prepend(lido.aviso);
    if (!avisos.isEmpty()) ui::ShowMessage(avisos.join(QLatin1Char('\n')));
}

void TFrInterbase::Button39Click() { ApagaVariaveis(); }

// ------------------------------------------------------------ the tool database

void TFrInterbase::Button44Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("salva os dados para posterior reuso"))) return;
    // Only proposes a description made of the table name, date and time, and opens the page where
    // it can be changed. Nothing is written until Button41Click.
    Edit47->setText(QStringLiteral("Edita Dados Tabela ") + Edit27->text() + QLatin1Char(' ') + Rotinasgerais::DataAtualTexto() +
                    QStringLiteral(" às ") + Rotinasgerais::HoraAtualTexto());
    PageControlTab3_8->setActivePageIndex(2);
}

void TFrInterbase::Button41Click() {
    if (Edit47->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("digite um nome para indicar o grupo de variáveis"));
        return;
    }
    // If the write throws, the page change below is skipped, so the description stays on screen
    // and can be tried again.
    GravaGrupoVariaveis();
    PageControlTab3_8->setActivePageIndex(0);
}

void TFrInterbase::BitBtn66Click() { PageControlTab3_8->setActivePageIndex(0); }

void TFrInterbase::GravaGrupoVariaveis() {
    // The group and its items are written together: a failing item leaves
    // neither.
    Ferramenta().Unidade([this] {
        // The group goes first because its new key is needed by the items.
        const QString grupo = InsereGrupoVariaveis(Edit47->text());
        // The values are read from the controls at this moment. Variable 7 is stored with its
        // label as the description and VAR_007 as its name; the zeros keep the names in numeric
        // order when sorted as text, with VAR_009 before VAR_010.
        for (int k = 1; k <= NumeroVariaveis; ++k)
            InsereItemVariavel(grupo, RotuloVariavel(k), ValorVariavel(k), QStringLiteral("VAR_") + Rotinasgerais::IntComZeros(k, 3));
    });
    // Reached only when the whole unit ended without an exception.
    ui::ShowMessage(QStringLiteral("variáveis salvas"));
}

QString TFrInterbase::InsereGrupoVariaveis(const QString& descricao) {
    TdmdbPranchelo& m = Ferramenta();
    // The key is taken just before the insert and returned as text, the form in which items hold
    // COD_GR. This method opens no unit of its own: both GravaGrupoVariaveis and Button43Click
    // call it inside one, so that the group and its items stand or fall together.
    const int chave = m.ProximoCodigo(QStringLiteral("A_01VARIAVEIS_GR"));
    m.EnviaComandoDb({QStringLiteral("INSERT INTO A_01VARIAVEIS_GR"), QStringLiteral("("), QStringLiteral("CODIGO,"),
                      QStringLiteral("DESCRICAO"), QStringLiteral(")"), QStringLiteral("VALUES ("),
                      Rotinasgerais::TrataNumeroFirebird(Rotinasgerais::Str(chave)) + QLatin1Char(','),
                      Rotinasgerais::TrataStringFirebird(descricao), QStringLiteral(")")});
    return Rotinasgerais::Str(chave);
}

void TFrInterbase::InsereItemVariavel(const QString& grupo, const QString& rotulo, const QString& valor, const QString& nome) {
    // The parameters are all strings, so swapped arguments would still compile: rotulo goes to
    // DESCRICAO and nome to NOME_VAR. The item has no key yet, since GravaItemVariavel assigns it.
    TPrancheloPresVarItens item;
    item.COD_GR = grupo;
    item.DESCRICAO = rotulo;
    item.NOME_VAR = nome;
    item.CONTEUDO_VAR = valor;
    GravaItemVariavel(item);
}

void TFrInterbase::GravaItemVariavel(const TPrancheloPresVarItens& item) {
    TdmdbPranchelo& m = Ferramenta();
    // A new key is taken for each item, whether it comes from the controls or from a copied row.
    // The other values pass through the number and string conversions because they are placed
    // directly in the SQL text.
    const int chave = m.ProximoCodigo(QStringLiteral("A_02VARIAVEIS_ITENS"));
    m.EnviaComandoDb({QStringLiteral("INSERT INTO A_02VARIAVEIS_ITENS"), QStringLiteral("("), QStringLiteral("CODIGO,"),
                      QStringLiteral("COD_GR,"), QStringLiteral("DESCRICAO,"), QStringLiteral("NOME_VAR,"),
                      QStringLiteral("CONTEUDO_VAR"), QStringLiteral(")"), QStringLiteral("VALUES ("),
                      Rotinasgerais::TrataNumeroFirebird(Rotinasgerais::Str(chave)) + QLatin1Char(','),
                      Rotinasgerais::TrataNumeroFirebird(item.COD_GR) + QLatin1Char(','),
                      Rotinasgerais::TrataStringFirebird(item.DESCRICAO) + QLatin1Char(','),
                      Rotinasgerais::TrataStringFirebird(item.NOME_VAR) + QLatin1Char(','),
                      Rotinasgerais::TrataStringFirebird(item.CONTEUDO_VAR), QStringLiteral(")")});
}

TPrancheloPresVarItens TFrInterbase::CopiaItemVariavel(const QString& grupo, const fb::Query& dados) const {
    // Reads the row the query is on and does not move it, so advancing is up to the caller. The
    // source's CODIGO is left out and COD_GR is replaced by the new group, which detaches the copy
    // from the original.
    TPrancheloPresVarItens item;
    item.COD_GR = grupo;
    item.DESCRICAO = dados.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    item.NOME_VAR = dados.FieldByName(QStringLiteral("NOME_VAR")).AsString();
    item.CONTEUDO_VAR = dados.FieldByName(QStringLiteral("CONTEUDO_VAR")).AsString();
    return item;
}

void TFrInterbase::Button42Click() { AbreGruposVariaveis(QString()); }

void TFrInterbase::AbreGruposVariaveis(const QString& ordem) {
    TdmdbPranchelo& m = Ferramenta();
    // The grid lets go of its previous data before a new query is attached to it.
    m.LiberaGrade(DBGrid25);
    DBGrid25->setDataSource(m.CsVariavPreserv_Gr(ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid25, 700);
    PageControlTab3_8->setActivePageIndex(3);
    PageControlTab_3_8_4->setActivePageIndex(0);
}

void TFrInterbase::DBGrid25DblClick() { AbreItensVariaveis(QString()); }

void TFrInterbase::AbreItensVariaveis(const QString& ordem) {
    TdmdbPranchelo& m = Ferramenta();
    fb::Query* grupos = DBGrid25->DataSet();
    // The group is the current row of DBGrid25, so that grid has to stay open while the items are
    // shown. Without a current row the code and the description are empty, and the items are asked
    // for with an empty code.
    const bool temLinha = grupos && grupos->Active() && !grupos->IsEmpty();
    const QString codigo = temLinha ? grupos->FieldByName(QStringLiteral("CODIGO")).AsString() : QString();
    const QString descricao = temLinha ? grupos->FieldByName(QStringLiteral("DESCRICAO")).AsString() : QString();
    m.LiberaGrade(DBGrid26);
    DBGrid26->setDataSource(m.CsVariavPreserv_Itens(codigo, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid26, 400);
    Label85->setText(text::TextoParaJanela(codigo));
    Label86->setText(text::TextoParaJanela(descricao));
    // Both indexes are set, so the items appear whichever page was showing before, as when the
    // list is reopened after an alteration.
    PageControlTab3_8->setActivePageIndex(3);
    PageControlTab_3_8_4->setActivePageIndex(1);
}

namespace {

// Reopens a grid by abre and puts it back on the row and column it was on.
void Reabre(ui::DBGrid* grade, const std::function<void()>& abre) {
    const int coluna = grade->SelectedIndex();
    fb::Query* antes = grade->DataSet();
    const bool tinha = antes && antes->Active() && !antes->IsEmpty();
    // The bookmark has to be taken before abre runs, because reopening releases the grid's data.
    // The 0 is only a filler: it is not used when there was no row.
    const fb::Query::Bookmark marca = tinha ? antes->GetBookmark() : 0;
    abre();
    // The data set is asked for again, since abre attached a new one and the old pointer may no
    // longer be valid. If the bookmarked row is gone, the grid stays where the opening left it,
    // and the column is restored in either case.
    fb::Query* q = grade->DataSet();
    if (tinha && q && q->BookmarkValid(marca)) q->GotoBookmark(marca);
    grade->setSelectedIndex(coluna);
}

}  // namespace

void TFrInterbase::ReabreGruposVariaveis(const QString& ordem) {
    Reabre(DBGrid25, [&] { AbreGruposVariaveis(ordem); });
}

void TFrInterbase::ReabreItensVariaveis(const QString& ordem) {
    // AbreItensVariaveis takes the group from DBGrid25 again. That grid is not touched here, so
    // the same group's items come back.
    Reabre(DBGrid26, [&] { AbreItensVariaveis(ordem); });
}

void TFrInterbase::BitBtn7Click() {
    // Leaving the preserved variables releases the groups' grid. BitBtn8Click releases only the
    // items' grid, because the list of groups it returns to must keep its row.
    Ferramenta().LiberaGrade(DBGrid25);
    PageControlTab3_8->setActivePageIndex(0);
}

void TFrInterbase::BitBtn8Click() {
    Ferramenta().LiberaGrade(DBGrid26);
    PageControlTab_3_8_4->setActivePageIndex(0);
}

void TFrInterbase::Button47Click() {
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("passa as informações abaixo para a tela de Criação de texto para edição de registros")))
        return;
    // Read whole first: a group short of items changes no variable.
    QStringList valores;
    fb::Query* q = DBGrid26->DataSet();
    if (q && q->Active())
        for (q->First(); !q->Eof() && valores.size() < NumeroVariaveis; q->Next())
            valores << q->FieldByName(QStringLiteral("CONTEUDO_VAR")).AsString();
    // With 18 items read, the error names variable 19, the first one without a value. It is thrown
    // before any control changes.
    if (valores.size() < NumeroVariaveis)
        throw Rotinasgerais::Erro(
            QStringLiteral("erro rotina TFrInterbase::Button47Click: fim de arquivo atingido antes de pegar conteúdo da variável ") +
            Rotinasgerais::Str(valores.size() + 1));
    for (int k = 1; k <= NumeroVariaveis; ++k) DefineVariavel(k, valores[k - 1], true);
    TdmdbPranchelo& m = Ferramenta();
    // The grids can be released now because the values were already copied to the list.
    m.LiberaGrade(DBGrid25);
    m.LiberaGrade(DBGrid26);
    PageControlTab3_8->setActivePageIndex(0);
    ui::ShowMessage(QStringLiteral("variáveis recuperadas"));
}

void TFrInterbase::Button43Click() {
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("duplica as informações abaixo para NOVO GRUPO E ÍTENS de variáveis preservadas")))
        return;
    fb::Query* grupos = DBGrid25->DataSet();
    // The copy's description starts with that of the current group. Without a current row it
    // starts empty and only the part with the date and time remains.
    const QString origem =
        grupos && grupos->Active() && !grupos->IsEmpty() ? grupos->FieldByName(QStringLiteral("DESCRICAO")).AsString() : QString();
    const QString descricao = origem + QStringLiteral(" duplicado em ") + Rotinasgerais::DataAtualTexto() + QStringLiteral(" às ") +
                              Rotinasgerais::HoraAtualTexto();
    fb::Query* q = DBGrid26->DataSet();
    // The new group and its items together: a group short of items leaves
    // no copy behind.
    Ferramenta().Unidade([&] {
        const QString grupo = InsereGrupoVariaveis(descricao);
        // The rows may have been left anywhere by the user, so the copy starts again from the
        // first one.
        if (q && q->Active()) q->First();
        for (int k = 1; k <= NumeroVariaveis; ++k) {
            // Checked before each copy. With 20 items, the advance after the 20th reaches the end
            // and the pass for variable 21 throws, which leaves the unit and undoes the group
            // already inserted.
            if (!q || !q->Active() || q->Eof())
                throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrInterbase::Button43Click: fim de arquivo atingido antes "
                                                         "de pegar conteúdo da variável ") +
                                          Rotinasgerais::Str(k));
            // Labels and names come from the source row, not from the fixed label list, so
            // descriptions altered in the items' panel are carried to the copy.
            GravaItemVariavel(CopiaItemVariavel(grupo, *q));
            // No advance after the last item, so a group of exactly 21 ends on its last row and
            // not past the end.
            if (k < NumeroVariaveis) q->Next();
        }
    });
    AbreGruposVariaveis(QString());
}

// The group's panel.

void TFrInterbase::Button48Click() {
    // 2 is an alteration and 4 a view. The value must be set before the panel is opened at the end
    // of this method, since it decides which boxes stay editable, and BitBtn11Click writes only
    // when it is 2.
    OpPresVarsGr = 2;
    BitBtn11->setText(QStringLiteral("ALTERA"));
    BitBtn11->setVisible(true);
    BitBtn12->setText(QStringLiteral("Desiste"));
    // This caption is also used in the confirmation question of BitBtn11Click, so changing it
    // changes the question too.
    Label79->setText(QStringLiteral("ALTERA DADOS"));
    EditaDados_OpPresVarsGr();
}

void TFrInterbase::Button49Click() {
    OpPresVarsGr = 4;
    BitBtn11->setText(QStringLiteral("CONSULTA"));
    BitBtn11->setVisible(false);
    BitBtn12->setText(QStringLiteral("Volta"));
    Label79->setText(QStringLiteral("CONSULTA DADOS"));
    EditaDados_OpPresVarsGr();
}

void TFrInterbase::EditaDados_OpPresVarsGr() {
    // Undoes what an earlier view left behind, so an alteration after a view can be typed and
    // saved. Edit53 remains disabled even with its read-only flag off.
    Edit53->setReadOnly(false);
    Edit54->setReadOnly(false);
    BitBtn11->setVisible(true);
    fb::Query* q = DBGrid25->DataSet();
    // Covers a grid without data, a closed query, an empty list and a row with a null code. The
    // panel is not filled or opened by this call, so no UPDATE can be built from a row without a
    // key.
    if (!q || !q->Active() || q->IsEmpty() || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::ShowMessage(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // The boxes hold a copy of the row. The UPDATE uses the code kept in Edit53, so moving to
    // another row in the grid while the panel is open does not change which group is written.
    Edit53->setText(q->FieldByName(QStringLiteral("CODIGO")).AsString());
    Edit54->setText(q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    GroupBox16->setVisible(true);
    if (OpPresVarsGr == 2) Edit54->setFocus();
    else if (OpPresVarsGr == 4) {
        Edit53->setReadOnly(true);
        Edit54->setReadOnly(true);
        BitBtn11->setVisible(false);
    }
}

void TFrInterbase::BitBtn11Click() {
    // Only an alteration shows the button.
    if (OpPresVarsGr != 2 || !BitBtn11->isVisibleTo(GroupBox16)) return;
    // An exception leaves the panel open with the typed text, because the line that hides it is
    // not reached, and the rethrown error names the routine. Answering no to the question closes
    // the panel without writing.
    try {
        if (Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label79->text() +
                                    QStringLiteral(". Confirma esta operação"))) {
            Ferramenta().EnviaComando(QStringList{QStringLiteral("UPDATE A_01VARIAVEIS_GR"), QStringLiteral("SET"),
                                                  Atribui("DESCRICAO", Rotinasgerais::TrataStringFirebird(Edit54->text())),
                                                  QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(Edit53->text())}
                                          .join(QStringLiteral("\r\n")));
            // The list is queried again only after the UPDATE, so the grid shows the new
            // description while keeping its row and column.
            ReabreGruposVariaveis(QString());
        }
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA FrInterbase::BitBtn11: ") + consulta::TextoDoErro(e));
    }
    GroupBox16->setVisible(false);
}

void TFrInterbase::BitBtn12Click() { GroupBox16->setVisible(false); }

// The item's panel.

void TFrInterbase::Button45Click() {
    // Same codes as in the group's panel, 2 to alter and 4 to view, but in a separate field, so
    // the two panels do not change each other's mode.
    OpPresVarsItens = 2;
    BitBtn9->setText(QStringLiteral("ALTERA"));
    BitBtn9->setVisible(true);
    BitBtn10->setText(QStringLiteral("Desiste"));
    Label69->setText(QStringLiteral("ALTERA DADOS"));
    EditaDados_OpPresVarsItens();
}

void TFrInterbase::Button46Click() {
    OpPresVarsItens = 4;
    BitBtn9->setText(QStringLiteral("CONSULTA"));
    BitBtn9->setVisible(false);
    BitBtn10->setText(QStringLiteral("Volta"));
    Label69->setText(QStringLiteral("CONSULTA DADOS"));
    EditaDados_OpPresVarsItens();
}

void TFrInterbase::EditaDados_OpPresVarsItens() {
    // Runs parallel to the column names below: position 0 is CODIGO in Edit48 and position 4 is
    // CONTEUDO_VAR in Edit52. Both lists have to be changed together, along with the count of 5 in
    // the loop.
    QLineEdit* const edits[] = {Edit48, Edit49, Edit50, Edit51, Edit52};
    for (QLineEdit* e : edits) e->setReadOnly(false);
    BitBtn9->setVisible(true);
    fb::Query* q = DBGrid26->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::ShowMessage(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const char* const colunas[] = {"CODIGO", "COD_GR", "DESCRICAO", "NOME_VAR", "CONTEUDO_VAR"};
    for (int i = 0; i < 5; ++i) edits[i]->setText(q->FieldByName(QLatin1String(colunas[i])).AsString());  // janela: caixas de linha (QLineEdit)
    GroupBox15->setVisible(true);
    // Edit50 is the first box that can be typed in, as the two code boxes before it are disabled.
    if (OpPresVarsItens == 2) Edit50->setFocus();
    else if (OpPresVarsItens == 4) {
        for (QLineEdit* e : edits) e->setReadOnly(true);
        BitBtn9->setVisible(false);
    }
}

void TFrInterbase::BitBtn9Click() {
    // isVisibleTo asks whether the button would show if its panel did, so the test follows the
    // button's own setting and not whether the page is on screen. In a view it is hidden and the
    // method leaves without asking.
    if (OpPresVarsItens != 2 || !BitBtn9->isVisibleTo(GroupBox15)) return;
    try {
        if (Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label69->text() +
                                    QStringLiteral(". Confirma esta operação"))) {
            // All four columns are written, changed or not. COD_GR comes from its disabled box, so
            // the item stays in the group it was loaded from. The last assignment has no comma, so
            // a column added after CONTEUDO_VAR needs one placed before it.
            Ferramenta().EnviaComando(
                QStringList{QStringLiteral("UPDATE A_02VARIAVEIS_ITENS"), QStringLiteral("SET"),
                            Atribui("COD_GR", Rotinasgerais::TrataNumeroFirebird(Edit49->text())) + QLatin1Char(','),
                            Atribui("DESCRICAO", Rotinasgerais::TrataStringFirebird(Edit50->text())) + QLatin1Char(','),
                            Atribui("NOME_VAR", Rotinasgerais::TrataStringFirebird(Edit51->text())) + QLatin1Char(','),
                            Atribui("CONTEUDO_VAR", Rotinasgerais::TrataStringFirebird(Edit52->text())),
                            QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(Edit48->text())}
                    .join(QStringLiteral("\r\n")));
            // Runs after the UPDATE and goes back to the same item, so several items can be
            // altered in turn without finding the place again.
            ReabreItensVariaveis(QString());
        }
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA FrInterbase::BitBtn9: ") + consulta::TextoDoErro(e));
    }
    GroupBox15->setVisible(false);
}

void TFrInterbase::BitBtn10Click() { GroupBox15->setVisible(false); }

}  // namespace pranchelo
