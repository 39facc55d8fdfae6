// Record 50 without a database: the split and rebuild of the corpus notes,
// the three layouts' fields and new objects, the record texts built from the
// members against lines written by hand, the file write, and the members'
// round trip through a grid column.
#include <gtest/gtest.h>

#include <QFile>
#include <QTableWidget>

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "imports/sintegra/TSintegraReg50.h"
#include "text/BrFormat.h"
#include "ui/ScriptedDialogs.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs f and hands back the text of the std::exception it throws, so a test can compare the whole
// message. When f returns normally the result is a marker text, which makes a failed comparison
// readable. An exception of another type passes through.
template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

// The record-50 lines of a corpus file, without their line ends.
QStringList Notas(const QString& arquivo) {
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/") + arquivo));
    // A file that cannot be opened gives an empty list. The callers therefore check the number of
    // notes or the length of the line before they rely on the content.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r;
    // Latin-1 turns each byte into one character, so a character's index in the line equals its
    // byte position in the record.
    for (QString l : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'))) {
        // The split leaves the CR of a CRLF file at the end of the line; with it the line would
        // measure 127 instead of 126.
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        if (l.startsWith(QLatin1String("50"))) r << l;
    }
    return r;
}

// The values every text form below is built from; the note's date decides.
void Preenche(TSintegraReg50& r, const QString& data) {
    r.cnpj = QStringLiteral("11222333000181");
    r.inscricao = QStringLiteral("ISENTO");
    r.dataEmissao = data;
    r.uf = QStringLiteral("SP");
    r.modelo = QStringLiteral("1");
    r.serie = QStringLiteral("A");
    r.subserie = QStringLiteral("B");
    r.numero = 1234;
    r.cfop = QStringLiteral("512");
    r.tipoEmitente = QStringLiteral("P");
    r.vlrTotal = 1500.5;
    r.bc = 1000;
    r.vlrIcms = 180;
    r.isentas = 0;
    r.outras = 500.5;
    r.aliqIcms = 18;
    r.situacaoNota = QStringLiteral("N");
    // The IPI amount has no place in the text forms and travels only through the grid, in row 18.
    // The data set code below appears in neither; the Limpa test is what looks at it.
    r.vlrIpi = 99;
    r.codigoDoDataSet = QStringLiteral("77");
}

// The amounts of Preenche as the five 13-digit fields and the rate.
const QString Valores = QStringLiteral(
    "0000000150050"
    "0000000100000"
    "0000000018000"
    "0000000000000"
    "0000000050050"
    "1800");

// A layout 3 that declares one field more than the record holds.
class Registro50Longo : public TSintegraReg50_3 {
public:
    // The base constructor has already declared its 17 fields, which add up to 126. This second
    // declaration appends one more of width 1, giving 18 fields and 127 characters, and the length
    // check runs again on that sum.
    Registro50Longo() {
        static const RegistroSintDef extra{
            "50", "", {{"extra", 'X', 1, 0, "", false}}, {}, FormaInsertSint::ColunaAColuna, true};
        DeclaraCampos50(extra);
    }
};

}  // namespace

