// AUDITAR and "ENTRA em Auditorias" of the main window over real databases:
// the audit database created and prepared, the workbench shown on it and
// driven with the keyboard, the database closed with its parameters written
// when the workbench closes, and nothing left open (no wait window, no
// connection) when a step fails.

#include "BancadaTeste.h"

#include "common/TFrAguarde.h"
#include "app/TFrInicial.h"
#include "audit/TFrAuditoriasTotaisMensais.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Table.h"
#include "imports/ecf/Tdmecf.h"
#include "seed/Preenchetabaamunic.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <stdexcept>

namespace {

using bancadateste::Bancada;

class Auditar : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        aguardeAnterior = FrAguarde;
        aguarde = std::make_unique<TFrAguarde>();
        FrAguarde = aguarde.get();
        inicialAnterior = FrInicial;
        inicial = std::make_unique<TFrInicial>();
        FrInicial = inicial.get();
        // The company settings window, when the show handler opens it,
        // answers Cancel.
        configEmp = std::make_unique<TFrConfigEmp>();
        configAnterior = FrConfigEmp;
        FrConfigEmp = configEmp.get();
        configEmp->MostraModal = [this] {
            ++vezesConfig;
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        FrConfigEmp = configAnterior;
        configEmp.reset();
        FrInicial = inicialAnterior;
        inicial.reset();
        FrAguarde = aguardeAnterior;
        aguarde.reset();
        Bancada::TearDown();
    }
    bool copiaAuditoria() const override { return criaPronta; }
    QStringList LinhasAguarde() const { return aguarde->Memo1->toPlainText().split(QLatin1Char('\n')); }

    bool criaPronta = false;
    std::unique_ptr<TFrConfigEmp> configEmp;
    TFrConfigEmp* configAnterior = nullptr;
    int vezesConfig = 0;
    std::unique_ptr<TFrAguarde> aguarde;
    TFrAguarde* aguardeAnterior = nullptr;
    std::unique_ptr<TFrInicial> inicial;
    TFrInicial* inicialAnterior = nullptr;
};

