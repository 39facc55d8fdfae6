// The display window offscreen: what each memo and the text page show for
// corpus files (copied) and small fixtures, a second file replacing the
// first, the ways the window closes, "Ver XML" and its question, and the
// start window's first button handing the chosen file to it.

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

using namespace quindaral;

// Drives the real display window through ExibeXml, its buttons and its keys, with the modal loop,
// the dialogs and the external file opener replaced by recorders. A file goes from the temporary
// folder through the shared reader into the note, and from there to the memos, whose plain text
// the tests split into lines and compare. The reader, the start window's data module and the
// display window are reached through global pointers, which have to be set before use and reset
// before the objects they name are gone.
QStringList Linhas(const QPlainTextEdit* m) { return m->toPlainText().split('\n'); }

// Keeps the order of the lines, so a test can compare the result with a list of numbered headings
// or take its size as the count of records.
QStringList ComPrefixo(const QStringList& linhas, const QString& prefixo) {
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(prefixo)) r.append(l);
    return r;
}

// Sets the window up without blocking: MostraModal is replaced by a lambda that counts the call,
// notes the current page and returns Rejected at once. Member order matters: the reader holds a
// reference to the note, so the note is declared first, and the window comes after both and is
// destroyed before them.
class Exibicao : public ::testing::Test {
protected:
    Exibicao() {
        // The global has to point at this fixture's reader before a test calls ExibeXml, since
        // that call takes just a path and the results are then read from this fixture's note.
        dmdbxml = &leitor;
        janela.MostraModal = [this] {
            ++exibicoes;
            // Taken at the moment of showing, because a later look at the tab could not tell which
            // page the window opened on.
            paginaAoMostrar = janela.PageControl1->currentIndex();
            return int(QDialog::Rejected);
        };
        // Installing an opener gives back the one in place before, kept here so the destructor can
        // put it back. The lambda writes to a member of this object, so it must not outlive it.
        anterior = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
    }
    ~Exibicao() override {
        // The destructor's body runs before the members are destroyed, so the opener is swapped
        // out while the list it writes to still exists.
        Rotinasgerais::DefineAbridorArquivo(anterior);
        dmdbxml = nullptr;
    }
    QString DoCorpus(const QString& nome) {
        const QString copia = dados.file(nome);
        // QFile::copy does not overwrite: asking for the same name twice in one test leaves the
        // first copy in place. The corpus file itself is just read.
        QFile::copy(QDir(testsupport::corpusPath("nfe")).filePath(nome), copia);
        return copia;
    }
    QString Fixture(const QString& nome, const QByteArray& texto) {
        QFile f(dados.file(nome));
        f.open(QIODevice::WriteOnly);
        f.write(texto);
        // The name is copied into the result first, then the local QFile is destroyed, which
        // flushes and closes it. The bytes are therefore on disk when the caller opens the path.
        return f.fileName();
    }
    testsupport::ProgramFolder programa;
    testsupport::TempFolder dados;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TNfeMem nota;
    Tdmdbxml leitor{nota};
    TFrExibeXml janela;
    int exibicoes = 0;
    int paginaAoMostrar = -1;
    QStringList abertos;
    Rotinasgerais::AbridorArquivo anterior;
};

