// The ECF import window offscreen, dialogs scripted, on a store in a
// temporary folder and a program folder of its own: the entry, the pickers
// from the settings file, and the queries pages over the corpus dump.

#include "DetalhesSemPaiEcf.h"
#include "GravacaoAberta.h"
#include "TestSupport.h"
#include "common/IniAplicacao.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "ini/IniFile.h"
#include "fb/Query.h"
#include "imports/ecf/TFrIniImportaECF.h"
#include "imports/ecf/TIniImportaEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include "common/JanelaSobDemanda.h"
#include "common/TFrDlgDiretorio.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "text/Cp1252.h"

namespace {

const QString kCnpj = QStringLiteral("18219329000103");

class JanelaImportaEcf : public ::testing::Test {
protected:
    void SetUp() override {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = pasta.path();
        VarDbImpEcf.arquivo = QStringLiteral("ECF.FDB");
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.cnpj = kCnpj;
        VarDbImpEcf.titulo = QStringLiteral("AUDITORIA EMPRESA DE TESTE 2015");
    }
    void TearDown() override {
        w.reset();
        dmecf().FechaBancoDeDados();
        VarDbImpEcf.Limpa();
    }
    void ImportaCorpus() {
        const QString destino = pasta.file(QStringLiteral("01_arquivo.tdm"));
        ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), destino));
        ASSERT_TRUE(dmecf().AbreTdmEcfTxt(destino)) << dmecf().Log.join(u'\n').toStdString();
    }
    // Makes the row whose column holds the value current and double-clicks it.
    void DuploClique(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        int linha = -1, i = 0;
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (linha < 0 && q->FieldByName(coluna).AsString().trimmed() == valor) linha = i;
        ASSERT_GE(linha, 0) << coluna.toStdString() << " " << valor.toStdString();
        q->First();
        for (int k = 0; k < linha; ++k) q->Next();
        const QModelIndex idx = g->model()->index(linha, 0);
        g->setCurrentIndex(idx);
        emit g->doubleClicked(idx);
    }
    int Linhas(ui::DBGrid* g) { return g->dataSource() ? g->DataSet()->RecordCount() : -1; }
    QStringList Erros() const {
        QStringList r;
        for (const auto& m : dialogos.shown())
            if (m.icon == ui::Dialogs::Icon::Error) r << m.text;
        return r;
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<TFrIniImportaECF> w = std::make_unique<TFrIniImportaECF>();
};

}  // namespace

TEST_F(JanelaImportaEcf, AnIncompleteStoreRecordIsRefusedAndNothingIsShownOrOpened) {
    VarDbImpEcf.usuario.clear();
    try {
        w->Execute();
        FAIL() << "nothing raised";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("ERRO ROTINA TFrIniImportaECF::Execute: \n\nVariáveis da classe VarDbImpEcf, em "
                                 "classe_TVarDbImpEcf não preenchidas"));
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(dmecf().BancoConectado());
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

// The heading carries the audit, the store is open, and the pickers come
// from the settings file: the saved period, or today for a date that is no
// date.
TEST_F(JanelaImportaEcf, ThePreparedWindowShowsTheAuditOpensTheStoreAndRestoresThePeriod) {
    TIniImportaEcf ini;
    ini.GravaIniImportaEcf("DATAS", "INICIAL_REG60", "01/04/2015");
    ini.GravaIniImportaEcf("DATAS", "FINAL_REG60", "31/04/2015");
    w->Prepara();
    EXPECT_EQ(w->LabelTitulo->text(), QStringLiteral("    AUDITORIA EMPRESA DE TESTE 2015"));
    EXPECT_TRUE(dmecf().BancoConectado());
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
    EXPECT_EQ(w->DateTimePicker1->date(), QDate(2015, 4, 1));
    EXPECT_EQ(w->DateTimePicker2->date(), QDate::currentDate());
    EXPECT_TRUE(w->BotaoVerDb->isEnabled());
    EXPECT_FALSE(w->BotaoNaoFiscais->isEnabled());
}

// Reduction 2017 of the dump: gross sale 8.614,82; its partial totalizers
// DT 134,50 and 01T1800 8.480,32 add up to it; no non-fiscal total; its
// payments 1.300,00 + 3.745,61 + 3.434,71; two SINTEGRA 60A rows. Coupon
// 017250: two items, one payment.
TEST_F(JanelaImportaEcf, TheQueriesPagesShowTheReductionAndCouponDetailsOfTheDump) {
    w->Prepara();
    ImportaCorpus();
    w->BotaoConsultas->click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);

    w->BotaoTotais->click();
    ASSERT_EQ(Linhas(w->GradeTotais), 1);
    EXPECT_EQ(w->GradeTotais->DataSet()->FieldByName(QStringLiteral("TOTAL_LIQUIDO")).AsDecimal(),
              (fb::Decimal{22283369, 0}));

    w->BotaoReducoes->click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_4);
    EXPECT_EQ(Linhas(w->GradeReducoes), 20);
    DuploClique(w->GradeReducoes, QStringLiteral("CRZ"), QStringLiteral("2017"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(w->PaginasReducoes->ActivePageIndex(), 1);
    fb::Query k(dmecf().db, &dmecf().tr);
    k.setSql(QStringLiteral("SELECT CODIGO FROM A112_REGE12 WHERE CRZ = 2017"));
    k.Open();
    EXPECT_EQ(w->LabelChaveReducao->text(), k.Fields(0).AsString());
    k.Close();
    EXPECT_EQ(w->LabelVendaBruta->text(), QStringLiteral("8.614,82"));
    EXPECT_EQ(w->TotaisDetalheReducao[0]->text(), QStringLiteral("8.614,82"));
    EXPECT_EQ(w->TotaisDetalheReducao[1]->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->TotaisDetalheReducao[2]->text(), QStringLiteral("8.480,32"));
    EXPECT_EQ(Linhas(w->GradesDetalheReducao[0]), 2);
    EXPECT_EQ(Linhas(w->GradesDetalheReducao[1]), 2);
    EXPECT_EQ(Linhas(w->GradesDetalheReducao[2]), 7);
    EXPECT_EQ(Linhas(w->GradesDetalheReducao[3]), 2);

    w->findChild<QPushButton*>(QStringLiteral("BitBtnRetornaDetalheReducao"))->click();
    w->findChild<QPushButton*>(QStringLiteral("BitBtnRetornaReducoes"))->click();
    EXPECT_EQ(w->GradeReducoes->dataSource(), nullptr);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);

    w->BotaoCupons->click();
    EXPECT_EQ(Linhas(w->GradeCupons), 136);
    DuploClique(w->GradeCupons, QStringLiteral("NUMDOCTO"), QStringLiteral("017250"));
    EXPECT_EQ(w->PaginasCupons->ActivePageIndex(), 1);
    EXPECT_EQ(Linhas(w->GradeItens), 2);
    EXPECT_EQ(Linhas(w->GradePagamentos), 1);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
}

