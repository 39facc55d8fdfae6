// The NCM tool's maintenance window offscreen on its own NCM.GDB, opened
// from "Ajusta Banco de Dados": the access code of Zelmonte.cfg, the
// structure of a table, its indices, its generator, the foreign keys and
// the empty "Atualizar" page.

#include "NcmFixture.h"
#include "SaidasComDigitacao.h"
#include "fb/Query.h"
#include "tools/ncm/Ajustadbemp.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/PageControl.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using ncmteste::NcmFixture;

const QString kCodigo = QStringLiteral("Manut#1");

class NcmManutencao : public NcmFixture {
protected:
    void SetUp() override {
        EscreveConfiguracao(kCodigo);
        m = NovoModulo();
        m->AbreBancoDeDados();
        inicial = std::make_unique<zelmonte::TFrInicialZelmonte>();
        janela = std::make_unique<zelmonte::TFrAjustaDbEmp>();
        zelmonte::FrAjustaDbEmp = janela.get();
        janela->MostraModal = [this] {
            ++mostras;
            if (durante) durante();
            return 0;
        };
        dialogos.clear();
    }
    void TearDown() override {
        janela.reset();
        inicial.reset();
    }
    void EscreveConfiguracao(const QString& codigo) {
        QFile f(programa.file("Zelmonte.cfg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[PARAMETROS]\r\nSENHA_MANUTENCAO=" + codigo + "\r\n").toUtf8());
    }
    static QStringList Itens(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static void Seleciona(QListWidget* l, const QString& nome) {
        const auto achados = l->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << nome.toStdString();
        l->setCurrentItem(achados.first());
    }
    static QStringList Linha(QTableWidget* g, int linha) {
        QStringList r;
        for (int c = 0; c < g->columnCount(); ++c) r << (g->item(linha, c) ? g->item(linha, c)->text() : QString());
        return r;
    }
    static QStringList Coluna(fb::Query& q, const char* campo) {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << std::as_const(q).FieldByName(campo).AsString().trimmed();
        return r;
    }
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::TFrInicialZelmonte> inicial;
    std::unique_ptr<zelmonte::TFrAjustaDbEmp> janela;
    std::function<void()> durante;
    int mostras = 0;
};

TEST_F(NcmManutencao, OpensOnlyForTheWholeCodeOfItsSettingsFile) {
    const struct {
        const char* nome;
        bool responde;
        QString codigo;
        int mostras;
    } casos[] = {
        {"other letter case", true, "manut#1", 0},
        {"empty", true, "", 0},
        {"a part", true, "Manut#", 0},
        {"cancelled", false, "", 0},
        {"the code", true, kCodigo, 1},
    };
    for (const auto& c : casos) {
        if (c.responde) dialogos.answerPassword(c.codigo);
        else dialogos.cancelPassword();
        inicial->BitBtn3->click();
        EXPECT_EQ(mostras, c.mostras) << c.nome;
        EXPECT_TRUE(dialogos.messages().isEmpty()) << c.nome;
    }
    EXPECT_EQ(janela->LabelTitulo->text(), "Gerencia Banco de Dados da Empresa");
    EXPECT_EQ(janela->windowTitle(), "Gerencia Banco de Dados da Empresa");
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabTabelas);
    EXPECT_TRUE(Itens(janela->ListBox2).contains("A003_CAD_NCM"));
    EXPECT_EQ(Itens(janela->ListBox2).size(), 19);
    // The code is never shown.
    for (const auto& s : dialogos.shown()) {
        EXPECT_FALSE(s.text.contains(kCodigo));
        EXPECT_FALSE(s.defaultName.contains(kCodigo));
    }

    // Without the setting nothing is asked and the key is named.
    EscreveConfiguracao(QString());
    dialogos.clear();
    inicial->BitBtn3->click();
    EXPECT_EQ(mostras, 1);
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains("[PARAMETROS] SENHA_MANUTENCAO"));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

