// The registers of documents in the register window, driven through their
// handlers on a temporary application database: intimation documents in
// three levels, annex dividers with their text file, required-document
// groups, partners and the NCMs to anticipate with their text file.

#include "RegisterFixture.h"

#include "common/Rotinasgerais.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <memory>

using registros::CadastroPagina;

namespace {

// A missing file gives a marker text, so it cannot be taken for a file that exists and is empty;
// the export of an empty register relies on that difference. The content is read as bytes, with no
// change to its line ends.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// Encodes the text as Cp1252 and writes it byte for byte, so a test decides each \r and \n itself.
// The file closes when this function ends, which puts the content on disk before an import reads
// it. ASSERT_TRUE can stand here because the function returns void; a failure ends this helper but
// not the test that called it.
void Grava(const QString& caminho, const QString& texto) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text::Cp1252::encode(texto));
}

class DocumentRegisters : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        // The window goes before the base class takes down what it set up, the reverse of the
        // order in which they were made.
        w.reset();
        RegisterTest::TearDown();
    }
    // The keys the page's grid lists, in order; the grid goes back to its row.
    static QStringList Chaves(CadastroPagina* p, const char* chave = "CODIGO") {
        QStringList r;
        fb::Query* q = p->Dados();
        // An absent or closed query gives an empty list, the same as an open one without rows.
        if (!q || !q->Active()) return r;
        // The walk uses the query behind the grid and so moves its current row, which is why the
        // row number is taken first. It is put back only when there was a row to go back to.
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QLatin1String(chave)).AsString();
        if (linha > 0 && !q->IsEmpty()) q->setRecNo(linha);
        return r;
    }
    // Moves the page's grid to the row with the key.
    static void VaiPara(CadastroPagina* p, const QString& chave) {
        fb::Query* q = p->Dados();
        for (q->First(); !q->Eof(); q->Next())
            if (p->ChaveAtual() == chave) return;
        // Reached only after the walk has passed the last row without a match; on a match the
        // function has returned with the query standing on that row. FAIL leaves this function
        // only, so the calling test goes on after the failure is recorded.
        FAIL() << "linha " << chave.toStdString() << " ausente";
    }
    std::unique_ptr<TFrCadastrosApl> w;
};

// Shared by the registers here that refuse a row with dependants: the three intimation levels, the
// required-document groups and the partners.
const QString kRecusa = QStringLiteral("registro não pode ser excluido por motivo 1");

// ================================================= intimation documents

TEST_F(DocumentRegisters, ASubgroupAddedUnderTheCurrentGroupIsStoredAndListedUnderIt) {
    // Two groups, and a subgroup under the first: opening group 7 must show an empty list although
    // the table has a row, and the new subgroup must go to 7, the current group, and not to the
    // first one.
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (3, 'LIVROS')");
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (7, 'NOTAS FISCAIS')");
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR VALUES (20, 3, 'Registro de entradas')");
    // SET GENERATOR stores the last value given out, so the next key is 31.
    Sql("SET GENERATOR GEN_AA_INTIMA_DOC02_SUBGR TO 30");
    w->PreparaTelaIntimaDocGrupo(QString());
    VaiPara(w->PaginaIntimaDocGrupo, "7");
    w->DBGrid15DblClick();
    CadastroPagina* sub = w->PaginaIntimaDocSubGrupo;
    EXPECT_TRUE(Chaves(sub).isEmpty());
    EXPECT_EQ(sub->CabecalhoPai.value(0)->text(), "7");
    EXPECT_EQ(sub->CabecalhoPai.value(1)->text(), "NOTAS FISCAIS");

    w->Button39Click();
    EXPECT_EQ(sub->RotuloOperacao->text(), "INCLUSÃO");
    EXPECT_EQ(sub->Edit("CODIGO_GRUPO")->text(), "7");
    sub->Edit("DESCRICAO")->setText("Saídas");
    dialogs.answerYes();
    w->BitBtn17Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    EXPECT_EQ(Valor("SELECT CODIGO_GRUPO FROM AA_INTIMA_DOC02_SUBGR WHERE CODIGO = 31", "CODIGO_GRUPO"), "7");
    EXPECT_EQ(Chaves(sub), QStringList{"31"});
    EXPECT_FALSE(sub->Painel->isVisibleTo(sub));

    // No to the question closes the panel and writes nothing.
    w->Button39Click();
    sub->Edit("DESCRICAO")->setText("Outra");
    dialogs.answerNo();
    w->BitBtn17Click();
    EXPECT_EQ(Conta("AA_INTIMA_DOC02_SUBGR"), 2);
    EXPECT_FALSE(sub->Painel->isVisibleTo(sub));

    // "&Retorna" goes back to the groups as they stood, on group 7.
    w->BitBtn22Click();
    EXPECT_EQ(w->PaginaIntimaDocGrupo->ChaveAtual(), "7");
}

