// The offices page of the register window and its picker.

#include "RegisterFixture.h"

#include "CaixasDoPrograma.h"
#include "CancelaAoLadoDeGravacao.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"

#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/Cp1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

class OfficesRegister : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        w.reset();
        RegisterTest::TearDown();
    }
    void Orgao(int codigo, const char* quz, const char* murza) {
        Sql(QStringLiteral("INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, "
                           "TITULAR_NOME, TITULAR_FUNCAO, REPART_INTIMA, CIDADE, UF) VALUES (%1, '%2', 'Q', '%3', "
                           "'M', 'RES', 'TIT', 'CHEFE', 'REPART', 'BELEM', 'PA')")
                .arg(codigo)
                .arg(QString::fromUtf8(quz), QString::fromUtf8(murza)));
    }
    registros::CadastroPagina& P() { return *w->PaginaOrgaos; }
    void Escreve(const QString& arquivo, const QStringList& linhas) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : linhas) f.write(text::Cp1252::encode(l) + "\r\n");
    }
    // The file as the bytes give it: its line ends, a NUL, a cut last line.
    void EscreveBytes(const QString& arquivo, const QByteArray& bytes) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QStringList Quzes() { return Coluna("SELECT QUZ FROM AA001_CADORGAOS ORDER BY CODIGO", "QUZ"); }
    // Every row without its key, ordered by QUZ: the columns joined by '|'.
    QStringList Linhas() {
        const QStringList colunas{"QUZ",          "QUZ_ABREV",      "MURZA",  "MURZA_ABREV", "RESUMIDO",
                                  "TITULAR_NOME", "TITULAR_FUNCAO", "REPART_INTIMA", "CIDADE", "UF"};
        QStringList linhas;
        for (const QString& c : colunas) {
            const QStringList valores = Coluna("SELECT * FROM AA001_CADORGAOS ORDER BY QUZ", c);
            linhas.resize(valores.size());
            for (int i = 0; i < valores.size(); ++i) linhas[i] += (c == colunas.first() ? "" : "|") + valores[i];
        }
        return linhas;
    }
    QByteArray Bytes(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Double-clicks the grid's row (0-based) while the window is shown.
    void DuploClique(ui::DBGrid* grade, int linha) {
        grade->setCurrentIndex(grade->model()->index(linha, 1));
        emit grade->doubleClicked(grade->currentIndex());
    }

    std::unique_ptr<TFrCadastrosApl> w;
};

