// The ICMS apportionment tab of the workbench (TabSheet17).

#include "audit/TFrAuditoriasApuracao.h"

#include "audit/PaginasBancada.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaSai.h"
#include "fb/Query.h"
#include "mva/TFrApuraIcms.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

using bancada::Botao;
using bancada::Pagina;
using bancada::TemLinha;
using Rotinasgerais::Erro;

const QString kSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");
// The name serves twice: as the table in the INSERT, UPDATE and DELETE that BitBtn116Click builds,
// and as the argument that asks PegaGenProcedure for the code of a new posting.
const QString kTabela = QStringLiteral("AUD030_APUICMS");

// Page indexes inside PageControlTab17, equal to the positions in the constructor's name list.
// Page 1 is built too but has no constant here. kTodos to kMensal must stay consecutive and in
// this order, because the return button of a totals page goes to its own index minus one.
enum {
    kMenu = 0,
    kTodos = 2,
    kEstab = 3,
    kAnual = 4,
    kMensal = 5,
    kMovimento = 6,
    kTeste = 7,
    kLancamentos = 8,
    kXml = 9,
    kPeriodo = 10,
};

// The object name is the component name in Latin-1. A null parent is accepted for a grid that is
// put in a tab afterwards, as DBGrid90 is.
ui::DBGrid* NovaGrade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

// The cast is unchecked, so it holds just for pages whose layout really is a QVBoxLayout. The
// constructor relies on that for the pages it gets from Pagina.
QVBoxLayout* Layout(QWidget* p) { return static_cast<QVBoxLayout*>(p->layout()); }

// Exact sums of the columns over every row of the grid's dataset.
std::vector<qint64> Somas(ui::DBGrid* g, const QStringList& colunas) {
    // Totals are kept in whole cents, one per requested column and in the order requested. Callers
    // address them by position, so the order of the column list is part of the contract.
    std::vector<qint64> s(size_t(colunas.size()), 0);
    fb::Query* q = g->DataSet();
    // With no dataset, or a closed one, the zeros go back at full size, so callers can still index
    // each column they asked for.
    if (!q || !q->Active()) return s;
    for (q->First(); !q->Eof(); q->Next())
        for (int i = 0; i < colunas.size(); ++i) {
            // A null field adds nothing. The others are brought to two decimals and added as
            // integers, so 12.34 adds 1234 and no binary rounding builds up over many rows.
            const fb::Field f = q->FieldByName(colunas.at(i));
            if (!f.IsNull()) s[size_t(i)] += f.AsDecimal().rescaled(-2).value;
        }
    // The walk uses the grid's own dataset and leaves it at the end, so the cursor is put back on
    // the first row for the user.
    q->First();
    return s;
}

// The way back from Somas: 123456 cents become the decimal 1234.56 before formatting.
QString Valor(qint64 centavos) { return relatorios::FormataValorExato(fb::Decimal{centavos, -2}); }

}  // namespace

// Reductions can shrink a debit balance but never create a credit. With saldo7() at -50000 cents,
// reductions of 20000 give -30000, while reductions of 70000 stop at 0 rather than giving 20000. A
// balance that is already zero or positive ignores them.
qint64 TFrAuditorias::ApuracaoIcms::Resumo::saldoFinal() const {
    const qint64 s = saldo7();
    if (s >= 0) return s;
    return std::min<qint64>(0, s + reducoes);
}

