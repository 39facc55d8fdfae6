// The ZUF record writers on a real application database: which field
// reaches which column, the value rules, the keyed tables, the writers that
// store nothing, and the wording of a failure. Every line goes through the
// import window's writer method of its record code.
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/SinkLinhasZuf.h"
#include "imports/zuf/TFrImportaZufApl.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include <map>
#include <memory>

namespace {

using Metodo = GravacaoZuf (TFrImportaZufApl::*)(const QStringList&);

// Ties a record code to the window method that must handle it. nome is compared with the method
// name the writer's own descriptor carries, so a method wired to the wrong writer shows up as a
// mismatch.
struct Escritor {
    const char* codigo;
    Metodo metodo;
    const char* nome;
};

// Every writer method of the window with its record code.
const std::vector<Escritor>& Escritores() {
    // Built on the first call and shared by the tests after that. It has 40 entries: the 33 codes
    // that have a fixture line and the seven whose writers store nothing. A new storing code needs
    // an entry here, a fixture line, an expected row and a higher 33 in two assertions.
    static const std::vector<Escritor> v = {
        {"2012", &TFrImportaZufApl::AtribuiContribInscrito, "AtribuiContribInscrito"},
        {"2022", &TFrImportaZufApl::AtribuiContador, "AtribuiContador"},
        {"2032", &TFrImportaZufApl::AtribuiContadorEmp, "AtribuiContadorEmp"},
        {"2042", &TFrImportaZufApl::AtribuiResponsavel, "AtribuiResponsavel"},
        {"2052", &TFrImportaZufApl::AtribuiRespOutrasEmp, "AtribuiRespOutrasEmp"},
        {"2062", &TFrImportaZufApl::AtribuiEstabEspecial, "AtribuiEstabEspecial"},
        {"2072", &TFrImportaZufApl::AtribuiEditalContrib, "AtribuiEditalContrib"},
        {"2082", &TFrImportaZufApl::AtribuiAudipDocto, "AtribuiAudipDocto"},
        {"2122", &TFrImportaZufApl::AtribuiAidf, "AtribuiAidf"},
        {"2132", &TFrImportaZufApl::AtribuiAidfDocto, "AtribuiAidfDocto"},
        {"2142", &TFrImportaZufApl::AtribuiAidfHist, "AtribuiAidfHist"},
        {"2152", &TFrImportaZufApl::AtribuiAidfDoctoHist, "AtribuiAidfDoctoHist"},
        {"2162", &TFrImportaZufApl::AtribuiCpt, "AtribuiCpt"},
        {"2172", &TFrImportaZufApl::EcfContribCredenciado, "EcfContribCredenciado"},
        {"2182", &TFrImportaZufApl::EcfEquip, "EcfEquip"},
        {"2192", &TFrImportaZufApl::EcfEquipContrib, "EcfEquipContrib"},
        {"2202", &TFrImportaZufApl::EcfAtestInterv, "EcfAtestInterv"},
        {"2212", &TFrImportaZufApl::AtribuiAtendEquipEcf, "AtribuiAtendEquipEcf"},
        {"2222", &TFrImportaZufApl::AtribuiClasseEquipEcf, "AtribuiClasseEquipEcf"},
        {"2232", &TFrImportaZufApl::AtribuiMarcaEquipEcf, "AtribuiMarcaEquipEcf"},
        {"2242", &TFrImportaZufApl::AtribuiVersaoTipoEquipEcf, "AtribuiVersaoTipoEquipEcf"},
        {"2252", &TFrImportaZufApl::AtribuiModeloEquipEcf, "AtribuiModeloEquipEcf"},
        {"2262", &TFrImportaZufApl::ArrecPorteInspetSubseg, "ArrecPorteInspetSubseg"},
        {"2272", &TFrImportaZufApl::AtribuiAutoInfracao, "AtribuiAutoInfracao"},
        {"2312", &TFrImportaZufApl::AiDeParcelamento, "AiDeParcelamento"},
        {"2322", &TFrImportaZufApl::AtribuiServidor, "AtribuiServidor"},
        {"2422", &TFrImportaZufApl::AiDeOcorrParcelam, "AiDeOcorrParcelam"},
        {"2432", &TFrImportaZufApl::MotivoSuspExigib, "MotivoSuspExigib"},
        {"2472", &TFrImportaZufApl::Parcelamentos, "Parcelamentos"},
        {"2482", &TFrImportaZufApl::ParcelamParcelasPgtos, "ParcelamParcelasPgtos"},
        {"2492", &TFrImportaZufApl::ParcelamParcelas, "ParcelamParcelas"},
        {"2532", &TFrImportaZufApl::RecursoAutoDistrib, "RecursoAutoDistrib"},
        {"2542", &TFrImportaZufApl::ZufCadSituacaoAuto, "ZufCadSituacaoAuto"},
        {"2682", &TFrImportaZufApl::ContribGrupoReceita, "ContribGrupoReceita"},
        {"2692", &TFrImportaZufApl::ContribReceita, "ContribReceita"},
        {"2702", &TFrImportaZufApl::ArrecContribPgm, "ArrecContribPgm"},
        {"2712", &TFrImportaZufApl::DaeHistorico, "DaeHistorico"},
        {"2722", &TFrImportaZufApl::AtribuiDae, "AtribuiDae"},
        {"21142", &TFrImportaZufApl::AtribuiIcmsNormal, "AtribuiIcmsNormal"},
        {"21152", &TFrImportaZufApl::AtribuiIcmsAntecip, "AtribuiIcmsAntecip"},
    };
    return v;
}

// The fixture lines, one per storing record code: field k holds Fkk as
// text (or kk, or a letter, where the column is narrower) and k as a number,
// and one surplus field closes each line.
std::map<QString, QStringList> LinhasFixas() {
    std::map<QString, QStringList> r;
    QFile f(testsupport::fixturePath(QStringLiteral("zuf/gravadores_linhas.txt")));
    // A file that cannot be opened gives an empty map, not an error of its own; the size check in
    // SetUp then stops the test.
    if (!f.open(QIODevice::ReadOnly)) return r;
    LeitorLinhasZuf leitor(f);
    QString linha;
    while (leitor.Proxima(linha)) {
        const QStringList campos = SeparaCamposZuf(linha);
        // Field 0 is the record code, so in each stored list the index k is also the field number
        // k. A second line with the same code would replace the first, which makes the map's size
        // a count of distinct codes.
        if (!campos.isEmpty()) r[campos[0]] = campos;
    }
    return r;
}

// Gives each test its own copy of the application database, with the window writing into it
// through a sink. The sink and the reading helpers share one transaction that is never committed,
// so a test sees its own rows and starts from the model's content whatever ran before it.
class GravadoresZuf : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion here ends SetUp and skips the test body, but TearDown still runs, so
        // TearDown must cope with a database that was never opened.
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Open();
        // The transaction has to be running before the writers are used, because the sink works in
        // this one and the helpers below query through it too.
        db.DefaultTransaction().StartTransaction();
        sink = std::make_unique<SinkArmazemZuf>(db, db.DefaultTransaction());
        // The batch code that the rows carry in CODIGOIMP. Tests that leave it alone look up their
        // rows with batch 7; the others set their own before writing.
        janela.CodigoImp = QStringLiteral("7");
        janela.AtribuiDestino(sink.get());
        linhas = LinhasFixas();
        // One line per storing code. With a line missing, the loops over the map would simply
        // check fewer writers and still pass.
        ASSERT_EQ(linhas.size(), 33u);
    }
    void TearDown() override {
        // The sink was built on the database and its transaction, so it goes before either is
        // closed.
        sink.reset();
        if (db.Connected()) {
            // Drops the rows of the test; a transaction still open must end before the connection
            // closes.
            if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Rollback();
            db.Close();
        }
    }

    // Sends a line through the window method of its code, as a member pointer call on the
    // fixture's window. An unknown code is recorded as a test failure and yields a default result,
    // so the calling test runs on.
    GravacaoZuf Grava(const QString& codigo, const QStringList& campos) {
        for (const Escritor& e : Escritores())
            if (codigo == QLatin1String(e.codigo)) return (janela.*e.metodo)(campos);
        ADD_FAILURE() << "no writer for " << codigo.toStdString();
        return {};
    }
    // The fixture line of a code with field k replaced.
    QStringList Com(const QString& codigo, int k, const QString& valor) {
        // Works on a copy, so the fixture line stays intact for later calls in the same test. at()
        // throws for a code without a fixture line, where operator[] would quietly add an empty
        // one.
        QStringList c = linhas.at(codigo);
        c[k] = valor;
        return c;
    }
    // Each row of a query as "COLUMN=value" for its non-null columns.
    std::vector<std::map<QString, QString>> Linhas(const QString& sql) {
        // NULL columns are left out of the map. Comparing a whole map therefore checks two things
        // at once: the named columns hold their values and no further column was filled.
        std::vector<std::map<QString, QString>> r;
        // Reads in the sink's transaction, since the rows are not committed and another
        // transaction would not see them.
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            std::map<QString, QString> l;
            for (int i = 0; i < q.FieldCount(); ++i)
                if (!q.Fields(i).IsNull()) l[q.Fields(i).FieldName()] = q.Fields(i).AsString();
            r.push_back(l);
        }
        return r;
    }
    // One column of the rows of batch lote: "<null>", "<sem linha>", or
    // the values joined by '|'.
    QString Coluna(const QString& tabela, const QString& coluna, int lote) {
        // The column text goes into the SELECT as it stands, so callers may pass an expression
        // such as CHAR_LENGTH(CAMPO19). There is no ORDER BY: with several rows the result is only
        // predictable when their values are equal, as in the test that stores one line twice.
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGOIMP = %3").arg(coluna, tabela).arg(lote));
        q.Open();
        QStringList v;
        for (q.First(); !q.Eof(); q.Next()) v << (q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString());
        // The two markers keep a missing row apart from a row whose column is NULL; the value
        // tests rely on that difference.
        return v.isEmpty() ? QStringLiteral("<sem linha>") : v.join(QLatin1Char('|'));
    }
    // Counts the rows of the whole table, whatever their batch, so a zero proves that nothing was
    // stored under another batch code either.
    int Conta(const QString& tabela) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        q.Open();
        return q.Fields(0).AsInteger();
    }

    // Declared first and so destroyed last: the folder outlives the database object whose file
    // lies in it.
    testsupport::TempFolder pasta;
    fb::Database db;
    std::unique_ptr<SinkArmazemZuf> sink;
    TFrImportaZufApl janela;
    std::map<QString, QStringList> linhas;
};

