// The MVA lookup by NCM and the remitters window, on the audit of
// AtribuiMvaTeste.h with a second validity period (2023) whose item 31
// covers the same NCM 0101, and the NCM tree of 01012100 in the application
// database.

#include "AtribuiMvaTeste.h"
#include "TestSupport.h"

#include "common/JanelaSobDemanda.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "registers/TFrCadastros.h"
#include "db/query/Tdmarquivosapl.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfNcm.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Fixture for the TFrConsultas3 window. The window is never run modally: MostraModal is replaced
// by a call to resposta, so a test puts the user's clicks and its own readings of the grids in
// that callback, then calls one of the Seleciona methods, which runs it.
class Consultas3 : public AssocNcmMva {
protected:
    // The base fixture goes first, because the inserts and dmApl used below come from it. The
    // global dmarquivosapl is pointed at dmApl before the window is created, so the window works
    // on the test's application database.
    void SetUp() override {
        AssocNcmMva::SetUp();
        aplAnterior = dmarquivosapl;
        dmarquivosapl = &dmApl;
        // The rows of the 2023 period hang together by key: validity 2, group 11, subgroup 21,
        // item 31, and under that item both sub-item 42 with MVA 30 and the NCM row. Changing one
        // code here means changing the key that refers to it in the next insert.
        Sql(QStringLiteral("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                           "VALUES (2, 2, '2023-01-01', '2023-12-31', 'ANEXO 2023')"));
        Sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (11, 2, 'ALIMENTOS 23')"));
        Sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (21, 11, 'GRAOS 23')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (31, 21, 'CEREAIS 23')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (42, 31, 'ARROZ 23', 30)"));
        // The NCM is stored with a dot and only as far as the position. The list test looks up
        // 01012100 and still expects item 31, so the match has to work on the leading digits
        // without the dot.
        Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 31, '01.01')"));
        // The NCM tree; the section's and the chapter's descriptions carry
        // blanks around them.
        Sql(apl, QStringLiteral("INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
                                "VALUES (1, 'I', ' Animais vivos ', 1, 5)"));
        // From here each level refers to the CODIGO of the level above: chapter 7, position 10,
        // then 100, 1000, 10000 and 100000. The keys all differ, so the structure test can tell
        // from the bracketed number which level's row was printed.
        Sql(apl, QStringLiteral("INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) "
                                "VALUES (7, 1, '01', '  Animais vivos  ')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) "
                                "VALUES (10, 7, '0101', 'Cavalos')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
                                "VALUES (100, 10, '01012', 'Cavalos:')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) "
                                "VALUES (1000, 100, '010121', 'Reprodutores')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) "
                                "VALUES (10000, 1000, '0101210', 'Puros')"));
        Sql(apl, QStringLiteral("INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) "
                                "VALUES (100000, 10000, '01012100', 'Reprodutores de raça pura')"));
        c3 = std::make_unique<TFrConsultas3>();
        // The lambda reads resposta at the moment of the call, so a test may assign a new callback
        // between two lookups on the same window. With no callback set the window counts as closed
        // without a choice, and a test can't hang on it.
        c3->MostraModal = [this] { return resposta ? resposta() : int(QDialog::Rejected); };
    }
    // The order is the reverse of SetUp. The window is destroyed while its database and
    // dmarquivosapl still exist, and the global is restored before the base fixture is taken down,
    // so that it does not keep pointing at this fixture's dmApl.
    void TearDown() override {
        c3.reset();
        dmarquivosapl = aplAnterior;
        AssocNcmMva::TearDown();
    }
    // An association row of the group given.
    static TTabAssocNcmMva Grupo(const char* ncm, const char* ano, const char* cfop, const char* cst) {
        // Only the four fields that identify a group are filled. A test that wants chosen items
        // sets FILTRO_IN on its own copy.
        TTabAssocNcmMva a;
        a.NCM = QString::fromUtf8(ncm);
        a.ANO = QLatin1String(ano);
        a.CFOP = QLatin1String(cfop);
        a.CST = QLatin1String(cst);
        return a;
    }
    // The column's values; the grid stays on its row.
    static QStringList Coluna(ui::DBGrid* g, const char* campo) {
        // A grid without a data source gives an empty list instead of a crash, the state the
        // window leaves its grids in after closing.
        if (!g->dataSource()) return {};
        fb::Query* q = g->DataSet();
        if (q->IsEmpty()) return {};
        // Reading the rows moves the cursor, so the current row is kept and restored. The
        // remitters test depends on this: it reads a whole column and then asks which remitter the
        // grid is on.
        const fb::Query::Bookmark b = q->GetBookmark();
        const QStringList r = consultateste::Linhas(g->dataSource(), {QLatin1String(campo)});
        q->GotoBookmark(b);
        return r;
    }
    // Opens the sub-items of the MVA item listed and double-clicks the
    // sub-item of that code.
    void Escolhe(const char* item, const char* subitem) {
        // ASSERT leaves only this function, not the test. The callback then still returns the
        // window's result, and a caller that has set it to 0 beforehand sees the pick as not made.
        ASSERT_TRUE(c3->DBGrid1->DataSet()->Locate(QStringLiteral("CODITEM"), QLatin1String(item)));
        c3->DBGrid1DblClick();
        EXPECT_EQ(c3->PageControlTab1->ActivePage(), c3->TabSheet1_2);
        ASSERT_TRUE(c3->DBGrid2->DataSet()->Locate(QStringLiteral("CODIGO"), QLatin1String(subitem)));
        // The index is empty on purpose: the choice is carried by the dataset row located just
        // above, not by the position in the signal.
        emit c3->DBGrid2->doubleClicked(QModelIndex());
    }

    std::unique_ptr<TFrConsultas3> c3;
    // What happens while the window is open. Its return value is what the window's code receives
    // as the modal result.
    std::function<int()> resposta;
    // The value of the global before SetUp, put back by TearDown.
    Tdmarquivosapl* aplAnterior = nullptr;
};

}  // namespace

