// The ECF page of the workbench: the register of the audit's fiscal
// printers, the Z readings of one printer and the transfer of the
// taxpayer's printers from the ZUF data.

#include "audit/TFrAuditoriasEcf.h"

#include "audit/PaginasBancada.h"

#include "common/Rotinasgerais.h"
#include "db/audit/Tdmdbemp.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <exception>

namespace {

using bancada::Botao;

using Rotinasgerais::Erro;

const QString kSemRegistro = QStringLiteral("nenhum registro selecionado");

// The unchecked cast makes a QVBoxLayout on the parent a precondition, so the page's layout must
// exist before this is called. The grid is appended with stretch 1: it lands below whatever the
// page already holds and takes the spare height.
ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    static_cast<QVBoxLayout*>(pai->layout())->addWidget(g, 1);
    return g;
}

// An edit of a panel with its caption as buddy label.
QLineEdit* Campo(QFormLayout* f, QWidget* pai, const char* nome, const QString& legenda, bool somenteLeitura = false) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    auto* l = new QLabel(legenda, pai);
    // Legenda follows this buddy link back from the box to its caption; without it an error
    // message would name the box by its object name.
    l->setBuddy(e);
    f->addRow(l, e);
    return e;
}

// The text of a column of the grid's current row; a null string when the
// grid shows no row or the column is null.
QString Coluna(const ui::DBGrid* g, const QString& coluna) {
    // The data source is tested first, because a grid that has been released or never filled has
    // none to ask for a data set.
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return QString();
    const fb::Field f = q->FieldByName(coluna);
    // Callers test the result of CODIGO with isNull() to learn whether there is a current row, so
    // the null string must not be replaced by an empty one here.
    return f.IsNull() ? QString() : f.AsString();
}

// The name of a panel field: its buddy label's caption.
QString Legenda(const QLineEdit* e) {
    // Only labels under the box's own parent are searched. Campo creates both under the same
    // widget, so the caption is found; a box without a buddy label falls back to its object name.
    for (const QLabel* l : e->parentWidget()->findChildren<QLabel*>())
        if (l->buddy() == e) return l->text();
    return e->objectName();
}

// A whole number typed in a box as an SQL literal: "NULL" when empty and
// allowed, otherwise digits only.
QString Inteiro(QLineEdit* e, bool obrigatorio) {
    // Blanks around the number are ignored, and a box holding only blanks counts as empty.
    const QString t = e->text().trimmed();
    if (t.isEmpty()) {
        if (!obrigatorio) return QStringLiteral("NULL");
        e->setFocus();
        throw Erro(QStringLiteral("campo ") + Legenda(e) + QStringLiteral(" vazio"));
    }
    // isDigit() also accepts digits of other scripts, so the code point is limited to ASCII as
    // well. A sign or a separator is refused too: "-5" and "1,5" both stop here, with the focus
    // put on the box so that the user lands on the value to correct.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) {
            e->setFocus();
            throw Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + Legenda(e) + QStringLiteral(": '") + e->text() +
                       QLatin1Char('\''));
        }
    // Going through a number drops leading zeros: "007" becomes 7. Columns that must keep their
    // text as typed, such as NUMERO, therefore do not pass through here.
    return QString::number(t.toLongLong());
}

// An amount typed in a box through the strict amount check, exact in cents.
QString Valor(QLineEdit* e) {
    // An empty amount is stored as NULL, not as zero, and is not an error.
    if (e->text().trimmed().isEmpty()) return QStringLiteral("NULL");
    try {
        const fb::Decimal v = Rotinasgerais::ValidaValorDigitado(Legenda(e), e->text(), 2);
        return Rotinasgerais::TrataNumeroFirebird(relatorios::FormataValorExato(v));
    } catch (...) {
        // The focus goes to the refused box, then the same exception continues unchanged to the
        // caller.
        e->setFocus();
        throw;
    }
}

// The date of a reading from its mask "dd/mm/yy" (a two-digit year is
// 20yy; a four-digit year is taken as typed) as an SQL date literal.
QString DataLeitura(QLineEdit* e) {
    const QString t = e->text().trimmed();
    QDate d;
    // An untouched mask reads as "//", which splits into three empty parts; none converts to a
    // number, d stays invalid and the date is refused. The date is thus mandatory without a
    // separate test for an empty box.
    const QStringList partes = t.split(QLatin1Char('/'));
    if (partes.size() == 3) {
        bool ok1 = false, ok2 = false, ok3 = false;
        const int dia = partes[0].trimmed().toInt(&ok1);
        const int mes = partes[1].trimmed().toInt(&ok2);
        int ano = partes[2].trimmed().toInt(&ok3);
        // "05/03/24" gives ano = 24, then 2024; "05/03/2024" keeps 2024. The number of characters
        // decides, not the value, and a year of any other length leaves d invalid.
        if (ok1 && ok2 && ok3 && partes[2].trimmed().size() == 2) ano += 2000;
        if (ok1 && ok2 && ok3 && (partes[2].trimmed().size() == 2 || partes[2].trimmed().size() == 4))
            d = QDate(ano, mes, dia);
    }
    // One test covers a malformed text and a day that does not exist, such as 31/02, since QDate
    // is invalid in both cases.
    if (!d.isValid()) {
        e->setFocus();
        throw Erro(QStringLiteral("DATA INVÁLIDA no campo ") + Legenda(e) + QStringLiteral(": '") + e->text() +
                   QLatin1Char('\''));
    }
    // The literal puts the month first, the order Firebird reads in a date with slashes: 5 March
    // 2024 becomes '03/05/2024'.
    return QLatin1Char('\'') + d.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
}

