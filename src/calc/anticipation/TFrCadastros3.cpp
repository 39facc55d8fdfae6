// The deduction register window: its frame (title, page controls, status
// bar), the entry operations, the binding of each register page to the
// audit database and the field checks the registers share. The registers
// themselves are built in the TFrCadastros3_*.cpp files.

#include "calc/anticipation/TFrCadastros3.h"
#include "common/RotuloCaminho.h"
#include "calc/anticipation/TFrCadastros3Comum.h"

#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFont>
#include <QFrame>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QVBoxLayout>

// Holds the one window that all the deduction registers share. The constructor builds an outer
// page control with one sheet per group, five of them holding an inner page control, and hides the
// tabs, so pages are changed from code. Instala gives a page its database, transaction and code
// source as callbacks, and Filtra ties its table to a one-row master query. An entry operation
// selects or opens its page, runs the window modally through Mostra and then calls Libera on the
// pages it served.
TFrCadastros3* FrCadastros3 = nullptr;

using registros::CadastroPagina;

// A one-row query whose columns hold the values a page's list is narrowed
// to; the page's table follows it as its master.
struct TFrCadastros3::Mestre {
    // Compared by address with the table's current database, to tell whether the query must be
    // built again.
    fb::Database* db = nullptr;
    std::unique_ptr<fb::Query> consulta;
};

namespace {

// Pages reach this through callbacks, so the module is looked up at each call and need not exist
// when the window is built. A null module raises ErroCadastro instead of being dereferenced.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

}  // namespace

TFrCadastros3::TFrCadastros3(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrCadastros3"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: blue"));
    raiz->addWidget(Label1);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPainel0 = new QLabel(StatusBar1);
    StatusPainel0->setObjectName(QStringLiteral("StatusPainel0"));
    StatusPainel0->setMinimumWidth(200);
    StatusPainel1 = new RotuloCaminho(StatusBar1);
    StatusPainel1->setObjectName(QStringLiteral("StatusPainel1"));
    StatusBar1->addWidget(StatusPainel0);
    StatusBar1->addWidget(StatusPainel1);
    raiz->addWidget(StatusBar1);

    // Must run before the tabs are hidden: it fills the PageControlTab pointers that the loop
    // below reads.
    MontaGrupos();
    MontaDaeGnre();
    MontaAiNfDenExp();
    MontaOutrosAbat();
    MontaAtRetFonte();
    Rotinasgerais::EscondeAbas(PageControl1);
    for (ui::PageControl* sub : {PageControlTab1, PageControlTab2, PageControlTab3, PageControlTab4, PageControlTab5})
        Rotinasgerais::EscondeAbas(sub);

    // Mostra runs the window through this hook, so replacing it changes how every entry operation
    // shows the window.
    MostraModal = [this] { return exec(); };
}

// Members are destroyed after this body but before the QWidget base deletes the child pages. The
// master queries in mestres_ therefore die while the tables still exist.
TFrCadastros3::~TFrCadastros3() {
    // The pages' tables follow the masters: unbind them before the masters go.
    for (CadastroPagina* p : findChildren<CadastroPagina*>())
        if (p->Tabela()) {
            p->Libera();
            p->Tabela()->setMasterSource(nullptr);
        }
}

// ------------------------------------------------------------- the frame

void TFrCadastros3::MontaGrupos() {
    // The double pointers let the loop below write each new widget into the matching member of the
    // window.
    struct Grupo {
        QWidget** folha;
        const char* nome;
        const char* titulo;
        ui::PageControl** sub;
        const char* nomeSub;
    };
    const Grupo grupos[] = {
        {&TabSheet1, "TabSheet1", "CADASTRO DE DAE´s PAGOS E ACATADOS", &PageControlTab1, "PageControlTab1"},
        {&TabSheet2, "TabSheet2", "CADASTRO DE GNRE´s PAGAS E ACATADAS", &PageControlTab2, "PageControlTab2"},
        {&TabSheet3, "TabSheet3", "CADASTRO DE AUTOS E NOTIFICAÇÕES LAVRADOS E ACATADOS", &PageControlTab3,
         "PageControlTab3"},
        {&TabSheet4, "TabSheet4", "CADASTRO DE DENÚNCIAS EXPONTÂNEAS APRESENTADAS E ACATADAS", &PageControlTab4,
         "PageControlTab4"},
        {&TabSheet5, "TabSheet5", "CADASTRO DE OUTROS VALORES DE ABATIMENTOS ACATADOS", &PageControlTab5,
         "PageControlTab5"},
        {&TabSheet8, "TabSheet8", "CADASTRO DE ICMS RETIDOS NAS FONTES", nullptr, nullptr},
    };
    for (const Grupo& g : grupos) {
        auto* folha = new QWidget;
        folha->setObjectName(QString::fromLatin1(g.nome));
        auto* layout = new QVBoxLayout(folha);
        auto* titulo = new QLabel(QString::fromUtf8(g.titulo), folha);
        QFont f = titulo->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 3);
        titulo->setFont(f);
        titulo->setAlignment(Qt::AlignHCenter);
        layout->addWidget(titulo);
        PageControl1->addPage(folha, QString::fromLatin1(g.nome));
        *g.folha = folha;
        // The TabSheet8 row has null here, so that sheet gets only its title and no inner page
        // control.
        if (g.sub) {
            auto* sub = new ui::PageControl(folha);
            sub->setObjectName(QString::fromLatin1(g.nomeSub));
            layout->addWidget(sub, 1);
            *g.sub = sub;
        }
    }
}

