// The CFOP register page of the audit register window on the 619 built-in
// rows: a code already registered is refused naming the registered row, a
// code changes to a free one only, "Ver" shows read-only, a No to the
// statement writes nothing and still reopens, the default order, and the
// text file written whole and read back whole, a code of other than four
// digits refusing it.

#include "CadastrosAuditoriaTeste.h"
#include "GravacaoQueFalha.h"

#include "seed/Preenchecadcfop.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

using registros::CadastroPagina;

class RegistroCfop : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        Sql("DELETE FROM AUD_14_CAD_CFOP");
        QStringList lista;
        Preenchecadcfop::PreencheCadCfopTexto(lista);
        for (const QString& s : std::as_const(lista)) Sql(s);
        janela->AbreCadCfop(QString());
    }
    CadastroPagina* P() { return janela->PaginaCfop; }
    static bool Aberto(CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    int Conta() { return Linhas("SELECT COUNT(*) FROM AUD_14_CAD_CFOP").value(0).toInt(); }
    QString Linha(int codigo) {
        return Linhas(QStringLiteral("SELECT CODIGO, TIPO, DESCRICAO FROM AUD_14_CAD_CFOP WHERE CODIGO = %1").arg(codigo)).value(0);
    }
    QString Arquivo(const char* nome, const QByteArray& conteudo) {
        const QString caminho = pasta.file(QLatin1String(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
    QStringList Codigos() { return consultateste::Linhas(janela->DBGrid47->dataSource(), {"CODIGO"}); }
};

TEST_F(RegistroCfop, ARegisteredCodeIsRefusedNamingTheRegisteredRow) {
    Clica("Button88");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("ADICIONA DADOS"));
    P()->EditChave->setText(QStringLiteral("5102"));
    Digita(P(), "TIPO", "SS");
    Digita(P(), "DESCRICAO", "OUTRA");
    Clica("BitBtn77");
    EXPECT_EQ(Mensagens(), (QStringList{QStringLiteral("CFOP 5102 não pode ser incluso pois JÁ ESTÁ CADASTRADO.\nvide dados "
                                                       "cadastrado\n\nCODIGO: 5102\nTIPO: SS\nDESCRICAO: Venda de mercadoria "
                                                       "adquirida ou recebida de terceiros\nEXPLICACAO: "),
                                        QStringLiteral("Não passou na consistência")}));
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(Aberto(P()));
    EXPECT_EQ(Conta(), 619);
}

TEST_F(RegistroCfop, ACodeChangesToAFreeCodeOnlyAndAnUnchangedCodeIsNotChecked) {
    // 5949 to the free 5950: the row moves.
    CadastrosAuditoria::Linha(janela->DBGrid47, 5949);
    Clica("Button89");
    P()->EditChave->setText(QStringLiteral("5950"));
    dialogos.answerYes().answerYes();
    Clica("BitBtn77");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linha(5949), QString());
    EXPECT_EQ(Linha(5950), QStringLiteral("5950|SS|Outra saida de mercadoria ou prestacao de servico nao especificado"));
    // The statement asked second changes the code of the row it started on.
    EXPECT_TRUE(dialogos.questions().value(1).contains(QStringLiteral("WHERE CODIGO = 5949"))) << dialogos.questions().value(1).toStdString();
    // 5950 to the registered 5102: refused, naming both.
    dialogos.clear();
    CadastrosAuditoria::Linha(janela->DBGrid47, 5950);
    Clica("Button89");
    P()->EditChave->setText(QStringLiteral("5102"));
    Clica("BitBtn77");
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens()[0].startsWith(
        QStringLiteral("CFOP 5950 não pode ser alterado para 5102 pois este JÁ ESTÁ CADASTRADO.\nvide dados\n\nCODIGO: 5102\n")))
        << Mensagens()[0].toStdString();
    EXPECT_EQ(Linha(5950).left(5), QStringLiteral("5950|"));
    // The description alone: no check, the row written.
    dialogos.clear();
    P()->EditChave->setText(QStringLiteral("5950"));
    Digita(P(), "DESCRICAO", "OUTRAS SAIDAS");
    dialogos.answerYes().answerYes();
    Clica("BitBtn77");
    EXPECT_EQ(Mensagens(), QStringList());
    EXPECT_EQ(Linha(5950), QStringLiteral("5950|SS|OUTRAS SAIDAS"));
    EXPECT_EQ(Conta(), 619);
}

