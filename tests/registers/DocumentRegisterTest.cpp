// Tabs 15 and 16 of the audit register window: assessments and spontaneous
// denunciations with their debit statements, for the establishment whose
// state registration is 12345678 while the same database holds a document
// of registration 99999999. Every test runs on both tabs from one table.
//
// Fixture, in both pairs of tables (documents / statement rows):
//   document 1: 12345678, number N-1, one statement row (1: 03/2015,
//               100,50, revenue 1145, registered)
//   document 2: 12345678, no number, CONTROLE 5, one row (2: 01/2016, 50,
//               revenue 9999, not registered)
//   document 3: 99999999 (the other establishment), one row (3)
//   row 4: 10,00 of document 77, which is gone
// New keys start at 10.

#include "CadastrosAuditoriaTeste.h"

#include "common/JanelaSobDemanda.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros2.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/PageControl.h"

#include <QDate>
#include <QLabel>

namespace {

using registros::CadastroPagina;
using T = TFrCadastros;

// One row of the table that lets a single test body drive either tab. Tables and columns are names
// to build SQL from, pages and grids are pointers to members of the window, and buttons are the
// object names given to Clica. The rows below are filled by position, so a new field must go into
// both at the same place; two neighbouring strings that are swapped still compile.
struct Aba {
    const char* nome;
    // ligacao is the statement column that holds the document's CODIGO. It is also the ending of
    // two widget names, so Periodo looks for EditPeriodoCODIGO_AI_NF on the assessments' tab.
    // documentos and demonstrativos likewise name the generators, with GEN_ in front.
    const char *documentos, *demonstrativos, *ligacao, *numero, *data;
    CadastroPagina* T::*doc;
    CadastroPagina* T::*dem;
    CadastroPagina* T::*geral;
    ui::DBGrid* T::*gradeDoc;
    ui::DBGrid* T::*gradeDem;
    ui::DBGrid* T::*gradeGeral;
    void (T::*abre)(const QString&);
    // documents: add, alter, delete, view, save, cancel, all statements
    const char *adiciona, *altera, *exclui, *ver, *salva, *desiste, *consultaGeral;
    // statement: add, alter, delete, view (nullptr: none), save, cancel, "<<<", return
    const char *demAdiciona, *demAltera, *demExclui, *demVer, *demSalva, *demDesiste, *escolhe, *demRetorna;
    const char *expurgo, *geralRetorna;
    const char *prefixoDoc, *prefixoDem;
    const char* rotuloAdiciona;  // header of an inclusion, named by the question
    const char* desisteVer;      // the cancel button's caption after "Ver"
    bool mantemLugar;            // a save keeps the document list's row
    const char *recusaAbrir, *recusaSalvar;
    const char* campoValor;  // the value's caption, as a refusal names it
    const char* paginaDoc;
};

// The order counts: the header-button test takes the assessments as kAbas[0] and the denunciations
// as kAbas[1], and the purge test finds the other tab by comparing addresses with kAbas[0]. The
// assessments have nullptr for demVer, and the view test skips their statement page because of it.
const Aba kAbas[] = {
    {"autos", "AUD060_AI_NF", "AUD061_AI_NF_DEMONS", "CODIGO_AI_NF", "NUMERO_AI_NF", "DATA_LAVRATURA",
     &T::PaginaAutos, &T::PaginaDemonstAiNf, &T::PaginaDemDebAiNfGeral, &T::DBGrid80, &T::DBGrid81,
     &T::DBGridDemDebAiNfGeral, &T::AbreAutosNotificacoes, "Button175", "Button176", "Button177", "Button195",
     "BitBtn152", "BitBtn153", "Button292", "Button180", "Button181", "Button182", nullptr, "BitBtn154", "BitBtn155",
     "Button196", "BitBtn145", "Button291", "BitBtn176", "ERRO ROTINA FrCadastros::BitBtn152Click: ",
     "ERRO ROTINA FrCadastros::BitBtn154: ", "ADICIONA DADOS", "&Desiste", false,
     "registro não pode ser excluido por motivo (1) existir débito atribuido a este Auto/Notif",
     "registro não pode ser excluido por motivo 1", "VLR_DEBITO", "TabSheet15_1"},
    {"denúncias", "AUD064_DN_EXP", "AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", "NUMERO_DN_EXP", "DATA",
     &T::PaginaDenuncias, &T::PaginaDemonstDenuncia, &T::PaginaDemDebDenExpGeral, &T::DBGrid82, &T::DBGrid83,
     &T::DBGridDemDebDenExpGeral, &T::AbreDenunciasEspontaneas, "Button179", "Button184", "Button185", "Button242",
     "BitBtn148", "BitBtn149", "Button293", "Button187", "Button188", "Button189", "Button243", "BitBtn150",
     "BitBtn151", "Button249", "BitBtn147", "Button294", "BitBtn177", "ERRO ROTINA FrCadastros::BitBtn148: ",
     "ERRO ROTINA FrCadastros::BitBtn150: ", "ADICIONA", "Volta", true,
     "registro não pode ser excluido por motivo (1) DE EXISTIR DEBITO ATRIBUÍDO A ESTA DENÚNCIA EXPONTÂNEA",
     "registro não pode ser excluido por motivo (1) DE EXISTIR DEBITO ATRIBUÍDO A ESTA DENÚNCIA EXPONTÂNEA",
     "VALOR DO DÉBITO", "TabSheet16_1"},
};

class Documentos : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        inscricaoAnterior = servico.Estab.INSCRICAOESTADUAL;
        // Carries its points while the documents hold the bare number 12345678, so listing them
        // and filling INSCRICAO both depend on the points being taken out.
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("12.345.678");
        // Only 1145 and 2175 are registered. Statement row 2 carries 9999, which therefore has no
        // description to show, and no fixture row uses 2175, so a row that ends with it got it
        // from a test step.
        Sql("DELETE FROM AUD090_CADRECEITAS_QZ");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ANTECIPACAO PARCIAL')");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (2175, 'ANTECIPACAO TOTAL')");
        for (const Aba& a : kAbas) {
            const QString doc = QLatin1String(a.documentos), dem = QLatin1String(a.demonstrativos);
            const QString cols = QStringLiteral(" (CODIGO, INSCRICAO, ") + QLatin1String(a.numero) +
                                 QStringLiteral(", DESCRICAO, ") + QLatin1String(a.data) + QStringLiteral(", CONTROLE) ");
            Sql("DELETE FROM " + dem);
            Sql("DELETE FROM " + doc);
            Sql("INSERT INTO " + doc + cols + "VALUES (1, 12345678, 'N-1', 'PRIMEIRO', '2020-03-15', NULL)");
            Sql("INSERT INTO " + doc + cols + "VALUES (2, 12345678, NULL, 'SEM NUMERO', NULL, 5)");
            Sql("INSERT INTO " + doc + cols + "VALUES (3, 99999999, 'N-3', 'OUTRO ESTAB', NULL, NULL)");
            const QString dcols = QStringLiteral(" (CODIGO, ") + QLatin1String(a.ligacao) +
                                  QStringLiteral(", PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) VALUES ");
            Sql("INSERT INTO " + dem + dcols + "(1, 1, 2015, 3, 100.50, '1145')");
            Sql("INSERT INTO " + dem + dcols + "(2, 2, 2016, 1, 50, '9999')");
            Sql("INSERT INTO " + dem + dcols + "(3, 3, 2017, 2, 70, '1145')");
            // No document 77 exists, so this insert goes through only while no foreign key is
            // enforced between the two tables. It is the one row the purge may delete.
            Sql("INSERT INTO " + dem + dcols + "(4, 77, 2018, 5, 10, '1145')");
            // The tests expect 10 as the first generated key, one past the 9 set here. Documents
            // and rows have a generator each, so a new document and a new row can both be 10.
            // Either sorts after the fixture's own keys.
            Sql("ALTER SEQUENCE GEN_" + doc + " RESTART WITH 9");
            Sql("ALTER SEQUENCE GEN_" + dem + " RESTART WITH 9");
        }
    }
    // The windows go while the base fixture is still up, and with them the MostraModal hooks,
    // which capture locals of the test by reference and must not be there for the next one.
    // Deleting a null pointer does nothing, so a pointer that is still null needs no check.
    void TearDown() override {
        delete FrCadastros2;
        delete FrConfigEmp;
        delete FrCadastrosApl2;
        servico.Estab.INSCRICAOESTADUAL = inscricaoAnterior;
        CadastrosAuditoria::TearDown();
    }
    CadastroPagina* Doc(const Aba& a) { return janela.get()->*a.doc; }
    CadastroPagina* Dem(const Aba& a) { return janela.get()->*a.dem; }
    ui::DBGrid* GradeDoc(const Aba& a) { return janela.get()->*a.gradeDoc; }
    ui::DBGrid* GradeDem(const Aba& a) { return janela.get()->*a.gradeDem; }
    ui::DBGrid* GradeGeral(const Aba& a) { return janela.get()->*a.gradeGeral; }
    void Abre(const Aba& a) { (janela.get()->*a.abre)(QString()); }
    // isVisibleTo asks whether the panel would show if its page did. isVisible would be false for
    // a panel in a window that is not on screen, whatever the page had done to it.
    static bool Aberto(CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    // Reads the table itself, across all establishments, one string per row with the fields joined
    // by '|' and a null left empty. Rows come by key: value(0) to value(2) are the fixture's
    // documents 1 to 3, and the first one added is value(3).
    QStringList Docs(const Aba& a) {
        return Linhas(QStringLiteral("SELECT CODIGO, INSCRICAO, ") + QLatin1String(a.numero) +
                      QStringLiteral(", DESCRICAO, ") + QLatin1String(a.data) + QStringLiteral(", CONTROLE FROM ") +
                      QLatin1String(a.documentos) + QStringLiteral(" ORDER BY CODIGO"));
    }
    QStringList Dems(const Aba& a) {
        return Linhas(QStringLiteral("SELECT CODIGO, ") + QLatin1String(a.ligacao) +
                      QStringLiteral(", PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA, CONTROLE FROM ") +
                      QLatin1String(a.demonstrativos) + QStringLiteral(" ORDER BY CODIGO"));
    }
    // The period is one field on the panel but two columns in the table, PER_APU_MES and
    // PER_APU_ANO, so it is found by its widget name. findChild gives null for an unknown name and
    // callers use the result directly, so the name built here has to follow the form's.
    QLineEdit* Periodo(const Aba& a) {
        return Dem(a)->Painel->findChild<QLineEdit*>(QStringLiteral("EditPeriodo") + QLatin1String(a.ligacao));
    }
    QLabel* Receita(const Aba& a) {
        return Dem(a)->Painel->findChild<QLabel*>(QStringLiteral("LabelReceita") + QLatin1String(a.ligacao));
    }
    // The statement page of the document of the code.
    void AbreDemonstrativo(const Aba& a, int codigo) {
        // The order matters: the tab is opened, then the row is chosen, then double-clicked,
        // because the double-click opens the statement of whichever document is current.
        Abre(a);
        Linha(GradeDoc(a), codigo);
        DuploClique(GradeDoc(a));
    }
    QString Atual(ui::DBGrid* g) {
        return std::as_const(*g->DataSet()).FieldByName(QStringLiteral("CODIGO")).AsString();
    }
    // Queues the answer to a question that has not been asked yet, so it goes before the click
    // that saves. An answer that no question uses stays queued and shows in pendingAnswers.
    void Responde(bool sim) {
        if (sim)
            dialogos.answerYes();
        else
            dialogos.answerNo();
    }
    std::string Falhas() { return Erros().join(QStringLiteral(" | ")).toStdString(); }

    QString inscricaoAnterior;
};

