// What a window lays out of a text and of a list of lines: within the
// bounds whole, else its first lines, each long one quoted with its length,
// and the count of the lines left out.

#include <gtest/gtest.h>

#include "text/TextoNaJanela.h"

namespace {

using text::kCaracteresNaJanela;
using text::kLarguraDaLinhaNaJanela;
using text::kLinhasNaJanela;

QString Linhas(int n, const QString& prefixo = QStringLiteral("linha ")) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << prefixo + QString::number(i);
    return l.join(QLatin1Char('\n'));
}

QString Cortada(qsizetype tamanho, QChar c = QLatin1Char('x')) {
    return QString(kLarguraDaLinhaNaJanela, c) + QStringLiteral("… (%1 caracteres)").arg(tamanho);
}

// The whole of what comes out is within the bounds: lines, characters and
// the width of every line.
void EsperaLimitado(const QString& saida) {
    const QStringList linhas = saida.split(QLatin1Char('\n'));
    EXPECT_LE(linhas.size(), kLinhasNaJanela + 1);
    EXPECT_LE(saida.size(), kCaracteresNaJanela + kLarguraDaLinhaNaJanela + 40);
    for (const QString& l : linhas) ASSERT_LE(l.size(), kLarguraDaLinhaNaJanela + 30) << l.left(40).toStdString();
}

TEST(TextoParaJanela, UmaLinhaEnormeOuUmMilhaoDeLinhasSaemLimitadosDizendoOQueFicouDeFora) {
    const QString milhao(1000000, QLatin1Char('x'));
    const QString milLinhas = Linhas(1000000);
    struct Caso {
        const char* nome;
        QString texto;
        QString comeco;  // what is laid out starts with
        QString fim;     // and ends with
    };
    const Caso casos[] = {
        {"one line of 1,000,000", milhao, QStringLiteral("xxxx"), QStringLiteral("… (1000000 caracteres)")},
        {"1,000,000 lines", milLinhas, QStringLiteral("linha 1\nlinha 2\n"),
         QStringLiteral("\nlinha 5000\n… (mais 995000 linhas)")},
        // The lines left out counted up to the end, a huge one among them.
        {"a huge line past the lines kept", Linhas(kLinhasNaJanela + 2) + QLatin1Char('\n') + milhao + QStringLiteral("\nfim"),
         QStringLiteral("linha 1\n"), QStringLiteral("\nlinha 5000\n… (mais 4 linhas)")},
        {"a huge line and a million empty ones", milhao + QString(1000000, QLatin1Char('\n')),
         Cortada(1000000) + QStringLiteral("\n\n\n"), QStringLiteral("\n\n… (mais 995001 linhas)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString saida = text::TextoParaJanela(c.texto);
        EXPECT_TRUE(saida.startsWith(c.comeco)) << saida.left(60).toStdString();
        EXPECT_TRUE(saida.endsWith(c.fim)) << saida.right(60).toStdString();
        EsperaLimitado(saida);
    }
}

// The bounds themselves, at their edges: a text within them comes out as it
// is; one line or one character past them is cut there.
TEST(TextoParaJanela, NosLimitesInteiroUmAlemCortado) {
    QStringList largas;  // 1,000 characters a line
    for (int i = 0; i < 200; ++i) largas << QString(1000, QLatin1Char('a' + i % 26));
    // Lines of 1,000 characters and their breaks reach the bound of
    // characters at the 100th: that one is the last kept.
    const int cabem = kCaracteresNaJanela / 1001 + 1;
    struct Caso {
        const char* nome;
        QString texto;
        QString esperado;
    };
    const Caso casos[] = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("3 registros gravados\n0 recusados"), QStringLiteral("3 registros gravados\n0 recusados")},
        {"a line exactly at the width", QString(kLarguraDaLinhaNaJanela, QLatin1Char('y')),
         QString(kLarguraDaLinhaNaJanela, QLatin1Char('y'))},
        {"a line one past the width", QString(kLarguraDaLinhaNaJanela + 1, QLatin1Char('x')),
         Cortada(kLarguraDaLinhaNaJanela + 1)},
        {"a huge line between two", QStringLiteral("antes\n") + QString(300000, QLatin1Char('x')) + QStringLiteral("\ndepois"),
         QStringLiteral("antes\n") + Cortada(300000) + QStringLiteral("\ndepois")},
        {"exactly the lines kept", Linhas(kLinhasNaJanela), Linhas(kLinhasNaJanela)},
        {"one line more", Linhas(kLinhasNaJanela + 1), Linhas(kLinhasNaJanela) + QStringLiteral("\n… (mais 1 linha)")},
        {"the last line empty, one more", Linhas(kLinhasNaJanela) + QLatin1Char('\n'),
         Linhas(kLinhasNaJanela) + QStringLiteral("\n… (mais 1 linha)")},
        {"more characters than kept", largas.join(QLatin1Char('\n')),
         largas.mid(0, cabem).join(QLatin1Char('\n')) + QStringLiteral("\n… (mais %1 linhas)").arg(200 - cabem)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString saida = text::TextoParaJanela(c.texto);
        EXPECT_TRUE(saida == c.esperado) << saida.right(80).toStdString();
    }
}

TEST(LinhasParaJanela, CadaLinhaCortadaAsPrimeirasMantidasAsOutrasContadas) {
    QStringList milhao;
    milhao.reserve(1000000);
    for (int i = 1; i <= 1000000; ++i) milhao << QString::number(i);
    const QStringList comEnorme{QStringLiteral("SELECT *"), QString(1000000, QLatin1Char('x')), QStringLiteral("FROM X")};
    QStringList largas;
    for (int i = 0; i < 200; ++i) largas << QString(1000, QLatin1Char('w'));
    const int cabem = kCaracteresNaJanela / 1001 + 1;
    struct Caso {
        const char* nome;
        QStringList lista;
        QStringList esperadas;
        qsizetype omitidas;
    };
    const Caso casos[] = {
        {"empty", {}, {}, 0},
        {"short", {QStringLiteral("SELECT *"), QStringLiteral("FROM X")}, {QStringLiteral("SELECT *"), QStringLiteral("FROM X")}, 0},
        {"1,000,000 lines", milhao, milhao.mid(0, kLinhasNaJanela), 995000},
        {"a line of 1,000,000", comEnorme, {QStringLiteral("SELECT *"), Cortada(1000000), QStringLiteral("FROM X")}, 0},
        {"more characters than kept", largas, largas.mid(0, cabem), 200 - cabem},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const text::LinhasNaJanela r = text::LinhasParaJanela(c.lista);
        EXPECT_EQ(r.linhas.size(), c.esperadas.size());
        EXPECT_TRUE(r.linhas == c.esperadas);
        EXPECT_EQ(r.omitidas, c.omitidas);
    }
    // The same lines as one text: a short list joined, a long one cut
    // before it is joined.
    EXPECT_EQ(text::TextoParaJanela(QStringList{QStringLiteral("SELECT *"), QStringLiteral("FROM X")}),
              QStringLiteral("SELECT *\nFROM X"));
    const QString milhaoComoTexto = text::TextoParaJanela(milhao);
    EXPECT_TRUE(milhaoComoTexto.startsWith(QStringLiteral("1\n2\n3\n")));
    EXPECT_TRUE(milhaoComoTexto.endsWith(QStringLiteral("\n5000\n… (mais 995000 linhas)")));
    EsperaLimitado(milhaoComoTexto);
    EXPECT_EQ(text::TextoDasLinhasOmitidas(1), QStringLiteral("… (mais 1 linha)"));
    EXPECT_EQ(text::TextoDasLinhasOmitidas(995000), QStringLiteral("… (mais 995000 linhas)"));
}

}  // namespace

