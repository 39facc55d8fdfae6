// The unified NCM table page of the NCM register window on a temporary
// application database: the filter by its three match modes and its
// exchange with the "|" file of codes, driven through its handlers with the
// dialogs scripted.

#include "RegisterFixture.h"

#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "common/ReservaImportacao.h"

#include "common/IniAplicacao.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadNcm.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

class NcmTabUnicaTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        Sql("DELETE FROM AA0129NCM_CADNCM");
        Sql(QStringLiteral("INSERT INTO AA0129NCM_CADNCM VALUES ('0901', 'Café')"));
        Sql(QStringLiteral("INSERT INTO AA0129NCM_CADNCM VALUES ('090121', 'Não descafeinado')"));
        Sql(QStringLiteral("INSERT INTO AA0129NCM_CADNCM VALUES ('22011000', 'Águas minerais')"));
        w = std::make_unique<TFrCadNcm>();
        w->MostraTabUnica(QString());
    }
    void TearDown() override {
        w.reset();
        RegisterTest::TearDown();
    }
    // The codes the grid lists, in its order.
    QStringList Codigos() {
        QStringList r;
        fb::Query* q = w->DBGrid7->DataSet();
        if (!q) return r;
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("CODIGO").AsString();
        return r;
    }
    QStringList Linhas() {
        QStringList r;
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql("SELECT CODIGO, DESCRICAO FROM AA0129NCM_CADNCM ORDER BY CODIGO");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString() + "|" + q.Fields(1).AsString();
        return r;
    }
    QString Grava(const QString& nome, const QStringList& linhas) {
        const QString caminho = programa->file(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& l : linhas) f.write(text::Cp1252::encode(l) + "\r\n");
        return caminho;
    }
    QString UltimaMensagem() const { return dialogs.messages().value(dialogs.messages().size() - 1); }

    std::unique_ptr<TFrCadNcm> w;
};

TEST_F(NcmTabUnicaTest, TheFilterTakesTheWholeFieldItsBeginningOrAnyPart) {
    struct Caso {
        int modo;
        const char* texto;
        QStringList codigos;
    };
    const Caso casos[] = {
        {0, "café", {"0901"}},          // equal, whatever the case
        {0, "CAF", {}},                 // a part is not the whole field
        {1, "NÃO", {"090121"}},         // the beginning
        {1, "DESCAF", {}},              // inside, not at the beginning
        {2, "MINERA", {"22011000"}},    // any part
        {2, "a", {"0901", "090121", "22011000"}},
    };
    w->ComboCamposTabUnica->setCurrentText("DESCRICAO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        w->ModosFiltroNcm[c.modo]->setChecked(true);
        w->Edit9->setText(QString::fromUtf8(c.texto));
        dialogs.clear();
        dialogs.answerYes();
        w->Edit9KeyPress(QChar(13));
        EXPECT_EQ(dialogs.questions().size(), 1);
        EXPECT_EQ(Codigos(), c.codigos);
        w->ComboCamposTabUnica->setCurrentText("DESCRICAO");
    }
    // A No leaves the list as it was; the next title click reads it under
    // the condition.
    w->ModosFiltroNcm[2]->setChecked(true);
    w->Edit9->setText("s");  // "Não descafeinado" and "Águas minerais"
    dialogs.clear();
    dialogs.answerNo();
    w->Edit9KeyPress(QChar(13));
    EXPECT_EQ(Codigos(), (QStringList{"0901", "090121", "22011000"}));
    int descricao = -1;
    for (int i = 0; i < w->DBGrid7->ColumnCount(); ++i)
        if (w->DBGrid7->Column(i).FieldName() == "DESCRICAO") descricao = i;
    ASSERT_GE(descricao, 0);
    w->DBGrid7TitleClick(descricao);
    QStringList filtrados = Codigos();
    filtrados.sort();
    EXPECT_EQ(filtrados, (QStringList{"090121", "22011000"}));

    // No text: no question, and every row again.
    w->Edit9->clear();
    dialogs.clear();
    w->Edit9KeyPress(QChar(13));
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Codigos(), (QStringList{"0901", "090121", "22011000"}));
}

