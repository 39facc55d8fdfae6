// The Access layer over the sample database fruit.mdb: the catalogue, the
// definitions and kinds, the rows, and the refusals before the library
// reads a file.

#include "access/Banco.h"
#include "access/TabelaAccess.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

// The tests share this one sample, so none may write to it; the test that watches for changes
// works on a copy.
QString Amostra() { return testsupport::fixturePath(QStringLiteral("access/fruit.mdb")); }

// A file that cannot be opened gives an empty array, the same as an empty file, so callers that
// need real content assert that it is not empty before going on.
QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

TEST(AccessDatabase, ListsTheUserTablesInTheFilesOrder) {
    msaccess::Banco banco;
    banco.Abre(Amostra());
    // The comparison covers the order too, and this order is not alphabetical: a list sorted by
    // name would fail here.
    EXPECT_EQ(banco.Tabelas(), (QStringList{"Fruit", "Fruit Salad", "Veggie Salad", "Muffin/Bread", "Dried"}));
}

TEST(AccessDatabase, FruitHasATextColumnAndTenLongIntegers) {
    msaccess::Banco banco;
    banco.Abre(Amostra());
    const msaccess::ConteudoTabela t = banco.LeTabela(QStringLiteral("Fruit"));
    // Asserted, not just expected: the checks below index up to campos[10], which would run past
    // the end of a shorter list.
    ASSERT_EQ(t.campos.size(), 11u);
    EXPECT_EQ(t.campos[0].Name, "Fruit");
    EXPECT_EQ(t.campos[0].DataType, desktop::kString);
    EXPECT_EQ(t.campos[0].Size, 50);
    // Names are compared as the file stores them, "Protien" included; correcting the spelling here
    // would break the match.
    const QStringList longos{"Fiber", "Fat", "Protien", "Sugar", "Vit A", "Vit C", "Vit B1", "Vit B2", "Vit B6", "Vit E"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(longos[i].toStdString());
        // Column 0 is the text column, so the ten integers sit at 1 to 10: "Sugar" is longos[3]
        // and campos[4].
        EXPECT_EQ(t.campos[size_t(i + 1)].Name, longos[i]);
        EXPECT_EQ(t.campos[size_t(i + 1)].DataType, desktop::kInteger);
        // Only the text column reports a width; a long integer reports 0.
        EXPECT_EQ(t.campos[size_t(i + 1)].Size, 0);
    }
    EXPECT_TRUE(t.indices.empty());
    ASSERT_EQ(t.linhas.size(), 37u);
    const auto& apple = t.linhas.front();
    EXPECT_EQ(apple[0].toString(), "Apple");
    // In the order of longos, shifted by one in the row: esperado[3] is 12 and is read from
    // apple[4], the Sugar column.
    const int64_t esperado[] = {2, 0, 0, 12, 2, 15, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(apple[size_t(i + 1)].toInt64(), esperado[i]) << i;
    // Integers come typed, not as texts.
    EXPECT_TRUE(std::holds_alternative<int64_t>(apple[4].storage()));
}

TEST(AccessDatabase, SaladTablesHoldOneTextColumnEach) {
    msaccess::Banco banco;
    banco.Abre(Amostra());
    const struct {
        const char* tabela;
        size_t linhas;
    } casos[] = {{"Fruit Salad", 18}, {"Veggie Salad", 4}, {"Muffin/Bread", 13}, {"Dried", 12}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const msaccess::ConteudoTabela t = banco.LeTabela(QString::fromUtf8(c.tabela));
        // Guards the access to campos[0] below; as it ends the whole test, the tables after a
        // failing one are not checked.
        ASSERT_EQ(t.campos.size(), 1u);
        EXPECT_EQ(t.campos[0].DataType, desktop::kString);
        EXPECT_EQ(t.campos[0].Size, 50);
        EXPECT_EQ(t.linhas.size(), c.linhas);
    }
}

TEST(AccessDatabase, AnUnknownTableIsRefused) {
    msaccess::Banco banco;
    banco.Abre(Amostra());
    // MSysObjects is Access's own system table; it is refused just like "Nuts", a name the list of
    // user tables does not have either.
    EXPECT_THROW(banco.LeTabela(QStringLiteral("MSysObjects")), msaccess::Erro);
    EXPECT_THROW(banco.LeTabela(QStringLiteral("Nuts")), msaccess::Erro);
}

TEST(AccessDatabase, ReadingLeavesTheFileAsItWas) {
    testsupport::TempFolder pasta;
    const QString copia = pasta.path() + QStringLiteral("/fruit.mdb");
    ASSERT_TRUE(QFile::copy(Amostra(), copia));
    const QByteArray antes = QCryptographicHash::hash(Bytes(copia), QCryptographicHash::Sha256);
    {
        // The inner block destroys the Banco before the second hash, so anything written while
        // closing would be caught as well.
        msaccess::Banco banco;
        banco.Abre(copia);
        for (const QString& t : banco.Tabelas()) banco.LeTabela(t);
    }
    EXPECT_EQ(QCryptographicHash::hash(Bytes(copia), QCryptographicHash::Sha256), antes);
}

TEST(AccessDatabase, TheHeaderIsCheckedBeforeTheLibraryReads) {
    const QByteArray bom = Bytes(Amostra());
    ASSERT_FALSE(bom.isEmpty());
    // An empty text means the header is accepted; for a refused one the text is not empty.
    EXPECT_TRUE(msaccess::ChecaCabecalho(bom).isEmpty());
    QByteArray outraAssinatura = bom;
    // Offset 4 is where the format's signature text begins in an .mdb header; the rest of the file
    // stays valid, so this byte alone causes the refusal.
    outraAssinatura[4] = 'X';
    QByteArray versao = bom;
    versao[0x14] = char(0x40);
    // The last case keeps its first 3000 bytes unchanged, so it is refused for being cut short and
    // not for what its header says.
    const QByteArray casos[] = {QByteArray(), QByteArray(100, '\0'), outraAssinatura, versao, bom.left(3000)};
    for (const QByteArray& c : casos) {
        EXPECT_FALSE(msaccess::ChecaCabecalho(c).isEmpty());
        // A new Banco for each case, so that Aberto() tells about this buffer only.
        msaccess::Banco banco;
        EXPECT_THROW(banco.AbreMemoria(c), msaccess::Erro);
        EXPECT_FALSE(banco.Aberto());
    }
    testsupport::TempFolder pasta;
    QFile texto(pasta.path() + QStringLiteral("/nao.mdb"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write(QByteArray(9000, 'a'));
    // Closing flushes the buffered bytes to disk; Abre reads the file by name and could otherwise
    // find it incomplete.
    texto.close();
    msaccess::Banco banco;
    EXPECT_THROW(banco.Abre(texto.fileName()), msaccess::Erro);
    // A missing file raises the same Erro as one with the wrong content, so callers need a single
    // handler.
    EXPECT_THROW(banco.Abre(pasta.path() + QStringLiteral("/falta.mdb")), msaccess::Erro);
}

// A damaged catalogue whose table has no page map: the library's row reader
// would follow the missing map; the layer refuses the file with its message.
TEST(AccessDatabase, ACatalogueWithoutItsPageMapIsRefused) {
    const QByteArray danificado = Bytes(testsupport::fixturePath(QStringLiteral("access/fuzz/sem_mapa_de_paginas.mdb")));
    ASSERT_FALSE(danificado.isEmpty());
    msaccess::Banco banco;
    // Caught by hand because the exact message matters, which EXPECT_THROW does not check.
    try {
        banco.AbreMemoria(danificado);
        FAIL() << "the damaged file was opened";
    } catch (const msaccess::Erro& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("o catálogo do banco de dados Access não pode ser lido"));
    }
    EXPECT_FALSE(banco.Aberto());
}

// A damaged table definition that claims millions of indexes: the library
// would allocate every one before reading any; the layer refuses the table
// with its message and the other tables still read.
TEST(AccessDatabase, ATableClaimingCountlessIndexesIsRefusedAndTheOthersRead) {
    const QByteArray danificado = Bytes(testsupport::fixturePath(QStringLiteral("access/fuzz/indices_sem_fim.mdb")));
    ASSERT_FALSE(danificado.isEmpty());
    msaccess::Banco banco;
    // Opening succeeds here: the damage lies in one table's definition, so the refusal comes
    // later, from LeTabela.
    banco.AbreMemoria(danificado);
    int recusadas = 0, lidas = 0;
    for (const QString& nome : banco.Tabelas()) {
        // The try is inside the loop so that one refused table does not keep the following ones
        // from being read.
        try {
            banco.LeTabela(nome);
            ++lidas;
        } catch (const msaccess::Erro& e) {
            ++recusadas;
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("tabela %1: a estrutura não pode ser lida").arg(nome));
        }
    }
    EXPECT_GE(recusadas, 1);
    EXPECT_GE(lidas + recusadas, 1);
}

// A reading runs first in a child process: only one that ends normally
// counts as surviving; a crash, an abort, an exit with a failure or a
// reading past its time does not, and none of them touches this process.
TEST(AccessDatabase, OnlyAReadingThatEndsNormallyInTheChildSurvives) {
    struct Caso {
        const char* nome;
        std::function<void()> leitura;
        bool sobrevive;
    };
    // An Erro thrown by the reading counts as surviving, since a refusal is an ordinary answer;
    // _Exit(3) does not, because the child ends with a failure status.
    const Caso casos[] = {
        {"ends", [] {}, true},
        {"raises the layer's refusal", [] { throw msaccess::Erro(QStringLiteral("recusa")); }, true},
        {"crashes", [] { std::raise(SIGSEGV); }, false},
        {"aborts", [] { std::abort(); }, false},
        {"exits failing", [] { std::_Exit(3); }, false},
        {"never ends", [] {
             for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
         }, false},
    };
    // The second argument is the time allowed; only the endless case uses it up, so raising it
    // makes this test slower.
    for (const Caso& c : casos) EXPECT_EQ(msaccess::LeituraSobrevive(c.leitura, 1), c.sobrevive) << c.nome;
}

// A catalogue whose rows lead the library outside its pages: whatever the
// library does with it, this process goes on, and a refusal is the layer's.
TEST(AccessDatabase, ACatalogueLeadingOutsideItsPagesNeverTakesTheProgramDown) {
    const QByteArray danificado = Bytes(testsupport::fixturePath(QStringLiteral("access/fuzz/le_fora_da_pagina.mdb")));
    ASSERT_FALSE(danificado.isEmpty());
    msaccess::Banco banco;
    // Two outcomes pass: the catalogue is refused on opening, or it opens and each table is either
    // read or refused under its own name.
    try {
        banco.AbreMemoria(danificado);
        for (const QString& nome : banco.Tabelas()) {
            try {
                banco.LeTabela(nome);
            } catch (const msaccess::Erro& e) {
                // Only the start is compared, because the reason that follows the table's name is
                // left open.
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("tabela ") + nome)) << e.what();
            }
        }
    } catch (const msaccess::Erro& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("o catálogo do banco de dados Access não pode ser lido"));
        EXPECT_FALSE(banco.Aberto());
    }
}