// What the user does in the lookup window.
enum class Gesto { Escolhe41, SemCodigo, Desmarca, Marca, Retorna, Esc };

namespace {

// Adds the user's gestures to the fixture, so that tables of cases can name them as values.
class Consultas3Lookup : public Consultas3 {
protected:
    void Faz(Gesto g) {
        switch (g) {
            // Item 30 and sub-item 41 belong to the base audit; the 2023 period added in SetUp
            // holds 31 and 42.
            case Gesto::Escolhe41: Escolhe("30", "41"); break;
            case Gesto::SemCodigo: c3->Button3->click(); break;
            case Gesto::Desmarca: c3->Button5->click(); break;
            case Gesto::Marca: c3->Button6->click(); break;
            case Gesto::Retorna: c3->BitBtn1->click(); break;
            // QDialog turns the Esc key into reject(), so calling it directly needs no key event
            // and no visible window.
            case Gesto::Esc: c3->reject(); break;
        }
    }
};

// Each answer: what the record carries for an association row and for a
// row of the newer grouping.
struct CasoResposta {
    const char* nome;
    Gesto gesto;
    // Whether the result counts as an answer, for the association row and for the newer grouping.
    bool ok, okNovo;
    int subItem;  // CODIGO of the sub-item, 0 for none
    // The value -1 means the answer says nothing on that point. The two marca columns differ in
    // one case only: a picked sub-item gives 0 for an association row and -1 for the newer
    // grouping.
    int semCod, marca, marcaNovo;
};

// "Cadastros MVA EMPRESA" opens the company's MVA tables; the subitem chosen
// there is not used.
TEST_F(Consultas3Lookup, TheCompanyMvaButtonOpensTheCompanyMvaTables) {
    // The window lives in the global FrCadastros. It is created here, ahead of the click, so that
    // MostraModal is already replaced when Button9 opens the same instance.
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    QString pagina;
    cadastros.MostraModal = [&] {
        // The page is read inside the callback, while the window counts as open, because
        // afterwards its state may have been reset.
        pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
        return 2;
    };
    ASSERT_TRUE(c3->Button9->isEnabled());
    c3->Button9->click();
    EXPECT_EQ(pagina, QStringLiteral("TabSheet5_1"));
    // After the window closes, its grid must no longer be bound to a dataset.
    EXPECT_EQ(cadastros.DBGrid44->dataSource(), nullptr);
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join(" | ").toStdString();
    // The fixture does not own this window, so the test deletes it before the database goes away
    // in TearDown.
    delete FrCadastros;
}

TEST_F(Consultas3Lookup, EachAnswerOfTheLookupLoadsWhatTheCallerActsOn) {
    const std::vector<CasoResposta> casos = {
        {"a sub-item picked", Gesto::Escolhe41, true, true, 41, -1, 0, -1},
        {"no MVA code", Gesto::SemCodigo, true, true, 0, 1, -1, -1},
        {"unmark", Gesto::Desmarca, true, true, 0, -1, 1, 1},
        {"mark", Gesto::Marca, true, true, 0, -1, 0, 0},
        {"Retorna", Gesto::Retorna, false, false, 0, -1, -1, -1},
        {"Esc", Gesto::Esc, false, false, 0, -1, -1, -1},
    };
    for (const CasoResposta& c : casos) {
        // Both entry points run with every gesture on the same window, so each pass also shows
        // that nothing is left over from the one before.
        for (const bool novo : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (novo ? " (newer grouping)" : " (association row)"));
            // The case is captured by reference, which holds because the callback runs within the
            // same pass of the loop.
            resposta = [this, &c] {
                Faz(c.gesto);
                return c3->result();
            };
            // The window is reused and would otherwise keep the result of the previous pass. With
            // 0, a gesture that fails to close the window reads as a rejection rather than as the
            // last acceptance.
            c3->setResult(0);
            TInfMva r;
            if (novo) {
                TNovoAssocNcmMva n;
                n.NCM = QStringLiteral("01012100");
                n.ANO = QStringLiteral("2024");
                n.CFOP = QStringLiteral("6102");
                n.CST = QStringLiteral("060");
                r = c3->SelecionaMvaPeloNcmNovo(QStringLiteral("01/01/2024"), n);
            } else {
                r = c3->SelecionaMvaPeloNcm(QStringLiteral("01/01/2024"), Grupo("01012100", "2024", "6102", "060"));
            }
            const bool ok = novo ? c.okNovo : c.ok;
            EXPECT_EQ(r.Ok(), ok);
            // A refused lookup must come back with its defaults. For example, Retorna expects
            // CODIGO 0 and SemCodMva -1, while picking sub-item 41 expects CODIGO 41 and SemCodMva
            // -1.
            EXPECT_EQ(r.SubItem.CODIGO, ok ? c.subItem : 0);
            EXPECT_EQ(r.SemCodMva, ok ? c.semCod : -1);
            // This value is not made to depend on ok, since the rows for Retorna and Esc already
            // hold -1 in both columns.
            EXPECT_EQ(r.MarcaAntecipar, novo ? c.marcaNovo : c.marca);
            // The MVA lists are given back; the products stay until the next fill.
            EXPECT_EQ(c3->DBGrid1->dataSource(), nullptr);
            EXPECT_EQ(c3->DBGrid2->dataSource(), nullptr);
            EXPECT_NE(c3->DBGrid3->dataSource(), nullptr);
            EXPECT_TRUE(c3->DBMemo1->toPlainText().isEmpty());
        }
    }
}

