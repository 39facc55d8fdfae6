// The audit query window's pickers (CFOP, UF, product, MVA) and its list
// pages of service orders, products and entry items with their
// drill-downs, exports and printout. A picker returns the record of the
// current row only when the window closed with OK and the grid has a row;
// otherwise the cleared record, whose loaded flag is not set. A drill-down
// on a grid without rows does nothing.

#include "audit/TFrConsultas.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "reports/Triagemrelatorios.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Stops with a message when the data module does not exist yet; the grid fillings and releases
// below go through it.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw Rotinasgerais::Erro(S("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

// The grid's query on its current row, when it has one.
fb::Query* LinhaAtual(ui::DBGrid* grade) {
    // Each step may be missing: the grid, its data source or the source's query. A closed or empty
    // query, or one past its last row, also gives null, so callers need one test only. The query
    // still belongs to the grid's source and must not be used after the grid is released.
    ui::DataSource* ds = grade ? grade->dataSource() : nullptr;
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return nullptr;
    return q;
}

QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }

// A nested page: its heading, its grid and its return button.
struct Aninhada {
    QWidget* pagina;
    QVBoxLayout* layout;
    ui::DBGrid* grade;
    QPushButton* retorna;
};

// Builds a page and appends it to paginas, so the order of the calls sets the page indexes used by
// the drill-downs. The names of the parts come from nome without its first eight letters, the
// length of TabSheet: TabSheetOsDetalhes gives LabelTituloOsDetalhes, DBGridOsDetalhes and
// BtRetornaOsDetalhes. A name without that prefix would lose letters of its own.
Aninhada NovaAninhada(ui::PageControl* paginas, const QString& nome, const QString& titulo, const QString& retorna,
                      const std::function<void(QWidget*, QVBoxLayout*)>& antesDaGrade = {}) {
    auto* w = new QWidget;
    w->setObjectName(nome);
    paginas->addPage(w, titulo);
    auto* l = new QVBoxLayout(w);
    auto* cabecalho = inicial::Titulo(w, titulo);
    cabecalho->setObjectName(S("LabelTitulo") + nome.mid(8));
    l->addWidget(cabecalho);
    // Lets the caller place controls between the heading and the grid. It runs before this
    // function returns, so a lambda that captures the caller's locals by reference is fine here.
    if (antesDaGrade) antesDaGrade(w, l);
    auto* grade = new ui::DBGrid(w);
    grade->setObjectName(S("DBGrid") + nome.mid(8));
    // The stretch of 1 gives the grid the spare height; the heading and the button keep their own.
    l->addWidget(grade, 1);
    auto* b = inicial::Botao(w, S("BtRetorna") + nome.mid(8), retorna);
    auto* lb = new QHBoxLayout;
    lb->addWidget(b);
    lb->addStretch(1);
    l->addLayout(lb);
    return {w, l, grade, b};
}

}  // namespace

// ---------------------------------------------------------------- building

void TFrConsultas::ConstroiAgrupados(QWidget* pagina) {
    // The page control must already be a direct child of the page. Limiting the search to direct
    // children keeps a control nested deeper from being taken instead. The list is its page 0, and
    // the page appended next becomes page 1, the index DetalheAgrupadoClick opens.
    PageControlAgrupados = pagina->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly);
    const Aninhada a = NovaAninhada(PageControlAgrupados, S("TabSheetItensEntAgrupadosDetalhe"),
                                    S("ÍTENS DE ENTRADAS -PRODUTO SELECIONADO"), S("&Retornar"));
    GradeDetalheAgrupado = a.grade;
    BtRetornaDetalheAgrupado = a.retorna;
    // A click on a column title asks for the order and runs the detail query again.
    connect(a.grade, &ui::DBGrid::titleClicked, this,
            [this](int c) { janela::Protege([this, c] { TituloDetalheAgrupado(c); }); });
    connect(a.retorna, &QPushButton::clicked, this, [this] { janela::Protege([this] { RetornaDetalheAgrupadoClick(); }); });
}