TEST_F(NcmManutencao, ShowsATablesStructureIndicesGeneratorAndForeignKeys) {
    m->EnviaComandoDb("INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)");
    m->EnviaComandoDb("INSERT INTO A001_SECOES VALUES (7, 'VII', 'PLASTICOS', 39, 40)");
    m->EnviaComandoDb("SET GENERATOR GEN_A001_SECOES TO 2");
    m->EnviaComandoDb("ALTER TABLE A0020_CAPITULOS ADD CONSTRAINT FK_CAPITULO_SECAO FOREIGN KEY (COD_SECAO) "
                      "REFERENCES A001_SECOES (CODIGO)");
    durante = [&] {
        // Structure and indices of a table of NCM.GDB.
        janela->Button1Click();
        Seleciona(janela->ListBox1, "A0020_CAPITULOS");
        janela->ListBox1DblClick();
        ASSERT_EQ(janela->StringGrid1->rowCount(), 4);
        EXPECT_EQ(Linha(janela->StringGrid1, 1), (QStringList{"CODIGO", "LONG", "4", "0", "8"}));
        EXPECT_EQ(Linha(janela->StringGrid1, 2), (QStringList{"COD_SECAO", "LONG", "4", "1", "8"}));
        EXPECT_EQ(Linha(janela->StringGrid1, 3), (QStringList{"DESCRICAO", "VARYING", "8000", "2", "37"}));
        const QStringList indices = Itens(janela->LBoxIndices);
        ASSERT_GE(indices.size(), 1);
        EXPECT_EQ(indices.first(), "<<<< Indices do arquivo >>>>");
        EXPECT_TRUE(indices.contains("Campos: CODIGO")) << indices.join('\n').toStdString();
        EXPECT_TRUE(indices.contains("Opções: ixPrimary,ixUnique"));
        EXPECT_TRUE(indices.contains("Campos: COD_SECAO")) << "the foreign key's index";

        // The foreign key under "Chaves Estrangeiras", not the primary keys.
        EXPECT_TRUE(Coluna(janela->qrChEstrang(), "RDB$CONSTRAINT_NAME").contains("FK_CAPITULO_SECAO"));
        EXPECT_EQ(Coluna(janela->qrChEstrang(), "RDB$CONSTRAINT_TYPE"), QStringList{"FOREIGN KEY"});
        EXPECT_FALSE(Coluna(janela->qrChPrim(), "RDB$CONSTRAINT_NAME").contains("FK_CAPITULO_SECAO"));
        EXPECT_TRUE(Coluna(janela->qrChPrim(), "RDB$RELATION_NAME").contains("A0020_CAPITULOS"));

        // The generator of the sections: read, proposed from the highest
        // key, set.
        Seleciona(janela->ListBox2, "A001_SECOES");
        janela->ListBox2DblClick();
        EXPECT_EQ(janela->LbNomeGen->text(), "GEN_A001_SECOES");
        EXPECT_EQ(janela->Edit2->text(), "2");
        EXPECT_EQ(janela->Edit1->text(), "7");
        EXPECT_EQ(janela->Edit3->text(), "7");
        janela->Button3Click();
        EXPECT_EQ(dialogos.messages().last(), "Novo valor do generator: 7");
        EXPECT_EQ(m->PegaGenProcedure("A001_SECOES"), 8);

        // "Ajusta&r" has no steps on this database: it closes as confirmed.
        janela->BitBtnAjustar->click();
        EXPECT_EQ(janela->result(), QDialog::Accepted);
    };
    dialogos.answerPassword(kCodigo);
    inicial->BitBtn3->click();
    EXPECT_EQ(mostras, 1);
    EXPECT_EQ(dialogos.messages(), QStringList{"Novo valor do generator: 7"});
    EXPECT_EQ(janela->BitBtnAjustar->text(), "Ajusta&r");
    EXPECT_EQ(janela->BitBtnCancelar->text(), "&Cancelar");
}

