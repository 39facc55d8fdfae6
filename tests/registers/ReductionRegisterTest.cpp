// Tab 17 of the audit register window: the monthly reductions of the partial
// anticipation, for the establishment of code 1 while the same database
// holds a reduction of establishment 2.

#include "CadastrosAuditoriaTeste.h"

#include "records/TInfServico.h"

#include <QDate>
#include <QLabel>

namespace {

using registros::CadastroPagina;

// Each test starts from two rows of the table: code 1 of establishment 1, which the grid lists,
// and code 2 of establishment 2, which has to come through the operations untouched.
class Reducoes : public CadastrosAuditoria {
protected:
    void SetUp() override {
        // The base SetUp goes first: the statements and the window used below rely on what it
        // prepares.
        CadastrosAuditoria::SetUp();
        // The table is emptied so that the tests can compare its whole content with exact lists.
        Sql("DELETE FROM AUD067_REDU_ANTPARC");
        Sql("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU) "
            "VALUES (1, 1, 'DECRETO A', 2020, 3, 10)");
        Sql("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU, "
            "CONTROLE) VALUES (2, 2, 'OUTRO ESTAB', 2020, 3, 20, 7)");
        // With the sequence at 2, the first row a test adds gets code 3 and the second code 4,
        // clear of the two codes inserted by hand.
        Sql("ALTER SEQUENCE GEN_AUD067_REDU_ANTPARC RESTART WITH 2");
        // The page is opened after the inserts, so that its grid reads them.
        janela->AbreReduAntParc(QString());
    }
    CadastroPagina* P() { return janela->PaginaReducoes; }
    // isVisibleTo asks whether the panel would show if its page did, so the answer does not depend
    // on the window being on the screen.
    bool Aberto() { return P()->Painel->isVisibleTo(P()); }
    // Reads the table itself and not the grid, so rows of both establishments appear. Each row is
    // joined with "|" and a NULL is left empty: the row without CONTROLE ends in a bare "|", as in
    // "1|1|DECRETO A|2020|3|10|".
    QStringList Tabela() {
        return Linhas("SELECT CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU, CONTROLE "
                      "FROM AUD067_REDU_ANTPARC ORDER BY CODIGO");
    }
    // CODESTAB is not typed: the page has to bring the establishment by itself.
    void Preenche(const char* descricao, const char* ano, const char* mes, const char* percentual) {
        Digita(P(), "DESCRICAO", descricao);
        Digita(P(), "PER_APU_ANO", ano);
        Digita(P(), "PER_APU_MES", mes);
        Digita(P(), "PERCENT_REDU", percentual);
    }
    // The answer is queued before the click, because the question is asked and answered while the
    // click is still running.
    void Salva(bool sim) {
        if (sim)
            dialogos.answerYes();
        else
            dialogos.answerNo();
        Clica("BitBtn164");
    }
    static constexpr const char* outro = "2|2|OUTRO ESTAB|2020|3|20|7";
};

// The steps build on one another in the same database: codes 3 and 4 are added, 3 is altered and 4
// is deleted, so moving a step changes what the later ones expect.
TEST_F(Reducoes, TheOperationsWriteOnlyTheEstablishmentInHandAndNoWritesNothing) {
    EXPECT_EQ(Grade(janela->DBGrid90, {"CODIGO"}), QStringList{"1"});

    // Added: the establishment in hand, CONTROLE left empty, "12,5" is 12.5.
    Clica("Button251");
    EXPECT_EQ(P()->Edit(QStringLiteral("CODESTAB"))->text(), QStringLiteral("1"));
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("ADICIONA"));
    Preenche("DECRETO B", "2021", "5", "12,5");
    Salva(true);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Tabela(), (QStringList{"1|1|DECRETO A|2020|3|10|", "2|2|OUTRO ESTAB|2020|3|20|7", "3|1|DECRETO B|2021|5|12,5|"}));
    EXPECT_FALSE(Aberto());

    // A second reduction of the same month is kept beside the first.
    Clica("Button251");
    Preenche("DECRETO C", "2020", "3", "1,25");
    Salva(true);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Grade(janela->DBGrid90, {"CODIGO"}), (QStringList{"1", "3", "4"}));

    // Altered: the list stays on the same row and column.
    Linha(janela->DBGrid90, 3);
    // Linha picked the row by its code, not by its position: 3 is DECRETO B, second in a grid that
    // lists 1, 3 and 4. A column other than the first is chosen so that a list going back to its
    // start would be noticed.
    janela->DBGrid90->setSelectedIndex(2);
    Clica("Button252");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("ALTERA DADOS"));
    EXPECT_EQ(P()->Edit(QStringLiteral("PERCENT_REDU"))->text(), QStringLiteral("12,5"));
    // 100, 2005 and 1 are the last values accepted at their ends of the ranges; 100,01 and 2004
    // are refused in the range test below.
    Digita(P(), "PERCENT_REDU", "100");
    Digita(P(), "PER_APU_ANO", "2005");
    Digita(P(), "PER_APU_MES", "1");
    Salva(true);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Index 2 is code 3, since Tabela also lists code 2 of the other establishment.
    EXPECT_EQ(Tabela().value(2), QStringLiteral("3|1|DECRETO B|2005|1|100|"));
    EXPECT_EQ(janela->DBGrid90->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("3"));
    EXPECT_EQ(janela->DBGrid90->SelectedIndex(), 2);

    // No to the question writes nothing, for each operation.
    const QStringList antes = Tabela();
    for (const char* botao : {"Button251", "Button252", "Button253"}) {
        SCOPED_TRACE(botao);
        // The row is chosen again in each round, so that altering and deleting have row 1 to act
        // on.
        Linha(janela->DBGrid90, 1);
        Clica(botao);
        Preenche("NAO", "2022", "2", "5");
        Salva(false);
        EXPECT_EQ(Tabela(), antes);
        // Closes the panel, so that the next round begins from the list.
        Clica("BitBtn165");
    }

    // Deleted: the row of the establishment in hand; the other stays.
    Linha(janela->DBGrid90, 4);
    Clica("Button253");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("EXCLUI DADOS"));
    Salva(true);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Tabela(), (QStringList{"1|1|DECRETO A|2020|3|10|", outro, "3|1|DECRETO B|2005|1|100|"}));
    EXPECT_EQ(Grade(janela->DBGrid90, {"CODIGO"}), (QStringList{"1", "3"}));
}