// Add, alter, refuse and delete run in that order on one set of rows. The document added as 10 is
// the one the refusals work on and the one finally deleted, and document 3 has to come out as it
// went in.
TEST_F(Documentos, DocumentsAreAddedAlteredAndDeletedForTheEstablishmentInHandOnly) {
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        dialogos.clear();
        Abre(a);
        CadastroPagina* p = Doc(a);
        EXPECT_EQ(Pagina(), QLatin1String(a.paginaDoc));
        EXPECT_EQ(Grade(GradeDoc(a), {"CODIGO"}), (QStringList{"1", "2"}));
        const QStringList outro = {Docs(a).value(2)};

        // Added: the establishment's registration as digits, CONTROLE empty.
        Clica(a.adiciona);
        EXPECT_EQ(p->Edit(QStringLiteral("INSCRICAO"))->text(), QStringLiteral("12345678"));
        EXPECT_EQ(p->RotuloOperacao->text(), QLatin1String(a.rotuloAdiciona));
        EXPECT_EQ(p->BotaoOk->text(), QStringLiteral("ADICIONA"));
        Digita(p, a.numero, "N-10");
        Digita(p, "DESCRICAO", "NOVO");
        Digita(p, a.data, "01/02/2021");
        Responde(true);
        Clica(a.salva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(dialogos.questions().value(0),
                  QStringLiteral("você está propondo uma ") + QString::fromUtf8(a.rotuloAdiciona) +
                      QStringLiteral(". Confirma esta operação?"));
        EXPECT_EQ(Docs(a).value(3), QStringLiteral("10|12345678|N-10|NOVO|01/02/2021|"));
        EXPECT_FALSE(Aberto(p));

        // Altered: CONTROLE is written back as it was; the assessments'
        // list starts again from its first row, the denunciations' stays.
        Linha(GradeDoc(a), 2);
        // Column 3 and row 2 are both away from the start. With the first row and column, a list
        // that starts again would look just like one that keeps its place.
        GradeDoc(a)->setSelectedIndex(3);
        Clica(a.altera);
        EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("ALTERA DADOS"));
        EXPECT_EQ(p->Edit(QStringLiteral("CONTROLE"))->text(), QStringLiteral("5"));
        Digita(p, "DESCRICAO", "SEM NUMERO ALTERADO");
        Responde(true);
        Clica(a.salva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Docs(a).value(1), QStringLiteral("2|12345678||SEM NUMERO ALTERADO||5"));
        EXPECT_EQ(Atual(GradeDoc(a)), a.mantemLugar ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(GradeDoc(a)->SelectedIndex(), a.mantemLugar ? 3 : 0);

        // No to the question writes nothing.
        const QStringList antes = Docs(a);
        for (const char* botao : {a.adiciona, a.altera, a.exclui}) {
            SCOPED_TRACE(botao);
            Linha(GradeDoc(a), 10);
            Clica(botao);
            Digita(p, "DESCRICAO", "NAO");
            Responde(false);
            Clica(a.salva);
            EXPECT_EQ(Docs(a), antes);
            Clica(a.desiste);
        }

        // Deleted: a document without statement rows.
        Linha(GradeDoc(a), 10);
        Clica(a.exclui);
        EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("EXCLUI DADOS"));
        Responde(true);
        Clica(a.salva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Grade(GradeDoc(a), {"CODIGO"}), (QStringList{"1", "2"}));
        EXPECT_EQ(Docs(a).size(), 3);
        EXPECT_EQ(Docs(a).value(2), outro.value(0));
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
    }
}

