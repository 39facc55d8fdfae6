// The service-order window offscreen, on copies of the model application and
// audit databases: its frame, the orders already imported asked about and
// skipped in the database the rows go to, the verification page, and the
// main window's launcher.

#include "CaixasDoPrograma.h"
#include "GravacaoAberta.h"
#include "OsFixture.h"
#include "common/EncerraPorSinal.h"
#include "common/IniAplicacao.h"
#include "common/JanelaSobDemanda.h"
#include "app/TFrInicial.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "imports/os/TFrImportaOs.h"
#include "ini/IniFile.h"
#include "text/TextoNaJanela.h"
#include "ui/CloseRequest.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using namespace osteste;

namespace {

class JanelaOs : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos << m + QStringLiteral(" | ") + l.join('\n'); });
        iniAnterior = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(NomeArquivoIniAplicacao());
        IniAplicacao = ini.get();
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        bancoApl = pasta.file(QStringLiteral("APL.GDB"));
        bancoAud = pasta.file(QStringLiteral("AUD.GDB"));
        aplAnterior = dmdbapl;
        apl = std::make_unique<Tdmdbapl>();
        dmdbapl = apl.get();
        apl->db.setParams(Parametros(bancoApl));
        apl->db.Open();
        empAnterior = dmdbemp;
        emp = std::make_unique<Tdmdbemp>();
        dmdbemp = emp.get();
        emp->db.setParams(Parametros(bancoAud));
        emp->db.Open();
        w = std::make_unique<TFrImportaOs>();
        // A file of the test's own, in a folder of its own.
        QDir().mkpath(pasta.file(QStringLiteral("entrada")));
        arquivo = pasta.file(QStringLiteral("entrada/ordens.OS"));
        ASSERT_TRUE(QFile::copy(testsupport::fixturePath(QStringLiteral("os/ordens_principais.OS")), arquivo));
    }
    void TearDown() override {
        w.reset();
        if (emp->db.Connected()) emp->db.Close();
        emp.reset();
        dmdbemp = empAnterior;
        if (apl->db.Connected()) apl->db.Close();
        apl.reset();
        dmdbapl = aplAnterior;
        IniAplicacao = iniAnterior;
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        escopo.reset();
    }
    // The rows of an order table of one database, for the batch the window
    // wrote last.
    QStringList Numeros(const QString& banco, const char* tabela, const char* coluna) {
        return Linhas(banco, QStringLiteral("SELECT %1 FROM %2 WHERE CODIGOIMP = %3 ORDER BY %1")
                                 .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela), w->CodigoImportacao));
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    QStringList relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* iniAnterior = nullptr;
    QString bancoApl, bancoAud, arquivo;
    std::unique_ptr<Tdmdbapl> apl;
    Tdmdbapl* aplAnterior = nullptr;
    std::unique_ptr<Tdmdbemp> emp;
    Tdmdbemp* empAnterior = nullptr;
    std::unique_ptr<TFrImportaOs> w;
};

const QString kPerguntaJaImportadas = QStringLiteral("ORDENS DE SERVIÇOS JÁ IMPORTADAS:\n5001 \nContinua?");

TEST_F(JanelaOs, TheFrameShowsPageOneWithTheHiddenButtonsAndEscCloses) {
    EXPECT_FALSE(w->PageControl1->TabsVisible());
    EXPECT_EQ(w->PageControl1->PageCount(), 7);
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
    for (QPushButton* b : {w->BitBtn19, w->BitBtn1, w->Button1, w->Button3, w->Button5, w->ButtonCancela})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    for (QPushButton* b : {w->Button46, w->BitBtn3, w->BitBtn12, w->Button45, w->BitBtn28, w->BitBtn7})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(w->Button46->text(), QStringLiteral("IMPORTA ORDENS DE SERVIÇOS"));
    EXPECT_EQ(w->CodigosAceitos.size(), 118);
    EXPECT_EQ(w->TituloRegistroOs(QStringLiteral("2399")), QStringLiteral("2391 - roteiro_cargo"));
    w->BitBtn3->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    w->BitBtn17->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);

    w->show();
    ASSERT_TRUE(w->isVisible());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), int(QDialog::Rejected));
}

TEST_F(JanelaOs, AnsweringNoToTheOrdersAlreadyImportedWritesNothing) {
    Executa(bancoApl, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (5001, 900)"));
    dialogos.answerOpenFile(arquivo).answerNo();
    w->Button46->click();
    EXPECT_EQ(dialogos.questions(), QStringList({kPerguntaJaImportadas}));
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("Operação interrompida")}));
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList({"OS_ORDEM_DE_SERVICO_1=1"}));
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(JanelaOs, AFailureWhileCheckingTheOrdersStopsTheImport) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    linhas[6] = "\"2032\",50O2,,\"2011-01-01\",\"2011-12-31\",,";
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    dialogos.answerOpenFile(arquivo);
    w->Button46->click();
    // No question: neither the orders nor the file's details are asked about.
    EXPECT_EQ(dialogos.questions(), QStringList());
    EXPECT_EQ(dialogos.messages(),
              QStringList({QStringLiteral("erro em TFrImportaOs::OrdemDeServicoJaImportada registro [2032\n50O2\n\n"
                                          "2011-01-01\n2011-12-31\n\n] --> SqlValor: o valor '50O2' não é um número")}));
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
}

TEST_F(JanelaOs, AnsweringNoToTheFileDetailsWritesNothing) {
    dialogos.answerOpenFile(arquivo).answerNo();
    w->Button46->click();
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().first().endsWith(QStringLiteral("\n\nimporta este arquivo (") + arquivo + QStringLiteral(")?")))
        << dialogos.questions().first().toStdString();
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
    ASSERT_EQ(relatos.size(), 1);
    EXPECT_TRUE(relatos.first().startsWith(QStringLiteral("detalhes do arquivo a ser importado | ")));
}

