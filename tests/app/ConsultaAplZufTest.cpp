// The application query window's ZUF pages over temporary application and
// audit databases filled here: the menu of queries about the current
// taxpayer (registration 111; 222 is another taxpayer's), its partial DAEs
// with their total and the transport of DAEs into the audit, and the
// imported notices with their drill-down into one notice and its
// instalments.

#include "../db/query/AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Decodes as UTF-8, so accented literals such as "ARRECADAÇÃO" compare equal to the window's text.
QString U(const char* s) { return QString::fromUtf8(s); }

// Base fixture of these tests: it points the global data modules at the test's own and puts them
// back afterwards, together with a copy of the global service record. The window is built last and
// destroyed first, so it lives wholly inside that swap.
class ConsultaZufApl : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        audAnterior = dmarquivos;
        aplAnterior = dmarquivosapl;
        dmarquivos = &dm;
        dmarquivosapl = &dmApl;
        servicoAnterior = servico;
        // Makes 111 the current taxpayer, and the tests that pass the global record on depend on
        // it. The copy taken just before undoes this in TearDown.
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("111");
        janela = std::make_unique<TFrConsultaApl>();
    }
    void TearDown() override {
        // The window goes while the globals still point to the test's modules; restoring them
        // first would let its destructor run against the previous ones.
        janela.reset();
        servico = servicoAnterior;
        dmarquivos = audAnterior;
        dmarquivosapl = aplAnterior;
        Auditoria::TearDown();
    }
    void SqlApl(const QString& s) { Sql(apl, s); }
    void SqlApl(const char* s) { Sql(apl, QString::fromUtf8(s)); }
    // What the user does while the window is shown.
    void Roteiro(std::function<void(TFrConsultaApl&)> acao) {
        // Replaces the modal display with a direct call of the script, so a ConsultaZuf or
        // ConsultaAutos call runs it to its end before returning. The function stays in the window
        // until the next Roteiro, so whatever a script captures by reference must still exist when
        // the query method is called. An ASSERT inside a script leaves the script alone, not the
        // test.
        janela->MostraModal = [this, acao] {
            acao(*janela);
            return janela->result();
        };
    }
    // Null when the grid has no data source, which is how a list that was given back shows up.
    fb::Query* Lista(ui::DBGrid* g) { return g->dataSource() ? g->dataSource()->DataSet() : nullptr; }
    // Reads one column of the whole list in row order. A grid without a list gives "<sem lista>",
    // so it can't be mistaken for a list that is open with no rows.
    QStringList Valores(ui::DBGrid* g, const char* campo) {
        QStringList r;
        fb::Query* q = Lista(g);
        if (!q) return {"<sem lista>"};
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QLatin1String(campo)).AsString();
        // The walk leaves the cursor at the end, so the row is put back for actions that work on
        // the current one; an empty list has no row to return to.
        if (linha > 0) q->setRecNo(linha);
        return r;
    }
    // The widest column after the limit.
    static int MaisLarga(ui::DBGrid* g) {
        int r = 0;
        for (int i = 0; i < g->ColumnCount(); ++i) {
            // A negative width means the column has none of its own and is drawn at the grid's
            // default, so that one is measured instead.
            const int w = g->Column(i).Width();
            r = std::max(r, w < 0 ? g->DefaultColumnWidth(i) : w);
        }
        return r;
    }

    std::unique_ptr<TFrConsultaApl> janela;
    Tdmarquivos* audAnterior = nullptr;
    Tdmarquivosapl* aplAnterior = nullptr;
    TInfServico servicoAnterior;
    ReceitasAntecPadrao receitas;
};

// ------------------------------------------------------------- ZUF menu

