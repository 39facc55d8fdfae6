// What the entry-note editor writes out and reads in: the note list's
// printout and text export, the note data text, the item text import, the
// batch SQL page and the note duplication.

#include "EditaNotaEntTeste.h"
#include "GravacaoQueFalha.h"

#include "common/IniAplicacao.h"
#include "ini/IniFile.h"
#include "report/Preview.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "ui/CaixaEditavel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QByteArray LeArquivo(const QString& caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

class Saidas : public EditaNotaEnt {
protected:
    void SetUp() override {
        EditaNotaEnt::SetUp();
        escopoPrevia = std::make_unique<report::PreviewsScope>(previas);
    }
    void TearDown() override {
        escopoPrevia.reset();
        EditaNotaEnt::TearDown();
    }
    // The amounts printed on the lines that carry a caption, in order.
    QStringList Valores(const QString& rotulo) {
        static const QRegularExpression numero(QStringLiteral("-?[0-9.]+,[0-9]{2}"));
        QStringList r;
        const QList<QStringList> paginas = testsupport::PdfPages(previas.pdfs().last());
        for (const QStringList& p : paginas)
            for (const QString& l : p) {
                if (!l.contains(rotulo)) continue;
                QStringList v;
                for (auto it = numero.globalMatch(l.mid(l.indexOf(rotulo))); it.hasNext();) v << it.next().captured();
                r << v.join(QLatin1Char(' '));
            }
        return r;
    }
    testsupport::TempFolder saida;
    report::RecordingPreviews previas{saida.path()};
    std::unique_ptr<report::PreviewsScope> escopoPrevia;
};

TEST_F(Saidas, ThePrintoutTotalsEachMonthAndRestartsTheYearInJanuary) {
    // Note 4 has no confirmed date; March gets a note of its own, from a
    // supplier identified by a CPF.
    Sql("DELETE FROM AUD_ENT001_ITENS WHERE CODIGONOTA = 4");
    Sql("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 4");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (2, 12, 'PRODUTOR B', 12345678909, 'MG')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, VLRTOTNOTA, "
        "TOTICMS) VALUES (5, 10, 2, 105, '2024-03-18', '2024-03-20', 30, 3.6)");
    servico.Estab.CNPJ = QStringLiteral("11222333000181");
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("121049844123");
    AbreLista();
    janela->Button26->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    ASSERT_EQ(previas.count(), 1);
    // Every value fits its column: nothing is listed as too wide.
    EXPECT_TRUE(previas.last().diagnostics.isEmpty()) << previas.last().diagnostics.join('\n').toStdString();
    // December 2023 (ICMS empty), then January to March 2024.
    EXPECT_EQ(Valores(QStringLiteral("Totais do mês")),
              (QStringList{"50,00 0,00", "100,00 12,00", "200,50 24,06", "30,00 3,60"}));
    // January's year totals are January's own; March's are the three months.
    EXPECT_EQ(Valores(QStringLiteral("TOTAIS DO ANO")),
              (QStringList{"50,00 0,00", "100,00 12,00", "300,50 36,06", "330,50 39,66"}));
    EXPECT_EQ(Valores(QStringLiteral("Totais / Transporte do relatório")), QStringList{"380,50 39,66"});
    const QString texto = testsupport::PdfPages(previas.pdfs().last()).value(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("RELATÓRIO DE NOTAS FISCAIS DE ENTRADAS")));
    // The establishment in the header, its CNPJ formatted and its 12-digit
    // registration whole.
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ: 11.222.333/0001-81"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("INSCRIÇÃO: 121049844123"))) << texto.toStdString();
    // The supplier's CNPJ with its 14 digits and the CPF as a CPF; note 101's
    // 44-digit access key whole on its line.
    QString linha101, linha105;
    for (const QStringList& p : testsupport::PdfPages(previas.pdfs().last()))
        for (const QString& l : p) {
            if (l.contains(QStringLiteral(" 101 "))) linha101 = l;
            if (l.contains(QStringLiteral(" 105 "))) linha105 = l;
        }
    EXPECT_TRUE(linha101.contains(QStringLiteral("99.888.777/0001-66"))) << linha101.toStdString();
    EXPECT_TRUE(linha101.trimmed().endsWith(QStringLiteral("35240199888777000166550010000001011000001011")))
        << linha101.toStdString();
    EXPECT_TRUE(linha105.contains(QStringLiteral("123.456.789-09"))) << linha105.toStdString();
    // The note without ICMS prints its line with the value alone.
    QString linha103;
    for (const QString& l : texto.split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral(" 103 "))) linha103 = l.trimmed();
    EXPECT_TRUE(linha103.endsWith(QStringLiteral(" 50,00")))
        << linha103.toStdString();
}

