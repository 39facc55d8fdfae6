// Miraduto's maintenance window, entered through "Ajusta db" of the main
// window on a control database in a temporary program folder, offscreen.
// The access prompt and every question are answered by the dialog script;
// a second connection tells what was committed.

#include "MiradutoFixture.h"
#include "SaidasComDigitacao.h"
#include "common/IniAplicacao.h"
#include "common/TVarDb.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/xmlcontrol/Ajustadb.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace miradutoteste;

namespace {

// Each test prepares the control database over its own connection, enters the window by clicking
// the main window's button, calls the window's handlers and reads back lists, grids, queued
// dialogs and database rows. The fixture puts a callback in place of the modal loop, so a test
// body runs synchronously between the opening of the database and its closing. Answers must be
// queued before the click or handler that asks for them. Two tests do without that callback: one
// runs the real loop, the other makes the entry fail before the window is shown.
const QString kCodigo = QStringLiteral("vigilar");

// Wires one window to a program and its scripted dialogs. MostraModal writes mostrada and
// conectadaAberta and runs dentro; Entra sets dentro beforehand and checks the other two
// afterwards.
class AjustaDbMiraduto : public ::testing::Test {
protected:
    // The setting must hold the same text as kCodigo, or the answer queued by Entra would be
    // refused and no body would run.
    AjustaDbMiraduto() : p("[PARAMETROS]\r\nSENHA_MANUTENCAO=vigilar\r\n") {}

    void SetUp() override {
        janela = std::make_unique<miraduto::TFrAjustaDb>();
        // The link below reaches the window through this global, so it must point at the window
        // before the button is clicked.
        miraduto::FrAjustaDb = janela.get();
        // As the program links the main window's button.
        miraduto::TFrInicialMiraduto::Ligacoes l;
        l.AjustaDb = [] { miraduto::FrAjustaDb->Execute(); };
        p.w->Liga(l);
        // Takes the place of exec(): no event loop runs, the body is called directly, and
        // returning Rejected lets Execute go on to its way out. The connection state is noted
        // before the body can change it.
        janela->MostraModal = [this] {
            ++mostrada;
            conectadaAberta = p.db->db.Connected();
            if (dentro) dentro();
            return int(QDialog::Rejected);
        };
        // The control database with its tables, closed again as the entry
        // finds it after the program's start.
        p.db->AbreBancoDeDados();
        p.db->FechaBancoDeDados();
        // Tests compare whole message lists and count questions, so whatever opening the database
        // left in the script is dropped here.
        p.dialogos.clear();
    }
    void TearDown() override {
        // The window goes while the program in p still exists; p is a member and outlives
        // TearDown.
        janela.reset();
        miraduto::FrAjustaDb = nullptr;
    }

    // Enters through "Ajusta db" with the right code; corpo runs while the
    // window is shown.
    void Entra(const std::function<void()>& corpo) {
        // The answer is queued first because the prompt comes up inside click(), which returns
        // only when the whole entry is over.
        p.dialogos.answerPassword(kCodigo);
        dentro = corpo;
        // Comparing with the count before the click, not with 1, lets a test enter several times.
        const int antes = mostrada;
        p.w->Button1->click();
        // The body often captures locals of the test by reference, so it must not stay behind for
        // a later opening.
        dentro = nullptr;
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_EQ(mostrada, antes + 1);
        EXPECT_TRUE(conectadaAberta);
        EXPECT_FALSE(p.db->db.Connected()) << "the way out closes the control database";
    }

