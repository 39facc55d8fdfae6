// Grid layouts: the definition of a layout from a data grid's current
// columns, the grid's saved layouts with their column rows, the apply that
// lays the grid out and makes the layout the grid's active one, and the view
// of the active layout. The dialog is reached only through
// AaCadAreasTrabalho, in the mode its caller asks for.

#include "registers/TFrCadastrosApl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "records/TListaColGrid.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include <vector>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;
using registros::ModuloAplicacao;

namespace {

const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

fb::Value Inteiro(qint64 v) { return fb::Value(fb::Value::Storage(int64_t(v))); }
// Keeps the text as it is, blank included, so a field that must be filled is tested before it gets
// here, as BitBtn75Click does with the description.
fb::Value Texto(const QString& t) { return fb::Value(fb::Value::Storage(t)); }

QPushButton* Botao(QWidget* pai, const char* nome, const char* rotulo) {
    auto* b = new QPushButton(QString::fromUtf8(rotulo), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a dialog, push buttons are auto-default and Enter could press one of them while the user
    // is typing in a field.
    b->setAutoDefault(false);
    return b;
}

QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

// 0 left, 1 right, 2 centre, as a field of that kind shows.
int AlinhamentoDoCampo(const fb::FieldDef& d) {
    // Number types go to the right; all other types, dates and texts among them, fall to the left.
    // The value 2 is never produced here, but a saved row may hold it and Alinhamento accepts it.
    switch (d.type) {
    case fb::FieldType::Smallint:
    case fb::FieldType::Integer:
    case fb::FieldType::BigInt:
    case fb::FieldType::Numeric:
    case fb::FieldType::Float:
        return 1;
    default:
        return 0;
    }
}

// The system colour of window backgrounds as a saved layout stores it.
constexpr qint64 kCorFundoJanela = -2147483643;

// Any stored value other than 1 or 2 is taken as left, so an unexpected number still gives a
// usable column.
Qt::Alignment Alinhamento(int a) { return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft; }

// A Windows colour value (0x00BBGGRR); a system colour (negative) is the
// grid's own.
QColor Cor(qint64 v) {
    // An invalid QColor stands for "no colour of its own". The value kCorFundoJanela, which
    // BitBtn75Click writes to every column, takes this branch.
    if (v < 0) return QColor();
    // Red is in the lowest byte, the reverse of the usual RGB order. 0x00336699 gives red 0x99 =
    // 153, green 0x66 = 102 and blue 0x33 = 51.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

}  // namespace

// Builds the pages under PageControlTab9_4 once; nothing is queried here. The query lambdas read
// labels, check boxes and the grid when a list is run, so they may name controls that are only
// created further down.
void TFrCadastrosApl::MontaPaginasAreasTrabalho() {
    // The names of the nested pages and page controls from the outside in. Each AdicionaPagina
    // call adds the name of its own page at the end.
    const QStringList caminho{QStringLiteral("TabSheet9"), QStringLiteral("PageControlTab9"),
                              QStringLiteral("TabSheet9_4"), QStringLiteral("PageControlTab9_4")};
    // Common settings of the three list pages. What differs between them, such as table, query and
    // button names, is set on the returned copy.
    const auto lista = [](const char* titulo, const char* nomePagina, const char* grade, const char* retorna) {
        Definicao d;
        d.titulo = QString::fromUtf8(titulo);
        d.forma = registros::Forma::B;
        d.consistencia = false;
        d.larguraMaxima = 300;
        d.rotuloRetorna = QStringLiteral("&Retornar");
        d.nomePagina = QString::fromLatin1(nomePagina);
        d.nomeGrade = QString::fromLatin1(grade);
        d.nomeRetorna = QString::fromLatin1(retorna);
        return d;
    };

    // ---- the grid's saved layouts
    Definicao d1 = lista("CONTEXTO DE ÁREAS DE TRABALHO", "PaginaConfigGrid", "DBGrid40", "BitBtn78");
    d1.tabela = Geralbrevanton::AA005_CONFIG_GRID;
    d1.nomeExclui = QStringLiteral("Button69");
    d1.duploCliqueSoComLinhas = false;
    // The grid's name is read from the label at each query. AaCadAreasTrabalho must therefore fill
    // LabelGradeConfig before it calls PreparaTelaConfigGrid.
    d1.consulta = [this](const QString&) { return ModuloAplicacao().AaCadConfigGrid(LabelGradeConfig->text()); };
    PaginaConfigGrid = new CadastroPagina(d1);
    DBGrid40 = PaginaConfigGrid->Grade;
    // Layouts are not typed in on this page: a new one is written by BitBtn75Click on the
    // definition page, and its columns are changed on the next page.
    PaginaConfigGrid->BotaoAdiciona->setVisible(false);
    PaginaConfigGrid->BotaoAltera->setVisible(false);
    LabelGradeConfig = new QLabel(PaginaConfigGrid);
    LabelGradeConfig->setObjectName(QStringLiteral("LabelGradeConfig"));
    PaginaConfigGrid->BarraBotoes->parentWidget()->layout()->addWidget(LabelGradeConfig);
    AdicionaPagina(PaginaConfigGrid, caminho + QStringList{QStringLiteral("TabSheet9_4_1")});

    // ---- the column rows of one layout
    Definicao d2 = lista("CONFIGURAÇÃO GRADE - DETALHES COLUNAS", "PaginaCfgGridDt", "DBGrid41", "BitBtn79");
    d2.tabela = Geralbrevanton::AA006_CFG_GRID_DT;
    d2.perguntaComando = true;
    d2.duploCliqueSoComLinhas = true;
    // These are the columns that BitBtn75Click inserts, apart from the key. The label is the
    // column's name with a colon, except for COD_GRID.
    for (const char* c : {"COD_GRID", "QRY_POSICAO", "QRY_NOME_CPO", "USU_POSICAO", "USU_TITULO", "USU_LARGURA",
                          "USU_ALINHAMENTO", "USU_COR", "USU_FORMATACAO", "USU_VISIVEL"}) {
        Coluna col{QString::fromLatin1(c), QString::fromLatin1(c) + QLatin1Char(':'), Literal::Texto};
        if (col.nome == QLatin1String("COD_GRID")) col.rotulo = QStringLiteral("CODIGO GRID:");
        d2.colunas << col;
    }
    d2.rotuloChave = QStringLiteral("CODIGO:");
    d2.nomeExclui = QStringLiteral("Button75");
    d2.nomeOk = QStringLiteral("BitBtn80");
    d2.nomeDesiste = QStringLiteral("BitBtn81");
    d2.nomePainel = QStringLiteral("GroupBoxCfgGridDt");
    d2.textoErroPainel = QStringLiteral("ERRO ROTINA AAA: valor do parâmetro operação (");
    d2.textoErroOperacao =
        QStringLiteral("ERRO ROTINA TFrCadastrosApl::BitBtn18Click: conteúdo da variável da operação inválida: (");
    d2.prefixoErroSalva = QStringLiteral("ERRO ROTINA TFrCadastrosApl::aaa: ");
    d2.consulta = [this](const QString& ordem) {
        // The rows shown belong to the layout selected on the first page. With none selected, the
        // query is asked for layout 0 instead of receiving an empty code.
        const QString codigo = PaginaConfigGrid->ChaveAtual();
        return ModuloAplicacao().AaAbre_CFG_GRID_DT(codigo.isEmpty() ? QStringLiteral("0") : codigo,
                                                    CheckBox4->isChecked(), ordem);
    };
    PaginaCfgGridDt = new CadastroPagina(d2);
    CadastroPagina* p2 = PaginaCfgGridDt;
    DBGrid41 = p2->Grade;
    p2->BotaoAdiciona->setVisible(false);
    p2->BotaoAltera->setVisible(false);
    auto* cabecalho = new QGroupBox(p2);
    auto* gc = new QGridLayout(cabecalho);
    const char* const legendas[5] = {"CODIGO:", "NOME_DBGRID:", "DESCRICAO:", "DATA:", "HORA:"};
    // The order matters beyond the display: Button76Click reads the layout's code back from label
    // 0 and the grid's name from label 1, and PreparaTelaCfgGridDt fills all five by the same
    // index.
    for (int k = 0; k < 5; ++k) {
        gc->addWidget(new QLabel(QString::fromLatin1(legendas[k]), cabecalho), 0, k);
        LabelsCfgGrid[k] = new QLabel(cabecalho);
        LabelsCfgGrid[k]->setObjectName(QStringLiteral("LabelCfgGrid%1").arg(k));
        gc->addWidget(LabelsCfgGrid[k], 1, k);
    }
    p2->BarraBotoes->parentWidget()->layout()->addWidget(cabecalho);
    // The position just before the bar's last element. It grows with each insertion below, so the
    // five controls keep their order: in a bar of 6 elements they take indexes 5 to 9 and the old
    // last one moves to 10.
    int posicao = p2->BarraBotoes->count() - 1;
    QPushButton* aplica = Botao(p2, "Button76", "aplica");
    CheckBox2 = new QCheckBox(QStringLiteral("inclui tamanho"), p2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Starts checked, so applying a layout also sets the saved widths; CheckBox3 starts unchecked,
    // so hidden columns are left out.
    CheckBox2->setChecked(true);
    CheckBox3 = new QCheckBox(QStringLiteral("Ocultar"), p2);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox4 = new QCheckBox(QStringLiteral("Somente visíveis"), p2);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox4->setChecked(true);
    QPushButton* originais = Botao(p2, "Button77", "colunas orig");
    for (QWidget* wgt : std::initializer_list<QWidget*>{aplica, CheckBox2, CheckBox3, CheckBox4, originais})
        p2->BarraBotoes->insertWidget(posicao++, wgt);
    AdicionaPagina(p2, caminho + QStringList{QStringLiteral("TabSheet9_4_2")});

    // ---- the active layout's visible rows
    Definicao d5 = lista("CONFIGURAÇÃO GRADE - DETALHES COLUNAS", "PaginaUltimaCfgGrid", "DBGrid42", "BitBtn83");
    d5.tabela = Geralbrevanton::AA006_CFG_GRID_DT;
    // The grid is looked up when the query runs, since it changes with each call of
    // AaCadAreasTrabalho. Without a grid an empty name is passed.
    d5.consulta = [this](const QString&) {
        return ModuloAplicacao().AaAbreUltimoCfgGridDt(GradeAreasTrabalho ? GradeAreasTrabalho->objectName()
                                                                          : QString());
    };
    PaginaUltimaCfgGrid = new CadastroPagina(d5);
    DBGrid42 = PaginaUltimaCfgGrid->Grade;
    // This page is for viewing only, so all three operation buttons are hidden.
    for (QPushButton* b : {PaginaUltimaCfgGrid->BotaoAdiciona, PaginaUltimaCfgGrid->BotaoAltera,
                           PaginaUltimaCfgGrid->BotaoExclui})
        b->setVisible(false);

    // ---- the definition page
    ui::PageControl* controle = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9_4"));
    TabSheet9_4_3 = new QWidget;
    TabSheet9_4_3->setObjectName(QStringLiteral("TabSheet9_4_3"));
    {
        auto* l = new QVBoxLayout(TabSheet9_4_3);
        auto* topo = new QHBoxLayout;
        topo->addWidget(new QLabel(QStringLiteral("Define Grade"), TabSheet9_4_3));
        LabelGradeDefine = new QLabel(TabSheet9_4_3);
        LabelGradeDefine->setObjectName(QStringLiteral("LabelGradeDefine"));
        topo->addWidget(LabelGradeDefine, 1);
        QPushButton* retorna = Botao(TabSheet9_4_3, "BitBtn74", "&Retornar");
        topo->addWidget(retorna);
        l->addLayout(topo);
        auto* caixa = new QGroupBox(QStringLiteral(" descrição "), TabSheet9_4_3);
        auto* lc = new QHBoxLayout(caixa);
        EditDescricaoGrid = new QLineEdit(caixa);
        EditDescricaoGrid->setObjectName(QStringLiteral("EditDescricaoGrid"));
        QPushButton* salvar = Botao(caixa, "BitBtn75", "&SALVAR");
        lc->addWidget(EditDescricaoGrid, 1);
        lc->addWidget(salvar);
        l->addWidget(caixa);
        auto* listas = new QHBoxLayout;
        auto* esquerda = new QVBoxLayout;
        esquerda->addWidget(new QLabel(QStringLiteral("Colunas Disponíveis"), TabSheet9_4_3));
        // Offers every field of the grid's query with a check mark, while ListBox1 holds the
        // chosen ones in the order of the layout. The two lists are kept in step by field name.
        CheckListBox1 = new QListWidget(TabSheet9_4_3);
        CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
        esquerda->addWidget(CheckListBox1, 1);
        auto* comandos = new QHBoxLayout;
        QPushButton* todos = Botao(TabSheet9_4_3, "Button70", "Todos");
        QPushButton* nenhum = Botao(TabSheet9_4_3, "Button71", "Nenhum");
        QPushButton* inverte = Botao(TabSheet9_4_3, "Button72", "Inverte");
        LabelQtdeDisponiveis = new QLabel(TabSheet9_4_3);
        LabelQtdeDisponiveis->setObjectName(QStringLiteral("LabelQtdeDisponiveis"));
        for (QWidget* wgt : std::initializer_list<QWidget*>{todos, nenhum, inverte, LabelQtdeDisponiveis})
            comandos->addWidget(wgt);
        esquerda->addLayout(comandos);
        auto* direita = new QVBoxLayout;
        direita->addWidget(new QLabel(QStringLiteral("Colunas Selecionadas"), TabSheet9_4_3));
        ListBox1 = new QListWidget(TabSheet9_4_3);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        direita->addWidget(ListBox1, 1);
        auto* setas = new QHBoxLayout;
        QPushButton* sobe = Botao(TabSheet9_4_3, "BitBtn76", "▲");
        QPushButton* desce = Botao(TabSheet9_4_3, "BitBtn77", "▼");
        LabelQtdeSelecionadas = new QLabel(TabSheet9_4_3);
        LabelQtdeSelecionadas->setObjectName(QStringLiteral("LabelQtdeSelecionadas"));
        for (QWidget* wgt : std::initializer_list<QWidget*>{sobe, desce, LabelQtdeSelecionadas}) setas->addWidget(wgt);
        direita->addLayout(setas);
        listas->addLayout(esquerda, 1);
        listas->addLayout(direita, 1);
        l->addLayout(listas, 1);
        // Shows the details of the grid's columns: all of them when the page opens, then the one
        // double-clicked in ListBox1.
        StringGridColunas = new QTableWidget(TabSheet9_4_3);
        StringGridColunas->setObjectName(QStringLiteral("StringGridColunas"));
        l->addWidget(StringGridColunas, 1);
        controle->addPage(TabSheet9_4_3, TabSheet9_4_3->objectName());
        // A description typed or a selection of columns changed is asked
        // for by every way out of the window; "&SALVAR" writes them.
        auto* guarda = new registros::PainelDigitado(TabSheet9_4_3, salvar, nullptr,
                                                     QStringLiteral("definição de configuração de grade"));
        guarda->ContaListas({ListBox1});
        // The result 2 marks leaving without applying a layout; Button76Click closes with 1.
        connect(retorna, &QPushButton::clicked, this, [this] { done(2); });
        connect(salvar, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn75Click(); }); });
        connect(todos, &QPushButton::clicked, this, [this] { Button70Click(); });
        connect(nenhum, &QPushButton::clicked, this, [this] { Button71Click(); });
        connect(inverte, &QPushButton::clicked, this, [this] { Button72Click(); });
        connect(sobe, &QPushButton::clicked, this, [this] { BitBtn76Click(); });
        connect(desce, &QPushButton::clicked, this, [this] { BitBtn77Click(); });
        // This signal also comes when the code changes an item, not only on a click. That is why
        // the methods that change many items block it first.
        connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { CheckListBox1ClickCheck(i); });
        connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    }

    // ---- the module's base columns
    TabSheet9_4_4 = new QWidget;
    TabSheet9_4_4->setObjectName(QStringLiteral("TabSheet9_4_4"));
    {
        auto* l = new QVBoxLayout(TabSheet9_4_4);
        auto* topo = new QHBoxLayout;
        topo->addWidget(new QLabel(QStringLiteral("colunas originais da grade"), TabSheet9_4_4), 1);
        QPushButton* retorna = Botao(TabSheet9_4_4, "BitBtn82", "&Retornar");
        topo->addWidget(retorna);
        l->addLayout(topo);
        StringGridColunasOrig = new QTableWidget(TabSheet9_4_4);
        StringGridColunasOrig->setObjectName(QStringLiteral("StringGridColunasOrig"));
        l->addWidget(StringGridColunasOrig, 1);
        controle->addPage(TabSheet9_4_4, TabSheet9_4_4->objectName());
        // Goes back to the column page, because that is where the button opening this one stands.
        connect(retorna, &QPushButton::clicked, this, [this] { PaginaCfgGridDt->AtivaPagina(); });
    }
    AdicionaPagina(PaginaUltimaCfgGrid, caminho + QStringList{QStringLiteral("TabSheet9_4_5")});
    // Called after the last page is in. From here on the user changes pages only through the
    // buttons and the code.
    Rotinasgerais::EscondeAbas(controle);

    // Controls of their own in place of the protocol's.
    for (CadastroPagina* p : {PaginaConfigGrid, PaginaCfgGridDt, PaginaUltimaCfgGrid}) {
        // This removes every connection of the signal to this window, so it has to come after the
        // pages were added and before the connections made below, which it would otherwise remove
        // as well.
        disconnect(p, &CadastroPagina::retorna, this, nullptr);
        disconnect(p, &CadastroPagina::escolhe, this, nullptr);
    }
    connect(PaginaConfigGrid, &CadastroPagina::retorna, this, [this] { done(2); });
    connect(PaginaConfigGrid, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid40DblClick(); }); });
    // With no receiver named, all connections of the button's click are dropped. A layout has
    // column rows of its own, so deleting it has to go through Button69Click alone.
    disconnect(PaginaConfigGrid->BotaoExclui, &QPushButton::clicked, nullptr, nullptr);
    connect(PaginaConfigGrid->BotaoExclui, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { Button69Click(); }); });
    connect(PaginaCfgGridDt, &CadastroPagina::retorna, this, [this] { BitBtn79Click(); });
    connect(PaginaUltimaCfgGrid, &CadastroPagina::retorna, this, [this] { BitBtn83Click(); });
    connect(aplica, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button76Click(); }); });
    connect(originais, &QPushButton::clicked, this, [this] { Button77Click(); });
    // The signal clicked comes only from the user, so the initial setChecked above does not run
    // the query. Each change loads the rows again with the new filter.
    connect(CheckBox4, &QCheckBox::clicked, this,
            [this] { registros::ExecutaTratando([this] { PreparaTelaCfgGridDt(QString()); }); });
    connect(DBGrid41, &ui::DBGrid::titleClicked, this, [this](int c) {
        registros::ExecutaTratando([this, c] { PreparaTelaCfgGridDt(DBGrid41->Column(c).FieldName()); });
    });
}

