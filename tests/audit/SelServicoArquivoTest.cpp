// The company file of the audit selection window: written by the export,
// compared byte for byte with a hand-written file, read back by the import
// into another application database; files the import must refuse whole;
// and the list exports.

#include "GravacaoQueFalha.h"
#include "SelecaoFixture.h"

#include "CancelaAoLadoDeGravacao.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using selecaoteste::Selecao;

QByteArray LeBytes(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

void GravaBytes(const QString& arquivo, const QByteArray& bytes) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
    f.write(bytes);
}

class ArquivoEmpresa : public Selecao {
protected:
    void SetUp() override {
        Selecao::SetUp();
        // Accented names, a NULL trade name, NULL address fields and a NULL
        // end date; two establishments, the exercises under the first.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (12345678000195, 'AÇÚCAR & CIA', 290000300)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_CEP, END_UF) VALUES (201, 12345678000195, 'MATRIZ SÃO JOÃO', "
            "290000300, 12345678000195, 'RUA', 'DAS AÇUCENAS', '5', 'CENTRO', 'PALMAS', '77000000', 'TO')");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (202, 12345678000195, 'FILIAL', 12345678000276)");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (3001, 201, 'EXERCÍCIO 2015', '2015-01-01', '2015-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (3002, 201, '2016', '2016-01-01')");
        w->IniciaSelecao();
    }
    QString Golden() const {
        return testsupport::fixturePath(QStringLiteral("exports/exportaemp_12345678000195.txt"));
    }
    // Everything of the company in the three registers, keys left out.
    QString Empresa(const char* codigo) {
        return Valor(QStringLiteral("SELECT NOME || '|' || COALESCE(FANTASIA, '<nulo>') || '|' || INSCRICAO FROM "
                                    "AUD_01_EMPRESA WHERE CODIGO = ") +
                     QLatin1String(codigo));
    }
    QString Estabs(const char* codigo) {
        return Valor(QStringLiteral(
                         "SELECT LIST(NOME || '|' || COALESCE(INSCRICAO, 0) || '|' || CNPJ || '|' || "
                         "COALESCE(END_LOGRAD_NOME, '<nulo>') || '|' || COALESCE(END_COMPLEM, '<nulo>') || '|' || "
                         "COALESCE(END_UF, '<nulo>'), ' / ') FROM (SELECT * FROM AUD_02_ESTAB WHERE CODEMPRESA = ") +
                     QLatin1String(codigo) + QStringLiteral(" ORDER BY NOME)"));
    }
    QString Exercicios(const char* codigo) {
        return Valor(QStringLiteral("SELECT LIST(B.NOME || ':' || A.DESCRICAO || '|' || A.DATA_INICIO || '|' || "
                                    "COALESCE(A.DATA_FINAL, '<nulo>'), ' / ') FROM AUD_03_PERIODO A JOIN AUD_02_ESTAB B "
                                    "ON B.CODIGO = A.CODESTAB WHERE B.CODEMPRESA = ") +
                     QLatin1String(codigo));
    }
    // Imports the file through the open dialog.
    QString Importa(TFrSelServico& janela, const QString& arquivo) {
        dialogos.answerOpenFile(arquivo);
        return Erro([&] { janela.Button9Click(); });
    }
};

