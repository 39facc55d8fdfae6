// The imported NF-e notes seen from the audit: the note and XML-file
// viewers, the suppliers whose codes and descriptions disagree, the
// supplier products with their links, and the parties of the notes against
// the audit's emitter register.

#include "NotasXmlTeste.h"

#include "common/Rotinasgerais.h"
#include "db/audit/TIbTabFiscal.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <QDir>
#include <QFile>

namespace {

// The list comes in by value, so sorting leaves the caller's copy as it was. Tests pass both the
// expected and the read rows through here when the row order is not part of what they check; a
// comparison without it fixes the order as well.
QStringList Ordenadas(QStringList l) {
    l.sort();
    return l;
}

// ======================================================== code divergences

class Divergencias : public NotasXml {
protected:
    void SetUp() override {
        NotasXml::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so control comes
        // back here. Without this test the inserts below would run on a fixture that was not
        // built.
        if (HasFatalFailure()) return;
        // Notes 1 and 2 share a supplier, which lets a product differ between two notes of one
        // CNPJ. Note 3 gives the second supplier, and note 4 a supplier whose CNPJ is an empty
        // text.
        Notas({
            {1, "1", "2023-01-10", "11111111000111", "SP"},
            {2, "1", "2023-01-11", "11111111000111", "SP"},
            {3, "1", "2023-01-12", "22222222000122", "SP"},
            {4, "1", "2023-01-13", "", "SP"},  // an emitter known by its CPF
        });
        // The first three values are the note, the supplier's product code and the description.
        // Repeated rows are deliberate: they keep the number of items apart from the number of
        // codes or descriptions, as with A1, which is two items but one code.
        Itens({
            // One description under two codes and without a code.
            {1, "A1", "ARROZ", "10", "0", "0"},
            {1, "A1", "ARROZ", "10", "0", "0"},
            {2, "A2", "ARROZ", "10", "0", "0"},
            {2, nullptr, "ARROZ", "10", "0", "0"},
            // One description under one code.
            {1, "F1", "FEIJAO", "10", "0", "0"},
            {2, "F1", "FEIJAO", "10", "0", "0"},
            // One code for two descriptions in five items.
            {3, "C9", "CAFE", "10", "0", "0"},
            {3, "C9", "CAFE", "10", "0", "0"},
            {3, "C9", "CAFE", "10", "0", "0"},
            {3, "C9", "CAFE MOIDO", "10", "0", "0"},
            {3, "C9", "CAFE MOIDO", "10", "0", "0"},
            // A description holding an apostrophe, under two codes.
            {3, "D'1", "PAO D'AGUA", "10", "0", "0"},
            {3, "D2", "PAO D'AGUA", "10", "0", "0"},
            // The supplier without CNPJ.
            {4, "B1", "BISCOITO", "10", "0", "0"},
            {4, "B2", "BISCOITO", "10", "0", "0"},
        });
        // Product 10 is the one row in the product table. Links 1 and 3 therefore find a
        // description, while link 2 leads to code 99 and finds none.
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (10, 'ARROZ DO CADASTRO')");
        Vinculo(1, "11111111000111", "A1", 10);
        Vinculo(2, "11111111000111", "A2", 99);  // a product that is gone
        Vinculo(3, "22222222000122", "D'1", 10);
    }
};

// ARROZ of the first supplier has four items under A1, A1, A2 and no code, and the expected count
// is 2: repeats count once and the missing code not at all. FEIJAO stays off the list because both
// its items carry F1.
TEST_F(Divergencias, SuppliersThatSellOneDescriptionUnderSeveralCodes) {
    EXPECT_EQ(Le(dm.Xml_EmitMesmoProdDivCodigo1(), {"EMIT_CNPJ", "XPROD", "QTE_CPROD"}),
              (QStringList{"|BISCOITO|2", "11111111000111|ARROZ|2", "22222222000122|PAO D'AGUA|2"}));
    // Unlike the count above, the breakdown gives the items without a code a row of their own, so
    // ARROZ has three rows for two codes. The last case asks the second supplier for a description
    // that exists under the first alone, which shows that both arguments narrow the result.
    const struct {
        const char* cnpj;
        const char* descricao;
        QStringList codigos;
    } casos[] = {
        {"11111111000111", "ARROZ", {"11111111000111|ARROZ||1", "11111111000111|ARROZ|A1|2", "11111111000111|ARROZ|A2|1"}},
        {"22222222000122", "PAO D'AGUA", {"22222222000122|PAO D'AGUA|D'1|1", "22222222000122|PAO D'AGUA|D2|1"}},
        {"", "BISCOITO", {"|BISCOITO|B1|1", "|BISCOITO|B2|1"}},
        {"22222222000122", "ARROZ", {}},
    };
    // Both sides are sorted, so this test accepts the code rows in whatever order the query
    // returns them.
    for (const auto& c : casos)
        EXPECT_EQ(Ordenadas(Le(dm.Xml_EmitMesmoProdDivCodigo3(QString::fromUtf8(c.cnpj), QString::fromUtf8(c.descricao)),
                               {"EMIT_CNPJ", "XPROD", "CPROD", "QTE"})),
                  Ordenadas(c.codigos))
            << c.descricao;
}

TEST_F(Divergencias, CodeUsedForSeveralDescriptions) {
    // C9 stands for two descriptions in 3 + 2 = 5 items, hence "2|5". The supplier's other codes,
    // D'1 and D2, have one description each and must not appear.
    EXPECT_EQ(Le(dm.Xml_EmitDivProdsMesmoCodigo1(), {"EMIT_CNPJ", "CPROD", "QTECOD", "QTE"}),
              QStringList{"22222222000122|C9|2|5"});
    EXPECT_EQ(Le(dm.Xml_EmitDivProdsMesmoCodigo3("22222222000122", "C9"), {"XPROD", "QTE", "NCM"}),
              (QStringList{"CAFE|3|9", "CAFE MOIDO|2|11"}));
    // The breakdown does not ask whether the code diverges: D'1 has a single description and still
    // gets its row. The apostrophe in the code has to reach the query as part of the value.
    EXPECT_EQ(Le(dm.Xml_EmitDivProdsMesmoCodigo3("22222222000122", "D'1"), {"XPROD", "QTE"}),
              QStringList{"PAO D'AGUA|1"});
    // Every group, divergent or not, by supplier, code and description.
    EXPECT_EQ(Le(dm.Xml_EmitDivProdsMesmoCodigo2(), {"EMIT_CNPJ", "CPROD", "XPROD", "QTE"}),
              (QStringList{"|B1|BISCOITO|1", "|B2|BISCOITO|1", "11111111000111||ARROZ|1", "11111111000111|A1|ARROZ|2",
                           "11111111000111|A2|ARROZ|1", "11111111000111|F1|FEIJAO|2", "22222222000122|C9|CAFE|3",
                           "22222222000122|C9|CAFE MOIDO|2", "22222222000122|D'1|PAO D'AGUA|1",
                           "22222222000122|D2|PAO D'AGUA|1"}));
}

// These queries return one row per item, so A1 appears twice with equal contents. A link to a
// missing product keeps its code 99 and leaves the description blank, which tells it apart from an
// item without a link, where both are blank. The expected order puts the item without a code
// first.
TEST_F(Divergencias, ItemRowsShowTheProductEachItemIsLinkedTo) {
    // Unlinked, linked, linked to a product that is gone.
    EXPECT_EQ(Le(dm.Xml_EmitMesmoProdDivCodigoDet("11111111000111", "ARROZ"),
                 {"CPROD", "CODPROD", "DESCRICAO", "NNF", "CODIGONFE", "ID", "DEMI"}),
              (QStringList{"|||2|2|NFe2|11/01/2023", "A1|10|ARROZ DO CADASTRO|1|1|NFe1|10/01/2023",
                           "A1|10|ARROZ DO CADASTRO|1|1|NFe1|10/01/2023", "A2|99||2|2|NFe2|11/01/2023"}));
    // The link is found by supplier and code together. D'1 has one and shows product 10, whereas
    // D2 has the same description but no link, so its product column stays blank.
    EXPECT_EQ(Le(dm.Xml_EmitMesmoProdDivCodigoDet("22222222000122", "PAO D'AGUA"), {"CPROD", "CODPROD"}),
              (QStringList{"D'1|10", "D2|"}));
    // An empty CNPJ is a real selection here: it finds the items of note 4, whose emitter has
    // none, and does not mean every supplier.
    EXPECT_EQ(Le(dm.Xml_EmitDivProdsMesmoCodigoDet("", "B1"), {"EMIT_CNPJ", "CPROD", "XPROD", "CODPROD"}),
              QStringList{"|B1|BISCOITO|"});
    // The group of the items without code, as its row shows it.
    EXPECT_EQ(Le(dm.Xml_EmitDivProdsMesmoCodigoDet("11111111000111", ""), {"CPROD", "XPROD", "NNF"}),
              QStringList{"|ARROZ|2"});
    // Five rows come back for the five C9 items, with equal descriptions next to each other. The
    // comparison is unsorted, so that order is part of the expectation.
    EXPECT_EQ(Le(dm.Xml_EmitDivProdsMesmoCodigoDet("22222222000122", "C9"), {"XPROD"}),
              (QStringList{"CAFE", "CAFE", "CAFE", "CAFE MOIDO", "CAFE MOIDO"}));
    // Reading the column names leaves the source open, so this one has to be given back through
    // FechaQueryGenerico before the pool is counted.
    ui::DataSource* ds = dm.Xml_EmitDivProdsMesmoCodigoDet("22222222000122", "C9");
    EXPECT_EQ(Nomes(ds), (QStringList{"EMIT_CNPJ", "CODPROD", "DESCRICAO", "CPROD", "XPROD", "UCOM", "QCOM", "VUNCOM",
                                      "VPROD", "NCM", "ENDEREMIT_UF", "EMIT_XNOME", "DEMI", "DSAIENT", "MOD", "SERIE",
                                      "NNF", "CODIMPORTACAO", "CODIGONFE", "ID"}));
    dm.FechaQueryGenerico(ds);
    // A count of zero covers the whole test: a source from one of the earlier reads that had not
    // been returned to the pool would show up here too.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Divergencias, SupplierProductsWithTheirLinks) {
    // The columns are supplier, code, number of items, and the link's supplier and code. Grouping
    // is by code and not by description, so C9 is one row of 5. A2 counts as linked although its
    // product is gone, because what matters is the link row. The counts add up to the fixture's 15
    // items.
    const QStringList todos{"|B1|1||",
                            "|B2|1||",
                            "11111111000111||1||",
                            "11111111000111|A1|2|11111111000111|A1",
                            "11111111000111|A2|1|11111111000111|A2",
                            "11111111000111|F1|2||",
                            "22222222000122|C9|5||",
                            "22222222000122|D'1|1|22222222000122|D'1",
                            "22222222000122|D2|1||"};
    QStringList semVinculo = todos;
    // A row without a link ends in "||" because its last two columns are blank, so "|B1|1||" stays
    // and "22222222000122|D'1|1|22222222000122|D'1" goes. Deriving the second list from the first
    // keeps the two expectations in step.
    semVinculo.removeIf([](const QString& s) { return !s.endsWith(QLatin1String("||")); });
    // Nine groups less the three linked ones, A1, A2 and D'1, leave six. The assertion stops the
    // test if an edit to the list makes the filter above pick a different set.
    ASSERT_EQ(semVinculo.size(), 6);
    EXPECT_EQ(Ordenadas(Le(dm.Xml_ProdsSemVinculo(false), {"CNPJ", "CPROD", "QTE", "VIN_CNPJ", "VIN_CODPROD"})),
              Ordenadas(todos));
    EXPECT_EQ(Ordenadas(Le(dm.Xml_ProdsSemVinculo(true), {"CNPJ", "CPROD", "QTE", "VIN_CNPJ", "VIN_CODPROD"})),
              Ordenadas(semVinculo));
    // The grouping alone: every product, or those no link stands for.
    auto semColunasDoVinculo = [](QStringList l) {
        // Fields 0 to 2 are supplier, code and count: "11111111000111|A1|2|11111111000111|A1"
        // becomes "11111111000111|A1|2". Cutting the text can change the order of the rows, so the
        // list is sorted afterwards.
        for (QString& s : l) s = s.section(QLatin1Char('|'), 0, 2);
        return Ordenadas(l);
    };
    // The same expected rows serve both queries, which ties them together: a change to the
    // grouping or to the notion of an unlinked product in one of them fails here unless the other
    // follows.
    EXPECT_EQ(Ordenadas(Le(dm.Xml_ProdsAgrupEmitCodigo(false), {"CNPJ", "CPROD", "QTE"})), semColunasDoVinculo(todos));
    EXPECT_EQ(Ordenadas(Le(dm.Xml_ProdsAgrupEmitCodigo(true), {"CNPJ", "CPROD", "QTE"})),
              semColunasDoVinculo(semVinculo));
    ui::DataSource* ds = dm.Xml_ProdsAgrupEmitCodigo(false);
    EXPECT_EQ(Nomes(ds), (QStringList{"CNPJ", "CPROD", "QTE", "XPROD", "UCOM", "NCM", "CEAN"}));
    dm.FechaQueryGenerico(ds);
}

TEST_F(Divergencias, FailuresCarryTheirOperationsPrefix) {
    Sql("DROP VIEW VIEW_TABPRODS");
    // Each case holds the call, the text its exception must begin with, and whether the failure is
    // also shown to the user. Xml_ProdsSemVinculo is the one that shows it, and its prefix ends in
    // two line breaks where the others have one.
    const struct {
        std::function<void()> chamada;
        const char* prefixo;
        bool mostrado;
    } casos[] = {
        {[&] { dm.Xml_EmitMesmoProdDivCodigo1(); }, "ERRO Tdmarquivos::Xml_EmitMesmoProdDivCodigo1\n", false},
        {[&] { dm.Xml_EmitMesmoProdDivCodigo3("1", "A"); }, "ERRO Tdmarquivos::Xml_EmitMesmoProdDivCodigo3\n", false},
        {[&] { dm.Xml_EmitMesmoProdDivCodigoDet("1", "A"); }, "ERRO Tdmarquivos::Xml_EmitMesmoProdDivCodigoDet\n", false},
        {[&] { dm.Xml_EmitDivProdsMesmoCodigo1(); }, "ERRO Tdmarquivos::Xml_EmitDivProdsMesmoCodigo1\n", false},
        {[&] { dm.Xml_EmitDivProdsMesmoCodigo2(); }, "ERRO Tdmarquivos::Xml_EmitDivProdsMesmoCodigo2\n", false},
        {[&] { dm.Xml_EmitDivProdsMesmoCodigo3("1", "A"); }, "ERRO Tdmarquivos::Xml_EmitDivProdsMesmoCodigo3\n", false},
        {[&] { dm.Xml_EmitDivProdsMesmoCodigoDet("1", "A"); }, "ERRO Tdmarquivos::Xml_EmitDivProdsMesmoCodigoDet\n", false},
        {[&] { dm.Xml_ProdsSemVinculo(true); }, "erro modulo Tdmarquivos::Xml_ProdsSemVinculo\n\n", true},
    };
    for (const auto& c : casos) {
        // The reports pile up in the fixture, so they are emptied before each call; otherwise the
        // counts below would include those of earlier cases.
        relatos.clear();
        const QString erro = Erro(c.chamada);
        EXPECT_TRUE(erro.startsWith(QLatin1String(c.prefixo))) << erro;
        // The text must be longer than its prefix, so that the cause of the failure follows it. An
        // exception carrying the prefix alone would pass the check before this one.
        EXPECT_GT(erro.size(), int(qstrlen(c.prefixo))) << c.prefixo;
        // This has to be a fatal check, because the lines below read the first report and there
        // would be none to read if the list were empty.
        ASSERT_EQ(relatos.size(), c.mostrado ? 1u : 0u) << c.prefixo;
        if (c.mostrado) {
            EXPECT_EQ(relatos[0].mensagem, erro);
            EXPECT_TRUE(relatos[0].linhas.join(QLatin1Char('\n')).contains(QLatin1String("VIEW_TABPRODS")));
        }
    }
    // The grouping shows its prefix, the SQL text and the message, and raises
    // the message alone.
    relatos.clear();
    const QString erro = Erro([&] { dm.Xml_ProdsAgrupEmitCodigo(false); });
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QLatin1String("erro modulo Tdmarquivos::Xml_ProdsAgrupEmitCodigo\nSELECT")));
    // The shown text ends with exactly what was raised, after a line break. Together with the next
    // check this fixes the difference between the two: the operation's name is in the shown text
    // and not in the exception.
    EXPECT_TRUE(relatos[0].mensagem.endsWith(QLatin1Char('\n') + erro));
    EXPECT_FALSE(erro.contains(QLatin1String("Xml_ProdsAgrupEmitCodigo")));
    // Nine failed calls must leave no query marked as in use, so the error paths have to hand
    // theirs back as the successful ones do.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ================================================ parties of the notes

