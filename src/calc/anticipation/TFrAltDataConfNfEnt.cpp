/*
 * Shows the entry notes in a modal grid and rewrites DATAENT_CONFIRM on the selected ones. Execute
 * binds the list; a key pressed in the grid then opens one of two edit pages, and the buttons
 * there collect the CODIGO of the selected rows and hand an assignment to ConfirmaEAplica, which
 * asks and runs the UPDATE. After a date is fixed the list is bound again, while a shift by days
 * moves a counter and leaves the list as it was. The queries come from the shared dmarquivos
 * module, which has to exist before Execute, and the grid is released through it before each new
 * binding and on return.
 */
#include "calc/anticipation/TFrAltDataConfNfEnt.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/RotuloCabecalho.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrAltDataConfNfEnt* FrAltDataConfNfEnt = nullptr;

using inicial::Botao;
using janela::Protege;

namespace {

const QString kNenhumaLinha = QStringLiteral(
    "nenhuma linha foi selecionada. Clique em uma linha, em seguida <CTRL>+<clique> para selecionar mais de uma linha");

// Turns a missing module into an Erro with a readable message before the pointer is dereferenced.
// BitBtn1Click tests the pointer itself instead, so that the window can still be closed without
// the module.
Tdmarquivos& Dm() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

QLineEdit* Caixa(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

// A label with its control as buddy, in the form.
void Linha(QFormLayout* f, const QString& rotulo, QWidget* controle) {
    auto* l = new QLabel(rotulo);
    l->setBuddy(controle);
    f->addRow(l, controle);
}

// A masked date with no digit typed counts as empty.
bool SemDigito(const QString& texto) {
    // QLineEdit::text() leaves out the blanks of a masked field, so an untouched date reads "//"
    // and not an empty string. Testing isEmpty() would therefore miss it; looking for a digit does
    // not.
    for (QChar c : texto)
        if (c.isDigit()) return false;
    return true;
}

}  // namespace

TFrAltDataConfNfEnt::TFrAltDataConfNfEnt(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrAltDataConfNfEnt"));
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("Notas de entradas"));
    auto* l = new QVBoxLayout(TabSheet1);

