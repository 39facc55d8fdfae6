// The new company register of the second application register window,
// driven through its handlers on a temporary application database: the
// import of establishments, the register protocol with its statement
// question, the delete guard, "Atribui código" and the picker.

#include "RegisterFixture.h"

#include "fb/Query.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QFile>
#include <QLineEdit>

#include <functional>
#include <memory>

using registros::CadastroPagina;

namespace {

// Calls the window's click and key handlers directly and checks what they leave in the database
// tables, in the recorded dialogs and in the window's controls. Where the window would be shown
// modally, the fixture runs a script stored in `roteiro` instead, so a test sets the script first
// and then calls `SelecionaContribuinte`. Tests that need no modal run open the page with
// `MostraNovoCadContrib` and press its buttons. Answers are queued in `dialogs` before the handler
// that asks for them, in the order of the questions. The rows are written with plain SQL, which
// lets a test compare the register with data it did not type through the window.
QString U(const char* s) { return QString::fromUtf8(s); }

class NewCompanyRegister : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl2>();
        // Stands in for the modal loop: the script plays the user, and its final `resultado` is
        // what the caller sees as the window's result. The value goes back to 2 before each run,
        // so a result set by one script does not leak into the next call.
        w->MostraModal = [this] {
            resultado = 2;
            if (roteiro) roteiro();
            return resultado;
        };
        // Fixes the key sequence: the first key taken is 21 and the next 22, which the tests below
        // rely on.
        Sql("SET GENERATOR GEN_AA000_CADCONTRIB TO 20");
    }
    void TearDown() override {
        // The window goes first, while what the base fixture set up is still there for its
        // destructor.
        w.reset();
        RegisterTest::TearDown();
    }
    // Two companies and three establishments; the fantasy name of the
    // second company does not fit the register's column when `longo`.
    void Estabelecimentos(bool longo) {
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (1, 'ALFA LTDA', 'ALFA', 111)");
        // The long name is 250 letters. The source table accepts it, so the failure comes from the
        // import's own write and not from this setup.
        Sql(QString("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (2, 'BETA SA', '%1', 222)")
                .arg(longo ? QString(250, 'B') : QString("BETA")));
        // The three establishments fill different address columns: street, town and state here,
        // the district in the next, the postal code in the last. A value copied into the wrong
        // column, or carried over from the previous row, therefore shows up.
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_MUNICIPIO, END_UF) VALUES (10, 1, 'ALFA MATRIZ', 1001, 11111111000111, 'RUA', 'UM', 'PALMAS', 'TO')");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_BAIRRO) "
            "VALUES (11, 1, 'ALFA FILIAL', 1002, 11111111000222, 'CENTRO')");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_CEP) "
            "VALUES (20, 2, 'BETA UNICA', 2001, 22222222000133, '77000-000')");
    }
    // Selection acts on the grid's current row, so the walk makes each record current in turn and
    // marks it. The dataset is left at its end.
    void SelecionaTodas(ui::DBGrid* g) {
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next()) g->setCurrentRowSelected(true);
    }
    CadastroPagina* P() const { return w->PaginaNovoCadContrib; }
    std::unique_ptr<TFrCadastrosApl2> w;
    // Runs inside `MostraModal`; when empty, the modal call returns 2 at once.
    std::function<void()> roteiro;
    int resultado = 2;
};

