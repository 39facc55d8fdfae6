// "Busca MVA" of the association table and the detail of one association
// row, with the lookup window answering as the user would. The audit is the
// one of AtribuiMvaTeste.h; the association table is built by "Criar":
//   01012100 2023 6102 060  -   item 5 (confirmed 2023, base date 2024)
//   01012100 2024 6102 060  40  item 6
//   01012100 2024 6102 060  -   item 1
//   01012100 2024 6102 NULL -   item 2
//   01012100 2024 6403 060  -   item 3
// Items 7 (home state) and 8 (establishment 2) share NCM, year, CFOP and
// CST with items 1 and 6 and must never change; item 4 has no row.

#include "AtribuiMvaTeste.h"
#include "TestSupport.h"

#include "calc/anticipation/TFrConsultas2_AssocDetalhe.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "db/query/Tdmarquivosapl.h"
#include "mva/JanelasMvaComum.h"
#include "common/Rotinasgerais.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// What the user does in the lookup window.
enum class Resposta { Nenhuma, Escolhe41, SemCodigo, Desmarca, Marca, Retorna };

namespace {

class BuscaMva : public AssocNcmMva {
protected:
    void SetUp() override {
        AssocNcmMva::SetUp();
        aplAnterior = dmarquivosapl;
        dmarquivosapl = &dmApl;
        c3 = std::make_unique<TFrConsultas3>();
        FrConsultas3 = c3.get();
        c3->MostraModal = [this] {
            ++consultas;
            datas << c3->Label6->text();
            produtos = Grade(c3->DBGrid3, {QStringLiteral("CODIGO")});
            produtos.sort();
            switch (resposta) {
                case Resposta::Escolhe41:
                    EXPECT_TRUE(c3->DBGrid1->DataSet()->Locate(QStringLiteral("CODITEM"), QStringLiteral("30")));
                    c3->DBGrid1DblClick();
                    EXPECT_TRUE(c3->DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QStringLiteral("41")));
                    emit c3->DBGrid2->doubleClicked(QModelIndex());
                    break;
                case Resposta::SemCodigo: c3->Button3->click(); break;
                case Resposta::Desmarca: c3->Button5->click(); break;
                case Resposta::Marca: c3->Button6->click(); break;
                case Resposta::Retorna:
                case Resposta::Nenhuma: c3->BitBtn1->click(); break;
            }
            return c3->result();
        };
        d = a->Detalhe;
        Cria(false);
        dialogos.clear();
    }
    void TearDown() override {
        c3.reset();
        dmarquivosapl = aplAnterior;
        AssocNcmMva::TearDown();
    }
    // Puts the association grid on the row of the group and former code
    // ("ANO|CFOP|CST|COD_MVA").
    void Linha(const QString& chave) {
        fb::Query* q = a->DBGrid40->DataSet();
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const char* f : {"ANO", "CFOP", "CST", "COD_MVA"}) l << q->FieldByName(QLatin1String(f)).AsString();
            if (l.join(QLatin1Char('|')) == chave) return;
        }
        ADD_FAILURE() << "no association row " << chave.toStdString();
    }
    // Marks the detail rows of those items.
    void Seleciona(const QList<int>& itens) {
        d->DBGrid41->DataSet()->First();
        d->DBGrid41->ClearSelectedRows();
        for (int k : itens) {
            EXPECT_TRUE(d->DBGrid41->DataSet()->Locate(QStringLiteral("CODIGO"), QString::number(k)));
            d->DBGrid41->setCurrentRowSelected(true);
        }
    }
    // The items' column with the listed keys given their value.
    static QStringList Com(const QMap<int, QString>& valores, const QMap<int, QString>& base = {}) {
        QStringList r;
        for (int k = 1; k <= 8; ++k)
            r << QString::number(k) + QLatin1Char('=') + valores.value(k, base.value(k));
        return r;
    }
    static QStringList CodigosIniciais() { return Com({}, {{6, QStringLiteral("40")}}); }

    std::unique_ptr<TFrConsultas3> c3;
    Resposta resposta = Resposta::Nenhuma;
    int consultas = 0;
    QStringList datas, produtos;
    DetalheAssocNcmMva* d = nullptr;
    Tdmarquivosapl* aplAnterior = nullptr;
};

