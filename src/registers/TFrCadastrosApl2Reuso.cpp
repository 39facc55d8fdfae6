// The MVA values of an item and the reuse sets of the second application
// register window. The values page (5_7) edits the four standard MVAs of an
// item together, one per rate of the operation (4 %, 7 %, 12 % and the
// internal rate): it writes them as the item's four subitems, changes the
// MVA of four subitems or keeps them as a reuse set. The reuse table (5_8)
// lists every set and carries it to and from an SQL text file; the reuse
// query page (5_18) shows the sets beside the current item.
//
// The four boxes are read as typed amounts before anything is written, and
// the SQL import reads its file as data, never as statements: a file that
// holds anything but the export's lines is refused whole.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "text/Citacao.h"
#include "db/application/PreencheTabelasApl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"

using namespace cadastrosapl2;
using T = TFrCadastrosApl2;

namespace {

// Names of the two tables written here: kSubItens takes the subitems of an item, one row per rate,
// and kReuso takes a whole set in one row.
const char* const kSubItens = "AA0144MVA_SUBITENS";
const char* const kReuso = "AA0150MVA_SUBIT_REUSO";
// The name is offered by both Button147Click and Button148Click, so an export is found again by
// the import unless the user picks another file.
const char* const kArquivoReuso = "exportaREUSO.TXT";

// The rates in their order, with the set's column of each.
const char* const kRotulos[4] = {"Com Alíquota de 4%", "Com Alíquota de 7%", "Com Alíquota de 12%",
                                 "Com Alíquota Interna"};
// Position is what ties things together: index i means the same rate in kRotulos, in kColunas, in
// the boxes returned by Taxa and in the lists of four values. Reordering one alone would store a
// value under the wrong rate.
const char* const kColunas[4] = {"COM_4_PERC", "COM_7_PERC", "COM_12_PERC", "COM_ALIQ_INTERNA"};

// Folds the cases of no grid, no data source and a closed query into one null, so that callers
// test a single pointer before they move or read the list.
fb::Query* DadosDe(ui::DBGrid* g) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    return q && q->Active() ? q : nullptr;
}

// Gives the field of the list's current row as text. A closed or empty list gives an empty string,
// the same as a blank field, which is why callers test CODIGO to learn whether there is a row at
// all.
QString CampoDaLinha(ui::DBGrid* g, const char* campo) {
    fb::Query* q = DadosDe(g);
    if (!q || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(campo)).AsString();
}

// The captions hold accented letters in UTF-8 and so are converted with fromUtf8, where
// QLatin1String is enough for the plain column names.
QString Rotulo(int i) { return QString::fromUtf8(kRotulos[i]); }

// The four values of the current row of a reuse list, as shown.
QStringList ValoresDoConjunto(ui::DBGrid* g) {
    // The result has four entries even when the list has no row (they are then blank), so callers
    // may index 0 to 3 without a check.
    QStringList v;
    for (const char* c : kColunas) v << CampoDaLinha(g, c);
    return v;
}