// ------------------------------------------------------------ field layout

TEST_F(GravadoresZuf, EachFieldReachesItsOwnColumnAndNoOther) {
    // Each storing writer runs exactly once, which is what lets the second half expect a single
    // row per table.
    for (const auto& [codigo, campos] : linhas) {
        const GravacaoZuf r = Grava(codigo, campos);
        EXPECT_EQ(r.situacao, GravacaoZuf::Situacao::Gravada) << codigo.toStdString() << ": " << r.textoMostrado.toStdString();
    }
    // The rows written by hand from the field tables: every column named
    // there holds its value, every other column of the row is NULL.
    QFile f(testsupport::fixturePath(QStringLiteral("zuf/gravadores_esperado.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<std::pair<QString, std::map<QString, QString>>> esperadas;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line that does not start with a blank opens a new table, whose name is its second
        // word. The indented lines below it are COLUMN=value pairs of that table, so the file has
        // to begin with such a heading.
        if (!l.startsWith(QLatin1Char(' '))) {
            esperadas.push_back({l.section(QLatin1Char(' '), 1, 1), {}});
            continue;
        }
        const QString par = l.trimmed();
        // Only the first equals sign separates: A=b=c would give column A the value b=c. The
        // trimming above means an expected value cannot end in blanks.
        esperadas.back().second[par.section(QLatin1Char('='), 0, 0)] = par.section(QLatin1Char('='), 1);
    }
    ASSERT_EQ(esperadas.size(), 33u);
    for (const auto& [tabela, colunas] : esperadas) {
        // Selects all columns, so those a writer adds by itself, such as ID or CODIGOIMP, must
        // stand in the expected file as well.
        const auto obtidas = Linhas(QStringLiteral("SELECT * FROM ") + tabela);
        ASSERT_EQ(obtidas.size(), 1u) << tabela.toStdString();
        EXPECT_EQ(obtidas[0], colunas) << tabela.toStdString();
    }
}

// Pins the highest field each writer reads. If a fixture line had two surplus fields, the
// shortened line would still be complete and the writer would not fail.
TEST_F(GravadoresZuf, ALineOneFieldShortFailsAndLeavesNoRow) {
    for (const auto& [codigo, completa] : linhas) {
        QStringList curta = completa;
        curta.removeLast();  // the surplus field
        curta.removeLast();  // the last field read
        const GravacaoZuf r = Grava(codigo, curta);
        EXPECT_TRUE(r.Falhou()) << codigo.toStdString();
        // Indexes run from 0, so the first missing field has the number of the entries left: 16
        // entries are fields 0 to 15, and field 16 is reported. The blank after the number keeps
        // an expected 1 from matching 16.
        EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("a linha não tem o campo %1 ").arg(curta.size())))
            << codigo.toStdString() << ": " << r.mensagem.toStdString();
        EXPECT_EQ(Conta(QString::fromLatin1(r.gravador->tabela)), 0) << codigo.toStdString();
    }
}

