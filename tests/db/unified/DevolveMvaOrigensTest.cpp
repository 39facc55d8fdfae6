/*
 * Exercises the return of MVA codes from the unified items to the origin databases they were
 * copied from. SetUp gives the unified items codes and changes origin 1 so that its items no
 * longer match the copy one to one. Devolve then opens the page, picks an option, queues the
 * answers and starts the run; Origem reads the codes back from an origin file, and Relatorio1 and
 * Relatorio2 build the report expected for each origin. The runs change the origin files, so
 * Restaura has to put the codes back between them.
 */
#include "AntecipUnifTeste.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Unified codes by key: origin 1 has 8, 8, 8, NULL, 0, 8 for items 20 to 25; origin 2 has 0 and 8
// for 20 and 21.
class Devolucao : public AntecipUnif {
protected:
    void SetUp() override {
        AntecipUnif::SetUp();
        // Unified codes: 8 (in the register, margin 35), NULL or 0.
        for (const char* s : {"UPDATE AB_ENT3_IT_NF SET COD_MVA = 8",
                              "UPDATE AB_ENT3_IT_NF SET COD_MVA = NULL WHERE COD_BD_ORIGEM = 1 AND COD_PK_ORIGEM = 23",
                              "UPDATE AB_ENT3_IT_NF SET COD_MVA = 0 WHERE COD_BD_ORIGEM = 1 AND COD_PK_ORIGEM = 24",
                              "UPDATE AB_ENT3_IT_NF SET COD_MVA = 0 WHERE COD_BD_ORIGEM = 2 AND COD_PK_ORIGEM = 20"})
            Sql(s);
        // Since the copy, origin 1's item 25 moved to another note, and an
        // item 26 without unified counterpart came in.
        NaOrigem(origem1, {"UPDATE AUD_ENT001_ITENS SET CODIGONOTA = 11 WHERE CODIGO = 25",
                           "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, "
                           "VALORPRODUTO, NCM) VALUES (26, 10, 0, 98765432000110, 7, 1, '22011000')"});
        // This comes after the insert, so the new item 26 gets its code 7 too.
        Restaura();
    }
    // The origin items' own codes before every run:
    // origin 1: 20 NULL, 21 0, 22 7, 23 7, 24 NULL, 25 7, 26 7; origin 2: 20 NULL, 21 5.
    void Restaura() {
        // The three statements cover items 20 to 26, so the result does not depend on what an
        // earlier run wrote.
        NaOrigem(origem1, {"UPDATE AUD_ENT001_ITENS SET COD_MVA = NULL WHERE CODIGO IN (20, 24)",
                           "UPDATE AUD_ENT001_ITENS SET COD_MVA = 0 WHERE CODIGO = 21",
                           "UPDATE AUD_ENT001_ITENS SET COD_MVA = 7 WHERE CODIGO IN (22, 23, 25, 26)"});
        NaOrigem(origem2, {"UPDATE AUD_ENT001_ITENS SET COD_MVA = NULL WHERE CODIGO = 20",
                           "UPDATE AUD_ENT001_ITENS SET COD_MVA = 5 WHERE CODIGO = 21"});
    }
    // Gives the codes in item key order joined by '|', with NULL spelled out, which keeps an
    // absent code apart from 0.
    QString Origem(const QString& caminho) {
        return DaOrigem(caminho, QStringLiteral("SELECT COD_MVA FROM AUD_ENT001_ITENS ORDER BY CODIGO")).join('|');
    }
    // The answers must be queued before Button36 is clicked, since the questions come up during
    // that click. The option is set after the page is opened, which shows RadioApagaTodos checked.
    // An answer left over means fewer questions were asked than expected.
    void Devolve(QRadioButton* opcao, std::initializer_list<bool> respostas) {
        antecip->Button6->click();
        opcao->setChecked(true);
        dialogos.clear();
        for (bool r : respostas) dialogos.answerQuestion(r);
        antecip->Button36->click();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
    }
    // numeros holds the written and the kept count. The other two lines are the same for each
    // option: item 23 has no unified code and item 25 is on another note. The four counts add up
    // to the six unified items of origin 1, for example 2 + 2 + 1 + 1 under "Só os nulos". Item 26
    // is not counted anywhere.
    QStringList Relatorio1(const QStringList& numeros, bool apagados) {
        QStringList l{QStringLiteral("ORIGEM 1: ") + origem1};
        if (apagados) l << QStringLiteral("   códigos de MVA de todos os ítens apagados");
        l << QStringLiteral("   gravados: ") + numeros.at(0) << QStringLiteral("   mantidos (já tinham código): ") + numeros.at(1)
          << QStringLiteral("   sem código no unificado (ítem da origem não alterado): 1")
          << QStringLiteral("   ignorados, o ítem da origem não é mais o da mesma nota e NCM: 1 (25)");
        return l;
    }
    // Item 20 gets the unified code 0, which needs no entry in the MVA tables. Item 21 is passed
    // over because code 8 has another margin there, so these counts hold for each option.
    QStringList Relatorio2(bool apagados) {
        QStringList l{QStringLiteral("ORIGEM 2: ") + origem2};
        if (apagados) l << QStringLiteral("   códigos de MVA de todos os ítens apagados");
        l << QStringLiteral("   gravados: 1") << QStringLiteral("   mantidos (já tinham código): 0")
          << QStringLiteral("   sem código no unificado (ítem da origem não alterado): 0")
          << QStringLiteral("   ignorados, o código não está nas tabelas de MVA da empresa com a mesma MVA: 1 (21)");
        return l;
    }
};

