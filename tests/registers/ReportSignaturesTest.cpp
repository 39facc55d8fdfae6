// The standard signature of each report, per user: the page opened from the
// users page, the alteration panel, the rebuild, and the text file written
// and read back.

#include "RegisterFixture.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/application/PreencheTabelasApl.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

namespace {

// Header line of the exported text file: 13 quoted names separated by semicolons. The refusal
// messages number the fields in this order, so PREFIXO is field 5 and LARGURA_ASSINA is field 8.
// The import accepts other text in this place, as the test with "qualquer cabeçalho" relies on.
const char* const kCabecalho =
    "\"CODIGO\";\"CODUSUARIO\";\"RELATORIO\";\"N_ORDEM\";\"PREFIXO\";\"FOTO_ASSINA\";\"PATH_ASSINA\";"
    "\"LARGURA_ASSINA\";\"ALTURA_ASSINA\";\"POS_TOPO_ASSINA\";\"POS_ESQ_ASSINA\";\"STRETCH_ASSINA\";\"CONTROLE\"";

// Gives each test the same start: three users, signature rows 10, 20 and 21, a catalogue of two
// reports and a new window. User 3 has no rows. Most tests open the page with AbrePara, queue the
// dialog answers, press a button, and then compare Linhas and Chaves with the seeded state.
class ReportSignatures : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // The call installs the test catalogue and hands back the previous source, which TearDown
        // puts back. With two reports listed, a rebuild must yield exactly two rows.
        anterior = PreencheTabelasApl::DefineCatalogoRelatorios([] {
            return std::vector<PreencheTabelasApl::EntradaRelatorio>{{"31", 1, "(31) ANTECIPAÇÃO - RESUMO"},
                                                                     {"7", 2, "(7) TERMO - INÍCIO"}};
        });
        Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
            "POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) VALUES (1, 'ANA', 'AUDITORA', 'ana.bmp', 80, 30, 3, 424, 1)");
        // These values are the defaults a rebuild writes for user 2: bia.png, 100, 45, 25, 750, 0.
        // They differ from both of the user's seeded rows, so a rebuild cannot pass unnoticed.
        Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
            "POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) VALUES (2, 'BIA', 'AGENTE', 'bia.png', 100, 45, 25, 750, 0)");
        // A user with neither signature settings nor rows, for the empty list.
        Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (3, 'CAIO', 'AGENTE')");
        // User 1: one row; user 2: two rows that differ from the user's settings.
        Linha(10, 1, "(31) ANTECIPAÇÃO - RESUMO", 1, "31", "'ana.bmp'", "80, 30, 3, 424, 1", "NULL");
        Linha(20, 2, "(31) ANTECIPAÇÃO - RESUMO", 1, "31", "'velha.bmp'", "11, 12, 13, 14, 0", "NULL");
        // This row covers the nullable columns the other way round from row 20: no path, but a
        // CONTROLE of 7.
        Linha(21, 2, "(7) TERMO - INÍCIO", 2, "7", "NULL", "21, 22, 23, 24, 1", "7");
        // The rows above carry explicit keys, so the generator has to be moved to the last of
        // them. The next key drawn is then 22, which the rebuild and import tests expect.
        Sql("SET GENERATOR GEN_AA004_01USUAR_ASSPAD TO 21");
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        // The window goes first, while the test catalogue is still installed and before the base
        // class tears down.
        w.reset();
        PreencheTabelasApl::DefineCatalogoRelatorios(anterior);
        RegisterTest::TearDown();
    }
    // path, posicao and controle enter the statement as raw SQL: the caller quotes a text itself
    // or passes NULL, and posicao holds the five values from LARGURA_ASSINA to STRETCH_ASSINA.
    // relatorio and prefixo are quoted here, so they must not contain an apostrophe.
    void Linha(int codigo, int usuario, const char* relatorio, int ordem, const char* prefixo, const char* path,
               const char* posicao, const char* controle) {
        Sql(QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                           "PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA, "
                           "STRETCH_ASSINA, CONTROLE) VALUES (%1, %2, '%3', %4, '%5', %6, %7, %8)")
                .arg(codigo)
                .arg(usuario)
                .arg(QString::fromUtf8(relatorio))
                .arg(ordem)
                .arg(QString::fromLatin1(prefixo), QString::fromLatin1(path), QString::fromLatin1(posicao),
                     QString::fromLatin1(controle)));
    }
    // Opens the page from the users page on the given row of the users grid.
    void AbrePara(int linhaUsuarios) {
        w->PreparaTelaUsuarios(QString());
        // The argument is a 1-based row position, not a user code; the two agree for the seeded
        // users. The row must be current before the click, because the button opens the page for
        // the current user.
        w->PaginaUsuarios->Tabela()->setRecNo(linhaUsuarios);
        w->findChild<QPushButton*>("Button193")->click();
    }
    // The rows of one user, every column but the key, in report order.
    QStringList Linhas(int usuario) {
        // In SQL, joining a NULL makes the whole text NULL, so the two columns seeded with NULL
        // get visible markers: <nulo> for the path and -999 for CONTROLE. FOTO_ASSINA is not part
        // of the text.
        const QString s = QStringLiteral(
                              "SELECT CODUSUARIO || '|' || RELATORIO || '|' || N_ORDEM || '|' || PREFIXO || '|' || "
                              "COALESCE(PATH_ASSINA, '<nulo>') || '|' || LARGURA_ASSINA || '|' || ALTURA_ASSINA || "
                              "'|' || POS_TOPO_ASSINA || '|' || POS_ESQ_ASSINA || '|' || STRETCH_ASSINA || '|' || "
                              "COALESCE(CONTROLE, -999) AS L FROM AA004_01USUAR_ASSPAD WHERE CODUSUARIO = %1 "
                              "ORDER BY N_ORDEM")
                              .arg(usuario);
        return Coluna(s, "L");
    }
    // Keys are read apart from the contents so that a test can tell kept rows from rows written
    // again: equal contents with keys 22 and 23 instead of 20 and 21 mean replacement.
    QStringList Chaves(int usuario) {
        return Coluna(QStringLiteral("SELECT CODIGO FROM AA004_01USUAR_ASSPAD WHERE CODUSUARIO = %1 ORDER BY N_ORDEM")
                          .arg(usuario),
                      "CODIGO");
    }
    // Writes a Latin-1 file in the export folder, creating the folder if needed, with CR LF after
    // every line including the last. The QFile closes when the function returns, so the import
    // finds the complete file. EXPECT_TRUE is used because a googletest ASSERT cannot stand in a
    // function that returns a value.
    QString Escreve(const QString& nome, const QStringList& linhas) {
        const QString caminho = Rotinasgerais::PastaExportaTxt() + "/" + nome;
        QDir().mkpath(Rotinasgerais::PastaExportaTxt());
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linhas.join("\r\n").toLatin1() + "\r\n");
        return caminho;
    }
    // Dereferences the window, so it is valid only between SetUp and TearDown.
    registros::CadastroPagina& P() { return *w->PaginaAssPadraoRels; }

    // Catalogue source that was in force before the test.
    PreencheTabelasApl::FonteCatalogo anterior;
    std::unique_ptr<TFrCadastrosApl> w;
};

