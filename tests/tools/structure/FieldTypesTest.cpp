// The field-type tables and their lookups, the flag texts, the mapping from
// a client kind to a Firebird column type and the small path routines.

#include "PrancheloFixture.h"

#include "tools/structure/metadata/RegistrosMetadados.h"
#include "tools/structure/metadata/TiposCampo.h"

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

// The text of the error f raises, or "no error".
template <class F>
QString Erro(F f) {
    // Only ErroRotinas is turned into text; any other exception leaves the helper and fails the
    // test.
    try {
        f();
    } catch (const ErroRotinas& e) {
        return e.message();
    }
    return "no error";
}

// Each row is checked through both the record and the separate lookups, so the table and the
// functions reading it cannot drift apart unnoticed.
TEST(FieldTypes, TheFirebirdTypeTableHoldsTheFourteenCodesWithTheirFlags) {
    // code, nome, nomeSql, then numeric caracter date time tem_tam has_subtype.
    const struct {
        int codigo;
        const char* nome;
        const char* sql;
        // One digit per flag in the order given above: "010011" for TEXT means caracter, tem_tam
        // and has_subtype.
        const char* flags;
    } linhas[] = {
        {7, "SHORT", "INTEGER", "100000"},       {8, "LONG", "INTEGER", "100000"},
        {9, "QUAD", "INTEGER", "100000"},        {10, "FLOAT", "FLOAT", "100000"},
        {12, "DATE", "DATE", "011000"},          {13, "TIME", "TIME", "010100"},
        {14, "TEXT", "BLOB", "010011"},          {16, "INT64", "BIGINT", "100000"},
        {27, "DOUBLE", "DECIMAL", "100000"},     {35, "TIMESTAMP", "TIMESTAMP", "010000"},
        {37, "VARYING", "VARCHAR", "010010"},    {40, "CSTRING", "VARCHAR", "010000"},
        {45, "BLOB_ID", "BLOB", "010001"},       {261, "BLOB", "BLOB", "010001"},
    };
    // The size check catches an added code, which the loop over the expected rows would not see.
    ASSERT_EQ(TiposCampoIB().size(), 14u);
    for (const auto& l : linhas) {
        const TTipoCampoIb t = PegaTipoCampoIB(l.codigo);
        QString flags;
        for (bool b : {t.numeric, t.caracter, t.date, t.time, t.tem_tam, t.has_subtype}) flags += b ? '1' : '0';
        EXPECT_EQ(t.nome, l.nome) << l.codigo;
        EXPECT_EQ(t.nomeSql, l.sql) << l.codigo;
        EXPECT_EQ(flags, l.flags) << l.codigo;
        EXPECT_EQ(AnsiStringTipoCampoIB(l.codigo), l.nome) << l.codigo;
        // Position 4 is tem_tam, set for 14 and 37 only; CSTRING maps to VARCHAR as well, yet has
        // no size flag.
        EXPECT_EQ(CampoTemTamanhoIB(l.codigo), l.flags[4] == '1') << l.codigo;
    }
}

// The texts are compared whole, including the blank before the number that only the first one has.
// 11 falls in a gap between the Firebird codes 10 and 12, while 23 and -1 lie just outside the
// client kinds 0 to 22.
TEST(FieldTypes, CodesOutsideTheTablesRaiseTheirOwnTexts) {
    const struct {
        std::function<void()> chama;
        const char* texto;
    } casos[] = {
        {[] { AnsiStringTipoCampoIB(11); }, "erro RotinasGerais::AnsiStringTipoCampoIB --> indice maior que o suportado (11)"},
        {[] { CampoTemTamanhoIB(23); }, "erro RotinasGerais::CampoTemTamanhoIB --> indice maior que o suportado(23)"},
        {[] { PegaTipoCampoIB(0); }, "tipo de campo Firebird (0) desconhecido"},
        {[] { StringTipoCampo(23); }, "erro RotinasGerais::StringTipoCampo --> indice maior que o suportado(23)"},
        {[] { StringTipoCampo(-1); }, "erro RotinasGerais::StringTipoCampo --> indice maior que o suportado(-1)"},
        {[] { AnsiStringTipoCampo(23); }, "erro RotinasGerais::AnsiStringTipoCampo --> indice maior que o suportado(23)"},
        {[] { CampoTipoCaracter(23); }, "erro RotinasGerais::CampoTipoCaracter --> indice maior que o suportado(23)"},
    };
    for (const auto& c : casos) EXPECT_EQ(Erro(c.chama), c.texto);
}

