// The NF-e XML store on the control database: "Abre" points it at the
// control file, whose first opening of the store adds the store's tables and
// views; a second opening changes nothing.

#include "MiradutoFixture.h"

#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/CadastroPagina.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/ArmazemMiraduto.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace miradutoteste;

TEST(MiradutoStore, StoreAddsItsTablesAndViewsToTheControlFileOnce) {
    Programa p;
    miraduto::TFrInicialMiraduto::Ligacoes l;
    l.ApontaArmazem = miraduto::ApontaArmazemXml;
    p.w->Liga(l);
    VarDbImpXML2.Limpa();
    VarDbImpXML2.Ano = QStringLiteral("2013");
    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
    EXPECT_TRUE(VarDbImpXML2.Ano.isEmpty()) << "the record is cleared first";
    EXPECT_EQ(VarDbImpXML2.PathCompleto(), p.Banco());
    EXPECT_EQ(VarDbImpXML2.Servidor, QStringLiteral("LOCALHOST"));
    EXPECT_EQ(VarDbImpXML2.Usuario, QStringLiteral("SYSDBA"));

    QList<QPair<QString, QStringList>> erros;
    {
        Tdmxmlfb2 xml;
        xml.ExibeErroLista = [&erros](const QString& m, const QStringList& l) { erros.append({m, l}); };
        ASSERT_TRUE(xml.AbreBancoDeDados()) << xml.MensagemFalha;
        xml.FechaBancoDeDados();
        const QStringList tabelas = Linhas(p.Banco(), QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                                                     "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"));
        EXPECT_EQ(tabelas.size(), 10 + 70) << "the control file's ten and the store's seventy";
        EXPECT_TRUE(tabelas.contains(QStringLiteral("X001_IDE")));
        EXPECT_EQ(Linhas(p.Banco(), QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                                   "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NOT NULL ORDER BY 1")),
                  (QStringList{"VIEW_ICMSPRODS", "VIEW_TABNOTAS", "VIEW_TABPRODS"}));

        // The control database's own opening is not disturbed by the store's.
        p.db->FechaBancoDeDados();
        const QStringList antes = Layout(p.Banco());
        const QStringList visoes = Linhas(p.Banco(), QStringLiteral("SELECT RDB$RELATION_NAME, RDB$VIEW_SOURCE FROM "
                                                                    "RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL "
                                                                    "ORDER BY 1"));
        ASSERT_TRUE(xml.AbreBancoDeDados()) << xml.MensagemFalha;
        xml.FechaBancoDeDados();
        p.db->AbreBancoDeDados();
        p.db->FechaBancoDeDados();
        EXPECT_EQ(Layout(p.Banco()), antes) << "a second opening sends no statement that changes the layout";
        EXPECT_EQ(Linhas(p.Banco(), QStringLiteral("SELECT RDB$RELATION_NAME, RDB$VIEW_SOURCE FROM RDB$RELATIONS "
                                                   "WHERE RDB$VIEW_BLR IS NOT NULL ORDER BY 1")),
                  visoes);

        // A view that is missing or whose text is not the store's is made
        // again, with the store's text.
        Executa(p.Banco(), {"DROP VIEW VIEW_TABPRODS",
                            "CREATE OR ALTER VIEW VIEW_TABNOTAS (CODIGONFE) AS SELECT CODIGONFE FROM X001_IDE"});
        ASSERT_TRUE(xml.AbreBancoDeDados()) << xml.MensagemFalha;
        xml.FechaBancoDeDados();
        EXPECT_EQ(Linhas(p.Banco(), QStringLiteral("SELECT RDB$RELATION_NAME, RDB$VIEW_SOURCE FROM RDB$RELATIONS "
                                                   "WHERE RDB$VIEW_BLR IS NOT NULL ORDER BY 1")),
                  visoes);
    }
    EXPECT_TRUE(erros.isEmpty());
    VarDbImpXML2.Limpa();
}

