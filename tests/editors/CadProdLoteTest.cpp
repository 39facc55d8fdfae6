// Changes over the selected products, the product listing and the command
// files of the product register window.

#include "CadProdTeste.h"

#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"
#include "text/Cp1252.h"

#include <QFile>
#include <QProgressBar>

namespace {

class Lote : public CadProd {
protected:
    // Products 2001 to 4000, "LOTE <code>", in sub-subgroup 7.
    void MilProdutos() {
        Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 2001; BEGIN WHILE (I <= 4000) DO BEGIN "
                           "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_SUBGRUPO) VALUES (:I, 'LOTE ' || :I, 7); "
                           "I = I + 1; END END"));
    }
    // The list filtered to the lot, every row selected.
    void SelecionaLote() {
        janela->MostraProdutos(QString());
        Rotinasgerais::PreencheComboCampos(janela->ComboBox1, *janela->DBGrid1->DataSet());
        janela->ComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
        janela->Edit35->setText(QStringLiteral("LOTE"));
        janela->Edit35KeyPress();
        fb::Query* q = janela->DBGrid1->DataSet();
        q->FetchAll();
        janela->DBGrid1->ClearSelectedRows();
        for (q->First(); !q->Eof(); q->Next()) janela->DBGrid1->setCurrentRowSelected(true);
        ASSERT_EQ(janela->DBGrid1->SelectedRows().size(), 2000);
    }
    QStringList Contagem(const QString& condicao) {
        return Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_11_CADPROD WHERE ") + condicao);
    }
    void RecusaProduto(int codigo) {
        Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA 'produto recusado'"));
        Sql(QStringLiteral("CREATE TRIGGER T_RECUSA FOR AUD_11_CADPROD BEFORE UPDATE AS BEGIN "
                           "IF (NEW.CODIGO = %1) THEN EXCEPTION E_RECUSA; END")
                .arg(codigo));
    }
    QString Arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = pasta.file(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
};

TEST_F(Lote, ChangesOverTwoThousandSelectedProductsReachEveryOneOfThemAndNoOther) {
    MilProdutos();
    SelecionaLote();
    // Conversion rate: checked first, asked twice, written as 1.5.
    janela->EditTxConversao->setText(QStringLiteral("1,5"));
    dialogos.answerYes().answerYes();
    janela->Button37->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(Contagem(QStringLiteral("TX_CONV_UNID = 1.5")), QStringList{"2000"});
    EXPECT_EQ(Contagem(QStringLiteral("TX_CONV_UNID IS NULL")), QStringList{"5"});
    // A bad rate asks nothing and writes nothing.
    SelecionaLote();
    dialogos.clear();
    janela->EditTxConversao->setText(QStringLiteral("-2"));
    janela->Button37->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_EQ(Contagem(QStringLiteral("TX_CONV_UNID = 1.5")), QStringList{"2000"});
    // Out of the stock, and back in (a refilled list has no selection).
    SelecionaLote();
    dialogos.clear();
    dialogos.answerYes();
    janela->Button39->click();
    EXPECT_TRUE(dialogos.questions().value(0).startsWith(
        QStringLiteral("retira do estoque os produtos correspondentes às linhas abaixo selecionadas\n (")));
    EXPECT_EQ(Contagem(QStringLiteral("ESTOQUE = 'N'")), QStringList{"2000"});
    EXPECT_EQ(dialogos.messages(), QStringList{"operaçãpo realizada"});
    SelecionaLote();
    dialogos.clear();
    dialogos.answerYes();
    janela->Button40->click();
    EXPECT_TRUE(dialogos.questions().value(0).startsWith(
        QStringLiteral("inclui no estoque os produtos correspondentes às linhas abaixo selecionadas\n (2001, 2002")));
    EXPECT_EQ(Contagem(QStringLiteral("ESTOQUE IS NULL")), QStringList{"2005"});
    // Out of their group.
    SelecionaLote();
    dialogos.answerYes();
    janela->Button28->click();
    EXPECT_EQ(Contagem(QStringLiteral("COD_SUBGRUPO IS NULL")), QStringList{"2005"});
}

