/*
 * Exercises desktop tables against real Paradox and dBase files in a temporary folder. A typical
 * test sets definitions, creates and opens the table, posts rows, closes it, and then checks the
 * result either through another opening or in the raw bytes. Small helpers read and write whole
 * files and decode a dBase header independently of the table code, so a reader and a writer that
 * share one mistake do not confirm each other. Damaged or foreign files are made by hand and must
 * be refused or named with exact messages. The master-detail fixture adds a linked pair of tables
 * reached through an alias that lives as long as one test.
 */
#include "IndicesNativosTeste.h"
#include "TestSupport.h"
#include "desktop/Aliases.h"
#include "desktop/Table.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

using desktop::DefCampo;
using desktop::DefIndice;
using desktop::Table;

namespace {

// A file that cannot be opened gives the same empty array as an empty file. A caller that indexes
// the result therefore needs the file to exist, or has to check the size first.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// ASSERT_TRUE returns from the function it stands in, which is why this one returns void; a
// failure here is recorded but the calling test runs on. Truncate matters where one path is
// written again and again: a shorter content must not keep the tail of a longer one. The file is
// closed on return, so a table can open it straight away.
void grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
// Reads four bytes, lowest first. Each goes through uint8_t because char may be signed: 0xFF would
// widen to 0xFFFFFFFF and overwrite the other three bytes in the OR. The caller guarantees that at
// + 3 is inside the array.
uint32_t u32(const QByteArray& b, int at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
// Lowest byte first: A1 00 gives 161, the header length of a dBase file with four fields.
uint16_t u16(const QByteArray& b, int at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
// Stores the low 16 bits of v, lowest byte first, over two bytes that must already exist: 500
// becomes F4 01.
void put16(QByteArray& b, int at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// A dBase III header as the format describes it, read by hand.
struct CabecalhoDBase {
    int versao = 0;
    uint32_t registros = 0;
    // Both are lengths in bytes: the whole header including its terminator, and one record
    // including its deletion mark.
    int cabecalho = 0, registro = 0;
    struct Campo {
        QByteArray nome;
        char tipo;
        int tamanho, decimais;
    };
    std::vector<Campo> campos;
    // True only when the 0x0D terminator was found exactly on the last byte of the declared
    // header.
    bool terminado = false;
};
// Follows the lengths the header itself declares and does not compare them with the size of the
// array, so it is meant for complete files such as those the table has just written.
CabecalhoDBase leCabecalho(const QByteArray& a) {
    CabecalhoDBase c;
    c.versao = uint8_t(a[0]);
    c.registros = u32(a, 4);
    c.cabecalho = u16(a, 8);
    c.registro = u16(a, 10);
    int at = 32;
    // The loop ends on the terminator or on the declared length, whichever comes first. With four
    // fields the offset goes 32, 64, 96, 128, 160; at 160 it meets 0x0D, and the declared length
    // is 161.
    while (at < c.cabecalho && uint8_t(a[at]) != 0x0D) {
        QByteArray nome = a.mid(at, 11);
        // The name slot is 11 bytes padded with zeros, so "PRECO" is cut to 5 characters. With no
        // zero in the slot indexOf gives -1 and the full 11 are kept.
        nome.truncate(nome.indexOf('\0') < 0 ? 11 : nome.indexOf('\0'));
        c.campos.push_back({nome, a[at + 11], uint8_t(a[at + 16]), uint8_t(a[at + 17])});
        at += 32;
    }
    // The loop may also have stopped because the length ran out, so the terminator is looked at
    // again. Requiring it on the last byte catches a declared length that does not match the
    // number of fields: for four fields, 160 == 161 - 1.
    c.terminado = at < c.cabecalho && uint8_t(a[at]) == 0x0D && at == c.cabecalho - 1;
    return c;
}

// A dBase III file written byte by byte: NOME C(10), VALOR N(8,2),
// DATA D, ATIVO L; two records and a deleted one between them.
QByteArray dbaseAMao() {
    QByteArray a(32, '\0');
    a[0] = 0x03;
    a[1] = char(124);
    a[2] = 5;
    a[3] = 17;
    a[4] = 3;  // three records, one deleted
    // 32 fixed bytes, four descriptors of 32 and the terminator: 161.
    put16(a, 8, 32 + 4 * 32 + 1);
    // One deletion mark and the four field widths: 1 + 10 + 8 + 8 + 1 = 28. Records have no
    // separators, so the literals below must each come to exactly 28 bytes or the following record
    // would be read out of step.
    put16(a, 10, 1 + 10 + 8 + 8 + 1);
    // Appends one 32-byte descriptor, so the order of the calls is the order of the fields in a
    // record. The name must stay shorter than 11 characters, since byte 11 holds the type; the
    // zero fill provides its end.
    auto campo = [&](const char* nome, char tipo, int tamanho, int decimais) {
        QByteArray d(32, '\0');
        for (int i = 0; nome[i]; ++i) d[i] = nome[i];
        d[11] = tipo;
        d[16] = char(tamanho);
        d[17] = char(decimais);
        a += d;
    };
    campo("NOME", 'C', 10, 0);
    campo("VALOR", 'N', 8, 2);
    campo("DATA", 'D', 8, 0);
    campo("ATIVO", 'L', 1, 0);
    a += '\x0D';
    // The first byte is the deletion mark, a space for a live record and "*" for a deleted one.
    // Accented letters are single code page bytes (E3 is "ã"), so "São João" takes 8 bytes and
    // needs two spaces to fill its 10. In the third record the blank date and the "?" are the
    // format's ways of saying that no value was given.
    a += QByteArray(" ") + "S\xE3o Jo\xE3o  " + "   12.50" + "20240229" + "T";
    a += QByteArray("*") + "apagado   " + "    1.00" + "20000101" + "F";
    a += QByteArray(" ") + "Ot\xE1vio    " + "   -0.05" + "        " + "?";
    a += '\x1A';
    return a;
}

// GoogleTest builds a new fixture object for each test, so each one has its own folder and may
// reuse names such as "A.DB". The folder is a member of the base class, hence it outlives both the
// tables local to a test body and the tables a derived fixture holds.
class DesktopTable : public ::testing::Test {
protected:
    testsupport::TempFolder pasta;
    QString caminho(const QString& nome) const { return pasta.file(nome); }
};

// Every Paradox kind, with the values that show a wrong conversion.
TEST_F(DesktopTable, ParadoxTableOfEveryKindReadsBackWhatWasAppended) {
    Table t;
    t.setTableName(caminho("TODOS.DB"));
    // The third value is the size and the fifth the number of decimals, except for the BCD field,
    // which carries its decimals in the size. Checks further down address the fields by position
    // (1 for Nome, 7 for Bcd) and count 17 of them, so a field inserted here moves those numbers.
    t.FieldDefinitions() = {
        {"Codigo", desktop::kAutoInc, 0, false, 0}, {"Nome", desktop::kString, 30, true, 0},
        {"Curto", desktop::kSmallint, 0, false, 0}, {"Longo", desktop::kInteger, 0, false, 0},
        {"Ativo", desktop::kBoolean, 0, false, 0},  {"Numero", desktop::kFloat, 0, false, 0},
        {"Valor", desktop::kCurrency, 0, false, 0}, {"Bcd", desktop::kBCD, 2, false, 0},
        {"Dia", desktop::kDate, 0, false, 0},       {"Hora", desktop::kTime, 0, false, 0},
        {"Momento", desktop::kDateTime, 0, false, 0}, {"Bytes", desktop::kBytes, 4, false, 0},
        {"Binario", desktop::kBlob, 10, false, 0},  {"Texto", desktop::kMemo, 10, false, 0},
        {"Figura", desktop::kGraphic, 10, false, 0}, {"Formatado", desktop::kFmtMemo, 10, false, 0},
        {"Ole", desktop::kParadoxOle, 10, false, 0},
    };
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    t.CreateTable();
    t.Open();
    // 290 letters and an 11-character ending make 301 characters, far more than the 10 the field
    // keeps in the record, so the text has to go through the memo file. The distinct ending shows
    // whether the tail was cut.
    const QString memo = QString(290, QChar(u'ç')) + QStringLiteral("fim do memo");
    const QDateTime momento(QDate(2024, 2, 29), QTime(23, 59, 58));
    for (int i = 0; i < 3; ++i) {
        t.Append();
        t.FieldByName("Nome").setAsString(QStringLiteral("Ação São João %1").arg(i));
        // The smallint starts near its lower limit of -32768 and the integer near its upper limit
        // of 2147483647, where a wrong sign or width would show.
        t.FieldByName("Curto").setAsInteger(-32000 + i);
        t.FieldByName("Longo").setAsInteger(2000000000 + i);
        t.FieldByName("Ativo").setAsBoolean(i != 1);
        // Gives 0.125, 0.25 and 0.375, which binary floating point holds exactly, so a difference
        // on reading comes from the file conversion and not from rounding.
        t.FieldByName("Numero").setAsFloat(0.125 * (i + 1));
        t.FieldByName("Valor").setAsString(QStringLiteral("1234,56"));
        t.FieldByName("Dia").setAsDate(QDate(1999, 12, 31));
        t.FieldByName("Hora").setValue(fb::Value(QTime(7, 8, 9)));
        t.FieldByName("Momento").setAsDateTime(momento);
        // The length 4 is needed because the second byte is NUL: without it the array would be
        // built from a C string and end after one byte.
        t.FieldByName("Bytes").setValue(fb::Value(QByteArray("\x01\x00\xFF\x7F", 4)));
        t.FieldByName("Bcd").setAsString(QStringLiteral("-98765,43"));
        // 501 bytes, made of a value often taken for an end-of-file mark and a final zero. A
        // reader that stops at 0x1A or trims trailing zeros returns a different size.
        t.FieldByName("Binario").setValue(fb::Value(QByteArray(500, '\x1A') + QByteArray(1, '\0')));
        t.FieldByName("Figura").setValue(fb::Value(QByteArray("\x89PNG", 4)));
        t.FieldByName("Texto").setAsString(memo);
        t.FieldByName("Formatado").setAsString(QStringLiteral("curto"));
        t.Post();
        EXPECT_EQ(t.FieldByName("Codigo").AsInteger(), i + 1) << "the key is given at post";
    }
    t.Close();

    // The raw bytes are read after Close and before the table is opened again, so the header
    // checks judge what was written and not how the reader understands it.
    const QByteArray cab = le(caminho("TODOS.DB"));
    EXPECT_EQ(u32(cab, 0x06), 3u) << "records in the header";
    EXPECT_EQ(u16(cab, 0x21), 17) << "fields in the header";
    EXPECT_EQ(u16(cab, 0x23), 1) << "key fields in the header";
    EXPECT_EQ(u32(cab, 0x49), 3u) << "the last key given";
    const QByteArray px = le(caminho("TODOS.PX"));
    // An assertion that ends the test, since a missing index file arrives here as an empty array
    // and the next lines index into it.
    ASSERT_GE(px.size(), 0x58) << "the primary index file";
    EXPECT_EQ(int(px[4]), 1) << "kind of file: primary index " << px.left(16).toHex().toStdString();
    EXPECT_EQ(u16(px, 0x21), 4) << "the key field, then block, count and a third word";

    Table r;
    r.setTableName(caminho("todos.db"));  // names compare without regard to case
    r.Open();
    ASSERT_EQ(r.RecordCount(), 3);
    EXPECT_EQ(r.KeyFields(), QStringList{"Codigo"});
    ASSERT_EQ(r.FieldDefinitions().size(), 17u);
    EXPECT_EQ(r.FieldDefinitions()[1].Size, 30);
    EXPECT_EQ(r.FieldDefinitions()[7].Size, 2) << "BCD decimals";
    // Row i is expected to have key i + 1, which relies on the table giving its rows in key order
    // and on the Next at the end of the body.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.FieldByName("Codigo").AsInteger(), i + 1);
        EXPECT_EQ(r.FieldByName("Nome").AsString(), QStringLiteral("Ação São João %1").arg(i));
        EXPECT_EQ(r.FieldByName("Curto").AsInteger(), -32000 + i);
        EXPECT_EQ(r.FieldByName("Longo").AsInteger(), 2000000000 + i);
        EXPECT_EQ(r.FieldByName("Ativo").AsBoolean(), i != 1);
        EXPECT_DOUBLE_EQ(r.FieldByName("Numero").AsFloat(), 0.125 * (i + 1));
        EXPECT_EQ(r.FieldByName("Valor").AsString(), QStringLiteral("1234,56"));
        EXPECT_EQ(r.FieldByName("Bcd").AsString(), QStringLiteral("-98765,43"));
        EXPECT_EQ(r.FieldByName("Dia").AsDate(), QDate(1999, 12, 31));
        EXPECT_EQ(r.FieldByName("Hora").value().toTime(), QTime(7, 8, 9));
        EXPECT_EQ(r.FieldByName("Momento").AsDateTime(), momento);
        EXPECT_EQ(r.FieldByName("Bytes").value().toBytes(), QByteArray("\x01\x00\xFF\x7F", 4));
        EXPECT_EQ(r.FieldByName("Binario").value().toBytes(), QByteArray(500, '\x1A') + QByteArray(1, '\0'));
        // Four bytes fit in the 10 kept in the record, while the 501 bytes of Binario do not; the
        // two fields cover both places a blob can live.
        EXPECT_EQ(r.FieldByName("Figura").value().toBytes(), QByteArray("\x89PNG", 4)) << "short enough for the record";
        EXPECT_EQ(r.FieldByName("Texto").AsString(), memo);
        EXPECT_EQ(r.FieldByName("Formatado").AsString(), QStringLiteral("curto"));
        EXPECT_TRUE(r.FieldByName("Ole").IsNull());
        r.Next();
    }
    EXPECT_TRUE(r.Eof());

    // Rewritten whole when one row changes, blobs included.
    r.First();
    r.Edit();
    r.FieldByName("Texto").setAsString(QStringLiteral("outro"));
    r.Post();
    r.Close();
    r.Open();
    EXPECT_EQ(r.FieldByName("Texto").AsString(), QStringLiteral("outro"));
    // The second row was not edited, yet its blobs must still be found after the rewrite: the
    // 301-character memo and the 500 + 1 bytes of Binario.
    r.Next();
    EXPECT_EQ(r.FieldByName("Texto").AsString(), memo);
    EXPECT_EQ(r.FieldByName("Binario").value().toBytes().size(), 501);
}

// An empty integer keeps empty whatever the fields after it hold; a zero
// and the extremes come back as written.
TEST_F(DesktopTable, AnEmptyParadoxIntegerBeforeAFilledFieldStaysEmpty) {
    Table t;
    t.setTableName(caminho("VAZIOS.DB"));
    t.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0}, {"Tamanho", desktop::kInteger, 0, false, 0},
                            {"Requerido", desktop::kBoolean, 0, false, 0}, {"Nome", desktop::kString, 10, false, 0}};
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    t.CreateTable();
    t.Open();
    // The first row leaves the field unset, and the zero after it shows that empty and 0 stay
    // apart. The lowest value is -2147483647 and not one less: Paradox stores an integer with its
    // sign bit inverted, so -2147483648 would become four zero bytes, which is the form of an
    // empty field.
    const std::optional<int64_t> valores[] = {std::nullopt, 0, -2147483647, 2147483647, -1};
    for (const auto& v : valores) {
        t.Append();
        if (v) t.FieldByName("Tamanho").setAsInteger(*v);
        t.FieldByName("Requerido").setAsBoolean(false);
        t.FieldByName("Nome").setAsString("x");
        t.Post();
    }
    t.Close();
    t.Open();
    ASSERT_EQ(t.RecordCount(), 5);
    // The keys were given as 1 to 5 in the order of the array, so walking the reopened table in
    // key order meets the values in that same order.
    for (const auto& v : valores) {
        if (v)
            EXPECT_EQ(t.FieldByName("Tamanho").value().toInt64(), *v);
        else
            EXPECT_TRUE(t.FieldByName("Tamanho").IsNull()) << t.FieldByName("Tamanho").AsString().toStdString();
        t.Next();
    }
}

// Three tables compete for one file. A shared opening blocks an exclusive one, an exclusive
// opening blocks a shared one, and closing the holder lifts either block. The third table spells
// the name in lower case, so the refusal also shows that the two spellings count as one table.
TEST_F(DesktopTable, ExclusiveOpenIsRefusedWhileTheTableIsOpen) {
    Table t;
    t.setTableName(caminho("A.DB"));
    t.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0}};
    t.CreateTable();
    t.Open();
    Table outra;
    outra.setTableName(caminho("A.DB"));
    // Has to be set before Open, which is the call that takes or refuses the hold.
    outra.setExclusive(true);
    EXPECT_THROW(outra.Open(), desktop::Erro);
    t.Close();
    outra.Open();
    Table terceira;
    terceira.setTableName(caminho("a.db"));
    EXPECT_THROW(terceira.Open(), desktop::Erro) << "a table held alone refuses a shared open";
    outra.Close();
    EXPECT_NO_THROW(terceira.Open());
}