// Rows 20 and 21 as Linhas prints them. It must follow any change to the seed in SetUp, since the
// tests use it as proof that nothing was altered.
const QStringList kUsuario2 = {"2|(31) ANTECIPAÇÃO - RESUMO|1|31|velha.bmp|11|12|13|14|0|-999",
                               "2|(7) TERMO - INÍCIO|2|7|<nulo>|21|22|23|24|1|7"};

TEST_F(ReportSignatures, TheUsersPageOpensTheSelectedUsersRows) {
    EXPECT_TRUE(w->findChild<QPushButton*>("Button193")->isEnabled());
    AbrePara(2);
    ASSERT_NE(P().Dados(), nullptr);
    EXPECT_EQ(P().Dados()->RecordCount(), 2);
    EXPECT_EQ(std::as_const(*P().Dados()).FieldByName("CODIGO").AsString(), "20");  // ordered by N_ORDEM
    EXPECT_EQ(w->GroupBoxUsuarioAssPadrao->findChild<QLabel*>("LabelUsuarioNOME")->text(), "BIA");
    // 750 comes from the user's own record; the user's signature rows hold 14 and 24 in this
    // column. The labels therefore show the defaults, not the current row.
    EXPECT_EQ(w->GroupBoxUsuarioAssPadrao->findChild<QLabel*>("LabelUsuarioPOS_ESQ_ASSINA")->text(), "750");
    EXPECT_FALSE(P().BotaoAdiciona->isVisibleTo(&P()));
    EXPECT_FALSE(P().BotaoExclui->isVisibleTo(&P()));
    // "&Retornar" gives the grid's query back and shows the users page.
    P().BotaoRetorna->click();
    EXPECT_EQ(w->DBGrid58->dataSource(), nullptr);
    EXPECT_EQ(w->result(), 0);  // the window stays open
}

