/*
 * Checks the rules that decide whether a process or a standard may be written, working on the
 * boxes in memory with no database. Each refusal is a message, and an empty string means the write
 * may go ahead. The tests start from a process with every box filled and spoil it, so a message
 * can be traced to the box that was changed. The two checks differ in the boxes they look at, in
 * the names they give them and in how they treat blanks.
 */
#include "inspections/Vistoria2Verifica.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using vistoria2::Caixas;

// A process whose every box is filled as the pickers fill them.
Caixas Completo() {
    Caixas c;
    c.numero = QStringLiteral("12.345-6");
    c.servidor = QStringLiteral("123");
    c.categoria = QStringLiteral("4");
    c.tipo = QStringLiteral("5");
    c.formato = QStringLiteral("6");
    c.os = QStringLiteral("300");
    c.contribuinte = QStringLiteral("555");
    c.situacao = QStringLiteral("2");
    c.nOrdem = QStringLiteral("17");
    return c;
}

// The result stays text, so leading zeros survive: " 0012/7 " gives 00127. With no digit at all it
// is empty, which the write check below refuses.
TEST(Vistoria2Verifica, StoredNumberKeepsTheDigitsAlone) {
    EXPECT_EQ(vistoria2::NumeroArmazenado(QStringLiteral("12.345-6")), QStringLiteral("123456"));
    EXPECT_EQ(vistoria2::NumeroArmazenado(QStringLiteral(" 0012/7 ")), QStringLiteral("00127"));
    EXPECT_EQ(vistoria2::NumeroArmazenado(QStringLiteral("abc")), QString());
}

TEST(Vistoria2Verifica, WriteIsRefusedNamingTheFirstFaultyBox) {
    // muda spoils a complete process in one respect, or in two where the order of the checks is at
    // stake.
    struct Caso {
        const char* nome;
        std::function<void(Caixas&)> muda;
        QString recusa;  // empty: may be written
    };
    // Shared by three cases, since too many digits, no digit and an empty box get the same
    // message. The limit counts digits and not typed characters: "1234.5678.9012.3456.7890" is 24
    // characters long but has 20 digits, so it passes.
    const QString numeroRuim = QStringLiteral("NÚMERO TALPO deve ter de 1 a 20 dígitos. Não pode.");
    const std::vector<Caso> casos = {
        {"complete", [](Caixas&) {}, QString()},
        {"order number left empty", [](Caixas& c) { c.nOrdem.clear(); }, QString()},
        {"20 digits with separators", [](Caixas& c) { c.numero = QStringLiteral("1234.5678.9012.3456.7890"); },
         QString()},
        {"21 digits", [](Caixas& c) { c.numero = QStringLiteral("123456789012345678901"); }, numeroRuim},
        {"no digit", [](Caixas& c) { c.numero = QStringLiteral("./-"); }, numeroRuim},
        {"empty number", [](Caixas& c) { c.numero.clear(); }, numeroRuim},
        {"empty servant", [](Caixas& c) { c.servidor.clear(); }, QStringLiteral("SERVIDOR está vazio. Não pode.")},
        {"category blank", [](Caixas& c) { c.categoria = QStringLiteral("  "); },
         QStringLiteral("CATEGORIA está vazio. Não pode.")},
        {"empty type", [](Caixas& c) { c.tipo.clear(); }, QStringLiteral("TIPO está vazio. Não pode.")},
        {"empty format", [](Caixas& c) { c.formato.clear(); }, QStringLiteral("FORMATO está vazio. Não pode.")},
        {"empty service order", [](Caixas& c) { c.os.clear(); },
         QStringLiteral("ORDEM DE SERVIÇO está vazio. Não pode.")},
        {"empty taxpayer", [](Caixas& c) { c.contribuinte.clear(); },
         QStringLiteral("CONTRIBUINTE está vazio. Não pode.")},
        {"empty situation", [](Caixas& c) { c.situacao.clear(); },
         QStringLiteral("SITUAÇÃO ATUAL está vazio. Não pode.")},
        {"servant before situation", [](Caixas& c) { c.servidor.clear(), c.situacao.clear(); },
         QStringLiteral("SERVIDOR está vazio. Não pode.")},
        {"typed service order 12a", [](Caixas& c) { c.os = QStringLiteral("12a"); },
         QStringLiteral("ORDEM DE SERVIÇO não é um número inteiro. Não pode.")},
        {"typed order number 12a", [](Caixas& c) { c.nOrdem = QStringLiteral("12a"); },
         QStringLiteral("NUMERO DE ORDEM não é um número inteiro. Não pode.")},
        {"order number 1.5", [](Caixas& c) { c.nOrdem = QStringLiteral("1.5"); },
         QStringLiteral("NUMERO DE ORDEM não é um número inteiro. Não pode.")},
        {"order number beyond an integer", [](Caixas& c) { c.nOrdem = QStringLiteral("9999999999"); },
         QStringLiteral("NUMERO DE ORDEM não é um número inteiro. Não pode.")},
        {"order number with blanks", [](Caixas& c) { c.nOrdem = QStringLiteral(" 42 "); }, QString()},
    };
    // Blanks alone count as empty here, as the category case shows. The order number may be left
    // empty, but once typed it must be a whole number: " 42 " passes, while "1.5" and
    // "9999999999", which is beyond the 2147483647 of a 32-bit integer, are refused.
    for (const Caso& caso : casos) {
        // A fresh copy for each case, so that no change carries over into the next one.
        Caixas c = Completo();
        caso.muda(c);
        EXPECT_EQ(vistoria2::RecusaGravacao(c), caso.recusa) << caso.nome;
    }
}