class MenuZuf : public ConsultaZufApl {
protected:
    void SetUp() override {
        ConsultaZufApl::SetUp();
        if (HasFatalFailure()) return;
        // Pairs of group and registration. Taxpayer 222 repeats group 0, so a query that forgot to
        // filter by registration would show an extra "0".
        const char* grupos[][2] = {{"0", "111"}, {"1", "111"}, {"0", "222"}};
        for (const auto& g : grupos) {
            // The same three values, for example "0, 111, 1", start the row in all three tables;
            // the last is CODIGOIMP.
            const QString v = QStringLiteral("%1, %2, 1").arg(QLatin1String(g[0]), QLatin1String(g[1]));
            SqlApl(QStringLiteral("INSERT INTO ZUF_CONTRIB_GR_REC (CODGRUPO, INSCRICAO, CODIGOIMP) VALUES (") + v +
                   ")");
            SqlApl(QStringLiteral("INSERT INTO ZUF_CONTRIB_REC (CODGRUPO, INSCRICAO, CODIGOIMP, CODRECEITA) VALUES (") +
                   v + ", 2175)");
            SqlApl(QStringLiteral("INSERT INTO ZUF_ARREC_CONTRIB_PGM (CODGRUPO, INSCRICAO, CODIGOIMP) VALUES (") + v +
                   ")");
        }
        // DAEs 1 to 3 partial anticipation of 2021, 4 total anticipation of
        // 2021, 5 partial of 2020, 6 another taxpayer's; the history has
        // two of 111 and one of 222.
        const char* daes[][5] = {
            {"1", "111", "05/03/2021", "2175", "100.10"}, {"2", "111", "10/04/2021", "2175", "200.20"},
            {"3", "111", "11/05/2021", "2175", "0.01"},   {"4", "111", "12/05/2021", "1145", "50"},
            {"5", "111", "10/01/2020", "2175", "7"},      {"6", "222", "01/02/2021", "2175", "9"}};
        // The 2021 partial values add up to 100.10 + 200.20 + 0.01 = 300.31, where a lost cent
        // would show. Each date is valid with either the day or the month first and keeps its
        // year, so the year filter doesn't depend on how the database reads it. The long
        // description forces the column to be cut at the width limit.
        for (const auto& d : daes)
            SqlApl(
                QStringLiteral("INSERT INTO ZUF_DAE (CODDAE, INSCRICAO, DATA1, CODRECEITA, COMPETENCIA, VALOR_PRINC, "
                               "DESC_RECEITA, CODIGOIMP) VALUES (%1, %2, '%3', %4, '3/2021', %5, "
                               "'RECEITA DE TESTE COM UMA DESCRICAO BEM LONGA PARA ALARGAR A COLUNA', 1)")
                    .arg(QLatin1String(d[0]), QLatin1String(d[1]), QLatin1String(d[2]), QLatin1String(d[3]),
                         QLatin1String(d[4])));
        // Each text fills two columns at once, CODDAE and INSCRICAO.
        for (const char* h : {"1, 111", "2, 111", "3, 222"})
            SqlApl(QStringLiteral("INSERT INTO ZUF_DAE_HISTORICO (CODDAE, INSCRICAO, DATA1, CODRECEITA, COMPETENCIA, "
                                  "VALOR_PRINC, CODIGOIMP) VALUES (%1, '05/03/2021', 2175, '3/2021', 1, 1)")
                       .arg(QLatin1String(h)));
        SqlApl(
            "INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, NOME, CODIGOIMP) VALUES ('111', "
            "'CONTRIBUINTE COM UM NOME BEM COMPRIDO PARA A COLUNA DO ECF', 1)");
        // Equipment 9 belongs to 111 and 8 to 222, so the list must show 9 alone.
        SqlApl(
            "INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM, CODIGOIMP) VALUES (111, 9, 1, 1)");
        SqlApl(
            "INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM, CODIGOIMP) VALUES (222, 8, 1, 1)");
    }
    // The month and year dialog answering with the year at that position
    // ("SELECIONE O ANO", 2020, 2021, "TODOS OS ANOS"), or cancelled (-1).
    void MesAno(int ano) {
        // Fixes the years offered, so the positions passed to MesAno don't depend on the data.
        dlg.PreenchePeriodoAnos = [](QStringList& anos) {
            anos << "2020"
                 << "2021";
        };
        FrDlgMesAnoFis2 = &dlg;
        // The dialog blocks the click that opens it, so the answer is queued beforehand and runs
        // in the dialog's own event loop. It fires once: MesAno must be called again before each
        // click that asks for the year.
        QTimer::singleShot(0, [this, ano] {
            if (ano < 0) {
                dlg.reject();
                return;
            }
            // The last month entry is picked because these tests vary the year alone.
            dlg.ComboBoxMes->setCurrentIndex(dlg.ComboBoxMes->count() - 1);
            dlg.ComboBoxAno->setCurrentIndex(ano);
            dlg.BitBtn2->click();
        });
    }
    void TearDown() override {
        // The global must stop pointing to dlg before the fixture, and dlg with it, is destroyed.
        FrDlgMesAnoFis2 = dlgAnterior;
        ConsultaZufApl::TearDown();
    }
    TFrDlgMesAnoFis2 dlg;
    // Initialised when the fixture is built, before any MesAno call changes the global.
    TFrDlgMesAnoFis2* dlgAnterior = FrDlgMesAnoFis2;
};

}  // namespace

