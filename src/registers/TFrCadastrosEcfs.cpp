// Tab 14 of the audit register window: the ECFs of the establishment, their
// coupons and the coupons' items, the store's records not yet brought in and
// their transfer. The registers have no editing: their operation buttons are
// shown disabled, and so are the buttons and the page whose behaviour is not
// settled ("Ver produtos do cupom", "CADASTRO PRODUTOS DOS CUPONS", page
// 14_2_4, the transfer of page 14_3_2).

#include "registers/TFrCadastros.h"

#include "common/TFrMensBrevanton2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using registros::CadastroPagina;

namespace {

// A field of the grid's current row as text (empty without a row).
QString Campo(ui::DBGrid* grade, const char* campo) {
    // The data source is tested before DataSet() is called, and a closed or empty query counts as
    // no row. Callers can pass the result straight to a label: with nothing selected the label
    // simply goes blank.
    fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(campo)).AsString();
}

// Inserts at count() - 1, just before the item that is last in the bar, so successive calls keep
// their order and that last item stays last. With four items (0 to 3) the new button takes index 3
// and the old last item moves to 4.
QPushButton* Botao(CadastroPagina* p, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, p);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
    return b;
}

// A box of captions and value labels above the page's grid; the value
// labels start with their captions.
QGroupBox* Caixa(CadastroPagina* p, const QString& titulo, const QList<QPair<const char*, QLabel**>>& valores) {
    // Each pair holds an object name and the address of a label member of the form. The label is
    // created here and stored through that address, so the member may be used only after this
    // call.
    auto* caixa = new QGroupBox(titulo, p);
    auto* grade = new QHBoxLayout(caixa);
    for (const auto& [nome, rotulo] : valores) {
        *rotulo = new QLabel(caixa);
        (*rotulo)->setObjectName(QLatin1String(nome));
        grade->addWidget(*rotulo);
    }
    // The stretch takes up the spare width and keeps the labels packed to the left.
    grade->addStretch(1);
    // The page must already have a QVBoxLayout with at least one item. Index 1 is fixed, so a
    // later box on the same page lands above an earlier one.
    qobject_cast<QVBoxLayout*>(p->layout())->insertWidget(1, caixa);
    return caixa;
}

}  // namespace

