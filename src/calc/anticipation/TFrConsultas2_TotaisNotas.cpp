// Page 12 of the second query window: the value of the entry notes against
// the exit notes and the ECF sales per year, per month of a year, per day of
// a month and note by note for a day, and the year's receipts and payments
// in the form of a cash book. Every level dates an entry note by its
// confirmed entry date, so a year's row is the sum of its months and of its
// days, and a day's lists add up to the day's row.

#include "calc/anticipation/TFrConsultas2.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "editors/TFrEditaNotaSai.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// A " TOTAIS " box: each caption over its value label, named from the first
// label number on.
QGroupBox* CaixaTotais(QWidget* pai, const QStringList& legendas, int primeiro, std::vector<QLabel*>& valores) {
    // Appends one label per caption to valores, so the position in the vector is the column in the
    // box, and the sums are later written by that position. It does not empty the vector first:
    // each vector belongs to one box. With first number 73 and six captions the labels are Label73
    // to Label78, so the first numbers must stay far enough apart for the names not to meet.
    auto* g = new QGroupBox(QStringLiteral(" TOTAIS "), pai);
    auto* l = new QGridLayout(g);
    for (int i = 0; i < legendas.size(); ++i) {
        auto* legenda = new QLabel(legendas[i], g);
        valores.push_back(NovoRotulo(g, QStringLiteral("Label%1").arg(primeiro + i)));
        valores.back()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        legenda->setBuddy(valores.back());
        l->addWidget(legenda, 0, i);
        l->addWidget(valores.back(), 1, i);
    }
    return g;
}

const QStringList kLegendasPeriodo{QStringLiteral("TOTAL DE ENTRADAS:"), QStringLiteral("TOTAIS DE SAÍDAS:"),
                                   QStringLiteral("TOTAIS DE VENDAS POR ECFs:"), QStringLiteral("DIFERENÇAS:")};
// Built from the list above, so it has to stay below it: objects of one source file are
// initialised in the order they are written. The last three captions read the same; they stand
// over the sum of all differences, of the positive ones and of the others, in that order.
const QStringList kLegendasPeriodo6 =
    kLegendasPeriodo + QStringList{QStringLiteral("DIFERENÇAS:"), QStringLiteral("DIFERENÇAS:")};
const QStringList kLegendasNotas{QStringLiteral("TOTAL DAS NOTAS:"),         QStringLiteral("TOTAL DOS PRODUTOS:"),
                                 QStringLiteral("BASE CALCULO ICMS:"),       QStringLiteral("ICMS:"),
                                 QStringLiteral("BASE CALCULO ICMS SUBST.:"), QStringLiteral("ICMS SUBST.:")};

// The exact sums of the columns, formatted, into the labels in order.
void Soma(ui::DBGrid* grade, const QStringList& colunas, const std::vector<QLabel*>& valores) {
    // Without a query bound to the grid the labels are emptied, so no sums of an earlier fill stay
    // on the screen.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Stops at the shorter of the two lists. Four columns against six labels, as for the ECFs,
    // fill the first four and leave the last two to the caller.
    for (int i = 0; i < colunas.size() && i < int(valores.size()); ++i)
        valores[i]->setText(text::TextoParaJanela(q ? SomaFormatada(*q, colunas[i]) : QString()));
}

// The four period sums and then the positive differences and the others.
void SomaPeriodo(ui::DBGrid* grade, const std::vector<QLabel*>& valores) {
    // These columns must keep the order of kLegendasPeriodo, since only the position ties a sum to
    // its caption.
    Soma(grade, {QStringLiteral("TOTENTRADAS"), QStringLiteral("TOTSAIDAS"), QStringLiteral("TOTECF"),
                 QStringLiteral("DIFERENCA")},
         valores);
    // The year page has only the four labels, so it ends here; the month and day pages have six
    // and go on to the split of the differences.
    if (valores.size() < 6) return;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Both start at zero with two decimal places, and the addition is done on decimals, not on
    // floating point, so no cents are lost over many rows.
    fb::Decimal positivas{0, -2}, demais{0, -2};
    if (q) {
        for (q->First(); !q->Eof(); q->Next()) {
            // Differences of 150.00, -40.00, 0.00 and 25.50 give 175.50 in the fifth label and
            // -40.00 in the sixth, while the fourth shows their sum, 135.50. A zero difference
            // goes with the others. The qualified Soma adds two decimals; the plain one in this
            // file fills labels.
            const fb::Decimal d = q->FieldByName(QStringLiteral("DIFERENCA")).AsDecimal();
            if (d.value > 0) positivas = editanotaent::Soma(positivas, d);
            else demais = editanotaent::Soma(demais, d);
        }
        // The walk leaves the query past its last row. Going back to the first gives the grid a
        // current row again, which the next level reads its year, month or day from.
        q->First();
    }
    // Written even without a query, so these two then show a formatted zero while the first four
    // are empty.
    valores[4]->setText(text::TextoParaJanela(editanotaent::FormataExato(positivas)));
    valores[5]->setText(text::TextoParaJanela(editanotaent::FormataExato(demais)));
}

}  // namespace

