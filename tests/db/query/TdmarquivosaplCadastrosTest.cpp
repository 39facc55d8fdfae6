/*
 * Runs the register, note, item line, grid layout, catalogue and parameter methods of dm against
 * rows the tests insert, comparing rows, totals, grid columns or error texts. Cadastros is the
 * base of three further fixtures that add item lines, a grid with open data, or a loaded parameter
 * list. Listings read through Le need no release, while a data source read with Linhas or ComNulos
 * is handed back with FechaQueryGenerico. The grid tests store a layout in two tables and have dm
 * apply it to a live grid; the parameter tests change a global list in memory, save it and read
 * the table again.
 */
#include "AplicacaoTeste.h"

#include "records/Geralbrevanton.h"
#include "records/TListaParamBrevanton.h"
#include "ui/DBGrid.h"

namespace {

class Cadastros : public Aplicacao {
protected:
    // Each row with NULL shown as "<null>", so it stands apart from ''.
    static QStringList ComNulos(ui::DataSource* ds, const QStringList& campos) {
        // Reads the rows but does not release the data source, so the caller still has to pass it
        // to FechaQueryGenerico.
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const QString& c : campos) {
                // IsNull has to be asked first, because a NULL read as text is empty and would
                // look the same as ''.
                const fb::Field f = q.FieldByName(c);
                l << (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
            }
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
};

// ================================== UFs, municipalities and annex dividers

TEST_F(Cadastros, RegistersComeInTheirDefaultOrderOrTheOneAsked) {
    // The rows go in as TO, AC, SP, which is neither the order by code nor the order by name
    // descending, so both have to come from the query.
    Sql("INSERT INTO AA019_CAD_UFSAPL (SIGLA, NOME, CAPITAL, ALIQUOTA_INTER) VALUES ('TO', 'TOCANTINS', 'PALMAS', 12)");
    Sql("INSERT INTO AA019_CAD_UFSAPL (SIGLA, NOME, CAPITAL, ALIQUOTA_INTER) VALUES ('AC', 'ACRE', 'RIO BRANCO', 12)");
    Sql("INSERT INTO AA019_CAD_UFSAPL (SIGLA, NOME, CAPITAL, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 'SAO PAULO', 7)");
    // Name and code give opposite orders here, so the default order and the requested one cannot
    // be confused.
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (1, 'PALMAS', 'TO')");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (2, 'ARAGUAINA', 'TO')");
    Sql("INSERT INTO AA_021DIV_ANEXOS (CODIGO, TITULO, DESCRICAO, TIPO_PAGINA) VALUES (1, 'B', 'SEGUNDO', 1)");
    Sql("INSERT INTO AA_021DIV_ANEXOS (CODIGO, TITULO, DESCRICAO, TIPO_PAGINA) VALUES (2, 'A', 'PRIMEIRO', 1)");

