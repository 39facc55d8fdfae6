// The notices of a fiscal action and their items: the panels' checks and
// writes on the row loaded, "Ver", the deletion guards, the exports of the
// list and the notice's totals summed in cents.

#include "AcoesFiscaisJanela.h"

#include <QDate>
#include <QFile>

namespace {

class AutosAcao : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        Sql("SET GENERATOR GEN_AA0364_ACOESFIS_AI_NF TO 40");
        Sql("SET GENERATOR GEN_AA0365_AI_NF_ITENS TO 60");
    }
    // The notices page of an action from its data page.
    void AbreAutos(int acao) {
        AbreAcao(acao);
        w->Button29Click();
    }
    void Aviso(int codigo, const char* data, int tipo, const char* numero, const char* total = "NULL",
               const char* grupo = "NULL") {
        Sql(QStringLiteral("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO, "
                           "TOT_PRINCIPAL, GR_ACAOFISCAL) VALUES (%1, 10, '%2', %3, '%4', %5, %6)")
                .arg(codigo)
                .arg(QLatin1String(data))
                .arg(tipo)
                .arg(QLatin1String(numero), QLatin1String(total), QLatin1String(grupo)));
    }
    void ItemAviso(int codigo, int aviso, int ordem, const char* debito, const char* novo) {
        Sql(QStringLiteral("INSERT INTO AA0365_AI_NF_ITENS (CODIGO, COD_AI_NF, ORDEM, TEXTO, VALOR_DEBITO, "
                           "NOVOVALOR_DEBITO) VALUES (%1, %2, %3, 'historico', %4, %5)")
                .arg(codigo)
                .arg(aviso)
                .arg(ordem)
                .arg(QLatin1String(debito), QLatin1String(novo)));
    }
    QString Avisos() {
        return Linhas("SELECT * FROM AA0364_ACOESFIS_AI_NF ORDER BY CODIGO",
                      "CODIGO COD_ACAOFISCAL GR_ACAOFISCAL DATA_LAVRATURA TIPO NUMERO TOT_PRINCIPAL CONTROLE")
            .join(" / ");
    }
    QWidget* Caixa(const char* c) { return w->CaixaAiNf(c); }
    QWidget* CaixaItem(const char* c) { return w->CaixaItemAiNf(c); }
};

TEST_F(AutosAcao, ANoticeIsStoredAsTypedOrRefusedBeforeAnythingIsWritten) {
    struct Caso {
        const char* nome;
        const char* data;
        const char* tipo;
        const char* numero;
        const char* credito;
        const char* resultado;  // the stored row, or the refusal
    };
    const Caso casos[] = {
        {"aceito", "05/03/2021", "2", "AI 'X' 1", "1.234,56", "41|10|3|05/03/2021|2|AI 'X' 1|1234,56|"},
        {"sem credito", "05/03/2021", "3", "TE-1", "", "41|10|3|05/03/2021|3|TE-1||"},
        {"31 de fevereiro", "31/02/2021", "2", "AI", "", "DATA LAVRATURA: '31/02/2021' não é uma data dd/mm/aaaa"},
        {"mascara vazia", "", "2", "AI", "", "DATA LAVRATURA: '//' é obrigatória"},
        {"tipo 4", "05/03/2021", "4", "AI", "", "TIPO: '4' deve ser 1, 2 ou 3"},
        {"ponto decimal", "05/03/2021", "2", "AI", "12.50", "VALOR INVÁLIDO no campo CRÉDITO RECLAMADO: '12.50'"},
        {"numero vazio", "05/03/2021", "2", " ", "", "NUMERO: ' ' é obrigatório"},
    };
    AbreAutos(10);
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
    EXPECT_EQ(w->LabelsAcaoAiNf.at(1)->text(), "10");
    EXPECT_EQ(w->LabelsContribAiNf.at(1)->text(), "ALFA COMERCIO LTDA");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        w->Button27Click();
        EXPECT_EQ(w->LabelOpAiNf->text(), "ADICIONA DADOS");
        EXPECT_EQ(Texto(Caixa("COD_ACAOFISCAL")), "10");
        Digita(Caixa("GR_ACAOFISCAL"), "3");
        Digita(Caixa("DATA_LAVRATURA"), QString::fromUtf8(c.data));
        Digita(Caixa("TIPO"), QString::fromUtf8(c.tipo));
        Digita(Caixa("NUMERO"), QString::fromUtf8(c.numero));
        Digita(Caixa("TOT_PRINCIPAL"), QString::fromUtf8(c.credito));
        w->BitBtn25Click();
        // A notice is saved without a question.
        EXPECT_TRUE(dialogs.questions().isEmpty());
        const QString r = QString::fromUtf8(c.resultado);
        if (r.startsWith("41|")) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
            EXPECT_EQ(Avisos(), r);
            EXPECT_FALSE(w->GroupBox5->isVisibleTo(w.get()));
            EXPECT_EQ(Lista(w->DBGrid10, "CODIGO"), QStringList{"41"});
            Sql("DELETE FROM AA0364_ACOESFIS_AI_NF");
            Sql("SET GENERATOR GEN_AA0364_ACOESFIS_AI_NF TO 40");
        } else {
            EXPECT_EQ(dialogs.messages(), QStringList{r});
            EXPECT_EQ(Avisos(), "");
            EXPECT_EQ(Generator("AA0364_ACOESFIS_AI_NF"), 40);
            EXPECT_TRUE(w->GroupBox5->isVisibleTo(w.get()));
        }
    }
}

