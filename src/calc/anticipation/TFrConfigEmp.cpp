/*
 * Edits the audited company's anticipation settings: two lists of state revenue codes, the opening
 * cash balance and the opening creditor ICMS balance. Executa fills the boxes and shows the
 * window, and what the user changes stays in the widgets until "&OK" adds the codes still in the
 * boxes, checks all the values and writes them, in that order. In memory each code list is one
 * comma-joined string, ReceitasAntecTotal or ReceitasAntecParcial, which TemReceitasDefinidas
 * loads and GravaDados replaces after a successful write. PreencheDados shows those strings
 * without reading the parameters again, so they must be loaded before the window opens.
 */
#include "calc/anticipation/TFrConfigEmp.h"

#include "common/RotuloCaminho.h"
#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros.h"
#include "ui/Dialogs.h"
#include "records/Aberturas.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <vector>

TFrConfigEmp* FrConfigEmp = nullptr;

// The window's opener that the register windows call (records/Aberturas.h),
// put in place when this library loads.
namespace {
// The bool is there only so that its initializer runs during static initialization; nothing reads
// the value. The window is looked up inside the inner lambda, at the call, because no widget may
// be created before the QApplication exists.
const bool kAberturaConfigEmp = [] {
    AberturaConfigEmp().Define([] { return JanelaSobDemanda(FrConfigEmp).Executa(); });
    return true;
}();
}  // namespace

using inicial::Botao;
using janela::Protege;
using namespace Geralbrevanton;

namespace {

// Group and names are keys into the stored parameter list. Changing one makes the lists already
// saved under the old key unreachable.
const QString kGrupoReceitas = QStringLiteral("3");
const QString kAntecTotal = QStringLiteral("ANTECIP_TOTAL");
const QString kAntecParcial = QStringLiteral("ANTECIP_PARCIAL");

// Raises an error with a message instead of dereferencing a null module, so callers need no check
// of their own.
Tdmarquivos& Dm() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

QStringList Linhas(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

// Accepts only the characters 0 to 9, where QChar::isDigit would also take digits of other
// scripts. Refusing the comma matters as well: the lists are stored comma-joined, and a code
// "12,3" would come back as two. Empty text is refused.
bool SoAlgarismos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// A code as the database compares it: leading zeros do not count.
QString Numero(const QString& codigo) {
    // Stops at one character, so "000" becomes "0" and not an empty string; "0123" becomes "123".
    // Working on the text avoids the overflow that converting a long code to an integer could
    // bring.
    QString r = codigo;
    while (r.size() > 1 && r.startsWith(QLatin1Char('0'))) r.remove(0, 1);
    return r;
}

// Both sides are reduced first, so a list holding "0123" contains "123". This is the comparison
// used between the two lists.
bool Contem(const QStringList& codigos, const QString& codigo) {
    for (const QString& c : codigos)
        if (Numero(c) == Numero(codigo)) return true;
    return false;
}

// One group: caption, an edit, the list and the buttons beside it.
QGroupBox* Grupo(QWidget* pai, const char* nome, const QString& titulo, QLineEdit*& edit, const char* nomeEdit,
                 QListWidget*& lista, const char* nomeLista, std::initializer_list<QPushButton*> botoes) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    auto* l = new QHBoxLayout(g);
    auto* esq = new QVBoxLayout;
    auto* rotEdit = new QLabel(QStringLiteral("Código da receita:"), g);
    // edit and lista are references to the window's own members, so these assignments are what
    // sets Edit3 and ListBox1, or Edit4 and ListBox2. Nothing may use those members before the
    // group is built.
    edit = new QLineEdit(g);
    edit->setObjectName(QLatin1String(nomeEdit));
    rotEdit->setBuddy(edit);
    auto* rotLista = new QLabel(QStringLiteral("Receitas consideradas:"), g);
    lista = new QListWidget(g);
    lista->setObjectName(QLatin1String(nomeLista));
    rotLista->setBuddy(lista);
    esq->addWidget(rotEdit);
    esq->addWidget(edit);
    esq->addWidget(rotLista);
    esq->addWidget(lista, 1);
    l->addLayout(esq, 1);
    auto* dir = new QVBoxLayout;
    for (QPushButton* b : botoes) {
        // The buttons arrive as children of the window; from here the group owns them and deletes
        // them with itself.
        b->setParent(g);
        dir->addWidget(b);
    }
    dir->addStretch(1);
    l->addLayout(dir);
    return g;
}

QGroupBox* GrupoSaldo(QWidget* pai, const char* nome, const QString& titulo, QLineEdit*& edit, const char* nomeEdit) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    auto* l = new QHBoxLayout(g);
    auto* rot = new QLabel(QStringLiteral("Valor (R$):"), g);
    edit = new QLineEdit(g);
    edit->setObjectName(QLatin1String(nomeEdit));
    edit->setAlignment(Qt::AlignRight);
    rot->setBuddy(edit);
    l->addWidget(rot);
    l->addWidget(edit, 1);
    return g;
}

