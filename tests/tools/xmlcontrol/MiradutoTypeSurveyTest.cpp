// The main window's XML type survey page, reached from "Tipos arquivos
// XMLs": the folder selection, "Examina Tipos" and "Examina NFe" on their
// own thread, the rows that replace the table's only when a survey ends, the
// consultation with its filter, title order and double click.

#include "CorpusSupport.h"
#include "MiradutoFixture.h"

#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/PaginaTiposXmls.h"
#include "tools/xmlcontrol/PesquisaTiposXmls.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// Drives the survey page through its real buttons and compares what lands in A101_TIPOS_XMLS, the
// grid, the output memo and the dialogs. Each test builds one Pagina, writes small XML trees into
// its temporary folder, sets raiz to the folder the picker will return, calls Seleciona and then
// clicks a survey button. Tabela reads the stored rows and Grade the rows the grid's query holds,
// so a test can tell the two apart. The page works through globals (dmarquivos, ServicoAtual, the
// file opener, the static AoIniciar hook), which the fixture sets up or puts back around every
// test.
struct Pagina {
    Pagina() {
        p.db->AbreBancoDeDados();
        // The page is built after dmarquivos is set, and Tdmarquivos after the database is open.
        // In the members, p comes before m, so the module built on p's database is destroyed
        // first.
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        miraduto::dmarquivos = m.get();
        pagina = new miraduto::PaginaTiposXmls(*p.w);
        // Stands in for the folder dialog: it records the folder the dialog would start in and
        // answers with raiz. While raiz is empty it returns false, which the page takes as a
        // cancelled dialog.
        p.w->EscolhePasta = [this](const QString& inicio, QString& escolhida) {
            inicios << inicio;
            escolhida = raiz;
            return !raiz.isEmpty();
        };
        // Files the page would open are only noted in abertos. The opener is process-wide and this
        // one captures the fixture, so the previous one is kept for the destructor to restore.
        anterior = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
        miraduto::ServicoAtual.Limpa();
    }
    ~Pagina() {
        Rotinasgerais::DefineAbridorArquivo(anterior);
        // The hook is static and the tests' lambdas capture their own locals by reference, so one
        // left in place would be called by a later test with dangling references.
        miraduto::PaginaTiposXmls::AoIniciar = nullptr;
        if (p.w) p.w->FormClose();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    // Native separators, because the paths stored in NOMEARQ are compared with this text character
    // by character.
    QString Em(const QString& relativo) const { return QDir::toNativeSeparators(arvore.file(relativo)); }
    // The user's road to the folder list.
    void Seleciona() {
        // Button2 of the main window brings up the page, Button3 of the page asks for the folder.
        // Set raiz before calling, since the picker answers with its value at that moment.
        p.w->Button2->click();
        pagina->Button3->click();
    }
    QStringList Tabela() const {
        // Each row comes back as one string with its fields joined by " | ", as in "1 | xml |
        // nfeProc | path"; Contagem and Nome split it again by position.
        return Linhas(p.Banco(), QStringLiteral("SELECT ORDEM, NODE0, NODE1, NOMEARQ FROM A101_TIPOS_XMLS ORDER BY ORDEM"));
    }
    // A column of the grid's rows, in the grid's order.
    QStringList Grade(const char* coluna) const {
        QStringList r;
        fb::Query* q = pagina->DBGrid1->DataSet();
        if (!q || !q->Active()) return r;
        // Walks the grid's own query, so its cursor is left at the end: a test that needs a
        // current row must position the query again afterwards. A closed query gives an empty
        // list.
        for (q->First(); !q->Eof(); q->Next())
            r << std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString();
        return r;
    }
    QStringList Saida() const {
        const QString t = pagina->MemoSaida->toPlainText();
        // Splitting an empty text would give a list with one empty string, and an empty memo must
        // count as no lines.
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    miraduto::PaginaTiposXmls* pagina = nullptr;
    testsupport::TempFolder arvore;
    QString raiz;
    QStringList inicios, abertos;
    Rotinasgerais::AbridorArquivo anterior;
};

// How many rows hold each value of a column ("NODE1" of "1 | xml | NFe | path").
QMap<QString, int> Contagem(const QStringList& linhas, int coluna) {
    // Columns count from 0: 1 is NODE0, 2 is NODE1. A value not seen before starts at zero, and a
    // row too short for the column is counted under the empty string.
    QMap<QString, int> r;
    for (const QString& l : linhas) ++r[l.split(QStringLiteral(" | ")).value(coluna)];
    return r;
}

// A processed note, without XML declaration.
QByteArray Nota(const char* chave = "35190311111111000111550010000000011000000010") {
    // The key only fills the Id attribute, so two calls with different keys give two distinct
    // notes. Tests that need a declaration put it in front themselves.
    return QByteArray("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe") + chave +
           "\" versao=\"4.00\"><ide><dhEmi>2019-03-05T10:00:00-03:00</dhEmi></ide><emit><CNPJ>11111111000111</CNPJ></emit>"
           "<dest><CNPJ>22222222000122</CNPJ></dest></infNFe></NFe><protNFe/></nfeProc>";
}

QString Nome(const QString& linha) { return QFileInfo(linha.split(QStringLiteral(" | ")).value(3)).fileName(); }

}  // namespace

TEST(MiradutoTypeSurvey, TheCorpusIsRecordedByItsFirstTwoNodesAndTheNfeSurveyKeepsTheProcessedNotes) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    Pagina t;
    const QDir corpus(testsupport::corpusPath(QStringLiteral("nfe")));
    const QStringList nomes = corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    // The counts and file numbers below are tied to these 59 files; a change to the corpus stops
    // the test here, before the detailed expectations fail one by one.
    ASSERT_EQ(nomes.size(), 59);
    for (const QString& n : nomes) Grava(t.Em(n), Le(corpus.filePath(n)));
    t.raiz = QDir::toNativeSeparators(t.arvore.path());

