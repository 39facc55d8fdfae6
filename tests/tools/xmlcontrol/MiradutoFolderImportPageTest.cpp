// The main window's folder import page: the folder selection, the counts
// computed, read and processed, the folders gone through and the two views,
// and the run's "Cancela".

#include "MiradutoFixture.h"

#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/ImportacaoXmlMiraduto.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// A minimal note: the key goes into the Id after "NFe", while issuer, recipient and emission date
// are the same for each note, so notes differ only by key.
QByteArray Nota(const QString& chave) {
    return QByteArray("<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe") + chave.toLatin1() +
           "\" versao=\"4.00\"><ide><dhEmi>2019-03-05T10:00:00-03:00</dhEmi></ide><emit><CNPJ>11111111000111</CNPJ></emit>"
           "<dest><CNPJ>22222222000122</CNPJ></dest></infNFe></NFe><protNFe/></nfeProc>";
}

// The 31 fixed digits plus i padded to 13 make the 44 digits of a note key; Chave(1) ends in
// 0000000000001. No check digit is worked out.
QString Chave(int i) { return QStringLiteral("3519031111111100011155001000000%1").arg(i, 13, 10, QLatin1Char('0')); }

QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Members are destroyed in reverse order, so m goes before p, whose database module it was built
// on.
struct Pagina {
    Pagina() {
        p.db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        miraduto::dmarquivos = m.get();
        // Stands in for the folder picker. raiz is read at the click, not here, so a test may set
        // it after construction; while it is empty the picker answers as cancelled.
        p.w->EscolhePasta = [this](const QString&, QString& escolhida) {
            escolhida = raiz;
            return !raiz.isEmpty();
        };
        miraduto::ServicoAtual.Limpa();
    }
    ~Pagina() {
        // The hook outlives this object and a test's lambda refers to its locals, so it is cleared
        // here even when an assertion ends the test early.
        miraduto::ImportaXmlDaPasta::AoIniciar = nullptr;
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    // Native separators make the path comparable, as text, with those the page shows.
    QString Em(const QString& relativo) const { return QDir::toNativeSeparators(arvore.file(relativo)); }
    // In order: files computed, read and processed.
    QStringList Contagens() const {
        return {p.w->Label19->text(), p.w->Label21->text(), p.w->Label23->text()};
    }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    testsupport::TempFolder arvore;
    QString raiz;
};

}  // namespace