TEST_F(ReportSignatures, AnAlterationIsSavedWithoutAQuestionAndTheGridKeepsItsRowAndColumn) {
    AbrePara(2);
    // Row 2 and column 3 are away from the grid's start, so finding them again after the save
    // shows that the position was restored.
    P().Dados()->setRecNo(2);
    w->DBGrid58->setSelectedIndex(3);
    emit w->DBGrid58->doubleClicked(w->DBGrid58->currentIndex());  // double-click alters
    ASSERT_TRUE(P().Painel->isVisibleTo(w.get()));
    EXPECT_EQ(P().EditChave->text(), "21");
    EXPECT_EQ(P().Edit("POS_TOPO_ASSINA")->text(), "23");
    P().Edit("LARGURA_ASSINA")->setText("90");
    // The apostrophe would end a quoted SQL literal, so this name checks that the save carries it
    // through whole.
    P().Edit("PATH_ASSINA")->setText("O'Neil.bmp");
    // Row 21 is stored with STRETCH_ASSINA 1. Clearing the box first fixes the starting state, so
    // the next click ticks it and the one after unticks it.
    w->CheckBox8->setChecked(false);
    w->CheckBox8->click();  // ticked: STRETCH_ASSINA 1
    EXPECT_EQ(P().Edit("STRETCH_ASSINA")->text(), "1");
    w->CheckBox8->click();  // unticked: 0
    EXPECT_EQ(P().Edit("STRETCH_ASSINA")->text(), "0");
    P().BotaoOk->click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(P().Painel->isVisibleTo(w.get()));
    // Only the edited fields change: the width goes from 21 to 90, the path and stretch are new,
    // and 22, 23, 24 and CONTROLE 7 stay.
    EXPECT_EQ(Linhas(2).value(1), "2|(7) TERMO - INÍCIO|2|7|O'Neil.bmp|90|22|23|24|0|7");
    EXPECT_EQ(Linhas(2).value(0), kUsuario2[0]);
    EXPECT_EQ(P().Dados()->RecNo(), 2);
    EXPECT_EQ(w->DBGrid58->SelectedIndex(), 3);

    // A number that does not read is refused and nothing is written.
    w->Button196Click();
    // The columns take whole numbers, so a decimal comma makes the text unreadable as a value.
    P().Edit("ALTURA_ASSINA")->setText("2,5");
    P().BotaoOk->click();
    EXPECT_EQ(Linhas(2).value(1), "2|(7) TERMO - INÍCIO|2|7|O'Neil.bmp|90|22|23|24|0|7");
    // No dialog had appeared up to the first save, so this single message is the refusal.
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(ReportSignatures, AlteringAnEmptyListSaysSoAndOpensNothing) {
    // The third user has no signature rows.
    AbrePara(3);
    EXPECT_EQ(P().Dados()->RecordCount(), 0);
    w->findChild<QPushButton*>("Button196")->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_FALSE(P().Painel->isVisibleTo(w.get()));
}

TEST_F(ReportSignatures, APictureIsLoadedOnlyFromTheImagesFolderItself) {
    const QString pasta = Geralbrevanton::PastaImagens();
    QDir().mkpath(pasta + "/sub");
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    // The same valid picture is saved in the subfolder and in the folder itself, so only the
    // location can explain why one is refused and the other accepted.
    ASSERT_TRUE(img.save(pasta + "/sub/x.png"));
    ASSERT_TRUE(img.save(pasta + "/y.png"));
    AbrePara(2);
    w->Button196Click();
    // Dialog answers are queued before the call, because the dialog is opened and answered inside
    // it.
    dialogs.answerOpenFile(pasta + "/sub/x.png");
    w->Button194Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"So é possível carregar imagem-assinatura a partir da pasta " + pasta});
    // A refused picture leaves the earlier name in the field.
    EXPECT_EQ(P().Edit("PATH_ASSINA")->text(), "velha.bmp");
    dialogs.clear();
    dialogs.answerOpenFile(pasta + "/y.png");
    w->Button194Click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The field receives the full path, not just the file name.
    EXPECT_EQ(P().Edit("PATH_ASSINA")->text(), pasta + "/y.png");
    EXPECT_FALSE(w->ImageAssPadrao->pixmap().isNull());
    // A file that is gone: Yes to the question empties the name.
    dialogs.clear();
    dialogs.answerYes();
    // Called directly with a path where no file exists, to reach the question without going
    // through the file dialog.
    w->CarregaImagemAssPadrao(pasta + "/sumiu.png");
    EXPECT_EQ(dialogs.questions(), QStringList{"arquivo de assinatura [" + pasta +
                                               "/sumiu.png] não foi encontrado. Apaga o nome de arquivo acima?"});
    EXPECT_TRUE(P().Edit("PATH_ASSINA")->text().isEmpty());
    EXPECT_TRUE(w->ImageAssPadrao->pixmap().isNull());
}

