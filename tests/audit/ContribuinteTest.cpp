// The workbench's taxpayer query pages on real databases: the taxpayer's
// ZUF ECFs and the free views of the ZUF ECF tables, and the XML file
// viewer. Each page shows the rows of its fixture and gives every pooled
// query back when left.

#include "BancadaTeste.h"

#include "ui/DBGrid.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using bancadateste::Bancada;

// A column of every row of a grid's data set, joined by '|'.
QString Coluna(ui::DBGrid* g, const char* campo) {
    QStringList r;
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active()) return QStringLiteral("<solta>");
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QLatin1String(campo)).AsString();
    q->First();
    return r.join(QLatin1Char('|'));
}

void Escolhe(QGroupBox* grupo, const QString& item) {
    for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
        if (b->text() == item) b->click();
}

class PaginaEcfs : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        // The establishment (IE 290000001) has two ECFs, another taxpayer one.
        SqlApl("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO) VALUES (7, 'BEMATECH')");
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA) VALUES (1, 'BE0001', 7)");
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA) VALUES (2, 'BE0002', 7)");
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA) VALUES (3, 'XX0003', NULL)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000001, 2, 2)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000001, 1, 1)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000002, 3, 1)");
        // The audit database's own copies, read by the free views.
        Sql(QStringLiteral("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO) VALUES (5, 'DARUMA')"));
        Sql(QStringLiteral("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO) VALUES (6, 'EPSON')"));
        Sql(QStringLiteral("INSERT INTO ZUF_ECF_CLASSE_EQUIP (CODIGO, DESCRICAO) VALUES (9, 'ECF-IF')"));
    }
    int OcupadosApl() { return dmApl.pool().Ocupados(); }
    int OcupadosAud() { return dm.pool().Ocupados(); }
    QString SubPagina() {
        auto* c = w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));
        auto* c5 = w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab9_5"));
        return c->ActivePage()->objectName() + QLatin1Char('/') + c5->ActivePage()->objectName();
    }
};

TEST_F(PaginaEcfs, MenuEntryShowsTheEcfsOfTheEstablishmentInOrderAndReturnGivesEveryQueryBack) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet9");
    EXPECT_EQ(SubPagina(), "TabSheet9_5/TabSheet9_5_1");
    // Only the establishment's two, by order number, each with its brand.
    EXPECT_EQ(Coluna(w->DBGrid17, "NUM_ORDEM"), "1|2");
    EXPECT_EQ(Coluna(w->DBGrid17, "NUMERO"), "BE0001|BE0002");
    EXPECT_EQ(Coluna(w->DBGrid17, "MARCA"), "BEMATECH|BEMATECH");
    EXPECT_EQ(OcupadosApl(), 1);

    // Running the entry again rebinds the grid instead of taking a second query.
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    EXPECT_EQ(OcupadosApl(), 1);

    Escolhe(w->RadioGroup1, QStringLiteral("ZUF_ECF_MARCA_EQUIP"));
    Escolhe(w->RadioGroup2, QStringLiteral("ZUF_ECF_CLASSE_EQUIP"));
    EXPECT_EQ(OcupadosAud(), 2);
    w->BitBtn15->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_EQ(OcupadosApl(), 0);
    EXPECT_EQ(OcupadosAud(), 0);
    EXPECT_EQ(w->DBGrid17->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(PaginaEcfs, RadioGroupsShowTheChosenTableOfTheAuditDatabase) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    const struct {
        QGroupBox* grupo;
        ui::DBGrid* grade;
        const char* tabela;
        const char* descricoes;
    } casos[] = {
        {w->RadioGroup1, w->DBGrid18, "ZUF_ECF_MARCA_EQUIP", "DARUMA|EPSON"},
        {w->RadioGroup2, w->DBGrid19, "ZUF_ECF_CLASSE_EQUIP", "ECF-IF"},
        {w->RadioGroup1, w->DBGrid18, "ZUF_ECF_MODELO_EQUIP", ""},  // an empty table: an empty grid
    };
    for (const auto& c : casos) {
        Escolhe(c.grupo, QString::fromLatin1(c.tabela));
        EXPECT_EQ(Coluna(c.grade, "DESCRICAO"), QString::fromLatin1(c.descricoes)) << c.tabela;
    }
    // One query per grid, however often the choice changes.
    EXPECT_EQ(OcupadosAud(), 2);
    // Both groups offer the seven tables in the same order.
    QStringList itens1, itens2;
    for (QRadioButton* b : w->RadioGroup1->findChildren<QRadioButton*>()) itens1 << b->text();
    for (QRadioButton* b : w->RadioGroup2->findChildren<QRadioButton*>()) itens2 << b->text();
    EXPECT_EQ(itens1, (QStringList{"ZUF_ECF_EQUIP", "ZUF_ECF_CONTRIB_EQUIP", "ZUF_ECF_ATEST_INTERV",
                                   "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
                                   "ZUF_ECF_MODELO_EQUIP"}));
    EXPECT_EQ(itens2, itens1);
}

TEST_F(PaginaEcfs, RadioGroupWithNothingChosenAsksForAChoiceAndLeavesItsGridAlone) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    w->RadioGroup1Click();
    w->RadioGroup2Click();
    EXPECT_EQ(Mensagens(), (QStringList{"seleciona uma das opções disponibilizadas",
                                        "seleciona uma das opções disponibilizadas"}));
    EXPECT_EQ(w->DBGrid18->dataSource(), nullptr);
    EXPECT_EQ(w->DBGrid19->dataSource(), nullptr);
    EXPECT_EQ(OcupadosAud(), 0);
}

class VisorXml : public Bancada {};

TEST_F(VisorXml, OpensAFileIntoTheMemoAndReturnGoesToTheImportedNotesPageThenHome) {
    const QString arquivo = pasta.file(QStringLiteral("nota.xml"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\r\n<nfeProc>\r\n  <xNome>AÇÚCAR</xNome>\r\n</nfeProc>\r\n");
    }
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ExaminaXmlRequisitados1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet5");

    dialogos.answerOpenFile(arquivo);
    w->Button14->click();
    EXPECT_EQ(w->Label11->text(), arquivo);
    EXPECT_EQ(w->Memo4->toPlainText(),
              QStringLiteral("<?xml version=\"1.0\"?>\n<nfeProc>\n  <xNome>AÇÚCAR</xNome>\n</nfeProc>"));

    // Cancelling the dialog keeps what is shown.
    dialogos.answerOpenFile(QString());
    w->Button14->click();
    EXPECT_EQ(w->Label11->text(), arquivo);
    EXPECT_TRUE(w->Memo4->toPlainText().contains(QStringLiteral("AÇÚCAR")));

    w->BitBtn5->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet1");
    w->BitBtn1->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(VisorXml, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ExaminaXmlRequisitados1Click")));
    dialogos.answerOpenFile(pasta.file(QStringLiteral("nao_existe.xml")));
    w->Button14->click();
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_TRUE(w->Label11->text().isEmpty());
    EXPECT_TRUE(w->Memo4->toPlainText().isEmpty());
    EXPECT_EQ(PaginaAtual(), "TabSheet5");
}

}  // namespace