TEST_F(Reducoes, ViewIsReadOnlyUntilTheNextOperation) {
    Linha(janela->DBGrid90, 1);
    Clica("Button254");
    EXPECT_TRUE(Aberto());
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("CONSULTA DADOS"));
    EXPECT_FALSE(P()->BotaoOk->isVisibleTo(P()));
    EXPECT_EQ(P()->BotaoDesiste->text(), QStringLiteral("Volta"));
    EXPECT_EQ(P()->Edit(QStringLiteral("DESCRICAO"))->text(), QStringLiteral("DECRETO A"));
    EXPECT_TRUE(P()->Edit(QStringLiteral("DESCRICAO"))->isReadOnly());
    Clica("BitBtn165");
    EXPECT_FALSE(Aberto());

    // Adding uses the panel that the view has just changed, so the confirm button, the other
    // button's text, the editable boxes and the empty content all have to be set again.
    Clica("Button251");
    EXPECT_TRUE(P()->BotaoOk->isVisibleTo(P()));
    EXPECT_EQ(P()->BotaoDesiste->text(), QStringLiteral("Desiste"));
    EXPECT_FALSE(P()->Edit(QStringLiteral("DESCRICAO"))->isReadOnly());
    EXPECT_TRUE(P()->Edit(QStringLiteral("DESCRICAO"))->text().isEmpty());
}

