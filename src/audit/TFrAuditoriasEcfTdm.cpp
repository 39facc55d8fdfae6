// The ECF memory-dump examination page of the workbench. The store lives in
// the audit database: every launch fills its connection record anew from
// the audit in hand, so the store always follows the audit that is open.
//
// Totals are summed exactly, in decimals: the totalizers' accumulated values
// come in hundredths and are scaled by 0.01 here; the other columns come in
// currency units. Cancelled coupons and cancelled items are listed with
// their mark but are no sale, so the totals leave them out.

#include "audit/TFrAuditoriasEcfTdm.h"

#include "common/Rotinasgerais.h"
#include "audit/PaginasBancada.h"
#include "db/audit/Tdmdbemp.h"
#include "fb/Query.h"
#include "imports/ecf/TFrIniImportaECF.h"
#include "imports/ecf/Tdmecf.h"
#include "records/TInfServico.h"
#include "common/TVarDb.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using bancada::Botao;
using bancada::Titulo;

// Wraps one literal into a QString built at compile time, so its argument must be a literal. Names
// that arrive as const char* variables go through fromLatin1 or fromUtf8 instead. It is undefined
// again at the end of the file.
#define S QStringLiteral

// Upper limit handed to LimitaLarguraColsDBGrid for the coupon item grid; the other grids of this
// page are not limited.
constexpr int kLarguraItens = 150;

// What a column's values are summed as.
enum class Escala {
    Unidades,   // currency units
    // A stored 12345 counts as 123.45.
    Centesimos, // hundredths: multiplied by 0.01
};