// The bytes come from dbaseAMao() and not from the table's own writer, so the reader is tested
// against the format itself. The file is also opened under a lower-case name.
TEST_F(DesktopTable, DBaseFileWrittenByHandReadsItsRecords) {
    grava(caminho("MAO.DBF"), dbaseAMao());
    Table t;
    t.setTableName(caminho("mao.dbf"));
    t.Open();
    ASSERT_EQ(t.FieldNames(), (QStringList{"NOME", "VALOR", "DATA", "ATIVO"}));
    EXPECT_EQ(t.FieldDefinitions()[0].DataType, desktop::kString);
    EXPECT_EQ(t.FieldDefinitions()[1].DataType, desktop::kFloat);
    EXPECT_EQ(t.FieldDefinitions()[1].Precision, 2);
    EXPECT_EQ(t.FieldDefinitions()[2].DataType, desktop::kDate);
    EXPECT_EQ(t.FieldDefinitions()[3].DataType, desktop::kBoolean);
    ASSERT_EQ(t.RecordCount(), 2) << "the deleted record is not shown";
    EXPECT_EQ(t.FieldByName("NOME").AsString(), QStringLiteral("São João"));
    // The record holds "12.50"; the text form drops the trailing zero and uses a decimal comma.
    EXPECT_EQ(t.FieldByName("VALOR").AsString(), QStringLiteral("12,5"));
    EXPECT_EQ(t.FieldByName("DATA").AsDate(), QDate(2024, 2, 29));
    EXPECT_TRUE(t.FieldByName("ATIVO").AsBoolean());
    // Goes from the first record straight to the third, because the deleted "apagado" between them
    // is not a row of the table.
    t.Next();
    EXPECT_EQ(t.FieldByName("NOME").AsString(), QStringLiteral("Otávio"));
    EXPECT_EQ(t.FieldByName("VALOR").AsFloat(), -0.05);
    // Eight spaces read as no date, and the "?" below reads as neither true nor false but as null.
    EXPECT_TRUE(t.FieldByName("DATA").IsNull());
    EXPECT_TRUE(t.FieldByName("ATIVO").IsNull());
}

