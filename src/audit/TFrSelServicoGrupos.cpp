// The audit groups of the audit selection window (page 9): the register of
// groups and, for one group, the register of the audited companies that
// belong to it. Each register has one pending operation (1 add, 2 change,
// 3 delete, 4 view) whose panel keeps the key of the row it was opened with;
// "&Salva" checks the panel, asks twice and writes. A group goes with its
// memberships, in one unit of work.

#include "audit/TFrSelServico.h"
#include "audit/TFrSelServicoComum.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using selservico::Botao;
using selservico::CampoAtual;
using selservico::Protege;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;

namespace {

const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// Plain C strings keep the table constant data; DefineOperacao converts them for the window. The
// heading does double duty: both saves build their first question from the label that shows it, as
// in "você está propondo uma EXCLUI DADOS".
struct Operacao {
    const char* salva;
    const char* cabecalho;
};
// Caption of "&Salva" and heading of the panel, by operation 1 to 4.
const Operacao kOperacoes[] = {
    {"ADICIONA", "ADICIONA DADOS"}, {"ALTERA", "ALTERA DADOS"}, {"EXCLUI", "EXCLUI DADOS"}, {"CONSULTA", "CONSULTA DADOS"}};

// An edit of a panel; the ones a user does not type in are read-only.
QLineEdit* Campo(QWidget* painel, QGridLayout* g, const char* nome, const QString& rotulo, bool editavel) {
    QLineEdit* e = selservico::Campo(painel, g, nome, rotulo, editavel ? 500 : 0);
    // For the code, CONTROLE, group and company fields this is final: the EditaDados methods
    // switch only Edit27, Edit28 and Edit33. The key that ChavePainel reads is therefore the one
    // loaded from the row, not something typed.
    e->setReadOnly(!editavel);
    return e;
}

// The key shown in a panel as an SQL integer.
QString ChavePainel(const QLineEdit* campo) {
    // A blank key stops the save before any SQL exists, since the WHERE of a change or deletion is
    // built from it. An addition has no key yet, so both saves skip this call for operation 1.
    if (campo->text().trimmed().isEmpty()) throw Rotinasgerais::Erro(kVazia);
    return consulta::InteiroSql(campo->text());
}

// Runs a save; a failure is raised again with the handler's prefix.
void Salva(const QString& prefixo, const std::function<void()>& salva) {
    // An early return inside a save lambda ends it quietly. Exceptions derived from std::exception
    // leave with the prefix in front of their text and go on to the Protege call that surrounds
    // the click handler; other types pass through unchanged.
    try {
        salva();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(prefixo + consulta::TextoDoErro(e));
    }
}

}  // namespace