// Each button lists its query for registration 111 on its sub-page with
// the width limit, and "&Retorna" gives the list back and shows the menu.
TEST_F(MenuZuf, EachQueryListsTheCurrentRegistrationAndReturnsToTheMenu) {
    // A largura of 0 means the exact width isn't checked, just the upper limit.
    struct Caso {
        int consulta;
        const char* titulo;
        const char* campo;
        QStringList esperado;
        int largura;
    };
    const Caso casos[] = {
        {TFrConsultaApl::ZufGrupoReceita, "ZUF - GRUPO RECEITA CONTRIBUINTES", "CODGRUPO", {"0", "1"}, 0},
        // Group 0 only.
        {TFrConsultaApl::ZufReceita, "RECEITA CONTRIBUINTE", "CODGRUPO", {"0"}, 0},
        {TFrConsultaApl::ZufArrecadacao, "ARRECADAÇÃO CONTRIBUINTE PGM", "CODGRUPO", {"0", "1"}, 0},
        {TFrConsultaApl::ZufDaeHistorico, "TABELA DAE HISTORICO", "CODDAE", {"1", "2"}, 0},
        {TFrConsultaApl::ZufDaes, "Consulta Daes Contribuintes", "CODDAE", {"5", "1", "2", "3", "4"}, 150},
        {TFrConsultaApl::ZufEcf, "CONSULTA ECF´s DO CONTRIBUINTE", "COD_ECF_EQUIP", {"9"}, 250},
    };
    // Filled while the window "is shown" and counted after it closes, which proves that the script
    // ran through all six cases.
    QStringList vistos;
    Roteiro([&](TFrConsultaApl& j) {
        EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(4));
        EXPECT_EQ(j.PageControl4->ActivePageIndex(), 0);
        EXPECT_FALSE(j.PageControl4->TabsVisible());
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.titulo);
            j.BotoesZuf[c.consulta]->click();
            ASSERT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
            // Page 0 is the menu, so the query numbered n has page n + 1.
            EXPECT_EQ(j.PageControl4->ActivePageIndex(), c.consulta + 1);
            EXPECT_EQ(j.TitulosZuf[c.consulta]->text(), U(c.titulo));
            ui::DBGrid* g = j.GradesZuf[c.consulta];
            QStringList v = Valores(g, c.campo);
            // The order of the DAEs isn't part of this test, so both sides are sorted as text.
            if (c.consulta == TFrConsultaApl::ZufDaes) std::sort(v.begin(), v.end());
            QStringList esperado = c.esperado;
            if (c.consulta == TFrConsultaApl::ZufDaes) std::sort(esperado.begin(), esperado.end());
            EXPECT_EQ(v, esperado);
            // A long text column is cut at the page's width; the others
            // stay within it.
            if (c.largura) EXPECT_EQ(MaisLarga(g), c.largura);
            EXPECT_LE(MaisLarga(g), c.consulta == TFrConsultaApl::ZufEcf ? 250 : 150);
            // One query is in use per open list; a higher number would mean that an earlier case
            // had not given its own back.
            EXPECT_EQ(dmApl.pool().Ocupados(), 1);
            j.RetornasZuf[c.consulta]->click();
            EXPECT_EQ(j.PageControl4->ActivePageIndex(), 0);
            EXPECT_EQ(g->dataSource(), nullptr);
            vistos << c.titulo;
        }
        EXPECT_FALSE(j.BtDaesAntecTotal->isEnabled());
        // A list left open is given back when the window closes.
        j.BotoesZuf[TFrConsultaApl::ZufEcf]->click();
        j.Retorna(4)->click();
    });
    // A changed copy is passed, with the global left as it is, so the heading compared below must
    // come from the argument.
    TInfServico s = servico;
    s.Estab.NOME = QStringLiteral("ESTAB DO TESTE");
    janela->ConsultaZufContribuinteAtual(s);
    EXPECT_EQ(vistos.size(), 6);
    EXPECT_EQ(janela->LabelCabecalho->text(), s.TextoServico());
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

