// The transfer page offscreen: its list and the year box, the items of a
// note, "Ver XML", each "Retornar" giving its grid's query back, the two
// buttons still in development, and a run driven through its button with
// the question answered by the scripted dialogs.

#include "TransfXmlTeste.h"

#include "common/QueryPool.h"
#include "editors/TFrEditaNotaEntTransf.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace transfxml;

namespace {

const char* const kForn = "11222333000181";

std::vector<Item> UmItem(const char* cprod) {
    return {{cprod, "ARROZ 5KG", "10063021", "6102", "1.0000", "10.00", "10.00", "10.00", "12.00", "1.20"}};
}

class Pagina : public Transferencia {
protected:
    void SetUp() override {
        Transferencia::SetUp();
        if (HasFatalFailure()) return;
        pagina = std::make_unique<TPagTransfXmlNotaEnt>(&dm, dmxmlfb2);
        pagina->MostraPagina = [this] { eventos << QStringLiteral("pagina"); };
        pagina->MostraPrimeiraPagina = [this] { eventos << QStringLiteral("primeira"); };
        pagina->CarregaListaNotas = [this](const QString& ordem) { eventos << QStringLiteral("lista[") + ordem + "]"; };
        pagina->AbreArquivoXmlNfe = [this](const QString& chave) { eventos << QStringLiteral("xml ") + chave; };
    }
    void TearDown() override {
        pagina.reset();
        Transferencia::TearDown();
    }
    QStringList Grade(ui::DBGrid* g, const char* campo) {
        QStringList r;
        if (!g->dataSource() || !g->DataSet()) return r;
        fb::Query* q = g->DataSet();
        const int marca = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QLatin1String(campo)).AsString();
        if (marca > 0) q->setRecNo(marca);
        return r;
    }
    QString Ativa() const { return pagina->PageControl1->ActivePage()->objectName(); }

    std::unique_ptr<TPagTransfXmlNotaEnt> pagina;
    QStringList eventos;
};

}  // namespace

TEST_F(Pagina, TheYearBoxReloadsTheListAndEachReturnGivesItsQueryBack) {
    const QStringList c = Importa({{1, "1", kForn, nullptr, "FORN", "BA", "SALVADOR", kEstab, "2023-12-30", UmItem("P1")},
                                   {2, "1", kForn, nullptr, "FORN", "BA", "SALVADOR", kEstab, "2024-01-02",
                                    {{"P1", "ARROZ 5KG", "10063021", "6102", "1.0000", "10.00", "10.00", "10.00", "12.00", "1.20"},
                                     {"P2", "FEIJAO 1KG", "07133319", "6102", "3.0000", "8.00", "24.00", "24.00", "12.00", "2.88"}}}});
    dialogos.answerYes();
    pagina->Button1Click();
    EXPECT_EQ(dialogos.questions(), QStringList{"busca notas xml importadas?"});
    EXPECT_EQ(pagina->LabelTitulo->text(),
              QStringLiteral("Consulta XML´s importados e ainda não transportados para Auditoria - FORMA 1"));
    EXPECT_EQ(Grade(pagina->DBGrid2, "CODIGONFE"), c) << "every year";
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheetLista"));
    EXPECT_EQ(eventos, QStringList{"pagina"});
    // The list, and apart the notes not authorised: none here.
    EXPECT_TRUE(Grade(pagina->DBGridNaoAutorizadas, "CODIGONFE").isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 2);

    // Ticked: the exercise's year only, without a question; the old query went back.
    pagina->CheckBox2->setChecked(true);
    pagina->CheckBox2Click();
    EXPECT_EQ(Grade(pagina->DBGrid2, "CODIGONFE"), QStringList{c[1]}) << "year 2024";
    EXPECT_EQ(dialogos.questions().size(), 1);
    EXPECT_EQ(dm.pool().Ocupados(), 2);
    pagina->CheckBox2->setChecked(false);
    pagina->CheckBox2Click();
    EXPECT_EQ(Grade(pagina->DBGrid2, "CODIGONFE"), c) << "unticked";

    // The items of the current note, in a grid of their own.
    ASSERT_TRUE(pagina->DBGrid2->DataSet()->Locate(QStringLiteral("CODIGONFE"), c[1]));
    pagina->DBGrid2DblClick();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheetItens"));
    EXPECT_EQ(pagina->LabelItens->text(), QStringLiteral("ítens de produto da nota selecionada"));
    QStringList itens = Grade(pagina->DBGrid3, "CPROD");
    itens.sort();
    EXPECT_EQ(itens, (QStringList{"P1", "P2"}));
    EXPECT_EQ(dm.pool().Ocupados(), 3);
    pagina->BitBtn10Click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheetLista"));
    EXPECT_EQ(dm.pool().Ocupados(), 2) << "the items' query went back";
    EXPECT_FALSE(pagina->DBGrid3->dataSource());

    // "Ver XML" hands the current row's key to the editor.
    pagina->Button36Click();
    EXPECT_EQ(eventos.last(), QStringLiteral("xml NFE") + Chave(2, kForn));

    pagina->BitBtn2Click();
    EXPECT_EQ(eventos.last(), QStringLiteral("primeira"));
    EXPECT_EQ(dm.pool().Ocupados(), 0) << "both lists' queries went back";
    EXPECT_TRUE(pagina->LabelOrdinal->isHidden());
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Pagina, AnEmptyListGivesNoKeyAndNoItems) {
    pagina->ListaXmlNaoTransferidos(QString());
    EXPECT_TRUE(Grade(pagina->DBGrid2, "CODIGONFE").isEmpty());
    pagina->Button36Click();
    EXPECT_EQ(eventos.last(), QStringLiteral("xml ")) << "the editor refuses the empty key with its message";
    // The items query refuses an empty key before any SQL.
    EXPECT_ANY_THROW(pagina->DBGrid2DblClick());
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheetLista"));
    EXPECT_EQ(dm.pool().Ocupados(), 2);
}

TEST_F(Pagina, TheSecondAndThirdFormsOnlySayTheyAreInDevelopment) {
    pagina->Button41Click();
    pagina->Button47Click();
    EXPECT_EQ(dialogos.messages(), (QStringList{"otimização em desenvolvimento", "otimização em desenvolvimento"}));
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS"), 0);
}
