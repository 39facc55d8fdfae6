// The monthly purchase and sales totals of the workbench on a prepared audit
// database: the twin registers' add, alter and delete on the row loaded
// into the panel, the refusals named before anything is asked or written,
// and the text import of the sales checked whole before its questions.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasTotaisMensais.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

class TotaisMensais : public Bancada {
protected:
    using Registro = TFrAuditorias::TotaisMensais;
    Registro* Reg(bool compras) { return compras ? w->TotaisCompras : w->TotaisVendas; }
    // The establishment's rows as "ano/mes com sem" ("-" for NULL), in month
    // order.
    QStringList Linhas(const QString& tabela) {
        fb::Query q(emp->db, &emp->tr);
        q.setSql(QStringLiteral("SELECT ANO, MES, VLR_COM_SUBST, VLR_SEM_SUBST FROM ") + tabela +
                 QStringLiteral(" WHERE CODESTAB = 101 ORDER BY ANO, MES"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            auto v = [&q](int i) { return q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString(); };
            r << v(0) + QLatin1Char('/') + v(1) + QLatin1Char(' ') + v(2) + QLatin1Char(' ') + v(3);
        }
        return r;
    }
    void Insere(const QString& tabela, int mes, const char* com, const char* sem) {
        Sql(QStringLiteral("INSERT INTO %1 (CODESTAB, ANO, MES, VLR_COM_SUBST, VLR_SEM_SUBST) VALUES (101, 2010, %2, %3, %4)")
                .arg(tabela)
                .arg(mes)
                .arg(QLatin1String(com), QLatin1String(sem)));
    }
    // Makes the grid row of the month current.
    void VaiParaMes(Registro* r, int mes) {
        fb::Query* q = r->Grade->DataSet();
        ASSERT_TRUE(q);
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("MES")).AsInteger() == mes) return;
        FAIL() << "mês " << mes << " fora da grade";
    }
    void Preenche(Registro* r, const char* mes, const char* com, const char* sem) {
        r->Mes->setText(QString::fromUtf8(mes));
        r->ComSubst->setText(QString::fromUtf8(com));
        r->SemSubst->setText(QString::fromUtf8(sem));
    }
    QString Arquivo(const QByteArray& texto) {
        const QString caminho = pasta.file(QStringLiteral("vendas_mensais_sn.txt"));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(texto);
        return caminho;
    }
};

// Each register from its own menu entry: add, alter moving the month, delete.
// The purchases ask the statement text a second time, the sales do not.
TEST_F(TotaisMensais, BothRegistersAddAlterByTheLoadedKeyAndDelete) {
    for (bool compras : {true, false}) {
        SCOPED_TRACE(compras ? "compras" : "vendas");
        Registro* r = Reg(compras);
        const QString tabela = r->Tabela;
        dialogos.clear();
        ASSERT_TRUE(w->ExecutaHandler(compras ? QStringLiteral("DigitaTotaisdeCOMPRAS1Click")
                                              : QStringLiteral("DigitatotaisdeVENDAS1Click")));
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet2"));
        Insere(tabela, 7, "70", "7");

        // Add: month 3, thousands points and a comma; an empty value is NULL.
        r->BotaoAdiciona->click();
        EXPECT_EQ(r->CodEstab->text(), QStringLiteral("101"));
        EXPECT_EQ(r->Ano->text(), QStringLiteral("2010"));
        Preenche(r, "3", "1.234,56", "");
        dialogos.answerYes();
        if (compras) dialogos.answerYes();
        r->BotaoSalva->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Linhas(tabela), QStringList({"2010/3 1234,56 -", "2010/7 70 7"}));
        EXPECT_EQ(dialogos.questions().size(), compras ? 2 : 1);
        EXPECT_FALSE(r->Painel->isVisibleTo(r->Pagina));

        // Alter month 3 into month 5: the old row goes, the new one is written
        // with the panel's values; month 7 is untouched.
        VaiParaMes(r, 3);
        r->BotaoAltera->click();
        EXPECT_EQ(r->Mes->text(), QStringLiteral("3"));
        EXPECT_EQ(r->ComSubst->text(), QStringLiteral("1.234,56"));
        Preenche(r, "5", "10,5", "-2,00");
        dialogos.answerYes();
        if (compras) dialogos.answerYes();
        r->BotaoSalva->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Linhas(tabela), QStringList({"2010/5 10,5 -2", "2010/7 70 7"}));

        // Delete month 7.
        VaiParaMes(r, 7);
        r->BotaoExclui->click();
        dialogos.answerYes();
        if (compras) dialogos.answerYes();
        r->BotaoSalva->click();
        EXPECT_EQ(Linhas(tabela), QStringList({"2010/5 10,5 -2"}));
        EXPECT_EQ(dialogos.pendingAnswers(), 0);

        // A No to the purchases' statement changes nothing and still closes.
        if (compras) {
            VaiParaMes(r, 5);
            r->BotaoExclui->click();
            dialogos.answerYes().answerNo();
            r->BotaoSalva->click();
            EXPECT_EQ(Linhas(tabela), QStringList({"2010/5 10,5 -2"}));
            EXPECT_FALSE(r->Painel->isVisibleTo(r->Pagina));
        }
    }
}

