// The Vorn report window offscreen, on a new application database in a
// temporary folder: the checked import of an aligned text, the result pages
// with their totals and double clicks, the exports, the name checks, the
// substitution pairs and the main window's launcher.

#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "ModelosBanco.h"
#include "OutrosProgramas.h"
#include "TestSupport.h"
#include "CorpusSupport.h"
#include "common/CadastroPagina.h"
#include "common/IniAplicacao.h"
#include "app/TFrInicial.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/vorn/ImportacaoItensVorn.h"
#include "imports/vorn/TFrImportaRelatVorn.h"
#include "ini/IniFile.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Drives the report window through its own buttons and boxes, with scripted answers in place of
// dialogs, and checks the rows in a real Firebird table, the texts shown and the files written.
// The JanelaVorn fixture builds a fresh folder, database, settings file and window for a test;
// TotaisVorn adds five stored rows for the result pages. A test queues its answers, clicks, and
// then reads the messages, the questions or ResumoImportacao, which are ready because the click
// returns after the import has ended. Where the window alone can't bring about a state, such as a
// killed run or a row held by another writer, a test starts a second process or runs
// ImportacaoItensVorn directly. The fixture replaces program-wide pointers and a message handler,
// so its teardown has to put them back.
QByteArray Le(const QString& arquivo) {
    QFile f(arquivo);
    // A file that can't be opened gives this marker rather than an empty array, so that in a
    // comparison a missing output differs from an empty one.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<sem arquivo>");
    return f.readAll();
}

QString Fixture(const char* nome) { return testsupport::fixturePath(QStringLiteral("vorn/") + QLatin1String(nome)); }

// The order here is the order of the fields in the expected row texts. The test that uses it puts
// CODIGO before and CONTROLE after these 20 names, so an expected row has 22 parts between its
// bars. A column added or moved here shifts the parts of both expected rows.
const char* kColunas = "ID, FOLHA, DATA, CFOP, NUMDOC, NCM, COD_PROD, ITEM, DESCRICAO, VLITEM, VLDESCONTO, BCICMS, "
                       "ALIQUTIL, ICMSINF, BCICMSCOR, REDBC, VLREDBC, ALIQCOR, ICMSCALC, DIFERENCA";

// The window reaches its database and settings through the globals dmarquivosapl and IniAplicacao,
// not through arguments. The fixture therefore owns the real objects and lends their addresses to
// those globals for the length of one test.
class JanelaVorn : public ::testing::Test {
protected:
    // The order matters. The folder comes first because the database and the settings file lie in
    // it, and the dialog scope stands before the window exists, so that no question opens for
    // real. Both globals are set before PreparaForm, which fills the name boxes from the settings.
    // A failed ASSERT here keeps the test body from running, but TearDown still runs.
    void SetUp() override {
        programa = std::make_unique<testsupport::ProgramFolder>();
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAplicacaoModelo(programa->path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = programa->file(QStringLiteral("APL.GDB"));
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Open();
        // This transaction stays open for the whole test and Linhas reads through it. An import
        // run on its own connection commits later than this start, so the transaction has to see
        // what others commit meanwhile; one with a fixed snapshot would go on counting the old
        // rows.
        db.DefaultTransaction().StartTransaction();
        dm = std::make_unique<Tdmarquivosapl>();
        dm->AtribuiDb(&db, &db.DefaultTransaction());
        dmarquivosapl = dm.get();
        iniAnterior = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(programa->file(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
        // Refused lines are shown by a message window that takes a list. This handler records the
        // message and its lines in relatos instead. It captures the fixture, so the previous
        // handler, returned here, must be back in place before the fixture goes.
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
        janela = std::make_unique<TFrImportaRelatVorn>();
        janela->PreparaForm();
    }
    // Undoes SetUp from the window backwards: the window goes while the data module whose queries
    // its grids show still exists, and the data module goes before the database closes. The folder
    // is last, because the open database file lies in it. The connection is tested first, since
    // SetUp may have stopped before opening it.
    void TearDown() override {
        janela.reset();
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        IniAplicacao = iniAnterior;
        dmarquivosapl = nullptr;
        dm.reset();
        if (db.Connected()) {
            if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
            db.Close();
        }
        escopo.reset();
        programa.reset();
    }
    // The commit is what lets an import on another connection see the change, for example the
    // DELETE between two cases. Being a retaining commit, it leaves the transaction usable by the
    // queries that follow.
    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    // Every row of a query, its columns' texts joined by '|' (NULL as "<null>").
    QStringList Linhas(const QString& sql) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            // AsString gives the program's own display form, so expected rows hold 05/01/2011 and
            // 1,7, not the forms used in SQL. The NULL marker keeps an unset column apart from an
            // empty text.
            for (int i = 0; i < q.FieldCount(); ++i)
                l << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    int Conta() { return Linhas(QStringLiteral("SELECT COUNT(*) FROM AX001_ITEMS_MOV")).value(0).toInt(); }
    // Reads the grid's own query, so the result shows the order and the filter the user would see.
    // The walk leaves the cursor past the last row: a test that then acts on a current row has to
    // place it again. A grid without an open query gives the marker text, which no expected list
    // contains.
    static QStringList Grade(ui::DBGrid* g, const char* campo) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return {QStringLiteral("<sem consulta>")};
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QLatin1String(campo)).AsString();
        return r;
    }
    // Imports a copy of a file through the window's button, answering Yes.
    void Importa(const QString& origem) {
        // QFile::copy doesn't overwrite, so the copy of an earlier call is removed first. The
        // import reads the name in Edit2, the destination of the preparing passes. One Yes is
        // queued, for the question whether to import; a test that expects a second question queues
        // its answers itself. A failed ASSERT leaves this helper alone, and the calling test goes
        // on.
        const QString copia = programa->file(QStringLiteral("importar.txt"));
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(origem, copia));
        janela->Edit2->setText(copia);
        dialogos.answerYes();
        janela->Button3->click();
    }

    // One call of the message window with a list: the heading text, which also carries warnings
    // about the file, and the refused lines below it.
    struct Relato {
        QString mensagem;
        QStringList linhas;
    };
    std::unique_ptr<testsupport::ProgramFolder> programa;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database db;
    std::unique_ptr<Tdmarquivosapl> dm;
    std::unique_ptr<ini::IniFile> ini;
    // Borrowed, not owned: the pointer that was in IniAplicacao before SetUp, kept so that
    // TearDown can put it back.
    ini::IniFile* iniAnterior = nullptr;
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    std::unique_ptr<TFrImportaRelatVorn> janela;
};

// ==================================================================== import

TEST_F(JanelaVorn, ImportsEveryColumnOfTheAlignedTextFromItsOwnField) {
    Importa(Fixture("alinhado.txt"));
    const QString d60 = QStringLiteral("ARROZ AGULHINHA TIPO 1 LONGO FINO PACOTE 5KG MARCA BOA SAFRA");
    // CODIGO isn't in the report: on the fresh table the import numbers the rows 1 and 2. CONTROLE
    // isn't filled by the import, hence the NULL at the end. NCM 09012100 keeps its leading zero,
    // so it has to be handled as text.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, ") + QLatin1String(kColunas) +
                     QStringLiteral(", CONTROLE FROM AX001_ITEMS_MOV ORDER BY ID")),
              (QStringList{QStringLiteral("1|1|1|05/01/2011|5102|123456|10063011|1001|1|") + d60 +
                               QStringLiteral("|10|0|10|17|1,7|10|0|0|17|0|-1,7|<null>"),
                           QStringLiteral("2|2|2|03/02/2011|6102|123458|09012100|2002|12|CAFE D'OURO 500G|1234,56|0|"
                                          "1234,56|17|209,88|1234,56|0|0|17|209,88|0|<null>")}));
    // The exact amounts, at the column's three places.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CAST(VLITEM AS VARCHAR(20)), CAST(DIFERENCA AS VARCHAR(20)) "
                                    "FROM AX001_ITEMS_MOV WHERE ID = 1")),
              QStringList{QStringLiteral("10.000|-1.700")});
    // Blank lines count as read: 3 read are 2 imported, 1 blank and 0 refused, the same four
    // figures the message below lists.
    EXPECT_EQ(janela->ResumoImportacao.lidas, 3);
    EXPECT_EQ(janela->ResumoImportacao.importadas, 2);
    EXPECT_EQ(janela->ResumoImportacao.brancas, 1);
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(dialogos.messages()[0],
              QStringLiteral("concluído\nlinhas lidas: 3\nlinhas importadas: 2\nlinhas em branco ignoradas: 1\n"
                             "linhas recusadas: 0"));
    EXPECT_TRUE(dialogos.questions()[0].startsWith(QStringLiteral("importa o arquivo txt \n[")));
    // The window isn't shown in this test, so isVisible would be false for these two whatever the
    // import did. isHidden tells whether the controls themselves were hidden again after the run.
    EXPECT_TRUE(janela->Label3->isHidden());
    EXPECT_TRUE(janela->ButtonCancela->isHidden());

}