// Builds page 9 with its own inner page control, so moving inside the page sets PageControlTab9
// and leaving it sets PageControl1. PageControl1 must exist beforehand, and so must Button12,
// which ConstroiTransportes creates and this method connects.
void TFrSelServico::ConstroiGrupos() {
    // The handlers report refusals by throwing, so each click runs inside Protege; Qt does not
    // support exceptions that leave a slot. Passing this as the context object ends the connection
    // when the window is destroyed.
    auto liga = [this](QPushButton* b, void (TFrSelServico::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Protege([this, h] { (this->*h)(); }); });
    };
    auto negrito = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto botoes = [](QWidget* pai, std::initializer_list<std::pair<QPushButton**, std::pair<const char*, QString>>> lista) {
        auto* linha = new QHBoxLayout;
        for (const auto& [b, d] : lista) {
            *b = Botao(pai, d.first, d.second);
            linha->addWidget(*b);
        }
        linha->addStretch(1);
        return linha;
    };

    TabSheet9 = selservico::Pagina(PageControl1, "TabSheet9", QStringLiteral("Grupos"));
    auto* l9 = new QVBoxLayout(TabSheet9);
    auto* cabecalho = negrito(new QLabel(QStringLiteral("CADASTRO DE AUDITORIAS"), TabSheet9));
    l9->addWidget(cabecalho);
    PageControlTab9 = new ui::PageControl(TabSheet9);
    PageControlTab9->setObjectName(QStringLiteral("PageControlTab9"));
    l9->addWidget(PageControlTab9, 1);

    // Page 9_1: the groups.
    TabSheet9_1 = selservico::Pagina(PageControlTab9, "TabSheet9_1", QStringLiteral("Grupos"));
    {
        auto* l = new QVBoxLayout(TabSheet9_1);
        l->addLayout(botoes(TabSheet9_1, {{&BitBtn18, {"BitBtn18", QStringLiteral("&Retornar")}},
                                          {&Button13, {"Button13", QStringLiteral("&Adiciona")}},
                                          {&Button14, {"Button14", QStringLiteral("Altera")}},
                                          {&Button18, {"Button18", QStringLiteral("Exclui")}},
                                          {&Button20, {"Button20", QStringLiteral("Ver")}}}));
        // Read twice: on the double click that opens a group and after a membership is saved, to
        // choose between MostraEmpresasGrupo and MostraEmpresasGrupoApl. Ticking it loads nothing
        // by itself.
        CheckBox1 = new QCheckBox(QStringLiteral("usa novo cad empresas"), TabSheet9_1);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        l->addWidget(CheckBox1);
        DBGrid11 = selservico::Grade(TabSheet9_1, "DBGrid11");
        l->addWidget(DBGrid11, 1);
        GroupBox3 = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet9_1);
        GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
        auto* lp = new QVBoxLayout(GroupBox3);
        Label48 = negrito(new QLabel(QStringLiteral("OPERAÇÃO"), GroupBox3));
        Label48->setObjectName(QStringLiteral("Label48"));
        lp->addWidget(Label48);
        auto* g = new QGridLayout;
        Edit26 = Campo(GroupBox3, g, "Edit26", QStringLiteral("CÓDIGO:"), false);
        Edit27 = Campo(GroupBox3, g, "Edit27", QStringLiteral("DESCRIÇÃO:"), true);
        Edit28 = Campo(GroupBox3, g, "Edit28", QStringLiteral("OBSERVAÇÕES:"), true);
        Edit29 = Campo(GroupBox3, g, "Edit29", QStringLiteral("CONTROLE:"), false);
        lp->addLayout(g);
        lp->addLayout(botoes(GroupBox3, {{&BitBtn22, {"BitBtn22", QStringLiteral("&Salva")}},
                                         {&BitBtn23, {"BitBtn23", QStringLiteral("&Desiste")}}}));
        GroupBox3->setVisible(false);
        l->addWidget(GroupBox3);
    }
    // Page 9_2: the companies of one group.
    TabSheet9_2 = selservico::Pagina(PageControlTab9, "TabSheet9_2", QStringLiteral("Empresas"));
    {
        auto* l = new QVBoxLayout(TabSheet9_2);
        l->addWidget(negrito(new QLabel(QStringLiteral("EMPRESAS DA AUDITORIA"), TabSheet9_2)));
        l->addLayout(botoes(TabSheet9_2, {{&BitBtn17, {"BitBtn17", QStringLiteral("&Retornar")}},
                                          {&Button30, {"Button30", QStringLiteral("&Adiciona")}},
                                          {&Button31, {"Button31", QStringLiteral("Altera")}},
                                          {&Button32, {"Button32", QStringLiteral("Exclui")}},
                                          {&Button33, {"Button33", QStringLiteral("Ver")}}}));
        auto* grupo = new QGroupBox(QStringLiteral(" DADOS DO GRUPO AUDITORIAS "), TabSheet9_2);
        auto* f = new QFormLayout(grupo);
        // The pairs hold the addresses of the label members, so each pass creates a label and
        // stores it. LabelGrCodigo is more than display: the company queries and the panel for a
        // new membership take the group's code from its text.
        for (auto [rotulo, valor] : {std::pair{QStringLiteral("CÓDIGO:"), &LabelGrCodigo},
                                     std::pair{QStringLiteral("DESCRIÇÃO:"), &LabelGrDescricao},
                                     std::pair{QStringLiteral("OBSERVAÇÕES:"), &LabelGrObs}}) {
            *valor = new QLabel(grupo);
            auto* r = new QLabel(rotulo, grupo);
            r->setBuddy(*valor);
            f->addRow(r, *valor);
        }
        l->addWidget(grupo);
        DBGrid14 = selservico::Grade(TabSheet9_2, "DBGrid14");
        l->addWidget(DBGrid14, 1);
        GroupBox4 = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet9_2);
        GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
        auto* lp = new QVBoxLayout(GroupBox4);
        Label53 = negrito(new QLabel(QStringLiteral("OPERAÇÃO"), GroupBox4));
        Label53->setObjectName(QStringLiteral("Label53"));
        lp->addWidget(Label53);
        auto* g = new QGridLayout;
        Edit30 = Campo(GroupBox4, g, "Edit30", QStringLiteral("CÓDIGO:"), false);
        Edit34 = Campo(GroupBox4, g, "Edit34", QStringLiteral("CONTROLE:"), false);
        Edit31 = Campo(GroupBox4, g, "Edit31", QStringLiteral("CODIGO GRUPO AUDIT.:"), false);
        Edit32 = Campo(GroupBox4, g, "Edit32", QStringLiteral("CODIGO EMPRESA AUDITAR"), false);
        Button34 = Botao(GroupBox4, "Button34", QStringLiteral("<<<"));
        // Places the chooser beside the company code: rowCount() - 1 is the last row of the grid,
        // the one Edit32 was just added to. A field added between the two would draw the button to
        // its own row, which is why this comes before Edit33.
        g->addWidget(Button34, g->rowCount() - 1, 2);
        Edit33 = Campo(GroupBox4, g, "Edit33", QStringLiteral("OBSERVAÇÕES:"), true);
        lp->addLayout(g);
        lp->addLayout(botoes(GroupBox4, {{&BitBtn24, {"BitBtn24", QStringLiteral("&Salva")}},
                                         {&BitBtn27, {"BitBtn27", QStringLiteral("&Desiste")}}}));
        GroupBox4->setVisible(false);
        l->addWidget(GroupBox4);
    }
    liga(Button12, &TFrSelServico::Button12Click);
    liga(BitBtn18, &TFrSelServico::BitBtn18Click);
    liga(Button13, &TFrSelServico::Button13Click);
    liga(Button14, &TFrSelServico::Button14Click);
    liga(Button18, &TFrSelServico::Button18Click);
    liga(Button20, &TFrSelServico::Button20Click);
    liga(BitBtn22, &TFrSelServico::BitBtn22Click);
    liga(BitBtn23, &TFrSelServico::BitBtn23Click);
    liga(BitBtn17, &TFrSelServico::BitBtn17Click);
    liga(Button30, &TFrSelServico::Button30Click);
    liga(Button31, &TFrSelServico::Button31Click);
    liga(Button32, &TFrSelServico::Button32Click);
    liga(Button33, &TFrSelServico::Button33Click);
    liga(Button34, &TFrSelServico::Button34Click);
    liga(BitBtn24, &TFrSelServico::BitBtn24Click);
    liga(BitBtn27, &TFrSelServico::BitBtn27Click);
    connect(DBGrid11, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid11DblClick(); }); });
    connect(DBGrid14, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid14DblClick(); }); });
}