TEST_F(NcmTabUnicaTest, TheRegisterWritesTheTypedCodeAndAltersTheRowTheBoxWasOpenedWith) {
    registros::CadastroPagina* p = w->PaginaTabUnica;
    EXPECT_TRUE(w->findChild<QPushButton*>("Button41")->isEnabled());

    // Add: the key is the code typed.
    p->Operacao(1);
    p->EditChave->setText("22021000");
    p->Edits[0]->setText("Outras bebidas");
    dialogs.answerYes().answerYes();
    p->Salva();
    EXPECT_EQ(dialogs.questions().size(), 2);
    EXPECT_TRUE(dialogs.questions().value(1).contains("22021000")) << "the second question shows the statement";
    EXPECT_EQ(Linhas(), (QStringList{"0901|Café", "090121|Não descafeinado", "22011000|Águas minerais",
                                     "22021000|Outras bebidas"}));

    // Alter 0901 to 0902, the grid moved to another row after the box opened.
    w->DBGrid7->DataSet()->First();
    p->Operacao(2);
    EXPECT_EQ(p->EditChave->text(), "0901");
    w->DBGrid7->DataSet()->Next();
    p->EditChave->setText("0902");
    dialogs.clear();
    dialogs.answerYes().answerYes();
    p->Salva();
    EXPECT_EQ(Linhas(), (QStringList{"090121|Não descafeinado", "0902|Café", "22011000|Águas minerais",
                                     "22021000|Outras bebidas"}));

    // No to the statement: nothing written, the box closed, the list read again.
    w->DBGrid7->DataSet()->First();
    p->Operacao(3);
    dialogs.clear();
    dialogs.answerYes().answerNo();
    p->Salva();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_FALSE(p->Painel->isVisibleTo(p));
    EXPECT_EQ(Linhas().size(), 4);
    EXPECT_EQ(Codigos(), (QStringList{"090121", "0902", "22011000", "22021000"}));
}

TEST_F(NcmTabUnicaTest, TheImportChecksTheWholeFileAndSkipsStoredCodes) {
    Sql("DELETE FROM AA0129NCM_CADNCM");
    const QStringList bom{"CODIGO|DESCRICAO", "0901|Café", "090121|Não descafeinado", "22011000|Águas minerais"};
    const QString arquivo = Grava("Exporta_CAD_NCM_UNIFIC.csv", bom);

    // A fifth line with a code of eleven characters: nothing is written.
    Grava("ruim.csv", QStringList(bom) << "12345678901|Longo demais");
    dialogs.answerOpenFile(programa->file("ruim.csv"));
    w->Button40Click();
    EXPECT_TRUE(UltimaMensagem().contains("linha 5: campo 1 (CODIGO): texto de 11 caracteres, a coluna guarda até 10"))
        << UltimaMensagem().toStdString();
    EXPECT_TRUE(Linhas().isEmpty());

    // The header is skipped; three rows come in.
    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button40Click();
    EXPECT_TRUE(UltimaMensagem().startsWith("operação concluída\n3 registros gravados")) << UltimaMensagem().toStdString();
    EXPECT_EQ(Linhas(), (QStringList{"0901|Café", "090121|Não descafeinado", "22011000|Águas minerais"}));
    EXPECT_EQ(w->LabelTotalNcm->text(), "3");

    // A stored code is named and skipped; the new one comes in.
    Grava("mais.csv", {"0901|Outro café", "0902|Chá"});
    dialogs.clear();
    dialogs.answerOpenFile(programa->file("mais.csv"));
    w->Button40Click();
    EXPECT_TRUE(UltimaMensagem().contains("1 registros gravados\nlinha 1: código 0901 já cadastrado, não importado"))
        << UltimaMensagem().toStdString();
    EXPECT_EQ(Linhas(), (QStringList{"0901|Café", "090121|Não descafeinado", "0902|Chá", "22011000|Águas minerais"}));

    // A code twice in the file, or a line of one field: named, nothing written.
    Sql("DELETE FROM AA0129NCM_CADNCM");
    Grava("dupla.csv", {"1001|A", "1002", "1001|B"});
    dialogs.clear();
    dialogs.answerOpenFile(programa->file("dupla.csv"));
    w->Button40Click();
    EXPECT_TRUE(UltimaMensagem().contains("linha 2: 1 campo(s), o leiaute pede 2")) << UltimaMensagem().toStdString();
    EXPECT_TRUE(UltimaMensagem().contains("linha 3: código 1001 repetido (já na linha 1)")) << UltimaMensagem().toStdString();
    EXPECT_TRUE(Linhas().isEmpty());
}