// "-12.5" as an exact number; false for any other text.
bool LeNumeroSql(const QString& texto, fb::Decimal& d) {
    // Takes an optional minus, 1 to 15 digits and, after a point, 1 to 4 decimals. A comma, a plus
    // sign, an exponent, a space or a bare "5." is refused.
    static const QRegularExpression forma(QStringLiteral("^(-?)(\\d{1,15})(?:\\.(\\d{1,4}))?$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return false;
    const QString fracao = m.captured(3);
    // The digits are joined without the point and the scale counts the decimals: "-12.5" gives
    // 125, then -125 with scale -1, and "7" gives 7 with scale 0. No floating point is involved,
    // so no decimal is rounded.
    d.value = (m.captured(2) + fracao).toLongLong();
    if (!m.captured(1).isEmpty()) d.value = -d.value;
    d.scale = -int(fracao.size());
    return true;
}

// Creates an empty page and adds it to the page control, with nome as both object name and page
// name. The vertical layout installed here is what callers fetch back through layout().
QWidget* Folha(ui::PageControl* controle, const char* nome) {
    auto* f = new QWidget;
    f->setObjectName(QLatin1String(nome));
    new QVBoxLayout(f);
    controle->addPage(f, QLatin1String(nome));
    return f;
}

// Puts a caption in column 0 and an empty label in column 1 of the given row, and returns that
// second label so that the caller can fill it later.
QLabel* LinhaDados(QWidget* pai, QGridLayout* grade, int linha, const char* legenda, const QString& nome) {
    grade->addWidget(new QLabel(QString::fromUtf8(legenda), pai), linha, 0);
    auto* r = new QLabel(pai);
    r->setObjectName(nome);
    grade->addWidget(r, linha, 1);
    return r;
}

}  // namespace

// Builds the three pages, adds buttons to two pages that already stand, and connects everything at
// the end. PageControlTab5, PaginaMvaSubItem and PaginaMvaVigencia must exist before the call,
// since they are used without a check.
void TFrCadastrosApl2::MontaPaginasReuso() {
    // ------------------------------------------------- the values page
    TabSheet5_7 = Folha(PageControlTab5, "TabSheet5_7");
    auto* l7 = qobject_cast<QVBoxLayout*>(TabSheet5_7->layout());
    {
        auto* g = new QGroupBox(QStringLiteral(" EDITA MVA´s "), TabSheet5_7);
        g->setObjectName(QStringLiteral("GroupBoxEditaMvas"));
        auto* grade = new QGridLayout(g);
        // Pointers to members let one loop create each box and store it in its own field. The
        // order is that of kRotulos, so row i gets both the right caption and the right box:
        // Edit89, despite its number, is the internal rate.
        QLineEdit* T::*const taxas[4] = {&T::Edit194, &T::Edit195, &T::Edit196, &T::Edit89};
        const char* nomes[4] = {"Edit194", "Edit195", "Edit196", "Edit89"};
        for (int i = 0; i < 4; ++i) {
            grade->addWidget(new QLabel(Rotulo(i), g), i, 0);
            auto* e = new QLineEdit(g);
            e->setObjectName(QLatin1String(nomes[i]));
            grade->addWidget(e, i, 1);
            this->*taxas[i] = e;
        }
        auto* comandos = new QGroupBox(QStringLiteral(" <--- Executa Comando"), g);
        auto* lc = new QVBoxLayout(comandos);
        Button143 = Botao(comandos, "Button143", QStringLiteral("Apaga Valores"));
        Button218 = Botao(comandos, "Button218", QStringLiteral("SQL &Adiciona"));
        Button144 = Botao(comandos, "Button144", QStringLiteral("SQL Al&tera"));
        Button219 = Botao(comandos, "Button219", QStringLiteral("Salvar para Reuso"));
        for (QPushButton* b : {Button143, Button218, Button144, Button219}) lc->addWidget(b);
        // The command box sits in column 2 and spans four rows, one for each rate box beside it.
        grade->addWidget(comandos, 0, 2, 4, 1);
        l7->addWidget(g);
    }
    {
        auto* g = new QGroupBox(QStringLiteral(" DADOS DO ÍTEM ATUAL "), TabSheet5_7);
        g->setObjectName(QStringLiteral("GroupBoxItemEditaMva"));
        auto* grade = new QGridLayout(g);
        const char* legendas[7] = {"Vigencia:", "Data Início:", "Data Fim:", "Código do Ítem MVA",
                                   "Item anexo MVA do ano", "DESCRIÇÃO:", "NCM DO ANEXO:"};
        // The seven labels follow legendas: 0 to 2 describe the vigency, 3 to 6 the item.
        // PreencheItemEditaMva fills them by the same positions, and the write commands read 3 and
        // 4 back.
        for (int i = 0; i < 7; ++i)
            DadosItemEditaMva[i] = LinhaDados(g, grade, i, legendas[i], QStringLiteral("LabelItemEditaMva%1").arg(i + 1));
        l7->addWidget(g);
    }
    {
        auto* g = new QGroupBox(QStringLiteral("LISTA DE DADOS REUSÁVEIS"), TabSheet5_7);
        g->setObjectName(QStringLiteral("GroupBoxListaReuso"));
        auto* lg = new QVBoxLayout(g);
        auto* h = new QHBoxLayout;
        Button221 = Botao(g, "Button221", QStringLiteral("Consulta a Dados Reusáveis"));
        h->addWidget(Button221);
        auto* localiza = new QGroupBox(QStringLiteral(" Localiza COM_4_PERC "), g);
        auto* hl = new QHBoxLayout(localiza);
        Edit105 = new QLineEdit(localiza);
        Edit105->setObjectName(QStringLiteral("Edit105"));
        Button158 = Botao(localiza, "Button158", QStringLiteral("LOCALIZA"));
        hl->addWidget(Edit105);
        hl->addWidget(Button158);
        h->addWidget(localiza);
        lg->addLayout(h);
        DBGrid30 = new ui::DBGrid(g);
        DBGrid30->setObjectName(QStringLiteral("DBGrid30"));
        lg->addWidget(DBGrid30, 1);
        l7->addWidget(g, 1);
    }
    BitBtn39 = Botao(TabSheet5_7, "BitBtn39", QStringLiteral("&Retornar"));
    l7->addWidget(BitBtn39, 0, Qt::AlignLeft);
    // The four values typed are asked for by every way out, the page's
    // "&Retornar" too; "Salvar para Reuso" keeps them as a set. They stay in
    // their boxes as the page is left and between the window's openings.
    (new registros::PainelDigitado(TabSheet5_7->findChild<QGroupBox*>(QStringLiteral("GroupBoxEditaMvas")), Button219))
        ->FicaEscondido();
    registros::PoeNaPergunta(TabSheet5_7);

    // ------------------------------------------------- the reuse table
    TabSheet5_8 = Folha(PageControlTab5, "TabSheet5_8");
    auto* l8 = qobject_cast<QVBoxLayout*>(TabSheet5_8->layout());
    l8->addWidget(Titulo(TabSheet5_8, QStringLiteral("TABELA DE REUSO DE CONJUNTO DE MVA´s PADRÃO SUB-ÍTENS")));
    {
        auto* h = new QHBoxLayout;
        BitBtn40 = Botao(TabSheet5_8, "BitBtn40", QStringLiteral("&Retornar"));
        Button146 = Botao(TabSheet5_8, "Button146", QStringLiteral("Exporta Planilha"));
        Button147 = Botao(TabSheet5_8, "Button147", QStringLiteral("Exporta SQL"));
        Button148 = Botao(TabSheet5_8, "Button148", QStringLiteral("Importa SQL"));
        Button149 = Botao(TabSheet5_8, "Button149", QStringLiteral("Exporta txt"));
        Button150 = Botao(TabSheet5_8, "Button150", QStringLiteral("Importa txt"));
        for (QPushButton* b : {BitBtn40, Button146, Button147, Button148, Button149, Button150}) h->addWidget(b);
        h->addStretch(1);
        l8->addLayout(h);
    }
    DBGrid84 = new ui::DBGrid(TabSheet5_8);
    DBGrid84->setObjectName(QStringLiteral("DBGrid84"));
    l8->addWidget(DBGrid84, 1);

    // ------------------------------------------------- the reuse query
    TabSheet5_18 = Folha(PageControlTab5, "TabSheet5_18");
    auto* l18 = qobject_cast<QVBoxLayout*>(TabSheet5_18->layout());
    l18->addWidget(Titulo(TabSheet5_18, QStringLiteral("Consulta Reuso de SubItens MVA")));
    {
        auto* g = new QGroupBox(QStringLiteral(" DADOS DO ÍTEM ATUALMENTE SELECIONADO "), TabSheet5_18);
        g->setObjectName(QStringLiteral("GroupBoxItemReuso"));
        auto* grade = new QGridLayout(g);
        const char* legendas[3] = {"CÓDIGO:", "DESCRIÇÃO:", "ITEM ANEXO:"};
        for (int i = 0; i < 3; ++i)
            DadosItemReuso[i] = LinhaDados(g, grade, i, legendas[i], QStringLiteral("LabelItemReuso%1").arg(i + 1));
        l18->addWidget(g);
    }
    DBGrid31 = new ui::DBGrid(TabSheet5_18);
    DBGrid31->setObjectName(QStringLiteral("DBGrid31"));
    l18->addWidget(DBGrid31, 1);
    {
        auto* h = new QHBoxLayout;
        BitBtn52 = Botao(TabSheet5_18, "BitBtn52", QStringLiteral("&Retornar"));
        h->addWidget(BitBtn52);
        h->addWidget(SemAcao(TabSheet5_18, "ButtonSelecionaReuso", QStringLiteral("Selecionar Para Adicionar no Item Atual")));
        h->addStretch(1);
        l18->addLayout(h);
    }

    // ------------------------------------- the subitem and vigency pages
    {
        QHBoxLayout* barra = PaginaMvaSubItem->BarraBotoes;
        Button216 = Botao(PaginaMvaSubItem, "Button216", QStringLiteral("Adiciona Subitens Padrão"));
        Button222 = Botao(PaginaMvaSubItem, "Button222", QStringLiteral("Salvar para Reuso"));
        Button223 = Botao(PaginaMvaSubItem, "Button223", QStringLiteral("Consulta Reuso 1"));
        Button92 = Botao(PaginaMvaSubItem, "Button92", QStringLiteral("Consulta Reuso 2"));
        // Inserting at count() - 1 keeps the bar's last entry last and the new buttons in the
        // order written: a bar of three entries takes them at positions 2, 3, 4 and 5.
        for (QPushButton* b : {Button216, Button222, Button223, Button92}) barra->insertWidget(barra->count() - 1, b);
        Button131 = Botao(PaginaMvaVigencia, "Button131", QStringLiteral("Tabela SubItens Padrão ( REUSO)"));
        PaginaMvaVigencia->BarraBotoes->insertWidget(PaginaMvaVigencia->BarraBotoes->count() - 1, Button131);
    }

    // The table copies the button pointers as they are at this moment, so it has to come after all
    // these buttons have been created.
    const std::pair<QPushButton*, void (T::*)()> acoes[] = {
        {Button216, &T::Button216Click}, {Button222, &T::Button222Click}, {Button223, &T::Button223Click},
        {Button92, &T::Button92Click},   {BitBtn39, &T::BitBtn39Click},   {Button218, &T::Button218Click},
        {Button144, &T::Button144Click}, {Button143, &T::Button143Click}, {Button219, &T::Button219Click},
        {Button221, &T::Button221Click}, {Button158, &T::Button158Click}, {BitBtn40, &T::BitBtn40Click},
        {Button146, &T::Button146Click}, {Button147, &T::Button147Click}, {Button148, &T::Button148Click},
        {BitBtn52, &T::BitBtn52Click},   {Button131, &T::Button131Click}};
    for (const auto& [b, acao] : acoes) {
        // The handler is copied to a plain variable because a structured binding cannot be
        // captured by a lambda before C++20. The call goes through ExecutaTratando since handlers
        // such as Button148Click throw, and Qt does not support exceptions leaving a slot.
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    for (QPushButton* b : {Button149, Button150})
        connect(b, &QPushButton::clicked, this, [] { Geralbrevanton::RotinaEmElaboracao(); });
    connect(Edit105, &QLineEdit::returnPressed, this,
            [this] { registros::ExecutaTratando([this] { LocalizaReusoCom4Perc(); }); });
    connect(DBGrid30, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid30DblClick(); }); });
    connect(DBGrid30, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid30TitleClick(c); }); });
    connect(DBGrid84, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid84DblClick(); }); });
}

