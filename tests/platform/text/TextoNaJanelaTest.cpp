// What a window lays out of a text and of a list of lines: within the
// bounds whole, else its first lines and its last, each long one quoted
// with its length, and between them the count of the lines left out.

#include <gtest/gtest.h>

#include "text/TextoNaJanela.h"

namespace {

using text::kCaracteresNaJanela;
using text::kLarguraDaLinhaNaJanela;
using text::kLinhasNaJanela;
using text::kLinhasDoFimNaJanela;
using text::kCaracteresDoFimNaJanela;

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
    EXPECT_LE(saida.size(), kCaracteresNaJanela + 2 * kLarguraDaLinhaNaJanela + 80);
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
    const int cabeca = kLinhasNaJanela - kLinhasDoFimNaJanela;
    const Caso casos[] = {
        {"one line of 1,000,000", milhao, QStringLiteral("xxxx"), QStringLiteral("… (1000000 caracteres)")},
        {"1,000,000 lines", milLinhas, QStringLiteral("linha 1\nlinha 2\n"),
         QStringLiteral("\nlinha %1\n… (mais 995000 linhas)\nlinha %2\n").arg(cabeca).arg(1000000 - kLinhasDoFimNaJanela + 1)},
        // The lines left out counted between the ends, a huge one kept last.
        {"a huge line past the lines kept", Linhas(kLinhasNaJanela + 2) + QLatin1Char('\n') + milhao + QStringLiteral("\nfim"),
         QStringLiteral("linha 1\n"), QStringLiteral("\nlinha %1\n… (mais 4 linhas)\n").arg(cabeca)},
        {"a huge line and a million empty ones", milhao + QString(1000000, QLatin1Char('\n')),
         Cortada(1000000) + QStringLiteral("\n\n\n"), QStringLiteral("\n\n… (mais 995001 linhas)\n\n")},
    };
    const QString fins[] = {QStringLiteral("… (1000000 caracteres)"), QStringLiteral("\nlinha 999999\nlinha 1000000"),
                            QStringLiteral("\nlinha 5002\n") + Cortada(1000000) + QStringLiteral("\nfim"),
                            QStringLiteral("… (mais 995001 linhas)") + QString(kLinhasDoFimNaJanela, QLatin1Char('\n'))};
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString saida = text::TextoParaJanela(c.texto);
        EXPECT_TRUE(saida.startsWith(c.comeco)) << saida.left(60).toStdString();
        EXPECT_TRUE(saida.contains(c.fim)) << saida.right(60).toStdString();
        EXPECT_TRUE(saida.endsWith(fins[k++])) << saida.right(60).toStdString();
        EsperaLimitado(saida);
    }
}

