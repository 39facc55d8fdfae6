// The NCM association tab of the workbench on a prepared audit database: the
// entry NCMs of items from other states against the application's table of
// NCMs subject to anticipation, one association and all of them, and what a
// failure half-way leaves.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasAssociaNcm.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QLabel>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

// Each test starts with no anticipation NCMs and a single entry note, code 1 of establishment 101,
// to which the items of Item() are attached.
class AssociaNcmBancada : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the statements below would run on a bench that was not set up.
        if (HasFatalFailure()) return;
        // Any row left in this table could add matches to the exact lists and counts the tests
        // compare.
        SqlApl("DELETE FROM AA0380_NCMS_ANTECIPA");
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB) VALUES (1, 101)"));
    }
    TFrAuditorias::AssociaNcm* A() { return w->AssociacaoNcm; }
    // A disabled button ignores click() without a word; the second assertion turns that into a
    // failure here. A failed assertion leaves this helper only, and the calling test goes on.
    void Clica(const QString& nome) {
        auto* b = w->findChild<QPushButton*>(nome);
        ASSERT_TRUE(b) << nome.toStdString();
        ASSERT_TRUE(b->isEnabled()) << nome.toStdString();
        b->click();
    }
    // An entry item of the note with its NCM and the sender's state.
    void Item(int codigo, const char* ncm, const char* uf) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, NCM, EMIT_UF) "
                           "VALUES (%1, 1, 0, 0, '%2', '%3')")
                .arg(codigo)
                .arg(QLatin1String(ncm), QLatin1String(uf)));
    }
    // The values go between quotes in the SQL text, so they must hold no apostrophe. An empty NCM
    // is stored as an empty string, not as null.
    void Antecipa(int codigo, const char* ncm, const char* item = "1.0") {
        SqlApl(QStringLiteral("INSERT INTO AA0380_NCMS_ANTECIPA (CODIGO, NCM_ANTECIPAR, ITEM_ANEXO1, INICIO_VIGENCIA) "
                              "VALUES (%1, '%2', '%3', '2010-01-01')")
                   .arg(codigo)
                   .arg(QLatin1String(ncm), QLatin1String(item))
                   .toUtf8()
                   .constData());
    }
    // Puts the dataset and the grid's current index on the same row, counting on the model's rows
    // following the dataset's order. With repeated values the last match wins, as the search does
    // not stop at the first. A value in the second row gives linha 1, hence one Next() after
    // First().
    void VaiPara(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        int linha = -1, i = 0;
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (q->FieldByName(coluna).AsString() == valor) linha = i;
        ASSERT_GE(linha, 0) << valor.toStdString();
        // The search ran to Eof, so the dataset has to go back to the start before stepping to the
        // row.
        q->First();
        for (int k = 0; k < linha; ++k) q->Next();
        g->setCurrentIndex(g->model()->index(linha, 0));
    }
    // The stored associations as "entry NCM>anticipation NCM", in key order.
    QString Associacoes() {
        // LIST joins the pairs in the order the inner SELECT hands them over, hence the ORDER BY
        // there. Over no rows it gives null, which ValorNoArquivo returns as "<nulo>".
        return ValorNoArquivo(QStringLiteral("SELECT LIST(NCM_ITEM_ENT || '>' || X_NCM_ANTECIPAR, ' ') FROM "
                                             "(SELECT NCM_ITEM_ENT, X_NCM_ANTECIPAR FROM AUD046_IT_ANTECIPAR ORDER BY CODIGO)"));
    }
};

TEST_F(AssociaNcmBancada, AnEntryNcmMatchesEveryAnticipationNcmThatBeginsItAndNeverADottedOne) {
    Item(1, "22021000", "SP");
    Item(2, "22021000", "SP");
    Item(3, "30049099", "QZ");  // home state: not listed
    Antecipa(1, "2202");
    Antecipa(2, "220210");
    Antecipa(3, "2202.10");
    Antecipa(4, "3004");
    w->AssociacaoNcm->Mostra();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Items 1 and 2 share one NCM and item 3 is left out, so three items give one row.
    EXPECT_EQ(A()->DBGrid71->DataSet()->RecordCount(), 1);
    VaiPara(A()->DBGrid71, QStringLiteral("NCM"), QStringLiteral("22021000"));
    emit A()->DBGrid71->doubleClicked(A()->DBGrid71->currentIndex());
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // 22021000 begins with 2202 and with 220210; "2202.10" departs from it at the fifth character,
    // and 3004 at the first.
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("achou 2202, 220210"));
    EXPECT_EQ(A()->Label194->text(), QStringLiteral("2202, 220210"));
    EXPECT_EQ(Associacoes(), QStringLiteral("22021000>2202 22021000>220210"));
    EXPECT_EQ(A()->DBGrid104->DataSet()->RecordCount(), 2);
    // A second association of the same NCM takes new keys from the table's
    // key procedure: no collision with the stored rows.
    emit A()->DBGrid71->doubleClicked(A()->DBGrid71->currentIndex());
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Two rows from each double click make four: associating one NCM adds to the stored rows, and
    // a repeated key would bring the distinct count below 4.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(DISTINCT CODIGO) FROM AUD046_IT_ANTECIPAR")), QStringLiteral("4"));
}