// Makes a bold total label that reads zero until MostraTotal writes to it. The parent widget owns
// it.
QLabel* Total(QWidget* pai, const char* nome) {
    auto* l = new QLabel(S("0,00"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The grid starts without a data source. Soma copes with that state, and the click handlers attach
// the query later.
ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

// A sub-page: heading, "&Retornar" and the total on one line, the grid under them.
void MontaSub(QWidget* pagina, const QString& titulo, QPushButton*& retornar, const char* nomeRetornar,
              ui::DBGrid*& grade, const char* nomeGrade, QLabel*& total, const char* nomeTotal,
              const QString& legendaTotal = QString()) {
    // The cast is unchecked: the page must already carry a QVBoxLayout when it gets here.
    auto* l = static_cast<QVBoxLayout*>(pagina->layout());
    l->addWidget(Titulo(pagina, titulo));
    auto* linha = new QHBoxLayout;
    retornar = Botao(pagina, linha, nomeRetornar, S("&Retornar"));
    linha->addStretch(1);
    // Only the yearly page passes a caption; the others show the bare figure.
    if (!legendaTotal.isEmpty()) linha->addWidget(new QLabel(legendaTotal, pagina));
    total = Total(pagina, nomeTotal);
    linha->addWidget(total);
    l->addLayout(linha);
    grade = Grade(pagina, nomeGrade);
    // The stretch factor gives the grid all the spare height, so the heading and the button line
    // keep their natural size.
    l->addWidget(grade, 1);
}

// The sum of a column over every row of the grid (rows whose cancel mark is
// 'S' left out when a mark column is given), exact, at two decimals; the
// grid is left on its first row. A grid without rows sums zero.
fb::Decimal Soma(ui::DBGrid* grade, const QString& coluna, Escala escala, const QString& marcaCancela) {
    // Four decimals leave room for a hundredths column that itself has two decimals: its scale of
    // -2 becomes -4 after the 0.01 factor and still fits without loss.
    constexpr int kEscalaSoma = -4;
    int64_t soma = 0;
    // A grid that has no source yet, or whose query is closed, falls through to a zero sum as
    // well.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (q && q->Active()) {
        // This walks the same query the grid displays, so the user's current row is lost. Keys
        // needed from a grid have to be read before it is summed.
        for (q->First(); !q->Eof(); q->Next()) {
            // The mark is trimmed because a fixed-width column can arrive padded with blanks. The
            // comparison is case-sensitive, so only a capital S excludes a row.
            if (!marcaCancela.isEmpty() && q->FieldByName(marcaCancela).AsString().trimmed() == QLatin1String("S"))
                continue;
            const fb::Field f = q->FieldByName(coluna);
            if (f.IsNull()) continue;
            fb::Decimal d = f.AsDecimal();
            // Only the scale moves, the digits stay. A value of 12345 at scale 0 becomes 12345 at
            // scale -2, that is 123.45, and enters the sum below as 1234500 at scale -4.
            if (escala == Escala::Centesimos) d.scale -= 2;
            // At four decimals the 64-bit sum reaches to about 922 trillion units.
            soma += d.rescaled(kEscalaSoma).value;
        }
        q->First();
    }
    // The cut to two decimals comes once, after the last row. Two rows of 0.0050 give 0.0100 and
    // so 0.01; bringing each row to two decimals first could give 0.00 or 0.02.
    return fb::Decimal{soma, kEscalaSoma}.rescaled(-2);
}

// Call it after the grid has received its data source, because the sum is read through the grid.
// With an empty marcaCancela every row counts.
void MostraTotal(QLabel* rotulo, ui::DBGrid* grade, const QString& coluna, Escala escala,
                 const QString& marcaCancela = QString()) {
    rotulo->setText(text::TextoParaJanela(relatorios::FormataValorExato(Soma(grade, coluna, escala, marcaCancela))));
}

}  // namespace

// The four steps from the years to the reductions of a day: the key columns
// read from the current row of the grid above, the query, the column summed
// into the step's total.
struct TFrAuditorias::EcfTdm::Passo {
    // Column names looked up in the grid one step above, listed in the order in which consulta
    // reads them as k[0], k[1].
    QStringList chaves;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever they
    // need must come in through the keys.
    ui::DataSource* (*consulta)(const QStringList& chaves);
    const char* somada;
};

namespace {
// These values index four parallel lists: the steps in PassoDe, the grids in GradeDo, the totals
// in TotalDo and the pages in PaginaDo. A new or moved step has to change in all of them together.
enum { kAnos, kMeses, kDias, kDia };
}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. It holds no query: each lambda asks dmecf() when the step is taken. The index is not
// checked and must be 0 to 3.
const TFrAuditorias::EcfTdm::Passo& TFrAuditorias::EcfTdm::PassoDe(int indice) {
    static const Passo passos[] = {
        {{}, [](const QStringList&) { return dmecf().TotAnuaisTdm(); }, "TOTLIQUIDO"},
        {{S("ANO")}, [](const QStringList& k) { return dmecf().TotMensaisTdm(k[0]); }, "TOT_VENDA_BRUTA"},
        {{S("ANO"), S("MES")}, [](const QStringList& k) { return dmecf().TotDiariosTdm(k[0], k[1]); },
         "VENDA_BRUTA_DIA"},
        {{S("DATAMOVIM")}, [](const QStringList& k) { return dmecf().MovimDoDiaTdm(k[0]); }, "VENDA_BRUTA_DIA"},
    };
    return passos[indice];
}

// The list is rebuilt from the members on each call, so it reflects the grids the constructor
// created. Valid indexes are 0 to 3.
ui::DBGrid* TFrAuditorias::EcfTdm::GradeDo(int indice) const {
    ui::DBGrid* const g[] = {DBGrid51, DBGrid52, DBGrid53, DBGrid54};
    return g[indice];
}

QLabel* TFrAuditorias::EcfTdm::TotalDo(int indice) const {
    QLabel* const t[] = {TotalAnos, TotalMeses, TotalDias, TotalDia};
    return t[indice];
}

QWidget* TFrAuditorias::EcfTdm::PaginaDo(int indice) const {
    QWidget* const p[] = {TabSheet15_2_1, TabSheet15_2_2, TabSheet15_2_3, TabSheet15_2_4};
    return p[indice];
}

// The position in this list ties a column to its label: entry i fills DadosReducao[i], both in the
// constructor and when a reduction is opened. It must have at least as many names as DadosReducao
// has labels, and each name is also read as a column of DBGrid54.
const QStringList& TFrAuditorias::EcfTdm::ColunasReducao() {
    static const QStringList c = {S("DATAMOVIM"), S("VENDA_BRUTA_DIA"), S("NUMFAB"),      S("MODELO"),
                                  S("NUMUSUARIO"), S("CRZ"),            S("CODIGO"),      S("CODIGOIMP"),
                                  S("TIPO"),      S("MFADICIONAL"),     S("COO"),         S("CRO"),
                                  S("DATAEMISSAO"), S("HORAEMISSAO")};
    return c;
}

// Builds the whole page once, then connects it. The window must already have TabSheet15 and both
// page controls, and as parent it owns this object.
TFrAuditorias::EcfTdm::EcfTdm(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    QWidget* pagina = janela->TabSheet15;
    // Looked up by object name: renaming the control in the window makes findChild return null,
    // and the page setup below depends on it.
    PageControlTab15 = janela->findChild<ui::PageControl*>(S("PageControlTab15"));
    PageControlTab15_2 = janela->findChild<ui::PageControl*>(S("PageControlTab15_2"));
    Label142 = bancada::Cabecalho(pagina, "Label142", S("OPERAÇÕES SOBRE REGISTROS ECF-TDM IMPORTADOS"));

    TabSheet15_1 = bancada::Pagina(PageControlTab15, S("TabSheet15_1"), 0);
    TabSheet15_2 = bancada::Pagina(PageControlTab15, S("TabSheet15_2"), 1);
    TabSheet15_2_1 = bancada::Pagina(PageControlTab15_2, S("TabSheet15_2_1"), 0);
    TabSheet15_2_2 = bancada::Pagina(PageControlTab15_2, S("TabSheet15_2_2"), 1);
    TabSheet15_2_3 = bancada::Pagina(PageControlTab15_2, S("TabSheet15_2_3"), 2);
    TabSheet15_2_4 = bancada::Pagina(PageControlTab15_2, S("TabSheet15_2_4"), 3);
    TabSheet15_2_5 = bancada::Pagina(PageControlTab15_2, S("TabSheet15_2_5"), 4);
    TabSheet15_2_6 = bancada::Pagina(PageControlTab15_2, S("TabSheet15_2_6"), 5);

    // Menu.
    Button49 = Botao(TabSheet15_1, "Button49", S("JANELA INICIAL DO ECF-TDM"));
    Button53 = Botao(TabSheet15_1, "Button53", S("TOTAIS ECF-TDM"));
    BitBtn51 = Botao(TabSheet15_1, "BitBtn51", S("&Retornar"));
    bancada::Menu(TabSheet15_1, {Button49, Button53}, BitBtn51);
    // MontaSub writes the new button, grid and label into the members passed by reference, so
    // these calls must come before the click connections further down.
    MontaSub(TabSheet15_2_1, S("totais anuais - clique no ano para ver detalhes"), BitBtn52, "BitBtn52", DBGrid51,
             "DBGrid51", TotalAnos, "TotalAnos", S("TOTAL"));
    MontaSub(TabSheet15_2_2, S("totais mensais - clique no mês para ver detalhes"), BitBtn53, "BitBtn53", DBGrid52,
             "DBGrid52", TotalMeses, "TotalMeses");
    MontaSub(TabSheet15_2_3, S("totais DIÁRIOS - clique no DIA para ver detalhes"), BitBtn54, "BitBtn54", DBGrid53,
             "DBGrid53", TotalDias, "TotalDias");
    MontaSub(TabSheet15_2_4, S("MOVIMENTO DO DIA - clique na data para ver detalhes"), BitBtn55, "BitBtn55",
             DBGrid54, "DBGrid54", TotalDia, "TotalDia");
    MontaSub(TabSheet15_2_6, S("detalhe do cupom fiscal"), BitBtn57, "BitBtn57", DBGrid59, "DBGrid59", TotalItens,
             "TotalItens");

    // Reduction Z: its data box, then its four inner tabs.
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet15_2_5->layout());
        l->addWidget(Titulo(TabSheet15_2_5, S("DETALHES DO LEITURA Z")));
        BitBtn56 = Botao(TabSheet15_2_5, "BitBtn56", S("&Retornar"));
        l->addWidget(BitBtn56, 0, Qt::AlignLeft);
        GroupBoxReducao = new QGroupBox(S(" DADOS DO LEITURA Z "), TabSheet15_2_5);
        GroupBoxReducao->setObjectName(S("GroupBoxReducao"));
        auto* g = new QGridLayout(GroupBoxReducao);
        // Seven labels to a column. Entry 10, COO, becomes LabelReducao11 and lands in row 3 of
        // the second column (10 % 7 = 3, 10 / 7 = 1).
        for (size_t i = 0; i < DadosReducao.size(); ++i) {
            DadosReducao[i] = new QLabel(ColunasReducao()[qsizetype(i)] + S(": "), GroupBoxReducao);
            DadosReducao[i]->setObjectName(S("LabelReducao%1").arg(i + 1));
            // Lets the user select and copy a value, such as a serial number, from the label.
            DadosReducao[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
            g->addWidget(DadosReducao[i], int(i % 7), int(i / 7));
        }
        l->addWidget(GroupBoxReducao);
        PageControlTab15_2_5 = new ui::PageControl(TabSheet15_2_5);
        PageControlTab15_2_5->setObjectName(S("PageControlTab15_2_5"));
        l->addWidget(PageControlTab15_2_5, 1);
        // The order of these rows is fixed by other methods: DBGrid54DblClick fills TotaisReducao
        // 0 to 3 in this order, and BitBtn57Click returns to tab 3, the coupons. The grade field
        // points at the member itself so the loop can store the new grid there.
        const struct {
            const char* nome;
            const char* legenda;
            ui::DBGrid** grade;
            const char* nomeGrade;
            const char* nomeTotal;
        } abas[] = {
            {"TabSheet15_2_5_1", "     Totalizadores Parciais      ", &DBGrid55, "DBGrid55", "TotalTotParciais"},
            {"TabSheet15_2_5_2", "     Totalizadores Não Fiscais      ", &DBGrid56, "DBGrid56", "TotalTotNaoFiscais"},
            {"TabSheet15_2_5_3", "   Meios de Pagamento e Troco   ", &DBGrid57, "DBGrid57", "TotalMeiosPagto"},
            {"TabSheet15_2_5_4", "    Cupons Fiscais Correspondentes      ", &DBGrid58, "DBGrid58", "TotalCupons"},
        };
        for (size_t i = 0; i < AbasReducao.size(); ++i) {
            auto* w = new QWidget;
            w->setObjectName(QString::fromLatin1(abas[i].nome));
            auto* v = new QVBoxLayout(w);
            TotaisReducao[i] = Total(w, abas[i].nomeTotal);
            v->addWidget(TotaisReducao[i], 0, Qt::AlignRight);
            *abas[i].grade = Grade(w, abas[i].nomeGrade);
            v->addWidget(*abas[i].grade, 1);
            // The captions contain accented letters, hence fromUtf8, while the plain ASCII object
            // names use fromLatin1.
            PageControlTab15_2_5->addPage(w, QString::fromUtf8(abas[i].legenda));
            AbasReducao[i] = w;
        }
    }

    janela->AoClicar(BitBtn51, [this] { BitBtn51Click(); });
    janela->AoClicar(Button49, [this] { Button49Click(); });
    janela->AoClicar(Button53, [this] { Button53Click(); });
    janela->AoDuploClique(DBGrid51, [this] { DBGrid51DblClick(); });
    janela->AoDuploClique(DBGrid52, [this] { DBGrid52DblClick(); });
    janela->AoDuploClique(DBGrid53, [this] { DBGrid53DblClick(); });
    janela->AoDuploClique(DBGrid54, [this] { DBGrid54DblClick(); });
    janela->AoDuploClique(DBGrid58, [this] { DBGrid58DblClick(); });
    janela->AoClicar(BitBtn52, [this] { BitBtn52Click(); });
    janela->AoClicar(BitBtn53, [this] { BitBtn53Click(); });
    janela->AoClicar(BitBtn54, [this] { BitBtn54Click(); });
    janela->AoClicar(BitBtn55, [this] { BitBtn55Click(); });
    janela->AoClicar(BitBtn56, [this] { BitBtn56Click(); });
    janela->AoClicar(BitBtn57, [this] { BitBtn57Click(); });
    for (QPushButton* b : {BitBtn51, BitBtn52, BitBtn53, BitBtn54, BitBtn55, BitBtn56, BitBtn57})
        janela->DefineRetornar(b);
}