TEST_F(AutosAcao, VerShowsTheNoticeReadOnlyAndAlterChangesTheNoticeLoaded) {
    Aviso(1, "2021-03-05", 2, "AI-1", "100");
    Aviso(2, "2022-05-10", 1, "NF-7");
    AbreAutos(10);
    // Alter, delete and view on an empty list open no panel.
    AbreAutos(20);
    for (auto botao : {&TFrAcoesFiscais::Button30Click, &TFrAcoesFiscais::Button31Click,
                       &TFrAcoesFiscais::Button32Click}) {
        dialogs.clear();
        (w.get()->*botao)();
        EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
        EXPECT_FALSE(w->GroupBox5->isVisibleTo(w.get()));
    }
    AbreAutos(10);
    VaiPara(w->DBGrid10, "CODIGO", "1");
    w->Button32Click();
    EXPECT_EQ(w->LabelOpAiNf->text(), "CONSULTA DADOS");
    EXPECT_TRUE(w->GroupBox5->isVisibleTo(w.get()));
    EXPECT_FALSE(w->BitBtn25->isVisibleTo(w.get()));
    EXPECT_EQ(Texto(Caixa("NUMERO")), "AI-1");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(Caixa("NUMERO"))->isReadOnly());
    w->Button27Click();
    EXPECT_TRUE(w->BitBtn25->isVisibleTo(w.get()));
    EXPECT_FALSE(qobject_cast<QLineEdit*>(Caixa("NUMERO"))->isReadOnly());
    EXPECT_EQ(Texto(Caixa("NUMERO")), "");

    // Altera loads notice 1; the list moves to 2; 1 is changed.
    VaiPara(w->DBGrid10, "CODIGO", "1");
    w->Button30Click();
    EXPECT_EQ(Texto(Caixa("DATA_LAVRATURA")), "05/03/2021");
    VaiPara(w->DBGrid10, "CODIGO", "2");
    Digita(Caixa("NUMERO"), "AI-1A");
    Digita(Caixa("TOT_PRINCIPAL"), "1.000,5");
    w->BitBtn25Click();
    EXPECT_EQ(Avisos(), "1|10||05/03/2021|2|AI-1A|1000,5| / 2|10||10/05/2022|1|NF-7||");
    // The list comes back on the notice that was current.
    EXPECT_EQ(Campo(w->DBGrid10, "CODIGO"), "2");
}