// ================================================================= groups

void TFrSelServico::Button12Click() { MostraGruposAuditorias(QString()); }

// Serves both the first opening and the refresh after a save. The grid is released before the new
// dataset is bound, and the pages switch last, so an exception from the query leaves the user on
// the current page.
void TFrSelServico::MostraGruposAuditorias(const QString& ordem) {
    Libera({DBGrid11});
    Liga(DBGrid11, consultas().AbreGruposAuditorias(ordem), 300);
    PageControl1->setActivePage(TabSheet9);
    PageControlTab9->setActivePage(TabSheet9_1);
}

void TFrSelServico::BitBtn18Click() {
    if (!registros::PaginasPodemSair(TabSheet9_1)) return;
    Libera({DBGrid11});
    PageControl1->setActivePage(TabSheet1);
}

namespace {

// op is a reference so that groups and memberships share this function while keeping separate
// pending operations. valor must lie between 1 and 4 because it indexes the table as valor - 1: 3
// reads entry 2 and gives "EXCLUI" and "EXCLUI DADOS".
void DefineOperacao(int& op, int valor, QPushButton* salva, QLabel* cabecalho) {
    op = valor;
    salva->setText(text::TextoParaJanela(QLatin1String(kOperacoes[valor - 1].salva)));
    cabecalho->setText(text::TextoParaJanela(QLatin1String(kOperacoes[valor - 1].cabecalho)));
}

}  // namespace

