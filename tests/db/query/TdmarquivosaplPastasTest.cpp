/*
 * Tests the making of company folders and the listing of audit database paths, first by direct
 * calls and last through the buttons of the main window. SetUp fills the database with four
 * companies, and the tests read the results back from disk, from the lists they pass in and from
 * the recorded dialogs. An answer is set before the call that asks for it, and the recorded
 * dialogs are cleared before a later step counts them. DadosNaPastaAplicacao and the module
 * pointers are globals, so they are put back at the end.
 */
#include "AplicacaoTeste.h"

#include "app/TFrInicial.h"
#include "common/Geralbrevanton_4.h"
#include "common/TVarDb.h"
#include "records/Tdmdbemp_2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "db/application/TListRelatorios.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class Pastas : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        // The flag is saved before it is forced to true. The report list is filled here because
        // the folder test takes its PDF names from it.
        dadosAnterior = DadosNaPastaAplicacao;
        DadosNaPastaAplicacao = true;
        PreencheListaRelatorios();
        // ALFA: no establishment. BETA (inscription 111, named by order 500
        // in two batches): FILIAL without exercises or orders, MATRIZ with
        // orders and two exercises. NORTE and SUL share their first 20
        // characters, so one folder.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (20, 'ALFA SA', 222)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (10, 'BETA LTDA', 111)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (40, 'COMERCIAL DE ALIMENTOS NORTE', 444)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (50, 'COMERCIAL DE ALIMENTOS SUL', 555)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) "
            "VALUES (102, 10, 'BETA MATRIZ', 111, 11222333000181)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) "
            "VALUES (101, 10, 'BETA FILIAL', 112, 11222333000262)");
        // The short CNPJs 44 and 55 make the path listing pad with zeros: 44 becomes
        // 00000000000044 in the file name. SUL has no inscription, so that column stays null.
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (401, 40, 'NORTE', 444, 44)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (501, 50, 'SUL', 55)");
        // Exercise 2 (2020) goes in before exercise 1 (2019). The path listing expects 2019 first,
        // so plain insertion order would not pass.
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO) VALUES (2, 102, '2020-01-01')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO) VALUES (1, 102, '2019-01-01')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO) VALUES (3, 401, '2021-01-01')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO) VALUES (4, 501, '2022-01-01')");
        // Both batches repeat the same order and taxpayer and differ only in CODIGOIMP. A join on
        // the order number alone would meet 2 x 2 = 4 pairs, which would show as repeated lines in
        // the data file.
        for (int lote = 1; lote <= 2; ++lote) {
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
                               "VALUES (500, '2021-01-05', '2019-01-01', '2020-12-31', %1)")
                    .arg(lote));
            Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
                               "VALUES (500, '2021-02-10', '2019-01-01', '2020-12-31', %1)")
                    .arg(lote));
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 111, %1)").arg(lote));
        }
    }
    void TearDown() override {
        DadosNaPastaAplicacao = dadosAnterior;
        Aplicacao::TearDown();
    }
    // An empty argument gives the Relat_PDFs folder itself, which is how the first test checks
    // that nothing was made.
    QString Relat(const QString& resto) const { return QDir(programa.path()).filePath(QStringLiteral("Relat_PDFs/") + resto); }
    static QByteArray Bytes(const QString& arquivo) {
        QFile f(arquivo);
        // A file that cannot be opened gives this marker instead of empty bytes, so a failed
        // comparison tells a missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não existe>");
    }
    // Every file and folder under the program folder with its size.
    QStringList Arvore() const {
        QStringList r;
        QDirIterator it(programa.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            // A folder gets -1 because its own size depends on the file system and may change
            // without any change in the tree's files.
            r << QDir(programa.path()).relativeFilePath(f.filePath()) + QLatin1Char(' ') + QString::number(f.isDir() ? -1 : f.size());
        }
        // QDirIterator promises no order, so two walks compare equal only after sorting.
        r.sort();
        return r;
    }

    bool dadosAnterior = true;
};