TEST_F(OfficesRegister, AddAlterAndDeleteAskWithTheHeaderTextsAndWriteEveryColumn) {
    w->PreparaTelaOrgaos(QString());
    EXPECT_EQ(w->PageControl1->ActivePage()->objectName(), "TabSheet9");
    EXPECT_EQ(w->PageControlTab9->ActivePage()->objectName(), "TabSheet9_2");
    EXPECT_FALSE(w->PageControl1->TabsVisible());

    w->findChild<QPushButton*>("Button2")->click();
    EXPECT_EQ(P().BotaoOk->text(), "ADICIONA");
    const QStringList valores{"QUZ 1", "Q1", "MURZA 1", "M1", "RESUMO", "REPART", "FULANO", "CHEFE", "BELEM", "pa"};
    for (int i = 0; i < valores.size(); ++i) {
        if (i == 9) QTest::keyClicks(P().Edits[i], valores[i]);
        else P().Edits[i]->setText(valores[i]);
    }
    EXPECT_EQ(P().Edit("UF")->text(), "PA");  // typed letters become capitals
    dialogs.answerYes();
    P().Salva();
    EXPECT_EQ(dialogs.questions().last(), "você está propondo uma ADICIONA DADOS. Confirma esta operação?");
    const int codigo = Generator("AA001_CADORGAOS");
    const QString linha = QStringLiteral("SELECT * FROM AA001_CADORGAOS WHERE CODIGO = %1").arg(codigo);
    EXPECT_EQ(Valor(linha, "TITULAR_NOME"), "FULANO");
    EXPECT_EQ(Valor(linha, "REPART_INTIMA"), "REPART");
    EXPECT_EQ(Valor(linha, "UF"), "PA");

    w->findChild<QPushButton*>("Button3")->click();
    EXPECT_EQ(P().EditChave->text(), QString::number(codigo));
    P().Edit("CIDADE")->setText("  ");  // blanks only: NULL, refused by the new layout
    dialogs.answerYes();
    const QString erro = TextoDaExcecao([&] { P().Salva(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA FrCadastrosApl::BitBtn69Click: ")) << erro.toStdString();
    EXPECT_TRUE(P().Painel->isVisibleTo(w.get()));
    P().Edit("CIDADE")->setText("ANANINDEUA");
    dialogs.answerYes();
    P().Salva();
    EXPECT_EQ(Valor(linha, "CIDADE"), "ANANINDEUA");

    w->findChild<QPushButton*>("Button45")->click();
    dialogs.answerYes();
    P().Salva();
    EXPECT_EQ(dialogs.questions().last(), "você está propondo uma EXCLUI DADOS. Confirma esta operação?");
    EXPECT_EQ(Conta("AA001_CADORGAOS"), 0);
}

TEST_F(OfficesRegister, ASaveKeepsTheGridOnTheSameRowPosition) {
    Orgao(1, "A", "A");
    Sql("SET GENERATOR GEN_AA001_CADORGAOS TO 3");
    Orgao(2, "B", "B");
    Orgao(3, "C", "C");
    w->PreparaTelaOrgaos(QString());
    P().Tabela()->setRecNo(2);
    P().Operacao(2);
    P().Edit("RESUMIDO")->setText("OUTRO");
    dialogs.answerYes();
    P().Salva();
    EXPECT_EQ(P().Tabela()->RecNo(), 2);
    EXPECT_EQ(P().ChaveAtual(), "2");
}

TEST_F(OfficesRegister, PickerReturnsTheDoubleClickedOfficeAndReleasesTheGrid) {
    Orgao(1, "QUZ B", "MURZA B");
    Orgao(2, "QUZ A", "MURZA A");
    QTimer::singleShot(0, w.get(), [&] { DuploClique(w->DBGrid10, 1); });
    QTimer::singleShot(3000, w.get(), [&] { w->done(2); });  // never waits for a user
    const TInfOrgao o = w->SelecionaOrgao();
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.CODIGO, "1");  // ordered by QUZ: the second row is QUZ B
    EXPECT_EQ(o.MURZA, "MURZA B");
    EXPECT_EQ(o.CIDADE, "BELEM");
    EXPECT_EQ(w->DBGrid10->dataSource(), nullptr);
    EXPECT_FALSE(w->PaginaOrgaos->Tabela()->Active());
}

TEST_F(OfficesRegister, EscOrAnEmptyGridGivesAnUnloadedOffice) {
    QTimer::singleShot(0, w.get(), [&] { QTest::keyClick(w.get(), Qt::Key_Escape); });
    QTimer::singleShot(3000, w.get(), [&] { w->done(3); });
    EXPECT_FALSE(w->SelecionaOrgao().ok);
    EXPECT_EQ(w->DBGrid10->dataSource(), nullptr);

    // A double-click on the empty grid leaves the window open.
    bool abertaDepoisDoClique = false;
    QTimer::singleShot(0, w.get(), [&] {
        QTest::mouseDClick(w->DBGrid10->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        emit w->DBGrid10->doubleClicked(QModelIndex());
        abertaDepoisDoClique = w->isVisible();
        w->findChild<QPushButton*>("BitBtn68")->click();  // "&Retornar"
    });
    EXPECT_FALSE(w->SelecionaOrgao().ok);
    EXPECT_TRUE(abertaDepoisDoClique);
    EXPECT_EQ(w->windowTitle().isEmpty(), false);  // the caption is set on showing
}

TEST_F(OfficesRegister, RepeatAddsAPartialCopyOnlyWhenBothQuestionsAreAnsweredYes) {
    Orgao(1, "QUZ A", "MURZA A");
    Sql("SET GENERATOR GEN_AA001_CADORGAOS TO 1");
    w->PreparaTelaOrgaos(QString());
    dialogs.answerYes().answerNo();
    w->Button128Click();
    EXPECT_EQ(Conta("AA001_CADORGAOS"), 1);
    EXPECT_EQ(dialogs.questions().first().toStdString(), "REPETE O ÓRGÃO codigo 1 - QUZ A?");
    EXPECT_TRUE(dialogs.messages().isEmpty());

    dialogs.clear();
    dialogs.answerYes().answerYes();
    w->Button128Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"registro duplicado"});
    EXPECT_EQ(Conta("AA001_CADORGAOS"), 2);
    const QString novo = "SELECT * FROM AA001_CADORGAOS WHERE CODIGO <> 1";
    EXPECT_EQ(Valor(novo, "REPART_INTIMA"), "completar aqui");
    EXPECT_EQ(Valor(novo, "MURZA"), "MURZA A");
    EXPECT_EQ(Valor(novo, "TITULAR_NOME"), "");
    EXPECT_EQ(P().Grade->DataSet()->RecordCount(), 2);
}

TEST_F(OfficesRegister, FillCountsReadExistingAndImportedLinesIgnoringCaseAndBlanks) {
    Orgao(1, "QUZ A", "MURZA A");
    Sql("SET GENERATOR GEN_AA001_CADORGAOS TO 1");
    Sql("UPDATE AA001_CADORGAOS SET QUZ_ABREV = 'QA', MURZA_ABREV = 'MA', RESUMIDO = 'R', REPART_INTIMA = 'REP'");
    const QString arquivo = programa->file("ORGAOS.txt");
    Escreve(arquivo, {" quz a ,qa,MURZA A,ma,r,rep", "QUZ NOVA,QN,MURZA NOVA,MN,RN,REPN,extra",
                      "quz nova,qn,murza nova,mn,rn,repn"});
    dialogs.answerOpenFile(arquivo);
    w->PreparaTelaOrgaos(QString());
    w->Button129Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"3 registros lidos\n2 registros já existiam no cadastro\n1 registros "
                                              "importados"});
    EXPECT_EQ(Quzes(), (QStringList{"QUZ A", "QUZ NOVA"}));
    EXPECT_EQ(Valor("SELECT * FROM AA001_CADORGAOS WHERE QUZ = 'QUZ NOVA'", "REPART_INTIMA"), "REPN");
    EXPECT_EQ(P().Grade->DataSet()->RecordCount(), 2);

}

