// The assessment (AI/NF) and denunciation (DE) registers with their monthly
// debit statements, on a real audit database: documents of the current
// establishment, statements that belong to the document their page was
// opened for, and the guard that keeps a document while it has statements.

#include "DeducoesTeste.h"

#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <tuple>

using registros::CadastroPagina;

namespace {

// The controls of one of the two twin pages.
struct Gemeo {
    const char* nome;
    // Decides which of the two pages the fixture's helpers return, so a test can run the same
    // steps on both twins.
    bool denuncia;
    const char* documentos;     // table
    const char* parcial;        // partial statement table
    const char* ligacao;        // link column
    const char* adicionaDoc, *excluiDoc, *salvaDoc;
    const char* adicionaParc, *excluiParc, *salvaParc;
    // The first text answers the click on the delete button, the second the confirmation of a
    // deletion already open. They are kept apart because the two AI/NF wordings are not identical.
    const char* recusaExclui, *recusaSalva;
};

const Gemeo kGemeos[] = {
    {"AI/NF", false, "AUD120_AI_NF", "AUD121_AI_NF_ANTPARC", "CODIGO_AI_NF", "Button9", "Button11", "BitBtn8", "Button54",
     "Button56", "BitBtn35",
     "registro não pode ser excluido por motivo (1) de existir antecipação total e/ou parcial atribuído a este Anto de "
     "Infração",
     "registro não pode ser excluido por motivo (1) de existir antecipação total e/ou parcial atribuído a este Auto de "
     "Infração"},
    {"DE", true, "AUD125_DE", "AUD126_DE_ANTPARC", "CODIGO_DE", "Button13", "Button15", "BitBtn11", "Button48",
     "Button50", "BitBtn41",
     "registro não pode ser excluido por motivo (1) de existir antecipação total e/ou parcial atribuída a esta Denúncia "
     "Espontânea",
     "registro não pode ser excluido por motivo (1) de existir antecipação total e/ou parcial atribuída a esta Denúncia "
     "Espontânea"},
};

// Fixture for both kinds of document. Each document table holds document 1 of establishment 1 and
// document 2 of establishment 2, and the statement tables get no rows here. The helpers turn a
// twin entry into its page, its month field and its opening operation, which lets most tests loop
// over the pair.
class Documentos : public Deducoes {
protected:
    void SetUp() override {
        Deducoes::SetUp();
        for (const char* t : {"AUD120_AI_NF", "AUD125_DE"}) {
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'N1', '2016-04-02', 'DOC 1')")
                    .arg(QLatin1String(t)));
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (2, 2, 'N2', '2016-04-02', 'DO ESTAB 2')")
                    .arg(QLatin1String(t)));
        }
        // All six tables continue from 10, so the first row added to any of them gets code 11,
        // whichever twin is being tested.
        for (const char* t : {"AUD120_AI_NF", "AUD125_DE", "AUD121_AI_NF_ANTPARC", "AUD122_AI_NF_ANTTOT",
                              "AUD126_DE_ANTPARC", "AUD127_DE_ANTTOT"})
            Sql(QStringLiteral("SET GENERATOR GEN_%1 TO 10").arg(QLatin1String(t)));
    }
    CadastroPagina* Documento(const Gemeo& g) { return g.denuncia ? janela->PaginaDenExp : janela->PaginaAiNf; }
    CadastroPagina* Parcial(const Gemeo& g) { return g.denuncia ? janela->PaginaAntParcDE : janela->PaginaAntParcAiNf; }
    QLineEdit* MesAnoParcial(const Gemeo& g) { return g.denuncia ? janela->MesAnoParcDE : janela->MesAnoParcAiNf; }
    void AbreDocumentos(const Gemeo& g) {
        if (g.denuncia) janela->AbreCadDenExp(QString());
        else janela->AbreCadAiNf(QString());
    }
    // A double click on the document list's current row.
    void AbreDemonstrativos(const Gemeo& g) {
        CadastroPagina* d = Documento(g);
        // The signal is emitted directly, without mouse events. On an empty list the current index
        // is invalid, and the window has to cope with that too.
        emit d->Grade->doubleClicked(d->Grade->currentIndex());
    }
    // Adds a partial statement row through its panel.
    void AdicionaParcial(const Gemeo& g, const char* mesAno, const char* valor) {
        // Goes through the real buttons, so the checks, the question and the save all run. The
        // statements page must already be open for a document, since the new row takes its link
        // from there.
        Clica(g.adicionaParc);
        // Month and year share one field of their own, outside the page's named column fields, so
        // it is set directly and not through Digita.
        MesAnoParcial(g)->setText(QString::fromLatin1(mesAno));
        Digita(Parcial(g), {{"VALOR", valor}});
        dialogos.answerYes();
        Clica(g.salvaParc);
    }
};

