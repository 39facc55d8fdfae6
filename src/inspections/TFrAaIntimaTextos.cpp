// The text pages of the intimation window: each printout of an intimation
// (the intimation, the collection, return and delivery terms, the index of
// annexes) goes through a page on which the system proposes its text and
// the auditor reviews it; the intimation text can be saved for later
// intimations and taken back from the list of saved texts.
//
// Each "IMPRIME" proposes its text again, dropping earlier edits of that
// box. A saved text longer than the column holds is refused before anything
// is written, and the box keeps it.

#include "inspections/TFrAaIntima.h"
#include "inspections/ControlesJanela.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using janela::Protege;
using Rotinasgerais::Erro;

using namespace inspecoes::controles;

namespace aaintima {

// Joins the clauses in a fixed order: reason, deadline, office, period, closing request. With both
// deadline parts blank, a reason of "auditoria" begins "Em razão de auditoria, fica o contribuinte
// acima identificado INTIMADO para apresentar a documentação abaixo na". The deadline clause is
// dropped only when quantity and unit are both blank; one of them filled in keeps it.
QString TextoIntimacao(const QString& descricao, const QString& prazoQuant, const QString& prazoUnidade,
                       const QString& reparticao, const QString& periodo) {
    QString t = QStringLiteral("Em razão de ") + descricao +
                QStringLiteral(", fica o contribuinte acima identificado INTIMADO para");
    // Without any deadline the clause and its commas go: "para apresentar".
    if (prazoQuant.trimmed().isEmpty() && prazoUnidade.trimmed().isEmpty())
        t += QLatin1Char(' ');
    else
        t += QStringLiteral(", no prazo de ") + prazoQuant + QLatin1Char(' ') + prazoUnidade + QLatin1Char(',');
    t += QStringLiteral("apresentar a documentação abaixo na ") + reparticao;
    // An empty period drops its whole clause, so the sentence runs from the office straight to the
    // closing request.
    if (!periodo.isEmpty()) t += QStringLiteral(" relativa ao período ") + periodo;
    t += QStringLiteral(", como também atender à determinação abaixo relacionada");
    return t;
}

}  // namespace aaintima

namespace {

// A heading panel above a text page.
QLabel* Cabecalho(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    // The label's own font is copied and changed, so the heading keeps the window's family and
    // size and differs only in weight.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    return l;
}

// The group " Avalie o Texto " with its line and its text box.
QPlainTextEdit* Avaliacao(QWidget* pagina, QVBoxLayout* l, const char* nome) {
    auto* g = new QGroupBox(QStringLiteral(" Avalie o Texto "), pagina);
    auto* lg = new QVBoxLayout(g);
    lg->addWidget(new QLabel(QStringLiteral("Altere, se lhe convier"), g));
    // The box is a child of the group and the group a child of the page, so Qt deletes them
    // together; the caller gets a pointer to fill and read, not to delete.
    auto* memo = new QPlainTextEdit(g);
    memo->setObjectName(QLatin1String(nome));
    lg->addWidget(memo, 1);
    l->addWidget(g, 1);
    return memo;
}

// A button of the page that has no action.
QPushButton* SemAcao(QWidget* pai, const char* nome, const QString& legenda) {
    // The button is disabled and left out of the click table, and no member keeps it; the returned
    // pointer serves to place it in a layout.
    QPushButton* b = Botao(pai, nome, legenda);
    b->setEnabled(false);
    return b;
}

// The row the grid stands on, or null when the grid has no query, the query is closed or it has no
// rows. Callers must test for null. The query is borrowed from the grid, so its fields have to be
// read before the grid is released.
const fb::Query* LinhaAtual(ui::DBGrid* grade) {
    const fb::Query* q = grade->DataSet();
    return q && q->Active() && !q->IsEmpty() ? q : nullptr;
}

// Reads a column of the current row as text, whatever its type, which is why the deadline quantity
// can go straight into a sentence.
QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

}  // namespace

