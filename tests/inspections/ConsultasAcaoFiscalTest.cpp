// The consultation pages of the fiscal-actions window: the list of the
// notices drawn up in every action with its ordering, double click, export
// and printed receipt list; the case-folder and DTE-folder walks and the DTE
// messages of every row; the letter of one row on its own page.

#include "AcoesFiscaisJanela.h"

#include "TestSupport.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios.h"
#include "queries/TFrConsultaApl.h"
#include "ini/IniFile.h"
#include "inspections/TFrAcoesFiscaisConsultas.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios2.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

std::string J(const QStringList& l) { return l.join('\n').toStdString(); }

QByteArray Bytes(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

QByteArray Modelo(const QString& nome) {
    return Bytes(testsupport::fixturePath(QStringLiteral("inspections/")) + nome);
}

class ConsultasAcao : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        // GAMA: a name longer than 30 characters with punctuation, its CNPJ
        // stored without its leading zero; action 30 names it by CNPJ.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_BAIRRO, "
            "END_MUNICIPIO, END_UF) VALUES (3, 1122233000181, 0, 0, 'GAMA & FILHOS DISTRIB. DE ALIMENTOS LTDA', "
            "240000035, 'PONTA VERDE', 'MACEIO', 'AL')");
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (30, 1122233000181, "
            "'FISCALIZACAO GAMA')");
        // Two notices of ALFA (whose service orders came in two batches),
        // one of GAMA with a punctuated number.
        Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO, TOT_PRINCIPAL) "
            "VALUES (1, 10, '2021-03-05', 2, '123/2021', 1000.00)");
        Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, GR_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO, "
            "TOT_PRINCIPAL) VALUES (2, 10, 1, '2021-03-06', 1, '55/2021', 250.50)");
        Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO, CONTROLE) "
            "VALUES (3, 30, '2021-03-07', 3, '123.456/20-1', 4)");

        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        iniAntes = IniAplicacao;
        OrgaoAtual.MURZA = QStringLiteral("INSPETORIA DE ANTECIPAÇÃO");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        UsuarioAtual.CADASTRO = QStringLiteral("31337");
        ini = std::make_unique<ini::IniFile>(programa->file(QStringLiteral("Brevanton2.cfg")));
        ini->WriteString("TERMOS", "CABECALHO1", "ESTADO DE QZ");
        ini->WriteString("TERMOS", "CABECALHO2", "SECRETARIA DA FAZENDA DE QZ");
        ini->WriteString("PARAMETROS", "ENDERECO_REPARTICAO", "AV. CENTRAL, 100, CENTRO, CIDADE-QZ, 77000-000");
        IniAplicacao = ini.get();
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
    }
    void TearDown() override {
        w.reset();
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        LiberaJanelaRelatorios();
        escopo.reset();
        IniAplicacao = iniAntes;
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
        AcoesFiscaisJanela::TearDown();
    }
    // The list of the notices drawn up, from the menu.
    void AbreLista() {
        w->BitBtn27Click();
        w->Button33Click();
    }
    QString Pasta(const QString& relativa) const { return QDir(programa->path()).filePath(relativa); }
    // Every folder and file below a folder of the program's, relative to it,
    // folders ending in "/", sorted.
    QStringList Arvore(const QString& raiz) const {
        QStringList r;
        const QString base = Pasta(raiz);
        QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            r << QDir(base).relativeFilePath(p) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
        }
        r.sort();
        return r;
    }
    int Coluna(const char* nome) const {
        for (int i = 0; i < w->DBGrid11->ColumnCount(); ++i)
            if (w->DBGrid11->Column(i).FieldName() == QLatin1String(nome)) return i;
        return -1;
    }
    // A plain file where a folder of the walks should be: no folder and no
    // file can then be made inside it, whoever runs the test.
    void Bloqueia(const QString& relativa) {
        QDir().mkpath(QFileInfo(Pasta(relativa)).path());
        QFile f(Pasta(relativa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ocupado");
    }

    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
    ini::IniFile* iniAntes = nullptr;
    std::unique_ptr<ini::IniFile> ini;
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
};

const QString kAlfa = QStringLiteral("ALFA COMERCIO LTDA");
// GAMA's name cut to 20 and to 30 characters, then kept to letters, digits
// and blanks: the "&" goes and leaves its two blanks, the point goes.
const QString kGama20 = QStringLiteral("GAMA  FILHOS DISTRI");
const QString kGama30 = QStringLiteral("GAMA  FILHOS DISTRIB DE ALIM");

// ------------------------------------------------------------------ the list

TEST_F(ConsultasAcao, TheListShowsEveryNoticeOnceAndATitleClickOrdersByThatColumn) {
    EXPECT_TRUE(w->BitBtn27->isEnabled());
    w->BitBtn27Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    EXPECT_EQ(w->PageControlTab6->ActivePage(), w->TabSheet6_1);
    w->Button33Click();
    EXPECT_EQ(w->PageControlTab6->ActivePage(), w->TabSheet6_2);
    EXPECT_EQ(w->LabelAiNfLavrados->text().toStdString(), "NOTIFICAÇÕES FISCAIS / AUTOS DE INFRAÇÃO DA AÇÃO LAVRADOS");
    // ALFA's two batches of service orders do not repeat its notices.
    EXPECT_EQ(Lista(w->DBGrid11, "CODIGO"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(w->DBGrid11->ColumnCount(), 22);
    for (int i = 0; i < w->DBGrid11->ColumnCount(); ++i) EXPECT_LE(w->DBGrid11->Column(i).Width(), 300) << i;

    // NULL comes first in an ascending order.
    const struct {
        const char* coluna;
        QStringList codigos;
    } casos[] = {
        {"TOT_PRINCIPAL", {"3", "2", "1"}},
        {"TIPO", {"2", "1", "3"}},
        {"CODIGO", {"1", "2", "3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        VaiPara(w->DBGrid11, "CODIGO", "2");
        const int coluna = Coluna(c.coluna);
        ASSERT_GE(coluna, 0);
        w->DBGrid11TitleClick(coluna);
        EXPECT_EQ(Lista(w->DBGrid11, "CODIGO"), c.codigos);
        // The row that was current is not kept.
        EXPECT_EQ(Campo(w->DBGrid11, "CODIGO"), c.codigos.first());
    }
    // A click beside the columns changes nothing.
    w->DBGrid11TitleClick(99);
    EXPECT_EQ(Lista(w->DBGrid11, "CODIGO"), (QStringList{"1", "2", "3"}));

    // Retorna gives the grid's query back; the menu's Retornar leads home.
    w->BitBtn29Click();
    EXPECT_EQ(w->PageControlTab6->ActivePage(), w->TabSheet6_1);
    EXPECT_EQ(w->DBGrid11->dataSource(), nullptr);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
    w->BitBtn28Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
}

TEST_F(ConsultasAcao, ADoubleClickOpensTheRowsActionWhoseRetornaBringsBackTheSameRows) {
    AbreLista();
    VaiPara(w->DBGrid11, "CODIGO", "3");
    w->DBGrid11DblClick();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_EQ(w->LabelCodAcao->text(), "30");
    EXPECT_EQ(w->LabelsContribAcao.at(1)->text(), "GAMA & FILHOS DISTRIB. DE ALIMENTOS LTDA");
    w->BitBtn23Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    EXPECT_EQ(w->PageControlTab6->ActivePage(), w->TabSheet6_2);
    EXPECT_EQ(Lista(w->DBGrid11, "CODIGO"), (QStringList{"1", "2", "3"}));
}

TEST_F(ConsultasAcao, ExportaPlanilhaWritesTheListAsTheHandWrittenFileWithoutAsking) {
    AbreLista();
    // Cancelled: nothing is written.
    dialogs.answerSaveFile(QString());
    w->Button67Click();
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(QDir(Rotinasgerais::PastaExportaExcel()).entryList(QDir::Files).isEmpty());
    dialogs.clear();
    const QString arquivo = programa->file(QStringLiteral("lista.csv"));
    dialogs.answerSaveFile(arquivo);
    w->Button67Click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().defaultName, "Exporta_NF_AI_TE.CSV");
    EXPECT_EQ(QDir::cleanPath(dialogs.shown().first().folder), QDir::cleanPath(Rotinasgerais::PastaExportaExcel()));
    EXPECT_EQ(Bytes(arquivo), Modelo(QStringLiteral("Exporta_NF_AI_TE.CSV")));
}

TEST_F(ConsultasAcao, ImprimeGivesTheReceiptListOfTheRowsWithTheirTotal) {
    AbreLista();
    w->Button89Click();
    ASSERT_EQ(gravados->count(), 1);
    const QStringList pagina = testsupport::PdfPages(gravados->pdfs().last()).value(0);
    EXPECT_TRUE(pagina.contains("RELATÓRIO DE AUTOS / NOTIFICAÇÕES / TERMOS ENCERRAMENTOS LAVRADOS")) << J(pagina);
    EXPECT_TRUE(pagina.contains("1 1 05/03/2021 Auto 123/2021 ALFA COMERCIO LTDA 12345678000190 240000019 MACEIO AL "
                                "202 20/04/2022 2020 a 2020 1.000,00"))
        << J(pagina);
    EXPECT_TRUE(pagina.contains("2 2 06/03/2021 Notificacao 55/2021 ALFA COMERCIO LTDA 12345678000190 240000019 "
                                "MACEIO AL 202 20/04/2022 2020 a 2020 250,50"))
        << J(pagina);
    // 1.000,00 + 250,50; the closing term has no principal.
    EXPECT_TRUE(pagina.contains("Página 1 Recebí os autos, notificações fiscais e termos de encerramentos constantes "
                                "da relação acima. 1.250,50"))
        << J(pagina);
}

TEST_F(ConsultasAcao, TheMenusPickersShowThePickedCodesOrNothing) {
    TFrConsultaApl& j = FrConsultaAplJanela();
    // The notices picker: rows 1 and 3 marked and confirmed, then closed
    // unconfirmed.
    EscolheDocumentos({1, 3});
    w->BitBtn27Click();
    w->Button69Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"1, 3"});
    dialogs.clear();
    EscolheDocumentos({});
    w->Button69Click();
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The actions picker opens on the actions without notices; the action
    // picked there is not used.
    QStringList acoes;
    j.MostraModal = [&] {
        acoes = Lista(j.Grade(17), "COD_ACAOFISCAL");
        j.setResult(0);
        VaiPara(j.Grade(17), "COD_ACAOFISCAL", "20");
        emit j.Grade(17)->doubleClicked(j.Grade(17)->currentIndex());
        return j.result();
    };
    w->Button81Click();
    EXPECT_EQ(acoes, QStringList{"20"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    EXPECT_EQ(w->PageControlTab6->ActivePage(), w->TabSheet6_1);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

// ------------------------------------------------------------ the folders

TEST_F(ConsultasAcao, EachFolderButtonMakesOneFolderPerNoticeAndAgainChangesNothing) {
    const QStringList caso = {
        kAlfa + "/",
        kAlfa + "/resultados/",
        kAlfa + "/resultados/PAF_1232021/",
        kAlfa + "/resultados/PAF_552021/",
        kGama20 + "/",
        kGama20 + "/resultados/",
        kGama20 + "/resultados/PAF_123456201/",
    };
    const QStringList dte = {
        "PARA_DTE_" + kAlfa + "/",
        "PARA_DTE_" + kAlfa + "/PAF_1232021/",
        "PARA_DTE_" + kAlfa + "/PAF_552021/",
        "PARA_DTE_" + kGama30 + "/",
        "PARA_DTE_" + kGama30 + "/PAF_123456201/",
    };
    const struct {
        const char* nome;
        void (TFrAcoesFiscais::*botao)();
        const char* raiz;
        QStringList arvore;
        QString mensagem;
    } casos[] = {
        {"Cria Pastas", &TFrAcoesFiscais::Button90Click, "DADOS_PN", caso,
         "pastas criadas\n3 linha(s): 3 com êxito, 0 com falha"},
        {"Cria Pastas Novo", &TFrAcoesFiscais::Button91Click, "DADOS_PN", caso,
         "pastas criadas\n3 linha(s): 3 com êxito, 0 com falha"},
        {"Cria Pastas DTE PAFs", &TFrAcoesFiscais::Button94Click, "DTE_PARA_ENVIAR", dte,
         "pastas DTE PAFs criadas\n3 linha(s): 3 com êxito, 0 com falha"},
    };
    AbreLista();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(Pasta(QLatin1String(c.raiz))).removeRecursively();
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            dialogs.clear();
            VaiPara(w->DBGrid11, "CODIGO", "3");
            (w.get()->*c.botao)();
            EXPECT_EQ(J(Arvore(QLatin1String(c.raiz))), J(c.arvore));
            // One message for the whole list, and the list back on its first row.
            EXPECT_EQ(dialogs.messages(), QStringList{c.mensagem});
            EXPECT_EQ(Campo(w->DBGrid11, "CODIGO"), "1");
        }
    }
}

TEST_F(ConsultasAcao, AFolderThatCannotBeMadeIsNamedOnceAtTheEndAndTheOtherRowsAreDone) {
    // Each rule's walk with GAMA's taxpayer level taken by a file; the
    // routine's own message for the level is gathered, not shown.
    const struct {
        const char* nome;
        acoesfiscais::RegraPasta regra;
        QString bloqueio;
        QString alfa;
        QString falha;
    } casos[] = {
        {"caso", acoesfiscais::RegraPasta::Contribuinte, "DADOS_PN/" + kGama20,
         "DADOS_PN/" + kAlfa + "/resultados/PAF_552021",
         "123.456/20-1 - GAMA & FILHOS DISTRIB. DE ALIMENTOS LTDA: falha na mudança para o diretorio " + kGama20},
        {"resultados", acoesfiscais::RegraPasta::Resultados, "DADOS_PN/" + kGama20,
         "DADOS_PN/" + kAlfa + "/resultados/PAF_552021",
         "123.456/20-1 - GAMA & FILHOS DISTRIB. DE ALIMENTOS LTDA: falha na mudança para o diretorio " + kGama20},
        {"dte", acoesfiscais::RegraPasta::Dte, "DTE_PARA_ENVIAR/PARA_DTE_" + kGama30,
         "DTE_PARA_ENVIAR/PARA_DTE_" + kAlfa + "/PAF_552021",
         "123.456/20-1 - GAMA & FILHOS DISTRIB. DE ALIMENTOS LTDA: falha na mudança para o diretorio PARA_DTE_" +
             kGama30},
    };
    // GAMA first: the rows after a failure are still tried.
    const QList<acoesfiscais::LinhaAviso> linhas = {
        {"3", "123.456/20-1", "GAMA & FILHOS DISTRIB. DE ALIMENTOS LTDA"},
        {"1", "123/2021", "ALFA COMERCIO LTDA"},
        {"2", "55/2021", "ALFA COMERCIO LTDA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(Pasta("DADOS_PN")).removeRecursively();
        QDir(Pasta("DTE_PARA_ENVIAR")).removeRecursively();
        Bloqueia(c.bloqueio);
        const acoesfiscais::ResultadoLaco r = acoesfiscais::CriaPastasAvisos(c.regra, linhas);
        EXPECT_EQ(r.linhas, 3);
        EXPECT_EQ(r.feitas, 2);
        EXPECT_EQ(r.falhas, QStringList{c.falha});
        EXPECT_TRUE(QFileInfo(Pasta(c.alfa)).isDir());
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
    // A file standing where the notice's own folder should be passes the
    // routines' test of existence; the walk still names it.
    QDir(Pasta("DTE_PARA_ENVIAR")).removeRecursively();
    Bloqueia("DTE_PARA_ENVIAR/PARA_DTE_" + kAlfa + "/PAF_552021");
    const acoesfiscais::ResultadoLaco r = acoesfiscais::CriaPastasAvisos(acoesfiscais::RegraPasta::Dte, linhas);
    EXPECT_EQ(r.feitas, 2);
    EXPECT_EQ(r.falhas, QStringList{"55/2021 - ALFA COMERCIO LTDA: diretorio " +
                                    Pasta("DTE_PARA_ENVIAR/PARA_DTE_" + kAlfa + "/PAF_552021") +
                                    " não pode ser criado"});

    // Through the button: one message with the counts and the row.
    AbreLista();
    dialogs.clear();
    w->Button94Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"pastas DTE PAFs criadas\n3 linha(s): 2 com êxito, 1 com falha\n" + r.falhas.first()});
}

// ------------------------------------------------------------ the messages

TEST_F(ConsultasAcao, CriaMensagensWritesEveryNoticesLetterIntoItsDteFolder) {
    const QString alfa = "DTE_PARA_ENVIAR/PARA_DTE_" + kAlfa;
    const QString gama = "DTE_PARA_ENVIAR/PARA_DTE_" + kGama30;
    const struct {
        QString pasta, arquivo;
    } mensagens[] = {
        {alfa + "/PAF_1232021", "MensPAF_123_2021-ALFA COMERCIO LTDA.TXT"},
        {alfa + "/PAF_552021", "MensPAF_55_2021-ALFA COMERCIO LTDA.TXT"},
        {gama + "/PAF_123456201", "MensPAF_123.456_20-1-GAMA & FILHOS DISTRIB DE ALIMENTOS LTDA.TXT"},
    };
    AbreLista();
    // An older file of the same name is replaced.
    Bloqueia(mensagens[0].pasta + "/" + mensagens[0].arquivo);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dialogs.clear();
        VaiPara(w->DBGrid11, "CODIGO", "2");
        w->Button95Click();
        EXPECT_EQ(dialogs.messages(), QStringList{"Mensagens DTE PAFs criadas\n3 linha(s): 3 com êxito, 0 com falha"});
        EXPECT_EQ(Campo(w->DBGrid11, "CODIGO"), "1");
        QStringList esperada;
        for (const auto& m : mensagens) {
            SCOPED_TRACE(m.arquivo.toStdString());
            EXPECT_EQ(Bytes(Pasta(m.pasta + "/" + m.arquivo)), Modelo("mensagens_dte/" + m.arquivo));
            esperada << m.pasta.mid(16) + "/" << m.pasta.mid(16) + "/" + m.arquivo;
        }
        esperada << "PARA_DTE_" + kAlfa + "/" << "PARA_DTE_" + kGama30 + "/";
        esperada.sort();
        // Nothing else: no file left aside.
        EXPECT_EQ(J(Arvore("DTE_PARA_ENVIAR")), J(esperada));
    }
}

// The office's name holds a character the Windows code page lacks: every
// letter is written with "?" for it, and the run says so once, at its end,
// before its summary.
// The office's name holds a character the code page lacks: every letter
// is refused before a byte of it is written, each named at the end with the
// character and its line, and no file is left.
TEST_F(ConsultasAcao, CriaMensagensNamesTheCharacterTheLettersLackAndWritesNone) {
    OrgaoAtual.MURZA = QString::fromUtf8("INSPETORIA Ω");
    AbreLista();
    w->Button95Click();
    const QString primeiro = Pasta("DTE_PARA_ENVIAR/PARA_DTE_" + kAlfa + "/PAF_1232021/MensPAF_123_2021-ALFA COMERCIO LTDA.TXT");
    const QStringList m = dialogs.messages();
    ASSERT_EQ(m.size(), 1) << J(m);
    EXPECT_TRUE(m.first().startsWith(QString::fromUtf8("Mensagens DTE PAFs criadas\n3 linha(s): 0 com êxito, 3 com falha\n"
                                                       "123/2021 - ALFA COMERCIO LTDA: Não foi possível gravar o arquivo ") +
                                     primeiro +
                                     QString::fromUtf8(": linha 3: o caractere \"Ω\" não cabe na página de código do "
                                                       "Windows (Windows-1252) em que o arquivo é gravado\n")))
        << m.first().toStdString();
    EXPECT_EQ(m.first().count(QString::fromUtf8("o caractere \"Ω\" não cabe")), 3) << m.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(primeiro));
}

TEST_F(ConsultasAcao, AMessageThatCannotBeWrittenIsNamedAtTheEndAndLeavesNoFile) {
    // GAMA's PAF folder is taken by a file: the folder routine sees it as
    // there and the save fails.
    const QString gama = "DTE_PARA_ENVIAR/PARA_DTE_" + kGama30 + "/PAF_123456201";
    Bloqueia(gama);
    AbreLista();
    // GAMA's row first, so the rows after it are seen to be tried.
    w->DBGrid11TitleClick(Coluna("TOT_PRINCIPAL"));
    ASSERT_EQ(Lista(w->DBGrid11, "CODIGO"), (QStringList{"3", "2", "1"}));
    w->Button95Click();
    const QStringList m = dialogs.messages();
    ASSERT_EQ(m.size(), 1) << J(m);
    EXPECT_EQ(m.first().toStdString(),
              ("Mensagens DTE PAFs criadas\n3 linha(s): 2 com êxito, 1 com falha\n"
               "123.456/20-1 - GAMA & FILHOS DISTRIB. DE ALIMENTOS LTDA: diretorio " +
               Pasta(gama) + " não pode ser criado; Não foi possível gravar o arquivo " + Pasta(gama) +
               "/MensPAF_123.456_20-1-GAMA & FILHOS DISTRIB DE ALIMENTOS LTDA.TXT: uma parte do caminho não é uma pasta")
                  .toStdString());
    const QString alfa = "PARA_DTE_" + kAlfa;
    EXPECT_EQ(J(Arvore("DTE_PARA_ENVIAR")),
              J({alfa + "/", alfa + "/PAF_1232021/", alfa + "/PAF_1232021/MensPAF_123_2021-ALFA COMERCIO LTDA.TXT",
                 alfa + "/PAF_552021/", alfa + "/PAF_552021/MensPAF_55_2021-ALFA COMERCIO LTDA.TXT",
                 "PARA_DTE_" + kGama30 + "/", "PARA_DTE_" + kGama30 + "/PAF_123456201"}));
    EXPECT_EQ(Bytes(Pasta(gama)), "ocupado");
}

TEST_F(ConsultasAcao, ANoticeGoneSinceTheListWasDrawnIsNamedAndTheOthersAreWritten) {
    AbreLista();
    Sql("DELETE FROM AA0364_ACOESFIS_AI_NF WHERE CODIGO = 1");
    w->Button95Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Mensagens DTE PAFs criadas\n3 linha(s): 2 com êxito, 1 com falha\n"
                          "123/2021 - ALFA COMERCIO LTDA: sem documento cadastrado de código 1"});
    const QString alfa = "PARA_DTE_" + kAlfa, gama = "PARA_DTE_" + kGama30;
    EXPECT_EQ(J(Arvore("DTE_PARA_ENVIAR")),
              J({alfa + "/", alfa + "/PAF_552021/", alfa + "/PAF_552021/MensPAF_55_2021-ALFA COMERCIO LTDA.TXT",
                 gama + "/", gama + "/PAF_123456201/",
                 gama + "/PAF_123456201/MensPAF_123.456_20-1-GAMA & FILHOS DISTRIB DE ALIMENTOS LTDA.TXT"}));
}