TEST_F(JanelaOs, AnsweringYesSkipsTheRowsOfTheOrdersAlreadyImported) {
    Executa(bancoApl, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (5001, 900)"));
    dialogos.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button46->click();
    EXPECT_EQ(dialogos.questions().first(), kPerguntaJaImportadas);
    EXPECT_EQ(w->OsJaImportadas, QStringList({"5001"}));
    ASSERT_TRUE(w->UltimoResumo.Gravada()) << w->UltimoResumo.falha.toStdString();
    // The rows of order 5001 stay out: 2032, 2042, 2252, 2272 on field 1 and
    // the 2172 line whose field 2 is 5001; the 2172 line whose field 1 holds
    // 5001 is written.
    EXPECT_EQ(Numeros(bancoApl, "OS_ORDEM_DE_SERVICO_1", "NUMERO"), QStringList({"5002"}));
    EXPECT_EQ(Numeros(bancoApl, "OS_ORDEM_DE_SERVICO_2", "NUMERO"), QStringList({"5002"}));
    EXPECT_EQ(Numeros(bancoApl, "OS_CONTRIB_INSCRITO_2", "INSCRICAO"), QStringList({"5001"}));
    EXPECT_EQ(Numeros(bancoApl, "OS_AUDITOR_1", "OS"), QStringList());
    EXPECT_EQ(Numeros(bancoApl, "OS_CONTRIB_OS", "OS"), QStringList());
    EXPECT_EQ(Numeros(bancoApl, "OS_AUDITOR_2", "OS"), QStringList({"5002"}));
    EXPECT_EQ(w->UltimoResumo.linhasPuladas, 5);
    EXPECT_EQ(w->UltimoResumo.ordensPuladas, QStringList({"5001"}));
    EXPECT_TRUE(w->Memo1->toPlainText().contains(QStringLiteral("ordens puladas: 1 (5001)")));
    EXPECT_EQ(w->ListBox1->count(), 7);
    EXPECT_EQ(w->ListBox1->item(6)->text(), QStringLiteral("{2171,inscricao,numero_os}"));
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("operação concluída"));
    // The folder of the file, with its separator, for the next choice.
    EXPECT_EQ(ini->ReadString(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_OS"), QString()),
              QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()) + QDir::separator());
    // The log under the program folder.
    EXPECT_TRUE(w->UltimoResumo.arquivoLog.startsWith(QDir(programa.path()).filePath(QStringLiteral("LOG_IMPORTA_OS"))))
        << w->UltimoResumo.arquivoLog.toStdString();
    EXPECT_TRUE(QFileInfo::exists(w->UltimoResumo.arquivoLog));
    // Nothing went to the audit database.
    EXPECT_EQ(TabelasComLinhas(bancoAud), QStringList());
}

// Every order of the file already there: no batch row, nothing stored, and
// the import says there was nothing to import instead of "operação concluída".
TEST_F(JanelaOs, AFileWhoseEveryOrderWasImportedStoresNothingAndSaysSo) {
    Executa(bancoApl, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (5001, 900)"));
    Executa(bancoApl, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (5002, 900)"));
    const QStringList antes = TabelasComLinhas(bancoApl);
    dialogos.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button46->click();
    EXPECT_EQ(w->OsJaImportadas, QStringList({"5001", "5002"}));
    EXPECT_FALSE(w->UltimoResumo.Gravada());
    EXPECT_EQ(w->UltimoResumo.codigoLote, 0);
    EXPECT_EQ(TabelasComLinhas(bancoApl), antes);
    EXPECT_EQ(dialogos.messages().last(),
              QStringLiteral("nada a importar: as ordens de serviço do arquivo já foram importadas: 2 (5001, 5002)"));
    EXPECT_FALSE(dialogos.messages().contains(QStringLiteral("operação concluída")));
}

// A text with characters the store lacks goes in with "?", and the window's
// summary names its line, column and characters; the same file chosen again
// is said to be imported already.
TEST_F(JanelaOs, ATextTheStoreCannotHoldIsStoredWithQuestionMarksAndTheSummarySaysWhere) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_EQ(linhas.size(), 44);
    linhas[2] = QStringLiteral("\"2022\",1,\"FISCALIZAÇÃO Ω≥ \U0001F600\",1,5").toUtf8();
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    dialogos.answerOpenFile(arquivo).answerYes();
    w->Button46->click();
    ASSERT_TRUE(w->UltimoResumo.Gravada()) << w->UltimoResumo.Linhas().join('\n').toStdString();
    EXPECT_EQ(Linhas(bancoApl, QStringLiteral("SELECT DESCRICAO FROM OS_TIPO_ACAO_FISCAL")),
              QStringList{QStringLiteral("FISCALIZAÇÃO ?? ?")});
    const QString memo = w->Memo1->toPlainText();
    EXPECT_TRUE(memo.contains(QStringLiteral("ordens.OS: caracteres que o banco de dados não guarda, gravados como \"?\":\n"
                                             "  linha 3, campo DESCRICAO: \"Ω\", \"≥\", \"\U0001F600\" gravados como \"?\"")))
        << memo.toStdString();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("operação concluída"));

    const QStringList antes = TabelasComLinhas(bancoApl);
    dialogos.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button46->click();
    EXPECT_EQ(dialogos.questions().value(1).toStdString(),
              QStringLiteral("ORDENS DE SERVIÇOS JÁ IMPORTADAS:\n5001\n5002 \nContinua?").toStdString());
    EXPECT_TRUE(w->UltimoResumo.nadaAImportar) << w->UltimoResumo.Linhas().join('\n').toStdString();
    EXPECT_EQ(TabelasComLinhas(bancoApl), antes);
    EXPECT_EQ(dialogos.messages().last(),
              QStringLiteral("nada a importar: as ordens de serviço do arquivo já foram importadas: 2 (5001, 5002)"));
}

