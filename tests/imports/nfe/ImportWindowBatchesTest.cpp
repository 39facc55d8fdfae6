// Maintenance of batches and of the files behind them, from the import
// window: deleting a batch from the register grid, deleting from disk the
// files whose rows have no key, replacing a recorded folder, and the search
// for files not imported.

#include "ImportWindowFixture.h"

#include "common/TFrAguarde.h"
#include "common/TFrPergunta.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace xmlteste;

namespace {

// Expected paths are compared with what the window shows and the store holds, both with native
// separators, so a path built with slashes has to pass through here first.
QString N(const QString& p) { return QDir::toNativeSeparators(p); }

// Keeps the order shown and any repeated entries, so a comparison with the result also checks
// order and duplicates.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Runs one import the way a user would, apart from the folder, which is put straight into the list
// instead of being picked in a dialog. The window must already have passed Prepara. Earlier
// questions and messages are not cleared, so a test that looks at its own clears them after this
// call.
void Importa(JanelaImportacao& t, const QString& pasta, const QString& descricao) {
    TFrIniDllXmlNfe2& w = *t.janela;
    w.Button3->click();
    w.Edit1->setText(descricao);
    w.ListBox1->addItem(N(pasta));
    // The two answers must be queued before the click, because the questions are put while the
    // click is being handled.
    t.dialogos().answerYes().answerYes();
    w.Button8->click();
}

// The grid of that name of the query pages (a page of its own when the
// window has none) bound to a query of the store.
ui::DBGrid* GradeDePagina(TFrIniDllXmlNfe2& w, const QString& nome, ui::DataSource* dados) {
    // The lookup goes by object name. A grid already in the window is merely bound to the new
    // source; its page is not brought to the front, unlike that of a grid made below.
    if (auto* existente = w.findChild<ui::DBGrid*>(nome)) {
        existente->setDataSource(dados);
        return existente;
    }
    // The layout and the grid hang on this widget as their parent, so they live and die with the
    // page. The page itself is handed to the window.
    auto* pagina = new QWidget;
    auto* lay = new QVBoxLayout(pagina);
    auto* grade = new ui::DBGrid(pagina);
    // The name makes the grid reachable through findChild, both for code that looks it up in the
    // window and for a second call of this helper, which would otherwise add another page.
    grade->setObjectName(nome);
    lay->addWidget(grade);
    w.AdicionaPagina(pagina, nome);
    grade->setDataSource(dados);
    w.MostraPagina(pagina);
    return grade;
}

// Types the number of the high-risk question back, or presses Esc.
void RespondeAltoRisco(TFrPergunta& p, bool confirma) {
    // Must be called before the click that opens the question. A timer of 0 fires once an event
    // loop runs, which is then the one of the open question; typing directly would come too early.
    // The number is read when the timer fires, so it is the one then on show. With p as context
    // object the call is dropped if p is gone.
    QTimer::singleShot(0, &p, [&p, confirma] {
        if (confirma) {
            QTest::keyClicks(p.Edit1, p.Numero());
            QTest::keyClick(p.Edit1, Qt::Key_Return);
        } else {
            QTest::keyClick(p.Edit1, Qt::Key_Escape);
        }
    });
}

}  // namespace

// ================================================================ batches