// A view locks the same panel that the other operations type into, so the test goes on to "Altera"
// and checks that the fields open again. Copies of both tables show that viewing and returning
// write nothing.
TEST_F(Documentos, ViewShowsTheRowReadOnlyUntilTheNextOperation) {
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        // The document page; the statement page of the denunciations too.
        std::vector<std::pair<CadastroPagina*, std::pair<const char*, const char*>>> paginas = {
            {Doc(a), {a.ver, a.altera}}};
        if (a.demVer) paginas.push_back({Dem(a), {a.demVer, a.demAltera}});
        for (auto [p, botoes] : paginas) {
            SCOPED_TRACE(botoes.first);
            dialogos.clear();
            if (p == Doc(a)) {
                Abre(a);
                Linha(GradeDoc(a), 1);
            } else {
                AbreDemonstrativo(a, 1);
            }
            const QStringList docs = Docs(a), dems = Dems(a);
            Clica(botoes.first);
            EXPECT_TRUE(Aberto(p));
            EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("CONSULTA DADOS"));
            EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
            EXPECT_EQ(p->BotaoDesiste->text(), QString::fromUtf8(a.desisteVer));
            for (QLineEdit* e : p->Edits) EXPECT_TRUE(e->isReadOnly() || !e->isEnabled());
            if (p == Dem(a)) {
                EXPECT_EQ(Periodo(a)->text(), QStringLiteral("03/2015"));
                EXPECT_TRUE(Periodo(a)->isReadOnly());
                EXPECT_EQ(Receita(a)->text(), QStringLiteral("ANTECIPACAO PARCIAL"));
            } else {
                EXPECT_EQ(p->Edit(QLatin1String(a.numero))->text(), QStringLiteral("N-1"));
            }
            p->BotaoDesiste->click();
            EXPECT_FALSE(Aberto(p));
            EXPECT_EQ(Docs(a), docs);
            EXPECT_EQ(Dems(a), dems);

            Clica(botoes.second);
            EXPECT_TRUE(p->BotaoOk->isVisibleTo(p));
            EXPECT_NE(p->BotaoDesiste->text(), QStringLiteral("Volta"));
            // Edit gives null for a field the page does not have, and a statement row has no
            // DESCRICAO. The first half of the condition keeps the second from being reached
            // there, and the check then holds.
            EXPECT_FALSE(p->Edit(QStringLiteral("DESCRICAO")) && p->Edit(QStringLiteral("DESCRICAO"))->isReadOnly());
            if (p == Dem(a)) EXPECT_FALSE(Periodo(a)->isReadOnly());
            EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        }
    }
}

