#include "queries/builder/TFrMontaSql.h"

#include "app/JanelaSobDemanda.h"
#include "app/Rotinasfirebird.h"
#include "app/Rotinasgerais.h"
#include "app/TFrInicialControles.h"
#include "app/TFrMensOutros.h"
#include "fb/Error.h"
#include "queries/builder/TIbTabMontaSql.h"
#include "records/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <exception>

TFrMontaSql* FrMontaSql = nullptr;

namespace {

using inicial::Botao;

QString TextoErro(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// A handler's failure goes to the standard error box; the window stays on
// its page.
void Protege(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(TextoErro(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

template <class F>
void Liga(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] { Protege(f); });
}

QWidget* Pagina(ui::PageControl* paginas, const QString& nome, const QString& titulo) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    paginas->addPage(p, titulo);
    return p;
}

ui::PageControl* Paginas(QWidget* pai, const QString& nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(nome);
    auto* l = new QVBoxLayout(pai);
    l->addWidget(p);
    return p;
}

QListWidget* Lista(QWidget* pai, const QString& nome) {
    auto* l = new QListWidget(pai);
    l->setObjectName(nome);
    return l;
}

QComboBox* Combo(QWidget* pai, const QString& nome) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

// A titled group of radio buttons whose checked button's id is its index.
QButtonGroup* GrupoRadio(QWidget* pai, const QString& nome, const QString& titulo, const QStringList& itens,
                         QGroupBox** caixa) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    auto* l = new QVBoxLayout(g);
    auto* b = new QButtonGroup(g);
    b->setObjectName(nome);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        b->addButton(r, i);
        l->addWidget(r);
    }
    b->button(0)->setChecked(true);
    *caixa = g;
    return b;
}

QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

void PoeItens(QListWidget* l, const QStringList& itens) {
    l->clear();
    l->addItems(itens);
}

void PoeItens(QComboBox* c, const QStringList& itens) {
    c->clear();
    c->addItems(itens);
}

QString Selecionado(const QListWidget* l) {
    const int i = l->currentRow();
    return i >= 0 && i < l->count() && l->item(i)->isSelected() ? l->item(i)->text() : QString();
}

int LinhaSelecionada(const QListWidget* l) {
    const int i = l->currentRow();
    return i >= 0 && i < l->count() && l->item(i)->isSelected() ? i : -1;
}

void Seleciona(QListWidget* l, int i) {
    l->setCurrentRow(i);
    if (QListWidgetItem* it = l->item(i)) it->setSelected(true);
}

void DesligaFiltro(fb::Query* q) {
    q->Close();
    q->setFiltered(false);
    q->setFilter(nullptr);
}

}  // namespace

