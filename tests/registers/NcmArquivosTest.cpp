// The NCM files of the NCM register window's sections page on a temporary
// application database: the NCM tables text file in and out, the refusals
// that leave every table as it was, the CSV pipeline, the older CSV layout
// and the list of sections. Dialogs answer from the script; imports run on
// their worker thread as in the program.

#include "GravacaoQueFalha.h"
#include "RegisterFixture.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "common/PerguntaSeAbre.h"
#include "common/ReservaImportacao.h"

#include "db/application/NcmArquivos.h"
#include "fb/Query.h"
#include "registers/TFrCadNcm.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// The hand-written tree: one row per level, keys chosen so that a position
// key (101) differs from its chapter's (1).
const char* const kArvore[] = {
    "00001|1|I|ANIMAIS VIVOS|1|5",
    "00002|1|1|01|Animais vivos",
    "00003|101|1|0101|Cavalos, asininos e muares vivos",
    "00004|1|101|01012|Cavalos",
    "00005|1|1|010121|Reprodutores de raça pura",
    "00006|1|1|0101210|Reprodutores de raça pura",
    "00007|1|1|01012100|Reprodutores de raça pura",
};

const char* const kTabelas[] = {"AA0120NCM_SECOES",     "AA0121NCM_CAPITULOS", "AA0122NCM_POSICOES",
                                "AA0123NCM_SUBPOSIC_5", "AA0123NCM_SUBPOSIC_6", "AA0124NCM_ITENS",
                                "AA0125NCM_SUBITENS",   "AA0123NCM_SUBPOSICOES", "AA0129NCM_CADNCM"};

QByteArray Cp1252(const QStringList& linhas, const char* fim = "\r\n") {
    QByteArray b;
    for (const QString& l : linhas) b += text::Cp1252::encode(l) + fim;
    return b;
}

QStringList Arvore() {
    QStringList l;
    for (const char* a : kArvore) l << QString::fromUtf8(a);
    return l;
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não lido>");
}

class NcmArquivosTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        for (const char* t : kTabelas) Sql(QStringLiteral("DELETE FROM ") + t);
        // What an import replaces: an older tree under other keys, and the
        // unified table, which the text file does not carry.
        Sql("INSERT INTO AA0120NCM_SECOES VALUES (9, 'IX', 'MADEIRA', 44, 46)");
        Sql("INSERT INTO AA0121NCM_CAPITULOS VALUES (44, 9, '44', 'Madeira')");
        Sql("INSERT INTO AA0123NCM_SUBPOSICOES VALUES (7, 44, '44011', 'Lenha')");
        Sql("INSERT INTO AA0129NCM_CADNCM VALUES ('01012100', 'Cavalos reprodutores')");
        Sql("INSERT INTO AA0129NCM_CADNCM VALUES ('44011100', 'Lenha de coníferas')");
        for (const char* t : kTabelas)
            if (QByteArray(t) != "AA0129NCM_CADNCM") Sql(QStringLiteral("SET GENERATOR GEN_") + t + QStringLiteral(" TO 50"));
        w = std::make_unique<TFrCadNcm>();
    }
    void TearDown() override {
        w.reset();
        RegisterTest::TearDown();
    }

    QString Grava(const QString& nome, const QByteArray& bytes) {
        const QString caminho = programa->file(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return caminho;
    }
    // Every row of a table ordered by its key, columns joined by "|".
    QStringList Linhas(const QString& tabela) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" ORDER BY CODIGO"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
            r << c.join(QLatin1Char('|'));
        }
        q.Close();
        return r;
    }
    // Every table and every generator of the NCM tables.
    QStringList Estado() {
        QStringList r;
        for (const char* t : kTabelas) {
            r << QString::fromLatin1(t) + QStringLiteral(": ") + Linhas(QString::fromLatin1(t)).join(QStringLiteral(" / "));
            if (QByteArray(t) != "AA0129NCM_CADNCM")
                r << QStringLiteral("GEN ") + QString::number(Generator(QString::fromLatin1(t)));
        }
        return r;
    }
    // "Importa" of the text file, every question answered Yes.
    void ImportaTexto(const QString& caminho) {
        dialogs.answerYes().answerYes().answerOpenFile(caminho).answerYes();
        w->Button13Click();
    }
    QString UltimaMensagem() const { return dialogs.messages().value(dialogs.messages().size() - 1); }
    // The tree of kArvore, written row by row in place of the older one.
    void InsereArvore() {
        for (const char* t : kTabelas)
            if (QByteArray(t) != "AA0129NCM_CADNCM") Sql(QStringLiteral("DELETE FROM ") + t);
        Sql("INSERT INTO AA0120NCM_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)");
        Sql("INSERT INTO AA0121NCM_CAPITULOS VALUES (1, 1, '01', 'Animais vivos')");
        Sql("INSERT INTO AA0122NCM_POSICOES VALUES (101, 1, '0101', 'Cavalos, asininos e muares vivos')");
        Sql("INSERT INTO AA0123NCM_SUBPOSIC_5 VALUES (1, 101, '01012', 'Cavalos')");
        Sql(QStringLiteral("INSERT INTO AA0123NCM_SUBPOSIC_6 VALUES (1, 1, '010121', 'Reprodutores de raça pura')"));
        Sql(QStringLiteral("INSERT INTO AA0124NCM_ITENS VALUES (1, 1, '0101210', 'Reprodutores de raça pura')"));
        Sql(QStringLiteral("INSERT INTO AA0125NCM_SUBITENS VALUES (1, 1, '01012100', 'Reprodutores de raça pura')"));
    }

    std::unique_ptr<TFrCadNcm> w;
};

// ================================================== the text file, in and out

