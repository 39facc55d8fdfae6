// The collection of the demanded documents of a fiscal action: the selected
// rows of the demanded documents become the list to collect, each is asked
// in turn and the rows answered Yes are written together, an item collected
// before is skipped and named; the collection and return terms of the
// collected documents.

#include "AcoesFiscaisJanela.h"

#include "report/Preview.h"

#include <array>

namespace {

// The fixture gives one intimation whose items are partly collected, and the tests mark rows in
// DBGrid4, press the buttons of the window w and read the collected table back. Its keys are
// fixed, so an expected row or question can be written out in full.
class ArrecadacaoAcao : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        // The base set-up comes first: the inserts below rest on action 10 and preposto 501, which
        // this class does not create.
        AcoesFiscaisJanela::SetUp();
        // Intimation 1 of action 10 demands documents 3, 5 and 8 as items 11
        // to 13; item 14 (document 1) was collected before.
        Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (1, 10, 'I', 501)");
        for (auto [item, docto] : {std::pair{11, 3}, std::pair{12, 5}, std::pair{13, 8}, std::pair{14, 1}})
            Sql(QStringLiteral("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (%1, 1, %2)")
                    .arg(item)
                    .arg(docto));
        Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (1, 14, 'antes')");
        // The next key drawn is 21, well apart from the row 1 put in above, so the tests can name
        // the keys 21, 22 and 23.
        Sql("SET GENERATOR GEN_AA0363_INT_ITENS_ARREC TO 20");
    }
    // The demanded documents of action 10 with the items marked.
    void Marca(const QStringList& itens) {
        // Button28 and then Button12 lead from the opened action to the list in DBGrid4, which has
        // no active query to walk before that. A failed ASSERT leaves only this helper, not the
        // test that called it.
        AbreAcao(10);
        w->Button28Click();
        w->Button12Click();
        fb::Query* q = w->DBGrid4->DataSet();
        ASSERT_TRUE(q && q->Active());
        // The grid marks the row the query stands on, so the query itself is moved through the
        // rows. An empty list of items marks none.
        for (q->First(); !q->Eof(); q->Next())
            if (itens.contains(std::as_const(*q).FieldByName("CODIGO").AsString())) w->DBGrid4->setCurrentRowSelected(true);
    }
    QString Arrecadados() {
        // Each row reads as its fields joined by a bar, a NULL as nothing: the row of SetUp gives
        // "1|14|antes|", the last bar standing before the empty CONTROLE. The order by CODIGO
        // keeps the text the same on each run.
        return Linhas("SELECT * FROM AA0363_INT_ITENS_ARREC ORDER BY CODIGO", "CODIGO COD_ITEM_INTIMA OBS CONTROLE")
            .join(" / ");
    }
    static QString Comando(int chave, int item) {
        // The question shows the whole INSERT followed by a question mark, and the tests compare
        // it exactly, so the line breaks and the blanks before them count. OBS goes in as an empty
        // text and CONTROLE as NULL.
        return QStringLiteral("INSERT INTO AA0363_INT_ITENS_ARREC\n( \nCODIGO, \nCOD_ITEM_INTIMA, \nOBS, \nCONTROLE \n)\n"
                              " VALUES (\n%1,\n%2,\n'',\nNULL\n)?")
            .arg(chave)
            .arg(item);
    }
};

