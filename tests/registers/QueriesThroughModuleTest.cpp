// What the shared windows and facades read from the application database:
// the fiscal years of the current establishment and the fiscal-information
// records.

#include "RegisterFixture.h"

#include "db/query/TFrDlgMesAnoFis2.h"
#include "db/application/Triagemdmdbapl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Checks that rows in the application database reach the code that uses them, once through a
// dialog and once through record classes. The first test fills the year list of the dialog for the
// current establishment and picks a year from inside its modal loop. The second loads two kinds of
// record from an open query and checks NULLs and copies. The first one also swaps global state,
// which it puts back before checking anything.
class ModuleQueries : public RegisterTest {};

TEST_F(ModuleQueries, TheYearListHoldsTheStartYearsOfTheEstablishmentsPeriodsInStartOrder) {
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (7, 1, 'LOJA')");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (8, 1, 'OUTRA')");
    // The periods go in out of order, 2021 before 2019, and establishment 8 has 2020. The list
    // must therefore be sorted and must leave 2020 out.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL) VALUES (1, 7, '2021-01-01', '2021-12-31')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL) VALUES (2, 7, '2019-01-01', '2019-12-31')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL) VALUES (3, 8, '2020-01-01', '2020-12-31')");
    const QString anterior = servico.Estab.CODIGO;
    servico.Estab.CODIGO = "7";
    // The years come from the audit query module, which reads them through
    // the application module's pool.
    Tdmarquivos auditoria;
    Tdmarquivos* auditoriaAnterior = dmarquivos;
    // The global pointer now refers to a local object, so it has to be restored before this test
    // returns.
    dmarquivos = &auditoria;
    TFrDlgMesAnoFis2 w;
    int mes = 2, ano = 0;
    QStringList lista;
    // Execute blocks until the dialog closes, so the work inside it is queued beforehand and runs
    // once its event loop starts. The list is copied there, while the dialog is open.
    QTimer::singleShot(0, &w, [&] {
        for (int i = 0; i < w.ComboBoxAno->count(); ++i) lista << w.ComboBoxAno->itemText(i);
        // Entry 0 is the prompt, so index 1 is the earliest year, 2019.
        w.ComboBoxAno->setCurrentIndex(1);
        w.BitBtn2->click();
    });
    const bool ok = w.Execute(mes, ano);
    servico.Estab.CODIGO = anterior;
    dmarquivos = auditoriaAnterior;
    EXPECT_TRUE(ok);
    EXPECT_EQ(lista, (QStringList{"SELECIONE O ANO", "2019", "2021", "TODOS OS ANOS"}));
    EXPECT_EQ(ano, 2019);
    EXPECT_EQ(dm->pool().Ocupados(), 0);  // the pooled query went back
}

TEST_F(ModuleQueries, FiscalInformationRecordsLoadTheirColumnsFromARow) {
    Sql("INSERT INTO AA0426_INFFIS_TITULOS (CODIGO, DESCRICAO, TITULO1, TITULO2, TITULO3, TITULO4, CONTROLE) "
        "VALUES (4, 'PADRAO', 'A', 'B', 'C', 'D', 9)");
    Sql("INSERT INTO AA0427_INFFIS_INTROD (CODIGO, DESCRICAO, TEXTO) VALUES (5, 'INTRO', 'TEXTO LONGO')");
    fb::Query q(db, &db.DefaultTransaction());
    q.setSql("SELECT * FROM AA0426_INFFIS_TITULOS");
    q.Open();
    TInfInfFisTitulos t;
    EXPECT_FALSE(t.Ok());
    // CarregaDados reads the row the query stands on, so Open must come first. Ok() is false until
    // a row has been loaded.
    EXPECT_TRUE(t.CarregaDados(q));
    EXPECT_EQ(t.CODIGO, 4);
    EXPECT_EQ(QStringList({t.DESCRICAO, t.TITULO1, t.TITULO2, t.TITULO3, t.TITULO4}),
              (QStringList{"PADRAO", "A", "B", "C", "D"}));
    EXPECT_EQ(t.CONTROLE, 9);
    q.Close();
    q.setSql("SELECT * FROM AA0427_INFFIS_INTROD");
    q.Open();
    TInfInfFisIntrod i;
    i.CarregaDados(q);
    EXPECT_EQ(i.TEXTO, "TEXTO LONGO");
    EXPECT_EQ(i.CONTROLE, 0);  // NULL
    // Clearing the copy must leave the original loaded, which shows that the two share no state.
    TInfInfFisIntrod copia(i);
    copia.Limpa();
    EXPECT_FALSE(copia.Ok());
    EXPECT_TRUE(copia.TEXTO.isEmpty());
    EXPECT_TRUE(i.Ok());
}

}  // namespace