// Adds a document on each twin page, then tries two refused inputs on the AI/NF page. The fixture
// row of establishment 2 must not be listed.
TEST_F(Documentos, ADocumentIsAddedUnderTheCurrentEstablishmentWithItsDateDayFirst) {
    for (const Gemeo& g : kGemeos) {
        AbreDocumentos(g);
        CadastroPagina* d = Documento(g);
        EXPECT_EQ(Grade(d->Grade, {"CODIGO", "NUMERO"}), QStringList{"1|N1"}) << g.nome;
        Clica(g.adicionaDoc);
        EXPECT_EQ(d->Edit("CODESTAB")->text(), "1");
        // The control number is typed on denunciations only.
        EXPECT_EQ(d->Edit("CONTROLE")->isEnabled(), g.denuncia) << g.nome;
        Digita(d, {{"NUMERO", "AI 99/2016"}, {"DATA", "20/05/2016"}});
        dialogos.answerYes();
        Clica(g.salvaDoc);
        // Day and month are extracted separately to show that 20/05/2016 was stored as 20 May. The
        // description was not typed, so the page's default text is expected.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CODESTAB, NUMERO, EXTRACT(DAY FROM DATA), EXTRACT(MONTH FROM DATA), "
                                        "DESCRICAO FROM %1 WHERE CODIGO = 11")
                             .arg(QLatin1String(g.documentos))),
                  QStringList{QStringLiteral("1|AI 99/2016|20|5|") +
                              (g.denuncia ? QStringLiteral("Denúncia acatada para abater de antecipações calculadas")
                                          : QStringLiteral("AUTO/NOTIFICAÇÃO acatado para abater das antecipações"))})
            << g.nome;
    }
    // Missing number, impossible date: named, nothing written.
    janela->AbreCadAiNf(QString());
    for (const auto& [campo, texto, mensagem] :
         {std::tuple{"NUMERO", "", "o campo NUMERO DO AI/NF deve ser preenchido"},
          std::tuple{"DATA", "31/02/2016", "DATA INVÁLIDA no campo DATA DA LAVRATURA: '31/02/2016' (digite dd/mm/aaaa)"}}) {
        dialogos.clear();
        Clica("Button9");
        // Both fields first get valid values and then one is overwritten, so the refusal has a
        // single cause.
        Digita(janela->PaginaAiNf, {{"NUMERO", "X"}, {"DATA", "01/01/2016"}});
        Digita(janela->PaginaAiNf, {{campo, texto}});
        Clica("BitBtn8");
        EXPECT_EQ(dialogos.messages(), (QStringList{QString::fromUtf8(mensagem), "Não passou na consistência"}));
    }
    // Three rows are the two of the fixture and the one added in the loop; the refused inputs
    // added none.
    EXPECT_EQ(Conta("AUD120_AI_NF"), 3);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Follows the link from document to statement: the page opened by the double click shows the