// Counterpart of MostraSub: it gives the innermost page in front. The inner control keeps an
// active page even while the menu is showing, so the outer control has to be asked first.
QWidget* TFrAuditorias::EcfTdm::SubPagina() const {
    if (PageControlTab15->ActivePage() != TabSheet15_2) return PageControlTab15->ActivePage();
    return PageControlTab15_2->ActivePage();
}

// Any page other than the menu is taken to belong to the inner control, so both levels are
// switched.
void TFrAuditorias::EcfTdm::MostraSub(QWidget* pagina) {
    if (pagina == TabSheet15_1) {
        PageControlTab15->setActivePage(TabSheet15_1);
        return;
    }
    PageControlTab15->setActivePage(TabSheet15_2);
    PageControlTab15_2->setActivePage(pagina);
}

// Called before each query of the drill-down, because the window opened by Button49Click leaves
// the store closed.
void TFrAuditorias::EcfTdm::GaranteBanco() { dmecf().AbreBancoDeDados(); }

// ================================================================= launcher

void TFrAuditorias::EcfTdm::ECFTDM1Click() {
    // The record has to be complete before the store is opened below. Later calls of GaranteBanco
    // fill nothing in, so they rely on the values set here.
    Tdmdbemp& emp = Dmdbemp();
    VarDbImpEcf.diretorio = emp.PastaBancoDeDados();
    VarDbImpEcf.arquivo = emp.NomeArquivoBancoDeDados();
    VarDbImpEcf.servidor = emp.Servidor();
    VarDbImpEcf.usuario = emp.Usuario();
    VarDbImpEcf.senha = emp.Senha();
    VarDbImpEcf.cnpj = servico.Estab.CNPJ;
    VarDbImpEcf.ano = servico.Exerc.StringAno();
    VarDbImpEcf.titulo = servico.TextoServico();
    dmecf().AbreBancoDeDados();
    janela_->PageControl1->setActivePage(janela_->TabSheet15);
    MostraSub(TabSheet15_1);
}

