// The company MVA tables of the audit register window, validity to subitem:
// the walk down and the pick, the register editing of every level with its
// guards, checks and questions, and the validity's transfer file.

#include "CadastrosAuditoriaTeste.h"
#include "common/IniAplicacao.h"
#include "common/JanelaSobDemanda.h"
#include "audit/TFrConsultas.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "mva/TFrConsultas4.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/Geralbrevanton_2.h"
#include "text/Cp1252.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>

namespace {

// Fixture for the company MVA pages: one known branch of keys, 3 > 7 > 9 > 12 > 20, so that a test
// can name a row at any level by a literal. The keys differ from level to level, so a row written
// under the wrong parent, or a count taken from the wrong table, shows up in the expected text.
// Changing a seeded key means changing the arrays in Desce and the literals of the tests.
class MvaEmpresa : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // The global settings pointer is swapped for an ini file in the test's own folder, so
        // folders that a test makes the window remember are not read from, or written to, settings
        // in use before it. The old pointer is kept because TearDown has to put it back.
        anteriorIni = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(pasta.file(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
        // The tables are emptied from the leaves up, the CEST and NCM rows and subitems before the
        // items, and the validities last. In this order no row loses its parent while it is still
        // there, which a foreign key would refuse.
        for (const char* t : {"AUD_1032MVA_IT_CEST", "AUD_1031MVA_IT_NCM", "AUD_103MVA_SUBITENS", "AUD_103MVA_ITENS",
                              "AUD_102MVA_SUBGR", "AUD_101MVA_GR", "AUD_100MVA_VIGENCIA"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Validity 3 (2015) > group 7 BEBIDAS > subgroup 9 AGUAS > item 12
        // AGUA MINERAL with subitem 20 (142.52), NCM row 30 and CEST row 31;
        // a second validity 4 without groups, a second group 8 to move to.
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (3, '2015-01-01', '2015-12-31', '2015')");
        // The NULL end date is an open-ended validity. The transfer file shows it as an empty
        // field between two bars, "0001|4|4|01/01/2016||VAZIA". The date-derived name of that file
        // also rests on this row, since its description holds no year.
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (4, '2016-01-01', NULL, 'VAZIA')");
        Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (7, 3, 'BEBIDAS', '1')");
        Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (8, 3, 'DOCES', '2')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (9, 7, 'AGUAS', '1.1')");
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
            "VALUES (12, 9, 'AGUA MINERAL', '1.1.1', '2201')");
        // The margin is given to SQL with a point, 142.52, but comes back from Linhas and in the
        // files with a comma, 142,52; expected texts have to follow the side they are read from.
        // The NULL annex item lets the exports be checked for an empty field.
        Sql(QString::fromUtf8("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) "
                              "VALUES (20, 12, 'Com Alíquota de 4%', NULL, 142.52)"));
        Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM, ITEM_ANEXO1, CONTROLE) VALUES (30, 12, '2201', NULL, NULL)");
        Sql("INSERT INTO AUD_1032MVA_IT_CEST (CODIGO, CODITEM, CEST, OBS, CONTROLE) VALUES (31, 12, '0300100', NULL, NULL)");
        // Opened after the inserts, so the list already holds both validities when a test selects
        // a row in it. A test that adds rows by SQL later has to insert them before their page
        // opens or refresh the page itself.
        janela->AbreVigenciasMva(QString());
    }

    // The global pointer goes back before the base class tears down. The ini object itself lives
    // until the fixture is destroyed, after TearDown, and IniAplicacao must not point at it from
    // then on.
    void TearDown() override {
        IniAplicacao = anteriorIni;
        CadastrosAuditoria::TearDown();
    }
    std::unique_ptr<ini::IniFile> ini;
    // Borrowed, not owned: whatever IniAplicacao held when SetUp ran, possibly null, to be put
    // back as it was.
    ini::IniFile* anteriorIni = nullptr;

    // Down from validity 3 to the level asked (0 validities ... 4 subitems).
    void Desce(int nivel) {
        // Also the whole effect of Desce(0): validity 3 becomes the current row and no page is
        // opened. For deeper levels the loop selects it again, which changes nothing.
        Linha(janela->DBGrid44, 3);
        ui::DBGrid* grades[] = {janela->DBGrid44, janela->DBGrid21, janela->DBGrid22, janela->DBGrid23};
        const int codigos[] = {3, 7, 9, 12};
        // Step i selects the known key in the list of level i and double-clicks it, which opens
        // level i + 1. Desce(2) thus goes through validity 3 and group 7 and ends on the subgroups
        // of group 7. The arrays hold four steps, so nivel may be 0 to 4. It starts from the
        // validities grid whatever page the test was on.
        for (int i = 0; i < nivel; ++i) {
            Linha(grades[i], codigos[i]);
            DuploClique(grades[i]);
        }
    }
    using CadastrosAuditoria::Pagina;
    // Maps a level to its register page, 0 validities to 4 subitems, in the same order as
    // kTabelas, so one number picks both the page and its table. The using declaration above keeps
    // the inherited Pagina() without arguments callable, which this overload would otherwise hide.
    // The index is used as given and must stay within 0 to 4.
    registros::CadastroPagina* Pagina(int nivel) const {
        registros::CadastroPagina* p[] = {janela->PaginaVigenciasMva, janela->PaginaGruposMva,
                                          janela->PaginaSubgruposMva, janela->PaginaItensMva,
                                          janela->PaginaSubitensMva};
        return p[nivel];
    }
    // The questions asked so far, without the question mark the box adds.
    QStringList Perguntas() const {
        // shown() records file dialogs and messages along with questions, hence the filter on the
        // kind. The order kept is the order of asking, so a comparison with a whole list also
        // proves that no further question came up.
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Question) r << s.text.chopped(1);
        return r;
    }
    // Saves, the failure's text when the save raises.
    static QString Salva(registros::CadastroPagina* p) {
        // An empty result means that the save raised nothing, not that it wrote something: a
        // refusal told by a message box, or a No to the question, comes back empty too. Tests
        // therefore look at the table, the panel or the messages as well.
        try {
            p->Salva();
        } catch (const std::exception& e) {
            return registros::TextoFalha(e);
        }
        return QString();
    }
};

// Indexed by level like Pagina(int): kTabelas[3] is the table behind the items page. Both have to
// keep the same order, or a test would count rows of one level after editing another.
const char* const kTabelas[] = {"AUD_100MVA_VIGENCIA", "AUD_101MVA_GR", "AUD_102MVA_SUBGR", "AUD_103MVA_ITENS",
                                "AUD_103MVA_SUBITENS"};

}  // namespace

TEST_F(MvaEmpresa, TheWalkDownEndsWithTheSubitemAndEveryLevelAbove) {
    // MostraModal stands in for the modal loop: MostraCadastroMva calls this function where the
    // window would wait for the user, and the value returned is taken as the modal result. The
    // walk therefore happens inside the call further down, not here.
    janela->MostraModal = [&] {
        Desce(4);
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet5_5"));
        // The double click on a subitem is the pick itself. It sets the window's result, which is
        // read only afterwards, so returning the result before this line would report a window
        // still open.
        DuploClique(janela->DBGrid24);
        return janela->result();
    };
    const TInfMva mva = janela->MostraCadastroMva();
    // Asserted rather than expected, because the codes and descriptions below mean something only
    // when a pick was made. They are checked at each level, from the subitem up to the validity,
    // to show that the record is filled from the whole branch and not just from the last list.
    ASSERT_TRUE(mva.Ok());
    EXPECT_EQ(mva.SubItem.CODIGO, 20);
    EXPECT_EQ((QStringList{mva.Item2.CODIGO, mva.SubGrupo.DESCRICAO, mva.Grupo.DESCRICAO, mva.Vigencia.DESCRICAO}),
              (QStringList{"12", "AGUAS", "BEBIDAS", "2015"}));
    // The subitem's fields were shown before the window closed.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].contains(QString::fromUtf8("Com Alíquota de 4%"))) << Mensagens()[0].toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Runs the same life of a row at levels 1 to 4: insert, alter, refuse the deletion, delete. The
// new row's key is taken from the page after the insert and carries through the later steps, so
// the seeded rows stay as they were and the next level can still be reached by Desce.
TEST_F(MvaEmpresa, EachLevelAddsAltersAndDeletesUnderItsParentWithItsOwnQuestions) {
    struct Caso {
        int nivel;
        const char* colunaPai;
        int pai;
        bool perguntaInclusao;  // the group insert asks "altera o registro"
    };
    // Each parent is the key that Desce selected one level up: groups hang on validity 3,
    // subgroups on group 7, items on subgroup 9, subitems on item 12. The group level alone asks
    // its question on an insert too, which changes the number of answers to queue and of questions
    // expected.
    const Caso casos[] = {{1, "CODVIGENCIA", 3, true}, {2, "CODGRUPO", 7, false}, {3, "CODSUBGRUPO", 9, false},
                          {4, "CODITEM", 12, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        dialogos.clear();
        Desce(c.nivel);
        registros::CadastroPagina* p = Pagina(c.nivel);
        const QString tabela = QLatin1String(kTabelas[c.nivel]);
        p->BotaoAdiciona->click();
        ASSERT_TRUE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(p->Edit(QLatin1String(c.colunaPai))->text(), QString::number(c.pai));
        // The parent's code is filled in from the row above and locked, so an ordinary insert
        // cannot land under another parent. Changing it takes the separate unlocking button.
        EXPECT_FALSE(p->Edit(QLatin1String(c.colunaPai))->isEnabled());
        // The apostrophe checks that a typed text reaches the statement intact: unescaped, it
        // would end the SQL literal early and the insert would fail or store a shorter text.
        Digita(p, "DESCRICAO", "NOVO ' RAMO");
        // A subitem without a margin is refused before it is written, so this level needs one more
        // field than the others to get through the save.
        if (c.nivel == 4) Digita(p, "MVA", "40");
        // An answer is queued only where a question is due. One queued in vain would stay pending
        // and could be taken by the alteration's question below, hiding a question that should or
        // should not have been asked.
        if (c.perguntaInclusao) dialogos.answerYes();
        EXPECT_EQ(Salva(p), QString());
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
        // The page keeps the key it gave to the last inserted row. The test cannot know it in
        // advance, since it depends on where the generator stands.
        const QString novo = QString::number(p->UltimoCodigo);
        // A blank annex item of a panel is an empty text, not NULL.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT ") + QLatin1String(c.colunaPai) +
                         QStringLiteral(", DESCRICAO, ITEM_ANEXO1 IS NULL, ITEM_ANEXO1 FROM ") + tabela +
                         QStringLiteral(" WHERE CODIGO = ") + novo),
                  QStringList{QString::number(c.pai) + QStringLiteral("|NOVO ' RAMO|False|")});

        // The alteration panel opens on the current row of the page's data, so the new row has to
        // be located first; otherwise one of the seeded siblings could be altered.
        ASSERT_TRUE(p->Dados()->Locate(QStringLiteral("CODIGO"), novo));
        p->BotaoAltera->click();
        EXPECT_EQ(p->Edit(QStringLiteral("DESCRICAO"))->text(), QStringLiteral("NOVO ' RAMO"));
        Digita(p, "DESCRICAO", "MUDADO");
        dialogos.answerYes();
        EXPECT_EQ(Salva(p), QString());
        EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCRICAO FROM ") + tabela + QStringLiteral(" WHERE CODIGO = ") + novo),
                  QStringList{"MUDADO"});

        // No to the deletion keeps the row and still hides the panel; Yes deletes it.
        for (const bool sim : {false, true}) {
            // The No pass has to come first: it leaves the row in place, count 1, for the Yes pass
            // to find again and delete, count 0. After a Yes there would be nothing left to
            // locate.
            ASSERT_TRUE(p->Dados()->Locate(QStringLiteral("CODIGO"), novo));
            p->BotaoExclui->click();
            ASSERT_TRUE(p->Painel->isVisibleTo(p));
            dialogos.answerQuestion(sim);
            EXPECT_EQ(Salva(p), QString());
            EXPECT_FALSE(p->Painel->isVisibleTo(p));
            EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE CODIGO = ") + novo),
                      QStringList{sim ? "0" : "1"});
        }
        // For a group the expected list has four questions, "altera o registro" for the insert and
        // again for the alteration, then the deletion asked twice. For the other levels it has
        // three. The deletion question names the row's key, so a wrong row would show in the text.
        QStringList esperadas;
        if (c.perguntaInclusao) esperadas << QStringLiteral("altera o registro");
        esperadas << QStringLiteral("altera o registro")
                  << QStringLiteral("quer realmente excluir este item (CODIGO ") + novo + QStringLiteral(")")
                  << QStringLiteral("quer realmente excluir este item (CODIGO ") + novo + QStringLiteral(")");
        EXPECT_EQ(Perguntas(), esperadas);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // Each level is left by the return button of its own page before the next pass selects
        // validity 3 and walks down again.
        Clica(c.nivel == 1 ? "BitBtn15" : c.nivel == 2 ? "BitBtn16" : c.nivel == 3 ? "BitBtn17" : "BitBtn18");
    }
}

