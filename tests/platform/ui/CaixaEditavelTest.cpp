// A text put in a box the user edits: whole and editable while the box lays
// it out at once, else shown cut, read-only, with why, and never given back.

#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <vector>

namespace {

QString Linhas(int n, int largura, const QString& fim = QStringLiteral("\n")) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << QString(largura, QLatin1Char('a' + i % 26));
    return l.join(fim);
}

struct Caso {
    const char* nome;
    QString texto;
    bool inteiro;
    bool semQuebra;
    QString primeiraLinha;  // of a text shown cut
};

std::vector<Caso> Casos() {
    const qsizetype maior = ui::kLarguraSemQuebraNaCaixa;
    return {
        {"short lines", Linhas(3, 80), true, false, {}},
        {"a line wider than a window's line", Linhas(2, text::kLarguraDaLinhaNaJanela + 1), true, true, {}},
        {"the widest line a box holds", QStringLiteral("x\r\n") + QString(maior, QLatin1Char('y')), true, true, {}},
        {"one character past it, after a CR LF", QStringLiteral("x\r\n") + QString(maior + 1, QLatin1Char('y')), false,
         false,
         QStringLiteral("linha 2 com %1 caracteres, mais do que a caixa edita (%2): mostrado em parte, somente para "
                        "leitura")
             .arg(maior + 1)
             .arg(maior)},
        {"a line of 5 MB after a CR", QStringLiteral("x\ry\r") + QString(5 * 1024 * 1024, QLatin1Char('z')), false,
         false, QStringLiteral("linha 3 com 5242880 caracteres, mais do que a caixa edita (65536): mostrado em parte, "
                               "somente para leitura")},
        {"more characters than the box holds", Linhas(int(ui::kCaracteresNaCaixaEditavel / 100) + 1, 99), false, false,
         QStringLiteral("texto com %1 caracteres, mais do que a caixa edita (%2): mostrado em parte, somente para leitura")
             .arg((ui::kCaracteresNaCaixaEditavel / 100 + 1) * 100 - 1)
             .arg(ui::kCaracteresNaCaixaEditavel)},
    };
}

template <class Caixa>
void Confere(Caixa& caixa, const Caso& c) {
    SCOPED_TRACE(c.nome);
    const ui::TextoNaCaixa r = ui::PoeTextoEditavel(&caixa, c.texto);
    EXPECT_EQ(r.inteiro, c.inteiro);
    EXPECT_EQ(ui::TextoInteiro(&caixa), c.inteiro);
    EXPECT_EQ(caixa.isReadOnly(), !c.inteiro);
    EXPECT_EQ(r.semQuebra, c.semQuebra);
    EXPECT_EQ(caixa.lineWrapMode() == Caixa::NoWrap, c.semQuebra);
    const QString mostrado = caixa.toPlainText();
    if (c.inteiro) {
        // The box gives back what it was given (its lines ended by LF).
        QString esperado = c.texto;
        esperado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(mostrado.size(), esperado.size());
        EXPECT_TRUE(mostrado == esperado);
    } else {
        EXPECT_EQ(mostrado.section(QLatin1Char('\n'), 0, 0), c.primeiraLinha);
        EXPECT_LE(mostrado.size(), text::kCaracteresNaJanela + 2 * text::kLarguraDaLinhaNaJanela + c.primeiraLinha.size());
    }
}

}  // namespace

TEST(CaixaEditavel, ATextIsShownWholeAndEditableOnlyWhileTheBoxLaysItOutAtOnce) {
    for (const Caso& c : Casos()) {
        QPlainTextEdit p;
        Confere(p, c);
        QTextEdit t;
        Confere(t, c);
    }
}