void TFrAuditorias::EcfTdm::BitBtn51Click() { janela_->MostraPaginaPrincipal(); }

void TFrAuditorias::EcfTdm::Button49Click() {
    // The window closes the store behind it; the next step opens it again.
    TFrIniImportaECF janela;
    janela.Execute();
}

// =============================================================== drill-down

void TFrAuditorias::EcfTdm::Desce(int indice) {
    // One step down. For kDias it reads ANO and MES from the current row of DBGrid52, puts the
    // daily query into DBGrid53, sums VENDA_BRUTA_DIA into TotalDias and shows TabSheet15_2_3.
    const Passo& p = PassoDe(indice);
    QStringList chaves;
    if (indice > 0) {
        ui::DBGrid* acima = GradeDo(indice - 1);
        // With no row above there are no keys, so a double click on an empty grid leaves
        // everything as it was. The yearly step has no grid above and skips this.
        if (!bancada::TemLinha(acima)) return;
        for (const QString& c : p.chaves) chaves << bancada::TextoAtual(acima, c);
    }
    GaranteBanco();
    ui::DBGrid* grade = GradeDo(indice);
    // The same grid is reused on every descent, so what it held before is released first.
    dmecf().LiberaGrade(grade);
    grade->setDataSource(p.consulta(chaves));
    MostraTotal(TotalDo(indice), grade, QLatin1String(p.somada), Escala::Unidades);
    MostraSub(PaginaDo(indice));
}