// What the lookup lists: the MVA rows of the NCM valid on the date (every
// validity without one), and the products of the group or of the list.
struct CasoLista {
    const char* nome;
    bool novo;
    // Day first, as typed; the empty text stands for no date.
    const char* data;
    TTabAssocNcmMva grupo;
    const char* lista;  // chosen items, "" for the whole group
    // Codes in text order, because the test sorts what it reads before comparing.
    QStringList itensMva, produtos;
};

TEST_F(Consultas3Lookup, TheListsFollowTheDateTheGroupAndTheChosenItems) {
    // The date decides the MVA items: 01/01/2024 is past the end of validity 2 and leaves item 30,
    // 01/01/2023 leaves item 31, and no date gives both. Chosen items replace the group instead of
    // narrowing it: the whole group gives products 1 and 6, while the list "1, 3" gives 1 and 3,
    // although 3 is not in that group.
    const std::vector<CasoLista> casos = {
        {"2024 only", false, "01/01/2024", Grupo("01012100", "2024", "6102", "060"), "", {"30"}, {"1", "6"}},
        {"2023 only: the item confirmed in 2023", false, "01/01/2023", Grupo("01012100", "2023", "6102", "060"), "",
         {"31"}, {"5"}},
        {"no date: every validity", false, "", Grupo("01012100", "2024", "6102", "060"), "", {"30", "31"}, {"1", "6"}},
        {"the empty CST selects the items without CST", false, "01/01/2024", Grupo("01012100", "2024", "6102", ""),
         "", {"30"}, {"2"}},
        {"the NCM with an apostrophe", false, "01/01/2024", Grupo("2203'00", "2024", "6102", "060"), "", {}, {"4"}},
        {"the items chosen", false, "01/01/2024", Grupo("01012100", "2024", "6102", "060"), "1, 3", {"30"}, {"1", "3"}},
        {"newer grouping, the whole group", true, "01/01/2024", Grupo("01012100", "2024", "6102", "060"), "", {"30"},
         {"1", "6"}},
        {"newer grouping, the items chosen", true, "", Grupo("01012100", "2024", "6102", "060"), "3, 8", {"30", "31"},
         {"3", "8"}},
    };
    for (const CasoLista& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList mvas, produtos;
        QString rotulos;
        // The grids are read in the callback because the MVA grids lose their data source once the
        // lookup returns.
        resposta = [&] {
            mvas = Coluna(c3->DBGrid1, "CODITEM");
            mvas.sort();
            produtos = Coluna(c3->DBGrid3, "CODIGO");
            produtos.sort();
            rotulos = c3->Label5->text() + QLatin1Char('|') + c3->Label6->text();
            // Nothing is chosen, since only the lists matter here.
            return int(QDialog::Rejected);
        };
        if (c.novo) {
            TNovoAssocNcmMva n;
            n.NCM = c.grupo.NCM;
            n.ANO = c.grupo.ANO;
            n.CFOP = c.grupo.CFOP;
            n.CST = c.grupo.CST;
            // The newer grouping carries its chosen items in ListaItens, the association row in
            // FILTRO_IN; both take the same comma-separated text.
            n.ListaItens = QLatin1String(c.lista);
            c3->SelecionaMvaPeloNcmNovo(QLatin1String(c.data), n);
        } else {
            TTabAssocNcmMva a = c.grupo;
            a.FILTRO_IN = QLatin1String(c.lista);
            c3->SelecionaMvaPeloNcm(QLatin1String(c.data), a);
        }
        EXPECT_EQ(mvas, c.itensMva);
        EXPECT_EQ(produtos, c.produtos);
        // The labels repeat the NCM and the date as passed, so the case without a date expects
        // "01012100|" with nothing after the bar.
        EXPECT_EQ(rotulos, c.grupo.NCM + QLatin1Char('|') + QLatin1String(c.data));
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join(' ').toStdString();
    }
}