// ================================================================ entry

void TFrCadastrosApl::AaCadAreasTrabalho(ui::DBGrid* grade, int modo) {
    if (modo > 2)
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastrosApl::AaCadAreasTrabalho:\n valor não previsto no "
                                          "parâmetro aplica "));
    // Set before any page is prepared, because the query of the active layout, the save and the
    // apply all work on this grid.
    GradeAreasTrabalho = grade;
    setWindowTitle(Rotinasgerais::TextoVersao());
    const QString nome = grade ? grade->objectName() : QString();
    if (modo <= 0) {
        // More than a caption: BitBtn75Click stores this label's text as NOME_DBGRID, the name by
        // which the layout is found again.
        LabelGradeDefine->setText(text::TextoParaJanela(nome));
        PreparaTelaAreasTrabalho(grade);
    } else if (modo == 1) {
        LabelGradeConfig->setText(text::TextoParaJanela(nome));
        PreparaTelaConfigGrid(QString());
    } else {
        PreparaTelaUltimaCfgGrid();
    }
    // The three list pages are released whether the window closes normally or Mostra throws; the
    // exception then goes on to the caller.
    try {
        Mostra();
    } catch (...) {
        for (CadastroPagina* p : {PaginaConfigGrid, PaginaCfgGridDt, PaginaUltimaCfgGrid}) p->Libera();
        throw;
    }
    for (CadastroPagina* p : {PaginaConfigGrid, PaginaCfgGridDt, PaginaUltimaCfgGrid}) p->Libera();
}

