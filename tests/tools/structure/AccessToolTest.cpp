// The Access tool over a copy of fruit.mdb: opening by the connection text,
// the table choice and its accessors, the details of a table, the field
// choice and map, the INSERT texts and their files, and the CREATE TABLE
// text.

#include "PrancheloFixture.h"
#include "text/Cp1252.h"

#include "ini/IniFile.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace pranchelo;

namespace {

// Every window of the program on a folder of the test's own, with fruit.mdb
// copied into it.
struct Ferramenta : pranchelotest::Ambiente {
    Ferramenta() : banco(programa.file("fruit.mdb")) {
        QFile::copy(testsupport::fixturePath("access/fruit.mdb"), banco);
        QFile(banco).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
        j = FrDlgMsaccess;
    }
    // Runs the window with what the user does in place of the modal showing.
    bool Executa(const QString& arquivo, std::function<void()> usuario) {
        j->MostraModal = [this, usuario] {
            usuario();
            return j->result();
        };
        return j->Execute(arquivo);
    }
    // Opens the database with the preset boxes, answering Yes.
    void AbreSim() {
        dialogos.answerYes();
        j->BbAbrirConfPadrao->click();
    }
    void Seleciona(const QStringList& nomes) {
        j->ListBox1->clearSelection();
        for (const QString& n : nomes) j->ListBox1->findItems(n, Qt::MatchExactly).value(0)->setSelected(true);
    }
    // The table opened as a double-click on its line opens it.
    void Detalhes(const QString& nome) {
        j->ListBox1->setCurrentItem(j->ListBox1->findItems(nome, Qt::MatchExactly).value(0));
        j->ListBox1DblClick();
    }
    QString Ini() const { return IniArquivos->ReadString("BANCODADOS", "MSACCESS", "(nada)"); }
    static QStringList Linhas(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static QStringList Linha(const QTableWidget* t, int r) {
        QStringList c;
        for (int k = 0; k < t->columnCount(); ++k) c << (t->item(r, k) ? t->item(r, k)->text() : QString());
        return c;
    }

    JanelasPranchelo janelas;
    QString banco;
    TFrDlgMsaccess* j = nullptr;
};

const QStringList kTabelas{"Fruit", "Fruit Salad", "Veggie Salad", "Muffin/Bread", "Dried"};

QString Preset(const QString& banco, const QString& usuario, const QString& senha) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;User ID=" + usuario + ";Data Source=" + banco +
           ";Mode=Share Deny None;Extended Properties=\"\";Jet OLEDB:System database=\"\";"
           "Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=" + senha +
           ";Jet OLEDB:Engine Type=5;Jet OLEDB:Database Locking Mode=1;Jet OLEDB:Global Partial Bulk Ops=2;"
           "Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
           "Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
           "Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
           "Jet OLEDB:SFP=False";
}

TEST(AccessTool, PresetAndListedTextsAgreeAndNoLeavesTheConnectionClosed) {
    Ferramenta f;
    bool aberta = true;
    const bool confirmado = f.Executa(f.banco, [&] {
        const QString esperado = Preset(f.banco, "Admin", "\"\"");
        EXPECT_EQ(TFrDlgMsaccess::TextoConexao(f.j->ParametrosPreEstabelecidos()), esperado);
        EXPECT_EQ(TFrDlgMsaccess::TextoConexao(f.j->LinhasParametros()), esperado);
        EXPECT_EQ(f.j->AdoValores->rowCount(), 18);
        f.dialogos.answerNo();
        f.j->BbAbrirConfDefin->click();
        aberta = f.j->ConexaoAberta();
        f.j->BbCancelaDefin->click();
    });
    EXPECT_FALSE(confirmado);
    EXPECT_FALSE(aberta);
    EXPECT_EQ(f.dialogos.questions(), QStringList{Preset(f.banco, "Admin", "\"\"") + "?"});
    EXPECT_EQ(f.j->ListBox1->count(), 0);
    EXPECT_EQ(f.Ini(), f.banco);
    EXPECT_THROW(
        try { f.j->Tabela(0); } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "FrDlgMsaccess: banco de dados interbase desconectado");
            throw;
        },
        std::exception);
    EXPECT_THROW(f.j->NomeTabela(0), std::exception);
}

