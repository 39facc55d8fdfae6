// The opinions page of the inspection-process window: the opinions of one
// process (VIST_PROC_PARECERES), the opinion editor with its pickers and
// text tools, the conversion of the opinion older versions kept in the
// process record, and the printed opinion.
//
// The body is edited as rich text for the screen; what is stored and
// printed is its plain text. Before a write the sheet and the body are
// checked against their columns and a refusal names the box, leaving the
// editor as it was. A cancelled picker changes nothing. The printed body
// flows over as many pages as it needs, the annex note, place, date and
// signature following it.

#include "inspections/TFrVistorias2.h"
#include "inspections/ControlesJanela.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfCadastros.h"
#include "records/TInfOrgao.h"
#include "registers/TFrCadastrosApl.h"
#include "report/Layout.h"
#include "reports/CabecalhoTermos.h"
#include "reports/RelatoriosComum.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDate>
#include <QDateEdit>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

using janela::Protege;
using report::Align;
using report::FontSpec;
using Rotinasgerais::Erro;

using namespace inspecoes::controles;

namespace {

// Also the name passed to ProximoCodigo when a new key is needed, so the inserts and the numbering
// refer to the same table.
const QString kPareceres = QStringLiteral("VIST_PROC_PARECERES");
// The most characters ConsisteParecer accepts in the body, counted on the plain text and not on
// the formatted text.
constexpr int kLimiteTexto = 5000;

// leitura marks the boxes that are filled from a picker or from the row and never typed in.
// ConsisteParecer relies on this: of the single-line boxes it checks only EditFolha, the one left
// open for typing.
QLineEdit* NovaCaixa(QWidget* pai, const char* nome, bool leitura = false) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(leitura);
    return e;
}

QString Texto(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

// Gives the grid's dataset only when it stands on a real row: a source is set, the query is open,
// it has rows and is not past the last one. Callers take null as "nothing selected". The query
// still belongs to the grid, so values needed after the grid is released must be copied first.
fb::Query* Atual(ui::DBGrid* g) {
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q : nullptr;
}

}  // namespace

