// The CFOP conversions on the CFOP page's conversion sub-page: a change or
// deletion acts on the pair it was started on, a pair already there is
// refused, the exports hold the pairs the filtered list shows (byte for byte
// against files written by hand), and an import replaces the table whole or
// leaves it as it was.

#include "CadastrosAuditoriaTeste.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

namespace {

using registros::CadastroPagina;

class ConversaoCfop : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        Sql("DELETE FROM AUD_15_CONVERTE_CFOP");
        Sql("DELETE FROM AUD_14_CAD_CFOP");
        // Two origins described as "mercadoria", one not.
        const char* cfops[][2] = {{"5102", "Venda de mercadoria"}, {"5405", "Venda de mercadoria com ST"},
                                  {"6102", "Venda interestadual"}, {"1102", "Compra para comercializacao"},
                                  {"1403", "Compra com ST"},       {"2102", "Compra interestadual"}};
        for (const auto& c : cfops)
            Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (%1, 'SS', '%2')")
                    .arg(QLatin1String(c[0]), QLatin1String(c[1])));
        for (const char* par : {"5102, 1102", "5405, 1403", "6102, 2102"})
            Sql(QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (%1)").arg(QLatin1String(par)));
        janela->AbreCadCfop(QString());
        janela->Button117Click();
    }
    CadastroPagina* P() { return janela->PaginaConverteCfopFiltro; }
    QStringList Pares() {
        return Linhas("SELECT CFOP_ORIGEM, CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP ORDER BY CFOP_ORIGEM, CFOP_DESTINO");
    }
    void VaiPara(int origem) {
        ASSERT_TRUE(janela->DBGrid62->DataSet()->Locate(QStringLiteral("CFOP_ORIGEM"), origem)) << origem;
    }
    static QByteArray Conteudo(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    QString Arquivo(const char* nome, const QByteArray& conteudo) {
        const QString caminho = pasta.file(QLatin1String(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
};

TEST_F(ConversaoCfop, ChangesAndDeletionsActOnThePairTheyWereStartedOn) {
    EXPECT_EQ(janela->ComboBox5->currentText(), QStringLiteral("DESCRICAO_ORIGEM"));
    // Alteration started on 5102, saved after the cursor went to 6102.
    VaiPara(5102);
    Clica("Button115");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("ALTERACÃO"));
    EXPECT_EQ(janela->LabelDescOrigem->text(), QStringLiteral("Venda de mercadoria"));
    Digita(P(), "CFOP_DESTINO", "1403");
    VaiPara(6102);
    dialogos.answerYes();
    Clica("BitBtn105");
    EXPECT_EQ(Pares(), (QStringList{"5102|1403", "5405|1403", "6102|2102"}));
    // Deletion started on 5405, saved after the cursor went to 5102.
    VaiPara(5405);
    Clica("Button116");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("EXCLUSÃO"));
    VaiPara(5102);
    dialogos.answerYes();
    Clica("BitBtn105");
    EXPECT_EQ(Pares(), (QStringList{"5102|1403", "6102|2102"}));
    EXPECT_TRUE(janela->ConverteCfopAlterada);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ConversaoCfop, APairAlreadyThereIsRefusedAndASecondDestinationIsAdded) {
    struct Caso {
        const char* origem;
        const char* destino;
        bool aceito;
    };
    for (const Caso c : {Caso{"5102", "1102", false}, Caso{"5102", "2102", true}}) {
        SCOPED_TRACE(c.destino);
        dialogos.clear();
        Clica("Button114");
        EXPECT_EQ(janela->LabelDescOrigem->text(), QString());
        P()->EditChave->setText(QLatin1String(c.origem));
        Digita(P(), "CFOP_DESTINO", c.destino);
        dialogos.answerYes();
        Clica("BitBtn105");
        EXPECT_EQ(Erros().isEmpty(), c.aceito) << Erros().join(" | ").toStdString();
        if (!c.aceito) {
            EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn105Click: ")));
            EXPECT_TRUE(P()->Painel->isVisibleTo(P()));
            Clica("BitBtn106");
        }
    }
    EXPECT_EQ(Pares(), (QStringList{"5102|1102", "5102|2102", "5405|1403", "6102|2102"}));
}

TEST_F(ConversaoCfop, ExportsHoldTheFilteredPairsAndTheirImportLeavesOnlyThose) {
    janela->Edit186->setText(QStringLiteral("mercadoria"));
    janela->Edit186Enter();
    const QString sql = pasta.file(QStringLiteral("exporta converte cfop.sql"));
    const QString txt = pasta.file(QStringLiteral("ExportaTxtConverteCFOP.txt"));
    dialogos.answerSaveFile(sql);
    Clica("Button118");
    dialogos.answerSaveFile(txt);
    Clica("Button120");
    EXPECT_EQ(Conteudo(sql), Conteudo(testsupport::fixturePath(QStringLiteral("registers/converte_cfop_filtrado.sql"))));
    EXPECT_EQ(Conteudo(txt), Conteudo(testsupport::fixturePath(QStringLiteral("registers/converte_cfop_filtrado.txt"))));
    EXPECT_EQ(Pares().size(), 3);
    // The SQL file back: the table holds only its pairs.
    janela->ConverteCfopAlterada = false;
    dialogos.answerOpenFile(sql).answerYes();
    Clica("Button119");
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("exclui todos os registros desta tabela e importa os registros do arquivo ") + sql +
                  QLatin1Char('?'));
    EXPECT_EQ(Pares(), (QStringList{"5102|1102", "5405|1403"}));
    EXPECT_TRUE(janela->ConverteCfopAlterada);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ConversaoCfop, ImportsReplaceTheTableWholeOrLeaveItAsItWas) {
    const QByteArray linha1 = "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 7101, 1101 )\r\n";
    const QByteArray linha2 = "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 7102, 1102 )\r\n";
    struct Caso {
        const char* nome;
        const char* botao;
        QByteArray conteudo;
        QStringList pares;     // the table afterwards
        const char* mensagem;  // the end of the last message; empty: an error
    };
    const QStringList antes{"5102|1102", "5405|1403", "6102|2102"};
    const Caso casos[] = {
        {"SQL com linha vazia", "Button119", linha1 + "\r\n" + linha2, {"7101|1101", "7102|1102"},
         "\n1 linha(s) fora do formato do arquivo, ignorada(s)"},
        {"TXT com linha de um código", "Button121", "7101;1101\r\n7102;1102\r\n5102\r\n", antes, ""},
        {"TXT com código sem dígitos", "Button121", "7101;1101\r\nX;1102\r\n", antes, ""},
        {"TXT válido", "Button121", "7101;1101\r\n7102;1102", {"7101|1101", "7102|1102"}, "ExportaTxtConverteCFOP.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AUD_15_CONVERTE_CFOP");
        for (const char* par : {"5102, 1102", "5405, 1403", "6102, 2102"})
            Sql(QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (%1)").arg(QLatin1String(par)));
        dialogos.clear();
        const QString arquivo = Arquivo(QLatin1String(c.botao) == QLatin1String("Button119") ? "exporta converte cfop.sql"
                                                                                             : "ExportaTxtConverteCFOP.txt",
                                        c.conteudo);
        dialogos.answerOpenFile(arquivo).answerYes();
        Clica(c.botao);
        EXPECT_EQ(Pares(), c.pares);
        if (*c.mensagem) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
            EXPECT_TRUE(Mensagens().value(0).endsWith(QString::fromUtf8(c.mensagem))) << Mensagens().value(0).toStdString();
        } else {
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("; a tabela ficou como estava"))) << Erros()[0].toStdString();
        }
    }
    // A refused question and a missing file change nothing.
    dialogos.clear();
    dialogos.answerOpenFile(pasta.file(QStringLiteral("ExportaTxtConverteCFOP.txt"))).answerNo();
    Clica("Button121");
    const QString ausente = pasta.file(QStringLiteral("nao_existe.sql"));
    dialogos.answerOpenFile(ausente);
    Clica("Button119");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo ") + ausente + QStringLiteral(" não existe")});
    EXPECT_EQ(Pares(), (QStringList{"7101|1101", "7102|1102"}));
}

}  // namespace