TEST_F(MvaEmpresa, ValiditiesAreSavedThroughTheConfirmationAndTheirDatesAreChecked) {
    registros::CadastroPagina* p = Pagina(0);
    p->BotaoAdiciona->click();
    EXPECT_EQ(p->RotuloOperacao->text(), QString::fromUtf8("INCLUSÃO"));
    Digita(p, "DATA_INICIO", "01/01/2017");
    Digita(p, "DESCRICAO", "2017");
    dialogos.answerYes();
    EXPECT_EQ(Salva(p), QString());
    // Unlike the levels below it, the validity names the operation in its confirmation. The
    // panel's caption, INCLUSÃO here, is the word that appears in the question.
    EXPECT_EQ(Perguntas(), QStringList{QString::fromUtf8("você está propondo uma INCLUSÃO. Confirma esta operação")});
    // The blank end date is stored as NULL and not as an empty or zero date, and the order number
    // that the panel was not given stays NULL. Yes/no columns come back from Linhas as the words
    // True and False.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DATA_INICIO, DATA_FIM IS NULL, NORDEM IS NULL FROM AUD_100MVA_VIGENCIA "
                                    "WHERE DESCRICAO = '2017'")),
              QStringList{"01/01/2017|True|True"});

    // A date the calendar refuses, and an end before the start, are named;
    // nothing is written and the panel stays open.
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* nomeado;
    };
    // The first date fails on its own, as February has no day 31. In the second case both dates
    // exist but the end, 31/05/2015, is one day before the start, 01/06/2015, and it is the end
    // that the error has to name.
    const Caso casos[] = {{"31/02/2015", "", "31/02/2015"}, {"01/06/2015", "31/05/2015", "31/05/2015"}};
    for (const Caso& c : casos) {
        Linha(janela->DBGrid44, 3);
        p->BotaoAltera->click();
        Digita(p, "DATA_INICIO", c.inicio);
        Digita(p, "DATA_FIM", c.fim);
        // A Yes stands ready, so that a confirmation, if it is reached, cannot be what stops the
        // save. The refusal must then come from the date check, whose text Salva returns.
        dialogos.answerYes();
        const QString erro = Salva(p);
        EXPECT_TRUE(erro.contains(QLatin1String(c.nomeado))) << erro.toStdString();
        EXPECT_TRUE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(Linhas(QStringLiteral("SELECT DATA_INICIO, DATA_FIM FROM AUD_100MVA_VIGENCIA WHERE CODIGO = 3")),
                  QStringList{"01/01/2015|31/12/2015"});
        // A refused save leaves the panel open with the typed dates, so it is given up here and
        // the next case starts again from the stored row.
        p->Desiste();
    }
}

TEST_F(MvaEmpresa, GuardsKeepRowsThatOthersHang) {
    // Items 13 and 14 each carry a single kind of dependent, an NCM row or a CEST row, so that
    // each reason number can be seen alone. Item 12 has a subitem, an NCM row and a CEST row at
    // once and reports reason 1, so the subitem is the one named first.
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (13, 9, 'SO NCM')");
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (32, 13, '2202')");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (14, 9, 'SO CEST')");
    Sql("INSERT INTO AUD_1032MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (33, 14, '0300200')");
    // A product of the register points at subitem 20 through COD_MVA. That makes the subitem
    // undeletable although nothing hangs under it in the MVA tables themselves.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_MVA) VALUES (40, 'AGUA 500ML', 20)");
    struct Caso {
        int nivel;
        int codigo;
        int motivo;
    };
    // The reason numbers belong to the level and have no meaning across levels: 2 stands for NCM
    // rows at item 13 but for a product using the margin at subitem 20. For validities, groups and
    // subgroups, 1 says that there are rows one level below.
    const Caso casos[] = {{0, 3, 1}, {1, 7, 1}, {2, 9, 1}, {3, 12, 1}, {3, 13, 2}, {3, 14, 3}, {4, 20, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.clear();
        Desce(c.nivel);
        registros::CadastroPagina* p = Pagina(c.nivel);
        Linha(p->Grade, c.codigo);
        p->BotaoExclui->click();
        // The guard acts on the click of the delete button, so the panel does not open at all and
        // no answer has to be queued. The count below then confirms that the row is still there.
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("este registro não pode ser excluido por motivo (") +
                                           QString::number(c.motivo) + QStringLiteral(")")});
        EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(kTabelas[c.nivel]) +
                         QStringLiteral(" WHERE CODIGO = ") + QString::number(c.codigo)),
                  QStringList{"1"});
    }
    // A group added between "Exclui" and "&Salva" keeps the validity too.
    dialogos.clear();
    // Validity 4 has no groups, so the first guard lets the panel open. The group inserted behind
    // it makes the guard run at the save decide: without that second look the validity would go
    // and leave group 50 without a parent. The refusal comes as a message, which is why Salva
    // still returns an empty text.
    Linha(janela->DBGrid44, 4);
    Pagina(0)->BotaoExclui->click();
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (50, 4, 'TARDIO')");
    dialogos.answerYes();
    EXPECT_EQ(Salva(Pagina(0)), QString());
    EXPECT_EQ(Mensagens(), QStringList{"registro não pode ser excluido por motivo 1"});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_100MVA_VIGENCIA WHERE CODIGO = 4")), QStringList{"1"});
}

TEST_F(MvaEmpresa, AlterAndDeleteWithoutARowSayTheListIsEmpty) {
    Linha(janela->DBGrid44, 4);
    DuploClique(janela->DBGrid44);  // validity 4 has no groups
    registros::CadastroPagina* p = Pagina(1);
    // A precondition, not the point of the test: if validity 4 had a group, the buttons below
    // would open the panel on it and the test would fail for a misleading reason.
    ASSERT_TRUE(p->GradeVazia());
    for (QPushButton* b : {p->BotaoAltera, p->BotaoExclui}) {
        dialogos.clear();
        b->click();
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(Mensagens(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    }
}

TEST_F(MvaEmpresa, SubitemMarginsAreTypedAmounts) {
    struct Caso {
        const char* mva;
        const char* gravado;  // empty: refused, nothing written
        const char* nomeado;
    };
    // The typed form takes a comma for decimals and a point for thousands, so "1.234,5" is stored
    // as 1234.5. "12.5" fits neither use of the point and is refused with the text quoted, instead
    // of being taken for 12.5 or 125. An empty box is told to be filled in rather than quoted.
    const Caso casos[] = {
        {"142,52", "142.52", ""}, {"40", "40", ""},          {"1.234,5", "1234.5", ""},
        {"12.5", "", "12.5"},     {"abc", "", "abc"},        {"", "", "INFORME O MVA DESTE SUBÍTEM"},
    };
    Desce(4);
    registros::CadastroPagina* p = Pagina(4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mva);
        Linha(janela->DBGrid24, 20);
        p->BotaoAltera->click();
        EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("Altera"));
        Digita(p, "MVA", c.mva);
        // An empty gravado marks a refusal, and it decides both what is queued and what is
        // checked: a Yes only for margins that get as far as the question.
        const bool aceito = *c.gravado != 0;
        if (aceito) dialogos.answerYes();
        const QString erro = Salva(p);
        if (aceito) {
            EXPECT_EQ(erro, QString());
            // The margin is compared as a whole number of hundredths, 142.52 becoming 14252 on
            // both sides, so that the comparison does not depend on how a floating value is
            // printed. qRound takes up the tiny difference that 142.52 * 100 may have in binary.
            EXPECT_EQ(Linhas(QStringLiteral("SELECT CAST(MVA * 100 AS INTEGER) FROM AUD_103MVA_SUBITENS WHERE CODIGO = 20")),
                      QStringList{QString::number(qRound(QString::fromLatin1(c.gravado).toDouble() * 100))});
        } else {
            EXPECT_TRUE(erro.contains(QString::fromUtf8(c.nomeado))) << erro.toStdString();
            EXPECT_TRUE(p->Painel->isVisibleTo(p));
            p->Desiste();
        }
    }
    // The margin is asked for before a deletion too, and a description before an insert.
    Linha(janela->DBGrid24, 20);
    // A deletion goes through the same field check as the other saves: emptying the margin in the
    // deletion panel is enough to stop it. No answer is queued, so the check has to come before
    // the question. In the insert that follows the margin is present and the missing description
    // is named instead. The final count of 1 covers both refusals.
    p->BotaoExclui->click();
    Digita(p, "MVA", "");
    EXPECT_TRUE(Salva(p).contains(QString::fromUtf8("INFORME O MVA DESTE SUBÍTEM")));
    p->Desiste();
    p->BotaoAdiciona->click();
    Digita(p, "MVA", "30");
    EXPECT_TRUE(Salva(p).contains(QString::fromUtf8("INFORME A DESCRIÇÃO DESTE SUBÍTEM")));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_103MVA_SUBITENS")), QStringList{"1"});
}

TEST_F(MvaEmpresa, AParentCodeTypedAfterUnlockingMustNameAnExistingParent) {
    Desce(2);
    registros::CadastroPagina* p = Pagina(2);
    struct Caso {
        const char* codigo;
        bool aceito;
    };
    // Three ways to name no group: digits without a row, digits with a letter, and nothing. The
    // accepted "8" has to be last, since it moves subgroup 9 out of the list of group 7 and the
    // selection at the top of the loop would not find it again.
    const Caso casos[] = {{"99", false}, {"7x", false}, {"", false}, {"8", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Linha(janela->DBGrid22, 9);
        p->BotaoAltera->click();
        // This button unlocks the parent's code, which the panel shows disabled. From here on the
        // code is free text, and the check at the save is what keeps a subgroup from hanging under
        // a group that does not exist.
        Clica("Button204");
        EXPECT_TRUE(p->Edit(QStringLiteral("CODGRUPO"))->isEnabled());
        Digita(p, "CODGRUPO", c.codigo);
        if (c.aceito) dialogos.answerYes();
        const QString erro = Salva(p);
        if (c.aceito) {
            EXPECT_EQ(erro, QString());
        } else {
            // The error names the field by its label and, where something was typed, quotes it.
            // The empty case has nothing to quote, so there only the label is looked for.
            EXPECT_TRUE(erro.contains(QString::fromUtf8("Código Grupo"))) << erro.toStdString();
            if (*c.codigo) EXPECT_TRUE(erro.contains(QLatin1String(c.codigo))) << erro.toStdString();
            p->Desiste();
        }
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CODGRUPO FROM AUD_102MVA_SUBGR WHERE CODIGO = 9")),
                  QStringList{c.aceito ? "8" : "7"});
    }
    // Moved under group 8, the subgroup leaves group 7's list.
    EXPECT_TRUE(p->GradeVazia());
}

