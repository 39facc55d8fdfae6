// The collecting agents of the audit register window (tab 13): the list
// without editing, the agents the application's DAEs name and their
// transfer under the DAEs' own codes.

#include "CadastrosAuditoriaTeste.h"

namespace {

class AgentesArrecadadores : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        Sql("DELETE FROM AA021_AGENTE_ARREC_QZ");
        Sql(apl, "DELETE FROM ZUF_DAE");
        // The register already holds agent 1.
        Sql("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO) VALUES (1, 'BANCO A')");
        // DAEs: agent 7 twice under one name and once under another, one
        // DAE without agent code and one name longer than the register takes.
        const QString longo = QString(101, QLatin1Char('X'));
        const QStringList daes = {"1, 1, 'BANCO A'", "2, 7, 'BANCO B'",    "3, 7, 'BANCO B'",
                                  "4, 7, 'BANCO B2'", "5, NULL, 'SEM CODIGO'", "6, 9, '" + longo + "'"};
        for (const QString& d : daes)
            Sql(apl, QStringLiteral("INSERT INTO ZUF_DAE (CODDAE, CAMPO1, AGENTE_ARREC) VALUES (") + d + ")");
        janela->AbreAgentesArrecadadores(QString());
    }
    QStringList Registro() {
        return Linhas("SELECT CODIGO, DESCRICAO FROM AA021_AGENTE_ARREC_QZ ORDER BY CODIGO");
    }
    void Transporta() {
        dialogos.clear();
        Clica("Button74");
        dialogos.answerYes();
        Clica("Button78");
    }
};

TEST_F(AgentesArrecadadores, TheListIsNotEditedAndTheDaesAgentsAreListedByCodeAndName) {
    registros::CadastroPagina* p = janela->PaginaAgentes;
    for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui, janela->ButtonAssociaNotasAgentes}) {
        EXPECT_FALSE(b->isHidden()) << b->text().toStdString();
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    }
    Clica("Button74");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet13_2"));
    // Null codes sort first; each pair once.
    EXPECT_EQ(Grade(janela->DBGridAgentesZuf, {"CAMPO1", "AGENTE_ARREC"}),
              (QStringList{"|SEM CODIGO", "1|BANCO A", "7|BANCO B", "7|BANCO B2", "9|" + QString(101, QLatin1Char('X'))}));
    // Declined, nothing is written and the listing stays.
    dialogos.answerNo();
    Clica("Button78");
    EXPECT_EQ(dialogos.questions(),
              QStringList{"transporta os registros abaixo para a tabela Agentes Arrecadadores?"});
    EXPECT_EQ(Registro(), QStringList{"1|BANCO A"});
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet13_2"));
    // "&Retornar" gives the listing back and shows the register.
    Clica("BitBtn69");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet13_1"));
    EXPECT_EQ(janela->DBGridAgentesZuf->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(AgentesArrecadadores, TheTransferKeepsTheDaesCodesAndNamesWhatItLeavesOut) {
    Transporta();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Agent 7 under its own code, though the register's next number is 2;
    // its second name is a second agent 7, left out.
    EXPECT_EQ(Registro(), (QStringList{"1|BANCO A", "7|BANCO B"}));
    EXPECT_EQ(Mensagens(),
              (QStringList{"agentes já cadastrados, não transportados:\n1 - BANCO A\n7 - BANCO B2\n"
                           "agentes sem código, não transportados:\nSEM CODIGO\n"
                           "agentes com nome de mais de 100 caracteres, não transportados:\n9 - " +
                               QString(101, QLatin1Char('X')),
                           "Operação Concluída"}));
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet13_1"));
    EXPECT_EQ(janela->DBGridAgentesZuf->dataSource(), nullptr);
    EXPECT_EQ(Grade(janela->DBGrid42, {"CODIGO"}), (QStringList{"1", "7"}));

    // A second run adds nothing: both codes are registered now.
    Transporta();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Registro(), (QStringList{"1|BANCO A", "7|BANCO B"}));
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens().first().startsWith(
        QStringLiteral("agentes já cadastrados, não transportados:\n1 - BANCO A\n7 - BANCO B\n7 - BANCO B2\n")))
        << Mensagens().first().toStdString();
}

}  // namespace