// The chain is group 1, subgroup 10, item 100 and an intimation that lists the item. While the
// whole chain stands each level refuses; once the intimation's row is gone, a deletion at one
// level frees the level above.
TEST_F(DocumentRegisters, IntimationDocumentsAreDeletedOnlyFromTheBottomUp) {
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (1, 'LIVROS')");
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR VALUES (10, 1, 'Fiscais')");
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM VALUES (100, 10, 'Livro de inventário')");
    Sql("INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO) VALUES (1, 5, 100)");
    w->PreparaTelaIntimaDocGrupo(QString());
    // Each double-click opens the level below for the current row, here the only one. All three
    // pages then stand on their row, and the handlers of any level can be called.
    w->DBGrid15DblClick();
    w->DBGrid16DblClick();
    // The item level names its group and its subgroup.
    EXPECT_EQ(w->EditIntimaGrupoCodigo->text(), "1");
    EXPECT_EQ(w->EditIntimaGrupoDescricao->text(), "LIVROS");
    EXPECT_EQ(w->PaginaIntimaDocItem->CabecalhoPai.value(0)->text(), "10");

    struct Nivel {
        const char* nome;
        void (TFrCadastrosApl::*exclui)();
        void (TFrCadastrosApl::*salva)();
        const char* tabela;
    };
    const Nivel grupo{"group", &TFrCadastrosApl::Button38Click, &TFrCadastrosApl::BitBtn15Click, "AA_INTIMA_DOC01_GRUPO"};
    const Nivel subgrupo{"subgroup", &TFrCadastrosApl::Button41Click, &TFrCadastrosApl::BitBtn17Click,
                         "AA_INTIMA_DOC02_SUBGR"};
    const Nivel item{"item", &TFrCadastrosApl::Button44Click, &TFrCadastrosApl::BitBtn19Click, "AA_INTIMA_DOC03_ITEM"};
    // Earlier messages are cleared first, so what comes back belongs to this deletion alone: empty
    // when it went through, the refusal when it did not. The question is expected in both cases.
    const auto exclui = [&](const Nivel& n) {
        SCOPED_TRACE(n.nome);
        dialogs.clear();
        (w.get()->*n.exclui)();
        dialogs.answerYes();
        (w.get()->*n.salva)();
        EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma EXCLUSÃO. Confirma esta operação?"});
        return dialogs.messages();
    };

    // Each level still has a dependant: the group a subgroup, the subgroup an
    // item, the item an intimation that lists it.
    for (const Nivel& n : {grupo, subgrupo, item}) {
        EXPECT_EQ(exclui(n), QStringList{kRecusa}) << n.nome;
        EXPECT_EQ(Conta(n.tabela), 1) << n.nome;
    }

    // Without the intimation, from the bottom up, every level goes.
    Sql("DELETE FROM AA_INTIMA_CAD11_ITENS");
    EXPECT_TRUE(exclui(item).isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_DOC03_ITEM"), 0);
    // The way back goes one level at a time: BitBtn23 leaves the items, BitBtn22 the subgroups.
    // The next deletion then starts on the page of the level that has just lost its dependant.
    w->BitBtn23Click();
    EXPECT_TRUE(exclui(subgrupo).isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_DOC02_SUBGR"), 0);
    w->BitBtn22Click();
    EXPECT_TRUE(exclui(grupo).isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_DOC01_GRUPO"), 0);
}

// No rows at all gives "tabela vazia"; a row whose key is null gives "nenhum registro
// selecionado", for the deletion as for the alteration. In neither case may the panel open, as
// there is no key to find the row by.
TEST_F(DocumentRegisters, AlterOnAnEmptyLevelAndOnARowWithoutKeyShowTheirOwnMessages) {
    // A database of an older layout, whose groups have no key constraint.
    const QString restricao =
        Valor("SELECT TRIM(RDB$CONSTRAINT_NAME) N FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = "
              "'AA_INTIMA_DOC01_GRUPO' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'",
              "N");
    // The constraint has to go before the column can be made nullable, since the columns of a
    // primary key cannot hold null. It is dropped by the name just looked up, as the database may
    // have generated that name.
    if (!restricao.isEmpty()) Sql("ALTER TABLE AA_INTIMA_DOC01_GRUPO DROP CONSTRAINT " + restricao);
    Sql("ALTER TABLE AA_INTIMA_DOC01_GRUPO ALTER CODIGO DROP NOT NULL");

    w->PreparaTelaIntimaDocGrupo(QString());
    w->Button37Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia"});
    EXPECT_FALSE(w->PaginaIntimaDocGrupo->Painel->isVisibleTo(w->PaginaIntimaDocGrupo));

    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (NULL, 'SEM CHAVE')");
    w->PreparaTelaIntimaDocGrupo(QString());
    dialogs.clear();
    w->Button37Click();
    w->Button38Click();
    EXPECT_EQ(dialogs.messages(), (QStringList{"nenhum registro selecionado", "nenhum registro selecionado"}));
    EXPECT_FALSE(w->PaginaIntimaDocGrupo->Painel->isVisibleTo(w->PaginaIntimaDocGrupo));
}

TEST_F(DocumentRegisters, DoubleClicksDrillDownAndOnlyAnItemOrAPartnerClosesTheWindow) {
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (1, 'LIVROS')");
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR VALUES (10, 1, 'Fiscais')");
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM VALUES (100, 10, 'Livro de inventário')");
    Sql("INSERT INTO AA0100_DOC_EXIG_GR VALUES (5, 'Balanços', NULL, NULL)");
    Sql("INSERT INTO AA0101_DOC_EXIG_IT VALUES (50, 5, 'Balanço patrimonial', NULL)");
    Sql("INSERT INTO AA0110_CAD_SOCIOS VALUES (1234567890, 'Fulano', 'F', NULL)");
    // QDialog keeps the result it was last given, so it is set to 0 before a part begins; a later
    // 1 then comes from a double-click.
    w->setResult(0);
    w->PreparaTelaIntimaDocGrupo(QString());
    // The page's signal is emitted here instead of calling the handler, so the connection between
    // the two is tested as well.
    emit w->PaginaIntimaDocGrupo->escolhe();
    EXPECT_EQ(Chaves(w->PaginaIntimaDocSubGrupo), QStringList{"10"});
    emit w->PaginaIntimaDocSubGrupo->escolhe();
    EXPECT_EQ(Chaves(w->PaginaIntimaDocItem), QStringList{"100"});
    EXPECT_EQ(w->result(), 0);
    emit w->PaginaIntimaDocItem->escolhe();
    EXPECT_EQ(w->result(), 1);

    w->setResult(0);
    w->PreparaTelaDocExigGrupos(QString());
    emit w->PaginaDocExigGrupos->escolhe();
    EXPECT_EQ(Chaves(w->PaginaDocExigItens), QStringList{"50"});
    emit w->PaginaDocExigItens->escolhe();
    // The same drill-down in the required documents stops at the items: choosing one leaves the
    // window open, unlike an item of the intimation documents.
    EXPECT_EQ(w->result(), 0);
    // "&Retorna" of the items goes back to the groups without closing.
    emit w->PaginaDocExigItens->retorna();
    EXPECT_EQ(w->result(), 0);
    EXPECT_EQ(w->PaginaDocExigGrupos->ChaveAtual(), "5");

    // The NCMs' grid has no double-click.
    Sql("INSERT INTO AA0380_NCMS_ANTECIPA VALUES (1, '8471', NULL, 'N', '2020-01-15', NULL, NULL)");
    w->PreparaTelaNcmsAntecipar(QString());
    emit w->PaginaNcmsAntecipar->escolhe();
    EXPECT_EQ(w->result(), 0);

    w->PreparaTelaCadSocios(QString());
    emit w->PaginaCadSocios->escolhe();
    EXPECT_EQ(w->result(), 1);
}

// ======================================================== annex dividers

TEST_F(DocumentRegisters, EveryDividerSaveNeedsOrientationOneOrTwo) {
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (1, 'ANEXO I', 'NOTAS', 1, NULL)");
    const QString mensagem = QStringLiteral("Digite \"1\" ou \"2\" no campo Orientação da Página");
    struct Caso {
        const char* orientacao;
        bool aceita;
    };
    // Only the whole text "1" or "2" passes. "12" begins with a good digit and " " is not empty,
    // and both are refused. The row starts at 1, so it is the second case, "2", that proves a
    // write.
    const Caso casos[] = {{"1", true}, {"2", true}, {"3", false}, {"", false}, {" ", false}, {"12", false}};
    CadastroPagina* p = w->PaginaDivAnexos;
    w->PreparaTelaDivAnexos(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orientacao);
        dialogs.clear();
        w->Button50Click();
        p->Edit("TIPO_PAGINA")->setText(c.orientacao);
        // The answer is queued only where a question is expected. In a refused case the
        // orientation is checked first, the user is not asked, and the panel stays open on the
        // entry.
        if (c.aceita) dialogs.answerYes();
        w->BitBtn59Click();
        if (c.aceita) {
            EXPECT_TRUE(dialogs.messages().isEmpty());
            EXPECT_EQ(Valor("SELECT TIPO_PAGINA FROM AA_021DIV_ANEXOS", "TIPO_PAGINA"), c.orientacao);
            EXPECT_FALSE(p->Painel->isVisibleTo(p));
        } else {
            EXPECT_EQ(dialogs.messages(), QStringList{mensagem});
            EXPECT_TRUE(dialogs.questions().isEmpty());
            EXPECT_TRUE(p->Painel->isVisibleTo(p));
        }
    }
    // A deletion is held by the orientation as well, until "1" or "2" is typed.
    dialogs.clear();
    w->Button51Click();
    p->Edit("TIPO_PAGINA")->setText("3");
    w->BitBtn59Click();
    EXPECT_EQ(dialogs.messages(), QStringList{mensagem});
    EXPECT_EQ(Conta("AA_021DIV_ANEXOS"), 1);
    // The refusal has left the deletion open, so correcting the field and saving again carries on
    // with it; the delete button is not clicked a second time.
    p->Edit("TIPO_PAGINA")->setText("1");
    dialogs.answerYes();
    w->BitBtn59Click();
    EXPECT_EQ(Conta("AA_021DIV_ANEXOS"), 0);
}

TEST_F(DocumentRegisters, DuplicatingADividerAsksAndAddsACopyUnderANewKey) {
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (1, 'ANEXO I', 'NOTAS', 2, 5)");
    Sql("SET GENERATOR GEN_AA_021DIV_ANEXOS TO 10");
    w->PreparaTelaDivAnexos(QString());
    dialogs.answerNo();
    w->Button154Click();
    EXPECT_EQ(Conta("AA_021DIV_ANEXOS"), 1);

    dialogs.clear();
    dialogs.answerYes();
    w->Button154Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"REPETE ANEXO I - NOTAS?"});
    EXPECT_EQ(dialogs.messages(), QStringList{"REGISTRO DUPLICADO"});
    // The copy takes 11, the next key after 10, and brings the other columns along, CONTROLE
    // included. In SQL a null in a || chain makes the whole result null, so this reading works
    // because the row has a value in each column.
    EXPECT_EQ(Valor("SELECT TITULO || '|' || DESCRICAO || '|' || TIPO_PAGINA || '|' || CONTROLE T FROM "
                    "AA_021DIV_ANEXOS WHERE CODIGO = 11",
                    "T"),
              "ANEXO I|NOTAS|2|5");
    EXPECT_EQ(Chaves(w->PaginaDivAnexos).size(), 2);
}

