// The inconsistency finder on a new audit database: the menus and the check
// pages as one table, the refusal without an open audit, and the payment and
// receipt corrections (what they write, when they ask, all or nothing).

#include "JanelasAntecTeste.h"

#include "records/GeralbrevantonInserts.h"
#include "common/JanelaSobDemanda.h"
#include "editors/TFrEditaNotaEnt.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/audit/TIbTabFiscal.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "audit/TFrCorrigeErros.h"
#include "registers/TFrCadastros2.h"

#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives each test a finder window over the database of the base fixture, with the establishment
// set to one fixed place, which the distance rows of the tests use as their destination. The
// helpers work the window as a user would, by button, key and list.
class CorrigeErros : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        // The entry-note and entry-item procedures that some lists read.
        MontaAudNotasEntradas();
        // Each builder is called before the text of its command is read and run, so the pairs must
        // keep this order.
        Sql(CmdSqlAudNotasEntradas.TextoComando());
        MontaAudItensEntradas();
        Sql(CmdSqlAudItensEntradas.TextoComando());
        // The establishment is changed in servico, not in the window, so a copy is kept here for
        // TearDown to put back.
        estabAnterior = servico.Estab;
        servico.Estab.UF = QStringLiteral("QZ");
        servico.Estab.MUNICIPIO = QStringLiteral("CAPITAL QZ");
        janela = std::make_unique<TFrCorrigeErros>();
    }
    void TearDown() override {
        // The window goes first, while the database of the base fixture is still there for the
        // queries a page left open may hold.
        janela.reset();
        servico.Estab = estabAnterior;
        // Only the test that picks a payment form asks for this window. Deleting a null pointer
        // does nothing, so the line also serves tests that leave it null.
        delete FrCadastros2;
        JanelaAntec::TearDown();
    }
    // The key press is delivered directly and handled before the call returns, so it needs neither
    // the focus nor a window on show.
    void Esc() {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(janela.get(), &e);
    }
    // Finds the button by its object name. A failed ASSERT returns only from this helper, so the
    // calling test goes on to its next line. click() does nothing on a disabled button, which
    // would then show up as a missing effect in the checks that follow.
    void Clica(const QString& nome) {
        auto* b = janela->findChild<QPushButton*>(nome);
        ASSERT_NE(b, nullptr) << nome.toStdString();
        b->click();
    }
    // The first list of a page; value(0) gives null, not an access out of range, when the page has
    // no list.
    ui::DBGrid* Lista(int pagina) { return janela->PaginaDe(pagina)->grades.value(0); }
    // The five dependency rows, none current.
    void Dependencias() {
        Sql("DELETE FROM AA_014_DEPEND");
        using Monta = void (*)(QStringList&, const QString&);
        // The cast fixes one signature for the five builders, so the loop can call each with the
        // list to fill and the table to write to.
        for (Monta m : {Monta(Geralbrevanton::MontaInsertDependencia1), Monta(Geralbrevanton::MontaInsertDependencia2),
                        Monta(Geralbrevanton::MontaInsertDependencia3), Monta(Geralbrevanton::MontaInsertDependencia4),
                        Monta(Geralbrevanton::MontaInsertDependencia5)}) {
            QStringList sql;
            m(sql, QStringLiteral("AA_014_DEPEND"));
            Sql(sql.join(QLatin1Char('\n')));
        }
        // With each flag at 0, a 1 read later can only come from the correction under test.
        Sql("UPDATE AA_014_DEPEND SET ESTADO = 0");
    }
    // Counts the free queries of the pool. Tests compare the number before a page opens and after
    // it closes: a page that kept a query would leave the number lower.
    int Livres() { return dm.pool().Quantidade() - dm.pool().Ocupados(); }
    std::unique_ptr<TFrCorrigeErros> janela;
    TInfEstab estabAnterior;
};

TEST_F(CorrigeErros, EveryMenuButtonLeadsToItsPageAndRetornarAndEscGoBackALevel) {
    struct Caso {
        const char* botao;
        int menu;    // the sub-menu the button sits on (0: main menu)
        int pagina;  // the check page it opens; -1: its list fails here
    };
    const Caso casos[] = {
        {"ButtonPagina2", 1, 2},   {"ButtonPagina11", 1, 11}, {"ButtonPagina14", 1, 14}, {"ButtonPagina7", 1, 7},
        {"ButtonPagina16", 1, 16}, {"ButtonPagina17", 1, 17}, {"ButtonPagina12", 2, 12}, {"ButtonPagina13", 2, 13},
        {"ButtonPagina8", 2, 8},   {"ButtonPagina18", 2, 18}, {"ButtonPagina6", 3, 6},   {"ButtonPagina3", 6, 3},
        {"ButtonPagina15", 6, 15}, {"ButtonPagina10", 5, 10},
        // These read the XML store, which is not open here.
        {"ButtonPagina4", 4, -1}, {"ButtonPagina5", 4, -1}, {"ButtonPagina9", 6, -1},
        {"ButtonNotasDuplicadas", 0, 19},
    };
    const char* submenus[] = {nullptr, "ButtonNotasEnt", "ButtonItensEnt", "ButtonProdutos", "ButtonFornecedores",
                              "ButtonEmitentes", "ButtonOutros"};
    // Taken while no page is open, so this is the number that each closed page must bring back.
    const int livres = Livres();
    bool mostrou = false;
    // Execute() calls this function at the point where the window would wait for the user. The
    // steps therefore run inside Execute(), and the value returned here is the result of the
    // showing.
    janela->MostraModal = [&] {
        mostrou = true;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.botao);
            // Each page is left once by its own button and once by Esc, because both ways must
            // lead to the same sub-menu and free the same queries.
            for (bool porEsc : {false, true}) {
                janela->MostraMenu(0);
                if (c.menu > 0) {
                    Clica(QLatin1String(submenus[c.menu]));
                    EXPECT_EQ(janela->MenuAtual(), c.menu);
                }
                // Clearing here leaves only what this one click says, so the counts below do not
                // include messages of the case before.
                dialogos.clear();
                Clica(QLatin1String(c.botao));
                if (c.pagina < 0) {
                    // A list the database cannot give: the error is shown,
                    // the menu stays, no query is kept.
                    EXPECT_EQ(Erros().size(), 1);
                    // Page 1 is the one that carries the menus, so a failed opening leaves the
                    // user where the button was pressed.
                    EXPECT_EQ(janela->PaginaAtual(), 1);
                    EXPECT_EQ(janela->MenuAtual(), c.menu);
                    EXPECT_EQ(Livres(), livres);
                    continue;
                }
                EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
                EXPECT_EQ(janela->PaginaAtual(), c.pagina);
                // An EXPECT does not stop the test. When the wrong page is showing, the rest of
                // the case is skipped, since it would press the button of a page that did not
                // open.
                if (janela->PaginaAtual() != c.pagina) continue;
                const int abertas = Livres();
                EXPECT_LT(abertas, livres);
                // Opened again, the page holds the same number of queries.
                janela->AbrePagina(c.pagina);
                EXPECT_EQ(Livres(), abertas);
                if (porEsc) Esc();
                else janela->PaginaDe(c.pagina)->retornar->click();
                EXPECT_EQ(janela->PaginaAtual(), 1);
                EXPECT_EQ(janela->MenuAtual(), c.menu);
                EXPECT_EQ(Livres(), livres);
            }
        }
        // A sub-menu's "&Retornar" and Esc show the main menu; on the main
        // menu Esc closes.
        Clica(QStringLiteral("ButtonItensEnt"));
        Clica(QStringLiteral("BitBtnMenu2"));
        EXPECT_EQ(janela->MenuAtual(), 0);
        Clica(QStringLiteral("ButtonOutros"));
        Esc();
        EXPECT_EQ(janela->MenuAtual(), 0);
        // Esc on a sub-menu must only go back a level, so the result is still 0 here. The next
        // Esc, on the main menu, closes the window and leaves the 2 that is checked after
        // Execute().
        EXPECT_EQ(janela->result(), 0);
        Esc();
        return janela->result();
    };
    janela->Execute();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(janela->result(), 2);
    // The messages were last cleared for the final case, so this covers that case and the walk
    // back through the sub-menus.
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    dialogos.clear();
    Clica(QStringLiteral("ButtonDefineAntec"));
    EXPECT_EQ(Mensagens(), QStringList{"rotina em análise"});
    // The emitters' taxation situation only says what it will need.
    dialogos.clear();
    Clica(QStringLiteral("ButtonSituacaoTrib"));
    EXPECT_EQ(Mensagens(), (QStringList{"TODO EMITENTE/DESTINATÁRIO tem que ter uma situação tributária definida para que a "
                                        "procedure de antecipação tributária funcione",
                                        "rotina em elaboração"}));
    EXPECT_EQ(janela->PaginaAtual(), 1);
}

// The titles the window shows and its status bar's two panels, read from
// the window on show.
TEST_F(CorrigeErros, TheWindowShowsItsPageTitlesAndTheServerAndDatabaseInTwoPanels) {
    QString servidor, banco;
    janela->MostraModal = [&] {
        janela->show();
        servidor = janela->StatusPainel0->text();
        banco = janela->StatusPainel1->text();
        janela->hide();
        return 0;
    };
    janela->Execute();
    EXPECT_EQ(servidor, dmarquivos->NomeServidor());
    EXPECT_EQ(banco, dmarquivos->NomeBancoDeDados());
    EXPECT_FALSE(banco.isEmpty());
    // Hiding a widget keeps its geometry, so the width of the first panel can still be read after
    // the window has gone.
    EXPECT_EQ(janela->StatusPainel0->width(), 200);
    const std::pair<const char*, const char*> titulos[] = {
        {"LabelPagina10", "EMITENTES / DESTINATÁRIOS sem nome"},
        {"LabelLista3_1", "subítens sem ítens"},
        {"LabelLista3_2", "Ítens sem subgrupos"},
        {"LabelLista3_3", "Subgrupos sem grupos"},
    };
    for (const auto& [nome, texto] : titulos) {
        auto* l = janela->findChild<QLabel*>(QLatin1String(nome));
        ASSERT_TRUE(l) << nome;
        EXPECT_EQ(l->text(), QString::fromUtf8(texto)) << nome;
    }
}

TEST_F(CorrigeErros, WithoutAnOpenAuditTheWindowIsNotShown) {
    // A data module that was given no database takes the place of the open audit. The global
    // pointer is put back right after Execute(), before any check, so that nothing later can reach
    // this local object through it.
    Tdmarquivos semBanco;
    dmarquivos = &semBanco;
    bool mostrou = false;
    janela->MostraModal = [&] {
        mostrou = true;
        return 2;
    };
    janela->Execute();
    dmarquivos = &dm;
    EXPECT_FALSE(mostrou);
    EXPECT_EQ(Mensagens(),
              QStringList{"nenhuma auditoria aberta: abra a auditoria antes de corrigir inconsistências"});
}