TEST_F(NcmArquivosTest, TheHandWrittenTreeComesInWithItsKeysAndGoesOutAsTheSameBytes) {
    const QByteArray bytes = Le(testsupport::fixturePath(QStringLiteral("ncm/arvore.txt")));
    ASSERT_EQ(bytes, Cp1252(Arvore())) << "the fixture is the tree of this test";
    const QString entrada = Grava(QStringLiteral("entrada.txt"), bytes);
    ImportaTexto(entrada);
    EXPECT_EQ(dialogs.questions(),
              (QStringList{"CUIDADO !!!?",
                           "Você pretende esvaziar as tabelas de NCMs para preenchê-las com novos registros a serem "
                           "importados?",
                           "IMPORTA dados para " + entrada + "?"}));
    EXPECT_TRUE(UltimaMensagem().startsWith("importação de registros das tabelas NCMs concluída\n7 registros gravados"))
        << UltimaMensagem().toStdString();

    EXPECT_EQ(Linhas("AA0120NCM_SECOES"), QStringList{"1|I|ANIMAIS VIVOS|1|5"});
    EXPECT_EQ(Linhas("AA0121NCM_CAPITULOS"), QStringList{"1|1|01|Animais vivos"});
    EXPECT_EQ(Linhas("AA0122NCM_POSICOES"), QStringList{"101|1|0101|Cavalos, asininos e muares vivos"});
    EXPECT_EQ(Linhas("AA0123NCM_SUBPOSIC_5"), QStringList{"1|101|01012|Cavalos"});
    EXPECT_EQ(Linhas("AA0123NCM_SUBPOSIC_6"), QStringList{"1|1|010121|Reprodutores de raça pura"});
    EXPECT_EQ(Linhas("AA0124NCM_ITENS"), QStringList{"1|1|0101210|Reprodutores de raça pura"});
    EXPECT_EQ(Linhas("AA0125NCM_SUBITENS"), QStringList{"1|1|01012100|Reprodutores de raça pura"});
    // Not in the file: the unified table and the single sub-position table
    // keep their rows.
    EXPECT_EQ(Linhas("AA0129NCM_CADNCM"), (QStringList{"01012100|Cavalos reprodutores", "44011100|Lenha de coníferas"}));
    EXPECT_EQ(Linhas("AA0123NCM_SUBPOSICOES"), QStringList{"7|44|44011|Lenha"});
    // Each generator at its table's highest key: the next rows follow them.
    EXPECT_EQ(dm->ProximoCodigo("AA0121NCM_CAPITULOS"), 2);
    EXPECT_EQ(dm->ProximoCodigo("AA0122NCM_POSICOES"), 102);
    EXPECT_EQ(dm->ProximoCodigo("AA0125NCM_SUBITENS"), 2);
    // The sections page shows the new tree.
    ASSERT_NE(w->DBGrid1->DataSet(), nullptr);
    EXPECT_EQ(w->DBGrid1->DataSet()->RecordCount(), 1);

    const QString saida = programa->file(QStringLiteral("saida.txt"));
    dialogs.clear();
    dialogs.answerSaveFile(saida).answerYes().answerNo();
    w->Button12Click();
    EXPECT_EQ(dialogs.questions(),
              (QStringList{"EXPORTA dados para " + saida + "?", "arquivo exportado para " + saida + ". quer vê-lo?"}));
    EXPECT_EQ(Le(saida), bytes);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "no text was changed, so nothing is reported";

    // Where no program opens the file nothing is asked: the user learns
    // where it lies.
    dialogs.clear();
    dialogs.answerSaveFile(saida).answerYes();
    const auto programa = Rotinasgerais::DefineProgramaParaAbrir([] { return false; });
    w->Button12Click();
    Rotinasgerais::DefineProgramaParaAbrir(programa);
    EXPECT_EQ(dialogs.questions(), QStringList{"EXPORTA dados para " + saida + "?"});
    EXPECT_EQ(dialogs.messages(), QStringList{"arquivo exportado para " + saida + ".\n" +
                                              Rotinasgerais::TextoSemProgramaParaAbrir(saida)});
    EXPECT_EQ(Le(saida), bytes);
}

TEST_F(NcmArquivosTest, AFileWithAFaultLeavesEveryTableAsItWasAndNamesTheLine) {
    struct Caso {
        const char* nome;
        int linha;             // 1-based line replaced (0: appended)
        const char* conteudo;  // the new line
        const char* esperado;  // in the summary
    };
    const Caso casos[] = {
        {"unknown record code", 5, "00009|1|1|010121|Reprodutores",
         "linha 5: campo 1 (código do registro): tipo de registro (00009) não previsto, o leiaute tem: 00001, 00002, "
         "00003, 00004, 00005, 00006, 00007"},
        {"chapter of three fields", 2, "00002|1|1", "linha 2: 3 campo(s), o leiaute pede 5"},
        {"last chapter of the section not a whole number", 1, "00001|1|I|ANIMAIS VIVOS|1|1a",
         "linha 1: campo 6 (CAPITULO_FIM): '1a' não é um número inteiro"},
        {"a point in a key", 2, "00002|1.000|1|01|Animais vivos", "linha 2: campo 2 (CODIGO): '1.000' não é um número inteiro"},
        {"a key beyond the integer column", 2, "00002|2147483648|1|01|Animais vivos",
         "linha 2: campo 2 (CODIGO): '2147483648' não cabe numa coluna inteira"},
        {"empty description", 3, "00003|101|1|0101|", "linha 3: campo 5 (DESCRICAO): vazio"},
        // A control character is no value: never a NULL where one is needed.
        {"a description of a control character alone", 3, "00003|101|1|0101|\x08",
         "linha 3: campo 5 (DESCRICAO): vazio"},
        {"a section name of a control character alone", 1, "00001|1|\x08|ANIMAIS VIVOS|1|5",
         "linha 1: campo 3 (ABREVIADO): vazio"},
        {"a record of its code alone", 4, "00004", "linha 4: 1 campo(s), o leiaute pede 5"},
        // Checked sound, refused by the database on the last line.
        {"key taken by the line before", 0, "00007|1|1|01012190|Outros",
         "linha 8 (AA0125NCM_SUBITENS): "},
    };
    const QStringList antes = Estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList linhas = Arvore();
        if (c.linha == 0) linhas << QString::fromUtf8(c.conteudo);
        else linhas[c.linha - 1] = QString::fromUtf8(c.conteudo);
        dialogs.clear();
        ImportaTexto(Grava(QStringLiteral("ruim.txt"), Cp1252(linhas)));
        EXPECT_TRUE(UltimaMensagem().contains("nenhuma tabela foi alterada")) << UltimaMensagem().toStdString();
        EXPECT_TRUE(UltimaMensagem().contains(QString::fromUtf8(c.esperado))) << UltimaMensagem().toStdString();
        EXPECT_TRUE(w->MemoLogNcm->toPlainText().contains(QString::fromUtf8(c.esperado)));
        EXPECT_EQ(Estado(), antes);
    }
}