// The partial DAEs of the year asked: their principal summed exactly; a year
// without any gives zero; a cancelled dialog queries nothing; without a
// revenue code the query's message and the menu stays.
TEST_F(MenuZuf, PartialDaesAreTotalledForTheYearAsked) {
    Roteiro([&](TFrConsultaApl& j) {
        QPushButton* parcial = j.BotoesZuf[TFrConsultaApl::ZufDaesParcial];
        ui::DBGrid* g = j.GradesZuf[TFrConsultaApl::ZufDaesParcial];
        // Cancelling comes first, while the menu is up and no list has been opened, so the
        // untouched state can be checked exactly.
        MesAno(-1);
        parcial->click();
        EXPECT_EQ(j.PageControl4->ActivePageIndex(), 0);
        EXPECT_EQ(g->dataSource(), nullptr);
        EXPECT_EQ(dmApl.pool().Ocupados(), 0);

        MesAno(2);
        parcial->click();
        EXPECT_EQ(j.PageControl4->ActivePageIndex(), TFrConsultaApl::ZufDaesParcial + 1);
        QStringList v = Valores(g, "CODDAE");
        std::sort(v.begin(), v.end());
        // DAE 4 is left out by its revenue code, 5 by its year and 6 by its taxpayer.
        EXPECT_EQ(v, QStringList({"1", "2", "3"}));
        EXPECT_EQ(j.LabelTotalDaesParcial->text(), "Total do valor principal: 300,31");
        j.RetornasZuf[TFrConsultaApl::ZufDaesParcial]->click();

        // 2020 lists DAE 5 only; "TODOS OS ANOS" is year 0, with none.
        MesAno(1);
        parcial->click();
        EXPECT_EQ(Valores(g, "CODDAE"), QStringList{"5"});
        EXPECT_EQ(j.LabelTotalDaesParcial->text(), "Total do valor principal: 7,00");
        MesAno(3);
        // Clicked with the 2020 list still open. The count of 0 after the return below shows that
        // the replaced list was given back too.
        parcial->click();
        // An empty result, not "<sem lista>": the query did open, with no rows.
        EXPECT_EQ(Valores(g, "CODDAE"), QStringList());
        EXPECT_EQ(j.LabelTotalDaesParcial->text(), "Total do valor principal: 0,00");
        j.RetornasZuf[TFrConsultaApl::ZufDaesParcial]->click();
        EXPECT_EQ(dmApl.pool().Ocupados(), 0);

        Geralbrevanton::ReceitasAntecParcial.clear();
        MesAno(2);
        parcial->click();
        EXPECT_EQ(dialogos.messages().size(), 1);
        EXPECT_EQ(j.PageControl4->ActivePageIndex(), 0);
        EXPECT_EQ(dmApl.pool().Ocupados(), 0);
        j.Retorna(4)->click();
    });
    janela->ConsultaZufContribuinte(servico);
}

// "Transporta do ZUF para a Empresa" copies the listed DAEs into the audit;
// the second time it reports the earlier transfers.
TEST_F(MenuZuf, TransportingTheDaesTwiceReportsTheEarlierTransfers) {
    // Counts every row of the audit's DAE table with a query of its own, so it checks the database
    // and not the message.
    auto contaDaes = [this] {
        fb::Query q(aud);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD000_DAE"));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    Roteiro([&](TFrConsultaApl& j) {
        j.BotoesZuf[TFrConsultaApl::ZufDaes]->click();
        j.BtTransportaDaes->click();
        ASSERT_EQ(dialogos.messages().size(), 1);
        // Five are the DAEs of 111, whatever their year or revenue code. Just the start of the
        // message is compared.
        EXPECT_TRUE(dialogos.messages()[0].startsWith(U("concluído\ntransportados: 5,"))) << dialogos.messages()[0];
        EXPECT_EQ(contaDaes(), 5);
        j.BtTransportaDaes->click();
        ASSERT_EQ(dialogos.messages().size(), 2);
        EXPECT_TRUE(dialogos.messages()[1].startsWith(
            U("concluído, porém existem transferências feitas anteriormente\ntransportados: 0, já existentes: 5")))
            << dialogos.messages()[1];
        // Still 5: the second transport added no duplicates.
        EXPECT_EQ(contaDaes(), 5);
        j.Retorna(4)->click();
    });
    janela->ConsultaZufContribuinte(servico);
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

