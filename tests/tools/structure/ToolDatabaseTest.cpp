// The tool database: created whole on a first opening, completed on later
// ones, never touched when it cannot be opened, and read and written through
// the module's pool of twenty query pairs.

#include "PrancheloFixture.h"

#include "common/QueryPool.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "tools/structure/tooldb/TIbTabPranchelo.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "ui/DataSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using pranchelo::TdmdbPranchelo;
using pranchelotest::Conecta;

namespace {

// A module on the test's program folder that records how it fails instead
// of showing a box and ending the program.
struct Modulo : pranchelotest::Ambiente {
    Modulo() {
        m.MostraErro = [this](const QString& t) { erros << t; };
        m.EncerraAplicacao = [this] { ++encerramentos; };
    }
    TdmdbPranchelo m;
    QStringList erros;
    int encerramentos = 0;
};

// One row of RDB$FIELDS: type, sub-type, precision, scale, length.
struct Tipo {
    int tipo, subtipo, precisao, escala, tamanho;
    bool operator==(const Tipo& o) const {
        return tipo == o.tipo && subtipo == o.subtipo && precisao == o.precisao && escala == o.escala &&
               tamanho == o.tamanho;
    }
};
std::ostream& operator<<(std::ostream& os, const Tipo& t) {
    return os << '{' << t.tipo << ',' << t.subtipo << ',' << t.precisao << ',' << t.escala << ',' << t.tamanho << '}';
}

Tipo TipoDoDomain(fb::Database& db, const QString& nome) {
    fb::Query q(db);
    q.setSql("SELECT RDB$FIELD_TYPE, COALESCE(RDB$FIELD_SUB_TYPE, 0), COALESCE(RDB$FIELD_PRECISION, 0), "
             "RDB$FIELD_SCALE, RDB$FIELD_LENGTH FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :N");
    q.ParamByName("N").setAsString(nome);
    q.Open();
    if (q.Eof()) return {-1, -1, -1, -1, -1};
    return {q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(), q.Fields(3).AsInteger(),
            q.Fields(4).AsInteger()};
}

// The columns of a table in order, each as NAME:type:nullflag.
QStringList Colunas(fb::Database& db, const QString& tabela) {
    fb::Query q(db);
    q.setSql("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH, COALESCE(RF.RDB$NULL_FLAG, 0) "
             "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "WHERE RF.RDB$RELATION_NAME = :T ORDER BY RF.RDB$FIELD_POSITION");
    q.ParamByName("T").setAsString(tabela);
    q.Open();
    QStringList c;
    for (; !q.Eof(); q.Next())
        c << q.Fields(0).AsString() + ':' + q.Fields(1).AsString() + ':' + q.Fields(2).AsString() + ':' +
                 q.Fields(3).AsString();
    return c;
}

QStringList ChavePrimaria(fb::Database& db, const QString& tabela) {
    fb::Query q(db);
    q.setSql("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
             "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
             "WHERE RC.RDB$RELATION_NAME = :T AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
    q.ParamByName("T").setAsString(tabela);
    q.Open();
    QStringList c;
    for (; !q.Eof(); q.Next()) c << q.Fields(0).AsString();
    return c;
}

QStringList Tabelas(fb::Database& db) {
    fb::Query q(db);
    q.setSql("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
             "ORDER BY 1");
    q.Open();
    QStringList t;
    for (; !q.Eof(); q.Next()) t << q.Fields(0).AsString();
    return t;
}

// GEN_ID(<generator>, 0), or -1 when there is no such generator.
int ValorGenerator(fb::Database& db, const QString& nome) {
    fb::Query q(db);
    q.setSql("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :G");
    q.ParamByName("G").setAsString(nome);
    q.Open();
    if (q.Fields(0).AsInteger() == 0) return -1;
    q.Close();
    q.setSql("SELECT GEN_ID(" + nome + ", 0) FROM RDB$DATABASE");
    q.Open();
    return q.Fields(0).AsInteger();
}

bool ProcedureExiste(fb::Database& db, const QString& nome) {
    fb::Query q(db);
    q.setSql("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :P");
    q.ParamByName("P").setAsString(nome);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// The first column of every row.
QStringList Valores(fb::Query* q, const char* coluna) {
    QStringList v;
    for (q->First(); !q->Eof(); q->Next()) v << q->FieldByName(coluna).AsString();
    return v;
}

TEST(ToolDatabase, AFirstOpeningCreatesTheFileWithItsDomainsTablesAndKeys) {
    Modulo t;
    EXPECT_EQ(t.m.Servidor(), QString());
    ASSERT_FALSE(QFileInfo::exists(t.programa.file("DADOS_PRANCHELO")));

    ASSERT_TRUE(t.m.AbreBancoDeDados()) << t.erros.join('\n').toStdString();
    EXPECT_TRUE(t.erros.isEmpty());
    EXPECT_EQ(t.encerramentos, 0);
    const QString caminho = t.CaminhoFerramenta();
    EXPECT_EQ(t.m.CaminhoBancoDeDados(), caminho);
    EXPECT_EQ(t.m.Servidor(), "LOCALHOST");
    EXPECT_TRUE(QFileInfo(caminho).isFile());
    // The box names the path without a server in front; nothing but the
    // finished file is left in the folder.
    EXPECT_EQ(t.dialogos.messages(), QStringList{"banco de dados " + caminho + " criado"});
    EXPECT_EQ(QDir(t.programa.file("DADOS_PRANCHELO")).entryList(QDir::Files),
              QStringList{"DB_PRANCHELO.GDB"});

    auto outra = Conecta(caminho);
    // Types by hand: NUMERIC of up to 18 digits and more than 9 is kept in a
    // 64-bit integer (16, 8 bytes), of up to 9 in a 32-bit one (8, 4 bytes),
    // both of sub-type 1 (NUMERIC) with the scale negative; CHAR is 14, 20
    // bytes in WIN1252.
    const struct {
        const char* domain;
        Tipo esperado;
    } domains[] = {
        {"CAMPOVALOR", {16, 1, 16, -2, 8}},
        {"CAMPOVALOR2", {16, 1, 16, -6, 8}},
        {"CAMPOALIQUOTA", {8, 1, 8, -4, 4}},
        {"CODIGO_TALPO", {14, 0, 0, 0, 20}},
    };
    for (const auto& d : domains) EXPECT_EQ(TipoDoDomain(*outra, d.domain), d.esperado) << d.domain;

    EXPECT_EQ(Tabelas(*outra), (QStringList{"A_01VARIAVEIS_GR", "A_02VARIAVEIS_ITENS"}));
    // INTEGER is 8 (4 bytes), VARCHAR 37 (one byte a character in WIN1252).
    EXPECT_EQ(Colunas(*outra, "A_01VARIAVEIS_GR"), (QStringList{"CODIGO:8:4:1", "DESCRICAO:37:200:0"}));
    EXPECT_EQ(Colunas(*outra, "A_02VARIAVEIS_ITENS"),
              (QStringList{"CODIGO:8:4:1", "COD_GR:8:4:1", "DESCRICAO:37:200:0", "NOME_VAR:37:100:0",
                           "CONTEUDO_VAR:37:100:0"}));
    for (const char* tabela : {"A_01VARIAVEIS_GR", "A_02VARIAVEIS_ITENS"}) {
        EXPECT_EQ(ChavePrimaria(*outra, tabela), QStringList{"CODIGO"}) << tabela;
        EXPECT_EQ(ValorGenerator(*outra, QString("GEN_") + tabela), 0) << tabela;
        EXPECT_TRUE(ProcedureExiste(*outra, QString("PROC_GEN_") + tabela)) << tabela;
    }
    {
        fb::Query q(*outra);
        q.setSql("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString().trimmed(), "WIN1252");
        EXPECT_EQ(testsupport::Cabecalho(*outra).paginas, 4096);
    }
    outra->Close();

    EXPECT_EQ(t.m.ProximoCodigo("A_01VARIAVEIS_GR"), 1);
    EXPECT_EQ(t.m.ProximoCodigo("A_01VARIAVEIS_GR"), 2);
}

TEST(ToolDatabase, ALaterOpeningCreatesOnlyWhatIsMissingAndShowsNoBox) {
    Modulo t;
    ASSERT_TRUE(t.m.AbreBancoDeDados());
    t.m.EnviaComando("INSERT INTO A_01VARIAVEIS_GR (CODIGO, DESCRICAO) VALUES (5, 'GRUPO')");
    ASSERT_EQ(t.m.ProximoCodigo("A_01VARIAVEIS_GR"), 1);
    t.dialogos.clear();

    // Nothing missing: nothing created, nothing shown.
    ASSERT_TRUE(t.m.AbreBancoDeDados());
    EXPECT_TRUE(t.dialogos.shown().isEmpty());

    // A file lacking the items table, and then one lacking a domain.
    const struct {
        const char* caso;
        const char* retira;
    } casos[] = {
        {"table", "DROP TABLE A_02VARIAVEIS_ITENS"},
        {"domain", "DROP DOMAIN CODIGO_TALPO"},
    };
    for (const auto& c : casos) {
        t.m.db.Close();
        {
            auto outra = Conecta(t.CaminhoFerramenta());
            outra->ExecuteImmediate(c.retira);
            outra->DefaultTransaction().Commit();
        }
        ASSERT_TRUE(t.m.AbreBancoDeDados()) << c.caso << ": " << t.erros.join('\n').toStdString();
        EXPECT_TRUE(t.dialogos.shown().isEmpty()) << c.caso;

        auto outra = Conecta(t.CaminhoFerramenta());
        EXPECT_EQ(Tabelas(*outra), (QStringList{"A_01VARIAVEIS_GR", "A_02VARIAVEIS_ITENS"})) << c.caso;
        EXPECT_EQ(ChavePrimaria(*outra, "A_02VARIAVEIS_ITENS"), QStringList{"CODIGO"}) << c.caso;
        EXPECT_EQ(TipoDoDomain(*outra, "CODIGO_TALPO"), (Tipo{14, 0, 0, 0, 20})) << c.caso;
        // What was there stays: the group row, and its key generator, which
        // the first later opening raised from 1 to the row's code.
        fb::Query q(*outra);
        q.setSql("SELECT DESCRICAO FROM A_01VARIAVEIS_GR WHERE CODIGO = 5");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), "GRUPO") << c.caso;
        q.Close();
        EXPECT_EQ(ValorGenerator(*outra, "GEN_A_01VARIAVEIS_GR"), 5) << c.caso;
        // The generator of the dropped table was kept, so its keys go on.
        EXPECT_EQ(ValorGenerator(*outra, "GEN_A_02VARIAVEIS_ITENS"), 0) << c.caso;
    }
}

TEST(ToolDatabase, AFileThatCannotBeOpenedIsReportedWithItsPathAndLeftAsItWas) {
    Modulo t;
    QByteArray lixo;
    for (int i = 0; i < 8192; ++i) lixo += char((i * 37 + 11) % 251);
    pranchelotest::Grava(t.CaminhoFerramenta(), lixo);

    EXPECT_FALSE(t.m.AbreBancoDeDados());
    ASSERT_EQ(t.erros.size(), 1);
    const QString erro = t.erros.first();
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA TdmdbPranchelo::AbreBancoDeDados: \n")) << erro;
    EXPECT_TRUE(erro.contains(t.CaminhoFerramenta())) << erro;
    // The engine's own text, not one of a creation attempt.
    EXPECT_TRUE(erro.contains("not a valid database", Qt::CaseInsensitive)) << erro;
    EXPECT_FALSE(erro.contains("já existe")) << erro;
    EXPECT_EQ(t.encerramentos, 1);
    EXPECT_TRUE(t.dialogos.messages().isEmpty());
    EXPECT_EQ(pranchelotest::Le(t.CaminhoFerramenta()), lixo);
}

TEST(ToolDatabase, ATableWhoseCreationFailsAfterItsCreateTableIsNotLeftHalfMade) {
    Modulo t;
    ASSERT_TRUE(t.m.AbreBancoDeDados());
    t.m.db.Close();
    {
        // The items table gone with its key objects, and a database trigger
        // that refuses any new generator: the unit fails after CREATE TABLE
        // and its primary key have run.
        auto outra = Conecta(t.CaminhoFerramenta());
        for (const char* sql : {"DROP TABLE A_02VARIAVEIS_ITENS", "DROP PROCEDURE PROC_GEN_A_02VARIAVEIS_ITENS",
                                "DROP GENERATOR GEN_A_02VARIAVEIS_ITENS", "CREATE EXCEPTION E_RECUSA 'gerador recusado'",
                                "CREATE TRIGGER T_RECUSA BEFORE CREATE SEQUENCE AS BEGIN EXCEPTION E_RECUSA; END"}) {
            outra->ExecuteImmediate(sql);
            outra->DefaultTransaction().Commit();
        }
    }
    EXPECT_FALSE(t.m.AbreBancoDeDados());
    ASSERT_EQ(t.erros.size(), 1);
    EXPECT_TRUE(t.erros.first().contains("gerador recusado")) << t.erros.first();
    EXPECT_EQ(t.encerramentos, 1);
    t.m.db.Close();
    {
        auto outra = Conecta(t.CaminhoFerramenta());
        EXPECT_EQ(Tabelas(*outra), QStringList{"A_01VARIAVEIS_GR"});
        EXPECT_EQ(ValorGenerator(*outra, "GEN_A_02VARIAVEIS_ITENS"), -1);
        outra->ExecuteImmediate("DROP TRIGGER T_RECUSA");
        outra->DefaultTransaction().Commit();
    }

    // The next start makes it whole.
    ASSERT_TRUE(t.m.AbreBancoDeDados()) << t.erros.join('\n').toStdString();
    EXPECT_EQ(t.m.ProximoCodigo("A_02VARIAVEIS_ITENS"), 1);
    auto outra = Conecta(t.CaminhoFerramenta());
    EXPECT_EQ(ChavePrimaria(*outra, "A_02VARIAVEIS_ITENS"), QStringList{"CODIGO"});
}

// A module open on a new tool database with three groups and items of
// groups 7 and 8.
struct ComDados : Modulo {
    ComDados() {
        EXPECT_TRUE(m.AbreBancoDeDados());
        for (const char* sql : {
                 // Keys out of description order, so the two orders differ.
                 "INSERT INTO A_01VARIAVEIS_GR VALUES (1, 'ZEBRA')",
                 "INSERT INTO A_01VARIAVEIS_GR VALUES (2, 'ABELHA')",
                 "INSERT INTO A_01VARIAVEIS_GR VALUES (3, 'MACACO')",
                 // Group 7's items inserted out of key order; group 8 apart.
                 "INSERT INTO A_02VARIAVEIS_ITENS VALUES (5, 7, 'B', 'VAR_002', 'x')",
                 "INSERT INTO A_02VARIAVEIS_ITENS VALUES (3, 7, 'A', 'VAR_001', 'y')",
                 "INSERT INTO A_02VARIAVEIS_ITENS VALUES (4, 8, 'C', 'VAR_003', 'z')",
             })
            m.EnviaComando(sql);
    }
};

TEST(ToolDatabase, QueriesKeepTheirLinesAndOrders) {
    ComDados t;
    ui::DataSource* gr = t.m.CsVariavPreserv_Gr("");
    EXPECT_EQ(std::as_const(*gr->DataSet()).SQL(),
              (QStringList{"SELECT ", "A.CODIGO,", "A.DESCRICAO", "FROM A_01VARIAVEIS_GR A", "ORDER BY A.CODIGO"}));
    EXPECT_EQ(Valores(gr->DataSet(), "CODIGO"), (QStringList{"1", "2", "3"}));
    t.m.FechaQueryGenerico(gr);

    gr = t.m.CsVariavPreserv_Gr("A.DESCRICAO");
    EXPECT_EQ(std::as_const(*gr->DataSet()).SQL().last(), "ORDER BY A.DESCRICAO");
    EXPECT_EQ(Valores(gr->DataSet(), "DESCRICAO"), (QStringList{"ABELHA", "MACACO", "ZEBRA"}));
    t.m.FechaQueryGenerico(gr);

    ui::DataSource* itens = t.m.CsVariavPreserv_Itens("7", "");
    EXPECT_EQ(std::as_const(*itens->DataSet()).SQL(),
              (QStringList{"SELECT ", "*", "FROM A_02VARIAVEIS_ITENS", "WHERE COD_GR = 7", "ORDER BY CODIGO"}));
    EXPECT_EQ(Valores(itens->DataSet(), "CODIGO"), (QStringList{"3", "5"}));
    t.m.FechaQueryGenerico(itens);
    itens = t.m.CsVariavPreserv_Itens("7", "NOME_VAR DESC");
    EXPECT_EQ(Valores(itens->DataSet(), "NOME_VAR"), (QStringList{"VAR_002", "VAR_001"}));
    t.m.FechaQueryGenerico(itens);
    EXPECT_EQ(t.m.pool().Ocupados(), 0);
    EXPECT_TRUE(t.relatos.empty());
}

TEST(ToolDatabase, AGroupKeyThatIsNoNumberIsReportedAndReachesNoSql) {
    ComDados t;
    EXPECT_THROW(t.m.CsVariavPreserv_Itens("7 OR 1=1", ""), consulta::ErroConsulta);
    ASSERT_EQ(t.relatos.size(), 1u);
    EXPECT_TRUE(t.relatos[0].mensagem.startsWith("erro rotina dmarquivosapl::PreservaVariaveis_Itens:"))
        << t.relatos[0].mensagem;
    EXPECT_THROW(t.m.A_01VARIAVEIS_GR_TemRegSubord("8;"), consulta::ErroConsulta);
    ASSERT_EQ(t.relatos.size(), 2u);
    EXPECT_TRUE(t.relatos[1].mensagem.startsWith("ERRO TdmdbPranchelo::A_01VARIAVEIS_GR_TemRegSubord\n"))
        << t.relatos[1].mensagem;
    // The pairs went back.
    EXPECT_EQ(t.m.pool().Ocupados(), 0);
}

TEST(ToolDatabase, TheTwentyPairsAreLentUntilGivenBackTheLowestFreeFirst) {
    ComDados t;
    std::vector<ui::DataSource*> tomados;
    for (int i = 0; i < 20; ++i) tomados.push_back(t.m.CsVariavPreserv_Gr(""));
    EXPECT_EQ(t.m.pool().Ocupados(), 20);
    EXPECT_EQ(t.m.PegaQueryGenericoVazio(), nullptr);

    // Every query operation refuses, with the pool's own text and no window.
    const std::function<void()> operacoes[] = {
        [&] { t.m.CsVariavPreserv_Gr(""); },
        [&] { t.m.CsVariavPreserv_Itens("7", ""); },
        [&] { t.m.A_01VARIAVEIS_GR_TemRegSubord("7"); },
    };
    for (const auto& op : operacoes) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_EQ(e.message(), "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
        }
    }
    EXPECT_TRUE(t.relatos.empty());

    // Pairs 7 and 12 given back: 7 goes out first, then 12.
    t.m.FechaQueryGenerico(tomados[11]);
    t.m.FechaQueryGenerico(tomados[6]);
    EXPECT_EQ(t.m.PegaQueryGenericoVazio(), tomados[6]);
    EXPECT_EQ(t.m.CsVariavPreserv_Itens("7", ""), tomados[6]);
    EXPECT_EQ(t.m.CsVariavPreserv_Itens("8", ""), tomados[11]);
}

TEST(ToolDatabase, TheSubordinateCheckAnswersAndLeavesThePoolAsItWas) {
    ComDados t;
    ui::DataSource* um = t.m.CsVariavPreserv_Gr("");
    ui::DataSource* dois = t.m.CsVariavPreserv_Gr("");
    const struct {
        const char* grupo;
        bool tem;
    } casos[] = {{"7", true}, {"8", true}, {"1", false}, {"0", false}};
    for (const auto& c : casos) {
        EXPECT_EQ(t.m.A_01VARIAVEIS_GR_TemRegSubord(c.grupo), c.tem) << c.grupo;
        EXPECT_EQ(t.m.pool().Ocupados(), 2) << c.grupo;
    }
    EXPECT_TRUE(um->DataSet()->Active());
    EXPECT_TRUE(dois->DataSet()->Active());
}

TEST(ToolDatabase, CommandsCommitAndAFailedCommandIsShownWithItsLines) {
    ComDados t;
    const QStringList linhas = {"INSERT INTO A_01VARIAVEIS_GR (CODIGO, DESCRICAO)", "VALUES (9, 'NOVO')"};
    t.m.EnviaComandoDb(linhas);
    {
        // Seen from another connection: committed.
        auto outra = Conecta(t.CaminhoFerramenta());
        fb::Query q(*outra);
        q.setSql("SELECT DESCRICAO FROM A_01VARIAVEIS_GR WHERE CODIGO = 9");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), "NOVO");
    }
    // The same key again breaks the primary key.
    try {
        t.m.EnviaComandoDb(linhas);
        ADD_FAILURE() << "no error";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_TRUE(e.message().startsWith("ERRO ROTINA Tdmdbapl::EnviaComandoDb: ")) << e.message();
        EXPECT_TRUE(e.message().contains("PRIMARY", Qt::CaseInsensitive) ||
                    e.message().contains("unique", Qt::CaseInsensitive))
            << e.message();
    }
    ASSERT_EQ(t.relatos.size(), 1u);
    EXPECT_EQ(t.relatos[0].linhas, linhas);
    EXPECT_TRUE(t.relatos[0].mensagem.startsWith("ERRO ROTINA Tdmdbapl::EnviaComandoDb: "));
}

TEST(ToolDatabase, LocalHostNamesAndTheServerPrefix) {
    const struct {
        const char* host;
        bool local;
    } casos[] = {{"localhost", true}, {"LocalHost", true}, {"", true}, {"127.0.0.1", true},
                 {" 127.0.0.1", false}, {"server1", false}};
    for (const auto& c : casos) EXPECT_EQ(TIbTabBase::IndicaLocalHost(c.host), c.local) << c.host;

    testsupport::ProgramFolder programa;
    pranchelo::TIbTabPranchelo b;
    b.AtribuiDirBancoDeDados(programa.file("DADOS_PRANCHELO"));
    b.AtribuiHost("server1");
    EXPECT_EQ(b.NomeBancoDeDados(),
              "server1:" + QDir::toNativeSeparators(programa.file("DADOS_PRANCHELO/DB_PRANCHELO.GDB")));
}

}  // namespace