void TFrConsultas::ConstroiGrupos(QWidget* pagina) {
    PageControlGrupos = pagina->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly);
    // The same six names, in the same order, stand in ProdutosDoGrupoClick, which fills the edits
    // by position. A change in one list must be made in the other, or values appear under the
    // wrong label.
    const char* nomes[] = {"COD_EM_GRUPO", "COD_EM_SUBGRUPO", "CODIGO", "GRUPO", "SUB_GRUPO", "SUB_SUB_GRUPO"};
    const Aninhada a = NovaAninhada(PageControlGrupos, S("TabSheetGruposProdutosProdutos"),
                                    S("PRODUTOS do SUB SUB GRUPO ACIMA"), S("&Retornar"), [&](QWidget* w, QVBoxLayout* l) {
                                        auto* g = new QGridLayout;
                                        for (int i = 0; i < 6; ++i) {
                                            CamposGrupo[i] = new QLineEdit(w);
                                            CamposGrupo[i]->setObjectName(S("EditGrupo") + QString::fromLatin1(nomes[i]));
                                            CamposGrupo[i]->setReadOnly(true);
                                            // Three fields to a line, each label above its edit,
                                            // so every line of fields takes two grid rows. Field 4
                                            // has its label at row 2, column 1 and its edit at row
                                            // 3, column 1.
                                            g->addWidget(new QLabel(QString::fromLatin1(nomes[i]), w), i / 3 * 2, i % 3);
                                            g->addWidget(CamposGrupo[i], i / 3 * 2 + 1, i % 3);
                                        }
                                        l->addLayout(g);
                                    });
    GradeProdutosDoGrupo = a.grade;
    BtRetornaProdutosDoGrupo = a.retorna;
    connect(a.retorna, &QPushButton::clicked, this, [this] { janela::Protege([this] { RetornaProdutosDoGrupoClick(); }); });
}

void TFrConsultas::ConstroiOs(QWidget* pagina) {
    PageControlOs = pagina->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly);
    // The contributors page is added first and the details page second, which makes them pages 1
    // and 2. The drill-downs and return buttons use those numbers, so the two calls must keep this
    // order.
    const Aninhada c = NovaAninhada(PageControlOs, S("TabSheetOsContribuintes"), S("CONTRIBUINTES DA ORDEM DE SERVIÇO"),
                                    S("&Retorna"), [this](QWidget* w, QVBoxLayout* l) {
                                        auto* grupo = new QGroupBox(S(" DADOS DA OS "), w);
                                        grupo->setObjectName(S("GroupBoxDadosOs"));
                                        auto* lg = new QHBoxLayout(grupo);
                                        // Left without data here; ContribuintesDaOsClick writes
                                        // the six texts by position each time an order is opened.
                                        for (int i = 0; i < 6; ++i) {
                                            DadosOs[i] = inicial::Rotulo(grupo, S("LabelDadosOs%1").arg(i + 1));
                                            lg->addWidget(DadosOs[i]);
                                        }
                                        l->addWidget(grupo);
                                        l->addWidget(inicial::Rotulo(
                                            w, S("LabelDicaContribuintesOs"),
                                            S("Duplo clique na ordem de serviço para ver detalhes do contribunte / OS")));
                                    });
    GradeContribuintesOs = c.grade;
    BtRetornaContribuintes = c.retorna;
    const Aninhada d =
        NovaAninhada(PageControlOs, S("TabSheetOsDetalhes"), S("DETALHES DA OS/CONTRIBUINTE"), S("&Retorna"));
    GradeDetalhesOs = d.grade;
    BtRetornaDetalhesOs = d.retorna;
    // Any cell will do: the handler ignores which one was clicked and reads the grid's current
    // row.
    connect(c.grade, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DetalhesContribuinteClick(); }); });
    connect(c.retorna, &QPushButton::clicked, this, [this] { janela::Protege([this] { RetornaContribuintesClick(); }); });
    connect(d.retorna, &QPushButton::clicked, this, [this] { janela::Protege([this] { RetornaDetalhesOsClick(); }); });
}

