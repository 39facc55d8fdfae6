/*
 * Keeps a register of final products and of the raw materials that make up each one. The window
 * moves through three pages: a menu, the list of final products, and the raw materials of the
 * product double-clicked there, whose code stays in prodFinal_ for the second list and for new
 * rows. Each list has one edit panel shared by insert, update, delete and view. Opening a panel
 * records the operation and the key of the row, and saving relies on both, so a panel must be
 * opened before its save handler runs. A save checks the values, asks, runs its statements in one
 * unit and reads the list again.
 */
#include "calc/stock/TFrOpIndustria.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "registers/TFrCadProdComum.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Null until the window is first needed, so other code should reach it through FrOpIndustriaJanela
// and not through the pointer.
TFrOpIndustria* FrOpIndustria = nullptr;
TFrOpIndustria& FrOpIndustriaJanela() { return JanelaSobDemanda(FrOpIndustria); }

using cadprod::Faixa;
using cadprod::NumeroSql;
using estoques::Campo;
using estoques::Dm;
using inicial::Botao;
using namespace Geralbrevanton;

namespace {

// Indexed by the operation number that the edit buttons pass: 1 inserts, 2 updates, 3 deletes, 4
// only shows. Entry 0 fills the unused place. The save handlers compare against the same numbers,
// so the order cannot change alone.
const QString kOperacoes[] = {QString(), QStringLiteral("ADICIONA"), QStringLiteral("ALTERA"), QStringLiteral("EXCLUI"),
                              QStringLiteral("CONSULTA")};

// Builds the confirmation text around a panel's heading. The heading "ALTERA DADOS" gives "você
// está propondo uma ALTERA DADOS. Confirma esta operação".
QString Pergunta(const QString& rotulo) {
    return QStringLiteral("você está propondo uma ") + rotulo + QStringLiteral(". Confirma esta operação");
}

// A panel's save, reported with its routine's name; the panel stays open.
void Salvando(const QString& rotina, const std::function<void()>& acao) {
    // The actions hide their panel as their last step, so an exception skips that step and the
    // typed values remain on screen. A plain return inside the action, as after a refused
    // question, is not an error and passes through here unnoticed.
    try {
        acao();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(rotina + consulta::TextoDoErro(e));
    }
}

// Pads a column name to 33 characters so the equals signs of an UPDATE line up. "DESCRICAO" has 9
// characters, so 24 spaces follow it before "= ". A name longer than 33 would be kept whole.
QString Coluna33(const char* nome) { return QString::fromLatin1(nome).leftJustified(33) + QStringLiteral("= "); }

}  // namespace