TEST_F(AutosAcao, TheDeletionGuardsOfNoticesAndItems) {
    Aviso(1, "2021-03-05", 2, "COM ITEM");
    Aviso(2, "2021-03-05", 2, "COM PRELIMINAR");
    Aviso(3, "2021-03-05", 2, "VAZIO");
    ItemAviso(11, 1, 1, "10", "NULL");
    ItemAviso(12, 1, 2, "20", "NULL");
    Sql("INSERT INTO AA0420_DEFESA_PRELIM (CODIGO, COD_AI_NF, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA) "
        "VALUES (1, 2, 1, 'c', 'i')");
    Sql("INSERT INTO AA0422_DEFESA_ITEM (CODIGO, COD_ITEM, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA) "
        "VALUES (1, 11, 1, 'c', 'i')");
    AbreAutos(10);
    for (auto [codigo, mensagem] : {std::pair{"1", "registro não pode ser excluido por motivo 1"},
                                    std::pair{"2", "registro não pode ser excluido por motivo 2"},
                                    std::pair{"3", ""}}) {
        SCOPED_TRACE(codigo);
        dialogs.clear();
        VaiPara(w->DBGrid10, "CODIGO", codigo);
        w->Button31Click();
        w->BitBtn25Click();
        EXPECT_EQ(dialogs.messages(), *mensagem ? QStringList{QString::fromUtf8(mensagem)} : QStringList());
        EXPECT_FALSE(w->GroupBox5->isVisibleTo(w.get()));
    }
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA0364_ACOESFIS_AI_NF ORDER BY CODIGO", "CODIGO"), (QStringList{"1", "2"}));

    VaiPara(w->DBGrid10, "CODIGO", "1");
    w->DBGrid10DblClick();
    for (auto [codigo, recusa] : {std::pair{"11", true}, std::pair{"12", false}}) {
        SCOPED_TRACE(codigo);
        dialogs.clear();
        VaiPara(w->DBGrid12, "CODIGO", codigo);
        w->Button40Click();
        dialogs.answerYes();
        w->BitBtn31Click();
        EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma EXCLUI DADOS. Confirma esta operação?"});
        EXPECT_EQ(dialogs.messages(),
                  recusa ? QStringList{"registro não pode ser excluido por motivo 1"} : QStringList());
    }
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA0365_AI_NF_ITENS", "CODIGO"), QStringList{"11"});
}

TEST_F(AutosAcao, TheTotalsAreSummedInCentsTheNewDebitStandingForTheDebitWhenSet) {
    Aviso(1, "2021-03-05", 2, "AI-1");
    Aviso(2, "2021-03-05", 1, "SEM ITENS");
    // 600,00 without a new debit, 400,00 with a new debit of 0, 1.000,00
    // with 750,00: total 2.000,00, new total 600 + 400 + 750 = 1.750,00.
    ItemAviso(11, 1, 1, "600", "NULL");
    ItemAviso(12, 1, 2, "400", "0");
    ItemAviso(13, 1, 3, "1000", "750");
    AbreAutos(10);
    VaiPara(w->DBGrid10, "CODIGO", "2");
    w->DBGrid10DblClick();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
    EXPECT_EQ(w->LabelTotalAiNf->text(), "0,00");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "0,00");
    EXPECT_EQ(w->LabelsAiNf.at(2)->text(), "Notificação Fiscal");
    w->BitBtn30Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);

    VaiPara(w->DBGrid10, "CODIGO", "1");
    w->DBGrid10DblClick();
    EXPECT_EQ(w->LabelTotalAiNf->text(), "2.000,00");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "1.750,00");
    EXPECT_EQ(w->LabelsAiNf.at(2)->text(), "Auto de Infração");
    EXPECT_EQ(w->LabelsAiNf.at(4)->text(), "ALFA COMERCIO LTDA");

    // The third item's debit becomes 1.000,01; its new debit stays 750,00.
    VaiPara(w->DBGrid12, "CODIGO", "13");
    w->Button39Click();
    EXPECT_EQ(Texto(CaixaItem("VALOR_DEBITO")), "1000");
    Digita(CaixaItem("VALOR_DEBITO"), "1.000,01");
    Digita(CaixaItem("NOVOVALOR_DEBITO"), "750,00");
    dialogs.answerYes();
    w->BitBtn31Click();
    EXPECT_EQ(w->LabelTotalAiNf->text(), "2.000,01");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "1.750,00");
    // The list starts again at its first row.
    EXPECT_EQ(Campo(w->DBGrid12, "CODIGO"), "11");

    // A new item of the notice in hand; the debit is required.
    w->Button38Click();
    EXPECT_EQ(Texto(CaixaItem("COD_AI_NF")), "1");
    Digita(CaixaItem("ORDEM"), "4");
    Digita(CaixaItem("TEXTO"), "multa d'ofício");
    dialogs.clear();
    w->BitBtn31Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"VALOR DO DÉBITO: '' é obrigatório"});
    Digita(CaixaItem("VALOR_DEBITO"), "0,99");
    dialogs.answerYes();
    w->BitBtn31Click();
    EXPECT_EQ(Valor("SELECT TEXTO FROM AA0365_AI_NF_ITENS WHERE CODIGO = 61", "TEXTO"), "multa d'ofício");
    EXPECT_EQ(w->LabelTotalAiNf->text(), "2.001,00");
    EXPECT_EQ(w->LabelNovoTotalAiNf->text(), "1.750,99");
}