// Files of every kind through "Importa": a last line cut short is stored as
// read and named in the summary and the log; a field of megabytes, a NUL and
// a binary file leave every table as it was, the line named and the field
// cut to a readable width; a file of line ends or of nothing empties no table.
TEST_F(NcmArquivosTest, EveryKindOfFileIsStoredWholeOrLeavesEveryTableNamingWhy) {
    const QByteArray arvore = Cp1252(Arvore());
    const QByteArray enorme(5000000, 'x');
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QByteArray esperado;  // in the summary
        const char* subitem;  // the sub-item row written, nullptr when nothing is
    };
    const char* gravados =
        "7 registros gravados (AA0120NCM_SECOES: 1, AA0121NCM_CAPITULOS: 1, AA0122NCM_POSICOES: 1, "
        "AA0123NCM_SUBPOSIC_5: 1, AA0123NCM_SUBPOSIC_6: 1, AA0124NCM_ITENS: 1, AA0125NCM_SUBITENS: 1)\n";
    const QByteArray utf8 = (Arvore().join("\r\n") + "\r\n").toUtf8();
    const Caso casos[] = {
        {"last line cut", arvore.left(arvore.size() - 10),
         gravados + QByteArray("linha 7: última linha sem fim de linha: o arquivo pode estar cortado"),
         "1|1|01012100|Reprodutores de r"},
        // written in UTF-8: stored in its characters, and said
        {"UTF-8", utf8,
         gravados + QByteArray("linha 5: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
                               "como UTF-8"),
         "1|1|01012100|Reprodutores de raça pura"},
        {"UTF-8 with its mark, cut", "\xEF\xBB\xBF" + utf8.left(utf8.size() - 2),
         gravados + QByteArray("linha 7: última linha sem fim de linha: o arquivo pode estar cortado\n"
                               "linha 1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
                               "como UTF-8"),
         "1|1|01012100|Reprodutores de raça pura"},
        {"5 MB number", arvore + "00001|2|II|VEGETAL|6|" + enorme + "\r\n",
         "linha 8: campo 6 (CAPITULO_FIM): 'xxxx", nullptr},
        {"5 MB record code", arvore + enorme + "|1\r\n",
         "linha 8: campo 1 (código do registro): tipo de registro (xxxxxxxxxxxxxxxxxxxx...) não previsto", nullptr},
        {"NUL", arvore + QByteArray("00004|2|101|01013|Asi#ninos\r\n").replace('#', '\0'),
         "linha 8: byte NUL na posição 22", nullptr},
        {"only CRs", QByteArray(3000, '\r'),
         "nenhum registro lido: o arquivo tem 3000 linha(s), vazias, de cabeçalho ou de registro não importado", nullptr},
        {"empty", QByteArray(), "o arquivo está vazio, nenhum registro lido", nullptr},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR").replace('#', '\0'), "linha 3: byte NUL na posição 1",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        InsereArvore();
        Sql("UPDATE AA0125NCM_SUBITENS SET DESCRICAO = 'antes'");
        const QString antes = Estado().join('\n');
        dialogs.clear();
        ImportaTexto(Grava(QStringLiteral("caso.txt"), c.bytes));
        const QString resumo = UltimaMensagem();
        EXPECT_TRUE(resumo.contains(QString::fromUtf8(c.esperado))) << resumo.left(400).toStdString();
        EXPECT_EQ(resumo.contains("UTF-8"), c.esperado.contains("UTF-8")) << resumo.left(400).toStdString();
        EXPECT_LT(resumo.size(), 1000) << "a field quoted whole";
        if (QByteArray(c.nome) == "5 MB number") EXPECT_TRUE(resumo.contains("… (5000000 caracteres)"));
        EXPECT_TRUE(w->MemoLogNcm->toPlainText().contains(QString::fromUtf8(c.esperado).section('\n', -1)));
        if (c.subitem) {
            EXPECT_EQ(Linhas("AA0125NCM_SUBITENS"), QStringList{QString::fromUtf8(c.subitem)});
        } else {
            EXPECT_TRUE(resumo.contains("nenhuma tabela foi alterada")) << resumo.left(400).toStdString();
            EXPECT_EQ(Estado().join('\n').toStdString(), antes.toStdString());
        }
    }
}

TEST_F(NcmArquivosTest, AllBadLinesOfAFileAreNamedTogether) {
    QStringList linhas = Arvore();
    linhas[1] = "00002|x|1|01|Animais vivos";
    linhas[6] = "00008|1|1|01012100|Reprodutores";
    ImportaTexto(Grava(QStringLiteral("ruim.txt"), Cp1252(linhas)));
    EXPECT_TRUE(UltimaMensagem().contains("linha 2: campo 2 (CODIGO): 'x' não é um número inteiro"))
        << UltimaMensagem().toStdString();
    EXPECT_TRUE(UltimaMensagem().contains("linha 7: campo 1 (código do registro): tipo de registro (00008) não previsto"))
        << UltimaMensagem().toStdString();
}

TEST_F(NcmArquivosTest, ACancelHalfWayChangesNothing) {
    const QStringList antes = Estado();
    int vistas = 0;
    w->AoGravarLinhaNcm = [this, &vistas](int feitas) {
        vistas = feitas;
        // The cancel button, pressed after four rows went in.
        if (feitas == 4) w->ButtonInterrompeNcmClick();
    };
    ImportaTexto(Grava(QStringLiteral("arvore.txt"), Cp1252(Arvore())));
    EXPECT_EQ(vistas, 4) << "the worker stops before the fifth row";
    EXPECT_EQ(UltimaMensagem(), "importação interrompida: nenhuma tabela foi alterada");
    EXPECT_EQ(Estado(), antes);
}

TEST_F(NcmArquivosTest, EmptyLinesAreSkippedAndCounted) {
    QStringList linhas = Arvore();
    linhas.insert(3, QString());
    linhas << QString();  // the file ends with an empty line
    ImportaTexto(Grava(QStringLiteral("vazias.txt"), Cp1252(linhas)));
    EXPECT_TRUE(UltimaMensagem().contains("7 registros gravados")) << UltimaMensagem().toStdString();
    EXPECT_TRUE(UltimaMensagem().contains("2 linha(s) vazia(s) ignorada(s)")) << UltimaMensagem().toStdString();
    EXPECT_EQ(Conta("AA0123NCM_SUBPOSIC_5"), 1);
}