TEST_F(CorrigeErros, TheDistanceCorrectionGivesEveryNoteOfAPlaceItsCodeInOneGo) {
    // Payments, installments and items are emptied before the notes they belong to, an order that
    // works whether or not foreign keys tie the tables together.
    for (const char* t : {"AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT001_ITENS", "AUD_ENT000_NOTAS"})
        Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // Santos has its distance row (written in another case); Manaus none.
    Sql("DELETE FROM AUD_04_EMIT_DESTIN WHERE CODIGO IN (910, 911)");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF) "
        "VALUES (910, 240000910, 'FORN SANTOS', 'SANTOS', 'SP')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF) "
        "VALUES (911, 240000911, 'FORN MANAUS', 'Manaus', 'AM')");
    Sql("DELETE FROM AUD_120_DISTA WHERE CODIGO = 920");
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (920, 'sp', 'Santos', 'QZ', 'CAPITAL QZ', 1, 24)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (930, 910)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (931, 910)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (932, 911)");
    janela->AbrePagina(7);
    // The list has one row for each place of origin, not for each note: three notes from two
    // places give two rows.
    EXPECT_EQ(Grade(Lista(7), {"END_UF"}).size(), 2);
    dialogos.clear();
    Clica(QStringLiteral("ButtonCorrige7"));
    // This correction writes without asking, unlike those that confirm dates or payments.
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // Both Santos notes receive 920, the code of the distance row, although that row writes the
    // state as 'sp' and the city as 'Santos'. Nothing follows the bar of 932 because its place has
    // no row, and its field stays null.
    EXPECT_EQ(Linhas("SELECT CODIGO, CODDISTA FROM AUD_ENT000_NOTAS ORDER BY CODIGO"),
              (QStringList{"930|920", "931|920", "932|"}));
    // Read again: only the place without a distance row is left.
    EXPECT_EQ(Grade(Lista(7), {"END_UF"}), QStringList{"AM"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The detail of a place, then "Corrige 2": the divergent entry dates,
    // page 7's queries given back.
    const int livres = Livres();
    // The filter button brings back the places that need no correction. Without this click SP
    // could not be found, since the run above has just taken it off the list.
    janela->PaginaDe(7)->filtro->click();
    ASSERT_TRUE(Lista(7)->DataSet()->Locate(QStringLiteral("END_UF"), QStringLiteral("SP")));
    // The detail opens for the current row, so the row must be located before the double click is
    // emitted.
    emit Lista(7)->doubleClicked(Lista(7)->currentIndex());
    ASSERT_TRUE(janela->DetalheAtual());
    EXPECT_EQ(Grade(janela->PaginaDe(7)->detalhe, {"CODIGO", "CODDISTA"}), (QStringList{"930|920", "931|920"}));
    Clica(QStringLiteral("ButtonCorrige7_2"));
    EXPECT_EQ(janela->PaginaAtual(), 16);
    EXPECT_EQ(janela->PaginaDe(7)->grades[0]->dataSource(), nullptr);
    EXPECT_EQ(janela->PaginaDe(7)->detalhe->dataSource(), nullptr);
    janela->PaginaDe(16)->retornar->click();
    // One more than before, because the count was taken with the list of page 7 already open.
    // Leaving both pages frees the queries opened since and that earlier one too.
    EXPECT_EQ(Livres(), livres + 1);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// ------------------------------------------------- payment divergences

class Divergencias : public CorrigeErros {
protected:
    // Empties the entry and output tables and the two registers of forms, then writes five entry
    // notes whose totals are covered, short or exceeded. One more payment names a note that does
    // not exist.
    void SetUp() override {
        CorrigeErros::SetUp();
        for (const char* t : {"AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT001_ITENS", "AUD_ENT000_NOTAS",
                              "AUD_SAI003_RCTOS", "AUD_SAI004_PARCEL", "AUD_SAI001_ITENS", "AUD_SAI000_NOTAS",
                              "AUD040_FORMASPGTOS", "AUD041_FORMASRCTOS"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Both registers hold forms 1 and 2. Form 1 is what the window uses when a test leaves its
        // field alone, and form 2 is the one chosen through the picker.
        for (const char* t : {"AUD040_FORMASPGTOS", "AUD041_FORMASRCTOS"}) {
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO) VALUES ('1', 'DINHEIRO')").arg(QLatin1String(t)));
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO) VALUES ('2', 'CARTAO')").arg(QLatin1String(t)));
        }
        // Entry notes: total; installments; payments.
        struct Nota {
            int codigo;
            // The amounts stay as text and are pasted into the commands, so 100.10 reaches the
            // database as written, with no binary rounding on the way.
            const char *total, *parcelas, *pagamentos;  // nullptr: none
        };
        // What is missing is the total less installments and payments. Note 1 lacks 40.00, note 2
        // is covered (1400 + 500 = 1900), note 3 lacks 100.00, note 4 lacks 40.05, and note 5 is
        // overpaid by 20.00.
        const Nota notas[] = {
            {1, "100.00", nullptr, "60.00"},  {2, "1900.00", "1400.00", "500.00"}, {3, "2000.00", "1400.00", "500.00"},
            {4, "100.10", nullptr, "60.05"},  {5, "100.00", nullptr, "120.00"},
        };
        // One counter gives the keys of both tables. The seven rows written by the loop take 101
        // to 107, clear of the key 190 used for the lone payment at the end.
        int chave = 100;
        for (const Nota& n : notas) {
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, VLRTOTNOTA) VALUES (%1, %2)")
                    .arg(n.codigo)
                    .arg(QLatin1String(n.total)));
            if (n.parcelas)
                Sql(QStringLiteral("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
                                   "VALUES (%1, %2, 1, %3, '2024-01-10')")
                        .arg(++chave)
                        .arg(n.codigo)
                        .arg(QLatin1String(n.parcelas)));
            if (n.pagamentos)
                Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) "
                                   "VALUES (%1, %2, 1, %3)")
                        .arg(++chave)
                        .arg(n.codigo)
                        .arg(QLatin1String(n.pagamentos)));
        }
        // A payment of a note that is gone.
        Sql("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (190, 6, 1, 30)");
    }
    // Rows written by a correction carry 'corrigido' in OBS and the rows of SetUp do not, so this
    // reads only what a run added. Each row comes as note|form|value|OBS, with a decimal comma.
    QStringList Corrigidos(const char* tabela = "AUD_ENT003_PGTOS") {
        return Linhas(QStringLiteral("SELECT CODIGONOTA, CODIGOFORMA, VALOR, OBS FROM %1 WHERE OBS = 'corrigido' "
                                     "ORDER BY CODIGONOTA")
                          .arg(QLatin1String(tabela)));
    }
};

TEST_F(Divergencias, EachNoteReceivesWhatNeitherInstallmentsNorPaymentsCover) {
    janela->AbrePagina(14);
    // Each difference is listed, not only a shortfall: note 5 is overpaid and 6 has a payment but
    // no note. Only the balanced note 2 is left out.
    EXPECT_EQ(Grade(Lista(14), {"CODIGONOTA"}), (QStringList{"1", "3", "4", "5", "6"}));
    // The answer is prepared before the click because the question is asked and answered while the
    // click is still being handled.
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige14"));
    EXPECT_EQ(dialogos.questions(), QStringList{"corrige a pendência de todos os registros abaixo?"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Only the shortfalls receive a payment: 100 - 60 = 40, 2000 - 1400 - 500 = 100 and 100.10 -
    // 60.05 = 40.05. The overpaid note 5 and the missing note 6 get none, which is why they stay
    // on the list.
    EXPECT_EQ(Corrigidos(), (QStringList{"1|1|40|corrigido", "3|1|100|corrigido", "4|1|40,05|corrigido"}));
    // The list read again holds what is left.
    EXPECT_EQ(Grade(Lista(14), {"CODIGONOTA"}), (QStringList{"5", "6"}));
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens().last().startsWith(QStringLiteral("CONCLUÍDO\nAUD_ENT003_PGTOS: 3 gravado(s) (notas 1, 3, 4)")))
        << Mensagens().last().toStdString();

    // Every row, the covered ones too: nothing more to write.
    janela->PaginaDe(14)->filtro->click();
    EXPECT_EQ(Grade(Lista(14), {"CODIGONOTA"}).size(), 6);
    // This run covers all six rows. The three notes corrected before now lack nothing, so
    // repeating the correction adds no second payment.
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige14"));
    EXPECT_EQ(Corrigidos().size(), 3);
}

TEST_F(Divergencias, TheFormMustBeARegisteredWholeNumberAndThePickerReplacesIt) {
    janela->AbrePagina(14);
    // An empty field, a whole number that is not registered, and a text that is not a number: each
    // must end in one error before the question is asked.
    for (const char* forma : {"", "99", "1a"}) {
        SCOPED_TRACE(forma);
        dialogos.clear();
        janela->EditFormaPgto->setText(QLatin1String(forma));
        Clica(QStringLiteral("ButtonCorrige14"));
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_EQ(Erros().size(), 1);
        EXPECT_EQ(Corrigidos(), QStringList{});
    }
    // "<<<": a chosen form replaces the code; a cancelled pick keeps it.
    TFrCadastros2& formas = JanelaSobDemanda(FrCadastros2);
    // The order of the passes matters. The first one picks form 2 over the rejected text 1a, and
    // the second one cancels, so the field must still hold the 2 of the first pass.
    for (const auto& [escolhe, esperado] : {std::pair{true, "2"}, std::pair{false, "2"}}) {
        // The flag is captured by a copy of its own, because C++17 does not let a lambda capture a
        // structured binding directly.
        formas.MostraModal = [&, escolhe = escolhe] {
            if (!escolhe) return 2;
            // An ASSERT would not compile here, since it returns without a value and this lambda
            // returns an int.
            EXPECT_TRUE(formas.DBGrid60->DataSet()->Locate(QStringLiteral("CODIGO"), QStringLiteral("2")));
            emit formas.DBGrid60->doubleClicked(formas.DBGrid60->currentIndex());
            return formas.result();
        };
        Clica(QStringLiteral("ButtonFormaPgto"));
        EXPECT_EQ(janela->EditFormaPgto->text(), QLatin1String(esperado));
    }
    // Only the selected notes, with the picked form.
    Marca(Lista(14), "CODIGONOTA", {"1", "4"});
    dialogos.clear();
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige14"));
    // With rows selected, the question names the notes and the run keeps to them: note 3 is short
    // as well, but it was not selected and receives nothing.
    EXPECT_EQ(dialogos.questions(), QStringList{"corrige forma de pagamento de (1, 4)?"});
    EXPECT_EQ(Corrigidos(), (QStringList{"1|2|40|corrigido", "4|2|40,05|corrigido"}));
}

TEST_F(Divergencias, AFailureOnTheThirdInsertLeavesNoRowOfTheRun) {
    Sql("CREATE EXCEPTION E_TESTE_PGTO 'pagamento recusado pelo teste'");
    // The trigger refuses only note 4. Notes 1 and 3 come before it, so two inserts have already
    // succeeded when the third fails, and they must be undone with it.
    Sql("CREATE TRIGGER T_TESTE_PGTO FOR AUD_ENT003_PGTOS BEFORE INSERT AS BEGIN "
        "IF (NEW.CODIGONOTA = 4) THEN EXCEPTION E_TESTE_PGTO; END");
    janela->AbrePagina(14);
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige14"));
    ASSERT_EQ(Erros().size(), 1);
    // The message starts with the note that failed and carries the text of the database, so the
    // user can tell which record to look at.
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("nota 4: "))) << Erros()[0].toStdString();
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("pagamento recusado pelo teste"))) << Erros()[0].toStdString();
    EXPECT_EQ(Corrigidos(), QStringList{});
    EXPECT_FALSE(Mensagens().contains(QStringLiteral("CONCLUÍDO")));
}