TEST_F(JanelaOs, TheAuditModeChecksAndWritesTheAuditDatabase) {
    // 5001 is in the audit database; 5002 only in the application database,
    // which the audit mode does not consult.
    Executa(bancoAud, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (5001, 900)"));
    Executa(bancoApl, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (5002, 900)"));
    w->DefineModo(2);
    EXPECT_FALSE(w->ModoAplicacao());
    dialogos.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button46->click();
    EXPECT_EQ(dialogos.questions().first(), kPerguntaJaImportadas);
    ASSERT_TRUE(w->UltimoResumo.Gravada()) << w->UltimoResumo.falha.toStdString();
    EXPECT_EQ(Numeros(bancoAud, "OS_ORDEM_DE_SERVICO_1", "NUMERO"), QStringList({"5002"}));
    EXPECT_EQ(Numeros(bancoAud, "OS_CONTRIB_INSCRITO_2", "INSCRICAO"), QStringList({"5001"}));
    EXPECT_EQ(Valor(bancoAud, "SELECT DESCRICAO FROM OS_CADIMPORTA"), QStringLiteral("os importada"));
    // The application database keeps only its own row.
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList({"OS_ORDEM_DE_SERVICO_1=1"}));
    QStringList tabelas;
    w->ListaTabelasOs(tabelas);
    EXPECT_TRUE(tabelas.contains(QStringLiteral("OS_CADIMPORTA")));
}

// The cleanup a killed run left owed is said in the wait window, whose
// "Cancela", in front, is then the only one: the page's own stays hidden
// until the wait window goes. Pressed, it stops the run, which writes
// nothing and says so.
TEST_F(JanelaOs, DuringTheCleanupTheWaitWindowsCancelaIsTheOnlyOneAndStopsTheRun) {
    testsupport::MarcaImportacaoMorta(Parametros(bancoApl), QStringLiteral("OS"));
    TFrAguarde aguarde;
    TFrAguarde* aguardeAnterior = FrAguarde;
    FrAguarde = &aguarde;
    int propriaVisivel = -1;
    QTimer botao;
    botao.setInterval(0);
    QObject::connect(&botao, &QTimer::timeout, [&] {
        if (!aguarde.ButtonCancela->isVisible()) return;
        botao.stop();
        propriaVisivel = w->ButtonCancela->isVisible();
        aguarde.ButtonCancela->click();
    });
    botao.start();
    w->show();
    dialogos.answerOpenFile(arquivo).answerYes();
    w->Button46->click();
    botao.stop();
    FrAguarde = aguardeAnterior;
    EXPECT_EQ(propriaVisivel, 0) << "two Cancela at once, or none offered by the wait window";
    EXPECT_FALSE(aguarde.isVisible());
    EXPECT_FALSE(w->ButtonCancela->isVisible());
    EXPECT_TRUE(w->UltimoResumo.interrompida);
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("importação cancelada: nada foi gravado")}));
    w->hide();
}

TEST_F(JanelaOs, TheCancelButtonOfARunningImportLeavesNothing) {
    bool cancelaVisivel = false;
    w->AoIniciarImportacao = [&](ImportacaoOs& imp) {
        imp.AoLerLinha = [&](int linha) {
            if (linha != 10) return;
            // The user presses "Cancela" while the import runs in its thread.
            QMetaObject::invokeMethod(
                w.get(),
                [&] {
                    cancelaVisivel = w->ButtonCancela->isVisible();
                    w->ButtonCancela->click();
                },
                Qt::BlockingQueuedConnection);
        };
    };
    w->show();
    dialogos.answerOpenFile(arquivo).answerYes();
    w->Button46->click();
    w->AoIniciarImportacao = nullptr;
    EXPECT_TRUE(cancelaVisivel);
    EXPECT_FALSE(w->ButtonCancela->isVisible());
    EXPECT_TRUE(w->UltimoResumo.interrompida);
    EXPECT_EQ(w->UltimoResumo.linhasLidas, 10);
    EXPECT_EQ(w->CodigoImportacao, QStringLiteral("1"));
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
    // Nothing written is not reported as done.
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("importação cancelada: nada foi gravado")}));
    // The headers read before the cancel are listed.
    EXPECT_EQ(w->ListBox1->count(), 4);
    w->hide();
}

TEST_F(JanelaOs, AFailingLineIsShownWithItsFieldsAndNothingIsWritten) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    linhas[24] = "\"2042\",5003,1,\"05/03/2012\",\"2011-01-01\",\"2011-12-31\"";
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    dialogos.answerOpenFile(arquivo).answerYes();
    w->Button46->click();
    ASSERT_EQ(relatos.size(), 2);
    EXPECT_EQ(relatos[1], QStringLiteral("erro em TFrImportaOs::ImportaOsPrincipais registro \n[") + w->UltimoResumo.falha +
                              QStringLiteral("] | 2042\n5003\n1\n05/03/2012\n2011-01-01\n2011-12-31"));
    EXPECT_EQ(w->CamposRegistro, QStringList({"2042", "5003", "1", "05/03/2012", "2011-01-01", "2011-12-31"}));
    EXPECT_EQ(dialogos.messages(), QStringList());
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
    EXPECT_TRUE(w->Memo1->toPlainText().startsWith(QStringLiteral("importação interrompida na linha 25: nada foi gravado")));
}