TEST_F(DocumentRegisters, ADividerSaveReturnsToTheSameRowAndColumn) {
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (1, 'A', 'um', 1, NULL)");
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (2, 'B', 'dois', 1, 4)");
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (3, 'C', 'três', 2, NULL)");
    CadastroPagina* p = w->PaginaDivAnexos;
    w->PreparaTelaDivAnexos(QString());
    // Row 2 of three and column 2: neither is where a freshly read list would stand, so finding
    // them again after the save shows that the place was restored.
    VaiPara(p, "2");
    w->DBGrid23->setSelectedIndex(2);
    w->Button50Click();
    p->Edit("DESCRICAO")->setText("dois, alterado");
    dialogs.answerYes();
    w->BitBtn59Click();
    EXPECT_EQ(p->ChaveAtual(), "2");
    EXPECT_EQ(w->DBGrid23->SelectedIndex(), 2);
    // The alteration keeps the control number.
    EXPECT_EQ(Valor("SELECT DESCRICAO || '|' || CONTROLE T FROM AA_021DIV_ANEXOS WHERE CODIGO = 2", "T"),
              "dois, alterado|4");
}

TEST_F(DocumentRegisters, DividersGoOutAsTheHandWrittenFileAndComeBackUnderNewKeys) {
    // An empty register: the message and no line.
    w->PreparaTelaDivAnexos(QString());
    const QString vazio = programa->file("vazio.txt");
    dialogs.answerSaveFile(vazio);
    w->Button152Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"nenhum registro encontrado na DataSet"});
    // Le would give its marker for a missing file, so this also says that the file was created,
    // with nothing in it.
    EXPECT_EQ(Le(vazio), QByteArray());

    // A separator and quotes inside a title, accents, an empty CONTROLE.
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (1, 'ANEXO II; PLANILHA \"B\"', 'Notas de saída', 2, NULL)");
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (2, 'ANEXO III', 'Relação', 1, 9)");
    Sql("SET GENERATOR GEN_AA_021DIV_ANEXOS TO 2");
    w->PreparaTelaDivAnexos(QString());
    const QString arquivo = programa->file("CadDivisoriasAnexos.txt");
    dialogs.clear();
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button152Click();
    EXPECT_EQ(dialogs.shown().value(0).defaultName, "CadDivisoriasAnexos.txt");
    // Compared byte for byte with a kept file, so quoting, line ends and encoding all count.
    EXPECT_EQ(Le(arquivo), Le(testsupport::fixturePath("registers/CadDivisoriasAnexos.txt")));

    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button153Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"2 registros importados de " + arquivo});
    // COALESCE turns a null into a visible word, as a null would otherwise blank the whole joined
    // text. The import does not use the keys in the file: rows 1 and 2 come back as 3 and 4.
    // CONTROLE is not carried over either, as the 9 of the second row ends as null.
    const QString linhas = "SELECT TITULO || '|' || DESCRICAO || '|' || TIPO_PAGINA || '|' || "
                           "COALESCE(CONTROLE, '<null>') T FROM AA_021DIV_ANEXOS WHERE CODIGO >= 3 ORDER BY CODIGO";
    EXPECT_EQ(Coluna(linhas, "T"),
              (QStringList{"ANEXO II; PLANILHA \"B\"|Notas de saída|2|<null>", "ANEXO III|Relação|1|<null>"}));
    EXPECT_EQ(Chaves(w->PaginaDivAnexos).size(), 4);

    // A file of the older layout: nothing quoted, CONTROLE left off or empty,
    // a blank line between.
    const QString antigo = programa->file("antigo.txt");
    // Keys 7 and 8 in the file give way to 5 and 6, the next from the generator. The last line has
    // only four fields but ends in \r\n, and it is accepted; the blank line is passed over.
    Grava(antigo, "CODIGO;TITULO;DESCRICAO;TIPO_PAGINA;CONTROLE\r\n7;ANEXO V;Livros;2;\r\n\r\n8;ANEXO VI;Termos;1\r\n");
    dialogs.answerOpenFile(antigo);
    w->Button153Click();
    EXPECT_EQ(Coluna(QString(linhas).replace(">= 3", ">= 5"), "T"),
              (QStringList{"ANEXO V|Livros|2|<null>", "ANEXO VI|Termos|1|<null>"}));
}

