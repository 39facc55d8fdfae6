// The SINTEGRA examination page of the workbench and the launchers of the
// SINTEGRA and EFD stores. Both stores live in the audit database: every
// launch fills the store's connection record anew from the audit in hand,
// so a store always follows the audit that is open.

#include "audit/TFrAuditoriasSintegra.h"
#include "common/PerguntaSeAbre.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "audit/PaginasBancada.h"
#include "db/audit/Tdmdbemp.h"
#include "fb/Query.h"
#include "common/TVarDb.h"
#include "imports/sintegra/TFrIniImportaSintegra.h"
#include "imports/sintegra/TFrInicialEfd.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using bancada::Botao;
using bancada::Titulo;

// Width cap handed to LimitaLarguraColsDBGrid for the stock and cash grids. The records grid
// DBGrid47 is filled without it.
constexpr int kLarguraMaxima = 250;

// Entries are parted by ";;" as in Qt file dialogs. The html entry also lists .php files, and a
// name typed as "estoque.php" keeps its suffix, since ComExtensao fills in only a missing one.
const QString kFiltroHtml = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
const QString kFiltroTxt = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");

// The cast is unchecked, so pai must already have a QVBoxLayout. The grid belongs to pai, and its
// stretch of 1 gives it the height that the widgets added without a stretch leave over.
ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    static_cast<QVBoxLayout*>(pai->layout())->addWidget(g, 1);
    return g;
}

// A name typed without an extension gets the chooser's default one.
QString ComExtensao(const QString& arquivo, const QString& extensao) {
    // An empty name has to stay empty, because the export handlers read it as "no file chosen".
    // With "html" as the extension, "estoque" becomes "estoque.html", while "estoque.txt" already
    // has a suffix and comes back unchanged.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).suffix().isEmpty()) return arquivo;
    return arquivo + QLatin1Char('.') + extensao;
}

}  // namespace

