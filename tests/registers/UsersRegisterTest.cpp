// The users page: writes without a question, the signature picture stored
// in the row, the planned-report rows of a new or altered user, the picker.

#include "RegisterFixture.h"

#include "records/Geralbrevanton.h"
#include "db/application/PreencheTabelasApl.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Works the users page through its buttons and boxes, or directly through its operation and save
// calls, and checks the user row, the planned-report rows and the images folder. A save writes the
// user first and then adds a row for each catalogue report that user still lacks, with the
// signature settings the user has at that moment. The catalogue is a replaceable source shared
// through PreencheTabelasApl, so SetUp installs one of two reports and TearDown puts the former
// one back. Tests that need existing users insert them before the page is prepared.
class UsersRegister : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // Each entry gives a prefix, an order number and a text, which end up in PREFIXO, N_ORDEM
        // and RELATORIO. The call returns the former source, kept for TearDown.
        anterior = PreencheTabelasApl::DefineCatalogoRelatorios([] {
            return std::vector<PreencheTabelasApl::EntradaRelatorio>{{"31", 1, "(31) ANTECIPAÇÃO - RESUMO"},
                                                                     {"7", 2, "(7) TERMO - INÍCIO"}};
        });
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        // The window goes first, while the test's catalogue and the base fixture are still in
        // place.
        w.reset();
        PreencheTabelasApl::DefineCatalogoRelatorios(anterior);
        RegisterTest::TearDown();
    }
    registros::CadastroPagina& P() { return *w->PaginaUsuarios; }
    QLineEdit* E(const char* coluna) { return P().Edit(QString::fromLatin1(coluna)); }
    // Writes a picture of one colour in the test's own folder, not in the images folder. A second
    // call with the same name overwrites the first file.
    QString Figura(const QString& nome, QColor cor, QSize tamanho = QSize(40, 20)) {
        QImage img(tamanho, QImage::Format_RGB32);
        img.fill(cor);
        const QString caminho = origem.file(nome);
        img.save(caminho);
        return caminho;
    }

    PreencheTabelasApl::FonteCatalogo anterior;
    std::unique_ptr<TFrCadastrosApl> w;
    testsupport::TempFolder origem;
};

TEST_F(UsersRegister, AddWritesAtOnceWithTheDefaultSettingsAndCreatesThePlannedReports) {
    w->PreparaTelaUsuarios(QString());
    w->findChild<QPushButton*>("Button64")->click();
    EXPECT_EQ(P().RotuloOperacao->text(), "ADICIONA");
    EXPECT_EQ(E("LARGURA_ASSINA")->text(), "80");
    EXPECT_EQ(E("ALTURA_ASSINA")->text(), "30");
    EXPECT_EQ(E("POS_TOPO_ASSINA")->text(), "3");
    EXPECT_EQ(E("POS_ESQ_ASSINA")->text(), "424");
    // The stretch box is disabled and changes only through CheckBox5, which is why the test clicks
    // that instead of typing a 1.
    EXPECT_EQ(E("STRETCH_ASSINA")->text(), "0");
    EXPECT_FALSE(E("STRETCH_ASSINA")->isEnabled());
    E("NOME")->setText("MARIA D'ÁVILA");
    E("FUNCAO")->setText("AUDITORA");
    E("CADASTRO")->setText("5566");
    w->CheckBox5->click();  // ATRIBUI STRETCH
    EXPECT_EQ(E("STRETCH_ASSINA")->text(), "1");
    P().Salva();  // no question: an unexpected one would fail the test
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The generator's current value is the code the save has just given to the new user.
    const int codigo = Generator("AA002_CADUSUARIOS");
    const QString u = QStringLiteral("SELECT * FROM AA002_CADUSUARIOS WHERE CODIGO = %1").arg(codigo);
    EXPECT_EQ(Valor(u, "NOME"), "MARIA D'ÁVILA");
    EXPECT_EQ(Valor(u, "CADASTRO"), "5566");
    // Joined in one text, so a single comparison shows all five settings if one is wrong.
    EXPECT_EQ(Valor(u, "LARGURA_ASSINA") + "," + Valor(u, "ALTURA_ASSINA") + "," + Valor(u, "POS_TOPO_ASSINA") + "," +
                  Valor(u, "POS_ESQ_ASSINA") + "," + Valor(u, "STRETCH_ASSINA"),
              "80,30,3,424,1");

    const QString r = QStringLiteral("SELECT * FROM AA004_01USUAR_ASSPAD WHERE CODUSUARIO = %1 ORDER BY CODIGO").arg(codigo);
    EXPECT_EQ(Coluna(r, "PREFIXO"), (QStringList{"31", "7"}));
    EXPECT_EQ(Coluna(r, "N_ORDEM"), (QStringList{"1", "2"}));
    EXPECT_EQ(Coluna(r, "RELATORIO"), (QStringList{"(31) ANTECIPAÇÃO - RESUMO", "(7) TERMO - INÍCIO"}));
    // The report rows take the user's own settings, 80 wide and 424 from the left, with the
    // stretch set by the click above.
    EXPECT_EQ(Coluna(r, "LARGURA_ASSINA"), (QStringList{"80", "80"}));
    EXPECT_EQ(Coluna(r, "POS_ESQ_ASSINA"), (QStringList{"424", "424"}));
    EXPECT_EQ(Coluna(r, "STRETCH_ASSINA"), (QStringList{"1", "1"}));

    // An alteration adds no second set; a report added to the catalogue
    // later gets its row then.
    PreencheTabelasApl::DefineCatalogoRelatorios([] {
        return std::vector<PreencheTabelasApl::EntradaRelatorio>{
            {"31", 1, "(31) ANTECIPAÇÃO - RESUMO"}, {"7", 2, "(7) TERMO - INÍCIO"}, {"40", 3, "(40) NOVO"}};
    });
    w->findChild<QPushButton*>("Button65")->click();
    EXPECT_EQ(P().RotuloOperacao->text(), "ALTERA DADOS");
    // These defaults are not those of an inclusion: the width goes from 80 to 100 and the left
    // position from 424 to 750.
    w->findChild<QPushButton*>("Button214")->click();  // Valores Padrão
    P().Salva();
    EXPECT_EQ(Valor(u, "LARGURA_ASSINA") + "," + Valor(u, "ALTURA_ASSINA") + "," + Valor(u, "POS_TOPO_ASSINA") + "," +
                  Valor(u, "POS_ESQ_ASSINA"),
              "100,45,25,750");
    EXPECT_EQ(Coluna(r, "PREFIXO"), (QStringList{"31", "7", "40"}));
    // Reports 31 and 7 keep the 80 they were created with; only the new 40 takes the altered
    // user's 100.
    EXPECT_EQ(Coluna(r, "LARGURA_ASSINA"), (QStringList{"80", "80", "100"}));  // existing rows unchanged
}

