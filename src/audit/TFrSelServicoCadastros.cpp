// The edit panels of the audit selection window's first three pages: the
// registers of audited companies, their establishments and their exercises.
// Each panel holds one pending operation (1 inclusion, 2 alteration, 3
// exclusion) whose keys are taken when the panel opens, checks what was
// typed before it asks, and writes one command through the application query
// module's command routine. A refused value names its field and keeps the
// panel open with nothing written.

#include "audit/TFrSelServico.h"
#include "audit/TFrSelServicoComum.h"

#include "records/Geralbrevanton.h"
#include "common/ArquivoPreenche.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/Citacao.h"
#include "text/TextoNaJanela.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using selservico::Botao;
using selservico::Campo;
using selservico::CampoAtual;
using selservico::Protege;
using selservico::TextoLiteral;
using Rotinasgerais::TrataDataFirebird;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;

namespace {

// These words reach the user twice: Abre puts them in the panel's title, and the save handlers
// paste that title's text into the confirmation question, giving "você está propondo uma
// ALTERAÇÃO. Confirma esta operação".
const QString kInclusao = QStringLiteral("INCLUSÃO");
const QString kAlteracao = QStringLiteral("ALTERAÇÃO");
const QString kExclusao = QStringLiteral("EXCLUSÃO");

// Every refusal in these panels is raised as an exception, so a check can sit anywhere before the
// question and still stop the handler. The noreturn mark tells the compiler that code after a call
// is not reached on the refused path.
[[noreturn]] void Recusa(const QString& texto) { throw Rotinasgerais::Erro(texto); }

// A number typed in a field: digits only, blanks around them ignored; with
// pontuacao also the '.', '/' and '-' of a formatted CNPJ, which are dropped.
// Empty stays empty (the column gets NULL); anything else is refused naming
// the field.
QString Numero(const QString& campo, const QString& texto, bool pontuacao) {
    // Blanks at the ends go first and punctuation second, so "11.222.333/0001-81" with pontuacao
    // becomes "11222333000181". A field holding nothing but punctuation ends up empty and is then
    // treated as not filled in.
    QString t = texto.trimmed();
    if (pontuacao) t.remove(QRegularExpression(QStringLiteral("[./-]")));
    // Eighteen digits is the longest run that fits a signed 64-bit column whatever the digits are,
    // since 999999999999999999 is below the limit of about 9.22e18. The result is put into SQL
    // text as a number, so nothing but digits may get through.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    if (!t.isEmpty() && !digitos.match(t).hasMatch())
        Recusa(QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": '") + texto + QLatin1Char('\''));
    return t;
}

// A date typed in a dd/mm/yyyy mask: empty when no digit was typed, else it
// must be a real date.
QString Data(const QString& campo, const QString& texto) {
    // An untouched masked field still returns its separators, "//", so a plain isEmpty test would
    // take it for a typed date. Looking for a digit tells the two apart.
    const QString t = texto.trimmed();
    if (!t.contains(QRegularExpression(QStringLiteral("[0-9]")))) return QString();
    // QDate rejects days that do not exist, so 30/02/2024 is refused although it fits the mask.
    // The text is returned rather than the date, and callers that compare dates parse it again
    // with the same dd/MM/yyyy format.
    if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
        Recusa(QStringLiteral("DATA INVÁLIDA no campo ") + campo + QStringLiteral(": '") + texto + QLatin1Char('\''));
    return t;
}

// A CNPJ (or CPF) typed for a company or an establishment: its check digits
// must hold, since the number goes into every paper printed for the taxpayer.
void ExigeCnpjValido(const QString& campo, const QString& texto) {
    // RecusaCnpjCpf hands back the text of the refusal, and an empty text means the number is
    // accepted. This turns that answer into the same exception the other checks raise.
    const QString recusa = Rotinasgerais::RecusaCnpjCpf(campo, texto);
    if (!recusa.isEmpty()) Recusa(recusa);
}

// A field of blanks counts as empty here. The test trims a copy, so the callers still write the
// text with whatever blanks surround it.
void Exige(const QString& campo, const QString& texto) {
    if (texto.trimmed().isEmpty()) Recusa(QStringLiteral("o campo ") + campo + QStringLiteral(" deve ser preenchido"));
}

