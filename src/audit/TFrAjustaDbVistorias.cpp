// The application maintenance window's page that opens another Firebird
// database and shows its inspection processes and its tables. Everything
// the page lists comes from the chosen database through that database's own
// connection: its processes, its table names and a table's rows. The page
// reads and writes nothing else; the import step asks and stops.

#include "audit/TFrAjustaDbBancos.h"

#include "common/RotuloCaminho.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/application/TdmArqOutrosDbs.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Catalog.h"
#include "records/TParamDb.h"
#include "records/Tdmoutrodb.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QWidget* PaginaDe(ui::PageControl* paginas, const QString& nome, const QString& titulo) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    paginas->addPage(p, titulo);
    return p;
}

const QString kTituloImporta = QStringLiteral("IMPORTA vistorias de outro DB");

}  // namespace

void TFrAjustaDbApl::constroiVistorias() {
    ButtonImportaVist = inicial::Botao(TabAtualizar, QStringLiteral("ButtonImportaVist"),
                                       QStringLiteral("Importa Vistorias de outro DB"));
    static_cast<QVBoxLayout*>(TabAtualizar->layout())->insertWidget(1, ButtonImportaVist, 0, Qt::AlignLeft);
    connect(ButtonImportaVist, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { ButtonImportaVistClick(); }); });

    TabImporta = new QWidget;
    TabImporta->setObjectName(QStringLiteral("TabImporta"));
    PageControl1->addPage(TabImporta, kTituloImporta);
    auto* l = new QVBoxLayout(TabImporta);
    // The database imported from: elided in the middle, whole in the tooltip.
    Label7 = new RotuloCaminho(TabImporta);
    Label7->setText(text::TextoParaJanela(kTituloImporta));
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont f = Label7->font();
    f.setBold(true);
    Label7->setFont(f);
    l->addWidget(Label7);

    PageControl6 = new ui::PageControl(TabImporta);
    PageControl6->setObjectName(QStringLiteral("PageControl6"));
    l->addWidget(PageControl6, 1);
    TabImportaVist = PaginaDe(PageControl6, QStringLiteral("TabImportaVist"), QStringLiteral("Vistorias"));
    auto* lv = new QVBoxLayout(TabImportaVist);
    PageControl7 = new ui::PageControl(TabImportaVist);
    PageControl7->setObjectName(QStringLiteral("PageControl7"));
    lv->addWidget(PageControl7);
    TabProcessos = PaginaDe(PageControl7, QStringLiteral("TabProcessos"), QStringLiteral("Processos"));
    TabTabelasOutroDb = PaginaDe(PageControl7, QStringLiteral("TabTabelasOutroDb"), QStringLiteral("Tabelas"));

    // Processes.
    auto* lp = new QVBoxLayout(TabProcessos);
    auto* barra = new QHBoxLayout;
    BitBtn16 = inicial::Botao(TabProcessos, QStringLiteral("BitBtn16"), QStringLiteral("&Retorna"));
    RadioGroup2 = new QGroupBox(QStringLiteral(" filtro "), TabProcessos);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    auto* lr = new QHBoxLayout(RadioGroup2);
    FiltroProcessos = new QButtonGroup(RadioGroup2);
    const QStringList itens{QStringLiteral("não concluídos"), QStringLiteral("concluídos"), QStringLiteral("todos")};
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), RadioGroup2);
        r->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
        FiltroProcessos->addButton(r, i);
        lr->addWidget(r);
    }
    FiltroProcessos->button(0)->setChecked(true);
    Button20 = inicial::Botao(TabProcessos, QStringLiteral("Button20"), QStringLiteral("Importa os selecionados abaixo"));
    Button21 = inicial::Botao(TabProcessos, QStringLiteral("Button21"), QStringLiteral("Consulta Tabelas"));
    barra->addWidget(BitBtn16);
    barra->addWidget(RadioGroup2);
    barra->addWidget(Button20);
    barra->addWidget(Button21);
    barra->addStretch(1);
    lp->addLayout(barra);
    DBGrid3 = new ui::DBGrid(TabProcessos);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setMultiSelect(true);
    auto* rotulo3 = new QLabel(QStringLiteral("Processos de vistoria"), TabProcessos);
    rotulo3->setBuddy(DBGrid3);
    lp->addWidget(rotulo3);
    lp->addWidget(DBGrid3, 1);

    // Tables of the other database.
    auto* lt = new QVBoxLayout(TabTabelasOutroDb);
    auto* barraT = new QHBoxLayout;
    BitBtn17 = inicial::Botao(TabTabelasOutroDb, QStringLiteral("BitBtn17"), QStringLiteral("&Retorna"));
    CheckBox1 = new QCheckBox(QStringLiteral("Tabelas Somente de Vistorias"), TabTabelasOutroDb);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    barraT->addWidget(BitBtn17);
    barraT->addWidget(CheckBox1);
    barraT->addStretch(1);
    lt->addLayout(barraT);
    auto* corpo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    ListBox4 = new QListWidget(TabTabelasOutroDb);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    auto* rotulo4 = new QLabel(QStringLiteral("Tabelas (duplo clique mostra os registros)"), TabTabelasOutroDb);
    rotulo4->setBuddy(ListBox4);
    esquerda->addWidget(rotulo4);
    esquerda->addWidget(ListBox4, 1);
    corpo->addLayout(esquerda, 1);
    auto* direita = new QVBoxLayout;
    Label6 = new QLabel(TabTabelasOutroDb);
    Label6->setObjectName(QStringLiteral("Label6"));
    DBGrid13 = new ui::DBGrid(TabTabelasOutroDb);
    DBGrid13->setObjectName(QStringLiteral("DBGrid13"));
    Label6->setBuddy(DBGrid13);
    direita->addWidget(Label6);
    direita->addWidget(DBGrid13, 1);
    corpo->addLayout(direita, 3);
    lt->addLayout(corpo, 1);

    Rotinasgerais::EscondeAbas(PageControl6);
    Rotinasgerais::EscondeAbas(PageControl7);

    connect(BitBtn16, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn16Click(); }); });
    connect(BitBtn17, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn16Click(); }); });
    connect(FiltroProcessos, &QButtonGroup::idClicked, this,
            [this] { janela::Protege([this] { RadioGroup2Click(); }); });
    connect(Button20, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button20Click(); }); });
    connect(Button21, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button21Click(); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { janela::Protege([this] { CheckBox1Click(); }); });
    connect(ListBox4, &QListWidget::itemDoubleClicked, this,
            [this] { janela::Protege([this] { ListBox4DblClick(); }); });
}