// Covers the outcomes that are neither stored nor failed: NadaGravado for writers that never
// store, and Pulada for a single line that is passed over.
TEST_F(GravadoresZuf, SevenWritersStoreNothingAndEmptyField1SkipsATaxpayersOtherCompany) {
    const QStringList nada = {"2062", "2082", "2162", "2172", "2212", "2272", "2532"};
    for (const Escritor& e : Escritores()) {
        const QString codigo = QString::fromLatin1(e.codigo);
        // Three short fields are enough here. Whether a storing writer accepts or refuses them
        // does not matter, since only its name and the NadaGravado outcome are checked.
        const GravacaoZuf r = (janela.*e.metodo)({codigo, "A", "B"});
        ASSERT_NE(r.gravador, nullptr) << e.nome;
        // Each method goes to the writer of its own name.
        EXPECT_STREQ(r.gravador->metodo, e.nome);
        // Comparing the two truth values checks both directions: the listed codes must report
        // NadaGravado and the other codes must not.
        EXPECT_EQ(r.situacao == GravacaoZuf::Situacao::NadaGravado, nada.contains(codigo)) << e.nome;
    }
    EXPECT_EQ(Conta("I17_RECURSO_AI_DISTRIB"), 0);

    // The skip depends on field 1 being truly empty. Two blanks pass that test, turn into NULL
    // like other blank values, and are then refused by the database.
    const GravacaoZuf vazio = Grava("2052", Com("2052", 1, ""));
    EXPECT_EQ(vazio.situacao, GravacaoZuf::Situacao::Pulada);
    EXPECT_EQ(Conta("ZUF_RESP_OUTRASEMP"), 0);
    // Blanks are no empty field: they fail on the NOT NULL column.
    const GravacaoZuf brancos = Grava("2052", Com("2052", 1, "  "));
    EXPECT_TRUE(brancos.Falhou());
    // The message names the column, which shows that the refusal came from INSCRICAO and not from
    // another field of the line.
    EXPECT_TRUE(brancos.mensagem.contains("INSCRICAO")) << brancos.mensagem.toStdString();
    EXPECT_EQ(Conta("ZUF_RESP_OUTRASEMP"), 0);
}