TEST_F(Lote, AChangeThatFailsOnOneProductChangesNoneOfThem) {
    MilProdutos();
    RecusaProduto(3700);  // in the second block of keys
    SelecionaLote();
    dialogos.answerYes();
    janela->Button28->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadProd::Button28Click: "))) << Erros()[0];
    EXPECT_EQ(Contagem(QStringLiteral("COD_SUBGRUPO = 7")), QStringList{"2000"});
    // Without a selection it says so.
    dialogos.clear();
    janela->DBGrid1->ClearSelectedRows();
    janela->Button28->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"selecione uma ou mais linhas abaixo"});
}

// "Agrupar produtos": the sub-subgroup picked in the audit register window
// (group 1 / subgroup 2 / sub-subgroup 9) reaches the 2,000 selected
// products and no other; a pick left without a choice changes nothing.
TEST_F(Lote, GroupingPutsTheSelectedProductsInThePickedSubSubgroup) {
    MilProdutos();
    Sql(QStringLiteral("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'G')"));
    Sql(QStringLiteral("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (2, 1, 'S')"));
    Sql(QStringLiteral("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (9, 2, 'SS')"));
    TFrCadastros& grupos = JanelaSobDemanda(FrCadastros);
    bool escolhe = false;
    grupos.MostraModal = [&] {
        if (!escolhe) {
            grupos.reject();
            return grupos.result();
        }
        emit grupos.DBGrid34->doubleClicked(grupos.DBGrid34->currentIndex());
        emit grupos.DBGrid35->doubleClicked(grupos.DBGrid35->currentIndex());
        EXPECT_TRUE(grupos.DBGrid36->DataSet()->Locate(QStringLiteral("CODIGO"), 9));
        emit grupos.DBGrid36->doubleClicked(grupos.DBGrid36->currentIndex());
        return grupos.result();
    };
    // Left without a choice: nothing written, the message all the same.
    SelecionaLote();
    dialogos.answerYes();
    janela->Button10->click();
    EXPECT_EQ(Contagem(QStringLiteral("COD_SUBGRUPO = 9")), QStringList{"0"});
    EXPECT_EQ(dialogos.messages(), QStringList{"operação concluída"});
    // Chosen, after the pick's own question and the second one.
    SelecionaLote();
    dialogos.clear();
    dialogos.answerYes().answerYes().answerYes();
    escolhe = true;
    janela->Button10->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_TRUE(dialogos.questions().value(2).startsWith(
        QStringLiteral("atribui o sub sub grupo (9) aos produtos códigos 2001,2002,")));
    EXPECT_EQ(Contagem(QStringLiteral("COD_SUBGRUPO = 9")), QStringList{"2000"});
    EXPECT_EQ(Contagem(QStringLiteral("COD_SUBGRUPO IS NULL")), QStringList{"5"});
    // The taxation panel's "<<-----" takes the same pick into its box.
    janela->TribEditSubgrupo->setText(QStringLiteral("1"));
    escolhe = false;
    janela->Button24->click();
    EXPECT_EQ(janela->TribEditSubgrupo->text(), QStringLiteral("1"));
    escolhe = true;
    dialogos.answerYes();
    janela->Button24->click();
    EXPECT_EQ(janela->TribEditSubgrupo->text(), QStringLiteral("9"));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    delete FrCadastros;
}

TEST_F(Lote, TheListingOfAFilteredListMatchesTheGoldenFile) {
    Sql(QStringLiteral("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'ALIMENTOS')"));
    Sql(QStringLiteral("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (11, 1, 'GRÃOS')"));
    Sql(QStringLiteral("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (111, 11, 'ARROZ')"));
    Sql(QStringLiteral("UPDATE AUD_11_CADPROD SET DESCRICAO = 'ARROZ 5\" PARBOILIZADO', TX_CONV_UNID = 2.5, "
                       "RED_BC = 41.67, ALIQUOTA = 17, COD_SUBGRUPO = 111, ESTOQUE = 'N' WHERE CODIGO = 12"));
    janela->MostraProdutos(QString());
    Rotinasgerais::PreencheComboCampos(janela->ComboBox1, *janela->DBGrid1->DataSet());
    janela->ComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
    janela->Edit35->setText(QStringLiteral("arroz"));
    janela->Edit35KeyPress();
    const QString arquivo = pasta.file(QStringLiteral("CadProd.txt"));
    dialogos.answerSaveFile(arquivo);
    janela->Button13->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].defaultName, QStringLiteral("CadProd.txt"));
    QFile obtido(arquivo), esperado(testsupport::fixturePath(QStringLiteral("cadprod/CadProd.txt")));
    ASSERT_TRUE(obtido.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(text::Cp1252::decode(obtido.readAll()), text::Cp1252::decode(esperado.readAll()));
    EXPECT_EQ(janela->ProgressBar1->value(), 2);
}