TEST_F(NewCompanyRegister, SelectedEstablishmentsAreImportedTogetherOrNotAtAll) {
    // An empty `linhas` means that the import must fail and leave the register empty.
    struct Caso {
        const char* nome;
        bool longo;
        QStringList linhas;
    };
    // Each expected line joins the columns in the order of the SELECT below, with '-' for NULL.
    // Establishment 11 has just a district, so it ends in "-|-|-|-|CENTRO|-". Its name and fantasy
    // name come from the company: ALFA LTDA, not ALFA FILIAL.
    const Caso casos[] = {
        {"three establishments of two companies", false,
         {"11111111000111|1|10|ALFA LTDA|ALFA|1001|RUA|UM|PALMAS|TO|-|-", "11111111000222|1|11|ALFA LTDA|ALFA|1002|-|-|-|-|CENTRO|-",
          "22222222000133|2|20|BETA SA|BETA|2001|-|-|-|-|-|77000-000"}},
        {"the third one fails", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows left by the first case would keep the same establishments from being offered in the
        // second.
        Sql("DELETE FROM AA000_CADCONTRIB");
        Sql("DELETE FROM AUD_02_ESTAB");
        Sql("DELETE FROM AUD_01_EMPRESA");
        Estabelecimentos(c.longo);
        dialogs.clear();
        // The script refers to `c` of this iteration, so it has to run before the loop moves on,
        // as the call to `SelecionaContribuinte` below does.
        roteiro = [&] {
            w->Button1Click();
            EXPECT_EQ(w->PageControlTab1->ActivePage(), w->TabSheet1_2);
            SelecionaTodas(w->DBGrid2);
            // `TextoDaExcecao` gives the text of what was thrown, or "<nada lançado>" when nothing
            // was, so one variable serves both outcomes.
            const QString falha = TextoDaExcecao([&] { w->BitBtn3Click(); });
            if (c.linhas.isEmpty()) {
                EXPECT_TRUE(falha.startsWith("estabelecimento de CNPJ 22222222000133 não importado: "))
                    << falha.toStdString();
                EXPECT_TRUE(falha.endsWith("nenhum estabelecimento foi importado"));
                EXPECT_EQ(w->PageControlTab1->ActivePage(), w->TabSheet1_2);
                // Leaves the script alone; the table checks after the modal call still run, and
                // they prove that the two establishments that fit were not kept either.
                return;
            }
            EXPECT_EQ(falha, "<nada lançado>");
            EXPECT_EQ(w->PageControlTab1->ActivePage(), w->TabSheet1_1);
            EXPECT_EQ(w->DBGrid2->dataSource(), nullptr);
            EXPECT_EQ(P()->Dados()->RecordCount(), 3);
            // They are no longer offered.
            w->Button1Click();
            EXPECT_TRUE(w->DBGrid2->DataSet()->IsEmpty());
            w->BitBtn2Click();
        };
        w->SelecionaContribuinte();
        // Joining a NULL with || gives NULL in SQL and would blank the whole line, hence the
        // COALESCE around the address columns that may be missing.
        EXPECT_EQ(Coluna("SELECT CNPJ || '|' || ANTCOD_EMP || '|' || ANTCOD_ESTAB || '|' || NOME || '|' || "
                         "NOME_FANTASIA || '|' || INSCRICAO || '|' || COALESCE(END_LOGRAD_TIPO, '-') || '|' || "
                         "COALESCE(END_LOGRAD_NOME, '-') || '|' || COALESCE(END_MUNICIPIO, '-') || '|' || "
                         "COALESCE(END_UF, '-') || '|' || COALESCE(END_BAIRRO, '-') || '|' || COALESCE(END_CEP, '-') X "
                         "FROM AA000_CADCONTRIB ORDER BY CNPJ",
                         "X"),
                  c.linhas);
        // Columns without a source value must be NULL. An empty string would count as NOT NULL
        // here and make the count differ from 0.
        EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA000_CADCONTRIB WHERE ATIVIDADE_DESCR IS NOT NULL OR END_CODIGO IS NOT "
                        "NULL OR DDD IS NOT NULL OR FONES IS NOT NULL OR EMAIL IS NOT NULL",
                        "N"),
                  "0");
    }
}

