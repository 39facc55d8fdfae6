// The corrections of the product register that the stock survey offers on
// its result pages: the wholesale-to-retail conversion of a product's
// movements, the stock flag (out of the survey and back, with the page of
// the products out of stock), the unification of the selected products, and
// the product register and sheet.
//
// A conversion restates every inventory, entry and exit item of the
// wholesale product in the retail product, with the history row, as one
// unit of work: the survey never sees a product counted partly in boxes and
// partly in units.

#include "calc/stock/TFrEstoques.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "calc/stock/RelatoriosEstoque.h"
#include "calc/stock/TFrConverteMovimProd.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "calc/stock/TFrUnificarProdutos.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "report/Rows.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using estoques::Campo;
using estoques::Dm;
using inicial::Botao;
using namespace Geralbrevanton;

// ================================================================ building

void TFrEstoques::MontaAcoes() {
    // Runs after the survey pages are built: each page it extends must already carry a vertical
    // box layout, because the casts below give null for any other kind and their result is used at
    // once. Button21 must exist as well, since its click is connected here.
    Button43 = Botao(TabSheet3_2_1, QStringLiteral("Button43"), QStringLiteral("Converte de Atacado p/ Varejo"));
    Button45 = Botao(TabSheet3_2_1, QStringLiteral("Button45"), QStringLiteral("Estoque não"));
    Button47 = Botao(TabSheet3_2_1, QStringLiteral("Button47"), QStringLiteral("Consulta Estoque Não"));
    Button34 = Botao(TabSheet3_2_1, QStringLiteral("Button34"), QStringLiteral("Converte em Estoque Final"));
    Button42 = Botao(TabSheet3_2_1, QStringLiteral("Button42"), QStringLiteral("Ficha do Produto"));
    Button44 = Botao(TabSheet3_2_1, QStringLiteral("Button44"), QStringLiteral("Cadastro do Produto"));
    Button46 = Botao(TabSheet3_2_1, QStringLiteral("Button46"), QStringLiteral("Unir Produtos"));
    // Two rows of buttons, so that the page fits a screen 1024 wide.
    auto* itens = qobject_cast<QVBoxLayout*>(TabSheet3_2_1->layout());
    auto* primeira = new QHBoxLayout;
    for (QWidget* w : {Button43, Button45, Button47, Button34}) primeira->addWidget(w);
    primeira->addStretch(1);
    // The index is a place in the page's layout. This row goes in at 2 and the next at 3, so the
    // second lands directly under the first, and what the page had from place 2 on moves down
    // below both.
    itens->insertLayout(2, primeira);
    auto* linha = new QHBoxLayout;
    for (QWidget* w : {Button42, Button44, Button46}) linha->addWidget(w);
    linha->addStretch(1);
    itens->insertLayout(3, linha);

    Button41 = Botao(TabSheet3_2_3, QStringLiteral("Button41"), QStringLiteral("Converte de Atacado p/ Varejo"));
    auto* detalhe = qobject_cast<QVBoxLayout*>(TabSheet3_2_3->layout());
    auto* ld = new QHBoxLayout;
    ld->addWidget(Button41);
    ld->addStretch(1);
    // Index 1 keeps the page's first item on top and pushes the rest, the grid included, under the
    // button row. The movement and sub-subgroup pages below do the same.
    detalhe->insertLayout(1, ld);

    Button19 = Botao(TabSheet3_2_2, QStringLiteral("Button19"), QStringLiteral("IMPRIME"));
    auto* movimento = qobject_cast<QVBoxLayout*>(TabSheet3_2_2->layout());
    auto* lm = new QHBoxLayout;
    lm->addWidget(Button19);
    lm->addStretch(1);
    movimento->insertLayout(1, lm);
    BitBtn22 = Botao(TabSheet3_4_2, QStringLiteral("BitBtn22"), QStringLiteral("Imprimir"));
    auto* itensSub = qobject_cast<QVBoxLayout*>(TabSheet3_4_2->layout());
    auto* ls = new QHBoxLayout;
    ls->addWidget(BitBtn22);
    ls->addStretch(1);
    itensSub->insertLayout(1, ls);

    Button17 = Botao(TabSheet3_2_1, QStringLiteral("Button17"), QStringLiteral("IMPRIME 1"));
    // The stretch is the last item of the row, so inserting at count() - 1 puts the button before
    // it. With three buttons and the stretch, count() is 4 and Button17 goes in at 3, right after
    // Button46; appending it would leave it alone at the far right.
    linha->insertWidget(linha->count() - 1, Button17);
    BitBtn21 = Botao(TabSheet3_4_1, QStringLiteral("BitBtn21"), QStringLiteral("Imprimir"));
    Button29 = Botao(TabSheet3_4_1, QStringLiteral("Button29"), QStringLiteral("Imprime Omissões"));
    auto* sub = qobject_cast<QVBoxLayout*>(TabSheet3_4_1->layout());
    auto* lsub = new QHBoxLayout;
    lsub->addWidget(BitBtn21);
    lsub->addWidget(Button29);
    lsub->addStretch(1);
    sub->insertLayout(1, lsub);

    // Unlike the pages above, this one is created whole here, so it gets a layout of its own
    // instead of an insertion into an existing one.
    TabSheet3_2_5 = estoques::Pagina(PageControl3_2, "TabSheet3_2_5");
    auto* fora = new QVBoxLayout(TabSheet3_2_5);
    fora->addWidget(inicial::Titulo(TabSheet3_2_5, QStringLiteral("CONSULTA DE PRODUTOS FORA DO ESTOQUE (ESTOQUE NÃO)")));
    Label50 = inicial::Rotulo(TabSheet3_2_5, QStringLiteral("Label50"), QStringLiteral("ESTOQUE NO PERÍODO DE"));
    BitBtn27 = Botao(TabSheet3_2_5, QStringLiteral("BitBtn27"), QStringLiteral("&Retorna"));
    Button48 = Botao(TabSheet3_2_5, QStringLiteral("Button48"), QStringLiteral("Converte para Estoque Sim"));
    estoques::Linha(fora, {BitBtn27, Label50, Button48});
    DBGrid21 = estoques::Grade(TabSheet3_2_5, "DBGrid21", true);
    // The stretch factor hands the grid the height that the title and the button row leave over.
    fora->addWidget(DBGrid21, 1);

    AoClicar(Button19, &TFrEstoques::Button19Click);
    AoClicar(Button17, &TFrEstoques::Button17Click);
    AoClicar(BitBtn21, &TFrEstoques::BitBtn21Click);
    AoClicar(Button29, &TFrEstoques::Button29Click);
    AoClicar(Button21, &TFrEstoques::Button21Click);
    AoClicar(BitBtn22, &TFrEstoques::BitBtn22Click);
    AoClicar(Button43, &TFrEstoques::Button43Click);
    AoClicar(Button41, &TFrEstoques::Button41Click);
    AoClicar(Button45, &TFrEstoques::Button45Click);
    AoClicar(Button47, &TFrEstoques::Button47Click);
    AoClicar(Button48, &TFrEstoques::Button48Click);
    AoClicar(BitBtn27, &TFrEstoques::BitBtn27Click);
    AoClicar(Button34, &TFrEstoques::Button34Click);
    AoClicar(Button42, &TFrEstoques::Button42Click);
    AoClicar(Button44, &TFrEstoques::Button44Click);
    AoClicar(Button46, &TFrEstoques::Button46Click);
    // The signal carries a column number, which AoClicar cannot pass on since it takes methods
    // without arguments. The handler is therefore wrapped in janela::Protege by hand.
    connect(DBGrid21, &ui::DBGrid::titleClicked, this,
            [this](int c) { janela::Protege([this, c] { DBGrid21TitleClick(c); }); });
}