TEST(FieldTypes, ClientKindNamesAndTextKinds) {
    EXPECT_EQ(StringTipoCampo(22), "frInteger");
    EXPECT_EQ(AnsiStringTipoCampo(9), "ftDate");
    EXPECT_EQ(CodigoTipoCampo("ftDate"), 9);
    // The lookup by name is case sensitive, and an unknown name gives 0, the same value as
    // ftUnknown, instead of an error.
    EXPECT_EQ(CodigoTipoCampo("ftdate"), 0);
    EXPECT_EQ(CodigoTipoCampo("frInteger"), 22);
    QString texto;
    // Builds one digit per kind, 23 in all, so a failure shows at which position the answer
    // changed: the ones stand at 0, 1 and 9 to 13.
    for (int i = 0; i <= 22; ++i) texto += CampoTipoCaracter(i) ? '1' : '0';
    // ftUnknown, ftString, ftDate .. ftVarBytes are held as text.
    EXPECT_EQ(texto, "11000000011111000000000");
    EXPECT_TRUE(TipoCampoNumerico(ftLargeint));
    // Currency does not count as numeric here, although its column type is NUMERIC; likewise a
    // time alone does not count as a date.
    EXPECT_FALSE(TipoCampoNumerico(ftCurrency));
    EXPECT_TRUE(TipoCampoData(ftDateTime));
    EXPECT_FALSE(TipoCampoData(ftTime));
}

// Only the word true, trimmed and in any case, reads as true; everything else tried, "1" and the
// empty text included, reads as false without an error. The last loop holds writer and reader
// together.
TEST(FieldTypes, FlagsReadBackWhateverTheCaseAndBlanks) {
    const struct {
        const char* texto;
        bool valor;
    } casos[] = {{"true", true}, {" TRUE\n", true}, {"True", true}, {"false", false},
                 {"", false},    {"truex", false},  {"1", false}};
    for (const auto& c : casos) EXPECT_EQ(BoolDoTexto(c.texto), c.valor) << c.texto;
    for (bool b : {true, false}) EXPECT_EQ(BoolDoTexto(TextoBool(b)), b);
}