// ------------------------------------------------------------- value rules

TEST_F(GravadoresZuf, ValuesAreStoredOrRefusedByTheLiteralRules) {
    // One replaced field and its outcome. An empty falha selects the success branch, so a failing
    // case must state its full message.
    struct Caso {
        const char* nome;
        const char* codigo;
        int campo;
        QString valor;
        const char* tabela;
        const char* coluna;
        QString armazenado;  // as read back; empty when the line fails
        QString falha;       // the failure's own message, when it fails
    };
    // One character more than the 200 the column holds.
    const QString longo201(201, QLatin1Char('m'));
    // Marks vanish and an apostrophe becomes a blank, so ### ends as NULL and SALA #3 as SALA 3.
    // In numbers, a lone point before decimals counts as the decimal sign (1234.56), while points
    // before a comma (1.234,56) or repeated ones (12.345.678) are dropped. Whether leading zeros
    // survive depends on the field's kind: 000123 stays whole as text but becomes 123 as a number,
    // even in a text column.
    const std::vector<Caso> casos = {
        {"an empty text", "2322", 2, "", "ZUF100_SERVIDORES", "NOME", "<null>", {}},
        {"blanks in a number", "2262", 4, "   ", "ZUF_ARR_P_INSP_SUBSEG", "MES01", "<null>", {}},
        {"marks only", "2322", 2, "###", "ZUF100_SERVIDORES", "NOME", "<null>", {}},
        {"the word NULL", "2322", 2, "NULL", "ZUF100_SERVIDORES", "NOME", "<null>", {}},
        {"NULL as a number", "2262", 4, "NULL", "ZUF_ARR_P_INSP_SUBSEG", "MES01", "<null>", {}},
        {"null in lower case", "2322", 2, "null", "ZUF100_SERVIDORES", "NOME", "null", {}},
        {"an apostrophe", "2322", 2, QString::fromUtf8("CAIXA D'ÁGUA"), "ZUF100_SERVIDORES", "NOME",
         QString::fromUtf8("CAIXA D ÁGUA"), {}},
        {"a mark inside", "2322", 2, "SALA #3", "ZUF100_SERVIDORES", "NOME", "SALA 3", {}},
        {"blanks around a text", "2322", 2, " \tJOSE  ", "ZUF100_SERVIDORES", "NOME", "JOSE", {}},
        {"a decimal comma and blanks", "2722", 12, " 12,5 ", "ZUF_DAE", "VALOR_PRINC", "12,5", {}},
        {"a decimal point", "2722", 12, "1234.56", "ZUF_DAE", "VALOR_PRINC", "1234,56", {}},
        {"a negative amount", "2722", 12, "-15,00", "ZUF_DAE", "VALOR_PRINC", "-15", {}},
        {"thousands points, as the routine reads them", "2722", 12, "1.234,56", "ZUF_DAE", "VALOR_PRINC", "1234,56", {}},
        {"a dotted CNPJ root, as the routine reads it", "2042", 2, "12.345.678", "ZUF_RESPONSAVEL", "CNPJ_BASE",
         "12345678", {}},
        {"leading zeros of a branch number", "2042", 3, "0001", "ZUF_RESPONSAVEL", "CNPJ_FILIAL", "1", {}},
        {"an equipment code as text into INTEGER", "2182", 1, "00042", "ZUF_ECF_EQUIP", "CODIGO", "42", {}},
        {"an AIDF number as a number into text", "2132", 1, "000123", "ZUF_AIDF_DOC", "NUM_AIDF", "123", {}},
        {"an AIDF number as text", "2122", 1, "000123", "ZUF_AIDF", "NUMERO_AIDF", "000123", {}},
        {"a date stays text", "2722", 7, "05/03/2019", "ZUF_DAE", "DATA1", "05/03/2019", {}},
        {"a period stays unpadded", "2722", 5, "3/2019", "ZUF_DAE", "COMPETENCIA", "3/2019", {}},
        {"an empty amount", "2722", 13, "", "ZUF_DAE", "VALOR2", "<null>", {}},
        {"the largest registration", "2692", 2, "2147483647", "ZUF_CONTRIB_REC", "INSCRICAO", "2147483647", {}},
        {"the largest BIGINT", "2042", 1, "9223372036854775807", "ZUF_RESPONSAVEL", "INSCRICAO",
         "9223372036854775807", {}},
        {"more digits than a number holds", "2042", 1, "12345678901234567890", "ZUF_RESPONSAVEL", "INSCRICAO", {},
         "o número '12345678901234567890' tem algarismos demais"},
        {"letters in a number", "2262", 4, "12a", "ZUF_ARR_P_INSP_SUBSEG", "MES01", {},
         "SqlValor: o valor '12a' não é um número"},
        {"letters in a number into a text column", "2132", 11, "ABC", "ZUF_AIDF_DOC", "CAMPO3", {},
         "SqlValor: o valor 'ABC' não é um número"},
        {"201 characters in a VARCHAR(200)", "2232", 2, longo201, "ZUF_ECF_MARCA_EQUIP", "DESCRICAO", {},
         "ZUF_ECF_MARCA_EQUIP.DESCRICAO: texto de 201 caracteres, a coluna guarda 200"},
        {"a registration of 12 digits, above the INTEGER range", "2692", 2, "123456789012", "ZUF_CONTRIB_REC",
         "INSCRICAO", "123456789012", {}},
        // A field of thousands of characters is quoted by its start and its length.
        {"five thousand digits", "2042", 1, QString(5000, QLatin1Char('7')), "ZUF_RESPONSAVEL", "INSCRICAO", {},
         QStringLiteral("o número '") + QString(100, QLatin1Char('7')) +
             QStringLiteral("… (5000 caracteres)' tem algarismos demais")},
    };
    int lote = 100;
    for (const Caso& c : casos) {
        // Each case gets a batch of its own, starting with 101. Many cases write to the same
        // table, and only the batch code tells their rows apart.
        ++lote;
        janela.CodigoImp = QString::number(lote);
        const GravacaoZuf r = Grava(QString::fromLatin1(c.codigo), Com(QString::fromLatin1(c.codigo), c.campo, c.valor));
        if (c.falha.isEmpty()) {
            EXPECT_FALSE(r.Falhou()) << c.nome << ": " << r.textoMostrado.toStdString();
            EXPECT_EQ(Coluna(c.tabela, c.coluna, lote), c.armazenado) << c.nome;
        } else {
            // The failing cases all use writers whose textoErro is just the method line. A failing
            // case for 2012 or 2322 would not fit the check below, because their textoErro carries
            // the message too.
            EXPECT_TRUE(r.Falhou()) << c.nome;
            EXPECT_EQ(r.mensagem, c.falha) << c.nome;
            // The wording C text: the method, the statement, the message.
            EXPECT_EQ(r.textoErro, QStringLiteral("erro rotina TFrImportaZufApl::") + r.gravador->metodo) << c.nome;
            // Only the end is compared, since the method line and the statement before it differ
            // from writer to writer.
            EXPECT_TRUE(r.textoMostrado.endsWith(QLatin1Char('\n') + c.falha)) << c.nome;
            // A refused value must not leave a row with that column empty; the whole line is
            // dropped.
            EXPECT_EQ(Coluna(c.tabela, c.coluna, lote), "<sem linha>") << c.nome;
        }
    }
}

