/*
 * Gives each test a window working on its own copy of the model database in a program folder, with
 * dialogs and reports caught instead of shown. SetUp builds from the folder up to the window and
 * TearDown takes it down from the window back to the folder. The database, dm and the helper
 * queries share one default transaction, which Sql commits without ending. The reading helpers
 * turn tables and grids into lines joined by '|', and the navigation helpers drive the window
 * through its own buttons and handlers.
 */
#include "RequisicoesFixture.h"

#include "ui/DBGrid.h"

#include <QLineEdit>
#include <QPushButton>

void JanelaRequisicoes::SetUp() {
    programa = std::make_unique<testsupport::ProgramFolder>();
    escopo = std::make_unique<ui::DialogsScope>(dialogos);
    ASSERT_TRUE(CopiaAplicacaoModelo(programa->path(), QStringLiteral("APL.GDB")));
    fb::ConnectParams p;
    p.databaseName = programa->file(QStringLiteral("APL.GDB"));
    p.password = QStringLiteral("masterkey");
    db.setParams(p);
    db.Open();
    db.DefaultTransaction().StartTransaction();
    dm = std::make_unique<Tdmarquivosapl>();
    // dm works in the same transaction as Sql, so rows inserted by a test are visible to it at
    // once.
    dm->AtribuiDb(&db, &db.DefaultTransaction());
    dmarquivosapl = dm.get();
    // The previous reporter is kept for TearDown to put back; the new one captures this fixture
    // and must not outlive it.
    relatorAnterior = TFrMensBrevanton2::DefineRelator(
        [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
    // ALFA: MATRIZ with the exercises of 2019 (1) and 2020 (2), FILIAL with
    // 2020 (3). BETA, whose name makes the folder rule bite: UNICA with
    // 2021 (4) and 2022 (5).
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (10, 'ALFA COMERCIO LTDA', 111)");
    Sql(QStringLiteral("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (20, '%1', 222)")
            .arg(QString::fromUtf8(kNomeBeta)));
    // The codes tie the rows together: 101 and 102 belong to company 10, 201 to company 20. Tests
    // and LinhasBase refer to these codes and to the period codes 1 to 5 below.
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (101, 10, 'ALFA MATRIZ', 111, 11111111000111)");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (102, 10, 'ALFA FILIAL', 112, 11111111000222)");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (201, 20, 'BETA UNICA', 222, 22222222000133)");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (1, 101, 'M 2019', '2019-01-01', '2019-12-31')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (2, 101, 'M 2020', '2020-01-01', '2020-12-31')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (3, 102, 'F 2020', '2020-03-01', '2020-12-31')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (4, 201, 'U 2021', '2021-01-01', '2021-12-31')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES (5, 201, 'U 2022', '2022-01-01', '2022-12-31')");
    janela = std::make_unique<TFrRequisicoes>();
    janela->PreparaForm();
}

void JanelaRequisicoes::TearDown() {
    // The window goes first, while dm and the database it works on still exist.
    janela.reset();
    TFrMensBrevanton2::DefineRelator(relatorAnterior);
    dmarquivosapl = nullptr;
    dm.reset();
    // TearDown also runs when an ASSERT ended SetUp early, so the database may never have been
    // opened. It is closed before the folder holding its file is released.
    if (db.Connected()) {
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
    }
    escopo.reset();
    programa.reset();
}

void JanelaRequisicoes::Sql(const QString& s) {
    db.ExecuteImmediate(s);
    // Commits the change but keeps the transaction active, so that dm and later statements can go
    // on using it.
    db.DefaultTransaction().CommitRetaining();
}

