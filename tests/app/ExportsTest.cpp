// Exports of datasets and string grids, checked byte for byte against small
// golden files (Windows code page, CR LF), and the questions around them.

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTableWidget>

#include "GravacaoQueFalha.h"
#include "TestSupport.h"
#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "common/ExportaHtmlLinhas.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

using namespace Rotinasgerais;

namespace {

// Read without the Text flag, so CR LF pairs reach the comparison untouched. A file that can't be
// opened gives a marker holding its path instead of empty bytes, which tells an absent file from
// an empty one and keeps two absent files from comparing equal.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<arquivo ausente: " + caminho.toUtf8() + ">";
    return f.readAll();
}

QByteArray golden(const QString& nome) { return conteudo(testsupport::fixturePath("exports/" + nome)); }

// Records the files handed to the desktop instead of opening them.
class Abridor {
public:
    // The lambda keeps a pointer to this object, so the object must stay where it is while the
    // opener is in force. DefineAbridorArquivo hands back the opener it replaced, and the
    // destructor puts that one in place again.
    Abridor() {
        anterior_ = DefineAbridorArquivo([this](const QString& c) { abertos << c; });
    }
    ~Abridor() { DefineAbridorArquivo(anterior_); }
    QStringList abertos;

private:
    AbridorArquivo anterior_;
};

// Each test gets a new database in its own temporary folder, one query with three rows and one
// with none, with dialogs and file openings recorded instead of shown. The members are declared in
// dependency order: the queries go before the database, and the database before the folder that
// holds its file.
class Exports : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("exporta.fdb");
        db = std::make_unique<fb::Database>(p);
        db->Create();
        exec(
            "CREATE TABLE CLI (CODIGO INTEGER NOT NULL, NOME VARCHAR(60), VALOR NUMERIC(16,2), "
            "PRECO DOUBLE PRECISION, DATA DATE)");
        // The rows cover the cases a format can get wrong: a plain row, then one with the
        // separator, quotes, markup, an accent and three NULLs, then a negative amount, accents
        // and a leap day.
        exec("INSERT INTO CLI VALUES (1, 'Ana', 1234.50, 0.1, '2005-03-15')");
        exec(QString::fromUtf8("INSERT INTO CLI VALUES (2, 'Rui; \"o <chefe> & cia\" Ávila', NULL, NULL, NULL)"));
        exec(QString::fromUtf8("INSERT INTO CLI VALUES (3, 'São João', -7, 2.5, '2008-02-29')"));
        q = std::make_unique<fb::Query>(*db);
        // The order is fixed because the golden files are compared byte for byte. After Open the
        // query stands on row 1, where the exports are expected to leave it.
        q->setSql("SELECT CODIGO, NOME, VALOR, PRECO, DATA FROM CLI ORDER BY CODIGO");
        q->Open();
        vazio = std::make_unique<fb::Query>(*db);
        // No CODIGO is negative, so this query is open but has no rows.
        vazio->setSql("SELECT CODIGO, NOME FROM CLI WHERE CODIGO < 0");
        vazio->Open();
    }
    // Commits after each statement, because Firebird lets a new table be used only once the
    // transaction that created it has committed; the INSERTs would fail otherwise.
    void exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Query> q, vazio;
    ui::ScriptedDialogs dialogos;
    // Declared after dialogos, so the scope ends before the scripted dialogs it refers to are
    // destroyed.
    ui::DialogsScope escopo{dialogos};
    Abridor abridor;
};

}  // namespace

TEST_F(Exports, EachFormMatchesItsGoldenFile) {
    const QStringList titulos{QString::fromUtf8("RELATÓRIO DE CLIENTES"), "Empresa \"A\""};
    // Pairs a golden file with the call that must reproduce it. The first two cases share
    // dataset.txt: the progress form, even with no bar, has to write the same bytes as the plain
    // one.
    struct Caso {
        const char* golden;
        std::function<void(const QString&)> exporta;
    };
    const Caso casos[] = {
        {"dataset.txt", [&](const QString& a) { ExportaDataSetTxt(a, *q, true); }},
        {"dataset.txt", [&](const QString& a) { ExportaDataSetTxtProgresso(a, *q, nullptr); }},
        {"dataset.csv", [&](const QString& a) { ExportaCsv(a, *q, true); }},
        {"dataset_tab.csv", [&](const QString& a) { ExportaCsvDelimitado(a, *q, true, "\t"); }},
        {"dataset_titulos.csv", [&](const QString& a) { ExportaCsvComCabecalho(a, *q, titulos, true); }},
        {"dataset_sem_aspas.csv", [&](const QString& a) { ExportaCsvSemAspas(a, *q, true); }},
    };
    for (const Caso& c : casos) {
        // The output is named after the golden file, so the second case writes over the first
        // one's output.
        const QString arquivo = tmp.file(QString("saida-") + c.golden);
        c.exporta(arquivo);
        EXPECT_EQ(conteudo(arquivo), golden(c.golden)) << c.golden;
        // Also a condition for the next case: all six read the same open query, and one left at
        // the end would spoil the exports that follow.
        EXPECT_EQ(q->RecNo(), 1) << c.golden << ": the exported query stays on its row";
    }
    // The last argument, true, keeps the exports from asking. The progress form takes no such
    // argument and stays silent here because the dataset has rows.
    EXPECT_TRUE(dialogos.shown().isEmpty());
    EXPECT_TRUE(abridor.abertos.isEmpty());
}

