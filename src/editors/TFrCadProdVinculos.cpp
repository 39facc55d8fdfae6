// The product register window: a product's links to the suppliers' codes,
// the links taken from the imported notes, the products built from the
// imported items and the MVA codes of the links.
//
// A pair (CNPJ, supplier code) is linked to one product only: the panel,
// the attribution and the building from imported items all refuse or skip
// a pair that already has a link. Each attribution, and each product built
// with its link, is one unit of work.

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensBrevanton2.h"
#include "records/Aberturas.h"
#include "text/ValueText.h"
#include "editors/TFrCadProd.h"
#include "common/RotinasConsulta.h"
#include "registers/TFrCadProdComum.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using cadprod::Campo;
using cadprod::Dm;
using cadprod::LinhaAtual;
using cadprod::Protege;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;
using namespace Geralbrevanton;

namespace cadprod {

// Two of the pages built here, links and imported notes, work for the product selected in DBGrid1
// on the list page; the XML and MVA pages work on many rows at once. On the links page
// AbrePainelVinculo fills the panel, BitBtn1VincClick confirms and GravaVinculo writes. The
// imported-notes page goes from emitter to items, and ButtonAtribuiClick links the selected items
// under the emitter kept in CnpjEmitenteEscolhido. Grids are bound through Liga when their data is
// wanted, and the return buttons release them. ListaSql is shared: it holds one command at a time
// and also feeds the error report.
void CabecalhoProduto(QWidget* pai, QBoxLayout* layout, const char* prefixo, QLabel*& codigo, QLabel*& descricao,
                      QLabel*& unidade) {
    auto* h = new QHBoxLayout;
    // The lambda makes one caption and value pair and adds it to the row, so the order of the
    // three calls below is the order on screen. The value's object name is prefix plus suffix:
    // "Vinc" with "Codigo" gives "VincCodigo", which keeps the names apart when the same header
    // stands on two pages. The captions hold accents in UTF-8, hence fromUtf8 and not
    // QLatin1String.
    const auto valor = [&](const char* rotulo, const char* sufixo) {
        auto* r = new QLabel(QString::fromUtf8(rotulo), pai);
        auto* v = new QLabel(pai);
        v->setObjectName(QLatin1String(prefixo) + QLatin1String(sufixo));
        r->setBuddy(v);
        h->addWidget(r);
        h->addWidget(v);
        return v;
    };
    // The three labels go back through the pointer references and belong to pai as Qt children, so
    // a caller stores them but does not delete them.
    codigo = valor("Código:", "Codigo");
    descricao = valor("Descrição:", "Descricao");
    unidade = valor("Unidade:", "Unidade");
    h->addStretch(1);
    layout->addLayout(h);
}

}  // namespace cadprod

