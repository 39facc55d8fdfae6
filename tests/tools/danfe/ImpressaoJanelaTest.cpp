// The main window's print of a file chosen on disk, offscreen: the dialog
// service's script picks the file, the preview service records each job as
// a PDF, read back with pdftotext and zbarimg. Corpus files are copied to a
// temporary folder first.
#include "LumarqueteFixture.h"
#include "common/TFrMensBrevanton2.h"
#include "report/Preview.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "tools/danfe/app/Lumarquete_Ini.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/report/LmqNFeDANFCeFortes.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"
#include "ui/ScriptedDialogs.h"

#include "CorpusSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <map>
#include <memory>

using namespace lumarquete;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// A program that does not start, runs past 60 seconds or exits with a non-zero code gives the text
// "<name failed>" instead of its output, so a comparison made with the result fails and its
// message names the tool.
QString Rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of all pages are joined with single spaces, so a phrase the layout breaks over two
// lines is still found as one text. Page limits are lost; a test that needs them calls PdfPages
// itself.
QString TextoPdf(const QString& pdf) {
    QStringList linhas;
    for (const QStringList& p : testsupport::PdfPages(pdf)) linhas << p;
    return linhas.join(QLatin1Char(' '));
}

// Reads the bar code or QR code of page 1 by drawing that page at 300 dpi and handing the picture
// to zbarimg. A page without a readable code makes zbarimg exit with an error, so the result is
// then Rodar's "<zbarimg failed>".
QString CodigoPdf(const QString& pdf, const testsupport::TempFolder& tmp) {
    const QString png = tmp.file(QStringLiteral("pagina"));
    // With -singlefile pdftoppm adds only ".png" to the name it is given and no page number, which
    // is why the next step can name the picture. Each call writes over the picture of the call
    // before.
    Rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-f"),
                                       QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    // -q and --raw leave the decoded data alone on the output, without a summary or a type prefix;
    // trimmed() then takes off the line end, so the result can be compared with the note's own
    // text.
    return Rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png + QStringLiteral(".png")}).trimmed();
}

// Gives each test a window of its own over a fresh fixture, with the three ways out of a print
// captured: boxes in dialogos, jobs in previas, message-window reports in relatos. The modules and
// the report handler are reached through globals, so SetUp installs them before the window exists
// and TearDown undoes it in reverse.
class ImpressaoJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.Pronto());
        // The lambda holds this, so it must not stay installed after the test; DefineRelator
        // returns the handler it replaces, and TearDown puts that one back. The handler's third
        // argument is dropped.
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& linhas, const QString&) { relatos.push_back({m, linhas}); });
        TInfServico::Limpa();
        apl = std::make_unique<Tdmdbapl>();
        // The global only borrows the module, which apl owns; the same goes for dmdbemp and emp.
        // Neither global is reset in TearDown, so nothing may use them between two tests.
        dmdbapl = apl.get();
        emp = std::make_unique<Tdmdbemp>();
        dmdbemp = emp.get();
        // Opening for writing is enough to create the file, which stays empty. It is in place
        // before the window is given this folder as its second argument.
        QFile f(executaveis.file(QStringLiteral("Brevanton2")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        janela = std::make_unique<TFrLumarqueteIni>(nullptr, executaveis.path());
        janela->show();
    }
    void TearDown() override {
        // The window goes first, while the two modules it was built over still exist; the report
        // handler is put back only after all three are gone.
        janela.reset();
        emp.reset();
        apl.reset();
        TFrMensBrevanton2::DefineRelator(anterior);
        TInfServico::Limpa();
    }
    // A corpus file copied into the temporary folder.
    QString Copia(const char* prefixo) {
        // The prefix must pick exactly one corpus file: "57" stands for "57_*.xml". With none or
        // several the result is an empty path, which the tests check or which makes opening the
        // file fail.
        const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
        const QStringList nomes = pasta.entryList({u8(prefixo) + QStringLiteral("_*.xml")}, QDir::Files);
        if (nomes.size() != 1) return {};
        const QString destino = arquivos.file(nomes.front());
        // QFile::copy does not write over an existing file, so a second call with the same prefix
        // leaves the first copy as it is and returns the same path.
        QFile::copy(pasta.filePath(nomes.front()), destino);
        return destino;
    }
    // Button5 on the file; the messages its box showed.
    QStringList Imprime(const QString& arquivo) {
        // Clearing first means the returned messages belong to this print alone. An empty path
        // plays the user who cancels the file dialog.
        dialogos.clear();
        dialogos.answerOpenFile(arquivo);
        janela->Button5->click();
        return dialogos.messages();
    }

    // Members are built in the order they are declared and destroyed in reverse, so the fixture's
    // program folder outlives the window, the modules and the recorders below.
    LumarqueteFixture fixture;
    // Three separate folders: the one handed to the window as its program folder, the XML files to
    // print, and the recorded PDFs together with the pictures CodigoPdf draws.
    testsupport::TempFolder executaveis, arquivos, pdfs;
    ui::ScriptedDialogs dialogos;
    // Declared after dialogos because it refers to it: the scope then ends before the script it
    // installed is destroyed. escopoPrevias and previas follow the same rule, and previas needs
    // the path of pdfs, already built above.
    ui::DialogsScope escopo{dialogos};
    report::RecordingPreviews previas{pdfs.path()};
    report::PreviewsScope escopoPrevias{previas};
    TFrMensBrevanton2::Relator anterior;
    // One entry for each report the window sends, as its title and its lines. It grows through the
    // whole test, so a test that looks at one print clears it first.
    std::vector<std::pair<QString, QStringList>> relatos;
    std::unique_ptr<Tdmdbapl> apl;
    std::unique_ptr<Tdmdbemp> emp;
    std::unique_ptr<TFrLumarqueteIni> janela;
};

