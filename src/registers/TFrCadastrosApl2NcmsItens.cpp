// The NCM rows of every item of one MVA vigency (page 5_19 of the second
// application register window): a register with its question over
// AA0145MVA_IT_NCM, three quick operations on the current row's item, the
// item and REUNE_NCM pickers of the application query window and three
// look-ups into the NCM tables. The NCM is stored as typed; the item code
// of a row must name an MVA item, or the row would hang under nothing.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "fb/Query.h"
#include "records/TInfNcm.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace cadastrosapl2;
using T = TFrCadastrosApl2;

namespace {

// Both the register definition and the UPDATE written out in Button98Click take the table name
// from here, so the two ways of changing a row cannot drift apart.
const char* const kItNcm = "AA0145MVA_IT_NCM";

// Reads one field of the grid's current row as text. A null grid, a grid without a data source, a
// closed query and an empty list all give an empty string, so callers test isEmpty() instead of
// checking the query themselves. A NULL or blank field can look the same to them as no row at all.
QString CampoDaLinha(ui::DBGrid* g, const char* campo) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(campo)).AsString();
}

// Builds a titled box of caption and value pairs and hands the value labels back through rotulos.
// The array must have room for as many pointers as there are captions, since nothing here checks
// its size. Object names count from 1 while the array counts from 0: rotulos[0] of
// "LabelItemItNcm" is named LabelItemItNcm1. The labels belong to the box, and the box to pai, so
// Qt deletes them together.
QGroupBox* Caixa(QWidget* pai, const QString& titulo, const QStringList& legendas, QLabel** rotulos,
                 const QString& prefixo) {
    auto* g = new QGroupBox(titulo, pai);
    auto* grade = new QGridLayout(g);
    for (int i = 0; i < legendas.size(); ++i) {
        grade->addWidget(new QLabel(legendas[i], g), i, 0);
        rotulos[i] = new QLabel(g);
        rotulos[i]->setObjectName(prefixo + QString::number(i + 1));
        grade->addWidget(rotulos[i], i, 1);
    }
    return g;
}

void MostraItem(T& w, const TInfMvaItem_2& item) {
    w.ItemItNcm[0]->setText(text::TextoParaJanela(item.CODIGO));
    w.ItemItNcm[1]->setText(text::TextoParaJanela(item.CODSUBGRUPO));
    w.ItemItNcm[2]->setText(text::TextoParaJanela(item.DESCRICAO));
    // The fourth label joins two fields, so an item of "12" with NCM "8708" reads "12  / (8708)".
    // The Ok() test keeps an item that was not found from showing an empty pair of brackets.
    w.ItemItNcm[3]->setText(text::TextoParaJanela(
        item.Ok() ? item.ITEM_ANEXO1 + QStringLiteral("  / (") + item.NCM_ANEXO1 + QLatin1Char(')') : QString()));
}

}  // namespace

