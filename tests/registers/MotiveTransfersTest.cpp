// The file transfers of the standard opinions and of the cancellation and
// rejection motives: exports against files written by hand, imports that
// read the exports back under new keys, and imports that write nothing
// when a line does not fit.

#include "RegisterFixture.h"

#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"
#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"

#include <QFile>

#include <memory>

namespace {

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

void Grava(const QString& caminho, const QString& texto) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text::Cp1252::encode(texto));
}

class MotiveTransfers : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        w.reset();
        RegisterTest::TearDown();
    }
    // Every motive of the table as "DESCRICAO|TEXTO_LEGAL|TEXTO_PARECER",
    // NULL as "<null>", in key order from the given key on.
    QStringList Motivos(const QString& tabela, int aPartirDe) {
        return Coluna("SELECT COALESCE(DESCRICAO, '<null>') || '|' || COALESCE(TEXTO_LEGAL, '<null>') || '|' || "
                      "COALESCE(TEXTO_PARECER, '<null>') T FROM " +
                          tabela + " WHERE CODIGO >= " + QString::number(aPartirDe) + " ORDER BY CODIGO",
                      "T");
    }
    std::unique_ptr<TFrCadastrosApl> w;
};

TEST_F(MotiveTransfers, RejectionMotivesGoOutAsTheHandWrittenFileAndComeBackUnderNewKeys) {
    // A separator inside a text, an empty text and a NULL one, accents, quotes.
    Sql("INSERT INTO VIST_MOTIVOS_INDEF VALUES (1, 'Falta de documento', 'Art. 5º', 'Indeferido; falta prova')");
    Sql("INSERT INTO VIST_MOTIVOS_INDEF VALUES (2, 'Sem parecer', 'Lei 1', NULL)");
    Sql("INSERT INTO VIST_MOTIVOS_INDEF VALUES (3, 'Ação fiscal', '', 'Não \"cabe\"')");
    Sql("SET GENERATOR GEN_VIST_MOTIVOS_INDEF TO 3");
    w->PreparaTelaMotivosIndef(QString());
    const QString arquivo = programa->file("DadosMotivosIndefere.txt");
    dialogs.answerSaveFile(arquivo);
    w->Button136Click();
    EXPECT_EQ(dialogs.shown().value(0).folder, Rotinasgerais::PastaTmp());
    EXPECT_EQ(dialogs.shown().value(0).defaultName, "DadosMotivosIndefere.txt");
    EXPECT_EQ(dialogs.messages(), QStringList{"registros exportado para " + arquivo});
    EXPECT_EQ(Le(arquivo), Le(testsupport::fixturePath("registers/DadosMotivosIndefere.txt")));

    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button137Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());  // no question per line
    EXPECT_EQ(dialogs.messages(), QStringList{"registros importados de " + arquivo});
    // The empty legal text of the third comes back as NULL, as the panel
    // writes an empty box.
    EXPECT_EQ(Motivos("VIST_MOTIVOS_INDEF", 4),
              (QStringList{"Falta de documento|Art. 5º|Indeferido; falta prova", "Sem parecer|Lei 1|<null>",
                           "Ação fiscal|<null>|Não \"cabe\""}));
    EXPECT_EQ(w->PaginaMotivosIndef->Dados()->RecordCount(), 6);
}

