// The NCM structure of the application database through the application
// query module: level lists, readers by key and by NCM text, the chains of
// one NCM, the descriptions of a flat-table code, the joined listings, the
// sub-position checks and the emptying of the tables, over a small tree
// keyed as the structure preparation builds it (chapters and positions by
// their codes, the lower levels by generator numbers).

#include "AplicacaoTeste.h"

#include "db/application/Criaviewsbrevanton.h"
#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"

#include <QFile>

#include <algorithm>

using namespace Geralbrevanton;

namespace {

// Fixture whose SetUp loads one small NCM tree, with helpers that read back tables, generators,
// column names and chains. Expected values in the tests are literals taken from these rows, so
// adding or changing a row in SetUp means rechecking the lists, counts and generator checks below.
class Ncm : public Aplicacao {
protected:
    // The base SetUp runs before the first insert. Parents go in ahead of their children. The one
    // complete chain runs from sub-item 3 through item 2, 6-digit row 1, 5-digit row 1, position
    // 901 and chapter 9 up to section 2.
    void SetUp() override {
        Aplicacao::SetUp();
        Sql("INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
            "VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL', 6, 14)");
        Sql("INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
            "VALUES (16, 'XVI', 'MAQUINAS', 84, 85)");
        Sql("INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (9, 2, '09', 'CAFE, CHA')");
        // Section 16 stops at its one position, 8401, so a listing that follows the lower levels
        // must leave this branch out.
        Sql("INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (84, 16, '84', 'REATORES')");
        Sql("INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (901, 9, '0901', 'CAFE')");
        Sql("INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (902, 9, '0902', 'CHA')");
        Sql("INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) "
            "VALUES (8401, 84, '8401', 'REATORES NUCLEARES')");
        Sql("INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
            "VALUES (1, 901, '09012', 'CAFE TORRADO')");
        Sql("INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) "
            "VALUES (1, 1, '090121', 'NAO DESCAFEINADO')");
        // Same COD_NCM as the 6-digit row above, but the text ends in UNICA so that a test can
        // tell which table a description came from. The spaces around it show where a method
        // trims: MontaNcmCodigo returns it without them, CsBaseMontaNcmItens with them.
        Sql("INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
            "VALUES (1, 901, '090121', '  NAO DESCAFEINADO UNICA  ')");
        Sql("INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) "
            "VALUES (2, 1, '0901210', 'EM GRAO')");
        Sql("INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) "
            "VALUES (3, 2, '09012100', 'EM GRAO TORRADO')");
        // Flat codes of 4, 6, 7 and 8 characters, plus AB12, which has letters and matches no
        // level. Both %1 marks take the same code, so 0901 gets the description UNICA 0901.
        for (const char* c : {"0901", "090121", "0901210", "09012100", "AB12"})
            Sql(QStringLiteral("INSERT INTO AA0129NCM_CADNCM (CODIGO, DESCRICAO) VALUES ('%1', 'UNICA %1')")
                    .arg(QLatin1String(c)));
    }
    // GEN_ID with step 0 reads the generator without moving it, so checking a value does not
    // change it. The table name is also the tail of the generator's name.
    int Gerador(const QString& tabela) {
        return Valor(QStringLiteral("SELECT GEN_ID(GEN_%1, 0) FROM RDB$DATABASE").arg(tabela)).toInt();
    }
    int Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(); }
    // Takes the column names first and then gives the query back. Without FechaQueryGenerico the
    // query would still count as taken in the pool check that ends the column test.
    QStringList Nomes(ui::DataSource* ds) {
        const QStringList r = ds->DataSet()->FieldNames();
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // Puts a chain on one line, deepest level first, with the section shown by its abbreviation. A
    // level that was not found leaves an empty place, so a chain with nothing found reads as six
    // bars.
    static QString Niveis(const TInfNcm& n) {
        return QStringList{n.SubItem.COD_NCM, n.Item.COD_NCM, n.SubPosic_6.COD_NCM, n.SubPosic_5.COD_NCM,
                           n.Posicao.COD_NCM, n.Capitulo.COD_NCM, n.Secao.ABREVIADO}
            .join(QLatin1Char('|'));
    }
    // The order matters: the row counts in the emptying test are matched to these names by index,
    // and AA0124NCM_ITENS must stay sixth for that test's comment to hold. AA0123NCM_SUBPOSICOES
    // is left out because EsvaziaTabelasNcm is expected to keep its row.
    static const inline QStringList kTabelas{AA0120NCM_SECOES,     AA0121NCM_CAPITULOS, AA0122NCM_POSICOES,
                                             AA0123NCM_SUBPOSIC_5, AA0123NCM_SUBPOSIC_6, AA0124NCM_ITENS,
                                             AA0125NCM_SUBITENS,   AA0129NCM_CADNCM};
};

// ------------------------------------------------------ lists and readers

TEST_F(Ncm, LevelListsGiveAParentsChildrenOrEveryRow) {
    // Each list is held as a callable, so its query opens when the loop reaches the case and not
    // while the table of cases is being built.
    struct Caso {
        const char* oque;
        std::function<ui::DataSource*()> lista;
        QStringList esperado;  // CODIGO|COD_NCM
    };
    // The first argument is the parent's key, where empty text means every parent; the second is
    // the order text. A parent with no children, such as chapter 8, gives an empty list and not an
    // error.
    const std::vector<Caso> casos = {
        {"positions of chapter 9", [&] { return dm.NcmCadPosicoes("9", ""); }, {"901|0901", "902|0902"}},
        {"every position", [&] { return dm.NcmCadPosicoes("", ""); }, {"901|0901", "902|0902", "8401|8401"}},
        {"chosen order", [&] { return dm.NcmCadPosicoes("9", "COD_NCM DESC"); }, {"902|0902", "901|0901"}},
        {"a parent without children", [&] { return dm.NcmCadPosicoes("8", ""); }, {}},
        {"chapters of section 16", [&] { return dm.NcmCadCapitulos("16", ""); }, {"84|84"}},
        {"5-digit sub-positions of 901", [&] { return dm.NcmCadSubPosic_5("901", ""); }, {"1|09012"}},
        {"6-digit sub-positions of 1", [&] { return dm.NcmCadSubPosic_6("1", ""); }, {"1|090121"}},
        {"single sub-positions of 902", [&] { return dm.NcmCadSubPosicoes("902", ""); }, {}},
        {"items of 1", [&] { return dm.NcmCadItens("1", ""); }, {"2|0901210"}},
        {"sub-items of 2", [&] { return dm.NcmCadSubItens("2", ""); }, {"3|09012100"}},
        {"sub-items of 3", [&] { return dm.NcmCadSubItens("3", ""); }, {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.lista(), {"CODIGO", "COD_NCM"}), c.esperado) << c.oque;
    // Sections have no parent, so this list takes just the order text. Section 2 comes before 16,
    // which a text sort of the keys would reverse.
    EXPECT_EQ(Le(dm.NcmCadSecoes(""), {"CODIGO", "ABREVIADO"}), (QStringList{"2|II", "16|XVI"}));
    // Every list opened above must have gone back to the pool; a reader that kept its query would
    // show here.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Ncm, ReadersByKeyFindTheRowOrGiveTheEmptyRecord) {
    TInfNcmPosicao p = dm.ObtemNcmPosicao("902");
    EXPECT_TRUE(p.Ok());
    EXPECT_EQ(p.COD_CAPITULO, 9);
    EXPECT_EQ(p.DESCRICAO, QStringLiteral("CHA"));
    // These readers are checked through the parent key they return, because the upward walk of
    // ObtemNcmCompletoSubItem depends on those links.
    EXPECT_EQ(dm.ObtemNcmSubPosic_5("1").COD_POSICAO, 901);
    EXPECT_EQ(dm.ObtemNcmSubPosic_6("1").COD_SUBPOSIC_5, 1);
    EXPECT_EQ(dm.ObtemNcmItem("2").COD_NCM, QStringLiteral("0901210"));
    EXPECT_EQ(dm.ObtemNcmSubItem("3").COD_ITEM, 2);
    EXPECT_EQ(dm.ObtemNcmCapitulo("84").COD_SECAO, 16);
    EXPECT_EQ(dm.ObtemNcmSecao("16").CAPITULO_INI, 84);
    // No row, the key 0 and the empty key: the empty record, nothing shown.
    for (const char* k : {"903", "0", ""}) {
        // An absent key is a normal answer here, unlike a malformed one, which the next test
        // expects to raise an error. CODIGO must be 0 so that a caller never sees a stale key.
        const TInfNcmPosicao v = dm.ObtemNcmPosicao(k);
        EXPECT_FALSE(v.Ok()) << k;
        EXPECT_EQ(v.CODIGO, 0) << k;
        EXPECT_TRUE(v.DESCRICAO.isEmpty()) << k;
        EXPECT_FALSE(dm.ObtemNcmSecao(k).Ok()) << k;
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Ncm, AKeyThatIsNoWholeNumberIsRefusedUnderTheOperationsPrefix) {
    // Pairs a call that gets a malformed key with the start of the error text expected from it.
    struct Caso {
        const char* prefixo;
        std::function<void()> chama;
    };
    // The prefixes are compared character by character and are not uniform: one has no space after
    // the colon and the last ends in a line break. The keys cover trailing text, quotes, a word
    // and a stray semicolon, all of which must be refused whole; 2x must not be read as 2.
    const std::vector<Caso> casos = {
        {"erro rotina dmarquivosapl::NcmCadSubPosic_6: ", [&] { dm.NcmCadSubPosic_6("1 OR 1=1", ""); }},
        {"erro rotina dmarquivosapl::ObtemNcmItem: ", [&] { dm.ObtemNcmItem("2x"); }},
        {"erro rotina dmarquivosapl::ObtemNcmSecao: ", [&] { dm.ObtemNcmSecao("'1'"); }},
        {"erro rotina dmarquivosapl::CsComparaNcmUnicoComSubpos:", [&] { dm.CsComparaNcmUnicoComSubpos("seis", ""); }},
        {"ERRO Tdmarquivosapl::NcmSubPos_6TemItens\n", [&] { dm.NcmSubPos_6TemItens("1;"); }},
    };
    for (const Caso& c : casos) {
        // Reports pile up across calls, so the list is emptied for the count of one below to
        // belong to this case alone.
        relatos.clear();
        const QString erro = Erro(c.chama);
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.prefixo))) << erro;
        // The two checks pin the prefix and the reason separately, leaving free whatever stands
        // between them, such as the refused key.
        EXPECT_TRUE(erro.contains(QStringLiteral("não é um número inteiro válido"))) << erro;
        // Shown once in the message window, and nothing was opened.
        EXPECT_EQ(relatos.size(), 1u) << c.prefixo;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.prefixo;
    }
}