// The order passed in is ignored, so the layouts come in the order their query gives by itself.
void TFrCadastrosApl::PreparaTelaConfigGrid(const QString&) { PaginaConfigGrid->PreparaTela(QString()); }

// Serves the double click on a layout, the change of CheckBox4 and a click on a column title; only
// the last one gives an order. The header is taken from the current row of the layout list, not
// from the column rows.
void TFrCadastrosApl::PreparaTelaCfgGridDt(const QString& ordem) {
    if (!PaginaConfigGrid->GradeVazia()) {
        const fb::Query& q = *PaginaConfigGrid->Dados();
        const char* const colunas[5] = {"CODIGO", "NOME_DBGRID", "DESCRICAO", "DATA", "HORA"};
        for (int k = 0; k < 5; ++k) LabelsCfgGrid[k]->setText(text::TextoParaJanela(Campo(q, colunas[k])));
    }
    PaginaCfgGridDt->PreparaTela(ordem);
}

void TFrCadastrosApl::PreparaTelaUltimaCfgGrid() { PaginaUltimaCfgGrid->PreparaTela(QString()); }

void TFrCadastrosApl::PreparaTelaAreasTrabalho(ui::DBGrid* grade) {
    // Without a query there are no fields to offer, so the lists and the active page are left as
    // they are.
    if (!grade || !grade->dataSource() || !grade->DataSet()) return;
    const fb::Query& dados = *grade->DataSet();
    // Without the block, setting the check marks would call CheckListBox1ClickCheck for each item.
    // ListBox1 is to be filled only by the second loop, in the order of the grid's columns.
    const QSignalBlocker bloqueio(CheckListBox1);
    CheckListBox1->clear();
    ListBox1->clear();
    for (const QString& nome : dados.FieldNames()) {
        // Giving the list as parent both appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(text::TextoParaJanela(nome), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // BitBtn75Click later takes the widths from this list, so the columns are read here, while the
    // page is being opened.
    ListaColGrid->LeColunasGrid(grade);
    ListaColGrid->MostraNaGrade(StringGridColunas);
    // The grid's present columns become the first selection. With the fields A, B, C and a grid
    // showing C, A, the left list has A and C checked and the right one holds C, A.
    for (int i = 0; i < grade->ColumnCount(); ++i) {
        const QString nome = grade->Column(i).FieldName();
        const QList<QListWidgetItem*> achados = CheckListBox1->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A grid column that is not a field of the query stops the preparation here, before the
        // page is brought forward.
        if (achados.isEmpty())
            throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastrosApl::PreparaTelaAreasTrabalho:\n nome coluna \"") +
                               nome + QStringLiteral("\" não encontrado no CheckListBox"));
        ListBox1->addItem(text::TextoParaJanela(nome));
        achados.first()->setCheckState(Qt::Checked);
    }
    // Each level of nested page controls has to be switched; with an outer one on another page,
    // the definition page would stay hidden.
    if (auto* c = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9_4"))) {
        PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet9")));
        PageControlTab9->setActivePage(PageControlTab9->pageByName(QStringLiteral("TabSheet9_4")));
        c->setActivePage(TabSheet9_4_3);
    }
    LabelQtdeDisponiveis->setText(QString::number(CheckListBox1->count()));
    LabelQtdeSelecionadas->setText(QString::number(ListBox1->count()));
    // What the grid shows is what the page opens on, not typing.
    registros::MarcaPreenchido(TabSheet9_4_3);
}

