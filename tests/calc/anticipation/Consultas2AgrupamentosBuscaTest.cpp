// The buttons of the grouping pages that ask the MVA lookup window and show
// the NCM structure, with the real lookup window answering as the user
// would, over the audit of AgrupamentosNcmTeste.h. The lookup lists the
// register entries covering 0101 in 2024 (item 30, sub-items 40 ARROZ and
// 41 FEIJAO); the NCM tree of the application holds 01012100 level by level
// and nothing of 2203'00.

#include "AgrupamentosNcmTeste.h"

#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "db/query/Tdmarquivosapl.h"

#include <QModelIndex>

#include <memory>

namespace {

// What the user does in the lookup window.
enum class Gesto { Escolhe41, SemCodigo, Desmarca, Marca, Retorna };

class BuscaAgrupamentos : public AgrupamentosNcm {
protected:
    void SetUp() override {
        AgrupamentosNcm::SetUp();
        aplAnterior = dmarquivosapl;
        dmarquivosapl = &dmApl;
        Sql(apl, QStringLiteral("INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
                                "VALUES (1, 'I', 'Animais vivos', 1, 5)"));
        Sql(apl, QStringLiteral("INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) "
                                "VALUES (7, 1, '01', 'Animais vivos')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) "
                                "VALUES (10, 7, '0101', 'Cavalos')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
                                "VALUES (100, 10, '01012', 'Cavalos:')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) "
                                "VALUES (1000, 100, '010121', 'Reprodutores')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) "
                                "VALUES (10000, 1000, '0101210', 'Puros')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) "
                                "VALUES (100000, 10000, '01012100', 'Reprodutores de raça pura')"));
        c3 = std::make_unique<TFrConsultas3>();
        FrConsultas3 = c3.get();
        c3->MostraModal = [this] {
            pedidos << c3->Label5->text() + QLatin1Char('|') + c3->Label6->text();
            switch (gesto) {
                case Gesto::Escolhe41:
                    EXPECT_TRUE(c3->DBGrid1->DataSet()->Locate(QStringLiteral("CODITEM"), QStringLiteral("30")));
                    c3->DBGrid1DblClick();
                    EXPECT_TRUE(c3->DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QStringLiteral("41")));
                    emit c3->DBGrid2->doubleClicked(QModelIndex());
                    break;
                case Gesto::SemCodigo: c3->Button3->click(); break;
                case Gesto::Desmarca: c3->Button5->click(); break;
                case Gesto::Marca: c3->Button6->click(); break;
                case Gesto::Retorna: c3->BitBtn1->click(); break;
            }
            return c3->result();
        };
    }
    void TearDown() override {
        c3.reset();
        dmarquivosapl = aplAnterior;
        AgrupamentosNcm::TearDown();
    }
    // Each item's NAO_ANTECIPAR, "key=mark".
    QStringList Marcas() {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT CODIGO, NAO_ANTECIPAR FROM AUD_ENT001_ITENS ORDER BY CODIGO"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString() + QLatin1Char('=') + q.Fields(1).AsString();
        return r;
    }

    static QString Estrutura0101() {
        return QStringLiteral(
            "-> NCM Consultado: 01012100\n-> SEÇÃO: 1 - Animais vivos\n-> Capitulo: 01 - Animais vivos - [7]\n"
            "-> Posicao: 0101 - Cavalos - [10]\n-> SubPosic_5: 01012 - Cavalos: - [100]\n"
            "-> SubPosic_6: 010121 - Reprodutores - {1000]\n-> Item: 0101210 - Puros - [10000]\n"
            "-> SubItem: 01012100 - Reprodutores de raça pura - [100000]");
    }

    std::unique_ptr<TFrConsultas3> c3;
    Gesto gesto = Gesto::Retorna;
    QStringList pedidos;  // "NCM|date" the lookup was opened with
    Tdmarquivosapl* aplAnterior = nullptr;
};

