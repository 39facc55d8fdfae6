// The control window's import of a folder tree of XML files into the
// register: what is stored, what is listed instead, the renaming, the list of
// stored notes and a run stopped by a file that is no XML.

#include "MiradutoFixture.h"

#include "CorpusSupport.h"

#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/ImportacaoXmlMiraduto.h"
#include "tools/xmlcontrol/PesquisaXmlMiraduto.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QThread>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// Builds the smallest authorised note the tests need. The key goes after "NFe" in the Id, the
// other arguments go in as given, with no escaping, so a caller can pass a bad date or a bad key
// and get well-formed XML around it. Two details are relied on elsewhere: the lines end in a bare
// LF, which the stored text is compared against, and the literal "<protNFe/>", which two tests cut
// out to get a note without protocol.
QByteArray Nota(const char* chave, const char* emitente, const char* destinatario, const char* dhEmi) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\">\n<NFe><infNFe Id=\"NFe") + chave +
           "\" versao=\"4.00\"><ide><dhEmi>" + dhEmi + "</dhEmi></ide><emit><CNPJ>" + emitente +
           "</CNPJ></emit><dest><CNPJ>" + destinatario + "</CNPJ></dest></infNFe></NFe>\n<protNFe/>\n</nfeProc>";
}

// Both keys have 44 digits and agree with the notes built from them: after the first two digits
// come year and month (1304, 1404) and then the emitter's CNPJ. K1 belongs to the establishment
// and year that Controle selects, K2 to another CNPJ and to 2014, so the narrowed list of stored
// notes must show the first and hide the second.
const char* const K1 = "29130411111111000111550010000000011000000010";
const char* const K2 = "29140422222222000122550010000000021000000020";

// The set-up the tests share: a program with its control file, an empty tree for XML files and a
// control window whose folder dialog and file opener are replaced by recorders. A test fills the
// tree, sets raiz, presses the window's buttons and reads the memos, the grid, the disk and the
// database. The module pointers and ServicoAtual are globals, so two of these must not live at the
// same time.
struct Controle {
    Controle() {
        // The database is opened before the data module is built on it, and both global pointers
        // are set before the window is created, so the window finds them in place from its
        // constructor on.
        p.db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        miraduto::dmarquivos = m.get();
        miraduto::dmmiraduto = &leitor;
        w = std::make_unique<miraduto::TFrMiraduto>();
        // Stands in for the folder dialog. It notes the folder the dialog would have started in
        // and answers with raiz; while raiz is empty it returns false, as a cancelled dialog does.
        w->EscolhePasta = [this](const QString& inicio, QString& escolhida) {
            inicios << inicio;
            escolhida = raiz;
            return !raiz.isEmpty();
        };
        // The opener is global too. The previous one is kept for the destructor to put back,
        // because this lambda holds the fixture's address and must not outlive it.
        anterior = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { vistos << c; });
        // Cleared first, so nothing an earlier test selected leaks in. The CNPJ and the start of
        // the period then set are what the list of stored notes is narrowed by: 11111111000111 and
        // 2013.
        miraduto::ServicoAtual.Limpa();
        miraduto::ServicoAtual.Estab.CNPJ = QStringLiteral("11111111000111");
        miraduto::ServicoAtual.Exerc.DATAINICIO = QStringLiteral("01/01/2013");
    }
    ~Controle() {
        Rotinasgerais::DefineAbridorArquivo(anterior);
        // The window is destroyed by hand while the global pointers still hold. Left to the member
        // order it would go after this body, when both are already null.
        w.reset();
        miraduto::dmmiraduto = nullptr;
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    // The path of a file of the tree in the system's own separators, the form the window writes in
    // its lists, so expected lines can be compared as text.
    QString Em(const QString& relativo) const { return QDir::toNativeSeparators(arvore.file(relativo)); }
    // The keys in the list of stored notes, in the order shown. It walks the grid's own dataset
    // and leaves it at the end. A grid with no dataset or a closed one gives an empty list, just
    // as an open one without rows does, so an empty result alone does not tell the two apart.
    QStringList Grade() {
        QStringList r;
        fb::Query* q = w->DBGrid4->DataSet();
        if (!q || !q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QStringLiteral("CHAVE")).AsString();
        return r;
    }
    // Inside this struct the name hides the fixture's Linhas that runs a query; the tests call
    // both, this one through the object. An empty memo gives one empty string, not an empty list,
    // and a filled one has its heading as the first element, which is why sizes below are written
    // as 1 + n.
    QStringList Linhas(const QPlainTextEdit* m) { return m->toPlainText().split(QLatin1Char('\n')); }
    // The last closing message shown in the message window: its text on
    // top, then each line of its lines page.
    QString Fim() const { return p.UltimaJanelaMensagens(); }

    // Declared first so that it is destroyed last: the data module below is built on its database.
    Programa p;
    testsupport::TempFolder arvore;
    // The folder the replaced dialog answers with. Empty until a test sets it, which means
    // "cancelled".
    QString raiz;
    // One entry for each time the dialog was asked for, so its size also counts the dialogs.
    QStringList inicios;
    // The paths handed to the file opener, in order; empty proves that nothing was opened for the
    // user.
    QStringList vistos;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    miraduto::Tdmmiraduto leitor;
    std::unique_ptr<miraduto::TFrMiraduto> w;
    Rotinasgerais::AbridorArquivo anterior;
};

}  // namespace