TEST_F(Consultas3Lookup, TheNcmStructureIsShownLevelByLevel) {
    QString estrutura;
    resposta = [&] {
        // The same callback serves both lookups below, and the second one overwrites the text of
        // the first.
        estrutura = c3->Memo1->toPlainText();
        return int(QDialog::Rejected);
    };
    c3->SelecionaMvaPeloNcm(QString(), Grupo("01012100", "2024", "6102", "060"));
    // The section as stored, the other descriptions trimmed; the 6-digit
    // sub-position opens its code with a brace.
    EXPECT_EQ(estrutura.split(QLatin1Char('\n')),
              (QStringList{"-> NCM Consultado: 01012100", "-> SEÇÃO: 1 -  Animais vivos ",
                           "-> Capitulo: 01 - Animais vivos - [7]", "-> Posicao: 0101 - Cavalos - [10]",
                           "-> SubPosic_5: 01012 - Cavalos: - [100]", "-> SubPosic_6: 010121 - Reprodutores - {1000]",
                           "-> Item: 0101210 - Puros - [10000]",
                           "-> SubItem: 01012100 - Reprodutores de raça pura - [100000]"}));
    // An NCM outside the tree (and holding an apostrophe) is found with
    // every level empty.
    c3->SelecionaMvaPeloNcm(QString(), Grupo("2203'00", "2024", "6102", "060"));
    // Missing levels print empty texts and a key of 0, which leaves two blanks between the dashes.
    // The apostrophe also has to survive the reads of all the levels without breaking their SQL.
    EXPECT_EQ(estrutura.split(QLatin1Char('\n')),
              (QStringList{"-> NCM Consultado: 2203'00", "-> SEÇÃO: 0 - ", "-> Capitulo:  -  - [0]",
                           "-> Posicao:  -  - [0]", "-> SubPosic_5:  -  - [0]", "-> SubPosic_6:  -  - {0]",
                           "-> Item:  -  - [0]", "-> SubItem:  -  - [0]"}));
}

