// The NCM lookup window offscreen in its three uses, each opened from its
// main-window button: the list with its filter, the details of a code and
// the two exports; the lookup of a typed code; the unified table and its
// import, checked whole before the table is replaced.

#include "GravacaoQueFalha.h"
#include "NcmFixture.h"
#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "tools/ncm/Consultas.h"
#include "tools/ncm/Consultasdiversas.h"
#include "tools/ncm/Editatabelasncm.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

using ncmteste::NcmFixture;

// Fixture shared by these tests. A test puts its checks in `durante` and then opens the window.
// The window's modal hook runs `durante` and returns, so by the time the opening click comes back
// those checks are done and any exported files can be read.
class NcmConsultasDiversas : public NcmFixture {
protected:
    // The module is opened and the rows are sent before the tables module and the windows are
    // built. The program's global pointers are aimed at objects this fixture owns.
    void SetUp() override {
        m = NovoModulo();
        m->AbreBancoDeDados();
        // Codes are stored as integers, so 01012100 goes in as 1012100 and the windows must
        // restore the leading zero. Leaving the generator at 10 makes the next A003_CAD_NCM key
        // 11.
        for (const char* c : {"INSERT INTO A999_CAD_NCM_UNIF VALUES (1, 1, 'Animais vivos')",
                              "INSERT INTO A999_CAD_NCM_UNIF VALUES (2, 1012100, 'Cavalos reprodutores')",
                              "INSERT INTO A999_CAD_NCM_UNIF VALUES (3, 1012900, 'Outros cavalos d''agua')",
                              "INSERT INTO A999_CAD_NCM_UNIF VALUES (4, 1022100, 'Bovinos reprodutores')",
                              "INSERT INTO A999_CAD_NCM_UNIF VALUES (5, 40111000, 'Pneus novos')",
                              "INSERT INTO CAD_NCM VALUES ('01', 'Animais vivos')",
                              "INSERT INTO CAD_NCM VALUES ('0101', 'Cavalos, asininos e muares')",
                              "SET GENERATOR GEN_A003_CAD_NCM TO 10"})
            m->EnviaComandoDb(c);
        t = std::make_unique<zelmonte::Tdmtabelas>(*m);
        zelmonte::dmtabelas = t.get();
        inicial = std::make_unique<zelmonte::TFrInicialZelmonte>();
        janela = std::make_unique<zelmonte::TFrConsultasDiversas>();
        zelmonte::FrConsultasDiversas = janela.get();
        mensagens = std::make_unique<zelmonte::TFrMensZelmonte>();
        zelmonte::FrMensZelmonte = mensagens.get();
        // A text that reaches the message window is collected instead of blocking the run, and
        // TearDown then fails the test with it.
        mensagens->MostraModal = [this] {
            falhas << mensagens->Memo1->toPlainText();
            return 0;
        };
        // Stands in for the modal loop: `durante` runs at the point where the user would have the
        // window open, and returning 0 ends the showing.
        janela->MostraModal = [this] {
            if (durante) durante();
            return 0;
        };
        dialogos.clear();
    }
    // Checks the collected failure texts first, then destroys the lookup window before the main
    // one. `t` and `m` outlive both windows, since they go only with the fixture itself.
    void TearDown() override {
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
        zelmonte::FrMensZelmonte = nullptr;
        janela.reset();
        inicial.reset();
        zelmonte::dmtabelas = nullptr;
    }
    // Walks the window's own query rather than a copy, so the cursor ends past the last row. A
    // test that needs a given row must locate it afterwards.
    QStringList Lista() {
        QStringList r;
        fb::Query& q = t->QrNcm;
        for (q.First(); !q.Eof(); q.Next()) r << std::as_const(q).Fields(0).AsString();
        return r;
    }
    // Column and match mode are set before the text, and the filter runs only on the emitted
    // returnPressed, which takes the place of the Enter key. All three settings are therefore in
    // force when it runs.
    void Filtra(const char* campo, bool inicio, const QString& texto) {
        janela->ComboBox1->setCurrentText(campo);
        (inicio ? janela->RadioInicio : janela->RadioQualquer)->setChecked(true);
        janela->Edit1->setText(texto);
        emit janela->Edit1->returnPressed();
    }
    // Row 0 is included, so expected lists begin with the heading "codigo|nomenclatura". Both
    // cells of every row must hold an item, because item() gives null for an unset cell and it is
    // dereferenced here.
    QStringList Grade() const {
        QStringList r;
        for (int i = 0; i < janela->StringGrid1->rowCount(); ++i)
            r << janela->StringGrid1->item(i, 0)->text() + '|' + janela->StringGrid1->item(i, 1)->text();
        return r;
    }
    // Reads through a connection obtained for this call instead of the window's query, so the
    // result is what the database holds and not what a grid still shows.
    QStringList Banco(const QString& sql) {
        auto db = ConexaoDireta();
        return Linhas(*db, sql);
    }
    // Encodes as Windows-1252 and ends every line with CRLF, the last one too. A test that needs a
    // cut last line or other bytes writes its file by hand. The file is closed when `f` goes out
    // of scope, before the caller uses the path.
    QString Arquivo(const QString& nome, const QStringList& linhas) {
        QFile f(programa.file(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : linhas) f.write(text::Cp1252::encode(l) + "\r\n");
        return f.fileName();
    }
    // An unreadable file gives a marker text rather than empty bytes, so a missing export can't be
    // mistaken for an empty one.
    static QByteArray Le(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não lido>");
    }
    // Declaration order matters: members are destroyed in reverse, so `t`, which is built on `*m`,
    // goes before `m`.
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::Tdmtabelas> t;
    std::unique_ptr<zelmonte::TFrInicialZelmonte> inicial;
    std::unique_ptr<zelmonte::TFrConsultasDiversas> janela;
    std::unique_ptr<zelmonte::TFrMensZelmonte> mensagens;
    // Must be set before the window is opened, and it stays in place for later openings until
    // replaced. The tests' lambdas capture locals by reference, so it may only run while the test
    // body is active.
    std::function<void()> durante;
    QStringList falhas;
};

TEST_F(NcmConsultasDiversas, TheListFiltersShowsACodesLevelsAndExportsOnlyWhatIsShown) {
    const QString texto = programa.file("lista.csv");
    const QString sql = QDir(Rotinasgerais::PastaExportaTxt()).filePath("Exporta_NCM_SQL.txt");
    durante = [&] {
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
        EXPECT_EQ(janela->ComboBox1->count(), 2);
        EXPECT_EQ(Lista(), (QStringList{"00000001", "01012100", "01012900", "01022100", "40111000"}));
        // "cavalos" anywhere finds two descriptions, but at the start only "Cavalos reprodutores",
        // whatever the case of the letters. An empty text shows all. "010" as a code prefix
        // matches 01012100, 01012900 and 01022100, which works only on the eight-digit form, since
        // the stored 1012100 starts with 101.
        const struct {
            const char* campo;
            bool inicio;
            const char* texto;
            QStringList codigos;
        } casos[] = {
            {"DESCRICAO", false, "cavalos", {"01012100", "01012900"}},
            {"DESCRICAO", true, "cavalos", {"01012100"}},
            {"DESCRICAO", true, "", {"00000001", "01012100", "01012900", "01022100", "40111000"}},
            {"CODIGO", true, "010", {"01012100", "01012900", "01022100"}},
        };
        // The order of the cases counts: the last one leaves three codes shown, and the SQL export
        // that follows takes exactly those.
        for (const auto& c : casos) {
            Filtra(c.campo, c.inicio, c.texto);
            EXPECT_EQ(Lista(), c.codigos) << c.campo << " " << c.texto;
        }
        // With three codes shown: the SQL export draws three keys.
        janela->Button4->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"Ok. Exportado para " + sql});
        // With two descriptions shown: the text export writes those.
        Filtra("DESCRICAO", false, "cavalos");
        // Answers are queued before the click, in the order the dialogs come: the path for the
        // file chooser, then No to the offer to open the file.
        dialogos.answerSaveFile(texto).answerNo();
        janela->Button3->click();
        EXPECT_EQ(dialogos.questions(), QStringList{"exportado para " + texto + ". Quer vê-lo?"});
        // The details of a code, with what CAD_NCM holds of its levels.
        dialogos.clear();
        // The details are those of the selected row, so the query is placed on 01012100, still
        // shown under the "cavalos" filter, before the double click is emitted.
        ASSERT_TRUE(t->QrNcm.Locate("CODIGO", "01012100"));
        emit janela->DBGrid1->doubleClicked(janela->DBGrid1->currentIndex());
        ASSERT_EQ(dialogos.messages().size(), 1);
        const QString dados = dialogos.messages().first();
        // The code is cut at 2, 4, 6 and 8 digits: 01, 0101, 010121 and 01012100. SetUp gives
        // CAD_NCM only the first two, so the last two are reported as not found even though the
        // unified table has 01012100.
        for (const char* linha : {"CodCapitulo: 01 - Animais vivos", "CodPosicao: 0101 - Cavalos, asininos e muares",
                                  "CodSubPosicao: 010121 - Sub Posicao não localizado",
                                  "CodSubItem: 01012100 - Sub Item não localizado"})
            EXPECT_TRUE(dados.contains(linha)) << linha << "\n" << dados.toStdString();
    };
    inicial->BitBtn1->click();
    // Only the two filtered rows are written, under a header, with eight-digit codes. The
    // apostrophe stays single here, unlike in the SQL export.
    EXPECT_EQ(Le(texto), text::Cp1252::encode("CODIGO|DESCRICAO\r\n01012100|Cavalos reprodutores\r\n"
                                              "01012900|Outros cavalos d'agua\r\n"));
    // COD_NCM is the number without its leading zero and COD_POSICAO is its first four digits as a
    // number: 01012100 gives 101, 01022100 gives 102. Keys follow the generator from 10, hence 11
    // to 13, and the apostrophe is doubled for SQL.
    const QByteArray linhas = text::Cp1252::encode(
        "INSERT INTO A003_CAD_NCM ( CODIGO, COD_NCM, COD_POSICAO, DESCRICAO ) VALUES ( 11, 1012100, 101, "
        "'Cavalos reprodutores' );\r\n"
        "INSERT INTO A003_CAD_NCM ( CODIGO, COD_NCM, COD_POSICAO, DESCRICAO ) VALUES ( 12, 1012900, 101, "
        "'Outros cavalos d''agua' );\r\n"
        "INSERT INTO A003_CAD_NCM ( CODIGO, COD_NCM, COD_POSICAO, DESCRICAO ) VALUES ( 13, 1022100, 102, "
        "'Bovinos reprodutores' );\r\n");
    EXPECT_EQ(Le(sql), linhas);
    // This call draws a key itself: 14 shows that the export took 11, 12 and 13 and no more.
    EXPECT_EQ(m->PegaGenProcedure("A003_CAD_NCM"), 14) << "three keys drawn";
    // The lines run against the items table as the tool makes it.
    for (const QString& l : QString::fromLatin1(Le(sql)).split("\r\n", Qt::SkipEmptyParts))
        m->EnviaComandoDb(l.chopped(1));
    EXPECT_EQ(Banco("SELECT CODIGO, COD_NCM, COD_POSICAO, DESCRICAO FROM A003_CAD_NCM ORDER BY CODIGO"),
              (QStringList{"11|1012100|101|Cavalos reprodutores", "12|1012900|101|Outros cavalos d'agua",
                           "13|1022100|102|Bovinos reprodutores"}));

    // The filter stands when the list is opened again.
    durante = [&] { EXPECT_EQ(Lista(), (QStringList{"01012100", "01012900"})); };
    // The same window object is opened again, so the last filter, "cavalos" anywhere in the
    // description, is still the one applied.
    inicial->BitBtn1->click();
    EXPECT_FALSE(t->QrNcm.Active()) << "the list is closed with the window";
}

