// The control window's stored-XML list with its download into one folder,
// and the month list of the notes received or issued with its download into
// a folder tree, each page reached from its button of the first page.

#include "MiradutoFixture.h"

#include "GravacaoQueFalha.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/DBMemo.h"
#include "tools/xmlcontrol/PaginasXmlsMiraduto.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace miradutoteste;

namespace {

// C is the CNPJ the control window is opened for; the other three are the parties it trades with.
// F6, from X to Y, is the one note C has no part in.
const QString C = QStringLiteral("11222333000181");
const QString X = QStringLiteral("22333444000172");
const QString Y = QStringLiteral("33444555000163");
const QString Z = QStringLiteral("44555666000154");

// A 44-digit key: 25 fixed digits, then n padded to 19. The fixed part is the same whatever the
// note's issuer and date, so keys sort by n, and a list that separates notes by month or party
// must do so from the row's own columns.
QString K(int n) { return QStringLiteral("2919031122233300028155002") + QStringLiteral("%1").arg(n, 19, 10, QLatin1Char('0')); }

// The stored text of note n: bytes the way a file holds them, a cp1252
// letter and line ends included.
QByteArray Texto(int n) { return "<nfeProc>\r\n<x>Cora\xE7\xE3o " + QByteArray::number(n) + "</x>\r\n</nfeProc>"; }

// A control window over a database holding seven notes, chosen so that the CNPJ, year, month and
// direction filters each leave a different set. The window and the data module are declared after
// p, so they are destroyed before the database they use.
struct Xmls {
    Xmls() {
        miradutoteste::AbreControle(p, m, C);
        w = std::make_unique<miraduto::TFrMiraduto>();
        // F1 C->X 05/03, F2 C->Y 10/03, F3 C->C 15/03, F4 Z->C 20/03,
        // F5 Z->C 02/04 of 2019; F6 X->Y 15/01/2019; F7 C->X 01/12/2018.
        Nota(1, C, X, "2019-03-05");
        Nota(2, C, Y, "2019-03-10");
        Nota(3, C, C, "2019-03-15");
        Nota(4, Z, C, "2019-03-20");
        Nota(5, Z, C, "2019-04-02");
        Nota(6, X, Y, "2019-01-15");
        Nota(7, C, X, "2018-12-01");
        // Whatever was said while the window was being set up is dropped, so a test sees only the
        // messages it causes.
        p.dialogos.clear();
    }
    // The window goes first, while the global data module is still there for it; then the globals
    // are emptied so that nothing of this test reaches the next one.
    ~Xmls() {
        w.reset();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    // Inserts note n with its year and month taken from the date, so the three columns agree:
    // 2019-03-05 gives 2019 and 3. The first arg call fills %1 to %4 in one pass, the key in both
    // its places; the two after it fill %5 and %6.
    void Nota(int n, const QString& emitente, const QString& destinatario, const char* data) {
        const QDate d = QDate::fromString(QLatin1String(data), Qt::ISODate);
        fb::Query q(p.db->db, &p.db->tr);
        q.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO, "
                                "TEXTO, CHAVE2) VALUES ('%1', %2, %3, '%4', %5, %6, :TEXTO, 'NFe%1')")
                     .arg(K(n), emitente, destinatario, QLatin1String(data))
                     .arg(d.year())
                     .arg(d.month()));
        q.ParamByName(QStringLiteral("TEXTO")).setAsBlob(Texto(n));
        q.ExecSQL();
        p.db->CommitRetaining();
    }
    // The keys in the order the grid lists them, without padding blanks. The dataset is put back
    // on its first row, because the memo beside the grid follows the current row. A closed list
    // gives no keys.
    QStringList Chaves(ui::DBGrid* g) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName("CHAVE").AsString().trimmed();
        q->First();
        return r;
    }
    // The files of a folder by name, each with its bytes.
    static QStringList Arquivos(const QString& pasta) {
        // A folder that does not exist also gives an empty list, so a test that expects no files
        // must check the folder separately.
        QStringList r;
        for (const QString& f : QDir(pasta).entryList(QDir::Files, QDir::Name)) r << f;
        return r;
    }
    // Native separators, because the result is compared with the path written in the program's
    // messages.
    QString Pasta(const QString& relativa) const {
        return QDir::toNativeSeparators(Rotinasgerais::DiretorioAplicacao() + QLatin1Char('/') + relativa);
    }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    std::unique_ptr<miraduto::TFrMiraduto> w;
};