// Runs in a needed order: buttons and boxes are created first, because the captions, enabled
// states and connections below use the members they fill. The pages and their button bars must
// exist before the call.
void TFrCadastros::MontaExtrasEcfs() {
    // The registers' operations, never available.
    for (CadastroPagina* p : {PaginaEcfs, PaginaCupons, PaginaProdutosCupons})
        for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) {
            b->setVisible(true);
            b->setEnabled(false);
        }

    Button146 = Botao(PaginaEcfs, "Button146", QStringLiteral("Importa do DIR-UVI"));
    Button152 = Botao(PaginaEcfs, "Button152", QStringLiteral("CADASTRO DE CUPONS"));
    Button159 = Botao(PaginaEcfs, "Button159", QStringLiteral("Ver Cupons"));
    Button150 = Botao(PaginaEcfsImportadas, "Button150", QStringLiteral("transporta para AUD ECF"));
    Button151 = Botao(PaginaCupons, "Button151", QStringLiteral("Importa do DIR-UVI"));
    Button160 = Botao(PaginaCupons, "Button160", QStringLiteral("Cadastro de Produtos dos cupons"));
    Button162 = Botao(PaginaCupons, "Button162", QStringLiteral("Ver produtos do cupom"));
    Button158 = Botao(PaginaCuponsImportados, "Button158", QStringLiteral("transporta para AUD ECF"));
    ButtonInterrompeEcf = Botao(PaginaCuponsImportados, "ButtonInterrompeEcf", QStringLiteral("Interromper"));
    Button156 = Botao(PaginaProdutosCupons, "Button156", QStringLiteral("Importa do DIR-UVI"));
    Button157 = Botao(PaginaProdutosCupons, "Button157", QStringLiteral("CADASTRO PRODUTOS DOS CUPONS"));
    Button161 = Botao(PaginaProdutosImportados, "Button161", QStringLiteral("transporta para AUD ECF"));
    // The first three get no click handler in this method. ButtonInterrompeEcf is different:
    // Button158Click enables it for the length of a coupon transfer and disables it again
    // afterwards.
    for (QPushButton* b : {Button162, Button157, Button161, ButtonInterrompeEcf}) b->setEnabled(false);

    Caixa(PaginaCuponsDaEcf, QStringLiteral(" DADOS DA ECF "),
          {{"LabelEcfCodigo", &LabelEcfCodigo}, {"LabelEcfNumFab", &LabelEcfNumFab}});
    Caixa(PaginaProdutosCupom, QStringLiteral(" DADOS DA ECF "),
          {{"LabelEcfCodigo2", &LabelEcfCodigo2}, {"LabelEcfNumFab2", &LabelEcfNumFab2}});
    // Inserted after the ECF box at the same index, so the coupon box ends up above it on this
    // page.
    Caixa(PaginaProdutosCupom, QStringLiteral(" DADOS DO CUPOM "),
          {{"LabelCupomCodigo", &LabelCupomCodigo},
           {"LabelCupomNumFab", &LabelCupomNumFab},
           {"LabelCupomEmissao", &LabelCupomEmissao},
           {"LabelCupomSubTotal", &LabelCupomSubTotal},
           {"LabelCupomTotLiq", &LabelCupomTotLiq}});
    // These captions stand only until an opener overwrites them with the values of the current
    // row.
    for (QLabel* l : {LabelEcfCodigo, LabelEcfCodigo2, LabelCupomCodigo}) l->setText(QStringLiteral("CODIGO"));
    for (QLabel* l : {LabelEcfNumFab, LabelEcfNumFab2, LabelCupomNumFab})
        l->setText(QStringLiteral("NUMERO FABRICAÇÃO"));
    LabelCupomEmissao->setText(QStringLiteral("DataEmissao"));
    // Only AbreProdutosCupomEcf replaces this caption and the next one. If the items are first
    // reached through AbreProdutosCupom, both captions are still showing.
    LabelCupomSubTotal->setText(QStringLiteral("Sub Total"));
    LabelCupomTotLiq->setText(QStringLiteral("Total Liq"));

    // The second page of a coupon's products, without behaviour.
    if (ui::PageControl* c = Controle(QStringLiteral("PageControlTab14_2"))) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TabSheet14_2_4"));
        auto* l = new QVBoxLayout(pagina);
        l->addWidget(new QLabel(QStringLiteral("PRODUTOS DE DETERMINADO CUPOM"), pagina));
        auto* grade = new ui::DBGrid(pagina);
        grade->setObjectName(QStringLiteral("DBGrid77"));
        l->addWidget(grade, 1);
        // Disabling the page also disables its children, so the grid takes no input either.
        pagina->setEnabled(false);
        c->addPage(pagina, QStringLiteral("TabSheet14_2_4"));
    }

    // Serves handlers without arguments. The openers take a sort order and so need their own
    // lambdas below. Handlers run inside ExecutaTratando, so an exception such as the one
    // Transfere raises meets that wrapper before it could reach Qt's signal code.
    const auto liga = [this](QPushButton* b, void (TFrCadastros::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { registros::ExecutaTratando([this, h] { (this->*h)(); }); });
    };
    liga(Button146, &TFrCadastros::Button146Click);
    liga(Button150, &TFrCadastros::Button150Click);
    liga(Button151, &TFrCadastros::Button151Click);
    liga(Button156, &TFrCadastros::Button156Click);
    liga(Button158, &TFrCadastros::Button158Click);
    connect(Button152, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { AbreCadCuponsEcf(QString()); }); });
    connect(Button159, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { AbreCuponsDaEcf(QString()); }); });
    connect(Button160, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { AbreCadProdCupons(QString()); }); });
    // This click arrives while Button158Click is still running, delivered by the processEvents
    // call in its Interrompe callback.
    connect(ButtonInterrompeEcf, &QPushButton::clicked, this, [this] { ButtonInterrompeEcfClick(); });
    // Double clicks: the ECF grid and the coupon items of page 14_3_1 show
    // the coupons of the current ECF, the coupon grids the coupon's items.
    for (CadastroPagina* p : {PaginaEcfs, PaginaProdutosCupons})
        connect(p, &CadastroPagina::escolhe, this,
                [this] { registros::ExecutaTratando([this] { AbreCuponsDaEcf(QString()); }); });
    connect(PaginaCuponsDaEcf, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { AbreProdutosCupomEcf(QString()); }); });
    connect(PaginaCupons, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { AbreProdutosCupom(QString()); }); });
}

