// The fiscal-actions window's register of actions: the panel's checks and
// writes, alter and delete on the row loaded into the panel, the deletion
// guard, the association modes with the picker and the code-type change,
// the import from the establishments as one unit, the CSV export; the data
// page of an action; the window's frame and its launcher.

#include "AcoesFiscaisJanela.h"

#include "app/TFrInicial.h"
#include "common/TFrMensBrevanton2.h"
#include "TestSupport.h"
#include "ui/CaixaEditavel.h"

#include <QDate>
#include <QFile>
#include <QTest>

namespace {

class AcoesFiscais : public AcoesFiscaisJanela {
protected:
    QWidget* Caixa(const char* coluna) { return w->CaixaAcao(coluna); }
};

// Typed values are checked before anything is written: a refusal names the
// box, asks nothing, takes no key and keeps the panel open with the text.
TEST_F(AcoesFiscais, AnAddStoresTheTypedValuesOrRefusesThemBeforeWriting) {
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* descricao;
        const char* dte;
        const char* guardado;  // the new row, or the refusal's start
    };
    const Caso casos[] = {
        // The punctuation of a formatted CNPJ goes; S is kept; a new action
        // has no control number.
        {"cnpj formatado", "12.345.678/0001-90", "nova acao", "S", "21|12345678000190|nova acao||S|"},
        {"inscricao e dte vazio", " 240000027 ", "d'agua", "", "21|240000027|d'agua|||"},
        {"dte minusculo", "1", "x", "n", "21|1|x||N|"},
        {"descricao vazia", "12345678000190", "   ", "S", "DESCRIÇÃO: '   ' é obrigatório"},
        {"codigo vazio", "", "x", "", "CÓDIGO CONTRIBUINTE: '' é obrigatório"},
        // The number routine would make a decimal point of the comma.
        {"virgula", "1234,5", "x", "", "CÓDIGO CONTRIBUINTE: '1234,5' não é um CNPJ"},
        {"quinze digitos", "123456789012345", "x", "", "CÓDIGO CONTRIBUINTE: '123456789012345' não é"},
        {"letra", "12a", "x", "", "CÓDIGO CONTRIBUINTE: '12a' não é"},
        {"dte invalido", "1", "x", "X", "SITUAÇÃO DO DTE: 'X' deve ser S, N ou vazio"},
    };
    const QString antes = Acoes();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        AbreCadastro();
        w->Button1Click();
        ASSERT_TRUE(w->GroupBox1->isVisibleTo(w.get()));
        EXPECT_EQ(w->LabelOperacaoAcao->text(), "INCLUSÃO");
        EXPECT_EQ(w->BitBtn4->text(), "ADICIONA");
        Digita(Caixa("CODCONTRIB"), QString::fromUtf8(c.codigo));
        Digita(Caixa("DESCRICAO"), QString::fromUtf8(c.descricao));
        Digita(Caixa("SITUACAO_DTE"), QString::fromUtf8(c.dte));
        const bool aceita = QString::fromUtf8(c.guardado).startsWith("21|");
        if (aceita) dialogs.answerYes();
        w->BitBtn4Click();
        if (aceita) {
            EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
            EXPECT_EQ(Acoes(), antes + " / " + QString::fromUtf8(c.guardado));
            EXPECT_FALSE(w->GroupBox1->isVisibleTo(w.get()));
            Sql("DELETE FROM AA0360_ACOESFISCAIS WHERE CODIGO = 21");
            Sql("SET GENERATOR GEN_AA0360_ACOESFISCAIS TO 20");
        } else {
            EXPECT_TRUE(dialogs.questions().isEmpty());
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_TRUE(dialogs.messages().first().startsWith(QString::fromUtf8(c.guardado)))
                << dialogs.messages().first().toStdString();
            EXPECT_EQ(Acoes(), antes);
            EXPECT_EQ(Generator("AA0360_ACOESFISCAIS"), 20);
            EXPECT_TRUE(w->GroupBox1->isVisibleTo(w.get()));
            EXPECT_EQ(Texto(Caixa("CODCONTRIB")), QString::fromUtf8(c.codigo));
        }
    }
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(AcoesFiscais, AlterAndDeleteActOnTheActionLoadedIntoThePanel) {
    // 30 has nothing that refers to it; 10 gets a notice, 20 an intimation.
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (30, 1, 'SEM NADA')");
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (1, 10, '2022-05-10', 2, 'AI-1')");
    Sql("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (1, 20, 'I', 501)");
    AbreCadastro();

    // Altera loads the row, then the user clicks another row of the list:
    // the save changes the action in the panel, keeping its control number.
    VaiPara(w->DBGrid1, "CODIGO", "10");
    w->Button2Click();
    EXPECT_EQ(w->LabelOperacaoAcao->text(), "ALTERACÃO");
    EXPECT_EQ(Texto(Caixa("CODIGO")), "10");
    EXPECT_EQ(Texto(Caixa("CONTROLE")), "7");
    EXPECT_EQ(Texto(Caixa("OBSERVACOES")), "exercicios 2019 e 2020");
    EXPECT_EQ(LabelsContrib(), (QStringList{"ALFA COMERCIO LTDA", "12345678000190", "ALFA", "RUA DO SOL, 10, CENTRO",
                                            "MACEIO", "240000019", "AL"}));
    VaiPara(w->DBGrid1, "CODIGO", "30");
    Digita(Caixa("DESCRICAO"), "ALFA REVISTA");
    Digita(Caixa("SITUACAO_DTE"), "");
    dialogs.answerYes();
    w->BitBtn4Click();
    EXPECT_EQ(Acoes(), "10|12345678000190|ALFA REVISTA|exercicios 2019 e 2020||7 / 20|240000027|FISCALIZACAO BETA||N| / "
                       "30|1|SEM NADA|||");

    // No writes nothing and hides the panel.
    VaiPara(w->DBGrid1, "CODIGO", "30");
    w->Button3Click();
    EXPECT_EQ(w->LabelOperacaoAcao->text(), "EXCLUSÃO");
    dialogs.clear();
    dialogs.answerNo();
    w->BitBtn4Click();
    EXPECT_FALSE(w->GroupBox1->isVisibleTo(w.get()));
    EXPECT_EQ(Conta("AA0360_ACOESFISCAIS"), 3);

    // The guard's reasons: a notice 1, an intimation 2; the panel closes.
    for (auto [codigo, motivo] : {std::pair{"10", "1"}, std::pair{"20", "2"}}) {
        SCOPED_TRACE(codigo);
        dialogs.clear();
        VaiPara(w->DBGrid1, "CODIGO", codigo);
        w->Button3Click();
        dialogs.answerYes();
        w->BitBtn4Click();
        EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("registro não pode ser excluido por motivo ") + motivo});
        EXPECT_FALSE(w->GroupBox1->isVisibleTo(w.get()));
        EXPECT_EQ(Conta("AA0360_ACOESFISCAIS"), 3);
    }
    // Exclui loads 30, the list moves to 10: 30 goes.
    VaiPara(w->DBGrid1, "CODIGO", "30");
    w->Button3Click();
    VaiPara(w->DBGrid1, "CODIGO", "10");
    dialogs.answerYes();
    w->BitBtn4Click();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA0360_ACOESFISCAIS ORDER BY CODIGO", "CODIGO"), (QStringList{"10", "20"}));

    // Alter and delete on an empty list open no panel.
    Sql("DELETE FROM AA0360_ACOESFISCAIS");
    AbreCadastro();
    for (auto botao : {&TFrAcoesFiscais::Button2Click, &TFrAcoesFiscais::Button3Click}) {
        dialogs.clear();
        (w.get()->*botao)();
        EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
        EXPECT_FALSE(w->GroupBox1->isVisibleTo(w.get()));
    }
    EXPECT_EQ(dm->pool().Ocupados(), 1);  // the register list
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(AcoesFiscais, ASaveTheDatabaseRefusesIsRaisedUnderTheHandlerAndKeepsThePanel) {
    Sql("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'");
    Sql("CREATE TRIGGER T_FALHA_ACAO FOR AA0360_ACOESFISCAIS BEFORE UPDATE AS BEGIN EXCEPTION E_FALHA_TESTE; END");
    AbreCadastro();
    VaiPara(w->DBGrid1, "CODIGO", "20");
    w->Button2Click();
    Digita(Caixa("DESCRICAO"), "OUTRA");
    dialogs.answerYes();
    const QString erro = TextoDaExcecao([&] { w->BitBtn4Click(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA FrAcoesFiscais::BitBtn4Click: ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("falha forçada pelo teste")) << erro.toStdString();
    EXPECT_TRUE(w->GroupBox1->isVisibleTo(w.get()));
    EXPECT_EQ(Texto(Caixa("DESCRICAO")), "OUTRA");
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA0360_ACOESFISCAIS WHERE CODIGO = 20", "DESCRICAO"), "FISCALIZACAO BETA");
}

// A box of the panel showing its value only in part is never written back
// as shown: the save is refused before it asks, and the row stays as it
// was; a line box shown in part gives no text to any statement.
TEST_F(AcoesFiscais, AValueShownInPartIsNeverWrittenBackAndTheRowStaysAsItWas) {
    AbreCadastro();
    VaiPara(w->DBGrid1, "CODIGO", "10");
    w->Button2Click();
    auto* observacoes = qobject_cast<QPlainTextEdit*>(Caixa("OBSERVACOES"));
    ASSERT_NE(observacoes, nullptr);
    // A line wider than the box edits: what it shows fits the column.
    Digita(observacoes, "exercicios\n" + QString(70000, 'x'));
    ASSERT_FALSE(ui::TextoInteiro(observacoes));
    Digita(Caixa("DESCRICAO"), "OUTRA");
    dialogs.answerYes();
    w->BitBtn4Click();
    EXPECT_EQ(dialogs.messages(), QStringList{ui::RecusaTextoCortado(QStringLiteral("gravado"))});
    EXPECT_EQ(dialogs.pendingAnswers(), 1) << "nothing asked";
    EXPECT_TRUE(w->GroupBox1->isVisibleTo(w.get()));
    EXPECT_EQ(Acoes(), "10|12345678000190|FISCALIZACAO ALFA|exercicios 2019 e 2020|S|7 / "
                       "20|240000027|FISCALIZACAO BETA||N|");

    QLineEdit linha;
    linha.setMaxLength(100);
    Digita(&linha, QString(2500, 'p'));
    ASSERT_FALSE(ui::TextoInteiro(&linha));
    try {
        const QString t = Texto(&linha);
        ADD_FAILURE() << "deu o texto mostrado: " << t.left(40).toStdString();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), ui::RecusaTextoCortado(QStringLiteral("gravado")));
    }
}