TEST_F(ArquivoEmpresa, ExportedFileHasTheExactBytesAndImportsIntoAnotherDatabase) {
    const QString arquivo = pasta.file(QStringLiteral("exportaemp_12345678000195.txt"));
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("12345678000195"));
    dialogos.answerYes().answerSaveFile(arquivo).answerNo();
    w->Button8Click();
    EXPECT_EQ(dialogos.questions().first(), QStringLiteral("exporta em txt a empresa 12345678000195?"));
    ASSERT_EQ(dialogos.shown().at(1).kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogos.shown().at(1).defaultName, QStringLiteral("exportaemp_12345678000195.txt"));
    EXPECT_EQ(dialogos.questions().last(),
              QStringLiteral("exportação concluída. arquivo ") + arquivo + QStringLiteral("\nquer ver o arquivo?"));
    EXPECT_EQ(LeBytes(arquivo), LeBytes(Golden()));
    EXPECT_EQ(dm.pool().Ocupados(), 1);  // the company list only

    // Another installation: its own application database without the company.
    testsupport::ProgramFolder outraPasta;
    ASSERT_TRUE(CopiaAplicacaoModelo(outraPasta.path(), QStringLiteral("APL.GDB")));
    fb::ConnectParams p;
    p.databaseName = outraPasta.file(QStringLiteral("APL.GDB"));
    fb::Database outra(p);
    outra.Open();
    outra.DefaultTransaction().StartTransaction();
    Tdmarquivosapl dm2;
    dm2.AtribuiDb(&outra, &outra.DefaultTransaction());
    {
        TFrSelServico w2;
        w2.AtribuiModuloConsultas(&dm2);
        w2.IniciaSelecao();
        dialogos.clear();
        EXPECT_EQ(Importa(w2, arquivo), QStringLiteral("<nada lançado>"));
        EXPECT_EQ(dialogos.messages(), QStringList{"ok. Empresa AÇÚCAR & CIA importada: 2 estabelecimento(s), 2 exercício(s)"});
        EXPECT_TRUE(Coluna(w2.DBGrid1, "CODIGO").contains(QStringLiteral("12345678000195")));
        // The file a second time: refused at its first line, nothing added.
        EXPECT_EQ(Importa(w2, arquivo),
                  QStringLiteral("<outra> linha 1: campo 1 (CODIGO): EMPRESA 12345678000195 já está cadastrada\nARQUIVO ") +
                      arquivo + QStringLiteral(" recusado: nenhuma empresa foi importada"));
    }
    auto valor = [&](const QString& sql) {
        fb::Query q(outra, &outra.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        return q.Fields(0).IsNull() ? QStringLiteral("<nulo>") : q.Fields(0).AsString();
    };
    // Same company code and values, NULLs back as NULL, accents kept.
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME || '|' || COALESCE(FANTASIA, '<nulo>') || '|' || INSCRICAO FROM "
                                   "AUD_01_EMPRESA WHERE CODIGO = 12345678000195")),
              Empresa("12345678000195"));
    EXPECT_EQ(Empresa("12345678000195"), QStringLiteral("AÇÚCAR & CIA|<nulo>|290000300"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AUD_01_EMPRESA WHERE CODIGO = 12345678000195")), QStringLiteral("1"));
    // New establishment keys; both exercises under the first establishment's
    // new key, the missing end date NULL.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AUD_02_ESTAB WHERE CODIGO IN (201, 202)")), QStringLiteral("0"));
    const QString matriz = valor(QStringLiteral("SELECT CODIGO FROM AUD_02_ESTAB WHERE NOME = 'MATRIZ SÃO JOÃO'"));
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(DESCRICAO || '|' || DATA_INICIO || '|' || COALESCE(DATA_FINAL, '<nulo>'), "
                                   "' / ') FROM (SELECT * FROM AUD_03_PERIODO WHERE CODESTAB = ") +
                    matriz + QStringLiteral(" ORDER BY DATA_INICIO)")),
              QStringLiteral("EXERCÍCIO 2015|2015-01-01|2015-12-31 / 2016|2016-01-01|<nulo>"));
    const QString estabs = QStringLiteral(
        "SELECT LIST(NOME || '|' || COALESCE(INSCRICAO, 0) || '|' || CNPJ || '|' || COALESCE(END_LOGRAD_NOME, '<nulo>') "
        "|| '|' || COALESCE(END_COMPLEM, '<nulo>') || '|' || COALESCE(END_UF, '<nulo>'), ' / ') FROM (SELECT * FROM "
        "AUD_02_ESTAB WHERE CODEMPRESA = 12345678000195 ORDER BY NOME)");
    EXPECT_EQ(valor(estabs), QStringLiteral("FILIAL|0|12345678000276|<nulo>|<nulo>|<nulo> / "
                                            "MATRIZ SÃO JOÃO|290000300|12345678000195|DAS AÇUCENAS|<nulo>|TO"));
    EXPECT_EQ(valor(estabs), Estabs("12345678000195"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AUD_03_PERIODO")), QStringLiteral("2"));
    EXPECT_EQ(dm2.pool().Ocupados(), 0);
    outra.DefaultTransaction().Commit();
    outra.Close();
}

TEST_F(ArquivoEmpresa, ImportReadsLinesWholeWhateverEndsThemAndSkipsBlankOnes) {
    // A blank line, and an establishment line longer than a thousand
    // characters with a name of the column's full length; one company for
    // each way of ending the lines.
    const QString nome = QString(1000, QLatin1Char('N'));
    const QString rua = QString(200, QLatin1Char('R'));
    const struct {
        const char* fim;
        const char* codigo;
    } casos[] = {{"\r\n", "55"}, {"\n", "56"}, {"\r", "57"}};
    for (const auto& c : casos) {
        const QString fim = QLatin1String(c.fim), codigo = QLatin1String(c.codigo);
        const QString linhas = "01->" + codigo + ";LONGA;;" + fim + fim + "02->1;" + codigo + ";" + nome + ";;;RUA;" +
                               rua + ";;;;;;;" + fim + "03->9;1;2015;01/01/2015;31/12/2015" + fim;
        ASSERT_GT(linhas.indexOf(fim + "03->"), 1200);
        const QString arquivo = pasta.file(QStringLiteral("longa%1.txt").arg(codigo));
        GravaBytes(arquivo, text::Cp1252::encode(linhas));
        EXPECT_EQ(Importa(*w, arquivo), QStringLiteral("<nada lançado>")) << c.codigo;
        EXPECT_EQ(Valor("SELECT CHAR_LENGTH(NOME) || '|' || CHAR_LENGTH(END_LOGRAD_NOME) FROM AUD_02_ESTAB WHERE "
                        "CODEMPRESA = " + codigo),
                  QStringLiteral("1000|200"))
            << c.codigo;
        EXPECT_EQ(Exercicios(c.codigo), nome + QStringLiteral(":2015|2015-01-01|2015-12-31")) << c.codigo;
    }
}

// A file written in UTF-8, with its mark or without: its names stored in
// their characters, and the closing words say how it was read; one in the
// Windows code page says nothing of it.
TEST_F(ArquivoEmpresa, AFileWrittenInUtf8IsStoredInItsCharactersAndSaysSo) {
    const QString texto = QStringLiteral("01->%1;JOSÉ DA CONCEIÇÃO;;290000300\r\n02->1;%1;MATRIZ;;;RUA;DA CONCEIÇÃO;;;;;;;\r\n");
    const QString utf8 = "o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8";
    const struct {
        const char* nome;
        const char* codigo;
        QByteArray bytes;
        QString dito;  // after the closing words
    } casos[] = {
        {"Windows-1252", "61", text::Cp1252::encode(texto.arg(61)), QString()},
        {"UTF-8", "62", texto.arg(62).toUtf8(), "\nlinha 1: " + utf8},
        {"UTF-8 with its mark", "63", "\xEF\xBB\xBF" + texto.arg(63).toUtf8(), "\nlinha 1: " + utf8},
        // blanks after the last line end are no line cut
        {"UTF-8, blanks without their end", "64", (texto.arg(64) + "  ").toUtf8(), "\nlinha 1: " + utf8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = pasta.file(QStringLiteral("utf8_%1.txt").arg(c.codigo));
        GravaBytes(arquivo, c.bytes);
        dialogos.clear();
        EXPECT_EQ(Importa(*w, arquivo), QStringLiteral("<nada lançado>"));
        EXPECT_EQ(Empresa(c.codigo), QStringLiteral("JOSÉ DA CONCEIÇÃO|<nulo>|290000300"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT END_LOGRAD_NOME FROM AUD_02_ESTAB WHERE CODEMPRESA = ") + c.codigo),
                  QStringLiteral("DA CONCEIÇÃO"));
        EXPECT_EQ(dialogos.messages(),
                  QStringList{"ok. Empresa JOSÉ DA CONCEIÇÃO importada: 1 estabelecimento(s), 0 exercício(s)" + c.dito});
    }
}

// Beside another connection's company stored and not committed under the
// file's key, the import waits under the waiting window: its "Cancela" ends
// the run at the end of its try, the refusal names the holder, and nothing of
// the file is stored.
TEST_F(ArquivoEmpresa, AnImportBesideAnOpenWriteStopsAtTheCancelNamingTheHolderAndStoresNothing) {
    const QString arquivo = pasta.file(QStringLiteral("espera.txt"));
    GravaBytes(arquivo, "01->55;ESPERA;;\r\n02->1;55;MATRIZ;;;RUA;DAS FLORES;;;;;;;\r\n"
                        "03->9;1;2015;01/01/2015;31/12/2015\r\n");
    testsupport::GravacaoPorConfirmar holder(apl.params(), false, QString());
    ASSERT_TRUE(holder.Abre(QStringLiteral("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (55, 'DE OUTRO', 1)")));
    QString erro;
    const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] {
        erro = Importa(*w, arquivo);
    });
    EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
    EXPECT_TRUE(erro.contains(QStringLiteral("nada foi gravado: gravação cancelada enquanto esperava: outro programa "
                                             "gravou em AUD_01_EMPRESA e ainda não terminou: ") +
                              testsupport::DetentorDestePrograma()))
        << erro.toStdString();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_01_EMPRESA WHERE CODIGO = 55"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_02_ESTAB WHERE CODEMPRESA = 55"), QStringLiteral("0"));
}