// One answer of the lookup on one association row: what the items' code,
// PASSOU and mark and the association rows end with.
struct CasoBusca {
    const char* nome;
    const char* linha;  // "ANO|CFOP|CST|COD_MVA" of the row searched
    bool incluiData;
    Resposta resposta;
    int perguntas;  // questions answered Yes
    QMap<int, QString> codigos, passou, marcas;  // over the items as they were
    QStringList tabela;
};

TEST_F(BuscaMva, EachAnswerOfTheLookupWritesItsGroupOnly) {
    const QString g2023 = QStringLiteral("01012100|2023|6102|060||1|"), g40 = QStringLiteral("01012100|2024|6102|060|40|1|"),
                  g = QStringLiteral("01012100|2024|6102|060||1|"), gNull = QStringLiteral("01012100|2024|6102|||1|"),
                  g6403 = QStringLiteral("01012100|2024|6403|060||1|");
    const std::vector<CasoBusca> casos = {
        // Items 1 and 6 whatever code they had; both rows of the group.
        {"a sub-item on the 2024 group", "2024|6102|060|", true, Resposta::Escolhe41, 0,
         {{1, "41"}, {6, "41"}}, {{1, "1"}, {6, "1"}}, {},
         {g2023, "01012100|2024|6102|060|41|1|1", "01012100|2024|6102|060|41|1|1", gNull, g6403}},
        // The year of the grouping is the confirmed entry's: item 5 counts
        // though its base date is of 2024. Every validity is offered.
        {"a sub-item on the 2023 group, without date", "2023|6102|060|", false, Resposta::Escolhe41, 0,
         {{5, "41"}}, {{5, "1"}}, {}, {"01012100|2023|6102|060|41|1|1", g40, g, gNull, g6403}},
        {"a sub-item on the group without CST", "2024|6102||", true, Resposta::Escolhe41, 0, {{2, "41"}}, {{2, "1"}}, {},
         {g2023, g40, g, "01012100|2024|6102||41|1|1", g6403}},
        {"no MVA code, after the question", "2024|6102|060|40", true, Resposta::SemCodigo, 1, {{6, ""}},
         {{1, "3"}, {6, "3"}}, {}, {g2023, "01012100|2024|6102|060||1|3", "01012100|2024|6102|060||1|3", gNull, g6403}},
        // The mark writes no code.
        {"mark", "2024|6102|060|", true, Resposta::Marca, 0, {}, {}, {{1, "S"}, {6, "S"}},
         {g2023, "01012100|2024|6102|060|40|1|2", "01012100|2024|6102|060||1|2", gNull, g6403}},
        {"Retorna", "2024|6102|060|", true, Resposta::Retorna, 0, {}, {}, {}, Criada()},
    };
    for (const CasoBusca& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AUD_ENT105_AGRU_NCM2"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET PASSOU = NULL, COD_MVA = NULL, NAO_ANTECIPAR = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 40 WHERE CODIGO = 6"));
        Cria(false);
        dialogos.clear();
        datas.clear();
        resposta = c.resposta;
        for (int i = 0; i < c.perguntas; ++i) dialogos.answerYes();
        Mostrando([&] {
            Linha(QLatin1String(c.linha));
            a->CheckBox13->setChecked(c.incluiData);
            a->Button44->click();
        });
        janela->ExecutaAtribuiCodMva();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Mensagens(true), QStringList());
        EXPECT_EQ(datas, QStringList{c.incluiData ? QStringLiteral("01/01/") + QString::fromLatin1(c.linha).left(4)
                                                  : QString()});
        EXPECT_EQ(Itens("COD_MVA"), Com(c.codigos, {{6, QStringLiteral("40")}}));
        EXPECT_EQ(Itens("PASSOU"), Com(c.passou));
        EXPECT_EQ(Itens("NAO_ANTECIPAR"), Com(c.marcas));
        EXPECT_EQ(Tabela(), c.tabela);
    }
}

