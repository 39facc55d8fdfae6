// The loose signature profiles of the selected user and the listing of the
// user's additional signature sets, opened from the users page.

#include "ApplicationRegisters.h"
#include "GravacaoQueFalha.h"

#include "records/Geralbrevanton.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using registros::CadastroPagina;

namespace {

// The two users differ in each signature column, 11 to 14 with stretch 0 against 21 to 24 with
// stretch 1. A value taken from the wrong user or the wrong column therefore shows in the
// comparisons.
class LooseSignatures : public ApplicationRegisters {
protected:
    void SetUp() override {
        ApplicationRegisters::SetUp();
        Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
            "POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) VALUES (1, 'ANA', 'AUDITORA', 'ana.bmp', 11, 12, 13, 14, 0)");
        Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
            "POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) VALUES (2, 'BRUNO', 'AUDITOR', 'bruno.bmp', 21, 22, 23, 24, 1)");
    }
    CadastroPagina* p() { return w->PaginaUsuariosAssina; }
    // The users page on the user, then "Assinaturas Avulsas para Relatórios".
    void AbrePara(const char* codigo) {
        // The order matters: the button works on the user the grid stands on, so the page is
        // loaded and the row found before the click.
        w->PreparaTelaUsuarios(QString());
        VaiPara(w->DBGrid11, "CODIGO", QString::fromLatin1(codigo));
        w->findChild<QPushButton*>("Button207")->click();
    }
    QString Texto(const char* coluna) { return p()->Edit(QLatin1String(coluna))->text(); }
};

TEST_F(LooseSignatures, TheLauncherListsTheSelectedUsersProfilesAndANewOneStartsFromTheUsersSignature) {
    // Both profiles are for report 3 and differ in their user, so a listing that did not filter by
    // user would show 5 as well as 6.
    Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA) VALUES (5, 1, 3, 'x.bmp')");
    Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA) VALUES (6, 2, 3, 'y.bmp')");
    // The next profile saved gets 41, well apart from the codes 5 and 6 inserted by hand.
    Sql("SET GENERATOR GEN_AA003_01USUARIOS_ASS TO 40");
    AbrePara("2");
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab16")->ActivePage()->objectName(),
              "TabSheet16_2");
    EXPECT_EQ(Lista(w->DBGrid61, "CODIGO"), QStringList{"6"});
    EXPECT_EQ(w->GroupBoxUsuarioAssina->findChild<QLabel*>("LabelUsuarioNOME")->text(), "BRUNO");
    EXPECT_EQ(w->GroupBoxUsuarioAssina->findChild<QLabel*>("LabelUsuarioPOS_ESQ_ASSINA")->text(), "24");

    w->Button208Click();
    EXPECT_EQ(p()->RotuloOperacao->text(), "ADICIONA");
    // The new profile is filled from BRUNO's own record. CODRELATORIO stays empty because it has
    // no counterpart there and is for the user to give.
    EXPECT_EQ((QStringList{Texto("CODUSUARIO"), Texto("PATH_ASSINA"), Texto("LARGURA_ASSINA"), Texto("ALTURA_ASSINA"),
                           Texto("POS_TOPO_ASSINA"), Texto("POS_ESQ_ASSINA"), Texto("STRETCH_ASSINA"), Texto("CODRELATORIO")}),
              (QStringList{"2", "bruno.bmp", "21", "22", "23", "24", "1", ""}));
    // The owner comes from the page that opened the listing and cannot be changed in the panel.
    EXPECT_FALSE(p()->Edit("CODUSUARIO")->isEnabled());
    p()->Edit("CODRELATORIO")->setText("3");  // the same number as profile 6: allowed
    dialogs.answerYes();
    w->BitBtn149Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma ADICIONA. Confirma esta operação?"});
    // The columns are joined into one value to compare them at once. In SQL a null operand makes
    // the whole concatenation null, so a column left unwritten fails the test too.
    EXPECT_EQ(Valor("SELECT CODUSUARIO || '|' || CODRELATORIO || '|' || PATH_ASSINA || '|' || LARGURA_ASSINA || '|' || "
                    "POS_ESQ_ASSINA || '|' || STRETCH_ASSINA L FROM AA003_01USUARIOS_ASS WHERE CODIGO = 41",
                    "L"),
              "2|3|bruno.bmp|21|24|1");
    EXPECT_EQ(Lista(w->DBGrid61, "CODIGO"), (QStringList{"6", "41"}));

    // A No to the question writes nothing and hides the panel.
    VaiPara(w->DBGrid61, "CODIGO", "41");
    w->Button209Click();
    EXPECT_EQ(Texto("CODRELATORIO"), "3");
    // 99 is typed but refused with a No, so the stored width must still be the 21 copied from the
    // user.
    p()->Edit("LARGURA_ASSINA")->setText("99");
    dialogs.clear();
    dialogs.answerNo();
    w->BitBtn149Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma ALTERA DADOS. Confirma esta operação?"});
    EXPECT_FALSE(p()->Painel->isVisibleTo(p()));
    EXPECT_EQ(Valor("SELECT LARGURA_ASSINA FROM AA003_01USUARIOS_ASS WHERE CODIGO = 41", "LARGURA_ASSINA"), "21");

    // Yes writes it, and the grid stays on the row.
    w->Button209Click();
    // Typed again because Button209 opens the panel afresh from the row, where the width is still
    // 21.
    p()->Edit("LARGURA_ASSINA")->setText("99");
    dialogs.answerYes();
    w->BitBtn149Click();
    EXPECT_EQ(Valor("SELECT LARGURA_ASSINA FROM AA003_01USUARIOS_ASS WHERE CODIGO = 41", "LARGURA_ASSINA"), "99");
    EXPECT_EQ(p()->ChaveAtual(), "41");

    // "Ver" shows without a save button; "&Retornar" gives the query back.
    w->Button211Click();
    EXPECT_FALSE(p()->BotaoOk->isVisibleTo(p()));
    EXPECT_EQ(p()->BotaoDesiste->text(), "Volta");
    w->BitBtn150Click();
    // Leaving the page releases the grid's data and goes back to the users tab, the reverse of
    // what the launcher did.
    EXPECT_EQ(w->DBGrid61->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab16")->ActivePage()->objectName(),
              "TabSheet16_1");
}