TEST_F(AutosAcao, AStoredKindOutsideOneToThreeOpensTheItemsSayingSoAndAnEmptyListOpensNothing) {
    AbreAutos(10);
    w->DBGrid10DblClick();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
    Aviso(1, "2021-03-05", 4, "ESTRANHO");
    w->ConsultaAiNfAf(QString());
    w->DBGrid10DblClick();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
    EXPECT_EQ(w->LabelsAiNf.at(2)->text(), "tipo não previsto");
}

TEST_F(AutosAcao, TheExportsWriteEveryRowOfTheList) {
    Aviso(1, "2021-03-05", 2, "AI-1", "1234.56", "3");
    Aviso(2, "2022-05-10", 1, "NF-7");
    AbreAutos(10);
    const struct {
        void (TFrAcoesFiscais::*exporta)();
        const char* proposto;
        const char* modelo;
    } casos[] = {
        {&TFrAcoesFiscais::Button34Click, "ExportaNotifAutoTE.txt", "ExportaNotifAutoTE.txt"},
        {&TFrAcoesFiscais::Button36Click, "ExportaNotifAutoTE.CSV", "ExportaNotifAutoTE.CSV"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.proposto);
        dialogs.clear();
        const QString arquivo = programa->file(QStringLiteral("saida_") + QLatin1String(c.proposto));
        dialogs.answerSaveFile(arquivo).answerNo();
        (w.get()->*c.exporta)();
        EXPECT_EQ(dialogs.shown().first().defaultName, QLatin1String(c.proposto));
        EXPECT_EQ(dialogs.questions(), QStringList{"exportado para " + arquivo + ". Quer vê-lo?"});
        QFile feito(arquivo), modelo(QStringLiteral(BREVANTON_FIXTURES_DIR) + "/inspections/" + QLatin1String(c.modelo));
        ASSERT_TRUE(feito.open(QIODevice::ReadOnly));
        ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
        EXPECT_EQ(feito.readAll(), modelo.readAll());
    }
    dialogs.clear();
    const QString html = programa->file("saida.html");
    dialogs.answerSaveFile(html).answerNo();
    w->Button35Click();
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.contains("Tabela exportada"));
    EXPECT_TRUE(t.contains("registros da tabela Notif/Autos/Termos Encerr.")) << t.toStdString();
    EXPECT_TRUE(t.contains("exportada em " + QDate::currentDate().toString("dd/MM/yyyy"))) << t.toStdString();
    EXPECT_TRUE(t.contains("NF-7"));
    EXPECT_TRUE(t.contains("AI-1"));
}

}  // namespace