// The window is both the QObject parent, which deletes this object, and the target of the page
// changes. The two page controls are looked up by object name, so they must exist and carry those
// names before this constructor runs.
TFrAuditorias::Sintegra::Sintegra(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    QWidget* pagina = janela->TabSheet14;
    PageControlTab14 = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab14"));
    PageControlTab14_3 = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab14_3"));
    // The heading over the inner page control.
    Label140 = bancada::Cabecalho(pagina, "Label140", QStringLiteral("OPERAÇÕES SOBRE REGISTROS SINTEGRA IMPORTADOS"));

    TabSheet14_1 = bancada::Pagina(PageControlTab14, QStringLiteral("TabSheet14_1"), 0);
    TabSheet14_2 = bancada::Pagina(PageControlTab14, QStringLiteral("TabSheet14_2"), 1);
    TabSheet14_3 = bancada::Pagina(PageControlTab14, QStringLiteral("TabSheet14_3"), 2);
    TabSheet14_4 = bancada::Pagina(PageControlTab14, QStringLiteral("TabSheet14_4"), 3);
    TabSheet14_3_1 = bancada::Pagina(PageControlTab14_3, QStringLiteral("TabSheet14_3_1"), 0);
    TabSheet14_3_2 = bancada::Pagina(PageControlTab14_3, QStringLiteral("TabSheet14_3_2"), 1);

    // Menu.
    Button32 = Botao(TabSheet14_1, "Button32", QStringLiteral("VAI PARA JANELA DO INISINTEGRA"));
    Button33 = Botao(TabSheet14_1, "Button33", QStringLiteral("Notas de Entradas"));
    Button35 = Botao(TabSheet14_1, "Button35", QStringLiteral("Notas de Saídas"));
    Button36 = Botao(TabSheet14_1, "Button36", QStringLiteral("Saídas por Cupons Fiscais"));
    Button38 = Botao(TabSheet14_1, "Button38", QStringLiteral("Confere totais registro 60"));
    Button39 = Botao(TabSheet14_1, "Button39", QStringLiteral("Apura estoque"));
    Button45 = Botao(TabSheet14_1, "Button45", QStringLiteral("Estimativa caixa"));
    BitBtn46 = Botao(TabSheet14_1, "BitBtn46", QStringLiteral("&Retornar"));
    bancada::Menu(TabSheet14_1, {Button32, Button33, Button35, Button36, Button38, Button39, Button45}, BitBtn46);
    // Records.
    {
        // The order of the calls is the order on screen: title, notice, return button, then the
        // grid, which takes the rest of the page.
        auto* l = static_cast<QVBoxLayout*>(TabSheet14_2->layout());
        Label141 = Titulo(TabSheet14_2, QStringLiteral("registros sintegra"));
        Label141->setObjectName(QStringLiteral("Label141"));
        l->addWidget(Label141);
        // Under the note lists: the notes of the period in neither of them.
        Label142 = new QLabel(TabSheet14_2);
        Label142->setObjectName(QStringLiteral("Label142"));
        Label142->setWordWrap(true);
        // Stays hidden until MostraRegistros receives a notice that is not empty.
        Label142->setVisible(false);
        l->addWidget(Label142);
        BitBtn47 = Botao(TabSheet14_2, l, "BitBtn47", QStringLiteral("&Retornar"));
        DBGrid47 = Grade(TabSheet14_2, "DBGrid47");
    }
    // Stock per product and of one product.
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet14_3_1->layout());
        l->addWidget(Titulo(TabSheet14_3_1, QStringLiteral("APURA ESTOQUE")));
        // Created without a parent; addLayout below hands it over to the page's layout. The
        // stretch after the buttons keeps them together at the left.
        auto* botoes = new QHBoxLayout;
        BitBtn48 = Botao(TabSheet14_3_1, botoes, "BitBtn48", QStringLiteral("&Retornar"));
        Button46 = Botao(TabSheet14_3_1, botoes, "Button46", QStringLiteral("Exporta HTML"));
        Button47 = Botao(TabSheet14_3_1, botoes, "Button47", QStringLiteral("Exporta TXT"));
        botoes->addStretch(1);
        l->addLayout(botoes);
        DBGrid48 = Grade(TabSheet14_3_1, "DBGrid48");
        auto* u = static_cast<QVBoxLayout*>(TabSheet14_3_2->layout());
        u->addWidget(Titulo(TabSheet14_3_2, QStringLiteral("APURA ESTOQUE")));
        BitBtn50 = Botao(TabSheet14_3_2, u, "BitBtn50", QStringLiteral("&Retornar"));
        DBGrid49 = Grade(TabSheet14_3_2, "DBGrid49");
    }
    // Cash estimate.
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet14_4->layout());
        BitBtn49 = Botao(TabSheet14_4, l, "BitBtn49", QStringLiteral("&Retornar"));
        DBGrid50 = Grade(TabSheet14_4, "DBGrid50");
    }

    // The handlers capture this, so the object must live as long as the window can still call
    // them.
    janela->AoClicar(Button32, [this] { Button32Click(); });
    janela->AoClicar(Button33, [this] { Button33Click(); });
    janela->AoClicar(Button35, [this] { Button35Click(); });
    janela->AoClicar(Button36, [this] { Button36Click(); });
    janela->AoClicar(Button38, [this] { Button38Click(); });
    janela->AoClicar(Button39, [this] { Button39Click(); });
    janela->AoClicar(Button45, [this] { Button45Click(); });
    janela->AoClicar(Button46, [this] { Button46Click(); });
    janela->AoClicar(Button47, [this] { Button47Click(); });
    janela->AoDuploClique(DBGrid48, [this] { DBGrid48DblClick(); });
    janela->AoClicar(BitBtn46, [this] { BitBtn46Click(); });
    janela->AoClicar(BitBtn47, [this] { BitBtn47Click(); });
    janela->AoClicar(BitBtn48, [this] { BitBtn48Click(); });
    janela->AoClicar(BitBtn50, [this] { BitBtn50Click(); });
    janela->AoClicar(BitBtn49, [this] { BitBtn49Click(); });
    // Being registered here does not replace the click handlers above: a new page needs its return
    // button in both places.
    for (QPushButton* b : {BitBtn46, BitBtn47, BitBtn48, BitBtn50, BitBtn49}) janela->DefineRetornar(b);
}

// ================================================================= launchers