// The order matters in this and the next three handlers: EditaDados_OpGrAudit reads OpGrAudit to
// decide what to load, what to lock and whether "&Salva" shows, so the operation must be set
// first.
void TFrSelServico::Button13Click() {
    DefineOperacao(OpGrAudit, 1, BitBtn22, Label48);
    EditaDados_OpGrAudit();
}
void TFrSelServico::Button14Click() {
    DefineOperacao(OpGrAudit, 2, BitBtn22, Label48);
    EditaDados_OpGrAudit();
}
void TFrSelServico::Button18Click() {
    DefineOperacao(OpGrAudit, 3, BitBtn22, Label48);
    EditaDados_OpGrAudit();
}
void TFrSelServico::Button20Click() {
    DefineOperacao(OpGrAudit, 4, BitBtn22, Label48);
    EditaDados_OpGrAudit();
}

// Starts by undoing what an earlier view left behind, since operation 4 locks both fields and
// hides "&Salva"; without the reset, a change after a view could be neither typed nor saved.
void TFrSelServico::EditaDados_OpGrAudit() {
    for (QLineEdit* e : {Edit27, Edit28}) e->setReadOnly(false);
    BitBtn22->setVisible(true);
    // An addition needs no current row, so it is served before the grid is examined; the first
    // group can thus be entered into an empty register.
    if (OpGrAudit == 1) {
        for (QLineEdit* e : {Edit26, Edit27, Edit28, Edit29}) e->clear();
        GroupBox3->setVisible(true);
        Edit27->setFocus();
        return;
    }
    if (CampoAtual(DBGrid11, QStringLiteral("CODIGO")).isEmpty()) {
        ui::dialogs().Message(kVazia);
        return;
    }
    const std::pair<QLineEdit*, const char*> campos[] = {
        {Edit26, "CODIGO"}, {Edit27, "DESCRICAO"}, {Edit28, "OBS"}, {Edit29, "CONTROLE"}};
    for (const auto& [e, c] : campos)
        e->setText(CampoAtual(DBGrid11, QLatin1String(c)));  // janela: e, uma caixa de linha
    GroupBox3->setVisible(true);
    if (OpGrAudit == 2) Edit27->setFocus();
    // Viewing reuses the loaded panel but takes away the means to write. Deletion leaves the
    // fields unlocked, yet its commands use just the key, so text typed there has no effect.
    if (OpGrAudit == 4) {
        for (QLineEdit* e : {Edit27, Edit28}) e->setReadOnly(true);
        BitBtn22->setVisible(false);
    }
}

// Runs for additions and changes, not for deletions, which need only the key. A description of
// blanks counts as empty, but the trimming is for this test alone. OBS may stay empty.
void TFrSelServico::ConsisteDados_OpGrAudit() {
    if (Edit27->text().trimmed().isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("o campo DESCRIÇÃO deve ser preenchido"));
}

void TFrSelServico::BitBtn23Click() { GroupBox3->setVisible(false); }

