// The service-order file without a database: how a line splits, the record
// codes and captions, which import writes which code, how each conversion
// reads a field, what a writer does with a line (skip, refuse, fall back),
// and the verification's summary and detail.

#include "TestSupport.h"
#include "common/TrocaCaracteres.h"
#include "imports/os/ArquivoOs.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each case pairs a raw line with its fields and with whether it ran out inside quotes. In
// `1,"ab""c` the doubled quote gives one quote character and the line ends with the field still
// open, so the result is {1, ab"c} and open. In `1,"ab"` the last quote closes the field. A comma
// as the very last character adds an empty field, while a comma followed by blanks adds none,
// which changes the field count the writers check.
TEST(OsLineSplitting, QuotesCommasBlanksAndEmptyFieldsGiveTheFieldsOfTheLine) {
    struct Caso {
        const char* nome;
        // A QString and not a C string, because two of the cases carry a NUL character, which
        // would end a C string early.
        QString linha;
        QStringList campos;
        // Whether the line ends inside a quoted field.
        bool aberta = false;
    };
    const Caso casos[] = {
        {"quoted field holding a comma", QStringLiteral("\"2022\",1,\"FISCALIZACAO, ROTINA\",1,5"),
         {"2022", "1", "FISCALIZACAO, ROTINA", "1", "5"}},
        {"unquoted blank ends the field", QStringLiteral("\"2312\",11,ABC DEF"), {"2312", "11", "ABC", "DEF"}},
        {"blanks around fields and commas", QStringLiteral("  \"2312\" , 12 , \"COM BRANCOS\"  "),
         {"2312", "12", "COM BRANCOS"}},
        {"two commas give an empty field", QStringLiteral("\"2032\",5002,,\"2011-01-01\""),
         {"2032", "5002", "", "2011-01-01"}},
        {"doubled quote inside a quoted field", QStringLiteral("\"A\"\"B\",C"), {"A\"B", "C"}},
        {"empty quoted field", QStringLiteral("\"\",x"), {"", "x"}},
        {"comma at the very end leaves an empty field", QStringLiteral("1,"), {"1", ""}},
        {"comma then blanks at the end leave none", QStringLiteral("1, "), {"1"}},
        {"tab between fields", QStringLiteral("1\t2"), {"1", "2"}},
        {"unclosed quote runs to the end", QStringLiteral("\"abc, d"), {"abc, d"}, true},
        {"unclosed after a doubled quote", QStringLiteral("1,\"ab\"\"c"), {"1", "ab\"c"}, true},
        {"a quote closing the line closes the field", QStringLiteral("1,\"ab\""), {"1", "ab"}},
        {"a lone quote at the end opens an empty field", QStringLiteral("1,\""), {"1", ""}, true},
        {"a NUL inside a quoted field cuts it without leaving it open",
         QStringLiteral("1,\"ab") + QChar(u'\0') + QStringLiteral("c\""), {"1", "ab"}},
        {"doubled quotes at both ends of a quoted field", QStringLiteral("\"\"\"ab\"\"cd\"\"\",x"), {"\"ab\"cd\"", "x"}},
        {"text right after a closing quote is a field of its own", QStringLiteral("\"a\"b,c"), {"a", "b", "c"}},
        {"a NUL character ends the line", QStringLiteral("a,b") + QChar(u'\0') + QStringLiteral(",c"), {"a", "b"}},
        {"empty line", QString(), {}},
        {"blank line", QStringLiteral("   \t "), {}},
    };
    for (const Caso& c : casos) {
        // Starts as the opposite of the expected answer, so a call that never sets the flag fails
        // in both the open and the closed cases.
        bool aberta = !c.aberta;
        EXPECT_EQ(SeparaCamposOs(c.linha, &aberta), c.campos) << c.nome;
        // Reads the flag set by the call on the line before, so the two checks must stay in this
        // order.
        EXPECT_EQ(aberta, c.aberta) << c.nome;
    }
}