// Needs PageControl2 to exist already. It sets the page, box and button members that the handlers
// below use without a null test, so it has to run before any of them.
void TFrAaIntima::ConstroiPaginasTextos() {
    // The pages come first because the table of terms further down copies their pointers by value;
    // a page created after that table would be seen there with its earlier value.
    TabSheet1_5 = Pagina(PageControl2, "TabSheet1_5");
    TabSheet1_6 = Pagina(PageControl2, "TabSheet1_6");
    TabSheet1_7 = Pagina(PageControl2, "TabSheet1_7");
    TabSheet1_8 = Pagina(PageControl2, "TabSheet1_8");
    TabSheet1_9 = Pagina(PageControl2, "TabSheet1_9");

    // The intimation text and the saved texts.
    auto* l5 = new QVBoxLayout(TabSheet1_5);
    PageControl5 = new ui::PageControl(TabSheet1_5);
    PageControl5->setObjectName(QStringLiteral("PageControl5"));
    l5->addWidget(PageControl5);
    TabSheet1_5_1 = Pagina(PageControl5, "TabSheet1_5_1");
    TabSheet1_5_2 = Pagina(PageControl5, "TabSheet1_5_2");
    {
        auto* l = new QVBoxLayout(TabSheet1_5_1);
        l->addWidget(Cabecalho(TabSheet1_5_1, QStringLiteral("TEXTO DA INTIMAÇÃO")));
        Memo1 = Avaliacao(TabSheet1_5_1, l, "Memo1");
        auto* b = new QHBoxLayout;
        BitBtn14 = Botao(TabSheet1_5_1, "BitBtn14", QStringLiteral("&Confirma"));
        BitBtn15 = Botao(TabSheet1_5_1, "BitBtn15", QStringLiteral("&Voltar"));
        BitBtn22 = Botao(TabSheet1_5_1, "BitBtn22", QStringLiteral("Salva Texto"));
        BitBtn23 = Botao(TabSheet1_5_1, "BitBtn23", QStringLiteral("Recupera Texto"));
        for (QPushButton* x : {BitBtn14, BitBtn15, BitBtn22, BitBtn23}) b->addWidget(x);
        b->addStretch(1);
        l->addLayout(b);
    }
    {
        auto* l = new QVBoxLayout(TabSheet1_5_2);
        l->addWidget(Cabecalho(TabSheet1_5_2, QStringLiteral("TEXTOS DE INTIMAÇÃO SALVOS")));
        auto* lado = new QHBoxLayout;
        DBGrid8 = new ui::DBGrid(TabSheet1_5_2);
        DBGrid8->setObjectName(QStringLiteral("DBGrid8"));
        DBMemo1 = new QPlainTextEdit(TabSheet1_5_2);
        DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
        // This box is a preview of the row selected in DBGrid8. Editing happens in Memo1, after a
        // double click has brought the text over.
        DBMemo1->setReadOnly(true);
        lado->addWidget(DBGrid8, 1);
        lado->addWidget(DBMemo1, 1);
        l->addLayout(lado, 1);
        // The editor of saved texts has no action.
        auto* editor = new QGroupBox(QStringLiteral(" EDITA TEXTO "), TabSheet1_5_2);
        editor->setObjectName(QStringLiteral("PanelEditaTexto"));
        editor->setEnabled(false);
        editor->hide();
        l->addWidget(editor);
        auto* b = new QHBoxLayout;
        BitBtn30 = Botao(TabSheet1_5_2, "BitBtn30", QStringLiteral("&Retorna"));
        b->addWidget(BitBtn30);
        b->addWidget(SemAcao(TabSheet1_5_2, "BitBtnAdicionaTexto", QStringLiteral("&Adiciona")));
        b->addWidget(SemAcao(TabSheet1_5_2, "BitBtnAlteraTexto", QStringLiteral("Altera")));
        b->addWidget(SemAcao(TabSheet1_5_2, "BitBtnExcluiTexto", QStringLiteral("Exclui")));
        b->addStretch(1);
        l->addLayout(b);
    }

    // The three terms and the index: their text, "&Confirma" and
    // "&Desiste"; their "Salva Texto" and "Recupera Texto" have no action.
    struct Termo {
        QWidget* pagina;
        const char* cabecalho;  // none for the index
        const char* memo;
        // The address of the window's member, not its value: the box does not exist yet when the
        // table is filled, and the loop stores the new widget through this pointer. The two button
        // fields work the same way.
        QPlainTextEdit** caixa;
        const char* confirma;
        QPushButton** botaoConfirma;
        const char* desiste;
        QPushButton** botaoDesiste;
    } const termos[] = {
        {TabSheet1_6, "TEXTO DO TERMO DE ARRECADAÇÃO", "Memo2", &Memo2, "BitBtn16", &BitBtn16, "BitBtn17", &BitBtn17},
        {TabSheet1_7, "TEXTO DO TERMO DE DEVOLUÇÃO", "Memo3", &Memo3, "BitBtn18", &BitBtn18, "BitBtn19", &BitBtn19},
        {TabSheet1_8, "TEXTO DO TERMO DE ENTREGA", "Memo4", &Memo4, "BitBtn20", &BitBtn20, "BitBtn21", &BitBtn21},
        {TabSheet1_9, nullptr, "Memo5", &Memo5, "BitBtn33", &BitBtn33, "BitBtn34", &BitBtn34},
    };
    for (const Termo& t : termos) {
        auto* l = new QVBoxLayout(t.pagina);
        // The heading is a narrow string with accents, so it is decoded as UTF-8. A null heading,
        // as in the index row, leaves the page without a panel.
        if (t.cabecalho) l->addWidget(Cabecalho(t.pagina, QString::fromUtf8(t.cabecalho)));
        *t.caixa = Avaliacao(t.pagina, l, t.memo);
        auto* b = new QHBoxLayout;
        *t.botaoConfirma = Botao(t.pagina, t.confirma, QStringLiteral("&Confirma"));
        *t.botaoDesiste = Botao(t.pagina, t.desiste, QStringLiteral("&Desiste"));
        b->addWidget(*t.botaoConfirma);
        b->addWidget(*t.botaoDesiste);
        // The object name is built from the box's name, so Memo2 gives "Memo2Salva" and
        // "Memo2Recupera". The temporary byte array lives until the end of the statement, which
        // covers the call that reads its characters.
        b->addWidget(SemAcao(t.pagina, (QByteArray(t.memo) + "Salva").constData(), QStringLiteral("Salva Texto")));
        b->addWidget(SemAcao(t.pagina, (QByteArray(t.memo) + "Recupera").constData(), QStringLiteral("Recupera Texto")));
        b->addStretch(1);
        l->addLayout(b);
    }
    // The button pointers are copied here, so this table has to stay below the code that creates
    // the buttons. A new button with an action needs a row here, or its click does nothing.
    const QList<std::pair<QPushButton*, void (TFrAaIntima::*)()>> acoes = {
        {BitBtn15, &TFrAaIntima::BitBtn15Click}, {BitBtn22, &TFrAaIntima::BitBtn22Click},
        {BitBtn23, &TFrAaIntima::BitBtn23Click}, {BitBtn30, &TFrAaIntima::BitBtn30Click},
        {BitBtn17, &TFrAaIntima::BitBtn17Click}, {BitBtn19, &TFrAaIntima::BitBtn19Click},
        {BitBtn21, &TFrAaIntima::BitBtn21Click}, {BitBtn34, &TFrAaIntima::BitBtn34Click},
        {BitBtn14, &TFrAaIntima::BitBtn14Click}, {BitBtn16, &TFrAaIntima::BitBtn16Click},
        {BitBtn18, &TFrAaIntima::BitBtn18Click}, {BitBtn20, &TFrAaIntima::BitBtn20Click},
        {BitBtn33, &TFrAaIntima::BitBtn33Click},
    };
    // The member pointer is copied into the lambda, because the table is gone by the time a button
    // is clicked.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid8, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid8DblClick(); }); });
    // Moving to another row refreshes the preview. The connection is tied to the selection model
    // the grid has at this moment; Qt installs a new one when a view is given another model, and
    // this connection would not follow it.
    connect(DBGrid8->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { AtualizaDBMemo1(); });
}

