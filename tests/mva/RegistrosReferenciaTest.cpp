// The infraction, CEST and empty-NCM-tree records: loaded from real rows of
// an application database, described line by line, cleared and copied.

#include "AuditoriaTeste.h"

#include "records/RegistrosReferencia.h"

namespace {

class RegistrosReferencia : public Auditoria {
protected:
    // Runs f on the first row of the statement over the application database.
    template <class F>
    void NaLinha(const QString& sql, F f) {
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        ASSERT_FALSE(q.Eof()) << sql;
        f(q);
    }
};

TEST_F(RegistrosReferencia, AnInfractionIsDescribedWithItsStructuredCode) {
    const struct {
        const char* linha;  // CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME, DESCRICAO, CONTROLE
        const char* estruturado;
    } casos[] = {
        {"1, 12, 3, 7, 'FALTA DE RECOLHIMENTO', 'ICMS ANTECIPADO', 5", "12.03.007"},
        {"2, 1, 2, 15, 'X', NULL, 0", "01.02.015"},
        // Numbers wider than their places are written whole.
        {"3, 123, 45, 1234, 'Y', 'Z', NULL", "123.45.1234"},
        {"4, 0, 0, 0, 'W', '', 1", "00.00.000"},
    };
    for (const auto& c : casos)
        Sql(apl, QStringLiteral("INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME, "
                                "DESCRICAO, CONTROLE) VALUES (%1)")
                     .arg(QLatin1String(c.linha)));
    int codigo = 0;
    for (const auto& c : casos) {
        ++codigo;
        TCadInfracaoSefaz r;
        NaLinha(QStringLiteral("SELECT * FROM AA031_INFRACOES_SEFAZ WHERE CODIGO = %1").arg(codigo),
                [&r](fb::Query& q) { EXPECT_TRUE(r.CarregaDados(q)); });
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.CodigoEstruturado(), QLatin1String(c.estruturado)) << c.linha;
    }
    // The whole description of the first row.
    TCadInfracaoSefaz r;
    NaLinha(QStringLiteral("SELECT * FROM AA031_INFRACOES_SEFAZ WHERE CODIGO = 1"), [&r](fb::Query& q) { r.CarregaDados(q); });
    QStringList linhas{QStringLiteral("sobra")};
    EXPECT_TRUE(r.DescreveEmLista(linhas));
    EXPECT_EQ(linhas, (QStringList{"CODIGO: 1", "CODGRUPO: 12", "CODSUBGRUPO: 3", "CODITEM: 7", "NOME: FALTA DE RECOLHIMENTO",
                                   "DESCRICAO: ICMS ANTECIPADO", "CONTROLE: 5", "CODIGO ESTRUTURAD: 12.03.007"}));
    EXPECT_EQ(r.TextoDados(), QStringLiteral("CODIGO: 1\r\nCODGRUPO: 12\r\nCODSUBGRUPO: 3\r\nCODITEM: 7\r\n"
                                             "NOME: FALTA DE RECOLHIMENTO\r\nDESCRICAO: ICMS ANTECIPADO\r\nCONTROLE: 5\r\n"
                                             "CODIGO ESTRUTURAD: 12.03.007\r\n"));
    // A copy keeps everything; clearing the copy leaves the source.
    TCadInfracaoSefaz copia(r);
    copia.Limpa();
    EXPECT_FALSE(copia.Ok());
    EXPECT_FALSE(copia.DescreveEmLista(linhas));
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(copia.TextoDados(), QString());
    EXPECT_EQ(r.NOME, QStringLiteral("FALTA DE RECOLHIMENTO"));
    copia = r;
    EXPECT_EQ(copia.TextoDados(), r.TextoDados());
    // The message box shows the text; a cleared record shows an empty box.
    r.MostraDados();
    TCadInfracaoSefaz().MostraDados();
    EXPECT_EQ(dialogos.messages(), (QStringList{r.TextoDados(), QString()}));
}

