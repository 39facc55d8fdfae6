// The list of the 124 source tables of a ZUF extract file and the action the
// import takes on each accepted record code.
#include "imports/zuf/TabelasOrigemZuf.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Puts an action into the words of the fixture's columns. For a data line that goes to a writer,
// the text is the writer's table, or "nothing stored" when it has none, then a blank and its
// method.
QString acao(AcaoLinhaZuf a, const GravadorZuf* g) {
    switch (a) {
        case AcaoLinhaZuf::Listada: return QStringLiteral("listed");
        case AcaoLinhaZuf::ListadaMarcada: return QStringLiteral("listed, marked");
        case AcaoLinhaZuf::Ignorada: return QStringLiteral("ignored");
        case AcaoLinhaZuf::NaoImportada: return QStringLiteral("not imported");
        case AcaoLinhaZuf::Gravador:
            // A row that promises a writer but carries none becomes a text of its own, so it shows
            // up as a differing row instead of a null dereference.
            if (!g) return QStringLiteral("writer missing");
            return (g->tabela ? QString::fromLatin1(g->tabela) : QStringLiteral("nothing stored")) + QLatin1Char(' ') +
                   QString::fromLatin1(g->metodo);
        default: return QStringLiteral("?");
    }
}

TEST(ZufSourceTables, TheListMatchesTheTableWrittenByHand) {
    QFile f(testsupport::fixturePath(QStringLiteral("zuf/tabelas_origem.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Empty parts are skipped so that the line end closing the file does not count as one more
    // row.
    const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList obtido;
    // One row for each table, its eight columns in the fixture's order. The start and end actions
    // are given no writer, as only data lines go to one.
    for (const TabelaOrigemZuf& t : TabelasOrigemZuf())
        obtido << QStringList{QString::number(t.numero),
                              QString::fromLatin1(t.nome),
                              QString::fromLatin1(t.codigoInicio),
                              QString::fromLatin1(t.codigoDados),
                              QString::fromLatin1(t.codigoFim),
                              acao(t.inicio, nullptr),
                              acao(t.dados, t.gravador),
                              acao(t.fim, nullptr)}
                      .join(QLatin1Char('|'));
    // The sizes must agree before the loop, which indexes obtido by the fixture's row count.
    ASSERT_EQ(obtido.size(), esperado.size());
    for (qsizetype i = 0; i < esperado.size(); ++i) EXPECT_EQ(obtido[i], esperado[i]) << "row " << i + 1;

    // The counters split the list without overlap: 74 recognised and 50 other tables make 124, and
    // the 74 are 33 whose writer stores in a table, 7 whose writer stores nothing and 34 with no
    // writer.
    int reconhecidas = 0, gravam = 0, nada = 0, naoLidas = 0, inteiras = 0;
    for (const TabelaOrigemZuf& t : TabelasOrigemZuf()) {
        if (!t.Reconhecida()) {
            ++inteiras;
            continue;
        }
        ++reconhecidas;
        // The missing writer is tested first because the next branch reads through the pointer.
        if (!t.gravador) ++naoLidas;
        else if (t.gravador->tabela) ++gravam;
        else ++nada;
    }
    EXPECT_EQ(reconhecidas, 74);
    EXPECT_EQ(gravam, 33);
    EXPECT_EQ(nada, 7);
    EXPECT_EQ(naoLidas, 34);
    EXPECT_EQ(inteiras, 50);
}

TEST(ZufSourceTables, EachWriterServesExactlyOneDataCode) {
    // Every writer of the table is reached from the list, and by its own code.
    std::map<QString, int> vezes;
    for (const TabelaOrigemZuf& t : TabelasOrigemZuf())
        if (t.gravador) {
            // Counted by method name, so a writer reached from two tables would show a count of 2.
            ++vezes[QString::fromLatin1(t.gravador->metodo)];
            EXPECT_STREQ(t.gravador->codigo, t.codigoDados);
        }
    // Equal sizes together with a count of 1 for each method leave no writer of GravadoresZuf()
    // unreached.
    EXPECT_EQ(vezes.size(), GravadoresZuf().size());
    for (const auto& [metodo, n] : vezes) EXPECT_EQ(n, 1) << metodo.toStdString();
}

TEST(ZufSourceTables, EachCodeLeadsToItsAction) {
    struct Caso {
        const char* codigo;
        AcaoLinhaZuf acao;
        int tabela;           // 0: none
        const char* metodo;   // the writer, for data lines that go to one
    };
    // The three codes of a table need not share an action. Table 9 has its start line listed and
    // marked while its data line is not imported, and table 73 has none of its three lines
    // imported. The header and the refused codes belong to no table.
    const std::vector<Caso> casos = {
        {"1000", AcaoLinhaZuf::Cabecalho, 0, nullptr},
        {"2011", AcaoLinhaZuf::Listada, 1, nullptr},
        {"2012", AcaoLinhaZuf::Gravador, 1, "AtribuiContribInscrito"},
        {"2019", AcaoLinhaZuf::Ignorada, 1, nullptr},
        {"2061", AcaoLinhaZuf::ListadaMarcada, 6, nullptr},
        {"2062", AcaoLinhaZuf::Gravador, 6, "AtribuiEstabEspecial"},
        {"2091", AcaoLinhaZuf::ListadaMarcada, 9, nullptr},
        {"2092", AcaoLinhaZuf::NaoImportada, 9, nullptr},
        {"2099", AcaoLinhaZuf::Ignorada, 9, nullptr},
        {"2731", AcaoLinhaZuf::NaoImportada, 73, nullptr},
        {"2732", AcaoLinhaZuf::NaoImportada, 73, nullptr},
        {"2739", AcaoLinhaZuf::NaoImportada, 73, nullptr},
        {"2992", AcaoLinhaZuf::NaoImportada, 99, nullptr},
        {"21001", AcaoLinhaZuf::NaoImportada, 100, nullptr},
        {"21141", AcaoLinhaZuf::Listada, 114, nullptr},
        {"21152", AcaoLinhaZuf::Gravador, 115, "AtribuiIcmsAntecip"},
        {"21159", AcaoLinhaZuf::Ignorada, 115, nullptr},
        {"21249", AcaoLinhaZuf::NaoImportada, 124, nullptr},
        {"3000", AcaoLinhaZuf::Recusada, 0, nullptr},
        {"02012", AcaoLinhaZuf::Recusada, 0, nullptr},
        {"2010", AcaoLinhaZuf::Recusada, 0, nullptr},
        {"", AcaoLinhaZuf::Recusada, 0, nullptr},
    };
    for (const Caso& c : casos) {
        const AcaoCodigoZuf a = AcaoDoCodigoZuf(QString::fromLatin1(c.codigo));
        EXPECT_EQ(a.acao, c.acao) << c.codigo;
        // A null table is read as 0, matching the cases that expect none.
        EXPECT_EQ(a.tabela ? a.tabela->numero : 0, c.tabela) << c.codigo;
        if (c.metodo) {
            // Asserted rather than expected, because the next line reads through the pointer.
            ASSERT_NE(a.gravador, nullptr) << c.codigo;
            EXPECT_STREQ(a.gravador->metodo, c.metodo);
        } else {
            // The writer must be null for every action that does not go to one, even where the
            // table has a writer: 2011 gives none although 2012 does.
            EXPECT_EQ(a.gravador, nullptr) << c.codigo;
        }
    }
}

}  // namespace