TEST_F(DesktopTable, DBaseTableCreatedHereHasTheHeaderOfTheFormat) {
    for (int nivel : {3, 4}) {
        SCOPED_TRACE(nivel);
        const QString arquivo = caminho(QStringLiteral("CRIADA%1.DBF").arg(nivel));
        Table t;
        t.setTableName(arquivo);
        // The level decides the version byte and must be set before CreateTable: with a memo
        // field, level 3 gives 0x83 and level 4 gives 0x8B.
        t.setNivelDBase(nivel);
        t.FieldDefinitions() = {{"NOME", desktop::kString, 20, false, 0},
                                {"QTD", desktop::kInteger, 6, false, 0},
                                {"PRECO", desktop::kFloat, 10, false, 3},
                                {"OBS", desktop::kMemo, 0, false, 0}};
        t.CreateTable();
        t.Open();
        // 702 characters, more than one 512-byte memo block, with accented letters at the very end
        // so that a lost tail or a wrong conversion shows.
        const QString longo = QString(700, QLatin1Char('x')) + QStringLiteral("ão");
        t.Append();
        t.FieldByName("NOME").setAsString(QStringLiteral("Peças"));
        t.FieldByName("QTD").setAsInteger(-42);
        t.FieldByName("PRECO").setAsString(QStringLiteral("3,125"));
        t.FieldByName("OBS").setAsString(longo);
        t.Post();
        t.Append();
        t.FieldByName("NOME").setAsString(QStringLiteral("sem memo"));
        t.Post();
        t.Close();

        // The header is decoded by the test's own reader while the table is closed; opening it
        // again further down then tests the table's reader on the same file.
        const CabecalhoDBase c = leCabecalho(le(arquivo));
        EXPECT_EQ(c.versao, nivel == 3 ? 0x83 : 0x8B) << "with a memo file";
        EXPECT_EQ(c.registros, 2u);
        EXPECT_EQ(c.cabecalho, 32 + 4 * 32 + 1);
        // The deletion mark and the four widths make 47. The memo was defined with size 0 but
        // takes 10 bytes in the record, which hold its reference into the memo file.
        EXPECT_EQ(c.registro, 1 + 20 + 6 + 10 + 10);
        EXPECT_TRUE(c.terminado);
        ASSERT_EQ(c.campos.size(), 4u);
        EXPECT_EQ(c.campos[2].nome, "PRECO");
        EXPECT_EQ(c.campos[2].tipo, 'N');
        EXPECT_EQ(c.campos[2].decimais, 3);
        EXPECT_EQ(c.campos[3].tipo, 'M');
        // 161 bytes of header, two records of 47 and one closing byte: 256 in total.
        EXPECT_EQ(le(arquivo).size(), c.cabecalho + 2 * c.registro + 1);

        t.Open();
        ASSERT_EQ(t.RecordCount(), 2);
        EXPECT_EQ(t.FieldByName("NOME").AsString(), QStringLiteral("Peças"));
        EXPECT_EQ(t.FieldByName("QTD").AsInteger(), -42);
        EXPECT_EQ(t.FieldByName("PRECO").AsString(), QStringLiteral("3,125"));
        EXPECT_EQ(t.FieldByName("OBS").AsString(), longo);
        t.Next();
        // The second record was posted without a memo or a quantity; both must come back as null
        // and not as an empty text or a 0.
        EXPECT_TRUE(t.FieldByName("OBS").IsNull());
        EXPECT_TRUE(t.FieldByName("QTD").IsNull());
    }
}

TEST_F(DesktopTable, IndexDefinitionsComeBackAfterReopening) {
    const std::vector<DefIndice> indices = {
        {"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""},
        {"xNome", "Nome;Cidade", desktop::ixCaseInsensitive, "", ""},
        {"xValor", "Valor", desktop::ixUnique | desktop::ixDescending, "", ""},
        // Made without fields, as a project's register may list one.
        {"xSemCampos", "", 0, "", ""},
        {"xExpressao", "", desktop::ixExpression, "UPPER(Nome)", ""},
    };
    for (const char* nome : {"IDX.DB", "IDX.DBF"}) {
        SCOPED_TRACE(nome);
        Table t;
        t.setTableName(caminho(nome));
        t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0},
                                {"Nome", desktop::kString, 20, false, 0},
                                {"Cidade", desktop::kString, 20, false, 0},
                                {"Valor", desktop::kFloat, 12, false, 2}};
        t.IndexDefinitions() = indices;
        t.CreateTable();

        // A second table reads the definitions back without being opened, so nothing the creating
        // table remembers can help. The comparison goes by position, which makes the order of the
        // definitions part of what must survive.
        Table r;
        r.setTableName(caminho(nome));
        r.ReadDefinitions();
        ASSERT_EQ(r.IndexDefinitions().size(), indices.size());
        for (size_t i = 0; i < indices.size(); ++i) {
            EXPECT_EQ(r.IndexDefinitions()[i].Name, indices[i].Name);
            EXPECT_EQ(r.IndexDefinitions()[i].Fields, indices[i].Fields);
            EXPECT_EQ(r.IndexDefinitions()[i].Options, indices[i].Options);
            EXPECT_EQ(r.IndexDefinitions()[i].Expression, indices[i].Expression);
        }
        // The key comes from the primary index even though four other indexes are defined, among
        // them a unique one.
        EXPECT_EQ(r.KeyFields(), QStringList{"Codigo"});
        EXPECT_TRUE(r.IndexNote().isEmpty());
    }
}

// The side file as a damaged disk, another program or a mistaken copy
// leaves it: only whole lines are definitions.
TEST_F(DesktopTable, ADamagedIndexSideFileIsRefusedNamingItsLine) {
    Table t;
    t.setTableName(caminho("LADO.DB"));
    t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}, {"Nome", desktop::kString, 20, false, 0}};
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""},
                            {"xNome", "Nome", desktop::ixCaseInsensitive, "", ""}};
    t.CreateTable();
    const QString lado = caminho("LADO.DB.indices");
    const struct {
        const char* nome;
        QByteArray bytes;
        QStringList indices;  // name|fields of what is read; none when refused
        const char* recusa;   // the end of the refusal
    } casos[] = {
        {"cut last line", "\tCodigo\tixPrimary,ixUnique\t\r\nxNome\tNo", {},
         "linha 2: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"NUL", QByteArray("xNome\tNo\0me\tixCaseInsensitive\t\r\n", 32), {}, "linha 1: byte NUL na posição 9"},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20), {},
         "linha 3: byte NUL na posição 1\nlinha 4: byte NUL na posição 5\n"
         "linha 4: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"only CRs", QByteArray(3000, '\r'), {"|Codigo"}, nullptr},
        {"LF CR", "\tCodigo\tixPrimary,ixUnique\t\n\rxNome\tNome\tixCaseInsensitive\t\n\r", {"|Codigo", "xNome|Nome"},
         nullptr},
        {"empty", "", {"|Codigo"}, nullptr},
        {"a line short of its last field", "\tCodigo\tixPrimary,ixUnique\t\r\nxNome\tNome\tixCaseInsensitive\r\n", {},
         "linha 2: 3 campo(s), o leiaute pede 4"},
        {"a line of its name alone", "\tCodigo\tixPrimary,ixUnique\t\r\nxNome\r\n", {},
         "linha 2: 1 campo(s), o leiaute pede 4"},
        {"a line of tabs alone", "\tCodigo\tixPrimary,ixUnique\t\r\n\t\t\t\r\n", {"|Codigo"}, nullptr},
        {"a name in UTF-8", "\tCodigo\tixPrimary,ixUnique\t\r\nxN\xc3\xb3me\tNome\tixCaseInsensitive\t\r\n",
         {"|Codigo", "xN\u00f3me|Nome"}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same table serves all the cases; only its side file is replaced, so a fresh Table
        // must read it each time.
        grava(lado, c.bytes);
        Table r;
        r.setTableName(caminho("LADO.DB"));
        // Both outcomes are checked against the same field: reading is right only when recusa is
        // null, and a refusal only when it is not. An exception of another type would leave the
        // block and fail the test.
        try {
            r.ReadDefinitions();
            EXPECT_EQ(c.recusa, nullptr) << "read";
            QStringList lidos;
            for (const DefIndice& d : r.IndexDefinitions()) lidos << d.Name + "|" + d.Fields;
            EXPECT_EQ(lidos.join(" / ").toStdString(), c.indices.join(" / ").toStdString());
        } catch (const desktop::Erro& e) {
            ASSERT_NE(c.recusa, nullptr) << e.message().toStdString();
            // The full message is compared, so an extra or a missing line in the refusal fails as
            // well as a wrong position.
            EXPECT_EQ(e.message().toStdString(), ("arquivo de índices " + lado + " danificado:\n" + QString::fromUtf8(c.recusa)).toStdString());
        }
    }
}

TEST_F(DesktopTable, NativeSecondaryIndexesThatCannotBeReadAreNamed) {
    Table t;
    t.setTableName(caminho("NAT.DB"));
    t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}, {"Nome", desktop::kString, 20, false, 0}};
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    t.CreateTable();
    // Without the side file the table has to look at the native index files. The 64 zero bytes put
    // in its place are no readable index, so they must show up in the note, while the primary
    // index still comes from the table.
    QFile::remove(caminho("NAT.DB.indices"));
    grava(caminho("NAT.X02"), QByteArray(64, '\0'));
    Table r;
    r.setTableName(caminho("NAT.DB"));
    r.ReadDefinitions();
    ASSERT_EQ(r.IndexDefinitions().size(), 1u) << "the primary index only";
    EXPECT_TRUE(r.IndexDefinitions()[0].Options & desktop::ixPrimary);
    EXPECT_TRUE(r.IndexNote().contains("NAT.X02")) << r.IndexNote().toStdString();
}