TEST_F(Ncm, WholeChainOfAnNcmTextTakesEachLevelByItsLeadingCharacters) {
    struct Caso {
        const char* ncm;
        const char* esperado;  // sub-item|item|6|5|position|chapter|section
    };
    // The levels are matched on the first 8, 7, 6, 5, 4 and 2 characters of the text as given,
    // dots included. For 0901.21.00 the first 5 are "0901.", which no row has, while the first 4
    // and 2 still find 0901 and 09. The code with a quote must find nothing and raise no error.
    const Caso casos[] = {
        {"09012100", "09012100|0901210|090121|09012|0901|09|II"},
        {"0901.21.00", "||||0901|09|II"},
        {"0901", "||||0901|09|II"},
        {"09019999", "||||0901|09|II"},
        {"0'901", "||||||"},
    };
    for (const Caso& c : casos) {
        const TInfNcm n = dm.ObtemNcmCompleto(QString::fromUtf8(c.ncm));
        EXPECT_EQ(Niveis(n), QString::fromUtf8(c.esperado)) << c.ncm;
        // Localizado is expected true even for the last case, where no level was found, so a
        // caller must look at the levels themselves to know what exists.
        EXPECT_TRUE(n.Localizado()) << c.ncm;
        EXPECT_EQ(n.CodNcm, QString::fromUtf8(c.ncm));
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Ncm, ChainOfASubItemKeyWalksUpByTheParentKeys) {
    // The text "3" is the key of the sub-item row, not an NCM code. Each record's stored parent
    // key leads to the next level: 3, 2, 1, 1, 901, 9, 2.
    const TInfNcm n = dm.ObtemNcmCompletoSubItem("3");
    EXPECT_TRUE(n.Localizado());
    EXPECT_EQ(Niveis(n), QStringLiteral("09012100|0901210|090121|09012|0901|09|II"));
    // CodNcm keeps the text that was asked for, here the key, and not the 09012100 of the row
    // found.
    EXPECT_EQ(n.CodNcm, QStringLiteral("3"));
    // A key with no sub-item: every level above is looked up with key 0.
    EXPECT_EQ(Niveis(dm.ObtemNcmCompletoSubItem("4")), QStringLiteral("||||||"));
    // The unknown key 4 must pass without a message; this also makes sure that the one message
    // compared below comes from the empty key.
    EXPECT_TRUE(dialogos.messages().isEmpty());

    // Empty text is treated differently from an unknown key: the chain is marked as not located
    // and the user is told, with the key shown between the brackets as empty.
    const TInfNcm vazio = dm.ObtemNcmCompletoSubItem("");
    EXPECT_FALSE(vazio.Localizado());
    EXPECT_EQ(dialogos.messages(),
              QStringList{QStringLiteral(
                  "codigo de \"sub-ítem\" NCM () não encontrato nas tabelas estruturadas de NCM")});
}

TEST_F(Ncm, AnEmptyStructureIsReportedTableByTableWhateverTheChapters) {
    // Deletes from the lowest level upwards. The chapter table and the 5- and 6-digit tables are
    // not in this list, and the warning expected below has no line for them.
    for (const QString& t : {AA0125NCM_SUBITENS, AA0124NCM_ITENS, AA0123NCM_SUBPOSICOES, AA0122NCM_POSICOES,
                             AA0120NCM_SECOES})
        Sql(QStringLiteral("DELETE FROM ") + t);
    const TInfTabNcmVazia t = dm.TabelasNcmVazias();
    EXPECT_TRUE(t.EstruturaVazia());
    EXPECT_EQ(t.Capitulos, 0);
    // With the structure empty, even a well-formed key gives a chain that is not located, and the
    // table warning is shown in place of the one about the key.
    const TInfNcm n = dm.ObtemNcmCompletoSubItem("3");
    EXPECT_FALSE(n.Localizado());
    EXPECT_EQ(Niveis(n), QStringLiteral("||||||"));
    // One message holds all five lines, joined by line breaks, from sub-item up to section. The
    // text is compared exactly, so any change of wording must be made here as well.
    EXPECT_EQ(dialogos.messages(),
              QStringList{QStringLiteral("Tabela SubItem da Estrutura de Tabeças NCM Está vazia\n"
                                         "Tabela Item da Estrutura de Tabeças NCM Está vazia\n"
                                         "Tabela da Estrutura de Tabeças NCM Está SubPosicao vazia\n"
                                         "Tabela Posicao da Estrutura de Tabeças NCM Está vazia\n"
                                         "Tabela Secao da Estrutura de Tabeças NCM Está vazia")});
    // One section back: the structure is read again, and the warning says
    // nothing.
    Sql("INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
        "VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL', 6, 14)");
    // Drops the earlier warning, otherwise the check for no messages below would fail on it.
    dialogos.clear();
    // A single row in one of the tables is enough for the structure to stop counting as empty.
    EXPECT_FALSE(dm.TabelasNcmVazias().EstruturaVazia());
    dm.AvisaTabelasNcmVazias();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    // Sub-item 3 was deleted above, yet the chain counts as located, just as for the unknown key 4
    // in the previous test.
    EXPECT_TRUE(dm.ObtemNcmCompletoSubItem("3").Localizado());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------ codes of the flat single table

TEST_F(Ncm, FlatCodeDescriptionsComeFromTheLevelRowsOfItsCodes) {
    struct Caso {
        const char* ncm;
        QStringList esperado;  // chapter, position, sub-position, item, sub-item
    };
    // Dots are dropped before the levels are cut, so 0901.21.00 finds all five, unlike in
    // ObtemNcmCompleto. A level the code is too short to name stays empty, while one it names
    // without a matching row gets the "não localizado" text: 0901 leaves three empty, 09019999
    // reports three as not found.
    const std::vector<Caso> casos = {
        {"0901.21.00", {"CAFE, CHA", "CAFE", "NAO DESCAFEINADO UNICA", "EM GRAO", "EM GRAO TORRADO"}},
        {"09019999", {"CAFE, CHA", "CAFE", "Sub Posicao não localizado", "Item não localizado",
                      "Sub Item não localizado"}},
        {"0901", {"CAFE, CHA", "CAFE", "", "", ""}},
        {"7700", {"Capitulo não localizado", "Posicao não localizado", "", "", ""}},
    };
    for (const Caso& c : casos) {
        const TInfNcmCodigo r = dm.MontaNcmCodigo(QString::fromUtf8(c.ncm));
        EXPECT_EQ((QStringList{r.DescCapitulo, r.DescPosicao, r.DescSubPosicao, r.DescItem, r.DescSubItem}),
                  c.esperado)
            << c.ncm;
    }
    // Without digits no query runs and the record stays as it was, even with
    // the pool taken.
    const std::vector<fb::Query*> ocupados = Ocupa();
    TInfNcmCodigo semDigitos(QStringLiteral("abc"));
    // A marker value: if the method cleared or refilled the record for a code without digits, this
    // text would be lost.
    semDigitos.DescCapitulo = QStringLiteral("anterior");
    dm.InfNcmTabUnica(semDigitos);
    EXPECT_EQ(semDigitos.DescCapitulo, QStringLiteral("anterior"));
    // Gives back the queries that Ocupa took to fill the pool.
    for (fb::Query* q : ocupados) q->Close();
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Ncm, FlatTableListsEveryCodeOrThoseOfTheFilter) {
    // A default-built filter sets no condition. The codes come in text order, where a shorter code
    // precedes the longer ones it begins.
    EXPECT_EQ(Le(dm.NcmTabUnica("", TInfItemFiltro()), {"CODIGO"}),
              (QStringList{"0901", "090121", "0901210", "09012100", "AB12"}));
    TInfItemFiltro f;
    f.Campo = QStringLiteral("CODIGO");
    f.NomeColuna = QStringLiteral("CODIGO");
    f.Operador = QStringLiteral("LIKE");
    // The value carries no wildcard, yet LIKE is expected to match longer codes, so the wildcard
    // is added on the way to the query. 0901 is left out because it is shorter than the value.
    f.Valor = QStringLiteral("09012");
    f.Tipo = 1;
    EXPECT_EQ(Le(dm.NcmTabUnica("CODIGO DESC", f), {"CODIGO"}), (QStringList{"09012100", "0901210", "090121"}));
}

// ---------------------------------------------------------- joined listings

TEST_F(Ncm, CompareFlatCodesWithPositionsSurvivesALetteredCode) {
    // The first argument is a code length: 6 keeps 090121 alone, which is tied to position 901
    // through its first four characters.
    EXPECT_EQ(Le(dm.CsComparaNcmUnicoComSubpos("6", ""), {"CODIGO", "COD_POSICAO", "COD_CAPITULO", "DESCR__POSICAO"}),
              QStringList{"090121|901|9|CAFE"});
    // AB12 has no position but must stay in the list with empty columns; an inner join would lose
    // it.
    const QStringList todos{"0901|901|9|CAFE", "090121|901|9|CAFE", "0901210|901|9|CAFE", "09012100|901|9|CAFE",
                            "AB12|||"};
    // Both "0" and empty text mean no limit on the length.
    for (const char* d : {"0", ""})
        EXPECT_EQ(Le(dm.CsComparaNcmUnicoComSubpos(d, ""), {"CODIGO", "COD_POSICAO", "COD_CAPITULO", "DESCR__POSICAO"}),
                  todos)
            << d;
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Ncm, PrefixListingsShowWhichLevelsTheCodesName) {
    // Only "0901210" has 7 characters; its sub-position is the single-table row.
    EXPECT_EQ(Le(dm.CsBaseMontaNcmItens("CODIGO DESC"), {"CODIGO", "COD_SUBPOSIC_6", "DESCR__SUBPOSICAO"}),
              QStringList{"0901210|1|  NAO DESCAFEINADO UNICA  "});
    // The listing also leaves a text file named after itself in the temporary folder.
    EXPECT_TRUE(QFile::exists(consulta::PastaDe(consulta::Pasta::Tmp) + QStringLiteral("/CsBaseMontaNcmItens.txt")));
    // An 8-character code with a known position but no sub-position, item or sub-item, to show
    // which columns stay empty.
    Sql("INSERT INTO AA0129NCM_CADNCM (CODIGO, DESCRICAO) VALUES ('09019900', 'SEM ITEM')");
    // No order is set (the order text is not taken): the rows are sorted here.
    QStringList semItem = Le(dm.CsNcmSubItensSemItem("CODIGO DESC"),
                             {"CODIGO", "CODIGO_7", "COD_EM_SUBITEM", "COD_EM_ITEM", "COD_EM_SUBPOS6",
                              "COD_EM_SUBPOS_5", "COD_EM_POSICAO"});
    std::sort(semItem.begin(), semItem.end());
    // The 4-, 6- and 7-character codes are not listed. 09012100 is cut to 0901210 and finds
    // sub-item 3, item 2, 6-digit row 1 and position 901; 09019900 finds its position alone. The
    // 5-digit column is expected empty in both rows.
    EXPECT_EQ(semItem, (QStringList{"09012100|0901210|3|2|1||901", "09019900|0901990|||||901"}));
}

TEST_F(Ncm, KeyListingsFollowTheStoredParents) {
    // The first argument is passed as a word to show that it has no effect: it neither filters the
    // rows nor raises the error for a malformed key.
    EXPECT_EQ(Le(dm.CsSubItensNcms("ignorado", ""), {"COD_NCM_SUBITEM", "DESCR_SUBPOSICAO_5", "COD_NCM_CAPITULO",
                                                      "ABREVIADO"}),
              QStringList{"09012100|CAFE TORRADO|09|II"});
    EXPECT_EQ(Le(dm.CsNcmSubItensTodos(""), {"CODIGO", "COD_NCM_SUBPOS", "COD_NCM_POSIC", "ABREVIADO"}),
              QStringList{"3|090121|0901|II"});
    // Here the sub-position columns carry a CAD_NCM_ prefix where the listing above uses COD_NCM_;
    // code that reads fields by name must follow each listing's own spelling.
    EXPECT_EQ(Le(dm.CsItensNcmTodos(""), {"CODIGO", "CAD_NCM_SUBPOSIC", "CAD_NCM_CAPITULOS", "DESCR_SECOES"}),
              QStringList{"2|090121|09|PRODUTOS DO REINO VEGETAL"});
    EXPECT_EQ(Le(dm.CsNcmSubPosQteDig("5", ""), {"CODIGO", "NCM_POSICAO", "NCM_CAPITULO", "ABREVIADO"}),
              QStringList{"1|0901|09|II"});
}

// Pins names and order together, since callers may find a column by either. An added, renamed or
// moved column in one of these queries fails here even if the rows are right.
TEST_F(Ncm, JoinedListingsNameTheirColumnsInOrder) {
    struct Caso {
        const char* oque;
        std::function<ui::DataSource*()> lista;
        QStringList nomes;
    };
    // Where joined tables repeat a column name, the later ones get a number: CsItensNcmTodos has
    // CODIGO and CODIGO1 to CODIGO4, and CsNcmSubItensTodos has DESCRICAO1.
    const std::vector<Caso> casos = {
        {"CsSubItensNcms", [&] { return dm.CsSubItensNcms("", ""); },
         {"COD_NCM_SUBITEM", "DESCR_SECAO", "DESCR_CAPITULO", "DESCR_POSICAO", "DESCR_SUBPOSICAO_5",
          "DESCR_SUBPOSICAO_6", "DESCR_ITEM", "DESCR_SUB_ITEM", "COD_NCM_CAPITULO", "COD_NCM_POSICAO",
          "COD_NCM_SUBPOS_5", "COD_NCM_SUBPOS_6", "COD_NCM_ITEM", "CODIGO", "COD_ITEM", "ABREVIADO", "CAPITULO_INI",
          "CAPITULO_FIM", "COD_SUBPOSIC_6", "COD_SUBPOSIC_5", "COD_POSICAO", "COD_CAPITULO", "COD_SECAO"}},
        {"CsComparaNcmUnicoComSubpos", [&] { return dm.CsComparaNcmUnicoComSubpos("", ""); },
         {"CODIGO", "DESCRICAO", "COD_POSICAO", "COD_CAPITULO", "COD_NCM_POSICAO", "COD_NCM_CAPITULO",
          "DESCR__POSICAO", "DESCR__CAPITULO"}},
        {"CsNcmSubPosQteDig", [&] { return dm.CsNcmSubPosQteDig("", ""); },
         {"CODIGO", "COD_POSICAO", "COD_NCM", "DESCRICAO", "COD_CAPITULO", "NCM_POSICAO", "DESCR_POSICAO",
          "COD_SECAO", "NCM_CAPITULO", "DESCR_CAPITULO", "ABREVIADO", "DESCR_SECAO", "CAPITULO_INI",
          "CAPITULO_FIM"}},
        {"CsBaseMontaNcmItens", [&] { return dm.CsBaseMontaNcmItens(""); },
         {"CODIGO", "DESCRICAO", "COD_SUBPOSIC_6", "COD_NCM_SUBPOSICAO", "DESCR__SUBPOSICAO"}},
        {"CsItensNcmTodos", [&] { return dm.CsItensNcmTodos(""); },
         {"CODIGO", "COD_SUBPOSIC_6", "COD_NCM", "DESCRICAO", "CAD_NCM_SUBPOSIC", "DESCR_SUBPOSICOES",
          "CAD_NCM_POSICOES", "DESCR_POSICOES", "CAD_NCM_CAPITULOS", "DESCR_CAPITULOS", "ABREVIADO",
          "DESCR_SECOES", "CAPITULO_INI", "CAPITULO_FIM", "CODIGO1", "COD_POSICAO", "CODIGO2", "COD_CAPITULO",
          "CODIGO3", "COD_SECAO", "CODIGO4"}},
        {"CsNcmSubItensSemItem", [&] { return dm.CsNcmSubItensSemItem(""); },
         {"CODIGO", "DESCRICAO", "CODIGO_6", "CODIGO_7", "COD_EM_SUBITEM", "COD_NCM_SUBITEM", "DESCR__SUBITEM",
          "COD_EM_ITEM", "COD_NCM_ITEM", "DESCR_EM_ITEM", "COD_EM_SUBPOS6", "COD_NCM_SUBPOS6", "DESCR_EM_SUBPOS6",
          "COD_EM_SUBPOS_5", "COD_NCM_SUBPOS_5", "DESCR_EM_SUBPOS_5", "COD_EM_POSICAO", "COD_NCM_POSICAO",
          "DESCR_EM_POSICAO"}},
        {"CsNcmSubItensTodos", [&] { return dm.CsNcmSubItensTodos(""); },
         {"CODIGO", "COD_ITEM", "COD_NCM", "DESCRICAO", "COD_SUBPOSIC_6", "COD_NCM_ITEM", "DESCR_ITEM",
          "COD_POSICAO", "COD_NCM_SUBPOS", "DESCR_SUBPOS", "COD_CAPITULO", "COD_NCM_POSIC", "DESCR_POSICAO",
          "COD_SECAO", "COD_NCM_CAPITULO", "DESCR_CAPITULO", "ABREVIADO", "DESCRICAO1", "CAPITULO_INI",
          "CAPITULO_FIM"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Nomes(c.lista()), c.nomes) << c.oque;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Ncm, UnifiedViewListsEveryLevelOrThoseOfAPrefix) {
    // An existing view is dropped first, so the test runs on the text that TextoViewReuneNcm gives
    // now and the create does not fail on a name already in use.
    try {
        Sql("DROP VIEW REUNE_NCM");
    } catch (const std::exception&) {
        // The model database may not have it yet.
    }
    QStringList view;
    // The view's text comes as a list of lines, which are joined and run as one statement.
    TextoViewReuneNcm(view);
    Sql(view.join(QLatin1Char('\n')));
    // The first argument is matched as a prefix of COD_NCM, so 84 brings both the chapter and its
    // position. COD_TABELA tells the level: 1 for chapters, 2 for positions.
    EXPECT_EQ(Le(dm.CsViewReuneNcms("84", "COD_NCM"), {"COD_TABELA", "NOME_TABELA", "CODIGO_NA_TAB", "COD_NCM"}),
              (QStringList{"1|CAPITULO|84|84", "2|POSICAO|8401|8401"}));
    // No order is asked for, so the rows are sorted before the comparison.
    QStringList todos = Le(dm.CsViewReuneNcms("", ""), {"COD_NCM"});
    std::sort(todos.begin(), todos.end());
    // Eight codes: 090121 appears once although two tables hold it, and the 5-digit 09012 is not
    // among them.
    EXPECT_EQ(todos, (QStringList{"09", "0901", "090121", "0901210", "09012100", "0902", "84", "8401"}));
    // Not sorted here, so CsUnifTabelasNcm itself must return the codes in text order.
    EXPECT_EQ(Le(dm.CsUnifTabelasNcm(""), {"COD_NCM"}),
              (QStringList{"09", "0901", "090121", "0901210", "09012100", "0902", "84", "8401"}));
}

// ---------------------------------------------- checks of the sub-positions

TEST_F(Ncm, SubPositionChecksFollowTheRowsPresent) {
    // The check goes by NCM text and not by key: "1" is the key of an existing sub-position but
    // still counts as not registered.
    EXPECT_FALSE(dm.NcmSubPosNaoCadastrada("090121"));
    EXPECT_TRUE(dm.NcmSubPosNaoCadastrada("090122"));
    EXPECT_TRUE(dm.NcmSubPosNaoCadastrada("1"));
    // A result of 1 means that rows of the level below still hang on this one, and 0 that none do.
    // The methods come in pairs with nearly equal names, and both of a pair must agree.
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPos_5("1"), 1);
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPosic_5("1"), 1);
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPos_6("1"), 1);
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPosic_6("1"), 1);
    // Removing the items frees the 6-digit row, but that row still holds the 5-digit one until it
    // is deleted in turn.
    Sql("DELETE FROM AA0124NCM_ITENS");
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPos_6("1"), 0);
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPosic_6("1"), 0);
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPos_5("1"), 1);
    Sql("DELETE FROM AA0123NCM_SUBPOSIC_6");
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPos_5("1"), 0);
    EXPECT_EQ(dm.MotivoNaoExcluirNcmSubPosic_5("1"), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------------------------ emptying

TEST_F(Ncm, EmptyingIsAllTablesOrNone) {
    // Sets the generators to a value other than 0, so that both a reset and its absence can be
    // seen.
    for (const QString& t : kTabelas) Sql(QStringLiteral("SET GENERATOR GEN_%1 TO 5").arg(t));
    // The sixth table refuses its delete.
    Sql("CREATE EXCEPTION E_TESTE_NCM 'itens presos'");
    // The trigger raises its exception just while a session variable is 1, so the failure can be
    // switched on and off without altering the table again. The exception must exist before the
    // trigger that names it.
    Sql("CREATE TRIGGER T_TESTE_NCM FOR AA0124NCM_ITENS BEFORE DELETE AS BEGIN "
        "IF (RDB$GET_CONTEXT('USER_SESSION', 'FALHA_NCM') = '1') THEN EXCEPTION E_TESTE_NCM; END");
    // Setting a context variable is a function call, so it runs through a select. USER_SESSION
    // variables belong to the connection and outlive its transactions, so the value is still there
    // when the emptying runs.
    Valor(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA_NCM', '1') FROM RDB$DATABASE"));
    const QString erro = Erro([&] { dm.EsvaziaTabelasNcm(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("itens presos"))) << erro;
    // Row counts from SetUp in the order of kTabelas. Tables emptied before the refused delete
    // must have their rows back, and the generators must still be at 5. Generators are outside
    // transaction control in Firebird, so a GEN_ID reset made ahead of the failure would not be
    // undone.
    const int antes[] = {2, 2, 3, 1, 1, 1, 1, 5};
    for (int i = 0; i < kTabelas.size(); ++i) {
        EXPECT_EQ(Conta(kTabelas[i]), antes[i]) << kTabelas[i];
        EXPECT_EQ(Gerador(kTabelas[i]), 5) << kTabelas[i];
    }
    // Turns the refusal off, so the same call can now succeed and show that the failed run left
    // nothing in its way.
    Valor(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA_NCM', '0') FROM RDB$DATABASE"));
    dm.EsvaziaTabelasNcm();
    for (const QString& t : kTabelas) {
        EXPECT_EQ(Conta(t), 0) << t;
        EXPECT_EQ(Gerador(t), 0) << t;
    }
    // The single-table sub-positions are not part of the emptying.
    EXPECT_EQ(Conta(AA0123NCM_SUBPOSICOES), 1);
    // EsvaziaTabelasNcm asks nothing itself, unlike ApagaTodosItensNcm below, so any confirmation
    // is up to its caller.
    EXPECT_TRUE(dialogos.questions().isEmpty());
}

TEST_F(Ncm, DeletingAllItemsAsksTwice) {
    // Matches the key of the one item, so a refused deletion must leave 2 and an accepted one 0.
    Sql("SET GENERATOR GEN_AA0124NCM_ITENS TO 2");
    struct Caso {
        std::vector<bool> respostas;
        bool apagou;
    };
    // A first no ends it, a yes followed by a no still deletes nothing, and two yeses delete. The
    // deleting case must stay last, because the others expect the item to be present.
    const Caso casos[] = {{{false}, false}, {{true, false}, false}, {{true, true}, true}};
    for (const Caso& c : casos) {
        dialogos.clear();
        // Answers are queued before the call, since the questions come up while it runs.
        for (bool r : c.respostas) dialogos.answerQuestion(r);
        EXPECT_EQ(dm.ApagaTodosItensNcm(), c.apagou);
        EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("CUIDADO!!!")});
        // All queued answers were used, which shows that the second question is really asked after
        // a first yes.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Conta(AA0124NCM_ITENS), c.apagou ? 0 : 1);
        EXPECT_EQ(Gerador(AA0124NCM_ITENS), c.apagou ? 0 : 2);
    }
    // The sub-item stays even though its parent item is gone: the deletion does not reach the
    // level below.
    EXPECT_EQ(Conta(AA0125NCM_SUBITENS), 1);
}

}  // namespace