TEST(AccessTool, TheQuestionMasksThePasswordAndTheUserIsCarried) {
    Ferramenta f;
    f.Executa(f.banco, [&] {
        f.j->EdUsuario->setText("auditor");
        f.j->EdSenha->setText("segredo");
        f.j->BitBtn6->click();  // the list follows the boxes
        EXPECT_EQ(TFrDlgMsaccess::TextoConexao(f.j->LinhasParametros()), Preset(f.banco, "auditor", "segredo"));
        // The password row edits masked, the user row in clear.
        for (const auto& [linha, modo] : {std::pair{7, QLineEdit::Password}, std::pair{1, QLineEdit::Normal}}) {
            QTableWidgetItem* valor = f.j->AdoValores->item(linha, 1);
            f.j->AdoValores->openPersistentEditor(valor);
            auto* editor = qobject_cast<QLineEdit*>(f.j->AdoValores->indexWidget(f.j->AdoValores->indexFromItem(valor)));
            ASSERT_NE(editor, nullptr) << linha;
            EXPECT_EQ(editor->echoMode(), modo) << linha;
            f.j->AdoValores->closePersistentEditor(valor);
        }
        f.AbreSim();
        f.j->reject();
    });
    ASSERT_EQ(f.dialogos.questions().size(), 1);
    EXPECT_EQ(f.dialogos.questions()[0], Preset(f.banco, "auditor", "*******") + "?");
    // The library checks no password: the file opened all the same.
    EXPECT_TRUE(f.j->ConexaoAberta());
    EXPECT_EQ(f.Ini(), f.banco);
    // Nothing but the file is remembered.
    EXPECT_FALSE(pranchelotest::Le(IniArquivos->FileName()).contains("segredo"));
}

TEST(AccessTool, ConfirmingChoosesTablesAndCancellingKeepsThem) {
    Ferramenta f;
    QStringList listadas;
    QWidget* pagina = nullptr;
    EXPECT_TRUE(f.Executa(f.banco, [&] {
        f.AbreSim();
        listadas = Ferramenta::Linhas(f.j->ListBox1);
        pagina = f.j->PageControl1->currentWidget();
        // Without a selection the window says so and stays.
        f.j->ListBox1->clearSelection();
        f.j->BbConfirmar->click();
        EXPECT_EQ(f.dialogos.messages().value(0),
                  "Nenhuma tabela foi selecionada. Clique em [Cancela] ou selecione uma ou mais tabelas");
        f.Seleciona({"Muffin/Bread", "Fruit"});
        f.j->BbConfirmar->click();
    }));
    EXPECT_EQ(listadas, kTabelas);
    EXPECT_EQ(pagina, f.j->TsTabelas);
    EXPECT_EQ(f.j->Tabelas(), (QStringList{"Fruit", "Muffin/Bread"}));
    EXPECT_EQ(f.Ini(), f.banco);

    // The connection outlives the window: the chooser's reads.
    EXPECT_EQ(f.j->NomeTabela(1), "Muffin/Bread");
    msaccess::Tabela* t = f.j->Tabela(1);
    EXPECT_EQ(t->TableName(), "Muffin/Bread");
    EXPECT_EQ(t->RecordCount(), 13);
    EXPECT_EQ(f.j->Tabela(0)->FieldDefinitions().size(), 11u);
    for (int fora : {2, -1}) {
        try {
            f.j->Tabela(fora);
            ADD_FAILURE() << fora;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "FrDlgMsaccess: indicador da tabela fora dos limites");
        }
    }

    // Cancelling (the button, then Esc) returns false and keeps the choice;
    // the file box is remembered anyway.
    const QString outro = f.programa.file("outro.mdb");
    EXPECT_FALSE(f.Executa(outro, [&] {
        f.Seleciona({"Dried"});
        f.j->BbCancelar->click();
    }));
    EXPECT_EQ(f.Ini(), outro);
    EXPECT_FALSE(f.Executa(QString(), [&] {
        EXPECT_EQ(f.j->Edit1->text(), outro);
        f.Seleciona({"Dried"});
        QTest::keyClick(f.j->ListBox1, Qt::Key_Escape);
    }));
    EXPECT_EQ(f.j->Tabelas(), (QStringList{"Fruit", "Muffin/Bread"}));
}

