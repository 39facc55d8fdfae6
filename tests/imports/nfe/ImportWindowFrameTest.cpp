// The frame of the import window: its entry, the main page's buttons, the
// hidden tabs, Esc, and the way another file adds a page.

#include "ImportWindowFixture.h"

#include "db/xmlstore/VarDbImpXML2.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using xmlteste::JanelaImportacao;

namespace {

TEST(ImportWindowEntry, RefusesIncompleteSettingsAndShowsNothing) {
    JanelaImportacao t;
    VarDbImpXML2.Usuario.clear();
    try {
        t.janela->Execute();
        FAIL() << "no error raised";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("ERRO ROTINA TFrIniDllXmlNfe2::Execute\n\nclasse VarDbImpXML2 não está pronta"));
    }
    EXPECT_FALSE(t.janela->isVisible());
    EXPECT_FALSE(t.armazem.xml->BancoConectado());
}

TEST(ImportWindowEntry, StoreThatDoesNotOpenKeepsTheWindowHidden) {
    JanelaImportacao t;
    // A folder that does not exist: the store cannot be created there.
    VarDbImpXML2.Diretorio = t.armazem.pasta.file(QStringLiteral("sumiu/mais"));
    t.janela->Execute();  // returns without the modal show
    EXPECT_FALSE(t.janela->isVisible());
    ASSERT_FALSE(t.dialogos().messages().isEmpty());
    EXPECT_TRUE(t.dialogos().messages().first().startsWith(QStringLiteral("erro rotina Tdmxmlfb2::AbreBancoDeDados: ")))
        << t.dialogos().messages().first().toStdString();
}

TEST(ImportWindowEntry, PreparesHeadingStatusBarAndMainPage) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    w.MostraPagina(w.TabSheet2);
    ASSERT_TRUE(w.Prepara());
    EXPECT_TRUE(t.armazem.xml->BancoConectado());
    EXPECT_EQ(w.LabelTitulo->text(), QStringLiteral("   AUDITORIA 12/2026 - MERCADO BOM LTDA"));
    EXPECT_EQ(w.PainelBanco->text(), t.armazem.xml->PathCompletoBanco());
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet1);
    EXPECT_FALSE(w.Paginas()->tabBar()->isVisible());
    EXPECT_FALSE(w.Paginas()->TabsVisible());
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral(", Versão de "))) << w.windowTitle().toStdString();
}

// The fourteen buttons of the main page: caption, and whether this window
// serves them (the single note and the ICMS tags have no action; the query,
// export and name pages come from another file).
TEST(ImportWindowMainPage, FourteenButtonsWithCaptionsAndState) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    struct Caso {
        const char* nome;
        const char* texto;
        bool habilitado;
    };
    const Caso casos[] = {
        {"Button3", "Importa XML´s (pasta)", true},
        {"Button5", "Importa XML´s (um)", false},
        {"Button10", "Consultas", true},
        {"Button34", "EXPORTA DADOS", true},
        {"Button6", "ver schema NF'e", true},
        {"Button2", "Monta campos xml icms", false},
        {"BitBtn20", "&Retornar", true},
        {"Button12", "Exvazia tabelas xmls", true},
        {"Button23", "Exclui Tabelas Xmls", true},
        {"Button24", "ver tabelas xmls", true},
        {"Button27", "Nome do Banco De Dados", true},
        {"Button58", "Nomes das tabelas XML´s", true},
        {"Button85", "Verifica XML´s não Importados", true},
        {"Button72", "IMPORTA TEXTOS dos XMLs importados", true},
    };
    for (const Caso& c : casos) {
        QPushButton* b = w.BotaoPrincipal(QString::fromLatin1(c.nome));
        ASSERT_NE(b, nullptr) << c.nome;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.texto)) << c.nome;
        EXPECT_EQ(b->isEnabled(), c.habilitado) << c.nome;
        EXPECT_TRUE(b->isVisibleTo(&w)) << c.nome;
    }
    EXPECT_EQ(w.BotaoPrincipal(QStringLiteral("Button99")), nullptr);
}