// ---------------------------------------------------------------- pickers

template <class R, class Le>
R TFrConsultas::Escolhe(Pagina p, Le le, bool libera) {
    // The window runs to its end inside Mostra, and only then is the current row read. le copies
    // the row into r while the query is still open, so the release has to come after it. On
    // cancel, or without a row, r stays as its constructor left it.
    R r;
    if (Mostra() == QDialog::Accepted)
        if (fb::Query* q = LinhaAtual(Grade(p))) le(r, *q);
    if (libera) Modulo().LiberaGrade(Grade(p));
    return r;
}

TInfCfop TFrConsultas::SelecionaCfop() {
    // Cleared before the page is filled, so that text left from an earlier use is not in the field
    // when the list opens.
    EditFiltroCfop->clear();
    Preenche(Cfop);
    ComboCampoCfop->clear();
    // The choices are the query's own field names, so this can only come after the page is filled.
    if (fb::Query* q = Grade(Cfop)->DataSet()) ComboCampoCfop->addItems(text::ItensParaJanela(q->FieldNames()));
    // Starts on the third field. With two fields or fewer index 2 does not exist and the combo
    // keeps the choice it has.
    if (ComboCampoCfop->count() > 2) ComboCampoCfop->setCurrentIndex(2);
    // The grid keeps its query until the page is filled again.
    return Escolhe<TInfCfop>(Cfop, [](TInfCfop& r, const fb::Query& q) { r.PreencheDoDataSet(q); }, false);
}

// Only refills the page. The text and the chosen field are left alone, so the user can go on
// narrowing the search, whereas SelecionaCfop resets both.
void TFrConsultas::FiltraCfop() { Preenche(Cfop); }

TInfCadUf TFrConsultas::SelecionaUf() {
    Preenche(Uf);
    return Escolhe<TInfCadUf>(Uf, [](TInfCadUf& r, const fb::Query& q) { r.PegaDados(q); }, true);
}

TInfCadProd TFrConsultas::SelecionaProduto() {
    Preenche(Produto);
    return Escolhe<TInfCadProd>(Produto, [](TInfCadProd& r, const fb::Query& q) { r.PreencheDoDataSet(q); }, true);
}

TInfMva TFrConsultas::SelecionaMvaDataEntrada(const QString& dataEntrada) {
    // The text typed in an earlier use stays in the field, unapplied.
    mvaFiltrado_ = false;
    // The flag above must be down before this call, since the filling is what builds the list
    // shown.
    Preenche(Mva);
    // FiltraMva later takes both its column list and the chosen column from this combo, so it has
    // to be filled before the window opens.
    if (fb::Query* q = Grade(Mva)->DataSet()) Rotinasgerais::PreencheComboCampos(ComboCampoMva, *q);
    // The entry date is only shown to the user; this method does not restrict the list by it.
    LabelDataMva->setText(text::TextoParaJanela(S("data de entrada confirmada: ") + dataEntrada));
    return Escolhe<TInfMva>(Mva, [](TInfMva& r, const fb::Query& q) { r.CarregaDoCsMva(q); }, true);
}

void TFrConsultas::FiltraMva() {
    // Starts from an empty filter each time, so a second search replaces the first and does not
    // add to it.
    FiltroMva.Limpa();
    // Each of the list's fields stands for itself; the query maps its output
    // names to their columns.
    QStringList campos;
    // Columns and expressions receive the same list, which keeps the two aligned position by
    // position.
    for (int i = 0; i < ComboCampoMva->count(); ++i) campos << ComboCampoMva->itemText(i);
    FiltroMva.DefineColunas(campos);
    FiltroMva.DefineExpressoes(campos);
    const QString texto = EditFiltroMva->text();
    // With no text no condition is added, so searching with an empty field lifts the previous
    // search. The text is not trimmed: a single blank counts as text.
    if (!texto.isEmpty()) {
        TInfItemFiltro item;
        item.NomeColuna = ComboCampoMva->currentText();
        item.Campo = item.NomeColuna;
        item.Operador = S("LIKE");
        // The value goes in as typed, and no wildcard is added at this point.
        item.Valor = texto;
        item.Tipo = 1;
        FiltroMva.AdicionaFiltro(item);
    }
    // Raised only once the filter is complete, and before the filling that makes use of it.
    mvaFiltrado_ = true;
    Preenche(Mva);
}