// The balance typed in the edit, exactly, or the refusal naming the box.
fb::Decimal Saldo(const QLineEdit* edit, const QString& nome) {
    return Rotinasgerais::ValidaValorDigitado(nome, edit->text(), 2);
}

}  // namespace

TFrConfigEmp::TFrConfigEmp(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrConfigEmp"));
    setWindowTitle(QStringLiteral("CONFIGURAÇÕES DA EMPRESA"));
    auto* raiz = new QVBoxLayout(this);
    // The buttons come before the groups because Grupo receives their pointers by value: one
    // created later would reach it as null and be dereferenced there.
    Button1 = Botao(this, QStringLiteral("Button1"), QStringLiteral("<<<"));
    Button2 = Botao(this, QStringLiteral("Button2"), QStringLiteral("Adicionar"));
    Button3 = Botao(this, QStringLiteral("Button3"), QStringLiteral("Excluir"));
    Button4 = Botao(this, QStringLiteral("Button4"), QStringLiteral("Inicializa"));
    Button5 = Botao(this, QStringLiteral("Button5"), QStringLiteral("<<<"));
    Button6 = Botao(this, QStringLiteral("Button6"), QStringLiteral("Adicionar"));
    Button7 = Botao(this, QStringLiteral("Button7"), QStringLiteral("Excluir"));
    Button8 = Botao(this, QStringLiteral("Button8"), QStringLiteral("Inicializa"));
    auto* receitas = new QHBoxLayout;
    GroupBox1 = Grupo(this, "GroupBox1", QStringLiteral(" RECEITAS DE ANTECIPAÇÕES TOTAIS "), Edit3, "Edit3", ListBox1,
                      "ListBox1", {Button1, Button2, Button3, Button4});
    GroupBox2 = Grupo(this, "GroupBox2", QStringLiteral(" RECEITAS DE ANTECIPAÇÕES PARCIAIS "), Edit4, "Edit4",
                      ListBox2, "ListBox2", {Button5, Button6, Button7, Button8});
    receitas->addWidget(GroupBox1);
    receitas->addWidget(GroupBox2);
    raiz->addLayout(receitas, 1);
    auto* saldos = new QHBoxLayout;
    GroupBox3 = GrupoSaldo(this, "GroupBox3", QStringLiteral("  SALDO INICIAL CAIXA "), Edit1, "Edit1");
    GroupBox4 = GrupoSaldo(this, "GroupBox4", QStringLiteral("  SALDO CREDOR INICIAL ICMS "), Edit2, "Edit2");
    saldos->addWidget(GroupBox3);
    saldos->addWidget(GroupBox4);
    raiz->addLayout(saldos);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = Botao(this, QStringLiteral("BitBtn1"), QStringLiteral("&OK"));
    BitBtn2 = Botao(this, QStringLiteral("BitBtn2"), QStringLiteral("&Cancela"));
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setMinimumWidth(200);
    StatusPainel1 = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1, 1);
    raiz->addWidget(StatusBar1);

    // Executa shows the window only through this member, so replacing it lets the window be filled
    // and driven without the blocking loop of exec().
    MostraModal = [this] { return exec(); };
    const std::pair<QPushButton*, void (TFrConfigEmp::*)()> ligacoes[] = {
        {Button1, &TFrConfigEmp::Button1Click}, {Button5, &TFrConfigEmp::Button5Click},
        {Button2, &TFrConfigEmp::Button2Click}, {Button3, &TFrConfigEmp::Button3Click},
        {Button4, &TFrConfigEmp::Button4Click}, {Button6, &TFrConfigEmp::Button6Click},
        {Button7, &TFrConfigEmp::Button7Click}, {Button8, &TFrConfigEmp::Button8Click},
        {BitBtn1, &TFrConfigEmp::BitBtn1Click}, {BitBtn2, &TFrConfigEmp::BitBtn2Click}};
    for (const auto& l : ligacoes) {
        auto metodo = l.second;
        // metodo is a copy because the table is local to the constructor and is gone when a click
        // arrives. Protege wraps the call since handlers such as BitBtn1Click let exceptions out,
        // and these must not travel through Qt's signal dispatch.
        connect(l.first, &QPushButton::clicked, this, [this, metodo] { Protege([this, metodo] { (this->*metodo)(); }); });
    }
    // The balances and the code lists are asked for by every way out; "&OK"
    // saves them. The window is made once: what it holds stays hidden.
    auto* guarda = new registros::PainelDigitado(this, BitBtn1, nullptr, QStringLiteral("configurações da empresa"));
    guarda->ContaListas({ListBox1, ListBox2});
    guarda->FicaEscondido();
}