// What the panel refuses, by name, before the question: nothing is written
// and the panel stays open with what was typed.
TEST_F(TotaisMensais, BadMonthsAmountsAndTakenMonthsAreRefusedByName) {
    struct Caso {
        int operacao;  // 1 add, 2 alter month 4
        const char *mes, *com, *sem, *erro;
    };
    const Caso casos[] = {
        {1, "13", "1", "1", "MÊS INVÁLIDO no campo Mês: '13'"},
        {1, "0", "1", "1", "MÊS INVÁLIDO no campo Mês: '0'"},
        {1, "abc", "1", "1", "MÊS INVÁLIDO no campo Mês: 'abc'"},
        {1, "4", "1", "1", "mês 4 de 2010 já está cadastrado para este estabelecimento"},
        {2, "6", "1", "1", "mês 6 de 2010 já está cadastrado para este estabelecimento"},
        {1, "5", "12.50", "1", "VALOR INVÁLIDO no campo Valor com Substituição: '12.50'"},
        {2, "4", "1", "abc", "VALOR INVÁLIDO no campo Valor SEM substituição: 'abc'"},
    };
    for (bool compras : {true, false}) {
        Registro* r = Reg(compras);
        Insere(r->Tabela, 4, "40", "4");
        Insere(r->Tabela, 6, "60", "6");
        r->Mostra();
        const QStringList antes = Linhas(r->Tabela);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(compras ? "compras " : "vendas ") + c.erro);
            dialogos.clear();
            if (c.operacao == 1) {
                r->BotaoAdiciona->click();
            } else {
                VaiParaMes(r, 4);
                r->BotaoAltera->click();
            }
            Preenche(r, c.mes, c.com, c.sem);
            r->BotaoSalva->click();
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(c.erro))) << Erros().first().toStdString();
            EXPECT_TRUE(dialogos.questions().isEmpty());
            EXPECT_TRUE(r->Painel->isVisibleTo(r->Pagina));
            EXPECT_EQ(r->Mes->text(), QString::fromUtf8(c.mes));
            EXPECT_EQ(Linhas(r->Tabela), antes);
        }
    }
}

// "Altera" and "Exclui" on an empty register only say so.
TEST_F(TotaisMensais, AlterAndDeleteOnAnEmptyRegisterSaySo) {
    Registro* r = Reg(false);
    r->Mostra();
    r->BotaoAltera->click();
    r->BotaoExclui->click();
    EXPECT_EQ(Mensagens(), QStringList({"tabela vazia", "tabela vazia"}));
    EXPECT_FALSE(r->Painel->isVisibleTo(r->Pagina));
}

// Twelve month lines with a blank line among them: twelve questions, a No
// leaves its month out, the eleven others go in.
TEST_F(TotaisMensais, ImportOfTwelveMonthsWithOneNoWritesEleven) {
    QByteArray texto;
    for (int m = 1; m <= 12; ++m) {
        texto += "2010;" + QByteArray::number(m) + ";" + QByteArray::number(m * 100) + ",50;1.000,00\r\n";
        if (m == 6) texto += "\r\n";
    }
    dialogos.answerOpenFile(Arquivo(texto));
    for (int m = 1; m <= 12; ++m) dialogos.answerQuestion(m != 9);
    w->TotaisVendas->BotaoImporta->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    ASSERT_EQ(dialogos.questions().size(), 12);
    EXPECT_TRUE(dialogos.questions().at(0).startsWith(
        QStringLiteral("INSERT INTO AUD_150_VENDAS_MES ( \nCODESTAB,\nANO,\nMES,\nVLR_COM_SUBST,\nVLR_SEM_SUBST\n) "
                       "VALUES (\n'101',\n2010,\n1,\n100.50,\n1000.00\n)")))
        << dialogos.questions().at(0).toStdString();
    const QStringList linhas = Linhas(QStringLiteral("AUD_150_VENDAS_MES"));
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_EQ(linhas.at(0), QStringLiteral("2010/1 100,5 1000"));
    EXPECT_EQ(linhas.at(7), QStringLiteral("2010/8 800,5 1000"));
    EXPECT_EQ(linhas.at(8), QStringLiteral("2010/10 1000,5 1000"));
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet2"));
}