// Builds the eleven pages and connects their buttons and grids once. The page control
// PageControlTab17 must already exist in the window, since it is looked up by name here and the
// pages are created inside it. The window is also the QObject parent, so it destroys this object
// with itself.
TFrAuditorias::ApuracaoIcms::ApuracaoIcms(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    Paginas = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab17"));
    // The position of a name is the page index used by the k constants above; moving an entry
    // without changing the enum would show the wrong page.
    const char* const nomes[] = {"TabSheet17_1", "TabSheet17_2", "TabSheet17_3", "TabSheet17_4",
                                 "TabSheet17_5", "TabSheet17_6", "TabSheet17_7", "TabSheet17_8",
                                 "TabSheet17_9", "TabSheet17_10", "TabShee17_11"};
    QWidget* p[11] = {};
    for (int i = 0; i < 11; ++i) p[i] = Pagina(Paginas, QString::fromLatin1(nomes[i]), i);
    TFrAuditorias* w = janela_;

    // ---- menu page
    {
        QVBoxLayout* l = Layout(p[kMenu]);
        auto* periodo = new QGroupBox(QStringLiteral(" APURAÇÃO NO PERÍODO "), p[kMenu]);
        auto* lp = new QVBoxLayout(periodo);
        auto* per = new QGroupBox(QStringLiteral(" PERÍODO "), periodo);
        auto* lper = new QHBoxLayout(per);
        ComboBox8 = new QComboBox(per);
        ComboBox8->setObjectName(QStringLiteral("ComboBox8"));
        // Item 0 is the prompt, which makes currentIndex() the month number itself: "março" is
        // item 3. The queries receive that index as the month, so the items must keep calendar
        // order with one entry before them.
        ComboBox8->addItems({QStringLiteral("SELECIONE O MES"), QStringLiteral("janeiro"), QStringLiteral("fevereiro"),
                             QStringLiteral("março"), QStringLiteral("abril"), QStringLiteral("maio"),
                             QStringLiteral("junho"), QStringLiteral("julho"), QStringLiteral("agosto"),
                             QStringLiteral("setembro"), QStringLiteral("outubro"), QStringLiteral("novembro"),
                             QStringLiteral("dezembro")});
        ComboBox9 = new QComboBox(per);
        ComboBox9->setObjectName(QStringLiteral("ComboBox9"));
        auto* rMes = new QLabel(QStringLiteral("mês"), per);
        rMes->setBuddy(ComboBox8);
        auto* rAno = new QLabel(QStringLiteral("ano"), per);
        rAno->setBuddy(ComboBox9);
        lper->addWidget(rMes);
        lper->addWidget(ComboBox8);
        lper->addWidget(rAno);
        lper->addWidget(ComboBox9);
        lp->addWidget(per);
        auto* radio = new QGroupBox(QStringLiteral(" SALDO CREDOR ANTERIOR "), periodo);
        radio->setObjectName(QStringLiteral("RadioGroup5"));
        auto* lr = new QHBoxLayout(radio);
        // The button ids carry the choice: 0 takes the calculated previous balance, 1 takes the
        // one typed in Edit105. ExecutaApuracaoPeriodo and MostraResumoApuracao both test
        // checkedId() against zero.
        RadioGroup5 = new QButtonGroup(radio);
        const QString itens[] = {QStringLiteral("Calculado"), QStringLiteral("Informado")};
        for (int i = 0; i < 2; ++i) {
            auto* r = new QRadioButton(itens[i], radio);
            r->setObjectName(QStringLiteral("RadioGroup5_%1").arg(i));
            RadioGroup5->addButton(r, i);
            lr->addWidget(r);
        }
        RadioGroup5->button(0)->setChecked(true);
        lp->addWidget(radio);
        auto* inicial = new QGroupBox(QStringLiteral(" SALDO CREDOR INICIAL "), periodo);
        auto* li = new QFormLayout(inicial);
        // This starting text is read only while "Informado" is selected; with "Calculado" it has
        // no effect on the result.
        Edit105 = new QLineEdit(QStringLiteral("1000,00"), inicial);
        Edit105->setObjectName(QStringLiteral("Edit105"));
        li->addRow(QStringLiteral("Saldo Informado:"), Edit105);
        lp->addWidget(inicial);
        auto* botoesPeriodo = new QHBoxLayout;
        QPushButton* b189 = Botao(periodo, botoesPeriodo, "Button189", QStringLiteral("Executa consulta"));
        QPushButton* b194 = Botao(periodo, botoesPeriodo, "Button194", QStringLiteral("Testa apuração saldo anterior"));
        lp->addLayout(botoesPeriodo);
        l->addWidget(periodo);
        auto* outros = new QHBoxLayout;
        QPushButton* b192 =
            Botao(p[kMenu], outros, "Button192", QStringLiteral("LANÇA DIRETAMENTE NA APURAÇÃO DO ICMS"));
        QPushButton* b168 = Botao(p[kMenu], outros, "Button168", QStringLiteral("Consulta por totais"));
        QPushButton* b207 = Botao(p[kMenu], outros, "Button207", QStringLiteral("Total Mensal com base nos XML´s"));
        QPushButton* b211 = Botao(p[kMenu], outros, "Button211", QStringLiteral("JANELA APURA ICMS"));
        l->addLayout(outros);
        QPushButton* ret = Botao(p[kMenu], l, "BitBtn86", QStringLiteral("&Retornar"));
        l->addStretch(1);
        // The period is checked here because ExecutaApuracaoPeriodo reads both combo boxes without
        // checking them; a new caller has to do the same.
        w->AoClicar(b189, [this] {
            if (PeriodoApuracaoOk()) ExecutaApuracaoPeriodo();
        });
        w->AoClicar(b194, [this] { Button194Click(); });
        w->AoClicar(b192, [this] { MostraLancamentosApuracao(QString()); });
        w->AoClicar(b168, [this] { MostraApuracaoTodosEstab(QString()); });
        w->AoClicar(b207, [this] { MostraTotMensalXmlSaidas(); });
        w->AoClicar(b211, [] { JanelaSobDemanda(FrApuraIcms).Executa(); });
        w->AoClicar(ret, [w] { w->MostraPaginaPrincipal(); });
        w->DefineRetornar(ret);
    }

    // ---- totals pages: entries above, exits below
    struct Nivel {
        // One entry for each level of totals. The last two fields hold the addresses of the grid
        // members, not the grids, because the grids are created by the loop below and stored
        // through these addresses.
        int pagina;
        const char* titulo;
        const char* entradas;
        const char* saidas;
        const char* retornar;
        ui::DBGrid** ge;
        ui::DBGrid** gs;
    } niveis[] = {
        {kTodos, "APURAÇÃO ICMS - TOTAL DE TODOS OS ESTABELECIMENTOS", "DBGrid86", "DBGrid86x", "BitBtn95", &DBGrid86,
         &DBGrid86x},
        {kEstab, "APURAÇÃO DO ICMS - TOTAL DO ESTABELECIMENTO SELECIONADO", "DBGrid87", "DBGrid87x", "BitBtn96",
         &DBGrid87, &DBGrid87x},
        {kAnual, "APURAÇÃO DO ICMS - TOTAL ANUAL", "DBGrid88", "DBGrid88x", "BitBtn97", &DBGrid88, &DBGrid88x},
        {kMensal, "APURAÇÃO DO ICMS - TOTAL MENSAL", "DBGrid89", "DBGrid89x", "BitBtn98", &DBGrid89, &DBGrid89x},
    };
    for (const Nivel& n : niveis) {
        QWidget* pg = p[n.pagina];
        QVBoxLayout* l = Layout(pg);
        l->addWidget(new QLabel(QString::fromUtf8(n.titulo), pg));
        // The annual and monthly levels carry a list of notes left out of the figures, filled by
        // MostraApuracaoAnual and MostraApuracaoMensal. The two levels above them have none.
        if (n.pagina == kAnual || n.pagina == kMensal) {
            auto* p = new relatorios::PainelNotasDeixadas(pg, QString::fromLatin1(n.entradas) + QStringLiteral("NotasFora"));
            l->addWidget(p);
            (n.pagina == kAnual ? NotasForaAnual : NotasForaMensal) = p;
        }
        auto* divisor = new QSplitter(Qt::Vertical, pg);
        auto* cima = new QWidget(divisor);
        auto* lc = new QVBoxLayout(cima);
        lc->addWidget(new QLabel(QStringLiteral("ENTRADAS"), cima));
        *n.ge = NovaGrade(cima, n.entradas);
        lc->addWidget(*n.ge);
        auto* baixo = new QWidget(divisor);
        auto* lb = new QVBoxLayout(baixo);
        lb->addWidget(new QLabel(QStringLiteral("SAÍDAS"), baixo));
        *n.gs = NovaGrade(baixo, n.saidas);
        lb->addWidget(*n.gs);
        l->addWidget(divisor, 1);
        QPushButton* ret = Botao(pg, l, n.retornar, QStringLiteral("&Retornar"));
        // The handler below outlives this constructor, while niveis does not, so the grid pointers
        // are copied out and captured by value instead of capturing n.
        ui::DBGrid* ge = *n.ge;
        ui::DBGrid* gs = *n.gs;
        // The first level returns to the menu, jumping over page 1; the others go up one page, for
        // example from kMensal (5) to kAnual (4).
        const int anterior = n.pagina == kTodos ? kMenu : n.pagina - 1;
        // Leaving a level gives both its grids back.
        w->AoClicar(ret, [this, ge, gs, anterior] {
            dmarquivos->LiberaGrade(ge);
            dmarquivos->LiberaGrade(gs);
            MostraPagina(anterior);
        });
        w->DefineRetornar(ret);
    }
    // Going down a level works from either grid of the page. The handlers take no row: the called
    // method reads its keys from the current rows, so the grids of the level above must still hold
    // their data.
    for (ui::DBGrid* g : {DBGrid86, DBGrid86x}) w->AoDuploClique(g, [this] { MostraApuracaoEstab(QString()); });
    for (ui::DBGrid* g : {DBGrid87, DBGrid87x}) w->AoDuploClique(g, [this] { MostraApuracaoAnual(QString()); });
    for (ui::DBGrid* g : {DBGrid88, DBGrid88x}) w->AoDuploClique(g, [this] { MostraApuracaoMensal(QString()); });
    for (ui::DBGrid* g : {DBGrid89, DBGrid89x}) w->AoDuploClique(g, [this] { MostraMovimentoMesApuracao(QString()); });

    // ---- movement of a month: the items of one CFOP
    {
        QWidget* pg = p[kMovimento];
        QVBoxLayout* l = Layout(pg);
        l->addWidget(new QLabel(QStringLiteral("APURAÇÃO DO ICMS - MOVIMENTO DE DETERMINADO MÊS"), pg));
        NotasForaMovimento = new relatorios::PainelNotasDeixadas(pg, QStringLiteral("DBGrid90NotasFora"));
        l->addWidget(NotasForaMovimento);
        auto* abas = new ui::PageControl(pg);
        abas->setObjectName(QStringLiteral("PageControlTab17_7"));
        // Both grids start without a parent because the tabs take them in just below.
        DBGrid90 = NovaGrade(nullptr, "DBGrid90");
        DBGrid90x = NovaGrade(nullptr, "DBGrid90x");
        abas->addTab(DBGrid90, QStringLiteral("ENTRADAS"));
        abas->addTab(DBGrid90x, QStringLiteral("SAÍDAS"));
        l->addWidget(abas, 1);
        QPushButton* ret = Botao(pg, l, "BitBtn99", QStringLiteral("&Retornar"));
        w->AoClicar(ret, [this] {
            dmarquivos->LiberaGrade(DBGrid90);
            dmarquivos->LiberaGrade(DBGrid90x);
            MostraPagina(kMensal);
        });
        w->DefineRetornar(ret);
        // The entries and exits queries name the note code differently, V_CODIGONOTA here and
        // CODIGONOTA in the exits grid. The entry editor takes it as a number, the exit window as
        // text.
        w->AoDuploClique(DBGrid90, [this] {
            const QString nota = bancada::TextoAtual(DBGrid90, QStringLiteral("V_CODIGONOTA"));
            if (nota.isEmpty()) return;
            ExecutaEditaNotaEnt(nota.toInt());
        });
        // An empty exit grid has no note to open.
        w->AoDuploClique(DBGrid90x, [this] {
            const QString nota = bancada::TextoAtual(DBGrid90x, QStringLiteral("CODIGONOTA"));
            if (nota.isEmpty()) return;
            AbreDetermNotaSai(nota);
        });
    }

    // ---- previous-balance test
    {
        QWidget* pg = p[kTeste];
        QVBoxLayout* l = Layout(pg);
        l->addWidget(new QLabel(QStringLiteral("TESTA APURAÇÃO DE SALDO ANTERIOR"), pg));
        auto* linha = new QHBoxLayout;
        Label342 = new QLabel(pg);
        Label342->setObjectName(QStringLiteral("Label342"));
        Label343 = new QLabel(pg);
        Label343->setObjectName(QStringLiteral("Label343"));
        linha->addWidget(Label342);
        linha->addWidget(Label343);
        linha->addStretch(1);
        l->addLayout(linha);
        DBGrid100 = NovaGrade(pg, "DBGrid100");
        l->addWidget(DBGrid100, 1);
        auto* botoes = new QHBoxLayout;
        QPushButton* ret = Botao(pg, botoes, "BitBtn118", QStringLiteral("&Retornar"));
        QPushButton* exporta = Botao(pg, botoes, "BitBtn122", QStringLiteral("Exporta Txt"));
        botoes->addStretch(1);
        l->addLayout(botoes);
        // The test's own grid goes back and the menu shows.
        w->AoClicar(ret, [this] {
            dmarquivos->LiberaGrade(DBGrid100);
            MostraPagina(kMenu);
        });
        w->AoClicar(exporta, [this] { BitBtn122Click(); });
        w->DefineRetornar(ret);
    }

    // ---- postings register
    {
        QWidget* pg = p[kLancamentos];
        QVBoxLayout* l = Layout(pg);
        l->addWidget(new QLabel(QStringLiteral("Lançamentos na apuração do ICMS"), pg));
        auto* botoes = new QHBoxLayout;
        QPushButton* b29 = Botao(pg, botoes, "Button29", QStringLiteral("&Adiciona"));
        QPushButton* b190 = Botao(pg, botoes, "Button190", QStringLiteral("Altera"));
        QPushButton* b191 = Botao(pg, botoes, "Button191", QStringLiteral("Exclui"));
        QPushButton* ret = Botao(pg, botoes, "BitBtn115", QStringLiteral("&Retornar"));
        botoes->addStretch(1);
        l->addLayout(botoes);
        DBGrid97 = NovaGrade(pg, "DBGrid97");
        l->addWidget(DBGrid97, 1);
        GroupBox71 = new QGroupBox(QStringLiteral(" EDITA DADOS "), pg);
        GroupBox71->setObjectName(QStringLiteral("GroupBox71"));
        auto* f = new QFormLayout(GroupBox71);
        Label333 = new QLabel(GroupBox71);
        Label333->setObjectName(QStringLiteral("Label333"));
        f->addRow(Label333);
        // Adds a captioned box to the form in the order of the calls. It captures local variables
        // by reference, so it is for use inside this constructor only.
        auto edit = [&](const char* nome, const char* rotulo) {
            auto* e = new QLineEdit(GroupBox71);
            e->setObjectName(QString::fromLatin1(nome));
            f->addRow(QString::fromUtf8(rotulo), e);
            return e;
        };
        Edit132 = edit("Edit132", "Código:");
        // Read-only because BitBtn116Click builds its WHERE from this box: the code has to remain
        // that of the row loaded by Altera. For a new posting it stays empty and the code is
        // generated on saving.
        Edit132->setReadOnly(true);
        Edit133 = edit("Edit133", "Código do Estab.:");
        Edit133->setReadOnly(true);
        Edit134 = edit("Edit134", "Código Categoria:");
        // The category is typed or picked.
        auto* b193 = new QPushButton(QStringLiteral("<<<"), GroupBox71);
        b193->setObjectName(QStringLiteral("Button193"));
        Label340 = new QLabel(QStringLiteral("Descrição categoria"), GroupBox71);
        Label340->setObjectName(QStringLiteral("Label340"));
        auto* lcat = new QHBoxLayout;
        lcat->addWidget(b193);
        lcat->addWidget(Label340);
        w->AoClicar(b193, [this] { Button193Click(); });
        f->addRow(lcat);
        Edit135 = edit("Edit135", "Data:");
        // The mask keeps its separators even when nothing is typed, so an empty date reads as "//"
        // and not as empty text. The date check in BitBtn116Click turns that down like any other
        // invalid date.
        Edit135->setInputMask(QStringLiteral("99/99/9999;_"));
        Edit136 = edit("Edit136", "Hirtórico:");
        Edit137 = edit("Edit137", "VAlor:");
        auto* lsalva = new QHBoxLayout;
        QPushButton* salva = Botao(GroupBox71, lsalva, "BitBtn116", QStringLiteral("&Salva"));
        QPushButton* desiste = Botao(GroupBox71, lsalva, "BitBtn117", QStringLiteral("&Desiste"));
        f->addRow(lsalva);
        l->addWidget(GroupBox71);
        // The panel stays hidden until Adiciona or Altera has set the operation and filled the
        // boxes.
        GroupBox71->hide();
        w->AoClicar(b29, [this] { Adiciona(); });
        w->AoClicar(b190, [this] { Altera(); });
        w->AoClicar(b191, [this] { Exclui(); });
        w->AoClicar(salva, [this] { BitBtn116Click(); });
        // Giving up just hides the panel. Operacao and the boxes keep their contents until the
        // next Adiciona, Altera or Exclui sets them again.
        w->AoClicar(desiste, [this] { GroupBox71->hide(); });
        w->AoClicar(ret, [this] {
            dmarquivos->LiberaGrade(DBGrid97);
            MostraPagina(kMenu);
        });
        w->DefineRetornar(ret);
    }

    // ---- monthly totals of the output NF-e XML
    {
        QWidget* pg = p[kXml];
        QVBoxLayout* l = Layout(pg);
        DBGrid70 = NovaGrade(pg, "DBGrid70");
        l->addWidget(DBGrid70, 1);
        QPushButton* ret = Botao(pg, l, "BitBtn67", QStringLiteral("&Retornar"));
        w->AoClicar(ret, [this] {
            dmarquivos->LiberaGrade(DBGrid70);
            MostraPagina(kMenu);
        });
        w->DefineRetornar(ret);
    }

    // ---- the apportionment of a month
    {
        QWidget* pg = p[kPeriodo];
        QVBoxLayout* l = Layout(pg);
        auto* cab = new QHBoxLayout;
        TituloPeriodo = new QLabel(pg);
        TituloPeriodo->setObjectName(QStringLiteral("LabelTituloPeriodo"));
        cab->addWidget(TituloPeriodo);
        QPushButton* ret = Botao(pg, cab, "BitBtn92", QStringLiteral("&Retornar"));
        cab->addStretch(1);
        l->addLayout(cab);
        NotasForaApuracao = new relatorios::PainelNotasDeixadas(pg, QStringLiteral("NotasForaApuracao"));
        l->addWidget(NotasForaApuracao);
        NotasSaidaForaApuracao = new relatorios::PainelNotasDeixadas(pg, QStringLiteral("NotasSaidaForaApuracao"));
        l->addWidget(NotasSaidaForaApuracao);
        auto* abas = new ui::PageControl(pg);
        abas->setObjectName(QStringLiteral("PageControlTab17_11"));
        l->addWidget(abas, 1);
        // Entries and exits: grid, period label and totals.
        auto pagina = [&](const char* titulo, const char* grade, const char* grupo, QLabel*& periodo,
                          std::array<QLabel*, 7>& totais, int base, ui::DBGrid*& g) {
            // The label, the totals array and the grid are references to members, filled by this
            // call. That is why Label331 can be given its object name right after the call, and
            // not before it.
            auto* w2 = new QWidget;
            auto* lw = new QVBoxLayout(w2);
            auto* lpp = new QHBoxLayout;
            lpp->addWidget(new QLabel(QStringLiteral("APURAÇÃO ICMS MES "), w2));
            periodo = new QLabel(w2);
            lpp->addWidget(periodo);
            lpp->addStretch(1);
            lw->addLayout(lpp);
            g = NovaGrade(w2, grade);
            lw->addWidget(g, 1);
            auto* gt = new QGroupBox(QString::fromUtf8(grupo), w2);
            auto* lt = new QGridLayout(gt);
            // The captions follow the order in which the totals are filled: the first six are the
            // sums returned by Somas, the seventh is the difference worked out from them.
            const char* const nomes[] = {"V.C.", "B.C.", "ICMS", "ISENTAS", "OUTRAS", "ICMS SUBST.", "DIFERENÇA"};
            for (int i = 0; i < 7; ++i) {
                lt->addWidget(new QLabel(QString::fromUtf8(nomes[i]), gt), 0, i);
                totais[size_t(i)] = new QLabel(gt);
                // The base keeps the object names of the two pages apart: entries use LabelTotal0
                // to LabelTotal6, exits LabelTotal10 to LabelTotal16.
                totais[size_t(i)]->setObjectName(QStringLiteral("LabelTotal%1").arg(base + i));
                lt->addWidget(totais[size_t(i)], 1, i);
            }
            lw->addWidget(gt);
            abas->addTab(w2, QString::fromUtf8(titulo));
            return w2;
        };
        QWidget* pe = pagina("APURAÇÃO ENTRADAS", "DBGrid96", " TOTAIS ENTRADAS ", Label331, TotaisEntradas, 0, DBGrid96);
        Label331->setObjectName(QStringLiteral("Label331"));
        QPushButton* ret114 = Botao(pe, pe->layout(), "BitBtn114", QStringLiteral("&Retornar"));
        pagina("APURAÇÃO SAÍDAS", "DBGrid99", " TOTAIS SAÍDAS ", Label331s, TotaisSaidas, 10, DBGrid99);
        auto* resumo = new QWidget;
        auto* lr = new QVBoxLayout(resumo);
        auto* gr = new QGroupBox(QStringLiteral(" RESUMO DA APURAÇÃO "), resumo);
        auto* lg = new QVBoxLayout(gr);
        // Ten rows: one heading row and the nine lines written by MostraResumoApuracao. Adding a
        // line there means enlarging the table here.
        StringGrid1 = new QTableWidget(10, 2, gr);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        StringGrid1->setColumnWidth(0, 350);
        StringGrid1->setColumnWidth(1, 150);
        StringGrid1->horizontalHeader()->hide();
        StringGrid1->verticalHeader()->hide();
        lg->addWidget(StringGrid1);
        lg->addWidget(new QLabel(QStringLiteral("Saldos CREDORES são positivos"), gr));
        lg->addWidget(new QLabel(QStringLiteral("Saldos DEVEDORES são negativos"), gr));
        lr->addWidget(gr);
        lr->addWidget(new QLabel(QStringLiteral("Registros lançados diretamente na apuração"), resumo));
        DBGrid98 = NovaGrade(resumo, "DBGrid98");
        lr->addWidget(DBGrid98, 1);
        abas->addTab(resumo, QStringLiteral("APURAÇÃO RESUMO"));
        // The index counts from zero, so the summary, added third, is the tab first shown.
        abas->setActivePageIndex(2);
        // Leaving the period gives every grid of its pages back.
        auto sai = [this] {
            for (ui::DBGrid* g : {DBGrid96, DBGrid99, DBGrid98}) dmarquivos->LiberaGrade(g);
            MostraPagina(kMenu);
        };
        w->AoClicar(ret, sai);
        // The button inside the entries tab shares the handler of the page's main one, so both
        // ways out release the same three grids.
        w->AoClicar(ret114, sai);
        w->DefineRetornar(ret);
    }
}