TEST_F(Saidas, AnEmptyListStillPrintsItsReport) {
    AbreLista();
    janela->ComboBox1->setCurrentText(QStringLiteral("2024"));
    Sql("DELETE FROM AUD_ENT001_ITENS");
    Sql("DELETE FROM AUD_ENT000_NOTAS");
    janela->ComboBox1Change();
    janela->Button26->click();
    ASSERT_EQ(previas.count(), 1);
    EXPECT_TRUE(Valores(QStringLiteral("Totais do mês")).isEmpty());
    EXPECT_EQ(Valores(QStringLiteral("Totais / Transporte do relatório")), QStringList{"0,00 0,00"});
}

TEST_F(Saidas, TheListIsExportedToTheProposedTextFile) {
    AbreLista();
    janela->ComboBox1->setCurrentText(QStringLiteral("2023"));
    janela->ComboBox1Change();
    const QString arquivo = saida.file(QStringLiteral("NotasEnt.txt"));
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->Button25->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(dialogos.shown().value(0).defaultName, QStringLiteral("NotasEnt.txt"));
    EXPECT_EQ(LeArquivo(arquivo), LeArquivo(testsupport::fixturePath(QStringLiteral("editanotaent/NotasEnt.txt"))))
        << LeArquivo(arquivo).toStdString();
}

TEST_F(Saidas, TheNoteDataTextHasOneLinePerColumnAndTheSourceFileLast) {
    AbreDetalhe("2");
    janela->Button71->click();
    janela->Button71->click();  // twice gives the same text
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_6);
    const QString arquivo = saida.file(QStringLiteral("nota2.txt"));
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->Button73->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("nota salva em ") + arquivo + QStringLiteral(". Quer ver o txt?"));
    EXPECT_EQ(LeArquivo(arquivo), LeArquivo(testsupport::fixturePath(QStringLiteral("editanotaent/NotaEnt2.txt"))));
}

// The note's text shown in part (a line wider than the box holds) is not
// saved as shown: refused before a file is asked for.
TEST_F(Saidas, TheNoteDataTextShownInPartIsNotSaved) {
    AbreDetalhe("2");
    janela->Button71->click();
    ui::PoeTextoEditavel(janela->Memo7, QStringLiteral("OBS --> ") + QString(70000, QLatin1Char('o')));
    ASSERT_FALSE(ui::TextoInteiro(janela->Memo7));
    const QString arquivo = saida.file(QStringLiteral("nota2.txt"));
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->Button73->click();
    EXPECT_EQ(Avisos(), QStringList{"a caixa mostra só uma parte do texto lido, somente para leitura: nada foi gravado"});
    EXPECT_EQ(dialogos.pendingAnswers(), 2) << "no file asked for";
    EXPECT_FALSE(QFile::exists(arquivo));
}

