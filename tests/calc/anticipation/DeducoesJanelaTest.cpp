// The deduction register window as the audit workbench uses it: the entry
// operations (page shown first, panels in the anticipation colours, rows
// given back once the window closes), Esc, the buttons to windows not built,
// a panel left open across showings; and the two record classes of the
// register unit. Each page is also kept as a picture for review.

#include "DeducoesTeste.h"
#include "queries/TFrConsultaApl.h"

#include "calc/anticipation/TFrConsultas2.h"

#include "records/Geralbrevanton.h"
#include "records/TCadGnre.h"
#include "records/TInfCadastros.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QFrame>

using registros::CadastroPagina;

namespace {

// Reads the colour from the widget's palette, so nothing has to be painted on a screen first.
QColor Cor(QWidget* w) { return w->palette().color(QPalette::Window); }

// Fixture for tests of the whole window. It gives the partial DAE, AI/NF, statement and
// retained-at-source lists one row each, and keeps the two anticipation colours to put them back
// afterwards. The tests replace MostraModal with a function that acts while the window counts as
// shown and returns the closing result.
class JanelaDeducoes : public Deducoes {
protected:
    void SetUp() override {
        Deducoes::SetUp();
        // The colours are static members shared by the whole process. Without saving and restoring
        // them, the red and blue set by one test would carry over into the next.
        cores_ = {Geralbrevanton::CorTelaAntParcial, Geralbrevanton::CorTelaAntTotal};
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) "
            "VALUES (1, 1, 'DAE PARCIAL', 1, 2024, 10, 1)");
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'AI 1', '2024-02-01', 'AUTO')");
        // This partial statement of 12.5 and the total one of 7 below both belong to document 1,
        // so its statements page has a row in each list.
        Sql("INSERT INTO AUD121_AI_NF_ANTPARC (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (1, 1, 2024, 1, 12.5)");
        Sql("INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (1, 1, 2024, 2, 7)");
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (1, 'RET', 2024, 1, 3, 'A1')");
    }
    void TearDown() override {
        Geralbrevanton::CorTelaAntParcial = cores_.first;
        Geralbrevanton::CorTelaAntTotal = cores_.second;
        Deducoes::TearDown();
    }
    // Saves a picture of the window as it is now.
    void Fotografa(const QString& nome) {
        // A fixed size makes pictures from different runs comparable.
        janela->resize(1280, 860);
        janela->FormShow();
        // grab renders the window even when it is not on the screen. ASSERT_TRUE leaves this
        // helper alone when it fails; the calling test goes on.
        ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/deducoes_") + nome +
                                        QStringLiteral(".png")));
    }
    std::pair<int, int> cores_;
};

// Runs each entry operation with a hook in place of the modal loop. Page, sub-page and binding are
// noted inside the hook, because the list is released once the entry returns.
TEST_F(JanelaDeducoes, EachEntryOperationShowsItsFirstPageAndGivesItsRowsBackOnClosing) {
    struct Caso {
        int (TFrCadastros3::*entrada)();
        const char* pagina;
        const char* subPagina;  // empty: a page without sub-pages
        // A null member pointer must be tested before it is applied to the window, as is done
        // below.
        CadastroPagina* TFrCadastros3::*lista;  // bound while shown (null: a choice page)
    };
    const Caso casos[] = {
        {&TFrCadastros3::MostraDaesAcatados, "TabSheet1", "TabSheet1_1", nullptr},
        {&TFrCadastros3::MostraGnresAcatados, "TabSheet2", "TabSheet2_1", nullptr},
        {&TFrCadastros3::MostraAutosNotifLavrados, "TabSheet3", "TabSheet3_1", &TFrCadastros3::PaginaAiNf},
        {&TFrCadastros3::MostraDenunciasApresentadas, "TabSheet4", "TabSheet4_1", &TFrCadastros3::PaginaDenExp},
        {&TFrCadastros3::MostraOutrosAbatimentos, "TabSheet5", "TabSheet5_1", nullptr},
    };
    for (const Caso& c : casos) {
        QString pagina, subPagina;
        bool ligada = false;
        janela->MostraModal = [&] {
            pagina = janela->PageControl1->ActivePage()->objectName();
            // The search gives null for a page without sub-pages, and the noted name then stays
            // empty.
            auto* sub = janela->PageControl1->ActivePage()->findChild<ui::PageControl*>();
            subPagina = sub ? sub->ActivePage()->objectName() : QString();
            ligada = c.lista && (janela.get()->*c.lista)->Grade->dataSource() != nullptr;
            Fotografa(QString::fromLatin1(c.pagina));
            // The value 2 is the result Esc also gives, so the entry sees a cancelled window.
            return 2;
        };
        (janela.get()->*c.entrada)();
        EXPECT_EQ(pagina, c.pagina);
        EXPECT_EQ(subPagina, c.subPagina);
        EXPECT_EQ(ligada, c.lista != nullptr) << c.pagina;
        if (c.lista) EXPECT_EQ((janela.get()->*c.lista)->Grade->dataSource(), nullptr) << c.pagina;
    }

    // The retained-at-source register: the kind list filled, the list bound
    // while shown; no control closes with OK, so the record is empty.
    bool ligada = false;
    int linhas = 0;
    janela->MostraModal = [&] {
        ligada = janela->PaginaAtRetFonte->Grade->dataSource() != nullptr;
        linhas = janela->ComboTipoRet->count();
        Fotografa(QStringLiteral("TabSheet8"));
        return 2;
    };
    // The hook closes with 2, so the record comes back with Ok false and code 0 although a row was
    // in the list.
    const TCadAtRetFonte r = janela->SelecionaIcmsRetidoFonte();
    EXPECT_TRUE(ligada);
    EXPECT_EQ(linhas, 6);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_EQ(janela->PaginaAtRetFonte->Grade->dataSource(), nullptr);
}