namespace {

using cadprod::CabecalhoProduto;

// An imported text as an SQL text literal: an empty value gives an empty
// text, not NULL.
QString TextoSql(const QString& valor) {
    // replace changes the string in place, so it works on a copy of the const argument. Quotes are
    // doubled before the outer ones go on: CAIXA D'AGUA becomes 'CAIXA D''AGUA'. Doubling after
    // wrapping would also double the two delimiters and break the literal.
    QString v = valor;
    return QLatin1Char('\'') + v.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

// ============================================================ construction

void TFrCadProd::ConstroiVinculos() {
    // Pagina sets TabVinculos by reference, so it must run first: the calls after it use that page
    // as the parent of their widgets.
    auto* l = cadprod::Pagina(PageControl1, TabVinculos, "TabVinculos", QStringLiteral("VÍNCULOS AO PRODUTO"));
    l->addWidget(Titulo(TabVinculos, QStringLiteral("VÍNCULOS AO PRODUTO")));
    CabecalhoProduto(TabVinculos, l, "Vinc", VincCodigo, VincDescricao, VincUnidade);
    BitBtn5 = Botao(TabVinculos, QStringLiteral("BitBtn5"), QStringLiteral("&Retornar"));
    ButtonVincAdiciona = Botao(TabVinculos, QStringLiteral("ButtonVincAdiciona"), QStringLiteral("Adiciona"));
    ButtonVincAltera = Botao(TabVinculos, QStringLiteral("ButtonVincAltera"), QStringLiteral("Altera"));
    ButtonVincExclui = Botao(TabVinculos, QStringLiteral("ButtonVincExclui"), QStringLiteral("Exclui"));
    ButtonPegaNfes = Botao(TabVinculos, QStringLiteral("ButtonPegaNfes"), QStringLiteral("Pega das NFEs importadas"));
    Button15 = Botao(TabVinculos, QStringLiteral("Button15"), QStringLiteral("Importa TXT"));
    ButtonVincExporta = Botao(TabVinculos, QStringLiteral("ButtonVincExporta"), QStringLiteral("Exporta TXT"));
    // The links page's export has no behaviour.
    ButtonVincExporta->setEnabled(false);
    cadprod::Linha(l, {BitBtn5, ButtonVincAdiciona, ButtonVincAltera, ButtonVincExclui, ButtonPegaNfes, Button15,
               ButtonVincExporta});
    AoClicar(BitBtn5, &TFrCadProd::BitBtn5Click);
    AoClicar(ButtonVincAdiciona, &TFrCadProd::ButtonVincAdicionaClick);
    AoClicar(ButtonVincAltera, &TFrCadProd::ButtonVincAlteraClick);
    AoClicar(ButtonVincExclui, &TFrCadProd::ButtonVincExcluiClick);
    AoClicar(ButtonPegaNfes, &TFrCadProd::ButtonPegaNfesClick);
    AoClicar(Button15, &TFrCadProd::Button15Click);
    DBGridVinculos = new ui::DBGrid(TabVinculos);
    DBGridVinculos->setObjectName(QStringLiteral("DBGridVinculos"));
    l->addWidget(DBGridVinculos, 1);

    PanelVinculo = new QGroupBox(QStringLiteral("  dados do cadastro de produtos  "), TabVinculos);
    PanelVinculo->setObjectName(QStringLiteral("PanelVinculo"));
    auto* pv = new QVBoxLayout(PanelVinculo);
    auto* form = cadprod::CabecaPainel(PanelVinculo, pv, LabelOperacaoVinc, "LabelOperacaoVinc", QString());
    using cadprod::Caixa;
    VincEditCodigo = Caixa(PanelVinculo, "VincEditCodigo", QStringLiteral("Código:"), form, true);
    VincEditProduto = Caixa(PanelVinculo, "VincEditProduto", QStringLiteral("Código do Produto:"), form, true);
    // The limit holds for typing. A stored value that is wider is dealt with when
    // AbrePainelVinculo loads it, and GravaVinculo checks the box again with TextoInteiro before
    // writing.
    ui::DefineMaximo(VincEditProduto, 15);
    VincEditCnpj = Caixa(PanelVinculo, "VincEditCnpj", QStringLiteral("CNPJ do Fornecedor"), form);
    ui::DefineMaximo(VincEditCnpj, 15);
    cadprod::SoDigitos(VincEditCnpj);
    VincEditCodFornec = Caixa(PanelVinculo, "VincEditCodFornec", QStringLiteral("Codigo Produto no Fornecedor"), form);
    ui::DefineMaximo(VincEditCodFornec, 100);
    SalvaDesiste(PanelVinculo, pv, BitBtn1Vinc, "BitBtn1Vinc", &TFrCadProd::BitBtn1VincClick, BitBtn2Vinc,
                 "BitBtn2Vinc", &TFrCadProd::BitBtn2VincClick);
    BitBtn1Vinc->setDefault(true);
    l->addWidget(PanelVinculo);
    PanelVinculo->hide();
}

// Builds a page with a page control of its own: TabEmitentes lists the emitters of the imported
// notes, TabItensEmitente the items of the one chosen by double click. Moving between these two
// changes PageControlNfes, while entering and leaving the whole page goes through Mostra.
void TFrCadProd::ConstroiNfes() {
    auto* l = cadprod::Pagina(PageControl1, TabNfes, "TabNfes", QStringLiteral("NFEs importadas"));
    CabecalhoProduto(TabNfes, l, "Nfe", NfeCodigo, NfeDescricao, NfeUnidade);
    PageControlNfes = new ui::PageControl(TabNfes);
    PageControlNfes->setObjectName(QStringLiteral("PageControlNfes"));
    l->addWidget(PageControlNfes, 1);
    auto* le =
        cadprod::Pagina(PageControlNfes, TabEmitentes, "TabEmitentes",
                        QStringLiteral("FORNECEDORES DOS XML´s IMPORTADOS"));
    BitBtnRetEmitentes = Botao(TabEmitentes, QStringLiteral("BitBtnRetEmitentes"), QStringLiteral("&Retornar"));
    cadprod::Linha(le, {BitBtnRetEmitentes});
    DBGridEmitentes = new ui::DBGrid(TabEmitentes);
    DBGridEmitentes->setObjectName(QStringLiteral("DBGridEmitentes"));
    le->addWidget(DBGridEmitentes, 1);
    auto* li =
        cadprod::Pagina(PageControlNfes, TabItensEmitente, "TabItensEmitente",
                        QStringLiteral("PRODUTOS DO FORNECEDOR SELECIONADO"));
    BitBtnRetItens = Botao(TabItensEmitente, QStringLiteral("BitBtnRetItens"), QStringLiteral("&Retornar"));
    ButtonAtribui = Botao(TabItensEmitente, QStringLiteral("ButtonAtribui"), QStringLiteral("Atribui"));
    cadprod::Linha(li, {BitBtnRetItens, ButtonAtribui});
    DBGridItensEmitente = new ui::DBGrid(TabItensEmitente);
    DBGridItensEmitente->setObjectName(QStringLiteral("DBGridItensEmitente"));
    // ButtonAtribuiClick walks SelectedRows, so several items can be linked to the product in one
    // go.
    DBGridItensEmitente->setMultiSelect(true);
    li->addWidget(DBGridItensEmitente, 1);
    AoClicar(BitBtnRetEmitentes, &TFrCadProd::BitBtnRetEmitentesClick);
    AoClicar(BitBtnRetItens, &TFrCadProd::BitBtnRetItensClick);
    AoClicar(ButtonAtribui, &TFrCadProd::ButtonAtribuiClick);
    // A double click on the grid does not come from a button, so Protege is applied here by hand
    // around the handler.
    connect(DBGridEmitentes, &QAbstractItemView::doubleClicked, this,
            [this] { Protege([this] { DBGridEmitentesDblClick(); }); });
}

void TFrCadProd::ConstroiXml() {
    auto* l = cadprod::Pagina(PageControl1, TabXml, "TabXml", QStringLiteral("XML"));
    l->addWidget(Titulo(
        TabXml, QStringLiteral("ATUALIZA CADASTRO DE PRODUTOS COM VINCULAÇÃO AOS CÓDIGOS DOS FORNECEDORES")));
    BitBtnRetXml = Botao(TabXml, QStringLiteral("BitBtnRetXml"), QStringLiteral("&Retornar"));
    Button6 = Botao(TabXml, QStringLiteral("Button6"), QStringLiteral("atualiza"));
    CheckBoxSomenteSemVinculo = new QCheckBox(QStringLiteral("somente os que não estão"), TabXml);
    CheckBoxSomenteSemVinculo->setObjectName(QStringLiteral("CheckBoxSomenteSemVinculo"));
    // Set before the click handler is attached below, so building the page loads nothing; the list
    // is first read when Button5Click calls MostraProdutosXml.
    CheckBoxSomenteSemVinculo->setChecked(true);
    auto* h = cadprod::Linha(l, {BitBtnRetXml, Button6});
    // Index 2 places the check box right after the two buttons at 0 and 1.
    h->insertWidget(2, CheckBoxSomenteSemVinculo);
    DBGridXml = new ui::DBGrid(TabXml);
    DBGridXml->setObjectName(QStringLiteral("DBGridXml"));
    l->addWidget(DBGridXml, 1);
    AoClicar(BitBtnRetXml, &TFrCadProd::BitBtnRetXmlClick);
    AoClicar(Button6, &TFrCadProd::Button6Click);
    AoClicar(CheckBoxSomenteSemVinculo, &TFrCadProd::CheckBoxSomenteSemVinculoClick);
}

// Builds the page that attaches an MVA code to links. The grid accepts several rows because
// Button17Click treats a selection and no selection as two different commands.
void TFrCadProd::ConstroiVincMva() {
    auto* l = cadprod::Pagina(PageControl1, TabVincMva, "TabVincMva", QStringLiteral("MVA dos vínculos"));
    BitBtn11 = Botao(TabVincMva, QStringLiteral("BitBtn11"), QStringLiteral("&Retornar"));
    auto* box = new QGroupBox(QStringLiteral(" atribui MVA  "), TabVincMva);
    box->setObjectName(QStringLiteral("GroupBoxAtribuiMva"));
    auto* bl = new QHBoxLayout(box);
    using cadprod::Caixa;
    EditMvaCodigo = Caixa(box, "EditMvaCodigo", QStringLiteral("Código:"), bl);
    EditMvaPercentual = Caixa(box, "EditMvaPercentual", QStringLiteral("Percent."), bl);
    EditMvaDescricao = Caixa(box, "EditMvaDescricao", QStringLiteral("descrição"), bl);
    for (QLineEdit* e : {EditMvaCodigo, EditMvaPercentual, EditMvaDescricao}) e->setText(QStringLiteral("17"));
    Button18 = Botao(box, QStringLiteral("Button18"), QStringLiteral("Pega"));
    Button17 = Botao(box, QStringLiteral("Button17"), QStringLiteral("atribui"));
    AoClicar(Button18, &TFrCadProd::Button18Click);
    bl->addWidget(Button18);
    bl->addWidget(Button17);
    auto* h = cadprod::Linha(l, {BitBtn11});
    h->insertWidget(1, box);
    DBGridVincMva = new ui::DBGrid(TabVincMva);
    DBGridVincMva->setObjectName(QStringLiteral("DBGridVincMva"));
    DBGridVincMva->setMultiSelect(true);
    l->addWidget(DBGridVincMva, 1);
    AoClicar(BitBtn11, &TFrCadProd::BitBtn11Click);
    AoClicar(Button17, &TFrCadProd::Button17Click);
}

// ============================================================ links page

void TFrCadProd::MostraVinculos(const QString& ordem) {
    // Reads the links of the product under the cursor of DBGrid1 afresh, so the method doubles as
    // the refresh after a save, a delete or an attribution. Without a product it shows a message
    // and leaves page and grid as they were.
    const QString codigo = Campo(DBGrid1, "CODIGO");
    if (codigo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("nenhum produto selecionado"));
        return;
    }
    Liga(DBGridVinculos, Dm().Aud_VinculosProduto(codigo, ordem), 250);
    Mostra(TabVinculos);
}

// Copies the selected product into the header labels before the list opens, since DBGrid1 is out
// of sight on the links page. An empty code stops the method before anything is queried or the
// page changes.
void TFrCadProd::ButtonVinculosClick() {
    VincCodigo->setText(text::TextoParaJanela(Campo(DBGrid1, "CODIGO")));
    VincDescricao->setText(text::TextoParaJanela(Campo(DBGrid1, "DESCRICAO")));
    VincUnidade->setText(text::TextoParaJanela(Campo(DBGrid1, "UNIDADE")));
    if (VincCodigo->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("codigo do produto vazio"));
        return;
    }
    MostraVinculos(QString());
}

