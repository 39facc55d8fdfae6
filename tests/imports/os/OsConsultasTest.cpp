// The service-order window's consultations and the deletion of a batch,
// offscreen, on copies of the model application and audit databases filled
// by each test, in both modes of the window.

#include "OsFixture.h"
#include "app/TFrMensBrevanton2.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "imports/os/TFrImportaOs.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace osteste;

namespace {

// Each row of a grid's query as the named columns' texts joined by '|'.
QStringList Linhas(ui::DBGrid* g, const QStringList& campos) {
    QStringList r;
    fb::Query* q = g->DataSet();
    if (!q || !q->Active()) return r;
    q->First();
    while (!q->Eof()) {
        QStringList l;
        for (const QString& c : campos) l << q->FieldByName(c).AsString();
        r << l.join(QLatin1Char('|'));
        q->Next();
    }
    q->First();
    return r;
}

int ColunaDe(ui::DBGrid* g, const QString& campo) {
    for (int i = 0; i < g->ColumnCount(); ++i)
        if (g->Column(i).FieldName() == campo) return i;
    return -1;
}

// Moves the grid's query to the row whose column holds the value.
bool VaiPara(ui::DBGrid* g, const QString& campo, const QString& valor) {
    fb::Query* q = g->DataSet();
    if (!q) return false;
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(campo).AsString() == valor) return true;
    return false;
}

class ConsultasOs : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos << m + QStringLiteral(" | ") + l.join('\n'); });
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
        arqAplAnterior = dmarquivosapl;
        arqApl = std::make_unique<Tdmarquivosapl>();
        arqApl->AtribuiModuloApl(apl.get());
        dmarquivosapl = arqApl.get();
        arqAnterior = dmarquivos;
        arq = std::make_unique<Tdmarquivos>();
        arq->AtribuiDb(&emp->db, &emp->tr);
        dmarquivos = arq.get();
        w = std::make_unique<TFrImportaOs>();
    }
    void TearDown() override {
        w.reset();
        dmarquivos = arqAnterior;
        arq.reset();
        dmarquivosapl = arqAplAnterior;
        arqApl.reset();
        if (emp->db.Connected()) emp->db.Close();
        emp.reset();
        dmdbemp = empAnterior;
        if (apl->db.Connected()) apl->db.Close();
        apl.reset();
        dmdbapl = aplAnterior;
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        escopo.reset();
    }
    QString Banco(int modo) const { return modo == 1 ? bancoApl : bancoAud; }
    // Two batches, 5 ("B") and 7 ("A") and, in the other database, batch 9.
    void Lotes(int modo) {
        const QString b = Banco(modo);
        Executa(b, QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA) VALUES (5, 'B', '2021-03-05', '10:00:00')"));
        Executa(b, QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA) VALUES (7, 'A', '2021-03-06', '11:30:00')"));
        Executa(Banco(modo == 1 ? 2 : 1), QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (9, 'OUTRO')"));
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    QStringList relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    QString bancoApl, bancoAud;
    std::unique_ptr<Tdmdbapl> apl;
    Tdmdbapl* aplAnterior = nullptr;
    std::unique_ptr<Tdmdbemp> emp;
    Tdmdbemp* empAnterior = nullptr;
    std::unique_ptr<Tdmarquivosapl> arqApl;
    Tdmarquivosapl* arqAplAnterior = nullptr;
    std::unique_ptr<Tdmarquivos> arq;
    Tdmarquivos* arqAnterior = nullptr;
    std::unique_ptr<TFrImportaOs> w;
};

TEST_F(ConsultasOs, TheConsultationsButtonOpensTheFirstSubPageAndReturnGoesBack) {
    ASSERT_TRUE(w->Button45->isEnabled());
    w->Button45->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_1);
    EXPECT_FALSE(w->PageControl3->TabsVisible());
    EXPECT_EQ(w->BitBtn2->text(), QStringLiteral("Consulta  / exclui importações"));
    w->BitBtn4->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
}

class ConsultasOsModo : public ConsultasOs, public ::testing::WithParamInterface<int> {};