void TFrSelServico::BitBtn22Click() {
    // Everything the save does sits in this lambda, checks and reloading included, so each failure
    // carries the same prefix. A throw also skips the closing lines, which leaves the panel open
    // with its contents for another attempt.
    Salva(QStringLiteral("ERRO ROTINA FrSelServico::BitBtn22: "), [this] {
        if (OpGrAudit < 1 || OpGrAudit > 3) return;
        if (OpGrAudit != 3) ConsisteDados_OpGrAudit();
        // Changes and deletions write the row the panel shows.
        const QString chave = OpGrAudit == 1 ? QString() : ChavePainel(Edit26);
        // Needed twice in a deletion: to warn the user in the first question and to decide whether
        // a command for the memberships is required. The dataset is closed before the question, so
        // it does not stay open while the dialog waits.
        int membros = 0;
        if (OpGrAudit == 3) {
            ui::DataSource* ds = consultas().AbreGruposAuditEmpresas(chave, QString());
            membros = ds->DataSet()->RecordCount();
            consultas().FechaQueryGenerico(ds);
        }
        // For a group with 5 companies the deletion asks "você está propondo uma EXCLUI DADOS. O
        // grupo tem 5 empresa(s), que serão excluída(s) com ele. Confirma esta operação"; with 0
        // the middle sentence is left out.
        QString pergunta = QStringLiteral("você está propondo uma ") + Label48->text();
        if (membros > 0)
            pergunta += QStringLiteral(". O grupo tem ") + QString::number(membros) +
                        QStringLiteral(" empresa(s), que serão excluída(s) com ele");
        // The two refusals differ. No to this question hides the panel and ends the save at once;
        // no to the second, which shows the SQL itself, sends nothing but still reloads the list
        // and hides the panel.
        if (!Rotinasgerais::Pergunta(pergunta + QStringLiteral(". Confirma esta operação"))) {
            GroupBox3->setVisible(false);
            return;
        }
        QStringList comandos;
        if (OpGrAudit == 1) {
            // The new code is fetched only after the first confirmation, so a refusal there asks
            // for none, and the second question shows the INSERT with that code in it. CONTROLE
            // starts as NULL.
            comandos << QStringLiteral("INSERT INTO ") + AA0400_GRUPOSAUDIT +
                            QStringLiteral(" ( CODIGO, DESCRICAO, OBS, CONTROLE )\nVALUES ( ") +
                            QString::number(consultas().ProximoCodigo(AA0400_GRUPOSAUDIT)) + QStringLiteral(", ") +
                            TrataStringFirebird(Edit27->text()) + QStringLiteral(", ") + TrataStringFirebird(Edit28->text()) +
                            QStringLiteral(", NULL )");
        } else if (OpGrAudit == 2) {
            comandos << QStringLiteral("UPDATE ") + AA0400_GRUPOSAUDIT + QStringLiteral(" SET DESCRICAO = ") +
                            TrataStringFirebird(Edit27->text()) + QStringLiteral(", OBS = ") +
                            TrataStringFirebird(Edit28->text()) + QStringLiteral(", CONTROLE = ") +
                            TrataNumeroFirebird(Edit29->text()) + QStringLiteral("\nWHERE CODIGO = ") + chave;
        } else {
            // Memberships go first so that no command leaves rows pointing at a group that is
            // gone. Group 7 with 3 companies gives two commands, a deletion by COD_GR_AUD = 7 and
            // then one by CODIGO = 7; an empty group gives only the second.
            if (membros > 0)
                comandos << QStringLiteral("DELETE FROM ") + AA0401_GRAUD_EMPRE + QStringLiteral(" WHERE COD_GR_AUD = ") + chave;
            comandos << QStringLiteral("DELETE FROM ") + AA0400_GRUPOSAUDIT + QStringLiteral(" WHERE CODIGO = ") + chave;
        }
        if (Rotinasgerais::Pergunta(comandos.join(QLatin1Char('\n')))) consultas().EnviaComandosDbUnidade(comandos);
        MostraGruposAuditorias(QString());
        GroupBox3->setVisible(false);
    });
}

// ============================================================ memberships