// Tables as another program leaves them: no side file, the formats' own
// index files beside them.
TEST_F(DesktopTable, NativeIndexFilesGiveTheirDefinitionsOrAreNamed) {
    namespace ni = indicesnativos;
    struct Arquivo {
        const char* nome;
        QByteArray bytes;
    };
    struct Caso {
        const char* tabela;
        std::vector<Arquivo> arquivos;
        QStringList indices;  // name|fields|options|expression|source file, in order
        // Empty when every index file was read; otherwise it names the files that were not.
        QString nota;
    };
    const QStringList chave{"Codigo", "Item"};
    // A Paradox index on one field is listed under that field's name ("Nome"), one on two fields
    // under its file suffix ("XG0"). A .Y file adds no index of its own and is named only when its
    // .X partner is absent. In an .MDX, "NOME + COD" becomes a plain index on the fields NOME;COD,
    // while "UPPER(NOME)" stays an expression and still lists NOME as its field.
    const std::vector<Caso> casos = {
        {"CLIENTES.DB",
         {{"CLIENTES.X03", ni::IndiceParadox({"Nome"}, chave)},
          {"CLIENTES.Y03", ni::IndiceDoIndiceParadox()},
          {"CLIENTES.XG0", ni::IndiceParadox({"Nome", "Nasc"}, chave, 3)},
          {"CLIENTES.YG0", ni::IndiceDoIndiceParadox()}},
         {"|Codigo;Item|ixPrimary,ixUnique||", "Nome|Nome|||CLIENTES.X03", "XG0|Nome;Nasc|ixNonMaintained||CLIENTES.XG0"},
         ""},
        // A damaged secondary index and a .Ynn without its .Xnn: named; what
        // was read stays listed.
        {"CLIENTES.DB",
         {{"CLIENTES.X03", ni::IndiceParadox({"Nome"}, chave)},
          {"CLIENTES.X04", QByteArray(300, '\x07')},
          {"CLIENTES.Y05", ni::IndiceDoIndiceParadox()}},
         {"|Codigo;Item|ixPrimary,ixUnique||", "Nome|Nome|||CLIENTES.X03"},
         "índices secundários não lidos (CLIENTES.X04, CLIENTES.Y05): só os demais índices são listados"},
        {"PRODUTOS.DBF",
         {{"PRODUTOS.MDX", ni::Mdx("PRODUTOS", {{"COD", "COD", false, true},
                                                {"NOMECOD", "NOME + COD", true, false},
                                                {"UPNOME", "UPPER(NOME)", false, false}})}},
         {"COD|COD|ixUnique||PRODUTOS.MDX", "NOMECOD|NOME;COD|ixDescending||PRODUTOS.MDX",
          "UPNOME|NOME|ixExpression|UPPER(NOME)|PRODUTOS.MDX"},
         ""},
        // dBase has no primary index of its own: the note does not say one is
        // listed.
        {"PRODUTOS.DBF",
         {{"PRODUTOS.MDX", QByteArray(600, '\0')}, {"PRODUTOS.NDX", QByteArray(512, '\0')}},
         {},
         "índices não lidos (PRODUTOS.MDX, PRODUTOS.NDX): nenhum índice é listado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivos.front().nome);
        testsupport::TempFolder dir;
        const QString tabela = dir.file(c.tabela);
        {
            // The table lives in its own scope and is gone before the index files are changed; the
            // reading below starts from the files alone.
            Table t;
            t.setTableName(tabela);
            if (QString(c.tabela).endsWith(".DB")) {
                t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}, {"Item", desktop::kSmallint, 0, true, 0},
                                        {"Nome", desktop::kString, 20, false, 0}, {"Nasc", desktop::kDate, 0, false, 0}};
                t.IndexDefinitions() = {{"", "Codigo;Item", desktop::ixPrimary | desktop::ixUnique, "", ""}};
            } else {
                t.FieldDefinitions() = {{"COD", desktop::kFloat, 6, false, 0}, {"NOME", desktop::kString, 20, false, 0}};
            }
            t.CreateTable();
        }
        // Asserted because a side file left in place could supply the definitions, and the native
        // files would then not be tested. The dBase tables define no index here, yet they too are
        // expected to have one to remove.
        ASSERT_TRUE(QFile::remove(desktop::ArquivoIndices(tabela))) << "the side file is this layer's own";
        for (const Arquivo& a : c.arquivos) grava(dir.file(a.nome), a.bytes);
        Table r;
        r.setTableName(tabela);
        r.ReadDefinitions();
        QStringList lidos;
        // The source is cut down to its file name since the folder differs from run to run.
        for (const DefIndice& d : r.IndexDefinitions())
            lidos << QStringList{d.Name, d.Fields, desktop::TextoOpcoes(d.Options), d.Expression,
                                 d.Source.isEmpty() ? QString() : QFileInfo(d.Source).fileName()}
                         .join('|');
        EXPECT_EQ(lidos.join(" / ").toStdString(), c.indices.join(" / ").toStdString());
        EXPECT_EQ(r.IndexNote().toStdString(), c.nota.toStdString());
    }
}

// The key of a dBase table: its primary index when it has one, else the
// first tag the .MDX marks unique whose fields hold a value in every record
// of the file; any other tag is a plain index. A Paradox table's key is its
// first index.
TEST_F(DesktopTable, TheKeyOfADbaseTableIsAUniqueTagWhoseFieldsAreNeverBlank) {
    namespace ni = indicesnativos;
    using Linhas = std::vector<std::vector<fb::Value>>;
    const auto v = [](const char* t) { return fb::Value(QString::fromLatin1(t)); };
    // A whole number as an exact decimal with scale 0, the form in which a dBase number is read.
    const auto n = [](int64_t x) { return fb::Value(fb::Decimal{x, 0}); };
    const Linhas cheias = {{n(1), v("Ana")}, {n(2), v("Bia")}, {n(3), v("Caio")}};
    const Linhas nomeEmBranco = {{n(1), v("Ana")}, {n(2), fb::Value()}, {n(3), v("Caio")}};
    const Linhas codEmBranco = {{n(1), v("Ana")}, {fb::Value(), v("Bia")}};
    // KeyIndexNo gives the position in the list of indexes, counted from 0, and -1 when no index
    // serves as key.
    struct Caso {
        const char* porque;
        std::vector<ni::Tag> tags;  // none: the side file with a primary index on COD
        Linhas linhas;
        int chave;
    };
    // In a tag the third value marks it descending and the fourth unique. With NOMECOD and COD
    // both unique and NOME blank in the second record, NOMECOD at position 0 is passed over and
    // COD at position 1 becomes the key. A table without records has no blank field to rule a tag
    // out, so its unique tag qualifies and the answer is 0.
    const std::vector<Caso> casos = {
        {"a first tag not unique is a plain index; the unique one after it is the key",
         {{"NOME", "NOME"}, {"COD", "COD", false, true}}, cheias, 1},
        {"a unique tag whose field is blank in a record is no key", {{"COD", "COD", false, true}}, codEmBranco, -1},
        {"a unique tag over a blank field gives way to the next unique one",
         {{"NOMECOD", "NOME+COD", false, true}, {"COD", "COD", false, true}}, nomeEmBranco, 1},
        {"an expression tag reads its fields too", {{"UPNOME", "UPPER(NOME)", false, true}}, nomeEmBranco, -1},
        {"a unique tag of a table without records", {{"NOME", "NOME", false, true}}, {}, 0},
        {"no unique tag: no key", {{"NOME", "NOME"}, {"COD", "COD", true, false}}, cheias, -1},
        {"the side file's primary index", {}, cheias, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        testsupport::TempFolder dir;
        const QString tabela = dir.file("PESSOAS.DBF");
        {
            Table t;
            t.setTableName(tabela);
            t.FieldDefinitions() = {{"COD", desktop::kFloat, 6, false, 0}, {"NOME", desktop::kString, 20, false, 0}};
            // A primary index is defined only for the case without tags. In the others it would be
            // the key and hide the choice among the tags.
            if (c.tags.empty()) t.IndexDefinitions() = {{"", "COD", desktop::ixPrimary | desktop::ixUnique, "", ""}};
            t.CreateTable();
            t.Open();
            for (const auto& linha : c.linhas) {
                t.Append();
                t.FieldByName("COD").setValue(linha[0]);
                // A default fb::Value leaves the field blank in the record, which is what the
                // blank cases depend on.
                t.FieldByName("NOME").setValue(linha[1]);
                t.Post();
            }
            t.Close();
        }
        // The table is closed by now, so the records are in the file before its tags are put
        // beside it; the choice of the key has to read those records.
        if (!c.tags.empty()) {
            ASSERT_TRUE(QFile::remove(desktop::ArquivoIndices(tabela)));
            grava(dir.file("PESSOAS.MDX"), ni::Mdx("PESSOAS", c.tags));
        }
        Table r;
        r.setTableName(tabela);
        r.ReadDefinitions();
        EXPECT_EQ(r.KeyIndexNo(), c.chave);
    }

    // Paradox: the first index, the primary one.
    Table p;
    p.setTableName(caminho("P.DB"));
    p.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}, {"Nome", desktop::kString, 10, false, 0}};
    p.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}, {"PorNome", "Nome", 0, "", ""}};
    p.CreateTable();
    Table lp;
    lp.setTableName(caminho("P.DB"));
    lp.ReadDefinitions();
    EXPECT_EQ(lp.KeyIndexNo(), 0);
}

