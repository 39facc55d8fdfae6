// Tabs 5_12 and 5_13 of the audit register window's company MVA tables: the
// NCM rows of one item (AUD_1031MVA_IT_NCM) and its CEST rows
// (AUD_1032MVA_IT_CEST). An NCM or a CEST is stored as typed; every change
// is checked before its statement and written by itself.

#include "registers/TFrCadastros.h"
#include "registers/TFrCadastrosMvaComum.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "records/TInfMva.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using registros::ErroCadastro;
using namespace Geralbrevanton;

namespace {

// Turns a null module pointer into an ErroCadastro before any caller dereferences it.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(QLatin1String(nome));
    // In a QDialog, Enter would click an auto-default button. With that off, Enter in
    // EditNcmItemMva adds the row once, through its own returnPressed connection.
    b->setAutoDefault(false);
    return b;
}

// Adds one caption and value pair on the given grid row and returns the still empty value label,
// which the caller keeps to fill when an item is opened.
QLabel* Valor(QWidget* pai, QGridLayout* l, int linha, const char* legenda, const QString& nome) {
    l->addWidget(new QLabel(QString::fromUtf8(legenda), pai), linha, 0);
    auto* r = new QLabel(pai);
    r->setObjectName(nome);
    l->addWidget(r, linha, 1);
    return r;
}

// qint64 is long long while int64_t is plain long on some platforms, so the cast fixes the exact
// type handed to Storage.
fb::Value Inteiro(qint64 n) { return fb::Value(fb::Value::Storage(int64_t(n))); }

// The code typed for a row: required, at most the column's 20 characters.
fb::Value Codigo(const char* coluna, const QString& texto) {
    // The code stays text all the way to the statement, so one typed as 01012100 keeps its leading
    // zero.
    return fb::Value(fb::Value::Storage(cadastrosmva::CodigoDigitado(coluna, texto)));
}

// The CODIGO of the grid's current row; refused without one.
qint64 LinhaAtual(const QString& c) {
    // Callers pass what CodigoAtual gives for the grid, and an empty text there stands for no
    // current row. Refusing it here keeps an UPDATE or DELETE from running without a key.
    if (c.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    return c.toLongLong();
}

// Runs one changing statement. The values bind to the ? marks by position, so their order must
// follow the SQL: the NCM update passes the new code first and the row key second.
void Executa(const QString& sql, const std::vector<fb::Value>& valores) {
    Tdmarquivos& dm = Modulo();
    // Both pointers are dereferenced just below, so a closed database has to be refused first.
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    // The command is built on this transaction, which therefore has to be running already.
    dm.tr()->EnsureStarted();
    fb::BoundCommand c(*dm.db(), *dm.tr(), sql);
    dm.Unidade([&] { c.Execute(valores); });
}

// Reopens a grid's list and comes back to the same row and column.
void Reabre(ui::DBGrid* g, const std::function<void()>& abre) {
    // Column and key are read before abre runs, because abre binds a new list to the grid and
    // moves to its first row, after which the old place can no longer be found.
    const int coluna = g->SelectedIndex();
    QString chave;
    if (fb::Query* q = g->dataSource() ? g->DataSet() : nullptr; q && q->Active() && !q->IsEmpty())
        chave = std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
    abre();
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    // Without a key from before, or with an empty new list, there is nothing to look for and the
    // cursor stays where abre left it.
    if (q && q->Active() && !q->IsEmpty() && !chave.isEmpty()) q->Locate(QStringLiteral("CODIGO"), QVariant(chave));
    g->setSelectedIndex(coluna);
}

}  // namespace