TEST_F(RegistroCfop, VerShowsReadOnlyAndANoToTheStatementWritesNothingButReopens) {
    CadastrosAuditoria::Linha(janela->DBGrid47, 5102);
    Clica("Button197");
    EXPECT_EQ(P()->RotuloOperacao->text(), QStringLiteral("CONSULTA DADOS"));
    EXPECT_TRUE(P()->Edit(QStringLiteral("DESCRICAO"))->isReadOnly());
    EXPECT_TRUE(P()->EditChave->isReadOnly());
    EXPECT_FALSE(P()->BotaoOk->isVisibleTo(P()));
    Clica("BitBtn78");
    EXPECT_FALSE(Aberto(P()));

    CadastrosAuditoria::Linha(janela->DBGrid47, 5102);
    Clica("Button89");
    EXPECT_FALSE(P()->Edit(QStringLiteral("DESCRICAO"))->isReadOnly());
    Digita(P(), "DESCRICAO", "NADA");
    dialogos.answerYes().answerNo();
    Clica("BitBtn77");
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_FALSE(Aberto(P()));
    EXPECT_EQ(Linha(5102), QStringLiteral("5102|SS|Venda de mercadoria adquirida ou recebida de terceiros"));
    // Reopened on its first row.
    EXPECT_EQ(janela->DBGrid47->DataSet()->RecNo(), 1);
}

// A code stored of other than four digits (by an import of before they were
// refused) is listed among the others as a text, not a conversion error.
TEST_F(RegistroCfop, TheDefaultOrderIsTheCodeAsTextAndATitleClickOnCodigoKeepsIt) {
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (999, 'SS', 'TRES DIGITOS')");
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (51020, 'SS', 'CINCO DIGITOS')");
    // The widest texts the column's numbers write: eleven and ten characters.
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (-2147483648, 'SS', 'MENOR INTEIRO')");
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (2147483647, 'SS', 'MAIOR INTEIRO')");
    janela->Edit185Enter();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    QStringList c = Codigos();
    ASSERT_EQ(c.size(), 623);
    EXPECT_EQ(c.mid(0, 4), (QStringList{"-2147483648", "1000", "1100", "1101"}));
    EXPECT_EQ(c.mid(621), (QStringList{"7949", "999"}));
    const qsizetype cinco = c.indexOf(QStringLiteral("51020"));
    ASSERT_GT(cinco, 0);
    EXPECT_EQ(c.at(cinco - 1), QStringLiteral("5102"));
    const qsizetype maior = c.indexOf(QStringLiteral("2147483647"));
    ASSERT_GT(maior, 0);
    EXPECT_LT(c.at(maior - 1), QStringLiteral("2147483647"));
    EXPECT_GT(c.at(maior + 1), QStringLiteral("2147483647"));
    janela->AbreCadCfop(QStringLiteral("CODIGO"));
    EXPECT_EQ(Codigos(), c);
    janela->AbreCadCfop(QStringLiteral("DESCRICAO"));
    EXPECT_NE(Codigos(), c);
}