TEST_F(NcmArquivosTest, NoAnswerOrAFileThatCannotBeReadTouchesNothing) {
    const QStringList antes = Estado();
    const QString arquivo = Grava(QStringLiteral("arvore.txt"), Cp1252(Arvore()));
    struct Caso {
        const char* nome;
        std::function<void()> roteiro;
    };
    const Caso casos[] = {
        {"No to the warning", [this] { dialogs.answerNo(); }},
        {"No to emptying", [this] { dialogs.answerYes().answerNo(); }},
        {"dialog cancelled", [this] { dialogs.answerYes().answerYes().answerOpenFile(QString()); }},
        {"No to the file", [this, arquivo] { dialogs.answerYes().answerYes().answerOpenFile(arquivo).answerNo(); }},
        {"missing file",
         [this] { dialogs.answerYes().answerYes().answerOpenFile(programa->file("nada.txt")).answerYes(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        c.roteiro();
        w->Button13Click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(Estado(), antes);
    }
}

TEST_F(NcmArquivosTest, TheExportWritesSeparatorsAndLineBreaksOfATextSoThatTheLineReadsBack) {
    struct Caso {
        const char* nome;
        const char* descricao;
        const char* linha;
    };
    const Caso casos[] = {
        {"separator", "Café|torrado", "00002|1|1|01|Café/torrado"},
        {"two lines", "Animais\r\nvivos", "00002|1|1|01|Animais vivos"},
        {"blanks around", "  Animais vivos \t", "00002|1|1|01|Animais vivos"},
    };
    InsereArvore();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("UPDATE AA0121NCM_CAPITULOS SET DESCRICAO = '") + QString::fromUtf8(c.descricao) +
            QStringLiteral("' WHERE CODIGO = 1"));
        const QString saida = programa->file(QStringLiteral("saida.txt"));
        dialogs.clear();
        dialogs.answerSaveFile(saida).answerYes().answerNo();
        w->Button12Click();
        QStringList esperado = Arvore();
        esperado[1] = QString::fromUtf8(c.linha);
        EXPECT_EQ(Le(saida), Cp1252(esperado));
        const bool trocado = QByteArray(c.nome) != "blanks around";
        EXPECT_EQ(dialogs.messages().size(), trocado ? 1 : 0);
        if (trocado) EXPECT_TRUE(dialogs.messages().value(0).startsWith("1 texto(s) com \"|\" ou quebra de linha"));
    }
}

// ============================================================ the CSV files

TEST_F(NcmArquivosTest, TheCsvPipelineBringsTheTreeBackIntoTheSingleSubPositionLevel) {
    for (const char* t : kTabelas) Sql(QStringLiteral("DELETE FROM ") + t);
    InsereArvore();
    const QString csv = programa->file(QStringLiteral("NCM_TABELAS_COMPLETO.csv"));
    dialogs.answerSaveFile(csv).answerYes().answerNo();
    w->Button8Click();
    EXPECT_EQ(dialogs.questions().value(1), "7 registros exportado para " + csv + "\nQuer vê-lo?");
    EXPECT_EQ(Le(csv), Cp1252(Arvore()));

    // A trailing blank is written as stored, and a section without chapters
    // is followed at once by the next section.
    Sql("UPDATE AA0124NCM_ITENS SET DESCRICAO = 'Prenhes  ' WHERE CODIGO = 1");
    Sql("INSERT INTO AA0120NCM_SECOES VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL', 6, 14)");
    Sql("INSERT INTO AA0120NCM_SECOES VALUES (3, 'III', 'GORDURAS', 15, 15)");
    Sql("INSERT INTO AA0121NCM_CAPITULOS VALUES (9, 3, '15', 'Gorduras e oleos')");
    dialogs.clear();
    dialogs.answerSaveFile(csv).answerYes().answerNo();
    w->Button8Click();
    EXPECT_EQ(dialogs.questions().value(1), "10 registros exportado para " + csv + "\nQuer vê-lo?");
    const QStringList exportado{"00001|1|I|ANIMAIS VIVOS|1|5",
                                "00002|1|1|01|Animais vivos",
                                "00003|101|1|0101|Cavalos, asininos e muares vivos",
                                "00004|1|101|01012|Cavalos",
                                "00005|1|1|010121|Reprodutores de raça pura",
                                "00006|1|1|0101210|Prenhes  ",
                                "00007|1|1|01012100|Reprodutores de raça pura",
                                "00001|2|II|PRODUTOS DO REINO VEGETAL|6|14",
                                "00001|3|III|GORDURAS|15|15",
                                "00002|9|3|15|Gorduras e oleos"};
    EXPECT_EQ(Le(csv), Cp1252(exportado));

    // Blank lines, as a spreadsheet leaves them, then the copy without them.
    QStringList comVazias = exportado;
    comVazias.insert(7, QString());
    comVazias.insert(3, QStringLiteral("   "));
    Grava(QStringLiteral("NCM_TABELAS_COMPLETO.csv"), Cp1252(comVazias));
    dialogs.clear();
    dialogs.answerOpenFile(csv);
    w->Button58Click();
    const QString copia = programa->file(QStringLiteral("NCM_TABELAS_COMPLETO2.txt"));
    EXPECT_EQ(dialogs.messages(),
              QStringList{"arquivo convertido: linhas vazias retiradas para formar o arquivo " + copia});
    EXPECT_EQ(Le(copia), Cp1252(exportado));

    // The sub-positions of five digits land in the single table; those of six
    // are left out, and the five- and six-digit tables keep their rows.
    dialogs.clear();
    dialogs.answerOpenFile(copia).answerYes().answerYes();
    w->Button57Click();
    EXPECT_EQ(dialogs.questions(),
              (QStringList{"importa dados de " + copia + "?",
                           "Todos os dados das tabelas NCMs serão apagados e substituídos pelos dados importados de " +
                               copia + ". Prossegue mesmo assim?"}));
    EXPECT_TRUE(UltimaMensagem().contains("9 registros gravados")) << UltimaMensagem().toStdString();
    EXPECT_TRUE(UltimaMensagem().contains("1 linha(s) de registro não importado ignorada(s)"));
    EXPECT_EQ(Linhas("AA0120NCM_SECOES"),
              (QStringList{"1|I|ANIMAIS VIVOS|1|5", "2|II|PRODUTOS DO REINO VEGETAL|6|14", "3|III|GORDURAS|15|15"}));
    EXPECT_EQ(Linhas("AA0121NCM_CAPITULOS"), (QStringList{"1|1|01|Animais vivos", "9|3|15|Gorduras e oleos"}));
    EXPECT_EQ(Linhas("AA0122NCM_POSICOES"), QStringList{"101|1|0101|Cavalos, asininos e muares vivos"});
    EXPECT_EQ(Linhas("AA0123NCM_SUBPOSICOES"), QStringList{"1|101|01012|Cavalos"});
    // The import trims each line: the item's trailing blanks, last on it, go.
    EXPECT_EQ(Linhas("AA0124NCM_ITENS"), QStringList{"1|1|0101210|Prenhes"});
    EXPECT_EQ(Linhas("AA0125NCM_SUBITENS"), QStringList{"1|1|01012100|Reprodutores de raça pura"});
    EXPECT_EQ(Conta("AA0123NCM_SUBPOSIC_5"), 1);
    EXPECT_EQ(Conta("AA0123NCM_SUBPOSIC_6"), 1);
    EXPECT_EQ(Generator("AA0120NCM_SECOES"), 3);
    EXPECT_EQ(Generator("AA0121NCM_CAPITULOS"), 9);
}

TEST_F(NcmArquivosTest, TheCopyWithoutBlankLinesKeepsACodeOnlyLineAndSaysWhenItCannotWrite) {
    // Each line keeps its own end, whichever it is; a line holding a NUL and
    // a last line without its end are left out and named.
    const struct {
        const char* caso;
        QByteArray bytes, copia;
        QStringList deixadas;
    } casos[] = {
        {"ends of each kind, blank lines out", QByteArray("00001\r\n \t \r\n00002|1\n\r00003\r\r00004\r\n"),
         QByteArray("00001\r\n00002|1\n\r00003\r00004\r\n"), {}},
        {"a line holding a NUL", QByteArray("00001\r\n000\0" "02|1\r\n00003\r\n", 24), QByteArray("00001\r\n00003\r\n"),
         {"linha 2: byte NUL na posição 4"}},
        {"a last line cut inside a field", QByteArray("00001|Cavalos\r\n00002|Cav"), QByteArray("00001|Cavalos\r\n"),
         {"linha 2: última linha sem fim de linha: o arquivo pode estar cortado"}},
        {"a whole last line without its end", QByteArray("00001|Cavalos\r\n00002|Asininos|"), QByteArray("00001|Cavalos\r\n"),
         {"linha 2: última linha sem fim de linha: o arquivo pode estar cortado"}},
        {"CR alone", QByteArray("00001\r00002\r"), QByteArray("00001\r00002\r"), {}},
        {"LF CR", QByteArray("00001\n\r00002\n\r"), QByteArray("00001\n\r00002\n\r"), {}},
        {"an empty file", QByteArray(), QByteArray(), {}},
    };
    int n = 0;
    for (const auto& c : casos) {
        const QString csv = Grava(QStringLiteral("NCM%1.csv").arg(++n), c.bytes);
        const QString copia = programa->file(QStringLiteral("NCM%1").arg(n) + QStringLiteral("2.txt"));
        dialogs.clear();
        dialogs.answerOpenFile(csv);
        w->Button58Click();
        EXPECT_EQ(Le(copia), c.copia) << c.caso;
        QString mensagem = "arquivo convertido: linhas vazias retiradas para formar o arquivo " + copia;
        if (!c.deixadas.isEmpty()) mensagem += "\nlinhas não copiadas:\n" + c.deixadas.join('\n');
        EXPECT_EQ(dialogs.messages(), QStringList{mensagem}) << c.caso;
    }

    // A folder stands where the copy should go: it cannot be created.
    QDir().mkpath(programa->file(QStringLiteral("d")));
    const QString dentro = Grava(QStringLiteral("d/NCM.csv"), QByteArray("00001\r\n"));
    QDir().mkpath(programa->file(QStringLiteral("d/NCM2.txt")));
    dialogs.clear();
    dialogs.answerOpenFile(dentro);
    w->Button58Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Não foi possível gravar o arquivo " + programa->file(QStringLiteral("d/NCM2.txt")) +
                          ": o caminho é uma pasta, não um arquivo"});

    // On a full disk and in a folder that refuses: said, no copy said to be
    // made, the earlier copy whole.
    QDir().mkpath(programa->file(QStringLiteral("e")));
    const QString origem = Grava(QStringLiteral("e/NCM.csv"), QByteArray("00001\r\n"));
    gravacaoquefalha::FalhaDitaEArquivoInteiro(programa->file(QStringLiteral("e/NCM2.txt")), [&] {
        dialogs.clear();
        dialogs.answerOpenFile(origem);
        w->Button58Click();
        return dialogs.messages() + dialogs.questions();
    });
}