// A blank, a comma or a quote makes a field quoted, and a quote inside it is doubled: x"y becomes
// "x""y". An empty field stays bare, so one in last place shows as a comma right before the
// closing brace.
TEST(OsLineSplitting, HeaderProgressLineQuotesOnlyFieldsThatNeedIt) {
    EXPECT_EQ(TextoCabecalhoOs({"2021", "codigo", "tem branco", "a,b", "x\"y", ""}),
              QStringLiteral("{2021,codigo,\"tem branco\",\"a,b\",\"x\"\"y\",}"));
    // An apostrophe alone does not call for quotes.
    EXPECT_EQ(TextoCabecalhoOs({"1000", "VERSAO 2.1", "V'2"}), QStringLiteral("{1000,\"VERSAO 2.1\",V'2}"));
}

// Every line of bytes as the reader gives it, with the reader's notes.
struct Leitura {
    QStringList linhas;
    QStringList nulos;
    // Lines count from 1, so the starting 0 cannot be mistaken for a line.
    int primeiraUtf8 = 0;
};

// Puts the bytes in a real file and reads it to its end, since the reader takes a path. With no
// text given the view is empty and the one-argument Proxima is used; otherwise the form that looks
// for the text in each line. All that the tests compare is copied into the result, because the
// folder goes away on return.
Leitura Le(const QByteArray& bytes, QByteArrayView trecho = {}) {
    // Declared first so that it is destroyed last: the folder is removed only after the reader and
    // the file declared below it are gone, which matters on Windows, where an open file cannot be
    // deleted.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("x.OS"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // Closing flushes what QFile still buffers; the reader opens the same path next and would
    // otherwise miss those bytes.
    f.close();
    LeitorArquivoOs leitor(caminho);
    Leitura r;
    QString linha;
    while (trecho.isEmpty() ? leitor.Proxima(linha) : leitor.Proxima(linha, trecho)) {
        r.linhas << linha;
        // The reader's number must follow the count of lines handed out, counting from 1,
        // including lines that come back empty because they lack the text asked for. It is an
        // EXPECT because a fatal assertion needs a function returning void.
        EXPECT_EQ(leitor.NumeroLinha(), r.linhas.size());
    }
    // The notes are taken after the loop, once every line has gone through the reader.
    r.nulos = leitor.LinhasComNulo();
    r.primeiraUtf8 = leitor.PrimeiraLinhaUtf8();
    return r;
}

// A pair of CR and LF in either order is one line end, so "a\n\rb\n\r" has two lines and no empty
// one between them. In "\n\r\nx\n" either way of pairing leaves two empty lines before x. In the
// code page case the byte C3 is followed by a plain O, which is not valid UTF-8, so the line is
// read as Windows-1252, where C3 is Ã and 80 is €.
TEST(OsFileReading, LinesEndsCodesAndNotesOfTheBytes) {
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"CR LF and LF alike", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"a lone CR ends a line as LF does", "a\rb\r\nc\rd", {"a", "b", "c", "d"}},
        {"LF then CR are one line end, as CR LF", "a\n\rb\n\r", {"a", "b"}},
        {"a last line without its end counts", "a\nb", {"a", "b"}},
        {"empty lines count, none after the last end", "\n\r\nx\n", {"", "", "x"}},
        {"a last CR goes", "a\r", {"a"}},
        {"empty file", "", {}},
        {"Windows code page", "S\xC3O \x80\n", {QString::fromUtf8("SÃO €")}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.bytes).linhas, c.linhas) << c.nome;

    // A line longer than any reading block comes whole, and so does the
    // line after it.
    const QByteArray longa(3 * 1024 * 1024 + 17, 'x');
    // The long line has 3,145,745 bytes, an odd number, so its end does not fall on the edge of a
    // block whose size is a power of two. The short lines around it show that nothing is lost or
    // left over on either side.
    const Leitura l = Le("1\n" + longa + "\r\n2");
    ASSERT_EQ(l.linhas.size(), 3);
    EXPECT_EQ(l.linhas.at(1).size(), longa.size());
    EXPECT_EQ(l.linhas.at(2), QStringLiteral("2"));

    // A NUL byte is named with its line; a line of valid UTF-8 is read as
    // UTF-8 and the first such line is kept.
    const Leitura u = Le(QByteArray("a\n", 2) + QByteArray("b\0c\n", 4) + "S\xC3\x83O\nS\xC3\x83O\n");
    // The explicit lengths in the input keep the NUL, at which a QByteArray made from a bare
    // literal would stop. The reader hands the line over whole, with the NUL and the text after
    // it; it is the splitting into fields that stops there.
    EXPECT_EQ(u.linhas, QStringList({"a", QStringLiteral("b") + QChar(u'\0') + QStringLiteral("c"), QString::fromUtf8("SÃO"),
                                     QString::fromUtf8("SÃO")}));
    // Positions count from 1 in the line: in b, NUL, c the NUL is the second byte.
    EXPECT_EQ(u.nulos, QStringList{QStringLiteral("linha 2: byte NUL na posição 2; o texto da linha depois dele não foi lido")});
    EXPECT_EQ(u.primeiraUtf8, 3);

    // Asked for lines holding a text, the others come back empty, still
    // counted.
    EXPECT_EQ(Le("\"2032\",1\n\"2042\",1\n\"2032\",2", "2032").linhas,
              QStringList({"\"2032\",1", "", "\"2032\",2"}));
}