TEST_F(AcoesFiscais, TheAssociationModeDecidesTheJoinTheLookupAndTheCodeThePickerWrites) {
    // By CNPJ action 10 shows ALFA once per service-order link, action 20
    // no taxpayer; by state registration the other way round.
    AbreCadastro(0);
    EXPECT_EQ(Lista(w->DBGrid1, "CODIGO"), (QStringList{"10", "10", "20"}));
    QStringList os = Lista(w->DBGrid1, "OS_NUMERO");
    os.sort();
    EXPECT_EQ(os, (QStringList{"", "101", "202"}));
    EXPECT_EQ(Lista(w->DBGrid1, "NOME"), (QStringList{"ALFA COMERCIO LTDA", "ALFA COMERCIO LTDA", ""}));
    VaiPara(w->DBGrid1, "CODIGO", "20");
    w->Button2Click();
    EXPECT_EQ(LabelsContrib(), (QStringList{"contribuinte não cadastrado", "", "", "", "", "", ""}));

    w->RadioInscricao->setChecked(true);
    w->RadioGroup6Click();
    EXPECT_EQ(w->PageControlTab2->ActivePage(), w->TabSheet2_1);
    EXPECT_EQ(Lista(w->DBGrid1, "CODIGO"), (QStringList{"10", "20"}));
    EXPECT_EQ(Lista(w->DBGrid1, "NOME"), (QStringList{"", "BETA INDUSTRIA SA"}));
    VaiPara(w->DBGrid1, "CODIGO", "20");
    w->Button2Click();
    EXPECT_EQ(LabelsContrib(), (QStringList{"BETA INDUSTRIA SA", "98765432000110", "BETA", "AV BRASIL, FAROL",
                                            "ARAPIRACA", "240000027", "AL"}));
    // Nothing of this rewrites a row.
    EXPECT_EQ(Valor("SELECT CODCONTRIB FROM AA0360_ACOESFISCAIS WHERE CODIGO = 10", "CODCONTRIB"), "12345678000190");

    // The picker writes the code of the mode; Esc in the picker changes
    // nothing.
    const QStringList alfa = {"ALFA COMERCIO LTDA", "12345678000190", "ALFA", ", RUA, DO SOL, 10, CENTRO, MACEIO, AL",
                              "MACEIO", "240000019", "AL"};
    for (auto [modo, codigo, mensagem] :
         {std::tuple{0, "12345678000190", "atribui codigo do contribuinte pelo CNPJ"},
          std::tuple{1, "240000019", "atribui codigo do contribuinte pela INSCRIÇÃO ESTADUAL"}}) {
        SCOPED_TRACE(modo);
        AbreCadastro(modo);
        w->Button1Click();
        dialogs.clear();
        EscolheContribuinte("");
        w->BitBtn6Click();
        EXPECT_EQ(Texto(Caixa("CODCONTRIB")), "");
        EscolheContribuinte("12345678000190");
        w->BitBtn6Click();
        EXPECT_EQ(Texto(Caixa("CODCONTRIB")), codigo);
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(mensagem)});
        EXPECT_EQ(LabelsContrib(), alfa);
    }
    EXPECT_EQ(Conta("AA0360_ACOESFISCAIS"), 2);
}