TEST_F(NcmArquivosTest, TheOlderCsvLayoutFillsTheSingleSubPositionLevelAndStopsAtAFourDigitSubItem) {
    const QByteArray antigo = Le(testsupport::fixturePath(QStringLiteral("ncm/csv_antigo.csv")));
    const QString arquivo = Grava(QStringLiteral("NCM_exportado 3.csv"), antigo);
    dialogs.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button7Click();
    EXPECT_TRUE(UltimaMensagem().startsWith("Operação concluída\n6 registros gravados")) << UltimaMensagem().toStdString();
    EXPECT_EQ(Linhas("AA0120NCM_SECOES"), QStringList{"1|I|ANIMAIS VIVOS|1|5"});
    EXPECT_EQ(Linhas("AA0121NCM_CAPITULOS"), QStringList{"1|1|NULL|Animais vivos"});
    EXPECT_EQ(Linhas("AA0122NCM_POSICOES"), QStringList{"101|1|NULL|Cavalos, asininos e muares vivos"});
    EXPECT_EQ(Linhas("AA0123NCM_SUBPOSICOES"), QStringList{"1|101|NULL|Cavalos reprodutores"});
    EXPECT_EQ(Linhas("AA0124NCM_ITENS"), QStringList{"1|1|NULL|Reprodutores de raça pura"});
    EXPECT_EQ(Linhas("AA0125NCM_SUBITENS"), QStringList{"1|1|01012100|Reprodutores de raça pura"});
    EXPECT_EQ(Linhas("AA0129NCM_CADNCM").size(), 2);

    // Sub-items under the four-digit code: refused at that line.
    const QStringList antes = Estado();
    QString texto = text::Cp1252::decode(antigo);
    texto.replace(QStringLiteral("00006|"), QStringLiteral("0006|"));
    Grava(QStringLiteral("NCM_exportado 3.csv"), text::Cp1252::encode(texto));
    dialogs.clear();
    dialogs.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button7Click();
    EXPECT_TRUE(UltimaMensagem().contains("linha 6: campo 1 (código do registro): tipo de registro (0006) não previsto"))
        << UltimaMensagem().toStdString();
    EXPECT_EQ(Estado(), antes);
}

// ====================================================== the list of sections