// The sizes are fixed numbers, so adding or removing a code means changing them here as well. An
// accepted code need not be a record code: 2401 is accepted but is not in the list of records.
TEST(OsRecordCodes, AcceptedKnownAndHeadingCodesAndTheirCaptions) {
    const QStringList& aceitos = CodigosAceitosOs();
    EXPECT_EQ(aceitos.size(), 118);
    EXPECT_EQ(aceitos.first(), QStringLiteral("1000"));
    for (const char* c : {"2021", "2022", "2029", "2392", "2401", "2402", "2409"}) EXPECT_TRUE(CodigoAceitoOs(c)) << c;
    // The comparison is exact: "2021 " with a blank after it is refused and not trimmed.
    for (const char* c : {"2019", "2023", "2411", "3000", "0000", "2021 ", ""}) EXPECT_FALSE(CodigoAceitoOs(c)) << c;
    EXPECT_EQ(CodigosRegistrosOs().size(), 115);
    EXPECT_TRUE(CodigosRegistrosOs().contains(QStringLiteral("2399")));
    EXPECT_FALSE(CodigosRegistrosOs().contains(QStringLiteral("2401")));
    EXPECT_EQ(CodigosCabecalhosOs().size(), 38);
    EXPECT_EQ(CodigosCabecalhosOs().first(), QStringLiteral("2021"));
    EXPECT_EQ(CodigosCabecalhosOs().last(), QStringLiteral("2391"));
    ASSERT_EQ(TitulosRegistrosOs().size(), 38);
    // Captions stand in the order of the headings. In steps of ten from 2021, 2281 falls at (2281
    // - 2021) / 10 = 26, and 2391 at 37, the last of the 38.
    EXPECT_EQ(TitulosRegistrosOs().at(26), QStringLiteral("2281 - roteiro_sugerido_ord_serv_ctb"));

    struct Caso {
        const char* codigo;
        const char* titulo;
    };
    const Caso casos[] = {{"2032", "2031 - ordem_servico"}, {"2039", "2031 - ordem_servico"},
                          {"2399", "2391 - roteiro_cargo"}, {"2401", ""},
                          {"1000", ""},                     {"2151", "2151 - condicao_contrb"}};
    // In these cases a record takes the caption of the heading that shares its first three digits,
    // so 2032 and 2039 both give that of 2031, and a heading gives its own. Codes under no
    // heading, such as 1000 and 2401, give an empty text.
    for (const Caso& c : casos) EXPECT_EQ(TituloRegistroOs(c.codigo), QString::fromUtf8(c.titulo)) << c.codigo;
}