TEST_F(MvaEmpresa, ThePanelWritesItsOwnRowWhenTheGridMovesMeanwhile) {
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (21, 12, 'Com Alíquota de 7%', 120)");
    Desce(4);
    registros::CadastroPagina* p = Pagina(4);
    Linha(janela->DBGrid24, 20);
    // The panel fixes its row when it opens. The grid is then moved to 21, yet the margin 99 must
    // go to row 20 while 21 keeps 120. A save that read the key from the grid's current row would
    // swap the two results.
    p->BotaoAltera->click();
    Linha(janela->DBGrid24, 21);
    Digita(p, "MVA", "99");
    dialogos.answerYes();
    EXPECT_EQ(Salva(p), QString());
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, MVA FROM AUD_103MVA_SUBITENS ORDER BY CODIGO")),
              (QStringList{"20|99", "21|120"}));
    // A deletion likewise removes the row the panel shows.
    Linha(janela->DBGrid24, 21);
    // The same trap for a deletion, the other way round: the panel holds row 21 and the grid
    // stands on 20, so 20 has to be the survivor.
    p->BotaoExclui->click();
    Linha(janela->DBGrid24, 20);
    dialogos.answerYes();
    EXPECT_EQ(Salva(p), QString());
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO FROM AUD_103MVA_SUBITENS")), QStringList{"20"});
}

TEST_F(MvaEmpresa, PassaTxtWritesTheValidityTreeLineByLine) {
    struct Caso {
        int vigencia;
        const char* ano;
        QStringList linhas;
    };
    // Each line starts with a four-digit kind of record, then the row's key and its parent's. The
    // tree is written branch by branch: all of group 7, down to its item's subitem, NCM and CEST
    // rows, comes before group 8, so "0002|8|3|DOCES|2" is last. NULL fields are empty between
    // bars, and the margin has a decimal comma.
    const Caso casos[] = {
        {3, "2015",
         {"0001|3|3|01/01/2015|31/12/2015|2015", "0002|7|3|BEBIDAS|1", "0003|9|7|AGUAS|1.1",
          "0004|12|9|AGUA MINERAL|1.1.1|2201", QString::fromUtf8("0005|20|12|Com Alíquota de 4%||142,52"),
          "0006|30|12|2201||", "0007|31|12|0300100||", "0002|8|3|DOCES|2"}},
        {4, "2016", {"0001|4|4|01/01/2016||VAZIA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vigencia);
        dialogos.clear();
        const QString arquivo = pasta.file(QStringLiteral("vigencia%1.TXT").arg(c.vigencia));
        Linha(janela->DBGrid44, c.vigencia);
        dialogos.answerSaveFile(arquivo);
        // The answer to the offer to open the exported file. A Yes would go on to show it, which
        // has no part in this check.
        dialogos.answerNo();
        Clica("Button81");
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        ASSERT_FALSE(dialogos.shown().isEmpty());
        // The suggested name ends in the year of the start date. Validity 3 alone would not prove
        // it, since its description is 2015 as well, but validity 4 is described VAZIA and has no
        // end date, and still gives "_2016.TXT".
        EXPECT_TRUE(dialogos.shown()[0].defaultName.endsWith(QStringLiteral("_") + QLatin1String(c.ano) +
                                                             QStringLiteral(".TXT")))
            << dialogos.shown()[0].defaultName.toStdString();
        EXPECT_EQ(Perguntas(), QStringList{QString::fromUtf8("registros exportados. Quer vê-los")});
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray esperado;
        // The file is compared byte for byte, so the encoding counts as well as the text: the "í"
        // of Alíquota is a single byte in Cp1252 and would be two in UTF-8. Each line, the last
        // included, ends in CR LF.
        for (const QString& l : c.linhas) esperado += text::Cp1252::encode(l) + "\r\n";
        EXPECT_EQ(f.readAll(), esperado);
        // The folder is remembered for the next export.
        EXPECT_EQ(LeDirSalvaMvaEmp(), QFileInfo(arquivo).absolutePath());
    }
}

TEST_F(MvaEmpresa, ObtemTxtReadsTheValidityFileBackUnderNewKeys) {
    const QString arquivo = pasta.file(QStringLiteral("vigencia3.TXT"));
    Linha(janela->DBGrid44, 3);
    // The file to read is made by the export of the same window, so the two sides are checked
    // against each other: a change to the layout on one side alone breaks this test.
    dialogos.answerSaveFile(arquivo).answerNo();
    Clica("Button81");
    dialogos.clear();
    // The validity is in the company's tables already: named, and Yes to a second copy.
    dialogos.answerOpenFile(arquivo).answerYes();
    Clica("Button192");
    EXPECT_EQ(dialogos.questions(),
              QStringList{QString::fromUtf8("o banco de dados já tem:\nvigência 3 (2015, de 01/01/2015 a 31/12/2015), igual à "
                                            "da linha 1\n\nimporta outra cópia com todos os seus registros?")});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), (QStringList{QString::fromUtf8("operação bem sucedida"), QString::fromUtf8("concluído")}));
    // The new key depends on the generator, so the copy is found as the one validity that is
    // neither 3 nor 4. Exactly one is asserted before first() is used, which an empty list does
    // not allow.
    const QStringList novas = Linhas("SELECT CODIGO FROM AUD_100MVA_VIGENCIA WHERE CODIGO NOT IN (3, 4)");
    ASSERT_EQ(novas.size(), 1);
    const QString nova = novas.first();
    // The tail shared by the queries below. It climbs from an item, under the alias I, to its
    // subgroup and its group and keeps what lies under the new validity. Each query that uses it
    // has to name AUD_103MVA_ITENS as I. A row of the file still tied to an old parent key would
    // drop out of the result.
    const QString sob = QStringLiteral(" JOIN AUD_102MVA_SUBGR S ON S.CODIGO = I.CODSUBGRUPO JOIN AUD_101MVA_GR G ON "
                                       "G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = ") + nova;
    EXPECT_EQ(Linhas("SELECT DATA_INICIO, DATA_FIM, DESCRICAO FROM AUD_100MVA_VIGENCIA WHERE CODIGO = " + nova),
              QStringList{"01/01/2015|31/12/2015|2015"});
    EXPECT_EQ(Linhas("SELECT DESCRICAO, ITEM_ANEXO1 FROM AUD_101MVA_GR WHERE CODVIGENCIA = " + nova + " ORDER BY CODIGO"),
              (QStringList{"BEBIDAS|1", "DOCES|2"}));
    EXPECT_EQ(Linhas("SELECT S.DESCRICAO, I.DESCRICAO, I.NCM_ANEXO1 FROM AUD_103MVA_ITENS I" + sob),
              QStringList{"AGUAS|AGUA MINERAL|2201"});
    EXPECT_EQ(Linhas("SELECT U.DESCRICAO, U.MVA FROM AUD_103MVA_SUBITENS U JOIN AUD_103MVA_ITENS I ON I.CODIGO = "
                     "U.CODITEM" + sob),
              QStringList{QString::fromUtf8("Com Alíquota de 4%|142,52")});
    EXPECT_EQ(Linhas("SELECT N.NCM FROM AUD_1031MVA_IT_NCM N JOIN AUD_103MVA_ITENS I ON I.CODIGO = N.CODITEM" + sob),
              QStringList{"2201"});
    EXPECT_EQ(Linhas("SELECT C.CEST FROM AUD_1032MVA_IT_CEST C JOIN AUD_103MVA_ITENS I ON I.CODIGO = C.CODITEM" + sob),
              QStringList{"0300100"});
    // The list shows the new validity.
    EXPECT_EQ(Grade(janela->DBGrid44, {"CODIGO"}).size(), 3);
}

// ------------------------------------------------------- the list files

namespace {

// Writes a list file as the exports do, in Cp1252 with CR LF after every line, the last one too,
// so files written here do not set off the warning about a cut last line. Cases that need an odd
// ending write their bytes themselves. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void Grava(const QString& arquivo, const QStringList& linhas) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& l : linhas) f.write(text::Cp1252::encode(l) + "\r\n");
}

}  // namespace

TEST_F(MvaEmpresa, GroupsExportedFromOneValidityComeBackUnderAnotherWithNewKeys) {
    // Group 6 has the lowest key but the highest annex item, so key order and annex order differ.
    // It is inserted before Desce so that the groups list already holds it when the export runs.
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (6, 3, 'CARNES', '3')");
    Desce(1);
    const QString arquivo = pasta.file(QStringLiteral("grupos.csv"));
    dialogos.answerSaveFile(arquivo);
    dialogos.answerNo();  // the export's offer to open the file
    Clica("Button215");
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    Clica("BitBtn15");
    // The file was exported from validity 3, but the import runs with the groups page open on
    // validity 4. The rows have to take their parent from the open page and not from the file.
    Linha(janela->DBGrid44, 4);
    DuploClique(janela->DBGrid44);
    dialogos.clear();
    dialogos.answerOpenFile(arquivo);
    dialogos.answerYes();
    Clica("Button214");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), QStringList{"Operação concluída. Importado 3 registros"});
    // Leaving out 6, 7 and 8 proves that the copies were given keys of their own. The originals
    // stay under validity 3.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCRICAO, ITEM_ANEXO1 FROM AUD_101MVA_GR WHERE CODVIGENCIA = 4 "
                                    "AND CODIGO NOT IN (6, 7, 8) ORDER BY ITEM_ANEXO1")),
              (QStringList{"BEBIDAS|1", "DOCES|2", "CARNES|3"}));
    EXPECT_EQ(Grade(janela->DBGrid21, {QStringLiteral("DESCRICAO")}).size(), 3);
}

TEST_F(MvaEmpresa, TheItemsFileReadsBackWithItsHeaderSkipped) {
    Desce(3);
    const QString arquivo = pasta.file(QStringLiteral("itens.csv"));
    dialogos.answerSaveFile(arquivo);
    dialogos.answerNo();
    Clica("Button210");
    // The separator box has to match the file, and the export wrote ';'. In the bad-line test the
    // box is left as it opens and the same import reads lines parted by '|'.
    janela->ComboBox6->setCurrentIndex(1);  // ';'
    dialogos.clear();
    dialogos.answerOpenFile(arquivo);
    dialogos.answerYes();
    Clica("Button209");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // One record for a file of two lines: the header is recognised and not counted, nor refused as
    // an item without a valid code.
    EXPECT_EQ(Mensagens(), QStringList{"Operação concluída. Importado 1 registros"});
    // The copy has the description and annex item; its NCM list stays empty.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1 IS NULL FROM AUD_103MVA_ITENS "
                                    "WHERE CODSUBGRUPO = 9 ORDER BY 3")),
              (QStringList{"AGUA MINERAL|1.1.1|False", "AGUA MINERAL|1.1.1|True"}));
    // The folder of the file is remembered for the next items import.
    EXPECT_EQ(LeDirObtemMvaEmp(), QFileInfo(arquivo).absolutePath());
}