TEST_F(DocumentRegisters, ADividerFileWithABadLineWritesNoRow) {
    struct Caso {
        const char* terceira;
        const char* erro;
    };
    // The bad line is the third, counting the header as the first, and stands between two good
    // ones; the good line before it must not be kept either. A closing ';' makes a fourth, empty
    // field, so the first case fails on that field, while the second, without it, has three fields
    // and fails on their number.
    const Caso casos[] = {
        {"3;ANEXO X;Sem orientação;", "linha 3: campo 4 (TIPO_PAGINA): vazio; nada foi gravado"},
        {"3;ANEXO X;Sem orientação", "linha 3: 3 campo(s), o leiaute pede de 4 a 5; nada foi gravado"},
        {"3;ANEXO X;Vertical?;V;", "linha 3: campo 4 (TIPO_PAGINA): 'V' não é um de: 1, 2; nada foi gravado"},
        {"3;;Sem título;1;", "linha 3: campo 2 (TITULO): vazio; nada foi gravado"},
    };
    w->PreparaTelaDivAnexos(QString());
    const QString arquivo = programa->file("ruim.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.terceira);
        Grava(arquivo, QString("CODIGO;TITULO;DESCRICAO;TIPO_PAGINA;CONTROLE\r\n1;ANEXO I;Notas;1;\r\n") + c.terceira +
                           "\r\n4;ANEXO IV;Livros;2;\r\n");
        dialogs.answerOpenFile(arquivo);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button153Click(); }), QString(c.erro));
        EXPECT_EQ(Conta("AA_021DIV_ANEXOS"), 0);
    }
}