// The aligned text with its lines ended by CR alone, or by LF, CR and CR LF in
// turn: each line read as one, the same rows as with CR LF.
TEST_F(JanelaVorn, EveryLineEndOfTheAlignedTextEndsOneLine) {
    // Reduces the fixture to bare line contents, whichever end its lines have: the empty piece
    // after a final LF is dropped and a CR left by the split is cut off. The count of 3 below
    // stops the test if the fixture's shape changes.
    QList<QByteArray> linhas = Le(Fixture("alinhado.txt")).split('\n');
    if (linhas.last().isEmpty()) linhas.removeLast();
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    ASSERT_EQ(linhas.size(), 3);
    const std::pair<const char*, QList<QByteArray>> variantes[] = {
        {"cr", {"\r"}}, {"mistura", {"\n", "\r", "\r\n"}}};
    for (const auto& [nome, fins] : variantes) {
        SCOPED_TRACE(nome);
        // Without the emptied table the second variant would find its lines already stored, and
        // the window would ask about a replacement for which no answer is queued.
        Sql(QStringLiteral("DELETE FROM AX001_ITEMS_MOV"));
        dialogos.clear();
        const QString arquivo = programa->file(QStringLiteral("fins.txt"));
        {
            // The inner block closes the file, and so writes out its buffer, before Importa copies
            // it.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (qsizetype i = 0; i < linhas.size(); ++i) f.write(linhas.at(i) + fins.at(i % fins.size()));
        }
        Importa(arquivo);
        EXPECT_EQ(janela->ResumoImportacao.lidas, 3);
        EXPECT_EQ(janela->ResumoImportacao.importadas, 2);
        EXPECT_EQ(Linhas(QStringLiteral("SELECT NUMDOC FROM AX001_ITEMS_MOV ORDER BY ID")),
                  (QStringList{"123456", "123458"}));
    }
}

// A report whose last line has no end says so in the window's message with
// the line's number, whatever ends its other lines; the line is checked as
// any line: whole, it goes in; cut short of its width, the file is refused.
TEST_F(JanelaVorn, ALastLineWithoutItsEndIsNamedInTheMessageWhetherTheFileGoesInOrNot) {
    QList<QByteArray> linhas = Le(Fixture("alinhado.txt")).split('\n');
    if (linhas.last().isEmpty()) linhas.removeLast();
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    ASSERT_EQ(linhas.size(), 3);
    // The last line is taken out so that the loop writes the first two with the case's end, while
    // the case itself decides the exact bytes of the third.
    const QByteArray ultima = linhas.takeLast();
    const QString aviso = QStringLiteral("linha 3: última linha sem fim de linha: o arquivo pode estar cortado");
    const struct {
        const char* nome;
        QByteArray fim;
        QByteArray ultima;
        bool semFim;
        int importadas;
    } casos[] = {
        {"whole, CR LF", "\r\n", ultima, true, 2},
        {"whole, LF", "\n", ultima, true, 2},
        {"cut short of its width, CR", "\r", ultima.left(300), true, 0},
        {"ended", "\r\n", ultima + "\r\n", false, 2},
        {"blanks without an end after it", "\n", ultima + "\n  ", false, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AX001_ITEMS_MOV"));
        dialogos.clear();
        relatos.clear();
        const QString arquivo = programa->file(QStringLiteral("cortado.txt"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const QByteArray& l : linhas) f.write(l + c.fim);
            f.write(c.ultima);
        }
        Importa(arquivo);
        EXPECT_EQ(janela->ResumoImportacao.importadas, c.importadas);
        EXPECT_EQ(Conta(), c.importadas);
        QString mostrada;
        // The warning travels by two routes. An import that stored something ends in a plain
        // message dialog, a refused file in the message window with a list, where the warning
        // stands in the heading and not among the refused lines.
        if (c.importadas > 0) {
            ASSERT_EQ(dialogos.messages().size(), 1);
            mostrada = dialogos.messages()[0];
        } else {
            ASSERT_EQ(relatos.size(), 1u);
            mostrada = relatos[0].mensagem;
            EXPECT_EQ(relatos[0].linhas, QStringList{QStringLiteral("linha 3: largura de 300 colunas, não 352")});
        }
        // The message is split into lines so that the warning has to be a line of its own, not a
        // part of some other text.
        EXPECT_EQ(mostrada.split(QLatin1Char('\n')).contains(aviso), c.semFim) << mostrada.toStdString();
    }
}

// A report written in UTF-8, with its mark or without, goes in with its
// descriptions in their characters and its columns where they belong, and
// the message says how it was read; one in the Windows code page says
// nothing of it.
TEST_F(JanelaVorn, AReportWrittenInUtf8GoesInInItsCharactersAndTheMessageSaysSo) {
    // Decoded to characters first, so that the replacement below counts characters and each case
    // can then be encoded in its own way from one text.
    QString texto = text::Cp1252::decode(Le(Fixture("alinhado.txt")));
    // The replacement changes every occurrence, so there has to be just one. Both texts have 22
    // characters, but É, Ç and Ã take two bytes each in UTF-8, which makes 25 bytes. A width
    // checked on bytes would refuse that line with 355 columns instead of 352.
    ASSERT_EQ(texto.count(QStringLiteral("ARROZ AGULHINHA TIPO 1")), 1);
    // As many characters, so that every column stays in place.
    texto.replace(QStringLiteral("ARROZ AGULHINHA TIPO 1"), QStringLiteral("JOSÉ DA CONCEIÇÃO     "));
    const int linha = int(texto.left(texto.indexOf(QStringLiteral("JOSÉ"))).count(QLatin1Char('\n'))) + 1;
    const QString utf8 = QStringLiteral("o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
                                        "como UTF-8");
    // The blanks after the last line end count as a fourth line read. That gives 4 read, 2 blank
    // and 2 imported, and no warning of a cut line.
    const struct {
        const char* nome;
        QByteArray bytes;
        int lidas;     // blank lines among them: lidas - 2
        QString dito;  // the last line of the message, empty when nothing is said
    } casos[] = {
        {"Windows-1252", text::Cp1252::encode(texto), 3, QString()},
        {"UTF-8", texto.toUtf8(), 3, QStringLiteral("linha %1: ").arg(linha) + utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + texto.toUtf8(), 3, QStringLiteral("linha 1: ") + utf8},
        // blanks after the last line end are no line cut
        {"UTF-8, blanks without their end", texto.toUtf8() + "  ", 4, QStringLiteral("linha %1: ").arg(linha) + utf8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AX001_ITEMS_MOV"));
        dialogos.clear();
        const QString arquivo = programa->file(QStringLiteral("utf8.txt"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        Importa(arquivo);
        EXPECT_EQ(janela->ResumoImportacao.importadas, 2);
        // Six blanks stand after the name: five that pad it to 22 characters and the one that was
        // there before LONGO. VLITEM is read along with it because a shift of the columns would
        // show there first.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCRICAO, VLITEM FROM AX001_ITEMS_MOV WHERE ID = 1")),
                  QStringList{QStringLiteral("JOSÉ DA CONCEIÇÃO      LONGO FINO PACOTE 5KG MARCA BOA SAFRA|10")});
        ASSERT_EQ(dialogos.messages().size(), 1);
        const QString esperada =
            QStringLiteral("concluído\nlinhas lidas: %1\nlinhas importadas: 2\nlinhas em branco ignoradas: %2\n"
                           "linhas recusadas: 0")
                .arg(c.lidas)
                .arg(c.lidas - 2);
        EXPECT_EQ(dialogos.messages()[0], c.dito.isEmpty() ? esperada : esperada + QLatin1Char('\n') + c.dito);
    }
}

// Not a test of its own: another program importing a report, holding the
// store and writing its rows, killed by the test below before it ends.
TEST(VornJanelaOutroPrograma, DISABLED_MorreImportando) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = QStringLiteral("masterkey");
    // The database name comes from the environment set by the starting test. Started without it,
    // this body stops here instead of going on with an empty name.
    ASSERT_FALSE(p.databaseName.isEmpty());
    // The reservation comes before the rows, as in a real import, so the table carries the mark of
    // a running import under the name MORTO.TXT when the process dies. The later checks look for
    // that name.
    ReservaImportacao reserva(p, QStringLiteral("AX001_ITEMS_MOV"));
    ASSERT_TRUE(reserva.Reserva(QStringLiteral("arquivo MORTO.TXT"))) << reserva.Motivo.toStdString();
    fb::Database db(p);
    db.Open();
    // Writes CODIGO 1000 to 5999, that is 5000 rows, enough to leave plenty of nodes in the
    // table's indexes. Nothing here commits them.
    db.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 6000) DO BEGIN "
                                       "INSERT INTO AX001_ITEMS_MOV (CODIGO, ID, FOLHA, ITEM) VALUES (:I, :I, :I, 1); "
                                       "I = I + 1; END END"));
    // The starting test waits for this stop and then kills the process, so neither the reservation
    // nor the connection is closed by its owner.
    testsupport::OutroPara();
}