TEST_F(ArquivoEmpresa, AFileWithAnyFaultyLineIsRefusedWholeNamingTheLine) {
    const QString empresa = QStringLiteral("01->77;SETE;;\r\n");
    const QString estab = QStringLiteral("02->1;77;LOJA;;;;;;;;;;;\r\n");
    struct Caso {
        const char* porque;
        QString conteudo;
        const char* erro;
    };
    const Caso casos[] = {
        {"a field too many", empresa + QStringLiteral("02->1;77;LOJA;;;;;;;;;;;;X\r\n"),
         "linha 2: 15 campos, o leiaute pede 14"},
        {"a field short", empresa + QStringLiteral("02->1;77;LOJA;;;;;;;;;;\r\n"),
         "linha 2: 13 campo(s), o leiaute pede 14"},
        {"an exercise first", QStringLiteral("03->1;1;2015;01/01/2015;31/12/2015\r\n") + empresa,
         "linha 1: exercício antes de qualquer estabelecimento (02->)"},
        {"an establishment first", estab + empresa, "linha 1: estabelecimento antes de qualquer empresa (01->)"},
        {"a company twice", empresa + estab + empresa, "linha 3: campo 1 (CODIGO): EMPRESA 77 repetida no arquivo"},
        // The order is not checked beside a line left out: the establishment
        // under a refused company is not named for it.
        {"a refused company", QStringLiteral("01->X;SETE;;\r\n") + estab,
         "linha 1: campo 1 (CODIGO): 'X' não é um código de dígitos\nARQUIVO "},
        // Every refused line is named, the registered company too.
        {"a registered company and a faulty line", QStringLiteral("01->10;BETA;;\r\n02->1;10;;;;;;;;;;;;\r\n"),
         "linha 2: campo 3 (NOME): vazio\nlinha 1: campo 1 (CODIGO): EMPRESA 10 já está cadastrada\nARQUIVO "},
        {"no date", empresa + estab + QStringLiteral("03->1;1;2015;31/02/2015;31/12/2015\r\n"),
         "linha 3: campo 4 (DATA_INICIO): '31/02/2015' não é uma data"},
        {"another prefix", empresa + QStringLiteral("04->x\r\n"), "linha 2: tipo de registro não previsto: '04->'"},
        {"a registration with letters", empresa + QStringLiteral("02->1;77;LOJA;abc;;;;;;;;;;\r\n"),
         "linha 2: campo 4 (INSCRICAO): 'abc' não é um código de dígitos"},
        {"another company's establishment", empresa + QStringLiteral("02->1;78;LOJA;;;;;;;;;;;\r\n"),
         "linha 2: campo 2 (CODEMPRESA): '78' não é a empresa 77 da linha 01-> que o precede"},
        {"a company registered already", QStringLiteral("01->10;BETA;;\r\n"),
         "linha 1: campo 1 (CODIGO): EMPRESA 10 já está cadastrada"},
        // A description longer than its column is refused by its line,
        // before the two lines before it are written.
        {"a text longer than its column", empresa + estab + QStringLiteral("03->1;1;") + QString(1001, QLatin1Char('X')) +
                                              QStringLiteral(";01/01/2015;\r\n"),
         "linha 3: campo 3 (DESCRICAO): texto de 1001 caracteres, a coluna guarda até 1000: "},
        {"a year of two digits", empresa + estab + QStringLiteral("03->1;1;2015;1/1/15;31/12/2015\r\n"),
         "linha 3: campo 4 (DATA_INICIO): '1/1/15' não é uma data"},
        {"a registration with a letter among its marks", empresa + QStringLiteral("02->1;77;LOJA;29.000.03O-0;;;;;;;;;;\r\n"),
         "linha 2: campo 4 (INSCRICAO): '29.000.03O-0' não é um código de dígitos"},
        // A state is a word of its list.
        {"a state of none", empresa + QStringLiteral("02->1;77;LOJA;;;;;;;;;;;XX\r\n"),
         "linha 2: campo 14 (END_UF): 'XX' não é um de: AC, AL, AM"},
        {"a registration of 5 MB", empresa + QStringLiteral("02->1;77;LOJA;") + QString(5000000, QLatin1Char('9')) +
                                       QStringLiteral(";;;;;;;;;;\r\n"),
         "linha 2: campo 4 (INSCRICAO): '9999"},
        {"a NUL", empresa + QStringLiteral("02->1;77;LO") + QChar(0) + QStringLiteral("JA;;;;;;;;;;;\r\n"),
         "linha 2: byte NUL na posição 12"},
    };
    const QString arquivo = pasta.file(QStringLiteral("ruim.txt"));
    for (const Caso& c : casos) {
        GravaBytes(arquivo, text::Cp1252::encode(c.conteudo));
        const QString erro = Importa(*w, arquivo);
        EXPECT_TRUE(erro.startsWith(QStringLiteral("<outra> ") + QString::fromUtf8(c.erro)) ||
                    erro.startsWith(QString::fromUtf8(c.erro)))
            << c.porque << ": " << erro.left(300).toStdString();
        if (c.conteudo.size() > 1000000) {
            EXPECT_LT(erro.size(), 1000) << c.porque << ": the field quoted whole";
            EXPECT_TRUE(erro.contains(QStringLiteral("… (5000000 caracteres)"))) << c.porque;
        }
        EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("4")) << c.porque;
        EXPECT_EQ(Conta("AUD_02_ESTAB"), QStringLiteral("4")) << c.porque;
        EXPECT_EQ(Conta("AUD_03_PERIODO"), QStringLiteral("6")) << c.porque;
    }
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 1);
}