int TFrConfigEmp::Executa() {
    PreencheDados();
    setWindowTitle(servico.TextoServico());
    Tdmarquivos& dm = Dm();
    StatusPainel0->setText(text::TextoParaJanela(dm.NomeServidor()));
    StatusPainel1->setText(text::TextoParaJanela(dm.NomeBancoDeDados()));
    // The same window is used again, so the result of an earlier "&OK" is reset before it is
    // shown.
    setResult(QDialog::Rejected);
    return MostraModal();
}

bool TFrConfigEmp::TemReceitasDefinidas() {
    // The reading comes first because the values below are taken from the list in memory. Both
    // strings are replaced even when the answer is false: with "1234" for total and nothing for
    // partial, the total list is still loaded.
    Dm().LeParamNovoFormato();
    ReceitasAntecTotal = ParametrosEmp.Valor(kGrupoReceitas, kAntecTotal);
    ReceitasAntecParcial = ParametrosEmp.Valor(kGrupoReceitas, kAntecParcial);
    return !ReceitasAntecTotal.isEmpty() && !ReceitasAntecParcial.isEmpty();
}

void TFrConfigEmp::PreencheDados() {
    const std::pair<QListWidget*, QString> listas[] = {{ListBox1, ReceitasAntecTotal}, {ListBox2, ReceitasAntecParcial}};
    for (const auto& l : listas) {
        l.first->clear();
        // "1234,5678" gives two rows, "1234" gives one, and an empty string gives none. The empty
        // case needs its own test, since adding it would leave a blank row that Recusa later
        // refuses as an invalid code.
        if (l.second.contains(QLatin1Char(','))) {
            QStringList codigos;
            Rotinasgerais::SeparaTexto(codigos, l.second, QLatin1Char(','));
            l.first->addItems(text::ItensParaJanela(codigos));
        } else if (!l.second.isEmpty()) {
            l.first->addItem(text::TextoParaJanela(l.second));
        }
    }
    Edit3->clear();
    Edit4->clear();
    Edit1->setText(Rotinasgerais::FormataValor(SaldoInicialCaixa()));
    // A stored text that is no amount is said and left for the user to type
    // again: the box stays empty, which the save refuses.
    try {
        // A balance not stored is shown as zero, while a stored text that is no amount arrives as
        // an exception. The double serves only for display; saving reads the text of the box again
        // as an exact decimal.
        const std::optional<fb::Decimal> icms = Dm().SaldoCredorInicialIcms();
        Edit2->setText(Rotinasgerais::FormataValor(icms ? icms->toDouble() : 0.0));
    } catch (const std::exception& e) {
        Edit2->clear();
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // What is stored is what the window opens on, not typing.
    registros::MarcaPreenchido(this);
}

QString TFrConfigEmp::Recusa(fb::Decimal& caixa, fb::Decimal& icms) const {
    const QStringList total = Linhas(ListBox1), parcial = Linhas(ListBox2);
    // The codes are checked again here because those filled in by PreencheDados or Inicializa
    // never passed the check made on typed codes. Digits come first, so that the comparison
    // between the lists works on plain numbers. The first refusal ends the check, and caixa and
    // icms hold usable values only when the text returned is empty.
    for (const QString& c : total + parcial)
        if (!SoAlgarismos(c))
            return QStringLiteral("codigo de receita inválido: '") + c +
                   QStringLiteral("'. Um código de receita tem somente algarismos");
    // "0123" in one list and "123" in the other count as the same code and are refused.
    for (const QString& c : total)
        if (Contem(parcial, c))
            return QStringLiteral("codigo de receita ") + c +
                   QStringLiteral(" está nas duas listas: cada receita conta para uma só antecipação");
    // An amount refused becomes ordinary refusal text, so callers handle one kind of answer;
    // exceptions of other types still pass through.
    try {
        caixa = Saldo(Edit1, QStringLiteral("SALDO INICIAL CAIXA"));
        icms = Saldo(Edit2, QStringLiteral("SALDO CREDOR INICIAL ICMS"));
    } catch (const Rotinasgerais::Erro& e) {
        return e.message();
    }
    return QString();
}

void TFrConfigEmp::GravaDados() {
    // Everything is checked before anything changes.
    fb::Decimal caixa, icms;
    // "&OK" has already made this check, but GravaDados is public and must hold its rule when
    // called on its own.
    const QString recusa = Recusa(caixa, icms);
    if (!recusa.isEmpty()) throw Rotinasgerais::Erro(recusa);
    const QStringList total = Linhas(ListBox1), parcial = Linhas(ListBox2);
    // The comma-joined form is the one PreencheDados splits again; an empty list is stored as an
    // empty string.
    const QString novoTotal = total.join(QLatin1Char(',')), novoParcial = parcial.join(QLatin1Char(','));

    // The ICMS balance into its configuration row first (one unit); then the
    // three parameters in memory and the list in one transaction. A failed
    // list write puts the list's values and the row back.
    struct Valor {
        QString grupo, nome, antes;
    };
    // The old values are taken before the first write, since the parameter list is changed in
    // memory before it is saved. Every parameter assigned in the try block must also be listed
    // here, or a failed save would leave its new value in memory.
    std::vector<Valor> antes;
    for (const auto& p : {std::pair{QStringLiteral("4"), QStringLiteral("SDO_INICIAL_CAIXA")},
                          std::pair{kGrupoReceitas, kAntecTotal}, std::pair{kGrupoReceitas, kAntecParcial}})
        antes.push_back({p.first, p.second, ParametrosEmp.Valor(p.first, p.second)});
    Tdmarquivos& dm = Dm();
    const std::optional<fb::Decimal> icmsAntes = dm.SaldoCredorInicialIcms();
    // This stays outside the try block: if it fails, the parameter list has not been touched yet
    // and there is nothing to put back.
    dm.GravaSaldoCredorInicialIcms(icms);
    try {
        GravaSaldoInicialCaixa(caixa);
        ParametrosEmp.AtribuiValor(kGrupoReceitas, kAntecTotal, novoTotal);
        ParametrosEmp.AtribuiValor(kGrupoReceitas, kAntecParcial, novoParcial);
        dm.SalvaParametros();
    } catch (...) {
        // Everything is caught so that the values go back whatever the failure was, and the bare
        // throw at the end passes the original exception on unchanged.
        for (const Valor& v : antes)
            if (ParametrosEmp.ProcuraItem(v.grupo, v.nome)) ParametrosEmp.AtribuiValor(v.grupo, v.nome, v.antes);
        try {
            // Where no balance was stored before, zero is written, which PreencheDados shows the
            // same way as no balance.
            dm.GravaSaldoCredorInicialIcms(icmsAntes.value_or(fb::Decimal{0, -2}));
        } catch (...) {
            // The list's failure is the one to report.
        }
        throw;
    }
    // Reached only when the save went through, so the running program never works with code lists
    // that were not stored.
    ReceitasAntecTotal = novoTotal;
    ReceitasAntecParcial = novoParcial;
}

namespace {

// Why the code typed cannot go into the list (empty when it can): digits
// only, not yet in it, not in the other list.
QString RecusaDoCodigo(const QString& digitado, const QStringList& lista, const QStringList& outra,
                       const QString& nomeOutra) {
    // Spaces around the code are forgiven, but the message quotes the text exactly as typed.
    const QString codigo = digitado.trimmed();
    if (!SoAlgarismos(codigo))
        return QStringLiteral("codigo de receita inválido: '") + digitado +
               QStringLiteral("'. Digite somente os algarismos do código");
    if (lista.contains(codigo)) return QStringLiteral("codigo de receita já adicionado");
    if (Contem(outra, codigo))
        return QStringLiteral("codigo de receita ") + codigo + QStringLiteral(" já está na lista de ") + nomeOutra +
               QStringLiteral(": cada receita conta para uma só antecipação");
    return QString();
}

const QString kNomeParciais = QStringLiteral("receitas de antecipações parciais");
const QString kNomeTotais = QStringLiteral("receitas de antecipações totais");

}  // namespace

void TFrConfigEmp::Adiciona(QLineEdit* edit, QListWidget* lista, QListWidget* outra, const QString& nomeOutra) {
    // A refused code stays in the box for correction. An accepted one is removed from it, because
    // "&OK" treats any text left there as a code still to be added and would refuse it as a
    // duplicate.
    const QString recusa = RecusaDoCodigo(edit->text(), Linhas(lista), Linhas(outra), nomeOutra);
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa);
        return;
    }
    lista->addItem(text::TextoParaJanela(edit->text().trimmed()));
    edit->clear();
}

