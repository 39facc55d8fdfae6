// The table-driven edit groups of the note editors: what each kind of box
// becomes in SQL, which texts are refused and how, and the command lines.

#include "common/Rotinasgerais.h"
#include "editors/EditorNotaComum.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using editornota::Campo;
using editornota::Literal;

namespace {

// Runs one typed text through LiteralTexto as if it came from a box labelled "Total Nota:". Falha
// wraps the same call and turns a refusal into its message, so the literal tests are plain tables
// of text in, text out. The label ends in a colon of its own, which is why the invalid-value
// messages expected below carry "::" before the quoted text.
QString Literal1(Literal l, const char* texto, int casas = 2, bool obrigatorio = false) {
    return editornota::LiteralTexto(l, QStringLiteral("Total Nota:"), QString::fromUtf8(texto), casas, obrigatorio);
}

// Catches only Rotinasgerais::Erro; an exception of another type escapes and fails the test. An
// accepted text gives "<aceito>", which matches no expected message, so a wrong acceptance shows
// up as a mismatch.
QString Falha(Literal l, const char* texto, int casas = 2, bool obrigatorio = false) {
    try {
        Literal1(l, texto, casas, obrigatorio);
    } catch (const Rotinasgerais::Erro& e) {
        return e.message();
    }
    return QStringLiteral("<aceito>");
}

}  // namespace

// Boxes are not mandatory here, so a blank one gives NULL. Dates turn from day/month to a quoted
// month/day, and a mask holding no digits counts as blank.
TEST(EditorNotaLiterais, TypedValuesBecomeExactLiteralsOfTheirKind) {
    struct Caso {
        Literal l;
        const char* texto;
        int casas;
        const char* esperado;
    } casos[] = {
        {Literal::Valor, "1.234,56", 2, "1234.56"},
        {Literal::Valor, "12,5", 2, "12.50"},
        {Literal::Valor, "-0,5", 2, "-0.50"},
        {Literal::Valor, "2,675", 2, "2.68"},     // a half cent rounds away from zero
        {Literal::Valor, "-2,675", 2, "-2.68"},
        {Literal::Valor, "7", 4, "7.0000"},       // a rate column keeps four places
        {Literal::Valor, "0,05", 2, "0.05"},
        {Literal::Valor, "", 2, "NULL"},
        {Literal::Valor, "   ", 2, "NULL"},
        {Literal::Inteiro, " 42 ", 2, "42"},
        {Literal::Inteiro, "", 2, "NULL"},
        {Literal::Texto, "D'AGUA", 2, "'D''AGUA'"},
        {Literal::Texto, "", 2, "NULL"},
        {Literal::Data, "29/02/2024", 2, "'02/29/2024'"},
        {Literal::Data, "__/__/____", 2, "NULL"},
        {Literal::Data, "  /  /    ", 2, "NULL"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Literal1(c.l, c.texto, c.casas), QString::fromUtf8(c.esperado)) << c.texto;
}

// A half-filled date mask is not blank: "12/__/2024" is refused where "__/__/____" gives NULL. A
// blank text is refused only when the box is mandatory.
TEST(EditorNotaLiterais, BadTextsAreRefusedNamingTheBox) {
    struct Caso {
        Literal l;
        const char* texto;
        bool obrigatorio;
        const char* erro;
    } casos[] = {
        // The plain literal routine would have written 0 and 1250 here.
        {Literal::Valor, "abc", false, "VALOR INVÁLIDO no campo Total Nota:: 'abc'"},
        {Literal::Valor, "12.50", false, "VALOR INVÁLIDO no campo Total Nota:: '12.50'"},
        {Literal::Valor, "1,2,3", false, "VALOR INVÁLIDO no campo Total Nota:: '1,2,3'"},
        {Literal::Inteiro, "12,5", false, "VALOR INVÁLIDO no campo Total Nota:: '12,5'"},
        {Literal::Inteiro, "1x", false, "VALOR INVÁLIDO no campo Total Nota:: '1x'"},
        {Literal::Data, "31/02/2024", false, "DATA INVÁLIDA no campo Total Nota:: '31/02/2024'"},
        {Literal::Data, "12/__/2024", false, "DATA INVÁLIDA no campo Total Nota:: '12/__/2024'"},
        {Literal::Data, "1/2/24", false, "DATA INVÁLIDA no campo Total Nota:: '1/2/24'"},
        {Literal::Valor, "", true, "campo Total Nota: deve ser preenchido"},
        {Literal::Data, "__/__/____", true, "campo Total Nota: deve ser preenchido"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Falha(c.l, c.texto, 2, c.obrigatorio), QString::fromUtf8(c.erro)) << c.texto;
    // A pasted text of megabytes is quoted by its start and its length.
    const QByteArray grande = QByteArray("12x") + QByteArray(3000000, '9');
    // The x makes the text no integer whatever its length. The quote keeps "12x" and 97 nines, and
    // the count is 3 + 3000000.
    EXPECT_EQ(Falha(Literal::Inteiro, grande.constData(), 2, false),
              QStringLiteral("VALOR INVÁLIDO no campo Total Nota:: '") + QString::fromLatin1(grande.left(100)) +
                  QStringLiteral("… (3000003 caracteres)'"));
}

TEST(EditorNotaLiterais, AllBoxesAreCheckedBeforeAnyLiteralIsGiven) {
    QLineEdit a, b, c;
    a.setText(QStringLiteral("10"));
    b.setText(QStringLiteral("x"));
    c.setText(QStringLiteral("abc"));
    // Each Campo points at its box, so the second Literais call sees the new text of c through the
    // same list.
    const std::vector<Campo> campos{{&a, "VALOR", Literal::Valor, "VALOR"},
                                    {&b, "OBS", Literal::Texto, "OBS"},
                                    {&c, "CODIGOFORMA", Literal::Inteiro, "CÓDIGO FORMA"}};
    try {
        editornota::Literais(campos);
        // FAIL leaves the test here, so an acceptance does not reach the second half.
        FAIL() << "accepted";
    } catch (const Rotinasgerais::Erro& e) {
        // The message names the box by the last member, "CÓDIGO FORMA", not by the column
        // CODIGOFORMA.
        EXPECT_EQ(e.message(), QStringLiteral("VALOR INVÁLIDO no campo CÓDIGO FORMA: 'abc'"));
    }
    c.setText(QStringLiteral("3"));
    // Literals come in the order of the boxes, matching the column order MontaInsert and
    // MontaUpdate take.
    EXPECT_EQ(editornota::Literais(campos), (QStringList{"10.00", "'x'", "3"}));
}

TEST(EditorNotaLiterais, CommandLinesOfInsertUpdateAndDelete) {
    QStringList l;
    editornota::MontaInsert(l, "T", {"A", "B"}, {"1", "NULL"});
    EXPECT_EQ(l, (QStringList{"INSERT INTO T ( ", "A,", "B", ") VALUES (", "1,", "NULL", ")"}));
    l.clear();
    // The 5 is the width names are padded to: "A" gets four spaces and "BB" three, so the equal
    // signs line up.
    editornota::MontaUpdate(l, "T", {"A", "BB"}, {"1", "'x'"}, 5, "9");
    EXPECT_EQ(l, (QStringList{"UPDATE T", "SET", "A    = 1,", "BB   = 'x'", "WHERE CODIGO = 9"}));
    l.clear();
    editornota::MontaDelete(l, "T", "9");
    EXPECT_EQ(l, (QStringList{"DELETE FROM  T", "WHERE CODIGO = 9"}));
}
