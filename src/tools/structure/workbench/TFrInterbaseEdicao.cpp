// The page "EDIÇÃO DE CAMPOS" of the workbench: the names typed for a
// register window of another program, the dependent-table choice, the rule
// that keeps the two deletion boxes apart and the checks of "Cria textos 2".
// The texts themselves are in TFrInterbaseTextosEdicao.cpp.

#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "text/BrFormat.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "tools/structure/shell/ControlesPranchelo.h"
#include "text/ItensNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pranchelo {

namespace {

// The text goes through UTF-8 because these literals hold accented letters; the object name goes
// through Latin-1, so it has to stay plain ASCII. The parent owns the box, and the fields of the
// window only point to it.
QLineEdit* Caixa(QWidget* pai, const char* nome, const char* texto) {
    auto* e = new QLineEdit(QString::fromUtf8(texto), pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}


// The state is set before the caller connects anything to the box, so the initial tick runs none
// of the click handlers.
QCheckBox* Caixinha(QWidget* pai, const char* nome, const char* texto, bool marcada) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

// The label is made without a parent. The layout it is added to gives it one, so a label that is
// never put in a layout would stay unowned.
QLabel* Rotulo(const char* texto, QWidget* campo) {
    auto* l = new QLabel(QString::fromUtf8(texto));
    l->setBuddy(campo);
    return l;
}

}  // namespace

// Creates the widgets that the click handlers below read without testing them for null, so it has
// to run before any of those handlers. The steps go from the form to the other pages and then to
// the connections, which come last so that no handler meets a half-built page.
void TFrInterbase::MontaPaginaEdicaoCampos(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    PageControlTab3_8 = new ui::PageControl(pagina);
    PageControlTab3_8->setObjectName(QStringLiteral("PageControlTab3_8"));
    v->addWidget(PageControlTab3_8);
    TabSheet3_8_1 = new QWidget;
    TabSheet3_8_1->setObjectName(QStringLiteral("TabSheet3_8_1"));
    PageControlTab3_8->addPage(TabSheet3_8_1, QStringLiteral("TabSheet3_8_1"));

    // Two columns: the form on the left takes the width it needs, and the text area on the right,
    // added with a stretch of 1, takes the rest.
    auto* h = new QHBoxLayout(TabSheet3_8_1);
    auto* esquerda = new QVBoxLayout;
    h->addLayout(esquerda);
    auto* titulo = new QLabel(QStringLiteral("<b>Cria textos para editar registros</b>"), TabSheet3_8_1);
    esquerda->addWidget(titulo);

    QWidget* p = TabSheet3_8_1;
    auto* f = new QFormLayout;
    Edit26 = Caixa(p, "Edit26", "OpCadastro");
    f->addRow(Rotulo("Variável tipo Operação", Edit26), Edit26);
    Edit27 = Caixa(p, "Edit27", "TabEstab");
    Button19 = Botao(p, "Button19", "<----");
    {
        auto* linha = new QHBoxLayout;
        linha->addWidget(Edit27, 1);
        linha->addWidget(Button19);
        f->addRow(Rotulo("Nome da Tabela", Edit27), linha);
    }
    Edit28 = Caixa(p, "Edit28", "GroupBox17");
    f->addRow(Rotulo("Nome do GroupBox", Edit28), Edit28);
    Edit30 = Caixa(p, "Edit30", "Label30");
    f->addRow(Rotulo("Nome do Label", Edit30), Edit30);
    // The number of the first edit box. Button20Click turns it into an integer and counts upward
    // from it to know which edit names are acceptable.
    Edit31 = Caixa(p, "Edit31", "5");
    f->addRow(Rotulo("Número do Edit Inicial", Edit31), Edit31);
    Edit32 = Caixa(p, "Edit32", "DBGrid3");
    f->addRow(Rotulo("Nome do DBGrid", Edit32), Edit32);
    Edit33 = Caixa(p, "Edit33", "AbreTabEstab");
    f->addRow(Rotulo("Nome da Função que reabre a consulta", Edit33), Edit33);
    Edit37 = Caixa(p, "Edit37", "FrCadastros");
    f->addRow(Rotulo("Nome do Form", Edit37), Edit37);
    Edit39 = Caixa(p, "Edit39", "dmarquivos");
    f->addRow(Rotulo("Nome do DataModule", Edit39), Edit39);
    Edit38 = Caixa(p, "Edit38", "Edit6");
    f->addRow(Rotulo("Nome Edit Focus", Edit38), Edit38);
    Edit40 = Caixa(p, "Edit40", "BitBtn1");
    f->addRow(Rotulo("Nome Botão OK", Edit40), Edit40);
    Edit41 = Caixa(p, "Edit41", "BitBtn2");
    f->addRow(Rotulo("Nome Botão CANCELA", Edit41), Edit41);
    Edit46 = Caixa(p, "Edit46", "FrMens");
    f->addRow(Rotulo("Função Mensagem", Edit46), Edit46);
    esquerda->addLayout(f);

    auto* subordinada = new QGroupBox(QStringLiteral(" TABELA SUBORDINADA "), p);
    {
        auto* g = new QFormLayout(subordinada);
        CheckBox2 = Caixinha(subordinada, "CheckBox2", "é tabela subordinada", false);
        g->addRow(CheckBox2);
        // Compared with the range that starts at Edit31. With the initial values, Edit6 is one
        // past Edit5, so it passes only when the grid's open query has at least one field.
        Edit35 = Caixa(subordinada, "Edit35", "Edit6");
        g->addRow(Rotulo("EDIT:", Edit35), Edit35);
        Edit36 = Caixa(subordinada, "Edit36", "DBGrid2");
        g->addRow(Rotulo("DBGrid origem:", Edit36), Edit36);
    }
    esquerda->addWidget(subordinada);

    auto* exclusao = new QGroupBox(QStringLiteral(" NÃO PODE EXCLUIR REGISTRO SE: "), p);
    {
        auto* g = new QVBoxLayout(exclusao);
        // Starts on while CheckBox7 starts off, so the page opens in a state that the two click
        // handlers accept. Both boxes may be off, but not both on.
        CheckBox6 = Caixinha(exclusao, "CheckBox6", "Restringir exclusão de registro desta tabela", true);
        g->addWidget(CheckBox6);
        auto* dependente = new QGroupBox(QStringLiteral(" Tabela Dependente"), exclusao);
        auto* d = new QFormLayout(dependente);
        ComboBox1 = new QComboBox(dependente);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        // Besides letting a name be typed, this gives the combo box its line edit. Without it
        // lineEdit() returns null and the textEdited connection further down would have no sender.
        ComboBox1->setEditable(true);
        // This entry makes the table name non-empty from the start, while ComboBox2 starts with no
        // entry. With CheckBox6 on, "Cria textos 2" therefore stops at the missing field until one
        // is typed or listed.
        ComboBox1->addItem(QStringLiteral("TABELA_SUBORDIN"));
        Button25 = Botao(dependente, "Button25", "<<<");
        auto* linha = new QHBoxLayout;
        linha->addWidget(ComboBox1, 1);
        linha->addWidget(Button25);
        d->addRow(Rotulo("TABELA:", ComboBox1), linha);
        ComboBox2 = new QComboBox(dependente);
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->setEditable(true);
        d->addRow(Rotulo("CAMPO:", ComboBox2), ComboBox2);
        g->addWidget(dependente);
        CheckBox7 = Caixinha(exclusao, "CheckBox7", "Sem Tabela Dependente", false);
        g->addWidget(CheckBox7);
        auto* nomes = new QFormLayout;
        Edit34 = Caixa(exclusao, "Edit34", "NaoPodeExcluirRegistro");
        nomes->addRow(Rotulo("Nome da função PODE EXCLUIR", Edit34), Edit34);
        Edit45 = Caixa(exclusao, "Edit45", "TemRegistroSubordinado");
        nomes->addRow(Rotulo("Nome da fuçãoTem Registro Subordinado", Edit45), Edit45);
        g->addLayout(nomes);
    }
    esquerda->addWidget(exclusao);

    auto* botoes = new QHBoxLayout;
    Button12 = Botao(p, "Button12", "Cria textos 1");
    Button20 = Botao(p, "Button20", "Cria textos 2");
    Button33 = Botao(p, "Button33", "Salvar");
    Button38 = Botao(p, "Button38", "Recupera 2");
    Button39 = Botao(p, "Button39", "Apaga Vars");
    Button44 = Botao(p, "Button44", "Salva 3");
    Button42 = Botao(p, "Button42", "Recupera 3");
    for (QPushButton* b : {Button12, Button20, Button33, Button38, Button39, Button44, Button42}) botoes->addWidget(b);
    esquerda->addLayout(botoes);
    esquerda->addStretch();

    Memo29 = new QPlainTextEdit(p);
    Memo29->setObjectName(QStringLiteral("Memo29"));
    // Without wrapping, one line on the screen is one line of the text.
    Memo29->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* direita = new QVBoxLayout;
    direita->addWidget(Rotulo("Textos", Memo29));
    direita->addWidget(Memo29, 1);
    h->addLayout(direita, 1);

    MontaPaginasVariaveis();
    Rotinasgerais::EscondeAbas(PageControlTab3_8);
    // Index 0 is TabSheet3_8_1, the first page added. CheckBox6Click compares with this same
    // number to know whether its boxes are on view, so a page inserted before it would break that
    // test.
    PageControlTab3_8->setActivePageIndex(0);

    // The window is the context object of these connections, so they end with it and no lambda
    // runs on a destroyed window.
    connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    // Every change the user makes, each typed character included; a list
    // filled by code runs nothing.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    // Picking an entry from the list does not emit textEdited, so it needs its own connection. It
    // also fires when the same entry is picked again, which looks the fields up once more.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // Also when a box is set by code.
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox7Click(); });
}

