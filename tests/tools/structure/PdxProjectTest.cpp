// A project of the register made from desktop table files: the rows it
// writes, the inputs refused before any row, an unreadable file named and
// passed over, and a file whose rows cannot all be written leaving none.

#include "PdxApoio.h"
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "desktop/Table.h"
#include "ini/IniFile.h"
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

using namespace pranchelo;
using desktop::DefCampo;
using desktop::DefIndice;

namespace {

// Runs the export of desktop table files into the project register and checks the result by
// reading the register's own tables back. The fixture opens the settings and makes the register
// before a test body; the body builds small table files in a temporary folder, calls
// ExportaProjeto or presses the window's button, and compares rows as text joined by "|". Two
// outcomes are kept apart: a refusal stops the whole export with no row written, while a failure
// concerns one file and lets the others through. Expected codes start at 1, so the tests count on
// a register with no rows at their start.
class PdxProject : public ::testing::Test {
protected:
    void SetUp() override {
        // The global is a raw owning pointer: TearDown deletes it and sets it to null, while the
        // fixture's members still exist, since they are destroyed after TearDown.
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        GaranteRegistroProjetos();
    }
    void TearDown() override {
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    // The rows of a register table, the named columns joined by "|".
    QStringList Linhas(const QString& arquivo, const QStringList& colunas) {
        desktop::Table t;
        t.setDatabaseName(kAliasPranchelo);
        t.setTableName(arquivo);
        // A register table that does not exist reads like one without rows, so the isEmpty()
        // checks below hold in both cases.
        if (!t.Exists()) return {};
        t.Open();
        QStringList out;
        // No index is chosen and nothing is sorted here, so the lists compared in the tests also
        // fix the order in which rows come back.
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList l;
            for (const QString& c : colunas) l << t.FieldByName(c).AsString();
            out << l.join('|');
        }
        return out;
    }

    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const BancoDoProjeto banco{"estoque", "2", "ALIAS_ESTOQUE", "C:\\dados", "C:\\"};
};

TEST_F(PdxProject, ThreeFilesTheSecondUnreadable) {
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString estragada = pasta.file("ESTRAGADA.DB");
    // The file exists and has a table's extension, but its content is plain text, so the failure
    // comes from reading it and not from a missing path.
    pranchelotest::Grava(estragada, "isto não é uma tabela");
    const QString produtos = pasta.file("PRODUTOS.DBF");
    pdxtest::CriaTabela(produtos, {DefCampo{"COD", desktop::kString, 5}, DefCampo{"DESCR", desktop::kString, 20}},
                        {DefIndice{"XCOD", "COD", 0}, DefIndice{"XDESCR", "DESCR;COD", 0}});

    // The bad file stands in the middle: PRODUTOS.DBF being exported shows that the run goes on
    // after a failure, and its code 2 below shows that the failed file used up no number.
    const ExportacaoProjeto r = ExportaProjeto("Projeto A", banco, {clientes, estragada, produtos});
    EXPECT_TRUE(r.recusa.isEmpty());
    EXPECT_EQ(r.exportadas, (QStringList{clientes, produtos}));
    // Fatal on purpose, as front() on an empty list would be undefined.
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_TRUE(r.falhas.front().startsWith(estragada + ": ")) << r.falhas.front();

    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(Linhas("projetos.DB", {"Codigo", "Nome", "DataConstituicao"}), QStringList{"1|Projeto A|" + hoje});
    EXPECT_EQ(Linhas("proj_BancoDeDados.DB", {"CodigoProjeto", "Nome", "Tipo", "NomeAlias", "Diretorio", "DiretorioRaiz"}),
              QStringList{"1|estoque|2|ALIAS_ESTOQUE|C:\\dados|C:\\"});
    EXPECT_EQ(Linhas("tabelas.DB", {"Codigo", "CodigoBancoDeDados", "NomeTabela", "Finalidade"}),
              (QStringList{"1|1|CLIENTES.DB|", "2|1|PRODUTOS.DBF|"}))
        << "no row of the unreadable file";
    // CodigoTabela ties a field to its row in tabelas.DB. ChavePrimaria reads "True" for a key
    // field and blank otherwise, whereas Requerido reads "False"; hence "1|Nome|1|40|False|" ends
    // in an empty cell.
    EXPECT_EQ(Linhas("campos.DB", {"CodigoTabela", "NomeCampo", "Tipo", "Tamanho", "Requerido", "ChavePrimaria"}),
              (QStringList{"1|Codigo|14|0|False|True", "1|Item|2|0|False|True", "1|Nome|1|40|False|",
                           "1|Valor|7|0|False|", "1|Nasc|9|0|False|", "1|Ativo|5|0|False|",
                           // dBase: the first tag's fields are the key
                           "2|COD|1|5|False|True", "2|DESCR|1|20|False|"}));
    // XCOD supplies the key of PRODUTOS.DBF and is still listed here, because it has a name.
    EXPECT_EQ(Linhas("indicesSecundarios.DB", {"CodigoTabela", "NomeIndice", "Campos"}),
              (QStringList{"1|xNome|Nome", "2|XCOD|COD", "2|XDESCR|DESCR;COD"}))
        << "the unnamed primary index of a Paradox table gives no row";
}

TEST_F(PdxProject, InputsAreCheckedBeforeAnyRowIsWritten) {
    const QString clientes = pdxtest::Clientes(pasta.path());
    struct Caso {
        QString projeto;
        BancoDoProjeto banco;
        QString recusa;
    };
    // A vector, since one more case is appended below. The types "6" and "-1" lie just outside the
    // range 0 to 5. In "Preço Ω" the message names the omega alone: the "ç" can be stored.
    std::vector<Caso> casos = {
        {"", banco, "indique o nome do projeto"},
        {"P", BancoDoProjeto{"", "1"}, "informe, pelo menos, o nome do banco de dados"},
        {"P", BancoDoProjeto{"b", "x"}, "Tipo do banco de dados deve ser um número de 0 a 5: x"},
        {"P", BancoDoProjeto{"b", "6"}, "Tipo do banco de dados deve ser um número de 0 a 5: 6"},
        {"P", BancoDoProjeto{"b", "-1"}, "Tipo do banco de dados deve ser um número de 0 a 5: -1"},
        // Values the register's files cannot hold, the database's last.
        {"Preço Ω", banco, "o campo Nome não guarda o caractere \"Ω\" (seria gravado como \"?\")"},
        {"P", BancoDoProjeto{"b", "1", "A", "C:\\Ω", "C:\\"},
         "o campo Diretorio não guarda o caractere \"Ω\" (seria gravado como \"?\")"},
        {"P", BancoDoProjeto{"b", "1", "A", "C:\\dados", "C:\\Ω ✓"},
         "o campo DiretorioRaiz não guarda os caracteres \"Ω\", \"✓\" (seriam gravados como \"?\")"},
    };
    // A table whose file name the register cannot hold, after one it can.
    const QString omega = pasta.file(QString::fromUtf8("PREÇOS Ω.DB"));
    // The content is a copy of a readable table, which leaves the file's name as the reason for
    // the refusal.
    ASSERT_TRUE(QFile::copy(clientes, omega));
    casos.push_back({"P", banco,
                     QString::fromUtf8("tabela PREÇOS Ω.DB: o campo NomeTabela não guarda o caractere \"Ω\" (seria gravado "
                                       "como \"?\")")});
    for (const Caso& c : casos) {
        // The message's lower-case "tabela" prefix selects the two-file list. CLIENTES comes first
        // there, so checking names one by one while writing would already have left rows by the
        // time the second was refused.
        const ExportacaoProjeto r =
            ExportaProjeto(c.projeto, c.banco, c.recusa.startsWith("tabela") ? QStringList{clientes, omega} : QStringList{clientes});
        EXPECT_EQ(r.recusa, c.recusa);
        // The cases share one register, so a row left by one would also show up in those after it.
        EXPECT_TRUE(Linhas("projetos.DB", {"Codigo"}).isEmpty()) << c.recusa;
        EXPECT_TRUE(Linhas("proj_BancoDeDados.DB", {"Codigo"}).isEmpty()) << c.recusa;
        EXPECT_TRUE(Linhas("tabelas.DB", {"Codigo"}).isEmpty()) << c.recusa;
    }
}

TEST_F(PdxProject, AnEmptyListWritesTheProjectAndTheDatabaseOnlyAndASecondExportASecondProject) {
    // The same name is given twice: the export neither refuses nor reuses the first project, and
    // the second database row points to project 2.
    for (int vez = 0; vez < 2; ++vez) ExportaProjeto("P", banco, {});
    EXPECT_EQ(Linhas("projetos.DB", {"Codigo", "Nome"}), (QStringList{"1|P", "2|P"}));
    EXPECT_EQ(Linhas("proj_BancoDeDados.DB", {"CodigoProjeto"}), (QStringList{"1", "2"}));
    EXPECT_TRUE(Linhas("tabelas.DB", {"Codigo"}).isEmpty());
}

TEST_F(PdxProject, AFileWhoseRowsCannotAllBeWrittenLeavesNoneAndTheOthersStay) {
    // The register keeps an index's field list in 100 characters: the index
    // of LONGO.DB over five fields of 24 characters does not fit, after its
    // table row and its field rows went in.
    const QString longo = pasta.file("LONGO.DB");
    std::vector<DefCampo> campos;
    QStringList nomes;
    // A QByteArray leaves out the closing null that a loop over the bare literal would visit,
    // giving five names and not six. Joined, they take 5 x 24 + 4 separators = 124 characters,
    // over the limit of 100.
    for (char c : QByteArray("abcde")) {
        nomes << QString(24, QLatin1Char(c));
        campos.push_back(DefCampo{nomes.back(), desktop::kInteger});
    }
    pdxtest::CriaTabela(longo, campos, {DefIndice{"xTodos", nomes.join(';'), 0}});
    const QString clientes = pdxtest::Clientes(pasta.path());
    // LONGO.DB goes first, so CLIENTES is exported after the rows of a failed file were taken
    // back.
    const ExportacaoProjeto r = ExportaProjeto("P", banco, {longo, clientes});
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_TRUE(r.falhas.front().startsWith(longo + ": "));
    EXPECT_EQ(r.exportadas, QStringList{clientes});
    EXPECT_EQ(Linhas("tabelas.DB", {"NomeTabela"}), QStringList{"CLIENTES.DB"});
    // Field rows left behind by LONGO would make this 11.
    EXPECT_EQ(Linhas("campos.DB", {"NomeCampo"}).size(), 6) << "CLIENTES's fields, none of LONGO's";
    EXPECT_EQ(Linhas("indicesSecundarios.DB", {"NomeIndice"}), QStringList{"xNome"});
}

TEST_F(PdxProject, TheKeyIsTheFirstIndexsFieldListComparedCaseSensitively) {
    const QString caminho = pasta.file("T.DB");
    pdxtest::CriaTabela(caminho, {DefCampo{"CODIGO", desktop::kInteger}, DefCampo{"NOME", desktop::kString, 5},
                                  DefCampo{"codigo2", desktop::kInteger}},
                        {DefIndice{QString(), "CODIGO;NOME", desktop::ixPrimary | desktop::ixUnique}});
    desktop::Table t;
    t.setTableName(caminho);
    // Loads the field and index definitions without opening the table; the key test needs nothing
    // more.
    t.ReadDefinitions();
    // The name must equal one entry of the list "CODIGO;NOME": other letter case fails, and so
    // does the whole list given as a name.
    for (const auto& [nome, chave] : std::vector<std::pair<QString, bool>>{
             {"CODIGO", true}, {"NOME", true}, {"codigo", false}, {"CODIGO;NOME", false}, {"codigo2", false}})
        EXPECT_EQ(CampoEhChavePrimaria(nome, t), chave) << nome;
    desktop::Table sem;
    EXPECT_FALSE(CampoEhChavePrimaria("CODIGO", sem)) << "no index definition, no key";
}

TEST_F(PdxProject, TheWindowExportsWhatItsBoxesHoldAndSaysHowItWent) {
    const QString clientes = pdxtest::Clientes(pasta.path());
    TFrExportaProjeto w;
    w.DefineArquivos({clientes});
    // Project and database names are both empty here, yet one message appears: the project's name
    // is checked first and ends the attempt.
    w.BitBtn2->click();
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"indique o nome do projeto"});
    w.Edit1->setText("Projeto");
    // Cleared before the next click so that the comparison sees that click's messages alone.
    amb.dialogos.clear();
    w.BitBtn2->click();
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"informe, pelo menos, o nome do banco de dados"});
    w.DefineValor("Nome", "banco");
    w.DefineValor("Tipo", "1");
    // Values are set by the label in the grid's first column, here "Diretorio Raiz" for the
    // register's DiretorioRaiz. Alias and Diretorio stay unset, and the export still goes through.
    w.DefineValor("Diretorio Raiz", "R");
    amb.dialogos.clear();
    w.BitBtn2->click();
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"operação concluida"});
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_EQ(Linhas("proj_BancoDeDados.DB", {"Nome", "Tipo", "DiretorioRaiz"}), QStringList{"banco|1|R"});
    EXPECT_EQ(Linhas("tabelas.DB", {"NomeTabela"}), QStringList{"CLIENTES.DB"});
    QStringList chaves;
    for (int i = 0; i < w.Vdados->rowCount(); ++i) chaves << w.Vdados->item(i, 0)->text();
    EXPECT_EQ(chaves, (QStringList{"Nome", "Tipo", "Alias", "Diretorio", "Diretorio Raiz"}));
}

}  // namespace