// ------------------------------------------------------------ proposals

void TFrAaIntima::PropoeTexto(QPlainTextEdit* memo, const QString& texto, QWidget* pagina) {
    // The box is filled before its page is raised. Both outer page controls are then set, since
    // raising an inner page shows nothing while PageControl1 stands elsewhere.
    ui::PoeTextoEditavel(memo, texto);
    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(pagina);
    // The intimation text sits one level deeper than the terms: PageControl5 may still be on the
    // list of saved texts, which would hide the new proposal.
    if (pagina == TabSheet1_5) PageControl5->setActivePage(TabSheet1_5_1);
}

// The one proposal built from the selected intimation. With no row it stops at the message,
// leaving Memo1 and the open page as they were. The office comes from OrgaoAtual, not from the
// row.
void TFrAaIntima::Button8Click() {
    const fb::Query* q = LinhaAtual(DBGrid1);
    if (!q) {
        ui::dialogs().Message(QStringLiteral("tabela vazia"));
        return;
    }
    PropoeTexto(Memo1,
                aaintima::TextoIntimacao(Campo(*q, "DESCRICAO"), Campo(*q, "PRAZO_QUANT"), Campo(*q, "PRAZO_UNIDADE"),
                                         OrgaoAtual.REPART_INTIMA, Campo(*q, "PERIODO")),
                TabSheet1_5);
}

