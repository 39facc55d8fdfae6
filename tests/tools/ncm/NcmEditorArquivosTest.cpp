// The NCM editor's files on a database the test fills, with files written
// by hand in cp1252: the sections and positions imports (checked whole,
// each statement confirmed, written together or not at all), the transport
// of the unified table into the items and the spreadsheet export against
// a golden file.

#include "CaixasRoteirizadas.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "GravacaoQueFalha.h"
#include "NcmFixture.h"
#include "common/TFrAguarde.h"
#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "tools/ncm/Editatabelasncm.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/DBGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using ncmteste::NcmFixture;
using zelmonte::TFrEditaTabelasNcm;

class NcmEditorArquivos : public NcmFixture {
protected:
    void SetUp() override {
        m = NovoModulo();
        m->AbreBancoDeDados();
        janela = std::make_unique<TFrEditaTabelasNcm>();
        zelmonte::FrEditaTabelasNcm = janela.get();
        mensagens = std::make_unique<zelmonte::TFrMensZelmonte>();
        zelmonte::FrMensZelmonte = mensagens.get();
        mensagens->MostraModal = [this] {
            falhas << mensagens->Memo1->toPlainText();
            return 0;
        };
        dialogos.clear();
    }
    void TearDown() override {
        zelmonte::FrMensZelmonte = nullptr;
        mensagens.reset();
        janela.reset();
    }
    void Sql(const QStringList& comandos) {
        for (const QString& c : comandos) m->EnviaComandoDb(c);
    }
    QStringList Banco(const QString& sql) {
        auto db = ConexaoDireta();
        return Linhas(*db, sql);
    }
    // A file in the program folder, its lines in cp1252 ended by CR LF.
    QString Arquivo(const QString& nome, const QStringList& linhas) {
        QByteArray b;
        for (const QString& l : linhas) b += text::Cp1252::encode(l) + "\r\n";
        QFile f(programa.file(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return f.fileName();
    }
    static QByteArray Le(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não lido>");
    }
    // The error box a handler shows for a failure it does not pass on.
    void Executa(const std::function<void()>& acao) { registros::ExecutaTratando(acao); }

    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<TFrEditaTabelasNcm> janela;
    std::unique_ptr<zelmonte::TFrMensZelmonte> mensagens;
    QStringList falhas;
};

const QString kSecoes = "SELECT CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM FROM A001_SECOES ORDER BY CODIGO";

TEST_F(NcmEditorArquivos, TheSectionsFileShowsWhatItHoldsInOneQuestionAndWritesItsSections) {
    const QString arquivo = Arquivo("secoes.txt", {"*1;I;SEÇÃO I - ANIMAIS VIVOS;extra", "01;Animais vivos",
                                                   "*2;II;PRODUTOS DO REINO VEGETAL", ""});
    const QString pergunta =
        "o arquivo tem 2 seção(ões) e 1 linha(s) de capítulo (mostradas, não gravadas):\n"
        "INSERT INTO A001_SECOES ( CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM ) "
        "VALUES ( 1, 'I', 'SEÇÃO I - ANIMAIS VIVOS', 0, 0 )\n"
        "capitulo: 01; Animais vivos\n"
        "INSERT INTO A001_SECOES ( CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM ) "
        "VALUES ( 2, 'II', 'PRODUTOS DO REINO VEGETAL', 0, 0 )\n"
        "grava as 2 seção(ões)?";
    // "Não" to the one question writes nothing and says so.
    dialogos.answerOpenFile(arquivo).answerYes().answerNo();
    janela->Button2->click();
    EXPECT_EQ(dialogos.questions(), (QStringList{"importa de " + arquivo + "?", pergunta}));
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo " + arquivo + ": 2 seção(ões) lida(s), nada foi gravado"});
    EXPECT_EQ(Banco(kSecoes), QStringList{});
    // The chooser, titled by the import, starts in the program folder when
    // no folder is set.
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown()[0].kind, ui::ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogos.shown()[0].title, "Importa Secoes/Capitulos");
    EXPECT_EQ(QDir(dialogos.shown()[0].folder), QDir(programa.path()));

    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes().answerYes();
    janela->Button2->click();
    EXPECT_EQ(dialogos.questions(), (QStringList{"importa de " + arquivo + "?", pergunta}));
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo " + arquivo + ": 2 seção(ões) lida(s), 2 gravada(s)"});
    EXPECT_EQ(Banco(kSecoes), (QStringList{"1|I|SEÇÃO I - ANIMAIS VIVOS|0|0", "2|II|PRODUTOS DO REINO VEGETAL|0|0"}));
    EXPECT_EQ(Banco("SELECT COUNT(*) FROM A0020_CAPITULOS"), QStringList{"0"});
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

// The sections file with its lines ended by CR alone: each line a section
// or a chapter, as with CR LF.
TEST_F(NcmEditorArquivos, TheSectionsFileEndedByCrAloneReadsLineByLine) {
    QFile f(programa.file(QStringLiteral("secoes_cr.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*1;I;ANIMAIS VIVOS\r01;Animais vivos\r*2;II;REINO VEGETAL\r");
    f.close();
    dialogos.answerOpenFile(f.fileName()).answerYes().answerYes();
    janela->Button2->click();
    ASSERT_EQ(dialogos.questions().size(), 2);
    EXPECT_TRUE(dialogos.questions()[1].startsWith("o arquivo tem 2 seção(ões) e 1 linha(s) de capítulo"))
        << dialogos.questions()[1].toStdString();
    EXPECT_TRUE(dialogos.questions()[1].contains("\ncapitulo: 01; Animais vivos\n"));
    EXPECT_EQ(Banco(kSecoes), (QStringList{"1|I|ANIMAIS VIVOS|0|0", "2|II|REINO VEGETAL|0|0"}));
}

TEST_F(NcmEditorArquivos, ASectionsFileWithAFaultyLineWritesNothingAndNamesTheLine) {
    Sql({"INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)"});
    const struct {
        const char* nome;
        QStringList linhas;
        int perguntas;        // statements asked before the refusal
        const char* recusa;   // part of the error box's text
    } casos[] = {
        // Read and checked first: nothing is asked.
        {"no number", {"*5;V;GORDURAS", "*X;VI;QUIMICOS"}, 0,
         "linha 2: campo 1 (número da seção): 'X' não é um código de dígitos"},
        {"no description", {"*5;V"}, 0, "linha 1: 2 campo(s), o leiaute pede 3"},
        {"blank short name", {"*5; ;GORDURAS"}, 0, "linha 1: campo 2 (nome abreviado): vazio"},
        {"a short name longer than its column", {"*5;" + QString(51, QLatin1Char('V')) + ";GORDURAS"}, 0,
         "linha 1: campo 2 (nome abreviado): texto de 51 caracteres, a coluna guarda até 50"},
        {"a last section cut before its description", {"*5;V;GORDURAS", "capitulo", "*6;VI"}, 0,
         "linha 3: 2 campo(s), o leiaute pede 3"},
        // Confirmed, then refused by the database: the file is undone.
        {"duplicate", {"*5;V;GORDURAS", "capitulo", "*1;I;DE NOVO"}, 1, "linha 3 recusada pelo banco de dados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        const QString arquivo = Arquivo("secoes.txt", c.linhas);
        dialogos.answerOpenFile(arquivo).answerYes();
        for (int i = 0; i < c.perguntas; ++i) dialogos.answerYes();
        janela->Button2->click();
        EXPECT_EQ(dialogos.questions().size(), 1 + c.perguntas);
        EXPECT_TRUE(dialogos.messages().join('\n').contains(c.recusa)) << dialogos.messages().join('\n').toStdString();
        EXPECT_EQ(Banco(kSecoes), QStringList{"1|I|ANIMAIS VIVOS|1|5"});
    }
    // Cancelled, No to "importa de", a file that is not there.
    dialogos.clear();
    dialogos.answerOpenFile(QString());
    janela->Button2->click();
    EXPECT_EQ(dialogos.questions().size(), 0);
    dialogos.answerOpenFile(programa.file("secoes.txt")).answerNo();
    janela->Button2->click();
    dialogos.answerOpenFile(programa.file("nao existe.txt")).answerYes();
    janela->Button2->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo não pode ser aberto"});
    EXPECT_EQ(Banco(kSecoes), QStringList{"1|I|ANIMAIS VIVOS|1|5"});
}

TEST_F(NcmEditorArquivos, ThePositionsListComesFromItsSettingAndLosesItsDoubleQuotes) {
    const QString lista = Arquivo("posicoes.txt", {"\"1\";\"101\";\"1\";\"Cavalos, asininos e muares\"",
                                                   "\"2\";\"401\";\"4\";\"Leite e \"\"creme\"\" de leite\";x",
                                                   "3;402;4;Leite concentrado"});
    {
        QFile cfg(programa.file("Zelmonte.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write(("[ARQUIVOS]\r\nLISTA_POSICOES=" + lista + "\r\n").toUtf8());
    }
    dialogos.answerYes().answerYes().answerNo();
    janela->Button9->click();
    EXPECT_EQ(dialogos.questions(),
              (QStringList{"INSERT INTO A0021_POSICOES ( CODIGO, COD_CAPITULO, DESCRICAO ) VALUES ( 101, 1, "
                           "'Cavalos, asininos e muares' )?",
                           "INSERT INTO A0021_POSICOES ( CODIGO, COD_CAPITULO, DESCRICAO ) VALUES ( 401, 4, "
                           "'Leite e creme de leite' )?",
                           "INSERT INTO A0021_POSICOES ( CODIGO, COD_CAPITULO, DESCRICAO ) VALUES ( 402, 4, "
                           "'Leite concentrado' )?"}));
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo " + lista + ": 3 posição(ões) lida(s), 2 gravada(s)"});
    EXPECT_EQ(Banco("SELECT CODIGO, COD_CAPITULO, DESCRICAO FROM A0021_POSICOES ORDER BY CODIGO"),
              (QStringList{"101|1|Cavalos, asininos e muares", "401|4|Leite e creme de leite"}));

    // A list that cannot be opened is said.
    QFile::remove(lista);
    dialogos.clear();
    janela->Button9->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo " + lista + " não pode ser aberto"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
}

// A faulty positions list writes nothing and names the line and the
// field as the file has it; a file of another kind is said in one line.
TEST_F(NcmEditorArquivos, AFaultyPositionsListNamesTheFilesFieldAndAFileOfAnotherKindIsSaidInOneLine) {
    QStringList outroTipo{"CODIGO|DESCRICAO"};
    for (int i = 1; i <= 178; ++i) outroTipo << QString("0101%1|Cavalos %1").arg(1000 + i);
    const struct {
        const char* nome;
        QStringList linhas;
        const char* recusa;  // part of the error box's text
        int linhasDaCaixa;   // lines of the box's text
    } casos[] = {
        {"no number", {"1;101;1;Cavalos", "2;1O2;1;Asininos"}, "linha 2: campo 2 (código da posição): '1O2' não é um código de dígitos", 2},
        {"blank chapter", {"1;101; ;Cavalos"}, "linha 1: campo 3 (código do capítulo): vazio", 2},
        {"another kind", outroTipo, "o arquivo não é do tipo esperado: as 179 linhas lidas foram recusadas (linha 1: ", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString lista = Arquivo("posicoes.txt", c.linhas);
        QFile cfg(programa.file("Zelmonte.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cfg.write(("[ARQUIVOS]\r\nLISTA_POSICOES=" + lista + "\r\n").toUtf8());
        cfg.close();
        dialogos.clear();
        janela->Button9->click();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        ASSERT_EQ(dialogos.messages().size(), 1);
        const QString texto = dialogos.messages()[0];
        EXPECT_TRUE(texto.contains(c.recusa)) << texto.toStdString();
        EXPECT_EQ(texto.count('\n') + 1, c.linhasDaCaixa) << texto.toStdString();
        EXPECT_EQ(Banco("SELECT COUNT(*) FROM A0021_POSICOES"), QStringList{"0"});
    }
}

// Sections files of every kind: a last line cut short is named in the one
// question and in the closing words, and stored as read when confirmed; a
// NUL, a file of line ends, an empty file and a PNG are refused before the
// question, whatever their number of lines, nothing written; a chapter line
// of megabytes is shown cut to a readable width.
TEST_F(NcmEditorArquivos, EverySectionsFileIsAskedOnceOrRefusedBeforeAnyQuestion) {
    const QString semFim = "linha 2: última linha sem fim de linha: o arquivo pode estar cortado";
    struct Caso {
        const char* nome;
        QByteArray bytes;
        const char* dito;    // in the question when there is one, else in the refusal
        QStringList secoes;  // stored
    };
    const Caso casos[] = {
        {"last line cut", "*1;I;ANIMAIS VIVOS\r\n*2;II;PRODUTOS DO RE", "linha 2: última linha sem fim de linha",
         {"1|I|ANIMAIS VIVOS|0|0", "2|II|PRODUTOS DO RE|0|0"}},
        {"chapter line of 5 MB", "*1;I;ANIMAIS VIVOS\r\n01;" + QByteArray(5000000, 'A') + "\r\n",
         "capitulo: 01; AAAA", {"1|I|ANIMAIS VIVOS|0|0"}},
        {"NUL in the short name", QByteArray("*1;X#I;DESC\r\n").replace('#', '\0'), "linha 1: byte NUL na posição 5", {}},
        {"3000 CRs", QByteArray(3000, '\r'), "nenhum registro lido: o arquivo tem 3000 linha(s)", {}},
        {"chapter lines only", "01;Animais vivos\r\n02;Carnes\r\n", "nenhum registro lido: o arquivo tem 2 linha(s)", {}},
        {"a chapter of three fields, its last the rest of its line", "*1;I;ANIMAIS VIVOS\r\n01;Animais;vivos\r\n",
         "capitulo: 01; Animais;vivos", {"1|I|ANIMAIS VIVOS|0|0"}},
        {"UTF-8 but one line", "*1;I;SE\xC3\x87\xC3\x83O I\r\n*2;II;SE\xC7\xC3O II\r\n",
         "linha 1: o arquivo está codificado em UTF-8", {"1|I|SEÇÃO I|0|0", "2|II|SEÇÃO II|0|0"}},
        {"empty", QByteArray(), "o arquivo está vazio, nenhum registro lido", {}},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR##\x01#").replace('#', '\0'), "linha 3: byte NUL na posição 1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql({"DELETE FROM A001_SECOES"});
        QFile f(programa.file("secoes_caso.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        dialogos.clear();
        const bool pergunta = !c.secoes.isEmpty();
        dialogos.answerOpenFile(f.fileName()).answerYes();
        if (pergunta) dialogos.answerYes();
        janela->Button2->click();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        // "importa de", then at most the one question.
        ASSERT_EQ(dialogos.questions().size(), pergunta ? 2 : 1);
        ASSERT_EQ(dialogos.messages().size(), 1) << dialogos.messages().join('\n').left(300).toStdString();
        const QString dito = pergunta ? dialogos.questions()[1] : dialogos.messages()[0];
        EXPECT_TRUE(dito.contains(QString::fromUtf8(c.dito))) << dito.left(300).toStdString();
        EXPECT_LT(dito.size(), 1000) << "a line shown whole";
        if (pergunta) {
            EXPECT_TRUE(dialogos.messages()[0].contains(QString::number(c.secoes.size()) + " gravada(s)"))
                << dialogos.messages()[0].toStdString();
            EXPECT_EQ(dialogos.messages()[0].contains(semFim), dito.contains(semFim));
        } else {
            EXPECT_TRUE(dito.contains("não importado, nada foi gravado")) << dito.left(300).toStdString();
        }
        EXPECT_EQ(Banco(kSecoes), c.secoes);
    }
}

// Positions lists of every kind: a last line cut short is named in its own
// question and in the closing words; a file that gives no position is
// refused before any question, and a NUL is named.
TEST_F(NcmEditorArquivos, EveryPositionsListIsAskedByLineOrRefusedBeforeAnyQuestion) {
    struct Caso {
        const char* nome;
        QByteArray bytes;
        int perguntas;
        const char* dito;  // in the closing words or the refusal
        QStringList posicoes;
    };
    const Caso casos[] = {
        {"last line cut", "1;101;1;Cavalos\r\n2;102;1;Animais vivos da esp", 2,
         "2 posição(ões) lida(s), 2 gravada(s)\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado",
         {"101|1|Cavalos", "102|1|Animais vivos da esp"}},
        // written in UTF-8: stored in its characters, and said once
        {"UTF-8 with its mark, cut", "\xEF\xBB\xBF" + QStringLiteral("1;101;1;JOSÉ DA CONCEIÇÃO\r\n2;102;1;Animais vivos da esp").toUtf8(),
         2,
         "2 posição(ões) lida(s), 2 gravada(s)\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado\n"
         "linha 1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8",
         {"101|1|JOSÉ DA CONCEIÇÃO", "102|1|Animais vivos da esp"}},
        {"UTF-8", QStringLiteral("1;101;1;Cavalos\r\n2;102;1;JOSÉ DA CONCEIÇÃO\r\n").toUtf8(), 2,
         "2 posição(ões) lida(s), 2 gravada(s)\n"
         "linha 2: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8",
         {"101|1|Cavalos", "102|1|JOSÉ DA CONCEIÇÃO"}},
        // a ";" between quotes is the description's, never a cut of it
        {"separator quoted", "1;101;1;\"Cavalos; asininos\"\r\n2;102;1;Muares\r\n", 2,
         "2 posição(ões) lida(s), 2 gravada(s)", {"101|1|Cavalos; asininos", "102|1|Muares"}},
        {"NUL", QByteArray("1;101;1;Cava#los\r\n").replace('#', '\0'), 0, "linha 1: byte NUL na posição 13", {}},
        {"only CRs", QByteArray(3000, '\r'), 0, "nada foi gravado:\nnenhum registro lido", {}},
        {"empty", QByteArray(), 0, "nada foi gravado:\no arquivo está vazio", {}},
    };
    const QString lista = programa.file("posicoes_caso.txt");
    {
        QFile cfg(programa.file("Zelmonte.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cfg.write(("[ARQUIVOS]\r\nLISTA_POSICOES=" + lista + "\r\n").toUtf8());
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql({"DELETE FROM A0021_POSICOES"});
        QFile f(lista);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        dialogos.clear();
        for (int i = 0; i < c.perguntas; ++i) dialogos.answerYes();
        janela->Button9->click();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        ASSERT_EQ(dialogos.questions().size(), c.perguntas);
        const QString dito = QString::fromUtf8(c.dito);
        if (c.perguntas > 0) {
            EXPECT_FALSE(dialogos.questions()[0].contains("sem fim de linha"));
            EXPECT_EQ(dialogos.questions()[1].contains("\nlinha 2: última linha sem fim de linha"),
                      dito.contains("sem fim de linha"))
                << dialogos.questions()[1].toStdString();
        }
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages()[0].contains(dito)) << dialogos.messages()[0].toStdString();
        EXPECT_EQ(dialogos.messages()[0].contains("UTF-8"), dito.contains("UTF-8")) << dialogos.messages()[0].toStdString();
        EXPECT_EQ(Banco("SELECT CODIGO, COD_CAPITULO, DESCRICAO FROM A0021_POSICOES ORDER BY CODIGO"), c.posicoes);
    }
    // Every position answered No: the closing words say nothing was written.
    QFile f(lista);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("1;101;1;Cavalos\r\n");
    f.close();
    dialogos.clear();
    dialogos.answerNo();
    janela->Button9->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"arquivo " + lista + ": 1 posição(ões) lida(s), nada foi gravado"});
}

// The one question of a sections file quoting a chapter line of five million
// characters comes up at once in the program's own box.
TEST_F(NcmEditorArquivos, TheQuestionOfASectionsFileOfMegabytesComesUpInTheProgramsBoxAtOnce) {
    QFile f(programa.file("secoes_enorme.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*1;I;ANIMAIS VIVOS\r\n01;" + QByteArray(5000000, 'A') + "\r\n");
    f.close();
    testsupport::CaixasRoteirizadas caixas;
    ui::DialogsScope escopoCaixas{caixas};
    caixas.answerOpenFile(f.fileName()).answerYes().answerYes();
    janela->Button2->click();
    EXPECT_EQ(caixas.pendingAnswers(), 0);
    EXPECT_EQ(caixas.caixas, 3);
    EXPECT_EQ(caixas.naoApareceram, 0);
    EXPECT_LT(caixas.maisDemorada, 1000) << "a box took " << caixas.maisDemorada << " ms to come up";
    EXPECT_EQ(Banco(kSecoes), QStringList{"1|I|ANIMAIS VIVOS|0|0"});
}

// Answers as scripted and, at each question, notes whether another
// connection could reserve the table for protected read at that moment:
// not while a transaction that wrote it (even committed with retain) runs.
class DialogosQueSondam : public ui::ScriptedDialogs {
public:
    DialogosQueSondam(fb::ConnectParams p, QString tabela) : p_(std::move(p)), tabela_(std::move(tabela)) {}
    bool Question(const QString& text, const QString& title) override {
        livres << testsupport::LeituraProtegida(p_, tabela_);
        return ui::ScriptedDialogs::Question(text, title);
    }
    QList<bool> livres;

private:
    fb::ConnectParams p_;
    QString tabela_;
};

// A row of the sections edited in the tool and kept under its retaining
// commit, then either file import: from the hold on (the questions after
// "importa de"), no transaction of the tool is left open on the sections,
// so a cleanup the hold runs reads the table whole instead of through its
// indexes.
TEST_F(NcmEditorArquivos, TheFileImportsEndTheToolsOwnWritesBeforeTheirHold) {
    const QString lista = Arquivo("posicoes.txt", {"1;101;1;Cavalos"});
    {
        QFile cfg(programa.file("Zelmonte.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write(("[ARQUIVOS]\r\nLISTA_POSICOES=" + lista + "\r\n").toUtf8());
    }
    const QString secoes = Arquivo("secoes.txt", {"*5;V;GORDURAS"});
    const struct {
        const char* nome;
        QPushButton* botao;
        int perguntasAntes;  // questions asked before the hold
    } casos[] = {{"sections", janela->Button2, 1}, {"positions", janela->Button9, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql({"DELETE FROM A001_SECOES", "INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)",
             "UPDATE A001_SECOES SET DESCRICAO = 'ANIMAIS' WHERE CODIGO = 1"});
        DialogosQueSondam sonda(m->db.params(), "A001_SECOES");
        ui::DialogsScope escopoSonda{sonda};
        if (c.perguntasAntes) sonda.answerOpenFile(secoes).answerYes();
        sonda.answerNo();
        c.botao->click();
        EXPECT_EQ(sonda.pendingAnswers(), 0) << sonda.messages().join('\n').toStdString();
        ASSERT_EQ(sonda.livres.size(), c.perguntasAntes + 1);
        // Before the hold the tool's write may still be open; under it, not.
        EXPECT_TRUE(sonda.livres.back()) << "the tool's write on A001_SECOES was still open under the hold";
        EXPECT_EQ(Banco("SELECT DESCRICAO FROM A001_SECOES"), QStringList{"ANIMAIS"});
    }
}

TEST_F(NcmEditorArquivos, TheTransportTurnsUnifiedRowsIntoItemsOnceWithKeysFromTheGenerator) {
    Sql({"INSERT INTO A999_CAD_NCM_UNIF VALUES (1, 1012100, 'Reprodutores de raça pura')",
         "INSERT INTO A999_CAD_NCM_UNIF VALUES (2, 40111000, 'Pneus de automóveis')",
         "SET GENERATOR GEN_A003_CAD_NCM TO 10"});
    const QString itens = "SELECT CODIGO, COD_NCM, COD_POSICAO, DESCRICAO FROM A003_CAD_NCM ORDER BY CODIGO";
    janela->Button7->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"concluido: 2 ítens transportados, 0 já estavam na tabela de ítens"});
    const QStringList esperados{"11|1012100|101|Reprodutores de raça pura", "12|40111000|4011|Pneus de automóveis"};
    EXPECT_EQ(Banco(itens), esperados);
    dialogos.clear();
    janela->Button7->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"concluido: 0 ítens transportados, 2 já estavam na tabela de ítens"});
    EXPECT_EQ(Banco(itens), esperados);

    // A later "&Novo" on the items page gets the next key.
    dialogos.clear();
    janela->MostraModal = [&] {
        janela->MostraSecoes();
        emit janela->PagSecoes->Grade->doubleClicked({});
        emit janela->PagCapitulos->Grade->doubleClicked({});
        emit janela->PagPosicoes->Grade->doubleClicked({});
        registros::CadastroPagina* it = janela->PagItens;
        EXPECT_EQ(it->Dados()->RecordCount(), 2) << "no position chosen: every item";
        it->BotaoAdiciona->click();
        it->Edit("COD_NCM")->setText("1012900");
        it->Edit("COD_POSICAO")->setText("101");
        it->Memos[2]->setPlainText("Outros");
        dialogos.answerYes();
        it->BotaoOk->click();
        return 0;
    };
    janela->Execute(0, 0);
    EXPECT_EQ(Banco(itens).value(2), "13|1012900|101|Outros");
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

TEST_F(NcmEditorArquivos, TheExportWritesTheFourLevelsAsTheGoldenFileSays) {
    Sql({"INSERT INTO A001_SECOES VALUES (7, 'VII', 'PLASTICOS  ', 39, 40)",
         "INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)",
         "INSERT INTO A0020_CAPITULOS VALUES (1, 1, 'Animais vivos  ')",
         "INSERT INTO A0021_POSICOES VALUES (101, 1, 'Cavalos' || ASCII_CHAR(13) || ASCII_CHAR(10))",
         "INSERT INTO A003_CAD_NCM VALUES (7, 1012900, 101, 'Outros | ver nota')",
         "INSERT INTO A003_CAD_NCM VALUES (3, 1012100, 101, 'Reprodutores de raça pura ')"});
    const QString arquivo = QDir(Rotinasgerais::PastaExportaExcel()).filePath("NCM_exportado.csv");
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->Button26->click();
    // Written by hand: only the last field of a record is trimmed.
    const QByteArray esperado = text::Cp1252::encode(
        "0001|1|I|ANIMAIS VIVOS|1|5\r\n"
        "0001|7|VII|PLASTICOS  |39|40\r\n"
        "0002|1|1|Animais vivos\r\n"
        "0003|101|1|Cavalos\r\n"
        "0004|3|1012100|101|Reprodutores de raça pura\r\n"
        "0004|7|1012900|101|Outros | ver nota\r\n");
    EXPECT_EQ(Le(arquivo), esperado);
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown()[0].kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogos.shown()[0].folder, Rotinasgerais::PastaExportaExcel());
    EXPECT_EQ(dialogos.shown()[0].defaultName, "NCM_exportado.csv");
    EXPECT_EQ(dialogos.questions(), QStringList{"registros exportados. Quer vê-los?"});
    EXPECT_EQ(m->pool().Ocupados(), 0);

    // A file that cannot be created is said, and nothing is asked.
    dialogos.clear();
    const QString semPasta = programa.file("nao existe/NCM_exportado.csv");
    dialogos.answerSaveFile(semPasta);
    janela->Button26->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"Não foi possível gravar o arquivo " + semPasta + ": o arquivo ou a pasta dele não existe"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // On a full disk and in a folder that refuses: said, nothing asked, the
    // earlier export whole.
    gravacaoquefalha::FalhaDitaEArquivoInteiro(
        arquivo,
        [&] {
            dialogos.clear();
            dialogos.answerSaveFile(arquivo);
            janela->Button26->click();
            return dialogos.messages() + dialogos.questions();
        },
        esperado);

    // Empty tables give an empty file.
    Sql({"DELETE FROM A003_CAD_NCM", "DELETE FROM A0021_POSICOES", "DELETE FROM A0020_CAPITULOS",
         "DELETE FROM A001_SECOES"});
    dialogos.clear();
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->Button26->click();
    EXPECT_EQ(Le(arquivo), QByteArray());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

}  // namespace

// Each file import whose writing meets another program's open write in its
// table (a row it changed, a key it stored, neither committed): the wait
// window names the holder; its "Cancela" stops the import within a few
// seconds, the table as it was and the error naming the holder; a holder
// that undoes its write lets the import finish whole. Either way the tool's
// transaction is left with its own wait.
TEST_F(NcmEditorArquivos, AnImportWaitingForAnotherProgramsOpenWriteNamesTheHolderAndCancelaWritesNothing) {
    const QString lista = Arquivo("posicoes.txt", {"1;101;1;Cavalos"});
    {
        QFile cfg(programa.file("Zelmonte.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write(("[ARQUIVOS]\r\nLISTA_POSICOES=" + lista + "\r\n").toUtf8());
    }
    const QString secoes = Arquivo("secoes.txt", {"*5;V;GORDURAS"});
    const QString unificado = Arquivo("unificado.txt", {"CODIGO|DESCRICAO", "01012100|Cavalos"});
    const QString holder = testsupport::DetentorDestePrograma(m->db.params().databaseName);
    const auto porBotao = [](QPushButton* b) { return [b] { b->click(); }; };
    const struct {
        const char* nome;
        QString antes;        // the table's rows before the import
        QString gravacao;     // the other program's open write
        QString onde;         // where the wait window says it wrote
        QString arquivo;
        std::function<void(ui::ScriptedDialogs&)> respostas;
        std::function<void()> importa;
        QString tabela;
        QStringList inteira;  // the table once the import ran whole
    } casos[] = {
        {"sections, a key stored", "", "INSERT INTO A001_SECOES VALUES (5, 'V', 'DE OUTRO', 0, 0)", "em A001_SECOES",
         secoes, [&](ui::ScriptedDialogs& d) { d.answerOpenFile(secoes).answerYes().answerYes(); },
         porBotao(janela->Button2), kSecoes, {"5|V|GORDURAS|0|0"}},
        {"positions, a key stored", "", "INSERT INTO A0021_POSICOES VALUES (101, 9, 'De outro')", "em A0021_POSICOES",
         lista, [](ui::ScriptedDialogs& d) { d.answerYes(); }, porBotao(janela->Button9),
         "SELECT CODIGO, COD_CAPITULO, DESCRICAO FROM A0021_POSICOES ORDER BY CODIGO", {"101|1|Cavalos"}},
        {"unified table, a row changed", "INSERT INTO A999_CAD_NCM_UNIF VALUES (1, 99, 'Antigo')",
         "UPDATE A999_CAD_NCM_UNIF SET DESCRICAO = 'Outro' WHERE CODIGO = 1", "no banco de dados", unificado,
         [](ui::ScriptedDialogs&) {}, [&] { Executa([&] { m->ImportaNcmUnificado(Le(unificado), unificado); }); },
         "SELECT CODIGO, COD_NCM, DESCRICAO FROM A999_CAD_NCM_UNIF ORDER BY CODIGO", {"1|1012100|Cavalos"}},
        {"unified table, a key stored", "", "INSERT INTO A999_CAD_NCM_UNIF VALUES (1, 99, 'Outro')",
         "em A999_CAD_NCM_UNIF", unificado, [](ui::ScriptedDialogs&) {},
         [&] { Executa([&] { m->ImportaNcmUnificado(Le(unificado), unificado); }); },
         "SELECT CODIGO, COD_NCM, DESCRICAO FROM A999_CAD_NCM_UNIF ORDER BY CODIGO", {"1|1012100|Cavalos"}},
    };
    for (const auto& c : casos) {
        for (const bool cancela : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (cancela ? ", Cancela" : ", the holder undoes its write"));
            Sql({"DELETE FROM A001_SECOES", "DELETE FROM A0021_POSICOES", "DELETE FROM A999_CAD_NCM_UNIF"});
            if (!c.antes.isEmpty()) Sql({c.antes});
            const QStringList antes = Banco(c.tabela);
            dialogos.clear();
            c.respostas(dialogos);
            testsupport::GravacaoPorConfirmar gravacao(m->db.params(), false, QString());
            ASSERT_TRUE(gravacao.Abre(c.gravacao));
            // A run that never hears the press still ends, once the holder lets go.
            std::atomic<bool> terminou{false};
            std::thread salvaguarda([&] {
                for (int i = 0; i < 300 && !terminou.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (!terminou.load()) gravacao.Libera(false);
            });
            QString dito;
            bool pressionado = false;
            // The tool's transaction running, started with its own wait, as
            // after any read.
            m->tr.EnsureStarted();
            QElapsedTimer relogio;
            relogio.start();
            if (cancela) {
                testsupport::CancelaNaJanelaAguarde aguarde;
                c.importa();
                pressionado = aguarde.Pressionado();
                dito = aguarde.Dito();
                EXPECT_FALSE(aguarde.janela.isVisible());
            } else {
                TFrAguarde aguarde;
                TFrAguarde* anterior = FrAguarde;
                FrAguarde = &aguarde;
                QTimer vigia;
                vigia.setInterval(10);
                QObject::connect(&vigia, &QTimer::timeout, [&] {
                    if (!aguarde.isVisible()) return;
                    vigia.stop();
                    dito = aguarde.Memo1->toPlainText();
                    gravacao.Libera(false);
                });
                vigia.start();
                c.importa();
                vigia.stop();
                EXPECT_FALSE(aguarde.isVisible());
                FrAguarde = anterior;
            }
            const qint64 levou = relogio.elapsed();
            // The transaction that carried the wait's time-out has ended.
            EXPECT_FALSE(m->tr.InTransaction());
            terminou = true;
            salvaguarda.join();
            gravacao.Termina(false);

            const QString espera = QStringLiteral("outro programa gravou ") + c.onde +
                                   QStringLiteral(" e ainda não terminou: ") + holder;
            EXPECT_TRUE(dito.startsWith(QStringLiteral("aguardando: ") + espera)) << dito.toStdString();
            const QString erro = QStringLiteral("arquivo ") + c.arquivo +
                                 QStringLiteral(" não importado, nada foi gravado: gravação cancelada enquanto esperava: ") +
                                 espera;
            QStringList erros;
            for (const QString& t : dialogos.messages())
                if (t.contains(QStringLiteral("não importado")) || t.contains(QStringLiteral("recusada"))) erros << t;
            if (cancela) {
                ASSERT_TRUE(pressionado) << "the waiting window offered no Cancela";
                EXPECT_LT(levou, 5000);
                EXPECT_EQ(erros.join(QLatin1Char('\n')).toStdString(), erro.toStdString());
                EXPECT_EQ(Banco(c.tabela), antes);
            } else {
                EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
                EXPECT_EQ(Banco(c.tabela), c.inteira);
            }
            EXPECT_EQ(m->tr.LockTimeout, 0);
            EXPECT_FALSE(m->tr.OnLockWait);
            EXPECT_EQ(dialogos.pendingAnswers(), 0);
        }
    }
}

// What the writing under the wait leaves uncommitted is committed when it
// ends and undone when it fails, the transaction ended either way.
TEST_F(NcmEditorArquivos, TheWritingUnderTheWaitIsCommittedWhenItEndsAndUndoneWhenItFails) {
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "failed" : "ended");
        Sql({"DELETE FROM A001_SECOES"});
        const auto grava = [&] {
            m->GravaComEspera(QStringLiteral("arquivo x não importado"), [&] {
                m->db.ExecuteImmediate(QStringLiteral("INSERT INTO A001_SECOES VALUES (7, 'VII', 'PLASTICOS', 0, 0)"),
                                       &m->tr);
                if (falha) throw Rotinasgerais::Erro(QStringLiteral("falhou"));
            });
        };
        if (falha)
            EXPECT_THROW(grava(), Rotinasgerais::Erro);
        else
            grava();
        EXPECT_FALSE(m->tr.InTransaction());
        EXPECT_EQ(Banco(kSecoes), falha ? QStringList{} : QStringList{"7|VII|PLASTICOS|0|0"});
    }
}