TFrMontaSql::TFrMontaSql(QWidget* parent) : QDialog(parent), Tr(db), proc(db, &Tr), ibsql(db, &Tr) {
    setObjectName(QStringLiteral("FrMontaSql"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    ibsql.setObjectName(QStringLiteral("ibsql"));
    for (int i = 0; i < TamanhoPool; ++i) {
        qr[size_t(i)] = std::make_unique<fb::Query>(db, &Tr);
        qr[size_t(i)]->setObjectName(QStringLiteral("qr%1").arg(i + 1));
        ds[size_t(i)] = new ui::DataSource(qr[size_t(i)].get(), this);
        ds[size_t(i)]->setObjectName(QStringLiteral("ds%1").arg(i + 1));
    }
    constroi();
    for (ui::PageControl* p : {PageControl4, PageControlTab4, PageControlTab6, PageControlTab6_4, PageControlTab31})
        Rotinasgerais::EscondeAbas(p);
    PageControlGen->setTabVisible(PageControlGen->indexOf(TabSheet21), false);
    PageControlGen->setActivePageIndex(0);
    VoltaPrepTextoCpp = 0;
}

TFrMontaSql::~TFrMontaSql() {
    try {
        FechaBancoDeDados();
    } catch (...) {
    }
    // The schema builder's own statements live on this connection.
    if (IbTabMontaSql.UsaDb(&db)) {
        IbTabMontaSql.AtribuiDb(nullptr);
        IbTabMontaSql.AtribuiTr(nullptr);
    }
}

// ================================================================ layout

void TFrMontaSql::constroi() {
    auto* l = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    auto* lp = new QHBoxLayout(Panel1);
    Label8 = new QLabel(Panel1);
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont f = Label8->font();
    f.setBold(true);
    Label8->setFont(f);
    lp->addWidget(Label8);
    l->addWidget(Panel1);

    PageControl4 = new ui::PageControl(this);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    l->addWidget(PageControl4, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setObjectName(QStringLiteral("StatusPainel0"));
    StatusPainel0->setFixedWidth(150);
    StatusPainel1 = new QLabel(StatusBar1);
    StatusPainel1->setObjectName(QStringLiteral("StatusPainel1"));
    StatusPainel1->setMinimumWidth(50);
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1, 1);
    l->addWidget(StatusBar1);

    TabSheet14 = Pagina(PageControl4, QStringLiteral("TabSheet14"), QStringLiteral(" Insere Tabelas "));
    TabSheet15 = Pagina(PageControl4, QStringLiteral("TabSheet15"), QStringLiteral(" Associa Tabelas "));
    TabSheet16 = Pagina(PageControl4, QStringLiteral("TabSheet16"), QStringLiteral("  Insere Campos   "));
    TabSheet19 = Pagina(PageControl4, QStringLiteral("TabSheet19"), QStringLiteral("  Condição Where  "));
    TabSheet4 = Pagina(PageControl4, QStringLiteral("TabSheet4"), QStringLiteral("   Atributos dos Campos   "));
    TabSheet17 = Pagina(PageControl4, QStringLiteral("TabSheet17"), QStringLiteral(" Examina Comando "));
    TabSheet18 = Pagina(PageControl4, QStringLiteral("TabSheet18"), QStringLiteral("    Abre Consulta     "));
    TabSheet10 = Pagina(PageControl4, QStringLiteral("TabSheet10"), QStringLiteral(" Prepara Php"));
    TabSheet40 = Pagina(PageControl4, QStringLiteral("TabSheet40"), QStringLiteral("Examina SQL"));
    TabSheetGen = Pagina(PageControl4, QStringLiteral("TabSheetGen"), QString());
    TabSheet5 = Pagina(PageControl4, QStringLiteral("TabSheet5"), QString());
    TabSheet6 = Pagina(PageControl4, QStringLiteral("TabSheet6"), QString());
    TabSheet8 = Pagina(PageControl4, QStringLiteral("TabSheet8"), QString());
    TabSheet9 = Pagina(PageControl4, QStringLiteral("TabSheet9"), QString());
    TabSheet28 = Pagina(PageControl4, QStringLiteral("TabSheet28"), QString());
    TabSheet31 = Pagina(PageControl4, QStringLiteral("TabSheet31"), QString());

    constroiInsereTabelas();
    constroiAssociaTabelas();
    constroiPaginasSeguintes();
}

void TFrMontaSql::constroiInsereTabelas() {
    QWidget* p = TabSheet14;
    auto* g = new QGridLayout(p);
    CheckListBox1 = Lista(p, QStringLiteral("CheckListBox1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Tabelas do Sistema"), p);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ListBox5 = Lista(p, QStringLiteral("ListBox5"));
    ListBox6 = Lista(p, QStringLiteral("ListBox6"));
    BitBtn11 = Botao(p, QStringLiteral("BitBtn11"), QStringLiteral("▲"));
    BitBtn12 = Botao(p, QStringLiteral("BitBtn12"), QStringLiteral("▼"));
    Button19 = Botao(p, QStringLiteral("Button19"), QStringLiteral("<-- duplica tabela"));
    Button20 = Botao(p, QStringLiteral("Button20"), QStringLiteral("<<-- Exclui Tabela"));
    Button22 = Botao(p, QStringLiteral("Button22"), QStringLiteral("UNE CAMPOS"));
    BbProximo1 = Botao(p, QStringLiteral("BbProximo1"), QStringLiteral("-->>"));
    BitBtn1 = Botao(p, QStringLiteral("BitBtn1"), QStringLiteral("&Retorna"));
    Button2 = Botao(p, QStringLiteral("Button2"), QStringLiteral("SQL GENERICO"));
    Button6 = Botao(p, QStringLiteral("Button6"), QStringLiteral("Tabelas RDB$"));
    Button8 = Botao(p, QStringLiteral("Button8"), QStringLiteral("Executa Bloco Cmd"));
    Button80 = Botao(p, QStringLiteral("Button80"), QStringLiteral("Localiza Campo no BD"));

    g->addWidget(new QLabel(QStringLiteral("Tabelas Disponíveis"), p), 0, 0);
    g->addWidget(CheckListBox1, 1, 0, 6, 1);
    g->addWidget(CheckBox1, 7, 0);
    g->addWidget(new QLabel(QStringLiteral("Campos da Tabela "), p), 0, 1);
    g->addWidget(ListBox5, 1, 1, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Ordem das Tabelas Selecionadas "), p), 0, 2);
    g->addWidget(ListBox6, 1, 2, 6, 1);
    int linha = 1;
    for (QPushButton* b : {BitBtn11, BitBtn12, Button19, Button20, Button22}) g->addWidget(b, linha++, 3);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {Button2, Button6, Button8, Button80}) barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(BitBtn1);
    barra->addWidget(BbProximo1);
    g->addLayout(barra, 8, 0, 1, 4);

    // Tools of the window still to come.
    for (QPushButton* b : {Button2, Button6, Button8, Button80, Button22}) inicial::Indisponivel(b);

    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] { Protege([this] { CheckListBox1Click(); }); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (!preenchendo_) Protege([this, it] { CheckListBox1ClickCheck(it); });
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Protege([this] { CheckBox1Click(); }); });
    Liga(BitBtn11, this, [this] { BitBtn11Click(); });
    Liga(BitBtn12, this, [this] { BitBtn12Click(); });
    Liga(Button19, this, [this] { Button19Click(); });
    Liga(Button20, this, [this] { Button20Click(); });
    Liga(BbProximo1, this, [this] { BbProximo1Click(); });
    Liga(BitBtn1, this, [this] { BitBtn1Click(); });
}