// ================================================================ lists

void TFrCadastrosApl2::MostraReusoConjMva(int volta, const QString& ordem) {
    // The number is kept for BitBtn40Click, which picks the page to return to: 1 is the values
    // page, 2 is TabSheet5_5 and anything else is TabSheet5_1. DBGrid84DblClick also acts only
    // when it is 1.
    VoltaReusoConjMva = volta;
    ExecutaLista(QStringLiteral("MostraReusoConjMva"), ordem);
}

// Shares VoltaReusoConjMva with MostraReusoConjMva, so opening this list also resets where the
// reuse table returns to.
void TFrCadastrosApl2::MostraReusoConjMvaItem(int volta, const QString& ordem) {
    VoltaReusoConjMva = volta;
    ExecutaLista(QStringLiteral("MostraReusoConjMvaItem"), ordem);
}

// The item shown is the one under the cursor of DBGrid23, fetched again by its code rather than
// copied from the grid. The return page has a variable of its own, VoltaReusoSubItem, apart from
// that of the other two lists.
void TFrCadastrosApl2::MostraReusoSubItensItem(int volta, const QString& ordem) {
    const TInfMva_2 mva = Modulo().ObtemDadosMvaApl_2(CampoDaLinha(DBGrid23, "CODIGO"));
    DadosItemReuso[0]->setText(text::TextoParaJanela(mva.Item.CODIGO));
    DadosItemReuso[1]->setText(text::TextoParaJanela(mva.Item.DESCRICAO));
    DadosItemReuso[2]->setText(text::TextoParaJanela(mva.Item.ITEM_ANEXO1));
    VoltaReusoSubItem = volta;
    ExecutaLista(QStringLiteral("MostraReusoSubItensItem"), ordem);
}

