// The query pages by CNPJ/CPF: the parties of the notes and one party's
// notes, the items per note, the instalments of one party, and purchases
// against sales of one party in one year with its monthly balances.

#include "imports/nfe/TFrIniDllXmlNfe2Consultas.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/TFrXmlSelEmp2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using consulta::QueryPool;

namespace {

// Adds one caption and one read-only field as a row of the totals grid and returns the field, so
// the caller can keep it in a member that ComparaComprasVendas fills later. Both widgets get pai
// as parent at once, because the callers pass a layout that is not yet attached to a page. linha
// is the row inside that grid: the page of entries and exits uses 0, 1 and 2, one call each.
QLineEdit* Total(QWidget* pai, QGridLayout* l, int linha, const char* nome, const QString& legenda) {
    auto* rotulo = new QLabel(legenda, pai);
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    rotulo->setBuddy(e);
    l->addWidget(rotulo, linha, 0);
    l->addWidget(e, linha, 1);
    return e;
}

}  // namespace

// Builds the pages of the CNPJ/CPF queries inside PageControlTab6, which must exist before this
// runs. Nothing is queried here: the grids stay without data until a click handler further down
// binds a query through Liga. The object names given here are the keys the handlers pass to Grade,
// Campo, Mostra and Retorna, so renaming a page or grid means changing those strings too; the
// compiler does not notice a mismatch.
void TFrIniDllXmlNfe2Consultas::ConstroiCnpj() {
    // The parties of the notes and one party's notes.
    QWidget* p3 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_3"), QString());
    // Master and detail sit in a control of their own, so they are addressed by path:
    // "TabSheet6_3/TabSheet6_3_1" is the outer page, then the inner one.
    ui::PageControl* c3 = NovoControle(p3, QStringLiteral("PageControlTab6_3"), false);
    QWidget* p31 = NovaPagina(c3, QStringLiteral("TabSheet6_3_1"), QStringLiteral("MOVIMENTO POR CNPJ/CPF"));
    ui::DBGrid* g11 = NovaGrade(p31, QStringLiteral("DBGrid11"), QStringLiteral("Duplo clique na linha para ver as notas"));
    // Retorna is given the grids of the page being left and the page to go to. A grid added to a
    // page belongs in this list as well.
    Rodape(p31, {NovoBotao(p31, QStringLiteral("BitBtn21"), QStringLiteral("&Retornar"),
                           [this] { Retorna({"DBGrid11"}, QStringLiteral("TabSheet6_1")); }),
                 NovoBotao(p31, QStringLiteral("Button28"), QStringLiteral("EXPORTA HTML"), [this] { Button28Click(); })});
    connect(g11, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid11DblClick(); }); });
    QWidget* p32 = NovaPagina(c3, QStringLiteral("TabSheet6_3_2"),
                              QStringLiteral("TODAS AS EMPRESA EMITENTES / REMETENTES, COM CNPJ / CPF"));
    NovaGrade(p32, QStringLiteral("DBGrid12"), QStringLiteral("Notas"));
    // Goes one step back, to the list of parties, and names DBGrid12 alone: DBGrid11 is still in
    // use on the page returned to.
    Rodape(p32, {NovoBotao(p32, QStringLiteral("BitBtn22"), QStringLiteral("&Retornar"),
                           [this] { Retorna({"DBGrid12"}, QStringLiteral("TabSheet6_3/TabSheet6_3_1")); })});

    // Items per note.
    QWidget* p4 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_4"), QString::fromUtf8("Total de Ítens por nota"));
    ui::DBGrid* g13 = NovaGrade(p4, QStringLiteral("DBGrid13"), QStringLiteral("Duplo clique na linha para ver a nota"));
    Rodape(p4, {NovoBotao(p4, QStringLiteral("BitBtn24"), QStringLiteral("&Retornar"),
                          [this] { Retorna({"DBGrid13"}, QStringLiteral("TabSheet6_1")); })});
    connect(g13, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid13DblClick(); }); });

    // The instalments of one party.
    QWidget* p5 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_5"), QString());
    ui::PageControl* c5 = NovoControle(p5, QStringLiteral("PageControlTab6_5"), false);
    QWidget* p51 = NovaPagina(c5, QStringLiteral("TabSheet6_5_1"), QStringLiteral("Duplicatas a Pagar"));
    auto* f = new QGridLayout;
    auto* rCnpj = new QLabel(QStringLiteral("CNPJ"), p51);
    EditCnpjDup = new QLineEdit(p51);
    EditCnpjDup->setObjectName(QStringLiteral("EditCnpjDup"));
    rCnpj->setBuddy(EditCnpjDup);
    // Both radio buttons have p51 as parent, which makes them mutually exclusive in Qt. That is
    // why Button21Click can read RadioEmitente alone and take "not checked" to mean Destinatário.
    // Moving one of them to another parent would break this.
    RadioEmitente = new QRadioButton(QStringLiteral("Emitente"), p51);
    RadioEmitente->setObjectName(QStringLiteral("RadioEmitente"));
    RadioEmitente->setChecked(true);
    RadioDestinatario = new QRadioButton(QString::fromUtf8("Destinatário"), p51);
    RadioDestinatario->setObjectName(QStringLiteral("RadioDestinatario"));
    auto* rDe = new QLabel(QStringLiteral("DE"), p51);
    DateDe = new QDateEdit(p51);
    DateDe->setObjectName(QStringLiteral("DateDe"));
    DateDe->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateDe->setCalendarPopup(true);
    rDe->setBuddy(DateDe);
    auto* rA = new QLabel(QStringLiteral("A"), p51);
    DateA = new QDateEdit(p51);
    DateA->setObjectName(QStringLiteral("DateA"));
    DateA->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateA->setCalendarPopup(true);
    rA->setBuddy(DateA);
    f->addWidget(rCnpj, 0, 0);
    f->addWidget(EditCnpjDup, 0, 1);
    f->addWidget(RadioEmitente, 1, 0);
    f->addWidget(RadioDestinatario, 1, 1);
    f->addWidget(rDe, 2, 0);
    f->addWidget(DateDe, 2, 1);
    f->addWidget(rA, 3, 0);
    f->addWidget(DateA, 3, 1);
    // QLayout itself has no addLayout or addStretch, hence the cast. It is unchecked and relies on
    // NovaPagina giving the page a QVBoxLayout; the same holds for the other casts in this method.
    static_cast<QVBoxLayout*>(p51->layout())->addLayout(f);
    // Takes up the spare height so that the form rows stay together instead of spreading over the
    // page.
    static_cast<QVBoxLayout*>(p51->layout())->addStretch(1);
    // This page has no grid, so its "&Retornar" goes through Mostra directly, without a list of
    // grids for Retorna.
    Rodape(p51, {NovoBotao(p51, QStringLiteral("Button21"), QStringLiteral("VAI"), [this] { Button21Click(); }),
                 NovoBotao(p51, QStringLiteral("BitBtn26"), QStringLiteral("&Retornar"),
                           [this] { Mostra(QStringLiteral("TabSheet6_1")); })});
    QWidget* p52 = NovaPagina(c5, QStringLiteral("TabSheet6_5_2"), QStringLiteral("Duplicatas a Pagar"));
    NovaGrade(p52, QStringLiteral("DBGrid14"), QStringLiteral("Duplicatas"));
    Rodape(p52, {NovoBotao(p52, QStringLiteral("BitBtn27"), QStringLiteral("&Retornar"),
                           [this] { Retorna({"DBGrid14"}, QStringLiteral("TabSheet6_5/TabSheet6_5_1")); })});

    // Purchases against sales.
    QWidget* p6 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_6"),
                             QStringLiteral("COMPARATIVO DE COMPRAS E VENDAS - ESTIMATIVA DO CAIXA"));
    CheckBox1 = new QCheckBox(QStringLiteral("Agrupadas"), p6);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Connected to clicked, not toggled: a click by the user runs the comparison again, while a
    // setChecked call from code would not.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { janela::Protege([this] { CheckBox1Click(); }); });
    // All three query grids of the inner pages are named, whichever tab is in front. StringGrid1
    // is not among them because it holds plain items and no query.
    Rodape(p6, {NovoBotao(p6, QStringLiteral("BitBtn13"), QStringLiteral("&Retornar"),
                          [this] { Retorna({"DBGrid15", "DBGridSaidas", "DBGridEntradas"}, QStringLiteral("TabSheet6_1")); }),
                NovoBotao(p6, QStringLiteral("Button26"), QStringLiteral("Exportar HTML"), [this] { Button26Click(); })});
    p6->layout()->addWidget(CheckBox1);
    // The four inner pages are views of one comparison and are filled together by
    // ComparaComprasVendas. Mostra therefore names just the outer page "TabSheet6_6", unlike the
    // controls above, whose inner pages are steps reached by path.
    ui::PageControl* c6 = NovoControle(p6, QStringLiteral("PageControlTab6_6"), true);
    QWidget* ent = NovaPagina(c6, QStringLiteral("TabSheet6_6_1"), QStringLiteral("NOTAS DE ENTRADAS"));
    NovaGrade(ent, QStringLiteral("DBGridEntradas"), QStringLiteral("Entradas"));
    auto* le = new QGridLayout;
    EditTotalEntradas = Total(ent, le, 0, "EditTotalEntradas", QStringLiteral("TOTAL"));
    static_cast<QVBoxLayout*>(ent->layout())->addLayout(le);
    QWidget* sai = NovaPagina(c6, QStringLiteral("TabSheet6_6_2"), QString::fromUtf8("NOTAS DE SAÍDAS"));
    NovaGrade(sai, QStringLiteral("DBGridSaidas"), QString::fromUtf8("Saídas"));
    auto* ls = new QGridLayout;
    EditTotalSaidas = Total(sai, ls, 0, "EditTotalSaidas", QStringLiteral("TOTAL"));
    static_cast<QVBoxLayout*>(sai->layout())->addLayout(ls);
    QWidget* ambos = NovaPagina(c6, QStringLiteral("TabSheet6_6_3"), QString::fromUtf8("ENTRADAS E SAÍDAS"));
    NovaGrade(ambos, QStringLiteral("DBGrid15"), QStringLiteral("Meses"));
    auto* la = new QGridLayout;
    EditSaidasAmbos = Total(ambos, la, 0, "EditSaidasAmbos", QString::fromUtf8("TOTAL SAÍDAS"));
    EditEntradasAmbos = Total(ambos, la, 1, "EditEntradasAmbos", QStringLiteral("TOTAL ENTRADAS"));
    EditSaldoAmbos = Total(ambos, la, 2, "EditSaldoAmbos", QStringLiteral("SALDO"));
    static_cast<QVBoxLayout*>(ambos->layout())->addLayout(la);
    QWidget* saldos = NovaPagina(c6, QStringLiteral("TabSheet6_6_4"), QStringLiteral("CALCULO DOS SALDOS"));
    StringGrid1 = new QTableWidget(saldos);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // Both headers are hidden because row 0 of the table itself carries the column titles.
    StringGrid1->horizontalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* rSaldos = new QLabel(QStringLiteral("Saldos por mês"), saldos);
    rSaldos->setBuddy(StringGrid1);
    saldos->layout()->addWidget(rSaldos);
    // The stretch factor of 1 lets the table take the spare height, leaving the label above it at
    // its own size.
    static_cast<QVBoxLayout*>(saldos->layout())->addWidget(StringGrid1, 1);
}

