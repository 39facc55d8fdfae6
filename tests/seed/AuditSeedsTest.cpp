// The reference rows an audit database receives while it is prepared: the
// CFOP register, the CFOP conversion pairs and the municipality list read
// from the installation's file. One audit database serves the suite; each
// test empties or blocks the tables it needs and opens it again.

#include "ListaMunicipiosSintetica.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/audit/Tdmdbemp.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "seed/Preenchetabaamunic.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

namespace {

// Prepares one real audit database and checks which reference rows each opening writes into it.
// The tests share the module, its folder and two recordings: relatos for the error reports and
// passos for the progress texts. A typical test empties tables or changes the list file, calls
// Reabre to close and prepare the database again, and then counts rows. Since the state carries
// over, a test has to undo what it changed; SetUp only clears the recordings, writes a missing
// list file and reopens a closed database.
class AuditSeeds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta = new testsupport::ProgramFolder;
        DadosNaPastaAplicacao = true;
        dialogos = new ui::ScriptedDialogs;
        escopo = new ui::DialogsScope(*dialogos);
        relatos = new QStringList;
        // Each error report becomes one string, the message and then its lines after " | ", which
        // the tests compare by its start or end.
        TFrMensBrevanton2::DefineRelator([](const QString& m, const QStringList& l, const QString&) {
            *relatos << m + QStringLiteral(" | ") + l.join(QLatin1Char(' '));
        });
        servico.Limpa();
        servico.Empresa.nome = QStringLiteral("COMERCIO BETA");
        servico.Estab.CNPJ = QStringLiteral("11222333000181");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("987654321");
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2021");
        // The list has to be in place before the first preparation, which reads it to fill the
        // municipality register.
        listasintetica::Grava(ArquivoLista());

        modulo = new Tdmdbemp;
        // The versioned procedures are not what these tests are about.
        modulo->RegistroObjetos = [] { return std::vector<ObjetoVersionadoAud>{}; };
        // The callback looks up passos when it is called, so the list has to be created before the
        // preparation starts, as the next line does.
        modulo->MensagemAguarde = [](const QString& t) { *passos << t; };
        passos = new QStringList;
        // The result is kept instead of checked here, so that SetUp can fail each test with the
        // module's own message.
        primeira = modulo->PreparaBancoDeDados();
    }

    static void TearDownTestSuite() {
        // The module goes first, while the recordings and dialogs its callbacks write to still
        // exist. The folder with its files goes last.
        delete modulo;
        modulo = nullptr;
        // Takes the reporting function away before relatos, which it writes to, is deleted.
        TFrMensBrevanton2::DefineRelator({});
        delete passos;
        delete relatos;
        delete escopo;
        delete dialogos;
        servico.Limpa();
        delete pasta;
    }

    void SetUp() override {
        ASSERT_TRUE(primeira) << modulo->MensagemFalha.toStdString();
        relatos->clear();
        passos->clear();
        // Only a missing file is written again. A test that leaves different content in it must
        // put the full list back itself.
        if (!QFile::exists(ArquivoLista())) ASSERT_TRUE(listasintetica::Grava(ArquivoLista()));
        if (!M().BancoPreparado()) ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha.toStdString();
    }

    static QString ArquivoLista() {
        return pasta->file(QStringLiteral("PreencheTabelas/") + Preenchetabaamunic::ArqMunicipios);
    }
    static Tdmdbemp& M() { return *modulo; }

    // Returns the first field of the first row as text. No row gives "<nenhuma>" and a null gives
    // "NULL", so both can be told apart from an empty string.
    static QString Valor(const QString& sql) {
        fb::Query q(M().db, &M().tr);
        q.setSql(sql);
        q.Open();
        q.First();
        const QString v = q.Eof() ? QStringLiteral("<nenhuma>")
                          : q.Fields(0).IsNull() ? QStringLiteral("NULL")
                                                 : q.Fields(0).AsString();
        q.Close();
        return v;
    }
    // Gives one string per row with the fields joined by "|", as in "47|AGUA BOA|NULL|3180|MT".
    static QStringList Linhas(const QString& sql) {
        fb::Query q(M().db, &M().tr);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
            r << campos.join(QLatin1Char('|'));
        }
        q.Close();
        return r;
    }
    static int Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(); }
    static void Executa(const QString& sql) { M().EnviaComandoDb(sql); }

    // Closes the module and opens it again as the program does.
    static bool Reabre() {
        M().FechaBancoDeDados();
        return M().PreparaBancoDeDados();
    }

    // A command on a connection of its own (the module's is closed after a
    // failed preparation).
    static void ExecutaAparte(const QString& sql) {
        fb::ConnectParams p = M().db.params();
        fb::Database db(p);
        db.Open();
        db.DefaultTransaction().StartTransaction();
        db.ExecuteImmediate(sql);
        // The commit is what makes a change to a table's structure take effect, so that the module
        // sees it at its next opening.
        db.DefaultTransaction().Commit();
        db.Close();
    }

    static inline testsupport::ProgramFolder* pasta = nullptr;
    static inline ui::ScriptedDialogs* dialogos = nullptr;
    static inline ui::DialogsScope* escopo = nullptr;
    static inline QStringList* relatos = nullptr;
    static inline QStringList* passos = nullptr;
    static inline Tdmdbemp* modulo = nullptr;
    static inline bool primeira = false;
};