// document's code and date, the panel offers that code as a locked field, and the saved row
// carries it.
TEST_F(Documentos, AStatementAddedOnTheStatementsPageBelongsToItsDocument) {
    for (const Gemeo& g : kGemeos) {
        AbreDocumentos(g);
        CadastroPagina* d = Documento(g);
        Linha(d, 1);
        AbreDemonstrativos(g);
        ui::PageControl* sub = g.denuncia ? janela->PageControlTab4 : janela->PageControlTab3;
        EXPECT_EQ(sub->ActivePage()->objectName(), g.denuncia ? "TabSheet4_2" : "TabSheet3_2");
        QLabel* codigo = g.denuncia ? janela->LabelCodigoDE : janela->LabelCodigoAiNf;
        QLabel* data = g.denuncia ? janela->LabelDataDE : janela->LabelDataAiNf;
        EXPECT_EQ(codigo->text(), "CODIGO: 1");
        // The fixture stores 2016-04-02, which must be shown day first.
        EXPECT_EQ(data->text(), "DATA: 02/04/2016");

        CadastroPagina* p = Parcial(g);
        Clica(g.adicionaParc);
        // The document code is shown and cannot be typed.
        EXPECT_EQ(p->Edit(QLatin1String(g.ligacao))->text(), "1");
        EXPECT_FALSE(p->Edit(QLatin1String(g.ligacao))->isEnabled());
        // The panel was opened just to look at the link field. It is abandoned here because the
        // helper opens it again, and the abandoned addition uses up no code: the next saved row is
        // still 11.
        Clica(g.denuncia ? "BitBtn42" : "BitBtn36");
        AdicionaParcial(g, "03/2015", "1.234,56");
        // The single field 03/2015 is split into two columns, year 2015 and month 3.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT %1, ANO, MES, VALOR FROM %2 WHERE CODIGO = 11")
                             .arg(QLatin1String(g.ligacao), QLatin1String(g.parcial))),
                  QStringList{"1|2015|3|1234,56"})
            << g.nome;
        // Two rows of the same month are both kept.
        AdicionaParcial(g, "03/2015", "1");
        EXPECT_EQ(Grade(p->Grade, {"CODIGO", "MES"}), (QStringList{"11|3", "12|3"})) << g.nome;

        // Alteration shows the month with two digits.
        Linha(p, 11);
        Clica(g.denuncia ? "Button49" : "Button55");
        // The stored month is the number 3. It has to be padded to 03, because the save refuses
        // 3/2015 and an unchanged alteration could not be saved otherwise.
        EXPECT_EQ(MesAnoParcial(g)->text(), "03/2015");
        Clica(g.denuncia ? "BitBtn42" : "BitBtn36");
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Documentos, AMonthYearOutsideTheCalendarIsRefused) {
    const Gemeo& g = kGemeos[0];
    AbreDocumentos(g);
    Linha(Documento(g), 1);
    AbreDemonstrativos(g);
    struct Caso {
        const char* mesAno;
        const char* mensagem;
    };
    // A null message marks the case whose text contains the current year, which is put together
    // inside the loop.
    const Caso casos[] = {
        {"13/2015", "MÊS INVÁLIDO. Digite valores entre 1 e 12"},
        {"00/2015", "MÊS INVÁLIDO. Digite valores entre 1 e 12"},
        {"3/2015", "MÊS/ANO INVÁLIDO no campo MES/ANO: '3/2015' (digite mm/aaaa)"},
        {"03/1999", nullptr},
        {"", "o campo MES/ANO deve ser preenchido"},
    };
    const QString anoAtual = QString::number(QDate::currentDate().year());
    for (const Caso& c : casos) {
        dialogos.clear();
        AdicionaParcial(g, c.mesAno, "1");
        const QString esperado =
            c.mensagem ? QString::fromUtf8(c.mensagem) : QStringLiteral("o ano deve ser entre 2010 e ") + anoAtual;
        EXPECT_EQ(dialogos.messages(), (QStringList{esperado, "Não passou na consistência"})) << c.mesAno;
        // Each refusal leaves the panel open, so it is abandoned before the next case starts a new
        // addition.
        Clica("BitBtn36");
    }
    EXPECT_EQ(Conta("AUD121_AI_NF_ANTPARC"), 0);
}

// Tries the deletion twice, once with a statement present and once after it is gone. Leaving the
// statements page and choosing row 1 again comes before each attempt, since the delete button acts
// on the document list.
TEST_F(Documentos, ADocumentWithAStatementIsKeptUntilItsLastStatementGoes) {
    for (const Gemeo& g : kGemeos) {
        AbreDocumentos(g);
        CadastroPagina* d = Documento(g);
        Linha(d, 1);
        AbreDemonstrativos(g);
        AdicionaParcial(g, "04/2016", "10");

        // "Exclui" refuses and opens nothing.
        Clica(g.denuncia ? "BitBtn40" : "BitBtn39");
        Linha(d, 1);
        dialogos.clear();
        // The operation number is noted before the click, so that the refusal can be shown to
        // leave the page's state alone as well as the panel closed.
        const int op = d->Op;
        Clica(g.excluiDoc);
        EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(g.recusaExclui)}) << g.nome;
        EXPECT_FALSE(Aberto(d));
        EXPECT_EQ(d->Op, op);

        // Deleting the statement row asks no guard; then the document goes.
        AbreDemonstrativos(g);
        // Code 11 holds for both twins because each statement table has its own generator starting
        // from 10.
        Linha(Parcial(g), 11);
        Clica(g.excluiParc);
        dialogos.answerYes();
        Clica(g.salvaParc);
        EXPECT_EQ(Conta(QLatin1String(g.parcial)), 0) << g.nome;
        Clica(g.denuncia ? "BitBtn40" : "BitBtn39");
        Linha(d, 1);
        Clica(g.excluiDoc);
        ASSERT_TRUE(Aberto(d)) << g.nome;
        dialogos.answerYes();
        Clica(g.salvaDoc);
        // Document 2 belongs to the other establishment and must be untouched.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO FROM %1").arg(QLatin1String(g.documentos))), QStringList{"2"})
            << g.nome;
    }
}