// The batch's commands and the note's text saved on a full disk (the file a
// link to /dev/full) and into a folder that refuses: the failure named with
// the file, no "nota salva", the earlier file whole.
TEST_F(Saidas, ASaveThatFailsIsSaidAndTheEarlierFileStays) {
    AbreDetalhe("2");
    janela->Button71->click();
    janela->Memo5->setPlainText(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    struct Botao {
        const char* nome;
        QPushButton* botao;
    };
    const Botao botoes[] = {{"comandos", janela->Button65}, {"texto da nota", janela->Button73}};
    for (const Botao& b : botoes) {
        for (const bool cheio : {true, false}) {
            SCOPED_TRACE(std::string(b.nome) + (cheio ? ": disco cheio" : ": pasta que recusa"));
            dialogos.clear();
            const QString arquivo = saida.file(QStringLiteral("gravado.txt"));
            QFile::remove(arquivo);
            if (cheio) {
                ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(arquivo));
            } else {
                ASSERT_TRUE(gravacaoquefalha::Poe(arquivo, "anterior\r\n"));
            }
            dialogos.answerSaveFile(arquivo).answerNo();
            {
                std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
                if (!cheio) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(saida.path());
                b.botao->click();
            }
            ASSERT_EQ(Erros().size(), 1) << Erros().join('\n').toStdString();
            EXPECT_TRUE(Erros().first().contains(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + ": "))
                << Erros().first().toStdString();
            if (cheio) EXPECT_TRUE(Erros().first().contains(QStringLiteral("o disco está cheio")));
            EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join('\n').toStdString();
            if (cheio)
                EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(arquivo));
            else
                EXPECT_EQ(LeArquivo(arquivo), QByteArray("anterior\r\n"));
        }
    }
}

// The note's source file was imported from a folder and under a name the
// store could not hold whole: the row holds "?" for those characters, and
// the text names the file on disk that holds the note's key, not the other
// file the same path stands for.
TEST_F(Saidas, TheSourceFileStoredWithQuestionMarksIsNamedAsItIsOnDisk) {
    const QString chave = QStringLiteral("35240199888777000166550010000001011000001011");
    const QString pastaNotas = saida.file(QString::fromUtf8("xml Ω 😀"));
    ASSERT_TRUE(QDir().mkpath(pastaNotas));
    for (const auto& [nome, id] : {std::pair{"nota Ω.xml", QStringLiteral("35240199888777000166550010000009991000009991")},
                                   std::pair{"nota Ж.xml", chave}}) {
        QFile f(pastaNotas + QLatin1Char('/') + QString::fromUtf8(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe") + id +
                 QStringLiteral("\"/></NFe></nfeProc>"))
                    .toUtf8());
    }
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
    Sql(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, INFNFE_ID, PATHARQ, NOMEARQ, CODIGOIMP) VALUES (1, '%1', '%2', "
                       "'nota ?.xml', 1)")
            .arg(chave, QDir::toNativeSeparators(saida.file(QStringLiteral("xml ? ?"))) + QDir::separator()));
    AbreDetalhe("1");
    janela->Button71->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(janela->Memo7->toPlainText().split(QLatin1Char('\n')).last(),
              QStringLiteral("ARQUIVO XML ORIGEM --> ") + QDir::toNativeSeparators(pastaNotas + QString::fromUtf8("/nota Ж.xml")));
}