// ==================================================== the grouping test page

struct CasoTeste {
    const char* nome;
    const char* linha;  // NCM|ANO|CFOP|CST|COD_MVA|PASSOU of the row searched
    Gesto gesto;
    bool incluiData, somenteVazios;
    const char* pedido;  // what the lookup was opened with
    std::map<int, QString> mudados;
    std::map<int, QString> marcas;  // NAO_ANTECIPAR changed (1 and 7 start marked)
};

// "Busca MV&A" writes the answer of the lookup window into the group's items
// (by the base-date year, the establishment's items from other states) and
// both grids show it at once.
TEST_F(BuscaAgrupamentos, BuscaMvaWritesTheLookupsAnswerIntoTheGroupsItems) {
    const std::vector<CasoTeste> casos = {
        // The row's own items only: its siblings (6 and 9 under code 40, 10
        // with PASSOU 2) keep their decisions.
        {"a sub-item picked", "01012100|2024|6102|060||", Gesto::Escolhe41, true, false, "01012100|01/01/2024",
         {{1, "41|1"}}},
        // Every validity is listed: the sub-item of 2024 is still there.
        {"a sub-item picked without date", "2203'00|2024|6102|060||", Gesto::Escolhe41, false, false, "2203'00|",
         {{4, "41|1"}}},
        // The row's items 6 and 9 keep their code 40, and nothing beyond the
        // row is reached.
        {"a sub-item, only to the empty ones", "01012100|2024|6102|060|40|1", Gesto::Escolhe41, true, true,
         "01012100|01/01/2024", {}},
        {"no MVA code", "01012100|2024|6102|060||", Gesto::SemCodigo, true, false, "01012100|01/01/2024",
         {{1, "|2"}}},
        // The marks reach the row's own items (9 by its base year) and write
        // no code; the siblings and 7 (home state) keep their marks.
        {"Marca", "01012100|2024|6102|060|40|1", Gesto::Marca, true, false, "01012100|01/01/2024", {},
         {{6, "S"}, {9, "S"}}},
        {"Desmarca", "01012100|2024|6102|060||", Gesto::Desmarca, true, false, "01012100|01/01/2024", {},
         {{1, "N"}}},
        {"Desmarca on the NCM with an apostrophe", "2203'00|2024|6102|060||", Gesto::Desmarca, true, false,
         "2203'00|01/01/2024", {}, {{4, "N"}}},
        {"Retorna", "01012100|2024|6102|060||", Gesto::Retorna, true, false, "01012100|01/01/2024", {}},
    };
    for (const CasoTeste& c : casos) {
        SCOPED_TRACE(c.nome);
        Decisoes();
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET NAO_ANTECIPAR = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET NAO_ANTECIPAR = 'S' WHERE CODIGO IN (1, 7)"));
        dialogos.clear();
        pedidos.clear();
        gesto = c.gesto;
        QStringList grupos;
        Mostrando([&] {
            p->Button90->click();
            t->CheckBox26->setChecked(c.incluiData);
            t->CheckBox27->setChecked(c.somenteVazios);
            Linha(t->DBGrid55, grupo, QLatin1String(c.linha));
            t->Button91->click();
            grupos = Grade(t->DBGrid55, QStringList(grupo) << QStringLiteral("QUANT"));
        });
        janela->ExecutaAtribuiCodMva();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
        EXPECT_TRUE(Mensagens(false).isEmpty()) << Mensagens(false).join('\n').toStdString();
        EXPECT_EQ(pedidos, QStringList{QString::fromUtf8(c.pedido)});
        EXPECT_EQ(Itens(), Esperado(c.mudados));
        QStringList marcas;
        for (int k = 1; k <= 11; ++k) {
            const auto m = c.marcas.find(k);
            marcas << QString::number(k) + QLatin1Char('=') +
                          (m != c.marcas.end() ? m->second : (k == 1 || k == 7) ? QStringLiteral("S") : QString());
        }
        EXPECT_EQ(Marcas(), marcas);
        if (c.gesto == Gesto::Escolhe41 && !c.somenteVazios) {
            const QString ncm = QString::fromUtf8(c.linha).section(QLatin1Char('|'), 0, 0);
            const int quant = int(c.mudados.size());
            EXPECT_TRUE(grupos.contains(ncm + QStringLiteral("|2024|6102|060|41|1|") + QString::number(quant)))
                << grupos.join(' ').toStdString();
        }
    }
}