    EXPECT_TRUE(t.p.w->Button2->isEnabled());
    t.Seleciona();
    EXPECT_EQ(t.p.w->PageControl1->ActivePageIndex(), 2);
    // With no folder stored yet, the picker starts in the program's own directory; the chosen one
    // is then written to the configuration.
    EXPECT_EQ(t.inicios, QStringList{Rotinasgerais::DiretorioAplicacao()});
    EXPECT_EQ(t.pagina->Label2->text(), QStringLiteral("quantidade: 59"));
    EXPECT_EQ(ini::IniFile(t.p.Cfg()).ReadString("DIRETORIOS", "TIPOS_ARQUIVOS_XMLS", QString()), t.raiz);

    // The survey has its own thread, yet the click returns only when it has ended, so the results
    // can be checked on the next line.
    t.pagina->Button5->click();
    EXPECT_EQ(t.p.dialogos.messages().last(), QStringLiteral("operação concluída (59) arquivos processados"));
    EXPECT_TRUE(t.Saida().isEmpty()) << t.Saida().join('\n').toStdString();
    EXPECT_TRUE(t.pagina->ProgressBar1->isHidden());
    EXPECT_EQ(t.pagina->ProgressBar1->maximum(), 59);
    const QStringList tipos = t.Tabela();
    ASSERT_EQ(tipos.size(), 59);
    QStringList ordem, semDeclaracao;
    for (int i = 0; i < tipos.size(); ++i) {
        ordem << QString::number(i + 1);
        EXPECT_EQ(Nome(tipos[i]), nomes[i]) << "files in name order";
        const QStringList c = tipos[i].split(QStringLiteral(" | "));
        EXPECT_EQ(c[3], t.Em(nomes[i]));
        // NODE0 is "xml" when the file has a declaration. Without one the root is the first node
        // and fills both columns; that is the case for 12 files, the 59 less the 47 counted below.
        if (c[1] != QLatin1String("xml")) {
            semDeclaracao << nomes[i].left(2);
            EXPECT_EQ(c[1], c[2]) << "the root in both columns: " << nomes[i];
        }
    }
    QStringList ordens;
    for (const QString& l : tipos) ordens << l.section(QStringLiteral(" | "), 0, 0);
    // ORDEM runs from 1 to 59 without gaps, in the order of the file names.
    EXPECT_EQ(ordens, ordem);
    EXPECT_EQ(Contagem(tipos, 1).value(QStringLiteral("xml")), 47);
    EXPECT_EQ(semDeclaracao, (QStringList{"01", "03", "04", "05", "24", "25", "27", "28", "48", "49", "58", "59"}));
    const QMap<QString, int> node1{{"nfeProc", 43}, {"NFe", 9}, {"procEventoNFe", 5}, {"evento", 1}, {"enviNFe", 1}};
    EXPECT_EQ(Contagem(tipos, 2), node1);
    EXPECT_EQ(tipos[38].split(QStringLiteral(" | ")).mid(1, 2), (QStringList{"xml", "NFe"})) << "39: DOCTYPE not resolved";