// A log that writes its totals last after a flood of lines: the box shows
// them, and its first lines; the lines between are counted. The last lines
// keep their own bounds, of lines and of characters.
TEST(TextoParaJanela, UmTextoMostradoEmParteMantemAsPrimeirasEAsUltimasLinhas) {
    QStringList log{QStringLiteral("arquivo: memoria.txt")};
    for (int i = 1; i <= 100000; ++i) log << QStringLiteral("linha %1 desconhecida").arg(i);
    const QStringList totais{QStringLiteral("RESUMO DA IMPORTAÇÃO"), QStringLiteral("arquivos lidos: 1"),
                             QStringLiteral("linhas lidas: 100000")};
    log << totais;
    QStringList largas;  // the last lines, 1,000 characters each
    for (int i = 0; i < 300; ++i) largas << QString(999, QLatin1Char('a' + i % 26)) + QString::number(i % 10);
    // Lines of 1,000 characters and their breaks: the 20th from the end is
    // the last taken within the characters of the last lines.
    const int largasNoFim = kCaracteresDoFimNaJanela / 1001 + 1;
    struct Caso {
        const char* nome;
        QStringList linhas;
        QStringList ultimas;  // what the text shown ends with, one a line
        qsizetype omitidas;
    };
    const Caso casos[] = {
        {"a log of 100,000 lines", log, log.mid(log.size() - kLinhasDoFimNaJanela), 0},
        {"wide last lines", largas, largas.mid(largas.size() - largasNoFim), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString saida = text::TextoParaJanela(c.linhas.join(QLatin1Char('\n')));
        EXPECT_EQ(saida, text::TextoParaJanela(c.linhas)) << "a text and its lines are shown alike";
        EsperaLimitado(saida);
        const QStringList mostradas = saida.split(QLatin1Char('\n'));
        EXPECT_EQ(mostradas.first(), c.linhas.first());
        const qsizetype omissao = mostradas.size() - c.ultimas.size() - 1;
        ASSERT_GT(omissao, 0);
        EXPECT_TRUE(mostradas.mid(omissao + 1) == c.ultimas) << mostradas.last().toStdString();
        EXPECT_TRUE(mostradas.mid(0, omissao) == c.linhas.mid(0, omissao));
        EXPECT_EQ(mostradas.at(omissao), text::TextoDasLinhasOmitidas(c.linhas.size() - omissao - c.ultimas.size()));
    }
    EXPECT_TRUE(text::TextoParaJanela(log).endsWith(totais.join(QLatin1Char('\n'))));
}

// Lines read one at a time come out as the same lines in a list do: whole,
// cut, or in part at every bound.
TEST(JuntaLinhasParaJanela, LinhasLidasUmaAUmaSaemComoALista) {
    QStringList largas;
    for (int i = 0; i < 300; ++i) largas << QString(1000, QLatin1Char('a' + i % 26));
    const QStringList listas[] = {
        {},
        {QStringLiteral("uma")},
        Linhas(kLinhasNaJanela).split(QLatin1Char('\n')),
        Linhas(kLinhasNaJanela + 1).split(QLatin1Char('\n')),
        Linhas(30000).split(QLatin1Char('\n')),
        largas,
        QStringList{QStringLiteral("a"), QString(3000, QLatin1Char('x')), QStringLiteral("b")},
    };
    for (const QStringList& l : listas) {
        SCOPED_TRACE(l.size());
        text::JuntaLinhasParaJanela junta;
        for (const QString& linha : l) junta.Poe(QStringView(linha));
        const text::LinhasNaJanela r = junta.Resultado(), esperado = text::LinhasParaJanela(l);
        EXPECT_TRUE(r.linhas == esperado.linhas);
        EXPECT_TRUE(r.fim == esperado.fim);
        EXPECT_EQ(r.omitidas, esperado.omitidas);
        EXPECT_EQ(r.primeiraDoFim, esperado.primeiraDoFim);
        EXPECT_EQ(junta.Texto(), text::TextoParaJanela(l.join(QLatin1Char('\n'))));
        if (r.omitidas > 0) {
            EXPECT_EQ(r.primeiraDoFim, r.linhas.size() + r.omitidas);
            EXPECT_EQ(r.fim.last(), l.last());
        }
    }
}

// The bounds themselves, at their edges: a text within them comes out as it
// is; one line or one character past them is cut there.
TEST(TextoParaJanela, NosLimitesInteiroUmAlemCortado) {
    QStringList largas;  // 1,000 characters a line
    for (int i = 0; i < 200; ++i) largas << QString(1000, QLatin1Char('a' + i % 26));
    // Lines of 1,000 characters and their breaks reach the bound of
    // characters at the 100th: that one is the last kept.
    // Past them, the first part keeps what its own bounds hold, the last
    // part the rest of the bounds.
    const int cabeca = kLinhasNaJanela - kLinhasDoFimNaJanela;
    const int cabemNoComeco = (kCaracteresNaJanela - kCaracteresDoFimNaJanela) / 1001 + 1;
    const int cabemNoFim = kCaracteresDoFimNaJanela / 1001 + 1;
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
        {"one line more", Linhas(kLinhasNaJanela + 1),
         Linhas(cabeca) + QStringLiteral("\n… (mais 1 linha)\n") + Linhas(kLinhasNaJanela + 1).section(QLatin1Char('\n'), cabeca + 1)},
        {"the last line empty, one more", Linhas(kLinhasNaJanela) + QLatin1Char('\n'),
         Linhas(cabeca) + QStringLiteral("\n… (mais 1 linha)\n") + Linhas(kLinhasNaJanela).section(QLatin1Char('\n'), cabeca + 1) +
             QLatin1Char('\n')},
        {"more characters than kept", largas.join(QLatin1Char('\n')),
         largas.mid(0, cabemNoComeco).join(QLatin1Char('\n')) +
             QStringLiteral("\n… (mais %1 linhas)\n").arg(200 - cabemNoComeco - cabemNoFim) +
             largas.mid(200 - cabemNoFim).join(QLatin1Char('\n'))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString saida = text::TextoParaJanela(c.texto);
        EXPECT_TRUE(saida == c.esperado) << saida.right(80).toStdString();
    }
}

TEST(LinhasParaJanela, CadaLinhaCortadaAsPrimeirasEAsUltimasMantidasAsOutrasContadas) {
    QStringList milhao;
    milhao.reserve(1000000);
    for (int i = 1; i <= 1000000; ++i) milhao << QString::number(i);
    const QStringList comEnorme{QStringLiteral("SELECT *"), QString(1000000, QLatin1Char('x')), QStringLiteral("FROM X")};
    QStringList largas;
    for (int i = 0; i < 200; ++i) largas << QString(1000, QLatin1Char('w'));
    const int cabemNoComeco = (kCaracteresNaJanela - kCaracteresDoFimNaJanela) / 1001 + 1;
    const int cabemNoFim = kCaracteresDoFimNaJanela / 1001 + 1;
    const int cabeca = kLinhasNaJanela - kLinhasDoFimNaJanela;
    struct Caso {
        const char* nome;
        QStringList lista;
        QStringList esperadas;
        qsizetype omitidas;
        QStringList fim;
    };
    const Caso casos[] = {
        {"empty", {}, {}, 0, {}},
        {"short", {QStringLiteral("SELECT *"), QStringLiteral("FROM X")}, {QStringLiteral("SELECT *"), QStringLiteral("FROM X")}, 0, {}},
        {"1,000,000 lines", milhao, milhao.mid(0, cabeca), 995000, milhao.mid(1000000 - kLinhasDoFimNaJanela)},
        {"a line of 1,000,000", comEnorme, {QStringLiteral("SELECT *"), Cortada(1000000), QStringLiteral("FROM X")}, 0, {}},
        {"more characters than kept", largas, largas.mid(0, cabemNoComeco), 200 - cabemNoComeco - cabemNoFim,
         largas.mid(200 - cabemNoFim)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const text::LinhasNaJanela r = text::LinhasParaJanela(c.lista);
        EXPECT_EQ(r.linhas.size(), c.esperadas.size());
        EXPECT_TRUE(r.linhas == c.esperadas);
        EXPECT_EQ(r.omitidas, c.omitidas);
        EXPECT_TRUE(r.fim == c.fim);
        EXPECT_EQ(r.primeiraDoFim, c.fim.isEmpty() ? 0 : c.lista.size() - c.fim.size());
    }
    // The same lines as one text: a short list joined, a long one cut
    // before it is joined.
    EXPECT_EQ(text::TextoParaJanela(QStringList{QStringLiteral("SELECT *"), QStringLiteral("FROM X")}),
              QStringLiteral("SELECT *\nFROM X"));
    const QString milhaoComoTexto = text::TextoParaJanela(milhao);
    EXPECT_TRUE(milhaoComoTexto.startsWith(QStringLiteral("1\n2\n3\n")));
    EXPECT_TRUE(milhaoComoTexto.contains(QStringLiteral("\n4500\n… (mais 995000 linhas)\n999501\n")));
    EXPECT_TRUE(milhaoComoTexto.endsWith(QStringLiteral("\n1000000")));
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