// Both exports on a full disk and in a folder that refuses: said, nothing
// offered to open, the earlier file whole.
TEST_F(NcmConsultasDiversas, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    const QString sql = QDir(Rotinasgerais::PastaExportaTxt()).filePath("Exporta_NCM_SQL.txt");
    QDir().mkpath(programa.file("saida"));
    const QString texto = programa.file("saida/lista.csv");
    // Set at the end of `durante`. Without it, a button that never opened the window would skip
    // every check inside and the test would still pass.
    bool percorrido = false;
    durante = [&] {
        // The dialogs are cleared on each attempt so that only that attempt's texts are returned.
        // Questions are returned along with messages, so an offer to open the unwritten file would
        // show up too.
        gravacaoquefalha::FalhaDitaEArquivoInteiro(sql, [&] {
            dialogos.clear();
            janela->Button4->click();
            return dialogos.messages() + dialogos.questions();
        });
        gravacaoquefalha::FalhaDitaEArquivoInteiro(texto, [&] {
            dialogos.clear();
            // Only the path is queued. No answer is prepared for the offer to open the file,
            // because a failed export must not get that far.
            dialogos.answerSaveFile(texto);
            janela->Button3->click();
            return dialogos.messages() + dialogos.questions();
        });
        percorrido = true;
    };
    inicial->BitBtn1->click();
    EXPECT_TRUE(percorrido);
}