TEST(Sintegra50Lines, Layout3GivesEveryCorpusNoteBackUnchanged) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QStringList notas;
    for (const char* arquivo : {"03_sintegra.txt", "05_CFOP_DE_TRANSPORTE_com_erro.txt", "06_SINTEGRA_EXEMPLO_SINTETICO.TXT"})
        notas << Notas(QLatin1String(arquivo));
    // Without this count the loop below would pass with nothing to compare if the corpus files
    // were empty or unreadable.
    ASSERT_EQ(notas.size(), 12);
    // One object takes all the notes in turn, so a value left over from the previous line would
    // show up as a difference in the rebuilt text.
    TSintegraReg50_3 r;
    for (const QString& linha : notas) {
        EXPECT_EQ(r.Desmonta(linha), "");
        EXPECT_EQ(r.MontaRegistro(), linha);
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST(Sintegra50Lines, TheLayoutsSplitTheSameLineAtTheirOwnPositions) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    // File 05 declares structure 1 over notes written in layout 3.
    const QString linha = Notas(QStringLiteral("05_CFOP_DE_TRANSPORTE_com_erro.txt")).value(0);
    // Also stops the test when the file gave no note, since value(0) of an empty list is an empty
    // string.
    ASSERT_EQ(linha.size(), 126);
    TSintegraReg50_1 antigo;
    TSintegraReg50_3 novo;
    antigo.Desmonta(linha);
    novo.Desmonta(linha);
    // The layouts differ only in the 11 characters from index 45, here "0000015351 ". The old one
    // cuts them 2+6+3 (sub-series, number, CFOP), the new one 6+4+1 (number, CFOP, issuer). Both
    // end at index 56, so the fields from 10 on agree again. Numeric fields lose their leading
    // zeros, text fields such as "00" keep them.
    const struct {
        int campo;
        const char* antigo;
        const char* novo;
    } casos[] = {
        {0, "50", "50"},
        {1, "11222333000181", "11222333000181"},
        {2, "ISENTO", "ISENTO"},
        {3, "15/01/2026", "15/01/2026"},
        {4, "SP", "SP"},
        {5, "55", "55"},
        {6, "", ""},
        // old: sub-series "00", number 000153, CFOP "51 "; new: number
        // 000001, CFOP 5351, no issuer
        {7, "00", "1"},
        {8, "153", "5351"},
        {9, "51", ""},
        {10, "0", "0"},
        {16, "N", "N"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(antigo.Campo(c.campo).Valor(), c.antigo) << "field " << c.campo;
        EXPECT_EQ(novo.Campo(c.campo).Valor(), c.novo) << "field " << c.campo;
    }
    // The split leaves the members alone.
    EXPECT_EQ(novo.cfop, "");
    // Desmonta fills the field list only; the number 1 is in field 7 while the member still has
    // its initial value.
    EXPECT_EQ(novo.numero, 0);
}

TEST(Sintegra50Lines, DesmontaChecksTheLengthAndGivesTheEmptyText) {
    TSintegraReg50_3 r;
    // 2 + 124 = 126 characters, the exact length Desmonta accepts; the copy below is one character
    // short.
    const QString linha = QStringLiteral("50") + QString(124, QLatin1Char('0'));
    const QString curta = linha.left(125);
    EXPECT_EQ(Falha([&] { r.Desmonta(curta); }),
              "no desmontaTexto da classe base:\nproblema no registro " + curta +
                  "\ntamanho do registro (125) diferente do tamanho esperado (126)");
    // Zeros everywhere: the text fields hold zeros, the date is 00/00/0000.
    EXPECT_EQ(r.Desmonta(linha), "");
    // The date field is only rearranged from yyyymmdd to dd/mm/yyyy, without a check that such a
    // day exists.
    EXPECT_EQ(r.Campo(3).Valor(), "00/00/0000");
    // Field 9 is the one-character issuer, kept as text, and field 10 is the total, a number whose
    // 13 zeros shrink to one.
    EXPECT_EQ(r.Campo(9).Valor(), "0");
    EXPECT_EQ(r.Campo(10).Valor(), "0");
}

TEST(Sintegra50Lines, NewObjectsOfEachLayout) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    const QString linha = QStringLiteral(
        "5011222333000181ISENTO        20260115SP55   0000015351 000000000000000000000000000000000000000000000000000000"
        "000000000000000N");
    // Guards the handwritten line: with another length Desmonta would throw below, and the cause
    // would be harder to see.
    ASSERT_EQ(linha.size(), 126);
    // The records are created after the dialog scope because their constructors can already show
    // the length warning, which must land in the scripted dialogs.
    TSintegraReg50_1 r1;
    TSintegraReg50_2 r2;
    TSintegraReg50_3 r3;
    // Layouts 1 and 2 have the CFOP as field 9, layout 3 the issuer, because layout 3 has no
    // sub-series field before it.
    const struct {
        TSintegraReg50* r;
        const char* tabela;
        const char* campo0;
        const char* campo9;
    } casos[] = {
        {&r1, "", "codtipo10", "cfop"},
        {&r2, "", "tiporeg", "cfop"},
        {&r3, "TIPO50", "tipo", "TipoEmitente"},
    };
    // The lengths add up: no warning at construction.
    EXPECT_TRUE(dialogos.shown().isEmpty());
    for (const auto& c : casos) {
        TSintegraReg50& r = *c.r;
        EXPECT_EQ(r.nomeTabela, c.tabela);
        EXPECT_EQ(r.QtdeCampos(), 17);
        EXPECT_EQ(r.SomaTamanhos(), 126);
        EXPECT_FALSE(r.lido);
        EXPECT_EQ(r.numero, 0);
        EXPECT_EQ(r.codigo, "");
        for (int i = 0; i < 17; ++i) EXPECT_EQ(r.Campo(i).Valor(), "") << c.campo0 << " field " << i;
        EXPECT_EQ(r.Campo(9).nome, c.campo9);
        r.Desmonta(linha);
        // Clearing here leaves exactly the one message of ExibeValores to count. That message
        // lists the fields in order as "name = value" lines, so it needs the split done just
        // before.
        dialogos.clear();
        r.ExibeValores();
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages().value(0).startsWith(QLatin1String(c.campo0) + " = 50\ncnpj = 11222333000181\n"))
            << dialogos.messages().value(0).toStdString();
    }
}