void TFrMontaSql::constroiAssociaTabelas() {
    QWidget* p = TabSheet15;
    auto* g = new QGridLayout(p);
    Edit3 = new QLineEdit(p);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    ListBox8 = Lista(p, QStringLiteral("ListBox8"));
    ListBox10 = Lista(p, QStringLiteral("ListBox10"));
    g->addWidget(new QLabel(QStringLiteral(" Tabela Principal "), p), 0, 0);
    g->addWidget(Edit3, 1, 0);
    g->addWidget(new QLabel(QStringLiteral(" Tabelas Subordinadas "), p), 2, 0);
    g->addWidget(ListBox8, 3, 0);
    g->addWidget(new QLabel(QStringLiteral(" Todas as Tabelas da Consulta "), p), 4, 0);
    g->addWidget(ListBox10, 5, 0);

    auto* juncao = new QGroupBox(QStringLiteral(" Cláusulas Join "), p);
    auto* lj = new QHBoxLayout(juncao);
    RadioGroup2 = GrupoRadio(juncao, QStringLiteral("RadioGroup2"), QStringLiteral(" LEFT "),
                             {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Null")}, &GrupoLeft);
    RadioGroup3 = GrupoRadio(juncao, QStringLiteral("RadioGroup3"), QStringLiteral(" OUTER "),
                             {QStringLiteral("Outer"), QStringLiteral("Inner"), QStringLiteral("Null")}, &GrupoOuter);
    lj->addWidget(GrupoLeft);
    lj->addWidget(GrupoOuter);
    g->addWidget(juncao, 0, 1, 2, 1);

    auto* cond = new QGroupBox(QStringLiteral(" Condições Join "), p);
    auto* lc = new QGridLayout(cond);
    ComboBox6 = Combo(cond, QStringLiteral("ComboBox6"));
    ComboBox7 = Combo(cond, QStringLiteral("ComboBox7"));
    ComboBox8 = Combo(cond, QStringLiteral("ComboBox8"));
    ComboBox8->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),
                         QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("IS NULL"),
                         QStringLiteral("IS NOT NULL")});
    ComboBox8->setCurrentIndex(0);
    ComboBox9 = Combo(cond, QStringLiteral("ComboBox9"));
    ComboBox10 = Combo(cond, QStringLiteral("ComboBox10"));
    RadioGroup4 = GrupoRadio(cond, QStringLiteral("RadioGroup4"), QStringLiteral(" AND "),
                             {QStringLiteral("and"), QStringLiteral("or")}, &GrupoAnd);
    BbNovoJoin = Botao(cond, QStringLiteral("BbNovoJoin"), QStringLiteral("Adiciona"));
    BbAlteraJoin = Botao(cond, QStringLiteral("BbAlteraJoin"), QStringLiteral("Substitui"));
    BbExcluiJoin = Botao(cond, QStringLiteral("BbExcluiJoin"), QStringLiteral("Exclui"));
    ListBox9 = Lista(cond, QStringLiteral("ListBox9"));
    lc->addWidget(ComboBox6, 0, 0);
    lc->addWidget(ComboBox7, 0, 1);
    lc->addWidget(ComboBox8, 0, 2);
    lc->addWidget(ComboBox9, 0, 3);
    lc->addWidget(ComboBox10, 0, 4);
    lc->addWidget(GrupoAnd, 1, 0);
    lc->addWidget(BbNovoJoin, 1, 1);
    lc->addWidget(BbAlteraJoin, 1, 2);
    lc->addWidget(BbExcluiJoin, 1, 3);
    lc->addWidget(ListBox9, 2, 0, 1, 5);
    g->addWidget(cond, 2, 1, 4, 1);

    BbAnterior2 = Botao(p, QStringLiteral("BbAnterior2"), QStringLiteral("<<--"));
    BbProximo2 = Botao(p, QStringLiteral("BbProximo2"), QStringLiteral("-->>"));
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    barra->addWidget(BbAnterior2);
    barra->addWidget(BbProximo2);
    g->addLayout(barra, 6, 0, 1, 2);
    // The columns page comes with the next part of the wizard.
    inicial::Indisponivel(BbProximo2);

    connect(ListBox8, &QListWidget::itemClicked, this, [this] { Protege([this] { ListBox8Click(); }); });
    connect(ComboBox6, &QComboBox::activated, this, [this] { Protege([this] { ComboBox6Change(); }); });
    connect(ComboBox9, &QComboBox::activated, this, [this] { Protege([this] { ComboBox9Change(); }); });
    Liga(BbNovoJoin, this, [this] { BbNovoJoinClick(); });
    Liga(BbAlteraJoin, this, [this] { BbAlteraJoinClick(); });
    Liga(BbExcluiJoin, this, [this] { BbExcluiJoinClick(); });
    Liga(BbAnterior2, this, [this] { BbAnterior2Click(); });
}