TEST_F(ReportSignatures, RebuildingReplacesOnlyTheSelectedUsersRowsWithFreshKeys) {
    AbrePara(2);
    // A No to either question changes nothing.
    dialogs.answerNo();
    w->Button204Click();
    // Answers are consumed in order: this run passes the first question and stops at the second.
    dialogs.answerYes().answerNo();
    w->Button204Click();
    EXPECT_EQ(Linhas(2), kUsuario2);

    // The declined runs left their questions recorded; without clearing them the exact comparison
    // below would fail.
    dialogs.clear();
    dialogs.answerYes().answerYes();
    w->Button204Click();
    EXPECT_EQ(dialogs.questions(),
              (QStringList{"Refazer registros é apagar todos os registros abaixo e recriá-los com valores padrão. "
                           "Quer isso?",
                           "você já reparou se tem registros abaixo com valores diferentes do padrão?"}));
    EXPECT_EQ(dialogs.messages(), QStringList{"concluído"});
    // Both rows take the user's settings, and CONTROLE is NULL in both: the 7 of the old second
    // row is not carried over.
    EXPECT_EQ(Linhas(2), (QStringList{"2|(31) ANTECIPAÇÃO - RESUMO|1|31|bia.png|100|45|25|750|0|-999",
                                      "2|(7) TERMO - INÍCIO|2|7|bia.png|100|45|25|750|0|-999"}));
    // The generator stood at 21, so the new rows get 22 and 23, while the other user's row keeps
    // key 10.
    EXPECT_EQ(Chaves(2), (QStringList{"22", "23"}));
    EXPECT_EQ(Linhas(1), QStringList{"1|(31) ANTECIPAÇÃO - RESUMO|1|31|ana.bmp|80|30|3|424|1|-999"});
    EXPECT_EQ(Chaves(1), QStringList{"10"});
    EXPECT_EQ(P().Dados()->RecordCount(), 2);
}