TEST_F(Divergencias, TheReceiptQuestionsDecideWhichNotesAreCorrected) {
    // Output notes: 11 short of 40, 12 short of its whole total.
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, VLRTOTNOTA) VALUES (11, 100)");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, VLRTOTNOTA) VALUES (12, 50)");
    // Note 11 has 60 of its 100 received and lacks 40. Note 12 has no receipt at all, so its whole
    // total of 50 is missing.
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (300, 11, 1, 60)");
    // The number of answers is also the number of questions expected, so a case fails when the
    // window asks once too often or once too few.
    struct Caso {
        const char* nome;
        QStringList selecionadas;
        QList<bool> respostas;
        QStringList escritas;
        bool concluido;
    };
    // With a selection, a No to the first question leads to a second one about the whole list.
    // That is why "No then Yes" corrects 12 as well, though only 11 was selected. With nothing
    // selected there is a single question, and No ends the run.
    const Caso casos[] = {
        {"none selected, Yes", {}, {true}, {"11|1|40|corrigido", "12|1|50|corrigido"}, true},
        {"none selected, No", {}, {false}, {}, false},
        {"one selected, Yes", {"11"}, {true}, {"11|1|40|corrigido"}, true},
        {"one selected, No then Yes", {"11"}, {false, true}, {"11|1|40|corrigido", "12|1|50|corrigido"}, true},
        {"one selected, No twice", {"11"}, {false, false}, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from the same state: the receipts written by the case before are
        // removed, and the page is opened again so that its list reads them as gone.
        Sql("DELETE FROM AUD_SAI003_RCTOS WHERE OBS = 'corrigido'");
        dialogos.clear();
        janela->AbrePagina(15);
        if (!c.selecionadas.isEmpty()) Marca(Lista(15), "CODIGONOTA", c.selecionadas);
        for (bool r : c.respostas) dialogos.answerQuestion(r);
        Clica(QStringLiteral("ButtonCorrige15"));
        EXPECT_EQ(dialogos.questions().size(), c.respostas.size());
        EXPECT_EQ(Corrigidos("AUD_SAI003_RCTOS"), c.escritas);
        const QStringList m = Mensagens();
        // The list is tested for being empty first, because last() may not be called on an empty
        // list. A run that was declined must not end with the message of completion.
        EXPECT_EQ(!m.isEmpty() && m.last().startsWith(QStringLiteral("CONCLUÍDO")), c.concluido);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();

    // A click on a column title orders the list by that column.
    Sql("DELETE FROM AUD_SAI003_RCTOS WHERE OBS = 'corrigido'");
    janela->AbrePagina(15);
    EXPECT_EQ(Grade(Lista(15), {"CODIGONOTA"}), (QStringList{"11", "12"}));
    ui::DBGrid* g = Lista(15);
    int coluna = -1;
    // The column is found by its field, so the test does not depend on its place in the grid. If
    // the field is missing, the index stays at -1 and the ASSERT below stops the test before the
    // signal is sent.
    for (int i = 0; i < g->ColumnCount(); ++i)
        if (g->Column(i).FieldName() == QLatin1String("TOT_RCTOS")) coluna = i;
    ASSERT_GE(coluna, 0);
    emit g->titleClicked(coluna);
    // A note without receipts counts as 0, not as null, so ascending order puts 12 (0) before 11
    // (60), the reverse of the order on opening.
    EXPECT_EQ(Grade(Lista(15), {"CODIGONOTA", "TOT_RCTOS"}), (QStringList{"12|0", "11|60"}));
}

TEST_F(Divergencias, ClosingTheWindowGivesTheListsOfThePageShownBack) {
    const int livres = Livres();
    janela->MostraModal = [&] {
        janela->AbrePagina(14);
        EXPECT_LT(Livres(), livres);
        // The window is closed with page 14 still open, without going back to the menu, so closing
        // itself has to free the queries of the page.
        janela->reject();
        return janela->result();
    };
    janela->Execute();
    EXPECT_EQ(Livres(), livres);
}

// ------------------------------------------------ duplicated entry notes

class Duplicadas : public CorrigeErros {
protected:
    // Writes four notes of one sender, of which 21 and 22 are the same note stored twice. The
    // tests use them to tell grouping by day from grouping by number alone, and to see what a
    // deletion takes with it.
    void SetUp() override {
        CorrigeErros::SetUp();
        for (const char* t : {"AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT001_ITENS", "AUD_ENT000_NOTAS"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql("DELETE FROM AUD_04_EMIT_DESTIN WHERE CODIGO = 1");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (1, 11, 'FORN A', 123, 'SP')");
        // 21 and 22: one note stored twice, without series; 23 the same
        // number on another day; 24 another number.
        const char* notas[] = {
            "(21, 1, '55', NULL, 100, '2024-01-05')", "(22, 1, '55', NULL, 100, '2024-01-05')",
            "(23, 1, '55', NULL, 100, '2024-02-01')", "(24, 1, '55', NULL, 200, '2024-01-05')"};
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, MODELO, SERIE, NUMERO, DATAEMISSAO) VALUES ") +
                QLatin1String(n));
        // Only the duplicated pair gets an item, a payment and an installment each, with the keys
        // 210 and 220. Deleting the pair must therefore empty those three tables while two notes
        // remain.
        for (int nota : {21, 22}) {
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, %2, 1, 123)")
                    .arg(nota * 10)
                    .arg(nota));
            Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (%1, %2, 1, 5)")
                    .arg(nota * 10)
                    .arg(nota));
            Sql(QStringLiteral("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
                               "VALUES (%1, %2, 1, 5, '2024-02-05')")
                    .arg(nota * 10)
                    .arg(nota));
        }
    }
    // Gives one text such as AUD_ENT000_NOTAS=4 for each table, with notes first, then items,
    // payments and installments, so one comparison covers the four counts.
    QStringList Restantes() {
        QStringList r;
        for (const char* t : {"AUD_ENT000_NOTAS", "AUD_ENT001_ITENS", "AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL"})
            r << QLatin1String(t) + QLatin1Char('=') +
                     Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)).value(0);
        return r;
    }
    // Opens the group of note 21 on page 17 and selects both of its notes.
    void SelecionaGrupo() {
        // Opening the page again reads the groups anew, so this helper can be called more than
        // once in a test, also after a deletion that was undone.
        janela->AbrePagina(17);
        ui::DBGrid* grupos = Lista(17);
        ASSERT_TRUE(grupos->DataSet()->Locate(QStringLiteral("NUMERO"), 100));
        emit grupos->doubleClicked(grupos->currentIndex());
        ASSERT_TRUE(janela->DetalheAtual());
        Marca(janela->PaginaDe(17)->detalhe, "CODIGO", {"21", "22"});
    }
};