TEST_F(Exports, HtmlPageEscapesTextDeclaresItsCharsetAndFormatsValues) {
    const QString arquivo = tmp.file("pagina.html");
    // Answers are queued before the call, since the export asks its question while it runs.
    dialogos.answerNo();
    ExportaHtml(arquivo, *q, "Clientes <teste> & cia", QString::fromUtf8("Exercício 2005"));
    EXPECT_EQ(conteudo(arquivo), golden("dataset.html"));
    EXPECT_EQ(dialogos.questions(), QStringList{"exportado para " + arquivo + QString::fromUtf8(". Quer vê-lo?")});
    EXPECT_TRUE(abridor.abertos.isEmpty());

    // An empty dataset: the page head up to the table, and no question.
    dialogos.clear();
    QProgressBar barra;
    // Starts away from zero, so that the 0 checked below shows the export reset the bar.
    barra.setValue(5);
    EscreveHtmlDataSet(arquivo, *vazio, "T", "S", &barra);
    // With no rows the page ends right after the opening table tag: no column headings and no
    // closing tags.
    const QByteArray esperado =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
        "<title>T</title>\r\n</head>\r\n<h4 align=\"center\">S</h4><table border bordercolor=\"red\">\r\n";
    EXPECT_EQ(conteudo(arquivo), esperado);
    EXPECT_TRUE(dialogos.shown().isEmpty());
    EXPECT_EQ(barra.value(), 0);

    // The subtitle's "<br>" stays the break between its lines; the texts
    // around it are escaped.
    EscreveHtmlDataSet(arquivo, *vazio, "T", "tabela <A&B><br>exportada em 01/02/2024<BR>fim", nullptr);
    EXPECT_TRUE(conteudo(arquivo).contains(
        "<h4 align=\"center\">tabela &lt;A&amp;B&gt;<br>exportada em 01/02/2024<br>fim</h4>"))
        << conteudo(arquivo).constData();
}

TEST_F(Exports, AHeadingOfSeveralLinesIsWrittenAsTextLineUnderLine) {
    const QString arquivo = tmp.file("lote.html");
    EscreveHtmlDataSet(arquivo, *vazio, "T", "S", nullptr);
    // Writes over the page just made with the heading "S". Each line of the list is escaped by
    // itself and the lines are joined with an upper-case <BR>, unlike the lower-case one of the
    // single-text form.
    ExportaHtml(arquivo, *vazio, "T", QStringList{QString::fromUtf8("CALCULO DAS ANTECIPAÇÕES"), "LOTE CODIGO 7 - <A&B>"});
    // toLatin1 is enough for the expected bytes because Ç and Õ have the same codes in Latin-1 and
    // in Windows-1252.
    EXPECT_TRUE(conteudo(arquivo).contains(
        QString::fromUtf8("<h4 align=\"center\">CALCULO DAS ANTECIPAÇÕES<BR>LOTE CODIGO 7 - &lt;A&amp;B&gt;</h4>")
            .toLatin1()))
        << conteudo(arquivo).toStdString();
}