TEST_F(Exibicao, ANoteWithTwelveDuplicatesShowsItsHeaderItsTextItsFortyOneProductsAndTheWalksLeftovers) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    const QString arquivo = DoCorpus("58_nfe_com_12_duplicatas.xml");
    janela.ExibeXml(arquivo);
    EXPECT_EQ(exibicoes, 1);
    EXPECT_EQ(paginaAoMostrar, 1) << "the window opens on its second page";
    EXPECT_EQ(janela.windowTitle(), Rotinasgerais::TextoVersao());
    EXPECT_EQ(janela.Label1->text(), arquivo);
    EXPECT_EQ(janela.ArquivoXml, arquivo);
    EXPECT_TRUE(dialogos.shown().isEmpty());

    // No declaration; nfeProc's attributes are taken by name, whatever their order.
    EXPECT_EQ(Linhas(janela.Memo1), (QStringList{"NF-e normal", "version = ", "enconding = ", "",
                                                 "xmlns = http://www.portalfiscal.inf.br/nfe", "versao = 4.00"}));

    QStringList esperados;
    // The number is padded with zeros to three digits: 1 gives "produto 001" and 41 gives "produto
    // 041". Comparing whole lists checks the order as well as the count.
    for (int i = 1; i <= 41; ++i) esperados << QString("produto %1").arg(i, 3, 10, QChar('0'));
    EXPECT_EQ(ComPrefixo(Linhas(janela.Memo5), "produto "), esperados);
    EXPECT_EQ(ComPrefixo(Linhas(janela.Memo7), "ICMS GERAL ").size(), 41);
    EXPECT_EQ(ComPrefixo(Linhas(janela.Memo8), "IPI ").first(), "IPI 001");

    const QStringList m2 = Linhas(janela.Memo2);
    ASSERT_GE(m2.size(), 4);
    // The memo starts with an empty line, the infNFe version, its Id and another empty line; the
    // field dumps come after these four.
    EXPECT_EQ(m2.mid(0, 4), (QStringList{"", "4.00", "NFe94567341576807000161550010000699161000436194", ""}));
    EXPECT_TRUE(m2.contains("nNF: 69916"));
    EXPECT_EQ(ComPrefixo(Linhas(janela.Memo4), "duplicata ").size(), 12);

    // The walk's unexpected nodes close the fourth memo, after the
    // duplicates' listing and its empty line.
    ASSERT_FALSE(nota.NaoPrevistos.isEmpty());
    const QStringList m4 = Linhas(janela.Memo4);
    // Makes sure there is at least one line ahead of the leftovers, so the index two checks below
    // cannot be negative.
    ASSERT_GT(m4.size(), nota.NaoPrevistos.size());
    EXPECT_EQ(m4.mid(m4.size() - nota.NaoPrevistos.size()), nota.NaoPrevistos);
    EXPECT_EQ(m4.at(m4.size() - nota.NaoPrevistos.size() - 1), "");

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(f.readAll());
    // The text widget gives back lines joined by a bare line feed, so carriage returns in the file
    // would make equal texts differ. Trimming both sides likewise ignores a line end after the
    // last tag.
    texto.remove('\r');
    EXPECT_EQ(janela.RichEdit1->toPlainText().trimmed(), texto.trimmed());
}

// The cases share one window, and their order matters: the event comes last because the checks
// after the loop look at what it left in the memos.
TEST_F(Exibicao, TheHeaderMemoClassifiesTheDocumentAndTakesTheDeclarationAndNfeProcAttributes) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    struct Caso {
        const char* arquivo;
        QStringList memo1;
        const char* fimMemo4;  // null: not looked at
    };
    const Caso casos[] = {
        // A declaration without encoding; nfeProc with versao alone.
        {"29_nfe_without_ns.xml", {"NF-e normal", "version = 1.0", "enconding = ", "", "xmlns = ", "versao = 2.00"}, nullptr},
        // A consumer note (model 65) is named an NFC-e.
        {"26_nfce-authorized.xml",
         {"NFC-e normal", "version = 1.0", "enconding = UTF-8", "", "xmlns = http://www.portalfiscal.inf.br/nfe",
          "versao = 4.00"},
         nullptr},
        // An event is no nfeProc: the reader notes its root element and the
        // window opens all the same.
        {"10_1101102619050372679400016355001000000537100000537201-procEventoNFe.xml",
         {"NÃO É NF-e normal", "version = 1.0", "enconding = UTF-8", "", "xmlns = ", "versao = "},
         "Tdmdbxml::PegaNfeProc / not IsTextElement : procEventoNFe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        janela.ExibeXml(DoCorpus(c.arquivo));
        EXPECT_EQ(Linhas(janela.Memo1), c.memo1);
        // Just the consumer note is asked for the code; the check looks in both dump memos, so it
        // does not depend on which party's record holds it.
        if (QLatin1String(c.arquivo).startsWith(QLatin1String("26_"))) {
            // A municipality code is a code, written as the file has it.
            const QStringList dumps = Linhas(janela.Memo2) + Linhas(janela.Memo3);
            EXPECT_TRUE(dumps.contains(QStringLiteral("CMUN: 4202859"))) << dumps.join(" | ").toStdString();
        }
        if (c.fimMemo4) EXPECT_EQ(Linhas(janela.Memo4).last(), c.fimMemo4);
        EXPECT_TRUE(dialogos.shown().isEmpty());
        EXPECT_TRUE(abertos.isEmpty());
        EXPECT_EQ(paginaAoMostrar, 1);
    }
    // The event left every group empty: each field of the dumps has no value.
    for (const QPlainTextEdit* m : {janela.Memo2, janela.Memo3}) {
        // An empty prefix filters nothing out here; the lines that count are picked below by the
        // ": " between a field's name and its value.
        const QStringList campos = ComPrefixo(Linhas(m), "");
        int vistos = 0;
        for (const QString& l : campos)
            if (l.contains(": ")) {
                ++vistos;
                EXPECT_TRUE(l.endsWith(": ")) << l.toStdString();
            }
        // Guards against a hollow pass: if the dumps listed no fields at all, the loop above would
        // have checked nothing.
        EXPECT_GT(vistos, 0);
    }
    for (const QPlainTextEdit* m : {janela.Memo5, janela.Memo7, janela.Memo8}) EXPECT_EQ(m->toPlainText(), "");
}