// The typed texts of a panel against the widths of their columns in the
// table's catalogue: the first that does not fit is refused naming its field
// and the width, before anything is asked or written.
struct CampoTexto {
    // The column name is used for the catalogue lookup, the field name for the message shown to
    // the user. The edit is borrowed, not owned, and must outlive the call.
    const char* coluna;
    const char* campo;
    QLineEdit* edit;
};
void ExigemCaber(Tdmarquivosapl& m, const QString& tabela, std::initializer_list<CampoTexto> campos) {
    // The widths come from the open database, so without one no text can be checked and the
    // operation is refused here, before a command is sent.
    fb::Database* db = m.db();
    if (!db) Recusa(QStringLiteral("banco de dados da aplicação não está aberto"));
    const ColunasPreenche colunas(*db, tabela);
    for (const CampoTexto& c : campos) {
        const QString texto = c.edit->text();
        const int largura = colunas.Largura(QLatin1String(c.coluna));
        // A negative width is taken as no known limit and the field is skipped. A text exactly as
        // long as the column passes: with a width of 2, "SP" is accepted and "SPO" is refused with
        // 3 against 2. The length counts QString's UTF-16 units, not bytes.
        if (largura < 0 || texto.size() <= largura) continue;
        Recusa(QStringLiteral("o campo ") + QString::fromUtf8(c.campo) + QStringLiteral(" tem ") +
               QString::number(texto.size()) + QStringLiteral(" caracteres, a coluna guarda até ") +
               QString::number(largura) + QStringLiteral(": ") + text::Cita(texto));
    }
}

}  // namespace

// ================================================================= panels

QGroupBox* TFrSelServico::NovoPainel(QWidget* pagina, const char* nome, QLabel*& titulo, QPushButton*& salva,
                                     const char* nomeSalva, QPushButton*& desiste, const char* nomeDesiste,
                                     QGridLayout*& campos) {
    // Builds the frame the three panels share, a bold title above a grid of fields above the two
    // buttons, and returns the parts through the reference parameters. The caller still has to
    // fill the grid and connect the buttons. Qt's parent links own all the widgets, so the form's
    // pointers must not be deleted by hand.
    auto* p = new QGroupBox(pagina);
    p->setObjectName(QLatin1String(nome));
    auto* l = new QVBoxLayout(p);
    titulo = new QLabel(p);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    l->addWidget(titulo);
    campos = new QGridLayout;
    l->addLayout(campos);
    auto* b = new QHBoxLayout;
    salva = Botao(p, nomeSalva, QStringLiteral("&Salva"));
    desiste = Botao(p, nomeDesiste, QStringLiteral("&Desiste"));
    b->addWidget(salva);
    b->addWidget(desiste);
    b->addStretch(1);
    l->addLayout(b);
    // The panel is born hidden; Abre shows it once the operation has been stored.
    p->setVisible(false);
    // Inserting at count() - 1 keeps the page's last item last. A page with a layout of two items
    // gets the panel at index 1, between them. If the page has no box layout, the panel is still
    // its child but no layout places it.
    if (auto* lp = qobject_cast<QBoxLayout*>(pagina->layout())) lp->insertWidget(lp->count() - 1, p);
    return p;
}