// ---------------------------------------------------------------- list pages

int TFrConsultas::ConsultaItensEntradaProdTrib() {
    // As in the other list pages, the filling comes first because Mostra returns only when the
    // window closes. The result is the window's closing code, and no row is read back.
    Preenche(ItensEntradaProdTrib);
    return Mostra();
}

int TFrConsultas::ConsultaItensEntTodos() {
    Preenche(ItensEntTodos);
    return Mostra();
}

int TFrConsultas::ConsultaItensEntAgrupados() {
    Preenche(ItensEntAgrupados);
    return Mostra();
}

void TFrConsultas::ExibeItensEntMva() {
    Preenche(ItensEntMva);
    Mostra();
}

void TFrConsultas::ConsultaNotasEntrada() {
    // Emptied so that a text from an earlier use does not stand above the new list.
    LabelNotasEntrada2->clear();
    Preenche(NotasEntrada);
    Mostra();
}

int TFrConsultas::ConsultaVinculosProdutos() {
    // This method and ConsultaVinculosNaoAtribuidos share one page. Each sets the flag, the
    // heading and the check box's visibility before filling, because the other may have left them
    // its own way.
    vinculosNaoAtribuidos_ = false;
    // The heading is taken back from the page's definition, since the other mode writes a fixed
    // text over it.
    Cabecalho(Vinculos)->setText(text::TextoParaJanela(S(Definicao(Vinculos).titulo)));
    CheckSomenteSemVinculos->setVisible(false);
    Preenche(Vinculos);
    return Mostra();
}

int TFrConsultas::ConsultaVinculosNaoAtribuidos() {
    // Must be set before the filling, and it stays set while the window is open, so that
    // SomenteSemVinculosClick knows which mode it is in.
    vinculosNaoAtribuidos_ = true;
    Cabecalho(Vinculos)->setText(S("produtos de fornecedores não vinculado a produto deste aplicativo"));
    CheckSomenteSemVinculos->setVisible(true);
    Preenche(Vinculos);
    return Mostra();
}

void TFrConsultas::SomenteSemVinculosClick() {
    // The check box belongs to the unassigned mode only; a change of its state in the other mode
    // must not run the query again.
    if (vinculosNaoAtribuidos_) Preenche(Vinculos);
}

int TFrConsultas::ConsultaGruposProdutos() {
    Preenche(GruposProdutos);
    return Mostra();
}

int TFrConsultas::ConsultaOs() {
    // Set before the filling, so that a value left by another way of opening the page does not
    // carry over.
    osDoInicio_ = false;
    Preenche(Os);
    return Mostra();
}

// ---------------------------------------------------------------- exports