// The text is fixed and takes nothing from the grid, so no row is required here; the same holds
// for the other two terms and the index.
void TFrAaIntima::Button19Click() {
    PropoeTexto(Memo2,
                QStringLiteral("Nesta data/hora recebemos do contribuinte acima identificado, os arquivos magnéticos e "
                               "documentos abaixo relacionados"),
                TabSheet1_6);
}

void TFrAaIntima::Button9Click() {
    PropoeTexto(Memo3,
                QStringLiteral("Nesta data/hora devolvemos ao contribuinte os seguintes arquivos magnéticos e documentos "
                               "abaixo relacionados"),
                TabSheet1_7);
}

void TFrAaIntima::Button20Click() {
    PropoeTexto(Memo4,
                QStringLiteral("Na data/hora abaixo indicada FAZEMOS A ENTREGA, ao contribuinte acima identificado, dos "
                               "arquivos magnéticos e documentos a seguir relacionados"),
                TabSheet1_8);
}

void TFrAaIntima::Button32Click() {
    PropoeTexto(Memo5,
                QStringLiteral("Fazemos a juntada a este AUTO/NOTIFICAÇÃO dos relatórios e documentos abaixo relacionados"),
                TabSheet1_9);
}

// Changes pages and nothing else: the text stays in its box until it is proposed again or, for
// Memo1, replaced by a saved one.
void TFrAaIntima::VoltaAosItens() {
    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(TabSheet1_2);
}

void TFrAaIntima::BitBtn15Click() { VoltaAosItens(); }
void TFrAaIntima::BitBtn17Click() { VoltaAosItens(); }
void TFrAaIntima::BitBtn19Click() { VoltaAosItens(); }
void TFrAaIntima::BitBtn21Click() { VoltaAosItens(); }
void TFrAaIntima::BitBtn34Click() { VoltaAosItens(); }

// ---------------------------------------------------------- saved texts