// Codes written with their points, slashes and hyphens are stored as their
// digits, a date of one-digit day and month as the date; a last line without
// its end cut in its end date is left out and named, the lines before it
// stored.
TEST_F(ArquivoEmpresa, PunctuatedCodesAndShortDatesAreReadAndACutLastLineIsLeftOut) {
    const QString arquivo = pasta.file(QStringLiteral("pontuado.txt"));
    GravaBytes(arquivo, text::Cp1252::encode(QStringLiteral("01->7.7;SETE;;29.000.030-0\r\n"
                                                           "02->1;7.7;LOJA;29.000.030-0;11.222.333/0001-81;;;;;;;;;\r\n"
                                                           "03->1;1;2015;1/2/2015;31/12/2015\r\n"
                                                           "03->2;1;2016;01/01/2016;31/12/20")));
    EXPECT_EQ(Importa(*w, arquivo), QStringLiteral("<nada lançado>"));
    EXPECT_EQ(Valor("SELECT INSCRICAO FROM AUD_01_EMPRESA WHERE CODIGO = 77"), QStringLiteral("290000300"));
    EXPECT_EQ(Valor("SELECT INSCRICAO || '|' || CNPJ FROM AUD_02_ESTAB WHERE CODEMPRESA = 77"),
              QStringLiteral("290000300|11222333000181"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_03_PERIODO P JOIN AUD_02_ESTAB E ON E.CODIGO = P.CODESTAB "
                    "WHERE E.CODEMPRESA = 77 AND P.DATA_INICIO = '2015-02-01'"),
              QStringLiteral("1"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AUD_03_PERIODO P JOIN AUD_02_ESTAB E ON E.CODIGO = P.CODESTAB "
                    "WHERE E.CODEMPRESA = 77"),
              QStringLiteral("1"));
    ASSERT_FALSE(dialogos.messages().isEmpty());
    EXPECT_EQ(dialogos.messages().last(),
              QStringLiteral("ok. Empresa SETE importada: 1 estabelecimento(s), 1 exercício(s)\n"
                             "linha 4: campo 5 (DATA_FINAL): '31/12/20' não é uma data dd/mm/aaaa\n") +
                  text::AvisoUltimaLinhaSemFim(4) + QStringLiteral("; a linha ficou de fora, as anteriores foram lidas"));
}