TEST_F(Exports, OpenQuestionOpensTheFileOnlyOnYes) {
    const QString arquivo = tmp.file("clientes.txt");
    dialogos.answerYes();
    ExportaDataSetTxt(arquivo, *q, false);
    EXPECT_EQ(dialogos.questions(), QStringList{"exportado para " + arquivo + QString::fromUtf8(". Quer vê-lo?")});
    EXPECT_EQ(dialogos.shown().at(0).title, "INFORME");
    // The opener receives exactly the path that was given to the export.
    EXPECT_EQ(abridor.abertos, QStringList{arquivo});

    dialogos.answerNo();
    ExportaCsv(arquivo, *q, false);
    // Still the single entry from the Yes above: the second export used the same path, so an
    // opening after No would show as a duplicate.
    EXPECT_EQ(abridor.abertos, QStringList{arquivo});
    // Both queued answers were used, so each export asked its question.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

// The desktop's own opener on a machine where no program opens the file
// (here: no desktop at all): instead of nothing, the user reads that no
// program opens it and where the file is. Every "Quer vê-lo" of the
// program ends in this opener.
TEST_F(Exports, WithNoProgramForTheFileTheAnswerSaysWhereTheFileIs) {
    // An empty opener takes the fixture's recorder out and brings the desktop's own back. The
    // recorder is returned and kept, to be put in place again after the export.
    const AbridorArquivo gravador = DefineAbridorArquivo({});
    const QString arquivo = tmp.file("orgaos.csv");
    dialogos.answerYes();
    ExportaCsv(arquivo, *q, false);
    DefineAbridorArquivo(gravador);
    EXPECT_EQ(dialogos.questions(), QStringList{"exportado para " + arquivo + QString::fromUtf8(". Quer vê-lo?")});
    // The bare file name comes first, then the full path on a line of its own.
    EXPECT_EQ(dialogos.messages(),
              QStringList{QString::fromUtf8("nenhum programa desta máquina abre o arquivo orgaos.csv.\n"
                                            "O arquivo está em:\n") +
                          arquivo});
    EXPECT_TRUE(abridor.abertos.isEmpty());
}

// The question after an export is asked only where a program opens the
// file; where none does, the text before it is said with where the file
// lies, and nothing is opened.
TEST_F(Exports, TheQuestionToSeeTheFileIsAskedOnlyWhereAProgramOpensIt) {
    struct Caso {
        const char* nome;
        bool programa;
        const char* resposta;  // "", "Sim" or "Não"
        bool aberto;
    };
    const Caso casos[] = {
        {"no program: said, not asked", false, "", false},
        {"a program, Yes: opened", true, "Sim", true},
        {"a program, No: kept", true, "Não", false},
    };
    const QString arquivo = tmp.file("orgaos.csv");
    for (const Caso& c : casos) {
        dialogos.clear();
        abridor.abertos.clear();
        // The lambda refers to the loop's current case, so it must be taken out again before the
        // iteration ends.
        const auto anterior = DefineProgramaParaAbrir([&c] { return c.programa; });
        // An answer is queued only where a question is expected; in the first case it would be
        // left over.
        if (c.programa) dialogos.answerQuestion(QString::fromUtf8(c.resposta) == QStringLiteral("Sim"));
        ExportaCsv(arquivo, *q, false);
        DefineProgramaParaAbrir(anterior);
        const QString pergunta = "exportado para " + arquivo + QString::fromUtf8(". Quer vê-lo?");
        EXPECT_EQ(dialogos.questions(), c.programa ? QStringList{pergunta} : QStringList{}) << c.nome;
        // The question is cut from the text but the full stop before it stays: "exportado para X.
        // Quer vê-lo?" becomes "exportado para X." followed by the notice on the next line.
        EXPECT_EQ(dialogos.messages(),
                  c.programa ? QStringList{}
                             : QStringList{"exportado para " + arquivo +
                                           QString::fromUtf8(".\nnenhum programa desta máquina abre o arquivo orgaos.csv.\n"
                                                             "O arquivo está em:\n") +
                                           arquivo})
            << c.nome;
        EXPECT_EQ(abridor.abertos, c.aberto ? QStringList{arquivo} : QStringList{}) << c.nome;
    }
    // Each form of the question is taken off the text said.
    const char* const formas[][2] = {
        {"registros exportados. Quer vê-los", "registros exportados."},
        {"Dados exportados para [a]. Quer Vê-lo", "Dados exportados para [a]."},
        {"relatório SALVO.\nQuer vê-lo", "relatório SALVO."},
        {"dados exportados para o arquivo\n\na.txt.\n\nQuer vè-lo", "dados exportados para o arquivo\n\na.txt."},
        {"conteudo salvo. Quer Vvê-lo", "conteudo salvo."},
    };
    // With no program to open files, every text below must come back as a message. The forms vary
    // in number, capitals, accent and spelling, and in whether a space or line breaks precede
    // "Quer". Those separators go with the question, while line breaks inside the text stay, as in
    // "arquivo\n\na.txt.".
    const auto anterior = DefineProgramaParaAbrir([] { return false; });
    dialogos.clear();
    for (const auto& f : formas) PerguntaSeAbre(QString::fromUtf8(f[0]), arquivo);
    DefineProgramaParaAbrir(anterior);
    // Stops the test here if a message is missing, since the loop below indexes the messages by
    // form. The previous check for a program is already back in place by then.
    ASSERT_EQ(dialogos.messages().size(), qsizetype(std::size(formas)));
    for (size_t i = 0; i < std::size(formas); ++i)
        EXPECT_TRUE(dialogos.messages()[int(i)].startsWith(
            QString::fromUtf8(formas[i][1]) + QString::fromUtf8("\nnenhum programa desta máquina abre o arquivo orgaos.csv.")))
            << dialogos.messages()[int(i)].toStdString();
    EXPECT_TRUE(dialogos.questions().isEmpty());
}

// Whether a program opens files: an opener put in place does; a host that is
// no program of this system keeps the question; the desktop's launchers are
// looked for on the path.
TEST_F(Exports, AProgramOpensFilesWhereAnOpenerOrALauncherIsFound) {
    EXPECT_TRUE(HaProgramaParaAbrir()) << "the recorder put in place opens";
    {
        const AbridorArquivo gravador = DefineAbridorArquivo({});
        EXPECT_TRUE(HaProgramaParaAbrir()) << "the tests' application is no program of this system";
        DefineAbridorArquivo(gravador);
    }
    // PATH belongs to the whole process, so it is saved here and put back at the end for the tests
    // that follow.
    const QByteArray caminho = qgetenv("PATH");
    const QString vazia = tmp.file("vazia");
    const QString com = tmp.file("com");
    QDir().mkpath(vazia);
    QDir().mkpath(com);
    // Created as a plain file; the loop below gives it or denies it the right to run.
    QFile lancador(com + "/xdg-open");
    ASSERT_TRUE(lancador.open(QIODevice::WriteOnly));
    lancador.write("#!/bin/sh\n");
    lancador.close();
    struct Caso {
        QString pasta;
        bool executavel;
        bool achado;
    };
    // No launcher at all, a launcher that may not be run, and one that may: only the last counts
    // as found.
    const Caso casos[] = {{vazia, false, false}, {com, false, false}, {com, true, true}};
    for (const Caso& c : casos) {
        lancador.setPermissions(c.executavel ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             : QFile::ReadOwner | QFile::WriteOwner);
        // PATH holds just this one folder, so a launcher installed on the machine can't affect the
        // result.
        qputenv("PATH", c.pasta.toLocal8Bit());
        EXPECT_EQ(LancadorNoCaminho(), c.achado) << c.pasta.toStdString() << " " << c.executavel;
    }
    qputenv("PATH", caminho);
}

TEST_F(Exports, EmptyDatasetSaysSoUnlessToldNotToAsk) {
    const QString arquivo = tmp.file("vazio.csv");
    // The last argument, false, allows dialogs: the empty dataset is reported and no question
    // follows.
    ExportaCsv(arquivo, *vazio, false);
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum registro encontrado na DataSet"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // The file is created all the same, with no bytes in it; an absent file would have given the
    // marker text instead.
    EXPECT_EQ(conteudo(arquivo), QByteArray());

    dialogos.clear();
    ExportaCsvComCabecalho(arquivo, *vazio, {"Titulo"}, true);
    EXPECT_TRUE(dialogos.shown().isEmpty());
    // The given titles are written even with no rows to follow, quoted and ended with CR LF.
    EXPECT_EQ(conteudo(arquivo), QByteArray("\"Titulo\"\r\n"));

    // The progress form always says it.
    QProgressBar barra;
    ExportaDataSetTxtProgresso(arquivo, *vazio, &barra);
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum registro encontrado na DataSet"});
}

TEST_F(Exports, ProgressBarCountsTheRows) {
    QProgressBar barra;
    barra.setRange(0, 10);
    barra.setValue(7);
    ExportaDataSetTxtProgresso(tmp.file("p.txt"), *q, &barra);
    // Three rows give 3. Had the count gone on from the 7 set above, the bar would stand at 10.
    EXPECT_EQ(barra.value(), 3);
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Exports, CsvKeepsLineBreaksInsideTheirCell) {
    fb::Query t(*db);
    // RDB$DATABASE has a single row, so this gives one record whose first cell holds a CR LF.
    t.setSql("SELECT 'a' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'b' AS T, 'c' AS U FROM RDB$DATABASE");
    t.Open();
    const QString arquivo = tmp.file("quebra.csv");
    // Even the form without quotes must quote this cell, or its line break would end the record
    // early; the plain "c" stays bare. The form with quotes, below, quotes both cells, and neither
    // quotes the column names.
    ExportaCsvSemAspas(arquivo, t, true);
    EXPECT_EQ(conteudo(arquivo), QByteArray("T;U\r\n\"a\r\nb\";c\r\n"));
    ExportaCsv(arquivo, t, true);
    EXPECT_EQ(conteudo(arquivo), QByteArray("T;U\r\n\"a\r\nb\";\"c\"\r\n"));
}

TEST_F(Exports, FileThatCannotBeCreatedIsReportedAndNothingRaised) {
    // The folders in this path were never made, so creating the file must fail.
    const QString arquivo = tmp.file("nao/existe/x.txt");
    ExportaDataSetTxt(arquivo, *q, false);
    const QStringList falha{QString::fromUtf8("Não foi possível gravar o arquivo ") + arquivo +
                            QString::fromUtf8(": o arquivo ou a pasta dele não existe")};
    EXPECT_EQ(dialogos.messages(), falha);
    dialogos.clear();
    QTableWidget grade(1, 1);
    // The grid's export reports the failure in the same words as the dataset's.
    ExportaExcelStringGrid(&grade, arquivo, {});
    EXPECT_EQ(dialogos.messages(), falha);
    EXPECT_TRUE(dialogos.questions().isEmpty());
}

// Each export on a full disk and in a folder that refuses: said (in a box
// or raised), nothing offered to open, the earlier file whole.
TEST_F(Exports, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    const struct {
        const char* nome;
        std::function<void(const QString&)> exporta;
    } casos[] = {
        {"texto", [&](const QString& a) { ExportaDataSetTxt(a, *q, false); }},
        {"CSV", [&](const QString& a) { ExportaCsv(a, *q, false); }},
        {"CSV com cabeçalho", [&](const QString& a) { ExportaCsvSemAspasComCabecalho(a, q.get(), {"A", "B"}); }},
        {"cabeçalho só", [&](const QString& a) { ExportaCsvSemAspasComCabecalho(a, nullptr, {"A", "B"}); }},
        {"HTML", [&](const QString& a) { ExportaHtml(a, *q, "título", "subtítulo"); }},
    };
    QDir().mkpath(tmp.file("saida"));
    const QString arquivo = tmp.file("saida/x.txt");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The callable returns everything the user would learn from one attempt: errors raised,
        // messages and questions. Questions are included so that an offer to open the file shows
        // up too. It clears the dialogs first, so nothing from an earlier attempt is counted.
        gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
            dialogos.clear();
            const QStringList levantado = gravacaoquefalha::Levantado([&] { c.exporta(arquivo); });
            return levantado + dialogos.messages() + dialogos.questions();
        });
    }
    EXPECT_TRUE(abridor.abertos.isEmpty());
}