TEST_F(UsersRegister, APlannedReportMissingFromTheCatalogueIsRefusedWithItsText) {
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (3, 'ANA', 'AGENTE')");
    // The catalogue holds 31 and 7 only, so prefix 99 is not found and the call throws before
    // writing a row.
    EXPECT_EQ(TextoDaExcecao([&] { w->InsereRelatorioPrevisto("3", "99"); }),
              "ERRO ROTINA TFrCadastrosApl::InsereRelatorioPrevisto( AnsiString, AnsiString ): PrefixoRelat (99) "
              "não localizado");
    EXPECT_EQ(Conta("AA004_01USUAR_ASSPAD"), 0);
}

TEST_F(UsersRegister, TheLoadedSignatureIsCopiedToTheImagesFolderAndStoredAsABitmap) {
    const QString escolhida = Figura("assina.png", Qt::red);
    w->PreparaTelaUsuarios(QString());
    // Operation 1 opens an inclusion, the same one the add button starts.
    P().Operacao(1);
    dialogs.answerOpenFile(escolhida);
    w->Button52Click();
    EXPECT_EQ(dialogs.shown().first().folder, Geralbrevanton::PastaImagens());
    // Only the file name is kept in the box; the folder is added again when the picture is looked
    // for.
    EXPECT_EQ(E("PATH_ASSINA")->text(), "assina.png");
    const QString naPasta = Geralbrevanton::PastaImagens() + "/assina.png";
    EXPECT_TRUE(QFile::exists(naPasta));
    E("NOME")->setText("JOSE");
    E("FUNCAO")->setText("AUDITOR");
    P().Salva();

    // The picker hands the user back with the stored picture.
    QTimer::singleShot(0, w.get(), [&] {
        // The timer is set before SelecionaUsuario because that call does not return until a row
        // is picked. The double click therefore happens inside its event loop.
        w->DBGrid11->setCurrentIndex(w->DBGrid11->model()->index(0, 1));
        emit w->DBGrid11->doubleClicked(w->DBGrid11->currentIndex());
    });
    QTimer::singleShot(3000, w.get(), [&] { w->done(2); });  // never waits for a user
    const TInfUsuario u = w->SelecionaUsuario();
    EXPECT_TRUE(u.ok);
    EXPECT_EQ(u.NOME, "JOSE");
    EXPECT_EQ(u.PATH_ASSINA, "assina.png");
    // The assert is fatal because the size and pixel of a null picture would say nothing useful.
    ASSERT_FALSE(u.FotoAssina.isNull());
    EXPECT_EQ(u.FotoAssina.size(), QSize(40, 20));
    // The point lies well inside the 40 by 20 picture of a single colour, and a bitmap keeps the
    // red exactly.
    EXPECT_EQ(QColor(u.FotoAssina.pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(w->DBGrid11->dataSource(), nullptr);

    // A file of that name already in the folder stays as it was.
    const QString outra = Figura("assina.png", Qt::blue);
    // The blue picture has the same file name but lies in the test's own folder, so choosing it
    // would have to overwrite the red copy to change anything.
    dialogs.answerOpenFile(outra);
    w->Button52Click();
    // Read again from disk, so the check sees the file itself and not a picture the window may
    // still hold.
    QImage ficou(naPasta);
    EXPECT_EQ(QColor(ficou.pixel(5, 5)), QColor(Qt::red));
}

TEST_F(UsersRegister, ShowingARowWhosePictureIsMissingSaysSoAndClearsTheArea) {
    // The row names a file that was never put in the images folder, while the second user names
    // none. Only the first may bring a message.
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, PATH_ASSINA) VALUES (1, 'ANA', 'AGENTE', 'sumiu.bmp')");
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (2, 'BIA', 'AGENTE')");
    w->PreparaTelaUsuarios(QString());
    P().Operacao(4);
    EXPECT_EQ(dialogs.messages(), QStringList{"arquivo foto não encontrado \n( " + Geralbrevanton::PastaImagens() +
                                              "/sumiu.bmp )"});
    EXPECT_TRUE(w->ImageAssina->pixmap().isNull());
    // Operation 4 only shows the row: there is nothing to confirm, and the remaining button reads
    // "Volta" instead of "Desiste".
    EXPECT_FALSE(P().BotaoOk->isVisibleTo(w.get()));
    EXPECT_EQ(P().BotaoDesiste->text(), "Volta");
    // Record numbers start at 1, so this is BIA, the user without a picture.
    P().Tabela()->setRecNo(2);
    dialogs.clear();
    P().Operacao(2);  // no picture named: no message
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(P().BotaoDesiste->text(), "Desiste");
}

TEST_F(UsersRegister, DeletingAUserIsNeverRefusedAndLeavesItsSignatureRows) {
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (1, 'ANA', 'AGENTE')");
    // Creates one row for each of the two catalogue reports, so there is something for the
    // deletion to leave behind.
    w->InsereRelatoriosPrevistos("1");
    ASSERT_EQ(Conta("AA004_01USUAR_ASSPAD"), 2);
    w->PreparaTelaUsuarios(QString());
    P().Operacao(3);
    // No answer is queued: the deletion, like the other saves of this page, asks nothing.
    P().Salva();
    EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 0);
    EXPECT_EQ(Conta("AA004_01USUAR_ASSPAD"), 2);
}