// A program killed in the middle of an import leaves index nodes of rows
// that are no more: the window's next import says in the wait window that
// it cleans up what that run left, and afterwards the table's indexes hold
// the rows of this import alone.
TEST_F(JanelaVorn, AnImportAfterAKilledOneCleansTheTableFirstAndSaysSoInTheWaitWindow) {
    const fb::ConnectParams p = db.params();
    QStringList indices = testsupport::IndicesDaTabela(p, QStringLiteral("AX001_ITEMS_MOV"));
    ASSERT_FALSE(indices.isEmpty());
    testsupport::OutrosProgramas outros{QStringLiteral("VornJanelaOutroPrograma.DISABLED_MorreImportando")};
    QProcess& morto = outros.Inicia(QStringLiteral("morto"), p.databaseName, QString());
    ASSERT_TRUE(outros.Parado(QStringLiteral("morto"))) << morto.readAll().toStdString();
    morto.kill();
    ASSERT_TRUE(morto.waitForFinished(30000));
    // Checks the starting state: without more nodes than the two the import will add, the final
    // count of 2 would say nothing about a cleanup.
    for (const QString& i : indices) ASSERT_GT(testsupport::NosDoIndice(p, i), 2) << i.toStdString();

    // What the wait window says each time it comes up.
    struct Vigia : QObject {
        QStringList textos;
        // Notes the text at the moment of showing, because it may be changed or gone when the test
        // reads it. Returning false lets the event go on to the window, which otherwise wouldn't
        // come up as usual.
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show)
                if (auto* a = qobject_cast<TFrAguarde*>(o)) textos << a->Memo1->toPlainText();
            return false;
        }
    } vistas;
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    // The import finds its wait window through this global, so a local one with the filter is put
    // in its place. The old pointer is back before the first ASSERT below, which could leave the
    // test while the global still pointed at a local object.
    FrAguarde = &aguarde;
    aguarde.installEventFilter(&vistas);
    Importa(Fixture("alinhado.txt"));
    FrAguarde = anterior;

    EXPECT_EQ(janela->ResumoImportacao.importadas, 2) << janela->ResumoImportacao.falha.toStdString();
    ASSERT_EQ(vistas.textos.size(), 1) << vistas.textos.join('\n').toStdString();
    EXPECT_TRUE(vistas.textos[0].startsWith(
        QStringLiteral("limpando o que a importação interrompida deixou (arquivo MORTO.TXT, iniciada em ")))
        << vistas.textos[0].toStdString();
    EXPECT_FALSE(aguarde.isVisible());
    // What it said stays in the summary the window shows at the end.
    const QString resumo = janela->ResumoImportacao.Texto(QString());
    EXPECT_TRUE(resumo.contains(
        QStringLiteral("\n\nlimpando o que a importação interrompida deixou (arquivo MORTO.TXT, iniciada em ")))
        << resumo.toStdString();
    EXPECT_EQ(Conta(), 2);
    // Two stored rows give one node each in an index. A higher number would mean that nodes of the
    // killed run's rows are still there.
    for (const QString& i : indices) EXPECT_EQ(testsupport::NosDoIndice(p, i), 2) << i.toStdString();
}

// "Cancela" of the waiting window stops the cleanup a killed import left
// owed: nothing is stored, the run's summary says why, the window is down,
// and the dead run's mark stays for the window's next import, which cleans
// up and stores the file. The cancelled run is on this thread: on the
// window's worker the one small table is cleaned before a press can reach
// the button.
TEST_F(JanelaVorn, TheCleanupOfAKilledImportIsCancelledFromTheWaitingWindowAndStaysOwed) {
    const fb::ConnectParams p = db.params();
    // Leaves the mark of a dead run, under the name MORTO.TXT, without starting and killing a
    // process: here the owed cleanup matters, not the rows.
    testsupport::MarcaImportacaoMorta(p, QStringLiteral("AX001_ITEMS_MOV"));
    const QString arquivo = Fixture("alinhado.txt");
    const QString cancelada = ReservaImportacao::TextoLimpezaCancelada();
    testsupport::CancelaNaJanelaAguarde aguarde;
    {
        SCOPED_TRACE("the import whose cleanup is cancelled");
        vorn::ImportacaoItensVorn run(p, arquivo);
        run.Executa();
        ASSERT_TRUE(aguarde.Pressionado()) << "the waiting window offered no Cancela";
        EXPECT_TRUE(aguarde.Dito().contains(QStringLiteral("arquivo MORTO.TXT"))) << aguarde.Dito().toStdString();
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(run.Resumo.falha.toStdString(), cancelada.toStdString());
        EXPECT_EQ(run.Resumo.importadas, 0);
        // Cancelling the cleanup is reported as a failure with its reason in falha, not as an
        // interruption. The flag interrompida belongs to a press of "Cancela" during the import
        // proper, and the summary opens differently for the two: "importação falhou" here,
        // "importação interrompida" there.
        EXPECT_FALSE(run.Resumo.interrompida);
        EXPECT_TRUE(run.Resumo.Texto(arquivo).startsWith(QStringLiteral("importação falhou, nada foi gravado:\n") +
                                                         cancelada + QLatin1Char('\n')))
            << run.Resumo.Texto(arquivo).toStdString();
        EXPECT_EQ(Conta(), 0);
        // The mark still bears the dead run's name. Had the cancelled run removed it or put its
        // own in its place, the next import wouldn't know that a cleanup is owed.
        EXPECT_EQ(testsupport::MarcasEmCurso(p).toStdString(), "AX001_ITEMS_MOV: arquivo MORTO.TXT");
    }
    {
        SCOPED_TRACE("the next import");
        Importa(arquivo);
        EXPECT_EQ(janela->ResumoImportacao.importadas, 2) << janela->ResumoImportacao.falha.toStdString();
        EXPECT_EQ(Conta(), 2);
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(testsupport::MarcasEmCurso(p).toStdString(), "");
    }
}

// After an import killed while holding the table, a write kept open with a
// retaining commit on it never holds the next import up: it stores the
// report, its summary says the table was left unread, and its lines go in
// on an attachment that passes the killed run's rows over instead of
// cleaning them.
TEST_F(JanelaVorn, TheImportEndsAfterAKilledRunWhileAWriteIsKeptOpen) {
    const fb::ConnectParams p = db.params();
    const testsupport::ColetaDaGravacao coleta(p, QStringLiteral("AX001_ITEMS_MOV"));
    testsupport::MarcaImportacaoMorta(p, QStringLiteral("AX001_ITEMS_MOV"));
    testsupport::GravacaoAberta gravacao(p, false, QString());
    // Insert and delete in one block: the open transaction has written to the table but leaves no
    // row in it, so the count at the end is that of the import alone.
    ASSERT_TRUE(gravacao.Abre(
        QStringLiteral("EXECUTE BLOCK AS BEGIN INSERT INTO AX001_ITEMS_MOV (CODIGO, ID, FOLHA, ITEM) VALUES (-1, -1, -1, 1); "
                       "DELETE FROM AX001_ITEMS_MOV WHERE CODIGO = -1; END")));
    vorn::ResumoImportacaoVorn r;
    // The import runs while the write is still open, and the helper tells whether it ended without
    // waiting for it. The summary is copied to r because the run object lives inside the lambda.
    EXPECT_TRUE(testsupport::TerminaSemEsperarAGravacao(
        [&] {
            vorn::ImportacaoItensVorn run(p, Fixture("alinhado.txt"));
            run.Executa();
            r = run.Resumo;
        },
        gravacao))
        << "the import waits on the open write";
    gravacao.Termina();
    EXPECT_EQ(r.importadas, 2) << r.falha.toStdString();
    EXPECT_TRUE(r.limpeza.join(u'\n').contains(QStringLiteral("AX001_ITEMS_MOV: outra gravação aberta nesta tabela")))
        << r.limpeza.join(u'\n').toStdString();
    EXPECT_EQ(Conta(), 2);
    // The open write's attachment cleans dead rows; the import's, made after it, passes them over.
    EXPECT_EQ(coleta.Vistas(), (QStringList{coleta.Vista(QStringLiteral("1")), coleta.Vista(QStringLiteral("0"))}))
        << coleta.Vistas().join(u' ').toStdString();
}

