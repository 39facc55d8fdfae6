/*
 * Runs the dialog in which batches, their fiscal notes and the notes' anticipation items are
 * edited, calculated, consulted and exported. The Execute methods choose a starting page and go
 * through Entra, which opens the tables, ties the grids to them, blocks in the modal loop and
 * closes the tables again. Inside, double clicks lead deeper, from batch to notes to items, and
 * the return buttons lead back. The handlers share the current records of the tables in dmtabelas,
 * so the batch selected in the first grid decides what the calculations and consultations work on.
 */
#include "tools/ncm/Calculaantec.h"

#include "common/Rotinasgerais.h"
#include "common/ExportaHtmlLinhas.h"
#include "common/TeclaEnterGrade.h"
#include "fb/Error.h"
#include "fb/Table.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/GradeEditavel.h"
#include "tools/ncm/Dmodtabelas.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <utility>

namespace zelmonte {

TFrCalculaAntec* FrCalculaAntec = nullptr;

namespace {

// The values are page indexes of PageControl1, so their order must follow the order in which the
// constructor adds the pages. The function Pagina below hides this enum's name; only the
// enumerators are used.
enum Pagina { Lotes, Notas, Antecipacoes, Cadastros, Consultas };

// Inside a QDialog a push button is auto-default unless told otherwise, and Enter would then click
// it. Turning that off leaves Enter free for moving through the grids.
QPushButton* Botao(QWidget* pai, QLayout* onde, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    onde->addWidget(b);
    return b;
}

// Returns the grid in its own type, so the result can be assigned to a GradeEditavel field as well
// as to a plain ui::DBGrid one.
template <class G = ui::DBGrid>
G* Grade(QWidget* pai, QLayout* onde, const char* nome) {
    auto* g = new G(pai);
    g->setObjectName(QString::fromLatin1(nome));
    onde->addWidget(g);
    return g;
}

// The grid's columns, in order; those named in somenteLeitura cannot be typed.
void Colunas(GradeEditavel* g, const QStringList& campos, const QStringList& somenteLeitura = {}) {
    // Entra sets the columns on each opening of the window; without clearing first, the second
    // opening would add them all again.
    g->ClearColumns();
    for (const QString& c : campos) g->AddColumn(c);
    g->SomenteLeitura = somenteLeitura;
}

// Pages are numbered by the order of these calls, and other code selects them by that number, so a
// new page belongs at the end or needs the indexes adjusted.
QWidget* Pagina(ui::PageControl* pc, const char* nome, const QString& titulo) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    pc->addPage(w, titulo);
    return w;
}

QLabel* Titulo(QWidget* pai, QLayout* onde, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    onde->addWidget(l);
    return l;
}

// A navigator: new row, delete the row (asked first), write, cancel. Without
// a table it is shown disabled.
QWidget* Navegador(QWidget* pai, QLayout* onde, const char* nome, const std::function<fb::Table*()>& tabela) {
    auto* w = new QWidget(pai);
    w->setObjectName(QString::fromLatin1(nome));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // Each label also serves as the suffix of the button's object name: "Gravar" in DBNavigator1
    // gives DBNavigator1Gravar. Renaming a label therefore renames the object that scripts or
    // tests may look up.
    const std::pair<const char*, std::function<void(fb::Table&)>> botoes[] = {
        {"Incluir", [](fb::Table& t) { t.Append(); }},
        {"Excluir",
         [](fb::Table& t) {
             // The order of the conditions counts: the row is tested before the question, so
             // nothing is asked when there is nothing to delete.
             if (t.Active() && !t.IsEmpty() && Rotinasgerais::Pergunta(QStringLiteral("Exclui este registro"))) t.Delete();
         }},
        {"Gravar", [](fb::Table& t) { t.Post(); }},
        {"Cancelar", [](fb::Table& t) { t.Cancel(); }},
    };
    for (const auto& [texto, acao] : botoes) {
        auto* b = new QPushButton(QString::fromLatin1(texto), w);
        b->setObjectName(QString::fromLatin1(nome) + QString::fromLatin1(texto));
        b->setAutoDefault(false);
        l->addWidget(b);
        // Without a table the button is still created, to keep the look, but stays unconnected.
        if (!tabela) continue;
        // The action is copied into the lambda, because the array it comes from is gone when the
        // constructor's block ends and the click comes much later.
        QObject::connect(b, &QPushButton::clicked, w, [tabela, acao = acao] {
            try {
                // The table is looked up at each click and not when the window is built, so the
                // data module may be created after the window. A missing or closed table makes the
                // click do nothing.
                if (fb::Table* t = tabela(); t && t->Active()) acao(*t);
            } catch (const std::exception& e) {
                // An fb::Error carries its own QString message, which is preferred; other
                // exceptions offer only the bytes of what(), read as UTF-8.
                const auto* f = dynamic_cast<const fb::Error*>(&e);
                ui::dialogs().Message(f ? f->message() : QString::fromUtf8(e.what()));
            }
        });
    }
    l->addStretch();
    if (!tabela) w->setEnabled(false);
    onde->addWidget(w);
    return w;
}

// Gives an empty string when the table is closed or has no rows, so callers can build labels and
// headings without testing the table first.
QString Texto(fb::Table& t, const char* campo) {
    return t.Active() && !t.IsEmpty() ? t.FieldByName(QString::fromLatin1(campo)).AsString() : QString();
}

// Tries the two exception types that carry a QString message and falls back to what() for the
// rest. A cast that does not fit gives null, which is what the conditional chain tests.
void MostraFalha(const std::exception& e) {
    const auto* f = dynamic_cast<const fb::Error*>(&e);
    const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e);
    ui::dialogs().Message(f ? f->message() : r ? r->message() : QString::fromUtf8(e.what()));
}

}  // namespace