TEST_F(Duplicadas, GroupsAreTheSameNoteOnTheSameDayOrOnAnyDay) {
    janela->AbrePagina(17);
    // With the filter as the page opens, only groups of two or more are listed. Note 23 has the
    // same number on another day and note 24 another number on the same day, so neither joins the
    // pair.
    EXPECT_EQ(Grade(Lista(17), {"REMETENTE", "NUMERO", "DATAEMISSAO", "QTE"}),
              QStringList{"1|100|05/01/2024|2"});
    janela->PaginaDe(17)->filtro->click();
    // Ordered by the emission date (the order of two groups of one day is
    // the database's).
    QStringList todos = Grade(Lista(17), {"NUMERO", "DATAEMISSAO", "QTE"});
    // 01/02/2024 is later than the two groups of 05/01/2024, so its place, the third, is certain.
    // The whole list is then sorted as text, because the order of the other two is not.
    EXPECT_EQ(todos.value(2), QStringLiteral("100|01/02/2024|1"));
    todos.sort();
    EXPECT_EQ(todos, (QStringList{"100|01/02/2024|1", "100|05/01/2024|2", "200|05/01/2024|1"}));
    // The group without series shows its two notes; Esc goes back to the
    // groups, giving the notes' query back.
    janela->PaginaDe(17)->filtro->click();
    const int livres = Livres();
    emit Lista(17)->doubleClicked(Lista(17)->currentIndex());
    EXPECT_TRUE(janela->DetalheAtual());
    EXPECT_EQ(Grade(janela->PaginaDe(17)->detalhe, {"CODIGO", "NOME"}), (QStringList{"21|FORN A", "22|FORN A"}));
    Esc();
    EXPECT_FALSE(janela->DetalheAtual());
    EXPECT_EQ(janela->PaginaAtual(), 17);
    EXPECT_EQ(Livres(), livres);
    // Whatever the day: one group of three.
    janela->AbrePagina(19);
    // Page 19 leaves the day out of the group, so note 23 joins 21 and 22. Note 24 has a number of
    // its own and is not listed.
    EXPECT_EQ(Grade(Lista(19), {"REMETENTE", "NUMERO", "QTE"}), QStringList{"1|100|3"});
    EXPECT_EQ(janela->PaginaDe(19)->titulo->text(), QStringLiteral("Notas de Entradas Duplicadas"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Duplicadas, TheSelectedNotesGoWithEverythingBelowThemAndAFailureKeepsThemAll) {
    // Nothing selected: said, nothing asked.
    SelecionaGrupo();
    // The helper has selected both notes; this takes the selection away but leaves the detail
    // open, which is the state the refusal is about.
    janela->PaginaDe(17)->detalhe->ClearSelectedRows();
    Clica(QStringLiteral("ButtonCorrige17"));
    EXPECT_EQ(Mensagens(), QStringList{"Nenhum registro selecionado"});
    EXPECT_TRUE(dialogos.questions().isEmpty());

    // A failure at the second note keeps both.
    Sql("CREATE EXCEPTION E_TESTE_NOTA 'nota recusada pelo teste'");
    // Note 21 may be deleted and 22 may not, so the refusal comes when the first note and the rows
    // below it may already be gone. The counts afterwards must show everything back.
    Sql("CREATE TRIGGER T_TESTE_NOTA FOR AUD_ENT000_NOTAS BEFORE DELETE AS BEGIN "
        "IF (OLD.CODIGO = 22) THEN EXCEPTION E_TESTE_NOTA; END");
    const QStringList todas{"AUD_ENT000_NOTAS=4", "AUD_ENT001_ITENS=2", "AUD_ENT003_PGTOS=2", "AUD_ENT004_PARCEL=2"};
    SelecionaGrupo();
    dialogos.clear();
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige17"));
    // The question names the codes of the selected notes, so the user sees what goes before
    // answering.
    EXPECT_EQ(dialogos.questions(), QStringList{"Exclui as notas códigos 21, 22?"});
    ASSERT_FALSE(Erros().isEmpty());
    EXPECT_TRUE(Erros().last().startsWith(QStringLiteral("nota 22: "))) << Erros().last().toStdString();
    EXPECT_EQ(Restantes(), todas);

    // Without the failure both go, with their items, payments and
    // installments; both lists are read again.
    Sql("DROP TRIGGER T_TESTE_NOTA");
    SelecionaGrupo();
    dialogos.clear();
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige17"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The two notes left are 23 and 24, which never had items, payments or installments, so the
    // other three tables end at 0.
    EXPECT_EQ(Restantes(),
              (QStringList{"AUD_ENT000_NOTAS=2", "AUD_ENT001_ITENS=0", "AUD_ENT003_PGTOS=0", "AUD_ENT004_PARCEL=0"}));
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD_ENT000_NOTAS ORDER BY CODIGO"), (QStringList{"23", "24"}));
    // With the pair gone, no number occurs twice on one day and the list of groups is empty.
    EXPECT_EQ(Grade(Lista(17), {"QTE"}), QStringList{});
}

TEST_F(Duplicadas, AGroupOfOneNoteOpensTheEditorOnItWhenAsked) {
    janela->AbrePagina(17);
    // Groups of one note are hidden until the filter is clicked; number 200 belongs to note 24
    // alone.
    janela->PaginaDe(17)->filtro->click();
    ASSERT_TRUE(Lista(17)->DataSet()->Locate(QStringLiteral("NUMERO"), 200));
    TFrEditaNotaEnt& editor = FrEditaNotaEntJanela();
    int aberturas = 0;
    // Takes the place of the editor's modal showing, so the test does not wait for a user, and
    // counts how often the editor is opened.
    editor.MostraModal = [&] {
        ++aberturas;
        return 2;
    };
    // The same question is answered No and then Yes. Only the second answer may open the editor,
    // so the count ends at 1, and neither opens the detail of the page.
    for (bool sim : {false, true}) {
        dialogos.clear();
        dialogos.answerQuestion(sim);
        emit Lista(17)->doubleClicked(Lista(17)->currentIndex());
        EXPECT_EQ(dialogos.questions(), QStringList{"ESTA NOTA NÃO TEM DUPLICIDADE. Quer ver os detalhes desta nota?"});
        EXPECT_FALSE(janela->DetalheAtual());
    }
    EXPECT_EQ(aberturas, 1);
    // The editor is reached through a global pointer and does not belong to the finder window, so
    // it is deleted here and not with janela.
    delete FrEditaNotaEnt;
}

TEST_F(Duplicadas, ErasingEveryEntryNoteTakesTwoYes) {
    // Neither a No at once nor a Yes followed by a No may delete anything: the four notes must
    // still be there after each.
    for (const QList<bool>& respostas : {QList<bool>{false}, QList<bool>{true, false}}) {
        dialogos.clear();
        for (bool r : respostas) dialogos.answerQuestion(r);
        Clica(QStringLiteral("ButtonApagaNotas"));
        EXPECT_EQ(Restantes().value(0), QStringLiteral("AUD_ENT000_NOTAS=4"));
    }
    dialogos.clear();
    dialogos.answerYes().answerYes();
    Clica(QStringLiteral("ButtonApagaNotas"));
    // This action takes all entry notes, not just duplicates: 23 and 24 go too, along with the
    // rows of the other three tables.
    EXPECT_EQ(Restantes(),
              (QStringList{"AUD_ENT000_NOTAS=0", "AUD_ENT001_ITENS=0", "AUD_ENT003_PGTOS=0", "AUD_ENT004_PARCEL=0"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Page 9 on an XML store opened on the audit database's file.
class ArquivosXml : public CorrigeErros {
protected:
    // Sets up the XML store before opening it, then writes six file records under three names. An
    // ASSERT that fails in SetUp keeps the body of the test from running, so no test works on a
    // store that did not open.
    void SetUp() override {
        CorrigeErros::SetUp();
        TIbTabFiscal& t = IbTabFiscal();
        t.AtribuiDirBancoDeDados(pasta.path());
        t.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
        t.AtribuiHost(QString());
        t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        // The start date of the exercise is kept so that TearDown can put it back, as is done with
        // the establishment.
        inicioAnterior = servico.Exerc.DATAINICIO;
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
        ASSERT_TRUE(dm.AbreBancoXml()) << Dmxmlfb2().MensagemFalha.toStdString();
        // a.xml stored three times, b.xml once, c.xml twice.
        const std::pair<int, const char*> arquivos[] = {{1, "a.xml"}, {2, "b.xml"}, {3, "a.xml"},
                                                        {4, "c.xml"}, {5, "a.xml"}, {6, "c.xml"}};
        for (const auto& [codigo, nome] : arquivos)
            Dmxmlfb2().EnviaComandoTexto(
                QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, NOMEARQ) VALUES (%1, 1, '%2')")
                    .arg(codigo)
                    .arg(QLatin1String(nome)));
    }
    void TearDown() override {
        // The XML store is closed before the base fixture takes the audit down, because both are
        // open on the same database file.
        dm.FechaBancoXml();
        servico.Exerc.DATAINICIO = inicioAnterior;
        CorrigeErros::TearDown();
    }
    QString inicioAnterior;
};

TEST_F(ArquivosXml, AFileStoredSeveralTimesIsListedWithItsCountAndOpensItsRecords) {
    janela->AbrePagina(9);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(janela->PaginaAtual(), 9);
    // Only names stored more than once are listed, each with its count; b.xml is stored once and
    // does not appear.
    EXPECT_EQ(Grade(Lista(9), {"NOMEARQ", "QTE"}), (QStringList{"a.xml|3", "c.xml|2"}));
    const int livres = Livres();
    ASSERT_TRUE(Lista(9)->DataSet()->Locate(QStringLiteral("NOMEARQ"), QStringLiteral("a.xml")));
    emit Lista(9)->doubleClicked(Lista(9)->currentIndex());
    ASSERT_TRUE(janela->DetalheAtual());
    QStringList detalhe = Grade(janela->PaginaDe(9)->detalhe, {"CODIGONFE", "NOMEARQ"});
    // The records are sorted as text here, so the check does not depend on the order in which the
    // detail shows them.
    detalhe.sort();
    EXPECT_EQ(detalhe, (QStringList{"1|a.xml", "3|a.xml", "5|a.xml"}));
    // The detail's "&Retornar" gives its query back and shows the list.
    janela->PaginaDe(9)->retornarDetalhe->click();
    EXPECT_FALSE(janela->DetalheAtual());
    EXPECT_EQ(janela->PaginaAtual(), 9);
    EXPECT_EQ(Livres(), livres);
    // The other file opens its own two records.
    ASSERT_TRUE(Lista(9)->DataSet()->Locate(QStringLiteral("NOMEARQ"), QStringLiteral("c.xml")));
    // The second double click comes after the first detail was closed, and must show the records
    // of c.xml, 4 and 6, with nothing left from a.xml.
    emit Lista(9)->doubleClicked(Lista(9)->currentIndex());
    detalhe = Grade(janela->PaginaDe(9)->detalhe, {"CODIGONFE"});
    detalhe.sort();
    EXPECT_EQ(detalhe, (QStringList{"4", "6"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Pages 4 and 5 over imported items written by hand into the XML store's
// tables, which this audit database holds.
class Fornecedores : public CorrigeErros {
protected:
    // Replaces the audit file with a copy of the model that has the tables of the XML store, then
    // fills it with three notes, six items and two linked products.
    void SetUp() override {
        CorrigeErros::SetUp();
        // The file can only be exchanged while nothing uses it: the data module is detached, the
        // transaction is ended and the database is closed before the file is removed. The same aud
        // object is then opened on the copy and attached again.
        dm.AtribuiDb(nullptr, nullptr);
        aud.DefaultTransaction().Commit();
        aud.Close();
        ASSERT_TRUE(QFile::remove(pasta.file(QStringLiteral("AUD.GDB"))));
        ASSERT_TRUE(CopiaAuditoriaXmlModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        Abre(aud, QStringLiteral("AUD.GDB"));
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        // Notes 1 and 2 of one supplier, 3 of another.
        const std::pair<int, const char*> notas[] = {{1, "11111111000111"}, {2, "11111111000111"}, {3, "22222222000122"}};
        for (const auto& [codigo, cnpj] : notas) {
            // One arg() call fills each place marked %1, so note 2 gets the identifier NFe2, the
            // date 2024-02-02 and the number 2. The date allows codes of one digit only.
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, TPNF, DEMI, NNF) "
                               "VALUES (%1, 1, 'NFe%1', '1', '2024-02-0%1', '%1')")
                    .arg(codigo));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, UF) VALUES (%1, '%2', 'EMITENTE %1', 'SP')")
                    .arg(codigo)
                    .arg(QLatin1String(cnpj)));
        }
        // ARROZ under two codes of the first supplier; C9 for two
        // descriptions of the second; FEIJAO alone.
        const std::tuple<int, int, const char*, const char*> itens[] = {
            {1, 1, "A1", "ARROZ"}, {2, 2, "A2", "ARROZ"}, {3, 1, "F1", "FEIJAO"},
            {4, 3, "C9", "CAFE"},  {5, 3, "C9", "CAFE"},  {6, 3, "C9", "CAFE MOIDO"}};
        // The items carry 0 as their own EMIT_CNPJ_CPF, so the supplier shown in the lists has to
        // come through the note, from its row in X010_EMIT.
        for (const auto& [codigo, nota, cprod, xprod] : itens)
            Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, CPROD, XPROD, NCM, VPROD, VFRETE, "
                               "VDESC) VALUES (%1, %2, 0, '%3', '%4', '%1', 10, 0, 0)")
                    .arg(codigo)
                    .arg(nota)
                    .arg(QLatin1String(cprod), QLatin1String(xprod)));
        // The company's products linked to A1 and C9.
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (10, 'CAFE DO CADASTRO')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (20, 'ARROZ DO CADASTRO')");
        // A link needs both the supplier and the supplier's code. A2 and F1 get none, so the tests
        // can also see an item without a product of the register.
        Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (1, 10, 22222222000122, 'C9')");
        Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (2, 20, 11111111000111, 'A1')");
    }
    // Works on its own copy of the list and returns it sorted, for checks where the order of the
    // rows is not the point.
    static QStringList Ordenadas(QStringList l) {
        l.sort();
        return l;
    }
    // The second grid of a page, or null where a page has only one.
    ui::DBGrid* Direita(int pagina) { return janela->PaginaDe(pagina)->grades.value(1); }
    // A click on the row whose CNPJ is given (none: wherever the list stands).
    void Clique(int pagina, const char* cnpj = nullptr) {
        // The signal is emitted for the current row, so the row is located first. A CNPJ that is
        // not in the list fails here, and the click is then not sent.
        if (cnpj) ASSERT_TRUE(Lista(pagina)->DataSet()->Locate(QStringLiteral("EMIT_CNPJ"), QLatin1String(cnpj)));
        emit Lista(pagina)->clicked(Lista(pagina)->currentIndex());
    }
    void CliqueDuplo(int pagina, const char* cnpj = nullptr) {
        if (cnpj) ASSERT_TRUE(Lista(pagina)->DataSet()->Locate(QStringLiteral("EMIT_CNPJ"), QLatin1String(cnpj)));
        emit Lista(pagina)->doubleClicked(Lista(pagina)->currentIndex());
    }
};

TEST_F(Fornecedores, OneCodeForSeveralDescriptionsShowsItsDescriptionsAndItsItemRows) {
    const int livres = Livres();
    janela->MostraMenu(4);
    Clica(QStringLiteral("ButtonPagina4"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_EQ(janela->PaginaAtual(), 4);
    // QTECOD counts the descriptions of the code and QTE its item rows: C9 stands for CAFE and
    // CAFE MOIDO, which makes 2, over the items 4, 5 and 6, which makes 3.
    EXPECT_EQ(Grade(Lista(4), {"EMIT_CNPJ", "CPROD", "QTECOD", "QTE"}), QStringList{"22222222000122|C9|2|3"});
    // The right grid opens on every supplier, code and description.
    EXPECT_EQ(Grade(Direita(4), {"EMIT_CNPJ", "CPROD", "XPROD", "QTE"}),
              (QStringList{"11111111000111|A1|ARROZ|1", "11111111000111|A2|ARROZ|1", "11111111000111|F1|FEIJAO|1",
                           "22222222000122|C9|CAFE|2", "22222222000122|C9|CAFE MOIDO|1"}));
    Clique(4, "22222222000122");
    // The click narrows the right grid from five rows to the two of the clicked supplier and code.
    EXPECT_EQ(Grade(Direita(4), {"XPROD", "QTE"}), (QStringList{"CAFE|2", "CAFE MOIDO|1"}));
    CliqueDuplo(4, "22222222000122");
    ASSERT_TRUE(janela->DetalheAtual());
    // The detail has one row for each item, so CAFE appears twice. Sorting as text puts CAFE MOIDO
    // first, because a blank sorts before the bar that follows the shorter name.
    EXPECT_EQ(Ordenadas(Grade(janela->PaginaDe(4)->detalhe, {"XPROD", "CODPROD", "DESCRICAO", "NNF"})),
              (QStringList{"CAFE MOIDO|10|CAFE DO CADASTRO|3", "CAFE|10|CAFE DO CADASTRO|3", "CAFE|10|CAFE DO CADASTRO|3"}));
    janela->PaginaDe(4)->retornarDetalhe->click();
    EXPECT_FALSE(janela->DetalheAtual());
    EXPECT_EQ(janela->PaginaAtual(), 4);
    janela->PaginaDe(4)->retornar->click();
    EXPECT_EQ(janela->MenuAtual(), 4);
    EXPECT_EQ(Livres(), livres);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Fornecedores, OneDescriptionUnderSeveralCodesShowsItsCodesOnlyAfterAClick) {
    const int livres = Livres();
    janela->MostraMenu(4);
    Clica(QStringLiteral("ButtonPagina5"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_EQ(janela->PaginaAtual(), 5);
    // ARROZ comes under A1 and A2 from the same supplier. FEIJAO has one code, and the two
    // descriptions of the second supplier share the single code C9, so none of these is listed.
    EXPECT_EQ(Grade(Lista(5), {"EMIT_CNPJ", "XPROD", "QTE_CPROD"}), QStringList{"11111111000111|ARROZ|2"});
    // Page 4 fills its right grid when it opens; page 5 leaves it without a source until a row is
    // clicked.
    EXPECT_EQ(Direita(5)->dataSource(), nullptr);
    Clique(5, "11111111000111");
    EXPECT_EQ(Grade(Direita(5), {"CPROD", "QTE"}), (QStringList{"A1|1", "A2|1"}));
    CliqueDuplo(5, "11111111000111");
    ASSERT_TRUE(janela->DetalheAtual());
    // A1 is linked to the register's rice; A2 to nothing.
    EXPECT_EQ(Ordenadas(Grade(janela->PaginaDe(5)->detalhe, {"CPROD", "CODPROD", "DESCRICAO", "NNF"})),
              (QStringList{"A1|20|ARROZ DO CADASTRO|1", "A2|||2"}));
    janela->PaginaDe(5)->retornarDetalhe->click();
    janela->PaginaDe(5)->retornar->click();
    EXPECT_EQ(janela->MenuAtual(), 4);
    // Both grids' queries are given back.
    EXPECT_EQ(Livres(), livres);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Fornecedores, AClickOrDoubleClickOnAnEmptyListDoesNothing) {
    // Without item rows both pages still open, but their main lists are empty, so the clicks below
    // have no row to act on.
    Sql("DELETE FROM X111_PROD");
    for (int pagina : {4, 5}) {
        SCOPED_TRACE(pagina);
        janela->AbrePagina(pagina);
        ASSERT_EQ(janela->PaginaAtual(), pagina);
        EXPECT_TRUE(Grade(Lista(pagina), {"EMIT_CNPJ"}).isEmpty());
        // The right grid is recorded, not assumed, since the two pages start it in different ways;
        // the clicks must leave it as it was.
        const QStringList direita = Grade(Direita(pagina), {"EMIT_CNPJ"});
        const int livres = Livres();
        // Called without a CNPJ, as Locate could find nothing in an empty list.
        Clique(pagina);
        CliqueDuplo(pagina);
        EXPECT_FALSE(janela->DetalheAtual());
        EXPECT_EQ(Grade(Direita(pagina), {"EMIT_CNPJ"}), direita);
        EXPECT_EQ(Livres(), livres);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
}

// ------------------------------------------------ entry-item corrections

class CorrecaoItens : public CorrigeErros {
protected:
    // Writes taxation rows with limits on known days, notes dated on those limits, and items that
    // name the right row, a wrong one or one not yet in force. The tests of this group change
    // these six items in different columns.
    void SetUp() override {
        CorrigeErros::SetUp();
        for (const char* t : {"AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT001_ITENS", "AUD_ENT000_NOTAS",
                              "AUD_11_CADPRODTRIB", "AA_014_DEPEND"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        QStringList dependencia;
        Geralbrevanton::MontaInsertDependencia3(dependencia, QStringLiteral("AA_014_DEPEND"));
        Sql(dependencia.join(QLatin1Char('\n')));
        // The flag of dependency 3 starts at 0, so that the tests can see whether a correction
        // raised it.
        Sql("UPDATE AA_014_DEPEND SET ESTADO = 0");
        // Product 10: row 50 up to 31/03, row 51 from 01/04; product 11 only
        // from June.
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA) "
            "VALUES (50, 10, '2024-01-01', '2024-03-31', 0, 17)");
        // Row 51 has no end date and is still taken as in force from its first day on.
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) VALUES (51, 10, '2024-04-01', 0, 17)");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) VALUES (52, 11, '2024-06-01', 0, 17)");
        // Notes 41 and 42 fall on the last day of row 50 and the first day of row 51, to try both
        // limits. Note 43 comes before the only row of product 11, and note 44 has no date.
        const char* notas[] = {"(41, '2024-03-31')", "(42, '2024-04-01')", "(43, '2024-02-10')", "(44, NULL)"};
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM) VALUES ") + QLatin1String(n));
        // item, note, product, taxation key, the item's own confirmed date
        const char* itens[] = {"(401, 41, 10, 50, NULL)", "(402, 42, 10, 50, '2024-01-01')", "(403, 43, 11, 52, NULL)",
                               "(404, 41, 10, 51, NULL)", "(405, 44, 10, 51, '2024-05-05')", "(406, 44, 10, 51, NULL)"};
        // chopped(1) takes off the closing parenthesis, so that the value of EMIT_CNPJ_CPF, the
        // same for each item, can be added as the last one.
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, DATAENT_CONFIRM, "
                               "EMIT_CNPJ_CPF) VALUES ") +
                QString::fromLatin1(i).chopped(1) + QStringLiteral(", 123)"));
    }
    // Reads one column of the six items as code|value, in the order of the codes; a null leaves
    // nothing after the bar.
    QStringList Itens(const char* coluna) {
        return Linhas(QStringLiteral("SELECT CODIGO, %1 FROM AUD_ENT001_ITENS ORDER BY CODIGO").arg(QLatin1String(coluna)));
    }
    // Gives the state as text: 0 as SetUp leaves it, 1 once the correction of page 8 has gone
    // through.
    QString Dependencia3() { return Linhas("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 3").value(0); }
    // Makes the update of one item fail, whichever column is being written. It can be called once
    // in a test, since the exception and the trigger have fixed names and cannot be created twice.
    void FalhaNoItem(int codigo) {
        Sql("CREATE EXCEPTION E_TESTE_ITEM 'item recusado pelo teste'");
        Sql(QStringLiteral("CREATE TRIGGER T_TESTE_ITEM FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
                           "IF (NEW.CODIGO = %1) THEN EXCEPTION E_TESTE_ITEM; END")
                .arg(codigo));
    }
};

TEST_F(CorrecaoItens, EachItemTakesTheTaxationRowInForceOnItsEntryDateOrZero) {
    janela->AbrePagina(8);
    // Ticked: 401 already names its row.
    QStringList listados = Grade(Lista(8), {"CODIGO_ITEM"});
    listados.sort();
    EXPECT_EQ(listados, (QStringList{"402", "403", "404", "405", "406"}));
    dialogos.clear();
    // The date that counts is the one on the note, not the item's own. Item 402 has 01/01 itself
    // but takes row 51 for its note's 01/04, and 405 ends with 0 although its own 05/05 would fall
    // within row 51.
    Clica(QStringLiteral("ButtonCorrige8"));
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // 402 from 01/04 and 404 up to 31/03 (the validities' own days count);
    // 403 has no row in force on 10/02; 405 and 406 have no entry date.
    EXPECT_EQ(Itens("COD_PROD_TRIB"), (QStringList{"401|50", "402|51", "403|0", "404|50", "405|0", "406|0"}));
    EXPECT_EQ(Mensagens(), QStringList{"operação concluída\nsem tributação vigente na data de entrada (código 0): "
                                       "3 item(ns): 403, 405, 406"});
    // The flag is raised even though three items ended with code 0: those are reported in the
    // message, but the run itself succeeded.
    EXPECT_EQ(Dependencia3(), QStringLiteral("1"));
    // Read again: only the items without a row in force are left.
    listados = Grade(Lista(8), {"CODIGO_ITEM"});
    listados.sort();
    EXPECT_EQ(listados, (QStringList{"403", "405", "406"}));
}

TEST_F(CorrecaoItens, EachItemTakesItsNotesConfirmedDateAndKeepsItsOwnWhenTheNoteHasNone) {
    janela->AbrePagina(18);
    dialogos.clear();
    Clica(QStringLiteral("ButtonCorrige18"));
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Ticked: only the items without a date; 406's note has none either.
    EXPECT_EQ(Itens("DATAENT_CONFIRM"), (QStringList{"401|31/03/2024", "402|01/01/2024", "403|10/02/2024", "404|31/03/2024",
                                                     "405|05/05/2024", "406|"}));
    EXPECT_EQ(Mensagens(), QStringList{"nota sem data de entrada confirmada, data do item mantida: 1 item(ns): 406"});
    // Item 406 stays listed because neither it nor its note has a date to offer.
    EXPECT_EQ(Grade(Lista(18), {"CODIGO"}), QStringList{"406"});
    // Unticked: every item; 405 keeps its own date.
    janela->PaginaDe(18)->filtro->click();
    dialogos.clear();
    Clica(QStringLiteral("ButtonCorrige18"));
    // Item 402 now gives up its own 01/01 for its note's 01/04, which the ticked list had spared
    // because the field was not empty. Item 405 keeps 05/05, since an empty date on the note must
    // not wipe out a date on the item.
    EXPECT_EQ(Itens("DATAENT_CONFIRM"), (QStringList{"401|31/03/2024", "402|01/04/2024", "403|10/02/2024", "404|31/03/2024",
                                                     "405|05/05/2024", "406|"}));
    // Two items are reported this time: with the filter off, 405 takes part in the run as well.
    EXPECT_EQ(Mensagens(), QStringList{"nota sem data de entrada confirmada, data do item mantida: 2 item(ns): 405, 406"});
}

TEST_F(CorrecaoItens, AFailingItemLeavesEveryItemAndTheFlagAsTheyWere) {
    // Item 404 would be changed by both corrections: page 8 gives it row 50 in place of 51, and
    // page 18 gives it its note's date. One trigger therefore makes both fail.
    FalhaNoItem(404);
    const QStringList codigos = Itens("COD_PROD_TRIB"), datas = Itens("DATAENT_CONFIRM");
    struct Caso {
        int pagina;
    };
    for (const Caso& c : {Caso{8}, Caso{18}}) {
        SCOPED_TRACE(c.pagina);
        janela->AbrePagina(c.pagina);
        dialogos.clear();
        Clica(QStringLiteral("ButtonCorrige%1").arg(c.pagina));
        ASSERT_EQ(Erros().size(), 1);
        // The message names the item that was refused, so the failure can be traced to one record.
        EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("registro 404: "))) << Erros()[0].toStdString();
        EXPECT_TRUE(Erros()[0].contains(QStringLiteral("item recusado pelo teste"))) << Erros()[0].toStdString();
        EXPECT_TRUE(Mensagens().isEmpty());
        // Both columns are compared after either page, because 402 and 403 come before the refused
        // item and may already have been written when it fails.
        EXPECT_EQ(Itens("COD_PROD_TRIB"), codigos);
        EXPECT_EQ(Itens("DATAENT_CONFIRM"), datas);
        EXPECT_EQ(Dependencia3(), QStringLiteral("0"));
    }
}

TEST_F(CorrecaoItens, AdmittedCreditsComeFromTheNotesOnlyWhereTheyAreEmpty) {
    // 401: a value admitted earlier, no rate; 402: neither; 403 unlisted
    // when ticked (its value is admitted), only its rate is empty.
    Sql("UPDATE AUD_ENT001_ITENS SET CREDICMS_VLR = 10.50, CREDICMS_PERC = 12, VLRCRED_ADMITIDO = 3 WHERE CODIGO = 401");
    Sql("UPDATE AUD_ENT001_ITENS SET CREDICMS_VLR = 7.25, CREDICMS_PERC = 7 WHERE CODIGO = 402");
    Sql("UPDATE AUD_ENT001_ITENS SET CREDICMS_VLR = 1, CREDICMS_PERC = 4, VLRCRED_ADMITIDO = 0.99 WHERE CODIGO = 403");
    janela->AbrePagina(12);
    // The value is multiplied by 100 and read as an integer, so 7.25 shows as 725 and the check
    // does not depend on how decimals are written.
    const QString creditos = QStringLiteral(
        "SELECT CODIGO, CAST(VLRCRED_ADMITIDO * 100 AS INTEGER), CAST(ALIQCRED_ADMITIDA AS INTEGER) FROM AUD_ENT001_ITENS "
        "WHERE CODIGO <= 403 ORDER BY CODIGO");
    const QStringList antes = Linhas(creditos);
    EXPECT_EQ(antes, (QStringList{"401|300|", "402||", "403|99|"}));
    // No: nothing written.
    dialogos.clear();
    dialogos.answerNo();
    Clica(QStringLiteral("ButtonCorrige12"));
    EXPECT_EQ(dialogos.questions(), QStringList{"admite os créditos constantes das notas fiscais?"});
    EXPECT_EQ(Linhas(creditos), antes);
    dialogos.clear();
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige12"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The two fields are filled independently, each only where it was empty. Item 401 keeps its
    // admitted 3.00 instead of the 10.50 of the note and gains the rate 12; 403 keeps 0.99 and
    // gains the rate 4.
    EXPECT_EQ(Linhas(creditos), (QStringList{"401|300|12", "402|725|7", "403|99|4"}));
    // Read again: the items without a credit on the note stay empty.
    QStringList vazios = Grade(Lista(12), {"V_CODIGO"});
    vazios.sort();
    EXPECT_EQ(vazios, (QStringList{"404", "405", "406"}));
    // A failing item undoes both commands.
    Sql("UPDATE AUD_ENT001_ITENS SET VLRCRED_ADMITIDO = NULL, ALIQCRED_ADMITIDA = NULL WHERE CODIGO = 402");
    FalhaNoItem(404);
    dialogos.clear();
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige12"));
    // The trigger fires only when item 404 is updated, so this error also shows that the run
    // touches items that have no credit to admit.
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("item recusado pelo teste"))) << Erros()[0].toStdString();
    // Item 402 had been emptied before the run and must be empty again after it, in both fields,
    // while 401 and 403 keep what the earlier run wrote.
    EXPECT_EQ(Linhas(creditos), (QStringList{"401|300|12", "402||", "403|99|4"}));
}

