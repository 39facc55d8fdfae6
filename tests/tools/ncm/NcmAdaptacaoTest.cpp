// A database made by an older build of the tool, holding rows: it opens, its
// columns reach the current layout without losing a value, and an
// adaptation cut short is finished at the next open.

#include "GravacaoAberta.h"
#include "NcmFixture.h"
#include "fb/Catalog.h"
#include "fb/Error.h"

#include <stdexcept>

namespace {

using ncmteste::NcmFixture;

class NcmAdaptacao : public NcmFixture {
protected:
    // The older layout: the items still carry their chapter and lack code
    // and position, the sections lack their chapter range, the notes keep
    // their state of origin in UFORIGEM.
    void SetUp() override {
        CriaBancoAntigo({
            "CREATE TABLE A003_CAD_NCM (CODIGO INTEGER NOT NULL, COD_CAPITULO INTEGER, DESCRICAO VARCHAR(8000) NOT NULL)",
            "ALTER TABLE A003_CAD_NCM ADD PRIMARY KEY (CODIGO)",
            "INSERT INTO A003_CAD_NCM VALUES (1, 1, 'CAVALOS')",
            "INSERT INTO A003_CAD_NCM VALUES (2, 1, 'ASININOS')",
            // A row without a chapter: copied all the same.
            "INSERT INTO A003_CAD_NCM VALUES (3, NULL, 'OUTROS')",
            "CREATE TABLE A001_SECOES (CODIGO INTEGER NOT NULL, ABREVIADO VARCHAR(50) NOT NULL, DESCRICAO VARCHAR(8000) NOT NULL)",
            "INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS')",
            "INSERT INTO A001_SECOES VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL')",
            "CREATE TABLE CADLOTES_02NOTAS (CODIGO INTEGER NOT NULL, CODIGOLOTE INTEGER, NUMERO INTEGER, "
            "VALORTOTAL NUMERIC(16,2), CREDITOFISCAL NUMERIC(16,2), UFORIGEM VARCHAR(10))",
            // Blanks around the state: trimmed on the way.
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, NUMERO, UFORIGEM) VALUES (1, 100, 'SP')",
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, NUMERO, UFORIGEM) VALUES (2, 101, ' BA ')",
            "CREATE TABLE CADLOTES_03ANTTOTAIS (CODIGO INTEGER NOT NULL, CODIGONOTA INTEGER, CODPRODUTO INTEGER, "
            "VALOR NUMERIC(16,2))",
        });
    }

    void VerificaAdaptado(const char* quando) {
        auto db = ConexaoDireta();
        EXPECT_EQ(Colunas(*db, "A003_CAD_NCM"), (QStringList{"CODIGO INTEGER NOT NULL", "COD_NCM INTEGER NOT NULL",
                                                              "COD_POSICAO INTEGER NOT NULL",
                                                              "DESCRICAO VARCHAR(8000) NOT NULL"}))
            << quando;
        EXPECT_EQ(Linhas(*db, "SELECT CODIGO, COD_NCM, COD_POSICAO, DESCRICAO FROM A003_CAD_NCM ORDER BY CODIGO"),
                  (QStringList{"1|0|0|CAVALOS", "2|0|0|ASININOS", "3|0|0|OUTROS"}))
            << quando;
        EXPECT_EQ(Linhas(*db, "SELECT CODIGO, COD_CAPITULO FROM ANT_A003_CAD_NCM ORDER BY CODIGO"),
                  (QStringList{"1|1", "2|1", "3|"}))
            << quando;
        EXPECT_EQ(Colunas(*db, "A001_SECOES"),
                  (QStringList{"CODIGO INTEGER NOT NULL", "ABREVIADO VARCHAR(50) NOT NULL", "CAPITULO_INI INTEGER NOT NULL",
                               "CAPITULO_FIM INTEGER NOT NULL", "DESCRICAO VARCHAR(8000) NOT NULL"}))
            << quando;
        EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CAPITULO_INI, CAPITULO_FIM FROM A001_SECOES ORDER BY CODIGO"),
                  (QStringList{"1|0|0", "2|0|0"}))
            << quando;
        EXPECT_EQ(Colunas(*db, "CADLOTES_02NOTAS"),
                  (QStringList{"CODIGO INTEGER NOT NULL", "CODIGOLOTE INTEGER", "NUMERO INTEGER", "VALORTOTAL NUMERIC(16,2)",
                               "CREDITOFISCAL NUMERIC(16,2)", "UF_ORIGEM CHAR(2)", "CNPJ_ORIGEM VARCHAR(21)",
                               "INSCRICAO_DESTINO VARCHAR(21)", "DATA_EMISSAO DATE"}))
            << quando;
        EXPECT_EQ(Linhas(*db, "SELECT CODIGO, UF_ORIGEM FROM CADLOTES_02NOTAS ORDER BY CODIGO"),
                  (QStringList{"1|SP", "2|BA"}))
            << quando;
        EXPECT_EQ(Linhas(*db, "SELECT CODIGO, TRIM(UFORIGEM) FROM ANT_CADLOTES_02NOTAS ORDER BY CODIGO"),
                  (QStringList{"1|SP", "2|BA"}))
            << quando;
        EXPECT_EQ(Colunas(*db, "CADLOTES_03ANTTOTAIS").value(4), "REDUCAO_BC NUMERIC(8,4)") << quando;
        EXPECT_EQ(IndicesDaNota(*db), (QStringList{"CADLOTES_03ANTPARCIAIS IX_ANTPARCIAIS_CODIGONOTA",
                                                   "CADLOTES_03ANTTOTAIS IX_ANTTOTAIS_CODIGONOTA"}))
            << quando;
    }

    // "<table> <index>" for every active index of the item tables over the
    // note's code alone.
    static QStringList IndicesDaNota(fb::Database& db) {
        QStringList r;
        for (const char* tabela : {"CADLOTES_03ANTPARCIAIS", "CADLOTES_03ANTTOTAIS"})
            for (const fb::IndexInfo& i : fb::catalog::Indices(db, tabela))
                if (i.active && i.fields == QStringList{"CODIGONOTA"}) r << QString(tabela) + ' ' + i.name;
        return r;
    }
};