// Beside another connection's office stored and not committed under the
// key the fill takes next, the fill waits under the waiting window: its
// "Cancela" ends it at the end of its try naming the holder, and none of the
// file's offices is stored.
TEST_F(OfficesRegister, AFillBesideAnOpenWriteStopsAtTheCancelNamingTheHolderAndStoresNothing) {
    Sql("SET GENERATOR GEN_AA001_CADORGAOS TO 40");
    const QString arquivo = programa->file("ORGAOS.txt");
    Escreve(arquivo, {"QUZ UM,Q1,MURZA UM,M1,R1,REP1", "QUZ DOIS,Q2,MURZA DOIS,M2,R2,REP2"});
    testsupport::GravacaoPorConfirmar holder(db.params(), false, QString());
    ASSERT_TRUE(holder.Abre(QStringLiteral(
        "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, "
        "TITULAR_FUNCAO, REPART_INTIMA, CIDADE, UF) VALUES (41, 'DE OUTRO', 'O', 'M', 'M', 'R', 'T', 'C', 'R', 'B', 'PA')")));
    QString erro;
    const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] {
        dialogs.answerOpenFile(arquivo);
        w->PreparaTelaOrgaos(QString());
        try {
            w->Button129Click();
            ADD_FAILURE() << "stored beside the open write";
        } catch (const std::exception& e) {
            erro = registros::TextoFalha(e);
        }
    });
    EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado")))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("gravação cancelada enquanto esperava: outro programa gravou em "
                                             "AA001_CADORGAOS e ainda não terminou: ") +
                              testsupport::DetentorDestePrograma()))
        << erro.toStdString();
    EXPECT_EQ(Quzes(), QStringList());
}