TEST_F(GravadoresZuf, TheDatabaseRefusesAnEmptyNotNullFieldAndATextThatIsNoCode) {
    janela.CodigoImp = QStringLiteral("8");
    // The writer turns the empty field into NULL without complaint; it is the NOT NULL column
    // CADASTRO that refuses it.
    const GravacaoZuf vazio = Grava("2322", Com("2322", 1, ""));
    ASSERT_TRUE(vazio.Falhou());
    EXPECT_TRUE(vazio.mensagem.contains("CADASTRO")) << vazio.mensagem.toStdString();
    const GravacaoZuf letras = Grava("2182", Com("2182", 1, "A42"));
    ASSERT_TRUE(letras.Falhou());
    // Field 1 of 2182 is sent as quoted text, so the writer does not check for digits. The
    // database converts it: 00042 becomes 42 in the value test, while A42 ends in a conversion
    // error.
    EXPECT_TRUE(letras.mensagem.contains("conversion error")) << letras.mensagem.toStdString();
    EXPECT_EQ(Conta("ZUF100_SERVIDORES") + Conta("ZUF_ECF_EQUIP"), 0);
}

TEST(GravadoresZufMemoria, EachFieldBecomesATypedValue) {
    // Without a database: the memory sink keeps the row as the writer made
    // it, a text, a whole number, an exact number or NULL per column.
    SinkMemoriaZuf sink;
    // 22 entries: the record code, 20 data fields and one surplus field. The row has 21 columns
    // because CODIGOIMP joins the 20 fields.
    const QStringList dae = {"2722", "0012", "", "7", "BANCO D'OESTE", "3/2019", "1", "05/03/2019", "", "1,5",
                             "1145", "ICMS", "12,50", "-3", "0.125", "#", "1.234,56", "", "", "", "NULL", "SOBRA"};
    const GravacaoZuf r = GravaLinhaZuf(*GravadorZufDoCodigo(u"2722"), dae, "9", sink);
    ASSERT_EQ(r.situacao, GravacaoZuf::Situacao::Gravada);
    ASSERT_EQ(sink.Linhas.size(), 1u);
    const SinkMemoriaZuf::Linha& l = sink.Linhas[0];
    EXPECT_EQ(l.tabela, "ZUF_DAE");
    EXPECT_EQ(l.colunas.size(), 21);
    struct Caso {
        const char* coluna;
        fb::Value valor;
    };
    // A Decimal holds the digits and a power of ten: 12,50 is 1250 with scale -2, its last zero
    // kept, and 1.234,56 is 123456 with scale -2. Without decimals the value is a whole number, as
    // -3 shows. The batch code arrives as the text 9 and is stored as a number.
    const std::vector<Caso> casos = {
        {"CODDAE", fb::Value(int64_t(12))},
        {"INSCRICAO", fb::Value()},
        {"CAMPO1", fb::Value(int64_t(7))},
        {"AGENTE_ARREC", fb::Value(QStringLiteral("BANCO D OESTE"))},
        {"COMPETENCIA", fb::Value(QStringLiteral("3/2019"))},
        {"DATA2", fb::Value()},
        {"CAMPO2", fb::Value(fb::Decimal{15, -1})},
        {"VALOR_PRINC", fb::Value(fb::Decimal{1250, -2})},
        {"VALOR2", fb::Value(int64_t(-3))},
        {"VALOR3", fb::Value(fb::Decimal{125, -3})},
        {"VALOR4", fb::Value()},
        {"VALOR_TOTAL", fb::Value(fb::Decimal{123456, -2})},
        {"CAMPO6", fb::Value()},
        {"CODIGOIMP", fb::Value(int64_t(9))},
    };
    for (const Caso& c : casos) EXPECT_EQ(l.Valor(c.coluna), c.valor) << c.coluna;
    // The value kinds: an exact number keeps its scale.
    const auto* d = std::get_if<fb::Decimal>(&l.Valor("VALOR_PRINC").storage());
    ASSERT_NE(d, nullptr);
    // Looks at the stored form itself: scale -2 means 12,50 was not shortened to 125 with scale
    // -1.
    EXPECT_EQ(d->scale, -2);
}