// ================================================== required documents

TEST_F(DocumentRegisters, RequiredDocumentGroupsAskTheStatementAndRefuseAGroupWithItems) {
    Sql("SET GENERATOR GEN_AA0100_DOC_EXIG_GR TO 0");
    CadastroPagina* p = w->PaginaDocExigGrupos;
    w->PreparaTelaDocExigGrupos(QString());
    w->Button156Click();
    p->Edit("DESCRICAO")->setText("Contratos");
    // A row that arrives meanwhile shows that the grid is read again.
    Sql("INSERT INTO AA0100_DOC_EXIG_GR VALUES (5, 'Balanços', NULL, NULL)");
    Sql("INSERT INTO AA0101_DOC_EXIG_IT VALUES (50, 5, 'Balanço patrimonial', NULL)");
    // Two questions come in turn, the first about the operation and the second showing the SQL
    // statement itself. Yes and then No stops at the last step before the write.
    dialogs.answerYes().answerNo();
    w->BitBtn126Click();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(dialogs.questions()[0], "você está propondo uma ADICIONA DADOS. Confirma esta operação?");
    EXPECT_TRUE(dialogs.questions()[1].startsWith("INSERT INTO AA0100_DOC_EXIG_GR"));
    EXPECT_EQ(Conta("AA0100_DOC_EXIG_GR"), 1);
    // The list is read again even after the No: group 5, put in by SQL, is now there, and
    // "Contratos" is not.
    EXPECT_EQ(Chaves(p), QStringList{"5"});
    EXPECT_FALSE(p->Painel->isVisibleTo(p));

    // The group with an item stays.
    dialogs.clear();
    w->Button158Click();
    dialogs.answerYes();
    w->BitBtn126Click();
    EXPECT_EQ(dialogs.messages(), QStringList{kRecusa});
    EXPECT_EQ(Conta("AA0100_DOC_EXIG_GR"), 1);

    // A double-click lists its items; "&Retorna" comes back to the group.
    w->DBGrid51DblClick();
    EXPECT_EQ(Chaves(w->PaginaDocExigItens), QStringList{"50"});
    EXPECT_EQ(w->PaginaDocExigItens->CabecalhoPai.value(1)->text(), "Balanços");
    w->RetornaDocExigItens();
    EXPECT_EQ(p->ChaveAtual(), "5");
}

// ============================================================== partners