// One table can be fed by a different code in each import: OS_SUGESTAO_FISCAL comes from 2332 in
// the main one and from 2102 in the full one. Giving both codes to one import would mix two
// sources in the table.
TEST(OsRecordCodes, EachImportWritesAndListsItsOwnCodes) {
    struct Caso {
        const char* codigo;
        const char* principal;  // table the main import writes, "" none
        const char* completa;   // table the full import writes
    };
    const Caso casos[] = {
        {"2022", "OS_TIPO_ACAO_FISCAL", "OS_TIPO_ACAO_FISCAL"},
        {"2332", "OS_SUGESTAO_FISCAL", ""},
        {"2102", "", "OS_SUGESTAO_FISCAL"},
        {"2052", "OS_UNIDADESERVICO", ""},
        {"2072", "", "OS_FERIADOS"},
        {"2122", "", ""},
        {"2322", "", ""},
        {"2062", "", ""},
        {"2202", "", ""},
        {"2392", "", "OS_ROTEIRO_CARGOS"},
        {"2401", "", ""},
        {"2021", "", ""},
    };
    for (const Caso& c : casos) {
        const GravadorOs* p = GravadorOsDoCodigo(c.codigo, ImportacaoOsTipo::Principal);
        const GravadorOs* f = GravadorOsDoCodigo(c.codigo, ImportacaoOsTipo::Completa);
        // A code without a writer gives a null pointer, turned here into a null QString, which
        // compares equal to the empty text of the table above.
        EXPECT_EQ(p ? QString::fromLatin1(p->tabela) : QString(), QString::fromLatin1(c.principal)) << c.codigo;
        EXPECT_EQ(f ? QString::fromLatin1(f->tabela) : QString(), QString::fromLatin1(c.completa)) << c.codigo;
    }
    // The main import lists the headings of the tables it takes and of two
    // it does not write; the full import lists every heading.
    for (const char* c : {"2021", "2121", "2321", "2351"}) EXPECT_TRUE(CabecalhoListadoOs(ImportacaoOsTipo::Principal, c)) << c;
    // 2071 and 2101 are the headings of 2072 and 2102, which the main import does not write.
    for (const char* c : {"2061", "2071", "2101", "2391"}) EXPECT_FALSE(CabecalhoListadoOs(ImportacaoOsTipo::Principal, c)) << c;
    for (const char* c : {"2061", "2391", "2021"}) EXPECT_TRUE(CabecalhoListadoOs(ImportacaoOsTipo::Completa, c)) << c;
    // 2401 is accepted in a file but is no heading, so even the import that lists them all leaves
    // it out.
    EXPECT_FALSE(CabecalhoListadoOs(ImportacaoOsTipo::Completa, "2401"));
}

// How a value reads back: its kind and text.
QString Descreve(const fb::Value& v) {
    // The kind goes before the text so that values that look alike stay apart: an integer 7 is "I
    // 7", a decimal 7 is "N 7e0", and a NULL differs from an empty text, "T []".
    if (v.isNull()) return QStringLiteral("NULL");
    const auto& s = v.storage();
    if (const auto* i = std::get_if<int64_t>(&s)) return QStringLiteral("I %1").arg(*i);
    // A decimal is a whole number and a power of ten: 1,5 is held as 15 with scale -1 and shows as
    // 15e-1.
    if (const auto* d = std::get_if<fb::Decimal>(&s)) return QStringLiteral("N %1e%2").arg(d->value).arg(d->scale);
    // The brackets make blanks at either end visible in a comparison.
    if (const auto* t = std::get_if<QString>(&s)) return QStringLiteral("T [") + *t + QLatin1Char(']');
    if (const auto* d = std::get_if<QDate>(&s)) return QStringLiteral("D ") + d->toString(QStringLiteral("dd/MM/yyyy"));
    return QStringLiteral("?");
}

// Turns a refusal into text, so that one expected column serves for values and for errors. Only
// ErroArquivoOs is caught; another exception escapes and fails the test.
QString Converte(char c, const QString& campo) {
    try {
        return Descreve(ValorCampoOs(c, campo));
    } catch (const ErroArquivoOs& e) {
        return QStringLiteral("ERRO ") + e.message();
    }
}