TEST_F(MotiveTransfers, CancellationMotivesReadTheirOwnExportAndTheThreeFieldLayout) {
    Sql("INSERT INTO VIST_MOTIVOS_CANC VALUES (1, 'Sem objeto', 'Art. 1º; §2º', 'Cancelado \"a pedido\"')");
    Sql("INSERT INTO VIST_MOTIVOS_CANC VALUES (2, 'Duplicado', NULL, NULL)");
    Sql("SET GENERATOR GEN_VIST_MOTIVOS_CANC TO 10");
    w->PreparaTelaMotivosCanc(QString());
    const QString arquivo = programa->file("ExportaMotivosCanc.csv");
    dialogs.answerSaveFile(arquivo).answerNo();  // not opened afterwards
    w->Button97Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"exportado para " + arquivo + ". Quer vê-lo?"});
    EXPECT_EQ(Le(arquivo), Le(testsupport::fixturePath("registers/ExportaMotivosCanc.csv")));

    // Read back: the header is no motive and the old key no description.
    // Every question comes before anything is written.
    dialogs.clear();
    dialogs.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button98Click();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(dialogs.questions()[0], "INSERT INTO VIST_MOTIVOS_CANC\n(\nCODIGO,\nDESCRICAO,\nTEXTO_LEGAL,\nTEXTO_PARECER\n)\n"
                                      "VALUES (\n11,\n'Sem objeto',\n'Art. 1º; §2º',\n'Cancelado \"a pedido\"'\n)?");
    EXPECT_EQ(Motivos("VIST_MOTIVOS_CANC", 11),
              (QStringList{"Sem objeto|Art. 1º; §2º|Cancelado \"a pedido\"", "Duplicado|<null>|<null>"}));
    EXPECT_EQ(dialogs.messages(), QStringList{"registros importados de " + arquivo});

    // Three fields a line, no header: an empty line takes no key, a line
    // answered No keeps its key unused, a short line has empty fields.
    const QString tres = programa->file("tres.csv");
    Grava(tres, "Motivo A;Lei X;Texto Y\r\n\r\nMotivo B;Lei Z\r\nMotivo C\r\n");
    dialogs.clear();
    dialogs.answerOpenFile(tres).answerYes().answerNo().answerYes();
    w->Button98Click();
    EXPECT_EQ(dialogs.questions().size(), 3);
    EXPECT_EQ(Coluna("SELECT CODIGO FROM VIST_MOTIVOS_CANC WHERE CODIGO > 12 ORDER BY CODIGO", "CODIGO"),
              (QStringList{"13", "15"}));
    EXPECT_EQ(Motivos("VIST_MOTIVOS_CANC", 13), (QStringList{"Motivo A|Lei X|Texto Y", "Motivo C|<null>|<null>"}));
}

// A line that does not fit (a text past its column, an open quote, a field
// too many) is left out and named with its field in the closing words; the
// good lines around it are stored whole.
TEST_F(MotiveTransfers, ALineThatDoesNotFitIsLeftOutNamedAndTheOthersStored) {
    QString aspas = "1;Cabe;Lei;Texto\r\n2;\"Sem fechar;Lei;Texto\r\n";
    QStringList muitas{"Cabe|Lei|Texto"};
    for (int i = 3; i < 2003; ++i) {
        aspas += QString::number(i) + ";M" + QString::number(i) + ";Lei;Texto\r\n";
        muitas << "M" + QString::number(i) + "|Lei|Texto";
    }
    struct Caso {
        const char* nome;
        QString texto;
        QString erro;  // empty: nothing refused
        QStringList motivos;
    };
    const QStringList duas{"Cabe|Lei|Texto", "Outro|Lei|Texto"};
    const Caso casos[] = {
        {"an open quote followed by two thousand good lines", aspas,
         "linha 2: campo 2 (DESCRICAO): aspas sem fechamento até o fim da linha", muitas},
        {"a description past its column",
         "1;Cabe;Lei;Texto\r\n2;" + QString(1001, QChar('x')) + ";Lei;Texto\r\n3;Outro;Lei;Texto\r\n",
         "linha 2: campo 2 (DESCRICAO): ", duas},
        {"a text with a separator unquoted", "1;Cabe;Lei;Texto\r\n2;A;Lei;Texto; mais\r\n3;Outro;Lei;Texto\r\n",
         "linha 2: 5 campos, o leiaute pede 4", duas},
        {"a description that fits exactly",
         "1;Cabe;Lei;Texto\r\n2;" + QString(1000, QChar('x')) + ";Lei;Texto\r\n",
         {}, {"Cabe|Lei|Texto", QString(1000, QChar('x')) + "|Lei|Texto"}},
    };
    w->PreparaTelaMotivosIndef(QString());
    const QString arquivo = programa->file("longo.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM VIST_MOTIVOS_INDEF");
        Grava(arquivo, c.texto);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button137Click(); }), "<nada lançado>");
        const QString fim = dialogs.messages().join("|");
        if (c.erro.isEmpty())
            EXPECT_EQ(fim, "registros importados de " + arquivo);
        else
            EXPECT_TRUE(fim.startsWith("registros importados de " + arquivo +
                                       "\nlinhas recusadas, não importadas: 1\n" + c.erro))
                << fim.left(600).toStdString();
        EXPECT_LT(fim.size(), 1000);
        EXPECT_EQ(Motivos("VIST_MOTIVOS_INDEF", 0), c.motivos);
    }

    // A file that cannot be read writes nothing.
    dialogs.answerOpenFile(programa->file("nao_existe.txt"));
    EXPECT_EQ(TextoDaExcecao([&] { w->Button137Click(); }),
              "arquivo " + programa->file("nao_existe.txt") + " não pode ser aberto");
    EXPECT_EQ(Conta("VIST_MOTIVOS_INDEF"), 2);
}