// A stored date as the mask shows it.
QString DataMascara(const QString& armazenada) {
    // The stored text is tried as day/month/year, then as an ISO date of which only the first ten
    // characters count, so that a time after it is ignored: "2024-03-05 00:00:00" shows as
    // "05/03/24". A null or unreadable date gives an empty string, which empties the mask.
    QDate d = QDate::fromString(armazenada, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(armazenada.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

// Pads the column name to 33 characters so that the equals signs line up in the UPDATE that
// BitBtn20Click shows to the user. "CODIGOECF" gets 24 blanks; a longer name would be kept whole,
// as leftJustified does not cut by default.
QString Esquerda(const char* coluna) { return QString::fromLatin1(coluna).leftJustified(33) + QStringLiteral("= "); }

}  // namespace

// The window must already hold PageControlTab10 with its page TabSheet10_1, as both are looked up
// by name and used without a test. The two other pages are created here. The object is a child of
// the window, so Qt destroys it together with the window.
TFrAuditorias::PaginasEcf::PaginasEcf(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    PageControlTab10 = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab10"));
    TabSheet10_1 = PageControlTab10->pageByName(QStringLiteral("TabSheet10_1"));
    auto nova = [this](const char* nome, const QString& legenda) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        // The layout attaches itself to the page. It has to be there before the Constroi methods
        // run, because they and Grade cast the page's layout to QVBoxLayout.
        new QVBoxLayout(w);
        PageControlTab10->addPage(w, legenda);
        return w;
    };
    TabSheet10_2 = nova("TabSheet10_2", QStringLiteral("DIGITA CUPONS DE LEITURA Z"));
    TabSheet10_3 = nova("TabSheet10_3", QStringLiteral("ECFs no ZUF"));
    // The builders come last: each one fills a page that must have been found or created above.
    ConstroiCadastro();
    ConstroiLeituras();
    ConstroiZuf();
}

// Builds the register page from top to bottom: heading, grid, buttons and the edit panel. One
// panel serves insertion, change and deletion; Label24 shows which one is under way and
// janela_->OperacaoEcf holds it for the save.
void TFrAuditorias::PaginasEcf::ConstroiCadastro() {
    QWidget* p = TabSheet10_1;
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    Label15 = new QLabel(p);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setWordWrap(true);
    l->addWidget(Label15);
    DBGrid2 = Grade(p, "DBGrid2");
    auto* botoes = new QHBoxLayout;
    BitBtn9 = Botao(p, "BitBtn9", QStringLiteral("&Retornar"));
    Button11 = Botao(p, "Button11", QStringLiteral("Importa ECF´s do ZUF"));
    Button21 = Botao(p, "Button21", QStringLiteral("&Adiciona"));
    Button22 = Botao(p, "Button22", QStringLiteral("Altera"));
    Button23 = Botao(p, "Button23", QStringLiteral("Exclui"));
    for (QPushButton* b : {BitBtn9, Button11, Button21, Button22, Button23}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);

    GroupBox12 = new QGroupBox(QStringLiteral(" Dados do Exercicio "), p);
    GroupBox12->setObjectName(QStringLiteral("GroupBox12"));
    auto* f = new QFormLayout(GroupBox12);
    Label24 = new QLabel(QStringLiteral("OPERAÇÃO"), GroupBox12);
    Label24->setObjectName(QStringLiteral("Label24"));
    f->addRow(Label24);
    // The key and the establishment are read-only: the program fills them from the generator, the
    // current row or the service, and the save takes them back from these boxes.
    Edit14 = Campo(f, GroupBox12, "Edit14", QStringLiteral("CÓDIGO"), true);
    Edit15 = Campo(f, GroupBox12, "Edit15", QStringLiteral("CODIGO DO ESTABELEC."), true);
    Edit16 = Campo(f, GroupBox12, "Edit16", QStringLiteral("COD. SEFAZ"));
    Edit17 = Campo(f, GroupBox12, "Edit17", QStringLiteral("NÚMERO"));
    Edit20 = Campo(f, GroupBox12, "Edit20", QStringLiteral("COD. MARCA"));
    Edit21 = Campo(f, GroupBox12, "Edit21", QStringLiteral("COD. CLASSE"));
    Edit22 = Campo(f, GroupBox12, "Edit22", QStringLiteral("COD. MODELO"));
    Edit23 = Campo(f, GroupBox12, "Edit23", QStringLiteral("CAMPO 4"));
    Edit24 = Campo(f, GroupBox12, "Edit24", QStringLiteral("CAMPO 5"));
    Edit25 = Campo(f, GroupBox12, "Edit25", QStringLiteral("CAMPO 6"));
    Edit26 = Campo(f, GroupBox12, "Edit26", QStringLiteral("ANO"));
    // Only boxes saved as whole numbers get the digit filter. Edit17 and Edit23 to Edit25 are left
    // out because they are stored as texts and may hold letters.
    for (QLineEdit* e : {Edit14, Edit15, Edit16, Edit20, Edit21, Edit22, Edit26}) e->installEventFilter(this);
    auto* acoes = new QHBoxLayout;
    BitBtn18 = Botao(GroupBox12, "BitBtn18", QStringLiteral("&Salva"));
    BitBtn19 = Botao(GroupBox12, "BitBtn19", QStringLiteral("&Desiste"));
    acoes->addWidget(BitBtn18);
    acoes->addWidget(BitBtn19);
    f->addRow(acoes);
    // The panel stays hidden until an operation is chosen, so a save cannot be clicked before
    // OperacaoEcf and the boxes have been set.
    GroupBox12->hide();
    l->addWidget(GroupBox12);

    TFrAuditorias* w = janela_;
    w->AoClicar(BitBtn9, [this] { BitBtn9Click(); });
    w->AoClicar(Button11, [this] { Button11Click(); });
    w->AoClicar(Button21, [this] { Button21Click(); });
    w->AoClicar(Button22, [this] { Button22Click(); });
    w->AoClicar(Button23, [this] { Button23Click(); });
    w->AoClicar(BitBtn18, [this] { BitBtn18Click(); });
    w->AoClicar(BitBtn19, [this] { BitBtn19Click(); });
    w->AoDuploClique(DBGrid2, [this] { DBGrid2DblClick(); });
    w->DefineRetornar(BitBtn9);
}

// Builds the page of Z readings on the same plan as the register page, with its own operation
// number, OperacaoLeituraZ, so that the two panels do not disturb each other's state.
void TFrAuditorias::PaginasEcf::ConstroiLeituras() {
    QWidget* p = TabSheet10_2;
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    Label16 = new QLabel(p);
    Label16->setObjectName(QStringLiteral("Label16"));
    l->addWidget(Label16);
    DBGrid3 = Grade(p, "DBGrid3");
    auto* botoes = new QHBoxLayout;
    BitBtn6 = Botao(p, "BitBtn6", QStringLiteral("&Retornar"));
    Button17 = Botao(p, "Button17", QStringLiteral("&Adiciona"));
    Button19 = Botao(p, "Button19", QStringLiteral("Altera"));
    Button20 = Botao(p, "Button20", QStringLiteral("Exclui"));
    for (QPushButton* b : {BitBtn6, Button17, Button19, Button20}) botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);

    PainelLeituraZ = new QGroupBox(QStringLiteral(" Dados do Exercicio "), p);
    PainelLeituraZ->setObjectName(QStringLiteral("GroupBox13"));
    auto* f = new QFormLayout(PainelLeituraZ);
    RotuloOperacaoZ = new QLabel(QStringLiteral("OPERAÇÃO"), PainelLeituraZ);
    RotuloOperacaoZ->setObjectName(QStringLiteral("Label25"));
    f->addRow(RotuloOperacaoZ);
    QWidget* g = PainelLeituraZ;
    LzCodigo = Campo(f, g, "Edit27", QStringLiteral("CÓDIGO"), true);
    LzCodigoEcf = Campo(f, g, "Edit28", QStringLiteral("CÓDIGO ECF"), true);
    LzData = Campo(f, g, "MaskEdit1", QStringLiteral("DATA DA RED Z"));
    // Day and month need two digits each, while the year digits are optional to the mask;
    // DataLeitura refuses an incomplete year on save. The mask has room for two year digits, which
    // is why DataLeitura adds the century.
    LzData->setInputMask(QStringLiteral("99/99/00;_"));
    LzCoo = Campo(f, g, "Edit29", QStringLiteral("CONTADOR DE OPER. (COO)"));
    LzReducao = Campo(f, g, "Edit30", QStringLiteral("NUMERO DA RED Z"));
    LzCupons = Campo(f, g, "Edit31", QStringLiteral("QUANT DE CUPONS"));
    LzCancelados = Campo(f, g, "Edit32", QStringLiteral("QUANT. CANCELAMENTOS"));
    LzTotGeral = Campo(f, g, "Edit33", QStringLiteral("ACUM. GRANDE TOTAL"));
    LzVendaBruta = Campo(f, g, "Edit34", QStringLiteral("ACUM. VENDAS BRUTAS"));
    LzVendaLiquida = Campo(f, g, "Edit35", QStringLiteral("ACUM. VENDAS LÍQUODAS"));
    for (QLineEdit* e : {LzCodigo, LzCodigoEcf, LzCoo, LzCupons, LzCancelados, LzTotGeral}) e->installEventFilter(this);
    auto* acoes = new QHBoxLayout;
    BitBtn20 = Botao(g, "BitBtn20", QStringLiteral("&Salva"));
    BitBtn21 = Botao(g, "BitBtn21", QStringLiteral("&Desiste"));
    acoes->addWidget(BitBtn20);
    acoes->addWidget(BitBtn21);
    f->addRow(acoes);
    PainelLeituraZ->hide();
    l->addWidget(PainelLeituraZ);

    TFrAuditorias* w = janela_;
    w->AoClicar(BitBtn6, [this] { BitBtn6Click(); });
    w->AoClicar(Button17, [this] { Button17Click(); });
    w->AoClicar(Button19, [this] { Button19Click(); });
    w->AoClicar(Button20, [this] { Button20Click(); });
    w->AoClicar(BitBtn20, [this] { BitBtn20Click(); });
    w->AoClicar(BitBtn21, [this] { BitBtn21Click(); });
    w->DefineRetornar(BitBtn6);
}