// The colours are changed after the window was created, so the panels can match only if each entry
// operation reads them again. Partial panels must take the first colour and total panels the
// second.
TEST_F(JanelaDeducoes, PanelsTakeTheAnticipationColoursCurrentWhenTheEntryRuns) {
    Geralbrevanton::CorTelaAntParcial = 0x0000FF;  // red, red in the low byte
    Geralbrevanton::CorTelaAntTotal = 0xFF0000;    // blue
    // The hook returns at once, since the colours stay on the panels after closing and can be read
    // then.
    janela->MostraModal = [] { return 2; };
    janela->MostraDaesAcatados();
    // The casts give the braced list a single element type; the panels and titles are reached
    // through members of different kinds.
    for (QWidget* w : {static_cast<QWidget*>(janela->Panel38), static_cast<QWidget*>(janela->Panel44),
                       static_cast<QWidget*>(janela->PaginaDaeParc->Titulo)})
        EXPECT_EQ(Cor(w), QColor(Qt::red)) << w->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(janela->Panel39), static_cast<QWidget*>(janela->PaginaGnreTotal->Titulo)})
        EXPECT_EQ(Cor(w), QColor(Qt::blue)) << w->objectName().toStdString();
    janela->MostraOutrosAbatimentos();
    EXPECT_EQ(Cor(janela->Panel22), QColor(Qt::red));
    EXPECT_EQ(Cor(janela->PaginaAtOutrosAbat->Titulo), QColor(Qt::blue));
    janela->MostraAutosNotificacoes();
    EXPECT_EQ(Cor(janela->PaginaAntParcAiNf->Titulo), QColor(Qt::red));
    EXPECT_EQ(Cor(janela->PaginaAntTotalAiNf->Titulo), QColor(Qt::blue));
}

