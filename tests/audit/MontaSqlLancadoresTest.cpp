// The query builder's launchers on the workbench's databases: the main
// window's "MONTA SQL", the workbench's "Construtor de Consultas" and the
// two maintenance windows' buttons each open the builder on their own
// database with their own title, also one after the other; and the builder
// works beside the audit module that holds the audit database open.

#include "BancadaTeste.h"

#include "common/Rotinasgerais.h"
#include "app/TFrInicial.h"
#include "audit/TFrAjustaDbBancos.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Catalog.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/Geralbrevanton_4.h"
#include "common/TVarDb.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

// What the builder showed at one opening.
struct Abertura {
    QString titulo, servidor, caminho, conectado;
    QStringList tabelas;
};

class MontaSqlLancadores : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // The application database where the application module names it.
        caminhoApl = MontaCaminho(PastaDados2(true), Dmdbapl().NomeArquivoBancoDeDados());
        fb::ConnectParams p;
        p.databaseName = caminhoApl;
        fb::Database d(p);
        d.Create();
        d.ExecuteImmediate("CREATE TABLE APL_TESTE (CODIGO INTEGER)");
        d.DefaultTransaction().Commit();
        d.Close();

        anterior = FrMontaSql;
        FrMontaSql = new TFrMontaSql;
        FrMontaSql->MostraModal = [this] {
            Abertura a;
            a.titulo = FrMontaSql->Label8->text();
            a.servidor = FrMontaSql->StatusPainel0->text();
            a.caminho = FrMontaSql->StatusPainel1->text();
            a.conectado = FrMontaSql->db.params().databaseName;
            for (int i = 0; i < FrMontaSql->CheckListBox1->count(); ++i)
                a.tabelas << FrMontaSql->CheckListBox1->item(i)->text();
            if (durante) durante(*FrMontaSql);
            aberturas << a;
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        delete FrMontaSql;
        FrMontaSql = anterior;
        VarDbMontaSql.Limpa();
        Bancada::TearDown();
    }
    QString caminhoApl;
    TFrMontaSql* anterior = nullptr;
    QList<Abertura> aberturas;
    std::function<void(TFrMontaSql&)> durante;
};

TEST_F(MontaSqlLancadores, EachLauncherOpensItsOwnDatabaseWithItsTitleWhateverCameBefore) {
    const QString arquivoAud = ArquivoAuditoria();
    const QString versao = Rotinasgerais::TextoVersao();
    const QString servicoTexto = servico.TextoServico();
    ASSERT_NE(versao, servicoTexto);

    // Application maintenance, then audit maintenance: the second must not
    // reuse the record the first left ready.
    TFrAjustaDbApl apl;
    apl.ButtonMontaSql->click();
    TFrAjustaDbEmp aud;
    aud.AtribuiModulo(emp.get());
    ASSERT_TRUE(aud.ButtonMontaSql->isEnabled());
    aud.ButtonMontaSql->click();
    // The workbench's menu entry.
    QAction* construtor = w->AcaoMenu(QStringLiteral("ConstrutordeConsultas1Click"));
    ASSERT_TRUE(construtor);
    ASSERT_TRUE(construtor->isEnabled());
    construtor->trigger();
    // The main window's menu page.
    {
        TFrInicial inicial;
        ASSERT_TRUE(inicial.ButtonMontaSql->isEnabled());
        inicial.ButtonMontaSql->click();
    }
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();

    const struct {
        const char* lancador;
        QString titulo, caminho, tabela;
    } esperados[] = {
        {"MONTA SQL APLICAÇÃO", versao, caminhoApl, "APL_TESTE"},
        {"MONTA SQL (auditoria)", servicoTexto, arquivoAud, "AUD_15_CONVERTE_CFOP"},
        {"Construtor de Consultas", servicoTexto, arquivoAud, "AUD_15_CONVERTE_CFOP"},
        {"MONTA SQL (janela inicial)", versao, caminhoApl, "APL_TESTE"},
    };
    ASSERT_EQ(aberturas.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& e = esperados[i];
        const Abertura& a = aberturas[i];
        EXPECT_EQ(a.titulo, e.titulo) << e.lancador;
        EXPECT_EQ(a.caminho, e.caminho) << e.lancador;
        EXPECT_EQ(a.conectado, e.caminho) << e.lancador;
        // Local databases: the module's empty server goes as LOCALHOST.
        EXPECT_EQ(a.servidor, "127.0.0.1") << e.lancador;
        EXPECT_TRUE(a.tabelas.contains(e.tabela)) << e.lancador;
        EXPECT_TRUE(a.tabelas.contains("SQLUSER_01_CAD")) << e.lancador;
    }
    EXPECT_FALSE(FrMontaSql->db.Connected());
}

TEST_F(MontaSqlLancadores, OnTheAuditDatabaseHeldByTheModuleTheBuilderListsTablesAndTheModuleSeesItsRows) {
    QStringList comSistema;
    durante = [&](TFrMontaSql& j) {
        j.CheckBox1->click();
        for (int i = 0; i < j.CheckListBox1->count(); ++i) comSistema << j.CheckListBox1->item(i)->text();
        j.EnviaComandoDb(QStringLiteral("INSERT INTO SQL_03PRESVARS_GR (CODIGO, DESCRICAO) VALUES (%1, 'GRUPO DO MONTA SQL')")
                             .arg(j.ProximoCodigo(QStringLiteral("SQL_03PRESVARS_GR"))));
        j.CheckBox1->setChecked(false);
    };
    ASSERT_TRUE(emp->db.Connected());
    QAction* construtor = w->AcaoMenu(QStringLiteral("ConstrutordeConsultas1Click"));
    ASSERT_TRUE(construtor);
    construtor->trigger();
    ASSERT_EQ(aberturas.size(), 1);
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();

    // Every base table of the module's own catalogue, no view; system
    // tables only on request.
    QStringList base = fb::catalog::TableNames(emp->db);
    for (QString& t : base) t = t.trimmed();
    base.sort();
    QStringList listadas = aberturas[0].tabelas;
    listadas.sort();
    EXPECT_EQ(listadas, base);
    const QStringList views = fb::catalog::ViewNames(emp->db);
    for (const QString& v : views) EXPECT_FALSE(listadas.contains(v.trimmed())) << v.toStdString();
    EXPECT_FALSE(listadas.contains("RDB$RELATIONS"));
    EXPECT_TRUE(comSistema.contains("RDB$RELATIONS"));

    // The module, still open, reads what the builder committed.
    EXPECT_TRUE(emp->db.Connected());
    fb::Query q(emp->db, &emp->tr);
    q.setSql(QStringLiteral("SELECT CODIGO, DESCRICAO FROM SQL_03PRESVARS_GR"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "GRUPO DO MONTA SQL");
    q.Close();
}

}  // namespace