// The three SINTEGRA 60 buttons over April 2015 of the dump: each shows its
// page, and the period is saved once the rows are there.
TEST_F(JanelaImportaEcf, TheSintegra60ButtonsShowTheirRowsAndSaveThePeriod) {
    w->Prepara();
    ImportaCorpus();
    w->BotaoConsultas->click();
    w->DateTimePicker1->setDate(QDate(2015, 4, 1));
    w->DateTimePicker2->setDate(QDate(2015, 4, 30));
    w->Button8->click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_3);
    EXPECT_EQ(w->PageControlTab4_3->ActivePage(), w->TabSheet4_3_1);
    EXPECT_EQ(Linhas(w->DBGrid3), 20);
    TIniImportaEcf ini;
    EXPECT_EQ(ini.LeIniImportaEcf("DATAS", "INICIAL_REG60", ""), QStringLiteral("01/04/2015"));
    EXPECT_EQ(ini.LeIniImportaEcf("DATAS", "FINAL_REG60", ""), QStringLiteral("30/04/2015"));

    w->Button9->click();
    EXPECT_EQ(w->PageControlTab4_3->ActivePage(), w->TabSheet4_3_2);
    EXPECT_EQ(Linhas(w->DBGrid4), 40);
    w->CheckBox1->click();
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_EQ(Linhas(w->DBGrid4), 40);
    w->Button10->click();
    EXPECT_EQ(w->PageControlTab4_3->ActivePage(), w->TabSheet4_3_3);
    EXPECT_GT(Linhas(w->DBGrid5), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();

    w->BitBtn10->click();
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);

    // A period the other way round: no rows, and it is saved as chosen.
    w->DateTimePicker1->setDate(QDate(2015, 5, 1));
    w->Button8->click();
    EXPECT_EQ(Linhas(w->DBGrid3), 0);
    EXPECT_EQ(ini.LeIniImportaEcf("DATAS", "INICIAL_REG60", ""), QStringLiteral("01/05/2015"));
}

// One hand-made reduction Z exported from the 60M page: the text file holds
// the column names and the row, each between quotes, joined by ";", as
// written out below; the question to open it comes after. The 60A page
// without rows says so and writes no question; the HTML export carries its
// title and the row's cells.
TEST_F(JanelaImportaEcf, TheSintegra60ExportsWriteTheGridsRowsUnderTheirNames) {
    w->Prepara();
    dmecf().EnviaComandoDb(QStringLiteral(
        "INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP, TIPO, NUMFAB, NUMUSUARIO, CRZ, COO, CRO, DATAMOVIM, DATAEMISSAO, "
        "VENDABRUDIA) VALUES (1, 1, 'E12', 'FAB1', 1, 7, 100, 2, '2015-04-30', '2015-05-01', 861482)"));
    w->BotaoConsultas->click();
    w->DateTimePicker1->setDate(QDate(2015, 5, 1));
    w->DateTimePicker2->setDate(QDate(2015, 5, 1));
    w->Button8->click();
    ASSERT_EQ(Linhas(w->DBGrid3), 1);

    QStringList abertos;
    const auto anterior = Rotinasgerais::DefineAbridorArquivo([&abertos](const QString& a) { abertos << a; });
    const QString txt = pasta.file(QStringLiteral("60m.txt"));
    dialogos.answerSaveFile(txt).answerYes();
    w->Button20->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(QDir::cleanPath(QFileInfo(dmecf().SaveDialog1.InitialDir).absoluteFilePath()),
              QDir::cleanPath(QFileInfo(Rotinasgerais::PastaExportaTxt()).absoluteFilePath()));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QByteArray("\"CODIGO\";\"TIPO\";\"SUBTIPO\";\"DATAEMISSAO\";\"DATAMOVIM\";\"NUMFAB\";\"NUMUSUARIO\";"
                         "\"MODELO\";\"COO_INICIAL\";\"COO_FINAL\";\"CRZ\";\"CRO\";\"VENDABRUDIA\";\"ACUM_GERAL\"\r\n"
                         "\"1\";\"60\";\"M\";\"01/05/2015\";\"30/04/2015\";\"FAB1\";\"1\";\"D2\";\"100\";\"100\";"
                         "\"7\";\"2\";\"861482\";\"861482\"\r\n"));
    f.close();
    EXPECT_EQ(abertos, QStringList{txt});
    bool perguntou = false;
    for (const QString& q : dialogos.questions())
        perguntou = perguntou || q.startsWith(QStringLiteral("exportado para ") + txt + QStringLiteral(". Quer vê-lo"));
    EXPECT_TRUE(perguntou);

    const QString html = pasta.file(QStringLiteral("60m.html"));
    dialogos.answerSaveFile(html).answerNo();
    w->Button19->click();
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    QFile golden(testsupport::fixturePath(QStringLiteral("ecf/reg60m.html")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(h.readAll(), golden.readAll());
    EXPECT_EQ(abertos.size(), 1) << "No: not opened";

    // 60A of that day: the reduction has no totalizer.
    w->Button9->click();
    ASSERT_EQ(Linhas(w->DBGrid4), 0);
    dialogos.clear();
    dialogos.answerSaveFile(pasta.file(QStringLiteral("60a.txt")));
    w->Button22->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    bool disse = false;
    for (const auto& m : dialogos.shown()) disse = disse || m.text == QStringLiteral("nenhum registro encontrado na DataSet");
    EXPECT_TRUE(disse);
    Rotinasgerais::DefineAbridorArquivo(anterior);
}

// The table viewer on "E12 - Relação de Reduções Z;" shows A112_REGE12;
// "Exclui Tabela" asks naming it and its rows: No keeps it, Yes drops it,
// and the next look at it finds it created again, empty.
TEST_F(JanelaImportaEcf, TheTableViewerShowsAStoreTableAndExcluiTabelaDropsItAfterAsking) {
    w->Prepara();
    ImportaCorpus();
    w->BotaoConsultas->click();
    w->BotaoTodasTabelas->click();
    ASSERT_EQ(w->ListaTipos->count(), 21);
    const auto abre = [this](int linha) {
        w->ListaTipos->setCurrentRow(linha);
        emit w->ListaTipos->itemDoubleClicked(w->ListaTipos->currentItem());
    };
    abre(11);
    EXPECT_EQ(w->LabelTipo->text(), QStringLiteral("E12 - Relação de Reduções Z;"));
    EXPECT_EQ(w->LabelTabela->text(), QStringLiteral("A112_REGE12"));
    EXPECT_EQ(w->PaginasTabelas->ActivePageIndex(), 1);
    EXPECT_EQ(Linhas(w->GradeTabela), 20);

    dialogos.answerNo();
    w->BotaoExcluiTabela->click();
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().first().startsWith(QStringLiteral("exclui a tabela A112_REGE12 com 20 registro(s)")))
        << dialogos.questions().first().toStdString();
    EXPECT_EQ(Linhas(w->GradeTabela), 20) << "No: nothing dropped, the grid kept";

    dialogos.answerYes();
    w->BotaoExcluiTabela->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(w->GradeTabela->dataSource(), nullptr);
    EXPECT_FALSE(dmecf().BancoConectado());
    abre(11);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(Linhas(w->GradeTabela), 0);
    EXPECT_EQ(dmecf().PegaGenProcedure(QStringLiteral("A112_REGE12")), 1) << "its generator was dropped with it";
    // The other tables keep their rows.
    abre(13);
    EXPECT_EQ(w->LabelTabela->text(), QStringLiteral("A114_REGE14"));
    EXPECT_EQ(Linhas(w->GradeTabela), 136);
    w->findChild<QPushButton*>(QStringLiteral("BitBtnRetornarTabelas"))->click();
    EXPECT_EQ(w->PaginasTabelas->ActivePageIndex(), 0);
}