    // The grid: NODE0, NODE1 order; "Somente nfeProc" narrows it.
    EXPECT_EQ(t.pagina->Abas->ActivePageIndex(), 1);
    QStringList porNos = t.Grade("NODE0");
    EXPECT_EQ(porNos.size(), 59);
    // Only NODE0 is checked here; equal neighbours pass, and the order within the same NODE0 is
    // checked with a smaller tree in the consultation test.
    EXPECT_TRUE(std::is_sorted(porNos.begin(), porNos.end()));
    t.pagina->CheckBox1->click();
    EXPECT_EQ(t.Grade("NODE1"), QStringList(43, QStringLiteral("nfeProc")));
    // The second click takes the filter off again.
    t.pagina->CheckBox1->click();

    // A second survey gives the same rows, not twice as many.
    t.pagina->Button5->click();
    EXPECT_EQ(t.Tabela(), tipos);

    // "Examina NFe": the processed notes only, the nfeProc element named.
    t.pagina->Button8->click();
    // The number given is that of the notes kept, not of the 59 files read: 41 of the 43 rows that
    // had nfeProc in NODE1 after the full survey.
    EXPECT_EQ(t.p.dialogos.messages().last(), QStringLiteral("operação concluída (41) arquivos processados"));
    const QStringList nfe = t.Tabela();
    EXPECT_EQ(nfe.size(), 41);
    EXPECT_EQ(Contagem(nfe, 2), (QMap<QString, int>{{"nfeProc", 41}}));
    QStringList raizNfeProc;
    for (const QString& l : nfe)
        if (l.split(QStringLiteral(" | ")).value(1) == QLatin1String("nfeProc")) raizNfeProc << Nome(l).left(2);
    // These six have no declaration, so nfeProc stands in NODE0 too; with the 35 that have one
    // they make the 41.
    EXPECT_EQ(raizNfeProc, (QStringList{"03", "04", "05", "27", "58", "59"}));
    EXPECT_EQ(Contagem(nfe, 1).value(QStringLiteral("xml")), 35);
    for (const QString& n : nomes) EXPECT_TRUE(QFileInfo::exists(t.Em(n))) << "nothing renamed: " << n;
    EXPECT_TRUE(t.p.dialogos.questions().isEmpty());
}

