// The desktop-table tool's outputs pressed through its own window: the class
// texts, the table-creation and structure texts, the copies, the text
// exports, the hand-offs to other windows, the Firebird command text, the
// migration buttons and the project export.

#include "FalhaInjetada.h"
#include "PdxApoio.h"
#include "PdxDbaseApoio.h"

#include "common/CadastroPagina.h"
#include "common/TFrMensBrevanton2.h"
#include "desktop/Aliases.h"
#include "fb/Query.h"
#include "tools/structure/pdxdbase/MigracaoInterbase.h"
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"
#include "tools/structure/pdxdbase/TFrImporta.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/shell/TFrTextos.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace pranchelo;
using namespace pranchelotest;
using desktop::DefCampo;
using desktop::DefIndice;
using pdxtest::Linha;

namespace {

// The tool window with the program's reports caught instead of shown.
struct Botoes : FerramentaPdx {
    Botoes() {
        TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
    }
    // The files chosen through "&Abre Tabelas" on an empty list: the first
    // chosen opens.
    void Lista(const QStringList& arquivos) {
        ASSERT_EQ(j->LBoxArquivos->count(), 0);
        dialogos.answerOpenFiles(arquivos);
        j->BtAbreArquivo->click();
    }
    // The folder dialog, when it shows, confirms that folder.
    void ConfirmaPasta(const QString& pasta, bool some = false) {
        QTimer::singleShot(0, pranchelo::FrDlgDiretorio, [pasta, some] {
            pranchelo::FrDlgDiretorio->MostraPasta(pasta);
            if (some) QDir(pasta).removeRecursively();
            pranchelo::FrDlgDiretorio->BitBtn1->click();
        });
    }
    int Mensagens() const { return int(dialogos.messages().size()); }
};

// The lines of a text file written in the Windows code page with CR LF ends
// (the letters these texts use read the same in Latin-1).
QStringList LinhasArquivo(const QString& caminho) {
    QString t = QString::fromLatin1(Le(caminho));
    if (t.endsWith("\r\n")) t.chop(2);
    return t.isEmpty() ? QStringList() : t.split("\r\n");
}

QStringList Memo(const QPlainTextEdit* m) { return m->toPlainText().split('\n'); }

QStringList Consulta(fb::Database& db, const QString& sql) { return pdxtest::Valores(db, sql); }

QStringList Tabelas(fb::Database& db) {
    return Consulta(db, "select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 order by 1");
}

// T.DB: COD I (key), NOME A 10; (1, Ana), (2, Bia).
QString TabelaT(const QString& pasta) {
    const QString caminho = QDir(pasta).filePath("T.DB");
    pdxtest::CriaTabela(caminho, {DefCampo{"COD", desktop::kInteger}, DefCampo{"NOME", desktop::kString, 10}},
                        {DefIndice{QString(), "COD", desktop::ixPrimary | desktop::ixUnique}},
                        {Linha{fb::Value(int64_t(1)), fb::Value(QStringLiteral("Ana"))},
                         Linha{fb::Value(int64_t(2)), fb::Value(QStringLiteral("Bia"))}});
    return caminho;
}

TEST(PdxToolButtons, ClassTextsOfTheOpenTableOrOfEveryListedOneSavedAsAPair) {
    Botoes t;
    auto* j = t.j;
    const QString clientes = pdxtest::Clientes(t.pasta.path());
    const QString itens = t.Arquivo("ITENS.DB");
    pdxtest::CriaTabela(itens, {DefCampo{"COD", desktop::kInteger}}, {});
    t.Lista({clientes, itens});
    j->BtSair->click();  // closes the open table
    ASSERT_FALSE(j->Table1.Active());

    j->BbSalvaClasse->click();
    j->BbCriaClasse->click();
    EXPECT_EQ(t.dialogos.messages(), (QStringList{"Antes, Crie o arquivo classe, através do botão acima",
                                                 "Antes, dê um duplo clique sobre o nome do arquivo"}));
    EXPECT_EQ(j->LbInf->count(), 0);
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);

    // The open table's class replaces the lists while "Adicionar Texto" is off.
    FerramentaPdx::Escolhe(j->LBoxArquivos, clientes);
    j->BbAbreSelecao->click();
    ASSERT_TRUE(j->Table1.Active());
    j->BbCriaClasse->click();
    const QStringList umaCpp = Itens(j->LbInf), umaH = Itens(j->LbInfH);
    ASSERT_FALSE(umaCpp.isEmpty());
    EXPECT_EQ(umaH.filter("class TInf").size(), 1);
    EXPECT_TRUE(umaH.filter("class TInf").value(0).contains("TInfCLIENTES"));
    j->BbCriaClasse->click();
    EXPECT_EQ(Itens(j->LbInf), umaCpp) << "replaced, not appended";

    // "Todas as Tabelas": every listed table after what the lists hold, and
    // "Adicionar Texto" becomes checked.
    j->CheckBox2->setChecked(true);
    j->BbCriaClasse->click();
    EXPECT_TRUE(j->CheckBox1->isChecked());
    const QStringList todasCpp = Itens(j->LbInf), todasH = Itens(j->LbInfH);
    EXPECT_EQ(todasCpp.mid(0, umaCpp.size()), umaCpp);
    const QStringList classes = todasH.filter("class TInf");
    ASSERT_EQ(classes.size(), 3);
    EXPECT_TRUE(classes[1].contains("TInfCLIENTES") && classes[2].contains("TInfITENS")) << classes.join(" / ");

    // "Salva Classe": the pair, the include and guard lines in the shown
    // lists too, the folder remembered under OUTROS.
    ASSERT_TRUE(QDir(t.pasta.path()).mkdir("saida"));
    const QString base = t.Arquivo("saida/classes_tabelas");
    t.dialogos.answerSaveFile(base + ".cpp");
    j->BbSalvaClasse->click();
    EXPECT_EQ(j->SaveDialog1.Title, "Salvar Arquivo Classes Tabelas");
    const QStringList cpp = LinhasArquivo(base + ".cpp"), h = LinhasArquivo(base + ".h");
    EXPECT_EQ(cpp, QStringList{"#include \"classes_tabelas.h\""} + todasCpp);
    EXPECT_EQ(h, QStringList({"#ifndef classes_tabelasH", "#define classes_tabelasH"}) + todasH + QStringList{"#endif"});
    EXPECT_EQ(Itens(j->LbInf), cpp);
    EXPECT_EQ(Itens(j->LbInfH), h);
    EXPECT_EQ(IniArquivos->ReadString("PATH", "OUTROS", ""), t.Arquivo("saida"));