TEST_P(ConsultasOsModo, TheTableListHoldsTheModesOsTablesAndATableIsShownInTheClickedOrder) {
    const int modo = GetParam();
    w->DefineModo(modo);
    Executa(Banco(modo), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CODIGOIMP) VALUES (300, 2, 5)"));
    Executa(Banco(modo), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CODIGOIMP) VALUES (100, 3, 5)"));
    Executa(Banco(modo), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CODIGOIMP) VALUES (200, 1, 5)"));
    Executa(Banco(modo == 1 ? 2 : 1), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (999, 1)"));
    w->Button45->click();
    w->BitBtn6->click();
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_2);
    QStringList nomes;
    for (int i = 0; i < w->ListBox2->count(); ++i) nomes << w->ListBox2->item(i)->text();
    for (const char* t : {"OS_CADIMPORTA", "OS_ORDEM_DE_SERVICO_1", "OS_CONTRIB_OS", "OS_INTIMA_CAD", "OS_INTIMA_ITENS"})
        EXPECT_TRUE(nomes.contains(QLatin1String(t))) << t;
    for (const QString& n : nomes) EXPECT_TRUE(n.startsWith(QStringLiteral("OS"))) << n.toStdString();

    w->ListBox2->setCurrentRow(int(nomes.indexOf(QStringLiteral("OS_ORDEM_DE_SERVICO_1"))));
    emit w->ListBox2->itemDoubleClicked(w->ListBox2->currentItem());
    // The default order is the table's; the rows are the mode's database's.
    QStringList numeros = Linhas(w->DBGrid1, {QStringLiteral("NUMERO")});
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"100", "200", "300"}));
    const int campo1 = ColunaDe(w->DBGrid1, QStringLiteral("CAMPO1"));
    ASSERT_GE(campo1, 0);
    emit w->DBGrid1->titleClicked(campo1);
    EXPECT_EQ(Linhas(w->DBGrid1, {QStringLiteral("NUMERO"), QStringLiteral("CAMPO1")}),
              QStringList({"200|1", "300|2", "100|3"}));
    w->BitBtn5->click();
    EXPECT_EQ(w->DBGrid1->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_1);
}

TEST_P(ConsultasOsModo, BatchesAreTheModesInTheClickedOrderAndABatchListsItsOrdersOfTheChosenTable) {
    const int modo = GetParam();
    w->DefineModo(modo);
    Lotes(modo);
    const QString b = Banco(modo);
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CAMPO2, CODIGOIMP) VALUES (102, 1, 42, 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CAMPO2, CODIGOIMP) VALUES (101, 1, 41, 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (701, 7)"));
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, CAMPO1, CODIGOIMP) VALUES (201, 1, 5)"));

    w->BitBtn2->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_3);
    EXPECT_EQ(w->PageControl33->ActivePage(), w->TabSheet3_3_1);
    EXPECT_EQ(Linhas(w->DBGrid5, {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")}), QStringList({"5|B", "7|A"}));
    emit w->DBGrid5->titleClicked(ColunaDe(w->DBGrid5, QStringLiteral("DESCRICAO")));
    EXPECT_EQ(Linhas(w->DBGrid5, {QStringLiteral("CODIGO")}), QStringList({"7", "5"}));

    ASSERT_TRUE(VaiPara(w->DBGrid5, QStringLiteral("CODIGO"), QStringLiteral("5")));
    emit w->DBGrid5->doubleClicked(QModelIndex());
    EXPECT_EQ(w->PageControl33->ActivePage(), w->TabSheet3_3_2);
    EXPECT_EQ(w->LabelCodigoImp->text(), QStringLiteral("5"));
    EXPECT_EQ(w->LabelDescricaoImp->text(), QStringLiteral("B"));
    // "Tabela 1": the first order table, with its CAMPO2.
    EXPECT_EQ(Linhas(w->DBGrid6, {QStringLiteral("NUMERO"), QStringLiteral("CAMPO2"), QStringLiteral("DESCRICAO")}),
              QStringList({"101|41|B", "102|42|B"}));
    // Choosing the other table does not rebuild the list; a title click does.
    w->RadioTabela2->setChecked(true);
    EXPECT_EQ(Linhas(w->DBGrid6, {QStringLiteral("NUMERO")}), QStringList({"101", "102"}));
    emit w->DBGrid6->titleClicked(ColunaDe(w->DBGrid6, QStringLiteral("NUMERO")));
    EXPECT_EQ(Linhas(w->DBGrid6, {QStringLiteral("NUMERO"), QStringLiteral("CODIGOIMP")}), QStringList({"201|5"}));
    EXPECT_LT(ColunaDe(w->DBGrid6, QStringLiteral("CAMPO2")), 0);
    w->BitBtn23->click();
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl33->ActivePage(), w->TabSheet3_3_1);
    w->BitBtn15->click();
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_1);
}