// Builds both tabs, stores their controls in members and adds the pages to PageControlTab5. The
// opening methods fill these labels and grids without testing them for null, so this must run
// before any of them.
void TFrCadastros::MontaNcmsItemMva() {
    ui::PageControl* pc5 = Controle(QStringLiteral("PageControlTab5"));
    // Tab 5_12: the NCM rows of one item.
    TabSheet5_12 = new QWidget;
    TabSheet5_12->setObjectName(QStringLiteral("TabSheet5_12"));
    auto* l = new QVBoxLayout(TabSheet5_12);
    auto* titulo = new QLabel(QString::fromUtf8("NCM´s DO ÍTEM ATUALMENTE SELECIONADO"), TabSheet5_12);
    l->addWidget(titulo);
    auto* item = new QGroupBox(QString::fromUtf8(" DADOS DO ÍTEM SELECIONADO "), TabSheet5_12);
    auto* li = new QGridLayout(item);
    const char* const legendas[4] = {"GRUPO", "SUB GRUPO", "ITEM", "ITEM DO ANEXO"};
    // The index is shared with AbreNcmsItemMva, which writes group, subgroup, item and annex item
    // into positions 0 to 3. The object names count from 1, so position 0 is LabelItemNcms1.
    // Reordering the captions means reordering those writes too.
    for (int i = 0; i < 4; ++i)
        DadosItemNcms[i] = Valor(item, li, i, legendas[i], QStringLiteral("LabelItemNcms%1").arg(i + 1));
    l->addWidget(item);
    VigenciaItemNcms = new QLabel(TabSheet5_12);
    VigenciaItemNcms->setObjectName(QStringLiteral("LabelVigenciaItemNcms"));
    l->addWidget(VigenciaItemNcms);
    // CaixaVigencia also fills the VigenciaConsultadaNcms array with its new labels, which
    // MostraVigencia needs at each opening of the tab.
    l->addWidget(
        cadastrosmva::CaixaVigencia(TabSheet5_12, VigenciaConsultadaNcms, QStringLiteral("LabelVigenciaNcms")));
    auto* adiciona = new QGroupBox(QStringLiteral("Adiciona NCM "), TabSheet5_12);
    auto* la = new QHBoxLayout(adiciona);
    EditNcmItemMva = new QLineEdit(adiciona);
    EditNcmItemMva->setObjectName(QStringLiteral("EditNcmItemMva"));
    la->addWidget(EditNcmItemMva, 1);
    QPushButton* b228 = Botao(adiciona, "Button228", QStringLiteral("&Adiciona"));
    QPushButton* b229 = Botao(adiciona, "Button229", QStringLiteral("Altera"));
    QPushButton* b230 = Botao(adiciona, "Button230", QStringLiteral("Apaga"));
    QPushButton* b236 = Botao(adiciona, "Button236", QStringLiteral("Consulta NCM"));
    for (QPushButton* b : {b228, b229, b230, b236}) la->addWidget(b);
    l->addWidget(adiciona);
    QPushButton* b159 = Botao(TabSheet5_12, "BitBtn159", QStringLiteral("&Retornar"));
    l->addWidget(b159, 0, Qt::AlignLeft);
    DBGrid86 = new ui::DBGrid(TabSheet5_12);
    DBGrid86->setObjectName(QStringLiteral("DBGrid86"));
    l->addWidget(DBGrid86, 1);
    pc5->addPage(TabSheet5_12, QStringLiteral("TabSheet5_12"));

    // Tab 5_13: the CEST rows of one item.
    TabSheet5_13 = new QWidget;
    TabSheet5_13->setObjectName(QStringLiteral("TabSheet5_13"));
    auto* l13 = new QVBoxLayout(TabSheet5_13);
    l13->addWidget(new QLabel(QString::fromUtf8("Adiciona CEST ao Ítem do MVA atual"), TabSheet5_13));
    // Pairs the address of each label member with its object name, so one loop can create, assign
    // and place them. They stand from top to bottom as validity, group, subgroup and item, the
    // order in which AbreCestsItemMva writes them.
    for (auto [membro, nome] : {std::pair{&Label516, "Label516"}, std::pair{&Label517, "Label517"},
                                std::pair{&Label518, "Label518"}, std::pair{&Label519, "Label519"}}) {
        *membro = new QLabel(TabSheet5_13);
        (*membro)->setObjectName(QLatin1String(nome));
        l13->addWidget(*membro);
    }
    auto* cest = new QGroupBox(QString::fromUtf8(" Adiciona CEST ao Ítem do MVA atual "), TabSheet5_13);
    auto* lc = new QHBoxLayout(cest);
    EditCestItemMva = new QLineEdit(cest);
    EditCestItemMva->setObjectName(QStringLiteral("EditCestItemMva"));
    lc->addWidget(EditCestItemMva, 1);
    QPushButton* b281 = Botao(cest, "ButtonAdicionaCestMva", QStringLiteral("&Adiciona"));
    QPushButton* b282 = Botao(cest, "ButtonAlteraCestMva", QStringLiteral("Altera"));
    QPushButton* b283 = Botao(cest, "ButtonApagaCestMva", QStringLiteral("Apaga"));
    for (QPushButton* b : {b281, b282, b283}) lc->addWidget(b);
    l13->addWidget(cest);
    QPushButton* b172 = Botao(TabSheet5_13, "BitBtn172", QStringLiteral("&Retornar"));
    l13->addWidget(b172, 0, Qt::AlignLeft);
    DBGrid93 = new ui::DBGrid(TabSheet5_13);
    DBGrid93->setObjectName(QStringLiteral("DBGrid93"));
    l13->addWidget(DBGrid93, 1);
    pc5->addPage(TabSheet5_13, QStringLiteral("TabSheet5_13"));

    // One table wires the buttons of both tabs; a button added above does nothing until it has an
    // entry here.
    const std::pair<QPushButton*, void (TFrCadastros::*)()> acoes[] = {
        {b228, &TFrCadastros::Button228Click}, {b229, &TFrCadastros::Button229Click},
        {b230, &TFrCadastros::Button230Click}, {b236, &TFrCadastros::Button236Click},
        {b159, &TFrCadastros::BitBtn159Click}, {b281, &TFrCadastros::AdicionaCestItemMva},
        {b282, &TFrCadastros::AlteraCestItemMva}, {b283, &TFrCadastros::ApagaCestItemMva},
        {b172, &TFrCadastros::BitBtn172Click}};
    for (const auto& [b, acao] : acoes) {
        // A plain copy of the member pointer, since a structured binding cannot be captured
        // portably before C++20. The lambda outlives this local table, so it must hold the value
        // and not a reference.
        const auto a = acao;
        // The handlers refuse bad input by throwing, and an exception must not escape from a Qt
        // slot, so each one runs inside ExecutaTratando.
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    connect(EditNcmItemMva, &QLineEdit::returnPressed, this,
            [this] { registros::ExecutaTratando([this] { Button228Click(); }); });
}

// ---------------------------------------------------------------- tab 5_12

void TFrCadastros::Button233Click() {
    // Opens the item of the current row in DBGrid23 with return mode 1, which makes BitBtn159Click
    // go back to PaginaItensMva.
    const QString item = CodigoAtual(DBGrid23);
    if (item.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    AbreNcmsItemMva(1, item, QString());
}

// Shows one item with its parents and its NCM rows. volta records where Retornar leads (1 or 2,
// see BitBtn159Click), and ordem is handed on to the list's query. The same method serves the
// first opening and every reopening after a change.
void TFrCadastros::AbreNcmsItemMva(int volta, const QString& codItem, const QString& ordem) {
    Tdmarquivos& dm = Modulo();
    // Every level is read before the tab changes.
    const TInfMvaItem_2 item = dm.Aud_ObtemDadosItemMva(codItem);
    // The reading order is fixed, as each level supplies the key of the next: the item gives
    // CODSUBGRUPO, the subgroup CODGRUPO and the group CODVIGENCIA.
    const TInfMvaSubGr subgrupo = dm.Aud_ObtemDadosSubGrMva(item.CODSUBGRUPO);
    const TInfMvaGrupo grupo = dm.Aud_ObtemDadosGrupoMva(subgrupo.CODGRUPO);
    const TInfMvaVigencia vigencia = dm.Aud_ObtemDadosVigenciaMva(grupo.CODVIGENCIA);
    for (QLabel* r : DadosItemNcms) r->clear();
    VigenciaItemNcms->clear();
    // Joins code and description, so code 12 with description PNEUS reads "12 - PNEUS". A level
    // whose ok is false gives an empty text instead of a lone dash.
    const auto nivel = [](bool ok, const QString& codigo, const QString& descricao) {
        return ok ? codigo + QStringLiteral(" - ") + descricao : QString();
    };
    DadosItemNcms[0]->setText(text::TextoParaJanela(nivel(grupo.ok, grupo.CODIGO, grupo.DESCRICAO)));
    DadosItemNcms[1]->setText(text::TextoParaJanela(nivel(subgrupo.ok, subgrupo.CODIGO, subgrupo.DESCRICAO)));
    DadosItemNcms[2]->setText(text::TextoParaJanela(nivel(item.ok, item.CODIGO, item.DESCRICAO)));
    DadosItemNcms[3]->setText(text::TextoParaJanela(item.ok ? item.ITEM_ANEXO1 : QString()));
    VigenciaItemNcms->setText(
        text::TextoParaJanela(nivel(vigencia.ok, QString::number(vigencia.CODIGO), vigencia.DESCRICAO)));
    // Kept for the buttons of the tab: Button228Click inserts under CodigoItemNcms, and
    // ReabreNcmsItemMva passes both values back in here.
    VoltaNcmsItem = volta;
    CodigoItemNcms = codItem;
    // This box follows the current row of DBGrid44, whereas VigenciaItemNcms above comes from the
    // item's own chain of parents.
    cadastrosmva::MostraVigencia(VigenciaConsultadaNcms, DBGrid44);
    // The grid lets go of its former list before the new one is bound to it.
    dm.LiberaGrade(DBGrid86);
    DBGrid86->setDataSource(dm.CsNcmsDoItemMva(codItem, ordem));
    if (fb::Query* q = DBGrid86->DataSet(); q && q->Active()) q->First();
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid86, 150);
    // Every reopening empties the edit as well, so a handler has to read the typed code before it
    // reopens the list.
    EditNcmItemMva->clear();
    // The tab lies two levels deep: the outer control must show TabSheet5 for the inner choice to
    // be visible.
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_12);
}