TEST(AccessTool, AFailedOpenLeavesTheConnectionClosedAndTheListAsItWas) {
    // A missing file, and the sample cut short as a broken copy leaves it
    // (40,000 of its 606,208 bytes): its header is whole, its catalogue is
    // not there to read.
    Ferramenta f;
    const QString cortado = f.programa.file("cortado.mdb");
    {
        QFile origem(f.banco), destino(cortado);
        ASSERT_TRUE(origem.open(QIODevice::ReadOnly) && destino.open(QIODevice::WriteOnly));
        ASSERT_EQ(origem.size(), 606208);
        destino.write(origem.read(40000));
    }
    for (const QString& arquivo : {f.programa.file("falta.mdb"), cortado}) {
        SCOPED_TRACE(arquivo.toStdString());
        f.dialogos.clear();
        f.Executa(f.banco, [&] {
            f.AbreSim();
            f.j->Edit1->setText(arquivo);
            f.AbreSim();
            f.j->reject();
        });
        EXPECT_FALSE(f.j->ConexaoAberta());
        EXPECT_EQ(Ferramenta::Linhas(f.j->ListBox1), kTabelas);
        ASSERT_EQ(f.dialogos.messages().size(), 1);
        EXPECT_TRUE(f.dialogos.messages()[0].contains(QFileInfo(arquivo).fileName())) << f.dialogos.messages()[0];
    }
    EXPECT_TRUE(f.dialogos.messages()[0].contains("não pode ser lido")) << f.dialogos.messages()[0];
}

TEST(AccessTool, DetailsShowStructureIndexesAndRowsReadOnly) {
    Ferramenta f;
    f.Executa(f.banco, [&] {
        f.AbreSim();
        f.j->ListBox1->setCurrentItem(nullptr);
        f.j->ListBox1DblClick();
        EXPECT_EQ(f.dialogos.messages(), QStringList{"nenhuma linha selecionada"});
        f.Detalhes("Fruit");
        f.j->reject();
    });
    EXPECT_EQ(f.j->PageControl1->currentWidget(), f.j->TsDetalhes);
    QTableWidget* g = f.j->StringGrid1;
    ASSERT_EQ(g->rowCount(), 12);
    EXPECT_EQ(Ferramenta::Linha(g, 0), (QStringList{"Ordem", "Nome", "Tipo", "Tamanho", "Decimais"}));
    EXPECT_EQ(Ferramenta::Linha(g, 1), (QStringList{"1", "Fruit", "ftString", "50", ""}));
    EXPECT_EQ(Ferramenta::Linha(g, 2), (QStringList{"2", "Fiber", "ftInteger", "0", ""}));
    EXPECT_EQ(Ferramenta::Linha(g, 11), (QStringList{"11", "Vit E", "ftInteger", "0", ""}));
    EXPECT_EQ(Ferramenta::Linhas(f.j->LBoxIndices), QStringList{"<<<< Indices do arquivo >>>>"});

    QAbstractItemModel* m = f.j->DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 37);
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "Apple");
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);

    // A name with a slash.
    f.Detalhes("Muffin/Bread");
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(Ferramenta::Linha(g, 1).mid(2, 2), (QStringList{"ftString", "50"}));
    EXPECT_EQ(f.j->DBGrid1->model()->rowCount(), 13);
}