bool TFrConfigEmp::AdicionaDigitados() {
    QStringList total = Linhas(ListBox1), parcial = Linhas(ListBox2);
    // The checks run on copies of the lists, shared by pointer between the two entries. With
    // "1234" typed in both boxes, the first passes and joins the total copy; the second then finds
    // it there and is refused, while both lists on screen are still unchanged.
    const struct {
        QLineEdit* edit;
        QListWidget* lista;
        QStringList* codigos;
        const QStringList* outros;
        const QString& nomeOutra;
    } grupos[] = {{Edit3, ListBox1, &total, &parcial, kNomeParciais}, {Edit4, ListBox2, &parcial, &total, kNomeTotais}};
    // Both boxes are checked (the second against the first one's code)
    // before either goes in.
    for (const auto& g : grupos) {
        // An empty box is no error: it means that there is no code waiting to be added.
        if (g.edit->text().trimmed().isEmpty()) continue;
        const QString recusa = RecusaDoCodigo(g.edit->text(), *g.codigos, *g.outros, g.nomeOutra);
        if (!recusa.isEmpty()) {
            ui::ShowMessage(recusa);
            g.edit->setFocus();
            return false;
        }
        *g.codigos << g.edit->text().trimmed();
    }
    // Every code has passed by now, so this second pass refuses nothing and the lists get both
    // codes or neither.
    for (const auto& g : grupos) {
        if (g.edit->text().trimmed().isEmpty()) continue;
        g.lista->addItem(text::TextoParaJanela(g.edit->text().trimmed()));
        g.edit->clear();
    }
    return true;
}