    void Sql(const QStringList& comandos) { Executa(p.Banco(), comandos); }
    // Gives one string per row, with columns joined by " | ", so a row holding 1 and 2 reads "1 |
    // 2".
    QStringList Consulta(const QString& sql) { return Linhas(p.Banco(), sql); }
    // Which of the table, its generator and its key procedure exist.
    QStringList Objetos(const QString& t) {
        // The name goes into quoted literals, so it must be in capitals, as the catalogue stores
        // unquoted names. The order of the result is fixed as table, generator, procedure, and an
        // empty list means all three are gone.
        QStringList r;
        if (!Consulta("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '" + t + "'").isEmpty()) r << "tabela";
        if (!Consulta("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_" + t + "'").isEmpty())
            r << "generator";
        if (!Consulta("SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'PROC_GEN_" + t + "'").isEmpty())
            r << "procedure";
        return r;
    }
    void TabelaComGenerator(const QString& t) {
        // The procedure's body names the generator, so the generator is created first. SUSPEND
        // makes the procedure selectable, and each select of RT steps the generator by 1.
        Sql({"CREATE TABLE " + t + " (CODIGO INTEGER NOT NULL PRIMARY KEY)", "CREATE GENERATOR GEN_" + t,
             "CREATE PROCEDURE PROC_GEN_" + t + " RETURNS (RT INTEGER) AS BEGIN RT = GEN_ID(GEN_" + t +
                 ", 1); SUSPEND; END"});
    }
    static QStringList Itens(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static void Seleciona(QListWidget* l, const QString& nome) {
        // An exact match keeps a name that is part of a longer one from being picked. The ASSERT
        // leaves only this helper, so after a miss the caller goes on with the earlier selection.
        const auto achados = l->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << nome.toStdString();
        // This only moves the current item; tests call the double-click handler themselves.
        l->setCurrentItem(achados.first());
    }
    static QStringList Linha(QTableWidget* g, int linha) {
        QStringList r;
        // A cell without an item gives an empty string, so the row always has one entry per column
        // and can be compared whole.
        for (int c = 0; c < g->columnCount(); ++c) r << (g->item(linha, c) ? g->item(linha, c)->text() : QString());
        return r;
    }
    // Turns an exception into its text. When nothing is thrown, the marker returned matches no
    // expected message, so a missing error fails the test; exceptions not derived from
    // std::exception pass through.
    static QString ErroDe(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("<nada lançado>");
    }
    // One count per table in the order of the list. A01_EMPRESA comes last as the control:
    // "Esvazia tabelas" must leave its row alone.
    QStringList Contagens() {
        QStringList r;
        for (const char* t : {"A1_CHAVESXML_1", "A2_CHAVESXML_2", "A3_TEXTOXML", "A4_TOT_CHAVES_SEFAZ", "A01_EMPRESA"})
            r << Consulta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
        return r;
    }

    // Declared first, so it is destroyed after the window and the callbacks that use it.
    Programa p;
    std::unique_ptr<miraduto::TFrAjustaDb> janela;
    // Empty outside Entra; MostraModal then shows nothing and runs nothing.
    std::function<void()> dentro;
    int mostrada = 0;
    bool conectadaAberta = false;
};

// ----------------------------------------------------------------- access

TEST_F(AjustaDbMiraduto, OnlyTheExactCodeOpensTheWindowAndEveryEntryAsksAgain) {
    // When cancela is set, resposta is not used.
    struct Caso {
        const char* nome;
        bool cancela;
        QString resposta;
    };
    // The capitals case differs from the code in letter case alone, which shows that the
    // comparison is case-sensitive.
    for (const Caso& c : {Caso{"capitals", false, QStringLiteral("VIGILAR")}, Caso{"empty answer", false, QString()},
                          Caso{"cancelled", true, QString()}}) {
        if (c.cancela)
            p.dialogos.cancelPassword();
        else
            p.dialogos.answerPassword(c.resposta);
        p.w->Button1->click();
        EXPECT_EQ(mostrada, 0) << c.nome;
        // No answer left means the prompt did come up and took it; without this, an entry that
        // never asked would pass as a refusal.
        EXPECT_EQ(p.dialogos.pendingAnswers(), 0) << c.nome;
        EXPECT_FALSE(p.db->db.Connected()) << c.nome;
    }
    // A wrong or cancelled code is turned down silently; only the missing setting further down
    // gives a message.
    EXPECT_TRUE(p.dialogos.messages().isEmpty());

    // The right code, twice: each entry asks (no answer is left over).
    Entra([] {});
    Entra([] {});
    EXPECT_EQ(p.dialogos.pendingAnswers(), 0);
    EXPECT_TRUE(p.dialogos.messages().isEmpty());

    // No setting: refused, naming the key, without asking.
    IniAplicacao->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), QString());
    p.w->Button1->click();
    // Still 2, from the two good entries above. No answer was queued for this click, since the
    // refusal must come before the prompt.
    EXPECT_EQ(mostrada, 2);
    ASSERT_EQ(p.dialogos.messages().size(), 1);
    EXPECT_TRUE(p.dialogos.messages().first().contains(QStringLiteral("[PARAMETROS] SENHA_MANUTENCAO")));
}