// Builds the page once and wires it. PageControlTab5 and PaginaMvaVigencia must already exist,
// because the page is added to the first and its opening button, Button96, goes into the bar of
// the second.
void TFrCadastrosApl2::MontaPaginaNcmsItens() {
    TabSheet5_19 = new QWidget;
    TabSheet5_19->setObjectName(QStringLiteral("TabSheet5_19"));
    auto* l = new QVBoxLayout(TabSheet5_19);
    PageControlTab5->addPage(TabSheet5_19, QStringLiteral("TabSheet5_19"));
    l->addWidget(Caixa(TabSheet5_19, QStringLiteral(" DADOS DA VIGÊNCIA CONSULTADA "),
                       {QStringLiteral("CÓDIGO:"), QStringLiteral("DESCRIÇÃO:"), QStringLiteral("DATA INICIAL:"),
                        QStringLiteral("DATA FINAL:")},
                       VigenciaItNcm, QStringLiteral("LabelVigenciaItNcm")));

    Definicao d = Registro("EDITA NCMs dos ÍTENS DE MVA", kItNcm,
                           {Col("CODITEM", "CÓDIGO DO ÍTEM:", Literal::Inteiro), Col("NCM", "NCM:", Literal::Texto),
                            Col("ITEM_ANEXO1", "ÍTEM DO ANEXO 1:", Literal::Texto),
                            Col("CONTROLE", "CONTROLE:", Literal::Inteiro)},
                           "NCM");
    // Index 2 is ITEM_ANEXO1 in the column list just above, so a column inserted before it would
    // move this setting to the wrong one. The grid knows the field by this longer name, while the
    // table's column keeps the short one.
    d.colunas[2].campoGrade = QStringLiteral("ITEM_ANEXO1_EM_NCM_ITEM");
    d.rotuloChave = QStringLiteral("Codigo");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.rotuloDesiste = QStringLiteral("Desiste");
    d.rotulosDesiste = {QString(), QString(), QString(), QStringLiteral("Volta")};
    d.larguraMaxima = 200;
    // The names are matched by position. The click handlers further down show the roles: BitBtn53
    // returns, Button103 to Button106 start operations 1 to 4, BitBtn54 saves and BitBtn55 gives
    // up.
    NomesDosControles(d, "TabSheet5_19",
                      "DBGrid25 BitBtn53 Button103 Button104 Button105 Button106 GroupBoxMvaItNcm BitBtn54 BitBtn55");
    TextosDeErro(d, "EditaDados_OpMvaItNcm", "BitBtn54");
    // The list is known by this text, and MostraItNcmsMvaVigencia passes the same text to
    // ExecutaLista. The two must be changed together, or the page and the method would ask for
    // different lists.
    d.consulta = [this](const QString& ordem) { return ConsultaDaLista(QStringLiteral("MostraItNcmsMvaVigencia"), ordem); };
    auto* p = new CadastroPagina(d, TabSheet5_19);
    l->addWidget(p, 1);
    // There are five names for four columns: the first stands for the key's edit and the others
    // follow the order of the column list, apart from nothing being checked here. Reordering the
    // columns means reordering these names too.
    NomeiaEdits(p, {QStringLiteral("EditCodItNcm"), QStringLiteral("EditItemItNcm"), QStringLiteral("EditNcmItNcm"),
                    QStringLiteral("EditAnexoItNcm"), QStringLiteral("EditControleItNcm")});
    // Retornar is the page's own.
    p->Pai = PaginaMvaVigencia;
    // Both hooks put the same question to the module about the row's code, so the two answers
    // follow one rule. A different test for one of them would need the other looked at as well.
    p->MotivoNaoExcluirAoAbrir = [](const QString& c) { return Modulo().MotivoNaoExcluirMvaItNcm(c); };
    p->MotivoNaoExcluir = [](const QString& c) { return Modulo().MotivoNaoExcluirMvaItNcm(c); };
    // Copied out because d is local to this method, while the check below runs long after the
    // method has returned.
    const QString rotulo = d.colunas[0].rotulo;
    // RecusaPai gives the reason for refusing the item code, or an empty text when it is accepted.
    // A refusal leaves by exception, so this check never returns false. It reads the edit at the
    // time of the call, and so covers a code typed by hand as well as one put there by Button102.
    // The raw pointer p is fine to hold because the page itself stores the lambda.
    p->Consistencia = [p, rotulo] {
        const QString recusa = RecusaPai("AA0143MVA_ITENS", rotulo, p->Edit(QStringLiteral("CODITEM"))->text());
        if (!recusa.isEmpty()) throw registros::ErroCadastro(recusa);
        return true;
    };
    // The item with its group and subgroup beside the panel.
    {
        auto* h = new QHBoxLayout;
        h->addWidget(Caixa(p->Painel, QStringLiteral(" DADOS DO ÍTEM DE MVA SELECIONADO "),
                           {QStringLiteral("CODIGO:"), QStringLiteral("CODSUBGRUPO:"), QStringLiteral("DESCRICAO:"),
                            QStringLiteral("ITEM_ANEXO1:")},
                           ItemItNcm, QStringLiteral("LabelItemItNcm")));
        h->addWidget(Caixa(p->Painel, QStringLiteral(" DADOS DO GRUPO "),
                           {QStringLiteral("CÓDIGO:"), QStringLiteral("DESCRIÇÃO:")}, GrupoItNcm,
                           QStringLiteral("LabelGrupoItNcm")));
        h->addWidget(Caixa(p->Painel, QStringLiteral(" DADOS DO SUB-GRUPO "),
                           {QStringLiteral("CÓDIGO:"), QStringLiteral("DESCRIÇÃO:")}, SubGrupoItNcm,
                           QStringLiteral("LabelSubGrupoItNcm")));
        p->AreaExtra->addLayout(h);
        Button102 = Botao(p->Painel, "Button102", QStringLiteral("<<<"));
        Button109 = Botao(p->Painel, "Button109", QStringLiteral("<<<"));
        p->AreaExtra->addWidget(Button102);
        p->AreaExtra->addWidget(Button109);
    }
    // Fills the three boxes to match the operation being opened. DBGrid25 is read when the hook
    // runs, not when it is created, which is why it may be assigned further down; no operation may
    // start before that.
    p->DepoisDePreencher = [this](int op) {
        // Operation 1 does not start from the current row's item, so whatever an earlier operation
        // left in the boxes is wiped. The other operations go on to show that item.
        if (op == 1) {
            for (QLabel* r : ItemItNcm) r->clear();
            for (QLabel* r : GrupoItNcm) r->clear();
            for (QLabel* r : SubGrupoItNcm) r->clear();
            return;
        }
        // One look-up by item code brings the item, its group and its subgroup, so the three boxes
        // come from the same reading.
        const TInfMva_2 mva = Modulo().ObtemDadosMvaApl_2(CampoDaLinha(DBGrid25, "CODITEM"));
        MostraItem(*this, mva.Item2);
        GrupoItNcm[0]->setText(text::TextoParaJanela(mva.Grupo.CODIGO));
        GrupoItNcm[1]->setText(text::TextoParaJanela(mva.Grupo.DESCRICAO));
        SubGrupoItNcm[0]->setText(text::TextoParaJanela(mva.SubGrupo.CODIGO));
        SubGrupoItNcm[1]->setText(text::TextoParaJanela(mva.SubGrupo.DESCRICAO));
    };
    // Handlers are run through ExecutaTratando because several of them report a refusal by
    // throwing, and Qt does not support exceptions that pass out of a slot.
    connect(p, &CadastroPagina::retorna, this, [this] { registros::ExecutaTratando([this] { BitBtn53Click(); }); });
    connect(p->Grade, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid25TitleClick(c); }); });
    PaginaMvaItNcm = p;
    DBGrid25 = p->Grade;

    // The quick operations and the look-ups.
    auto* rapido = new QGroupBox(QStringLiteral(" Adiciona NCM ao Ítem Atual  "), p);
    auto* hr = new QHBoxLayout(rapido);
    EditNcmRapido = new QLineEdit(rapido);
    EditNcmRapido->setObjectName(QStringLiteral("EditNcmRapido"));
    hr->addWidget(EditNcmRapido);
    QPushButton* b97 = Botao(rapido, "Button97", QStringLiteral("&Adiciona"));
    QPushButton* b98 = Botao(rapido, "Button98", QStringLiteral("Altera"));
    QPushButton* b99 = Botao(rapido, "Button99", QStringLiteral("Apaga"));
    for (QPushButton* b : {b97, b98, b99}) hr->addWidget(b);
    p->BarraBotoes->insertWidget(0, rapido);
    QPushButton* b107 = Botao(p, "Button107", QStringLiteral("Ver NCM da linha abaixo"));
    QPushButton* b108 = Botao(p, "Button108", QStringLiteral("Consulta NCMs"));
    QPushButton* b110 = Botao(p, "Button110", QStringLiteral("Consulta REUNE_NCM"));
    // The position is worked out again for each button, which puts it just before the bar's last
    // entry and keeps the order of the list. With 6 entries in the bar the three go in at 5, 6 and
    // 7, and the former last one stays last.
    for (QPushButton* b : {b107, b108, b110}) p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);

    Button96 = Botao(PaginaMvaVigencia, "Button96", QStringLiteral("Edita NCMs dos Ítens"));
    PaginaMvaVigencia->BarraBotoes->insertWidget(PaginaMvaVigencia->BarraBotoes->count() - 1, Button96);

    const std::pair<QPushButton*, void (T::*)()> acoes[] = {
        {b97, &T::Button97Click},       {b98, &T::Button98Click},       {b99, &T::Button99Click},
        {b107, &T::Button107Click},     {b108, &T::Button108Click},     {b110, &T::Button110Click},
        {Button102, &T::Button102Click}, {Button109, &T::Button109Click}, {Button96, &T::Button96Click}};
    for (const auto& [b, acao] : acoes) {
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy.
        // Capturing it by value also matters because the acoes array is gone by the time a button
        // is clicked.
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
}