TEST_F(Lote, ACommandFileRunsWholeOrLeavesTheTablesAsTheyWere) {
    // Blank lines between the commands, CR LF, LF and CR line ends.
    const QString bom = Arquivo(QStringLiteral("bom.txt"),
                                "UPDATE AUD_11_CADPROD SET UNIDADE = 'L' WHERE CODIGO = 13\r\n\r\n"
                                "UPDATE AUD_11_CADPROD SET DESCRICAO = 'NOVO' WHERE CODIGO = 50\r"
                                "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (50, 'NOVO')\n\n");
    janela->MostraProdutos(QString());
    dialogos.answerYes().answerOpenFile(bom);
    janela->Button14->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(dialogos.questions(),
              QStringList{"IMPORTA BLOCO DE COMANDOS SQL DE INSERSÃO NO CADASTRO DE PRODUTOS?"});
    EXPECT_EQ(dialogos.messages(), QStringList{"Operação concluída"});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, UNIDADE FROM AUD_11_CADPROD WHERE CODIGO IN (13, 50) ORDER BY 1")),
              (QStringList{"13|L", "50|"}));
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}).size(), 6);

    // The third command fails: the first two do not stay.
    dialogos.clear();
    const QString ruim = Arquivo(QStringLiteral("ruim.txt"),
                                 "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (60, 'A')\r\n"
                                 "UPDATE AUD_11_CADPROD SET UNIDADE = 'M' WHERE CODIGO = 13\r\n"
                                 "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (50, 'REPETIDO')\r\n");
    dialogos.answerYes().answerOpenFile(ruim);
    janela->Button14->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadProd::Button14Click\nerro na linha 3 do script: "
                                                     "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (50, "
                                                     "'REPETIDO')")))
        << Erros()[0];
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.contains(QStringLiteral("(50, 'REPETIDO')")));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, UNIDADE FROM AUD_11_CADPROD WHERE CODIGO IN (13, 50, 60) ORDER BY 1")),
              (QStringList{"13|L", "50|"}));

    // The listing is no command file: its first line fails.
    dialogos.clear();
    dialogos.answerYes().answerOpenFile(testsupport::fixturePath(QStringLiteral("cadprod/CadProd.txt")));
    janela->Button14->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("erro na linha 1 do script"))) << Erros()[0];
    // A No asks for no file.
    dialogos.clear();
    dialogos.answerNo();
    janela->Button14->click();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_EQ(dialogos.shown().size(), 1);
}

// A command file stopped after its change of structure committed the lines
// before it is said at its next run, which starts after them on a Yes.
TEST_F(Lote, ACommandFileStoppedAfterAChangeOfStructureStartsAgainAfterTheLinesStored) {
    const QString arquivo = Arquivo(QStringLiteral("estrutura.txt"),
                                    "UPDATE AUD_11_CADPROD SET UNIDADE = 'P' WHERE CODIGO = 13\r\n"
                                    "CREATE TABLE PROD_LOTE_NOVA (CODIGO INTEGER)\r\n"
                                    "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (13, 'REPETIDO')\r\n");
    janela->MostraProdutos(QString());
    dialogos.answerYes().answerOpenFile(arquivo);
    janela->Button14->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT UNIDADE FROM AUD_11_CADPROD WHERE CODIGO = 13")), QStringList{"P"});

    // Run again from line 3 (from line 1 it would stop at line 2, the
    // table being there): line 3 meets the key again.
    dialogos.clear();
    dialogos.answerYes().answerOpenFile(arquivo).answerYes();
    janela->Button14->click();
    ASSERT_EQ(dialogos.questions().size(), 2);
    EXPECT_EQ(dialogos.questions().at(1).left(dialogos.questions().at(1).indexOf(QStringLiteral(" em "))),
              QStringLiteral("arquivo ") + arquivo + QStringLiteral(": 2 linhas já gravadas por uma execução interrompida"));
    EXPECT_TRUE(dialogos.questions().at(1).endsWith(QStringLiteral("recomeçar da linha 3?")));
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("erro na linha 3 do script"))) << Erros()[0];
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("as linhas até a 2 já estavam gravadas"))) << Erros()[0];
}