void TFrAuditorias::EcfTdm::Button53Click() {
    // Each new run through the totals starts with the reduction page on its first tab, whichever
    // one was left open.
    PageControlTab15_2_5->setActivePage(AbasReducao[0]);
    Desce(kAnos);
}

// Each handler names the step it opens, not the one it was clicked in: the years grid leads to the
// months.
void TFrAuditorias::EcfTdm::DBGrid51DblClick() { Desce(kMeses); }
void TFrAuditorias::EcfTdm::DBGrid52DblClick() { Desce(kDias); }
void TFrAuditorias::EcfTdm::DBGrid53DblClick() { Desce(kDia); }

// Opens one reduction: its data box, three grids keyed by the reduction and one with the coupons
// of the day. DBGrid54 itself stays attached, so the way back finds it filled.
void TFrAuditorias::EcfTdm::DBGrid54DblClick() {
    if (!bancada::TemLinha(DBGrid54)) return;
    // CODIGO picks the reduction's own totalizers and payments: CRZ is a
    // counter of the ECF that another batch of the same ECF may repeat.
    const QString reducao = bancada::TextoAtual(DBGrid54, S("CODIGO"));
    const QString numFab = bancada::TextoAtual(DBGrid54, S("NUMFAB"));
    const QString dia = bancada::TextoAtual(DBGrid54, S("DATAMOVIM"));
    for (size_t i = 0; i < DadosReducao.size(); ++i) {
        const QString coluna = ColunasReducao()[qsizetype(i)];
        DadosReducao[i]->setText(
            text::TextoParaJanela(coluna + S(": ") + bancada::TextoAtual(DBGrid54, coluna).trimmed()));
    }
    GaranteBanco();
    Tdmecf& dm = dmecf();
    // All four are released before the first new query is attached, so no tab keeps rows of the
    // reduction seen before.
    for (ui::DBGrid* g : {DBGrid55, DBGrid56, DBGrid57, DBGrid58}) dm.LiberaGrade(g);
    DBGrid55->setDataSource(dm.CsTotParciaisTdm(numFab, reducao));
    DBGrid56->setDataSource(dm.CsTotNaoFiscaisTdm(numFab, reducao));
    DBGrid57->setDataSource(dm.CsMeiosPagtoTrocoTdm(numFab, reducao));
    // The coupons are picked by serial number and movement date, unlike the three queries above,
    // which take the reduction's CODIGO.
    DBGrid58->setDataSource(dm.CsCuponsFiscaisCrzTdm(numFab, dia));
    MostraSub(TabSheet15_2_5);
    PageControlTab15_2_5->setActivePage(AbasReducao[0]);
    MostraTotal(TotaisReducao[0], DBGrid55, S("VLRACUMULADO"), Escala::Centesimos);
    MostraTotal(TotaisReducao[1], DBGrid56, S("VLRACUMULADO"), Escala::Centesimos);
    // Same column name as the two totals above, but payments are already in currency units: 123.45
    // stays 123.45, and scaling it would show 1.23.
    MostraTotal(TotaisReducao[2], DBGrid57, S("VLRACUMULADO"), Escala::Unidades);
    // The cancel mark is called INDICACANCELA on coupons and INDCANCELA on items; the two names
    // are not interchangeable.
    MostraTotal(TotaisReducao[3], DBGrid58, S("TOTLIQUIDO"), Escala::Unidades, S("INDICACANCELA"));
}