// Builds all pages, buttons and grids once, without data: the sources and the editable grids'
// columns come later, in Entra. The connections are made last, as they need the buttons already
// created.
TFrCalculaAntec::TFrCalculaAntec(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrCalculaAntec"));
    setWindowTitle(QStringLiteral("FrCalculaAntec"));
    resize(1000, 640);
    // Held in a field and called by Entra, so the way of showing the window can be exchanged
    // without touching the opening and closing of the tables around it. exec() returns only when
    // the dialog is closed.
    MostraModal = [this] {
        showMaximized();
        return exec();
    };
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);
    TabLotes = Pagina(PageControl1, "TabLotes", QStringLiteral("LOTES"));
    TabNotas = Pagina(PageControl1, "TabNotas", QStringLiteral("NOTAS FISCAIS"));
    TabAntecipacoes = Pagina(PageControl1, "TabAntecipacoes", QStringLiteral("ANTECIPAÇÕES"));
    TabCadastros = Pagina(PageControl1, "TabCadastros", QStringLiteral("CADASTROS"));
    TabConsultas = Pagina(PageControl1, "TabConsultas", QStringLiteral("CONSULTAS"));
    Rotinasgerais::EscondeAbas(PageControl1);

    // ---- LOTES
    {
        auto* l = new QVBoxLayout(TabLotes);
        auto* barra = new QHBoxLayout;
        BitBtn1 = Botao(TabLotes, barra, "BitBtn1", QStringLiteral("&Retornar"));
        BitBtn14 = Botao(TabLotes, barra, "BitBtn14", QStringLiteral("Re&sumo"));
        auto* g1 = new QGroupBox(QStringLiteral(" Antecipações do Lote "), TabLotes);
        auto* lg1 = new QHBoxLayout(g1);
        BitBtn17 = Botao(g1, lg1, "BitBtn17", QStringLiteral("Parciais"));
        BitBtn18 = Botao(g1, lg1, "BitBtn18", QStringLiteral("Totais"));
        auto* g2 = new QGroupBox(QStringLiteral(" Consulta Totais "), TabLotes);
        auto* lg2 = new QHBoxLayout(g2);
        BitBtn23 = Botao(g2, lg2, "BitBtn23", QStringLiteral("Por Notas"));
        BitBtn24 = Botao(g2, lg2, "BitBtn24", QStringLiteral("Por Destinatario"));
        barra->addWidget(g1);
        barra->addWidget(g2);
        barra->addStretch();
        l->addLayout(barra);
        DBNavigator1 = Navegador(TabLotes, l, "DBNavigator1", [] { return dmtabelas ? &dmtabelas->TbLotes : nullptr; });
        DBGrid1 = Grade<GradeEditavel>(TabLotes, l, "DBGrid1");
    }
    // ---- NOTAS FISCAIS
    {
        auto* l = new QVBoxLayout(TabNotas);
        auto* g = new QGroupBox(QStringLiteral(" Dados do Lote "), TabNotas);
        auto* lg = new QHBoxLayout(g);
        LabelLote = new QLabel(g);
        LabelLote->setObjectName(QStringLiteral("LabelLote"));
        lg->addWidget(LabelLote);
        l->addWidget(g);
        auto* barra = new QHBoxLayout;
        BitBtn6 = Botao(TabNotas, barra, "BitBtn6", QStringLiteral("Cadastro de UF's"));
        BitBtn2 = Botao(TabNotas, barra, "BitBtn2", QStringLiteral("&Retornar"));
        BitBtn8 = Botao(TabNotas, barra, "BitBtn8", QStringLiteral("Calcula Creditos"));
        BitBtn11 = Botao(TabNotas, barra, "BitBtn11", QStringLiteral("Exporta Html"));
        BitBtn12 = Botao(TabNotas, barra, "BitBtn12", QStringLiteral("&Novo"));
        BitBtn13 = Botao(TabNotas, barra, "BitBtn13", QStringLiteral("Preencher uf"));
        BitBtn9 = Botao(TabNotas, barra, "BitBtn9", QStringLiteral("Atual..Vlr Ant. Parcial"));
        auto* ga = new QGroupBox(QStringLiteral(" Preenche Aliquotas Ant. Parcial"), TabNotas);
        auto* lga = new QHBoxLayout(ga);
        auto* rotulo = new QLabel(QStringLiteral("&Alíquota"), ga);
        // The rate is kept as text, with 17 as the starting value; BitBtn10Click hands it on
        // unparsed, so its interpretation belongs to the data module.
        Edit1 = new QLineEdit(QStringLiteral("17"), ga);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        rotulo->setBuddy(Edit1);
        lga->addWidget(rotulo);
        lga->addWidget(Edit1);
        BitBtn10 = Botao(ga, lga, "BitBtn10", QStringLiteral("Calcula valores"));
        barra->addWidget(ga);
        barra->addStretch();
        l->addLayout(barra);
        DBNavigator2 = Navegador(TabNotas, l, "DBNavigator2", [] { return dmtabelas ? &dmtabelas->TbNotas : nullptr; });
        DBGrid2 = Grade<GradeEditavel>(TabNotas, l, "DBGrid2");
    }
    // ---- ANTECIPAÇÕES
    {
        auto* l = new QVBoxLayout(TabAntecipacoes);
        auto* dados = new QHBoxLayout;
        auto* gl = new QGroupBox(QStringLiteral(" Dados do Lote "), TabAntecipacoes);
        LabelLote2 = new QLabel(gl);
        LabelLote2->setObjectName(QStringLiteral("LabelLote2"));
        (new QHBoxLayout(gl))->addWidget(LabelLote2);
        auto* gn = new QGroupBox(QStringLiteral(" Dados da Nota "), TabAntecipacoes);
        LabelNota = new QLabel(gn);
        LabelNota->setObjectName(QStringLiteral("LabelNota"));
        (new QHBoxLayout(gn))->addWidget(LabelNota);
        dados->addWidget(gl);
        dados->addWidget(gn);
        BitBtn3 = Botao(TabAntecipacoes, dados, "BitBtn3", QStringLiteral("&Retornar"));
        l->addLayout(dados);
        // Unlike the other page controls here, this one is not passed to EscondeAbas: the user
        // changes between partial and total items by its tabs, as no button does it.
        PageControl4 = new ui::PageControl(TabAntecipacoes);
        PageControl4->setObjectName(QStringLiteral("PageControl4"));
        TabParciais = Pagina(PageControl4, "TabParciais", QStringLiteral("   Antecipações PARCIAIS   "));
        TabTotais = Pagina(PageControl4, "TabTotais", QStringLiteral("   Antecipações TOTAIS   "));
        l->addWidget(PageControl4);
        auto* lp = new QVBoxLayout(TabParciais);
        // The empty function means a navigator without a table, which Navegador leaves disabled.
        // The same holds for DBNavigator4, DBNavigator5 and DBNavigator6.
        DBNavigator3 = Navegador(TabParciais, lp, "DBNavigator3", {});
        DBGrid3 = Grade<GradeEditavel>(TabParciais, lp, "DBGrid3");
        auto* lt = new QVBoxLayout(TabTotais);
        auto* bt = new QHBoxLayout;
        BitBtn7 = Botao(TabTotais, bt, "BitBtn7", QStringLiteral("Cadastro de Produtos"));
        bt->addStretch();
        lt->addLayout(bt);
        DBNavigator4 = Navegador(TabTotais, lt, "DBNavigator4", {});
        DBGrid4 = Grade<GradeEditavel>(TabTotais, lt, "DBGrid4");
    }
    // ---- CADASTROS
    {
        auto* l = new QVBoxLayout(TabCadastros);
        PageControl2 = new ui::PageControl(TabCadastros);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        // Index 0 is the UF register and index 1 the product register; Entra's callers, the
        // buttons that open a register and the Esc key rely on these numbers.
        TabUfs = Pagina(PageControl2, "TabUfs", QStringLiteral("CADASTRO DE UF's"));
        TabProdutos = Pagina(PageControl2, "TabProdutos", QStringLiteral("CADASTRO DE PRODUTOS DA ANTECIPAÇÃO TOTAL"));
        Rotinasgerais::EscondeAbas(PageControl2);
        l->addWidget(PageControl2);
        auto* lu = new QVBoxLayout(TabUfs);
        Titulo(TabUfs, lu, QStringLiteral("CADASTRO DE UF's"));
        BitBtn4 = Botao(TabUfs, lu, "BitBtn4", QStringLiteral("&Retornar"));
        DBNavigator5 = Navegador(TabUfs, lu, "DBNavigator5", {});
        DBGrid5 = Grade<GradeEditavel>(TabUfs, lu, "DBGrid5");
        auto* lpr = new QVBoxLayout(TabProdutos);
        Titulo(TabProdutos, lpr, QStringLiteral("CADASTRO DE PRODUTOS DA ANTECIPAÇÃO TOTAL"));
        BitBtn5 = Botao(TabProdutos, lpr, "BitBtn5", QStringLiteral("&Retornar"));
        DBNavigator6 = Navegador(TabProdutos, lpr, "DBNavigator6", {});
        DBGrid6 = Grade<GradeEditavel>(TabProdutos, lpr, "DBGrid6");
    }
    // ---- CONSULTAS
    {
        auto* l = new QVBoxLayout(TabConsultas);
        PageControl3 = new ui::PageControl(TabConsultas);
        PageControl3->setObjectName(QStringLiteral("PageControl3"));
        l->addWidget(PageControl3);
        // Describes one consultation page. The double pointers are addresses of the window's own
        // fields, so the loop below can fill them with the widgets it creates.
        struct Sub {
            QWidget** pagina;
            const char* nome;
            const char* titulo;
            QPushButton** retorna;
            const char* nomeRetorna;
            QPushButton** exporta;
            const char* nomeExporta;
            ui::DBGrid** grade;
            const char* nomeGrade;
        };
        const Sub subs[] = {
            {&TabCalculos, "TabCalculos", "CALCULOS", &BitBtn15, "BitBtn15", &BitBtn16, "BitBtn16", &DBGrid7, "DBGrid7"},
            {&TabConsParciais, "TabConsParciais", "CONSULTA ANTECIPAÇÕES PARCIAIS DO LOTE", &BitBtn19, "BitBtn19",
             &BitBtn20, "BitBtn20", &DBGrid8, "DBGrid8"},
            {&TabConsTotais, "TabConsTotais", "CONSULTA ANTECIPAÇÕES TOTAIS DO LOTE", &BitBtn21, "BitBtn21", &BitBtn22,
             "BitBtn22", &DBGrid9, "DBGrid9"},
        };
        // Titles pass through fromUtf8 because the table holds plain char strings with accented
        // letters, which Latin-1 decoding would garble.
        for (const Sub& s : subs) {
            *s.pagina = Pagina(PageControl3, s.nome, QString::fromUtf8(s.titulo));
            auto* ls = new QVBoxLayout(*s.pagina);
            Titulo(*s.pagina, ls, QString::fromUtf8(s.titulo));
            auto* b = new QHBoxLayout;
            *s.retorna = Botao(*s.pagina, b, s.nomeRetorna, QStringLiteral("&Retornar"));
            *s.exporta = Botao(*s.pagina, b, s.nomeExporta, QStringLiteral("Exporta Html"));
            b->addStretch();
            ls->addLayout(b);
            *s.grade = Grade(*s.pagina, ls, s.nomeGrade);
        }
        // The two sums, each with a details page that nothing fills.
        const auto somas = [&](QWidget*& pagina, const char* nome, const char* titulo, ui::PageControl*& interno,
                               const char* total, const char* detalhes, QPushButton*& retorna, const char* nomeRetorna,
                               QPushButton*& exporta, const char* nomeExporta, ui::DBGrid*& grade, const char* nomeGrade,
                               ui::DBGrid*& gradeDetalhes, const char* nomeDetalhes) {
            pagina = Pagina(PageControl3, nome, QString::fromUtf8(titulo));
            auto* ls = new QVBoxLayout(pagina);
            Titulo(pagina, ls, QString::fromUtf8(titulo));
            interno = new ui::PageControl(pagina);
            ls->addWidget(interno);
            QWidget* pt = Pagina(interno, "TabTotal", QString::fromUtf8(total));
            auto* lt = new QVBoxLayout(pt);
            auto* b = new QHBoxLayout;
            retorna = Botao(pt, b, nomeRetorna, QStringLiteral("&Retornar"));
            exporta = Botao(pt, b, nomeExporta, QStringLiteral("Exporta Html"));
            // The export button of a sum page stays disabled and has no entry in the connection
            // table below.
            exporta->setEnabled(false);
            b->addStretch();
            lt->addLayout(b);
            grade = Grade(pt, lt, nomeGrade);
            QWidget* pd = Pagina(interno, "TabDetalhes", QString::fromUtf8(detalhes));
            auto* ld = new QVBoxLayout(pd);
            auto* aviso = new QLabel(QString::fromUtf8(detalhes), pd);
            ld->addWidget(aviso);
            gradeDetalhes = Grade(pd, ld, nomeDetalhes);
            // Handlers that open a sum always select index 0, the totals, so this disabled page
            // does not come into view through them.
            pd->setEnabled(false);
            Rotinasgerais::EscondeAbas(interno);
        };
        somas(TabPorNota, "TabPorNota", "CONSULTAS TOTAIS DO LOTE POR NOTA", PageControl5, "TOTAL POR NOTA",
              "DETALHES DA NOTA", BitBtn25, "BitBtn25", BitBtn26, "BitBtn26", DBGrid10, "DBGrid10", DBGrid11, "DBGrid11");
        somas(TabPorDestinatario, "TabPorDestinatario", "CONSULTAS TOTAIS DO LOTE POR DESTINATARIO", PageControl6,
              "TOTAL POR DESTINATARIO", "DETALHES DO DESTINATARIO", BitBtn29, "BitBtn29", BitBtn27, "BitBtn27", DBGrid12,
              "DBGrid12", DBGrid13, "DBGrid13");
        Rotinasgerais::EscondeAbas(PageControl3);
    }

    // Pairs each button with its handler, so that one loop can wrap them all in the same error
    // handling. BitBtn3 shares the handler of BitBtn2, which tells the two apart by the active
    // page.
    const std::pair<QPushButton*, void (TFrCalculaAntec::*)()> ligacoes[] = {
        {BitBtn1, &TFrCalculaAntec::BitBtn1Click},   {BitBtn14, &TFrCalculaAntec::BitBtn14Click},
        {BitBtn17, &TFrCalculaAntec::BitBtn17Click}, {BitBtn18, &TFrCalculaAntec::BitBtn18Click},
        {BitBtn23, &TFrCalculaAntec::BitBtn23Click}, {BitBtn24, &TFrCalculaAntec::BitBtn24Click},
        {BitBtn2, &TFrCalculaAntec::BitBtn2Click},   {BitBtn3, &TFrCalculaAntec::BitBtn2Click},
        {BitBtn6, &TFrCalculaAntec::BitBtn6Click},   {BitBtn8, &TFrCalculaAntec::BitBtn8Click},
        {BitBtn11, &TFrCalculaAntec::BitBtn11Click}, {BitBtn12, &TFrCalculaAntec::BitBtn12Click},
        {BitBtn13, &TFrCalculaAntec::BitBtn13Click}, {BitBtn9, &TFrCalculaAntec::BitBtn9Click},
        {BitBtn10, &TFrCalculaAntec::BitBtn10Click}, {BitBtn7, &TFrCalculaAntec::BitBtn7Click},
        {BitBtn4, &TFrCalculaAntec::BitBtn4Click},   {BitBtn5, &TFrCalculaAntec::BitBtn5Click},
        {BitBtn15, &TFrCalculaAntec::BitBtn15Click}, {BitBtn16, &TFrCalculaAntec::BitBtn16Click},
        {BitBtn19, &TFrCalculaAntec::BitBtn19Click}, {BitBtn20, &TFrCalculaAntec::BitBtn20Click},
        {BitBtn21, &TFrCalculaAntec::BitBtn21Click}, {BitBtn22, &TFrCalculaAntec::BitBtn22Click},
        {BitBtn25, &TFrCalculaAntec::BitBtn25Click}, {BitBtn29, &TFrCalculaAntec::BitBtn29Click},
    };
    // The member pointer is copied by h = h, as a structured binding cannot be captured by name in
    // every C++ standard. The catch is needed because Qt does not support exceptions passing
    // through its signal delivery.
    for (const auto& [b, h] : ligacoes)
        connect(b, &QPushButton::clicked, this, [this, h = h] {
            // A failure of the database stops the operation and is shown.
            try {
                (this->*h)();
            } catch (const std::exception& e) {
                MostraFalha(e);
            }
        });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    // Must stay after the pages are built, since findChildren sees only grids that exist by now;
    // one created later would not get the Enter handling of eventFilter.
    for (ui::DBGrid* g : findChildren<ui::DBGrid*>()) g->installEventFilter(this);
}