// Numbers of a dBase file as exact decimals: every digit of an 18-digit
// value, negatives and decimals at the field's own scale; a form no exact
// number holds is read as floating point. Written back, an exact number
// keeps its digits.
TEST_F(DesktopTable, DBaseNumbersAreReadAndWrittenDigitForDigit) {
    QByteArray a(32, '\0');
    a[0] = 0x03;
    a[4] = 4;
    // 32 + 3 * 32 + 1 = 129 bytes of header and 1 + 18 + 20 + 12 = 51 bytes per record. As above,
    // the padded literals must match these widths exactly.
    put16(a, 8, 32 + 3 * 32 + 1);
    put16(a, 10, 1 + 18 + 20 + 12);
    auto campo = [&](const char* nome, char tipo, int tamanho, int decimais) {
        QByteArray d(32, '\0');
        for (int i = 0; nome[i]; ++i) d[i] = nome[i];
        d[11] = tipo;
        d[16] = char(tamanho);
        d[17] = char(decimais);
        a += d;
    };
    campo("GRANDE", 'N', 18, 0);
    campo("VALOR", 'N', 20, 2);
    campo("TAXA", 'F', 12, 3);
    a += '\x0D';
    // 18 digits are more than a double can hold, as whole numbers are exact there only up to
    // 9007199254740992. A reader that went through floating point would change the last digits.
    a += QByteArray(" ") + "123456789012345678" + "  123456789012345.67" + "       0.125";
    // "-1.5E+3" is the form with an exponent: it is expected as the double -1500 and not as a
    // decimal.
    a += QByteArray(" ") + "-12345678901234567" + "   -9876543210987.65" + "     -1.5E+3";
    a += QByteArray(" ") + "                 0" + "               -0.05" + "            ";
    // Fewer decimals than the field has, and more (rounded half away from zero).
    a += QByteArray(" ") + "                 7" + "                 1.5" + "     -0.0005";
    a += '\x1A';
    grava(caminho("NUM.DBF"), a);

    const desktop::Conteudo c = desktop::LeDBase(caminho("NUM.DBF"));
    // The second argument is a power of ten: d(125, -3) is 0.125. Values take the scale of the
    // field and not of their text, so "1.5" in a field with two decimals is d(150, -2), and
    // "-0.0005" with three decimals rounds to d(-1, -3), which is -0.001.
    const auto d = [](int64_t x, int escala) { return fb::Value(fb::Decimal{x, escala}); };
    const std::vector<std::vector<fb::Value>> esperadas = {
        {d(123456789012345678, 0), d(12345678901234567, -2), d(125, -3)},
        {d(-12345678901234567, 0), d(-987654321098765, -2), fb::Value(-1500.0)},
        {d(0, 0), d(-5, -2), fb::Value()},
        {d(7, 0), d(150, -2), d(-1, -3)},
    };
    ASSERT_EQ(c.linhas.size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i)
        for (size_t k = 0; k < 3; ++k) {
            // The kind of value is compared along with the value itself, so a number read as a
            // double is caught even if equality should accept it against a decimal.
            EXPECT_EQ(c.linhas[i][k].storage().index(), esperadas[i][k].storage().index()) << i << "/" << k;
            EXPECT_EQ(c.linhas[i][k], esperadas[i][k]) << i << "/" << k << ": " << c.linhas[i][k].toString().toStdString();
        }

    const std::vector<DefCampo> campos = {{"GRANDE", desktop::kFloat, 18, false, 0},
                                          {"VALOR", desktop::kFloat, 20, false, 2}};
    desktop::GravaDBase(caminho("COPIA.DBF"), campos,
                        {{esperadas[0][0], esperadas[0][1]}, {esperadas[1][0], esperadas[1][1]}}, 3);
    const QByteArray copia = le(caminho("COPIA.DBF"));
    // The search string spans the deletion mark and both fields: one space, 18 digits, then two
    // spaces of padding before the 18 characters of a field 20 wide. It therefore checks alignment
    // and decimals as well as digits.
    EXPECT_TRUE(copia.contains(" 123456789012345678  123456789012345.67")) << copia.toStdString();
    EXPECT_TRUE(copia.contains(" -12345678901234567   -9876543210987.65")) << copia.toStdString();

    // A key of 18 digits: two values one apart are two keys, in their order.
    Table chave;
    chave.setTableName(caminho("CHAVE.DBF"));
    chave.FieldDefinitions() = {{"ID", desktop::kFloat, 18, false, 0}};
    chave.IndexDefinitions() = {{"", "ID", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    chave.CreateTable();
    chave.Open();
    // As doubles both values would become 123456789012345680 and the second Post would be refused
    // as a duplicate key. The larger one goes in first, so the ascending order read below comes
    // from the key and not from the order of entry.
    for (const int64_t id : {123456789012345679, 123456789012345678}) {
        chave.Append();
        chave.FieldByName("ID").setValue(d(id, 0));
        ASSERT_NO_THROW(chave.Post()) << id;
    }
    chave.Close();
    chave.Open();
    QStringList ids;
    for (chave.First(); !chave.Eof(); chave.Next()) ids << chave.FieldByName("ID").AsString();
    EXPECT_EQ(ids, (QStringList{"123456789012345678", "123456789012345679"}));
}

// Two tables open on one file: each change goes in over the other's, none
// is lost and no key is given twice.
TEST_F(DesktopTable, TwoTablesOnOneFileKeepEachOthersChanges) {
    Table a;
    a.setTableName(caminho("DUAS.DB"));
    a.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0}, {"Nome", desktop::kString, 20, false, 0}};
    a.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    a.CreateTable();
    a.Open();
    Table b;
    b.setTableName(caminho("DUAS.DB"));
    b.Open();
    // Returns the key given to the new row. The table must still stand on that row after Post for
    // this to work.
    auto acrescenta = [](Table& t, const char* nome) {
        t.Append();
        t.FieldByName("Nome").setAsString(nome);
        t.Post();
        return t.FieldByName("Codigo").AsInteger();
    };
    EXPECT_EQ(acrescenta(a, "de a"), 1);
    EXPECT_EQ(acrescenta(b, "de b"), 2) << "b read the file again before its row went in";
    // Table a last read the file before b added its row. Posting this edit must change row 1
    // without writing a's older picture over the row of b.
    ASSERT_TRUE(a.Locate("Codigo", 1));
    a.Edit();
    a.FieldByName("Nome").setAsString("de a, mudado");
    a.Post();
    ASSERT_TRUE(b.Locate("Codigo", 1));
    a.Delete();  // row 1 goes
    // Table b still stands on row 1, which a has just removed. Deleting by position would take "de
    // b" instead; the count of 1 below rules that out.
    b.Delete();  // already gone: nothing more goes
    Table c;
    c.setTableName(caminho("DUAS.DB"));
    c.Open();
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_EQ(c.FieldByName("Nome").AsString(), "de b");
    b.Locate("Codigo", 2);
    b.Edit();
    b.FieldByName("Nome").setAsString("de b, mudado");
    // Table c holds a single row, the one b is editing. The Post of b then has nothing to change:
    // it must fail and not bring the row back, and b must leave the edit state.
    c.Delete();
    EXPECT_THROW(b.Post(), desktop::Erro) << "its row was deleted by another table";
    EXPECT_EQ(b.State(), desktop::DataSetState::Browse);
}

