// The application query window's page of MVAs for the NCMs of the audit's
// grouped entries (page 28): the association table of the audit rebuilt
// with the groups an MVA item of the application covers, and the MVA items
// of one group.

#include "queries/TFrConsultaApl.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Runs the two sub-pages of page 28 over an entry list lent by the caller: the first holds the
// entry groups beside the association table, the second the MVA items for one group's NCM.
// TrataMvasNcmsEntradas binds the lent list and shows the window, and a local guard clears the
// three grids on the way out. The rebuild reads the entry grid, writes to the audit database and
// ends by reopening the association list. That list comes from the audit module, while the MVA
// items and the coverage come from the application module.
Tdmarquivos& Auditoria() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

Tdmarquivosapl& Aplicacao() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

// Null when the grid has no source, the source has no query or the query is not active, so callers
// need one test. An active query without rows is still returned, hence the separate IsEmpty test
// in MvasDoGrupoClick.
fb::Query* Linhas(ui::DBGrid* grade) {
    ui::DataSource* ds = grade->dataSource();
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    return q && q->Active() ? q : nullptr;
}

// The position here is also the index into ValoresGrupo28, and the loops count to 6, so a column
// added or moved must be changed in the label array and the loops too.
const char* const kCamposGrupo[] = {"NCM", "ANO", "CFOP", "CST", "COD_MVA", "QUANT"};

}  // namespace

// PageControl28 must already exist with its first sub-page in it: the page added here has to land
// at index 1, the one MvasDoGrupoClick selects.
void TFrConsultaApl::ConstroiMvasEntradas(QVBoxLayout* l, QWidget* pagina, ui::DBGrid* entradas) {
    auto* painel = new QHBoxLayout;
    BtBusca28 = inicial::Botao(pagina, QStringLiteral("BtBusca28"), QStringLiteral("Busca"));
    painel->addWidget(BtBusca28);
    painel->addStretch(1);
    l->addLayout(painel);
    auto* divisor = new QSplitter(Qt::Horizontal, pagina);
    divisor->setObjectName(QStringLiteral("Splitter28"));
    divisor->setStyleSheet(QStringLiteral("QSplitter::handle { background: red; }"));
    auto* esquerda = new QWidget(divisor);
    auto* le = new QVBoxLayout(esquerda);
    le->addWidget(new QLabel(QStringLiteral("duplo clique na linha abaixo para verificar mva"), esquerda));
    // The grid arrives ready made; from here the left half of the splitter is its Qt parent and
    // deletes it.
    entradas->setParent(esquerda);
    le->addWidget(entradas, 1);
    auto* direita = new QWidget(divisor);
    auto* ld = new QVBoxLayout(direita);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Tabela Especial de Associação NCM com MVA"), direita));
    BtAbre28 = inicial::Botao(direita, QStringLiteral("BtAbre28"), QStringLiteral("Abre"));
    topo->addWidget(BtAbre28);
    topo->addStretch(1);
    ld->addLayout(topo);
    GradeAssociacao28 = new ui::DBGrid(direita);
    GradeAssociacao28->setObjectName(QStringLiteral("DBGridAssociacao28"));
    ld->addWidget(GradeAssociacao28, 1);
    l->addWidget(divisor, 1);

    // The MVAs of one entry group.
    auto* mvas = new QWidget;
    mvas->setObjectName(QStringLiteral("TabSheet28_2"));
    PageControl28->addPage(mvas, QStringLiteral("MVAs DO NCM"));
    auto* lm = new QVBoxLayout(mvas);
    auto* valores = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        // Caption and value take neighbouring columns: CFOP, i = 2, has its caption in column 4
        // and its value in column 5.
        valores->addWidget(new QLabel(QLatin1String(kCamposGrupo[i]) + QLatin1Char(':'), mvas), 0, i * 2);
        ValoresGrupo28[i] =
            inicial::Rotulo(mvas, QStringLiteral("LabelGrupo28_%1").arg(QLatin1String(kCamposGrupo[i])));
        valores->addWidget(ValoresGrupo28[i], 0, i * 2 + 1);
    }
    lm->addLayout(valores);
    lm->addWidget(inicial::Titulo(mvas, QStringLiteral("MVAs para o NCM do agrupado de entradas")));
    GradeMvas28 = new ui::DBGrid(mvas);
    GradeMvas28->setObjectName(QStringLiteral("DBGridMvas28"));
    lm->addWidget(GradeMvas28, 1);
    BtRetornaMvas28 = inicial::Botao(mvas, QStringLiteral("BtRetornaMvas28"), QStringLiteral("&Retorna"));
    lm->addWidget(BtRetornaMvas28, 0, Qt::AlignLeft);

    connect(BtAbre28, &QPushButton::clicked, this, [this] { janela::Protege([this] { AbreAssociacaoClick(); }); });
    connect(BtBusca28, &QPushButton::clicked, this, [this] { janela::Protege([this] { BuscaAssociacaoClick(); }); });
    // Both lists share one handler, which reads the group from the current row of Grade(28)
    // whichever list was clicked.
    for (ui::DBGrid* g : {entradas, GradeAssociacao28})
        connect(g, &QAbstractItemView::doubleClicked, this,
                [this] { janela::Protege([this] { MvasDoGrupoClick(); }); });
    connect(BtRetornaMvas28, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { RetornaMvasDoGrupoClick(); }); });
}