// Shows the window twice. The first showing is left by Esc with an alteration open, and the second
// completes that same alteration, so closing must neither discard the panel nor lose which row it
// holds.
TEST_F(JanelaDeducoes, EscClosesAsCancelledAndAPanelLeftOpenCompletesItsOperationLater) {
    janela->MostraModal = [this] {
        janela->PaginaDaeParc->Operacao(2);  // alteration of row 1, left open
        janela->FormKeyPress(QChar(27));
        return janela->result();
    };
    // The list is opened before the entry operation so that row 1 is at hand when the hook starts
    // the alteration.
    janela->AbreCadDaeAntParc(QString());
    janela->MostraDaesAcatados();
    EXPECT_EQ(janela->result(), 2);
    // Shown again: the list is chosen again and the panel still holds the alteration.
    janela->MostraModal = [this] {
        // The window starts on the choice page again, so the partial list has to be chosen before
        // its panel can be used. The alter button is not pressed a second time.
        Clica("Button52");
        EXPECT_TRUE(Aberto(janela->PaginaDaeParc));
        janela->PaginaDaeParc->Edit("VALOR")->setText(QStringLiteral("11,25"));
        dialogos.answerYes();
        Clica("BitBtn2");
        return 2;
    };
    janela->MostraDaesAcatados();
    // The new amount landed on row 1, so the save was still an alteration and not an addition.
    EXPECT_EQ(Linhas("SELECT VALOR FROM AUD101_ANTDAE WHERE CODIGO = 1"), QStringList{"11,25"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Both "Consulta ZUF" (list sub-page and total statement panel) open the
// imported notices of the application query window.
TEST_F(JanelaDeducoes, BothZufButtonsOpenTheImportedNoticesPage) {
    TFrConsultaApl consulta;
    TFrConsultaApl* anterior = FrConsultaApl;
    // The buttons reach the query window through this global pointer, so the local window with its
    // own hook takes that place during the clicks.
    FrConsultaApl = &consulta;
    QStringList vistos;
    consulta.MostraModal = [&] {
        // ActivePageIndex counts from 0, while Titulo and Retorna take page numbers from 1.
        const int pagina = consulta.PageControl1->ActivePageIndex() + 1;
        vistos << consulta.Titulo(pagina)->text();
        consulta.Retorna(pagina)->click();
        return consulta.result();
    };
    for (const char* nome : {"Button90", "Button89"}) {
        QPushButton* b = Botao(nome);
        ASSERT_NE(b, nullptr) << nome;
        ASSERT_TRUE(b->isEnabled()) << nome;
        EXPECT_EQ(b->text(), "Consulta ZUF");
        b->click();
    }
    FrConsultaApl = anterior;
    // One title per button, both the same, so each click opened the query window exactly once and
    // on the right page.
    EXPECT_EQ(vistos, QStringList(2, QStringLiteral("AUTOS E DENUNCIAS PELO ZUF")));
    // No connection may remain in use after the query window has closed.
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Adds a second document with a total statement, so the query has to join statements of both types
// and of more than one document. The results are copied into locals inside the hook, because the
// window is deleted before they are compared.
TEST_F(JanelaDeducoes, ConsultaTodosDemDebListsEveryDebitStatementInTheQueryWindow) {
    Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) "
        "VALUES (7, 1, '2024/77', '2024-05-02', 'AUTO 77')");
    Sql("INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (70, 7, 2024, 4, 123.45)");
    TFrConsultas2& consulta = JanelaConsultas2();
    QStringList linhas;
    bool pagina = false;
    consulta.MostraModal = [&] {
        pagina = consulta.PageControl1->ActivePage() == consulta.TabSheet(21);
        linhas = Grade(consulta.DBGrid36, {"CODIGO", "VLR_DEBITO", "ORIGEM_TEXTO3"});
        // Sorting removes any dependence on the order of the query. As text, 1|12,5 comes before
        // 1|7, and 70 comes last.
        linhas.sort();
        return 2;
    };
    QPushButton* b = Botao("Button77");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled());
    b->click();
    delete FrConsultas2;
    EXPECT_TRUE(pagina);
    // The fixture's statements of both types, and the assessment line added here.
    EXPECT_EQ(linhas, (QStringList{"1|12,5|ANTEC. PARCIAL", "1|7|ANTEC. TOTAL", "70|123,45|ANTEC. TOTAL"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0) << "the list is given back when the query window closes";
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Opens the sub-pages one after another in the same window and pictures each with its panel. The
// checks in between make sure that the picture shows the intended page and rows.
TEST_F(JanelaDeducoes, PicturesOfTheRegisterSubPages) {
    // Each register sub-page with its panel open, for a person to look at.
    janela->AbreCadDaeAntParc(QString());
    Linha(janela->PaginaDaeParc, 1);
    janela->PaginaDaeParc->Operacao(4);
    EXPECT_EQ(janela->PageControlTab1->ActivePage()->objectName(), "TabSheet1_2");
    Fotografa(QStringLiteral("TabSheet1_2"));
    janela->AbreCadGnreAntTotal(QString());
    // The fixture has no GNRE, so this panel is pictured with an empty list behind it.
    janela->PaginaGnreTotal->Operacao(1);
    EXPECT_EQ(janela->PageControlTab2->ActivePage()->objectName(), "TabSheet2_3");
    Fotografa(QStringLiteral("TabSheet2_3"));
    janela->AbreCadApOutrosAbat(QString());
    janela->PaginaApOutrosAbat->Operacao(1);
    Fotografa(QStringLiteral("TabSheet5_2"));
    janela->AbreCadAiNf(QString());
    // Document 1 is the sole row of the list and therefore the current one, so the statements
    // opened here are the 12,5 and the 7 of the fixture.
    janela->AbreDemDebAiNf();
    EXPECT_EQ(janela->PageControlTab3->ActivePage()->objectName(), "TabSheet3_2");
    EXPECT_EQ(Grade(janela->PaginaAntParcAiNf->Grade, {"VALOR"}), QStringList{"12,5"});
    EXPECT_EQ(Grade(janela->PaginaAntTotalAiNf->Grade, {"VALOR"}), QStringList{"7"});
    Linha(janela->PaginaAntTotalAiNf, 1);
    janela->PaginaAntTotalAiNf->Operacao(2);
    // Year 2024 and month 2 are joined into one field, with the month padded to two digits.
    EXPECT_EQ(janela->MesAnoTotalAiNf->text(), "02/2024");
    Fotografa(QStringLiteral("TabSheet3_2"));
    janela->AbreCadAtRetFonte(QString());
    Linha(janela->PaginaAtRetFonte, 1);
    janela->PaginaAtRetFonte->Operacao(2);
    // The entry's text begins with the stored kind code, and the first two characters are enough
    // to show that the row's A1 was found in the list.
    EXPECT_EQ(janela->ComboTipoRet->currentText().left(2), "A1");
    Fotografa(QStringLiteral("TabSheet8_alteracao"));

    // The denunciations' statements as the entry operation shows them, in
    // the anticipation colours, with a statement being added.
    Sql("INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'DE 1', '2024-03-05', 'DENUNCIA')");
    Sql("INSERT INTO AUD126_DE_ANTPARC (CODIGO, CODIGO_DE, ANO, MES, VALOR) VALUES (1, 1, 2024, 3, 4.5)");
    // These steps run inside the hook because the entry operation binds the document list for the
    // time the window is shown.
    janela->MostraModal = [this] {
        Linha(janela->PaginaDenExp, 1);
        Clica("Button14");
        Fotografa(QStringLiteral("TabSheet4_1_alteracao"));
        // The alteration panel is abandoned before the double click, so the statements open from a
        // document list with no operation pending.
        Clica("BitBtn12");
        emit janela->PaginaDenExp->Grade->doubleClicked(janela->PaginaDenExp->Grade->currentIndex());
        EXPECT_EQ(janela->PageControlTab4->ActivePage()->objectName(), "TabSheet4_2");
        EXPECT_EQ(Grade(janela->PaginaAntParcDE->Grade, {"VALOR"}), QStringList{"4,5"});
        Clica("Button62");
        Fotografa(QStringLiteral("TabSheet4_2"));
        return 2;
    };
    janela->MostraDenunciasEspontaneas();
}

// ------------------------------------------------------------ the records

TEST_F(JanelaDeducoes, RevenueCodeRecordIsFoundOnceLoadedEvenWithAnEmptyDescription) {
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, '')");
    TCadRecEstadQzEmp r;
    EXPECT_FALSE(r.Encontrado());
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT * FROM AUD090_CADRECEITAS_QZ WHERE CODIGO = 1145"));
    q.Open();
    EXPECT_TRUE(r.LeDoDataSet(q));
    EXPECT_TRUE(r.Encontrado());
    EXPECT_EQ(r.CODIGO, 1145);
    EXPECT_EQ(r.DESCRICAO, "");
    // CONTROLE was not given in the insert and reads as 0.
    EXPECT_EQ(r.CONTROLE, 0);
    const TCadRecEstadQzEmp copia = r;
    EXPECT_TRUE(copia.Encontrado());
    r.Limpa();
    EXPECT_FALSE(r.Encontrado());
}

// Reads a full row, a nearly empty row and an unsuitable dataset into the same record, one after
// the other. Each step checks what the record holds after the previous one, so their order
// matters.
TEST_F(JanelaDeducoes, GnreRecordReadsEveryColumnExactlyAndCopiesAreIndependent) {
    Sql("INSERT INTO AUD005_GNRE (CODIGO, CNPJ, CODESTAB, COD_EM_GNRE, TIPO_GNRE, CNPJ_FONTEPG, COD_AGENTE_ARREC, "
        "COMPETENCIA, REFERENCIA, DATA, CODRECEITA, VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL, OBS, CONTROLE) VALUES "
        "(7, 11222333000181, 3, 91, 'G', 44555666000172, 12, '2024/03', 'REF', '2024-03-15', 1187, 1234.56, 0.10, 2, "
        "0.05, 1236.71, 'OBS', 4)");
    Sql("INSERT INTO AUD005_GNRE (CODIGO, COD_EM_GNRE) VALUES (8, 92)");
    fb::Query q(aud, &aud.DefaultTransaction());
    // The order is needed because the full row 7 must come first and the sparse row 8 second.
    q.setSql(QStringLiteral("SELECT * FROM AUD005_GNRE ORDER BY CODIGO"));
    q.Open();

    TCadGnre g;
    EXPECT_FALSE(g.Encontrado());
    EXPECT_EQ(g.DATA, TCadGnre::DataVazia());
    ASSERT_TRUE(g.LeDoDataSet(q));
    EXPECT_EQ(g.CODIGO, 7);
    EXPECT_EQ(g.CNPJ, "11222333000181");
    // The establishment is inserted as the number 3 but held as text; the sparse row below gives
    // the text 0, not an empty one.
    EXPECT_EQ(g.CODESTAB, "3");
    EXPECT_EQ(g.COD_EM_GNRE, 91);
    EXPECT_EQ(g.TIPO_GNRE, "G");
    EXPECT_EQ(g.CNPJ_FONTEPG, "44555666000172");
    EXPECT_EQ(g.COD_AGENTE_ARREC, 12);
    EXPECT_EQ(g.COMPETENCIA, "2024/03");
    EXPECT_EQ(g.REFERENCIA, "REF");
    EXPECT_EQ(g.DATA.date(), QDate(2024, 3, 15));
    EXPECT_EQ(g.CODRECEITA, 1187);
    // A decimal is a whole number with a power of ten, so 1234.56 is 123456 with -2. Comparing
    // this form is exact, with no rounding as in floating point.
    EXPECT_EQ(g.VALOR_PRINC, (fb::Decimal{123456, -2}));
    EXPECT_EQ(g.JUROS, (fb::Decimal{10, -2}));
    // The inserted 2 comes back as 200 with -2, since the amount is read with two decimal places.
    EXPECT_EQ(g.ACRESC, (fb::Decimal{200, -2}));
    EXPECT_EQ(g.MULTA, (fb::Decimal{5, -2}));
    EXPECT_EQ(g.TOTAL, (fb::Decimal{123671, -2}));
    EXPECT_EQ(g.OBS, "OBS");
    EXPECT_EQ(g.CONTROLE, 4);

    // The copy gets a new OBS and the source must keep its own, while the amounts and the found
    // state are carried over.
    TCadGnre copia = g;
    copia.OBS = QStringLiteral("MUDOU");
    EXPECT_TRUE(copia.Encontrado());
    EXPECT_EQ(copia.VALOR_PRINC, g.VALOR_PRINC);
    EXPECT_EQ(g.OBS, "OBS");

    // A row without establishment, date or amounts.
    q.Next();
    // The record still holds row 7, so loading row 8 has to overwrite each missing value as well.
    // A column skipped for being null would leave the old CNPJ, date or total behind.
    ASSERT_TRUE(g.LeDoDataSet(q));
    EXPECT_EQ(g.CODIGO, 8);
    EXPECT_EQ(g.CODESTAB, "0");
    EXPECT_EQ(g.CNPJ, "");
    EXPECT_EQ(g.DATA, TCadGnre::DataVazia());
    EXPECT_EQ(g.TOTAL, (fb::Decimal{0, -2}));

    // A dataset without the columns leaves the record as it was.
    fb::Query outra(aud, &aud.DefaultTransaction());
    outra.setSql(QStringLiteral("SELECT CODIGO FROM AUD005_GNRE"));
    outra.Open();
    // CODIGO is the one column this query has, so it is the field that would change if the record
    // were filled before the missing columns were noticed. It must still be 8 after the exception.
    EXPECT_ANY_THROW(g.LeDoDataSet(outra));
    EXPECT_EQ(g.CODIGO, 8);
}

}  // namespace