TEST(MiradutoTypeSurvey, SmallTreesSubfoldersApostrophesFailuresAndLongNames) {
    Pagina t;
    const QByteArray nota = "<?xml version=\"1.0\"?>" + Nota();
    // Only in subfolders; a name with an apostrophe; a file that is no XML;
    // a well-formed non-NF-e; a root without declaration; a root name longer
    // than NODE1; a root whose name the code page cannot hold.
    Grava(t.Em("um/a.xml"), nota);
    Grava(t.Em("um/d'avila.xml"), nota);
    Grava(t.Em("um/dois/lixo.xml"), "isto não é xml <<");
    Grava(t.Em("um/dois/outro.XML"), "<?xml version=\"1.0\"?><planilha/>");
    Grava(t.Em("um/dois/semdecl.xml"), Nota());
    const QString comprido = QString(120, QLatin1Char('r'));
    Grava(t.Em("um/tres/comprido.xml"), "<?xml version=\"1.0\"?><" + comprido.toLatin1() + "/>");
    Grava(t.Em("um/tres/grego.xml"), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ωmega/>").toUtf8());
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    t.Seleciona();
    // Four folders are listed: the chosen one, which holds no file itself, and um, um/dois and
    // um/tres. The 7 files include outro.XML, whose extension is in capitals.
    EXPECT_EQ(t.pagina->ListBox1->count(), 4);
    EXPECT_EQ(t.pagina->Label2->text(), QStringLiteral("quantidade: 7"));

    t.pagina->Button5->click();
    // Seven files are read and six recorded, as lixo.xml cannot be parsed. The second line of the
    // message appears because the omega of grego.xml became a question mark.
    EXPECT_EQ(t.p.dialogos.messages().last(),
              QStringLiteral("operação concluída (6) arquivos processados\ncaracteres gravados como \"?\": 1"));
    // A failed file takes no number: lixo.xml would have been third, and outro.XML gets 3. The
    // files of a folder come before those of its subfolders, and the 120-letter root is cut to
    // 100.
    const QStringList esperado{
        "1 | xml | nfeProc | " + t.Em("um/a.xml"),
        "2 | xml | nfeProc | " + t.Em("um/d'avila.xml"),
        "3 | xml | planilha | " + t.Em("um/dois/outro.XML"),
        "4 | nfeProc | nfeProc | " + t.Em("um/dois/semdecl.xml"),
        "5 | xml | " + QString(100, QLatin1Char('r')) + " | " + t.Em("um/tres/comprido.xml"),
        "6 | xml | ?mega | " + t.Em("um/tres/grego.xml"),
    };
    EXPECT_EQ(t.Tabela(), esperado);
    const QStringList saida = t.Saida();
    ASSERT_EQ(saida.size(), 3) << saida.join('\n').toStdString();
    EXPECT_TRUE(saida[0].startsWith(QStringLiteral("erro: lixo.xml - "))) << saida[0].toStdString();
    EXPECT_EQ(saida[1], QStringLiteral("aviso: comprido.xml - NODE1 cortado em 100 caracteres"));
    EXPECT_EQ(saida[2], QStringLiteral("aviso: grego.xml - 1 caractere(s) de NODE1 gravado(s) como \"?\""));
    EXPECT_TRUE(QFileInfo::exists(t.Em("um/dois/lixo.xml"))) << "a file that fails keeps its name";
    EXPECT_TRUE(t.p.dialogos.questions().isEmpty());

    // "Examina NFe": the nfeProc documents, with or without declaration.
    t.pagina->Button8->click();
    // The numbering starts again at 1, and the files whose root is another element are left out.
    EXPECT_EQ(t.Tabela(), (QStringList{"1 | xml | nfeProc | " + t.Em("um/a.xml"), "2 | xml | nfeProc | " + t.Em("um/d'avila.xml"),
                                       "3 | nfeProc | nfeProc | " + t.Em("um/dois/semdecl.xml")}));
}

TEST(MiradutoTypeSurvey, ACancelledSurveyLeavesThePreviousRowsAndLongPathsAreKeptWholeOrLeftOut) {
    Pagina t;
    // A 600-character path, and one beyond the column's 1,000.
    QString pasta = QStringLiteral("p");
    const int base = int(QDir::toNativeSeparators(t.arvore.path()).size()) + 1;
    const QString nome = QStringLiteral("a.xml");
    // What is left for the folders once the tree's path with its separator, the separator before
    // the name and the 5 characters of a.xml are taken off: with base 54, 600 - 54 - 1 - 5 = 540.
    const QString seiscentos = QString(600 - base - 1 - int(nome.size()), QLatin1Char('x'));
    // Folder names of at most 200 characters each.
    QString relativo;
    // Each turn uses up 200 characters, 199 letters and the slash that joins the next piece. For
    // 540 that gives 199 + 1 + 199 + 1 + 140 = 540, and no folder name exceeds the 255 bytes
    // common file systems allow.
    for (int i = 0; i < seiscentos.size(); i += 200) relativo += (relativo.isEmpty() ? QString() : QStringLiteral("/")) + seiscentos.mid(i, 199);
    relativo = relativo.left(seiscentos.size());
    const QString longo600 = t.Em(relativo + QLatin1Char('/') + nome);
    ASSERT_EQ(longo600.size(), 600);
    Grava(longo600, "<?xml version=\"1.0\"?><um/>");
    // The folder of a.xml is 594 characters long and each turn adds 201: 795, 996, 1197. With
    // "/b.xml" the path has 1203, well past the limit.
    QString fundo = relativo;
    while (t.Em(fundo).size() < 1001) fundo += QLatin1Char('/') + QString(200, QLatin1Char('y'));
    Grava(t.Em(fundo + QStringLiteral("/b.xml")), "<?xml version=\"1.0\"?><dois/>");
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    t.Seleciona();
    t.pagina->Button5->click();
    const QStringList primeira = t.Tabela();
    // The 600-character path is stored whole. The longer one is not cut to fit, since a shortened
    // path would name no file; it is left out and reported in the memo.
    EXPECT_EQ(primeira, QStringList{"1 | xml | um | " + longo600});
    ASSERT_EQ(t.Saida().size(), 1);
    EXPECT_TRUE(t.Saida()[0].startsWith(QStringLiteral("erro: b.xml - caminho de "))) << t.Saida()[0].toStdString();
    EXPECT_TRUE(t.Saida()[0].endsWith(QStringLiteral(" caracteres, mais que os 1000 de NOMEARQ: não gravado")));

    // A second tree, cancelled at its second file: the table keeps the first
    // survey's rows.
    testsupport::TempFolder outra;
    for (const char* n : {"c1.xml", "c2.xml", "c3.xml"}) Grava(outra.file(QLatin1String(n)), "<?xml version=\"1.0\"?><tres/>");
    t.raiz = QDir::toNativeSeparators(outra.path());
    t.Seleciona();
    // AoIniciar receives the survey before it runs, which lets the test hang a callback on the
    // start of a chosen file.
    miraduto::PaginaTiposXmls::AoIniciar = [&](miraduto::PesquisaTiposXmls& pesquisa) {
        pesquisa.AoIniciarArquivo = [&](int ordinal) {
            if (ordinal == 2)
                QMetaObject::invokeMethod(t.p.w.get(), [&] { t.pagina->BtnCancela->click(); }, Qt::BlockingQueuedConnection);
        };
    };
    t.pagina->Button5->click();
    // The file under way when the cancel arrives still counts as read, hence 2 and not 1.
    EXPECT_EQ(t.p.dialogos.messages().last(),
              QStringLiteral("operação interrompida após 2 arquivos lidos; a tabela guarda a pesquisa anterior"));
    EXPECT_EQ(t.Tabela(), primeira);
    EXPECT_EQ(t.Grade("NOMEARQ"), QStringList{longo600});
    EXPECT_TRUE(t.pagina->BtnCancela->isHidden());
    EXPECT_TRUE(t.pagina->Button5->isEnabled());

    // Closing the window during a survey cancels it and the window stays.
    miraduto::PaginaTiposXmls::AoIniciar = [&](miraduto::PesquisaTiposXmls& pesquisa) {
        pesquisa.AoIniciarArquivo = [&](int ordinal) {
            if (ordinal == 1) QMetaObject::invokeMethod(t.p.w.get(), [&] { t.p.w->close(); }, Qt::BlockingQueuedConnection);
        };
    };
    t.pagina->Button8->click();
    EXPECT_EQ(t.Tabela(), primeira);
    // A main window that had closed would have dropped its connection, so an open connection shows
    // that the close was refused.
    EXPECT_TRUE(t.p.db->db.Connected()) << "the window did not close";

    // Run to its end, the second tree replaces the first.
    miraduto::PaginaTiposXmls::AoIniciar = nullptr;
    t.pagina->Button5->click();
    EXPECT_EQ(t.Tabela().size(), 3);

    // A table the survey cannot write: the failure is shown, nothing said
    // to be done.
    t.p.db->FechaBancoDeDados();
    // The program's connection is closed first, so that it is not using the table when it is
    // dropped.
    Executa(t.p.Banco(), {"DROP TABLE A101_TIPOS_XMLS"});
    t.p.dialogos.clear();
    t.pagina->Button5->click();
    ASSERT_EQ(Erros(t.p.dialogos).size(), 1);
    // Only the start of the message is fixed; the text after the line break is the database's own
    // error.
    EXPECT_TRUE(Erros(t.p.dialogos)[0].startsWith(
        QStringLiteral("a pesquisa não foi gravada; a tabela guarda a pesquisa anterior\n")))
        << Erros(t.p.dialogos)[0].toStdString();
    EXPECT_TRUE(t.p.dialogos.messages().filter(QStringLiteral("operação concluída")).isEmpty());
}

TEST(MiradutoTypeSurvey, TheConsultationOrdersByTheClickedTitleAndOpensTheRowsFileWhenAsked) {
    Pagina t;
    // Nothing chosen yet: the surveys say so and leave the table alone.
    t.p.w->Button2->click();
    Executa(t.p.Banco(), {"INSERT INTO A101_TIPOS_XMLS VALUES (1, 'velha', 'linha', '/x.xml')"});
    for (QPushButton* b : {t.pagina->Button5, t.pagina->Button8}) {
        // The other tab is chosen first, so that index 0 afterwards proves the click itself went
        // back to the folder list.
        t.pagina->Abas->setActivePageIndex(1);
        b->click();
        EXPECT_EQ(t.p.dialogos.messages().last(), QStringLiteral("antes, selecione as pastas"));
        EXPECT_EQ(t.pagina->Abas->ActivePageIndex(), 0);
    }
    EXPECT_EQ(t.Tabela(), QStringList{"1 | velha | linha | /x.xml"});
    // A double click before any consultation does nothing.
    emit t.pagina->DBGrid1->doubleClicked(QModelIndex());
    EXPECT_TRUE(t.p.dialogos.questions().isEmpty());

    // The dialog cancelled: 0, nothing stored.
    t.pagina->Button3->click();
    // raiz is still empty, so the picker answers as cancelled. The default "(nenhuma)" read below
    // shows that the key was never written, which an empty default could not tell from an empty
    // value.
    EXPECT_EQ(t.pagina->Label2->text(), QStringLiteral("quantidade: 0"));
    EXPECT_EQ(ini::IniFile(t.p.Cfg()).ReadString("DIRETORIOS", "TIPOS_ARQUIVOS_XMLS", QStringLiteral("(nenhuma)")),
              QStringLiteral("(nenhuma)"));

    Grava(t.Em("b.xml"), "<?xml version=\"1.0\"?><zeta/>");
    Grava(t.Em("c.xml"), "<?xml version=\"1.0\"?><alfa/>");
    Grava(t.Em("a.xml"), "<beta/>");
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    t.Seleciona();
    t.pagina->Button5->click();
    // The undeclared a.xml has beta in NODE0, which sorts before the "xml" of the other two; those
    // then follow by NODE1, alfa before zeta.
    EXPECT_EQ(t.Grade("NODE1"), (QStringList{"beta", "alfa", "zeta"})) << "NODE0, NODE1";
    // Title positions follow the table's columns from 0: 3 is NOMEARQ and 2 is NODE1.
    emit t.pagina->DBGrid1->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(t.Grade("NOMEARQ"), (QStringList{t.Em("a.xml"), t.Em("b.xml"), t.Em("c.xml")}));
    emit t.pagina->DBGrid1->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(t.Grade("NODE1"), (QStringList{"alfa", "beta", "zeta"}));
    t.pagina->Button7->click();
    EXPECT_EQ(t.Grade("NODE1"), (QStringList{"beta", "alfa", "zeta"})) << "\"Abre consulta\" goes back to NODE0, NODE1";

    // A double click asks, and opens the current row's file on Yes only.
    fb::Query* q = t.pagina->DBGrid1->DataSet();
    ASSERT_TRUE(q);
    // Grade left the cursor at the end. In the restored order beta, alfa, zeta, the second row is
    // alfa, stored from c.xml.
    q->First();
    q->Next();
    t.p.dialogos.answerNo().answerYes();
    emit t.pagina->DBGrid1->doubleClicked(QModelIndex());
    emit t.pagina->DBGrid1->doubleClicked(QModelIndex());
    EXPECT_EQ(t.p.dialogos.questions(), QStringList(2, "quer ver o arquivo " + t.Em("c.xml") + "?"));
    // Two questions but one opening: the answers are used in the order queued, No for the first
    // double click and Yes for the second.
    EXPECT_EQ(t.abertos, QStringList{t.Em("c.xml")});

    // "&Retornar" gives the grid's query back.
    t.pagina->BitBtn1->click();
    EXPECT_EQ(t.p.w->PageControl1->ActivePageIndex(), 1);
    // Leaving the page must release the query its grid borrowed from the module's pool, or it
    // would stay taken.
    EXPECT_EQ(t.m->pool().Ocupados(), 0);
}

// While another run holds the control file (another copy of the tool), a
// survey waits, then is refused naming it; the table keeps its rows.
TEST(MiradutoTypeSurvey, ASurveyWhileAnotherRunHoldsTheControlFileIsRefusedNamingIt) {
    Pagina t;
    Grava(t.Em("a.xml"), Nota());
    t.raiz = QDir::toNativeSeparators(t.arvore.path());
    t.Seleciona();
    t.pagina->Button5->click();
    const QStringList antes = t.Tabela();
    ASSERT_EQ(antes.size(), 1);
    Grava(t.Em("b.xml"), Nota("35190311111111000111550010000000021000000020"));

    // A second reservation with the same connection parameters plays the other run; the text given
    // to Reserva is what the refusal must quote.
    ReservaImportacao outra(t.p.db->db.params(), miraduto::ReservaControle);
    ASSERT_TRUE(outra.Reserva(QStringLiteral("planilha ENTRADAS.CSV"))) << outra.Motivo.toStdString();
    // Cuts the wait for the reservation to one second, so the refusal comes quickly. It has to be
    // set in the hook, as the survey object is made by the click.
    miraduto::PaginaTiposXmls::AoIniciar = [](miraduto::PesquisaTiposXmls& pesquisa) { pesquisa.SegundosEsperaReserva = 1; };
    t.p.dialogos.clear();
    t.pagina->Button5->click();
    const QStringList erros = Erros(t.p.dialogos);
    ASSERT_EQ(erros.size(), 1) << t.p.dialogos.messages().join('\n').toStdString();
    // The expected text stops before the start time, which changes from run to run.
    EXPECT_TRUE(erros[0].contains(
        QStringLiteral("outra importação está em andamento neste banco de dados (planilha ENTRADAS.CSV, iniciada em ")))
        << erros[0].toStdString();
    EXPECT_EQ(t.Tabela(), antes);
    outra.Solta();
}
