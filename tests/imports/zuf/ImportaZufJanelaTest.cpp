// The ZUF import window's first page, offscreen, with scripted dialogs and
// a temporary application database: the path a user takes (choose a file,
// watch the listing, read the summary, try the same file again), a cancel
// from the window while the run's thread reads, the open dialog cancelled,
// and Esc.
#include "AplicacaoTeste.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "ini/IniFile.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

using Kind = ui::ScriptedDialogs::Kind;

class JanelaZuf : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        if (HasFatalFailure()) return;
        aplAnterior = dmarquivosapl;
        dmarquivosapl = &dm;
        // The settings file of the test's own program folder.
        ini = std::make_unique<ini::IniFile>(programa.file(QStringLiteral("brevanton.ini")));
        dm.AtribuiIni(ini.get());
        janela = std::make_unique<TFrImportaZufApl>();
        janela->ParametrosBanco = [this] { return apl.params(); };
        arquivo = pasta.file(QStringLiteral("extrato.txt"));
        ASSERT_TRUE(QFile::copy(testsupport::fixturePath(QStringLiteral("zuf/importacao_extrato.txt")), arquivo));
    }
    void TearDown() override {
        janela.reset();
        dm.AtribuiIni(nullptr);
        dmarquivosapl = aplAnterior;
        Aplicacao::TearDown();
    }
    void Renova() {
        apl.DefaultTransaction().Commit();
        apl.DefaultTransaction().StartTransaction();
    }
    int Conta(const char* tabela) {
        Renova();
        return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)).toInt();
    }
    QStringList Lista() const {
        QStringList r;
        for (int i = 0; i < janela->ListBox1->count(); ++i) r << janela->ListBox1->item(i)->text();
        return r;
    }
    QStringList MostradosDesde(int inicio) const {
        QStringList r;
        const auto& s = dialogos.shown();
        for (int i = inicio; i < s.size(); ++i) r << s[i].text;
        return r;
    }

    std::unique_ptr<TFrImportaZufApl> janela;
    Tdmarquivosapl* aplAnterior = nullptr;
    std::unique_ptr<ini::IniFile> ini;
    QString arquivo;
};

TEST_F(JanelaZuf, AFileImportsWithItsListingAndTheSameFileAgainIsRefusedNamingItsIdentity) {
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    ASSERT_TRUE(janela->Resumo.gravada) << janela->Resumo.falha.toStdString();
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(dialogos.shown()[0].kind, Kind::OpenFile);
    EXPECT_EQ(dialogos.shown()[0].folder, QString());
    EXPECT_TRUE(dialogos.shown()[1].text.startsWith(QStringLiteral("arquivo: ") + arquivo + QLatin1Char('\n')));
    EXPECT_TRUE(dialogos.shown()[1].text.contains(QStringLiteral("\nresumo gravado em ")));
    EXPECT_EQ(dialogos.shown()[2].text, QStringLiteral("operação concluída"));

    EXPECT_EQ(Lista(), QStringList({"1000,\"ARQUIVO TESTE\",ZUF-0001,A1,A2,A3,A4,A5,A6,A7,A8,A9,B1,B2,B3,B4,B5,B6,B7,B8",
                                    "2021,CONTADORES", "2071,EDITAIS", "2091,HABILITACAO --> não proc",
                                    "2061,ESPECIAIS --> não proc", "2721,DAE", "2101,TITULARES --> não proc",
                                    "2011,CONTRIBUINTES", "2481,PAGAMENTOS --> não proc"}));
    EXPECT_EQ(janela->Memo1->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral("1000,ARQUIVO TESTE"));
    EXPECT_EQ(janela->Memo1->toPlainText().split(QLatin1Char('\n')).size(), 9);
    EXPECT_EQ(janela->LabelLinhas->text(), QStringLiteral("40"));
    EXPECT_EQ(janela->Label1->text(), QDir::toNativeSeparators(arquivo));
    EXPECT_EQ(janela->CodigoImp, QString::number(janela->Resumo.lote));
    EXPECT_FALSE(janela->BtCancela->isVisible());
    EXPECT_EQ(Conta("ZUF_EDITALCONTRIB"), 4);

    // Again: the dialog starts in the file's folder, one message names the
    // identity, and nothing more is written.
    const int antes = int(dialogos.shown().size());
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    EXPECT_EQ(dialogos.shown()[antes].folder, QDir::toNativeSeparators(pasta.path()) + QDir::separator());
    EXPECT_EQ(MostradosDesde(antes + 1),
              QStringList({QStringLiteral("arquivo zuf \n(") + arquivo + QStringLiteral(")\n já foi importado\n\nZUF-0001"),
                           QStringLiteral("operação cancelada")}));
    EXPECT_EQ(Conta("ZUF00_CADIMPORTA"), 1);
    EXPECT_EQ(Lista().size(), 9);
}

