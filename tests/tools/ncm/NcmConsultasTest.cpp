// The structured NCM list offscreen: opened from "Consulta NCM estruturado",
// sorted by code, re-sorted by title clicks on the same row number and
// column whatever pooled query it is handed, and no pair held once closed.

#include "NcmFixture.h"
#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/Consultas.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

using ncmteste::NcmFixture;

// Checks the list window through the query its grid is bound to, on tables each test fills itself.
// SetUp opens the module's database first, then builds the list and message windows and publishes
// them through global pointers. Two tests replace the list's modal call with a lambda, so their
// checks run inside the opening call while the window still holds its query. The last one leaves
// the modal call alone and watches the window from a timer. Each test ends by expecting no
// borrowed pair in the pool.
class NcmConsultas : public NcmFixture {
protected:
    void SetUp() override {
        m = NovoModulo();
        m->AbreBancoDeDados();
        janela = std::make_unique<zelmonte::TFrConsultas>();
        zelmonte::FrConsultas = janela.get();
        mensagens = std::make_unique<zelmonte::TFrMensZelmonte>();
        zelmonte::FrMensZelmonte = mensagens.get();
        // Stands in for the modal display, so an unexpected message cannot block the run: its text
        // is collected, and TearDown fails the test if there is one.
        mensagens->MostraModal = [this] {
            falhas << mensagens->Memo1->toPlainText();
            return 0;
        };
        dialogos.clear();
    }
    void TearDown() override {
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
        zelmonte::FrMensZelmonte = nullptr;
        zelmonte::FrConsultas = nullptr;
    }
    // Reads the column by walking the grid's own query, which moves its cursor. The row number is
    // put back afterwards, so the RecNo checks that follow a call still see the row the window
    // chose. An empty query has no row to restore, hence the 0; a missing or inactive one gives an
    // empty list.
    QStringList Coluna(const char* campo) const {
        fb::Query* q = janela->DBGrid1->DataSet();
        QStringList r;
        if (!q || !q->Active()) return r;
        const int linha = q->IsEmpty() ? 0 : q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(campo).AsString();
        if (linha > 0) q->setRecNo(linha);
        return r;
    }
    // The column is looked up by field name, so the title clicks don't depend on the order of the
    // columns. Gives -1 when no column shows the field.
    int Indice(const char* campo) const {
        for (int i = 0; i < janela->DBGrid1->ColumnCount(); ++i)
            if (janela->DBGrid1->Column(i).FieldName() == campo) return i;
        return -1;
    }
    // Declared before the windows, so it is destroyed after them.
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::TFrConsultas> janela;
    std::unique_ptr<zelmonte::TFrMensZelmonte> mensagens;
    QStringList falhas;
};