// The code-type change rewrites the typed code as the other kind, after a
// question, when the register holds it as typed.
TEST_F(AcoesFiscais, TheCodeTypeChangeRewritesTheTypedCodeOrNamesTheMismatch) {
    struct Caso {
        int modo;
        const char* digitado;
        bool sim;
        const char* pergunta;
        const char* mensagem;  // empty: none
        const char* fica;      // the box afterwards
        const char* nome;      // the name label afterwards
    };
    const char* paraCnpj = "Muda Codigo do Contribuinte de INSCRIÇÃO para o CNPJ?";
    const char* paraInscricao = "Muda Codigo do Contribuinte de CNPJ para INSCRIÇÃO?";
    const Caso casos[] = {
        {0, "240000019", true, paraCnpj, "atribui codigo do contribuinte pelo CNPJ", "12345678000190",
         "ALFA COMERCIO LTDA"},
        // The register holds the number: a code typed with a leading zero is
        // not the one found.
        {0, "0240000019", true, paraCnpj,
         "a INSCRIÇÃO obtida (240000019) não corresponde à inscrição presente no cadastro (0240000019)", "0240000019",
         ""},
        {0, "240000019", false, paraCnpj, "", "240000019", ""},
        {0, "999", true, paraCnpj, "", "999", ""},
        {1, "98765432000110", true, paraInscricao, "atribui codigo do contribuinte pela INSCRIÇÃO ESTADUAL",
         "240000027", "BETA INDUSTRIA SA"},
        {1, "098765432000110", true, paraInscricao,
         "O CNPJ obtido (98765432000110) não corresponde ao CNPJ presente no cadastro (098765432000110)",
         "098765432000110", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.sim ? " sim" : " não"));
        AbreCadastro(c.modo);
        w->Button1Click();
        Digita(Caixa("CODCONTRIB"), QString::fromUtf8(c.digitado));
        dialogs.clear();
        dialogs.answerQuestion(c.sim);
        w->Button103Click();
        EXPECT_EQ(dialogs.questions(), QStringList{QString::fromUtf8(c.pergunta)});
        EXPECT_EQ(dialogs.messages(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        EXPECT_EQ(Texto(Caixa("CODCONTRIB")), QString::fromUtf8(c.fica));
        EXPECT_EQ(w->LabelsContrib.first()->text(), QString::fromUtf8(c.nome));
    }
    EXPECT_EQ(Conta("AA0360_ACOESFISCAIS"), 2);
}

class ImportacaoAcoes : public AcoesFiscais {
protected:
    void SetUp() override {
        AcoesFiscais::SetUp();
        // Three establishments, listed by their company's name; the second
        // already has action 40.
        int n = 0;
        for (auto [codigo, nome] : {std::pair{100, "A UM"}, std::pair{200, "B DOIS"}, std::pair{300, "C TRES"}}) {
            ++n;
            Sql(QStringLiteral("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (%1, '%2')").arg(n).arg(nome));
            Sql(QStringLiteral("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (%1, %2, '%3')")
                    .arg(codigo)
                    .arg(n)
                    .arg(nome));
        }
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (40, 200, 'JA EXISTE')");
        Sql("SET GENERATOR GEN_AA0360_ACOESFISCAIS TO 50");
    }
    // The establishment list of the application query window: marks the
    // codes and confirms, or closes without a choice.
    void EscolheEstabelecimentos(const QStringList& codigos) {
        TFrConsultaApl& j = FrConsultaAplJanela();
        j.MostraModal = [&j, codigos] {
            ui::DBGrid* g = j.Grade(14);
            if (codigos.isEmpty()) {
                j.done(2);
                return j.result();
            }
            fb::Query* q = g->DataSet();
            for (q->First(); !q->Eof(); q->Next())
                if (codigos.contains(std::as_const(*q).FieldByName("CODIGO").AsString())) g->setCurrentRowSelected(true);
            j.BotaoSeleciona(14)->click();
            return j.result();
        };
    }
    QString Novas() {
        return Linhas("SELECT * FROM AA0360_ACOESFISCAIS WHERE CODIGO > 40 ORDER BY CODIGO",
                      "CODIGO CODCONTRIB DESCRICAO OBSERVACOES SITUACAO_DTE CONTROLE")
            .join(" / ");
    }
    const QString fecho = QStringLiteral(
        "Caso não veja dados das empresas na grade abaixo, Importe Novo cadastro de empresas através do botão acima "
        "[Importa Novo Cad. Empresas]");
};

TEST_F(ImportacaoAcoes, ThreeEstablishmentsOfWhichOneHasAnActionGiveTwoActionsAndOneClosingMessage) {
    AbreCadastro();
    EscolheEstabelecimentos({"100", "200", "300"});
    dialogs.answerYes();
    w->Button66Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"Monta ações fiscais para os contribuintes 100, 200, 300?"});
    EXPECT_EQ(dialogs.messages(),
              QStringList{"CONTRIBUINTE 200 já tem ação fiscal no registro código 40\n\n" + fecho});
    EXPECT_EQ(Novas(), "51|100|aaa|bbb|| / 52|300|aaa|bbb||");
    // The list is shown again with the new actions.
    EXPECT_EQ(w->PageControlTab2->ActivePage(), w->TabSheet2_1);
    EXPECT_TRUE(Lista(w->DBGrid1, "CODIGO").contains("52"));
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(ImportacaoAcoes, AnImportThatFailsPartWayLeavesNoAction) {
    Sql("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'");
    Sql("CREATE TRIGGER T_FALHA_ACAO FOR AA0360_ACOESFISCAIS BEFORE INSERT AS BEGIN IF (NEW.CODCONTRIB = 300) THEN "
        "EXCEPTION E_FALHA_TESTE; END");
    AbreCadastro();
    EscolheEstabelecimentos({"100", "300"});
    dialogs.answerYes();
    const QString erro = TextoDaExcecao([&] { w->Button66Click(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA FrAcoesFiscais::Button66Click: ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("falha forçada pelo teste")) << erro.toStdString();
    EXPECT_EQ(Novas(), "");
}

TEST_F(ImportacaoAcoes, ACancelledPickerAsksWithAnEmptyListAndInsertsNothing) {
    AbreCadastro();
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        dialogs.clear();
        EscolheEstabelecimentos({});
        dialogs.answerQuestion(sim);
        w->Button66Click();
        EXPECT_EQ(dialogs.questions(), QStringList{"Monta ações fiscais para os contribuintes ?"});
        EXPECT_EQ(dialogs.messages(), sim ? QStringList{fecho} : QStringList());
        EXPECT_EQ(Novas(), "");
    }
}

TEST_F(AcoesFiscais, TheExportWritesTheListAsShownUnderTheProposedName) {
    AbreCadastro();
    // Ordered by the service order: the action without one first.
    const int coluna = [&] {
        for (int i = 0; i < w->DBGrid1->ColumnCount(); ++i)
            if (w->DBGrid1->Column(i).FieldName() == "OS") return i;
        return -1;
    }();
    ASSERT_GE(coluna, 0);
    w->DBGrid1TitleClick(coluna);
    EXPECT_EQ(w->OrdemAcoesFiscais, "OS");
    w->DBGrid1->DataSet()->First();
    const QString arquivo = programa->file("saida.csv");
    dialogs.answerSaveFile(arquivo);
    w->Button102Click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().defaultName, "AcoesFiscais_240000027.CSV");
    QFile feito(arquivo), modelo(testsupport::fixturePath(QStringLiteral("inspections/AcoesFiscais.csv")));
    ASSERT_TRUE(feito.open(QIODevice::ReadOnly));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    EXPECT_EQ(feito.readAll(), modelo.readAll());
    // A save after the title click brings the default order back.
    VaiPara(w->DBGrid1, "CODIGO", "20");
    w->Button2Click();
    dialogs.answerYes();
    w->BitBtn4Click();
    EXPECT_EQ(w->OrdemAcoesFiscais, "");
    EXPECT_EQ(Lista(w->DBGrid1, "CODIGO"), (QStringList{"10", "10", "20"}));
}