// The list can be empty for the establishment while the table is not: document 3 stays, which is
// why one row is left at the end. The three buttons answer with a message, the double-click with
// an error of another wording.
TEST_F(Documentos, AnEmptyListRefusesTheRowOperationsAndTheStatement) {
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        Sql(QStringLiteral("DELETE FROM ") + QLatin1String(a.documentos) + QStringLiteral(" WHERE INSCRICAO = 12345678"));
        Abre(a);
        for (const char* botao : {a.altera, a.exclui, a.ver}) {
            SCOPED_TRACE(botao);
            dialogos.clear();
            Clica(botao);
            EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("tabela vazia ou nenhum registro selecionado")});
            EXPECT_FALSE(Aberto(Doc(a)));
        }
        dialogos.clear();
        DuploClique(GradeDoc(a));
        EXPECT_EQ(Erros(), QStringList{QStringLiteral("nenhum registro selecionado")});
        EXPECT_EQ(Pagina(), QLatin1String(a.paginaDoc));
        EXPECT_EQ(Docs(a).size(), 1);
    }
}

// A check at the click is not enough, as rows can arrive between the click and the save. Both
// checks are taken in turn: document 1 is stopped at the click, while document 20 passes it empty
// and is stopped at the save after gaining a row.
TEST_F(Documentos, ADocumentWithAStatementRowIsKeptUntilItsLastRowIsDeleted) {
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        dialogos.clear();
        Abre(a);
        CadastroPagina* d = Doc(a);
        CadastroPagina* s = Dem(a);
        // "Exclui" refuses the document that has a row.
        Linha(GradeDoc(a), 1);
        Clica(a.exclui);
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(a.recusaAbrir)});
        EXPECT_FALSE(Aberto(d));

        // A new document: its deletion is started, a row is added to it in
        // between, the save refuses.
        Sql(QStringLiteral("INSERT INTO ") + QLatin1String(a.documentos) +
            QStringLiteral(" (CODIGO, INSCRICAO, DESCRICAO) VALUES (20, 12345678, 'VAZIO')"));
        Abre(a);
        Linha(GradeDoc(a), 20);
        Clica(a.exclui);
        ASSERT_TRUE(Aberto(d));
        DuploClique(GradeDoc(a));
        Clica(a.demAdiciona);
        EXPECT_EQ(s->Edit(QLatin1String(a.ligacao))->text(), QStringLiteral("20"));
        Periodo(a)->setText(QStringLiteral("06/2019"));
        Digita(s, "VLR_DEBITO", "7,00");
        Digita(s, "COD_RECEITA", "1145");
        Responde(true);
        Clica(a.demSalva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Grade(GradeDem(a), {"CODIGO", a.ligacao}), QStringList{"10|20"});
        Clica(a.demRetorna);
        dialogos.clear();
        Responde(true);
        // The page is still in the deletion started before the row was added, and this click
        // completes it. The statement now holds a row, so the document must survive: 1, 2, 3 and
        // 20 make four.
        Clica(a.salva);
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(a.recusaSalvar)});
        EXPECT_EQ(Docs(a).size(), 4);

        // Its last row deleted, the document goes.
        Linha(GradeDoc(a), 20);
        DuploClique(GradeDoc(a));
        Clica(a.demExclui);
        Responde(true);
        Clica(a.demSalva);
        EXPECT_TRUE(Grade(GradeDem(a), {"CODIGO"}).isEmpty());
        // An empty statement has no row to alter or delete.
        for (const char* botao : {a.demAltera, a.demExclui}) {
            SCOPED_TRACE(botao);
            dialogos.clear();
            Clica(botao);
            EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("tabela vazia ou nenhum registro selecionado")});
            EXPECT_FALSE(Aberto(s));
        }
        Clica(a.demRetorna);
        dialogos.clear();
        Linha(GradeDoc(a), 20);
        Clica(a.exclui);
        ASSERT_TRUE(Aberto(d));
        Responde(true);
        Clica(a.salva);
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Docs(a).size(), 3);
        EXPECT_EQ(Dems(a).size(), 4);
    }
}

