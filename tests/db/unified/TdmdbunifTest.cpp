/*
 * Tests the data module dm against a real unified database file: opening and creating it,
 * rewriting the parameters when it closes, lending query pairs, running commands and erasing
 * tables. Failures are followed along three routes: the exception text caught by
 * consultateste::Erro, the reports gathered in relatos, and the dialogs together with the
 * encerramentos counter. After a failure the tests look at the stored rows, keys or files as well,
 * to prove that nothing was half done. The tests on UnificadoVazio open the file themselves; the
 * others run their SQL straight away.
 */
#include "UnificadoTeste.h"

#include "records/Geralbrevanton.h"
#include "fb/Catalog.h"
#include "ui/DBGrid.h"

#include <QFile>

namespace {

// The text raised when all pairs of the pool are lent.
const QString kEsgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// The tables of a new unified database in name order.
const QStringList kTabelasEmOrdem = {
    "AA0001PARAMETROS",  "AA0010EMPRESA",      "AA0011ESTAB",        "AA0012PERIODO",       "AA0020NCM_SECOES",
    "AA0021NCM_CAPITULOS", "AA0022NCM_POSICOES", "AA0023NCM_SUBPOSICOES", "AA0024NCM_ITENS",  "AA0025NCM_SUBITENS",
    "AA0029NCM_CADNCM",  "AA0040MVA_VIGENCIA", "AA0041MVA_GR",       "AA0042MVA_SUBGR",     "AA0043MVA_ITENS",
    "AA0044MVA_SUBITENS", "AA0051MVA_IT_NCM",  "AA0055MVA_CONJUNTO", "AB0001_BD_ORIGENS",   "AB0021_EMIT_DESTIN",
    "AB0022_CADPROD",    "AB_ENT1_NOTAS",      "AB_ENT2_ITENS",      "AB_ENT3_IT_NF",       "AB_ENT6_AGRU_NCM",
    "AB_SAI1_NOTAS",     "AB_SAI2_ITENS"};

// Without the model: the test opens (and creates) the file itself.
class UnificadoVazio : public Unificado {
protected:
    bool ComModelo() const override { return false; }
};

TEST_F(UnificadoVazio, OpeningCreatesTheFolderAndTheFileAndListsEveryTableInNameOrder) {
    // The folder must be missing at the start, otherwise the test would not prove that opening
    // creates it.
    ASSERT_FALSE(QFileInfo::exists(Dados2()));
    ASSERT_TRUE(dm.AbreBancoDeDados());
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("banco de dados ") + Arquivo() + QStringLiteral(" criado")});
    EXPECT_EQ(dm.CaminhoBancoDeDados(), Arquivo());
    // The line put in beforehand must vanish: ListaTabelas replaces the contents of the list and
    // does not append to it.
    QStringList tabelas = {QStringLiteral("linha anterior")};
    dm.ListaTabelas(tabelas);
    EXPECT_EQ(tabelas, kTabelasEmOrdem);
    EXPECT_EQ(encerramentos, 0);

    // Opening again reconnects: a pooled query open before is closed.
    ui::DataSource* ds = dm.CsItensEntProd(QString());
    ASSERT_TRUE(ds->DataSet()->Active());
    dialogos.clear();
    ASSERT_TRUE(dm.AbreBancoDeDados());
    // The data source itself outlives the reconnection, so the pointer may still be used; only its
    // dataset is closed.
    EXPECT_FALSE(ds->DataSet()->Active());
    // The file exists by now, so no message about a creation appears.
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(UnificadoVazio, AFileThatCannotBeOpenedIsReportedAndTheProgramAskedToEnd) {
    ASSERT_TRUE(QDir().mkpath(Dados2()));
    {
        QFile f(Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Four bytes that are no database: the file exists, so the module has to try to open it
        // and does not create one.
        f.write("lixo");
    }
    EXPECT_FALSE(dm.AbreBancoDeDados());
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().at(0).startsWith(QStringLiteral("ERRO ROTINA Tdmdbunif::AbreBancoDeDados: \n")));
    EXPECT_TRUE(dialogos.messages().at(0).contains(Arquivo()));
    EXPECT_EQ(encerramentos, 1);
    EXPECT_FALSE(dm.db.Connected());
    QFile f(Arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The unreadable file keeps its bytes, and the folder gains no second file: a failed opening
    // neither replaces nor renames what it found.
    EXPECT_EQ(f.readAll(), QByteArray("lixo"));
    EXPECT_EQ(QDir(Dados2()).entryList(QDir::Files), QStringList{QStringLiteral("QORV_UNIFIC.GDB")});
}

// The application parameters of a test, the program's own list restored
// afterwards.
class Parametros : public Unificado {
protected:
    void SetUp() override {
        // ParametrosApl is shared by the whole program, so its items are copied before Limpa()
        // empties it. The base SetUp comes last and therefore works with an empty list.
        for (int i = 0; i < Geralbrevanton::ParametrosApl.Quantidade(); ++i)
            guardados.push_back(Geralbrevanton::ParametrosApl.Item(i));
        Geralbrevanton::ParametrosApl.Limpa();
        Unificado::SetUp();
    }
    void TearDown() override {
        Geralbrevanton::ParametrosApl.Limpa();
        for (const TInfParametro& p : guardados) Geralbrevanton::ParametrosApl.AdicionaCopia(p);
        Unificado::TearDown();
    }
    QStringList Gravados() {
        // Closing is what writes the parameters, so reading them back needs a new connection. That
        // connection stays open, and the next FechaBancoDeDados() writes again.
        if (!dm.db.Connected()) dm.AbreBancoDeDados();
        // The brackets make a blank visible: [ ] is one space, [] would be an empty text.
        return Coluna(QStringLiteral("SELECT GRUPO, NOME, '[' || VALOR || ']' FROM AA0001PARAMETROS ORDER BY NOME"));
    }
    std::vector<TInfParametro> guardados;
};

TEST_F(Parametros, AreRewrittenAtTheClosingWithEmptyValuesAsOneBlankAndGroupsWithoutDigitsAsZero) {
    // A row stored earlier and absent from the list; it must disappear, since closing replaces the
    // whole table.
    Sql("INSERT INTO AA0001PARAMETROS (GRUPO, NOME, VALOR) VALUES (9, 'ANTIGO', 'sai')");
    auto& p = Geralbrevanton::ParametrosApl;
    p.AdicionaItem(QStringLiteral("1"), QStringLiteral("DRIVE"), QStringLiteral("C"));
    p.AdicionaItem(QStringLiteral("sem"), QStringLiteral("VAZIO"), QString());
    p.AdicionaItem(QStringLiteral("2"), QStringLiteral("D'AVILA"), QStringLiteral("it's"));
    p.AdicionaItem(QStringLiteral("1"), QStringLiteral("DRIVE"), QStringLiteral("D"));  // the same name twice is kept
    dm.FechaBancoDeDados();
    EXPECT_FALSE(dm.db.Connected());
    // Closed already: nothing happens, nothing is written.
    p.Limpa();
    dm.FechaBancoDeDados();
    // Had the second closing written the emptied list, no rows would be left here. The group "sem"
    // has become 0.
    EXPECT_EQ(Gravados(), (QStringList{"2|D'AVILA|[it's]", "1|DRIVE|[C]", "1|DRIVE|[D]", "0|VAZIO|[ ]"}));
    dm.FechaBancoDeDados();
    EXPECT_EQ(Gravados(), QStringList()) << "an empty list leaves the table empty";
}

TEST_F(Parametros, AFailedRewriteLeavesTheStoredRowsClosesTheConnectionAndIsRaised) {
    auto& p = Geralbrevanton::ParametrosApl;
    p.AdicionaItem(QStringLiteral("1"), QStringLiteral("DRIVE"), QStringLiteral("C"));
    dm.FechaBancoDeDados();
    ASSERT_EQ(Gravados(), QStringList{"1|DRIVE|[C]"});

    p.Limpa();
    p.AdicionaItem(QStringLiteral("1"), QStringLiteral("NOVO"), QStringLiteral("x"));
    p.AdicionaItem(QStringLiteral("1"), QString(), QStringLiteral("sem nome"));  // NOME is NOT NULL
    // The list holds one good row and then one without a name. Neither NOVO nor the removal of
    // DRIVE may survive, so deleting and inserting must succeed or fail together.
    const QString erro = consultateste::Erro([&] { dm.FechaBancoDeDados(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmdbunif::GravaParametros\n"))) << erro;
    EXPECT_FALSE(dm.db.Connected());
    EXPECT_EQ(Gravados(), QStringList{"1|DRIVE|[C]"});
}

TEST_F(Unificado, TheFifteenPairsAreLentLowestFirstAndASixteenthRequestFails) {
    std::vector<ui::DataSource*> tomados;
    for (int i = 0; i < Tdmdbunif::TamanhoPool; ++i) tomados.push_back(dm.CsItensEntProd(QString()));
    // The pool counts its pairs from 1 while the vector counts from 0: front() is pair 1 and
    // back() is pair 15.
    EXPECT_EQ(tomados.front(), dm.pool().ds(1));
    EXPECT_EQ(tomados.back(), dm.pool().ds(15));
    relatos.clear();
    EXPECT_EQ(consultateste::Erro([&] { dm.CsNotasEntradas(QString()); }), kEsgotado);
    // Running out of pairs is raised to the caller but not reported, unlike a command that fails.
    EXPECT_TRUE(relatos.empty());

    ui::DBGrid grade;
    // Index 6 is pair 7. Once the grid releases it, it is the only free pair, so the next request
    // must return it.
    grade.setDataSource(tomados[6]);
    dm.LiberaGrade(&grade);
    EXPECT_EQ(grade.dataSource(), nullptr);
    dm.LiberaGrade(&grade);  // a grid without a data source is left alone
    // A null data source is accepted and frees nothing.
    dm.FechaQueryGenerico(static_cast<ui::DataSource*>(nullptr));
    EXPECT_EQ(dm.CsNotasEntradas(QString()), dm.pool().ds(7));
    // Pair 7 was lent again but is still the pointer at index 6, so this loop returns all fifteen.
    for (ui::DataSource* ds : tomados) dm.FechaQueryGenerico(ds);
}

TEST_F(Unificado, ACommandThatFailsIsShownWithItsLinesAndRaised) {
    const QStringList linhas = {QStringLiteral("INSERT INTO AB_ENT6_AGRU_NCM (CODIGO)"), QStringLiteral("VALUES (NULL)")};
    const QString erro = consultateste::Erro([&] { dm.EnviaComandoDb(linhas); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmdbunif::EnviaComandoDb: "))) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    // The report carries the same text as the exception, and the command lines are kept apart in
    // linhas.
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(relatos[0].linhas, linhas);
    // The module goes on working.
    dm.EnviaComandoDb({QStringLiteral("INSERT INTO AB_ENT6_AGRU_NCM (CODIGO)"), QStringLiteral("VALUES (4)")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AB_ENT6_AGRU_NCM")), QStringLiteral("1"));
}

// One row in each of the nine gathered tables and in an MVA register.
void UmaLinhaEmCada(Unificado& t, const std::function<void(const char*)>& sql) {
    (void)t;
    // GEN_ID takes the key from the table's own generator, so the counters advance with the rows
    // and the tests can tell whether an erasing resets them.
    sql("INSERT INTO AB0001_BD_ORIGENS (CODIGO, CODIGOESTAB) VALUES (GEN_ID(GEN_AB0001_BD_ORIGENS, 1), 1)");
    sql("INSERT INTO AB0021_EMIT_DESTIN (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, INSCRICAO) VALUES (GEN_ID(GEN_AB0021_EMIT_DESTIN, 1), 1, 1, 1)");
    sql("INSERT INTO AB0022_CADPROD (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM) VALUES (GEN_ID(GEN_AB0022_CADPROD, 1), 1, 1)");
    sql("INSERT INTO AB_ENT1_NOTAS (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM) VALUES (GEN_ID(GEN_AB_ENT1_NOTAS, 1), 1, 1)");
    sql("INSERT INTO AB_ENT2_ITENS (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGONOTA) VALUES (GEN_ID(GEN_AB_ENT2_ITENS, 1), 1, 1, 1)");
    sql("INSERT INTO AB_ENT3_IT_NF (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGONOTA, EMIT_CNPJ_CPF) VALUES (GEN_ID(GEN_AB_ENT3_IT_NF, 1), 1, 1, 1, 1)");
    sql("INSERT INTO AB_ENT6_AGRU_NCM (CODIGO) VALUES (GEN_ID(GEN_AB_ENT6_AGRU_NCM, 1))");
    sql("INSERT INTO AB_SAI1_NOTAS (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM) VALUES (GEN_ID(GEN_AB_SAI1_NOTAS, 1), 1, 1)");
    sql("INSERT INTO AB_SAI2_ITENS (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGONOTA, COD_PROD_TRIB) VALUES (GEN_ID(GEN_AB_SAI2_ITENS, 1), 1, 1, 1, 1)");
    sql("INSERT INTO AA0040MVA_VIGENCIA (CODIGO, DESCRICAO) VALUES (1, 'VIGENCIA')");
}

// AB_SAI2_ITENS must stay last: the test of the failing erasure blocks that table so that the
// others come before it.
const QStringList kApagadas = {"AB0001_BD_ORIGENS", "AB0021_EMIT_DESTIN", "AB0022_CADPROD",
                               "AB_ENT1_NOTAS",     "AB_ENT2_ITENS",      "AB_ENT3_IT_NF",
                               "AB_ENT6_AGRU_NCM",  "AB_SAI1_NOTAS",      "AB_SAI2_ITENS"};

TEST_F(Unificado, ErasingEmptiesTheTablesAndTheirKeysStartAgainAtOne) {
    UmaLinhaEmCada(*this, [this](const char* s) { Sql(s); });
    // The second round needs another key for the MVA row. The pattern matches only that statement,
    // since the others start their values with GEN_ID; 1 becomes 2.
    UmaLinhaEmCada(*this, [this](const char* s) { Sql(QString::fromUtf8(s).replace("VALUES (1, 'V", "VALUES (2, 'V")); });
    dm.ApagaTabelas(kApagadas);
    for (const QString& t : kApagadas) {
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringLiteral("0")) << t;
        // Two rows had brought each generator to 2, so without a reset the next key would be 3.
        EXPECT_EQ(dm.ProximoCodigo(t), 1) << t;
        EXPECT_EQ(dm.ProximoCodigo(t), 2) << t;
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA0040MVA_VIGENCIA")), QStringLiteral("2"));

    // An empty destination is erased the same way.
    dm.ApagaTabelas(kApagadas);
    // The calls above moved the generator to 2 although the table stayed empty, so this erasing
    // had a counter to reset.
    EXPECT_EQ(dm.ProximoCodigo(QStringLiteral("AB_ENT3_IT_NF")), 1);
}

TEST_F(Unificado, AnErasingThatFailsHalfWayLeavesEveryRowAndKey) {
    UmaLinhaEmCada(*this, [this](const char* s) { Sql(s); });
    // The last table of the list cannot be emptied.
    Sql("CREATE EXCEPTION NAO_APAGA 'nao apaga'");
    // A row trigger fires only when there is a row to delete, which is why every table is filled
    // first.
    Sql("CREATE TRIGGER AB_SAI2_NAO_APAGA FOR AB_SAI2_ITENS BEFORE DELETE AS BEGIN EXCEPTION NAO_APAGA; END");
    const QString erro = consultateste::Erro([&] { dm.ApagaTabelas(kApagadas); });
    EXPECT_TRUE(erro.contains(QStringLiteral("nao apaga"))) << erro;
    for (const QString& t : kApagadas) {
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringLiteral("1")) << t;
        // Key 2 shows that the generator still stands at 1. Firebird keeps generator values
        // outside transactions, so a rollback alone would not bring back a counter already set to
        // 0.
        EXPECT_EQ(dm.ProximoCodigo(t), 2) << t;
    }
}

}  // namespace