TEST_F(ArrecadacaoAcao, TheItemsAnsweredYesAreCollectedAndAnItemCollectedBeforeIsNamed) {
    Marca({"11", "12", "13", "14"});
    w->Button13Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_4);
    QStringList lista = Lista(w->DBGrid5, "CODIGO");
    // Sorted because the order of the list is not what is checked here.
    lista.sort();
    EXPECT_EQ(lista, (QStringList{"11", "12", "13", "14"}));

    // Yes, No, Yes; 14 is not asked. The key drawn for the refused row is
    // not used again.
    dialogs.clear();
    // The answers are queued before the click and used up in the order of the questions: item 11
    // draws 21 and gets Yes, item 12 draws 22 and gets No, item 13 draws 23 and gets Yes.
    dialogs.answerYes().answerNo().answerYes();
    w->Button14Click();
    EXPECT_EQ(dialogs.questions(), (QStringList{Comando(21, 11), Comando(22, 12), Comando(23, 13)}));
    EXPECT_EQ(dialogs.messages(), QStringList{"ítens já arrecadados, não registrados de novo: 14"});
    // Key 22 is missing, as its row was refused, and item 14 keeps its single old row.
    EXPECT_EQ(Arrecadados(), "1|14|antes| / 21|11|| / 23|13||");
    // The page stays; Retorna gives back only its own list.
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_4);
    w->BitBtn18Click();
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_3);
    // The marks in DBGrid4 outlive the trip to the other page and back, so the same choice can be
    // collected again or changed.
    EXPECT_EQ(w->DBGrid4->SelectedRows().size(), 4);
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(ArrecadacaoAcao, AFailureOnTheSecondConfirmedItemWritesNone) {
    Sql("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'");
    // The trigger refuses item 12 alone. Item 11 would be accepted by itself, so its absence at
    // the end shows that the confirmed rows stand or fall together.
    Sql("CREATE TRIGGER T_FALHA_ARREC FOR AA0363_INT_ITENS_ARREC BEFORE INSERT AS BEGIN IF (NEW.COD_ITEM_INTIMA = 12) "
        "THEN EXCEPTION E_FALHA_TESTE; END");
    Marca({"11", "12"});
    w->Button13Click();
    dialogs.answerYes().answerYes();
    // The handler lets the exception out with its own name in front and the database's text kept
    // within; both parts are checked.
    const QString erro = TextoDaExcecao([&] { w->Button14Click(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA FrAcoesFiscais::Button14Click: ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("falha forçada pelo teste")) << erro.toStdString();
    EXPECT_EQ(Arrecadados(), "1|14|antes|");
}

TEST_F(ArrecadacaoAcao, NoSelectedRowChoosesNothing) {
    Marca({});
    w->Button13Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_3);
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
}

TEST_F(ArrecadacaoAcao, ThreeThousandSelectedItemsAreListed) {
    // More codes than the database takes in one IN list.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 4000) DO BEGIN "
        "INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (:I, 1, 3); I = I + 1; END END");
    AbreAcao(10);
    w->Button28Click();
    w->Button12Click();
    fb::Query* q = w->DBGrid4->DataSet();
    ASSERT_TRUE(q && q->Active());
    // Items 11 to 14 are in the same list but stay unmarked. Their absence later shows that the
    // selection was taken and not the whole intimation.
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName("CODIGO").AsInteger() >= 1000) w->DBGrid4->setCurrentRowSelected(true);
    w->Button13Click();
    const QStringList lista = Lista(w->DBGrid5, "CODIGO");
    // The count, together with the first and last codes below, would show a list cut short or a
    // group of codes left out.
    EXPECT_EQ(lista.size(), 3000);
    EXPECT_FALSE(lista.contains("11"));
    EXPECT_TRUE(lista.contains("1000"));
    EXPECT_TRUE(lista.contains("3999"));
}

}  // namespace

namespace {

// The terms through the report layer's recording double, read back from
// their PDF files.
class TermosArrecadacao : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        // The recorder writes its PDF files under the program's folder. It is made before the
        // scope, which is built on a reference to it.
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
        // The documents hang three deep: group 90, subgroup 91 in it, and the items 92 and 93
        // under that. A printed line joins the three names.
        Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (90, 'LIVROS')");
        Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR VALUES (91, 90, 'ENTRADAS')");
        Sql("INSERT INTO AA_INTIMA_DOC03_ITEM VALUES (92, 91, 'Registro de Entradas')");
        Sql("INSERT INTO AA_INTIMA_DOC03_ITEM VALUES (93, 91, 'Notas fiscais')");
        // Intimation 1 of action 10 (preposto 501), intimation 2 of action 20
        // (preposto 502).
        Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (1, 10, 'I', 501)");
        Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (2, 20, 'J', 502)");
        // Item 11 alone has a complement, so the printed lines are seen both with and without that
        // part.
        Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO, COMPLEMENTO) VALUES (11, 1, 92, 'de 2019')");
        Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (12, 1, 93)");
        Sql("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (21, 2, 93)");
    }
    void TearDown() override {
        // The scope ends while the recorder it refers to still exists, and before the base takes
        // its own things down.
        escopo.reset();
        AcoesFiscaisJanela::TearDown();
    }
    // The collected documents of an action, as "Documentos Arrecadados"
    // lists them.
    void AbreArrecadados(int acao) {
        AbreAcao(acao);
        w->Button28Click();
        w->Button15Click();
        ASSERT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_5);
    }
    // Reads the last PDF recorded, so a term has to be printed before each call.
    QList<QStringList> Paginas() { return testsupport::PdfPages(gravados->pdfs().back()); }
    // Declared before the scope: members are destroyed in reverse order, so the scope goes first
    // here too.
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
};

TEST(LinhaDocumentoArrecadado, EmptyPartsAddNoSeparator) {
    // In the last case the group and subgroup are empty and the complement is a single blank,
    // which counts as empty too: only "I / c" is left, with no separator at the start.
    const std::array<std::pair<std::array<const char*, 5>, const char*>, 4> casos = {{
        {{"G", "S", "I", "c", "o"}, "G / S / I / c / o"},
        {{"G", "S", "I", "", ""}, "G / S / I"},
        {{"G", "S", "I", "", "o"}, "G / S / I / o"},
        {{"", "", "I", " ", "c"}, "I / c"},
    }};
    for (const auto& [p, linha] : casos)
        EXPECT_EQ(TFrAcoesFiscais::LinhaDocumentoArrecadado(p[0], p[1], p[2], p[3], p[4]), linha) << linha;
}

