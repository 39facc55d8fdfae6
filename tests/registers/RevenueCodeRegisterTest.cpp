// The state revenue codes of the audit register window (tab 12): the
// register keyed by the typed code, a code in use kept (not deleted nor
// changed), the filter by the program's anticipation lists, and the revenue
// codes of the application's DAEs carried into the register.

#include "CadastrosAuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "calc/anticipation/TFrConfigEmp.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace {

class ReceitasRegistro : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        listas = {Geralbrevanton::ReceitasAntecParcial, Geralbrevanton::ReceitasAntecTotal};
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
        Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
        for (const char* t : {"AUD000_DAE", "AUD005_GNRE", "AUD061_AI_NF_DEMONS", "AUD065_DN_EXP_DEMONS",
                              "AUD090_CADRECEITAS_QZ"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        p = janela->PaginaReceitas;
    }
    void TearDown() override {
        Geralbrevanton::ReceitasAntecParcial = listas.first;
        Geralbrevanton::ReceitasAntecTotal = listas.second;
        CadastrosAuditoria::TearDown();
    }
    void Receita(int codigo, const char* descricao) {
        Sql(QStringLiteral("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (%1, '%2')")
                .arg(codigo)
                .arg(QLatin1String(descricao)));
    }
    QStringList Registro() { return Linhas("SELECT CODIGO, DESCRICAO FROM AUD090_CADRECEITAS_QZ ORDER BY CODIGO"); }
    // Types the code and the description into the open panel and saves, Yes.
    void Salva(const char* codigo, const char* descricao) {
        p->EditChave->setText(QString::fromLatin1(codigo));
        Digita(p, "DESCRICAO", descricao);
        dialogos.answerYes();
        Clica("BitBtn64");
    }
    bool PainelAberto() const { return p->Painel->isVisibleTo(janela.get()); }

    std::pair<QString, QString> listas;
    registros::CadastroPagina* p = nullptr;
};

TEST_F(ReceitasRegistro, TheTypedCodeIsTheKeyAndASecondAdditionOfItIsRefusedByTheDatabase) {
    janela->AbreCadReceitasEstaduais(QString());
    Clica("Button64");
    EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("INCLUSÃO"));
    Salva("2175", "ICMS ANTEC PARCIAL");
    EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Registro(), QStringList{"2175|ICMS ANTEC PARCIAL"});
    EXPECT_FALSE(PainelAberto());
    EXPECT_EQ(Grade(janela->DBGrid40, {"CODIGO"}), QStringList{"2175"});

    // The same code again: the key violation under the save's prefix, the
    // panel still open with what was typed.
    Clica("Button64");
    Salva("2175", "OUTRA");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn64Click: "))) << Erros()[0].toStdString();
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive) ||
                Erros()[0].contains(QStringLiteral("unique"), Qt::CaseInsensitive))
        << Erros()[0].toStdString();
    EXPECT_TRUE(PainelAberto());
    EXPECT_EQ(p->Edit(QStringLiteral("DESCRICAO"))->text(), QStringLiteral("OUTRA"));
    EXPECT_EQ(Registro(), QStringList{"2175|ICMS ANTEC PARCIAL"});
}