TEST_F(ImpressaoJanela, AnyModelPrintsTheRendererOfTheNoteOrSaysWhatTheFileHolds) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    ASSERT_TRUE(janela->Button5->isEnabled());
    EXPECT_EQ(janela->RadioButton1->text(), u8("Qualquer um"));
    struct Caso {
        const char* prefixo;
        const char* recusa;   // the box's text; none: printed
        const char* chave;    // the key in groups on the print
        const char* titulo;   // a text of the renderer's layout
    };
    // Two files that print, one for each renderer, and two that hold only an event. The refusals
    // are compared by their beginning, because the box goes on with the event's key.
    const std::vector<Caso> casos{
        {"57", nullptr, "4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496",
         "DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA"},
        {"01", nullptr, "3519 0755 7739 6400 0164 5500 2000 1169 1513 7899 8522", "NF-E NÃO ENVIADA PARA SEFAZ"},
        {"10", "Não há NF-e neste arquivo: evento 110110 (CCe) da chave ", nullptr, nullptr},
        {"25", "Não há NF-e neste arquivo: evento 110111 (Cancelamento) da chave ", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        const QString arquivo = Copia(c.prefixo);
        ASSERT_FALSE(arquivo.isEmpty()) << c.prefixo;
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The bytes are kept from before the print and compared with the file afterwards: printing
        // must leave the user's file as it was.
        const QByteArray antes = f.readAll();
        f.close();
        const int jobs = previas.count();
        const QStringList caixas = Imprime(arquivo);
        if (c.recusa) {
            ASSERT_EQ(caixas.size(), 1) << c.prefixo;
            EXPECT_TRUE(caixas.front().startsWith(u8(c.recusa))) << caixas.front().toStdString();
            // A refusal must leave the job count alone as well as show its box; a print must do
            // the reverse, no box and exactly one job more.
            EXPECT_EQ(previas.count(), jobs) << c.prefixo;
        } else {
            EXPECT_TRUE(caixas.isEmpty()) << c.prefixo << " " << caixas.join('\n').toStdString();
            ASSERT_EQ(previas.count(), jobs + 1) << c.prefixo;
            const QString texto = TextoPdf(previas.pdfs().back());
            EXPECT_TRUE(texto.contains(u8(c.chave))) << c.prefixo << "\n" << texto.toStdString();
            // Form KC composes accented letters and replaces compatibility characters, so the
            // expected title is in one fixed form whatever the literal was typed in. The key above
            // is only digits and spaces, which the form leaves unchanged.
            EXPECT_TRUE(texto.contains(u8(c.titulo).normalized(QString::NormalizationForm_KC))) << c.prefixo;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), antes) << c.prefixo;
    }
    // The receipt's QR code is the note's own.
    Imprime(Copia("57"));
    // Read after the print, since the window's component then holds the note of file 57; the loop
    // above ended on a file that holds only an event.
    const QString qr = janela->LmqNFe1->NotasFiscais().Items(0).NFe.infNFeSupl.qrCode;
    EXPECT_EQ(CodigoPdf(previas.pdfs().back(), pdfs), qr);
}

TEST_F(ImpressaoJanela, TestChoicesForceTheirRendererAndACancelledDialogChangesNothing) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    // Each forced choice is given a note of the other kind: 51 is an NFC-e and must come out
    // without the receipt's title, 01 is an NF-e and must come out with it. "Qualquer um" would
    // choose the opposite both times, so a choice that was ignored would show.
    janela->RadioButton2->setChecked(true);
    EXPECT_TRUE(Imprime(Copia("51")).isEmpty());
    ASSERT_EQ(previas.count(), 1);
    EXPECT_FALSE(TextoPdf(previas.pdfs().back()).contains(u8("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR")));
    // DANFE() is compared as a pointer to the base class, so the concrete renderer is cast to that
    // base first; both sides are then the same type and address.
    EXPECT_EQ(janela->LmqNFe1->DANFE(), static_cast<TLmqDANFeRenderizador*>(janela->LmqNFeDANFeRL1.get()));
    janela->RadioButton3->setChecked(true);
    EXPECT_TRUE(Imprime(Copia("01")).isEmpty());
    ASSERT_EQ(previas.count(), 2);
    EXPECT_TRUE(TextoPdf(previas.pdfs().back()).contains(u8("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA")));
    EXPECT_EQ(janela->LmqNFe1->DANFE(), static_cast<TLmqDANFeRenderizador*>(janela->LmqNFeDANFCeFortes1.get()));
    // Cancelled: the set keeps note 01, the receipt stays bound.
    EXPECT_TRUE(Imprime(QString()).isEmpty());
    // Still the two jobs of before: a cancelled dialog starts none and also leaves the loaded note
    // and the bound renderer in place, as the next checks show.
    EXPECT_EQ(previas.count(), 2);
    ASSERT_EQ(janela->LmqNFe1->NotasFiscais().Count(), 1);
    EXPECT_EQ(janela->LmqNFe1->NotasFiscais().Items(0).NFe.infNFe.ID, u8("NFe35190755773964000164550020001169151378998522"));
    EXPECT_EQ(janela->LmqNFe1->DANFE(), static_cast<TLmqDANFeRenderizador*>(janela->LmqNFeDANFCeFortes1.get()));
}