TEST_F(NewCompanyRegister, TypedNumbersAreCheckedAndTheStatementIsAskedBeforeItRuns) {
    w->MostraNovoCadContrib(QString());
    // Added: the CNPJ with its punctuation stored as digits.
    w->Button111Click();
    P()->Edit("ANTCOD_EMP")->setText("1");
    P()->Edit("ANTCOD_ESTAB")->setText("10");
    P()->Edit("NOME")->setText("NOVA");
    P()->Edit("CNPJ")->setText("12.345.678/0001-95");
    // The first Yes confirms the operation, the second the SQL statement itself.
    dialogs.answerYes().answerYes();
    w->BitBtn56Click();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(dialogs.questions()[0], U("você está propondo uma ADICIONA. Confirma esta operação?"));
    EXPECT_TRUE(dialogs.questions()[1].startsWith("INSERT INTO AA000_CADCONTRIB")) << dialogs.questions()[1].toStdString();
    // Key 21 is the generator's 20 plus one. INSCRICAO was never typed, so a blank one does not
    // stop the save.
    EXPECT_EQ(Valor("SELECT CNPJ || '|' || ANTCOD_EMP || '|' || NOME X FROM AA000_CADCONTRIB WHERE CODIGO = 21", "X"),
              "12345678000195|1|NOVA");

    // A number box that is no whole number is named before any question.
    const struct {
        const char* coluna;
        const char* texto;
    } recusas[] = {{"ANTCOD_EMP", "x"}, {"INSCRICAO", "12A"}, {"CNPJ", "12.345/X"}};
    // The boxes are first filled with acceptable values and then one is spoiled, so the refusal
    // can come from that column alone. In "12.345/X" the punctuation would be accepted, as in the
    // save above, but the X is not a digit. The message quotes the text as typed.
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.coluna);
        dialogs.clear();
        w->Button111Click();
        P()->Edit("ANTCOD_EMP")->setText("1");
        P()->Edit("ANTCOD_ESTAB")->setText("10");
        P()->Edit("NOME")->setText("OUTRA");
        P()->Edit("CNPJ")->setText("1");
        P()->Edit(r.coluna)->setText(r.texto);
        EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn56Click(); }),
                  U("ERRO ROTINA FrCadastrosApl2::BitBtn56: VALOR INVÁLIDO no campo ") + r.coluna + ": '" + r.texto + "'");
        EXPECT_TRUE(dialogs.questions().isEmpty());
        w->BitBtn57Click();
    }

    // Yes, then No to the statement: nothing written, the key spent, the
    // list reloaded (a row written behind its back shows).
    dialogs.clear();
    w->Button111Click();
    P()->Edit("ANTCOD_EMP")->setText("2");
    P()->Edit("ANTCOD_ESTAB")->setText("20");
    P()->Edit("NOME")->setText("NUNCA");
    P()->Edit("CNPJ")->setText("99");
    // Written directly while the add panel is open, so the page's list can learn of it by a reload
    // and not from its own save.
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME) VALUES (90, 5, 1, 1, 'POR FORA')");
    dialogs.answerYes().answerNo();
    w->BitBtn56Click();
    EXPECT_EQ(Conta("AA000_CADCONTRIB WHERE NOME = 'NUNCA'"), 0);
    // 21 went to the first save and 22 to the declined one, which also shows that the three
    // refused saves took no key.
    EXPECT_EQ(Generator("AA000_CADCONTRIB"), 22);
    // NOVA and POR FORA.
    EXPECT_EQ(P()->Dados()->RecordCount(), 2);
    // `isVisibleTo` asks whether the panel would show if its page did, so the check holds even
    // when the window is not on screen.
    EXPECT_FALSE(P()->Painel->isVisibleTo(P()));
}

TEST_F(NewCompanyRegister, ARowNamedByAFiscalActionStaysAndCodesAreAssignedInARun) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (1, 11111111000111, 1, 10, 'A NOMEADA', 290000001)");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (2, 22222222000133, 2, 20, 'B LIVRE', 290000002)");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (3, 33333333000144, 3, 30, 'C PELA INSCRICAO', 290000003)");
    // CODCONTRIB may hold either number of a company: this action names row 1 by its CNPJ, the
    // next one row 3 by its INSCRICAO. Row 2 matches neither and can be deleted.
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (1, 11111111000111, 'PELO CNPJ')");
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (2, 290000003, 'PELA IE')");
    w->MostraNovoCadContrib(QString());
    const struct {
        const char* codigo;
        bool recusa;
    } casos[] = {{"1", true}, {"3", true}, {"2", false}};
    // A refused delete gives the message and keeps the panel closed; an allowed one opens the
    // panel without a message. The row that opens it comes last.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogs.clear();
        ASSERT_TRUE(P()->Dados()->Locate("CODIGO", QVariant(c.codigo)));
        w->Button113Click();
        EXPECT_EQ(P()->Painel->isVisibleTo(P()), !c.recusa);
        EXPECT_EQ(dialogs.messages(),
                  c.recusa ? QStringList{U("registro não pode ser excluido por motivo 1")} : QStringList());
        w->BitBtn57Click();
    }

    // "Atribui código": Yes takes the code and leaves the next one; No
    // keeps the box as typed.
    ASSERT_TRUE(P()->Dados()->Locate("CODIGO", QVariant("2")));
    // The box holds the code to assign, and the current row's CNPJ picks the record to change.
    w->Edit84->setText("100");
    dialogs.clear();
    dialogs.answerNo();
    w->Button115Click();
    EXPECT_EQ(dialogs.questions(),
              QStringList{"UPDATE AA000_CADCONTRIB\nSET CODIGO = 100\nWHERE CNPJ = 22222222000133?"});
    EXPECT_EQ(w->Edit84->text(), "100");
    dialogs.answerYes();
    w->Button115Click();
    EXPECT_EQ(Valor("SELECT CODIGO FROM AA000_CADCONTRIB WHERE CNPJ = 22222222000133", "CODIGO"), "100");
    // 100 was taken, so the box moves to 100 + 1, ready for the next row.
    EXPECT_EQ(w->Edit84->text(), "101");
    // A code that is not a whole number must raise an error; its wording is left open here.
    w->Edit84->setText("1,5");
    EXPECT_NE(TextoDaExcecao([&] { w->Button115Click(); }), "<nada lançado>");
}