// Another program's NCM file import holds the NCM tables: this one is
// refused naming it and changes nothing; once the other ends it goes in.
TEST_F(NcmArquivosTest, AFileWhileAnotherProgramReadsOneIntoTheNcmTablesIsRefusedNamingIt) {
    const QString lista = Grava(QStringLiteral("secoes.txt"), Le(testsupport::fixturePath(QStringLiteral("ncm/secoes.txt"))));
    Sql("DELETE FROM AA0120NCM_SECOES");
    const QStringList antes = Estado();
    ReservaImportacao outra(db.params(), QStringLiteral("NCM"));
    ASSERT_TRUE(outra.Reserva(QStringLiteral("arquivo de outro programa"))) << outra.Motivo.toStdString();
    dialogs.answerOpenFile(lista).answerYes();
    w->Button46Click();
    EXPECT_TRUE(UltimaMensagem().contains(
        "outra importação está em andamento neste banco de dados (arquivo de outro programa, iniciada em "))
        << UltimaMensagem().toStdString();
    EXPECT_EQ(Estado(), antes);

    outra.Solta();
    dialogs.clear();
    dialogs.answerOpenFile(lista).answerYes();
    w->Button46Click();
    EXPECT_NE(Estado(), antes) << UltimaMensagem().toStdString();
}

// "Cancela" of the waiting window stops, between two tables, the cleanup a
// killed NCM import left owed while the worker runs it: no table changes,
// the summary and the page's log say why, the window is down, and the dead
// run's mark stays for the next import, which cleans up and writes the file.
// The test's own connection keeps the rows it wrote first under a retaining
// commit, a write open on their tables: the next import leaves those unread
// and owed, and writes on an attachment that passes the killed run's rows
// over instead of cleaning them.
// A table the file replaces while another program keeps one of its rows
// changed and not committed: the writing waits for it, the wait window names
// the holder and its "Cancela" stops the run, every table as it was.
TEST_F(NcmArquivosTest, ARowWaitingForAnotherProgramsOpenWriteNamesTheHolderAndCancelaChangesNothing) {
    const QString arquivo = Grava(QStringLiteral("arvore.txt"), Cp1252(Arvore()));
    const QStringList antes = Estado();
    testsupport::GravacaoPorConfirmar gravacao(db.params(), false, QString());
    ASSERT_TRUE(gravacao.Abre(QStringLiteral("UPDATE AA0120NCM_SECOES SET CODIGO = CODIGO WHERE CODIGO = 9")));
    // A run that never hears the press still ends, once the holder lets go.
    std::atomic<bool> terminou{false};
    std::thread salvaguarda([&] {
        for (int i = 0; i < 300 && !terminou.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!terminou.load()) gravacao.Libera(false);
    });
    bool pressionado = false;
    QString dito;
    {
        testsupport::CancelaNaJanelaAguarde aguarde;
        ImportaTexto(arquivo);
        pressionado = aguarde.Pressionado();
        dito = aguarde.Dito();
        EXPECT_FALSE(aguarde.janela.isVisible());
    }
    terminou = true;
    salvaguarda.join();
    gravacao.Termina(false);

    ASSERT_TRUE(pressionado) << "the waiting window offered no Cancela";
    // A changed row's refusal names no table: the holder by its transaction.
    EXPECT_TRUE(dito.startsWith(QStringLiteral("aguardando: outro programa gravou no banco de dados e ainda não terminou: ") +
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                QStringLiteral(", processo ") + QString::number(QCoreApplication::applicationPid()) +
                                QStringLiteral(", usuário SYSDBA, nesta máquina")))
        << dito.toStdString();
    EXPECT_EQ(UltimaMensagem(), "importação interrompida: nenhuma tabela foi alterada");
    EXPECT_EQ(Estado(), antes);
}

TEST_F(NcmArquivosTest, TheCleanupOfAKilledImportIsCancelledFromTheWaitingWindowAndStaysOwed) {
    const QString arquivo = Grava(QStringLiteral("arvore.txt"), Cp1252(Arvore()));
    const testsupport::ColetaDaGravacao coleta(db.params(), QStringLiteral("AA0125NCM_SUBITENS"));
    testsupport::MarcaImportacaoMorta(db.params(), QStringLiteral("NCM"));
    const QStringList antes = Estado();
    const QString cancelada = ReservaImportacao::TextoLimpezaCancelada();
    testsupport::CancelaNaJanelaAguarde aguarde;
    {
        SCOPED_TRACE("the import whose cleanup is cancelled");
        ImportaTexto(arquivo);
        ASSERT_TRUE(aguarde.Pressionado()) << "the waiting window offered no Cancela";
        EXPECT_TRUE(aguarde.Dito().contains("arquivo MORTO.TXT")) << aguarde.Dito().toStdString();
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(UltimaMensagem().toStdString(),
                  ("o arquivo " + arquivo + " não foi importado, nenhuma tabela foi alterada:\n" + cancelada)
                      .toStdString());
        EXPECT_TRUE(w->MemoLogNcm->toPlainText().contains(cancelada)) << w->MemoLogNcm->toPlainText().toStdString();
        EXPECT_EQ(Estado(), antes);
        EXPECT_EQ(testsupport::MarcasEmCurso(db.params()).toStdString(), "NCM: arquivo MORTO.TXT");
    }
    {
        SCOPED_TRACE("the next import");
        dialogs.clear();
        ImportaTexto(arquivo);
        EXPECT_TRUE(
            UltimaMensagem().startsWith("importação de registros das tabelas NCMs concluída\n7 registros gravados"))
            << UltimaMensagem().toStdString();
        // What the window said of the cleanup stays in the summary and the log.
        const QString limpeza = "limpando o que a importação interrompida deixou (arquivo MORTO.TXT, iniciada em ";
        EXPECT_TRUE(UltimaMensagem().contains("\n\n" + limpeza)) << UltimaMensagem().toStdString();
        EXPECT_TRUE(w->MemoLogNcm->toPlainText().contains(limpeza)) << w->MemoLogNcm->toPlainText().toStdString();
        EXPECT_EQ(Linhas("AA0125NCM_SUBITENS"), QStringList{"1|1|01012100|Reprodutores de raça pura"});
        EXPECT_TRUE(w->MemoLogNcm->toPlainText().contains("\nAA0120NCM_SECOES: outra gravação aberta nesta tabela"))
            << w->MemoLogNcm->toPlainText().toStdString();
        // The file went in on one attachment, one that passes dead rows over.
        EXPECT_EQ(coleta.Vistas(), QStringList{coleta.Vista("0")}) << coleta.Vistas().join(u' ').toStdString();
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(testsupport::MarcasEmCurso(db.params()).toStdString(), "");
    }
}