TEST_F(UsersRegister, ANameLeftEmptyFailsTheSaveWithThePagesPrefix) {
    w->PreparaTelaUsuarios(QString());
    P().Operacao(1);
    // The function is filled so that the name is the only thing missing when the save fails.
    E("FUNCAO")->setText("AUDITOR");
    const QString erro = TextoDaExcecao([&] { P().Salva(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA FrCadastrosApl::BitBtn72: ")) << erro.toStdString();
    // The panel stays open after the failure, so the name can still be typed and the save
    // repeated.
    EXPECT_TRUE(P().Painel->isVisibleTo(w.get()));
    EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 0);
}

}  // namespace

// "Importa da Os" and the signature launchers are enabled; "&Adiciona" puts
// the focus on CADASTRO, "Altera" on NOME.
TEST_F(UsersRegister, TheLaunchersAreEnabledAndAddFocusesTheRegistrationNumber) {
    for (const auto& [nome, ativo] : {std::pair{"Button131", true}, std::pair{"Button207", true},
                                      std::pair{"Button192", true}}) {
        auto* b = w->findChild<QPushButton*>(nome);
        // Fatal, because the lines below use the pointer.
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_EQ(b->isEnabled(), ativo) << nome;
        EXPECT_FALSE(b->text().isEmpty()) << nome;
    }
    EXPECT_EQ(w->findChild<QPushButton*>("Button131")->text(), "Importa da Os");

    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (1, 'ANA', 'AUDITORA')");
    w->PreparaTelaUsuarios(QString());
    w->show();
    w->activateWindow();
    // Qt reports a focus widget only for the active window, so the test waits for activation
    // before pressing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->findChild<QPushButton*>("Button64")->click();
    EXPECT_EQ(QApplication::focusWidget(), E("CADASTRO"));
    // The inclusion is given up first, so that the alteration starts from a closed panel and sets
    // the focus itself.
    P().Desiste();
    w->findChild<QPushButton*>("Button65")->click();
    EXPECT_EQ(QApplication::focusWidget(), E("NOME"));
}
