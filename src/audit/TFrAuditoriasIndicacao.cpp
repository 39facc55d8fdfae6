/*
 * Builds the pages on which entry items are marked for tax anticipation and carries the user's
 * decisions into AUD_ENT001_ITENS. A button usually leads to a named entry in operacoes_; Executa
 * checks the typed value, finds the target rows, asks for confirmation, writes through
 * AplicaNasChaves and refreshes through Recarrega. AplicaNasChaves leaves the written columns and
 * keys in two members, and AtualizaEscritas consumes them to patch the main grid in place, falling
 * back on a full reload. The period, filter and order live in the owning window, so both grids
 * read the same period and filter. The constructor builds the widgets first and fills operacoes_
 * last, because the entries hold pointers to the edits.
 */
#include "audit/TFrAuditoriasIndicacao.h"

#include "audit/TFrAuditoriasProdTrib.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "audit/Triagemconsultas.h"
#include "audit/TFrConsultas.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "db/audit/TFrAlertaDepend.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "editors/TFrCadProd.h"
#include "registers/TFrCadProdComum.h"
#include "editors/TFrEditaNotaEnt.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "registers/Triagemcadastrosemp.h"
#include "mva/TFrCadMva.h"
#include "records/TInfCadastros.h"
#include "records/TInfMva.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "registers/TFrCadNcm.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "text/TextoNaJanela.h"

#include <QAction>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

// Gate for writing to rows the user did not select. PermiteTodos and AtribuiCodMvaItens test it
// before they ask anything; while it is false, an empty selection there ends with a message and no
// write.
bool PermiteAtribuirTodos = false;

using namespace Geralbrevanton;