TEST(Sintegra50Lines, FieldsThatDoNotAddUpTo126AreWarnedAboutAndKept) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    Registro50Longo r;
    // One message only: the base part adds up to 126 and stays silent, and the added field brings
    // the sum to 127. The warning neither throws nor takes the field back.
    EXPECT_EQ(dialogos.messages(), QStringList{"registro tipo 50 com tamanho diferente de 126"});
    EXPECT_EQ(r.QtdeCampos(), 18);
    EXPECT_EQ(r.SomaTamanhos(), 127);
}

TEST(Sintegra50Lines, LimpaEmptiesTheMembersAndLeavesTheFields) {
    TSintegraReg50_1 r1;
    TSintegraReg50_3 r3;
    // Layout 1 keeps the data set code and the table name through Limpa, whereas layout 3 empties
    // the code and puts its own table name back.
    const struct {
        TSintegraReg50* r;
        const char* codigoDoDataSet;  // after Limpa
        const char* tabela;
    } casos[] = {
        {&r1, "77", "T"},
        {&r3, "", "TIPO50"},
    };
    for (const auto& c : casos) {
        TSintegraReg50& r = *c.r;
        Preenche(r, QStringLiteral("10/05/2004"));
        r.tipoRegistro = QStringLiteral("50");
        r.lido = true;
        // A name that belongs to no layout, so that a restored "TIPO50" can be told from one that
        // was never touched.
        r.nomeTabela = QStringLiteral("T");
        r.AtribuiValorCampo(1, QStringLiteral("123"));
        r.Limpa();
        EXPECT_FALSE(r.lido);
        for (const QString* t : {&r.tipoRegistro, &r.cnpj, &r.inscricao, &r.dataEmissao, &r.uf, &r.modelo, &r.serie,
                                 &r.subserie, &r.cfop, &r.tipoEmitente, &r.situacaoNota})
            EXPECT_EQ(*t, "");
        EXPECT_EQ(r.numero, 0);
        for (double d : {r.vlrTotal, r.bc, r.vlrIcms, r.isentas, r.outras, r.aliqIcms, r.vlrIpi}) EXPECT_EQ(d, 0);
        EXPECT_EQ(r.codigoDoDataSet, c.codigoDoDataSet);
        EXPECT_EQ(r.nomeTabela, c.tabela);
        // Members and fields are separate stores: the value put in field 1 survives although the
        // cnpj member is now empty.
        EXPECT_EQ(r.Campo(1).Valor(), "123");
    }
}