// Passes the stored return mode on, so a change to the rows does not alter where Retornar leads.
// CodigoItemNcms goes in by reference and is assigned to itself there, which QString allows.
void TFrCadastros::ReabreNcmsItemMva(const QString& ordem) {
    Reabre(DBGrid86, [&] { AbreNcmsItemMva(VoltaNcmsItem, CodigoItemNcms, ordem); });
}

void TFrCadastros::Button228Click() {
    // Checked before PegaGenProcedure is called, so a refused code uses up no key.
    const fb::Value ncm = Codigo("NCM", EditNcmItemMva->text());
    Tdmarquivos& dm = Modulo();
    Executa(QStringLiteral("INSERT INTO ") + AUD_1031MVA_IT_NCM + QStringLiteral(" ( CODIGO, CODITEM, NCM ) VALUES (?, ?, ?)"),
            {Inteiro(dm.PegaGenProcedure(AUD_1031MVA_IT_NCM)), Inteiro(CodigoItemNcms.toLongLong()), ncm});
    // Reabre looks for the row that was current before the insert, not for the one just added.
    ReabreNcmsItemMva(QString());
    // Reopening has cleared the edit, so with the focus back the next code can be typed at once.
    EditNcmItemMva->setFocus();
}

void TFrCadastros::Button229Click() {
    // The row is checked before the code, so with neither present the message is the one about the
    // missing row. Both checks come before the statement.
    const qint64 linha = LinhaAtual(CodigoAtual(DBGrid86));
    const fb::Value ncm = Codigo("NCM", EditNcmItemMva->text());
    Executa(QStringLiteral("UPDATE ") + AUD_1031MVA_IT_NCM + QStringLiteral(" SET NCM = ? WHERE CODIGO = ?"),
            {ncm, Inteiro(linha)});
    ReabreNcmsItemMva(QString());
}