// A report replaced while another program keeps one of its stored lines
// changed and not committed: the line waits for it, the wait window names
// the holder and its "Cancela" stops the run within two seconds, the
// stored lines left as they were.
TEST_F(JanelaVorn, AReplacedLineWaitingForAnotherProgramsOpenWriteNamesTheHolderAndCancelaLeavesTheTableAsItWas) {
    Importa(Fixture("alinhado.txt"));
    ASSERT_EQ(Conta(), 2);
    const QString colunas = QStringLiteral("SELECT CODIGO, ID, FOLHA, ITEM FROM AX001_ITEMS_MOV ORDER BY CODIGO");
    // CODIGO is part of this picture because a replacement gives new numbers. Rows deleted and
    // written again with the same contents would therefore still differ from it.
    const QStringList antes = Linhas(colunas);
    const fb::ConnectParams p = db.params();
    // Another transaction holds an uncommitted change to the stored line with the lowest CODIGO. A
    // replacement has to delete that line, so the run meets a row it can't touch until the holder
    // ends.
    testsupport::GravacaoPorConfirmar gravacao(p, false, QString());
    ASSERT_TRUE(gravacao.Abre(QStringLiteral(
        "UPDATE AX001_ITEMS_MOV SET CONTROLE = 1 WHERE CODIGO = (SELECT MIN(CODIGO) FROM AX001_ITEMS_MOV)")));
    // A run that never hears the press still ends, once the holder lets go.
    std::atomic<bool> terminou{false};
    std::thread salvaguarda([&] {
        // 300 waits of 50 ms give the run 15 seconds before the holder is made to let go. That
        // lies well above the 5 seconds allowed below, so a run that needed this rescue fails the
        // test instead of hanging it.
        for (int i = 0; i < 300 && !terminou.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!terminou.load()) gravacao.Libera(false);
    });
    vorn::ResumoImportacaoVorn r;
    QString dito;
    bool pressionado = false;
    QElapsedTimer relogio;
    {
        testsupport::CancelaNaJanelaAguarde aguarde;
        vorn::ImportacaoItensVorn run(p, Fixture("alinhado.txt"));
        // Set beforehand because no window stands between the user and this run: it takes the
        // place of the Yes to the replacement question.
        run.Substitui = true;
        relogio.start();
        run.Executa();
        r = run.Resumo;
        dito = aguarde.Dito();
        pressionado = aguarde.Pressionado();
        EXPECT_FALSE(aguarde.janela.isVisible());
    }
    // Taken before the join, so that the helper thread's last sleep isn't counted as time of the
    // run.
    const qint64 fim = relogio.elapsed();
    // The flag has to be set before the join, or the join would last until the 15 seconds are
    // over. No ASSERT stands between the thread's start and its join: leaving the test with the
    // thread still joinable would end the whole test program.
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
    // The run, its first second of waiting included, ends soon after the press.
    EXPECT_LT(fim, 5000);
    EXPECT_TRUE(r.interrompida) << r.falha.toStdString();
    EXPECT_EQ(r.importadas, 0);
    EXPECT_TRUE(r.Texto(QString()).startsWith(QStringLiteral("importação interrompida: nada foi gravado\n")))
        << r.Texto(QString()).toStdString();
    EXPECT_EQ(Linhas(colunas), antes);
}

// The same report again: its lines are named as already there, No keeps the
// rows as they are, Yes replaces them; a report of other lines only adds.
TEST_F(JanelaVorn, AReportImportedAgainIsRefusedOrReplacedAndNeverDoubled) {
    Importa(Fixture("alinhado.txt"));
    ASSERT_EQ(Conta(), 2);
    // CODIGO tells a kept row from a replaced one. After No the list must be the same; after Yes
    // the IDs are again 1 and 2 but the list must differ, because the rows were written anew.
    const QStringList antes = Linhas(QStringLiteral("SELECT CODIGO, ID FROM AX001_ITEMS_MOV ORDER BY CODIGO"));
    const QString pergunta = QStringLiteral("este arquivo já foi importado: 2 linhas dele já estão na tabela (mesmos ID, "
                                            "FOLHA, DATA, NUMDOC e ITEM).\n\nsubstitui os dados importados antes?");

    // Yes to the import, then No to the replacement.
    dialogos.clear();
    janela->Edit2->setText(Fixture("alinhado.txt"));
    // Answers are used in the order queued: Yes to the import itself, then No to the replacement
    // question, which comes up only when stored lines are found.
    dialogos.answerYes().answerNo();
    janela->Button3->click();
    EXPECT_EQ(dialogos.questions().value(1), pergunta) << dialogos.questions().join(" | ").toStdString();
    EXPECT_EQ(dialogos.messages(),
              QStringList{QStringLiteral("operação não concluída: nada foi importado\n\narquivo já importado: 2 linhas "
                                         "dele já estão na tabela (mesmos ID, FOLHA, DATA, NUMDOC e ITEM)")});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, ID FROM AX001_ITEMS_MOV ORDER BY CODIGO")), antes);

    dialogos.clear();
    janela->Edit2->setText(Fixture("alinhado.txt"));
    dialogos.answerYes().answerYes();
    janela->Button3->click();
    EXPECT_EQ(dialogos.questions().value(1), pergunta) << dialogos.questions().join(" | ").toStdString();
    EXPECT_TRUE(dialogos.messages().value(0).startsWith(QStringLiteral("concluído\nlinhas lidas: 3\nlinhas importadas: 2")))
        << dialogos.messages().value(0).toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ID FROM AX001_ITEMS_MOV ORDER BY ID")), (QStringList{"1", "2"}));
    EXPECT_NE(Linhas(QStringLiteral("SELECT CODIGO, ID FROM AX001_ITEMS_MOV ORDER BY CODIGO")), antes);

    // One line changed in its item number is another item: added, not asked about.
    QFile f(Fixture("alinhado.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = f.readAll().split('\n');
    f.close();
    const QString outro = programa->file(QStringLiteral("outro.txt"));
    {
        QByteArray& l = linhas[0];
        // Overwrites 15 characters from offset 105, the ITEM field, with 99 right-justified, so
        // the line keeps its width of 352. ITEM is one of the five columns that identify a line,
        // which makes this a different item.
        l.replace(105, 15, QByteArray("99").rightJustified(15, ' '));
        QByteArray todo;
        todo += l + '\n';
        QFile g(outro);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(todo);
    }
    dialogos.clear();
    Importa(outro);
    // One question, the one about importing: no stored line matches, so nothing is asked about
    // replacing. The 2 stored lines and this one make 3.
    EXPECT_EQ(dialogos.questions().size(), 1) << dialogos.questions().join(" | ").toStdString();
    EXPECT_EQ(Conta(), 3);
}

TEST_F(JanelaVorn, AFileWithBadLinesNamesEachOfThemAndWritesNothing) {
    Importa(Fixture("alinhado_com_erros.txt"));
    EXPECT_EQ(Conta(), 0);
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("linhas recusadas: nada foi gravado\n")))
        << relatos[0].mensagem.toStdString();
    ASSERT_EQ(relatos[0].linhas.size(), 3) << relatos[0].linhas.join('\n').toStdString();
    EXPECT_TRUE(relatos[0].linhas[0].startsWith(QStringLiteral("linha 2: NUMDOC com 13 caracteres")));
    EXPECT_EQ(relatos[0].linhas[1], QStringLiteral("linha 3: DATA inválida: '35/01/2011'"));
    EXPECT_EQ(relatos[0].linhas[2], QStringLiteral("linha 4: largura de 353 colunas, não 352"));
}

TEST_F(JanelaVorn, AnItemNamedTwiceInOneFileIsRefusedBeforeAnythingIsWrittenOrReplaced) {
    QFile f(Fixture("alinhado.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    f.close();
    ASSERT_GE(linhas.size(), 3);
    const QString repetido = programa->file(QStringLiteral("repetido.txt"));
    {
        QFile g(repetido);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(linhas[0] + '\n' + linhas[2] + '\n' + linhas[0] + '\n');
    }
    const QString esperada = QStringLiteral("linha 3: mesmos ID, FOLHA, DATA, NUMDOC e ITEM da linha 1");
    // Into an empty table, and over the same report stored before, where a
    // replacement would delete the first of the two lines.
    for (bool jaImportado : {false, true}) {
        SCOPED_TRACE(jaImportado);
        if (jaImportado) Importa(Fixture("alinhado.txt"));
        const QStringList antes = Linhas(QStringLiteral("SELECT CODIGO, ID, ITEM FROM AX001_ITEMS_MOV ORDER BY CODIGO"));
        relatos.clear();
        dialogos.clear();
        janela->Edit2->setText(repetido);
        // The second Yes is there to be left over. If the doubled line were looked for only after
        // the replacement question, this answer would let the replacement start, and the count of
        // one question and the unchanged rows below would fail.
        dialogos.answerYes().answerYes();
        janela->Button3->click();
        ASSERT_EQ(relatos.size(), 1u) << dialogos.messages().join(" | ").toStdString();
        EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("linhas recusadas: nada foi gravado\n")))
            << relatos[0].mensagem.toStdString();
        EXPECT_EQ(relatos[0].linhas, QStringList{esperada});
        EXPECT_EQ(dialogos.questions().size(), 1) << dialogos.questions().join(" | ").toStdString();
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, ID, ITEM FROM AX001_ITEMS_MOV ORDER BY CODIGO")), antes);
    }
}

TEST_F(JanelaVorn, ACancelledImportLeavesNothing) {
    // While the second line is about to be written, "Cancela" is pressed
    // on the window's thread; the run waits until the press has landed.
    bool visivel = false;
    // Receives the run before it starts, which is the chance to hang a function on its writing of
    // lines.
    janela->AoIniciarImportacao = [this, &visivel](vorn::ImportacaoItensVorn& imp) {
        imp.AoGravarLinha = [this, &imp, &visivel](int n) {
            if (n != 2) return;
            // The writing happens on the worker's thread, so the call is queued to the thread of
            // the window, where widgets may be touched. The lambda can use visivel by reference
            // because the test doesn't leave before the import has ended.
            QMetaObject::invokeMethod(janela.get(), [this, &visivel] {
                visivel = !janela->ButtonCancela->isHidden() && !janela->Label3->isHidden() && !janela->Button3->isEnabled();
                janela->ButtonCancela->click();
            });
            // Waits up to 500 times 10 ms, 5 seconds, for the press to set Interrompe. Without the
            // wait this short file could be finished before the queued click was handled.
            for (int i = 0; i < 500 && !imp.Interrompe; ++i) QThread::msleep(10);
        };
    };
    Importa(Fixture("alinhado.txt"));
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(janela->ResumoImportacao.interrompida);
    // The first line had already been passed when the press came, so a count of 0 shows that the
    // started import was taken back as a whole.
    EXPECT_EQ(Conta(), 0);
    EXPECT_TRUE(dialogos.messages().value(0).startsWith(QStringLiteral("importação interrompida")));
}