class Partes : public NotasXml {
protected:
    void SetUp() override {
        NotasXml::SetUp();
        if (HasFatalFailure()) return;
        // Note (emitter CNPJ, name, trade name, town; recipient CNPJ, name, town).
        const char* notas[] = {
            "1, '11111111000111', 'ALFA', 'FANTASIA ALFA', 'PALMAS', '22222222000122', 'BETA', 'GURUPI'",
            "2, '22222222000122', 'BETA', 'FANTASIA BETA', 'GURUPI', '11111111000111', 'ALFA', 'PALMAS'",
            "3, '00000000000333', 'REGISTRADO', 'FANT REG', 'ARAGUAINA', '44444444000144', 'DELTA', 'PORTO'",
            "4, '', 'POR CPF', 'FANT CPF', 'NATIVIDADE', NULL, 'CLIENTE POR CPF', 'PARAISO'",
        };
        // The pieces keep their quotes, or the word NULL, and go into the statements as SQL
        // literals. The split is on a comma followed by a space, so a name containing that pair
        // would shift the columns after it. Pieces 1 to 4 are the emitter's and 5 to 7 the
        // recipient's.
        for (const char* n : notas) {
            const QStringList v = QString::fromUtf8(n).split(QStringLiteral(", "));
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO) VALUES (%1, 1)").arg(v[0]));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, XFANT, XMUN) VALUES (%1, %2, %3, %4, %5)")
                    .arg(v[0], v[1], v[2], v[3], v[4]));
            Sql(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, XMUN) VALUES (%1, %2, %3, %4)")
                    .arg(v[0], v[5], v[6], v[7]));
        }
        // The register: 333 once, 555 twice.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME) VALUES (1, 1, 333, 'ZETA')");
        // The two rows with one CNPJ have different names, which serves two tests: the look-up
        // must cope with a repeated number, and ALFA, MEIO and ZETA sort differently by name than
        // by code.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME) VALUES (2, 2, 55555555000155, 'ALFA')");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME) VALUES (3, 3, 55555555000155, 'MEIO')");
    }
    // CNPJ_AUDIT is read along with the rest so that the expected rows can show it blank: a party
    // is listed because no register row matched it.
    QStringList Faltam() {
        return Ordenadas(Le(dm.XmlAbreEmitRemetAgrup(QString()), {"CNPJ_XML", "CNPJ_AUDIT", "NOME", "FANT", "XMUN"}));
    }
};