// Selects the tab in the window's main page control first and the inner page second, so it works
// whichever tab is in front. The display methods call it last: when they return early or throw,
// the user stays on the page where the action began.
void TFrAuditorias::ApuracaoIcms::MostraPagina(int indice) {
    janela_->PageControl1->setActivePage(janela_->TabSheet17);
    Paginas->setActivePageIndex(indice);
}

// Entry point of the tab. The years are read again at each entry and the year goes back to the
// prompt, so it has to be chosen anew; the month keeps its earlier choice.
void TFrAuditorias::ApuracaoIcms::Mostra() {
    QStringList anos;
    dmarquivos->PreenchePeriodoAnos(anos);
    ComboBox9->clear();
    ComboBox9->addItem(QStringLiteral("SELECIONE O ANO"));
    ComboBox9->addItems(text::ItensParaJanela(anos));
    ComboBox9->setCurrentIndex(0);
    MostraPagina(kMenu);
}

// Item 0 of both boxes is a prompt, and an empty box reports -1, so both cases count as not
// chosen. If month and year are both missing, the message names the month first.
bool TFrAuditorias::ApuracaoIcms::PeriodoApuracaoOk() {
    if (ComboBox8->currentIndex() >= 1 && ComboBox9->currentIndex() > 0) return true;
    ui::ShowMessage(QStringLiteral("selecione uma das opções ") +
                    (ComboBox8->currentIndex() < 1 ? QStringLiteral("\"MES\"") : QStringLiteral("\"ANO\"")));
    return false;
}