// The first file brings 41 products and 12 duplicates and the second has none of either, so a memo
// that was appended to instead of replaced would still show them.
TEST_F(Exibicao, ASecondFileReplacesTheTextAndEveryMemo) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    janela.ExibeXml(DoCorpus("58_nfe_com_12_duplicatas.xml"));
    ASSERT_FALSE(janela.Memo5->toPlainText().isEmpty());
    // The small note holds one known field, nNF, and one unknown child, zz, so both the dump and
    // the leftovers have something new to show.
    const QString segundo =
        Fixture("b.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\">\n<NFe><infNFe versao=\"4.00\" "
                         "Id=\"NFe1\"><ide><nNF>7</nNF></ide><zz>q</zz></infNFe></NFe>\n<protNFe/></nfeProc>\n");
    janela.ExibeXml(segundo);
    EXPECT_EQ(exibicoes, 2);
    EXPECT_EQ(janela.Label1->text(), segundo);
    EXPECT_EQ(janela.RichEdit1->toPlainText().trimmed(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\">\n<NFe><infNFe versao=\"4.00\" "
              "Id=\"NFe1\"><ide><nNF>7</nNF></ide><zz>q</zz></infNFe></NFe>\n<protNFe/></nfeProc>");
    EXPECT_EQ(Linhas(janela.Memo1).at(2), "enconding = UTF-8");
    EXPECT_TRUE(Linhas(janela.Memo2).contains("nNF: 7"));
    EXPECT_FALSE(Linhas(janela.Memo2).contains("nNF: 69916"));
    EXPECT_TRUE(ComPrefixo(Linhas(janela.Memo4), "duplicata ").isEmpty());
    // For an unknown child with text, the leftover line gives the routine and the child's value,
    // not its tag: zz holding q becomes "PegaInfNfe : q".
    EXPECT_EQ(Linhas(janela.Memo4).last(), "PegaInfNfe : q");
    for (const QPlainTextEdit* m : {janela.Memo5, janela.Memo7, janela.Memo8}) EXPECT_EQ(m->toPlainText(), "");
}

TEST_F(Exibicao, AFileThatDoesNotLoadRaisesBeforeTheWindowIsShown) {
    // Two ways to fail: tags left open, and a path at which this test writes no file.
    const QString quebrado = Fixture("quebrado.xml", "<nfeProc><NFe>");
    for (const QString& arquivo : {quebrado, dados.file("sumiu.xml")}) {
        SCOPED_TRACE(arquivo.toStdString());
        EXPECT_THROW(janela.ExibeXml(arquivo), std::exception);
    }
    // The counter is still zero, so the exception left ExibeXml before MostraModal was reached in
    // both cases.
    EXPECT_EQ(exibicoes, 0);
}