    // Over the saved pair: refused, neither file nor list changes.
    const QByteArray antes = Le(base + ".cpp");
    t.dialogos.answerSaveFile(base + ".cpp").answerNo();
    j->BbSalvaClasse->click();
    EXPECT_EQ(t.dialogos.questions().last(), "arquivo " + base + ".cpp já existe. Quer gravar sobre ele?");
    EXPECT_EQ(Le(base + ".cpp"), antes);
    EXPECT_EQ(Itens(j->LbInf), cpp);
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
}

TEST(PdxToolButtons, CreationAndStructureTextsOfTheListedTables) {
    Botoes t;
    auto* j = t.j;
    j->BbCriaEstrutura->click();
    EXPECT_EQ(Itens(j->LbEstrutura), QStringList{"//-----------------------------"}) << "an empty list";
    j->BbCriaTextoCria->click();
    EXPECT_EQ(t.dialogos.messages(), QStringList{"problemas"}) << "no table to write";

    const QString clientes = pdxtest::Clientes(t.pasta.path());
    const QString solta = t.Arquivo("B.DB");
    pdxtest::CriaTabela(solta, {DefCampo{"Y", desktop::kString, 5}}, {});
    t.Lista({solta, clientes});
    j->BbCriaEstrutura->click();
    const QStringList esperado{"",
                               "//-----------------------------",
                               "Nome tabela:",
                               "    B.DB",
                               "Estrutura da Tabela:",
                               "    Y, Alpha, 5",
                               "Índices da Tabela:",
                               "",
                               "//-----------------------------",
                               "Nome tabela:",
                               "    CLIENTES.DB",
                               "Estrutura da Tabela:",
                               "    Codigo, +(AutoIncrement), 0",
                               "    Item, Short, 0",
                               "    Nome, Alpha, 40",
                               "    Valor, $ (money), 0",
                               "    Nasc, Date, 0",
                               "    Ativo, Logical, 0",
                               "Índices da Tabela:",
                               "    Primário{ campos: Codigo;Item }",
                               "    Secundário{ xNome, campos: Nome, Arquivo Índice: CLIENTES.DB.indices }",
                               "//-----------------------------"};
    EXPECT_EQ(Itens(j->LbEstrutura), esperado);

    // "Salva": the text as shown, a name typed without extension taking
    // ".txt" whatever the dialog was last prepared for; the dialog's filter
    // and extension are put back.
    j->PreparaDialogoSalvar(5);
    const QString filtro = j->SaveDialog1.Filter;
    t.dialogos.answerSaveFile(t.Arquivo("estrutura"));
    j->BbSalvaEstrutura->click();
    EXPECT_EQ(LinhasArquivo(t.Arquivo("estrutura.txt")), esperado) << "in the Windows code page, CR LF";
    EXPECT_EQ(j->SaveDialog1.Filter, filtro);
    EXPECT_EQ(j->SaveDialog1.DefaultExt, "cpp");

    // "Cria Texto" of the table-creation page, then its "Salva Texto".
    j->BbCriaTextoCria->click();
    EXPECT_EQ(t.dialogos.messages().last(), "operação bem sucedida");
    const QString cpp = j->MmCriaTabCpp->toPlainText();
    EXPECT_TRUE(cpp.contains("\"B.DB\"") && cpp.contains("\"CLIENTES.DB\"")) << cpp;
    EXPECT_FALSE(j->MmCriaTabH->toPlainText().isEmpty());
    ASSERT_TRUE(QDir(t.pasta.path()).mkdir("fontes"));
    t.dialogos.answerSaveFile(t.Arquivo("fontes/cria.cpp"));
    j->BbSalvaTextoCria->click();
    EXPECT_EQ(LinhasArquivo(t.Arquivo("fontes/cria.cpp")), Memo(j->MmCriaTabCpp));
    EXPECT_EQ(LinhasArquivo(t.Arquivo("fontes/cria.h")), Memo(j->MmCriaTabH));
    EXPECT_EQ(Memo(j->MmCriaTabH).value(0), "#ifndef criaH");
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
}

TEST(PdxToolButtons, CopyTakesEachSelectedTableWithTheFilesThatBelongWithIt) {
    Botoes t;
    auto* j = t.j;
    const QString notas = t.Arquivo("NOTAS.DB");
    pdxtest::CriaTabela(notas, {DefCampo{"Codigo", desktop::kInteger}, DefCampo{"Obs", desktop::kMemo, 10}},
                        {DefIndice{QString(), "Codigo", desktop::ixPrimary | desktop::ixUnique},
                         DefIndice{"xObs", "Obs", 0}},
                        {Linha{fb::Value(int64_t(2)), fb::Value(QString(300, 'm'))},
                         Linha{fb::Value(int64_t(1)), fb::Value(QStringLiteral("curta"))}});
    const QString outra = TabelaT(t.pasta.path());
    t.Lista({notas, outra});
    j->LBoxArquivos->clearSelection();
    j->LBoxArquivos->findItems(notas, Qt::MatchExactly).first()->setSelected(true);
    QStringList proprios;
    for (const QString& n : QDir(t.pasta.path()).entryList(QDir::Files))
        if (n.startsWith("NOTAS.")) proprios << n;
    ASSERT_GT(proprios.size(), 1) << "the table has files of its own beside it";

    const QString destino = t.Arquivo("copia");
    ASSERT_TRUE(QDir().mkdir(destino));
    t.ConfirmaPasta(destino);
    t.dialogos.answerYes();
    j->copiar1->trigger();
    const QString copia = QDir::toNativeSeparators(QDir(destino).filePath("NOTAS.DB"));
    EXPECT_EQ(t.dialogos.questions(), QStringList{"Copiar " + notas + " para " + copia + "?"});
    EXPECT_EQ(QDir(destino).entryList(QDir::Files), proprios) << "T.DB was not selected";
    EXPECT_EQ(LinhasTabela(QDir(destino).filePath("NOTAS.DB")), (QStringList{"1|curta", "2|" + QString(300, 'm')}));
    desktop::Table lida;
    lida.setTableName(QDir(destino).filePath("NOTAS.DB"));
    lida.ReadDefinitions();
    ASSERT_EQ(lida.IndexDefinitions().size(), 2u);
    EXPECT_EQ(lida.IndexDefinitions()[1].Name, "xObs");
    EXPECT_TRUE(t.relatos.empty());

    // Again: the table at the destination is asked about; No leaves it.
    t.ConfirmaPasta(destino);
    t.dialogos.answerNo();
    j->copiar1->trigger();
    EXPECT_EQ(t.dialogos.questions().last(), "Arquivo " + copia + " existe no destino. Suprime-o?");
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);

    // A folder gone by the time of the copy: every file that failed is named.
    const QString sumida = t.Arquivo("sumida");
    ASSERT_TRUE(QDir().mkdir(sumida));
    t.ConfirmaPasta(sumida, true);
    t.dialogos.answerYes();
    j->copiar1->trigger();
    ASSERT_EQ(t.relatos.size(), 1u);
    EXPECT_EQ(t.relatos[0].mensagem, "arquivos não copiados para " + sumida);
    EXPECT_EQ(t.relatos[0].linhas.size(), proprios.size());
    EXPECT_TRUE(t.relatos[0].linhas.contains(notas));
}