    // lista receives the order text and is called inside the loop, so the listings are opened one
    // after another. An empty ordem asks for the default order of the register.
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*(const QString&)> lista;
        QString ordem;
        QStringList campos;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"UFs by code", [&](const QString& o) { return dm.Aa_CsUfs(o); }, "", {"SIGLA", "ALIQUOTA_INTER"},
         {"AC|12", "SP|7", "TO|12"}},
        {"UFs by the page's order", [&](const QString& o) { return dm.Aa_CsUfs(o); }, "NOME DESC", {"SIGLA"},
         {"TO", "SP", "AC"}},
        {"municipalities by name", [&](const QString& o) { return dm.Aa_CsCadMunicipios(o); }, "", {"NOME"},
         {"ARAGUAINA", "PALMAS"}},
        {"municipalities by code", [&](const QString& o) { return dm.Aa_CsCadMunicipios(o); }, "CODIGO", {"NOME"},
         {"PALMAS", "ARAGUAINA"}},
        {"dividers by title", [&](const QString& o) { return dm.AbreDivAnexos(o); }, "", {"DESCRICAO"},
         {"PRIMEIRO", "SEGUNDO"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.lista(c.ordem), c.campos), c.esperado) << c.nome;
    // An order such as NOME DESC is accepted, but text that goes beyond columns and directions
    // must raise.
    EXPECT_TRUE(Erro([&] { dm.Aa_CsUfs(QStringLiteral("1; DROP TABLE X")); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::Aa_CsUfs\n")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Cadastros, MunicipalitiesOfTheServiceOrderBatches) {
    Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA) VALUES (2, 'LOTE 2', '2021-02-01', '10:00:00')");
    // Batch 3 brought no municipality.
    Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA) VALUES (3, 'LOTE 3', '2021-03-01', '11:00:00')");
    Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('TO', 1, 'PALMAS', 2)");
    Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('TO', 2, 'ARAGUAINA', 2)");
    // Batch 5 has no batch row.
    Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('GO', 3, 'GOIANIA', 5)");

    // One row per batch that has municipalities: batch 2 appears once for its two, batch 3 is
    // absent, and batch 5 stays with empty columns because it has no batch row.
    EXPECT_EQ(Le(dm.Os_CsAgrupaCodImpMuncip(), {"CODIGOIMP", "DESCRICAO", "DATA", "HORA"}),
              (QStringList{"2|LOTE 2|01/02/2021|10:00:00", "5|||"}));
    EXPECT_EQ(Le(dm.Os_CsMuncipios(QString(), QStringLiteral("2")), {"NOME"}), (QStringList{"ARAGUAINA", "PALMAS"}));
    // ARAGUAINA has code 2, so descending code gives the same list as the default order by name.
    EXPECT_EQ(Le(dm.Os_CsMuncipios(QStringLiteral("CODIGO DESC"), QStringLiteral("2")), {"NOME"}),
              (QStringList{"ARAGUAINA", "PALMAS"}));
    // An existing batch without municipalities gives an open query with no rows, not an error.
    // Active is checked before Le, which releases the query.
    ui::DataSource* vazio = dm.Os_CsMuncipios(QString(), QStringLiteral("3"));
    EXPECT_TRUE(vazio->DataSet()->Active());
    EXPECT_EQ(Le(vazio, {"NOME"}), QStringList());
    // The batch is required: an empty one does not mean all batches, and anything but a plain
    // number is refused as well.
    for (const QString& lote : {QString(), QStringLiteral("2 OR 1=1")})
        EXPECT_TRUE(Erro([&] { dm.Os_CsMuncipios(QString(), lote); })
                        .startsWith(QStringLiteral("ERRO Tdmarquivosapl::Os_CsMuncipios\n")))
            << lote;
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Cadastros, PartiesOfTheNotesMissingFromTheRegisterOncePerCnpj) {
    // Inserts one note. A null pointer is stored as NULL and "" as an empty text, which the
    // listing must keep apart. The emitter's state is fixed as TO.
    auto nota = [&](const char* emitente, const char* nomeEmit, const char* fantEmit, const char* dest,
                    const char* nomeDest, const char* ufDest) {
        // Puts the value between quotes without doubling apostrophes, so the names passed in must
        // not contain any.
        auto v = [](const char* s) { return s ? QStringLiteral("'%1'").arg(QLatin1String(s)) : QStringLiteral("NULL"); };
        // The six values go in through one arg call, so text already filled in is not searched
        // again for place markers.
        Sql(QStringLiteral("INSERT INTO ZX001_NOTAS (EMIT_CNPJ, EMIT_XNOME, EMIT_XFANT, ENDEREMIT_UF, DEST_CNPJ, "
                           "DEST_XNOME, ENDERDEST_UF) VALUES (%1, %2, %3, 'TO', %4, %5, %6)")
                .arg(v(emitente), v(nomeEmit), v(fantEmit), v(dest), v(nomeDest), v(ufDest)));
    };
    // 111... emits to 222... and receives from it: one row each.
    nota("11111111000191", "EMIT A", "FA", "22222222000191", "DEST B", "GO");
    // The greatest value is taken per column, so one row can mix two notes. For 22222222000191 the
    // names DEST B and B EMITE give DEST B, from the first note, while the states GO and TO give
    // TO, from the second.
    nota("22222222000191", "B EMITE", "FB", "11111111000191", "A RECEBE", "AC");
    // The register holds 1234567000189, written with a leading zero in the
    // note; 33333333000191 is only ever a recipient.
    nota("01234567000189", "REGISTRADA", "FR", "33333333000191", "C", "SP");
    // A blank emitter, a lettered one, and no recipient.
    nota("", "EM BRANCO", nullptr, nullptr, nullptr, nullptr);
    nota("ABC", "LETRAS", nullptr, nullptr, nullptr, nullptr);
    // The register keeps the CNPJ as a number and so has no leading zero. The listing must still
    // recognise 01234567000189 as the same party and leave it out.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ) VALUES (1, 5, 1234567000189)");

    // Ordered by CNPJ, the NULL row comes first and then the blank one. The two notes without a
    // recipient make a single NULL row. FANT is filled only for emitters, so 33333333000191 has
    // none, and CNPJ_AUDIT is NULL throughout because these parties are not in the register.
    ui::DataSource* ds = dm.XmlAbreEmitRemetAgrup(QStringLiteral("CNPJ_XML"));
    // Name and address are each the greatest value found for the CNPJ.
    EXPECT_EQ(ComNulos(ds, {"CNPJ_XML", "CNPJ_AUDIT", "NOME", "FANT", "UF"}),
              (QStringList{"<null>|<null>|<null>|<null>|<null>", "|<null>|EM BRANCO|<null>|TO",
                           "11111111000191|<null>|EMIT A|FA|TO", "22222222000191|<null>|DEST B|FB|TO",
                           "33333333000191|<null>|C|<null>|SP", "ABC|<null>|LETRAS|<null>|TO"}));
    EXPECT_EQ(ds->DataSet()->FieldNames().size(), 16);
    dm.FechaQueryGenerico(ds);

    // Without an order text the rows come as the database gives them.
    EXPECT_EQ(Le(dm.XmlAbreEmitRemetAgrup(QString()), {"CNPJ_XML"}).size(), 6);
    EXPECT_TRUE(relatos.empty());
}

// ============================================ audit-system report item lines

class ItensVorn : public Cadastros {
protected:
    // Writes six item lines whose ICMSCALC is 1 in each, so the total of that column in any group
    // equals its number of lines.
    void Dados() {
        // The columns are CODIGO, DATA, NUMDOC, DESCRICAO, VLITEM and ALIQUTIL, as text pasted
        // into the statement. Dates bring their own quotes so that NULL can stand in their place,
        // and the apostrophe in D'AGUA is doubled because the description is pasted between
        // quotes.
        const char* linhas[][6] = {
            {"1", "'2021-03-05'", "10", "ARROZ", "10", "17"},
            {"2", "'2021-03-20'", "10", "D''AGUA", "5.5", "NULL"},
            {"3", "'2021-04-01'", "11", "ARROZ", "2.25", "12"},
            {"4", "'2020-03-01'", "12", "FEIJAO", "1", "7"},
            // Two lines without a date make one monthly row.
            {"5", "NULL", "13", "SEM DATA", "7", "NULL"},
            {"6", "NULL", "13", "SEM DATA", "3", "NULL"},
        };
        for (const auto& l : linhas)
            Sql(QStringLiteral("INSERT INTO AX001_ITEMS_MOV (CODIGO, DATA, NUMDOC, DESCRICAO, VLITEM, ALIQUTIL, "
                               "ICMSCALC) VALUES (%1, %2, '%3', '%4', %5, %6, 1)")
                    .arg(QLatin1String(l[0]), QLatin1String(l[1]), QLatin1String(l[2]), QLatin1String(l[3]),
                         QLatin1String(l[4]), QLatin1String(l[5])));
    }
};

TEST_F(ItensVorn, ItemLinesByYearMonthDescriptionAndDocument) {
    Dados();
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*()> lista;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"everything", [&] { return dm.CsMovVornItens("", "", ""); }, {"1", "2", "3", "4", "5", "6"}},
        {"a year", [&] { return dm.CsMovVornItens("2021", "", ""); }, {"1", "2", "3"}},
        {"a year and month", [&] { return dm.CsMovVornItens("2021", "3", ""); }, {"1", "2"}},
        {"a month without a year", [&] { return dm.CsMovVornItens("", "3", ""); }, {"1", "2", "3", "4", "5", "6"}},
        {"another order", [&] { return dm.CsMovVornItens("2021", "", "CODIGO DESC"); }, {"3", "2", "1"}},
        {"a padded description", [&] { return dm.CsMovVornItensPorProduto("  ARROZ ", "", "", ""); }, {"1", "3"}},
        {"an apostrophe", [&] { return dm.CsMovVornItensPorProduto("D'AGUA", "", "", ""); }, {"2"}},
        {"a description in a month", [&] { return dm.CsMovVornItensPorProduto("ARROZ", "2021", "4", ""); }, {"3"}},
        {"a document in a month", [&] { return dm.CsMovVornItensPorDocumento("10", "2021", "3", ""); }, {"1", "2"}},
        {"a document in another month", [&] { return dm.CsMovVornItensPorDocumento("10", "2021", "4", ""); }, {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.lista(), {"CODIGO"}), c.esperado) << c.nome;