// Builds the page that lists the printers found in the ZUF data, from which Button16Click copies
// rows into the audit's register. Nothing is edited here, so there is no panel.
void TFrAuditorias::PaginasEcf::ConstroiZuf() {
    QWidget* p = TabSheet10_3;
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    DBGrid10 = Grade(p, "DBGrid10");
    // Several rows can be marked for one transfer; Button16Click reads an empty selection as a
    // request for all of them.
    DBGrid10->setMultiSelect(true);
    auto* botoes = new QHBoxLayout;
    BitBtn10 = Botao(p, "BitBtn10", QStringLiteral("&Retornar"));
    Button16 = Botao(p, "Button16", QStringLiteral("Transporta para Auditoria"));
    botoes->addWidget(BitBtn10);
    botoes->addWidget(Button16);
    botoes->addStretch(1);
    l->addLayout(botoes);
    TFrAuditorias* w = janela_;
    w->AoClicar(BitBtn10, [this] { BitBtn10Click(); });
    w->AoClicar(Button16, [this] { Button16Click(); });
    w->DefineRetornar(BitBtn10);
}

// The numeric boxes of both panels take digits and backspace only.
bool TFrAuditorias::PaginasEcf::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        const QString t = k->text();
        // Arrows and similar keys carry no text, and the text of backspace is not printable, so
        // both pass. Pasted text does not come through here character by character, which is one
        // reason why the save checks the boxes again.
        if (!t.isEmpty() && t.at(0).isPrint() && !(t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'))) {
            // The error is raised inside Protege rather than thrown from here, since Qt does not
            // support exceptions leaving an event handler. Returning true then consumes the key,
            // so the character never reaches the box.
            janela_->Protege([] { throw Erro(QStringLiteral("digite apenas números")); });
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

// ================================================================ register

void TFrAuditorias::PaginasEcf::MostraCadastroEcfs(const QString& ordem) {
    // The grid gives back its previous query before it gets a new one. This method is also the
    // refresh after a save or a transfer, so it must work whether or not the grid already shows a
    // list.
    dmarquivos->LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(dmarquivos->AudigEcfCad(servico.Estab.INSCRICAOESTADUAL, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 300);
    janela_->PageControl1->setActivePage(janela_->TabSheet10);
    // Index 0 is TabSheet10_1, the page the constructor found; the other two were added after it.
    PageControlTab10->setActivePageIndex(0);
    Label15->setText(text::TextoParaJanela(servico.TextoServico()));
}

void TFrAuditorias::PaginasEcf::BitBtn9Click() {
    // Every grid of the page is given back when the page is left.
    dmarquivos->LiberaGrade(DBGrid2);
    // Each grid is released through the module that supplied its query: DBGrid10 is filled by
    // dmarquivosapl, the other two by dmarquivos.
    dmarquivos->LiberaGrade(DBGrid3);
    dmarquivosapl->LiberaGrade(DBGrid10);
    GroupBox12->hide();
    janela_->PageControl1->setActivePageIndex(janela_->PaginaRetorno);
}

// OperacaoEcf is 1 for insertion, 2 for change and 3 for deletion; BitBtn18Click chooses its
// statement by this number alone, while the label only words the question.
void TFrAuditorias::PaginasEcf::Button21Click() {
    janela_->OperacaoEcf = 1;
    Label24->setText(QStringLiteral("INCLUSÃO"));
    // Edit14 is left empty on purpose: the key of a new printer is drawn when it is saved, not
    // when the panel opens.
    for (QLineEdit* e : {Edit14, Edit16, Edit17, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Edit26}) e->clear();
    Edit15->setText(servico.Estab.CODIGO);
    GroupBox12->show();
    Edit16->setFocus();
}

// Copies the current row into the panel, with null columns as empty boxes. From then on the save
// works from the boxes, Edit14 included, so moving the grid afterwards does not change which
// record is written.
void TFrAuditorias::PaginasEcf::PreencheDaLinha() {
    const struct {
        QLineEdit* e;
        const char* coluna;
    } campos[] = {{Edit14, "CODIGO"},    {Edit15, "CODESTAB"},   {Edit16, "CODIGO_SEFAZ"}, {Edit17, "NUMERO"},
                  {Edit20, "COD_MARCA"}, {Edit21, "COD_CLASSE"}, {Edit22, "COD_MODELO"},   {Edit23, "CAMPO4"},
                  {Edit24, "CAMPO5"},    {Edit25, "CAMPO6"},     {Edit26, "ANO"}};
    for (const auto& c : campos) c.e->setText(Coluna(DBGrid2, QString::fromLatin1(c.coluna)));
}

void TFrAuditorias::PaginasEcf::Button22Click() {
    janela_->OperacaoEcf = 2;
    // A null key means that the grid has no current row, as with an empty list; the boxes are then
    // left alone and the panel is not opened.
    if (Coluna(DBGrid2, QStringLiteral("CODIGO")).isNull()) {
        ui::ShowMessage(kSemRegistro);
        return;
    }
    Label24->setText(QStringLiteral("ALTERAÇÃO"));
    PreencheDaLinha();
    GroupBox12->show();
}

void TFrAuditorias::PaginasEcf::Button23Click() {
    janela_->OperacaoEcf = 3;
    // Without a row there is nothing to delete: refused as "Altera" is.
    if (Coluna(DBGrid2, QStringLiteral("CODIGO")).isNull()) {
        ui::ShowMessage(kSemRegistro);
        return;
    }
    Label24->setText(QStringLiteral("EXCLUSÃO"));
    PreencheDaLinha();
    GroupBox12->show();
}

void TFrAuditorias::PaginasEcf::BitBtn18Click() {
    // Runs after a refused question as well as after a completed operation, and reloads the list
    // in both cases. An exception skips it, which is what keeps the panel open.
    auto termina = [this] {
        MostraCadastroEcfs(QString());
        Button21->setFocus();
    };
    // The caption of the panel becomes part of the question, for example "você está propondo uma
    // EXCLUSÃO. Confirma esta operação".
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label24->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBox12->hide();
        termina();
        return;
    }
    Tdmarquivos& dm = *dmarquivos;
    const QString tabela = QStringLiteral("AUD_ECF150_CAD");
    const int operacao = janela_->OperacaoEcf;
    // Both lists belong to the window and are reused by other operations, so they are cleared
    // before each statement is built.
    QStringList& sql = janela_->ListaSql;
    QStringList& valores = janela_->ListaComandos;
    // Everything typed is checked before anything is written; a failure
    // leaves the panel open with what was typed.
    switch (operacao) {
        case 1:
        case 2: {
            // The checks follow the order of the panel, so the first wrong box is the one
            // reported. Establishment and SEFAZ code are mandatory; brand, class, model and year
            // become NULL when empty.
            const QString estab = Inteiro(Edit15, true);
            const QString sefaz = Inteiro(Edit16, true);
            // The printer's number is handled as a text, so its leading zeros and letters survive.
            const QString numero = Rotinasgerais::TrataStringFirebird(Edit17->text());
            const QString marca = Inteiro(Edit20, false);
            const QString classe = Inteiro(Edit21, false);
            const QString modelo = Inteiro(Edit22, false);
            // CAMPO4 to CAMPO6 are texts: stored as typed.
            const QString c4 = Rotinasgerais::TrataStringFirebird(Edit23->text());
            const QString c5 = Rotinasgerais::TrataStringFirebird(Edit24->text());
            const QString c6 = Rotinasgerais::TrataStringFirebird(Edit25->text());
            const QString ano = Inteiro(Edit26, false);
            sql.clear();
            valores.clear();
            if (operacao == 1) {
                // The key is drawn only after every box has passed, so a refused entry does not
                // use one up.
                const QString chave = QString::number(dm.PegaGenProcedure(tabela));
                sql << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(") << QStringLiteral("CODIGO,")
                    << QStringLiteral("CODESTAB,") << QStringLiteral("CODIGO_SEFAZ,") << QStringLiteral("NUMERO,")
                    << QStringLiteral("COD_MARCA,") << QStringLiteral("COD_CLASSE,") << QStringLiteral("COD_MODELO,")
                    << QStringLiteral("CAMPO4,") << QStringLiteral("CAMPO5,") << QStringLiteral("CAMPO6,")
                    << QStringLiteral("ANO") << QStringLiteral(") VALUES (");
                // The values must stand in the order of the column list above. These ten each take
                // a comma; ANO, the eleventh, is added apart because nothing follows it but the
                // closing parenthesis.
                for (const QString& v : {chave, estab, sefaz, numero, marca, classe, modelo, c4, c5, c6})
                    valores << v + QLatin1Char(',');
                valores << ano + QLatin1Char(' ') << QStringLiteral(")");
            } else {
                // The key comes from the panel, not from the grid, and is mandatory: an empty box
                // throws before an UPDATE can be built.
                const QString chave = Inteiro(Edit14, true);
                sql << QStringLiteral("UPDATE ") + tabela << QStringLiteral("SET")
                    << QStringLiteral("CODESTAB     = ") + estab + QLatin1Char(',')
                    << QStringLiteral("CODIGO_SEFAZ = ") + sefaz + QLatin1Char(',')
                    << QStringLiteral("NUMERO       = ") + numero + QLatin1Char(',')
                    << QStringLiteral("COD_MARCA    = ") + marca + QLatin1Char(',')
                    << QStringLiteral("COD_CLASSE   = ") + classe + QLatin1Char(',')
                    << QStringLiteral("COD_MODELO   = ") + modelo + QLatin1Char(',')
                    << QStringLiteral("CAMPO4       = ") + c4 + QLatin1Char(',')
                    << QStringLiteral("CAMPO5       = ") + c5 + QLatin1Char(',')
                    << QStringLiteral("CAMPO6       = ") + c6 + QLatin1Char(',')
                    << QStringLiteral("ANO          = ") + ano << QStringLiteral("WHERE CODIGO = ") + chave;
            }
            // The values travel as one element at the end of the statement. For an UPDATE the list
            // is empty and this adds just an empty line.
            sql << valores.join(QLatin1Char('\n'));
            dm.EnviaComandoDb(sql);
            break;
        }
        case 3: {
            const QString chave = Inteiro(Edit14, true);
            // Zero means that the printer may be deleted. Any other number is shown to the user as
            // the reason, no DELETE is sent, and the panel still closes as after a normal end.
            const int motivo = dm.MotivoNaoExcluirEcf(chave);
            if (motivo != 0) {
                ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
                break;
            }
            sql.clear();
            sql << QStringLiteral("DELETE FROM ") + tabela << QStringLiteral("WHERE CODIGO = ") + chave;
            dm.EnviaComandoDb(sql);
            break;
        }
        // Reached when OperacaoEcf is outside 1 to 3. Throwing here avoids ending as if something
        // had been saved.
        default:
            throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação "
                                      "inválida: (") +
                       QString::number(operacao) + QLatin1Char(')'));
    }
    GroupBox12->hide();
    termina();
}

// Nothing has been written at this point, so hiding is enough; the boxes are emptied or refilled
// the next time the panel is opened.
void TFrAuditorias::PaginasEcf::BitBtn19Click() { GroupBox12->hide(); }

// ============================================================ ZUF transfer

void TFrAuditorias::PaginasEcf::Button11Click() {
    dmarquivosapl->LiberaGrade(DBGrid10);
    DBGrid10->setDataSource(dmarquivosapl->Zuf_CsEcfContrib(servico.Estab.INSCRICAOESTADUAL, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid10, 300);
    PageControlTab10->setActivePage(TabSheet10_3);
}

void TFrAuditorias::PaginasEcf::BitBtn10Click() {
    dmarquivosapl->LiberaGrade(DBGrid10);
    PageControlTab10->setActivePage(TabSheet10_1);
}

void TFrAuditorias::PaginasEcf::Button16Click() {
    fb::Query* q = DBGrid10->dataSource() ? DBGrid10->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    const QString empresa = servico.Empresa.nome;
    // The selection is taken before the cursor moves, and the rows are revisited later through
    // these bookmarks.
    const QList<fb::Query::Bookmark> selecionadas = DBGrid10->SelectedRows();
    const bool todas = selecionadas.isEmpty();
    if (todas) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("transporta TODAS as ecf para a auditoria da empresa ") + empresa))
            return;
    } else if (!Rotinasgerais::Pergunta(QStringLiteral("transporta a ecf número ") + Coluna(DBGrid10, QStringLiteral("NUMERO")) +
                                        QStringLiteral(" para auditoria da empresa ") + empresa)) {
        return;
    }
    Tdmarquivos& dm = *dmarquivos;
    const QString tabela = QStringLiteral("AUD_ECF150_CAD");
    QStringList comandos, presentes;
    // Numbers already queued in this run. The INSERTs are sent only at the end, so the database
    // check cannot see them: if two rows carry number 12, the first is queued and the second is
    // found here and goes to presentes.
    QSet<QString> nestaVez;
    // Reads from whatever row the query stands on, so the caller of linha has to position it
    // first.
    auto texto = [q](const char* c) {
        const fb::Field f = q->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? QString() : f.AsString();
    };
    // Handles one row: either its number is noted as already present or one complete INSERT is
    // added to comandos. Nothing is written to the database's register here.
    auto linha = [&] {
        const QString numero = texto("NUMERO");
        if (!dm.EcfZufJaTranspAudit(servico.Estab.INSCRICAOESTADUAL, numero).isEmpty() || nestaVez.contains(numero)) {
            presentes << numero;
            return;
        }
        nestaVez.insert(numero);
        // The window's lists are only a workspace, cleared for each row; the finished statement is
        // kept as a joined string in comandos before the next row overwrites them.
        QStringList& sql = janela_->ListaSql;
        QStringList& valores = janela_->ListaValores;
        sql.clear();
        valores.clear();
        sql << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(") << QStringLiteral("CODIGO,")
            << QStringLiteral("CODESTAB,") << QStringLiteral("CODIGO_SEFAZ,") << QStringLiteral("NUMERO,")
            << QStringLiteral("COD_MARCA,") << QStringLiteral("COD_CLASSE,") << QStringLiteral("COD_MODELO,")
            << QStringLiteral("CAMPO4,") << QStringLiteral("CAMPO5,") << QStringLiteral("CAMPO6,") << QStringLiteral("ANO")
            << QStringLiteral(" ) VALUES ( ");
        auto n = [](const QString& v) { return Rotinasgerais::TrataNumeroFirebird(v); };
        auto s = [](const QString& v) { return Rotinasgerais::TrataStringFirebird(v); };
        // The order must match the column list above. The row's own CODIGO goes into CODIGO_SEFAZ,
        // while the audit's CODIGO is a newly generated key and CODESTAB comes from the current
        // service.
        const QStringList v{QString::number(dm.PegaGenProcedure(tabela)),
                            n(servico.Estab.CODIGO),
                            n(texto("CODIGO")),
                            s(numero),
                            n(texto("COD_MARCA")),
                            n(texto("COD_CLASSE")),
                            n(texto("COD_MODELO")),
                            s(texto("CAMPO4")),
                            s(texto("CAMPO5")),
                            s(texto("CAMPO6")),
                            n(texto("ANO"))};
        // A comma follows each value except the last: with eleven values, indexes 0 to 9 get one
        // and index 10 does not.
        for (int i = 0; i < v.size(); ++i) valores << (i + 1 < v.size() ? v[i] + QLatin1Char(',') : v[i]);
        valores << QStringLiteral(")");
        sql << valores.join(QLatin1Char('\n'));
        comandos << sql.join(QLatin1Char('\n'));
    };
    if (todas) {
        // Starts from First() because the user may have left the cursor on any row, and the rows
        // before it would otherwise be skipped.
        for (q->First(); !q->Eof(); q->Next()) linha();
    } else {
        for (const fb::Query::Bookmark b : selecionadas) {
            // linha reads the current row, so the query has to be moved to the marked one first.
            q->GotoBookmark(b);
            linha();
        }
    }
    // All the rows go in together, or none does.
    if (!comandos.isEmpty()) dmdbemp->ExecutaLista(comandos);
    // The register is shown even when every number was already present, so the user sees the list
    // that the following message talks about.
    MostraCadastroEcfs(QString());
    if (!presentes.isEmpty())
        ui::ShowMessage((presentes.size() == 1 ? QStringLiteral("o número ") : QStringLiteral("os números ")) +
                        presentes.join(QStringLiteral(", ")) +
                        (presentes.size() == 1 ? QStringLiteral(" já existe na auditoria da empresa ")
                                               : QStringLiteral(" já existem na auditoria da empresa ")) +
                        empresa);
    if (todas) ui::ShowMessage(QStringLiteral("CONCLUÍDO"));
}