TEST_F(Pastas, AnswerNoTouchesNothing) {
    dialogos.answerNo();
    // Declining is not an error: the returned text is empty, just as it is after a successful run.
    EXPECT_EQ(dm.CriaPastasEmpresasAuditadas(true), QString());
    EXPECT_EQ(dialogos.questions(), QStringList{"Cria conjunto de pastas para cada empresa auditada?"});
    EXPECT_FALSE(QFileInfo::exists(Relat(QString())));
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(Pastas, FolderSetsAndOneDataFilePerFolderAsWritten) {
    dialogos.answerYes();
    EXPECT_EQ(dm.CriaPastasEmpresasAuditadas(true), QString());
    EXPECT_EQ(dialogos.messages(), QStringList{"pastas criadas novo modo"});

    // A company without establishments: its folders, no file.
    EXPECT_TRUE(QFileInfo(Relat("ALFA SA/TodosOsAnos/Antecip")).isDir());
    EXPECT_FALSE(QFileInfo::exists(Relat("ALFA SA/dadosEmpresa.txt")));
    QStringList pdfs;
    ListaRelatorios.NomesArquivosPdf(pdfs);
    // Stops the test here if the list is empty, because first() needs at least one element.
    ASSERT_FALSE(pdfs.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Relat("BETA LTDA/TodosOsAnos/Antecip/") + pdfs.first()));

    // Both establishments of BETA in one file, the establishment without
    // exercises or orders with its four lines; the two companies sharing a
    // folder each with their block, in the order of the walk.
    EXPECT_EQ(Bytes(Relat("BETA LTDA/dadosEmpresa.txt")),
              Bytes(testsupport::fixturePath("pastas_empresas/BETA_LTDA_dadosEmpresa.txt")));
    // Both COMERCIAL names are cut to 20 characters, which ends them at ALIMENT and gives one
    // folder for the two companies.
    EXPECT_EQ(Bytes(Relat("COMERCIAL DE ALIMENT/dadosEmpresa.txt")),
              Bytes(testsupport::fixturePath("pastas_empresas/COMERCIAL_DE_ALIMENT_dadosEmpresa.txt")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // A second run without asking: the same folders and files, the files
    // written again with the same bytes.
    const QStringList antes = Arvore();
    // One data file is removed and the other left in place. The tree matches again only if the
    // missing file is recreated and the existing one is replaced; appending to it would change its
    // size.
    QFile::remove(Relat("BETA LTDA/dadosEmpresa.txt"));
    dialogos.clear();
    dm.CriaPastasEmpresasAuditadas(false);
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_EQ(Arvore(), antes);
}

TEST_F(Pastas, AuditDatabasePathsListedOnceAndExistingOnesMarked) {
    // The folder takes the first eight digits of the CNPJ padded to nine: 11222333000181 gives
    // 11222333, then 011222333. The file name takes all fourteen digits and the year in which the
    // exercise starts.
    const QString pasta = MontaCaminho(MontaCaminho(programa.path(), QStringLiteral("DADOS2")), QStringLiteral("CNPJ2_011222333"));
    const QString existente = MontaCaminho(pasta, QStringLiteral("AUD11222333000181_2019.GDB"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    // An empty file is enough, since the listing marks a path by its existence and does not need
    // to open the database.
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // The line already in the list must survive, which shows that the listing appends to what it
    // is given.
    QStringList todos = {QStringLiteral("linha anterior")}, existentes;
    dm.ListaPastasEmpresasAuditadas(todos, existentes);
    const QString dados2 = MontaCaminho(programa.path(), QStringLiteral("DADOS2"));
    EXPECT_EQ(todos, (QStringList{"linha anterior", existente + " <-- existe --> ",
                                  MontaCaminho(pasta, QStringLiteral("AUD11222333000181_2020.GDB")),
                                  MontaCaminho(MontaCaminho(dados2, QStringLiteral("CNPJ2_000000000")),
                                               QStringLiteral("AUD00000000000044_2021.GDB")),
                                  MontaCaminho(MontaCaminho(dados2, QStringLiteral("CNPJ2_000000000")),
                                               QStringLiteral("AUD00000000000055_2022.GDB"))}));
    // The second list holds the bare path without the mark, so its text can be used directly as a
    // file name.
    EXPECT_EQ(existentes, QStringList{existente});
    // Listing a path must not create its folder.
    EXPECT_FALSE(QFileInfo::exists(MontaCaminho(dados2, QStringLiteral("CNPJ2_000000000"))));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Pastas, AStartDateThatIsNoDateStandsAsMinusOneInTheFile) {
    // DATA_INICIO is left out and so is null, which is the start date that yields no year.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB) VALUES (5, 401)");
    dm.CriaPastasEmpresasAuditadas(false);
    // Exactly one message is expected: the conversion error is shown even in a run that does not
    // ask, and no message of success follows it.
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().at(0).startsWith(QStringLiteral("erro função Year(")));
    const QList<QByteArray> linhas = Bytes(Relat("COMERCIAL DE ALIMENT/dadosEmpresa.txt")).split('\n');
    // Splitting at the line feed leaves the carriage return on each line, so the match is on a
    // whole line holding just -1.
    EXPECT_TRUE(linhas.contains(QByteArray("-1\r"))) << Bytes(Relat("COMERCIAL DE ALIMENT/dadosEmpresa.txt")).toStdString();
}

TEST_F(Pastas, MainWindowListsTheCompanyDatabasesOpensOneAndCreatesTheFoldersAtAuditorias) {
    const QString pasta = MontaCaminho(MontaCaminho(programa.path(), QStringLiteral("DADOS2")), QStringLiteral("CNPJ2_011222333"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    // This test opens the database, so it needs a real copy of the model and not the empty file
    // used above.
    ASSERT_TRUE(CopiaAuditoriaModelo(pasta, QStringLiteral("AUD11222333000181_2019.GDB")));
    const QString existente = MontaCaminho(pasta, QStringLiteral("AUD11222333000181_2019.GDB"));
    Tdmarquivosapl* arqAnterior = dmarquivosapl;
    Tdmdbemp_2* empAnterior = dmdbemp_2;
    Tdmdbemp_2 emp;
    // The window receives no module as an argument, so the globals are pointed at the test's own
    // objects before it is built.
    dmarquivosapl = &dm;
    dmdbemp_2 = &emp;
    {
        TFrInicial w;
        w.show();
        w.Button71->click();
        EXPECT_EQ(w.PaginaAtual(), QStringLiteral("TabSheet7"));
        EXPECT_EQ(w.PageControlTab7->ActivePage(), w.TabSheet7_1);
        EXPECT_EQ(w.PageControl7_1->ActivePage(), w.TabSheet7_1_2);
        const QStringList memo = w.Memo3->toPlainText().split(QLatin1Char('\n'));
        // Four exercises give four lines: 2019 and 2020 of BETA, then one for NORTE and one for
        // SUL.
        ASSERT_EQ(memo.size(), 4);
        EXPECT_EQ(memo.at(0), existente + QStringLiteral(" <-- existe --> "));
        ASSERT_EQ(w.ListBox1->count(), 1);
        EXPECT_EQ(w.ListBox1->item(0)->text(), existente);

        // No line chosen: the page stays.
        w.Button76->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"selecione uma das linha abaixo"});
        EXPECT_EQ(w.PageControlTab7->ActivePage(), w.TabSheet7_1);

        w.ListBox1->setCurrentRow(0);
        w.Button76->click();
        EXPECT_EQ(w.PageControlTab7->ActivePage(), w.TabSheet7_2);
        EXPECT_EQ(w.Label22->text(), existente);
        // The chosen path is split into file name and folder in VarDbEmp.
        EXPECT_EQ(VarDbEmp.arquivo, QStringLiteral("AUD11222333000181_2019.GDB"));
        EXPECT_EQ(VarDbEmp.diretorio, pasta);
        ASSERT_TRUE(emp.BancoAberto());
        EXPECT_EQ(w.Label25->text(), QStringLiteral("Tabela aberta"));
        w.BotoesTabelasEmpresa.at(0)->click();
        EXPECT_EQ(w.Label25->text(), QStringLiteral("NOTAS DE ENTRADAS DA EMPRESA"));
        EXPECT_NE(w.DBGrid2->dataSource(), nullptr);
        w.BitBtn17->click();
        EXPECT_EQ(w.PageControlTab7->ActivePage(), w.TabSheet7_1);
        // Going back also detaches the grid from the listing that the table button opened.
        EXPECT_EQ(w.DBGrid2->dataSource(), nullptr);

        emp.FechaBancoDeDados();
        dialogos.clear();
        w.BotoesTabelasEmpresa.at(5)->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"banco de dados não está aberto"});
        // The caption changes even though the database is closed and the listing is refused with a
        // message.
        EXPECT_EQ(w.Label25->text(), QStringLiteral("CADASTRO DE EMITENTES/DESTINATARIOS DA EMPRESA"));

        // AUDITORIAS makes the folder set of every company without asking.
        dialogos.clear();
        w.BitBtn16->click();
        w.ButtonAuditorias->click();
        EXPECT_EQ(w.PaginaAtual(), QStringLiteral("TabSheet8_5"));
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(QFileInfo(Relat("BETA LTDA/dadosEmpresa.txt")).isFile());
        EXPECT_TRUE(QFileInfo(Relat("ALFA SA/TodosOsAnos/Antecip")).isDir());
    }
    dmarquivosapl = arqAnterior;
    dmdbemp_2 = empAnterior;
    // Checked after the window is gone, so pairs it held for its grids must have been returned by
    // then.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