int TFrConsultaApl::TrataMvasNcmsEntradas(ui::DataSource* entradas) {
    // A destructor does the clean-up, so the caller's list also leaves the grid when a later step
    // throws. The result is computed before it runs, which keeps the grids bound as long as the
    // window is shown.
    struct Libera {
        TFrConsultaApl* j;
        ~Libera() {
            // The entry list is the caller's: only taken off the grid.
            j->Grade(28)->setDataSource(nullptr);
            consulta::QueryPool::LiberaGrade(j->GradeAssociacao28);
            consulta::QueryPool::LiberaGrade(j->GradeMvas28);
        }
    } libera{this};
    Grade(28)->setDataSource(entradas);
    PageControl1->setActivePage(TabSheet(28));
    PageControl28->setActivePageIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Clears the result of an earlier showing. MostraModal must hold a callable by now, since
    // calling an empty std::function throws.
    setResult(QDialog::Rejected);
    return MostraModal();
}

// Also the last step of the rebuild, which is why it selects the page and sub-page itself. The
// grid's old list is given back before a new one is asked for.
void TFrConsultaApl::AbreAssociacaoClick() {
    Tdmarquivos& dm = Auditoria();
    dm.LiberaGrade(GradeAssociacao28);
    GradeAssociacao28->setDataSource(dm.CadReuneAgrupEntNcmMva(QString(), 0));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeAssociacao28, 200);
    PageControl1->setActivePage(TabSheet(28));
    PageControl28->setActivePageIndex(0);
}