TEST(MiradutoStore, TheSelectionListsTheStoresNumbersOnTheControlFile) {
    Programa p;
    miraduto::TFrInicialMiraduto::Ligacoes l;
    l.ApontaArmazem = miraduto::ApontaArmazemXml;
    p.w->Liga(l);
    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
    miraduto::Tdmarquivos m(*p.db);
    miraduto::dmarquivos = &m;
    {
        const miraduto::ArmazemXml armazem;
        dmxmlfb2->ExibeErroLista = [](const QString&, const QStringList&) {};
        miraduto::TFrSelServico s;
        miraduto::LigaArmazemSelecao(s);
        s.IniciaSelecao();
        s.Button1->click();
        ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
        EXPECT_EQ(s.PageControl1->ActivePage(), s.TabSheet5);
        ASSERT_NE(s.DBGrid4->DataSet(), nullptr);
        EXPECT_TRUE(s.DBGrid4->DataSet()->Active());
        // Nothing in this tool fills the store's tables: the list is empty.
        EXPECT_EQ(s.DBGrid4->model()->rowCount(), 0);
        EXPECT_TRUE(Linhas(p.Banco(), QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE "
                                                     "RDB$RELATION_NAME = 'X001_IDE'"))
                        .size() == 1)
            << "the store's tables added to the control file";
        s.BitBtn3->click();
        EXPECT_EQ(s.PageControl1->ActivePage(), s.TabSheet1);
        EXPECT_EQ(s.DBGrid4->dataSource(), nullptr) << "its list given back";
        s.TabSheet1->Libera();
    }
    miraduto::dmarquivos = nullptr;
}

// The viewer wired as the program wires it: it opens the program's store on
// the control file before it shows; a store that cannot open is said so and
// the window shows all the same.
TEST(MiradutoStore, ViewerOpensTheStoreOnTheControlFileBeforeItShows) {
    Programa p;
    miraduto::TFrInicialMiraduto::Ligacoes l;
    miraduto::TFrExibeNfe visor;
    miraduto::LigaArmazemXml(l, visor);
    p.w->Liga(l);
    const miraduto::ArmazemXml armazem;
    ASSERT_NE(dmxmlfb2, nullptr);
    QStringList vistos;  // per showing: store open, key label, messages so far
    visor.MostraModal = [&] {
        vistos << QStringLiteral("%1|%2|%3")
                      .arg(dmxmlfb2->BancoConectado() ? QStringLiteral("aberto") : QStringLiteral("fechado"),
                           visor.LbChave->text(), p.dialogos.messages().join(QLatin1Char('/')));
    };

    // Before "Abre" the store is pointed nowhere: its failure, then the window.
    p.db->AbreBancoDeDados();
    VarDbImpXML2.Limpa();
    p.dialogos.clear();
    miraduto::Tdmarquivos m(*p.db);
    miraduto::dmarquivos = &m;
    visor.ExibeChave(QStringLiteral("K1"));
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].startsWith(QStringLiteral("fechado||erro rotina Tdmxmlfb2::AbreBancoDeDados: "))) << vistos[0];
    EXPECT_EQ(m.pool().Ocupados(), 0);
    miraduto::dmarquivos = nullptr;
    p.db->FechaBancoDeDados();

    // "Abre" points it; the viewer's showing opens it and the file gains the
    // store's tables; a second showing finds it open.
    Executa(p.Banco(), {"INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO) "
                        "VALUES ('K1', 1, 2, '2019-03-05', 2019, 3)"});
    p.dialogos.clear();
    p.w->Button4->click();
    ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
    miraduto::Tdmarquivos m2(*p.db);
    miraduto::dmarquivos = &m2;
    ASSERT_FALSE(dmxmlfb2->BancoConectado());
    visor.ExibeChave(QStringLiteral("K1"));
    visor.ExibeTexto(QStringLiteral("<a/>"));
    miraduto::dmarquivos = nullptr;
    EXPECT_EQ(vistos.mid(1), (QStringList{"aberto|K1|", "aberto||"}));
    dmxmlfb2->FechaBancoDeDados();
    EXPECT_EQ(Linhas(p.Banco(), QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                               "RDB$RELATION_NAME = 'X001_IDE'")),
              QStringList{QStringLiteral("X001_IDE")});
    VarDbImpXML2.Limpa();
}
