// The record of one row of the new company register, loaded from real rows
// of a Firebird database in a temporary folder.

#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfNovoCadContrib.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The 21 columns in the record's order.
const QStringList kColunas{"CODIGO",        "CNPJ",          "ANTCOD_EMP",      "ANTCOD_ESTAB",    "NOME",
                           "NOME_FANTASIA", "INSCRICAO",     "END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_COMPLEM",
                           "END_NUMERO",    "END_BAIRRO",    "END_DISTRITO",    "END_CODIGO",      "END_MUNICIPIO",
                           "END_CEP",       "DDD",           "FONES",           "EMAIL",           "ATIVIDADE_DESCR",
                           "END_UF"};

// Gives each test its own database and makes up rows on demand, so no table is needed. The fixture
// owns the current query because Linha hands out a reference to it.
class RegistroNovoCadastro : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("novocad.fdb"));
        p.password = QStringLiteral("masterkey");
        db = std::make_unique<fb::Database>(p);
        db->Create();
    }
    void TearDown() override {
        // The query must end before its connection closes. In tests that never call Linha the
        // pointer is null and the reset does nothing.
        q.reset();
        db->Close();
    }
    // A row of the given column texts (NULL where the value is null).
    fb::Query& Linha(const QStringList& colunas, const QStringList& valores = {}) {
        QStringList itens;
        for (int i = 0; i < colunas.size(); ++i) {
            // Past the end of the list, value(i) gives a null string, so a call without values
            // makes every column NULL.
            const QString v = valores.value(i);
            // Writes a value as a quoted literal followed by its column name, for example 'v1'
            // CODIGO. Quotes inside a value are not doubled, so the texts passed in must not
            // contain any.
            itens << (v.isNull() ? QStringLiteral("CAST(NULL AS VARCHAR(20))") : QLatin1Char('\'') + v + QLatin1Char('\'')) +
                         QLatin1Char(' ') + colunas[i];
        }
        // Replaces the previous query, so a reference from an earlier call is no longer valid
        // after the next one.
        q = std::make_unique<fb::Query>(*db);
        // RDB$DATABASE holds exactly one row, so selecting constants from it yields a single
        // record.
        q->setSql(QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(" FROM RDB$DATABASE"));
        q->Open();
        return *q;
    }
    testsupport::TempFolder pasta;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Query> q;
};

TEST_F(RegistroNovoCadastro, ANeverLoadedRecordIsNotReadyAndDescribesNothing) {
    TInfNovoCadContrib r;
    EXPECT_FALSE(r.Pronto());
    // The old line shows that Descreve empties the caller's list even when it has nothing to
    // describe and returns false.
    QStringList linhas{"resto de antes"};
    EXPECT_FALSE(r.Descreve(linhas));
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(r.TextoDados().isEmpty());
}

TEST_F(RegistroNovoCadastro, ALoadedRecordOfEmptyValuesStillGivesItsTwentyOneLines) {
    TInfNovoCadContrib r;
    // Every column is NULL here and is read as empty text. Being ready depends on a load having
    // taken place, not on any field having content.
    EXPECT_TRUE(r.CarregaDados(Linha(kColunas)));
    EXPECT_TRUE(r.Pronto());
    QStringList linhas;
    EXPECT_TRUE(r.Descreve(linhas));
    EXPECT_EQ(linhas, (QStringList{"CODIGO: ",        "CNPJ: ",          "ANTCOD_EMP: ",    "ANTCOD_ESTAB: ",
                                   "NOME: ",          "NOME_FANTASIA: ", "INSCRICAO: ",     "END_LOGRAD_TIPO: ",
                                   "END_LOGRAD_NOME: ", "END_COMPLEM: ", "END_NUMERO: ",    "END_BAIRRO: ",
                                   "END_DISTRITO: ",  "END_CODIGO: ",    "END_MUNICIPIO: ", "END_CEP: ",
                                   "DDD: ",           "FONES: ",         "EMAIL: ",         "ATIVIDADE_DESCR: ",
                                   "END_UF: "}));
    // TextoDados gives the same lines in one string, each closed by a carriage return and line
    // feed, the last one included.
    EXPECT_TRUE(r.TextoDados().startsWith("CODIGO: \r\nCNPJ: \r\n"));
    EXPECT_TRUE(r.TextoDados().endsWith("END_UF: \r\n"));
}