void TFrCadastrosApl2::BitBtn52Click() {
    Modulo().LiberaGrade(DBGrid31);
    // Only 1 is expected, the value Button92Click passes. A new caller with another number must
    // add its page here, or the return ends in this error with the page unchanged.
    if (VoltaReusoSubItem != 1)
        throw registros::ErroCadastro(
            QStringLiteral("ERRO void __fastcall TFrCadastrosApl2::BitBtn52Click( void ): valor da variável "
                           "VoltaReusoSubItem não previsto (") +
            QString::number(VoltaReusoSubItem) + QLatin1Char(')'));
    PageControlTab5->setActivePage(TabSheet5_5);
}

// The 3 falls to the last branch of BitBtn40Click, which returns to TabSheet5_1.
void TFrCadastrosApl2::Button131Click() { MostraReusoConjMva(3, QString()); }

// ======================================================= the values page

namespace {

// The item lines of the values page from the vigency and item lists'
// current rows, as shown.
void PreencheItemEditaMva(T& w) {
    // Both lists of columns are in label order: the three of the vigency go to labels 0 to 2 and
    // the four of the item to 3 to 6. So label 3 holds the item's code and label 4 its annex item,
    // which Button218Click and Button219Click take from there.
    const char* vigencia[3] = {"DESCRICAO", "DATA_INICIO", "DATA_FIM"};
    const char* item[4] = {"CODIGO", "ITEM_ANEXO1", "DESCRICAO", "NCM_ANEXO1"};
    for (int i = 0; i < 3; ++i)
        w.DadosItemEditaMva[i]->setText(text::TextoParaJanela(CampoDaLinha(w.DBGrid44, vigencia[i])));
    for (int i = 0; i < 4; ++i)
        w.DadosItemEditaMva[3 + i]->setText(text::TextoParaJanela(CampoDaLinha(w.DBGrid23, item[i])));
}

// Gives the box of rate i, 0 to 3, in the order of kRotulos; i is not checked.
QLineEdit* Taxa(T& w, int i) {
    QLineEdit* const taxas[4] = {w.Edit194, w.Edit195, w.Edit196, w.Edit89};
    return taxas[i];
}

// The four boxes read as typed amounts: each must be one (the 4 % box at
// least when vazias), or it is refused naming its caption.
QStringList TaxasDigitadas(T& w, bool vazias) {
    // With vazias, only the boxes after the first may be blank: "30" followed by three blanks
    // passes, while a blank first box is still validated. The texts are returned as typed, and
    // callers turn them into SQL with TrataNumeroFirebird.
    QStringList v;
    for (int i = 0; i < 4; ++i) {
        const QString texto = Taxa(w, i)->text();
        if (!(vazias && i > 0 && Rotinasgerais::Trim(texto).isEmpty()))
            Rotinasgerais::ValidaValorDigitado(Rotulo(i), texto);
        v << texto;
    }
    return v;
}

}  // namespace

