// The NCM database as the tool builds it: the first start creates every
// table with its key, generator and key procedure; later starts write
// nothing; a database that lacks some tables is completed; a file that is
// not a database is reported and left alone.

#include "NcmFixture.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QFile>
#include <QRandomGenerator>

#include <map>

namespace {

using ncmteste::NcmFixture;

// The tables as the tool's documentation lists them, columns in order.
const std::map<QString, QStringList>& Golden() {
    // Built once, on the first call, and handed out by reference. The map keeps its keys sorted,
    // which the first test relies on when it compares names. Each column is one string in the form
    // Colunas gives back: name, type, then NOT NULL where it applies. A column declared on a
    // domain shows the domain's name, as the four CAMPOVALOR columns of NOTIFICA03_NOTAS do.
    static const std::map<QString, QStringList> g = {
        {"A001_SECOES", {"CODIGO INTEGER NOT NULL", "ABREVIADO VARCHAR(50) NOT NULL", "DESCRICAO VARCHAR(8000) NOT NULL",
                         "CAPITULO_INI INTEGER NOT NULL", "CAPITULO_FIM INTEGER NOT NULL"}},
        {"A0020_CAPITULOS", {"CODIGO INTEGER NOT NULL", "COD_SECAO INTEGER NOT NULL", "DESCRICAO VARCHAR(8000) NOT NULL"}},
        {"A0021_POSICOES", {"CODIGO INTEGER NOT NULL", "COD_CAPITULO INTEGER NOT NULL", "DESCRICAO VARCHAR(8000) NOT NULL"}},
        {"A003_CAD_NCM", {"CODIGO INTEGER NOT NULL", "COD_NCM INTEGER NOT NULL", "COD_POSICAO INTEGER NOT NULL",
                          "DESCRICAO VARCHAR(8000) NOT NULL"}},
        {"A999_CAD_NCM_UNIF", {"CODIGO INTEGER NOT NULL", "COD_NCM INTEGER NOT NULL", "DESCRICAO VARCHAR(8000) NOT NULL"}},
        {"CADAUTUANTES", {"CODIGO INTEGER NOT NULL", "NOME VARCHAR(100)", "CADASTRO VARCHAR(15)", "CARGO VARCHAR(30)"}},
        {"CADLOTES_00CADPRODUTOS", {"CODIGO INTEGER NOT NULL", "DESCRICAO VARCHAR(200)", "NCM VARCHAR(20)",
                                    "MVA NUMERIC(16,2)", "ALIQUOTA NUMERIC(16,2)"}},
        {"CADLOTES_00CADUFS", {"UF VARCHAR(2) NOT NULL", "NOME_UF VARCHAR(100)", "ALIQUOTA_ICMS NUMERIC(16,2)"}},
        {"CADLOTES_01LOTES", {"CODIGO INTEGER NOT NULL", "DESCRICAO VARCHAR(100)", "DATA_CRIACAO DATE",
                              "HORA_CRIACAO TIME", "CONTROLE INTEGER"}},
        {"CADLOTES_02NOTAS", {"CODIGO INTEGER NOT NULL", "CODIGOLOTE INTEGER", "NUMERO INTEGER", "VALORTOTAL NUMERIC(16,2)",
                              "CREDITOFISCAL NUMERIC(16,2)", "UF_ORIGEM VARCHAR(2)", "CNPJ_ORIGEM VARCHAR(21)",
                              "INSCRICAO_DESTINO VARCHAR(21)", "DATA_EMISSAO DATE"}},
        {"CADLOTES_03ANTPARCIAIS", {"CODIGO INTEGER NOT NULL", "CODIGONOTA INTEGER", "VALOR NUMERIC(16,2)",
                                    "ALIQ_INTERNA NUMERIC(16,2)", "REDUCAO_BC NUMERIC(16,2)"}},
        {"CADLOTES_03ANTTOTAIS", {"CODIGO INTEGER NOT NULL", "CODIGONOTA INTEGER", "CODPRODUTO INTEGER",
                                  "VALOR NUMERIC(16,2)", "REDUCAO_BC NUMERIC(16,2)"}},
        {"CAD_NCM", {"CODIGO VARCHAR(10) NOT NULL", "DESCRICAO VARCHAR(2000)"}},
        {"CAPITULOS", {"CODIGO VARCHAR(2) NOT NULL", "SECAO INTEGER NOT NULL", "DESCRICAO VARCHAR(250) NOT NULL"}},
        {"NOTIFICA01_CAD", {"CODIGO INTEGER NOT NULL", "EMPRESA_NOME VARCHAR(200) NOT NULL", "EMPRESA_CNPJ VARCHAR(30)",
                            "EMPRESA_INSCRICAO VARCHAR(30)", "NOTIF_NUMERO VARCHAR(30)", "NOTIF_DATA DATE",
                            "CONTROLE INTEGER"}},
        {"NOTIFICA02_AUTUANTES", {"CODIGO_NOTIFICA INTEGER NOT NULL", "CODIGO_AUTUANTE INTEGER NOT NULL"}},
        {"NOTIFICA03_NOTAS", {"CODIGO INTEGER NOT NULL", "CODIGO_NOTIFICA INTEGER NOT NULL", "NF_NUMERO VARCHAR(20)",
                              "NF_DATA DATE", "NF_EMITENTE VARCHAR(50)", "NF_UF_ORIGEM VARCHAR(2)",
                              "NF_VLRTOTPROD CAMPOVALOR", "NF_VLRIPINOTA CAMPOVALOR", "NF_VLRTOTNOTA CAMPOVALOR",
                              "NF_CREDICMSNOTA CAMPOVALOR"}},
        {"NOTIFICA04_PRODS", {"CODIGO INTEGER NOT NULL", "CODIGONOTA INTEGER NOT NULL", "DESCRICAO VARCHAR(200)",
                              "UNIDADE VARCHAR(10)", "QUANTIDADE NUMERIC(16,2)", "VALORTOTAL NUMERIC(16,2)",
                              "REDUCAO_BC DOUBLE PRECISION", "ALIQUOTA DOUBLE PRECISION", "MVA DOUBLE PRECISION",
                              "CREDITO NUMERIC(16,2)", "PAUTA NUMERIC(16,2)"}},
        {"SECOES", {"CODIGO INTEGER NOT NULL", "DESCRICAO VARCHAR(250) NOT NULL"}},
    };
    return g;
}

// The key columns come in key order, since the result is compared as a list. The fallback covers
// the other 17 tables, including CAD_NCM and CAPITULOS, whose CODIGO is text.
QStringList ChaveEsperada(const QString& tabela) {
    if (tabela == "NOTIFICA02_AUTUANTES") return {"CODIGO_NOTIFICA", "CODIGO_AUTUANTE"};
    if (tabela == "CADLOTES_00CADUFS") return {"UF"};
    return {"CODIGO"};
}

// What a start may change without writing: the catalogue as lists.
struct Retrato {
    // The defaulted comparison goes member by member, so the order of names within a list counts
    // too. Rows and generator values are not part of the picture.
    QStringList tabelas, generators, procedures, domains;
    std::map<QString, QStringList> colunas;
    int formatos = 0;  // RDB$FORMATS rows: each table change adds one
    bool operator==(const Retrato&) const = default;
};

// The table names are read first because the loop over the columns runs on them. The names stay in
// the order the catalogue gives, so two pictures compare equal only when that order is the same
// too.
Retrato Fotografa(fb::Database& db) {
    Retrato r;
    r.tabelas = fb::catalog::TableNames(db);
    r.generators = fb::catalog::GeneratorNames(db);
    r.procedures = fb::catalog::ProcedureNames(db);
    r.domains = fb::catalog::DomainNames(db);
    for (const QString& t : r.tabelas) r.colunas[t] = NcmFixture::Colunas(db, t);
    r.formatos = NcmFixture::Linhas(db, "SELECT COUNT(*) FROM RDB$FORMATS").value(0).toInt();
    return r;
}

using NcmSchema = NcmFixture;

// Starts the tool with no database present, then checks the result over a separate direct
// connection, so what is compared is what reached the file and not what the module believes it
// made.
TEST_F(NcmSchema, TheFirstStartCreatesTheDatabaseWithItsTablesKeysGeneratorsAndProcedures) {
    {
        auto m = NovoModulo();
        m->AbreBancoDeDados();
        EXPECT_TRUE(m->db.Connected());
        EXPECT_TRUE(m->tr.InTransaction());
    }
    ASSERT_TRUE(QFile::exists(ArquivoBanco()));
    // Exactly one message is expected: an additional one would fail here as surely as a missing
    // one.
    ASSERT_EQ(dialogos.messages(), QStringList{"banco de dados " + QDir::toNativeSeparators(ArquivoBanco()) + " criado"});

    auto db = ConexaoDireta();
    QStringList esperadas;
    for (const auto& [t, cols] : Golden()) esperadas << t;
    // The catalogue's order is not relied on: sorting puts this list in the same order as the
    // map's keys, so a missing table and an unexpected one both show as a difference.
    QStringList tabelas = fb::catalog::TableNames(*db);
    tabelas.sort();
    EXPECT_EQ(tabelas, esperadas);
    for (const auto& [t, cols] : Golden()) {
        EXPECT_EQ(Colunas(*db, t), cols) << t.toStdString();
        EXPECT_EQ(fb::catalog::PrimaryKey(*db, t), ChaveEsperada(t)) << t.toStdString();
        // The link table's key is made of two other records' codes, so it has nothing to generate.
        // CADLOTES_00CADUFS is keyed by the text UF and is still expected to have a generator and
        // a procedure.
        const bool temGerador = t != "NOTIFICA02_AUTUANTES";
        EXPECT_EQ(fb::catalog::GeneratorExists(*db, "GEN_" + t), temGerador) << t.toStdString();
        EXPECT_EQ(fb::catalog::ProcedureExists(*db, "PROC_GEN_" + t), temGerador) << t.toStdString();
        if (temGerador) EXPECT_EQ(fb::catalog::GeneratorValue(*db, "GEN_" + t), 0) << t.toStdString();
    }
    // The loop looks only for names it expects; the totals catch surplus ones. 19 tables less
    // NOTIFICA02_AUTUANTES gives 18.
    EXPECT_EQ(fb::catalog::GeneratorNames(*db).size(), 18);
    EXPECT_EQ(fb::catalog::ProcedureNames(*db).size(), 18);
    QStringList domains = fb::catalog::DomainNames(*db);
    domains.sort();
    // CAMPOALIQUOTA is used by no column in Golden, so the column checks would not notice its
    // absence.
    EXPECT_EQ(domains, (QStringList{"CAMPOALIQUOTA", "CAMPOVALOR"}));
    // Selecting from the procedure advances the generator from 0 to 1, so this has to stay after
    // the loop that expects every generator at 0.
    EXPECT_EQ(Linhas(*db, "SELECT RT FROM PROC_GEN_A001_SECOES"), QStringList{"1"});
    // The connection layer's character set, not NONE.
    EXPECT_EQ(Linhas(*db, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"), QStringList{"WIN1252"});
}

TEST_F(NcmSchema, ASecondStartWritesNothingAndShowsNoMessage) {
    NovoModulo()->AbreBancoDeDados();
    // Declared outside the block so that the picture outlives the connection it was taken on,
    // which is closed before the second start.
    Retrato antes;
    {
        auto db = ConexaoDireta();
        antes = Fotografa(*db);
    }
    // The first start left its "criado" message here; without clearing it the check for silence
    // below would fail.
    dialogos.clear();
    NovoModulo()->AbreBancoDeDados();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    auto db = ConexaoDireta();
    EXPECT_TRUE(Fotografa(*db) == antes);
}

TEST_F(NcmSchema, TheKeysRefuseASecondRowWithTheSameKey) {
    NovoModulo()->AbreBancoDeDados();
    auto db = ConexaoDireta();
    // One insert that must pass, then the same key again, per table whose
    // key is not a generated integer.
    const struct {
        // The same text is run twice, so the second run repeats the whole key. For
        // NOTIFICA02_AUTUANTES that means both columns, 7 and 9.
        const char* linha;
    } casos[] = {
        {"INSERT INTO CADLOTES_00CADUFS (UF, NOME_UF) VALUES ('SP', 'SAO PAULO')"},
        {"INSERT INTO CAD_NCM (CODIGO, DESCRICAO) VALUES ('0101', 'CAVALOS')"},
        {"INSERT INTO CAPITULOS (CODIGO, SECAO, DESCRICAO) VALUES ('01', 1, 'ANIMAIS VIVOS')"},
        {"INSERT INTO NOTIFICA02_AUTUANTES (CODIGO_NOTIFICA, CODIGO_AUTUANTE) VALUES (7, 9)"},
    };
    for (const auto& c : casos) {
        EXPECT_NO_THROW(db->ExecuteImmediate(c.linha)) << c.linha;
        // No commit lies between the two runs: the second meets the first's row within the same
        // transaction.
        EXPECT_THROW(db->ExecuteImmediate(c.linha), fb::Error) << c.linha;
        // Takes back the row that passed, so each case starts clean and nothing is left in the
        // tables.
        db->DefaultTransaction().Rollback();
    }
    // A link that points nowhere is the writer's business, not the database's.
    EXPECT_NO_THROW(db->ExecuteImmediate("INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE) VALUES (1, 999)"));
}

// Takes a complete database apart by hand, then starts the tool again and expects only the lacking
// pieces to be made anew.
TEST_F(NcmSchema, ADatabaseLackingATableWhoseGeneratorRemainsIsCompleted) {
    NovoModulo()->AbreBancoDeDados();
    {
        // The register keyed by text dropped alone: its generator and
        // procedure stay behind, with the generator moved on.
        auto db = ConexaoDireta();
        // Each change is committed before the next one, as Firebird carries out the drop of a
        // table or domain at commit.
        db->ExecuteImmediate("DROP TABLE CAD_NCM");
        db->DefaultTransaction().Commit();
        // This domain can be dropped because no column is declared on it; Firebird refuses to drop
        // one in use, as CAMPOVALOR is.
        db->ExecuteImmediate("DROP DOMAIN CAMPOALIQUOTA");
        db->DefaultTransaction().Commit();
        // Any value other than 0 would serve: a generator made again would start at 0, so finding
        // 5 afterwards shows that the old one was kept.
        db->ExecuteImmediate("SET GENERATOR GEN_CAD_NCM TO 5");
        db->DefaultTransaction().Commit();
    }
    dialogos.clear();
    NovoModulo()->AbreBancoDeDados();
    // Completing an existing database is silent; the message belongs to creating the file.
    EXPECT_TRUE(dialogos.messages().isEmpty());
    auto db = ConexaoDireta();
    EXPECT_EQ(Colunas(*db, "CAD_NCM"), Golden().at("CAD_NCM"));
    EXPECT_EQ(fb::catalog::PrimaryKey(*db, "CAD_NCM"), QStringList{"CODIGO"});
    EXPECT_TRUE(fb::catalog::DomainExists(*db, "CAMPOALIQUOTA"));
    // The generator kept what it had.
    EXPECT_EQ(fb::catalog::GeneratorValue(*db, "GEN_CAD_NCM"), 5);
    // All 19 tables are there again, with none added beside them.
    EXPECT_EQ(fb::catalog::TableNames(*db).size(), 19);
}

TEST_F(NcmSchema, AFileThatIsNoDatabaseIsReportedAndLeftAsItWas) {
    // No start has run in this test, so the folder may not exist yet, and QFile does not create
    // folders when it opens a file for writing.
    QDir().mkpath(QDir(programa.path()).filePath("dados"));
    QByteArray lixo(8192, '\0');
    // The upper bound is exclusive, so the bytes range from 0 to 255.
    for (char& c : lixo) c = char(QRandomGenerator::global()->bounded(256));
    {
        // The inner block closes the file, which flushes the bytes to disk before the tool tries
        // to open it.
        QFile f(ArquivoBanco());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lixo);
    }
    auto m = NovoModulo();
    // Written as try and catch because the error's text is checked too: it must name the file.
    // FAIL leaves the test at once, so an open that succeeds goes no further.
    try {
        m->AbreBancoDeDados();
        FAIL() << "opened a file of random bytes";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(ArquivoBanco()))) << e.message().toStdString();
    }
    // The failure reaches the caller as an exception alone, with no dialog shown and no "criado"
    // message.
    EXPECT_TRUE(dialogos.messages().isEmpty());
    QFile f(ArquivoBanco());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), lixo);
    // The folder must hold this one file, so a renamed copy or a new database beside it would also
    // fail the test.
    EXPECT_EQ(QDir(QDir(programa.path()).filePath("dados")).entryList(QDir::Files), QStringList{"NCM.GDB"});
}

}  // namespace