TEST(EstruturaNcm, AClearedRecordDescribesNothingAndACopyOwnsItsTexts) {
    TInfNcm vazio;
    // The list starts with a line in it, so finding it empty proves that DescreveEstrutura clears
    // the list even when it has nothing to describe.
    QStringList linhas{QStringLiteral("antes")};
    EXPECT_FALSE(vazio.DescreveEstrutura(linhas));
    EXPECT_TRUE(linhas.isEmpty());

    TInfNcm a;
    a.CodNcm = QStringLiteral("0101");
    a.Capitulo.DESCRICAO = QStringLiteral(" Animais ");
    // No database read fills this record, so the found flag is set by hand; without it the record
    // would describe nothing, as vazio does above.
    a.Encontrado = true;
    TInfNcm b = a;
    // Clearing the copy must leave the original whole, which the description of a then confirms.
    b.Limpa();
    EXPECT_FALSE(b.Localizado());
    EXPECT_TRUE(b.CodNcm.isEmpty());
    EXPECT_TRUE(a.DescreveEstrutura(linhas));
    // One line for the NCM looked up and one for each of the seven levels. The check stops the
    // test before linhas[2] could be read out of range.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[2], QStringLiteral("-> Capitulo:  - Animais - [0]"));

    // Not found: the box is shown, empty.
    ui::ScriptedDialogs d;
    // While this scope lives, message boxes go to d, which records them instead of waiting for a
    // user.
    ui::DialogsScope escopo(d);
    vazio.ExibeEstrutura();
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_TRUE(d.shown()[0].text.isEmpty());
}