void TFrSelServico::DBGrid11DblClick() {
    // The labels are filled before the list is opened because both MostraEmpresasGrupo variants
    // read the group's code from LabelGrCodigo. An empty CODIGO stands for an empty grid or no
    // current row and opens nothing.
    const QString codigo = CampoAtual(DBGrid11, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) {
        ui::dialogs().Message(kVazia);
        return;
    }
    LabelGrCodigo->setText(text::TextoParaJanela(codigo));
    LabelGrDescricao->setText(text::TextoParaJanela(CampoAtual(DBGrid11, QStringLiteral("DESCRICAO"))));
    LabelGrObs->setText(text::TextoParaJanela(CampoAtual(DBGrid11, QStringLiteral("OBS"))));
    if (CheckBox1->isChecked())
        MostraEmpresasGrupoApl(QString());
    else
        MostraEmpresasGrupo(QString());
}

void TFrSelServico::MostraEmpresasGrupo(const QString& ordem) {
    Libera({DBGrid14});
    Liga(DBGrid14, consultas().AbreGruposAuditEmpresas(LabelGrCodigo->text(), ordem), 300);
    PageControlTab9->setActivePage(TabSheet9_2);
}

// Differs from MostraEmpresasGrupo in the query alone. Both fill DBGrid14, so both queries have to
// deliver CODIGO, COD_GR_AUD, COD_EMPRE_AUD, COMPLEMENTO and CONTROLE, the columns
// EditaDados_OpGrAudEmp loads into the panel.
void TFrSelServico::MostraEmpresasGrupoApl(const QString& ordem) {
    Libera({DBGrid14});
    Liga(DBGrid14, consultas().AbreGruposAuditEmpresasApl(LabelGrCodigo->text(), ordem), 300);
    PageControlTab9->setActivePage(TabSheet9_2);
}

void TFrSelServico::BitBtn17Click() {
    if (!registros::PaginasPodemSair(TabSheet9_2)) return;
    Libera({DBGrid14});
    PageControlTab9->setActivePage(TabSheet9_1);
}

void TFrSelServico::DBGrid14DblClick() { ui::dialogs().Message(QStringLiteral("prosseguir daqui em diante")); }

void TFrSelServico::Button30Click() {
    DefineOperacao(OpGrAudEmp, 1, BitBtn24, Label53);
    EditaDados_OpGrAudEmp();
}
void TFrSelServico::Button31Click() {
    DefineOperacao(OpGrAudEmp, 2, BitBtn24, Label53);
    EditaDados_OpGrAudEmp();
}
void TFrSelServico::Button32Click() {
    DefineOperacao(OpGrAudEmp, 3, BitBtn24, Label53);
    EditaDados_OpGrAudEmp();
}
// The way to pick a company, since Edit32 cannot be typed in. An empty result leaves the present
// code alone, and a chosen one changes only the panel until "&Salva" writes it.
void TFrSelServico::Button34Click() {
    const QString codigo = FrConsultaAplJanela().SelecionaEmpresaAuditada();
    if (!codigo.isEmpty()) Edit32->setText(codigo);
}
void TFrSelServico::Button33Click() {
    DefineOperacao(OpGrAudEmp, 4, BitBtn24, Label53);
    EditaDados_OpGrAudEmp();
}

void TFrSelServico::EditaDados_OpGrAudEmp() {
    Edit33->setReadOnly(false);
    BitBtn24->setVisible(true);
    if (OpGrAudEmp == 1) {
        for (QLineEdit* e : {Edit30, Edit32, Edit33, Edit34}) e->clear();
        // The group comes from the label, not from the grid, so the first company can be added to
        // a group whose list is still empty. The company code stays blank until Button34 fills it.
        Edit31->setText(LabelGrCodigo->text());
        GroupBox4->setVisible(true);
        Edit33->setFocus();
        return;
    }
    if (CampoAtual(DBGrid14, QStringLiteral("CODIGO")).isEmpty()) {
        ui::dialogs().Message(kVazia);
        return;
    }
    const std::pair<QLineEdit*, const char*> campos[] = {{Edit30, "CODIGO"},
                                                          {Edit31, "COD_GR_AUD"},
                                                          {Edit32, "COD_EMPRE_AUD"},
                                                          {Edit33, "COMPLEMENTO"},
                                                          {Edit34, "CONTROLE"}};
    for (const auto& [e, c] : campos)
        e->setText(CampoAtual(DBGrid14, QLatin1String(c)));  // janela: e, uma caixa de linha
    GroupBox4->setVisible(true);
    if (OpGrAudEmp == 2) Edit33->setFocus();
    if (OpGrAudEmp == 4) {
        Edit33->setReadOnly(true);
        BitBtn24->setVisible(false);
    }
}

