// The audit query window's anticipation checks: the test listing by type,
// the dependency register, the senders with a home-state ST registration
// and the debit statements.

#include "ConsultasAuditoriaTeste.h"

#include "common/Rotinasgerais.h"
#include "imports/nfe/Tdmxmlfb2.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace consultasteste;

namespace {

// Reads a literal as UTF-8, so that accented captions compare equal to the window's text; a
// Latin-1 reading would turn one accented letter into two characters.
QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// Adds two data sets to the shared fixture: notes in the NF-e store and entry items for the test
// listing. A test calls the one it needs before it opens a page.
class ConsultasAntecipacao : public ConsultasAuditoria {
protected:
    // The NF-e database is closed before the base class takes the window and the workbench down.
    // The pointer is tested first because not every test here opens that store.
    void TearDown() override {
        if (dmxmlfb2 && Dmxmlfb2().BancoConectado()) Dmxmlfb2().FechaBancoDeDados();
        ConsultasAuditoria::TearDown();
    }
    // Notes of the NF-e store of the audit, written through the store's own
    // command (the establishment is ALFA, 11222333000181; BETA another):
    //   1 BETA -> ALFA 10/01/2010 1.000,00   an entry of January
    //   2 BETA -> ALFA 05/02/2010   250,50   an entry of February
    //   3 ALFA -> BETA 20/01/2010 1.500,00   an exit of January
    //   4 BETA -> ALFA 10/03/2011    99,00   an entry of another year (with
    //                                         outroAno)
    void NotasXml(bool outroAno = false) {
        // A failed ASSERT_TRUE leaves just this helper, not the calling test, and it compiles only
        // in a function returning void.
        ASSERT_TRUE(dm.AbreBancoXml());
        Tdmxmlfb2& x = Dmxmlfb2();
        const QString alfa = QStringLiteral("11222333000181"), beta = QStringLiteral("22333444000155");
        // Dates and values stay as text because they are pasted into the SQL as they stand, hence
        // the ISO dates and the decimal points.
        const struct {
            int codigo;
            QString emitente, destinatario;
            const char* demi;
            const char* vnf;
        } notas[] = {
            {1, beta, alfa, "2010-01-10", "1000.00"},
            {2, beta, alfa, "2010-02-05", "250.50"},
            {3, alfa, beta, "2010-01-20", "1500.00"},
            {4, beta, alfa, "2011-03-10", "99.00"},
        };
        for (const auto& n : notas) {
            if (n.codigo == 4 && !outroAno) continue;
            const QString c = QString::number(n.codigo);
            // Code 1 gives an ID of "NFe" and 44 digits, zeros ending in 1, and the note number
            // 101; the tests look for these numbers, 101 to 104. TPNF is '1' in every note, so
            // what makes a note an entry or an exit of ALFA here is its emitter and recipient, not
            // this column.
            x.EnviaComandoTexto(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF, DEMI) "
                                               "VALUES (%1, 1, 'NFe%2', '%3', '1', '%4')")
                                    .arg(c, QStringLiteral("%1").arg(n.codigo, 44, 10, QLatin1Char('0')),
                                         QString::number(100 + n.codigo), QLatin1String(n.demi)));
            x.EnviaComandoTexto(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (%1, '%2', 'E')")
                                    .arg(c, n.emitente));
            x.EnviaComandoTexto(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME) VALUES (%1, '%2', 'D')")
                                    .arg(c, n.destinatario));
            x.EnviaComandoTexto(QStringLiteral("INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (%1, %2)")
                                    .arg(c, QLatin1String(n.vnf)));
        }
    }
    // Entry items of establishment 101, one per kind of the test listing
    // (CODPRODSERV equals CODIGO, so the default order is the code's):
    //   1 with an MVA code                     total
    //   2 without MVA, defined                 partial
    //   3 without MVA, not defined             partial, not defined
    //   4 marked not to anticipate             not anticipated
    //   5 without MVA, defined, retention 3    partial, with retention
    //   6 paid at source, value 50             paid at source
    //   8 paid at source, value 10             paid at source
    //   9 from a sender of the home state      none
    void ItensDoTeste() {
        // Sender 7 is from another state and sender 8 from the home state, QZ.
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (7, 77, 'SP', 7000, 'SP')"));
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (8, 88, 'QZ', 8000, 'QZ')"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAENT_CONFIRM) "
                           "VALUES (10, 101, 7, 5010, '2010-03-12')"));
        // Apart from code and number, this note differs from note 10 just in its sender. Its one
        // item, 9, has the same value, MVA code and marks as item 1, so its absence from the
        // listings comes from the sender's state.
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAENT_CONFIRM) "
                           "VALUES (11, 101, 8, 5011, '2010-03-12')"));
        // The values are code, note, product value, MVA code, not to anticipate, paid at source,
        // defined, and admitted retention. An MVA code of 0 stands for no MVA. There is no item 7.
        const char* itens[] = {
            "1, 10, 100, 40, 'N', 'N', 'S', NULL",  "2, 10, 100, 0, 'N', 'N', 'S', NULL",
            "3, 10, 100, 0, 'N', 'N', 'N', NULL",   "4, 10, 100, 0, 'S', 'N', 'S', NULL",
            "5, 10, 100, 0, 'N', 'N', 'S', 3",      "6, 10, 50, 0, 'N', 'S', 'S', NULL",
            "8, 10, 10, 0, 'N', 'S', 'S', NULL",    "9, 11, 100, 40, 'N', 'N', 'S', NULL",
        };
        for (const char* i : itens) {
            const QString v = QString::fromUtf8(i);
            // The text before the first comma is the item's code, and it goes in again as
            // CODPRODSERV: "5, 10, 100, ..." gives 5 for both columns.
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, VALORPRODUTO, COD_MVA, NAO_ANTECIPAR, "
                               "ST_PAGO_NA_FONTE, DEFINIDO_ANTEC, VRET_ADMITIDA, CODPRODSERV, EMIT_CNPJ_CPF, "
                               "COD_PROD_TRIB) VALUES (%1, %2, 7000, 0)")
                    .arg(v, v.section(QLatin1Char(','), 0, 0)));
        }
    }
};