TEST_F(NcmManutencao, TypedSqlAndScriptsRunOnNcmGdbAndAreCommitted) {
    const auto banco = [this](const QString& sql) {
        auto db = ConexaoDireta();
        return Linhas(*db, sql);
    };
    durante = [&] {
        // No table chosen: "Cria" and "Atualiza Generator" ask for one.
        janela->Button4Click();
        janela->Button3Click();
        EXPECT_EQ(dialogos.messages(),
                  (QStringList{"dê duplo clique na tabela ao lado", "dê duplo clique na tabela ao lado"}));
        // A script with a blank line: the blank is skipped, every line runs.
        dialogos.clear();
        janela->Memo2->setPlainText("INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS', 1, 5)\n\n"
                                    "INSERT INTO A001_SECOES VALUES (2, 'II', 'VEGETAIS', 6, 14);");
        janela->BitBtn14Click();
        EXPECT_EQ(dialogos.messages(), QStringList{"ok, comandos executados"});
        // "Executar": the typed command is committed once it ran.
        janela->Memo1->setPlainText("UPDATE A001_SECOES SET ABREVIADO = 'X' WHERE CODIGO = 2");
        janela->BitBtn10Click();
        // Seen from a connection of the test's own: committed.
        EXPECT_EQ(banco("SELECT CODIGO, ABREVIADO FROM A001_SECOES ORDER BY CODIGO"), (QStringList{"1|I", "2|X"}));
    };
    dialogos.answerPassword(kCodigo);
    inicial->BitBtn3->click();
    EXPECT_EQ(mostras, 1);
}

}  // namespace

// The window as its buttons read: the captions with their accelerators,
// no query builder and no dropping of a table with its generator and
// procedure (this tool's window gives neither), and Alt+M on the tables
// page lists the tables.
// The SQL text and the script typed are asked for at every way out, the
// main window's close among them; "Sim" runs their "Salvar".
TEST_F(NcmManutencao, EveryWayOutOfATypedTextAsksAndSimRunsItsSave) {
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    QStringList vistos;
    int n = 0;
    for (const saidasdigitadas::PainelAchado& a : saidasdigitadas::Paineis(*janela)) {
        SCOPED_TRACE(a.salva->objectName().toStdString());
        vistos << a.salva->objectName();
        saidasdigitadas::VerificaPainelDeArquivo(*janela, inicial.get(), a,
                                                 arquivos.filePath(QStringLiteral("t%1").arg(++n)), true);
    }
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{"BitBtn13", "BitBtn9"}));
}

TEST_F(NcmManutencao, TheButtonsCarryTheirAcceleratorsAndTheBuilderAndTheTripleDropAreNotOffered) {
    const struct {
        QPushButton* botao;
        const char* legenda;
    } casos[] = {
        {janela->Button1, "&Mostrar"},  {janela->BitBtn3, "Excluir"},          {janela->Button2, "&Mostrar"},
        {janela->BitBtn4, "&Excluir"},  {janela->BitBtn5, "&Alterar"},         {janela->Button5, "&Mostrar"},
        {janela->BitBtn9, "&Salvar"},   {janela->BitBtn8, "&Abrir"},           {janela->ButtonAbreDados, "&Abre"},
        {janela->BitBtnAjustar, "Ajusta&r"}, {janela->BitBtnCancelar, "&Cancelar"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.botao->text().toStdString(), c.legenda);
    EXPECT_TRUE(janela->ButtonMontaSql->isHidden());
    EXPECT_TRUE(janela->BitBtn15->isHidden());
    EXPECT_FALSE(janela->BitBtn3->isHidden()) << "the plain drop stays";

    // The keyboard path: the window shown, Alt+M on the tables page.
    janela->PageControl2->setActivePage(janela->TabTabelas);
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    EXPECT_FALSE(janela->ButtonMontaSql->isVisible());
    EXPECT_EQ(janela->ListBox1->count(), 0);
    QTest::keyClick(janela.get(), Qt::Key_M, Qt::AltModifier);
    // A button pressed by its accelerator clicks after its brief press.
    for (int i = 0; i < 40 && janela->ListBox1->count() == 0; ++i) QTest::qWait(25);
    EXPECT_TRUE(Itens(janela->ListBox1).contains("A003_CAD_NCM"));
    janela->hide();
}