void TFrMontaSql::constroiPaginasSeguintes() {
    // The chosen columns belong to the columns page; the list is emptied
    // with the query.
    ListBox7 = Lista(TabSheet16, QStringLiteral("ListBox7"));
    (new QVBoxLayout(TabSheet16))->addWidget(ListBox7);

    PageControlTab4 = Paginas(TabSheet4, QStringLiteral("PageControlTab4"));
    Pagina(PageControlTab4, QStringLiteral("TabSheet4_1"), QString());
    Pagina(PageControlTab4, QStringLiteral("TabSheet4_2"), QString());

    PageControl13 = Paginas(TabSheet10, QStringLiteral("PageControl13"));
    for (const QString& t : {QStringLiteral("   prepara php 1   "), QStringLiteral("   prepara php 2   "),
                             QStringLiteral("   prepara php 3   "), QStringLiteral("Prepara Php 4"),
                             QStringLiteral(" examina texto ")})
        Pagina(PageControl13, QString(), t);

    PageControlGen = Paginas(TabSheetGen, QStringLiteral("PageControlGen"));
    const struct {
        QString titulo, lista, caixa;
        QListWidget** l;
        QCheckBox** c;
    } genericos[] = {
        {QStringLiteral("        GENERICO 1        "), QStringLiteral("ListBox1"), QStringLiteral("CheckBox8"), &ListBox1,
         &CheckBox8},
        {QStringLiteral("        GENERICO 2        "), QStringLiteral("ListBox3"), QStringLiteral("CheckBox7"), &ListBox3,
         &CheckBox7},
        {QStringLiteral("          GENERICO 3           "), QStringLiteral("ListBox14"), QStringLiteral("CheckBox14"),
         &ListBox14, &CheckBox14},
    };
    for (const auto& g : genericos) {
        QWidget* pg = Pagina(PageControlGen, QString(), g.titulo);
        auto* lg = new QVBoxLayout(pg);
        *g.c = new QCheckBox(QStringLiteral("Abrir Com System Tables"), pg);
        (*g.c)->setObjectName(g.caixa);
        *g.l = Lista(pg, g.lista);
        lg->addWidget(*g.c);
        lg->addWidget(*g.l, 1);
    }
    for (const QString& t : {QStringLiteral("       EXPORTA CPP        "), QStringLiteral("    GENERATORS      ")})
        Pagina(PageControlGen, QString(), t);
    TabSheet21 = Pagina(PageControlGen, QStringLiteral("TabSheet21"), QString());
    Pagina(PageControlGen, QString(), QStringLiteral("Exporta Nomes"));

    PageControlTab6 = Paginas(TabSheet6, QStringLiteral("PageControlTab6"));
    for (int i = 1; i <= 5; ++i) {
        QWidget* pg = Pagina(PageControlTab6, QStringLiteral("TabSheet6_%1").arg(i), QString());
        if (i == 4) PageControlTab6_4 = Paginas(pg, QStringLiteral("PageControlTab6_4"));
    }

    PageControlTab31 = Paginas(TabSheet31, QStringLiteral("PageControlTab31"));
    for (int i = 1; i <= 5; ++i) {
        QWidget* pg = Pagina(PageControlTab31, QStringLiteral("TabSheet31_%1").arg(i), QString());
        if (i == 5) {
            PageControlTab31_5 = Paginas(pg, QStringLiteral("PageControlTab31_5"));
            Pagina(PageControlTab31_5, QString(), QStringLiteral("        GRUPOS       "));
            Pagina(PageControlTab31_5, QString(), QStringLiteral("    VARIÁVEIS      "));
        }
    }
}