// The check made when the panel opens is not enough, because a statement can appear before the
// user confirms. The confirmation has to check again, keep the document and close the panel.
TEST_F(Documentos, TheSaveAsksTheGuardAgainAndARefusalStillReloadsTheList) {
    for (const Gemeo& g : kGemeos) {
        AbreDocumentos(g);
        CadastroPagina* d = Documento(g);
        Linha(d, 1);
        Clica(g.excluiDoc);
        ASSERT_TRUE(Aberto(d));
        // A statement arrives while the deletion panel is open.
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, ANO, MES, VALOR) VALUES (99, 1, 2016, 1, 5)")
                .arg(QLatin1String(g.denuncia ? "AUD127_DE_ANTTOT" : "AUD122_AI_NF_ANTTOT"), QLatin1String(g.ligacao)));
        // The description is changed behind the window's back. The new text can reach the grid
        // only if the list is read again after the refusal.
        Sql(QStringLiteral("UPDATE %1 SET DESCRICAO = 'RELIDO' WHERE CODIGO = 1").arg(QLatin1String(g.documentos)));
        dialogos.clear();
        dialogos.answerYes();
        Clica(g.salvaDoc);
        // The Yes was given, yet the refusal is the sole message. The row was inserted in the
        // table of total statements, so that table counts for the guard as well as the partial
        // one.
        EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(g.recusaSalva)}) << g.nome;
        EXPECT_FALSE(Aberto(d));
        EXPECT_EQ(Conta(QLatin1String(g.documentos)), 2);
        EXPECT_EQ(Grade(d->Grade, {"DESCRICAO"}), QStringList{"RELIDO"}) << g.nome;
    }
}

// Document 5 is inserted after the list was loaded. It must still be missing on return, which
// proves that coming back from the statements does not read the documents again.
TEST_F(Documentos, ReturningFromTheStatementsKeepsTheDocumentListAsItWas) {
    janela->AbreCadAiNf(QString());
    CadastroPagina* d = janela->PaginaAiNf;
    Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (5, 1, 'N5', '2016-04-02', 'NOVO')");
    Linha(d, 1);
    AbreDemonstrativos(kGemeos[0]);
    Clica("BitBtn39");
    EXPECT_EQ(janela->PageControlTab3->ActivePage()->objectName(), "TabSheet3_1");
    EXPECT_EQ(Grade(d->Grade, {"CODIGO"}), QStringList{"1"});
    // Leaving the statements page releases both of its lists, partial and total, while the
    // document list stays bound.
    EXPECT_EQ(janela->PaginaAntParcAiNf->Grade->dataSource(), nullptr);
    EXPECT_EQ(janela->PaginaAntTotalAiNf->Grade->dataSource(), nullptr);
}

TEST_F(Documentos, ADoubleClickOnAnEmptyListOpensNothing) {
    // Neither fixture document belongs to establishment 3, so its list is empty.
    servico.Estab.CODIGO = QStringLiteral("3");
    janela->AbreCadAiNf(QString());
    ASSERT_TRUE(janela->PaginaAiNf->GradeVazia());
    AbreDemonstrativos(kGemeos[0]);
    EXPECT_EQ(janela->PageControlTab3->ActivePage()->objectName(), "TabSheet3_1");
    dialogos.clear();
    // The delete button on the same empty list does give a message, unlike the double click, which
    // leaves the page as it is.
    Clica("Button11");
    EXPECT_EQ(dialogos.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
}

}  // namespace