// The high-risk routines open only for the maintenance access code, then
// ask four times; emptying leaves every table empty with its next key 1;
// dropping is refused while rows remain and done once the store is empty.
TEST_F(JanelaImportaEcf, TheHighRiskRoutinesNeedTheAccessCodeAndFourYes) {
    auto* anterior = IniAplicacao;
    ini::IniFile cfg(pasta.file(QStringLiteral("Brevanton2.cfg")));
    IniAplicacao = &cfg;
    w->Prepara();
    ImportaCorpus();
    const auto reducoes = [] {
        fb::Query q(dmecf().db, &dmecf().tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM A112_REGE12"));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    const auto mensagens = [this] {
        QStringList r;
        for (const auto& m : dialogos.shown())
            if (m.kind == ui::ScriptedDialogs::Kind::Message) r << m.text;
        return r;
    };

    // No code set: a message naming the key, nothing asked.
    dialogos.clear();
    w->BotaoEsvazia->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(mensagens().join(u'\n').contains(QStringLiteral("SENHA_MANUTENCAO"))) << mensagens().join(u'\n').toStdString();

    cfg.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), QStringLiteral("Manut#1"));
    // A wrong code: silence; the right one with a No at the second question.
    dialogos.clear();
    dialogos.answerPassword(QStringLiteral("manut#1"));
    w->BotaoEsvazia->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
    dialogos.answerPassword(QStringLiteral("Manut#1")).answerYes().answerNo();
    w->BotaoEsvazia->click();
    EXPECT_EQ(dialogos.questions(), (QStringList{QStringLiteral("ISSO PODE SER DESASTROSO. vai cometer esse desatino.?"),
                                                 QStringLiteral("ESVAZIA todos os dados?")}));
    dmecf().AbreBancoDeDados();
    EXPECT_EQ(reducoes(), 20);

    // Dropping while rows remain is refused.
    dialogos.clear();
    dialogos.answerPassword(QStringLiteral("Manut#1")).answerYes().answerYes().answerYes().answerYes();
    w->BotaoExcluiTodas->click();
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Operação de exclusão de tabelas não pode ser realizada")));
    EXPECT_EQ(dialogos.questions().at(1), QStringLiteral("EXCLUI TODAS AS TABELAS E SEUS DADOS?"));
    dmecf().AbreBancoDeDados();
    EXPECT_EQ(reducoes(), 20);

    // Emptying, then dropping.
    dialogos.clear();
    dialogos.answerPassword(QStringLiteral("Manut#1")).answerYes().answerYes().answerYes().answerYes();
    w->BotaoEsvazia->click();
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Não tem mais jeito. TODAS os DADOS foram apagados")));
    EXPECT_EQ(reducoes(), 0);
    EXPECT_EQ(dmecf().PegaGenProcedure(QStringLiteral("A114_REGE14")), 1);
    dialogos.clear();
    dialogos.answerPassword(QStringLiteral("Manut#1")).answerYes().answerYes().answerYes().answerYes();
    w->BotaoExcluiTodas->click();
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Não tem mais jeito. Todas as tabelas foram excluídas")))
        << mensagens().join(u'\n').toStdString();
    EXPECT_FALSE(dmecf().BancoConectado());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    IniAplicacao = anterior;
}

// ---- the import page ------------------------------------------------------------

namespace {

int ContaLinhas(const QString& tabela) {
    fb::Query k(dmecf().db, &dmecf().tr);
    k.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
    k.Open();
    return k.Fields(0).AsInteger();
}

QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// The window's log as written: UTF-8 behind its byte-order mark, CR LF; a
// file without the mark reads as empty.
QString Texto(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF")) return QString();
    return QString::fromUtf8(bytes.mid(3)).remove(u'\r');
}

// The corpus folders ecf/, efd/ and sintegra/ copied under one origin
// folder: 1 + 2 + 6 files, the dump the only one of the audited taxpayer.
struct Origem {
    testsupport::TempFolder raiz;
    QString ecf = raiz.file(QStringLiteral("ecf")), efd = raiz.file(QStringLiteral("efd")),
            sintegra = raiz.file(QStringLiteral("sintegra"));
    Origem() {
        for (const char* sub : {"ecf", "efd", "sintegra"}) {
            const QDir de(testsupport::corpusPath(QString::fromLatin1(sub)));
            QDir().mkpath(raiz.file(QString::fromLatin1(sub)));
            for (const QString& n : de.entryList(QDir::Files))
                QFile::copy(de.filePath(n), raiz.file(QString::fromLatin1(sub) + u'/' + n));
        }
    }
};

// Chooses the folder in the window's folder box and confirms it.
void EscolhePasta(TFrIniImportaECF& w, const QString& pasta) {
    TFrDlgDiretorioImpEcf& dlg = JanelaSobDemanda(FrDlgDiretorioImpEcf);
    QTimer::singleShot(0, &dlg, [&dlg, pasta] {
        dlg.MostraPasta(pasta);
        dlg.BitBtn1->click();
    });
    w.BotaoDiretorios->click();
}

}  // namespace