// Creates the grids and the label vectors that the fill operations below rely on, then wires the
// levels together. The connections stand at the end because they take the grid pointers by value
// and need them already set.
void TFrConsultas2::ConstroiTotaisNotas() {
    PageControlTab12 = SubPaginas(TabSheet(12), "PageControlTab12");
    // Gives every sub-page a vertical layout with its title on top; the layout helper below
    // depends on that.
    const auto sub = [&](const char* nome, const QString& titulo) {
        QWidget* s = NovaPagina(PageControlTab12, nome, titulo);
        auto* l = new QVBoxLayout(s);
        l->addWidget(Titulo(s, titulo));
        return s;
    };
    TabSheet12_1 = sub("TabSheet12_1", QStringLiteral("TOTAIS NOTA POR ANO"));
    TabSheet12_2 = sub("TabSheet12_2", QStringLiteral("TOTAIS NOTA POR MES NO ANO SELECIONADO"));
    TabSheet12_3 = sub("TabSheet12_3", QStringLiteral("TOTAIS NOTA POR DIA NO MÊS SELECIONADO"));
    TabSheet12_4 = sub("TabSheet12_4", QStringLiteral("LISTA DE NOTAS DE UM DETERMINADO DIA SELECIONADO"));
    TabSheet12_5 = sub("TabSheet12_5", QStringLiteral("CONSULTA EM FORMA DE CAIXA"));
    // The cast is unchecked: it holds only for the pages made by sub, which all carry a
    // QVBoxLayout.
    const auto layout = [](QWidget* w) { return static_cast<QVBoxLayout*>(w->layout()); };

    BitBtn56 = Botao(TabSheet12_1, "BitBtn56", QStringLiteral("&Retorna"));
    layout(TabSheet12_1)->addLayout(Linha({BitBtn56}));
    layout(TabSheet12_1)->addWidget(CaixaTotais(TabSheet12_1, kLegendasPeriodo, 62, TotaisAno));
    DBGrid19 = Grade(TabSheet12_1, "DBGrid19");
    layout(TabSheet12_1)->addWidget(DBGrid19, 1);

    BitBtn57 = Botao(TabSheet12_2, "BitBtn57", QStringLiteral("&Retorna"));
    Butto5 = Botao(TabSheet12_2, "Butto5", QStringLiteral("IMPRIME"));
    Button6 = Botao(TabSheet12_2, "Button6", QStringLiteral("Caixa"));
    layout(TabSheet12_2)->addLayout(Linha({BitBtn57, Butto5, Button6}));
    layout(TabSheet12_2)->addWidget(CaixaTotais(TabSheet12_2, kLegendasPeriodo6, 73, TotaisMes));
    DBGrid22 = Grade(TabSheet12_2, "DBGrid22");
    layout(TabSheet12_2)->addWidget(DBGrid22, 1);

    BitBtn58 = Botao(TabSheet12_3, "BitBtn58", QStringLiteral("&Retorna"));
    layout(TabSheet12_3)->addLayout(Linha({BitBtn58}));
    layout(TabSheet12_3)->addWidget(CaixaTotais(TabSheet12_3, kLegendasPeriodo6, 83, TotaisDia));
    DBGrid23 = Grade(TabSheet12_3, "DBGrid23");
    layout(TabSheet12_3)->addWidget(DBGrid23, 1);

    BitBtn59 = Botao(TabSheet12_4, "BitBtn59", QStringLiteral("&Retorna"));
    layout(TabSheet12_4)->addLayout(Linha({BitBtn59}));
    PageControlTab12_4 = NovasPaginas(TabSheet12_4, "PageControlTab12_4");
    layout(TabSheet12_4)->addWidget(PageControlTab12_4, 1);
    // One row per list of the day. It holds the addresses of the grid member and of the label
    // vector, so the loop can fill the members themselves.
    struct Aba {
        const char* nome;
        const char* titulo;
        const char* grade;
        int primeiro;
        ui::DBGrid** g;
        std::vector<QLabel*>* valores;
    };
    const Aba abas[] = {{"TabSheet12_4_1", "ENTRADAS", "DBGrid24", 98, &DBGrid24, &TotaisEntradasDia},
                        {"TabSheet12_4_2", "SAÍDAS", "DBGrid25", 109, &DBGrid25, &TotaisSaidasDia},
                        {"TabSheet12_4_3", "ECFs", "DBGrid26", 121, &DBGrid26, &TotaisEcfDia}};
    for (const Aba& a : abas) {
        // The titles are kept as plain char text in UTF-8, so they must be decoded as such or the
        // accented one would come out garbled.
        QWidget* s = NovaPagina(PageControlTab12_4, a.nome, QString::fromUtf8(a.titulo));
        auto* l = new QVBoxLayout(s);
        l->addWidget(CaixaTotais(s, kLegendasNotas, a.primeiro, *a.valores));
        *a.g = Grade(s, a.grade);
        l->addWidget(*a.g, 1);
    }

    BitBtn60 = Botao(TabSheet12_5, "BitBtn60", QStringLiteral("&Retorna"));
    Button14 = Botao(TabSheet12_5, "Button14", QStringLiteral("IMPRIME"));
    Button18 = Botao(TabSheet12_5, "Button18", QStringLiteral("Exporta TXT"));
    SemAcao(Button18);
    layout(TabSheet12_5)->addLayout(Linha({BitBtn60, Button14, Button18}));
    DBGrid27 = Grade(TabSheet12_5, "DBGrid27");
    layout(TabSheet12_5)->addWidget(DBGrid27, 1);

    // The action is copied into the connection, because the parameter is gone when the double
    // click comes. The clicked cell is ignored: each action reads the current row of its grid.
    // Protege wraps it so that an error raised in a query is handled there.
    const auto duplo = [this](ui::DBGrid* g, std::function<void()> acao) {
        connect(g, &QAbstractItemView::doubleClicked, this, [acao] { janela::Protege(acao); });
    };
    // The three double clicks form the path down: a year opens its months, a month its days, a day
    // its notes.
    duplo(DBGrid19, [this] { AbreTotaisNotasMes(QString()); });
    duplo(DBGrid22, [this] { AbreTotaisNotasDia(QString()); });
    duplo(DBGrid23, [this] { AbreNotasDoDia(QString()); });
    duplo(DBGrid24, [this] {
        // With no note code on the current row nothing opens; otherwise an empty text would turn
        // into the number 0.
        const QString codigo = Campo(DBGrid24, "CODIGO");
        if (!codigo.isEmpty()) ExecutaEditaNotaEnt(codigo.toInt());
    });
    duplo(DBGrid25, [this] {
        const QString codigo = Campo(DBGrid25, "CODIGO");
        if (!codigo.isEmpty()) AbreDetermNotaSai(codigo);
    });
    AoClicar(this, Button6, [this] { AbreCaixaAno(QString()); });
    // "IMPRIME" of the months and of the cash book: the first query
    // window's printouts of the rows the grid shows.
    const auto imprime = [this](QPushButton* b, ui::DBGrid* g, Abertura<void(fb::Query*)>& relatorio) {
        // The grid is captured by value and the report by reference to the object the opening
        // function returns, so the report assigned at the time of the click is the one used.
        AoClicar(this, b, [g, &relatorio] {
            if (!g->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para imprimir"));
            relatorio(g->DataSet());
        });
    };
    imprime(Butto5, DBGrid22, AberturaImprimeTotaisMensaisNotas());
    imprime(Button14, DBGrid27, AberturaImprimeCaixa());
}

// ================================================================= entries

int TFrConsultas2::MostraTotaisNotasAno() {
    return Exibe([this] { AbreTotaisNotasAno(QString()); });
}

// ========================================================= fill operations

void TFrConsultas2::AbreTotaisNotasAno(const QString&) {
    // The sums walk the rows just loaded, so they must come after Carrega; the other levels keep
    // the same order.
    Carrega(DBGrid19, 200, [] { return Dm().Aud_TotaisNotasAno(); });
    SomaPeriodo(DBGrid19, TotaisAno);
    Mostra(TabSheet(12), TabSheet12_1);
}

void TFrConsultas2::AbreTotaisNotasMes(const QString&) {
    // A year row without a year (documents without a date) has no months.
    const QString ano = Campo(DBGrid19, "ANO");
    if (ano.isEmpty()) return;
    Carrega(DBGrid22, 200, [&] { return Dm().Aud_TotaisNotasMensais(ano); });
    SomaPeriodo(DBGrid22, TotaisMes);
    Mostra(TabSheet(12), TabSheet12_2);
}

void TFrConsultas2::AbreTotaisNotasDia(const QString&) {
    // Both parts of the key come from the month row itself, not from the year grid, so they belong
    // together. If either is missing the current page stays as it is.
    const QString ano = Campo(DBGrid22, "ANO");
    const QString mes = Campo(DBGrid22, "MES");
    if (ano.isEmpty() || mes.isEmpty()) return;
    Carrega(DBGrid23, 200, [&] { return Dm().Aud_TotaisNotasDiaria(ano, mes); });
    SomaPeriodo(DBGrid23, TotaisDia);
    Mostra(TabSheet(12), TabSheet12_3);
}

void TFrConsultas2::AbreNotasDoDia(const QString&) {
    const QString dia = Campo(DBGrid23, "DATA");
    // Tested here as well as in each list, so that a row without a day does not lead to a page
    // with the lists of an earlier day.
    if (dia.isEmpty()) return;
    AbreEntradasDoDia(QString());
    AbreSaidasDoDia(QString());
    AbreEcfsDoDia(QString());
    Mostra(TabSheet(12), TabSheet12_4);
    // Starts on the entries each time, whatever list was left open for the previous day.
    PageControlTab12_4->setActivePageIndex(0);
}

// Reads the day again from DBGrid23, so it can also be called alone to refill the list in another
// order. The six columns match the captions of kLegendasNotas by position.
void TFrConsultas2::AbreEntradasDoDia(const QString& ordem) {
    const QString dia = Campo(DBGrid23, "DATA");
    if (dia.isEmpty()) return;
    Carrega(DBGrid24, 200, [&] { return Dm().Aud_EntradasDeDetermDia(dia, ordem); });
    Soma(DBGrid24,
         {QStringLiteral("VLRTOTNOTA"), QStringLiteral("TOTPRODUTOS"), QStringLiteral("TOTBCICMS"),
          QStringLiteral("TOTICMS"), QStringLiteral("TOTBCICMSST"), QStringLiteral("TOTICMSST")},
         TotaisEntradasDia);
}

void TFrConsultas2::AbreSaidasDoDia(const QString& ordem) {
    const QString dia = Campo(DBGrid23, "DATA");
    if (dia.isEmpty()) return;
    Carrega(DBGrid25, 200, [&] { return Dm().Aud_SaidasDeDetermDia(dia, ordem); });
    Soma(DBGrid25,
         {QStringLiteral("VLRTOTNOTA"), QStringLiteral("TOTPRODUTOS"), QStringLiteral("TOTBCICMS"),
          QStringLiteral("TOTICMS"), QStringLiteral("TOTBCICMSST"), QStringLiteral("TOTICMSST")},
         TotaisSaidasDia);
}

void TFrConsultas2::AbreEcfsDoDia(const QString& ordem) {
    const QString dia = Campo(DBGrid23, "DATA");
    if (dia.isEmpty()) return;
    Carrega(DBGrid26, 200, [&] { return Dm().Aud_EcfsDeDetermDia(dia, ordem); });
    Soma(DBGrid26,
         {QStringLiteral("TOT_LIQUIDO"), QStringLiteral("SUBTOT_ACRES"), QStringLiteral("SUBTOT_DESC"),
          QStringLiteral("SUBTOT_DOCTO")},
         TotaisEcfDia);
    // The document's subtotal with its additions and without its discounts.
    fb::Decimal liquido{0, -2};
    // The sums above have walked the query already, so this second pass starts again from the
    // first row.
    if (DBGrid26->dataSource()) {
        fb::Query& q = *DBGrid26->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            fb::Decimal desconto = q.FieldByName(QStringLiteral("SUBTOT_DESC")).AsDecimal();
            // There is only an addition for decimals, so the discount enters with its sign turned.
            // A document with subtotal 100.00, additions 5.00 and discounts 10.00 adds 95.00.
            desconto.value = -desconto.value;
            liquido = editanotaent::Soma(liquido, q.FieldByName(QStringLiteral("SUBTOT_DOCTO")).AsDecimal());
            liquido = editanotaent::Soma(liquido, q.FieldByName(QStringLiteral("SUBTOT_ACRES")).AsDecimal());
            liquido = editanotaent::Soma(liquido, desconto);
        }
        q.First();
    }
    // Soma got four columns and left positions 4 and 5 alone. They exist because the box was built
    // with six captions, and they are set at each fill, also without a query.
    TotaisEcfDia[4]->setText(text::TextoParaJanela(editanotaent::FormataExato(liquido)));
    TotaisEcfDia[5]->setText(text::TextoParaJanela(editanotaent::FormataExato(fb::Decimal{0, -2})));
}

void TFrConsultas2::AbreCaixaAno(const QString& ordem) {
    // The year comes from the year grid although the button stands on the month page: that row is
    // the one the months were opened from.
    const QString ano = Campo(DBGrid19, "ANO");
    if (ano.isEmpty()) return;
    Carrega(DBGrid27, 250, [&] { return Dm().AudCsCaixa(ano); });
    Q_UNUSED(ordem);
    Mostra(TabSheet(12), TabSheet12_5);
}