// Without an open entry list nothing is touched and the old table stays. An open list with no
// covered NCM still runs the DELETE and leaves the table empty.
void TFrConsultaApl::BuscaAssociacaoClick() {
    fb::Query* entradas = Linhas(Grade(28));
    if (!entradas) return;
    Tdmarquivos& dm = Auditoria();
    Tdmarquivosapl& apl = Aplicacao();
    fb::Database* db = dm.db();
    if (!db) throw Rotinasgerais::Erro(QStringLiteral("banco de dados da auditoria não aberto"));
    const QString& tabela = Geralbrevanton::AUD_ENT105_AGRU_NCM2;
    // The list is given back before the table under it is rewritten, and the
    // module's own work is committed so that it holds no lock on it.
    dm.LiberaGrade(GradeAssociacao28);
    const auto confirmaModulo = [&dm] {
        if (dm.tr() && dm.tr()->InTransaction()) dm.tr()->CommitRetaining();
    };
    confirmaModulo();
    // The MVA NCMs are read once, each entry decided against them.
    const Tdmarquivosapl::CoberturaMvaNcm cobertura = apl.LeCoberturaMvaNcm();
    try {
        // All or nothing: the old rows go, the kept groups come in keyed 1,
        // 2, ... and the generator stands on the last key, in one
        // transaction.
        Rotinasfirebird::EmTransacaoPropria(*db, [&](fb::Transaction& t) {
            // Tied to the transaction handed in, so the DELETE and the INSERTs are committed or
            // rolled back together.
            fb::Query q(*db, &t);
            q.setSql(QStringLiteral("DELETE FROM ") + tabela);
            q.ExecSQL();
            // The table name is joined into the text because SQL takes no parameter for an
            // identifier; the row values all go in as parameters.
            q.setSql(QStringLiteral("INSERT INTO ") + tabela +
                     QStringLiteral(" ( CODIGO, NCM, ANO, CFOP, CST, COD_MVA, QUANT ) VALUES "
                                    "( :CODIGO, :NCM, :ANO, :CFOP, :CST, :COD_MVA, :QUANT )"));
            int chave = 0;
            // This walks the very query the entry grid shows, so the user's current row is lost;
            // both ways out go back to the first row.
            for (entradas->First(); !entradas->Eof(); entradas->Next()) {
                auto campo = [entradas](const char* c) { return entradas->FieldByName(QLatin1String(c)); };
                const QString ncm = campo("NCM").AsString();
                // A skipped group uses up no key: with three groups and the second not covered,
                // the first gets 1 and the third gets 2.
                if (!cobertura.Cobre(ncm)) continue;
                q.ParamByName(QStringLiteral("CODIGO")).setAsInteger(++chave);
                q.ParamByName(QStringLiteral("NCM")).setAsString(ncm);
                // CFOP and CST are texts: "060" keeps its zero.
                for (const char* c : {"CFOP", "CST"}) {
                    const fb::Field f = campo(c);
                    // A null CFOP or CST stays null instead of turning into an empty text.
                    if (f.IsNull())
                        q.ParamByName(QLatin1String(c)).Clear();
                    else
                        q.ParamByName(QLatin1String(c)).setAsString(f.AsString());
                }
                for (const char* c : {"ANO", "COD_MVA", "QUANT"})
                    q.ParamByName(QLatin1String(c)).value = campo(c).value();
                q.ExecSQL();
            }
            q.Close();
            // Firebird generators are outside transaction control, so a rollback does not undo
            // this step; the catch block therefore repeats it in a transaction of its own.
            Rotinasfirebird::AcertaGeneratorsMaxCodigo(t, {tabela});
        });
    } catch (...) {
        // The rollback kept the old rows; the generator is put on their
        // highest key again, whatever was drawn from it meanwhile.
        Rotinasfirebird::EmTransacaoPropria(
            *db, [&](fb::Transaction& t) { Rotinasfirebird::AcertaGeneratorsMaxCodigo(t, {tabela}); });
        // On this path the association grid stays without a list, as its list was given back
        // before the rewrite; "Abre" fills it again.
        entradas->First();
        throw;
    }
    entradas->First();
    // The module's next reading sees the table as rebuilt.
    confirmaModulo();
    AbreAssociacaoClick();
}

// Works on the current entry row and does nothing when the list is closed or empty. The labels are
// filled first, so the second sub-page shows which group its MVA items belong to.
void TFrConsultaApl::MvasDoGrupoClick() {
    fb::Query* q = Linhas(Grade(28));
    if (!q || q->IsEmpty()) return;
    for (int i = 0; i < 6; ++i)
        ValoresGrupo28[i]->setText(text::TextoParaJanela(q->FieldByName(QLatin1String(kCamposGrupo[i])).AsString()));
    Tdmarquivosapl& apl = Aplicacao();
    apl.LiberaGrade(GradeMvas28);
    GradeMvas28->setDataSource(apl.LocalizaMvaPeloNcm(q->FieldByName(QStringLiteral("NCM")).AsString(), QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(GradeMvas28, 400);
    PageControl28->setActivePageIndex(1);
}

// Only the MVA list is given back; the entry and association lists stay bound, so the first
// sub-page returns as it was left.
void TFrConsultaApl::RetornaMvasDoGrupoClick() {
    Aplicacao().LiberaGrade(GradeMvas28);
    PageControl28->setActivePageIndex(0);
}
