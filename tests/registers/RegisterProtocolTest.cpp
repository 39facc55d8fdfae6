// The register protocol on a page over the municipalities table: the
// panel's forms, the confirmation texts, the key, the writes by the key the
// panel shows, the delete guard and the failure texts.

#include "RegisterFixture.h"

#include "common/CadastroPagina.h"
#include "ui/DBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using registros::CadastroPagina;
using registros::Definicao;
using registros::Forma;
using registros::Literal;

namespace {

// The message expected whenever an operation needs a current row and the grid has none.
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// Describes one register for the tests below; they vary the form or change a field of the copy
// before building the page.
Definicao Municipios(Forma forma) {
    Definicao d;
    d.titulo = QStringLiteral("CADASTRO DE MUNICÍPIOS");
    d.tabela = QStringLiteral("AA_010CAD_MUNIC");
    // The order here is the order of the page's edits: Edits[0] is NOME, [1] COD_IBGE, [2]
    // COD_SEFAZ and [3] UF. The tests address them by these indexes.
    d.colunas = {{QStringLiteral("NOME"), QStringLiteral("NOME:"), Literal::Texto},
                 {QStringLiteral("COD_IBGE"), QStringLiteral("IBGE:"), Literal::Numero},
                 {QStringLiteral("COD_SEFAZ"), QStringLiteral("SEFAZ:"), Literal::Numero},
                 {QStringLiteral("UF"), QStringLiteral("UF:"), Literal::Texto}};
    d.forma = forma;
    // Only form C has the view operation, code 4; form B treats that code as out of range.
    d.comVer = forma == Forma::C;
    d.ordemPadrao = QStringLiteral("NOME");
    // Ends in an open parenthesis because the page appends the operation code and the rest of the
    // sentence.
    d.textoErroPainel = QStringLiteral("ERRO FrCadastrosApl::EditaDados_OpMunic: valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtnXClick: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtnX: ");
    return d;
}

// Gives each test the same three municipalities and a generator at a known value. Their names,
// codes and IBGE numbers sort so that the row in front tells which order the grid used.
class RegisterProtocol : public RegisterTest {
protected:
    void SetUp() override {
        // Runs first, since the statements below need what the base fixture sets up.
        RegisterTest::SetUp();
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (1, 'BELEM', 1501402, 1, 'PA')");
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (2, 'ANANINDEUA', 1500800, 2, 'PA')");
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (3, 'CASTANHAL', 1502400, 3, 'PA')");
        // Well above the seeded keys 1 to 3, so the next key drawn is 11 and cannot be taken for
        // one of them.
        Sql("SET GENERATOR GEN_AA_010CAD_MUNIC TO 10");
    }
    // Fills the edits from the first on and leaves the rest alone; it must not get more values
    // than the page has edits.
    void Digita(CadastroPagina& p, const QStringList& valores) {
        for (int i = 0; i < valores.size(); ++i) p.Edits[i]->setText(valores[i]);
    }
    // Reads the table itself, by code and not through the grid, so it shows what was really
    // written whatever the page displays.
    QStringList Nomes() { return Coluna("SELECT NOME FROM AA_010CAD_MUNIC ORDER BY CODIGO", "NOME"); }
};

// A register keyed by CNPJ: the drawn key, past 32 bits, is kept whole as
// the last key written.
TEST_F(RegisterProtocol, AnAddKeepsACnpjSizedDrawnKeyWholeAsTheLastKeyWritten) {
    Sql("CREATE TABLE CAD_CNPJ_TESTE (CODIGO BIGINT NOT NULL PRIMARY KEY, NOME VARCHAR(40))");
    Definicao d = Municipios(Forma::B);
    d.tabela = QStringLiteral("CAD_CNPJ_TESTE");
    d.colunas = {{QStringLiteral("NOME"), QStringLiteral("NOME:"), Literal::Texto}};
    d.ordemPadrao = QStringLiteral("CODIGO");
    CadastroPagina p(d);
    // Replaces the draw of the next key. The value is above 2147483647, so any step through a
    // 32-bit number would change it.
    p.ProximoCodigo = [](const QString&) { return qint64(11222333000181); };
    p.PreparaTela(QString());
    p.Operacao(1);
    Digita(p, {"EMPRESA"});
    // The answer is queued before Salva, because the question is asked and answered inside that
    // call.
    dialogs.answerYes();
    p.Salva();
    EXPECT_EQ(p.UltimoCodigo, qint64(11222333000181));
    EXPECT_EQ(Valor("SELECT CODIGO FROM CAD_CNPJ_TESTE WHERE NOME = 'EMPRESA'", "CODIGO"), "11222333000181");
}

// Follows one inclusion from the empty panel to the refreshed grid, with a value of each kind:
// grouped digits, an empty number and plain text.
TEST_F(RegisterProtocol, FormBAddConfirmedWritesTheRowUnderTheNextKeyAndRefreshesFromTheTop) {
    CadastroPagina p(Municipios(Forma::B));
    p.PreparaTela(QString());
    EXPECT_EQ(p.Grade->DataSet()->RecordCount(), 3);
    EXPECT_EQ(p.ChaveAtual(), "2");  // ordered by NOME: ANANINDEUA first
    // Moves off the first row so that the return to row 1 after the save is a real change.
    p.Tabela()->setRecNo(3);

    p.Operacao(1);
    // Asks relative to the page, because the page itself is not shown in these tests.
    EXPECT_TRUE(p.Painel->isVisibleTo(&p));
    EXPECT_EQ(p.RotuloOperacao->text(), "INCLUSÃO");
    // The key is still unknown here: it is drawn during the save and cannot be typed.
    EXPECT_TRUE(p.EditChave->text().isEmpty());
    EXPECT_FALSE(p.EditChave->isEnabled());
    // Expected in the table as 1504208 without the dots, NULL for the empty number, and 'pa' with
    // its case kept.
    Digita(p, {"MARABÁ", "1.504.208", "", "pa"});
    dialogs.answerYes();
    p.Salva();

    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    EXPECT_EQ(p.UltimoCodigo, 11);
    EXPECT_EQ(Valor("SELECT * FROM AA_010CAD_MUNIC WHERE CODIGO = 11", "NOME"), "MARABÁ");
    EXPECT_EQ(Valor("SELECT * FROM AA_010CAD_MUNIC WHERE CODIGO = 11", "COD_IBGE"), "1504208");
    // Asked with IS NULL so that a stored 0 cannot pass for an empty value.
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA_010CAD_MUNIC WHERE CODIGO = 11 AND COD_SEFAZ IS NULL", "N"), "1");
    EXPECT_EQ(Valor("SELECT * FROM AA_010CAD_MUNIC WHERE CODIGO = 11", "UF"), "pa");
    EXPECT_FALSE(p.Painel->isVisibleTo(&p));
    EXPECT_EQ(p.Tabela()->RecNo(), 1);  // shown anew from the first row
    EXPECT_EQ(p.Grade->DataSet()->RecordCount(), 4);
}

TEST_F(RegisterProtocol, DecliningTheConfirmationWritesNothingAndHidesThePanel) {
    CadastroPagina p(Municipios(Forma::B));
    p.PreparaTela(QString());
    for (int op : {1, 2, 3}) {
        SCOPED_TRACE(op);
        p.Operacao(op);
        if (op == 1) Digita(p, {"NOVO", "1", "1", "PA"});
        else p.Edits[0]->setText("TROCADO");
        dialogs.answerNo();
        p.Salva();
        EXPECT_FALSE(p.Painel->isVisibleTo(&p));
    }
    EXPECT_EQ(dialogs.questions(),
              (QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?",
                           "você está propondo uma ALTERACÃO. Confirma esta operação?",
                           "você está propondo uma EXCLUSÃO. Confirma esta operação?"}));
    EXPECT_EQ(Nomes(), (QStringList{"BELEM", "ANANINDEUA", "CASTANHAL"}));
    // Still 10: a key is drawn only after the question is answered with yes, so declining leaves
    // no gap.
    EXPECT_EQ(Generator("AA_010CAD_MUNIC"), 10);
}