// Lines ended by CR or LF alone are months as those ended by CR LF.
TEST_F(TotaisMensais, ImportReadsLinesEndedByCrLfLfOrCrAlike) {
    dialogos.answerOpenFile(Arquivo("2010;1;100,50;1.000,00\r2010;2;200,50;1.000,00\n2010;3;300,50;1.000,00\r\n"
                                    "2010;4;400,50;1.000,00\r"));
    for (int m = 1; m <= 4; ++m) dialogos.answerYes();
    w->TotaisVendas->BotaoImporta->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("AUD_150_VENDAS_MES")),
              QStringList({"2010/1 100,5 1000", "2010/2 200,5 1000", "2010/3 300,5 1000", "2010/4 400,5 1000"}));
}

// A month the database refuses half-way (July, by a trigger) leaves none of
// the months accepted before it.
TEST_F(TotaisMensais, AnImportRefusedHalfWayWritesNothing) {
    Sql("CREATE EXCEPTION E_VENDAS_TESTE 'mês recusado'");
    Sql("CREATE TRIGGER TR_VENDAS_TESTE FOR AUD_150_VENDAS_MES BEFORE INSERT AS BEGIN "
        "IF (NEW.MES = 7) THEN EXCEPTION E_VENDAS_TESTE; END");
    QByteArray texto;
    for (int m = 1; m <= 12; ++m) texto += "2010;" + QByteArray::number(m) + ";1,00;2,00\n";
    dialogos.answerOpenFile(Arquivo(texto));
    for (int m = 1; m <= 12; ++m) dialogos.answerYes();
    w->TotaisVendas->BotaoImporta->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().first().contains(QStringLiteral("mês recusado"))) << Erros().first().toStdString();
    EXPECT_TRUE(Linhas(QStringLiteral("AUD_150_VENDAS_MES")).isEmpty());
}

// One bad field anywhere: nothing is asked, nothing imported, the line named.
TEST_F(TotaisMensais, ImportWithABadLineAnywhereWritesNothingAndNamesTheLine) {
    struct Caso {
        int linha;
        const char* conteudo;
        const char* erro;
    };
    const Caso casos[] = {
        {1, "2010;1;1234.56;0", "linha 1: campo 3 (VLR_COM_SUBST): '1234.56' não é um número de até 2 casas decimais"},
        {5, "2010;5;10;abc", "linha 5: campo 4 (VLR_SEM_SUBST): 'abc' não é um número de até 2 casas decimais"},
        {12, "2010;13;10;10", "linha 12: campo 2 (MES): MÊS INVÁLIDO: '13'"},
        {4, "2010;4;10;1,234", "linha 4: campo 4 (VLR_SEM_SUBST): '1,234' não é um número de até 2 casas decimais"},
        // The file writes every separator: a line short of its last is cut.
        {3, "2010;3;10", "linha 3: 3 campo(s), o leiaute pede 4"},
        {2, "2010;1;5;5", "linha 2: mês 1 de 2010 aparece mais de uma vez no arquivo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        dialogos.clear();
        QByteArray texto;
        for (int n = 1; n <= 12; ++n)
            texto += (n == c.linha ? QByteArray(c.conteudo) : "2010;" + QByteArray::number(n) + ";1,00;2,00") + "\n";
        dialogos.answerOpenFile(Arquivo(texto));
        w->TotaisVendas->BotaoImporta->click();
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(c.erro))) << Erros().first().toStdString();
        EXPECT_TRUE(Erros().first().contains(QStringLiteral("nenhum registro importado")));
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(Linhas(QStringLiteral("AUD_150_VENDAS_MES")).isEmpty());
    }
}