TEST_F(JanelaVorn, AFileThatCannotBeOpenedIsNamedAndNoQuestionMeansNothing) {
    janela->Edit2->setText(programa->file(QStringLiteral("nao_existe.txt")));
    // No leads to silence even for a missing file: the question comes first and the file is opened
    // after a Yes.
    dialogos.answerNo();
    janela->Button3->click();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    dialogos.answerYes();
    janela->Button3->click();
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("arquivo ") + programa->file(QStringLiteral("nao_existe.txt")) +
                                               QStringLiteral(" não pode ser aberto")});
}

TEST_F(JanelaVorn, EveryCorpusFilePassesThePassesAndIsRefusedByTheImport) {
    BREVANTON_REQUIRE_CORPUS(QString());
    QDirIterator it(testsupport::corpusDir(), QDir::Files, QDirIterator::Subdirectories);
    int arquivos = 0;
    const QString num = programa->file(QStringLiteral("num.txt"));
    const QString sub = programa->file(QStringLiteral("sub.txt"));
    const QString ali = programa->file(QStringLiteral("ali.txt"));
    while (it.hasNext()) {
        const QString arquivo = it.next();
        if (arquivo.endsWith(QStringLiteral("README.md"))) continue;
        SCOPED_TRACE(arquivo.toStdString());
        ++arquivos;
        const QString copia = programa->file(QStringLiteral("corpus.txt"));
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(arquivo, copia));
        // The three passes form a chain in which one's output file is the next one's input:
        // useless lines out, runs of four blanks to one, then the alignment. Each has to succeed
        // on whatever the corpus file holds.
        ASSERT_TRUE(vorn::EliminaLinhasImprestaveis(copia, num, {}));
        ASSERT_TRUE(vorn::SubstituiTextos(num, sub, {{QStringLiteral("    "), QStringLiteral(" ")}}));
        ASSERT_TRUE(vorn::AlinhaTabsLinhaFolha(sub, ali));
        // Both the untouched copy and the aligned result go through the import, because a refusal
        // has to hold before and after the passes. The table stays empty throughout, so no
        // replacement question can come up.
        for (const QString& f : {copia, ali}) {
            relatos.clear();
            dialogos.clear();
            Importa(f);
            EXPECT_EQ(Conta(), 0);
            const vorn::ResumoImportacaoVorn& r = janela->ResumoImportacao;
            EXPECT_EQ(r.importadas, 0);
            // Refused, or nothing but blank lines left to read.
            EXPECT_TRUE(!r.recusadas.isEmpty() || r.lidas == r.brancas) << f.toStdString();
        }
    }
    // Keeps the test from passing on an empty folder, where the loop would check nothing.
    EXPECT_GT(arquivos, 0);
}

// ================================================================== results

class TotaisVorn : public JanelaVorn {
protected:
    void SetUp() override {
        JanelaVorn::SetUp();
        // Two months, two products, three documents and a line without a date.
        const char* linhas[] = {
            "1, '2011-01-05', '100', 'ARROZ', 10.00, 1.70, -1.70",
            "2, '2011-01-20', '100', 'FEIJAO', 5.50, 0.94, 0",
            "3, '2011-02-03', '101', 'ARROZ', 20.00, 2.40, 0.30",
            "4, '2011-02-10', '102', 'FEIJAO', 2.25, 0.27, 0",
            "5, NULL, '102', 'ARROZ', 1.00, 0.17, 0",
        };
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO AX001_ITEMS_MOV (CODIGO, DATA, NUMDOC, DESCRICAO, VLITEM, ICMSCALC, "
                               "DIFERENCA) VALUES (") +
                QLatin1String(l) + QStringLiteral(")"));
    }
    // Like Grade, but with several columns to a row. It expects the grid's page to be open
    // already, as it uses the query without looking, and it too leaves the cursor past the last
    // row.
    static QStringList Totais(ui::DBGrid* g, const QStringList& campos) {
        QStringList r;
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const QString& c : campos) l << q->FieldByName(c).AsString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
};

TEST_F(TotaisVorn, MonthlyTotalsAndTheLinesOfAMonth) {
    janela->Button8->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet4);
    EXPECT_EQ(Totais(janela->DBGrid2, {"ANO", "MES", "TOT_VLITEM", "TOT_ICMSCALC", "TOT_DIFERENCA"}),
              (QStringList{"||1|0,17|0", "2011|1|15,5|2,64|-1,7", "2011|2|22,25|2,67|0,3"}));
    fb::Query* q = janela->DBGrid2->DataSet();
    // The double click works on the current row, and reading the totals has moved the cursor to
    // the end. First and Next bring it to the second row, January 2011.
    q->First();
    q->Next();
    janela->DBGrid2DblClick();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet5);
    EXPECT_EQ(Grade(janela->DBGrid3, "CODIGO"), (QStringList{"1", "2"}));
    janela->BitBtn5->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet4);
    // The row without a date lists every line.
    janela->DBGrid2->DataSet()->First();
    janela->DBGrid2DblClick();
    EXPECT_EQ(Grade(janela->DBGrid3, "CODIGO"), (QStringList{"1", "2", "3", "4", "5"}));
    janela->BitBtn5->click();
    janela->BitBtn4->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
    // Going back from the totals gives their query back: the grid has no data set left, and the
    // pool below counts none in use, the one of the lines page included. A page that kept its
    // query would show up there.
    EXPECT_EQ(janela->DBGrid2->DataSet(), nullptr);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

TEST_F(TotaisVorn, ProductAndDocumentTotalsAndTheirLines) {
    janela->Button20->click();
    EXPECT_EQ(Totais(janela->DBGrid4, {"DESCRICAO", "QUANT", "TOT_VLITEM", "TOT_ICMSCALC", "TOT_DIFERENCA"}),
              (QStringList{"ARROZ|3|31|4,27|-1,4", "FEIJAO|2|7,75|1,21|0"}));
    janela->DBGrid4->DataSet()->Locate(QStringLiteral("DESCRICAO"), QStringLiteral("FEIJAO"));
    janela->DBGrid4DblClick();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet8);
    EXPECT_EQ(Grade(janela->DBGrid5, "CODIGO"), (QStringList{"2", "4"}));
    janela->BitBtn9->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet7);
    janela->BitBtn8->click();

    janela->Button21->click();
    QStringList docs = Totais(janela->DBGrid6, {"NUMDOC", "QUANT", "TOT_VLITEM", "TOT_DIFERENCA"});
    // Sorted before the comparison, so the order in which the page lists the documents isn't part
    // of what is tested.
    docs.sort();
    EXPECT_EQ(docs, (QStringList{"100|2|15,5|-1,7", "101|1|20|0,3", "102|2|3,25|0"}));
    janela->DBGrid6->DataSet()->Locate(QStringLiteral("NUMDOC"), QStringLiteral("102"));
    janela->DBGrid6DblClick();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet10);
    EXPECT_EQ(Grade(janela->DBGrid7, "CODIGO"), (QStringList{"4", "5"}));
    janela->BitBtn11->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet9);
}

TEST_F(TotaisVorn, ItemsAreReorderedByTheClickedTitleKeepingTheCurrentRow) {
    janela->Button5->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet3);
    EXPECT_EQ(Grade(janela->DBGrid1, "CODIGO"), (QStringList{"1", "2", "3", "4", "5"}));
    // Sets a row and a column other than the first, so that a reordering that falls back to the
    // start of the grid is noticed.
    janela->DBGrid1->DataSet()->setRecNo(2);
    janela->DBGrid1->setSelectedIndex(3);
    int coluna = -1;
    // The column is looked up by its field name, so the test doesn't depend on where the grid
    // places VLITEM.
    for (int i = 0; i < janela->DBGrid1->ColumnCount(); ++i)
        if (janela->DBGrid1->Column(i).FieldName() == QLatin1String("VLITEM")) coluna = i;
    ASSERT_GE(coluna, 0);
    janela->DBGrid1TitleClick(coluna);
    EXPECT_EQ(janela->DBGrid1->DataSet()->RecNo(), 2);
    EXPECT_EQ(janela->DBGrid1->SelectedIndex(), 3);
    EXPECT_EQ(Grade(janela->DBGrid1, "CODIGO"), (QStringList{"5", "4", "2", "1", "3"}));
}

TEST_F(TotaisVorn, GridsAreExportedAsCsvUnderTheirDefaultNames) {
    struct Caso {
        QPushButton* abre;
        QPushButton* exporta;
        const char* arquivo;
    };
    const Caso casos[] = {
        {janela->Button8, janela->Button10, "Vorn_MovimItensTotMensais.csv"},
        {janela->Button20, janela->Button22, "Vorn_TotaisProdutos.csv"},
    };
    for (const Caso& c : casos) {
        // The page has to be opened first, because the export takes its rows from the page's grid.
        c.abre->click();
        dialogos.clear();
        const QString destino = programa->file(QLatin1String(c.arquivo));
        // The chosen name is the answer to the file chooser, and the No answers the question that
        // follows the saving.
        dialogos.answerSaveFile(destino).answerNo();
        c.exporta->click();
        ASSERT_FALSE(dialogos.shown().isEmpty()) << c.arquivo;
        EXPECT_EQ(dialogos.shown()[0].defaultName, QLatin1String(c.arquivo));
        // Compared as QDir and not as text, so a different spelling of the same folder doesn't
        // matter. The file itself is compared byte for byte with the fixture of the same name,
        // line ends and separators included.
        EXPECT_EQ(QDir(dialogos.shown()[0].folder), QDir(programa->file(QStringLiteral("ExportaEXCEL"))));
        EXPECT_EQ(Le(destino), Le(Fixture(c.arquivo))) << c.arquivo;
    }
}