void TFrAuditorias::Sintegra::ImportaSintegra1Click() {
    // AbreBancoDados takes no arguments, so the record must be complete before that call. The
    // list, stock and cash handlers use dmdbsint() without opening the database themselves, so
    // this launcher has to run before them.
    Tdmdbemp& emp = Dmdbemp();
    VarDbImpSinte.Diretorio = emp.PastaBancoDeDados();
    VarDbImpSinte.Arquivo = emp.NomeArquivoBancoDeDados();
    VarDbImpSinte.Servidor = emp.Servidor();
    VarDbImpSinte.Usuario = emp.Usuario();
    VarDbImpSinte.Senha = emp.Senha();
    VarDbImpSinte.Cnpj = servico.Estab.CNPJ;
    VarDbImpSinte.Exercicio = servico.Exerc.StringAno();
    VarDbImpSinte.TextoServico = servico.TextoServico();
    dmdbsint().AbreBancoDados();
    // The inner control is reset as well, so a new launch starts at the menu and not on whichever
    // page was left open.
    janela_->PageControl1->setActivePage(janela_->TabSheet14);
    PageControlTab14->setActivePage(TabSheet14_1);
}

// Fills just the five connection fields, with no establishment, year or service text, and must do
// so before Execute. Unlike the SINTEGRA launcher, it neither opens a database here nor changes
// the page of the workbench.
void TFrAuditorias::Sintegra::Button25Click() {
    Tdmdbemp& emp = Dmdbemp();
    VarDbImpEfd.diretorio = emp.PastaBancoDeDados();
    VarDbImpEfd.arquivo = emp.NomeArquivoBancoDeDados();
    VarDbImpEfd.servidor = emp.Servidor();
    VarDbImpEfd.usuario = emp.Usuario();
    VarDbImpEfd.senha = emp.Senha();
    JanelaSobDemanda(FrInicialEfd).Execute();
}

// Does not fill VarDbImpSinte again; the record holds what ImportaSintegra1Click last put there.
void TFrAuditorias::Sintegra::Button32Click() { JanelaSobDemanda(FrIniImportaSintegra).Execute(); }

void TFrAuditorias::Sintegra::BitBtn46Click() { janela_->MostraPaginaPrincipal(); }

// =================================================================== records

void TFrAuditorias::Sintegra::MostraRegistros(const QString& titulo, const std::function<ui::DataSource*()>& fonte,
                                              const QString& aviso) {
    // Shared by the four record lists, which all use Label141, Label142 and DBGrid47. Text and
    // visibility of the notice are set on every call, so one from an earlier list cannot linger.
    Label141->setText(text::TextoParaJanela(titulo));
    Label142->setText(text::TextoParaJanela(aviso));
    Label142->setVisible(!aviso.isEmpty());
    // The grid must be released before the next query is opened. That is why fonte is a function
    // and not a finished data source: a source passed as an argument would be created before this
    // line. The notice is such an argument, so its query has already run by now.
    dmdbsint().LiberaGrade(DBGrid47);
    DBGrid47->setDataSource(fonte());
    PageControlTab14->setActivePage(TabSheet14_2);
}

QString TFrAuditorias::Sintegra::AvisoSemCfop() {
    // Depends on the period alone, not on the state registration, so entries and exits show the
    // same notice for the same period.
    return AvisoNotasSemCfop(dmdbsint().NotasSemCfop(servico.Exerc.DataInicio(), servico.Exerc.DataFim()));
}

void TFrAuditorias::Sintegra::Button33Click() {
    // The lambda needs no captures, as servico and dmdbsint() are reachable globally;
    // establishment and period are read when MostraRegistros calls it.
    MostraRegistros(
        QStringLiteral("Notas de Entradas"),
        [] {
            return dmdbsint().CsNotasEntradas(servico.Estab.INSCRICAOESTADUAL, servico.Exerc.DataInicio(),
                                              servico.Exerc.DataFim(), QString());
        },
        AvisoSemCfop());
}

void TFrAuditorias::Sintegra::Button35Click() {
    MostraRegistros(
        QStringLiteral("Notas de Saídas"),
        [] {
            return dmdbsint().CsNotasSaidas(servico.Estab.INSCRICAOESTADUAL, servico.Exerc.DataInicio(),
                                            servico.Exerc.DataFim(), QString());
        },
        AvisoSemCfop());
}

void TFrAuditorias::Sintegra::Button36Click() {
    MostraRegistros(QStringLiteral("Saídas por Cupons Fiscais"), [] {
        return dmdbsint().CsTipo60MTodos(servico.Estab.INSCRICAOESTADUAL, servico.Exerc.DataInicio(),
                                         servico.Exerc.DataFim(), QString());
    });
}