// "Exibe Resumo" shows the MVA picked, the association record and the NCM
// structure; "Exibe NCM" shows the structure of the row's NCM.
TEST_F(BuscaAgrupamentos, TheSummaryAndExibeNcmShowTheNcmStructureOfTheRow) {
    gesto = Gesto::Escolhe41;
    Mostrando([&] {
        p->Button90->click();
        Linha(t->DBGrid55, grupo, QStringLiteral("01012100|2024|6102|060||"));
        t->Button93->click();
        Linha(t->DBGrid55, grupo, QStringLiteral("2203'00|2024|6102|060||"));
        t->Button93->click();
        Linha(t->DBGrid55, grupo, QStringLiteral("01012100|2024|6102|060||"));
        t->CheckBox25->setChecked(true);
        t->Button91->click();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    const QStringList m = Mensagens(false);
    ASSERT_EQ(m.size(), 3) << m.join("\n--\n").toStdString();
    EXPECT_EQ(m[0], Estrutura0101());
    // An NCM the tree does not hold is found with every level empty.
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("-> NCM Consultado: 2203'00\n-> SEÇÃO: 0 - \n"))) << m[1].toStdString();
    EXPECT_TRUE(m[2].startsWith(QStringLiteral("//--------------------DADOS MVA --------------------------\n")));
    EXPECT_TRUE(m[2].contains(QStringLiteral("FEIJAO"))) << m[2].toStdString();
    EXPECT_TRUE(m[2].endsWith(QStringLiteral("\n\n//--------------------DADOS CadNcm -----------------------\n") +
                              Estrutura0101()))
        << m[2].toStdString();
    // The summary is shown before the write, which still happens, to the
    // row's own item.
    EXPECT_EQ(Itens(), Esperado({{1, "41|1"}}));
}