// This test replaces the fixture's MostraModal, so mostrada is not counted and Entra cannot be
// used.
TEST_F(AjustaDbMiraduto, EveryWayOutClosesTheDatabase) {
    // The real modal loop: each way out is taken while it runs.
    struct Caso {
        const char* nome;
        std::function<void(miraduto::TFrAjustaDb&)> sai;
    };
    const Caso casos[] = {
        {"RETORNA", [](miraduto::TFrAjustaDb& w) { w.BitBtnRetorna->click(); }},
        {"Esc", [](miraduto::TFrAjustaDb& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Cancelar", [](miraduto::TFrAjustaDb& w) { w.BitBtnCancelar->click(); }},
        {"Ajustar", [](miraduto::TFrAjustaDb& w) { w.BitBtnAjustar->click(); }},
    };
    for (const Caso& c : casos) {
        bool aberta = false;
        janela->MostraModal = [&] {
            // Queued before exec() starts, the timer fires once the modal loop is running. The
            // references it captures stay valid because exec() does not return until the window
            // closes.
            QTimer::singleShot(0, janela.get(), [&] {
                // Noted inside the loop, before the way out is taken; after exec() both conditions
                // are expected to be false.
                aberta = p.db->db.Connected() && janela->isVisible();
                c.sai(*janela);
            });
            return janela->exec();
        };
        p.dialogos.answerPassword(kCodigo);
        p.w->Button1->click();
        EXPECT_TRUE(aberta) << c.nome;
        EXPECT_FALSE(janela->isVisible()) << c.nome;
        EXPECT_FALSE(p.db->db.Connected()) << c.nome;
        EXPECT_EQ(p.dialogos.pendingAnswers(), 0) << c.nome;
    }
    EXPECT_TRUE(p.dialogos.messages().isEmpty());
    // "Zerar Plano de Contas" has no table to empty here.
    EXPECT_FALSE(janela->Button9->isEnabled());
    EXPECT_EQ(janela->CheckListBox1->count(), 0);
}

// The SQL text and the script typed are asked for at every way out, the
// main window's close among them; "Sim" runs their "Salvar".
TEST_F(AjustaDbMiraduto, EveryWayOutOfATypedTextAsksAndSimRunsItsSave) {
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    QStringList vistos;
    // Numbers the files t1, t2 and so on, so one panel's saved text cannot be taken for another's.
    int n = 0;
    for (const saidasdigitadas::PainelAchado& a : saidasdigitadas::Paineis(*janela)) {
        SCOPED_TRACE(a.salva->objectName().toStdString());
        vistos << a.salva->objectName();
        saidasdigitadas::VerificaPainelDeArquivo(*janela, p.w.get(), a, arquivos.filePath(QStringLiteral("t%1").arg(++n)),
                                                 true);
    }
    // Sorting makes the check independent of the order in which the panels are found. The order is
    // textual, so "BitBtn13" comes before "BitBtn9".
    vistos.sort();
    // The panels are discovered, not listed, so this pins the set: a panel gained or lost fails
    // here instead of being tested or skipped unnoticed.
    EXPECT_EQ(vistos, (QStringList{"BitBtn13", "BitBtn9"}));
}

TEST_F(AjustaDbMiraduto, AnEntryThatFailsAfterOpeningTheDatabaseClosesItAgain) {
    // The adaptation of the entry's opening is refused once the file is
    // connected.
    Sql({"ALTER TABLE A3_TEXTOXML DROP CHAVE2", "CREATE EXCEPTION E_SEM_ALTER 'alteração recusada'",
         "CREATE TRIGGER TG_SEM_ALTER BEFORE ALTER TABLE AS BEGIN EXCEPTION E_SEM_ALTER; END"});
    // Entra is not used because it requires the window to be shown. The column was dropped before
    // the trigger was created, since the trigger would refuse that ALTER TABLE too.
    p.dialogos.answerPassword(kCodigo);
    p.w->Button1->click();
    EXPECT_EQ(mostrada, 0);
    ASSERT_EQ(Erros(p.dialogos).size(), 1);
    EXPECT_TRUE(Erros(p.dialogos).first().contains(QStringLiteral("ALTER TABLE A3_TEXTOXML failed")))
        << Erros(p.dialogos).first().toStdString();
    EXPECT_FALSE(p.db->db.Connected());
}

// -------------------------------------------------------------- structure

TEST_F(AjustaDbMiraduto, ShowsATablesFieldsKeysAndIndexText) {
    // T_IDX has no primary key, so its one named index is all there is to list; T_SEMIDX has none
    // at all.
    Sql({"CREATE TABLE T_IDX (A INTEGER, B INTEGER)", "CREATE UNIQUE INDEX IX_T_IDX ON T_IDX (A, B)",
         "CREATE TABLE T_SEMIDX (A INTEGER)"});
    Entra([this] {
        janela->Button1Click();
        Seleciona(janela->ListBox1, QStringLiteral("A3_TEXTOXML"));
        janela->ListBox1DblClick();
        // Name, catalogue type, length, position, type code; the key text
        // added by the adaptation comes last.
        QTableWidget* g = janela->StringGrid1;
        // Ten rows are the heading in row 0 plus nine fields, which is why the loop below starts
        // at 1.
        ASSERT_EQ(g->rowCount(), 10);
        EXPECT_EQ(Linha(g, 0), (QStringList{"NOME", "TIPO", "TAMANHO", "POSICAO", "CODTIPO"}));
        QStringList nomes, posicoes;
        for (int i = 1; i < g->rowCount(); ++i) {
            nomes << g->item(i, 0)->text();
            posicoes << g->item(i, 3)->text();
        }
        EXPECT_EQ(nomes, (QStringList{"CHAVE", "CNPJ_EMIT", "CNPJ_DEST", "DATA_EMISSAO", "ANO_EMISSAO", "MES_EMISSAO",
                                      "TEXTO", "CONTROLE", "CHAVE2"}));
        EXPECT_EQ(posicoes, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(Linha(g, 2), (QStringList{"CNPJ_EMIT", "INT64", "8", "1", "16"}));
        EXPECT_EQ(Linha(g, 4), (QStringList{"DATA_EMISSAO", "DATE", "4", "3", "12"}));
        // A blob's length reads 8 whatever its text holds, because the row stores only the blob's
        // 8-byte identifier.
        EXPECT_EQ(Linha(g, 7), (QStringList{"TEXTO", "BLOB", "8", "6", "261"}));

        // The primary keys, one row per column.
        fb::Query& q = janela->qrChPrim();
        QStringList a3, a4;
        // The query covers the keys of many tables, so rows are picked by table name. Names are
        // trimmed because the catalogue pads them with blanks.
        for (q.First(); !q.Eof(); q.Next()) {
            const QString t = q.Fields(0).AsString().trimmed();
            if (t == QLatin1String("A3_TEXTOXML")) a3 << q.Fields(1).AsString().trimmed();
            if (t == QLatin1String("A4_TOT_CHAVES_SEFAZ")) a4 << q.Fields(1).AsString().trimmed();
        }
        // Only which columns form the key is checked, not their order within it.
        a4.sort();
        EXPECT_EQ(a3, QStringList{"CHAVE"});
        EXPECT_EQ(a4, (QStringList{"ANO", "CNPJ", "MES"}));

        Seleciona(janela->ListBox1, QStringLiteral("T_IDX"));
        janela->ListBox1DblClick();
        EXPECT_EQ(Itens(janela->LBoxIndices),
                  (QStringList{"<<<< Indices do arquivo >>>>", "IX_T_IDX", "indice 0", "Nome: IX_T_IDX", "Campos: A;B",
                               "Opções: ,ixUnique", "Expressão: ", "Origem: ", "-----------------------", " "}));
        Seleciona(janela->ListBox1, QStringLiteral("T_SEMIDX"));
        janela->ListBox1DblClick();
        // With no index, the heading stands alone; this also shows that the entries of the table
        // read before were cleared.
        EXPECT_EQ(Itens(janela->LBoxIndices), QStringList{"<<<< Indices do arquivo >>>>"});
    });
}

// ------------------------------------------------------------- generators

TEST_F(AjustaDbMiraduto, GeneratorPageReadsSetsAndCreatesKeys) {
    // Each insert draws its key from the generator, giving 1, 2 and 3, so the highest key and the
    // generator agree at 3.
    Sql({"INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (GEN_ID(GEN_A01_EMPRESA, 1), 'UM')",
         "INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (GEN_ID(GEN_A01_EMPRESA, 1), 'DOIS')",
         "INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (GEN_ID(GEN_A01_EMPRESA, 1), 'TRES')",
         "CREATE TABLE T_CRIA (CODIGO INTEGER)"});
    Entra([this] {
        Seleciona(janela->ListBox2, QStringLiteral("A01_EMPRESA"));
        janela->ListBox2DblClick();
        EXPECT_EQ(janela->LbNomeTab->text(), QStringLiteral("A01_EMPRESA"));
        EXPECT_EQ(janela->LbNomeGen->text(), QStringLiteral("GEN_A01_EMPRESA"));
        EXPECT_EQ(janela->Edit1->text(), QStringLiteral("3"));
        EXPECT_EQ(janela->Edit3->text(), QStringLiteral("3"));
        EXPECT_EQ(janela->Edit2->text(), QStringLiteral("3"));

        // A table without generator: said, and nothing is created.
        const QStringList antes = Layout(p.Banco());
        Seleciona(janela->ListBox2, QStringLiteral("A1_CHAVESXML_1"));
        janela->ListBox2DblClick();
        EXPECT_EQ(p.dialogos.messages(), QStringList{"não existe generator para esta tabela"});
        // The layout is compared as a whole, so any object created by merely looking at the table
        // would show up.
        EXPECT_EQ(Layout(p.Banco()), antes);

        // Set to 10: the next key is 11.
        Seleciona(janela->ListBox2, QStringLiteral("A01_EMPRESA"));
        janela->ListBox2DblClick();
        janela->Edit3->setText(QStringLiteral("10"));
        janela->Button3Click();
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("Novo valor do generator: 10"));
        // Reading the procedure also steps the generator, from 10 to 11; the check after the No
        // below relies on that 11.
        EXPECT_EQ(Consulta("SELECT RT FROM PROC_GEN_A01_EMPRESA"), QStringList{"11"});

        // Below the highest key (3) it asks first: No leaves it, Yes sets it.
        janela->Edit3->setText(QStringLiteral("1"));
        p.dialogos.answerNo();
        janela->Button3Click();
        ASSERT_EQ(p.dialogos.questions().size(), 1);
        // GEN_ID with step 0 reads the value without moving it, so this check does not disturb the
        // next.
        EXPECT_EQ(Consulta("SELECT GEN_ID(GEN_A01_EMPRESA, 0) FROM RDB$DATABASE"), QStringList{"11"});
        p.dialogos.answerYes();
        janela->Button3Click();
        EXPECT_EQ(Consulta("SELECT GEN_ID(GEN_A01_EMPRESA, 0) FROM RDB$DATABASE"), QStringList{"1"});

        // "Cria" keeps the rows of the grids open on the module's transaction.
        janela->Button1Click();
        Seleciona(janela->ListBox1, QStringLiteral("A01_EMPRESA"));
        janela->ListBox1DblClick();
        // The reference is held across the creation below, to show that the same open query keeps
        // its three rows.
        fb::Query& dados = janela->QrDados();
        ASSERT_EQ(dados.RecordCount(), 3);
        Seleciona(janela->ListBox2, QStringLiteral("T_CRIA"));
        janela->ListBox2DblClick();
        janela->Button4Click();
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("ok, generator criado"));
        EXPECT_TRUE(dados.Active());
        EXPECT_EQ(dados.RecordCount(), 3);
        EXPECT_TRUE(janela->qrgen().Active());
        EXPECT_EQ(Objetos(QStringLiteral("T_CRIA")), (QStringList{"tabela", "generator", "procedure"}));
    });
}

// A company coded by its CNPJ, as the company import leaves it: the highest
// key, the generator and a new value all pass 2^31.
TEST_F(AjustaDbMiraduto, GeneratorPageReadsAndSetsKeysOfCnpjSize) {
    // The generator is set by hand to match the key, since the insert gives its own key and does
    // not draw one.
    Sql({"INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (11222333000181, 'ALFA')",
         "SET GENERATOR GEN_A01_EMPRESA TO 11222333000181"});
    Entra([this] {
        Seleciona(janela->ListBox2, QStringLiteral("A01_EMPRESA"));
        janela->ListBox2DblClick();
        EXPECT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join("\n").toStdString();
        EXPECT_EQ(janela->Edit1->text(), QStringLiteral("11222333000181"));
        EXPECT_EQ(janela->Edit3->text(), QStringLiteral("11222333000181"));
        EXPECT_EQ(janela->Edit2->text(), QStringLiteral("11222333000181"));

        janela->Edit3->setText(QStringLiteral("11222333000182"));
        janela->Button3Click();
        EXPECT_EQ(p.dialogos.questions(), QStringList()) << "above the highest key nothing is asked";
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("Novo valor do generator: 11222333000182"));
        EXPECT_EQ(janela->Edit2->text(), QStringLiteral("11222333000182"));
        // Drawing a key moves the generator from ...182 to ...183, the value expected after the No
        // below.
        EXPECT_EQ(Consulta("SELECT RT FROM PROC_GEN_A01_EMPRESA"), QStringList{"11222333000183"});

        // Below the highest key: the question names both as they are.
        janela->Edit3->setText(QStringLiteral("4294967296"));
        p.dialogos.answerNo();
        janela->Button3Click();
        ASSERT_EQ(p.dialogos.questions().size(), 1);
        EXPECT_TRUE(p.dialogos.questions().first().startsWith(
            QStringLiteral("o valor 4294967296 é menor que o maior CODIGO da tabela A01_EMPRESA (11222333000181)")))
            << p.dialogos.questions().first().toStdString();
        EXPECT_EQ(Consulta("SELECT GEN_ID(GEN_A01_EMPRESA, 0) FROM RDB$DATABASE"), QStringList{"11222333000183"});
    });

    // "Cria" on a register table whose key objects are gone makes them
    // again, its procedure drawing CNPJ-sized keys.
    Sql({"DROP PROCEDURE PROC_GEN_A01_EMPRESA", "DROP GENERATOR GEN_A01_EMPRESA"});
    Entra([this] {
        Seleciona(janela->ListBox2, QStringLiteral("A01_EMPRESA"));
        janela->ListBox2DblClick();
        janela->Button4Click();
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("ok, generator criado"));
    });
    // The value is set from outside after the creation, so the next key, ...182, does not depend
    // on where a new generator starts.
    Sql({"SET GENERATOR GEN_A01_EMPRESA TO 11222333000181"});
    EXPECT_EQ(Consulta("SELECT RT FROM PROC_GEN_A01_EMPRESA"), QStringList{"11222333000182"});
}