// A code stored of other than four digits beside the four-digit codes it
// starts with: its panel shows it whole, its removal asks once in the
// register's words naming it, and removes that row alone; a No removes none.
TEST_F(RegistroCfop, ACodeStoredOfOtherThanFourDigitsIsShownWholeAndItsRemovalAsksNamingItAndRemovesItAlone) {
    const struct {
        int codigo;
        int vizinho;  // a registered code its first digits are
    } casos[] = {{51020, 5102}, {59490, 5949}, {999, 9999}, {2147483647, 2147}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.clear();
        Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (%1, 'SS', 'GUARDADO')").arg(c.codigo));
        if (c.vizinho == 9999 || c.vizinho == 2147)
            Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (%1, 'SS', 'VIZINHO')").arg(c.vizinho));
        janela->AbreCadCfop(QString());
        const int antes = Conta();
        const QString vizinho = Linha(c.vizinho);
        ASSERT_FALSE(vizinho.isEmpty());
        const QString codigo = QString::number(c.codigo);

        // "Ver" and a No to the removal: the code whole, nothing removed.
        CadastrosAuditoria::Linha(janela->DBGrid47, c.codigo);
        Clica("Button197");
        EXPECT_EQ(P()->EditChave->text(), codigo);
        Clica("BitBtn78");
        CadastrosAuditoria::Linha(janela->DBGrid47, c.codigo);
        Clica("Button90");
        EXPECT_EQ(P()->EditChave->text(), codigo);
        dialogos.answerNo();
        Clica("BitBtn77");
        EXPECT_EQ(Conta(), antes);

        dialogos.clear();
        CadastrosAuditoria::Linha(janela->DBGrid47, c.codigo);
        Clica("Button90");
        dialogos.answerYes();
        Clica("BitBtn77");
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("você está propondo uma EXCLUSÃO do CFOP ") + codigo +
                                                    QStringLiteral(". Confirma esta operação?")});
        EXPECT_EQ(Linha(c.codigo), QString());
        EXPECT_EQ(Linha(c.vizinho), vizinho);
        EXPECT_EQ(Conta(), antes - 1);
    }
}

// A code stored of five digits is shown whole, read-only, its box naming it,
// and an alteration keeps it; a code of four finds the box editable again,
// and a new code still takes four digits.
TEST_F(RegistroCfop, AnAlterationOfACodeStoredOfFiveDigitsKeepsItsCodeAndANewCodeTakesFourDigits) {
    Sql("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (51020, 'SS', 'CINCO DIGITOS')");
    janela->AbreCadCfop(QString());
    QLineEdit* chave = P()->EditChave;
    for (const char* botao : {"Button197", "Button89"}) {  // "Ver", "Altera"
        SCOPED_TRACE(botao);
        CadastrosAuditoria::Linha(janela->DBGrid47, 51020);
        Clica(botao);
        EXPECT_EQ(chave->text(), QStringLiteral("51020"));
        EXPECT_TRUE(chave->isReadOnly());
        EXPECT_TRUE(ui::TextoInteiro(chave));
        EXPECT_EQ(chave->toolTip(), ui::MotivoValorNaoEditavel(5, 4, true));
        Clica("BitBtn78");
        CadastrosAuditoria::Linha(janela->DBGrid47, 5102);
        Clica("Button89");
        EXPECT_EQ(chave->text(), QStringLiteral("5102"));
        EXPECT_FALSE(chave->isReadOnly());
        EXPECT_EQ(chave->maxLength(), 4);
        EXPECT_TRUE(chave->toolTip().isEmpty());
        Clica("BitBtn78");
    }
    CadastrosAuditoria::Linha(janela->DBGrid47, 51020);
    Clica("Button89");
    EXPECT_EQ(chave->text(), QStringLiteral("51020"));
    Digita(P(), "DESCRICAO", "ALTERADO");
    dialogos.answerYes().answerYes();
    Clica("BitBtn77");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("você está propondo uma ALTERA DADOS. Confirma esta operação?"));
    EXPECT_EQ(Linha(51020), QStringLiteral("51020|SS|ALTERADO"));
    EXPECT_EQ(Linha(5102), QStringLiteral("5102|SS|Venda de mercadoria adquirida ou recebida de terceiros"));

    Clica("Button88");
    P()->EditChave->setText(QStringLiteral("51021"));
    EXPECT_EQ(P()->EditChave->text(), QStringLiteral("5102"));
}