TEST(Sintegra50Lines, TheTextFormsFollowTheLayoutAndTheYearOfTheNote) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // From index 38 the forms read differently. Form 1 has "SP", "01", "A  ", "B ", "001234",
    // "512"; forms 2 and 3 drop the sub-series, widen the CFOP to "0512" and add the issuer "P".
    // Each comes to 18 characters, so the amounts start at index 56 in all of them.
    const QString forma1 = "5011222333000181ISENTO        20020510SP01A  B 001234512" + Valores + "N";
    const QString forma2 = "5011222333000181              20030510SP01A  0012340512P" + Valores + "N";
    const QString forma3 = "5011222333000181ISENTO        20040510SP01A  0012340512P" + Valores + "N";
    // Each case makes a fresh record, fills it with Preenche for its date and then applies its
    // change, if it has one. The expected text is a form with single ranges replaced: 16 is the
    // registration, 30 the date, 55 the issuer, 56 the total and 121 the rate.
    const struct {
        const char* porque;
        std::function<std::unique_ptr<TSintegraReg50>()> novo;
        QString data;
        std::function<void(TSintegraReg50&)> muda;
        QString esperada;
    } casos[] = {
        {"layout 2 in 2002: form 1 with ISENTO and the sub-series", [] { return std::make_unique<TSintegraReg50_2>(); },
         "10/05/2002", nullptr, forma1},
        {"layout 2 in 2003: form 2 keeps the registration's digits only",
         [] { return std::make_unique<TSintegraReg50_2>(); }, "10/05/2003", nullptr, forma2},
        {"layout 2 in 2004: form 3 keeps ISENTO", [] { return std::make_unique<TSintegraReg50_2>(); }, "10/05/2004",
         nullptr, forma3},
        {"layout 1 writes form 1 whatever the year", [] { return std::make_unique<TSintegraReg50_1>(); }, "10/05/2004",
         nullptr, QString(forma1).replace(30, 8, "20040510")},
        {"form 1 upper-cases the word ISENTO and takes the digits of a registration",
         [] { return std::make_unique<TSintegraReg50_1>(); }, "10/05/2002",
         [](TSintegraReg50& r) {
             // The blanks around the word and its lower case must not matter, and the punctuation
             // of the CNPJ is dropped to leave its 14 digits, so the result is the plain form 1.
             r.inscricao = QStringLiteral(" isento ");
             r.cnpj = QStringLiteral("11.222.333/0001-81");
         },
         forma1},
        {"form 1 with a punctuated registration", [] { return std::make_unique<TSintegraReg50_1>(); }, "10/05/2002",
         [](TSintegraReg50& r) { r.inscricao = QStringLiteral("123.456.789-X"); },
         QString(forma1).replace(16, 14, "123456789     ")},
        {"form 3 keeps the letters of the registration", [] { return std::make_unique<TSintegraReg50_2>(); },
         "10/05/2004", [](TSintegraReg50& r) { r.inscricao = QStringLiteral("123.456.789-X"); },
         QString(forma3).replace(16, 14, "123456789X    ")},
        {"form 2 with no issuer: a blank at position 56", [] { return std::make_unique<TSintegraReg50_2>(); },
         "10/05/2003", [](TSintegraReg50& r) { r.tipoEmitente.clear(); }, QString(forma2).replace(55, 1, " ")},
        {"form 3 with no issuer: a blank at position 56", [] { return std::make_unique<TSintegraReg50_2>(); },
         "10/05/2004", [](TSintegraReg50& r) { r.tipoEmitente.clear(); }, QString(forma3).replace(55, 1, " ")},
        {"rounded amounts", [] { return std::make_unique<TSintegraReg50_2>(); }, "10/05/2004",
         [](TSintegraReg50& r) {
             // 0.125 is exact in binary, hence a true tie: 12.5 cents become 13. The rate has two
             // decimals as well, so 7 is written as 0700.
             r.vlrTotal = 0.125;
             r.aliqIcms = 7;
         },
         QString(forma3).replace(56, 13, "0000000000013").replace(121, 4, "0700")},
    };
    for (const auto& c : casos) {
        auto r = c.novo();
        Preenche(*r, c.data);
        // A null function marks a case without a change; calling it would throw
        // std::bad_function_call.
        if (c.muda) c.muda(*r);
        const QString linha = r->MontaRegistro();
        EXPECT_EQ(linha, c.esperada) << c.porque;
        EXPECT_EQ(linha.size(), 126) << c.porque;
        // Preenche does not set the record type, so the "50" comes from MontaRegistro itself.
        EXPECT_EQ(r->tipoRegistro, "50") << c.porque;
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST(Sintegra50Lines, ATotalThatDoesNotFitFailsWithTheFieldsMessage) {
    std::vector<std::unique_ptr<TSintegraReg50>> registros;
    registros.push_back(std::make_unique<TSintegraReg50_1>());
    registros.push_back(std::make_unique<TSintegraReg50_2>());
    for (const auto& r : registros) {
        Preenche(*r, QStringLiteral("10/05/2004"));
        // In cents this is 10^13, which has 14 digits and is one too many for the field. Building
        // the line throws instead of cutting the number.
        r->vlrTotal = 1e11;
        EXPECT_TRUE(Falha([&] { r->MontaRegistro(); })
                        .startsWith("Erro MontaCampoN( double ... ): tamanho do numero (10000000000000) excede 14 "
                                    "tamanho do campo (13)"))
            << Falha([&] { r->MontaRegistro(); }).toStdString();
        // 10^11 less a cent fits.
        r->vlrTotal = 99999999999.99;
        EXPECT_EQ(r->MontaRegistro().mid(56, 13), "9999999999999");
    }
}

TEST(Sintegra50Lines, Layout3BuildsItsLineFromTheFieldsNotTheMembers) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TSintegraReg50_3 r;
    Preenche(r, QStringLiteral("10/05/2004"));
    // Empty fields: zeros and blanks, and the missing date makes the line 8
    // characters short, which montaTexto asks about.
    dialogos.answerNo();
    const QString linha = r.MontaRegistro();
    // Without the date the parts give 2 + 14 + 14 + 13 + 4 + 1 + 69 + 1 = 118 characters, 8 less
    // than 126. The answer No does not suppress the text: the short line is still returned.
    EXPECT_EQ(linha, "  " + QString(14, '0') + QString(14, ' ') + "  00   000000" + "0000" + " " + QString(69, '0') + " ");
    EXPECT_EQ(dialogos.questions().size(), 1);
    // Unlike layouts 1 and 2, building the line here leaves the record type member empty.
    EXPECT_EQ(r.tipoRegistro, "");
}