TEST_F(ConsultasAntecipacao, EachTypeButtonListsItsItemsAndATitleClickKeepsTheType) {
    ItensDoTeste();
    // The types overlap: item 5 is listed as partial (2) and as partial with retention (4), item 3
    // as partial and as not defined (6). Type 0 lists the seven items whose sender is from outside
    // the home state.
    const struct {
        int botao;
        QStringList itens;
    } casos[] = {
        {1, {"1"}}, {2, {"2", "3", "5"}}, {3, {"4"}}, {4, {"5"}}, {5, {"6", "8"}}, {6, {"3"}},
        {0, {"1", "2", "3", "4", "5", "6", "8"}},
    };
    // Nothing runs yet: the script is stored here and runs when TestaRegistrosAntecipacao shows
    // the window. It captures by reference, so casos must live until that call returns.
    Mostrando([&] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::TestaAntecipacao);
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::TestaAntecipacao)->text(), U("TESTA ANTECIPAÇÕES"));
        EXPECT_TRUE(janela->BotoesTipoTeste[0]->isChecked());
        // The page opens on type 0, the last row of the table, before any button is pressed.
        EXPECT_EQ(Coluna(g, "CODIGO"), casos[6].itens);
        // The table ends with type 0, so the click on button 5 after the loop is a real change of
        // type.
        for (const auto& c : casos) {
            janela->BotoesTipoTeste[c.botao]->click();
            EXPECT_EQ(janela->TipoTesteAntecipacao(), c.botao);
            EXPECT_EQ(Coluna(g, "CODIGO"), c.itens) << janela->BotoesTipoTeste[c.botao]->text().toStdString();
        }
        // "Quitado Fonte", then the value's title: type 5 by value.
        janela->BotoesTipoTeste[5]->click();
        // The signal stands in for a click on the column's title. Item 8 is worth 10 and item 6 is
        // worth 50, so ordering by value reverses the order by code and can't be mistaken for it.
        emit g->titleClicked(Posicao(g, "VALORPRODUTO"));
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"8", "6"}));
        EXPECT_EQ(janela->TipoTesteAntecipacao(), 5);
        // The page's return button must also detach the grid from its dataset.
        janela->Retorna(TFrConsultas::TestaAntecipacao)->click();
        EXPECT_EQ(g->dataSource(), nullptr);
    });
    janela->TestaRegistrosAntecipacao();
    // The expectations inside the script count for nothing if the window is never shown, so the
    // test also checks that it was.
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // The pressed button stays for the next use.
    Mostrando([this] {
        // Type 5 is kept from the first showing but the order by value is not: the items are back
        // in code order, 6 before 8.
        EXPECT_EQ(Coluna(janela->Grade(TFrConsultas::TestaAntecipacao), "CODIGO"), (QStringList{"6", "8"}));
        janela->reject();
    });
    janela->TestaRegistrosAntecipacao();
}