// ================================================================= entry

void TFrMontaSql::Execute() {
    if (!VarDbMontaSql.Pronta())
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrMontaSql::Execute: \n\nVariáveis VarDbMontaSql não foram preenchidas"));
    setWindowTitle(QStringLiteral("MONTA CONSULTAS SQL"));
    Label8->setText(VarDbMontaSql.Titulo());
    PageControl4->setActivePage(TabSheet14);
    StatusPainel0->setText(Rotinasfirebird::ServidorLocal(VarDbMontaSql.servidor) ? Rotinasfirebird::EnderecoLocal() : VarDbMontaSql.servidor);
    StatusPainel1->setText(VarDbMontaSql.PathCompleto());
    LimpaConsulta();
    AbreBancoDeDados();
    try {
        preencheTabelasDisponiveis();
        TabGenericoExporta = 0;
        if (MostraModal)
            MostraModal();
        else
            exec();
    } catch (...) {
        try {
            FechaBancoDeDados();
        } catch (...) {
        }
        PageControlGen->setTabVisible(PageControlGen->indexOf(TabSheet21), false);
        throw;
    }
    FechaBancoDeDados();
    PageControlGen->setTabVisible(PageControlGen->indexOf(TabSheet21), false);
}

void TFrMontaSql::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ======================================================== shared routines

void TFrMontaSql::AbreBancoDeDados() {
    try {
        if (!VarDbMontaSql.Pronta())
            throw Rotinasgerais::Erro(QStringLiteral("Variáveis VarDbMontaSql não foram preenchidas"));
        IbTabMontaSql.AtribuiDb(&db);
        IbTabMontaSql.AtribuiTr(&Tr);
        IbTabMontaSql.AtribuiHost(VarDbMontaSql.servidor);
        IbTabMontaSql.AtribuiUsuarioNome(VarDbMontaSql.usuario);
        IbTabMontaSql.AtribuiUsuarioSenha(VarDbMontaSql.senha);
        IbTabMontaSql.AtribuiDirBancoDeDados(VarDbMontaSql.diretorio);
        IbTabMontaSql.AtribuiNomeBancoDeDados(VarDbMontaSql.arquivo);
        IbTabMontaSql.AbreBancoDeDados();
        if (!Tr.InTransaction()) Tr.StartTransaction();
    } catch (const std::exception& e) {
        const QString causa = TextoErro(e);
        try {
            FechaBancoDeDados();
        } catch (...) {
        }
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrMontaSql::AbreBancoDeDados\n\nbanco de dados [") +
                                  VarDbMontaSql.PathCompleto() + QStringLiteral("] não pode ser aberto\n\n") + causa);
    }
}

void TFrMontaSql::EnviaComandoDb(const QString& sql) {
    try {
        ibsql.Close();
        ibsql.SQL().clear();
        ibsql.SQL() << sql;
        ibsql.ExecSQL();
        CommitRetaining();
        ibsql.Close();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::EnviaComandoDb: ") + TextoErro(e) +
                                  QStringLiteral("\ncomando: ") + sql);
    }
}

void TFrMontaSql::EnviaComandoDb(const QStringList& linhas) {
    try {
        ibsql.Close();
        ibsql.SQL().clear();
        ibsql.SQL() << linhas.join(QLatin1Char('\n'));
        ibsql.ExecSQL();
        CommitRetaining();
        ibsql.Close();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA TFrMontaSql::EnviaComandoDb: ") + TextoErro(e);
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, linhas);
        throw Rotinasgerais::Erro(texto);
    }
}

void TFrMontaSql::ListaTabelas(QStringList& lista) { nomesTabelas(lista, CheckBox1->isChecked()); }

void TFrMontaSql::nomesTabelas(QStringList& lista, bool sistema) {
    lista.clear();
    fb::Query q(db, &Tr);
    QString sql = QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NULL");
    if (!sistema) sql += QStringLiteral(" AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    q.setSql(sql + QStringLiteral(" ORDER BY RDB$RELATION_NAME"));
    q.Open();
    for (; !q.Eof(); q.Next()) lista << q.Fields(0).AsString().trimmed();
    q.Close();
}

void TFrMontaSql::CommitRetaining() {
    if (Tr.InTransaction()) Tr.CommitRetaining();
}

void TFrMontaSql::FechaBancoDeDados() {
    if (!db.Connected()) return;
    CommitRetaining();
    if (Tr.InTransaction()) Tr.Commit();
    db.Close();
}

int TFrMontaSql::ProximoCodigo(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc, tabela); }