TEST_F(NcmArquivosTest, TheSectionListGoesOutAndComesBackAndASectionThereStopsIt) {
    Sql("INSERT INTO AA0120NCM_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)");
    w->MostraSecoes(QString());
    const QString lista = programa->file(QStringLiteral("ExportaNCM_Secoes.txt"));
    dialogs.answerSaveFile(lista).answerNo();
    w->Button45Click();
    EXPECT_EQ(Le(lista), QByteArray("\"CODIGO\";\"ABREVIADO\";\"DESCRICAO\";\"CAPITULO_INI\";\"CAPITULO_FIM\"\r\n"
                                    "\"1\";\"I\";\"ANIMAIS VIVOS\";\"1\";\"5\"\r\n"
                                    "\"9\";\"IX\";\"MADEIRA\";\"44\";\"46\"\r\n"));

    Sql("DELETE FROM AA0120NCM_SECOES");
    dialogs.clear();
    dialogs.answerOpenFile(lista).answerYes();
    w->Button46Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"importa seções do arquivo " + lista + "?"});
    EXPECT_EQ(Linhas("AA0120NCM_SECOES"), (QStringList{"1|I|ANIMAIS VIVOS|1|5", "9|IX|MADEIRA|44|46"}));
    EXPECT_EQ(Generator("AA0120NCM_SECOES"), 9);

    // A separator inside quotes belongs to the value; section 9 is there.
    const QString outra = Grava(QStringLiteral("outra.txt"), Le(testsupport::fixturePath(QStringLiteral("ncm/secoes.txt"))) +
                                                               QByteArray("\"9\";\"IX\";\"MADEIRA\";\"44\";\"46\"\r\n"));
    Sql("DELETE FROM AA0120NCM_SECOES WHERE CODIGO = 1");
    const QStringList antes = Estado();
    dialogs.clear();
    dialogs.answerOpenFile(outra).answerYes();
    w->Button46Click();
    EXPECT_TRUE(UltimaMensagem().contains("linha 4: seção 9 já cadastrada")) << UltimaMensagem().toStdString();
    EXPECT_FALSE(UltimaMensagem().contains("seção 1 ")) << UltimaMensagem().toStdString();
    EXPECT_EQ(Estado(), antes);

    Sql("DELETE FROM AA0120NCM_SECOES");
    dialogs.clear();
    dialogs.answerOpenFile(outra).answerYes();
    w->Button46Click();
    EXPECT_EQ(Linhas("AA0120NCM_SECOES"),
              (QStringList{"1|I|ANIMAIS VIVOS|1|5", "2|II|PRODUTOS; DO REINO VEGETAL|6|14", "9|IX|MADEIRA|44|46"}));
}

// ======================================================= the reader alone