// ------------------------------------------------------------------ drops

TEST_F(AjustaDbMiraduto, DropsAskFirstAndGoWholeOrNotAtAll) {
    // One table for each of the two delete buttons, since they remove different sets of objects.
    TabelaComGenerator(QStringLiteral("T_FORA"));
    TabelaComGenerator(QStringLiteral("T_TUDO"));
    Entra([this] {
        janela->Button1Click();
        Seleciona(janela->ListBox1, QStringLiteral("T_FORA"));
        // "Excluir": a No at any of the three questions changes nothing.
        for (const QList<bool>& respostas : {QList<bool>{false}, QList<bool>{true, false}, QList<bool>{true, true, false}}) {
            for (bool r : respostas) p.dialogos.answerQuestion(r);
            janela->BitBtn3Click();
            // All answers used means the questions went as far as the No; a further question would
            // have found no answer queued.
            EXPECT_EQ(p.dialogos.pendingAnswers(), 0);
            EXPECT_EQ(Objetos(QStringLiteral("T_FORA")), (QStringList{"tabela", "generator", "procedure"}));
        }
        p.dialogos.answerYes().answerYes().answerYes();
        janela->BitBtn3Click();
        // The rounds ask 1, 2 and 3 questions before their No, and the last asks 3: 1 + 2 + 3 + 3
        // = 9.
        EXPECT_EQ(p.dialogos.questions().size(), 9);
        EXPECT_EQ(p.dialogos.questions().last(), QStringLiteral("drop table T_FORA\n?"));
        // "Excluir" takes the table alone; its generator and procedure stay.
        EXPECT_EQ(Objetos(QStringLiteral("T_FORA")), (QStringList{"generator", "procedure"}));

        // "Excluir Tab/Proc/Gen" once the data page read the table.
        Seleciona(janela->ListBox1, QStringLiteral("T_TUDO"));
        janela->ListBox1DblClick();
        // The open query is the point of this part: the window's own reading of the table must not
        // block its drop.
        ASSERT_TRUE(janela->QrDados().Active());
        p.dialogos.answerYes().answerYes();
        janela->BitBtn15Click();
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("Pronto. Está consumada a exclusão da tabela T_TUDO"));
        EXPECT_TRUE(Objetos(QStringLiteral("T_TUDO")).isEmpty());
    });
}

