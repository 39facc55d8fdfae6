// The file imports of the second application register window (a company's
// activities, the MVA groups and items, the MVA reuse sets, the infraction
// table's file) beside another
// connection's write left open on the table they fill: each waits under the
// waiting window, whose "Cancela" ends it at the end of its try naming the
// holder, and nothing of the file is stored.

#include "RegisterFixture.h"

#include "CancelaAoLadoDeGravacao.h"
#include "GravacaoAberta.h"

#include "fb/Query.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/DBGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

// Drives five imports of the window from a table of cases, each run while another connection holds
// an uncommitted write. A case pairs that write with the file to import and a function that walks
// the window to its import button and returns the exception's text. For each case the loop resets
// the tables, reads them, writes the file, opens the other write and runs the import under
// CancelaAoLadoDe. It then checks the failure text and reads the table again. The reset has to
// come before the other write opens, since both touch the same tables.
class Apl2AoLadoDeGravacao : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl2>();
        // Stands in for the modal loop: whatever a case put in roteiro runs while the screen
        // counts as shown, then the call returns 2. With roteiro empty it returns at once, so no
        // case blocks on a screen.
        w->MostraModal = [this] {
            if (roteiro) roteiro();
            return 2;
        };
    }
    void TearDown() override {
        // The window goes first, while what the base fixture set up for it is still there.
        w.reset();
        RegisterTest::TearDown();
    }
    QString Escreve(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = programa->file(nome);
        // Some names carry a subfolder, such as ExportaEXCEL/EXPORTA_ITENS_MVA.CSV, and QFile
        // creates no folders when it opens a file.
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed when f leaves scope, so its bytes are written out before the caller
        // starts the import.
        f.write(conteudo);
        return caminho;
    }
    // Moves the grid's dataset to the row with this code, as a user's click would. A fatal
    // assertion here ends only this method: the calling case still runs its remaining steps.
    void Escolhe(ui::DBGrid* g, int codigo) {
        ASSERT_NE(g->dataSource(), nullptr);
        ASSERT_TRUE(g->DataSet()->Locate("CODIGO", QVariant(codigo))) << codigo;
    }
    std::unique_ptr<TFrCadastrosApl2> w;
    // Set only around the call that opens a modal screen, and empty otherwise.
    std::function<void()> roteiro;
};

// Company 7; vigency 2 with group 5 and its subgroup 9 (item 14); the reuse
// set 7; every key generator at 100.
const QStringList kPreparo = {
    "DELETE FROM AUD_05_EMP_ATIVID",
    "DELETE FROM AA0150MVA_SUBIT_REUSO",
    "DELETE FROM AA0144MVA_SUBITENS",
    "DELETE FROM AA0143MVA_ITENS",
    "DELETE FROM AA0142MVA_SUBGR",
    "DELETE FROM AA0141MVA_GR",
    "DELETE FROM AA0140MVA_VIGENCIA",
    "DELETE FROM AUD_01_EMPRESA",
    "INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (7, 'MERCADO SETE', 'SETE', 123456)",
    "INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (1, 7, 'COMERCIO')",
    "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
    "VALUES (2, 1, '2020-01-01', '2020-12-31', 'TABELA 2020')",
    "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (5, 2, 'AUTOPECAS', 'XIV')",
    "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (9, 5, 'FREIOS', '14.1')",
    "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (14, 9, 'PASTILHAS', '14.1.3')",
    "INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (7, 14, 40.5, 38.2, 33.1, 54.3)",
    "SET GENERATOR GEN_AUD_05_EMP_ATIVID TO 100",
    "SET GENERATOR GEN_AA0141MVA_GR TO 100",
    "SET GENERATOR GEN_AA0143MVA_ITENS TO 100",
    "DELETE FROM AA031_INFRACOES_SEFAZ",
    "SET GENERATOR GEN_AA031_INFRACOES_SEFAZ TO 100",
};