// A file that gives no record (empty, line ends only, or a PNG whose first
// line is no record) stores nothing, and the words say so.
TEST_F(ArquivoEmpresa, AFileWithoutRecordsSaysNothingWasImported) {
    const QString arquivo = pasta.file(QStringLiteral("nada.txt"));
    struct Caso {
        const char* porque;
        QByteArray bytes;
        const char* dito;
        const char* erro;
    };
    const Caso casos[] = {
        {"empty", QByteArray(), " sem nenhum registro: nenhuma empresa foi importada", "<nada lançado>"},
        {"line ends only", QByteArray(3000, '\r') + "\r\n\n", " sem nenhum registro: nenhuma empresa foi importada",
         "<nada lançado>"},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR").replace('#', '\0'), nullptr,
         "linha 1: tipo de registro não previsto: '‰PNG'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        dialogos.clear();
        GravaBytes(arquivo, c.bytes);
        const QString erro = Importa(*w, arquivo);
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
        EXPECT_EQ(dialogos.messages(),
                  c.dito ? QStringList{QStringLiteral("ARQUIVO ") + arquivo + QString::fromUtf8(c.dito)} : QStringList{});
        EXPECT_EQ(Conta("AUD_01_EMPRESA"), QStringLiteral("4"));
        EXPECT_EQ(Conta("AUD_02_ESTAB"), QStringLiteral("4"));
    }
}