// ---------------------------------------------------------------- SQL page

TEST_F(AjustaDbMiraduto, SqlPageBuildsSavesRunsAndSelects) {
    Sql({"CREATE TABLE T_AB (A INTEGER, B INTEGER)"});
    Entra([this] {
        janela->BitBtn6Click();
        janela->ComboBox1->setCurrentText(QStringLiteral("T_AB"));
        // Confirms that the table was really picked before the handler reads the combo box, which
        // it is called to do directly.
        ASSERT_EQ(janela->ComboBox1->currentText(), QStringLiteral("T_AB"));
        janela->ComboBox1Change();
        ASSERT_EQ(janela->ComboBox2->currentText(), QStringLiteral("todos os campos"));
        janela->ComboBox2Change();
        // Each field ends with a comma, the last one included.
        EXPECT_EQ(janela->Memo1->toPlainText(), QStringLiteral("A,\nB,"));

        const QString pasta = p.programa.file(QStringLiteral("textos"));
        QDir().mkpath(pasta);
        // The answer has no extension; the file is then looked for as consulta.sql, so the save
        // has to add it.
        p.dialogos.answerSaveFile(pasta + QStringLiteral("/consulta"));
        janela->BitBtn9Click();
        // Line endings are unified and outer blanks trimmed, so only the text itself is compared.
        EXPECT_EQ(Le(pasta + QStringLiteral("/consulta.sql")).replace("\r\n", "\n").trimmed(), QByteArray("A,\nB,"));
        EXPECT_TRUE(p.dialogos.messages().last().startsWith(QStringLiteral("texto salvo em ")));

        // "Executar" makes its work permanent at once.
        janela->Memo1->setPlainText(QStringLiteral("INSERT INTO T_AB (A, B) VALUES (1, 2)"));
        janela->BitBtn10Click();
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("ok, comando executado"));
        EXPECT_EQ(Consulta("SELECT A, B FROM T_AB"), QStringList{"1 | 2"});

        janela->Memo1->setPlainText(QStringLiteral("SELECT A, B FROM T_AB"));
        janela->BitBtn11Click();
        EXPECT_EQ(janela->PageControl5->ActivePage(), janela->TabResultado);
        // The model is checked with ASSERT because the next line dereferences it.
        ASSERT_NE(janela->DBGrid1->model(), nullptr);
        EXPECT_EQ(janela->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(janela->qr().FieldByName(QStringLiteral("B")).AsInteger(), 2);
    });
}

