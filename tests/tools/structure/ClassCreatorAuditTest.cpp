// The table-creating class written from a new audit database, made by the
// audit schema builder, rebuilds every one of its tables on an empty
// database, as the audit schema's expected layout describes them, and a
// second run creates nothing.

#include "PrancheloFixture.h"

#include "ClasseCriaApoio.h"
#include "EsquemaEsperado.h"
#include "common/Rotinasfirebird.h"
#include "db/audit/TIbTabFiscal.h"
#include "fb/Catalog.h"
#include "tools/structure/workbench/TextoClasseCria.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassCreatorAudit, TheClassOfTheAuditDatabaseRebuildsEveryTable) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    fb::Database origem;
    TIbTabFiscal fiscal;
    fiscal.AtribuiDb(&origem);
    fiscal.AtribuiTr(&origem.DefaultTransaction());
    fiscal.AtribuiHost(QStringLiteral("LOCALHOST"));
    fiscal.AtribuiDirBancoDeDados(pasta.path());
    fiscal.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
    fiscal.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
    fiscal.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
    fiscal.AbreBancoDeDados();
    const QStringList tabelas = fb::catalog::TableNames(origem);
    ASSERT_GT(tabelas.size(), 150);

    QStringList l;
    pranchelo::CriaFuncoesCriaTabela(origem, tabelas, "TIbTabelas", l);
    const QStringList fonte = pranchelotest::Mostrado(l);
    const QString caminho = pasta.file("NOVO.GDB");
    pranchelotest::CriaBanco(caminho);
    auto destino = pranchelotest::Conecta(caminho);
    pranchelotest::RodaClasse(*destino, fonte, tabelas);

    int numeric84 = 0, chaves = 0;
    const QStringList generators = fb::catalog::GeneratorNames(*destino);
    const QStringList procedures = fb::catalog::ProcedureNames(*destino);
    for (const QString& t : tabelas) {
        const QStringList esperado = pranchelotest::Catalogo(origem, t);
        EXPECT_EQ(pranchelotest::Catalogo(*destino, t), esperado) << t;
        numeric84 += int(esperado.filter("/8/1/8/-4/").size());
        const bool chaveCodigo = esperado.contains("PK CODIGO");
        chaves += chaveCodigo;
        EXPECT_EQ(generators.contains(Rotinasfirebird::NomeGenerator(t)), chaveCodigo) << t;
        EXPECT_EQ(procedures.contains(Rotinasfirebird::NomeProcedureGenerator(t)), chaveCodigo) << t;
    }
    EXPECT_GT(chaves, 0);
    EXPECT_EQ(generators.size(), chaves);
    // The audit schema keeps rates as NUMERIC(8,4) in INTEGER columns.
    EXPECT_GT(numeric84, 0);

    // The rebuilt catalogue line for line against the audit schema's expected
    // layout. The class writes each column as its name, its type and NOT NULL
    // alone, so the rebuilt columns carry no domain, collation, character set
    // or default: the fixture's lines are compared without them. Its GEN
    // marks are not: the class gives a generator to every table keyed on
    // CODIGO alone (checked above), also to the few the schema builder leaves
    // without one.
    const auto esperadas = testsupport::LeEsquemaEsperado("schema/aud_esperado.txt");
    ASSERT_EQ(esperadas.size(), size_t(tabelas.size())) << "fixture not read";
    QStringList nomes;
    for (const auto& t : esperadas) {
        nomes << t.nome;
        QStringList colunas;
        for (const QString& c : t.colunas) colunas << testsupport::SemAtributos(c);
        EXPECT_EQ(testsupport::LinhasColunas(*destino, t.nome), colunas) << t.nome;
        EXPECT_EQ(fb::catalog::PrimaryKey(*destino, t.nome), t.pk) << t.nome;
    }
    QStringList reconstruidas = fb::catalog::TableNames(*destino);
    reconstruidas.sort();
    nomes.sort();
    EXPECT_EQ(reconstruidas, nomes);

    QStringList segunda;
    EXPECT_NO_THROW(segunda = pranchelotest::RodaClasse(*destino, fonte, tabelas));
    EXPECT_TRUE(segunda.isEmpty()) << segunda.join('\n');
    if (origem.DefaultTransaction().InTransaction()) origem.DefaultTransaction().Commit();
    origem.Close();
}

}  // namespace