// ============================================================= conversion

void TFrEstoques::Button43Click() {
    // Works on the grid's current row alone, while the stock flag and the unification take all the
    // selected rows.
    const QString codigo = Campo(DBGrid4, "CODPRODSERV");
    if (codigo.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("nenhum codigo selecionao"));
        return;
    }
    // The window gives back the wholesale and retail products together. Unless the pair is
    // complete the method ends here, before anything is written.
    const TInfConvUnitAtacVarej conv = FrConverteMovimProdJanela().Execute(codigo, QStringLiteral("9"), QStringLiteral("0"));
    if (!conv.Pronto()) return;
    // The window refuses both already; a pair that still fails is not run.
    const QString motivo = conversao::MotivoTaxaInvalida(conv.Atacado.TX_CONV_UNID);
    if (!motivo.isEmpty()) {
        Rotinasgerais::Aviso(motivo);
        return;
    }
    // With equal codes the updates would multiply a product's quantities without moving them
    // anywhere: at a factor of 12, 5 boxes would become 60 under the same code.
    if (conv.Varejo.CODIGO == conv.Atacado.CODIGO) {
        Rotinasgerais::Aviso(QStringLiteral("o produto VAREJO é o próprio produto atacado (") +
                             QString::number(conv.Atacado.CODIGO) + QStringLiteral("): nada foi convertido"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("CONVERTE UNIDADES DO PRODUTO \n") + conv.Atacado.DESCRICAO +
                                 QStringLiteral("\n PARA O PRODUTO \n") + conv.Varejo.DESCRICAO))
        return;
    // The factor is turned into text once, so quantities are multiplied and prices divided by
    // exactly the same figure in each statement.
    const QString fator = QString::number(conversao::FatorConversao(conv.Atacado.TX_CONV_UNID));
    const QString atacado = QString::number(conv.Atacado.CODIGO);
    const QString varejo = QString::number(conv.Varejo.CODIGO);
    Tdmarquivos& dm = Dm();
    try {
        // The three updates and the history row go through ComandoNaUnidade inside this callback.
        // An exception from any of them leaves the callback, and the unit undoes those already
        // run.
        dm.Unidade([&] {
            // Every item of the product, whatever its date and whatever the
            // period shows: inventories (their values stay), entries and
            // exits (their totals stay).
            listaSql_ = QStringList{QStringLiteral("UPDATE ") + AUD021_ESTQITENS, QStringLiteral("SET "),
                                    QStringLiteral("CODPRODSERV = ") + varejo + QLatin1Char(','),
                                    QStringLiteral("QUANTIDADE = QUANTIDADE * ") + fator,
                                    QStringLiteral("WHERE CODPRODSERV = ") + atacado};
            dm.ComandoNaUnidade(listaSql_);
            // The unit price at the column's places (six on entries, two on
            // exits), rounded half away from zero as every other figure:
            // one place more than the column is enough to round right.
            const std::pair<QString, int> itens[] = {{AUD_ENT001_ITENS, 6}, {AUD_SAI001_ITENS, 2}};
            // At a factor of 12, an item of 2 boxes at 30.00 becomes 24 units at 2.50, still 60.00
            // in total, which is why no total column is set. On exits the price is cast to three
            // places: 0.30 becomes 0.300, divided by 12 gives 0.025 and rounds to 0.03, where a
            // division held to two places would already have cut it to 0.02.
            for (const auto& [tabela, casas] : itens) {
                listaSql_ = QStringList{QStringLiteral("UPDATE ") + tabela, QStringLiteral("SET "),
                                        QStringLiteral("CODPRODSERV = ") + varejo + QLatin1Char(','),
                                        QStringLiteral("QUANTIDADE = QUANTIDADE * ") + fator + QLatin1Char(','),
                                        QStringLiteral("VALORUNITPROD = ROUND( CAST( VALORUNITPROD AS NUMERIC(18,%1) ) / %2, %3 )")
                                            .arg(casas + 1)
                                            .arg(fator)
                                            .arg(casas),
                                        QStringLiteral("WHERE CODPRODSERV = ") + atacado};
                dm.ComandoNaUnidade(listaSql_);
            }
            // The history comes last and in the same unit, so a row in it means that the three
            // updates were committed too. It keeps the date, the time and the two codes, but not
            // the factor used.
            const int chave = dm.PegaGenProcedure(AUD086_PROD_CONV_UNID);
            listaSql_ = QStringList{
                QStringLiteral("INSERT INTO ") + AUD086_PROD_CONV_UNID,
                QStringLiteral("( CODIGO, DATA, HORA, CODPROD_ATACADO, CODPROD_VAREJO )"),
                QStringLiteral("VALUES ("),
                QString::number(chave) + QLatin1Char(','),
                Rotinasgerais::TrataDataFirebird(Rotinasgerais::DataAtualTexto()) + QLatin1Char(','),
                Rotinasgerais::TrataStringFirebird(Rotinasgerais::HoraAtualTexto()) + QLatin1Char(','),
                Rotinasgerais::TrataStringFirebird(atacado) + QLatin1Char(','),
                Rotinasgerais::TrataStringFirebird(varejo),
                QStringLiteral(")")};
            dm.ComandoNaUnidade(listaSql_);
        });
    } catch (const std::exception& e) {
        // Raising again skips the refresh and the success message below, and the new text tells
        // the user that the register is as it was.
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEstoques::Button43Click: ") + consulta::TextoDoErro(e) +
                                  QStringLiteral("\nnada foi convertido"));
    }
    // The refresh returns to the row number, not to the product. Once the wholesale product's
    // items have moved to the retail one, the cursor may stand on another product.
    AtualizaLevantamentoItens(QString());
    Rotinasgerais::Aviso(QStringLiteral("Operação concluída"));
}