TEST_F(CorrecaoItens, TheOriginCfopIsConvertedThroughTheRegisteredPairs) {
    Sql("DELETE FROM AUD_15_CONVERTE_CFOP");
    Sql("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (6102, 2102)");
    Sql("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (5102, 1102)");
    // 401 converts; 402's origin has no pair; 403 has its CFOP already.
    Sql("UPDATE AUD_ENT001_ITENS SET CFOP_ORIGEM = '6102' WHERE CODIGO IN (401, 403)");
    Sql("UPDATE AUD_ENT001_ITENS SET CFOP_ORIGEM = '5405' WHERE CODIGO = 402");
    // The 1102 differs from the 2102 that the origin 6102 would give, so the test would notice if
    // a CFOP already filled in were overwritten.
    Sql("UPDATE AUD_ENT001_ITENS SET CFOP = '1102' WHERE CODIGO = 403");
    janela->AbrePagina(13);
    QStringList listados = Grade(Lista(13), {"V_CODIGO"});
    listados.sort();
    // Items without a CFOP are listed whether or not they have an origin to convert; only 403 is
    // missing, as it has one.
    EXPECT_EQ(listados, (QStringList{"401", "402", "404", "405", "406"}));
    const QString cfops = QStringLiteral("SELECT CODIGO, CFOP FROM AUD_ENT001_ITENS WHERE CODIGO <= 403 ORDER BY CODIGO");
    dialogos.clear();
    dialogos.answerNo();
    Clica(QStringLiteral("ButtonCorrige13"));
    EXPECT_EQ(Linhas(cfops), (QStringList{"401|", "402|", "403|1102"}));
    dialogos.clear();
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige13"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(cfops), (QStringList{"401|2102", "402|", "403|1102"}));
    // The four items reported are 402, whose origin 5405 has no registered pair, and 404, 405 and
    // 406, which have no origin at all.
    EXPECT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().value(0).startsWith(
        QStringLiteral("CFOP de origem sem conversão cadastrada, CFOP não gravado: 4 item(ns): ")))
        << Mensagens().value(0).toStdString();
    // Read again: 401 is no longer listed.
    listados = Grade(Lista(13), {"V_CODIGO"});
    listados.sort();
    EXPECT_EQ(listados, (QStringList{"402", "404", "405", "406"}));
}