// The field choice on Fruit's first three fields, from a given state of
// both lists.
TEST(AccessTool, FieldChoiceMovesNamesWithoutDuplicates) {
    Ferramenta f;
    f.Executa(f.banco, [&] {
        f.AbreSim();
        f.j->reject();
    });
    // "Pega Campos" with no table open: nothing, no message.
    f.j->Button2->click();
    EXPECT_EQ(f.j->CamposDisponiveis(), QStringList{});
    EXPECT_TRUE(f.dialogos.messages().isEmpty());
    f.Detalhes("Fruit");

    struct Caso {
        const char* nome;
        QStringList disponiveis, escolhidos;
        int selecionada;  // in the available list, -1 none
        QPushButton* TFrDlgMsaccess::*botao;
        QStringList esperaDisponiveis, esperaEscolhidos;
        QString mensagem;
    };
    const QStringList tres{"Fruit", "Fiber", "Fat"};
    const Caso casos[] = {
        {"> moves the selected name", tres, {}, 1, &TFrDlgMsaccess::BitBtn18, {"Fruit", "Fat"}, {"Fiber"}, {}},
        {"> on a name already chosen", tres, {"Fiber"}, 1, &TFrDlgMsaccess::BitBtn18, tres, {"Fiber"}, {}},
        {"> without a selection", tres, {}, -1, &TFrDlgMsaccess::BitBtn18, tres, {},
         "antes, selecione um dos ítems à esquerda"},
        {"<<< returns only names not there", {"Fruit"}, {"Fat", "Fruit", "Sugar"}, -1, &TFrDlgMsaccess::BitBtn17,
         {"Fruit", "Fat", "Sugar"}, {}, {}},
        {">>> copies all", {"Fruit", "Fat"}, {"Sugar"}, -1, &TFrDlgMsaccess::BitBtn16, {"Fruit", "Fat"},
         {"Fruit", "Fat"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        f.dialogos.clear();
        f.j->ListBox2->clear();
        f.j->ListBox2->addItems(c.disponiveis);
        f.j->ListBox3->clear();
        f.j->ListBox3->addItems(c.escolhidos);
        f.j->ListBox2->setCurrentRow(c.selecionada);
        (f.j->*c.botao)->click();
        EXPECT_EQ(f.j->CamposDisponiveis(), c.esperaDisponiveis);
        EXPECT_EQ(f.j->CamposEscolhidos(), c.esperaEscolhidos);
        EXPECT_EQ(f.dialogos.messages().value(0), c.mensagem);
    }

    // "Pega Campos" on the open table, in order.
    f.j->Button2->click();
    ASSERT_EQ(f.j->CamposDisponiveis().size(), 11);
    EXPECT_EQ(f.j->CamposDisponiveis().mid(0, 4), (QStringList{"Fruit", "Fiber", "Fat", "Protien"}));

    // Up and down: the ends stay, the others swap.
    f.j->ListBox3->clear();
    f.j->ListBox3->addItems(tres);
    f.j->ListBox3->setCurrentRow(0);
    f.j->BitBtn21->click();
    EXPECT_EQ(f.j->CamposEscolhidos(), tres);
    f.j->BitBtn20->click();
    EXPECT_EQ(f.j->CamposEscolhidos(), (QStringList{"Fiber", "Fruit", "Fat"}));
    f.j->BitBtn20->click();
    f.j->BitBtn20->click();
    EXPECT_EQ(f.j->CamposEscolhidos(), (QStringList{"Fiber", "Fat", "Fruit"}));
    f.j->BitBtn21->click();
    EXPECT_EQ(f.j->CamposEscolhidos(), (QStringList{"Fiber", "Fruit", "Fat"}));
    f.dialogos.clear();
    f.j->ListBox3->setCurrentRow(-1);
    f.j->BitBtn20->click();
    EXPECT_EQ(f.dialogos.messages(), QStringList{"antes, selecione uma linha na lista abaixo"});

    // ">>>" at the top twice puts the fields twice in the map.
    f.j->BitBtn1->click();
    f.j->BitBtn1->click();
    EXPECT_EQ(f.j->LinhasMapa(), (QStringList{"Fiber=", "Fruit=", "Fat=", "Fiber=", "Fruit=", "Fat="}));
    EXPECT_EQ(f.j->PageControl4->currentWidget(), f.j->TsMapa);
}

TEST(AccessTool, InsertTextsFollowTheMapAndAreSaved) {
    Ferramenta f;
    f.Executa(f.banco, [&] {
        f.AbreSim();
        f.j->reject();
    });
    f.Detalhes("Fruit");
    f.j->ListBox3->addItems({"Fruit", "Sugar"});
    f.j->BitBtn1->click();
    f.j->campos->item(0, 1)->setText("NOME");

    f.dialogos.clear();
    f.j->BitBtn10->click();
    EXPECT_EQ(f.dialogos.messages(), QStringList{"indique o nome da tabela Destino"});
    EXPECT_TRUE(f.j->LinhasInsert().isEmpty());

    f.j->Edit2->setText("FRUTAS");
    f.j->BitBtn10->click();
    QStringList linhas = f.j->LinhasInsert();
    ASSERT_EQ(linhas.size(), 37);
    EXPECT_EQ(linhas[0], "INSERT INTO FRUTAS ( NOME, Sugar ) VALUES ( 'Apple', '12' );");
    EXPECT_EQ(f.j->PageControl4->currentWidget(), f.j->TsMapa);  // the step stays

    // Unmarked: the origins.
    f.j->CheckBox1->setChecked(false);
    f.j->BitBtn10->click();
    EXPECT_EQ(f.j->LinhasInsert().value(0), "INSERT INTO FRUTAS ( Fruit, Sugar ) VALUES ( 'Apple', '12' );");

    // An origin the table lacks ends the command with the layer's error.
    f.dialogos.clear();
    f.j->campos->item(1, 0)->setText("Peel");
    f.j->BitBtn10->click();
    EXPECT_TRUE(f.j->LinhasInsert().isEmpty());
    ASSERT_EQ(f.dialogos.messages().size(), 1);
    EXPECT_TRUE(f.dialogos.messages()[0].contains("Peel"));
    f.j->campos->item(1, 0)->setText("Sugar");
    f.j->BitBtn10->click();

    // "&Salvar": proposed in the program folder, CR LF after every line.
    const QString script = f.programa.file("saida/script.TXT");
    QDir().mkpath(f.programa.file("saida"));
    f.dialogos.answerSaveFile(script);
    f.j->BitBtn22->click();
    const auto& salvo = f.dialogos.shown().last();
    EXPECT_EQ(salvo.defaultName, "script_passa.TXT");
    EXPECT_EQ(salvo.folder, f.programa.path());
    EXPECT_EQ(salvo.filter, "ARQUIVOS TEXTOS (*.TXT);;TODOS OS ARQUIVOS (*.*)");
    const QByteArray bytes = pranchelotest::Le(script);
    EXPECT_TRUE(bytes.startsWith("INSERT INTO FRUTAS ( Fruit, Sugar ) VALUES ( 'Apple', '12' );\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 37);
    EXPECT_TRUE(bytes.endsWith(" );\r\n"));
    // The file dialog is given back as it was.
    EXPECT_TRUE(f.j->SaveDialog1.Filter.isEmpty());
}

// The INSERT texts shown in part (a line wider than the box holds) are not
// saved as shown: refused before a file is asked for.
TEST(AccessTool, InsertTextsShownInPartAreNotSaved) {
    Ferramenta f;
    ui::PoeTextoEditavel(f.j->Memo1, "INSERT INTO FRUTAS ( NOME ) VALUES ( '" + QString(70000, 'k') + "' );");
    ASSERT_FALSE(ui::TextoInteiro(f.j->Memo1));
    const QString script = f.programa.file("script.TXT");
    f.dialogos.clear();
    f.dialogos.answerSaveFile(script);
    f.j->BitBtn22->click();
    EXPECT_EQ(f.dialogos.messages(), QStringList{ui::RecusaTextoCortado("gravado")});
    EXPECT_EQ(f.dialogos.pendingAnswers(), 1) << "no file asked for";
    EXPECT_FALSE(QFileInfo::exists(script));
}

// Access keeps its text in Unicode: a character the Windows code page lacks
// is named, with its line, and nothing written, in the INSERT script and the
// working file.
TEST(AccessTool, SavedTextsNameTheCharacterTheCodePageLacksAndWriteNothing) {
    Ferramenta f;
    const struct {
        const char* botao;
        std::function<void()> prepara;
        int linha;  // the first line holding one
        QString texto;
    } casos[] = {
        {"BitBtn22",
         [&] {
             f.j->Memo1->setPlainText("INSERT INTO FRUTAS ( Fruit ) VALUES ( 'Kiwi' );\n"
                                      "INSERT INTO FRUTAS ( Fruit ) VALUES ( 'Ω berry' );");
         },
         2, "INSERT INTO FRUTAS ( Fruit ) VALUES ( 'Ω berry' );"},
        {"BitBtn23", [&] { f.j->ListBox2->addItem("Peso→kg"); }, 1, "02Peso→kg"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        f.dialogos.clear();
        c.prepara();
        const QString arquivo = f.programa.file(QString::fromUtf8(c.botao) + ".TXT");
        f.dialogos.answerSaveFile(arquivo);
        f.j->findChild<QPushButton*>(c.botao)->click();
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        const QString caracter = c.texto.contains("Ω") ? "Ω" : "→";
        EXPECT_EQ(f.dialogos.messages(),
                  QStringList{"Não foi possível gravar o arquivo " + arquivo + ": linha " + QString::number(c.linha) +
                              ": o caractere \"" + caracter + "\" não cabe na página de código do Windows (Windows-1252) em que o arquivo é gravado"});
    }
}

TEST(AccessTool, LiteralsAreWrittenForFirebird) {
    using S = fb::Value::Storage;
    const struct {
        fb::Value valor;
        const char* literal;
    } casos[] = {
        {fb::Value(), "''"},
        {fb::Value(S(int64_t(-42))), "'-42'"},
        {fb::Value(S(12.5)), "'12.5'"},
        {fb::Value(S(fb::Decimal{-123456, -4})), "'-12.3456'"},
        {fb::Value(S(fb::Decimal{5, -2})), "'0.05'"},
        {fb::Value(S(QDateTime(QDate(2024, 3, 9), QTime(0, 0)))), "'2024-03-09'"},
        {fb::Value(S(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)))), "'2024-03-09 14:05:07'"},
        {fb::Value(S(QDate(1999, 12, 31))), "'1999-12-31'"},
        {fb::Value(S(QStringLiteral("D'Anjou 'pear'"))), "'D''Anjou ''pear'''"},
        {fb::Value(S(QStringLiteral("12,5"))), "'12,5'"},
    };
    for (const auto& c : casos) EXPECT_EQ(LiteralSql(c.valor), QString::fromUtf8(c.literal)) << c.literal;
}

TEST(AccessTool, TheWorkingFileGivesTheListsBackWholeAndRestoringAppends) {
    Ferramenta f;
    const QString longo = QString(70, 'O') + "_" + QString(5, 'x');
    const QString linhaLonga = longo + "=" + QString(73, 'D');
    ASSERT_EQ(linhaLonga.size(), 150);
    f.j->ListBox2->addItems({"Fat", " Vit A"});
    // The map: one short row with an empty destination, one long row.
    f.j->ListBox3->addItem("Fruit");
    f.j->BitBtn1->click();
    f.j->campos->insertRow(1);
    f.j->campos->setItem(1, 0, new QTableWidgetItem(longo));
    f.j->campos->setItem(1, 1, new QTableWidgetItem(QString(73, 'D')));
    f.j->ListBox3->addItem("Sugar");

    const QString arquivo = f.programa.file("elabora.TXT");
    f.dialogos.answerSaveFile(arquivo);
    f.j->BitBtn23->click();
    EXPECT_EQ(f.dialogos.shown().last().defaultName, "elabora_passa.TXT");
    EXPECT_EQ(pranchelotest::Le(arquivo),
              ("02Fat\r\n02 Vit A\r\n03Fruit\r\n03Sugar\r\n08Fruit=\r\n08" + linhaLonga + "\r\n").toLatin1());

    f.j->ListBox2->clear();
    f.j->ListBox3->clear();
    f.j->campos->setRowCount(0);
    // A line of another kind and trailing blanks are dropped on the way in.
    pranchelotest::Grava(arquivo, pranchelotest::Le(arquivo) + "99nada\r\n03Vit C   \r\n");
    f.dialogos.answerOpenFile(arquivo);
    f.j->BitBtn24->click();
    EXPECT_EQ(f.dialogos.shown().last().folder, f.programa.path());
    EXPECT_EQ(f.j->CamposDisponiveis(), (QStringList{"Fat", " Vit A"}));
    EXPECT_EQ(f.j->CamposEscolhidos(), (QStringList{"Fruit", "Sugar", "Vit C"}));
    EXPECT_EQ(f.j->LinhasMapa(), (QStringList{"Fruit=", linhaLonga}));
    // The open dialog keeps the database filter.
    EXPECT_EQ(f.j->OpenDialog1.Filter, "Bancos de Dados Access (*.mdb);;Todos os Arquivos (*.*)");

    // The same file with its lines ended by CR alone gives the same lists.
    f.j->ListBox2->clear();
    f.j->ListBox3->clear();
    f.j->campos->setRowCount(0);
    QByteArray soCr = pranchelotest::Le(arquivo);
    soCr.replace("\r\n", "\r");
    const QString arquivoCr = f.programa.file("elabora_cr.TXT");
    pranchelotest::Grava(arquivoCr, soCr);
    f.dialogos.answerOpenFile(arquivoCr);
    f.j->BitBtn24->click();
    EXPECT_EQ(f.j->CamposDisponiveis(), (QStringList{"Fat", " Vit A"}));
    EXPECT_EQ(f.j->CamposEscolhidos(), (QStringList{"Fruit", "Sugar", "Vit C"}));
    EXPECT_EQ(f.j->LinhasMapa(), (QStringList{"Fruit=", linhaLonga}));

    // Restoring again appends.
    f.dialogos.answerOpenFile(arquivo);
    f.j->BitBtn24->click();
    EXPECT_EQ(f.j->LinhasMapa().size(), 4);
    EXPECT_EQ(f.j->CamposDisponiveis().size(), 4);

    // What the reading found is said: a file written in UTF-8, with its
    // mark or without, gives its entries in their characters; a line with a
    // NUL is left out and named; a file in the code page says nothing.
    const QString utf8 = "o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8";
    const QString texto = QStringLiteral("02Fat\r\n03JOSÉ DA CONCEIÇÃO\r\n");
    const struct {
        const char* caso;
        QByteArray bytes;
        QString dito;  // after "arquivo <file>:\n"; empty: no message
    } casos[] = {
        {"UTF-8", texto.toUtf8(), "linha 2: " + utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + texto.toUtf8(), "linha 1: " + utf8},
        {"the code page", text::Cp1252::encode(texto), QString()},
        {"a NUL", text::Cp1252::encode(texto) + QByteArray("02Vit\0D\r\n", 9), "linha 3: byte NUL na posição 6"},
    };
    const QString lida = f.programa.file("elabora_utf8.TXT");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        f.j->ListBox2->clear();
        f.j->ListBox3->clear();
        f.j->campos->setRowCount(0);
        f.dialogos.clear();
        pranchelotest::Grava(lida, c.bytes);
        f.dialogos.answerOpenFile(lida);
        f.j->BitBtn24->click();
        EXPECT_EQ(f.j->CamposDisponiveis(), QStringList{"Fat"});
        EXPECT_EQ(f.j->CamposEscolhidos(), QStringList{QStringLiteral("JOSÉ DA CONCEIÇÃO")});
        EXPECT_EQ(f.dialogos.messages(), c.dito.isEmpty() ? QStringList() : QStringList{"arquivo " + lida + ":\n" + c.dito});
    }

    // A file that cannot be opened.
    f.dialogos.clear();
    const QString falta = f.programa.file("nao/ha.TXT");
    f.dialogos.answerOpenFile(falta);
    f.j->BitBtn24->click();
    EXPECT_EQ(f.dialogos.messages(), QStringList{"erro criando arquivo " + falta});
}

TEST(AccessTool, CreateTableTextCoversEveryListedTable) {
    Ferramenta f;
    f.Executa(f.banco, [&] {
        f.AbreSim();
        f.Seleciona({"Dried"});
        f.j->BtExportaSql->click();
        f.j->reject();
    });
    EXPECT_EQ(f.j->PageControl1->currentWidget(), f.j->TsCriaSql);
    const QStringList l = f.j->LinhasCriaSql();
    // A name that is not a plain identifier goes between brackets, so the
    // text runs as Access reads it.
    const QStringList fruit{"",             "CREATE TABLE Fruit ( ", "Fruit TEXT (50),", "Fiber LONG,",
                            "Fat LONG,",    "Protien LONG,",         "Sugar LONG,",      "[Vit A] LONG,",
                            "[Vit C] LONG,", "[Vit B1] LONG,",       "[Vit B2] LONG,",   "[Vit B6] LONG,",
                            "[Vit E] LONG", " );"};
    ASSERT_GE(l.size(), fruit.size());
    EXPECT_EQ(l.mid(0, fruit.size()), fruit);
    // The four one-column tables follow, selected or not (their columns are
    // named Fruit, fruit, fruit and Fruit in the file).
    EXPECT_EQ(l.mid(fruit.size()),
              (QStringList{"", "CREATE TABLE [Fruit Salad] ( ", "Fruit TEXT (50)", " );", "",
                           "CREATE TABLE [Veggie Salad] ( ", "fruit TEXT (50)", " );", "",
                           "CREATE TABLE [Muffin/Bread] ( ", "fruit TEXT (50)", " );", "",
                           "CREATE TABLE Dried ( ", "Fruit TEXT (50)", " );"}));
}

// Names Access SQL reserves, in any case, go between brackets as well: the
// copy of the file renames Fruit's columns Fiber to Order, Fat to Top and
// Sugar to value (names of the same length, wherever the file holds them).
TEST(AccessTool, CreateTableTextBracketsReservedWords) {
    Ferramenta f;
    {
        QFile arquivo(f.banco);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        QByteArray bytes = arquivo.readAll();
        arquivo.close();
        const auto ucs2 = [](const char* t) {
            const QString s = QString::fromLatin1(t);
            return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
        };
        for (const auto& [de, para] : {std::pair{"Fiber", "Order"}, std::pair{"Fat", "Top"}, std::pair{"Sugar", "value"}}) {
            ASSERT_TRUE(bytes.contains(ucs2(de))) << de;
            bytes.replace(ucs2(de), ucs2(para));
        }
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(bytes);
    }
    f.Executa(f.banco, [&] {
        f.AbreSim();
        f.Seleciona({"Fruit"});
        f.j->BtExportaSql->click();
        f.j->reject();
    });
    const QStringList l = f.j->LinhasCriaSql();
    ASSERT_GE(l.size(), 7) << l.join("\n").toStdString();
    EXPECT_EQ(l.mid(0, 7), (QStringList{"", "CREATE TABLE Fruit ( ", "Fruit TEXT (50),", "[Order] LONG,", "[Top] LONG,",
                                         "Protien LONG,", "[value] LONG,"}));
}

}  // namespace