TEST_F(Documentos, AStatementRowIsAddedAndAlteredWithItsPeriodAndStrictValue) {
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        dialogos.clear();
        AbreDemonstrativo(a, 1);
        CadastroPagina* s = Dem(a);
        EXPECT_EQ(Grade(GradeDem(a), {"CODIGO"}), QStringList{"1"});

        // No to the question writes nothing.
        const QStringList antes = Dems(a);
        for (const char* botao : {a.demAdiciona, a.demAltera, a.demExclui}) {
            SCOPED_TRACE(botao);
            Linha(GradeDem(a), 1);
            Clica(botao);
            Periodo(a)->setText(QStringLiteral("02/2010"));
            Digita(s, "VLR_DEBITO", "9,99");
            Digita(s, "COD_RECEITA", "1145");
            Responde(false);
            Clica(a.demSalva);
            EXPECT_EQ(Dems(a), antes);
            Clica(a.demDesiste);
        }
        dialogos.clear();

        Clica(a.demAdiciona);
        EXPECT_EQ(s->RotuloOperacao->text(), QLatin1String(a.rotuloAdiciona));
        EXPECT_EQ(s->Edit(QLatin1String(a.ligacao))->text(), QStringLiteral("1"));
        // An empty period can still read as its separator, so the '/' is taken out before the test
        // for emptiness.
        EXPECT_TRUE(Periodo(a)->text().remove(QLatin1Char('/')).isEmpty());
        // 2005 is the first year the period check lets through, so this row also tries the lower
        // limit.
        Periodo(a)->setText(QStringLiteral("01/2005"));
        Digita(s, "VLR_DEBITO", "1.234,56");
        Digita(s, "COD_RECEITA", "2175");
        Responde(true);
        Clica(a.demSalva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_TRUE(Mensagens().isEmpty());
        // Row 10 comes fifth by key, after the fixture's 1 to 4. Its year stands before its month,
        // as the columns do, so 01/2005 reads 2005|1.
        EXPECT_EQ(Dems(a).value(4), QStringLiteral("10|1|2005|1|1234,56|2175|"));
        EXPECT_EQ(Grade(GradeDem(a), {"CODIGO"}), (QStringList{"1", "10"}));
        EXPECT_FALSE(Aberto(s));

        // Altered: the period reads two-digit month, '/', year.
        Linha(GradeDem(a), 1);
        Clica(a.demAltera);
        EXPECT_EQ(Periodo(a)->text(), QStringLiteral("03/2015"));
        EXPECT_EQ(s->Edit(QStringLiteral("VLR_DEBITO"))->text(), QStringLiteral("100,5"));
        Periodo(a)->setText(QStringLiteral("12/2020"));
        Responde(true);
        Clica(a.demSalva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Dems(a).value(0), QStringLiteral("1|1|2020|12|100,5|1145|"));
        // The statement shown is still the document's.
        EXPECT_EQ(Grade(GradeDem(a), {a.ligacao}), (QStringList{"1", "1"}));
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
    }
}