// A taxpayer line of an order cut after a field of five million bytes
// (another file's text among the orders): the check of the file's details stops at it, and
// the program's own box comes up at once, naming the line cut with its
// length said; nothing is written.
TEST_F(JanelaOs, ALineOfMegabytesIsNamedCutInABoxThatComesUpAtOnce) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_TRUE(linhas.at(19).startsWith("\"2172\",290000001,5001,"));
    linhas[19] = "\"2172\",290000001,5001," + QByteArray(5000000, 'z');
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    testsupport::CaixasDoPrograma caixas(arquivo);
    ui::DialogsScope outras(caixas);
    w->Button46->click();
    ASSERT_EQ(caixas.caixas.size(), 1);
    const auto& c = caixas.caixas.first();
    ASSERT_GE(c.ms, 0) << "the box came up";
    EXPECT_LT(c.ms, 1000) << "the box came up after " << c.ms << " ms";
    EXPECT_TRUE(c.texto.startsWith(QStringLiteral("erro em TFrImportaOs::VerificaDadosArquivoOs registro [\"2172\",290000001,5001,") +
                                   QString(78, QLatin1Char('z')) + QStringLiteral("… (5000022 caracteres)] --> ")))
        << c.texto.left(300).toStdString();
    EXPECT_LT(c.texto.size(), 1000) << c.texto.mid(150, 200).toStdString() << " ... " << c.texto.right(200).toStdString();
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
}

// A line failing on a field of five million bytes: the window's report of
// the failure shows the fields cut to a readable width, and keeps them whole
// for the record's examination.
TEST_F(JanelaOs, AFailureOnAFieldOfMegabytesShowsTheFieldsCut) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    linhas[24] = "\"2042\",5003,1,\"" + QByteArray(5000000, '7') + "\",\"2011-01-01\",\"2011-12-31\"";
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    dialogos.answerOpenFile(arquivo).answerYes();
    w->Button46->click();
    ASSERT_EQ(relatos.size(), 2);
    EXPECT_TRUE(relatos[1].endsWith(QStringLiteral("] | 2042\n5003\n1\n") + QString(100, QLatin1Char('7')) +
                                    QStringLiteral("… (5000000 caracteres)\n2011-01-01\n2011-12-31")))
        << relatos[1].right(300).toStdString();
    EXPECT_LT(relatos[1].size(), 2000);
    EXPECT_EQ(w->CamposRegistro.value(3).size(), 5000000);
    EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
}

TEST_F(JanelaOs, TheHiddenFullImportAsksFirstAndRunsItsOwnCheck) {
    // An order of the file already imported: the full import asks about it
    // itself, whatever the last main import left.
    Executa(bancoApl, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (6001, 900)"));
    w->OsJaImportadas = QStringList({"9999"});
    const QString todos = pasta.file(QStringLiteral("entrada/todos.OS"));
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath(QStringLiteral("os/um_por_gravador.OS")), todos));
    dialogos.answerYes().answerOpenFile(todos).answerYes();
    w->BitBtn19->click();
    EXPECT_EQ(dialogos.questions(),
              QStringList({QStringLiteral("esta operação ainda não está definitivamente concluída. Quer prosseguir assim "
                                          "mesmo?"),
                           QStringLiteral("ORDENS DE SERVIÇOS JÁ IMPORTADAS:\n6001 \nContinua?")}));
    ASSERT_TRUE(w->UltimoResumo.Gravada()) << w->UltimoResumo.falha.toStdString();
    // Rows of the full import only; those of order 6001 skipped.
    EXPECT_EQ(Numeros(bancoApl, "OS_FERIADOS", "DATA_FERIADO"), QStringList({"25/12/2013"}));
    EXPECT_EQ(Numeros(bancoApl, "OS_SUGESTAO_FISCAL", "CODIGO"), QStringList({"51"}));
    EXPECT_EQ(Numeros(bancoApl, "OS_UNIDADESERVICO", "CODIGO"), QStringList());
    EXPECT_EQ(Numeros(bancoApl, "OS_ORDEM_DE_SERVICO_1", "NUMERO"), QStringList());
    // Every heading is listed by the full import: this file has none but
    // its header.
    EXPECT_EQ(w->ListBox1->count(), 1);
    // The folder setting is the main import's alone.
    EXPECT_EQ(ini->ReadString(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_OS"), QStringLiteral("<nenhum>")),
              QStringLiteral("<nenhum>"));
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("operação concluída"));
}

TEST_F(JanelaOs, TheStatusBarNamesTheDatabaseOfTheMode) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        // Execute shows the window modally: closed as soon as it shows.
        QTimer::singleShot(0, w.get(), [this] { w->reject(); });
        w->PageControl1->setActivePage(w->TabSheet6);
        w->Execute(modo);
        EXPECT_EQ(w->Modo, modo);
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
        EXPECT_TRUE(w->StatusBar1->currentMessage().endsWith(modo == 1 ? bancoApl : bancoAud))
            << w->StatusBar1->currentMessage().toStdString();
        // The databases the calling window had open stay open.
        EXPECT_TRUE(apl->db.Connected());
        EXPECT_TRUE(emp->db.Connected());
    }
}

TEST_F(JanelaOs, TheVerificationPageShowsSummaryAndDetailOfTheChosenFile) {
    const QString verificacao = testsupport::fixturePath(QStringLiteral("os/verificacao.OS"));
    w->resize(1100, 640);
    w->show();
    QTest::qWaitForWindowExposed(w.get());
    const QString telas = QDir(testsupport::pagesForReview()).filePath(QStringLiteral("importa_os"));
    QDir().mkpath(telas);
    // No order of the file is imported yet: one question, the file's details.
    dialogos.answerOpenFile(arquivo).answerYes();
    w->Button46->click();
    EXPECT_TRUE(w->grab().save(QDir(telas).filePath(QStringLiteral("pagina1.png"))));

    w->BitBtn3->click();
    dialogos.answerOpenFile(verificacao);
    w->BitBtn22->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    EXPECT_EQ(w->Label1->text(), verificacao);
    const QStringList resumo = w->MemoResumido->toPlainText().split('\n');
    ASSERT_EQ(resumo.size(), 14);
    EXPECT_EQ(resumo[9], QStringLiteral("5001  '03/15/2012'  '01/01/2011'  NULL   1  0"));
    EXPECT_EQ(resumo[13], QStringLiteral("5001  11.222.333/0001-81  290.000.001  EMPRESA A"));
    const QStringList detalhe = w->MemoDetalhado->toPlainText().split('\n');
    ASSERT_FALSE(detalhe.isEmpty());
    EXPECT_EQ(detalhe.last(), QStringLiteral("4 registros captados"));
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("operação concluída"));
    EXPECT_TRUE(w->grab().save(QDir(telas).filePath(QStringLiteral("pagina6.png"))));
    w->hide();
}