TEST(Sintegra50Lines, GravaNoArquivoWritesTheLineAndOneLineEnd) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    testsupport::TempFolder pasta;
    TSintegraReg50_2 r;
    Preenche(r, QStringLiteral("10/05/2004"));
    r.serie = QStringLiteral("Ç");  // one byte in the Windows code page
    QFile f(pasta.file(QStringLiteral("notas.txt")));
    // Opened without the Text flag, so Qt does not translate line ends and the bytes read back are
    // those GravaNoArquivo wrote.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    r.lido = true;
    // The result counts bytes: 126 for the line plus 2 for CR and LF. In UTF-8 the "Ç" would take
    // two bytes and make it 129.
    EXPECT_EQ(r.GravaNoArquivo(f), 128);
    EXPECT_EQ(r.GravaNoArquivo(f), 128);
    f.close();
    // On a closed file the write reports failure through a negative result, without throwing.
    EXPECT_LT(r.GravaNoArquivo(f), 0);
    EXPECT_TRUE(r.lido) << "writing the line leaves lido alone";

    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The blank after \xC7 also ends the hex escape; a hex digit directly behind it would be read
    // as part of the same character.
    const QByteArray linha = "5011222333000181ISENTO        20040510SP01\xC7  0012340512P" + Valores.toLatin1() + "N\r\n";
    EXPECT_EQ(f.readAll(), linha + linha);
    EXPECT_FALSE(r.MontaRegistro().contains(QLatin1Char('\n')));
    EXPECT_FALSE(r.MontaRegistro().contains(QLatin1Char('\r')));
}