    // Years and months are whole numbers; the failure is shown, then raised.
    const QString erro = Erro([&] { dm.CsMovVornItens(QStringLiteral("2021"), QStringLiteral("3 OR 1=1"), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::CsMovVornItens:'"))) << erro;
    EXPECT_TRUE(Erro([&] { dm.CsMovVornItensPorDocumento("10", "x", "", ""); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivosapl::CsMovVornItensPorDocumento:")));
    // One message from each of the two failing calls. The first must be the very text that was
    // raised.
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ItensVorn, TotalsPerMonthProductAndDocument) {
    Dados();
    // Undated lines first (NULL sorts first), then 2020/3, 2021/3, 2021/4.
    // 2021/3: 10 + 5.5 = 15.5, rates 17 + NULL = 17.
    ui::DataSource* ds = dm.VornItensTotMensais(QString());
    // SUM skips NULL but gives NULL when a group has nothing else: the undated lines total 7 + 3 =
    // 10 with no rate total, while March 2021 keeps its 17. ComNulos is needed to see this.
    // Decimals are read with a comma.
    EXPECT_EQ(ComNulos(ds, {"ANO", "MES", "TOT_VLITEM", "TOT_ALIQUTIL", "TOT_ICMSCALC"}),
              (QStringList{"<null>|<null>|10|<null>|2", "2020|3|1|7|1", "2021|3|15,5|17|2", "2021|4|2,25|12|1"}));
    dm.FechaQueryGenerico(ds);

    ds = dm.VornItensTotPorProds(QStringLiteral("DESCRICAO"));
    EXPECT_EQ(Linhas(ds, {"DESCRICAO", "QUANT", "TOT_VLITEM", "TOT_ICMSCALC"}),
              (QStringList{"ARROZ|2|12,25|2", "D'AGUA|1|5,5|1", "FEIJAO|1|1|1", "SEM DATA|2|10|2"}));
    // No rate is summed per product.
    bool achou = true;
    // achou starts as true, so a false afterwards can only have been set by FindField.
    ds->DataSet()->FindField(QStringLiteral("TOT_ALIQUTIL"), &achou);
    EXPECT_FALSE(achou);
    dm.FechaQueryGenerico(ds);

    QStringList docs = Le(dm.VornItensTotPorNunDoc(QString()), {"NUMDOC", "QUANT", "TOT_VLITEM"});
    docs.sort();
    EXPECT_EQ(docs, (QStringList{"10|2|15,5", "11|1|2,25", "12|1|1", "13|2|10"}));
    EXPECT_TRUE(Erro([&] { dm.VornItensTotPorNunDoc(QStringLiteral("NUMDOC;")); })
                    .startsWith(QStringLiteral("erro rotina dmarquivosapl::VornItensTotPorNunDoc:")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ================================================================ grid layouts

class Layouts : public Cadastros {
protected:
    // Opens data of its own for the grids instead of borrowing a query from the pool of dm, so
    // these tests can still expect Ocupados() to be zero while the grid's data is open.
    void SetUp() override {
        Cadastros::SetUp();
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, UF) VALUES (1, 'PALMAS', 1721000, 'TO')");
        dados = std::make_unique<fb::Query>(apl, &apl.DefaultTransaction());
        dados->setSql(QStringLiteral("SELECT CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF FROM AA_010CAD_MUNIC"));
        dados->Open();
        fonte = std::make_unique<ui::DataSource>(dados.get());
    }
    // Releases in the reverse order of use: the grid points to the data source, the source to the
    // query, and the query to the database. The base class therefore comes last.
    void TearDown() override {
        grade.reset();
        fonte.reset();
        dados.reset();
        Cadastros::TearDown();
    }
    // Makes a new grid and destroys the previous one, so a reference returned by an earlier call
    // must no longer be used. The object name is what links the grid to its stored layouts.
    ui::DBGrid& Grade(const char* nome) {
        grade = std::make_unique<ui::DBGrid>();
        grade->setObjectName(QLatin1String(nome));
        grade->setDataSource(fonte.get());
        return *grade;
    }
    // A controle of 1 makes the layout the active one of that grid, and 0 leaves it merely stored.
    // The parameter grade hides the member of the same name.
    void Layout(int codigo, const char* grade, int controle) {
        Sql(QStringLiteral("INSERT INTO AA005_CONFIG_GRID (CODIGO, NOME_DBGRID, DESCRICAO, CONTROLE) "
                           "VALUES (%1, '%2', 'LAYOUT %1', %3)")
                .arg(codigo)
                .arg(QLatin1String(grade))
                .arg(controle));
    }
    // In the expected results alignment 0 is left, 1 right and 2 centre, and visivel is 1 or 0.
    // QRY_POSICAO is 0 in each row, so the column order can come only from USU_POSICAO. The title
    // is decoded as UTF-8 because some titles have accents.
    void Coluna(int codigo, int layout, const char* campo, int posicao, const char* titulo, int largura,
                int alinhamento, int visivel) {
        Sql(QStringLiteral("INSERT INTO AA006_CFG_GRID_DT (CODIGO, COD_GRID, QRY_POSICAO, QRY_NOME_CPO, USU_POSICAO, "
                           "USU_TITULO, USU_LARGURA, USU_ALINHAMENTO, USU_VISIVEL) "
                           "VALUES (%1, %2, 0, '%3', %4, '%5', %6, %7, %8)")
                .arg(codigo)
                .arg(layout)
                .arg(QLatin1String(campo))
                .arg(posicao)
                .arg(QString::fromUtf8(titulo))
                .arg(largura)
                .arg(alinhamento)
                .arg(visivel));
    }
    // Field, title, width, alignment (L, R, C) and visibility of each column.
    static QStringList Colunas(ui::DBGrid& g) {
        // Lists hidden columns too, so comparing two results also catches a column that only
        // changed its visibility.
        QStringList r;
        for (int i = 0; i < g.ColumnCount(); ++i) {
            ui::GridColumn c = g.Column(i);
            const Qt::Alignment a = c.Alignment();
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(c.FieldName(), c.Title())
                     .arg(c.Width())
                     .arg(a == Qt::AlignHCenter ? "C" : a == Qt::AlignRight ? "R" : "L")
                     .arg(c.Visible() ? "V" : "H");
        }
        return r;
    }

    std::unique_ptr<fb::Query> dados;
    std::unique_ptr<ui::DataSource> fonte;
    std::unique_ptr<ui::DBGrid> grade;
};

TEST_F(Layouts, ActiveLayoutShowsItsVisibleColumnsInTheUsersOrder) {
    // An inactive layout of the grid, and an active one of another grid.
    Layout(1, "DBGrid1", 0);
    Coluna(1, 1, "UF", 1, "UF", 30, 0, 1);
    Layout(2, "DBGrid9", 1);
    Coluna(2, 2, "UF", 1, "UF", 30, 0, 1);
    ui::DBGrid& g = Grade("DBGrid1");
    // Gives one column a width set by hand, so that a grid reset to its defaults would differ from
    // the copy taken next.
    g.Column(1).setWidth(150);
    const QStringList antes = Colunas(g);
    ASSERT_EQ(antes.size(), 5);
    // The result is true although no layout was applied, so true does not tell that the columns
    // have changed.
    EXPECT_TRUE(dm.AplicaCfgGridUsuario(&g));
    EXPECT_EQ(Colunas(g), antes);

    // The active layout: entered out of the user's order, one column hidden.
    Layout(3, "DBGrid1", 1);
    // By column code UF would come first; by the user's position the order is NOME 1, CODIGO 2, UF
    // 3.
    Coluna(10, 3, "UF", 3, "Estado", 40, 2, 1);
    Coluna(11, 3, "NOME", 1, "Município", 200, 0, 1);
    Coluna(12, 3, "CODIGO", 2, "Código", 60, 1, 1);
    // The hidden column is left out of the grid altogether, and so is COD_SEFAZ, which the layout
    // does not mention. The five columns become three.
    Coluna(13, 3, "COD_IBGE", 4, "IBGE", 70, 1, 0);
    EXPECT_TRUE(dm.AplicaCfgGridUsuario(&g));
    EXPECT_EQ(Colunas(g), (QStringList{"NOME|Município|200|L|V", "CODIGO|Código|60|R|V", "UF|Estado|40|C|V"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Layouts, LayoutThatShowsNothingOfTheGridLeavesItAsItIs) {
    // All columns hidden.
    Layout(1, "DBGrid1", 1);
    // Applying this layout would leave a grid with no columns at all, so the grid must keep the
    // ones it has.
    Coluna(1, 1, "NOME", 1, "Nome", 100, 0, 0);
    Coluna(2, 1, "UF", 2, "UF", 30, 0, 0);
    // A field the grid's data lacks, beside one it has.
    Layout(2, "DBGrid2", 1);
    Coluna(3, 2, "NAO_EXISTE", 1, "Fantasma", 90, 0, 1);
    Coluna(4, 2, "NOME", 2, "Nome", 120, 0, 1);
    // Only fields the data lacks.
    Layout(3, "DBGrid3", 1);
    Coluna(5, 3, "SUMIU", 1, "Sumiu", 90, 0, 1);

    // Both layouts are active but have nothing to show, one because all its columns are hidden,
    // the other because its field is unknown. The call still answers true.
    for (const char* nome : {"DBGrid1", "DBGrid3"}) {
        ui::DBGrid& g = Grade(nome);
        const QStringList antes = Colunas(g);
        EXPECT_TRUE(dm.AplicaCfgGridUsuario(&g));
        EXPECT_EQ(Colunas(g), antes) << nome;
    }
    ui::DBGrid& g = Grade("DBGrid2");
    EXPECT_TRUE(dm.AplicaCfgGridUsuario(&g));
    // The unknown field is skipped without an error, and NOME, at position 2 in the layout,
    // becomes the first and only column.
    EXPECT_EQ(Colunas(g), QStringList{"NOME|Nome|120|L|V"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Layouts, FailingLayoutQueryLeavesTheGridAndRaises) {
    ui::DBGrid& g = Grade("DBGrid1");
    const QStringList antes = Colunas(g);
    // Takes away a column that the layout query needs, so that the query fails while the grid
    // itself is in order.
    Sql("ALTER TABLE AA006_CFG_GRID_DT DROP USU_VISIVEL");
    // The prefix names AaAbreUltimoCfgGridDt, the method that reads the layout.
    // AplicaCfgGridUsuario lets that error through without adding its own name, and it must not
    // have touched the columns by then.
    EXPECT_TRUE(Erro([&] { dm.AplicaCfgGridUsuario(&g); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::AaAbreUltimoCfgGridDt\n")));
    EXPECT_EQ(Colunas(g), antes);
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Layouts, SavedLayoutsAndTheirColumnsAreListed) {
    Layout(1, "DBGrid2", 1);
    Layout(2, "DBGrid1", 0);
    Layout(3, "DBGrid1", 1);
    Coluna(1, 3, "UF", 2, "UF", 30, 0, 0);
    Coluna(2, 3, "NOME", 1, "Nome", 100, 0, 1);
    Coluna(3, 1, "NOME", 1, "Nome", 100, 0, 1);

    QStringList todos = Le(dm.AaCadConfigGrid(QString()), {"NOME_DBGRID", "CODIGO"});
    // The default order goes by grid name only, so layouts 2 and 3 of DBGrid1 may come either way
    // round. Just the last row is certain, and the rest is compared after sorting.
    EXPECT_EQ(todos.last(), QStringLiteral("DBGrid2|1"));
    todos.sort();
    EXPECT_EQ(todos, (QStringList{"DBGrid1|2", "DBGrid1|3", "DBGrid2|1"}));
    EXPECT_EQ(Le(dm.AaCadConfigGrid(QStringLiteral("DBGrid2")), {"CODIGO"}), QStringList{"1"});
    // The apostrophes are taken as part of a grid name that does not exist, so the list is empty
    // instead of holding every layout.
    EXPECT_EQ(Le(dm.AaCadConfigGrid(QStringLiteral("x' OR ''='")), {"CODIGO"}), QStringList());

    // The second argument limits the list to visible columns: with true, UF drops out of layout 3.
    // The default order is the user's position, so NOME comes before UF; by CODIGO it is the
    // reverse.
    EXPECT_EQ(Le(dm.AaAbre_CFG_GRID_DT(QStringLiteral("3"), false, QString()), {"QRY_NOME_CPO"}),
              (QStringList{"NOME", "UF"}));
    EXPECT_EQ(Le(dm.AaAbre_CFG_GRID_DT(QStringLiteral("3"), false, QStringLiteral("CODIGO")), {"QRY_NOME_CPO"}),
              (QStringList{"UF", "NOME"}));
    EXPECT_EQ(Le(dm.AaAbre_CFG_GRID_DT(QStringLiteral("3"), true, QString()), {"QRY_NOME_CPO"}), QStringList{"NOME"});
    // Takes the grid's name and finds the active layout by itself: layout 3 and not 2, and of its
    // columns only the visible one.
    EXPECT_EQ(Le(dm.AaAbreUltimoCfgGridDt(QStringLiteral("DBGrid1")), {"QRY_NOME_CPO", "NOME_DBGRID"}),
              QStringList{"NOME|DBGrid1"});
    // The layout code is required; an empty one does not list the columns of all layouts.
    EXPECT_TRUE(Erro([&] { dm.AaAbre_CFG_GRID_DT(QString(), false, QString()); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::AaAbre_CFG_GRID_DT\n")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Layouts, StoredColumnsAreTheLastGridsWhateverWasThere) {
    TInfColDbGrid velha;
    velha.QRY_NOME_CPO = QStringLiteral("VELHA");
    // Two old entries are put in first. If the list were not emptied before storing, it would end
    // with 7 items instead of 5.
    dm.ColunasGridGuardadas.Adiciona(velha);
    dm.ColunasGridGuardadas.Adiciona(velha);
    ui::DBGrid& g = Grade("DBGrid1");
    // Title and width are changed on the grid after it was filled, and these current values are
    // the ones that must be stored.
    g.Column(1).setTitle(QStringLiteral("Município"));
    g.Column(1).setWidth(180);
    EXPECT_TRUE(dm.GuardaColunasGrid(&g));
    const TListaColGrid& l = dm.ColunasGridGuardadas;
    // Must hold before Item(1) is read below, so it stops the test instead of only reporting.
    ASSERT_EQ(l.Quantidade(), 5);
    QStringList campos;
    for (int i = 0; i < l.Quantidade(); ++i) campos << l.Item(i).QRY_NOME_CPO;
    EXPECT_EQ(campos, (QStringList{"CODIGO", "NOME", "COD_IBGE", "COD_SEFAZ", "UF"}));
    EXPECT_EQ(l.Item(1).USU_TITULO, QStringLiteral("Município"));
    EXPECT_EQ(l.Item(1).USU_LARGURA, 180);
}

// ================================ system tables, counts and parameters

TEST_F(Cadastros, CatalogueRowsOfATablesKeyGeneratorAndProcedure) {
    ui::DataSource* ds = dm.SysAbreGenTabela(QStringLiteral("AA0380_NCMS_ANTECIPA"));
    // Firebird keeps names in its system tables padded with blanks, hence the trimmed call.
    // value(0) gives an empty text when no row came, so a missing generator fails the comparison
    // instead of reading past the list.
    EXPECT_EQ(Linhas(ds, {"RDB$GENERATOR_NAME"}).value(0).trimmed(), QStringLiteral("GEN_AA0380_NCMS_ANTECIPA"));
    EXPECT_EQ(ds->DataSet()->RecordCount(), 1);
    dm.FechaQueryGenerico(ds);
    ds = dm.SysAbreProcTabela(QStringLiteral("AA0380_NCMS_ANTECIPA"));
    EXPECT_EQ(Linhas(ds, {"RDB$PROCEDURE_NAME"}).value(0).trimmed(),
              QStringLiteral("PROC_GEN_AA0380_NCMS_ANTECIPA"));
    dm.FechaQueryGenerico(ds);
    // A table without a generator, and a name with an apostrophe: empty.
    for (const QString& t : {QStringLiteral("AA019_CAD_UFSAPL"), QStringLiteral("X' OR ''='")}) {
        EXPECT_EQ(Le(dm.SysAbreGenTabela(t), {"RDB$GENERATOR_NAME"}), QStringList()) << t;
        EXPECT_EQ(Le(dm.SysAbreProcTabela(t), {"RDB$PROCEDURE_NAME"}), QStringList()) << t;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Cadastros, NcmToAnticipateByCodeOrTheOrderAsked) {
    // Code order and NCM order are opposite: code 1 holds 3004 and code 2 holds 2202.
    Sql("INSERT INTO AA0380_NCMS_ANTECIPA (CODIGO, NCM_ANTECIPAR, INICIO_VIGENCIA) VALUES (2, '2202', '2020-01-01')");
    Sql("INSERT INTO AA0380_NCMS_ANTECIPA (CODIGO, NCM_ANTECIPAR, INICIO_VIGENCIA) VALUES (1, '3004', '2020-01-01')");
    EXPECT_EQ(Le(dm.AudAbreNCMAntecipar(QString()), {"NCM_ANTECIPAR"}), (QStringList{"3004", "2202"}));
    EXPECT_EQ(Le(dm.AudAbreNCMAntecipar(QStringLiteral("NCM_ANTECIPAR")), {"CODIGO"}), (QStringList{"2", "1"}));
    EXPECT_TRUE(Erro([&] { dm.AudAbreNCMAntecipar(QStringLiteral("NAO_EXISTE")); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivosapl::AudAbreNCMAntecipar: \n")));
    // Unlike the failure of Aa_CsMuncipios-style register listings, the failure of this one is
    // also shown, once.
    EXPECT_EQ(relatos.size(), 1u);
}

TEST_F(Cadastros, RowCountsOfATableAndOfTheNcmStructure) {
    // Inserts n rows with codes 1 to n. The tables need three statements: sections carry a chapter
    // range, AA0129NCM_CADNCM has a text code and no parent, and the others have a parent column
    // named by pai, filled with 1. pai may be null only for the first two.
    auto linhas = [&](const QString& tabela, const char* pai, int n) {
        for (int i = 1; i <= n; ++i) {
            if (tabela == QLatin1String("AA0120NCM_SECOES"))
                Sql(QStringLiteral("INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, "
                                   "CAPITULO_FIM) VALUES (%1, 'S', 'SECAO', 1, 2)")
                        .arg(i));
            else if (tabela == QLatin1String("AA0129NCM_CADNCM"))
                Sql(QStringLiteral("INSERT INTO AA0129NCM_CADNCM (CODIGO, DESCRICAO) VALUES ('%1', 'NCM')").arg(i));
            else
                Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, DESCRICAO) VALUES (%3, 1, 'N')")
                        .arg(tabela, QLatin1String(pai))
                        .arg(i));
        }
    };
    // 2 + 0 + 5 + 0 + 10 + 3 in the six tables that count.
    linhas(QStringLiteral("AA0120NCM_SECOES"), nullptr, 2);
    linhas(QStringLiteral("AA0122NCM_POSICOES"), "COD_CAPITULO", 5);
    linhas(QStringLiteral("AA0124NCM_ITENS"), "COD_SUBPOSIC_6", 10);
    linhas(QStringLiteral("AA0125NCM_SUBITENS"), "COD_ITEM", 3);
    // The three that do not.
    linhas(QStringLiteral("AA0123NCM_SUBPOSIC_5"), "COD_POSICAO", 4);
    linhas(QStringLiteral("AA0123NCM_SUBPOSIC_6"), "COD_SUBPOSIC_5", 6);
    linhas(QStringLiteral("AA0129NCM_CADNCM"), nullptr, 7);

    // Counting the other three tables as well would add 4 + 6 + 7 and give 37.
    EXPECT_EQ(dm.QtdeRegistrosTabelasNcm(), 20);
    // The count of a single table also works for one that the total leaves out.
    EXPECT_EQ(dm.QtdeRegistrosTabela(QStringLiteral("AA0123NCM_SUBPOSIC_6")), 6);
    EXPECT_EQ(dm.QtdeRegistrosTabela(QStringLiteral("AA0121NCM_CAPITULOS")), 0);
    // A name the database does not hold is refused with no prefix.
    EXPECT_EQ(Erro([&] { dm.QtdeRegistrosTabela(QStringLiteral("NAO_EXISTE")); }),
              QStringLiteral("tabela inexistente: NAO_EXISTE"));
    // The whole text is taken as the table name, so a real table followed by a condition is
    // unknown too and does not run as part of a statement.
    EXPECT_EQ(Erro([&] { dm.QtdeRegistrosTabela(QStringLiteral("AA0120NCM_SECOES WHERE 1=0")); }),
              QStringLiteral("tabela inexistente: AA0120NCM_SECOES WHERE 1=0"));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The tests of this fixture share the global list Geralbrevanton::ParametrosApl. SetUp fills it
// from three rows, so that list and table start equal, and TearDown empties it to keep one test's
// changes out of the next.
class Parametros : public Cadastros {
protected:
    void SetUp() override {
        Cadastros::SetUp();
        Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'A', '1')");
        Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'B', 'velho')");
        Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'C', 'x')");
        fb::Query q(apl, &apl.DefaultTransaction());
        Geralbrevanton::ParametrosApl.CarregaDaTabela(q);
    }
    void TearDown() override {
        Geralbrevanton::ParametrosApl.Limpa();
        Cadastros::TearDown();
    }
    QStringList Tabela() {
        fb::Query q(apl, &apl.DefaultTransaction());
        // The brackets make an empty value visible as []. A NULL value would turn the whole
        // expression into NULL and so look different from an empty one.
        q.setSql(QStringLiteral("SELECT GRUPO, NOME, '[' || VALOR || ']' FROM PARAMETROS ORDER BY GRUPO, NOME"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + QLatin1Char('|') + q.Fields(1).AsString() + QLatin1Char('|') +
                     q.Fields(2).AsString();
        return r;
    }
};

TEST_F(Parametros, RewriteLeavesTheListsRowsAndWhatAnotherConnectionWrote) {
    TListaParamBrevanton& lista = Geralbrevanton::ParametrosApl;
    // Three kinds of change before saving: a new value for an existing name, a new name, and an
    // empty value. The first two contain an apostrophe, which must survive the save.
    lista.AtribuiValor(QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("novo'valor"));
    lista.AdicionaItem(QStringLiteral("1"), QStringLiteral("D'X"), QStringLiteral("y"));
    lista.AdicionaItem(QStringLiteral("3"), QStringLiteral("VAZIO"), QString());

    // Another program writes a parameter of its own meanwhile.
    {
        // A second connection with the same parameters and its own transaction. Its row is
        // committed before the save, so it is in the table while the list in memory knows nothing
        // of it.
        fb::Database outra;
        outra.setParams(apl.params());
        outra.Open();
        outra.DefaultTransaction().StartTransaction();
        outra.ExecuteImmediate(QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (5, 'OUTRO', 'z')"));
        outra.DefaultTransaction().Commit();
        outra.Close();
    }
    dm.SalvaParamNovoFormato();
    // The row 5|OUTRO must still be there, so saving may not simply clear the table and write the
    // list. C, which was not changed, must also remain.
    EXPECT_EQ(Tabela(), (QStringList{"1|A|[1]", "1|B|[novo'valor]", "1|D'X|[y]", "2|C|[x]", "3|VAZIO|[]",
                                     "5|OUTRO|[z]"}));

    // Read back by the list itself.
    fb::Query q(apl, &apl.DefaultTransaction());
    // A fresh list, so the values checked come from the table and not from what the global list
    // still has in memory.
    TListaParamBrevanton relida;
    relida.CarregaDaTabela(q);
    EXPECT_EQ(relida.Valor(QStringLiteral("1"), QStringLiteral("B")), QStringLiteral("novo'valor"));
    // Three rows from SetUp, two added to the list and one written by the other connection.
    EXPECT_EQ(relida.Quantidade(), 6);
}

TEST_F(Parametros, FailureHalfWayChangesNothing) {
    TListaParamBrevanton& lista = Geralbrevanton::ParametrosApl;
    // The table as it stands before the list is changed, kept for the comparison at the end.
    const QStringList antes = Tabela();
    // A changed value, then a name too long for its column, then another.
    lista.AtribuiValor(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("mudou"));
    // 1001 characters do not fit the column, so the save fails at this item, with a changed value
    // before it and another new item after it.
    lista.AdicionaItem(QStringLiteral("1"), QString(1001, QLatin1Char('N')), QStringLiteral("longo"));
    lista.AdicionaItem(QStringLiteral("4"), QStringLiteral("DEPOIS"), QStringLiteral("d"));
    const QString erro = Erro([&] { dm.SalvaParamNovoFormato(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivosapl::SalvaParamNovoFormato\n"))) << erro;
    // The text must go on after the prefix, so that the reason for the failure is not lost.
    EXPECT_GT(erro.size(), QStringLiteral("ERRO ROTINA Tdmarquivosapl::SalvaParamNovoFormato\n").size());
    // The save is all or nothing: A must have its old value 1 again, and neither new name may be
    // in the table.
    EXPECT_EQ(Tabela(), antes);
}

}  // namespace