// Builds the three pages, then connects the buttons, and last registers the window for the
// question about typed data, when the edit boxes already exist.
TFrOpIndustria::TFrOpIndustria(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrOpIndustria"));
    auto* raiz = new QVBoxLayout(this);
    LabelServico = inicial::Titulo(this, QString());
    raiz->addWidget(LabelServico);
    PageControl1 = estoques::Paginas(this, "PageControl1");
    raiz->addWidget(PageControl1, 1);
    TabSheet1 = estoques::Pagina(PageControl1, "TabSheet1");
    TabSheet2 = estoques::Pagina(PageControl1, "TabSheet2");
    TabSheet3 = estoques::Pagina(PageControl1, "TabSheet3");

    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->addWidget(inicial::Titulo(TabSheet1, QStringLiteral("Módulo de Operações de Industrialização")));
    BitBtn1 = Botao(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("Monta Conversão de Mat.Primas em Produto Final"));
    BitBtnFecha = Botao(TabSheet1, QStringLiteral("BitBtnFecha"), QStringLiteral("&Retornar"));
    estoques::Linha(l1, {BitBtn1});
    estoques::Linha(l1, {BitBtnFecha});
    l1->addStretch(1);

    // Final products.
    auto* l2 = new QVBoxLayout(TabSheet2);
    l2->addWidget(inicial::Titulo(TabSheet2, QStringLiteral("MONTAGEM DE PRODUTO FINAL")));
    BitBtn2 = Botao(TabSheet2, QStringLiteral("BitBtn2"), QStringLiteral("&Retornar"));
    Button1 = Botao(TabSheet2, QStringLiteral("Button1"), QStringLiteral("NOVO"));
    Button2 = Botao(TabSheet2, QStringLiteral("Button2"), QStringLiteral("ALTERA"));
    Button3 = Botao(TabSheet2, QStringLiteral("Button3"), QStringLiteral("EXCLUI"));
    Button4 = Botao(TabSheet2, QStringLiteral("Button4"), QStringLiteral("VER"));
    estoques::Linha(l2, {BitBtn2, Button1, Button2, Button3, Button4});
    GroupBoxPf = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet2);
    GroupBoxPf->setObjectName(QStringLiteral("GroupBoxPf"));
    auto* fp = new QFormLayout(GroupBoxPf);
    LabelOpPf = new QLabel(GroupBoxPf);
    LabelOpPf->setObjectName(QStringLiteral("LabelOpPf"));
    fp->addRow(LabelOpPf);
    EditPfCodigo = estoques::Caixa(GroupBoxPf, "EditPfCodigo", QStringLiteral("CÓDIGO DO PRODUTO:"), fp, true);
    BitBtn8 = Botao(GroupBoxPf, QStringLiteral("BitBtn8"), QStringLiteral("<<<"));
    fp->addRow(BitBtn8);
    EditPfDescricao = estoques::Caixa(GroupBoxPf, "EditPfDescricao", QStringLiteral("DESCRIÇÃO:"), fp);
    EditPfControle = estoques::Caixa(GroupBoxPf, "EditPfControle", QStringLiteral("CONTROLE:"), fp, true);
    BitBtn6 = Botao(GroupBoxPf, QStringLiteral("BitBtn6"), QStringLiteral("&Salva"));
    BitBtn7 = Botao(GroupBoxPf, QStringLiteral("BitBtn7"), QStringLiteral("&Desiste"));
    auto* bp = new QHBoxLayout;
    bp->addWidget(BitBtn6);
    bp->addWidget(BitBtn7);
    fp->addRow(bp);
    // The panel stays hidden until EditaDados_OpMontaPf has filled it; until then there is no
    // operation or key for a save to use.
    GroupBoxPf->hide();
    l2->addWidget(GroupBoxPf);
    DBGrid1 = estoques::Grade(TabSheet2, "DBGrid1", false);
    l2->addWidget(DBGrid1, 1);

    // Raw materials.
    auto* l3 = new QVBoxLayout(TabSheet3);
    l3->addWidget(inicial::Titulo(TabSheet3, QStringLiteral("Monta Conversão de Mat.Primas em Produto Final")));
    BitBtn3 = Botao(TabSheet3, QStringLiteral("BitBtn3"), QStringLiteral("&Retornar"));
    auto* dados = new QGroupBox(QStringLiteral(" DADOS DO PRODUTO FINAL "), TabSheet3);
    dados->setObjectName(QStringLiteral("GroupBoxDadosPf"));
    auto* dl = new QHBoxLayout(dados);
    LabelPfCodigo = inicial::Rotulo(dados, QStringLiteral("LabelPfCodigo"));
    LabelPfDescricao = inicial::Rotulo(dados, QStringLiteral("LabelPfDescricao"));
    LabelPfOutros = inicial::Rotulo(dados, QStringLiteral("LabelPfOutros"));
    dl->addWidget(LabelPfCodigo);
    dl->addWidget(LabelPfDescricao);
    dl->addWidget(LabelPfOutros);
    estoques::Linha(l3, {BitBtn3, dados});
    Button5 = Botao(TabSheet3, QStringLiteral("Button5"), QStringLiteral("NOVO"));
    Button6 = Botao(TabSheet3, QStringLiteral("Button6"), QStringLiteral("ALTERA"));
    Button7 = Botao(TabSheet3, QStringLiteral("Button7"), QStringLiteral("EXCLUI"));
    Button8 = Botao(TabSheet3, QStringLiteral("Button8"), QStringLiteral("VER"));
    estoques::Linha(l3, {Button5, Button6, Button7, Button8});
    GroupBoxMp = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabSheet3);
    GroupBoxMp->setObjectName(QStringLiteral("GroupBoxMp"));
    auto* fm = new QFormLayout(GroupBoxMp);
    LabelOpMp = new QLabel(GroupBoxMp);
    LabelOpMp->setObjectName(QStringLiteral("LabelOpMp"));
    fm->addRow(LabelOpMp);
    EditMpCodigo = estoques::Caixa(GroupBoxMp, "EditMpCodigo", QStringLiteral("CÓDIGO:"), fm, true);
    EditMpProdFinal = estoques::Caixa(GroupBoxMp, "EditMpProdFinal", QStringLiteral("CÓDIGO PROD. FINAL:"), fm, true);
    EditMpMatPrima = estoques::Caixa(GroupBoxMp, "EditMpMatPrima", QStringLiteral("CÓDIGO MAT. PRIMA"), fm);
    BitBtn9 = Botao(GroupBoxMp, QStringLiteral("BitBtn9"), QStringLiteral("<<<"));
    fm->addRow(BitBtn9);
    EditMpQuantidade = estoques::Caixa(GroupBoxMp, "EditMpQuantidade", QStringLiteral("QUANTIDADE:"), fm);
    EditMpObs = estoques::Caixa(GroupBoxMp, "EditMpObs", QStringLiteral("OBS. MAT. PRIMA:"), fm);
    EditMpControle = estoques::Caixa(GroupBoxMp, "EditMpControle", QStringLiteral("CONTROLE:"), fm, true);
    BitBtn4 = Botao(GroupBoxMp, QStringLiteral("BitBtn4"), QStringLiteral("&Salva"));
    BitBtn5 = Botao(GroupBoxMp, QStringLiteral("BitBtn5"), QStringLiteral("&Desiste"));
    auto* bm = new QHBoxLayout;
    bm->addWidget(BitBtn4);
    bm->addWidget(BitBtn5);
    fm->addRow(bm);
    // Hidden for the same reason as the panel of final products; EditaDados_OpMatPriPFinal shows
    // it.
    GroupBoxMp->hide();
    l3->addWidget(GroupBoxMp);
    DBGrid2 = estoques::Grade(TabSheet3, "DBGrid2", false);
    l3->addWidget(DBGrid2, 1);

    Rotinasgerais::EscondeAbas(PageControl1);
    // The pointers are copied into the table, so it has to come after the last button is created.
    const std::pair<QPushButton*, void (TFrOpIndustria::*)()> acoes[] = {
        {BitBtn1, &TFrOpIndustria::BitBtn1Click}, {Button1, &TFrOpIndustria::Button1Click},
        {Button2, &TFrOpIndustria::Button2Click}, {Button3, &TFrOpIndustria::Button3Click},
        {Button4, &TFrOpIndustria::Button4Click}, {BitBtn6, &TFrOpIndustria::BitBtn6Click},
        {BitBtn7, &TFrOpIndustria::BitBtn7Click}, {BitBtn8, &TFrOpIndustria::BitBtn8Click},
        {BitBtn2, &TFrOpIndustria::BitBtn2Click}, {Button5, &TFrOpIndustria::Button5Click},
        {Button6, &TFrOpIndustria::Button6Click}, {Button7, &TFrOpIndustria::Button7Click},
        {Button8, &TFrOpIndustria::Button8Click}, {BitBtn4, &TFrOpIndustria::BitBtn4Click},
        {BitBtn5, &TFrOpIndustria::BitBtn5Click}, {BitBtn9, &TFrOpIndustria::BitBtn9Click},
        {BitBtn3, &TFrOpIndustria::BitBtn3Click}};
    for (const auto& [b, acao] : acoes) {
        // A structured binding cannot be captured by a lambda in C++17, so the method pointer goes
        // through an ordinary variable. It is captured by value, because the connection outlives
        // the loop.
        auto a = acao;
        // An exception from a handler, such as the one Salvando throws, meets janela::Protege
        // before it could reach Qt's signal code.
        connect(b, &QAbstractButton::clicked, this, [this, a] { janela::Protege([this, a] { (this->*a)(); }); });
    }
    // Closing goes straight to reject, the same way out that the Escape key takes in
    // keyPressEvent.
    connect(BitBtnFecha, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DBGrid1DblClick(); }); });
    // Execute opens the window through this function object and not by calling exec itself, so the
    // way of showing it can be replaced. The maximized flag is added to the present state and
    // leaves the other flags as they are.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
    // Typing in an edit panel is asked for by every way out.
    registros::PoeNaPergunta(this);
}