TEST_F(Saidas, ImportedItemsTakeTheTaxationInForceAndTheNotesSenderAfterEveryLineWasChecked) {
    AbreDetalhe("1");
    janela->Button67->click();
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_5);
    // Each bad text is named before anything is asked or written.
    const struct {
        const char *texto, *erro;
    } recusas[] = {
        {"10,2,5.5,11\n11,1,1,1", "linha 2: o produto 11 não tem tributação em vigor em 03/01/2024"},
        {"10,2,5", "linha 1: 3 campo(s), o leiaute pede 4"},
        {"10,a,1,1", "linha 1: campo 2 (quantidade): 'a' não é um número de até 6 casas decimais"},
        {"1.5,1,1,1", "linha 1: campo 1 (código do produto): '1.5' não é um código de dígitos"},
        {"10,1,1,12.5.0", "linha 1: campo 4 (valor total): '12.5.0' não é um número de até 2 casas decimais"},
        {",1,1,1", "linha 1: campo 1 (código do produto): vazio"},
        // A value past its column's places is never stored rounded, a
        // thousands' point is no decimal one, and no amount is below zero.
        {"10,1,5.555,1", "linha 1: campo 3 (valor unitário): '5.555' não é um número de até 2 casas decimais"},
        {"10,1,1.234,1", "linha 1: campo 3 (valor unitário): '1.234' não é um número de até 2 casas decimais"},
        {"10,-2,1,1", "linha 1: campo 2 (quantidade): '-2' é negativo"},
        // Every bad line named, nothing written of the good ones.
        {"10,2,5.5,11\n10,2\n10,1,x,1",
         "linha 2: 2 campo(s), o leiaute pede 4\nlinha 3: campo 3 (valor unitário): 'x' não é um número de até 2 casas "
         "decimais"},
    };
    for (const auto& r : recusas) {
        dialogos.clear();
        janela->Memo6->setPlainText(QString::fromUtf8(r.texto));
        janela->Button70->click();
        const QString esperado = QString::fromUtf8(r.erro);
        EXPECT_EQ(Erros(), QStringList{esperado.startsWith(QStringLiteral("linha 2: o produto"))
                                           ? esperado
                                           : QStringLiteral("texto dos ítens recusado, nenhum ítem importado:\n") + esperado})
            << r.texto;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << r.texto;
    }
    // A sender the register does not hold gives the items nothing to
    // carry: refused before anything is asked.
    Sql("UPDATE AUD_ENT000_NOTAS SET REMETENTE = 77 WHERE CODIGO = 1");
    dialogos.clear();
    janela->Memo6->setPlainText(QStringLiteral("10,2,5.5,11"));
    janela->Button70->click();
    EXPECT_EQ(Erros(), QStringList{"remetente 77 da nota 1 sem CNPJ/CPF no cadastro: nenhum ítem importado"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    Sql("UPDATE AUD_ENT000_NOTAS SET REMETENTE = 1 WHERE CODIGO = 1");
    EXPECT_EQ(Conta("AUD_ENT001_ITENS"), 3);
    // Two items after a blank line; the first declined, the second accepted,
    // the fields after its fourth not read.
    dialogos.clear();
    janela->Memo6->setPlainText(QStringLiteral("10,2,5.5,11\n\n10,1,0.25,0.25,CX,9"));
    dialogos.answerNo().answerYes();
    janela->Button70->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    QStringList perguntas = dialogos.questions();
    for (QString& p : perguntas) p.chop(1);
    EXPECT_EQ(perguntas.join(QStringLiteral("\n\n")) + QLatin1Char('\n'),
              QString::fromUtf8(LeArquivo(testsupport::fixturePath(QStringLiteral("editanotaent/ImportaItens.txt")))));
    EXPECT_EQ(Linhas("SELECT CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, NUMORDEMITEM, CODPRODSERV, QUANTIDADE, "
                     "VALORUNITPROD, VALORPRODUTO FROM AUD_ENT001_ITENS WHERE CODIGO > 5000"),
                 QStringList{"5002|1|501|99888777000166|3|10|1|0,25|0,25"});
    EXPECT_EQ(Grade(janela->DBGrid12, {"CODIGO"}), (QStringList{"1001", "1002", "5002"}));
}

// The item file is read into the box through the same reading: a file of a
// bad line is refused whole, the box left as it was; a good one shows its
// items a line each, a last line without its end named, left out when its
// last value is cut.
TEST_F(Saidas, AnItemFileIsShownInTheBoxOnlyWhenEveryLineIsWhole) {
    AbreDetalhe("1");
    janela->Button67->click();
    const QString arquivo = saida.file(QStringLiteral("itens.txt"));
    const auto grava = [&](const QByteArray& conteudo) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    };
    const struct {
        const char* conteudo;
        const char* erro;
    } recusados[] = {
        {"10,2,5.5,11\r\n10,2,5.5,11\r\n10,1,1.234,1\r\n",
         "linha 3: campo 3 (valor unitário): '1.234' não é um número de até 2 casas decimais"},
    };
    for (const auto& r : recusados) {
        janela->Memo6->setPlainText(QStringLiteral("já digitado"));
        grava(r.conteudo);
        dialogos.clear();
        dialogos.answerOpenFile(arquivo);
        janela->Button68->click();
        ASSERT_EQ(Erros().size(), 1) << r.conteudo;
        EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(r.erro))) << Erros().first().toStdString();
        EXPECT_EQ(janela->Memo6->toPlainText(), QStringLiteral("já digitado"));
    }
    grava("10,2,5.5,11.00\r\n10,1,0.25,0.2");
    dialogos.clear();
    dialogos.answerOpenFile(arquivo);
    janela->Button68->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(janela->Memo6->toPlainText(), QStringLiteral("10,2,5.5,11.00"));
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(
        QStringLiteral("linha 2: campo 4 (valor total): '0.2', último da linha, sem as 2 casas")))
        << dialogos.messages().first().toStdString();
    EXPECT_TRUE(dialogos.messages().first().contains(QStringLiteral("a linha ficou de fora")))
        << dialogos.messages().first().toStdString();

    grava("10,2,5.5,11\r\n\r\n 10 ,1,,0.25");
    dialogos.clear();
    dialogos.answerOpenFile(arquivo);
    janela->Button68->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(janela->Memo6->toPlainText(), QStringLiteral("10,2,5.5,11\n10,1,,0.25"));
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(text::AvisoUltimaLinhaSemFim(3)))
        << dialogos.messages().first().toStdString();
}