TEST_F(ReportSignatures, ARebuildThatFailsOnItsSecondRowLeavesTheOldRows) {
    // The second report's title does not fit RELATORIO (500 characters).
    PreencheTabelasApl::DefineCatalogoRelatorios([] {
        // The first report is valid and the second is one character too long, so the failure comes
        // after a row could already have been written. The source returned by this call is
        // dropped, and TearDown still restores the one saved in SetUp.
        return std::vector<PreencheTabelasApl::EntradaRelatorio>{{"31", 1, "(31) ANTECIPAÇÃO - RESUMO"},
                                                                 {"7", 2, QString(501, QLatin1Char('T'))}};
    });
    AbrePara(2);
    dialogs.answerYes().answerYes();
    // TextoDaExcecao gives the text of what was thrown, or "<nada lançado>" when nothing was.
    const QString erro = TextoDaExcecao([&] { w->Button204Click(); });
    EXPECT_NE(erro, "<nada lançado>");
    EXPECT_EQ(Linhas(2), kUsuario2);
    // The old keys show that the original rows survived, rather than equal ones having been
    // written again.
    EXPECT_EQ(Chaves(2), (QStringList{"20", "21"}));
    EXPECT_FALSE(dialogs.messages().contains("concluído"));
}

TEST_F(ReportSignatures, ExportWritesTheListedRowsAndImportReadsThemBackTheSame) {
    // A stored picture is not text: its field is written empty.
    Sql("UPDATE AA004_01USUAR_ASSPAD SET FOTO_ASSINA = x'424D00FF3B' WHERE CODIGO = 20");
    AbrePara(2);
    const QString arquivo = Rotinasgerais::PastaExportaTxt() + "/AssinaPadraoRels.txt";
    // In order: yes to the export, the file to save to, and no to opening the result.
    dialogs.answerYes().answerSaveFile(arquivo).answerNo();  // no look at the file
    w->Button205Click();
    QStringList escrito;
    text::RelatorioLeitura leitura;
    ASSERT_TRUE(PreencheTabelasApl::LeLinhasArquivo(arquivo, escrito, leitura));
    while (!escrito.isEmpty() && escrito.last().isEmpty()) escrito.removeLast();
    // NULL is written as an empty quoted field, like the CONTROLE of row 20 and the path of row
    // 21. Codes and numbers are quoted as well.
    EXPECT_EQ(escrito,
              (QStringList{kCabecalho,
                           "\"20\";\"2\";\"(31) ANTECIPAÇÃO - RESUMO\";\"1\";\"31\";\"\";\"velha.bmp\";\"11\";\"12\";"
                           "\"13\";\"14\";\"0\";\"\"",
                           "\"21\";\"2\";\"(7) TERMO - INÍCIO\";\"2\";\"7\";\"\";\"\";\"21\";\"22\";\"23\";\"24\";"
                           "\"1\";\"7\""}));

    dialogs.clear();
    dialogs.answerYes().answerOpenFile(arquivo);
    w->Button206Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"registros importados de \n" + arquivo});
    // The empty path of the second row also comes back as NULL, not as an empty text.
    EXPECT_EQ(Linhas(2), kUsuario2);  // the empty CONTROLE stays NULL
    // The file names keys 20 and 21, but the import draws new ones from the generator.
    EXPECT_EQ(Chaves(2), (QStringList{"22", "23"}));
    EXPECT_EQ(Linhas(1).size(), 1);
}