TEST_F(NewCompanyRegister, ThePickerReturnsTheDoubleClickedRowOrAClearedRecord) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, END_UF) "
        "VALUES (1, 11111111000111, 1, 10, 'ALFA', 'TO')");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME) VALUES (2, 22, 2, 20, 'BETA')");
    // The double-click handler closes the window by setting its result. No real modal loop runs to
    // hand that back, so the script copies `w->result()` itself; without it the caller would see 2
    // and take no row.
    roteiro = [&] {
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
        ASSERT_TRUE(P()->Dados()->Locate("CODIGO", QVariant("1")));
        emit w->DBGrid1->doubleClicked(w->DBGrid1->currentIndex());
        resultado = w->result();
    };
    const TInfNovoCadContrib escolhido = w->SelecionaContribuinte();
    EXPECT_TRUE(escolhido.Pronto());
    EXPECT_EQ(escolhido.CNPJ, "11111111000111");
    // With END_UF as the one address column filled, the text still keeps the separator before it.
    EXPECT_EQ(escolhido.TextoEndereco(), ", TO");
    EXPECT_EQ(w->DBGrid1->dataSource(), nullptr);
    roteiro = [&] {
        // Character 27 is Escape. The record comes back not `Pronto`, although the register has
        // rows.
        w->FormKeyPress(QChar(27));
        resultado = w->result();
    };
    EXPECT_FALSE(w->SelecionaContribuinte().Pronto());
}

TEST_F(NewCompanyRegister, TitleClicksReorderOnTheSameRowAndTheExportWritesTheList) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME) VALUES (1, 3, 1, 1, 'BETA')");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME) VALUES (2, 5, 2, 2, 'ALFA')");
    w->MostraNovoCadContrib(QString());
    // Reads the keys in list order. The walk moves the cursor, so the position is saved and put
    // back; otherwise the check of the current row below would test the walk and not the title
    // click.
    const auto codigos = [this] {
        QStringList r;
        fb::Query* q = P()->Dados();
        const int aqui = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName("CODIGO").AsString();
        q->setRecNo(aqui);
        return r;
    };
    EXPECT_EQ(codigos(), (QStringList{"2", "1"}));  // by NOME
    ASSERT_TRUE(P()->Dados()->Locate("CODIGO", QVariant("1")));
    // The column is looked up by field name, so the test does not depend on where the grid places
    // it.
    int cnpj = -1;
    for (int i = 0; i < w->DBGrid1->ColumnCount(); ++i)
        if (w->DBGrid1->Column(i).FieldName() == "CNPJ") cnpj = i;
    ASSERT_GE(cnpj, 0);
    w->DBGrid1TitleClick(cnpj);
    EXPECT_EQ(codigos(), (QStringList{"1", "2"}));
    // By NOME the row with key 1 was second; by CNPJ (3 before 5) it is first. The cursor follows
    // the record, not the position.
    EXPECT_EQ(P()->ChaveAtual(), "1");

    const QString arquivo = programa->file("planilha.csv");
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button2Click();
    EXPECT_EQ(dialogs.shown().value(0).defaultName, "Brevanton_CadEmpresasNovo.csv");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting at '\n' would leave a '\r' at the end of a line, which the checks of the line
    // beginnings do not mind. At least three pieces are required before the heading and two rows
    // are indexed.
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_GE(linhas.size(), 3);
    // The field names bare, every value quoted.
    EXPECT_TRUE(linhas[0].startsWith("CODIGO;CNPJ;ANTCOD_EMP;")) << linhas[0].toStdString();
    // The rows come in the CNPJ order chosen by the title click, not in the NOME order the list
    // opened with.
    EXPECT_TRUE(linhas[1].startsWith("\"1\";\"3\";\"1\";\"1\";\"BETA\"")) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[2].startsWith("\"2\";\"5\";")) << linhas[2].toStdString();
}

}  // namespace