TEST_F(ImpressaoJanela, AnUnknownModelIsNamedAndNothingPrints) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile f(Copia("57"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray xml = f.readAll();
    f.close();
    // Only the mod element changes. The note's key still has 65 in its model digits, so the 57 in
    // the expected message can come only from the element.
    xml.replace("<mod>65</mod>", "<mod>57</mod>");
    const QString arquivo = arquivos.file(QStringLiteral("modelo57.xml"));
    QFile g(arquivo);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(xml);
    g.close();
    const QStringList caixas = Imprime(arquivo);
    ASSERT_EQ(caixas.size(), 1);
    // The text is compared whole, with the handler's name in front and no space after the closing
    // bracket.
    EXPECT_EQ(caixas.front(), u8("ERRO ROTINA TFrLumarqueteIni.Button5Click(Sender --> modelo de nota fiscal (57)desconhecido"));
    // The model is refused before any job starts, so the recorder stays empty.
    EXPECT_EQ(previas.count(), 0);
}

// A stored text of a real note beside the fixture's two texts without one:
// the road to the stored texts of 2020, then Button3 on each row.
TEST_F(ImpressaoJanela, StoredTextsPrintByTheirModelOrSayTheyHoldNoNote) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile f(Copia("57"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    {
        // The row is written through a connection of its own, committed and closed inside this
        // block, before the window opens the audit file. Without the commit the window's
        // connection would not see the row.
        fb::ConnectParams p;
        p.databaseName = fixture.ArquivoAuditoria(QStringLiteral("12345678000195"), 2020);
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        fb::Query q(db);
        q.setSql(QStringLiteral("INSERT INTO X000_ARQXML_2 (CODIGONFE, NFE_XMLNS, INFNFE_ID, INFNFE_VERSAO, TEXTO_XML, CODIGOIMP, "
                                "CONTROLE) VALUES (2003, 'http://www.portalfiscal.inf.br/nfe', :ID, '4.00', :T, 1, 0)"));
        q.ParamByName(QStringLiteral("ID")).setAsString(u8("NFe41200323285089000185650010000013051817822496"));
        // The text goes in as the file's raw bytes through a blob parameter, so no character
        // conversion on the test's side can change the stored note.
        q.ParamByName(QStringLiteral("T")).setAsBlob(bytes);
        q.ExecSQL();
        db.DefaultTransaction().Commit();
        db.Close();
    }
    TFrLumarqueteIni& w = *janela;
    // The way to an audit file takes three grids in turn, each double click using the row that
    // Locate made current: 1 in the first, 10 in the second, 101 in the third. The handlers are
    // called directly, so an exception would reach the test instead of a box.
    w.Button1->click();
    ASSERT_TRUE(w.DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(1)));
    w.DBGrid1DblClick();
    ASSERT_TRUE(w.DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(10)));
    w.DBGrid2DblClick();
    ASSERT_TRUE(w.DBGrid3->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(101)));
    w.DBGrid3DblClick();
    // No stored event of the key.
    EXPECT_FALSE(emp->CancelamentoGravado(u8("41200323285089000185650010000013051817822496")));
    w.Button6->click();
    ASSERT_TRUE(w.Button3->isEnabled());
    // Button3 prints the current row of DBGrid5, so the row must be located before the click; the
    // same holds for row 2001 further down.
    ASSERT_TRUE(w.DBGrid5->DataSet()->Locate(QStringLiteral("CODIGONFE"), QVariant(2003)));
    dialogos.clear();
    w.Button3->click();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    ASSERT_EQ(previas.count(), 1);
    EXPECT_TRUE(TextoPdf(previas.pdfs().back()).contains(u8("4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496")));
    // The window's default choice is in force here, so the receipt renderer was bound by the
    // note's model, 65, and not by a radio button.
    EXPECT_EQ(w.LmqNFe1->DANFE(), static_cast<TLmqDANFeRenderizador*>(w.LmqNFeDANFCeFortes1.get()));
    // "<NFe>2001</NFe>" holds no note the reader takes: the box names it
    // and the reason, and nothing prints.
    ASSERT_TRUE(w.DBGrid5->DataSet()->Locate(QStringLiteral("CODIGONFE"), QVariant(2001)));
    // The script is not cleared here: the check after the first click found no message, so the
    // single one counted next comes from this click.
    w.Button3->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    // The stored text has no Id to take a key from, so the box names the note by its position in
    // the file, 1.
    EXPECT_EQ(dialogos.messages().front(),
              u8("Nenhum DANFE impresso: NF-e 1 do arquivo, sem chave de acesso, recusada: Não encontrei o atributo: Id"));
    EXPECT_EQ(previas.count(), 1);
}

// The imported files of 2020: the fixture's row names a folder that does
// not exist; a row of the test names a copied note in upper case.
TEST_F(ImpressaoJanela, ImportedFilesPrintFromTheirFolderOrAreNotFound) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QString copia = Copia("57");
    ASSERT_FALSE(copia.isEmpty());
    {
        fb::ConnectParams p;
        p.databaseName = fixture.ArquivoAuditoria(QStringLiteral("12345678000195"), 2020);
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        fb::Query q(db);
        q.setSql(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, CODIGOIMP) VALUES (2004, :P, :N, 1)"));
        // Folder and name are stored apart, the folder with its closing slash, and the window
        // joins them into the path it shows in Label18.
        q.ParamByName(QStringLiteral("P")).setAsString(arquivos.path() + QLatin1Char('/'));
        // The copy on disk ends in lower-case ".xml", so the stored name always differs from it.
        // On a file system that tells case apart, the joined path alone would find nothing; the
        // window has to look the name up without regard to case.
        q.ParamByName(QStringLiteral("N")).setAsString(QFileInfo(copia).fileName().toUpper());
        q.ExecSQL();
        db.DefaultTransaction().Commit();
        db.Close();
    }
    TFrLumarqueteIni& w = *janela;
    w.Button1->click();
    ASSERT_TRUE(w.DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(1)));
    w.DBGrid1DblClick();
    ASSERT_TRUE(w.DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(10)));
    w.DBGrid2DblClick();
    ASSERT_TRUE(w.DBGrid3->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(101)));
    w.DBGrid3DblClick();
    w.Button7->click();
    ASSERT_TRUE(w.DBGrid6->DataSet()->Locate(QStringLiteral("CODIGONFE"), QVariant(2004)));
    dialogos.clear();
    w.DBGrid6DblClick();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    // The label must show the path as it is on disk, not the upper-case name of the row.
    EXPECT_EQ(w.Label18->text(), copia);
    ASSERT_EQ(previas.count(), 1);
    EXPECT_TRUE(TextoPdf(previas.pdfs().back()).contains(u8("4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496")));
    ASSERT_TRUE(w.DBGrid6->DataSet()->Locate(QStringLiteral("CODIGONFE"), QVariant(2001)));
    // Called directly, the handler lets its exception out, so the test can check the type. A real
    // double click runs it guarded, and the same error ends in a box.
    EXPECT_THROW(w.DBGrid6DblClick(), ELmqNFeException);
    // The label already holds the path when the exception is raised, so the user can see which
    // file was looked for.
    EXPECT_EQ(w.Label18->text(), QDir::toNativeSeparators(u8("/xml/2020/nota2001.xml")));
    EXPECT_EQ(previas.count(), 1);
}