TEST_P(ConsultasOsModo, PairsOfTaxpayerAndOrderAreCountedAcrossBatches) {
    const int modo = GetParam();
    w->DefineModo(modo);
    const QString b = Banco(modo);
    // The same order of taxpayer 111 in two batches; taxpayer 222 once.
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (101, 111, 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (101, 111, 7)"));
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (101, 222, 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, NOME, CODIGOIMP) VALUES (111, 101, 'BETA', 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, NOME, CODIGOIMP) VALUES (222, 101, 'ALFA', 5)"));
    const QStringList campos = {QStringLiteral("INSCRICAO"), QStringLiteral("OS"), QStringLiteral("QTE"), QStringLiteral("NOME")};

    ASSERT_TRUE(w->CheckBox1->isChecked());
    w->BitBtn26->click();
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_6);
    EXPECT_EQ(Linhas(w->DBGrid8, campos), QStringList({"111|101|2|BETA"}));
    w->CheckBox1->click();
    EXPECT_EQ(Linhas(w->DBGrid8, campos), QStringList({"222|101|1|ALFA", "111|101|2|BETA"}));
    emit w->DBGrid8->titleClicked(ColunaDe(w->DBGrid8, QStringLiteral("INSCRICAO")));
    EXPECT_EQ(Linhas(w->DBGrid8, campos), QStringList({"111|101|2|BETA", "222|101|1|ALFA"}));
    w->BitBtn27->click();
    EXPECT_EQ(w->DBGrid8->dataSource(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modos, ConsultasOsModo, ::testing::Values(1, 2));

// ------------------------------------------------------------------ deletion

class ExclusaoOs : public ConsultasOs, public ::testing::WithParamInterface<int> {
protected:
    // Two imports of the file with one line per writer: batches A and B,
    // each with rows in every table a writer fills.
    void DoisLotes() {
        const QString arquivo = testsupport::fixturePath(QStringLiteral("os/um_por_gravador.OS"));
        const ResumoImportacaoOs a = Importa(Banco(GetParam()), arquivo, ImportacaoOsTipo::Completa);
        const ResumoImportacaoOs b = Importa(Banco(GetParam()), arquivo, ImportacaoOsTipo::Completa);
        ASSERT_TRUE(a.Gravada() && b.Gravada());
        loteA = QString::number(a.codigoLote);
        loteB = QString::number(b.codigoLote);
        // Tables the complete import leaves empty: the deletion clears them too.
        for (const QString& lote : {loteA, loteB}) {
            Executa(Banco(GetParam()), QStringLiteral("INSERT INTO OS_UNIDADESERVICO (CODIGO, CODIGOIMP) VALUES ('42', %1)").arg(lote));
            Executa(Banco(GetParam()), QStringLiteral("INSERT INTO OS_INFRACAO_03_ITEM (COD_GRUPO, COD_SUBGRUPO, COD_ITEM, CODIGOIMP) VALUES (1, 2, 3, %1)").arg(lote));
        }
        antesB = Contagem(loteB);
    }
    static QStringList Tabelas() { return TabelasOs() + QStringList{QStringLiteral("OS_INFRACAO_03_ITEM")}; }
    // "TABLE=rows" of one batch in every table of the deletion.
    QStringList Contagem(const QString& lote) {
        QStringList r;
        for (const QString& t : Tabelas()) {
            const QString col = t == QStringLiteral("OS_CADIMPORTA") ? QStringLiteral("CODIGO") : QStringLiteral("CODIGOIMP");
            r << t + QLatin1Char('=') +
                     Valor(Banco(GetParam()), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(t, col, lote));
        }
        return r;
    }
    static QStringList Zeros() {
        QStringList r;
        for (const QString& t : Tabelas()) r << t + QStringLiteral("=0");
        return r;
    }
    void AbreLoteA() {
        w->DefineModo(GetParam());
        w->BitBtn2->click();
        ASSERT_TRUE(VaiPara(w->DBGrid5, QStringLiteral("CODIGO"), loteA));
    }
    QString loteA, loteB;
    QStringList antesB;
};

TEST_P(ExclusaoOs, TheChosenBatchGoesFromEveryTableAndTheOtherStaysWhole) {
    DoisLotes();
    const QStringList antesA = Contagem(loteA);
    // Every table of the list holds rows of the batch before.
    for (const QString& c : antesA) EXPECT_FALSE(c.endsWith(QStringLiteral("=0"))) << c.toStdString();
    AbreLoteA();
    dialogos.answerYes().answerYes();
    w->Button17->click();
    EXPECT_EQ(dialogos.questions(), QStringList({QStringLiteral("exclui a importação código ") + loteA + QLatin1Char('?'),
                                                 QStringLiteral("VOU PERGUNTAR NOVAMENTE:\n\nexclui a importação código ") +
                                                     loteA + QLatin1Char('?')}));
    EXPECT_EQ(Contagem(loteA), Zeros());
    EXPECT_EQ(Contagem(loteB), antesB);
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("OS código ") + loteA + QStringLiteral(" excluida")}));
    // The batch list is shown again without the batch.
    EXPECT_EQ(Linhas(w->DBGrid5, {QStringLiteral("CODIGO")}), QStringList({loteB}));
    ASSERT_EQ(w->ListaExclusao.size(), 32);
    EXPECT_EQ(w->ListaExclusao.at(13), QStringLiteral("DELETE FROM OS_INFRACAO_03_ITEM WHERE CODIGOIMP = ") + loteA);
    EXPECT_EQ(w->ListaExclusao.last(), QStringLiteral("DELETE FROM OS_CADIMPORTA WHERE CODIGO = ") + loteA);
}