void TFrAuditorias::Sintegra::Button38Click() {
    // Unlike the other three lists, this query is given neither establishment nor period.
    MostraRegistros(QStringLiteral("Confere totais registro 60"), [] { return dmdbsint().CsTotais60AX60M(); });
}

void TFrAuditorias::Sintegra::BitBtn47Click() {
    dmdbsint().LiberaGrade(DBGrid47);
    PageControlTab14->setActivePage(TabSheet14_1);
}

// ===================================================================== stock

void TFrAuditorias::Sintegra::Button39Click() {
    // Release, attach, limit, show: the width limit follows setDataSource so that it acts on the
    // columns of the new source.
    dmdbsint().LiberaGrade(DBGrid48);
    DBGrid48->setDataSource(dmdbsint().CsEstMovimProds(QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid48, kLarguraMaxima);
    // Stock sits two levels deep, so both controls are set; the inner one may still be on the
    // single product page.
    PageControlTab14->setActivePage(TabSheet14_3);
    PageControlTab14_3->setActivePage(TabSheet14_3_1);
}

void TFrAuditorias::Sintegra::DBGrid48DblClick() {
    // Without a row there is no product code to read. The code comes from the current row of
    // DBGrid48, which stays open underneath.
    if (!bancada::TemLinha(DBGrid48)) return;
    const QString produto = DBGrid48->DataSet()->FieldByName(QStringLiteral("CODPRODSERV")).AsString();
    dmdbsint().LiberaGrade(DBGrid49);
    DBGrid49->setDataSource(dmdbsint().CsEstMovimDetermProd(produto, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid49, kLarguraMaxima);
    PageControlTab14_3->setActivePage(TabSheet14_3_2);
}

void TFrAuditorias::Sintegra::Button46Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta os dados abaixo para arquivo no formato HTML"))) return;
    const QString arquivo = ComExtensao(
        ui::dialogs().SaveFile(QStringLiteral("exporta HTML"), Rotinasgerais::PastaExportaHtml(), QString(), kFiltroHtml),
        QStringLiteral("html"));
    if (arquivo.isEmpty()) return;
    // DataSet() is asked for only when a source is attached. A missing or closed query ends the
    // export without writing a file.
    fb::Query* q = DBGrid48->dataSource() ? DBGrid48->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    Rotinasgerais::ExportaHtml(arquivo, *q, QStringLiteral("MOVIMENTO ESTOQUE APURADO PELO SINTEGRA"),
                               servico.TextoServico());
}

void TFrAuditorias::Sintegra::Button47Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta os dados para TXT"))) return;
    const QString arquivo = ComExtensao(
        ui::dialogs().SaveFile(QStringLiteral("exporta TXT"), Rotinasgerais::PastaExportaTxt(), QString(), kFiltroTxt),
        QStringLiteral("txt"));
    if (arquivo.isEmpty()) return;
    // Exports what DBGrid48 currently shows, under the same conditions as the HTML export.
    fb::Query* q = DBGrid48->dataSource() ? DBGrid48->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
    // Runs after the file is written; the path appears in the question and is also passed on as
    // the file to open.
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("dados exportados para o arquivo\n\n") + arquivo + QStringLiteral(".\n\nQuer vè-lo"),
                                  arquivo);
}

void TFrAuditorias::Sintegra::BitBtn48Click() {
    dmdbsint().LiberaGrade(DBGrid48);
    PageControlTab14->setActivePage(TabSheet14_1);
}

void TFrAuditorias::Sintegra::BitBtn50Click() {
    // Only the product grid is released. DBGrid48 keeps its query, so the stock list reappears
    // without being run again.
    dmdbsint().LiberaGrade(DBGrid49);
    PageControlTab14_3->setActivePage(TabSheet14_3_1);
}

// ============================================================== cash estimate

void TFrAuditorias::Sintegra::Button45Click() {
    // Same sequence as for the stock list, but on a page of the outer control, so one page change
    // is enough.
    dmdbsint().LiberaGrade(DBGrid50);
    DBGrid50->setDataSource(dmdbsint().EstimativaCaixa());
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid50, kLarguraMaxima);
    PageControlTab14->setActivePage(TabSheet14_4);
}

void TFrAuditorias::Sintegra::BitBtn49Click() {
    dmdbsint().LiberaGrade(DBGrid50);
    PageControlTab14->setActivePage(TabSheet14_1);
}