TEST_F(AjustaDbMiraduto, ScriptsRunAsOneUnitSkippingBlankLines) {
    Entra([this] {
        // One command per line. The inserts use the table created by the first line, so each
        // command must see the work of those before it.
        janela->Memo2->setPlainText(QStringLiteral("CREATE TABLE T_SCRIPT (A INTEGER NOT NULL PRIMARY KEY)\n"
                                                   "\n"
                                                   "INSERT INTO T_SCRIPT VALUES (1)\n"
                                                   "INSERT INTO T_SCRIPT VALUES (2)"));
        janela->BitBtn14Click();
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("ok, comandos executados"));
        EXPECT_EQ(Consulta("SELECT A FROM T_SCRIPT ORDER BY A"), (QStringList{"1", "2"}));
        // isHidden tells whether the bar itself was hidden; isVisible would also be false just
        // because its window is not on screen.
        EXPECT_TRUE(janela->ProgressBar1->isHidden());

        // The keys 3 and 4 are new and go in, then the third line repeats key 1 and fails; both
        // earlier rows must vanish with it.
        janela->Memo2->setPlainText(QStringLiteral("INSERT INTO T_SCRIPT VALUES (3)\n"
                                                   "INSERT INTO T_SCRIPT VALUES (4)\n"
                                                   "INSERT INTO T_SCRIPT VALUES (1)"));
        // The handler is called directly, so its exception reaches ErroDe instead of ending up
        // among the dialogs.
        const QString erro = ErroDe([this] { janela->BitBtn14Click(); });
        EXPECT_TRUE(erro.contains(QStringLiteral("linha 3"))) << erro.toStdString();
        EXPECT_EQ(Consulta("SELECT A FROM T_SCRIPT ORDER BY A"), (QStringList{"1", "2"}));
    });
}