// Not a silent getter: with an incomplete period it shows the message of PeriodoApuracaoOk and
// returns an empty string.
QString TFrAuditorias::ApuracaoIcms::AnoApuracao() { return PeriodoApuracaoOk() ? ComboBox9->currentText() : QString(); }

// The month comes without a leading zero, so março gives "3"; labels that need two digits use
// IntComZeros instead.
QString TFrAuditorias::ApuracaoIcms::MesApuracao() {
    return PeriodoApuracaoOk() ? QString::number(ComboBox8->currentIndex()) : QString();
}

// Expects a chosen month and year. The early validation exists for its exception alone and its
// result is dropped: a bad typed balance stops the run before a grid or a title has changed, and
// MostraResumoApuracao reads the value again.
void TFrAuditorias::ApuracaoIcms::ExecutaApuracaoPeriodo() {
    // A typed previous balance is checked before anything runs.
    if (RadioGroup5->checkedId() > 0)
        Rotinasgerais::ValidaValorDigitado(QStringLiteral("Saldo Informado"), Edit105->text(), 2);
    TituloPeriodo->setText(text::TextoParaJanela(QStringLiteral("APURAÇÃO DO ICMS NO MES ") + ComboBox8->currentText() +
                                                 QLatin1Char('/') + ComboBox9->currentText()));
    // The order matters. The entries store creditosEntradas and the exits store debitosSaidas in
    // UltimoResumo, and the summary starts from a copy of it. Run first, the summary would use the
    // figures of the previous run.
    MostraApuracaoEntradas();
    MostraApuracaoSaidas();
    MostraResumoApuracao();
    // Each list is read with the figures of this run: a note changed since
    // the last run is named as the new figures count it.
    NotasForaApuracao->Limpa();
    NotasForaApuracao->Mostra(NotasForaApuracaoIcms(*dmarquivos, servico.Estab.CODIGO));
    // The month's debit by the output lines leaves out what the balance
    // brought into the next month debits: those notes are named.
    NotasSaidaForaApuracao->Limpa();
    NotasSaidaForaApuracao->Mostra(NotasSaidaForaApuracaoIcms(*dmarquivos, servico.Estab.CODIGO,
                                                              ComboBox9->currentText(),
                                                              QString::number(ComboBox8->currentIndex())));
    MostraPagina(kPeriodo);
}