// The name a download gives a file: its position in the list, padded to five digits, then the
// note's key. Bx(2, 4) is the second file written, holding note 4.
QString Bx(int numero, int nota) { return QStringLiteral("BX%1_%2.xml").arg(numero, 5, 10, QLatin1Char('0')).arg(K(nota)); }

}  // namespace

TEST(MiradutoXmlsRegistrados, FlagsAndFragmentNarrowTheListByIssueDate) {
    Xmls x;
    x.w->Button3->click();
    ASSERT_EQ(x.w->PageControl1->ActivePageIndex(), 5);
    miraduto::PaginaXmlsRegistrados& r = *x.w->Registrados;
    EXPECT_EQ(x.Chaves(r.DBGrid3), (QStringList{K(1), K(2), K(3), K(4), K(5)}));
    EXPECT_EQ(r.Label79->text(), QStringLiteral("total de registros: 5"));

    // The first flag keeps the notes C issued or received, which drops F6; the second keeps those
    // of 2019, which drops F7. Rows come by issue date, so F7 of December 2018 leads and F6 of
    // January precedes F1 of March. The fragment "00000006" occurs in K(6) alone, and with both
    // flags on F6 is out, leaving nothing. A quote is searched for as plain text: no row and no
    // error.
    struct Caso {
        bool cnpj, ano;
        QString fragmento;
        QStringList chaves;
    } casos[] = {
        {true, true, "", {K(1), K(2), K(3), K(4), K(5)}},
        {true, false, "", {K(7), K(1), K(2), K(3), K(4), K(5)}},
        {false, true, "", {K(6), K(1), K(2), K(3), K(4), K(5)}},
        {false, false, "", {K(7), K(6), K(1), K(2), K(3), K(4), K(5)}},
        {false, false, "00000006", {K(6)}},
        {true, true, "00000006", {}},
        {false, false, "'", {}},
        {false, false, "0' OR '1'='1", {}},
    };
    for (const Caso& c : casos) {
        x.p.dialogos.clear();
        // setChecked emits no clicked signal; the Return key further down is what asks for the
        // list with both flags and the fragment as they now stand.
        r.CheckBox9->setChecked(c.cnpj);
        r.CheckBox10->setChecked(c.ano);
        r.Edit11->setText(c.fragmento);
        QTest::keyClick(r.Edit11, Qt::Key_Return);
        EXPECT_TRUE(Erros(x.p.dialogos).isEmpty()) << c.fragmento.toStdString() << Erros(x.p.dialogos).join('\n');
        EXPECT_EQ(x.Chaves(r.DBGrid3), c.chaves) << c.cnpj << c.ano << c.fragmento.toStdString();
        EXPECT_EQ(r.Label79->text(), QStringLiteral("total de registros: %1").arg(c.chaves.size()));
    }
    // A box clicked lists again without the fragment.
    r.CheckBox9->click();
    // The last case left both boxes cleared, so this click ticks the first: the seven notes less
    // F6. Had the old fragment still counted, the list would be empty.
    EXPECT_EQ(x.Chaves(r.DBGrid3).size(), 6);
    EXPECT_EQ(x.m->pool().Ocupados(), 1) << "one list at a time";
    r.BitBtn7->click();
    EXPECT_EQ(x.w->PageControl1->ActivePageIndex(), 0);
    // Going back to the first page closes the list and returns its pair to the pool.
    EXPECT_EQ(x.m->pool().Ocupados(), 0);
    EXPECT_TRUE(r.DBMemo1->toPlainText().isEmpty());
}