TEST_F(BuscaMva, UnmarkClearsTheMarkOfTheGroupAndOfItsRowsOnly) {
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET NAO_ANTECIPAR = 'S' WHERE CODIGO IN (1, 3, 6, 7)"));
    Sql(QStringLiteral("UPDATE AUD_ENT105_AGRU_NCM2 SET PASSOU = 2 WHERE CFOP = '6403' OR COD_MVA = 40"));
    resposta = Resposta::Desmarca;
    Mostrando([&] {
        Linha(QStringLiteral("2024|6102|060|"));
        a->Button44->click();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(Mensagens(true), QStringList());
    // Item 3 (CFOP 6403) and item 7 (home state) keep their marks.
    EXPECT_EQ(Itens("NAO_ANTECIPAR"), Com({{1, "N"}, {3, "S"}, {6, "N"}, {7, "S"}}));
    EXPECT_EQ(Itens("COD_MVA"), CodigosIniciais());
    QStringList tabela = Criada();
    tabela[4] = QStringLiteral("01012100|2024|6403|060||1|2");
    EXPECT_EQ(Tabela(), tabela);
}

TEST_F(BuscaMva, TheSummaryShowsTheFormerDecisionAndBusca2WritesNothing) {
    resposta = Resposta::Escolhe41;
    Mostrando([&] {
        Linha(QStringLiteral("2024|6102|060|40"));
        a->CheckBox15->setChecked(true);
        a->Button44->click();
    });
    janela->ExecutaAtribuiCodMva();
    const QStringList m = Mensagens(false);
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("//--------------------DADOS MVA --------------------------\n")))
        << m[0].toStdString();
    EXPECT_TRUE(m[0].contains(QStringLiteral("//--------------------DADOS NcmMva -----------------------\n")));
    EXPECT_TRUE(m[0].contains(QStringLiteral("\nCOD_MVA: 40\n"))) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains(QStringLiteral("//--------------------DADOS CadNcm -----------------------\n-> NCM "
                                             "Consultado: 01012100")));

    // The commands that ran are kept beside the program.
    for (const char* arquivo : {"ExecSQLSalvaAgruNcm_1.txt", "ExecSQLSalvaAgruNcm_2.txt"}) {
        QFile f(QDir(Rotinasgerais::PastaExportaTxt()).filePath(QLatin1String(arquivo)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        const QString texto = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(texto.contains(QStringLiteral("SET COD_MVA  = 41, PASSOU = 1\r\n"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("CST = '060'"))) << texto.toStdString();
    }

    // "Busca MVA 2" looks up on the row's year whatever "Inclui Data" says,
    // and the answer is not used.
    const QStringList codigos = Itens("COD_MVA");
    const QStringList tabela = Tabela();
    datas.clear();
    Mostrando([&] {
        Linha(QStringLiteral("2024|6403|060|"));
        a->CheckBox13->setChecked(false);
        a->Button52->click();
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(datas, QStringList{QStringLiteral("01/01/2024")});
    EXPECT_EQ(Itens("COD_MVA"), codigos);
    EXPECT_EQ(Tabela(), tabela);
}

TEST_F(BuscaMva, AWriteFailingHalfWayOrItemsWithoutConfirmedDateChangeNothing) {
    // The association rows refuse the change after the items' command ran.
    Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA_ASSOC 'linha recusada'"));
    Sql(QStringLiteral("CREATE TRIGGER T_RECUSA_ASSOC FOR AUD_ENT105_AGRU_NCM2 BEFORE UPDATE AS BEGIN "
                       "EXCEPTION E_RECUSA_ASSOC; END"));
    for (const Resposta r : {Resposta::Escolhe41, Resposta::Marca}) {
        dialogos.clear();
        resposta = r;
        Mostrando([&] {
            Linha(QStringLiteral("2024|6102|060|"));
            a->Button44->click();
        });
        janela->ExecutaAtribuiCodMva();
        ASSERT_EQ(Mensagens(true).size(), 1);
        EXPECT_TRUE(Mensagens(true)[0].contains(QStringLiteral("linha recusada")));
        EXPECT_EQ(Itens("COD_MVA"), CodigosIniciais());
        EXPECT_EQ(Itens("PASSOU"), Com({}));
        EXPECT_EQ(Itens("NAO_ANTECIPAR"), Com({}));
        EXPECT_EQ(Tabela(), Criada());
    }
    Sql(QStringLiteral("DROP TRIGGER T_RECUSA_ASSOC"));

    // An item without its confirmed entry date stops the write after the
    // two messages.
    Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = NULL WHERE CODIGO = 7"));
    dialogos.clear();
    resposta = Resposta::Escolhe41;
    Mostrando([&] {
        Linha(QStringLiteral("2024|6102|060|"));
        a->Button44->click();
    });
    janela->ExecutaAtribuiCodMva();
    const QStringList m = Mensagens(false);
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("existem ítens de entradas sem DATA DE ENTRADA confirmada")));
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("Vá ao menu <FERRAMENTAS>")));
    EXPECT_EQ(Itens("COD_MVA"), CodigosIniciais());
    EXPECT_EQ(Tabela(), Criada());
}