// ============================================================ selection

void TFrCadastrosApl::CheckListBox1ClickCheck(QListWidgetItem* item) {
    if (!item) return;
    const QList<QListWidgetItem*> ja = ListBox1->findItems(item->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item->checkState() == Qt::Checked) {
        // The signal may come for an item that is already selected, so it is added only when not
        // found.
        if (ja.isEmpty()) ListBox1->addItem(text::TextoParaJanela(item->text()));
    } else {
        // takeItem removes the item from the list and hands its ownership to the caller, hence the
        // delete.
        for (QListWidgetItem* i : ja) delete ListBox1->takeItem(ListBox1->row(i));
    }
}

// Adds only the missing fields, after those already chosen, so an order set with the arrows is
// kept. C, A out of the fields A, B, C becomes C, A, B.
void TFrCadastrosApl::Button70Click() {
    const QSignalBlocker bloqueio(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        if (ListBox1->findItems(item->text(), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            ListBox1->addItem(text::TextoParaJanela(item->text()));
        item->setCheckState(Qt::Checked);
    }
}

void TFrCadastrosApl::Button71Click() {
    const QSignalBlocker bloqueio(CheckListBox1);
    // The selection is emptied in one step; with the signal blocked, the check marks can then be
    // cleared without a search in ListBox1 for each item.
    ListBox1->clear();
    for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
}

void TFrCadastrosApl::Button72Click() {
    const QSignalBlocker bloqueio(CheckListBox1);
    // The selection is built again in the order of the query's fields, so an order set by hand is
    // lost. With A, B, C and only B checked, the result is A, C.
    ListBox1->clear();
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        if (item->checkState() == Qt::Checked) {
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setCheckState(Qt::Checked);
            ListBox1->addItem(text::TextoParaJanela(item->text()));
        }
    }
}

void TFrCadastrosApl::BitBtn76Click() {
    const int i = ListBox1->currentRow();
    // Covers both the first row, which cannot go higher, and -1, the value when no row is current.
    if (i <= 0) return;
    // The item is taken out before it is put back. In A, B, C with row 2 current, C goes to index
    // 1 and gives A, C, B; the next line makes it current again so that repeated clicks keep
    // moving it.
    ListBox1->insertItem(i - 1, ListBox1->takeItem(i));
    ListBox1->setCurrentRow(i - 1);
}

void TFrCadastrosApl::BitBtn77Click() {
    const int i = ListBox1->currentRow();
    if (i < 0 || i + 1 >= ListBox1->count()) return;
    // The index counts after the removal. In A, B, C with row 0 current, taking A leaves B, C, and
    // inserting at 1 gives B, A, C.
    ListBox1->insertItem(i + 1, ListBox1->takeItem(i));
    ListBox1->setCurrentRow(i + 1);
}

void TFrCadastrosApl::ListBox1DblClick() {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !GradeAreasTrabalho) return;
    // Looks for the field among the columns the grid has now. A field may be chosen here without
    // being shown there, and then the message below explains why there are no details.
    for (int i = 0; i < GradeAreasTrabalho->ColumnCount(); ++i)
        if (GradeAreasTrabalho->Column(i).FieldName() == item->text()) {
            TInfColDbGrid c;
            c.CarregaDaColuna(GradeAreasTrabalho->Column(i));
            c.MostraNaGrade(StringGridColunas);
            return;
        }
    ui::dialogs().Message(QStringLiteral("coluna ") + item->text() + QStringLiteral(" não está atualmente na grade"));
}