// "Ainda não definid" of the association table lists on the grouping test
// page the table's rows whose PASSOU is empty.
TEST_F(BuscaAgrupamentos, AindaNaoDefinidListsTheUndecidedRowsOfTheTable) {
    Mostrando([&] { janela->AssocNcmEnt->Button35->click(); });
    janela->MostraAgrupaNcmEnt();
    Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = NULL"));
    Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 1 WHERE CODIGO IN (1, 5)"));
    Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 2 WHERE CODIGO = 4"));
    dialogos.clear();
    QStringList linhas;
    QWidget *sub = nullptr, *sub2 = nullptr;
    Mostrando([&] {
        janela->AssocMva->Button81->click();
        linhas = Grade(t->DBGrid51, {"CODIGO", "NCM", "PASSOU"});
        sub = p->PageControlTab5->ActivePage();
        sub2 = t->PageControlTab5_6->ActivePage();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    // Rows 1, 4 and 5 are dealt with.
    EXPECT_EQ(Ordenadas(linhas), (QStringList{"2|01012100|", "3|01012100|", "6|01012100|", "7|2203'00|"}));
    EXPECT_EQ(sub, t->TabSheet5_6);
    EXPECT_EQ(sub2, t->TabSheet5_6_1);
}

// ============================================================ page 22

// "Localiza" of either grid opens the lookup on 1 January of the row's year
// and shows the MVA picked; the other answers show nothing, and the page
// writes nothing.
TEST_F(BuscaAgrupamentos, LocalizaShowsOnlyASubItemPickedInTheLookup) {
    AssociacaoNcmEntradas* a = janela->AssocNcmEnt;
    struct Caso {
        bool direita;
        Gesto gesto;
        bool mostra;
    };
    const Caso casos[] = {{false, Gesto::Escolhe41, true}, {true, Gesto::Escolhe41, true},
                          {false, Gesto::Marca, false},    {true, Gesto::Desmarca, false},
                          {false, Gesto::SemCodigo, false}, {true, Gesto::Retorna, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.direita ? "table " : "grouping ") + std::to_string(int(c.gesto)));
        pedidos.clear();
        gesto = c.gesto;
        Mostrando([&] {
            a->Button35->click();
            dialogos.clear();
            ui::DBGrid* g = c.direita ? a->DBGrid38 : a->DBGrid37;
            Linha(g, {"NCM", "ANO", "CFOP", "CST", "COD_MVA"}, QStringLiteral("01012100|2024|6102|060|40"));
            (c.direita ? a->Button41 : a->Button40)->click();
        });
        janela->MostraAssocNcmEntMva();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
        EXPECT_EQ(pedidos, QStringList{QStringLiteral("01012100|01/01/2024")});
        if (c.mostra) {
            ASSERT_EQ(Mensagens(false).size(), 1);
            EXPECT_TRUE(Mensagens(false)[0].contains(QStringLiteral("FEIJAO"))) << Mensagens(false)[0].toStdString();
        } else {
            EXPECT_EQ(Mensagens(false), QStringList());
        }
        EXPECT_EQ(Itens(), Esperado({}));
        EXPECT_EQ(Marcas().filter(QStringLiteral("=S")), QStringList());
    }
}

// ============================================================ page 25

// "Busca MV&A" of the grouped entries: a pick shows the summary with the
// NCM structure and the association with the code; a mark shows nothing and
// keeps the association; nothing is written.
TEST_F(BuscaAgrupamentos, Page25BuscaMvaShowsThePickAndWritesNothing) {
    DefinicaoAntecipacao* d = janela->DefineAntec;
    for (Gesto g : {Gesto::Escolhe41, Gesto::Marca, Gesto::Desmarca, Gesto::Retorna}) {
        SCOPED_TRACE(int(g));
        dialogos.clear();
        pedidos.clear();
        gesto = g;
        janela->AssocNcmMvaAtual.Limpa();
        Mostrando([&] {
            d->Button73->click();
            Linha(d->DBGrid49, {"NCM_ITEM", "ANO", "CFOP", "CST"}, QStringLiteral("01012100|2024|6102|060"));
            d->CheckBox18->setChecked(true);
            d->CheckBox19->setChecked(true);
            d->Button80->click();
        });
        janela->MostraNovoDefineAntecipa();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
        EXPECT_EQ(pedidos, QStringList{QStringLiteral("01012100|01/01/2024")});
        const QStringList m = Mensagens(false);
        if (g == Gesto::Escolhe41) {
            ASSERT_EQ(m.size(), 2) << m.join("\n--\n").toStdString();
            EXPECT_TRUE(m[0].contains(QStringLiteral("FEIJAO"))) << m[0].toStdString();
            EXPECT_TRUE(m[0].endsWith(QStringLiteral("//--------------------DADOS CadNcm -----------------------\n") +
                                      Estrutura0101()))
                << m[0].toStdString();
            EXPECT_TRUE(m[1].contains(QStringLiteral("01012100"))) << m[1].toStdString();
            EXPECT_EQ(janela->AssocNcmMvaAtual.COD_MVA, QStringLiteral("41"));
        } else {
            EXPECT_EQ(m, QStringList());
            EXPECT_NE(janela->AssocNcmMvaAtual.COD_MVA, QStringLiteral("0"));
        }
        EXPECT_EQ(Itens(), Esperado({}));
        EXPECT_EQ(Marcas().filter(QStringLiteral("=S")), QStringList());
    }
}

}  // namespace