// The taxpayer of an action is the one with that CNPJ, else the one with
// that state registration.
TEST_F(AcoesFiscais, AnActionFindsItsTaxpayerByCnpjThenByStateRegistration) {
    // GAMA's CNPJ is ALFA's registration: the CNPJ comes first.
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME) VALUES (3, 240000019, 0, 0, 'GAMA')");
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (30, 240000019, 'G')");
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (40, 555, 'NINGUEM')");
    for (auto [acao, nome] : {std::pair{"10", "ALFA COMERCIO LTDA"}, std::pair{"20", "BETA INDUSTRIA SA"},
                              std::pair{"30", "GAMA"}, std::pair{"40", ""}}) {
        SCOPED_TRACE(acao);
        const TInfCadAcoesFiscais a = dm->ObtemDadosAcaoFiscal(acao);
        EXPECT_TRUE(a.Ok());
        EXPECT_EQ(a.Contrib.Pronto(), *nome != 0);
        EXPECT_EQ(a.Contrib.NOME, QString::fromUtf8(nome));
    }
    EXPECT_EQ(dm->ContribTemAcaoFiscal("240000027").Contrib.NOME, "BETA INDUSTRIA SA");
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

TEST_F(AcoesFiscais, TheDataPageShowsTheActionWithItsTaxpayerAndReturnsWhereItCameFrom) {
    AbreAcao(20);
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    EXPECT_EQ(w->LabelCodAcao->text(), "20");
    EXPECT_EQ(w->LabelTipoAcao->text(), "");
    EXPECT_EQ(w->LabelCodContribAcao->text(), "240000027");
    QStringList contrib;
    for (QLabel* l : w->LabelsContribAcao) contrib << l->text();
    EXPECT_EQ(contrib, (QStringList{"240000027", "BETA INDUSTRIA SA", "98765432000110", "240000027", "BETA",
                                    "AV BRASIL, FAROL", "ARAPIRACA", "AL", "", ""}));
    EXPECT_EQ(w->MemoDescricao->toPlainText(), "FISCALIZACAO BETA");
    EXPECT_EQ(w->AcaoFiscalAtual.CODIGO, 20);

    // Retorna by the return code: the register list, or the list of notices
    // drawn up.
    w->BitBtn23Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet2);
    EXPECT_EQ(w->PageControlTab2->ActivePage(), w->TabSheet2_1);
    w->MostraDadosAcaoFiscal("10", 2);
    EXPECT_EQ(w->MemoObservacoes->toPlainText(), "exercicios 2019 e 2020");
    w->BitBtn23Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    EXPECT_EQ(w->PageControlTab6->ActivePage(), w->TabSheet6_2);

    // A missing action: the message, and the page stays.
    dialogs.clear();
    w->MostraDadosAcaoFiscal("99", 1);
    EXPECT_EQ(dialogs.messages(), QStringList{"objeto acaofiscal NÃO ESTÁ OK"});
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);

    // An action whose taxpayer is in no register: the message, the page with
    // the action's own values and no other action's taxpayer.
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (40, 555, 'NINGUEM')");
    dialogs.clear();
    w->MostraDadosAcaoFiscal("40", 1);
    EXPECT_EQ(dialogs.messages(), QStringList{"objeto acaofisca.contrib não está OK"});
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_EQ(w->LabelCodContribAcao->text(), "555");
    EXPECT_EQ(w->LabelsContribAcao.at(1)->text(), "");
}