// Files of every kind through the import: a last line cut short is stored
// as read and named, a file written in UTF-8 stored in its characters and
// said; a NUL in a code, a field of megabytes and a binary file
// write nothing, the line named and the field cut to a readable width; a
// file that gives no row says nothing was written.
TEST_F(NcmTabUnicaTest, EveryKindOfFileIsStoredWholeOrWritesNothingNamingWhy) {
    const QByteArray bom = "CODIGO|DESCRICAO\r\n0901|Cafe\r\n";
    struct Caso {
        const char* nome;
        QByteArray bytes;
        const char* esperado;  // in the closing words
        QStringList gravadas;
    };
    const Caso casos[] = {
        {"last line cut", bom + "01022100|Bovinos repr",
         "2 registros gravados\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado",
         {"01022100|Bovinos repr", "0901|Cafe"}},
        // written in UTF-8: stored in its characters, and said
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + bom + QStringLiteral("01022100|JOSÉ DA CONCEIÇÃO\r\n").toUtf8(),
         "2 registros gravados\nlinha 1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
         "como UTF-8",
         {"01022100|JOSÉ DA CONCEIÇÃO", "0901|Cafe"}},
        {"UTF-8", bom + QStringLiteral("01022100|JOSÉ DA CONCEIÇÃO").toUtf8(),
         "2 registros gravados\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado\nlinha 3: o arquivo "
         "está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8",
         {"01022100|JOSÉ DA CONCEIÇÃO", "0901|Cafe"}},
        {"NUL in a code", bom + QByteArray("99010#0100|Outros\r\n").replace('#', '\0'), "linha 3: byte NUL na posição 6", {}},
        {"5 MB code", bom + QByteArray(5000000, '9') + "|Longo\r\n",
         "linha 3: campo 1 (CODIGO): texto de 5000000 caracteres, a coluna guarda até 10", {}},
        {"only CRs", QByteArray(3000, '\r'), "não foi importado, nada foi gravado:\nnenhum registro lido", {}},
        {"empty", QByteArray(), "não foi importado, nada foi gravado:\no arquivo está vazio", {}},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR").replace('#', '\0'), "linha 3: byte NUL na posição 1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AA0129NCM_CADNCM");
        QFile f(programa->file("caso.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        dialogs.clear();
        dialogs.answerOpenFile(f.fileName());
        w->Button40Click();
        EXPECT_TRUE(UltimaMensagem().contains(QString::fromUtf8(c.esperado))) << UltimaMensagem().left(300).toStdString();
        EXPECT_EQ(UltimaMensagem().contains("UTF-8"), QByteArray(c.esperado).contains("UTF-8"));
        EXPECT_LT(UltimaMensagem().size(), 1000) << "a field quoted whole";
        EXPECT_EQ(Linhas(), c.gravadas);
    }
}

// "Cancela" of the waiting window stops the cleanup a killed NCM import
// left owed: no row is written, the message says why, the window is down,
// and the dead run's mark stays for the next import, which cleans up and
// writes the file.
TEST_F(NcmTabUnicaTest, TheCleanupOfAKilledImportIsCancelledFromTheWaitingWindowAndStaysOwed) {
    const QString arquivo = Grava("novos.csv", {"0902|Chá", "22021000|Refrigerantes"});
    testsupport::MarcaImportacaoMorta(db.params(), "NCM");
    const QStringList antes = Linhas();
    testsupport::CancelaNaJanelaAguarde aguarde;
    {
        SCOPED_TRACE("the import whose cleanup is cancelled");
        dialogs.answerOpenFile(arquivo);
        w->Button40Click();
        ASSERT_TRUE(aguarde.Pressionado()) << "the waiting window offered no Cancela";
        EXPECT_TRUE(aguarde.Dito().contains("arquivo MORTO.TXT")) << aguarde.Dito().toStdString();
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(dialogs.messages().join(" | ").toStdString(),
                  ("o arquivo " + arquivo + " não foi importado:\n" + ReservaImportacao::TextoLimpezaCancelada())
                      .toStdString());
        EXPECT_EQ(Linhas(), antes);
        EXPECT_EQ(testsupport::MarcasEmCurso(db.params()).toStdString(), "NCM: arquivo MORTO.TXT");
    }
    {
        SCOPED_TRACE("the next import");
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        w->Button40Click();
        EXPECT_TRUE(UltimaMensagem().startsWith("operação concluída\n2 registros gravados"))
            << UltimaMensagem().toStdString();
        // What the window said of the cleanup stays in the summary.
        EXPECT_TRUE(UltimaMensagem().contains(
            "\n\nlimpando o que a importação interrompida deixou (arquivo MORTO.TXT, iniciada em "))
            << UltimaMensagem().toStdString();
        EXPECT_EQ(Linhas().size(), antes.size() + 2);
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(testsupport::MarcasEmCurso(db.params()).toStdString(), "");
    }
}

// A code another program stored and has not committed: its row waits for
// it, the wait window names the holder and its "Cancela" stops the import,
// no row written and the message saying so.
TEST_F(NcmTabUnicaTest, ACodeWaitingForAnotherProgramsOpenWriteNamesTheHolderAndCancelaWritesNothing) {
    const QString arquivo = Grava("novos.csv", {"0902|Chá", "22021000|Refrigerantes"});
    const QStringList antes = Linhas();
    testsupport::GravacaoPorConfirmar gravacao(db.params(), false, QString());
    ASSERT_TRUE(gravacao.Abre(QStringLiteral("INSERT INTO AA0129NCM_CADNCM VALUES ('0902', 'Chá de outro')")));
    // A run that never hears the press still ends, once the holder lets go.
    std::atomic<bool> terminou{false};
    std::thread salvaguarda([&] {
        for (int i = 0; i < 300 && !terminou.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!terminou.load()) gravacao.Libera(false);
    });
    bool pressionado = false;
    QString dito;
    {
        testsupport::CancelaNaJanelaAguarde aguarde;
        dialogs.answerOpenFile(arquivo);
        w->Button40Click();
        pressionado = aguarde.Pressionado();
        dito = aguarde.Dito();
        EXPECT_FALSE(aguarde.janela.isVisible());
    }
    terminou = true;
    salvaguarda.join();
    gravacao.Termina(false);

    ASSERT_TRUE(pressionado) << "the waiting window offered no Cancela";
    const QString espera = QStringLiteral("outro programa gravou em AA0129NCM_CADNCM e ainda não terminou: ") +
                           QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(", processo ") +
                           QString::number(QCoreApplication::applicationPid()) +
                           QStringLiteral(", usuário SYSDBA, nesta máquina");
    EXPECT_TRUE(dito.startsWith(QStringLiteral("aguardando: ") + espera)) << dito.toStdString();
    EXPECT_EQ(UltimaMensagem().toStdString(),
              ("importação interrompida: o arquivo " + arquivo + " não foi importado, nada foi gravado:\nlinha 1 "
               "(AA0129NCM_CADNCM): gravação cancelada enquanto esperava: " + espera)
                  .toStdString());
    EXPECT_EQ(Linhas(), antes);
}

TEST_F(NcmTabUnicaTest, ExportThenImportIntoAnEmptyTableGivesTheSameRows) {
    // The folders of the last export and import are kept in the settings.
    struct Restaura {
        ini::IniFile* anterior = IniAplicacao;
        ~Restaura() { IniAplicacao = anterior; }
    } restaura;
    ini::IniFile cfg(programa->file("Brevanton2.cfg"));
    IniAplicacao = &cfg;
    const QStringList antes = Linhas();
    QDir().mkpath(programa->file("saida"));
    const QString arquivo = programa->file("saida/Exporta_CAD_NCM_UNIFIC.csv");
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button39Click();
    EXPECT_EQ(cfg.ReadString("DIRETORIOS", "SALVA_NCM", ""), programa->file("saida"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text::Cp1252::encode(QStringLiteral(
                               "CODIGO|DESCRICAO\r\n0901|Café\r\n090121|Não descafeinado\r\n22011000|Águas minerais\r\n")));
    Sql("DELETE FROM AA0129NCM_CADNCM");
    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button40Click();
    EXPECT_EQ(Linhas(), antes);
    EXPECT_EQ(cfg.ReadString("DIRETORIOS", "OBTEM_NCM", ""), programa->file("saida"));
    // The next import starts in that folder.
    dialogs.clear();
    dialogs.answerOpenFile(QString());
    w->Button40Click();
    EXPECT_EQ(dialogs.shown().value(0).folder, programa->file("saida"));
    EXPECT_TRUE(w->Button39->isEnabled());
    EXPECT_TRUE(w->Button40->isEnabled());
}

// The export of rows of hard values (a "|" inside a description, quotes,
// ";", apostrophes and accents, the widest code) read back by the import:
// every row the same.
TEST_F(NcmTabUnicaTest, AnExportOfHardValuesComesBackEveryRowTheSame) {
    Sql(QString::fromUtf8("INSERT INTO AA0129NCM_CADNCM VALUES ('2202100000', 'D''ÁGUA | \"COM GÁS\"; LATA')"));
    Sql(QString::fromUtf8("INSERT INTO AA0129NCM_CADNCM VALUES ('2203', '\"')"));
    w->MostraTabUnica(QString());
    const QStringList antes = Linhas();
    const QString arquivo = programa->file("Exporta_CAD_NCM_UNIFIC.csv");
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button39Click();
    Sql("DELETE FROM AA0129NCM_CADNCM");
    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button40Click();
    EXPECT_EQ(Linhas().join('\n').toStdString(), antes.join('\n').toStdString())
        << dialogs.messages().join(" | ").toStdString();
}

}  // namespace