TEST(MiradutoFolderImportPage, CountsFoldersAndViewsOfARunOverFiveFiles) {
    Pagina t;
    t.p.w->Button11->click();
    EXPECT_EQ(t.p.w->PageControl1->ActivePageIndex(), 4);
    EXPECT_EQ(t.p.w->PageControlTab5->ActivePageIndex(), 0);
    // No folder has been chosen yet, so going forward only shows the message and the page stays on
    // its first step.
    t.p.w->BitBtn4->click();
    EXPECT_EQ(t.p.dialogos.messages().last(),
              QStringLiteral("antes, selecione a(s) pasta(s) onde estão os arquivos xml a serem importados"));
    EXPECT_EQ(t.p.w->PageControlTab5->ActivePageIndex(), 0);

    // One note stored before; a tree of five files: three new notes, the
    // stored one, an event.
    Executa(t.p.Banco(), {QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                         "MES_EMISSAO) VALUES ('%1', 1, 2, '2019-03-05', 2019, 3)")
                              .arg(Chave(9))});
    // Three levels of folders are used so that the walk into subfolders is tested along with the
    // outcomes. ja.xml carries the key of the row inserted above and is the duplicate.
    Grava(t.Em("a.xml"), Nota(Chave(1)));
    Grava(t.Em("ja.xml"), Nota(Chave(9)));
    Grava(t.Em("sub/b.xml"), Nota(Chave(2)));
    Grava(t.Em("sub/evento.xml"), "<?xml version=\"1.0\"?><procEventoNFe versao=\"1.00\"/>");
    Grava(t.Em("sub/fundo/c.xml"), Nota(Chave(3)));
    // Must be set before BitBtn5 is clicked, since the picker hands over this value.
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    t.p.w->BitBtn5->click();
    // The list holds the chosen folder followed by its subfolders, whereas the settings file keeps
    // just the chosen one.
    EXPECT_EQ(Itens(t.p.w->ListBox2), (QStringList{t.raiz, t.Em("sub"), t.Em("sub/fundo")}));
    EXPECT_EQ(ini::IniFile(t.p.Cfg()).ReadString("DIRETORIOS", "PASTAS_ORIGENS", QString()), t.raiz);
    t.p.w->BitBtn4->click();
    EXPECT_EQ(t.p.w->PageControlTab5->ActivePageIndex(), 1);
    // The five files are counted on entering this step, before any is read.
    EXPECT_EQ(t.Contagens(), (QStringList{"5", "0", "0"}));

    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    t.p.dialogos.answerNo();
    t.p.w->Button13->click();
    EXPECT_EQ(t.Contagens(), (QStringList{"5", "0", "0"})) << "No reads nothing";
    EXPECT_TRUE(QFileInfo::exists(t.Em("a.xml")));

    t.p.dialogos.answerYes();
    t.p.w->Button13->click();
    // Of the 5 files read, 1 is already stored and 1 is an event, which leaves 3 processed.
    EXPECT_EQ(t.Contagens(), (QStringList{"5", "5", "3"}));
    // The closing message: the counts on top of the message window, each
    // file left out on a line of its own.
    EXPECT_EQ(t.p.janelaMensagens.size(), 1);
    EXPECT_EQ(t.p.UltimaJanelaMensagens(),
              QStringLiteral("operação concluída. \narquivos lidos: 5\narquivos processados: 3\narquivos não registráveis: 1"
                             "\narquivos já importados: 1\narquivos com falha: 0\n") +
                  t.Em("ja.xml") + QStringLiteral(": já importado\n") + t.Em("sub/evento.xml") +
                  QStringLiteral(": não registrável (evento procEventoNFe)"));
    EXPECT_EQ(t.p.w->ProgressBar2->maximum(), 5);
    EXPECT_EQ(t.p.w->ProgressBar2->value(), 5);
    EXPECT_EQ(Itens(t.p.w->ListBox3), Itens(t.p.w->ListBox2)) << "every folder gone through, in order";
    // The event goes to the view headed as malformed, with its reason, although it is counted as
    // "não registrável" and not as a failure; the duplicate appears only in the other view.
    EXPECT_EQ(t.p.w->Memo1->toPlainText(), QStringLiteral("arquivos xml's de má formação\n") + t.Em("sub/evento.xml") +
                                               QStringLiteral(": não registrável (evento procEventoNFe)"));
    EXPECT_EQ(t.p.w->Memo2->toPlainText(), QStringLiteral("arquivos xml's já importados\n") + t.Em("ja.xml"));
    // An imported file is renamed with "imp_" in its own folder; the two files left out keep their
    // names.
    for (const char* f : {"imp_a.xml", "sub/imp_b.xml", "sub/fundo/imp_c.xml", "ja.xml", "sub/evento.xml"})
        EXPECT_TRUE(QFileInfo::exists(t.Em(QLatin1String(f)))) << f;
    // The row inserted by the test plus the 3 processed notes; the duplicate adds no row.
    EXPECT_EQ(Linhas(t.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"4"});
    EXPECT_TRUE(t.p.w->BtnCancela->isHidden());
    EXPECT_TRUE(t.p.w->Button13->isEnabled());

    // "Abre consulta" lists every stored text; leaving the page gives the
    // list back.
    t.p.w->Button14->click();
    fb::Query* q = t.p.w->DBGrid3->DataSet();
    ASSERT_TRUE(q && q->Active());
    QStringList chaves, comTexto;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString chave = std::as_const(*q).FieldByName(QStringLiteral("CHAVE")).AsString();
        chaves << chave;
        // The inserted row has no TEXTO, so an empty value tells it from the imported notes and
        // also shows that the duplicate file didn't fill it in.
        if (!std::as_const(*q).FieldByName(QStringLiteral("TEXTO")).AsBytes().isEmpty()) comTexto << chave;
    }
    chaves.sort();
    comTexto.sort();
    EXPECT_EQ(chaves, (QStringList{Chave(1), Chave(2), Chave(3), Chave(9)}));
    EXPECT_EQ(comTexto, (QStringList{Chave(1), Chave(2), Chave(3)})) << "the row written by the test has none";
    t.p.w->Button14->click();
    EXPECT_EQ(t.m->pool().Ocupados(), 1) << "a second opening gives the first list back";
    t.p.w->BitBtn25->click();
    t.p.w->BitBtn3->click();
    EXPECT_EQ(t.p.w->PageControl1->ActivePageIndex(), 1);
    // Leaving the page must release the list's place in the pool, or the count would stay at 1.
    EXPECT_EQ(t.m->pool().Ocupados(), 0);
}

TEST(MiradutoFolderImportPage, CancelStopsBeforeTheNextFileAndKeepsWhatWasStored) {
    Pagina t;
    // Names n1 to n4 give the files a known order, on which the expected renames below depend.
    for (int i = 1; i <= 4; ++i) Grava(t.Em(QStringLiteral("n%1.xml").arg(i)), Nota(Chave(i)));
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    t.p.w->Button11->click();
    t.p.w->BitBtn5->click();
    t.p.w->BitBtn4->click();
    // The importer is made inside the run, so this hook is the way to reach it and set its
    // per-file callback before the first file.
    miraduto::ImportaXmlDaPasta::AoIniciar = [&](miraduto::ImportacaoXmlMiraduto& imp) {
        imp.AoIniciarArquivo = [&](int ordinal) {
            // The callback runs on the import's thread, and the blocking call holds it until the
            // window's thread has handled the click. The cancel is thus in place before file 2
            // goes on, whatever the timing. On the window's own thread this call would deadlock.
            if (ordinal == 2)
                QMetaObject::invokeMethod(t.p.w.get(), [&] { t.p.w->BtnCancela->click(); }, Qt::BlockingQueuedConnection);
        };
    };
    t.p.dialogos.answerYes();
    t.p.w->Button13->click();
    // All 4 files were computed; the cancel came as file 2 began, and that file is still finished,
    // so 2 are read and 2 processed.
    EXPECT_EQ(t.Contagens(), (QStringList{"4", "2", "2"}));
    // Stopped by the user: said alone above the counts, never "concluída".
    EXPECT_TRUE(t.p.dialogos.messages().last().startsWith(QStringLiteral("operação interrompida\narquivos lidos: 2\n")))
        << t.p.dialogos.messages().last();
    EXPECT_FALSE(t.p.dialogos.messages().last().contains(QStringLiteral("concluída")));
    // Stopping undoes nothing: notes 1 and 2 stay stored and their files renamed, while n3 and n4
    // are untouched.
    EXPECT_EQ(Linhas(t.p.Banco(), QStringLiteral("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{"2"});
    for (const char* f : {"imp_n1.xml", "imp_n2.xml", "n3.xml", "n4.xml"})
        EXPECT_TRUE(QFileInfo::exists(t.Em(QLatin1String(f)))) << f;
}