namespace {

// Decodes a literal as UTF-8. Captions and questions here carry accented letters, so the Latin-1
// conversions used for object names would garble them.
QString S(const char* texto) { return QString::fromUtf8(texto); }

// Returns the widget's layout, creating a vertical one when there is none. The cast is unchecked,
// so a widget that already has a layout must have a QVBoxLayout; calling this on a group box made
// by Grupo, which has a horizontal one, would be undefined behaviour.
QVBoxLayout* Layout(QWidget* w) {
    if (!w->layout()) new QVBoxLayout(w);
    return static_cast<QVBoxLayout*>(w->layout());
}

// Finds the page by name and builds it when the control does not have it yet, so callers need not
// know whether the page was already made. The name doubles as the object name and as the key for
// pageByName, which the filter button relies on later.
QWidget* Pagina(ui::PageControl* controle, const QString& nome) {
    if (QWidget* p = controle->pageByName(nome)) return p;
    auto* w = new QWidget;
    w->setObjectName(nome);
    new QVBoxLayout(w);
    controle->addPage(w, nome);
    return w;
}

// The object name matters as much as the caption: the loop at the end of ConstroiPrincipal finds
// the main tab's buttons by it and picks their action from it.
QPushButton* Botao(QWidget* pai, QLayout* l, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

// A group box with an edit (its caption its label) and its buttons.
QLineEdit* Grupo(QWidget* pai, QLayout* onde, const char* nome, const QString& legenda, const char* nomeEdit,
                 const QString& padrao, QGroupBox** grupo = nullptr) {
    auto* g = new QGroupBox(legenda, pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* l = new QHBoxLayout(g);
    // Without nomeEdit the group is just a frame for buttons and the function returns null.
    // Callers who want to add buttons take the box through the grupo argument in either case.
    QLineEdit* e = nullptr;
    if (nomeEdit) {
        e = new QLineEdit(padrao, g);
        e->setObjectName(QString::fromLatin1(nomeEdit));
        // The label repeats the group's caption without its padding spaces, or reads "valor" when
        // the caption is blank, so the edit always has a buddy label.
        auto* r = new QLabel(legenda.trimmed().isEmpty() ? S("valor") : legenda.trimmed(), g);
        r->setBuddy(e);
        l->addWidget(r);
        l->addWidget(e);
    }
    onde->addWidget(g);
    if (grupo) *grupo = g;
    return e;
}

const QString kNaoPermite = S("parametro de configuração não permite atribuir a todos");
// Prefix of the repeated question. PermiteTodos puts it before the text of the first question, so
// the user reads the same sentence twice before a write over the whole list.
const QString kSegunda = S("vou perguntar novamente: ");

// The row's field as text; empty when the query has no such field.
QString Campo(const fb::Query& q, const char* nome) {
    const QString n = QLatin1String(nome);
    if (!q.FieldNames().contains(n)) return QString();
    return q.FieldByName(n).AsString();
}

// An exact amount at scale -2 as an SQL literal ("35.00", "-0.05").
QString DecimalSql(const fb::Decimal& d) {
    // The sign is taken apart before the division because an amount under one unit loses it: for
    // -5 at scale -2, a is 5, 5 / 100 gives 0 and 5 % 100 is padded to "05", and the prefix makes
    // it "-0.05". The text is built from integers, so neither a floating-point error nor a decimal
    // comma of the locale can enter the SQL.
    const fb::Decimal c = d.rescaled(-2);
    const int64_t a = c.value < 0 ? -c.value : c.value;
    return (c.value < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

// ============================================================ construction

TFrAuditorias::IndicacaoAntec::IndicacaoAntec(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    // The MVA chooser is held as a replaceable function, which lets a caller put another choice in
    // place of the selection window. DefineOperacoes has to come after the two page builders,
    // since it copies edit pointers such as EditRedBc and Edit48 into the entries; run earlier, it
    // would copy pointers not yet set. The buttons can be wired before it because they look their
    // operation up by name at the click.
    EscolheMva = [] { return SelecionaMvaItem(); };
    ConstroiPrincipal();
    ConstroiNova();
    ConstroiTesteResAntParcial();
    DefineOperacoes();
}

// Builds the main tab and the pages it leads to, then binds the tab's buttons in one pass at the
// end. That pass finds the buttons by object name, so a button created after it would stay without
// an action.
void TFrAuditorias::IndicacaoAntec::ConstroiPrincipal() {
    TFrAuditorias* w = janela_;
    w->DBGrid34->setMultiSelect(true);
    {
        // The grid's parent must already have a vertical box layout. Inserting at the grid's own
        // index pushes the grid down by one, which places the panel of left-out notes directly
        // above it.
        auto* l = static_cast<QVBoxLayout*>(w->DBGrid34->parentWidget()->layout());
        NotasForaIndicacao = new relatorios::PainelNotasDeixadas(w->DBGrid34->parentWidget(), S("NotasForaIndicacao"));
        l->insertWidget(l->indexOf(w->DBGrid34), NotasForaIndicacao);
    }
    // A click on a column header stores that column's field name as the window's order and
    // reloads. Because the order is kept in the window, the later reloads through
    // MostraIndicacaoAntecItens keep it too. The index is checked against the field count before
    // it is used, and a grid without a data set ignores the click.
    connect(w->DBGrid34->horizontalHeader(), &QHeaderView::sectionClicked, w, [this, w](int coluna) {
        w->Protege([this, w, coluna] {
            fb::Query* q = w->DBGrid34->DataSet();
            if (!q || coluna < 0 || coluna >= q->FieldCount()) return;
            w->OrdemIndicaAntec = q->Fields(coluna).FieldName();
            ReexibeIndicacaoAntecItens();
        });
    });
    ui::PageControl* paginas = w->PageControlTab13_1;
    // Page buttons above the pages.
    {
        QWidget* p13 = w->TabSheet13_1;
        auto* barra = new QHBoxLayout;
        // The buttons open pages by position, so this table has to follow the order of the pages
        // in the control: "Atribui" comes first because the attribution page is Pages(0).
        // Inserting a page in the middle without moving its entry here would shift the buttons
        // after it.
        const std::pair<const char*, const char*> paginasBotoes[] = {
            {"Button115", "Atribui"}, {"Button117", "Outros"}, {"Button116", "Localiza"}, {"Button114", "Planilhas"}};
        int i = 0;
        for (const auto& [nome, legenda] : paginasBotoes) {
            QPushButton* b = Botao(p13, barra, nome, QString::fromUtf8(legenda));
            // The index is captured by value; the loop variable goes on changing, and a reference
            // to it would dangle once the block ends.
            w->AoClicar(b, [paginas, i] { paginas->setActivePageIndex(i); });
            ++i;
        }
        QPushButton* filtra = Botao(p13, barra, "Button107", S("Filtra Registros"));
        w->DefineRetornar(Botao(p13, barra, "BitBtnRetIndicacao", S("&Retornar")));
        // The filter page is looked up by name at the click, not here, because Pagina creates
        // TabSheet13_1_6 further down in this method.
        w->AoClicar(filtra, [paginas] { paginas->setActivePage(paginas->pageByName(QStringLiteral("TabSheet13_1_6"))); });
        barra->addStretch(1);
        Layout(p13)->insertLayout(0, barra);
    }
    // "ATRIBUI": the attribution groups above the grid.
    QWidget* atribui = paginas->Pages(0);
    {
        auto* caixa = new QWidget(atribui);
        auto* g = new QGridLayout(caixa);
        auto* linha1 = new QHBoxLayout;
        auto* linha2 = new QHBoxLayout;
        auto* linha3 = new QHBoxLayout;
        g->addLayout(linha1, 0, 0);
        g->addLayout(linha2, 1, 0);
        g->addLayout(linha3, 2, 0);
        // One pointer serves all the groups below: each Grupo call overwrites it, and the Botao
        // calls that follow put their buttons into the group just made. Moving a Botao line past
        // the next Grupo call would move the button to another box.
        QGroupBox* gb = nullptr;
        Grupo(caixa, linha1, "GroupBoxMva", S(" MVA "), nullptr, QString(), &gb);
        for (auto [nome, legenda] : {std::pair{"Button68", "Atribui MVA &1"}, std::pair{"Button72", "Atribui MVA &2"},
                                     std::pair{"Button201", "Retira MVA"}})
            Botao(gb, gb->layout(), nome, QString::fromUtf8(legenda));
        EditRedBc = Grupo(caixa, linha1, "GroupBoxRedBc", S(" Redução de B.C."), "EditRedBc", QString(), &gb);
        Botao(gb, gb->layout(), "Button69", S("atribui"));
        EditAliquota = Grupo(caixa, linha1, "GroupBoxAliquota", S(" atribui alíquota "), "EditAliquota", QString(), &gb);
        Botao(gb, gb->layout(), "Button70", S("atribui"));
        Grupo(caixa, linha1, "GroupBoxCredito", S(" CRÉDITO ICMS "), nullptr, QString(), &gb);
        Botao(gb, gb->layout(), "Button71", S("Credito ICMS"));
        Botao(gb, gb->layout(), "Button81", S("ZERA Cred. ICMS"));
        Grupo(caixa, linha2, "GroupBoxNaoAntecipar", S(" NÃO ANTECIPAR "), nullptr, QString(), &gb);
        Botao(gb, gb->layout(), "Button37", S("Marca"));
        Botao(gb, gb->layout(), "Button13", S("Desmarca"));
        Edit91 = Grupo(caixa, linha2, "GroupBox39", S(" CRÉDITO ICMS ADMITIDO  "), "Edit91", QString(), &gb);
        Botao(gb, gb->layout(), "Button60", S("percentual"));
        Botao(gb, gb->layout(), "Button196", S("valor"));
        Edit87 = Grupo(caixa, linha2, "GroupBox76", S("Benefício redução antecipação devida"), "Edit87", S("20"), &gb);
        Botao(gb, gb->layout(), "Button202", S("atribui"));
        Edit155 = Grupo(caixa, linha3, "GroupBox96", S(" Atribui MVA Direto "), "Edit155", S("25,35"), &gb);
        Botao(gb, gb->layout(), "Button262", S("atribui"));
        Edit154 = Grupo(caixa, linha3, "GroupBox59", S(" Cod MVA "), "Edit154", QString(), &gb);
        Botao(gb, gb->layout(), "Button260", S("<<< atribui Cod MVA"));
        for (auto [nome, legenda] : {std::pair{"Button233", "Antecip. Parcial"}, std::pair{"Button126", "Atribui Créd.Presum"},
                                     std::pair{"Button127", "Desatribui Créd.Presum"},
                                     std::pair{"Button259", "Detalhes linha"}, std::pair{"Button261", "Detalhes Auditoria"}})
            Botao(caixa, linha3, nome, QString::fromUtf8(legenda));
        Layout(atribui)->insertWidget(0, caixa);
    }
    // "OUTROS": exports, memory, layout and NCM lookups.
    QWidget* outros = Pagina(paginas, QStringLiteral("TabSheet13_1_2"));
    {
        auto* l = new QHBoxLayout;
        for (auto [nome, legenda] :
             {std::pair{"Button215", "Exporta TXT"}, std::pair{"Button216", "Exporta HTML"},
              std::pair{"Button219", "Ver cálculo item 1"}, std::pair{"Button220", "Ver cálculo item 2"},
              std::pair{"Button10", "Definir colunas"}, std::pair{"Button197", "Aplica Definição"},
              std::pair{"Button198", "normal"}, std::pair{"Button86", "Cons. Prod/Vigencia"},
              std::pair{"Button264", "T.Unica"}, std::pair{"Button265", "T.Estrut."},
              std::pair{"Button271", "NCM Tabelas"}, std::pair{"Button272", "NCM Consulta"}})
            Botao(outros, l, nome, QString::fromUtf8(legenda));
        l->addStretch(1);
        Layout(outros)->addLayout(l);
        Layout(outros)->addStretch(1);
    }
    // "LOCALIZA", "PLANILHAS", the type listing and the row filter.
    QWidget* localiza = Pagina(paginas, QStringLiteral("TabSheet13_1_3"));
    {
        auto* l = new QHBoxLayout;
        auto* g = new QGroupBox(S(" FILTRO "), localiza);
        auto* lg = new QHBoxLayout(g);
        Edit106 = new QLineEdit(g);
        Edit106->setObjectName(QStringLiteral("Edit106"));
        auto* r = new QLabel(S("valor"), g);
        r->setBuddy(Edit106);
        lg->addWidget(r);
        lg->addWidget(Edit106);
        l->addWidget(g);
        // Return in this edit searches the column chosen in the window's ComboBox3, not a column
        // picked on this page; see LocalizaLinha.
        connect(Edit106, &QLineEdit::returnPressed, w, [this, w] { w->Protege([this] { LocalizaLinha(); }); });
        Botao(localiza, l, "Button112", S("Ver Nota Importada"));
        Botao(localiza, l, "Button113", S("Ver Arquivo Xml"));
        l->addStretch(1);
        Layout(localiza)->addLayout(l);
        Layout(localiza)->addStretch(1);
    }
    QWidget* planilhas = Pagina(paginas, QStringLiteral("TabSheet13_1_4"));
    {
        auto* g = new QGroupBox(S(" FILTRO TIPO "), planilhas);
        g->setObjectName(QStringLiteral("GroupBoxFiltroTipo"));
        auto* lg = new QHBoxLayout(g);
        FiltroTipo = new QButtonGroup(g);
        FiltroTipo->setExclusive(true);
        const char* const tipos[] = {"Todos", "Total", "Parcial", "Não Antecip.", "Com Retenç", "Quitado Fonte",
                                     "Não definido"};
        // Object names count from 1 while ids count from 0: "Parcial" is i = 2, so it is
        // SpeedButton3 with id 2. The "SpeedButton" prefix also keeps these buttons out of the
        // binding loop below, which would otherwise disable them.
        for (int i = 0; i < 7; ++i) {
            auto* b = new QPushButton(QString::fromUtf8(tipos[i]), g);
            b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
            b->setCheckable(true);
            FiltroTipo->addButton(b, i);
            lg->addWidget(b);
        }
        // Checking the button in code does not emit idClicked, which answers to a user's click, so
        // building the page runs no query.
        FiltroTipo->button(0)->setChecked(true);
        connect(FiltroTipo, &QButtonGroup::idClicked, w, [this, w](int) { w->Protege([this] { RecarregaIndicacaoAntecItens(); }); });
        Layout(planilhas)->addWidget(g);
        auto* l = new QHBoxLayout;
        Botao(planilhas, l, "Button159", S("Ítens com MVA"));
        Botao(planilhas, l, "Button292", S("Prods. c/Reduç.BC"));
        l->addStretch(1);
        Layout(planilhas)->addLayout(l);
        Layout(planilhas)->addStretch(1);
    }
    QWidget* tipo = Pagina(paginas, QStringLiteral("TabSheet13_1_5"));
    {
        auto* l = new QHBoxLayout;
        Botao(tipo, l, "Button79", S("Altera Tributação ítem"));
        Botao(tipo, l, "Button95", S("TESTA TRIB SAI"));
        Botao(tipo, l, "Button59", S("Cadastro Produto"));
        Botao(tipo, l, "Button97", S("Ficha do Produto"));
        Botao(tipo, l, "Button87", S("Junta Produtos"));
        Botao(tipo, l, "Button200", S("Consulta por tipo def.antec."));
        Botao(tipo, l, "Button199", S("Ver Ultima Def.Col."));
        l->addStretch(1);
        Layout(tipo)->addLayout(l);
        Layout(tipo)->addStretch(1);
    }
    QWidget* filtro = Pagina(paginas, QStringLiteral("TabSheet13_1_6"));
    {
        RadioGroup6 = new QGroupBox(S(" SOMENTE EXIBIR REGISROS "), filtro);
        RadioGroup6->setObjectName(QStringLiteral("RadioGroup6"));
        auto* l = new QVBoxLayout(RadioGroup6);
        // The id of each option is its position in the list, and that id is passed as the type to
        // NovaGradeIndicaAntec, NotasForaIndicaAntec and ColunasDoTipoIndicaAntec. New options
        // therefore go at the end, as reordering the list would change what the existing ones
        // select.
        Tipos = new QButtonGroup(RadioGroup6);
        const char* const opcoes[] = {"EXIBIR TODOS",
                                      "Somente Definidos Ant. Total",
                                      "Somente Definidos Ant. Parcial",
                                      "Somente os não antecipar",
                                      "Somente os NÃO ANTECIPAR e os quitados na fonte",
                                      "Somente os quitados na fonte",
                                      "Deixa os NÃO ANTECIPAR de fora",
                                      "Somente os com CRÉDITO PRESUMIDOS"};
        int i = 0;
        for (const char* o : opcoes) {
            auto* r = new QRadioButton(QString::fromUtf8(o), RadioGroup6);
            Tipos->addButton(r, i++);
            l->addWidget(r);
        }
        Tipos->button(0)->setChecked(true);
        connect(Tipos, &QButtonGroup::idClicked, w, [this, w](int) { w->Protege([this] { ReexibeIndicacaoAntecItens(); }); });
        // Its state goes as an argument to each load of either grid, so a change takes effect at
        // the next reload and triggers none by itself.
        CheckBox44 = new QCheckBox(S("Exibe CMD SQL"), filtro);
        CheckBox44->setObjectName(QStringLiteral("CheckBox44"));
        Layout(filtro)->addWidget(RadioGroup6);
        Layout(filtro)->addWidget(CheckBox44);
        Layout(filtro)->addStretch(1);
    }
    // "MEMÓRIA DE CÁLCULO".
    TabSheet13_14 = Pagina(w->PageControlTab13, QStringLiteral("TabSheet13_14"));
    {
        QVBoxLayout* l = Layout(TabSheet13_14);
        Label266 = new QLabel(TabSheet13_14);
        Label266->setObjectName(QStringLiteral("Label266"));
        l->addWidget(Label266);
        auto* barra = new QHBoxLayout;
        QPushButton* retorna = Botao(TabSheet13_14, barra, "BitBtn90", S("&Retornar"));
        QPushButton* exporta = Botao(TabSheet13_14, barra, "Button221", S("Exporta Txt"));
        barra->addStretch(1);
        l->addLayout(barra);
        DBGrid102 = new ui::DBGrid(TabSheet13_14);
        DBGrid102->setObjectName(QStringLiteral("DBGrid102"));
        l->addWidget(DBGrid102);
        StringGrid3 = new QTableWidget(TabSheet13_14);
        StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
        StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
        StringGrid3->verticalHeader()->hide();
        StringGrid3->horizontalHeader()->hide();
        l->addWidget(StringGrid3, 1);
        QPushButton* exporta2 = Botao(TabSheet13_14, l, "Button222", S("Exporta Txt"));
        // Leaving the page gives the grid's query back before the page changes. The layout page
        // and the taxation test page follow the same course, so none of the three holds a data set
        // open once it is left through its return button.
        w->AoClicar(retorna, [this, w] {
            dmarquivos->LiberaGrade(DBGrid102);
            w->PageControlTab13->setActivePage(w->TabSheet13_1);
        });
        w->AoClicar(exporta, [this] { ExportaTxtMemoria(); });
        w->AoClicar(exporta2, [] { ui::ShowMessage(S("em implementação")); });
        w->DefineRetornar(retorna);
    }

    // "Define Grade".
    TabSheet13_13 = Pagina(w->PageControlTab13, QStringLiteral("TabSheet13_13"));
    {
        QVBoxLayout* l = Layout(TabSheet13_13);
        Label265 = new QLabel(TabSheet13_13);
        Label265->setObjectName(QStringLiteral("Label265"));
        l->addWidget(Label265);
        auto* barra = new QHBoxLayout;
        QPushButton* retorna = Botao(TabSheet13_13, barra, "BitBtn88", S("&Retornar"));
        barra->addStretch(1);
        l->addLayout(barra);
        DBGrid101 = new ui::DBGrid(TabSheet13_13);
        DBGrid101->setObjectName(QStringLiteral("DBGrid101"));
        l->addWidget(DBGrid101, 1);
        w->AoClicar(retorna, [this, w] {
            dmarquivos->LiberaGrade(DBGrid101);
            w->PageControlTab13->setActivePage(w->TabSheet13_1);
        });
        w->DefineRetornar(retorna);
    }

    // The taxation test page.
    PaginaTestaTrib = Pagina(w->PageControlTab13, QStringLiteral("PaginaTestaTrib"));
    {
        QVBoxLayout* l = Layout(PaginaTestaTrib);
        l->addWidget(new QLabel(S("ICMS retido na fonte"), PaginaTestaTrib));
        auto* linha = new QHBoxLayout;
        LabelProdutoTrib = new QLabel(PaginaTestaTrib);
        LabelProdutoTrib->setObjectName(QStringLiteral("LabelProdutoTrib"));
        LabelDataTrib = new QLabel(PaginaTestaTrib);
        LabelDataTrib->setObjectName(QStringLiteral("LabelDataTrib"));
        QPushButton* retorna = Botao(PaginaTestaTrib, linha, "BitBtn64", S("&Retornar"));
        linha->addWidget(LabelProdutoTrib);
        linha->addWidget(LabelDataTrib);
        linha->addStretch(1);
        l->addLayout(linha);
        DBGridTestaTrib = new ui::DBGrid(PaginaTestaTrib);
        DBGridTestaTrib->setObjectName(QStringLiteral("DBGridTestaTrib"));
        l->addWidget(DBGridTestaTrib, 1);
        w->AoClicar(retorna, [this, w] {
            dmarquivos->LiberaGrade(DBGridTestaTrib);
            w->PageControlTab13->setActivePage(w->TabSheet13_1);
        });
        w->DefineRetornar(retorna);
    }

    // The item edit page.
    PaginaAlteraItem = Pagina(w->PageControlTab13, QStringLiteral("PaginaAlteraItem"));
    {
        QVBoxLayout* l = Layout(PaginaAlteraItem);
        l->addWidget(new QLabel(S("Altera dados ítem entrada de outras UFs"), PaginaAlteraItem));
        auto* caixa = new QGroupBox(S(" altera dados os cálculos "), PaginaAlteraItem);
        auto* lc = new QHBoxLayout(caixa);
        // Adds one labelled edit to a form and returns it. The last argument makes it read-only:
        // the product and item codes are shown that way because SalvaTributacaoItem reads them
        // back as the keys of its two updates, and an edited code would write to another record.
        auto campo = [](QGroupBox* g, QFormLayout* f, const char* nome, const QString& legenda, bool so) {
            auto* e = new QLineEdit(g);
            e->setObjectName(QString::fromLatin1(nome));
            e->setReadOnly(so);
            auto* r = new QLabel(legenda, g);
            r->setBuddy(e);
            f->addRow(r, e);
            return e;
        };
        auto* item = new QGroupBox(S(" Dados do ítem "), caixa);
        auto* fi = new QFormLayout(item);
        EditProdutoItem = campo(item, fi, "EditProdutoItem", S("Código do Produto"), true);
        EditCodigoItem = campo(item, fi, "EditCodigoItem", S("Código do Ítem de entrada"), true);
        EditCodMvaItem = campo(item, fi, "EditCodMvaItem", S("COD_MVA"), false);
        EditCreditoItem = campo(item, fi, "EditCreditoItem", S("Crédito do ICMS"), false);
        auto* pega = new QPushButton(S("PEGA"), item);
        pega->setObjectName(QStringLiteral("ButtonPega"));
        pega->setEnabled(false);
        pega->setToolTip(S("indisponível nesta versão"));
        fi->addRow(pega);
        auto* produto = new QGroupBox(S(" Dados do PRODUTO vinvulado "), caixa);
        auto* fp = new QFormLayout(produto);
        EditRedBcProduto = campo(produto, fp, "EditRedBcProduto", S("Redução de Base de Cálculo"), false);
        EditAliquotaProduto = campo(produto, fp, "EditAliquotaProduto", S("alíquota"), false);
        lc->addWidget(item);
        lc->addWidget(produto);
        l->addWidget(caixa);
        auto* barra = new QHBoxLayout;
        QPushButton* salva = Botao(PaginaAlteraItem, barra, "BitBtn41", S("&Salva"));
        QPushButton* desiste = Botao(PaginaAlteraItem, barra, "BitBtn42", S("&Desiste"));
        barra->addStretch(1);
        l->addLayout(barra);
        l->addStretch(1);
        w->AoClicar(salva, [this] { SalvaTributacaoItem(); });
        w->AoClicar(desiste, [w] { w->PageControlTab13->setActivePage(w->TabSheet13_1); });
        w->DefineRetornar(desiste);
    }
    // A double click opens the entry note the row belongs to, by CODIGONOTA, not the item itself.
    // The checks cover a grid not loaded yet and a cursor past the last row.
    connect(w->DBGrid34, &QAbstractItemView::doubleClicked, w, [w] {
        w->Protege([w] {
            fb::Query* q = w->DBGrid34->DataSet();
            if (q && q->Active() && !q->Eof()) ExecutaEditaNotaEnt(q->FieldByName(QStringLiteral("CODIGONOTA")).AsInteger());
        });
    });

    // Bindings of the page's buttons that are built here; the ones whose
    // windows are still to come stay disabled.
    const std::pair<const char*, std::function<void()>> acoes[] = {
        {"Button201", [this] { Executa(QStringLiteral("Button201")); }},
        {"Button69", [this] { Executa(QStringLiteral("Button69")); }},
        {"Button70", [this] { Executa(QStringLiteral("Button70")); }},
        {"Button37", [this] { Executa(QStringLiteral("Button37")); }},
        {"Button13", [this] { Executa(QStringLiteral("Button13")); }},
        {"Button60", [this] { Executa(QStringLiteral("Button60")); }},
        {"Button196", [this] { Executa(QStringLiteral("Button196")); }},
        {"Button202", [this] { Executa(QStringLiteral("Button202")); }},
        {"Button262", [this] { Executa(QStringLiteral("Button262")); }},
        {"Button233", [this] { Executa(QStringLiteral("Button233")); }},
        {"Button71", [this] { CreditoIcms(); }},
        {"Button81", [this] { ZeraCreditoIcms(); }},
        {"Button126", [this] { AtribuiCreditoPresumido(); }},
        {"Button127", [this] { DesatribuiCreditoPresumido(); }},
        {"Button260", [this] { AtribuiCodMvaDigitado(); }},
        {"Button215", [this] { ExportaTxt(); }},
        {"Button216", [this] { ExportaHtml(); }},
        {"Button219", [this] { MemoriaCalculoAntec(QStringLiteral("1")); }},
        {"Button220", [this] { MemoriaCalculoAntec(QStringLiteral("2")); }},
        {"Button79", [this] { AlteraTributacaoItem(); }},
        {"Button95", [this] { TestaTributacaoProduto(); }},
        {"Button59", [] { JanelaSobDemanda(FrCadProd).SelecionaProduto(); }},
        {"Button97", [w] { w->MostraFichaProduto(); }},
        {"Button72", [this] { AtribuiMvaEscolhido(Grade::Principal); }},
        {"Button68", [this] {
             const TInfMva mva = SelecionaMvaDataEntrada(QString());
             if (mva.Ok()) AtribuiCodMvaItens(QString::number(mva.SubItem.CODIGO), Grade::Principal);
         }},
        {"Button159", [] { FrConsultasJanela().ExibeItensEntMva(); }},
        {"Button292", [] { JanelaConsultas2().MostraItensComRedBc(); }},
        // Back to the home page, the grid's query given back.
        {"BitBtnRetIndicacao", [w] {
             dmarquivos->LiberaGrade(w->DBGrid34);
             w->PageControl1->setActivePage(w->TabSheet6);
         }},
        {"Button200", [this] { ConsultaPorTipoDefAntec(QString()); }},
        {"Button86", [w] { w->TributacaoVigente->AbreItensProdTrib(QString(), 1); }},
        // The row's NCM in the flat table's terms, level by level, and as a
        // sub-item key of the structured tables.
        {"Button264", [w] {
             // The same three checks guard the two NCM lookups: no data set, a closed one, or no
             // current row end the action quietly. Campo then gives an empty code when the grid's
             // query has no NCM field, and the Ok test stops there.
             fb::Query* q = w->DBGrid34->DataSet();
             if (!q || !q->Active() || q->Eof()) return;
             TInfNcmCodigo c(Campo(*q, "NCM"));
             if (!c.Ok()) return;
             dmarquivosapl->InfNcmTabUnica(c);
             c.MostraDados();
         }},
        {"Button265", [w] {
             fb::Query* q = w->DBGrid34->DataSet();
             if (!q || !q->Active() || q->Eof()) return;
             const TInfNcm n = dmarquivosapl->ObtemNcmCompletoSubItem(Campo(*q, "NCM"));
             if (n.Localizado()) n.ExibeEstrutura();
         }},
        // The application's NCM structure for a choice, its levels shown.
        {"Button272", [] {
             const TInfNcm n = FrConsultaAplJanela().SelecionaNcm();
             if (n.Localizado()) n.ExibeEstrutura();
         }},
        // The NCM register window for a choice; a chosen NCM's structure is shown.
        {"Button271", [] {
             const TInfNcm n = JanelaSobDemanda(FrCadNcm).Execute();
             if (n.Localizado()) n.ExibeEstrutura();
         }},
        {"Button259", [w] { w->ExecutaHandler(QStringLiteral("DetalhesdaLinhaRegistro1Click")); }},
        {"Button261", [w] { w->ExecutaHandler(QStringLiteral("TextoDadosdaEmpresa1Click")); }},
        {"Button112", [this] { VerNotaImportada(); }},
        {"Button113", [this] { VerArquivoXml(); }},
        // The layout dialog on the indication grid: define, apply (the
        // grid's next reload lays it out by the applied layout), view.
        {"Button10", [w] { JanelaSobDemanda(FrCadastrosApl).AaCadAreasTrabalho(w->DBGrid34, 0); }},
        {"Button197", [w] {
             TFrCadastrosApl& c = JanelaSobDemanda(FrCadastrosApl);
             // The dialog's result is cleared before the call so that a 1 read afterwards can only
             // come from this run and not from an earlier one. With ColunasNormais false,
             // MostraIndicacaoAntecItens applies the user's layout on each load.
             c.setResult(0);
             c.AaCadAreasTrabalho(w->DBGrid34, 1);
             if (c.result() == 1) w->ColunasNormais = false;
         }},
        {"Button199", [w] { JanelaSobDemanda(FrCadastrosApl).AaCadAreasTrabalho(w->DBGrid34, 2); }},
        {"Button198", [this, w] {
             // The flag must be set before the reload: MostraIndicacaoAntecItens reads it to
             // decide whether to lay the user's columns over the grid again, and the cleared
             // columns would otherwise come back in the user's layout.
             w->DBGrid34->ClearColumns();
             w->ColunasNormais = true;
             ReexibeIndicacaoAntecItens();
         }},
    };
    // The search goes through nested widgets, so it reaches the buttons inside the group boxes and
    // inner pages as well.
    for (QPushButton* b : w->TabSheet13_1->findChildren<QPushButton*>()) {
        // Button114 to Button117 open the inner pages and are already bound above. The parent test
        // is what tells them from Button112 and Button113, which share the prefix but sit on the
        // search page and still need their action from the table.
        if (b->objectName().startsWith(QLatin1String("Button11")) && b->parentWidget() == w->TabSheet13_1) continue;
        // The page buttons and the type buttons have their own bindings.
        if (b->objectName() == QLatin1String("Button107") || b->objectName().startsWith(QLatin1String("SpeedButton")))
            continue;
        bool ligado = false;
        for (const auto& [nome, acao] : acoes)
            if (b->objectName() == QLatin1String(nome)) {
                w->AoClicar(b, acao);
                ligado = true;
            }
        // A button whose name has no entry in acoes, such as Button87, is greyed out with a hint
        // instead of doing nothing at a click. Adding a button to this tab thus takes two steps:
        // the Botao call and an entry in the table.
        if (!ligado) {
            b->setEnabled(false);
            b->setToolTip(S("indisponível nesta versão"));
        }
    }
}

// Builds the newer tab with a page control of its own: one page for the item grid and its actions,
// one for the calculation columns. Here the buttons are bound as they are made, without the name
// table of the main tab, but those that run an operation still name it for Executa, so the name
// must match one defined in DefineOperacoes.
void TFrAuditorias::IndicacaoAntec::ConstroiNova() {
    TFrAuditorias* w = janela_;
    QVBoxLayout* l16 = Layout(w->TabSheet16);
    PageControlTab16 = new ui::PageControl(w->TabSheet16);
    PageControlTab16->setObjectName(QStringLiteral("PageControlTab16"));
    l16->addWidget(PageControlTab16, 1);
    TabSheet16_1 = Pagina(PageControlTab16, QStringLiteral("TabSheet16_1"));
    TabSheet16_2 = Pagina(PageControlTab16, QStringLiteral("TabSheet16_2"));
    Rotinasgerais::EscondeAbas(PageControlTab16);
    {
        QVBoxLayout* l = Layout(TabSheet16_1);
        auto* titulo = new QLabel(S("DEFINE FORMA DE ANTECIPAÇÃO DOS ÍTENS DE ENTRADA"), TabSheet16_1);
        l->addWidget(titulo);
        auto* linha = new QHBoxLayout;
        // As on the main tab, this pointer names the group made last, and the button made next
        // lands in it.
        QGroupBox* gb = nullptr;
        Edit48 = Grupo(TabSheet16_1, linha, "GroupBox24", S(" atribui alíquota "), "Edit48", S("17"), &gb);
        w->AoClicar(Botao(gb, gb->layout(), "Button96", S("atribui")), [this] { Executa(QStringLiteral("Button96")); });
        Edit94 = Grupo(TabSheet16_1, linha, "GroupBox45", S(" Redução de Base de Cálculo"), "Edit94", S("25,35"), &gb);
        w->AoClicar(Botao(gb, gb->layout(), "Button118", S("atribui")), [this] { Executa(QStringLiteral("Button118")); });
        Edit95 = Grupo(TabSheet16_1, linha, "GroupBox46", S(" CRÉDITO ICMS ADMITIDO "), "Edit95", QString(), &gb);
        w->AoClicar(Botao(gb, gb->layout(), "Button119", S("atribui")), [this] { Executa(QStringLiteral("Button119")); });
        Grupo(TabSheet16_1, linha, "GroupBox47", S(" ATRIBUI COD_MVA DIRETO"), nullptr, QString(), &gb);
        QPushButton* b120 = Botao(gb, gb->layout(), "Button120", S("atribui"));
        l->addLayout(linha);
        auto* barra = new QHBoxLayout;
        QPushButton* b121 = Botao(TabSheet16_1, barra, "Button121", S("Atribui MVA &2"));
        QPushButton* b122 = Botao(TabSheet16_1, barra, "Button122", S("Memória de cálculo"));
        QPushButton* b123 = Botao(TabSheet16_1, barra, "Button123", S("Ficha do Produto"));
        w->AoClicar(Botao(TabSheet16_1, barra, "Button124", S("Marca NÃO antecipar")), [this] { Executa(QStringLiteral("Button124")); });
        w->AoClicar(Botao(TabSheet16_1, barra, "Button125", S("Desmarca NÃO antecipar")),
             [this] { Executa(QStringLiteral("Button125")); });
        QPushButton* retorna = Botao(TabSheet16_1, barra, "BitBtn69", S("&Retornar"));
        barra->addStretch(1);
        l->addLayout(barra);
        DBGrid72 = new ui::DBGrid(TabSheet16_1);
        DBGrid72->setObjectName(QStringLiteral("DBGrid72"));
        DBGrid72->setMultiSelect(true);
        NotasForaNovaIndicacao = new relatorios::PainelNotasDeixadas(TabSheet16_1, S("NotasForaNovaIndicacao"));
        l->addWidget(NotasForaNovaIndicacao);
        l->addWidget(DBGrid72, 1);
        w->AoClicar(b120, [this] { AtribuiCodMvaDireto(); });
        w->AoClicar(b121, [this] { AtribuiMvaEscolhido(Grade::Nova); });
        // Opens the product of the current row, which need not be among the selected ones.
        w->AoClicar(b123, [this] {
            fb::Query* q = DBGrid72->DataSet();
            if (q && q->Active() && !q->Eof()) JanelaSobDemanda(FrCadProd).SelecionaCodigoProduto(Campo(*q, "CODPRODSERV"));
        });
        w->AoClicar(b122, [this] {
            Tdmarquivos& dm = *dmarquivos;
            // The grid's previous query goes back first, since a second click would replace the
            // data source and leave the earlier query taken.
            dm.LiberaGrade(DBGrid73);
            ui::DataSource* ds = dm.PegaQueryGenericoVazio();
            fb::Query* q = ds->DataSet();
            try {
                q->Close();
                q->SQL().clear();
                q->SQL() << S("select") << S("CODIGO,") << S("CODIGONOTA,") << S("ANT_ALIQ_ITEM,") << S("ANT_REDBC_ITEM,")
                         << S("ANT_CREDICMS_ITEM") << S("from") << AUD_ENT001_ITENS;
                q->Open();
            } catch (const std::exception& e) {
                dm.FechaQueryGenerico(ds);
                throw Rotinasgerais::Erro(S("erro rotina TFrAuditorias::Button122Click:") + consulta::TextoDoErro(e));
            }
            DBGrid73->setDataSource(ds);
            PageControlTab16->setActivePage(TabSheet16_2);
        });
        w->AoClicar(retorna, [this, w] {
            dmarquivos->LiberaGrade(DBGrid72);
            w->MostraPaginaPrincipal();
        });
        w->DefineRetornar(retorna);
        // The clicked column is passed straight to the load and is not stored in OrdemIndicaAntec,
        // so sorting this grid leaves the order of the main grid alone. AtualizaNovaIndicacaoAntec
        // reloads without it, and the order therefore lasts until the next refresh.
        connect(DBGrid72->horizontalHeader(), &QHeaderView::sectionClicked, w, [this, w](int coluna) {
            w->Protege([this, coluna] {
                fb::Query* q = DBGrid72->DataSet();
                if (!q || coluna < 0 || coluna >= q->FieldCount()) return;
                MostraNovaIndicacaoAntec(q->Fields(coluna).FieldName());
            });
        });
    }
    {
        QVBoxLayout* l = Layout(TabSheet16_2);
        DBGrid73 = new ui::DBGrid(TabSheet16_2);
        DBGrid73->setObjectName(QStringLiteral("DBGrid73"));
        l->addWidget(DBGrid73, 1);
        QPushButton* retorna = Botao(TabSheet16_2, l, "BitBtn70", S("&Retornar"));
        w->AoClicar(retorna, [this] {
            dmarquivos->LiberaGrade(DBGrid73);
            PageControlTab16->setActivePage(TabSheet16_1);
        });
        w->DefineRetornar(retorna);
    }
}

// Fills the table that drives Executa. In the assignments %1 stands for the checked SQL literal,
// while in perguntaTodos it stands for the text as typed. Each assignment is its own line and
// carries its own comma when another follows, because the lines are joined with line breaks only
// and AplicaNasChaves reads the column names from them one line at a time.
void TFrAuditorias::IndicacaoAntec::DefineOperacoes() {
    auto op = [this](const char* nome, const char* erro, Grade g) -> Operacao& {
        Operacao o;
        o.nome = QLatin1String(nome);
        o.erro = S("ERRO ROTINA TFrAuditorias::") + QString::fromUtf8(erro) + S(": ");
        o.grade = g;
        operacoes_.push_back(o);
        // The reference points into the container, which may move its elements when it grows. Each
        // block below finishes with its entry before the next op call and must go on doing so.
        return operacoes_.back();
    };
    const auto P = Grade::Principal;
    const auto N = Grade::Nova;
    {
        Operacao& o = op("Button201", "Button201Click", P);
        o.atribuicoes = {S("COD_MVA = NULL")};
        o.pergunta = S("RETIVA o MVA dos ítens de entrada codigo ");
        o.semSelecao = SemSelecao::Todos;
        o.perguntaTodos = S("RETIVA o MVA de TODOS os ítens de entrada abaixo");
        // Limits the run over the whole list to rows that have a code to remove, so the returned
        // count tells how many items really lost one.
        o.condicaoTodos = S("COD_MVA IS NOT NULL");
        o.mensagemSemPermissao = kNaoPermite;
    }
    {
        Operacao& o = op("Button69", "Button69Click", P);
        o.edit = EditRedBc;
        o.campo = S("Redução de B.C.");
        // The range decides which check Literal asks of cadprod::NumeroSql; a rate or reduction
        // entered as a percentage uses Percentual, an amount uses NaoNegativo.
        o.faixa = Faixa::Percentual;
        o.atribuicoes = {S("ANT_REDBC_ITEM = %1")};
        o.pergunta = S("atribui a redução da BC ");
        o.meio = S(" aos produtos ");
        o.mensagemSemSelecao = S("Para atribuir redução de base de cálculo, selecione a(s) linha(s) abaixo");
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button70", "Button70Click", P);
        o.edit = EditAliquota;
        o.campo = S("alíquota");
        o.faixa = Faixa::NaoNegativo;
        o.atribuicoes = {S("ANT_ALIQ_ITEM = %1")};
        o.pergunta = S("atribui a aliquota ");
        o.meio = S(" aos ítens de entrada ");
        o.semSelecao = SemSelecao::Todos;
        o.perguntaTodos = S("atribui a aliquota %1 todos os registros sem aliquotas");
        o.condicaoTodos = S("ALIQUOTAICMS IS NULL");
        // This is the one operation with separate assignments for the whole list: selected rows
        // get ANT_ALIQ_ITEM, while the run over all rows fills ALIQUOTAICMS where it is null.
        // Executa takes atribuicoesTodos whenever it is not empty, so removing this line would
        // send the whole-list run to the other column.
        o.atribuicoesTodos = {S("ALIQUOTAICMS = %1")};
        o.mensagemSemPermissao = S("Antes, elecione as linhas sobre as quais a operação deve ser realizada");
        o.mensagemNaoTodos = S("então selecione as linhas sobre as quais a operação deve ser realizada");
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button37", "Button37Click", P);
        // Marking an item as not to be anticipated also clears DEFINIDO_ANTEC, so it does not keep
        // an earlier decision to calculate. Button13 takes back the mark alone and does not
        // restore that column.
        o.atribuicoes = {S("NAO_ANTECIPAR = 'S',"), S("DEFINIDO_ANTEC = NULL")};
        o.pergunta = S("NÃO calcular antecipação para os ítens de entrada codigos ");
        // With no row selected the operation ends silently and returns 0, with neither a message
        // nor an offer to run over the whole list.
        o.semSelecao = SemSelecao::Nada;
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button13", "Button13Click", P);
        o.atribuicoes = {S("NAO_ANTECIPAR = NULL")};
        o.pergunta = S("CALCULAR SIM antecipação para os ítens de entrada codigos ");
        o.semSelecao = SemSelecao::Nada;
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button60", "Button60Click", P);
        o.edit = Edit91;
        o.campo = S("CRÉDITO ICMS ADMITIDO");
        o.faixa = Faixa::Percentual;
        // Both columns take the same typed percentage. With 7 typed and a CREDICMS_BC of 200.00,
        // the row gets a rate of 7 and a value of 200.00 * 7/100 = 14.00. The value is computed by
        // the database from each row's own base, so one statement serves rows with different
        // bases.
        o.atribuicoes = {S("ALIQCRED_ADMITIDA = %1,"), S("VLRCRED_ADMITIDO = CREDICMS_BC * %1/100")};
        o.pergunta = S("atribui percentual ");
        o.meio = S(" ao(s) ítens(s) de entrada ");
        o.mensagemSemSelecao = S("Para atribuir percentual de CRÉDITO ADMITIDO, selecione a(s) linha(s) abaixo");
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button196", "Button60Click", P);
        o.edit = Edit91;
        o.campo = S("CRÉDITO ICMS ADMITIDO");
        o.faixa = Faixa::NaoNegativo;
        // Reads the same edit as Button60 but takes the number as an amount: only the value column
        // is written, and a rate set earlier stays in ALIQCRED_ADMITIDA.
        o.atribuicoes = {S("VLRCRED_ADMITIDO = %1")};
        o.pergunta = S("atribui O VALOR ");
        o.meio = S(" ao(s) ítens(s) de entrada ");
        o.mensagemSemSelecao = S("Para atribuir valor de CRÉDITO ADMITIDO, selecione a(s) linha(s) abaixo");
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button202", "Button202Click", P);
        o.edit = Edit87;
        o.campo = S("Benefício redução antecipação devida");
        o.faixa = Faixa::Percentual;
        o.atribuicoes = {S("ANT_PRED_VLRDEV = %1")};
        o.pergunta = S("atribui percentual do benefício da redução ");
        o.meio = S(" ao(s) ítens(s) de entrada ");
        o.mensagemSemSelecao = S("Para atribuir o benefício da redução, selecione a(s) linha(s) abaixo");
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button233", "Button70Click", P);
        o.atribuicoes = {S("DEFINIDO_ANTEC = 'S'")};
        o.pergunta = S("CALCULAR SIM antecipação para os ítens de entrada codigos ");
        o.mensagemSemSelecao = S("nenhum registro existente");
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button262", "Button262Click", P);
        o.edit = Edit155;
        o.campo = S("Atribui MVA Direto");
        o.faixa = Faixa::NaoNegativo;
        // Writes the margin itself into MVA and leaves COD_MVA untouched, unlike the operations
        // that assign a code from the MVA register.
        o.atribuicoes = {S("MVA = %1")};
        o.pergunta = S("atribui a MVA ");
        o.meio = S(" diretamento aos ítens de produtos ");
        o.mensagemSemSelecao = S("Para atribuir MVA direto ao produto, selecione a(s) linha(s) abaixo");
        o.recarga = Recarga::Sempre;
    }
    // The newer tab.
    {
        Operacao& o = op("Button96", "Button70Click", N);
        o.edit = Edit48;
        o.campo = S("alíquota");
        o.faixa = Faixa::NaoNegativo;
        o.atribuicoes = {S("ANT_ALIQ_ITEM = %1")};
        o.pergunta = S("atribui a aliquota ");
        o.meio = S(" aos ítens de entrada ");
        o.semSelecao = SemSelecao::Todos;
        o.perguntaTodos = S("atribui a aliquota %1 todos os registros sem aliquotas");
        // The condition names the very column being written, so the whole-list run fills blanks
        // and never overwrites a rate; running it twice in a row finds nothing left to do.
        o.condicaoTodos = S("ANT_ALIQ_ITEM IS NULL");
        o.mensagemSemPermissao = kNaoPermite;
        // After the ordinary questions the user is also shown the statement and must accept it. A
        // refusal at that point still refreshes the grid but writes nothing.
        o.confirmaComando = true;
    }
    {
        Operacao& o = op("Button118", "Button118Click", N);
        o.edit = Edit94;
        o.campo = S("Redução de Base de Cálculo");
        o.faixa = Faixa::Percentual;
        o.atribuicoes = {S("ANT_REDBC_ITEM = %1")};
        o.pergunta = S("atribui a redução da BC ");
        o.meio = S(" aos ítens de entrada ");
        o.semSelecao = SemSelecao::Todos;
        o.perguntaTodos = S("atribui a redução da BC %1 a todos os ítens de entrada sem redução");
        o.condicaoTodos = S("ANT_REDBC_ITEM IS NULL");
        o.mensagemSemPermissao = kNaoPermite;
    }
    {
        Operacao& o = op("Button119", "Button119Click", N);
        o.edit = Edit95;
        o.campo = S("CRÉDITO ICMS ADMITIDO");
        o.faixa = Faixa::NaoNegativo;
        o.atribuicoes = {S("VLRCRED_ADMITIDO = %1")};
        o.pergunta = S("atribui o CREDITO_ADMITIDO ");
        o.meio = S(" aos ítens de entrada ");
        o.mensagemSemSelecao = S("selecione uma ou mais linhas abaixo");
    }
    {
        Operacao& o = op("Button124", "Button124Click", N);
        o.atribuicoes = {S("NAO_ANTECIPAR = 'S'")};
        o.pergunta = S("NÃO calcular antecipação para os ítens de entrada codigos ");
        o.semSelecao = SemSelecao::Nada;
        o.recarga = Recarga::Sempre;
    }
    {
        Operacao& o = op("Button125", "Button125Click", N);
        o.atribuicoes = {S("NAO_ANTECIPAR = NULL")};
        o.pergunta = S("CALCULAR SIM antecipação para os ítens de entrada codigos ");
        o.semSelecao = SemSelecao::Nada;
        o.recarga = Recarga::Sempre;
    }
}

// ============================================================ the one routine

ui::DBGrid* TFrAuditorias::IndicacaoAntec::DBGrid(Grade grade) const {
    return grade == Grade::Principal ? janela_->DBGrid34 : DBGrid72;
}

// Returns a pointer into operacoes_, or null for an unknown name. The pointer stays good because
// the table is filled during construction and not changed by the operations.
const TFrAuditorias::IndicacaoAntec::Operacao* TFrAuditorias::IndicacaoAntec::ProcuraOperacao(const QString& nome) const {
    for (const Operacao& o : operacoes_)
        if (o.nome == nome) return &o;
    return nullptr;
}

// An unknown name raises an error instead of returning 0, so a button wired with a mistyped name
// shows itself at the first click and is not mistaken for an operation that wrote no rows.
int TFrAuditorias::IndicacaoAntec::Executa(const QString& nome) {
    const Operacao* o = ProcuraOperacao(nome);
    if (!o) throw Rotinasgerais::Erro(S("operação desconhecida: ") + nome);
    return Executa(*o);
}

// Collects the CODIGO of the selected rows as text. Blank keys are dropped, since one would leave
// a hole in the IN list; the result can therefore be empty although rows are selected, a case that
// ZeraCreditoIcms and CreditoIcms tell apart from no selection at all.
QStringList TFrAuditorias::IndicacaoAntec::Selecionadas(ui::DBGrid* grade) const {
    QStringList lista;
    if (!grade->dataSource() || !grade->DataSet()) return lista;
    Rotinasfirebird::MontaFiltroLinhasGrid(grade, QStringLiteral("CODIGO"), lista);
    lista.removeAll(QString());
    return lista;
}

// Collects the key of every row of the loaded list, not just those visible on screen, by walking
// the data set from first to last. The cursor is put back afterwards so that the grid stays on the
// user's row. Rows with a null CODIGO are passed over, and a closed or absent data set gives an
// empty list.
QStringList TFrAuditorias::IndicacaoAntec::Mostradas(ui::DBGrid* grade) const {
    QStringList r;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return r;
    const fb::Query::Bookmark b = q->GetBookmark();
    for (q->First(); !q->Eof(); q->Next())
        if (!q->FieldByName(QStringLiteral("CODIGO")).IsNull()) r << q->FieldByName(QStringLiteral("CODIGO")).AsString();
    if (q->BookmarkValid(b)) q->GotoBookmark(b);
    return r;
}

// Turns the typed text into an SQL number, checked against the operation's range. Operations
// without an edit get an empty string, which is never inserted, because Executa replaces %1 only
// when there is an edit.
QString TFrAuditorias::IndicacaoAntec::Literal(const Operacao& op) const {
    if (!op.edit) return QString();
    const QString t = op.edit->text();
    switch (op.faixa) {
        case Faixa::Percentual: return cadprod::NumeroSql(op.campo, t, cadprod::Faixa::Percentual);
        case Faixa::NaoNegativo: return cadprod::NumeroSql(op.campo, t, cadprod::Faixa::NaoNegativo);
        case Faixa::CodigoMva: return cadprod::NumeroSql(op.campo, t, cadprod::Faixa::Codigo);
        // Leaves the switch for the final return, which converts the text without a range check of
        // its own.
        case Faixa::Nenhum: break;
    }
    return cadprod::NumeroSql(op.campo, t, cadprod::Faixa::Livre);
}

// Three gates in a row before a write over the whole list: the configuration, the question, and
// the same question once more. The naoTodos hint follows a first No only; a second No ends without
// a message. Anything but three passes returns false, and the caller must then write nothing.
bool TFrAuditorias::IndicacaoAntec::PermiteTodos(const QString& pergunta, const QString& semPermissao,
                                                  const QString& naoTodos) {
    if (!PermiteAtribuirTodos) {
        ui::ShowMessage(semPermissao.isEmpty() ? kNaoPermite : semPermissao);
        return false;
    }
    if (!Rotinasgerais::Pergunta(pergunta)) {
        if (!naoTodos.isEmpty()) ui::ShowMessage(naoTodos);
        return false;
    }
    return Rotinasgerais::Pergunta(kSegunda + pergunta);
}

// The single way by which the statements with a key list reach the database. The statement must
// contain the marker MarcaChaves, which is filled with a block of keys at a time. It returns the
// number of rows written, and with emLugar it also records what changed for AtualizaEscritas.
int TFrAuditorias::IndicacaoAntec::AplicaNasChaves(const QStringList& linhas, const QStringList& chaves, bool emLugar) {
    Tdmarquivos& dm = *dmarquivos;
    // Keeps the statement in the window's shared list, marker included, replacing whatever the
    // list held before.
    janela_->ListaSql = linhas;
    // Cleared before the write, not after it: if the write raises an error, no columns or keys of
    // an earlier run are left behind to be taken for this one.
    colunasEscritas_.clear();
    chavesEscritas_.clear();
    int n = 0;
    // The blocks share one unit of work, so a long key list cut into several statements is still
    // treated as one operation.
    dm.Unidade([&] { n = Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), linhas.join(QLatin1Char('\n')), chaves); });
    if (emLugar) {
        // The columns the statement sets: "COLUNA = ..." between SET and WHERE.
        static const QRegularExpression atribuicao(QStringLiteral("^\\s*([A-Za-z_][A-Za-z_0-9]*)\\s*="));
        // The statement must have SET on a line of its own and one assignment per line; an
        // assignment sharing a line with another would go unrecorded. For "SET",
        // "ALIQCRED_ADMITIDA = 7,", "VLRCRED_ADMITIDO = CREDICMS_BC * 7/100", "WHERE ..." the loop
        // records both column names in upper case and stops at WHERE, so that CODIGO is not taken
        // for a written column.
        bool set = false;
        for (const QString& l : linhas) {
            const QString t = l.trimmed();
            if (t.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive)) break;
            if (set) {
                const QRegularExpressionMatch m = atribuicao.match(t);
                if (m.hasMatch()) colunasEscritas_ << m.captured(1).toUpper();
            }
            // Tested after the assignment match, so the SET line itself is not examined as an
            // assignment.
            if (t.compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0) set = true;
        }
        // Keys are kept only along with at least one column. When no column was recognised, both
        // lists stay empty and the refresh falls back on a full reload.
        if (!colunasEscritas_.isEmpty()) chavesEscritas_ = chaves;
    }
    return n;
}

// The main grid is first patched in place, and reloaded in full when AtualizaEscritas declines.
// The newer grid is reloaded in full each time and does not look at the recorded columns.
void TFrAuditorias::IndicacaoAntec::Recarrega(Grade grade) {
    if (grade == Grade::Principal) {
        if (!AtualizaEscritas()) ReexibeIndicacaoAntecItens();
    } else {
        AtualizaNovaIndicacaoAntec();
    }
}

// Tries to refresh just the rows of the last write, keeping the rest of the loaded list. It
// returns false whenever the write could have changed which rows belong in the list or where they
// stand, and the caller must then reload. True means the grid already shows the new values.
bool TFrAuditorias::IndicacaoAntec::AtualizaEscritas() {
    // The record is taken and emptied in one step, whatever the outcome below. Left in place, it
    // could be applied to a later refresh that follows a different change or no write at all.
    const QStringList colunas = std::exchange(colunasEscritas_, {});
    const QStringList chaves = std::exchange(chavesEscritas_, {});
    ui::DBGrid* g = janela_->DBGrid34;
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    // Nothing recorded, no open list, or a forward-only data set, whose fetched rows cannot be
    // revisited, all call for the full reload.
    if (colunas.isEmpty() || chaves.isEmpty() || !q || !q->Active() || q->UniDirectional()) return false;
    // With a filter set, a new value may put a row outside the list, and patching it would leave
    // it showing.
    if (janela_->FiltroIndicaAntec.TemFiltro()) return false;
    // The same holds for the chosen type: if its condition depends on a written column, or on
    // columns that cannot be named ("*"), the rows may no longer belong to it.
    for (const QString& c : Tdmarquivos::ColunasDoTipoIndicaAntec(Tipos->checkedId()))
        if (c == QLatin1String("*") || colunas.contains(c)) return false;
    const int coluna = g->SelectedIndex();
    const QStringList sql = Tdmarquivos::SqlReleituraIndicaAntec(colunas);
    if (!sql.isEmpty()) {
        Tdmarquivos& dm = *dmarquivos;
        // Reads through a query of its own on the transaction of ibsql, which leaves the grid's
        // query and its cursor alone.
        fb::Query leitura(dm.ibsql().database(), &dm.ibsql().transaction());
        QStringList campos;
        std::vector<fb::Query::RowValues> linhas;
        linhas.reserve(size_t(chaves.size()));
        // Re-reads the written rows by key. Field 0 is the key that ties a row to its place in the
        // grid; the fields from 1 on are the values to patch, and their names are taken once, from
        // the first row read. The count check below compares against distinct keys, so a key
        // listed twice does not look like a lost row.
        Rotinasfirebird::LeListaChavesEmBlocos(leitura, sql.join(QLatin1Char('\n')), QStringLiteral("A.CODIGO"), chaves, [&](const fb::Query& l) {
            if (campos.isEmpty())
                for (int i = 1; i < l.FieldCount(); ++i) campos << l.FieldDefs(i).name;
            fb::Query::RowValues r;
            r.key = l.Fields(0).AsString();
            r.values.reserve(size_t(campos.size()));
            for (int i = 1; i < l.FieldCount(); ++i) r.values.push_back(l.Fields(i).value());
            linhas.push_back(std::move(r));
        });
        // A row gone, or an order that follows from what changed: only a
        // refill shows the grid as it now is.
        if (int(linhas.size()) != int(QSet<QString>(chaves.begin(), chaves.end()).size())) return false;
        // Reduces the order to a bare column name: "A.MVA DESC" is cut at the space to "A.MVA" and
        // then at the dot to "MVA". If that column is among those re-read, the written rows may
        // have to move, which a patch cannot do.
        const QString ordem = janela_->OrdemIndicaAntec.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('.'), -1);
        if (!ordem.isEmpty() && campos.contains(ordem, Qt::CaseInsensitive)) return false;
        // A non-empty answer means the patch did not cover all the rows handed over, so the full
        // reload takes its place.
        if (!q->PatchFetchedRows(QStringLiteral("CODIGO"), campos, linhas).isEmpty()) return false;
    }
    // The selection is dropped so that the next operation does not quietly apply to the same rows,
    // while the current column is put back.
    g->ClearSelectedRows();
    g->setSelectedIndex(coluna);
    return true;
}

// Runs one operation of the table. With rows selected it asks once and writes to them; with none,
// semSelecao decides between silence, a message and a run over the whole list. The return value is
// the number of rows written, and 0 covers a refusal as well as a run that matched nothing. A
// failed write is raised again with the operation's own prefix and skips the refresh.
int TFrAuditorias::IndicacaoAntec::Executa(const Operacao& op) {
    ui::DBGrid* grade = DBGrid(op.grade);
    // The value first: a refused value asks nothing and writes nothing.
    const QString valor = Literal(op);
    // Two forms of the same value: valor is the checked SQL literal for the statement, v the text
    // as typed, shown in the questions so that the user confirms what was entered.
    const QString v = op.edit ? op.edit->text() : QString();
    // Replaces every %1 in a line, since an operation may use its value more than once. Lines of
    // operations without an edit pass through unchanged.
    auto atribuicoes = [&](const QStringList& a) {
        QStringList r;
        for (const QString& s : a) r << (op.edit ? QString(s).replace(QStringLiteral("%1"), valor) : s);
        return r;
    };
    const QStringList chaves = Selecionadas(grade);
    int escritas = 0;
    if (chaves.isEmpty()) {
        if (op.semSelecao == SemSelecao::Nada) return 0;
        if (op.semSelecao == SemSelecao::Mensagem) {
            ui::ShowMessage(op.mensagemSemSelecao);
            return 0;
        }
        const QString pergunta = QString(op.perguntaTodos).replace(QStringLiteral("%1"), v);
        if (!PermiteTodos(pergunta, op.mensagemSemPermissao, op.mensagemNaoTodos)) return 0;
        // The whole-list run is confined to the keys now loaded in the grid and, on top of that,
        // to condicaoTodos. Items outside the chosen period, type or filter are not touched even
        // though the question speaks of all.
        const QStringList mostradas = Mostradas(grade);
        QStringList linhas{S("UPDATE ") + AUD_ENT001_ITENS, S("SET")};
        linhas << atribuicoes(op.atribuicoesTodos.isEmpty() ? op.atribuicoes : op.atribuicoesTodos);
        linhas << S("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + S(" )");
        linhas << S("AND ") + op.condicaoTodos;
        // The statement is shown with its key marker, as the list may be very long. A refusal
        // reloads the grid before returning 0.
        if (op.confirmaComando && !Rotinasgerais::Pergunta(linhas.join(QLatin1Char('\n')))) {
            Recarrega(op.grade);
            return 0;
        }
        try {
            escritas = AplicaNasChaves(linhas, mostradas);
        } catch (const std::exception& e) {
            throw Rotinasgerais::Erro(op.erro + consulta::TextoDoErro(e));
        }
        Recarrega(op.grade);
        return escritas;
    }
    // The question lists the key of each selected row, so the user can check the selection before
    // answering.
    const QString lista = chaves.join(QStringLiteral(", "));
    const bool sim = Rotinasgerais::Pergunta(op.pergunta + (op.edit ? v + op.meio : QString()) + lista);
    if (sim) {
        QStringList linhas{S("UPDATE ") + AUD_ENT001_ITENS, S("SET")};
        linhas << atribuicoes(op.atribuicoes);
        linhas << S("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + S(" )");
        // The user sees the statement with the real keys, but the replacement is made on a copy:
        // replaceInStrings changes the list it is called on, and AplicaNasChaves still needs the
        // marker in linhas to fill it block by block.
        const bool roda = !op.confirmaComando ||
                          Rotinasgerais::Pergunta(QStringList(linhas).replaceInStrings(Rotinasfirebird::MarcaChaves, lista)
                                                      .join(QLatin1Char('\n')));
        if (roda) {
            try {
                // The written columns are recorded for the main grid alone, as Recarrega does not
                // use them for the other one.
                escritas = AplicaNasChaves(linhas, chaves, op.grade == Grade::Principal);
            } catch (const std::exception& e) {
                throw Rotinasgerais::Erro(op.erro + consulta::TextoDoErro(e));
            }
        }
    }
    // A Yes refreshes even when the statement was then refused. Operations with Recarga::Sempre
    // refresh after a No as well; nothing has been recorded then, so that refresh is a full
    // reload.
    if (sim || op.recarga == Recarga::Sempre) Recarrega(op.grade);
    return escritas;
}

// ============================================================ per-row runs

// The credit of the item's anticipation lives in ANT_CREDICMS_ITEM (the
// items have no CRED_ICMS column); the ICMS of the note goes there.
int TFrAuditorias::IndicacaoAntec::CreditoIcms() {
    ui::DBGrid* grade = janela_->DBGrid34;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return 0;
    // Decided from the selected rows and not from their keys: when rows are selected but none
    // yields a key, the run ends at the empty key list instead of widening to the whole list.
    const bool selecionadas = !grade->SelectedRows().isEmpty();
    const QString pergunta =
        selecionadas ? S("atribui ao campo CRED_ICMS o icms pago pelo fornecedor nos ítens de entrada SELECIONADOS")
                     : S("atribui ao campo CRED_ICMS o icms pago pelo fornecedor a todos os ítens de entrada com CRED_ICMS "
                         "vazio ");
    if (!Rotinasgerais::Pergunta(pergunta)) return 0;
    QStringList linhas{S("UPDATE ") + AUD_ENT001_ITENS, S("SET"), S("ANT_CREDICMS_ITEM = COALESCE( ICMS, 0 )"),
                       S("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + S(" )")};
    // Over the whole list, credits already entered are kept. Of three items with credits NULL, 0
    // and 12.50, the first two receive the note's ICMS and the third stays at 12.50. A selected
    // row is overwritten whatever it holds.
    if (!selecionadas) linhas << S("AND COALESCE( ANT_CREDICMS_ITEM, 0 ) = 0");
    const QStringList chaves = selecionadas ? Selecionadas(grade) : Mostradas(grade);
    if (chaves.isEmpty()) return 0;
    int n = 0;
    try {
        n = AplicaNasChaves(linhas, chaves, selecionadas);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(S("ERRO ROTINA TFrAuditorias::Button71Click: ") + consulta::TextoDoErro(e));
    }
    Recarrega(Grade::Principal);
    return n;
}

// Clears the item credit on the selected rows, or on the whole loaded list when nothing is
// selected. It writes NULL and not 0; CreditoIcms treats both as empty, so its whole-list run can
// fill these rows again.
int TFrAuditorias::IndicacaoAntec::ZeraCreditoIcms() {
    ui::DBGrid* grade = janela_->DBGrid34;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return 0;
    const QString erro = S("ERRO ROTINA TFrAuditorias::Button81Click: ");
    const QStringList chaves = Selecionadas(grade);
    const QStringList linhas{S("UPDATE ") + AUD_ENT001_ITENS, S("SET"), S("ANT_CREDICMS_ITEM = NULL"),
                             S("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + S(" )")};
    int n = 0;
    if (!chaves.isEmpty()) {
        if (Rotinasgerais::Pergunta(S("Zera o credito do icms dos ítens de entrada codigos ") + chaves.join(S(", ")))) {
            try {
                n = AplicaNasChaves(linhas, chaves, true);
            } catch (const std::exception& e) {
                throw Rotinasgerais::Erro(erro + consulta::TextoDoErro(e));
            }
        }
        // Runs after a No too. Without a write there is nothing recorded, and the grid is reloaded
        // in full.
        Recarrega(Grade::Principal);
        return n;
    }
    // Rows are selected but none gave a key. Stopping here keeps the run from turning into one
    // over the whole list, which the user did not ask for.
    if (!grade->SelectedRows().isEmpty()) return 0;
    if (!Rotinasgerais::Pergunta(S("Zera o credito do icms de todos os registros abaixo"))) return 0;
    try {
        n = AplicaNasChaves(linhas, Mostradas(grade));
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(erro + consulta::TextoDoErro(e));
    }
    ReexibeIndicacaoAntecItens();
    return n;
}

// Gives the selected items a presumed credit at the interstate rate of the state in the row's
// END_UF. As rate and base differ from row to row, it prepares one statement per row and then runs
// them together. Rows without a key, or whose state is not found, are left out without a message,
// so the count returned can be smaller than the selection.
int TFrAuditorias::IndicacaoAntec::AtribuiCreditoPresumido() {
    ui::DBGrid* grade = janela_->DBGrid34;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || grade->SelectedRows().isEmpty()) {
        ui::ShowMessage(S("nenhuma linha selecionada"));
        return 0;
    }
    const QStringList chaves = Selecionadas(grade);
    if (chaves.isEmpty()) return 0;
    if (!Rotinasgerais::Pergunta(S("Define crédito presumido para (") + chaves.join(S(", ")) + S(")"))) return 0;
    Tdmarquivos& dm = *dmarquivos;
    QStringList comandos;
    for (fb::Query::Bookmark b : grade->SelectedRows()) {
        // Moves the grid's cursor to each selected row to read it. After the loop the cursor
        // stands on the last one, and the reload at the end starts from that position.
        q->GotoBookmark(b);
        const QString codigo = q->FieldByName(QStringLiteral("CODIGO")).AsString();
        if (codigo.isEmpty()) continue;
        const TInfCadUf uf = dm.ObtemDadosAa_CsUfs(Campo(*q, "END_UF"));
        if (!uf.Ok()) continue;
        // Exact cents: the base in cents times the rate in hundredths.
        fb::Decimal base = q->FieldByName(QStringLiteral("CREDICMS_BC")).AsDecimal().rescaled(-2);
        // A base of zero falls back on the value of the product, both held in cents.
        if (base.value == 0) base = q->FieldByName(QStringLiteral("VALORPRODUTO")).AsDecimal().rescaled(-2);
        // Rounded and not truncated, because a rate held as a double may come out a hair under the
        // whole number once multiplied by 100.
        const int64_t taxa = std::llround(uf.ALIQUOTA_INTER * 100.0);
        const int64_t produto = base.value * taxa;
        // Cents times hundredths of a percent carry a factor of 10000, and adding half of it
        // rounds to the nearest cent. A base of 123.45 at 12% gives 12345 * 1200 = 14814000, plus
        // 5000, divided by 10000 = 1481, that is 14.81. Integer division cuts toward zero, so a
        // negative product needs the half subtracted for a half cent to round away from zero on
        // both sides.
        const int64_t centavos = (produto >= 0 ? produto + 5000 : produto - 5000) / 10000;
        const fb::Decimal aliquota{taxa, -2};
        const fb::Decimal valor{centavos, -2};
        // Built as lines because ComandoNaUnidade takes a list, which the split below restores.
        comandos << (S("UPDATE ") + AUD_ENT001_ITENS + S("\nSET\nALIQCRED_PRESUM = ") + DecimalSql(aliquota) +
                     S(",\nVLRCRED_PRESUM = ") + DecimalSql(valor) + S("\nWHERE CODIGO = ") +
                     consulta::InteiroSql(codigo));
    }
    if (comandos.isEmpty()) return 0;
    int n = 0;
    try {
        // All the rows go in one unit of work, and n adds up the rows each statement reports.
        dm.Unidade([&] {
            for (const QString& c : comandos) n += dm.ComandoNaUnidade(c.split(QLatin1Char('\n')));
        });
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(S("ERRO ROTINA TFrConsultas::Button32Click: \n") + consulta::TextoDoErro(e));
    }
    // These statements do not pass through AplicaNasChaves, so no columns were recorded and a full
    // reload is called directly.
    ReexibeIndicacaoAntecItens();
    return n;
}

int TFrAuditorias::IndicacaoAntec::DesatribuiCreditoPresumido() {
    ui::DBGrid* grade = janela_->DBGrid34;
    if (!grade->dataSource() || grade->SelectedRows().isEmpty()) {
        ui::ShowMessage(S("nenhuma linha selecionada"));
        return 0;
    }
    const QStringList chaves = Selecionadas(grade);
    if (chaves.isEmpty()) return 0;
    if (!Rotinasgerais::Pergunta(S("Define crédito presumido para (") + chaves.join(S(", ")) + S(")"))) return 0;
    int n = 0;
    try {
        // Clearing needs no per-row figures, so one statement over the key list does for all the
        // rows and the grid can be patched in place afterwards.
        n = AplicaNasChaves({S("UPDATE ") + AUD_ENT001_ITENS, S("SET"), S("ALIQCRED_PRESUM = NULL,"),
                             S("VLRCRED_PRESUM = NULL"), S("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + S(" )")},
                            chaves, true);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(S("ERRO ROTINA TFrConsultas::Button33Click: \n") + consulta::TextoDoErro(e));
    }
    Recarrega(Grade::Principal);
    return n;
}

// Assigns a typed MVA code to the main grid's items, but only after the code was found in the
// register and the user accepted its description. An invalid number or an unknown code raises an
// error before any question about the rows.
int TFrAuditorias::IndicacaoAntec::AtribuiCodMvaDigitado() {
    const QString texto = Edit154->text().trimmed();
    bool ok = false;
    // The conversion accepts a whole number and nothing else: an empty edit, "12a" and "1,5" all
    // fail.
    const qlonglong numero = texto.toLongLong(&ok);
    if (!ok || numero < 0)
        throw Rotinasgerais::Erro(S("VALOR INVÁLIDO no campo Cod MVA: '") + Edit154->text() + S("' (deve ser um número inteiro)"));
    // Written back from the number, so "007" goes on as "7" in the lookup, the question and the
    // statement.
    const QString codigo = QString::number(numero);
    const TInfMva mva = dmarquivos->Aud_PegaDadosMvaSubItem(codigo);
    if (!mva.Ok()) throw Rotinasgerais::Erro(S("ERRO ROTINA Tdmarquivos::Aud_PegaDadosMva: SubItem mva não encontrado"));
    mva.MostraDados();
    // The description is built in the window's shared work list, whose former content is lost.
    QStringList& descricao = janela_->ListaTrabalho2;
    descricao.clear();
    mva.DescreveEmLista(descricao);
    // With no description there is nothing for the user to confirm, and the code is not assigned.
    if (descricao.isEmpty() || !Rotinasgerais::Pergunta(descricao.join(QLatin1Char('\n')))) return 0;
    return AtribuiCodMvaItens(codigo, Grade::Principal);
}

// Common end of the ways to assign an MVA code, for either grid. With a selection it asks once,
// naming the rows; without one it needs PermiteAtribuirTodos and two separate confirmations. It
// returns the number of items written, or 0 when refused.
int TFrAuditorias::IndicacaoAntec::AtribuiCodMvaItens(const QString& codigo, Grade grade) {
    ui::DBGrid* g = DBGrid(grade);
    const QStringList chaves = Selecionadas(g);
    const QString literal = Rotinasgerais::TrataNumeroFirebird(codigo);
    QStringList linhas{S("UPDATE ") + AUD_ENT001_ITENS, S("SET"), S("COD_MVA = ") + literal,
                       S("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + S(" )")};
    QStringList alvo = chaves;
    if (chaves.isEmpty()) {
        if (!PermiteAtribuirTodos) {
            ui::ShowMessage(S("selecione uma ou mais linha para efetuar a operação"));
            return 0;
        }
        if (!Rotinasgerais::Pergunta(S("atribui a MVA código (") + codigo +
                                     S(") a TODOS os ítens de entrada SEM CÓDIGO DE MVA abaixo")) ||
            !Rotinasgerais::Pergunta(S("vou perguntar novamente: atribui a TODOS OS ÍTENS sem MVA")))
            return 0;
        // Over the whole list only items without a code are filled, so codes given one by one are
        // not lost. Selected items get the new code even if they had another.
        linhas << S("AND COD_MVA IS NULL");
        alvo = Mostradas(g);
    } else if (!Rotinasgerais::Pergunta(S("atribui a MVA código (") + codigo + S(") aos ítens  de entrada codigo ") +
                                        chaves.join(S(", ")))) {
        return 0;
    }
    // The record for patching in place is asked for only when the exact rows were chosen and they
    // are on the main grid; otherwise the refresh is a full reload.
    const int n = AplicaNasChaves(linhas, alvo, !chaves.isEmpty() && grade == Grade::Principal);
    Recarrega(grade);
    return n;
}

// ============================================================ the grid

void TFrAuditorias::IndicacaoAntec::IndicaAntecipacoesPorItem() {
    // Entry point of the main grid. It stops, without opening the page, when there are no entry
    // notes, when one of the dependencies is not confirmed, or when the choice of period is
    // cancelled.
    Tdmarquivos& dm = *dmarquivos;
    if (dm.NaoHaNotasEntradas()) {
        ui::ShowMessage(S("Sem nota de entradas cadastradas ou transportadas dos XMLs importados\n"
                          "    Lance as notas de entradas ou\n"
                          "    Transporte as NF-e importadas(XMLs)"));
        return;
    }
    // The filter of an earlier visit is dropped here, ahead of the checks, so a period chosen
    // below starts without it.
    janela_->ReiniciaFiltro();
    // A dependency whose mark is stale but whose data are whole is not in the way.
    for (int n = 1; n <= 3; ++n)
        if (!dm.ConfirmaDependencia(n)) {
            TFrAlertaDepend& alerta = JanelaSobDemanda(FrAlertaDepend);
            // Tells the alert window which menu entries can be used right now. The window pointer
            // is copied into the function because the alert may call it later, when this method's
            // own scope is no longer at hand.
            alerta.EntradaDisponivel = [w = janela_](const QString& handler) {
                const QAction* acao = w->AcaoMenu(handler);
                return acao && acao->isEnabled();
            };
            alerta.Execute(n);
            return;
        }
    // A cancelled choice leaves the window on the page it was on.
    int mes = 0, ano = 0;
    if (!JanelaSobDemanda(FrDlgMesAnoFis2).Execute(mes, ano)) return;
    // Period parts are kept as text, empty when not chosen: year 2020 with month 3 gives "2020"
    // and "3", while a month outside 1 to 12 or a year of 0 gives an empty string. Both grids read
    // these two texts.
    janela_->AnoIndicaAntec = ano > 0 ? QString::number(ano) : QString();
    janela_->MesIndicaAntec = mes >= 1 && mes <= 12 ? QString::number(mes) : QString();
    MostraIndicacaoAntecItens();
}

// Loads the main grid from the state kept in the window and the type chosen on the filter page,
// then shows its page. It does not keep the user's place; ReexibeIndicacaoAntecItens wraps it for
// that.
void TFrAuditorias::IndicacaoAntec::MostraIndicacaoAntecItens() {
    TFrAuditorias* w = janela_;
    Tdmarquivos& dm = *dmarquivos;
    // The old query is given back before a new data source is set; a pointer to the former data
    // set must not be used after this.
    dm.LiberaGrade(w->DBGrid34);
    w->DBGrid34->setDataSource(dm.NovaGradeIndicaAntec(Tipos->checkedId(), CheckBox44->isChecked(), w->AnoIndicaAntec,
                                                       w->MesIndicaAntec, w->FiltroIndicaAntec, w->OrdemIndicaAntec));
    Rotinasgerais::LimitaLarguraColsDBGrid(w->DBGrid34, 250);
    NotasForaIndicacao->Limpa();
    // Given the same type, period and filter as the grid, so that the panel speaks of notes left
    // out of this very list. It is emptied first so that nothing of the previous list remains.
    NotasForaIndicacao->Mostra(
        NotasForaIndicaAntec(dm, Tipos->checkedId(), w->AnoIndicaAntec, w->MesIndicaAntec, w->FiltroIndicaAntec));
    // The user's layout goes on after the general width limit, so it has the last word on the
    // columns. It is skipped with normal columns or when the application's data module does not
    // exist.
    if (!w->ColunasNormais && dmarquivosapl) dmarquivosapl->AplicaCfgGridUsuario(w->DBGrid34);
    if (fb::Query* q = w->DBGrid34->DataSet()) {
        // Refills the list of columns used by LocalizaLinha, so a column picked there does not
        // survive a reload. The third entry is preselected when there are that many.
        Rotinasgerais::PreencheComboCampos(w->ComboBox3, *q);
        if (w->ComboBox3->count() > 2) w->ComboBox3->setCurrentIndex(2);
    }
    w->PageControl1->setActivePage(w->TabSheet13);
    w->PageControlTab13->setActivePage(w->TabSheet13_1);
}

// Reloads the main grid and returns to the row and column the user was on. When the new list no
// longer has that position, the cursor stays where the load left it.
void TFrAuditorias::IndicacaoAntec::ReexibeIndicacaoAntecItens() {
    ui::DBGrid* g = janela_->DBGrid34;
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    const bool tinha = q && q->Active();
    const fb::Query::Bookmark b = tinha ? q->GetBookmark() : 0;
    const int coluna = g->SelectedIndex();
    MostraIndicacaoAntecItens();
    // Fetched again because the load replaced the data source; the pointer taken at the top
    // belongs to the query that was given back.
    q = g->DataSet();
    if (tinha && q && q->BookmarkValid(b)) q->GotoBookmark(b);
    g->setSelectedIndex(coluna);
}

// Counterpart of MostraIndicacaoAntecItens for the newer tab. It shares the window's period and
// filter but takes its order as an argument and passes a fixed type to both the list and the panel
// of left-out notes, so the type chosen on the filter page has no effect here.
void TFrAuditorias::IndicacaoAntec::MostraNovaIndicacaoAntec(const QString& ordem) {
    TFrAuditorias* w = janela_;
    Tdmarquivos& dm = *dmarquivos;
    dm.LiberaGrade(DBGrid72);
    DBGrid72->setDataSource(
        dm.NovaGradeIndicaAntec(99, CheckBox44->isChecked(), w->AnoIndicaAntec, w->MesIndicaAntec, w->FiltroIndicaAntec, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid72, 250);
    NotasForaNovaIndicacao->Limpa();
    NotasForaNovaIndicacao->Mostra(NotasForaIndicaAntec(dm, 99, w->AnoIndicaAntec, w->MesIndicaAntec, w->FiltroIndicaAntec));
    w->PageControl1->setActivePage(w->TabSheet16);
    PageControlTab16->setActivePage(TabSheet16_1);
}

// Reloads the newer grid on the same row, in the load's own order and not in the one last clicked.
// The data set pointer is taken anew after the load, as in ReexibeIndicacaoAntecItens.
void TFrAuditorias::IndicacaoAntec::AtualizaNovaIndicacaoAntec() {
    fb::Query* q = DBGrid72->dataSource() ? DBGrid72->DataSet() : nullptr;
    const bool tinha = q && q->Active();
    const fb::Query::Bookmark b = tinha ? q->GetBookmark() : 0;
    MostraNovaIndicacaoAntec(QString());
    q = DBGrid72->DataSet();
    if (tinha && q && q->BookmarkValid(b)) q->GotoBookmark(b);
}

// ============================================================ memory

int TFrAuditorias::IndicacaoAntec::TipoCalculoAntecItem(const fb::Query& linha) {
    if (Campo(linha, "NAO_ANTECIPAR").trimmed().toUpper() != QLatin1String("N")) {
        ui::ShowMessage(S("este produto está marcado para NÃO ANTECIPAR"));
        return 1;
    }
    if (Campo(linha, "ST_PAGO_NA_FONTE").trimmed().toUpper() == QLatin1String("S")) {
        ui::ShowMessage(S("este produto está antecipado EXCLUSIVAMENTE NA FONTE"));
        return 2;
    }
    // An MVA code on the item or on the product's taxation is enough for total anticipation,
    // returned as 10; with neither it is partial, 11. A field that is blank or not in the query
    // converts to 0 and counts as no code.
    if (Campo(linha, "CODMVA_ITEM").trimmed().toLongLong() != 0 ||
        Campo(linha, "COD_MVA_TRIBPROD").trimmed().toLongLong() != 0)
        return 10;
    return 11;
}

// Shows how the anticipation of the current item was calculated. The kind found by
// TipoCalculoAntecItem picks the page: 10 leads to the total calculation, 11 to the partial one,
// while 1 and 2 have no calculation to show. The argument forma matters for the partial
// calculation only.
void TFrAuditorias::IndicacaoAntec::MemoriaCalculoAntec(const QString& forma) {
    fb::Query* q = janela_->DBGrid34->dataSource() ? janela_->DBGrid34->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof() && q->Bof()) return;
    const QString item = Campo(*q, "CODIGO");
    const fb::Field data = q->FieldByName(QStringLiteral("DATAENT_CONFIRM"));
    const int tipo = TipoCalculoAntecItem(*q);
    if (tipo == 1 || tipo == 2) {
        ui::ShowMessage(S("Memoria de cálculo não pode ser exibida"));
        return;
    }
    // Without its confirmed entry date the item has no year to compute in.
    if (data.IsNull() || !data.AsDate().isValid()) {
        ui::ShowMessage(S("o ítem ") + item + S(" não tem data de entrada confirmada: memória de cálculo não pode ser exibida"));
        return;
    }
    // The calculation uses the year of the confirmed entry date, not the year chosen for the grid.
    const QString ano = QString::number(data.AsDate().year());
    if (tipo == 10) MostraMemoriaAntecTotal(item, ano);
    else MostraMemoriaAntecParcial(item, ano, forma);
}

// The grid must have its new data source before MostraCamposMemoriaCalculo runs, as that method
// copies the fields out of it.
void TFrAuditorias::IndicacaoAntec::MostraMemoriaAntecTotal(const QString& item, const QString& ano) {
    Label266->setText(S("MEMÓRIA DE CÁLCULO ANTECIPAÇÃO TOTAL"));
    dmarquivos->LiberaGrade(DBGrid102);
    DBGrid102->setDataSource(dmarquivos->MemoriaCalculoAntecTotal(item, ano));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid102, 250);
    MostraCamposMemoriaCalculo(DBGrid102);
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(TabSheet13_14);
}

void TFrAuditorias::IndicacaoAntec::MostraMemoriaAntecParcial(const QString& item, const QString& ano,
                                                               const QString& forma) {
    Label266->setText(S("MEMÓRIA DE CÁLCULO ANTECIPAÇÃO PARCIAL"));
    dmarquivos->LiberaGrade(DBGrid102);
    // "1" selects the first form of the calculation, and any other text the second; the two
    // buttons pass "1" and "2".
    DBGrid102->setDataSource(forma == QLatin1String("1") ? dmarquivos->MemoriaCalculoAntecParcial_1(item, ano)
                                                         : dmarquivos->MemoriaCalculoAntecParcial_2(item, ano));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid102, 250);
    MostraCamposMemoriaCalculo(DBGrid102);
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(TabSheet13_14);
}

// Turns the current row of the grid on its side: a heading row, then one line per field with its
// name and content, so field i stands in row i + 1. It is a copy taken at this moment and does not
// follow the cursor.
void TFrAuditorias::IndicacaoAntec::MostraCamposMemoriaCalculo(ui::DBGrid* grade) {
    StringGrid3->clear();
    StringGrid3->setColumnCount(2);
    StringGrid3->setColumnWidth(0, 150);
    StringGrid3->setColumnWidth(1, 650);
    fb::Query* q = grade->DataSet();
    const int campos = q ? q->FieldCount() : 0;
    // The row count has to be set before the items, because QTableWidget ignores an item placed
    // outside its range. The table owns the items it accepts.
    StringGrid3->setRowCount(1 + campos);
    StringGrid3->setItem(0, 0, new QTableWidgetItem(S("CAMPO")));
    StringGrid3->setItem(0, 1, new QTableWidgetItem(S("CONTEÚDO")));
    // When the calculation gave no row, the field names are still listed, with empty contents.
    const bool temLinha = q && q->Active() && !q->Eof();
    for (int i = 0; i < campos; ++i) {
        const fb::Field f = q->Fields(i);
        StringGrid3->setItem(1 + i, 0, new QTableWidgetItem(text::TextoParaJanela(f.FieldName())));
        StringGrid3->setItem(1 + i, 1,
                             new QTableWidgetItem(text::TextoParaJanela(temLinha ? f.AsString() : QString())));
    }
}

// ============================================================ exports

void TFrAuditorias::IndicacaoAntec::ExportaTxt() {
    // The export takes the data set behind the grid as loaded, so the current period, type and
    // filter decide what goes into the file. An empty file name means the dialog was cancelled.
    fb::Query* q = janela_->DBGrid34->dataSource() ? janela_->DBGrid34->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo = ui::dialogs().SaveFile(S("Exporta TXT"), Rotinasgerais::PastaExportaTxt(),
                                                   S("ItensDefinaAntecipa.txt"), S("arquivos TXT|*.txt|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

void TFrAuditorias::IndicacaoAntec::ExportaHtml() {
    fb::Query* q = janela_->DBGrid34->dataSource() ? janela_->DBGrid34->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo =
        ui::dialogs().SaveFile(S("Exporta HTML"), Rotinasgerais::PastaExportaHtml(), S("ItensDefinaAntecipa.html"),
                               S("arquivos html|*.html;*.php|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    // The subtitle carries the company code and the moment of the export, since the list itself
    // names neither.
    const QString subtitulo = S("Itens para antecipação de ") + servico.Empresa.codigo + S(" exportada em ") +
                              Rotinasgerais::DataAtualTexto() + S(" às ") + Rotinasgerais::HoraAtualTexto() + S(" hs");
    Rotinasgerais::ExportaHtml(arquivo, *q, S("Tabela exportada"), subtitulo);
}

void TFrAuditorias::IndicacaoAntec::ExportaTxtMemoria() {
    // Exports the query of the calculation page's upper grid, not the field-by-field table under
    // it.
    fb::Query* q = DBGrid102->dataSource() ? DBGrid102->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo =
        ui::dialogs().SaveFile(S("Exporta Txt"), Rotinasgerais::PastaExportaTxt(), S("MemoriaDeCalculoAntecip.txt"),
                               S("arquivos TXT|*.txt|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

// ============================================================ one item

void TFrAuditorias::IndicacaoAntec::AlteraTributacaoItem() {
    fb::Query* q = janela_->DBGrid34->dataSource() ? janela_->DBGrid34->DataSet() : nullptr;
    // A row without a key cannot be saved later, so it is refused here, together with an empty or
    // closed list.
    if (!q || !q->Active() || q->Eof() || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::ShowMessage(S("nenhum registro selecionado"));
        return;
    }
    // The key is put through InteiroSql before it is joined to the statement text, and the same
    // text fills the edit from which SalvaTributacaoItem takes it back.
    const QString item = consulta::InteiroSql(q->FieldByName(QStringLiteral("CODIGO")).AsString());
    const QString produto = q->FieldByName(QStringLiteral("CODPRODSERV")).AsString();
    Tdmarquivos& dm = *dmarquivos;
    ui::DataSource* ds = dm.PegaQueryGenericoVazio();
    fb::Query* l = ds->DataSet();
    // A null becomes an empty edit and not a zero, so the user can tell a value never given from
    // one set to 0.
    auto texto = [](const fb::Field& f) { return f.IsNull() ? QString() : f.AsString(); };
    try {
        l->Close();
        l->SQL().clear();
        // The current values are read afresh from the tables, not from the grid, which may have
        // been loaded before a change. The outer join keeps the item when its product is not in
        // the register; the two product edits are then empty.
        l->SQL() << S("SELECT A.COD_MVA, A.ANT_CREDICMS_ITEM, B.RED_BC, B.ALIQUOTA") << S("FROM ") + AUD_ENT001_ITENS + S(" A")
                 << S("LEFT OUTER JOIN ") + AUD_11_CADPROD + S(" B ON B.CODIGO = A.CODPRODSERV")
                 << S("WHERE A.CODIGO = ") + item;
        l->Open();
        EditCodMvaItem->setText(texto(l->FieldByName(QStringLiteral("COD_MVA"))));
        EditCreditoItem->setText(texto(l->FieldByName(QStringLiteral("ANT_CREDICMS_ITEM"))));
        EditRedBcProduto->setText(texto(l->FieldByName(QStringLiteral("RED_BC"))));
        EditAliquotaProduto->setText(texto(l->FieldByName(QStringLiteral("ALIQUOTA"))));
        dm.FechaQueryGenerico(ds);
    } catch (...) {
        // The generic query is given back on either path, and the error goes on unchanged. The
        // edits keep copies of the texts, so the page does not need the query once it is shown.
        dm.FechaQueryGenerico(ds);
        throw;
    }
    EditProdutoItem->setText(produto);
    EditCodigoItem->setText(item);
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(PaginaAlteraItem);
}

// Saves the edit page to two tables. All four numbers are checked before the unit of work begins,
// so a refused value leaves both records as they were and the page open for correction.
void TFrAuditorias::IndicacaoAntec::SalvaTributacaoItem() {
    const QString reducao = cadprod::NumeroSql(S("Redução de Base de Cálculo"), EditRedBcProduto->text(), cadprod::Faixa::Percentual);
    const QString aliquota = cadprod::NumeroSql(S("alíquota"), EditAliquotaProduto->text(), cadprod::Faixa::NaoNegativo);
    const QString credito = cadprod::NumeroSql(S("Crédito do ICMS"), EditCreditoItem->text(), cadprod::Faixa::NaoNegativo);
    const QString mva = cadprod::NumeroSql(S("COD_MVA"), EditCodMvaItem->text(), cadprod::Faixa::Codigo);
    // A code must name an MVA sub-item (the lookup raises its error).
    if (mva != QLatin1String("NULL")) dmarquivos->Aud_PegaDadosMvaSubItem(mva);
    const QString item = consulta::InteiroSql(EditCodigoItem->text());
    const QString produto = consulta::InteiroSql(EditProdutoItem->text());
    Tdmarquivos& dm = *dmarquivos;
    QStringList& l = janela_->ListaSql;
    // Both updates go in one unit of work, so the product and the item change together or not at
    // all. The first one writes to the product register: a new reduction or rate set here applies
    // to the product itself and not just to the item being edited.
    dm.Unidade([&] {
        l = QStringList{S("UPDATE ") + AUD_11_CADPROD, S("SET"), S("RED_BC = ") + reducao + S(","), S("ALIQUOTA = ") + aliquota,
                        S("WHERE CODIGO = ") + produto};
        dm.ComandoNaUnidade(l);
        l = QStringList{S("UPDATE ") + AUD_ENT001_ITENS, S("SET"), S("ANT_CREDICMS_ITEM = ") + credito + S(","),
                        S("COD_MVA = ") + mva, S("WHERE CODIGO = ") + item};
        dm.ComandoNaUnidade(l);
    });
    // Reached only after the unit has ended without an error; the message and the return to the
    // grid come last, so an error leaves the user on the edit page.
    ReexibeIndicacaoAntecItens();
    ui::ShowMessage(S("alteração concluída: ítem ") + item + S(" produto ") + produto);
    janela_->PageControlTab13->setActivePage(janela_->TabSheet13_1);
}

// Looks for the text of Edit106 in the column chosen in ComboBox3. The whole content must match,
// letter case included, and the search starts at the first row, so repeating it finds the same row
// again. On success the cursor stays on the row found; otherwise it goes back to where it was.
bool TFrAuditorias::IndicacaoAntec::LocalizaLinha() {
    fb::Query* q = janela_->DBGrid34->dataSource() ? janela_->DBGrid34->DataSet() : nullptr;
    const QString coluna = janela_->ComboBox3->currentText();
    if (!q || !q->Active() || coluna.isEmpty()) return false;
    const QString valor = Edit106->text();
    const fb::Query::Bookmark b = q->GetBookmark();
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(coluna).AsString() == valor) return true;
    if (q->BookmarkValid(b)) q->GotoBookmark(b);
    ui::ShowMessage(S("registro não localizado"));
    return false;
}

// ============================================================ viewers

// The XML store knows its notes by their own codes and by access key; the
// entry note of the row names its NF-e by the key.
QString TFrAuditorias::IndicacaoAntec::ChaveNfeDaLinha() const {
    // Gives the access key of the current row, or an empty string after telling the user that the
    // note is not an imported one. The two callers therefore need no message of their own, just a
    // test for empty.
    fb::Query* q = janela_->DBGrid34->dataSource() ? janela_->DBGrid34->DataSet() : nullptr;
    const QString chave = q && q->Active() && !q->IsEmpty() ? Campo(*q, "CHAVE_NFE").trimmed() : QString();
    if (chave.isEmpty()) ui::ShowMessage(S("esta não é uma NFe importada"));
    return chave;
}

void TFrAuditorias::IndicacaoAntec::VerNotaImportada() {
    const QString chave = ChaveNfeDaLinha();
    if (!chave.isEmpty()) ExibeNfeFbTxt2().Execute(chave);
}

void TFrAuditorias::IndicacaoAntec::VerArquivoXml() {
    const QString chave = ChaveNfeDaLinha();
    if (!chave.isEmpty()) dmarquivos->ExibeArqXmlNfePelaChave(chave);
}

// ============================================================ by type

int TFrAuditorias::IndicacaoAntec::TipoDefAntecEscolhido() {
    // Returns the id of the checked type button, 0 for all, and sets the heading of the listing on
    // the way. The heading for all is put first and replaced if another button is checked.
    Label265->setText(S("ANTEC. TODOS"));
    const char* const titulos[] = {"ANTEC. SOMENTE TOTAL",
                                   "ANTEC. SOMENTE PARCIAL",
                                   "ANTEC. SOMENTE NÃO ANTECIPAR",
                                   "ANTEC. SOMENTE COM ABATIMENTO DE RETENÇÃO NA FONTE",
                                   "ANTEC. SOMENTE QUITADOS NA FONTE, SEM RESPONSABILIDADE SUPLETIVA",
                                   "ANTEC. SOMENTE NÃO DEFINIDAS"};
    // Starts at 1 because id 0 has no title in the table, hence the i - 1: "Parcial" has id 2 and
    // takes titulos[1], "ANTEC. SOMENTE PARCIAL".
    for (int i = 1; i <= 6; ++i)
        if (FiltroTipo->button(i)->isChecked()) {
            Label265->setText(text::TextoParaJanela(QString::fromUtf8(titulos[i - 1])));
            return i;
        }
    return 0;
}

// Lists the records by the type checked on the PLANILHAS page, in a grid and page separate from
// the indication list, whose own data set stays as it is.
void TFrAuditorias::IndicacaoAntec::ConsultaPorTipoDefAntec(const QString& ordem) {
    const int tipo = TipoDefAntecEscolhido();
    dmarquivos->LiberaGrade(DBGrid101);
    DBGrid101->setDataSource(dmarquivos->AudTestaRegsAntecip(tipo, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid101, 300);
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(TabSheet13_13);
}

// Reloads the main grid as if no order had been chosen, then puts the chosen order back in the
// window, where the next ordinary reload will use it.
void TFrAuditorias::IndicacaoAntec::RecarregaIndicacaoAntecItens() {
    const QString ordem = janela_->OrdemIndicaAntec;
    janela_->OrdemIndicaAntec.clear();
    try {
        ReexibeIndicacaoAntecItens();
    } catch (...) {
        // The order is restored on failure too; otherwise one failed load would make the window
        // forget it.
        janela_->OrdemIndicaAntec = ordem;
        throw;
    }
    janela_->OrdemIndicaAntec = ordem;
}

// ============================================================ MVA register

int TFrAuditorias::IndicacaoAntec::AtribuiMvaEscolhido(Grade grade) {
    // A choice that is not Ok, such as a cancelled one, ends here without a question.
    // AtribuiCodMvaDireto differs in this and offers to remove the code instead.
    const TInfMva mva = EscolheMva();
    if (!mva.Ok()) return 0;
    return AtribuiCodMvaItens(QString::number(mva.SubItem.CODIGO), grade);
}

int TFrAuditorias::IndicacaoAntec::AtribuiCodMvaDireto() {
    const TInfMva mva = EscolheMva();
    QString codigo;
    // No choice made is read as a possible wish to remove the code, so it is asked for explicitly.
    // After a Yes, codigo goes on empty to AtribuiCodMvaItens, which still asks its own questions
    // about the rows.
    if (!mva.Ok()) {
        if (!Rotinasgerais::Pergunta(S("REMOVE MVA"))) return 0;
    } else {
        codigo = QString::number(mva.SubItem.CODIGO);
    }
    return AtribuiCodMvaItens(codigo, Grade::Nova);
}

// Shows the taxation of the current row's product at the item's confirmed entry date. Both texts
// are copied from the row before the page changes and also serve as the headings. Nothing is
// written.
void TFrAuditorias::IndicacaoAntec::TestaTributacaoProduto() {
    fb::Query* q = janela_->DBGrid34->dataSource() ? janela_->DBGrid34->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return;
    const QString produto = Campo(*q, "CODPRODSERV");
    const QString data = Campo(*q, "DATAENT_CONFIRM");
    // The previous test's query goes back before the new one is requested, so repeated tests do
    // not pile up open queries.
    dmarquivos->LiberaGrade(DBGridTestaTrib);
    DBGridTestaTrib->setDataSource(dmarquivos->Aud_ProdTributacao(produto, data));
    LabelProdutoTrib->setText(text::TextoParaJanela(produto));
    LabelDataTrib->setText(text::TextoParaJanela(data));
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(PaginaTestaTrib);
}