// ==================================================================== parties

void TFrIniDllXmlNfe2Consultas::Button13Click() {
    Liga(Grade(QStringLiteral("DBGrid11")), [this] { return Modulo().CsCnpjCpfEmitDest(); }, 200);
    Mostra(QStringLiteral("TabSheet6_3/TabSheet6_3_1"));
}

// Opens the notes of the party in the current row of DBGrid11. The number is copied into a local
// before the second grid is bound; the lambda holds it by reference, so it must be called before
// this handler returns.
void TFrIniDllXmlNfe2Consultas::DBGrid11DblClick() {
    const QString cnpjCpf = Campo("DBGrid11", "CNPJ_CPF");
    Liga(Grade(QStringLiteral("DBGrid12")), [&] { return Modulo().CsNotasXmlCnpj_Cpf(cnpjCpf, QString()); }, 300);
    Mostra(QStringLiteral("TabSheet6_3/TabSheet6_3_2"));
}

void TFrIniDllXmlNfe2Consultas::Button20Click() {
    Liga(Grade(QStringLiteral("DBGrid13")), [this] { return Modulo().CsTotalItensPorNota(QString(), QString()); }, 200);
    Mostra(QStringLiteral("TabSheet6_4"));
}

// Asks first; on No nothing is opened. The note is identified by three fields of the current row
// together: import batch, sequence within the query row and Id.
void TFrIniDllXmlNfe2Consultas::DBGrid13DblClick() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exibir esta nota"))) return;
    Visualizador().ExecuteImportacaoNota(Campo("DBGrid13", "CODIMPORTACAO"), Campo("DBGrid13", "SEQNOTA"),
                                         Campo("DBGrid13", "ID"));
}