TEST_F(NcmConsultasDiversas, ATypedCodeListsEachOfItsLevelsWithItsDescription) {
    // A code lists its levels at 2, 4, 6 and 8 digits, up to the length typed: "0101" gives two
    // rows, "01012100" four. Dots are ignored, so "0101.21.00" gives the same four. 0101 has no
    // description here although CAD_NCM has one, so this lookup does not draw on that table.
    const struct {
        const char* digitado;
        QStringList linhas;
    } casos[] = {
        {"0101", {"codigo|nomenclatura", "01|Animais vivos", "0101|não cadastrado"}},
        {"01012100",
         {"codigo|nomenclatura", "01|Animais vivos", "0101|não cadastrado", "010121|não cadastrado",
          "01012100|Cavalos reprodutores"}},
        {"0101.21.00",
         {"codigo|nomenclatura", "01|Animais vivos", "0101|não cadastrado", "010121|não cadastrado",
          "01012100|Cavalos reprodutores"}},
    };
    durante = [&] {
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
        for (const auto& c : casos) {
            janela->Edit2->setText(c.digitado);
            emit janela->Edit2->returnPressed();
            EXPECT_EQ(Grade(), c.linhas) << c.digitado;
        }
    };
    inicial->BitBtn2->click();
    // 1 opens the list; 3 is a kind the window does not know, and it must answer with a message
    // naming the number.
    janela->Execute(3);
    EXPECT_EQ(dialogos.messages(), QStringList{"tipo de consulta não previsto: 3"});
}