// The detail of the row 2024 6102 060 without code lists the items of the
// whole group (1 and 6); each button acts on the items chosen or on every
// item listed, and the association row (its key) is the one the detail
// was opened from.
struct CasoDetalhe {
    const char* nome;
    QList<int> selecao;
    enum { Marca, Desmarca, Busca, SemCod } botao;
    Resposta resposta;
    std::vector<bool> perguntas;
    const char* mensagem;  // plain message expected, "" for none
    QMap<int, QString> codigos, marcas;
    QStringList tabela;
};

TEST_F(BuscaMva, TheDetailActsOnTheChosenItemsAndKeepsItsRow) {
    const QString g2023 = QStringLiteral("01012100|2023|6102|060||1|"), g40 = QStringLiteral("01012100|2024|6102|060|40|1|"),
                  g = QStringLiteral("01012100|2024|6102|060||1|"), gNull = QStringLiteral("01012100|2024|6102|||1|"),
                  g6403 = QStringLiteral("01012100|2024|6403|060||1|");
    const QString marcada = QStringLiteral("01012100|2024|6102|060||1|2");
    const std::vector<CasoDetalhe> casos = {
        {"mark every item listed", {}, CasoDetalhe::Marca, Resposta::Nenhuma, {true}, "", {}, {{1, "S"}, {6, "S"}},
         {g2023, g40, marcada, gNull, g6403}},
        {"mark the item chosen", {1}, CasoDetalhe::Marca, Resposta::Nenhuma, {true}, "", {}, {{1, "S"}},
         {g2023, g40, marcada, gNull, g6403}},
        {"mark refused", {1}, CasoDetalhe::Marca, Resposta::Nenhuma, {false}, "", {}, {}, Criada()},
        {"unmark the item chosen", {6}, CasoDetalhe::Desmarca, Resposta::Nenhuma, {true}, "", {}, {{6, "N"}}, Criada()},
        // The code of the items chosen; every row of the group is marked as
        // having codes item by item. PASSOU of the items does not change.
        {"a sub-item for the item chosen", {1}, CasoDetalhe::Busca, Resposta::Escolhe41, {true}, "", {{1, "41"}}, {},
         {g2023, "01012100|2024|6102|060|999999|1|99", "01012100|2024|6102|060|999999|1|99", gNull, g6403}},
        {"a sub-item refused at the question", {1}, CasoDetalhe::Busca, Resposta::Escolhe41, {false}, "", {}, {},
         Criada()},
        {"the lookup's mark", {1}, CasoDetalhe::Busca, Resposta::Marca, {}, "", {}, {{1, "S"}},
         {g2023, g40, marcada, gNull, g6403}},
        {"the lookup's unmark", {6}, CasoDetalhe::Busca, Resposta::Desmarca, {}, "", {}, {{6, "N"}}, Criada()},
        {"the lookup's no code", {6}, CasoDetalhe::Busca, Resposta::SemCodigo, {true}, "", {{6, ""}}, {}, Criada()},
        {"the lookup left", {6}, CasoDetalhe::Busca, Resposta::Retorna, {}, "", {}, {}, Criada()},
        {"no code for the item chosen", {6}, CasoDetalhe::SemCod, Resposta::Nenhuma, {true}, "", {{6, ""}}, {},
         Criada()},
        {"search without a choice", {}, CasoDetalhe::Busca, Resposta::Nenhuma, {},
         "selecione uma ou mais linhas na grade abaixo selecionada", {}, {}, Criada()},
        {"no code without a choice", {}, CasoDetalhe::SemCod, Resposta::Nenhuma, {},
         "selecione uma ou mais linhas da grade para executar o comando \"SEM COD MVA\"", {}, {}, Criada()},
    };
    for (const CasoDetalhe& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AUD_ENT105_AGRU_NCM2"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = NULL, NAO_ANTECIPAR = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 40 WHERE CODIGO = 6"));
        Cria(false);
        dialogos.clear();
        resposta = c.resposta;
        consultas = 0;
        for (bool p : c.perguntas) dialogos.answerQuestion(p);
        QString chave, chaveDepois;
        QStringList listados, marcasGrade;
        QWidget* pagina = nullptr;
        Mostrando([&] {
            Linha(QStringLiteral("2024|6102|060|"));
            chave = mvajanelas::Campo(a->DBGrid40, "CODIGO");
            d->DBGrid40DblClick();
            listados = Grade(d->DBGrid41, {QStringLiteral("CODIGO")});
            Seleciona(c.selecao);
            switch (c.botao) {
                case CasoDetalhe::Marca: d->Button55->click(); break;
                case CasoDetalhe::Desmarca: d->Button45->click(); break;
                case CasoDetalhe::Busca: d->Button63->click(); break;
                case CasoDetalhe::SemCod: d->Button64->click(); break;
            }
            pagina = Ativa(p->PageControlTab5);
            chaveDepois = mvajanelas::Campo(a->DBGrid40, "CODIGO");
            marcasGrade = Grade(d->DBGrid41, {QStringLiteral("CODIGO"), QStringLiteral("NAO_ANTECIPAR")});
        });
        janela->ExecutaAtribuiCodMva();
        listados.sort();
        EXPECT_EQ(listados, (QStringList{"1", "6"}));
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Mensagens(true), QStringList());
        EXPECT_EQ(Mensagens(false), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        EXPECT_EQ(consultas, c.botao == CasoDetalhe::Busca && !c.selecao.isEmpty() ? 1 : 0);
        EXPECT_EQ(Itens("COD_MVA"), Com(c.codigos, {{6, QStringLiteral("40")}}));
        EXPECT_EQ(Itens("NAO_ANTECIPAR"), Com(c.marcas));
        EXPECT_EQ(Itens("PASSOU"), Com({}));
        EXPECT_EQ(Tabela(), c.tabela);
        // The detail stays in view, on the same association row, and shows
        // the items as they are now.
        EXPECT_EQ(pagina, d->TabSheet5_4);
        EXPECT_EQ(chaveDepois, chave);
        marcasGrade.sort();
        EXPECT_EQ(marcasGrade, (QStringList{QStringLiteral("1|") + c.marcas.value(1),
                                            QStringLiteral("6|") + c.marcas.value(6)}));
    }
}