// Damaged headers are refused with a message before any reader takes them.
TEST_F(DesktopTable, DamagedHeadersAreRefusedWithAMessage) {
    Table p;
    p.setTableName(caminho("BOM.DB"));
    p.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0}, {"Nome", desktop::kString, 20, false, 0}};
    p.CreateTable();
    p.Open();
    p.Append();
    p.FieldByName("Nome").setAsString("um");
    p.Post();
    p.Close();
    // Taken after Close, when the row is in the file. This copy is the good original from which
    // the damaged ones are made.
    const QByteArray paradox = le(caminho("BOM.DB"));
    const QByteArray dbase = dbaseAMao();
    struct Caso {
        const char* nome;
        bool ehParadox;
        std::function<void(QByteArray&)> estraga;
    };
    // Every entry spoils one part of the header. Some contradict the rest of the file: 50 dBase
    // records of 28 bytes would need 1400 bytes after the header, and the file has 246 in all.
    // Others break a rule of the format: offset 32 + 2 * 32 + 16 is the length byte of the third
    // field, DATA, and a date must be 8 long, not 5.
    const Caso casos[] = {
        {"paradox cut short", true, [](QByteArray& a) { a.truncate(0x40); }},
        {"paradox record length", true, [](QByteArray& a) { put16(a, 0, 99); }},
        {"paradox record count", true, [](QByteArray& a) { a[6] = 9; }},
        {"paradox field kind", true, [](QByteArray& a) { a[0x78] = 0x7F; }},
        {"paradox block beyond the file", true, [](QByteArray& a) { put16(a, 0x0C, 500); }},
        {"dbase version", false, [](QByteArray& a) { a[0] = 0x42; }},
        {"dbase record length", false, [](QByteArray& a) { put16(a, 10, 30); }},
        {"dbase records beyond the file", false, [](QByteArray& a) { a[4] = 50; }},
        {"dbase without terminator", false, [](QByteArray& a) { a[32 + 4 * 32] = 'X'; }},
        {"dbase field length", false, [](QByteArray& a) { a[32 + 2 * 32 + 16] = 5; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A copy for each case, so that the damage of one does not add to the next.
        QByteArray a = c.ehParadox ? paradox : dbase;
        c.estraga(a);
        const QString arquivo = caminho(c.ehParadox ? "RUIM.DB" : "RUIM.DBF");
        grava(arquivo, a);
        Table t;
        t.setTableName(arquivo);
        try {
            t.Open();
            ADD_FAILURE() << "opened";
        } catch (const desktop::Erro& e) {
            // The message has to start with the path, so that a user with several tables knows
            // which one was refused.
            EXPECT_TRUE(e.message().startsWith(arquivo)) << e.message().toStdString();
        }
        // A failed Open must leave the table closed and not halfway open.
        EXPECT_FALSE(t.Active());
    }
}

// Navigation, filters, locate, bookmarks, master-detail and events on a
// small pair of tables.
class MasterDetail : public DesktopTable {
protected:
    // The alias comes first, since both tables find their folder through it. The rows are posted
    // before the two are linked: they belong to different masters, and a linked detail shows just
    // the rows of its current one. The masters get the keys 1 and 2, which the detail rows then
    // use as numbers.
    void SetUp() override {
        desktop::Aliases::Define("TesteMD", pasta.path());
        mestre.setDatabaseName("TesteMD");
        mestre.setTableName("mestre");
        mestre.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0}, {"Nome", desktop::kString, 20, false, 0}};
        mestre.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
        mestre.CreateTable();
        detalhe.setDatabaseName("TesteMD");
        detalhe.setTableName("detalhe.db");
        detalhe.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0},
                                      {"CodigoMestre", desktop::kInteger, 0, false, 0},
                                      {"Texto", desktop::kString, 20, false, 0}};
        detalhe.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""},
                                      {"xMestre", "CodigoMestre", 0, "", ""}};
        detalhe.CreateTable();
        mestre.Open();
        detalhe.Open();
        for (const char* n : {"A", "B"}) {
            mestre.Append();
            mestre.FieldByName("Nome").setAsString(n);
            mestre.Post();
        }
        // Details of both masters, interleaved.
        for (auto [m, t] : std::vector<std::pair<int, const char*>>{{2, "b1"}, {1, "a1"}, {2, "b2"}, {1, "a2"}}) {
            detalhe.Append();
            detalhe.FieldByName("CodigoMestre").setAsInteger(m);
            detalhe.FieldByName("Texto").setAsString(t);
            detalhe.Post();
        }
        // The link pairs the master's Codigo with the field of the detail's current index,
        // CodigoMestre, so xMestre has to be selected for it.
        detalhe.setIndexName("xMestre");
        detalhe.setMasterFields("Codigo");
        detalhe.setMasterSource(&mestre);
    }
    // Aliases are registered for the whole process and not per table; one left behind would lead a
    // later test to this test's folder.
    void TearDown() override { desktop::Aliases::Remove("TesteMD"); }
    // Walks with FindFirst and FindNext, which apply the record filter even while Filtered is off.
    // It moves the detail and leaves it on the last row found, and the callers that go on with the
    // current row depend on that.
    QStringList textos() {
        QStringList out;
        for (bool ok = detalhe.FindFirst(); ok; ok = detalhe.FindNext()) out << detalhe.FieldByName("Texto").AsString();
        return out;
    }
    // The detail holds a pointer to the master. Members are destroyed in reverse order, so
    // declaring the master first keeps that pointer valid until the detail is gone.
    Table mestre, detalhe;
};

TEST_F(MasterDetail, DetailShowsTheMastersRowsInKeyOrderAndFollowsIt) {
    mestre.First();
    EXPECT_EQ(textos(), (QStringList{"a1", "a2"}));
    mestre.Next();
    EXPECT_EQ(textos(), (QStringList{"b1", "b2"}));
    // CodigoMestre is left unset on purpose: the link has to fill in 2 from the current master.
    detalhe.Append();
    detalhe.FieldByName("Texto").setAsString("b3");
    detalhe.Post();
    EXPECT_EQ(detalhe.FieldByName("CodigoMestre").AsInteger(), 2) << "a new row takes the master's key";
    EXPECT_EQ(detalhe.FieldByName("Codigo").AsInteger(), 5);
    EXPECT_EQ(textos(), (QStringList{"b1", "b2", "b3"}));

    // The key of a deleted last row is not given again, also after reopening.
    detalhe.Delete();
    detalhe.Close();
    detalhe.Open();
    detalhe.Append();
    detalhe.FieldByName("Texto").setAsString("b4");
    detalhe.Post();
    EXPECT_EQ(detalhe.FieldByName("Codigo").AsInteger(), 6);
}

TEST_F(MasterDetail, FilterLocateBookmarksAndEvents) {
    // Without a master all 4 rows are visible, ordered by CodigoMestre: a1, a2, b1, b2. The filter
    // on "2" then leaves a2 and b2.
    detalhe.setMasterSource(nullptr);
    ASSERT_EQ(detalhe.RecordCount(), 4);
    detalhe.setOnFilterRecord([](Table& t) { return t.FieldByName("Texto").AsString().endsWith("2"); });
    // Without its master the table still follows its index (by CodigoMestre).
    EXPECT_EQ(textos(), (QStringList{"a2", "b2"})) << "find-first/next use the filter while it is off";
    EXPECT_EQ(detalhe.RecordCount(), 4);
    detalhe.setFiltered(true);
    EXPECT_EQ(detalhe.RecordCount(), 2);
    detalhe.setFiltered(false);

    // Locate finds "a1" although the filter function would reject it, because Filtered is off at
    // this point.
    ASSERT_TRUE(detalhe.Locate("Texto", "a1"));
    const auto marca = detalhe.GetBookmark();
    EXPECT_FALSE(detalhe.Locate("Texto", "zz"));
    EXPECT_EQ(detalhe.FieldByName("Texto").AsString(), "a1") << "a miss keeps the position";
    // Moves away first, so that the bookmark has a real jump to make.
    detalhe.Last();
    detalhe.GotoBookmark(marca);
    EXPECT_EQ(detalhe.FieldByName("Texto").AsString(), "a1");

    QStringList eventos;
    // The handlers keep a reference to a variable of this test while the table belongs to the
    // fixture. No post or delete may follow on this table once the test body has ended.
    detalhe.BeforeDelete = [&](Table& t) { eventos << "apaga " + t.FieldByName("Texto").AsString(); };
    detalhe.AfterPost = [&](Table& t) { eventos << "gravou " + t.FieldByName("Texto").AsString(); };
    detalhe.Edit();
    detalhe.FieldByName("Texto").setAsString("a1x");
    detalhe.Cancel();
    EXPECT_EQ(detalhe.FieldByName("Texto").AsString(), "a1");
    detalhe.Edit();
    detalhe.FieldByName("Texto").setAsString("a1y");
    detalhe.Post();
    detalhe.Delete();
    // The cancelled edit leaves no event. The texts also show which row a handler sees: AfterPost
    // the values just posted, and BeforeDelete the row that is about to go.
    EXPECT_EQ(eventos, (QStringList{"gravou a1y", "apaga a1y"}));
    EXPECT_EQ(detalhe.RecordCount(), 3);

    // A filter that fails leaves the fields reading the current row.
    const QString atual = detalhe.FieldByName("Texto").AsString();
    // No row holds "nada", so the function throws on the first one it is given. While it runs, the
    // fields read the row under test and not the current one, and that has to be undone on the way
    // out of the exception too.
    detalhe.setOnFilterRecord([](Table& t) -> bool {
        if (t.FieldByName("Texto").AsString() != QStringLiteral("nada")) throw desktop::Erro("falhou");
        return true;
    });
    EXPECT_THROW(detalhe.FindFirst(), desktop::Erro);
    EXPECT_EQ(detalhe.FieldByName("Texto").AsString(), atual);
    detalhe.setOnFilterRecord(nullptr);

    Table outra;
    outra.setDatabaseName("TesteMD");
    outra.setTableName("DETALHE.DB");
    outra.Open();
    // Four rows from the set-up less the deleted "a1y". The count comes from a separate table, so
    // it proves what is in the file and not what the other table keeps in memory.
    EXPECT_EQ(outra.RecordCount(), 3) << "every post and delete reaches the file";
    EXPECT_FALSE(outra.Locate("Texto", "a1y"));
    EXPECT_THROW(outra.FieldByName("Nada"), desktop::Erro);
    outra.Edit();
    // An integer field refuses text that is not a number when the value is set, without waiting
    // for Post.
    EXPECT_THROW(outra.FieldByName("CodigoMestre").setAsString("doze"), desktop::Erro);
}

}  // namespace