// ------------------------------------------------------------ the openers

void TFrCadastros::AbreCuponsDaEcf(const QString& ordem) {
    // The ECF is read from DBGrid69 whichever page the request came from, so a double click on the
    // coupon items also uses the row current in the ECF grid.
    const QString codigo = CodigoAtual(DBGrid69);
    const QString numFab = Campo(DBGrid69, "NUMFAB");
    LabelEcfCodigo->setText(text::TextoParaJanela(codigo));
    LabelEcfNumFab->setText(text::TextoParaJanela(numFab));
    // The coupon items page has its own copy of the ECF box. It is filled here because neither
    // opener of that page touches it.
    LabelEcfCodigo2->setText(text::TextoParaJanela(codigo));
    LabelEcfNumFab2->setText(text::TextoParaJanela(numFab));
    PaginaCuponsDaEcf->PreparaTela(ordem);
}

void TFrCadastros::AbreProdutosCupomEcf(const QString& ordem) {
    // Both openers of the items page store the coupon code in this shared member, and do so before
    // PreparaTela, so the page is prepared with the new coupon already in place.
    codigoCupomProdutos_ = CodigoAtual(DBGrid74);
    LabelCupomCodigo->setText(text::TextoParaJanela(codigoCupomProdutos_));
    LabelCupomNumFab->setText(text::TextoParaJanela(Campo(DBGrid74, "NUMFAB")));
    LabelCupomEmissao->setText(text::TextoParaJanela(Campo(DBGrid74, "DATAINIEMISSAO")));
    LabelCupomSubTotal->setText(text::TextoParaJanela(Campo(DBGrid74, "SUBTOTDOCTO")));
    LabelCupomTotLiq->setText(text::TextoParaJanela(Campo(DBGrid74, "TOTLIQUIDO")));
    PaginaProdutosCupom->PreparaTela(ordem);
}

void TFrCadastros::AbreProdutosCupom(const QString& ordem) {
    // The totals and the ECF box keep what they showed.
    codigoCupomProdutos_ = CodigoAtual(DBGrid71);
    LabelCupomCodigo->setText(text::TextoParaJanela(codigoCupomProdutos_));
    LabelCupomNumFab->setText(text::TextoParaJanela(Campo(DBGrid71, "NUMFAB")));
    LabelCupomEmissao->setText(text::TextoParaJanela(Campo(DBGrid71, "DATAINIEMISSAO")));
    PaginaProdutosCupom->PreparaTela(ordem);
}

void TFrCadastros::AbreCadCuponsEcf(const QString& ordem) { PaginaCupons->PreparaTela(ordem); }

void TFrCadastros::AbreCadProdCupons(const QString& ordem) { PaginaProdutosCupons->PreparaTela(ordem); }