// Each bad period or amount is tried in an inclusion and in an alteration. The check must come
// before the question: no answer is queued, no question may appear, and the panel stays open for a
// correction.
TEST_F(Documentos, AStatementRowOutsideItsPeriodOrWithAValueThatIsNoAmountIsRefused) {
    const QString atual = QString::number(QDate::currentDate().year());
    const QString proximo = QString::number(QDate::currentDate().year() + 1);
    const QString mes = QStringLiteral("O mês deve ser entre 1 e 12");
    const QString ano = QStringLiteral("O ANO deve ser entre 2005 e ") + atual;
    const QString falhou = QStringLiteral("Não passou na consistência");
    // Months 0 and 13 and the years 2004 and next year each lie one step outside a limit. 13/2004
    // breaks both rules and gets both messages, the month's first. A blank month is reported like
    // one out of range, and the general refusal closes each list.
    const struct {
        QString periodo;
        QStringList mensagens;
    } periodos[] = {
        {"00/2005", {mes, falhou}},         {"13/2005", {mes, falhou}}, {"12/2004", {ano, falhou}},
        {"01/" + proximo, {ano, falhou}},   {"13/2004", {mes, ano, falhou}}, {"  /2010", {mes, falhou}},
    };
    // An amount with a point as its decimal mark is refused, not read as 1234,56 or 123456, and an
    // empty field is refused too. The typed text comes back in quotes, so an empty one shows as
    // ''.
    const struct {
        const char* valor;
        const char* recusa;  // after "VALOR INVÁLIDO no campo " and the caption
    } valores[] = {{"abc", ": 'abc'"}, {"1234.56", ": '1234.56'"}, {"", ": ''"}};
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        AbreDemonstrativo(a, 1);
        CadastroPagina* s = Dem(a);
        const QStringList antes = Dems(a);
        for (const char* botao : {a.demAdiciona, a.demAltera}) {
            for (const auto& c : periodos) {
                SCOPED_TRACE(std::string(botao) + " " + c.periodo.toStdString());
                dialogos.clear();
                Linha(GradeDem(a), 1);
                Clica(botao);
                Periodo(a)->setText(c.periodo);
                Digita(s, "VLR_DEBITO", "10,00");
                Digita(s, "COD_RECEITA", "1145");
                Clica(a.demSalva);
                EXPECT_EQ(Mensagens(), c.mensagens);
                EXPECT_TRUE(Erros().isEmpty()) << Falhas();
                EXPECT_TRUE(dialogos.questions().isEmpty());
                EXPECT_TRUE(Aberto(s));
                Clica(a.demDesiste);
            }
            for (const auto& c : valores) {
                SCOPED_TRACE(std::string(botao) + " " + c.valor);
                dialogos.clear();
                Linha(GradeDem(a), 1);
                Clica(botao);
                Periodo(a)->setText(QStringLiteral("05/2010"));
                Digita(s, "VLR_DEBITO", c.valor);
                Digita(s, "COD_RECEITA", "1145");
                Clica(a.demSalva);
                ASSERT_EQ(Erros().size(), 1);
                EXPECT_EQ(Erros()[0], QString::fromUtf8(a.prefixoDem) + QStringLiteral("VALOR INVÁLIDO no campo ") +
                                          QString::fromUtf8(a.campoValor) + QString::fromUtf8(c.recusa));
                EXPECT_TRUE(dialogos.questions().isEmpty());
                EXPECT_TRUE(Aberto(s));
                Clica(a.demDesiste);
            }
        }
        EXPECT_EQ(Dems(a), antes);
    }
}

