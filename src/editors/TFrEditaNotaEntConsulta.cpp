// The read-only page of one entry note of the entry-note editor: opened by
// NF-e access key from other windows, or from the note list's current row.
// Nothing can be changed from it.

#include "editors/TFrEditaNotaEnt.h"

#include "records/Geralbrevanton.h"
#include "common/TFrInicialControles.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "records/TInfServico.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using editanotaent::Campo;
using editanotaent::Dm;
using editanotaent::LinhaAtual;
using inicial::Botao;
using inicial::Titulo;

namespace {
// Builds and fills a page that shows one entry note, with 24 header boxes and grids for items,
// cash payments, invoices, installments and the raw row. There are two ways in: ExecutePeloCodigo
// loads by access key and runs the window modally, while Button11Click loads by the code of the
// list's current row. Both link DBGridConsulta first, copy its row into the header, then use the
// note's code to link the four other grids. ModoConsulta records the way in, and BitBtn8Click
// reads it to know where to go back. The grids stay linked until then, because Button24Click still
// reads DBGridConsulta.
constexpr int kLarguraConsulta = 300;
}

void TFrEditaNotaEnt::ConstroiConsulta() {
    auto* l = cadprod::Pagina(PageControl1, TabSheet4, "TabSheet4", QStringLiteral("CONSULTA"));
    BitBtn8 = Botao(TabSheet4, QStringLiteral("BitBtn8"), QStringLiteral("&Retornar"));
    // A push button in a dialog is auto-default unless told otherwise; left so, Enter in one of
    // the boxes could press Retornar and leave the page.
    BitBtn8->setAutoDefault(false);
    Button15 = Botao(TabSheet4, QStringLiteral("Button15"), QStringLiteral("arquivo XML NFE"));
    Button24 = Botao(TabSheet4, QStringLiteral("Button24"), QStringLiteral("Ver Nota Xml Importada"));
    AoClicar(BitBtn8, &TFrEditaNotaEnt::BitBtn8Click);
    AoClicar(Button15, &TFrEditaNotaEnt::Button15Click);
    AoClicar(Button24, &TFrEditaNotaEnt::Button24Click);
    cadprod::Linha(l, {Titulo(TabSheet4, QStringLiteral("CONSULTA NOTA FISCAL")), BitBtn8, Button15, Button24});

    auto* cab = new QGroupBox(QStringLiteral("  DADOS DA NOTA  "), TabSheet4);
    cab->setObjectName(QStringLiteral("GroupBoxConsulta"));
    auto* g = new QGridLayout(cab);
    QFormLayout* f[4];
    // Four forms side by side in row 0 of the grid, filled from the table of boxes below.
    for (int i = 0; i < 4; ++i) {
        f[i] = new QFormLayout;
        g->addLayout(f[i], 0, i);
    }
    // One header box: the address of the form's member that receives the new widget, its object
    // name and its caption.
    struct Caixa {
        QLineEdit** caixa;
        const char* nome;
        const char* rotulo;
    };
    const Caixa caixas[] = {
        {&ConsCodigo, "ConsCodigo", "Código:"},           {&ConsEstab, "ConsEstab", "Cod.Estab.:"},
        {&ConsPedido, "ConsPedido", "CODPEDIDO"},         {&ConsLote, "ConsLote", "CODIGOLOTE"},
        {&ConsDesconto, "ConsDesconto", "DESCONTO"},      {&ConsEmissao, "ConsEmissao", "Data Emissão:"},
        {&ConsEntrada, "ConsEntrada", "Data Entrada:"},   {&ConsRemetente, "ConsRemetente", "Remetente:"},
        {&ConsModelo, "ConsModelo", "Modelo:"},           {&ConsSerie, "ConsSerie", "Série:"},
        {&ConsNumero, "ConsNumero", "Número:"},           {&ConsCfop, "ConsCfop", "CFOP:"},
        {&ConsTotBc, "ConsTotBc", "Total BC"},            {&ConsTotIcms, "ConsTotIcms", "Total Icms:"},
        {&ConsTotBcSt, "ConsTotBcSt", "Total BC ST.:"},   {&ConsMunicipio, "ConsMunicipio", "Município:"},
        {&ConsTotIcmsSt, "ConsTotIcmsSt", "Total ICMS ST:"}, {&ConsTotProdutos, "ConsTotProdutos", "Total Produtos:"},
        {&ConsTotIpi, "ConsTotIpi", "TOTIPI"},            {&ConsTotNota, "ConsTotNota", "VLRTOTNOTA"},
        {&ConsCifFob, "ConsCifFob", "CIF / FOB"},         {&ConsTipoEmitente, "ConsTipoEmitente", "TIPO_EMITENTE"},
        {&ConsChave, "ConsChave", "CHAVE_NFE"},           {&ConsNome, "ConsNome", "Nome:"},
    };
    int i = 0;
    // Six boxes go to each column, by integer division: entry 5 (ConsEmissao) gives 5 / 6 = 0,
    // entry 7 (ConsRemetente) gives 1 and entry 23 (ConsNome) gives 3. A 25th entry would give 4,
    // past the end of f, so a longer table needs more columns or a larger divisor. The captions
    // hold accented letters and are therefore read as UTF-8.
    for (const Caixa& c : caixas) *c.caixa = cadprod::Caixa(cab, c.nome, QString::fromUtf8(c.rotulo), f[i++ / 6], true);
    l->addWidget(cab);

    PageControlTab4 = new ui::PageControl(TabSheet4);
    PageControlTab4->setObjectName(QStringLiteral("PageControlTab4"));
    // Pagina puts the new page in this pointer, so p means a different page after each call; a
    // grid or button has to be created between its own Pagina call and the next one.
    QWidget* p = nullptr;
    auto* lp = cadprod::Pagina(PageControlTab4, p, "TabSheet4_1", QStringLiteral("PRODUTOS DA NOTA"));
    DBGridConsItens = new ui::DBGrid(p);
    DBGridConsItens->setObjectName(QStringLiteral("DBGridConsItens"));
    lp->addWidget(DBGridConsItens, 1);
    // Typing on this page changes nothing: the item buttons stay off.
    Button13 = Botao(p, QStringLiteral("Button13"), QStringLiteral("Adiciona"));
    Button14 = Botao(p, QStringLiteral("Button14"), QStringLiteral("Altera"));
    Button16 = Botao(p, QStringLiteral("Button16"), QStringLiteral("Exclui"));
    for (QPushButton* b : {Button13, Button14, Button16}) b->setEnabled(false);
    cadprod::Linha(lp, {Button13, Button14, Button16});
    auto* lv = cadprod::Pagina(PageControlTab4, p, "TabSheet4_2", QStringLiteral("A VISTA NOTA"));
    DBGridConsAVista = new ui::DBGrid(p);
    DBGridConsAVista->setObjectName(QStringLiteral("DBGridConsAVista"));
    lv->addWidget(DBGridConsAVista, 1);
    auto* ld = cadprod::Pagina(PageControlTab4, p, "TabSheet4_3", QStringLiteral("DUPLICATAS DA NOTA"));
    DBGridConsFaturas = new ui::DBGrid(p);
    DBGridConsFaturas->setObjectName(QStringLiteral("DBGridConsFaturas"));
    DBGridConsDupls = new ui::DBGrid(p);
    DBGridConsDupls->setObjectName(QStringLiteral("DBGridConsDupls"));
    ld->addWidget(DBGridConsFaturas, 1);
    ld->addWidget(DBGridConsDupls, 1);
    auto* lg = cadprod::Pagina(PageControlTab4, p, "TabSheet4_4", QStringLiteral("GRADE DA CONSULTA"));
    DBGridConsulta = new ui::DBGrid(p);
    DBGridConsulta->setObjectName(QStringLiteral("DBGridConsulta"));
    lg->addWidget(DBGridConsulta, 1);
    l->addWidget(PageControlTab4, 1);
}