TEST_F(Apl2AoLadoDeGravacao, EachImportStopsAtTheCancelNamingTheHolderAndStoresNothingOfTheFile) {
    struct Caso {
        const char* nome;
        const char* onde;     // where the wait says the other program wrote
        // Where this is an INSERT it takes key 101. The preparation sets the generators to 100, so
        // the import's first draw is also 101 and runs into the uncommitted row.
        const char* aberta;   // the other connection's write, left open
        const char* arquivo;
        QByteArray conteudo;
        // Runs the import as the user does; the text of its failure.
        std::function<QString(const QString&)> importa;
        const char* consulta;  // the table, one column X
    };
    const Caso casos[] = {
        {"atividades da empresa",
         "em AUD_05_EMP_ATIVID",
         // The key the import draws for its first row.
         "INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (101, 7, 'DE OUTRO')",
         "atividades.txt",
         "4711-3/01;COMERCIO VAREJISTA;01/01/2019;\r\n4712-1/00;MERCEARIAS;01/01/2019;31/12/2020\r\n",
         [this](const QString& a) {
             QString falha;
             // This import's button is pressed inside the modal screen that the selection below
             // opens, so the click goes into roteiro. If the screen never showed, falha would stay
             // empty and the checks on its text would fail.
             roteiro = [&] {
                 dialogs.answerOpenFile(a);
                 falha = TextoDaExcecao([&] { w->Button137Click(); });
             };
             w->SelecionaAtividadeEmpresa("7");
             // The script holds references to falha and to the path, which end with this function,
             // so it must not outlive the call.
             roteiro = nullptr;
             return falha;
         },
         "SELECT CODIGO || '|' || COD_EMP || '|' || DESCRICAO X FROM AUD_05_EMP_ATIVID ORDER BY CODIGO"},
        {"grupos de MVA",
         "em AA0141MVA_GR",
         "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (101, 2, 'DE OUTRO', '9')",
         "ExportaEXCEL/EXPORTA_GRUPOS_MVA.CSV",
         "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n70;2;SUCOS;2\r\n71;2;CERVEJAS;3\r\n",
         [this](const QString& a) {
             w->MostraVigenciasMva(QString());
             Escolhe(w->DBGrid44, 2);
             // The answers are queued before the click because the handler asks its questions
             // while it runs: first the file, then the confirmation.
             dialogs.answerOpenFile(a).answerYes();
             return TextoDaExcecao([&] { w->Button214Click(); });
         },
         "SELECT CODIGO || '|' || CODVIGENCIA || '|' || DESCRICAO X FROM AA0141MVA_GR ORDER BY CODIGO"},
        {"itens de MVA",
         "em AA0143MVA_ITENS",
         "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (101, 9, 'DE OUTRO')",
         "ExportaEXCEL/EXPORTA_ITENS_MVA.CSV",
         "CODIGO;CODSUBGRUPO;DESCRICAO;ITEM_ANEXO1;NCM_ANEXO1\r\n7;3;DISCOS;14.1.4;8708\r\n8;3;TAMBOR;\r\n",
         [this](const QString& a) {
             w->MostraVigenciasMva(QString());
             Escolhe(w->DBGrid44, 2);
             // The screens are walked from vigency 2 to group 5 to subgroup 9. The order matters:
             // Escolhe needs the next grid to have its data source already.
             w->DBGrid44DblClick();
             Escolhe(w->DBGrid21, 5);
             w->DBGrid21DblClick();
             Escolhe(w->DBGrid22, 9);
             dialogs.answerOpenFile(a).answerYes();
             return TextoDaExcecao([&] { w->Button209Click(); });
         },
         "SELECT CODIGO || '|' || CODSUBGRUPO || '|' || DESCRICAO X FROM AA0143MVA_ITENS ORDER BY CODIGO"},
        {"conjuntos de reuso de MVA",
         // An update conflict names no table.
         "no banco de dados",
         // A row the import empties the table of.
         "UPDATE AA0150MVA_SUBIT_REUSO SET COM_4_PERC = 1 WHERE CODIGO = 7",
         "TextosSql/exportaREUSO.TXT",
         "INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 9, 88, 12, NULL, NULL, -1.25 );\r\n",
         [this](const QString& a) {
             dialogs.answerOpenFile(a).answerYes().answerYes();
             return TextoDaExcecao([&] { w->Button148Click(); });
         },
         "SELECT CODIGO || '|' || COD_ITEM || '|' || COM_4_PERC X FROM AA0150MVA_SUBIT_REUSO ORDER BY CODIGO"},
        {"infrações",
         "em AA031_INFRACOES_SEFAZ",
         "INSERT INTO AA031_INFRACOES_SEFAZ (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME) VALUES (101, 9, 9, 9, 'DE OUTRO')",
         "PreencheTabelas/TabelaCodigosInfracoes.txt",
         "0,1,2,3,PRIMEIRA,DESCRICAO UM\r\n0,1,2,4,SEGUNDA,DESCRICAO DOIS\r\n",
         [this](const QString&) { return TextoDaExcecao([&] { w->Button121Click(); }); },
         "SELECT CODIGO || '|' || CODGRUPO || '.' || CODSUBGRUPO || '.' || CODITEM || '|' || NOME X "
         "FROM AA031_INFRACOES_SEFAZ ORDER BY CODIGO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Run again for every case, so that each starts from the same rows and the next key is 101
        // again.
        for (const QString& s : kPreparo) Sql(s);
        const QStringList antes = Coluna(QString::fromLatin1(c.consulta), "X");
        dialogs.clear();
        const QString arquivo = Escreve(QString::fromLatin1(c.arquivo), c.conteudo);
        testsupport::GravacaoPorConfirmar holder(db.params(), false, QString());
        // Fatal, since without the open write the import would have nothing to wait for.
        ASSERT_TRUE(holder.Abre(QString::fromUtf8(c.aberta)));
        QString falha;
        const testsupport::CancelaVisto visto =
            testsupport::CancelaAoLadoDe(holder, [&] { falha = c.importa(arquivo); });
        EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
        // The message has to carry the full path as Escreve returned it, also for the infractions,
        // whose handler is not given the path and finds the file by itself.
        EXPECT_TRUE(falha.contains(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado")))
            << falha.toStdString();
        EXPECT_TRUE(falha.contains(QStringLiteral("gravação cancelada enquanto esperava: outro programa gravou ") +
                                   QLatin1String(c.onde) + QStringLiteral(" e ainda não terminou: ") +
                                   testsupport::DetentorDestePrograma()))
            << falha.toStdString();
        // The failure arrives as an exception alone, with no message box beside it.
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
        // For the groups only group 5 may remain: neither SUCOS and CERVEJAS from the file nor the
        // other connection's row 101. For the reuse sets this also shows that the emptying of the
        // table was undone.
        EXPECT_EQ(Coluna(QString::fromLatin1(c.consulta), "X"), antes);
    }
}

}  // namespace