void TFrAjustaDbApl::AtribuiOutroDb(Tdmoutrodb* outro) { outro_ = outro; }

Tdmoutrodb* TFrAjustaDbApl::outroDb() const {
    Tdmoutrodb* m = outro_ ? outro_ : dmoutrodb;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo do outro banco de dados não criado"));
    return m;
}

TdmArqOutrosDbs& TFrAjustaDbApl::ArqOutroDb() {
    if (!arqOutro_) throw Rotinasgerais::Erro(QStringLiteral("nenhum outro banco de dados aberto"));
    return *arqOutro_;
}

void TFrAjustaDbApl::liberaGradesOutroDb() {
    TdmArqOutrosDbs::LiberaGrade(DBGrid3);
    TdmArqOutrosDbs::LiberaGrade(DBGrid13);
}

void TFrAjustaDbApl::ButtonImportaVistClick() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("Importa vistorias de outro DB"))) return;
    const QString arquivo = ui::dialogs().OpenFile(
        QStringLiteral("Abrir"), QString(), QStringLiteral("banco de dados (*.gdb *.fdb);;todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    const QFileInfo fi(arquivo);
    TParamDb param;
    param.diretorio = QDir::toNativeSeparators(fi.absolutePath() + QLatin1Char('/'));
    param.arquivo = fi.fileName();
    param.servidor = QStringLiteral("LOCALHOST");
    param.usuario = QStringLiteral("SYSDBA");
    param.senha = modulo()->Senha();
    Tdmoutrodb* outro = outroDb();
    // The grids let their queries go before the connection they run on is
    // replaced.
    liberaGradesOutroDb();
    arqOutro_.reset();
    if (!outro->AbreBancoDeDados(param)) return;
    arqOutro_ = std::make_unique<TdmArqOutrosDbs>(outro->db, outro->tr, *outro->proc);
    Label7->setText(text::TextoParaJanela(QStringLiteral("IMPORTA DE ") + param.NomeBanco()));
    MostraProcessosVistoria(QString());
}

void TFrAjustaDbApl::MostraProcessosVistoria(const QString& ordem) {
    TdmArqOutrosDbs::LiberaGrade(DBGrid3);
    DBGrid3->setDataSource(ArqOutroDb().CsProcessosVistoria(ordem, FiltroProcessos->checkedId()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid3, 200);
    PageControl1->setActivePage(TabImporta);
    PageControl6->setActivePage(TabImportaVist);
    PageControl7->setActivePage(TabProcessos);
}

void TFrAjustaDbApl::RadioGroup2Click() { MostraProcessosVistoria(QString()); }

void TFrAjustaDbApl::BitBtn16Click() {
    // Both grids give their queries back.
    liberaGradesOutroDb();
    PageControl1->setActivePage(TabPrincipal);
}

void TFrAjustaDbApl::Button20Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa os registros abaixo selecionados"))) return;
    ui::dialogs().Message(QStringLiteral("prosseguir daqui"));
}

void TFrAjustaDbApl::Button21Click() {
    MostraTabelasOutroDb();
    PageControl7->setActivePage(TabTabelasOutroDb);
}

void TFrAjustaDbApl::CheckBox1Click() { MostraTabelasOutroDb(); }

void TFrAjustaDbApl::MostraTabelasOutroDb() {
    Tdmoutrodb* outro = outroDb();
    if (!outro->db.Connected()) {
        TParamDb param;
        param.diretorio = outro->DiretorioBanco();
        param.arquivo = outro->NomeArquivoBanco();
        param.servidor = outro->ServidorBanco();
        param.usuario = outro->UsuarioBanco();
        param.senha = outro->SenhaBanco();
        liberaGradesOutroDb();
        arqOutro_.reset();
        outro->AbreBancoDeDados(param);
        arqOutro_ = std::make_unique<TdmArqOutrosDbs>(outro->db, outro->tr, *outro->proc);
    }
    ListaTabelasOutroDb.clear();
    for (const QString& t : fb::catalog::TableNames(outro->db)) ListaTabelasOutroDb << t.trimmed();
    ListaTabelasOutroDb.sort();
    ListBox4->clear();
    for (const QString& t : ListaTabelasOutroDb)
        if (!CheckBox1->isChecked() || t.contains(QLatin1String("VIST_"))) ListBox4->addItem(text::TextoParaJanela(t));
}

void TFrAjustaDbApl::ListBox4DblClick() {
    QListWidgetItem* item = ListBox4->currentItem();
    if (!item || !item->isSelected()) return;
    const QString nome = item->text();
    Label6->setText(text::TextoParaJanela(nome));
    TdmArqOutrosDbs::LiberaGrade(DBGrid13);
    DBGrid13->setDataSource(ArqOutroDb().AbreTabela(nome, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid13, 300);
}