void TFrAuditorias::ApuracaoIcms::MostraApuracaoEntradas() {
    const QString ano = ComboBox9->currentText();
    const QString mes = QString::number(ComboBox8->currentIndex());
    // The former dataset is released before the new one is requested. The other display methods
    // keep the same order, so running a query again does not leave the old one attached to the
    // grid.
    dmarquivos->LiberaGrade(DBGrid96);
    DBGrid96->setDataSource(dmarquivos->AudApuracaoIcmsEntradas(ano, mes, servico.Estab.CODIGO, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid96, 250);
    Label331->setText(
        text::TextoParaJanela(Rotinasgerais::IntComZeros(ComboBox8->currentIndex(), 2) + QLatin1Char('/') + ano));
    // Positions in the result: 0 VC, 1 BC, 2 CREDITO_ADMITIDO, 3 ISENTAS, 4 OUTRAS, 5
    // VRET_ADMITIDA. The difference, the labels and the stored credit below all depend on this
    // order.
    const std::vector<qint64> s = Somas(DBGrid96, {QStringLiteral("VC"), QStringLiteral("BC"),
                                                   QStringLiteral("CREDITO_ADMITIDO"), QStringLiteral("ISENTAS"),
                                                   QStringLiteral("OUTRAS"), QStringLiteral("VRET_ADMITIDA")});
    // What is left of VC after BC, ISENTAS, OUTRAS and VRET_ADMITIDA; the credit in s[2] takes no
    // part. For example 1000,00 - 700,00 - 200,00 - 50,00 - 30,00 leaves 20,00.
    const qint64 diferenca = s[0] - s[1] - s[3] - s[4] - s[5];
    for (int i = 0; i < 6; ++i) TotaisEntradas[size_t(i)]->setText(text::TextoParaJanela(Valor(s[size_t(i)])));
    TotaisEntradas[6]->setText(text::TextoParaJanela(Valor(diferenca)));
    // The summary takes the admitted credit from here, so the amount in the "ICMS" total of this
    // page and the credit line of the summary are the same figure.
    UltimoResumo.creditosEntradas = s[2];
}

void TFrAuditorias::ApuracaoIcms::MostraApuracaoSaidas() {
    const QString ano = ComboBox9->currentText();
    const QString mes = QString::number(ComboBox8->currentIndex());
    dmarquivos->LiberaGrade(DBGrid99);
    DBGrid99->setDataSource(dmarquivos->AudApuracaoIcmsSaidas(ano, mes, servico.Estab.CODIGO, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid99, 250);
    Label331s->setText(
        text::TextoParaJanela(Rotinasgerais::IntComZeros(ComboBox8->currentIndex(), 2) + QLatin1Char('/') + ano));
    const std::vector<qint64> s =
        Somas(DBGrid99, {QStringLiteral("VC"), QStringLiteral("BC"), QStringLiteral("ICMS"), QStringLiteral("ISENTAS"),
                         QStringLiteral("OUTRAS"), QStringLiteral("ICMSST")});
    // Same arithmetic as for the entries, but on the plain ICMSST column: the exits have no
    // separate admitted amounts. The tax in s[2] is again left out.
    const qint64 diferenca = s[0] - s[1] - s[3] - s[4] - s[5];
    for (int i = 0; i < 6; ++i) TotaisSaidas[size_t(i)]->setText(text::TextoParaJanela(Valor(s[size_t(i)])));
    TotaisSaidas[6]->setText(text::TextoParaJanela(Valor(diferenca)));
    // Kept as a sum in cents for MostraResumoApuracao, which runs after this method.
    UltimoResumo.debitosSaidas = s[2];
}

void TFrAuditorias::ApuracaoIcms::MostraResumoApuracao() {
    const QString ano = ComboBox9->currentText();
    const QString mes = QString::number(ComboBox8->currentIndex());
    dmarquivos->LiberaGrade(DBGrid98);
    // The same query feeds the postings register, there with year and month empty; here both are
    // given, so the sums below belong to the chosen period.
    DBGrid98->setDataSource(dmarquivos->AudCsLancApuraIcms(ano, mes, QString(), QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid98, 250);
    // Work goes on in a copy that already holds the credits and debits of this run. It is stored
    // back only after the balance and the postings have been read, so an exception in between
    // leaves those fields of UltimoResumo as they were.
    Resumo r = UltimoResumo;
    // A group with no checked button reports -1 and falls into the calculated case too.
    if (RadioGroup5->checkedId() <= 0) {
        // The balance arrives as a double, and rounding is needed to get whole cents: 0.29 * 100.0
        // is 28.999999999999996, which a plain cast would cut to 28 while llround gives 29.
        r.saldoAnterior = std::llround(dmarquivos->ApuraSaldoIcmsAnterior(ano, mes) * 100.0);
    } else {
        r.saldoAnterior =
            Rotinasgerais::ValidaValorDigitado(QStringLiteral("Saldo Informado"), Edit105->text(), 2).rescaled(-2).value;
    }
    // Reductions are kept apart from debits and credits because saldoFinal() applies them only
    // when the balance is a debit.
    const std::vector<qint64> s =
        Somas(DBGrid98, {QStringLiteral("DEBITOS"), QStringLiteral("CREDITOS"), QStringLiteral("REDUCAO_SALDO")});
    r.debitosLivro = s[0];
    r.creditosLivro = s[1];
    r.reducoes = s[2];
    UltimoResumo = r;
    // The sign also picks the caption of the last line. Only a balance above zero is announced as
    // credit for the next period; zero, such as a debit fully covered by reductions, is shown
    // under the debit caption.
    const qint64 final = r.saldoFinal();
    const struct {
        QString texto;
        qint64 valor;
    } linhas[] = {
        {QStringLiteral("Saldo credor transferido de período anterior"), r.saldoAnterior},
        {QStringLiteral("Débitos por saídas tributadas"), r.debitosSaidas},
        {QStringLiteral("Créditos por admitidos entradas tributadas"), r.creditosEntradas},
        {QStringLiteral("saldo até aqui"), r.saldo4()},
        {QStringLiteral("Débitos lançados diretamente no livro de apuração"), r.debitosLivro},
        {QStringLiteral("Céditos lançados diretamente no livro de apuração"), r.creditosLivro},
        {QStringLiteral("saldo até aqui"), r.saldo7()},
        {QStringLiteral("REDUÇÃO no saldo devedor"), r.reducoes},
        {final > 0 ? QStringLiteral("Saldo credor a ser transferido para o período seguinte")
                   : QStringLiteral("Saldo devedor - icms a recolher"),
         final},
    };
    // The table's own headers are hidden, so row 0 acts as the heading and line i of the summary
    // goes to row i + 1.
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("DESCRIÇÃO")));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(QStringLiteral("VALOR")));
    // The bound must match the number of entries in linhas and the ten rows created in the
    // constructor.
    for (int i = 0; i < 9; ++i) {
        StringGrid1->setItem(i + 1, 0, new QTableWidgetItem(text::TextoParaJanela(linhas[i].texto)));
        // The table owns its items and deletes the one it replaces, so new items can be set at
        // each run without freeing the old ones.
        auto* v = new QTableWidgetItem(text::TextoParaJanela(Valor(linhas[i].valor)));
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(i + 1, 1, v);
    }
}