// =============================================================== instalments

void TFrIniDllXmlNfe2Consultas::Button22Click() {
    SelContribPerXml = Seletor().Execute();
    if (!SelContribPerXml.Selecionado()) return;
    SelContribPerXml.Mostra();
    EditCnpjDup->setText(SelContribPerXml.CnpjCpf);
    DateDe->setDate(QDate::fromString(SelContribPerXml.DataInicial, QStringLiteral("dd/M/yyyy")));
    DateA->setDate(QDate::fromString(SelContribPerXml.DataFinal, QStringLiteral("dd/MM/yyyy")));
    Mostra(QStringLiteral("TabSheet6_5/TabSheet6_5_1"));
}

// Runs the instalment query from what the form shows now, not from SelContribPerXml. The dates go
// out as text in dd/MM/yyyy, for example 5 March 2023 as "05/03/2023". The number loses only its
// outer blanks; punctuation typed inside it is passed on.
void TFrIniDllXmlNfe2Consultas::Button21Click() {
    const QString de = DateDe->date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString a = DateA->date().toString(QStringLiteral("dd/MM/yyyy"));
    const bool emitente = RadioEmitente->isChecked();
    const QString cnpj = EditCnpjDup->text().trimmed();
    Liga(Grade(QStringLiteral("DBGrid14")), [&] { return Modulo().CsDuplicatasCnpjCpf(cnpj, emitente, de, a); }, 300);
    Mostra(QStringLiteral("TabSheet6_5/TabSheet6_5_2"));
}