// Fills the item lines and opens the list of sets ordered by COM_4_PERC. The four boxes are not
// touched, so values already there stay. BitBtn39Click reads volta: 1 returns to TabSheet5_4,
// anything else to TabSheet5_5.
void TFrCadastrosApl2::MostraEditaMvasItem(int volta) {
    VoltaEditaMva = volta;
    PreencheItemEditaMva(*this);
    MostraReusoConjMvaItem(1, QStringLiteral("COM_4_PERC"));
}

void TFrCadastrosApl2::Button216Click() { MostraEditaMvasItem(2); }

void TFrCadastrosApl2::Button222Click() {
    // The MVA of the item's first four subitems, in the list's order; a box
    // without its subitem stays empty.
    LimpaEditaMvas();
    if (fb::Query* q = DadosDe(DBGrid24); q && !q->IsEmpty()) {
        const int aqui = q->RecNo();
        int i = 0;
        // Subitems go to boxes by position, not by description: an item with two subitems fills
        // the 4 % and 7 % boxes only. The loop stops at four because there is no fifth box.
        for (q->First(); !q->Eof() && i < 4; q->Next(), ++i)
            Taxa(*this, i)->setText(
                text::TextoParaJanela(std::as_const(*q).FieldByName(QStringLiteral("MVA")).AsString()));
        // The loop moved the list's own cursor, so the row the user was on is put back.
        q->setRecNo(aqui);
    }
    // The subitems' own values: nothing typed yet.
    registros::MarcaPreenchido(Edit194);
    PreencheItemEditaMva(*this);
    MostraReusoConjMvaItem(1, QString());
}

void TFrCadastrosApl2::Button223Click() { MostraReusoConjMva(2, QString()); }
void TFrCadastrosApl2::Button92Click() { MostraReusoSubItensItem(1, QString()); }

void TFrCadastrosApl2::BitBtn39Click() {
    Modulo().LiberaGrade(DBGrid30);
    PageControlTab5->setActivePage(VoltaEditaMva == 1 ? TabSheet5_4 : TabSheet5_5);
}

void TFrCadastrosApl2::Button218Click() {
    // All four boxes are checked before the first code is taken, so a bad value in the last box
    // stops the command with nothing begun.
    const QStringList valores = TaxasDigitadas(*this, false);
    Tdmarquivosapl& dm = Modulo();
    // The item comes from the labels on the page, that is, the item the user sees beside the
    // boxes, not from the current row of DBGrid23.
    const QString item = Rotinasgerais::TrataNumeroFirebird(DadosItemEditaMva[3]->text());
    const QString anexo = Rotinasgerais::TrataStringFirebird(DadosItemEditaMva[4]->text());
    QStringList comandos;
    // Subitem i takes its caption as description, the value of box i as MVA, and the same item
    // code and annex item as the other three.
    for (int i = 0; i < 4; ++i) {
        const int codigo = dm.ProximoCodigo(QLatin1String(kSubItens));
        comandos << QStringList{QStringLiteral("INSERT INTO ") + QLatin1String(kSubItens),
                                QStringLiteral("( CODIGO, CODITEM, DESCRICAO, MVA, ITEM_ANEXO1 )"),
                                QStringLiteral("VALUES ("),
                                QString::number(codigo) + QLatin1Char(','),
                                item + QLatin1Char(','),
                                Rotinasgerais::TrataStringFirebird(Rotulo(i)) + QLatin1Char(','),
                                Rotinasgerais::TrataNumeroFirebird(valores[i]) + QLatin1Char(','),
                                anexo,
                                QStringLiteral(")")}
                        .join(QLatin1Char('\n'));
    }
    // The four subitems or none.
    dm.EnviaComandosDbUnidade(comandos);
    registros::MarcaPreenchido(Edit194);
    MostraSubItensMva(QString());
}

// Returns true only when the user agreed and the command was sent; Button144Click counts these
// answers.
bool TFrCadastrosApl2::AlteraMvaSubItem(const QString& valor, const QString& codigo) {
    // The code passes through toLongLong, so only a number can reach the WHERE clause; text that
    // is no number becomes 0.
    const QString comando = QStringLiteral("UPDATE ") + QLatin1String(kSubItens) + QStringLiteral(" SET MVA = ") +
                            Rotinasgerais::TrataNumeroFirebird(valor) + QStringLiteral(" WHERE CODIGO = ") +
                            QString::number(Rotinasgerais::Trim(codigo).toLongLong());
    // The question shows the very UPDATE that will be sent, so the user sees the new value and the
    // subitem's code.
    if (!Rotinasgerais::Pergunta(comando)) return false;
    Modulo().EnviaComandoDb(comando);
    return true;
}