TEST_F(MvaEmpresa, AListFileWithABadLineWritesNothingAndNamesTheLine) {
    struct Caso {
        int nivel;             // 2 subgroups, 3 items ('|'), 4 subitems
        const char* botao;
        QStringList linhas;
        const char* nomeado;
    };
    const Caso casos[] = {
        {2, "Button213", {"CODIGO;CODGRUPO;DESCRICAO;ITEM_ANEXO1", "1;7;SUCOS;1.2", "2;7;REFRIGERANTES"}, "linha 3"},
        {3, "Button209", {"1|9|GASEIFICADA|1.1.2", "2|9"}, "linha 2"},
        {4, "Button208", {"CODIGO;CODITEM;DESCRICAO;ITEM_ANEXO1;MVA", "1;12;Com 7%;;120", "2;12;Com 12%;;12.5"},
         "12.5"},
        {4, "Button208", {"CODIGO;CODITEM;DESCRICAO;ITEM_ANEXO1;MVA", "1;12;;;120"}, "linha 2"},
    };
    const char* const tabelas[] = {"", "", "AUD_102MVA_SUBGR", "AUD_103MVA_ITENS", "AUD_103MVA_SUBITENS"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        // The count is taken before the import because the bad line follows a good one in three of
        // the four files. An unchanged count then shows that the good line was not kept either.
        const QString antes = Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabelas[c.nivel]))[0];
        const QString arquivo = pasta.file(QStringLiteral("ruim.csv"));
        Grava(arquivo, c.linhas);
        Desce(c.nivel);
        dialogos.clear();
        dialogos.answerOpenFile(arquivo);
        dialogos.answerYes();
        Clica(c.botao);
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].contains(QLatin1String(c.nomeado))) << Erros()[0].toStdString();
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabelas[c.nivel]))[0], antes);
        Clica(c.nivel == 2 ? "BitBtn16" : c.nivel == 3 ? "BitBtn17" : "BitBtn18");
    }
}

// The subgroup list and the reuse-set file: a last line without its end (LF
// or CR LF ends before it) is stored as the others and named in the closing
// word when its form tells it whole, left out and named when it does not (an
// empty last margin, one short of its places); a NUL in a list line refuses
// the file, naming the line.
TEST_F(MvaEmpresa, ACutLastLineIsStoredAndNamedAndANulInAListWritesNothing) {
    const QString cortada = QString::fromUtf8("\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado");
    const QString deFora = QString::fromUtf8("; a linha ficou de fora, as anteriores foram lidas");
    const QString arquivo = pasta.file(QStringLiteral("cortado.csv"));
    struct Caso {
        const char* nome;
        bool lista;  // else the reuse sets
        QByteArray bytes;
        QString mensagem;  // empty: refused, erro named
        QString erro;
        int novas;
    };
    const QByteArray cabecalho = "CODIGO;CODGRUPO;DESCRICAO;ITEM_ANEXO1";
    // For a last line without its end, the reuse sets decide by decimals. "12,0000" has its four
    // places, so the line is whole and stored, 2 new rows. "12,2" may have lost digits, so the
    // line is left out, 1 new row. A subgroup's last field is plain text and is stored with a
    // warning. In the NUL case "1;7;SU" takes six bytes, so the NUL is at position 7.
    const Caso casos[] = {
        {"subgroups, LF ends, the last cut", true, cabecalho + "\n1;7;SUCOS;1.2",
         QString::fromUtf8("Operação concluída. Importado 1 registros") + cortada, {}, 1},
        {"subgroups, CR LF ends, the last cut", true, cabecalho + "\r\n1;7;SUCOS;1.2",
         QString::fromUtf8("Operação concluída. Importado 1 registros") + cortada, {}, 1},
        {"subgroups, a NUL in a description", true, cabecalho + "\r\n1;7;SU" + QByteArray(1, '\0') + "COS;1.2\r\n", {},
         "arquivo " + arquivo + QString::fromUtf8(" recusado, nenhum registro foi importado:\nlinha 2: byte NUL na posição 7"),
         0},
        {"reuse sets, LF ends, the last whole", false, "1|7|40|30|20\n2|7|40,5|35|12,0000",
         QString::fromUtf8("Operação concluída.") + cortada, {}, 2},
        {"reuse sets, CR LF ends, the last whole", false, "1|7|40|30|20\r\n2|7|40,5|35|12,0000",
         QString::fromUtf8("Operação concluída.") + cortada, {}, 2},
        {"reuse sets, the last margin empty", false, "1|7|40|30|20\r\n2|7|40,5|35|",
         QString::fromUtf8("Operação concluída.\nlinha 2: campo 5 (COM_12_PERC): vazio, último da linha: a linha pode "
                           "estar incompleta") +
             cortada + deFora,
         {}, 1},
        // The export writes every separator: a line short of one is a line
        // cut, its last margin lost, and nothing is stored.
        {"reuse sets, a line of four fields", false, "1|7|40|30|20\r\n2|7|40,5|3\r\n", {},
         "arquivo " + arquivo + QString::fromUtf8(" recusado, nada foi gravado:\nlinha 2: 4 campo(s), o leiaute pede 5"), 0},
        {"reuse sets, the last margin cut in its places", false, "1|7|40|30|20\r\n2|7|40,5|35|12,2",
         QString::fromUtf8("Operação concluída.\nlinha 2: campo 5 (COM_12_PERC): '12,2', último da linha, sem as 4 "
                           "casas decimais: pode estar incompleto") +
             cortada + deFora,
         {}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString tabela = c.lista ? QStringLiteral("AUD_102MVA_SUBGR") : QStringLiteral("AUD_106MVA_CONJUNTO");
        const int antes = Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela)[0].toInt();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closed before the import, so that the buffered bytes are on disk when the window opens
        // the same file.
        f.close();
        // The two kinds are imported from different pages: the subgroups under group 7, reached by
        // walking down, the reuse sets from their own page, opened directly with validity 3.
        if (c.lista) Desce(2);
        else janela->AbreConjuntosMva(3, QString());
        dialogos.clear();
        dialogos.answerOpenFile(arquivo).answerYes();
        Clica(c.lista ? "Button213" : "Button238");
        if (c.erro.isEmpty()) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
            EXPECT_EQ(Mensagens().join("|").toStdString(), c.mensagem.toStdString());
        } else {
            EXPECT_EQ(Erros().join("|").toStdString(), c.erro.toStdString());
            EXPECT_TRUE(Mensagens().isEmpty());
        }
        // Counted as a difference, because rows of the earlier cases stay in both tables: the
        // first subgroup case adds 1, the second 1 more, and the refused NUL file none.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela)[0].toInt(), antes + c.novas);
        if (c.lista) Clica("BitBtn16");
    }
    // Two rows, one for each accepted subgroup file. The NUL file carried a description that would
    // read SUCOS without its NUL, so a third row here would mean that the byte had been dropped in
    // silence.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCRICAO, ITEM_ANEXO1 FROM AUD_102MVA_SUBGR WHERE DESCRICAO = 'SUCOS'")),
              (QStringList{"SUCOS|1.2", "SUCOS|1.2"}));
}

// The subitems' margin, a floating column, is read in as many places as it
// is written; closing a last line without its end nothing tells it whole:
// that line is left out and named, the lines before it stored.
TEST_F(MvaEmpresa, ASubitemMarginCutAtTheEndOfTheFileIsRefusedNamingItsLineAndField) {
    const QString arquivo = pasta.file(QStringLiteral("subitens.csv"));
    const QByteArray cabecalho = "CODIGO;CODITEM;DESCRICAO;ITEM_ANEXO1;MVA\r\n1;12;Com 4%;;40,5\r\n";
    // Margins are read back in hundred-thousandths so that five decimals can be compared as whole
    // numbers: 142,5 gives 14250000 and 33,33333 gives 3333333. With four places the second would
    // end in 0 and the lost digit would show. The LIKE picks the last line's row and leaves out
    // "Com 4%".
    const QString mvas = QStringLiteral("SELECT CAST(MVA * 100000 AS BIGINT) FROM AUD_103MVA_SUBITENS WHERE DESCRICAO LIKE 'Cort%' "
                                        "ORDER BY 1");
    const QString deixada = QStringLiteral("\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado; a "
                                           "linha ficou de fora, as anteriores foram lidas");
    // Here even "142,5200" is not enough to prove a last line whole, because the margin is a
    // floating column with no fixed number of places: more digits could have followed. With a line
    // end "142,5" is accepted, and so is the line with a sixth field after its margin.
    struct Caso {
        const char* nome;
        QByteArray ultima;
        QString aviso;         // what the closing words say after the count
        QStringList gravados;  // the margins of "Cort..." rows, in hundred-thousandths
    } casos[] = {
        {"cut in its places", "2;12;Cortado;;142,5",
         "\nlinha 3: campo 5 (MVA): '142,5', número último da linha: pode estar incompleto" + deixada, {}},
        {"with its end", "2;12;Cortado;;142,5\r\n", {}, {"14250000"}},
        {"five places with its end", "2;12;Cortado;;33,33333;mais\r\n", {}, {"3333333"}},
        {"all its places, no end", "2;12;Cortado;;142,5200",
         "\nlinha 3: campo 5 (MVA): '142,5200', número último da linha: pode estar incompleto" + deixada, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cabecalho + c.ultima);
        f.close();
        Desce(4);
        dialogos.clear();
        dialogos.answerOpenFile(arquivo).answerYes();
        Clica("Button208");
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The first data line is good in each case and accounts for the 1; the cut line adds to
        // the count only when it was stored. The warnings are joined to the same message, so the
        // import counts as done, not as failed.
        EXPECT_EQ(Mensagens().value(0), QString::fromUtf8("Operação concluída. Importado %1 registros").arg(1 + c.gravados.size()) +
                                            c.aviso);
        EXPECT_EQ(Linhas(mvas), c.gravados);
        // Removes what this case stored, so that the next query sees its own row alone. The "Com
        // 4%" rows pile up from pass to pass, but neither the count in the message nor the query
        // looks at them.
        Sql("DELETE FROM AUD_103MVA_SUBITENS WHERE DESCRICAO LIKE 'Cort%'");
        Clica("BitBtn18");
    }
}