TEST_F(ConsultasAcao, ExibeTextoShowsTheFieldDumpThenTheLetterOnItsOwnPage) {
    AbreLista();
    VaiPara(w->DBGrid11, "CODIGO", "2");
    w->Button97Click();
    const QStringList m = dialogs.messages();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.first().split("\r\n").mid(0, 9).join('|').toStdString(),
              "CODIGO: 2|COD_ACAOFISCAL: 10|GR_ACAOFISCAL: 1|DATA_LAVRATURA: 06/03/2021|TIPO: 1|NUMERO: 55/2021|"
              "CONTROLE: 0||AÇÃO FISCAL:");
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet7);
    EXPECT_EQ(w->LabelTextoDtePaf->text(), "TEXTO DTE PAF");
    // The memo holds the letter the walk writes for that notice.
    QByteArray carta = Modelo("mensagens_dte/MensPAF_55_2021-ALFA COMERCIO LTDA.TXT");
    carta.replace("\r\n", "\n");
    carta.chop(1);
    EXPECT_EQ(text::Cp1252::encode(w->Memo11->toPlainText()), carta);
    EXPECT_FALSE(w->Memo11->isReadOnly());
    w->BitBtn50Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
    EXPECT_EQ(w->PageControlTab6->ActivePage(), w->TabSheet6_2);
    EXPECT_EQ(Lista(w->DBGrid11, "CODIGO"), (QStringList{"1", "2", "3"}));

    // An empty list: nothing at all.
    Sql("DELETE FROM AA0364_ACOESFIS_AI_NF");
    w->ConsultaAiNfLavrados(QString());
    dialogs.clear();
    w->Button97Click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
}

}  // namespace
