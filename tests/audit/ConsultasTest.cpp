// The audit query window: its home page and the entries that open the audit
// database, the table-browsing pages and the pickers.

#include "ConsultasAuditoriaTeste.h"

#include "common/Rotinasgerais.h"
#include "records/TInfUsuario.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

using namespace consultasteste;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// ------------------------------------------------------------ home page

TEST_F(ConsultasAuditoria, ExecuteRefusesEveryPageButTheHomeBeforeOpeningAnything) {
    // Page 0 is the home. The refused numbers are its neighbour, a negative one and a larger one.
    for (int qual : {1, -1, 23}) {
        // The empty callback is there for its flag alone: mostrou stays false if the refusal comes
        // before the window is shown.
        Mostrando([] {});
        mostrou = false;
        try {
            janela->Execute(qual);
            ADD_FAILURE() << "Execute(" << qual << ") did not raise";
        } catch (const std::exception& e) {
            // The whole message is compared, number included, so Execute(23) must end in "(23)".
            // The bytes of what() are read as UTF-8 because the text has an accented letter.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      U("erro em TFrConsultas::Execute --> parametro qual não previsto (") + QString::number(qual) +
                          U(")"));
        }
        EXPECT_FALSE(mostrou) << qual;
    }
}

// The workbench calls these entries with its audit database open and a
// query of its own on a grid: they leave both alone. From a closed
// database they open it for the show and close it afterwards.
TEST_F(ConsultasAuditoria, TheDatabaseEntriesKeepAnOpenDatabaseAndCloseOnlyWhatTheyOpened) {
    TabelasImportadas();
    // The entries go through both loops, first with the database open, then with it closed.
    // Wrapping them in lambdas gives Execute, which takes an argument, the same form as the three
    // without one.
    const std::pair<const char*, std::function<void()>> entradas[] = {
        {"Execute(0)", [this] { janela->Execute(0); }},
        {"ListaTabelasXml", [this] { janela->ListaTabelasXml(); }},
        {"ListaTabelasZuf", [this] { janela->ListaTabelasZuf(); }},
        {"ListaTabelasOs", [this] { janela->ListaTabelasOs(); }},
    };
    for (const auto& [nome, entrada] : entradas) {
        ui::DBGrid bancada;
        // This grid stands for the workbench's own. Ordered by ID its rows are BETA, ALFA, GAMA,
        // which is not alphabetical, so the comparison after the entry would also notice a refill
        // in the order of the names.
        bancada.setDataSource(dm.AbreTabela(QStringLiteral("ZXA"), QStringLiteral("ID")));
        bool abertoNaExibicao = false;
        // Read during the show, because the state after the entry has returned says nothing about
        // the time in between.
        Mostrando([&] { abertoNaExibicao = emp->db.Connected(); });
        entrada();
        EXPECT_TRUE(abertoNaExibicao) << nome;
        EXPECT_TRUE(emp->db.Connected()) << nome;
        EXPECT_EQ(Coluna(&bancada, "NOME"), (QStringList{"BETA", "ALFA", "GAMA"})) << nome;
        // Gives the query back before the local grid goes out of scope. The second loop expects no
        // busy query, so one left here would make it fail.
        dm.LiberaGrade(&bancada);
    }
    for (const auto& [nome, entrada] : entradas) {
        // Closed again on every turn, so each entry has to open the database itself and is then
        // judged on closing it.
        emp->FechaBancoDeDados();
        ASSERT_FALSE(emp->db.Connected());
        bool abertoNaExibicao = false;
        Mostrando([&] { abertoNaExibicao = emp->db.Connected(); });
        entrada();
        EXPECT_TRUE(abertoNaExibicao) << nome;
        EXPECT_FALSE(emp->db.Connected()) << nome;
        EXPECT_EQ(Ocupados(), 0) << nome;
    }
    // The last entry closed what it had opened, so the database is opened again and the test ends
    // in the state in which it began.
    ASSERT_TRUE(emp->AbreBancoDeDados());
}