// The callbacks ask the module again at each use, so a page follows the current database and
// transaction instead of ones fixed at build time. Without a subFolha the page goes straight into
// the group sheet.
void TFrCadastros3::Instala(CadastroPagina* pagina, QWidget* folha, ui::PageControl* sub, QWidget* subFolha) {
    QWidget* destino = subFolha ? subFolha : folha;
    if (!destino->layout()) new QVBoxLayout(destino);
    // A page already placed in a layout of its sub-page stays where it is.
    if (!pagina->parentWidget()) destino->layout()->addWidget(pagina);
    pagina->BancoDeDados = [] { return Modulo().db(); };
    pagina->Transacao = [] { return Modulo().tr(); };
    pagina->ProximoCodigo = [](const QString& tabela) { return Modulo().PegaGenProcedure(tabela); };
    pagina->AtivaPagina = [this, folha, sub, subFolha] {
        PageControl1->setActivePage(folha);
        if (sub && subFolha) sub->setActivePage(subFolha);
    };
}

// Narrows a page's list through a master-detail link. With colunas A and B the query reads SELECT
// CAST( :V1 AS BIGINT ) AS A, CAST( :V2 AS BIGINT ) AS B FROM RDB$DATABASE, and both field lists
// become "A;B". The order of valores must match that of colunas.
void TFrCadastros3::Filtra(CadastroPagina* pagina, const QStringList& colunas, std::function<QList<qint64>()> valores) {
    // Allocated on the heap so that the raw pointer captured below keeps its address when mestres_
    // grows.
    mestres_.push_back(std::make_unique<Mestre>());
    Mestre* m = mestres_.back().get();
    pagina->AntesDeAbrir = [m, colunas, valores](fb::Table& t) {
        fb::Database* db = &t.database();
        // The query is built on the first opening and again when the table moves to another
        // database; otherwise only its parameters change.
        if (!m->consulta || m->db != db) {
            QStringList campos;
            for (int i = 0; i < colunas.size(); ++i)
                campos << QStringLiteral("CAST( :V%1 AS BIGINT ) AS %2").arg(i + 1).arg(colunas[i]);
            // RDB$DATABASE is Firebird's system table with exactly one row, so the select yields
            // one row of parameter values.
            auto q = std::make_unique<fb::Query>(*db, &t.transaction());
            q->setSql(QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) + QStringLiteral(" FROM RDB$DATABASE"));
            t.setMasterSource(q.get());
            t.setMasterFields(colunas.join(QLatin1Char(';')));
            t.setDetailFields(colunas.join(QLatin1Char(';')));
            // Any earlier query is destroyed by this assignment, which is why the table is pointed
            // at the new one first.
            m->consulta = std::move(q);
            m->db = db;
        }
        // Evaluated at each opening, so the filter uses the values in force at that moment.
        const QList<qint64> v = valores();
        m->consulta->Close();
        // Parameters count from 1 and the list from 0. If valores returns fewer items than there
        // are columns, value(i) supplies 0 for the rest.
        for (int i = 0; i < colunas.size(); ++i)
            m->consulta->ParamByName(QStringLiteral("V%1").arg(i + 1)).setAsInteger(v.value(i));
        m->consulta->Open();
    };
}