// A line that already ends in a cut quotation, behind a text of its own
// (an error naming the statement it quotes), is cut again to the window's
// width, and still says the length of what it quotes; a line merely ending
// in words like those, of its own length or less, is quoted as any other.
TEST(TextoParaJanela, UmaCitacaoJaCortadaMantemOTamanhoQueDiz) {
    const QString prefixo = QStringLiteral("erro na linha 1 do script: ");
    const QString comando(5242943, QLatin1Char('c'));
    const QString citada = prefixo + text::CitaComando(comando);
    ASSERT_GT(citada.size(), kLarguraDaLinhaNaJanela);
    const QString falsa = QString(3000, QLatin1Char('f')) + QStringLiteral("… (12 caracteres)");
    struct Caso {
        const char* nome;
        QString linha;
        QString esperada;
    } const casos[] = {
        {"a quotation behind a prefix", citada,
         (prefixo + comando).left(kLarguraDaLinhaNaJanela) + QStringLiteral("… (5242943 caracteres)")},
        {"a length said smaller than the line", falsa, Cortada(falsa.size(), QLatin1Char('f'))},
        {"no quotation", QString(3000, QLatin1Char('x')), Cortada(3000)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(text::TextoParaJanela(c.linha + QStringLiteral("\nfim")), c.esperada + QStringLiteral("\nfim"));
        EXPECT_EQ(text::LinhasParaJanela({c.linha}).linhas, QStringList{c.esperada});
    }
}