    // The audit's heading: elided, whole in the tooltip, where the window is narrower.
    Label1 = new RotuloCabecalho(TabSheet1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label6 = inicial::Rotulo(TabSheet1, QStringLiteral("Label6"));
    QFont negrito = Label6->font();
    negrito.setBold(true);
    Label6->setFont(negrito);
    Label8 = inicial::Rotulo(TabSheet1, QStringLiteral("Label8"),
                             QStringLiteral("Após selecionar as linhas da grade abaixo, tecle <F> PARA FIXAR A DATA ou "
                                            "<D> PARA AVANÇAR/RECUAR DIAS"));
    BitBtn1 = Botao(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(BitBtn1);
    topo->addWidget(Label1, 1);
    l->addLayout(topo);
    l->addWidget(Label6);
    l->addWidget(Label8);

    // The edit group, hidden while browsing: one page to fix a date, one to
    // shift by days.
    GroupBox1 = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QVBoxLayout(GroupBox1);
    PageControlTab1 = new ui::PageControl(GroupBox1);
    PageControlTab1->setObjectName(QStringLiteral("PageControlTab1"));
    gl->addWidget(PageControlTab1);

    TabSheet1_1 = new QWidget;
    TabSheet1_1->setObjectName(QStringLiteral("TabSheet1_1"));
    PageControlTab1->addPage(TabSheet1_1, QStringLiteral("Fixa data"));
    auto* fixa = new QHBoxLayout(TabSheet1_1);
    auto* ff = new QFormLayout;
    Edit1 = Caixa(TabSheet1_1, "Edit1");
    Edit1->setReadOnly(true);
    MaskEdit1 = Caixa(TabSheet1_1, "MaskEdit1");
    // Each 9 takes one digit and the underscore marks a blank. The mask does not check the
    // calendar, so 31/02/2024 can be typed and is left for BitBtn3Click to refuse.
    MaskEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    Linha(ff, QStringLiteral("Data confirmada atual:"), Edit1);
    Linha(ff, QStringLiteral("Nova data confirmada:"), MaskEdit1);
    fixa->addLayout(ff);
    Button1 = Botao(TabSheet1_1, QStringLiteral("Button1"), QStringLiteral("Apaga Nova Data"));
    BitBtn3 = Botao(TabSheet1_1, QStringLiteral("BitBtn3"), QStringLiteral("&Salva"));
    BitBtn4 = Botao(TabSheet1_1, QStringLiteral("BitBtn4"), QStringLiteral("&Desiste"));
    for (QPushButton* b : {Button1, BitBtn3, BitBtn4}) fixa->addWidget(b);
    fixa->addStretch(1);

    TabSheet1_2 = new QWidget;
    TabSheet1_2->setObjectName(QStringLiteral("TabSheet1_2"));
    PageControlTab1->addPage(TabSheet1_2, QStringLiteral("Avança/recua dias"));
    auto* dias = new QHBoxLayout(TabSheet1_2);
    auto* fd = new QFormLayout;
    Edit2 = Caixa(TabSheet1_2, "Edit2");
    Edit2->setReadOnly(true);
    Edit3 = Caixa(TabSheet1_2, "Edit3");
    Linha(fd, QStringLiteral("Data confirmada atual:"), Edit2);
    Linha(fd, QStringLiteral("Quantidade de dias:"), Edit3);
    dias->addLayout(fd);
    BitBtn5 = Botao(TabSheet1_2, QStringLiteral("BitBtn5"), QStringLiteral("&Avança qte dias"));
    BitBtn7 = Botao(TabSheet1_2, QStringLiteral("BitBtn7"), QStringLiteral("&Recua qte dias"));
    BitBtn6 = Botao(TabSheet1_2, QStringLiteral("BitBtn6"), QStringLiteral("&Desiste"));
    for (QPushButton* b : {BitBtn5, BitBtn7, BitBtn6}) dias->addWidget(b);
    dias->addStretch(1);
    l->addWidget(GroupBox1);
    GroupBox1->setVisible(false);

    DBGrid1 = new ui::DBGrid(TabSheet1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // NotasSelecionadas turns the selected rows into the key list, so one command can cover
    // several notes.
    DBGrid1->setMultiSelect(true);
    // The filter sees F and D before the grid does; without it DBGrid1KeyPress would not be
    // reached from the keyboard.
    DBGrid1->installEventFilter(this);
    Label8->setBuddy(DBGrid1);
    l->addWidget(DBGrid1, 1);

    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab1);
    MostraModal = [this] { return exec(); };

    const std::pair<QPushButton*, void (TFrAltDataConfNfEnt::*)()> botoes[] = {
        {BitBtn1, &TFrAltDataConfNfEnt::BitBtn1Click}, {Button1, &TFrAltDataConfNfEnt::Button1Click},
        {BitBtn3, &TFrAltDataConfNfEnt::BitBtn3Click}, {BitBtn4, &TFrAltDataConfNfEnt::BitBtn4Click},
        {BitBtn5, &TFrAltDataConfNfEnt::BitBtn5Click}, {BitBtn6, &TFrAltDataConfNfEnt::BitBtn6Click},
        {BitBtn7, &TFrAltDataConfNfEnt::BitBtn7Click}};
    for (const auto& b : botoes) {
        // The method pointer is copied because b refers to an array that ends with the
        // constructor, while the lambda lives as long as the button. Every click runs inside
        // Protege.
        auto metodo = b.second;
        connect(b.first, &QPushButton::clicked, this, [this, metodo] { Protege([this, metodo] { (this->*metodo)(); }); });
    }
    // Enter saves or moves forward; Esc leaves the window, as everywhere.
    BitBtn3->setAutoDefault(false);
    BitBtn5->setAutoDefault(false);
    // A new date typed is asked for by every way out.
    registros::PoeNaPergunta(this);
}

int TFrAltDataConfNfEnt::Execute() {
    contador_ = 0;
    setWindowTitle(Rotinasgerais::TextoVersao());
    Label1->setText(text::TextoParaJanela(servico.TextoServico()));
    Label6->setText(QStringLiteral(" 0 alterações de data."));
    // The window object can be executed again, so an edit group left open the last time has to be
    // hidden here.
    GroupBox1->setVisible(false);
    MostraNotas(QString());
    // The flag is added to the present state, so any other state flag of the window stays set.
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal();
}

// The grid lets go of its former query before the next one is bound. Whatever is needed from the
// old row has to be read before this call, as ReabreNotas does.
void TFrAltDataConfNfEnt::MostraNotas(const QString& ordem) {
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(dm.AudNotasEntDatasEntrada(QString(), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 200);
    PageControl1->setActivePage(TabSheet1);
}

// The note is remembered by its CODIGO and not by its row number, because a changed date can move
// it to another place in a list ordered by date.
void TFrAltDataConfNfEnt::ReabreNotas(const QString& ordem) {
    fb::Query* q = DBGrid1->DataSet();
    QString codigo;
    // A field is read only when a current row exists. With no row codigo stays empty, and the new
    // list is left on the row where it opened.
    if (q && q->Active() && !q->IsEmpty() && !q->Eof()) codigo = q->FieldByName(QStringLiteral("CODIGO")).AsString();
    MostraNotas(ordem);
    // The data set is fetched again because MostraNotas has bound another source, which makes the
    // earlier pointer stale.
    q = DBGrid1->DataSet();
    if (!codigo.isEmpty() && q) q->Locate(QStringLiteral("CODIGO"), codigo);
}

void TFrAltDataConfNfEnt::ContaAlteracao() {
    ++contador_;
    Label6->setText(QString::number(contador_) + QStringLiteral(" alterações antes de reabrir a consulta"));
}

// The read-only field shows the date of the row under the cursor, even when several rows are
// selected and the command will cover them all. The page and the group are made visible first, so
// that the field can take the focus at once.
void TFrAltDataConfNfEnt::MostraEdicao(QWidget* pagina, QLineEdit* atual, QWidget* foco) {
    fb::Query* q = DBGrid1->DataSet();
    const bool temLinha = q && q->Active() && !q->IsEmpty() && !q->Eof();
    atual->setText(temLinha ? q->FieldByName(QStringLiteral("DATAENT_CONFIRM")).AsString() : QString());
    PageControlTab1->setActivePage(pagina);
    GroupBox1->setVisible(true);
    foco->setFocus();
}

// A taken key is not passed on to the grid; any other key returns false and keeps its usual effect
// there. Pressing the other letter while an edit is open just switches the page.
bool TFrAltDataConfNfEnt::DBGrid1KeyPress(QChar key) {
    if (key == QLatin1Char('F') || key == QLatin1Char('f')) {
        MostraEdicao(TabSheet1_1, Edit1, MaskEdit1);
        return true;
    }
    if (key == QLatin1Char('D') || key == QLatin1Char('d')) {
        MostraEdicao(TabSheet1_2, Edit2, Edit3);
        return true;
    }
    return false;
}

QStringList TFrAltDataConfNfEnt::NotasSelecionadas() {
    QStringList chaves;
    // Without an active data set the key list stays empty, so the user gets the same message as
    // with no row selected.
    if (DBGrid1->DataSet() && DBGrid1->DataSet()->Active())
        Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid1, QStringLiteral("CODIGO"), chaves);
    if (chaves.isEmpty()) ui::ShowMessage(kNenhumaLinha);
    return chaves;
}

// The same opening and closing text serve the question, with every key written out, and the
// command, with a marker that the block routine fills. Keys 12, 15 and 40 are asked as "WHERE
// CODIGO IN ( 12, 15, 40 )". The assignment must begin with a space, since it is joined directly
// to the table name.
bool TFrAltDataConfNfEnt::ConfirmaEAplica(const QString& atribuicao, const QStringList& chaves) {
    const QString inicio = QStringLiteral("UPDATE ") + Geralbrevanton::AUD_ENT000_NOTAS + atribuicao +
                           QStringLiteral(" WHERE CODIGO IN ( ");
    const QString fim = QStringLiteral(" )");
    if (!Rotinasgerais::Pergunta(inicio + chaves.join(QStringLiteral(", ")) + fim)) return false;
    Tdmarquivos& dm = Dm();
    // All blocks run inside one unit, so a failure in a later block also undoes the earlier ones.
    dm.Unidade([&] {
        Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), inicio + Rotinasfirebird::MarcaChaves + fim, chaves);
    });
    return true;
}