TEST_F(MvaEmpresa, SelectedItemsMoveToAnotherSubgroupAllOrNone) {
    // A separate subgroup holds the 2,000 items to be moved, 1001 to 3000, while item 12 stays
    // alone in subgroup 9. The block runs on the server, so the rows are made with a single
    // statement from here.
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (10, 7, 'LOTE')");
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1001; BEGIN WHILE (I <= 3000) DO BEGIN "
        "INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (:I, 10, 'ITEM ' || :I); "
        "I = I + 1; END END");
    Sql("CREATE EXCEPTION ITEM_PRESO 'item preso'");
    // The trigger refuses just one move, that of item 3000, the highest key, into subgroup 9. The
    // failure thus comes when many items may have been updated already, and only a rollback of the
    // whole move brings the count back to 1.
    Sql("CREATE TRIGGER PRENDE_ITEM FOR AUD_103MVA_ITENS BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 3000 AND NEW.CODSUBGRUPO = 9) THEN EXCEPTION ITEM_PRESO; END");
    Linha(janela->DBGrid44, 3);
    DuploClique(janela->DBGrid44);
    Linha(janela->DBGrid21, 7);
    DuploClique(janela->DBGrid21);
    Linha(janela->DBGrid22, 10);
    DuploClique(janela->DBGrid22);
    QStringList todos;
    for (int i = 1001; i <= 3000; ++i) todos << QString::number(i);
    // The selection is made anew before each attempt, so an attempt does not depend on what the
    // previous one left marked in the grid.
    const auto marca = [&] { Marca(janela->DBGrid23, "CODIGO", todos); };
    // Starts at 1, for item 12, which was in subgroup 9 from the beginning. A full move therefore
    // ends at 2001 and not at 2000.
    const auto emNove = [&] {
        return Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_103MVA_ITENS WHERE CODSUBGRUPO = 9"))[0];
    };

    // A subgroup code that names no subgroup, or none at all, is refused.
    for (const char* codigo : {"77", ""}) {
        dialogos.clear();
        marca();
        janela->Edit198->setText(QLatin1String(codigo));
        Clica("Button224");
        EXPECT_EQ(Mensagens(), QStringList{*codigo ? QStringLiteral("Cod. Novo Subgrupo 77 não existe")
                                                   : QStringLiteral("indique o novo codigo de subgrupo")});
    }
    // The last block fails: nothing moved.
    dialogos.clear();
    marca();
    janela->Edit198->setText(QStringLiteral("9"));
    dialogos.answerYes();
    Clica("Button224");
    ASSERT_EQ(Erros().size(), 1) << Mensagens().join(" | ").toStdString() << emNove().toStdString();
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("item preso"))) << Erros()[0].toStdString();
    EXPECT_EQ(emNove(), QStringLiteral("1"));
    // No moves nothing and says nothing.
    dialogos.clear();
    marca();
    dialogos.answerNo();
    Clica("Button224");
    // The question shows the statement about to be run, so its start tells which table and which
    // subgroup the Yes would change.
    EXPECT_TRUE(Perguntas().value(0).startsWith(QStringLiteral("UPDATE AUD_103MVA_ITENS SET CODSUBGRUPO = 9")));
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(emNove(), QStringLiteral("1"));
    // Without the trigger all 2,000 move together.
    Sql("DROP TRIGGER PRENDE_ITEM");
    dialogos.clear();
    marca();
    dialogos.answerYes();
    Clica("Button224");
    EXPECT_EQ(Mensagens(), QStringList{"concluído"});
    EXPECT_EQ(emNove(), QStringLiteral("2001"));
}

TEST_F(MvaEmpresa, TheFirstThreeSubitemsBecomeAReuseSet) {
    // With subitem 20 the item now has two subitems, one short of the three a set holds, so the
    // test also shows what becomes of the missing third margin: the row is written with
    // COM_12_PERC NULL.
    Sql(QString::fromUtf8("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) "
                          "VALUES (21, 12, 'Com Alíquota de 7%', 120.5)"));
    Sql("DELETE FROM AUD_106MVA_CONJUNTO");
    Desce(4);
    Clica("Button222");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), QStringList{"gravado"});
    // The margins are taken in hundredths, 142.52 as 14252 and 120.5 as 12050, and the set carries
    // the code of the item it came from, 12.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COD_ITEM, CAST(COM_4_PERC * 100 AS INTEGER), "
                                    "CAST(COM_7_PERC * 100 AS INTEGER), COM_12_PERC IS NULL FROM AUD_106MVA_CONJUNTO")),
              QStringList{"12|14252|12050|True"});
    // An item without subitems writes no set.
    Clica("BitBtn18");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (13, 9, 'VAZIO')");
    // The items list was filled before item 13 was inserted by SQL, so it has to be refreshed
    // before the row can be selected.
    janela->AtualizaItensMva(QString());
    Linha(janela->DBGrid23, 13);
    DuploClique(janela->DBGrid23);
    dialogos.clear();
    Clica("Button222");
    EXPECT_EQ(Mensagens(), QStringList{"nenhum subítem para gravar como conjunto de reuso"});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_106MVA_CONJUNTO")), QStringList{"1"});
}

TEST_F(MvaEmpresa, TheValidityPageOpensTheListsOfEverySubitemAndItemAndTheOtherTabsWait) {
    // The two lists are shown modally; what is chosen there is not used.
    QStringList abertas;
    // Each of the other windows has its modal loop replaced by a note of its name and a rejection.
    // Otherwise the click would wait for a user. The list of names then shows which windows
    // opened, and in what order.
    JanelaSobDemanda(FrConsultas4).MostraModal = [&] {
        abertas << QStringLiteral("FrConsultas4");
        return int(QDialog::Rejected);
    };
    JanelaConsultas2().MostraModal = [&] {
        abertas << QStringLiteral("FrConsultas2");
        return int(QDialog::Rejected);
    };
    // The groups' "&Consulta": the query window's list of every subitem,
    // with no entry date in its header.
    TFrConsultas& consultas = FrConsultasJanela();
    // The label is noted at the moment the window would be shown, since that is when the user
    // would read it. The text ends right after the colon, which is the proof that no entry date
    // was passed.
    consultas.MostraModal = [&] {
        abertas << QStringLiteral("FrConsultas ") + consultas.LabelDataMva->text();
        return int(QDialog::Rejected);
    };
    Clica("Button231");
    Clica("Button232");
    Clica("Button57");
    EXPECT_EQ(abertas, (QStringList{"FrConsultas4", "FrConsultas2", "FrConsultas data de entrada confirmada: "}));
    Clica("Button245");
    Clica("Button246");
    EXPECT_EQ(Mensagens(), (QStringList{"rotina em elaboração", "rotina em elaboração"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    for (const char* nome : {"Button220"}) {
        auto* b = janela->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_FALSE(b->isEnabled()) << nome;
    }
    // These windows are held by global pointers and outlive the test, but their MostraModal
    // functions hold references to locals of this test. Deleting them and clearing the pointers
    // keeps a later test from calling into a list that no longer exists, and lets it create the
    // windows afresh.
    delete FrConsultas4;
    FrConsultas4 = nullptr;
    delete FrConsultas2;
    FrConsultas2 = nullptr;
    delete FrConsultas;
    FrConsultas = nullptr;
}

// ------------------------------------------------------- the seed lines

TEST_F(MvaEmpresa, SeedLinesWriteOneInsertOfTheProgramsSourcePerRow) {
    // The doubled apostrophe in SQL stores a single one, D'Água. The seed line has to double it
    // again, because its text is itself an SQL literal.
    Sql(QString::fromUtf8("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (5, 3, 'D''Água', '9')"));
    Sql("UPDATE AUD_103MVA_SUBITENS SET MVA = 126.89 WHERE CODIGO = 20");
    // An empty description, not a NULL one: the seed line writes it as NULL all the same. The
    // margin 140 is written without decimals, next to 126.89 with a point, as SQL and not the
    // screen needs it.
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (21, 12, '', '1.1.1', 140)");
    Linha(janela->DBGrid44, 3);
    DuploClique(janela->DBGrid44);
    Clica("Button44");
    EXPECT_EQ(janela->findChild<ui::PageControl*>("PageControlTab5")->ActivePage(), janela->TabSheet5_6);
    // The common start of each line, a C++ call with its indentation, since the file is meant to
    // be source text. The lines carry just the key, parent and text columns, plus the margin for
    // subitems: annex items that exist in the tables do not appear.
    const QString e = QStringLiteral("        dmarquivos->EnviaComandoDb( \"INSERT INTO ");
    struct Caso {
        const char* botao;
        const char* arquivo;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"Button38", "RegsMvaGrupos.txt",
         {e + QString::fromUtf8("AUD_101MVA_GR ( CODIGO, DESCRICAO ) VALUES ( 5,'D''Água' ); \" );"),
          e + "AUD_101MVA_GR ( CODIGO, DESCRICAO ) VALUES ( 7,'BEBIDAS' ); \" );",
          e + "AUD_101MVA_GR ( CODIGO, DESCRICAO ) VALUES ( 8,'DOCES' ); \" );"}},
        {"Button39", "RegsMvaSubGrupos.txt",
         {e + "AUD_102MVA_SUBGR ( CODIGO, CODGRUPO, DESCRICAO ) VALUES ( 9,7,'AGUAS' ); \" );"}},
        {"Button37", "RegsMvaItens.txt",
         {e + "AUD_103MVA_ITENS ( CODIGO, CODSUBGRUPO, DESCRICAO ) VALUES ( 12,9,'AGUA MINERAL' ); \" );"}},
        {"Button36", "RegsMvaSubItens.txt",
         {e + QString::fromUtf8("AUD_103MVA_SUBITENS ( CODIGO, CODITEM, DESCRICAO, MVA ) VALUES ( 20,12,'Com Alíquota de "
                                "4%',126.89 ); \" );"),
          e + "AUD_103MVA_SUBITENS ( CODIGO, CODITEM, DESCRICAO, MVA ) VALUES ( 21,12,NULL,140 ); \" );"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        dialogos.clear();
        const QString arquivo = pasta.file(QLatin1String(c.arquivo));
        dialogos.answerSaveFile(arquivo);
        Clica(c.botao);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        ASSERT_FALSE(dialogos.shown().isEmpty());
        EXPECT_EQ(dialogos.shown()[0].defaultName, QLatin1String(c.arquivo));
        // The dialog starts in a folder under the program's own one, while the test saves
        // elsewhere. Names are compared through QDir so that a difference in separators or a
        // trailing slash does not matter.
        EXPECT_EQ(QDir(dialogos.shown()[0].folder), QDir(programa.file("PreencheTabelas")));
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("operação concluída")});
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray esperado;
        for (const QString& l : c.linhas) esperado += text::Cp1252::encode(l) + "\r\n";
        EXPECT_EQ(f.readAll(), esperado);
    }

    // An empty table: an empty file, written again over the older one.
    Sql("DELETE FROM AUD_103MVA_SUBITENS");
    dialogos.clear();
    // The same path as the subitems file written in the loop, which was not empty. Size 0 shows
    // that an export replaces the earlier file even when there is no row to write.
    dialogos.answerSaveFile(pasta.file("RegsMvaSubItens.txt"));
    Clica("Button36");
    EXPECT_EQ(QFileInfo(pasta.file("RegsMvaSubItens.txt")).size(), 0);
    EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("operação concluída")});

    // The groups import only says that the groups are there; the other
    // imports are not offered. "&Retornar" goes back to the validities.
    dialogos.clear();
    Clica("Button40");
    EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("tabela de grupos mva já contem registros")});
    for (const char* t : {"AUD_1032MVA_IT_CEST", "AUD_1031MVA_IT_NCM", "AUD_103MVA_ITENS", "AUD_102MVA_SUBGR",
                          "AUD_101MVA_GR"})
        Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    dialogos.clear();
    Clica("Button40");
    EXPECT_TRUE(Mensagens().isEmpty());
    for (const char* nome : {"Button41", "Button42", "Button43"})
        EXPECT_FALSE(janela->findChild<QPushButton*>(QLatin1String(nome))->isEnabled()) << nome;
    // Esc takes the place of the return button: it goes back one page, to the validities, and a
    // result still 0 shows that it did not close the window.
    Esc();
    EXPECT_EQ(janela->findChild<ui::PageControl*>("PageControlTab5")->ActivePage()->objectName(), "TabSheet5_1");
    EXPECT_EQ(janela->result(), 0);
}

// ----------------------------------------- standard subitems and reuse sets