TEST_F(MotiveTransfers, StandardOpinionsAreExportedQuotedAndTheImportOnlyShowsTheLines) {
    Sql("INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO, DEFERE, TIPO_PARECER) VALUES "
        "(1, 'Deferido', 'Defiro o pedido.', 'S', 2)");
    w->PreparaTelaPareceresPadrao(QString());
    const QString arquivo = programa->file("PareceresPadraoVistorias.txt");
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button174Click();
    EXPECT_EQ(dialogs.shown().value(0).folder, Rotinasgerais::PastaExportaTxt());
    EXPECT_EQ(dialogs.shown().value(0).defaultName, "PareceresPadraoVistorias.txt");
    EXPECT_EQ(Le(arquivo), QByteArray("\"CODIGO\";\"DESCRICAO\";\"TEXTO\";\"DEFERE\";\"TIPO_PARECER\"\r\n"
                                      "\"1\";\"Deferido\";\"Defiro o pedido.\";\"S\";\"2\"\r\n"));

    dialogs.clear();
    dialogs.answerOpenFile(arquivo).answerYes();
    w->Button175Click();
    EXPECT_EQ(dialogs.questions(), (QStringList{"1\nDeferido\nDefiro o pedido.\nS\n2?"}));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("|").toStdString();
    EXPECT_EQ(Conta("VIST_PARECERES_PADRAO"), 1);
}

// A last line without its end (LF or CR LF ends before it) is stored as the
// others and named in the closing word; a NUL in a line refuses the file,
// naming the line, with nothing stored.
TEST_F(MotiveTransfers, ACutLastLineIsStoredAndNamedAndANulWritesNoRow) {
    const QString arquivo = programa->file("cortado.txt");
    const QString cortada = "\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado";
    struct Caso {
        const char* nome;
        QString texto;
        QString mensagem;  // empty: refused with erro
        QString erro;
    };
    const Caso casos[] = {
        {"LF ends, the last cut", "1;Falta;Lei;Texto\n2;Sem prova;Lei 2;Indefer",
         "registros importados de " + arquivo + cortada, {}},
        {"CR LF ends, the last cut", "1;Falta;Lei;Texto\r\n2;Sem prova;Lei 2;Indefer",
         "registros importados de " + arquivo + cortada, {}},
        {"a NUL in a text", "1;Falta;Lei;Texto\r\n2;Sem prova;Lei" + QString(QChar(0)) + "2;Indefer\r\n", {},
         "linha 2: byte NUL na posição 16; nada foi gravado"},
    };
    w->PreparaTelaMotivosIndef(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM VIST_MOTIVOS_INDEF");
        Grava(arquivo, c.texto);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        const QString erro = TextoDaExcecao([&] { w->Button137Click(); });
        if (c.erro.isEmpty()) {
            EXPECT_EQ(erro, "<nada lançado>");
            EXPECT_EQ(dialogs.messages().join("|").toStdString(), c.mensagem.toStdString());
            EXPECT_EQ(Motivos("VIST_MOTIVOS_INDEF", 0), (QStringList{"Falta|Lei|Texto", "Sem prova|Lei 2|Indefer"}));
        } else {
            EXPECT_EQ(erro.toStdString(), c.erro.toStdString());
            EXPECT_EQ(Conta("VIST_MOTIVOS_INDEF"), 0);
        }
    }
}