// Two notes of a folder and under names the store could not hold whole: the
// row holds one path with "?" for those characters, and its note's key picks
// its own file among the two that match.
TEST_F(ImpressaoJanela, AFileStoredWithQuestionMarksPrintsTheNoteOfItsKey) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QString outra = Copia("26"), nota = Copia("57");
    ASSERT_FALSE(outra.isEmpty());
    ASSERT_FALSE(nota.isEmpty());
    // Both the folder and the file names hold characters that the row stores as "?". The last
    // character of the folder takes two UTF-16 units in a QString but a single "?" in the row, so
    // a match that counted units would miss it.
    const QString pasta = arquivos.file(u8("xml Ω 😀"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    // The other note comes first in name order.
    ASSERT_TRUE(QFile::rename(outra, pasta + u8("/nota Ω.xml")));
    // Both files now fit "nota ?.xml", and Ω (U+03A9) sorts before Ж (U+0416). Taking the first
    // match would print the note of file 26, so the test passes only if the key decides.
    ASSERT_TRUE(QFile::rename(nota, pasta + u8("/nota Ж.xml")));
    {
        fb::ConnectParams p;
        p.databaseName = fixture.ArquivoAuditoria(QStringLiteral("12345678000195"), 2020);
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        fb::Query q(db);
        // INFNFE_ID is what separates the two candidates: it holds the key of file 57, whose copy
        // is "nota Ж.xml".
        q.setSql(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, CODIGOIMP) "
                                "VALUES (2005, :P, 'nota ?.xml', 'NFe41200323285089000185650010000013051817822496', 1)"));
        q.ParamByName(QStringLiteral("P")).setAsString(arquivos.path() + QStringLiteral("/xml ? ?/"));
        q.ExecSQL();
        db.DefaultTransaction().Commit();
        db.Close();
    }
    TFrLumarqueteIni& w = *janela;
    w.Button1->click();
    ASSERT_TRUE(w.DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(1)));
    w.DBGrid1DblClick();
    ASSERT_TRUE(w.DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(10)));
    w.DBGrid2DblClick();
    ASSERT_TRUE(w.DBGrid3->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(101)));
    w.DBGrid3DblClick();
    w.Button7->click();
    ASSERT_TRUE(w.DBGrid6->DataSet()->Locate(QStringLiteral("CODIGONFE"), QVariant(2005)));
    dialogos.clear();
    w.DBGrid6DblClick();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    // The label shows the real name of the chosen file, with its own characters in place of the
    // question marks.
    EXPECT_EQ(w.Label18->text(), QDir::toNativeSeparators(pasta + u8("/nota Ж.xml")));
    ASSERT_EQ(previas.count(), 1);
    EXPECT_TRUE(TextoPdf(previas.pdfs().back()).contains(u8("4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496")));
}