TEST(ImportWindowBatches, DeletingABatchAsksTwiceAndTakesOnlyThatBatch) {
    // Two batches are stored so that the deletion can be seen to take one and leave the other.
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    TFrAguarde aguarde;
    // The global pointer refers to a local object, so it is set back to null at the end of the
    // test; a later test would otherwise reach a destroyed window through it.
    FrAguarde = &aguarde;
    ASSERT_TRUE(w.Prepara());
    const QString a = t.armazem.pasta.file(QStringLiteral("a"));
    const QString b = t.armazem.pasta.file(QStringLiteral("b"));
    GravaArquivo(a + "/n1.xml", NotaAutorizada(1));
    GravaArquivo(b + "/n2.xml", NotaAutorizada(2));
    Importa(t, a, QStringLiteral("LOTE A"));
    Importa(t, b, QStringLiteral("LOTE B"));
    ui::DBGrid* grade = GradeDePagina(w, QStringLiteral("DBGrid1"), t.armazem.xml->CsImportacoes());
    // The deletion is called without a batch number, so the current row of this grid has to be
    // batch 1, the number the questions below must name.
    ASSERT_EQ(grade->dataSource()->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("1"));

    // One answer per question expected: a refusal at the first leaves no second, so that row holds
    // a single value.
    struct Caso {
        const char* nome;
        QList<bool> respostas;
        bool exclui;
    };
    const Caso casos[] = {{"No to the first question", {false}, false},
                          {"No to the second question", {true, false}, false},
                          {"Yes to both", {true, true}, true}};
    // The cases share one store and run in order. The one that really deletes has to stay last,
    // since the two refusals expect batches 1 and 2 still there.
    for (const Caso& c : casos) {
        // Without this, the questions of the imports or of the case before would come first in the
        // list and the checks by position would look at the wrong ones.
        t.dialogos().clear();
        for (bool r : c.respostas) t.dialogos().answerQuestion(r);
        w.Button63Click();
        // No answer may be left over: if the window asked once where two answers were queued, one
        // would remain here.
        EXPECT_EQ(t.dialogos().pendingAnswers(), 0) << c.nome;
        EXPECT_EQ(t.dialogos().questions().first(), QStringLiteral("exclui a importação código 1?")) << c.nome;
        if (c.respostas.size() > 1)
            EXPECT_EQ(t.dialogos().questions().at(1),
                      QStringLiteral("Vou perguntar novamente: exclui a importação código 1?"))
                << c.nome;
        EXPECT_TRUE(t.dialogos().messages().isEmpty()) << c.nome;
        EXPECT_FALSE(aguarde.isVisible()) << c.nome;
        // Checked after each case, so a refusal that deleted something is caught at once. After
        // both are answered Yes, the note of batch 2 is the one left.
        EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIMPORTACAO FROM X001_IDE ORDER BY 1")),
                  c.exclui ? QStringList{"2"} : (QStringList{"1", "2"}))
            << c.nome;
    }
    // The row of the batch itself must go as well, not just its notes.
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIGO FROM X000_0_IMPXML")), QStringList{"2"});
    EXPECT_TRUE(aguarde.Memo1->toPlainText().contains(QStringLiteral("excluindo arquivos da importação 1. Aguarde")))
        << aguarde.Memo1->toPlainText().toStdString();
    t.armazem.xml->LiberaGrade(grade);
    FrAguarde = nullptr;
}