// Both codes become integers in the INSERT and UPDATE, so neither may be blank; COMPLEMENTO may.
// An addition saved before a company was chosen with Button34 stops here.
void TFrSelServico::ConsisteDados_OpGrAudEmp() {
    if (Edit31->text().trimmed().isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("o campo CODIGO GRUPO AUDIT. deve ser preenchido"));
    if (Edit32->text().trimmed().isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("o campo CODIGO EMPRESA AUDITAR deve ser preenchido"));
}

void TFrSelServico::BitBtn27Click() { GroupBox4->setVisible(false); }

void TFrSelServico::BitBtn24Click() {
    Salva(QStringLiteral("ERRO ROTINA FrSelServico::BitBtn24: "), [this] {
        if (OpGrAudEmp < 1 || OpGrAudEmp > 3) return;
        if (OpGrAudEmp != 3) ConsisteDados_OpGrAudEmp();
        const QString chave = OpGrAudEmp == 1 ? QString() : ChavePainel(Edit30);
        if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label53->text() +
                                     QStringLiteral(". Confirma esta operação"))) {
            GroupBox4->setVisible(false);
            return;
        }
        QString comando;
        if (OpGrAudEmp == 1) {
            // With next code 12, group 7 and company 345 the values begin "12, 7, 345", followed
            // by the complement and NULL. Each operation concerns one row, so a single command is
            // enough.
            comando = QStringLiteral("INSERT INTO ") + AA0401_GRAUD_EMPRE +
                      QStringLiteral(" ( CODIGO, COD_GR_AUD, COD_EMPRE_AUD, COMPLEMENTO, CONTROLE )\nVALUES ( ") +
                      QString::number(consultas().ProximoCodigo(AA0401_GRAUD_EMPRE)) + QStringLiteral(", ") +
                      consulta::InteiroSql(Edit31->text()) + QStringLiteral(", ") + consulta::InteiroSql(Edit32->text()) +
                      QStringLiteral(", ") + TrataStringFirebird(Edit33->text()) + QStringLiteral(", NULL )");
        } else if (OpGrAudEmp == 2) {
            comando = QStringLiteral("UPDATE ") + AA0401_GRAUD_EMPRE + QStringLiteral(" SET COD_GR_AUD = ") +
                      consulta::InteiroSql(Edit31->text()) + QStringLiteral(", COD_EMPRE_AUD = ") +
                      consulta::InteiroSql(Edit32->text()) + QStringLiteral(", COMPLEMENTO = ") +
                      TrataStringFirebird(Edit33->text()) + QStringLiteral(", CONTROLE = ") +
                      TrataNumeroFirebird(Edit34->text()) + QStringLiteral("\nWHERE CODIGO = ") + chave;
        } else {
            // Removes only the link between group and company, found by the membership's own code;
            // the company's record is not touched.
            comando = QStringLiteral("DELETE FROM ") + AA0401_GRAUD_EMPRE + QStringLiteral(" WHERE CODIGO = ") + chave;
        }
        if (Rotinasgerais::Pergunta(comando)) consultas().EnviaComandoDb(comando);
        // The list again through the register the check box names.
        if (CheckBox1->isChecked())
            MostraEmpresasGrupoApl(QString());
        else
            MostraEmpresasGrupo(QString());
        GroupBox4->setVisible(false);
    });
}