// Checks the order as well as the messages: whichever boxes are empty, the first in the list is
// the one named.
TEST(Vistoria2Verifica, StandardIsRefusedForEachOfItsSixEmptyBoxesInOrder) {
    struct Caso {
        // A pointer to a member, so that the loop can empty a box chosen by its place in the
        // table.
        QString Caixas::*caixa;
        QString recusa;
    };
    // The order of these rows matters, because the loop takes it for the order in which the boxes
    // are checked. The names differ from those of the write check in places: "servidor" in small
    // letters, "NÚMERO OS" and "SITUAÇÃO".
    const std::vector<Caso> casos = {
        {&Caixas::servidor, QStringLiteral("servidor está vazio. Não pode.")},
        {&Caixas::categoria, QStringLiteral("CATEGORIA está vazio. Não pode.")},
        {&Caixas::tipo, QStringLiteral("TIPO está vazio. Não pode.")},
        {&Caixas::formato, QStringLiteral("FORMATO está vazio. Não pode.")},
        {&Caixas::os, QStringLiteral("NÚMERO OS está vazio. Não pode.")},
        {&Caixas::situacao, QStringLiteral("SITUAÇÃO está vazio. Não pode.")},
    };
    // Runs by index because the inner loop needs the boxes after the current one. At i = 3, for
    // example, formato is emptied first, then os and situacao as well, and the message must still
    // be the one for FORMATO.
    for (size_t i = 0; i < casos.size(); ++i) {
        Caixas c = Completo();
        c.*(casos[i].caixa) = QString();
        EXPECT_EQ(vistoria2::RecusaPadrao(c), casos[i].recusa) << i;
        // With every later box empty too, the earlier one is still named.
        for (size_t j = i + 1; j < casos.size(); ++j) c.*(casos[j].caixa) = QString();
        EXPECT_EQ(vistoria2::RecusaPadrao(c), casos[i].recusa) << i << " with later boxes empty";
    }
    // The number, the taxpayer and the order number are not part of a standard.
    Caixas c = Completo();
    // These three are emptied together, and the standard is still accepted with an empty message.
    c.numero.clear(), c.contribuinte.clear(), c.nOrdem.clear();
    EXPECT_EQ(vistoria2::RecusaPadrao(c), QString());
    // Blanks count as filled.
    c.servidor = QStringLiteral(" ");
    EXPECT_EQ(vistoria2::RecusaPadrao(c), QString());
}

}  // namespace