ui::DataSource* TFrMontaSql::PegaQueryGenericoVazio() {
    for (int i = 0; i < TamanhoPool; ++i)
        if (!qr[size_t(i)]->Active()) return ds[size_t(i)];
    return nullptr;
}

void TFrMontaSql::LiberaGrade(ui::DBGrid* grade) {
    if (!grade || !grade->dataSource()) return;
    if (fb::Query* q = grade->dataSource()->DataSet()) DesligaFiltro(q);
    grade->setDataSource(nullptr);
    CommitRetaining();
}

void TFrMontaSql::FechaQueryGenerico(ui::DataSource* fonte) {
    if (!fonte) return;
    if (fb::Query* q = fonte->DataSet()) DesligaFiltro(q);
    CommitRetaining();
}

void TFrMontaSql::FechaQueryGenerico(fb::Query* dataset) {
    if (!dataset) return;
    DesligaFiltro(dataset);
    CommitRetaining();
}

void TFrMontaSql::LimpaConsulta() {
    ListBox6->clear();
    ListBox7->clear();
    Consulta.Limpa();
}

// ======================================================= tables (page 14)

void TFrMontaSql::preencheTabelasDisponiveis() {
    QStringList nomes;
    ListaTabelas(nomes);
    preenchendo_ = true;
    CheckListBox1->clear();
    for (const QString& n : nomes) {
        auto* it = new QListWidgetItem(n, CheckListBox1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    preenchendo_ = false;
}

void TFrMontaSql::ListaCamposTabela(const QString& tabela, QStringList& lista) {
    if (tabela.isEmpty()) return;
    lista.clear();
    TInfTabela t;
    t.AdicionaCamposTabela(tabela, db, &Tr);
    for (const TCampo& c : t.Campos) lista << c.NomeCampo;
}

void TFrMontaSql::CheckListBox1Click() {
    QListWidgetItem* it = CheckListBox1->currentItem();
    if (!it) return;
    QStringList campos;
    ListaCamposTabela(it->text(), campos);
    PoeItens(ListBox5, campos);
}

void TFrMontaSql::CheckListBox1ClickCheck(QListWidgetItem* item) {
    if (!item) return;
    const QString nome = item->text();
    if (item->checkState() == Qt::Checked) {
        QStringList campos;
        ListaCamposTabela(nome, campos);
        PoeItens(ListBox5, campos);
        if (!Itens(ListBox6).contains(nome)) ListBox6->addItem(nome);
    } else {
        ListBox5->clear();
        const int i = Itens(ListBox6).indexOf(nome);
        if (i >= 0) delete ListBox6->takeItem(i);
    }
}

void TFrMontaSql::CheckBox1Click() { preencheTabelasDisponiveis(); }

void TFrMontaSql::BitBtn11Click() {
    const int i = LinhaSelecionada(ListBox6);
    if (i < 0) {
        ui::ShowMessage(QStringLiteral("antes, selecione um item na lista abaixo"));
        return;
    }
    if (i == 0) return;
    ListBox6->insertItem(i - 1, ListBox6->takeItem(i));
    Seleciona(ListBox6, i - 1);
    ListBox6->setFocus();
}

void TFrMontaSql::BitBtn12Click() {
    const int i = LinhaSelecionada(ListBox6);
    if (i < 0) {
        ui::ShowMessage(QStringLiteral("antes, selecione um item na lista abaixo"));
        return;
    }
    if (i == ListBox6->count() - 1) return;
    ListBox6->insertItem(i + 1, ListBox6->takeItem(i));
    Seleciona(ListBox6, i + 1);
    ListBox6->setFocus();
}

void TFrMontaSql::Button19Click() {
    const int i = LinhaSelecionada(ListBox6);
    if (i < 0) return;
    if (i == 0) {
        ui::ShowMessage(QStringLiteral("a tabela principal não pode ser duplicada"));
        return;
    }
    const QString nome = ListBox6->item(i)->text();
    if (Rotinasgerais::Pergunta(QStringLiteral("Duplica tabela ") + nome + QStringLiteral(" na consulta")))
        ListBox6->addItem(nome);
}

void TFrMontaSql::Button20Click() {
    const QString nome = Selecionado(ListBox6);
    if (nome.isEmpty()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exclui tabela ") + nome + QStringLiteral(" da consulta"))) return;
    // Unticked by code: the tick handler must not delete a line as well.
    preenchendo_ = true;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* it = CheckListBox1->item(i);
        if (it->text() == nome && it->checkState() == Qt::Checked) it->setCheckState(Qt::Unchecked);
    }
    preenchendo_ = false;
    for (int i = ListBox6->count() - 1; i >= 0; --i)
        if (ListBox6->item(i)->text() == nome) delete ListBox6->takeItem(i);
}

void TFrMontaSql::BbProximo1Click() {
    Consulta.Limpa();
    if (ListBox6->count() == 0) {
        ui::ShowMessage(QStringLiteral("nenhuma tabela selecionada"));
        return;
    }
    const QString recusa = TInfConsulta::RecusaTabelas(ListBox6->count());
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa);
        return;
    }
    ListBox8->clear();
    ListBox10->clear();
    for (int i = 0; i < ListBox6->count(); ++i) {
        TInfTabela t;
        t.NomeTabela = ListBox6->item(i)->text();
        t.Apelido = QString(QChar(65 + i));
        t.AdicionaCamposTabela(t.NomeTabela, db, &Tr);
        t.Ok = true;
        Consulta.AdicionaTabela(t);
    }
    QStringList subordinadas, todas;
    Consulta.ListaTabelasJoin(subordinadas);
    Consulta.ListaTabelas(todas, true);
    PoeItens(ListBox8, subordinadas);
    PoeItens(ListBox10, todas);
    PoeItens(ComboBox6, todas);
    PoeItens(ComboBox9, todas);
    ListBox9->clear();
    Edit3->setText(Consulta.NomeTabelaPrincipal());
    PageControl4->setActivePage(TabSheet15);
}