void TFrCadastrosApl2::Button144Click() {
    const QStringList valores = TaxasDigitadas(*this, false);
    // The four subitems from the current row on.
    fb::Query* q = DadosDe(DBGrid24);
    const int aqui = q && !q->IsEmpty() ? q->RecNo() : 0;
    // Counts the rows from the current one to the end, itself included. On row 7 of 10 it gives 10
    // - 7 + 1 = 4, just enough; on row 8 it gives 3 and the change is refused. With no list or no
    // row it is 0.
    const int restantes = aqui > 0 ? q->RecordCount() - aqui + 1 : 0;
    if (restantes < 4) {
        ui::dialogs().Message(QStringLiteral("do sub-ítem atual ao fim da lista há ") + QString::number(restantes) +
                              QStringLiteral(" sub-ítens; são necessários 4, um por alíquota: nada foi alterado"));
        return;
    }
    // The four codes are gathered, and the cursor put back, before the first question is asked.
    // The updates then work from these copies and no longer depend on where the list stands.
    QStringList codigos;
    for (int i = 0; i < 4; ++i) {
        q->setRecNo(aqui + i);
        codigos << std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
    }
    q->setRecNo(aqui);
    // Each subitem is asked about and sent on its own, so the user may accept some and refuse
    // others, unlike Button218Click, which sends its four together. Only a full count of 4 marks
    // the boxes as kept; at 3 the typed values still count as unsaved.
    int alterados = 0;
    for (int i = 0; i < 4; ++i) alterados += AlteraMvaSubItem(valores[i], codigos[i]) ? 1 : 0;
    // Every value written: nothing typed is left to keep.
    if (alterados == 4) registros::MarcaPreenchido(Edit194);
    MostraSubItensMva(QString());
}

// The texts about to go are listed in the question, one line per rate with an empty line for a
// blank box. A refusal leaves them untouched.
void TFrCadastrosApl2::Button143Click() {
    QStringList linhas{QStringLiteral("APAGA os conteúdos abaixo?")};
    for (int i = 0; i < 4; ++i) linhas << Taxa(*this, i)->text();
    if (!Rotinasgerais::Pergunta(linhas.join(QLatin1Char('\n')))) return;
    LimpaEditaMvas();
    Edit194->setFocus();
}

void TFrCadastrosApl2::Button219Click() {
    // A set may be partial: only the 4 % value is required, the one LocalizaReusoCom4Perc searches
    // by.
    const QStringList valores = TaxasDigitadas(*this, true);
    Tdmarquivosapl& dm = Modulo();
    const int codigo = dm.ProximoCodigo(QLatin1String(kReuso));
    // The INSERT names no columns, so the values must keep the table's own order: code, item, then
    // the four rates. A new or moved column in the table would have to be followed here.
    QStringList linhas{QStringLiteral("INSERT INTO ") + QLatin1String(kReuso), QStringLiteral(" VALUES ( "),
                       QString::number(codigo) + QStringLiteral(", "),
                       Rotinasgerais::TrataNumeroFirebird(DadosItemEditaMva[3]->text()) + QStringLiteral(", ")};
    // The first three values carry a comma and the last none, since the closing parenthesis
    // follows it.
    for (int i = 0; i < 4; ++i)
        linhas << Rotinasgerais::TrataNumeroFirebird(valores[i]) + (i < 3 ? QStringLiteral(", ") : QString());
    linhas << QStringLiteral(")");
    dm.EnviaComandoDb(linhas);
    registros::MarcaPreenchido(Edit194);
    // Opens the page again after the write, so that the list is queried anew with the set just
    // stored.
    MostraEditaMvasItem(1);
    ui::dialogs().Message(QStringLiteral("gravado"));
}

// Works on the current row of DBGrid30, so a caller must first place the cursor on the wanted set,
// as LocalizaReusoCom4Perc does. An empty CODIGO means there is no row and nothing is asked.
void TFrCadastrosApl2::ReusaConjMva() {
    if (CampoDaLinha(DBGrid30, "CODIGO").isEmpty()) return;
    const QStringList valores = ValoresDoConjunto(DBGrid30);
    // The question lists the four values, an empty line and then the request itself.
    if (!Rotinasgerais::Pergunta((valores + QStringList{QString(), QStringLiteral("REUSA ESTES DADOS")}).join(QLatin1Char('\n'))))
        return;
    for (int i = 0; i < 4; ++i) Taxa(*this, i)->setText(text::TextoParaJanela(valores[i]));
    // A stored set: nothing typed.
    registros::MarcaPreenchido(Edit194);
}