TEST_F(NcmConsultas, TheListSortsByCodeAndATitleClickKeepsTheRowNumberAndColumnOnAnyQuery) {
    // Key, code and description each give a different order: by code the keys run 2, 4, 3, 1, by
    // description 3, 1, 4, 2. Only position 101 has its position, chapter and section stored, so
    // the other three rows must still be listed, with those columns blank.
    for (const char* c : {"INSERT INTO A001_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)",
                          "INSERT INTO A0020_CAPITULOS VALUES (1, 1, 'Animais vivos')",
                          "INSERT INTO A0021_POSICOES VALUES (101, 1, 'Cavalos')",
                          "INSERT INTO A003_CAD_NCM VALUES (1, 40111000, 4011, 'B pneus')",
                          "INSERT INTO A003_CAD_NCM VALUES (2, 1012100, 101, 'D reprodutores')",
                          "INSERT INTO A003_CAD_NCM VALUES (3, 5021000, 502, 'A cerdas')",
                          "INSERT INTO A003_CAD_NCM VALUES (4, 4011010, 401, 'C leite')"})
        m->EnviaComandoDb(c);
    // A pair borrowed before the window opens and given back while it is
    // open: the re-sorted list comes on another query than the first.
    auto antes = std::make_unique<consulta::ParEmprestado>(m->CsNCMEstruturado());
    zelmonte::TFrInicialZelmonte inicial;
    fb::Query* primeira = nullptr;
    janela->MostraModal = [&] {
        primeira = janela->DBGrid1->DataSet();
        EXPECT_EQ(Coluna("COD_NCM"), (QStringList{"01012100", "04011010", "05021000", "40111000"}));
        EXPECT_EQ(Coluna("DESCRICAO_SECAO"), (QStringList{"ANIMAIS VIVOS", "", "", ""}));
        EXPECT_EQ(Coluna("DESCRICAO_POSICAO"), (QStringList{"Cavalos", "", "", ""}));
        // Positions with four digits and chapters with two, as the items
        // have their eight.
        EXPECT_EQ(Mostrado(janela->DBGrid1, "COD_NCM"), (QStringList{"01012100", "04011010", "05021000", "40111000"}));
        EXPECT_EQ(Mostrado(janela->DBGrid1, "COD_POSICAO"), (QStringList{"0101", "0401", "0502", "4011"}));
        EXPECT_EQ(Mostrado(janela->DBGrid1, "COD_CAPITULO"), (QStringList{"01", "", "", ""}));
        EXPECT_EQ(Mostrado(janela->DBGrid1, "CAPITULO_INI"), (QStringList{"01", "", "", ""}));
        EXPECT_EQ(Mostrado(janela->DBGrid1, "CAPITULO_FIM"), (QStringList{"05", "", "", ""}));
        antes.reset();
        // Row 3 is "A cerdas" by code and "C leite" by description: the row number is kept, not
        // the record.
        janela->DBGrid1->DataSet()->setRecNo(3);
        janela->DBGrid1->setSelectedIndex(2);
        emit janela->DBGrid1->titleClicked(Indice("DESCRICAO_ITEM"));
        EXPECT_NE(janela->DBGrid1->DataSet(), primeira);
        EXPECT_EQ(Coluna("DESCRICAO_ITEM"), (QStringList{"A cerdas", "B pneus", "C leite", "D reprodutores"}));
        EXPECT_EQ(janela->DBGrid1->DataSet()->RecNo(), 3);
        EXPECT_EQ(janela->DBGrid1->SelectedIndex(), 2);
        emit janela->DBGrid1->titleClicked(Indice("COD_NCM"));
        EXPECT_EQ(Coluna("COD_NCM"), (QStringList{"01012100", "04011010", "05021000", "40111000"}));
        EXPECT_EQ(janela->DBGrid1->DataSet()->RecNo(), 3);
        EXPECT_EQ(janela->DBGrid1->SelectedIndex(), 2);
        // By position, as the number orders.
        emit janela->DBGrid1->titleClicked(Indice("COD_POSICAO"));
        // Unpadded text would put 4011 before 502; with four digits, 0502 comes before 4011.
        EXPECT_EQ(Coluna("COD_POSICAO"), (QStringList{"0101", "0401", "0502", "4011"}));
        // Leaves the list ordered by description, so the second opening proves the reset: in this
        // order its first code would be 05021000.
        emit janela->DBGrid1->titleClicked(Indice("DESCRICAO_ITEM"));
        return 0;
    };
    inicial.BitBtn11->click();
    EXPECT_EQ(m->pool().Ocupados(), 0) << "no pair held once the window closed";
    // Opened again: by code, whatever order was last chosen.
    janela->MostraModal = [&] {
        EXPECT_EQ(Coluna("COD_NCM").first(), "01012100");
        return 0;
    };
    inicial.BitBtn11->click();
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

TEST_F(NcmConsultas, AnEmptyTableOpensAnEmptyGridAndATitleClickRunsAgain) {
    janela->MostraModal = [&] {
        EXPECT_TRUE(janela->DBGrid1->DataSet()->IsEmpty());
        emit janela->DBGrid1->titleClicked(Indice("DESCRICAO_ITEM"));
        EXPECT_TRUE(janela->DBGrid1->DataSet()->Active());
        EXPECT_TRUE(janela->DBGrid1->DataSet()->IsEmpty());
        janela->BitBtn1->click();
        return 0;
    };
    // Called directly, without the initial window; the lambda above runs before it returns.
    janela->ConsultaNcmEstruturado();
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

// The list opens under the program's caption and covers the screen's free
// area, so its twelve columns have their room.
TEST_F(NcmConsultas, TheListOpensUnderTheProgramsCaptionAsLargeAsTheScreen) {
    zelmonte::TFrInicialZelmonte inicial;
    bool vista = false;
    QString titulo;
    // Copied out while the window is up, since the checks run after it has closed.
    QSize tamanho, livre;
    int colunas = 0;
    // Seen while the window is shown modally, then closed.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() != janela.get()) return;
        vista = true;
        titulo = janela->windowTitle();
        tamanho = janela->size();
        livre = janela->screen()->availableGeometry().size();
        colunas = janela->DBGrid1->ColumnCount();
        janela->BitBtn1->click();
    });
    // Ends the modal loop after five seconds if the first timer did not close the window, so the
    // test fails instead of hanging. It captures nothing, as it may fire after the test's locals
    // are gone.
    QTimer::singleShot(5000, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
    inicial.BitBtn11->click();
    // Stops here if the window was never seen, as the values below would still be their initial
    // ones.
    ASSERT_TRUE(vista);
    EXPECT_EQ(titulo, Rotinasgerais::TextoVersao());
    EXPECT_EQ(colunas, 12);
    EXPECT_GE(tamanho.width(), livre.width()) << tamanho.width() << " px of " << livre.width();
    EXPECT_GE(tamanho.height(), livre.height()) << tamanho.height() << " px of " << livre.height();
    EXPECT_EQ(m->pool().Ocupados(), 0);
}

}  // namespace