// Emptying the field is how a confirmed date is erased: BitBtn3Click writes NULL when the field
// holds no digit.
void TFrAltDataConfNfEnt::Button1Click() {
    MaskEdit1->clear();
    MaskEdit1->setFocus();
}

void TFrAltDataConfNfEnt::BitBtn3Click() {
    const QStringList chaves = NotasSelecionadas();
    if (chaves.isEmpty()) return;
    const QString texto = MaskEdit1->text();
    QString literal = QStringLiteral("NULL");
    if (!SemDigito(texto)) {
        // The length test catches dates with gaps. Since blanks drop out of the text, a day typed
        // with one digit gives "1/02/2024", nine characters, which is refused even if the parser
        // would accept it.
        QDate d;
        if (!text::TryStrToDate(texto, d) || !d.isValid() || texto.trimmed().size() != 10) {
            // The edit stays open so that the date can be corrected.
            ui::ShowMessage(QStringLiteral("data inválida: ") + texto +
                            QStringLiteral(". Digite uma data existente no formato dd/mm/aaaa ou apague a nova data"));
            MaskEdit1->setFocus();
            return;
        }
        literal = Rotinasgerais::TrataDataFirebird(text::DateToStr(d));
    }
    // Once the command ran the window goes back to browsing, on the list as
    // it now stands; declined or failed (nothing changed), the edit stays
    // open with the date as typed.
    bool aplicou = false;
    // On failure the focus goes back to the typed date before the exception travels on to the
    // Protege around the click.
    try {
        aplicou = ConfirmaEAplica(QStringLiteral(" SET DATAENT_CONFIRM = ") + literal, chaves);
    } catch (...) {
        MaskEdit1->setFocus();
        throw;
    }
    if (!aplicou) {
        MaskEdit1->setFocus();
        return;
    }
    GroupBox1->setVisible(false);
    MaskEdit1->clear();
    Edit1->clear();
    // The empty order brings the list back to its default order; ReabreNotas then looks for the
    // note that was current.
    ReabreNotas(QString());
    DBGrid1->setFocus();
}