// Refuses the tick just made when the other box is already on. Example: with CheckBox7 on, ticking
// CheckBox6 turns CheckBox6 off again and tells the user what to untick first. Turning it off
// emits toggled and enters this method a second time, but that call leaves at the first test, so
// only one message appears.
void TFrInterbase::CheckBox6Click() {
    if (!CheckBox6->isChecked() || !CheckBox7->isChecked()) return;
    CheckBox6->setChecked(false);
    // The other box takes the focus only where it can be seen.
    if (PageControlTab3_8->ActivePageIndex() == 0) CheckBox7->setFocus();
    ui::ShowMessage(QStringLiteral("antes, desative a opção \"Restrição Exclusão Genérica\""));
}

// The mirror of CheckBox6Click: the newer tick loses and the older one stays. The box is restored
// before the message opens, so the two are never both on while the user reads it. The focus moves
// afterwards, to the box that has to be unticked.
void TFrInterbase::CheckBox7Click() {
    if (!CheckBox7->isChecked() || !CheckBox6->isChecked()) return;
    CheckBox7->setChecked(false);
    ui::ShowMessage(QStringLiteral("antes, desative a opção \"Restringir exclusão de registro desta tabela\""));
    CheckBox6->setFocus();
}

// Replaces the list of tables with the names in the open database, using the same CheckBox8 option
// as the other table lists of the window. ComboBox2 is not touched here; its fields change when
// the user picks or types a table.
void TFrInterbase::Button25Click() {
    const QStringList nomes = fb::catalog::TableNames(db, CheckBox8->isChecked());
    // Filled by code: no field lookup runs.
    const QSignalBlocker bloqueio(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(text::ItensParaJanela(nomes));
    // With no tables the index is -1 and the name is empty, which Button20Click reports as a
    // missing table when the restriction is on.
    ComboBox1->setCurrentIndex(nomes.isEmpty() ? -1 : 0);
}

// Runs for each typed character, so the name it looks up is often incomplete. The fields now
// listed are handed to the lookup, which changes that list in place; if it leaves the list alone,
// the same fields are shown again.
void TFrInterbase::ComboBox1Change() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas do catálogo não criado"));
    QStringList campos;
    for (int i = 0; i < ComboBox2->count(); ++i) campos << ComboBox2->itemText(i);
    dmarquivos->ObtemCamposDaTabela(ComboBox1->currentText(), campos);
    // Emptied only after the lookup has returned, so an exception there leaves the old fields on
    // the screen. It is needed at all because addItems appends.
    ComboBox2->clear();
    ComboBox2->addItems(text::ItensParaJanela(campos));
    ComboBox2->setCurrentIndex(campos.isEmpty() ? -1 : 0);
}