TEST_F(Saidas, TheBatchPageRunsTheAuditorsCommandsThroughTheScriptRunner) {
    AbreDetalhe("1");
    janela->Button63->click();
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_4);
    EXPECT_GE(janela->ComboBox2->findText(QStringLiteral("AUD_ENT001_ITENS")), 0);
    janela->Button66->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo de texto dos comandos está vazio"});
    janela->Memo5->setPlainText(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET SERIE = 'A' WHERE CODIGO = 1\n"
                                               "SELECT COUNT(*) FROM AUD_ENT000_NOTAS\n"
                                               "UPDATE AUD_ENT000_NOTAS SET SERIE = 'B' WHERE CODIGO = 2"));
    // Saved and read back, the same lines.
    const QString arquivo = saida.file(QStringLiteral("lote.txt"));
    dialogos.answerSaveFile(arquivo);
    janela->Button65->click();
    janela->Memo5->clear();
    dialogos.answerOpenFile(arquivo);
    janela->Button64->click();
    EXPECT_EQ(janela->Memo5->toPlainText().split('\n').size(), 3);
    janela->Button66->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO, SERIE FROM AUD_ENT000_NOTAS WHERE CODIGO IN (1, 2) ORDER BY CODIGO"),
              (QStringList{"1|A", "2|B"}));
    // A failing line stops the run there, names itself, and takes back the
    // lines run before it; the line after it never runs.
    janela->Memo5->setPlainText(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET SERIE = 'C' WHERE CODIGO = 1\n"
                                               "UPDATE TABELA_QUE_NAO_HA SET X = 1\n"
                                               "UPDATE AUD_ENT000_NOTAS SET SERIE = 'D' WHERE CODIGO = 2"));
    janela->Button66->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().value(0).startsWith(
        QStringLiteral("erro na linha 2 do script: UPDATE TABELA_QUE_NAO_HA SET X = 1\n")))
        << Erros().value(0).toStdString();
    EXPECT_TRUE(Erros().value(0).endsWith(QStringLiteral("nenhuma linha do script ficou gravada")))
        << Erros().value(0).toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO, SERIE FROM AUD_ENT000_NOTAS WHERE CODIGO IN (1, 2) ORDER BY CODIGO"),
              (QStringList{"1|A", "2|B"}));
    // A table name chosen twice goes in twice, each on its own line.
    janela->Memo5->clear();
    janela->ComboBox2->setCurrentText(QStringLiteral("AUD_ENT001_ITENS"));
    janela->BitBtn30->click();
    janela->BitBtn30->click();
    EXPECT_EQ(janela->Memo5->toPlainText(), QStringLiteral("AUD_ENT001_ITENS\nAUD_ENT001_ITENS"));
}