// The file box opens on every kind of file the import reads (text files and
// the .tdm and .mfd memory dumps), then offers each kind alone and
// everything, each whatever the case of its extension.
TEST(FiltroImportaEcf, TheFirstFilterShowsTextsAndDumpsAndEachFilterTakesItsExtensionsInAnyCase) {
    const QStringList filtros = TFrIniImportaECF::FiltroArquivos.split(QStringLiteral(";;"));
    ASSERT_EQ(filtros.size(), 5);
    const auto aceita = [&](int filtro, const QString& nome) {
        const QString f = filtros.at(filtro);
        const QString padroes = f.mid(f.indexOf(u'(') + 1).chopped(1);
        for (const QString& padrao : padroes.split(u' ', Qt::SkipEmptyParts))
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(padrao)).match(nome).hasMatch())
                return true;
        return false;
    };
    const struct {
        int filtro;
        const char* nome;
        bool aceito;
    } casos[] = {
        {0, "01_arquivo.tdm", true},  {0, "LEITURA.MFD", true},     {0, "01_SINTEGRA.TXT", true},
        {0, "a.tdm.bak", false},      {0, "planilha.xls", false},
        {1, "01_SINTEGRA.TXT", true}, {1, "03_sintegra.txt", true}, {1, "x.Txt", true},  {1, "01_arquivo.tdm", false},
        {2, "01_arquivo.tdm", true},  {2, "DUMP.TDM", true},        {2, "a.TXT", false}, {2, "a.tdm.bak", false},
        {3, "leitura.mfd", true},     {3, "LEITURA.MFD", true},     {3, "a.tdm", false},
        {4, "01_arquivo.tdm", true},  {4, "sem_extensao", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(aceita(c.filtro, QString::fromLatin1(c.nome)), c.aceito) << c.filtro << " " << c.nome;
}

// One file: its E02 shown once, the question, the run; No writes nothing and
// keeps the setting. The dump's 888 lines all counted; A100 gains the run's
// row and the file's.
TEST_F(JanelaImportaEcf, ImportaArquivoShowsTheE02OnceAsksAndImportsTheDumpInTheBackground) {
    w->Prepara();
    dialogos.clear();  // the store's creation
    // A name beyond ASCII, for the log to keep.
    const QString dump = pasta.file(QStringLiteral("01_arquivo_memória.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
    TIniImportaEcf ini;
    ini.GravaIniImportaEcf("NOMES_ARQUIVOS", "ARQ_IMPORTA_ECF", QStringLiteral("/nao/existe.tdm"));
    w->BotaoImportaTdm->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet2);

    dialogos.answerOpenFile(dump).answerNo();
    w->BotaoImportaArquivo->click();
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(dialogos.shown().at(0).folder, QString());  // a file that no longer exists: the box's own place
    EXPECT_TRUE(dialogos.shown().at(1).text.contains(QStringLiteral("CnpjUsuario     = 18219329000103")))
        << dialogos.shown().at(1).text.toStdString();
    EXPECT_EQ(dialogos.shown().at(2).text, QStringLiteral("importa arquivo TDM [") + dump + QStringLiteral("]?"));
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 0);
    EXPECT_EQ(ini.LeIniImportaEcf("NOMES_ARQUIVOS", "ARQ_IMPORTA_ECF", QString()), QStringLiteral("/nao/existe.tdm"));

    dialogos.clear();
    bool cancelaAtivo = false, outrosAtivos = true, fechou = true;
    w->AoIniciarImportacao = [&](ImportacaoEcf& imp) {
        imp.AoLerLinha = [&](int, int linha) {
            if (linha != 10) return;
            QMetaObject::invokeMethod(
                w.get(),
                [&] {
                    // Closing is refused while the run goes on.
                    w->setResult(42);
                    static_cast<QDialog*>(w.get())->reject();
                    fechou = w->result() != 42;
                    cancelaAtivo = w->BotaoCancela->isEnabled();
                    outrosAtivos = w->BotaoImportaPasta->isEnabled() || w->BotaoRetornaImporta->isEnabled();
                },
                Qt::BlockingQueuedConnection);
        };
    };
    dialogos.answerOpenFile(dump).answerYes();
    w->BotaoImportaArquivo->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.messages().size(), 1);  // the E02, nothing after the question
    EXPECT_TRUE(cancelaAtivo);
    EXPECT_FALSE(outrosAtivos);
    EXPECT_FALSE(fechou);
    EXPECT_FALSE(w->BotaoCancela->isEnabled());
    EXPECT_TRUE(w->BotaoImportaPasta->isEnabled());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("1 / 1"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("888"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("888"));
    EXPECT_FALSE(w->Label4->isHidden());
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 2);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 20);
    EXPECT_EQ(ini.LeIniImportaEcf("NOMES_ARQUIVOS", "ARQ_IMPORTA_ECF", QString()), dump);
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    ASSERT_TRUE(QFileInfo(w->UltimoLog).isFile());
    EXPECT_TRUE(QFileInfo(w->UltimoLog).absolutePath().startsWith(QFileInfo(programa.path()).absoluteFilePath()));
    EXPECT_TRUE(Texto(w->UltimoLog).contains(QStringLiteral("arquivo: ") + dump)) << Texto(w->UltimoLog).toStdString();
    EXPECT_EQ(w->MemoLog->toPlainText().trimmed(), Texto(w->UltimoLog).trimmed());

    // The next box starts at the file imported.
    dialogos.clear();
    dialogos.answerOpenFile(QString());
    w->BotaoImportaArquivo->click();
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).folder, dump);
}


// The same dump chosen again and not replaced: refused, and the press
// leaves no row of its own. The run's row the window writes first is
// confirmed before the run takes the store's hold, and nothing the window
// wrote stays open after it.
bool LeituraProtegida(const QString& tabela) {
    return testsupport::LeituraProtegida(dmecf().ParametrosConexao(), tabela);
}

TEST_F(JanelaImportaEcf, ARefusedRepeatLeavesNoRowAndTheWindowsWritesAreConfirmedBeforeTheHold) {
    w->Prepara();
    dialogos.clear();  // the store's creation
    const QString dump = pasta.file(QStringLiteral("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
    const auto linhasCarga = [] {
        fb::Query k(dmecf().db, &dmecf().tr);
        k.setSql(QStringLiteral("SELECT COUNT(*) FROM A100_CADIMPORTA WHERE ARQUIVO = 'A DEFINIR arquivo'"));
        k.Open();
        return k.Fields(0).AsInteger();
    };
    for (const bool repetida : {false, true}) {
        SCOPED_TRACE(repetida ? "second press" : "first press");
        int livreNoInicio = -1;
        w->AoIniciarImportacao = [&](ImportacaoEcf&) { livreNoInicio = LeituraProtegida("A100_CADIMPORTA"); };
        dialogos.clear();
        dialogos.answerOpenFile(dump).answerYes();
        if (repetida) dialogos.answerNo();  // not replaced
        w->BotaoImportaArquivo->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
        EXPECT_EQ(livreNoInicio, 1) << "the run's row still open when the run started";
        EXPECT_TRUE(LeituraProtegida("A100_CADIMPORTA")) << "a write of the window still open after the run";
        EXPECT_EQ(w->LabelResumo->text().split(u'\n').contains(QStringLiteral("arquivos recusados (já importados): 1")),
                  repetida);
        EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 2);
        EXPECT_EQ(linhasCarga(), 1);
        w->BotaoRetornaResumo->click();
    }
    EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 20);
}

