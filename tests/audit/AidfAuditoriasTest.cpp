// The AIDF register of the workbench filled from a small ZUF fixture in the
// application database: the AIDFs of the establishment with their
// documents, one list of those already present on a second run.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasAidf.h"
#include "ui/DBGrid.h"

#include <QPushButton>

namespace {

using bancadateste::Bancada;

class Aidf : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        // Two AIDFs of the establishment (290000001), the first one again in a
        // later ZUF import, and one of another taxpayer.
        SqlApl("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, USO, SITUACAO, DATA_HORA, CAMPO2, DATA_HORA2, DATA_HORA3, "
               "CODIGOIMP) VALUES ('1001/2010', 290000001, 'USO PRÓPRIO', 'CONCEDIDA', '10/01/2010 09:00', "
               "'NOTA FISCAL D''OESTE', '11/01/2010', 'GRÁFICA', 1)");
        SqlApl("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, USO, SITUACAO, DATA_HORA, CAMPO2, DATA_HORA2, DATA_HORA3, "
               "CODIGOIMP) VALUES ('1002/2010', 290000001, 'USO PRÓPRIO', 'CANCELADA', NULL, 'CUPOM', NULL, NULL, 1)");
        SqlApl("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, USO, SITUACAO, CODIGOIMP) "
               "VALUES ('1001/2010', 290000001, 'USO PRÓPRIO', 'CONCEDIDA', 2)");
        SqlApl("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, USO, SITUACAO, CODIGOIMP) "
               "VALUES ('9999/2010', 290000999, 'OUTRO', 'CONCEDIDA', 1)");
        SqlApl("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, TIPO, DESCRICAO, FINALIDADE, SERIE, CAMPO1, NUM_INICIAL, NUM_FINAL, "
               "QUANT_VIAS, QUANT_BLOCOS, CODIGOIMP) VALUES ('1001/2010', 'NF', 'NOTA FISCAL', 'VENDA', 'B', 'X', 1, 500, "
               "3, 10, 1)");
        SqlApl("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, TIPO, DESCRICAO, FINALIDADE, SERIE, NUM_INICIAL, NUM_FINAL, "
               "QUANT_VIAS, QUANT_BLOCOS, CODIGOIMP) VALUES ('1001/2010', 'NF', 'NOTA FISCAL', 'VENDA', 'A', 501, 1000, "
               "2, 10, 2)");
        SqlApl("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, TIPO, DESCRICAO, SERIE, NUM_INICIAL, NUM_FINAL, CODIGOIMP) "
               "VALUES ('1002/2010', 'CF', 'CUPOM', 'U', 1, 99, 1)");
        SqlApl("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, TIPO, SERIE, NUM_INICIAL, NUM_FINAL, CODIGOIMP) "
               "VALUES ('9999/2010', 'NF', '1', 1, 9, 1)");
    }
    TFrAuditorias::Aidf* A() { return w->Aidfs; }
    QStringList Linhas(const QString& sql) {
        fb::Query q(emp->db, &emp->tr);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList Cadastro() {
        return Linhas(QStringLiteral("SELECT NUMERO_AIDF, INSCRICAO, USO, SITUACAO, DATA_HORA, TIPO, DATA_HORA2, TIPO2 "
                                     "FROM AUD080_AIDF_CAD ORDER BY NUMERO_AIDF"));
    }
    QStringList Documentos() {
        return Linhas(QStringLiteral("SELECT NUM_AIDF, TIPO, DESCRICAO, FINALIDADE, SERIE, NUM_INICIAL, NUM_FINAL, "
                                     "QUANT_VIAS, QUANT_BLOCOS FROM AUD081_AIDF_DOC ORDER BY CODIGO"));
    }
    // Makes the row whose column holds the value current and double-clicks it.
    void DuploClique(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        int linha = -1, i = 0;
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (linha < 0 && q->FieldByName(coluna).AsString() == valor) linha = i;
        ASSERT_GE(linha, 0) << valor.toStdString();
        q->First();
        for (int k = 0; k < linha; ++k) q->Next();
        const QModelIndex idx = g->model()->index(linha, 0);
        g->setCurrentIndex(idx);
        emit g->doubleClicked(idx);
    }
    void Transporta() {
        dialogos.clear();
        A()->Button242->click();
        A()->Button243->click();
    }
};