// Without the query module the two status panels stay blank and the window still opens, unlike
// Modulo, which throws.
void TFrCadastros3::FormShow() {
    setWindowTitle(Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    Label1->setText(text::TextoParaJanela(servico.TextoServico()));
    StatusPainel0->setText(text::TextoParaJanela(dmarquivos ? dmarquivos->NomeServidor() : QString()));
    StatusPainel1->setText(text::TextoParaJanela(dmarquivos ? dmarquivos->NomeBancoDeDados() : QString()));
}

// Refreshes the texts at each show, because the same window serves several calls and the service
// or database may have changed in between.
void TFrCadastros3::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

// Escape (character 27) closes with result 2, which differs from QDialog's Accepted (1) and
// Rejected (0).
void TFrCadastros3::FormKeyPress(QChar tecla) {
    if (tecla == QChar(27)) done(2);
}

// Escape must not reach QDialog, whose own handling would reject the dialog with 0 instead of 2.
void TFrCadastros3::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

// Blocks until the window closes and returns its result; an empty hook falls back to exec().
int TFrCadastros3::Mostra() {
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal ? MostraModal() : exec();
}

// --------------------------------------------------- entry operations

int TFrCadastros3::MostraDaesAcatados() {
    // Colours and active pages are set before Mostra because it blocks. The pages are released
    // once it returns, and the result is 0 however the window was closed.
    ColoreDaeGnre();
    PageControl1->setActivePage(TabSheet1);
    PageControlTab1->setActivePage(PageControlTab1->pageByName(QStringLiteral("TabSheet1_1")));
    Mostra();
    PaginaDaeParc->Libera();
    PaginaDaeTotal->Libera();
    return 0;
}

int TFrCadastros3::MostraGnresAcatadas() {
    ColoreDaeGnre();
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(PageControlTab2->pageByName(QStringLiteral("TabSheet2_1")));
    Mostra();
    PaginaGnreParc->Libera();
    PaginaGnreTotal->Libera();
    return 0;
}

int TFrCadastros3::MostraOutrosAbatimentos() {
    ColoreOutrosAbat();
    PageControl1->setActivePage(TabSheet5);
    PageControlTab5->setActivePage(PageControlTab5->pageByName(QStringLiteral("TabSheet5_1")));
    Mostra();
    PaginaApOutrosAbat->Libera();
    PaginaAtOutrosAbat->Libera();
    return 0;
}

int TFrCadastros3::MostraAutosNotificacoes() {
    ColoreDemonstrativos();
    AbreCadAiNf(QString());
    Mostra();
    for (CadastroPagina* p : {PaginaAiNf, PaginaAntParcAiNf, PaginaAntTotalAiNf}) p->Libera();
    return 0;
}

int TFrCadastros3::MostraDenunciasEspontaneas() {
    ColoreDemonstrativos();
    AbreCadDenExp(QString());
    Mostra();
    for (CadastroPagina* p : {PaginaDenExp, PaginaAntParcDE, PaginaAntTotalDE}) p->Libera();
    return 0;
}

// Returns the chosen row, or a default-constructed record when the window closes with anything but
// 1 or the grid is empty.
TCadAtRetFonte TFrCadastros3::SelecionaAtRetFonte() {
    TCadAtRetFonte r;
    AbreCadAtRetFonte(QString());
    try {
        // The row is copied while the table is still bound to the page, so this has to come before
        // Libera.
        if (Mostra() == 1 && !PaginaAtRetFonte->GradeVazia()) r.CarregaDoDataSet(*PaginaAtRetFonte->Tabela());
    } catch (...) {
        // Releases the page on failure too, then passes the exception on to the caller.
        PaginaAtRetFonte->Libera();
        throw;
    }
    PaginaAtRetFonte->Libera();
    return r;
}

// ------------------------------------------------------ page building

namespace deducoes {

// Hides the edit of a column together with the label whose buddy it is, so no orphan caption
// remains. A column without an edit is ignored.
void EscondeCampo(CadastroPagina* pagina, const QString& coluna) {
    QLineEdit* e = pagina->Edit(coluna);
    if (!e) return;
    e->setVisible(false);
    for (QLabel* l : pagina->Painel->findChildren<QLabel*>())
        if (l->buddy() == e) l->setVisible(false);
}

// The name is also the key that pageByName looks up, so it must match the one used by the entry
// operations.
QWidget* SubPagina(ui::PageControl* sub, const char* nome) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    new QVBoxLayout(w);
    sub->addPage(w, QString::fromLatin1(nome));
    return w;
}

// Builds a sub-page with two large buttons, partial above total, and a return button below. It
// connects no signals; the caller gets the widgets in Escolha.
Escolha MontaEscolha(ui::PageControl* sub, const NomesEscolha& n) {
    QWidget* pagina = SubPagina(sub, n.subPagina);
    // The cast holds because SubPagina always installs a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(pagina->layout());
    Escolha e;
    // Returns the panel and hands the button back through the reference parameter, so one call
    // fills two fields of Escolha.
    auto painel = [pagina, layout](const char* nomePainel, const char* nomeBotao, const char* texto,
                                   QPushButton*& botao) {
        auto* p = new QFrame(pagina);
        p->setObjectName(QString::fromLatin1(nomePainel));
        p->setFrameShape(QFrame::StyledPanel);
        p->setAutoFillBackground(true);
        p->setMinimumHeight(120);
        auto* l = new QVBoxLayout(p);
        botao = new QPushButton(QString::fromUtf8(texto), p);
        botao->setObjectName(QString::fromLatin1(nomeBotao));
        // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter could
        // then press one unintentionally.
        botao->setAutoDefault(false);
        botao->setMinimumHeight(70);
        QFont f = botao->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        botao->setFont(f);
        l->addWidget(botao);
        layout->addWidget(p);
        return p;
    };
    e.painelParcial = painel(n.painelParcial, n.botaoParcial, n.textoParcial, e.botaoParcial);
    e.painelTotal = painel(n.painelTotal, n.botaoTotal, n.textoTotal, e.botaoTotal);
    e.retorna = new QPushButton(QStringLiteral("&Retornar"), pagina);
    e.retorna->setObjectName(QString::fromLatin1(n.retorna));
    e.retorna->setAutoDefault(false);
    layout->addWidget(e.retorna, 0, Qt::AlignLeft);
    layout->addStretch();
    return e;
}

}  // namespace deducoes
