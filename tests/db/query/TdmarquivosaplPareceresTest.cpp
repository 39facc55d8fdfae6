/*
 * Runs the query members of Tdmarquivosapl against a Firebird database and compares rows, raised
 * texts, reports and dialogs with exact expectations. A test seeds its own rows through Sql, calls
 * a member on the inherited dm, and usually passes the returned data source to Le, which turns
 * each row into its fields joined by bars and gives the query pair back. Erro does the same job
 * for failures: it runs a callable and returns the text it raised. The tests share the fixture's
 * recorded state: relatos holds the failures shown to the user and dialogos the questions asked.
 * Each test also counts the busy pairs of dm.pool(), because a member that keeps its pair would
 * drain the pool for later callers.
 */
#include "AplicacaoTeste.h"

#include "records/Geralbrevanton.h"

#include <functional>

namespace {

using Lista = std::function<ui::DataSource*(Tdmarquivosapl&, const QString&)>;

// Adds a one-column reader and two seed sets to the common fixture. The seeds run only where a
// test calls them, because expected lists are compared whole: an extra row in a look-up table
// would change the result of a test such as the register lists one.
class Pareceres : public Aplicacao {
protected:
    // The codes of the rows of a list (first column named), then the pair back.
    QStringList Codigos(ui::DataSource* ds, const char* campo = "CODIGO") { return Le(ds, {QString::fromLatin1(campo)}); }

    // One process whose servant, category, type, format, order and taxpayer
    // rows are all missing, with two opinions whose authority, type and
    // title are missing too; and a complete process with one opinion.
    void ProcessosEPareceres() {
        // These look-up rows serve process 777 alone. It refers to servant 7 and to code 1
        // elsewhere, while process 00123 refers to 99, 9 and 999, codes that must stay absent from
        // these tables for its joins to find nothing.
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (7, 'BRUNO', 'AUDITOR')");
        Sql("INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (1, 'CATEGORIA UM')");
        Sql("INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (1, 'TIPO UM')");
        Sql("INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (1, 'DIGITAL')");
        Sql("INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CARGO) VALUES (1, 'CHEFE', 'DELEGADO')");
        Sql("INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO) VALUES (1, 'DEFERIMENTO')");
        Sql("INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (1, 'PARECER FISCAL')");
        // Written year first, this date comes back from Le as 01/03/2021, day first; the opinion
        // test relies on that form.
        Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA) VALUES (300, '2021-03-01')");
        // The process column CONTRIBUINTE carries 555, which is this row's INSCRICAO and not its
        // CODIGO 1. Changing the inscription here without changing the process would lose LOJA A
        // from the complete rows.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (1, 11222333000181, 0, 0, 'LOJA A', 555)");
        // The number is text with leading zeros. A member that turned it into an integer would
        // look for 123 and miss the process.
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO) VALUES ('00123', 99, 9, 9, 9, 999, 999, 9)");
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO) VALUES ('777', 7, 1, 1, 1, 300, 555, 1)");
        // Opinion 7 goes in before opinion 5, so a list that comes back as 5, 7 has been ordered
        // by the query and does not merely repeat the order of insertion.
        Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_TIPO, PARECER_CODAUTORID, "
            "PARECER_CODTITULO, PARECER_TEXTO) VALUES (7, '00123', 9, 9, 9, 'SEGUNDO')");
        Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_TIPO, PARECER_CODAUTORID, "
            "PARECER_CODTITULO, PARECER_TEXTO) VALUES (5, '00123', 9, 9, 9, 'PRIMEIRO')");
        Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_TIPO, PARECER_CODAUTORID, "
            "PARECER_CODTITULO, PARECER_TEXTO) VALUES (6, '777', 1, 1, 1, 'COMPLETO')");
    }

    // The catalogue: group 1 > subgroup 10 > item 100 whole; item 101 points
    // at a missing subgroup; item 102's subgroup 11 points at a missing group.
    void Catalogo() {
        Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (1, 'LIVROS')");
        Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (10, 1, 'FISCAIS')");
        // This subgroup exists but its group 9 does not, so an item below it has a subgroup and no
        // group. Item 101 breaks one level earlier, at subgroup 99.
        Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (11, 9, 'ORFAO')");
        // The descriptions sort differently from the codes: ENTRADAS, SEM GRUPO, SEM SUBGRUPO
        // gives 100, 102, 101. A list ordered by DESCRICAO can thus be told from one ordered by
        // CODIGO.
        Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (100, 10, 'ENTRADAS')");
        Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (101, 99, 'SEM SUBGRUPO')");
        Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (102, 11, 'SEM GRUPO')");
    }
};

// ------------------------------------------------------------ register lists