// Each line of the file, however it ends and however long, is one office.
TEST_F(OfficesRegister, FillReadsLinesEndedByLfCrLfOrCrAlikeWholeWhateverTheirLength) {
    // Past 3000 bytes in all, so that lines straddle every thousandth byte,
    // one of them longer than a thousand bytes by its ignored extra field.
    QList<QByteArray> linhas;
    for (int i = 0; i < 40; ++i)
        linhas << QStringLiteral("QUZ %1,Q%1,MURZA %1,M%1,RES %1,REPARTICAO %1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    linhas[20] += "," + QByteArray(1200, 'x');
    const QString arquivo = programa->file("ORGAOS.txt");
    const auto preenche = [&](const std::function<QByteArray(int)>& fim) {
        Sql("DELETE FROM AA001_CADORGAOS");
        QByteArray bytes;
        for (int i = 0; i < linhas.size(); ++i) bytes += linhas[i] + fim(i);
        EscreveBytes(arquivo, bytes);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        w->Button129Click();
        return Linhas();
    };
    const QStringList lf = preenche([](int) { return QByteArray("\n"); });
    ASSERT_EQ(lf.size(), 40);
    EXPECT_EQ(lf[20], "QUZ 20|Q20|MURZA 20|M20|RES 20|||REPARTICAO 20||");
    const struct {
        const char* nome;
        std::function<QByteArray(int)> fim;
    } casos[] = {
        {"CR LF", [](int) { return QByteArray("\r\n"); }},
        {"CR", [](int) { return QByteArray("\r"); }},
        {"mixed", [](int i) { return QList<QByteArray>{"\r", "\n", "\r\n"}[i % 3]; }},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(preenche(c.fim), lf) << c.nome;
        EXPECT_EQ(dialogs.messages(),
                  QStringList{"40 registros lidos\n0 registros já existiam no cadastro\n40 registros importados"})
            << c.nome;
    }
}

// A file saved without a final line end stores every office, whatever ends
// its other lines, and says its last line may have been cut. LF CR ends one
// line; blank lines (a blank line at the end) are counted apart. A file
// written in UTF-8 is stored in its characters and says so; a last office
// cut inside its fields is left out and named. A line the reading refuses
// (a field short, a NUL, a text longer than its column) refuses the file
// before anything is written, naming its line and field.
TEST_F(OfficesRegister, FillStoresALastOfficeWithoutItsEndAndRefusesAFileWithALineOutOfItsLayout) {
    const QByteArray a = "QUZ A,QA,MA,MA,RA,RPA", b = "QUZ B,QB,MB,MB,RB,RPB";
    const QString contagem = QStringLiteral("%1 registros lidos\n0 registros já existiam no cadastro\n%2 registros importados");
    const QString cortada = QStringLiteral("linha %1: última linha sem fim de linha: o arquivo pode estar cortado");
    const QString j = QStringLiteral("JOSÉ DA CONCEIÇÃO,QJ,MJ,MJ,RJ,RPJ");
    const QString utf8 =
        QStringLiteral("linha 1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8");
    const struct {
        const char* nome;
        QByteArray bytes;
        QStringList quzes;
        QString mensagem;  // the closing words; empty when refused
        QString recusa;    // after "arquivo F recusado, nada foi gravado: "
    } casos[] = {
        {"CR LF, the last without its end", a + "\r\n" + b, {"QUZ A", "QUZ B"},
         contagem.arg(2).arg(2) + "\n" + cortada.arg(2), {}},
        {"LF, the last without its end", a + "\n" + b, {"QUZ A", "QUZ B"}, contagem.arg(2).arg(2) + "\n" + cortada.arg(2), {}},
        {"CR, the last without its end", a + "\r" + b, {"QUZ A", "QUZ B"}, contagem.arg(2).arg(2) + "\n" + cortada.arg(2), {}},
        {"one office, no line end at all", a, {"QUZ A"}, contagem.arg(1).arg(1) + "\n" + cortada.arg(1), {}},
        {"LF CR ends, one end each as CR LF", a + "\n\r" + b + "\n\r", {"QUZ A", "QUZ B"}, contagem.arg(2).arg(2), {}},
        {"a blank line at the end", a + "\r\n" + b + "\r\n\r\n", {"QUZ A", "QUZ B"},
         contagem.arg(2).arg(2) + "\nlinhas vazias ignoradas: 1", {}},
        {"blanks without an end after the last office", a + "\r\n" + b + "\r\n  ", {"QUZ A", "QUZ B"},
         contagem.arg(2).arg(2) + "\nlinhas vazias ignoradas: 1\n" + cortada.arg(3), {}},
        {"every line ended", a + "\r\n" + b + "\r\n", {"QUZ A", "QUZ B"}, contagem.arg(2).arg(2), {}},
        // written in UTF-8: stored in its characters, and said
        {"UTF-8", j.toUtf8() + "\r\n" + b + "\r\n", {"JOSÉ DA CONCEIÇÃO", "QUZ B"}, contagem.arg(2).arg(2) + "\n" + utf8, {}},
        {"UTF-8 with its mark, the last without its end", "\xEF\xBB\xBF" + j.toUtf8() + "\r\n" + b,
         {"JOSÉ DA CONCEIÇÃO", "QUZ B"}, contagem.arg(2).arg(2) + "\n" + cortada.arg(2) + "\n" + utf8, {}},
        {"Windows-1252", text::Cp1252::encode(j) + "\r\n" + b + "\r\n", {"JOSÉ DA CONCEIÇÃO", "QUZ B"},
         contagem.arg(2).arg(2), {}},
        {"a line short of REPART_INTIMA", a + "\r\nQUZ D,QD,MD,MD,RD\r\n" + b + "\r\n", {}, {},
         "linha 2: 5 campo(s), o leiaute pede 6"},
        // A last office cut inside its fields is left out and named.
        {"the last office cut inside its fields", a + "\r\nQUZ B,QB,M", {"QUZ A"},
         contagem.arg(1).arg(1) + "\nlinha 2: 3 campo(s), o leiaute pede 6\n" + cortada.arg(2) +
             "; a linha ficou de fora, as anteriores foram lidas",
         {}},
        {"a NUL inside a name", a + "\r\nQUZ N" + QByteArray(1, '\0') + "UL,QN,MN,MN,RN,RPN\r\n" + b + "\r\n", {}, {},
         "linha 2: byte NUL na posição 6"},
        {"an abbreviation longer than its column", a + "\r\nQUZ L," + QByteArray(101, 'Q') + ",ML,ML,RL,RPL\r\n", {}, {},
         "linha 2: campo 2 (QUZ_ABREV): texto de 101 caracteres, a coluna guarda até 100: "},
    };
    const QString arquivo = programa->file("ORGAOS.txt");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AA001_CADORGAOS");
        EscreveBytes(arquivo, c.bytes);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        const QString erro = TextoDaExcecao([&] { w->Button129Click(); });
        EXPECT_EQ(Quzes(), c.quzes);
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(erro, QStringLiteral("<nada lançado>"));
            EXPECT_EQ(dialogs.messages(), QStringList{c.mensagem}) << dialogs.messages().join('\n').toStdString();
        } else {
            EXPECT_TRUE(erro.startsWith("arquivo " + arquivo + QString::fromUtf8(" recusado, nada foi gravado: ") + c.recusa))
                << erro.toStdString();
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('\n').toStdString();
        }
    }
}

// A value of five million bytes (a file chosen by mistake) among the
// offices: the file is refused and the program's own box comes up at once,
// quoting the value cut with its length said; nothing is stored.
TEST_F(OfficesRegister, FillQuotesAValueOfMegabytesCutAndItsBoxComesUpAtOnce) {
    const QString arquivo = programa->file("ORGAOS.txt");
    EscreveBytes(arquivo, "QUZ A,QA,MA,MA,RA,RPA\r\n" + QByteArray(5000000, 'x') + ",QB,MB,MB,RB,RPB\r\n");
    testsupport::CaixasDoPrograma caixas(arquivo);
    ui::DialogsScope escopo(caixas);
    registros::ExecutaTratando([&] { w->Button129Click(); });
    EXPECT_EQ(Quzes(), QStringList());
    ASSERT_EQ(caixas.caixas.size(), 1);
    const auto& c = caixas.caixas.first();
    ASSERT_GE(c.ms, 0) << "the box came up";
    EXPECT_LT(c.ms, 1000) << "the box came up after " << c.ms << " ms";
    EXPECT_EQ(c.texto, "arquivo " + arquivo +
                           " recusado, nada foi gravado: linha 2: campo 1 (QUZ): texto de 5000000 caracteres, a coluna "
                           "guarda até 200: '" +
                           QString(100, QLatin1Char('x')) + "… (5000000 caracteres)'");
}