TEST_F(AuditSeeds, ANewDatabaseReceivesTheCfopTablesAndTheWholeMunicipalityList) {
    EXPECT_EQ(Conta(QStringLiteral("AUD_14_CAD_CFOP")), 619);
    EXPECT_EQ(Conta(QStringLiteral("AUD_15_CONVERTE_CFOP")), 298);
    EXPECT_EQ(Conta(QStringLiteral("AA_010CAD_MUNIC")), 5576);

    // Headings without explanation, details with an empty one, 1101's text,
    // CONTROLE never written.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT TIPO = 'GR', EXPLICACAO IS NULL, EXPLICACAO = '', COUNT(*) FROM "
                                    "AUD_14_CAD_CFOP GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")),
              (QStringList{"False|False|False|1", "False|False|True|551", "True|True|NULL|67"}));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT EXPLICACAO FROM AUD_14_CAD_CFOP WHERE CODIGO = 1101"))
                    .startsWith(QStringLiteral("Classificam-se neste código as compras de mercadorias")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUD_14_CAD_CFOP WHERE CONTROLE IS NOT NULL")), "0");
    // One origin code may have several destinations, so CFOP_ORIGEM alone does not identify a row.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP WHERE CFOP_ORIGEM = 7949 ORDER BY 1")),
              (QStringList{"3651", "3652", "3653", "3930", "3949"}));

    // Municipalities as the file gives them.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF FROM AA_010CAD_MUNIC WHERE CODIGO IN "
                                    "(1, 47, 48, 5576) ORDER BY CODIGO")),
              (QStringList{"1|ABADIA DE GOIAS|NULL|50|GO", "47|AGUA BOA|NULL|3180|MT", "48|AGUA BOA|NULL|1040|MG",
                           "5576|ZORTEA|NULL|19853|SC"}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA_010CAD_MUNIC WHERE COD_IBGE IS NOT NULL")), "0");
    // The accented letters are stored as their Windows-1252 bytes.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, NOME, ASCII_VAL(SUBSTRING(NOME FROM 19 FOR 1)) FROM AA_010CAD_MUNIC "
                                    "WHERE CODIGO = 200")),
              QStringList{QStringLiteral("200|ALMIRANTE TAMANDARÉ DO SUL|201")});
    // Byte 226 is a lower-case â, so the names are not turned into capitals on their way into the
    // table.
    EXPECT_EQ(Valor(QStringLiteral("SELECT ASCII_VAL(SUBSTRING(NOME FROM 7 FOR 1)) FROM AA_010CAD_MUNIC WHERE CODIGO = 1500")),
              "226");
    EXPECT_EQ(Valor(QStringLiteral("SELECT ASCII_VAL(SUBSTRING(NOME FROM 2 FOR 1)) FROM AA_010CAD_MUNIC WHERE CODIGO = 4500")),
              "195");
    // The register's generator goes with the rows, to the list's highest code.
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_AA_010CAD_MUNIC, 0) FROM RDB$DATABASE")),
              Valor(QStringLiteral("SELECT MAX(CODIGO) FROM AA_010CAD_MUNIC")));
}

TEST_F(AuditSeeds, TheMunicipalityListRunASecondTimeFailsOnKeyOneAndChangesNothing) {
    QStringList lista;
    Preenchetabaamunic::PreencheTabAaMunicTexto(lista);
    // The table is already full, so the very first insert, code 1, breaks the primary key. The
    // single report below shows that the run stops there instead of trying the remaining rows.
    EXPECT_THROW(M().ExecutaLista(lista), std::exception);
    ASSERT_EQ(relatos->size(), 1);
    EXPECT_TRUE(relatos->at(0).endsWith(QStringLiteral(" | insert into AA_010CAD_MUNIC ( CODIGO, NOME, COD_IBGE, "
                                                        "COD_SEFAZ, UF ) VALUES ( 1,'ABADIA DE GOIAS',NULL,50,'GO' )")))
        << relatos->at(0).toStdString();
    EXPECT_TRUE(relatos->at(0).contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive)) << relatos->at(0).toStdString();
    EXPECT_EQ(Conta(QStringLiteral("AA_010CAD_MUNIC")), 5576);
}