// ---------------------------------------------------------------- totals

void TFrAuditorias::ApuracaoIcms::MostraApuracaoTodosEstab(const QString& ordem) {
    // Top of the drill-down: it needs no selected row. An empty ordem, as the menu button passes,
    // leaves the order to the queries.
    for (ui::DBGrid* g : {DBGrid86, DBGrid86x}) dmarquivos->LiberaGrade(g);
    DBGrid86->setDataSource(dmarquivos->AudApuracaoIcmsTodosEstab(ordem));
    DBGrid86x->setDataSource(dmarquivos->AudApuracaoIcmsSaiTodosEstab(ordem));
    for (ui::DBGrid* g : {DBGrid86, DBGrid86x}) Rotinasgerais::LimitaLarguraColsDBGrid(g, 300);
    MostraPagina(kTodos);
}

void TFrAuditorias::ApuracaoIcms::MostraApuracaoEstab(const QString& ordem) {
    // The establishment comes from the current row of DBGrid86. Only the grids of the level being
    // opened are released below; DBGrid86 keeps its dataset, so returning shows the former list
    // without a new query.
    const QString estab = bancada::TextoAtual(DBGrid86, QStringLiteral("V_CODIGOESTAB"));
    if (estab.isEmpty()) return;
    for (ui::DBGrid* g : {DBGrid87, DBGrid87x}) dmarquivos->LiberaGrade(g);
    DBGrid87->setDataSource(dmarquivos->AudApuracaoIcmsEstab(estab, ordem));
    DBGrid87x->setDataSource(dmarquivos->AudApuracaoIcmsSaiEstab(estab, ordem));
    for (ui::DBGrid* g : {DBGrid87, DBGrid87x}) Rotinasgerais::LimitaLarguraColsDBGrid(g, 300);
    MostraPagina(kEstab);
}

void TFrAuditorias::ApuracaoIcms::MostraApuracaoAnual(const QString& ordem) {
    const QString ano = bancada::TextoAtual(DBGrid87, QStringLiteral("ANO"));
    const QString estab = bancada::TextoAtual(DBGrid87, QStringLiteral("V_CODIGOESTAB"));
    // Tested before anything is released: with a key missing, the grids of the annual page keep
    // what they had and the page does not change.
    if (ano.isEmpty() || estab.isEmpty()) return;
    for (ui::DBGrid* g : {DBGrid88, DBGrid88x}) dmarquivos->LiberaGrade(g);
    DBGrid88->setDataSource(dmarquivos->AudApuracaoIcmsEstabAno(ano, estab, ordem));
    DBGrid88x->setDataSource(dmarquivos->AudApuracaoIcmsSaiEstabAno(ano, estab, ordem));
    for (ui::DBGrid* g : {DBGrid88, DBGrid88x}) Rotinasgerais::LimitaLarguraColsDBGrid(g, 300);
    // The list is emptied first so that the notes of an earlier selection are not left on show if
    // reading the new ones fails. The empty month asks for the year; the monthly page passes the
    // month, and the movement page also the entries CFOP.
    NotasForaAnual->Limpa();
    NotasForaAnual->Mostra(NotasForaApuracaoIcmsNivel(*dmarquivos, estab, ano, QString()));
    MostraPagina(kAnual);
}

void TFrAuditorias::ApuracaoIcms::MostraApuracaoMensal(const QString& ordem) {
    // The month joins the key at this level. All three values come from the selected row of
    // DBGrid88, not from the combo boxes of the menu, so this path does not depend on the period
    // chosen there.
    const QString estab = bancada::TextoAtual(DBGrid88, QStringLiteral("V_CODIGOESTAB"));
    const QString ano = bancada::TextoAtual(DBGrid88, QStringLiteral("ANO"));
    const QString mes = bancada::TextoAtual(DBGrid88, QStringLiteral("MES"));
    if (estab.isEmpty() || ano.isEmpty() || mes.isEmpty()) return;
    for (ui::DBGrid* g : {DBGrid89, DBGrid89x}) dmarquivos->LiberaGrade(g);
    DBGrid89->setDataSource(dmarquivos->AudApuracaoIcmsEstabAnoMes(ano, mes, estab, ordem));
    DBGrid89x->setDataSource(dmarquivos->AudApuracaoIcmsSaiEstabAnoMes(ano, mes, estab, ordem));
    for (ui::DBGrid* g : {DBGrid89, DBGrid89x}) Rotinasgerais::LimitaLarguraColsDBGrid(g, 300);
    NotasForaMensal->Limpa();
    NotasForaMensal->Mostra(NotasForaApuracaoIcmsNivel(*dmarquivos, estab, ano, mes));
    MostraPagina(kMensal);
}