TEST_F(ReportSignatures, AnImportedFileOfAnotherUserIsStoredUnderTheSelectedUser) {
    // Key 10 and user 1 in this line belong to an existing row, so storing them as read would
    // collide with it or land under the wrong user.
    const QString arquivo = Escreve(
        "outro.txt", {"qualquer cabeçalho",
                      "\"10\";\"1\";\"(31) ANTECIPAÇÃO - RESUMO\";\"1\";\"31\";\"\";\"ana.bmp\";\"80\";\"30\";\"3\";"
                      "\"424\";\"1\";\"\""});
    AbrePara(2);
    dialogs.answerYes().answerOpenFile(arquivo);
    w->Button206Click();
    // The two earlier rows of user 2 are gone: the file's single line replaces the whole list.
    EXPECT_EQ(Linhas(2), QStringList{"2|(31) ANTECIPAÇÃO - RESUMO|1|31|ana.bmp|80|30|3|424|1|-999"});
    EXPECT_EQ(Linhas(1), QStringList{"1|(31) ANTECIPAÇÃO - RESUMO|1|31|ana.bmp|80|30|3|424|1|-999"});
    EXPECT_EQ(Chaves(1), QStringList{"10"});
}

TEST_F(ReportSignatures, ABadLineIsNamedAndTheImportChangesNothing) {
    // A valid line of 13 fields. Each faulty line below is derived from it with one or two fields
    // changed.
    const QString boa = "\"1\";\"2\";\"T\";\"1\";\"31\";\"\";\"a.bmp\";\"1\";\"2\";\"3\";\"4\";\"0\";\"\"";
    struct Caso {
        const char* nome;
        QString linha5;
        QString motivo;
    };
    // QString::replace changes every match, so a pattern includes a neighbouring field where the
    // value alone is ambiguous: "1" is at once the key, the order and the width. The length cases
    // exceed their columns by exactly one character, 2001 against 2000 and 501 against 500.
    const Caso casos[] = {
        {"eleven fields", "\"1\";\"2\";\"T\";\"1\";\"31\";\"\";\"a.bmp\";\"1\";\"2\";\"3\";\"4\"",
         "linha 5: 11 campo(s), o leiaute pede 13"},
        {"a width that is not a whole number", QString(boa).replace("\"a.bmp\";\"1\"", "\"a.bmp\";\"1,5\""),
         "linha 5: campo 8 (LARGURA_ASSINA): '1,5' não é um número inteiro"},
        {"an empty report code", QString(boa).replace("\"31\"", "\"\""), "linha 5: campo 5 (PREFIXO): vazio"},
        {"a path past its column", QString(boa).replace("a.bmp", QString(2001, QLatin1Char('x'))),
         "linha 5: campo 7 (PATH_ASSINA): texto de 2001 caracteres, a coluna guarda até 2000"},
        {"a report past its column", QString(boa).replace("\"T\"", "\"" + QString(501, QLatin1Char('T')) + "\""),
         "linha 5: campo 3 (RELATORIO): texto de 501 caracteres, a coluna guarda até 500"},
        // A ";" between quotes is the report's: the line holds its 13 fields.
        {"a separator quoted, then an empty order", QString(boa).replace("\"T\";\"1\"", "\"T;U\";\"\""),
         "linha 5: campo 4 (N_ORDEM): vazio"},
    };
    AbrePara(2);
    for (const Caso& c : casos) {
        const QString arquivo = Escreve("ruim.txt", {kCabecalho, boa, boa, boa, c.linha5});
        dialogs.clear();
        dialogs.answerYes().answerOpenFile(arquivo);
        const QString erro = TextoDaExcecao([&] { w->Button206Click(); });
        EXPECT_TRUE(erro.contains(c.motivo)) << c.nome << ": " << erro.toStdString();
        EXPECT_EQ(Linhas(2), kUsuario2) << c.nome;
        // A Firebird generator is not wound back by a rollback. A value still at 21 therefore
        // means no key was drawn, so the refusal came before any insert.
        EXPECT_EQ(Generator("AA004_01USUAR_ASSPAD"), 21) << c.nome;
    }
    // A file that cannot be opened says so.
    dialogs.clear();
    dialogs.answerYes().answerOpenFile(Rotinasgerais::PastaExportaTxt() + "/nao_existe.txt");
    // Unlike a bad line, this ends in a message and not in an exception, so no capture is needed.
    w->Button206Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"arquivo [" + Rotinasgerais::PastaExportaTxt() + "/nao_existe.txt] não pode ser aberto"});
    EXPECT_EQ(Linhas(2), kUsuario2);
}