TEST_F(RegistrosReferencia, ACestRowIsDescribedAndACleanRecordHoldsZeroTexts) {
    Sql(apl, QStringLiteral("INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST, OBS, CONTROLE) VALUES (5, 40, '1700100', 'VER ANEXO', 9)"));
    Sql(apl, QStringLiteral("INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST, OBS, CONTROLE) VALUES (6, 41, '0300700', NULL, NULL)"));
    const struct {
        int codigo;
        QStringList linhas;
    } casos[] = {
        {5, {"CODIGO: 5", "CODITEM: 40", "CEST: 1700100", "OBS: VER ANEXO", "CONTROLE: 9"}},
        // NULLs read as an empty text and 0.
        {6, {"CODIGO: 6", "CODITEM: 41", "CEST: 0300700", "OBS: ", "CONTROLE: 0"}},
    };
    for (const auto& c : casos) {
        TCadCest r;
        NaLinha(QStringLiteral("SELECT * FROM AA0146MVA_IT_CEST WHERE CODIGO = %1").arg(c.codigo),
                [&r](fb::Query& q) { EXPECT_TRUE(r.CarregaDados(q)); });
        QStringList linhas;
        EXPECT_TRUE(r.DescreveEmLista(linhas));
        EXPECT_EQ(linhas, c.linhas) << c.codigo;
        EXPECT_EQ(r.TextoDados(), c.linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    // A new record and a cleared one hold "0" in CEST and OBS and describe
    // themselves as no lines.
    TCadCest novo;
    TCadCest limpo;
    NaLinha(QStringLiteral("SELECT * FROM AA0146MVA_IT_CEST WHERE CODIGO = 5"), [&limpo](fb::Query& q) { limpo.CarregaDados(q); });
    TCadCest copia(limpo);
    limpo.Limpa();
    for (const TCadCest* r : {&novo, &limpo}) {
        EXPECT_FALSE(r->Ok());
        EXPECT_EQ(r->CEST, QStringLiteral("0"));
        EXPECT_EQ(r->OBS, QStringLiteral("0"));
        EXPECT_EQ(r->CODIGO, 0);
        QStringList linhas{QStringLiteral("sobra")};
        EXPECT_FALSE(r->DescreveEmLista(linhas));
        EXPECT_TRUE(linhas.isEmpty());
    }
    // The copy made before clearing kept its row.
    EXPECT_EQ(copia.CEST, QStringLiteral("1700100"));
    EXPECT_TRUE(copia.Ok());
    novo.MostraDados();
    EXPECT_EQ(dialogos.messages(), QStringList{QString()});
}

TEST(RegistroNcmVazio, AnNcmTreeCountsAsEmptyWhenItsFiveTestedTablesAreEmptyChaptersApart) {
    const struct {
        const char* caso;
        int subItens, itens, subPosicoes, posicoes, capitulos, secoes;
        bool vazia;
    } casos[] = {
        {"every table empty", 1, 1, 1, 1, 1, 1, true},
        {"only chapters hold rows", 1, 1, 1, 1, 0, 1, true},
        {"a section", 1, 1, 1, 1, 1, 0, false},
        {"a position", 1, 1, 1, 0, 1, 1, false},
        {"a sub-position", 1, 1, 0, 1, 1, 1, false},
        {"an item", 1, 0, 1, 1, 1, 1, false},
        {"a sub-item", 0, 1, 1, 1, 1, 1, false},
        {"a full tree", 0, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : casos) {
        TInfTabNcmVazia r;
        r.SubItens = c.subItens;
        r.Itens = c.itens;
        r.SubPosicoes = c.subPosicoes;
        r.Posicoes = c.posicoes;
        r.Capitulos = c.capitulos;
        r.Secoes = c.secoes;
        EXPECT_EQ(r.EstruturaVazia(), c.vazia) << c.caso;
        // A copy answers the same; a cleared record is a full tree.
        TInfTabNcmVazia copia(r);
        EXPECT_EQ(copia.EstruturaVazia(), c.vazia) << c.caso;
        copia.Limpa();
        EXPECT_FALSE(copia.EstruturaVazia()) << c.caso;
        EXPECT_FALSE(copia.Ok());
    }
}

}  // namespace