void TFrAuditorias::ApuracaoIcms::MostraMovimentoMesApuracao(const QString& ordem) {
    const QString estab = bancada::TextoAtual(DBGrid89, QStringLiteral("V_CODIGOESTAB"));
    const QString ano = bancada::TextoAtual(DBGrid89, QStringLiteral("ANO"));
    const QString mes = bancada::TextoAtual(DBGrid89, QStringLiteral("MES"));
    if (estab.isEmpty() || ano.isEmpty() || mes.isEmpty()) return;
    // Each side takes the CFOP of its own grid's current row, so the two tabs can show different
    // codes, for example 1102 for entries and 5102 for exits. Unlike the three keys above, these
    // are passed on without being tested.
    const QString cfopEntrada = bancada::TextoAtual(DBGrid89, QStringLiteral("V_CFOP"));
    const QString cfopSaida = bancada::TextoAtual(DBGrid89x, QStringLiteral("CFOP"));
    for (ui::DBGrid* g : {DBGrid90, DBGrid90x}) dmarquivos->LiberaGrade(g);
    DBGrid90->setDataSource(dmarquivos->AudApuracaoIcmsRegs(cfopEntrada, ano, mes, estab, ordem));
    DBGrid90x->setDataSource(dmarquivos->AudApuracaoIcmsSaiRegs(cfopSaida, ano, mes, estab, ordem));
    for (ui::DBGrid* g : {DBGrid90, DBGrid90x}) Rotinasgerais::LimitaLarguraColsDBGrid(g, 300);
    NotasForaMovimento->Limpa();
    // This list is narrowed by the entries CFOP; the exits CFOP plays no part in it.
    NotasForaMovimento->Mostra(NotasForaApuracaoIcmsNivel(*dmarquivos, estab, ano, mes, cfopEntrada));
    MostraPagina(kMovimento);
}

// Shows the register without any filter, unlike the summary, which asks for one month.
// BitBtn116Click calls it again after saving so that the grid shows the change.
void TFrAuditorias::ApuracaoIcms::MostraLancamentosApuracao(const QString& ordem) {
    dmarquivos->LiberaGrade(DBGrid97);
    DBGrid97->setDataSource(dmarquivos->AudCsLancApuraIcms(QString(), QString(), QString(), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid97, 250);
    MostraPagina(kLancamentos);
}

void TFrAuditorias::ApuracaoIcms::MostraTotMensalXmlSaidas() {
    dmarquivos->LiberaGrade(DBGrid70);
    // The XML totals are requested by the establishment's CNPJ, whereas the apportionment queries
    // use its CODIGO.
    DBGrid70->setDataSource(dmarquivos->Xml_BaseTotApuSaidas(servico.Estab.CNPJ));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid70, 300);
    MostraPagina(kXml);
}

// ---------------------------------------------------- previous-balance test

void TFrAuditorias::ApuracaoIcms::Button194Click() {
    // A run of its own: it uses the chosen period but neither the balance option in RadioGroup5
    // nor UltimoResumo, so testing a balance does not alter the summary.
    if (!PeriodoApuracaoOk()) return;
    const QString ano = ComboBox9->currentText();
    const QString mes = QString::number(ComboBox8->currentIndex());
    dmarquivos->LiberaGrade(DBGrid100);
    DBGrid100->setDataSource(dmarquivos->CsApuracaoSaldoIcmsAnterior2(ano, mes));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid100, 200);
    const double saldo = dmarquivos->UltimoSaldoIcmsAnterior(ano, mes);
    Label342->setText(text::TextoParaJanela(QStringLiteral("Período ") + mes + QLatin1Char('/') + ano));
    // Rounded to whole cents for the same reason as in MostraResumoApuracao, then formatted by
    // Valor.
    Label343->setText(text::TextoParaJanela(Valor(std::llround(saldo * 100.0))));
    MostraPagina(kTeste);
}

