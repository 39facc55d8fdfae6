// Every export of the audit register window that has an import beside it,
// written by the window's own handler from rows of hard values (apostrophes,
// accents, ";" and quotes, empty optional fields, the largest values the
// columns hold), then read back by the window's own import: every row the
// same, as far as the import carries it (a list of MVA takes new keys under
// the row chosen; the CFOPs carry no EXPLICACAO).

#include "CadastrosAuditoriaTeste.h"
#include "common/IniAplicacao.h"
#include "ini/IniFile.h"

#include <QComboBox>
#include <QFileInfo>

#include <functional>

namespace {

// Checks that data survives a trip through a file: rows are inserted by SQL, exported by pressing
// a button of the window, imported again by pressing another, and compared as query text. The
// fixture empties the MVA tables and seeds a small tree in which each level has a full parent to
// export from and an empty one to import into. Desce walks the window's grids down that tree to
// bring the wanted list on show. The first test runs a table of cases in order on one database, so
// rows left by one case are still there for the next; the second repeats the trip for margins with
// many decimal places.
class ExportacoesVoltam : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        anteriorIni = IniAplicacao;
        // The settings file lives in the test's own folder, so whatever the window stores through
        // IniAplicacao stays out of the real settings.
        ini = std::make_unique<ini::IniFile>(pasta.file(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
        // Deepest tables first and the validities last, so that subitems, items, subgroups and
        // groups are gone before the parent row their CODITEM, CODSUBGRUPO, CODGRUPO or
        // CODVIGENCIA names.
        for (const char* t : {"AUD_106MVA_CONJUNTO", "AUD_1032MVA_IT_CEST", "AUD_1031MVA_IT_NCM", "AUD_103MVA_SUBITENS",
                              "AUD_103MVA_ITENS", "AUD_102MVA_SUBGR", "AUD_101MVA_GR", "AUD_100MVA_VIGENCIA"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Two of each level: the rows exported hang from the first, the
        // rows imported from the second.
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (3, '2015-01-01', '2015-12-31', 'A')");
        // Validity 4 gets no groups here: the groups' import goes under it, so whatever is found
        // there afterwards came from the file.
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (4, '2016-01-01', NULL, 'B')");
        Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (7, 3, 'G', '1')");
        // Group 8 stays without subgroups, as subgroup 10 stays without items and item 13 without
        // subitems; each is the empty target of one import. A row seeded under any of them would
        // show up as an extra row in that comparison.
        Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (8, 3, 'H', '2')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (9, 7, 'S', '1.1')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (10, 7, 'T', '1.2')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (12, 9, 'I', '1.1.1')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (13, 9, 'J', '1.1.2')");
        // A generator set to 100 gives 101 next, above the keys written by hand in the cases (50
        // to 53), so a key drawn from it cannot collide with them.
        Sql("SET GENERATOR GEN_AUD_101MVA_GR TO 100");
        Sql("SET GENERATOR GEN_AUD_102MVA_SUBGR TO 100");
        Sql("SET GENERATOR GEN_AUD_103MVA_ITENS TO 100");
        Sql("SET GENERATOR GEN_AUD_103MVA_SUBITENS TO 100");
        Sql("SET GENERATOR GEN_AUD_106MVA_CONJUNTO TO 100");
    }
    void TearDown() override {
        // The global is put back while the ini object still exists; the unique_ptr frees it later,
        // when the fixture is destroyed, so the global does not point to freed memory.
        IniAplicacao = anteriorIni;
        CadastrosAuditoria::TearDown();
    }
    // The MVA list of a level (1 groups ... 4 subitems) on show, under the
    // parents given from the validity down.
    void Desce(int nivel, const QList<int>& pais) {
        // Starts again from the validities on every call, so the walk does not depend on the list
        // an earlier step left open.
        janela->AbreVigenciasMva(QString());
        // Ordered by depth: validities, groups, subgroups, items. Double-clicking the chosen row
        // opens the list below it, so Desce(3, {3, 7, 10}) picks validity 3, group 7 and subgroup
        // 10 and ends on the items of subgroup 10. nivel must not pass 4, the size of this array,
        // and pais needs at least nivel keys.
        ui::DBGrid* grades[] = {janela->DBGrid44, janela->DBGrid21, janela->DBGrid22, janela->DBGrid23};
        for (int i = 0; i < nivel; ++i) {
            Linha(grades[i], pais.at(i));
            DuploClique(grades[i]);
        }
    }

    // Owns the object that IniAplicacao points to during a test.
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* anteriorIni = nullptr;
};

// A text of n characters holding the hard ones, for a column of n.
QString Longo(int n) {
    // The opening piece is 15 characters long, since fromUtf8 makes each accented letter one
    // character although it takes two bytes. Longo(100) is therefore that piece and 85 "x"; an n
    // below 15 would cut into the piece itself.
    QString t = QString::fromUtf8("D'ÁGUA; \"AÇÃO\" ");
    while (t.size() < n) t += QLatin1Char('x');
    return t.left(n);
}

// Makes an SQL literal, doubling apostrophes: D'ÁGUA becomes 'D''ÁGUA'. The inner QString(t) is a
// copy because replace changes the string it is called on. An empty text gives '', not NULL, so
// the cases write NULL out by hand.
QString Sq(const QString& t) { return QLatin1Char('\'') + QString(t).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

TEST_F(ExportacoesVoltam, EachExportReadBackThroughItsImportGivesEveryRowTheSame) {
    const QString duro = QString::fromUtf8("PRODUÇÃO D'OESTE; \"ESPECIAL\" À VISTA");
    struct Caso {
        const char* nome;
        QStringList prepara;  // the rows exported
        QString origem;       // the rows as the export finds them
        // Left empty when the import refills the same rows; the loop then reads origem a second
        // time.
        QString destino;      // the rows the import gave, to be the same
        std::function<void(const QString&)> exporta;
        QStringList limpa;    // what goes before the import
        std::function<void(const QString&)> importa;
    };
    // Already quoted by Sq, so it is joined to the statements as it is; the 1000 counts the
    // characters stored, not the doubled apostrophe.
    const QString mvaUm = Sq(Longo(1000));
    const QString anexoLongo = Sq(Longo(100));
    // The queries turn NULL into '(nulo)' wherever a case stores one, so that a NULL coming back
    // as an empty text counts as a difference. Where the import gives new keys, the queries leave
    // CODIGO out and sort by content instead.
    const Caso casos[] = {
        {"CFOPs",
         {"DELETE FROM AUD_14_CAD_CFOP",
          "INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (1000, 'EE', " + Sq(duro) + ")",
          "INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (5102, 'SS', '\"')",
          "INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (9999, NULL, NULL)",
          "INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (7949, NULL, " + Sq(Longo(1000)) + ")"},
         "SELECT CODIGO, COALESCE(TIPO, '(nulo)'), COALESCE(DESCRICAO, '(nulo)') FROM AUD_14_CAD_CFOP ORDER BY CODIGO",
         {},
         [this](const QString& a) {
             janela->AbreCadCfop(QString());
             // Answers are queued before the click, because the handler asks its questions while
             // Clica is running.
             dialogos.answerSaveFile(a);
             Clica("Button190");
         },
         {"DELETE FROM AUD_14_CAD_CFOP"},
         [this](const QString& a) {
             // Opens no page of its own: it works on the one the export step left on show, so the
             // two steps must run in this order.
             dialogos.answerOpenFile(a);
             Clica("Button191");
         }},
        {"conversões de CFOP em TXT",
         {"DELETE FROM AUD_15_CONVERTE_CFOP", "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (1000, 9999)",
          "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (9999, 1000)",
          "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (7949, 3949)",
          "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (7949, 3102)"},
         "SELECT CFOP_ORIGEM, CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP ORDER BY 1, 2",
         {},
         [this](const QString& a) {
             janela->AbreCadCfop(QString());
             // Comes after the page is opened and before the export button; the import step relies
             // on the state it leaves. Origin 7949 appears twice with different destinations,
             // hence the sort on both columns.
             janela->Button117Click();
             dialogos.answerSaveFile(a);
             Clica("Button120");
         },
         {"DELETE FROM AUD_15_CONVERTE_CFOP"},
         [this](const QString& a) {
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button121");
         }},
        {"conversões de CFOP em SQL",
         {"DELETE FROM AUD_15_CONVERTE_CFOP", "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (1000, 9999)",
          "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (9999, 1000)",
          "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (7949, 3949)"},
         "SELECT CFOP_ORIGEM, CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP ORDER BY 1, 2",
         {},
         [this](const QString& a) {
             // The same table through the other pair of buttons, with the page opened afresh
             // rather than taken from the TXT case.
             janela->AbreCadCfop(QString());
             janela->Button117Click();
             dialogos.answerSaveFile(a);
             Clica("Button118");
         },
         {"DELETE FROM AUD_15_CONVERTE_CFOP"},
         [this](const QString& a) {
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button119");
         }},
        {"grupos de MVA",
         {"INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (50, 3, " + Sq(duro) + ", NULL)",
          "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (51, 3, NULL, " + anexoLongo + ")",
          "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (52, 3, " + mvaUm + ", '\"')"},
         "SELECT COALESCE(DESCRICAO, '(nulo)'), COALESCE(ITEM_ANEXO1, '(nulo)') FROM AUD_101MVA_GR WHERE CODVIGENCIA = 3 "
         "ORDER BY 1, 2",
         "SELECT COALESCE(DESCRICAO, '(nulo)'), COALESCE(ITEM_ANEXO1, '(nulo)') FROM AUD_101MVA_GR WHERE CODVIGENCIA = 4 "
         "ORDER BY 1, 2",
         [this](const QString& a) {
             // The export covers the seeded groups 7 and 8 as well as the three rows of this case,
             // so five rows are expected under validity 4.
             Desce(1, {3});
             dialogos.answerSaveFile(a).answerNo();
             Clica("Button215");
         },
         {},
         [this](const QString& a) {
             Desce(1, {4});
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button214");
         }},
        {"subgrupos de MVA",
         {"INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (50, 7, " + Sq(duro) + ", NULL)",
          "INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (51, 7, NULL, " + anexoLongo + ")"},
         "SELECT COALESCE(DESCRICAO, '(nulo)'), COALESCE(ITEM_ANEXO1, '(nulo)') FROM AUD_102MVA_SUBGR WHERE CODGRUPO = 7 "
         "ORDER BY 1, 2",
         "SELECT COALESCE(DESCRICAO, '(nulo)'), COALESCE(ITEM_ANEXO1, '(nulo)') FROM AUD_102MVA_SUBGR WHERE CODGRUPO = 8 "
         "ORDER BY 1, 2",
         [this](const QString& a) {
             Desce(2, {3, 7});
             dialogos.answerSaveFile(a).answerNo();
             Clica("Button212");
         },
         {},
         [this](const QString& a) {
             // Same validity, other group: the file made from group 7 must land under group 8 and
             // leave group 7 out of it.
             Desce(2, {3, 8});
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button213");
         }},
        {"itens de MVA",
         {"INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) VALUES (50, 9, " + Sq(duro) +
              ", NULL, '22021000; 2203')",
          "INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (51, 9, NULL, " + anexoLongo + ")"},
         // The items' import leaves NCM_ANEXO1 out.
         "SELECT COALESCE(DESCRICAO, '(nulo)'), COALESCE(ITEM_ANEXO1, '(nulo)') FROM AUD_103MVA_ITENS WHERE CODSUBGRUPO = 9 "
         "ORDER BY 1, 2",
         "SELECT COALESCE(DESCRICAO, '(nulo)'), COALESCE(ITEM_ANEXO1, '(nulo)') FROM AUD_103MVA_ITENS WHERE CODSUBGRUPO = 10 "
         "ORDER BY 1, 2",
         [this](const QString& a) {
             Desce(3, {3, 7, 9});
             dialogos.answerSaveFile(a).answerNo();
             Clica("Button210");
         },
         {},
         [this](const QString& a) {
             Desce(3, {3, 7, 10});
             janela->ComboBox6->setCurrentIndex(1);  // the export's ";"
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button209");
         }},
        {"subitens de MVA",
         {"INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (50, 12, " + Sq(duro) +
              ", NULL, 142.52)",
          "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (51, 12, " + mvaUm + ", " +
              anexoLongo + ", 99999.9999)",
          "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (52, 12, '\"', '1', 0)",
          "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (53, 12, 'X', '2', -0.0001)"},
         "SELECT DESCRICAO, COALESCE(ITEM_ANEXO1, '(nulo)'), MVA FROM AUD_103MVA_SUBITENS WHERE CODITEM = 12 ORDER BY 3",
         "SELECT DESCRICAO, COALESCE(ITEM_ANEXO1, '(nulo)'), MVA FROM AUD_103MVA_SUBITENS WHERE CODITEM = 13 ORDER BY 3",
         [this](const QString& a) {
             // The margins -0.0001, 0, 142.52 and 99999.9999 all differ, so sorting by MVA alone
             // gives one fixed order on both sides.
             Desce(4, {3, 7, 9, 12});
             dialogos.answerSaveFile(a).answerNo();
             Clica("Button207");
         },
         {},
         [this](const QString& a) {
             Desce(4, {3, 7, 9, 13});
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button208");
         }},
        {"conjuntos de reuso de MVA",
         {"INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (5, 12, 9999.9999, NULL, NULL)",
          "INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (6, 13, 0.0001, 42.5, 0)",
          "INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (7, 12, -9999.9999, NULL, 7)"},
         "SELECT COD_ITEM, COM_4_PERC, COALESCE(CAST(COM_7_PERC AS VARCHAR(20)), '(nulo)'), "
         "COALESCE(CAST(COM_12_PERC AS VARCHAR(20)), '(nulo)') FROM AUD_106MVA_CONJUNTO ORDER BY 1, 2",
         {},
         [this](const QString& a) {
             janela->AbreConjuntosMva(3, QString());
             dialogos.answerSaveFile(a).answerNo();
             Clica("Button237");
         },
         {"DELETE FROM AUD_106MVA_CONJUNTO"},
         [this](const QString& a) {
             // Opened again because the table was emptied after the export. The rows must return
             // to items 12 and 13 themselves, as COD_ITEM is part of the comparison; the casts to
             // text let a NULL percentage be told from a stored 0.
             janela->AbreConjuntosMva(3, QString());
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button238");
         }},
    };
    // Raised before use, giving exportado1.txt, exportado2.txt and so on. With a name per case,
    // the existence check below cannot be met by an earlier case's file.
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& s : c.prepara) Sql(s);
        const QStringList antes = Linhas(c.origem);
        // Two empty lists would compare equal and prove nothing. An ASSERT ends the whole test, so
        // the cases after it do not run.
        ASSERT_FALSE(antes.isEmpty());
        const QString arquivo = pasta.file(QStringLiteral("exportado%1.txt").arg(++n));
        dialogos.clear();
        c.exporta(arquivo);
        ASSERT_TRUE(QFileInfo::exists(arquivo));
        EXPECT_TRUE(Erros().isEmpty()) << "export: " << Erros().join(" | ").toStdString();
        // Must fall between export and import: earlier, there would be nothing to export; later,
        // the imported rows would be lost. The lists of the MVA levels are empty, as their imports
        // go under another parent.
        for (const QString& s : c.limpa) Sql(s);
        dialogos.clear();
        c.importa(arquivo);
        EXPECT_TRUE(Erros().isEmpty()) << "import: " << Erros().join(" | ").toStdString();
        // Compares whole lists in order, so a missing, extra or altered row fails the case.
        EXPECT_EQ(Linhas(c.destino.isEmpty() ? c.origem : c.destino), antes);
    }
}

// A margin of more decimal places than four, as the floating column holds
// it and its export writes it.
TEST_F(ExportacoesVoltam, ASubitemMarginOfFiveOrMorePlacesComesBack) {
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (50, 12, 'A', NULL, 33.33333)");
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (51, 12, 'B', NULL, 0.123456789)");
    // One query for both items, with the item's key as %1; it sorts by DESCRICAO because the
    // imported rows need not keep keys 50 and 51.
    const QString consulta = QStringLiteral("SELECT DESCRICAO, MVA FROM AUD_103MVA_SUBITENS WHERE CODITEM = %1 ORDER BY 1");
    const QStringList antes = Linhas(consulta.arg(12));
    const QString arquivo = pasta.file(QStringLiteral("subitens.csv"));
    Desce(4, {3, 7, 9, 12});
    dialogos.answerSaveFile(arquivo).answerNo();
    Clica("Button207");
    Desce(4, {3, 7, 9, 13});
    // Drops what is left from the export, so the error check below speaks for the import.
    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes();
    Clica("Button208");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Margins rounded to four places would come back as 33.3333 and 0.1235 and fail here.
    EXPECT_EQ(Linhas(consulta.arg(13)), antes);
}

}  // namespace