TEST_F(Partes, PartiesOfTheNotesThatTheRegisterLacks) {
    // The first two parties are emitter in one note and recipient in another, yet each has one
    // row, with the trade name that the emitter side alone supplies. 333 is absent because the
    // register holds it as a number, equal to the note's 00000000000333. In the row without CNPJ,
    // POR CPF comes from the emitter and PARAISO from the recipient of note 4, as each is the
    // greater text.
    EXPECT_EQ(Faltam(), Ordenadas({
                            // Everyone without CNPJ in one row; each column
                            // the greatest of its notes.
                            "||POR CPF|FANT CPF|PARAISO",
                            "11111111000111||ALFA|FANTASIA ALFA|PALMAS",
                            "22222222000122||BETA|FANTASIA BETA|GURUPI",
                            "44444444000144||DELTA||PORTO",
                        }));
    // Registered, every CNPJ leaves the list; the parties without one stay.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ) VALUES (4, 4, 11111111000111)");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ) VALUES (5, 5, 22222222000122)");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ) VALUES (6, 6, 44444444000144)");
    EXPECT_EQ(Faltam(), QStringList{"||POR CPF|FANT CPF|PARAISO"});
    // The argument is a text that names nothing in the tables. The row and the columns are the
    // same as with an empty one, so it neither filters the list nor breaks the query.
    ui::DataSource* ds = dm.XmlAbreEmitRemetAgrup(QStringLiteral("qualquer texto"));
    EXPECT_EQ(Nomes(ds), (QStringList{"CNPJ_XML", "CNPJ_AUDIT", "IE", "NOME", "FANT", "LGR", "NRO", "CPL", "BAIRRO",
                                      "CMUN", "XMUN", "UF", "CEP", "CPAIS", "XPAIS", "FONE"}));
    // One row with an empty CNPJ is expected, which differs from no rows at all. The source is
    // still open after its names were read, so the rows can be taken from it before it is closed.
    EXPECT_EQ(Linhas(ds, {"CNPJ_XML"}), QStringList{""});
    dm.FechaQueryGenerico(ds);
}