// A killed run's cleanup before the file: the wait window offers the one
// "Cancela" (the page's own hidden meanwhile); pressed, nothing is imported,
// the summary says the cleanup was cancelled, the run leaves no row and the
// dead run's mark stays.
TEST_F(JanelaImportaEcf, DuringTheCleanupTheWaitWindowsCancelaIsTheOnlyOneAndTheRunLeavesNoRow) {
    w->Prepara();
    dialogos.clear();  // the store's creation
    testsupport::MarcaImportacaoMorta(dmecf().ParametrosConexao(), QStringLiteral("ECF"));
    const QString dump = pasta.file(QStringLiteral("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    int propria = -1;
    QTimer botao;
    botao.setInterval(0);
    QObject::connect(&botao, &QTimer::timeout, [&] {
        if (!aguarde.ButtonCancela->isVisible()) return;
        botao.stop();
        propria = !w->BotaoCancela->isHidden();
        aguarde.ButtonCancela->click();
    });
    botao.start();
    dialogos.answerOpenFile(dump).answerYes();
    w->BotaoImportaArquivo->click();
    botao.stop();
    FrAguarde = anterior;
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(propria, 0) << "two Cancela at once, or none offered by the wait window";
    EXPECT_FALSE(w->BotaoCancela->isHidden());
    EXPECT_TRUE(w->LabelResumo->text().contains(ReservaImportacao::TextoLimpezaCancelada()))
        << w->LabelResumo->text().toStdString();
    EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 0);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 0);
    EXPECT_EQ(testsupport::ValorDoArquivo(dmecf().ParametrosConexao(), QStringLiteral("SELECT DESCRICAO FROM LOTES_EM_CURSO")),
              QStringLiteral("arquivo MORTO.TXT"));
}

// A file of another taxpayer is refused after its E02 and nothing is asked.
TEST_F(JanelaImportaEcf, ImportaArquivoRefusesAFileOfAnotherTaxpayerWithoutAsking) {
    w->Prepara();
    dialogos.clear();  // the store's creation
    VarDbImpEcf.cnpj = QStringLiteral("11222333000181");
    const QString dump = pasta.file(QStringLiteral("DUMP.TDM"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
    dialogos.answerOpenFile(dump);
    w->BotaoImportaArquivo->click();
    const QStringList m = dialogos.messages();
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m.at(1).contains(QStringLiteral("não pertence a este contribuinte"))) << m.at(1).toStdString();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 0);
}

// The details whose link names no row, read on the module's connection.
int DetalhesSemPai() {
    return ContaDetalhesSemPai([](const QString& sql) {
        fb::Query k(dmecf().db, &dmecf().tr);
        k.setSql(sql);
        k.Open();
        return k.Fields(0).AsInteger();
    });
}

// "Importa Arquivo" on the corpus dump cut in its 41st item, then on the
// whole dump: every item and payment once. Then two overlapping parts of it
// and the first one again, replaced when asked: the second's details follow
// the first's new rows.
TEST_F(JanelaImportaEcf, ImportaArquivoCompletesACutDumpAndAReplacementKeepsTheLinksOfALaterDump) {
    w->Prepara();
    QFile corpus(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas;
    while (!corpus.atEnd()) linhas << corpus.readLine();
    ASSERT_EQ(linhas.size(), 888);
    ASSERT_TRUE(linhas.at(247).startsWith("E15"));
    const auto grava = [&](const char* nome, const QList<QByteArray>& conteudo, const QByteArray& fim = {}) {
        const QString caminho = pasta.file(QString::fromLatin1(nome));
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly)) {
            for (const QByteArray& l : conteudo) f.write(l);
            f.write(fim);
        }
        return caminho;
    };
    const auto importa = [&](const QString& arquivo, bool substitui) {
        dialogos.clear();
        dialogos.answerOpenFile(arquivo).answerYes();
        if (substitui) dialogos.answerQuestion(true);
        w->BotaoImportaArquivo->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
        EXPECT_EQ(dialogos.pendingAnswers(), 0) << arquivo.toStdString();
    };

    importa(grava("cortado.tdm", linhas.mid(0, 247), linhas.at(247).left(100)), false);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 40);
    importa(grava("inteiro.tdm", linhas), false);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A114_REGE14")), 136);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 259);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A121_REGE21")), 138);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A113_REGE13")), 40);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A118_REGE18")), 140);
    EXPECT_EQ(DetalhesSemPai(), 0);
    EXPECT_TRUE(w->LabelResumo->text().split(u'\n').contains(QStringLiteral("arquivos importados: 1")));

    w->BotaoRetornaResumo->click();
    dialogos.clear();
    dialogos.answerYes().answerYes().answerYes();
    w->BotaoApagaDados->click();
    ASSERT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 0);
    const QString a = grava("a.tdm", linhas.mid(0, 400));
    importa(a, false);
    importa(grava("b.tdm", linhas.mid(0, 11) + linhas.mid(300)), false);
    ASSERT_EQ(DetalhesSemPai(), 0);
    importa(a, true);
    EXPECT_TRUE(w->LabelResumo->text().split(u'\n').contains(
        QStringLiteral("arquivos importados de novo, substituindo a importação anterior: 1")));
    EXPECT_EQ(DetalhesSemPai(), 0);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A114_REGE14")), 136);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 259);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A121_REGE21")), 138);
}