TEST(PdxToolButtons, TextExportsOfTheOpenTableAndOfAListedFile) {
    Botoes t;
    auto* j = t.j;
    j->BtExportaTxt->click();
    EXPECT_EQ(t.dialogos.messages(), QStringList{"nenhuma tabela foi selecionada"});
    const QString tabela = TabelaT(t.pasta.path());
    t.Lista({tabela});
    ASSERT_TRUE(j->Table1.Active());
    const QStringList linhas{"\"COD\";\"NOME\"", "\"1\";\"Ana\"", "\"2\";\"Bia\""};

    // "<<<" (a bare name becomes a text file whatever the dialog was last
    // prepared for) then "Exportar".
    j->PreparaDialogoSalvar(5);
    const QString filtro = j->SaveDialog1.Filter;
    const QString destino = t.Arquivo("dados.txt");
    t.dialogos.answerSaveFile(t.Arquivo("dados"));
    j->BitBtn7->click();
    EXPECT_EQ(j->Edit2->text(), destino);
    EXPECT_EQ(j->SaveDialog1.Filter, filtro) << "put back";
    t.dialogos.answerNo();
    j->BtExportaTxt->click();
    EXPECT_EQ(LinhasArquivo(destino), linhas);
    EXPECT_EQ(t.dialogos.questions().last(), "exportado para " + destino + ". Quer vê-lo?");
    EXPECT_EQ(t.dialogos.messages().last(), "OPERAÇÃO CONCLUÍDA");
    EXPECT_TRUE(j->ProgressBar2->isHidden());
    EXPECT_EQ(j->ProgressBar2->value(), 2);

    // An empty "Destino": the creation message alone.
    j->Edit2->clear();
    const int antes = t.Mensagens();
    j->BtExportaTxt->click();
    EXPECT_EQ(t.dialogos.messages().mid(antes), QStringList{"Não foi possível gravar o arquivo: o nome do arquivo está vazio"});

    // "Exporta Para Arquivo Txt" of the current entry.
    j->LBoxArquivos->setCurrentItem(nullptr);
    j->BbExportaTxt->click();
    EXPECT_EQ(t.dialogos.messages().last(), "seleciona uma tabela na grade ao lado");
    FerramentaPdx::Escolhe(j->LBoxArquivos, tabela);
    const QString listado = t.Arquivo("listado.txt");
    t.dialogos.answerYes().answerSaveFile(listado).answerYes().answerNo();
    j->BbExportaTxt->click();
    EXPECT_EQ(t.dialogos.questions().mid(t.dialogos.questions().size() - 3),
              (QStringList{"Exporta tabela T.DB?", "select * from \"" + tabela + "\"?",
                           "exportado para " + listado + ". Quer vê-lo?"}));
    EXPECT_EQ(LinhasArquivo(listado), linhas);
    EXPECT_EQ(t.dialogos.messages().last(), "exportação concluida: destino " + listado);
    EXPECT_TRUE(j->ProgressBar3->isHidden());
    EXPECT_TRUE(j->Table1.Active()) << "the data page holds its table again";
    EXPECT_EQ(j->SaveDialog1.FileName, listado) << "the name stays";
    EXPECT_EQ(j->SaveDialog1.Filter, filtro);

    // Again, the name typed without extension: the export's file, which is
    // there, is asked about; No leaves it as it was and exports nothing.
    const QByteArray exportado = Le(listado);
    t.dialogos.answerYes().answerSaveFile(t.Arquivo("listado")).answerNo();
    j->BbExportaTxt->click();
    EXPECT_EQ(t.dialogos.questions().last(), "Arquivo " + listado + " Existe. Deseja substituí-lo?");
    EXPECT_EQ(Le(listado), exportado);
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);

    // "Exporta Para Cria Classe": the record class as a pair named after the
    // chosen file.
    ASSERT_TRUE(QDir(t.pasta.path()).mkdir("cls"));
    t.dialogos.answerYes().answerSaveFile(t.Arquivo("cls/tabela_t.cpp"));
    j->BbExportaClasse->click();
    EXPECT_EQ(LinhasArquivo(t.Arquivo("cls/tabela_t.cpp")).value(0), "#include \"tabela_t.h\"");
    const QStringList h = LinhasArquivo(t.Arquivo("cls/tabela_t.h"));
    EXPECT_EQ(h.mid(0, 2), (QStringList{"#ifndef tabela_tH", "#define tabela_tH"}));
    EXPECT_EQ(h.filter("class TInfT").size(), 1);
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
}

TEST(PdxToolButtons, HandOffsToTheOtherWindowsAndTheDeleteKey) {
    Botoes t;
    auto* j = t.j;
    const QString origem = TabelaT(t.pasta.path());
    const QString destino = pdxtest::Clientes(t.pasta.path());
    t.Lista({destino, origem});

    int lembretes = 0;
    FrLembretes->MostraModal = [&] { return ++lembretes, 0; };
    j->BtLembretes->click();
    EXPECT_EQ(lembretes, 1);

    QStringList doProjeto;
    FrExportaProjeto->MostraModal = [&] { return doProjeto = Itens(FrExportaProjeto->LBoxTabelas), 0; };
    j->BbExportaProjeto->click();
    EXPECT_EQ(doProjeto, (QStringList{destino, origem}));

    // "Button4": the open table closes and the copy window gets both tables.
    t.dialogos.answerOpenFiles({origem});
    j->BtAbreOrigem->click();
    ASSERT_TRUE(j->TbOrigem.Active());
    QString copiaDe, copiaPara;
    FrImporta->MostraModal = [&] {
        copiaDe = FrImporta->TabelaOrigem->TableName();
        copiaPara = FrImporta->TabelaDestino->TableName();
        return 0;
    };
    j->Button4->click();
    EXPECT_FALSE(j->Table1.Active());
    EXPECT_EQ(copiaDe, origem);
    EXPECT_EQ(copiaPara, destino);
    EXPECT_TRUE(t.dialogos.messages().isEmpty()) << t.dialogos.messages().join(" / ");

    // The Delete key released on the list removes the selected entry after
    // asking; the file stays.
    j->LBoxArquivos->clearSelection();
    j->LBoxArquivos->findItems(origem, Qt::MatchExactly).first()->setSelected(true);
    t.dialogos.answerYes();
    QTest::keyRelease(j->LBoxArquivos, Qt::Key_Delete);
    EXPECT_EQ(t.dialogos.questions().last(), "Exclui arquivo " + origem + "?");
    EXPECT_EQ(Itens(j->LBoxArquivos), QStringList{destino});
    EXPECT_TRUE(QFileInfo::exists(origem));
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
}