// A batch whose change of structure committed the lines before it and then
// failed leaves that said in the database: the next run of the same lines
// asks whether to start after them, runs nothing on No, and on Yes starts
// there, naming what was already stored when it fails again.
TEST_F(Saidas, ABatchStoppedAfterAChangeOfStructureIsSaidAtItsNextRun) {
    AbreDetalhe("1");
    janela->Button63->click();
    janela->Memo5->setPlainText(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET SERIE = 'K' WHERE CODIGO = 1\n"
                                               "CREATE TABLE LOTE_NOVA (CODIGO INTEGER)\n"
                                               "UPDATE TABELA_QUE_NAO_HA SET X = 1"));
    janela->Button66->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().value(0).endsWith(QStringLiteral("as linhas até a 2 ficaram gravadas e não podem ser desfeitas (a "
                                                         "linha 2 muda a estrutura do banco, gravada à parte com as "
                                                         "anteriores); as seguintes foram desfeitas")))
        << Erros().value(0).toStdString();
    EXPECT_EQ(Linhas("SELECT SERIE FROM AUD_ENT000_NOTAS WHERE CODIGO = 1"), QStringList{"K"});

    dialogos.clear();
    dialogos.answerNo();
    janela->Button66->click();
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().first().startsWith(
        QStringLiteral("comandos do lote: 2 linhas já gravadas por uma execução interrompida em ")))
        << dialogos.questions().first().toStdString();
    EXPECT_TRUE(dialogos.questions().first().endsWith(QStringLiteral("recomeçar da linha 3?")))
        << dialogos.questions().first().toStdString();
    EXPECT_EQ(Avisos(), QStringList{"comandos do lote: nenhum comando foi executado"});
    EXPECT_TRUE(Erros().isEmpty());

    dialogos.clear();
    dialogos.answerYes();
    janela->Button66->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().value(0).startsWith(QStringLiteral("erro na linha 3 do script: "))) << Erros().value(0).toStdString();
    EXPECT_TRUE(Erros().value(0).endsWith(QStringLiteral("as linhas até a 2 já estavam gravadas; as seguintes foram desfeitas")))
        << Erros().value(0).toStdString();
}