// ------------------------------------------------------- bulk deletions

TEST_F(AjustaDbMiraduto, EsvaziaTabelasEmptiesTheFourTablesTogether) {
    // One row in each of the five tables, and a trigger that refuses deletions from A3_TEXTOXML,
    // so the failure comes after other tables were already emptied.
    Sql({"INSERT INTO A1_CHAVESXML_1 (CHAVE, CNPJ, ANO, MES) VALUES ('K1', 1, 2020, 1)",
         "INSERT INTO A2_CHAVESXML_2 (CHAVE, CNPJ, ANO, MES) VALUES ('K2', 1, 2020, 1)",
         "INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO) "
         "VALUES ('K3', 1, 2, '2020-01-05', 2020, 1)",
         "INSERT INTO A4_TOT_CHAVES_SEFAZ (CNPJ, ANO, MES) VALUES (1, 2020, 1)",
         "INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (GEN_ID(GEN_A01_EMPRESA, 1), 'UM')",
         "CREATE EXCEPTION E_RECUSA 'recusado'",
         "CREATE TRIGGER TG_RECUSA FOR A3_TEXTOXML BEFORE DELETE AS BEGIN EXCEPTION E_RECUSA; END"});
    const QStringList cheias{"1", "1", "1", "1", "1"};
    Entra([&] {
        // A No to either question.
        for (const QList<bool>& respostas : {QList<bool>{false}, QList<bool>{true, false}}) {
            for (bool r : respostas) p.dialogos.answerQuestion(r);
            janela->Button11->click();
            EXPECT_EQ(Contagens(), cheias);
        }
        // The third deletion refused: the first two are undone with it.
        p.dialogos.answerYes().answerYes();
        // A real click, unlike the direct handler calls elsewhere: the error then arrives as a
        // dialog, which Erros reads below.
        janela->Button11->click();
        EXPECT_EQ(Contagens(), cheias);
        const QStringList erros = Erros(p.dialogos);
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.first().contains(QStringLiteral("delete from A3_TEXTOXML"))) << erros.first().toStdString();
        EXPECT_FALSE(p.dialogos.messages().contains(QStringLiteral("ok. tabelas esvaziadas")));
    });
    // The trigger is dropped between two entries, while the window has the database closed.
    Sql({"DROP TRIGGER TG_RECUSA"});
    Entra([&] {
        p.dialogos.answerYes().answerYes();
        janela->Button11->click();
        EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("ok. tabelas esvaziadas"));
    });
    // Read after the window closed its connection, so the zeros are committed; the company row is
    // still there.
    EXPECT_EQ(Contagens(), (QStringList{"0", "0", "0", "0", "1"}));
}