// ---------------------------------------------------------------- autos

namespace {

class AutosZuf : public ConsultaZufApl {
protected:
    void SetUp() override {
        ConsultaZufApl::SetUp();
        if (HasFatalFailure()) return;
        // AI-1: two equal history lines, control, occurrence and two
        // instalments with one payment; AI-2: one history line and its
        // control.
        Linha("I04_AUTO_HIST", 1, "'AI-1', 'X'");
        Linha("I04_AUTO_HIST", 2, "'AI-1', 'X'");
        Linha("I04_AUTO_HIST", 3, "'AI-2', 'Y'");
        Linha("I06_AUTO_OCORRENCIA", 1, "'AI-1', '1', 'OCORRIDA'");
        Linha("I01_AUTO_PARCETO", 1, "'AI-1', '1', 'ACORDO'");
        Linha("I14_AUTO_PARCETO_PARC", 1, "'AI-1', '1', 'PARCELA 1'");
        Linha("I14_AUTO_PARCETO_PARC", 2, "'AI-1', '2', 'PARCELA 2'");
        Linha("I13_AUTO_PARCETO_PGTO", 1, "'AI-1', '1', 'PAGA'");
        // Written out because this table's key column is NUMERO_AI_DE and doesn't follow the
        // numbered names that Linha builds.
        SqlApl("INSERT INTO I00_AUTO_CADCTRL (NUMERO_AI_DE, CAMPO02, CODIGOIMP) VALUES ('AI-1', 4, 1)");
        SqlApl("INSERT INTO I00_AUTO_CADCTRL (NUMERO_AI_DE, CAMPO02, CODIGOIMP) VALUES ('AI-2', 5, 1)");
    }
    void Linha(const char* tabela, int id, const char* valores) {
        // The number of columns comes from the commas: "'AI-1', '1', 'PAGA'" has two, so CAMPO01
        // to CAMPO03 are filled. A comma inside a text value would be counted as well.
        const int n = QString::fromLatin1(valores).count(QLatin1Char(',')) + 1;
        QStringList campos;
        for (int i = 1; i <= n; ++i) campos << QStringLiteral("CAMPO%1").arg(i, 2, 10, QLatin1Char('0'));
        SqlApl(QStringLiteral("INSERT INTO %1 (ID, CODIGOIMP, %2) VALUES (%3, 1, %4)")
                   .arg(QLatin1String(tabela), campos.join(", "))
                   .arg(id)
                   .arg(QLatin1String(valores)));
    }
    // Returns -1 for a grid without a list, to tell it from an open list with 0 rows.
    static int Linhas(ui::DBGrid* g) { return g->dataSource() ? g->dataSource()->DataSet()->RecordCount() : -1; }
};

}  // namespace