void TFrCadastrosApl2::DBGrid30DblClick() { ReusaConjMva(); }
// A click on a title opens the list again ordered by that column's field.
void TFrCadastrosApl2::DBGrid30TitleClick(int c) { MostraReusoConjMvaItem(1, DBGrid30->Column(c).FieldName()); }
// Opened with 1, the reuse table lets a double click carry a set back to the boxes, and its return
// button leads to the values page.
void TFrCadastrosApl2::Button221Click() { MostraReusoConjMva(1, QString()); }
void TFrCadastrosApl2::Button158Click() { LocalizaReusoCom4Perc(); }

// Looks for the typed text in the 4 % column and offers the first set found; when there is none,
// it offers to start a new one.
void TFrCadastrosApl2::LocalizaReusoCom4Perc() {
    const QString procurado = Edit105->text();
    if (procurado.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("indique o conteudo a localizar"));
        return;
    }
    if (fb::Query* q = DadosDe(DBGrid30)) {
        // The comparison is of whole texts, not of amounts: "30" does not match a field that reads
        // "30.00". On a match the cursor stays on that row, where ReusaConjMva reads it, and later
        // sets with the same value are not offered.
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(QStringLiteral("COM_4_PERC")).AsString() == procurado) {
                ReusaConjMva();
                return;
            }
        q->First();
    }
    // Reached when nothing matched and also when the list is not open.
    if (!Rotinasgerais::Pergunta(QStringLiteral("Não localizado. Cadastra"))) return;
    LimpaEditaMvas();
    // The boxes are cleared first, as clearing later would wipe this value. Nothing is written
    // yet: the text becomes the 4 % value and the user goes on at the 7 % box.
    Edit194->setText(procurado);
    Edit195->setFocus();
}

// ======================================================= the reuse table

void TFrCadastrosApl2::BitBtn40Click() {
    Modulo().LiberaGrade(DBGrid84);
    PageControlTab5->setActivePage(VoltaReusoConjMva == 1   ? TabSheet5_7
                                   : VoltaReusoConjMva == 2 ? TabSheet5_5
                                                            : TabSheet5_1);
}

void TFrCadastrosApl2::DBGrid84DblClick() {
    // A set is taken only when the table was opened for the values page. With 2 or 3 the double
    // click does nothing, as the user came from another page.
    if (VoltaReusoConjMva != 1 || CampoDaLinha(DBGrid84, "CODIGO").isEmpty()) return;
    // The values are copied before LiberaGrade, because ValoresDoConjunto would give four blanks
    // from a list no longer open. No question is asked here, unlike ReusaConjMva.
    const QStringList valores = ValoresDoConjunto(DBGrid84);
    for (int i = 0; i < 4; ++i) Taxa(*this, i)->setText(text::TextoParaJanela(valores[i]));
    registros::MarcaPreenchido(Edit194);
    Modulo().LiberaGrade(DBGrid84);
    PageControlTab5->setActivePage(TabSheet5_7);
}

void TFrCadastrosApl2::Button146Click() {
    fb::Query* q = DadosDe(DBGrid84);
    if (!q) return;
    // The dialog belongs to the module and is shared with Button147Click, so folder and file name
    // are set anew at each use.
    ui::FileDialog& dialogo = Modulo().SaveDialog1;
    dialogo.InitialDir = Rotinasgerais::PastaExportaExcel();
    dialogo.FileName = QStringLiteral("MVA_SUBITENS.csv");
    if (!dialogo.Execute()) return;
    Rotinasgerais::ExportaCsv(dialogo.FileName, *q, false);
}

void TFrCadastrosApl2::Button147Click() {
    fb::Query* q = DadosDe(DBGrid84);
    if (!q) return;
    ui::FileDialog& dialogo = Modulo().SaveDialog1;
    dialogo.InitialDir = Geralbrevanton::PastaTextosSql();
    dialogo.FileName = QLatin1String(kArquivoReuso);
    if (!dialogo.Execute()) return;
    const QString arquivo = dialogo.FileName;
    QStringList linhas;
    // The export walks the list shown on the page, so its position is kept and restored after the
    // loop.
    const int aqui = q->RecNo();
    const auto numero = [q](const char* c) {
        return Rotinasgerais::TrataNumeroFirebird(std::as_const(*q).FieldByName(QLatin1String(c)).AsString());
    };
    // Each row becomes one line: fields 12, 345, 30, 35, 40 and 42 give "INSERT INTO
    // AA0150MVA_SUBIT_REUSO VALUES ( 12, 345, 30, 35, 40, 42 );". Spaces, commas and the end must
    // agree with the pattern in Button148Click, so a change to either has to be made in both.
    for (q->First(); !q->Eof(); q->Next()) {
        QString linha = QStringLiteral("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( ") +
                        std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString() + QStringLiteral(", ") +
                        numero("COD_ITEM");
        for (const char* c : kColunas) linha += QStringLiteral(", ") + numero(c);
        linhas << linha + QStringLiteral(" );");
    }
    // A position of 0 means there was no current row to go back to.
    if (aqui > 0) q->setRecNo(aqui);
    // A failed write is reported and ends the command here, so the offer to open the file comes
    // only after it was written.
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    } catch (const std::exception& e) {
        ui::dialogs().Message(QString::fromUtf8(e.what()));
        return;
    }
    if (Rotinasgerais::Pergunta(QStringLiteral("exportaçao concluída. Quer ver o arquivo")))
        Rotinasgerais::AbreArquivo(arquivo);
}