TEST_F(AcoesFiscais, EscClosesTheWindowFromEveryPage) {
    const QList<std::pair<QWidget*, QWidget*>> paginas = {
        {w->TabSheet1, w->BitBtn1},     {w->TabSheet2_1, w->DBGrid1},  {w->TabSheet3, w->Button28},
        {w->TabSheet4_1, w->DBGrid2},   {w->TabSheet4_2, w->DBGrid3},  {w->TabSheet4_3, w->DBGrid4},
        {w->TabSheet4_4, w->DBGrid5},   {w->TabSheet4_5, w->DBGrid6},  {w->TabSheet4_7_1, w->DBGrid7},
        {w->TabSheet4_7_2, w->DBGrid8}, {w->TabSheet5_1, w->DBGrid10}, {w->TabSheet5_2, w->DBGrid12},
    };
    for (const auto& [pagina, alvo] : paginas) {
        SCOPED_TRACE(pagina->objectName().toStdString());
        int resultado = -1;
        w->MostraModal = [&, pagina = pagina, alvo = alvo] {
            for (ui::PageControl* c : w->findChildren<ui::PageControl*>())
                for (int i = 0; i < c->PageCount(); ++i)
                    if (c->Pages(i) == pagina || c->Pages(i)->isAncestorOf(pagina)) c->setActivePage(c->Pages(i));
            w->show();
            QTest::keyClick(alvo, Qt::Key_Escape);
            resultado = w->result();
            return resultado;
        };
        w->Mostra();
        EXPECT_EQ(resultado, 2);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(AcoesFiscais, TheMenuButtonOpensTheWindowOnItsFirstPage) {
    // Another page left in front by an earlier opening.
    w->PageControl1->setActivePage(w->TabSheet3);
    FrAcoesFiscais = w.get();
    QString pagina;
    w->MostraModal = [&] {
        pagina = w->PageControl1->ActivePage()->objectName();
        return 2;
    };
    {
        TFrInicial inicial;
        ASSERT_TRUE(inicial.ButtonAcoesFiscais->isEnabled());
        inicial.ButtonAcoesFiscais->click();
    }
    FrAcoesFiscais = nullptr;
    EXPECT_EQ(pagina, "TabSheet1");
    EXPECT_EQ(w->StatusBanco->text(), dm->NomeBancoApl());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    // What this window does not do yet is shown disabled; every paper,
    // text and message button of the notices page is built, named and
    // enabled, and so are the consultations.
    EXPECT_TRUE(w->BitBtn27->isEnabled());
    QList<QPushButton*> avisosPorFazer;
    for (QPushButton* b : w->BotoesAiNfOutros) {
        if (b->objectName().isEmpty()) avisosPorFazer << b;
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    }
    EXPECT_TRUE(avisosPorFazer.isEmpty());
    for (QPushButton* b : QList<QPushButton*>{w->Button7, w->Button19, w->Button11} +
                              w->BotoesPadrao + avisosPorFazer + w->BotoesItemAiNfOutros)
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
}

}  // namespace