// Runs the list in the given order, then copies the vigency's heading from the current row of
// DBGrid44. The heading comes from that other grid, so it is filled even when the vigency has no
// NCM rows, and goes blank if DBGrid44 has no current row.
void TFrCadastrosApl2::MostraItNcmsMvaVigencia(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraItNcmsMvaVigencia"), ordem);
    const char* campos[4] = {"CODIGO", "DESCRICAO", "DATA_INICIO", "DATA_FIM"};
    for (int i = 0; i < 4; ++i) VigenciaItNcm[i]->setText(text::TextoParaJanela(CampoDaLinha(DBGrid44, campos[i])));
}

// The selection is tested before the list is run, so without a vigency the user stays where he was
// and gets the message.
void TFrCadastrosApl2::Button96Click() {
    if (CampoDaLinha(DBGrid44, "CODIGO").isEmpty())
        throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    MostraItNcmsMvaVigencia(QString());
}

void TFrCadastrosApl2::Button103Click() { PaginaMvaItNcm->Operacao(1); }
void TFrCadastrosApl2::Button104Click() { PaginaMvaItNcm->Operacao(2); }
void TFrCadastrosApl2::Button105Click() { PaginaMvaItNcm->Operacao(3); }
void TFrCadastrosApl2::Button106Click() { PaginaMvaItNcm->Operacao(4); }
void TFrCadastrosApl2::BitBtn54Click() { PaginaMvaItNcm->Salva(); }
void TFrCadastrosApl2::BitBtn55Click() { PaginaMvaItNcm->Desiste(); }
void TFrCadastrosApl2::EditaDados_OpMvaItNcm() { PaginaMvaItNcm->EditaDados(); }
bool TFrCadastrosApl2::ConsisteDados_OpMvaItNcm() { return PaginaMvaItNcm->Consistencia(); }