// A code a DAE names keeps its rows' description: it is neither deleted nor
// changed to another code; its description may change. A code nothing
// names may be changed and deleted.
TEST_F(ReceitasRegistro, ACodeADaeNamesIsNeitherDeletedNorGivenAnotherCode) {
    Receita(2175, "ICMS ANTEC PARCIAL");
    Receita(9999, "SEM USO");
    Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) VALUES (1, 900, '2024/03', 2175, 100)");
    struct Caso {
        const char* nome;
        int linha;
        const char* botao;       // "Button65" Altera, "Button66" Exclui
        const char* codigo;      // typed into the key on an alteration
        const char* descricao;   // typed into the description on an alteration
        const char* erro;        // the refusal, after the save's prefix (empty: none)
        const char* mensagem;    // a plain message (empty: none)
        QStringList registro;
    };
    const Caso casos[] = {
        {"deleting 2175", 2175, "Button66", nullptr, nullptr, "", "registro não pode ser excluido por motivo 1",
         {"2175|ICMS ANTEC PARCIAL", "9999|SEM USO"}},
        {"2175 changed to 2176", 2175, "Button65", "2176", "ICMS ANTEC PARCIAL",
         "registro não pode ter o código alterado por motivo 1", "", {"2175|ICMS ANTEC PARCIAL", "9999|SEM USO"}},
        {"2175 keeps its code, new description", 2175, "Button65", "2175", "ANTECIPACAO PARCIAL", "", "",
         {"2175|ANTECIPACAO PARCIAL", "9999|SEM USO"}},
        {"9999 changed to 9998", 9999, "Button65", "9998", "SEM USO", "", "",
         {"2175|ANTECIPACAO PARCIAL", "9998|SEM USO"}},
        {"deleting 9998", 9998, "Button66", nullptr, nullptr, "", "", {"2175|ANTECIPACAO PARCIAL"}},
    };
    janela->AbreCadReceitasEstaduais(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        Linha(janela->DBGrid40, c.linha);
        Clica(c.botao);
        if (c.codigo) {
            p->EditChave->setText(QString::fromLatin1(c.codigo));
            Digita(p, "DESCRICAO", c.descricao);
        }
        dialogos.answerYes();
        Clica("BitBtn64");
        const QString erro = QString::fromUtf8(c.erro);
        EXPECT_EQ(Erros(), erro.isEmpty() ? QStringList() : QStringList{"ERRO ROTINA TFrCadastros::BitBtn64Click: " + erro});
        const QString mensagem = QString::fromUtf8(c.mensagem);
        EXPECT_EQ(Mensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // A refused change keeps the panel open for correction.
        EXPECT_EQ(PainelAberto(), !erro.isEmpty());
        EXPECT_EQ(Registro(), c.registro);
        if (PainelAberto()) Clica("BitBtn65");
    }
}

TEST_F(ReceitasRegistro, TheFilterShowsTheCodesOfTheProgramsAnticipationLists) {
    Receita(2175, "ICMS ANTEC PARCIAL");
    Receita(1145, "ICMS ST");
    Receita(1187, "ST OUTRAS");
    Receita(1500, "ICMS NORMAL");
    struct Caso {
        int item;
        const char *parcial, *total;
        QStringList codigos;
    };
    const Caso casos[] = {
        {1, "2175", "1145,2183,1187", {"2175"}},
        {2, "2175", "1145,2183,1187", {"1145", "1187"}},
        {0, "2175", "1145,2183,1187", {"1145", "1187", "1500", "2175"}},
        // The company settings replace the program's lists.
        {1, "1500", "1145", {"1500"}},
        {1, "", "1145,2183,1187", {}},
    };
    janela->AbreCadReceitasEstaduais(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        Geralbrevanton::ReceitasAntecParcial = QLatin1String(c.parcial);
        Geralbrevanton::ReceitasAntecTotal = QLatin1String(c.total);
        janela->RadioGroup1->button(c.item)->click();
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet12_1"));
        EXPECT_EQ(Grade(janela->DBGrid40, {"CODIGO"}), c.codigos);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// The application's DAEs name 2175 (registered) and 1145: only 1145 goes
// in, 2175 is named; a second run adds nothing.
TEST_F(ReceitasRegistro, TheZufTransferAddsTheMissingCodesAndNamesThoseRegistered) {
    Receita(2175, "ICMS ANTEC PARCIAL");
    Sql(apl, QStringLiteral("DELETE FROM ZUF_DAE"));
    Sql(apl, QStringLiteral("INSERT INTO ZUF_DAE (CODDAE, CODRECEITA, DESC_RECEITA) VALUES (1, 2175, 'ICMS ANTEC PARCIAL')"));
    Sql(apl, QStringLiteral("INSERT INTO ZUF_DAE (CODDAE, CODRECEITA, DESC_RECEITA) VALUES (2, 1145, 'ICMS ST')"));
    Sql(apl, QStringLiteral("INSERT INTO ZUF_DAE (CODDAE, CODRECEITA, DESC_RECEITA) VALUES (3, 1145, 'ICMS ST')"));
    janela->AbreCadReceitasEstaduais(QString());
    Clica("Button68");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet12_2"));
    EXPECT_EQ(Grade(janela->DBGridReceitasZuf, {"CODRECEITA", "DESC_RECEITA"}),
              (QStringList{"1145|ICMS ST", "2175|ICMS ANTEC PARCIAL"}));
    // Declined: nothing is written, the listing stays.
    dialogos.answerNo();
    Clica("Button77");
    EXPECT_EQ(dialogos.questions(),
              QStringList{"transporta os registros abaixo para a tabela Receitas Estaduais Ostrena?"});
    EXPECT_EQ(Registro(), QStringList{"2175|ICMS ANTEC PARCIAL"});
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet12_2"));

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dialogos.clear();
        if (vez == 2) Clica("Button68");
        dialogos.answerYes();
        Clica("Button77");
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Registro(), (QStringList{"1145|ICMS ST", "2175|ICMS ANTEC PARCIAL"}));
        const QStringList presentes =
            vez == 1 ? QStringList{"receita 2175 - ICMS ANTEC PARCIAL JÁ existe na tabela destino"}
                     : QStringList{"receita 1145 - ICMS ST JÁ existe na tabela destino",
                                   "receita 2175 - ICMS ANTEC PARCIAL JÁ existe na tabela destino"};
        EXPECT_EQ(Mensagens(), (QStringList{presentes.join(QLatin1Char('\n')), "Operação Concluída"}));
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet12_1"));
        EXPECT_EQ(janela->DBGridReceitasZuf->dataSource(), nullptr);
        EXPECT_EQ(Grade(janela->DBGrid40, {"CODIGO"}), (QStringList{"1145", "2175"}));
    }
    // "&Retornar" of the listing gives it back and shows the register.
    Clica("Button68");
    Clica("BitBtn63");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet12_1"));
    EXPECT_EQ(janela->DBGridReceitasZuf->dataSource(), nullptr);
}