// ============================================================= Z readings

void TFrAuditorias::PaginasEcf::MostraLeiturasZ(const QString& texto) {
    // The printer is the current row of the register's grid, so that grid must still hold its
    // query when this runs, including the refresh after a reading is saved.
    const QString ecf = Coluna(DBGrid2, QStringLiteral("CODIGO"));
    if (ecf.isNull()) {
        ui::ShowMessage(kSemRegistro);
        return;
    }
    dmarquivos->LiberaGrade(DBGrid3);
    DBGrid3->setDataSource(dmarquivos->AuditCsCuponsLeitZ(ecf, texto));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid3, 200);
    Label16->setText(text::TextoParaJanela(QStringLiteral("ECF ") + Coluna(DBGrid2, QStringLiteral("NUMERO"))));
    PageControlTab10->setActivePage(TabSheet10_2);
}

void TFrAuditorias::PaginasEcf::Button17Click() {
    // Uses the same numbers as the register panel, 1 insertion, 2 change, 3 deletion, but in a
    // separate variable that BitBtn20Click reads.
    OperacaoLeituraZ = 1;
    RotuloOperacaoZ->setText(QStringLiteral("INCLUSÃO"));
    LzCodigo->clear();
    // The new reading is tied to the printer selected in the register, in a read-only box; its own
    // key stays empty until the save draws one.
    LzCodigoEcf->setText(Coluna(DBGrid2, QStringLiteral("CODIGO")));
    for (QLineEdit* e : {LzCoo, LzReducao, LzCupons, LzCancelados, LzTotGeral, LzVendaBruta, LzVendaLiquida}) e->clear();
    PainelLeituraZ->show();
    LzCoo->setFocus();
}