// Every real file, chosen in turn with "Qualquer um": the notes of model 55
// print as portrait DANFEs, those of model 65 as receipts, and the files
// holding only an event say which.
TEST_F(ImpressaoJanela, EveryCorpusFilePrintsOrIsRefusedNamingItsEvent) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    // The prefixes of the notes that must come out as receipts. A file that is neither here nor
    // among the refusals must print as a DANFE.
    const QStringList recibos{"13", "17", "21", "26", "49", "51", "52", "57"};
    // What the box of a file refused begins with.
    const QString cce = u8("Não há NF-e neste arquivo: evento 110110 (CCe) da chave ");
    const QString cancelamento = u8("Não há NF-e neste arquivo: evento 110111 (Cancelamento) da chave ");
    const std::map<QString, QString> recusas{{"10", cce},          {"24", cce},          {"40", cce},
                                             {"50", cce},          {"25", cancelamento}, {"28", cancelamento},
                                             {"39", u8("Arquivo XML recusado: declara um tipo de documento (<!DOCTYPE>)")}};
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    // The note's state as the print shows it.
    std::map<QString, QString> estados{{"16", u8("NF-e DENEGADA")}, {"09", u8("NF-e CANCELADA")}, {"53", u8("NF-e CANCELADA")},
                                       {"17", u8("NFC-E NÃO ENVIADA PARA SEFAZ")},
                                       {"49", u8("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL EMITIDA EM CONTINGÊNCIA "
                                                 "Pendente de Autorização")}};
    // These nine join the states above. A note without an entry in the map is still printed and
    // has its code read, but its state text is not checked.
    for (const char* n : {"01", "18", "22", "23", "37", "38", "48", "55", "59"}) estados[u8(n)] = u8("NF-E NÃO ENVIADA PARA SEFAZ");
    int danfes = 0, cupons = 0, recusados = 0;
    QStringList avisados;
    // Name order matters beyond tidiness: avisados is filled in this order and compared as an
    // ordered list at the end.
    for (const QString& nome : pasta.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        const QString prefixo = nome.left(2);
        const QString arquivo = arquivos.file(nome);
        QFile::copy(pasta.filePath(nome), arquivo);
        QFile original(pasta.filePath(nome));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // Taken from the corpus file rather than from the copy, so the later comparison covers the
        // copying as well as the print.
        const QByteArray bytes = original.readAll();
        const int jobs = previas.count();
        // Cleared for each file, so the warnings found after the print can be put down to this
        // prefix. A report adds the prefix for each of its lines that mentions the key, so two
        // such lines would list it twice and fail the final comparison.
        relatos.clear();
        const QStringList caixas = Imprime(arquivo);
        for (const auto& [titulo, linhas] : relatos)
            if (linhas.join(QLatin1Char(' ')).contains(u8("chave"), Qt::CaseInsensitive)) avisados << prefixo;
        QFile copia(arquivo);
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_EQ(copia.readAll(), bytes) << nome.toStdString();
        const auto recusa = recusas.find(prefixo);
        // A refused file has no note to examine, so it is counted and left before the checks of
        // title, code and state.
        if (recusa != recusas.end()) {
            ++recusados;
            ASSERT_EQ(caixas.size(), 1) << nome.toStdString();
            EXPECT_TRUE(caixas.front().startsWith(recusa->second)) << caixas.front().toStdString();
            EXPECT_EQ(previas.count(), jobs) << nome.toStdString();
            continue;
        }
        EXPECT_TRUE(caixas.isEmpty()) << nome.toStdString() << ": " << caixas.join('\n').toStdString();
        ASSERT_EQ(previas.count(), jobs + 1) << nome.toStdString();
        const auto estado = estados.find(prefixo);
        if (estado != estados.end()) {
            const QString texto = TextoPdf(previas.pdfs().back());
            EXPECT_TRUE(texto.contains(estado->second.normalized(QString::NormalizationForm_KC))) << nome.toStdString() << ": "
                                                                                                  << estado->second.toStdString();
        }
        // The two layouts are told apart by the preview's title: a receipt's ends in "-nfe.xml",
        // while a DANFE's is "DANFe".
        const bool cupom = previas.last().title.endsWith(u8("-nfe.xml"));
        EXPECT_EQ(cupom, recibos.contains(prefixo)) << nome.toStdString() << " " << previas.last().title.toStdString();
        // Page 1's code, read at 300 dpi: the note's QR code on a receipt,
        // the key's digits in bars on a DANFE.
        const TNFe& nfe = janela->LmqNFe1->NotasFiscais().Items(0).NFe;
        QString digitos;
        // The Id is "NFe" followed by the key; keeping only the digits gives the 44 that the bars
        // encode.
        for (QChar ch : nfe.infNFe.ID)
            if (ch.isDigit()) digitos += ch;
        EXPECT_EQ(CodigoPdf(previas.pdfs().back(), pdfs), cupom ? nfe.infNFeSupl.qrCode : digitos) << nome.toStdString();
        // The conditional yields one of the two counters itself, not a copy, so the increment
        // reaches the right one.
        ++(cupom ? cupons : danfes);
        if (prefixo == QLatin1String("01") || prefixo == QLatin1String("16") || prefixo == QLatin1String("51"))
            testsupport::RenderFirstPage(previas.pdfs().back(), u8("lumarquete_corpus_") + prefixo);
    }
    // The three totals account for every file once: 44 + 8 + 7 = 59. A file added to the corpus
    // changes one of them, and may need an entry in the lists above.
    EXPECT_EQ(danfes, 44);
    EXPECT_EQ(cupons, 8);
    EXPECT_EQ(recusados, 7);
    // The key's warnings go with the print to the message window.
    EXPECT_EQ(avisados, (QStringList{"08", "23", "26", "27", "29", "37", "54", "55", "58", "59"}));
}