TEST(PdxToolButtons, CommandTextFollowsItsThreeOptionsAndIsSavedAsShown) {
    Botoes t;
    auto* j = t.j;
    const QString clientes = pdxtest::Clientes(t.pasta.path());
    t.Lista({clientes});
    ASSERT_TRUE(j->Table1.Active());
    for (QCheckBox* c : {j->CheckBox3, j->CheckBox4, j->CheckBox5}) EXPECT_TRUE(c->isChecked()) << c->text();

    j->BtGravaTextoCmdInterb->click();
    EXPECT_EQ(t.dialogos.messages(), QStringList{"texto vazio"});

    struct Caso {
        const char* nome;
        bool aspas, cria, retira;
        QStringList tem, naoTem;
    };
    const Caso casos[] = {
        {"all checked", true, true, true,
         {"CREATE TABLE \"CLIENTES\"", "ALTER TABLE \"CLIENTES\" ADD PRIMARY KEY ( CODIGO,ITEM )",
          "CREATE INDEX \"CLIENTES_XNOME\" ON \"CLIENTES\" ( NOME );", "INSERT INTO \"CLIENTES\" VALUES ( ",
          "'CAIXA D AGUA'"},
         {"D''AGUA"}},
        {"table name unquoted", false, true, true, {"INSERT INTO CLIENTES VALUES ( "}, {"INSERT INTO \"CLIENTES\""}},
        {"no creation blocks", true, false, true, {"INSERT INTO \"CLIENTES\" VALUES ( "},
         {"CREATE TABLE", "ADD PRIMARY KEY", "CREATE INDEX"}},
        {"apostrophes doubled", true, true, false, {"'CAIXA D''AGUA'"}, {"'CAIXA D AGUA'"}},
    };
    for (const Caso& c : casos) {
        j->CheckBox3->setChecked(c.aspas);
        j->CheckBox4->setChecked(c.cria);
        j->CheckBox5->setChecked(c.retira);
        j->BtInterMetaDados->click();
        const QString texto = j->Memo1->toPlainText();
        for (const QString& s : c.tem) EXPECT_TRUE(texto.contains(s)) << c.nome << ": " << s;
        for (const QString& s : c.naoTem) EXPECT_FALSE(texto.contains(s)) << c.nome << ": " << s;
    }

    // Saved as shown and run statement by statement on an empty database;
    // the remembered folder of texts stays as it was.
    j->CheckBox3->setChecked(true);
    j->CheckBox4->setChecked(true);
    j->CheckBox5->setChecked(true);
    j->BtInterMetaDados->click();
    const QString arquivo = t.Arquivo("comandos.txt");
    t.dialogos.answerSaveFile(t.Arquivo("comandos"));
    j->BtGravaTextoCmdInterb->click();
    EXPECT_FALSE(QFileInfo::exists(t.Arquivo("comandos"))) << "the default extension goes on a bare name";
    EXPECT_EQ(j->SaveDialog1.Title, "Salvar Arquivo Texto");
    EXPECT_EQ(LinhasArquivo(arquivo), Memo(j->Memo1));
    EXPECT_EQ(IniArquivos->ReadString("PATH", "TXT", "nenhuma"), "nenhuma");
    const QString banco = t.Arquivo("vazio.fdb");
    CriaBanco(banco);
    auto db = Conecta(banco);
    for (const QString& comando : pdxtest::Comandos(LinhasArquivo(arquivo))) {
        try {
            db->ExecuteImmediate(comando);
            db->DefaultTransaction().CommitRetaining();
        } catch (const std::exception& e) {
            ADD_FAILURE() << comando << ": " << e.what();
        }
    }
    EXPECT_EQ(Consulta(*db, "select ITEM, trim(NOME) from CLIENTES order by ITEM"),
              (QStringList{"1|CAIXA D AGUA", "2|Pedra"}));
    db->Close();

    // A closed table: each block says so and the memo holds empty lines only.
    j->BbFecharArquivo->click();
    const int antes = t.Mensagens();
    j->BtInterMetaDados->click();
    EXPECT_EQ(t.dialogos.messages().mid(antes), QStringList(4, "nenhuma tabela aberta"));
    EXPECT_TRUE(j->Memo1->toPlainText().trimmed().isEmpty());
}