// Needs the three tab pages to exist with their layouts already set, because buttons and panels
// are inserted into them. It is meant to run once: a second run would add a second set of widgets
// and leave the members pointing at the new ones.
void TFrSelServico::ConstroiPaineis() {
    // Joins a button to a handler method through Protege, so the exceptions thrown by the checks
    // pass through it instead of going straight into Qt's event loop. A handler connected directly
    // would lose that.
    auto liga = [this](QPushButton* b, void (TFrSelServico::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Protege([this, h] { (this->*h)(); }); });
    };
    auto botoes = [&](QWidget* pagina, QPushButton*& adiciona, const char* n1, QPushButton*& altera, const char* n2,
                      QPushButton*& exclui, const char* n3) {
        auto* linha = new QHBoxLayout;
        adiciona = Botao(pagina, n1, QStringLiteral("&Adiciona"));
        altera = Botao(pagina, n2, QStringLiteral("Altera"));
        exclui = Botao(pagina, n3, QStringLiteral("Exclui"));
        for (QPushButton* b : {adiciona, altera, exclui}) linha->addWidget(b);
        linha->addStretch(1);
        // The row takes the place before the page's last item, and the panel built afterwards does
        // the same, so the panel lands just below its buttons. Calling NovoPainel before botoes
        // would reverse the two.
        if (auto* lp = qobject_cast<QBoxLayout*>(pagina->layout())) lp->insertLayout(lp->count() - 1, linha);
    };

    // One pointer serves all three panels: each NovoPainel call redirects it to the new panel's
    // grid. The Campo calls must therefore stay between their own NovoPainel and the next one, or
    // the fields would land in another panel's grid.
    QGridLayout* g = nullptr;
    botoes(TabSheet1, Button21, "Button21", Button22, "Button22", Button23, "Button23");
    Panel1 = NovoPainel(TabSheet1, "Panel1", LabelOpEmpresa, BitBtn1, "BitBtn1", BitBtn2, "BitBtn2", g);
    Edit1 = Campo(Panel1, g, "Edit1", QStringLiteral("CÓDIGO (cnpj)"));
    // The Tab key skips the code, while a mouse click still reaches it. It may stay blank in an
    // inclusion, where BitBtn1Click then asks for the next free code.
    Edit1->setFocusPolicy(Qt::ClickFocus);
    Edit2 = Campo(Panel1, g, "Edit2", QStringLiteral("NOME"));
    Edit3 = Campo(Panel1, g, "Edit3", QStringLiteral("FANTASIA"));
    Edit4 = Campo(Panel1, g, "Edit4", QStringLiteral("INSCRIÇÃO ESTADUAL"));
    // The form watches this field's events before the field itself handles them, which lets
    // eventFilter drop a key.
    Edit4->installEventFilter(this);

    botoes(TabSheet2, Button24, "Button24", Button25, "Button25", Button26, "Button26");
    Panel2 = NovoPainel(TabSheet2, "Panel2", LabelOpEstab, BitBtn5, "BitBtn5", BitBtn7, "BitBtn7", g);
    // The code is shown in a label because it is not typed: ProximoCodigo supplies it for an
    // inclusion, and the other operations use the key taken from the grid.
    Label26 = new QLabel(Panel2);
    Label26->setObjectName(QStringLiteral("Label26"));
    g->addWidget(new QLabel(QStringLiteral("CÓDIGO:"), Panel2), 0, 0);
    g->addWidget(Label26, 0, 1);
    Edit18 = Campo(Panel2, g, "Edit18", QStringLiteral("CNPJ"));
    // A state registration has up to 14 digits (the column is a BIGINT).
    Edit5 = Campo(Panel2, g, "Edit5", QStringLiteral("INSCRIÇÃO"), 14);
    Edit6 = Campo(Panel2, g, "Edit6", QStringLiteral("NOME"), 200);
    Edit7 = Campo(Panel2, g, "Edit7", QStringLiteral("TIPO LOGRADOURO"), 20);
    Edit8 = Campo(Panel2, g, "Edit8", QStringLiteral("NOME DO LOGRADOURO"), 200);
    Edit10 = Campo(Panel2, g, "Edit10", QStringLiteral("NUMERO"), 30);
    Edit9 = Campo(Panel2, g, "Edit9", QStringLiteral("COMPLEMENTO"), 200);
    Edit11 = Campo(Panel2, g, "Edit11", QStringLiteral("BAIRRO"), 200);
    Edit17 = Campo(Panel2, g, "Edit17", QStringLiteral("MUNICÍPIO"));
    Edit12 = Campo(Panel2, g, "Edit12", QStringLiteral("CEP"), 20);
    Edit13 = Campo(Panel2, g, "Edit13", QStringLiteral("UF"), 2);

    botoes(TabSheet3, Button27, "Button27", Button28, "Button28", Button29, "Button29");
    Panel3 = NovoPainel(TabSheet3, "Panel3", LabelOpExercicio, BitBtn25, "BitBtn25", BitBtn26, "BitBtn26", g);
    Edit14 = Campo(Panel3, g, "Edit14", QStringLiteral("Data Inicio:"));
    Edit15 = Campo(Panel3, g, "Edit15", QStringLiteral("Data Fim:"));
    // The mask fixes the places of digits and slashes but not their values, so 99/99/9999 can be
    // typed. Data makes the real check when the panel is saved.
    for (QLineEdit* e : {Edit14, Edit15}) e->setInputMask(QStringLiteral("99/99/9999"));
    Edit16 = Campo(Panel3, g, "Edit16", QStringLiteral("Descrição"));

    liga(Button21, &TFrSelServico::Button21Click);
    liga(Button22, &TFrSelServico::Button22Click);
    liga(Button23, &TFrSelServico::Button23Click);
    liga(BitBtn1, &TFrSelServico::BitBtn1Click);
    liga(BitBtn2, &TFrSelServico::BitBtn2Click);
    liga(Button24, &TFrSelServico::Button24Click);
    liga(Button25, &TFrSelServico::Button25Click);
    liga(Button26, &TFrSelServico::Button26Click);
    liga(BitBtn5, &TFrSelServico::BitBtn5Click);
    liga(BitBtn7, &TFrSelServico::BitBtn7Click);
    liga(Button27, &TFrSelServico::Button27Click);
    liga(Button28, &TFrSelServico::Button28Click);
    liga(Button29, &TFrSelServico::Button29Click);
    liga(BitBtn25, &TFrSelServico::BitBtn25Click);
    liga(BitBtn26, &TFrSelServico::BitBtn26Click);
}