// Rows loaded with writes held: the file changes once, at WriteHeld, with
// the rows in key order and the same checks as a Post that writes.
TEST_F(DesktopTable, HeldWritesReachTheFileOnceInKeyOrder) {
    Table t;
    t.setTableName(caminho("HELD.DB"));
    t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}, {"Nome", desktop::kString, 10, false, 0}};
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    t.CreateTable();
    // The file as created, with no rows. Comparing all its bytes later shows that not even the
    // header changed while writes were held.
    const QByteArray vazia = le(caminho("HELD.DB"));
    t.Open();
    t.setHoldWrites(true);
    for (int codigo : {30, 10, 20}) {
        t.Append();
        t.FieldByName("Codigo").setAsInteger(codigo);
        t.FieldByName("Nome").setAsString(QStringLiteral("n%1").arg(codigo));
        t.Post();
    }
    EXPECT_EQ(le(caminho("HELD.DB")), vazia) << "nothing written before WriteHeld";
    t.Append();
    // The key 10 exists only among the held rows and not yet in the file, so the check has to look
    // at those rows.
    t.FieldByName("Codigo").setAsInteger(10);
    EXPECT_THROW(t.Post(), desktop::Erro) << "a held row is checked against the key like any other";
    // The refused row is still being edited; cancelling drops it before the held rows are written.
    t.Cancel();
    t.WriteHeld();
    t.Close();

    Table r;
    r.setTableName(caminho("HELD.DB"));
    r.Open();
    QStringList lidos;
    for (r.First(); !r.Eof(); r.Next()) lidos << r.FieldByName("Nome").AsString();
    EXPECT_EQ(lidos, (QStringList{"n10", "n20", "n30"}));
    EXPECT_TRUE(QFile::exists(caminho("HELD.PX"))) << "the primary index is written with the rows";
}

// A table put in place of another: its files replace the other's, the
// destination's side file of index definitions stays, and a companion the
// new table lacks goes.
TEST_F(DesktopTable, ReplacedTableTakesTheDestinationsPlace) {
    // Builds a table of one field with keys from 1 to linhas. The last argument decides whether it
    // has a primary index and with it a .PX file beside the table.
    const auto cria = [&](const QString& nome, int linhas, bool chave) {
        Table t;
        t.setTableName(caminho(nome));
        t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}};
        if (chave) t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
        t.CreateTable();
        t.Open();
        for (int i = 1; i <= linhas; ++i) {
            t.Append();
            t.FieldByName("Codigo").setAsInteger(i);
            t.Post();
        }
        t.Close();
    };
    // The two tables differ in what the test looks at: 4 rows against 2, and a primary index
    // against none.
    cria("DEST.DB", 4, true);
    cria("~NOVA.DB", 2, false);
    // Kept from before the replacement, to prove afterwards that the definitions are still those
    // of the destination and not those of the new table.
    const QByteArray indices = le(caminho("DEST.DB.indices"));
    desktop::SubstituiTabela(caminho("~NOVA.DB"), caminho("DEST.DB"), desktop::TipoTabela::Paradox);
    EXPECT_FALSE(QFile::exists(caminho("~NOVA.DB")));
    EXPECT_FALSE(QFile::exists(caminho("~NOVA.DB.indices")));
    EXPECT_FALSE(QFile::exists(caminho("DEST.PX"))) << "the new table has no primary index";
    EXPECT_EQ(le(caminho("DEST.DB.indices")), indices);
    Table r;
    r.setTableName(caminho("DEST.DB"));
    r.Open();
    EXPECT_EQ(r.RecordCount(), 2);
}

TEST_F(DesktopTable, NativeIndexFilesAreListedByFormat) {
    // The files hold a single byte, so the listing can go only by name. It takes index extensions
    // of the asked format whatever their case and leaves out U.X02, which belongs to another
    // table. In the expected order capitals come before small letters, which puts "t.x02" last.
    for (const char* n : {"T.DB", "t.x02", "T.Y02", "T.XG0", "T.MDX", "U.X02", "T.DBF"}) grava(caminho(n), "x");
    EXPECT_EQ(desktop::ArquivosIndicesNativos(caminho("T.DB"), desktop::TipoTabela::Paradox),
              (QStringList{"T.XG0", "T.Y02", "t.x02"}));
    EXPECT_EQ(desktop::ArquivosIndicesNativos(caminho("T.DBF"), desktop::TipoTabela::DBase), (QStringList{"T.MDX"}));
}

TEST_F(DesktopTable, TextLongerThanItsFieldIsRefusedWhenSet) {
    for (const char* nome : {"LONGO.DB", "LONGO.DBF"}) {
        Table t;
        t.setTableName(caminho(nome));
        t.FieldDefinitions() = {{"NOME", desktop::kString, 4, false, 0}, {"OBS", desktop::kMemo, 10, false, 0}};
        t.CreateTable();
        t.Open();
        t.Append();
        // Exactly the length of the field, so the limit itself is accepted; the refusal below
        // starts one character later.
        t.FieldByName("NOME").setAsString("abcd");
        EXPECT_THROW(t.FieldByName("NOME").setAsString("abcde"), desktop::Erro) << nome;
        EXPECT_EQ(t.FieldByName("NOME").AsString(), "abcd") << nome << ": the field keeps its value";
        t.FieldByName("OBS").setAsString(QString(40, 'm'));  // a memo has no such limit
        t.Post();
        t.Close();
        t.Open();
        EXPECT_EQ(t.FieldByName("OBS").AsString(), QString(40, 'm')) << nome;
    }
}

// The current index orders the rows; the empty name gives the key order.
TEST_F(DesktopTable, CurrentIndexOrdersTheRows) {
    Table t;
    t.setTableName(caminho("ORD.DB"));
    t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}, {"Nome", desktop::kString, 10, false, 0}};
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""},
                            {"PorNome", "Nome", desktop::ixCaseInsensitive, "", ""},
                            {"Inverso", "Codigo", desktop::ixDescending, "", ""}};
    t.CreateTable();
    t.Open();
    // The names are chosen so that each order differs. A comparison by character code would put
    // "Bruno" before the others, as capitals sort first. By descending key the rows go 4, 3, 2, 1,
    // which is bia, ana, Bruno, carla.
    const std::pair<int, const char*> linhas[] = {{1, "carla"}, {2, "Bruno"}, {3, "ana"}, {4, "bia"}};
    for (const auto& [codigo, nome] : linhas) {
        t.Append();
        t.FieldByName("Codigo").setAsInteger(codigo);
        t.FieldByName("Nome").setAsString(nome);
        t.Post();
    }
    // Starts from First each time, so the result does not depend on where the change of index left
    // the table.
    const auto ordem = [&] {
        QStringList o;
        for (t.First(); !t.Eof(); t.Next()) o << t.FieldByName("Nome").AsString();
        return o;
    };
    t.setIndexName("PorNome");
    EXPECT_EQ(ordem(), (QStringList{"ana", "bia", "Bruno", "carla"})) << "without regard to case";
    t.setIndexName("Inverso");
    EXPECT_EQ(ordem(), (QStringList{"bia", "ana", "Bruno", "carla"}));
    t.setIndexName("");
    EXPECT_EQ(ordem(), (QStringList{"carla", "Bruno", "ana", "bia"}));
}

namespace {

// The rows of a table as it reads them, each row's fields joined by "|".
QStringList linhasLidas(const QString& caminho, const QStringList& campos) {
    // A new table is opened for the reading, so the result shows what reached the file. A null
    // field appears as an empty part: a row with a name and no memo reads "antes|".
    Table r;
    r.setTableName(caminho);
    r.Open();
    QStringList out;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList l;
        for (const QString& c : campos) l << r.FieldByName(c).AsString();
        out << l.join('|');
    }
    return out;
}

}  // namespace

// A memo whose text is as long as its part in the record lives in the
// record; one character more goes to the .mb. Each reads back whole.
TEST_F(DesktopTable, ParadoxMemosAroundTheLengthOfTheirPartInTheRecordReadBackWhole) {
    const QString arquivo = caminho("MEMOS.DB");
    {
        Table t;
        t.setTableName(arquivo);
        t.FieldDefinitions() = {{"Codigo", desktop::kInteger, 0, true, 0}, {"Texto", desktop::kMemo, 10, false, 0}};
        t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
        t.CreateTable();
        t.Open();
        for (const int n : {9, 10, 11, 1}) {
            t.Append();
            t.FieldByName("Codigo").setAsInteger(n);
            // The letter depends on the length: 1 gives "b", 9 "j", 10 "k" and 11 "l". A memo that
            // came back from the wrong row would show by its letter and not just by its size. The
            // key 1 is entered last and read first.
            t.FieldByName("Texto").setAsString(QString(n, QChar(u'a' + n)));
            t.Post();
        }
        t.Close();
    }
    EXPECT_EQ(linhasLidas(arquivo, {"Codigo", "Texto"}),
              (QStringList{"1|b", "9|" + QString(9, 'j'), "10|" + QString(10, 'k'), "11|" + QString(11, 'l')}));
}