TEST_F(MvaEmpresa, GeraSqlGivesTheItemItsThreeSubitemsOrNoneAtAll) {
    // The next subitem key becomes 31, so the three rows can be named as 31, 32 and 33 in the
    // expected list.
    Sql("SET GENERATOR GEN_AUD_103MVA_SUBITENS TO 30");
    Desce(3);
    struct Caso {
        const char* nome;
        const char* m4;
        const char* m7;
        const char* m12;
        const char* recusa;  // nullptr: written
    };
    // The two refusals come first, while subitem 20 is still the only row. In both the 4 % margin
    // is good and a later one is not, so the unchanged table shows that the first subitem is not
    // written before all three margins have been checked.
    const Caso casos[] = {
        {"a margin with a decimal point", "142,52", "12.5", "126,89", "VALOR INVÁLIDO no campo Com Alíquota de 7%: '12.5'"},
        {"an empty 7 % margin", "142,52", "", "126,89", "informe a margem de Com Alíquota de 7%"},
        {"three typed margins", "142,52", "139,78", "126,89", nullptr},
    };
    const QString subitens =
        "SELECT CODIGO, DESCRICAO, CODITEM, ITEM_ANEXO1, MVA FROM AUD_103MVA_SUBITENS ORDER BY CODIGO";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Linha(janela->DBGrid23, 12);
        Clica("Button217");
        EXPECT_EQ(janela->findChild<ui::PageControl*>("PageControlTab5")->ActivePage(), janela->TabSheet5_7);
        QStringList dados;
        for (QLabel* l : janela->DadosItemPadrao) dados << l->text();
        EXPECT_EQ(dados, (QStringList{"1.1.1", "12", "AGUA MINERAL", "2201"}));
        // The item's structure, one level a row.
        const char* const niveis[4] = {"2015", "BEBIDAS", "AGUAS", "AGUA MINERAL"};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(janela->StringGrid1->item(i, 1)->text().contains(niveis[i]))
                << janela->StringGrid1->item(i, 1)->text().toStdString();
        janela->Edit194->setText(c.m4);
        janela->Edit195->setText(c.m7);
        janela->Edit196->setText(c.m12);
        // Cleared after the page was opened and filled, so that the errors counted below belong to
        // the button that generates the subitems.
        dialogos.clear();
        Clica("Button218");
        if (c.recusa) {
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros()[0].contains(QString::fromUtf8(c.recusa))) << Erros()[0].toStdString();
            EXPECT_EQ(Linhas(subitens), QStringList{QString::fromUtf8("20|Com Alíquota de 4%|12||142,52")});
            continue;
        }
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The new subitems take the annex item from their item, 1.1.1, where the old subitem 20
        // has none. The 4 % description now occurs twice: the existing subitem is neither replaced
        // nor a reason to refuse.
        EXPECT_EQ(Linhas(subitens), (QStringList{QString::fromUtf8("20|Com Alíquota de 4%|12||142,52"),
                                                 QString::fromUtf8("31|Com Alíquota de 4%|12|1.1.1|142,52"),
                                                 QString::fromUtf8("32|Com Alíquota de 7%|12|1.1.1|139,78"),
                                                 QString::fromUtf8("33|Com Alíquota de 12%|12|1.1.1|126,89")}));
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet5_5"));
        EXPECT_EQ(Grade(janela->DBGrid24, {"CODIGO"}).size(), 4);
    }
}

TEST_F(MvaEmpresa, ReuseSetsTravelThroughTheirFileAndFillTheThreeMargins) {
    Sql("DELETE FROM AUD_106MVA_CONJUNTO");
    Sql("INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (1, 7, 40, 30, 20)");
    // The missing 12 % margin exercises the empty last field. It is exported as "2|7|40,5|35|"
    // and, as that line has its end, is read back as NULL and not taken for a cut line.
    Sql("INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) "
        "VALUES (2, 7, 40.5, 35, NULL)");
    Sql("SET GENERATOR GEN_AUD_106MVA_CONJUNTO TO 10");
    const QString conjuntos = "SELECT CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC FROM AUD_106MVA_CONJUNTO "
                              "ORDER BY CODIGO";
    // The remembered folder is set first so that the save dialog can be seen to start from it. The
    // file is then saved in a subfolder, which makes the folder remembered afterwards differ from
    // this one and proves that it was updated.
    GravaDirObtemConjMva(pasta.path());
    janela->AbreConjuntosMva(3, QString());
    const QString arquivo = pasta.file("conjuntos/EXPORTA_CONJUNTO_MVA.CSV");
    QDir().mkpath(QFileInfo(arquivo).path());
    dialogos.answerSaveFile(arquivo).answerNo();
    Clica("Button237");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.shown().value(0).defaultName, "EXPORTA_CONJUNTO_MVA.CSV");
    EXPECT_EQ(QDir(dialogos.shown().value(0).folder), QDir(pasta.path()));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1|7|40|30|20\r\n2|7|40,5|35|\r\n"));
    f.close();
    EXPECT_EQ(QDir(LeDirObtemConjMva()), QDir(QFileInfo(arquivo).path()));

    // Read back: two more sets with new keys and the same values.
    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes();
    Clica("Button238");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8("Operação concluída.")});
    // The file's own keys, 1 and 2, are dropped for 11 and 12 from the generator, while the item
    // code 7 is kept as it is.
    EXPECT_EQ(Linhas(conjuntos), (QStringList{"1|7|40|30|20", "2|7|40,5|35|", "11|7|40|30|20", "12|7|40,5|35|"}));

    // A bad line refuses the file.
    const QString ruim = pasta.file("ruim.CSV");
    {
        QFile r(ruim);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        // The first line is good and the second has a margin with a point. The count stays at 4,
        // so the good line was not stored either.
        r.write("5|7|40|30|20\r\n6|7|12.5|30|20\r\n");
    }
    dialogos.clear();
    dialogos.answerOpenFile(ruim).answerYes();
    Clica("Button238");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("arquivo ") + ruim + QString::fromUtf8(" recusado, nada foi gravado:\n") +
                                    QString::fromUtf8("linha 2: campo 3 (COM_4_PERC): '12.5' não é um número de até 4 "
                                                      "casas decimais")))
        << Erros()[0].toStdString();
    EXPECT_EQ(Linhas(conjuntos).size(), 4);

    // From the validities the double click does nothing; from tab 5_7 it
    // fills the three margins and goes back there.
    ASSERT_NE(janela->DBGrid84->dataSource(), nullptr);
    // The sets page was opened from the validities, with no item waiting for margins, so the
    // double click has nothing to fill. The same click counts once the page is reached from the
    // margins of an item.
    ASSERT_TRUE(janela->DBGrid84->DataSet()->Locate("CODIGO", 2));
    DuploClique(janela->DBGrid84);
    EXPECT_EQ(janela->Edit194->text(), "");
    Desce(3);
    Linha(janela->DBGrid23, 12);
    Clica("Button217");
    Clica("Button221");
    EXPECT_EQ(janela->findChild<ui::PageControl*>("PageControlTab5")->ActivePage(), janela->TabSheet5_8);
    ASSERT_TRUE(janela->DBGrid84->DataSet()->Locate("CODIGO", 2));
    DuploClique(janela->DBGrid84);
    EXPECT_EQ((QStringList{janela->Edit194->text(), janela->Edit195->text(), janela->Edit196->text()}),
              (QStringList{"40,5", "35", ""}));
    EXPECT_EQ(janela->findChild<ui::PageControl*>("PageControlTab5")->ActivePage(), janela->TabSheet5_7);

    // "Salvar para Reuso" keeps them as a set of the item; an empty 4 %
    // margin is refused.
    janela->Edit196->setText("20,25");
    dialogos.clear();
    Clica("Button219");
    EXPECT_EQ(Mensagens(), QStringList{"gravado"});
    // The set is saved with the code of the item on the page, 12, though its first two margins
    // came from a set of item 7. Key 13 follows 12 directly, so the refused file drew no key,
    // which a Firebird generator would not have taken back.
    EXPECT_EQ(Linhas(conjuntos).last(), "13|12|40,5|35|20,25");
    janela->Edit194->clear();
    dialogos.clear();
    Clica("Button219");
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_EQ(Linhas(conjuntos).size(), 5);
}

TEST_F(MvaEmpresa, AnItemCodeOfMegabytesInAReuseSetsFileIsQuotedByItsStartAndLength) {
    const QString conjuntos = "SELECT CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC FROM AUD_106MVA_CONJUNTO "
                              "ORDER BY CODIGO";
    const QStringList antes = Linhas(conjuntos);
    GravaDirObtemConjMva(pasta.path());
    janela->AbreConjuntosMva(3, QString());
    const QString arquivo = pasta.file("enorme.CSV");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The item code is "7" followed by 4,999,999 letters, 5,000,000 characters in all. The
        // error is to quote the first 100, the 7 and 99 letters, then give the full length, so the
        // message stays readable and small.
        f.write("5|7|40|30|20\r\n6|7" + QByteArray(4999999, 'x') + "|40|30|20\r\n");
    }
    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes();
    Clica("Button238");
    ASSERT_EQ(Erros().size(), 1);
    const QString erro = Erros()[0].left(2000);
    EXPECT_TRUE(erro.endsWith(QString::fromUtf8("linha 2: campo 2 (COD_ITEM): '7") + QString(99, QLatin1Char('x')) +
                              QString::fromUtf8("… (5000000 caracteres)' não é um código de dígitos")))
        << erro.toStdString();
    EXPECT_LT(Erros()[0].size(), 1000);
    EXPECT_EQ(Linhas(conjuntos), antes);
}

// ------------------------------------------ NCM and CEST rows of one item