// N drops blanks and # and reads a comma as the decimal mark. Its limit is 18 digits without
// leading zeros, so 000123456789012345678 passes and a 19-digit number does not. T trims before it
// removes #, which is why "# A" keeps its inner blank, and it turns an apostrophe into a blank. D
// wants year first and a date that exists. Q changes nothing, and its empty field is an empty text
// where the other three give NULL.
TEST(OsFieldConversions, NumbersTextsDatesAndVerbatimFieldsReadAsTheWritersStoreThem) {
    struct Caso {
        char conversao;
        QString campo;
        QString esperado;
    };
    const QString recusa = QStringLiteral("ERRO SqlValor: o valor '1a' não é um número");
    const Caso casos[] = {
        {'N', "1,5", "N 15e-1"},
        {'N', " #12# ", "N 12e0"},
        {'N', "007", "N 7e0"},
        {'N', "-3", "N -3e0"},
        {'N', "0,05", "N 5e-2"},
        {'N', "", "NULL"},
        {'N', "   ", "NULL"},
        {'N', "NULL", "NULL"},
        {'N', "1a", recusa},
        {'N', "0", "N 0e0"},
        {'N', "000", "N 0e0"},
        {'N', "123456789012345678", "N 123456789012345678e0"},
        {'N', "000123456789012345678", "N 123456789012345678e0"},
        {'N', "1234567890123456789", "ERRO o valor '1234567890123456789' excede o limite numérico"},
        {'T', "D'AGUA", "T [D AGUA]"},
        {'T', " #X# ", "T [X]"},
        {'T', "", "NULL"},
        {'T', "NULL", "NULL"},
        {'T', "NUL", "T [NUL]"},
        {'T', "A#B", "T [AB]"},
        {'T', "\tX", "T [X]"},
        {'T', "# A", "T [ A]"},
        {'D', "2012-03-15", "D 15/03/2012"},
        {'D', "#2012-03-15#", "D 15/03/2012"},
        {'D', "", "NULL"},
        {'D', "2012-3-15", "D 15/03/2012"},
        {'D', "0000-01-01",
         "ERRO erro rotina GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data 0000-01-01 não pode ser "
         "convertido para formato firebird"},
        {'D', "2012-13-01",
         "ERRO erro rotina GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data 2012-13-01 não pode ser "
         "convertido para formato firebird"},
        {'D', "05/03/2012",
         "ERRO erro rotina GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data 05/03/2012 não pode ser "
         "convertido para formato firebird"},
        {'D', "2012-02-30",
         "ERRO erro rotina GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data 2012-02-30 não pode ser "
         "convertido para formato firebird"},
        {'Q', "", "T []"},
        {'Q', " D'OESTE ", "T [ D'OESTE ]"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Converte(c.conversao, c.campo), c.esperado) << c.conversao << " [" << c.campo.toStdString() << "]";
    // The literals of the failure log.
    EXPECT_EQ(LiteralCampoOs('Q', QStringLiteral("D'OESTE")), QStringLiteral("'D''OESTE'"));
    // The log's date literal is month first, unlike the day-first form Descreve prints for the
    // same date.
    EXPECT_EQ(LiteralCampoOs('D', QStringLiteral("2012-03-15")), QStringLiteral("'03/15/2012'"));
    EXPECT_EQ(LiteralCampoOs('T', QStringLiteral("")), QStringLiteral("NULL"));
    // The batch code comes first and the field's own text follows: 007 is shown as it stands
    // although it is stored as 7. The field beyond the last column is dropped.
    EXPECT_EQ(TextoComandoOs(*GravadorOsDoCodigo("2052", ImportacaoOsTipo::Principal),
                             {"2052", "007", "UNIDADE CENTRO", "extra"}, 7),
              QStringLiteral("INSERT INTO OS_UNIDADESERVICO\n(CODIGOIMP, CODIGO, DESCRICAO) VALUES ( 7, 007, 'UNIDADE CENTRO');"));
    // The statement can still be written for a line that failed: a refused value goes between
    // angle brackets and a missing field is named by its number, the record code being field 0.
    EXPECT_EQ(TextoComandoOs(*GravadorOsDoCodigo("2022", ImportacaoOsTipo::Principal), {"2022", "1a", "X"}, 3),
              QStringLiteral("INSERT INTO OS_TIPO_ACAO_FISCAL\n(CODIGOIMP, CODIGO, DESCRICAO, CAMPO1, CAMPO2) VALUES ( 3, "
                             "<1a>, 'X', <campo 3 ausente>, <campo 4 ausente>);"));
}

// Only for codes the main import writes: for others the lookup gives a null pointer, which must
// not be dereferenced.
const GravadorOs& Gravador(const char* codigo) { return *GravadorOsDoCodigo(codigo, ImportacaoOsTipo::Principal); }

// The table name comes first, then the values in column order. The batch code leads them as an
// integer, which is why each expected row starts with "I".
QStringList Valores(const SinkMemoriaOs::Linha& l) {
    QStringList r{l.tabela};
    for (const fb::Value& v : l.valores) r << Descreve(v);
    return r;
}

// Which field holds the order depends on the writer: 2172 looks at field 2, so an imported number
// in field 1 does not stop it. The comparison is between texts, without trimming, so " 5001" does
// not match 5001. The 24 empty strings bring the 2172 lines to 27 fields, the code and its 26
// columns.
TEST(OsWriters, OrdersAlreadyImportedAreSkippedOnTheWritersOwnField) {
    struct Caso {
        const char* nome;
        const char* codigo;
        QStringList campos;
        QSet<QString> jaImportadas;
        bool escrita;
    };
    const Caso casos[] = {
        {"2032 of an imported order", "2032", {"2032", "5001", "", "", "", "", ""}, {"5001"}, false},
        {"2032 with an empty list", "2032", {"2032", "5001", "", "", "", "", ""}, {}, true},
        {"2172 whose field 2 is imported", "2172", QStringList{"2172", "290000001", "5001"} + QStringList(24), {"5001"}, false},
        {"2172 whose field 1 only is imported", "2172", QStringList{"2172", "5001", "5002"} + QStringList(24), {"5001"}, true},
        {"the field is compared as it stands", "2252", {"2252", " 5001", "1"}, {"5001"}, true},
        {"a writer without a skip field", "2022", {"2022", "5001", "X", "1", "2"}, {"5001"}, true},
    };
    for (const Caso& c : casos) {
        SinkMemoriaOs sink;
        // The result is true when the row went to the sink and false when the line was skipped; a
        // skip is not an error.
        EXPECT_EQ(EscreveRegistroOs(Gravador(c.codigo), c.campos, 9, c.jaImportadas, sink), c.escrita) << c.nome;
        EXPECT_EQ(sink.linhas.size(), c.escrita ? 1u : 0u) << c.nome;
    }
}

TEST(OsWriters, ARowIsTheBatchCodeAndTheColumnsInOrderExtraFieldsIgnored) {
    SinkMemoriaOs sink;
    QStringList avisos;
    ASSERT_TRUE(EscreveRegistroOs(Gravador("2312"), {"2312", "10", "LONGA", "resto", "mais"}, 4, {}, sink, &avisos));
    ASSERT_TRUE(EscreveRegistroOs(Gravador("2332"), {"2332", "78", "", "TO"}, 4, {}, sink, &avisos));
    // Field 5 of 2042 is its end of period; without it field 4 stands in.
    ASSERT_TRUE(EscreveRegistroOs(Gravador("2042"), {"2042", "5001", "3", "2012-03-15", "2011-01-01", "2011-12-31"}, 4, {},
                                  sink, &avisos));
    // Checked before the short 2042 line goes in, so the one note expected at the end can come
    // only from that line.
    EXPECT_TRUE(avisos.isEmpty());
    ASSERT_TRUE(EscreveRegistroOs(Gravador("2042"), {"2042", "5002", "1,5", "2012-03-16", "2011-02-01"}, 4, {}, sink, &avisos));
    ASSERT_EQ(sink.linhas.size(), 4u);
    EXPECT_EQ(Valores(sink.linhas[0]), QStringList({"OS_JUSTIFICA_ROTEIRO", "I 4", "N 10e0", "T [LONGA]"}));
    // The empty town is stored as an empty text and not as NULL, since this column is taken as it
    // stands.
    EXPECT_EQ(Valores(sink.linhas[1]), QStringList({"OS_SUGESTAO_FISCAL", "I 4", "N 78e0", "T []", "T [TO]"}));
    EXPECT_EQ(Valores(sink.linhas[2]), QStringList({"OS_ORDEM_DE_SERVICO_2", "I 4", "N 5001e0", "N 3e0", "D 15/03/2012",
                                                    "D 01/01/2011", "D 31/12/2011"}));
    // Field 4 fills both the start and the end of the period, so the two dates are equal.
    EXPECT_EQ(Valores(sink.linhas[3]), QStringList({"OS_ORDEM_DE_SERVICO_2", "I 4", "N 5002e0", "N 15e-1", "D 16/03/2012",
                                                    "D 01/02/2011", "D 01/02/2011"}));
    EXPECT_EQ(avisos, QStringList({"PERIODO_FIM lido do campo 4: a linha não tem o campo 5"}));
}

// A text the store's code page cannot hold goes to the sink with "?" only
// where the change is noted, and is noted only for a row that went to it.
TEST(OsWriters, ATextTheStoreLacksBecomesQuestionMarksWhereTheChangeIsNotedAndOnlyForARowWritten) {
    struct Caso {
        const char* nome;
        const char* codigo;
        QStringList campos;
        QSet<QString> jaImportadas;
        // When false the writer gets a null pointer and the text reaches the sink unchanged, Ω
        // included.
        bool anota;        // trocas given
        QStringList linha; // the row as the sink got it; empty: none
        QStringList avisos;
    };
    const Caso casos[] = {
        {"a text field", "2022", {"2022", "1", "A Ω B \U0001F600", "1", "2"}, {}, true,
         {"OS_TIPO_ACAO_FISCAL", "I 9", "N 1e0", "T [A ? B ?]", "N 1e0", "N 2e0"},
         {QStringLiteral("linha 7, campo DESCRICAO: \"Ω\", \"\U0001F600\" gravados como \"?\"")}},
        {"fields taken as they stand", "2332", {"2332", "77", "≥X", "T≥"}, {}, true,
         {"OS_SUGESTAO_FISCAL", "I 9", "N 77e0", "T [?X]", "T [T?]"},
         {QStringLiteral("linha 7, campo MUNICIPIO: \"≥\" gravado como \"?\""),
          QStringLiteral("linha 7, campo UF: \"≥\" gravado como \"?\"")}},
        {"no one to note it", "2022", {"2022", "1", "A Ω B", "1", "2"}, {}, false,
         {"OS_TIPO_ACAO_FISCAL", "I 9", "N 1e0", "T [A Ω B]", "N 1e0", "N 2e0"}, {}},
        {"a line skipped", "2252", {"2252", "5001", "301"}, {"5001"}, true, {}, {}},
        {"a later field refused", "2022", {"2022", "1", "A Ω B", "1a", "2"}, {}, true, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SinkMemoriaOs sink;
        Rotinasgerais::TrocasCaracteres trocas;
        // The case with a refused later field throws. The exception is dropped here because the
        // checks that follow cover that case too: no row in the sink and no note, although the
        // field with Ω came before the refused one.
        try {
            EscreveRegistroOs(Gravador(c.codigo), c.campos, 9, c.jaImportadas, sink, nullptr, c.anota ? &trocas : nullptr,
                              QStringLiteral("linha 7"));
        } catch (const ErroArquivoOs&) {
        }
        // A skipped or refused line leaves the sink empty, which stands for the empty expected
        // row.
        EXPECT_EQ(sink.linhas.empty() ? QStringList() : Valores(sink.linhas.front()), c.linha);
        EXPECT_EQ(trocas.Avisos(), c.avisos);
    }
}

// The count in the message includes the record code, and field numbers start after it: a 2022 line
// with 3 fields lacks field 3, CAMPO1. For 2042 a missing field 4 is an error, while a missing
// field 5 is replaced by field 4. The 2172 line fails at field 2, the one its skip test reads,
// although no order is given as imported.
TEST(OsWriters, ALineAWriterCannotUseFailsWithTheWritersTextAndField) {
    struct Caso {
        const char* codigo;
        QStringList campos;
        QString mensagem;
        int campo;
    };
    const Caso casos[] = {
        {"2022", {"2022", "1", "X"},
         "erro em TFrImportaOs::AtribuiTipoAcaoFiscal --> registro com 3 campos: falta o campo 3 (CAMPO1)", 3},
        {"2022", {"2022", "1a", "X", "1", "2"},
         "erro em TFrImportaOs::AtribuiTipoAcaoFiscal --> campo 1 (CODIGO): SqlValor: o valor '1a' não é um número", 1},
        {"2042", {"2042", "5003", "1", "05/03/2012", "2011-01-01", "2011-12-31"},
         "erro em TFrImportaOs::AtribuiOrdemDeServico2 --> campo 3 (DATA): erro rotina "
         "GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data 05/03/2012 não pode ser convertido para "
         "formato firebird",
         3},
        {"2042", {"2042", "5003", "1", "2012-03-15"},
         "erro em TFrImportaOs::AtribuiOrdemDeServico2 --> registro com 4 campos: falta o campo 4 (PERIODO_INI)", 4},
        {"2172", {"2172", "1"}, "erro em TFrImportaOs::AtribuiContribInscrito2 --> registro com 2 campos: falta o campo 2", 2},
    };
    for (const Caso& c : casos) {
        SinkMemoriaOs sink;
        try {
            EscreveRegistroOs(Gravador(c.codigo), c.campos, 1, {}, sink);
            // Reached only if the writer accepted the line; without it a case that stops failing
            // would pass unseen.
            ADD_FAILURE() << "no failure for " << c.mensagem.toStdString();
        } catch (const ErroArquivoOs& e) {
            EXPECT_EQ(e.message(), c.mensagem);
            EXPECT_EQ(e.Campo, c.campo) << c.mensagem.toStdString();
        }
        // A row goes to the sink whole or not at all, even when the fields before the bad one were
        // good.
        EXPECT_TRUE(sink.linhas.empty());
    }
}

TEST(OsVerification, SummaryAndDetailOfAFile) {
    QStringList resumo, detalhe;
    const QString arquivo = testsupport::fixturePath(QStringLiteral("os/verificacao.OS"));
    // An empty answer means success; a failure comes back as its text.
    ASSERT_EQ(VerificaArquivoOs(arquivo, resumo, detalhe), QString());
    const QStringList resumoEsperado = {
        "    DADOS DO ARQUIVO:",
        "    CODIGO DO REGISTRO: 1000",
        "    VERSAO 1: V1",
        "    VERSÃO 2: V2",
        "    DATA E HORA: 15/03/2012 10:20:30",
        "    QUANTIDADE: 3",
        "",
        "",
        "2031 - ordem_servico",
        "5001  '03/15/2012'  '01/01/2011'  NULL   1  0",
        "5002  '03/16/2012'  '01/01/2011'  '12/31/2011'   2  3",
        "",
        "2171 - contribuinte_inscrito",
        "5001  11.222.333/0001-81  290.000.001  EMPRESA A",
    };
    // The summary formats what it shows: dates as month-first literals, an empty end of period as
    // NULL, and 11222333000181 as 11.222.333/0001-81.
    EXPECT_EQ(resumo, resumoEsperado);
    const QStringList detalheEsperado = {
        "",
        "",
        "000001 0000 - 1000 -> \"1000\",\"V1\",\"V2\",\"15/03/2012 10:20:30\",\"3\"",
        "",
        "2031 - ordem_servico",
        "000003 0001 - 2032 -> \"2032\",5001,\"2012-03-15\",\"2011-01-01\",,1,0",
        "000004 0002 - 2032 -> \"2032\",5002,\"2012-03-16\",\"2011-01-01\",\"2011-12-31\",2,3",
        "",
        "2171 - contribuinte_inscrito",
        "000006 0003 - 2172 -> \"2172\",290000001,5001,\"11222333000181\",\"EMPRESA A\"",
        "7 registros lidos",
        "4 registros captados",
    };
    // Each record carries its line in the file and then a counter of captured records from 0000,
    // so the last of the 4 is 0003. The first number jumps from 000001 to 000003 because a line in
    // between was read but not captured.
    EXPECT_EQ(detalhe, detalheEsperado);
}

// Both lists start with a marker, so a call that refuses the file before reading it can be seen to
// leave the summary as it was.
TEST(OsVerification, AMissingNameOrFileAndAShortRecordAreSaid) {
    testsupport::TempFolder pasta;
    QStringList resumo{"antes"}, detalhe{"antes"};
    EXPECT_EQ(VerificaArquivoOs(QString(), resumo, detalhe), QStringLiteral("variável nome do arquivo está vazia"));
    const QString ausente = pasta.file(QStringLiteral("nada.OS"));
    EXPECT_EQ(VerificaArquivoOs(ausente, resumo, detalhe), QStringLiteral("arquivo [") + ausente + QStringLiteral("] não encontrado"));
    EXPECT_EQ(resumo, QStringList({"antes"}));
    const QString curto = pasta.file(QStringLiteral("curto.OS"));
    QFile f(curto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both records are too short, but the check ends at the first. Its three fields have indexes 0
    // to 2, so asking for the next gives the index 3 in the message.
    f.write("\"2032\",5001,\"2012-03-15\"\r\n\"2172\",1,2\r\n");
    // Closed before the check so that the two lines are on disk when the file is opened again by
    // its name.
    f.close();
    EXPECT_EQ(VerificaArquivoOs(curto, resumo, detalhe),
              QStringLiteral("erro em TFrImportaOs::VerificaDadosArquivoOs registro [\"2032\",5001,\"2012-03-15\"] --> "
                             "índice de lista fora dos limites (3)"));
}

}  // namespace