TEST_F(OfficesRegister, CsvAndTxtImportsSkipTheHeaderAndAddEveryLine) {
    const QString csv = programa->file("ExportaOrgaosBrevanton.csv");
    Escreve(csv, {"CODIGO;QUZ;QUZ_ABREV;MURZA;MURZA_ABREV;RESUMIDO;REPART_INTIMA",
                  "9;QUZ X;QX;MURZA X;MX;RX;REPX"});
    for (int vez = 0; vez < 2; ++vez) {
        dialogs.answerOpenFile(csv).answerYes();
        w->Button146Click();
    }
    EXPECT_EQ(Quzes(), (QStringList{"QUZ X", "QUZ X"}));
    EXPECT_EQ(Coluna("SELECT REPART_INTIMA FROM AA001_CADORGAOS", "REPART_INTIMA"), (QStringList{"REPX", "REPX"}));
    EXPECT_EQ(dialogs.questions().first(), "importa dados de " + csv + "?");

    const QString txt = programa->file("orgaos.txt");
    Escreve(txt, {"cabecalho", "QUZ T,QT,MURZA T,MT,RESUMO T"});
    dialogs.answerOpenFile(txt).answerYes();
    w->Button155Click();
    const QString t = "SELECT * FROM AA001_CADORGAOS WHERE QUZ = 'QUZ T'";
    EXPECT_EQ(Valor(t, "RESUMIDO"), "RESUMO T");
    EXPECT_EQ(Valor(t, "REPART_INTIMA"), "RESUMO T");

    dialogs.answerOpenFile(txt).answerNo();  // declined: nothing more
    w->Button155Click();
    EXPECT_EQ(Conta("AA001_CADORGAOS"), 3);
}

TEST_F(OfficesRegister, AnExportReadBackGivesTheSameRows) {
    // The separator, quotes (one opening a value), accents and a line break
    // inside values; an empty town.
    Sql(QString::fromUtf8(
        "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, "
        "TITULAR_FUNCAO, REPART_INTIMA, CIDADE, UF) VALUES (1, 'QUZ; NORTE', 'Q\"N\"', 'MURZA \"CENTRO\"', 'M;C', "
        "'RESUMO', 'JOÃO DA CONCEIÇÃO', 'COORDENAÇÃO', 'REPARTIÇÃO FISCAL', 'BELÉM', 'PA')"));
    Sql(QString::fromUtf8(
        "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, "
        "TITULAR_FUNCAO, REPART_INTIMA, CIDADE, UF) VALUES (2, '\"ABERTA', 'QA', 'MURZA 2', 'M2', "
        "'LINHA 1' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'LINHA 2', 'FULANO', 'CHEFE', 'REP 2', '', 'AP')"));
    Sql("SET GENERATOR GEN_AA001_CADORGAOS TO 2");
    const QStringList antes = Linhas();
    ASSERT_EQ(antes.size(), 2);

    w->PreparaTelaOrgaos(QString());
    const QString arquivo = programa->file("ExportaOrgaosBrevanton.csv");
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button145Click();
    // The seventh column is REPART_INTIMA, where a file without column names
    // has it too; values holding the separator or a quote are quoted.
    const QByteArray esperado =
        "CODIGO;QUZ;QUZ_ABREV;MURZA;MURZA_ABREV;RESUMIDO;REPART_INTIMA;TITULAR_NOME;TITULAR_FUNCAO;CIDADE;UF\r\n"
        "2;\"\"\"ABERTA\";QA;MURZA 2;M2;\"LINHA 1\r\nLINHA 2\";REP 2;FULANO;CHEFE;;AP\r\n"
        "1;\"QUZ; NORTE\";\"Q\"\"N\"\"\";\"MURZA \"\"CENTRO\"\"\";\"M;C\";RESUMO;REPARTI\xC7\xC3O FISCAL;"
        "JO\xC3O DA CONCEI\xC7\xC3O;COORDENA\xC7\xC3O;BEL\xC9M;PA\r\n";
    EXPECT_EQ(Bytes(arquivo), esperado);

    Sql("DELETE FROM AA001_CADORGAOS");
    dialogs.answerOpenFile(arquivo).answerYes();
    w->Button146Click();
    EXPECT_EQ(Linhas(), antes);
    EXPECT_EQ(Coluna("SELECT CODIGO FROM AA001_CADORGAOS ORDER BY CODIGO", "CODIGO"), (QStringList{"3", "4"}));
}