TEST(MiradutoXmlsRegistrados, TheMemoFollowsTheGridAndBaixarWritesTheListedNotes) {
    Xmls x;
    x.w->Button3->click();
    miraduto::PaginaXmlsRegistrados& r = *x.w->Registrados;
    // The stored letters are the same in Latin-1 and Windows-1252, so fromLatin1 gives the
    // expected text; the line ends are changed because toPlainText separates lines with a bare
    // "\n".
    EXPECT_EQ(r.DBMemo1->toPlainText(), QString::fromLatin1(Texto(1)).replace("\r\n", "\n"));
    // Moving the dataset itself, with no click on the grid, must be enough to change the memo.
    r.DBGrid3->DataSet()->Next();
    EXPECT_EQ(r.DBMemo1->toPlainText(), QString::fromLatin1(Texto(2)).replace("\r\n", "\n"));

    // A file of an earlier download is written again.
    const QString pasta = x.Pasta("baixa_geral_xml");
    // The old content is longer than the new, so a file overwritten without being cut first would
    // keep a tail and fail the byte comparison at the end.
    Grava(pasta + "/" + Bx(1, 1), "antigo, mais longo que o novo texto de um arquivo xml gravado antes");
    x.p.dialogos.answerNo();
    r.Button15->click();
    EXPECT_EQ(x.p.dialogos.questions(), QStringList{"baixar os arquivos xml's para uma pasta local?"});
    EXPECT_EQ(Xmls::Arquivos(pasta), QStringList{Bx(1, 1)}) << "No writes nothing";
    x.p.dialogos.clear();
    x.p.dialogos.answerYes();
    r.Button15->click();
    ASSERT_TRUE(Erros(x.p.dialogos).isEmpty()) << Erros(x.p.dialogos).join('\n');
    EXPECT_EQ(x.p.dialogos.messages(), QStringList{"operação concluída. arquivos estão na pasta " + pasta});
    EXPECT_EQ(Xmls::Arquivos(pasta), (QStringList{Bx(1, 1), Bx(2, 2), Bx(3, 3), Bx(4, 4), Bx(5, 5)}));
    // A file holds the stored bytes unchanged, cp1252 letters included, followed by one more line
    // end.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Le(pasta + "/" + Bx(n, n)), Texto(n) + "\r\n") << n;
}

// Both downloads, on a full disk (the first file a link to /dev/full) and
// into a folder that refuses: the failure names the file and its reason, the
// download is not said to be done, and the earlier file is whole.
TEST(MiradutoXmlsRegistrados, ADownloadThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    using namespace gravacaoquefalha;
    // The first file of each download is the one made to fail. For the month it is note 3, the
    // earliest that C received in March, so its name is Bx(1, 3).
    const struct {
        const char* nome;
        const char* pasta;
        QString primeiro;
        std::function<void(Xmls&)> baixa;
    } casos[] = {
        {"xmls registrados", "baixa_geral_xml", Bx(1, 1),
         [](Xmls& x) {
             x.w->Button3->click();
             x.p.dialogos.answerYes();
             x.w->Registrados->Button15->click();
         }},
        {"xmls do mês", "baixa_xml/11222333000181/ano_2019/mes_03/ENTRADAS", Bx(1, 3),
         [](Xmls& x) {
             x.w->ComboBox2->setCurrentIndex(3);
             x.w->Button10->click();
             x.w->BaixaMes->BitBtn24->click();
         }},
    };
    for (const auto& c : casos) {
        for (const bool cheio : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (cheio ? ": disco cheio" : ": pasta que recusa"));
            // A new database and window for each of the four runs, so no answer or message carries
            // over.
            Xmls x;
            const QString pasta = x.Pasta(QString::fromUtf8(c.pasta));
            ASSERT_TRUE(QDir().mkpath(pasta));
            const QString arquivo = pasta + "/" + c.primeiro;
            const QByteArray antes = "<nfeProc>anterior</nfeProc>\r\n";
            // Writing to /dev/full fails with "no space left", which stands in for a full disk.
            // The refusing folder instead gets an ordinary earlier file, whose bytes are compared
            // afterwards.
            if (cheio)
                ASSERT_TRUE(LigaAoDiscoCheio(arquivo));
            else
                ASSERT_TRUE(Poe(arquivo, antes));
            {
                // The refusal lasts for the download alone: it ends with this block, before the
                // folder is read and listed below.
                std::unique_ptr<PastaQueRecusa> recusa;
                if (!cheio) recusa = std::make_unique<PastaQueRecusa>(pasta);
                c.baixa(x);
            }
            const QStringList erros = Erros(x.p.dialogos);
            // One error although five or two notes are listed: the first failure ends the download
            // instead of being repeated for each note.
            ASSERT_EQ(erros.size(), 1) << x.p.dialogos.messages().join('\n').toStdString();
            EXPECT_TRUE(erros.first().contains("Não foi possível gravar o arquivo " + arquivo + ": ")) << erros.first().toStdString();
            if (cheio) EXPECT_TRUE(erros.first().contains("o disco está cheio")) << erros.first().toStdString();
            for (const QString& m : x.p.dialogos.messages()) EXPECT_FALSE(m.contains("operação concluída")) << m.toStdString();
            // The link must still be a link: a download that put a new file in its place would
            // have hidden the failure.
            if (cheio)
                EXPECT_TRUE(AindaLigadoAoDiscoCheio(arquivo));
            else
                EXPECT_EQ(Le(arquivo), antes);
            // Neither a partial or temporary file nor a file of the notes that follow.
            EXPECT_EQ(NomesNaPasta(pasta), QStringList{c.primeiro}) << "nothing left beside it";
        }
    }
}