// The service text is read each time the window is shown, because the window is built once and
// servico may have changed since the last showing.
void TFrOpIndustria::showEvent(QShowEvent* e) {
    setWindowTitle(servico.TextoServico());
    LabelServico->setText(text::TextoParaJanela(servico.TextoServico()));
    QDialog::showEvent(e);
}

// Escape calls reject itself and stops there; other keys keep the normal behaviour of the dialog.
void TFrOpIndustria::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Opens the window modally and returns the dialog's result. The window object is reused, so the
// page and both panels are put back to their starting state first; otherwise it would open where
// the last use ended.
int TFrOpIndustria::Execute() {
    PageControl1->setActivePage(TabSheet1);
    GroupBoxPf->hide();
    GroupBoxMp->hide();
    return MostraModal();
}

// ================================================================== lists

void TFrOpIndustria::MostraProdutosFinais() {
    // Runs on entry, after a save and on the way back from the raw materials, so it always reads
    // the table again. The grid's old query is released before the new one is attached, and the
    // column widths are limited only once the new data is in place.
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(dm.AudMontaProdFinal(QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 300);
    PageControl1->setActivePage(TabSheet2);
}

void TFrOpIndustria::BitBtn1Click() { MostraProdutosFinais(); }

// Goes from a final product to its raw materials. An empty code means there is no row to open, so
// the user is told and prodFinal_ keeps its value.
void TFrOpIndustria::DBGrid1DblClick() {
    const QString codigo = Campo(DBGrid1, "CODPRODSERV");
    if (codigo.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // Must be set before MostraMateriasPrimas runs, which selects by it. EditaDados_OpMatPriPFinal
    // also copies it into each new row.
    prodFinal_ = codigo;
    LabelPfCodigo->setText(text::TextoParaJanela(codigo));
    LabelPfDescricao->setText(text::TextoParaJanela(Campo(DBGrid1, "DESCRICAO")));
    LabelPfOutros->setText(QStringLiteral("outros dados futuros"));
    // A panel left open could still hold a row of another final product.
    GroupBoxMp->hide();
    MostraMateriasPrimas();
}

void TFrOpIndustria::MostraMateriasPrimas() {
    // Reads the raw materials of the product in prodFinal_, with the same release, attach and
    // limit order as the list of final products.
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(dm.AudMatPrimaProdFinal(prodFinal_, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 300);
    PageControl1->setActivePage(TabSheet3);
}

// Leaves for the menu with nothing attached to the grid; BitBtn1Click reads the list again on the
// next entry.
void TFrOpIndustria::BitBtn2Click() {
    Dm().LiberaGrade(DBGrid1);
    GroupBoxPf->hide();
    PageControl1->setActivePage(TabSheet1);
}

// Going back reads the final products again instead of only changing the page, and
// MostraProdutosFinais does both.
void TFrOpIndustria::BitBtn3Click() {
    Dm().LiberaGrade(DBGrid2);
    GroupBoxMp->hide();
    MostraProdutosFinais();
}

// ========================================================= final products

void TFrOpIndustria::Button1Click() { EditaDados_OpMontaPf(1); }
void TFrOpIndustria::Button2Click() { EditaDados_OpMontaPf(2); }
void TFrOpIndustria::Button3Click() { EditaDados_OpMontaPf(3); }
void TFrOpIndustria::Button4Click() { EditaDados_OpMontaPf(4); }

// Prepares the one panel for any of the four operations. It begins by undoing what an earlier
// delete or view left behind, a locked description or a hidden save button, since the panel is
// never rebuilt.
void TFrOpIndustria::EditaDados_OpMontaPf(int op) {
    for (QLineEdit* e : {EditPfDescricao}) e->setReadOnly(false);
    BitBtn6->setVisible(true);
    // Only an insert can do without a selected row. The other operations stop here, before
    // OperacaoPf and chavePf_ are changed.
    if (op != 1 && Campo(DBGrid1, "CODPRODSERV").isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        GroupBoxPf->hide();
        return;
    }
    OperacaoPf = op;
    BitBtn6->setText(text::TextoParaJanela(kOperacoes[op]));
    LabelOpPf->setText(text::TextoParaJanela(kOperacoes[op] + QStringLiteral(" DADOS")));
    // The product code identifies the row, so it can be chosen only for an insert.
    BitBtn8->setEnabled(op == 1);
    if (op == 1) {
        chavePf_.clear();
        EditPfCodigo->clear();
        EditPfDescricao->clear();
        EditPfControle->clear();
    } else {
        // The key is copied when the panel opens. The selection in the grid may move while the
        // panel is open, and the save must still act on the row that was shown.
        chavePf_ = Campo(DBGrid1, "CODPRODSERV");
        EditPfCodigo->setText(chavePf_);
        EditPfDescricao->setText(Campo(DBGrid1, "DESCRICAO"));
        EditPfControle->setText(Campo(DBGrid1, "CONTROLE"));
    }
    // A delete shows the data locked, for confirmation; a view is locked too and also loses its
    // save button.
    if (op == 3 || op == 4) EditPfDescricao->setReadOnly(true);
    if (op == 4) BitBtn6->setVisible(false);
    GroupBoxPf->show();
    if (op == 1 || op == 2) EditPfDescricao->setFocus();
}

// Takes the code of a new final product from the product register. A choice that is not ready
// leaves the box as it was, and so does any operation other than an insert.
void TFrOpIndustria::BitBtn8Click() {
    const TInfCadProd p = FrCadProdJanela().SelecionaProduto();
    if (p.Pronto() && OperacaoPf == 1) EditPfCodigo->setText(QString::number(p.CODIGO));
}

// Saves the final product panel in a fixed order: count the dependent rows for a delete, convert
// the values, ask, run the statements, read the list again. An exception at any step ends the save
// there.
void TFrOpIndustria::BitBtn6Click() {
    Tdmarquivos& dm = Dm();
    const int op = OperacaoPf;
    Salvando(QStringLiteral("ERRO ROTINA TFrOpIndustria::BitBtn6: "), [&] {
        QString pergunta = Pergunta(LabelOpPf->text());
        int materias = 0;
        // A delete also removes the raw materials, so they are counted first and named in the
        // question: 1 gives "suas 1 matéria-prima", 3 gives "suas 3 matérias-primas". With 0 the
        // ordinary question stands.
        if (op == 3) {
            dm.Leitura(
                consulta::OperacaoU(),
                [&](QStringList& l) {
                    l << QStringLiteral("SELECT COUNT(*) FROM ") + AUD071_MATPR_PROF +
                             QStringLiteral(" WHERE CODPRODFINAL = ") + consulta::InteiroSql(chavePf_);
                },
                [&](fb::Query& q) { materias = q.Fields(0).AsInteger(); });
            if (materias > 0)
                pergunta = QStringLiteral("você está propondo uma EXCLUSÃO do produto final e de suas ") +
                           QString::number(materias) +
                           (materias == 1 ? QStringLiteral(" matéria-prima") : QStringLiteral(" matérias-primas")) +
                           QStringLiteral(". Confirma esta operação");
        }
        // Typed values are checked before the question.
        const QString codigo = op == 1 ? NumeroSql(QStringLiteral("CÓDIGO DO PRODUTO"), EditPfCodigo->text(), Faixa::Codigo)
                                       : consulta::InteiroSql(chavePf_);
        // The returned text goes into the statement as it stands; no quotes are added around it
        // below.
        const QString descricao = Rotinasgerais::TrataStringFirebird(EditPfDescricao->text());
        const QString controle = NumeroSql(QStringLiteral("CONTROLE"), EditPfControle->text(), Faixa::Codigo);
        // Refusing closes the panel before any statement runs, and the typed text is not kept for
        // the next opening.
        if (!Rotinasgerais::Pergunta(pergunta)) {
            GroupBoxPf->hide();
            return;
        }
        // Everything the operation writes goes through one unit. For a delete that means two
        // statements, which belong together: done separately, a failure between them could leave a
        // final product without its raw materials.
        dm.Unidade([&] {
            if (op == 1) {
                listaSql_ = QStringList{QStringLiteral("INSERT INTO ") + AUD070_MONTA_PROF + QStringLiteral(" ( "),
                                        QStringLiteral("CODPRODSERV,"), QStringLiteral("DESCRICAO,"),
                                        QStringLiteral("CONTROLE"), QStringLiteral(") VALUES ("),
                                        codigo + QLatin1Char(','), descricao + QLatin1Char(','), controle,
                                        QStringLiteral(")")};
            } else if (op == 2) {
                // Only the description and CONTROLE change. The code in the WHERE clause comes
                // from chavePf_, not from the box.
                listaSql_ = QStringList{QStringLiteral("UPDATE ") + AUD070_MONTA_PROF, QStringLiteral("SET"),
                                        Coluna33("DESCRICAO") + descricao + QLatin1Char(','),
                                        Coluna33("CONTROLE") + controle,
                                        QStringLiteral("WHERE CODPRODSERV = ") + codigo};
            } else {
                // The raw materials go first, while the final product they refer to still exists.
                // This statement is run at once because listaSql_ is then reused for the second
                // one, which the call after the branches runs.
                listaSql_ = QStringList{QStringLiteral("DELETE FROM  ") + AUD071_MATPR_PROF,
                                        QStringLiteral("WHERE CODPRODFINAL = ") + codigo};
                dm.ComandoNaUnidade(listaSql_);
                listaSql_ = QStringList{QStringLiteral("DELETE FROM  ") + AUD070_MONTA_PROF,
                                        QStringLiteral("WHERE CODPRODSERV = ") + codigo};
            }
            dm.ComandoNaUnidade(listaSql_);
        });
        // Reached only when the unit has ended without an exception, so the list read here already
        // reflects the change.
        MostraProdutosFinais();
        GroupBoxPf->hide();
    });
}

// Only hides the panel. The next opening overwrites the boxes, the operation and the key.
void TFrOpIndustria::BitBtn7Click() { GroupBoxPf->hide(); }

// =========================================================== raw materials

void TFrOpIndustria::Button5Click() { EditaDados_OpMatPriPFinal(1); }
void TFrOpIndustria::Button6Click() { EditaDados_OpMatPriPFinal(2); }
void TFrOpIndustria::Button7Click() { EditaDados_OpMatPriPFinal(3); }
void TFrOpIndustria::Button8Click() { EditaDados_OpMatPriPFinal(4); }

// The counterpart of EditaDados_OpMontaPf for raw materials, with the same steps: unlock, require
// a row unless inserting, record the operation, fill, lock again for delete and view.
void TFrOpIndustria::EditaDados_OpMatPriPFinal(int op) {
    for (QLineEdit* e : {EditMpMatPrima, EditMpQuantidade, EditMpObs}) e->setReadOnly(false);
    BitBtn4->setVisible(true);
    if (op != 1 && Campo(DBGrid2, "CODIGO").isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        GroupBoxMp->hide();
        return;
    }
    OperacaoMp = op;
    BitBtn4->setText(text::TextoParaJanela(kOperacoes[op]));
    LabelOpMp->setText(text::TextoParaJanela(kOperacoes[op] + QStringLiteral(" DADOS")));
    if (op == 1) {
        chaveMp_.clear();
        for (QLineEdit* e : {EditMpCodigo, EditMpMatPrima, EditMpQuantidade, EditMpObs, EditMpControle}) e->clear();
        // A new raw material belongs to the final product whose list is on screen. Its own code
        // stays blank, because BitBtn4Click obtains it only when saving.
        EditMpProdFinal->setText(prodFinal_);
    } else {
        // CODIGO identifies the row itself. CODPRODFINAL names the final product and CODPRODSERV
        // the raw material, whereas in the list of final products CODPRODSERV is the final
        // product's own code.
        chaveMp_ = Campo(DBGrid2, "CODIGO");
        EditMpCodigo->setText(chaveMp_);
        EditMpProdFinal->setText(Campo(DBGrid2, "CODPRODFINAL"));
        EditMpMatPrima->setText(Campo(DBGrid2, "CODPRODSERV"));
        EditMpQuantidade->setText(Campo(DBGrid2, "QUANTIDADE"));
        // The observation of a raw material is stored in the column named DESCRICAO.
        EditMpObs->setText(Campo(DBGrid2, "DESCRICAO"));
        EditMpControle->setText(Campo(DBGrid2, "CONTROLE"));
    }
    if (op == 3 || op == 4)
        for (QLineEdit* e : {EditMpMatPrima, EditMpQuantidade, EditMpObs}) e->setReadOnly(true);
    if (op == 4) BitBtn4->setVisible(false);
    GroupBoxMp->show();
    if (op == 1 || op == 2) EditMpMatPrima->setFocus();
}

// The raw material of an existing row may be replaced as well, since the row is found by CODIGO
// and not by the product it names.
void TFrOpIndustria::BitBtn9Click() {
    const TInfCadProd p = FrCadProdJanela().SelecionaProduto();
    if (p.Pronto()) EditMpMatPrima->setText(QString::number(p.CODIGO));
}

// Saves the raw material panel. Every value is converted before the question, so one that is
// rejected stops the save before anything is asked or written.
void TFrOpIndustria::BitBtn4Click() {
    Tdmarquivos& dm = Dm();
    const int op = OperacaoMp;
    Salvando(QStringLiteral("ERRO ROTINA FrOpIndustria::BitBtn4: "), [&] {
        // An insert has no key yet, so "0" stands in to give InteiroSql a number; the INSERT below
        // does not use it.
        const QString chave = consulta::InteiroSql(chaveMp_.isEmpty() ? QStringLiteral("0") : chaveMp_);
        const QString final = NumeroSql(QStringLiteral("CÓDIGO PROD. FINAL"), EditMpProdFinal->text(), Faixa::Codigo);
        const QString materia = NumeroSql(QStringLiteral("CÓDIGO MAT. PRIMA"), EditMpMatPrima->text(), Faixa::Codigo);
        const QString quantidade = NumeroSql(QStringLiteral("QUANTIDADE"), EditMpQuantidade->text(), Faixa::NaoNegativo);
        const QString obs = Rotinasgerais::TrataStringFirebird(EditMpObs->text());
        const QString controle = NumeroSql(QStringLiteral("CONTROLE"), EditMpControle->text(), Faixa::Codigo);
        if (!Rotinasgerais::Pergunta(Pergunta(LabelOpMp->text()))) {
            GroupBoxMp->hide();
            return;
        }
        dm.Unidade([&] {
            if (op == 1) {
                // The new code is obtained after the confirmation, so a refused insert does not
                // ask for one.
                const QString nova = QString::number(dm.PegaGenProcedure(AUD071_MATPR_PROF));
                listaSql_ = QStringList{QStringLiteral("INSERT INTO ") + AUD071_MATPR_PROF + QStringLiteral(" ( "),
                                        QStringLiteral("CODIGO,"), QStringLiteral("CODPRODFINAL,"),
                                        QStringLiteral("CODPRODSERV,"), QStringLiteral("QUANTIDADE,"),
                                        QStringLiteral("DESCRICAO,"), QStringLiteral("CONTROLE"),
                                        QStringLiteral(") VALUES ("), nova + QLatin1Char(','),
                                        final + QLatin1Char(','), materia + QLatin1Char(','),
                                        quantidade + QLatin1Char(','), obs + QLatin1Char(','), controle,
                                        QStringLiteral(")")};
            } else if (op == 2) {
                // Rewrites every column except CODIGO, which selects the row.
                listaSql_ = QStringList{QStringLiteral("UPDATE ") + AUD071_MATPR_PROF, QStringLiteral("SET"),
                                        Coluna33("CODPRODFINAL") + final + QLatin1Char(','),
                                        Coluna33("CODPRODSERV") + materia + QLatin1Char(','),
                                        Coluna33("QUANTIDADE") + quantidade + QLatin1Char(','),
                                        Coluna33("DESCRICAO") + obs + QLatin1Char(','),
                                        Coluna33("CONTROLE") + controle,
                                        QStringLiteral("WHERE CODIGO = ") + chave};
            } else {
                // Deleting by CODIGO removes this one row; the same raw material listed under
                // another final product is left alone.
                listaSql_ = QStringList{QStringLiteral("DELETE FROM  ") + AUD071_MATPR_PROF,
                                        QStringLiteral("WHERE CODIGO = ") + chave};
            }
            dm.ComandoNaUnidade(listaSql_);
        });
        // Reads the list again for the product still in prodFinal_, so the user stays on the same
        // final product.
        MostraMateriasPrimas();
        GroupBoxMp->hide();
    });
}

// Only hides the panel; nothing has been written by then, and the next opening fills it anew.
void TFrOpIndustria::BitBtn5Click() { GroupBoxMp->hide(); }