// Writes nothing itself: it hands the line's product, quantity and key to the conversion window,
// which does the rest.
void TFrEstoques::Button41Click() {
    if (!estoques::LinhaAtual(DBGrid18)) {
        Rotinasgerais::Aviso(QStringLiteral("nenhuma linha selecionada"));
        return;
    }
    const QString codigo = Campo(DBGrid18, "CODPRODSERV");
    const QString chave = Campo(DBGrid18, "CODIGO");
    QString quantidade;
    // The first quantity that is not empty wins, in the order opening, entry, exit, final. A line
    // with only QTE_SAI filled with 5 passes 5. The test is for empty text, so a written zero
    // counts as a quantity.
    for (const char* c : {"QTE_INI", "QTE_ENT", "QTE_SAI", "QTE_FIM"}) {
        quantidade = Campo(DBGrid18, c);
        if (!quantidade.isEmpty()) break;
    }
    if (quantidade.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("nenhum movimento constante dos campos quantidades abaixo"));
        return;
    }
    // This grid is not queried again after a conversion, so the lines on screen are the old ones
    // until the user reopens the query, as the message asks.
    if (FrConverteMovimProdJanela().Execute(codigo, quantidade, chave).Pronto())
        Rotinasgerais::Aviso(QStringLiteral("reabrir a consulta"));
}