TEST(GravadoresZufMemoria, AWriterWithoutADestinationFailsAndOneThatStoresNothingNeedsNone) {
    TFrImportaZufApl janela;
    // AtribuiDestino was not called on this window. The writer reports that as an ordinary failure
    // in its own wording, so callers need no separate check for it.
    const GravacaoZuf r = janela.AtribuiServidor({"2322", "1", "NOME"});
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.textoErro, "erro rotina TFrImportaZufApl::AtribuiServidor\n\nnenhum destino para as linhas da importação");
    // A bare record code is enough: this writer asks neither for a destination nor for data
    // fields.
    EXPECT_EQ(janela.AtribuiCpt({"2162"}).situacao, GravacaoZuf::Situacao::NadaGravado);
}

TEST_F(GravadoresZuf, APaymentTextOfFiveThousandCharactersArrivesWholeAndOneMoreFails) {
    // Two 2482 lines of a file, each longer than 5,000 characters: read
    // whole, the first stores its CAMPO19 of 5,000 characters, the second's
    // 5,001 fail its line.
    QByteArray arquivo;
    // The longest text that CAMPO19 takes and one character more.
    for (int n : {5000, 5001}) {
        QStringList c = linhas.at("2482");
        c[19] = QString(n, QLatin1Char('p'));
        arquivo += JuntaCamposZuf(c).toLatin1() + "\r\n";
    }
    // The buffer reads straight from the byte array, which must be complete by now and outlive the
    // buffer.
    QBuffer b(&arquivo);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    LeitorLinhasZuf leitor(b);
    QString linha;
    std::vector<GravacaoZuf> r;
    while (leitor.Proxima(linha)) r.push_back(Grava("2482", SeparaCamposZuf(linha)));
    // Fatal, because both results are indexed below; it also shows that the reader did not split
    // the long lines.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].Falhou()) << r[0].textoMostrado.toStdString();
    EXPECT_EQ(r[1].mensagem, "I13_AUTO_PARCETO_PGTO.CAMPO19: texto de 5001 caracteres, a coluna guarda 5000");
    // A single value proves two things: the first text was stored uncut, and the failing line left
    // no row, which would have added a second value after a bar.
    EXPECT_EQ(Coluna("I13_AUTO_PARCETO_PGTO", "CHAR_LENGTH(CAMPO19)", 7), "5000");
}