// The page is released before the tab changes. Coming back goes through Button96Click, which runs
// the list anew.
void TFrCadastrosApl2::BitBtn53Click() {
    PaginaMvaItNcm->Libera();
    PageControlTab5->setActivePage(TabSheet5_1);
}

// A title click uses the column's field name as the order and takes the same path as opening the
// page, so the heading labels are refreshed too.
void TFrCadastrosApl2::DBGrid25TitleClick(int c) { MostraItNcmsMvaVigencia(DBGrid25->Column(c).FieldName()); }

// Picks an item among those of the current vigency. The picker answers 0 when nothing was chosen,
// and then both the edit and the labels keep their contents. Otherwise the code goes into the
// panel's edit and the item box is redrawn to match; nothing is stored until the panel is saved.
void TFrCadastrosApl2::Button102Click() {
    const int item = FrConsultaAplJanela().SelecionaItemMvaVigencia(CampoDaLinha(DBGrid44, "CODIGO"));
    if (item == 0) return;
    PaginaMvaItNcm->Edit(QStringLiteral("CODITEM"))->setText(QString::number(item));
    MostraItem(*this, Modulo().ObtemDadosMvaApl_2(QString::number(item)).Item2);
}

void TFrCadastrosApl2::Button109Click() {
    const TInfRegReuneNcm ncm = FrConsultaAplJanela().SelecionaReuneNcm(QString());
    if (ncm.Ok()) PaginaMvaItNcm->Edit(QStringLiteral("NCM"))->setText(text::TextoParaJanela(ncm.COD_NCM));
}