TEST_F(TermosArrecadacao, BothTermsListTheSameRowsUnderTheirTitleAndSentence) {
    Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (5, 11, '')");
    Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (6, 12, 'copia')");
    AbreArrecadados(10);
    // Both terms are run through pointers to their handlers, so the same checks cover them and
    // only the title and the sentence differ.
    const struct {
        void (TFrAcoesFiscais::*imprime)();
        const char* titulo;
        const char* frase;
    } casos[] = {
        {&TFrAcoesFiscais::Button16Click, "TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS", "efetuamos a ARRECADAÇÃO dos livros"},
        {&TFrAcoesFiscais::Button17Click, "TERMO DE DEVOLUÇÃO DE LIVROS E DOCUMENTOS", "efetuamos a DEVOLUÇÃO dos livros"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        (w.get()->*c.imprime)();
        const QList<QStringList> paginas = Paginas();
        ASSERT_EQ(paginas.size(), 1);
        const QString t = paginas.first().join('\n');
        for (const char* esperado : {c.titulo, c.frase, "IDENTIFICAÇÃO DO CONTRIBUINTE", "ALFA COMERCIO LTDA",
                                     "RUA DO SOL, 10, CENTRO", "240000019", "12345678000190", "MACEIO",
                                     "IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS", "CARLA SOUZA", "501",
                                     "CIÊNCIA DO CONTRIBUINTE"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
        const QStringList linhas = paginas.first();
        // Finds the first line of the page with the given ending and reduces its runs of blanks to
        // one, so column spacing does not matter. Without a match it returns an empty string,
        // which fails the comparison below.
        const auto linha = [&](const QString& fim) {
            for (const QString& l : linhas)
                if (l.trimmed().endsWith(fim)) return l.simplified();
            return QString();
        };
        EXPECT_EQ(linha("de 2019"), "5 LIVROS / ENTRADAS / Registro de Entradas / de 2019") << t.toStdString();
        EXPECT_EQ(linha("copia"), "6 LIVROS / ENTRADAS / Notas fiscais / copia") << t.toStdString();
    }
    EXPECT_EQ(gravados->count(), 2);
}

TEST_F(TermosArrecadacao, ManyRowsGoOnOverPagesWithTheHeadingAndTheFooterOnEach) {
    // Keys 101 to 180 all collect item 12, each with its own "volume" number in OBS.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 80) DO BEGIN "
        "INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (100 + :I, 12, 'volume ' || :I); "
        "I = I + 1; END END");
    AbreArrecadados(10);
    w->Button16Click();
    const QList<QStringList> paginas = Paginas();
    // The exact number of pages is left open; what matters is that the rows do not fit on one.
    ASSERT_GE(paginas.size(), 2);
    int linhas = 0;
    for (const QStringList& p : paginas) {
        const QString t = p.join('\n');
        for (const char* esperado : {"TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS", "ALFA COMERCIO LTDA",
                                     "efetuamos a ARRECADAÇÃO", "IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS", "CARLA SOUZA",
                                     "CIÊNCIA DO CONTRIBUINTE"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
        // Counted over all the pages, so a row lost or printed twice at a page break changes the
        // 80.
        for (const QString& l : p)
            if (l.contains("Notas fiscais / volume ")) ++linhas;
    }
    EXPECT_EQ(linhas, 80);
}

TEST_F(TermosArrecadacao, AnActionKeyedByStateRegistrationPrintsItsTaxpayerAndAnEmptyListPrintsTheFrame) {
    // Item 21 of action 20 is demanded but not yet collected, so the list opens empty.
    AbreArrecadados(20);
    w->Button16Click();
    QString t = Paginas().first().join('\n');
    // No collected row: the frame with the taxpayer, no preposto.
    for (const char* esperado : {"BETA INDUSTRIA SA", "98765432000110", "240000027", "ARAPIRACA",
                                 "IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    // Intimation 2 already names preposto 502, but the name reaches the term only with a collected
    // row.
    EXPECT_FALSE(t.contains("DAVI LIMA"));
    Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA) VALUES (7, 21)");
    // The list is left and opened again so that the row just inserted is read before the second
    // print.
    w->BitBtn19Click();
    w->Button15Click();
    w->Button16Click();
    t = Paginas().first().join('\n');
    EXPECT_TRUE(t.contains("BETA INDUSTRIA SA"));
    EXPECT_TRUE(t.contains("DAVI LIMA")) << t.toStdString();
    EXPECT_TRUE(t.contains("502"));
}

}  // namespace