// ============================================================= stock flag

QStringList TFrEstoques::ProdutosSelecionados(ui::DBGrid* grade) {
    QStringList lista;
    // The order of the tests matters: the data set is asked for only when there is a data source,
    // and its state only when there is a data set. A grid without an open result gives an empty
    // list, which the callers take as nothing to do and leave without a message.
    if (!grade->dataSource() || !grade->DataSet() || !grade->DataSet()->Active()) return lista;
    Rotinasfirebird::MontaFiltroLinhasGrid(grade, QStringLiteral("CODPRODSERV"), lista);
    return lista;
}

void TFrEstoques::GravaFlagEstoque(const QStringList& produtos, const QString& valor) {
    // valor goes into the SQL as it stands, so it must be a complete SQL literal with its own
    // quotes, such as 'N' or NULL, and not text typed by a user.
    Tdmarquivos& dm = Dm();
    const QString comando = QStringLiteral("UPDATE ") + AUD_11_CADPROD + QStringLiteral("\nSET ESTOQUE = ") + valor +
                            QStringLiteral("\nWHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
    // The kept list holds the command with the key marker still in it, not the statements run for
    // each block of keys.
    listaSql_ = comando.split(QLatin1Char('\n'));
    // The codes take the marker's place block by block, as Firebird limits how many values an IN
    // list may hold. One unit around all the blocks means that a failure in a later block also
    // undoes the earlier ones.
    dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, produtos); });
}

void TFrEstoques::Button45Click() {
    // The selection is read once, before the question, so the codes the user confirms are the very
    // ones written.
    const QStringList produtos = ProdutosSelecionados(DBGrid4);
    if (produtos.isEmpty()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("retira do estoque os produtos correspondentes às linhas abaixo selecionadas\n (") +
                                 Rotinasfirebird::JuntaListaVirgula(produtos) + QStringLiteral(")")))
        return;
    GravaFlagEstoque(produtos, QStringLiteral("'N'"));
    AtualizaLevantamentoItens(QString());
    Rotinasgerais::Aviso(QStringLiteral("operação realizada"));
}