TEST(PdxToolButtons, MigrationButtonsMakeOrFillFirebirdDatabases) {
    Botoes t;
    auto* j = t.j;
    const QString clientes = pdxtest::Clientes(t.pasta.path());
    const QString itens = t.Arquivo("ITENS.DB");
    pdxtest::CriaTabela(itens, {DefCampo{"Cod", desktop::kAutoInc}, DefCampo{"Descr", desktop::kString, 20}},
                        {DefIndice{QString(), "Cod", desktop::ixPrimary | desktop::ixUnique}},
                        {Linha{fb::Value(), fb::Value(QStringLiteral("Parafuso"))}});
    t.Lista({clientes, itens});

    // "Cria Banco de Dados Interbase" over an existing file, of no table:
    // offered to be completed as a run killed before its first table, and
    // refused when declined.
    const QString existente = t.Arquivo("existe.fdb");
    CriaBanco(existente);
    const QByteArray antes = Le(existente);
    t.dialogos.answerYes().answerSaveFile(existente).answerNo();
    j->BtCriaBcoDadosInterb->click();
    EXPECT_EQ(t.dialogos.messages().last(), "Arquivo já existe. não pode ser criado");
    EXPECT_FALSE(j->IBDatabase1.Connected());
    EXPECT_EQ(Le(existente), antes);

    // A new one, with the records.
    const QString novo = t.Arquivo("novo.fdb");
    t.dialogos.answerYes().answerSaveFile(novo);
    j->BtCriaBcoDadosInterb->click();
    ASSERT_TRUE(j->IBDatabase1.Connected());
    ASSERT_FALSE(t.relatos.empty());
    EXPECT_EQ(t.relatos.back().mensagem, "Ok. Banco de Dados criado juntamente com tabelas")
        << t.relatos.back().linhas.join(" / ");
    EXPECT_EQ(Tabelas(j->IBDatabase1), (QStringList{"CLIENTES", "ITENS"}));
    EXPECT_TRUE(j->Table1.Active() && j->Table1.Exclusive()) << "the data page holds its table again";
    EXPECT_EQ(Consulta(j->IBDatabase1, "select CODIGO, ITEM, NOME, VALOR, NASC, ATIVO from CLIENTES order by ITEM"),
              (QStringList{"1|1|CAIXA D'AGUA|12,5|15/03/2005|T", "2|2|Pedra|<null>|<null>|F"}))
        << "as the workbench shows values";

    // "Migra Dados p/Interbase" into a file not there yet, its name typed
    // in a save dialog without extension: made, tables without records.
    const QString migrado = t.Arquivo("migrado.gdb");
    t.dialogos.answerSaveFile(t.Arquivo("migrado"));
    j->BbMigraDados->click();
    EXPECT_EQ(t.dialogos.shown().last().kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(j->SaveDialog1.Title, "Salvar Banco de Dados Interbase");
    ASSERT_TRUE(j->IBDatabase1.Connected());
    EXPECT_EQ(j->IBDatabase1.params().databaseName, migrado);
    EXPECT_EQ(t.relatos.back().mensagem, "Ok. Banco de Dados criado juntamente com tabelas");
    EXPECT_EQ(Tabelas(j->IBDatabase1), (QStringList{"CLIENTES", "ITENS"}));
    EXPECT_EQ(Consulta(j->IBDatabase1, "select count(*) from ITENS"), QStringList{"0"});

    // Into an existing database: the tables are added, and the message does
    // not say it was created.
    // Of no table, it is offered to be completed with the records; declined,
    // the run goes on as asked.
    const QString outro = t.Arquivo("outro.fdb");
    CriaBanco(outro);
    t.dialogos.answerSaveFile(outro).answerNo();
    j->BbMigraDados->click();
    ASSERT_TRUE(j->IBDatabase1.Connected());
    EXPECT_EQ(t.relatos.back().mensagem, "Ok. Tabelas criadas no Banco de Dados");
    EXPECT_EQ(Tabelas(j->IBDatabase1), (QStringList{"CLIENTES", "ITENS"}));

    // "Cria tabela Interbase": the open table alone, after its statement was
    // shown.
    j->BbFecharArquivo->click();
    j->BtCriaTabInterb->click();
    EXPECT_EQ(t.dialogos.messages().last(), "nenhuma tabela selecionada");
    t.Lista({itens});
    const QString vazio = t.Arquivo("vazio.fdb");
    CriaBanco(vazio);
    t.dialogos.answerOpenFile(vazio).answerNo();
    j->BtCriaTabInterb->click();
    EXPECT_TRUE(j->IBDatabase1.Connected()) << "answered No: connected, nothing run";
    EXPECT_TRUE(Tabelas(j->IBDatabase1).isEmpty());
    t.dialogos.answerOpenFile(vazio).answerYes();
    j->BtCriaTabInterb->click();
    EXPECT_TRUE(t.dialogos.questions().last().contains("CREATE TABLE \"ITENS\"")) << t.dialogos.questions().last();
    EXPECT_EQ(t.dialogos.messages().last(), "Ok. Tabela criada");
    EXPECT_EQ(Tabelas(j->IBDatabase1), QStringList{"ITENS"});
    EXPECT_TRUE(Consulta(j->IBDatabase1, "select rdb$index_name from rdb$indices where rdb$system_flag = 0").isEmpty());
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
    j->IBDatabase1.Close();
}

namespace {

// NOTAS.DB: an auto-increment key whose highest value (9) is in the middle.
QString TabelaNotas(const QString& caminho) {
    pdxtest::CriaTabela(caminho, {DefCampo{"Num", desktop::kAutoInc}, DefCampo{"Obs", desktop::kString, 10}}, {},
                        {Linha{fb::Value(int64_t(5)), fb::Value(QStringLiteral("a"))},
                         Linha{fb::Value(int64_t(9)), fb::Value(QStringLiteral("b"))},
                         Linha{fb::Value(int64_t(3)), fb::Value(QStringLiteral("c"))}});
    return caminho;
}

// What a run of CLIENTES and NOTAS with their records leaves when it is
// killed as the records of NOTAS go in: CLIENTES whole, NOTAS made without
// records, and nothing of the tables listed after them. The engine refuses
// the generator's setting that ends the copy of NOTAS, so its transaction
// goes back as a killed program's does.
void MigracaoMorta(const QString& banco, const QStringList& antes) {
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    fb::ConnectParams p = db.params();
    p.databaseName = banco;
    falhainjetada::FalhaNoComandoDdl(p, 2, {"NOTAS_GEN"});
    ConectaBancoInterbase(db, banco, "x");
    {
        MigracaoInterbase m(db, antes, true);
        m.Executa();
        ASSERT_EQ(m.Resumo().tabelas.size(), 2u);
        ASSERT_EQ(m.Resumo().tabelas[1].situacao, TabelaMigrada::Situacao::RegistrosRecusados)
            << m.Resumo().Linhas().join(" / ");
    }
    ASSERT_EQ(Consulta(db, "select count(*) from NOTAS"), QStringList{"0"});
    db.Close();
    falhainjetada::RetiraFalhas(p);
}

}  // namespace

// A migration killed during its record copy, chosen again in either
// migration button: the window finds it half made, offers to complete it,
// and the run passes what is missing, naming each table. Chosen again, the
// whole database is refused and stays as it is.
TEST(PdxToolButtons, AMigrationKilledInItsRecordsIsCompletedFromEitherButtonAndThenLeftAlone) {
    struct Caso {
        const char* nome;
        bool criaBanco;  // "Cria Banco de Dados Interbase", else "Migra Dados p/Interbase"
        const char* pergunta;
    };
    const Caso casos[] = {
        {"Cria Banco de Dados Interbase", true, "O arquivo já existe e é uma migração incompleta destas tabelas"},
        {"Migra Dados p/Interbase", false, "O Banco de Dados é uma migração incompleta destas tabelas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Botoes t;
        auto* j = t.j;
        const QString clientes = pdxtest::Clientes(t.pasta.path());
        const QString notas = TabelaNotas(t.Arquivo("NOTAS.DB"));
        const QString itens = t.Arquivo("ITENS.DB");
        pdxtest::CriaTabela(itens, {DefCampo{"Cod", desktop::kAutoInc}, DefCampo{"Descr", desktop::kString, 20}},
                            {DefIndice{QString(), "Cod", desktop::ixPrimary | desktop::ixUnique}},
                            {Linha{fb::Value(), fb::Value(QStringLiteral("Parafuso"))},
                             Linha{fb::Value(), fb::Value(QStringLiteral("Porca"))}});
        const QString banco = t.Arquivo("morta.fdb");
        MigracaoMorta(banco, {clientes, notas});
        if (HasFatalFailure()) return;
        t.Lista({clientes, notas, itens});
        ASSERT_EQ(Itens(j->LBoxArquivos), (QStringList{clientes, itens, notas}));

        // The records asked for or not, the completion passes them.
        if (c.criaBanco) {
            t.dialogos.answerNo().answerSaveFile(banco).answerYes();
            j->BtCriaBcoDadosInterb->click();
        } else {
            t.dialogos.answerSaveFile(banco).answerYes();
            j->BbMigraDados->click();
        }
        ASSERT_FALSE(t.dialogos.questions().isEmpty());
        EXPECT_EQ(t.dialogos.questions().last(),
                  QString::fromUtf8(c.pergunta) +
                      " (sem os registros: NOTAS; não criadas: ITENS). Completa a migração, passando os registros?");
        ASSERT_TRUE(j->IBDatabase1.Connected()) << t.dialogos.messages().join(" / ");
        EXPECT_EQ(j->IBDatabase1.params().databaseName, banco);
        ASSERT_EQ(t.relatos.size(), 1u) << t.dialogos.messages().join(" / ");
        EXPECT_EQ(t.relatos.back().mensagem, "Ok. Migração completada no Banco de Dados");
        EXPECT_EQ(t.relatos.back().linhas, (QStringList{"CLIENTES: já existe no banco de dados; completa, 2 registro(s)",
                                                        "ITENS: criada, 2 registro(s)",
                                                        "NOTAS: já existe no banco de dados; registros passados: 3"}))
            << "in the list's order";
        const QStringList registros{"1|1|CAIXA D'AGUA|12,5|15/03/2005|T", "2|2|Pedra|<null>|<null>|F", "3|c", "5|a",
                                    "9|b", "1|Parafuso", "2|Porca"};
        const auto todos = [&] {
            return Consulta(j->IBDatabase1,
                            "select CODIGO, ITEM, NOME, VALOR, NASC, ATIVO from CLIENTES order by ITEM") +
                   Consulta(j->IBDatabase1, "select NUM, OBS from NOTAS order by NUM") +
                   Consulta(j->IBDatabase1, "select COD, DESCR from ITENS order by COD");
        };
        EXPECT_EQ(todos(), registros);
        EXPECT_EQ(Tabelas(j->IBDatabase1), (QStringList{"CLIENTES", "ITENS", "NOTAS"}));
        EXPECT_TRUE(j->Table1.Active()) << "the data page holds its table again";

        // Whole now: chosen again it is refused, nothing asked, nothing run.
        const int perguntas = int(t.dialogos.questions().size());
        t.dialogos.answerYes().answerSaveFile(banco);
        j->BtCriaBcoDadosInterb->click();
        EXPECT_EQ(t.dialogos.questions().mid(perguntas), QStringList{"Passa também os registros?"});
        EXPECT_EQ(t.dialogos.messages().last(), "Arquivo já existe. não pode ser criado");
        EXPECT_EQ(t.relatos.size(), 1u);
        EXPECT_EQ(todos(), registros);
        EXPECT_EQ(t.dialogos.pendingAnswers(), 0);

        // The generator of NOTAS came along with its records.
        j->IBDatabase1.ExecuteImmediate("insert into NOTAS (OBS) values ('nova')");
        EXPECT_EQ(Consulta(j->IBDatabase1, "select NUM from NOTAS where OBS = 'nova'"), QStringList{"10"});
        j->IBDatabase1.Close();
    }
}

TEST(PdxToolButtons, OnThePrivateServerMigraDadosMakesTheServersFileWithThePasswordOfTheSettings) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no private server";
    Botoes t;
    auto* j = t.j;
    IniArquivos->WriteString("PARAMETROS", "SENHA_DB", testsupport::serverPassword());
    const QString clientes = pdxtest::Clientes(t.pasta.path());
    t.Lista({clientes});
    const QString banco = servidor + ":" + t.Arquivo("servidor.fdb");
    t.dialogos.answerSaveFile(banco);
    j->BbMigraDados->click();
    ASSERT_TRUE(j->IBDatabase1.Connected()) << t.dialogos.messages().join(" / ");
    EXPECT_TRUE(j->IBDatabase1.IsRemote());
    ASSERT_FALSE(t.relatos.empty());
    EXPECT_EQ(t.relatos.back().mensagem, "Ok. Banco de Dados criado juntamente com tabelas");
    EXPECT_EQ(Tabelas(j->IBDatabase1), QStringList{"CLIENTES"});
    EXPECT_TRUE(j->Table1.Active()) << "the data page holds its table again";
    j->IBDatabase1.Close();
}

TEST(PdxToolButtons, ProjectExportOfTheListNamesTheUnreadableFile) {
    Botoes t;
    auto* j = t.j;
    GaranteRegistroProjetos();
    const QString clientes = pdxtest::Clientes(t.pasta.path());
    const QString estragada = t.Arquivo("ESTRAGADA.DB");
    Grava(estragada, "isto não é uma tabela");
    const QString produtos = t.Arquivo("PRODUTOS.DBF");
    pdxtest::CriaTabela(produtos, {DefCampo{"COD", desktop::kString, 5}}, {DefIndice{"XCOD", "COD", 0}});
    t.Lista({clientes, estragada, produtos});

    const auto linhas = [](const QString& arquivo, const QStringList& colunas) {
        desktop::Table r;
        r.setDatabaseName(kAliasPranchelo);
        r.setTableName(arquivo);
        r.Open();
        QStringList out;
        for (r.First(); !r.Eof(); r.Next()) {
            QStringList l;
            for (const QString& c : colunas) l << r.FieldByName(c).AsString();
            out << l.join('|');
        }
        return out;
    };
    QStringList projetosAntes;
    FrExportaProjeto->MostraModal = [&] {
        FrExportaProjeto->Edit1->setText("Projeto A");
        FrExportaProjeto->DefineValor("Nome", "estoque");
        FrExportaProjeto->DefineValor("Tipo", "x");
        FrExportaProjeto->BitBtn2->click();
        projetosAntes = linhas("projetos.DB", {"Nome"});
        FrExportaProjeto->DefineValor("Tipo", "2");
        FrExportaProjeto->BitBtn2->click();
        return 0;
    };
    j->BbExportaProjeto->click();
    EXPECT_TRUE(t.dialogos.messages().last().startsWith("Tipo do banco de dados deve ser um número de 0 a "))
        << t.dialogos.messages().join(" / ");
    EXPECT_TRUE(projetosAntes.isEmpty()) << "refused before any row";
    EXPECT_EQ(linhas("projetos.DB", {"Nome"}), QStringList{"Projeto A"});
    EXPECT_EQ(linhas("proj_BancoDeDados.DB", {"Nome", "Tipo"}), QStringList{"estoque|2"});
    EXPECT_EQ(linhas("tabelas.DB", {"NomeTabela"}), (QStringList{"CLIENTES.DB", "PRODUTOS.DBF"}));
    EXPECT_EQ(linhas("indicesSecundarios.DB", {"NomeIndice"}), (QStringList{"xNome", "XCOD"}));
    ASSERT_EQ(t.relatos.size(), 1u);
    EXPECT_EQ(t.relatos[0].mensagem, "operação concluida; tabelas não exportadas:");
    ASSERT_EQ(t.relatos[0].linhas.size(), 1);
    EXPECT_TRUE(t.relatos[0].linhas[0].startsWith(estragada + ": ")) << t.relatos[0].linhas[0];
    desktop::Aliases::Remove(kAliasPranchelo);
}

}  // namespace