// tamanho means a length for text and byte kinds but the scale for ftBCD and ftFMTBcd: 2 gives
// NUMERIC(18,2). ftCurrency ignores the 0 passed and keeps a scale of 4. ftWord needs INTEGER
// because its values reach 65535, past the 32767 of SMALLINT.
TEST(FieldTypes, EachClientKindHasItsFirebirdColumnType) {
    const struct {
        int tipo;
        int tamanho;
        const char* sql;
        // The type without length, scale or character set; DOUBLE PRECISION and the BLOB subtypes
        // stay whole.
        const char* palavra;
    } casos[] = {
        {ftString, 30, "VARCHAR(30)", "VARCHAR"},   {ftWideString, 5, "VARCHAR(5)", "VARCHAR"},
        {ftFixedChar, 3, "CHAR(3)", "CHAR"},        {ftSmallint, 0, "SMALLINT", "SMALLINT"},
        {ftInteger, 0, "INTEGER", "INTEGER"},       {ftWord, 0, "INTEGER", "INTEGER"},
        {ftAutoInc, 0, "INTEGER", "INTEGER"},       {ftBoolean, 0, "CHAR(1)", "CHAR"},
        {ftFloat, 0, "DOUBLE PRECISION", "DOUBLE PRECISION"},
        {ftCurrency, 0, "NUMERIC(18,4)", "NUMERIC"}, {ftBCD, 2, "NUMERIC(18,2)", "NUMERIC"},
        {ftFMTBcd, 6, "NUMERIC(18,6)", "NUMERIC"},  {ftDate, 0, "DATE", "DATE"},
        {ftTime, 0, "TIME", "TIME"},                {ftDateTime, 0, "TIMESTAMP", "TIMESTAMP"},
        {ftTimeStamp, 0, "TIMESTAMP", "TIMESTAMP"}, {ftBytes, 8, "CHAR(8) CHARACTER SET OCTETS", "CHAR"},
        {ftVarBytes, 8, "VARCHAR(8) CHARACTER SET OCTETS", "VARCHAR"},
        {ftMemo, 0, "BLOB SUB_TYPE 1", "BLOB SUB_TYPE 1"}, {ftFmtMemo, 0, "BLOB SUB_TYPE 1", "BLOB SUB_TYPE 1"},
        {ftUnknown, 0, "BLOB SUB_TYPE 0", "BLOB SUB_TYPE 0"}, {ftBlob, 0, "BLOB SUB_TYPE 0", "BLOB SUB_TYPE 0"},
        {ftTypedBinary, 0, "BLOB SUB_TYPE 0", "BLOB SUB_TYPE 0"}, {22, 0, "BIGINT", "BIGINT"},
        {ftLargeint, 0, "BIGINT", "BIGINT"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TipoFirebirdDoCliente(c.tipo, c.tamanho), c.sql) << c.tipo;
        EXPECT_EQ(TextoTipoInteger(c.tipo), c.palavra) << c.tipo;
    }
}

// Both separators are understood, and the folder comes back without its trailing one, or empty
// when the path has none. Only a dot in the file name counts as the start of an extension: the one
// in "/tmp/a.b/itens" does not, nor does the leading dot of ".config". With several dots only the
// last part goes, so "arq.tar.gz" gives "arq.tar".
TEST(FieldTypes, PathsAndNumberTexts) {
    const struct {
        const char* caminho;
        const char* nome;
        const char* pasta;
        const char* semExtensao;
        const char* nomeSemExtensao;
    } casos[] = {
        {"C:\\dados\\clientes.db", "clientes.db", "C:\\dados", "C:\\dados\\clientes", "clientes"},
        {"/tmp/a.b/itens", "itens", "/tmp/a.b", "/tmp/a.b/itens", "itens"},
        {"/tmp/.config", ".config", "/tmp", "/tmp/.config", ".config"},
        {"arq.tar.gz", "arq.tar.gz", "", "arq.tar", "arq.tar"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NomeArquivoCaminho(c.caminho), c.nome) << c.caminho;
        EXPECT_EQ(DiretorioCaminho(c.caminho), c.pasta) << c.caminho;
        EXPECT_EQ(CaminhoSemExtensao(c.caminho), c.semExtensao) << c.caminho;
        EXPECT_EQ(NomeArquivoSemExtensao(c.caminho), c.nomeSemExtensao) << c.caminho;
    }
    // An empty text becomes "0", so the SQL built from it still has a number in that place.
    EXPECT_EQ(NumeroTextoSql(""), "0");
    EXPECT_EQ(NumeroTextoSql("1234,56"), "1234.56");
    // Only the first comma becomes a point; the rest of the text is left alone.
    EXPECT_EQ(NumeroTextoSql("1,2,3"), "1.2,3");
    EXPECT_EQ(TipoVariavelCampo(ftDate), "TDateTime");
    EXPECT_EQ(TipoVariavelCampo(22), "Bigint");
    EXPECT_EQ(TipoVariavelCampo(ftBlob), "Variant");
}