// The standard opinions' file is only shown, a record a question, by its
// layout: a TEXTO of several lines inside its quotes is one record; a line
// the layout refuses (a quote never closed, a code that is none, a field
// short, a last line cut) is left out and named once every record was
// shown; a No stops the view.
TEST_F(MotiveTransfers, TheStandardOpinionsViewShowsEachRecordAndNamesTheLinesItLeftOut) {
    const QString arquivo = programa->file("PareceresPadraoVistorias.txt");
    const QString cabecalho = "\"CODIGO\";\"DESCRICAO\";\"TEXTO\";\"DEFERE\";\"TIPO_PARECER\"\r\n";
    const QString bom = "\"1\";\"Deferido\";\"Defiro.\";\"S\";\"2\"\r\n";
    const QString cortada = "linha 2: última linha sem fim de linha: o arquivo pode estar cortado";
    struct Caso {
        const char* nome;
        QString texto;
        QStringList perguntas;
        QString mensagem;  // the closing words, or what they open with
    };
    const Caso casos[] = {
        {"every line ended", cabecalho + bom + bom, {"1\nDeferido\nDefiro.\nS\n2?", "1\nDeferido\nDefiro.\nS\n2?"}, {}},
        {"a text of two lines, the last field left out", cabecalho + "\"3\";\"Parcial\";\"Defiro\r\nem parte.\";\"N\"\r\n",
         {"3\nParcial\nDefiro\r\nem parte.\nN\n?"}, {}},
        {"the last line whole without its end", cabecalho + "\"1\";\"Deferido\";\"Defiro.\";\"S\";\"2\"",
         {"1\nDeferido\nDefiro.\nS\n2?"}, cortada},
        {"the last line cut in a quoted text", cabecalho + "\"1\";\"Defer", {},
         "linhas recusadas, não mostradas: 1\nlinha 2: campo 2 (DESCRICAO): aspas sem fechamento"},
        {"a quote never closed to the end", cabecalho + bom + "\"2\";\"Sem fim;Defiro.\r\nem parte;S;2\r\n",
         {"1\nDeferido\nDefiro.\nS\n2?"}, "linhas recusadas, não mostradas: 1\nlinha 3: campo 2 (DESCRICAO): "},
        {"a code that is none, a field short", cabecalho + "\"X\";\"A\";\"B\";\"S\";\"2\"\r\n\"1\";\"A\"\r\n" + bom,
         {"1\nDeferido\nDefiro.\nS\n2?"}, "linhas recusadas, não mostradas: 2\nlinha 2: campo 1 (CODIGO): "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(arquivo, c.texto);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo).answerYes().answerYes();
        EXPECT_EQ(TextoDaExcecao([&] { w->Button175Click(); }), "<nada lançado>");
        EXPECT_EQ(dialogs.questions(), c.perguntas);
        const QString fim = dialogs.messages().join("|");
        if (c.mensagem.isEmpty())
            EXPECT_EQ(fim, QString());
        else
            EXPECT_TRUE(fim.startsWith(c.mensagem)) << fim.toStdString();
        EXPECT_LT(fim.size(), 1000);
    }
    // A No stops the view: nothing more is asked or said.
    Grava(arquivo, cabecalho + bom + bom + "\"X\"\r\n");
    dialogs.clear();
    dialogs.answerOpenFile(arquivo).answerNo();
    w->Button175Click();
    EXPECT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(Conta("VIST_PARECERES_PADRAO"), 0);
}

}  // namespace