TEST_F(JanelaZuf, CancelWhileTheThreadReadsLeavesNothingAndNoClosingMessage) {
    janela->AoLerLinha = [this](ImportacaoZuf&, int n) {
        if (n == 20) janela->CancelaClick();
    };
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    EXPECT_TRUE(janela->Resumo.interrompida);
    EXPECT_EQ(Conta("ZUF00_CADIMPORTA"), 0);
    EXPECT_EQ(Conta("ZUF_XX999_NAOIMP"), 0);
    EXPECT_EQ(Conta("ZUF01_ID_ARQ_ZUF"), 0);
    const QStringList m = dialogos.messages();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].contains(QStringLiteral("importação interrompida: nada foi gravado")));
    EXPECT_TRUE(janela->CodigoImp.isEmpty());
    EXPECT_TRUE(janela->Button1->isEnabled());
}

TEST_F(JanelaZuf, TheRawLinesOfEveryBatchAreShownByBatchAndKeyAndTheirQueryGivenBack) {
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    ASSERT_TRUE(janela->Resumo.gravada);
    // A second batch: a file of one raw line.
    const QString outro = pasta.file(QStringLiteral("outro.txt"));
    QFile f(outro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"2732\",\"OUTRO\"\r\n");
    f.close();
    dialogos.answerOpenFile(outro);
    janela->Button1->click();
    ASSERT_TRUE(janela->Resumo.gravada);
    const QString a = QString::number(janela->Resumo.lote - 1), b = QString::number(janela->Resumo.lote);
    Renova();

    janela->BitBtn40->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet5);
    ASSERT_NE(janela->DBGrid17->dataSource(), nullptr);
    fb::Query& q = *janela->DBGrid17->dataSource()->DataSet();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("CODIGOIMP")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("TEXTO")).AsString().left(8);
    // Batch by batch, each in key order: the file's line order.
    QStringList esperadas;
    for (const char* t : {"2092,A,B", "2092,C D", "2731,DME", "2732,X\n", "2732,Y\n", "2739\n", "2062,Z1\n",
                          "2722,NAO", "2102,AAA", "21241,T1", "21242,Q\n", "21249\n", "2999,FIM"})
        esperadas << a + QLatin1Char('|') + QString::fromUtf8(t);
    esperadas << b + QStringLiteral("|2732,OUT");
    EXPECT_EQ(linhas, esperadas);
    // The 6,000-character line would make TEXTO far wider than the limit.
    ASSERT_EQ(janela->DBGrid17->ColumnCount(), 3);
    const int w = janela->DBGrid17->Column(2).Width();
    EXPECT_EQ(w < 0 ? janela->DBGrid17->DefaultColumnWidth(2) : w, 700);

    janela->BitBtn41->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    EXPECT_EQ(janela->DBGrid17->dataSource(), nullptr);
    // Closing the window with the page filled gives the query back too.
    janela->BitBtn40->click();
    ASSERT_NE(janela->DBGrid17->dataSource(), nullptr);
    janela->reject();
    EXPECT_EQ(janela->DBGrid17->dataSource(), nullptr);
}

TEST_F(JanelaZuf, ACancelledDialogDoesNothingAndEscClosesTheWindow) {
    janela->ListBox1->addItem(QStringLiteral("da corrida anterior"));
    dialogos.answerOpenFile(QString());
    janela->Button1->click();
    EXPECT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(Lista(), QStringList({"da corrida anterior"}));
    EXPECT_EQ(dm.LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_ZUF"), QStringLiteral("<nada>")),
              QStringLiteral("<nada>"));
    EXPECT_EQ(Conta("ZUF00_CADIMPORTA"), 0);

    // Page 2 and back; Esc rejects the window.
    janela->BitBtn1->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
    janela->BitBtn2->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    janela->setResult(QDialog::Accepted);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(janela.get(), &esc);
    EXPECT_EQ(janela->result(), QDialog::Rejected);
}

}  // namespace