// A last line without its end (LF or CR LF ends before it) is stored as the
// others and named in the closing word; a NUL in a line refuses the file,
// naming the line, and the rows stay as they were.
TEST_F(ReportSignatures, ACutLastLineIsStoredAndNamedAndANulChangesNothing) {
    const QString linha2 = "\"1\";\"2\";\"T\";\"1\";\"31\";\"\";\"a.bmp\";\"1\";\"2\";\"3\";\"4\";\"0\";\"\"";
    const QString linha3 = "\"2\";\"2\";\"U\";\"2\";\"7\";\"\";\"b.bmp\";\"5\";\"6\";\"7\";\"8\";\"1\";\"\"";
    const QString arquivo = Rotinasgerais::PastaExportaTxt() + "/cortado.txt";
    const QString importados = "registros importados de \n" + arquivo;
    const QString cortada = "\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado";
    // Both lines as stored, the cut one included, under user 2 and with the empty CONTROLE as
    // NULL.
    const QStringList ambas{"2|T|1|31|a.bmp|1|2|3|4|0|-999", "2|U|2|7|b.bmp|5|6|7|8|1|-999"};
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString mensagem;  // empty: refused with erro
        QString erro;
    };
    // The NUL is built with QChar(0) because it would end a C string literal. Its position counts
    // from 1: five fields of four characters make 20, the empty picture field brings 23, the
    // opening quote is 24, "b" is 25 and the NUL is 26.
    const Caso casos[] = {
        {"LF ends, the last cut", (QString(kCabecalho) + "\n" + linha2 + "\n" + linha3).toLatin1(), importados + cortada,
         {}},
        {"CR LF ends, the last cut", (QString(kCabecalho) + "\r\n" + linha2 + "\r\n" + linha3).toLatin1(),
         importados + cortada, {}},
        {"a NUL in a picture path",
         (QString(kCabecalho) + "\r\n" + linha2 + "\r\n" + QString(linha3).replace("b.bmp", QString("b") + QChar(0) + ".bmp") +
          "\r\n")
             .toLatin1(),
         {}, "arquivo " + arquivo + " recusado, nada foi importado:\nlinha 3: byte NUL na posição 26"},
    };
    AbrePara(2);
    QDir().mkpath(Rotinasgerais::PastaExportaTxt());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An accepted import replaces the rows, so each case starts again from the two seeded
        // ones; otherwise the refused case could not be compared with kUsuario2.
        Sql("DELETE FROM AA004_01USUAR_ASSPAD WHERE CODUSUARIO = 2");
        Linha(20, 2, "(31) ANTECIPAÇÃO - RESUMO", 1, "31", "'velha.bmp'", "11, 12, 13, 14, 0", "NULL");
        Linha(21, 2, "(7) TERMO - INÍCIO", 2, "7", "NULL", "21, 22, 23, 24, 1", "7");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // The QFile lives until the end of the loop pass, so it must be closed here for its
        // buffered bytes to reach the disk before the import reads them.
        f.close();
        dialogs.clear();
        dialogs.answerYes().answerOpenFile(arquivo);
        const QString erro = TextoDaExcecao([&] { w->Button206Click(); });
        if (c.erro.isEmpty()) {
            EXPECT_EQ(erro, "<nada lançado>");
            // Joining the messages also checks their number: a second one would add a "|" and
            // break the equality.
            EXPECT_EQ(dialogs.messages().join("|").toStdString(), c.mensagem.toStdString());
            EXPECT_EQ(Linhas(2), ambas);
        } else {
            EXPECT_EQ(erro.toStdString(), c.erro.toStdString());
            EXPECT_EQ(Linhas(2), kUsuario2);
        }
    }
}

}  // namespace