// The words of the summary page after a repeat and after a refusal. The
// corpus dump cut in its 41st item, imported again: the window says it was
// imported before and, the replacement declined, adds no row for it. Then a
// replacement refused at its end: the page says what stayed (the earlier
// import) and nothing of the rows the refusal undid.
TEST_F(JanelaImportaEcf, TheSummarySaysARepeatedCutDumpWasImportedAndARefusedReplacementKeptTheEarlierImport) {
    w->Prepara();
    QFile corpus(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas;
    while (!corpus.atEnd()) linhas << corpus.readLine();
    ASSERT_EQ(linhas.size(), 888);
    const auto grava = [&](const char* nome, const QList<QByteArray>& conteudo, const QByteArray& fim = {}) {
        const QString caminho = pasta.file(QString::fromLatin1(nome));
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly)) {
            for (const QByteArray& l : conteudo) f.write(l);
            f.write(fim);
        }
        return caminho;
    };
    const auto resumo = [&] { return w->LabelResumo->text().split(u'\n'); };
    const auto linhasDoArquivo = [](const QString& arquivo) {
        fb::Query k(dmecf().db, &dmecf().tr);
        k.setSql(QStringLiteral("SELECT COUNT(*) FROM A100_CADIMPORTA WHERE ARQUIVO = '%1'").arg(arquivo));
        k.Open();
        return k.Fields(0).AsInteger();
    };

    const QString cortado = grava("cortado.tdm", linhas.mid(0, 247), linhas.at(247).left(100));
    dialogos.clear();
    dialogos.answerOpenFile(cortado).answerYes();
    w->BotaoImportaArquivo->click();
    ASSERT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 40);
    ASSERT_EQ(linhasDoArquivo(cortado), 1);

    // Again: asked whether to replace it, declined, refused as imported.
    w->BotaoRetornaResumo->click();
    dialogos.clear();
    dialogos.answerOpenFile(cortado).answerYes().answerQuestion(false);
    w->BotaoImportaArquivo->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.pendingAnswers(), 0) << "the replacement is offered";
    EXPECT_TRUE(dialogos.shown().back().text.startsWith(QStringLiteral("o arquivo ") + QDir::toNativeSeparators(cortado) +
                                                        QStringLiteral(" já foi importado")))
        << dialogos.shown().back().text.toStdString();
    EXPECT_TRUE(resumo().contains(QStringLiteral("arquivos importados: 0"))) << resumo().join(u'\n').toStdString();
    EXPECT_TRUE(resumo().contains(QStringLiteral("arquivos recusados (já importados): 1")));
    EXPECT_TRUE(w->MemoLog->toPlainText().contains(
        QStringLiteral("arquivo já importado (cada linha do arquivo já gravada, tantas vezes quantas ele a traz) do arquivo ") +
        cortado));
    EXPECT_FALSE(w->MemoLog->toPlainText().contains(QStringLiteral("\narquivo importado\n")));
    EXPECT_EQ(linhasDoArquivo(cortado), 1) << "no row for the repeat";
    EXPECT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 40);

    // a and b overlapping, then a copy of a without its coupons replacing a:
    // b's items and payments would lose their coupons, so it is refused.
    w->BotaoRetornaResumo->click();
    dialogos.clear();
    dialogos.answerYes().answerYes().answerYes();
    w->BotaoApagaDados->click();
    const QString a = grava("a.tdm", linhas.mid(0, 400));
    const QString b = grava("b.tdm", linhas.mid(0, 11) + linhas.mid(300));
    QList<QByteArray> semCupons;
    for (const QByteArray& l : linhas.mid(0, 400))
        if (!l.startsWith("E14")) semCupons << l;
    const QString aSemCupons = grava("a_sem_cupons.tdm", semCupons);
    for (const QString& f : {a, b}) {
        w->BotaoRetornaResumo->click();
        dialogos.clear();
        dialogos.answerOpenFile(f).answerYes();
        w->BotaoImportaArquivo->click();
        ASSERT_TRUE(resumo().contains(QStringLiteral("arquivos importados: 1"))) << resumo().join(u'\n').toStdString();
    }
    const int itens = ContaLinhas(QStringLiteral("A115_REGE15"));
    w->BotaoRetornaResumo->click();
    dialogos.clear();
    dialogos.answerOpenFile(aSemCupons).answerYes().answerQuestion(true);
    w->BotaoImportaArquivo->click();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_TRUE(resumo().contains(QStringLiteral("arquivos importados de novo, substituindo a importação anterior: 0")))
        << resumo().join(u'\n').toStdString();
    EXPECT_TRUE(resumo().contains(QStringLiteral("linhas gravadas: 0")));
    const QString log = w->MemoLog->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("arquivo recusado: nada foi gravado")));
    EXPECT_TRUE(log.contains(QStringLiteral("detalhes de outras importações ficariam sem o registro principal, que este "
                                            "arquivo não traz: ") + b))
        << log.toStdString();
    const QRegularExpression mantida(QStringLiteral("^importação anterior do mesmo arquivo \\(") +
                                     QRegularExpression::escape(a) + QStringLiteral(", lote \\d+\\) mantida$"),
                                     QRegularExpression::MultilineOption);
    EXPECT_TRUE(mantida.match(log).hasMatch()) << log.toStdString();
    for (const char* desfeito : {"apagada e substituída", "gravada com ligação 0", "_REGE", "ignorada:"})
        EXPECT_FALSE(log.contains(QString::fromUtf8(desfeito))) << desfeito << "\n" << log.toStdString();
    EXPECT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), itens);
    EXPECT_EQ(linhasDoArquivo(a), 1);
    EXPECT_EQ(linhasDoArquivo(aSemCupons), 0);
}