// The writers do not look for duplicates, so importing a line again under the same batch adds a
// second row.
TEST_F(GravadoresZuf, TheSameLineTwiceGivesTwoEqualRows) {
    EXPECT_FALSE(Grava("2322", linhas.at("2322")).Falhou());
    EXPECT_FALSE(Grava("2322", linhas.at("2322")).Falhou());
    EXPECT_EQ(Coluna("ZUF100_SERVIDORES", "CADASTRO || ' ' || NOME", 7), "1 F02|1 F02");
}

// --------------------------------------------------------------- keyed rows

TEST_F(GravadoresZuf, KeyedRowsTakeConsecutiveIdsAndAFailingLineSpendsOne) {
    // The id is taken before the row is stored and is not given back on failure. The four lines
    // use 1, 2, 3 and 4; the third is refused for its 101 characters, so 3 stays a gap.
    const GravacaoZuf a = Grava("2422", linhas.at("2422"));
    const GravacaoZuf b = Grava("2422", Com("2422", 12, "SEGUNDA"));
    const GravacaoZuf c = Grava("2422", Com("2422", 11, QString(101, QLatin1Char('x'))));
    const GravacaoZuf d = Grava("2422", Com("2422", 12, "QUARTA"));
    EXPECT_FALSE(a.Falhou());
    EXPECT_FALSE(b.Falhou());
    EXPECT_TRUE(c.Falhou());
    EXPECT_FALSE(d.Falhou());
    // Sorted by ID, because the checks below go by position.
    const auto ids = Linhas("SELECT ID, CAMPO12 FROM I07_AUTO_PARCETO_OCORR ORDER BY ID");
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], (std::map<QString, QString>{{"ID", "1"}, {"CAMPO12", "F12"}}));
    EXPECT_EQ(ids[1], (std::map<QString, QString>{{"ID", "2"}, {"CAMPO12", "SEGUNDA"}}));
    EXPECT_EQ(ids[2], (std::map<QString, QString>{{"ID", "4"}, {"CAMPO12", "QUARTA"}}));

    // The first row of a table never written gets 1.
    EXPECT_FALSE(Grava("2542", linhas.at("2542")).Falhou());
    // Ids are counted per table: this one starts at 1 although the table above has already reached
    // 4.
    EXPECT_EQ(Coluna("I15_AUTO_SITUACAO", "ID", 7), "1");
}

// ----------------------------------------------------------------- wording