TEST_F(ConsultasAntecipacao, TheDependencyMemosFollowTheGridAndAreBoundAgainAtTheNextCall) {
    // Rows already in the register would come between the two that the test expects to step
    // through.
    Sql(QStringLiteral("DELETE FROM AA_014_DEPEND"));
    // Code 2 is stored before code 1, so finding DATAS first on the page shows that the rows are
    // ordered and not read as stored.
    Sql(QStringLiteral("INSERT INTO AA_014_DEPEND (CODIGO, TITULO, DESCRICAO, SOLUCAO, ESTADO) "
                       "VALUES (2, 'MVA', 'ITENS SEM MVA', 'ATRIBUA AS MVAS', 0)"));
    Sql(QStringLiteral("INSERT INTO AA_014_DEPEND (CODIGO, TITULO, DESCRICAO, SOLUCAO, ESTADO) "
                       "VALUES (1, 'DATAS', 'NOTAS SEM DATA', 'CONFIRME AS DATAS', 1)"));
    // Taken before the page opens and compared at the end, to show that looking at the register
    // changes no code, state or title.
    const QString antes = ValorNoArquivo(QStringLiteral("SELECT LIST(CODIGO || ESTADO || TITULO) FROM AA_014_DEPEND"));
    // Gives the three memos in the order title, description, solution, and then the state, as one
    // list to compare.
    auto memos = [this] {
        QStringList r;
        for (QPlainTextEdit* m : janela->MemosDependencia) r << m->toPlainText();
        return r << janela->EditEstadoDependencia->text();
    };
    // The first round ends with the bindings emptied by the return button; the second shows that
    // the next call builds them again.
    for (int vez = 1; vez <= 2; ++vez) {
        Mostrando([&] {
            ui::DBGrid* g = janela->Grade(TFrConsultas::Dependencias);
            EXPECT_EQ(janela->Cabecalho(TFrConsultas::Dependencias)->text(), U("registro de dependências"));
            EXPECT_EQ(Campos(g), QStringList{"CODIGO"});
            EXPECT_EQ(memos(), (QStringList{"DATAS", "NOTAS SEM DATA", "CONFIRME AS DATAS", "1"})) << vez;
            // The dataset is moved, not the grid, so the memos have to follow the current record
            // by themselves.
            g->DataSet()->Next();
            EXPECT_EQ(memos(), (QStringList{"MVA", "ITENS SEM MVA", "ATRIBUA AS MVAS", "0"})) << vez;
            janela->Retorna(TFrConsultas::Dependencias)->click();
            // Leaving the page blanks the memos, drops their bindings and detaches the grid, so
            // that no control still refers to the page's dataset.
            EXPECT_EQ(memos(), (QStringList{"", "", "", ""})) << vez;
            EXPECT_TRUE(janela->CamposDependencia.isEmpty());
            EXPECT_EQ(g->dataSource(), nullptr);
        });
        janela->ConsultaDependencias();
        EXPECT_EQ(janela->result(), QDialog::Rejected);
    }
    // After both calls nothing taken from the pool may still be in use.
    EXPECT_EQ(Ocupados(), 0);
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT LIST(CODIGO || ESTADO || TITULO) FROM AA_014_DEPEND")), antes);
}