// Folders: chosen twice, the second choice names every folder already there
// in one message; the run offers all 9 files, imports the dump alone (888
// lines) and names the 8 others in the log; a second run adds no reduction.
TEST_F(JanelaImportaEcf, ImportaDaPastaOffersEveryFileAndImportsOnlyTheAuditedTaxpayersDump) {
    w->Prepara();
    dialogos.clear();  // the store's creation
    Origem origem;
    w->BotaoImportaTdm->click();
    w->BotaoImportaPasta->click();
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("antes, selecione o diretório (pasta)")});
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 0);
    dialogos.clear();

    // A cancelled box adds nothing and keeps the setting.
    {
        TFrDlgDiretorioImpEcf& dlg = JanelaSobDemanda(FrDlgDiretorioImpEcf);
        QTimer::singleShot(0, &dlg, [&dlg, &origem] {
            dlg.MostraPasta(origem.ecf);
            dlg.BitBtn2->click();
        });
        w->BotaoDiretorios->click();
        EXPECT_EQ(w->ListBox1->count(), 0);
        EXPECT_EQ(TIniImportaEcf().LeIniImportaEcf("DIRETORIOS", "DIR_IMPORTA_ECF", QStringLiteral("nenhuma")),
                  QStringLiteral("nenhuma"));
    }
    EscolhePasta(*w, origem.raiz.path());
    const QStringList todas{origem.raiz.path(), origem.ecf, origem.efd, origem.sintegra};
    EXPECT_EQ(Itens(w->ListBox1), todas);
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EscolhePasta(*w, origem.ecf);
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("Diretorio já foi incluído:\n\n") + origem.ecf});
    dialogos.clear();
    EscolhePasta(*w, origem.raiz.path());
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("Diretorio já foi incluído:\n\n") + todas.join(u'\n')});
    EXPECT_EQ(Itens(w->ListBox1), todas);
    TIniImportaEcf ini;
    EXPECT_EQ(ini.DiretorioImportacao(), origem.raiz.path());
    dialogos.clear();

    dialogos.answerNo();
    w->BotaoImportaPasta->click();
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 0);

    dialogos.clear();
    dialogos.answerYes();
    w->BotaoImportaPasta->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(u'\n').toStdString();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("9 / 9"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("888"));
    EXPECT_TRUE(w->Label4->isHidden());
    EXPECT_EQ(Itens(w->ListBox2), todas);  // the root, which holds no file, included
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 2);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 20);
    const QString log = Texto(w->UltimoLog);
    for (const char* n : {"01_sped-icms-ipi-modelo.efd", "02_Arquivoexemplo.TXT", "01_SINTEGRA.TXT", "02_sef.txt",
                          "03_sintegra.txt", "04_sintegra.txt", "05_CFOP_DE_TRANSPORTE_com_erro.txt",
                          "06_SINTEGRA_EXEMPLO_SINTETICO.TXT"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(n))) << n;
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    for (const char* linha : {"arquivos lidos: 9", "arquivos importados: 1", "arquivos recusados (outro contribuinte): 0",
                              "arquivos recusados (não são memória fiscal de ECF): 8"})
        EXPECT_TRUE(w->LabelResumo->text().split(u'\n').contains(QString::fromUtf8(linha))) << linha;

    // The folder again: the dump imported before is named before the run
    // and, unless replaced, refused; replaced, it is there once.
    w->BotaoRetornaResumo->click();
    const int cupons = ContaLinhas(QStringLiteral("A114_REGE14"));
    EXPECT_GT(cupons, 0);
    for (const bool substitui : {false, true}) {
        dialogos.clear();
        dialogos.answerYes().answerQuestion(substitui);
        w->BotaoImportaPasta->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
        ASSERT_EQ(dialogos.shown().size(), 2) << substitui;
        EXPECT_TRUE(dialogos.shown().at(1).text.contains(
            QStringLiteral("já foi importado (cada linha do arquivo já gravada, tantas vezes quantas ele a traz) do arquivo ")))
            << dialogos.shown().at(1).text.toStdString();
        EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 20);
        EXPECT_EQ(ContaLinhas(QStringLiteral("A114_REGE14")), cupons);
        EXPECT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 259);
        EXPECT_EQ(ContaLinhas(QStringLiteral("A101_REGE01")), 1);
        EXPECT_TRUE(w->LabelResumo->text().split(u'\n').contains(
            substitui ? QStringLiteral("arquivos importados de novo, substituindo a importação anterior: 1")
                      : QStringLiteral("arquivos recusados (já importados): 1")));
        w->BotaoRetornaResumo->click();
    }
    // A run row per run that imported a file (the refused repeat leaves
    // none); the file's row once.
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 3);

    // "Importa TDM" starts again with both lists empty.
    w->BotaoRetornaImporta->click();
    w->BotaoImportaTdm->click();
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(w->ListBox2->count(), 0);
}

// "Cancela" pressed while the second copy of the dump is read: the first
// copy stays whole, the second leaves no row (not even its A100 row) and the
// third file is never read.
TEST_F(JanelaImportaEcf, CancelaDuringAFolderRunKeepsTheFilesBeforeAndLeavesNothingOfTheFileInHand) {
    w->Prepara();
    dialogos.clear();  // the store's creation
    testsupport::TempFolder origem;
    // Three dumps of the ECF, each one record longer than the one before,
    // so that none is the same file as one read before it.
    {
        QFile f(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> linhas = f.readAll().split('\n');
        if (linhas.back().isEmpty()) linhas.removeLast();
        for (const char* n : {"c.tdm", "b.tdm", "a.tdm"}) {
            QFile d(origem.file(QString::fromLatin1(n)));
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            for (const QByteArray& l : linhas) d.write(l + '\n');
            d.close();
            linhas.removeAt(linhas.size() - 2);  // the last record before the signature line
        }
    }
    w->BotaoImportaTdm->click();
    EscolhePasta(*w, origem.path());
    std::atomic<bool> pedido{false};
    w->AoIniciarImportacao = [&](ImportacaoEcf& imp) {
        imp.AoLerLinha = [&](int arquivo, int linha) {
            if (arquivo != 2 || linha != 400) return;
            // The click reaches the window through its event loop; the
            // worker waits for it before reading on.
            QMetaObject::invokeMethod(w->BotaoCancela, [&] { w->BotaoCancela->click(); }, Qt::QueuedConnection);
            for (int i = 0; i < 500 && !imp.Interrompe.load(); ++i) QThread::msleep(10);
            pedido = imp.Interrompe.load();
        };
    };
    dialogos.answerYes();
    w->BotaoImportaPasta->click();
    EXPECT_TRUE(pedido.load());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("3 / 2"));
    EXPECT_EQ(w->Label2->text(), QDir::toNativeSeparators(origem.file(QStringLiteral("b.tdm"))));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("886"));
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 2);  // the run's and a.tdm's
    EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 20);
    EXPECT_FALSE(w->BotaoCancela->isEnabled());
    EXPECT_TRUE(w->BotaoImportaPasta->isEnabled());
    const QString log = Texto(w->UltimoLog);
    EXPECT_TRUE(log.contains(QStringLiteral("b.tdm")));
    EXPECT_FALSE(log.contains(QStringLiteral("c.tdm")));
    EXPECT_EQ(Itens(w->ListBox2), QStringList{origem.path()});
}

// "Apaga Dados Atuais": three questions, a No to any stops; three Yes empty
// the store.
TEST_F(JanelaImportaEcf, ApagaDadosAtuaisEmptiesTheStoreOnlyAfterThreeYes) {
    w->Prepara();
    dialogos.clear();  // the store's creation
    ImportaCorpus();
    for (int nao = 0; nao < 3; ++nao) {
        dialogos.clear();
        for (int i = 0; i < nao; ++i) dialogos.answerYes();
        dialogos.answerNo();
        w->BotaoApagaDados->click();
        EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 20) << nao;
        EXPECT_TRUE(dialogos.messages().isEmpty()) << nao;
    }
    dialogos.clear();
    dialogos.answerYes().answerYes().answerYes();
    w->BotaoApagaDados->click();
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("FEITO. TODAS AS TABELAS ESTÃO VAZIAS AGORA")});
    EXPECT_EQ(ContaLinhas(QStringLiteral("A112_REGE12")), 0);
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 0);
}