TEST_F(ConsultasAuditoria, TheHomePageShowsTheServiceAndTheDatabaseAndItsButtonsReachTheirPages) {
    OrdensServico();
    Mostrando([this] {
        janela->show();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Inicio));
        EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
        EXPECT_EQ(janela->Label1->text(), servico.TextoServico());
        // Labels nested deeper in the status bar are left out, and the two direct ones are told
        // apart by their order: server first, database second. The size is asserted before they
        // are indexed.
        const auto paineis = janela->StatusBar1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(paineis.size(), 2);
        EXPECT_EQ(paineis[0]->text(), dm.NomeServidor());
        EXPECT_EQ(paineis[1]->text(), dm.NomeBancoDeDados());
        EXPECT_TRUE(Retrato("consultas_auditoria_inicio"));
        // The accountants: a list of its own, then back home.
        janela->BtContadores->click();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Contadores));
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::Contadores)->text(), U("Consulta contadores"));
        EXPECT_EQ(Campos(janela->Grade(TFrConsultas::Contadores)).mid(0, 2),
                  (QStringList{"NOME_CONTRIB", "DDD_CONTRIB"}));
        // Reached from the home page, the list leads back to it, and the show goes on for the
        // clicks that follow.
        janela->Retorna(TFrConsultas::Contadores)->click();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Inicio));
        EXPECT_EQ(janela->Grade(TFrConsultas::Contadores)->dataSource(), nullptr);
        // "Consulta OS": the service orders, and back home from them.
        janela->BtConsultaOs->click();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Os));
        EXPECT_EQ(Coluna(janela->Grade(TFrConsultas::Os), "NUMERO"), (QStringList{"500", "600"}));
        janela->Retorna(TFrConsultas::Os)->click();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Inicio));
        // Rejected is 0, which is also the result of a dialog that is still running, so this
        // checks that no page has accepted the window on the way.
        EXPECT_EQ(janela->result(), QDialog::Rejected);
        EXPECT_EQ(Ocupados(), 0);
        // The home page's own return button ends the show. The window was shown by hand above and
        // must be hidden again once Execute(0) is back.
        janela->BtRetornaInicio->click();
    });
    janela->Execute(0);
    EXPECT_TRUE(mostrou);
    EXPECT_FALSE(janela->isVisible());
}

// ------------------------------------------------------------ tables

TEST_F(ConsultasAuditoria, TheImportedTablePagesListOnlyTheNamesThatBeginWithTheirPrefix) {
    TabelasImportadas();
    struct Caso {
        void (TFrConsultas::*entrada)();
        const char* titulo;
        const char* prefixo;
        const char* listada;   // a name the page lists
        const char* excluida;  // a name close to the prefix that it does not
    };
    // The excluded names are near misses: ZUX1 shares its first two letters with ZUF but begins
    // with neither ZX nor ZUF, and OS lacks the underscore of OS_. Two of the entries share both
    // the prefix ZX and the heading.
    const Caso casos[] = {
        {&TFrConsultas::ListaTabelasXml, "TABELAS XML´s IMPORTADAS", "ZX", "ZXA", "ZUX1"},
        {&TFrConsultas::ListaTabelasAuditoria, "TABELAS XML´s IMPORTADAS", "ZX", "ZXA", "OS"},
        {&TFrConsultas::ListaTabelasZuf, "TABELAS ZUF´s IMPORTADAS", "ZUF", "ZUF_CONTADOR", "ZUX1"},
        {&TFrConsultas::ListaTabelasOs, "TABELAS OS´s IMPORTADAS", "OS_", "OS_CONTRIB_OS", "OS"},
    };
    for (const Caso& c : casos) {
        QStringList nomes;
        Mostrando([&] {
            // The names are copied while the page is open and examined after it has closed.
            nomes = Itens(janela->ListaTabelas);
            EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Tabelas)) << c.titulo;
            EXPECT_EQ(janela->Cabecalho(TFrConsultas::Tabelas)->text(), U(c.titulo));
            // isHidden tells whether the button itself was hidden, regardless of the window being
            // on screen.
            EXPECT_TRUE(janela->BtExportaHtml->isHidden()) << c.titulo;
            janela->RetornaTabelasClick();
        });
        (janela.get()->*c.entrada)();
        EXPECT_EQ(janela->result(), QDialog::Rejected);
        EXPECT_TRUE(nomes.contains(QLatin1String(c.listada))) << c.titulo;
        EXPECT_FALSE(nomes.contains(QLatin1String(c.excluida))) << c.titulo;
        // as_const keeps the loop from detaching the shared list. An empty list would pass this
        // loop, so it is the check for the listed name above that proves the page was filled.
        for (const QString& n : std::as_const(nomes)) EXPECT_TRUE(n.startsWith(QLatin1String(c.prefixo))) << n.toStdString();
    }
}