namespace {

// A save of the window over an existing file, the name typed without its
// extension: the file the button writes is asked about, No leaves its bytes
// and Yes replaces them.
struct GravacaoSobreArquivo {
    const char* botao;
    QString digitado;              // as the user types it, in the test's folder
    QStringList perguntados;       // the files asked about, in order
    std::function<void(TFrPdxDbase*)> prepara;
    std::function<bool(TFrPdxDbase*, const QString&)> gravou;  // whether the answer Yes wrote to the file
};

}  // namespace

TEST(PdxToolButtons, SavesOverAnExistingFileAskAboutTheFileTheyWrite) {
    const auto doArquivo = [](const QString& nome) {
        return [nome](TFrPdxDbase*, const QString& arquivo) { return Le(arquivo) != "antigo" && arquivo.endsWith(nome); };
    };
    const std::vector<GravacaoSobreArquivo> casos = {
        {"BbSalvaProjeto", "projeto", {"projeto.pdb"}, [](TFrPdxDbase*) {}, doArquivo(".pdb")},
        {"BbSalvaTexto", "texto", {"texto.txt"}, [](TFrPdxDbase* j) { j->ListBox1->addItem("uma linha"); },
         doArquivo(".txt")},
        // The .cpp/.h pair: the chosen .cpp and the .h written beside it.
        {"BbSalvaFuncoes", "tabelas", {"tabelas.cpp", "tabelas.h"},
         [](TFrPdxDbase* j) {
             j->MemoFuncoes->setPlainText("int x;");
             j->MemoHeader->setPlainText("extern int x;");
         },
         doArquivo("")},
        {"BbSalvaEstrutura", "estrutura", {"estrutura.txt"}, [](TFrPdxDbase* j) { j->BbCriaEstrutura->click(); },
         doArquivo(".txt")},
        {"BtGravaTextoCmdInterb", "comandos", {"comandos.txt"},
         [](TFrPdxDbase* j) { j->Memo1->setPlainText("CREATE TABLE X (A INTEGER);"); }, doArquivo(".txt")},
        // "<<<" picks the export's destination: refused, the name is not taken.
        {"BitBtn7", "destino", {"destino.txt"}, [](TFrPdxDbase* j) { j->Edit2->setText("anterior"); },
         [](TFrPdxDbase* j, const QString& arquivo) { return j->Edit2->text() == arquivo; }},
    };
    for (const GravacaoSobreArquivo& c : casos) {
        SCOPED_TRACE(c.botao);
        for (const bool sim : {false, true}) {
            Botoes t;
            auto* j = t.j;
            c.prepara(j);
            QStringList arquivos;
            for (const QString& p : c.perguntados) {
                arquivos << t.Arquivo(p);
                Grava(arquivos.back(), "antigo");
            }
            t.dialogos.answerSaveFile(t.Arquivo(c.digitado));
            for (int i = 0; i < (sim ? arquivos.size() : 1); ++i) t.dialogos.answerQuestion(sim);
            j->findChild<QPushButton*>(c.botao)->click();
            EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
            const QStringList perguntas = t.dialogos.questions();
            ASSERT_EQ(perguntas.size(), sim ? arquivos.size() : 1) << perguntas.join(" / ").toStdString();
            for (int i = 0; i < perguntas.size(); ++i)
                EXPECT_EQ(perguntas[i], "Arquivo " + arquivos[i] + " Existe. Deseja substituí-lo?");
            EXPECT_FALSE(QFileInfo::exists(t.Arquivo(c.digitado))) << "nothing under the name as typed";
            if (sim) {
                EXPECT_TRUE(c.gravou(j, arquivos.first()));
            } else {
                for (const QString& a : arquivos) EXPECT_EQ(Le(a), "antigo") << a.toStdString();
                EXPECT_FALSE(c.gravou(j, arquivos.first()));
            }
        }
    }
}