void TFrConfigEmp::Exclui(QListWidget* lista) {
    QListWidgetItem* item = lista->currentItem();
    // In Qt the current item may be unselected. Without the second test a row that is not
    // highlighted could be removed.
    if (!item || !item->isSelected()) return;
    // takeItem only detaches the item and hands its ownership to the caller, hence the delete.
    if (Rotinasgerais::Pergunta(QStringLiteral("Exclui a receita ") + item->text())) delete lista->takeItem(lista->row(item));
}

void TFrConfigEmp::Inicializa(QListWidget* lista, bool total) {
    if (!Rotinasgerais::Pergunta(QStringLiteral("Acrescenta à lista de receitas o padrão"))) return;
    QStringList padrao;
    // The standard codes are not compared with the other list here; a code present in both is
    // refused when "&OK" runs Recusa. Nothing is stored until then.
    total ? PreencheReceitasAntecTotal(padrao) : PreencheReceitasAntecParcial(padrao);
    lista->clear();
    lista->addItems(text::ItensParaJanela(padrao));
    ui::ShowMessage(QStringLiteral("feito"));
}

void TFrConfigEmp::EscolheReceita(QLineEdit* edit) {
    const int codigo = JanelaSobDemanda(FrCadastros).SelecionaReceitaEstadual();
    // Zero means that no code was chosen, and the box keeps its text. A code such as 123 goes in
    // as "0123" and still has to be added to the list.
    if (codigo != 0) edit->setText(Rotinasgerais::IntComZeros(codigo, 4));
}