// Typing still open on the page is asked about first, and a refusal keeps the user there. The
// query is released after that answer, since staying on the page still needs its rows.
void TFrCadProd::BitBtn5Click() {
    if (!registros::PaginasPodemSair(TabVinculos)) return;
    Dm().LiberaGrade(DBGridVinculos);
    Mostra(TabLista);
}

// operacao is 1 for insert, 2 for change and 3 for delete. It indexes nomes directly, which is why
// the first entry is empty: 2 gives ALTERAÇÃO. A value outside 1 to 3 must not be passed. The same
// number, kept in OperacaoVinculo, later picks the command in GravaVinculo.
void TFrCadProd::AbrePainelVinculo(int operacao) {
    static const char* nomes[] = {"", "INCLUSÃO", "ALTERAÇÃO", "EXCLUSÃO"};
    if (operacao == 1) {
        // A new link has no code yet; GravaVinculo draws the key when it inserts. Its product
        // comes from the row selected on the list page.
        ui::PoeTextoEditavel(VincEditCodigo, QString());
        ui::PoeTextoEditavel(VincEditProduto, Campo(DBGrid1, "CODIGO"));
        ui::PoeTextoEditavel(VincEditCnpj, QString());
        ui::PoeTextoEditavel(VincEditCodFornec, QString());
    } else {
        // Change and delete need a current link. Without one the method leaves before the
        // operation is recorded, so the panel is not opened for a missing row.
        fb::Query* q = LinhaAtual(DBGridVinculos);
        if (!q) {
            ui::ShowMessage(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
            return;
        }
        // A stored value wider than its box is shown whole, read-only, and
        // written back as it is.
        ui::PoeTextoEditavel(VincEditCodigo, q->FieldByName(QStringLiteral("CODIGO")).AsString());
        ui::PoeTextoEditavel(VincEditProduto, q->FieldByName(QStringLiteral("CODPROD")).AsString());
        ui::PoeTextoEditavel(VincEditCnpj, q->FieldByName(QStringLiteral("CNPJ_FORNEC")).AsString());
        ui::PoeTextoEditavel(VincEditCodFornec, q->FieldByName(QStringLiteral("CODPROD_FORNEC")).AsString());
    }
    // Recorded once the boxes are filled, so the operation and the link shown in them go together.
    OperacaoVinculo = operacao;
    LabelOperacaoVinc->setText(text::TextoParaJanela(QString::fromUtf8(nomes[operacao])));
    PanelVinculo->show();
    // Called after the boxes have their starting values, so that later typing can be told from
    // what was loaded.
    registros::PainelDigitado::De(PanelVinculo)->Preenchido();
}

void TFrCadProd::ButtonVincAdicionaClick() { AbrePainelVinculo(1); }
void TFrCadProd::ButtonVincAlteraClick() { AbrePainelVinculo(2); }
void TFrCadProd::ButtonVincExcluiClick() { AbrePainelVinculo(3); }
// Hiding is enough to give up: the panel writes nothing before BitBtn1VincClick, and the next
// opening fills the boxes again.
void TFrCadProd::BitBtn2VincClick() { PanelVinculo->hide(); }

// Confirms and saves the panel's operation. A "no" closes the panel without writing. An error
// leaves it open, because the last hide comes after the try block, so the typed values are still
// there to correct.
void TFrCadProd::BitBtn1VincClick() {
    if (!Rotinasgerais::Pergunta(LabelOperacaoVinc->text() + QStringLiteral(" NO VÍNCULO. Confirma esta operação"))) {
        PanelVinculo->hide();
        return;
    }
    try {
        GravaVinculo();
    } catch (const std::exception& e) {
        // The report takes ListaSql as it stands. GravaVinculo clears that list first, so a
        // refusal found before a command is built shows no SQL from an earlier save.
        const QString texto = consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(ListaSql.join(QLatin1Char('\n')) + QStringLiteral(" \n ") + texto, ListaSql);
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn1Click\n") + texto);
    }
    PanelVinculo->hide();
}

void TFrCadProd::GravaVinculo() {
    using Rotinasgerais::TrataStringFirebird;
    // Writes the operation held in OperacaoVinculo. Refusals are thrown as Erro for
    // BitBtn1VincClick to report, while a "no" to the second delete question is a normal return.
    // The grid is reloaded on both kinds of normal end.
    Tdmarquivos& dm = Dm();
    ListaSql.clear();
    const QString codigo = VincEditCodigo->text().trimmed();
    if (OperacaoVinculo == 1 || OperacaoVinculo == 2) {
        // A text that its box does not hold whole is refused, since writing it would replace the
        // stored value by a cut one.
        for (const QLineEdit* e : {VincEditProduto, VincEditCnpj, VincEditCodFornec})
            if (!ui::TextoInteiro(e)) throw Rotinasgerais::Erro(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        const QString produto = consulta::CodigoSql(VincEditProduto->text(), QStringLiteral("Código do Produto"));
        // The CNPJ is trimmed and may not be empty, while the supplier's code is taken exactly as
        // typed: spaces in it belong to the pair that is looked up and stored.
        const QString cnpjTexto = VincEditCnpj->text().trimmed();
        if (cnpjTexto.isEmpty()) throw Rotinasgerais::Erro(QStringLiteral("CNPJ do Fornecedor não informado"));
        const QString cnpj = consulta::DigitosSql(cnpjTexto);
        const QString fornecedor = VincEditCodFornec->text();
        // A pair is linked to one product only.
        const QString ligado = dm.VinculoCadastrado(cnpj, fornecedor, OperacaoVinculo == 2 ? codigo : QString());
        // A change passes its own CODIGO to the lookup: link 7 saved again with the same pair
        // would otherwise find itself and be refused. An insert passes an empty text, as it has no
        // row of its own to leave out.
        if (!ligado.isEmpty())
            throw Rotinasgerais::Erro(cnpj + QStringLiteral(" / ") + fornecedor +
                                      QStringLiteral(" já foi vinculado ao produto código ") + ligado);
        if (OperacaoVinculo == 1) {
            // The key is drawn after the checks above, so a refused entry uses up no number.
            const QString novo = QString::number(dm.PegaGenProcedure(AUD_12_VINC_PROD));
            ListaSql << QStringLiteral("INSERT INTO ") + AUD_12_VINC_PROD
                     << QStringLiteral("( CODIGO, CODPROD, CNPJ, CNPJ_CODPROD )") << QStringLiteral("VALUES (")
                     << novo + QLatin1Char(',') << produto + QLatin1Char(',') << cnpj + QLatin1Char(',')
                     << TrataStringFirebird(fornecedor) << QStringLiteral(")");
        } else {
            // Product, CNPJ and supplier code are replaced together, so the pair checked above is
            // the pair stored. COD_MVA is not in the SET and keeps its value.
            ListaSql << QStringLiteral("UPDATE ") + AUD_12_VINC_PROD << QStringLiteral("SET ")
                     << QStringLiteral("CODPROD        = ") + produto + QLatin1Char(',')
                     << QStringLiteral("CNPJ           = ") + cnpj + QLatin1Char(',')
                     << QStringLiteral("CNPJ_CODPROD   = ") + TrataStringFirebird(fornecedor)
                     << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
        }
        dm.EnviaComandoDb(ListaSql);
    } else if (OperacaoVinculo == 3) {
        // A nonzero reason stops the delete before the user is asked again; zero lets it go on.
        if (const int motivo = dm.MotivoNaoExcluirVincProd(codigo))
            throw Rotinasgerais::Erro(QStringLiteral("VÍNCULO ") + codigo +
                                      QStringLiteral(" não pode ser excluído, por motivo ") + Rotinasgerais::Str(motivo));
        if (!Rotinasgerais::Pergunta(QStringLiteral("quer realmente excluir este item (CODIGO ") + codigo +
                                     QLatin1Char(')'))) {
            // Declining still reloads the list and returns normally, so the caller closes the
            // panel as it does after a save.
            MostraVinculos(QString());
            return;
        }
        ListaSql << QStringLiteral("delete from ") + AUD_12_VINC_PROD
                 << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
        dm.EnviaComandoDb(ListaSql);
        ui::ShowMessage(QStringLiteral("vinculo excluído"));
    }
    MostraVinculos(QString());
}

// ============================================= links from the imported notes

void TFrCadProd::ButtonPegaNfesClick() {
    // The XML database is opened before the emitters are queried. PageControlNfes is put back on
    // the emitter list, since an attribution leaves it on the items.
    Dm().AbreBancoXml();
    Liga(DBGridEmitentes, Dmxmlfb2().CsCnpjCpfEmitDest(), 250);
    Mostra(TabNfes);
    PageControlNfes->setActivePage(TabEmitentes);
}

// Lists the items of the double-clicked emitter. Its CNPJ is kept in CnpjEmitenteEscolhido because
// ButtonAtribuiClick must link under the emitter whose items are listed, whatever row
// DBGridEmitentes is on by then. It is stored after the user agrees, together with the new item
// list.
void TFrCadProd::DBGridEmitentesDblClick() {
    const QString cnpj = Campo(DBGridEmitentes, "CNPJ_CPF");
    if (!Rotinasgerais::Pergunta(QStringLiteral("pega ítens da empresa ") + cnpj)) return;
    NfeCodigo->setText(text::TextoParaJanela(Campo(DBGrid1, "CODIGO")));
    NfeDescricao->setText(text::TextoParaJanela(Campo(DBGrid1, "DESCRICAO")));
    NfeUnidade->setText(text::TextoParaJanela(Campo(DBGrid1, "UNIDADE")));
    CnpjEmitenteEscolhido = cnpj;
    Liga(DBGridItensEmitente, Dmxmlfb2().CsProdsDoEmitente(cnpj, QString()), 200);
    PageControlNfes->setActivePage(TabItensEmitente);
}

// ButtonPegaNfesClick does not release DBGridVinculos, so the links page comes back with the rows
// it had and needs no new query.
void TFrCadProd::BitBtnRetEmitentesClick() {
    Dm().LiberaGrade(DBGridEmitentes);
    Mostra(TabVinculos);
}

// Goes one step back. Just the items are released, so the emitter list is still bound and another
// emitter can be chosen.
void TFrCadProd::BitBtnRetItensClick() {
    Dm().LiberaGrade(DBGridItensEmitente);
    PageControlNfes->setActivePage(TabEmitentes);
}

// Links the selected items of the chosen emitter to the product selected in DBGrid1, with one unit
// for the whole selection. The CNPJ and the product code are prepared before the unit starts, so
// an error in either stops the method with nothing written.
void TFrCadProd::ButtonAtribuiClick() {
    const QString produto = Campo(DBGrid1, "CODIGO");
    if (!Rotinasgerais::Pergunta(QStringLiteral("VINCULA OS PRODUTOS DE FORNECEDORES ABAIXO AO PRODUTO ") + produto))
        return;
    Tdmarquivos& dm = Dm();
    ListaMensagens.clear();
    int jaVinculados = 0;
    // The emitter's number is reduced to digits before it becomes SQL text: 12.345/67 would give
    // 1234567. The lookup and the INSERT use this same form.
    const QString cnpj = consulta::DigitosSql(Rotinasgerais::SoDigitos(CnpjEmitenteEscolhido));
    const QString codProduto = consulta::CodigoSql(produto, QStringLiteral("codigo do produto"));
    fb::Query* q = DBGridItensEmitente->DataSet();
    // These are bookmarks and not records: GotoBookmark has to move the query to the row before
    // CPROD is read.
    const QList<fb::Query::Bookmark> linhas = DBGridItensEmitente->SelectedRows();
    dm.Unidade([&] {
        for (fb::Query::Bookmark b : linhas) {
            q->GotoBookmark(b);
            const QString cprod = q->FieldByName(QStringLiteral("CPROD")).AsString();
            const QString ligado = dm.VinculoCadastrado(cnpj, cprod);
            // An item that already has a link is counted, noted and skipped without an error, so
            // the rest of the selection is still written. With five rows of which two are linked,
            // three INSERTs are sent and jaVinculados is 2.
            if (!ligado.isEmpty()) {
                ++jaVinculados;
                ListaMensagens << cnpj + QStringLiteral(" / ") + cprod +
                                      QStringLiteral(" já foi vinculado ao produto código ") + ligado;
                continue;
            }
            const QString novo = QString::number(dm.PegaGenProcedure(AUD_12_VINC_PROD));
            ListaSql.clear();
            ListaSql << QStringLiteral("INSERT INTO ") + AUD_12_VINC_PROD
                     << QStringLiteral("( CODIGO, CODPROD, CNPJ, CNPJ_CODPROD )") << QStringLiteral(" VALUES (")
                     << novo + QLatin1Char(',') << codProduto + QLatin1Char(',') << cnpj + QLatin1Char(',')
                     << Rotinasgerais::TrataStringFirebird(cprod) << QStringLiteral(")");
            // ComandoNaUnidade is used inside Unidade, where the single saves use EnviaComandoDb:
            // the commands of this loop must succeed or fail together.
            dm.ComandoNaUnidade(ListaSql);
        }
    });
    if (jaVinculados > 0) {
        // Both inserts go to position 0, so the count, inserted last, ends up on top with the
        // blank line under it.
        ListaMensagens.insert(0, QString());
        ListaMensagens.insert(0, QString::number(jaVinculados) + QStringLiteral(" vínculos já cadastrados:"));
        MostraMensagemTexto(ListaMensagens.join(QLatin1Char('\n')));
    }
    // The imported rows are done with, so both queries go before the links page is reloaded with
    // the new links.
    dm.LiberaGrade(DBGridItensEmitente);
    dm.LiberaGrade(DBGridEmitentes);
    MostraVinculos(QString());
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

void TFrCadProd::MostraMensagemTexto(const QString& texto) { TFrMensBrevanton2::Relata(texto, {}); }

// ================================================ products from imported XML

void TFrCadProd::MostraProdutosXml() {
    // The check box is an argument of the query, so a change of it needs a new result and not a
    // filter on the old one.
    Dm().AbreBancoXml();
    Liga(DBGridXml, Dm().Xml_ProdsSemVinculo(CheckBoxSomenteSemVinculo->isChecked()), 200);
}

void TFrCadProd::Button5Click() {
    MostraProdutosXml();
    Mostra(TabXml);
}

void TFrCadProd::CheckBoxSomenteSemVinculoClick() { MostraProdutosXml(); }

void TFrCadProd::BitBtnRetXmlClick() {
    Dm().LiberaGrade(DBGridXml);
    Mostra(TabLista);
}

// Creates a product and its link for the listed items that have none. The rows come from the
// grid's own query, so the check box decides what is looked at, but linked rows are skipped here
// in either state. Each item has its own unit: an error ends the run at that item, and those
// before it are in units already finished.
void TFrCadProd::Button6Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("atualiza"))) return;
    Tdmarquivos& dm = Dm();
    int semCnpj = 0;
    try {
        fb::Query* q = DBGridXml->DataSet();
        if (q && q->Active()) {
            // The whole result is fetched before the loop starts writing, and the loop begins with
            // First because the grid may stand on any row.
            q->FetchAll();
            for (q->First(); !q->Eof(); q->Next()) {
                const auto campo = [q](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
                // A value in either column marks the item as linked; both must be null for a
                // product to be built.
                if (!campo("VIN_CNPJ").IsNull() || !campo("VIN_CODPROD").IsNull()) continue;
                // A link needs the emitter's CNPJ, or its CPF when it has no
                // CNPJ; an emitter with neither gets no product here.
                const QString cnpjTexto = campo("CNPJ").AsString().trimmed();
                // Text passes when removing non-digits leaves it unchanged. 12345 goes on, while
                // an empty text or 12.345 is counted in semCnpj and skipped.
                if (cnpjTexto.isEmpty() || Rotinasgerais::SoDigitos(cnpjTexto) != cnpjTexto) {
                    ++semCnpj;
                    continue;
                }
                const QString cnpj = consulta::DigitosSql(cnpjTexto);
                dm.Unidade([&] {
                    // The product's key is drawn first because two rows need it: CODIGO of the
                    // product and CODPROD of the link. Both INSERTs are in one unit, so a failure
                    // of the second does not leave a product without its link.
                    const QString produto = QString::number(dm.PegaGenProcedure(AUD_11_CADPROD));
                    ListaSql.clear();
                    ListaSql << QStringLiteral("INSERT INTO ") + AUD_11_CADPROD
                             << QStringLiteral("( CODIGO, DESCRICAO, UNIDADE, NCM )") << QStringLiteral("VALUES (")
                             << produto + QLatin1Char(',') << TextoSql(campo("XPROD").AsString()) + QLatin1Char(',')
                             << TextoSql(campo("UCOM").AsString()) + QLatin1Char(',')
                             << TextoSql(campo("NCM").AsString()) << QStringLiteral(")");
                    dm.ComandoNaUnidade(ListaSql);
                    const QString vinculo = QString::number(dm.PegaGenProcedure(AUD_12_VINC_PROD));
                    // The list still has the product's INSERT, so it is emptied before the link's
                    // command is built.
                    ListaSql.clear();
                    ListaSql << QStringLiteral("INSERT INTO ") + AUD_12_VINC_PROD
                             << QStringLiteral("( CODIGO, CODPROD, CNPJ, CNPJ_CODPROD )") << QStringLiteral("VALUES (")
                             << vinculo + QLatin1Char(',') << produto + QLatin1Char(',') << cnpj + QLatin1Char(',')
                             << TextoSql(campo("CPROD").AsString()) << QStringLiteral(")");
                    dm.ComandoNaUnidade(ListaSql);
                });
            }
        }
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrCadProd::Button6Click\n") + consulta::TextoDoErro(e));
    }
    // The product list is read again so that the new products appear in it when the list page
    // comes to the front.
    MostraProdutos(QString());
    dm.LiberaGrade(DBGridXml);
    Mostra(TabLista);
    QString fim = QStringLiteral("ok, vinculado produtos dos fornecedores com o cadastro de produtos da fiscalização");
    if (semCnpj > 0)
        fim += QStringLiteral("\n") + QString::number(semCnpj) +
               QStringLiteral(" pares de emitentes sem CNPJ e sem CPF não foram cadastrados");
    ui::ShowMessage(fim);
}

// ================================================================ MVA of links

void TFrCadProd::MostraVinculosMva(const QString& ordem) {
    Liga(DBGridVincMva, Dm().Aud_CsVincProdsUf(ordem), 200);
}

void TFrCadProd::Button11Click() {
    MostraVinculosMva(QString());
    Mostra(TabVincMva);
}

void TFrCadProd::BitBtn11Click() {
    Dm().LiberaGrade(DBGridVincMva);
    Mostra(TabLista);
}

// Fills the three boxes from the chosen MVA; a cancelled choice leaves them as they are.
// Button17Click reads only EditMvaCodigo, so the percentage and the description do not reach the
// UPDATE.
void TFrCadProd::Button18Click() {
    const TInfMva mva = SelecionaMvaDataEntrada(QString());
    if (!mva.Ok()) return;
    EditMvaCodigo->setText(mva.CodMva);
    EditMvaPercentual->setText(text::FloatToStr(mva.SubItem.MVA));
    EditMvaDescricao->setText(mva.DescMva);
}

// Writes the code in EditMvaCodigo to COD_MVA. With rows selected, the UPDATE goes to those links
// and replaces what they had. With none, it goes to every link whose COD_MVA is null and leaves
// the others alone. The two questions differ, so the user can tell which command is about to run.
void TFrCadProd::Button17Click() {
    try {
        const QString codigo = EditMvaCodigo->text().trimmed();
        // Only the code of an MVA sub-item can be attached.
        if (!codigo.isEmpty()) {
            // NumeroSql checks the typed text as a code before it is used in the lookup. An empty
            // box skips both steps.
            const QString numero = cadprod::NumeroSql(QStringLiteral("Código"), codigo, cadprod::Faixa::Codigo);
            if (!Dm().SubItemMvaCadastrado(numero))
                throw Rotinasgerais::Erro(QStringLiteral("o código ") + codigo +
                                          QStringLiteral(" não é de um subitem de MVA cadastrado"));
        }
        const QString valor = Rotinasgerais::TrataNumeroFirebird(codigo);
        // The keys are copied out before any write, since the reload at the end replaces the query
        // they come from.
        const QStringList chaves = ChavesSelecionadas(DBGridVincMva, QStringLiteral("CODIGO"));
        if (chaves.isEmpty()) {
            if (!Rotinasgerais::Pergunta(QStringLiteral("atribui a MVA código ") + codigo +
                                         QStringLiteral(" a todos os produtos sem MVA")))
                return;
            ListaSql.clear();
            ListaSql << QStringLiteral("UPDATE ") + AUD_12_VINC_PROD << QStringLiteral("SET")
                     << QStringLiteral("COD_MVA = ") + valor << QStringLiteral("WHERE COD_MVA IS NULL");
            Dm().EnviaComandoDb(ListaSql);
            MostraVinculosMva(QString());
            ui::ShowMessage(QStringLiteral("Todos os registros sem COD_MVA foram atualizados"));
            return;
        }
        if (!Rotinasgerais::Pergunta(QStringLiteral("atribui a MVA código ") + codigo +
                                     QStringLiteral(" aos produtos abaixo selecionados")))
            return;
        // MarcaChaves marks the place in the command where the selected keys go, and
        // AplicaNasChaves puts them there.
        AplicaNasChaves(QStringLiteral("UPDATE ") + AUD_12_VINC_PROD + QStringLiteral("\nSET\nCOD_MVA = ") + valor +
                            QStringLiteral("\nWHERE CODIGO in( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )"),
                        chaves);
        MostraVinculosMva(QString());
        ui::ShowMessage(QStringLiteral("operação concluída"));
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrCadProd::Button17Click\n") + consulta::TextoDoErro(e));
    }
}