// Lists the items of the coupon on the current row of DBGrid58, with cancelled items shown but not
// summed. An empty coupon grid leaves the page unchanged.
void TFrAuditorias::EcfTdm::MostraItensCupomTdm() {
    if (!bancada::TemLinha(DBGrid58)) return;
    const QString cupom = bancada::TextoAtual(DBGrid58, S("CODIGO"));
    GaranteBanco();
    dmecf().LiberaGrade(DBGrid59);
    DBGrid59->setDataSource(dmecf().CsDetalhesCuponFiscalTdm(cupom));
    MostraTotal(TotalItens, DBGrid59, S("VLRTOTLIQ"), Escala::Unidades, S("INDCANCELA"));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid59, kLarguraItens);
    MostraSub(TabSheet15_2_6);
}

// ================================================================== returns

void TFrAuditorias::EcfTdm::BitBtn52Click() {
    // Each return releases only what it leaves. The grid of the page above was never released, so
    // it reappears with its rows and total without a new query.
    dmecf().LiberaGrade(DBGrid51);
    MostraSub(TabSheet15_1);
}

void TFrAuditorias::EcfTdm::BitBtn53Click() {
    dmecf().LiberaGrade(DBGrid52);
    MostraSub(TabSheet15_2_1);
}

void TFrAuditorias::EcfTdm::BitBtn54Click() {
    dmecf().LiberaGrade(DBGrid53);
    MostraSub(TabSheet15_2_2);
}

void TFrAuditorias::EcfTdm::BitBtn55Click() {
    dmecf().LiberaGrade(DBGrid54);
    MostraSub(TabSheet15_2_3);
}

void TFrAuditorias::EcfTdm::BitBtn56Click() {
    // DBGrid59 belongs to the page below but is released here too, so nothing opened under this
    // reduction stays attached.
    for (ui::DBGrid* g : {DBGrid55, DBGrid56, DBGrid57, DBGrid58, DBGrid59}) dmecf().LiberaGrade(g);
    MostraSub(TabSheet15_2_4);
}

void TFrAuditorias::EcfTdm::BitBtn57Click() {
    dmecf().LiberaGrade(DBGrid59);
    MostraSub(TabSheet15_2_5);
    // The items were opened from the coupons tab, so that tab comes back to the front.
    PageControlTab15_2_5->setActivePage(AbasReducao[3]);
}

#undef S
