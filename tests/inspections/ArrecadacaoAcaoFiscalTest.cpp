// The collection of the demanded documents of a fiscal action: the selected
// rows of the demanded documents become the list to collect, each is asked
// in turn and the rows answered Yes are written together, an item collected
// before is skipped and named.

#include "AcoesFiscaisJanela.h"

namespace {

class ArrecadacaoAcao : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        // Intimation 1 of action 10 demands documents 3, 5 and 8 as items 11
        // to 13; item 14 (document 1) was collected before.
        Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (1, 10, 'I', 501)");
        for (auto [item, docto] : {std::pair{11, 3}, std::pair{12, 5}, std::pair{13, 8}, std::pair{14, 1}})
            Sql(QStringLiteral("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO) VALUES (%1, 1, %2)")
                    .arg(item)
                    .arg(docto));
        Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (1, 14, 'antes')");
        Sql("SET GENERATOR GEN_AA0363_INT_ITENS_ARREC TO 20");
    }
    // The demanded documents of action 10 with the items marked.
    void Marca(const QStringList& itens) {
        AbreAcao(10);
        w->Button28Click();
        w->Button12Click();
        fb::Query* q = w->DBGrid4->DataSet();
        ASSERT_TRUE(q && q->Active());
        for (q->First(); !q->Eof(); q->Next())
            if (itens.contains(std::as_const(*q).FieldByName("CODIGO").AsString())) w->DBGrid4->setCurrentRowSelected(true);
    }
    QString Arrecadados() {
        return Linhas("SELECT * FROM AA0363_INT_ITENS_ARREC ORDER BY CODIGO", "CODIGO COD_ITEM_INTIMA OBS CONTROLE")
            .join(" / ");
    }
    static QString Comando(int chave, int item) {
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
    lista.sort();
    EXPECT_EQ(lista, (QStringList{"11", "12", "13", "14"}));

    // Yes, No, Yes; 14 is not asked. The key drawn for the refused row is
    // not used again.
    dialogs.clear();
    dialogs.answerYes().answerNo().answerYes();
    w->Button14Click();
    EXPECT_EQ(dialogs.questions(), (QStringList{Comando(21, 11), Comando(22, 12), Comando(23, 13)}));
    EXPECT_EQ(dialogs.messages(), QStringList{"ítens já arrecadados, não registrados de novo: 14"});
    EXPECT_EQ(Arrecadados(), "1|14|antes| / 21|11|| / 23|13||");
    // The page stays; Retorna gives back only its own list.
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_4);
    w->BitBtn18Click();
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_3);
    EXPECT_EQ(w->DBGrid4->SelectedRows().size(), 4);
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(ArrecadacaoAcao, AFailureOnTheSecondConfirmedItemWritesNone) {
    Sql("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'");
    Sql("CREATE TRIGGER T_FALHA_ARREC FOR AA0363_INT_ITENS_ARREC BEFORE INSERT AS BEGIN IF (NEW.COD_ITEM_INTIMA = 12) "
        "THEN EXCEPTION E_FALHA_TESTE; END");
    Marca({"11", "12"});
    w->Button13Click();
    dialogs.answerYes().answerYes();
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
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName("CODIGO").AsInteger() >= 1000) w->DBGrid4->setCurrentRowSelected(true);
    w->Button13Click();
    const QStringList lista = Lista(w->DBGrid5, "CODIGO");
    EXPECT_EQ(lista.size(), 3000);
    EXPECT_FALSE(lista.contains("11"));
    EXPECT_TRUE(lista.contains("1000"));
    EXPECT_TRUE(lista.contains("3999"));
}

}  // namespace
