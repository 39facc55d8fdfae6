// The NF-e group records: their declared columns, how a value is held,
// written as literal text and stored, the prepared path against the literal
// text, and the clearing of the note aggregate.

#include "XmlStoreFixture.h"

#include "fb/Catalog.h"
#include "fb/Query.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

using namespace xmlteste;

namespace {

const char* NomeTipo(int t) {
    switch (t) {
        case TipoDataXml: return "date";
        case TipoDecimalXml: return "dec";
        case TipoInteiroXml: return "int";
        default: return "text";
    }
}

// ============================================================ definitions

TEST(XmlRecordDefinitions, ColumnsAndKindsOfTheFiftyFourRecords) {
    QFile f(testsupport::fixturePath(QStringLiteral("nfe/registros_esperados.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList esperado;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty() && !l.startsWith('#')) esperado << QString::fromUtf8(l.trimmed());

    TNfeTxt2 nfe;
    QStringList obtido;
    for (int n = 1; n <= TNfeTxt2::NumeroRegistros; ++n) {
        TXmlBaseTxt2& r = nfe.Registro(n);
        const DefRegistroXml* d = r.Definicao();
        ASSERT_NE(d, nullptr) << n;
        const char* nomeia = d->nomeia == DefRegistroXml::Nomeia::Classe     ? "class"
                             : d->nomeia == DefRegistroXml::Nomeia::Agregado ? "aggregate"
                                                                              : "-";
        obtido << QStringLiteral("RECORD %1 %2 %3 %4")
                      .arg(n)
                      .arg(QLatin1String(d->classe), r.NomeTabela.isEmpty() ? QStringLiteral("-") : r.NomeTabela,
                           QLatin1String(nomeia));
        ASSERT_EQ(size_t(r.Campos.size()), r.TiposCampos.size());
        for (qsizetype i = 0; i < r.Campos.size(); ++i)
            obtido << r.Campos[i] + QLatin1Char(' ') + QLatin1String(NomeTipo(r.TiposCampos[size_t(i)]));
        // Every record starts empty.
        for (const QString& v : r.Valores) EXPECT_TRUE(v.isEmpty()) << n;
    }
    EXPECT_EQ(obtido, esperado);
}

TEST(XmlRecordDefinitions, EveryColumnOfTheWrittenRecordsExistsInItsTable) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    TNfeTxt2 nfe;
    for (int n = 1; n <= 40; ++n) {
        TXmlBaseTxt2& r = nfe.Registro(n);
        ASSERT_FALSE(r.NomeTabela.isEmpty()) << n;
        const QStringList colunas = fb::catalog::ColumnNames(a.xml->db, r.NomeTabela);
        for (const QString& c : r.Campos) EXPECT_TRUE(colunas.contains(c.toUpper())) << r.NomeTabela << "." << c;
    }
    for (int n = 41; n <= 54; ++n) EXPECT_TRUE(nfe.Registro(n).NomeTabela.isEmpty()) << n;
}

// ============================================================= conversions

// One value through a record: how it is held, the literal of the statement
// text, and what the store holds afterwards (as the database layer gives it
// back: dates dd/mm/yyyy, numbers with a decimal comma; "<null>" for NULL).
struct Conversao {
    const char* registro;  // "avulsa" (X018_AVULSA), "dup" (X321_DUPLICATAS), "icms00" (X151_ICMS00)
    const char* coluna;
    const char* valor;     // nullptr: never set
    QString mantido;
    QString literal;
    QString gravado;
    const char* porque;
    int avisos = 0;  // lines of the file's log the row leaves
    const char* aviso = nullptr;  // the first of them, when it matters
};

TEST(XmlRecordConversions, ValueHeldLiteralAndStoredRowByKind) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    SinkArmazemXml sink(*a.xml);
    ContextoImportacaoXml ctx(sink, NfeTxt2);
    const Conversao casos[] = {
        {"avulsa", "VDAR", "1234.5", "1234,5", "1234.5", "1234,5", "a decimal keeps its digits"},
        {"avulsa", "VDAR", "10", "10,00", "10.00", "10", "a whole decimal gains ,00"},
        {"avulsa", "VDAR", "150.00", "150,00", "150.00", "150", "the tax agency's amount is an amount"},
        {"avulsa", "VDAR", "", ",00", ".00", "0", "an empty decimal is zero"},
        // 20 digits: the fraction is rounded to the 8 decimals that 18 digits
        // leave, 9999999999.99999999|99 up to 10000000000.00000000; logged.
        {"avulsa", "VDAR", "9999999999.9999999999", "9999999999,9999999999", "9999999999.9999999999", "10000000000",
         "a fraction too long for 18 digits is rounded", 1},
        {"avulsa", "VDAR", nullptr, "", "NULL", "<null>", "a decimal never set is NULL"},
        {"icms00", "IDDET", "12.50", "12.50", "1250", "1250", "an integer keeps only its digits"},
        {"icms00", "IDDET", "007", "007", "007", "7", "leading zeros of an integer go"},
        {"icms00", "IDDET", "12-3", "12-3", "123", "123", "a hyphen after the first digit is dropped"},
        {"avulsa", "VDAR", "-5.25", "-5,25", "-5.25", "-5,25", "a minus sign in front stays"},
        {"avulsa", "VDAR", ".5", ",5", ".5", "0,5", "a decimal without integer part"},
        {"avulsa", "DEMI", "2011-03-05", "05/03/2011", "'03/05/2011'", "05/03/2011", "an XML date into a DATE column"},
        {"dup", "dVenc", "2011-03-05", "05/03/2011", "'03/05/2011'", "03/05/2011", "a date into a text column"},
        {"avulsa", "DPAG", "2013-06-01T10:00:00", "01/06/2013", "'06/01/2013'", "01/06/2013", "a time is ignored"},
        {"dup", "dVenc", "", "//", "NULL", "<null>", "an empty date is NULL", 1},
        {"dup", "dVenc", "2011-13-45", "45/13/2011", "NULL", "<null>", "a date that cannot be read is NULL", 1},
        {"avulsa", "XORGAO", "D'AVILA", "D'AVILA", "'D AVILA'", "D AVILA", "an apostrophe becomes a blank"},
        {"avulsa", "XORGAO", "   ", "   ", "NULL", "<null>", "blanks only are NULL"},
        {"avulsa", "XORGAO", "  SEFAZ ", "  SEFAZ ", "'  SEFAZ '", "  SEFAZ ", "blanks around a text stay"},
        {"avulsa", "XORGAO", "\"SEFAZ\" BA", "SEFAZ BA", "'SEFAZ BA'", "SEFAZ BA", "double quotes are dropped"},
        {"avulsa", "XORGAO", "S\xc3\xa9 \xe4\xb8\xad \xe2\x82\xac", "S\xc3\xa9 ? \xe2\x82\xac", "'S\xc3\xa9 ? \xe2\x82\xac'",
         "S\xc3\xa9 ? \xe2\x82\xac", "a character outside cp1252 becomes ? and is named with its column", 1,
         "nota sem chave nem n\xc3\xbamero, campo X018_AVULSA.XORGAO: \"\xe4\xb8\xad\" gravado como \"?\""},
    };
    int nota = 0;
    for (const Conversao& c : casos) {
        ++nota;
        TXmlBaseTxt2* r = std::string(c.registro) == "dup"      ? static_cast<TXmlBaseTxt2*>(&NfeTxt2.CobDup)
                          : std::string(c.registro) == "icms00" ? static_cast<TXmlBaseTxt2*>(&NfeTxt2.ICMS00)
                                                                : static_cast<TXmlBaseTxt2*>(&NfeTxt2.Avulsa);
        r->Limpa();
        r->ZeraTrocados();
        r->AdicionaDado(QStringLiteral("CODIGONFE"), QString::number(nota));
        const QString coluna = QString::fromUtf8(c.coluna);
        if (c.valor) r->AdicionaDado(coluna, QString::fromUtf8(c.valor));
        EXPECT_EQ(r->PegaValor(coluna), QString::fromUtf8(c.mantido.toUtf8())) << c.porque;
        ctx.Avisos.clear();
        ASSERT_TRUE(r->GravaDadosSql(sink)) << c.porque;
        // The literal text of the same values, as the text output writes it.
        r->MontaLinhasSql();
        const qsizetype i = r->Campos.indexOf(coluna);
        const qsizetype linhaValores = r->LinhasSql.indexOf(QStringLiteral(" ) values ( "));
        QString literal = r->LinhasSql.value(linhaValores + 1 + i);
        if (literal.endsWith(QLatin1Char(','))) literal.chop(1);
        EXPECT_EQ(literal, c.literal) << c.porque;

        fb::Query q(a.xml->db, &a.xml->tr);
        q.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGONFE = %3").arg(coluna, r->NomeTabela).arg(nota));
        q.Open();
        ASSERT_FALSE(q.Eof()) << c.porque;
        EXPECT_EQ(q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString(), c.gravado) << c.porque;
        q.Close();
        // Only the character outside cp1252 is counted.
        EXPECT_EQ(ctx.Avisos.size(), c.avisos) << c.porque << ctx.Avisos;
        if (c.aviso) EXPECT_EQ(ctx.Avisos.value(0), QString::fromUtf8(c.aviso)) << c.porque;
        EXPECT_EQ(r->CaracteresTrocados, c.mantido.contains(QLatin1Char('?')) ? 1 : 0) << c.porque;
    }
    NfeTxt2.Limpa();
}

// What a row's warnings name is what the row stores, as the reader is
// given it: steps "COLUMN=text" set a column, "|" hands the row to the
// sink, "~" empties the record; the row is handed over once more at the
// end. A column set again is named by what its last text lost; a clean
// text after one that lost characters, or a record emptied, leaves nothing
// to name; the same column of the same place with the same characters is
// named once for the file.
TEST(XmlRecordConversions, ARowNamesWhatItsLastTextsLostToQuestionMarks) {
    const QString lugar = QString::fromUtf8("nota sem chave nem número, campo X018_AVULSA.");
    const struct {
        const char* porque;
        QStringList passos;
        QStringList avisos;
    } casos[] = {
        {"one text", {"XORGAO=SEFAZ Ω"}, {lugar + QString::fromUtf8("XORGAO: \"Ω\" gravado como \"?\"")}},
        {"two columns, in the order met",
         {"XAGENTE=≥ 😀 ≥", "XORGAO=Ω"},
         {lugar + QString::fromUtf8("XAGENTE: \"≥\", \"😀\" gravados como \"?\""),
          lugar + QString::fromUtf8("XORGAO: \"Ω\" gravado como \"?\"")}},
        {"the same column again", {"XORGAO=Ω", "XORGAO=≥"}, {lugar + QString::fromUtf8("XORGAO: \"≥\" gravado como \"?\"")}},
        {"a clean text after", {"XORGAO=Ω", "XORGAO=SEFAZ"}, {}},
        {"emptied before the row", {"XORGAO=Ω", "~"}, {}},
        {"emptied, then a text with a \"?\" of its own", {"XORGAO=Ω", "~", "XORGAO=QUEM?"}, {}},
        {"two rows, the same characters", {"XORGAO=Ω", "|", "XORGAO=Ω"}, {lugar + QString::fromUtf8("XORGAO: \"Ω\" gravado como \"?\"")}},
        {"two rows, other characters",
         {"XORGAO=Ω", "|", "XORGAO=≥"},
         {lugar + QString::fromUtf8("XORGAO: \"Ω\" gravado como \"?\""),
          lugar + QString::fromUtf8("XORGAO: \"≥\" gravado como \"?\"")}},
    };
    for (const auto& c : casos) {
        SinkMemoriaXml sink;
        TNfeTxt2 nfe;
        ContextoImportacaoXml ctx(sink, nfe);
        TXmlBaseTxt2& r = nfe.Avulsa;
        for (const QString& passo : c.passos) {
            if (passo == QLatin1String("|")) r.GravaDadosSql(sink);
            else if (passo == QLatin1String("~")) r.Limpa();
            else r.AdicionaDado(passo.section(QLatin1Char('='), 0, 0), passo.section(QLatin1Char('='), 1));
        }
        r.GravaDadosSql(sink);
        EXPECT_EQ(ctx.Avisos, c.avisos) << c.porque;
    }
}

TEST(XmlRecordConversions, NamesMatchWhateverTheirCaseAndOthersAreNoted) {
    TNfeTxt2 nfe;
    TXmlTxtIde2& ide = nfe.Ide;
    ide.AdicionaDado(QStringLiteral("DEMI"), QStringLiteral("2011-03-05"));
    EXPECT_EQ(ide.PegaValor(QStringLiteral("dEmi")), QStringLiteral("05/03/2011"));
    EXPECT_TRUE(ide.NaoPrevistos.isEmpty());
    ide.AdicionaDado(QStringLiteral("dEmi "), QStringLiteral("x"));      // a trailing blank: no column
    ide.AtribuiDado(QStringLiteral("idDest"), QStringLiteral("2"));      // a tag of a later layout
    EXPECT_EQ(ide.NaoPrevistos, (QStringList{"cpo: dEmi  - vlr: x", "cpo: idDest - vlr: 2"}));
    EXPECT_EQ(ide.PegaValor(QStringLiteral("idDest")), QString());
    // AtribuiDado keeps a converted value as it is.
    nfe.Prod.AtribuiDado(QStringLiteral("DATAEMI"), QStringLiteral("05/03/2011"));
    EXPECT_EQ(nfe.Prod.PegaValor(QStringLiteral("dataemi")), QStringLiteral("05/03/2011"));
    ide.Limpa();
    EXPECT_TRUE(ide.NaoPrevistos.isEmpty());
    EXPECT_EQ(ide.PegaValor(QStringLiteral("dEmi")), QString());
    EXPECT_EQ(ide.NomeTabela, QStringLiteral("X001_IDE"));
}

// What a record holds after one value: every value (null and empty told
// apart), the unmatched lines and the characters replaced.
QStringList Estado(const TXmlBaseTxt2& r) {
    QStringList e;
    for (qsizetype i = 0; i < r.Valores.size(); ++i)
        e << r.Campos[i] + (r.Valores[i].isNull() ? QStringLiteral(" <null>") : QStringLiteral("=") + r.Valores[i]);
    return e << r.NaoPrevistos << QString::number(r.CaracteresTrocados);
}

// The text of an element as the parsed document holds it (UTF-8) gives what
// its decoded text gives through AdicionaDado under the joined name: the
// plain-ASCII shortcut, the cut, the prefix and the names and values that
// take the general way.
TEST(XmlRecordConversions, ElementTextGivesWhatItsDecodedTextGives) {
    const struct {
        int registro;
        const char* prefixo;
        const char* nome;
        const char* valor;
        int largura;
        const char* porque;
    } casos[] = {
        {6, "", "VDAR", "1234.5", 0, "a decimal with a point"},
        {6, "", "vdar", "10", 0, "a whole decimal, the name in small letters"},
        {6, "", "VDAR", "", 0, "an empty decimal (an empty CDATA section)"},
        {6, "", "VDAR", "1.2.3", 0, "every point of a decimal"},
        {6, "", "DEMI", "2011-03-05", 0, "a date"},
        {6, "", "DEMI", "2011-03", 0, "a date too short for its day"},
        {6, "", "DEMI", "2011", 0, "a date of a year alone"},
        {1, "", "dEmi", "2013-06-01T10:00:00-03:00", 10, "a date and time cut to its date"},
        {6, "", "XORGAO", "\"SEFAZ\" BA", 0, "double quotes dropped"},
        {6, "", "XORGAO", "\"\"", 0, "nothing but double quotes"},
        {6, "", "XORGAO", "D'AVILA", 0, "an apostrophe kept in the value"},
        {6, "", "XORGAO", "", 0, "an empty text"},
        {6, "", "XORGAO", "S\xc3\xa9 \xe4\xb8\xad \xe2\x82\xac", 0, "a character outside cp1252 is replaced and counted"},
        {6, "", "XORGAO", "\xc3\xa7\xc3\xa3o ABC", 3, "a cut counts characters, not bytes"},
        {40, "IPINT_", "CST", "53", 0, "a prefixed column"},
        {40, "IPINT_", "cEnq", "999", 0, "a prefix that makes no column"},
        {1, "", "\xc4\xb1" "d", "NFE1", 0, "a dotless i upper-cases to the ID column"},
        {1, "", "idDest", "2", 0, "no such column: one unmatched line"},
        {1, "", "idDest", "ABCDEF", 3, "an unmatched value is noted as it was cut"},
        {1, "", "nr\xc3\xb6", "300", 0, "an unmatched name outside ASCII"},
        {1, "", "natOp", "VENDA \xc3\x80 VISTA", 0, "a Latin-1 letter needs no replacing"},
    };
    for (const auto& c : casos) {
        TNfeTxt2 xml, texto;
        TXmlBaseTxt2& r = xml.Registro(c.registro);
        TXmlBaseTxt2& esperado = texto.Registro(c.registro);
        r.AdicionaDadoXml(c.prefixo, c.nome, c.valor, c.largura);
        const QString valor = QString::fromUtf8(c.valor);
        esperado.AdicionaDado(QString::fromUtf8(c.prefixo) + QString::fromUtf8(c.nome),
                              c.largura > 0 ? valor.left(c.largura) : valor);
        EXPECT_EQ(Estado(r), Estado(esperado)) << c.porque;
    }
}

// Names met in turn, as the groups of note after note give them: the same
// order again, a name in another case, another name where the last order
// had one, a prefixed name and a name that makes no column each set what
// the general way sets.
TEST(XmlRecordConversions, NamesInAnyOrderFindTheirOwnColumns) {
    const struct {
        const char* prefixo;
        const char* nome;
        const char* valor;
    } passos[] = {
        {"", "XORGAO", "A"}, {"", "VDAR", "1.5"},  {"", "DEMI", "2011-03-05"},
        {"", "XORGAO", "B"}, {"", "VDAR", "2.5"},  {"", "DEMI", "2011-03-06"},
        {"", "XORGAO", "C"}, {"", "vdar", "3.5"},  {"", "DEMI", "2011-03-07"},
        {"", "XORGAO", "D"}, {"", "DEMI", "2011-03-08"}, {"", "VDAR", "4.5"},
        {"", "XORGAO", "E"}, {"", "nada", "x"},    {"", "VDAR", "5.5"},
        {"", "XORGAO", "F"}, {"", "VDAR", "6.5"},  {"", "XORGAO", "G"},
        {"", "VDA", "7"},    {"", "VDARX", "8"},   {"X", "ORGAO", "H"},
    };
    TNfeTxt2 xml, texto;
    TXmlBaseTxt2& r = xml.Registro(6);
    TXmlBaseTxt2& esperado = texto.Registro(6);
    for (const auto& p : passos) {
        r.AdicionaDadoXml(p.prefixo, p.nome, p.valor);
        esperado.AdicionaDado(QString::fromUtf8(p.prefixo) + QString::fromUtf8(p.nome), QString::fromUtf8(p.valor));
        EXPECT_EQ(Estado(r), Estado(esperado)) << p.prefixo << p.nome << " " << p.valor;
    }
}

// A column given the same text again takes the value it became before; any
// other text, or the same text after another, is converted anew, and an
// emptied record holds nothing until it is given a value.
TEST(XmlRecordConversions, ARepeatedTextTakesItsEarlierValue) {
    TNfeTxt2 nfe;
    TXmlBaseTxt2& avulsa = nfe.Avulsa;
    const struct {
        const char* coluna;
        const char* valor;
        const char* mantido;
    } passos[] = {
        {"VDAR", "1.5", "1,5"},        {"VDAR", "1.5", "1,5"},   {"VDAR", "2", "2,00"},
        {"VDAR", "1.5", "1,5"},        {"VDAR", "1.50", "1,50"}, {"XORGAO", "SEFAZ", "SEFAZ"},
        {"XORGAO", "SEFA", "SEFA"},    {"XORGAO", "SEFAZ", "SEFAZ"}, {"DEMI", "2011-03-05", "05/03/2011"},
        {"DEMI", "2011-03-06", "06/03/2011"},
    };
    for (const auto& p : passos) {
        avulsa.AdicionaDadoXml("", p.coluna, p.valor);
        EXPECT_EQ(avulsa.PegaValor(QString::fromUtf8(p.coluna)), QString::fromUtf8(p.mantido)) << p.coluna << " " << p.valor;
    }
    // The text of a column is never another column's.
    avulsa.AdicionaDadoXml("", "XORGAO", "2");
    EXPECT_EQ(avulsa.PegaValor(QStringLiteral("XORGAO")), QStringLiteral("2"));
    EXPECT_EQ(avulsa.PegaValor(QStringLiteral("VDAR")), QStringLiteral("1,50"));
    avulsa.Limpa();
    EXPECT_TRUE(avulsa.PegaValor(QStringLiteral("VDAR")).isNull());
    avulsa.AdicionaDadoXml("", "VDAR", "1.50");
    EXPECT_EQ(avulsa.PegaValor(QStringLiteral("VDAR")), QStringLiteral("1,50"));
    // A value changed by the general way is not taken back by the same text.
    avulsa.AdicionaDado(QStringLiteral("VDAR"), QStringLiteral("7"));
    avulsa.AdicionaDadoXml("", "VDAR", "1.50");
    EXPECT_EQ(avulsa.PegaValor(QStringLiteral("VDAR")), QStringLiteral("1,50"));
}

// The numbers of numeric values read at once (digits and one comma in 18
// characters at most) are the numbers the general reading gives, to the
// scale; every other text is left to the general reading.
TEST(XmlRecordConversions, ShortNumbersReadAtOnceAreWhatTheGeneralReadingGives) {
    const struct {
        const char16_t* valor;
        bool curto;
    } casos[] = {
        {u"0", true},           {u"7", true},           {u"007", true},         {u"42,00", true},
        {u",5", true},          {u"5,", true},          {u",", true},           {u"0,001", true},
        {u"000000000000000000", true},                  {u"123456789012345678", true},
        {u"999999999999999999", true},                  {u"9999999999,9999999", true},
        {u"1234567890123456789", false},                {u"99999999999999999,9", false},
        {u"", false},           {u"1,2,3", false},      {u"-5", false},         {u"12-3", false},
        {u" 5", false},         {u"5 ", false},         {u"1.5", false},        {u"\u0661", false},
        {u"1\uff10", false},    {u"5/", false},         {u"5:", false},         {u"\u0130", false},
        {u"1\u012c5", false},
    };
    for (const auto& c : casos) {
        const QString v = QString::fromUtf16(c.valor);
        fb::Decimal curto{-1, 1};
        ASSERT_EQ(NumeroCurtoXml(v, curto), c.curto) << v.toStdString();
        if (!c.curto) continue;
        fb::Decimal geral{-2, 2};
        bool arredondado = true;
        ASSERT_TRUE(NumeroDoValorXml(v, geral, arredondado)) << v.toStdString();
        EXPECT_FALSE(arredondado) << v.toStdString();
        EXPECT_EQ(curto.value, geral.value) << v.toStdString();
        EXPECT_EQ(curto.scale, geral.scale) << v.toStdString();
    }
}

// A text column set in turn, the same text again included, by AdicionaDado
// and by AtribuiDado: the value held is the text without double quotes in
// cp1252, and only the characters that cp1252 lacks are counted.
TEST(XmlRecordConversions, TextColumnsHoldTheTextWithoutQuotesInTheCodePage) {
    const char* valores[] = {
        "SEFAZ BA",   "SEFAZ BA", "\"SEFAZ\" BA", "\"", "", "S\xc3\xa9 BA", "S\xc3\xa9 \xe4\xb8\xad", "A\x7f" "B",
        "A\tB \x01", "SEFAZ BA",  "\xe2\x82\xac 5",
    };
    TNfeTxt2 nfe;
    for (const bool atribui : {false, true}) {
        TXmlBaseTxt2& r = nfe.Avulsa;
        for (const char* v : valores) {
            const QString valor = QString::fromUtf8(v);
            int trocados = 0;
            const QString esperado =
                text::Cp1252::decode(text::Cp1252::encode(Rotinasgerais::RetiraAspas(valor), &trocados));
            r.ZeraTrocados();
            if (atribui) r.AtribuiDado(QStringLiteral("XORGAO"), valor);
            else r.AdicionaDado(QStringLiteral("XORGAO"), valor);
            EXPECT_EQ(r.PegaValor(QStringLiteral("XORGAO")), esperado) << v << " " << atribui;
            EXPECT_EQ(r.CaracteresTrocados, trocados) << v << " " << atribui;
        }
    }
    // A null text stays null.
    nfe.Avulsa.AdicionaDado(QStringLiteral("XORGAO"), QString());
    EXPECT_TRUE(nfe.Avulsa.PegaValor(QStringLiteral("XORGAO")).isNull());
}

// A record whose columns a test declares.
struct RegistroAberto : TXmlBaseTxt2 {
    using TXmlBaseTxt2::DeclaraCampo;
};

// Column names given as texts in turn, the same text object reused, changed
// in place, the same characters seen through a shorter or longer text, and
// a name asked for before its column was declared: each finds what a record
// that never saw a name finds.
TEST(XmlRecordConversions, NamesAskedForAgainFindWhatAFirstAskingFinds) {
    static const char16_t bruto[] = u"VDARX";
    QString reusado = QString::fromLatin1("VDAR");
    const auto nomes = [&](int passo) -> QString {
        switch (passo) {
            case 0: return reusado;                              // a name made at run time
            case 1: return reusado;                              // the same text again
            case 2: reusado[0] = QLatin1Char('X'); return reusado;  // changed in place: XDAR
            case 3: reusado = QString::fromLatin1("XORGAO"); return reusado;
            case 4: return QString::fromRawData(reinterpret_cast<const QChar*>(bruto), 4);  // VDAR
            case 5: return QString::fromRawData(reinterpret_cast<const QChar*>(bruto), 3);  // VDA
            case 6: return QString::fromRawData(reinterpret_cast<const QChar*>(bruto), 5);  // VDARX
            case 7: return QString::fromRawData(reinterpret_cast<const QChar*>(bruto), 4);
            case 8: return QStringLiteral("demi");
            default: return QStringLiteral("DEMI");
        }
    };
    TNfeTxt2 quente;
    for (int passo = 0; passo < 10; ++passo) {
        TNfeTxt2 frio;
        const QString nome = nomes(passo);
        const QString valor = QString::number(passo + 1);
        const qsizetype antes = quente.Avulsa.NaoPrevistos.size();
        quente.Avulsa.AdicionaDado(nome, valor);
        frio.Avulsa.AdicionaDado(QString(nome.constData(), nome.size()), valor);
        EXPECT_EQ(quente.Avulsa.PegaValor(nome), frio.Avulsa.PegaValor(QString(nome.constData(), nome.size())))
            << passo;
        EXPECT_EQ(quente.Avulsa.NaoPrevistos.mid(antes), frio.Avulsa.NaoPrevistos) << passo;
    }
    // A name with no column, then its column declared: the same text finds
    // it.
    RegistroAberto r;
    r.DeclaraCampo(QStringLiteral("A"), TipoTextoXml);
    const QString b = QStringLiteral("B");
    r.AdicionaDado(b, QStringLiteral("1"));
    EXPECT_EQ(r.NaoPrevistos, QStringList{"cpo: B - vlr: 1"});
    r.DeclaraCampo(QStringLiteral("B"), TipoTextoXml);
    r.AdicionaDado(b, QStringLiteral("2"));
    EXPECT_EQ(r.PegaValor(b), QStringLiteral("2"));
    EXPECT_EQ(r.NaoPrevistos.size(), 1);
}

// Many names asked for in turn, each a text of its own: alternating in
// pairs and threes, all of them round and round, and in a shuffled order,
// every asking finds the column whose name it is whatever its case (the
// first of them), or none.
TEST(XmlRecordConversions, ManyNamesAskedForInTurnFindTheirColumns) {
    TNfeTxt2 nfe;
    TXmlBaseTxt2& r = nfe.Avulsa;
    for (qsizetype c = 0; c < r.Valores.size(); ++c) r.Valores[c] = QStringLiteral("v") + QString::number(c);
    std::vector<QString> nomes;
    for (const QString& campo : r.Campos)
        for (const QString& n : {campo, campo.toLower(), campo.toUpper()}) nomes.push_back(QString(n.constData(), n.size()));
    for (int k = 0; k < 12; ++k) nomes.push_back(QStringLiteral("SEM") + QString::number(k));
    const auto esperado = [&](const QString& nome) {
        for (qsizetype c = 0; c < r.Campos.size(); ++c)
            if (r.Campos[c].compare(nome, Qt::CaseInsensitive) == 0) return r.Valores[c];
        return QString();
    };
    std::vector<size_t> ordem;
    for (size_t a = 0; a < nomes.size(); ++a)
        for (size_t b = a + 1; b < nomes.size(); b += 5) {
            for (int vez = 0; vez < 3; ++vez) ordem.insert(ordem.end(), {a, b});
            const size_t c = (a * 7 + b) % nomes.size();
            for (int vez = 0; vez < 3; ++vez) ordem.insert(ordem.end(), {a, b, c});
        }
    for (int volta = 0; volta < 3; ++volta)
        for (size_t a = 0; a < nomes.size(); ++a) ordem.push_back(a);
    uint32_t semente = 12345;
    for (int k = 0; k < 5000; ++k) {
        semente = semente * 1103515245u + 12345u;
        ordem.push_back((semente >> 8) % nomes.size());
    }
    int achados = 0;
    for (const size_t k : ordem) {
        const QString v = r.PegaValor(nomes[k]);
        const QString e = esperado(nomes[k]);
        ASSERT_EQ(v.isNull(), e.isNull()) << nomes[k].toStdString();
        ASSERT_EQ(v, e) << nomes[k].toStdString();
        achados += !v.isNull();
    }
    EXPECT_GT(achados, 1000);
}

// An element text given again after others, after the same text cut, cut
// after it was given whole, and texts that begin or end like the last one:
// each leaves the record as a record that never saw a text is left by the
// decoded (and cut) text.
TEST(XmlRecordConversions, ElementTextsInTurnGiveWhatEachGivesAlone) {
    const struct {
        const char* nome;
        const char* valor;
        int largura;
    } passos[] = {
        {"XORGAO", "ABC", 0},       {"XORGAO", "ABC", 0},     {"XORGAO", "ABC", 2},       {"XORGAO", "AB", 0},
        {"XORGAO", "ABC", 0},       {"XORGAO", "ABCD", 0},    {"XORGAO", "ABC", 0},       {"XORGAO", "AB\xc3\x87", 0},
        {"XORGAO", "ABC", 0},       {"XORGAO", "", 0},        {"XORGAO", "ABC", 0},       {"DEMI", "2011-03-05T10:00", 10},
        {"DEMI", "2011-03-05", 0},  {"DEMI", "2011-03-05T10:00", 0}, {"VDAR", "1.5", 0},  {"VDAR", "1.5", 0},
        {"VDAR", "1.50", 0},        {"VDAR", "1.5", 2},       {"VDAR", "1.", 0},
    };
    TNfeTxt2 quente;
    for (const auto& p : passos) {
        TNfeTxt2 frio;
        quente.Avulsa.AdicionaDadoXml("", p.nome, p.valor, p.largura);
        const QString valor = QString::fromUtf8(p.valor);
        frio.Avulsa.AdicionaDado(QString::fromUtf8(p.nome), p.largura > 0 ? valor.left(p.largura) : valor);
        const QString coluna = QString::fromUtf8(p.nome);
        EXPECT_EQ(quente.Avulsa.PegaValor(coluna), frio.Avulsa.PegaValor(coluna)) << p.nome << " " << p.valor;
    }
}

// The values a record stores, row after row: the same text, a text equal to
// the last one made anew, a new text at the place of a freed one, one seen
// shorter through the same characters, and values that leave a warning
// (every time): each row stores what a record that never stored a row
// stores for the same values.
TEST(XmlRecordConversions, RowsInTurnStoreWhatEachStoresAlone) {
    static const char16_t bruto[] = u"12,345";
    // How a value is set: 'x' as an element text, 'd' by AdicionaDado, 'v'
    // written straight into its place (a text made anew each time).
    const struct {
        char como;
        const char* coluna;
        const char* valor;  // nullptr: the raw characters above, `tamanho` of them
        int tamanho;
    } passos[] = {
        {'x', "VDAR", "1.5", 0},       {'x', "VDAR", "1.5", 0},    {'v', "VDAR", "1,5", 0},
        {'v', "VDAR", "2,5", 0},       {'v', "VDAR", "3,5", 0},    {'d', "VDAR", "2.5", 0},
        {'v', "VDAR", nullptr, 6},     {'v', "VDAR", nullptr, 4},  {'v', "VDAR", nullptr, 6},
        {'x', "VDAR", "9999999999.9999999999", 0},                 {'x', "VDAR", "9999999999.9999999999", 0},
        {'x', "DEMI", "2011-03-05", 0}, {'x', "DEMI", "2011-03-05", 0}, {'v', "DEMI", "45/13/2011", 0},
        {'v', "DEMI", "45/13/2011", 0}, {'x', "DEMI", "", 0},       {'x', "XORGAO", "D'AVILA", 0},
        {'x', "XORGAO", "D'AVILA", 0}, {'x', "XORGAO", "   ", 0},  {'d', "XORGAO", "SEFAZ", 0},
        {'d', "XORGAO", "SEFAZ", 0},   {'x', "CODIGONFE", "12", 0}, {'d', "CODIGONFE", "12", 0},
        {'x', "CODIGONFE", "13", 0},
    };
    TNfeTxt2 quente;
    for (const auto& p : passos) {
        const qsizetype i = quente.Avulsa.Campos.indexOf(QLatin1String(p.coluna));
        ASSERT_GE(i, 0) << p.coluna;
        const QString valor = p.valor ? QString::fromUtf8(p.valor)
                                      : QString::fromRawData(reinterpret_cast<const QChar*>(bruto), p.tamanho);
        if (p.como == 'v') quente.Avulsa.Valores[i] = valor;
        else if (p.como == 'x') quente.Avulsa.AdicionaDadoXml("", p.coluna, p.valor);
        else quente.Avulsa.AdicionaDado(QLatin1String(p.coluna), valor);
        TNfeTxt2 frio;
        for (qsizetype c = 0; c < quente.Avulsa.Valores.size(); ++c) {
            const QString& v = quente.Avulsa.Valores[c];
            if (!v.isNull()) frio.Avulsa.Valores[c] = QString(v.constData(), v.size());
        }
        QStringList avisosQuente, avisosFrio;
        const std::vector<fb::Value> q = quente.Avulsa.ValoresGravados(avisosQuente);
        const std::vector<fb::Value> f = frio.Avulsa.ValoresGravados(avisosFrio);
        const char* o = p.valor ? p.valor : "<raw>";
        ASSERT_EQ(q.size(), f.size());
        for (size_t c = 0; c < q.size(); ++c)
            EXPECT_TRUE(q[c] == f[c]) << p.coluna << " " << o << " " << p.tamanho << ": " << quente.Avulsa.Campos[c]
                                      << " " << q[c].toString() << " " << f[c].toString();
        EXPECT_EQ(avisosQuente, avisosFrio) << p.coluna << " " << o;
    }
}

// Every row of a record without an ID column notes the Id of the note it
// belongs to, also when the rows of two notes follow each other.
TEST(XmlRecordConversions, RowsWithoutIdColumnNoteTheirOwnNotesId) {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    for (const char* id : {"NFE1", "NFE1", "NFE2"}) {
        ctx.IdInfNfeAtualXml = QString::fromUtf8(id);
        nfe.CobDup.AdicionaDado(QStringLiteral("nDup"), QStringLiteral("001"));
        nfe.CobDup.GravaDadosSql(sink);
        nfe.CobFat.GravaDadosSql(sink);
        nfe.Ide.GravaDadosSql(sink);
        EXPECT_EQ(nfe.Ide.PegaValor(QStringLiteral("ID")), QString::fromUtf8(id));
    }
    const QStringList esperado{"cpo: Id - vlr: NFE1", "cpo: Id - vlr: NFE1", "cpo: Id - vlr: NFE2"};
    EXPECT_EQ(nfe.CobDup.NaoPrevistos, esperado);
    EXPECT_EQ(nfe.CobFat.NaoPrevistos, esperado);
    EXPECT_TRUE(nfe.Ide.NaoPrevistos.isEmpty());
    ASSERT_EQ(sink.Linhas.size(), 9u);
}

TEST(XmlRecordConversions, StatementTextOfABillingRecord) {
    TNfeTxt2 nfe;
    TXmlTxtCobFat2& fat = nfe.CobFat;
    fat.AdicionaDado(QStringLiteral("CODIGONFE"), QStringLiteral("7"));
    fat.AdicionaDado(QStringLiteral("nFat"), QStringLiteral("12/A"));
    fat.AdicionaDado(QStringLiteral("vOrig"), QStringLiteral("150.5"));
    fat.MontaInsert(QStringLiteral("NFE123"));
    EXPECT_EQ(fat.LinhasSql, (QStringList{"INSERT INTO X320_FATURAS ( ", "CODIGONFE,", "nFat,", "vOrig,", "vDesc,", "vLiq",
                                          " ) values ( ", "7,", "'12/A',", "150.5,", "NULL,", "NULL", " ); "}));
    // A class without an ID column notes the note's Id it was offered.
    EXPECT_EQ(fat.NaoPrevistos, QStringList{"cpo: Id - vlr: NFE123"});
    // The identification record takes it into its ID column.
    nfe.Ide.MontaInsert(QStringLiteral("NFE123"));
    EXPECT_EQ(nfe.Ide.PegaValor(QStringLiteral("ID")), QStringLiteral("NFE123"));

    // The text output: the statement between blank lines, only with a stream.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    EXPECT_FALSE(fat.GravaDados());
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_TRUE(dialogos.shown()[0].text.contains(QStringLiteral("arquivo FILE* não foi aberto")));
    QString saida;
    QTextStream s(&saida);
    fat.ArquivoTexto = &s;
    EXPECT_TRUE(fat.GravaDados());
    s.flush();
    EXPECT_TRUE(saida.startsWith(QStringLiteral("\n\nINSERT INTO X320_FATURAS ( \r\nCODIGONFE,")));
    EXPECT_TRUE(saida.endsWith(QStringLiteral(" ); \n\n")));
}

// ============================================== prepared path against literal

TEST(XmlRecordConversions, PreparedRowsEqualTheRowsOfTheLiteralText) {
    Armazem a(QStringLiteral("PREPARADO.GDB"));
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    CriaArquivo(a.Caminho(QStringLiteral("LITERAL.GDB")));
    a.Localiza(QStringLiteral("LITERAL.GDB"));
    Tdmxmlfb2 literal;
    ASSERT_TRUE(literal.AbreBancoDeDados()) << literal.MensagemFalha;
    SinkArmazemXml sink(*a.xml);

    // Values chosen for the conversions the engine makes on insert: texts
    // into INTEGER columns, numbers into VARCHAR and INTEGER columns, dates
    // into DATE and VARCHAR columns, a decimal without integer part.
    struct Valor {
        const char* coluna;
        const char* valor;
    };
    struct Linha {
        TXmlBaseTxt2* registro;
        std::vector<Valor> valores;
    };
    TNfeTxt2 nfe;
    const Linha linhas[] = {
        {&nfe.Prod,
         {{"CODIGO", "1"}, {"CODIGONFE", "1"}, {"EMIT_CNPJ_CPF", "11222333000181"}, {"EMIT_UF", "BA"},
          {"DATAEMI", "2011-03-05"}, {"IDDET", "1"}, {"cProd", "A-1"}, {"nItem", "1"}, {"CFOP", "5102"},
          {"qCom", "1.123456"}, {"vUnCom", ".5"}, {"vProd", "10"}, {"nItemPed", "007"}, {"xProd", "O'NEIL"}}},
        {&nfe.ICMS00, {{"CODIGONFE", "1"}, {"IDDET", "1"}, {"orig", "0"}, {"CST", "00"}, {"modBC", "3"},
                       {"vBC", "100.00"}, {"pICMS", "17.5"}, {"vICMS", "17.50"}}},
        {&nfe.ICMSSN101, {{"CODIGONFE", "1"}, {"IDDET", "2"}, {"ORIG", "0"}, {"CSOSN", "101"}, {"PCREDSN", "1.25"}}},
        {&nfe.Ide, {{"CODIGONFE", "1"}, {"CodImportacao", "3"}, {"dEmi", "2011-03-05"}, {"dSaiEnt", ""}, {"nNF", "0012"}}},
        {&nfe.Avulsa, {{"CODIGONFE", "1"}, {"DEMI", "2011-12-31"}, {"VDAR", "150.00"}, {"DPAG", "2012-01-02"}}},
        {&nfe.DetDiAdi, {{"CODIGONFE", "1"}, {"CODIGODI", "4"}, {"nAdicao", "1"}, {"vDescDI", "0.10"}}},
        {&nfe.TranspRet, {{"CODIGONFE", "1"}, {"vServ", "80"}, {"CFOP", "5352"}, {"cMunFG", "2927408"}}},
        {&nfe.Emit, {{"CODIGONFE", "1"}, {"CNPJ", "11222333000181"}, {"CMUN", "2927408"}, {"XNOME", "\"ALFA\" LTDA"}}},
    };
    QStringList tabelas;
    for (const Linha& l : linhas) {
        l.registro->Limpa();
        for (const Valor& v : l.valores)
            l.registro->AdicionaDado(QLatin1String(v.coluna), QString::fromUtf8(v.valor));
        ASSERT_TRUE(l.registro->GravaDadosSql(sink)) << l.registro->NomeTabela;
        l.registro->MontaLinhasSql();
        literal.EnviaComandoTexto(l.registro->LinhasSql.join(QStringLiteral("\r\n")));
        tabelas << l.registro->NomeTabela;
    }
    a.xml->FechaBancoDeDados();
    literal.FechaBancoDeDados();
    for (const QString& t : tabelas) {
        const QString sql = QStringLiteral("SELECT * FROM ") + t;
        const QStringList preparado = Linhas(a.Caminho(QStringLiteral("PREPARADO.GDB")), sql);
        EXPECT_EQ(preparado.size(), 1) << t;
        EXPECT_EQ(preparado, Linhas(a.Caminho(QStringLiteral("LITERAL.GDB")), sql)) << t;
    }
    // What the engine made of them, worked out by hand.
    EXPECT_EQ(Linhas(a.Caminho(QStringLiteral("PREPARADO.GDB")),
                     QStringLiteral("SELECT DATAEMI, CFOP, QCOM, VUNCOM, VPROD, NITEMPED, XPROD FROM X111_PROD")),
              QStringList{"05/03/2011|5102|1,123456|0,5|10|007|O NEIL"});
    EXPECT_EQ(Linhas(a.Caminho(QStringLiteral("PREPARADO.GDB")),
                     QStringLiteral("SELECT ORIG, CST, MODBC FROM X151_ICMS00")),
              QStringList{"0|0|3"});
    EXPECT_EQ(Linhas(a.Caminho(QStringLiteral("PREPARADO.GDB")),
                     QStringLiteral("SELECT DEMI, DSAIENT, NNF FROM X001_IDE")),
              QStringList{"03/05/2011||0012"});
    EXPECT_EQ(Linhas(a.Caminho(QStringLiteral("PREPARADO.GDB")), QStringLiteral("SELECT VDESCDI FROM X113_PROD_DI_ADI")),
              QStringList{"0.10"});
}

// ================================================================ clearing

TEST(XmlNoteAggregate, ClearingKeepsNamesAndEmptiesNoteAndItemRecords) {
    TNfeTxt2 nfe;
    EXPECT_EQ(nfe.Registro(1).NomeTabela, QStringLiteral("X001_IDE"));
    EXPECT_TRUE(nfe.Registro(41).NomeTabela.isEmpty());
    EXPECT_EQ(&nfe.Registro(8), &nfe.Entrega);
    EXPECT_EQ(&nfe.Registro(25), &nfe.ICMS20);

    // A first file with entrega: the second file, read after Limpa, finds
    // the delivery record empty.
    nfe.Entrega.AdicionaDado(QStringLiteral("XMUN"), QStringLiteral("SALVADOR"));
    nfe.Limpa();
    EXPECT_EQ(nfe.Entrega.PegaValor(QStringLiteral("XMUN")), QString());
    EXPECT_EQ(nfe.Entrega.NomeTabela, QStringLiteral("X022_ENTREGA"));

    // Three items, only the first with a DI, the first with ICMS20 and the
    // second with ICMS00: each later item starts without the earlier's.
    nfe.DetDi.AdicionaDado(QStringLiteral("nDI"), QStringLiteral("123"));
    nfe.DetDiAdi.AdicionaDado(QStringLiteral("nAdicao"), QStringLiteral("1"));
    nfe.ICMS20.AdicionaDado(QStringLiteral("PREDBC"), QStringLiteral("10"));
    nfe.Emit.AdicionaDado(QStringLiteral("XNOME"), QStringLiteral("ALFA"));
    nfe.LimpaItem();
    EXPECT_EQ(nfe.DetDi.PegaValor(QStringLiteral("nDI")), QString());
    EXPECT_EQ(nfe.DetDiAdi.PegaValor(QStringLiteral("nAdicao")), QString());
    EXPECT_EQ(nfe.ICMS20.PegaValor(QStringLiteral("PREDBC")), QString());
    // The note's records outlive the items.
    EXPECT_EQ(nfe.Emit.PegaValor(QStringLiteral("XNOME")), QStringLiteral("ALFA"));
    for (int n = 41; n <= 54; ++n)
        for (const QString& v : nfe.Registro(n).Valores) EXPECT_TRUE(v.isEmpty()) << n;
}

TEST(XmlNoteAggregate, RepeatedGroupsStartEachOccurrenceEmpty) {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(1);
    ctx.AtribuiArquivoAtualXml(QStringLiteral("/xml"), QStringLiteral("a.xml"));
    // Two dup, the second without dVenc.
    nfe.CobDup.AdicionaDado(QStringLiteral("nDup"), QStringLiteral("001"));
    nfe.CobDup.AdicionaDado(QStringLiteral("dVenc"), QStringLiteral("2011-04-05"));
    nfe.CobDup.AdicionaDado(QStringLiteral("vDup"), QStringLiteral("50.00"));
    ctx.GravaCobrDupNfe();
    nfe.CobDup.AdicionaDado(QStringLiteral("nDup"), QStringLiteral("002"));
    nfe.CobDup.AdicionaDado(QStringLiteral("vDup"), QStringLiteral("50.00"));
    ctx.GravaCobrDupNfe();
    // Three vol: the second without marca, the third with marca only.
    nfe.TranspVol.AdicionaDado(QStringLiteral("qVol"), QStringLiteral("1"));
    nfe.TranspVol.AdicionaDado(QStringLiteral("marca"), QStringLiteral("ACME"));
    ctx.GravaTranspVolNfe();
    nfe.TranspVol.AdicionaDado(QStringLiteral("qVol"), QStringLiteral("2"));
    ctx.GravaTranspVolNfe();
    nfe.TranspVol.AdicionaDado(QStringLiteral("marca"), QStringLiteral("ZETA"));
    ctx.GravaTranspVolNfe();
    // Two DI of one item, the second without its place of clearance.
    ctx.ProximoItemXml();
    ctx.ProximoDiXml();
    nfe.DetDi.AdicionaDado(QStringLiteral("nDI"), QStringLiteral("11"));
    nfe.DetDi.AdicionaDado(QStringLiteral("xLocDesemb"), QStringLiteral("SANTOS"));
    ctx.GravaDetProdNfeDI();
    ctx.ProximoDiXml();
    nfe.DetDi.AdicionaDado(QStringLiteral("nDI"), QStringLiteral("12"));
    ctx.GravaDetProdNfeDI();

    auto coluna = [&](const char* tabela, const char* col) {
        QStringList l;
        for (const auto* linha : sink.DaTabela(QLatin1String(tabela))) {
            const fb::Value v = linha->Valor(QLatin1String(col));
            l << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        return l;
    };
    EXPECT_EQ(coluna("X321_DUPLICATAS", "dVenc"), (QStringList{"04/05/2011", "<null>"}));
    EXPECT_EQ(coluna("X321_DUPLICATAS", "nDup"), (QStringList{"001", "002"}));
    EXPECT_EQ(coluna("X315_TRANSP_VOL", "marca"), (QStringList{"ACME", "<null>", "ZETA"}));
    EXPECT_EQ(coluna("X315_TRANSP_VOL", "qVol"), (QStringList{"1", "2", "<null>"}));
    EXPECT_EQ(coluna("X112_PROD_DI", "xLocDesemb"), (QStringList{"SANTOS", "<null>"}));
    EXPECT_EQ(coluna("X112_PROD_DI", "CODIGO"), (QStringList{"1", "2"}));
}

}  // namespace