// "VER DB" opens the query builder on the store even after another database
// was browsed, titled with the audit in hand, with the empty password of a
// local store; the builder is live on the store's tables.
TEST_F(JanelaImportaEcf, VerDbOpensTheQueryBuilderOnTheStore) {
    w->Prepara();
    VarDbMontaSql.Limpa();
    VarDbMontaSql.diretorio = QStringLiteral("/outro");
    VarDbMontaSql.arquivo = QStringLiteral("OUTRO.GDB");
    VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
    TFrMontaSql& builder = JanelaSobDemanda(FrMontaSql);
    QString caminho, titulo;
    bool conectado = false, temReducoes = false;
    builder.MostraModal = [&] {
        caminho = builder.StatusPainel1->text();
        titulo = builder.Label8->text();
        conectado = builder.db.Connected();
        temReducoes = !builder.CheckListBox1->findItems(QStringLiteral("A112_REGE12"), Qt::MatchExactly).isEmpty();
        return 0;
    };
    w->BotaoVerDb->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(caminho, pasta.file(QStringLiteral("ECF.FDB")));
    EXPECT_EQ(titulo, QStringLiteral("AUDITORIA EMPRESA DE TESTE 2015"));
    EXPECT_TRUE(conectado);
    EXPECT_TRUE(temReducoes);
    EXPECT_EQ(VarDbMontaSql.servidor, QStringLiteral("LOCALHOST"));
    EXPECT_EQ(VarDbMontaSql.senha, QString());
    EXPECT_FALSE(builder.db.Connected()) << "closed when the builder returns";
    EXPECT_TRUE(dmecf().BancoConectado());
    delete FrMontaSql;
}

// "Exclui Tabela" leaves the store closed: the next folder run opens it
// again, the dropped table created anew (the run's row key 1). A store
// that cannot open ends the run before anything is read, its error under
// the routine's heading.
TEST_F(JanelaImportaEcf, AFolderRunOpensTheStoreFirstAndWrapsItsErrors) {
    w->Prepara();
    testsupport::TempFolder origem;
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), origem.file("01_arquivo.tdm")));
    dmecf().ExcluiTabela(QStringLiteral("A100_CADIMPORTA"));
    ASSERT_FALSE(dmecf().BancoConectado());
    w->BotaoImportaTdm->click();
    EscolhePasta(*w, origem.path());
    dialogos.clear();
    dialogos.answerYes();
    w->BotaoImportaPasta->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(w->Label3->text(), QStringLiteral("888"));
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 2);
    {
        fb::Query k(dmecf().db, &dmecf().tr);
        k.setSql(QStringLiteral("SELECT MIN(CODIGO) FROM A100_CADIMPORTA"));
        k.Open();
        EXPECT_EQ(k.Fields(0).AsInteger(), 1);
    }

    // The record gone incomplete while the store is closed.
    dmecf().FechaBancoDeDados();
    VarDbImpEcf.arquivo.clear();
    dialogos.clear();
    dialogos.answerYes();
    w->BotaoImportaPasta->click();
    EXPECT_EQ(Erros(), QStringList{QStringLiteral("ERRO ROTINA TFrIniImportaECF::Button5Click\nERRO ROTINA (2) "
                                                  "Tdmecf::AbreBancoDeDados\n\nERRO ROTINA Tdmecf::AbreBancoDeDados\n\n"
                                                  "Variáveis do objeto VarDbImpEcf estão vazias")});
    EXPECT_FALSE(dmecf().BancoConectado());
    EXPECT_TRUE(w->BotaoImportaPasta->isEnabled()) << "the page answers again";
    VarDbImpEcf.arquivo = QStringLiteral("ECF.FDB");
    ASSERT_TRUE(dmecf().AbreBancoDeDados());
    EXPECT_EQ(ContaLinhas(QStringLiteral("A100_CADIMPORTA")), 2) << "nothing written by the failed run";
}

// A dump whose every item holds a character the store lacks: the summary
// page names each line, and scrolls them rather than growing the window
// past the least screen.
TEST_F(JanelaImportaEcf, TheSummaryOfADumpOfManyTextsStoredWithQuestionMarksNamesEachAndTheWindowStillFits) {
    w->Prepara();
    QFile corpus(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString arquivo = pasta.file(QStringLiteral("itens.tdm"));
    QStringList esperadas;
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int n = 1; !corpus.atEnd(); ++n) {
            QString l = QString::fromLatin1(corpus.readLine());
            if (l.startsWith(QLatin1String("E15"))) {
                l.replace(75, 1, emoji);  // the description's first character
                esperadas << QStringLiteral("  linha %1 (E15), campo DESCRICAO: \"").arg(n) + emoji +
                                 QStringLiteral("\" gravado como \"?\"");
            }
            f.write(l.toUtf8());
        }
    }
    ASSERT_EQ(esperadas.size(), 259);
    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes();
    w->BotaoImportaArquivo->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    EXPECT_EQ(ContaLinhas(QStringLiteral("A115_REGE15")), 259);
    const QStringList resumo = w->LabelResumo->text().split(u'\n');
    for (const QString& e : esperadas) EXPECT_TRUE(resumo.contains(e)) << e.toStdString();
    ASSERT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_LE(w->minimumSizeHint().height(), 768);
    EXPECT_LE(w->minimumSizeHint().width(), 1024);
}

// A dump with a flood of lines of no record type: the log box shows the log
// in part, its first lines and the totals written last, as the log file
// holds them.
TEST_F(JanelaImportaEcf, TheLogBoxOfADumpOfManyUnknownLinesShowsItsTotals) {
    w->Prepara();
    QFile corpus(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = corpus.readAll().split('\n');
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    ASSERT_GT(linhas.size(), 3);
    QList<QByteArray> desconhecidas;
    for (int i = 0; i < 100000; ++i) desconhecidas << QByteArray("XYZ DESCONHECIDA\r");
    const QByteArray ultima = linhas.takeLast();
    linhas << desconhecidas << ultima << QByteArray();
    const QString arquivo = pasta.file(QStringLiteral("muitas.tdm"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linhas.join('\n'));
    }
    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes();
    w->BotaoImportaArquivo->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(u'\n').toStdString();
    ASSERT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    const QStringList log = Texto(w->UltimoLog).trimmed().split(u'\n');
    ASSERT_GT(log.size(), 100000);
    const QString mostrado = w->MemoLog->toPlainText().trimmed();
    EXPECT_LT(mostrado.size(), 200000);
    EXPECT_TRUE(mostrado.startsWith(log.first())) << mostrado.left(100).toStdString();
    // The file's own counts, written before the lines named, are among the first.
    const QStringList semTipo = log.filter(QStringLiteral("linhas sem tipo de registro: "));
    ASSERT_EQ(semTipo.size(), 1);
    EXPECT_GE(semTipo.first().section(QLatin1Char(' '), -1).toInt(), 100000);
    EXPECT_TRUE(mostrado.contains(semTipo.first()));
    EXPECT_TRUE(mostrado.contains(QStringLiteral("\n… (mais "))) << "the box shows the log in part";
    // The totals, the last lines of the log, are the last ones shown.
    const qsizetype resumo = log.lastIndexOf(QStringLiteral("RESUMO DA IMPORTAÇÃO"));
    ASSERT_GT(resumo, 100000);
    EXPECT_TRUE(mostrado.endsWith(log.mid(resumo).join(u'\n').trimmed())) << mostrado.right(300).toStdString();
}