// ================================================================= save

void TFrCadastrosApl::BitBtn75Click() {
    try {
        if (Rotinasgerais::Trim(EditDescricaoGrid->text()).isEmpty()) {
            ui::dialogs().Message(QStringLiteral("forneça uma descrição para esta configuração a ser salva"));
            return;
        }
        // A layout without columns would leave the grid empty when applied.
        if (ListBox1->count() == 0) {
            ui::dialogs().Message(QStringLiteral("selecione ao menos uma coluna para esta configuração"));
            return;
        }
        if (!GradeAreasTrabalho || !GradeAreasTrabalho->DataSet())
            throw ErroCadastro(QStringLiteral("a grade a configurar não tem dados"));
        const fb::Query& dados = *GradeAreasTrabalho->DataSet();
        // The index in this list becomes the column's position, so the order of ListBox1 is the
        // order that is saved.
        QStringList selecionadas;
        for (int i = 0; i < ListBox1->count(); ++i) selecionadas << ListBox1->item(i)->text();

        Tdmarquivosapl& dm = ModuloAplicacao();
        if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
        dm.tr()->EnsureStarted();
        // The time of saving goes as a literal: the prepared statement takes
        // no time value.
        const QString hora = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        // Five columns but only four parameters, since HORA is written into the text: CODIGO,
        // NOME_DBGRID, DATA and DESCRICAO, in this order.
        fb::BoundCommand layout(*dm.db(), *dm.tr(),
                                QStringLiteral("INSERT INTO ") + Geralbrevanton::AA005_CONFIG_GRID +
                                    QStringLiteral(" (CODIGO, NOME_DBGRID, DATA, HORA, DESCRICAO) VALUES (?, ?, ?, ") +
                                    Rotinasgerais::TrataStringFirebird(hora) + QStringLiteral(", ?)"));
        fb::BoundCommand coluna(*dm.db(), *dm.tr(),
                                QStringLiteral("INSERT INTO ") + Geralbrevanton::AA006_CFG_GRID_DT +
                                    QStringLiteral(" (CODIGO, COD_GRID, QRY_POSICAO, QRY_NOME_CPO, USU_POSICAO, "
                                                   "USU_TITULO, USU_LARGURA, USU_ALINHAMENTO, USU_COR, "
                                                   "USU_FORMATACAO, USU_VISIVEL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QString nomeGrade = LabelGradeDefine->text();
        // The layout and its columns are written in one unit, so a failure in any column row does
        // not leave half a layout. The layout's key is drawn first because each column row carries
        // it in COD_GRID.
        dm.Unidade([&] {
            const int chave = dm.ProximoCodigo(Geralbrevanton::AA005_CONFIG_GRID);
            layout.Execute({Inteiro(chave), Texto(nomeGrade), fb::Value(fb::Value::Storage(QDate::currentDate())),
                            Texto(EditDescricaoGrid->text())});
            for (int i = 0; i < dados.FieldCount(); ++i) {
                const fb::FieldDef& f = dados.FieldDefs(i);
                // The width comes from the first source that knows the field: the columns the grid
                // had when the page opened, then the module's stored base columns, then a
                // calculation.
                const TInfColDbGrid* r = ListaColGrid->PorNomeCampo(f.name);
                if (!r) r = dm.ColunasGridGuardadas.PorNomeCampo(f.name);
                int largura = 0;
                if (r) {
                    largura = r->USU_LARGURA;
                } else {
                    // Twice the display characters, or the name's length plus 5 when the name is
                    // longer. With 3 characters and the name DESCRICAO, 6 is less than 9, so 14 is
                    // saved; with 10 characters it is 20.
                    largura = 2 * ui::DBGrid::DisplayChars(f);
                    if (f.name.size() > largura) largura = int(f.name.size()) + 5;
                }
                // A field that was not chosen gives -1, which is saved as its position and makes
                // it not visible. With C, A chosen out of A, B, C, the positions are A 1, B -1 and
                // C 0.
                const int posicao = int(selecionadas.indexOf(f.name));
                // The title starts as the field's name and the alignment follows its type.
                // QRY_POSICAO keeps the place in the query, while USU_POSICAO keeps the chosen
                // one.
                coluna.Execute({Inteiro(dm.ProximoCodigo(Geralbrevanton::AA006_CFG_GRID_DT)), Inteiro(chave), Inteiro(i),
                                Texto(f.name), Inteiro(posicao), Texto(f.name), Inteiro(largura),
                                Inteiro(AlinhamentoDoCampo(f)), Inteiro(kCorFundoJanela), Texto(QString()),
                                Inteiro(posicao >= 0 ? 1 : 0)});
            }
        });
        // Written: the page's way out asks nothing more.
        registros::MarcaPreenchido(TabSheet9_4_3);
        ui::dialogs().Message(QStringLiteral("ok. operação concluída"));
    } catch (const std::exception& e) {
        // Adds the routine's name to every failure, including those thrown above in this same
        // method; the mark that nothing is pending is not reached then.
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastrosApl::BitBtn75Click\n ") + registros::TextoFalha(e));
    }
}

// ============================================================= layouts

void TFrCadastrosApl::DBGrid40DblClick() {
    // The page lets a double click through even without rows, so the missing selection is answered
    // here.
    if (PaginaConfigGrid->ChaveAtual().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("nenhum registro foi selecionado"));
        return;
    }
    PreparaTelaCfgGridDt(QString());
}

void TFrCadastrosApl::Button69Click() {
    // The key is read once, before the question, and both deletes use this copy.
    const QString chave = PaginaConfigGrid->ChaveAtual();
    if (chave.isEmpty()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("EXCLUI A CONFIGURAÇÃO DE GRADE ABAIXO SELECIONADA"))) return;
    try {
        Tdmarquivosapl& dm = ModuloAplicacao();
        dm.tr()->EnsureStarted();
        fb::BoundCommand colunas(*dm.db(), *dm.tr(),
                                 QStringLiteral("DELETE FROM ") + Geralbrevanton::AA006_CFG_GRID_DT +
                                     QStringLiteral(" WHERE COD_GRID = ?"));
        fb::BoundCommand layout(*dm.db(), *dm.tr(),
                                QStringLiteral("DELETE FROM ") + Geralbrevanton::AA005_CONFIG_GRID +
                                    QStringLiteral(" WHERE CODIGO = ?"));
        // Column rows first, so that none of them points to a layout already gone, and both
        // deletes in one unit, so that a failure does not keep one without the other.
        dm.Unidade([&] {
            colunas.Execute({Inteiro(chave.toLongLong())});
            layout.Execute({Inteiro(chave.toLongLong())});
        });
    } catch (const std::exception& e) {
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastrosApl::Button69Click\n ") + registros::TextoFalha(e));
    }
    PreparaTelaConfigGrid(QString());
}