// The description is looked up in the revenue register and is not a column of the statement row. A
// code the register lacks must still survive a save.
TEST_F(Documentos, TheRevenueDescriptionFollowsTheRegisterAndThePickFillsCodeAndDescription) {
    TFrCadastros2& receitas = JanelaSobDemanda(FrCadastros2);
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        dialogos.clear();
        // An unregistered code: empty description, saved unchanged.
        AbreDemonstrativo(a, 2);
        CadastroPagina* s = Dem(a);
        const QStringList antes = Dems(a);
        Clica(a.demAltera);
        EXPECT_EQ(s->Edit(QStringLiteral("COD_RECEITA"))->text(), QStringLiteral("9999"));
        EXPECT_TRUE(Receita(a)->text().isEmpty());
        EXPECT_EQ(Periodo(a)->text(), QStringLiteral("01/2016"));
        Responde(true);
        Clica(a.demSalva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Dems(a), antes);

        // "<<<": closed without a choice changes nothing; a chosen code
        // fills code and description.
        Clica(a.demAltera);
        // The cast is needed: nullptr and a string literal alone would give the list two element
        // types, and it would not compile. The empty choice goes first, while the field still
        // holds 9999.
        for (const char* escolhido : {static_cast<const char*>(nullptr), "2175"}) {
            SCOPED_TRACE(escolhido ? escolhido : "Esc");
            // Stands in for the user. Returning 1 means a row was chosen, and the code is taken
            // from the row the grid is on; 2 means the window was closed without a choice. The
            // check inside must be an EXPECT, since a failing ASSERT returns no value and this
            // function returns int.
            receitas.MostraModal = [&] {
                if (!escolhido) return 2;
                EXPECT_TRUE(receitas.DBGrid80->DataSet()->Locate(QStringLiteral("CODIGO"), QLatin1String(escolhido)));
                return 1;
            };
            Clica(a.escolhe);
            EXPECT_EQ(s->Edit(QStringLiteral("COD_RECEITA"))->text(),
                      escolhido ? QStringLiteral("2175") : QStringLiteral("9999"));
            EXPECT_EQ(Receita(a)->text(), escolhido ? QStringLiteral("ANTECIPACAO TOTAL") : QString());
        }
        Responde(true);
        Clica(a.demSalva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Dems(a).value(1), QStringLiteral("2|2|2016|1|50|2175|"));
    }
}