TEST_F(AssociaNcmBancada, AnEntryNcmWithoutMatchSaysSoAndWritesNothing) {
    Item(1, "84713012", "SP");
    Antecipa(1, "2202");
    w->AssociacaoNcm->Mostra();
    VaiPara(A()->DBGrid71, QStringLiteral("NCM"), QStringLiteral("84713012"));
    emit A()->DBGrid71->doubleClicked(A()->DBGrid71->currentIndex());
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("não achou"));
    EXPECT_EQ(Associacoes(), QStringLiteral("<nulo>"));
}

TEST_F(AssociaNcmBancada, SearchingAllTwiceGivesTheSameRowsSkippingEmptyAndNonNumericNcms) {
    Item(1, "22021000", "SP");
    Item(2, "30049099", "SP");
    Item(3, "2202.10.00", "SP");  // not a number: skipped and counted
    Antecipa(1, "2202");
    Antecipa(2, "");  // would match every NCM: skipped and counted
    Antecipa(3, "3004");
    w->AssociacaoNcm->Mostra();
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        dialogos.answerYes();
        Clica(QStringLiteral("Button208"));
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The same two pairs after the second round show that searching all replaces the stored
        // rows; adding to them would list four.
        EXPECT_EQ(Associacoes(), QStringLiteral("22021000>2202 30049099>3004"));
        EXPECT_EQ(dialogos.messages().last(),
                  QStringLiteral("associações gravadas: 2\nlinhas da tabela de NCMs da antecipação sem NCM ignoradas: 1\n"
                                 "NCMs das entradas não numéricos ignorados: 1"));
    }
    EXPECT_EQ(A()->DBGrid104->DataSet()->RecordCount(), 2);
    // "Não" keeps the associations.
    dialogos.answerNo();
    Clica(QStringLiteral("Button208"));
    EXPECT_EQ(Associacoes(), QStringLiteral("22021000>2202 30049099>3004"));
}

TEST_F(AssociaNcmBancada, AFailureHalfWayKeepsThePreviousAssociations) {
    Item(1, "22021000", "SP");
    Item(2, "30049099", "SP");
    Antecipa(1, "2202");
    Antecipa(2, "3004");
    w->AssociacaoNcm->Mostra();
    dialogos.answerYes();
    Clica(QStringLiteral("Button208"));
    ASSERT_EQ(Associacoes(), QStringLiteral("22021000>2202 30049099>3004"));
    // The second NCM's insert is refused: its copied item is too long for
    // the column.
    SqlApl("UPDATE AA0380_NCMS_ANTECIPA SET ITEM_ANEXO1 = '12345678901234567890' WHERE CODIGO = 2");
    // The changed item has 20 characters and breaks the limit, while the "1.0" of the other row,
    // with three, still passes. The failure thus comes after the first NCM has been handled.
    Sql(QStringLiteral("ALTER TABLE AUD046_IT_ANTECIPAR ADD CONSTRAINT CK_TESTE_ITEM CHECK (X_ITEM_ANEXO1 IS NULL OR "
                       "CHAR_LENGTH(X_ITEM_ANEXO1) < 10)"));
    // The application's table changed after Mostra, so its list is loaded again before the search.
    w->AssociacaoNcm->MostraNcmsAntecipar(QString());
    dialogos.answerYes();
    Clica(QStringLiteral("Button208"));
    // Without an error the comparison below would prove nothing, since a successful search gives
    // the same pairs.
    ASSERT_FALSE(Erros().isEmpty());
    // Had the work done before the failure been kept, the pair of 30049099 would be gone; both
    // pairs show that the removal was undone too.
    EXPECT_EQ(Associacoes(), QStringLiteral("22021000>2202 30049099>3004"));
}

TEST_F(AssociaNcmBancada, TheDetailShowsTheChosenNcmOnlyAndEachPageGivesItsGridsBack) {
    Item(1, "22021000", "SP");
    Item(2, "30049099", "SP");
    Antecipa(1, "2202");
    Antecipa(2, "3004");
    w->AssociacaoNcm->Mostra();
    dialogos.answerYes();
    Clica(QStringLiteral("Button208"));
    VaiPara(A()->DBGrid104, QStringLiteral("NCM_ITEM_ENT"), QStringLiteral("30049099"));
    emit A()->DBGrid104->doubleClicked(A()->DBGrid104->currentIndex());
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 1);
    fb::Query* d = A()->DBGrid105->DataSet();
    QStringList ncms;
    for (d->First(); !d->Eof(); d->Next()) ncms << d->FieldByName(QStringLiteral("NCM")).AsString();
    // Both NCMs have an association, so 22021000 would also appear here if the detail were not
    // limited to the chosen row.
    EXPECT_EQ(ncms, QStringList{QStringLiteral("30049099")});
    Clica(QStringLiteral("BitBtn71"));
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 0);
    // Going back to the first page detaches the detail grid from its data; the grids of the first
    // page are let go only when the tab itself is left, below.
    EXPECT_FALSE(A()->DBGrid105->dataSource());
    Clica(QStringLiteral("BitBtn68"));
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
    for (ui::DBGrid* g : {A()->DBGrid71, A()->DBGrid74, A()->DBGrid104}) EXPECT_FALSE(g->dataSource());
}

}  // namespace