// A new audit: AUDITAR creates the file, the workbench opens on the home
// page, Esc leads home from a feature page and closes at home, and the
// closing posts the company table's edit and writes the parameters.
TEST_F(Auditar, AuditarCreatesThePreparedDatabaseShowsTheHomePageAndClosesEverythingAfter) {
    ASSERT_FALSE(QFileInfo::exists(ArquivoAuditoria()));
    QStringList passos;
    w->MostraModal = [&] {
        w->show();
        passos << QStringLiteral("banco aberto: ") + (emp->BancoPreparado() ? QStringLiteral("sim") : QStringLiteral("não"));
        passos << PaginaAtual();
        passos << w->Label139->text();
        passos << w->StringGrid2->item(0, 1)->text() + QLatin1Char('|') + w->StringGrid2->item(3, 1)->text();
        passos << w->StatusPainel0->text() + QLatin1Char('|') + QFileInfo(w->StatusPainel1->text()).fileName();
        w->resize(1280, 960);
        QTest::qWait(20);
        const QString fotos = testsupport::pagesForReview();
        w->grab().save(fotos + QStringLiteral("/bancada_inicio.png"));
        // The whole operations panel, also the part below the fold.
        if (QWidget* painel = w->findChild<QWidget*>(QStringLiteral("PainelBotoes")))
            painel->grab().save(fotos + QStringLiteral("/bancada_painel.png"));
        // A feature page in front: Esc presses its "&Retornar".
        w->PageControl1->setActivePage(w->TabSheet1);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        passos << PaginaAtual();
        // An edit of the company table still pending when the window closes.
        fb::Table* t = dm.TbAudEmp();
        t->Open();
        t->Insert();
        t->FieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("11222333000181"));
        t->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ALFA NA AUDITORIA"));
        QTest::keyClick(w.get(), Qt::Key_Escape);
        passos << (w->isVisible() ? QStringLiteral("aberta") : QStringLiteral("fechada"));
        return w->result();
    };
    inicial->Button27Click();
    EXPECT_EQ(passos, QStringList({QStringLiteral("banco aberto: sim"), QStringLiteral("TabSheet6"),
                                   servico.TextoServico(), QStringLiteral("11222333000181|") + servico.NomeBancoDadosEmpresa(),
                                   QStringLiteral("LOCALHOST|AUD11222333000181_2010.GDB"), QStringLiteral("TabSheet6"),
                                   QStringLiteral("fechada")}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(ArquivoAuditoria()));
    EXPECT_FALSE(emp->db.Connected());
    EXPECT_FALSE(aguarde->isVisible());
    const QStringList linhas = LinhasAguarde();
    for (const char* l : {"preparando dados da empresa", "passando dados para a empresa"})
        EXPECT_EQ(linhas.count(QString::fromUtf8(l)), 1) << l;
    EXPECT_FALSE(linhas.contains(QStringLiteral("reabrindo banco de dados da empresa")));
    EXPECT_TRUE(linhas.filter(QStringLiteral("NÃO EXECUTADA")).isEmpty()) << linhas.join(" | ").toStdString();
    // The ECF store was prepared in the audit file and is open on it.
    EXPECT_TRUE(dmecf().BancoConectado());
    EXPECT_TRUE(dmecf().db.params().databaseName.endsWith(QStringLiteral("AUD11222333000181_2010.GDB"), Qt::CaseInsensitive))
        << dmecf().db.params().databaseName.toStdString();
    dmecf().FechaBancoDeDados();
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM A114_REGE14")), QStringLiteral("0"));
    // Written when the database closed.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT NOME FROM AUD_01_EMPRESA WHERE CODIGO = 11222333000181")),
              QStringLiteral("ALFA NA AUDITORIA"));
    EXPECT_NE(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE NOME = '") + servico.NomeParamVersaoEmp() +
                             QStringLiteral("'")),
              QStringLiteral("<sem linha>"));
    // A new audit has no revenue codes: the show handler opened the settings once.
    EXPECT_EQ(vezesConfig, 1);
}

// A new audit whose fill files are refused (a name of 200 characters, a
// NUL) opens, the tables left empty for the mended files: the window says
// so at this AUDITAR and at the next, with the files still bad, and says
// nothing once they are mended and the tables filled.
TEST_F(Auditar, AnOpeningThatLeavesATableForAMendedFillFileSaysSoAtEveryOpening) {
    const QString pastaFill = pasta.file(QStringLiteral("PreencheTabelas"));
    ASSERT_TRUE(QDir().mkpath(pastaFill));
    const QString servidor = QDir(pastaFill).filePath(QStringLiteral("TabServidor.txt"));
    const QString procTipo = QDir(pastaFill).filePath(QStringLiteral("TabProcTipo.txt"));
    const auto grava = [](const QString& caminho, const QByteArray& bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    ASSERT_NO_FATAL_FAILURE(grava(servidor, "ANA||AUDITORA\r\n" + QByteArray(200, 'N') + "||AGENTE\r\n"));
    ASSERT_NO_FATAL_FAILURE(grava(procTipo, QByteArray("Um\r\nD\0ois\r\n", 11)));
    bool mostrada = false;
    w->MostraModal = [&] {
        mostrada = true;
        return int(QDialog::Rejected);
    };
    const auto ditos = [this] { return relatos.filter(Tdmdbemp::kEtapasNaoExecutadas); };
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        relatos.clear();
        mostrada = false;
        inicial->Button27Click();
        EXPECT_TRUE(mostrada) << "the audit opens";
        ASSERT_EQ(ditos().size(), 1) << relatos.join(" || ").toStdString();
        const QString dito = ditos().first();
        EXPECT_TRUE(dito.startsWith(Tdmdbemp::kEtapasNaoExecutadas + QStringLiteral(" | "))) << dito.toStdString();
        for (const QString& parte :
             {QStringLiteral("Preenche VIST_SERVIDOR: arquivo ") + servidor +
                  QStringLiteral(", linha 2: campo 1 (NOME): texto de 200 caracteres, a coluna guarda até 130"),
              QStringLiteral("tabela VIST_SERVIDOR não preenchida: será preenchida quando o arquivo for corrigido"),
              QStringLiteral("Preenche VIST_PROC_TIPOS: arquivo ") + procTipo + QStringLiteral(": linha 2: byte NUL na posição 2"),
              QStringLiteral("tabela VIST_PROC_TIPOS não preenchida: será preenchida quando o arquivo for corrigido")})
            EXPECT_TRUE(dito.contains(parte)) << parte.toStdString() << "\n" << dito.toStdString();
        EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM VIST_SERVIDOR")), QStringLiteral("0"));
        EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM VIST_PROC_TIPOS")), QStringLiteral("0"));
    }
    // Mended: the tables are filled and nothing is said.
    ASSERT_NO_FATAL_FAILURE(grava(servidor, "ANA||AUDITORA\r\n"));
    ASSERT_NO_FATAL_FAILURE(grava(procTipo, "Um\r\nDois\r\n"));
    relatos.clear();
    inicial->Button27Click();
    EXPECT_TRUE(ditos().isEmpty()) << relatos.join(" || ").toStdString();
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT NOME FROM VIST_SERVIDOR")), QStringLiteral("ANA"));
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM VIST_PROC_TIPOS")), QStringLiteral("2"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_FALSE(emp->db.Connected());
}

