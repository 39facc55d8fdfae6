// Single rows and whole rows through the audit query module, on a new audit
// database filled by each test: the readers of forms, emitters and notes,
// the products without a group, the PARAMETROS rows, the entry items not to
// be anticipated or with a base reduction, one entry note with every column,
// and the taxation rows in force for the items of one product.

#include "AuditoriaTeste.h"

namespace {

class Leitores : public Auditoria {
protected:
    QStringList Colunas(ui::DataSource* ds) { return ds->DataSet()->FieldNames(); }
};

// ================================================================ readers

// Forms coded "A1" and "10", a receipt form "R'1" (an apostrophe), emitter
// 7, entry note 1 sent by 7 and note 2 by an emitter that is not there, exit
// note 5.
class Registros : public Leitores {
protected:
    void SetUp() override {
        Leitores::SetUp();
        Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CONTACREDORA, CAIXA, CONTROLE) "
            "VALUES ('A1', 'CHEQUE', '2.1.1', 'N', 3)");
        Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('10', 'DINHEIRO', 'S')");
        Sql("INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO, CONTADEVEDORA, CAIXA) "
            "VALUES ('R''1', 'BOLETO', '1.1.2', 'N')");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) "
            "VALUES (7, 123, 4455, 'ATACADO D''OESTE', 'SP')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, SERIE, VLRTOTNOTA, DATAEMISSAO) "
            "VALUES (1, 7, 321, '1', 1500.25, '2024-05-02')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO) VALUES (2, 8, 322)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DESTINATARIO, NATOP, VLRTOTNOTA) VALUES (5, 7, 'VENDA', 99.9)");
    }
};

