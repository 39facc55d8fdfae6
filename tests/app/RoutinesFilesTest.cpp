// Questions, program folder and names, folders and file lists, file dates,
// and the column widths of data grids.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>

#include "TestSupport.h"
#include "common/PastasComFalhas.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

using namespace Rotinasgerais;

namespace {
// Makes an empty file, or empties one already there; the QFile destructor closes it. The return
// type must stay void for ASSERT_TRUE to compile, and a failed assertion leaves this helper, not
// the test that called it.
void toca(const QString& caminho) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
}

// Keeps the process's current folder across a test that moves it.
struct PastaAtual {
    // Read when the object is built, so declare the guard before the first setCurrent. The
    // destructor then restores the folder even when an ASSERT ends the test early.
    QString antes = QDir::currentPath();
    ~PastaAtual() { QDir::setCurrent(antes); }
};
}  // namespace

TEST(Questions, YesNoQuestionAndWarning) {
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    // The answers are used up in the order they are queued: yes for the first question, no for the
    // second.
    d.answerYes().answerNo();
    EXPECT_TRUE(Pergunta("Apagar"));
    EXPECT_FALSE(Pergunta("Apagar"));
    ASSERT_EQ(d.shown().size(), 2);
    // Pergunta adds the question mark itself, so callers pass the text without one.
    EXPECT_EQ(d.shown().at(0).text, "Apagar?");
    EXPECT_EQ(d.shown().at(0).title, "INFORME");
    Aviso("cuidado");
    EXPECT_EQ(d.shown().at(2).kind, ui::ScriptedDialogs::Kind::Message);
    EXPECT_EQ(d.shown().at(2).title, "ATENCAO");
    EXPECT_EQ(d.shown().at(2).text, "cuidado");
}

TEST(ProgramNames, ExecutableNameAndPathWithoutExtensionAndVersionText) {
    testsupport::ProgramFolder programa;
    EXPECT_EQ(NomeExecutavel(), "routines_tests");
    EXPECT_EQ(CaminhoExecutavelSemExtensao(), DiretorioAplicacao() + QDir::separator() + "routines_tests");
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QDateTime t = exe.lastModified();
    // The version text carries the executable's last write time with the seconds rounded down to
    // an even number: 9 / 2 * 2 gives 8.
    const QTime hora(t.time().hour(), t.time().minute(), t.time().second() / 2 * 2);
    EXPECT_EQ(TextoVersao(),
              "routines_tests, Versão de " + t.date().toString("dd/MM/yyyy") + ", às " + hora.toString("hh:mm:ss"));
}

TEST(FileInfo, PackedDateAndTimeOfTheLastWrite) {
    testsupport::TempFolder tmp;
    const QString arquivo = tmp.file("a.txt");
    toca(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The odd second is deliberate input for the two-second resolution checked below. setFileTime
    // needs the file open, hence the ReadWrite handle.
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime));
    f.close();
    const InfArquivo inf(arquivo);
    EXPECT_TRUE(inf.Existe);
    EXPECT_TRUE(inf.Carregado);
    EXPECT_EQ(inf.Nome, arquivo);
    // Day in the low five bits, month from bit 5, years since 1980 from bit 9: 5 + 96 + 32 * 512 =
    // 16485.
    EXPECT_EQ(inf.Data, (5 | (3 << 5) | ((2012 - 1980) << 9)));
    // Seconds are stored halved, so 9 becomes 4; with minutes from bit 5 and hours from bit 11
    // this is 4 + 224 + 28672 = 28900. Reading it back doubles the 4, giving 14:07:08.
    EXPECT_EQ(inf.Hora, (4 | (7 << 5) | (14 << 11)));
    EXPECT_EQ(inf.TextoData(), "05/03/2012");
    EXPECT_EQ(inf.TextoHora(), "14:07:08");  // two-second resolution

    // A missing file does not throw: both flags stay false and the texts are all zeros, still in
    // the usual date and time shape.
    const InfArquivo falta(tmp.file("nada.txt"));
    EXPECT_FALSE(falta.Existe);
    EXPECT_FALSE(falta.Carregado);
    EXPECT_EQ(falta.TextoData(), "00/00/0000");
    EXPECT_EQ(falta.TextoHora(), "00:00:00");
}