void TFrAltDataConfNfEnt::BitBtn4Click() {
    GroupBox1->setVisible(false);
    MaskEdit1->clear();
    Edit1->clear();
    DBGrid1->setFocus();
}

void TFrAltDataConfNfEnt::DesviaDias(bool avanca) {
    const QStringList chaves = NotasSelecionadas();
    if (chaves.isEmpty()) return;
    const QString texto = Edit3->text().trimmed();
    // Only the digits 0 to 9 pass, so a sign such as in "-3" is refused and the direction depends
    // on the button alone. A row of digits that TryStrToInt cannot turn into an int gets the same
    // message.
    bool soDigitos = !texto.isEmpty();
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) soDigitos = false;
    int dias = 0;
    if (!soDigitos || !text::TryStrToInt(texto, dias)) {
        ui::ShowMessage(QStringLiteral("quantidade de dias inválida: '") + Edit3->text() +
                        QStringLiteral("'. Digite um número inteiro de dias, somente algarismos"));
        Edit3->setFocus();
        return;
    }
    // Whatever the answer the shift counts, and the list is not reopened:
    // it shows the former dates until a date is fixed or the window opens
    // again.
    const auto volta = [this] {
        GroupBox1->setVisible(false);
        Edit2->clear();
        Edit3->clear();
        ContaAlteracao();
    };
    try {
        // Going back 5 days builds "DATEADD( -5 day to DATAENT_CONFIRM )". Each note moves from
        // its own date, and a note whose date is NULL stays NULL, as Firebird's DATEADD returns
        // NULL for it.
        ConfirmaEAplica(QStringLiteral(" SET DATAENT_CONFIRM = DATEADD( ") + (avanca ? QString() : QStringLiteral("-")) +
                            QString::number(dias) + QStringLiteral(" day to DATAENT_CONFIRM )"),
                        chaves);
    } catch (...) {
        volta();
        throw;
    }
    volta();
}

void TFrAltDataConfNfEnt::BitBtn5Click() { DesviaDias(true); }

void TFrAltDataConfNfEnt::BitBtn7Click() { DesviaDias(false); }

void TFrAltDataConfNfEnt::BitBtn6Click() {
    GroupBox1->setVisible(false);
    Edit2->clear();
    Edit3->clear();
}

// The grid is released before the dialog ends. Execute returns the Rejected given here, so the
// result does not tell whether dates were changed.
void TFrAltDataConfNfEnt::BitBtn1Click() {
    if (dmarquivos) dmarquivos->LiberaGrade(DBGrid1);
    done(QDialog::Rejected);
}

void TFrAltDataConfNfEnt::FormKeyPress(QChar key) {
    if (key == QChar(27)) BitBtn1Click();
}

void TFrAltDataConfNfEnt::keyPressEvent(QKeyEvent* event) {
    // Escape is handled here and not passed on, because QDialog would close the window by itself
    // and skip the release of the grid in BitBtn1Click.
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrAltDataConfNfEnt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(event)->text();
        // Arrows and other keys that yield no character have an empty text and go straight to the
        // grid.
        if (t.size() == 1) {
            bool tomou = false;
            Protege([&] { tomou = DBGrid1KeyPress(t.at(0)); });
            if (tomou) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