// A key of two fields orders the rows by both, the second deciding among
// rows that share the first; in both formats.
TEST_F(DesktopTable, ATwoFieldKeyOrdersTheRowsByBothFields) {
    for (const char* nome : {"PAR.DB", "PAR.DBF"}) {
        SCOPED_TRACE(nome);
        const QString arquivo = caminho(nome);
        {
            Table t;
            t.setTableName(arquivo);
            t.FieldDefinitions() = {{"NOTA", desktop::kInteger, 0, true, 0}, {"ITEM", desktop::kInteger, 0, true, 0},
                                    {"DESCR", desktop::kString, 10, false, 0}};
            t.IndexDefinitions() = {{"", "NOTA;ITEM", desktop::ixPrimary | desktop::ixUnique, "", ""}};
            t.CreateTable();
            t.Open();
            // The rows of note 2 go in as items 3, 1, 2. Sorting by the first field alone and
            // keeping the order of entry would give c, a, e instead of a, e, c.
            const std::tuple<int, int, const char*> linhas[] = {{2, 3, "c"}, {1, 2, "b"}, {2, 1, "a"}, {1, 1, "d"}, {2, 2, "e"}};
            for (const auto& [nota, item, descr] : linhas) {
                t.Append();
                t.FieldByName("NOTA").setAsInteger(nota);
                t.FieldByName("ITEM").setAsInteger(item);
                t.FieldByName("DESCR").setAsString(descr);
                t.Post();
            }
            t.Close();
        }
        EXPECT_EQ(linhasLidas(arquivo, {"NOTA", "ITEM", "DESCR"}),
                  (QStringList{"1|1|d", "1|2|b", "2|1|a", "2|2|e", "2|3|c"}));
    }
}

// A character the Windows code page cannot hold is refused where the field
// is set, named with its field, in both formats, for a text and a memo: the
// field keeps what it held and nothing reaches the file as "?". The
// writers refuse it too, for whatever reaches them without the table.
TEST_F(DesktopTable, ACharacterTheCodePageCannotHoldIsRefusedWhenSetAndNamed) {
    const struct {
        const char* campo;
        const char* texto;
        const char* mensagem;  // empty: accepted
    } casos[] = {
        {"NOME", "preço Ω", "o campo NOME não guarda o caractere \"Ω\" (seria gravado como \"?\")"},
        {"OBS", "preço Ω", "o campo OBS não guarda o caractere \"Ω\" (seria gravado como \"?\")"},
        // Each character once, in the order it first appears; one outside
        // the 16-bit range counted as one.
        {"NOME", "Ω✓Ω😀", "o campo NOME não guarda os caracteres \"Ω\", \"✓\", \"😀\" (seriam gravados como \"?\")"},
        // The code page's own letters and its bytes 80h-9Fh go in.
        {"NOME", "preço € “ç”", ""},
    };
    for (const char* arquivo : {"CARAC.DB", "CARAC.DBF"}) {
        Table t;
        t.setTableName(caminho(arquivo));
        t.FieldDefinitions() = {{"NOME", desktop::kString, 20, false, 0}, {"OBS", desktop::kMemo, 10, false, 0}};
        t.CreateTable();
        t.Open();
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(arquivo) + " " + c.campo + " " + c.texto);
            t.Append();
            // Gives the field a known value, so that after a refusal it can be seen to hold
            // "antes" and not a part of the refused text.
            t.FieldByName(c.campo).setAsString("antes");
            const QString esperada = QString::fromUtf8(c.mensagem);
            try {
                t.FieldByName(c.campo).setAsString(QString::fromUtf8(c.texto));
                EXPECT_TRUE(esperada.isEmpty()) << "not refused";
            } catch (const desktop::Erro& e) {
                EXPECT_EQ(e.message(), esperada);
            }
            EXPECT_EQ(t.FieldByName(c.campo).AsString(), esperada.isEmpty() ? QString::fromUtf8(c.texto) : "antes");
            // The row is posted after a refusal too: the failed assignment must leave the table
            // able to go on.
            t.Post();
        }
        t.Close();
        // One row per case. No index is defined, so the rows come back in the order of entry, the
        // three refused ones with "antes" in the field that was tried.
        EXPECT_EQ(linhasLidas(caminho(arquivo), {"NOME", "OBS"}),
                  (QStringList{"antes|", "|antes", "antes|", QString::fromUtf8("preço € “ç”|")}))
            << arquivo;
    }

    // The writers themselves: nothing written.
    const std::vector<DefCampo> campos = {{"NOME", desktop::kString, 20, false, 0}, {"OBS", desktop::kMemo, 10, false, 0}};
    // Puts the bad character once in the text field and once in the memo, whose contents are
    // written to a separate file. The other field holds valid text, so the message must name the
    // right one.
    for (const int campo : {0, 1}) {
        std::vector<fb::Value> linha{fb::Value(QStringLiteral("a")), fb::Value(QStringLiteral("b"))};
        linha[size_t(campo)] = fb::Value(QString::fromUtf8("preço Ω"));
        const QString mensagem = QStringLiteral("o campo ") + campos[size_t(campo)].Name +
                                 QString::fromUtf8(" não guarda o caractere \"Ω\" (seria gravado como \"?\")");
        for (const char* arquivo : {"ESCRITO.DB", "ESCRITO.DBF"}) {
            SCOPED_TRACE(std::string(arquivo) + " " + campos[size_t(campo)].Name.toStdString());
            try {
                if (QString(arquivo).endsWith("DBF"))
                    desktop::GravaDBase(caminho(arquivo), campos, {linha}, 4);
                else
                    desktop::GravaParadox(caminho(arquivo), campos, 0, {linha});
                ADD_FAILURE() << "written";
            } catch (const desktop::Erro& e) {
                // Looks for the sentence inside the message, because the writers may put more
                // around it than the table does.
                EXPECT_TRUE(e.message().contains(mensagem)) << e.message().toStdString();
            }
            // The text has to be checked before the file is created: a refusal must not leave an
            // empty or half-written table behind.
            EXPECT_FALSE(QFileInfo::exists(caminho(arquivo)));
        }
    }
}

// A text set on a binary field goes to the file as its code page bytes: a
// character the code page lacks is refused there in the words of a text
// field, the field keeping what it held; what the code page holds is stored
// in its bytes.
TEST_F(DesktopTable, ATextOnABinaryFieldIsRefusedForACharacterTheCodePageLacks) {
    const struct {
        const char* arquivo;
        desktop::Kind tipo;
        int tamanho;
    } casos[] = {{"BIN.DB", desktop::kBytes, 12}, {"BLOB.DB", desktop::kBlob, 10}, {"BLOB.DBF", desktop::kBlob, 10}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Table t;
        t.setTableName(caminho(c.arquivo));
        t.FieldDefinitions() = {{"BIN", c.tipo, c.tamanho, false, 0}};
        t.CreateTable();
        t.Open();
        t.Append();
        // This text can be stored, so it is the value that must survive the refused assignment
        // that follows.
        t.FieldByName("BIN").setAsString(QString::fromUtf8("preço"));
        try {
            t.FieldByName("BIN").setAsString(QString::fromUtf8("preço Ω"));
            ADD_FAILURE() << "not refused";
        } catch (const desktop::Erro& e) {
            EXPECT_EQ(e.message().toStdString(), "o campo BIN não guarda o caractere \"Ω\" (seria gravado como \"?\")");
        }
        t.Post();
        t.Close();
        Table lida;
        lida.setTableName(caminho(c.arquivo));
        lida.Open();
        const QByteArray gravado = lida.FieldByName("BIN").value().toBytes();
        // Only the first 5 bytes are compared, as the Bytes field is 12 wide and its value may run
        // on after the text. "ç" is the single byte E7 here; in UTF-8 it would be two.
        EXPECT_EQ(gravado.left(5), QByteArray("pre\xe7o"));
        EXPECT_FALSE(gravado.contains('?'));
        lida.Close();
    }
}

// A 64-bit whole number given to the dBase writer for a number field keeps
// every digit: both values lie past what a double holds exactly.
TEST_F(DesktopTable, A64BitWholeNumberKeepsItsDigitsInADBaseNumber) {
    // As doubles these would become 123456789012345680 and -9007199254740992. They are passed as
    // 64-bit integers and not as decimals, which is a separate path through the writer.
    const int64_t valores[] = {123456789012345679, -9007199254740993};
    desktop::GravaDBase(caminho("DIRETO.DBF"), {{"ID", desktop::kFloat, 18, false, 0}},
                        {{fb::Value(valores[0])}, {fb::Value(valores[1])}}, 3);
    const QByteArray bytes = le(caminho("DIRETO.DBF"));
    // The records have one field, so they follow each other directly. After the first 18 digits
    // come the deletion mark of the second record and one space of padding, since its number has
    // 17 characters.
    EXPECT_TRUE(bytes.contains(" 123456789012345679  -9007199254740993")) << bytes.toStdString();
    const desktop::Conteudo c = desktop::LeDBase(caminho("DIRETO.DBF"));
    ASSERT_EQ(c.linhas.size(), 2u);
    // The file does not record that an integer was given: the number comes back as a decimal with
    // scale 0.
    EXPECT_EQ(c.linhas[0][0], fb::Value(fb::Decimal{valores[0], 0}));
    EXPECT_EQ(c.linhas[1][0], fb::Value(fb::Decimal{valores[1], 0}));
}