void TFrVistorias2::ConstroiPaginaPareceres() {
    auto* l = new QVBoxLayout(TabSheet4);
    // The addresses of the four label members are passed so that MostraPareceres can fill them
    // each time a process is shown.
    QGroupBox* cab = GrupoLegendas(TabSheet4, QStringLiteral(" DADOS DO PROCESSO "),
                                   {
                                       {"NÚMERO TALPO:", &LabelParNumero},
                                       {"ORDEM DE SERVIÇO :", &LabelParOs},
                                       {"SERVIDOR CÓDIGO / NOME:", &LabelParServidor},
                                       {"CONTRIBUINTE :", &LabelParContrib},
                                   });
    l->addWidget(cab);
    PageControl4 = new ui::PageControl(TabSheet4);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    l->addWidget(PageControl4, 1);
    // The same string becomes the object name and the page's name in the PageControl, so the two
    // cannot drift apart.
    const auto pagina = [this](const char* nome) {
        auto* p = new QWidget;
        p->setObjectName(QLatin1String(nome));
        PageControl4->addPage(p, QLatin1String(nome));
        return p;
    };
    TabSheet4_1 = pagina("TabSheet4_1");
    TabSheet4_2 = pagina("TabSheet4_2");
    TabSheet4_3 = pagina("TabSheet4_3");

    // The opinions list.
    auto* l1 = new QVBoxLayout(TabSheet4_1);
    l1->addWidget(new QLabel(QStringLiteral("PARECERES DO PROCESSO"), TabSheet4_1));
    DBGrid4 = new ui::DBGrid(TabSheet4_1);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    l1->addWidget(DBGrid4, 1);
    auto* b1 = new QHBoxLayout;
    BitBtn17 = Botao(TabSheet4_1, "BitBtn17", QStringLiteral("&Retorna"));
    BitBtn18 = Botao(TabSheet4_1, "BitBtn18", QStringLiteral("&NOVO"));
    BitBtn19 = Botao(TabSheet4_1, "BitBtn19", QStringLiteral("&ALTERA"));
    BitBtn20 = Botao(TabSheet4_1, "BitBtn20", QStringLiteral("&EXCLUI"));
    Button22 = Botao(TabSheet4_1, "Button22", QStringLiteral("Pega o antigo"));
    Button1 = Botao(TabSheet4_1, "Button1", QStringLiteral("Anexos ao Parecer"));
    Button3 = Botao(TabSheet4_1, "Button3", QStringLiteral("Imprime Parecer"));
    for (QPushButton* b : {BitBtn17, BitBtn18, BitBtn19, BitBtn20, Button22, Button1, Button3}) b1->addWidget(b);
    b1->addStretch(1);
    l1->addLayout(b1);

    // The editor.
    auto* l2 = new QVBoxLayout(TabSheet4_2);
    auto* g = new QGroupBox(QStringLiteral(" PARECER "), TabSheet4_2);
    auto* lg = new QGridLayout(g);
    LabelOpParecer = new QLabel(g);
    LabelOpParecer->setObjectName(QStringLiteral("LabelOpParecer"));
    lg->addWidget(LabelOpParecer, 0, 0, 1, 4);
    // Code and description boxes are read-only pairs. The button beside them opens the picker that
    // sets both, so a code cannot be left next to the description of another entry.
    EditAutorCod = NovaCaixa(g, "EditAutorCod", true);
    EditAutorCargo = NovaCaixa(g, "EditAutorCargo", true);
    Button17 = Botao(g, "Button17", QStringLiteral("<<--"));
    lg->addWidget(new QLabel(QStringLiteral("Autoridade:"), g), 1, 0);
    lg->addWidget(EditAutorCod, 1, 1);
    lg->addWidget(EditAutorCargo, 1, 2);
    lg->addWidget(Button17, 1, 3);
    DateTimePicker1 = new QDateEdit(g);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    lg->addWidget(new QLabel(QStringLiteral("Data:"), g), 2, 0);
    lg->addWidget(DateTimePicker1, 2, 1);
    EditFolha = NovaCaixa(g, "EditFolha");
    lg->addWidget(new QLabel(QStringLiteral("Folha:"), g), 3, 0);
    lg->addWidget(EditFolha, 3, 1);
    EditTipoCod = NovaCaixa(g, "EditTipoCod", true);
    EditTipoDesc = NovaCaixa(g, "EditTipoDesc", true);
    Button15 = Botao(g, "Button15", QStringLiteral("<<--"));
    lg->addWidget(new QLabel(QStringLiteral("Tipo de Parecer:"), g), 4, 0);
    lg->addWidget(EditTipoCod, 4, 1);
    lg->addWidget(EditTipoDesc, 4, 2);
    lg->addWidget(Button15, 4, 3);
    EditTituloCod = NovaCaixa(g, "EditTituloCod", true);
    EditTituloDesc = NovaCaixa(g, "EditTituloDesc", true);
    Button27 = Botao(g, "Button27", QStringLiteral("<<--"));
    lg->addWidget(new QLabel(QStringLiteral("Título do Parecer:"), g), 5, 0);
    lg->addWidget(EditTituloCod, 5, 1);
    lg->addWidget(EditTituloDesc, 5, 2);
    lg->addWidget(Button27, 5, 3);
    RichEdit1 = new QTextEdit(g);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    QFont fonte = RichEdit1->font();
    fonte.setBold(true);
    fonte.setPointSize(10);
    RichEdit1->setFont(fonte);
    RichEdit1->setAcceptRichText(true);
    lg->addWidget(RichEdit1, 6, 0, 1, 4);
    l2->addWidget(g, 1);
    auto* b2 = new QHBoxLayout;
    Button13 = Botao(TabSheet4_2, "Button13", QStringLiteral("Pega um Padrão"));
    Button14 = Botao(TabSheet4_2, "Button14", QStringLiteral("Salva como Padrão"));
    Button30 = Botao(TabSheet4_2, "Button30", QStringLiteral("Motivos cancel."));
    Button34 = Botao(TabSheet4_2, "Button34", QStringLiteral("Motivos Indef."));
    Button41 = Botao(TabSheet4_2, "Button41", QStringLiteral("ADC SÓCIOS"));
    BitBtn30 = Botao(TabSheet4_2, "BitBtn30", QStringLiteral("A"));
    BitBtn8 = Botao(TabSheet4_2, "BitBtn8", QStringLiteral("&Salva"));
    BitBtn8->setDefault(true);
    BitBtn9 = Botao(TabSheet4_2, "BitBtn9", QStringLiteral("&Desiste"));
    for (QPushButton* b : {Button13, Button14, Button30, Button34, Button41, BitBtn30, BitBtn8, BitBtn9}) b2->addWidget(b);
    b2->addStretch(1);
    l2->addLayout(b2);

    // The print preview.
    auto* l3 = new QVBoxLayout(TabSheet4_3);
    l3->addWidget(new QLabel(QStringLiteral("Previa consulta para impressão do parecer"), TabSheet4_3));
    DBGrid9 = new ui::DBGrid(TabSheet4_3);
    DBGrid9->setObjectName(QStringLiteral("DBGrid9"));
    l3->addWidget(DBGrid9, 1);
    auto* b3 = new QHBoxLayout;
    BitBtn21 = Botao(TabSheet4_3, "BitBtn21", QStringLiteral("&Retorna"));
    Button4 = Botao(TabSheet4_3, "Button4", QStringLiteral("Imprime Parecer"));
    b3->addWidget(BitBtn21);
    b3->addWidget(Button4);
    b3->addStretch(1);
    l3->addLayout(b3);

    // Pairs each button with its handler so that one loop can connect them all in the same way. A
    // button added to the page also needs a row here, or a connection of its own, before a click
    // does anything.
    const QList<std::pair<QPushButton*, void (TFrVistorias2::*)()>> acoes = {
        {BitBtn17, &TFrVistorias2::BitBtn17Click}, {BitBtn18, &TFrVistorias2::BitBtn18Click},
        {BitBtn19, &TFrVistorias2::BitBtn19Click}, {BitBtn20, &TFrVistorias2::BitBtn20Click},
        {Button22, &TFrVistorias2::Button22Click}, {Button3, &TFrVistorias2::Button3Click},
        {Button17, &TFrVistorias2::Button17Click}, {Button15, &TFrVistorias2::Button15Click},
        {Button27, &TFrVistorias2::Button27Click}, {Button13, &TFrVistorias2::Button13Click},
        {Button14, &TFrVistorias2::Button14Click}, {Button30, &TFrVistorias2::Button30Click},
        {Button34, &TFrVistorias2::Button34Click}, {Button41, &TFrVistorias2::Button41Click},
        {BitBtn30, &TFrVistorias2::BitBtn30Click}, {BitBtn8, &TFrVistorias2::BitBtn8Click},
        {BitBtn9, &TFrVistorias2::BitBtn9Click},   {BitBtn21, &TFrVistorias2::BitBtn21Click},
        {Button4, &TFrVistorias2::Button4Click},
    };
    // m is copied into the lambda by an init-capture because acoes is local and is gone when a
    // click arrives; a structured binding also cannot be captured plainly in C++17. The handlers
    // run inside Protege, including those that report a failure by throwing Erro.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    ConstroiPaginaAnexos();
    // The chooser is kept in a member function object that BitBtn30Click calls, so another one can
    // be put in its place without touching that handler. It changes f only when the dialog is
    // accepted and reports that in its result.
    EscolheFonte = [this](QFont& f) {
        bool ok = false;
        const QFont escolhida = QFontDialog::getFont(&ok, f, this);
        if (ok) f = escolhida;
        return ok;
    };
}