// A file without a line holding text is said to have none, in place of
// "operação concluída", and the page stays on the file checked before.
TEST_F(JanelaOs, TheVerificationOfAFileWithoutALineSaysSoAndKeepsTheFileCheckedBefore) {
    const QString verificacao = testsupport::fixturePath(QStringLiteral("os/verificacao.OS"));
    dialogos.answerOpenFile(verificacao);
    w->BitBtn22->click();
    ASSERT_EQ(w->Label1->text(), verificacao);
    const QString resumo = w->MemoResumido->toPlainText();
    ASSERT_FALSE(resumo.isEmpty());
    const QString vazio = QDir(programa.path()).filePath(QStringLiteral("vazio.OS"));
    const struct {
        const char* nome;
        QByteArray conteudo;
    } casos[] = {{"empty", QByteArray()}, {"3000 CRs", QByteArray(3000, '\r')}, {"blank lines", " \r\n\t\r\n\r\n"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(vazio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        dialogos.clear();
        dialogos.answerOpenFile(vazio);
        w->BitBtn22->click();
        EXPECT_EQ(dialogos.messages(),
                  QStringList{QStringLiteral("arquivo [") + vazio + QStringLiteral("] sem nenhuma linha com texto: nada a verificar")});
        EXPECT_EQ(w->Label1->text(), verificacao);
        EXPECT_EQ(w->MemoResumido->toPlainText(), resumo);
    }
}

// The verification page of a file with a field of 5 MB, or of more lines
// than a window lays out, shows the long line cut with its length and the
// first lines and the last with the count of the rest between them.
TEST_F(JanelaOs, TheVerificationPageOfAHugeFileShowsItCut) {
    const QString verificacao = pasta.file(QStringLiteral("grande.OS"));
    const QList<QByteArray> base = LinhasFixture(QStringLiteral("verificacao.OS"));
    ASSERT_EQ(base.at(5), "\"2172\",290000001,5001,\"11222333000181\",\"EMPRESA A\"");
    struct Caso {
        const char* nome;
        QList<QByteArray> linhas;
        QString fimResumo;   // the summary's last line; empty: shown in part by lines
        QString fimDetalhe;  // the detail's last line
        qsizetype linhasResumo, linhasDetalhe;  // the lines of each, shown or counted
    };
    // The lines of the detail of the file as it is.
    ASSERT_TRUE(GravaArquivo(verificacao, base));
    dialogos.answerOpenFile(verificacao);
    w->BitBtn22->click();
    const qsizetype detalheBase = w->MemoDetalhado->toPlainText().count('\n') + 1;
    QList<QByteArray> campoEnorme = base;
    campoEnorme[5] = "\"2172\",290000001,5001,\"11222333000181\",\"" + QByteArray(5000000, 'z') + "\"";
    QList<QByteArray> muitas = base;
    for (int i = 0; i < 6000; ++i) muitas.insert(3, "\"2032\",5003,\"2012-03-15\",\"2011-01-01\",,1,0");
    const Caso casos[] = {
        {"a field of 5 MB", campoEnorme,
         (QStringLiteral("5001  11.222.333/0001-81  290.000.001  ") + QString(5000000, QLatin1Char('z'))).left(2000) +
             QStringLiteral("… (5000039 caracteres)"),
         QStringLiteral("4 registros captados"), 14, detalheBase},
        {"6,000 lines more", muitas, {}, {}, 14 + 6000, detalheBase + 6000},
    };
    // The lines shown and those the line between them says were left out.
    const auto linhasDitas = [](const QString& t) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8("\n… \\(mais (\\d+) linhas\\)\n")).match(t);
        return t.count('\n') + 1 + (m.hasMatch() ? m.captured(1).toLongLong() - 1 : 0);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(GravaArquivo(verificacao, c.linhas));
        dialogos.clear();
        dialogos.answerOpenFile(verificacao);
        w->BitBtn22->click();
        EXPECT_EQ(dialogos.messages().last(), QStringLiteral("operação concluída"));
        const QString resumo = w->MemoResumido->toPlainText();
        const QString detalhe = w->MemoDetalhado->toPlainText();
        for (const QString& t : {resumo, detalhe})
            EXPECT_LE(t.size(), text::kCaracteresNaJanela + 2 * text::kLarguraDaLinhaNaJanela + 80);
        if (!c.fimResumo.isEmpty()) {
            EXPECT_EQ(resumo.section('\n', -1), c.fimResumo);
            EXPECT_EQ(detalhe.section('\n', -1), c.fimDetalhe);
        } else {
            for (const QString& t : {resumo, detalhe}) {
                EXPECT_TRUE(t.contains(QString::fromUtf8("\n… (mais "))) << t.right(80).toStdString();
                EXPECT_FALSE(t.section('\n', -1).startsWith(QString::fromUtf8("… (mais "))) << "the last lines kept";
            }
        }
        EXPECT_EQ(linhasDitas(resumo), c.linhasResumo);
        EXPECT_EQ(linhasDitas(detalhe), c.linhasDetalhe);
    }
}