TEST(CaixaEditavel, ABoxGivenAWholeTextAgainIsEditableAndWrapsAsBefore) {
    QPlainTextEdit p;
    p.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ASSERT_TRUE(ui::TextoInteiro(&p)) << "a box never given a text holds what was typed";
    ui::PoeTextoEditavel(&p, QString(3000, QLatin1Char('w')));
    EXPECT_EQ(p.lineWrapMode(), QPlainTextEdit::NoWrap);
    ui::PoeTextoEditavel(&p, QString(ui::kLarguraSemQuebraNaCaixa + 1, QLatin1Char('w')));
    EXPECT_FALSE(ui::TextoInteiro(&p));
    EXPECT_TRUE(p.isReadOnly());
    ui::PoeTextoEditavel(&p, QStringLiteral("curto"));
    EXPECT_TRUE(ui::TextoInteiro(&p));
    EXPECT_FALSE(p.isReadOnly());
    EXPECT_EQ(p.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(p.toPlainText(), "curto");

    // A box that never wrapped stays so.
    QPlainTextEdit s;
    s.setLineWrapMode(QPlainTextEdit::NoWrap);
    ui::PoeTextoEditavel(&s, QString(3000, QLatin1Char('w')));
    ui::PoeTextoEditavel(&s, QStringLiteral("curto"));
    EXPECT_EQ(s.lineWrapMode(), QPlainTextEdit::NoWrap);
}

// A box shown cut holds the cut text until its owner clears it or puts a
// whole text of its own in it; then it is as editable as it was before.
TEST(CaixaEditavel, ACutTextGoesWhenTheBoxIsClearedOrGivenATextOfItsOwn) {
    const QString longo(ui::kLarguraSemQuebraNaCaixa + 1, QLatin1Char('k'));
    struct Caso {
        const char* nome;
        bool somenteLeitura;  // before the cut text
        std::function<void(QPlainTextEdit&)> depois;
        bool inteiro;
    } const casos[] = {
        {"cleared", false, [](QPlainTextEdit& p) { p.clear(); }, true},
        {"a text of its own", false, [](QPlainTextEdit& p) { p.setPlainText(QStringLiteral("SELECT 1")); }, true},
        {"a read-only box cleared", true, [](QPlainTextEdit& p) { p.clear(); }, true},
        {"a line added", false, [](QPlainTextEdit& p) { p.appendPlainText(QStringLiteral("CAMPO")); }, false},
        {"a text given whole", true, [](QPlainTextEdit& p) { ui::PoeTextoEditavel(&p, QStringLiteral("x")); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QPlainTextEdit p;
        p.setReadOnly(c.somenteLeitura);
        ui::PoeTextoEditavel(&p, longo);
        ASSERT_FALSE(ui::TextoInteiro(&p));
        c.depois(p);
        EXPECT_EQ(ui::TextoInteiro(&p), c.inteiro);
        EXPECT_EQ(p.isReadOnly(), c.inteiro ? c.somenteLeitura : true);
    }
}

// The lines of a file read into a box: the box's own while it shows them
// whole; the file's, kept with the box, while it shows them in part and
// holds what it showed; none once its owner adds to a text shown in part,
// nor for a text shown in part that was never read whole.
TEST(CaixaEditavel, ABoxShowingAFileInPartGivesTheLinesReadUntilItsTextChanges) {
    const QStringList curtas = {QStringLiteral("SELECT 1"), QString(), QStringLiteral("FROM X")};
    const QStringList longas = {QStringLiteral("a"), QString(ui::kLarguraSemQuebraNaCaixa + 1, QLatin1Char('k')),
                                QStringLiteral("z")};
    using Linhas = std::optional<QStringList>;
    struct Caso {
        const char* nome;
        std::function<void(QPlainTextEdit&)> poe;
        Linhas linhas;
    } const casos[] = {
        {"nothing put in", [](QPlainTextEdit&) {}, QStringList()},
        {"typed", [](QPlainTextEdit& p) { p.setPlainText(QStringLiteral("A\nB")); }, QStringList{"A", "B"}},
        {"a file shown whole", [&](QPlainTextEdit& p) { ui::PoeLinhasLidas(&p, curtas); }, curtas},
        {"a file shown in part", [&](QPlainTextEdit& p) { ui::PoeLinhasLidas(&p, longas); }, longas},
        {"a file shown in part, a line added",
         [&](QPlainTextEdit& p) {
             ui::PoeLinhasLidas(&p, longas);
             p.appendPlainText(QStringLiteral("CAMPO"));
         },
         std::nullopt},
        {"a file shown in part, then cleared and typed",
         [&](QPlainTextEdit& p) {
             ui::PoeLinhasLidas(&p, longas);
             p.clear();
             p.setPlainText(QStringLiteral("B"));
         },
         QStringList{"B"}},
        {"a file shown in part, then a text too large given",
         [&](QPlainTextEdit& p) {
             ui::PoeLinhasLidas(&p, longas);
             ui::PoeTextoEditavel(&p, longas.join(QLatin1Char('\n')) + QStringLiteral("\nmais"));
         },
         std::nullopt},
        {"a file shown in part, then another shown in part",
         [&](QPlainTextEdit& p) {
             ui::PoeLinhasLidas(&p, longas);
             ui::PoeLinhasLidas(&p, QStringList(longas) << QStringLiteral("w"));
         },
         QStringList(longas) << QStringLiteral("w")},
        {"a text too large given, not read",
         [&](QPlainTextEdit& p) { ui::PoeTextoEditavel(&p, longas.join(QLatin1Char('\n'))); }, std::nullopt},
        {"a file with a NUL", [](QPlainTextEdit& p) { ui::PoeTextoSomenteLeitura(&p, QStringLiteral("a"), QStringLiteral("NUL")); },
         std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QPlainTextEdit p;
        c.poe(p);
        const Linhas r = ui::LinhasDaCaixa(&p);
        ASSERT_EQ(r.has_value(), c.linhas.has_value());
        if (r) EXPECT_EQ(*r, *c.linhas);
    }
}

TEST(CaixaEditavel, ATextTheBoxMustNotGiveBackIsReadOnlyUnderItsReason) {
    QPlainTextEdit p;
    ui::PoeTextoSomenteLeitura(&p, QStringLiteral("a\nb"), QStringLiteral("linha 2: byte NUL na posição 1"));
    EXPECT_EQ(p.toPlainText(), QStringLiteral("linha 2: byte NUL na posição 1\na\nb"));
    EXPECT_TRUE(p.isReadOnly());
    EXPECT_FALSE(ui::TextoInteiro(&p));
    ui::PoeTextoEditavel(&p, QStringLiteral("a"));
    EXPECT_TRUE(ui::TextoInteiro(&p));
}

// A line box bound to a stored column: a value that fits is edited as
// before; a longer one is shown whole, read-only, its tip naming it (or, past
// a window's line, as its quotation, not given back); a value that fits
// again, or a text the owner puts in, finds the box as it was.
TEST(CaixaEditavel, ALineBoxShowsAStoredValueLongerThanItEditsWholeAndReadOnly) {
    const QString quase(text::kLarguraDaLinhaNaJanela, QLatin1Char('q'));
    const QString enorme(text::kLarguraDaLinhaNaJanela + 1, QLatin1Char('q'));
    struct {
        const char* nome;
        QString texto;
        QString mostrado;
        bool inteiro, somenteLeitura;
        QString dica;
    } const casos[] = {
        {"fits", QString(10, QLatin1Char('q')), QString(10, QLatin1Char('q')), true, false, QStringLiteral("dica")},
        {"one more", QString(11, QLatin1Char('q')), QString(11, QLatin1Char('q')), true, true,
         QStringLiteral("valor com 11 caracteres, mais do que a caixa edita (10): mostrado inteiro, somente para leitura")},
        {"a window's line", quase, quase, true, true, ui::MotivoValorNaoEditavel(quase.size(), 10, true)},
        {"past a window's line", enorme, text::CitaComando(enorme), false, true,
         QStringLiteral("valor com 2001 caracteres, mais do que a caixa edita (10): mostrado em parte, somente para leitura")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QLineEdit l;
        l.setMaxLength(10);
        l.setToolTip(QStringLiteral("dica"));
        const ui::TextoNaCaixa r = ui::PoeTextoEditavel(&l, c.texto);
        EXPECT_EQ(r.inteiro, c.inteiro);
        EXPECT_EQ(r.somenteLeitura, c.inteiro && c.somenteLeitura);
        EXPECT_EQ(ui::TextoInteiro(&l), c.inteiro);
        EXPECT_EQ(l.text(), c.mostrado);
        EXPECT_EQ(l.isReadOnly(), c.somenteLeitura);
        EXPECT_EQ(l.toolTip(), c.dica);
        // Its own maximum changed meanwhile cuts nothing shown.
        ui::DefineMaximo(&l, 9);
        EXPECT_EQ(l.text(), c.mostrado);
        // A value that fits: the box as it was, with the maximum set last.
        ui::PoeTextoEditavel(&l, QStringLiteral("abc"));
        EXPECT_EQ(l.maxLength(), 9);
        EXPECT_FALSE(l.isReadOnly());
        EXPECT_TRUE(ui::TextoInteiro(&l));
        EXPECT_EQ(l.toolTip(), QStringLiteral("dica"));
        // The owner's own text does the same.
        ui::PoeTextoEditavel(&l, c.texto);
        l.setText(QStringLiteral("xyz"));
        EXPECT_FALSE(l.isReadOnly());
        EXPECT_TRUE(ui::TextoInteiro(&l));
        EXPECT_EQ(l.toolTip(), QStringLiteral("dica"));
    }
}

// A box takes its column's width, or a smaller one of its own; a value the
// box shows is never cut by a width it takes.
TEST(CaixaEditavel, ALineBoxTakesItsColumnsWidthOrASmallerOneOfItsOwn) {
    QLineEdit semProprio, comProprio, mostrando;
    comProprio.setMaxLength(2);
    ui::LimitaAColuna(&semProprio, 5);
    ui::LimitaAColuna(&comProprio, 5);
    EXPECT_EQ(semProprio.maxLength(), 5);
    EXPECT_EQ(comProprio.maxLength(), 2);
    // Bound again to a narrower column, then a wider one: its own stays.
    ui::LimitaAColuna(&comProprio, 1);
    EXPECT_EQ(comProprio.maxLength(), 1);
    ui::LimitaAColuna(&comProprio, 40);
    EXPECT_EQ(comProprio.maxLength(), 2);
    ui::LimitaAColuna(&semProprio, 0);
    EXPECT_EQ(semProprio.maxLength(), 5) << "a column of no known width leaves the box";

    mostrando.setText(QStringLiteral("ESAB"));
    ui::LimitaAColuna(&mostrando, 2);
    EXPECT_EQ(mostrando.text(), QStringLiteral("ESAB"));
    EXPECT_TRUE(mostrando.isReadOnly());
    ui::PoeTextoEditavel(&mostrando, QStringLiteral("SS"));
    EXPECT_EQ(mostrando.maxLength(), 2);
    EXPECT_FALSE(mostrando.isReadOnly());
}

// An owner that changes whether a box is read-only while it shows a text
// read-only for its length (a page that opens its panel for another
// operation before it fills it) finds the box as it last set it once a text
// fits again, not as it was before the long text.
TEST(CaixaEditavel, TheReadOnlyStateTheOwnerSetsWhileALongTextIsShownIsTheOneTheBoxTakesAfter) {
    struct {
        const char* nome;
        bool antes;
        std::vector<bool> dono;  // what the owner sets, in order, meanwhile
    } const casos[] = {
        {"read-only before, then made editable", true, {false}},
        {"editable before, made editable then read-only", false, {false, true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QLineEdit l;
        QPlainTextEdit p;
        l.setMaxLength(4);
        l.setReadOnly(c.antes);
        p.setReadOnly(c.antes);
        ui::PoeTextoEditavel(&l, QStringLiteral("51020"));
        ui::PoeTextoEditavel(&p, QString(ui::kCaracteresNaCaixaEditavel + 1, QLatin1Char('x')));
        ASSERT_TRUE(l.isReadOnly());
        ASSERT_TRUE(p.isReadOnly());
        for (const bool d : c.dono) {
            l.setReadOnly(d);
            p.setReadOnly(d);
        }
        ui::PoeTextoEditavel(&l, QStringLiteral("5102"));
        ui::PoeTextoEditavel(&p, QStringLiteral("curto"));
        EXPECT_TRUE(ui::TextoInteiro(&l));
        EXPECT_TRUE(ui::TextoInteiro(&p));
        EXPECT_EQ(l.isReadOnly(), c.dono.back());
        EXPECT_EQ(p.isReadOnly(), c.dono.back());
    }
}