TEST_F(JanelaVorn, WithAnEmptyTableEveryResultPageShowsAnEmptyGrid) {
    for (QPushButton* b : {janela->Button5, janela->Button8, janela->Button20, janela->Button21}) {
        b->click();
        // The click has made the button's own page the active one, so the grid is found there
        // without naming it. It must have a query with no records, which isn't the same as a grid
        // without a query.
        ui::DBGrid* g = janela->PageControl1->ActivePage()->findChild<ui::DBGrid*>();
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->DataSet(), nullptr);
        EXPECT_EQ(g->DataSet()->RecordCount(), 0) << b->text().toStdString();
    }
}

// ======================================================= names and settings

TEST_F(JanelaVorn, NamesThatAreEqualEmptyOrTheSameFileStopTheirPass) {
    QFile f(programa->file(QStringLiteral("a.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("05/01/2011  5102\r\n");
    f.close();
    const QString anterior = QDir::currentPath();
    // The cases use relative names, which are resolved against the current folder. That folder
    // belongs to the whole process, so it is put back at the end, and no ASSERT stands between the
    // two calls.
    QDir::setCurrent(programa->path());
    const QString mesmo = QStringLiteral("arquivo origem e arquivo destino \n\nnão podem terem o mesmo nome");
    const QString vazio = QStringLiteral("arquivo origem e/ou arquivo destino\n não podem estarem vazios");
    struct Caso {
        const char* origem;
        const char* destino;
        QString mensagem;
    };
    // Names are compared as files and not as texts: blanks around a name are dropped, and
    // "./sub/../a.txt" is a.txt even though sub doesn't exist. A name of blanks alone counts as
    // empty.
    const Caso casos[] = {
        {"a.txt", " a.txt ", mesmo},
        {"a.txt", "./sub/../a.txt", mesmo},
        {"", "b.txt", vazio},
        {"a.txt", "  ", vazio},
    };
    for (const Caso& c : casos) {
        for (QPushButton* b : {janela->Button1, janela->Button2}) {
            dialogos.clear();
            janela->Edit1->setText(QLatin1String(c.origem));
            janela->Edit2->setText(QLatin1String(c.destino));
            b->click();
            EXPECT_EQ(dialogos.messages(), QStringList{c.mensagem}) << c.origem << " / " << c.destino;
            // The check of the names comes before the alignment's own question, so a wrong pair of
            // names is reported without asking anything.
            EXPECT_TRUE(dialogos.questions().isEmpty());
        }
    }
    // A pass that opened its destination before comparing the names would have emptied its own
    // source; the file must still hold its line.
    EXPECT_EQ(Le(programa->file(QStringLiteral("a.txt"))), QByteArray("05/01/2011  5102\r\n"));
    // The substitution page's names are checked the same way.
    dialogos.clear();
    janela->Edit3->setText(QStringLiteral("a.txt"));
    janela->Edit4->setText(programa->file(QStringLiteral("a.txt")));
    janela->Button14->click();
    EXPECT_EQ(dialogos.messages(), QStringList{mesmo});
    QDir::setCurrent(anterior);
}

TEST_F(JanelaVorn, NamesThatPassAreSavedAndComeBackAtTheNextOpening) {
    // With a settings file that holds no names yet, both boxes start with the default "aaa".
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("aaa"));
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("aaa"));
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    EXPECT_FALSE(janela->PageControl1->TabsVisible());
    EXPECT_EQ(janela->Painel0->text(), QStringLiteral("APL.GDB"));
    EXPECT_EQ(janela->Painel0->width(), 200);
    const QString origem = Fixture("relatorio_itens.txt");
    const QString destino = programa->file(QStringLiteral("num.txt"));
    janela->Edit1->setText(origem);
    janela->Edit2->setText(destino);
    janela->Button1->click();
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("concluido")});
    EXPECT_TRUE(QFile::exists(destino));
    // The boxes are emptied so that the names seen after PreparaForm can have come only from the
    // settings.
    janela->Edit1->clear();
    janela->Edit2->clear();
    janela->PreparaForm();
    EXPECT_EQ(janela->Edit1->text(), origem);
    EXPECT_EQ(janela->Edit2->text(), destino);
    // A second object reads the settings file afresh, which shows that the name was written to
    // disk and isn't just held by the window's own object.
    ini::IniFile outro(programa->file(QStringLiteral("Brevanton2.cfg")));
    EXPECT_EQ(vorn::LeIniArqDestino(outro), destino);

    // Aligning asks first; No runs nothing.
    const QString alinhado = programa->file(QStringLiteral("ali.txt"));
    // The output of the first pass serves as the source of the alignment, as in normal use.
    janela->Edit1->setText(destino);
    janela->Edit2->setText(alinhado);
    dialogos.clear();
    dialogos.answerNo();
    janela->Button2->click();
    EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("prepara arquivo texto ") + alinhado +
                                                QStringLiteral(" para ser importado posteriormente?")});
    // After No the destination isn't even created; after Yes the same click produces it.
    EXPECT_FALSE(QFile::exists(alinhado));
    dialogos.answerYes();
    janela->Button2->click();
    EXPECT_TRUE(QFile::exists(alinhado));
}

TEST_F(JanelaVorn, FileChoosersFillTheEmptyOtherName) {
    janela->Edit1->setText(QStringLiteral("/pasta/origem.txt"));
    janela->Edit2->clear();
    dialogos.answerOpenFile(QStringLiteral("/outra/escolhido.txt"));
    janela->Button6->click();
    ASSERT_EQ(dialogos.shown().size(), 1);
    // The chooser starts in the folder of the name already in the box. The chosen file then goes
    // into that box, and also into the other one because that one was empty.
    EXPECT_EQ(dialogos.shown()[0].folder, QStringLiteral("/pasta"));
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("/outra/escolhido.txt"));
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("/outra/escolhido.txt"));
    // The substitution destination's chooser sets no folder and fills nothing else.
    janela->Edit3->clear();
    janela->Edit4->setText(QStringLiteral("/x/y.txt"));
    dialogos.answerOpenFile(QStringLiteral("/z/w.txt"));
    janela->Button15->click();
    EXPECT_EQ(dialogos.shown().last().folder, QString());
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("/z/w.txt"));
    EXPECT_TRUE(janela->Edit3->text().isEmpty());
}

// ======================================================= substitution page