TEST_F(Aidf, TheTransferCopiesTheAidfsWithTheirDocumentsOnceAndASecondRunListsThemInOneMessage) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("CadastrodeDocumentosFiscaisdoContribuinte1Click")));
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet11"));
    const int ocupadasApl = dmApl.pool().Ocupados();
    Transporta();
    // The documents' queries and the ZUF list went back to their pool.
    EXPECT_EQ(dmApl.pool().Ocupados(), ocupadasApl);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // CAMPO2 and DATA_HORA3 become TIPO and TIPO2; the apostrophe is kept.
    EXPECT_EQ(Cadastro(), QStringList({"1001/2010|290000001|USO PRÓPRIO|CONCEDIDA|10/01/2010 09:00|NOTA FISCAL D'OESTE|"
                                       "11/01/2010|GRÁFICA",
                                       "1002/2010|290000001|USO PRÓPRIO|CANCELADA|-|CUPOM|-|-"}));
    // The documents of each new AIDF in series order, from both imports;
    // none of the other taxpayer's.
    EXPECT_EQ(Documentos(), QStringList({"1001/2010|NF|NOTA FISCAL|VENDA|A|501|1000|2|10",
                                         "1001/2010|NF|NOTA FISCAL|VENDA|B|1|500|3|10", "1002/2010|CF|CUPOM|-|U|1|99|-|-"}));
    // The second ZUF row of 1001/2010 is the one already written.
    EXPECT_EQ(Mensagens(), QStringList({"AIDF(s) que JÁ SE ENCONTRAM CADASTRADAS (não transportadas):\n1001/2010",
                                        "operação concluída"}));
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 0);
    EXPECT_EQ(A()->DBGrid106->DataSet()->RecordCount(), 2);

    Transporta();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Cadastro().size(), 2);
    EXPECT_EQ(Documentos().size(), 3);
    EXPECT_EQ(Mensagens(), QStringList({"AIDF(s) que JÁ SE ENCONTRAM CADASTRADAS (não transportadas):\n1001/2010\n"
                                        "1002/2010",
                                        "operação concluída"}));
}

// A document the database refuses half-way (the last one, of 1002/2010)
// leaves none of the AIDFs or documents of the run, and the ZUF list open.
TEST_F(Aidf, ATransferRefusedHalfWayWritesNothing) {
    Sql("CREATE EXCEPTION E_AIDF_TESTE 'documento recusado'");
    Sql("CREATE TRIGGER TR_AIDF_TESTE FOR AUD081_AIDF_DOC BEFORE INSERT AS BEGIN "
        "IF (NEW.SERIE = 'U') THEN EXCEPTION E_AIDF_TESTE; END");
    w->ExecutaHandler(QStringLiteral("CadastrodeDocumentosFiscaisdoContribuinte1Click"));
    Transporta();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().first().contains(QStringLiteral("documento recusado"))) << Erros().first().toStdString();
    EXPECT_TRUE(Cadastro().isEmpty());
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 2);
}

// Double clicks: the documents of the AIDF in the register and of the ZUF
// AIDF; each return goes back one page.
TEST_F(Aidf, DoubleClicksShowTheDocumentsOfTheChosenAidf) {
    w->PageControl1->setActivePage(w->TabSheet9);
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("CadastrodeDocumentosFiscaisdoContribuinte1Click")));
    Transporta();
    DuploClique(A()->DBGrid106, QStringLiteral("NUMERO_AIDF"), QStringLiteral("1002/2010"));
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 1);
    ASSERT_EQ(A()->DBGrid107->DataSet()->RecordCount(), 1);
    EXPECT_EQ(A()->DBGrid107->DataSet()->FieldByName(QStringLiteral("SERIE")).AsString(), QStringLiteral("U"));
    A()->BitBtn125->click();
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 0);

    A()->Button242->click();
    fb::Query* z = A()->DBGrid108->DataSet();
    EXPECT_EQ(z->RecordCount(), 3);
    DuploClique(A()->DBGrid108, QStringLiteral("NUMERO_AIDF"), QStringLiteral("1002/2010"));
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 3);
    ASSERT_EQ(A()->DBGrid109->DataSet()->RecordCount(), 1);
    EXPECT_EQ(A()->DBGrid109->DataSet()->FieldByName(QStringLiteral("SERIE")).AsString(), QStringLiteral("U"));
    A()->BitBtn131->click();
    EXPECT_EQ(A()->Paginas->ActivePageIndex(), 2);
    A()->BitBtn130->click();
    A()->BitBtn124->click();
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet9"));
}

}  // namespace