// Empties both tables first, so a test can call it again to return to the same rows without
// repeating a code.
void JanelaRequisicoes::LinhasBase() {
    Sql("DELETE FROM AA0396_ESTAB_REQ_ENT");
    Sql("DELETE FROM AA0397_ESTAB_REQ_SAI");
    // Entries: 2019 of MATRIZ with number 70 and a password; 2020 of MATRIZ
    // just created; FILIAL without requisition (0); 2021 of BETA with 90 and
    // no password.
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE, NUM_REQUIS, SENHA) VALUES (1, 1, 1, 70, 'S70')");
    // NUM_REQUIS is left out on purpose: a number never filled in is a different case from the
    // stored 0 of the next row.
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE) VALUES (2, 2, 1)");
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE, NUM_REQUIS) VALUES (3, 3, 1, 0)");
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE, NUM_REQUIS) VALUES (4, 4, 1, 90)");
    // Exits: 2019 of MATRIZ with 80; 2020 of MATRIZ just created; 2022 of
    // BETA with 85 and a password.
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, NUM_REQUIS) VALUES (1, 1, 1, 80)");
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE) VALUES (2, 2, 1)");
    // Period 5 is BETA's 2022, so this exit shares no period with BETA's entry, which is in period
    // 4.
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, NUM_REQUIS, SENHA) VALUES (3, 5, 1, 85, 'X85')");
}

// Reads the table itself and not the window's lists, ordered by code so that two readings can be
// compared. The first entry of LinhasBase comes out as 1|1|1|70|S70.
QStringList JanelaRequisicoes::Tabela(const char* tabela) {
    fb::Query q(db, &db.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT CODIGO, CODPERIODO, LOTE, NUM_REQUIS, SENHA FROM ") + QLatin1String(tabela) +
             QStringLiteral(" ORDER BY CODIGO"));
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        QStringList l;
        for (int i = 0; i < 5; ++i) l << q.Fields(i).AsString();
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

QStringList JanelaRequisicoes::Grade(ui::DBGrid* g, const QStringList& campos) {
    fb::Query* q = g->DataSet();
    // A grid without an open list gives this marker, which a test can tell from an open list with
    // no rows.
    if (!q || !q->Active()) return {QStringLiteral("<sem lista>")};
    // The walk moves the cursor of the window's own query, so the current row is noted here and
    // restored afterwards.
    const int linha = q->RecNo();
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList l;
        for (const QString& c : campos) l << q->FieldByName(c).AsString();
        r << l.join(QLatin1Char('|'));
    }
    if (linha > 0) q->setRecNo(linha);
    return r;
}

// Reloads the full list and leaves it on the wanted row. Type and code are both needed, as entries
// and exits number their codes separately and code 1 occurs in each. A row not found fails the
// test, but the query is still returned.
fb::Query* JanelaRequisicoes::LinhaTodas(const char* tipo, int codigo) {
    janela->Carrega(TFrRequisicoes::ListaTodas);
    fb::Query* q = janela->DBGrid1->DataSet();
    EXPECT_TRUE(q->Locate(QStringLiteral("TIPO;CODIGO"), QVariantList{QLatin1String(tipo), codigo}))
        << tipo << " " << codigo;
    return q;
}

bool JanelaRequisicoes::Vai(ui::DBGrid* g, const char* campo, const QVariant& valor) {
    fb::Query* q = g->DataSet();
    return q && q->Active() && q->Locate(QLatin1String(campo), valor);
}

// Goes down two levels, company and then establishment, placing the cursor before calling each
// double-click handler. The second grid is searched only after the first handler has run. A failed
// ASSERT leaves this helper, not the calling test.
void JanelaRequisicoes::AbreEstabelecimento(int empresa, int estab) {
    janela->BitBtn8->click();
    ASSERT_TRUE(Vai(janela->DBGrid3, "CODIGO", empresa));
    janela->DBGrid3DblClick();
    ASSERT_TRUE(Vai(janela->DBGrid4, "CODIGO", estab));
    janela->DBGrid4DblClick();
}

// The texts of the messages titled "Erro", in the order shown; other dialogs and titles are passed
// over.
QStringList JanelaRequisicoes::Erros() const {
    QStringList r;
    for (const auto& s : dialogos.shown())
        if (s.kind == ui::ScriptedDialogs::Kind::Message && s.title == QStringLiteral("Erro")) r << s.text;
    return r;
}