// A statement cannot be told whole by its form: a file whose last line has
// no end (LF, CR LF or LF CR ends before it) may have been cut, and runs
// nothing, not even its whole lines, naming that line; an UPDATE cut before
// its WHERE or inside its key changes no product. A NUL in a line refuses
// the file before any command runs; a file without a command (empty, or of
// blank lines only) runs nothing and says so, not that it ended well.
TEST_F(Lote, ACommandFileThatMayHaveBeenCutRunsNothingAndNamesItsLine) {
    const QByteArray a = "UPDATE AUD_11_CADPROD SET UNIDADE = 'L' WHERE CODIGO = 13";
    const QByteArray b = "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (50, 'NOVO')";
    const QByteArray troca = "UPDATE AUD_11_CADPROD SET DESCRICAO = 'TROCADA'";
    const QString arquivo = pasta.file(QStringLiteral("cortado.txt"));
    const QString cortado = "arquivo " + arquivo +
                            QStringLiteral(" recusado, nenhum comando foi executado: linha 2: última linha sem fim de "
                                           "linha: o arquivo pode estar cortado");
    const QStringList nada = {"13||OLEO DE SOJA"};
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString mensagem;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"cut before its WHERE", a + "\n" + troca, cortado, nada},
        {"cut inside its key", a + "\r\n" + troca + " WHERE CODIGO = 13", cortado, nada},
        {"LF CR ends, the last cut", a + "\n\r" + b, cortado, nada},
        {"whole, its last line with its end", a + "\r\n" + troca + " WHERE CODIGO = 130\r\n" + b + "\r\n",
         QStringLiteral("Operação concluída"), {"13|L|OLEO DE SOJA", "50||NOVO"}},
        {"whole, blanks after the last end", a + "\n" + b + "\n  \t", QStringLiteral("Operação concluída"),
         {"13|L|OLEO DE SOJA", "50||NOVO"}},
        {"a NUL in a text", a + "\r\n" + QByteArray(b).replace("'NOVO'", QByteArray("'NO\0VO'", 7)) + "\r\n",
         "arquivo " + arquivo + QStringLiteral(" recusado, nenhum comando foi executado: linha 2: byte NUL na posição 63"),
         nada},
        {"an empty file", "", "arquivo " + arquivo + QStringLiteral(" sem comandos, nenhum comando foi executado"), nada},
        {"only CRs", QByteArray(3000, '\r'),
         "arquivo " + arquivo + QStringLiteral(" sem comandos, nenhum comando foi executado"), nada},
    };
    janela->MostraProdutos(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AUD_11_CADPROD WHERE CODIGO = 50");
        Sql("UPDATE AUD_11_CADPROD SET UNIDADE = NULL WHERE CODIGO = 13");
        Arquivo(QStringLiteral("cortado.txt"), c.bytes);
        dialogos.clear();
        dialogos.answerYes().answerOpenFile(arquivo);
        janela->Button14->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
        EXPECT_EQ(dialogos.messages().join("|").toStdString(), c.mensagem.toStdString());
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, UNIDADE, DESCRICAO FROM AUD_11_CADPROD WHERE CODIGO IN (13, 50) "
                                        "OR DESCRICAO = 'TROCADA' ORDER BY 1")),
                  c.linhas);
    }
}

}  // namespace