TEST_F(RegistroNovoCadastro, EachColumnLandsInItsFieldAndAMissingOneRaises) {
    QStringList valores;
    // Each value carries its column's position, v1 to v21, so two swapped fields would show up.
    // END_DISTRITO and END_CODIGO, neighbours in the list, must get v13 and v14.
    for (int i = 0; i < kColunas.size(); ++i) valores << QStringLiteral("v%1").arg(i + 1);
    TInfNovoCadContrib r;
    r.CarregaDados(Linha(kColunas, valores));
    EXPECT_EQ(r.CODIGO, "v1");
    EXPECT_EQ(r.NOME, "v5");
    EXPECT_EQ(r.END_DISTRITO, "v13");
    EXPECT_EQ(r.END_CODIGO, "v14");
    EXPECT_EQ(r.ATIVIDADE_DESCR, "v20");
    EXPECT_EQ(r.END_UF, "v21");
    // Without END_UF: the fields before it are read, then the load fails.
    TInfNovoCadContrib parcial;
    // mid(0, 20) drops END_UF, the last name; the 21st value is then simply unused, as Linha goes
    // by the column names.
    EXPECT_ANY_THROW(parcial.CarregaDados(Linha(kColunas.mid(0, 20), valores)));
    // The record already counts as ready when the load breaks off, and the fields read so far keep
    // their values. Pronto alone therefore does not tell that a load ran to its end.
    EXPECT_TRUE(parcial.Pronto());
    EXPECT_EQ(parcial.ATIVIDADE_DESCR, "v20");
}

TEST_F(RegistroNovoCadastro, TheAddressTextJoinsThePresentPartsEachAfterAComma) {
    struct Caso {
        const char* nome;
        // Sets just the fields a case is about; the others stay empty as in a new record.
        std::function<void(TInfNovoCadContrib&)> preenche;
        const char* texto;
    };
    // Each present part is written after its own ", ", so the text begins with a comma. Presence
    // is judged before trimming: a field of three blanks adds ", " and nothing more. The order
    // comes from TextoEndereco and not from the assignments, as the last case shows by setting the
    // postal code first and getting it last.
    const Caso casos[] = {
        {"nothing", [](TInfNovoCadContrib&) {}, ""},
        {"street type and state", [](TInfNovoCadContrib& r) { r.END_LOGRAD_TIPO = "RUA"; r.END_UF = "QZ"; }, ", RUA, QZ"},
        {"a field of blanks", [](TInfNovoCadContrib& r) { r.END_BAIRRO = "   "; }, ", "},
        {"the address code takes no part", [](TInfNovoCadContrib& r) { r.END_CODIGO = "99"; }, ""},
        {"postal code after municipality and state, trimmed",
         [](TInfNovoCadContrib& r) {
             r.END_CEP = " 77000-000 ";
             r.END_MUNICIPIO = "PALMAS";
             r.END_DISTRITO = "TAQUARALTO";
             r.END_NUMERO = "10";
             r.END_COMPLEM = "SALA 2";
         },
         ", SALA 2, 10, TAQUARALTO, PALMAS, 77000-000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh record for each case, so no field carries over. It is never loaded, which shows
        // that the address text does not depend on Pronto.
        TInfNovoCadContrib r;
        c.preenche(r);
        EXPECT_EQ(r.TextoEndereco(), QString::fromUtf8(c.texto));
    }
}

TEST_F(RegistroNovoCadastro, ACopyIsLoadedLikeItsSourceAndIndependentOfIt) {
    QStringList valores;
    for (int i = 0; i < kColunas.size(); ++i) valores << QStringLiteral("v%1").arg(i + 1);
    TInfNovoCadContrib fonte;
    fonte.CarregaDados(Linha(kColunas, valores));
    TInfNovoCadContrib copia;
    copia = fonte;
    EXPECT_TRUE(copia.Pronto());
    // One field is changed on each side, so sharing in either direction would be noticed.
    copia.NOME = "OUTRO";
    fonte.CNPJ = "MUDOU";
    EXPECT_EQ(fonte.NOME, "v5");
    EXPECT_EQ(copia.CNPJ, "v2");
    // Constructed after the source's CNPJ was changed, so it holds "MUDOU" where the earlier copy
    // still has "v2". Clearing the source afterwards must touch neither its fields nor its ready
    // state.
    const TInfNovoCadContrib construida(fonte);
    fonte.Limpa();
    EXPECT_FALSE(fonte.Pronto());
    EXPECT_TRUE(construida.Pronto());
    EXPECT_EQ(construida.CNPJ, "MUDOU");
}

}  // namespace