// A type stored wider than the page's box of two (by the register's own
// import): shown whole, read-only, the box naming it; an alteration of the
// description alone writes it back as it was. A type that fits finds the
// box as it was.
TEST_F(RegistroCfop, ATypeStoredWiderThanItsBoxIsShownWholeAndNeverSavedCut) {
    const QString arquivo = Arquivo("tipos.txt", "9001;ESAB;LARGO\r\n");
    dialogos.answerOpenFile(arquivo);
    Clica("Button191");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_EQ(Linha(9001), QStringLiteral("9001|ESAB|LARGO"));
    janela->AbreCadCfop(QString());
    QLineEdit* tipo = P()->Edit(QStringLiteral("TIPO"));
    ASSERT_EQ(tipo->maxLength(), 2);
    for (const char* botao : {"Button89", "Button197"}) {  // "Altera", "Ver"
        SCOPED_TRACE(botao);
        CadastrosAuditoria::Linha(janela->DBGrid47, 9001);
        Clica(botao);
        EXPECT_EQ(tipo->text(), QStringLiteral("ESAB"));
        EXPECT_TRUE(tipo->isReadOnly());
        EXPECT_EQ(tipo->toolTip(), ui::MotivoValorNaoEditavel(4, 2, true));
        Clica("BitBtn78");
    }
    CadastrosAuditoria::Linha(janela->DBGrid47, 9001);
    Clica("Button89");
    Digita(P(), "DESCRICAO", "ALTERADO");
    dialogos.clear();
    dialogos.answerYes().answerYes();
    Clica("BitBtn77");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linha(9001), QStringLiteral("9001|ESAB|ALTERADO"));

    CadastrosAuditoria::Linha(janela->DBGrid47, 5102);
    Clica("Button89");
    EXPECT_EQ(tipo->text(), QStringLiteral("SS"));
    EXPECT_FALSE(tipo->isReadOnly());
    EXPECT_EQ(tipo->maxLength(), 2);
    EXPECT_TRUE(tipo->toolTip().isEmpty());

    // A value too long for a box to lay out is shown as its quotation, and
    // the save is refused naming the box: nothing written.
    const int descricao = int(P()->Edits.indexOf(P()->Edit(QStringLiteral("DESCRICAO"))));
    P()->DefineTextoCampo(descricao, QString(text::kLarguraDaLinhaNaJanela + 1, QLatin1Char('D')));
    EXPECT_FALSE(ui::TextoInteiro(P()->Edit(QStringLiteral("DESCRICAO"))));
    dialogos.clear();
    Clica("BitBtn77");
    EXPECT_TRUE(dialogos.questions().isEmpty());
    const QStringList ditas = Erros() + Mensagens();
    EXPECT_TRUE(ditas.join(QLatin1Char('\n')).contains(ui::RecusaTextoCortado(QStringLiteral("gravado"))))
        << ditas.join(" | ").toStdString();
    EXPECT_EQ(Linha(5102), QStringLiteral("5102|SS|Venda de mercadoria adquirida ou recebida de terceiros"));
    Clica("BitBtn78");
}