// The write must go by the key captured in the panel when the operation began. Going by the grid's
// current row would alter or delete whatever the user clicked meanwhile.
TEST_F(RegisterProtocol, AlterAndDeleteWriteTheRowThePanelShowsEvenAfterTheGridMoved) {
    CadastroPagina p(Municipios(Forma::B));
    p.PreparaTela(QString());
    ASSERT_EQ(p.ChaveAtual(), "2");
    p.Operacao(2);
    EXPECT_EQ(p.RotuloOperacao->text(), "ALTERACÃO");
    EXPECT_EQ(p.EditChave->text(), "2");
    EXPECT_EQ(p.Edits[0]->text(), "ANANINDEUA");
    EXPECT_EQ(p.Edits[1]->text(), "1500800");
    p.Edits[0]->setText("ANANINDEUA NOVA");
    p.Edits[2]->setText("");
    // Row 3 is CASTANHAL; the result below shows it untouched and code 2 renamed.
    p.Tabela()->setRecNo(3);  // the user clicks another row before confirming
    dialogs.answerYes();
    p.Salva();
    EXPECT_EQ(Nomes(), (QStringList{"BELEM", "ANANINDEUA NOVA", "CASTANHAL"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA_010CAD_MUNIC WHERE CODIGO = 2 AND COD_SEFAZ IS NULL", "N"), "1");

    // The save refreshed the grid by NOME: ANANINDEUA NOVA, BELEM, CASTANHAL, so BELEM is the
    // second row.
    p.Tabela()->setRecNo(2);  // BELEM
    p.Operacao(3);
    EXPECT_EQ(p.RotuloOperacao->text(), "EXCLUSÃO");
    // Now on ANANINDEUA NOVA, yet the panel still holds BELEM's key and BELEM is the row that
    // goes.
    p.Tabela()->setRecNo(1);
    dialogs.answerYes();
    p.Salva();
    EXPECT_EQ(Nomes(), (QStringList{"ANANINDEUA NOVA", "CASTANHAL"}));
    EXPECT_EQ(p.Tabela()->RecNo(), 1);
}

TEST_F(RegisterProtocol, DeleteGuardRefusalKeepsTheRowAndShowsTheReason) {
    CadastroPagina p(Municipios(Forma::B));
    QStringList perguntados;
    // A result other than 0 is the reason for refusing and goes into the message; 0 lets the
    // deletion go on. It receives the key as text.
    p.MotivoNaoExcluir = [&](const QString& chave) {
        perguntados << chave;
        return chave == "2" ? 2 : 0;
    };
    p.PreparaTela(QString());
    p.Operacao(3);
    dialogs.answerYes();
    p.Salva();
    EXPECT_EQ(perguntados, QStringList{"2"});
    EXPECT_EQ(dialogs.messages(), QStringList{"registro não pode ser excluido por motivo 2"});
    EXPECT_EQ(Conta("AA_010CAD_MUNIC"), 3);
    EXPECT_FALSE(p.Painel->isVisibleTo(&p));
}

TEST_F(RegisterProtocol, FormCRefusedConsistencyKeepsThePanelOpenAndAsksNothing) {
    CadastroPagina p(Municipios(Forma::C));
    // Captured by reference, so the test can change the verdict without replacing the check.
    bool passa = false;
    p.Consistencia = [&] { return passa; };
    p.PreparaTela(QString());
    p.Operacao(1);
    EXPECT_EQ(p.BotaoOk->text(), "ADICIONA");
    EXPECT_EQ(p.RotuloOperacao->text(), "ADICIONA DADOS");
    Digita(p, {"SANTARÉM", "1506807", "9", "PA"});
    // No answer is queued, because a refused check must stop the save before any question.
    p.Salva();
    EXPECT_EQ(dialogs.messages(), QStringList{"Não passou na consistência"});
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_TRUE(p.Painel->isVisibleTo(&p));
    EXPECT_EQ(p.Edits[0]->text(), "SANTARÉM");
    EXPECT_EQ(Conta("AA_010CAD_MUNIC"), 3);

    passa = true;
    dialogs.answerYes();
    // The panel stayed open with its typed values, so the same inclusion is saved again without
    // retyping.
    p.Salva();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma ADICIONA DADOS. Confirma esta operação?"});
    EXPECT_EQ(Conta("AA_010CAD_MUNIC"), 4);

    // A delete is not checked, and its question names the form C header.
    passa = false;
    p.Operacao(3);
    dialogs.answerNo();
    p.Salva();
    // The check would refuse now, so the question being asked at all shows that a deletion skips
    // it.
    EXPECT_EQ(dialogs.questions().last(), "você está propondo uma EXCLUI DADOS. Confirma esta operação?");
}

TEST_F(RegisterProtocol, FormCViewShowsTheRowReadOnlyWithoutTheConfirmButton) {
    CadastroPagina p(Municipios(Forma::C));
    p.PreparaTela(QString());
    // The view loads the current row like an alteration, but must leave nothing editable and no
    // way to confirm.
    p.Operacao(4);
    EXPECT_EQ(p.RotuloOperacao->text(), "CONSULTA DADOS");
    EXPECT_EQ(p.Edits[0]->text(), "ANANINDEUA");
    for (QLineEdit* e : p.Edits) EXPECT_TRUE(e->isReadOnly());
    EXPECT_FALSE(p.BotaoOk->isVisibleTo(&p));
    // The next operation makes the edits writable and the button visible again.
    p.Operacao(2);
    for (QLineEdit* e : p.Edits) EXPECT_FALSE(e->isReadOnly());
    EXPECT_TRUE(p.BotaoOk->isVisibleTo(&p));
}

TEST_F(RegisterProtocol, AlterDeleteAndViewOnAnEmptyGridShowTheEmptyTableMessage) {
    Sql("DELETE FROM AA_010CAD_MUNIC");
    CadastroPagina p(Municipios(Forma::C));
    p.PreparaTela(QString());
    // Each of the three needs a row and gives its own message; an inclusion is left out because it
    // needs none.
    for (int op : {2, 3, 4}) p.Operacao(op);
    EXPECT_EQ(dialogs.messages(), (QStringList{kVazia, kVazia, kVazia}));
    EXPECT_FALSE(p.Painel->isVisibleTo(&p));
}

TEST_F(RegisterProtocol, AFailedAddKeepsThePanelAndTheTypedValuesAndConsumesAKey) {
    CadastroPagina p(Municipios(Forma::B));
    p.PreparaTela(QString());
    p.Operacao(1);
    // Beyond the 32-bit limit of 2147483647, so the value passes as a number in the panel and
    // fails in the database.
    Digita(p, {"NOME", "99999999999", "1", "PA"});  // COD_IBGE is an INTEGER
    dialogs.answerYes();
    const QString erro = TextoDaExcecao([&] { p.Salva(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA FrCadastrosApl::BitBtnX: ")) << erro.toStdString();
    EXPECT_TRUE(p.Painel->isVisibleTo(&p));
    EXPECT_EQ(p.Edits[1]->text(), "99999999999");
    EXPECT_EQ(Conta("AA_010CAD_MUNIC"), 3);
    // Generators run outside transactions, so undoing the failed insert does not give key 11 back.
    EXPECT_EQ(Generator("AA_010CAD_MUNIC"), 11);  // the key is gone
    // The failure must not leave the dataset in edit state, or the next operation would start on a
    // half-made row.
    EXPECT_FALSE(p.Tabela()->Editing());
}

TEST_F(RegisterProtocol, AFixedColumnIsWrittenByTheAddItselfAndNeverByAnAlteration) {
    // The state is no panel column: every add writes 'PA' (shown in the
    // statement), an alteration leaves the row's own state.
    Definicao d = Municipios(Forma::B);
    d.colunas.removeLast();
    d.fixosNaInclusao = {{QStringLiteral("UF"), Literal::Texto, QStringLiteral("PA")}};
    // Adds a second question that shows the statement itself, so each confirmed save here needs
    // two answers.
    d.perguntaComando = true;
    // Differs from the fixed 'PA', so an alteration that wrote the fixed column would be seen.
    Sql("UPDATE AA_010CAD_MUNIC SET UF = 'AM' WHERE CODIGO = 1");
    CadastroPagina p(d);
    p.PreparaTela(QString());

    p.Operacao(1);
    Digita(p, {"MARABÁ", "1.504.208", ""});
    dialogs.answerYes().answerYes();
    p.Salva();
    ASSERT_EQ(dialogs.questions().size(), 2);
    // The fixed UF comes after the panel's columns. Text is quoted, 1.504.208 loses its dots and
    // the empty SEFAZ becomes NULL.
    EXPECT_EQ(dialogs.questions()[1], "INSERT INTO AA_010CAD_MUNIC ( \nCODIGO,\nNOME,\nCOD_IBGE,\nCOD_SEFAZ,\nUF\n) VALUES "
                                      "(\n11,\n'MARABÁ',\n1504208,\nNULL,\n'PA'\n)?");
    EXPECT_EQ(Valor("SELECT * FROM AA_010CAD_MUNIC WHERE CODIGO = 11", "UF"), "PA");

    ASSERT_TRUE(p.Tabela()->Locate(QStringLiteral("CODIGO"), 1));
    p.Operacao(2);
    p.Edits[0]->setText("BELÉM");
    dialogs.answerYes().answerYes();
    p.Salva();
    EXPECT_EQ(Valor("SELECT * FROM AA_010CAD_MUNIC WHERE CODIGO = 1", "NOME"), "BELÉM");
    EXPECT_EQ(Valor("SELECT * FROM AA_010CAD_MUNIC WHERE CODIGO = 1", "UF"), "AM");
}

// Dots are accepted as thousands separators, as in 1.504.208, but 12.50 does not group by threes
// and is refused like letters are.
TEST_F(RegisterProtocol, ANumberColumnRefusesTextThatIsNoAmountAndWritesNothing) {
    CadastroPagina p(Municipios(Forma::B));
    p.PreparaTela(QString());
    // Once these became 0, 1250 and 1 without a word.
    for (const char* sefaz : {"abc", "12.50", "1,2,3"}) {
        // Set again on each round, so the three texts are tried on the same row.
        p.Tabela()->setRecNo(1);  // ANANINDEUA, SEFAZ 2
        p.Operacao(2);
        p.Edits[2]->setText(sefaz);
        // The message names the column by its panel label and quotes the text exactly as typed.
        EXPECT_EQ(TextoDaExcecao([&] { p.Salva(); }),
                  QString("ERRO ROTINA FrCadastrosApl::BitBtnX: VALOR INVÁLIDO no campo SEFAZ: '") + sefaz + "'");
        EXPECT_TRUE(p.Painel->isVisibleTo(&p)) << sefaz;
        EXPECT_FALSE(p.Tabela()->Editing()) << sefaz;
    }
    EXPECT_TRUE(dialogs.questions().isEmpty());  // refused before the question
    EXPECT_EQ(Valor("SELECT * FROM AA_010CAD_MUNIC WHERE CODIGO = 2", "COD_SEFAZ"), "2");
}

TEST_F(RegisterProtocol, OperationCodesOutOfRangeRaiseTheRegistersTexts) {
    CadastroPagina b(Municipios(Forma::B));
    b.PreparaTela(QString());
    // Set directly on the field, as this reaches the code's own range check without going through
    // Operacao.
    b.Op = 4;  // form B has no view
    EXPECT_EQ(TextoDaExcecao([&] { b.EditaDados(); }),
              "ERRO FrCadastrosApl::EditaDados_OpMunic: valor do parâmetro operação (4) não previsto");
    b.Op = 7;
    // Two texts are joined: the save's prefix goes in front of the message about the operation,
    // which ends with the code 7.
    EXPECT_EQ(TextoDaExcecao([&] { b.Salva(); }),
              "ERRO ROTINA FrCadastrosApl::BitBtnX: ERRO ROTINA FrCadastrosApl::BitBtnXClick: conteúdo da variável "
              "da operação inválida: (7)");
}

TEST_F(RegisterProtocol, DesisteHidesThePanelWithoutWritingAndTheOperationIsKept) {
    CadastroPagina p(Municipios(Forma::B));
    p.PreparaTela(QString());
    p.Operacao(2);
    p.Edits[0]->setText("X");
    p.BotaoDesiste->click();
    EXPECT_FALSE(p.Painel->isVisibleTo(&p));
    // Only the panel is closed; Op keeps the last code until another operation sets it.
    EXPECT_EQ(p.Op, 2);
    EXPECT_EQ(Nomes(), (QStringList{"BELEM", "ANANINDEUA", "CASTANHAL"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(RegisterProtocol, ReleasingThePageClosesItsDatasetAndDetachesTheGrid) {
    CadastroPagina p(Municipios(Forma::B));
    EXPECT_EQ(p.Grade->dataSource(), nullptr);  // built, never prepared: nothing open
    // By COD_IBGE the lowest is 1500800, so code 2 comes first.
    p.PreparaTela(QStringLiteral("COD_IBGE"));
    EXPECT_EQ(p.ChaveAtual(), "2");
    // Prepared again without a release in between. All three rows have UF 'PA', so CODIGO decides
    // and code 1 comes first.
    p.PreparaTela(QStringLiteral("UF, CODIGO"));
    EXPECT_EQ(p.ChaveAtual(), "1");
    // Must undo both sides: the grid loses its source and the dataset is closed.
    p.Libera();
    EXPECT_EQ(p.Grade->dataSource(), nullptr);
    EXPECT_FALSE(p.Tabela()->Active());
}

}  // namespace
