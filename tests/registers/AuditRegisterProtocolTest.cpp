// The register protocol on the audit database, through the monthly-limit
// and apportionment-category pages: a change or deletion writes the row it
// was started on wherever the grid moved since, "Altera" without a row
// leaves an open inclusion as it was, each register keeps its own
// operation, a failing save keeps the panel under the register's prefix, and
// an open panel is still there when the page is shown again.

#include "CadastrosAuditoriaTeste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

using registros::CadastroPagina;

class ProtocoloAuditoria : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        Sql("DELETE FROM AUD016_LIM_MENS_ANT");
        Sql("DELETE FROM AUD031_APUICMS_CAT");
        // Two limits: March and April 2020.
        Sql("INSERT INTO AUD016_LIM_MENS_ANT (CODIGO, ANO, MES, VLR_LIMITE) VALUES (1, 2020, 3, 100)");
        Sql("INSERT INTO AUD016_LIM_MENS_ANT (CODIGO, ANO, MES, VLR_LIMITE) VALUES (2, 2020, 4, 200)");
        Sql("SET GENERATOR GEN_AUD016_LIM_MENS_ANT TO 2");
        janela->AbreLimitesMensais(QString());
    }
    CadastroPagina* Limites() { return janela->PaginaLimitesMensais; }
    CadastroPagina* Categorias() { return janela->PaginaCatApuIcms; }
    static bool Aberto(CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    QStringList LinhasLimites() { return Linhas("SELECT CODIGO, ANO, MES, VLR_LIMITE FROM AUD016_LIM_MENS_ANT ORDER BY CODIGO"); }
};

TEST_F(ProtocoloAuditoria, ChangesAndDeletionsWriteTheRowTheyWereStartedOn) {
    struct Caso {
        const char* nome;
        const char* botao;   // Altera or Exclui
        int inicio;          // the row the operation starts on
        int destino;         // where the grid is moved before "&Salva"
        const char* rotulo;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"alteração", "Button138", 1, 2, "ALTERACÃO", {"1|2020|3|150,5", "2|2020|4|200"}},
        {"exclusão", "Button139", 2, 1, "EXCLUSÃO", {"1|2020|3|150,5"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Linha(janela->DBGrid67, c.inicio);
        Clica(c.botao);
        EXPECT_EQ(Limites()->RotuloOperacao->text(), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(Limites()->EditChave->text(), QString::number(c.inicio));
        if (QLatin1String(c.botao) == QLatin1String("Button138")) Digita(Limites(), "VLR_LIMITE", "150,5");
        Linha(janela->DBGrid67, c.destino);
        dialogos.answerYes();
        Clica("BitBtn122");
        EXPECT_FALSE(Aberto(Limites()));
        EXPECT_EQ(LinhasLimites(), c.esperado);
    }
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("você está propondo uma ALTERACÃO. Confirma esta operação?"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ProtocoloAuditoria, AlteraOnAnEmptyTableLeavesAnOpenInclusionAsItWas) {
    janela->AbreCatApuIcms(QString());
    Clica("Button133");
    EXPECT_EQ(Categorias()->RotuloOperacao->text(), QStringLiteral("INCLUSÃO"));
    Digita(Categorias(), "DESCRICAO", "ICMS NORMAL");
    Clica("Button134");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("tabela vazia ou nenhum registro selecionado")});
    EXPECT_TRUE(Aberto(Categorias()));
    EXPECT_EQ(Categorias()->Op, 1);
    EXPECT_EQ(Categorias()->RotuloOperacao->text(), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(Categorias()->Edit(QStringLiteral("DESCRICAO"))->text(), QStringLiteral("ICMS NORMAL"));
    // The kind combo fills the DC field; the save is still an inclusion.
    janela->ComboBox3->setCurrentIndex(1);
    janela->ComboBox3Change();
    EXPECT_EQ(janela->Edit133->text(), QStringLiteral("C"));
    dialogos.answerYes();
    Clica("BitBtn116");
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
    const QStringList linhas = Linhas("SELECT DESCRICAO, DC FROM AUD031_APUICMS_CAT");
    EXPECT_EQ(linhas, QStringList{QStringLiteral("ICMS NORMAL|C")});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ProtocoloAuditoria, TwoRegistersKeepTheirOwnOperations) {
    // A deletion pending on the limits, then an inclusion begun on the
    // categories: the limits' save still deletes.
    Linha(janela->DBGrid67, 2);
    Clica("Button139");
    janela->AbreCatApuIcms(QString());
    Clica("Button133");
    EXPECT_EQ(Limites()->Op, 3);
    EXPECT_EQ(Categorias()->Op, 1);
    dialogos.answerYes();
    Clica("BitBtn122");
    EXPECT_EQ(LinhasLimites(), QStringList{QStringLiteral("1|2020|3|100")});
    EXPECT_EQ(Categorias()->Op, 1);
    EXPECT_TRUE(Aberto(Categorias()));
}

TEST_F(ProtocoloAuditoria, AFailingSaveKeepsThePanelUnderTheRegistersPrefix) {
    Clica("Button136");
    EXPECT_EQ(Limites()->RotuloOperacao->text(), QStringLiteral("INCLUSÃO"));
    // No year: a NOT NULL column.
    Digita(Limites(), "MES", "5");
    dialogos.answerYes();
    Clica("BitBtn122");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn122Click: "))) << Erros()[0].toStdString();
    EXPECT_TRUE(Aberto(Limites()));
    EXPECT_EQ(Limites()->Edit(QStringLiteral("MES"))->text(), QStringLiteral("5"));
    EXPECT_EQ(LinhasLimites().size(), 2);
    // A new row takes its key from the generator, above both rows.
    Digita(Limites(), "ANO", "2021");
    Digita(Limites(), "VLR_LIMITE", "1.500,25");
    dialogos.answerYes();
    Clica("BitBtn122");
    EXPECT_EQ(Erros().size(), 1) << Erros().join(" | ").toStdString();
    const QStringList linhas = LinhasLimites();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[2].endsWith(QStringLiteral("|2021|5|1500,25"))) << linhas[2].toStdString();
    EXPECT_GT(linhas[2].section(QLatin1Char('|'), 0, 0).toInt(), 2);
}

TEST_F(ProtocoloAuditoria, AnOpenPanelIsThereWhenThePageIsShownAgain) {
    janela->MostraModal = [&] {
        Linha(janela->DBGrid67, 1);
        Clica("Button138");
        Esc();  // "&Retornar": the list goes back, the window closes
        return janela->result();
    };
    EXPECT_EQ(janela->MostraLimitesMensaisAntecip(), 2);
    EXPECT_EQ(janela->DBGrid67->dataSource(), nullptr);
    janela->MostraModal = [&] {
        EXPECT_TRUE(Aberto(Limites()));
        EXPECT_EQ(Limites()->Op, 2);
        Digita(Limites(), "VLR_LIMITE", "99");
        dialogos.answerYes();
        Clica("BitBtn122");
        return 2;
    };
    janela->MostraLimitesMensaisAntecip();
    EXPECT_EQ(LinhasLimites(), (QStringList{"1|2020|3|99", "2|2020|4|200"}));
}

}  // namespace