// The CSV and TXT imports store their offices as one unit: beside another
// program's open write the waiting window's "Cancela" stores none, naming
// the holder, and a line refused after good ones stores none either.
TEST_F(OfficesRegister, TheFileImportsStoreEveryOfficeOrNone) {
    struct Caso {
        const char* nome;
        void (TFrCadastrosApl::*importa)();
        const char* arquivo;
        QStringList linhas;
        const char* curta;  // a third office short of its fields
        // Its refusal, before the question, after "arquivo F recusado,
        // nada foi gravado: ".
        const char* recusa;
    };
    const Caso casos[] = {
        {"CSV", &TFrCadastrosApl::Button146Click, "importa.csv",
         {"cod;a;b;c;d;e;f", "9;QUZ X;QX;MURZA X;MX;RX;REPX", "10;QUZ Y;QY;MURZA Y;MY;RY;REPY"}, "11;QUZ Z;QZ",
         "linha 4: 3 campo(s), o leiaute pede de 7 a 11"},
        {"TXT", &TFrCadastrosApl::Button155Click, "orgaos.txt",
         {"cabecalho", "QUZ X,QX,MURZA X,MX,RX", "QUZ Y,QY,MURZA Y,MY,RY"}, "QUZ Z,QZ",
         "linha 4: 2 campo(s), o leiaute pede de 4 a 5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AA001_CADORGAOS");
        Sql("SET GENERATOR GEN_AA001_CADORGAOS TO 40");
        const QString arquivo = programa->file(QString::fromLatin1(c.arquivo));
        Escreve(arquivo, c.linhas);
        {
            testsupport::GravacaoPorConfirmar holder(db.params(), false, QString());
            // The key the file's first office takes.
            ASSERT_TRUE(holder.Abre(QStringLiteral(
                "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, "
                "TITULAR_FUNCAO, REPART_INTIMA, CIDADE, UF) VALUES (41, 'DE OUTRO', 'O', 'M', 'M', 'R', 'T', 'C', 'R', "
                "'B', 'PA')")));
            QString erro;
            const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] {
                dialogs.answerOpenFile(arquivo).answerYes();
                erro = TextoDaExcecao([&] { (w.get()->*c.importa)(); });
            });
            EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
            EXPECT_TRUE(erro.startsWith(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado")))
                << erro.toStdString();
            EXPECT_TRUE(erro.contains(QStringLiteral("gravação cancelada enquanto esperava: outro programa gravou em "
                                                     "AA001_CADORGAOS e ainda não terminou: ") +
                                      testsupport::DetentorDestePrograma()))
                << erro.toStdString();
            EXPECT_EQ(Quzes(), QStringList());
        }
        Escreve(arquivo, c.linhas + QStringList{QString::fromLatin1(c.curta)});
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        const QString erro = TextoDaExcecao([&] { (w.get()->*c.importa)(); });
        EXPECT_EQ(erro, "arquivo " + arquivo + QString::fromUtf8(" recusado, nada foi gravado: ") + QString::fromUtf8(c.recusa));
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(Quzes(), QStringList());
    }
}

// A quote left open past the lines one office may take refuses the file
// naming the line where it opened, before the question: the good lines
// after it never read into its field, nothing stored.
TEST_F(OfficesRegister, AQuoteLeftOpenRefusesTheFileNamingItsLine) {
    Sql("DELETE FROM AA001_CADORGAOS");
    QStringList linhas{"cod;a;b;c;d;e;f", "9;QUZ X;QX;MURZA X;MX;RX;REPX", "10;\"QUZ Y;QY;MURZA Y;MY;RY;REPY"};
    for (int n = 0; n < 20000; ++n) linhas << QStringLiteral("%1;QUZ %1;Q;MURZA;M;R;REP").arg(n + 11);
    const QString arquivo = programa->file(QStringLiteral("aberta.csv"));
    Escreve(arquivo, linhas);
    dialogs.answerOpenFile(arquivo);
    const QString erro = TextoDaExcecao([&] { w->Button146Click(); });
    EXPECT_TRUE(erro.startsWith("arquivo " + arquivo + QString::fromUtf8(" recusado, nada foi gravado: linha 3: campo 2 (QUZ): "
                                                                         "aspas sem fechamento nas 50 linhas")))
        << erro.toStdString();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Quzes(), QStringList());
}