TEST_F(MvaEmpresa, TheNcmRowsOfAnItemAreKeptAsTyped) {
    // New NCM rows will take keys 41 and 42, apart from the seeded row 30.
    Sql("SET GENERATOR GEN_AUD_1031MVA_IT_NCM TO 40");
    Desce(3);
    Linha(janela->DBGrid23, 12);
    Clica("Button233");
    ui::PageControl* pc5 = janela->findChild<ui::PageControl*>("PageControlTab5");
    EXPECT_EQ(pc5->ActivePage(), janela->TabSheet5_12);
    QStringList item;
    for (QLabel* l : janela->DadosItemNcms) item << l->text();
    EXPECT_EQ(item, (QStringList{"7 - BEBIDAS", "9 - AGUAS", "12 - AGUA MINERAL", "1.1.1"}));
    EXPECT_EQ(janela->VigenciaItemNcms->text(), "3 - 2015");
    QStringList vigencia;
    for (QLabel* l : janela->VigenciaConsultadaNcms) vigencia << l->text();
    EXPECT_EQ(vigencia, (QStringList{"3", "2015", "01/01/2015", "31/12/2015"}));
    const QString ncms = "SELECT CODIGO, CODITEM, NCM FROM AUD_1031MVA_IT_NCM ORDER BY CODIGO";
    EXPECT_EQ(Grade(janela->DBGrid86, {"CODIGO", "NCM"}), QStringList{"30|2201"});

    // Twice the same NCM, with its dots: two rows, as typed.
    for (int i = 0; i < 2; ++i) {
        // The dots are part of what is stored: no normalising to digits takes place, and the
        // second, equal NCM is not refused as a duplicate. The box is emptied after each add, so
        // the text has to be set again in the loop.
        janela->EditNcmItemMva->setText("2201.10.00");
        Clica("Button228");
        EXPECT_EQ(janela->EditNcmItemMva->text(), "");
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(ncms), (QStringList{"30|12|2201", "41|12|2201.10.00", "42|12|2201.10.00"}));
    EXPECT_EQ(Grade(janela->DBGrid86, {"CODIGO"}), (QStringList{"30", "41", "42"}));

    // Altera changes the current row and the list stays on it; Apaga
    // deletes it.
    Linha(janela->DBGrid86, 41);
    janela->EditNcmItemMva->setText("2202");
    Clica("Button229");
    EXPECT_EQ(Linhas(ncms), (QStringList{"30|12|2201", "41|12|2202", "42|12|2201.10.00"}));
    EXPECT_EQ(std::as_const(*janela->DBGrid86->DataSet()).FieldByName("CODIGO").AsString(), "41");
    // No row is selected before this click: it relies on the list having stayed on 41 after the
    // change. Had the list gone back to its first row, row 30 would be deleted instead.
    Clica("Button230");
    EXPECT_EQ(Linhas(ncms), (QStringList{"30|12|2201", "42|12|2201.10.00"}));

    // Refused before any statement: an empty NCM, one too long, and a change
    // or a deletion without a current row.
    dialogos.clear();
    janela->EditNcmItemMva->setText("  ");
    Clica("Button228");
    // Twenty-one characters, one more than the column takes. Together with the blanks before it,
    // which count as empty, it gives the two errors expected.
    janela->EditNcmItemMva->setText("123456789012345678901");
    Clica("Button228");
    EXPECT_EQ(Erros().size(), 2);
    Sql("DELETE FROM AUD_1031MVA_IT_NCM WHERE CODITEM = 12");
    // The rows were deleted behind the page's back, so the list is reopened to be really empty.
    // The box holds a valid NCM, which leaves the missing row as the only reason to refuse.
    janela->ReabreNcmsItemMva(QString());
    janela->EditNcmItemMva->setText("2203");
    dialogos.clear();
    Clica("Button229");
    Clica("Button230");
    EXPECT_EQ(Erros(), (QStringList{"tabela vazia ou nenhum registro selecionado",
                                     "tabela vazia ou nenhum registro selecionado"}));
    EXPECT_TRUE(Linhas(ncms).isEmpty());

    // Opened from the items tab, "&Retornar" goes back there.
    Clica("BitBtn159");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet5_4"));
    // Leaving the page detaches its list, so nothing keeps showing or holding the rows of an item
    // that is no longer open.
    EXPECT_EQ(janela->DBGrid86->dataSource(), nullptr);
}

TEST_F(MvaEmpresa, TheCestRowsOfAnItemAreAddedChangedAndDeletedThere) {
    // Seeded row 31 is removed so that the list starts empty and the first row added is known to
    // be 51.
    Sql("DELETE FROM AUD_1032MVA_IT_CEST");
    Sql("SET GENERATOR GEN_AUD_1032MVA_IT_CEST TO 50");
    Desce(3);
    Linha(janela->DBGrid23, 12);
    Clica("Button280");
    EXPECT_EQ(janela->findChild<ui::PageControl*>("PageControlTab5")->ActivePage(), janela->TabSheet5_13);
    EXPECT_FALSE(janela->Label519->text().isEmpty());
    const QString cests = "SELECT CODIGO, CODITEM, CEST FROM AUD_1032MVA_IT_CEST ORDER BY CODIGO";
    // A copy of the NCM rows, compared at the end: the CEST page works like the NCM page on a
    // table of its own, and a statement sent to the wrong one would show here.
    const QStringList ncms = Linhas("SELECT CODIGO, CODITEM, NCM FROM AUD_1031MVA_IT_NCM ORDER BY CODIGO");
    janela->EditCestItemMva->setText("0300100");
    Clica("ButtonAdicionaCestMva");
    EXPECT_EQ(Linhas(cests), QStringList{"51|12|0300100"});
    EXPECT_EQ(Grade(janela->DBGrid93, {"CODIGO", "CEST"}), QStringList{"51|0300100"});
    Linha(janela->DBGrid93, 51);
    janela->EditCestItemMva->setText("0300200");
    Clica("ButtonAlteraCestMva");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(cests), QStringList{"51|12|0300200"});
    dialogos.clear();
    // An empty box refuses the change as well as the add, so a CEST cannot be blanked by altering
    // it. The deletion that follows does not look at the box and goes through with it empty.
    janela->EditCestItemMva->clear();
    Clica("ButtonAdicionaCestMva");
    Clica("ButtonAlteraCestMva");
    EXPECT_EQ(Erros().size(), 2);
    EXPECT_EQ(Linhas(cests), QStringList{"51|12|0300200"});
    Clica("ButtonApagaCestMva");
    EXPECT_TRUE(Linhas(cests).isEmpty());
    EXPECT_EQ(Linhas("SELECT CODIGO, CODITEM, NCM FROM AUD_1031MVA_IT_NCM ORDER BY CODIGO"), ncms);
    Clica("BitBtn172");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet5_4"));
}

// ------------------------------------ the items and NCM rows of a validity