// Files of every kind through "Importa": a whole last line without its end
// is asked and stored as read, named in its question and in the closing
// words, one cut in its amount left out and named, the line before it
// stored; a field
// of megabytes, a NUL and a binary file are refused naming the line, the
// field cut to a readable width, before anything is asked; a file of line
// ends or of nothing says that nothing was imported.
TEST_F(TotaisMensais, EveryKindOfFileIsAskedAndStoredWholeOrRefusedNamingItsLine) {
    const QByteArray enorme(5000000, '9');
    struct Caso {
        const char* nome;
        QByteArray texto;
        int perguntas;     // months asked, each answered Yes
        const char* dito;  // part of the closing words or of the error box
        QStringList gravados;
    };
    const QString semFim = QStringLiteral("linha 2: última linha sem fim de linha: o arquivo pode estar cortado");
    const Caso casos[] = {
        {"last line whole", "2010;1;1,00;2,00\n2010;2;333,33;3,00", 2,
         "2 mês(es) lido(s), 2 registro(s) importado(s)\nlinha 2: última", {"2010/1 1 2", "2010/2 333,33 3"}},
        // An amount cut in its places closing the file: that line left out
        // by its form, named, the line before it asked and stored.
        {"last line cut in its amount", "2010;1;1,00;2,00\n2010;2;333,33;1.234,5", 1,
         "linha 2: campo 4 (VLR_SEM_SUBST): '1.234,5', último da linha, sem as 2 casas decimais: pode estar incompleto\n"
         "linha 2: última linha sem fim de linha: o arquivo pode estar cortado; a linha ficou de fora, as anteriores "
         "foram lidas",
         {"2010/1 1 2"}},
        {"5 MB amount", "2010;1;1,00;2,00\n2010;2;" + enorme + ";3\n", 0,
         "linha 2: campo 3 (VLR_COM_SUBST): '9999", {}},
        {"5 MB year", enorme + ";1;1,00;2,00\n", 0, "linha 1: campo 1 (ANO): '9999", {}},
        {"NUL", QByteArray("2010;1;1,00;2,00\n2010;2;1,0#;3\n").replace('#', '\0'), 0, "linha 2: byte NUL na posição 11", {}},
        {"only CRs", QByteArray(3000, '\r'), 0, "o arquivo não tem nenhuma linha de totais", {}},
        {"empty", QByteArray(), 0, "o arquivo não tem nenhuma linha de totais", {}},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR").replace('#', '\0'), 0, "linha 1: 1 campo(s), o leiaute pede 4", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AUD_150_VENDAS_MES"));
        dialogos.clear();
        dialogos.answerOpenFile(Arquivo(c.texto));
        for (int i = 0; i < c.perguntas; ++i) dialogos.answerYes();
        w->TotaisVendas->BotaoImporta->click();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(dialogos.questions().size(), c.perguntas);
        const QString dito = dialogos.messages().join(QLatin1Char('\n'));
        EXPECT_TRUE(dito.contains(QString::fromUtf8(c.dito))) << dito.left(300).toStdString();
        EXPECT_LT(dito.size(), 1000) << "a field quoted whole";
        if (QByteArray(c.nome).startsWith("5 MB")) EXPECT_TRUE(dito.contains("… (5000000 caracteres)"));
        if (c.perguntas == 2) {
            EXPECT_FALSE(dialogos.questions().at(0).contains(semFim));
            EXPECT_TRUE(dialogos.questions().at(1).contains("\n" + semFim)) << dialogos.questions().at(1).toStdString();
        }
        EXPECT_EQ(Linhas(QStringLiteral("AUD_150_VENDAS_MES")), c.gravados);
    }
    // Every month answered No: the closing words say nothing was imported.
    dialogos.clear();
    dialogos.answerOpenFile(Arquivo("2010;1;1,00;2,00\n")).answerNo();
    w->TotaisVendas->BotaoImporta->click();
    EXPECT_TRUE(dialogos.messages().join('\n').endsWith("1 mês(es) lido(s), nenhum registro importado"))
        << dialogos.messages().join('\n').toStdString();
}

// A month already stored is named instead of a key error; the stored row and
// the rest of the file stay out.
TEST_F(TotaisMensais, ImportOfAMonthAlreadyStoredNamesItAndWritesNothing) {
    Insere(QStringLiteral("AUD_150_VENDAS_MES"), 2, "1", "1");
    dialogos.answerOpenFile(Arquivo("2010;1;5,00;5,00\n2010;2;6,00;6,00\n"));
    w->TotaisVendas->BotaoImporta->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().first().contains(QStringLiteral("mês 2 de 2010 já está cadastrado para este estabelecimento")))
        << Erros().first().toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("AUD_150_VENDAS_MES")), QStringList({"2010/2 1 1"}));
}

}  // namespace