TEST_F(LooseSignatures, CarregaTakesOnlyAPictureOfTheImagesFolderItself) {
    const QString pasta = Geralbrevanton::PastaImagens();
    ASSERT_TRUE(QDir(pasta).mkpath(QStringLiteral("sub")));
    // 20 by 10 is unlike the 177 by 57 of the stretched picture, so the sizes checked below tell
    // whether it was stretched.
    QImage figura(20, 10, QImage::Format_RGB32);
    figura.fill(Qt::black);
    ASSERT_TRUE(figura.save(pasta + "/sub/outra.png"));
    ASSERT_TRUE(figura.save(pasta + "/chancela.png"));
    AbrePara("1");
    w->Button208Click();

    // This path also begins with the pictures folder, so comparing the start of the path would
    // accept it. The file's own folder has to be the pictures folder.
    dialogs.answerOpenFile(pasta + "/sub/outra.png");
    w->Button212Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("So é possível carregar imagem-assinatura a partir da pasta ") + pasta});
    // After the refusal the field still has the path the new profile took from ANA.
    EXPECT_EQ(Texto("PATH_ASSINA"), "ana.bmp");

    dialogs.clear();
    dialogs.answerOpenFile(pasta + "/chancela.png");
    w->Button212Click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(Texto("PATH_ASSINA"), pasta + "/chancela.png");
    ASSERT_NE(w->ImageUsuarioAssina->pixmap().isNull(), true);
    // Stretching fills the whole area without keeping the proportions: a picture twice as wide as
    // high becomes one about three times as wide.
    EXPECT_EQ(w->ImageUsuarioAssina->pixmap().size(), QSize(177, 57));  // "Strech" ticked at start

    // "Strech" unticked: STRETCH_ASSINA 0 and the picture at its own size.
    w->CheckBox7->setChecked(false);
    // setChecked does not emit the clicked signal in Qt, so the handler is called by hand, after
    // the box has its new state.
    w->CheckBox7Click();
    EXPECT_EQ(Texto("STRETCH_ASSINA"), "0");
    EXPECT_EQ(w->ImageUsuarioAssina->pixmap().size(), QSize(20, 10));
    w->Button213Click();
    // Clearing empties both the path and the preview; a preview left behind would show a signature
    // that the record no longer names.
    EXPECT_EQ(Texto("PATH_ASSINA"), "");
    EXPECT_TRUE(w->ImageUsuarioAssina->pixmap().isNull());
}