TEST_F(OfficesRegister, CsvImportReadsTheColumnsByTheirNamesOrInTheFixedLayout) {
    struct Caso {
        const char* nome;
        const char* cabecalho;
        const char* linha;
        const char* esperado;  // the row as Linhas() gives it
    };
    const Caso casos[] = {
        {"fixed layout, no column names", "cod;a;b;c;d;e;f", "9;QUZ X;QX;MURZA X;MX;RX;REPX",
         "QUZ X|QX|MURZA X|MX|RX|||REPX||"},
        {"an export in table order", "CODIGO;QUZ;QUZ_ABREV;MURZA;MURZA_ABREV;RESUMIDO;TITULAR_NOME;TITULAR_FUNCAO;"
                                     "REPART_INTIMA;CIDADE;UF",
         "5;QUZ Y;QY;MURZA Y;MY;RY;FULANO;CHEFE;REPY;BELEM;PA", "QUZ Y|QY|MURZA Y|MY|RY|FULANO|CHEFE|REPY|BELEM|PA"},
        {"names in lower case, quoted values", "codigo;quz;quz_abrev;murza;murza_abrev;resumido;repart_intima",
         "7;\"QUZ;Z\";QZ;\"M \"\"Z\"\"\";MZ;RZ;REPZ", "QUZ;Z|QZ|M \"Z\"|MZ|RZ|||REPZ||"},
    };
    const QString csv = programa->file("importa.csv");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AA001_CADORGAOS");
        Escreve(csv, {c.cabecalho, c.linha});
        dialogs.answerOpenFile(csv).answerYes();
        w->Button146Click();
        EXPECT_EQ(Linhas(), QStringList{c.esperado});
    }
    // Refused before the question, nothing stored: a line short of
    // REPART_INTIMA, a text longer than its column, a heading by names
    // without a column every office needs, a value of megabytes.
    const struct {
        const char* nome;
        QStringList linhas;
        QString recusa;
    } recusados[] = {
        {"short of REPART_INTIMA", {"cod;a;b;c;d;e;f", "9;QUZ X;QX;MURZA X;MX;RX"},
         "linha 2: 6 campo(s), o leiaute pede de 7 a 11"},
        {"a state of three letters", {"cod;a;b;c;d;e;f", "9;QUZ X;QX;MURZA X;MX;RX;REPX;T;F;C;PAR"},
         "linha 2: campo 11 (UF): texto de 3 caracteres, a coluna guarda até 2: 'PAR'"},
        {"a NUL in the heading", {QStringLiteral("cod;a") + QChar(0) + QStringLiteral(";b;c;d;e;f"), "9;QUZ X;QX;MURZA X;MX;RX;REPX"},
         "linha 1: byte NUL na posição 6"},
        {"named heading without QUZ", {"CODIGO;MURZA;QUZ_ABREV;MURZA_ABREV;RESUMIDO;REPART_INTIMA", "9;M;Q;MA;R;REP"},
         "linha 1: o cabeçalho não tem a(s) coluna(s) QUZ"},
        {"named heading, a line short", {"CODIGO;REPART_INTIMA;QUZ;QUZ_ABREV;MURZA;MURZA_ABREV;RESUMIDO;UF", "9;REP;Q"},
         "linha 2: 3 campo(s), o leiaute pede de 7 a 8"},
        {"megabytes", {"cod;a;b;c;d;e;f", "9;" + QString(5000000, QLatin1Char('y')) + ";QX;MURZA X;MX;RX;REPX"},
         "linha 2: campo 2 (QUZ): texto de 5000000 caracteres, a coluna guarda até 200: '" + QString(100, QLatin1Char('y')) +
             "… (5000000 caracteres)'"},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AA001_CADORGAOS");
        Escreve(csv, c.linhas);
        dialogs.clear();
        dialogs.answerOpenFile(csv);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button146Click(); }),
                  "arquivo " + csv + QString::fromUtf8(" recusado, nada foi gravado: ") + c.recusa);
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(Conta("AA001_CADORGAOS"), 0);
    }
}

// The CSV and TXT imports: a last line without its end (LF or CR LF ends
// before it) is stored as the others and named once stored; a NUL in a line
// refuses the file before the question, naming the line.
TEST_F(OfficesRegister, ImportsStoreACutLastLineNamingItAndRefuseANulBeforeAsking) {
    const QString cortada = QString::fromUtf8("1 órgão(s) importado(s)\nlinha 2: última linha sem fim de linha: "
                                              "o arquivo pode estar cortado");
    const QString arquivo = programa->file("orgaos_cortado.txt");
    struct Caso {
        const char* nome;
        void (TFrCadastrosApl::*importa)();
        QByteArray bytes;
        QString mensagem;  // empty: refused with erro
        QString erro;
    };
    const QByteArray csv = "cod;a;b;c;d;e;f";
    const QByteArray txt = "cabecalho";
    const Caso casos[] = {
        {"CSV, LF ends, the last cut", &TFrCadastrosApl::Button146Click, csv + "\n9;QUZ X;QX;MURZA X;MX;RX;REPX;;;;GO",
         cortada, {}},
        {"CSV, CR LF ends, the last cut", &TFrCadastrosApl::Button146Click,
         csv + "\r\n9;QUZ X;QX;MURZA X;MX;RX;REPX;;;;GO", cortada, {}},
        {"CSV, a NUL in a name", &TFrCadastrosApl::Button146Click,
         csv + "\r\n9;QUZ" + QByteArray(1, '\0') + "X;QX;MURZA X;MX;RX;REPX\r\n", {},
         "arquivo " + arquivo + QString::fromUtf8(" recusado, nada foi gravado: linha 2: byte NUL na posição 6")},
        {"TXT, LF ends, the last cut", &TFrCadastrosApl::Button155Click, txt + "\nQUZ X,QX,MURZA X,MX,REPX", cortada, {}},
        {"TXT, CR LF ends, the last cut", &TFrCadastrosApl::Button155Click, txt + "\r\nQUZ X,QX,MURZA X,MX,REPX", cortada,
         {}},
        {"TXT, a NUL in a name", &TFrCadastrosApl::Button155Click,
         txt + "\r\nQUZ X,QX,MURZA" + QByteArray(1, '\0') + "X,MX,REPX\r\n", {},
         "arquivo " + arquivo + QString::fromUtf8(" recusado, nada foi gravado: linha 2: byte NUL na posição 15")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AA001_CADORGAOS");
        EscreveBytes(arquivo, c.bytes);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        if (c.erro.isEmpty()) dialogs.answerYes();
        const QString erro = TextoDaExcecao([&] { (w.get()->*c.importa)(); });
        if (c.erro.isEmpty()) {
            EXPECT_EQ(erro, QString::fromUtf8("<nada lançado>"));
            EXPECT_EQ(dialogs.messages().join("|").toStdString(), c.mensagem.toStdString());
            EXPECT_EQ(Quzes(), QStringList{"QUZ X"});
        } else {
            EXPECT_EQ(erro.toStdString(), c.erro.toStdString());
            EXPECT_TRUE(dialogs.questions().isEmpty());
            EXPECT_EQ(Conta("AA001_CADORGAOS"), 0);
        }
    }
}

TEST_F(OfficesRegister, ExportWritesTheGridUnquotedWithAHeaderOfColumnNames) {
    Orgao(1, "QUZ A", "MURZA A");
    w->PreparaTelaOrgaos(QString());
    const QString arquivo = programa->file("saida.csv");
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button145Click();
    EXPECT_EQ(dialogs.shown().first().defaultName, "ExportaOrgaosBrevanton.csv");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith("CODIGO;QUZ;QUZ_ABREV;MURZA;")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith("1;QUZ A;Q;MURZA A;M;RES;")) << linhas[1].toStdString();
}

}  // namespace