TEST_F(RegistroCfop, AnImportAddsTheNewCodesAndSkipsTheRegisteredOnes) {
    const QString bom = Arquivo("ExportaCFOPs.txt", "5102;SS;OUTRA\r\n9001;SN;NOVO UM\r\n9002;SN;  NOVO DOIS  \r\n");
    dialogos.answerOpenFile(bom);
    Clica("Button191");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("registros importados de \n") + bom +
                                       QStringLiteral("\n1 CFOP(s) já cadastrado(s), não importado(s)")});
    EXPECT_EQ(Linha(9001), QStringLiteral("9001|SN|NOVO UM"));
    EXPECT_EQ(Linha(9002), QStringLiteral("9002|SN|NOVO DOIS"));
    EXPECT_EQ(Linha(5102), QStringLiteral("5102|SS|Venda de mercadoria adquirida ou recebida de terceiros"));
    EXPECT_EQ(Conta(), 621);

    // A line of one piece refuses the whole file.
    dialogos.clear();
    const QString ruim = Arquivo("ruim.txt", "9003;SN;TRES\r\n9004;SN;QUATRO\r\n9003\r\n");
    dialogos.answerOpenFile(ruim);
    Clica("Button191");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Erros()[0], QStringLiteral("arquivo [") + ruim +
                              QStringLiteral("]: linha 3: 1 campo(s), o leiaute pede de 2 a 3; nenhum CFOP foi importado"));
    EXPECT_EQ(Conta(), 621);

    // A NUL and fields of megabytes refuse it too, the field quoted cut.
    const struct {
        const char* porque;
        QByteArray linha;
        const char* motivo;
    } ruins[] = {
        {"NUL", QByteArray("9004;SN;QUA#TRO").replace('#', '\0'), "]: linha 2: byte NUL na posição 12; nenhum CFOP"},
        {"code of 5 MB", QByteArray(5000000, 'X') + ";SN;QUATRO", "]: linha 2: campo 1 (CODIGO): 'XXXX"},
        {"kind of 5 MB", "9004;" + QByteArray(5000000, 'S') + ";QUATRO", "]: TIPO longo demais (SSSS"},
    };
    for (const auto& r : ruins) {
        SCOPED_TRACE(r.porque);
        dialogos.clear();
        const QString arquivo = Arquivo("ruim2.txt", "9003;SN;TRES\r\n" + r.linha + "\r\n");
        dialogos.answerOpenFile(arquivo);
        Clica("Button191");
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].contains(QString::fromUtf8(r.motivo))) << Erros()[0].left(300).toStdString();
        EXPECT_LT(Erros()[0].size(), 1000) << "a field quoted whole";
        EXPECT_EQ(Conta(), 621);
    }
    // A last line without its end: stored as read, and named.
    dialogos.clear();
    const QString cortado = Arquivo("cortado.txt", "9003;SN;TRES\r\n9004;SN;QUA");
    dialogos.answerOpenFile(cortado);
    Clica("Button191");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("registros importados de \n") + cortado +
                                       QStringLiteral("\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado")});
    EXPECT_EQ(Linha(9004), QStringLiteral("9004|SN|QUA"));

    // A CFOP without its type (as the export writes one) is stored with a
    // NULL type.
    dialogos.clear();
    const QString semTipo = Arquivo("semtipo.txt", "9005;;SEM TIPO\r\n");
    dialogos.answerOpenFile(semTipo);
    Clica("Button191");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas("SELECT DESCRICAO FROM AUD_14_CAD_CFOP WHERE CODIGO = 9005 AND TIPO IS NULL"),
              QStringList{QStringLiteral("SEM TIPO")});
}