TEST(ImportWindowMainPage, ImportButtonClearsThePageAndProposesADescription) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    w.ListBox1->addItem(QStringLiteral("/antiga"));
    w.ListBox2->addItem(QStringLiteral("/antiga"));
    w.Label6->setText(QStringLiteral("17"));
    w.Button7->setVisible(true);
    w.Button3->click();
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet2);
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_EQ(w.ListBox2->count(), 0);
    for (QLabel* l : {w.Label4, w.Label6, w.Label8, w.Label10, w.Label15, w.Label17})
        EXPECT_EQ(l->text(), QStringLiteral("0")) << l->objectName().toStdString();
    EXPECT_FALSE(w.Button7->isVisibleTo(&w));
    EXPECT_TRUE(w.BitBtn1->isVisibleTo(&w));
    EXPECT_TRUE(w.Button1->isVisibleTo(&w));
    EXPECT_TRUE(w.Edit1->text().startsWith(QStringLiteral("IMPORTADO EM "))) << w.Edit1->text().toStdString();
    EXPECT_TRUE(w.Edit1->text().contains(QStringLiteral(" as "))) << w.Edit1->text().toStdString();
}

// Esc presses the "&Retornar" of the page shown: the import page goes back
// to the main page, the main page closes the window, a hidden "&Retornar"
// (a run going on) does nothing.
TEST(ImportWindowKeys, EscapePressesTheReturnOfThePageShown) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    w.show();
    w.Button3->click();
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet1);

    w.Button3->click();
    w.BitBtn1->setVisible(false);
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet2) << "Esc left a page whose return is hidden";
    EXPECT_TRUE(w.isVisible());

    w.MostraPagina(w.TabSheet3);
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet1);

    w.FormKeyPress(QChar(27));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), int(QDialog::Rejected));
}

// Another file adds a page, connects a disabled main-page button to it and
// gives it a return that Esc presses.
TEST(ImportWindowFrame, AnotherFileAddsAPageAndConnectsAButton) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    auto* pagina = new QWidget;
    auto* lay = new QVBoxLayout(pagina);
    auto* volta = new QPushButton(QStringLiteral("&Retornar"), pagina);
    lay->addWidget(volta);
    QObject::connect(volta, &QPushButton::clicked, &w, [&w] { w.MostraPaginaPrincipal(); });
    w.AdicionaPagina(pagina, QStringLiteral("consultas"));
    w.DefineRetornar(volta);
    w.LigaBotaoPrincipal(QStringLiteral("Button10"), [&w, pagina] { w.MostraPagina(pagina); });
    EXPECT_FALSE(w.Paginas()->tabBar()->isVisible());

    ASSERT_TRUE(w.Button10->isEnabled());
    w.Button10->click();
    EXPECT_EQ(w.Paginas()->ActivePage(), pagina);
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet1);
    EXPECT_THROW(w.LigaBotaoPrincipal(QStringLiteral("Button99"), [] {}), std::logic_error);
}

// "ver schema NF'e": No opens nothing; Yes opens the layout file (found
// whatever its letter case) or names the missing file.
TEST(ImportWindowMainPage, SchemaViewOpensTheLayoutFileOrSaysItIsMissing) {
    JanelaImportacao t;
    QStringList abertos;
    Rotinasgerais::AbridorArquivo anterior =
        Rotinasgerais::DefineAbridorArquivo([&abertos](const QString& c) { abertos << c; });

    t.dialogos().answerNo();
    t.janela->Button6->click();
    EXPECT_TRUE(abertos.isEmpty());

    t.dialogos().answerYes();
    t.janela->Button6->click();
    const QString esperado = t.armazem.programa.file(QStringLiteral("leiauteNFe_v2.00.xml"));
    ASSERT_FALSE(t.dialogos().messages().isEmpty());
    EXPECT_EQ(t.dialogos().messages().last(),
              QStringLiteral("arquivo ") + QDir::toNativeSeparators(esperado) + QStringLiteral(" não encontrado"));
    EXPECT_TRUE(abertos.isEmpty());

    QFile f(t.armazem.programa.file(QStringLiteral("LEIAUTENFE_V2.00.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    t.dialogos().answerYes();
    t.janela->Button6->click();
    EXPECT_EQ(abertos, QStringList{QDir::toNativeSeparators(f.fileName())});
    EXPECT_EQ(t.dialogos().questions(),
              (QStringList{QStringLiteral("quer ver o schema formato do xml da NF-e?"),
                           QStringLiteral("quer ver o schema formato do xml da NF-e?"),
                           QStringLiteral("quer ver o schema formato do xml da NF-e?")}));
    Rotinasgerais::DefineAbridorArquivo(anterior);
}

}  // namespace