// The new row hangs under the item of the grid's current row, not under anything shown in the edit
// panel. The list is run again only when the module reports success.
void TFrCadastrosApl2::Button97Click() {
    if (Modulo().AdicionaNcmItemMva(CampoDaLinha(DBGrid25, "CODITEM"), EditNcmRapido->text()))
        MostraItNcmsMvaVigencia(QString());
}

// Changes the NCM of the current row without opening the panel. Both tests come before the
// question, so the user is never asked to confirm a command that lacks a row or a value. The
// command is kept as lines: joined for the question, then sent as the same list, so what is
// confirmed is what runs.
void TFrCadastrosApl2::Button98Click() {
    const QString codigo = CampoDaLinha(DBGrid25, "CODIGO");
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("sem registro para alterar"));
        return;
    }
    // The trimmed copy serves only to detect a blank edit; the command below is given the text as
    // it was typed.
    if (Rotinasgerais::Trim(EditNcmRapido->text()).isEmpty()) {
        ui::dialogs().Message(QStringLiteral("informe o novo ncm para alteração"));
        return;
    }
    const QStringList comando{QStringLiteral("UPDATE ") + QLatin1String(kItNcm),
                              QStringLiteral(" SET NCM = ") + Rotinasgerais::TrataStringFirebird(EditNcmRapido->text()),
                              QStringLiteral(" WHERE CODIGO = ") + QString::number(codigo.toLongLong())};
    if (!Rotinasgerais::Pergunta(comando.join(QLatin1Char('\n')))) return;
    Modulo().EnviaComandoDb(comando);
    AtualizaItNcmsMvaVigencia(QString());
}

// The row is identified by its code, with its NCM passed along. A false answer from the module
// leaves the list as it stands.
void TFrCadastrosApl2::Button99Click() {
    if (Modulo().ExcluiNcmItemMva(CampoDaLinha(DBGrid25, "CODIGO"), CampoDaLinha(DBGrid25, "NCM")))
        AtualizaItNcmsMvaVigencia(QString());
}

void TFrCadastrosApl2::Button107Click() { Modulo().ObtemNcmCodigo(CampoDaLinha(DBGrid25, "NCM")); }

// A pure look-up: the structure is shown only if an NCM was located, and neither the current row
// nor the edits are touched.
void TFrCadastrosApl2::Button108Click() {
    const TInfNcm ncm = FrConsultaAplJanela().SelecionaNcm();
    if (ncm.Localizado()) ncm.ExibeEstrutura();
}

// Opens the same picker as Button109Click, but displays the chosen record instead of copying its
// code into the panel.
void TFrCadastrosApl2::Button110Click() {
    const TInfRegReuneNcm ncm = FrConsultaAplJanela().SelecionaReuneNcm(QString());
    if (ncm.Ok()) ncm.MostraDados();
}

// ------------------------------------------------ NCM rows of a whole vigency