void TFrVistorias2::Button20Click() { MostraPareceres(QString()); }

// Shows the opinions of the process in the detail panel. It is also the way back after a save or
// an import: it fills the labels, queries again and leaves the list page in front, so a new,
// changed or deleted opinion shows at once.
void TFrVistorias2::MostraPareceres(const QString& ordem) {
    LabelParNumero->setText(text::TextoParaJanela(Detalhe("NUMERO_TALPO")->text()));
    LabelParOs->setText(text::TextoParaJanela(Detalhe("OS")->text()));
    LabelParServidor->setText(text::TextoParaJanela(Detalhe("SERVIDOR")->text()));
    LabelParContrib->setText(text::TextoParaJanela(Detalhe("NOME_CONTRIBUINTE")->text() + QStringLiteral(" (CNPJ: ") +
                             Detalhe("CNPJ")->text() + QStringLiteral(")")));
    Tdmarquivosapl& dm = Modulo();
    // The grid lets go of its previous dataset before it receives the new one. The column widths
    // are limited after that, since the columns come from the new dataset.
    dm.LiberaGrade(DBGrid4);
    DBGrid4->setDataSource(dm.VistPareceresProcesso(Detalhe("NUMERO_TALPO")->text(), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid4, 300);
    PageControl1->setActivePage(TabSheet4);
    PageControl4->setActivePage(TabSheet4_1);
}

void TFrVistorias2::BitBtn17Click() {
    // The opinions dataset is released before the page is left, and the detail panel is then
    // refreshed so that it reflects what was changed here.
    Modulo().LiberaGrade(DBGrid4);
    MostraPareceresDetalhe(QString());
    PageControl1->setActivePage(TabSheet5);
}

// The default authority is the first row of the unfiltered query, so it depends on the order that
// query returns. The data is loaded into a before par goes out of scope, because q may be used
// only while par lives.
TInfAutoridade TFrVistorias2::AutoridadePadrao() {
    TInfAutoridade a;
    consulta::ParEmprestado par(Modulo().VistCsCadAutoridades(QString()));
    fb::Query* q = par.q();
    q->First();
    // After First an empty result is already at its end. The object is then returned as
    // constructed and the new opinion opens with those initial values.
    if (!q->Eof()) a.CarregaDados(*q);
    return a;
}

// Same rule as AutoridadePadrao: the first row of the query, or an untouched object when there is
// none.
TInfTitPareceres TFrVistorias2::TituloParecerPadrao() {
    TInfTitPareceres t;
    consulta::ParEmprestado par(Modulo().AaCadTitulosPareceres(QString()));
    fb::Query* q = par.q();
    q->First();
    if (!q->Eof()) t.PegaDados(*q);
    return t;
}

void TFrVistorias2::BitBtn18Click() {
    // OpParecer carries the pending operation to BitBtn8Click: 1 inserts, 2 updates, 3 deletes.
    // The label is set with it because its text is also used in the confirmation question, so the
    // two must always change together.
    OpParecer = 1;
    LabelOpParecer->setText(QStringLiteral("INCLUSÃO"));
    const TInfAutoridade a = AutoridadePadrao();
    const TInfTitPareceres t = TituloParecerPadrao();
    DateTimePicker1->setDate(QDate::fromString(Rotinasgerais::DataAtualTexto(), QStringLiteral("dd/MM/yyyy")));
    EditFolha->clear();
    EditAutorCod->setText(a.CODIGO);
    EditAutorCargo->setText(a.CARGO);
    // The type starts empty and is left for the user to pick, while authority and title start from
    // the defaults read above.
    EditTipoCod->clear();
    EditTipoDesc->clear();
    EditTituloCod->setText(QString::number(t.CODIGO));
    EditTituloDesc->setText(t.DESCRICAO);
    RichEdit1->clear();
    PageControl4->setActivePage(TabSheet4_2);
}

void TFrVistorias2::EditaParecer(int op) {
    fb::Query* q = Atual(DBGrid4);
    // Checked before anything is changed, so a refusal leaves OpParecer and the editor's boxes as
    // they were. A row with a null CODIGO counts as no selection because the later UPDATE and
    // DELETE find the record by that code.
    if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // Deletion goes through the same editor: the opinion is shown in full and the record is
    // removed only when BitBtn8Click is confirmed.
    OpParecer = op;
    LabelOpParecer->setText(op == 3 ? QStringLiteral("EXCLUSÃO") : QStringLiteral("ALTERACÃO"));
    const fb::Query& l = *q;
    DateTimePicker1->setDate(QDate::fromString(Texto(l, "PARECER_DATA"), QStringLiteral("dd/MM/yyyy")));
    EditAutorCod->setText(Texto(l, "PARECER_CODAUTORID"));
    EditAutorCargo->setText(Texto(l, "CARGO_AUTORID"));
    EditFolha->setText(Texto(l, "PARECER_FOLHA"));
    EditTipoCod->setText(Texto(l, "PARECER_TIPO"));
    EditTipoDesc->setText(Texto(l, "TIPO_PARECER"));
    EditTituloCod->setText(Texto(l, "PARECER_CODTITULO"));
    EditTituloDesc->setText(Texto(l, "TITULO_PARECER"));
    // The stored text is plain, and it is loaded by the same routine that Button13Click uses for a
    // standard text.
    ui::PoeTextoEditavel(RichEdit1, Texto(l, "PARECER_TEXTO"));
    PageControl4->setActivePage(TabSheet4_2);
}

void TFrVistorias2::BitBtn19Click() { EditaParecer(2); }
void TFrVistorias2::BitBtn20Click() { EditaParecer(3); }

void TFrVistorias2::Button17Click() {
    const TInfAutoridade a = JanelaSobDemanda(FrCadastrosApl).SelecionaAutoridade();
    // ok is false when nothing was chosen. Leaving before the first setText keeps the old code and
    // description together, and the other pickers follow the same order.
    if (!a.ok) return;
    EditAutorCod->setText(a.CODIGO);
    EditAutorCargo->setText(a.CARGO);
}

void TFrVistorias2::Button15Click() {
    const TInfTipoParecer t = JanelaSobDemanda(FrCadastrosApl).SelecionaTipoParecer();
    if (!t.ok) return;
    EditTipoCod->setText(QString::number(t.CODIGO));
    EditTipoDesc->setText(t.descricao);
}

void TFrVistorias2::Button27Click() {
    const TInfTitPareceres t = JanelaSobDemanda(FrCadastrosApl).SelecionaTituloParecer();
    if (!t.ok) return;
    EditTituloCod->setText(QString::number(t.CODIGO));
    EditTituloDesc->setText(t.DESCRICAO);
}

void TFrVistorias2::Button13Click() {
    const TInfParecerPadrao p = JanelaSobDemanda(FrCadastrosApl).SelecionaParecerPadrao();
    // The chosen standard text is put in as the body, whereas the reason and partner buttons
    // append to what is already written.
    if (p.ok) ui::PoeTextoEditavel(RichEdit1, p.TEXTO);
}

void TFrVistorias2::Button14Click() {
    // The same completeness test that ConsisteParecer makes, done before a key is requested or a
    // command is sent, so a refused text leaves no trace in the standard texts.
    if (!ui::TextoInteiro(RichEdit1)) {
        ui::dialogs().Message(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    const int chave = dm.ProximoCodigo(QStringLiteral("VIST_PARECERES_PADRAO"));
    // The command is assembled as text, so both strings must pass through TrataStringFirebird; a
    // quote in the opinion would otherwise end the literal early. The description is the reason
    // shown in the detail panel, not something typed in the editor, and toPlainText drops the
    // formatting.
    dm.EnviaComandoDb(QStringLiteral("INSERT INTO VIST_PARECERES_PADRAO ( CODIGO, DESCRICAO, TEXTO ) VALUES ( ") +
                      QString::number(chave) + QStringLiteral(", ") +
                      Rotinasgerais::TrataStringFirebird(Detalhe("MOT_DESCRICAO")->text()) + QStringLiteral(", ") +
                      Rotinasgerais::TrataStringFirebird(RichEdit1->toPlainText()) + QStringLiteral(" );"));
    ui::dialogs().Message(QStringLiteral("ok, salvo como padrão"));
}

// append adds a new paragraph at the end of the body, wherever the cursor stands, so clicking
// twice adds the reason twice.
void TFrVistorias2::Button30Click() { RichEdit1->append(Detalhe("MOT_TEXTO_PARECER")->text()); }

void TFrVistorias2::Button34Click() {
    const TInfMotIndefer m = JanelaSobDemanda(FrCadastrosApl).SelecionaMotivoIndeferimento();
    if (m.ok) RichEdit1->append(m.TEXTO_PARECER);
}

void TFrVistorias2::Button41Click() {
    consulta::ParEmprestado par(Modulo().AbreCadSociosProc(QString(), Detalhe("NUMERO_TALPO")->text()));
    fb::Query* q = par.q();
    // One paragraph for each partner, made of the name, ", CPF/CNPJ " and the number. A process
    // without partners adds nothing, because the loop is at its end right after First.
    for (q->First(); !q->Eof(); q->Next())
        RichEdit1->append(Texto(*q, "NOME") + QStringLiteral(", CPF/CNPJ ") + Texto(*q, "CPF_CNPJ"));
}

void TFrVistorias2::BitBtn30Click() {
    // The dialog opens on the font in use at the cursor, and the choice applies to the selection
    // or, without one, to what is typed next. It affects the screen only, since the body is saved
    // through toPlainText.
    QFont f = RichEdit1->currentFont();
    if (EscolheFonte && EscolheFonte(f)) RichEdit1->setCurrentFont(f);
    // Done after a cancelled dialog too, so typing can go on where it stopped.
    RichEdit1->setFocus();
}

// Returns the text of the first refusal, or an empty string when all checks pass. It changes
// nothing, so the caller can show the message and leave the editor open.
QString TFrVistorias2::ConsisteParecer() const {
    if (!ui::TextoInteiro(RichEdit1))
        return QStringLiteral("PARECER: ") + ui::RecusaTextoCortado(QStringLiteral("gravado"));
    const QString folha = EditFolha->text().trimmed();
    // One to five digits and nothing else, so a sign, a decimal point or a letter is refused and
    // toInt cannot overflow. The range test then does the rest: "0" and "40000" match the pattern
    // but are refused, "32767" is accepted, and an empty box passes.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,5}$"));
    if (!folha.isEmpty() && (!inteiro.match(folha).hasMatch() || folha.toInt() < 1 || folha.toInt() > 32767))
        return QStringLiteral("Folha: deve ficar vazia ou ter um número inteiro de 1 a 32767. Não pode.");
    // Measured on the same plain text that is written, with each line break counting as one
    // character. 5000 passes and 5001 is refused.
    const int tamanho = int(RichEdit1->toPlainText().size());
    if (tamanho > kLimiteTexto)
        return QStringLiteral("PARECER com %1 caracteres, mais que %2. Não pode.").arg(tamanho).arg(kLimiteTexto);
    return QString();
}

void TFrVistorias2::BitBtn8Click() {
    // The process number comes from the current row of the process list when there is one, and
    // otherwise from the label MostraPareceres filled.
    const fb::Query* processo = LinhaAtual();
    const QString numero = processo ? Texto(*processo, "NUMERO_TALPO").trimmed() : LabelParNumero->text();
    // A deletion writes none of the boxes, so an old opinion that would fail today's checks can
    // still be deleted.
    if (OpParecer == 1 || OpParecer == 2) {
        const QString recusa = ConsisteParecer();
        if (!recusa.isEmpty()) {
            ui::dialogs().Message(recusa);
            return;
        }
    }
    // Answering no skips the write but not the last line of the method, so the editor is closed
    // and the list is shown again. Only a refusal by ConsisteParecer returns earlier and keeps the
    // editor open.
    if (Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOpParecer->text() +
                                QStringLiteral(". Confirma esta operação"))) {
        try {
            Tdmarquivosapl& dm = Modulo();
            const fb::Query* parecer = Atual(DBGrid4);
            // The key is copied out of the grid's row and is used only by the update and the
            // deletion. An insertion takes a new key and works with an empty list too.
            const QString chave = parecer ? Texto(*parecer, "CODIGO") : QString();
            // Ready-made SQL literals, in the same order as colunas below. The two lists are
            // matched by index, so a column added, removed or moved in one needs the same change
            // in the other.
            const QStringList valores = {
                Rotinasgerais::TrataStringFirebird(numero),
                Rotinasgerais::TrataDataFirebird(DateTimePicker1->date().toString(QStringLiteral("dd/MM/yyyy"))),
                Rotinasgerais::TrataNumeroFirebird(EditTipoCod->text()),
                Rotinasgerais::TrataNumeroFirebird(EditFolha->text()),
                Rotinasgerais::TrataNumeroFirebird(EditAutorCod->text()),
                Rotinasgerais::TrataNumeroFirebird(EditTituloCod->text()),
                Rotinasgerais::TrataStringFirebird(RichEdit1->toPlainText()),
            };
            const QStringList colunas = {"NUMERO_TALPO",       "PARECER_DATA",      "PARECER_TIPO", "PARECER_FOLHA",
                                         "PARECER_CODAUTORID", "PARECER_CODTITULO", "PARECER_TEXTO"};
            // Both lists are members shared with Button22Click, so what an earlier command left in
            // them has to be cleared before a new one is assembled.
            Lista1.clear();
            Lista2.clear();
            switch (OpParecer) {
                case 1:
                    Lista1 << QStringLiteral("INSERT INTO ") + kPareceres
                           << QStringLiteral("( CODIGO, ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" )");
                    // The new key is the first value, matching CODIGO, which stands before the
                    // joined column names.
                    Lista2 << QString::number(dm.ProximoCodigo(kPareceres)) + QStringLiteral(",");
                    // A comma follows each value but the last: with seven values the indexes 0 to
                    // 5 get one and index 6 does not, as the closing parenthesis comes next.
                    for (int i = 0; i < valores.size(); ++i)
                        Lista2 << valores.at(i) + (i + 1 < valores.size() ? QStringLiteral(",") : QString());
                    Lista1 << QStringLiteral("VALUES (") << Lista2 << QStringLiteral(")");
                    dm.EnviaComandoDb(Lista1);
                    break;
                case 2:
                    // The update sets all seven columns, changed or not, so the editor must hold
                    // the complete opinion when it is saved. EditaParecer sees to that by filling
                    // the boxes from the row.
                    Lista1 << QStringLiteral("UPDATE ") + kPareceres << QStringLiteral("SET");
                    for (int i = 0; i < colunas.size(); ++i)
                        Lista1 << colunas.at(i) + QStringLiteral(" = ") + valores.at(i) +
                                      (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
                    Lista1 << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chave);
                    dm.EnviaComandoDb(Lista1);
                    break;
                case 3:
                    // Any result other than zero means the opinion still has annexes. Nothing is
                    // deleted then, so no annex is left without its opinion.
                    if (dm.MotivoNaoExcluirParecer(chave) != 0) {
                        ui::dialogs().Message(
                            QStringLiteral("NÃO PODE EXCLUIR. Tem anexos a este parecer. Exclua-os primeiro"));
                    } else {
                        Lista1 << QStringLiteral("DELETE FROM  ") + kPareceres
                               << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chave);
                        dm.EnviaComandoDb(Lista1);
                    }
                    break;
                default:
                    break;
            }
        } catch (const std::exception& e) {
            // The error is passed on with the method's name in front. Throwing also skips the
            // reload below, so the editor stays open with the typed text after a failed write.
            throw Erro(QStringLiteral("ERRO ROTINA TFrVistorias2::BitBtn8Click: ") + consulta::TextoDoErro(e));
        }
    }
    MostraPareceres(QString());
}

void TFrVistorias2::BitBtn9Click() { PageControl1->setActivePage(TabSheet5); }

void TFrVistorias2::Button22Click() {
    // Taken from the label, which is the process whose opinions are on the screen.
    const QString numero = LabelParNumero->text();
    if (!Rotinasgerais::Pergunta(QStringLiteral("Importa os dados que antes ficavam no cadastro do processo"))) return;
    Tdmarquivosapl& dm = Modulo();
    // Declared outside the block so that the values outlive the borrowed query: par is destroyed
    // at the closing brace, before the key is requested and the insert runs.
    QStringList valores;
    {
        consulta::ParEmprestado par(dm.VistParecerAntigo(numero));
        fb::Query* q = par.q();
        q->First();
        if (q->Eof()) throw Erro(QStringLiteral("processo ") + numero + QStringLiteral(" não encontrado"));
        // Blocks a second import, which would add the same old opinion again as a new record.
        if (q->FieldByName(QStringLiteral("CONVERTIDOS")).AsInteger() > 0) {
            ui::dialogs().Message(QStringLiteral("o parecer antigo do processo ") + numero +
                                  QStringLiteral(" já foi importado. Não pode."));
            return;
        }
        // Stays true only if all five fields are blank after trimming. One filled field, even just
        // the sheet number, is enough for the import to go on.
        bool vazio = true;
        for (const char* c : {"PARECER_DATA", "PARECER_TIPO", "PARECER_FOLHA", "PARECER_CODAUTORID", "PARECER_TEXTO"})
            vazio = vazio && q->FieldByName(QLatin1String(c)).AsString().trimmed().isEmpty();
        if (vazio) {
            ui::dialogs().Message(QStringLiteral("o processo ") + numero +
                                  QStringLiteral(" não tem parecer antigo. Nada a importar."));
            return;
        }
        // Same order as the column list below, from NUMERO_TALPO to PARECER_TEXTO. CODIGO is put
        // before these six and CONTROLE after them.
        valores = QStringList{
            Rotinasgerais::TrataStringFirebird(numero),
            Rotinasgerais::TrataDataFirebird(Texto(*q, "PARECER_DATA")),
            Rotinasgerais::TrataNumeroFirebird(Texto(*q, "PARECER_TIPO")),
            Rotinasgerais::TrataNumeroFirebird(Texto(*q, "PARECER_FOLHA")),
            Rotinasgerais::TrataNumeroFirebird(Texto(*q, "PARECER_CODAUTORID")),
            Rotinasgerais::TrataStringFirebird(Texto(*q, "PARECER_TEXTO")),
        };
    }
    Lista1.clear();
    Lista2.clear();
    Lista1 << QStringLiteral("INSERT INTO ") + kPareceres
           << QStringLiteral("( CODIGO, NUMERO_TALPO, PARECER_DATA, PARECER_TIPO, PARECER_FOLHA, "
                             "PARECER_CODAUTORID, PARECER_TEXTO, CONTROLE )");
    Lista2 << QString::number(dm.ProximoCodigo(kPareceres)) + QStringLiteral(",");
    // All six values can take a comma here because the constant for CONTROLE always follows.
    // Together with the key that makes eight values for eight columns.
    for (const QString& v : valores) Lista2 << v + QStringLiteral(",");
    // CONTROLE is written as 1 for an imported opinion; the ordinary insert in BitBtn8Click does
    // not name that column.
    Lista2 << QStringLiteral("1");
    Lista1 << QStringLiteral("VALUES (") << Lista2 << QStringLiteral(")");
    // A second question shows the finished command itself. Refusing it runs nothing, and the list
    // is reloaded either way.
    if (Rotinasgerais::Pergunta(Lista1.join(QLatin1Char('\n')))) dm.EnviaComandoDb(Lista1);
    MostraPareceres(QString());
}

void TFrVistorias2::Button3Click() {
    const fb::Query* q = Atual(DBGrid4);
    // Here a missing selection is an error that ends the action, not a message as in EditaParecer.
    // The grid of the preview page has not been touched at this point.
    if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) throw Erro(QStringLiteral("nenhum paracer disponível"));
    Tdmarquivosapl& dm = Modulo();
    // The code is copied first and then selects the one opinion to print. Button4Click takes
    // everything it prints from the dataset placed in DBGrid9 here, not from the list.
    const QString codigo = Texto(*q, "CODIGO");
    dm.LiberaGrade(DBGrid9);
    DBGrid9->setDataSource(dm.VistProcParecer(codigo));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid9, 250);
    PageControl4->setActivePage(TabSheet4_3);
}