namespace {

// A save holding characters the Windows code page lacks: the first is
// named, with its file and line, before anything is written; a pair of
// files is one save, neither written.
struct GravacaoComTrocas {
    const char* botao;
    QString digitado;                                  // the name chosen, in the test's folder
    std::function<void(TFrPdxDbase*)> prepara;
    QStringList arquivos;                              // none written
    int linha;                                         // of the first file
    QString caractere;
};

}  // namespace

TEST(PdxToolButtons, ASaveWithCharactersTheCodePageLacksIsRefusedBeforeAnythingIsWritten) {
    const std::vector<GravacaoComTrocas> casos = {
        {"BbSalvaTexto", "lista.txt",
         [](TFrPdxDbase* j) {
             j->ListBox1->addItem("linha limpa");
             j->ListBox1->addItem("preço Ω ✓");
         },
         {"lista.txt"}, 2, "Ω"},
        // The .cpp and its .h: the .cpp's line (the include goes after its
        // first line).
        {"BbSalvaFuncoes", "tabelas.cpp",
         [](TFrPdxDbase* j) {
             j->MemoFuncoes->setPlainText("int x; // Ω");
             j->MemoHeader->setPlainText("extern int x; // ✓ Ω");
         },
         {"tabelas.cpp", "tabelas.h"}, 1, "Ω"},
        // The class pair, only its .h holding one: the .cpp is not written
        // either (the guard opens the .h).
        {"BbSalvaClasse", "classe.cpp",
         [](TFrPdxDbase* j) {
             j->LbInf->addItem("// ok");
             j->LbInfH->addItem("// ✓");
         },
         {"classe.h", "classe.cpp"}, 3, "✓"},
        {"BbSalvaProjeto", "projeto.pdb", [](TFrPdxDbase* j) { j->LBoxArquivos->addItem("/dados/ação→x.DB"); },
         {"projeto.pdb"}, 1, "→"},
    };
    for (const GravacaoComTrocas& c : casos) {
        SCOPED_TRACE(c.botao);
        Botoes t;
        c.prepara(t.j);
        t.dialogos.answerSaveFile(t.Arquivo(c.digitado));
        t.j->findChild<QPushButton*>(c.botao)->click();
        for (const QString& a : c.arquivos) EXPECT_FALSE(QFileInfo::exists(t.Arquivo(a))) << a.toStdString();
        const QStringList m = t.dialogos.messages();
        ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
        EXPECT_TRUE(m.first().endsWith("Não foi possível gravar o arquivo " + t.Arquivo(c.arquivos.first()) +
                                       ": linha " + QString::number(c.linha) + ": o caractere \"" + c.caractere +
                                       "\" não cabe na página de código do Windows (Windows-1252) em que o arquivo "
                                       "é gravado"))
            << m.first().toStdString();
    }
}