// Dereferences the global without a test, so dmtabelas must exist before the window is executed.
Tdmtabelas& TFrCalculaAntec::dm() const { return *dmtabelas; }

// Common path of the three Execute methods. It returns only after the dialog is closed, and the
// tables are open just for that time. The cadastro argument picks the register page; a negative
// value leaves PageControl2 as it was.
void TFrCalculaAntec::Entra(int pagina, int cadastro) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    Tdmtabelas& t = dm();
    // Opened before the grids are tied to the sources, so the grids find live tables when their
    // columns are set.
    t.AbreTabelasLotes();
    DBGrid1->setDataSource(&t.DsTbLotes);
    Colunas(DBGrid1, {"DESCRICAO", "DATA_CRIACAO", "HORA_CRIACAO", "CODIGO"}, {"CODIGO"});
    DBGrid2->setDataSource(&t.DsTbNotas);
    Colunas(DBGrid2, {"DATA_EMISSAO", "NUMERO", "VALORTOTAL", "CREDITOFISCAL", "UF_ORIGEM", "CNPJ_ORIGEM",
                      "INSCRICAO_DESTINO", "CODIGOLOTE", "CODIGO"},
            {"CODIGOLOTE", "CODIGO"});
    DBGrid3->setDataSource(&t.DsTbAntParc);
    Colunas(DBGrid3, {"VALOR", "ALIQ_INTERNA", "REDUCAO_BC", "CODIGO", "CODIGONOTA"}, {"CODIGO", "CODIGONOTA"});
    DBGrid4->setDataSource(&t.DsTbAntTotais);
    Colunas(DBGrid4, {"CODPRODUTO", "VALOR", "REDUCAO_BC", "MvaProd", "AliqProd", "NomeProd", "NcmProd", "CODIGONOTA",
                      "CODIGO"},
            {"CODIGONOTA", "CODIGO"});
    DBGrid5->setDataSource(&t.DsTbUfs);
    Colunas(DBGrid5, {"UF", "NOME_UF", "ALIQUOTA_ICMS"});
    DBGrid6->setDataSource(&t.DsTbProdAntTot);
    Colunas(DBGrid6, {"CODIGO", "DESCRICAO", "NCM", "MVA", "ALIQUOTA"}, {"CODIGO"});
    PageControl1->setActivePageIndex(pagina);
    if (cadastro >= 0) PageControl2->setActivePageIndex(cadastro);
    // The tables are closed on both ways out; the exception is then passed on to whoever called
    // Execute.
    try {
        MostraModal();
    } catch (...) {
        dm().FechaTabelasLotes();
        throw;
    }
    dm().FechaTabelasLotes();
}