void TFrMontaSql::BitBtn1Click() { reject(); }

// ======================================================== joins (page 15)

void TFrMontaSql::ListaApelidos(QStringList& lista) const {
    lista.clear();
    for (const TInfTabela& t : Consulta.Tabelas) lista << t.Apelido + QStringLiteral(" = ") + t.NomeTabela;
}

void TFrMontaSql::MostraApelidos() const {
    QStringList l;
    ListaApelidos(l);
    ui::ShowMessage(l.join(QLatin1Char('\n')));
}

int TFrMontaSql::IndiceTabelaJoin() const {
    const int i = LinhaSelecionada(ListBox8);
    return i < 0 ? 0 : i + 1;
}

void TFrMontaSql::listaJoin(int k) {
    QStringList l;
    Consulta.ListaJoinTabela(k, l);
    PoeItens(ListBox9, l);
}

void TFrMontaSql::ListBox8Click() {
    const int k = IndiceTabelaJoin();
    if (k == 0) return;
    const TInfTabela& t = Consulta.ObtemTabela(k);
    // The table's join shows at once, so that Substitui and Exclui can act.
    listaJoin(k);
    ComboBox6->setCurrentIndex(k);
    ComboBox6Change();
    ComboBox8->setCurrentIndex(0);
    ComboBox9->setCurrentIndex(ComboBox9->findText(Consulta.NomeTabelaPrincipal(), Qt::MatchExactly));
    ComboBox9Change();
    if (t.Join.Quantidade() > 0) {
        const TItemJoin& c = t.Join.ObtemItem(0);
        ComboBox6->setCurrentIndex(ComboBox6->findText(c.NomeTab1, Qt::MatchExactly));
        ComboBox6Change();
        ComboBox7->setCurrentIndex(ComboBox7->findText(c.NomeCpo1, Qt::MatchExactly));
        ComboBox8->setCurrentIndex(ComboBox8->findText(c.OpCompara, Qt::MatchExactly));
        if (!c.NomeTab2.isEmpty()) {
            ComboBox9->setCurrentIndex(ComboBox9->findText(c.NomeTab2, Qt::MatchExactly));
            ComboBox9Change();
            ComboBox10->setCurrentIndex(ComboBox10->findText(c.NomeCpo2, Qt::MatchExactly));
        }
    }
}

void TFrMontaSql::ComboBox6Change() {
    QStringList campos;
    ListaCamposTabela(ComboBox6->currentText(), campos);
    PoeItens(ComboBox7, campos);
    ComboBox7->setCurrentIndex(campos.isEmpty() ? -1 : 0);
}

void TFrMontaSql::ComboBox9Change() {
    QStringList campos;
    ListaCamposTabela(ComboBox9->currentText(), campos);
    PoeItens(ComboBox10, campos);
    ComboBox10->setCurrentIndex(campos.isEmpty() ? -1 : 0);
}