TEST_F(AuditSeeds, ATableHoldingOneRowIsLeftAloneAndAnEmptiedOneIsFilledAgain) {
    // Each condition in manter keeps exactly one row of its table, which the count of 1 after
    // reopening relies on.
    const struct {
        const char* tabela;
        const char* manter;
        int cheia;
    } casos[] = {
        {"AUD_14_CAD_CFOP", "CODIGO = 5102", 619},
        {"AUD_15_CONVERTE_CFOP", "CFOP_ORIGEM = 6403", 298},
        {"AA_010CAD_MUNIC", "CODIGO = 48", 5576},
    };
    for (const auto& c : casos)
        Executa(QStringLiteral("DELETE FROM %1 WHERE NOT (%2)").arg(QLatin1String(c.tabela), QLatin1String(c.manter)));
    // The fill looks at whether the table has any row, not at whether it is complete: a single row
    // is enough to keep the other 618 CFOPs from being written.
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    for (const auto& c : casos) EXPECT_EQ(Conta(QLatin1String(c.tabela)), 1) << c.tabela;

    for (const auto& c : casos) Executa(QStringLiteral("DELETE FROM ") + QLatin1String(c.tabela));
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    for (const auto& c : casos) EXPECT_EQ(Conta(QLatin1String(c.tabela)), c.cheia) << c.tabela;
}