void TFrVistorias2::BitBtn21Click() {
    // The preview dataset is released before the list comes back. The list in DBGrid4 was not
    // touched by the preview, so it needs no new query.
    Modulo().LiberaGrade(DBGrid9);
    PageControl4->setActivePage(TabSheet4_1);
}

void TFrVistorias2::Button4Click() {
    fb::Query* q = Atual(DBGrid9);
    if (!q) throw Erro(QStringLiteral("nenhum paracer disponível"));
    const fb::Query& r = *q;
    // Asked once, while the layout is built; the answer decides the annex note near the end.
    const bool anexado = Modulo().TemAnexosAoParecer(Texto(r, "CODPARECER"));
    report::Layout l;
    l.name = QStringLiteral("PARECER OPINATIVO");
    const double largura = l.page.content().width();
    // Adds a group whose key is constant, so its header prints once, and returns that header as a
    // band. The bands print in the order they are requested, and each is completed before the next
    // request because the reference points into l.groups.
    const auto bloco = [&l]() -> report::Band& {
        report::Group g;
        g.key = [](const report::PrintContext&) { return QString(); };
        l.groups.push_back(std::move(g));
        return l.groups.back().header;
    };
    const auto quebra = [](report::Element e) {
        e.wrap = true;
        return e;
    };

    // Heading: the logo, the three installation lines, the office's two.
    const relatorios::CabecalhoTermos cab = relatorios::LeCabecalhoTermos();
    report::Band& h = l.pageHeader;
    if (!cab.emblema.isNull()) h.add(report::Image(cab.emblema, {6.3, 2.1, 27.8, 27.8}, true, QStringLiteral("emblema")));
    // One top for each of the three installation lines. The office's two lines go on at 23.3 and
    // 29.6 with the same spacing, and the rule at 36.6 closes the heading just inside its height
    // of 36.8.
    const double tops[] = {4.2, 10.6, 16.9};
    for (int i = 0; i < 3; ++i) h.add(report::Text(cab.linhas.value(i), {40.2, tops[i], largura - 40.2, 5.5}, FontSpec(12)));
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.QUZ; }, {40.2, 23.3, largura - 40.2, 5.5},
                          FontSpec(12)));
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.MURZA; }, {40.2, 29.6, largura - 40.2, 5.5},
                          FontSpec(12)));
    h.add(report::Line({0, 36.6}, {largura, 36.6}));
    h.height = 36.8;
    l.columnHeader.add(report::Text(Texto(r, "PARECER_TITULO"), {0, 2.1, largura, 5}, FontSpec(10), Align::Center));
    // The opinion's code is printed small in parentheses at the right end of the title line, so a
    // code of 12 shows as "(12)".
    l.columnHeader.add(report::Text(QStringLiteral("(") + Texto(r, "CODPARECER") + QStringLiteral(")"),
                                    {largura - 40, 2.6, 40, 4}, FontSpec(8), Align::Right));
    l.columnHeader.height = 8.5;

    // The process block, one line each, the values wrapping.
    FontSpec valor(10, true);
    valor.family = QStringLiteral("MS Serif");
    // A null rotulo2 marks a line with a single pair. The values are read from the row here, so
    // the table must be built while q is still on the record.
    const struct {
        const char* rotulo;
        QString valor;
        const char* rotulo2;
        QString valor2;
    } linhas[] = {
        {"PROCESSO:", Texto(r, "NUMERO_TALPO").trimmed(), "FOLHA:", Texto(r, "PARECER_FOLHA")},
        {"NOME / RAZÃO SOCIAL:", Texto(r, "NOME_CONTRIBUINTE"), nullptr, {}},
        {"CNPJ:", Texto(r, "CNPJ"), "INSCRIÇÃO ESTADUAL:", Texto(r, "INSCRICAO")},
        {"ORDEM DE SERVIÇO:", Texto(r, "CODIGO"), nullptr, {}},
        {"CATEGORIA", Texto(r, "CATEGORIA_PROCESSO") + QStringLiteral("  /  ") + Texto(r, "TIPO_DE_PROCESSO"), nullptr, {}},
        {"TIPO DE PARECER", Texto(r, "TIPO_PARECER"), nullptr, {}},
    };
    for (const auto& x : linhas) {
        report::Band& b = bloco();
        b.add(report::Text(QString::fromUtf8(x.rotulo), {0, 0.5, 45.2, 4}, FontSpec(8), Align::Right));
        // Beside a second pair the first value gets 60 mm and ends at 108.7, just before the
        // caption that starts at 110. That caption ends at 149.2 and its value starts at 150.3. A
        // single value takes all the width after 48.7.
        const double w = x.rotulo2 ? 60 : largura - 48.7;
        b.add(quebra(report::Text(x.valor, {48.7, 0, w, 4.2}, valor)));
        if (x.rotulo2) {
            b.add(report::Text(QString::fromUtf8(x.rotulo2), {110, 0, 39.2, 4.2}, valor, Align::Right));
            b.add(quebra(report::Text(x.valor2, {150.3, 0, largura - 150.3, 4.2}, valor)));
        }
        b.height = 4.3;
    }
    // The addressee and the body, which flows over as many pages as it needs.
    FontSpec corpo(12, true);
    corpo.family = QStringLiteral("MS Serif");
    report::Band& d = bloco();
    d.add(report::Line({0, 2}, {largura, 2}));
    d.add(quebra(report::Text(Texto(r, "CARGO_AUTORID"), {14.8, 4, 165.4, 5.5}, corpo)));
    d.height = 11;
    // Each line of the stored text becomes a band of its own. Empty lines are kept by split, so
    // "a", a blank line and "b" give three bands and the blank line stays visible as 5.5 mm of
    // space. An empty opinion gives one empty band.
    for (const QString& paragrafo : Texto(r, "PARECER_TEXTO").split(QLatin1Char('\n'))) {
        report::Band& p = bloco();
        p.add(quebra(report::Text(paragrafo, {14.8, 0, 165.4, 5.5}, corpo)));
        p.height = 5.5;
        // Allows a paragraph longer than the space left to be divided between pages instead of
        // being moved whole to the next one.
        p.keepTogether = false;
    }
    // The annex note, place and date, and the signature follow the body.
    FontSpec assinatura(8, true);
    assinatura.family = QStringLiteral("MS Serif");
    report::Band& f = l.detail;
    // Without annexes the element is still added, with an empty text. The lines below have fixed
    // positions, so the signature stands at the same distance from the body in both cases.
    f.add(report::Text(anexado ? QStringLiteral("vide TERMO DE JUNTADA de anexos a este parecer") : QString(),
                       {14.8, 3, 165.4, 4}, FontSpec(8)));
    // City, state and the opinion's own date written out, not the date of printing. Unlike the
    // office lines of the heading, the city and state are read now, when the layout is built.
    f.add(report::Text(OrgaoAtual.CIDADE + QStringLiteral(" - ") + OrgaoAtual.UF + QStringLiteral(", ") +
                           Rotinasgerais::TextoDataPorExtenso(Texto(r, "PARECER_DATA")),
                       {0, 13.5, largura, 4}, assinatura, Align::Center));
    f.add(report::Text(QString(41, QLatin1Char('_')), {0, 22, largura, 4}, FontSpec(8), Align::Center));
    // The signature line is at 22 mm, the name at 26.3 and the post at 30.5, all centred on the
    // same width, and the band's 36 mm leave room below the post.
    f.add(quebra(report::Text(Texto(r, "NOME_DO_SERVIDOR"), {0, 26.3, largura, 4}, assinatura, Align::Center)));
    f.add(quebra(report::Text(Texto(r, "CARGO") + QStringLiteral(" CADASTRO ") + Texto(r, "CADASTRO"),
                              {0, 30.5, largura, 4}, assinatura, Align::Center)));
    f.height = 36;
    // An empty strip at the foot of each page that keeps the flowing body off the lower edge.
    l.pageFooter.height = 5;
    l.pageFooter.enabled = true;
    relatorios::Visualiza(l, q);
}