TEST_F(JanelaOs, TheWritersOfTheWindowEachWriteTheirOwnTable) {
    struct Caso {
        void (TFrImportaOs::*metodo)(const QStringList&);
        QStringList campos;
        const char* tabela;
    };
    const QStringList longo = QStringList{"x"} + QStringList(26, QStringLiteral("1"));
    const Caso casos[] = {
        {&TFrImportaOs::AtribuiTipoAcaoFiscal, longo, "OS_TIPO_ACAO_FISCAL"},
        {&TFrImportaOs::AtribuiOrdemDeServico1, {"x", "1", "2012-01-01", "", "", "1", "1"}, "OS_ORDEM_DE_SERVICO_1"},
        {&TFrImportaOs::AtribuiOrdemDeServico2, {"x", "1", "1", "2012-01-01", "", ""}, "OS_ORDEM_DE_SERVICO_2"},
        {&TFrImportaOs::AtribuiUnidadeServico, longo, "OS_UNIDADESERVICO"},
        {&TFrImportaOs::AtribuiDataFeriado, {"x", "2012-01-01"}, "OS_FERIADOS"},
        {&TFrImportaOs::AtribuiSugestaoFiscal, longo, "OS_SUGESTAO_FISCAL"},
        {&TFrImportaOs::AtribuiServidor_1, longo, "OS_SERVIDOR_1"},
        {&TFrImportaOs::AtribuiSegmentoEconomico, longo, "OS_SEGMENTO_ECONOMICO"},
        {&TFrImportaOs::AtribuiAtividadeEconomica, longo, "OS_ATIVIDADE_ECONOMICA"},
        {&TFrImportaOs::AtribuiCondicaoContrib, longo, "OS_CONDICAO_CONTRIB"},
        {&TFrImportaOs::AtribuiContribInscrito1, longo, "OS_CONTRIB_INSCRITO_1"},
        {&TFrImportaOs::AtribuiContribInscrito2, longo, "OS_CONTRIB_INSCRITO_2"},
        {&TFrImportaOs::AtribuiInfracaoGrupo, longo, "OS_INFRACAO_01_GRUPO"},
        {&TFrImportaOs::AtribuiInfracaoSubGrupo, longo, "OS_INFRACAO_02_SUBGRUPO"},
        {&TFrImportaOs::AtribuiGrupoRoteiroAud, longo, "OS_ROTEIRO_GRUPO_AUD"},
        {&TFrImportaOs::AtribuiRoteiroAud, longo, "OS_ROTEIRO_ITEM_AUD"},
        {&TFrImportaOs::AtribuiGrupoCalculo, longo, "OS_GRUPO_CALCULO"},
        {&TFrImportaOs::AtribuiOsAuditor1, longo, "OS_AUDITOR_1"},
        {&TFrImportaOs::AtribuiOsAuditor2, longo, "OS_AUDITOR_2"},
        {&TFrImportaOs::ContribOs, longo, "OS_CONTRIB_OS"},
        {&TFrImportaOs::ContribOsRotSugerido, longo, "OS_CONTRIB_OS_ROT_SUGERIDO"},
        {&TFrImportaOs::Unidade, longo, "OS_UNIDADE"},
        {&TFrImportaOs::AcaoFiscalSubTipo, longo, "OS_ACAOFISCAL_SUBTIPO"},
        {&TFrImportaOs::JustificativaRoteiro, longo, "OS_JUSTIFICA_ROTEIRO"},
        {&TFrImportaOs::UnidadeFederacao, longo, "OS_UF"},
        {&TFrImportaOs::Municipios, longo, "OS_MUNICIPIOS"},
        {&TFrImportaOs::Bairros, longo, "OS_BAIRROS"},
        {&TFrImportaOs::GrupoLocalizacao, longo, "OS_LOCALIZACAO_GRUPOS"},
        {&TFrImportaOs::ItemLocalizacao, longo, "OS_LOCALIZACAO_ITENS"},
        {&TFrImportaOs::RoteiroCargo, longo, "OS_ROTEIRO_CARGOS"},
    };
    // Without an import to write into, a writer says so.
    try {
        w->AtribuiTipoAcaoFiscal(longo);
        ADD_FAILURE() << "no failure";
    } catch (const ErroArquivoOs& e) {
        EXPECT_EQ(e.message(), QStringLiteral("erro em TFrImportaOs::AtribuiTipoAcaoFiscal --> nenhuma importação em andamento"));
    }
    SinkMemoriaOs sink;
    w->DestinoRegistros = &sink;
    w->CodigoImportacao = QStringLiteral("12");
    for (const Caso& c : casos) {
        sink.linhas.clear();
        (w.get()->*c.metodo)(c.campos);
        ASSERT_EQ(sink.linhas.size(), 1u) << c.tabela;
        EXPECT_EQ(sink.linhas[0].tabela, QString::fromLatin1(c.tabela));
        EXPECT_EQ(sink.linhas[0].valores.front(), fb::Value(fb::Value::Storage(int64_t(12)))) << c.tabela;
    }
    w->DestinoRegistros = nullptr;
}

TEST_F(JanelaOs, TheMainWindowsServiceOrderButtonOpensTheWindowInTheApplicationMode) {
    TFrInicial inicial;
    inicial.show();
    ASSERT_TRUE(inicial.ButtonOrdensServico->isEnabled());
    TFrImportaOs& janela = JanelaSobDemanda(FrImportaOs);
    janela.DefineModo(2);
    janela.PageControl1->setActivePage(janela.TabSheet6);
    bool vista = false;
    int modo = 0;
    QWidget* pagina = nullptr;
    QTimer fechador;
    fechador.setInterval(5);
    QObject::connect(&fechador, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<TFrImportaOs*>(QApplication::activeModalWidget())) {
            vista = true;
            modo = m->Modo;
            pagina = m->PageControl1->ActivePage();
            m->reject();
        }
    });
    fechador.start();
    inicial.ButtonOrdensServico->click();
    fechador.stop();
    EXPECT_TRUE(vista);
    EXPECT_EQ(modo, 1);
    EXPECT_EQ(pagina, janela.TabSheet1);
    delete FrImportaOs;
    EXPECT_EQ(FrImportaOs, nullptr);
}

}  // namespace

// The texts of the wait window each time it is shown.
struct VigiaExibicao : QObject {
    QStringList textos;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* a = qobject_cast<TFrAguarde*>(o)) textos << a->Memo1->toPlainText();
        return false;
    }
};