// A new program folder without the municipality list: the first AUDITAR
// says the step left out, where the file goes and what its lines hold; the
// NF-e import's return, which prepares the audit again, and a second AUDITAR
// say it no more, while a fill file refused for its content is said at each
// of them. The workbench's menu shows the whole text again.
TEST_F(Auditar, AMissingMunicipalityListIsSaidOnceInARunAndARefusedFillFileAtEveryOpening) {
    ASSERT_TRUE(QFile::remove(pasta.file(QStringLiteral("PreencheTabelas/AA_010CAD_MUNIC.txt"))));
    const QString servidor = pasta.file(QStringLiteral("PreencheTabelas/TabServidor.txt"));
    {
        QFile f(servidor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_GT(f.write("ANA||AUDITORA\r\n" + QByteArray(200, 'N') + "||AGENTE\r\n"), 0);
    }
    const QString lista = Preenchetabaamunic::ArquivoMunicipios();
    ASSERT_EQ(QDir::cleanPath(lista), QDir::cleanPath(pasta.file(QStringLiteral("PreencheTabelas/AA_010CAD_MUNIC.txt"))));
    const QString semLista = QStringLiteral("Preenche AA_010CAD_MUNIC (arquivo ") + lista + QStringLiteral(" não encontrado)");
    const QString recusado = QStringLiteral("Preenche VIST_SERVIDOR: arquivo ") + servidor;
    const auto ditos = [this] { return relatos.filter(Tdmdbemp::kEtapasNaoExecutadas); };
    w->ExecutaImportacaoXml = [] {};
    QStringList ditosNaBancada;
    QStringList aberturas;
    w->MostraModal = [&] {
        // What AUDITAR said as it opened the workbench.
        aberturas << ditos().join(QStringLiteral(" || "));
        // The NF-e import and the return from it.
        relatos.clear();
        QAction* importa = w->AcaoMenu(QStringLiteral("ImportaXMLs1Click"));
        EXPECT_TRUE(importa);
        if (importa) importa->trigger();
        ditosNaBancada << ditos().join(QStringLiteral(" || "));
        // The menu entry that shows the text again.
        relatos.clear();
        QAction* etapas = w->AcaoMenu(QStringLiteral("EtapasNaoExecutadas1Click"));
        EXPECT_TRUE(etapas);
        if (etapas) etapas->trigger();
        ditosNaBancada << ditos().join(QStringLiteral(" || "));
        return int(QDialog::Rejected);
    };
    for (int vez = 0; vez < 2; ++vez) {
        relatos.clear();
        inicial->Button27Click();
    }
    ASSERT_EQ(aberturas.size(), 2);
    ASSERT_EQ(ditosNaBancada.size(), 4);
    const QString primeiro = aberturas[0];
    const QString segundo = aberturas[1];

    // The first opening: the step, with what to do.
    EXPECT_TRUE(primeiro.contains(semLista)) << primeiro.toStdString();
    for (const QString& parte : {QStringLiteral("Ponha a lista de municípios em ") + lista,
                                 QStringLiteral("CODIGO;NOME;COD_SEFAZ;UF"), QStringLiteral("Windows-1252")})
        EXPECT_TRUE(primeiro.contains(parte)) << parte.toStdString() << "\n" << primeiro.toStdString();
    // The openings after it: the refused file, not the missing one.
    for (const QString& depois : {ditosNaBancada[0], ditosNaBancada[2], segundo}) {
        SCOPED_TRACE(depois == segundo ? "the second AUDITAR" : "the return from the import");
        EXPECT_FALSE(depois.contains(QStringLiteral("AA_010CAD_MUNIC"))) << depois.toStdString();
        EXPECT_TRUE(depois.contains(recusado)) << depois.toStdString();
    }
    EXPECT_TRUE(primeiro.contains(recusado)) << primeiro.toStdString();
    // The menu shows both, each time.
    for (const QString& mostrado : {ditosNaBancada[1], ditosNaBancada[3]}) {
        EXPECT_TRUE(mostrado.contains(semLista + QStringLiteral("\nO cadastro de municípios ficou vazio")))
            << mostrado.toStdString();
        EXPECT_TRUE(mostrado.contains(recusado)) << mostrado.toStdString();
    }
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM AA_010CAD_MUNIC")), QStringLiteral("0"));
}

// A company named with a slash, and one with a name of 238 characters: the
// first AUDITAR creates and fills the audit, the user imports a month of
// sales into it, the next AUDITAR opens it again with that month, each
// with the company's summary written under a name a file may hold. A
// summary that cannot be written is said among the steps left out, and the
// workbench opens all the same.
TEST_F(Auditar, ACompanyNameThatNoFileMayHoldOpensReopensAndImportsIntoTheAudit) {
    int mostrada = 0;
    // At the first showing the user imports the monthly sales of a text
    // file; every showing reads the months the audit holds.
    QString importa;
    QStringList meses;
    w->MostraModal = [&] {
        ++mostrada;
        if (!importa.isEmpty()) {
            dialogos.answerOpenFile(importa).answerYes();
            w->TotaisVendas->BotaoImporta->click();
            importa.clear();
        }
        fb::Query q(emp->db, &emp->tr);
        q.setSql(QStringLiteral("SELECT ANO, MES, VLR_COM_SUBST FROM AUD_150_VENDAS_MES WHERE CODESTAB = 101 ORDER BY 1, 2"));
        q.Open();
        meses.clear();
        for (; !q.Eof(); q.Next())
            meses << q.Fields(0).AsString() + QLatin1Char('/') + q.Fields(1).AsString() + QLatin1Char(' ') +
                         q.Fields(2).AsString();
        return int(QDialog::Rejected);
    };
    const QString longo = QStringLiteral("COMERCIO DE PRODUTOS ALIMENTICIOS E BEBIDAS ") + QString(194, QLatin1Char('X'));
    ASSERT_EQ(longo.size(), 238);
    // The summary in the company's folder and its copy in the program's
    // data folder, named after the CNPJ's root too.
    const QString raiz = servico.CnpjBase() + QLatin1Char('_');
    const struct {
        QString nome;
        QString arquivo;
        QString copia;
    } casos[] = {
        {QStringLiteral("COMERCIAL MODELO S/A"), QStringLiteral("COMERCIAL MODELO S_A.txt"),
         raiz + QStringLiteral("COMERCIAL MODELO S_A.txt")},
        {longo, longo.left(196) + QStringLiteral(".txt"), (raiz + longo).left(196) + QStringLiteral(".txt")},
    };
    QStringList importados;
    int mes = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        apl.ExecuteImmediate(QStringLiteral("UPDATE AUD_01_EMPRESA SET NOME = '%1' WHERE CODIGO = 11222333000181").arg(c.nome));
        apl.DefaultTransaction().CommitRetaining();
        CarregaServico();
        ASSERT_EQ(servico.Empresa.nome, c.nome);
        // One month of sales a company, imported at the audit's first
        // opening and found there at the next.
        ++mes;
        importa = pasta.file(QStringLiteral("vendas_mensais_%1.txt").arg(mes));
        {
            QFile f(importa);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("2010;" + QByteArray::number(mes) + ";1.234,5" + QByteArray::number(mes) + ";10,00\r\n");
        }
        importados << QStringLiteral("2010/%1 1234,5%1").arg(mes);
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            relatos.clear();
            mostrada = 0;
            inicial->Button27Click();
            EXPECT_EQ(mostrada, 1);
            EXPECT_TRUE(relatos.isEmpty()) << relatos.join(" || ").toStdString();
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
            EXPECT_FALSE(emp->db.Connected());
            EXPECT_TRUE(importa.isEmpty()) << "the import was not run";
            EXPECT_EQ(meses, importados);
        }
        const QString resumo = QDir(servico.PastaEmpresa()).filePath(c.arquivo);
        EXPECT_TRUE(QFileInfo::exists(resumo)) << resumo.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(servico.DiretorioDadosAplicacao())
                                          .filePath(c.copia)));
        QFile f(resumo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("CONTRIBUINTE: " + c.nome.toLatin1() + "\r\n"));
    }

    // The summary's place taken by a folder: said, and the audit opens.
    const QString resumo = QDir(servico.PastaEmpresa()).filePath(casos[0].arquivo);
    apl.ExecuteImmediate(QStringLiteral("UPDATE AUD_01_EMPRESA SET NOME = '%1' WHERE CODIGO = 11222333000181").arg(casos[0].nome));
    apl.DefaultTransaction().CommitRetaining();
    CarregaServico();
    ASSERT_TRUE(QFile::remove(resumo));
    ASSERT_TRUE(QDir().mkpath(resumo));
    relatos.clear();
    mostrada = 0;
    inicial->Button27Click();
    EXPECT_EQ(mostrada, 1);
    ASSERT_EQ(relatos.size(), 1) << relatos.join(" || ").toStdString();
    EXPECT_TRUE(relatos.first().startsWith(Tdmdbemp::kEtapasNaoExecutadas)) << relatos.first().toStdString();
    EXPECT_TRUE(relatos.first().contains(QStringLiteral("resumo da empresa: Não foi possível gravar o arquivo ") +
                                         QDir::toNativeSeparators(resumo) +
                                         QStringLiteral(": o caminho é uma pasta, não um arquivo")))
        << relatos.first().toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