TEST_F(CorrecaoItens, ItemsWithoutAnAnticipationBaseDateTakeTheirEmissionDate) {
    // 401 takes its emission date; 402 keeps the date it has; 403 has
    // neither and stays empty.
    Sql("UPDATE AUD_ENT001_ITENS SET DATAEMI = '2024-02-03' WHERE CODIGO IN (401, 402)");
    // This date differs from the emission date of the item, so an overwritten field would be
    // noticed.
    Sql("UPDATE AUD_ENT001_ITENS SET DATABASE_ANTEC = '2024-01-15' WHERE CODIGO = 402");
    const QString datas = QStringLiteral("SELECT CODIGO, DATABASE_ANTEC FROM AUD_ENT001_ITENS WHERE CODIGO <= 403 ORDER BY CODIGO");
    // The button sits on the menu of the entry items and acts from there, so no page has to be
    // opened first.
    janela->MostraMenu(2);
    dialogos.clear();
    Clica(QStringLiteral("ButtonDataBaseAntec"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Linhas(datas), (QStringList{"401|03/02/2024", "402|15/01/2024", "403|"}));
    EXPECT_EQ(Mensagens(), QStringList{"canoi \"DATABASE_ANTEC\" atualizado pelo campo \"DATAENT\""});
    // No page opens.
    EXPECT_EQ(janela->PaginaAtual(), 1);
    EXPECT_EQ(janela->MenuAtual(), 2);
}

// ------------------------------------------------ entry-note corrections

TEST_F(CorrigeErros, DivergentNotesTakeTheirEstimateAsConfirmedDateAndRestoreTheDistanceFlag) {
    // The dependency table is emptied along with the notes; Dependencias() writes its five rows
    // again below, each with its flag at 0.
    for (const char* t : {"AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AA_014_DEPEND"})
        Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    Sql("DELETE FROM AUD_120_DISTA WHERE CODIGO IN (921, 922)");
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (921, 'SP', 'SANTOS', 'QZ', 'CAPITAL QZ', 1, 48)");
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (922, 'SP', 'CAMPINAS', 'QZ', 'CAPITAL QZ', 1, 30)");
    Dependencias();
    // note, distance row, confirmed date; all issued on 10/03/2024.
    // 71: two days on the road, no date yet; 72 agrees already; 73 has no
    // distance row; 74: 30 hours are one whole day.
    const char* notas[] = {"(71, 921, NULL)", "(72, 921, '2024-03-12')", "(73, NULL, '2024-03-05')",
                           "(74, 922, '2024-01-01')"};
    for (const char* n : notas)
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODDISTA, DATAENT_CONFIRM) VALUES ") + QLatin1String(n));
    Sql("UPDATE AUD_ENT000_NOTAS SET DATAEMISSAO = '2024-03-10'");
    const QString datas = QStringLiteral("SELECT CODIGO, DATAENT_CONFIRM FROM AUD_ENT000_NOTAS ORDER BY CODIGO");
    const QString flag = QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 1");
    janela->MostraMenu(1);
    Clica(QStringLiteral("ButtonPagina16"));
    ASSERT_EQ(janela->PaginaAtual(), 16);
    // The estimate is the emission date plus the whole days of travel: 48 hours give 12/03, and 30
    // hours give 11/03 because the 6 hours left over are dropped. Note 72 already agrees and is
    // not listed; 73 has no estimate but is.
    EXPECT_EQ(Grade(Lista(16), {"CODIGO", "DATAENT_ESTIM"}), (QStringList{"71|12/03/2024", "73|", "74|11/03/2024"}));
    // No: nothing written.
    dialogos.clear();
    dialogos.answerNo();
    Clica(QStringLiteral("ButtonCorrige16"));
    EXPECT_EQ(dialogos.questions(), QStringList{"confirmar a data de entrada estimada?"});
    EXPECT_EQ(Linhas(datas), (QStringList{"71|", "72|12/03/2024", "73|05/03/2024", "74|01/01/2024"}));
    EXPECT_EQ(Linhas(flag), QStringList{"0"});
    dialogos.clear();
    dialogos.answerYes();
    Clica(QStringLiteral("ButtonCorrige16"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Note 73 keeps 05/03: where there is no estimate, the confirmed date must not be replaced by
    // an empty one.
    EXPECT_EQ(Linhas(datas), (QStringList{"71|12/03/2024", "72|12/03/2024", "73|05/03/2024", "74|11/03/2024"}));
    // The run sets the flag of dependency 1, which a No had left at 0.
    EXPECT_EQ(Linhas(flag), QStringList{"1"});
    EXPECT_EQ(Mensagens(), QStringList{"ok, operação realizada"});
    // Read again: the note without a distance row is left.
    EXPECT_EQ(janela->PaginaAtual(), 16);
    EXPECT_EQ(Grade(Lista(16), {"CODIGO"}), QStringList{"73"});
}

TEST_F(CorrigeErros, TheEstimatedEntryDateBecomesTheConfirmedOneWhereThereIsOne) {
    for (const char* t : {"AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT001_ITENS", "AUD_ENT000_NOTAS"})
        Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    Sql("DELETE FROM AUD_120_DISTA WHERE CODIGO = 921");
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (921, 'SP', 'SANTOS', 'QZ', 'CAPITAL QZ', 1, 48)");
    // 61: two days on the road; 62 without a distance row; 63 confirmed.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO, CODDISTA) VALUES (61, '2024-03-10', 921)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO) VALUES (62, '2024-03-10')");
    // The confirmed 01/01 of note 63 is far from the 12/03 that its distance row would give, so a
    // wrong update of this note could not pass unnoticed.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO, CODDISTA, DATAENT_CONFIRM) VALUES (63, '2024-03-10', 921, "
        "'2024-01-01')");
    const QString datas = QStringLiteral("SELECT CODIGO, DATAENT_CONFIRM FROM AUD_ENT000_NOTAS ORDER BY CODIGO");
    // Without the establishment's UF or municipality the page stays shut,
    // the UF said first.
    struct Endereco {
        const char* uf;
        const char* municipio;
        const char* mensagem;
    };
    // In the first case both fields are empty and only the missing UF is reported. In the second
    // the municipality is a single blank, which counts as missing.
    const Endereco enderecos[] = {
        {"", "", "endereço no cadastro do empresa está sem UF"},
        {"QZ", " ", "endereço no cadastro do empresa está sem MUNICÍPIO"},
    };
    for (const Endereco& e : enderecos) {
        SCOPED_TRACE(e.mensagem);
        servico.Estab.UF = QLatin1String(e.uf);
        servico.Estab.MUNICIPIO = QLatin1String(e.municipio);
        dialogos.clear();
        janela->MostraMenu(1);
        janela->AbrePagina(11);
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(e.mensagem)});
        // Page 1 is still showing, so the message takes the place of the page.
        EXPECT_EQ(janela->PaginaAtual(), 1);
    }
    servico.Estab.UF = QStringLiteral("QZ");
    servico.Estab.MUNICIPIO = QStringLiteral("CAPITAL QZ");
    // Both positions of the filter must list the same two notes and write the same dates: 63 is
    // confirmed already and is neither listed nor changed.
    for (bool somenteVazios : {true, false}) {
        SCOPED_TRACE(somenteVazios);
        // The pass before has confirmed note 61, so its date is emptied again and both passes
        // start alike.
        Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = NULL WHERE CODIGO = 61");
        dialogos.clear();
        janela->AbrePagina(11);
        ASSERT_EQ(janela->PaginaAtual(), 11);
        janela->PaginaDe(11)->filtro->setChecked(somenteVazios);
        QStringList listadas = Grade(Lista(11), {"V_CODIGO", "C_DATAENT_ESTIM"});
        listadas.sort();
        EXPECT_EQ(listadas, (QStringList{"61|12/03/2024", "62|"}));
        // The No comes first, while there is still something to write: the dates after it prove
        // that nothing was written before the Yes.
        dialogos.answerNo();
        Clica(QStringLiteral("ButtonCorrige11"));
        EXPECT_EQ(Linhas(datas), (QStringList{"61|", "62|", "63|01/01/2024"}));
        dialogos.clear();
        dialogos.answerYes();
        Clica(QStringLiteral("ButtonCorrige11"));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(dialogos.questions(), QStringList{"passa as datas estimadas para datas confirmadas?"});
        EXPECT_EQ(Linhas(datas), (QStringList{"61|12/03/2024", "62|", "63|01/01/2024"}));
        EXPECT_EQ(Mensagens(), QStringList{"nota sem data de entrada estimada, data confirmada não gravada: 1 nota(s): 62"});
        EXPECT_EQ(Grade(Lista(11), {"V_CODIGO"}), QStringList{"62"});
    }
}