TEST(MiradutoImport, StoresEachNoteOnceRenamesItAndListsTheRest) {
    Controle c;
    const QByteArray a = Nota(K1, "11111111000111", "99999999000199", "2013-04-25T10:00:00-03:00");
    Grava(c.Em("a.xml"), a);
    Grava(c.Em("d.xml"), "<?xml version=\"1.0\"?><outro/>");
    Grava(c.Em("leia.txt"), "nao e xml");
    Grava(c.Em("sub/b.xml"), Nota(K2, "22222222000122", "33333333000133", "2014-04-02T08:00:00-03:00"));
    Grava(c.Em("sub/c.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25T10:00:00-03:00"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());

    c.w->Button11->click();
    ASSERT_EQ(c.w->ListBox1->count(), 2);
    EXPECT_EQ(c.w->ListBox1->item(0)->text(), c.raiz);
    EXPECT_EQ(c.w->ListBox1->item(1)->text(), c.Em("sub"));
    EXPECT_EQ(c.w->QuantidadeSelecionada, 4) << "the XML files of the whole tree";
    EXPECT_EQ(c.inicios, QStringList{Rotinasgerais::DiretorioAplicacao()}) << "no folder remembered yet";
    // The choice is written to the ini file at once, before any import, so that a later dialog can
    // start from it.
    EXPECT_EQ(ini::IniFile(c.p.Cfg()).ReadString("DIRETORIOS", "EXAMINA_VERSOES_XML", QString()), c.raiz);

    // Answers are queued before the click that asks, since the click returns after the whole run.
    // The clear drops what came earlier, so the questions and messages checked below belong to
    // this run.
    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    EXPECT_EQ(c.p.dialogos.questions(), QStringList{"IMPORTA ARQUIVOS XML´s DA PASTA/SUBPASTAS " + c.raiz + "?"});
    // The counts on top, then each file left out with its reason, in the
    // message window: no message box.
    EXPECT_TRUE(c.p.dialogos.messages().isEmpty()) << c.p.dialogos.messages().join('\n');
    // The four counts add up to the files read: 2 stored + 1 not registrable + 1 already imported
    // + 0 failed = 4. The text file appears in none of them.
    EXPECT_EQ(c.Fim(),
              QStringLiteral("operação concluída. \narquivos lidos: 4\narquivos processados: 2\narquivos não registráveis: 1"
                             "\narquivos já importados: 1\narquivos com falha: 0\n") +
                  c.Em("d.xml") + QStringLiteral(": não registrável (elemento raiz <outro>, não é NF-e)\n") + c.Em("sub/c.xml") +
                  QStringLiteral(": já importado"));
    // The malformed list gives each file its reason, as the closing message does.
    EXPECT_EQ(c.Linhas(c.w->Memo1),
              (QStringList{"arquivos xml's de má formação", c.Em("d.xml") + QStringLiteral(": não registrável (elemento raiz <outro>, não é NF-e)")}));
    // Unlike the malformed list, this one carries bare paths with no reason after them. The double
    // click further down has to cope with both forms.
    EXPECT_EQ(c.Linhas(c.w->Memo3), (QStringList{"arquivos xml's já importados", c.Em("sub/c.xml")}));
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_a.xml")));
    EXPECT_TRUE(QFileInfo::exists(c.Em("sub/imp_b.xml")));
    EXPECT_TRUE(QFileInfo::exists(c.Em("sub/c.xml"))) << "a key already stored keeps its name";
    EXPECT_TRUE(QFileInfo::exists(c.Em("d.xml")));
    EXPECT_EQ(c.w->ProgressBar1->value(), 4);

    // CHAVE is the 44 digits and CHAVE2 the same with "NFe" in front. Of the date and time in the
    // XML the day is kept: 2013-04-25T10:00:00-03:00 gives 25/04/2013, year 2013, month 4.
    // CONTROLE is left empty by the import.
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT CHAVE, CHAVE2, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                                 "MES_EMISSAO, CONTROLE FROM A3_TEXTOXML ORDER BY CHAVE")),
              (QStringList{QString("%1 | NFe%1 | 11111111000111 | 99999999000199 | 25/04/2013 | 2013 | 4 | ").arg(K1),
                           QString("%1 | NFe%1 | 22222222000122 | 33333333000133 | 02/04/2014 | 2014 | 4 | ").arg(K2)}));
    // The whole text, each line ended by CR LF.
    {
        fb::Query q(c.p.db->db, &c.p.db->tr);
        q.setSql(QStringLiteral("SELECT TEXTO FROM A3_TEXTOXML WHERE CHAVE = '%1'").arg(QLatin1String(K1)));
        q.Open();
        // The source has four LF and none after its last line. Each becomes CR LF and one more is
        // added at the end, so five line ends are expected in the stored text.
        QByteArray esperado = a;
        esperado.replace("\n", "\r\n");
        EXPECT_EQ(std::as_const(q).FieldByName(QStringLiteral("TEXTO")).AsBytes(), esperado + "\r\n");
    }

    // A double click on a listed file offers to open it.
    QTextCursor cursor = c.w->Memo3->textCursor();
    // The file offered is the one on the cursor's line, so the cursor is moved to the last line,
    // that of sub/c.xml, below the heading.
    cursor.movePosition(QTextCursor::End);
    c.w->Memo3->setTextCursor(cursor);
    c.p.dialogos.answerYes();
    c.w->ExibeArquivoDaLinha(c.w->Memo3);
    EXPECT_EQ(c.p.dialogos.questions().last(), QStringLiteral("exibe arquivo ") + c.Em("sub/c.xml") + QStringLiteral("?"));
    EXPECT_EQ(c.vistos, QStringList{c.Em("sub/c.xml")});
    // A line with its reason offers the file it names.
    cursor = c.w->Memo1->textCursor();
    cursor.movePosition(QTextCursor::End);
    c.w->Memo1->setTextCursor(cursor);
    c.p.dialogos.answerYes();
    c.w->ExibeArquivoDaLinha(c.w->Memo1);
    EXPECT_EQ(c.p.dialogos.questions().last(), QStringLiteral("exibe arquivo ") + c.Em("d.xml") + QStringLiteral("?"));
    EXPECT_EQ(c.vistos, (QStringList{c.Em("sub/c.xml"), c.Em("d.xml")}));

    // The list narrowed to the establishment's CNPJ and the period's year,
    // then widened.
    EXPECT_EQ(c.Grade(), QStringList{K1});
    c.w->CheckBox1->click();
    c.w->CheckBox2->click();
    EXPECT_EQ(c.Grade(), (QStringList{K1, K2})) << "by date of issue";
    EXPECT_EQ(c.w->PageControlTab5->ActivePageIndex(), 0);

    // A later run reads the renamed files again: their keys are stored, no
    // second prefix.
    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    // The tree now holds imp_a.xml, d.xml, sub/imp_b.xml and sub/c.xml. Three of them carry a
    // stored key and d.xml is still no note, hence 0 stored, 3 already imported and 1 not
    // registrable.
    EXPECT_TRUE(c.Fim().startsWith(
        QStringLiteral("operação concluída. \narquivos lidos: 4\narquivos processados: 0\narquivos não registráveis: 1"
                       "\narquivos já importados: 3\narquivos com falha: 0\n")))
        << c.Fim();
    EXPECT_EQ(c.Fim().count(QStringLiteral(": já importado")), 3);
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_a.xml")));
    // The heading and three lines: the list is filled anew by each run. Added to the first run's,
    // it would have one line more.
    EXPECT_EQ(c.Linhas(c.w->Memo3).size(), 1 + 3);
    EXPECT_EQ(c.m->pool().Ocupados(), 1) << "only the grid's";
}