// Both flags are cleared because they outlive a closed window: after a run of a single register,
// its return button would otherwise close the dialog instead of going back a page.
void TFrCalculaAntec::Execute() {
    SoProdutos = false;
    SoUfs = false;
    Entra(Lotes, -1);
}

void TFrCalculaAntec::ExecuteCadProdutos() {
    // Makes BitBtn5Click close the dialog, as there is no items page to return to when the
    // register was opened by itself.
    SoProdutos = true;
    Entra(Cadastros, 1);
}

void TFrCalculaAntec::ExecuteCadUfs() {
    // Read by BitBtn4Click, which then closes the dialog instead of showing the notes.
    SoUfs = true;
    Entra(Cadastros, 0);
}

// Returns false, leaving lote untouched, when the table is closed or empty or when the current row
// has no code yet, as a new row may not. Handlers call it first and give up silently on false.
bool TFrCalculaAntec::LoteAtual(qint64& lote) const {
    fb::Table& t = dm().TbLotes;
    if (!t.Active() || t.IsEmpty() || t.FieldByName(QStringLiteral("CODIGO")).IsNull()) return false;
    lote = t.FieldByName(QStringLiteral("CODIGO")).AsInt64();
    return true;
}

// Labels are a snapshot, not bound to the tables, so this has to run again whenever another record
// is opened; both double clicks do it. With no current record the field values are empty and only
// the separators remain. Batch 12 named MAIO, for example, starts the text with "12 - MAIO".
void TFrCalculaAntec::AtualizaDados() {
    fb::Table& l = dm().TbLotes;
    fb::Table& n = dm().TbNotas;
    const QString lote = Texto(l, "CODIGO") + QStringLiteral(" - ") + Texto(l, "DESCRICAO") + QStringLiteral("   ") +
                         Texto(l, "DATA_CRIACAO") + QStringLiteral(" ") + Texto(l, "HORA_CRIACAO");
    LabelLote->setText(text::TextoParaJanela(lote));
    LabelLote2->setText(text::TextoParaJanela(lote));
    LabelNota->setText(text::TextoParaJanela(
        QStringLiteral("Nº ") + Texto(n, "NUMERO") + QStringLiteral("   valor ") + Texto(n, "VALORTOTAL") +
        QStringLiteral("   crédito ") + Texto(n, "CREDITOFISCAL") + QStringLiteral("   UF ") + Texto(n, "UF_ORIGEM") +
        QStringLiteral("   código ") + Texto(n, "CODIGO")));
}