TEST_F(BuscaMva, AMarkFailingHalfWayLeavesItemsAndRowsAsTheyWere) {
    Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA_ASSOC 'linha recusada'"));
    Sql(QStringLiteral("CREATE TRIGGER T_RECUSA_ASSOC FOR AUD_ENT105_AGRU_NCM2 BEFORE UPDATE AS BEGIN "
                       "EXCEPTION E_RECUSA_ASSOC; END"));
    dialogos.answerYes();
    Mostrando([&] {
        Linha(QStringLiteral("2024|6102|060|"));
        d->DBGrid40DblClick();
        d->DBGrid41->ClearSelectedRows();
        d->Button55->click();
    });
    janela->ExecutaAtribuiCodMva();
    ASSERT_EQ(Mensagens(true).size(), 1);
    EXPECT_TRUE(Mensagens(true)[0].startsWith(QStringLiteral("ERRO ROTINA TFrConsultas2::Button55Click: ")))
        << Mensagens(true)[0].toStdString();
    EXPECT_EQ(Itens("NAO_ANTECIPAR"), Com({}));
    EXPECT_EQ(Tabela(), Criada());
}

TEST_F(BuscaMva, ScreenshotForReview) {
    Mostrando([&] {
        Linha(QStringLiteral("2024|6102|060|"));
        d->DBGrid40DblClick();
        janela->resize(1200, 600);
        ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas2_5_4_detalhe_assoc.png")));
    });
    janela->ExecutaAtribuiCodMva();
}

}  // namespace

namespace {

// The lookup of the detail lists the items chosen; a later search on the
// association table lists the whole group again.
TEST_F(BuscaMva, TheLookupListsTheItemsChosenOnlyFromTheDetail) {
    QStringList doDetalhe, daTabela;
    resposta = Resposta::Retorna;
    Mostrando([&] {
        Linha(QStringLiteral("2024|6102|060|"));
        d->DBGrid40DblClick();
        Seleciona({6});
        d->Button63->click();
        doDetalhe = produtos;
        d->BitBtn85->click();
        a->Button44->click();
        daTabela = produtos;
    });
    janela->ExecutaAtribuiCodMva();
    EXPECT_EQ(doDetalhe, QStringList{"6"});
    EXPECT_EQ(daTabela, (QStringList{"1", "6"}));
    EXPECT_EQ(Mensagens(true), QStringList());
}

}  // namespace