// ---------------------------------------------------------------- Monta SQL

TEST_F(AjustaDbMiraduto, MontaSqlOpensTheBuilderOnTheControlDatabase) {
    // The builder is a global, so the current one is kept aside and put back at the end.
    TFrMontaSql* anterior = FrMontaSql;
    FrMontaSql = new TFrMontaSql;
    QString caminho, conectado;
    FrMontaSql->MostraModal = [&] {
        // The values are copied while the builder is open, because its state after closing is not
        // what is being tested.
        caminho = FrMontaSql->StatusPainel1->text();
        conectado = FrMontaSql->db.params().databaseName;
        return int(QDialog::Rejected);
    };
    // The builder opens inside the maintenance window's body, so one modal callback runs within
    // the other.
    Entra([this] { janela->ButtonMontaSql->click(); });
    EXPECT_EQ(janela->ButtonMontaSql->text(), QStringLiteral("Monta SQL"));
    EXPECT_EQ(VarDbMontaSql.servidor, QStringLiteral("LOCALHOST"));
    EXPECT_EQ(VarDbMontaSql.arquivo, QStringLiteral("MIRADUTO.FDB"));
    // The settings hold the bare file name, while the builder must show and use the full path of
    // the control database.
    EXPECT_TRUE(caminho.contains(p.Banco())) << caminho.toStdString();
    EXPECT_EQ(conectado, p.Banco());
    EXPECT_TRUE(Erros(p.dialogos).isEmpty());
    // The checks above use EXPECT, so even a failing run gets here, frees the builder and clears
    // the global settings for later tests.
    delete FrMontaSql;
    FrMontaSql = anterior;
    VarDbMontaSql.Limpa();
}

}  // namespace