void TFrCadastros::Button230Click() {
    const qint64 linha = LinhaAtual(CodigoAtual(DBGrid86));
    Executa(QStringLiteral("DELETE FROM ") + AUD_1031MVA_IT_NCM + QStringLiteral(" WHERE CODIGO = ?"), {Inteiro(linha)});
    // The deleted key no longer turns up in the new list, so the search by CODIGO cannot bring
    // that row back.
    ReabreNcmsItemMva(QString());
}

void TFrCadastros::Button236Click() { cadastrosmva::ConsultaNcm(DBGrid86); }

// Releases the list and goes back to where the tab was opened from, as recorded by
// AbreNcmsItemMva.
void TFrCadastros::BitBtn159Click() {
    Modulo().LiberaGrade(DBGrid86);
    ui::PageControl* pc5 = Controle(QStringLiteral("PageControlTab5"));
    switch (VoltaNcmsItem) {
    case 1:
        MostraPagina(PaginaItensMva);
        return;
    case 2:
        pc5->setActivePage(TabSheet5_9);
        // The inner control needs setting as well, since it may have been left on the subitems
        // page.
        Controle(QStringLiteral("PageControlTab5_9"))->setActivePage(TabSheet5_9_1);
        return;
    default:
        // Any other mode is raised with its number, so a new opener must get its own case: mode 3
        // would end the message with "(3)".
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn159Click: variável VoltaNcmsItem não previsto (") +
                           QString::number(VoltaNcmsItem) + QLatin1Char(')'));
    }
}