void TFrAuditorias::ApuracaoIcms::BitBtn122Click() {
    // This test also protects the last line of the method, which dereferences the grid's dataset
    // without checking it.
    if (!TemLinha(DBGrid100)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exporta consulta abaixo"))) return;
    // The dialog belongs to dmarquivos and is held by reference, not created here, so filter,
    // folder and file name are set at each use instead of relying on earlier values.
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    dlg.InitialDir = Rotinasgerais::PastaExportaTxt();
    dlg.FileName = QDir(dlg.InitialDir).filePath(QStringLiteral("ExportaTestaSdoAntApu.txt"));
    if (!dlg.Execute()) return;
    Rotinasgerais::ExportaDataSetTxt(dlg.FileName, *DBGrid100->DataSet(), false);
}

// ---------------------------------------------------------------- postings

void TFrAuditorias::ApuracaoIcms::Button193Click() {
    // If nothing was chosen, the result is not Ok() and the code already typed stays in place.
    const TInfCatApuIcms categoria = JanelaSobDemanda(FrCadastros).SelecionaCatApuIcms();
    if (!categoria.Ok()) return;
    // Of the chosen category, the code alone reaches the database, read from this box on saving.
    // Label340 is there for the user to confirm the description and the DC mark.
    Edit134->setText(categoria.CODIGO);
    Label340->setText(
        text::TextoParaJanela(categoria.DESCRICAO + QStringLiteral(" (") + categoria.DC + QLatin1Char(')')));
}

// Operacao decides which command BitBtn116Click builds: 1 inserts, 2 updates, 3 deletes. Label333
// has to change with it, because its text is what the user is asked to confirm.
void TFrAuditorias::ApuracaoIcms::Adiciona() {
    Operacao = 1;
    Label333->setText(QStringLiteral("INCLUSÃO"));
    // Edit132 is cleared along with the rest because a new posting has no code yet. The
    // establishment is not typed but taken from the one in use.
    for (QLineEdit* e : {Edit132, Edit134, Edit135, Edit136, Edit137}) e->clear();
    Edit133->setText(servico.Estab.CODIGO);
    GroupBox71->show();
    Edit134->setFocus();
}

// Loads the selected posting into the panel; nothing is written until the user saves. Exclui
// depends on this loading as well.
void TFrAuditorias::ApuracaoIcms::Altera() {
    if (bancada::TextoAtual(DBGrid97, QStringLiteral("CODIGO")).isEmpty()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    Operacao = 2;
    Label333->setText(QStringLiteral("ALTERACÃO"));
    // The two arrays run in parallel: column i fills box i. A new field needs an entry at the same
    // position in both, and a larger loop bound.
    const char* const colunas[] = {"CODIGO", "CODESTAB", "CODIGOCATEG", "DATA", "HISTORICO", "VALOR"};
    QLineEdit* edits[] = {Edit132, Edit133, Edit134, Edit135, Edit136, Edit137};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(text::TextoParaJanela(bancada::TextoAtual(DBGrid97, QString::fromLatin1(colunas[i]))));
    GroupBox71->show();
    Edit134->setFocus();
}

// The row is tested here as well as in Altera, because Altera returns nothing: without this test
// Exclui could not tell that no row was loaded and would still switch to exclusion, with an old
// code in the panel.
void TFrAuditorias::ApuracaoIcms::Exclui() {
    if (bancada::TextoAtual(DBGrid97, QStringLiteral("CODIGO")).isEmpty()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    // Altera has to run first. It sets Operacao to 2 and its own caption, and the two lines below
    // replace them; in the opposite order, confirming would update the record instead of deleting
    // it.
    Altera();
    Operacao = 3;
    Label333->setText(QStringLiteral("EXCLUSÃO"));
}

// One button completes all three operations: it confirms, checks the boxes, builds a single
// command as a list of lines, sends it and reloads the register. On a failure the exception leaves
// before the reload and the hiding of the panel, so the user can correct the input and try again.
void TFrAuditorias::ApuracaoIcms::BitBtn116Click() {
    // The caption is part of the question, as in "você está propondo uma EXCLUSÃO. Confirma esta
    // operação".
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + Label333->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBox71->hide();
        return;
    }
    Tdmarquivos& dm = *dmarquivos;
    try {
        // Alterations and exclusions act on the posting loaded into the panel.
        auto chave = [this] {
            // The code is parsed and written out again as a number, so what enters the WHERE is an
            // integer whatever the box held: " 42 " becomes 42, and an empty box throws. Without a
            // valid code no UPDATE or DELETE is built.
            bool ok = false;
            const qlonglong c = Edit132->text().trimmed().toLongLong(&ok);
            if (!ok) throw Erro(QStringLiteral("código do registro inválido: '") + Edit132->text() + QLatin1Char('\''));
            return QString::number(c);
        };
        QStringList l;
        if (Operacao == 3) {
            const QString codigo = chave();
            // Any value other than zero stops the exclusion. This is a plain return, not an
            // exception: the user sees the number of the reason, the panel stays open and the list
            // is not reloaded.
            const int motivo = dm.MotivoNaoExcluirGenerico(codigo);
            if (motivo != 0) {
                ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
                return;
            }
            l << QStringLiteral("DELETE FROM  ") + kTabela << QStringLiteral("WHERE CODIGO = ") + codigo;
        } else if (Operacao == 1 || Operacao == 2) {
            // Every box is checked first; the bad one is named.
            bool ok = false;
            // Parsed although the box is read-only: its text comes from the establishment in use
            // or from the grid, and an empty value must stop here with a clear message rather than
            // leave a gap in the SQL.
            const qlonglong estab = Edit133->text().trimmed().toLongLong(&ok);
            if (!ok) throw Erro(QStringLiteral("Código do Estab. inválido: '") + Edit133->text() + QLatin1Char('\''));
            const int categoria = Edit134->text().trimmed().toInt(&ok);
            if (!ok) {
                Edit134->setFocus();
                throw Erro(QStringLiteral("Código Categoria inválido: '") + Edit134->text() + QLatin1Char('\''));
            }
            // The mask guarantees digits but not a real date; this rejects 31/02/2024 as well as a
            // half-filled box. The focus is set before throwing so that the user lands on the bad
            // field.
            if (!QDate::fromString(Edit135->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
                Edit135->setFocus();
                throw Erro(QStringLiteral("DATA INVÁLIDA no campo Data: '") + Edit135->text() + QLatin1Char('\''));
            }
            // Declared outside the inner try because the literals below need it. That try exists
            // only to move the focus to the value box; the same exception then goes on to the
            // outer handler.
            fb::Decimal valor;
            try {
                valor = Rotinasgerais::ValidaValorDigitado(QStringLiteral("VAlor"), Edit137->text(), 2);
            } catch (...) {
                Edit137->setFocus();
                throw;
            }
            // The command is put together as text, so dates, strings and amounts each pass through
            // the routine that makes a Firebird literal. The order must be that of colunas, since
            // both the INSERT and the UPDATE pair the two lists by position.
            const QStringList literais{
                QString::number(estab), QString::number(categoria),
                Rotinasgerais::TrataDataFirebird(Edit135->text().trimmed()),
                Rotinasgerais::TrataStringFirebird(Edit136->text()),
                Rotinasgerais::TrataNumeroFirebird(relatorios::FormataValorExato(valor.rescaled(-2)))};
            // CODIGO is deliberately not listed: the INSERT adds it in front with a generated
            // value, and the UPDATE uses it only in the WHERE, so the key of a posting does not
            // change.
            const QStringList colunas{QStringLiteral("CODESTAB"), QStringLiteral("CODIGOCATEG"), QStringLiteral("DATA"),
                                      QStringLiteral("HISTORICO"), QStringLiteral("VALOR")};
            if (Operacao == 1) {
                l << QStringLiteral("INSERT INTO ") + kTabela + QStringLiteral(" ( ") << QStringLiteral("CODIGO,");
                // A comma follows every column except the last, giving CODESTAB, CODIGOCATEG,
                // DATA, HISTORICO, and then VALOR without one. The values below follow the same
                // rule.
                for (int i = 0; i < colunas.size(); ++i)
                    l << colunas.at(i) + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
                // The new code is requested only here, once all the boxes have passed, so a
                // rejected input does not ask for one. It comes first to match CODIGO at the head
                // of the column list.
                l << QStringLiteral(") VALUES (") << QString::number(dm.PegaGenProcedure(kTabela)) + QLatin1Char(',');
                for (int i = 0; i < literais.size(); ++i)
                    l << literais.at(i) + (i + 1 < literais.size() ? QStringLiteral(",") : QString());
                l << QStringLiteral(")");
            } else {
                const QString codigo = chave();
                // Each assignment pads the column name to 33 characters before the equals sign,
                // which only lines up the text of the command: VALOR gets 28 spaces.
                l << QStringLiteral("UPDATE ") + kTabela << QStringLiteral("SET");
                for (int i = 0; i < colunas.size(); ++i)
                    l << colunas.at(i).leftJustified(33, QLatin1Char(' ')) + QStringLiteral("= ") + literais.at(i) +
                             (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
                l << QStringLiteral("WHERE CODIGO = ") + codigo;
            }
        } else {
            // Reached if the panel is confirmed with Operacao holding something other than 1, 2 or
            // 3; no command is sent in that case.
            throw Erro(QStringLiteral("operação inválida: (") + QString::number(Operacao) + QLatin1Char(')'));
        }
        // The single point where the database is changed, common to the three operations;
        // everything before it only checks and builds text.
        dm.EnviaComandoDb(l);
    } catch (const std::exception& e) {
        // The panel stays open with what was typed.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: ") + consulta::TextoDoErro(e));
    }
    // Reached only when the command went through. The register is read again first, so the change
    // is visible by the time the panel closes.
    MostraLancamentosApuracao(QString());
    GroupBox71->hide();
}