TEST_F(ArquivoEmpresa, AValueTheFormatCannotHoldIsRefusedAndNoFileIsLeft) {
    Sql("UPDATE AUD_02_ESTAB SET END_COMPLEM = 'SALA 1; FUNDOS' WHERE CODIGO = 202");
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("12345678000195"));
    dialogos.answerYes();
    EXPECT_EQ(Erro([&] { w->Button8Click(); }),
              QStringLiteral("<outra> ESTABELECIMENTO 202, coluna END_COMPLEM: o valor contém ';' ou quebra de linha e "
                             "não pode ir para o arquivo TXT"));
    // Refused before the file was chosen; every pooled query given back.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 1);

    // A line break splits a record just as well.
    Sql("UPDATE AUD_02_ESTAB SET END_COMPLEM = NULL WHERE CODIGO = 202");
    Sql("UPDATE AUD_03_PERIODO SET DESCRICAO = 'DOIS' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'LINHAS' WHERE CODIGO = 3002");
    dialogos.answerYes();
    EXPECT_EQ(Erro([&] { w->Button8Click(); }),
              QStringLiteral("<outra> EXERCÍCIO 3002, coluna DESCRICAO: o valor contém ';' ou quebra de linha e não "
                             "pode ir para o arquivo TXT"));
    EXPECT_TRUE(QDir(pasta.path()).entryList({QStringLiteral("exportaemp*")}, QDir::Files).isEmpty());

    // A file that cannot be made: said, and every pooled query given back.
    Sql("UPDATE AUD_03_PERIODO SET DESCRICAO = '2016' WHERE CODIGO = 3002");
    const QString semPasta = pasta.file(QStringLiteral("nao/existe/exportaemp.txt"));
    dialogos.answerYes().answerSaveFile(semPasta);
    w->Button8Click();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("Não foi possível gravar o arquivo ") + semPasta +
                                              QStringLiteral(": o arquivo ou a pasta dele não existe"));
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    // On a full disk and in a folder that refuses: said, nothing offered
    // to open, the earlier file whole.
    QDir().mkpath(pasta.file(QStringLiteral("saida")));
    const QString arquivo = pasta.file(QStringLiteral("saida/exportaemp.txt"));
    gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
        dialogos.clear();
        dialogos.answerYes().answerSaveFile(arquivo);
        w->Button8Click();
        // The first question is the one that asks for the export.
        return dialogos.messages() + dialogos.questions().mid(1);
    });
    EXPECT_EQ(dm.pool().Ocupados(), 1);

    // No at the first question: nothing at all.
    dialogos.answerNo();
    w->Button8Click();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