// A file that cannot be opened is told why in Portuguese, whatever the
// system said: a folder in the file's place (Qt's "file to open is a
// directory"), a missing file or folder, a file where a folder of the path
// belongs.
TEST(FileFailures, TheReasonAFileCannotBeOpenedIsInPortuguese) {
    testsupport::TempFolder pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("afazer.txt")));
    QFile comum(pasta.file(QStringLiteral("comum.txt")));
    ASSERT_TRUE(comum.open(QIODevice::WriteOnly));
    comum.close();
    const struct {
        const char* caso;
        QString caminho;
        QIODevice::OpenMode modo;
        QString motivo;
    } casos[] = {
        {"a folder read", pasta.file(QStringLiteral("afazer.txt")), QIODevice::ReadOnly,
         QStringLiteral("o caminho é uma pasta, não um arquivo")},
        {"a folder written", pasta.file(QStringLiteral("afazer.txt")), QIODevice::WriteOnly,
         QStringLiteral("o caminho é uma pasta, não um arquivo")},
        {"a missing file read", pasta.file(QStringLiteral("falta.txt")), QIODevice::ReadOnly,
         QStringLiteral("o arquivo ou a pasta dele não existe")},
        {"a file written in a missing folder", pasta.file(QStringLiteral("falta/novo.txt")), QIODevice::WriteOnly,
         QStringLiteral("o arquivo ou a pasta dele não existe")},
        {"a file where a folder belongs", pasta.file(QStringLiteral("comum.txt/novo.txt")), QIODevice::WriteOnly,
         QStringLiteral("uma parte do caminho não é uma pasta")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile f(c.caminho);
        // The open has to fail first, since the reason is asked of the same QFile object
        // afterwards.
        ASSERT_FALSE(f.open(c.modo));
        ASSERT_FALSE(f.errorString().isEmpty());
        EXPECT_EQ(Rotinasgerais::MotivoFalhaArquivo(f), c.motivo) << "the system said: " << f.errorString().toStdString();
    }
    // A folder that cannot be made: a file in its place or in the place of
    // a folder above it.
    for (const QString& p : {pasta.file(QStringLiteral("comum.txt")), pasta.file(QStringLiteral("comum.txt/DADOS2/x"))}) {
        ASSERT_FALSE(QDir().mkpath(p));
        EXPECT_EQ(Rotinasgerais::MotivoFalhaPasta(p),
                  "o arquivo " + QDir::toNativeSeparators(pasta.file(QStringLiteral("comum.txt"))) + " ocupa o lugar de uma pasta");
    }
}