TEST_F(Partes, RegisterByCodeOrByTheWindowsOrder) {
    // An empty argument gives the order by code. NOME gives ALFA, MEIO, ZETA, which are codes 2, 3
    // and 1.
    EXPECT_EQ(Le(dm.AuditCsCadContrib(QString()), {"CODIGO", "NOME"}), (QStringList{"1|ZETA", "2|ALFA", "3|MEIO"}));
    EXPECT_EQ(Le(dm.AuditCsCadContrib("NOME"), {"CODIGO"}), (QStringList{"2", "3", "1"}));
    ui::DataSource* ds = dm.AuditCsCadContrib(QString());
    const QStringList nomes = Nomes(ds);
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(nomes.mid(0, 4), (QStringList{"CODIGO", "INSCRICAO", "CNPJ", "NOME"}));
    // Positions count from zero, so with 32 columns the piece from 29 onwards is the last three. A
    // column added to the query changes this number and may move that piece, and both expectations
    // then need the new figures.
    EXPECT_EQ(nomes.size(), 32);
    // A party abroad shows its country and identification.
    EXPECT_EQ(nomes.mid(29), (QStringList{"REG_TRIB_DATA", "END_PAIS", "ID_ESTRANGEIRO"}));
}

// Leading zeros do not matter, since 333 and 00000000000333 are the same number, and a CNPJ
// registered twice is still simply found. Text that is not purely digits, the empty one included,
// raises an error and does not answer false, so a caller can tell a bad argument from an
// unregistered party.
TEST_F(Partes, RegisteredCnpjIsFoundAsANumber) {
    const struct {
        const char* cnpj;
        bool cadastrado;
    } casos[] = {
        {"55555555000155", true},  // registered twice
        {"333", true},
        {"00000000000333", true},
        {"11111111000111", false},
    };
    for (const auto& c : casos) EXPECT_EQ(dm.Aud_EmitenteCadastrado(QLatin1String(c.cnpj)), c.cadastrado) << c.cnpj;
    for (const char* errado : {"", "12.345", "333 OR 1=1"})
        EXPECT_TRUE(Erro([&] { dm.Aud_EmitenteCadastrado(QLatin1String(errado)); })
                        .startsWith("ERRO Tdmarquivos::Aud_EmitenteCadastrado\n"))
            << errado;
    // These failures reach the caller as exceptions alone; nothing is shown to the user.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ============================================================== viewers

class Visualizadores : public NotasXml {
protected:
    void SetUp() override {
        NotasXml::SetUp();
        if (HasFatalFailure()) return;
        // The global pointer is set to the fixture's own module, so the tests can ask xml whether
        // the store is connected. It must be cleared before the fixture goes, because xml is a
        // member and is destroyed with it.
        dmxmlfb2 = &xml;
        // The store opens on the test's own audit file.
        TIbTabFiscal& t = IbTabFiscal();
        t.AtribuiDirBancoDeDados(pasta.path());
        t.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
        t.AtribuiHost(QString());
        t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2023");
        // The replacement opener records the path and starts no program. It captures this fixture,
        // so the previous opener, returned here, has to be put back in TearDown.
        abridorAnterior = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
        ASSERT_TRUE(QDir().mkpath(pasta.file(QStringLiteral("xml"))));
        // The folder is stored with its closing separator, because the expected full path is the
        // folder followed directly by the file name.
        pastaXml = QDir::toNativeSeparators(pasta.file(QStringLiteral("xml"))) + QDir::separator();
        // nota1.xml is the one file written. removida.xml gets a row below but no file, which
        // makes it the case of a note whose file has gone.
        QFile f(pasta.file(QStringLiteral("xml/nota1.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<nfeProc/>");
        f.close();
        // File rows: the note's code, its identifier and the file's name.
        const char* arquivos[] = {"1, 'NFe1', 'nota1.xml'", "2, 'NFe2', 'removida.xml'"};
        // The two texts are filled in by one call, so a percent sign in the temporary folder's
        // path would not be taken for a placeholder. The first of them supplies three columns at
        // once.
        for (const char* a : arquivos)
            Sql(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, INFNFE_ID, NOMEARQ, CODIGOIMP, PATHARQ) "
                               "VALUES (%1, 1, '%2')")
                    .arg(QLatin1String(a), pastaXml));
    }
    // The store is closed while the global pointer still leads to its module, and the pointer is
    // cleared after that. The base part comes last, since it takes down what the steps before it
    // may still use.
    void TearDown() override {
        Rotinasgerais::DefineAbridorArquivo(abridorAnterior);
        dm.FechaBancoXml();
        dmxmlfb2 = nullptr;
        VarDbImpXML2.Limpa();
        NotasXml::TearDown();
    }

    Tdmxmlfb2 xml;
    QString pastaXml;
    QStringList abertos;
    Rotinasgerais::AbridorArquivo abridorAnterior;
};

// The connection check shows the order inside both functions: the key is examined first, so an
// empty one fails without a store having been opened. The error is raised and no dialog appears.
TEST_F(Visualizadores, EmptyIdentifierFailsBeforeTheStoreOpens) {
    EXPECT_EQ(Erro([&] { dm.ExibeTodaNotaXmlPelaChave(QString()); }),
              QStringLiteral("ERRO ROTINA Tdmarquivos::ExibeTodaNotaXmlPelaChave: parametro chave vazio"));
    EXPECT_EQ(Erro([&] { dm.ExibeArqXmlNfePelaChave(QString()); }),
              QStringLiteral("ERRO ROTINA Tdmarquivos::ExibeArqXmlNfePelaChave: parametro chave vazio"));
    EXPECT_FALSE(xml.BancoConectado());
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Visualizadores, XmlFileIsHandedToTheOpenerOnlyWhenItIsThere) {
    const QString existente = pastaXml + QStringLiteral("nota1.xml");
    const QString removido = pastaXml + QStringLiteral("removida.xml");
    // A key without a row gives a message about an empty file name. A row with its file gives a
    // message and then the opening. A row without its file gives a report that names the full
    // stored path, and nothing is opened.
    const struct {
        const char* chave;
        QStringList mensagens;
        QStringList relatados;
        QStringList abertos;
    } casos[] = {
        {"NFe9", {"nome arquivo vazio"}, {}, {}},
        {"NFe1",
         {QStringLiteral("o arquivo [") + existente +
          QString::fromUtf8("] será aberto através do programa padrão do windows para abertura desse tipo de arquivo")},
         {},
         {existente}},
        {"NFe2",
         {},
         {QString::fromUtf8("arquivos  não encontrado ") + removido +
          QString::fromUtf8(". Provavelmente foi removido após sua importação")},
         {}},
    };
    for (const auto& c : casos) {
        dialogos.clear();
        relatos.clear();
        abertos.clear();
        // The text in angle brackets is what Erro answers when the call raises nothing. All three
        // outcomes, the missing file included, are told to the user and not thrown to the caller.
        EXPECT_EQ(Erro([&] { dm.ExibeArqXmlNfePelaChave(QLatin1String(c.chave)); }), QStringLiteral("<nada lançado>"));
        EXPECT_EQ(dialogos.messages(), c.mensagens) << c.chave;
        QStringList r;
        for (const Relato& x : relatos) r << x.mensagem;
        EXPECT_EQ(r, c.relatados) << c.chave;
        EXPECT_EQ(abertos, c.abertos) << c.chave;
        EXPECT_FALSE(xml.BancoConectado()) << "opened for the reading, closed again";
    }
}

// Files of a folder and under names the store could not hold whole: both
// rows hold one path with "?" for the characters, and each key opens its
// own file; a key whose file is gone is reported under the stored path.
TEST_F(Visualizadores, AFileStoredWithQuestionMarksIsOpenedByItsKey) {
    const QString a = QStringLiteral("35230111222333000181550010000000011000000010");
    const QString b = QStringLiteral("35230111222333000181550010000000021000000020");
    // The folder's two special characters are stored as one "?" each, giving "xml ? ?". The second
    // takes two UTF-16 units in a QString, so a match that lets "?" stand for a single unit would
    // miss this folder.
    const QString pastaNotas = pasta.file(QString::fromUtf8("xml Ω 😀"));
    ASSERT_TRUE(QDir().mkpath(pastaNotas));
    // Both names are stored as "nota ?.xml", so the row cannot tell the files apart. The Id inside
    // each file can, as it holds the key with the NFe prefix, just as the row's identifier does.
    for (const auto& [nome, chave] : {std::pair{QString::fromUtf8("nota Ω.xml"), a}, std::pair{QString::fromUtf8("nota Ж.xml"), b}}) {
        QFile f(pastaNotas + QLatin1Char('/') + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe") + chave +
                 QStringLiteral("\"/></NFe></nfeProc>"))
                    .toUtf8());
    }
    const QString gravada = QDir::toNativeSeparators(pasta.file(QStringLiteral("xml ? ?"))) + QDir::separator();
    // The third row has the same path but an identifier that neither file contains. Two files fit
    // its pattern, and opening one of them would show the user somebody else's note, so the
    // expected result is the report.
    for (const auto& [codigo, id] : {std::pair{3, QStringLiteral("NFe") + a}, std::pair{4, QStringLiteral("NFe") + b},
                                     std::pair{5, QStringLiteral("NFe9")}})
        Sql(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, INFNFE_ID, NOMEARQ, CODIGOIMP, PATHARQ) "
                           "VALUES (%1, '%2', 'nota ?.xml', 1, '%3')")
                .arg(codigo)
                .arg(id, gravada));
    const struct {
        QString id;
        QStringList abertos;
        QStringList relatados;
    } casos[] = {
        {QStringLiteral("NFe") + a, {QDir::toNativeSeparators(pastaNotas + QString::fromUtf8("/nota Ω.xml"))}, {}},
        {QStringLiteral("NFe") + b, {QDir::toNativeSeparators(pastaNotas + QString::fromUtf8("/nota Ж.xml"))}, {}},
        {QStringLiteral("NFe9"),
         {},
         {QString::fromUtf8("arquivos  não encontrado ") + gravada +
          QString::fromUtf8("nota ?.xml. Provavelmente foi removido após sua importação")}},
    };
    for (const auto& c : casos) {
        relatos.clear();
        abertos.clear();
        EXPECT_EQ(Erro([&] { dm.ExibeArqXmlNfePelaChave(c.id); }), QStringLiteral("<nada lançado>"));
        EXPECT_EQ(abertos, c.abertos) << c.id.toStdString();
        QStringList r;
        for (const Relato& x : relatos) r << x.mensagem;
        EXPECT_EQ(r, c.relatados) << c.id.toStdString();
    }
}