// ---------------------------------------------------------------- tab 5_13

void TFrCadastros::Button280Click() {
    const QString item = CodigoAtual(DBGrid23);
    if (item.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    // The titles must be loaded before the tab opens, because AbreCestsItemMva copies them from
    // TitulosMva into its labels without reading the parent levels itself.
    TitulosMva.CarregaTituloItem(*PaginaItensMva->Dados());
    AbreCestsItemMva(1, item, QString());
}

// Lists the CEST rows of one item and remembers the item for later inserts and reopenings. The
// four titles come from TitulosMva as last loaded, so reopening after a change shows the same
// ones.
void TFrCadastros::AbreCestsItemMva(int, const QString& codItem, const QString& ordem) {
    Tdmarquivos& dm = Modulo();
    CodigoItemCests = codItem;
    dm.LiberaGrade(DBGrid93);
    // The lambda supplies only the SELECT and WHERE lines. The requested order and the default by
    // CODIGO are separate arguments, so no ORDER BY belongs in the lambda.
    DBGrid93->setDataSource(dm.Consulta(
        consulta::OperacaoM(QStringLiteral("erro rotina TFrCadastros::AbreCestsItemMva: ")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AUD_1032MVA_IT_CEST;
            l << QStringLiteral("WHERE CODITEM = ") + consulta::InteiroSql(codItem);
        },
        ordem, QStringLiteral("ORDER BY CODIGO")));
    if (fb::Query* q = DBGrid93->DataSet(); q && q->Active()) q->First();
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid93, 150);
    Label516->setText(text::TextoParaJanela(TitulosMva.TituloVigencia));
    Label517->setText(text::TextoParaJanela(TitulosMva.TituloGrupo));
    Label518->setText(text::TextoParaJanela(TitulosMva.TituloSubgrupo));
    Label519->setText(text::TextoParaJanela(TitulosMva.TituloItem));
    EditCestItemMva->clear();
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_13);
}

void TFrCadastros::AdicionaCestItemMva() {
    // Same sequence as for an NCM: check the code, take a key, insert, reopen. The check comes
    // first, so a refused code takes no key.
    const fb::Value cest = Codigo("CEST", EditCestItemMva->text());
    Tdmarquivos& dm = Modulo();
    Executa(QStringLiteral("INSERT INTO ") + AUD_1032MVA_IT_CEST + QStringLiteral(" ( CODIGO, CODITEM, CEST ) VALUES (?, ?, ?)"),
            {Inteiro(dm.PegaGenProcedure(AUD_1032MVA_IT_CEST)), Inteiro(CodigoItemCests.toLongLong()), cest});
    // Copies of the titles are not reloaded here; only the list is read again, for the item kept
    // in CodigoItemCests.
    Reabre(DBGrid93, [this] { AbreCestsItemMva(1, CodigoItemCests, QString()); });
}

void TFrCadastros::AlteraCestItemMva() {
    // The key is taken from the grid before the statement runs, as the reopening afterwards
    // replaces the list it came from.
    const qint64 linha = LinhaAtual(CodigoAtual(DBGrid93));
    const fb::Value cest = Codigo("CEST", EditCestItemMva->text());
    Executa(QStringLiteral("UPDATE ") + AUD_1032MVA_IT_CEST + QStringLiteral(" SET CEST = ? WHERE CODIGO = ?"),
            {cest, Inteiro(linha)});
    Reabre(DBGrid93, [this] { AbreCestsItemMva(1, CodigoItemCests, QString()); });
}

void TFrCadastros::ApagaCestItemMva() {
    // LinhaAtual throws when no row is current, so nothing is deleted and the list is not
    // reopened.
    const qint64 linha = LinhaAtual(CodigoAtual(DBGrid93));
    Executa(QStringLiteral("DELETE FROM ") + AUD_1032MVA_IT_CEST + QStringLiteral(" WHERE CODIGO = ?"), {Inteiro(linha)});
    Reabre(DBGrid93, [this] { AbreCestsItemMva(1, CodigoItemCests, QString()); });
}

// Goes back to the items page in every case; unlike tab 5_12, this one stores no return mode.
void TFrCadastros::BitBtn172Click() {
    Modulo().LiberaGrade(DBGrid93);
    MostraPagina(PaginaItensMva);
}