void TFrAaIntima::BitBtn22Click() {
    // Checked before the text is read, so a refused box reaches neither the question nor the
    // insert.
    if (!ui::TextoInteiro(Memo1)) {
        ui::dialogs().Message(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    // Taken once, so the length check, the description, the question and the insert all work on
    // the same string.
    const QString texto = Memo1->toPlainText();
    // The column holds so much: a longer text is refused before anything is
    // written, and the box keeps it.
    if (texto.size() > aaintima::kLimiteTextoSalvo) {
        ui::dialogs().Message(QStringLiteral("o texto tem ") + QString::number(texto.size()) +
                              QStringLiteral(" caracteres e o cadastro de textos guarda até ") +
                              QString::number(aaintima::kLimiteTextoSalvo) +
                              QStringLiteral(": o texto não foi salvo"));
        return;
    }
    // The user is not asked for a description: it is derived from the text itself and goes into
    // DESCRICAO beside the full text.
    const QString descricao = Rotinasgerais::EsquerdaTexto(texto, aaintima::kLarguraDescricaoTexto);
    if (!Rotinasgerais::Pergunta(QStringLiteral("salva o texto abaixo para uso em futuras intimações:\n\n") + texto))
        return;
    Tdmarquivosapl& dm = Modulo();
    // The key is requested after the user agrees, so a declined question asks for no key and
    // writes nothing.
    const int chave = dm.ProximoCodigo(Geralbrevanton::AA_INTIMA_CAD30_TEXTOS);
    // Lista1 is a member that the row copies also use for their commands; without clearing it,
    // lines left from an earlier command would be joined into this one.
    Lista1.clear();
    // Columns and values are matched by position, so a new column needs its value at the same
    // place in the second list, and every entry but the last carries its own comma. TIPO is
    // written as 1, the value MostraTextosSalvos passes when it lists the texts; change both
    // together.
    Lista1 << QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_INTIMA_CAD30_TEXTOS + QStringLiteral(" ( ")
           << QStringLiteral("CODIGO,") << QStringLiteral("TIPO,") << QStringLiteral("DESCRICAO,") << QStringLiteral("TEXTO")
           << QStringLiteral(") VALUES (") << QString::number(chave) + QStringLiteral(",") << QStringLiteral("1,")
           << Rotinasgerais::TrataStringFirebird(descricao) + QStringLiteral(",")
           << Rotinasgerais::TrataStringFirebird(texto) << QStringLiteral(")");
    dm.EnviaComandoDb(Lista1.join(QLatin1Char('\n')));
    // Reached only when the command call returns; an exception from it skips this message.
    ui::dialogs().Message(QStringLiteral("texto intimação salvo"));
}

void TFrAaIntima::BitBtn23Click() { MostraTextosSalvos(QString()); }

// The preview is off while the grid changes queries, so a row change signalled meanwhile shows an
// empty box instead of reading a query in transition. Switching it on afterwards fills the box
// from the row the new query stands on.
void TFrAaIntima::MostraTextosSalvos(const QString& ordem) {
    LigaDBMemo1(false);
    Liga(DBGrid8, [&] { return Modulo().AaTextosIntimaSalvos(QStringLiteral("1"), ordem); }, 300);
    LigaDBMemo1(true);
    PageControl5->setActivePage(TabSheet1_5_2);
}

// Setting the flag also refreshes the box at once: off empties it, on shows the current row. The
// null test lets this be called before the page is built; AtualizaDBMemo1 has no such test.
void TFrAaIntima::LigaDBMemo1(bool ligado) {
    dbMemo1Ligado_ = ligado;
    if (DBMemo1) AtualizaDBMemo1();
}

void TFrAaIntima::AtualizaDBMemo1() {
    // Off and "no row" end the same way, with an empty box, so text from a released list does not
    // linger.
    const fb::Query* q = dbMemo1Ligado_ ? LinhaAtual(DBGrid8) : nullptr;
    // The text is converted for display here, while DBGrid8DblClick takes the column itself; the
    // preview's content is therefore not what reaches Memo1.
    DBMemo1->setPlainText(text::TextoParaJanela(q ? Campo(*q, "TEXTO") : QString()));
}

// Puts the chosen text in Memo1, replacing what was there without asking. Without a current row it
// does nothing and the list stays open.
void TFrAaIntima::DBGrid8DblClick() {
    const fb::Query* q = LinhaAtual(DBGrid8);
    if (!q) return;
    // Has to come before the release below, because q belongs to the grid's query and is not used
    // after this line.
    ui::PoeTextoEditavel(Memo1, Campo(*q, "TEXTO"));
    // Off before the release, so that signals sent while the grid is emptied do not make the
    // preview read its query.
    LigaDBMemo1(false);
    Modulo().LiberaGrade(DBGrid8);
    PageControl5->setActivePage(TabSheet1_5_1);
}

// Leaves the list without choosing: the same closing order as the double click, but Memo1 keeps
// the text it had.
void TFrAaIntima::BitBtn30Click() {
    LigaDBMemo1(false);
    Modulo().LiberaGrade(DBGrid8);
    PageControl5->setActivePage(TabSheet1_5_1);
}