// The lookup finds what the NCM editor holds: chapters, positions and
// items missing from the NCM list are read from the editor's tables.
TEST_F(NcmConsultasDiversas, ATypedCodeFindsTheChaptersPositionsAndItemsTheEditorHolds) {
    // The editor's tables also key by number: chapter 2, position 201 and item 2011000 stand for
    // 02, 0201 and 02011000. Chapter 1 is given a different description from the unified list's,
    // so the grid shows which source won.
    for (const char* c : {"INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)",
                          "INSERT INTO A0020_CAPITULOS VALUES (1, 1, 'Capitulo do editor')",
                          "INSERT INTO A0020_CAPITULOS VALUES (2, 1, 'Carnes')",
                          "INSERT INTO A0021_POSICOES VALUES (101, 1, 'Cavalos, asininos e muares')",
                          "INSERT INTO A0021_POSICOES VALUES (201, 2, 'Carnes de bovino')",
                          "INSERT INTO A003_CAD_NCM VALUES (1, 2011000, 201, 'Carcacas')"})
        m->EnviaComandoDb(c);
    // 020110 stays without a description because the rows added cover chapters, positions and
    // items but no six-digit level. 0301 is in neither source, so both its levels are still
    // listed, marked as not registered.
    const struct {
        const char* digitado;
        QStringList linhas;
    } casos[] = {
        // The list's own description comes first; the editor fills the rest.
        {"0101", {"codigo|nomenclatura", "01|Animais vivos", "0101|Cavalos, asininos e muares"}},
        {"02011000",
         {"codigo|nomenclatura", "02|Carnes", "0201|Carnes de bovino", "020110|não cadastrado", "02011000|Carcacas"}},
        {"0301", {"codigo|nomenclatura", "03|não cadastrado", "0301|não cadastrado"}},
    };
    durante = [&] {
        for (const auto& c : casos) {
            janela->Edit2->setText(c.digitado);
            emit janela->Edit2->returnPressed();
            EXPECT_EQ(Grade(), c.linhas) << c.digitado;
        }
    };
    inicial->BitBtn2->click();
}