TEST(MiradutoImport, NothingSelectedOrNoSaysSoAndAFileThatFailsIsLoggedAndTheRunGoesOn) {
    Controle c;
    // No folder was chosen yet, so the button answers with this message instead of asking for
    // confirmation.
    c.w->Button2->click();
    EXPECT_EQ(c.p.dialogos.messages().last(), QStringLiteral("nenhuma pasta selecionada"));

    Grava(c.Em("a.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    // Month 13 and day 45: the document is a well-formed note with a valid key, so it gets past
    // the checks for registrable notes and breaks at storing. That makes it a failure and not a
    // malformed file.
    Grava(c.Em("sub/z.xml"), Nota(K2, "22222222000122", "33333333000133", "2014-13-45"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    c.p.dialogos.answerNo();
    c.w->Button2->click();
    EXPECT_TRUE(QFileInfo::exists(c.Em("a.xml"))) << "No imports nothing";

    // A note that cannot be stored (its date of issue is none) is logged
    // with its reason; the run goes on and asks nothing more.
    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    // The one question is the confirmation before the run. The failing file must not raise
    // another, or a long import would stop and wait for the user.
    EXPECT_EQ(c.p.dialogos.questions().size(), 1);
    EXPECT_TRUE(c.vistos.isEmpty()) << "nothing opened for the user inside a run";
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_a.xml")));
    EXPECT_TRUE(QFileInfo::exists(c.Em("sub/z.xml"))) << "a failed file keeps its name";
    ASSERT_EQ(c.w->Falhas.size(), 1);
    // The path stands twice on purpose: once as the start of the list line, once inside the
    // reason, which names the file itself and ends with the rejected date.
    EXPECT_EQ(c.w->Falhas[0], c.Em("sub/z.xml") + QStringLiteral(": data de emissão inválida no arquivo ") + c.Em("sub/z.xml") +
                                  QStringLiteral(": 2014-13-45"));
    const QString resumo = c.Fim();
    EXPECT_EQ(resumo, QStringLiteral("operação concluída. \narquivos lidos: 2\narquivos processados: 1\n"
                                     "arquivos não registráveis: 0\narquivos já importados: 0\narquivos com falha: 1\n") +
                          c.w->Falhas[0]);
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"1"});
}

TEST(MiradutoControlWindow, EachShowingOpensTheDatabaseStartsOnPageOneAndClosesIt) {
    Controle c;
    // The fixture leaves the database open; it is closed here so that the checks inside
    // MostraModal show that Execute opens it.
    c.p.db->FechaBancoDeDados();
    miraduto::ServicoAtual.Empresa.nome = QStringLiteral(" ALFA ");
    miraduto::ServicoAtual.Empresa.codigo = QStringLiteral("123");
    miraduto::ServicoAtual.Exerc.DATAFIM = QStringLiteral("31/12/2013");
    int vezes = 0;
    // Takes the place of the modal loop: Execute calls it where the window would wait for the
    // user. The checks run once for each showing, so the second call also proves that the page
    // left open by the first was reset.
    c.w->MostraModal = [&] {
        ++vezes;
        EXPECT_TRUE(c.p.db->db.Connected()) << "open while shown";
        EXPECT_EQ(c.w->PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(c.w->Panel0->text(), QStringLiteral("HOST: LOCALHOST"));
        EXPECT_EQ(c.w->Panel1->text(), QStringLiteral("DB: ") + c.p.Banco());
        EXPECT_EQ(c.w->Panel12->text(),
                  QStringLiteral("NOME: ALFA /   COD.: 123 /   CNPJ: 11111111000111 /   Exercício de 01/01/2013 a 31/12/2013  (0)"));
        EXPECT_EQ(c.w->StringGrid1->rowCount(), 10);
        // A list left open on the import page.
        c.w->AbreXmlsImportados(QString());
        EXPECT_EQ(c.w->PageControl1->ActivePageIndex(), 4);
    };
    c.w->Execute();
    EXPECT_FALSE(c.p.db->db.Connected()) << "closed with the window, lists and all";
    c.w->Execute();
    EXPECT_EQ(vezes, 2);

    // Esc presses the "&Retornar" of the page shown.
    c.p.db->AbreBancoDeDados();
    c.w->AbreXmlsImportados(QString());
    c.w->Button12->click();
    ASSERT_EQ(c.w->PageControlTab5->ActivePageIndex(), 1);
    // Two steps back: the first Esc leaves the inner page 1 for the inner page 0, the second
    // leaves the import page for the first page and releases the list's query.
    QTest::keyClick(c.w.get(), Qt::Key_Escape);
    EXPECT_EQ(c.w->PageControlTab5->ActivePageIndex(), 0);
    QTest::keyClick(c.w.get(), Qt::Key_Escape);
    EXPECT_EQ(c.w->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(c.w->DBGrid4->dataSource(), nullptr) << "its list given back";
    EXPECT_FALSE(c.w->PageControl1->TabsVisible());
    EXPECT_FALSE(c.w->PageControlTab5->TabsVisible());
}

TEST(MiradutoFolderImport, StoresRenamesCountsAndLogsAFileThatFails) {
    Controle c;
    namespace imp = miraduto::ImportaXmlDaPasta;
    fb::Query qr(c.p.db->db, &c.p.db->tr);
    // The import of this namespace keeps its state (counters, total, failures) outside any object,
    // and this call gives it the query to work with. It comes before the first ImportaXml.
    miraduto::PreparaImportaXml(qr);
    ASSERT_TRUE(imp::Iniciada());
    QStringList lidas, ma, ja;

    imp::ImportaXml({}, lidas, ma, ja, nullptr);
    EXPECT_EQ(c.p.dialogos.messages().last(), QStringLiteral("nenhuma pasta selecionada"));
    EXPECT_EQ(imp::ArquivosLidos, 0);

    Grava(c.Em("um/a.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    Grava(c.Em("um/b.xml"), Nota(K2, "22222222000122", "33333333000133", "2014-04-02"));
    // Takes the name b.xml would get after the import. Being an XML file itself, it is also read
    // and listed as not registrable.
    Grava(c.Em("um/imp_b.xml"), "<?xml version=\"1.0\"?><ocupa/>");
    Grava(c.Em("um/c.txt"), "fora da máscara");
    Grava(c.Em("dois/e.xml"), "<?xml version=\"1.0\"?><procEventoNFe/>");
    // Three folders, the last one without files. In all four XML files: um holds a.xml, b.xml and
    // imp_b.xml, dois holds e.xml; c.txt is left out by its extension.
    const QStringList pastas{c.Em("um"), c.Em("dois"), c.Em("vazia")};
    QDir().mkpath(c.Em("vazia"));

    // Refused: no folder may be reported as read and no row stored. The same call is repeated with
    // a yes further down.
    c.p.dialogos.answerNo();
    imp::ImportaXml(pastas, lidas, ma, ja, nullptr);
    EXPECT_TRUE(lidas.isEmpty());
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"0"});

    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    imp::TotalArquivos = 4;
    imp::ImportaXml(pastas, lidas, ma, ja, nullptr);
    // The empty folder is reported as read as well; the list follows the folders visited, not the
    // files found.
    EXPECT_EQ(lidas, pastas);
    ASSERT_FALSE(ma.isEmpty());
    EXPECT_EQ(ma.first(), QStringLiteral("arquivos xml's de má formação"));
    // The heading is taken off and the rest sorted, so the check does not depend on the order in
    // which files are read.
    QStringList semCabecalho = ma.mid(1);
    semCabecalho.sort();
    EXPECT_EQ(semCabecalho, (QStringList{c.Em("dois/e.xml") + QStringLiteral(": não registrável (evento procEventoNFe)"),
                                         c.Em("um/imp_b.xml") + QStringLiteral(": não registrável (elemento raiz <ocupa>, não é NF-e)")}));
    EXPECT_EQ(ja, QStringList{"arquivos xml's já importados"});
    EXPECT_EQ(imp::ArquivosLidos, 4) << "a.xml, b.xml, imp_b.xml and e.xml";
    EXPECT_EQ(imp::ArquivosProcessados, 2);
    EXPECT_TRUE(QFileInfo::exists(c.Em("um/imp_a.xml")));
    EXPECT_TRUE(QFileInfo::exists(c.Em("um/b.xml"))) << "its new name was taken: stored, counted, not renamed";
    // The collision is named in the closing message; nothing else is shown.
    EXPECT_EQ(c.p.dialogos.messages().size(), 0);
    EXPECT_EQ(c.p.janelaMensagens.size(), 1);
    const QString fim = c.Fim();
    EXPECT_TRUE(fim.startsWith(QStringLiteral("operação concluída. \narquivos lidos: 4\narquivos processados: 2\n"
                                              "arquivos não registráveis: 2\narquivos já importados: 0\narquivos com falha: 0\n")))
        << fim;
    // The line gives the file, the name it could not take, and the cause, which repeats that name
    // before "já existe". The row stays: a failed rename does not undo the import.
    EXPECT_TRUE(fim.contains(c.Em("um/b.xml") + QStringLiteral(": armazenado e não renomeado para ") + c.Em("um/imp_b.xml") +
                             QStringLiteral(": ") + c.Em("um/imp_b.xml") + QStringLiteral(" já existe")))
        << fim;

    // A file that fails is logged; the files after it are still stored.
    Grava(c.Em("tres/z.xml"), Nota("35150000000000000000550010000000041000000040", "1", "2", "2015-00-01"));
    // The file in the first folder fails on month 00, and this one, in the next folder, must still
    // be stored.
    Grava(c.Em("quatro/f.xml"), Nota("35150000000000000000550010000000031000000030", "1", "2", "2015-01-01"));
    c.p.dialogos.clear();
    c.vistos.clear();
    c.p.dialogos.answerYes();
    imp::ImportaXml({c.Em("tres"), c.Em("quatro")}, lidas, ma, ja, nullptr);
    // The counters start again with each call: 2 read and 1 stored here, not added to the 4 and 2
    // of the call before.
    EXPECT_EQ(imp::ArquivosLidos, 2);
    EXPECT_EQ(imp::ArquivosProcessados, 1);
    EXPECT_TRUE(QFileInfo::exists(c.Em("quatro/imp_f.xml")));
    EXPECT_TRUE(QFileInfo::exists(c.Em("tres/z.xml")));
    EXPECT_TRUE(c.vistos.isEmpty());
    ASSERT_EQ(imp::Falhas.size(), 1);
    EXPECT_TRUE(imp::Falhas[0].startsWith(c.Em("tres/z.xml") + QStringLiteral(": "))) << imp::Falhas[0];
    EXPECT_EQ(c.p.dialogos.questions().size(), 1);
    // Two rows from the first import and one from this.
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"3"});
}

TEST(MiradutoImport, CorpusTreeStoresTheRegistrableNotesAndListsTheRest) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    Controle c;
    const QDir corpus(testsupport::corpusPath(QStringLiteral("nfe")));
    const QStringList arquivos = corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    // Pins the size of the corpus. The numbers and name lists below are tied to these files, so a
    // file added to or removed from it means going over them again.
    ASSERT_EQ(arquivos.size(), 59);
    // Three folders: a third of the files each.
    const char* pastas[] = {"um", "um/dois", "tres"};
    // File i goes to folder i % 3, giving 20, 20 and 19 files. The checks below find a copy by the
    // same rule, so the list must keep its order and no entry may be dropped from it.
    for (int i = 0; i < arquivos.size(); ++i)
        Grava(c.Em(QLatin1String(pastas[i % 3]) + QLatin1Char('/') + arquivos[i]), Le(corpus.filePath(arquivos[i])));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    EXPECT_TRUE(c.w->Falhas.isEmpty()) << c.w->Falhas.join('\n');
    EXPECT_EQ(c.w->Lidos, 59);
    // 41 registrable notes; 18 bare NFe, events, a batch and nfeProc without
    // protocol.
    EXPECT_EQ(c.w->Processados, 41);
    EXPECT_EQ(c.Linhas(c.w->Memo1).size() - 1, 18);
    // The closing message names each of them with its reason, and the
    // malformed list gives the same lines.
    const QString resumo = c.Fim();
    EXPECT_EQ(resumo.count(QStringLiteral(": não registrável (")), 18) << resumo;
    // The heading is skipped, and every other line must be in the closing message word for word.
    // The second check rejects an event described by its element name where its type is expected.
    for (const QString& l : c.Linhas(c.w->Memo1).mid(1)) {
        EXPECT_TRUE(resumo.contains(l)) << l;
        EXPECT_FALSE(l.contains(QStringLiteral("(evento evento)"))) << l;
    }
    // A correction letter without its wrapper is named by its type.
    for (int i = 0; i < arquivos.size(); ++i)
        if (arquivos[i].startsWith(QLatin1String("40_")))
            EXPECT_TRUE(c.Linhas(c.w->Memo1).contains(c.Em(QLatin1String(pastas[i % 3]) + QLatin1Char('/') + arquivos[i]) +
                                                       QStringLiteral(": não registrável (evento 110110 fora de procEventoNFe)")))
                << c.w->Memo1->toPlainText();
    for (int i = 0; i < arquivos.size(); ++i)
        if (arquivos[i].startsWith(QLatin1String("09_")) || arquivos[i].startsWith(QLatin1String("48_")))
            EXPECT_TRUE(resumo.contains(c.Em(QLatin1String(pastas[i % 3]) + QLatin1Char('/') + arquivos[i]) +
                                        QStringLiteral(": não registrável (sem protNFe)")))
                << arquivos[i];
    // A file counts as stored when its copy now has the "imp_" name. The corpus is sorted by name,
    // so the two-digit prefixes come out in rising order, 41 of them, the same as the count of
    // stored notes.
    QStringList guardados;
    for (int i = 0; i < arquivos.size(); ++i)
        if (QFileInfo::exists(c.Em(QLatin1String(pastas[i % 3]) + QStringLiteral("/imp_") + arquivos[i])))
            guardados << arquivos[i].left(2);
    EXPECT_EQ(guardados.join(' '),
              QStringLiteral("02 03 04 05 06 07 08 11 12 13 14 15 16 19 20 21 26 27 29 30 31 32 33 34 35 36 41 42 43 44 45 46 "
                             "47 51 52 53 54 56 57 58 59"));
    const QString prefixo = QStringLiteral("SELECT CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO FROM A3_TEXTOXML "
                                           "WHERE CHAVE2 = ");
    // Finds a corpus file by the start of its name, reads its key with the program's own reader
    // and returns the row stored under it. It reads the corpus original because the copy in the
    // tree has been renamed by then. With no such file the result is an empty string, which fails
    // the comparison.
    const auto linha = [&](const char* inicio) {
        for (int i = 0; i < arquivos.size(); ++i)
            if (arquivos[i].startsWith(QLatin1String(inicio))) {
                miraduto::Tdmmiraduto r;
                const miraduto::Silencio s;
                r.AbreArquivosXmlNfe(corpus.filePath(arquivos[i]));
                return Linhas(c.p.Banco(), prefixo + Rotinasgerais::TrataStringFirebird(r.PegaChaveAcesso())).join(';');
            }
        return QString();
    };
    EXPECT_EQ(linha("02_"), QStringLiteral("64542918000145 | 64542918000145 | 01/12/2010 | 2010 | 12"));
    // Section 1 is the second column, CNPJ_DEST. It may hold a shorter number of 11 digits, as
    // here, or 0, as in the notes 13 and 46.
    EXPECT_EQ(linha("11_").section(QStringLiteral(" | "), 1, 1), QStringLiteral("34419039434"));
    EXPECT_EQ(linha("13_").section(QStringLiteral(" | "), 1, 1), QStringLiteral("0"));
    EXPECT_EQ(linha("36_"), QStringLiteral("60409075013050 | 43850977000100 | 09/08/2025 | 2025 | 8"));
    EXPECT_EQ(linha("46_").section(QStringLiteral(" | "), 1, 1), QStringLiteral("0"));
    EXPECT_EQ(linha("59_"), QStringLiteral("12345678901 | 12345678901234 | 27/10/2010 | 2010 | 10"));
}

TEST(MiradutoControlWindow, PicturesOfTheFirstAndImportPages) {
    Controle c;
    miraduto::ServicoAtual.Exerc.DATAFIM = QStringLiteral("31/12/2013");
    miraduto::ServicoAtual.Empresa.nome = QStringLiteral("ALFA COMERCIO");
    c.w->resize(1200, 760);
    c.w->setWindowState(Qt::WindowNoState);
    // The window is really shown inside the replaced modal step, so that it is laid out before
    // being grabbed, and hidden again before Execute goes on. What the pictures look like is not
    // checked, just that they could be saved.
    c.w->MostraModal = [&] {
        c.w->show();
        const QString pasta = testsupport::pagesForReview();
        EXPECT_TRUE(c.w->grab().save(QDir(pasta).filePath(QStringLiteral("miraduto_controle.png"))));
        c.w->AbreXmlsImportados(QString());
        c.w->Button12->click();
        EXPECT_TRUE(c.w->grab().save(QDir(pasta).filePath(QStringLiteral("miraduto_importacao.png"))));
        c.w->hide();
    };
    c.w->Execute();
}

TEST(MiradutoImport, ClearedRenameBoxKeepsTheNames) {
    Controle c;
    Grava(c.Em("a.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    // The box starts checked, as the renames in the other tests show. Cleared, the note is still
    // stored and counted; its file alone keeps the old name.
    c.w->CheckBox20->setChecked(false);
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    EXPECT_EQ(c.w->Processados, 1);
    EXPECT_TRUE(QFileInfo::exists(c.Em("a.xml")));
    EXPECT_FALSE(QFileInfo::exists(c.Em("imp_a.xml")));
}

// "Cancela" pressed while the third of ten files is read: the run stops
// before the fourth, what it stored is committed (the first two in a batch
// of two, the third at the cancel), and only committed rows have renamed
// files. The second file's new name is taken, so its row is stored under
// its old name, which the next run lists as already imported.
TEST(MiradutoImport, CancelDuringTheThirdFileKeepsRowsAndNamesTogether) {
    Controle c;
    // 33 fixed digits, two for the number and nine more make the 44 of an access key. The two
    // padded digits keep the keys in the order of i when sorted as text, which the ORDER BY below
    // relies on.
    const auto chave = [](int i) {
        return QStringLiteral("291304111111110001115500100000000") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) +
               QStringLiteral("100000001");
    };
    const auto nome = [](int i) { return QStringLiteral("a%1.xml").arg(i, 2, 10, QLatin1Char('0')); };
    for (int i = 1; i <= 10; ++i)
        Grava(c.Em(nome(i)), Nota(chave(i).toLatin1().constData(), "11111111000111", "99999999000199", "2013-04-25"));
    const QByteArray ocupa = "<?xml version=\"1.0\"?><ocupa/>";
    // An eleventh file that matches the mask. It blocks the rename of a02.xml and, sorting after
    // the a files, has not been reached when the run is cancelled at the third.
    Grava(c.Em("imp_a02.xml"), ocupa);
    const QByteArray a02 = Le(c.Em("a02.xml"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    ASSERT_EQ(c.w->QuantidadeSelecionada, 11);

    // Each flag starts with the value that would fail the test, so a hook that never runs cannot
    // pass unnoticed.
    bool emOutroFio = false, cancelaVisivel = false, importarHabilitado = true;
    // The window hands over the run before it starts, which is the moment to change its batch size
    // and hook into its files. With batches of two the commit after a02.xml is an ordinary one,
    // and a03.xml is left to the commit made at the cancel.
    c.w->AoIniciarImportacao = [&](miraduto::ImportacaoXmlMiraduto& imp) {
        imp.ArquivosPorLote = 2;
        imp.AoIniciarArquivo = [&](int ordinal) {
            // Ordinals count from 1. The hook is called on the run's own thread, before the file
            // is handled.
            if (ordinal != 3) return;
            emOutroFio = QThread::currentThread() != c.w->thread();
            // The user's click, on the window's thread, while this file waits.
            QMetaObject::invokeMethod(
                c.w.get(),
                [&] {
                    cancelaVisivel = !c.w->BtnCancela->isHidden();
                    importarHabilitado = c.w->Button2->isEnabled();
                    c.w->BtnCancela->click();
                },
                Qt::BlockingQueuedConnection);
        };
    };
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    EXPECT_TRUE(emOutroFio) << "the run has a thread of its own";
    EXPECT_TRUE(cancelaVisivel);
    EXPECT_FALSE(importarHabilitado) << "no second run while one goes on";
    EXPECT_TRUE(c.w->BtnCancela->isHidden());
    EXPECT_EQ(c.p.dialogos.questions().size(), 1) << "nothing asked inside the run";
    // Stopped by the user: said alone, never "concluída".
    EXPECT_EQ(c.Fim(),
              QStringLiteral("operação interrompida\narquivos lidos: 3\narquivos processados: 3\narquivos não registráveis: 0"
                             "\narquivos já importados: 0\narquivos com falha: 0\n") +
                  c.Em("a02.xml") + QStringLiteral(": armazenado e não renomeado para ") + c.Em("imp_a02.xml") +
                  QStringLiteral(": ") + c.Em("imp_a02.xml") + QStringLiteral(" já existe"));
    // a02.xml has its row although it kept its name. The rule the test guards runs the other way:
    // no file may carry the new name without a committed row.
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT CHAVE FROM A3_TEXTOXML ORDER BY CHAVE")),
              (QStringList{chave(1), chave(2), chave(3)}));
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_a01.xml")));
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_a03.xml")));
    EXPECT_EQ(Le(c.Em("a02.xml")), a02);
    EXPECT_EQ(Le(c.Em("imp_a02.xml")), ocupa) << "never replaced";
    // Neither read nor renamed: the cancel takes effect between files, after the one in hand is
    // finished.
    for (int i = 4; i <= 10; ++i) {
        EXPECT_TRUE(QFileInfo::exists(c.Em(nome(i)))) << i;
        EXPECT_FALSE(QFileInfo::exists(c.Em(QStringLiteral("imp_") + nome(i)))) << i;
    }
    EXPECT_EQ(c.w->ProgressBar1->value(), 3);
    EXPECT_EQ(c.w->ListBox2->count(), 1) << "the folder, told by the run";
    EXPECT_EQ(c.Grade().size(), 3) << "the list of stored notes reads the run's rows";

    // The next run goes to the end: the file that kept its name is already
    // imported, the rest stored.
    c.w->AoIniciarImportacao = nullptr;
    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    // Eleven files again: 7 new notes (a04 to a10), 3 with a stored key and imp_a02.xml, which is
    // no note.
    EXPECT_EQ(c.w->Lidos, 11);
    EXPECT_EQ(c.w->Processados, 7);
    EXPECT_EQ(c.Linhas(c.w->Memo3),
              (QStringList{"arquivos xml's já importados", c.Em("a02.xml"), c.Em("imp_a01.xml"), c.Em("imp_a03.xml")}));
    EXPECT_EQ(c.Linhas(c.w->Memo1), (QStringList{"arquivos xml's de má formação",
                                                 c.Em("imp_a02.xml") + QStringLiteral(": não registrável (elemento raiz <ocupa>, não é NF-e)")}));
    EXPECT_FALSE(c.Fim().contains(QStringLiteral("interrompida")));
    EXPECT_TRUE(c.Fim().startsWith(QStringLiteral("operação concluída. \n"))) << c.Fim();
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"10"});
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_a10.xml")));
}

// The tree as the import walks it: hidden and read-only folders entered, a
// link to a folder never followed (a loop is listed once), "*.xml" in any
// letter case.
TEST(MiradutoImport, TheTreeIsWalkedOnceWithEveryReadableFolderAndNoLink) {
    Controle c;
    Grava(c.Em("a.XML"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    Grava(c.Em(".oculta/b.xml"), Nota(K2, "22222222000122", "33333333000133", "2014-04-02"));
    Grava(c.Em("leitura/c.txt"), "fora da máscara");
    // The folder can be read and entered but not written to. It holds no XML, so nothing in it
    // needs renaming; the test wants it listed all the same.
    QFile::setPermissions(c.Em("leitura"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // A link inside the tree back to its root. Followed, it would list the same folders again
    // below itself.
    ASSERT_TRUE(QFile::link(c.arvore.path(), c.arvore.file("laco")));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    QStringList pastas;
    for (int i = 0; i < c.w->ListBox1->count(); ++i) pastas << c.w->ListBox1->item(i)->text();
    // Three folders and no "laco". The hidden one is entered like any other, and leitura is listed
    // although it adds nothing to the count of two files.
    EXPECT_EQ(pastas, (QStringList{c.raiz, c.Em(".oculta"), c.Em("leitura")}));
    EXPECT_EQ(c.w->QuantidadeSelecionada, 2);
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    EXPECT_EQ(c.w->Lidos, 2);
    EXPECT_EQ(c.w->Processados, 2);
    EXPECT_TRUE(QFileInfo::exists(c.Em(".oculta/imp_b.xml")));
    // Gives the write permission back, since the file in the folder cannot be deleted without it
    // when the temporary tree is removed.
    QFile::setPermissions(c.Em("leitura"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The version surveys over the corpus in one folder, started from their
// buttons after "Seleciona para IMPORTAR".
TEST(MiradutoSurveys, VersionsOfTheCorpusAreTalliedInOrderOfFirstAppearance) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    Controle c;
    const QDir corpus(testsupport::corpusPath(QStringLiteral("nfe")));
    for (const QString& n : corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        Grava(c.Em(n), Le(corpus.filePath(n)));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->AbreXmlsImportados(QString());
    c.w->Button11->click();
    c.w->Button12->click();
    // The summary both version surveys end with. The line without a version counts the 18 files
    // that are no accepted note; it comes first because the first file of the corpus is one of
    // them. 18 + 2 + 3 + 6 + 30 = 59.
    const QStringList resumo{"Resumo da operação.", "arquivos lidos: 59", "", "versoes e quantidades: ",
                             "   =18", "   1.10=2", "   2.00=3", "   3.10=6", "   4.00=30"};

    c.w->Button9->click();
    EXPECT_EQ(c.p.dialogos.messages().last(), QStringLiteral("operação concluída."));
    const QStringList m1 = c.Linhas(c.w->Memo1);
    // The memo has a heading and the folder, then the summary; the other memo has its own heading
    // and one line for each of the 59 files.
    EXPECT_EQ(m1.mid(0, 2), (QStringList{"versões", c.raiz}));
    EXPECT_EQ(m1.mid(2), resumo);
    const QStringList m3 = c.Linhas(c.w->Memo3);
    ASSERT_EQ(m3.size(), 60);
    EXPECT_EQ(m3[0], QStringLiteral("arquivos"));
    EXPECT_EQ(m3[2], QStringLiteral("02_v1.xml"));
    EXPECT_EQ(c.w->ProgressBar1->value(), 59);

    // The same survey written to a list box on another page, with a version beside each file name.
    c.w->Button21->click();
    EXPECT_EQ(c.w->PageControlTab5->ActivePageIndex(), 2);
    QStringList l3;
    for (int i = 0; i < c.w->ListBox3->count(); ++i) l3 << c.w->ListBox3->item(i)->text();
    // The folder line and 59 files, then twelve lines: two blank ones and the summary, which here
    // has ten lines.
    ASSERT_EQ(l3.size(), 1 + 59 + 7 + 5);
    EXPECT_EQ(l3.mid(0, 3), (QStringList{"    ****    " + c.raiz, "01_35190755773964000164550020001169151378998522-NFe.xml=",
                                         "02_v1.xml=1.10"}));
    QStringList fim = resumo;
    // This form of the summary has a second blank line after the count of files.
    fim.insert(2, QString());
    EXPECT_EQ(l3.mid(60), QStringList({"", ""}) + fim);
    EXPECT_TRUE(QFileInfo::exists(c.Em("02_v1.xml"))) << "a survey renames nothing";

    // "Doc bem formados": the accepted notes' keys, the other files' paths;
    // the count of accepted notes of another version than 2.00.
    c.w->BitBtn28->click();
    c.w->Button14->click();
    // 41 accepted notes less the 3 of version 2.00 leave 38. Files that were not accepted do not
    // count as different.
    EXPECT_EQ(c.p.dialogos.messages().last(),
              QStringLiteral("operação concluída. \narquivos lidos: 59\nversoes diferentes de 2.00: 38"));
    const QStringList bem = c.Linhas(c.w->Memo3), mal = c.Linhas(c.w->Memo1);
    ASSERT_EQ(bem.size(), 1 + 41);
    EXPECT_EQ(bem[0], QStringLiteral("bem formados"));
    EXPECT_EQ(bem[1].size(), 44) << bem[1];
    ASSERT_EQ(mal.size(), 2 + 18);
    EXPECT_EQ(mal.mid(0, 3), (QStringList{"mal formados", c.raiz, c.Em("01_35190755773964000164550020001169151378998522-NFe.xml")}));

    // The malformed-files survey works on the folder chosen last, from the
    // first page, and lists the names part of no register.
    c.w->MostraPaginaInicial();
    c.w->BitBtn8->click();
    EXPECT_EQ(c.w->PageControl1->ActivePageIndex(), 6);
    EXPECT_EQ(c.p.dialogos.messages().last(), QStringLiteral("operação concluída"));
    const QStringList m2 = c.Linhas(c.w->Memo2);
    ASSERT_EQ(m2.size(), 2 + 18);
    QStringList numeros;
    for (const QString& n : m2.mid(2)) numeros << n.left(2);
    // Exactly the numbers missing from the list of stored notes in the corpus import test: survey
    // and import must draw the same line between registrable and not.
    EXPECT_EQ(numeros.join(' '), QStringLiteral("01 09 10 17 18 22 23 24 25 28 37 38 39 40 48 49 50 55"));
    EXPECT_EQ(c.inicios.size(), 1) << "no second folder dialog";
}

// A file that is not XML is a line of the output and the survey goes on; a
// cancel during the second of three files stops it before the third.
TEST(MiradutoSurveys, AFailureIsALineAndCancelStopsBeforeTheNextFile) {
    Controle c;
    // Sorts first, so the survey meets the failure before any good file and has to go on past it.
    Grava(c.Em("a.xml"), "isto nao e xml <<");
    Grava(c.Em("b.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    Grava(c.Em("c.xml"), Nota(K2, "22222222000122", "33333333000133", "2014-04-02"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->AbreXmlsImportados(QString());
    c.w->Button11->click();
    c.w->Button12->click();
    c.w->Button9->click();
    QStringList m1 = c.Linhas(c.w->Memo1);
    ASSERT_GE(m1.size(), 3);
    EXPECT_TRUE(m1[2].startsWith(QStringLiteral("erro: a.xml - "))) << m1[2];
    // The broken file counts as read but falls under no version, not even the empty one: 3 read, 2
    // tallied.
    EXPECT_EQ(m1.mid(3), (QStringList{"Resumo da operação.", "arquivos lidos: 3", "", "versoes e quantidades: ", "   4.00=2"}));
    EXPECT_TRUE(c.p.dialogos.questions().isEmpty()) << "the reader asks nothing inside a survey";
    EXPECT_TRUE(Erros(c.p.dialogos).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(c.Em("a.xml"))) << "nothing renamed";

    // The cancel is pressed from the survey's thread through a blocking call, so it is in place
    // before b.xml is finished. That file is still completed and listed; c.xml is not read.
    c.w->AoIniciarPesquisa = [&](miraduto::PesquisaXmlMiraduto& p) {
        p.AoIniciarArquivo = [&](int ordinal) {
            if (ordinal == 2)
                QMetaObject::invokeMethod(c.w.get(), [&] { c.w->BtnCancela->click(); }, Qt::BlockingQueuedConnection);
        };
    };
    c.w->Button21->click();
    QStringList l3;
    for (int i = 0; i < c.w->ListBox3->count(); ++i) l3 << c.w->ListBox3->item(i)->text();
    // Four lines of output (folder, failure, b.xml, the interruption) and eight of summary: two
    // blanks, the title, the count, two blanks, the heading and one version.
    ASSERT_EQ(l3.size(), 4 + 8);
    EXPECT_TRUE(l3[1].startsWith(QStringLiteral("erro: a.xml - "))) << l3[1];
    EXPECT_EQ(l3[2], QStringLiteral("b.xml=4.00"));
    EXPECT_EQ(l3[3], QStringLiteral("operação interrompida"));
    EXPECT_EQ(c.p.dialogos.messages().last(), QStringLiteral("operação interrompida")) << "never \"concluída\" as well";
    EXPECT_EQ(l3[7], QStringLiteral("arquivos lidos: 2"));
    EXPECT_EQ(l3.last(), QStringLiteral("   4.00=1"));
    EXPECT_TRUE(c.w->BtnCancela->isHidden());

    // Closing the window during a survey cancels it; the window stays.
    c.w->show();
    c.w->AoIniciarPesquisa = [&](miraduto::PesquisaXmlMiraduto& p) {
        // Replaces the hook that cancelled at the second file. The close request arrives during
        // the first, which is finished, and the count stops at 1.
        p.AoIniciarArquivo = [&](int ordinal) {
            if (ordinal == 1) QMetaObject::invokeMethod(c.w.get(), [&] { c.w->close(); }, Qt::BlockingQueuedConnection);
        };
    };
    c.w->Button9->click();
    EXPECT_TRUE(c.Linhas(c.w->Memo1).contains(QStringLiteral("arquivos lidos: 1")));
    EXPECT_TRUE(c.w->isVisible());
    c.w->hide();
}

// The malformed-files survey lists every file it cannot take as a note,
// each with its reason: an event, a note without its protocol, a text that
// is no well-formed XML; an accepted note is not listed.
TEST(MiradutoSurveys, MalformedFilesSurveyGivesEachListedFileItsReason) {
    Controle c;
    // The same note with its protocol element cut out; the document stays well formed, so the
    // missing protocol is the one reason left to report.
    QByteArray semProtocolo = Nota(K2, "22222222000122", "33333333000133", "2014-04-02");
    semProtocolo.replace("<protNFe/>", "");
    Grava(c.Em("a_cce.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\"><evento/></procEventoNFe>");
    // An event without its wrapper is named by the type in tpEvento, while the one before it,
    // inside procEventoNFe, is named by that element.
    Grava(c.Em("a_cce_so.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><evento versao=\"1.00\"><infEvento>"
                                "<tpEvento>110110</tpEvento></infEvento></evento>");
    Grava(c.Em("b_boa.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    Grava(c.Em("c_sem_protocolo.xml"), semProtocolo);
    Grava(c.Em("d_quebrado.xml"), "<?xml version=\"1.0\"?><nfeProc><NFe></nfeProc>");
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->MostraPaginaInicial();
    // No folder has been chosen yet, so this button first calls the replaced dialog and then runs
    // on its answer.
    c.w->BitBtn8->click();
    ASSERT_EQ(c.w->PageControl1->ActivePageIndex(), 6);
    EXPECT_EQ(c.p.dialogos.messages().last(), QStringLiteral("operação concluída"));
    const QStringList m2 = c.Linhas(c.w->Memo2);
    // The heading, a blank line and four files; b_boa.xml is the one missing. The parser's own
    // wording for the broken file is left open, just its frame is checked.
    ASSERT_EQ(m2.size(), 2 + 4) << m2.join('\n');
    EXPECT_EQ(m2.mid(0, 5), (QStringList{"arquivos xml's de má formação", "", "a_cce.xml: não registrável (evento procEventoNFe)",
                                         "a_cce_so.xml: não registrável (evento 110110 fora de procEventoNFe)",
                                         "c_sem_protocolo.xml: não registrável (sem protNFe)"}));
    EXPECT_TRUE(m2[5].startsWith(QStringLiteral("d_quebrado.xml: não registrável (XML mal formado: "))) << m2[5];
    EXPECT_TRUE(m2[5].endsWith(QLatin1Char(')'))) << m2[5];
    // The page's heading says what its lines say.
    QStringList rotulos;
    for (const QLabel* l : c.w->PageControl1->ActivePage()->findChildren<QLabel*>()) rotulos << l->text();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("arquivos xml de má formação - não registráveis"))) << rotulos.join('|');
    for (const QString& r : rotulos) EXPECT_FALSE(r.contains(QStringLiteral("não puderam ser lidos"))) << r;
}

// The import's malformed list and the malformed-files page name the same
// bad files with the same reasons, in words: an empty file, a plain text, a
// note cut short and a broken text beside the documents that are no
// registrable note; the closing message lists them as they are, counted
// as not registrable, with no routine's name.
TEST(MiradutoImport, TheImportAndTheMalformedFilesPageListTheSameBadFilesWithTheSameReasons) {
    Controle c;
    const QByteArray boa = Nota(K1, "11111111000111", "99999999000199", "2013-04-25");
    QByteArray semProtocolo = Nota(K2, "22222222000122", "33333333000133", "2014-04-02");
    semProtocolo.replace("<protNFe/>", "");
    // A bad file, its content and the reason expected for it, the part between the brackets of
    // "não registrável (...)".
    struct Caso {
        const char* arquivo;
        QByteArray texto;
        const char* motivo;
    };
    // Where a position is given it can be counted. In the cut file 21 + 23 + 5 + 8 + 3 = 60
    // characters stand before the quote of the unfinished Id, so 61 is where that value opens. In
    // "<a></b>" the five characters "<a></" come before the wrong name.
    const Caso casos[] = {
        {"vazio.xml", "", "arquivo vazio"},
        {"texto.xml", "relação de notas de março\n", "não é XML: texto simples, sem marcação"},
        // One line: the parser stops at the value cut short, character 61.
        {"cortado.xml", "<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe2913",
         "XML incompleto: o arquivo termina antes do fim do documento (posição 61)"},
        {"trocado.xml", "<a></b>", "XML mal formado: Start-end tags mismatch (posição 5)"},
        {"nua.xml", "<?xml version=\"1.0\"?><NFe/>", "NFe fora de nfeProc"},
        {"semprot.xml", semProtocolo, "sem protNFe"},
        {"pedido.xml", "<?xml version=\"1.0\"?><pedido><item/></pedido>", "elemento raiz <pedido>, não é NF-e"},
    };
    Grava(c.Em("boa.xml"), boa);
    QStringList esperadas;
    for (const Caso& k : casos) {
        Grava(c.Em(QLatin1String(k.arquivo)), k.texto);
        esperadas << QLatin1String(k.arquivo) + QStringLiteral(": não registrável (") + QString::fromUtf8(k.motivo) +
                         QLatin1Char(')');
    }
    // All three lists (expected, memo, page) are sorted before comparing, so what counts is the
    // same files with the same reasons and not the order of reading.
    esperadas.sort();
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    c.p.dialogos.answerYes();
    c.w->Button2->click();

    EXPECT_TRUE(c.w->Falhas.isEmpty()) << c.w->Falhas.join('\n');
    const QString fim = c.Fim();
    EXPECT_TRUE(fim.startsWith(QStringLiteral("operação concluída. \narquivos lidos: 8\narquivos processados: 1\n"
                                              "arquivos não registráveis: 7\narquivos já importados: 0\narquivos com falha: 0\n")))
        << fim;
    EXPECT_FALSE(fim.contains(QStringLiteral("ROTINA"))) << fim;
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_boa.xml")));
    // The memo's lines by full path, each a line of the closing message.
    const QStringList memo = c.Linhas(c.w->Memo1);
    ASSERT_FALSE(memo.isEmpty());
    EXPECT_EQ(memo.first(), QStringLiteral("arquivos xml's de má formação"));
    QStringList doMemo;
    for (const QString& l : memo.mid(1)) {
        // Compared against whole lines of the message: a reason that was shortened or joined to
        // another would not match.
        EXPECT_TRUE(fim.split(QLatin1Char('\n')).contains(l)) << l;
        EXPECT_TRUE(l.startsWith(c.raiz + QDir::separator())) << l;
        // Takes off the root and its separator, leaving the bare name the malformed-files page
        // uses, so the two lists can be compared directly.
        doMemo << l.mid(c.raiz.size() + 1);
    }
    doMemo.sort();
    EXPECT_EQ(doMemo, esperadas);
    for (const Caso& k : casos) EXPECT_TRUE(QFileInfo::exists(c.Em(QLatin1String(k.arquivo)))) << k.arquivo;

    // The page lists the same files by name, with the same reasons.
    c.w->MostraPaginaInicial();
    // Works on the folder chosen for the import. By now the good note is called imp_boa.xml; it is
    // accepted under that name too and must not turn up here.
    c.w->BitBtn8->click();
    const QStringList pagina = c.Linhas(c.w->Memo2);
    ASSERT_GE(pagina.size(), 2);
    EXPECT_EQ(pagina.mid(0, 2), (QStringList{"arquivos xml's de má formação", ""}));
    QStringList daPagina = pagina.mid(2);
    daPagina.sort();
    EXPECT_EQ(daPagina, doMemo);
}

// A reason of several lines is one line of the closing message's list,
// never shown by its first line alone.
TEST(MiradutoImport, TheClosingMessageGivesEachReasonOnOneLine) {
    Controle c;
    // No import runs here: the lists are passed in directly, and the fixture serves to catch the
    // message window. In the second reason each run of line breaks and spaces, the blank line
    // included, becomes one space.
    miraduto::MostraResumoImportacao(QStringLiteral("operação concluída. "), {QStringLiteral("/x/a.xml: já importado")},
                                     {QStringLiteral("/x/b.xml: ERRO no banco\r\n  COMMIT recusado \n   \n pela trava")});
    ASSERT_EQ(c.p.janelaMensagens.size(), 1);
    EXPECT_EQ(c.p.janelaMensagens.last(),
              (QStringList{"operação concluída. ", "/x/a.xml: já importado", "/x/b.xml: ERRO no banco COMMIT recusado pela trava"}));
}

// The malformed-files survey with no folder chosen yet asks for one first;
// the dialog cancelled, nothing happens.
TEST(MiradutoSurveys, MalformedFilesSurveyAsksForAFolderWhenNoneWasChosen) {
    Controle c;
    Grava(c.Em("a.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    Grava(c.Em("b.xml"), "<?xml version=\"1.0\"?><NFe/>");
    c.w->MostraPaginaInicial();
    c.p.dialogos.clear();
    // raiz is still empty, so the dialog counts as cancelled: it was asked for once, the first
    // page stays and no message appears.
    c.w->BitBtn8->click();
    EXPECT_EQ(c.inicios.size(), 1);
    EXPECT_EQ(c.w->PageControl1->ActivePageIndex(), 0);
    EXPECT_TRUE(c.p.dialogos.messages().isEmpty()) << c.p.dialogos.messages().join('|');

    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    // The cancelled choice was not kept, so the same button asks again, and this time gets a
    // folder.
    c.w->BitBtn8->click();
    EXPECT_EQ(c.inicios.size(), 2);
    EXPECT_EQ(c.Linhas(c.w->Memo2),
              (QStringList{"arquivos xml's de má formação", "", "b.xml: não registrável (NFe fora de nfeProc)"}));
    c.w->BitBtn8->click();
    EXPECT_EQ(c.inicios.size(), 2) << "the folder chosen is kept";

    // Esc on this page goes back to the first, as on every other page; the
    // window stays.
    c.w->show();
    ASSERT_EQ(c.w->PageControl1->ActivePageIndex(), 6);
    QTest::keyClick(c.w.get(), Qt::Key_Escape);
    EXPECT_EQ(c.w->PageControl1->ActivePageIndex(), 0);
    EXPECT_TRUE(c.w->isVisible());
    c.w->hide();
}

// A note whose Id is no access key ("NFe" and 44 digits) is listed as not
// registrable with its reason, stored nowhere, renamed never; a rename the
// system refuses for another cause than a taken name says that cause.
TEST(MiradutoImport, AnIdThatIsNoAccessKeyAndARenameTheSystemRefusesAreNamedWithTheirReason) {
    Controle c;
    struct Caso {
        const char* arquivo;
        const char* chave;
    };
    // One case for each way a key can be wrong: text shaped like a path, 43 digits, 44 characters
    // with a letter among them, and 47 digits. Each note is otherwise complete and has a valid
    // date, so the Id is the sole reason to refuse it.
    const Caso recusados[] = {
        {"fora.xml", "../../fora"},
        {"curta.xml", "2913041111111100011155001000000001100000001"},
        {"letra.xml", "291304111111110001115500100000000110000000X1"},
        {"longa.xml", "29130411111111000111550010000000011000000001000"},
    };
    Grava(c.Em("a.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    for (const Caso& r : recusados) Grava(c.Em(QLatin1String(r.arquivo)), Nota(r.chave, "1", "2", "2013-04-25"));
    // "imp_" and this name pass the 255 bytes a name may hold.
    const QString comprido = QString(248, QLatin1Char('n')) + QStringLiteral(".xml");
    // 248 letters and ".xml" make 252 bytes, so the file itself can be created; with the four of
    // "imp_" it would be 256, one over the limit.
    Grava(c.Em(comprido), Nota(K2, "22222222000122", "33333333000133", "2014-04-02"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    c.w->Button2->click();

    // K1 and the note with the long name. The second is stored and counted although its file
    // cannot be renamed.
    EXPECT_EQ(c.w->Processados, 2);
    const QString fim = c.Fim();
    EXPECT_TRUE(fim.contains(QStringLiteral("\narquivos não registráveis: 4\n"))) << fim;
    for (const Caso& r : recusados) {
        EXPECT_TRUE(fim.contains(c.Em(QLatin1String(r.arquivo)) + QStringLiteral(": não registrável (Id \"NFe") +
                                 QLatin1String(r.chave) + QStringLiteral("\" não é NFe seguido de 44 dígitos)")))
            << r.arquivo << "\n" << fim;
        EXPECT_TRUE(QFileInfo::exists(c.Em(QLatin1String(r.arquivo)))) << r.arquivo;
    }
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT CHAVE FROM A3_TEXTOXML ORDER BY CHAVE")),
              (QStringList{K1, K2}));
    const QString inicio = c.Em(comprido) + QStringLiteral(": armazenado e não renomeado para ") +
                           c.Em(QStringLiteral("imp_") + comprido) + QStringLiteral(": ");
    // The expected start of the line is built up to the colon before the cause; what follows, up
    // to the end of that line, is the cause. This way a failing check shows the text that was
    // really given.
    const qsizetype onde = fim.indexOf(inicio);
    ASSERT_GE(onde, 0) << fim;
    const QString causa = fim.mid(onde + inicio.size()).section(QLatin1Char('\n'), 0, 0);
    EXPECT_FALSE(causa.isEmpty());
    EXPECT_FALSE(causa.contains(QStringLiteral("já existe"))) << causa;
    // In the user's words, not the system's.
    EXPECT_EQ(causa, QStringLiteral("o nome do arquivo é longo demais"));
    EXPECT_TRUE(QFileInfo::exists(c.Em(comprido)));
}

// A batch whose commit the database refuses leaves every file of the batch
// with its name: a file is renamed only once its row is committed.
TEST(MiradutoImport, ACommitTheDatabaseRefusesLeavesEveryFileWithItsName) {
    Controle c;
    // The trigger refuses a commit when the table has a row the transaction can see, its own new
    // ones included. With the table still empty other transactions pass, so what fails is the
    // commit of the batch and not the inserts before it.
    Executa(c.p.Banco(), {"CREATE EXCEPTION E_RECUSA 'commit recusado'",
                          "CREATE TRIGGER T_RECUSA ACTIVE ON TRANSACTION COMMIT AS BEGIN "
                          "IF (EXISTS(SELECT 1 FROM A3_TEXTOXML)) THEN EXCEPTION E_RECUSA; END"});
    Grava(c.Em("a.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    Grava(c.Em("b.xml"), Nota(K2, "22222222000122", "33333333000133", "2014-04-02"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    ASSERT_FALSE(c.w->Falhas.isEmpty());
    // Searched in all the failure lines together: the test asks that the database's reason reaches
    // the user, not on which line.
    EXPECT_TRUE(c.w->Falhas.join('\n').contains(QStringLiteral("commit recusado"))) << c.w->Falhas.join('\n');
    EXPECT_TRUE(c.Fim().contains(QStringLiteral("commit recusado"))) << c.Fim();
    for (const char* f : {"a.xml", "b.xml"}) {
        EXPECT_TRUE(QFileInfo::exists(c.Em(QLatin1String(f)))) << f;
        EXPECT_FALSE(QFileInfo::exists(c.Em(QStringLiteral("imp_") + QLatin1String(f)))) << f;
    }
    Executa(c.p.Banco(), {"DROP TRIGGER T_RECUSA"});
    // The rows went with the refused commit, so names and database agree: nothing stored, nothing
    // renamed.
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"0"});
}

// While another run holds the control file (another copy of the tool), an
// import from the control window waits, then is refused naming it, reads no
// file and renames none.
TEST(MiradutoImport, AnImportWhileAnotherRunHoldsTheControlFileIsRefusedNamingIt) {
    Controle c;
    Grava(c.Em("a.xml"), Nota(K1, "11111111000111", "99999999000199", "2013-04-25"));
    c.raiz = QDir::toNativeSeparators(c.arvore.path());
    c.w->Button11->click();
    // Plays the other copy: a reservation of the same kind taken on the same control file, held by
    // this object until Solta.
    ReservaImportacao outra(c.p.db->db.params(), miraduto::ReservaControle);
    ASSERT_TRUE(outra.Reserva(QStringLiteral("importação da pasta /outra"))) << outra.Motivo.toStdString();
    // Cuts the wait for the hold to one second, since the other run is not going to let go in the
    // meantime.
    c.w->AoIniciarImportacao = [](miraduto::ImportacaoXmlMiraduto& imp) { imp.SegundosEsperaReserva = 1; };
    c.p.dialogos.clear();
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    ASSERT_FALSE(c.p.dialogos.messages().isEmpty());
    // The refusal comes in a message box, unlike the closing summary of a run, and carries the
    // description the holder gave when reserving.
    EXPECT_TRUE(c.p.dialogos.messages().last().startsWith(
        QStringLiteral("outra importação está em andamento neste banco de dados (importação da pasta /outra, iniciada em ")))
        << c.p.dialogos.messages().last();
    EXPECT_EQ(c.w->Lidos, 0);
    EXPECT_TRUE(QFileInfo::exists(c.Em("a.xml")));
    EXPECT_EQ(Linhas(c.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"0"});

    // Let go, the same run goes through.
    outra.Solta();
    // Nothing is chosen again: the refused run left the folder selection as it was, so a second
    // press is enough.
    c.p.dialogos.answerYes();
    c.w->Button2->click();
    EXPECT_EQ(c.w->Processados, 1);
    EXPECT_TRUE(QFileInfo::exists(c.Em("imp_a.xml")));
}

// A control file that fails to open as "Controla XMLs" enters the window is
// reported by the main window; the control window is not shown, nothing
// stays connected and the file is left as it was.
TEST(MiradutoControlWindow, AControlFileThatFailsToOpenOnEntryIsReportedAndTheWindowIsNotShown) {
    Controle c;
    // Closed before its file is overwritten, so that the next open has to read the new content.
    c.p.db->FechaBancoDeDados();
    const QByteArray estranho = "isto não é um banco de dados";
    Grava(c.p.Banco(), estranho);
    miraduto::ServicoAtual.Empresa.codigo = QStringLiteral("11111111000111");
    miraduto::ServicoAtual.Exerc.DATAFIM = QStringLiteral("31/12/2013");
    // Starts from the links the main window already has and replaces four of them, so that the
    // button can be pressed here and leads to this fixture's window.
    miraduto::TFrInicialMiraduto::Ligacoes l = c.p.w->ligacoes();
    l.SelecionaServico = [] { return false; };
    l.MostraEmGrade = [](QTableWidget*) {};
    l.TemEmpresa = [] { return true; };
    l.ControlaXmls = [&c] { c.w->Execute(); };
    c.p.w->Liga(l);
    ASSERT_TRUE(c.p.w->Button6->isEnabled());
    int vezes = 0;
    c.w->MostraModal = [&] { ++vezes; };
    c.p.dialogos.clear();
    c.p.w->Button6->click();
    // The failure came before the window's modal step, so that step was never reached.
    EXPECT_EQ(vezes, 0);
    const QStringList erros = Erros(c.p.dialogos);
    QStringList vistos;
    // Gathers every box shown, title and text, for the failure output alone; the check is on the
    // single error.
    for (const auto& s : c.p.dialogos.shown()) vistos << s.title + ": " + s.text;
    ASSERT_EQ(erros.size(), 1) << vistos.join("\n") << c.p.UltimaJanelaMensagens();
    EXPECT_TRUE(erros[0].contains(QStringLiteral("MIRADUTO.FDB"))) << erros[0];
    EXPECT_FALSE(c.p.db->db.Connected());
    // Byte for byte the text written above: the failed opening neither repaired nor replaced the
    // file.
    EXPECT_EQ(Le(c.p.Banco()), estranho);
}