TEST_F(LooseSignatures, ADoubleClickConfirmsTheWindowOnlyOnAProfile) {
    AbrePara("1");
    // Starts from a known result, so that the 1 expected further down can come from nothing but
    // the double click on a profile.
    w->setResult(0);
    w->DBGrid61DblClick();
    EXPECT_EQ(w->result(), 0);
    dialogs.clear();
    w->Button209Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});

    Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO) VALUES (5, 1, 3)");
    // The list was opened before the row was inserted, so it is prepared again to bring the new
    // profile in.
    w->PreparaTelaUsuariosAssina(QString());
    w->DBGrid61DblClick();
    EXPECT_EQ(w->result(), 1);
    EXPECT_EQ(p()->ChaveAtual(), "5");
}

TEST_F(LooseSignatures, TheAdditionalSetsAreListedWithTheirPlacementsPerReport) {
    Sql("INSERT INTO AA003_01USUAR_ASSCAB (CODIGO, CODUSUARIO, DESCRICAO) VALUES (7, 1, 'DUAS ASSINATURAS')");
    Sql("INSERT INTO AA003_01USUAR_ASSCAB (CODIGO, CODUSUARIO, DESCRICAO) VALUES (8, 2, 'OUTRO USUARIO')");
    // The placements of set 7 are inserted with N_ORDEM 2 before 1, so a listing in the order of
    // the codes would give 7 before 31. The third belongs to the other user's set and must not
    // appear.
    Sql("INSERT INTO AA003_02USUAR_ASSDET (CODIGO, COD_ASS_CAB, RELATORIO, N_ORDEM, PREFIXO) VALUES (1, 7, 'B', 2, '7')");
    Sql("INSERT INTO AA003_02USUAR_ASSDET (CODIGO, COD_ASS_CAB, RELATORIO, N_ORDEM, PREFIXO) VALUES (2, 7, 'A', 1, '31')");
    Sql("INSERT INTO AA003_02USUAR_ASSDET (CODIGO, COD_ASS_CAB, RELATORIO, N_ORDEM, PREFIXO) VALUES (3, 8, 'C', 1, '9')");
    w->PreparaTelaUsuarios(QString());
    VaiPara(w->DBGrid11, "CODIGO", "1");
    w->findChild<QPushButton*>("Button192")->click();
    auto* sets = w->findChild<ui::PageControl*>("PageControlTab16_4");
    EXPECT_EQ(sets->ActivePage()->objectName(), "TabSheet16_4_1");
    EXPECT_TRUE(sets->TabsVisible());
    EXPECT_EQ(Lista(w->DBGrid59, "DESCRICAO"), QStringList{"DUAS ASSINATURAS"});
    EXPECT_EQ(w->GroupBoxUsuarioAssAdicionais->findChild<QLabel*>("LabelUsuarioNOME")->text(), "ANA");
    // Both pages are for consultation here: adding, altering, deleting and viewing are disabled on
    // the sets and on their placements alike.
    for (CadastroPagina* pagina : {w->PaginaAssAdicionais, w->PaginaAssAdicionaisRelats})
        for (QPushButton* b : {pagina->BotaoAdiciona, pagina->BotaoAltera, pagina->BotaoExclui, pagina->BotaoVer})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    // A double click on a set opens its placements in the second tab; it does not end the window
    // as a double click on a profile does.
    w->DBGrid59DblClick();
    EXPECT_EQ(sets->ActivePage()->objectName(), "TabSheet16_4_2");
    EXPECT_EQ(Lista(w->DBGrid60, "PREFIXO"), (QStringList{"31", "7"}));  // by N_ORDEM
    // The two levels close from the inside out, and each button releases the data of its own grid.
    w->BitBtn143Click();
    EXPECT_EQ(w->DBGrid60->dataSource(), nullptr);
    EXPECT_EQ(sets->ActivePage()->objectName(), "TabSheet16_4_1");
    w->BitBtn142Click();
    EXPECT_EQ(w->DBGrid59->dataSource(), nullptr);
    EXPECT_EQ(dm->pool().Ocupados(), 0);  // the users grid reads its table, not a pooled query
}