// ==================================================== purchases against sales

void TFrIniDllXmlNfe2Consultas::Button25Click() {
    SelContribPerXml = Seletor().Execute();
    if (SelContribPerXml.Selecionado()) ComparaComprasVendas(SelContribPerXml);
}

// Repeats the comparison for the selection already made, so that switching the grouping does not
// open the dialog again. With no selection the call returns at its first line.
void TFrIniDllXmlNfe2Consultas::CheckBox1Click() { ComparaComprasVendas(SelContribPerXml); }

// Compares the purchases and sales of one party over a whole year. The year comes from DataInicial
// alone and DataFinal is not read, so a period from 01/11/2022 to 28/02/2023 compares 2022. The
// method first binds the three grids, then walks their queries to fill the balance table and the
// totals, so the Liga calls must stay ahead of every DataSet call. It can be run repeatedly, each
// run replacing the previous result.
void TFrIniDllXmlNfe2Consultas::ComparaComprasVendas(const TSelContribPer2& escolha) {
    if (!escolha.Selecionado()) return;
    ui::DBGrid* ambos = Grade(QStringLiteral("DBGrid15"));
    ui::DBGrid* saidas = Grade(QStringLiteral("DBGridSaidas"));
    ui::DBGrid* entradas = Grade(QStringLiteral("DBGridEntradas"));
    // The grids are let go of before new queries are bound, since this method also runs while they
    // still show an earlier comparison.
    for (ui::DBGrid* g : {ambos, saidas, entradas}) QueryPool::LiberaGrade(g);
    // A start date that is no date stops here with its message.
    const QString ano = QString::number(Rotinasgerais::AnoDaData(escolha.DataInicial));
    const QString cnpj = escolha.CnpjCpf;
    Tdmxmlfb2& m = Modulo();
    // The monthly comparison does not depend on "Agrupadas"; it feeds both DBGrid15 and the
    // balance table below.
    Liga(ambos, [&] { return m.CsComprasVendasMes(cnpj, ano); }, 300);
    // Grouped: the sales by month beside the exits and the purchases beside
    // the entries; otherwise the notes themselves, summed by their total.
    const bool agrupadas = CheckBox1->isChecked();
    // The column to sum differs with the kind of query: the monthly ones are read through TOTAL,
    // the lists of notes through TOT_VNF. This name must change together with the queries chosen
    // below.
    const QString total = agrupadas ? QStringLiteral("TOTAL") : QStringLiteral("TOT_VNF");
    if (agrupadas) {
        Liga(saidas, [&] { return m.CsVendasMes(cnpj, ano); }, 300);
        Liga(entradas, [&] { return m.CsComprasMes(cnpj, ano); }, 300);
    } else {
        Liga(saidas, [&] { return m.CsNotasSaidas(cnpj, ano, QString()); }, 300);
        Liga(entradas, [&] { return m.CsNotasEntradas(cnpj, ano, QString()); }, 300);
    }
    Mostra(QStringLiteral("TabSheet6_6"));

    // One row per month, the year's balance running on.
    const QStringList titulos{"CNPJ", "ANO", "MES", "ENTRADAS", "SAIDAS", "SALDO MES", "SALDO ANO"};
    // clear empties the cells but keeps the dimensions, so the row count is set back to 1 as well.
    // Without that the months of a new run would be added below those of the last one.
    StringGrid1->clear();
    StringGrid1->setColumnCount(int(titulos.size()));
    StringGrid1->setRowCount(1);
    for (int c = 0; c < titulos.size(); ++c)
        StringGrid1->setItem(0, c, new QTableWidgetItem(text::TextoParaJanela(titulos.at(c))));
    // The sums are kept as unformatted numbers and formatted for display alone, so rounding in the
    // cells does not build up in the running balance.
    double somaSaidas = 0, somaEntradas = 0;
    fb::Query* q = ambos->DataSet();
    // Balances are sales minus purchases, although the purchases column comes first. With sales
    // 100 and purchases 40, then sales 50 and purchases 80, SALDO MES is 60 and then -30, while
    // SALDO ANO is 60 and then 30. The running balance depends on the query returning the months
    // in order. An empty result leaves the title row and zero totals.
    for (q->First(); !q->Eof(); q->Next()) {
        const double s = q->FieldByName(QStringLiteral("TOTAL_SAIDAS")).AsFloat();
        const double e = q->FieldByName(QStringLiteral("TOTAL_ENTRADAS")).AsFloat();
        somaSaidas += s;
        somaEntradas += e;
        // Row 0 holds the titles, so the old row count is the index of the new row: 1 for the
        // first month.
        const int linha = StringGrid1->rowCount();
        StringGrid1->setRowCount(linha + 1);
        const QStringList valores{cnpj,
                                  q->FieldByName(QStringLiteral("ANO")).AsString(),
                                  q->FieldByName(QStringLiteral("MES")).AsString(),
                                  Rotinasgerais::FormataValor(e),
                                  Rotinasgerais::FormataValor(s),
                                  Rotinasgerais::FormataValor(s - e),
                                  Rotinasgerais::FormataValor(somaSaidas - somaEntradas)};
        for (int c = 0; c < valores.size(); ++c)
            StringGrid1->setItem(linha, c, new QTableWidgetItem(text::TextoParaJanela(valores.at(c))));
    }
    // The loop moved the query that DBGrid15 itself shows, leaving it at its end; this puts it
    // back on the first row.
    q->First();
    EditSaidasAmbos->setText(Rotinasgerais::FormataValor(somaSaidas));
    EditEntradasAmbos->setText(Rotinasgerais::FormataValor(somaEntradas));
    EditSaldoAmbos->setText(Rotinasgerais::FormataValor(somaSaidas - somaEntradas));
    // Sums the chosen column over the rows of one grid and puts its query back on the first row. A
    // grid without rows gives 0.
    auto soma = [&total](ui::DBGrid* g) {
        double t = 0;
        fb::Query* d = g->DataSet();
        for (d->First(); !d->Eof(); d->Next()) t += d->FieldByName(total).AsFloat();
        d->First();
        return t;
    };
    // These two totals come from the rows of their own grids, not from the monthly sums above, so
    // each matches the list it stands under.
    EditTotalSaidas->setText(Rotinasgerais::FormataValor(soma(saidas)));
    EditTotalEntradas->setText(Rotinasgerais::FormataValor(soma(entradas)));
}

// Exports the monthly comparison behind DBGrid15, whichever tab is in front and whether or not
// "Agrupadas" is checked. The balance table and the lists of entries and exits are not part of the
// export. An empty file name ends the action without writing.
void TFrIniDllXmlNfe2Consultas::Button26Click() {
    const QString arquivo = Salva(QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)"), QString(), QString());
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaHtml(arquivo, *Grade(QStringLiteral("DBGrid15"))->DataSet(), QString(), QString());
}