void TFrEstoques::Button48Click() {
    const QStringList produtos = ProdutosSelecionados(DBGrid21);
    if (produtos.isEmpty()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("RETORNA PARA o estoque os produtos correspondentes às linhas abaixo selecionadas\n (") +
                                 Rotinasfirebird::JuntaListaVirgula(produtos) + QStringLiteral(")")))
        return;
    // Going back into stock clears the flag to NULL rather than writing a second letter, so a
    // returned product looks the same as one that was never flagged.
    GravaFlagEstoque(produtos, QStringLiteral("NULL"));
    // This grid's result still lists the products just returned. Its query goes back to the pool
    // here because the refresh that follows runs the item survey and not the out-of-stock one.
    Dm().LiberaGrade(DBGrid21);
    AtualizaLevantamentoItens(QString());
    Rotinasgerais::Aviso(QStringLiteral("operação realizada"));
}

void TFrEstoques::ExibeProdutosEstoqueNao(const QString& ordem) {
    Tdmarquivos& dm = Dm();
    const QString ini = DataInicialLevantamento(), fim = DataFinalLevantamento();
    const int opcao = ComboBox1->currentIndex();
    const int modalidade = RadioGroup2->checkedId();
    // The item survey's own query, with its first argument false for the products out of stock and
    // the same period, option and mode as the survey. The lambda holds the locals by reference, so
    // it must run before this method returns.
    Liga(DBGrid21, [&] { return dm.AudEstoqueTotaisItens(false, ini, fim, opcao, modalidade, ordem); }, 300);
    // The title and the page follow the query, so a query that raises leaves the page and its
    // title as they were.
    Label50->setText(
        text::TextoParaJanela(TituloPeriodo(QStringLiteral("ESTOQUE NO PERÍODO DE "), QStringLiteral(" a "))));
    MostraPagina(TabSheet3_2_5);
}

void TFrEstoques::AtualizaProdutosEstoqueNao(const QString& ordem) {
    // The row and column are read before the new query is bound, since q belongs to the result
    // that the grid is about to give back. A grid without a current row counts as row 0. After a
    // new order the cursor keeps its position, not its product: row 7 stays row 7.
    fb::Query* q = estoques::LinhaAtual(DBGrid21);
    const int linha = q ? q->RecNo() : 0;
    const int coluna = DBGrid21->SelectedIndex();
    ExibeProdutosEstoqueNao(ordem);
    estoques::VaiParaLinha(DBGrid21, linha);
    DBGrid21->setSelectedIndex(coluna);
}

void TFrEstoques::Button47Click() { ExibeProdutosEstoqueNao(QString()); }

void TFrEstoques::DBGrid21TitleClick(int coluna) {
    // A title can be clicked with no result bound, and the column number is checked before it is
    // used as an index.
    if (!DBGrid21->dataSource() || !DBGrid21->DataSet() || coluna < 0 || coluna >= DBGrid21->ColumnCount()) return;
    // The order text is the field name of the clicked column, so it comes from the grid's own
    // columns and not from typed input.
    AtualizaProdutosEstoqueNao(DBGrid21->Column(coluna).FieldName());
}

void TFrEstoques::BitBtn27Click() {
    // Nothing is lost by giving the query back: Button47Click runs it anew each time the page is
    // opened.
    Dm().LiberaGrade(DBGrid21);
    MostraPagina(TabSheet3_2_1);
}

// ========================================================= other actions

void TFrEstoques::Button34Click() { RotinaEmElaboracao(); }

void TFrEstoques::Button42Click() {
    const QString codigo = Campo(DBGrid4, "CODPRODSERV");
    if (codigo.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("nenhum codigo selecionao"));
        return;
    }
    FrCadProdJanela().SelecionaCodigoProduto(codigo);
}

// The product chosen in the window is dropped, so the survey's rows and cursor stay as they are.
void TFrEstoques::Button44Click() { (void)FrCadProdJanela().SelecionaProduto(); }