// The rows are BETA 1, ALFA 2 and GAMA 3, so an order by ID cannot be mistaken for one by NOME.
// The count of busy queries is followed along the way, because every click and sort fills the grid
// anew.
TEST_F(ConsultasAuditoria, ATableNameShowsItsRowsAndATitleClickSortsThemAscending) {
    TabelasImportadas();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::Tabelas);
        // The starting count is taken with the page open and the grid still empty, so the
        // differences below belong to the grid's query alone.
        const int livres = Ocupados();
        // Nothing chosen yet: the message, and no rows.
        janela->TabelaClick();
        // The name and the title both need a chosen table; one call of each gives the same message
        // twice.
        emit g->titleClicked(0);
        EXPECT_EQ(dialogos.messages(), QStringList(2, U("selecione uma linha da lista abaixo à esqueda")));
        EXPECT_EQ(g->dataSource(), nullptr);
        // MatchExactly keeps a longer name that contains ZXA from being taken for the table.
        janela->ListaTabelas->setCurrentRow(janela->ListaTabelas->row(
            janela->ListaTabelas->findItems(QStringLiteral("ZXA"), Qt::MatchExactly).value(0)));
        // Clicking the same name again must not take a further query: if each click kept its own,
        // the count would be livres + 3.
        for (int i = 0; i < 3; ++i) janela->TabelaClick();
        EXPECT_EQ(Ocupados(), livres + 1) << "one pooled query for the grid";
        EXPECT_EQ(Coluna(g, "NOME"), (QStringList{"ALFA", "BETA", "GAMA"}));
        const int nome = Posicao(g, "NOME"), id = Posicao(g, "ID");
        emit g->titleClicked(id);
        EXPECT_EQ(Coluna(g, "NOME"), (QStringList{"BETA", "ALFA", "GAMA"}));
        // No descending toggle.
        emit g->titleClicked(id);
        EXPECT_EQ(Coluna(g, "NOME"), (QStringList{"BETA", "ALFA", "GAMA"}));
        // Alphabetical order is ALFA, BETA, GAMA, which puts the IDs in the order 2, 1, 3.
        emit g->titleClicked(nome);
        EXPECT_EQ(Coluna(g, "ID"), (QStringList{"2", "1", "3"}));
        EXPECT_TRUE(Retrato("consultas_auditoria_tabela_zxa"));
        EXPECT_EQ(Ocupados(), livres + 1);
        janela->RetornaTabelasClick();
        EXPECT_EQ(g->dataSource(), nullptr);
        EXPECT_EQ(Ocupados(), livres);
    });
    janela->ListaTabelasXml();
    EXPECT_TRUE(mostrou);
}