TEST_F(Registros, AReaderFillsItsRecordFromThePresentRowAndClearsItOtherwise) {
    // Each reader with the code given; what it read, as the record's text
    // of a few fields, or "-" when the record came back cleared.
    struct Caso {
        const char* leitor;
        const char* codigo;
        QString lido;
    };
    auto formaPgto = [&](const char* c) {
        const TInfFormaPgto r = dm.Aud_ObtemFormaPagto(c);
        return r.Ok() ? r.CODIGO + '|' + r.DESCRICAO + '|' + r.CONTACREDORA + '|' + r.CAIXA + '|' +
                            QString::number(r.CONTROLE)
                      : (r.CODIGO.isEmpty() && r.DESCRICAO.isEmpty() ? QStringLiteral("-") : QStringLiteral("sujo"));
    };
    auto formaRcto = [&](const char* c) {
        const TInfFormaRcto r = dm.Aud_ObtemFormaRecto(c);
        return r.Ok() ? r.CODIGO + '|' + r.DESCRICAO + '|' + r.CONTADEVEDORA : QStringLiteral("-");
    };
    auto emitente = [&](const char* c) {
        const TInfAudEmitDest r = dm.Aud_ObtemCadAudEmitDest(c);
        return r.CODIGO.isEmpty() && r.NOME.isEmpty() ? QStringLiteral("-") : r.CODIGO + '|' + r.NOME + '|' + r.CNPJ;
    };
    auto notaSai = [&](const char* c) {
        const TInfCadNotaSai r = dm.Aud_ObtemCadNotaSai(c);
        return r.Ok() ? QString::number(r.CODIGO) + '|' + r.NATOP + '|' + QString::number(r.DESTINATARIO)
                      : QStringLiteral("-");
    };
    const Caso casos[] = {
        {"forma pgto", "A1", "A1|CHEQUE|2.1.1|N|3"},  // a text code with a letter
        {"forma pgto", "10", "10|DINHEIRO||S|0"},
        {"forma pgto", "1", "-"},
        {"forma pgto", "", "-"},
        {"forma pgto", "A1' OR ''='", "-"},  // the code stays one text
        {"forma rcto", "R'1", "R'1|BOLETO|1.1.2"},
        {"forma rcto", "R1", "-"},
        {"forma rcto", "  ", "-"},
        {"emitente", "7", "7|ATACADO D'OESTE|4455"},
        {"emitente", "8", "-"},
        {"emitente", "", "-"},
        {"nota sai", "5", "5|VENDA|7"},
        {"nota sai", "6", "-"},
        {"nota sai", "", "-"},
    };
    for (const Caso& c : casos) {
        const QString leitor = QLatin1String(c.leitor);
        QString lido;
        if (leitor == "forma pgto")
            lido = formaPgto(c.codigo);
        else if (leitor == "forma rcto")
            lido = formaRcto(c.codigo);
        else if (leitor == "emitente")
            lido = emitente(c.codigo);
        else
            lido = notaSai(c.codigo);
        EXPECT_EQ(lido, c.lido) << c.leitor << " [" << c.codigo << "]";
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.leitor << " [" << c.codigo << "]";
    }
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Registros, AnEntryNoteComesWithItsSender) {
    const TInfCadNotaEnt nota = dm.Aud_ObtemCadNotaEnt("1");
    ASSERT_TRUE(nota.Ok());
    EXPECT_EQ(nota.CODIGO, "1");
    EXPECT_EQ(nota.NUMERO, 321);
    EXPECT_EQ(nota.DATAEMISSAO, "02/05/2024");
    EXPECT_DOUBLE_EQ(nota.VLRTOTNOTA, 1500.25);
    EXPECT_EQ(nota.REMETENTE, "7");
    EXPECT_EQ(nota.Remetente.CODIGO, "7");
    EXPECT_EQ(nota.Remetente.NOME, "ATACADO D'OESTE");
    EXPECT_EQ(nota.Remetente.END_UF, "SP");

    // A sender that is not in the register: the note, and an empty sender.
    const TInfCadNotaEnt semRemetente = dm.Aud_ObtemCadNotaEnt("2");
    EXPECT_TRUE(semRemetente.Ok());
    EXPECT_EQ(semRemetente.REMETENTE, "8");
    EXPECT_TRUE(semRemetente.Remetente.CODIGO.isEmpty());
    EXPECT_TRUE(semRemetente.Remetente.NOME.isEmpty());

    for (const char* codigo : {"3", ""}) {
        const TInfCadNotaEnt nenhuma = dm.Aud_ObtemCadNotaEnt(codigo);
        EXPECT_FALSE(nenhuma.Ok()) << codigo;
        EXPECT_TRUE(nenhuma.REMETENTE.isEmpty()) << codigo;
        EXPECT_TRUE(nenhuma.Remetente.NOME.isEmpty()) << codigo;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Registros, AnEmptyCodeTakesNoPairAndAnInvalidOneIsReported) {
    // Every pair busy: an empty code still answers, since it sends nothing.
    std::vector<fb::Query*> ocupadas = Ocupa(dm.pool());
    EXPECT_FALSE(dm.Aud_ObtemCadNotaEnt("").Ok());
    EXPECT_FALSE(dm.Aud_ObtemFormaPagto("").Ok());
    EXPECT_EQ(Erro([&] { dm.Aud_ObtemFormaPagto("A1"); }), kEsgotado);
    EXPECT_TRUE(relatos.empty());
    for (fb::Query* q : ocupadas) q->Close();

    // An integer key that is no whole number fails before it reaches SQL.
    const QString erro = Erro([&] { dm.Aud_ObtemCadNotaSai("5 OR 1=1"); });
    EXPECT_EQ(erro, "erro rotina Tdmarquivos::Aud_ObtemCadNotaSai: '5 OR 1=1' não é um número inteiro válido");
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // A database failure goes the same way: the table is gone.
    Sql("DROP TABLE AUD041_FORMASRCTOS");
    const QString falha = Erro([&] { dm.Aud_ObtemFormaRecto("R1"); });
    EXPECT_TRUE(falha.startsWith("erro rotina Tdmarquivos::Aud_ObtemFormaRecto: ")) << falha;
    EXPECT_TRUE(falha.contains("AUD041_FORMASRCTOS")) << falha;
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_EQ(relatos[1].linhas, (QStringList{"SELECT", "*", "FROM AUD041_FORMASRCTOS",
                                              "WHERE CODIGO = CAST( :CODIGO AS VARCHAR(1000) )"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// =================================================== products, parameters

// Group 1 > subgroup 10 > sub-sub-group 100; products: 1 in 100, 2 without
// a sub-sub-group, 3 in sub-sub-group 999 that is not there.
TEST_F(Leitores, ProductsWithoutAGroupAndEveryProductWithItsGroups) {
    Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'ALIMENTOS')");
    Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (10, 1, 'BEBIDAS')");
    Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (100, 10, 'SUCOS')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM, COD_SUBGRUPO) VALUES (1, 'SUCO', 'UN', '2009', "
        "100)");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (2, 'TIJOLO', 'MIL', NULL)");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (3, 'AREIA', 'M3', 999)");
    const QStringList campos = {"CODIGO", "DESCRICAO", "SUB_SUB_GRUPO", "SUB_GRUPO", "GRUPO", "COD_SUBGRUPO"};
    EXPECT_EQ(Le(dm.Aud_ProdsSemGrupos(true, QString()), campos), (QStringList{"3|AREIA||||999", "2|TIJOLO||||"}));
    EXPECT_EQ(Le(dm.Aud_ProdsSemGrupos(false, QString()), campos),
              (QStringList{"3|AREIA||||999", "1|SUCO|SUCOS|BEBIDAS|ALIMENTOS|100", "2|TIJOLO||||"}));
    EXPECT_EQ(Le(dm.Aud_ProdsSemGrupos(false, "CODIGO DESC"), {"CODIGO"}), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(Erro([&] { dm.Aud_ProdsSemGrupos(true, "DESCRICAO; DELETE FROM AUD_11_CADPROD"); }),
              "erro rotina Tdmarquivos::Aud_ProdsSemGrupos: \nordenação não aceita: "
              "DESCRICAO; DELETE FROM AUD_11_CADPROD");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Leitores, ParameterRowsComeInGroupOrder) {
    Sql("DELETE FROM PARAMETROS");
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'ANTECIP_TOTAL', '1145')");
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'VERSAO_X', '2')");
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'B', 'b')");
    EXPECT_EQ(Le(dm.CsParamsNovoFormato(QString()), {"GRUPO", "NOME", "VALOR"}),
              (QStringList{"1|VERSAO_X|2", "2|B|b", "3|ANTECIP_TOTAL|1145"}));
    EXPECT_EQ(Le(dm.CsParamsNovoFormato("NOME"), {"NOME"}), (QStringList{"ANTECIP_TOTAL", "B", "VERSAO_X"}));
}