void TFrEstoques::Button46Click() {
    const QStringList produtos = ProdutosSelecionados(DBGrid4);
    if (produtos.isEmpty()) return;
    // The survey is run again only when the window reports a unification; otherwise the rows on
    // screen still hold.
    if (FrUnificarProdutosJanela().Execute(Rotinasfirebird::JuntaListaVirgula(produtos)))
        AtualizaLevantamentoItens(QString());
}

// ================================================================ printing

namespace {

void ImprimeMovimento(TFrEstoques& w, ui::DBGrid* grade, const relatestoque::ColunasMovimento& colunas) {
    // A grid may have no data source, or a query that is closed; both get the same message, and
    // the query is not read.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) {
        Rotinasgerais::Aviso(QStringLiteral("nenhum resultado exibido nesta grade"));
        return;
    }
    const report::Layout l = relatestoque::LayoutMovimento(colunas);
    // The rows come from the query the grid already holds, without running it again, so the report
    // shows the result on screen. linhas owns the row source and must live until Imprime returns.
    auto linhas = report::QuerySource(*q);
    w.Imprime(grade, l, *linhas);
}

}  // namespace

// The two movement reports differ only in their grid and column set; everything else is shared in
// ImprimeMovimento.
void TFrEstoques::Button19Click() { ImprimeMovimento(*this, DBGrid5, relatestoque::ColunasMovimentoProdutos()); }
void TFrEstoques::BitBtn22Click() { ImprimeMovimento(*this, DBGrid15, relatestoque::ColunasItensSubSubGrupo()); }

// The summary and the omission reports read the rows of the page the
// omission page was opened from: the item page's rows (whatever their
// grouping, they carry the item column names) or the sub-subgroup rows.
namespace {

bool TemLinhas(ui::DBGrid* grade) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Only an open query is required, not a row in it: an empty result still prints. The function
    // gives the message itself, so callers just return on false.
    if (q && q->Active()) return true;
    Rotinasgerais::Aviso(QStringLiteral("nenhum resultado exibido nesta grade"));
    return false;
}

}  // namespace

void TFrEstoques::Button17Click() {
    if (!TemLinhas(DBGrid4)) return;
    const QString titulo = QStringLiteral("RESUMO DO ESTOQUE APURADO NO PERÍODO DE ") + DataInicialLevantamento() +
                           QStringLiteral(" A ") + DataFinalLevantamento() + QStringLiteral("    -    ") +
                           ComboBox1->currentText().toUpper();
    // The grouping goes to the layout as text: "0" items, "1" categories, "3" subgroups, "4"
    // groups. The number 2 is not used by the item page because it stands for the sub-subgroups.
    const report::Layout l = relatestoque::LayoutResumo(relatestoque::ColunasItens(), titulo, QString::number(AgrupamentoItens));
    auto linhas = report::QuerySource(*DBGrid4->DataSet());
    Imprime(DBGrid4, l, *linhas);
}

void TFrEstoques::BitBtn21Click() {
    if (!TemLinhas(DBGrid6)) return;
    const QString titulo = QStringLiteral("RELATÓRIO RESUMO DO ESTOQUE APURADO - PERÍODO DE ") + DataInicialLevantamento() +
                           QStringLiteral(" a ") + DataFinalLevantamento();
    // The fixed "2" completes the grouping codes of the item page, so the same summary layout can
    // tell the sub-subgroups apart.
    const report::Layout l = relatestoque::LayoutResumo(relatestoque::ColunasSubSubGrupos(), titulo, QStringLiteral("2"));
    auto linhas = report::QuerySource(*DBGrid6->DataSet());
    Imprime(DBGrid6, l, *linhas);
}

void TFrEstoques::Button29Click() {
    // Prints nothing yet. The origin is stored for OrigemDasOmissoes, which reads it when the user
    // presses the print button of the omission page; without it the report would take the item
    // page's rows.
    OrigemOmissoes = 2;
    Label49->setText(QStringLiteral("Por Sub-subgrupo"));
    MostraPagina(TabSheet3_2_4);
}