// The batch list tells a batch that ended (its end mark no earlier than
// its start) from one a transaction still holds (running, in this
// connection or another) and from one that was cut (no end mark, no
// holder).
TEST(ImportWindowBatches, TheListTellsEndedRunningAndInterruptedBatches) {
    // The five batches are one real import and four rows written by hand, none of which has an end
    // mark. What tells them apart is whether an open transaction holds the row.
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString a = t.armazem.pasta.file(QStringLiteral("a"));
    GravaArquivo(a + "/n1.xml", NotaAutorizada(1));
    Importa(t, a, QStringLiteral("LOTE A"));
    // DATA and HORA are added into one timestamp to compare with FIM. An import that has ended
    // also leaves ATIVA null and its connection recorded, which is the state the list shows as
    // CONCLUIDA.
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_0_IMPXML WHERE FIM >= DATA + HORA AND ATIVA IS NULL "
                                      "AND CONEXAO IS NOT NULL")),
              QStringList{"1"});
    Tdmxmlfb2& x = *t.armazem.xml;
    // Batches 2 and 5 are alike apart from code, text and connection number. Nobody holds 2 while
    // 5 is held below, so the different states they get must come from the hold.
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA, CONEXAO) "
                                       "VALUES (2, 'CORTADO', CURRENT_DATE, CURRENT_TIME, 999999)"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA, CONEXAO) "
                                       "VALUES (3, 'RODANDO', CURRENT_DATE, CURRENT_TIME, CURRENT_CONNECTION)"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA) "
                                       "VALUES (4, 'SEM CONEXAO', CURRENT_DATE, CURRENT_TIME)"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA, CONEXAO) "
                                       "VALUES (5, 'OUTRO PROGRAMA', CURRENT_DATE, CURRENT_TIME, 999998)"));
    // Batch 3 held as a run holds its batch, on this connection; batch 5 on
    // another.
    fb::Transaction lote(x.db);
    // A transaction of its own, left open on purpose. The uncommitted update keeps the row of
    // batch 3 locked, and that lock lasts while the list is read.
    lote.StartTransaction();
    x.db.ExecuteImmediate(QStringLiteral("UPDATE X000_0_IMPXML SET ATIVA = 1 WHERE CODIGO = 3"), &lote);
    fb::ConnectParams p;
    p.databaseName = t.armazem.Caminho();
    p.password = QStringLiteral("masterkey");
    fb::Database outro(p);
    // A second connection to the same database file, to stand for another program running an
    // import.
    outro.Open();
    // Runs in the default transaction of this connection and is not committed, so batch 5 stays
    // held until the rollback at the end. Committing here would release the row.
    outro.ExecuteImmediate(QStringLiteral("UPDATE X000_0_IMPXML SET ATIVA = 2 WHERE CODIGO = 5"));
    ui::DBGrid* grade = GradeDePagina(w, QStringLiteral("DBGrid1"), x.CsImportacoes());
    // Batch 4 has no connection recorded and nobody holding it, and counts as interrupted like
    // batch 2. Batches 3 and 5 are both under way, though one is held by this connection and the
    // other by a second one.
    EXPECT_EQ(LinhasDaGrade(grade, {"CODIGO", "DESCRICAO", "SITUACAO"}),
              (QStringList{"1|LOTE A|CONCLUIDA", "2|CORTADO|INTERROMPIDA", "3|RODANDO|EM ANDAMENTO",
                           "4|SEM CONEXAO|INTERROMPIDA", "5|OUTRO PROGRAMA|EM ANDAMENTO"}));
    x.LiberaGrade(grade);
    // Both holds are rolled back, so ATIVA keeps no trace of them, and the second connection is
    // closed after its transaction has ended.
    lote.Rollback();
    outro.DefaultTransaction().Rollback();
    outro.Close();
}

// A batch whose note was carried into the audit is refused, with the
// store's reason, and stays whole.
TEST(ImportWindowBatches, ABatchWithATransferredNoteIsRefused) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    // The audit table is made before Prepara, so the window is prepared over a store that already
    // has it. The two columns are all this test fills in.
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("CREATE TABLE AUD_ENT000_NOTAS (CODIGO INTEGER, CODIGONFE INTEGER);\n"));
    ASSERT_TRUE(w.Prepara());
    const QString a = t.armazem.pasta.file(QStringLiteral("a"));
    GravaArquivo(a + "/n1.xml", NotaAutorizada(1));
    Importa(t, a, QStringLiteral("LOTE A"));
    // The note carried into the audit, as the transfer does it.
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("INSERT INTO AUD_ENT000_NOTAS VALUES (1, 1);\n"));
    // Drops what the import asked and said, so that the count of messages below is that of the
    // deletion alone.
    t.dialogos().clear();
    t.dialogos().answerYes().answerYes();
    // Takes the code of the batch directly, so no grid is needed. Both questions are answered Yes,
    // so what stops the deletion is the transferred note and not the user.
    w.ExcluiImportacao(QStringLiteral("1"));
    ASSERT_EQ(t.dialogos().messages().size(), 1);
    // The message must name the note that stands in the way, here the one with CODIGONFE 1, and
    // not just report a failure.
    EXPECT_TRUE(t.dialogos().messages()[0].contains(QStringLiteral("notas já transferidas para a auditoria (CODIGONFE 1)")))
        << t.dialogos().messages()[0].toStdString();
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X001_IDE")), QStringList{"1"});
}

// ======================================================= files without key

// A note's file whose infNFe has no Id: the import stores its row without key.
const QByteArray kNotaSemId = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe>"
                              "<infNFe versao=\"4.00\"><ide><nNF>7</nNF></ide></infNFe></NFe></nfeProc>";