TEST(Folders, CreatesEveryMissingLevelWithoutMovingTheCurrentFolder) {
    PastaAtual guarda;
    testsupport::TempFolder tmp;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    // Relative paths resolve from a known folder that no call may leave.
    QDir(tmp.path()).mkpath("base");
    QDir(tmp.path()).mkpath("A");
    // The current folder is base, not A, so a relative path resolved from the wrong place would
    // show up in the wrong folder.
    ASSERT_TRUE(QDir::setCurrent(tmp.path() + "/base"));
    const QString atual = QDir::currentPath();
    toca(tmp.path() + "/A/arquivo");
    const QString nativo = QDir::toNativeSeparators(tmp.path());

    // The order of the cases matters: the third expects false because the first has already made
    // A/B. False therefore means nothing was created, which covers a folder already there, an
    // empty path and a failure; only the failure brings a message.
    const struct {
        QString caminho;
        bool criou;
        QString pasta;  // a folder that exists afterwards; empty: none expected
        QString mensagem;
    } casos[] = {
        {tmp.path() + "/A/B", true, tmp.path() + "/A/B", {}},  // only the last level missing
        {tmp.path() + "/N/O/P", true, tmp.path() + "/N/O/P", {}},  // every level missing
        {tmp.path() + "/A/B", false, tmp.path() + "/A/B", {}},  // all there already
        {nativo + "\\A\\C\\", true, tmp.path() + "/A/C", {}},  // either separator
        {"R/S", true, tmp.path() + "/base/R/S", {}},       // from the current folder
        {"R/S/../T", true, tmp.path() + "/base/R/T", {}},  // a level up, then down
        {"", false, {}, {}},
        // A file in the way: the rest cannot be created beside or under it.
        {tmp.path() + "/A/arquivo/X", false, {}, QString::fromUtf8("falha na mudança para o diretorio arquivo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        // The dialogs object is shared by all the cases, so earlier messages are dropped before
        // the next call.
        d.clear();
        EXPECT_EQ(CriaDiretorio(c.caminho), c.criou);
        EXPECT_EQ(QDir::currentPath(), atual);
        if (!c.pasta.isEmpty()) EXPECT_TRUE(QFileInfo(c.pasta).isDir());
        EXPECT_EQ(d.messages(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    }
    // After the blocked case, nothing may have been made beside the file, nor a stray A under the
    // current folder.
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/A/X"));
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/base/A"));

    // The collecting form gathers the failure instead of showing it.
    QStringList falhas;
    d.clear();
    // This overload returns the same false and the same text, but through the list, with no dialog
    // shown.
    EXPECT_FALSE(CriaDiretorio(tmp.path() + "/A/arquivo/Y", falhas));
    EXPECT_EQ(falhas, QStringList{QString::fromUtf8("falha na mudança para o diretorio arquivo")});
    EXPECT_TRUE(d.shown().isEmpty());
    EXPECT_EQ(QDir::currentPath(), atual);

    EXPECT_TRUE(ExisteDiretorio(tmp.path()));
    EXPECT_TRUE(ExisteArquivo(tmp.path() + "/A/arquivo"));
    EXPECT_FALSE(ExisteArquivo(tmp.path() + "/nada"));
}

TEST(Folders, ListsFilesByMaskAndFoldersDepthFirst) {
    testsupport::TempFolder tmp;
    const QString p = tmp.path();
    for (const char* n : {"b.xml", "A.XML", "c.txt", "semext"}) toca(p + "/" + n);
    QDir(p).mkpath("X/Y");
    QDir(p).mkpath("Z");
    QDir(p).mkpath(".oculta/W");
    toca(p + "/X/dentro.xml");

    // The old entry shows that the list is replaced, not added to. The mask ignores letter case,
    // so A.XML matches, while X/dentro.xml is not counted because subfolders are not searched.
    QStringList l{"velho"};
    EXPECT_EQ(ListaArquivos("*.xml", p, l), 2);
    EXPECT_EQ(l, QStringList({"A.XML", "b.xml"}));
    // "*.*" also takes semext, which has no dot, making four files.
    EXPECT_EQ(ListaArquivosMascara("*.*", p, l), 4);
    EXPECT_EQ(ContaArquivos("*.txt", p), 1);
    EXPECT_EQ(ContaArquivos("*.txt", p + "/nada"), 0);
    // A missing folder counts as zero files and still empties the list.
    EXPECT_EQ(ListaArquivos("*.txt", p + "/nada", l), 0);
    EXPECT_TRUE(l.isEmpty());

    // Names alike but for letter case come together, capitals first.
    testsupport::TempFolder casos;
    // Needs a file system where a.xml and A.XML are separate files. In ASCII "[" and "_" lie
    // between the capitals and the small letters, so their coming first shows that names are
    // compared in lower case, with capitals deciding only between equals.
    for (const char* n : {"b.xml", "a.xml", "B.xml", "A.XML", "_.xml", "[.xml"}) toca(casos.path() + "/" + n);
    EXPECT_EQ(ListaArquivos("*.xml", casos.path(), l), 6);
    EXPECT_EQ(l, QStringList({"[.xml", "_.xml", "A.XML", "a.xml", "B.xml", "b.xml"}));

    QStringList pastas;
    // The list starts with the folder itself, then goes down into X before moving on to Z. The
    // hidden folder .oculta and the W inside it are left out.
    ListaSubdiretorios(p, pastas, 0);
    const QString s = QDir::separator();
    EXPECT_EQ(pastas, QStringList({p, p + s + "X", p + s + "X" + s + "Y", p + s + "Z"}));
    try {
        // Unlike the file lists, which give zero, a missing folder here throws.
        ListaSubdiretorios(p + "/nada", pastas, 0);
        ADD_FAILURE();
    } catch (const Erro& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("diretorio [") + p + QString::fromUtf8("/nada] não encontrado"));
    }
}

namespace {
// Members are destroyed in reverse order: the grid and data source go before the query, the query
// before the database it was built on, and the temporary folder holding the database file last.
// Keep that order when adding members.
class GridColumns : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("grade.fdb");
        db = std::make_unique<fb::Database>(p);
        db->Create();
        db->ExecuteImmediate("CREATE TABLE T (CODIGO INTEGER, NOME VARCHAR(200), UF CHAR(2))");
        // Firebird puts a new table into effect at commit, so this has to come before the query
        // that selects from T.
        db->DefaultTransaction().CommitRetaining();
        q = std::make_unique<fb::Query>(*db);
        q->setSql("SELECT CODIGO, NOME, UF FROM T");
        // The table has no rows; the open query supplies the three columns, which are what the
        // width tests need.
        q->Open();
        ds.setDataSet(q.get());
        grade.setDataSource(&ds);
    }
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Query> q;
    ui::DataSource ds;
    ui::DBGrid grade;
};
}  // namespace

TEST_F(GridColumns, LimitsSetsAndReadsWidths) {
    LimitaTamanhosColsDBGrid({"80", "300", "64"}, &grade);
    EXPECT_EQ(grade.Column(0).Width(), 80);
    EXPECT_EQ(grade.Column(1).Width(), 300);
    // The limit only narrows: 300 comes down to 150, while 80 and 64 are already below it and
    // stay.
    LimitaLarguraColsDBGrid(&grade, 150);
    EXPECT_EQ(grade.Column(0).Width(), 80);
    EXPECT_EQ(grade.Column(1).Width(), 150);
    EXPECT_EQ(grade.Column(2).Width(), 64);

    QStringList l{"velho"};
    ObtemTamanhosColsDBGrid(l, &grade);
    // The width is right-aligned in five places before the arrow, and the old entry is gone.
    EXPECT_EQ(l, QStringList({"   80 --> CODIGO", "  150 --> NOME", "   64 --> UF"}));
}

TEST_F(GridColumns, AWidthListThatDoesNotFitStopsWithItsMessage) {
    struct Caso {
        QStringList lista;
        int larguraCol0;
    };
    // Widths are applied from the left as they are read, with no undoing: column 0 already has 70
    // when "abc" fails, and 71 when the list proves longer than the three columns. The differing
    // values tell the second case from what the first left on the shared grid.
    const Caso casos[] = {{{"70", "abc"}, 70}, {{"71", "72", "73", "74"}, 71}};
    for (const Caso& c : casos) {
        try {
            LimitaTamanhosColsDBGrid(c.lista, &grade);
            ADD_FAILURE() << c.lista.join(',').toStdString();
        } catch (const Erro& e) {
            // Only the start of the message is fixed here; the cause that follows may differ
            // between the two cases.
            EXPECT_TRUE(e.message().startsWith("ERRO ROTINA AAQUI::LimitaTamanhosColsDBGrid: "));
        }
        EXPECT_EQ(grade.Column(0).Width(), c.larguraCol0);
    }
}

TEST_F(GridColumns, ComboOfFieldNamesAndHiddenTabs) {
    QComboBox combo;
    combo.addItem("velho");
    // The old item goes, the field names come in query order, and the first one is selected.
    PreencheComboCampos(&combo, *q);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "CODIGO");
    EXPECT_EQ(combo.itemText(2), "UF");
    EXPECT_EQ(combo.currentIndex(), 0);

    ui::PageControl paginas;
    for (const char* n : {"A", "B", "C"}) paginas.addPage(new QWidget, n);
    // Hiding the tabs takes away only the tab bar; the three pages remain.
    EscondeAbas(&paginas);
    EXPECT_EQ(paginas.PageCount(), 3);
    EXPECT_FALSE(paginas.TabsVisible());
}