TEST_F(Reducoes, AlterDeleteAndViewNeedARowOfTheEstablishment) {
    Sql("DELETE FROM AUD067_REDU_ANTPARC WHERE CODESTAB = 1");
    // The rows were deleted behind the page's back; opening it again makes the grid read the
    // table, where only establishment 2 has a row left.
    janela->AbreReduAntParc(QString());
    for (const char* botao : {"Button252", "Button253", "Button254"}) {
        SCOPED_TRACE(botao);
        // Without this the messages of the earlier buttons would add up and the list of exactly
        // one would not match.
        dialogos.clear();
        Clica(botao);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("tabela vazia ou nenhum registro selecionado")});
        EXPECT_TRUE(Erros().isEmpty());
        EXPECT_FALSE(Aberto());
    }
    EXPECT_EQ(Tabela(), QStringList{outro});
}

TEST_F(Reducoes, AReductionOutsideItsRangesIsRefusedNamingTheField) {
    // The upper limit follows the current year, so the expected texts are worked out when the test
    // runs: in 2030, 2031 is refused with "entre 2005 e 2030".
    const QString proximoAno = QString::number(QDate::currentDate().year() + 1);
    const QString atual = QString::number(QDate::currentDate().year());
    const QString faixaAno = QStringLiteral("O ANO deve ser entre 2005 e ") + atual;
    // Each case spoils one box and keeps the others valid. A percentage that reads as a number but
    // is out of range ("0", "-5", "100,01") gets the range text, while "12.5", "abc" and an empty
    // box get VALOR INVÁLIDO. An empty month, by contrast, gets the range text with nothing
    // between the parentheses.
    const struct {
        QString descricao, ano, mes, percentual;
        QString recusa;  // after the register's prefix
    } casos[] = {
        {"D", "2020", "13", "10", "PER_APU_MES inválido (13): O mês deve ser entre 1 e 12"},
        {"D", "2020", "0", "10", "PER_APU_MES inválido (0): O mês deve ser entre 1 e 12"},
        {"D", "2020", "", "10", "PER_APU_MES inválido (): O mês deve ser entre 1 e 12"},
        {"D", "2004", "12", "10", "PER_APU_ANO inválido (2004): " + faixaAno},
        {"D", proximoAno, "1", "10", "PER_APU_ANO inválido (" + proximoAno + "): " + faixaAno},
        {"D", "2020", "3", "0", "PERCENT_REDU inválido (0): o percentual deve ser maior que 0 e no máximo 100"},
        {"D", "2020", "3", "100,01", "PERCENT_REDU inválido (100,01): o percentual deve ser maior que 0 e no máximo 100"},
        {"D", "2020", "3", "-5", "PERCENT_REDU inválido (-5): o percentual deve ser maior que 0 e no máximo 100"},
        {"D", "2020", "3", "12.5", "VALOR INVÁLIDO no campo PERCENT_REDU"},
        {"D", "2020", "3", "abc", "VALOR INVÁLIDO no campo PERCENT_REDU"},
        {"D", "2020", "3", "", "VALOR INVÁLIDO no campo PERCENT_REDU"},
        {"  ", "2020", "3", "10", "DESCRICAO vazia"},
    };
    const QStringList antes = Tabela();
    for (const char* botao : {"Button251", "Button252"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(botao) + " " + c.recusa.toStdString());
            dialogos.clear();
            Linha(janela->DBGrid90, 1);
            Clica(botao);
            Digita(P(), "DESCRICAO", c.descricao.toUtf8().constData());
            Digita(P(), "PER_APU_ANO", c.ano.toUtf8().constData());
            Digita(P(), "PER_APU_MES", c.mes.toUtf8().constData());
            Digita(P(), "PERCENT_REDU", c.percentual.toUtf8().constData());
            // Clicked without queueing an answer, unlike in Salva: the refusal has to come before
            // any question.
            Clica("BitBtn164");
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA FrCadastros::BitBtn164: ") + c.recusa))
                << Erros()[0].toStdString();
            EXPECT_TRUE(dialogos.questions().isEmpty());
            // The panel stays open after a refusal, with the operation still in hand, so the test
            // closes it itself before the next case.
            EXPECT_TRUE(Aberto());
            Clica("BitBtn165");
        }
    }
    EXPECT_EQ(Tabela(), antes);
}

}  // namespace