TEST_F(Exports, StringGridGoesOutWithTitlesAndEveryRow) {
    QTableWidget grade(3, 2);
    // The grid's first row holds the column names and is exported like the other rows. The cells
    // bring the separator, quotes, an accent and markup characters.
    const char* celulas[3][2] = {{"CODIGO", "NOME"}, {"1", "Ana; \"x\""}, {"2", "Ávila <&>"}};
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 2; ++c) grade.setItem(l, c, new QTableWidgetItem(QString::fromUtf8(celulas[l][c])));
    const QString arquivo = tmp.file("grade.txt");
    dialogos.answerYes();
    ExportaExcelStringGrid(&grade, arquivo, {QString::fromUtf8("Título")});
    EXPECT_EQ(conteudo(arquivo), golden("grade.txt"));
    // The grid's question is worded differently from the one the dataset exports ask.
    EXPECT_EQ(dialogos.questions(), QStringList{"Exportada para " + arquivo + "?"});
    EXPECT_EQ(abridor.abertos, QStringList{arquivo});
}

// A character the Windows code page lacks refuses the file before anything
// is written: the failure names the file, the line and the character, the
// earlier file stays byte for byte, nothing is offered to be opened. Every
// text writer does the same: the exports a line at a time, the whole-file
// writers of lines and of a text.
TEST_F(Exports, ACharacterTheCodePageLacksRefusesTheFileBeforeItIsWritten) {
    const QString arquivo = tmp.file("trocas.txt");
    const QByteArray antes = "anterior\r\n";
    const struct {
        const char* nome;
        std::function<void()> grava;
        // The line counts from 1 in the finished file, titles included, and the character is the
        // first one on it that can't be written: in "Ω relatório Ω ✓" that is Ω, and ✓ is not
        // mentioned.
        int linha;
        QString caractere;
    } casos[] = {
        {"csv heading", [&] { ExportaCsvComCabecalho(arquivo, *q, {QString::fromUtf8("Ω relatório Ω ✓")}, true); }, 1,
         QString::fromUtf8("Ω")},
        // The grid's third line (after one title line) holds the one.
        {"string grid",
         [&] {
             QTableWidget grade(2, 1);
             grade.setItem(0, 0, new QTableWidgetItem("NOME"));
             // ë exists in Windows-1252, so the arrow is the first character refused.
             grade.setItem(1, 0, new QTableWidgetItem(QString::fromUtf8("Zoë → Ana")));
             ExportaExcelStringGrid(&grade, arquivo, {"Clientes"});
         },
         3, QString::fromUtf8("→")},
        {"lines", [&] { GravaLinhasTexto(arquivo, {"um", QString::fromUtf8("Łódź ✓ →")}); }, 2, QString::fromUtf8("Ł")},
        {"whole text", [&] { GravaTextoInteiro(arquivo, QString::fromUtf8("x\r\ny\r\n✓ z")); }, 3,
         QString::fromUtf8("✓")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            // The inner block closes the file before the export runs, so the earlier content is on
            // disk and no handle is held on it.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(antes), antes.size());
        }
        dialogos.clear();
        QString erro;
        // If nothing is raised, erro stays empty and the check on its ending fails.
        try {
            c.grava();
        } catch (const Erro& e) {
            erro = e.message();
        }
        // (The grid's export names its routine first.)
        EXPECT_TRUE(erro.endsWith("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(arquivo) + ": linha " +
                                  QString::number(c.linha) + ": o caractere \"" + c.caractere +
                                  "\" não cabe na página de código do Windows (Windows-1252) em que o arquivo é gravado"))
            << erro.toStdString();
        EXPECT_EQ(conteudo(arquivo), antes);
        EXPECT_TRUE(dialogos.shown().isEmpty()) << dialogos.messages().join('\n').toStdString();
        // Looks for hidden files too: a refused export must leave no partly written file next to
        // the earlier one.
        EXPECT_EQ(QDir(tmp.path()).entryList({"trocas*"}, QDir::Files | QDir::Hidden), QStringList{"trocas.txt"});
    }
    // Text the code page holds is written without a word.
    dialogos.clear();
    // The dash, the curly quotes and the euro sign lie outside Latin-1 but inside Windows-1252,
    // where they are the bytes 97, 93, 94 and 80 in hexadecimal. A writer that used plain Latin-1
    // would fail here.
    ExportaCsvComCabecalho(arquivo, *q, {QString::fromUtf8("São João — “ok” €")}, true);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    EXPECT_TRUE(conteudo(arquivo).contains("S\xe3o Jo\xe3o \x97 \x93ok\x94 \x80")) << conteudo(arquivo).toStdString();
}