TEST_F(Visualizadores, WholeNoteGoesToTheNoteViewer) {
    Notas({{1, "1", "2023-01-10", "11111111000111", "SP"}});
    TFrExibeNfeFbTxt2 janela(&xml);
    QStringList mostradas;
    // The replaced modal call notes the key and the note code that the window was given and
    // returns at once, so no window waits for input.
    janela.MostraModal = [&] {
        mostradas << janela.Chave + QLatin1Char('|') + janela.CodigoNfe;
        return 0;
    };
    // The viewer is reached through a global pointer, which is exchanged for the local window and
    // put back afterwards. Erro turns an exception into text, so the restoring line runs even when
    // the call fails and the pointer does not outlive the window.
    TFrExibeNfeFbTxt2* anterior = FrExibeNfeFbTxt2;
    FrExibeNfeFbTxt2 = &janela;
    const QString erro = Erro([&] { dm.ExibeTodaNotaXmlPelaChave("NFe1"); });
    FrExibeNfeFbTxt2 = anterior;
    EXPECT_EQ(erro, QStringLiteral("<nada lançado>"));
    // A single entry means that the window was shown once, with the identifier passed in and with
    // code 1, which was looked up from it.
    EXPECT_EQ(mostradas, QStringList{"NFe1|1"});
    EXPECT_FALSE(xml.BancoConectado()) << "opened for the viewer, closed again";
}

}  // namespace