// Loads the current reading into the panel for both change and deletion; only the number and the
// word differ. As in the register, the save then relies on the key held in the panel.
void TFrAuditorias::PaginasEcf::AbreLeitura(int operacao, const QString& palavra) {
    OperacaoLeituraZ = operacao;
    if (Coluna(DBGrid3, QStringLiteral("CODIGO")).isNull()) {
        ui::ShowMessage(kSemRegistro);
        return;
    }
    RotuloOperacaoZ->setText(text::TextoParaJanela(palavra));
    // The first letter of the column name decides the format below: AC_TOT_GERAL, AC_VENDA_BRU and
    // AC_VENDA_LIQ start with A and are amounts, the others start with C and are shown as stored.
    // A column added here has to respect that.
    const struct {
        QLineEdit* e;
        const char* coluna;
    } campos[] = {{LzCodigo, "CODIGO"},           {LzCodigoEcf, "CODIGOECF"},   {LzCoo, "CO_OPER"},
                  {LzReducao, "CO_RED_Z"},         {LzCupons, "CO_CUPOM"},       {LzCancelados, "CO_CANCELADO"},
                  {LzTotGeral, "AC_TOT_GERAL"},    {LzVendaBruta, "AC_VENDA_BRU"}, {LzVendaLiquida, "AC_VENDA_LIQ"}};
    // No test is needed for the data set: Coluna has just returned a key, which it does only for
    // an active query standing on a row.
    fb::Query* q = DBGrid3->DataSet();
    for (const auto& c : campos) {
        const fb::Field f = q->FieldByName(QString::fromLatin1(c.coluna));
        // Amounts shown exactly, as the strict check reads them back.
        if (f.IsNull()) c.e->clear();
        else if (c.coluna[0] == 'A') c.e->setText(relatorios::FormataValorExato(f.AsDecimal()));
        else c.e->setText(f.AsString());
    }
    // The date stays out of the loop because its stored form must first be turned into the mask's
    // dd/mm/yy.
    LzData->setText(DataMascara(Coluna(DBGrid3, QStringLiteral("DATA_OPER"))));
    PainelLeituraZ->show();
}