// ---- LOTES

void TFrCalculaAntec::BitBtn1Click() {
    // A batch still being edited keeps the window open: the user has to write or cancel the row
    // first, so a half-typed row is not dropped by closing.
    if (dm().TbLotes.Editing()) return;
    accept();
}

void TFrCalculaAntec::DBGrid1DblClick() {
    // Written before the labels are filled, so that they show the record as stored and the notes
    // page opens on a batch that is no longer in edition.
    dm().TbLotes.Post();
    AtualizaDados();
    PageControl1->setActivePageIndex(Notas);
}

// Both levels have to be set, as the consultation pages sit in a page control of their own inside
// the Consultas page. Callers load the grid first, so the page appears already filled.
void TFrCalculaAntec::MostraConsulta(QWidget* pagina) {
    PageControl1->setActivePageIndex(Consultas);
    PageControl3->setActivePage(pagina);
}

void TFrCalculaAntec::BitBtn14Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    DBGrid7->setDataSource(dm().CsResumoAntecLote(lote));
    // Has to follow setDataSource, because the widths to be limited belong to the columns of the
    // data just attached.
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid7, 200);
    MostraConsulta(TabCalculos);
}

void TFrCalculaAntec::BitBtn17Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    // The consultation is made anew for the current batch at each click; BitBtn19Click detaches it
    // again on leaving.
    DBGrid8->setDataSource(dm().CsAntParciaisLote(lote));
    MostraConsulta(TabConsParciais);
}