// The remitters from other states (10 SP with notes 100 and 103, 12 RJ with
// note 101; 11 is of the home state). Remitter 12 has a substitute
// registration in its register row.
TEST_F(Consultas3Lookup, RemittersAreFilteredAndAPickReturnsTheRemitter) {
    // The imported NF-e emitters, which this audit has none of.
    Sql(QStringLiteral("CREATE TABLE X010_EMIT (CODIGONFE INTEGER, CNPJ VARCHAR(14), CPF VARCHAR(11), IEST VARCHAR(20))"));
    // Remitter 12 becomes the only one with a substitute registration, so the two filters must
    // split the list into 12 and 10.
    Sql(QStringLiteral("UPDATE AUD_04_EMIT_DESTIN SET IE_ST_QZ = '999' WHERE CODIGO = 12"));
    QStringList todos, comIe, semIe, depois, notas;
    QString naLinha;
    QWidget* detalhe = nullptr;
    resposta = [&] {
        todos = Coluna(c3->DBGrid4, "REMETENTE");
        // EXPECT is used because ASSERT returns without a value and does not compile in a lambda
        // that returns int.
        EXPECT_TRUE(c3->DBGrid4->DataSet()->Locate(QStringLiteral("REMETENTE"), QStringLiteral("12")));
        // Button 1 keeps the remitters with a substitute registration, button 3 those without, and
        // button 0 lists them all.
        c3->RadioGroup1->button(1)->click();
        comIe = Coluna(c3->DBGrid4, "REMETENTE");
        c3->RadioGroup1->button(0)->click();
        depois = Coluna(c3->DBGrid4, "REMETENTE");
        // The row stays on the same remitter through the change of filter.
        naLinha = mvajanelas::Campo(c3->DBGrid4, "REMETENTE");
        // The detail follows the current row, so the notes must be those of remitter 12, here only
        // note 101.
        c3->Button2->click();
        detalhe = c3->PageControlTab2->ActivePage();
        notas = Coluna(c3->DBGrid5, "CODIGO");
        c3->BitBtn4->click();
        c3->RadioGroup1->button(3)->click();
        semIe = Coluna(c3->DBGrid4, "REMETENTE");
        c3->RadioGroup1->button(0)->click();
        // The filter just used left remitter 12 out, so the full list is restored and the row
        // located again before the double-click.
        EXPECT_TRUE(c3->DBGrid4->DataSet()->Locate(QStringLiteral("REMETENTE"), QStringLiteral("12")));
        emit c3->DBGrid4->doubleClicked(QModelIndex());
        return c3->result();
    };
    // No filter has been chosen before the window is first opened.
    EXPECT_EQ(c3->FiltroRemetentes(), -1);
    EXPECT_EQ(c3->SelecionaRemetenteOutraUf(), 12);
    // Only this list has more than one row, so it alone needs a fixed order.
    todos.sort();
    EXPECT_EQ(todos, (QStringList{"10", "12"}));
    EXPECT_EQ(comIe, (QStringList{"12"}));
    EXPECT_EQ(semIe, (QStringList{"10"}));
    EXPECT_EQ(naLinha, QStringLiteral("12"));
    EXPECT_EQ(detalhe, c3->TabSheet2_2);
    EXPECT_EQ(notas, (QStringList{"101"}));
    EXPECT_EQ(c3->DBGrid4->dataSource(), nullptr);
    EXPECT_EQ(c3->DBGrid5->dataSource(), nullptr);

    resposta = [this] {
        c3->BitBtn3->click();
        return c3->result();
    };
    // The window has already returned 12 once. Leaving it without a pick must give 0 and not the
    // earlier remitter.
    EXPECT_EQ(c3->SelecionaRemetenteOutraUf(), 0);
}

TEST_F(Consultas3Lookup, ScreenshotForReview) {
    resposta = [this] {
        // A set size keeps the saved pictures from depending on the default size of the window.
        c3->resize(1200, 800);
        EXPECT_TRUE(c3->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas3_mva_ncm.png")));
        return int(QDialog::Rejected);
    };
    c3->SelecionaMvaPeloNcm(QStringLiteral("01/01/2024"), Grupo("01012100", "2024", "6102", "060"));
    // Only the remitters list needs this table; the MVA lookup above runs without it.
    Sql(QStringLiteral("CREATE TABLE X010_EMIT (CODIGONFE INTEGER, CNPJ VARCHAR(14), CPF VARCHAR(11), IEST VARCHAR(20))"));
    resposta = [this] {
        c3->resize(1200, 600);
        EXPECT_TRUE(c3->grab().save(testsupport::pagesForReview() + QStringLiteral("/consultas3_remetentes.png")));
        return int(QDialog::Rejected);
    };
    c3->SelecionaRemetenteOutraUf();
}

}  // namespace

namespace {

// "Exibe NCM" of the grouped grid and of the association table: the
// structure of the row's NCM in one box.
TEST_F(Consultas3Lookup, ExibeNcmShowsTheStructureOfTheRowsNcm) {
    Cria(false);
    // Messages from building the window are dropped, so that the two structures are the only ones
    // counted below.
    dialogos.clear();
    Mostrando([&] {
        ASSERT_TRUE(a->DBGrid40->DataSet()->Locate(QStringLiteral("NCM"), QStringLiteral("01012100")));
        a->Button49->click();
        ASSERT_TRUE(p->DBGrid12->DataSet()->Locate(QStringLiteral("NCM"), QStringLiteral("2203'00")));
        p->BitBtn73->click();
    });
    // The steps given above act on the window that this call runs, so their messages can be read
    // only after it returns.
    janela->ExecutaAtribuiCodMva();
    const QStringList m = Mensagens(false);
    ASSERT_EQ(m.size(), 2);
    // Only the beginning and the end are compared, since the structure test already covers each
    // level in between.
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("-> NCM Consultado: 01012100\n-> SEÇÃO: 1 -  Animais vivos \n")))
        << m[0].toStdString();
    EXPECT_TRUE(m[0].endsWith(QStringLiteral("-> SubItem: 01012100 - Reprodutores de raça pura - [100000]")));
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("-> NCM Consultado: 2203'00\n-> SEÇÃO: 0 - \n"))) << m[1].toStdString();
    EXPECT_TRUE(Mensagens(true).isEmpty());
}

}  // namespace