TEST(ExportFolders, AreCreatedUnderTheProgramFolderOnce) {
    // The current folder is shared by the whole process, so it is kept and put back at the end.
    const QString cwd = QDir::currentPath();
    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // Read after the program folder is set up, so the expected paths start from that one.
    const QString raiz = DiretorioAplicacao();
    struct Caso {
        QString (*rotina)();
        const char* nome;
    };
    const Caso casos[] = {{PastaExportaTxt, "ExportaTxt"},
                          {PastaExportaHtml, "ExportaHtml"},
                          {PastaExportaExcel, "ExportaEXCEL"},
                          {PastaTmp, "tmp"}};
    for (const Caso& c : casos) {
        const QString esperado = QDir::toNativeSeparators(raiz + "/" + c.nome);
        // The folder must be missing before the first call; otherwise the check after it would not
        // show that the routine created it.
        EXPECT_FALSE(QFileInfo::exists(esperado));
        EXPECT_EQ(c.rotina(), esperado);
        EXPECT_TRUE(QFileInfo(esperado).isDir()) << c.nome;
        EXPECT_EQ(c.rotina(), esperado);  // found, not created again
    }
    // Neither creating a folder nor finding it again shows the user anything.
    EXPECT_TRUE(dialogos.shown().isEmpty());
    QDir::setCurrent(cwd);
}