// Shows the window directly instead of through ExibeXml, whose modal step is replaced in this
// fixture and would leave nothing visible to close. The same window is shown again for each way of
// closing it.
TEST_F(Exibicao, EscRetornarAndTheCloseBoxCloseTheWindow) {
    const struct {
        const char* como;
        std::function<void(TFrExibeXml&)> fecha;
    } casos[] = {
        {"Esc", [](TFrExibeXml& j) { QTest::keyClick(&j, Qt::Key_Escape); }},
        {"&Retornar", [](TFrExibeXml& j) { j.BitBtn1->click(); }},
        {"close box", [](TFrExibeXml& j) { j.close(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        // An ordinary key goes first and must leave the window open, which proves that Escape
        // closes it as a particular key and not as just any key press.
        QTest::keyClick(&janela, Qt::Key_A);
        ASSERT_TRUE(janela.isVisible());
        c.fecha(janela);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(janela.result(), QDialog::Rejected);
    }
    EXPECT_EQ(janela.BitBtn1->text(), "&Retornar");
    EXPECT_EQ(janela.BitBtn2->text(), "Ver XML");
    EXPECT_EQ(janela.Button1->text(), "Relatório DANFE Quindar");

    // The other window type is built here on its own and gets the same Escape check; its memo is
    // empty until something fills it.
    TFrExibeDados dadosJanela;
    dadosJanela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dadosJanela));
    QTest::keyClick(&dadosJanela, Qt::Key_Escape);
    EXPECT_FALSE(dadosJanela.isVisible());
    EXPECT_EQ(dadosJanela.Memo1->toPlainText(), "");
}

TEST_F(Exibicao, VerXmlAsksOnlyWhereAProgramOpensTheFileAndOpensItOnYes) {
    const QString arquivo = Fixture("c.xml", "<nfeProc/>");
    // Set by hand, since no file is loaded in this test: the button works from this path alone.
    janela.ArquivoXml = arquivo;
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    dialogos.answerNo();
    janela.show();
    janela.BitBtn2->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"quer ver o arquivo \n" + arquivo + "?"});
    EXPECT_TRUE(abertos.isEmpty());
    dialogos.answerYes();
    janela.BitBtn2->click();
    // One entry after two clicks: the click answered with No added nothing.
    EXPECT_EQ(abertos, QStringList{arquivo});
    EXPECT_TRUE(janela.isVisible()) << "the window stays open";

    // Where no program opens the file nothing is asked: the user learns
    // where the file lies.
    dialogos.clear();
    abertos.clear();
    // The setter returns the previous check, which is put back right after the click so that later
    // tests do not inherit a machine without a program. The local name hides the fixture's member
    // of the same name.
    const auto programa = Rotinasgerais::DefineProgramaParaAbrir([] { return false; });
    janela.BitBtn2->click();
    Rotinasgerais::DefineProgramaParaAbrir(programa);
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages(),
              QStringList{"nenhum programa desta máquina abre o arquivo c.xml.\nO arquivo está em:\n" +
                          QDir::toNativeSeparators(arquivo)});
    EXPECT_TRUE(abertos.isEmpty());
    janela.hide();
}

TEST_F(Exibicao, TheStartWindowsFirstButtonHandsTheChosenFileToTheDisplayWindow) {
    Tdmarquivos arquivos;
    // Both globals are set before the start window is built and reset after its block ends, so
    // that window is gone before the data module it may use.
    dmarquivos = &arquivos;
    FrExibeXml = &janela;
    {
        TFrIniQuindaral inicio;
        const QString arquivo = QDir::toNativeSeparators(
            Fixture("d.xml", "<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe9\"/></NFe><protNFe/></nfeProc>"));
        dialogos.answerOpenFile(arquivo);
        inicio.Button1->click();
        EXPECT_EQ(exibicoes, 1);
        EXPECT_EQ(janela.ArquivoXml, arquivo);
        EXPECT_EQ(Linhas(janela.Memo2).mid(0, 3), (QStringList{"", "4.00", "NFe9"}));
        // Attributes of infNFe are kept by position: versao is written first here and Id second,
        // so the Id lands in Atributo2.
        EXPECT_EQ(nota.InfNfe.Atributo2, "NFe9");
    }
    FrExibeXml = nullptr;
    dmarquivos = nullptr;
}

}  // namespace