bool TFrSelServico::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Edit4 && evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        // Arrows, function keys and the like carry no text and go on to the field untouched. A
        // single character is handed over by reference, and a null character on return means it
        // was refused.
        if (texto.size() == 1) {
            QChar tecla = texto.at(0);
            Edit4KeyPress(tecla);
            // Returning true ends the event here, so the refused character does not reach the
            // field. Text that arrives without key presses, such as a paste from the mouse menu,
            // is not seen here and is caught by Numero on saving.
            if (tecla.isNull()) return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrSelServico::Edit4KeyPress(QChar& tecla) {
    // Digits and the editing keys (Backspace, Delete and the other control
    // characters) pass; anything else is dropped.
    const ushort c = tecla.unicode();
    // Control characters include those produced by shortcuts such as Ctrl+C and Ctrl+V, so
    // dropping them would disable copy and paste from the keyboard.
    if ((c >= '0' && c <= '9') || c < 0x20 || c == 0x7F) return;
    tecla = QChar();
    ui::dialogs().Message(QStringLiteral("digite apenas números"), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
}

namespace {

// Opens a panel for an operation with its title.
void Abre(QGroupBox* painel, QLabel* titulo, int& op, int valor) {
    // The stored operation is what the save handler later branches on. Any value other than 1 and
    // 2 gets the exclusion title, in step with the handlers, whose final else builds a DELETE; a
    // new operation would have to be added in both places.
    op = valor;
    titulo->setText(text::TextoParaJanela(valor == 1 ? kInclusao : valor == 2 ? kAlteracao : kExclusao));
    painel->setVisible(true);
}

}  // namespace

// ------------------------------------------------------------- companies

void TFrSelServico::Button21Click() {
    Abre(Panel1, LabelOpEmpresa, OpEmpresa, 1);
    // A new company has no key yet. Clearing the old one keeps the key of an earlier alteration or
    // exclusion from lingering while this panel is open.
    chaveEmpresa_.clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    Edit4->setFocus();
}

void TFrSelServico::AbreEmpresa(int op) {
    Abre(Panel1, LabelOpEmpresa, OpEmpresa, op);
    // Saving uses this copy and not the grid's current row, so moving the selection while the
    // panel is open does not change which company is written. An empty key is not refused here:
    // the panel opens, and ChaveAberta refuses it on saving.
    chaveEmpresa_ = CampoAtual(DBGrid1, QStringLiteral("CODIGO"));
    Edit1->setText(chaveEmpresa_);
    Edit2->setText(CampoAtual(DBGrid1, QStringLiteral("NOME")));
    Edit3->setText(CampoAtual(DBGrid1, QStringLiteral("FANTASIA")));
    Edit4->setText(CampoAtual(DBGrid1, QStringLiteral("INSCRICAO")));
}

void TFrSelServico::Button22Click() { AbreEmpresa(2); }
// The fields are filled so that the user can see what is about to go. Edits made to them have no
// effect, as the DELETE uses nothing but the key.
void TFrSelServico::Button23Click() { AbreEmpresa(3); }

// Giving up just hides the panel, as BitBtn7Click and BitBtn26Click do for theirs. The operation,
// keys and typed texts stay behind, and the next opening overwrites them.
void TFrSelServico::BitBtn2Click() { Panel1->setVisible(false); }

void TFrSelServico::BitBtn1Click() {
    QString comando;
    if (OpEmpresa == 1 || OpEmpresa == 2) {
        // The code is typed only for an inclusion; an alteration keeps the
        // key the panel was opened with.
        const QString codigo = OpEmpresa == 1 ? Numero(QStringLiteral("CÓDIGO (cnpj)"), Edit1->text(), true) : QString();
        // A blank code is allowed and skips the check digits, because a generated code will take
        // its place.
        if (!codigo.isEmpty()) ExigeCnpjValido(QStringLiteral("CÓDIGO (cnpj)"), codigo);
        const QString inscricao = Numero(QStringLiteral("INSCRIÇÃO ESTADUAL"), Edit4->text(), false);
        Exige(QStringLiteral("NOME"), Edit2->text());
        ExigemCaber(consultas(), AUD_01_EMPRESA, {{"NOME", "NOME", Edit2}, {"FANTASIA", "FANTASIA", Edit3}});
        if (OpEmpresa == 1) {
            // The typed code itself becomes the key: "11.222.333/0001-81" is stored as
            // 11222333000181. It goes into the SQL without quotes, which works because Numero has
            // reduced it to digits.
            const QString chave =
                codigo.isEmpty() ? QString::number(consultas().ProximoCodigo(AUD_01_EMPRESA)) : codigo;
            comando = QStringLiteral("INSERT INTO ") + AUD_01_EMPRESA +
                      QStringLiteral(" ( CODIGO, NOME, FANTASIA, INSCRICAO )\nVALUES ( ") + chave +
                      QStringLiteral(", ") + TextoLiteral(Edit2->text()) + QStringLiteral(", ") +
                      TextoLiteral(Edit3->text()) + QStringLiteral(", ") + TrataNumeroFirebird(inscricao) +
                      QStringLiteral(" )");
        } else {
            // CODIGO is left out of the SET list on purpose of the key: establishments point to
            // their company through CODEMPRESA, so a changed code would no longer match theirs.
            comando = QStringLiteral("UPDATE ") + AUD_01_EMPRESA + QStringLiteral(" SET NOME = ") +
                      TextoLiteral(Edit2->text()) + QStringLiteral(", FANTASIA = ") + TextoLiteral(Edit3->text()) +
                      QStringLiteral(", INSCRICAO = ") + TrataNumeroFirebird(inscricao) +
                      QStringLiteral("\nWHERE CODIGO = ") + ChaveAberta(chaveEmpresa_);
        }
    } else {
        comando = QStringLiteral("DELETE FROM ") + AUD_01_EMPRESA + QStringLiteral(" WHERE CODIGO = ") +
                  ChaveAberta(chaveEmpresa_);
    }
    // The command is complete before the question appears, so a bad value or a missing key is
    // reported first and the user does not confirm something that would then be refused. Answering
    // no closes the panel and discards what was typed.
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOpEmpresa->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        Panel1->setVisible(false);
        Button21->setFocus();
        return;
    }
    // The key was already found non-empty when the DELETE was built. Any result other than 0
    // blocks the exclusion, and the command built above is then simply not sent.
    if (OpEmpresa == 3 && consultas().MotivoNaoExcluirEmpresa(chaveEmpresa_) != 0)
        ui::dialogs().Message(QStringLiteral("EMPRESA não pode ser excluida"));
    else
        consultas().EnviaComandoDb(comando);
    // This is reached after a blocked exclusion too. If sending the command throws, it is skipped
    // along with the closing, and the panel stays open with the typed values.
    MostraEmpresas(QString());
    Panel1->setVisible(false);
    Button21->setFocus();
}

// -------------------------------------------------------- establishments

QString TFrSelServico::ChaveAberta(const QString& chave) const {
    // Without this stop an empty key would leave "WHERE CODIGO = " with nothing after it. It also
    // guards the parent keys of the INSERT commands, so an establishment needs a selected company
    // and an exercise a selected establishment.
    if (chave.isEmpty()) Recusa(QStringLiteral("nenhum registro selecionado"));
    return consulta::InteiroSql(chave);
}

void TFrSelServico::Button24Click() {
    Abre(Panel2, LabelOpEstab, OpEstab, 1);
    chaveEstab_.clear();
    // The parent company is fixed at opening and later written as CODEMPRESA. Retyping the CNPJ
    // suggested below does not move the establishment to another company.
    empresaDoEstab_ = CampoAtual(DBGrid1, QStringLiteral("CODIGO"));
    // Clearing has to come before the suggestions, since Edit18 and Edit5 are in this list and are
    // filled again from the company's row.
    for (QLineEdit* e : {Edit18, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit17})
        selservico::PoeTexto(e, QString());
    // The establishment's own code does not exist until the save, so the label shows the company's
    // code during an inclusion. AbreEstab shows the establishment's code in the same place.
    Label26->setText(text::TextoParaJanela(empresaDoEstab_));
    Edit18->setText(empresaDoEstab_);
    selservico::PoeTexto(Edit5, CampoAtual(DBGrid1, QStringLiteral("INSCRICAO")));
    Edit5->setFocus();
}

void TFrSelServico::AbreEstab(int op) {
    Abre(Panel2, LabelOpEstab, OpEstab, op);
    // An alteration or exclusion finds its row by chaveEstab_ alone; the company key is kept to
    // reload the right list after the save.
    empresaDoEstab_ = CampoAtual(DBGrid1, QStringLiteral("CODIGO"));
    chaveEstab_ = CampoAtual(DBGrid2, QStringLiteral("CODIGO"));
    Label26->setText(text::TextoParaJanela(chaveEstab_));
    // Pairs each field with its grid column by name, so the order here is free, unlike the address
    // lists in BitBtn5Click.
    const std::pair<QLineEdit*, const char*> campos[] = {
        {Edit18, "CNPJ"},           {Edit5, "INSCRICAO"},       {Edit6, "NOME"},          {Edit7, "END_LOGRAD_TIPO"},
        {Edit8, "END_LOGRAD_NOME"}, {Edit9, "END_COMPLEM"},     {Edit10, "END_NUMERO"},   {Edit11, "END_BAIRRO"},
        {Edit12, "END_CEP"},        {Edit13, "END_UF"},         {Edit17, "END_MUNICIPIO"}};
    for (const auto& [e, c] : campos) selservico::PoeTexto(e, CampoAtual(DBGrid2, QLatin1String(c)));
    if (op == 2) Edit5->setFocus();
}

void TFrSelServico::Button25Click() { AbreEstab(2); }
void TFrSelServico::Button26Click() { AbreEstab(3); }

void TFrSelServico::BitBtn7Click() { Panel2->setVisible(false); }

void TFrSelServico::BitBtn5Click() {
    QString comando;
    if (OpEstab == 1 || OpEstab == 2) {
        const QString cnpj = Numero(QStringLiteral("CNPJ"), Edit18->text(), true);
        // Unlike the company's code, a blank CNPJ is not let past the check here, because no
        // generated number can replace it. RecusaCnpjCpf decides what happens to it.
        ExigeCnpjValido(QStringLiteral("CNPJ"), cnpj);
        const QString inscricao = Numero(QStringLiteral("INSCRIÇÃO"), Edit5->text(), false);
        Exige(QStringLiteral("NOME"), Edit6->text());
        // The fields are listed in the order they appear on the panel, so when several are too
        // long the message names the topmost one.
        ExigemCaber(consultas(), AUD_02_ESTAB, {{"NOME", "NOME", Edit6},
                                               {"END_LOGRAD_TIPO", "TIPO LOGRADOURO", Edit7},
                                               {"END_LOGRAD_NOME", "NOME DO LOGRADOURO", Edit8},
                                               {"END_NUMERO", "NUMERO", Edit10},
                                               {"END_COMPLEM", "COMPLEMENTO", Edit9},
                                               {"END_BAIRRO", "BAIRRO", Edit11},
                                               {"END_MUNICIPIO", "MUNICÍPIO", Edit17},
                                               {"END_CEP", "CEP", Edit12},
                                               {"END_UF", "UF", Edit13}});
        // The address columns as text literals, in the order they are written.
        const QStringList endereco = {TrataStringFirebird(Edit7->text()), TrataStringFirebird(Edit8->text()),
                                      TrataStringFirebird(Edit9->text()), TrataStringFirebird(Edit10->text()),
                                      TrataStringFirebird(Edit11->text()), TrataStringFirebird(Edit12->text()),
                                      TrataStringFirebird(Edit13->text()), TrataStringFirebird(Edit17->text())};
        if (OpEstab == 1) {
            // The company key is checked in its own statement, before ProximoCodigo is called, so
            // no new code is requested for an inclusion that has no company.
            const QString empresa = ChaveAberta(empresaDoEstab_);
            comando = QStringLiteral("INSERT INTO ") + AUD_02_ESTAB +
                      QStringLiteral(" ( CODIGO, CODEMPRESA, CNPJ, NOME, INSCRICAO, END_LOGRAD_TIPO, "
                                     "END_LOGRAD_NOME, END_COMPLEM, END_NUMERO, END_BAIRRO, END_CEP, END_UF, "
                                     "END_MUNICIPIO )\nVALUES ( ") +
                      QString::number(consultas().ProximoCodigo(AUD_02_ESTAB)) + QStringLiteral(", ") + empresa +
                      QStringLiteral(", ") + TrataNumeroFirebird(cnpj) + QStringLiteral(", ") +
                      TrataStringFirebird(Edit6->text()) + QStringLiteral(", ") + TrataNumeroFirebird(inscricao) +
                      QStringLiteral(", ") + endereco.join(QStringLiteral(", ")) + QStringLiteral(" )");
        } else {
            // Matched to endereco by position: index 2 is END_COMPLEM here and Edit9 there. The
            // column list of the INSERT follows the same order, so adding or moving an address
            // column means changing all three, or texts end up in the wrong columns.
            static const char* const colunas[] = {"END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_COMPLEM", "END_NUMERO",
                                                  "END_BAIRRO",      "END_CEP",         "END_UF",      "END_MUNICIPIO"};
            QStringList sets{QStringLiteral("CNPJ = ") + TrataNumeroFirebird(cnpj),
                             QStringLiteral("NOME = ") + TrataStringFirebird(Edit6->text()),
                             QStringLiteral("INSCRICAO = ") + TrataNumeroFirebird(inscricao)};
            for (int i = 0; i < endereco.size(); ++i) sets << QLatin1String(colunas[i]) + QStringLiteral(" = ") + endereco[i];
            comando = QStringLiteral("UPDATE ") + AUD_02_ESTAB + QStringLiteral(" SET ") +
                      sets.join(QStringLiteral(", ")) + QStringLiteral("\nWHERE CODIGO = ") + ChaveAberta(chaveEstab_);
        }
    } else {
        comando = QStringLiteral("DELETE FROM ") + AUD_02_ESTAB + QStringLiteral(" WHERE CODIGO = ") +
                  ChaveAberta(chaveEstab_);
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOpEstab->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        Panel2->setVisible(false);
        Button24->setFocus();
        return;
    }
    if (OpEstab == 3 && consultas().MotivoNaoExcluirEstab(chaveEstab_) != 0)
        ui::dialogs().Message(QStringLiteral("EMPRESA não pode ser excluida"));
    else
        consultas().EnviaComandoDb(comando);
    // Reloads the list of the company the panel was opened for, even if another company has been
    // selected in the grid since then.
    MostraEstabelecimentos(empresaDoEstab_);
    Panel2->setVisible(false);
    Button24->setFocus();
}

// -------------------------------------------------------------- exercises

void TFrSelServico::Button27Click() {
    Abre(Panel3, LabelOpExercicio, OpExercicio, 1);
    chaveExercicio_.clear();
    // Taken from the establishments grid at opening and written as CODESTAB. With no establishment
    // selected the panel still opens, and ChaveAberta refuses the save.
    estabDoExercicio_ = CampoAtual(DBGrid2, QStringLiteral("CODIGO"));
    for (QLineEdit* e : {Edit14, Edit15, Edit16}) e->clear();
    Edit14->setFocus();
}

void TFrSelServico::AbreExercicio(int op) {
    Abre(Panel3, LabelOpExercicio, OpExercicio, op);
    estabDoExercicio_ = CampoAtual(DBGrid2, QStringLiteral("CODIGO"));
    chaveExercicio_ = CampoAtual(DBGrid3, QStringLiteral("CODIGO"));
    // Saving reads these fields back as dd/MM/yyyy, so the grid's text has to arrive in that
    // layout for an unchanged date to be accepted.
    Edit14->setText(CampoAtual(DBGrid3, QStringLiteral("DATA_INICIO")));
    Edit15->setText(CampoAtual(DBGrid3, QStringLiteral("DATA_FINAL")));
    Edit16->setText(CampoAtual(DBGrid3, QStringLiteral("DESCRICAO")));
}

void TFrSelServico::Button28Click() { AbreExercicio(2); }
void TFrSelServico::Button29Click() { AbreExercicio(3); }

void TFrSelServico::BitBtn26Click() { Panel3->setVisible(false); }

void TFrSelServico::BitBtn25Click() {
    QString comando;
    if (OpExercicio == 1 || OpExercicio == 2) {
        const QString inicio = Data(QStringLiteral("Data Inicio"), Edit14->text());
        const QString fim = Data(QStringLiteral("Data Fim"), Edit15->text());
        // The order is tested only when both dates are filled in, and equal dates pass as a
        // one-day exercise. Comparing dates rather than texts matters: from 31/01/2024 to
        // 01/02/2024 is valid, yet as text "01/02/2024" sorts before "31/01/2024".
        if (!inicio.isEmpty() && !fim.isEmpty() &&
            QDate::fromString(fim, QStringLiteral("dd/MM/yyyy")) < QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy")))
            Recusa(QStringLiteral("Data Fim ") + fim + QStringLiteral(" anterior à Data Inicio ") + inicio);
        // The width is the one check on the description, which may be left empty.
        ExigemCaber(consultas(), AUD_03_PERIODO, {{"DESCRICAO", "Descrição", Edit16}});
        if (OpExercicio == 1) {
            comando = QStringLiteral("INSERT INTO ") + AUD_03_PERIODO +
                      QStringLiteral(" ( CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO )\nVALUES ( ") +
                      QString::number(consultas().ProximoCodigo(AUD_03_PERIODO)) + QStringLiteral(", ") +
                      ChaveAberta(estabDoExercicio_) + QStringLiteral(", ") + TrataDataFirebird(inicio) +
                      QStringLiteral(", ") + TrataDataFirebird(fim) + QStringLiteral(", ") +
                      TrataStringFirebird(Edit16->text()) + QStringLiteral(" )");
        } else {
            comando = QStringLiteral("UPDATE ") + AUD_03_PERIODO + QStringLiteral(" SET DATA_INICIO = ") +
                      TrataDataFirebird(inicio) + QStringLiteral(", DATA_FINAL = ") + TrataDataFirebird(fim) +
                      QStringLiteral(", DESCRICAO = ") + TrataStringFirebird(Edit16->text()) +
                      QStringLiteral("\nWHERE CODIGO = ") + ChaveAberta(chaveExercicio_);
        }
    } else {
        comando = QStringLiteral("DELETE FROM ") + AUD_03_PERIODO + QStringLiteral(" WHERE CODIGO = ") +
                  ChaveAberta(chaveExercicio_);
    }
    // Both answers lead to the closing lines below, and a no skips the command and the reload. An
    // exception from the command leaves the handler before the panel is hidden, so the typed
    // values remain for another try.
    if (Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOpExercicio->text() +
                                QStringLiteral(". Confirma esta operação"))) {
        consultas().EnviaComandoDb(comando);
        MostraExercicios(estabDoExercicio_, QString());
    }
    Panel3->setVisible(false);
    Button27->setFocus();
}
