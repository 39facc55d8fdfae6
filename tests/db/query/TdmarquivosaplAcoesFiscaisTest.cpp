#include "AplicacaoTeste.h"

#include "app/Geralbrevanton.h"

#include <functional>

namespace {

class AcoesFiscais : public Aplicacao {};

// ------------------------------------------------- does an action have papers

TEST_F(AcoesFiscais, ActionHasPapersWhenAnyRowOfAnyKindNamesIt) {
    // Action 1 has a closing term only; action 2 has nothing; action 3's
    // only paper was drawn up for action 30.
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (1, 1, '2022-01-10', 3, 'TE-1')");
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (2, 30, '2022-01-10', 2, 'AI-1')");
    const std::vector<std::pair<const char*, bool>> casos = {{"1", true}, {"2", false}, {"3", false}, {" 30 ", true}};
    for (const auto& [codigo, esperado] : casos) {
        EXPECT_EQ(dm.AcaoFiscalTemItens(QString::fromLatin1(codigo)), esperado) << codigo;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << codigo;
    }
    // A plain no: nothing shown.
    EXPECT_TRUE(relatos.empty());
}

TEST_F(AcoesFiscais, ActionCheckRefusesAMissingOrWrongCodeWithoutAWindow) {
    const std::vector<std::pair<const char*, QString>> casos = {
        {"", QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\ncódigo da ação fiscal vazio")},
        {"  ", QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\ncódigo da ação fiscal vazio")},
        {"1 OR 1=1", QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\n'1 OR 1=1' não é um número inteiro válido")},
    };
    for (const auto& [codigo, texto] : casos) {
        EXPECT_EQ(Erro([&] { dm.AcaoFiscalTemItens(QString::fromLatin1(codigo)); }), texto) << codigo;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << codigo;
    }
    EXPECT_TRUE(relatos.empty());

    // A failing statement: style A wraps the database's message.
    Sql("DROP TABLE AA0364_ACOESFIS_AI_NF");
    const QString e = Erro([&] { dm.AcaoFiscalTemItens(QStringLiteral("1")); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO Tdmarquivosapl::AcaoFiscalTemItens\n"))) << e;
    EXPECT_TRUE(e.contains(QStringLiteral("AA0364_ACOESFIS_AI_NF"))) << e;
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
