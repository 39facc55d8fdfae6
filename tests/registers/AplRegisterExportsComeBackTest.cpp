// Every export of the application register window that has an import
// beside it, written by the window's own handler from rows of hard values
// (apostrophes, accents, ";" and quotes, empty optional fields, the widest
// texts and the year's end dates), the table emptied, then read back by the
// window's own import: every row the same, but for the keys the imports
// draw anew.

#include "RegisterFixture.h"

#include "registers/TFrCadastrosApl.h"

#include <QFileInfo>

#include <functional>

namespace {

// Takes six registers through a full round trip and compares the rows as text before and after.
// Each case holds the SQL that fills, reads and empties its table, and two functions that queue
// the dialog answers and then call the export or import handler. One window serves all the cases.
// The export function opens the register's screen and the import function relies on it, so the
// export has to run first. Keys are left out of the comparison except for the municipalities,
// whose code must come back unchanged.
class ExportacoesAplVoltam : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        // The window goes before the base fixture takes down its surroundings.
        w.reset();
        RegisterTest::TearDown();
    }
    std::unique_ptr<TFrCadastrosApl> w;
};

// Makes an SQL text literal by doubling the apostrophes inside it: D'ÁGUA becomes 'D''ÁGUA'.
// QString::replace changes the string it is called on, hence the copy.
QString Sq(const QString& t) { return QLatin1Char('\'') + QString(t).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// A text of n characters opening with the hard ones.
QString Largo(int n) {
    // Decoded from UTF-8 so that each accented letter counts as one character. The opening is 15
    // characters long, so Largo(200) adds 185 times x.
    QString t = QString::fromUtf8("D'ÁGUA; \"AÇÃO\" ");
    while (t.size() < n) t += QLatin1Char('x');
    // Matters only when n is below 15, where the opening itself has to be cut.
    return t.left(n);
}

// A column shown with NULL told apart from an empty text.
QString N(const char* coluna) {
    // In SQL a NULL joined with || makes the whole result NULL, so one empty column would
    // otherwise wipe out the entire row's text. The cast lets numbers and dates take the same
    // path, and 2000 leaves room for the widest texts here, of 1000 characters.
    return QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(2000)), '(nulo)')").arg(QLatin1String(coluna));
}