void TFrCalculaAntec::BitBtn18Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    DBGrid9->setDataSource(dm().CsAntTotaisLote(lote));
    MostraConsulta(TabConsTotais);
}

void TFrCalculaAntec::BitBtn23Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    DBGrid10->setDataSource(dm().CsTotaisPorNotaLote(lote));
    MostraConsulta(TabPorNota);
    // The inner control keeps its last page between visits, so the totals are selected explicitly.
    PageControl5->setActivePageIndex(0);
}

void TFrCalculaAntec::BitBtn24Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    DBGrid12->setDataSource(dm().CsTotaisPorDestinatarioLote(lote));
    MostraConsulta(TabPorDestinatario);
    PageControl6->setActivePageIndex(0);
}

// ---- NOTAS FISCAIS

void TFrCalculaAntec::DBGrid2DblClick() {
    // The note is written first, for the same reason as the batch in DBGrid1DblClick; the items
    // page then always opens on the partial ones, index 0.
    dm().TbNotas.Post();
    AtualizaDados();
    PageControl1->setActivePageIndex(Antecipacoes);
    PageControl4->setActivePageIndex(0);
}

// Serves the return buttons of two pages and goes one level up: from the items to the notes, from
// the notes to the batches. It refuses while a note is in edition.
void TFrCalculaAntec::BitBtn2Click() {
    if (dm().TbNotas.Editing()) return;
    PageControl1->setActivePageIndex(PageControl1->ActivePageIndex() == Antecipacoes ? Notas : Lotes);
}

void TFrCalculaAntec::BitBtn6Click() {
    PageControl1->setActivePageIndex(Cadastros);
    PageControl2->setActivePageIndex(0);
}

// Writes the pending note, commits and reads the notes again. The calculations call it before, so
// that they work on what the user typed, and after, so that the grid shows what they wrote.
void TFrCalculaAntec::ConfirmaGravacoes() {
    fb::Table& n = dm().TbNotas;
    n.Post();
    // Read after Post and before Close: closing loses the position, and the row being written must
    // already have its place.
    const int linha = n.RecNo();
    if (dm().dmdb.tr.InTransaction()) dm().dmdb.tr.Commit();
    if (!n.Active()) return;
    n.Close();
    n.Open();
    // The position is restored by row number, not by code. Zero or less means there was no current
    // row, and the table stays where Open left it.
    if (linha > 0) n.setRecNo(linha);
}