class AuditarPronta : public Auditar {
protected:
    void SetUp() override {
        criaPronta = true;
        Auditar::SetUp();
        Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
        // The main window opens the audit itself.
        emp->FechaBancoDeDados();
    }
};

TEST_F(AuditarPronta, AFailureWhileTheWorkbenchIsShownLeavesNoWaitWindowAndNoOpenDatabase) {
    w->MostraModal = [this]() -> int {
        EXPECT_FALSE(aguarde->isVisible());
        throw std::runtime_error("falha na bancada");
    };
    inicial->Button27->click();
    EXPECT_EQ(Erros(), QStringList({QStringLiteral("ERRO ROTINA TFrInicial::Button27Click\nfalha na bancada")}));
    EXPECT_FALSE(aguarde->isVisible());
    EXPECT_FALSE(emp->db.Connected());
}

// Two AUDITARs of one audit in a row. Each prepares the database once
// (every step of the wait window listed once, no "reabrindo"), and the
// wait window is gone before the workbench shows. The built-in conversion
// pairs give origin 7949 five destinations: the first AUDITAR says so, with
// the register that changes the table; the second, on the database opened
// again with its parameters read back, does not.
TEST_F(AuditarPronta, AuditarPreparesOnceClosesTheWaitWindowAndWarnsOfTheConversionSeedOnce) {
    // The preparation's own steps go to the wait window, as in the program.
    emp->MensagemAguarde = [this](const QString& t) { aguarde->AcrescentaMensagem(t); };
    struct Vez {
        bool aguardeVisivel = true;
        QStringList linhas;
    };
    QList<Vez> vezes;
    w->MostraModal = [&] {
        vezes << Vez{aguarde->isVisible(), LinhasAguarde()};
        return int(QDialog::Rejected);
    };
    const auto avisosCfop = [this] {
        QStringList r;
        for (const auto& d : dialogos.shown())
            if (d.kind == ui::ScriptedDialogs::Kind::Message && d.text.contains(QStringLiteral("CFOP de origem")))
                r << d.text;
        return r;
    };
    inicial->Button27Click();
    ASSERT_EQ(avisosCfop().size(), 1) << Mensagens().join(" | ").toStdString();
    const QString aviso = avisosCfop().first();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\"CADASTRO DE CONVERSÃO DE CFOPs\" (menu Cadastros > CFOP da tela de "
                                              "auditoria); este aviso não se repete")))
        << aviso.toStdString();
    // The register is in the program: the warning no longer says otherwise.
    EXPECT_FALSE(aviso.contains(QStringLiteral("ainda não disponível"))) << aviso.toStdString();
    // Each origin with each of its destinations, one pair a line.
    EXPECT_TRUE(aviso.endsWith(QStringLiteral(":\n7949=3651\n7949=3652\n7949=3653\n7949=3930\n7949=3949")))
        << aviso.toStdString();
    inicial->Button27Click();
    EXPECT_EQ(avisosCfop().size(), 1) << "the second AUDITAR warned again";

    ASSERT_EQ(vezes.size(), 2);
    for (int i = 0; i < vezes.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QStringList& l = vezes.at(i).linhas;
        EXPECT_FALSE(vezes.at(i).aguardeVisivel);
        for (const char* passo : {"PREPARANDO DADOS DA EMPRESA", "preparando dados da empresa",
                                  "Prepara Banco De Dados Xml", "Prepara Banco De Dados Tdm",
                                  "passando dados para a empresa"})
            EXPECT_EQ(l.count(QString::fromUtf8(passo)), 1) << passo << "\n" << l.join("\n").toStdString();
        EXPECT_EQ(QSet<QString>(l.cbegin(), l.cend()).size(), l.size()) << l.join("\n").toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("reabrindo banco de dados da empresa")));
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_FALSE(aguarde->isVisible());
    EXPECT_FALSE(emp->db.Connected());
}