TEST_P(ExclusaoOs, NoAtEitherQuestionDeletesNothing) {
    DoisLotes();
    const QStringList antesA = Contagem(loteA);
    for (bool primeira : {false, true}) {
        AbreLoteA();
        if (primeira)
            dialogos.answerYes().answerNo();
        else
            dialogos.answerNo();
        w->Button17->click();
        EXPECT_EQ(Contagem(loteA), antesA);
        EXPECT_EQ(Contagem(loteB), antesB);
    }
    EXPECT_EQ(dialogos.questions().size(), 3);
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_P(ExclusaoOs, AFailureInTheThirtyFirstStatementLeavesBothBatchesWhole) {
    DoisLotes();
    const QStringList antesA = Contagem(loteA);
    const QString b = Banco(GetParam());
    Executa(b, QStringLiteral("CREATE EXCEPTION E_TESTE_EXCLUSAO 'exclusao recusada'"));
    Executa(b, QStringLiteral("CREATE TRIGGER T_TESTE_EXCLUSAO FOR OS_ROTEIRO_CARGOS BEFORE DELETE AS BEGIN "
                              "EXCEPTION E_TESTE_EXCLUSAO; END"));
    AbreLoteA();
    dialogos.answerYes().answerYes();
    w->Button17->click();
    EXPECT_EQ(Contagem(loteA), antesA);
    EXPECT_EQ(Contagem(loteB), antesB);
    ASSERT_EQ(dialogos.messages().size(), 1);
    const QString m = dialogos.messages().at(0);
    EXPECT_TRUE(m.startsWith(QStringLiteral("ERRO ROTINA ") +
                             (GetParam() == 1 ? QStringLiteral("Tdmarquivosapl") : QStringLiteral("Tdmarquivos")) +
                             QStringLiteral("::EnviaComandoDb( const AnsiString& : \n")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("exclusao recusada"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral("DELETE FROM OS_ROTEIRO_CARGOS WHERE CODIGOIMP = ") + loteA)) << m.toStdString();
}

TEST_P(ExclusaoOs, WithNoBatchSelectedNothingIsAsked) {
    w->DefineModo(GetParam());
    w->BitBtn2->click();
    ASSERT_TRUE(Linhas(w->DBGrid5, {QStringLiteral("CODIGO")}).isEmpty());
    w->Button17->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("selecione a importação a excluir")}));
    // Nor with the batch list closed.
    w->BitBtn15->click();
    w->Button17->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Modos, ExclusaoOs, ::testing::Values(1, 2));

}  // namespace