bool TFrEditaNotaEnt::ExecutePeloCodigo(const QString& chave) {
    // Any value other than 1 makes BitBtn8Click close the window instead of going back to the list
    // page.
    ModoConsulta = 2;
    setWindowTitle(Rotinasgerais::TextoVersao());
    LabelServico->setText(text::TextoParaJanela(servico.TextoServico()));
    // The message about a missing note has already been shown by the load, so the window is not
    // opened at all.
    if (!CarregaConsultaPelaChave(chave)) return false;
    PageControlTab4->setActivePageIndex(0);
    MostraPagina(TabSheet4);
    // Blocks until the window closes. BitBtn8Click ends this mode with Rejected, so leaving
    // through Retornar returns false to the caller, the same result as a failed load.
    const int r = MostraModal();
    GroupBox1->hide();
    return r == QDialog::Accepted;
}

namespace {

// The header boxes from the query row: the note's columns and its emitter's.
void PreencheCabecalhoConsulta(TFrEditaNotaEnt& j, const fb::Query& q) {
    // Pairs each box with its column. Both loads use this table, so the query by key and the query
    // by code must both deliver these columns, and q must already stand on a row.
    const std::pair<QLineEdit*, const char*> caixas[] = {
        {j.ConsCodigo, "CODIGO"},         {j.ConsEstab, "CODIGOESTAB"},       {j.ConsPedido, "CODPEDIDO"},
        {j.ConsLote, "CODIGOLOTE"},       {j.ConsDesconto, "DESCONTO"},       {j.ConsEmissao, "DATAEMISSAO"},
        {j.ConsEntrada, "DATAENTRADA"},   {j.ConsRemetente, "REMETENTE"},     {j.ConsModelo, "MODELO"},
        {j.ConsSerie, "SERIE"},           {j.ConsNumero, "NUMERO"},           {j.ConsCfop, "CFOP"},
        {j.ConsTotBc, "TOTBCICMS"},       {j.ConsTotIcms, "TOTICMS"},         {j.ConsTotBcSt, "TOTBCICMSST"},
        {j.ConsMunicipio, "END_MUNICIPIO"}, {j.ConsTotIcmsSt, "TOTICMSST"},   {j.ConsTotProdutos, "TOTPRODUTOS"},
        {j.ConsTotIpi, "TOTIPI"},         {j.ConsTotNota, "VLRTOTNOTA"},      {j.ConsCifFob, "CIFFOB"},
        {j.ConsTipoEmitente, "TIPO_EMITENTE"}, {j.ConsChave, "CHAVE_NFE"},    {j.ConsNome, "NOME"},
    };
    for (const auto& c : caixas)
        c.first->setText(text::TextoParaJanela(q.FieldByName(QLatin1String(c.second)).AsString()));
}

}  // namespace