// The scripted answers, each question noted with whether it was asked on
// the window's thread.
struct DialogosDaLinha : ui::ScriptedDialogs {
    QList<bool> naPrincipal;
    bool Question(const QString& text, const QString& title) override {
        naPrincipal << (QThread::currentThread() == QCoreApplication::instance()->thread());
        return ScriptedDialogs::Question(text, title);
    }
};

// While a row waits for another connection's order stored and not
// committed, the wait window names the holder and offers its "Cancela",
// which sets the run's stop flag (the flag that stops a waiting statement
// on the spot, not at its try's end: the run's question between two tries
// is left to say go on, so that only the flag can stop it), as the
// program's close asked from outside (SIGTERM) does; asked after its wait,
// on the window's thread, "não" stops it naming the holder. Esc takes the
// window down and the next try brings it back with its "Cancela". Nothing
// is stored.
TEST_F(JanelaOs, WhileARowWaitsForAnotherProgramsOpenWriteTheWaitWindowNamesTheHolderAndTheRunStopsWhenTheUserSays) {
    CriaChavesDoPrograma(bancoApl);
    const QString holder = QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                           QStringLiteral(", processo ") + QString::number(QCoreApplication::applicationPid()) +
                           QStringLiteral(", usuário SYSDBA, nesta máquina");
    const QString espera =
        QStringLiteral("outro programa gravou em OS_ORDEM_DE_SERVICO_1 e ainda não terminou: ") + holder;
    DialogosDaLinha dialogos;
    const ui::DialogsScope escopoDaLinha(dialogos);
    enum class Como { Cancela, Sinal, Pergunta, Esc };
    for (const Como como : {Como::Cancela, Como::Sinal, Como::Pergunta, Como::Esc}) {
        const bool pelaPergunta = como == Como::Pergunta;
        SCOPED_TRACE(como == Como::Cancela ? "Cancela"
                     : como == Como::Sinal ? "SIGTERM"
                     : como == Como::Esc   ? "Esc, then Cancela"
                                           : "answered no");
        testsupport::GravacaoPorConfirmar gravacao(Parametros(bancoApl), false, QString());
        ASSERT_TRUE(gravacao.Abre(QStringLiteral(
            "EXECUTE BLOCK AS BEGIN INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (-1, 'digitada'); "
            "INSERT INTO OS_ORDEM_DE_SERVICO_1 (CODIGOIMP, NUMERO) VALUES (-1, 5002); END")));
        TFrAguarde aguarde;
        TFrAguarde* aguardeAnterior = FrAguarde;
        FrAguarde = &aguarde;
        VigiaExibicao vistas;
        aguarde.installEventFilter(&vistas);
        bool clicado = false;
        // Esc pressed, and the stop on the screen again after it.
        bool esc = false, voltou = false;
        QTimer botao;
        botao.setInterval(10);
        QObject::connect(&botao, &QTimer::timeout, [&] {
            if (!aguarde.isVisible() || !aguarde.ButtonCancela->isVisible()) return;
            if (como == Como::Esc && !esc) {
                esc = true;
                QTest::keyClick(&aguarde, Qt::Key_Escape);
                return;
            }
            voltou = esc;
            botao.stop();
            if (pelaPergunta) return;
            clicado = true;
            if (como == Como::Sinal)
                EncerraPorSinal(SIGTERM, [] {});
            else
                aguarde.ButtonCancela->click();
        });
        w->AoIniciarImportacao = [&](ImportacaoOs& imp) {
            imp.EsperaOutroPrograma.SegundosAtePergunta = pelaPergunta ? 1 : 60;
            if (como == Como::Cancela || como == Como::Sinal) imp.EsperaOutroPrograma.Continua = [] { return true; };
        };
        botao.start();
        w->show();
        dialogos.answerOpenFile(arquivo).answerYes();
        if (pelaPergunta) dialogos.answerNo();
        relatos.clear();
        w->Button46->click();
        botao.stop();
        ui::ClearCloseRequest();
        w->AoIniciarImportacao = nullptr;
        FrAguarde = aguardeAnterior;
        // Shown once (again after its Esc), naming the holder, and taken down.
        EXPECT_EQ(vistas.textos, QStringList(como == Como::Esc ? 2 : 1, QStringLiteral("aguardando: ") + espera));
        if (como == Como::Esc) EXPECT_TRUE(voltou) << "no stop on the screen after Esc";
        EXPECT_FALSE(aguarde.isVisible());
        EXPECT_FALSE(w->UltimoResumo.Gravada());
        if (pelaPergunta) {
            ASSERT_EQ(dialogos.questions().size(), 2) << dialogos.questions().join('\n').toStdString();
            // The run's question too is asked on the window's thread.
            EXPECT_EQ(dialogos.naPrincipal, QList<bool>({true, true}));
            // Asked at the first try ending a second or more after the wait
            // began: a try's second ends on the engine's own tick, later on a
            // busy machine.
            const QRegularExpressionMatch segundos =
                QRegularExpression(QRegularExpression::escape(espera) +
                                   QStringLiteral("\n\na gravação espera por ele há (\\d+) s; "))
                    .match(dialogos.questions().at(1));
            ASSERT_TRUE(segundos.hasMatch()) << dialogos.questions().at(1).toStdString();
            EXPECT_GE(segundos.captured(1).toInt(), 1) << dialogos.questions().at(1).toStdString();
            EXPECT_LE(segundos.captured(1).toInt(), 3) << dialogos.questions().at(1).toStdString();
            EXPECT_EQ(w->UltimoResumo.falha,
                      QStringLiteral("erro em TFrImportaOs::AtribuiOrdemDeServico1 --> gravação interrompida: ") + espera);
            ASSERT_FALSE(relatos.isEmpty());
            EXPECT_TRUE(relatos.last().contains(holder)) << relatos.last().toStdString();
        } else {
            EXPECT_TRUE(clicado) << "no Cancela offered while the row waited";
            EXPECT_TRUE(w->UltimoResumo.interrompida) << w->UltimoResumo.Linhas().join('\n').toStdString();
            if (como != Como::Sinal)
                EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("importação cancelada: nada foi gravado")}));
        }
        gravacao.Termina(false);
        EXPECT_EQ(TabelasComLinhas(bancoApl), QStringList());
        dialogos.clear();
        dialogos.naPrincipal.clear();
        w->hide();
    }
}