TEST(AccessDatabase, AFileHeldInMemoryReadsLikeTheFile) {
    msaccess::Banco banco;
    banco.AbreMemoria(Bytes(Amostra()));
    ASSERT_EQ(banco.Tabelas().size(), 5);
    EXPECT_EQ(banco.LeTabela(QStringLiteral("Dried")).linhas.size(), 12u);
}

TEST(AccessTable, WalksTheRowsAndGivesValuesByName) {
    msaccess::Banco banco;
    banco.Abre(Amostra());
    msaccess::Tabela t;
    t.setConnection(&banco);
    t.setTableName(QStringLiteral("Fruit"));
    t.Open();
    EXPECT_EQ(t.FieldCount(), 11);
    EXPECT_EQ(t.TextAt(0, 0), "Apple");
    EXPECT_EQ(t.TextAt(0, 4), "12");
    int linhas = 0;
    for (t.First(); !t.Eof(); t.Next()) ++linhas;
    EXPECT_EQ(linhas, 37);
    // The loop above stopped at Eof, so the cursor must return to the first row before FieldValue,
    // which reads the current row, can give Apple's 12.
    t.First();
    EXPECT_EQ(t.FieldValue(QStringLiteral("Sugar")).toInt64(), 12);
    EXPECT_THROW(t.FieldValue(QStringLiteral("Peel")), msaccess::Erro);
    t.Close();
    // The same field name worked before Close, so the error here comes from the closed table and
    // not from the name.
    EXPECT_THROW(t.FieldValue(QStringLiteral("Sugar")), msaccess::Erro);
    banco.Fecha();
    // The table still points to the Banco, but opening needs that connection to be open.
    EXPECT_THROW(t.Open(), msaccess::Erro);
}