// The page is reached from the home page, so the test runs inside Execute(0). The export is made
// during the show; the dialog it asked for and the file it wrote are examined afterwards.
TEST_F(ConsultasAuditoria, TheAllTablesPageExportsTheChosenTableToHtmlAndReturnsHome) {
    TabelasImportadas();
    testsupport::TempFolder saida;
    const QString arquivo = saida.file(QStringLiteral("zxa.html"));
    Mostrando([&] {
        janela->TodasTabelasClick();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Tabelas));
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::Tabelas)->text(), U("Tabelas do Banco de dados"));
        EXPECT_FALSE(janela->BtExportaHtml->isHidden());
        const QStringList nomes = Itens(janela->ListaTabelas);
        EXPECT_TRUE(nomes.contains(QStringLiteral("ZXA")) && nomes.contains(QStringLiteral("OS")) &&
                    nomes.contains(QStringLiteral("AUD_ENT001_ITENS")));
        // Nothing chosen: neither a message nor a dialog.
        janela->TabelaClick();
        janela->ExportaTabelaHtml();
        // Checked before the table is chosen. Here a click without a choice stays silent, while
        // the pages by prefix answer it with a message.
        EXPECT_TRUE(dialogos.shown().isEmpty());
        // The position in nomes serves as the row number, so Itens has to give the names in the
        // order of the list.
        janela->ListaTabelas->setCurrentRow(int(nomes.indexOf(QStringLiteral("ZXA"))));
        janela->TabelaClick();
        // The first answer names the file, the second declines the question that follows. Both are
        // queued before the export asks.
        dialogos.answerSaveFile(arquivo).answerNo();
        janela->ExportaTabelaHtml();
        janela->RetornaTabelasClick();
        EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Inicio));
        // The return button led back to the home page and left the window open, so it still has to
        // be closed.
        janela->reject();
    });
    janela->Execute(0);
    // first() needs a dialog in the list, so the test stops here when none was shown.
    ASSERT_FALSE(dialogos.shown().isEmpty());
    const auto& salvar = dialogos.shown().first();
    EXPECT_EQ(salvar.kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(salvar.folder, QString());
    EXPECT_EQ(salvar.defaultName, QString());
    EXPECT_EQ(salvar.filter, U("arquivos html|*.html;*.php|todos os arquivos|*.*"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the accented letter before the time must be
    // stored as the single byte E0, the same \xE0 that is expected below. In that literal the
    // escape ends at the s, which is not a hexadecimal digit.
    const QString html = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Tabela exportada</title>")));
    // The subtitle names the table and the moment of the export.
    const qsizetype h4 = html.indexOf(QStringLiteral("<h4 align=\"center\">registros da tabela ZXA"));
    ASSERT_GE(h4, 0) << html.toStdString();
    // Cuts from the opening tag up to the closing one, which is left out, so the last characters
    // of the piece are those of the time.
    const QString resto = html.mid(h4, html.indexOf(QStringLiteral("</h4>"), h4) - h4);
    EXPECT_TRUE(resto.contains(QStringLiteral("exportada em ") + Rotinasgerais::DataAtualTexto() +
                               QString::fromLatin1(" \xE0s ")))
        << resto.toStdString();
    EXPECT_TRUE(resto.endsWith(QStringLiteral(" hs"))) << resto.toStdString();
    // The table's name and the moment of the export on two lines.
    EXPECT_TRUE(resto.startsWith(QStringLiteral("<h4 align=\"center\">registros da tabela ZXA<br>exportada em ")))
        << resto.toStdString();
    // The line break has to reach the file as a tag; escaped together with the text around it, a
    // browser would show it as characters.
    EXPECT_FALSE(html.contains(QStringLiteral("&lt;br&gt;")));
    // Three rows of two fields make six cells, so the column headings must not be written as td.
    EXPECT_EQ(html.count(QStringLiteral("<td>")), 6);
}

// ------------------------------------------------------------ pickers

// One table of picks: the entry, what the user does while the page is open,
// and the record that comes back (its loaded flag and its key).
TEST_F(ConsultasAuditoria, ThePickersReturnTheCurrentRowOnlyWhenClosedWithOkOnARow) {
    Cfops();
    Itens();
    struct Caso {
        const char* nome;
        std::function<QString()> escolhe;  // "<não carregado>" or the record's key
        std::function<void()> acao;
    };
    // The four lambdas each open a picker, wait until it closes and turn the record into one text,
    // so that four record types fit one table. The same marker stands for a record that was not
    // loaded.
    auto cfop = [this] {
        const TInfCfop r = janela->SelecionaCfop();
        return r.Ok() ? r.CODIGO + QLatin1Char('|') + r.DESCRICAO : QStringLiteral("<não carregado>");
    };
    auto uf = [this] {
        const TInfCadUf r = janela->SelecionaUf();
        return r.Ok() ? r.SIGLA + QLatin1Char('|') + r.NOME : QStringLiteral("<não carregado>");
    };
    auto produto = [this] {
        const TInfCadProd r = janela->SelecionaProduto();
        // This record reports by Pronto that it is loaded; the other three do so by Ok.
        return r.Pronto() ? QString::number(r.CODIGO) + QLatin1Char('|') + r.DESCRICAO : QStringLiteral("<não carregado>");
    };
    auto mva = [this] {
        const TInfMva r = janela->SelecionaMvaDataEntrada(QStringLiteral("12/03/2010"));
        // The group's description comes from a record nested in the first, so the comparison also
        // covers Grupo being filled.
        return r.Ok() ? r.CodMva + QLatin1Char('|') + r.DescMva + QLatin1Char('|') + r.Grupo.DESCRICAO
                      : QStringLiteral("<não carregado>");
    };
    // The pointers are taken once, before the table, because the actions capture them by reference
    // and run later, in the loop. The checks at the end use them as well.
    ui::DBGrid* gCfop = janela->Grade(TFrConsultas::Cfop);
    ui::DBGrid* gUf = janela->Grade(TFrConsultas::Uf);
    ui::DBGrid* gProd = janela->Grade(TFrConsultas::Produto);
    ui::DBGrid* gMva = janela->Grade(TFrConsultas::Mva);
    const struct {
        const char* nome;
        std::function<QString()> escolhe;
        std::function<void()> acao;
        const char* esperado;
    } casos[] = {
        {"CFOP: double click on a row", cfop, [&] { Vai(gCfop, "CODIGO", "5405"); emit gCfop->doubleClicked({}); },
         "5405|VENDA DE MERCADORIA COM ST"},
        {"CFOP: moved, then Cancel", cfop, [&] { Vai(gCfop, "CODIGO", "5405"); janela->reject(); }, "<não carregado>"},
        {"CFOP: a filter that matches nothing, then OK", cfop,
         [&] {
             janela->EditFiltroCfop->setText(QStringLiteral("XYZ"));
             janela->FiltraCfop();
             // The filter has left the grid without a row, so OK has nothing to load. Accepting
             // the window is not enough to get a record.
             janela->accept();
         },
         "<não carregado>"},
        {"UF: moved, then OK", uf, [&] { Vai(gUf, "SIGLA", "TO"); janela->accept(); }, "TO|TOCANTINS"},
        {"UF: Cancel", uf, [&] { Vai(gUf, "SIGLA", "TO"); janela->reject(); }, "<não carregado>"},
        {"product: the first row in description order", produto, [&] { janela->accept(); }, "1|ARROZ"},
        {"product: moved, then OK", produto, [&] { Vai(gProd, "CODIGO", "3"); janela->accept(); }, "3|CAFE"},
        {"MVA: moved, then double click", mva, [&] { Vai(gMva, "COD_EM_SUBITEM", "41"); emit gMva->doubleClicked({}); },
         "41|FEIJAO CARIOCA|ALIMENTOS"},
        {"MVA: Cancel", mva, [&] { Vai(gMva, "COD_EM_SUBITEM", "41"); janela->reject(); }, "<não carregado>"},
    };
    for (const auto& c : casos) {
        // The action has to be armed first; the pick itself runs inside the comparison below,
        // where escolhe opens the page.
        Mostrando(c.acao);
        EXPECT_EQ(c.escolhe(), U(c.esperado)) << c.nome;
    }
    // The CFOP grid keeps its query after the pick; the others give theirs
    // back.
    EXPECT_NE(gCfop->dataSource(), nullptr);
    for (ui::DBGrid* g : {gUf, gProd, gMva}) EXPECT_EQ(g->dataSource(), nullptr);
    // The one busy query is the CFOP grid's. That picker was used three times, so its picks have
    // not piled up.
    EXPECT_EQ(Ocupados(), 1);
}

TEST_F(ConsultasAuditoria, TheCfopPickerFiltersByTheChosenFieldAndSortsTheCodeAsText) {
    Cfops();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::Cfop);
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::Cfop)->text(), U("CONSULTA CFOP"));
        // The field list holds the query's fields; the description is chosen.
        EXPECT_EQ(janela->ComboCampoCfop->currentText(), QStringLiteral("DESCRICAO"));
        EXPECT_EQ(janela->ComboCampoCfop->itemText(0), QStringLiteral("CODIGO"));
        // As text 999 comes last, since 9 sorts after 6; as a number it would come first.
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"1102", "5102", "5405", "6102", "999"}));
        // "venda" in any case, in the description only.
        janela->EditFiltroCfop->setText(QStringLiteral("venda"));
        janela->FiltraCfop();
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"5102", "5405"}));
        EXPECT_TRUE(Retrato("consultas_auditoria_cfop"));
        // A title click keeps the filter.
        emit g->titleClicked(Posicao(g, "DESCRICAO"));
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"5405", "5102"}));
        emit g->titleClicked(Posicao(g, "CODIGO"));
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"5102", "5405"}));
        // An apostrophe is a character like the others.
        janela->EditFiltroCfop->setText(QStringLiteral("d'a"));
        janela->FiltraCfop();
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"6102"}));
        // Pasted unescaped into an SQL literal, the apostrophe would end it early and cause an
        // error, so the row found above counts only if no message and no error came with it.
        EXPECT_TRUE(Mensagens().isEmpty() && Erros().isEmpty());
        // Another field.
        janela->ComboCampoCfop->setCurrentText(QStringLiteral("EXPLICACAO"));
        janela->EditFiltroCfop->setText(QStringLiteral("saida"));
        janela->FiltraCfop();
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"5102", "5405"}));
        janela->EditFiltroCfop->clear();
        // An empty filter brings the five rows back, although the other field is still chosen in
        // the list.
        janela->FiltraCfop();
        emit g->titleClicked(Posicao(g, "CODIGO"));
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"1102", "5102", "5405", "6102", "999"}));
        janela->reject();
    });
    // Set before the page opens. The show above begins with five rows, so the pick must have
    // dropped this text before it filled the grid.
    janela->EditFiltroCfop->setText(QStringLiteral("COMPRA"));
    janela->SelecionaCfop();
    EXPECT_TRUE(mostrou);
    // The next pick starts without a filter.
    Mostrando([this] {
        EXPECT_TRUE(janela->EditFiltroCfop->text().isEmpty());
        EXPECT_EQ(Coluna(janela->Grade(TFrConsultas::Cfop), "CODIGO").size(), 5);
        janela->reject();
    });
    janela->SelecionaCfop();
    // Two picks leave one busy query and not two: the second gives back the one that the first had
    // left on the grid.
    EXPECT_EQ(Ocupados(), 1);
}