// ============================================================ entry items

// Entry note 1 from sender 7; products 40 and 41. Items:
//   10  note 1, product 40, mark 'S', PREDBC 10
//   11  note 1, product 41, mark 's', PREDBC -5   (a lower-case mark)
//   12  note 1, product 40, mark 'N', PREDBC 0
//   13  note 9 (missing), product 99 (missing), no mark, PREDBC NULL
//   14  note 9, no product, mark 'S', PREDBC 2,5
class ItensEntrada : public Leitores {
protected:
    void SetUp() override {
        Leitores::SetUp();
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (7, 1, 'FORNECEDOR')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAENT_CONFIRM) VALUES (1, 7, 55, "
            "'2024-02-01')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM) VALUES (40, 'PNEU', 'UN', '4011')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (41, 'CAMARA', 'PC')");
        const char* itens[] = {"10, 1, 40, 'S', 10", "11, 1, 41, 's', -5", "12, 1, 40, 'N', 0", "13, 9, 99, NULL, NULL",
                               "14, 9, NULL, 'S', 2.5"};
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, NAO_ANTECIPAR, PREDBC, "
                               "COD_PROD_TRIB, EMIT_CNPJ_CPF, NCM) VALUES (%1, 0, 0, '9999')")
                    .arg(QLatin1String(i)));
    }
};

TEST_F(ItensEntrada, ItemsMarkedNotToAnticipateInEitherCase) {
    // The note's and the product's keys follow the item's as CODIGO1 and
    // CODIGO2; the product's NCM follows the item's as NCM1.
    EXPECT_EQ(Le(dm.CsItensEntradasNaoAntecipa(QString()),
                 {"CODIGO", "NAO_ANTECIPAR", "DESCRICAO", "CODIGO1", "NUMERO", "CODIGO2", "NCM", "NCM1"}),
              (QStringList{"10|S|PNEU|1|55|40|9999|4011", "11|s|CAMARA|1|55|41|9999|", "14|S|||||9999|"}));
    EXPECT_EQ(Le(dm.CsItensEntradasNaoAntecipa("CODIGO DESC"), {"CODIGO"}), (QStringList{"14", "11", "10"}));
}