TEST_F(AuditarPronta, AnAuditFileThatCannotBePreparedIsReportedAndTheMainWindowGoesOn) {
    // Something that is no database where the audit's file belongs.
    QFile f(ArquivoAuditoria());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("isto nao e um banco de dados");
    f.close();
    bool mostrada = false;
    w->MostraModal = [&] {
        mostrada = true;
        return int(QDialog::Rejected);
    };
    inicial->Button27Click();
    EXPECT_FALSE(mostrada);
    EXPECT_FALSE(aguarde->isVisible());
    EXPECT_FALSE(emp->db.Connected());
    ASSERT_EQ(relatos.size(), 1) << relatos.join(" || ").toStdString();
    EXPECT_TRUE(relatos.first().startsWith(QStringLiteral("O BANCO DE DADOS DA EMPRESA NÃO PODE SER PREPARADO")));

    // The main window is where the user was: with the file put right, the
    // next AUDITAR opens the workbench.
    ASSERT_TRUE(QFile::remove(ArquivoAuditoria()));
    ASSERT_TRUE(QFile::copy(ArquivoAuditoriaXmlModelo(), ArquivoAuditoria()));
    QFile(ArquivoAuditoria()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    inicial->Button27->click();
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(relatos.size(), 1) << relatos.join(" || ").toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_FALSE(emp->db.Connected());
}

// Registrations of every length the states give (8 to 14 digits), each with
// a service order filed under it in the application database: AUDITAR
// prepares the audit, writes the order into the company's summary and opens
// the workbench, with no message on the way.
TEST_F(AuditarPronta, AuditarTakesARegistrationOfAnyLengthAndFindsItsServiceOrder) {
    Tdmdbapl modApl;
    fb::ConnectParams p;
    p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
    p.password = QStringLiteral("masterkey");
    modApl.db.setParams(p);
    modApl.db.Open();
    modApl.tr.StartTransaction();
    struct Restaura {
        Tdmdbapl* anterior = dmdbapl;
        ~Restaura() { dmdbapl = anterior; }
    } restaura;
    dmdbapl = &modApl;
    bool mostrada = false;
    w->MostraModal = [&] {
        mostrada = true;
        return int(QDialog::Rejected);
    };
    int numero = 700;
    for (const char* inscricao : {"29000001", "290000001", "2900000012", "123456789012", "12345678901234"}) {
        SCOPED_TRACE(inscricao);
        ++numero;
        const QString ie = QString::fromLatin1(inscricao);
        modApl.EnviaComando(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, "
                                           "CODIGOIMP) VALUES (%1, '2011-02-01', '2010-01-01', '2010-12-31', 1)")
                                .arg(numero));
        modApl.EnviaComando(
            QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (%1, %2, 1)").arg(numero).arg(ie));
        apl.ExecuteImmediate(QStringLiteral("UPDATE AUD_02_ESTAB SET INSCRICAO = %1 WHERE CODIGO = 101").arg(ie));
        apl.DefaultTransaction().CommitRetaining();
        CarregaServico();
        ASSERT_EQ(servico.Estab.INSCRICAOESTADUAL, ie);
        dialogos.clear();
        relatos.clear();
        mostrada = false;
        inicial->Button27->click();
        EXPECT_TRUE(mostrada);
        EXPECT_TRUE(relatos.isEmpty()) << relatos.join(" || ").toStdString();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_FALSE(emp->db.Connected());
        QFile resumo(QDir(servico.PastaEmpresa()).filePath(QStringLiteral("dados_11222333000181.txt")));
        ASSERT_TRUE(resumo.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLatin1(resumo.readAll());
        EXPECT_TRUE(texto.contains(QStringLiteral("ESTADUAL: %1\r\nNUMERO OS1: %2\r\n").arg(ie).arg(numero)))
            << texto.toStdString();
    }
}

TEST_F(AuditarPronta, WithoutACompleteServiceNothingIsOpened) {
    servico.Exerc.Limpa();
    bool mostrada = false;
    w->MostraModal = [&] {
        mostrada = true;
        return int(QDialog::Rejected);
    };
    for (QPushButton* b : {inicial->Button27, inicial->ButtonEntraAuditorias}) {
        SCOPED_TRACE(b->text().toStdString());
        dialogos.clear();
        b->click();
        EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("falta DEFINIR qual empresa/estabelecimento/exercicio será auditada")}));
        EXPECT_FALSE(mostrada);
        EXPECT_FALSE(emp->db.Connected());
    }
}

TEST_F(AuditarPronta, EntraEmAuditoriasOpensTheWorkbenchOnTheImportedNotesAndClosesTheDatabaseAfter) {
    QString pagina;
    bool aberto = false;
    w->MostraModal = [&] {
        pagina = PaginaAtual();
        aberto = emp->db.Connected();
        return int(QDialog::Rejected);
    };
    inicial->ButtonEntraAuditorias->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(pagina, QStringLiteral("TabSheet1"));
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(emp->db.Connected());
}

}  // namespace