TEST_F(ConsultasAntecipacao, TheStPagesShowTheirHeadingsAndButtons) {
    // BETA in the register with its ST registration, and in its two notes
    // with the home-state one.
    NotasXml();
    // The register holds '123' for BETA while its notes will hold 2900077, so the two sources can
    // be told apart in the exported text.
    Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF, IE_ST_QZ) "
                       "VALUES (20, 2020, 'BETA SA', 22333444000155, 'SP', '123')"));
    // This reaches notes 1 and 2, which BETA issued. Note 3 has ALFA as its emitter, and note 4
    // was not written.
    Dmxmlfb2().EnviaComandoTexto(QStringLiteral("UPDATE X010_EMIT SET IEST = '2900077' WHERE CNPJ = '22333444000155'"));
    testsupport::TempFolder saida;
    const QString arquivo = saida.file(QStringLiteral("iest.txt"));
    Mostrando([&] {
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::ListasAntecipacao)->text(),
                  U("EMITENTES / DESTINATÁRIOS COM INSCRIÇÃO NA OSTRENA"));
        EXPECT_FALSE(janela->BtExportaEmitDest->isHidden());
        EXPECT_TRUE(janela->BtImprimeDemonst->isHidden());
        // The file name and the "no" must be ready before the click, because the export asks its
        // questions while the click is still being handled.
        dialogos.answerSaveFile(arquivo).answerNo();
        janela->BtExportaEmitDest->click();
        janela->reject();
    });
    janela->ConsultaEmitDestComIestQz();
    // Calling first() on an empty list is undefined, so the test stops here if no dialog was
    // recorded.
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().first().defaultName, QStringLiteral("exporta_EmitDestComIEST_QZ.txt"));
    EXPECT_EQ(dialogos.shown().first().folder, Rotinasgerais::PastaExportaTxt());
    QFile exportado(arquivo), golden(testsupport::fixturePath(
                                  QStringLiteral("exports/consultas_auditoria/exporta_EmitDestComIEST_QZ.txt")));
    // Both files are opened without text mode, so line ends and encoding are part of the
    // comparison.
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(exportado.readAll(), golden.readAll());
    // Forgets the export's dialogs, so that the messages checked at the end come from the second
    // page alone.
    dialogos.clear();
    // Replaces the stored script. The same page serves both lists, with its title changed and the
    // export button hidden this time.
    Mostrando([&] {
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::ListasAntecipacao)->text(),
                  U("Autos Notificações e Denúncias Expontâneas consideradas nas Antecipações"));
        EXPECT_TRUE(janela->BtExportaEmitDest->isHidden());
        janela->BtImprimeDemonst->click();
        janela->reject();
    });
    janela->ConsultaDemonstDebitos();
    EXPECT_EQ(dialogos.messages(), QStringList{U("use a nova rotina de impressão de relatórios das antecipações")});
}

TEST_F(ConsultasAntecipacao, TheWorkbenchLaunchersOpenTheAnticipationPages) {
    // Each handler names either a menu action or a push button of the workbench, and the title
    // tells which page it must open.
    const struct {
        const char* handler;
        const char* titulo;
    } casos[] = {
        {"Dependenciasentredados1Click", "registro de dependências"},
        {"AutosNotificacoesDenunciasConsideradas1Click",
         "Autos Notificações e Denúncias Expontâneas consideradas nas Antecipações"},
        {"Button195", "TESTA ANTECIPAÇÕES"},
        {"Button206", "EMITENTES / DESTINATÁRIOS COM INSCRIÇÃO NA OSTRENA"},
    };
    for (const auto& c : casos) {
        QString titulo;
        Mostrando([&] {
            // The title label shares the ending of its page's name: what follows the first eight
            // characters is appended to "LabelTitulo". The text is copied here because it is
            // compared after the window has closed.
            titulo = janela->findChild<QLabel*>(QStringLiteral("LabelTitulo") + Pagina()->objectName().mid(8))->text();
            janela->reject();
        });
        // Cleared for every launcher; otherwise one that opens nothing would pass on the showing
        // of the one before.
        mostrou = false;
        QAction* a = w->AcaoMenu(QLatin1String(c.handler));
        auto* b = a ? nullptr : w->findChild<QPushButton*>(QLatin1String(c.handler));
        // One of the two pointers must be set before the conditional calls below use it.
        ASSERT_TRUE(a || b) << c.handler;
        // Qt ignores a trigger or a click on a disabled control, so this check explains a page
        // that does not open.
        EXPECT_TRUE(a ? a->isEnabled() : b->isEnabled()) << c.handler;
        a ? a->trigger() : b->click();
        EXPECT_TRUE(mostrou) << c.handler;
        EXPECT_EQ(titulo, U(c.titulo)) << c.handler;
        EXPECT_TRUE(Erros().isEmpty()) << c.handler << Erros().join('\n').toStdString();
    }
}