void TFrCadastrosApl2::MontaPaginaNcmsVigencia() {
    // This page is a bare grid with a search line, built without a CadastroPagina, so it offers no
    // editing. It too needs PageControlTab5 and PaginaMvaVigencia to exist beforehand.
    TabSheet5_10 = new QWidget;
    TabSheet5_10->setObjectName(QStringLiteral("TabSheet5_10"));
    auto* l = new QVBoxLayout(TabSheet5_10);
    PageControlTab5->addPage(TabSheet5_10, QStringLiteral("TabSheet5_10"));
    l->addWidget(Titulo(TabSheet5_10, QStringLiteral("NCM's DA VIGÊNCIA ATUAL")));
    l->addWidget(Caixa(TabSheet5_10, QStringLiteral(" DADOS DA VIGÊNCIA CONSULTADA "),
                       {QStringLiteral("CÓDIGO:"), QStringLiteral("DESCRIÇÃO:"), QStringLiteral("DATA INICIAL:"),
                        QStringLiteral("DATA FINAL:")},
                       VigenciaNcms, QStringLiteral("LabelVigenciaNcms")));
    auto* h = new QHBoxLayout;
    EditLocalizaNcm = new QLineEdit(TabSheet5_10);
    EditLocalizaNcm->setObjectName(QStringLiteral("EditLocalizaNcm"));
    Button126 = Botao(TabSheet5_10, "Button126", QStringLiteral("Localiza"));
    BitBtn11 = Botao(TabSheet5_10, "BitBtn11", QStringLiteral("&Retornar"));
    h->addWidget(BitBtn11);
    h->addWidget(EditLocalizaNcm);
    h->addWidget(Button126);
    h->addStretch(1);
    l->addLayout(h);
    DBGrid7 = new ui::DBGrid(TabSheet5_10);
    DBGrid7->setObjectName(QStringLiteral("DBGrid7"));
    l->addWidget(DBGrid7, 1);

    Button14 = Botao(PaginaMvaVigencia, "Button14", QStringLiteral("&Consulta NCMs (10)"));
    PaginaMvaVigencia->BarraBotoes->insertWidget(PaginaMvaVigencia->BarraBotoes->count() - 1, Button14);
    Button101 = Botao(PaginaMvaVigencia, "Button101", QStringLiteral("&Consulta CESTs"));
    Button101->setEnabled(false);
    PaginaMvaVigencia->BarraBotoes->insertWidget(PaginaMvaVigencia->BarraBotoes->count() - 1, Button101);
    const std::pair<QPushButton*, void (T::*)()> acoes[] = {
        {Button14, &T::Button14Click}, {Button126, &T::Button126Click}, {BitBtn11, &T::BitBtn11Click}};
    for (const auto& [b, acao] : acoes) {
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    connect(DBGrid7, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid7TitleClick(c); }); });
}

// Works like MostraItNcmsMvaVigencia with its own list and its own set of labels; the heading
// again comes from the current row of DBGrid44.
void TFrCadastrosApl2::MostraNcmsMvaVigencia(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraNcmsMvaVigencia"), ordem);
    const char* campos[4] = {"CODIGO", "DESCRICAO", "DATA_INICIO", "DATA_FIM"};
    for (int i = 0; i < 4; ++i) VigenciaNcms[i]->setText(text::TextoParaJanela(CampoDaLinha(DBGrid44, campos[i])));
}

void TFrCadastrosApl2::Button14Click() {
    if (CampoDaLinha(DBGrid44, "CODIGO").isEmpty())
        throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    MostraNcmsMvaVigencia(QString());
}

void TFrCadastrosApl2::DBGrid7TitleClick(int c) { AtualizaNcmsMvaVigencia(DBGrid7->Column(c).FieldName()); }

// The grid is released first, and Button126Click accordingly copes with a grid that has no data
// source or a closed query.
void TFrCadastrosApl2::BitBtn11Click() {
    Modulo().LiberaGrade(DBGrid7);
    PageControlTab5->setActivePage(TabSheet5_1);
}

// Searches the whole list and reports each match in its own message, without stopping at the
// first. Dots and other signs are dropped on both sides, so "8708.10" and "870810" compare equal.
void TFrCadastrosApl2::Button126Click() {
    fb::Query* q = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    // A row's NCM covers every code that begins with its digits.
    const QString procurado = Rotinasgerais::SoDigitos(EditLocalizaNcm->text());
    for (q->First(); !q->Eof(); q->Next()) {
        const QString linha = Rotinasgerais::SoDigitos(std::as_const(*q).FieldByName(QStringLiteral("NCM")).AsString());
        // Cuts the searched code to the length of the row's. Searching 87081000, a row with 8708
        // matches because the first four digits agree, and a row with 8703 does not. When the row
        // is longer than the search, left() returns the whole search text, which then differs, so
        // a more specific row is not reported.
        const QString inicio = procurado.left(linha.size());
        if (inicio == linha)
            ui::dialogs().Message(QStringLiteral("achei (") + inicio + QStringLiteral(") igual a (") + linha +
                                  QStringLiteral(") no registro codigo ") +
                                  std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString());
    }
    // The walk has moved the grid's cursor past the end, so it is put back on the first row, not
    // on the one that was current before. The closing message appears with or without matches.
    q->First();
    ui::dialogs().Message(QStringLiteral("concluída a busca"));
}