// Adds the lines of DitoNaLimpeza below the text, after an empty line. With the text "a" and the
// lines "x" and "y" the result is a, an empty line, x, y; with no lines the text comes back
// unchanged.
QString TFrCalculaAntec::ComODitoNaLimpeza(const QString& texto) const {
    const QStringList dito = dm().dmdb.DitoNaLimpeza;
    return dito.isEmpty() ? texto : texto + QStringLiteral("\n\n") + dito.join(u'\n');
}

void TFrCalculaAntec::BitBtn8Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    ConfirmaGravacoes();
    int calculadas = 0;
    // The function reports in two ways: the count of calculated notes through the pointer, and as
    // its result the notes skipped because their UF has no rate. A skipped note is thus a message
    // to the user, not a failure.
    const QStringList semAliquota = dm().CalculaCreditosLote(lote, &calculadas);
    ConfirmaGravacoes();
    // With 3 notes calculated in batch 12 this reads "crédito calculado em 3 nota(s) do lote 12";
    // the skipped notes, if there are some, follow in a second paragraph.
    QString texto = QStringLiteral("crédito calculado em %1 nota(s) do lote %2").arg(calculadas).arg(lote);
    if (!semAliquota.isEmpty())
        texto += QStringLiteral("\n\ncrédito não calculado: a UF de origem não tem alíquota no cadastro de "
                                "UF's nas notas ") +
                 semAliquota.join(QStringLiteral(", "));
    ui::dialogs().Message(ComODitoNaLimpeza(texto));
}

void TFrCalculaAntec::BitBtn11Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    // Writes the note being edited, so that the query below, on the data module's transaction,
    // finds it.
    dm().TbNotas.Post();
    ui::FileDialog& d = dmdb->SaveDialog1;
    d.Title = QStringLiteral("Exporta Html");
    if (!d.Execute()) return;
    // A query of its own reads the whole batch in order of code and leaves the grid's current row
    // where it is.
    fb::Query q(dmdb->db, &dmdb->tr);
    q.setSql(QStringLiteral("SELECT CODIGO, CODIGOLOTE, DATA_EMISSAO, NUMERO, VALORTOTAL, CREDITOFISCAL, CNPJ_ORIGEM, "
                            "INSCRICAO_DESTINO, UF_ORIGEM FROM CADLOTES_02NOTAS WHERE CODIGOLOTE = :LOTE ORDER BY CODIGO"));
    q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote);
    q.Open();
    const QString titulo = QStringLiteral("calculo de antecipação - notas");
    Rotinasgerais::ExportaHtml(d.FileName, q, titulo, titulo);
    q.Close();
}

void TFrCalculaAntec::BitBtn12Click() {
    dm().TbNotas.Append();
    DBGrid2->setFocus();
}

void TFrCalculaAntec::BitBtn13Click() {
    fb::Table& n = dm().TbNotas;
    n.Post();
    // Copied before the loop, which moves the table away from the row that supplies the UF.
    const QString uf = Texto(n, "UF_ORIGEM").trimmed();
    if (uf.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione uma linha da grade abaixo que contenha uma uforigem preenchida"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Preencher a uforigem em branco com a uf ") + uf)) return;
    // The notes of the batch shown: the notes table holds only those.
    for (n.First(); !n.Eof(); n.Next()) {
        // Only blank fields are filled, and one holding just spaces counts as blank. With SP
        // chosen, the values "", "RJ" and "  " become SP, RJ and SP.
        if (!n.FieldByName(QStringLiteral("UF_ORIGEM")).AsString().trimmed().isEmpty()) continue;
        n.Edit();
        n.FieldByName(QStringLiteral("UF_ORIGEM")).setAsString(uf);
        n.Post();
    }
}

void TFrCalculaAntec::BitBtn9Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    // Same frame as in BitBtn8Click: commit what was typed, let the data module calculate, commit
    // and reread.
    ConfirmaGravacoes();
    const int itens = dm().AtualizaValorAntParcial(lote);
    ConfirmaGravacoes();
    // ConfirmaGravacoes rereads only the notes. The items were changed outside this table, so it
    // needs its own closing and opening to show the new values.
    dm().TbAntParc.Close();
    dm().TbAntParc.Open();
    ui::dialogs().Message(ComODitoNaLimpeza(
        QStringLiteral("valor parcial atualizado: %1 item(ns) de antecipação parcial gravado(s) no lote %2")
            .arg(itens)
            .arg(lote)));
}

void TFrCalculaAntec::BitBtn10Click() {
    qint64 lote = 0;
    if (!LoteAtual(lote)) return;
    dm().PreencheAliqAntParcial(lote, Edit1->text());
    // Reopened for the same reason as in BitBtn9Click: the rates were filled in by the data
    // module, not through this table.
    dm().TbAntParc.Close();
    dm().TbAntParc.Open();
}

// ---- ANTECIPAÇÕES and the registers

void TFrCalculaAntec::BitBtn7Click() {
    PageControl1->setActivePageIndex(Cadastros);
    PageControl2->setActivePageIndex(1);
}

void TFrCalculaAntec::BitBtn4Click() {
    if (dm().TbUfs.Editing()) return;
    // Closes the dialog when the register was opened alone; otherwise goes back to the notes, from
    // where BitBtn6Click opened it.
    if (SoUfs)
        accept();
    else
        PageControl1->setActivePageIndex(Notas);
}