TEST_F(ConsultasAntecipacao, TheNfePagesListTheCurrentExercisesNotesWhateverTheCallerPasses) {
    // Note 4, of 2011, is written too, so a page that obeyed the year passed by the caller would
    // list 104.
    NotasXml(true);
    // The calls pass 2011 and either BETA's CNPJ or an empty text, yet the notes expected are
    // ALFA's of 2010: 101 and 102 coming in, 103 going out.
    const struct {
        const char* nome;
        std::function<void()> entrada;
        const char* titulo;
        QStringList notas;
    } casos[] = {
        {"entradas", [this] { janela->ConsultaNotasEntradaXml(QStringLiteral("22333444000155"), QStringLiteral("2011")); },
         "CONSULTA XML IMPORTADOS - NOTAS DE ENTRADAS", {"101", "102"}},
        {"saídas", [this] { janela->ConsultaNotasSaidaXml(QString(), QStringLiteral("2011")); },
         "CONSULTA XML IMPORTADOS - NOTAS DE SAÍDAS", {"103"}},
    };
    for (const auto& c : casos) {
        Mostrando([&] {
            EXPECT_EQ(janela->Cabecalho(TFrConsultas::NotasXml)->text(), U(c.titulo)) << c.nome;
            EXPECT_EQ(Coluna(janela->Grade(TFrConsultas::NotasXml), "NNF"), c.notas) << c.nome;
            EXPECT_TRUE(janela->GrupoTotaisXml->isHidden()) << c.nome;
            janela->Retorna(TFrConsultas::NotasXml)->click();
            EXPECT_EQ(janela->Grade(TFrConsultas::NotasXml)->dataSource(), nullptr) << c.nome;
        });
        mostrou = false;
        c.entrada();
        EXPECT_TRUE(mostrou) << c.nome;
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Entries 1.000,00 and 250,50, exits 1.500,00 and 0,00: 1.250,50, 1.500,00
// and a balance of 500,00 - 250,50 = 249,50.
TEST_F(ConsultasAntecipacao, TheComparisonSumsItsMonthsExactly) {
    // Without note 4, the months compared are January and February 2010.
    NotasXml();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::NotasXml);
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::NotasXml)->text(), U("COMPARATIVO COMPRAS E VENDAS SOBRE XML IMPORTADOS"));
        EXPECT_TRUE(janela->LabelNotasXml2->text().isEmpty());
        EXPECT_EQ(Coluna(g, "MES"), (QStringList{"1", "2"}));
        // The totals come in the order purchases, sales, balance, and are compared as the
        // formatted text the user sees.
        QStringList totais;
        for (QLineEdit* e : janela->TotaisXml) totais << e->text();
        EXPECT_EQ(totais, (QStringList{"1.250,50", "1.500,00", "249,50"}));
        // The grid stays on the last row; a title click changes nothing.
        EXPECT_EQ(g->DataSet()->RecNo(), 2);
        // February's exits are 0,00 and January's 1.500,00, so an ascending sort on this column
        // would show month 2 first.
        emit g->titleClicked(Posicao(g, "TOT_SAIDAS"));
        EXPECT_EQ(Coluna(g, "MES"), (QStringList{"1", "2"}));
        janela->reject();
    });
    janela->ComparativoComprasVendasXml();
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}