TEST(MiradutoBaixaXmlsMes, TheMonthsNotesGoIntoTheFolderOfTheirDirection) {
    Xmls x;
    for (QPushButton* b : {x.w->Button10}) {
        // With no month chosen the button gives the message and the first page stays.
        b->click();
        EXPECT_EQ(x.p.dialogos.messages(), QStringList{"selecione o mes"});
        EXPECT_EQ(x.w->PageControl1->ActivePageIndex(), 0);
    }
    // Position 0 of the box means no month, so the position is the month's number: 3 is March.
    x.w->ComboBox2->setCurrentIndex(3);
    x.w->Button10->click();
    ASSERT_EQ(x.w->PageControl1->ActivePageIndex(), 9);
    miraduto::PaginaBaixaXmlsMes& b = *x.w->BaixaMes;
    // F3 and F4 have C as recipient in March; F5 is April's. F3, issued by C to itself, belongs to
    // both directions and comes back among the notes issued.
    EXPECT_EQ(x.Chaves(b.DBGrid14), (QStringList{K(3), K(4)})) << "\"Emitidas\" ticked: the notes received";
    const QString marco = x.Pasta("baixa_xml/" + C + "/ano_2019/mes_03/");
    x.p.dialogos.clear();
    b.BitBtn24->click();
    ASSERT_TRUE(Erros(x.p.dialogos).isEmpty()) << Erros(x.p.dialogos).join('\n');
    EXPECT_EQ(x.p.dialogos.messages(), QStringList{"operação concluída. arquivos estão na pasta " + marco + "ENTRADAS"});
    // The number counts places in this list, so note 3 is file 1 here and file 3 in SAIDAS below.
    EXPECT_EQ(Xmls::Arquivos(marco + "ENTRADAS"), (QStringList{Bx(1, 3), Bx(2, 4)}));
    EXPECT_EQ(Le(marco + "ENTRADAS/" + Bx(2, 4)), Texto(4) + "\r\n");

    b.BitBtn23->click();
    EXPECT_EQ(x.w->PageControl1->ActivePageIndex(), 0);
    // The direction is set on the first page, before its button opens the list again.
    x.w->CheckBox15->setChecked(false);
    x.w->Button10->click();
    // F7 was also issued by C, to X, but in December 2018.
    EXPECT_EQ(x.Chaves(b.DBGrid14), (QStringList{K(1), K(2), K(3)})) << "cleared: the notes issued";
    b.BitBtn24->click();
    EXPECT_EQ(Xmls::Arquivos(marco + "SAIDAS"), (QStringList{Bx(1, 1), Bx(2, 2), Bx(3, 3)}));
    EXPECT_EQ(Le(marco + "SAIDAS/" + Bx(3, 3)), Texto(3) + "\r\n");

    // A month without notes: the folders are made, nothing is written.
    x.p.dialogos.clear();
    // The month is changed with the page still open, and the download goes by the box as it stands
    // at the click: the folder is mes_05, under SAIDAS because the check box is still cleared.
    x.w->ComboBox2->setCurrentIndex(5);
    b.BitBtn24->click();
    const QString maio = x.Pasta("baixa_xml/" + C + "/ano_2019/mes_05/SAIDAS");
    // Checked apart from the files, since a missing folder would list as empty too.
    EXPECT_TRUE(QFileInfo(maio).isDir());
    EXPECT_TRUE(Xmls::Arquivos(maio).isEmpty());
    EXPECT_EQ(x.p.dialogos.messages(), QStringList{"operação concluída. arquivos estão na pasta " + maio});
    x.p.dialogos.clear();
    // The page's own button asks for the month as the first page's does.
    x.w->ComboBox2->setCurrentIndex(0);
    b.BitBtn24->click();
    EXPECT_EQ(x.p.dialogos.messages(), QStringList{"selecione o mes"});
    // Esc is the other way back to the first page, and it too must return the list's pair.
    QTest::keyClick(x.w.get(), Qt::Key_Escape);
    EXPECT_EQ(x.w->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(x.m->pool().Ocupados(), 0);
}

namespace {

// A double click on a row of the grid, as the user gives it.
void DuploClique(ui::DBGrid* g, int linha) {
    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // grid. The row has to be on show for its centre to be a point that can be clicked.
    const QPoint ponto = g->visualRect(g->model()->index(linha, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, ponto);
}

}  // namespace

// Each stored note is shown in the encoding its declaration gives: a UTF-8
// note and a Windows-1252 one both read "Ação" in the memo beside the grid
// and in the viewer a double click opens. "Baixar" names its files from the
// key cleaned, so a key that is no file name stays in the folder.
TEST(MiradutoXmlsRegistrados, EachNoteShowsInItsOwnEncodingAndNoKeyLeadsAFileOutOfTheFolder) {
    Xmls x;
    // The same word in two encodings: "ção" is C3 A7 C3 A3 6F in UTF-8 and E7 E3 6F in
    // Windows-1252. Reading either note by the other's encoding would garble it.
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><x>A\xC3\xA7\xC3\xA3o</x></nfeProc>";
    const QByteArray cp1252 = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><nfeProc><x>A\xE7\xE3o</x></nfeProc>";
    {
        fb::Query q(x.p.db->db, &x.p.db->tr);
        for (const auto& [n, texto] : {std::pair<int, QByteArray>{1, utf8}, {2, cp1252}}) {
            q.setSql(QStringLiteral("UPDATE A3_TEXTOXML SET TEXTO = :TEXTO WHERE CHAVE = '%1'").arg(K(n)));
            q.ParamByName(QStringLiteral("TEXTO")).setAsBlob(texto);
            q.ExecSQL();
            // The query is closed before the next turn gives it a new statement.
            q.Close();
        }
        // The key now holds a path, two folders up. It stays third in the list, which goes by
        // date.
        q.setSql(QStringLiteral("UPDATE A3_TEXTOXML SET CHAVE = '../../fora' WHERE CHAVE = '%1'").arg(K(3)));
        q.ExecSQL();
        x.p.db->CommitRetaining();
    }
    miraduto::TFrExibeNfe visor;
    // The page opens the viewer through this global, so it points at the local one, whose hook
    // keeps the text instead of showing a window. It is set back to null further down, before
    // visor goes out of scope.
    miraduto::FrExibeNfe = &visor;
    QStringList vistos;
    visor.MostraModal = [&] { vistos << visor.Memo1->toPlainText(); };

    x.w->Button3->click();
    miraduto::PaginaXmlsRegistrados& r = *x.w->Registrados;
    // Only the first two rows matter here: they are the ones clicked, and the third no longer has
    // the key K(3).
    ASSERT_EQ(x.Chaves(r.DBGrid3).mid(0, 2), (QStringList{K(1), K(2)}));
    struct Caso {
        const char* nota;
        int linha;
    };
    for (const Caso& c : {Caso{"UTF-8", 0}, Caso{"Windows-1252", 1}}) {
        SCOPED_TRACE(c.nota);
        DuploClique(r.DBGrid3, c.linha);
        EXPECT_TRUE(r.DBMemo1->toPlainText().contains(QStringLiteral("<x>Ação</x>"))) << r.DBMemo1->toPlainText();
        ASSERT_FALSE(vistos.isEmpty());
        EXPECT_TRUE(vistos.last().contains(QStringLiteral("<x>Ação</x>"))) << vistos.last();
    }
    // One viewer opening for each double click; the single click that comes before it opens
    // nothing.
    EXPECT_EQ(vistos.size(), 2);
    miraduto::FrExibeNfe = nullptr;

    const QString pasta = x.Pasta("baixa_geral_xml");
    x.p.dialogos.answerYes();
    r.Button15->click();
    ASSERT_TRUE(Erros(x.p.dialogos).isEmpty()) << Erros(x.p.dialogos).join('\n');
    // In "../../fora" the four dots and two slashes each become "_", which with the one after the
    // number makes seven in a row. The file keeps its place as number 3.
    EXPECT_EQ(Xmls::Arquivos(pasta), (QStringList{Bx(1, 1), Bx(2, 2), "BX00003_______fora.xml", Bx(4, 4), Bx(5, 5)}));
    EXPECT_EQ(Le(pasta + "/" + Bx(1, 1)), utf8 + "\r\n") << "the stored bytes written as they are";
    EXPECT_FALSE(QFileInfo::exists(Rotinasgerais::DiretorioAplicacao() + "/fora.xml"));
}