TEST_F(JanelaVorn, SubstitutionPairsAreAddedEditedDeletedSavedAndRecovered) {
    janela->Edit1->setText(QStringLiteral("/a/orig.txt"));
    janela->Edit2->setText(QStringLiteral("/a/dest.txt"));
    dialogos.answerYes();
    janela->Button12->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet6);
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("/a/orig.txt"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("/a/dest.txt"));

    struct Passo {
        const char* texto;
        const char* substituto;
        const char* mensagem;  // "" when the pair is added
    };
    // The steps build on one another. The last is refused because CAFE was added two steps
    // earlier, and the comparison ignores case. Five blanks are accepted as a text to replace:
    // only a box with nothing in it counts as missing, since removing extra blanks is what the
    // page is for.
    const Passo passos[] = {
        {"", "X", "indique texto a ser substituído"},
        {"CAFE", "", "indique texto SUBSTITUTO"},
        {"CAFE", "CAFÉ", ""},
        {"     ", " ", ""},
        {"cafe", "Z", "texto [cafe já foi registrado para alteração"},
    };
    for (const Passo& p : passos) {
        dialogos.clear();
        janela->Edit5->setText(QString::fromUtf8(p.texto));
        janela->Edit6->setText(QString::fromUtf8(p.substituto));
        janela->BitBtn7->click();
        EXPECT_EQ(dialogos.messages(), *p.mensagem ? QStringList{QString::fromUtf8(p.mensagem)} : QStringList())
            << p.texto;
    }
    EXPECT_EQ(janela->Pares(), (QList<vorn::ParSubstituicao>{{"CAFE", "CAFÉ"}, {"     ", " "}}));
    EXPECT_TRUE(janela->Edit5->text().isEmpty() || janela->Edit5->text() == QStringLiteral("cafe"));

    janela->ListBox1->setCurrentRow(1);
    janela->ListBox1DblClick();
    // The blanks come back from the list unshortened, so an edited pair keeps its exact length.
    EXPECT_EQ(janela->Edit5->text(), QStringLiteral("     "));
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral(" "));

    // Saved, then deleted, then recovered from the file.
    const QString lista = programa->file(QStringLiteral("SubstituirTexto.txt"));
    dialogos.clear();
    // Three answers in order: Yes to saving, the file's name, and No to looking at the saved file.
    dialogos.answerYes().answerSaveFile(lista).answerNo();
    janela->Button17->click();
    // The format of a saved list: a pair to a line, "<-->" between text and substitute, CR LF at
    // the end, Windows code page. É is therefore the single byte C9, and the blanks of the second
    // pair stand as they are on both sides.
    EXPECT_EQ(Le(lista), QByteArray("CAFE<-->CAF\xC9\r\n     <--> \r\n"));
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("ARQUIVO [") + lista + QStringLiteral("]SALVO.\nQuer vê-lo?"));

    dialogos.answerYes();
    janela->ListBox1->setCurrentRow(0);
    janela->Button19->click();
    EXPECT_EQ(janela->Pares(), (QList<vorn::ParSubstituicao>{{"     ", " "}}));
    dialogos.answerYes();
    janela->Button16->click();
    EXPECT_TRUE(janela->Pares().isEmpty());

    // "Recupera" asks even with empty lists, then appends what it reads.
    dialogos.clear();
    dialogos.answerNo().answerOpenFile(lista);
    janela->Button18->click();
    EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("apaga listas abaixo?")});
    EXPECT_EQ(janela->Pares(), (QList<vorn::ParSubstituicao>{{"CAFE", "CAFÉ"}, {"     ", " "}}));

    // A list with a refused line appends nothing and names the line.
    const QString ruim = programa->file(QStringLiteral("SubstituirRuim.txt"));
    {
        QFile r(ruim);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        r.write("A<-->B\r\n<-->B\r\n");
    }
    dialogos.clear();
    dialogos.answerNo().answerOpenFile(ruim);
    janela->Button18->click();
    EXPECT_EQ(janela->Pares(), (QList<vorn::ParSubstituicao>{{"CAFE", "CAFÉ"}, {"     ", " "}}));
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(QStringLiteral("linha 2: campo 1 (TEXTO): vazio")))
        << dialogos.messages().first().toStdString();

    // "Executar a Substituição" runs the pairs over the page's files.
    const QString origem = programa->file(QStringLiteral("o.txt"));
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CAFE     MOIDO\r\n");
    f.close();
    janela->Edit3->setText(origem);
    janela->Edit4->setText(programa->file(QStringLiteral("d.txt")));
    janela->Button14->click();
    EXPECT_EQ(Le(programa->file(QStringLiteral("d.txt"))), QByteArray("CAF\xC9     MOIDO\r\n"));
}

// The substitution pairs stay in the window, hidden between its openings,
// until the program ends: put in and not saved, the program's close asks
// for them with the window hidden (showing it on their page). Sim saves them
// through "Salva" (its own question and the file chosen; the chooser
// cancelled keeps the program open), Não then Sim lets them go unsaved, Não
// then Não keeps the program open. The window's own ways out lose nothing
// and ask nothing; the names and the pair typed above the lists are no part
// of what "Salva" writes and are not asked for.
TEST_F(JanelaVorn, PairsPutInAndNotSavedAreAskedForAtTheProgramsCloseWithTheWindowHidden) {
    const auto ajunta = [this](const QString& texto, const QString& substituto) {
        janela->Edit5->setText(texto);
        janela->Edit6->setText(substituto);
        janela->BitBtn7->click();
    };
    const auto abre = [this] {
        janela->show();
        janela->PageControl1->setActivePage(janela->TabSheet6);
        QApplication::processEvents();
    };
    // Left by its own ways back, the window hidden.
    const auto sai = [this] {
        // Three steps back: from the substitution page to the tools, from there to the start page,
        // and from the start page out of the window.
        janela->BitBtn6->click();
        janela->BitBtn2->click();
        janela->BitBtn1->click();
        ASSERT_FALSE(janela->isVisible());
    };
    const auto fechaSemPergunta = [this](const char* caso) {
        SCOPED_TRACE(caso);
        dialogos.clear();
        // This is the check the program makes before it closes. No answer is queued here, so a
        // question would be noticed as one that shouldn't have come.
        EXPECT_TRUE(registros::JanelasPodemFechar());
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
        janela->hide();
    };

    // The names typed: no part of what is kept.
    abre();
    janela->Edit3->setText(QStringLiteral("/a/orig.txt"));
    janela->Edit4->setText(QStringLiteral("/a/dest.txt"));
    sai();
    fechaSemPergunta("the names typed");
    // A pair taken into the boxes by a double-click on the lists, as they
    // hold it.
    abre();
    ajunta(QStringLiteral("CAFE"), QStringLiteral("CAFÉ"));
    janela->ListBox1->setCurrentRow(0);
    janela->ListBox1DblClick();
    ASSERT_EQ(janela->Edit5->text(), QStringLiteral("CAFE"));
    sai();
    dialogos.clear();
    // No to saving, then Yes to leaving without saving, the pair of answers that gives the changes
    // up.
    dialogos.answerNo().answerYes();
    EXPECT_TRUE(registros::JanelasPodemFechar());
    // The lists alone are asked for.
    EXPECT_EQ(dialogos.questions().size(), 2) << dialogos.questions().join(" | ").toStdString();
    janela->hide();
    dialogos.clear();
    dialogos.answerYes();
    janela->Button16->click();
    janela->Edit5->clear();
    janela->Edit6->clear();
    registros::MarcaPreenchido(janela->Edit5);

    // Pairs saved, or read from a file, or put in and the lists emptied.
    const QString lista = programa->file(QStringLiteral("SubstituirTexto.txt"));
    abre();
    ajunta(QStringLiteral("CAFE"), QStringLiteral("CAFÉ"));
    dialogos.clear();
    dialogos.answerYes().answerSaveFile(lista).answerNo();
    janela->Button17->click();
    sai();
    fechaSemPergunta("pairs saved");
    abre();
    // Yes empties the lists before the file is read, so one pair is expected, not two.
    dialogos.answerYes().answerOpenFile(lista);
    janela->Button18->click();
    ASSERT_EQ(janela->Pares().size(), 1);
    sai();
    fechaSemPergunta("pairs read");
    abre();
    ajunta(QStringLiteral("CHA"), QStringLiteral("CHÁ"));
    dialogos.answerYes();
    janela->Button16->click();
    ASSERT_TRUE(janela->Pares().isEmpty());
    sai();
    fechaSemPergunta("the lists emptied");

    enum class Resposta { Salva, SalvaCancelada, Descarta, Fica };
    int caso = 0;
    for (Resposta r : {Resposta::Salva, Resposta::SalvaCancelada, Resposta::Descarta, Resposta::Fica})
    for (bool lidasAntes : {false, true}) {
        SCOPED_TRACE("answer " + std::to_string(int(r)) + (lidasAntes ? ", pairs read then one put in" : ""));
        abre();
        dialogos.clear();
        dialogos.answerYes();
        janela->Button16->click();
        if (lidasAntes) {
            dialogos.answerNo().answerOpenFile(lista);
            janela->Button18->click();
        }
        // Puts in the change that has to be asked for. In half of the cases it comes after pairs
        // read from a file, which on their own wouldn't be asked about.
        ajunta(QStringLiteral("AAAA"), QStringLiteral("BB"));
        // Pairs not saved stay to be asked for when more are read.
        dialogos.answerNo().answerOpenFile(lista);
        janela->Button18->click();
        const QList<vorn::ParSubstituicao> postos = janela->Pares();
        // The file holds one pair. Read before and after the added one it gives 1 + 1 + 1 = 3,
        // otherwise 1 + 1 = 2. Reading a list appends even a pair already there, whereas "Ajunta"
        // refuses it; the saved file below shows CAFE twice for that reason.
        ASSERT_EQ(postos.size(), lidasAntes ? 3 : 2);
        dialogos.clear();
        sai();
        EXPECT_TRUE(dialogos.questions().isEmpty()) << "the window's ways out lose nothing";

        // A new name for each case, so that a file saved by an earlier case can't be taken for
        // this one's.
        const QString salvo = programa->file(QStringLiteral("salvo%1.txt").arg(++caso));
        dialogos.clear();
        switch (r) {
        // For Salva the answers are Yes to the program's question, Yes to the button's own, the
        // file and No to viewing it. An empty name stands for a cancelled chooser, after which
        // nothing more is asked.
        case Resposta::Salva: dialogos.answerYes().answerYes().answerSaveFile(salvo).answerNo(); break;
        case Resposta::SalvaCancelada: dialogos.answerYes().answerYes().answerSaveFile(QString()); break;
        case Resposta::Descarta: dialogos.answerNo().answerYes(); break;
        case Resposta::Fica: dialogos.answerNo().answerNo(); break;
        }
        const bool fecha = registros::JanelasPodemFechar();
        // No answer left over means that the close went through all the questions expected of this
        // case and didn't stop early.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        ASSERT_FALSE(dialogos.questions().isEmpty()) << "the pairs went unasked";
        EXPECT_EQ(dialogos.questions().first(),
                  QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?"));
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet6);
        EXPECT_EQ(fecha, r == Resposta::Salva || r == Resposta::Descarta);
        // The pairs are the same whatever was answered, even when they were given up: leaving them
        // unsaved doesn't empty the lists. The second close below asks nothing because the answer
        // is remembered.
        EXPECT_EQ(janela->Pares(), postos);
        EXPECT_EQ(QFileInfo::exists(salvo), r == Resposta::Salva);
        if (r == Resposta::Salva)
            EXPECT_EQ(Le(salvo), QByteArray(lidasAntes ? "CAFE<-->CAF\xC9\r\nAAAA<-->BB\r\nCAFE<-->CAF\xC9\r\n"
                                                       : "AAAA<-->BB\r\nCAFE<-->CAF\xC9\r\n"));
        janela->hide();
        if (fecha) fechaSemPergunta("asked once");
    }
}