TEST(AccessConnection, TheDataSourceComesFromTheConnectionText) {
    const QString texto = QStringLiteral(
        "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=/dados/a b.mdb;Mode=Share Deny None;"
        "Extended Properties=\"\"");
    // The value runs to the next semicolon, so the space inside the path is kept.
    EXPECT_EQ(msaccess::ParametroConexao(texto, QStringLiteral("Data Source")), "/dados/a b.mdb");
    EXPECT_EQ(msaccess::ParametroConexao(texto, QStringLiteral("data source")), "/dados/a b.mdb");
    // The quotes are dropped from the value, so a quoted empty one looks the same as the absent
    // "Password" below.
    EXPECT_EQ(msaccess::ParametroConexao(texto, QStringLiteral("Extended Properties")), "");
    EXPECT_EQ(msaccess::ParametroConexao(texto, QStringLiteral("Password")), "");
}

}  // namespace

namespace {

// Currency and Decimal values as the reading library writes them: the sign
// and the scale of the column kept.
TEST(AccessDatabase, CurrencyAndDecimalTextsKeepTheirSignAndScale) {
    struct Caso {
        const char* texto;
        int casas;
        bool ok;
        int64_t valor;
    };
    // Missing places are filled with zeros and extra ones cut without rounding: "-0.5" with 4
    // places gives -5000, and "1234.5678" with 2 gives 123456, not 123457. A minus survives a zero
    // or absent whole part, as in "-.25". Empty text, a lone sign and a decimal comma are refused.
    const Caso casos[] = {
        {"12.3400", 4, true, 123400},   {"-12.3400", 4, true, -123400}, {"-0.0001", 4, true, -1},
        {"-0.5", 4, true, -5000},       {"-.25", 2, true, -25},         {"-7", 0, true, -7},
        {"1234.5678", 2, true, 123456}, {"-1234.5678", 2, true, -123456}, {"0", 4, true, 0},
        {"", 4, false, 0},              {"-", 2, false, 0},             {"1,5", 2, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        fb::Decimal d;
        ASSERT_EQ(msaccess::DecimalDoTexto(QString::fromLatin1(c.texto), c.casas, d), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(d.value, c.valor);
        // The scale is a negative power of ten: "12.3400" with 4 places is 123400 with scale -4.
        EXPECT_EQ(d.scale, -c.casas);
    }
}

}  // namespace