void TFrConsultas::ExportaItensTxt() {
    ui::DBGrid* g = Grade(ItensEntradaProdTrib);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    // Only a grid without a query stops the export; rows are not checked, so an open query with no
    // rows still goes on to the file dialog.
    if (!q) return;
    const QString arquivo = ui::dialogs().SaveFile(S("Exporta TXT"), Rotinasgerais::PastaExportaTxt(),
                                                   S("ItensEntradasTodasNotas.txt"),
                                                   S("arquivos TXT|*.txt|todos os arquivos|*.*"));
    // An empty name means that the dialog was cancelled, and no file is written.
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

void TFrConsultas::ExportaItensCsv() {
    ui::DBGrid* g = Grade(ItensEntradaProdTrib);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo = ui::dialogs().SaveFile(S("Exporta Planilha"), Rotinasgerais::PastaExportaExcel(),
                                                   S("ItensEntradasTodasNotas.csv"),
                                                   S("arquivos CSV|*.csv|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaCsv(arquivo, *q, false);
}

void TFrConsultas::ImprimeItensClick() {
    ui::DBGrid* g = Grade(ItensEntradaProdTrib);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q) return;
    // Text that is not a whole number, an empty field included, gives 0: " 12 " prints with 12 and
    // "abc" with 0.
    ImprimeItensEntrada(q, EditAssinaturaItens->text().trimmed().toInt());
}

void TFrConsultas::CadastroProdutosClick() { JanelaSobDemanda(FrCadProd).SelecionaProduto(); }

void TFrConsultas::ExportaItensTodosHtml() {
    ui::DBGrid* g = Grade(ItensEntTodos);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q) return;
    // No file name is suggested here, unlike in the TXT and CSV exports.
    const QString arquivo = ui::dialogs().SaveFile(S("Exporta html"), Rotinasgerais::PastaExportaHtml(), QString(),
                                                   S("arquivos html|*.html;*.php|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    // The last argument goes into an HTML page, hence the br tag between the heading and the
    // moment of export. Date and time are taken after the dialog closes, not when the button is
    // clicked.
    Rotinasgerais::ExportaHtml(arquivo, *q, servico.TextoServico(),
                               S("registros da tabela ITENS DE PRODUTOS - TODOS<br>exportada em ") +
                                   Rotinasgerais::DataAtualTexto() + S(" às ") + Rotinasgerais::HoraAtualTexto() +
                                   S(" hs"));
}

void TFrConsultas::ExportaItensMvaCsv() {
    ui::DBGrid* g = Grade(ItensEntMva);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo = ui::dialogs().SaveFile(S("Exporta Planilha"), Rotinasgerais::PastaExportaExcel(),
                                                   S("ItensEntradasComMva.csv"),
                                                   S("arquivos CSV|*.csv|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaCsv(arquivo, *q, false);
}

// ---------------------------------------------------------------- drill-downs

void TFrConsultas::DetalheAgrupadoClick() {
    fb::Query* q = LinhaAtual(Grade(ItensEntAgrupados));
    if (!q) return;
    // Kept in a member because TituloDetalheAgrupado runs the query again for the same product,
    // without going back to the list's row.
    codProdutoAgrupado_ = Campo(*q, "CODPRODSERV");
    Tdmarquivos& m = Modulo();
    // The nested grid lets go of its previous query before it receives the new one. The list's
    // grid is not touched.
    m.LiberaGrade(GradeDetalheAgrupado);
    // The empty second argument asks for no particular order; TituloDetalheAgrupado passes one
    // there.
    GradeDetalheAgrupado->setDataSource(m.Aud_ItensEntAgruDet(codProdutoAgrupado_, QString()));
    // Comes after the new source is set, because the columns to be limited are those of the new
    // query.
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeDetalheAgrupado, 200);
    PageControlAgrupados->setActivePageIndex(1);
}

void TFrConsultas::TituloDetalheAgrupado(int coluna) {
    // Guards the Column call below against an index that the grid does not have.
    if (coluna < 0 || coluna >= GradeDetalheAgrupado->ColumnCount()) return;
    // Read before the grid is released, while its columns still describe the current query.
    const QString campo = GradeDetalheAgrupado->Column(coluna).FieldName();
    // Answering no means descending, not cancel: for the field DATA, yes gives "DATA" and no gives
    // "DATA DESC". The query runs again in both cases.
    const QString ordem = Rotinasgerais::Pergunta(S("ordem crescente")) ? campo : campo + S(" DESC");
    Tdmarquivos& m = Modulo();
    m.LiberaGrade(GradeDetalheAgrupado);
    GradeDetalheAgrupado->setDataSource(m.Aud_ItensEntAgruDet(codProdutoAgrupado_, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeDetalheAgrupado, 200);
}

void TFrConsultas::RetornaDetalheAgrupadoClick() {
    // The detail is released on the way out, and the next drill-down fills the grid afresh.
    Modulo().LiberaGrade(GradeDetalheAgrupado);
    PageControlAgrupados->setActivePageIndex(0);
}

void TFrConsultas::ProdutosDoGrupoClick() {
    fb::Query* q = LinhaAtual(Grade(GruposProdutos));
    if (!q) return;
    Tdmarquivos& m = Modulo();
    // Only the nested grid is released. q belongs to the list's grid, so its row can still be read
    // below for the group's code and the six edits.
    m.LiberaGrade(GradeProdutosDoGrupo);
    GradeProdutosDoGrupo->setDataSource(m.Aud_CsProdsDoGrupo(Campo(*q, "CODIGO"), QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeProdutosDoGrupo, 250);
    const char* nomes[] = {"COD_EM_GRUPO", "COD_EM_SUBGRUPO", "CODIGO", "GRUPO", "SUB_GRUPO", "SUB_SUB_GRUPO"};
    // The position in nomes picks the edit, matching the order in which ConstroiGrupos created
    // them.
    for (int i = 0; i < 6; ++i) CamposGrupo[i]->setText(text::TextoParaJanela(Campo(*q, nomes[i])));
    PageControlGrupos->setActivePageIndex(1);
}

void TFrConsultas::RetornaProdutosDoGrupoClick() {
    Modulo().LiberaGrade(GradeProdutosDoGrupo);
    PageControlGrupos->setActivePageIndex(0);
}

void TFrConsultas::ContribuintesDaOsClick() {
    fb::Query* q = LinhaAtual(Grade(Os));
    if (!q) return;
    // Number and import code together identify the order: both are shown and both go to the
    // contributors query.
    const QString numero = Campo(*q, "NUMERO");
    const QString lote = Campo(*q, "CODIGOIMP");
    // One text for each label of DadosOs, in the order shown. The two period dates share the
    // fourth label, so seven fields fill six labels.
    const QString textos[] = {numero,
                              lote,
                              Campo(*q, "DATA"),
                              S("PERÍODO de ") + Campo(*q, "PERIODO_INI") + S(" a ") + Campo(*q, "PERIODO_FIM"),
                              Campo(*q, "CAMPO1"),
                              Campo(*q, "CAMPO2")};
    for (int i = 0; i < 6; ++i) DadosOs[i]->setText(text::TextoParaJanela(textos[i]));
    Tdmarquivos& m = Modulo();
    m.LiberaGrade(GradeContribuintesOs);
    GradeContribuintesOs->setDataSource(m.Os_ContribOs(numero, lote, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeContribuintesOs, 200);
    PageControlOs->setActivePageIndex(1);
}

void TFrConsultas::DetalhesContribuinteClick() {
    // The row comes from the nested contributors grid, not from the list of orders, so
    // ContribuintesDaOsClick must have filled it first. Before that the grid has no query and
    // nothing happens.
    fb::Query* q = LinhaAtual(GradeContribuintesOs);
    if (!q) return;
    Tdmarquivos& m = Modulo();
    // The order's number is read from the contributor's row, so the details do not depend on where
    // the list of orders stands now.
    const QString os = Campo(*q, "OS"), inscricao = Campo(*q, "INSCRICAO"), lote = Campo(*q, "CODIGOIMP");
    m.LiberaGrade(GradeDetalhesOs);
    GradeDetalhesOs->setDataSource(m.Os_RotSugeridoOs(os, inscricao, lote));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeDetalhesOs, 200);
    PageControlOs->setActivePageIndex(2);
}

void TFrConsultas::RetornaContribuintesClick() {
    // Goes back to the list of orders, whose own grid keeps its query and its current row.
    Modulo().LiberaGrade(GradeContribuintesOs);
    PageControlOs->setActivePageIndex(0);
}

void TFrConsultas::RetornaDetalhesOsClick() {
    // Goes back one level only. The contributors grid is not released, so page 1 reappears with
    // its rows and another contributor can be opened at once.
    Modulo().LiberaGrade(GradeDetalhesOs);
    PageControlOs->setActivePageIndex(1);
}
