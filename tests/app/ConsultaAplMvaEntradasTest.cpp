// The application query window's page of MVAs for the NCMs of the grouped
// entries, over temporary application and audit databases filled here: the
// application's MVA item NCMs "2201.10" and "3004" decide which groups
// "Busca" keeps in the audit's association table; a double click shows one
// group's MVA items.

#include "../db/query/AuditoriaTeste.h"

#include "queries/TFrConsultaApl.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

class MvasEntradas : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        if (HasFatalFailure()) return;
        audAnterior = dmarquivos;
        aplAnterior = dmarquivosapl;
        dmarquivos = &dm;
        dmarquivosapl = &dmApl;
        for (const char* t :
             {"AA0151MVA_SUBIT_REU_2", "AA0150MVA_SUBIT_REUSO", "AA0149MVA_ACORDOS_SIG", "AA0147MVA_IT_PROTOC",
              "AA0148MVA_ACORDOS", "AA0146MVA_IT_CEST", "AA0145MVA_IT_NCM", "AA0144MVA_SUBITENS", "AA0143MVA_ITENS",
              "AA0142MVA_SUBGR", "AA0141MVA_GR", "AA0140MVA_VIGENCIA"})
            Sql(apl, QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (const char* s : {
                 "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (1, '2015-01-01', "
                 "'2015-12-31', '2015')",
                 "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (3, 1, 'BEBIDAS')",
                 "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (4, 3, 'AGUAS')",
                 "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (5, 4, 'AGUA MINERAL')",
                 "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (6, 4, 'MEDICAMENTOS')",
                 "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (8, 5, '2201.10')",
                 "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (9, 6, '3004')",
             })
            Sql(apl, QString::fromUtf8(s));
        // The grouped entries handed to the page.
        Sql("CREATE TABLE AGRUPADAS (ORDEM INTEGER, NCM VARCHAR(24), ANO INTEGER, CFOP VARCHAR(4), CST VARCHAR(6), "
            "COD_MVA INTEGER, QUANT INTEGER)");
        entradas = std::make_unique<fb::Query>(aud);
        entradas->setSql(QStringLiteral("SELECT NCM, ANO, CFOP, CST, COD_MVA, QUANT FROM AGRUPADAS ORDER BY ORDEM"));
        fonte = std::make_unique<ui::DataSource>(entradas.get());
        janela = std::make_unique<TFrConsultaApl>();
    }
    void TearDown() override {
        janela.reset();
        fonte.reset();
        entradas.reset();
        dmarquivos = audAnterior;
        dmarquivosapl = aplAnterior;
        Auditoria::TearDown();
    }
    void Grupo(int ordem, const char* ncm, const char* cfop, const char* cst) {
        Sql(QStringLiteral("INSERT INTO AGRUPADAS VALUES (%1, '%2', 2023, '%3', '%4', 0, %5)")
                .arg(ordem)
                .arg(QLatin1String(ncm), QLatin1String(cfop), QLatin1String(cst))
                .arg(ordem * 10));
    }
    // The page shown over the entries, with what the user does.
    void Mostra(std::function<void(TFrConsultaApl&)> acao) {
        entradas->Open();
        janela->MostraModal = [this, acao] {
            acao(*janela);
            return janela->result();
        };
        janela->TrataMvasNcmsEntradas(fonte.get());
        entradas->Close();
    }
    QStringList Tabela() {
        fb::Query q(aud);
        q.setSql(QStringLiteral(
            "SELECT CODIGO, NCM, ANO, CFOP, CST, COD_MVA, QUANT FROM AUD_ENT105_AGRU_NCM2 ORDER BY CODIGO"));
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString();
            r << c.join('|');
        }
        return r;
    }
    // The key the table's generator hands out next (drawn, so spent).
    int ProximaChave() { return dm.PegaGenProcedure(QStringLiteral("AUD_ENT105_AGRU_NCM2")); }

    std::unique_ptr<fb::Query> entradas;
    std::unique_ptr<ui::DataSource> fonte;
    std::unique_ptr<TFrConsultaApl> janela;
    Tdmarquivos* audAnterior = nullptr;
    Tdmarquivosapl* aplAnterior = nullptr;
};

}  // namespace

// 22011000 is covered by "2201.10", 30049099 by "3004", 84713012 by none;
// the old rows go. CST 060 and CFOP 2102 stay texts, keys start at 1.
TEST_F(MvasEntradas, BuscaKeepsTheCoveredGroupsWithTextCfopAndCstKeyedFromOne) {
    Sql("INSERT INTO AUD_ENT105_AGRU_NCM2 (CODIGO, NCM, ANO) VALUES (7, '9999', 2020)");
    Sql("SET GENERATOR GEN_AUD_ENT105_AGRU_NCM2 TO 7");
    Grupo(1, "22011000", "2102", "060");
    Grupo(2, "84713012", "1102", "000");
    Grupo(3, "30049099", "2403", "010");
    Mostra([&](TFrConsultaApl& j) {
        EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet(28));
        EXPECT_EQ(j.Titulo(28)->text(), "TRATA DAS MVAs DOS NCMs DAS ENTRADAS");
        EXPECT_TRUE(j.PageControl28->TabsVisible());
        entradas->Last();
        j.BtBusca28->click();
        ASSERT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
        // Back on the first group, the rebuilt table listed.
        EXPECT_EQ(entradas->RecNo(), 1);
        ASSERT_NE(j.GradeAssociacao28->dataSource(), nullptr);
        EXPECT_EQ(j.GradeAssociacao28->dataSource()->DataSet()->RecordCount(), 2);
        j.Retorna(28)->click();
    });
    EXPECT_EQ(Tabela(), (QStringList{"1|22011000|2023|2102|060|0|10", "2|30049099|2023|2403|010|0|30"}));
    EXPECT_EQ(ProximaChave(), 3);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