// Five rows without key are set against six files on disk. A file may go when a row names it and
// it holds a note without key; each of the other files breaks one of these conditions and must
// stay.
TEST(ImportWindowBatches, FilesWithoutKeyGoOnlyAfterTheNumberIsTypedBack) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    TFrPergunta pergunta;
    // The question is reached through a global pointer to a local object, which the last line of
    // the test sets back to null.
    FrPergunta = &pergunta;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("semchave"));
    // Three files with the same content, but b.xml gets no row below. It must survive even though
    // it has no key, because the deletion goes by the rows listed and not by the folder.
    for (const char* nome : {"a.xml", "b.xml", "c.xml"}) GravaArquivo(pasta + QLatin1Char('/') + QLatin1String(nome), kNotaSemId);
    // A note with its key where a row without key names the file.
    GravaArquivo(pasta + QStringLiteral("/d.xml"), NotaAutorizada(4));
    // Two files the stored "?" path stands for: only the one without key is the row's.
    const QString estranha = pasta + QString::fromUtf8(u8"/nfe Ω pasta 😀");
    GravaArquivo(estranha + QString::fromUtf8(u8"/sem Ω.xml"), NotaAutorizada(5));
    // The stored name with a question mark fits both files here. Taking the first that fits could
    // delete a note that has its key, so the content has to decide.
    GravaArquivo(estranha + QString::fromUtf8(u8"/sem Ж.xml"), kNotaSemId);
    // Rows of an older import, without key; the second file no longer there.
    const QString linha = QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, CODIGOIMP) "
                                         "VALUES (%1, '%2', '%3', '', 1);\n");
    // The first arg fills %1 with the code, and the second call fills %2 and %3 in one pass, so a
    // percent sign in the path is not taken for a place marker.
    ExecutaScript(t.armazem.Caminho(), linha.arg(1).arg(N(pasta), "a.xml") + linha.arg(2).arg(N(pasta), "sumiu.xml") +
                                           linha.arg(3).arg(N(pasta), "c.xml") +
                                           linha.arg(4).arg(N(pasta + "/nfe ? pasta ?"), "sem ?.xml") +
                                           linha.arg(5).arg(N(pasta), "d.xml"));
    ui::DBGrid* grade = GradeDePagina(w, QStringLiteral("DBGrid21"), t.armazem.xml->AbreXmlImpComIdNulo());
    // All five rows are listed, including the one for d.xml, whose file does hold a key: the list
    // goes by what the row has stored, and the file is looked at when it is about to be deleted.
    ASSERT_EQ(grade->dataSource()->DataSet()->RecordCount(), 5);
    // Reads the disk anew on each call. QDir::Files leaves subfolders out, so the inner folder is
    // listed by itself and its files come after those of the outer one.
    const auto naPasta = [&] {
        return QDir(pasta).entryList(QDir::Files) + QDir(estranha).entryList(QDir::Files);
    };

    // Esc at the confirmation: every file stays.
    RespondeAltoRisco(pergunta, false);
    w.Button47Click();
    // The number of rows and the first file are in the question, so the user can see what the
    // confirmation covers. The five counts the rows, also those whose file will not be deleted in
    // the end.
    EXPECT_TRUE(pergunta.Memo1->toPlainText().contains(
        QStringLiteral("exclui do disco os 5 arquivos xml sem chave de acesso listados, a começar por ") + N(pasta + "/a.xml") +
        QStringLiteral("?")))
        << pergunta.Memo1->toPlainText().toStdString();
    auto* memo = w.findChild<QPlainTextEdit*>(QStringLiteral("Memo21"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("nenhum arquivo excluído"));
    const QStringList todos{"a.xml", "b.xml", "c.xml", "d.xml", QString::fromUtf8(u8"sem Ω.xml"), QString::fromUtf8(u8"sem Ж.xml")};
    EXPECT_EQ(naPasta(), todos);

    // Confirmed: the missing file is named and passed over (No to stopping).
    RespondeAltoRisco(pergunta, true);
    // This one answer belongs to the question about sumiu.xml. No means go on, and the rows after
    // it are still handled.
    t.dialogos().answerNo();
    w.Button47Click();
    EXPECT_EQ(t.dialogos().questions(),
              QStringList{QStringLiteral("arquivos [") + N(pasta + "/sumiu.xml") + QStringLiteral("] nãO encontrado.\nPára por aqui?")});
    // The whole text is compared, so the line left by the refused run must be gone. There is one
    // line per row, in the order of the codes 1 to 5; the fourth names the file found on disk and
    // not the stored name with the question mark.
    EXPECT_EQ(memo->toPlainText().toStdString(),
              QStringList({QStringLiteral("excluído: ") + N(pasta + "/a.xml"),
                           QStringLiteral("não encontrado: ") + N(pasta + "/sumiu.xml"),
                           QStringLiteral("excluído: ") + N(pasta + "/c.xml"),
                           QStringLiteral("excluído: ") + N(estranha + QString::fromUtf8(u8"/sem Ж.xml")),
                           QStringLiteral("não excluído, o arquivo não é o da linha (outra nota ou nenhuma): ") +
                               N(pasta + "/d.xml")})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    // Of the six files a.xml, c.xml and the keyless one in the inner folder are gone. Left are
    // b.xml, which no row names, and the two that hold a note with a key.
    EXPECT_EQ(naPasta(), (QStringList{"b.xml", "d.xml", QString::fromUtf8(u8"sem Ω.xml")}));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"5"}) << "the rows stay";
    FrPergunta = nullptr;
}