void TFrAuditorias::PaginasEcf::Button19Click() { AbreLeitura(2, QStringLiteral("ALTERACÃO")); }

void TFrAuditorias::PaginasEcf::Button20Click() { AbreLeitura(3, QStringLiteral("EXCLUSÃO")); }

void TFrAuditorias::PaginasEcf::BitBtn20Click() {
    // Focus moves to a visible button before the panel that may hold it disappears. This runs on
    // refusal and on normal completion, not after an error.
    auto fecha = [this] {
        Button17->setFocus();
        PainelLeituraZ->hide();
    };
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + RotuloOperacaoZ->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        fecha();
        return;
    }
    const QString tabela = QStringLiteral("AUD_ECF151_LEITZ");
    QStringList& l = janela_->ListaSql;
    try {
        // The list has to start empty, because further down an empty list means that there is
        // nothing to send.
        l.clear();
        switch (OperacaoLeituraZ) {
            case 1:
            case 2: {
                // The reading loaded into the panel, whatever row the grid
                // is on now.
                const QString chave = OperacaoLeituraZ == 2 ? Inteiro(LzCodigo, true) : QString();
                // A braced list is evaluated from left to right, so the boxes are checked in this
                // order and the first wrong one is reported. The nine values must keep the order
                // of colunas, as the loops pair them by index.
                const QString v[] = {Inteiro(LzCodigoEcf, true), DataLeitura(LzData),       Inteiro(LzCoo, true),
                                     Inteiro(LzReducao, true),   Inteiro(LzCupons, false),  Inteiro(LzCancelados, false),
                                     Valor(LzTotGeral),          Valor(LzVendaBruta),       Valor(LzVendaLiquida)};
                const char* const colunas[] = {"CODIGOECF", "DATA_OPER",   "CO_OPER",      "CO_RED_Z",    "CO_CUPOM",
                                               "CO_CANCELADO", "AC_TOT_GERAL", "AC_VENDA_BRU", "AC_VENDA_LIQ"};
                if (OperacaoLeituraZ == 1) {
                    l << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ") << QStringLiteral("CODIGO,");
                    // Index 8 is the last of the nine columns, hence the comma only up to index 7;
                    // the same rule is applied to the values and to the UPDATE.
                    for (int i = 0; i < 9; ++i)
                        l << QString::fromLatin1(colunas[i]) + (i < 8 ? QStringLiteral(",") : QString());
                    l << QStringLiteral(") VALUES (")
                      << QString::number(dmarquivos->PegaGenProcedure(tabela)) + QLatin1Char(',');
                    for (int i = 0; i < 9; ++i) l << v[i] + (i < 8 ? QStringLiteral(",") : QString());
                    l << QStringLiteral(")");
                } else {
                    l << QStringLiteral("UPDATE ") + tabela << QStringLiteral("SET");
                    for (int i = 0; i < 9; ++i) l << Esquerda(colunas[i]) + v[i] + (i < 8 ? QStringLiteral(",") : QString());
                    // The WHERE uses the key read before the other boxes were checked, so an
                    // UPDATE never goes out without one.
                    l << QStringLiteral("WHERE CODIGO = ") + chave;
                }
                break;
            }
            case 3: {
                const QString chave = Inteiro(LzCodigo, true);
                const int motivo = dmarquivos->MotivoNaoExcluirLeituraZ(chave);
                // A refusal leaves the list empty, so the step after the switch neither asks nor
                // sends; the list of readings is still refreshed and the panel closes.
                if (motivo != 0) {
                    ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
                    break;
                }
                l << QStringLiteral("DELETE FROM  ") + tabela << QStringLiteral("WHERE CODIGO = ") + chave;
                break;
            }
            default:
                throw Erro(QStringLiteral("conteúdo da variável da operação inválida: (") +
                           QString::number(OperacaoLeituraZ) + QLatin1Char(')'));
        }
        // The user sees the complete statement and confirms a second time. Answering no skips only
        // the sending: the readings are still reloaded and the panel closes.
        if (!l.isEmpty() && Rotinasgerais::Pergunta(l.join(QLatin1Char('\n')))) dmarquivos->EnviaComandoDb(l);
        MostraLeiturasZ(QString());
    } catch (const std::exception& e) {
        // Errors from the checks and from the database leave with the routine's name in front. As
        // fecha is not reached, the panel stays open with what was typed.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn20Click: ") + consulta::TextoDoErro(e));
    }
    fecha();
}

void TFrAuditorias::PaginasEcf::BitBtn21Click() { PainelLeituraZ->hide(); }

// Only the readings are released. DBGrid2 keeps its query, so the register is shown again without
// being reloaded.
void TFrAuditorias::PaginasEcf::BitBtn6Click() {
    dmarquivos->LiberaGrade(DBGrid3);
    PainelLeituraZ->hide();
    PageControlTab10->setActivePage(TabSheet10_1);
}