// Covers three layers of text: the bare type, the column line for SQL or C++, and the description
// of a foreign key.
TEST(FieldTypes, FieldRecordsWriteTheirTypesLinesAndDescriptions) {
    const struct {
        int tipo, subTipo, precisao, escala, tamanho;
        bool naoNulo;
        const char* texto;
    } casos[] = {
        {16, 1, 15, -2, 8, true, "NUMERIC( 15, 2 ) NOT NULL"},
        {16, 2, 15, -2, 8, true, "DECIMAL( 15, 2 ) NOT NULL"},
        {8, 1, 9, -2, 4, false, "NUMERIC( 9, 2 )"},
        {8, 0, 0, 0, 4, false, "INTEGER"},
        // Bytes, not characters: a VARCHAR(10) of a four-byte character set.
        {37, 0, 0, 0, 40, false, "VARCHAR( 40 )"},
        {40, 0, 0, 0, 10, true, "tipo (40) não previsto NOT NULL"},
        {16, 3, 0, 0, 8, false, "sub tipo (3 / SUB3) não previsto para o tipo (16 / INT64)"},
        {261, 0, 0, 0, 8, false, "BLOB SUB_TYPE 0 SEGMENT SIZE 80"},
    };
    for (const auto& c : casos) {
        TInfCampoIb f;
        f.Tipo = c.tipo;
        f.SubTipo = c.subTipo;
        f.Precisao = c.precisao;
        f.Escala = c.escala;
        f.Tamanho = c.tamanho;
        // Differs from the 40 of the VARCHAR row on purpose: a result of 10 there would show that
        // the wrong length was read.
        f.TamanhoCaracter = 10;
        f.NaoNulo = c.naoNulo;
        // The same two names go into every row, but only the row with the unknown subtype prints
        // them.
        f.NomeTipo = "INT64";
        f.NomeSubTipo = "SUB3";
        // Unknown types and subtypes give a message in place of the type, not an exception, and
        // NOT NULL is still appended to it, as the row for 40 shows.
        EXPECT_EQ(f.TextoTipoSql(), c.texto) << c.tipo << "/" << c.subTipo;
    }
    TInfCampoIb f;
    f.Tipo = 8;
    f.NaoNulo = true;
    f.NomeCampo = "CODIGO   ";
    // The blanks after the name are trimmed first, then the name is padded to 30: 6 letters and 24
    // blanks, followed by one separating blank.
    EXPECT_EQ(f.TextoSql(), "    CODIGO" + QString(24, ' ') + " INTEGER NOT NULL");
    // Level 0 starts with a single blank, while level 2 starts with 8, four for each level. The
    // C++ form does not pad the name, and its string literal is left open at the end.
    EXPECT_EQ(f.TextoCpp(0), " sq->SQL->Add( \"CODIGO INTEGER NOT NULL");
    EXPECT_EQ(f.TextoCpp(2), QString(8, ' ') + "sq->SQL->Add( \"CODIGO INTEGER NOT NULL");
    // A name longer than the 30 columns is neither cut nor padded; the separating blank remains.
    f.NomeCampo = QString(32, 'X');
    EXPECT_EQ(f.TextoSql(), "    " + QString(32, 'X') + " INTEGER NOT NULL");
    f.Limpa();
    EXPECT_FALSE(f.Ok);
    // Shows that Limpa resets both the type, now 0, and NaoNulo, since no NOT NULL follows.
    EXPECT_EQ(f.TextoTipoSql(), "tipo (0) não previsto");

    TInfChaveEstrang k;
    k.IdIndice = "2";
    k.NomeTab = "ITENS";
    k.NomeIndice = "FK_1";
    k.CampoChave = "A, B";
    k.TabExtrang = "GRUPOS";
    k.NomeIndFk = "RDB$PRIMARY1";
    k.CampoExtrang = "C, D";
    // Labels are padded to 12 characters so the equal signs line up, and a blank line parts the
    // key's own side from the table it refers to.
    EXPECT_EQ(k.TextoDescricao(), "IdIndice     = 2\nNomeTab      = ITENS\nNomeIndice   = FK_1\nCampoChave   = A, B\n\n"
                                  "TabExtrang   = GRUPOS\nNomeIndFk    = RDB$PRIMARY1\nCampoExtrang = C, D\n");
    // Copied before the clearing, to show that the copy keeps its own texts.
    const TInfChaveEstrang copia = k;
    k.Limpa();
    EXPECT_EQ(copia.CampoExtrang, "C, D");
    EXPECT_TRUE(k.NomeTab.isEmpty());
}

}  // namespace