TEST_F(AuditSeeds, AStatementFailingHalfWayLeavesTheTableEmptyForTheNextOpening) {
    const struct {
        const char* tabela;
        const char* recusa;  // the row the table is made to refuse
        const char* linhaRecusada;
        int cheia;
    } casos[] = {
        {"AUD_14_CAD_CFOP", "CODIGO <> 5101", "VALUES ( 5101, 'SS', ", 619},
        {"AUD_15_CONVERTE_CFOP", "CFOP_ORIGEM <> 6403", "VALUES ( 6403, 2553 )", 298},
        {"AA_010CAD_MUNIC", "CODIGO <> 3000", "VALUES ( 3000,'MUNICIPIO 3000',", 5576},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString tabela = QLatin1String(c.tabela);
        // Emptied first, because an opening fills only tables without rows and would otherwise not
        // run into the constraint.
        Executa(QStringLiteral("DELETE FROM ") + tabela);
        Executa(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT CK_RECUSA_TESTE CHECK (%2)")
                    .arg(tabela, QLatin1String(c.recusa)));
        relatos->clear();
        // A refused row makes the whole preparation fail and leaves the module closed. That is why
        // the constraint is dropped below over a separate connection.
        EXPECT_FALSE(Reabre());
        ASSERT_FALSE(relatos->isEmpty());
        EXPECT_TRUE(relatos->last().contains(QLatin1String(c.linhaRecusada))) << relatos->last().toStdString();

        ExecutaAparte(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT CK_RECUSA_TESTE").arg(tabela));
        // Nothing of the failed run stayed behind: the table is empty and the
        // next opening writes it whole.
        ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha.toStdString();
        // The full count also proves the rollback: had one row of the failed run stayed, the table
        // would pass for filled and remain incomplete.
        EXPECT_EQ(Conta(tabela), c.cheia);
    }
}

// The list carries its codes: the register's generator is set with its
// rows, so that the next key follows the list and a clean opening after the
// fill repairs no generator.
TEST_F(AuditSeeds, TheMunicipalityListSetsItsGeneratorWithItsRowsAndTheNextOpeningRepairsNothing) {
    Executa(QStringLiteral("DELETE FROM AA_010CAD_MUNIC"));
    // Set back to 0 so that the right value afterwards can come only from the opening that fills
    // the table.
    Executa(QStringLiteral("SET GENERATOR GEN_AA_010CAD_MUNIC TO 0"));
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    ASSERT_EQ(Conta(QStringLiteral("AA_010CAD_MUNIC")), 5576);
    const int maior = Valor(QStringLiteral("SELECT MAX(CODIGO) FROM AA_010CAD_MUNIC")).toInt();
    // With 5576 as the highest code the next key must be 5577; a generator left at 0 would hand
    // out a code the list already uses.
    EXPECT_EQ(M().ProximoCodigo(QStringLiteral("AA_010CAD_MUNIC")), maior + 1);

    // This opening finds the table full and the generator in step with it, so the list of repaired
    // tables must be empty.
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    EXPECT_EQ(IbTabFiscal().TabCompletadas, QStringList());
    EXPECT_TRUE(M().EtapasNaoExecutadas.filter(QStringLiteral("AA_010CAD_MUNIC")).isEmpty())
        << M().EtapasNaoExecutadas.join('\n').toStdString();
}

TEST_F(AuditSeeds, WithoutAUsableListFileTheStepIsReportedAndTheRegisterStaysEmpty) {
    Executa(QStringLiteral("DELETE FROM AA_010CAD_MUNIC"));
    ASSERT_TRUE(QFile::remove(ArquivoLista()));
    // The sample shipped with the program is never taken for the list.
    const QString amostra = pasta->file(QStringLiteral("PreencheTabelas/AA_010CAD_MUNIC_AMOSTRA.txt"));
    // QFile::copy refuses to overwrite an existing file, so the sample has to be removed again at
    // the end of the test.
    ASSERT_TRUE(QFile::copy(testsupport::binPath(QStringLiteral("PreencheTabelas/AA_010CAD_MUNIC_AMOSTRA.txt")), amostra));

    const QString etapaSemArquivo = QStringLiteral("Preenche AA_010CAD_MUNIC (arquivo ") +
                                    Preenchetabaamunic::ArquivoMunicipios() + QStringLiteral(" não encontrado)");
    // A missing list does not make the opening fail. The step is skipped, entered in
    // EtapasNaoExecutadas and announced among the progress texts.
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("AA_010CAD_MUNIC")), 0);
    EXPECT_TRUE(M().EtapasNaoExecutadas.contains(etapaSemArquivo)) << M().EtapasNaoExecutadas.join('\n').toStdString();
    EXPECT_TRUE(passos->contains(QStringLiteral("NÃO EXECUTADA: ") + etapaSemArquivo));

    // A file with a line out of form: nothing of it is written.
    QFile f(ArquivoLista());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line is correct and the second lacks the state, so it has three fields instead of
    // four. The count of 0 below shows that the good line is not written either.
    f.write("1;ABADIA DE GOIAS;50;GO\r\n2;ABADIA DOS DOURADOS;104\r\n");
    f.close();
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("AA_010CAD_MUNIC")), 0);
    // Exactly one entry for this table: the reason is now the faulty line, and the missing-file
    // entry of the opening before is gone.
    ASSERT_EQ(M().EtapasNaoExecutadas.filter(QStringLiteral("AA_010CAD_MUNIC")).size(), 1);
    EXPECT_TRUE(M().EtapasNaoExecutadas.filter(QStringLiteral("AA_010CAD_MUNIC")).first().contains(
        QStringLiteral("linha 2: 3 campo(s), o leiaute pede 4")));

    // A last line without its end that passes every check is written, and
    // the opening's step names it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The same two lines, now complete but without a line end after the last. This earns only a
    // warning, so both rows are written.
    f.write("1;ABADIA DE GOIAS;50;GO\r\n2;ABADIA DOS DOURADOS;104;MG");
    f.close();
    // Cleared so that the text looked for below can only come from this opening.
    passos->clear();
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("AA_010CAD_MUNIC")), 2);
    EXPECT_TRUE(passos->contains(QStringLiteral("Preenche AA_010CAD_MUNIC: arquivo de municípios ") +
                                 Preenchetabaamunic::ArquivoMunicipios() +
                                 QStringLiteral(": linha 2: última linha sem fim de linha: o arquivo pode estar cortado")))
        << passos->join('\n').toStdString();
    // The two rows must go, or the next opening would take the register for filled and not load
    // the full list.
    Executa(QStringLiteral("DELETE FROM AA_010CAD_MUNIC"));

    // With the list in place the next opening fills the register.
    ASSERT_TRUE(listasintetica::Grava(ArquivoLista()));
    ASSERT_TRUE(Reabre()) << M().MensagemFalha.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("AA_010CAD_MUNIC")), 5576);
    EXPECT_TRUE(M().EtapasNaoExecutadas.filter(QStringLiteral("AA_010CAD_MUNIC")).isEmpty());
    QFile::remove(amostra);
}

}  // namespace
