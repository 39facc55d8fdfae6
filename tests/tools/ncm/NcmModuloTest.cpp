// The data module of the NCM tool on a database it built: its connection
// values, the pool of twenty pairs and the ways back into it, the command
// routine's failure with its lines in the message window, the keys, and the
// query builder opened on the same database.

#include "NcmFixture.h"
#include "common/ModuloConsulta.h"
#include "common/TVarDb.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/ForcedWrites.h"
#include "fb/Error.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/ncm/ConfiguracaoZelmonte.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Libncm_geral.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QPlainTextEdit>

namespace {

using ncmteste::NcmFixture;

// Runs each test against a module freshly made and opened in SetUp, so pool, keys and rows start
// anew. What the module has committed is checked through ConexaoDireta, a second connection, and
// pooled queries are borrowed through Empresta, whose returned pointer identifies the pair that
// was lent.
class NcmModulo : public NcmFixture {
protected:
    void SetUp() override {
        m = NovoModulo();
        m->AbreBancoDeDados();
    }
    // A pooled query over one table, as the structure queries borrow theirs.
    ui::DataSource* Empresta() {
        // The second argument fills in the SQL lines. The pair stays lent until one of the release
        // calls gives it back, so calling this repeatedly uses up the pool.
        return m->Consulta(consulta::OperacaoR(QStringLiteral("erro: ")),
                           [](QStringList& l) { l << "SELECT CODIGO FROM A001_SECOES"; });
    }
    std::unique_ptr<zelmonte::Tdmdb> m;
};

TEST_F(NcmModulo, TheConnectionValuesNameTheDataFolderBesideTheProgram) {
    EXPECT_EQ(m->Servidor(), "LOCALHOST");
    EXPECT_EQ(m->PastaBancoDeDados(), QDir::toNativeSeparators(programa.path() + "/dados"));
    EXPECT_EQ(m->NomeArquivoBancoDeDados(), "NCM.GDB");
    EXPECT_EQ(m->Usuario(), "SYSDBA");
    EXPECT_EQ(m->Senha(), "quillbond");
    // The local file is opened by the embedded engine: no server in the name.
    EXPECT_EQ(m->db.params().databaseName, QDir::toNativeSeparators(ArquivoBanco()));
}

TEST_F(NcmModulo, AFileFoundWithForcedWritesOffIsOpenedWritingThroughToTheDisk) {
    // As a build on a server cut short leaves it.
    m.reset();
    // p is a copy, so it stays usable after the connection it was taken from.
    fb::ConnectParams p = ConexaoDireta()->params();
    schema::SetForcedWrites(p, false);
    // Asserted rather than expected: were the setting still on, the checks after reopening would
    // pass without proving anything.
    ASSERT_FALSE(testsupport::Cabecalho(*ConexaoDireta()).gravacaoForcada);
    m = NovoModulo();
    m->AbreBancoDeDados();
    // Checked twice, through the module's own open connection and through the header seen from a
    // separate one.
    EXPECT_TRUE(fb::ForcedWrites(m->db));
    EXPECT_TRUE(testsupport::Cabecalho(*ConexaoDireta()).gravacaoForcada);
}

TEST_F(NcmModulo, TwentyPairsAreLentAndTheTwentyFirstBorrowerIsRefusedUntilOneComesBack) {
    std::vector<ui::DataSource*> fontes;
    for (int i = 0; i < 20; ++i) fontes.push_back(Empresta());
    for (auto* ds : fontes) EXPECT_TRUE(ds->DataSet()->Active());
    // Caught by hand instead of with EXPECT_THROW because the message text is checked too.
    try {
        Empresta();
        FAIL() << "a 21st pair was lent";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_EQ(e.message(), "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
    }

    // Each way back frees exactly its pair, which is lent again at once.
    ui::DBGrid grade;
    grade.setDataSource(fontes[3]);
    // This filter rejects every row. If the release left it in place, the next borrower of the
    // pair would get an apparently empty result.
    fontes[3]->DataSet()->setFilter([](const fb::Query&, int) { return false; });
    fontes[3]->DataSet()->setFiltered(true);
    m->LiberaGrade(&grade);
    EXPECT_FALSE(fontes[3]->DataSet()->Active());
    EXPECT_FALSE(fontes[3]->DataSet()->Filtered());
    EXPECT_EQ(grade.dataSource(), nullptr);
    // The other nineteen pairs are still out, so the only one that can be lent is the one just
    // released; the equal pointer proves which it was. The same reasoning serves the two releases
    // below, by data source and by query.
    EXPECT_EQ(Empresta(), fontes[3]);

    m->FechaQueryGenerico(fontes[7]);
    EXPECT_EQ(Empresta(), fontes[7]);
    m->FechaQueryGenerico(fontes[11]->DataSet());
    EXPECT_EQ(Empresta(), fontes[11]);

    // Nothing given, nothing done.
    ui::DBGrid vazia;
    EXPECT_NO_THROW(m->LiberaGrade(&vazia));
    // The casts choose the overload; a bare nullptr would fit both.
    EXPECT_NO_THROW(m->FechaQueryGenerico(static_cast<ui::DataSource*>(nullptr)));
    EXPECT_NO_THROW(m->FechaQueryGenerico(static_cast<fb::Query*>(nullptr)));
    // All twenty pairs are lent again by now, so a refusal here shows that the empty calls above
    // freed nothing.
    EXPECT_THROW(Empresta(), consulta::ErroConsulta);
}

TEST_F(NcmModulo, ACommandIsCommittedAtOnceAndAFailingListIsShownWithItsLinesThenRaised) {
    m->EnviaComandoDb(QString("INSERT INTO SECOES (CODIGO, DESCRICAO) VALUES (1, 'ANIMAIS')"));
    {
        // A separate connection sees the row only if the command was committed.
        auto db = ConexaoDireta();
        EXPECT_EQ(Linhas(*db, "SELECT CODIGO, DESCRICAO FROM SECOES"), QStringList{"1|ANIMAIS"});
    }

    zelmonte::TFrMensZelmonte janela;
    QStringList vistas;
    QString mensagem, titulo;
    // The window's contents are copied while it is being shown, which happens inside
    // EnviaComandoDb, before the exception reaches the test.
    janela.MostraModal = [&] {
        titulo = janela.windowTitle();
        mensagem = janela.Memo1->toPlainText();
        for (int r = 0; r < janela.StringGrid1->rowCount(); ++r)
            vistas << janela.StringGrid1->item(r, 0)->text() + ":" + janela.StringGrid1->item(r, 1)->text();
        return 0;
    };
    // Three list entries form one statement, which fails on its unknown column. The window must
    // number them 1 to 3, as they stand in the list.
    const QStringList lista{"UPDATE SECOES", "SET DESCRICAO = 'X'", "WHERE NAO_EXISTE = 1"};
    try {
        m->EnviaComandoDb(lista);
        FAIL() << "a failing command passed";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_TRUE(e.message().startsWith("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb: \n")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("NAO_EXISTE")) << e.message().toStdString();
        // The window and the exception carry the same text, prefix included.
        EXPECT_EQ(mensagem, e.message());
    }
    EXPECT_EQ(vistas, (QStringList{"1:UPDATE SECOES", "2:SET DESCRICAO = 'X'", "3:WHERE NAO_EXISTE = 1"}));
    EXPECT_EQ(titulo, zelmonte::TextoTituloJanela());
}

TEST_F(NcmModulo, EachKeyCallGivesTheNextValueEvenWithoutARowInBetween) {
    // The value advances on the call itself: two calls give 1 and 2 though nothing was inserted.
    // Each table counts on its own, so CADLOTES_01LOTES still starts at 1.
    EXPECT_EQ(m->PegaGenProcedure("A003_CAD_NCM"), 1);
    EXPECT_EQ(m->PegaGenProcedure("A003_CAD_NCM"), 2);
    EXPECT_EQ(m->PegaGenProcedure("CADLOTES_01LOTES"), 1);
    // The failure here surfaces as the database layer's fb::Error, where the command routine
    // raises ErroConsulta.
    EXPECT_THROW(m->PegaGenProcedure("NOTIFICA02_AUTUANTES"), fb::Error);
}

TEST_F(NcmModulo, MontaSqlOpensTheQueryBuilderOnTheToolsOwnDatabase) {
    // The launcher reaches the builder through this global pointer, so the test puts its own
    // window there and restores the previous one at the end.
    TFrMontaSql* anterior = FrMontaSql;
    FrMontaSql = new TFrMontaSql;
    QString servidor, caminho, conectado;
    QStringList tabelas;
    // Read while the builder is open, since its connection and status texts are wanted as the user
    // would see them.
    FrMontaSql->MostraModal = [&] {
        servidor = FrMontaSql->StatusPainel0->text();
        caminho = FrMontaSql->StatusPainel1->text();
        conectado = FrMontaSql->db.params().databaseName;
        return int(QDialog::Rejected);
    };
    zelmonte::TFrInicialZelmonte janela;
    // The record the first show fills, before any click.
    janela.FormShow();
    EXPECT_EQ(VarDbMontaSql.diretorio, QDir::toNativeSeparators(programa.path() + "/dados"));
    EXPECT_EQ(VarDbMontaSql.arquivo, "NCM.GDB");
    EXPECT_EQ(VarDbMontaSql.servidor, "LOCALHOST");
    EXPECT_EQ(VarDbMontaSql.usuario, "SYSDBA");
    EXPECT_EQ(VarDbMontaSql.senha, "quillbond");

    janela.Button1->click();
    // The launcher names this machine; the builder shows its address.
    EXPECT_EQ(VarDbMontaSql.servidor, "LOCALHOST");
    EXPECT_EQ(servidor, "127.0.0.1");
    EXPECT_TRUE(caminho.contains(QDir::toNativeSeparators(ArquivoBanco()))) << caminho.toStdString();
    // Equality, not containment: the connection's name is the bare path with no server in front.
    EXPECT_EQ(conectado, QDir::toNativeSeparators(ArquivoBanco()));
    delete FrMontaSql;
    FrMontaSql = anterior;
    // The record is global, so it is emptied to keep these connection values from reaching later
    // tests.
    VarDbMontaSql.Limpa();
}

TEST(NcmConfiguracao, TheDatabasePasswordComesFromTheSettingsFileBesideTheProgram) {
    const struct {
        const char* arquivo;  // Zelmonte.cfg's text; nullptr: no file
        const char* senhaDb;
        const char* senhaManutencao;
    } casos[] = {
        {nullptr, "quillbond", ""},
        {"[PARAMETROS]\r\nSENHA_DB=outra\r\nSENHA_MANUTENCAO=Chave\r\n", "outra", "Chave"},
        // An empty value is no password.
        {"[parametros]\r\nsenha_db=\r\n", "quillbond", ""},
    };
    for (const auto& c : casos) {
        // A new folder for each case, so a settings file written for one is not found by the next.
        testsupport::ProgramFolder programa;
        if (c.arquivo) {
            // f goes out of scope before the module is made, so the text has been written out when
            // the settings are read.
            QFile f(programa.file("Zelmonte.cfg"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.arquivo);
        }
        // A null pointer cannot be printed as text, so the case without a file gets a label of its
        // own.
        const QString caso = c.arquivo ? c.arquivo : "sem arquivo";
        zelmonte::Tdmdb m;
        EXPECT_EQ(m.Senha(), c.senhaDb) << caso.toStdString();
        EXPECT_EQ(zelmonte::SenhaManutencao(), c.senhaManutencao) << caso.toStdString();
        // Can fail only in the case without a file: reading the defaults must not create one.
        EXPECT_FALSE(c.arquivo == nullptr && QFile::exists(programa.file("Zelmonte.cfg"))) << "nothing is written";
    }
}

}  // namespace