TEST_F(GravadoresZuf, AFailureCarriesItsWritersWordingAndStatement) {
    // Wording D, the statement whole: the key first, the batch code last.
    const GravacaoZuf d = Grava("2432", {"2432", "A", "B", QString(101, QLatin1Char('c'))});
    ASSERT_TRUE(d.Falhou());
    const QString msgD = "I08_AUTO_SUSP_EXEG.CAMPO03: texto de 101 caracteres, a coluna guarda 100";
    EXPECT_EQ(d.mensagem, msgD);
    EXPECT_EQ(d.textoMostrado, "erro rotina TFrImportaZufApl::MotivoSuspExigib\n\n" + msgD);
    EXPECT_EQ(d.textoErro, d.textoMostrado);
    // The statement is complete, with the overlong text in it, because the length is only refused
    // once all values are built. The key 1 appears too, though no row was stored.
    EXPECT_EQ(d.linhasComando, (QStringList{"INSERT INTO I08_AUTO_SUSP_EXEG ( ", "ID,", "CAMPO01,", "CAMPO02,", "CAMPO03,",
                                            "CODIGOIMP", ") VALUES ( ", "1,", "'A',", "'B',",
                                            "'" + QString(101, QLatin1Char('c')) + "',", "7", ")"}));

    // Wording A, a value the database refuses: the statement closes with a
    // semicolon.
    const GravacaoZuf a = Grava("2012", Com("2012", 5, QString(201, QLatin1Char('n'))));
    ASSERT_TRUE(a.Falhou());
    const QString msgA = "ZUF_CONTRIB_INSCRITO.NOME: texto de 201 caracteres, a coluna guarda 200";
    EXPECT_EQ(a.textoMostrado, "ERRO EM TFrImportaZufApl::AtribuiContribInscrito\n" + msgA + " \n\n");
    EXPECT_EQ(a.textoErro, "ERRO EM TFrImportaZufApl::AtribuiContribInscrito\n" + msgA);
    // The opening line, 50 columns, the VALUES line, 50 values and the closing line, 103 in all.
    // Index 50 is thus the last column, 51 the VALUES line and 52 the first value.
    ASSERT_EQ(a.linhasComando.size(), 1 + 50 + 1 + 50 + 1);
    EXPECT_EQ(a.linhasComando.first(), "INSERT INTO ZUF_CONTRIB_INSCRITO ( ");
    EXPECT_EQ(a.linhasComando[1], "INSCRICAO,");
    EXPECT_EQ(a.linhasComando[50], "CODIGOIMP");
    EXPECT_EQ(a.linhasComando[52], "'F01',");
    EXPECT_EQ(a.linhasComando.last(), ");");
    // Wording A shows no statement while the values are being built.
    QStringList curta = linhas.at("2012").mid(0, 40);
    const GravacaoZuf a2 = Grava("2012", curta);
    ASSERT_TRUE(a2.Falhou());
    // Cut to fields 1 to 39, the line fails while its values are being collected, before the
    // statement is attempted. That is the difference from the overlong name above.
    EXPECT_TRUE(a2.linhasComando.isEmpty());

    // Wording B of the accountants' register: two blanks before the message
    // and the statement, which holds the values built so far.
    QStringList contador = linhas.at("2022").mid(0, 16);  // fields 1 to 15
    const GravacaoZuf b = Grava("2022", contador);
    ASSERT_TRUE(b.Falhou());
    const QString msgB = "a linha não tem o campo 16 (tem 15 campos de dados)";
    EXPECT_EQ(b.textoMostrado, "ERRO ROTINA TFrImportaZufApl::AtribuiContador\n\n  " + msgB);
    EXPECT_EQ(b.textoErro, b.textoMostrado + "\n\n  " + b.TextoComando());
    // The opening line, 17 columns, the VALUES line and the 15 values built before field 16 was
    // missed. There is no closing line, so the last entry still ends in a comma.
    ASSERT_EQ(b.linhasComando.size(), 1 + 17 + 1 + 15);
    EXPECT_EQ(b.linhasComando[18], ") VALUES ( ");
    EXPECT_EQ(b.linhasComando.last(), "'F15',");
    // ... and without the blanks for the accountants' taxpayers.
    const GravacaoZuf b2 = Grava("2032", Com("2032", 4, "XY"));
    ASSERT_TRUE(b2.Falhou());
    EXPECT_TRUE(b2.textoMostrado.startsWith("ERRO ROTINA TFrImportaZufApl::AtribuiContadorEmp\n\nZUF_CONTADOR_EMP.CRC_TIPO"))
        << b2.textoMostrado.toStdString();
    // Here the database side refused a finished statement, so it is closed, unlike the one cut
    // short above.
    EXPECT_EQ(b2.linhasComando.last(), ");");

    // Wording C: three blanks after the equipment writer's name; the
    // statement so far, with the literal of each field as the file gave it.
    const GravacaoZuf c = Grava("2182", Com("2182", 3, "X3"));
    ASSERT_TRUE(c.Falhou());
    const QString msgC = "SqlValor: o valor 'X3' não é um número";
    const QString comandoC = "INSERT INTO ZUF_ECF_EQUIP ( \nCODIGO,\nNUMERO,\nCOD_MARCA,\nCOD_CLASSE,\nCOD_MODELO,\nCAMPO4,\n"
                             "CAMPO5,\nCAMPO6,\nANO,\nCODIGOIMP\n) VALUES ( \n'0001',\n'F02',";
    // The column list is whole, but the values stop after field 2 because field 3 failed. The code
    // appears as '0001', quoted and with its zeros, although the column stores a number.
    EXPECT_EQ(c.TextoComando(), comandoC);
    EXPECT_EQ(c.textoMostrado, "erro rotina TFrImportaZufApl::EcfEquip   \n" + comandoC + "\n" + msgC);
    // In this wording the statement and the message go only into the text shown; textoErro keeps
    // the method line without the trailing blanks.
    EXPECT_EQ(c.textoErro, "erro rotina TFrImportaZufApl::EcfEquip");
}

}  // namespace