TEST_F(NcmAdaptacao, AnOlderDatabaseWithRowsOpensInTheCurrentLayoutAndKeepsWhatItDropped) {
    auto m = NovoModulo();
    ASSERT_NO_THROW(m->AbreBancoDeDados());
    EXPECT_TRUE(dialogos.messages().isEmpty()) << "an existing file is never created again";
    m.reset();
    {
        auto db = ConexaoDireta();
        EXPECT_EQ(Linhas(*db, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"), QStringList{"NONE"})
            << "an older file keeps its character set";
    }
    VerificaAdaptado("after the first open");

    // Adapted once: the next open finds nothing to do.
    auto db = ConexaoDireta();
    const QStringList formatos = Linhas(*db, "SELECT COUNT(*) FROM RDB$FORMATS");
    db.reset();
    NovoModulo()->AbreBancoDeDados();
    db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM RDB$FORMATS"), formatos);
}

TEST_F(NcmAdaptacao, AnAdaptationCutShortIsFinishedAtTheNextOpen) {
    {
        auto m = NovoModulo();
        m->AposPasso = [](int passo) {
            if (passo == 2) throw std::runtime_error("cut after the code column");
        };
        EXPECT_THROW(m->AbreBancoDeDados(), std::runtime_error);
    }
    {
        // What ran before the cut stayed: the chapter copied and dropped, the
        // code column whole; the position column not there yet.
        auto db = ConexaoDireta();
        EXPECT_EQ(Colunas(*db, "A003_CAD_NCM"), (QStringList{"CODIGO INTEGER NOT NULL", "COD_NCM INTEGER NOT NULL",
                                                              "DESCRICAO VARCHAR(8000) NOT NULL"}));
        EXPECT_TRUE(fb::catalog::ColumnExists(*db, "CADLOTES_02NOTAS", "UFORIGEM"));
    }
    NovoModulo()->AbreBancoDeDados();
    VerificaAdaptado("after the open that followed the cut");
}

// An index over the note's code that the database has already, by another
// name, stands for the one the opening makes.
TEST_F(NcmAdaptacao, AnIndexOverTheNotesCodeAlreadyThereIsKept) {
    {
        auto db = ConexaoDireta();
        db->ExecuteImmediate("CREATE DESCENDING INDEX DO_USUARIO ON CADLOTES_03ANTTOTAIS (CODIGONOTA)");
        db->DefaultTransaction().Commit();
    }
    NovoModulo()->AbreBancoDeDados();
    auto db = ConexaoDireta();
    EXPECT_EQ(IndicesDaNota(*db), (QStringList{"CADLOTES_03ANTPARCIAIS IX_ANTPARCIAIS_CODIGONOTA",
                                               "CADLOTES_03ANTTOTAIS DO_USUARIO"}));
}

// A write kept open on an item table, by another connection of this
// program or by another program, holds the opening up: the index is left
// to the next opening after the write ended.
TEST_F(NcmAdaptacao, AnIndexAWriteKeptOpenStandsInTheWayOfIsMadeAtTheNextOpen) {
    NovoModulo()->AbreBancoDeDados();
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        SCOPED_TRACE(escritor.nome);
        {
            auto db = ConexaoDireta();
            for (const QString& i : IndicesDaNota(*db)) db->ExecuteImmediate("DROP INDEX " + i.section(' ', 1));
            db->DefaultTransaction().Commit();
        }
        testsupport::GravacaoAberta gravacao(ConexaoDireta()->params(), escritor.outroPrograma,
                                             QStringLiteral("NcmOutroPrograma.DISABLED_GravaSemTerminar"));
        ASSERT_TRUE(gravacao.Abre("UPDATE OR INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, VALOR) VALUES (1, 1) "
                                  "MATCHING (CODIGO)"));
        std::unique_ptr<zelmonte::Tdmdb> m;
        EXPECT_TRUE(testsupport::TerminaSemEsperarAGravacao(
            [&] {
                m = NovoModulo();
                m->AbreBancoDeDados();
            },
            gravacao))
            << "the opening waits on the open write";
        gravacao.Termina();
        {
            auto db = ConexaoDireta();
            EXPECT_EQ(IndicesDaNota(*db), QStringList{"CADLOTES_03ANTPARCIAIS IX_ANTPARCIAIS_CODIGONOTA"});
        }
        EXPECT_FALSE(m->ItensIndexadosPorNota());
        m.reset();
        NovoModulo()->AbreBancoDeDados();
        VerificaAdaptado("at the open after the write ended");
    }
}

TEST_F(NcmAdaptacao, AColumnAddedButNotYetFilledIsFilledAndMadeNotNull) {
    {
        // The state a cut between the add and the fill leaves behind.
        auto db = ConexaoDireta();
        db->ExecuteImmediate("ALTER TABLE A001_SECOES ADD CAPITULO_INI INTEGER");
        db->DefaultTransaction().Commit();
        db->ExecuteImmediate("ALTER TABLE A001_SECOES ALTER CAPITULO_INI POSITION 3");
        db->DefaultTransaction().Commit();
        db->ExecuteImmediate("UPDATE A001_SECOES SET CAPITULO_INI = 1 WHERE CODIGO = 1");
        db->DefaultTransaction().Commit();
    }
    NovoModulo()->AbreBancoDeDados();
    auto db = ConexaoDireta();
    EXPECT_EQ(Colunas(*db, "A001_SECOES").at(2), "CAPITULO_INI INTEGER NOT NULL");
    // The value already there is kept; only the empty one becomes 0.
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CAPITULO_INI FROM A001_SECOES ORDER BY CODIGO"), (QStringList{"1|1", "2|0"}));
}

}  // namespace