TEST_F(MvaEmpresa, TheItemsOfAValidityLeadToTheirNcmRowsAndSubitems) {
    ui::PageControl* pc5 = janela->findChild<ui::PageControl*>("PageControlTab5");
    // A second set of pages nested in tab 5_9: the items of the validity, and the subitems of one
    // of them. Both controls are checked, since the outer tab stays the same while the inner one
    // changes.
    ui::PageControl* pc9 = janela->findChild<ui::PageControl*>("PageControlTab5_9");
    Linha(janela->DBGrid44, 3);
    Clica("Button226");
    EXPECT_EQ(pc5->ActivePage(), janela->TabSheet5_9);
    EXPECT_EQ(pc9->ActivePage(), janela->TabSheet5_9_1);
    EXPECT_EQ(Grade(janela->DBGrid85, {"CODIGO_ITEM", "ITEM"}), QStringList{"12|AGUA MINERAL"});
    ASSERT_TRUE(janela->DBGrid85->DataSet()->Locate("CODIGO_ITEM", 12));
    DuploClique(janela->DBGrid85);
    EXPECT_EQ(pc5->ActivePage(), janela->TabSheet5_12);
    EXPECT_EQ(janela->DadosItemNcms[2]->text(), "12 - AGUA MINERAL");
    // The same button that leads to the items tab when the NCM page was opened from there leads
    // back here to the items of the validity: the page remembers where it was opened from.
    Clica("BitBtn159");
    EXPECT_EQ(pc5->ActivePage(), janela->TabSheet5_9);
    EXPECT_EQ(pc9->ActivePage(), janela->TabSheet5_9_1);
    ASSERT_TRUE(janela->DBGrid85->DataSet()->Locate("CODIGO_ITEM", 12));
    Clica("Button82");
    EXPECT_EQ(pc9->ActivePage(), janela->TabSheet5_9_2);
    EXPECT_EQ(Grade(janela->DBGrid87, {"CODIGO"}), QStringList{"20"});
    EXPECT_EQ(janela->VigenciaSubitens92[1]->text(), "2015");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(MvaEmpresa, TheNcmRowsOfAValidityChangeOnlyAfterTheirQuestion) {
    Sql("SET GENERATOR GEN_AUD_1031MVA_IT_NCM TO 40");
    ui::PageControl* pc5 = janela->findChild<ui::PageControl*>("PageControlTab5");
    const QString ncms = "SELECT CODIGO, CODITEM, NCM FROM AUD_1031MVA_IT_NCM ORDER BY CODIGO";
    Linha(janela->DBGrid44, 3);
    Clica("Button225");
    EXPECT_EQ(pc5->ActivePage(), janela->TabSheet5_10);
    EXPECT_EQ(janela->VigenciaNcms[0]->text(), "3");
    ASSERT_EQ(Grade(janela->DBGrid88, {"CODIGO", "NCM"}), QStringList{"30|2201"});
    Linha(janela->DBGrid88, 30);
    // No: nothing written; Yes: a row of the current row's item.
    janela->EditNcmVigenciaMva->setText("2202.10.00");
    dialogos.answerNo();
    // The No comes before the Yes on the same typed NCM, which is not set again in between: a
    // refusal has to leave the box as it was.
    Clica("Button274");
    EXPECT_EQ(Linhas(ncms), QStringList{"30|12|2201"});
    dialogos.answerYes();
    Clica("Button274");
    EXPECT_EQ(Linhas(ncms).size(), 2);
    // The part after the first bar leaves the new key out of the comparison. What matters is that
    // the row went to item 12, the item of the current NCM row, as this page has no item of its
    // own.
    EXPECT_EQ(Linhas(ncms).last().section('|', 1), "12|2202.10.00");
    EXPECT_EQ(Grade(janela->DBGrid88, {"NCM"}).size(), 2);
    // Apaga: No keeps it, Yes deletes the current row.
    Linha(janela->DBGrid88, 30);
    dialogos.answerNo();
    Clica("Button276");
    EXPECT_EQ(Linhas(ncms).size(), 2);
    Linha(janela->DBGrid88, 30);
    dialogos.answerYes();
    Clica("Button276");
    EXPECT_EQ(Linhas(ncms).size(), 1);
    EXPECT_EQ(Linhas(ncms).first().section('|', 1), "12|2202.10.00");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Four answers were queued, two for adding and two for deleting. None left over means that
    // each click really asked its question, also where the table alone could not tell.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);

    // Every validity's NCM rows; a title click keeps the current row.
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (35, 12, '0101')");
    Clica("BitBtn161");
    Clica("Button227");
    EXPECT_EQ(pc5->ActivePage(), janela->TabSheet5_11);
    const QStringList todos = Grade(janela->DBGrid89, {"NCM"});
    EXPECT_EQ(todos.size(), 2);
    // Row 35 is selected before the click so that keeping it can be seen. On tab 5_10 the same
    // kind of click ends on the first row instead, so the two pages cannot share one expectation.
    Linha(janela->DBGrid89, 35);
    int coluna = -1;
    for (int c = 0; c < janela->DBGrid89->ColumnCount(); ++c)
        if (janela->DBGrid89->Column(c).FieldName() == "NCM") coluna = c;
    ASSERT_GE(coluna, 0);
    janela->DBGrid89TitleClick(coluna);
    EXPECT_EQ(std::as_const(*janela->DBGrid89->DataSet()).FieldByName("CODIGO").AsString(), "35");
    EXPECT_EQ(Grade(janela->DBGrid89, {"NCM"}), (QStringList{"0101", "2202.10.00"}));
}

TEST_F(MvaEmpresa, ATypedNcmOrCestIsRequiredAndTakesAtMostTwentyCharactersOnEveryPage) {
    Sql("SET GENERATOR GEN_AUD_1031MVA_IT_NCM TO 40");
    Sql("SET GENERATOR GEN_AUD_1032MVA_IT_CEST TO 50");
    // The conditions on CODIGO leave out the seeded rows 30 and 31, so the query gives just what
    // the pages added. The letter in front tells an NCM row from a CEST row in the joined result.
    const QString linhas = "SELECT 'N', CODITEM, NCM FROM AUD_1031MVA_IT_NCM WHERE CODIGO > 40 UNION ALL "
                           "SELECT 'C', CODITEM, CEST FROM AUD_1032MVA_IT_CEST WHERE CODIGO > 50";
    struct Caso {
        const char* pagina;
        std::function<void()> abre;
        QLineEdit* caixa;
        const char* botao;
        const char* coluna;
    };
    // Each page brings its own way of opening, starting from the validities. Tab 5_10 also needs a
    // current row, because the item of a new NCM is taken from it.
    const Caso casos[] = {
        {"5_12", [&] { Desce(3); Linha(janela->DBGrid23, 12); Clica("Button233"); }, janela->EditNcmItemMva,
         "Button228", "NCM"},
        {"5_13", [&] { Desce(3); Linha(janela->DBGrid23, 12); Clica("Button280"); }, janela->EditCestItemMva,
         "ButtonAdicionaCestMva", "CEST"},
        {"5_10", [&] { Linha(janela->DBGrid44, 3); Clica("Button225"); Linha(janela->DBGrid88, 30); },
         janela->EditNcmVigenciaMva, "Button274", "NCM"},
    };
    const QString vinte = "1234.56.78.90-123456";  // exactly the column's 20 characters
    // Sorted here because a UNION ALL without ORDER BY promises no order, and the lists before and
    // after have to be comparable.
    const auto ordenadas = [&] {
        QStringList l = Linhas(linhas);
        l.sort();
        return l;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        ASSERT_NE(c.caixa, nullptr);
        janela->AbreVigenciasMva(QString());
        c.abre();
        const QStringList antes = ordenadas();
        const QString coluna = QLatin1String(c.coluna);
        for (const char* texto : {"", "   ", "1234.56.78.90-1234567"}) {
            SCOPED_TRACE(texto);
            dialogos.clear();
            c.caixa->setText(QLatin1String(texto));
            Clica(c.botao);
            // The length of the typed text decides which refusal is due: 21 characters are too
            // many, while the empty text and the three blanks are both treated as nothing typed.
            // No question may come first, even on the page that asks before adding.
            EXPECT_EQ(Erros(), QStringList{QString::fromLatin1(texto).size() == 21
                                               ? coluna + QStringLiteral(" com 21 caracteres, mais que os 20 da coluna")
                                               : QStringLiteral("informe o ") + coluna + QString::fromUtf8(" do ítem")});
            EXPECT_TRUE(dialogos.questions().isEmpty());
            EXPECT_EQ(ordenadas(), antes);
        }
        dialogos.clear();
        // The item pages do not ask, so there the Yes stays unused until the next clear.
        dialogos.answerYes();  // the validity page asks before it adds
        c.caixa->setText(vinte);
        Clica(c.botao);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The first letter of the column name, N or C, is the same mark the query puts in front of
        // its rows. The value is compared in full, so all 20 characters have to be stored.
        QStringList depois = antes + QStringList{coluna.left(1) + QStringLiteral("|12|") + vinte};
        depois.sort();
        EXPECT_EQ(ordenadas(), depois);
    }
}

TEST_F(MvaEmpresa, ConsultaNcmShowsTheLevelsOfTheCurrentRowFromTheApplicationsNcmTables) {
    // 0901.21.00 down to its subitem in the application's NCM tables; 2202
    // has no chapter there.
    for (const char* s : {
             "INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
             "VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL', 6, 14)",
             "INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (9, 2, '09', 'CAFE, CHA')",
             "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (901, 9, '0901', 'CAFE')",
             "INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
             "VALUES (1, 901, '090121', 'NAO DESCAFEINADO')",
             "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) VALUES (2, 1, '0901210', 'EM GRAO')",
             "INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) "
             "VALUES (3, 2, '09012100', 'EM GRAO TORRADO')"})
        Sql(apl, QLatin1String(s));
    // The lines of the message under "codigos nas Tabelas".
    const auto niveis = [](const QString& texto) {
        // Takes the five level lines after the heading and ignores the rest of the message. A
        // message without the heading gives an empty list, which then fails the comparison instead
        // of matching by chance.
        const QStringList l = texto.split(QStringLiteral("\r\n"));
        const qsizetype i = l.indexOf(QStringLiteral("codigos nas Tabelas"));
        return i < 0 ? QStringList() : l.mid(i + 1, 5);
    };
    const QStringList cafe{"CodCapitulo: 09 - CAFE, CHA", "CodPosicao: 0901 - CAFE",
                           "CodSubPosicao: 090121 - NAO DESCAFEINADO", "CodItem: 0901210 - EM GRAO",
                           "CodSubItem: 09012100 - EM GRAO TORRADO"};
    // The levels are cut from the digits of the code: 2202 has a chapter, 22, and a position,
    // 2202, both reported as not found, but too few digits for the deeper ones, whose lines stay
    // blank. 0901.21.00 has its eight digits without the dots and reaches the subitem 09012100.
    const QStringList semCapitulo{QString::fromUtf8("CodCapitulo: 22 - Capitulo não localizado"),
                                  QString::fromUtf8("CodPosicao: 2202 - Posicao não localizado"),
                                  "CodSubPosicao:  - ", "CodItem:  - ", "CodSubItem:  - "};
    struct Caso {
        const char* aba;
        std::function<void()> abre;
        const char* botao;
    };
    const Caso casos[] = {
        {"5_10", [&] { Linha(janela->DBGrid44, 3); Clica("Button225"); }, "Button234"},
        {"5_11", [&] { Clica("Button227"); }, "Button235"},
        {"5_12", [&] { Desce(3); Linha(janela->DBGrid23, 12); Clica("Button233"); }, "Button236"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aba);
        struct Ncm {
            const char* ncm;
            const QStringList* esperado;
        };
        for (const Ncm& n : {Ncm{"0901.21.00", &cafe}, Ncm{"2202", &semCapitulo}}) {
            SCOPED_TRACE(n.ncm);
            Sql(QStringLiteral("UPDATE AUD_1031MVA_IT_NCM SET NCM = '") + QLatin1String(n.ncm) +
                QStringLiteral("' WHERE CODIGO = 30"));
            // The page is opened again after each UPDATE, since a list already open would still
            // show the earlier NCM.
            c.abre();
            dialogos.clear();
            Clica(c.botao);
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_EQ(niveis(Mensagens()[0]), *n.esperado) << Mensagens()[0].toStdString();
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        }
        // An empty list: nothing is shown.
        Sql("DELETE FROM AUD_1031MVA_IT_NCM WHERE CODIGO = 30");
        c.abre();
        dialogos.clear();
        Clica(c.botao);
        EXPECT_TRUE(dialogos.shown().empty());
        // The row is put back and the window returned to the validities, because the next case
        // updates row 30 and starts its walk from that page.
        Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (30, 12, '2201')");
        janela->AbreVigenciasMva(QString());
    }
}

TEST_F(MvaEmpresa, RetornarOfTheSubitemsOfAValidityItemClosesTheWindowAsACancel) {
    // The -1 could not come from an open window, so the 0 expected later proves that the line
    // reading the result inside the modal function was reached, and that the window was still open
    // just before the button.
    int antes = -1;
    janela->MostraModal = [&] {
        Linha(janela->DBGrid44, 3);
        Clica("Button226");
        EXPECT_TRUE(janela->DBGrid85->DataSet()->Locate("CODIGO_ITEM", 12));
        Clica("Button82");
        EXPECT_EQ(janela->findChild<ui::PageControl*>("PageControlTab5_9")->ActivePage(), janela->TabSheet5_9_2);
        antes = janela->result();
        Clica("BitBtn10");
        return janela->result();
    };
    const TInfMva mva = janela->MostraCadastroMva();
    EXPECT_EQ(antes, 0);
    // Result 2 is that of a cancel. Walking through items and subitems on this path chooses
    // nothing, so the record returned has to say that it holds no pick.
    EXPECT_EQ(janela->result(), 2);
    EXPECT_FALSE(mva.Ok());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(MvaEmpresa, TitleClicksOrderTheItemsAndTheNcmRowsOfAValidity) {
    // A second item of validity 3, after item 12 by annex item and before it
    // by description, with its own NCM row; one item of another validity.
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
        "VALUES (13, 9, 'AGUA COM GAS', '1.1.2', '2201')");
    // A branch under validity 4 whose item and NCM row, "AAA FORA", annex 0.0.1 and NCM 0000, sort
    // before the others in each order tried below. If a title click rebuilt the list without its
    // validity condition, this row would appear at the top.
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (15, 4, 'OUTRA', '9')");
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (16, 15, 'OUTRO', '9.1')");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
        "VALUES (17, 16, 'AAA FORA', '0.0.1', '0101')");
    // Item 13 has the higher code but the lower NCM, 0101 against 2201, so ordering by item and
    // ordering by NCM give opposite lists.
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (32, 13, '0101')");
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (33, 17, '0000')");
    const auto coluna = [](ui::DBGrid* g, const char* campo) {
        for (int c = 0; c < g->ColumnCount(); ++c)
            if (g->Column(c).FieldName() == QLatin1String(campo)) return c;
        return -1;
    };
    const auto atual = [](ui::DBGrid* g, const char* campo) {
        return std::as_const(*g->DataSet()).FieldByName(QLatin1String(campo)).AsString();
    };

    // Page 5_9_1: by annex item, then by the clicked column; the row and
    // the column stay.
    Linha(janela->DBGrid44, 3);
    Clica("Button226");
    EXPECT_EQ(Grade(janela->DBGrid85, {"CODIGO_ITEM"}), (QStringList{"12", "13"}));
    const int item = coluna(janela->DBGrid85, "ITEM");
    ASSERT_GE(item, 0);
    ASSERT_TRUE(janela->DBGrid85->DataSet()->Locate("CODIGO_ITEM", 12));
    janela->DBGrid85->setSelectedIndex(item);
    janela->DBGrid85TitleClick(item);
    // "AGUA COM GAS" sorts before "AGUA MINERAL", so item 12 moves from the first place to the
    // second. The current row follows it there rather than staying in first place, and the clicked
    // column remains the selected one.
    EXPECT_EQ(janela->DBGrid85->DataSet()->RecNo(), 2);
    EXPECT_EQ(atual(janela->DBGrid85, "CODIGO_ITEM"), "12");
    EXPECT_EQ(janela->DBGrid85->SelectedIndex(), item);
    EXPECT_EQ(Grade(janela->DBGrid85, {"CODIGO_ITEM"}), (QStringList{"13", "12"}));
    // Still the items of validity 3, whose double click still opens tab 5_12.
    ASSERT_TRUE(janela->DBGrid85->DataSet()->Locate("CODIGO_ITEM", 12));
    DuploClique(janela->DBGrid85);
    EXPECT_EQ(janela->DadosItemNcms[2]->text(), "12 - AGUA MINERAL");
    Clica("BitBtn159");
    Clica("BitBtn158");

    // Tab 5_10: by item, then by the clicked column, on the first row.
    Linha(janela->DBGrid44, 3);
    Clica("Button225");
    EXPECT_EQ(Grade(janela->DBGrid88, {"CODIGO", "NCM"}), (QStringList{"30|2201", "32|0101"}));
    Linha(janela->DBGrid88, 32);
    const int ncm = coluna(janela->DBGrid88, "NCM");
    ASSERT_GE(ncm, 0);
    janela->DBGrid88TitleClick(ncm);
    EXPECT_EQ(Grade(janela->DBGrid88, {"CODIGO", "NCM"}), (QStringList{"32|0101", "30|2201"}));
    Linha(janela->DBGrid88, 30);
    janela->DBGrid88TitleClick(coluna(janela->DBGrid88, "CODIGO"));
    EXPECT_EQ(Grade(janela->DBGrid88, {"CODIGO"}), (QStringList{"30", "32"}));
    Linha(janela->DBGrid88, 30);
    janela->DBGrid88TitleClick(ncm);
    // Row 30 was current, yet after the click the list stands on 32, the first row by NCM. This
    // page goes to the top after a new order, unlike the items page above, which keeps its row.
    EXPECT_EQ(atual(janela->DBGrid88, "CODIGO"), "32");
    EXPECT_EQ(janela->VigenciaNcms[1]->text(), "2015");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}