TEST_F(Pareceres, RegisterListsTakeTheirOwnOrderOrTheGivenOneWhole) {
    // One register list with its rows and the keys expected under two orders. The field chave
    // stays last because it has a default: entries that leave it out still initialise as
    // aggregates, and only the partner list, keyed by CPF_CNPJ, fills it in.
    struct Caso {
        const char* nome;
        Lista lista;
        QStringList linhas;     // inserted in this order
        const char* ordem;      // the given order
        QStringList padrao;     // CODIGO (or the key) with the empty order
        QStringList dada;       // with the given order
        const char* chave = "CODIGO";
    };
    // In most entries row 2 with text A is inserted before row 1 with text B. The empty order must
    // then give 1, 2 and the given order 2, 1, so the two answers cannot be confused. Pointers to
    // members fit Lista directly, since std::function calls them with dm as the object; a member
    // with a further argument needs a lambda that fixes it.
    const std::vector<Caso> casos = {
        {"VistCadMotivosCanc", &Tdmarquivosapl::VistCadMotivosCanc,
         {"INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"VistCadMotivosIndef", &Tdmarquivosapl::VistCadMotivosIndef,
         {"INSERT INTO VIST_MOTIVOS_INDEF (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_MOTIVOS_INDEF (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"VistCadProcTipo", &Tdmarquivosapl::VistCadProcTipo,
         {"INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"VistCadProcFormato", &Tdmarquivosapl::VistCadProcFormato,
         {"INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"VistCadProcCateg", &Tdmarquivosapl::VistCadProcCateg,
         {"INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"VistCadParecerTipo", &Tdmarquivosapl::VistCadParecerTipo,
         {"INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"VistCadAutoridades", &Tdmarquivosapl::VistCadAutoridades,
         {"INSERT INTO VIST_AUTORIDADES (CODIGO, NOME) VALUES (2, 'A')",
          "INSERT INTO VIST_AUTORIDADES (CODIGO, NOME) VALUES (1, 'B')"},
         "NOME", {"1", "2"}, {"2", "1"}},
        {"VistCadParecPadrao", &Tdmarquivosapl::VistCadParecPadrao,
         {"INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"VistCadTiposAnexosParec", &Tdmarquivosapl::VistCadTiposAnexosParec,
         {"INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"AbreDocExigGrupos", &Tdmarquivosapl::AbreDocExigGrupos,
         {"INSERT INTO AA0100_DOC_EXIG_GR (CODIGO, DESCRICAO) VALUES (2, 'A')",
          "INSERT INTO AA0100_DOC_EXIG_GR (CODIGO, DESCRICAO) VALUES (1, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        // Items of group 4 only; the row of group 5 stays out.
        {"AbreDocExigItens",
         [](Tdmarquivosapl& dm, const QString& o) { return dm.AbreDocExigItens(QStringLiteral("4"), o); },
         {"INSERT INTO AA0101_DOC_EXIG_IT (CODIGO, CODIGO_GR, DESCRICAO) VALUES (2, 4, 'A')",
          "INSERT INTO AA0101_DOC_EXIG_IT (CODIGO, CODIGO_GR, DESCRICAO) VALUES (3, 5, 'C')",
          "INSERT INTO AA0101_DOC_EXIG_IT (CODIGO, CODIGO_GR, DESCRICAO) VALUES (1, 4, 'B')"},
         "DESCRICAO", {"1", "2"}, {"2", "1"}},
        {"AbreCadSocios", &Tdmarquivosapl::AbreCadSocios,
         {"INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (22, 'ANA', 'F')",
          "INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (11, 'ZECA', 'F')"},
         "NOME", {"11", "22"}, {"22", "11"}, "CPF_CNPJ"},
        // By QUZ then MURZA: 3 (A,B), 2 (A,Z), 1 (B,A); the given order
        // replaces both, it does not follow them.
        {"AaCadOrgaos", &Tdmarquivosapl::AaCadOrgaos,
         {"INSERT INTO AA001_CADORGAOS VALUES (1, 'B', 'b', 'A', 'a', 'r', 't', 'f', 'i', 'c', 'TO')",
          "INSERT INTO AA001_CADORGAOS VALUES (2, 'A', 'a', 'Z', 'z', 'r', 't', 'f', 'i', 'c', 'TO')",
          "INSERT INTO AA001_CADORGAOS VALUES (3, 'A', 'a', 'B', 'b', 'r', 't', 'f', 'i', 'c', 'TO')"},
         "CODIGO", {"3", "2", "1"}, {"1", "2", "3"}},
    };
    // Each case works on a table no other case uses, so rows left by earlier turns do not disturb
    // later ones. A second case on the same table would see both sets of rows and fail.
    for (const Caso& c : casos) {
        for (const QString& s : c.linhas) Sql(s);
        // The empty order is read first and the given one second, over the same rows, so any
        // difference between the two lists comes from the order text.
        EXPECT_EQ(Codigos(c.lista(dm, QString()), c.chave), c.padrao) << c.nome;
        EXPECT_EQ(Codigos(c.lista(dm, QString::fromLatin1(c.ordem)), c.chave), c.dada) << c.nome;
        // Counted inside the loop so that a pair left busy is reported with the name of the list
        // that kept it.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    EXPECT_TRUE(relatos.empty());
}

// These members accept an order like the other lists but do not use it. Had the text reached the
// check that refuses bad orders, as it does in AaCadOrgaos, the call would raise.
TEST_F(Pareceres, UnorderedListsIgnoreTheirArgument) {
    Sql("INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (1, 'T')");
    Sql("INSERT INTO VIST_AUTORIDADES (CODIGO, NOME) VALUES (1, 'N')");
    const std::vector<std::pair<const char*, Lista>> casos = {
        {"AaCadTitulosPareceres", &Tdmarquivosapl::AaCadTitulosPareceres},
        {"VistCsCadAutoridades", &Tdmarquivosapl::VistCsCadAutoridades},
    };
    for (const auto& [nome, lista] : casos) {
        // A text that no order line would accept: it is not looked at.
        ui::DataSource* ds = lista(dm, QStringLiteral("NAO; E ORDEM"));
        // The statement is read before Le, while the pair still belongs to the test. The const
        // view selects the read-only SQL(), so looking at the text cannot alter the query.
        const QStringList sql = std::as_const(*ds->DataSet()).SQL();
        // One line and no ORDER means that nothing was appended to the basic statement, which is a
        // stronger check than the rows alone: with a single row every order looks the same.
        EXPECT_EQ(sql.size(), 1) << nome;
        EXPECT_FALSE(sql.join(QLatin1Char(' ')).contains(QStringLiteral("ORDER"))) << nome;
        EXPECT_EQ(Le(ds, {"CODIGO"}), QStringList{"1"}) << nome;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------- existence, value, record

TEST_F(Pareceres, ExistenceMembersAnswerBothWays) {
    // One row per table is enough: the positive questions name its keys and the negative ones name
    // keys next to them.
    Sql("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER) VALUES (1, 1, 40)");
    Sql("INSERT INTO AA101_OSAPL (CODIGO) VALUES (300)");
    Sql("INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO) VALUES (1, 8, 100)");
    // The question is kept as a callable so that it runs inside the loop, after the previous case
    // has been checked, and not while the table of cases is being built.
    struct Caso {
        const char* nome;
        std::function<bool()> pergunta;
        bool esperado;
    };
    // The last two intimation cases change one key at a time: 9 with 100, then 8 with 101. Both
    // must be false, so the lookup has to match the intimation and the document together; a
    // condition on just one of them would answer true to one of these.
    const std::vector<Caso> casos = {
        {"opinion with an attachment", [&] { return dm.TemAnexosAoParecer(QStringLiteral("40")); }, true},
        {"opinion without", [&] { return dm.TemAnexosAoParecer(QStringLiteral("41")); }, false},
        {"registered order", [&] { return dm.OsAplJaCadastrada(QStringLiteral("300")); }, true},
        {"unknown order", [&] { return dm.OsAplJaCadastrada(QStringLiteral("301")); }, false},
        {"document on the intimation", [&] { return dm.DoctoIntimaJaInserido(QStringLiteral("8"), QStringLiteral("100")); }, true},
        {"document on another", [&] { return dm.DoctoIntimaJaInserido(QStringLiteral("9"), QStringLiteral("100")); }, false},
        {"other document", [&] { return dm.DoctoIntimaJaInserido(QStringLiteral("8"), QStringLiteral("101")); }, false},
    };
    for (const Caso& c : casos) {
        // The count follows both answers, because a yes and a no must each give the pair back.
        EXPECT_EQ(c.pergunta(), c.esperado) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
}

TEST_F(Pareceres, PartnerDividerAndZufRecordsLoadedOrNot) {
    // The number has eleven digits, beyond the 2147483647 a signed 32-bit integer can hold. The
    // record carries it as text and must return every digit.
    Sql("INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO, CONTROLE) VALUES (12345678909, 'MARIA', 'F', 3)");
    Sql("INSERT INTO AA_021DIV_ANEXOS (CODIGO, TITULO, DESCRICAO, TIPO_PAGINA) VALUES (4, 'ANEXO I', 'NOTAS', 2)");
    // In SQL a doubled apostrophe inside a literal stands for one, so the stored identifier is
    // ARQ'01.
    Sql("INSERT INTO ZUF01_ID_ARQ_ZUF (CODIGO, CODIGOIMP, CAMPO_ID) VALUES (1, 1, 'ARQ''01')");

    const TInfCadSocio socio = dm.ObtemDadosCadSocio(QStringLiteral("12345678909"));
    EXPECT_TRUE(socio.Valido());
    EXPECT_EQ(socio.CPF_CNPJ, QStringLiteral("12345678909"));
    EXPECT_EQ(socio.NOME, QStringLiteral("MARIA"));
    EXPECT_EQ(socio.TIPO, QStringLiteral("F"));
    EXPECT_EQ(socio.CONTROLE, 3);
    // An unknown partner is an ordinary answer: the call returns a record whose Valido() is false
    // and whose fields are empty, and raises nothing. Callers have to test Valido() before using
    // the fields.
    const TInfCadSocio nenhum = dm.ObtemDadosCadSocio(QStringLiteral("98765432100"));
    EXPECT_FALSE(nenhum.Valido());
    EXPECT_TRUE(nenhum.NOME.isEmpty());

    // The divider record follows the same pattern, but its flag is read through Ok().
    const TInfCadDivisoriaAnexos div = dm.ObtemCadDivisoriaAnexo(QStringLiteral("4"));
    EXPECT_TRUE(div.Ok());
    EXPECT_EQ(div.TITULO, QStringLiteral("ANEXO I"));
    EXPECT_EQ(div.TIPO_PAGINA, 2);
    EXPECT_FALSE(dm.ObtemCadDivisoriaAnexo(QStringLiteral("5")).Ok());

    // The identifier holds an apostrophe: still one valid literal.
    EXPECT_EQ(dm.Zuf_IdArqZufJaImportado(QStringLiteral("ARQ'01")), QStringLiteral("ARQ'01"));
    // The answer is the identifier when it is found and an empty text when it is not. Qt compares
    // a null QString equal to an empty one, so this accepts either form.
    EXPECT_EQ(dm.Zuf_IdArqZufJaImportado(QStringLiteral("ARQ02")), QString());
    // An empty identifier also gets the empty answer, without a raise or a report, so the result
    // does not tell it apart from an unknown one.
    EXPECT_EQ(dm.Zuf_IdArqZufJaImportado(QString()), QString());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

// ------------------------------------------------- processes and opinions

TEST_F(Pareceres, OpinionOfAProcessWhoseRowsAreMissingKeepsEveryJoinedColumnEmpty) {
    ProcessosEPareceres();
    // Read field by field instead of through Le, because Le shows NULL and empty text alike and
    // the point here is that the joined columns are NULL.
    ui::DataSource* ds = dm.VistProcParecer(QStringLiteral("5"));
    fb::Query& q = *ds->DataSet();
    q.First();
    // Stops the test at once when there is no row; the field checks below would have nothing to
    // read.
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODPARECER")).AsString(), QStringLiteral("5"));
    // Trimmed so that the comparison holds even if the column pads its value with blanks. The
    // leading zeros must still be there.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TALPO")).AsString().trimmed(), QStringLiteral("00123"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PARECER_TEXTO")).AsString(), QStringLiteral("PRIMEIRO"));
    // An inner join to any of these tables would drop the opinion altogether. CODIGO is in the
    // list because it belongs to the missing order 999, while the opinion's own 5 is found under
    // CODPARECER.
    for (const char* c : {"NOME_CONTRIBUINTE", "NOME_DO_SERVIDOR", "CNPJ", "INSCRICAO", "CATEGORIA_PROCESSO",
                          "TIPO_DE_PROCESSO", "FORMATO_PROCESSO", "CODIGO", "DATA", "TIPO_PARECER", "CARGO_AUTORID",
                          "CADASTRO", "CARGO", "PARECER_TITULO", "END_MUNICIPIO"})
        EXPECT_TRUE(q.FieldByName(QString::fromLatin1(c)).IsNull()) << c;
    // Exactly one row: the joins neither lose the opinion nor repeat it.
    q.Next();
    EXPECT_TRUE(q.Eof());
    // Le was not used, so the pair has to be given back by hand; otherwise the count at the end of
    // the test would find it still busy.
    dm.FechaQueryGenerico(ds);

    // CODIGO is the service order's, CODPARECER the opinion's.
    EXPECT_EQ(Le(dm.VistProcParecer(QStringLiteral("6")),
                 {"CODPARECER", "CODIGO", "NOME_CONTRIBUINTE", "NOME_DO_SERVIDOR", "TIPO_DE_PROCESSO", "TIPO_PARECER",
                  "CARGO_AUTORID", "PARECER_TITULO", "DATA"}),
              QStringList{"6|300|LOJA A|BRUNO|TIPO UM|DEFERIMENTO|DELEGADO|PARECER FISCAL|01/03/2021"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Opinion 6 gets two annexes, one with a known type and one with type 9, which has no row. The
// annex of opinion 5 is there to show that the filter is on the opinion: its type is the same as
// that of annex 3.
TEST_F(Pareceres, AnnexesOfOneOpinionCarryTheirTypeAndTheOpinionAndAMissingTypeLeavesItsDescriptionEmpty) {
    ProcessosEPareceres();
    Sql("INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (1, 'CONTRATO SOCIAL')");
    Sql("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER, OBS) VALUES (3, 1, 6, 'VIA ORIGINAL')");
    Sql("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER, OBS) VALUES (4, 9, 6, NULL)");
    Sql("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER, OBS) VALUES (8, 1, 5, 'DO OUTRO')");
    // CODIGO is the annex's own key, the first column of that name.
    QStringList linhas = Le(dm.VistAnexosParecer3(QStringLiteral("6")),
                            {"CODIGO", "CODIGO_ANEXO", "CODPARECER", "OBS", "DESCRICAO", "PARECER_TEXTO", "PARECER_TIPO"});
    // Sorted here, so the check does not depend on the order in which the member delivers the
    // annexes.
    linhas.sort();
    // In the second row OBS is NULL in the table and DESCRICAO is missing from the join; Le
    // renders both as nothing between the bars. The opinion's own text and type are still filled
    // in.
    EXPECT_EQ(linhas, (QStringList{"3|1|6|VIA ORIGINAL|CONTRATO SOCIAL|COMPLETO|1", "4|9|6|||COMPLETO|1"}));
    EXPECT_EQ(Le(dm.VistAnexosParecer3(QStringLiteral("5")), {"CODIGO", "OBS", "PARECER_TEXTO"}),
              QStringList{"8|DO OUTRO|PRIMEIRO"});
    // Opinion 7 exists but has no annexes, and the result is an empty list, not a row with empty
    // annex columns.
    EXPECT_TRUE(Le(dm.VistAnexosParecer3(QStringLiteral("7")), {"CODIGO"}).isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pareceres, OpinionsOfAProcessGivenWithBlanksAroundItsNumber) {
    ProcessosEPareceres();
    // CODIGO is the opinion's key in this list, unlike in VistProcParecer, where the same name
    // means the service order.
    const QStringList campos = {"CODIGO", "PARECER_TEXTO", "CARGO_AUTORID", "TIPO_PARECER", "TITULO_PARECER"};
    // The blanks at both ends are removed and the zeros kept: the padded text finds process 00123.
    // The opinions come as 5, 7 although 7 was inserted first, and the missing authority, type and
    // title leave three empty fields.
    EXPECT_EQ(Le(dm.VistPareceresProcesso(QStringLiteral("  00123  "), QString()), campos),
              (QStringList{"5|PRIMEIRO|||", "7|SEGUNDO|||"}));
    // Tabs and line ends are removed like spaces, as happens with a number pasted from elsewhere.
    EXPECT_EQ(Le(dm.VistPareceresProcesso(QStringLiteral("\t777\r\n"), QString()), campos),
              QStringList{"6|COMPLETO|DELEGADO|DEFERIMENTO|PARECER FISCAL"});
    // The given order replaces the default one. Descending by text puts SEGUNDO before PRIMEIRO,
    // hence 7, 5.
    EXPECT_EQ(Le(dm.VistPareceresProcesso(QStringLiteral("00123"), QStringLiteral("PARECER_TEXTO DESC")), {"CODIGO"}),
              (QStringList{"7", "5"}));
    // A number holding an apostrophe is a literal like any other.
    EXPECT_TRUE(Le(dm.VistPareceresProcesso(QStringLiteral("12'3"), QString()), {"CODIGO"}).isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pareceres, InspectionTermAndStandardProcessesKeepRowsWithoutTheirJoins) {
    ProcessosEPareceres();
    // SERVIDOR is the process's own column and keeps 99 even though no such servant exists. The
    // five fields after it come from joins and stay empty, which gives the five bars.
    EXPECT_EQ(Le(dm.VistRelatIntimaVist(QStringLiteral("00123")),
                 {"SERVIDOR", "NOME_CONTRIBUINTE", "CODIGO", "NOME_DO_SERVIDOR", "CATEGORIA_PROCESSO", "TIPO_PROCESSO"}),
              QStringList{"99|||||"});
    EXPECT_EQ(Le(dm.VistRelatIntimaVist(QStringLiteral("777")),
                 {"NOME_CONTRIBUINTE", "CODIGO", "NOME_DO_SERVIDOR", "CATEGORIA_PROCESSO", "TIPO_PROCESSO"}),
              QStringList{"LOJA A|300|BRUNO|CATEGORIA UM|TIPO UM"});

    // The standard process list takes DESCRICAO_SITUACAO from this table of reasons: COD_SITUACAO
    // 1 reads EM ANDAMENTO, and 9 has no row.
    Sql("INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO) VALUES (1, 'EM ANDAMENTO')");
    Sql("INSERT INTO VIST_PROC_CADPADRAO (CODIGO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, COD_SITUACAO, CONTROLE) "
        "VALUES (2, 7, 1, 1, 1, 300, 1, 4)");
    // Inserted second but listed first, by its code 1. CONTROLE is left out of the statement and
    // so reads as empty, just like the joined columns.
    Sql("INSERT INTO VIST_PROC_CADPADRAO (CODIGO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, COD_SITUACAO) "
        "VALUES (1, 99, 9, 9, 9, 999, 9)");
    EXPECT_EQ(Le(dm.VistProcessosCadPadrao(QString()),
                 {"CODIGO", "NOME_DO_SERVIDOR", "TIPO_DE_PROCESSO", "FORMATO_PROCESSO", "DESCRICAO_SITUACAO", "CONTROLE"}),
              (QStringList{"1|||||", "2|BRUNO|TIPO UM|DIGITAL|EM ANDAMENTO|4"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The arguments of AbreCadSociosProc are the order first and the process second, the reverse of
// VistPareceresProcesso. Both are QString, so the compiler does not notice a swap.
TEST_F(Pareceres, PartnersOfOneProcessOrOfEveryProcessByName) {
    Sql("INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (11, 'ZECA', 'F')");
    Sql("INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (22, 'ANA', 'F')");
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (1, '00123', 11)");
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (2, '777', 22)");
    // A partner the register lacks: listed with its name empty, which sorts
    // first.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (3, '00123', 33)");
    const QStringList campos = {"CODIGO", "CPF_CNPJ", "NOME"};
    // The process number is trimmed here too. Rows 3 and 1 belong to 00123, and row 2 of process
    // 777 stays out.
    EXPECT_EQ(Le(dm.AbreCadSociosProc(QString(), QStringLiteral(" 00123 ")), campos),
              (QStringList{"3|33|", "1|11|ZECA"}));
    // Every process: by name, the NULL name first.
    EXPECT_EQ(Le(dm.AbreCadSociosProc(QString(), QString()), campos), (QStringList{"3|33|", "2|22|ANA", "1|11|ZECA"}));
    // The order is written with the alias A because CODIGO alone could be ambiguous in a joined
    // statement; callers who pass their own order depend on that alias. It replaces the sort by
    // name: 3, 2, 1.
    EXPECT_EQ(Le(dm.AbreCadSociosProc(QStringLiteral("A.CODIGO DESC"), QString()), {"CODIGO"}),
              (QStringList{"3", "2", "1"}));
    // The apostrophe is quoted as part of the number, so the query runs and finds no process
    // instead of failing.
    EXPECT_TRUE(Le(dm.AbreCadSociosProc(QString(), QStringLiteral("1'2")), campos).isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pareceres, AnnexTreeFlattenedInRegisterOrder) {
    // Codes and N_ORDEM run in opposite directions, for groups here and for items 100 and 101
    // below. Sorting by code would give 100, 101, 200, while the registered order gives 200, 101,
    // 100.
    Sql("INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (1, 2, 'G1', 'g1')");
    Sql("INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (2, 1, 'G2', 'g2')");
    Sql("INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (10, 1, 1, 'S10')");
    Sql("INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (20, 2, 1, 'S20')");
    Sql("INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (100, 10, 2, 'I100')");
    Sql("INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (101, 10, 1, 'I101')");
    Sql("INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (200, 20, 1, 'I200')");
    // Group 2 comes first (N_ORDEM 1), then group 1's items by their order.
    EXPECT_EQ(Le(dm.CsAnexosPaf(QString()), {"CODIGO", "ITEM_DESCRICAO", "SUBGR_TITULO", "GR_TITULO"}),
              (QStringList{"200|I200|S20|G2", "101|I101|S10|G1", "100|I100|S10|G1"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Process 900 has neither opinions nor partners, 901 has a partner alone, and 777 has both, so
// each answer of the guard and its precedence are covered.
TEST_F(Pareceres, ProcessDeletionGuard) {
    ProcessosEPareceres();
    Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
        "COD_SITUACAO) VALUES ('900', 7, 1, 1, 1, 300, 555, 1)");
    Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
        "COD_SITUACAO) VALUES ('901', 7, 1, 1, 1, 300, 555, 1)");
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (1, '901', 11)");
    // 777 has an opinion and a partner: the opinions are named first.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (2, '777', 11)");
    // The answer is 0 when nothing stands in the way, 1 for opinions and 2 for partners. An empty
    // number and one with an apostrophe match no process and also give 0, so a 0 says nothing
    // about whether the process exists.
    const std::vector<std::pair<const char*, int>> casos = {
        {"900", 0}, {"777", 1}, {"00123", 1}, {"901", 2}, {"", 0}, {"9'00", 0},
    };
    for (const auto& [numero, motivo] : casos)
        EXPECT_EQ(dm.MotivoNaoExcluirProcVist(QString::fromLatin1(numero)), motivo) << numero;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------------ intimation register

TEST_F(Pareceres, ItemsOfOneIntimationOrOfEveryOne) {
    Catalogo();
    // ORDEM runs 3, 2, 1 against codes 1, 2, 3, so the default order can be recognised as the one
    // by ORDEM. The three documents are a whole one, one without a subgroup and one absent from
    // the catalogue.
    Sql("INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO, ORDEM) VALUES (1, 8, 100, 3)");
    Sql("INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO, ORDEM) VALUES (2, 9, 101, 2)");
    Sql("INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO, ORDEM) VALUES (3, 8, 555, 1)");
    const QStringList campos = {"CODIGO", "GRUPO", "SUB_GRUPO", "ITEM"};
    // Only intimation 8: row 3 has ORDEM 1 and leads row 1, whose ORDEM is 3. Its document 555 has
    // no catalogue row, yet the item is still listed with all three levels empty.
    EXPECT_EQ(Le(dm.CsAaIntimaItens(QStringLiteral("8"), QString()), campos),
              (QStringList{"3|||", "1|LIVROS|FISCAIS|ENTRADAS"}));
    // An empty intimation code removes the filter instead of matching nothing, so row 2 of
    // intimation 9 joins the list. The same rule holds for the catalogue members called below.
    EXPECT_EQ(Le(dm.CsAaIntimaItens(QString(), QString()), campos),
              (QStringList{"3|||", "2|||SEM SUBGRUPO", "1|LIVROS|FISCAIS|ENTRADAS"}));
    EXPECT_EQ(Le(dm.CsAaIntimaItens(QString(), QStringLiteral("A.CODIGO")), {"CODIGO"}), (QStringList{"1", "2", "3"}));

    // The catalogue levels, each with and without its parent.
    EXPECT_EQ(Le(dm.CsAaIntimaDocSubGrupo(QStringLiteral("1"), QString()), {"CODIGO"}), QStringList{"10"});
    EXPECT_EQ(Le(dm.CsAaIntimaDocSubGrupo(QString(), QString()), {"CODIGO"}), (QStringList{"10", "11"}));
    EXPECT_EQ(Le(dm.CsAaIntimaDocItem(QStringLiteral("10"), QString()), {"CODIGO"}), QStringList{"100"});
    // Ordered by description, which gives ENTRADAS, SEM GRUPO and SEM SUBGRUPO.
    EXPECT_EQ(Le(dm.CsAaIntimaDocItem(QString(), QStringLiteral("DESCRICAO")), {"CODIGO"}),
              (QStringList{"100", "102", "101"}));
    // COD_GRUPO is taken from the group's row, not from the subgroup: item 102 shows 11 and no
    // group, although its subgroup holds the code 9. Items with missing levels come before the
    // complete one.
    EXPECT_EQ(Le(dm.AaCsCadDoctosIntima(QString()), {"CODIGO", "COD_GRUPO", "COD_SUBGRUPO"}),
              (QStringList{"101||", "102||11", "100|1|10"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pareceres, StandardIntimationsAndSavedTexts) {
    Catalogo();
    Sql("INSERT INTO AA_INTIMA_CAD15_PITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO) VALUES (1, 2, 102)");
    Sql("INSERT INTO AA_INTIMA_CAD15_PITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO) VALUES (2, 2, 100)");
    Sql("INSERT INTO AA_INTIMA_CAD15_PITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO) VALUES (3, 1, 101)");
    // With the empty order, the item of intimation 1 leads the two of intimation 2. Filtered to
    // intimation 2 below, those two keep the same sequence, 2 then 1.
    EXPECT_EQ(Le(dm.CsAaIntimaPadraoItens(QString(), QString()), {"CODIGO", "ITEM"}),
              (QStringList{"3|SEM SUBGRUPO", "2|ENTRADAS", "1|SEM GRUPO"}));
    EXPECT_EQ(Le(dm.CsAaIntimaPadraoItens(QStringLiteral("2"), QString()), {"CODIGO"}), (QStringList{"2", "1"}));

    Sql("INSERT INTO AA_INTIMA_CAD30_TEXTOS (CODIGO, TIPO, TEXTO) VALUES (3, 1, 'C')");
    Sql("INSERT INTO AA_INTIMA_CAD30_TEXTOS (CODIGO, TIPO, TEXTO) VALUES (1, 1, 'A')");
    Sql("INSERT INTO AA_INTIMA_CAD30_TEXTOS (CODIGO, TIPO, TEXTO) VALUES (2, 2, 'B')");
    // Type 1 selects texts 1 and 3, in that sequence although 3 was inserted first, and leaves out
    // text 2 of the other type.
    EXPECT_EQ(Le(dm.AaTextosIntimaSalvos(QStringLiteral("1"), QString()), {"CODIGO"}), (QStringList{"1", "3"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pareceres, ItemsToCollectAreAskedFirstAndOpenedOnlyOnYes) {
    Catalogo();
    // A single block makes the server insert the 3100 rows in its own loop, instead of sending
    // 3100 statements.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3100) DO BEGIN "
        "INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO) VALUES (:I, 8, 100); "
        "I = I + 1; END END");
    // The list names 3001 codes, fewer than the rows in the table. A correct result therefore has
    // to reach the very last code and still leave out row 3002.
    QStringList codigos;
    for (int i = 1; i <= 3001; ++i) codigos << QString::number(i);
    const QString lista = codigos.join(QStringLiteral(", "));

    // The answer is set before the call because the question comes up inside it, ahead of the
    // opening of the query.
    dialogos.answerYes();
    ui::DataSource* ds = dm.AaItensIntimaParaArrec(lista, QString());
    ASSERT_EQ(dialogos.shown().size(), 1);
    // The question shows the statement itself, including the codes as they will be sent.
    EXPECT_TRUE(dialogos.shown().at(0).text.startsWith(QStringLiteral("SELECT\n")));
    EXPECT_TRUE(dialogos.shown().at(0).text.contains(QStringLiteral("A.CODIGO IN (1, 2, ")));
    const QStringList linhas = Le(ds, {"CODIGO"});
    EXPECT_EQ(linhas.size(), 3001);
    EXPECT_TRUE(linhas.contains(QStringLiteral("3001")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("3002")));

    dialogos.answerNo();
    // Starts as null so that the check below proves the member returned a data source even after a
    // no.
    ui::DataSource* fechado = nullptr;
    // Erro gives this fixed text when the callable raises nothing: a declined question is a normal
    // outcome, not a failure. The caller has to look at Active() to know whether there are rows to
    // read.
    EXPECT_EQ(Erro([&] { fechado = dm.AaItensIntimaParaArrec(lista, QString()); }), QStringLiteral("<nada lançado>"));
    ASSERT_NE(fechado, nullptr);
    EXPECT_FALSE(fechado->DataSet()->Active());
    // Nothing was given back after the refusal, yet no pair counts as busy, so a declined list
    // leaves nothing for the caller to release.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Pareceres, InsertingADocumentTwiceLeavesOneRowAndSpendsTwoKeys) {
    Catalogo();
    // Asking for a key also spends it. If this returns 5, the first insertion takes 6, the
    // repeated one spends 7 without leaving a row, and the question at the end of the test gets 8,
    // which is antes + 3.
    const int antes = dm.ProximoCodigo(Geralbrevanton::AA_INTIMA_CAD11_ITENS);
    EXPECT_TRUE(dm.InsereDoctoIntima(QStringLiteral("8"), QStringLiteral("100")));
    // The repetition also answers true, so the result means that the document is on the
    // intimation, not that a row was added by this call.
    EXPECT_TRUE(dm.InsereDoctoIntima(QStringLiteral("8"), QStringLiteral("100")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA_INTIMA_CAD11_ITENS")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGO FROM AA_INTIMA_CAD11_ITENS")), QString::number(antes + 1));
    // COALESCE turns NULL into -1, which shows that the insertion leaves ORDEM unset and does not
    // write a zero.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COALESCE(ORDEM, -1) FROM AA_INTIMA_CAD11_ITENS")), QStringLiteral("-1"));
    EXPECT_EQ(dm.ProximoCodigo(Geralbrevanton::AA_INTIMA_CAD11_ITENS), antes + 3);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pareceres, CatalogueItemWithItsLevels) {
    Catalogo();
    // The record holds three parts, each with its own Pronto(). The whole chain is found here,
    // from item 100 through subgroup 10 to group 1.
    const TIntIntimaDocLivro todo = dm.ObtemIntimaDocLivItem(QStringLiteral("100"));
    EXPECT_TRUE(todo.Pronto());
    EXPECT_EQ(todo.Item.DESCRICAO, QStringLiteral("ENTRADAS"));
    EXPECT_EQ(todo.Item.CODIGO_SUBGRUPO, 10);
    EXPECT_TRUE(todo.SubGrupo.Pronto());
    EXPECT_EQ(todo.SubGrupo.DESCRICAO, QStringLiteral("FISCAIS"));
    EXPECT_TRUE(todo.Grupo.Pronto());
    EXPECT_EQ(todo.Grupo.DESCRICAO, QStringLiteral("LIVROS"));

    // The item alone makes the whole record ready. Without a subgroup there is no group code to
    // follow, so both upper levels stay unready and callers must check each part before using it.
    const TIntIntimaDocLivro semSub = dm.ObtemIntimaDocLivItem(QStringLiteral("101"));
    EXPECT_TRUE(semSub.Pronto());
    EXPECT_EQ(semSub.Item.DESCRICAO, QStringLiteral("SEM SUBGRUPO"));
    EXPECT_FALSE(semSub.SubGrupo.Pronto());
    EXPECT_FALSE(semSub.Grupo.Pronto());

    const TIntIntimaDocLivro semGrupo = dm.ObtemIntimaDocLivItem(QStringLiteral("102"));
    EXPECT_TRUE(semGrupo.Pronto());
    EXPECT_TRUE(semGrupo.SubGrupo.Pronto());
    // The subgroup keeps the code 9 it was stored with, although no such group exists. A filled
    // CODIGO_GRUPO is therefore no proof that Grupo was loaded.
    EXPECT_EQ(semGrupo.SubGrupo.CODIGO_GRUPO, 9);
    EXPECT_FALSE(semGrupo.Grupo.Pronto());

    // An unknown item returns a record with nothing ready and an empty description, with no raise
    // and no report.
    const TIntIntimaDocLivro nada = dm.ObtemIntimaDocLivItem(QStringLiteral("555"));
    EXPECT_FALSE(nada.Pronto());
    EXPECT_FALSE(nada.Item.Pronto());
    EXPECT_TRUE(nada.Item.DESCRICAO.isEmpty());
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ---------------------------------------------------------------- failures

TEST_F(Pareceres, EachFailureStyleRaisesAndShowsItsOwnText) {
    // The text that converting x to an integer yields. The cases below wrap it in different
    // prefixes, and it is kept in one place so that they differ only in the wrapping.
    const QString inv = QStringLiteral("'x' não é um número inteiro válido");
    // Holds the text raised to the caller and the text shown to the user separately, because the
    // two are not the same in every style.
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        QString lancado;
        QString mostrado;  // empty: nothing shown
    };
    // The letters name the ways of failing. A raises its prefix and the message without showing
    // it; A+ raises and shows the same text; B and C do so with other prefixes, and C+ adds a line
    // break before the message. One B case raises the message twice but shows it once. In the list
    // 1, x the bad code comes second, so the check has to go past the first element.
    const std::vector<Caso> casos = {
        {"A", [&] { dm.TemAnexosAoParecer(QStringLiteral("x")); },
         QStringLiteral("ERRO Tdmarquivosapl::TemAnexosAoParecer\n") + inv, QString()},
        {"A, annexes", [&] { dm.VistAnexosParecer3(QStringLiteral("x")); },
         QStringLiteral("ERRO Tdmarquivosapl::VistAnexosParecer3\n") + inv, QString()},
        {"A, empty code", [&] { dm.VistProcParecer(QString()); },
         QStringLiteral("ERRO Tdmarquivosapl::VistProcParecer\ncódigo do parecer vazio"), QString()},
        {"A+", [&] { dm.AaCadOrgaos(QStringLiteral("QUZ;DROP")); },
         QStringLiteral("ERRO Tdmarquivosapl::AaCadOrgaos\nordenação não aceita: QUZ;DROP"),
         QStringLiteral("ERRO Tdmarquivosapl::AaCadOrgaos\nordenação não aceita: QUZ;DROP")},
        {"B", [&] { dm.AaTextosIntimaSalvos(QStringLiteral("x"), QString()); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaTextosIntimaSalvos: ") + inv,
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaTextosIntimaSalvos: ") + inv},
        {"B, asked nothing", [&] { dm.AaItensIntimaParaArrec(QStringLiteral("1, x"), QString()); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaItensIntimaParaArrec: ") + inv,
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::AaItensIntimaParaArrec: ") + inv},
        {"B, insert", [&] { dm.InsereDoctoIntima(QStringLiteral("8"), QStringLiteral("x")); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::InsereDoctoIntima: ") + inv,
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::InsereDoctoIntima: ") + inv},
        {"B, message twice", [&] { dm.ObtemCadDivisoriaAnexo(QStringLiteral("x")); },
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::ObtemCadDivisoriaAnexo: ") + inv + inv,
         QStringLiteral("ERRO ROTINA Tdmarquivosapl::ObtemCadDivisoriaAnexo: ") + inv},
        {"C", [&] { dm.ObtemIntimaDocLivItem(QStringLiteral("x")); },
         QStringLiteral("erro rotina Tdmarquivosapl::ObtemIntimaDocLivItem: ") + inv,
         QStringLiteral("erro rotina Tdmarquivosapl::ObtemIntimaDocLivItem: ") + inv},
        {"C+", [&] { dm.OsAplJaCadastrada(QStringLiteral("x")); },
         QStringLiteral("erro rotina Tdmarquivosapl::OsAplJaCadastrada: \n") + inv,
         QStringLiteral("erro rotina Tdmarquivosapl::OsAplJaCadastrada: \n") + inv},
        {"C+, partner", [&] { dm.ObtemDadosCadSocio(QStringLiteral("x")); },
         QStringLiteral("erro rotina Tdmarquivosapl::ObtemDadosCadSocio: \n") + inv,
         QStringLiteral("erro rotina Tdmarquivosapl::ObtemDadosCadSocio: \n") + inv},
    };
    for (const Caso& c : casos) {
        // Cleared on each turn so that the single report counted below belongs to the current
        // case.
        relatos.clear();
        EXPECT_EQ(Erro(c.chamada), c.lancado) << c.nome;
        if (c.mostrado.isEmpty()) {
            EXPECT_TRUE(relatos.empty()) << c.nome;
        } else {
            // Asserted before the first report is read, since at(0) needs one to exist.
            ASSERT_EQ(relatos.size(), 1u) << c.nome;
            EXPECT_EQ(relatos.at(0).mensagem, c.mostrado) << c.nome;
        }
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // Nothing reached the table, no question was asked.
    EXPECT_TRUE(dialogos.shown().isEmpty());
    // The failed insertion named intimation 8 with document x. It was refused before any row was
    // written.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA_INTIMA_CAD11_ITENS")), QStringLiteral("0"));
}

TEST_F(Pareceres, ShownFailuresCarryTheStatementLines) {
    relatos.clear();
    // The raised text is checked in the previous test; what matters here is the report it leaves
    // behind.
    Erro([&] { dm.AaCadOrgaos(QStringLiteral("QUZ;DROP")); });
    ASSERT_EQ(relatos.size(), 1u);
    // The refused order does not appear among the lines: the report carries the statement as it
    // stood before an order could be added.
    EXPECT_EQ(relatos.at(0).linhas, QStringList{"SELECT * FROM AA001_CADORGAOS"});

    // A database failure: the four-level read reports the query that failed.
    Sql("DROP TABLE AA_INTIMA_DOC02_SUBGR");
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (1, 1, 'X')");
    relatos.clear();
    const QString e = Erro([&] { dm.ObtemIntimaDocLivItem(QStringLiteral("1")); });
    // Only the prefix is compared, because the rest of the text comes from the database.
    EXPECT_TRUE(e.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::ObtemIntimaDocLivItem: "))) << e;
    ASSERT_EQ(relatos.size(), 1u);
    // The code stands as a bare number at the end of the statement, so the report can be used to
    // repeat the query that failed.
    EXPECT_EQ(relatos.at(0).linhas.last(), QStringLiteral("WHERE A.CODIGO = 1"));
    EXPECT_EQ(relatos.at(0).linhas.first(), QStringLiteral("SELECT "));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Here the lookup shows the statement as the message itself and leaves the lines empty, the
// opposite of the reports in the test above.
TEST_F(Pareceres, ZufLookupShowsItsStatementAloneAndIsWrappedByItsCaller) {
    Sql("DROP TABLE ZUF01_ID_ARQ_ZUF");
    relatos.clear();
    const QString e = Erro([&] { dm.Zuf_CsIdArqZuf(QStringLiteral("ARQ'1")); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO Tdmarquivosapl::Zuf_CsIdArqZuf\n"))) << e;
    ASSERT_EQ(relatos.size(), 1u);
    // Both lines of the statement are joined into the message, with the apostrophe of ARQ'1
    // doubled inside its literal.
    EXPECT_EQ(relatos.at(0).mensagem, QStringLiteral("SELECT * FROM ZUF01_ID_ARQ_ZUF\nWHERE CAMPO_ID = 'ARQ''1'"));
    EXPECT_TRUE(relatos.at(0).linhas.isEmpty());

    // Calls the same lookup through the member that uses it. The identifier is the same, so the
    // inner failure has the same text as e.
    const QString w = Erro([&] { dm.Zuf_IdArqZufJaImportado(QStringLiteral("ARQ'1")); });
    // The caller puts its own prefix before the whole inner text, so the raised message names both
    // members, outermost first.
    EXPECT_EQ(w, QStringLiteral("ERRO Tdmarquivosapl::Zuf_IdArqZufJaImportado\n") + e);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pareceres, WithEveryPairBusyEachMemberRaisesThePoolText) {
    // Takes the pairs of the pool and keeps their queries, which have to be given back at the end
    // of the test.
    std::vector<fb::Query*> ocupados = Ocupa();
    const int antes = dm.pool().Ocupados();
    // If one pair were still free, the first member called would succeed and the checks below
    // would say nothing about an exhausted pool.
    ASSERT_EQ(antes, dm.pool().Quantidade());
    const QString pool = consulta::TextoPoolEsgotado();
    // A valid integer, so no member stops at the conversion and the pool is the first thing to
    // fail.
    const QString u = QStringLiteral("1");
    // These members ask for their pair outside the part that adds a prefix, so the pool's text
    // comes out exactly as it is. A member that wraps it does not belong in this table; two of
    // those are checked separately below.
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"VistCadMotivosCanc", [&] { dm.VistCadMotivosCanc(QString()); }},
        {"AbreDocExigItens", [&] { dm.AbreDocExigItens(u, QString()); }},
        {"AaCadOrgaos", [&] { dm.AaCadOrgaos(QString()); }},
        {"AaCadTitulosPareceres", [&] { dm.AaCadTitulosPareceres(QString()); }},
        {"VistCsCadAutoridades", [&] { dm.VistCsCadAutoridades(QString()); }},
        {"TemAnexosAoParecer", [&] { dm.TemAnexosAoParecer(u); }},
        {"OsAplJaCadastrada", [&] { dm.OsAplJaCadastrada(u); }},
        {"MotivoNaoExcluirProcVist", [&] { dm.MotivoNaoExcluirProcVist(u); }},
        {"ObtemDadosCadSocio", [&] { dm.ObtemDadosCadSocio(u); }},
        {"ObtemCadDivisoriaAnexo", [&] { dm.ObtemCadDivisoriaAnexo(u); }},
        {"Zuf_CsIdArqZuf", [&] { dm.Zuf_CsIdArqZuf(u); }},
        {"VistProcParecer", [&] { dm.VistProcParecer(u); }},
        {"VistPareceresProcesso", [&] { dm.VistPareceresProcesso(u, QString()); }},
        {"VistRelatIntimaVist", [&] { dm.VistRelatIntimaVist(u); }},
        {"VistAnexosParecer3", [&] { dm.VistAnexosParecer3(u); }},
        {"VistProcessosCadPadrao", [&] { dm.VistProcessosCadPadrao(QString()); }},
        {"AbreCadSociosProc", [&] { dm.AbreCadSociosProc(QString(), u); }},
        {"CsAnexosPaf", [&] { dm.CsAnexosPaf(QString()); }},
        {"CsAaIntimaCad", [&] { dm.CsAaIntimaCad(QString()); }},
        {"CsAaIntimaItens", [&] { dm.CsAaIntimaItens(u, QString()); }},
        {"AaItensIntimaParaArrec", [&] { dm.AaItensIntimaParaArrec(u, QString()); }},
        {"CsAaIntimaPadraoItens", [&] { dm.CsAaIntimaPadraoItens(u, QString()); }},
        {"AaIntimacaoPadraoCad", [&] { dm.AaIntimacaoPadraoCad(QString()); }},
        {"AaTextosIntimaSalvos", [&] { dm.AaTextosIntimaSalvos(u, QString()); }},
        {"CsAaIntimaDocGrupo", [&] { dm.CsAaIntimaDocGrupo(QString()); }},
        {"CsAaIntimaDocSubGrupo", [&] { dm.CsAaIntimaDocSubGrupo(u, QString()); }},
        {"CsAaIntimaDocItem", [&] { dm.CsAaIntimaDocItem(u, QString()); }},
        {"AaCsCadDoctosIntima", [&] { dm.AaCsCadDoctosIntima(QString()); }},
        {"DoctoIntimaJaInserido", [&] { dm.DoctoIntimaJaInserido(u, u); }},
        {"ObtemIntimaDocLivItem", [&] { dm.ObtemIntimaDocLivItem(u); }},
    };
    for (const auto& [nome, chamada] : casos) {
        EXPECT_EQ(Erro(chamada), pool) << nome;
        // A failed request must not change the count: it neither takes a pair nor gives back one
        // held by somebody else.
        EXPECT_EQ(dm.pool().Ocupados(), antes) << nome;
    }
    EXPECT_TRUE(relatos.empty());
    // AaItensIntimaParaArrec is among the cases, so an empty dialog list shows that it obtains its
    // pair before asking the user anything. These two checks come before the wrapped calls below
    // and do not cover what those may report.
    EXPECT_TRUE(dialogos.shown().isEmpty());

    // The two that reach the pool inside their guarded part wrap its text.
    EXPECT_EQ(Erro([&] { dm.Zuf_IdArqZufJaImportado(u); }),
              QStringLiteral("ERRO Tdmarquivosapl::Zuf_IdArqZufJaImportado\n") + pool);
    EXPECT_EQ(Erro([&] { dm.InsereDoctoIntima(u, u); }), QStringLiteral("ERRO ROTINA Tdmarquivosapl::InsereDoctoIntima: ") + pool);
    // The queries were taken without data sources, so each one is passed to FechaQueryGenerico
    // directly. The final zero shows that every pair held was returned and that no failed call
    // kept one.
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