TEST_F(Documentos, ThePurgeDeletesOnlyRowsWhoseDocumentIsGone) {
    for (const Aba& a : kAbas) {
        SCOPED_TRACE(a.nome);
        dialogos.clear();
        Abre(a);
        Clica(a.consultaGeral);
        ui::DBGrid* g = GradeGeral(a);
        // The other establishment's row is not listed; the missing
        // document's row shows its document columns empty.
        EXPECT_EQ(Grade(g, {"CODIGO", "INSCRICAO", a.numero}),
                  (QStringList{"1|12345678|N-1", "2|12345678|", "4||"}));
        // A copy of the other tab's rows, taken before the purge: on the first round that tab
        // still has an orphan of its own, row 4, which must stay. The loop variable has to be a
        // reference, because a copy would have an address of its own.
        const QStringList outra = Dems(&a == &kAbas[0] ? kAbas[1] : kAbas[0]);
        Clica(a.expurgo);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(Grade(g, {"CODIGO"}), (QStringList{"1", "2"}));
        EXPECT_EQ(Dems(a).size(), 3);
        // Row 3 is not in this list, yet its document exists, so it must still be in the table.
        // The section taken is the first two fields, the row's key and its document's.
        EXPECT_EQ(Dems(a).value(2).section(QLatin1Char('|'), 0, 1), QStringLiteral("3|3"));
        EXPECT_EQ(Dems(&a == &kAbas[0] ? kAbas[1] : kAbas[0]), outra);

        // Nothing left to purge: the list is not reopened, it stays on its row.
        Linha(g, 2);
        Clica(a.expurgo);
        EXPECT_EQ(Atual(g), QStringLiteral("2"));
        EXPECT_EQ(Dems(a).size(), 3);
        EXPECT_TRUE(Mensagens().isEmpty());

        Clica(a.geralRetorna);
        EXPECT_EQ(g->dataSource(), nullptr);
        EXPECT_EQ(Pagina(), QLatin1String(a.paginaDoc));
    }
}

TEST_F(Documentos, TheHeaderButtonsOpenTheInfractionTableAndTheCompanySettings) {
    TFrCadastrosApl2& infracoes = FrCadastrosApl2Janela();
    bool infracoesMostradas = false;
    // Runs in place of the modal window, so the active tab is read at the moment the user would
    // see it; 2 closes it with nothing chosen.
    infracoes.MostraModal = [&] {
        infracoesMostradas = infracoes.PageControl1->ActivePage() == infracoes.TabSheet7;
        return 2;
    };
    AbreDemonstrativo(kAbas[0], 1);
    Clica("Button270");
    EXPECT_TRUE(infracoesMostradas);

    TFrConfigEmp& config = JanelaSobDemanda(FrConfigEmp);
    // A count and not a flag: each tab has its own button for the same window, and 2 shows that
    // both opened it.
    int configuracoes = 0;
    config.MostraModal = [&] {
        ++configuracoes;
        return int(QDialog::Rejected);
    };
    Clica("Button241");
    Abre(kAbas[1]);
    Clica("Button241Denuncias");
    EXPECT_EQ(configuracoes, 2);
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
}

}  // namespace