TEST_F(ArquivoEmpresa, ListsAreExportedWithTheirDefaultNames) {
    Rotinasgerais::DefineAbridorArquivo([](const QString&) {});
    const QString txt = pasta.file(QStringLiteral("expempresas.txt"));
    const QString csv = pasta.file(QStringLiteral("expempresas.csv"));
    w->DBGrid1TitleClick(0);  // by CODIGO
    dialogos.answerSaveFile(txt).answerNo();
    w->Button4Click();
    dialogos.answerSaveFile(csv).answerNo();
    w->Button35Click();
    ASSERT_EQ(dialogos.shown().size(), 4);
    EXPECT_EQ(dialogos.shown().at(0).defaultName, QStringLiteral("expempresas.txt"));
    EXPECT_EQ(QDir(dialogos.shown().at(0).folder).dirName(), QStringLiteral("ExportaTxt"));
    EXPECT_EQ(dialogos.shown().at(2).defaultName, QStringLiteral("expempresas.csv"));
    EXPECT_EQ(QDir(dialogos.shown().at(2).folder).dirName(), QStringLiteral("ExportaEXCEL"));
    const QStringList linhasTxt = text::Cp1252::decode(LeBytes(txt)).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhasTxt.size(), 2);
    EXPECT_TRUE(linhasTxt[0].startsWith(QStringLiteral("\"CODIGO\";\"NOME\""))) << linhasTxt[0].toStdString();
    EXPECT_TRUE(linhasTxt[1].startsWith(QStringLiteral("\"10\";\"BETA ME\""))) << linhasTxt[1].toStdString();
    const QStringList linhasCsv = text::Cp1252::decode(LeBytes(csv)).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(linhasCsv[0].startsWith(QStringLiteral("CODIGO;NOME"))) << linhasCsv[0].toStdString();
    Rotinasgerais::DefineAbridorArquivo({});
}

}  // namespace