void TFrCalculaAntec::BitBtn5Click() {
    if (dm().TbProdAntTot.Editing()) return;
    if (SoProdutos) {
        accept();
    } else {
        // The lookup table is read again before the items return, so that products just added or
        // changed can be found there.
        dm().TbLookupProds.Close();
        dm().TbLookupProds.Open();
        PageControl1->setActivePageIndex(Antecipacoes);
    }
}

// ---- CONSULTAS

void TFrCalculaAntec::BitBtn15Click() {
    DBGrid7->setDataSource(nullptr);
    PageControl1->setActivePageIndex(Lotes);
}

void TFrCalculaAntec::BitBtn19Click() {
    DBGrid8->setDataSource(nullptr);
    PageControl1->setActivePageIndex(Lotes);
}

void TFrCalculaAntec::BitBtn21Click() {
    DBGrid9->setDataSource(nullptr);
    PageControl1->setActivePageIndex(Lotes);
}

// The sum pages keep their data attached on return; the next BitBtn23Click or BitBtn24Click
// replaces it.
void TFrCalculaAntec::BitBtn25Click() { PageControl1->setActivePageIndex(Lotes); }
void TFrCalculaAntec::BitBtn29Click() { PageControl1->setActivePageIndex(Lotes); }

// Exports the consultation already open in the grid, without a new query. A grid with no data set,
// or with a closed one, ends the call before the dialog appears, and so does a cancelled dialog
// before a file is written.
void TFrCalculaAntec::ExportaConsulta(ui::DBGrid* grade, const QString& arquivo, const QString& titulo,
                                      const QString& cabecalho) {
    if (!grade->DataSet() || !grade->DataSet()->Active()) return;
    // The heading names the batch as it is before the dialog opens.
    const QStringList linhas{cabecalho, QStringLiteral("LOTE CODIGO ") + Texto(dm().TbLotes, "CODIGO") +
                                            QStringLiteral(" - ") + Texto(dm().TbLotes, "DESCRICAO")};
    // The dialog belongs to the data module and is shared with BitBtn11Click, so title, folder and
    // suggested name are set on each call; otherwise those of an earlier export would remain.
    ui::FileDialog& d = dmdb->SaveDialog1;
    d.Title = QStringLiteral("Exporta Html");
    d.InitialDir = Rotinasgerais::PastaTmp();
    d.FileName = arquivo;
    if (!d.Execute()) return;
    Rotinasgerais::ExportaHtml(d.FileName, *grade->DataSet(), titulo, linhas);
}

void TFrCalculaAntec::BitBtn16Click() {
    ExportaConsulta(DBGrid7, QStringLiteral("ResumoAntec.html"), QStringLiteral("calculo antecipação"),
                    QStringLiteral("CALCULO DAS ANTECIPAÇÕES"));
}

void TFrCalculaAntec::BitBtn20Click() {
    ExportaConsulta(DBGrid8, QStringLiteral("expAntParciaisLote.html"), QStringLiteral("EXPORTA ANTECIPAÇÕES PARCIAIS DO LOTE"),
                    QStringLiteral("ANTECIPAÇÕES PARCIAIS DO LOTE"));
}

void TFrCalculaAntec::BitBtn22Click() {
    ExportaConsulta(DBGrid9, QStringLiteral("expAntTotaisLote.html"), QStringLiteral("EXPORTA ANTECIPAÇÕES TOTAIS DO LOTE"),
                    QStringLiteral("ANTECIPAÇÕES TOTAIS DO LOTE"));
}

// ---- keys

void TFrCalculaAntec::DBGrid2KeyPress(ui::DBGrid* grade, QChar tecla) { Rotinasgerais::TeclaEnterGrade(grade, tecla); }

// Sees the keys that reach the grids themselves. Those typed into an open cell editor go to the
// editor widget, which has no filter installed here.
bool TFrCalculaAntec::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        auto* g = qobject_cast<ui::DBGrid*>(watched);
        if (g && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            try {
                // Return and the keypad's Enter are both passed on as character 13, so the grid
                // routine has one key to deal with.
                DBGrid2KeyPress(g, QChar(13));
            } catch (const std::exception& e) {
                MostraFalha(e);
            }
            // The key counts as handled even when the move failed, so it goes neither to the grid
            // nor to the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Esc is kept from QDialog, which would reject the dialog at once and so pass over the tests for
// rows still in edition.
void TFrCalculaAntec::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Esc answers the "&Retornar" of the batches, the registers and the
    // consultations; on the notes and items pages it does nothing.
    QPushButton* retorna = nullptr;
    switch (PageControl1->ActivePageIndex()) {
        case Lotes: retorna = BitBtn1; break;
        case Cadastros: retorna = PageControl2->ActivePageIndex() == 0 ? BitBtn4 : BitBtn5; break;
        case Consultas: {
            QWidget* p = PageControl3->ActivePage();
            // The last branch stands for TabPorDestinatario; a further consultation page would
            // need its own test before it, or Esc would click the wrong button.
            retorna = p == TabCalculos       ? BitBtn15
                      : p == TabConsParciais ? BitBtn19
                      : p == TabConsTotais   ? BitBtn21
                      : p == TabPorNota      ? BitBtn25
                                             : BitBtn29;
            break;
        }
        default: break;
    }
    // Clicking the button, rather than calling the handler, takes the connected path with its
    // error message and respects a disabled button.
    if (retorna) retorna->click();
}

}  // namespace zelmonte