TEST_F(RegistroCfop, ACodeOfOtherThanFourDigitsRefusesTheFileNamingTheLineAndTheRegisterStillOpens) {
    // The list sorts the codes as texts of four characters: a code stored
    // longer would keep it from opening.
    const char* codigos[] = {"51020", "510", "51A2", "0510", "-510", "5 102", "", "99999999"};
    for (const char* codigo : codigos) {
        const QString c = QLatin1String(codigo);
        SCOPED_TRACE(codigo);
        dialogos.clear();
        const QString arquivo =
            Arquivo("codigos.txt", QByteArray("9003;SN;TRES\r\n\r\n") + codigo + ";SN;OUTRO\r\n9004;SN;QUATRO\r\n");
        dialogos.answerOpenFile(arquivo);
        Clica("Button191");
        // Not four digits: refused by the layout; four from 0: by the range.
        const QString motivo =
            c.isEmpty() ? QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: linha 3: campo 1 (CODIGO): vazio")
            : c == QLatin1String("0510")
                ? QStringLiteral("linha 3 do arquivo [") + arquivo +
                      QStringLiteral("]: CODIGO inválido (0510): o CFOP tem quatro dígitos, de 1000 a 9999")
                : QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: linha 3: campo 1 (CODIGO): '") + c +
                      QStringLiteral("' não é um código de 4 dígitos");
        EXPECT_EQ(Erros(), QStringList{motivo + QStringLiteral("; nenhum CFOP foi importado")});
        EXPECT_EQ(Conta(), 619);
        EXPECT_EQ(Linha(9003), QString());
    }
    dialogos.clear();
    janela->AbreCadCfop(QString());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    const QStringList c = Codigos();
    ASSERT_EQ(c.size(), 619);
    EXPECT_EQ(c.front(), QStringLiteral("1000"));

    // The first and the last code of four digits go in, with blanks around.
    const QString bom = Arquivo("limites.txt", " 1000 ;SN;JA EXISTE\r\n9999 ;SN;ULTIMO\r\n");
    dialogos.answerOpenFile(bom);
    Clica("Button191");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linha(9999), QStringLiteral("9999|SN|ULTIMO"));
    EXPECT_EQ(Codigos().size(), 620);
}

TEST_F(RegistroCfop, AnExportedRegisterImportedIntoAnEmptyTableComesBackWhole) {
    const QStringList antes = Linhas("SELECT CODIGO, TIPO, DESCRICAO FROM AUD_14_CAD_CFOP ORDER BY CODIGO");
    const QString arquivo = pasta.file(QStringLiteral("ExportaCFOPs.txt"));
    dialogos.answerSaveFile(arquivo);
    Clica("Button190");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 619);
    const QStringList linhas = text::Cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    QFile g(testsupport::fixturePath(QStringLiteral("registers/cfops_exportados_inicio.txt")));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QStringList esperadas = QString::fromUtf8(g.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.mid(0, 4), esperadas);

    Sql("DELETE FROM AUD_14_CAD_CFOP");
    dialogos.answerOpenFile(arquivo);
    Clica("Button191");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO, TIPO, DESCRICAO FROM AUD_14_CAD_CFOP ORDER BY CODIGO"), antes);
}

// An export on a full disk (the file a link to /dev/full) or into a folder
// that refuses it: the failure said naming the file, never "exportados",
// and the earlier file whole, nothing left beside it.
TEST_F(RegistroCfop, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta que recusa");
        const QString saida = pasta.file(cheio ? QStringLiteral("cheio") : QStringLiteral("recusa"));
        ASSERT_TRUE(QDir().mkpath(saida));
        const QString arquivo = saida + QStringLiteral("/ExportaCFOPs.txt");
        const QByteArray antes = "5102;SS;ANTERIOR\r\n";
        if (cheio)
            ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(arquivo));
        else
            ASSERT_TRUE(gravacaoquefalha::Poe(arquivo, antes));
        dialogos.clear();
        dialogos.answerSaveFile(arquivo);
        {
            std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
            if (!cheio) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(saida);
            Clica("Button190");
        }
        const QStringList ditos = Erros() + Mensagens();
        ASSERT_EQ(ditos.size(), 1) << ditos.join(" | ").toStdString();
        EXPECT_TRUE(ditos.first().contains(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ")))
            << ditos.first().toStdString();
        EXPECT_FALSE(ditos.first().contains(QStringLiteral("exportados"))) << ditos.first().toStdString();
        if (cheio)
            EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(arquivo));
        else
            EXPECT_EQ(gravacaoquefalha::Conteudo(arquivo), antes);
        EXPECT_EQ(gravacaoquefalha::NomesNaPasta(saida), QStringList{QStringLiteral("ExportaCFOPs.txt")});
    }
}

}  // namespace