// Lays the caller's grid out from the rows now loaded on the column page, then marks the layout as
// the active one of that grid and closes the window. Without rows or without a grid it does
// nothing.
void TFrCadastrosApl::Button76Click() {
    fb::Query* q = PaginaCfgGridDt->Dados();
    if (!q || !q->Active() || q->IsEmpty() || !GradeAreasTrabalho) return;
    ui::DBGrid* g = GradeAreasTrabalho;
    // The code and the grid's name come from the header labels, which PreparaTelaCfgGridDt filled
    // together with these rows.
    const QString codigo = LabelsCfgGrid[0]->text();
    const QString nomeGrade = LabelsCfgGrid[1]->text();
    g->ClearColumns();
    // Columns are added in the order in which the query gives its rows; USU_POSICAO is not read
    // here.
    for (q->First(); !q->Eof(); q->Next()) {
        const fb::Query& r = *q;
        const bool visivel = r.FieldByName(QStringLiteral("USU_VISIVEL")).AsInteger() != 0;
        // Rows not marked visible are skipped unless CheckBox3 is on. In that case the column is
        // created and then hidden, so it exists in the grid without showing.
        if (!visivel && !CheckBox3->isChecked()) continue;
        ui::GridColumn c = g->AddColumn(Campo(r, "QRY_NOME_CPO").trimmed());
        c.setTitle(text::TextoParaJanela(Campo(r, "USU_TITULO")));
        // With CheckBox2 off the saved width is ignored and the new column keeps the one it was
        // created with.
        if (CheckBox2->isChecked()) c.setWidth(r.FieldByName(QStringLiteral("USU_LARGURA")).AsInteger());
        c.setAlignment(Alinhamento(r.FieldByName(QStringLiteral("USU_ALINHAMENTO")).AsInteger()));
        c.setColor(Cor(r.FieldByName(QStringLiteral("USU_COR")).AsInteger()));
        c.setVisible(visivel);
    }
    Tdmarquivosapl& dm = ModuloAplicacao();
    dm.tr()->EnsureStarted();
    fb::BoundCommand zera(*dm.db(), *dm.tr(),
                          QStringLiteral("UPDATE ") + Geralbrevanton::AA005_CONFIG_GRID +
                              QStringLiteral(" SET CONTROLE = 0 WHERE NOME_DBGRID = ?"));
    fb::BoundCommand ativa(*dm.db(), *dm.tr(),
                           QStringLiteral("UPDATE ") + Geralbrevanton::AA005_CONFIG_GRID +
                               QStringLiteral(" SET CONTROLE = 1 WHERE CODIGO = ?"));
    // The order matters: the first command clears the mark of all layouts of this grid, the chosen
    // one included, and the second sets it. The other way round no layout would stay active.
    dm.Unidade([&] {
        zera.Execute({Texto(nomeGrade)});
        ativa.Execute({Inteiro(codigo.toLongLong())});
    });
    ui::dialogs().Message(QStringLiteral("ok. concluído"));
    // AaCadAreasTrabalho releases these same pages again after the window closes, so Libera has to
    // accept a page already released.
    PaginaCfgGridDt->Libera();
    PaginaConfigGrid->Libera();
    done(1);
}

void TFrCadastrosApl::Button75Click() { PaginaCfgGridDt->Operacao(3); }
void TFrCadastrosApl::EditaDados_OpCfgGridDt() { PaginaCfgGridDt->EditaDados(); }
void TFrCadastrosApl::BitBtn80Click() { PaginaCfgGridDt->Salva(); }

void TFrCadastrosApl::Button77Click() {
    // Shows the module's stored columns, the same list BitBtn75Click turns to when the grid itself
    // does not have the field.
    ModuloAplicacao().ColunasGridGuardadas.MostraNaGrade(StringGridColunasOrig);
    if (auto* c = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9_4"))) c->setActivePage(TabSheet9_4_4);
}

void TFrCadastrosApl::BitBtn79Click() {
    PaginaCfgGridDt->Libera();
    // Only brings the layout list forward without running its query again, as nothing on the
    // column page changes which layouts exist.
    PaginaConfigGrid->AtivaPagina();
}

void TFrCadastrosApl::BitBtn83Click() {
    PaginaUltimaCfgGrid->Libera();
    // This page is opened directly in mode 2, with no list behind it to go back to, so returning
    // closes the window.
    done(2);
}