TEST_F(ConsultasAuditoria, TheProductPickerOrdersItsSubgroupColumnByTheGroupCode) {
    Produtos();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::Produto);
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::Produto)->text(), U("Consulta Cadastro de produtos"));
        EXPECT_EQ(Coluna(g, "DESCRICAO"), (QStringList{"ARROZ", "CAFE", "FEIJAO"}));
        emit g->titleClicked(Posicao(g, "UNIDADE"));
        EXPECT_EQ(Coluna(g, "DESCRICAO"), (QStringList{"ARROZ", "CAFE", "FEIJAO"}));
        // CAFES, FEIJOES, TIPO ARROZ.
        emit g->titleClicked(Posicao(g, "SUB_SUB_GRUPO"));
        EXPECT_EQ(Coluna(g, "DESCRICAO"), (QStringList{"CAFE", "FEIJAO", "ARROZ"}));
        // A grid column laid out under the sub-subgroup's key name orders by
        // the sub-subgroup table's code: 110, 111, 112.
        g->AddColumn(QStringLiteral("COD_EM_SUBSUBGR"));
        // The added column is the last one, hence ColumnCount() - 1. By name the order was CAFE,
        // FEIJAO, ARROZ; by code it is FEIJAO 110, ARROZ 111, CAFE 112, so CAFE moves from first
        // to last.
        emit g->titleClicked(g->ColumnCount() - 1);
        EXPECT_EQ(Coluna(g, "DESCRICAO"), (QStringList{"FEIJAO", "ARROZ", "CAFE"}));
        janela->reject();
    });
    janela->SelecionaProduto();
    EXPECT_TRUE(mostrou);
}