TEST_F(Devolucao, EachOptionWritesTheOriginsAsExpectedAndReportsWhatItDidPerOrigin) {
    antecip->Button6->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet7"));
    EXPECT_TRUE(antecip->RadioApagaTodos->isChecked());
    EXPECT_EQ(consultateste::Linhas(antecip->DBGrid9->dataSource(), {"COD_BD_ORIGEM", "COD_PK_ORIGEM", "COD_MVA"}),
              (QStringList{"1|20|8", "1|21|8", "1|22|8", "1|23|", "1|24|0", "1|25|8", "2|20|0", "2|21|8"}));
    // Pending events are handled first, so the picture shows the page as laid out and filled.
    QCoreApplication::processEvents();
    EXPECT_TRUE(antecip->grab().save(QDir(testsupport::pagesForReview()).filePath("antecipunif_devolve.png")));

    // Expected origin values: origin 1's items 20 to 26, origin 2's 20 and 21.
    // Everywhere: 21 of origin 2 keeps its own code (8 has another margin
    // in origin 2's tables), 25 of origin 1 is no longer the copied item,
    // 23's unified item has no code.
    struct Caso {
        // The members origem1 and origem2 hold the expected codes, while the fixture's fields of
        // the same names hold the paths of the databases.
        const char* nome;
        QRadioButton* opcao;
        std::initializer_list<bool> respostas;
        const char* origem1;
        const char* origem2;
        QStringList numeros1;  // written, kept
        bool apagados1, apagados2;
    };
    const Caso casos[] = {
        {"Apaga todos, yes twice", antecip->RadioApagaTodos, {true, true}, "8|8|8|NULL|0|NULL|NULL", "0|NULL",
         {"4", "0"}, true, true},
        {"Apaga todos, no for the second origin", antecip->RadioApagaTodos, {true, false}, "8|8|8|NULL|0|NULL|NULL",
         "0|5", {"4", "0"}, true, false},
        // An origin item with a code, 0 included, keeps it.
        {"Só os nulos", antecip->RadioSoNulos, {}, "8|0|7|7|0|7|7", "0|5", {"2", "2"}, false, false},
        // 0 is overwritten, another code kept.
        {"Os nulos e zerados", antecip->RadioNulosZerados, {}, "8|8|7|7|0|7|7", "0|5", {"3", "1"}, false, false},
    };
    // Under RadioApagaTodos the clearing reaches every item of the origin, so 25 and 26 go from 7
    // to NULL although nothing is written to them, and so does 23. A "no" skips the clearing of
    // that origin only: item 21 of origin 2 keeps its 5, and item 20 is still written.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Restaura();
        Devolve(c.opcao, c.respostas);
        // The origins are handled in order, so the label ends on the last one opened.
        EXPECT_EQ(antecip->LabelOrigem->text(), origem2);
        EXPECT_EQ(Origem(origem1), QString::fromUtf8(c.origem1));
        EXPECT_EQ(Origem(origem2), QString::fromUtf8(c.origem2));
        ASSERT_EQ(dialogos.messages().size(), 1);
        // One message carries the reports of both origins, one after the other.
        EXPECT_EQ(dialogos.messages().first().split('\n'),
                  Relatorio1(c.numeros1, c.apagados1) + Relatorio2(c.apagados2));
        // The question names the origin in words.
        for (const QString& q : dialogos.questions()) {
            EXPECT_FALSE(q.contains(QStringLiteral("UPDATE"))) << q.toStdString();
            EXPECT_TRUE(q.contains(QStringLiteral("apagar os códigos de MVA de todos os ítens de entrada")));
        }
        // Only the option that clears asks, once per origin and in origin order.
        if (c.respostas.size() == 2) {
            EXPECT_TRUE(dialogos.questions().at(0).contains(origem1 + QStringLiteral(" (estabelecimento 102 - BETA MATRIZ)")));
            EXPECT_TRUE(dialogos.questions().at(1).contains(origem2));
        }
    }
    EXPECT_TRUE(relatos.empty());
    // The unified codes are not touched.
    EXPECT_EQ(Coluna("SELECT COD_MVA FROM AB_ENT3_IT_NF ORDER BY COD_BD_ORIGEM, COD_PK_ORIGEM").join('|'),
              QStringLiteral("8|8|8|NULL|0|8|0|8"));
}