TEST_F(DocumentRegisters, PartnersAreKeyedByTheDigitsOfTheirNumberAndCheckTheirType) {
    CadastroPagina* p = w->PaginaCadSocios;
    w->PreparaTelaCadSocios(QString());
    const QString prefixo = QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn132: ");

    // A new partner is a natural person unless told otherwise; X is refused.
    w->Button165Click();
    EXPECT_EQ(p->Edit("TIPO")->text(), "F");
    // The number is stored as a number made of its digits: 012.345.678-90 becomes 01234567890 and
    // is kept as 1234567890, without the leading zero.
    p->EditChave->setText("012.345.678-90");
    p->Edit("NOME")->setText("Fulano de Tal");
    p->Edit("TIPO")->setText("X");
    EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn132Click(); }), prefixo + "Digite [F] ou [J] no campo TIPO DE SÓCIO");
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Conta("AA0110_CAD_SOCIOS"), 0);
    EXPECT_TRUE(p->Painel->isVisibleTo(p));

    // With F the number goes in as its digits.
    p->Edit("TIPO")->setText("F");
    dialogs.answerYes();
    w->BitBtn132Click();
    EXPECT_EQ(Coluna("SELECT CPF_CNPJ || '|' || NOME || '|' || TIPO T FROM AA0110_CAD_SOCIOS", "T"),
              QStringList{"1234567890|Fulano de Tal|F"});
    EXPECT_EQ(Chaves(p, "CPF_CNPJ"), QStringList{"1234567890"});

    // The same number again is refused by the database; the first row stays.
    w->Button165Click();
    p->EditChave->setText("1234567890");
    p->Edit("NOME")->setText("Outro");
    dialogs.answerYes();
    // Only the start of the text is compared, because what follows comes from the database.
    EXPECT_TRUE(TextoDaExcecao([&] { w->BitBtn132Click(); }).startsWith(prefixo));
    EXPECT_EQ(Coluna("SELECT NOME FROM AA0110_CAD_SOCIOS", "NOME"), QStringList{"Fulano de Tal"});

    // An alteration keeps the key read-only and checks the type too.
    w->PreparaTelaCadSocios(QString());
    w->Button166Click();
    // The partner's number is the key itself, with no generated code behind it, so an alteration
    // may change the name and the type but not the number.
    EXPECT_TRUE(p->EditChave->isReadOnly());
    p->Edit("TIPO")->setText("Z");
    EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn132Click(); }), prefixo + "Digite [F] ou [J] no campo TIPO DE SÓCIO");
    p->Edit("TIPO")->setText("J");
    dialogs.answerYes();
    w->BitBtn132Click();
    EXPECT_EQ(Valor("SELECT TIPO FROM AA0110_CAD_SOCIOS WHERE CPF_CNPJ = 1234567890", "TIPO"), "J");

    // A partner an inspection process names stays.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (1, '2020/1', 1234567890)");
    dialogs.clear();
    w->Button167Click();
    dialogs.answerYes();
    w->BitBtn132Click();
    EXPECT_EQ(dialogs.messages(), QStringList{kRecusa});
    EXPECT_EQ(Conta("AA0110_CAD_SOCIOS"), 1);
}

// ==================================================== NCMs to anticipate

const QString kNcms = QStringLiteral(
    "SELECT NCM_ANTECIPAR || '|' || COALESCE(ITEM_ANEXO1, '<null>') || '|' || TRIM(COALESCE(EXCETO, '<null>')) || '|' || "
    "CAST(INICIO_VIGENCIA AS VARCHAR(10)) || '|' || COALESCE(CAST(FIM_VIGENCIA AS VARCHAR(10)), '<null>') || '|' || "
    "COALESCE(CONTROLE, '<null>') T FROM AA0380_NCMS_ANTECIPA WHERE CODIGO >= %1 ORDER BY CODIGO");