TEST_F(ConsultasAuditoria, TheMvaPickerFiltersOnEnterAndATitleClickShowsEveryRowAgain) {
    Mvas();
    // Unlike the CFOP picker, this one gives its query back when it closes, so the count must
    // return to this value after both uses.
    const int livres = Ocupados();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::Mva);
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::Mva)->text(), U("consulta MVA"));
        EXPECT_EQ(janela->LabelDataMva->text(), U("data de entrada confirmada: 12/03/2010"));
        EXPECT_EQ(janela->ComboCampoMva->currentIndex(), 0);
        EXPECT_EQ(Coluna(g, "COD_EM_SUBITEM"), (QStringList{"40", "41"}));
        janela->ComboCampoMva->setCurrentText(QStringLiteral("DESCRICAO_SUBITEM"));
        janela->EditFiltroMva->setText(QStringLiteral("feij"));
        // Pressing Enter applies the filter. The text and the field were set beforehand, and both
        // take effect with this signal.
        emit janela->EditFiltroMva->returnPressed();
        EXPECT_EQ(Coluna(g, "COD_EM_SUBITEM"), (QStringList{"41"})) << Erros().join('\n').toStdString();
        // The title click drops the filter from the rows, not from the field.
        emit g->titleClicked(Posicao(g, "MVA"));
        EXPECT_EQ(Coluna(g, "COD_EM_SUBITEM"), (QStringList{"40", "41"}));
        EXPECT_EQ(janela->EditFiltroMva->text(), QStringLiteral("feij"));
        janela->reject();
    });
    janela->SelecionaMvaDataEntrada(QStringLiteral("12/03/2010"));
    EXPECT_EQ(Ocupados(), livres);
    // The typed text stays, unapplied, at the next use; two uses hold no
    // query.
    Mostrando([this] {
        EXPECT_EQ(janela->EditFiltroMva->text(), QStringLiteral("feij"));
        EXPECT_EQ(Coluna(janela->Grade(TFrConsultas::Mva), "COD_EM_SUBITEM"), (QStringList{"40", "41"}));
        EXPECT_EQ(janela->LabelDataMva->text(), U("data de entrada confirmada: "));
        janela->reject();
    });
    // With an empty date the label ends after its fixed text, and both rows are still listed.
    janela->SelecionaMvaDataEntrada(QString());
    EXPECT_EQ(Ocupados(), livres);
}

TEST_F(ConsultasAuditoria, AnExhaustedPoolEndsThePickBeforeTheWindowShows) {
    Cfops();
    // Takes the free queries of the pool and holds them, so that the pick finds none.
    std::vector<fb::Query*> presos = consultateste::Ocupa(dm.pool());
    Mostrando([] {});
    try {
        janela->SelecionaCfop();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The sentence is looked for anywhere in the error text, so words around it do not matter.
        EXPECT_TRUE(consulta::TextoDoErro(e).contains(QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)")))
            << e.what();
    }
    // The failure has to come before the show and leave the grid unattached, so nothing half open
    // stays behind.
    EXPECT_FALSE(mostrou);
    EXPECT_EQ(janela->Grade(TFrConsultas::Cfop)->dataSource(), nullptr);
    // The queries were taken by hand and go back by hand. This stands after the catch, so it runs
    // whether or not the pick raised its error.
    for (fb::Query* q : presos) dm.FechaQueryGenerico(q);
}