namespace {

// The text pages of the tool: a text typed and not saved is asked for at
// "Sai&r", Esc and the window's close, even from another page, "Sim"
// writing it as typed, "Não" then Sim dropping it, "Não" then Não keeping
// the window, its table and the text. A text the program built, or a mark
// of how the commands are made, is no typing.
TEST(PdxToolButtons, ATextTypedOnATextPageIsAskedForAtEveryWayOutAndEachAnswerDoesWhatItSays) {
    const QString salva = "os dados digitados não foram salvos. Salva antes de retornar?";
    const QString semSalvar = "retorna sem salvar os dados digitados?";
    Botoes t;
    auto* j = t.j;
    const QString clientes = pdxtest::Clientes(t.pasta.path());
    t.Lista({clientes});
    ASSERT_TRUE(j->Table1.Active());
    struct Pagina {
        const char* nome;
        QPlainTextEdit* caixa;
        QString arquivo;  // the name given to the save's chooser; the file the typed text lands in
        QString escrito;
    };
    const Pagina paginas[] = {
        {"command text", j->Memo1, "cmd.txt", "cmd.txt"},
        {"creation text", j->MmCriaTabCpp, "cria.cpp", "cria.cpp"},
        {"functions text", j->MemoFuncoes, "funcoes.cpp", "funcoes.cpp"},
    };
    enum class Saida { Sair, Esc, Fecha };
    enum class Resposta { Salva, Descarta, Fica };
    int caso = 0;
    for (const Pagina& p : paginas)
        for (Saida s : {Saida::Sair, Saida::Esc, Saida::Fecha})
            for (Resposta r : {Resposta::Salva, Resposta::Descarta, Resposta::Fica}) {
                SCOPED_TRACE(std::string(p.nome) + ", way out " + std::to_string(int(s)) + ", answer " +
                             std::to_string(int(r)));
                if (!j->isVisible()) j->show();
                if (!j->Table1.Active()) j->Table1.Open();
                // Typed on its page, then another page turned to.
                j->PageControl1->setCurrentWidget(p.caixa == j->Memo1 ? j->TsOutros : j->PgTexto);
                for (QWidget* w = p.caixa; w != j; w = w->parentWidget())
                    if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                        abas->setCurrentWidget(w);
                QApplication::processEvents();
                ASSERT_TRUE(p.caixa->isVisible());
                const QString digitado = QString("TEXTO DIGITADO %1").arg(++caso);
                const QString antes = p.caixa->toPlainText();
                p.caixa->setFocus();
                QTest::keyClicks(p.caixa, digitado);
                const QString texto = p.caixa->toPlainText();
                // The page's own tab turned away and back, then away again,
                // and the window's turned too.
                QWidget* painel = p.caixa;
                while (painel && !registros::PainelDigitado::De(painel)) painel = painel->parentWidget();
                ASSERT_TRUE(painel);
                QWidget* pagina = painel;
                while (pagina && !qobject_cast<QStackedWidget*>(pagina->parentWidget())) pagina = pagina->parentWidget();
                ASSERT_TRUE(pagina);
                auto* abas = qobject_cast<QTabWidget*>(pagina->parentWidget()->parentWidget());
                ASSERT_TRUE(abas);
                const int outra = abas->indexOf(pagina) == 0 ? 1 : 0;
                abas->setCurrentIndex(outra);
                QApplication::processEvents();
                abas->setCurrentWidget(pagina);
                QApplication::processEvents();
                abas->setCurrentIndex(outra);
                j->PageControl1->setCurrentWidget(j->TsTabelas);
                QApplication::processEvents();

                const QString dir = t.Arquivo(QString("caso%1").arg(caso));
                ASSERT_TRUE(QDir().mkpath(dir));
                t.dialogos.clear();
                switch (r) {
                case Resposta::Salva: t.dialogos.answerYes().answerSaveFile(dir + "/" + p.arquivo); break;
                case Resposta::Descarta: t.dialogos.answerNo().answerYes(); break;
                case Resposta::Fica: t.dialogos.answerNo().answerNo(); break;
                }
                switch (s) {
                case Saida::Sair: j->BtSair->click(); break;
                case Saida::Esc: QTest::keyClick(j, Qt::Key_Escape); break;
                case Saida::Fecha: j->close(); break;
                }
                const QStringList questoes = t.dialogos.questions();
                ASSERT_FALSE(questoes.isEmpty()) << "left without a question";
                EXPECT_EQ(questoes.first(), salva);
                if (r != Resposta::Salva) EXPECT_EQ(questoes, QStringList({salva, semSalvar}));
                EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
                const bool saiu = !j->isVisible();
                EXPECT_EQ(saiu, r != Resposta::Fica);
                const auto escritos = Arquivos(dir);
                if (r == Resposta::Salva) {
                    ASSERT_TRUE(escritos.contains(p.escrito)) << QStringList(escritos.keys()).join(' ').toStdString();
                    EXPECT_TRUE(QString::fromLatin1(escritos.value(p.escrito)).contains(digitado));
                } else {
                    EXPECT_TRUE(escritos.isEmpty());
                }
                // Dropped: the page shows again what it held before the
                // typing, nothing left there for a later save.
                if (r == Resposta::Descarta) EXPECT_EQ(p.caixa->toPlainText(), antes);
                if (r == Resposta::Fica) {
                    // Kept: the text as typed, in view, the table still open.
                    EXPECT_EQ(p.caixa->toPlainText(), texto);
                    EXPECT_TRUE(p.caixa->isVisible());
                    EXPECT_TRUE(j->Table1.Active());
                }
                // The next case starts from a page with nothing typed.
                p.caixa->clear();
                registros::MarcaPreenchido(p.caixa);
            }

    // Built by the program, and a mark of how the commands are made: the
    // window closes unasked.
    j->show();
    if (!j->Table1.Active()) j->Table1.Open();
    j->BtInterMetaDados->click();
    j->BbCriaTextoCria->click();
    ASSERT_FALSE(j->Memo1->toPlainText().isEmpty());
    ASSERT_FALSE(j->MmCriaTabCpp->toPlainText().isEmpty());
    for (QCheckBox* c : {j->CheckBox3, j->CheckBox4, j->CheckBox5}) c->click();
    t.dialogos.clear();
    j->BtSair->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(t.dialogos.questions().isEmpty()) << t.dialogos.questions().join(" | ").toStdString();
}

}  // namespace