TEST_F(NcmConsultasDiversas, TheImportReplacesTheUnifiedTableOnlyWithAFileThatReadsWhole) {
    const QString tabela = "SELECT CODIGO, COD_NCM, DESCRICAO FROM A999_CAD_NCM_UNIF ORDER BY CODIGO";
    // The second data line has a third field, which the import must drop without refusing the
    // line.
    const QString bom = Arquivo("unificado.txt", {"CODIGO|DESCRICAO", "01012100|Cavalos reprodutores",
                                                  "01012900|Outros d'agua|ignorado"});
    // Keys are given afresh from 1 in file order; they do not continue from the five rows being
    // replaced.
    const QStringList importado{"1|1012100|Cavalos reprodutores", "2|1012900|Outros d'agua"};
    // Queues Yes for the confirmation and then the file for the chooser, the order in which the
    // import asks, before pressing the button.
    const auto importa = [&](const QString& arquivo) {
        dialogos.answerYes().answerOpenFile(arquivo);
        janela->Button5->click();
    };
    durante = [&] {
        EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet3);
        EXPECT_EQ(janela->DBGrid2->DataSet()->RecordCount(), 5);
        // Each code with its eight digits.
        QStringList codigos;
        fb::Query& q = *janela->DBGrid2->DataSet();
        for (q.First(); !q.Eof(); q.Next()) codigos << std::as_const(q).FieldByName("COD_NCM").AsString();
        EXPECT_EQ(codigos, (QStringList{"00000001", "01012100", "01012900", "01022100", "40111000"}));
        // The second run starts from the first one's result. Had rows been appended or keys
        // carried on, there would be four rows or keys 3 and 4 instead of the same two.
        for (int vez = 0; vez < 2; ++vez) {
            dialogos.clear();
            importa(bom);
            EXPECT_EQ(dialogos.messages(), QStringList{"importação relizada"});
            // The chooser says what it is for.
            QStringList titulos;
            for (const auto& d : dialogos.shown())
                if (d.kind == ui::ScriptedDialogs::Kind::OpenFile) titulos << d.title;
            EXPECT_EQ(titulos, QStringList{"Importa SVC"});
            EXPECT_EQ(Banco(tabela), importado) << "run " << vez;
            EXPECT_EQ(janela->DBGrid2->DataSet()->RecordCount(), 2);
            // The window is never really shown under the replaced modal hook, so isVisible() would
            // be false in any case. isVisibleTo() tells whether the label would appear if the
            // window were shown.
            EXPECT_FALSE(janela->LabelContador->isVisibleTo(janela.get()));
        }
        // A code that is no number: its line and the field named as the
        // file knows it, the table as it was.
        dialogos.clear();
        importa(Arquivo("ruim.txt", {"CODIGO|DESCRICAO", "01012100|Cavalos", "0101X000|x"}));
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages()[0].contains("linha 3: campo 1 (código NCM): '0101X000' não é um número inteiro"))
            << dialogos.messages()[0].toStdString();
        EXPECT_EQ(Banco(tabela), importado);
        // A file of another kind: said in one line, the table as it was.
        dialogos.clear();
        QStringList posicoes;
        // These lines use quotes and ";" where the import expects "|". The first arg() fills both
        // places of %1, so i = 179 gives "179";"279";"1";"Posicao 179".
        for (int i = 1; i <= 179; ++i) posicoes << QString("\"%1\";\"%2\";\"1\";\"Posicao %1\"").arg(i).arg(100 + i);
        importa(Arquivo("posicoes.txt", QStringList{"CODIGO|DESCRICAO"} + posicoes));
        ASSERT_EQ(dialogos.messages().size(), 1);
        // A single line break means a heading and one summary line, rather than 179 separate
        // refusals.
        EXPECT_EQ(dialogos.messages()[0].count('\n'), 1) << dialogos.messages()[0].toStdString();
        EXPECT_TRUE(dialogos.messages()[0].contains("não é do tipo esperado: as 179 linhas lidas foram recusadas"))
            << dialogos.messages()[0].toStdString();
        EXPECT_EQ(Banco(tabela), importado);
        // No to the question: nothing asked further, nothing changed.
        dialogos.clear();
        dialogos.answerNo();
        janela->Button5->click();
        // No answer left over shows that the question was really asked and used up the No.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Banco(tabela), importado);
        // A file without even its header (empty, or line ends only) keeps
        // the table; a last line without its end is stored and named.
        for (const QByteArray& nada : {QByteArray(), QByteArray(3000, '\r')}) {
            dialogos.clear();
            QFile f(programa.file("nada.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(nada);
            // Closing flushes the bytes to disk; the import opens the file by its path and would
            // otherwise find it incomplete.
            f.close();
            importa(f.fileName());
            ASSERT_EQ(dialogos.messages().size(), 1);
            EXPECT_TRUE(dialogos.messages()[0].contains("não importado, nada foi alterado:\n"))
                << dialogos.messages()[0].toStdString();
            EXPECT_EQ(Banco(tabela), importado);
        }
        dialogos.clear();
        {
            QFile f(programa.file("cortado.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Written by hand because Arquivo would end the last line too. The cut row is still
            // imported, with a warning, unlike a bad code, which stops the whole import.
            f.write("CODIGO|DESCRICAO\r\n01012100|Cavalos\r\n01022100|Bovinos repr");
            f.close();
            importa(f.fileName());
        }
        EXPECT_EQ(dialogos.messages(),
                  QStringList{"importação relizada\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado"});
        EXPECT_EQ(Banco(tabela), (QStringList{"1|1012100|Cavalos", "2|1022100|Bovinos repr"}));
        // A file written in UTF-8, with its mark or without: stored in its
        // characters, and said.
        const struct {
            const char* nome;
            QByteArray bytes;
            const char* dito;
        } utf8[] = {
            {"UTF-8", QStringLiteral("CODIGO|DESCRICAO\r\n01012100|JOSÉ DA CONCEIÇÃO\r\n").toUtf8(),
             "importação relizada\nlinha 2: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
             "como UTF-8"},
            {"UTF-8 with its mark", "\xEF\xBB\xBF" + QStringLiteral("CODIGO|DESCRICAO\r\n01012100|JOSÉ DA CONCEIÇÃO\r\n").toUtf8(),
             "importação relizada\nlinha 1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
             "como UTF-8"},
        };
        for (const auto& c : utf8) {
            SCOPED_TRACE(c.nome);
            dialogos.clear();
            QFile f(programa.file("utf8.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
            f.close();
            importa(f.fileName());
            EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(c.dito)});
            // The accented letters must come back as single characters, not as the pairs that
            // UTF-8 bytes would make if read as Windows-1252, and the mark must not spoil the
            // header.
            EXPECT_EQ(Banco(tabela), QStringList{QStringLiteral("1|1012100|JOSÉ DA CONCEIÇÃO")});
        }
        // Puts two rows back, so that the header-only import below has something to remove.
        importa(bom);
        // A header alone empties the table.
        dialogos.clear();
        importa(Arquivo("vazio.txt", {"CODIGO|DESCRICAO"}));
        EXPECT_EQ(dialogos.messages(), QStringList{"importação relizada"});
        EXPECT_TRUE(Banco(tabela).isEmpty());
        // The next key after an import follows its rows.
        importa(bom);
        // The import left keys 1 and 2, so the generator must now stand at 2. This call draws the
        // next one.
        EXPECT_EQ(m->PegaGenProcedure("A999_CAD_NCM_UNIF"), 3);
    };
    inicial->Button2->click();
    // Every connection taken from the pool during these imports, the refused ones included, must
    // have been given back.
    EXPECT_EQ(m->pool().Ocupados(), 0);

    // An export of the list imported back gives the same rows.
    m->EnviaComandoDb("UPDATE A999_CAD_NCM_UNIF SET CODIGO = CODIGO + 10");
    // The keys were just moved to 11 and 12. Finding 1 and 2 again at the end proves that the
    // exported file was really imported and the old rows did not simply stay.
    const QString exportado = programa.file("exportado.csv");
    durante = [&] {
        dialogos.answerSaveFile(exportado).answerNo();
        janela->Button3->click();
    };
    janela->Execute(1);
    durante = [&] { importa(exportado); };
    janela->MostraNcmUnificado();
    EXPECT_EQ(Banco(tabela), importado);
}

// The list's export of a description holding "|", quotes, ";", an
// apostrophe and accents, read back by the unified table's import: every
// row the same.
TEST_F(NcmConsultasDiversas, AListExportOfHardValuesComesBackThroughTheUnifiedImport) {
    m->EnviaComandoDb(QString::fromUtf8("INSERT INTO A999_CAD_NCM_UNIF VALUES (6, 22021000, 'D''ÁGUA | \"GÁS\"; LATA')"));
    m->EnviaComandoDb("INSERT INTO A999_CAD_NCM_UNIF VALUES (7, 22030000, '\"')");
    // CODIGO is left out because the import numbers the rows again; only code and description have
    // to survive the round trip.
    const QString tabela = "SELECT COD_NCM, DESCRICAO FROM A999_CAD_NCM_UNIF ORDER BY COD_NCM";
    const QStringList antes = Banco(tabela);
    const QString exportado = programa.file("exportado.csv");
    durante = [&] {
        dialogos.answerSaveFile(exportado).answerNo();
        janela->Button3->click();
    };
    janela->Execute(1);
    durante = [&] {
        dialogos.clear();
        dialogos.answerYes().answerOpenFile(exportado);
        janela->Button5->click();
        // The exact text matters: an added warning about a line or the encoding would mean that
        // the export wrote something the import does not read as its own format.
        EXPECT_EQ(dialogos.messages(), QStringList{"importação relizada"});
    };
    janela->MostraNcmUnificado();
    // Joined into one text so that a mismatch is printed readably by the test library.
    EXPECT_EQ(Banco(tabela).join('\n').toStdString(), antes.join('\n').toStdString());
}

TEST_F(NcmConsultasDiversas, EscClosesEachWindowFromAnyOfItsControls) {
    zelmonte::TFrEditaTabelasNcm editor;
    zelmonte::TFrConsultas estruturado;
    // The key is sent to the control and not to the dialog, so each case checks that a line edit,
    // grid or button lets Esc through to its window.
    const struct {
        QDialog* janela;
        QWidget* controle;
    } casos[] = {
        {janela.get(), janela->Edit1}, {janela.get(), janela->Edit2}, {janela.get(), janela->DBGrid2},
        {&editor, editor.Edit6},       {&editor, editor.Button1},      {&estruturado, estruturado.DBGrid1},
    };
    for (const auto& c : casos) {
        int fechada = 0;
        const auto ligacao = QObject::connect(c.janela, &QDialog::rejected, [&] { ++fechada; });
        // Shown directly, without the modal hook, because `durante` plays no part in this test.
        c.janela->show();
        QTest::keyClick(c.controle, Qt::Key_Escape);
        EXPECT_EQ(fechada, 1) << c.controle->objectName().toStdString();
        // The lambda refers to this turn's `fechada`, and the lookup window appears in three
        // cases. A connection left behind would write to a counter that no longer exists on the
        // next Esc.
        QObject::disconnect(ligacao);
        c.janela->hide();
    }
}

}  // namespace