void TFrEstoques::Button21Click() {
    // The ids of the radio buttons must keep matching these cases. With none checked Qt gives -1,
    // which falls to the default and prints nothing.
    switch (RadioGroup4->checkedId()) {
        case 0: ImprimeOmissoes(); break;
        case 1: ImprimeOmissoesEntradas1(); break;
        case 2: ImprimeOmissoesEntradas2(); break;
        case 3: ImprimeOmissoesSaidas(); break;
        default: break;
    }
}

namespace {

// What an omission report needs from the page it was opened from: the grid, which stays owned by
// the window, the column names to read there, and the grouping code as text.
struct Origem {
    ui::DBGrid* grade;
    relatestoque::ColunasResumo colunas;
    QString tipo;
};

}  // namespace

static Origem OrigemDasOmissoes(TFrEstoques& w) {
    // Any origin but 2 means the item page, the initial 0 included. There the code follows the
    // grouping on display, so a survey by subgroups gives "3".
    if (w.OrigemOmissoes == 2) return {w.DBGrid6, relatestoque::ColunasSubSubGrupos(), QStringLiteral("2")};
    return {w.DBGrid4, relatestoque::ColunasItens(), QString::number(w.AgrupamentoItens)};
}

void TFrEstoques::ImprimeOmissoes() {
    if (ComboBox1->currentIndex() != 0) {
        Rotinasgerais::Aviso(QStringLiteral("para imprimir este relatório a OPÇÃO DE EXIBIÇÃO deve estar posicionado em TODOS"));
        return;
    }
    const Origem o = OrigemDasOmissoes(*this);
    if (!TemLinhas(o.grade)) return;
    const QString titulo = QStringLiteral("RESUMO DE OMISSÕES BASEADAS NO ESTOQUE APURADO NO PERÍODO DE ") +
                           DataInicialLevantamento() + QStringLiteral(" A ") + DataFinalLevantamento();
    // This layout takes the origin number itself, 2 for the sub-subgroup page, where the entry and
    // exit layouts take the grouping text in o.tipo.
    const report::Layout l = relatestoque::LayoutTodasOmissoes(o.colunas, titulo, OrigemOmissoes);
    // The layout and the row source must be given the same column set, since both find their
    // fields through it. TemLinhas has already made sure that the data set is there and open.
    auto linhas = relatestoque::LinhasOmissoes(o.grade->DataSet(), o.colunas);
    Imprime(o.grade, l, *linhas);
}

void TFrEstoques::ImprimeOmissoesEntradas1() { RotinaEmElaboracao(); }

void TFrEstoques::ImprimeOmissoesEntradas2() {
    // Needs no particular display option, unlike the full summary: it prints from whatever rows
    // the origin grid holds.
    const Origem o = OrigemDasOmissoes(*this);
    if (!TemLinhas(o.grade)) return;
    const QString titulo = QStringLiteral("RESUMO OMISSÃO DE ENTRADAS (2) COM BASE EM ESTOQUE DE ") +
                           DataInicialLevantamento() + QStringLiteral(" A ") + DataFinalLevantamento();
    const report::Layout l = relatestoque::LayoutOmissoesEntradas2(o.colunas, titulo, o.tipo);
    auto linhas = relatestoque::LinhasOmissoes(o.grade->DataSet(), o.colunas);
    Imprime(o.grade, l, *linhas);
}

void TFrEstoques::ImprimeOmissoesSaidas() {
    const Origem o = OrigemDasOmissoes(*this);
    if (!TemLinhas(o.grade)) return;
    const QString titulo = QStringLiteral("RESUMO OMISSÃO DE SAÍDA COM BASE EM ESTOQUE DE ") + DataInicialLevantamento() +
                           QStringLiteral(" A ") + DataFinalLevantamento();
    // Same path as the second entry report: origin, row check, title, layout, rows. Only the title
    // and the layout are its own, so a change in how the rows are read belongs in LinhasOmissoes,
    // which serves all three reports.
    const report::Layout l = relatestoque::LayoutOmissoesSaidas(o.colunas, titulo, o.tipo);
    auto linhas = relatestoque::LinhasOmissoes(o.grade->DataSet(), o.colunas);
    Imprime(o.grade, l, *linhas);
}