void TFrCadastrosApl2::Button148Click() {
    // Goes in three stages: choose and confirm the file, read and check every line into conjuntos,
    // then replace the table. The database is not written before the last stage, so an error in
    // the file costs nothing.
    Tdmarquivosapl& dm = Modulo();
    ui::FileDialog& dialogo = dm.OpenDialog1;
    dialogo.InitialDir = Geralbrevanton::PastaTextosSql();
    dialogo.FileName = QLatin1String(kArquivoReuso);
    if (!dialogo.Execute()) return;
    const QString arquivo = dialogo.FileName;
    if (!Rotinasgerais::ExisteArquivo(arquivo)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não existe"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + arquivo)) return;
    QStringList linhas;
    text::RelatorioLeitura leitura;
    if (!PreencheTabelasApl::LeLinhasArquivo(arquivo, linhas, leitura)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
        return;
    }
    // A last line without its end, whole as the export writes it, is read
    // as the others and named in the closing word.
    // Every line is read as the export writes it, and only its six numbers
    // are taken: a line of any other form is named and nothing changes.
    static const QRegularExpression forma(QStringLiteral(
        "^INSERT INTO AA0150MVA_SUBIT_REUSO VALUES \\( (\\S+), (\\S+), (\\S+), (\\S+), (\\S+), (\\S+) \\);$"));
    // One entry per set, each a vector of six values in the order of the INSERT's parameters
    // further down.
    QList<std::vector<fb::Value>> conjuntos;
    for (int n = 0; n < linhas.size(); ++n) {
        const QString& linha = linhas[n];
        // Blank lines are skipped but still counted, so the number in the error message is the
        // line's place in the file.
        if (Rotinasgerais::Trim(linha).isEmpty()) continue;
        const QRegularExpressionMatch m = forma.match(linha);
        std::vector<fb::Value> valores;
        bool ok = m.hasMatch();
        // The loop stops at the first bad field. A line that passes has therefore added exactly
        // six values, as many as the command has parameters.
        for (int c = 1; ok && c <= 6; ++c) {
            const QString v = m.captured(c);
            fb::Decimal d;
            // Only fields 4 to 6, the rates after 4 %, may be NULL, the same allowance
            // Button219Click makes for blank boxes. Code and item must have scale 0: "12" passes,
            // while "12.5" and even "12.0" are refused. So "( 12, 345, 30.5, NULL, NULL, 42 )" is
            // accepted, and a NULL item is not.
            if (c > 3 && v == QLatin1String("NULL")) valores.emplace_back();
            else if (LeNumeroSql(v, d) && (c > 2 || d.scale == 0)) valores.emplace_back(fb::Value::Storage(d));
            else ok = false;
        }
        if (!ok)
            throw registros::ErroCadastro(QStringLiteral("linha ") + QString::number(n + 1) + QStringLiteral(" do arquivo ") +
                                          arquivo + QStringLiteral(" não é uma inclusão de conjunto de REUSO como a "
                                                                   "exportação a escreve; nada foi importado:\n") +
                                          text::Cita(linha));
        conjuntos << std::move(valores);
    }
    // Both pointers are dereferenced inside the unit below, so a closed database has to end the
    // import here.
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // Set by the unit's last statement, so it tells a finished replacement from one that was given
    // up; the list and the closing message depend on it.
    bool substituiu = false;
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        // The clearing runs inside the same unit as the inserts and before them, so the file's
        // sets take the place of the old ones instead of joining them. When it answers false, the
        // unit ends without inserting.
        if (!dm.LimpaReusoConjMva()) return;
        fb::BoundCommand insere(*dm.db(), *dm.tr(),
                                QStringLiteral("INSERT INTO ") + QLatin1String(kReuso) +
                                    QStringLiteral(" (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC, "
                                                   "COM_ALIQ_INTERNA) VALUES (?, ?, ?, ?, ?, ?)"));
        // One command serves every set, and the checked values travel as parameters, so no text
        // from the file becomes part of the SQL.
        for (const std::vector<fb::Value>& valores : std::as_const(conjuntos)) insere.Execute(valores);
        // The next set takes the code after the highest one read.
        Rotinasfirebird::AcertaGeneratorsMaxCodigo(*dm.tr(), {QLatin1String(kReuso)});
        substituiu = true;
    });
    if (!substituiu) return;
    // Queries the table again to show the imported sets, and leaves TabSheet5_1 as the page the
    // return button leads to.
    MostraReusoConjMva(3, QString());
    // What the reader noted about the file, if anything, is added below the closing message, so a
    // remark on the reading does not pass unseen after a successful import.
    const QString aviso = leitura.Aviso();
    ui::dialogs().Message(aviso.isEmpty() ? QStringLiteral("operação concluída")
                                          : QStringLiteral("operação concluída\n") + aviso);
}