void TFrMontaSql::PreencheItemJoin(TItemJoin& item) {
    item.Limpa();
    item.Ok = false;
    if (IndiceTabelaJoin() == 0) {
        ui::ShowMessage(QStringLiteral("Seleciona uma tabela ao lado"));
        return;
    }
    item.NomeTab1 = ComboBox6->currentText();
    item.NomeCpo1 = ComboBox7->currentText();
    item.OpCompara = ComboBox8->currentText();
    if (item.OpCompara.size() < 3) {
        item.NomeTab2 = ComboBox9->currentText();
        item.NomeCpo2 = ComboBox10->currentText();
    } else {
        item.NomeTab2.clear();
        item.NomeCpo2.clear();
    }
    item.OpAnd = RadioGroup4->checkedId() == 0;
    item.LEFT = RadioGroup2->checkedId();
    item.OUTER = RadioGroup3->checkedId();
    item.Apelido1 = Consulta.LetraApelidoTabela(item.NomeTab1);
    item.Apelido2 = item.NomeTab2.isEmpty() ? QString() : Consulta.LetraApelidoTabela(item.NomeTab2);
    item.Ok = true;
}

void TFrMontaSql::BbNovoJoinClick() {
    const int k = IndiceTabelaJoin();
    if (!Consulta.TemTipoJoin(k)) Consulta.DefineTipoJoin(k, RadioGroup2->checkedId(), RadioGroup3->checkedId());
    TItemJoin item;
    PreencheItemJoin(item);
    if (!item.Ok) return;
    Consulta.AdicionaItemJoin(k, item);
    listaJoin(k);
}

void TFrMontaSql::BbAlteraJoinClick() {
    if (ListBox9->count() <= 1) {
        ui::ShowMessage(QStringLiteral("nenhuma condição existe"));
        ListBox9->clear();
        return;
    }
    const int linha = LinhaSelecionada(ListBox9);
    if (linha < 1) {
        ui::ShowMessage(QStringLiteral("seleciona qualquer linha após a primeira linha"));
        return;
    }
    const int k = IndiceTabelaJoin();
    const int i = linha - 1;
    TItemJoin novo;
    PreencheItemJoin(novo);
    if (!novo.Ok) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("substitui ") + ListBox9->item(linha)->text() +
                                 QStringLiteral("\n\npor\n\n") + novo.MontaCondicao(false, true, true)))
        return;
    Consulta.SubstituiItemJoin(k, i, novo);
    listaJoin(k);
}

void TFrMontaSql::BbExcluiJoinClick() {
    if (ListBox9->count() <= 1) {
        ui::ShowMessage(QStringLiteral("nenhuma condição existe"));
        ListBox9->clear();
        return;
    }
    const int linha = LinhaSelecionada(ListBox9);
    if (linha < 1) {
        ui::ShowMessage(QStringLiteral("seleciona somente linhas após a primeira linha"));
        return;
    }
    const int k = IndiceTabelaJoin();
    const int i = linha - 1;
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui ") + ListBox9->item(linha)->text())) return;
    Consulta.ExcluiItemJoin(k, i);
    listaJoin(k);
}

void TFrMontaSql::listaTabelasGenerico(QListWidget* lista, const QCheckBox* sistema) {
    QStringList nomes;
    nomesTabelas(nomes, sistema->isChecked());
    PoeItens(lista, nomes);
}

void TFrMontaSql::ListaTabelasGenerico1() { listaTabelasGenerico(ListBox1, CheckBox8); }
void TFrMontaSql::ListaTabelasGenerico2() { listaTabelasGenerico(ListBox3, CheckBox7); }
void TFrMontaSql::ListaTabelasGenerico3() { listaTabelasGenerico(ListBox14, CheckBox14); }

void TFrMontaSql::BbAnterior2Click() { PageControl4->setActivePage(TabSheet14); }

void ExecutaMontaSql(const QString& diretorio, const QString& arquivo, const QString& servidor,
                     const QString& usuario, const QString& senha, const QString& titulo) {
    // Cleared every time: a record left ready by another launcher must not
    // send this launcher's user to that other database.
    VarDbMontaSql.Limpa();
    VarDbMontaSql.diretorio = diretorio;
    VarDbMontaSql.arquivo = arquivo;
    VarDbMontaSql.servidor = servidor.isEmpty() ? QStringLiteral("LOCALHOST") : servidor;
    VarDbMontaSql.usuario = usuario;
    VarDbMontaSql.senha = senha;
    VarDbMontaSql.titulo = titulo;
    JanelaSobDemanda(FrMontaSql).Execute();
}