// Not a test of its own: another program importing a file, started by the
// test below and killed while it imports.
TEST(OsJanelaOutroPrograma, DISABLED_ImportaUmArquivo) {
    ASSERT_FALSE(testsupport::OutroBanco().isEmpty());
    ImportaComoOutroPrograma();
}

// A program killed in the middle of an import leaves its rows for the
// engine to clean up: the window's next import says in the wait window that
// it cleans up what that run left, does so before its own work, stores the
// file once and names the earlier run in its summary. An import after one
// that ended says nothing of the kind.
TEST_F(JanelaOs, AnImportAfterAKilledOneCleansUpFirstAndSaysSoInTheWaitWindow) {
    testsupport::OutrosProgramas d{QStringLiteral("OsJanelaOutroPrograma.DISABLED_ImportaUmArquivo")};
    PRECISA_DO_SERVIDOR(d);
    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), QStringLiteral("APL.GDB")));
    const QString noServidor = d.NoServidor(d.Arquivo(QStringLiteral("APL.GDB")));
    const QString ordens = d.Arquivo(QStringLiteral("ordens.OS"));
    ASSERT_TRUE(QFile::copy(arquivo, ordens));

    QProcess& morto = d.Inicia(QStringLiteral("morto"), noServidor, ordens, 30);
    ASSERT_TRUE(d.Parado(QStringLiteral("morto"))) << morto.readAll().toStdString();
    const qint64 pid = morto.processId();
    morto.kill();
    ASSERT_TRUE(morto.waitForFinished(30000));
    fb::ConnectParams servidor = Parametros(noServidor);
    servidor.password = testsupport::serverPassword();
    // The server lets the dead program's connections go.
    for (int i = 0; i < 300 && testsupport::ValorDoArquivo(servidor, QStringLiteral(
                                                               "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE "
                                                               "MON$REMOTE_PID = %1")
                                                               .arg(pid)) != QStringLiteral("0");
         ++i)
        QThread::msleep(100);
    // Everything the file's tables hold is read through the server that
    // holds the file.
    const auto linhasDe = [&servidor](const char* tabela) {
        return testsupport::ValorDoArquivo(servidor, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    };
    EXPECT_EQ(linhasDe("OS_ORDEM_DE_SERVICO_1"), QStringLiteral("0"));

    apl->db.Close();
    apl->db.setParams(servidor);
    apl->db.Open();
    TFrAguarde aguarde;
    TFrAguarde* aguardeAnterior = FrAguarde;
    FrAguarde = &aguarde;
    // What the wait window says each time it comes up, and whether it is
    // still up when the run reads the file's first line.
    VigiaExibicao vistas;
    aguarde.installEventFilter(&vistas);
    QStringList naPrimeiraLinha;
    w->AoIniciarImportacao = [&](ImportacaoOs& imp) {
        imp.AoLerLinha = [&](int linha) {
            if (linha != 1) return;
            QMetaObject::invokeMethod(
                w.get(), [&] { naPrimeiraLinha << (aguarde.isVisible() ? QStringLiteral("visível") : QStringLiteral("escondida")); },
                Qt::BlockingQueuedConnection);
        };
    };
    w->show();
    dialogos.answerOpenFile(ordens).answerYes();
    w->Button46->click();
    ASSERT_TRUE(w->UltimoResumo.Gravada()) << w->UltimoResumo.Linhas().join('\n').toStdString();
    const QString anterior = QStringLiteral("arquivo ordens.OS, iniciada em ");
    ASSERT_EQ(vistas.textos.size(), 1) << vistas.textos.join('\n').toStdString();
    EXPECT_TRUE(vistas.textos[0].startsWith(QStringLiteral("limpando o que a importação interrompida deixou (") + anterior))
        << vistas.textos[0].toStdString();
    EXPECT_TRUE(vistas.textos[0].endsWith(QStringLiteral(") antes de começar esta ...")))
        << vistas.textos[0].toStdString();
    EXPECT_EQ(naPrimeiraLinha, QStringList{QStringLiteral("escondida")});
    EXPECT_FALSE(aguarde.isVisible());
    EXPECT_TRUE(w->UltimoResumo.interrompidaAntes.startsWith(anterior)) << w->UltimoResumo.interrompidaAntes.toStdString();
    EXPECT_EQ(w->UltimoResumo.limpezaDevida, QStringList()) << w->UltimoResumo.log.join('\n').toStdString();
    EXPECT_TRUE(w->Memo1->toPlainText().contains(QStringLiteral("a importação anterior (") + anterior))
        << w->Memo1->toPlainText().toStdString();
    EXPECT_EQ(linhasDe("OS_ORDEM_DE_SERVICO_1"), QStringLiteral("2"));
    EXPECT_EQ(linhasDe("OS_CADIMPORTA"), QStringLiteral("1"));

    // The run let go: the next one has nothing to clean (and nothing to
    // import).
    vistas.textos.clear();
    dialogos.answerOpenFile(ordens).answerYes().answerYes();
    w->Button46->click();
    EXPECT_TRUE(w->UltimoResumo.nadaAImportar) << w->UltimoResumo.Linhas().join('\n').toStdString();
    EXPECT_TRUE(w->UltimoResumo.interrompidaAntes.isEmpty());
    EXPECT_EQ(vistas.textos, QStringList());
    w->AoIniciarImportacao = nullptr;
    w->hide();
    FrAguarde = aguardeAnterior;
    apl->db.Close();
}