TEST_F(ItensEntrada, ItemsWithABaseReductionOtherThanZero) {
    EXPECT_EQ(Le(dm.AntItensNotasComRedBc(QString()), {"CODIGO", "CODIGONOTA", "PREDBC", "DESCRICAO", "NOME"}),
              (QStringList{"10|1|10|PNEU|FORNECEDOR", "11|1|-5|CAMARA|FORNECEDOR", "14|9|2,5||"}));
}

TEST_F(ItensEntrada, OneEntryNoteWithEveryColumnOfItsOwnAndOfItsSender) {
    ui::DataSource* ds = dm.CsNotasEntTodosDados("1");
    const QStringList colunas = Colunas(ds);
    EXPECT_EQ(colunas.first(), "CODIGO");
    EXPECT_EQ(colunas.at(45), "CODIGO_REG_ORIG");
    // The sender's key is the only name both tables have.
    EXPECT_EQ(colunas.at(46), "CODIGO1");
    EXPECT_EQ(colunas.last(), "REG_TRIB_DATA");
    EXPECT_FALSE(colunas.contains("CODIGO2"));
    EXPECT_EQ(Le(ds, {"CODIGO", "NUMERO", "DATAENT_CONFIRM", "CODIGO1", "NOME", "INSCRICAO"}),
              QStringList{"1|55|01/02/2024|7|FORNECEDOR|1"});
    EXPECT_TRUE(Le(dm.CsNotasEntTodosDados("2"), {"CODIGO"}).isEmpty());

    struct Caso {
        const char* codigo;
        const char* erro;
    } casos[] = {
        {"", "erro rotina dmarquivos::CsNotasEntTodosDados:código da nota vazio"},
        {"1) OR (1=1", "erro rotina dmarquivos::CsNotasEntTodosDados:'1) OR (1=1' não é um número inteiro válido"},
    };
    for (const Caso& c : casos) {
        relatos.clear();
        EXPECT_EQ(Erro([&] { dm.CsNotasEntTodosDados(c.codigo); }), c.erro) << c.codigo;
        ASSERT_EQ(relatos.size(), 1u) << c.codigo;
        EXPECT_TRUE(relatos[0].linhas.isEmpty()) << "nothing was built: " << c.codigo;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Product 5 taxed 01/01/2020-31/12/2020 (51) and from 01/01/2021 (52);
// routes of 23 and 48 hours. Items of product 5:
//   20  emitted 31/12/2020, 23 h: enters 31/12/2020, row 51 (names 51)
//   21  emitted 30/12/2020, 48 h: enters 01/01/2021, row 52 (names 51)
//   22  emitted 30/12/2020, no route: no entry day, no row
// Item 23 is of product 6.
TEST_F(Leitores, EntryItemsOfAProductWithTheTaxationInForceOnTheirEstimatedEntry) {
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (1, 'SP', 'SANTOS', 'PE', 'RECIFE', 1, 23)");
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (2, 'RS', 'PELOTAS', 'PE', 'RECIFE', 1, 48)");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG) "
        "VALUES (51, 5, '2020-01-01', '2020-12-31')");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (52, 5, '2021-01-01')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO, CODDISTA) VALUES (1, '2020-12-31', 1)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO, CODDISTA) VALUES (2, '2020-12-30', 2)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO) VALUES (3, '2020-12-30')");
    const char* itens[] = {"20, 1, 5", "21, 2, 5", "22, 3, 5", "23, 1, 6"};
    for (const char* i : itens)
        Sql(QStringLiteral(
                "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
                "VALUES (%1, 51, 0)")
                .arg(QLatin1String(i)));
    QStringList linhas =
        Le(dm.ItensEntSemCodProdTribProd("5"), {"CODIGO_ITEM", "DATAEMISSAO", "DATAENT_ESTIM", "COD_PROD_TRIB",
                                                "CODIGO_EM_CADPRODTRIB", "DATA_INI_VIG", "DATA_FIM_VIG"});
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"20|31/12/2020|31/12/2020|51|51|01/01/2020|31/12/2020",
                                   "21|30/12/2020|01/01/2021|51|52|01/01/2021|", "22|30/12/2020||51|||"}));
    EXPECT_EQ(Erro([&] { dm.ItensEntSemCodProdTribProd(""); }),
              "erro rotina Tdmarquivos::ItensEntSemCodProdTrib:código do produto vazio");
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