TEST_F(DocumentRegisters, NcmsGoOutAndComeBackAsTheSameRowsUnderNewKeys) {
    Sql("INSERT INTO AA0380_NCMS_ANTECIPA VALUES (1, '8471', '10.1', 'N', '2020-01-15', NULL, 7)");
    // An NCM typed with its points comes back as typed.
    Sql("INSERT INTO AA0380_NCMS_ANTECIPA VALUES (2, '2203.00', '3', 'S', '2019-03-31', '2021-12-13', NULL)");
    Sql("SET GENERATOR GEN_AA0380_NCMS_ANTECIPA TO 2");
    w->PreparaTelaNcmsAntecipar(QString());
    const QString arquivo = programa->file("NCM_ANTECIPAR.txt");
    dialogs.answerSaveFile(arquivo);
    w->Button142Click();
    EXPECT_EQ(dialogs.shown().value(0).defaultName, "NCM_ANTECIPAR.txt");
    EXPECT_EQ(dialogs.messages(), QStringList{"registros exportados"});
    // Unlike the dividers' file this one has no header: seven fields joined by ';', dates as
    // dd/mm/yyyy, and a null as nothing between separators. The last ';' of the second line is
    // there for its empty CONTROLE.
    EXPECT_EQ(Le(arquivo), QByteArray("1;8471;10.1;N;15/01/2020;;7\r\n2;2203.00;3;S;31/03/2019;13/12/2021;\r\n"));

    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button143Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{"operação de importação concluída: 2 registros importados"});
    // The 7 in the first row's CONTROLE goes out to the file but is not taken back in. Dates read
    // year first here because the query casts them to text.
    EXPECT_EQ(Coluna(kNcms.arg(3), "T"),
              (QStringList{"8471|10.1|N|2020-01-15|<null>|<null>", "2203.00|3|S|2019-03-31|2021-12-13|<null>"}));
    EXPECT_EQ(Chaves(w->PaginaNcmsAntecipar), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(DocumentRegisters, AnNcmFileWithABadLineWritesNothing) {
    struct Caso {
        const char* ultima;
        const char* erro;
    };
    const Caso casos[] = {
        {"3;2203;;S;31/02/2020;;", "linha 3: campo 5 (INICIO_VIGENCIA): '31/02/2020' não é uma data dd/mm/aaaa; nada foi gravado"},
        // A year of two digits is no date of the format (a date cut short).
        {"3;2203;;S;31/12/20;;", "linha 3: campo 5 (INICIO_VIGENCIA): '31/12/20' não é uma data dd/mm/aaaa; nada foi gravado"},
        {"3;2203;;S;01/02/2020;30/13/2020;", "linha 3: campo 6 (FIM_VIGENCIA): '30/13/2020' não é uma data dd/mm/aaaa; nada foi gravado"},
        {"3;2203;;SN;01/02/2020;;", "linha 3: campo 4 (EXCETO): texto de 2 caracteres, a coluna guarda até 1: 'SN'; nada foi gravado"},
        {"3; ;;S;01/02/2020;;", "linha 3: campo 2 (NCM_ANTECIPAR): vazio; nada foi gravado"},
        {"3;22O3;;S;01/02/2020;;", "linha 3: campo 2 (NCM_ANTECIPAR): '22O3' não é um código de dígitos; nada foi gravado"},
        {"3;2203;;S;01/02/2020",
         "linha 3: 5 campo(s), o leiaute pede de 6 a 7; nada foi gravado"},
    };
    w->PreparaTelaNcmsAntecipar(QString());
    const QString arquivo = programa->file("NCM_ANTECIPAR.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ultima);
        Grava(arquivo, QString("1;8471;;N;01/01/2020;;\r\n\r\n") + c.ultima + "\r\n");
        dialogs.answerOpenFile(arquivo);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button143Click(); }), QString(c.erro));
        EXPECT_EQ(Conta("AA0380_NCMS_ANTECIPA"), 0);
    }
}