// Every edit takes at most the characters its column holds, typed or pasted:
// QUZ is VARCHAR(200), QUZ_ABREV VARCHAR(100), UF VARCHAR(2).
TEST_F(OfficesRegister, AnEditTakesNoMoreCharactersThanItsColumnHolds) {
    w->PreparaTelaOrgaos(QString());
    w->findChild<QPushButton*>("Button2")->click();
    const struct {
        const char* coluna;
        int cabe;
    } casos[] = {{"QUZ", 200}, {"QUZ_ABREV", 100}, {"REPART_INTIMA", 300}, {"UF", 2}};
    for (const auto& c : casos) {
        QLineEdit* e = P().Edit(c.coluna);
        e->clear();
        QTest::keyClicks(e, QString(c.cabe + 5, QLatin1Char('a')));
        EXPECT_EQ(e->text().size(), c.cabe) << c.coluna << " typed";
        e->clear();
        e->insert(QString(c.cabe + 40, QLatin1Char('b')));  // as a paste
        EXPECT_EQ(e->text().size(), c.cabe) << c.coluna << " pasted";
    }
}

// Text the database cannot hold (outside Windows-1252) is named, field by
// field, before anything is asked or written; the panel stays open with it
// and no key is consumed. Text it can hold (accents, the euro sign) passes.
TEST_F(OfficesRegister, CharactersTheDatabaseCannotHoldAreNamedBeforeSaving) {
    w->PreparaTelaOrgaos(QString());
    const int chaveAntes = Generator("AA001_CADORGAOS");
    w->findChild<QPushButton*>("Button2")->click();
    const char* valores[][2] = {{"QUZ", "SECRETARIA Ω DA FAZENDA ✓ Ω"}, {"QUZ_ABREV", "SEFAZ"},
                                {"MURZA", "INSPETORIA Őrző"},            {"MURZA_ABREV", "INFIS"},
                                {"RESUMIDO", "ÓRGÃO – €"},                {"REPART_INTIMA", "SALA 2"},
                                {"TITULAR_NOME", "ANA"},                   {"TITULAR_FUNCAO", "CHEFE"},
                                {"CIDADE", "BELÉM"},                       {"UF", "PA"}};
    for (const auto& v : valores) P().Edit(v[0])->setText(QString::fromUtf8(v[1]));
    P().Salva();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString aviso = dialogs.messages().first();
    EXPECT_TRUE(aviso.contains(QString::fromUtf8("QUZ: \"Ω\", \"✓\""))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QString::fromUtf8("MURZA: \"Ő\", \"ő\""))) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains("RESUMIDA")) << aviso.toStdString();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_TRUE(P().Painel->isVisibleTo(&P()));
    EXPECT_EQ(Conta("AA001_CADORGAOS"), 0);
    EXPECT_EQ(Generator("AA001_CADORGAOS"), chaveAntes);

    // Mended, the same save asks its question and writes.
    P().Edit("QUZ")->setText("SECRETARIA DA FAZENDA");
    P().Edit("MURZA")->setText("INSPETORIA");
    dialogs.clear();
    dialogs.answerYes();
    P().Salva();
    EXPECT_EQ(dialogs.questions().size(), 1);
    EXPECT_EQ(Valor("SELECT RESUMIDO FROM AA001_CADORGAOS", "RESUMIDO"), QString::fromUtf8("ÓRGÃO – €"));
}