void TFrConfigEmp::Button1Click() { EscolheReceita(Edit3); }
void TFrConfigEmp::Button5Click() { EscolheReceita(Edit4); }
// Each side passes the opposite list together with its name, so that a refusal can say where the
// code already is.
void TFrConfigEmp::Button2Click() { Adiciona(Edit3, ListBox1, ListBox2, kNomeParciais); }
void TFrConfigEmp::Button6Click() { Adiciona(Edit4, ListBox2, ListBox1, kNomeTotais); }
void TFrConfigEmp::Button3Click() { Exclui(ListBox1); }
void TFrConfigEmp::Button7Click() { Exclui(ListBox2); }
void TFrConfigEmp::Button4Click() { Inicializa(ListBox1, true); }
void TFrConfigEmp::Button8Click() { Inicializa(ListBox2, false); }

void TFrConfigEmp::BitBtn1Click() {
    // A code typed and not yet added is saved with the lists, added as
    // "Adicionar" would add it; one it refuses keeps the window with its
    // message.
    if (!AdicionaDigitados()) return;
    // The save's own checks, while the window is still open to correct what
    // they refuse.
    fb::Decimal caixa, icms;
    // Codes waiting in the boxes have already moved into the lists and stay there if a value is
    // refused now. The two balances are not used here, because GravaDados reads them again.
    const QString recusa = Recusa(caixa, icms);
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa);
        return;
    }
    // A write refused is said and keeps the window, with what was typed.
    GravaDados();
    // When GravaDados throws, this line is skipped, so the values still count as unsaved and the
    // window stays open. Marking comes before accept because closing asks about unsaved changes.
    registros::MarcaPreenchido(this);
    accept();
}

void TFrConfigEmp::BitBtn2Click() {
    // Cancelled: what was typed is dropped unasked.
    registros::MarcaPreenchido(this);
    // The widgets keep the dropped text, but the next Executa refills them from the values in use.
    reject();
}

void TFrConfigEmp::FormKeyPress(QChar key) {
    // Unlike "&Cancela", Esc does not mark the window as filled first, so unsaved changes are
    // still asked about.
    if (key == QChar(27)) reject();
}

void TFrConfigEmp::keyPressEvent(QKeyEvent* event) {
    // Esc ends here and is not handed to QDialog, whose own handling would reject a second time.
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}