TEST(Sintegra50Lines, TheMembersGoThroughAGridColumnAndBack) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // Layouts 1 and 2 use all 19 rows.
    TSintegraReg50_1 origem;
    Preenche(origem, QStringLiteral("10/05/2002"));
    origem.tipoRegistro = QStringLiteral("50");
    // Set to true so that the reset done by GravaNaGrade can be seen.
    origem.lido = true;
    QTableWidget grade;
    // The empty grid grows to what is needed: 19 rows, one per member, and 3 columns to reach
    // column index 2.
    origem.GravaNaGrade(grade, 2);
    EXPECT_FALSE(origem.lido);
    EXPECT_EQ(grade.rowCount(), 19);
    EXPECT_EQ(grade.columnCount(), 3);
    // One text per row, in row order. Decimals use the comma, there is no thousands separator, and
    // whole amounts have no decimal part.
    const char* esperadas[] = {"50",  "11222333000181", "ISENTO", "10/05/2002", "SP",     "1",  "A",
                               "B",   "1234",           "512",    "P",          "1500,5", "1000", "180",
                               "0",   "500,5",          "18",     "N",          "99"};
    for (int i = 0; i < 19; ++i) {
        ASSERT_NE(grade.item(i, 2), nullptr) << "row " << i;
        EXPECT_EQ(grade.item(i, 2)->text(), esperadas[i]) << "row " << i;
    }
    TSintegraReg50_2 destino;
    EXPECT_TRUE(destino.LeDaGrade(grade, 2));
    EXPECT_TRUE(destino.lido);
    // Only the first element names std::pair; the element type is deduced from it, and the braces
    // that follow convert to it.
    for (auto [a, b] : {std::pair{&origem.tipoRegistro, &destino.tipoRegistro}, {&origem.cnpj, &destino.cnpj},
                        {&origem.inscricao, &destino.inscricao}, {&origem.dataEmissao, &destino.dataEmissao},
                        {&origem.uf, &destino.uf}, {&origem.modelo, &destino.modelo}, {&origem.serie, &destino.serie},
                        {&origem.subserie, &destino.subserie}, {&origem.cfop, &destino.cfop},
                        {&origem.tipoEmitente, &destino.tipoEmitente}, {&origem.situacaoNota, &destino.situacaoNota}})
        EXPECT_EQ(*a, *b);
    EXPECT_EQ(destino.numero, 1234);
    EXPECT_DOUBLE_EQ(destino.vlrTotal, 1500.5);
    EXPECT_DOUBLE_EQ(destino.bc, 1000);
    EXPECT_DOUBLE_EQ(destino.vlrIcms, 180);
    EXPECT_DOUBLE_EQ(destino.isentas, 0);
    EXPECT_DOUBLE_EQ(destino.outras, 500.5);
    EXPECT_DOUBLE_EQ(destino.aliqIcms, 18);
    EXPECT_DOUBLE_EQ(destino.vlrIpi, 99);
    // The data set code has no row in the grid, so it does not reach the other record.
    EXPECT_EQ(destino.codigoDoDataSet, "");
    // The layouts differ, but for a note of 2002 layout 2 also writes form 1, so both texts must
    // be equal.
    EXPECT_EQ(destino.MontaRegistro(), origem.MontaRegistro());

    // Layout 3 neither writes nor reads row 7; a bigger grid keeps its size.
    QTableWidget maior(25, 5);
    maior.setItem(7, 1, new QTableWidgetItem(QStringLiteral("fica")));
    TSintegraReg50_3 r3;
    Preenche(r3, QStringLiteral("10/05/2004"));
    r3.GravaNaGrade(maior, 1);
    EXPECT_EQ(maior.rowCount(), 25);
    EXPECT_EQ(maior.columnCount(), 5);
    EXPECT_EQ(maior.item(7, 1)->text(), "fica");
    EXPECT_EQ(maior.item(8, 1)->text(), "1234");
    // Only the requested column is filled; its neighbour still has no item.
    EXPECT_EQ(maior.item(8, 0), nullptr);
    // Row 7 now differs both from what was there and from the member set below, so reading it by
    // mistake would replace the "S".
    maior.item(7, 1)->setText(QStringLiteral("outra"));
    maior.item(9, 1)->setText(QStringLiteral("5102"));
    TSintegraReg50_3 lido3;
    lido3.subserie = QStringLiteral("S");
    EXPECT_TRUE(lido3.LeDaGrade(maior, 1));
    EXPECT_EQ(lido3.subserie, "S");
    EXPECT_EQ(lido3.cfop, "5102");
    EXPECT_EQ(lido3.numero, 1234);
    EXPECT_DOUBLE_EQ(lido3.vlrIpi, 99);

    // A column past the grid's columns widens it.
    QTableWidget vazia;
    // Column index 4 needs 5 columns, and the rows grow from 0 to 19 at the same time.
    r3.GravaNaGrade(vazia, 4);
    EXPECT_EQ(vazia.rowCount(), 19);
    EXPECT_EQ(vazia.columnCount(), 5);
}

TEST(Sintegra50Lines, ACellThatIsNoNumberStopsTheGridReading) {
    TSintegraReg50_3 origem;
    Preenche(origem, QStringLiteral("10/05/2004"));
    const struct {
        int linha;
        const char* texto;
        const char* erro;
    } casos[] = {
        {8, "", "'' is not a valid integer value"},
        {8, "12,5", "'12,5' is not a valid integer value"},
        {13, "1.5", "'1.5' is not a valid floating point value"},
        {18, "x", "'x' is not a valid floating point value"},
    };
    for (const auto& c : casos) {
        QTableWidget g;
        origem.GravaNaGrade(g, 0);
        g.item(c.linha, 0)->setText(QLatin1String(c.texto));
        TSintegraReg50_3 r;
        // Starting values that differ from the grid's 1234 and 180, so it shows which members were
        // reached before the failure.
        r.numero = 7;
        r.vlrIcms = 3;
        EXPECT_EQ(Falha([&] { r.LeDaGrade(g, 0); }), c.erro) << "row " << c.linha;
        // The flag is set even though the reading broke off, so lido alone does not tell that all
        // rows were read.
        EXPECT_TRUE(r.lido);
        EXPECT_EQ(r.cnpj, "11222333000181") << "the rows before it are read";
        // Rows are read from top to bottom and nothing is rolled back. A bad row 8 leaves the
        // number at 7; a bad row 13 comes after it, so the number is already 1234 while the ICMS
        // is still 3; a bad row 18 finds both replaced.
        EXPECT_EQ(r.numero, c.linha == 8 ? 7 : 1234);
        EXPECT_EQ(r.vlrIcms, c.linha <= 13 ? 3 : 180);
    }
}