// A stored NFC-e whose cancellation the audit file stores prints the
// cancelled receipt; an event refused by the authority changes nothing.
TEST_F(ImpressaoJanela, AStoredCancellationPrintsTheCancelledReceipt) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile f(Copia("57"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString chave = u8("41200323285089000185650010000013051817822496");
    fb::ConnectParams p;
    p.databaseName = fixture.ArquivoAuditoria(QStringLiteral("12345678000195"), 2020);
    p.password = QStringLiteral("masterkey");
    // Each call opens its own connection and closes it before returning, and every command is
    // committed at once. That lets the second call write while the window has the same audit file
    // open.
    auto grava = [&](const QStringList& comandos, bool texto) {
        fb::Database db(p);
        db.Open();
        for (const QString& c : comandos) {
            fb::Query q(db);
            q.setSql(c);
            q.ExecSQL();
            db.DefaultTransaction().Commit();
        }
        // Asked for only in the first call: the row's number is fixed at 2003, and the later call
        // has just an event to add.
        if (texto) {
            fb::Query q(db);
            q.setSql(QStringLiteral("INSERT INTO X000_ARQXML_2 (CODIGONFE, NFE_XMLNS, INFNFE_ID, INFNFE_VERSAO, TEXTO_XML, CODIGOIMP, "
                                    "CONTROLE) VALUES (2003, 'http://www.portalfiscal.inf.br/nfe', :ID, '4.00', :T, 1, 0)"));
            q.ParamByName(QStringLiteral("ID")).setAsString(u8("NFe") + chave);
            q.ParamByName(QStringLiteral("T")).setAsBlob(bytes);
            q.ExecSQL();
            db.DefaultTransaction().Commit();
        }
        db.Close();
    };
    // Event 110111 is a cancellation, but status 573 means it was refused, so the note counts as
    // not cancelled although a row with its key exists.
    grava({QStringLiteral("INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, TPEVENTO, CSTAT) VALUES (1, '%1', '110111', '573')").arg(chave)},
          true);
    TFrLumarqueteIni& w = *janela;
    w.Button1->click();
    ASSERT_TRUE(w.DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(1)));
    w.DBGrid1DblClick();
    ASSERT_TRUE(w.DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(10)));
    w.DBGrid2DblClick();
    ASSERT_TRUE(w.DBGrid3->DataSet()->Locate(QStringLiteral("CODIGO"), QVariant(101)));
    w.DBGrid3DblClick();
    w.Button6->click();
    ASSERT_TRUE(w.DBGrid5->DataSet()->Locate(QStringLiteral("CODIGONFE"), QVariant(2003)));
    // Refused (573): the sale receipt.
    w.Button3->click();
    ASSERT_EQ(previas.count(), 1);
    // The event row alone must not mark the note; this is the half of the test that fails if the
    // status is ignored.
    EXPECT_FALSE(TextoPdf(previas.pdfs().back()).contains(u8("DOCUMENTO CANCELADO")));
    // Accepted (135), read by a later print: the cancelled receipt.
    grava({QStringLiteral("INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, TPEVENTO, CSTAT) VALUES (2, '%1', '110111', '135')").arg(chave)},
          false);
    // The module's transaction reads committed rows.
    EXPECT_TRUE(emp->CancelamentoGravado(chave));
    // The grid's query is still open on row 2003 and is not read again, so the change in the
    // second print comes from looking up the cancellation at print time.
    ASSERT_TRUE(w.DBGrid5->DataSet()->Active());
    w.Button3->click();
    // The script was never cleared in this test, so an empty list covers both clicks.
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    ASSERT_EQ(previas.count(), 2);
    const QString texto = TextoPdf(previas.pdfs().back());
    EXPECT_TRUE(texto.contains(u8("DOCUMENTO CANCELADO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u8("Via Estabelecimento"))) << texto.toStdString();
    testsupport::RenderFirstPage(previas.pdfs().back(), u8("lumarquete_57_cancelado"));
}

// The notes of one file: three DANFEs in one preview, each numbered from
// its page 1; of two NFC-e only the first one's receipt.
TEST_F(ImpressaoJanela, AFileOfSeveralNotesPrintsTheirSet) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    // Checks inside a lambda that returns a value use EXPECT: an ASSERT leaves with a plain
    // return, which would not compile here.
    auto corpo = [&](const char* prefixo) {
        QFile f(Copia(prefixo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray x = f.readAll();
        // Without its declaration, to sit inside another element.
        if (x.startsWith("<?xml")) x = x.mid(x.indexOf("?>") + 2);
        return x;
    };
    // Wraps the notes in an element of its own, so the file has the single root XML requires. The
    // file object is destroyed on return, which writes out its buffer before the print reads the
    // path.
    auto lote = [&](const QString& nome, std::initializer_list<const char*> prefixos) {
        QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote>";
        for (const char* p : prefixos) x += corpo(p);
        x += "</lote>";
        const QString arquivo = arquivos.file(nome);
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(x);
        return arquivo;
    };
    EXPECT_TRUE(Imprime(lote(u8("tres.xml"), {"06", "07", "34"})).isEmpty());
    ASSERT_EQ(previas.count(), 1);
    EXPECT_EQ(janela->LmqNFe1->NotasFiscais().Count(), 3);
    const QString danfes = TextoPdf(previas.pdfs().back());
    for (const char* chave : {"3526 0632 4096 2000 0175 5500 1000 0047 6614 2141 5064",
                              "3526 0665 7985 8900 0160 5500 1000 1336 1815 6033 8290",
                              "3525 0732 4096 2000 0175 5500 1000 0037 4710 1154 4648"})
        EXPECT_TRUE(danfes.contains(u8(chave))) << chave;
    // "fl. 1/" followed by a digit appears once for each note if each starts its own numbering.
    // One numbering for the whole preview would give a single match, since later pages would read
    // 2, 3 and so on.
    EXPECT_EQ(danfes.count(QRegularExpression(u8("fl\\. 1/\\d"))), 3) << danfes.toStdString();
    EXPECT_TRUE(Imprime(lote(u8("dois.xml"), {"57", "51"})).isEmpty());
    ASSERT_EQ(previas.count(), 2);
    // Both notes are loaded; the limit to the first lies in the receipt print. The two key checks
    // below tell which one came out.
    EXPECT_EQ(janela->LmqNFe1->NotasFiscais().Count(), 2);
    const QString cupom = TextoPdf(previas.pdfs().back());
    EXPECT_TRUE(cupom.contains(u8("4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496")));
    EXPECT_FALSE(cupom.contains(u8("4117 0410 4227 2400 0187 6500 1000 0000 0710 0001 2588")));
}

// The duplicates the DANFE's box cannot hold are listed with the print's
// warnings, under the note's number, whichever choice bound the renderer;
// a note whose duplicates fit has no such line.
TEST_F(ImpressaoJanela, DuplicatesBeyondTheBoxAreShownWithThePrintsWarnings) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QString original = Copia("58");
    QFile f(original);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // 12 duplicates of its own and 50 more: 62, two beyond the box's 60.
    const qsizetype fim = bytes.lastIndexOf("</dup>");
    ASSERT_GT(fim, 0);
    QByteArray mais;
    for (int i = 1; i <= 50; ++i)
        mais += "<dup><nDup>" + QByteArray::number(100 + i) + "</nDup><dVenc>2020-03-01</dVenc><vDup>1.00</vDup></dup>";
    bytes.insert(fim + 6, mais);
    const QString muitas = arquivos.file(QStringLiteral("62_duplicatas.xml"));
    QFile g(muitas);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(bytes);
    g.close();
    // The numbers follow from the data: the note is the first of its file, and 62 duplicates less
    // the 60 that fit leave 2.
    const QString linha = u8("NF-e 1: 2 duplicata(s) além da 60ª não impressa(s) no DANFE");
    struct Caso {
        QString arquivo;
        QRadioButton* escolha;
        bool aviso;
    };
    // The same overfull note is printed by the automatic choice and by the forced DANFE, since the
    // warning must not depend on how the renderer was bound. The untouched file with its 12
    // duplicates is the counter-case.
    const Caso casos[] = {{muitas, janela->RadioButton1, true}, {muitas, janela->RadioButton2, true},
                          {original, janela->RadioButton1, false}};
    for (const Caso& c : casos) {
        c.escolha->setChecked(true);
        relatos.clear();
        const int jobs = previas.count();
        EXPECT_TRUE(Imprime(c.arquivo).isEmpty()) << c.escolha->text().toStdString();
        ASSERT_EQ(previas.count(), jobs + 1);
        ASSERT_FALSE(dialogos.shown().isEmpty());
        EXPECT_EQ(dialogos.shown().front().filter, u8("arquivos XML´s (*.xml);;Todos os arquivos (*.*)"));
        QStringList linhas;
        // All reports are put into one list because file 58 also brings a warning about its key;
        // the test therefore looks for the line itself and cannot just expect no report.
        for (const auto& [titulo, l] : relatos) linhas << l;
        EXPECT_EQ(linhas.count(linha), c.aviso ? 1 : 0) << c.escolha->text().toStdString() << ": " << linhas.join('|').toStdString();
        // Also catches a line with another note number or count, which the exact comparison above
        // would let through in the case without a warning.
        EXPECT_EQ(linhas.filter(u8("duplicata(s)")).size(), c.aviso ? 1 : 0);
    }
}

// A file with a document type is refused whole, whatever its DTD declares:
// 39's external entity and an internal one alike. The box says why, no job
// starts, and nothing of the entity's target is read.
TEST_F(ImpressaoJanela, AFileWithADocumentTypeIsRefusedSayingWhyAndNothingPrints) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile f(Copia("06"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray interno = f.readAll();
    f.close();
    // When "?>" is missing indexOf gives -1 and the sum is 1, so the check for more than 2 catches
    // that case before anything is inserted.
    const qsizetype fimDeclaracao = interno.indexOf("?>") + 2;
    ASSERT_GT(fimDeclaracao, 2);
    // The comment in front puts the document type away from the XML declaration, so a check that
    // looked only right behind the declaration would miss it. The entity is internal and not used
    // by the insertion, yet the file must still be refused.
    interno.insert(fimDeclaracao, "<!-- exportado -->\n<!DOCTYPE nfeProc [<!ENTITY empresa \"X\">]>\n");
    const QString comInterno = arquivos.file(QStringLiteral("interno.xml"));
    QFile g(comInterno);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(interno);
    g.close();
    for (const QString& arquivo : {Copia("39"), comInterno}) {
        const QStringList caixas = Imprime(arquivo);
        ASSERT_EQ(caixas.size(), 1) << arquivo.toStdString();
        EXPECT_EQ(caixas.front(), u8("Arquivo XML recusado: declara um tipo de documento (<!DOCTYPE>), cujas entidades não "
                                     "são lidas; nenhum DANFE impresso"));
        // The refusal comes before any note is loaded, so the set is empty, and not merely
        // unprinted.
        EXPECT_EQ(janela->LmqNFe1->NotasFiscais().Count(), 0);
    }
    EXPECT_EQ(previas.count(), 0);
}

// A note the reader refuses is named by its key with the reader's reason,
// and nothing prints; beside a good note of the same file the good one
// prints and the refusal is reported.
TEST_F(ImpressaoJanela, ANoteTheReaderRefusesIsNamedWithTheReason) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile f(Copia("06"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    const QString chave = u8("35260632409620000175550010000047661421415064");
    QByteArray semVersao = original;
    // [^>]* keeps the match inside the infNFe start tag, so the versao attributes of the elements
    // around it stay. Group 1 holds the tag up to the attribute and is what the replacement puts
    // back.
    static const QRegularExpression versaoInfNfe(QStringLiteral("(<infNFe[^>]*?)\\s+versao=\"[^\"]*\""));
    const QString texto = QString::fromUtf8(semVersao);
    // Without a match the replacement would change nothing and the note would print, so the test
    // stops here and shows the real cause.
    ASSERT_TRUE(versaoInfNfe.match(texto).hasMatch());
    semVersao = QString(texto).replace(versaoInfNfe, QStringLiteral("\\1")).toUtf8();
    auto grava = [&](const QString& nome, const QByteArray& bytes) {
        const QString arquivo = arquivos.file(nome);
        QFile g(arquivo);
        EXPECT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(bytes);
        return arquivo;
    };
    QStringList caixas = Imprime(grava(QStringLiteral("sem_versao.xml"), semVersao));
    ASSERT_EQ(caixas.size(), 1);
    // The Id attribute is still there, so the note is named by its key, unlike a text without an
    // Id, which is named by its position.
    EXPECT_EQ(caixas.front(), u8("Nenhum DANFE impresso: NF-e ") + chave + u8(" recusada: Não encontrei o atributo: versao"));
    EXPECT_EQ(previas.count(), 0);

    // The refused note beside the good one of file 07, in one batch.
    QFile h(Copia("07"));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    QByteArray outra = h.readAll();
    // Cutting at "<nfeProc" drops the XML declaration, which may stand only at the start of a
    // file; the batch gets one of its own.
    outra = outra.mid(outra.indexOf("<nfeProc"));
    QByteArray lote = semVersao.mid(semVersao.indexOf("<nfeProc"));
    lote = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote>" + lote + outra + "</lote>";
    relatos.clear();
    caixas = Imprime(grava(QStringLiteral("lote.xml"), lote));
    // With at least one note printed, the refusal is no longer a box but a line of the report; a
    // box is shown only when nothing prints.
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('\n').toStdString();
    ASSERT_EQ(previas.count(), 1);
    EXPECT_TRUE(TextoPdf(previas.pdfs().back()).contains(u8("135262305433907")));
    ASSERT_EQ(relatos.size(), 1u);
    // contains() on a list of strings compares whole lines, so the line must be exactly this text,
    // without the "Nenhum DANFE impresso" that starts the box.
    EXPECT_TRUE(relatos.front().second.contains(u8("NF-e ") + chave + u8(" recusada: Não encontrei o atributo: versao")))
        << relatos.front().second.join('\n').toStdString();
}

// A note whose nfeProc an exporter wrapped in <dados><nfe>: printed as the
// authorised note it is, its protocol on the page.
TEST_F(ImpressaoJanela, AWrappedNotePrintsAsAuthorisedWithItsProtocol) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile f(Copia("06"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray xml = f.readAll();
    f.close();
    const qsizetype inicio = xml.indexOf("<nfeProc");
    ASSERT_GT(inicio, 0);
    // The declaration stays in front of the new root, where XML needs it, and the closing tags
    // follow the trimmed note.
    xml = xml.left(inicio) + "<dados><nfe>" + xml.mid(inicio).trimmed() + "</nfe></dados>";
    const QString arquivo = arquivos.file(QStringLiteral("embrulhada.xml"));
    QFile g(arquivo);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(xml);
    g.close();
    const QStringList caixas = Imprime(arquivo);
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('\n').toStdString();
    ASSERT_EQ(previas.count(), 1);
    ASSERT_EQ(janela->LmqNFe1->NotasFiscais().Count(), 1);
    // The state must be found although nfeProc is no longer the root; a reader that looked for the
    // protocol only at the top would take the note for one not sent.
    EXPECT_EQ(janela->LmqNFe1->NotasFiscais().Items(0).Situacao, u8("AUTORIZADA"));
    const QString texto = TextoPdf(previas.pdfs().back());
    EXPECT_TRUE(texto.contains(u8("135262359234513"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u8("NÃO ENVIADA").normalized(QString::NormalizationForm_KC)));
    EXPECT_TRUE(texto.contains(u8("3526 0632 4096 2000 0175 5500 1000 0047 6614 2141 5064")));
    // The preview's caption, and its PDF proposed in the program folder.
    EXPECT_EQ(previas.last().title, u8("DANFe"));
    // cleanPath removes doubled and closing slashes from both sides, so the folders are compared
    // by place and not by spelling.
    EXPECT_EQ(QDir::cleanPath(previas.last().suggestedFolder), QDir::cleanPath(fixture.Pasta() + u8("/pdf")));
    EXPECT_EQ(previas.last().suggestedFileName, u8("35260632409620000175550010000047661421415064-nfe.pdf"));
}

// Three NF-e of one file, the first longer than a page: in the preview each
// note's pages follow in the file's order, numbered 1 to its own count.
TEST_F(ImpressaoJanela, NotesOfAFilePrintInOrderEachNumberingItsOwnPages) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    // The NFe element of a corpus file and its key.
    auto nota = [&](const char* prefixo, QString& chave) {
        QFile f(Copia(prefixo));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        const QByteArray xml = f.readAll();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<NFe[ >].*</NFe>"),
                                                             QRegularExpression::DotMatchesEverythingOption)
                                              .match(QString::fromUtf8(xml));
        const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(QString::fromUtf8(xml));
        chave = id.captured(1);
        return m.captured(0).toUtf8();
    };
    // Builds the envelope in which notes are sent as a batch, so the window here gets several
    // notes directly under one root, without an nfeProc each.
    auto lote = [&](const QList<QByteArray>& nfes, const QString& nome) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                         "versao=\"4.00\"><idLote>1</idLote><indSinc>0</indSinc>";
        for (const QByteArray& n : nfes) xml += n;
        xml += "</enviNFe>";
        QFile f(arquivos.file(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        return f.fileName();
    };
    // Three empty strings exist from the start, since nota fills them by reference; the list is
    // not resized afterwards, so those references stay valid.
    QStringList chaves(3);
    const QString tres = lote({nota("01", chaves[0]), nota("05", chaves[1]), nota("14", chaves[2])}, QStringLiteral("tres.xml"));
    for (const QString& c : chaves) ASSERT_EQ(c.size(), 44);
    EXPECT_TRUE(Imprime(tres).isEmpty());
    ASSERT_EQ(previas.count(), 1);
    EXPECT_EQ(janela->LmqNFe1->NotasFiscais().Count(), 3);
    // Kept page by page this time, because the test checks which text stands on which page.
    const QList<QStringList> paginas = testsupport::PdfPages(previas.pdfs().back());
    // Each note: a page "fl. 1/n" with its key, then pages 2 to n.
    int p = 0;
    // p is the index of the current note's first page. If the first note took 2 pages and the
    // second 1, p would go 0, 2, 3, and each step would have to land on a page numbered 1 with the
    // next key.
    for (const QString& chave : chaves) {
        ASSERT_LT(p, paginas.size());
        const QString primeira = paginas[p].join(QLatin1Char(' '));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("fl\\. 1/(\\d+)")).match(primeira);
        ASSERT_TRUE(m.hasMatch()) << p << ": " << primeira.toStdString();
        EXPECT_TRUE(primeira.contains(TLmqNFe::FormatarChaveAcesso(chave))) << chave.toStdString();
        const int n = m.captured(1).toInt();
        // Page k of the note is at index p + k - 1: with p = 0, page 2 is at index 1. value()
        // gives an empty list past the end, so a missing page fails the check instead of reading
        // out of range.
        for (int k = 2; k <= n; ++k)
            EXPECT_TRUE(paginas.value(p + k - 1).join(QLatin1Char(' ')).contains(QStringLiteral("fl. %1/%2").arg(k).arg(n)))
                << chave.toStdString() << " " << k;
        p += n;
    }
    // The notes' own counts add up to the whole preview, so no page is left over or belongs to no
    // note.
    EXPECT_EQ(p, paginas.size());
    // 01 has 57 items: more than one page of its own.
    EXPECT_FALSE(paginas[0].join(QLatin1Char(' ')).contains(QStringLiteral("fl. 1/1")));
}

}  // namespace