// Both text imports: a last line without its end (LF or CR LF ends before
// it) is stored as the others and named in the closing word when its form
// tells it whole, left out and named when it does not (its last fields left
// out); a NUL in a line refuses the file, naming the line, with nothing
// stored.
TEST_F(DocumentRegisters, BothFilesStoreACutLastLineNamingItAndRefuseANul) {
    const QString cortada = "\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado";
    const QString deixada = cortada + "; a linha ficou de fora, as anteriores foram lidas";
    struct Caso {
        const char* nome;
        void (TFrCadastrosApl::*importa)();
        const char* tabela;
        QString texto;
        QString mensagem;  // empty: refused with erro
        QString erro;
        QString ultimo;  // the last row stored, as "A|B"
    };
    const QString divisorias = "CODIGO;TITULO;DESCRICAO;TIPO_PAGINA;CONTROLE\r\n1;ANEXO I;Notas;1;\r\n";
    const QString ncms = "1;8471;10.1;N;01/01/2020;;\r\n2;2203;3;S;01/02/2020;;\r\n";
    // Newest key first, so value(0) is the last row stored, whatever keys the earlier cases used
    // up. Within this test the kNcms below hides the longer query of the same name at file level.
    const char* const kDivisorias = "SELECT TITULO || '|' || DESCRICAO T FROM AA_021DIV_ANEXOS ORDER BY CODIGO DESC";
    const char* const kNcms = "SELECT NCM_ANTECIPAR || '|' || ITEM_ANEXO1 T FROM AA0380_NCMS_ANTECIPA ORDER BY CODIGO DESC";
    const QString arquivo = programa->file("cortado.txt");
    const Caso casos[] = {
        {"dividers, LF ends, the last without its end", &TFrCadastrosApl::Button153Click, "AA_021DIV_ANEXOS",
         QString(divisorias).replace("\r\n", "\n") + "4;ANEXO IV;Livros;2;9", "2 registros importados de " + arquivo + cortada,
         {}, "ANEXO IV|Livros"},
        {"dividers, CR LF ends, the last without its end", &TFrCadastrosApl::Button153Click, "AA_021DIV_ANEXOS",
         divisorias + "4;ANEXO IV;Livros;2;9", "2 registros importados de " + arquivo + cortada, {}, "ANEXO IV|Livros"},
        {"dividers, the last cut before its control", &TFrCadastrosApl::Button153Click, "AA_021DIV_ANEXOS",
         divisorias + "4;ANEXO IV;Livros;2",
         "1 registros importados de " + arquivo + "\nlinha 3: 4 campo(s) de 5: a linha pode estar incompleta" + deixada, {},
         "ANEXO I|Notas"},
        {"dividers, a NUL in a title", &TFrCadastrosApl::Button153Click, "AA_021DIV_ANEXOS",
         divisorias + "4;ANEXO" + QChar(0) + "IV;Livros;2\r\n", {},
         "linha 3: byte NUL na posição 8; nada foi gravado", {}},
        {"NCMs, LF ends, the last without its end", &TFrCadastrosApl::Button143Click, "AA0380_NCMS_ANTECIPA",
         QString(ncms).replace("\r\n", "\n") + "3;0901;4;N;01/03/2020;;9",
         "operação de importação concluída: 3 registros importados" + cortada, {}, "0901|4"},
        {"NCMs, CR LF ends, the last without its end", &TFrCadastrosApl::Button143Click, "AA0380_NCMS_ANTECIPA",
         ncms + "3;0901;4;N;01/03/2020;;9", "operação de importação concluída: 3 registros importados" + cortada, {},
         "0901|4"},
        {"NCMs, the last cut after a separator", &TFrCadastrosApl::Button143Click, "AA0380_NCMS_ANTECIPA",
         ncms + "3;0901;4;N;01/03/2020;",
         "operação de importação concluída: 2 registros importados\nlinha 3: 6 campo(s) de 7: a linha pode estar "
         "incompleta" + deixada,
         {}, "2203|3"},
        {"NCMs, a NUL in an item", &TFrCadastrosApl::Button143Click, "AA0380_NCMS_ANTECIPA",
         ncms + "3;0901;4" + QChar(0) + "1;N;01/03/2020;\r\n", {}, "linha 3: byte NUL na posição 9; nada foi gravado", {}},
    };
    w->PreparaTelaDivAnexos(QString());
    w->PreparaTelaNcmsAntecipar(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QString("DELETE FROM ") + c.tabela);
        Grava(arquivo, c.texto);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        const QString erro = TextoDaExcecao([&] { (w.get()->*c.importa)(); });
        const char* const consulta = c.importa == &TFrCadastrosApl::Button153Click ? kDivisorias : kNcms;
        // A refused file shows in the text of the exception; an accepted one throws nothing, and
        // TextoDaExcecao then gives "<nada lançado>".
        if (c.erro.isEmpty()) {
            EXPECT_EQ(erro, "<nada lançado>");
            EXPECT_EQ(dialogs.messages().join("|").toStdString(), c.mensagem.toStdString());
            EXPECT_EQ(Coluna(consulta, "T").value(0), c.ultimo);
        } else {
            EXPECT_EQ(erro.toStdString(), c.erro.toStdString());
            EXPECT_EQ(Conta(c.tabela), 0);
        }
    }
}

TEST_F(DocumentRegisters, TheNcmPanelNamesABadDateAndANoToTheStatementWritesNothing) {
    CadastroPagina* p = w->PaginaNcmsAntecipar;
    w->PreparaTelaNcmsAntecipar(QString());
    w->Button141Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_FALSE(p->Painel->isVisibleTo(p));

    struct Caso {
        const char* inicio;
        const char* fim;
        const char* erro;
    };
    // Both bad dates have the right form but name no real day. The second case has a good start
    // date, so the error must name the field of the end date. No question is asked before the
    // dates have been read.
    const Caso casos[] = {
        {"31/02/2020", "", "DATA INVÁLIDA no campo INICIO_VIGENCIA: '31/02/2020'"},
        {"01/01/2020", "00/01/2021", "DATA INVÁLIDA no campo FIM_VIGENCIA: '00/01/2021'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        dialogs.clear();
        w->Button138Click();
        p->Edit("NCM_ANTECIPAR")->setText("8471");
        p->Edit("INICIO_VIGENCIA")->setText(c.inicio);
        p->Edit("FIM_VIGENCIA")->setText(c.fim);
        EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn121Click(); }),
                  QString("ERRO ROTINA FrCadastrosApl::BitBtn121: ") + c.erro);
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(Conta("AA0380_NCMS_ANTECIPA"), 0);
    }

    // Yes to the operation, No to the statement.
    dialogs.clear();
    w->Button138Click();
    p->Edit("NCM_ANTECIPAR")->setText("8471");
    p->Edit("INICIO_VIGENCIA")->setText("01/01/2020");
    // As with the required-document groups, the second question shows the INSERT itself. A No
    // there closes the panel as well, so the entry is not kept for another try, unlike a divider
    // refused for its orientation.
    dialogs.answerYes().answerNo();
    w->BitBtn121Click();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(dialogs.questions()[0], "você está propondo uma ADICIONA DADOS. Confirma esta operação?");
    EXPECT_TRUE(dialogs.questions()[1].startsWith("INSERT INTO AA0380_NCMS_ANTECIPA"));
    EXPECT_EQ(Conta("AA0380_NCMS_ANTECIPA"), 0);
    EXPECT_FALSE(p->Painel->isVisibleTo(p));
}

}  // namespace