namespace {

// "Exporta Planilha" writes the remitters listed, without quotes; "Ver nota"
// of the lookup opens the note of the product row.
TEST_F(Consultas3Lookup, TheRemittersExportAndTheProductsNote) {
    Sql(QStringLiteral("CREATE TABLE X010_EMIT (CODIGONFE INTEGER, CNPJ VARCHAR(14), CPF VARCHAR(11), IEST VARCHAR(20))"));
    Sql(QStringLiteral("UPDATE AUD_04_EMIT_DESTIN SET IE_ST_QZ = '999' WHERE CODIGO = 12"));
    const QString arquivo = pasta.file(QStringLiteral("remetentes.csv"));
    // The file name is queued before the export asks for it. That no answer is pending afterwards
    // shows that the save dialog was really opened.
    dialogos.answerSaveFile(arquivo);
    resposta = [this] {
        c3->RadioGroup1->button(1)->click();
        c3->Button1->click();
        return int(QDialog::Rejected);
    };
    c3->SelecionaRemetenteOutraUf();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 with either kind of line end, and the empty piece after the last
    // line end is skipped.
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                                       Qt::SkipEmptyParts);
    // The header and one remitter: the filter chosen before the export also limits what is
    // written, so remitter 10 is absent.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("REMETENTE;QTE;END_UF;NOME;CNPJ;INSCRICAO;IE_ST_QZ;IEST")))
        << linhas[0].toStdString();
    // Remitter 12 with its single note, from RJ.
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("12;1;RJ;REMETENTE 12;"))) << linhas[1].toStdString();
    EXPECT_FALSE(linhas[1].contains(QLatin1Char('"')));

    QList<int> notas;
    // Replaces the opening of the note, so that the test records the number asked for instead of
    // showing a window.
    c3->AbreNotaEnt = [&notas](int n) { notas << n; };
    resposta = [this] {
        // Product 5 is the one the 2023 group lists, and its note is 101.
        EXPECT_TRUE(c3->DBGrid3->DataSet()->Locate(QStringLiteral("CODIGO"), QStringLiteral("5")));
        c3->Button7->click();
        return int(QDialog::Rejected);
    };
    c3->SelecionaMvaPeloNcm(QString(), Grupo("01012100", "2023", "6102", "060"));
    EXPECT_EQ(notas, QList<int>{101});
}

}  // namespace

namespace {

// A failing read of the NCM tree is shown with its statement and raised.
TEST_F(Consultas3Lookup, AFailingNcmReadIsShownAndRaised) {
    // Reading the sub-item row divides by zero.
    Sql(apl, QStringLiteral("ALTER TABLE AA0125NCM_SUBITENS ADD FALHA COMPUTED BY (1 / (CODIGO - CODIGO))"));
    // Reports made so far are dropped, so the count below belongs to the failing read alone.
    relatos.clear();
    QString erro;
    // If nothing is thrown, erro stays empty and the check of its beginning fails, so no separate
    // failure is needed here.
    try {
        dmApl.ObtemNcmCompleto(QStringLiteral("01012100"));
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina dmarquivosapl::ObtemSubItemNcmPeloNcm: "))) << erro.toStdString();
    // One report only: the error is shown where it happens and not again while it is passed on to
    // the caller.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].linhas.join(QLatin1Char(' ')).contains(QStringLiteral("WHERE COD_NCM = '01012100'")));
}

}  // namespace