TEST(NcmArquivosLeitura, EachLayoutTakesItsCodesAndSkipsWhatItSkips) {
    struct Caso {
        const char* nome;
        const NcmArquivos::Leiaute* leiaute;
        const char* arquivo;
        int linhas, vazias, ignoradas;
        const char* erro;  // first error, "" when none
    };
    const Caso casos[] = {
        {"text file: fields beyond the last column are ignored", &NcmArquivos::TabelasTexto(),
         "00002|1|1|01|Animais|a mais\r\n", 1, 0, 0, ""},
        {"text file: a line without a line end at the end", &NcmArquivos::TabelasTexto(), "00002|1|1|01|Animais", 1, 0,
         0, ""},
        {"text file: a line of blanks counts as empty", &NcmArquivos::TabelasTexto(), " \t \n00002|1|1||Animais\n", 1,
         1, 0, ""},
        {"text file: lines ended by CR alone", &NcmArquivos::TabelasTexto(), "00002|1|1|01|A\r00002|2|1|02|B\r\r", 2, 1,
         0, ""},
        {"text file: CR, LF and CR LF in one file", &NcmArquivos::TabelasTexto(),
         "00002|1|1|01|A\n00002|2|1|02|B\r00002|3|1|03|C\r\n", 3, 0, 0, ""},
        {"text file: a key beyond the integer column", &NcmArquivos::TabelasTexto(), "00002|2147483648|1|01|A\n", 0, 0,
         0, "linha 1: campo 2 (CODIGO): '2147483648' não cabe numa coluna inteira"},
        {"text file: a code longer than its column", &NcmArquivos::TabelasTexto(),
         "00002|1|1|01234567890123456|A\n", 0, 0, 0, "linha 1: campo 4 (COD_NCM): texto de 17 caracteres, a coluna guarda até 16: '01234567890123456'"},
        {"complete CSV: a sixth character after the code", &NcmArquivos::CsvCompleto(),
         "  000011|1|I|ANIMAIS|1|5  \r\n", 1, 0, 0, ""},
        {"complete CSV: six-digit sub-positions and strangers skipped", &NcmArquivos::CsvCompleto(),
         "00005|1|1|010121|X\r\nABCDE\r\n\r\n", 0, 1, 2, ""},
        {"older CSV: the five-digit sub-item code", &NcmArquivos::CsvAntigo(), "00006|1|1|01012100|Cavalos\r\n", 1, 0, 0,
         ""},
        {"older CSV: the export's chapter code is unknown", &NcmArquivos::CsvAntigo(), "00002|1|1|01|Animais\r\n", 0, 0,
         0, "linha 1: campo 1 (código do registro): tipo de registro (00002) não previsto, o leiaute tem: 0001, 0002, "
            "0003, 0004, 0005, 00006"},
        {"section list: header skipped, quotes removed", &NcmArquivos::ListaSecoes(),
         "\"CODIGO\";\"X\"\r\n\"3\";\"II\";\"A \"\"B\"\"\";\"6\";\"14\"\r\n", 1, 0, 0, ""},
        {"section list: four columns", &NcmArquivos::ListaSecoes(), "h\r\n\"3\";\"II\";\"A\";\"6\"\r\n", 0, 0, 0,
         "linha 2: 4 campo(s), o leiaute pede 5"},
        // A quote never closed ends at its line: the good line after it is
        // read as its own, never joined into the field.
        {"section list: a quote left open", &NcmArquivos::ListaSecoes(),
         "h\r\n\"3\";\"II\";\"A;\"6\";\"14\r\n\"4\";\"III\";\"B\";\"15\";\"24\"\r\n", 1, 0, 0,
         "linha 2: campo 4 (CAPITULO_INI): aspas sem fechamento até o fim da linha"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const NcmArquivos::Leitura r = NcmArquivos::Le(*c.leiaute, QByteArray(c.arquivo));
        EXPECT_EQ(int(r.linhas.size()), c.linhas);
        EXPECT_EQ(r.vazias, c.vazias);
        EXPECT_EQ(r.ignoradas, c.ignoradas);
        EXPECT_EQ(r.erros.value(0), QString::fromUtf8(c.erro)) << r.erros.value(0).toStdString();
    }
    // The header line is never stored: a NUL in it leaves it the header,
    // and the rows under it are read; a NUL in a row is still named, and
    // the lines after it are read on.
    {
        const NcmArquivos::Leitura r = NcmArquivos::Le(
            NcmArquivos::ListaSecoes(),
            QByteArray("\"CODIGO\";\"ABREV#\"\r\n\"3\";\"II\";\"A\";\"6\";\"14\"\r\n\"4\";\"X#I\";\"B\";\"15\";\"24\"\r\n"
                       "\"5\";\"V\";\"C\";\"25\"\r\n\"6\";\"VI\";\"D\";\"28\";\"38\"\r\n")
                .replace('#', '\0'));
        EXPECT_EQ(r.cabecalhos, 1);
        EXPECT_EQ(r.linhas.size(), 2u);
        EXPECT_EQ(r.erros, (QStringList{"linha 3: byte NUL na posição 7",
                                        "linha 4: 4 campo(s), o leiaute pede 5"}));
    }
    // What the reading found is said once: a file written in UTF-8 (its
    // text read in its characters, a character Windows-1252 cannot hold
    // refusing its line), the last line by the layout's rule, a NUL only in
    // the refusal.
    {
        const QString utf8 = QStringLiteral("o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8");
        const QString cortada = QStringLiteral("última linha sem fim de linha: o arquivo pode estar cortado");
        const QString nome = QStringLiteral("JOSÉ DA CONCEIÇÃO");
        struct Leitura {
            const char* nome;
            QByteArray arquivo;
            const char* valor;  // the description of the first row, nullptr when none is read
            QString aviso;      // Leitura::AvisoLeitura
            const char* erro;   // first error, "" when none
        };
        const Leitura leituras[] = {
            {"Windows-1252", text::Cp1252::encode("00002|1|1|01|" + nome + "\r\n"), "JOSÉ DA CONCEIÇÃO", QString(), ""},
            {"UTF-8 past an ASCII line", ("00002|1|1|01|A\r\n00002|2|1|02|" + nome + "\r\n").toUtf8(), "A",
             "linha 2: " + utf8, ""},
            {"UTF-8 with its mark, cut", "\xEF\xBB\xBF" + ("00002|1|1|01|" + nome).toUtf8(), "JOSÉ DA CONCEIÇÃO",
             "linha 1: " + cortada + "\nlinha 1: " + utf8, ""},
            {"UTF-8, blanks without their end", ("00002|1|1|01|" + nome + "\r\n  ").toUtf8(), "JOSÉ DA CONCEIÇÃO",
             "linha 2: " + cortada + "\nlinha 1: " + utf8, ""},
            {"UTF-8 beyond Windows-1252", QStringLiteral("00002|1|1|01|JOSÉ \u2603\r\n").toUtf8(), nullptr,
             "linha 1: " + utf8, "linha 1: campo 5 (DESCRICAO): caractere(s) fora do Windows-1252: "},
            {"UTF-8 and a NUL", ("00002|1|1|01|" + nome + "\r\n00002|2|1|02|B").toUtf8() + QByteArray("\0\r\n", 3),
             "JOSÉ DA CONCEIÇÃO", "linha 1: " + utf8, "linha 2: byte NUL na posição 15"},
        };
        for (const Leitura& c : leituras) {
            SCOPED_TRACE(c.nome);
            const NcmArquivos::Leitura r = NcmArquivos::Le(NcmArquivos::TabelasTexto(), c.arquivo);
            EXPECT_EQ(r.AvisoLeitura(), c.aviso) << r.AvisoLeitura().toStdString();
            if (*c.erro) EXPECT_TRUE(r.erros.value(0).startsWith(QString::fromUtf8(c.erro))) << r.erros.value(0).toStdString();
            else EXPECT_TRUE(r.erros.isEmpty()) << r.erros.value(0).toStdString();
            if (!c.valor) {
                EXPECT_TRUE(r.linhas.empty());
                continue;
            }
            ASSERT_FALSE(r.linhas.empty());
            EXPECT_EQ(r.linhas.front().valores.at(3).toString(), QString::fromUtf8(c.valor));
        }
    }
    // A line is read whole, however long: a description of 8,000 characters.
    {
        const QString longa = QString(7999, QLatin1Char('x')) + QLatin1Char('y');
        const NcmArquivos::Leitura r = NcmArquivos::Le(
            NcmArquivos::TabelasTexto(), text::Cp1252::encode(QStringLiteral("00007|1|1|01012100|") + longa + "\r\n"));
        ASSERT_EQ(r.linhas.size(), 1u);
        EXPECT_TRUE(r.erros.isEmpty());
        EXPECT_EQ(r.linhas[0].valores.at(3).toString(), longa);
    }
    // Values as they are stored: texts of the lower levels trimmed, the
    // section's as they stand, an empty code NULL, a quote doubled inside
    // quotes one quote.
    const auto valores = [](const NcmArquivos::Leiaute& l, const char* arquivo) {
        const NcmArquivos::Leitura r = NcmArquivos::Le(l, QByteArray(arquivo));
        QStringList v;
        if (!r.linhas.empty())
            for (const fb::Value& x : r.linhas.front().valores) v << (x.isNull() ? QStringLiteral("NULL") : x.toString());
        return v;
    };
    EXPECT_EQ(valores(NcmArquivos::TabelasTexto(), "00002| 7 |1|  |  Animais \r\n"),
              (QStringList{"7", "1", "NULL", "Animais"}));
    EXPECT_EQ(valores(NcmArquivos::TabelasTexto(), "00001|1| I |ANIMAIS |1|5\r\n"),
              (QStringList{"1", " I ", "ANIMAIS ", "1", "5"}));
    EXPECT_EQ(valores(NcmArquivos::ListaSecoes(), "h\n\"3\";\"II\";\"A \"\"B\"\"; C\";\"6\";\"14\"\n"),
              (QStringList{"3", "II", "A \"B\"; C", "6", "14"}));
}

}  // namespace