TEST_F(ExportacoesAplVoltam, EachExportReadBackThroughItsImportGivesEveryRowTheSame) {
    const QString duro = QString::fromUtf8("JOÃO D'ÁVILA; \"O VELHO\" À FRENTE");
    struct Caso {
        const char* nome;
        QStringList prepara;
        // Must name its column L, which is what the loop reads.
        QString consulta;  // the rows, but for their keys, as one text each
        std::function<void(const QString&)> exporta;
        QString limpa;
        std::function<void(const QString&)> importa;
    };
    // Ordered by the text itself and not by CODIGO: the import may give the rows other keys, and
    // an order by key could then differ although the rows are the same.
    const QString orgaos = "SELECT " + N("QUZ") + " || '|' || " + N("QUZ_ABREV") + " || '|' || " + N("MURZA") + " || '|' || " +
                           N("MURZA_ABREV") + " || '|' || " + N("RESUMIDO") + " || '|' || " + N("REPART_INTIMA") +
                           " || '|' || " + N("TITULAR_NOME") + " || '|' || " + N("TITULAR_FUNCAO") + " || '|' || " +
                           N("CIDADE") + " || '|' || " + N("UF") + " AS L FROM AA001_CADORGAOS ORDER BY 1";
    // The code is part of the text here, so a municipality that came back under another number
    // would fail. One row uses 2147483647, the largest signed 32-bit value.
    const QString municipios = "SELECT CODIGO || '|' || " + N("NOME") + " || '|' || " + N("COD_IBGE") + " || '|' || " +
                               N("COD_SEFAZ") + " || '|' || " + N("UF") + " AS L FROM AA_010CAD_MUNIC ORDER BY CODIGO";
    const QString divisorias = "SELECT " + N("TITULO") + " || '|' || " + N("DESCRICAO") + " || '|' || " + N("TIPO_PAGINA") +
                               " AS L FROM AA_021DIV_ANEXOS ORDER BY 1";
    const QString ncms = "SELECT " + N("NCM_ANTECIPAR") + " || '|' || " + N("ITEM_ANEXO1") + " || '|' || " + N("EXCETO") +
                         " || '|' || " + N("INICIO_VIGENCIA") + " || '|' || " + N("FIM_VIGENCIA") +
                         " AS L FROM AA0380_NCMS_ANTECIPA ORDER BY 1";
    // Both tables of reasons have the same three columns, so one builder serves them.
    const auto motivos = [](const char* tabela) {
        return "SELECT " + N("DESCRICAO") + " || '|' || " + N("TEXTO_LEGAL") + " || '|' || " + N("TEXTO_PARECER") +
               " AS L FROM " + QLatin1String(tabela) + " ORDER BY 1";
    };
    // The rows include a text that is a single quote mark and one that opens with a quote mark and
    // never closes it. A reader that took such a mark for the start of a quoted field would run on
    // past the separator.
    const Caso casos[] = {
        {"órgãos",
         {"DELETE FROM AA001_CADORGAOS",
          "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, TITULAR_FUNCAO, "
          "REPART_INTIMA, CIDADE, UF) VALUES (1, " + Sq(duro) + ", 'Q\"', " + Sq(duro) + ", ';', " + Sq(duro) +
              ", 'TIT', 'CHEFE', " + Sq(duro) + ", 'BELÉM', 'PA')",
          "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, TITULAR_FUNCAO, "
          "REPART_INTIMA, CIDADE, UF) VALUES (2, '\"ABERTA', 'QA', 'M', 'MA', 'R', 'FULANO', 'CHEFE', 'REP', '', 'AP')"},
         orgaos,
         [this](const QString& a) {
             w->PreparaTelaOrgaos(QString());
             // Queued in the order the handler asks: the file name, then a question that is
             // declined. Not every export here has that second question, so the answers differ
             // from case to case.
             dialogs.answerSaveFile(a).answerNo();
             w->Button145Click();
         },
         "DELETE FROM AA001_CADORGAOS",
         [this](const QString& a) {
             dialogs.answerOpenFile(a).answerYes();
             w->Button146Click();
         }},
        {"municípios",
         {"DELETE FROM AA_010CAD_MUNIC",
          "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (1, " + Sq(duro) + ", 9999999, 999999999, 'TO')",
          "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (2147483647, " + Sq(Largo(200)) +
              ", NULL, NULL, NULL)",
          "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (3, '\"', 1, 0, 'AC')"},
         municipios,
         [this](const QString& a) {
             w->PreparaTelaMunicipios(QString());
             dialogs.answerSaveFile(a);
             w->Button21Click();
         },
         "DELETE FROM AA_010CAD_MUNIC",
         [this](const QString& a) {
             dialogs.answerOpenFile(a);
             w->Button123Click();
         }},
        {"divisórias dos anexos",
         {"DELETE FROM AA_021DIV_ANEXOS",
          "INSERT INTO AA_021DIV_ANEXOS (CODIGO, TITULO, DESCRICAO, TIPO_PAGINA) VALUES (1, " + Sq(duro) + ", " + Sq(Largo(200)) +
              ", 1)",
          "INSERT INTO AA_021DIV_ANEXOS (CODIGO, TITULO, DESCRICAO, TIPO_PAGINA) VALUES (2, " + Sq(Largo(200)) + ", '\"', 2)"},
         divisorias,
         [this](const QString& a) {
             w->PreparaTelaDivAnexos(QString());
             dialogs.answerSaveFile(a).answerNo();
             w->Button152Click();
         },
         "DELETE FROM AA_021DIV_ANEXOS",
         [this](const QString& a) {
             dialogs.answerOpenFile(a);
             w->Button153Click();
         }},
        {"NCMs a antecipar",
         {"DELETE FROM AA0380_NCMS_ANTECIPA",
          "INSERT INTO AA0380_NCMS_ANTECIPA (CODIGO, NCM_ANTECIPAR, ITEM_ANEXO1, EXCETO, INICIO_VIGENCIA, FIM_VIGENCIA) "
          "VALUES (1, '22021000', '1.1; 1.2 \"A\"', 'S', '2019-12-31', '2024-12-31')",
          "INSERT INTO AA0380_NCMS_ANTECIPA (CODIGO, NCM_ANTECIPAR, ITEM_ANEXO1, EXCETO, INICIO_VIGENCIA, FIM_VIGENCIA) "
          "VALUES (2, '99999999999999999999', NULL, NULL, '2024-01-01', NULL)",
          "INSERT INTO AA0380_NCMS_ANTECIPA (CODIGO, NCM_ANTECIPAR, ITEM_ANEXO1, EXCETO, INICIO_VIGENCIA, FIM_VIGENCIA) "
          "VALUES (3, '2203', 'D''ÁGUA', NULL, '2020-12-31', '2020-12-31')"},
         ncms,
         [this](const QString& a) {
             w->PreparaTelaNcmsAntecipar(QString());
             dialogs.answerSaveFile(a);
             w->Button142Click();
         },
         "DELETE FROM AA0380_NCMS_ANTECIPA",
         [this](const QString& a) {
             dialogs.answerOpenFile(a);
             w->Button143Click();
         }},
        {"motivos de cancelamento",
         {"DELETE FROM VIST_MOTIVOS_CANC",
          "INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) VALUES (1, " + Sq(duro) + ", " +
              Sq(Largo(1000)) + ", NULL)",
          "INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) VALUES (2, '\"', NULL, " + Sq(duro) + ")"},
         motivos("VIST_MOTIVOS_CANC"),
         [this](const QString& a) {
             w->PreparaTelaMotivosCanc(QString());
             dialogs.answerSaveFile(a).answerNo();
             w->Button97Click();
         },
         "DELETE FROM VIST_MOTIVOS_CANC",
         [this](const QString& a) {
             // This import takes two confirmations after the file, while the one for the refusal
             // reasons takes none, although their tables have the same columns.
             dialogs.answerOpenFile(a).answerYes().answerYes();
             w->Button98Click();
         }},
        {"motivos de indeferimento",
         {"DELETE FROM VIST_MOTIVOS_INDEF",
          "INSERT INTO VIST_MOTIVOS_INDEF (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) VALUES (1, " + Sq(duro) + ", " +
              Sq(Largo(1000)) + ", NULL)",
          "INSERT INTO VIST_MOTIVOS_INDEF (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) VALUES (2, '\"', NULL, " + Sq(duro) + ")"},
         motivos("VIST_MOTIVOS_INDEF"),
         [this](const QString& a) {
             w->PreparaTelaMotivosIndef(QString());
             dialogs.answerSaveFile(a);
             w->Button136Click();
         },
         "DELETE FROM VIST_MOTIVOS_INDEF",
         [this](const QString& a) {
             dialogs.answerOpenFile(a);
             w->Button137Click();
         }},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& s : c.prepara) Sql(s);
        const QStringList antes = Coluna(c.consulta, QStringLiteral("L"));
        // Guards the comparison at the end: if the preparation left no rows, an import that read
        // nothing would still compare equal.
        ASSERT_GE(antes.size(), 2);
        // A new name for each case, exportado1.txt to exportado6.txt, so the check that the file
        // exists cannot be met by an earlier case's export.
        const QString arquivo = programa->file(QStringLiteral("exportado%1.txt").arg(++n));
        dialogs.clear();
        const QString erroExporta = TextoDaExcecao([&] { c.exporta(arquivo); });
        // TextoDaExcecao gives this fixed text when nothing was thrown; on an error the comparison
        // prints the exception's own text.
        EXPECT_EQ(erroExporta.toStdString(), "<nada lançado>");
        ASSERT_TRUE(QFileInfo::exists(arquivo));
        // From here on the rows can come only from the exported file.
        Sql(c.limpa);
        // Drops what the export left behind, so that no unused answer reaches the import and the
        // messages printed on a failure are the import's own.
        dialogs.clear();
        const QString erroImporta = TextoDaExcecao([&] { c.importa(arquivo); });
        EXPECT_EQ(erroImporta.toStdString(), "<nada lançado>");
        // Joined with line breaks into one text, so that a failure shows the differing rows line
        // by line.
        EXPECT_EQ(Coluna(c.consulta, QStringLiteral("L")).join(QLatin1Char('\n')).toStdString(),
                  antes.join(QLatin1Char('\n')).toStdString())
            << dialogs.messages().join(" | ").toStdString();
    }
}

}  // namespace