// A pair typed and not yet put in by "Ajunta" stays in the hidden window as
// the lists do, and the program's close asks for it first: Sim presses
// "Ajunta" (a pair it refuses keeps the program open, typed as it was),
// and the lists it changed are asked for next; Não then Sim lets it go; Não
// then Não keeps the program open with the pair in its boxes.
TEST_F(JanelaVorn, APairTypedAndNotPutInIsAskedForAtTheProgramsClose) {
    const QString salva = QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?");
    const QString semSalvar = QStringLiteral("retorna sem salvar os dados digitados?");
    enum class Resposta { Ajunta, AjuntaRecusado, Descarta, Fica };
    for (Resposta r : {Resposta::Ajunta, Resposta::AjuntaRecusado, Resposta::Descarta, Resposta::Fica}) {
        SCOPED_TRACE("answer " + std::to_string(int(r)));
        janela->show();
        janela->PageControl1->setActivePage(janela->TabSheet6);
        QApplication::processEvents();
        // Sent as key presses, so the text arrives as a person's typing does. In the refused case
        // the second box stays empty, which is what "Ajunta" will object to.
        QTest::keyClicks(janela->Edit5, QStringLiteral("CHA"));
        if (r != Resposta::AjuntaRecusado) QTest::keyClicks(janela->Edit6, QStringLiteral("CHÁ"));
        const QString substituto = janela->Edit6->text();
        // Left by the window's own ways back: kept, nothing asked.
        dialogos.clear();
        janela->BitBtn6->click();
        janela->BitBtn2->click();
        janela->BitBtn1->click();
        ASSERT_FALSE(janela->isVisible());
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();

        dialogos.clear();
        switch (r) {
        // The pair put in; the lists, changed by it, let go.
        case Resposta::Ajunta: dialogos.answerYes().answerNo().answerYes(); break;
        case Resposta::AjuntaRecusado: dialogos.answerYes(); break;
        case Resposta::Descarta: dialogos.answerNo().answerYes(); break;
        case Resposta::Fica: dialogos.answerNo().answerNo(); break;
        }
        const bool fecha = registros::JanelasPodemFechar();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        ASSERT_FALSE(dialogos.questions().isEmpty()) << "the pair went unasked";
        EXPECT_EQ(dialogos.questions().first(), salva);
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet6);
        EXPECT_EQ(fecha, r == Resposta::Ajunta || r == Resposta::Descarta);
        switch (r) {
        case Resposta::Ajunta:
            EXPECT_EQ(dialogos.questions(), QStringList({salva, salva, semSalvar}));
            EXPECT_EQ(janela->Pares(), (QList<vorn::ParSubstituicao>{{QStringLiteral("CHA"), QStringLiteral("CHÁ")}}));
            EXPECT_TRUE(janela->Edit5->text().isEmpty());
            break;
        case Resposta::AjuntaRecusado:
            EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("indique texto SUBSTITUTO")});
            EXPECT_TRUE(janela->Pares().isEmpty());
            // A refused "Ajunta" must not cost the user what was typed: the text is still in its
            // box and the program stays open.
            EXPECT_EQ(janela->Edit5->text(), QStringLiteral("CHA"));
            break;
        case Resposta::Descarta:
            EXPECT_EQ(dialogos.questions(), QStringList({salva, semSalvar}));
            EXPECT_TRUE(janela->Pares().isEmpty());
            break;
        case Resposta::Fica:
            EXPECT_EQ(dialogos.questions(), QStringList({salva, semSalvar}));
            EXPECT_TRUE(janela->Pares().isEmpty());
            EXPECT_EQ(janela->Edit5->text(), QStringLiteral("CHA"));
            EXPECT_EQ(janela->Edit6->text(), substituto);
            break;
        }
        // Answered so that the program may close, it closes asking nothing
        // more.
        if (fecha) {
            dialogos.clear();
            EXPECT_TRUE(registros::JanelasPodemFechar());
            EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
        }
        // The next case starts from empty boxes and lists.
        janela->hide();
        janela->Edit5->clear();
        janela->Edit6->clear();
        registros::MarcaPreenchido(janela->Edit5);
        dialogos.clear();
        // Emptying the lists asks for confirmation, hence the queued Yes.
        dialogos.answerYes();
        janela->Button16->click();
    }
}

TEST_F(JanelaVorn, EscGoesBackAPageAndClosesFromTheStartPage) {
    janela->Button4->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
    janela->FormKeyPress(QChar(27));
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    int resultado = -5;
    // exec holds this thread until the window closes, so the key has to be queued before it and is
    // then delivered by exec's own event loop.
    QTimer::singleShot(0, janela.get(), [this] { janela->FormKeyPress(QChar(27)); });
    janela->setResult(-5);
    resultado = janela->exec();
    EXPECT_EQ(resultado, QDialog::Rejected);
}

// The tools and substitution pages with their captions, each left as a
// picture for a person to look at.
TEST_F(JanelaVorn, ToolsAndSubstitutionPagesShowTheirCaptions) {
    janela->resize(1300, 760);
    janela->show();
    struct Caso {
        QWidget* pagina;
        const char* foto;
        QStringList textos;
    };
    const Caso casos[] = {
        {janela->TabSheet2, "vorn_ferramentas.png",
         {"ORIGEM:", "DESTINO:", " NOVAS ROTINAS ", " CONSULTAS TABELAS Vorn ", "Eliminar linhas imprestáveis do txt",
          "Alterar de Descrição  Excesso Espaços", "Alinhar Tabs txt linha e folha", "importa texto destino",
          "Consulta de Ítens", "Itens - Totais Mensais", "Itens - Totais Por Produtos",
          "Itens - Totais Por Numero Docto", "&Retornar"}},
        {janela->TabSheet6, "vorn_substituicao.png",
         {"ALTERAR DESCRIÇÃO COM EXCESSO DE ESPAÇOS", "Arquivo Texto Origem", "Arquivo Texto Destino",
          "Texto a ser alterado:", "Texto Substituto", "Duplo clique na linha abaixo para editá-la",
          " Operações sobre listas abaixo", "Ajunta", "Excluir", "Apaga", "Salva", "Recupera",
          "Executar a Substituição", "&Retornar"}},
    };
    for (const Caso& c : casos) {
        janela->PageControl1->setActivePage(c.pagina);
        // Lets the change of page take effect before visibility is read and the picture taken.
        QApplication::processEvents();
        QStringList vistos;
        // Only visible controls are collected: a caption that exists but is hidden counts as
        // missing. The texts are those of the properties, so "&Retornar" keeps the ampersand of
        // its shortcut.
        for (QLabel* l : c.pagina->findChildren<QLabel*>())
            if (l->isVisible()) vistos << l->text();
        for (QPushButton* b : c.pagina->findChildren<QPushButton*>())
            if (b->isVisible()) vistos << b->text();
        for (QGroupBox* g : c.pagina->findChildren<QGroupBox*>())
            if (g->isVisible()) vistos << g->title();
        for (const QString& t : c.textos) EXPECT_TRUE(vistos.contains(t)) << c.foto << ": " << t.toStdString();
        EXPECT_TRUE(janela->grab().save(testsupport::pagesForReview() + QLatin1Char('/') + QLatin1String(c.foto)));
    }
    const QLabel* memo = janela->TabSheet6->findChild<QLabel*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text().split(QLatin1Char('\n')).size(), 6);
    EXPECT_TRUE(memo->text().startsWith(QStringLiteral("Esta operação é necessária quando existem descrições")));
    janela->hide();
}

// ============================================================= the launcher

TEST_F(JanelaVorn, TheMainWindowButtonOpensTheWindow) {
    TFrInicial w;
    QPushButton* lancador = nullptr;
    for (QPushButton* b : w.TabSheet8_7->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Importa DADOS do Vorn")) lancador = b;
    ASSERT_NE(lancador, nullptr);
    ASSERT_TRUE(lancador->isEnabled());
    QString aberta;
    // The launcher opens the window modally, so the click doesn't return while it is open. Every 5
    // ms this timer, run by the inner event loop, looks for a modal window, notes its name and
    // closes it.
    QTimer fechador;
    fechador.setInterval(5);
    QObject::connect(&fechador, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        aberta = m->objectName();
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    });
    fechador.start();
    lancador->click();
    fechador.stop();
    EXPECT_EQ(aberta, QStringLiteral("FrImportaRelatVorn"));
    ASSERT_NE(FrImportaRelatVorn, nullptr);
    EXPECT_EQ(FrImportaRelatVorn->Edit1->text(), QStringLiteral("aaa"));
    // The closed window still exists behind the global pointer, which is why its box could be read
    // above; the test has to delete it itself.
    delete FrImportaRelatVorn;
}

}  // namespace