TEST_F(MvasEntradas, BuscaWithoutACoveredGroupEmptiesTheTableAndTheNextKeyIsOne) {
    Sql("INSERT INTO AUD_ENT105_AGRU_NCM2 (CODIGO, NCM, ANO) VALUES (4, '9999', 2020)");
    Sql("SET GENERATOR GEN_AUD_ENT105_AGRU_NCM2 TO 4");
    Grupo(1, "84713012", "1102", "000");
    Grupo(2, "2202", "1102", "000");  // shorter than "2201.10" and not beginning with it
    Mostra([](TFrConsultaApl& j) {
        j.BtBusca28->click();
        EXPECT_EQ(j.GradeAssociacao28->dataSource()->DataSet()->RecordCount(), 0);
    });
    EXPECT_EQ(Tabela(), QStringList());
    EXPECT_EQ(ProximaChave(), 1);
}

// A trigger refuses the second insert: the rollback keeps the old rows and
// the generator hands out a key no row holds.
TEST_F(MvasEntradas, AFailedBuscaKeepsThePreviousRowsAndAFreeNextKey) {
    for (int k : {1, 2, 3})
        Sql(QStringLiteral("INSERT INTO AUD_ENT105_AGRU_NCM2 (CODIGO, NCM, ANO) VALUES (%1, 'ANTIGO %1', 2020)")
                .arg(k));
    Sql("SET GENERATOR GEN_AUD_ENT105_AGRU_NCM2 TO 3");
    Sql("CREATE EXCEPTION RECUSA_SEGUNDO 'segundo grupo recusado'");
    Sql("CREATE TRIGGER RECUSA_SEGUNDO FOR AUD_ENT105_AGRU_NCM2 BEFORE INSERT AS BEGIN "
        "IF (NEW.CODIGO = 2) THEN EXCEPTION RECUSA_SEGUNDO; END");
    Grupo(1, "22011000", "2102", "060");
    Grupo(2, "30049099", "2403", "010");
    Mostra([](TFrConsultaApl& j) { j.BtBusca28->click(); });
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages()[0].contains("segundo grupo recusado")) << dialogos.messages()[0].toStdString();
    EXPECT_EQ(Tabela(), (QStringList{"1|ANTIGO 1|2020||||", "2|ANTIGO 2|2020||||", "3|ANTIGO 3|2020||||"}));
    EXPECT_EQ(ProximaChave(), 4);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A double click on either list shows the current entry group's values and
// the MVA items covering its NCM; "&Retorna" gives that list back.
TEST_F(MvasEntradas, TheDoubleClickShowsTheMvaItemsOfTheCurrentGroup) {
    Grupo(1, "84713012", "1102", "000");
    Grupo(2, "30049099", "2403", "010");
    Mostra([&](TFrConsultaApl& j) {
        j.BtAbre28->click();
        ASSERT_NE(j.GradeAssociacao28->dataSource(), nullptr);
        ASSERT_TRUE(entradas->Locate("NCM", "30049099"));
        j.MvasDoGrupoClick();
        EXPECT_EQ(j.PageControl28->ActivePageIndex(), 1);
        QStringList valores;
        for (QLabel* l : j.ValoresGrupo28) valores << l->text();
        EXPECT_EQ(valores, QStringList({"30049099", "2023", "2403", "010", "0", "20"}));
        fb::Query* mvas = j.GradeMvas28->dataSource()->DataSet();
        ASSERT_EQ(mvas->RecordCount(), 1);
        EXPECT_EQ(mvas->FieldByName("CODIGO").AsString(), "9");
        j.BtRetornaMvas28->click();
        EXPECT_EQ(j.PageControl28->ActivePageIndex(), 0);
        EXPECT_EQ(j.GradeMvas28->dataSource(), nullptr);
        // A group no item covers: the values, an empty list.
        ASSERT_TRUE(entradas->Locate("NCM", "84713012"));
        emit j.GradeAssociacao28->doubleClicked(QModelIndex());
        EXPECT_EQ(j.ValoresGrupo28[0]->text(), "84713012");
        EXPECT_EQ(j.GradeMvas28->dataSource()->DataSet()->RecordCount(), 0);
    });
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    // The entry list stays the caller's, taken off the grid.
    EXPECT_EQ(janela->Grade(28)->dataSource(), nullptr);
}