// "Config Empresa" opens the company settings on the program's lists.
TEST_F(ReceitasRegistro, ConfigEmpresaOpensTheCompanySettings) {
    TFrConfigEmp& config = JanelaSobDemanda(FrConfigEmp);
    QStringList parciais;
    config.MostraModal = [&config, &parciais] {
        for (int i = 0; i < config.ListBox2->count(); ++i) parciais << config.ListBox2->item(i)->text();
        return int(QDialog::Rejected);
    };
    janela->AbreCadReceitasEstaduais(QString());
    Clica("Button250");
    EXPECT_EQ(parciais, QStringList{"2175"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    delete FrConfigEmp;
}

// The picker answers the code of the row double-clicked and gives both
// grids back.
TEST_F(ReceitasRegistro, ThePickerAnswersTheCodeOfTheRowDoubleClicked) {
    Receita(2175, "ICMS ANTEC PARCIAL");
    Receita(1145, "ICMS ST");
    const int livres = Livres();
    janela->MostraModal = [this] {
        Linha(janela->DBGrid40, 2175);
        DuploClique(janela->DBGrid40);
        return janela->result();
    };
    EXPECT_EQ(janela->SelecionaReceitaEstadual(), 2175);
    EXPECT_EQ(janela->DBGrid40->dataSource(), nullptr);
    janela->MostraModal = [this] {
        Clica("Button68");
        Clica("BitBtnRetReceitas");
        return janela->result();
    };
    EXPECT_EQ(janela->SelecionaReceitaEstadual(), 0);
    EXPECT_EQ(janela->DBGridReceitasZuf->dataSource(), nullptr);
    EXPECT_EQ(Livres(), livres);

    // Asked while the window is on show (by the company settings it
    // opened), it answers 0 without showing it again, its grid left bound.
    janela->AbreCadReceitasEstaduais(QString());
    janela->show();
    bool mostrada = false;
    janela->MostraModal = [&mostrada] {
        mostrada = true;
        return 1;
    };
    EXPECT_EQ(janela->SelecionaReceitaEstadual(), 0);
    janela->hide();
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(Mensagens(), QStringList{"o cadastro de receitas estaduais já está aberto: digite o código"});
    EXPECT_EQ(Grade(janela->DBGrid40, {"CODIGO"}), (QStringList{"1145", "2175"}));
}

}  // namespace