// The older generator runs only after the user confirms. None of the checks made by Button20Click
// apply on this path.
void TFrInterbase::Button12Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("este é um modo ultrapassado. Quer assim mesmo"))) return;
    CriaTextoEdicaoAntigo();
}

// Checks run from the optional parts of the form to the part that is always needed. The first one
// that fails tells the user and returns, so no text is created from an incomplete form.
void TFrInterbase::Button20Click() {
    // Names the two functions in the messages below, so the user sees what the missing value was
    // for. With the initial values it reads "funções NaoPodeExcluirRegistro e
    // TemRegistroSubordinado".
    const QString funcoes = QStringLiteral("funções ") + Edit34->text() + QStringLiteral(" e ") + Edit45->text();
    if (CheckBox2->isChecked()) {
        // The tick alone is not enough: the user confirms it, and a "no" stops the command with
        // the focus on the box to untick.
        if (!Rotinasgerais::Pergunta(QStringLiteral("esta tabela é uma TABELA SUBORDINADA"))) {
            ui::ShowMessage(QStringLiteral("então desmarque o \"checkBox\" que indica que ela é uma tabela subordinada"));
            CheckBox2->setFocus();
            return;
        }
        const int inicio = text::StrToInt(Edit31->text());
        const fb::Query* dados = DBGrid1->DataSet();
        // A grid without a query, or with a closed one, counts as zero fields. Then only the first
        // edit name is accepted.
        const int n = dados && dados->Active() ? dados->FieldCount() : 0;
        bool achou = false;
        // The end is inclusive, so n fields allow n + 1 names. With "5" in Edit31 and 3 fields,
        // Edit5, Edit6, Edit7 and Edit8 are accepted, the same last name that the message below
        // gives. The comparison is exact: "edit6" does not match.
        for (int i = 0; i <= n && !achou; ++i) achou = Edit35->text() == QStringLiteral("Edit") + Rotinasgerais::Str(inicio + i);
        if (!achou) {
            ui::ShowMessage(QStringLiteral("O Edit constante do GrupoBox \"TABELA SUBORDINADA\" (") + Edit35->text() +
                            QStringLiteral(")\nnão está entre os Edits de edição de dados, os quais que iniciam em \"Edit") +
                            Edit31->text() + QStringLiteral("\" e terminam em \"Edit") + Rotinasgerais::Str(inicio + n) +
                            QLatin1Char('"'));
            return;
        }
    }
    // Table and field matter only while the deletion restriction is on. The current text is
    // tested, not the list index, so a typed name that is not in the list passes.
    if (CheckBox6->isChecked()) {
        if (ComboBox1->currentText().isEmpty()) {
            ui::ShowMessage(QStringLiteral("faltou definir o nome da tabela subordinada, necessária para criar as ") + funcoes);
            return;
        }
        if (ComboBox2->currentText().isEmpty()) {
            ui::ShowMessage(QStringLiteral("faltou definir o CAMPO da tabela subordinada, necessária para criar as ") + funcoes);
            return;
        }
    }
    // Required whatever the boxes above say, so this check stands outside both conditions.
    if (Edit46->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe o nome da função de exibição de mensagens do programa"));
        Edit46->setFocus();
        return;
    }
    CriaTextosEdicao();
}

}  // namespace pranchelo