// Command files read into the batch page: a NUL (a PNG among them) refuses
// the file naming its line, the box keeps what it held and the run finds
// nothing of the file; a file of nothing or of CRs is said and read as
// nothing; a last line without its end (a file that may have been cut) is
// refused as a NUL is; LF CR ends one
// line; a line wider than a window's comes whole, one of megabytes in part,
// read-only, and then neither runs nor is saved.
TEST_F(Saidas, ACommandFileWithANulIsRefusedNamingTheLineAndNothingOfItRuns) {
    const QString arquivo = saida.file(QStringLiteral("comandos.txt"));
    const QByteArray umaSerie = "UPDATE AUD_ENT000_NOTAS SET SERIE = 'N' WHERE CODIGO = 1\r\n";
    const QByteArray longa = "UPDATE AUD_ENT000_NOTAS SET SERIE = 'L' WHERE CODIGO = 1 OR 'x' = '" + QByteArray(5000000, 'x') + "'";
    const QByteArray larga = "UPDATE AUD_ENT000_NOTAS SET SERIE = 'W' WHERE CODIGO = 1 OR 'x' = '" + QByteArray(60000, 'x') + "'";
    // What the box shows of a line it cannot hold: in part, read-only.
    QPlainTextEdit emParte;
    ui::PoeTextoEditavel(&emParte, QString::fromLatin1(longa));
    ASSERT_FALSE(ui::TextoInteiro(&emParte));
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString erro;      // the refusal, when there is one
        QString aviso;     // what is said otherwise
        QString quadro;    // the box's text after it
    };
    const Caso casos[] = {
        {"NUL", umaSerie + QByteArray("UPDATE AUD_ENT000_NOTAS SET SERIE = 'X#' WHERE CODIGO = 2\r\n").replace('#', '\0'),
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, nada foi lido: linha 2: byte NUL na posição 39"),
         QString(), QString()},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR##\x01#").replace('#', '\0'),
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, nada foi lido: linha 3: byte NUL na posição 1"),
         QString(), QString()},
        {"empty", QByteArray(), QString(), QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nada foi lido"),
         QString()},
        {"3000 CRs", QByteArray(3000, '\r'), QString(),
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nada foi lido"), QString()},
        {"last line cut inside a number", umaSerie + "UPDATE AUD_ENT000_NOTAS SET SERIE = 'C' WHERE CODIGO = 1",
         QStringLiteral("arquivo ") + arquivo +
             QStringLiteral(" recusado, nada foi lido: linha 2: última linha sem fim de linha: o arquivo pode estar cortado"),
         QString(), QString()},
        {"LF CR", "UPDATE AUD_ENT000_NOTAS SET SERIE = 'N' WHERE CODIGO = 1\n\rSELECT 1 FROM RDB$DATABASE\n\r", QString(),
         QString(),
         QStringLiteral("UPDATE AUD_ENT000_NOTAS SET SERIE = 'N' WHERE CODIGO = 1\nSELECT 1 FROM RDB$DATABASE")},
        {"a line of 60000 characters", larga + "\r\n", QString(), QString(), QString::fromLatin1(larga)},
        {"a line of 5 MB", longa + "\r\n", QString(), QString(), emParte.toPlainText()},
    };
    AbreDetalhe("1");
    janela->Button63->click();
    const QStringList series = Linhas("SELECT CODIGO, SERIE FROM AUD_ENT000_NOTAS ORDER BY CODIGO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        janela->Memo5->clear();
        dialogos.clear();
        dialogos.answerOpenFile(arquivo);
        janela->Button64->click();
        EXPECT_EQ(Erros(), c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        EXPECT_EQ(Avisos(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
        EXPECT_TRUE(janela->Memo5->toPlainText() == c.quadro) << janela->Memo5->toPlainText().left(200).toStdString();
        if (!c.quadro.isEmpty()) continue;
        // A file not read leaves the run nothing of it.
        dialogos.clear();
        janela->Button66->click();
        EXPECT_EQ(Avisos(), QStringList{"arquivo de texto dos comandos está vazio"});
        EXPECT_EQ(Linhas("SELECT CODIGO, SERIE FROM AUD_ENT000_NOTAS ORDER BY CODIGO"), series);
    }
    // The file shown in part (the last case) and then added to by the page's
    // own table button neither runs nor is saved: the box holds neither the
    // file nor what was added to it.
    janela->ComboBox2->setCurrentText(QStringLiteral("AUD_ENT001_ITENS"));
    janela->BitBtn30->click();
    ASSERT_FALSE(ui::TextoInteiro(janela->Memo5));
    const QString copia = saida.file(QStringLiteral("copia.txt"));
    dialogos.clear();
    dialogos.answerSaveFile(copia);
    janela->Button66->click();
    EXPECT_EQ(Avisos(), QStringList{"a caixa mostra só uma parte do texto lido, somente para leitura: nada foi executado"});
    EXPECT_EQ(Linhas("SELECT CODIGO, SERIE FROM AUD_ENT000_NOTAS ORDER BY CODIGO"), series);
    dialogos.clear();
    janela->Button65->click();
    EXPECT_EQ(Avisos(), QStringList{"a caixa mostra só uma parte do texto lido, somente para leitura: nada foi gravado"});
    EXPECT_FALSE(QFileInfo::exists(copia));
}

// A command file larger than the box edits is shown in part and runs whole,
// every line as read from the file; it is saved whole as well.
TEST_F(Saidas, ACommandFileShownInPartRunsEveryLineReadAndIsSavedWhole) {
    Sql(QStringLiteral("CREATE TABLE GRANDE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
    constexpr int kLinhas = 65000;
    QByteArray bytes;
    for (int i = 1; i <= kLinhas; ++i)
        bytes += "INSERT INTO GRANDE (CODIGO, NOME) VALUES (" + QByteArray::number(i) + ", 'LINHA DO LOTE " +
                 QByteArray::number(i) + "')\r\n";
    ASSERT_GT(bytes.size() - 2 * kLinhas, ui::kCaracteresNaCaixaEditavel) << "the box must show it in part";
    const QString arquivo = saida.file(QStringLiteral("grande.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    AbreDetalhe("1");
    janela->Button63->click();
    dialogos.answerOpenFile(arquivo);
    janela->Button64->click();
    ASSERT_FALSE(ui::TextoInteiro(janela->Memo5));
    EXPECT_TRUE(janela->Memo5->isReadOnly());
    dialogos.clear();
    janela->Button66->click();
    EXPECT_TRUE(dialogos.shown().isEmpty()) << (dialogos.shown().isEmpty() ? "" : dialogos.shown().first().text.toStdString());
    EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(CODIGO), MAX(CODIGO) FROM GRANDE"), QStringList{"65000|1|65000"});
    EXPECT_EQ(Linhas("SELECT NOME FROM GRANDE WHERE CODIGO = 65000"), QStringList{"LINHA DO LOTE 65000"});
    // Saved, the file's lines as read.
    const QString copia = saida.file(QStringLiteral("copia.txt"));
    dialogos.answerSaveFile(copia);
    janela->Button65->click();
    EXPECT_TRUE(LeArquivo(copia) == bytes) << LeArquivo(copia).left(200).toStdString();
}

class Duplicacao : public Saidas {
protected:
    void SetUp() override {
        Saidas::SetUp();
        anteriorIni = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(pasta.file(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
    }
    void TearDown() override {
        IniAplicacao = anteriorIni;
        Saidas::TearDown();
    }
    // Note 1 loaded into the panel, then another row made current.
    void Duplica() {
        Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("1"));
        janela->Button4->click();
        Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("2"));
        janela->Button50->click();
    }
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* anteriorIni = nullptr;
};

TEST_F(Duplicacao, ACopyNeedsTheMaintenanceCodeWithItsMarkAndIsWrittenWhole) {
    AbreLista();
    EXPECT_TRUE(janela->Button50->isHidden());
    // Without a maintenance code nothing can be copied.
    dialogos.answerYes();
    Duplica();
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS"), 4);
    ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), QStringLiteral("Manut#1"));
    // The code alone is not enough.
    dialogos.clear();
    dialogos.answerYes().answerPassword(QStringLiteral("Manut#1"));
    Duplica();
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS"), 4);
    EXPECT_TRUE(dialogos.messages().isEmpty());
    // The code and the mark: the header from the panel, the estimated date
    // as typed, no cash mark, and both items of the panel's note under the
    // new key.
    dialogos.clear();
    dialogos.answerYes().answerPassword(QStringLiteral("Manut#1*"));
    Duplica();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(dialogos.messages(), QStringList{"ok. duplicado"});
    EXPECT_EQ(Linhas("SELECT CODIGO, NUMERO, DESCONTO, DATAENTRADA, DATAENT_CONFIRM, CAIXA, CHAVE_NFE FROM "
                     "AUD_ENT000_NOTAS WHERE CODIGO > 5000"),
              QStringList{"5001|101|12,5|28/12/2023|03/01/2024||35240199888777000166550010000001011000001011"});
    EXPECT_EQ(Linhas("SELECT CODIGO, CODIGONOTA, VALORPRODUTO, IDDET, COD_NO_FORNEC FROM AUD_ENT001_ITENS WHERE "
                     "CODIGONOTA = 5001 ORDER BY CODIGO"),
              (QStringList{"5001|5001|60|1|A1", "5002|5001|40|2|"}));
}

TEST_F(Duplicacao, AFailingItemLeavesNoHalfCopy) {
    ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), QStringLiteral("Manut#1"));
    Sql("CREATE EXCEPTION E_RECUSA 'item recusado'");
    Sql("CREATE TRIGGER T_RECUSA FOR AUD_ENT001_ITENS BEFORE INSERT AS BEGIN "
        "IF (NEW.IDDET = 2) THEN EXCEPTION E_RECUSA; END");
    AbreLista();
    dialogos.answerYes().answerPassword(QStringLiteral("Manut#1*"));
    Duplica();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().value(0).startsWith(QStringLiteral("erro rotina TFrEditaNotaEnt::Button50Click: ")))
        << Erros().value(0).toStdString();
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS"), 4);
    EXPECT_EQ(Conta("AUD_ENT001_ITENS"), 3);
}

}  // namespace