// The margin is set to 35 so that code 8 passes the comparison for item 21; otherwise the item
// would be ignored and the trigger would never fire.
TEST_F(Devolucao, AFailureInTheSecondOriginLeavesItUntouchedAndTheFirstWritten) {
    // Origin 2's tables now agree with the register, but origin 2 refuses a
    // code on its item 21, after its clearing and its item 20 were written.
    NaOrigem(origem2, {"UPDATE AUD_103MVA_SUBITENS SET MVA = 35 WHERE CODIGO = 8",
                       "CREATE EXCEPTION E_TESTE 'item bloqueado'"});
    // The trigger names E_TESTE, so the exception has to exist first. Its condition tests the new
    // code 8, which lets the clearing to NULL and the 5 written by Restaura through.
    NaOrigem(origem2, {"CREATE TRIGGER T_TESTE FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CODIGO = 21 AND NEW.COD_MVA = 8) THEN EXCEPTION E_TESTE; END"});
    Devolve(antecip->RadioApagaTodos, {true, true});
    EXPECT_EQ(Origem(origem1), QStringLiteral("8|8|8|NULL|0|NULL|NULL"));
    // Both the clearing and the 0 written to item 20 are undone: the origin is back at its
    // starting codes. Origin 1 keeps what was written to it.
    EXPECT_EQ(Origem(origem2), QStringLiteral("NULL|5"));
    ASSERT_EQ(dialogos.messages().size(), 1);
    const QStringList relatorio = dialogos.messages().first().split('\n');
    // The database's message may take several lines.
    ASSERT_GE(relatorio.size(), 8) << relatorio.join('\n').toStdString();
    EXPECT_EQ(relatorio.mid(0, 6), Relatorio1({"4", "0"}, true));
    EXPECT_EQ(relatorio.at(6), QStringLiteral("ORIGEM 2: ") + origem2);
    EXPECT_TRUE(relatorio.at(7).startsWith(QStringLiteral("   FALHA, nada foi gravado nesta origem: ")));
    EXPECT_TRUE(relatorio.mid(7).join('\n').contains(QStringLiteral("item bloqueado")));

    // An origin whose file is gone stops there; nothing else happens.
    Restaura();
    // The codes are restored before the rename, because Restaura writes to origin 2 under its
    // usual path. The run still completes origin 1 and reports the failure for the other.
    ASSERT_TRUE(QFile::rename(origem2, origem2 + QStringLiteral(".movido")));
    Devolve(antecip->RadioSoNulos, {});
    EXPECT_EQ(Origem(origem1), QStringLiteral("8|0|7|7|0|7|7"));
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(QStringLiteral("FALHA, nada foi gravado nesta origem")));
}

// With no unified items the run ends before any question or clearing, even under the option that
// clears: origin 2 still has its 5.
TEST_F(Devolucao, AnEmptyListWritesNothingAndAnUnknownOriginKeyIsRefused) {
    Sql("DELETE FROM AB_ENT3_IT_NF");
    Devolve(antecip->RadioApagaTodos, {});
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum ítem a devolver"});
    EXPECT_EQ(Origem(origem2), QStringLiteral("NULL|5"));

    // Key 0 is refused as a number, before a record is looked up. Key 3 is a possible number, but
    // no origin has it, so the loaded record is not ok.
    const struct {
        int chave;
        const char* erro;
    } casos[] = {
        {0, "ERRO ROTINA TFrAntecipUnif::AbreDbEmp_2: Codigo Db Origem (0) invalido"},
        {3, "ERRO ROTINA TFrAntecipUnif::AbreDbEmp_2: objeto da classe TInfCadDbOrigem não está ok"},
    };
    for (const auto& c : casos) {
        try {
            antecip->AbreDbEmp_2(c.chave);
            // Reached only when the call did not throw, which counts as a failure of the case.
            ADD_FAILURE() << c.chave;
        } catch (const std::exception& e) {
            EXPECT_EQ(consulta::TextoDoErro(e), QString::fromUtf8(c.erro));
        }
    }
    // After the refused keys a valid one still opens the company database. VarDb holds the file
    // name without its folder, while the label shows the whole path.
    antecip->AbreDbEmp_2(2);
    EXPECT_TRUE(emp.BancoAberto());
    EXPECT_EQ(emp.VarDb().arquivo, QStringLiteral("AUD44555666000199_2023.GDB"));
    EXPECT_EQ(antecip->LabelOrigem->text(), origem2);
}

}  // namespace