TEST_F(LooseSignatures, ThePickerReturnsTheDoubleClickedProfileAndNothingFromAnEmptyGrid) {
    Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, LARGURA_ASSINA) "
        "VALUES (5, 2, 7, 'carimbo.bmp', 90)");
    struct Caso {
        const char* usuario;
        const char* esperado;  // loaded|CODIGO|CODRELATORIO|PATH_ASSINA|LARGURA_ASSINA
    } const casos[] = {{"2", "1|5|7|carimbo.bmp|90"}, {"1", "0|0|0||0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        // Runs in place of the modal loop. The picker opens on the users tab, so the user is
        // chosen first and the profiles are reached through the same button as in ordinary use.
        w->MostraModal = [this, &c] {
            EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab16")->ActivePage()->objectName(),
                      "TabSheet16_1");
            VaiPara(w->DBGrid11, "CODIGO", QString::fromLatin1(c.usuario));
            w->findChild<QPushButton*>("Button207")->click();
            w->DBGrid61DblClick();
            return w->result();
        };
        // Without the reset, the 1 left by the first case would still stand in the second, where
        // the double click on an empty grid sets nothing, and it would pass for a choice.
        w->setResult(0);
        const TInfUsuarioAssinatura a = w->SelecionaAssinatura();
        // With no profile the record comes back not ok, with zero numbers and an empty path, hence
        // the two bars together in "0|0|0||0".
        EXPECT_EQ(QStringList({a.ok ? "1" : "0", QString::number(a.CODIGO), QString::number(a.CODRELATORIO),
                               a.PATH_ASSINA, QString::number(a.LARGURA_ASSINA)})
                      .join('|'),
                  QString::fromLatin1(c.esperado));
        EXPECT_EQ(w->DBGrid61->dataSource(), nullptr);
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }
}

}  // namespace

namespace {

// "Carrega assinatura" copies the picture into the pictures folder before
// the user's record names it. On a folder that refuses the copy, it is said
// and the earlier picture stays named; with room, the copy is the picture
// byte for byte and the record names it.
TEST_F(LooseSignatures, ASignatureTheDiskRefusesToCopyIsSaidAndTheEarlierOneStays) {
    w->PreparaTelaUsuarios(QString());
    VaiPara(w->DBGrid11, "CODIGO", "1");
    QLineEdit* caminho = w->PaginaUsuarios->Edit("PATH_ASSINA");
    // Gives the field a known earlier value without saving the user, so what is checked below is
    // the field and not the record.
    caminho->setText("ana.bmp");
    const QString pasta = Geralbrevanton::PastaImagens();
    const QString escolhido = programa->file("nova_assinatura.png");
    QImage imagem(8, 4, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(escolhido, "PNG"));
    const QByteArray bytes = gravacaoquefalha::Conteudo(escolhido);
    const QString destino = QDir(pasta).filePath("nova_assinatura.png");
    {
        // The folder refuses writing for as long as this object lives. The braces end it before
        // the second attempt, which has to succeed in the same folder.
        gravacaoquefalha::PastaQueRecusa recusa(pasta);
        dialogs.clear();
        dialogs.answerOpenFile(escolhido);
        w->Button52Click();
    }
    ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join(" | ").toStdString();
    // The message must give the full destination in the system's own separators. The cause that
    // follows is not compared.
    EXPECT_TRUE(dialogs.messages().first().startsWith("Não foi possível gravar o arquivo " +
                                                      QDir::toNativeSeparators(destino) + ": "))
        << dialogs.messages().first().toStdString();
    EXPECT_TRUE(dialogs.messages().first().endsWith("A assinatura não foi carregada; a anterior continua."));
    EXPECT_EQ(caminho->text(), "ana.bmp");
    // A failed copy must leave nothing under the final name, not even part of the picture.
    EXPECT_FALSE(QFileInfo::exists(destino));

    dialogs.clear();
    dialogs.answerOpenFile(escolhido);
    w->Button52Click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    // The name alone is kept, without its folder, unlike a loose profile, which keeps the full
    // path.
    EXPECT_EQ(caminho->text(), "nova_assinatura.png");
    EXPECT_EQ(gravacaoquefalha::Conteudo(destino), bytes);
}

}  // namespace