// ---------------------------------------------------- register corrections

TEST_F(CorrigeErros, EachProductWithoutTaxationReceivesOneRowFromTheExerciseStart) {
    const QString inicioAnterior = servico.Exerc.DATAINICIO;
    // New taxation rows must start on this day, which the check after the run expects as
    // DATA_INI_VIG.
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
    Sql("DELETE FROM AUD_11_CADPRODTRIB");
    Sql("DELETE FROM AUD_11_CADPROD");
    // The generator stands at 70, so the next key is 71, clear of the keys 50 and 60 that are
    // written by hand.
    Sql("SET GENERATOR GEN_AUD_11_CADPRODTRIB TO 70");
    // 10 has its row; 11 and 12 none; 12 gets one behind the list's back.
    for (int p : {10, 11, 12})
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (%1, 'PRODUTO %1', 'UN')").arg(p));
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) VALUES (50, 10, '2020-01-01', 0, 17)");
    janela->AbrePagina(6);
    EXPECT_EQ(Grade(Lista(6), {"CODIGO"}), (QStringList{"11", "12"}));
    // The list on the page was read before this row was written and still shows product 12. The
    // correction has to look at the table again, or 12 would get a second row.
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) VALUES (60, 12, '2023-05-01', 0, 12)");
    const QString linhas = QStringLiteral("SELECT CODIGO, CODPRODSERV, DATA_INI_VIG FROM AUD_11_CADPRODTRIB ORDER BY CODIGO");
    dialogos.clear();
    Clica(QStringLiteral("ButtonCorrige6"));
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Only product 11 receives a row, with the key 71 and the start of the exercise. The rows of
    // 10 and 12 keep their own dates, though both start before the exercise.
    EXPECT_EQ(Linhas(linhas), (QStringList{"50|10|01/01/2020", "60|12|01/05/2023", "71|11|01/01/2024"}));
    EXPECT_EQ(Mensagens(), QStringList{"operação concluída\nAUD_11_CADPRODTRIB: 1 gravado(s)"});
    EXPECT_TRUE(Grade(Lista(6), {"CODIGO"}).isEmpty());
    // Pressed again: nothing to add.
    Clica(QStringLiteral("ButtonCorrige6"));
    EXPECT_EQ(Linhas(linhas).size(), 3);
    // A failing insert leaves no row of the run.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (13, 'PRODUTO 13', 'UN')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (14, 'PRODUTO 14', 'UN')");
    Sql("CREATE EXCEPTION E_TESTE_TRIB 'tributação recusada pelo teste'");
    // Product 13 may get its row and 14 may not, so the row already written for 13 has to
    // disappear with the failure. The number of rows stays at 3.
    Sql("CREATE TRIGGER T_TESTE_TRIB FOR AUD_11_CADPRODTRIB BEFORE INSERT AS BEGIN "
        "IF (NEW.CODPRODSERV = 14) THEN EXCEPTION E_TESTE_TRIB; END");
    janela->AbrePagina(6);
    dialogos.clear();
    Clica(QStringLiteral("ButtonCorrige6"));
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("produto 14: "))) << Erros()[0].toStdString();
    EXPECT_EQ(Linhas(linhas).size(), 3);
    servico.Exerc.DATAINICIO = inicioAnterior;
}

TEST_F(CorrigeErros, EachOrphanListIsDeletedOnItsOwn) {
    for (const char* t : {"AUD_103MVA_SUBITENS", "AUD_103MVA_ITENS", "AUD_102MVA_SUBGR", "AUD_101MVA_GR"})
        Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // Group 1; subgroup 11 under it, 12 under the missing group 9; item 21
    // under 11, 22 under the missing 19; sub-item 31 under 21, 32 under the
    // missing 29.
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA) VALUES (1, 1)");
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO) VALUES (11, 1)");
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO) VALUES (12, 9)");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO) VALUES (21, 11)");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO) VALUES (22, 19)");
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (31, 21, 'SUBITEM', 40)");
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (32, 29, 'SUBITEM', 40)");
    // Joins the codes left in the three tables into one text, sub-items first, then items, then
    // subgroups. RDB$DATABASE has a single row, so the three subqueries come back as one line.
    const auto restantes = [this] {
        return Linhas("SELECT (SELECT LIST(CODIGO) FROM AUD_103MVA_SUBITENS), (SELECT LIST(CODIGO) FROM AUD_103MVA_ITENS), "
                      "(SELECT LIST(CODIGO) FROM AUD_102MVA_SUBGR) FROM RDB$DATABASE")
            .value(0);
    };
    janela->AbrePagina(3);
    struct Caso {
        const char* botao;
        bool sim;
        const char* pergunta;
        const char* depois;  // sub-items | items | subgroups
    };
    // The cases build on each other, so their order matters: a No changes nothing, then each
    // button takes one orphan away. Deleting item 22 leaves sub-item 32 in place, since each
    // button answers for its own list only.
    const Caso casos[] = {
        {"ButtonCorrige3_2", false, "exlui itens sem subgrupos correspondentes?", "31,32|21,22|11,12"},
        {"ButtonCorrige3_2", true, "exlui itens sem subgrupos correspondentes?", "31,32|21|11,12"},
        {"ButtonCorrige3_1", true, "exlui subitens sem ítens correspondentes?", "31|21|11,12"},
        {"ButtonCorrige3_3", true, "exlui subgrupos sem grupos correspondentes?", "31|21|11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        dialogos.clear();
        dialogos.answerQuestion(c.sim);
        Clica(QLatin1String(c.botao));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(dialogos.questions(), QStringList{QString::fromUtf8(c.pergunta)});
        QStringList r = restantes().split(QLatin1Char('|'));
        // LIST promises no order, so the codes of each table are sorted before the comparison.
        for (QString& x : r) {
            QStringList v = x.split(QLatin1Char(','));
            v.sort();
            x = v.join(QLatin1Char(','));
        }
        EXPECT_EQ(r.join(QLatin1Char('|')), QLatin1String(c.depois));
    }
    // Each deleted list was read again, empty.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Grade(janela->PaginaDe(3)->grades[i], {"CODIGO"}).isEmpty()) << i;
}

// ------------------------------------------------- nameless emitters

class EmitentesSemNome : public CorrigeErros {
protected:
    void SetUp() override {
        CorrigeErros::SetUp();
        // Nameless rows that are already in the database would appear among those of the test, so
        // they are removed together with the codes used here.
        Sql("DELETE FROM AUD_04_EMIT_DESTIN WHERE NOME IS NULL OR CODIGO BETWEEN 950 AND 953");
        for (int c : {950, 951, 952})
            Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO) VALUES (%1, %1)").arg(c));
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (953, 953, 'JA TEM NOME')");
        // The page is opened through its menu, as a user would, so each test of this group starts
        // on page 10 with the list already read.
        janela->MostraMenu(5);
        Clica(QStringLiteral("ButtonPagina10"));
    }
    // Includes 953, which has a name from the start, so that each comparison also shows that a
    // named row was left alone.
    QStringList Nomes() {
        return Linhas("SELECT CODIGO, NOME FROM AUD_04_EMIT_DESTIN WHERE CODIGO BETWEEN 950 AND 953 ORDER BY CODIGO");
    }
    void Atribui(const QString& nome) {
        janela->EditNomeEmitente->setText(nome);
        Clica(QStringLiteral("ButtonAtribui10"));
    }
};