TEST_F(AutosZuf, TheNoticeAndItsInstalmentsOpenOnTheirTabsAndEveryListIsGivenBack) {
    using J = TFrConsultaApl;
    Roteiro([&](TFrConsultaApl& j) {
        EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(29));
        EXPECT_EQ(j.Titulo(29)->text(), "AUTOS E DENUNCIAS PELO ZUF");
        EXPECT_EQ(j.PageControl29->ActivePageIndex(), J::AbaHistoricos);
        EXPECT_TRUE(j.PageControl29->TabsVisible());
        EXPECT_FALSE(j.PageControl29->isTabVisible(J::AbaProcesso));
        EXPECT_FALSE(j.PageControl29->isTabVisible(J::AbaParcelamento));
        // The seven lists of every notice.
        EXPECT_EQ(dmApl.pool().Ocupados(), 7);
        // AI-1 has two equal lines and AI-2 one; the notices' own tab below shows all three
        // ungrouped.
        EXPECT_EQ(Valores(j.GradesAutos[J::AbaHistoricos], "QTE"), QStringList({"2", "1"}));
        EXPECT_EQ(Linhas(j.GradesAutos[J::AbaControle]), 2);
        EXPECT_EQ(Linhas(j.GradesAutos[J::AbaAutos]), 3);
        EXPECT_EQ(Linhas(j.GradesAutos[J::AbaOcorrencias]), 1);
        EXPECT_EQ(Linhas(j.GradesParcelamentosTodos[0]), 1);
        EXPECT_EQ(Linhas(j.GradesParcelamentosTodos[1]), 2);
        EXPECT_EQ(Linhas(j.GradesParcelamentosTodos[2]), 1);

        // AI-2 on its tab: its four lists.
        fb::Query* h = Lista(j.GradesAutos[J::AbaHistoricos]);
        // AbreAvisoClick opens the notice on the current row, so the cursor is placed first. The
        // histories stay open during the drill-down, which is why h can be used again for AI-1.
        ASSERT_TRUE(h->Locate("NUMERO", "AI-2"));
        j.AbreAvisoClick();
        EXPECT_TRUE(j.PageControl29->isTabVisible(J::AbaProcesso));
        EXPECT_EQ(j.PageControl29->ActivePageIndex(), J::AbaProcesso);
        EXPECT_EQ(Valores(j.GradesProcesso[0], "NUMERO"), QStringList{"AI-2"});
        EXPECT_EQ(Valores(j.GradesProcesso[1], "NUMERO_AI_DE"), QStringList{"AI-2"});
        EXPECT_EQ(Linhas(j.GradesProcesso[2]), 1);
        EXPECT_EQ(Linhas(j.GradesProcesso[3]), 0);
        // The 7 general lists plus the 4 of the notice; going back returns to 7.
        EXPECT_EQ(dmApl.pool().Ocupados(), 11);
        j.BtRetornaAviso->click();
        EXPECT_EQ(j.PageControl29->ActivePageIndex(), J::AbaHistoricos);
        EXPECT_FALSE(j.PageControl29->isTabVisible(J::AbaProcesso));
        EXPECT_EQ(dmApl.pool().Ocupados(), 7);

        // AI-1, then its instalments, then back to the same notice.
        ASSERT_TRUE(h->Locate("NUMERO", "AI-1"));
        j.AbreAvisoClick();
        j.BtParcelamento->click();
        EXPECT_TRUE(j.PageControl29->isTabVisible(J::AbaParcelamento));
        EXPECT_EQ(j.PageControl29->ActivePageIndex(), J::AbaParcelamento);
        EXPECT_EQ(j.PageControl29Parcelamento->ActivePageIndex(), 0);
        EXPECT_EQ(Linhas(j.GradesParcelamento[1]), 1);
        EXPECT_EQ(Valores(j.GradesParcelamento[2], "CAMPO02"), QStringList({"1", "2"}));
        EXPECT_EQ(Linhas(j.GradesParcelamento[3]), 1);
        EXPECT_EQ(Valores(j.GradesParcelamento[4], "NUMERO_AI_DE"), QStringList{"AI-1"});
        // The notice's 11 plus 5 for its instalments. The payments grid has one row although there
        // are two instalments, since just the first was paid.
        EXPECT_EQ(dmApl.pool().Ocupados(), 16);
        j.BtRetornaParcelamento->click();
        EXPECT_EQ(j.PageControl29->ActivePageIndex(), J::AbaProcesso);
        EXPECT_FALSE(j.PageControl29->isTabVisible(J::AbaParcelamento));
        // Going back closes the instalments alone; the notice's four lists stay open on AI-1.
        EXPECT_EQ(Valores(j.GradesProcesso[0], "NUMERO"), QStringList{"AI-1"});
        EXPECT_EQ(dmApl.pool().Ocupados(), 11);

        // The agreements' own "&Retorna" goes to the histories.
        j.BtParcelamento->click();
        j.BtRetornaParcelamentos->click();
        EXPECT_EQ(j.PageControl29->ActivePageIndex(), J::AbaHistoricos);
        EXPECT_FALSE(j.PageControl29->isTabVisible(J::AbaParcelamento));
        // Two fewer than the 16 counted with the instalments open, so this way back leaves some
        // drill-down lists in use. Closing the window has to give those back, as the count of 0
        // after the call checks.
        EXPECT_EQ(dmApl.pool().Ocupados(), 14);
        j.Retorna(29)->click();
    });
    janela->ConsultaAutosDenuncias();
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    // Entered again: the drill-down tabs are hidden again.
    Roteiro([&](TFrConsultaApl& j) {
        EXPECT_FALSE(j.PageControl29->isTabVisible(J::AbaProcesso));
        EXPECT_FALSE(j.PageControl29->isTabVisible(J::AbaParcelamento));
        EXPECT_EQ(dmApl.pool().Ocupados(), 7);
    });
    janela->ConsultaAutosDenuncias();
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}