// Returns false, with a message, when the key finds no note. When several notes carry the key, the
// first row supplies both the header and the code used for the other grids.
bool TFrEditaNotaEnt::CarregaConsultaPelaChave(const QString& chave) {
    Tdmarquivos& dm = Dm();
    Liga(DBGridConsulta, dm.Aud_CsNotaChave(chave), kLarguraConsulta);
    fb::Query* q = DBGridConsulta->DataSet();
    q->First();
    // Right after First, Eof means that the result has no row; the grid is let go before returning
    // because nothing will be shown in it.
    if (q->Eof()) {
        ui::ShowMessage(QStringLiteral("nenhum registro selecionado"));
        dm.LiberaGrade(DBGridConsulta);
        return false;
    }
    // From here on the code, not the key, selects the items, invoices, installments and payments,
    // so they belong to the same note as the header.
    const QString codigo = q->FieldByName(QStringLiteral("CODIGO")).AsString();
    PreencheCabecalhoConsulta(*this, *q);
    Liga(DBGridConsItens, dm.AuditCsItensEnt(codigo, QString()), kLarguraConsulta);
    Liga(DBGridConsFaturas, dm.Aud_CsFaturasNota(codigo), kLarguraConsulta);
    Liga(DBGridConsDupls, dm.Aud_CsDuplsNota(codigo), kLarguraConsulta);
    Liga(DBGridConsAVista, dm.AudNotasEntPgtos(codigo, QString()), kLarguraConsulta);
    MostraPagina(TabSheet4);
    return true;
}

void TFrEditaNotaEnt::Button11Click() {
    // The page shows the note of the list's current row, read by its code:
    // a key may be carried by more than one note (a copy made for tests
    // keeps the key of its original), a code names one.
    fb::Query* q = LinhaAtual(DBGrid1);
    // No current row and a row with an empty code both end up as an empty string, so a single test
    // below covers them.
    const QString codigo = q ? q->FieldByName(QStringLiteral("CODIGO")).AsString() : QString();
    // Tells BitBtn8Click that the page was reached from the list, so that Retornar shows TabSheet1
    // again and keeps the window open.
    ModoConsulta = 1;
    if (codigo.isEmpty()) {
        ui::ShowMessage(editanotaent::kTabelaVazia);
        return;
    }
    Tdmarquivos& dm = Dm();
    Liga(DBGridConsulta, dm.CsNotasEntTodosDados(codigo), kLarguraConsulta);
    fb::Query* c = DBGridConsulta->DataSet();
    c->First();
    if (c->Eof()) {
        // Deleted since the list was loaded.
        ui::ShowMessage(QStringLiteral("nenhum registro selecionado"));
        // The page has not been switched yet, so the user stays on the list.
        dm.LiberaGrade(DBGridConsulta);
        return;
    }
    PreencheCabecalhoConsulta(*this, *c);
    Liga(DBGridConsItens, dm.AuditCsItensEnt(codigo, QString()), kLarguraConsulta);
    Liga(DBGridConsFaturas, dm.Aud_CsFaturasNota(codigo), kLarguraConsulta);
    Liga(DBGridConsDupls, dm.Aud_CsDuplsNota(codigo), kLarguraConsulta);
    Liga(DBGridConsAVista, dm.AudNotasEntPgtos(codigo, QString()), kLarguraConsulta);
    // The inner tabs may have been left on another page by the previous note; each opening starts
    // on the products.
    PageControlTab4->setActivePageIndex(0);
    MostraPagina(TabSheet4);
}

void TFrEditaNotaEnt::BitBtn8Click() {
    Tdmarquivos& dm = Dm();
    // The five grids are released before the page or the window goes away. The header boxes keep
    // their text, which the next successful load overwrites.
    for (ui::DBGrid* g : {DBGridConsItens, DBGridConsDupls, DBGridConsulta, DBGridConsFaturas, DBGridConsAVista})
        dm.LiberaGrade(g);
    if (ModoConsulta == 1)
        MostraPagina(TabSheet1);
    else
        done(QDialog::Rejected);
}

// Works from the header box, so it refers to the note that PreencheCabecalhoConsulta last put
// there.
void TFrEditaNotaEnt::Button15Click() { Dm().ExibeArqXmlNfePelaChave(ConsChave->text()); }

// Needs DBGridConsulta still linked: the origin code has no header box and is read from the grid's
// row.
void TFrEditaNotaEnt::Button24Click() {
    // The row of the note shown: its key and the imported note it came from.
    MostraNotaImportada(ConsChave->text(), Campo(DBGridConsulta, "CODIGO_REG_ORIG"));
}