// ================================================================ folders

// A recorded folder with an apostrophe is replaced by another; the SQL
// shown doubles the apostrophe; the file-names page is refilled whatever
// the last answer.
TEST(ImportWindowBatches, AFolderWithAnApostropheIsReplaced) {
    // The window is driven twice through the same questions, first refusing at the last one and
    // then accepting, so the second run also shows that the first left the folder as it was.
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString antiga = t.armazem.pasta.file(QStringLiteral("d'agua"));
    const QString nova = t.armazem.pasta.file(QStringLiteral("nova"));
    QDir().mkpath(antiga);
    QDir().mkpath(nova);
    // A single arg replaces every %1, so two rows share the old folder. The apostrophe is doubled
    // here too, or the literal would end inside the folder name. The third row has another folder
    // and must not change.
    ExecutaScript(t.armazem.Caminho(),
                  QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, CODIGOIMP) VALUES (1, '%1', 'a.xml', 'K1', 1);\n"
                                 "INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, CODIGOIMP) VALUES (2, '%1', 'b.xml', 'K2', 1);\n"
                                 "INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, CODIGOIMP) VALUES (3, '/outra', 'c.xml', 'K3', 1);\n")
                      .arg(N(antiga).replace(QLatin1Char('\''), QStringLiteral("''"))));
    ui::DBGrid* grade = GradeDePagina(w, QStringLiteral("DBGrid24"), t.armazem.xml->CsNomesArqImportados(QString(), QString()));
    // The current row is one of the old folder, the name that the first question has to show.
    ASSERT_EQ(grade->dataSource()->DataSet()->FieldByName(QStringLiteral("PATHARQ")).AsString(), N(antiga));
    int recargas = 0;
    // Stands in for the refill of the page, so the test can count how often the window asks for
    // it.
    w.MostraNomesArquivos = [&recargas] { ++recargas; };

    // The exact text that must be shown. The condition has the apostrophe doubled, while the
    // questions that name the folder show it as it is on disk.
    const QString comando = QStringLiteral("UPDATE X000_ARQXML\nSET PATHARQ = '") + N(nova) +
                            QStringLiteral("'\nWHERE PATHARQ = '") + N(antiga).replace(QLatin1Char('\''), QStringLiteral("''")) +
                            QStringLiteral("'");
    // Declined at the last question: nothing changes, the page is refilled.
    t.dialogos().answerYes().answerFolder(nova).answerYes().answerNo();
    w.Button52Click();
    EXPECT_EQ(t.dialogos().questions().last(), comando + QStringLiteral("?"));
    EXPECT_EQ(recargas, 1);
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML WHERE PATHARQ = '") +
                       N(antiga).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("'")),
              QStringList{"2"});

    t.dialogos().clear();
    t.dialogos().answerYes().answerFolder(nova).answerYes().answerYes();
    w.Button52Click();
    // Picking a folder is not counted as a question, so three are expected where four answers were
    // given.
    EXPECT_EQ(t.dialogos().questions(),
              (QStringList{QStringLiteral("substiuir o nome do diretorio [") + N(antiga) + QStringLiteral("] por outro?"),
                           QStringLiteral("substituir o diretorio\n") + N(antiga) + QStringLiteral(" pelo diretorio\n") + N(nova) +
                               QStringLiteral("?"),
                           comando + QStringLiteral("?")}));
    EXPECT_TRUE(t.dialogos().messages().isEmpty()) << t.dialogos().messages().join(" / ").toStdString();
    // One refill for the refused run and one for the accepted one.
    EXPECT_EQ(recargas, 2);
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIGONFE, PATHARQ FROM X000_ARQXML ORDER BY 1")),
              (QStringList{"1|" + N(nova), "2|" + N(nova), "3|/outra"}));
    t.armazem.xml->LiberaGrade(grade);
}