TEST_F(EmitentesSemNome, TheTypedNameGoesToTheSelectedRowsAfterTheQuestion) {
    ASSERT_EQ(janela->PaginaAtual(), 10);
    QStringList listados = Grade(Lista(10), {"CODIGO"});
    listados.sort();
    EXPECT_EQ(listados, (QStringList{"950", "951", "952"}));
    const QStringList semNome{"950|", "951|", "952|", "953|JA TEM NOME"};
    struct Caso {
        const char* nome;
        QStringList selecionados;
        int resposta;  // -1: no question; 0 No; 1 Yes
        const char* mensagem;
    };
    // None of these cases may write anything. A missing name is reported before a missing
    // selection, and only a name together with selected rows leads to the question, which is
    // answered No here.
    const Caso casos[] = {
        {"", {"950"}, -1, "preencha o campo com o nome a ser atribuido aos registros abaixo selecionados"},
        // Blanks only are no name either.
        {"   ", {"950"}, -1, "preencha o campo com o nome a ser atribuido aos registros abaixo selecionados"},
        {"D'ALVA LTDA", {}, -1, "Nenhum registro selecionado"},
        {"D'ALVA LTDA", {"950", "952"}, 0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The selection is replaced in each case, also by an empty one: the third case must find
        // nothing selected although the two before it had 950.
        Marca(Lista(10), "CODIGO", c.selecionados);
        dialogos.clear();
        if (c.resposta >= 0) dialogos.answerQuestion(c.resposta == 1);
        Atribui(QString::fromUtf8(c.nome));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(dialogos.questions().size(), c.resposta >= 0 ? 1 : 0);
        EXPECT_EQ(Mensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        EXPECT_EQ(Nomes(), semNome);
    }
    Marca(Lista(10), "CODIGO", {"950", "952"});
    dialogos.clear();
    dialogos.answerYes();
    Atribui(QStringLiteral("D'ALVA LTDA"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(), QStringList{"atribui o nome D'ALVA LTDA aos registros abaixo selecionados?"});
    // The apostrophe has to reach the table as it was typed, without ending the text of the
    // command early. Row 951 was not selected and stays nameless.
    EXPECT_EQ(Nomes(), (QStringList{"950|D'ALVA LTDA", "951|", "952|D'ALVA LTDA", "953|JA TEM NOME"}));
    // Read again: the named rows have left the list.
    EXPECT_EQ(janela->PaginaAtual(), 10);
    EXPECT_EQ(Grade(Lista(10), {"CODIGO"}), QStringList{"951"});
}

TEST_F(EmitentesSemNome, TwoThousandSelectedRowsAreNamedInOneUnit) {
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 10001; BEGIN WHILE (I <= 12000) DO BEGIN "
        "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO) VALUES (:I, :I); I = I + 1; END END");
    const QString contagem = QStringLiteral(
        "SELECT COUNT(*), COUNT(NOME), MIN(NOME) FROM AUD_04_EMIT_DESTIN WHERE CODIGO BETWEEN 10001 AND 12000");
    // Selects the 2,000 new rows, 950 to 952 left out.
    const auto seleciona = [this] {
        janela->AbrePagina(10);
        ui::DBGrid* g = Lista(10);
        g->ClearSelectedRows();
        fb::Query* q = g->DataSet();
        // The loop moves the dataset of the grid, so the row whose code is tested is also the
        // current row that gets selected.
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsInt64() > 10000) g->setCurrentRowSelected(true);
        EXPECT_EQ(g->SelectedRows().size(), 2000);
    };
    // The last row refused: none of the others is named.
    Sql("CREATE EXCEPTION E_TESTE_NOME 'nome recusado pelo teste'");
    // The trigger refuses row 12000 only while the session variable RECUSA is 1, so the same
    // trigger serves the failing run and the good one.
    Sql("CREATE TRIGGER T_TESTE_NOME FOR AUD_04_EMIT_DESTIN BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 12000 AND RDB$GET_CONTEXT('USER_SESSION', 'RECUSA') = '1') THEN EXCEPTION E_TESTE_NOME; END");
    // RDB$SET_CONTEXT is a function, hence the SELECT from a table of one row. A USER_SESSION
    // variable belongs to one connection, so the trigger sees it only because the window writes
    // over the same connection.
    Linhas("SELECT RDB$SET_CONTEXT('USER_SESSION', 'RECUSA', '1') FROM RDB$DATABASE");
    seleciona();
    dialogos.clear();
    dialogos.answerYes();
    Atribui(QStringLiteral("SEM CADASTRO"));
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("nome recusado pelo teste"))) << Erros()[0].toStdString();
    // COUNT(NOME) leaves nulls out, so 0 beside 2000 says that no row kept the name, although only
    // one of them was refused.
    EXPECT_EQ(Linhas(contagem), QStringList{"2000|0|"});
    Linhas("SELECT RDB$SET_CONTEXT('USER_SESSION', 'RECUSA', NULL) FROM RDB$DATABASE");
    // The rows are selected again on a page read anew, after the failed run, so the second run
    // starts from the full 2,000.
    seleciona();
    dialogos.clear();
    dialogos.answerYes();
    Atribui(QStringLiteral("SEM CADASTRO"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(contagem), QStringList{"2000|2000|SEM CADASTRO"});
    QStringList restantes = Grade(Lista(10), {"CODIGO"});
    restantes.sort();
    EXPECT_EQ(restantes, (QStringList{"950", "951", "952"}));
}

// ------------------------------------------------ failures in each kind

// Every correction is one unit: a trigger that lets the first row through
// and refuses the second leaves the table written and the dependency flags
// as they were, and says so once.
TEST_F(CorrigeErros, AFailureOnTheSecondRowOfAnyCorrectionChangesNothing) {
    for (const char* t : {"AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AA_014_DEPEND",
                          "AUD_103MVA_SUBITENS", "AUD_11_CADPRODTRIB", "AUD_11_CADPROD", "AUD_15_CONVERTE_CFOP"})
        Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    const QString inicioAnterior = servico.Exerc.DATAINICIO;
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
    // Four notes of a sender of Santos, two with the distance row, none
    // confirmed; two items with an origin CFOP that has its pair, a credit
    // not yet admitted and no anticipation base date; two orphan
    // sub-items; two products without taxation.
    Sql("DELETE FROM AUD_04_EMIT_DESTIN WHERE CODIGO = 910");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF) "
        "VALUES (910, 240000910, 'FORN SANTOS', 'SANTOS', 'SP')");
    Sql("DELETE FROM AUD_120_DISTA WHERE CODIGO = 921");
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (921, 'SP', 'SANTOS', 'QZ', 'CAPITAL QZ', 1, 48)");
    // The second refusal needs at least two rows to change. Notes 83 and 84 lack the distance code
    // that page 7 fills in, while 81 and 82 have it and so get the estimated date that pages 11
    // and 16 confirm.
    for (const char* n : {"(81, 921)", "(82, 921)", "(83, NULL)", "(84, NULL)"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODDISTA) VALUES ") + QLatin1String(n));
    Sql("UPDATE AUD_ENT000_NOTAS SET REMETENTE = 910, DATAEMISSAO = '2024-03-10'");
    Sql("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (6102, 2102)");
    // Two items serve three corrections, since each has an empty CFOP with a convertible origin, a
    // credit not yet admitted and an emission date to copy.
    for (int i : {801, 802})
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                           "CFOP_ORIGEM, CREDICMS_VLR, CREDICMS_PERC, DATAEMI) VALUES (%1, 81, 10, 0, 123, '6102', 5, 12, "
                           "'2024-03-10')")
                .arg(i));
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (31, 29, 'SUBITEM', 40)");
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (32, 29, 'SUBITEM', 40)");
    // Neither product gets a taxation row, so page 6 has two rows to insert and the trigger can
    // refuse the second.
    for (int p : {11, 12})
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (%1, 'PRODUTO %1', 'UN')").arg(p));
    Dependencias();
    Sql("CREATE EXCEPTION E_TESTE_SEGUNDA 'segunda linha recusada pelo teste'");

    struct Caso {
        const char* nome;     // of the trigger
        int menu;             // the sub-menu the page's button sits on
        const char* pagina;   // the button that opens the page; nullptr: the action sits on the menu
        const char* corrige;  // the button that corrects
        bool pergunta;        // whether it asks first
        const char* tabela;
        const char* evento;
    };
    // The short name is both the ending of the trigger's name and the value that arms it. Triggers
    // of earlier cases stay in the database, but they ask for another name and let the rows
    // through.
    const Caso casos[] = {
        {"DIST", 1, "ButtonPagina7", "ButtonCorrige7", false, "AUD_ENT000_NOTAS", "UPDATE"},
        {"CONF", 1, "ButtonPagina11", "ButtonCorrige11", true, "AUD_ENT000_NOTAS", "UPDATE"},
        {"DIVG", 1, "ButtonPagina16", "ButtonCorrige16", true, "AUD_ENT000_NOTAS", "UPDATE"},
        {"CRED", 2, "ButtonPagina12", "ButtonCorrige12", true, "AUD_ENT001_ITENS", "UPDATE"},
        {"CFOP", 2, "ButtonPagina13", "ButtonCorrige13", true, "AUD_ENT001_ITENS", "UPDATE"},
        {"ANTC", 2, nullptr, "ButtonDataBaseAntec", false, "AUD_ENT001_ITENS", "UPDATE"},
        {"ORFA", 6, "ButtonPagina3", "ButtonCorrige3_1", true, "AUD_103MVA_SUBITENS", "DELETE"},
        {"TRIB", 3, "ButtonPagina6", "ButtonCorrige6", false, "AUD_11_CADPRODTRIB", "INSERT"},
    };
    // Arms the trigger of that name and sets the row counter back to 0. An empty text stores NULL,
    // which equals no name, so each trigger lets the rows pass.
    const auto contexto = [this](const QString& falha) {
        Linhas(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA', %1), "
                              "RDB$SET_CONTEXT('USER_SESSION', 'FALHA_N', 0) FROM RDB$DATABASE")
                   .arg(falha.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + falha + QLatin1Char('\'')));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A trigger keeps no variable from one row to the next, so the count lives in the session.
        // Adding 0 times the result of RDB$SET_CONTEXT stores the new count inside an expression
        // without changing N. The first row gives N = 1 and passes; the second gives 2 and is
        // refused.
        Sql(QStringLiteral("CREATE TRIGGER T_TESTE_%1 FOR %2 BEFORE %3 AS DECLARE VARIABLE N INTEGER; BEGIN "
                           "IF (RDB$GET_CONTEXT('USER_SESSION', 'FALHA') = '%1') THEN BEGIN "
                           "N = CAST(RDB$GET_CONTEXT('USER_SESSION', 'FALHA_N') AS INTEGER) + 1; "
                           "N = N + 0 * RDB$SET_CONTEXT('USER_SESSION', 'FALHA_N', N); "
                           "IF (N >= 2) THEN EXCEPTION E_TESTE_SEGUNDA; END END")
                .arg(QLatin1String(c.nome), QLatin1String(c.tabela), QLatin1String(c.evento)));
        const QString tabela = QStringLiteral("SELECT * FROM %1 ORDER BY CODIGO").arg(QLatin1String(c.tabela));
        const QString flags = QStringLiteral("SELECT CODIGO, ESTADO FROM AA_014_DEPEND ORDER BY CODIGO");
        // The whole table and the flags are read before the run, so the comparison afterwards
        // covers each column, not just the one the correction writes.
        const QStringList antes = Linhas(tabela), flagsAntes = Linhas(flags);
        janela->MostraMenu(c.menu);
        // One action has no page of its own: its button sits on the menu that the line above has
        // just shown.
        if (c.pagina) Clica(QLatin1String(c.pagina));
        dialogos.clear();
        ASSERT_TRUE(Erros().isEmpty());
        if (c.pergunta) dialogos.answerYes();
        // The trigger is armed only around the click. Rows written by other steps are therefore
        // not counted, and the second row it sees is the second one of the correction.
        contexto(QLatin1String(c.nome));
        Clica(QLatin1String(c.corrige));
        contexto(QString());
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].contains(QStringLiteral("segunda linha recusada pelo teste"))) << Erros()[0].toStdString();
        EXPECT_EQ(Linhas(tabela), antes);
        EXPECT_EQ(Linhas(flags), flagsAntes);
        // Nothing says it was done.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    }
    servico.Exerc.DATAINICIO = inicioAnterior;
}

}  // namespace