// These three handlers transfer nothing; they only prepare the page of records not yet brought in.
// The transfer starts from that page's own button, Button150 or Button158, while Button161 stays
// disabled.
void TFrCadastros::Button146Click() { PaginaEcfsImportadas->PreparaTela(QString()); }
void TFrCadastros::Button151Click() { PaginaCuponsImportados->PreparaTela(QString()); }
void TFrCadastros::Button156Click() { PaginaProdutosImportados->PreparaTela(QString()); }

// ------------------------------------------------------------ the transfers

namespace {

// Runs a transfer over the grid's list; a failure that stops it is shown
// with the summary so far and raised under the handler's name.
void Transfere(TFrCadastros& w, ui::DBGrid* grade, const char* rotina, bool cupons,
               const std::function<ResumoTransfEcf(TransfereEcfs&, fb::Query&)>& corre) {
    // With no open list, or an empty one, the transfer ends silently: no report, no refresh and no
    // error, even if dmarquivos is missing.
    fb::Query* lista = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!lista || !lista->Active() || lista->IsEmpty()) return;
    if (!dmarquivos) throw consulta::ErroConsulta(QStringLiteral("módulo de consultas da auditoria inexistente"));
    TransfereEcfs run(*dmarquivos);
    // Called back while the transfer runs. For coupons, ordinal 12 with 9 written shows "cupom 12:
    // 9 transferido(s)".
    run.Progresso = [&w, cupons](int ordinal, const ResumoTransfEcf& r) {
        w.StatusBar1->showMessage(text::TextoParaJanela((cupons ? QStringLiteral("cupom %1: %2 transferido(s)")
                                          : QStringLiteral("registro %1: %2 ECF(s) transferida(s)"))
                                      .arg(ordinal)
                                      .arg(r.escritos)));
    };
    try {
        // Assigned only when the transfer returns. If it throws, UltimaTransfEcf keeps the result
        // of the previous run.
        w.UltimaTransfEcf = corre(run, *lista);
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA TFrCadastros::") + QLatin1String(rotina) +
                              QStringLiteral(":\n ") + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, {});
        // Raising again after the report skips the success report and the refresh below, and
        // passes the caller the same text that was shown.
        throw consulta::ErroConsulta(texto);
    }
    TFrMensBrevanton2::Relata(cupons ? QStringLiteral("transferência dos cupons das ECFs")
                                     : QStringLiteral("transferência das ECFs"),
                              w.UltimaTransfEcf.Linhas(cupons));
    // Both kinds of transfer end by reopening the ECF register, the coupon transfer included.
    w.AbreCadEcfs(QString());
}

}  // namespace

void TFrCadastros::Button150Click() {
    // Sets no Interrompe callback, unlike the coupon transfer.
    Transfere(*this, DBGrid70, "Button150Click", false,
              [](TransfereEcfs& t, fb::Query& q) { return t.TransfereEquipamentos(q); });
}

void TFrCadastros::Button158Click() {
    // Cleared before each run; a flag left set by an earlier interruption would stop the new run
    // at its first check.
    interrompeEcf_ = false;
    ButtonInterrompeEcf->setEnabled(true);
    // The transfer processes events while it runs, so an enabled button could start a second
    // transfer inside the first.
    Button158->setEnabled(false);
    struct Restaura {
        TFrCadastros& w;
        // A destructor restores the buttons on every way out: normal end, the early return for an
        // empty list, or an exception from Transfere.
        ~Restaura() {
            w.ButtonInterrompeEcf->setEnabled(false);
            w.Button158->setEnabled(true);
        }
    } restaura{*this};
    Transfere(*this, DBGrid73, "Button158Click", true, [this](TransfereEcfs& t, fb::Query& q) {
        t.Interrompe = [this] {
            // Without this call the click on ButtonInterrompeEcf would wait in the queue until the
            // transfer had ended. The flag is read afterwards, so a click delivered now counts in
            // this same check.
            QCoreApplication::processEvents();
            return interrompeEcf_;
        };
        return t.TransfereCupons(q);
    });
}