// ================================================================ search

// Two folders of 2 and 3 XML files: one question, 7 rows numbered 1 to 7
// (a folder row before the files of each folder), the counter at 5, and the
// tabs filled: one file imported by folder and name, one copy of an
// imported note found by its key, three not imported.
TEST(ImportWindowSearch, TwoFoldersGiveSevenRowsAndFilledTabs) {
    // The five files are chosen so that each way of being judged occurs: by folder and name, by
    // key alone, and not imported with or without a protocol.
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString um = t.armazem.pasta.file(QStringLiteral("busca/um"));
    const QString dois = t.armazem.pasta.file(QStringLiteral("busca/dois"));
    GravaArquivo(um + "/a1.xml", NotaAutorizada(1));
    GravaArquivo(um + "/a2.xml", NotaAutorizada(2));
    GravaArquivo(dois + "/b1.xml", NotaAutorizada(3));
    GravaArquivo(dois + "/b2.xml", NotaAutorizada(1));  // a copy of a1's note elsewhere
    // The extension in upper case must be found as well, and the text file beside it must not be
    // counted.
    GravaArquivo(dois + "/b3.XML", NfeSemProtocolo(4));
    GravaArquivo(dois + "/leia.txt", "texto");
    // Only a1.xml was imported.
    const QString importada = t.armazem.pasta.file(QStringLiteral("importada"));
    GravaArquivo(importada + "/a1.xml", NotaAutorizada(1));
    Importa(t, importada, QStringLiteral("LOTE"));
    // The note was imported from a third folder, and its row is then moved to the first one. There
    // is one row in the table, so no condition is needed. After this a1.xml matches by folder and
    // name, while b2.xml can match by its key alone.
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("UPDATE X000_ARQXML SET PATHARQ = '%1'").arg(N(um)));

    w.MostraPaginaPrincipal();
    w.Button85->click();
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet11);
    t.dialogos().clear();
    // The first folder is picked again at the third click, to check that it is not listed twice
    // and its files not counted twice.
    t.dialogos().answerFolder(um).answerFolder(dois).answerFolder(um);
    w.Button86->click();
    w.Button86->click();
    w.Button86->click();
    EXPECT_EQ(Itens(w.ListBox5), (QStringList{N(um), N(dois)})) << "a folder chosen twice is listed once";

    // One answer for two folders: a question put per folder would find no second answer queued.
    t.dialogos().answerYes();
    w.Button88->click();
    EXPECT_EQ(t.dialogos().questions().size(), 1) << "one question for the whole search";
    EXPECT_EQ(t.dialogos().messages().last(), QStringLiteral("operação concluída"));
    // Two numberings run side by side. CODIGO counts folder rows and files from 1 to 7, while the
    // number in the text counts files alone and goes on across folders, so b1.xml is file 000003
    // in row 5. The last three columns are empty in every row.
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIGO, TEXTO, DIR, NOME_ARQ, ID, CODIMPORTA, COD_REGISTRO FROM "
                                      "X901_COMP_XML_ENCONT ORDER BY CODIGO")),
              (QStringList{"1|encontrados 2 em " + N(um) + "|" + N(um) + "|encontrados 2 em " + N(um) + "|||",
                           "2|000001 -> a1.xml|" + N(um) + "|000001 -> a1.xml|||",
                           "3|000002 -> a2.xml|" + N(um) + "|000002 -> a2.xml|||",
                           "4|encontrados 3 em " + N(dois) + "|" + N(dois) + "|encontrados 3 em " + N(dois) + "|||",
                           "5|000003 -> b1.xml|" + N(dois) + "|000003 -> b1.xml|||",
                           "6|000004 -> b2.xml|" + N(dois) + "|000004 -> b2.xml|||",
                           "7|000005 -> b3.XML|" + N(dois) + "|000005 -> b3.XML|||"}));
    // Counts files, 2 and 3, and not the 7 rows.
    EXPECT_EQ(w.Label71->text(), QStringLiteral("5"));
    EXPECT_EQ(Itens(w.ListBox9), (QStringList{"encontrados 2 em " + N(um), "encontrados 3 em " + N(dois)}));
    EXPECT_EQ(Itens(w.ListBox10).size(), 5);
    EXPECT_EQ(Itens(w.ListBox6), (QStringList{N(um + "/a1.xml"), N(dois + "/b2.xml")}));
    // ListBox7 has the names and ListBox8 the folders of the files not imported, line by line:
    // a2.xml belongs to the first folder, b1.xml and b3.XML to the second. A file left out of one
    // list would shift the pairs.
    EXPECT_EQ(Itens(w.ListBox7), (QStringList{"a2.xml", "b1.xml", "b3.XML"}));
    EXPECT_EQ(Itens(w.ListBox8), (QStringList{N(um), N(dois), N(dois)}));
    // One row per folder. For the second the numbers read 3 found, 1 imported and 2 not, which
    // adds up with the lists above.
    ASSERT_EQ(w.DBGrid36->rowCount(), 2);
    EXPECT_EQ(w.DBGrid36->item(1, 0)->text(), N(dois));
    EXPECT_EQ(w.DBGrid36->item(1, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(w.DBGrid36->item(1, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(w.DBGrid36->item(1, 3)->text(), QStringLiteral("2"));

    // A second search starts the keys again; No records nothing.
    t.dialogos().answerNo();
    w.Button88->click();
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X901_COMP_XML_ENCONT")), QStringList{"7"})
        << "declined: the last search's rows stay";
    EXPECT_EQ(Itens(w.ListBox7).size(), 3) << "the tabs are filled all the same";
    t.dialogos().answerYes();
    w.Button88->click();
    // If the keys had gone on from the last search they would run up to 14. From 1 to 7 means the
    // old rows made way for the new ones.
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT MIN(CODIGO), MAX(CODIGO) FROM X901_COMP_XML_ENCONT")), QStringList{"1|7"});
}

// A row without key stored under a "?" path names its file on disk as
// imported; the other file its path stands for is not.
TEST(ImportWindowSearch, AFileStoredUnderAQuestionMarkPathIsTheImportedOne) {
    // The row has no key to compare, so it can point to its file through the stored path alone,
    // and that path fits both files of the folder.
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QString::fromUtf8(u8"busca/nfe Ω pasta 😀"));
    GravaArquivo(pasta + QString::fromUtf8(u8"/sem Ω.xml"), NotaAutorizada(5));
    GravaArquivo(pasta + QString::fromUtf8(u8"/sem Ж.xml"), kNotaSemId);
    // The question marks stand in the folder and in the file name, so both parts have to be
    // matched against the disk. The empty key says that the file looked for holds a note without
    // one.
    ExecutaScript(t.armazem.Caminho(),
                  QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, CODIGOIMP) "
                                 "VALUES (1, '%1', 'sem ?.xml', '', 1);\n")
                      .arg(N(t.armazem.pasta.file(QStringLiteral("busca/nfe ? pasta ?")))));
    w.MostraPaginaPrincipal();
    w.Button85->click();
    t.dialogos().clear();
    t.dialogos().answerFolder(pasta);
    w.Button86->click();
    // Refusing to record is enough here, since the lists checked below are filled all the same.
    t.dialogos().answerNo();
    w.Button88->click();
    // The path shown is that of the file on disk, with its real characters, and not the stored
    // one.
    EXPECT_EQ(Itens(w.ListBox6), QStringList{N(pasta + QString::fromUtf8(u8"/sem Ж.xml"))});
    // This file also fits the stored name, but its note has a key and the row has none, so it
    // counts as not imported.
    EXPECT_EQ(Itens(w.ListBox7), QStringList{QString::fromUtf8(u8"sem Ω.xml")});
}
