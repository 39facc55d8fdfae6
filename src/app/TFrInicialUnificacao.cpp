// The unification pages of the main window (TabSheet7_3 to TabSheet7_6): the
// existing company databases gathered into the unified database, one origin
// at a time and each as one unit (TTransfereDbOrigem), the tables and views
// of the gathered data, the test page of the origins and the erasing of the
// gathered tables. Every database access goes through the unified module
// (dmdbunif) and the second audit-database connection (dmdbemp_2).

#include "common/Rotinasgerais.h"
#include "app/TFrInicial.h"
#include "common/TFrInicialControles.h"
#include "calc/anticipation/TFrAntecipUnif.h"
#include "common/JanelaSobDemanda.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/unified/Geralbrevantonunif.h"
#include "db/unified/Tdmdbunif.h"
#include "db/unified/TTransfereDbOrigem.h"
#include "records/TInfFiltro.h"
#include "records/Tdmdbemp_2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using inicial::Botao;
using inicial::Titulo;

namespace {

// The tables whose rows the erasing removes, in this order.
const QStringList& TabelasApagadas() {
    using namespace Geralbrevantonunif;
    static const QStringList t = {TabAB0001_BD_ORIGENS, TabAB0021_EMIT_DESTIN, TabAB0022_CADPROD,
                                  TabAB_ENT1_NOTAS,     TabAB_ENT2_ITENS,      TabAB_ENT3_IT_NF,
                                  TabAB_ENT6_AGRU_NCM,  TabAB_SAI1_NOTAS,      TabAB_SAI2_ITENS};
    return t;
}

// A list with its caption above it, the caption set as the list's label.
QListWidget* ListaComRotulo(QWidget* pagina, QBoxLayout* layout, const QString& nome, const QString& rotulo) {
    auto* r = new QLabel(rotulo, pagina);
    auto* lista = new QListWidget(pagina);
    lista->setObjectName(nome);
    r->setBuddy(lista);
    layout->addWidget(r);
    layout->addWidget(lista, 1);
    return lista;
}

ui::DBGrid* GradeComRotulo(QWidget* pagina, QBoxLayout* layout, const QString& nome, const QString& rotulo) {
    auto* r = new QLabel(rotulo, pagina);
    auto* grade = new ui::DBGrid(pagina);
    grade->setObjectName(nome);
    r->setBuddy(grade);
    layout->addWidget(r);
    layout->addWidget(grade, 1);
    return grade;
}

QProgressBar* Progresso(QWidget* pagina, const QString& nome) {
    auto* p = new QProgressBar(pagina);
    p->setObjectName(nome);
    p->setRange(0, 0);
    p->setValue(0);
    return p;
}

void MostraProgresso(QProgressBar* barra, int feitas, int total) {
    if (feitas == 0) {
        barra->setRange(0, total);
        barra->setValue(0);
        barra->repaint();
        return;
    }
    barra->setValue(feitas);
    // Repainted about a hundred times per table, not once per row.
    if (feitas == total || feitas % std::max(1, total / 100) == 0) barra->repaint();
}

}  // namespace

void TFrInicial::constroiPaginasUnificacao() {
    // Transfer page.
    TabSheet7_3 = new QWidget;
    TabSheet7_3->setObjectName(QStringLiteral("TabSheet7_3"));
    PageControlTab7->addPage(TabSheet7_3, QStringLiteral("Transferência"));
    auto* l3 = new QVBoxLayout(TabSheet7_3);
    l3->addWidget(Titulo(TabSheet7_3, QStringLiteral("Unificação dos Bancos de Dados das Empresas")));
    auto* listas = new QHBoxLayout;
    auto* esq = new QVBoxLayout;
    auto* dir = new QVBoxLayout;
    ListBox2 = ListaComRotulo(TabSheet7_3, esq, QStringLiteral("ListBox2"), QStringLiteral("Bancos de Dados a Abrir"));
    ListBox3 = ListaComRotulo(TabSheet7_3, dir, QStringLiteral("ListBox3"), QStringLiteral("Bancos de Dados Abertos"));
    listas->addLayout(esq, 1);
    listas->addLayout(dir, 1);
    l3->addLayout(listas, 1);
    ProgressBar1 = Progresso(TabSheet7_3, QStringLiteral("ProgressBar1"));
    ProgressBar2 = Progresso(TabSheet7_3, QStringLiteral("ProgressBar2"));
    l3->addWidget(ProgressBar1);
    l3->addWidget(ProgressBar2);
    auto* b3 = new QHBoxLayout;
    Button78 = Botao(TabSheet7_3, QStringLiteral("Button78"), QStringLiteral("Transfere Dados"));
    Button79 = Botao(TabSheet7_3, QStringLiteral("Button79"), QStringLiteral("Tabelas no Destino"));
    Button84 = Botao(TabSheet7_3, QStringLiteral("Button84"), QStringLiteral("Texta DbOrigem"));
    Button87 = Botao(TabSheet7_3, QStringLiteral("Button87"), QStringLiteral("Consultas no Transferidos"));
    Button89 = Botao(TabSheet7_3, QStringLiteral("Button89"), QStringLiteral("Apaga Destino"));
    BitBtn18 = Botao(TabSheet7_3, QStringLiteral("BitBtn18"), QStringLiteral("&Retornar"));
    for (QPushButton* b : {Button78, Button79, Button84, Button87, Button89}) b3->addWidget(b);
    b3->addStretch(1);
    b3->addWidget(BitBtn18);
    l3->addLayout(b3);
    connect(Button78, &QPushButton::clicked, this, [this] { protege([this] { Button78Click(); }); });
    connect(Button79, &QPushButton::clicked, this, [this] { protege([this] { Button79Click(); }); });
    connect(Button84, &QPushButton::clicked, this, [this] { protege([this] { Button84Click(); }); });
    connect(Button87, &QPushButton::clicked, this, [this] { protege([this] { Button87Click(); }); });
    connect(Button89, &QPushButton::clicked, this, [this] { protege([this] { Button89Click(); }); });
    connect(BitBtn18, &QPushButton::clicked, this, [this] { protege([this] { BitBtn18Click(); }); });

    // Destination tables page.
    TabSheet7_4 = new QWidget;
    TabSheet7_4->setObjectName(QStringLiteral("TabSheet7_4"));
    PageControlTab7->addPage(TabSheet7_4, QStringLiteral("Tabelas no Destino"));
    auto* l4 = new QHBoxLayout(TabSheet7_4);
    auto* l4e = new QVBoxLayout;
    auto* l4d = new QVBoxLayout;
    ListBox4 = ListaComRotulo(TabSheet7_4, l4e, QStringLiteral("ListBox4"), QStringLiteral("Tabelas no Destino"));
    BitBtn19 = Botao(TabSheet7_4, QStringLiteral("BitBtn19"), QStringLiteral("&Retornar"));
    l4e->addWidget(BitBtn19);
    DBGrid3 = GradeComRotulo(TabSheet7_4, l4d, QStringLiteral("DBGrid3"), QStringLiteral("Dados da tabela"));
    l4->addLayout(l4e, 1);
    l4->addLayout(l4d, 3);
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, [this] { protege([this] { ListBox4DblClick(); }); });
    connect(BitBtn19, &QPushButton::clicked, this, [this] { protege([this] { BitBtn19Click(); }); });

    // Origin test page.
    TabSheet7_5 = new QWidget;
    TabSheet7_5->setObjectName(QStringLiteral("TabSheet7_5"));
    PageControlTab7->addPage(TabSheet7_5, QStringLiteral("Testa DbOrigem"));
    auto* l5 = new QVBoxLayout(TabSheet7_5);
    ListBox5 = ListaComRotulo(TabSheet7_5, l5, QStringLiteral("ListBox5"),
                              QStringLiteral("Testa abertura DbOrigem na transferencia de dados"));
    struct Teste {
        const char* nome;
        const char* legenda;
        std::function<ui::DataSource*(Tdmdbemp_2&)> consulta;  // none: still being written
    };
    const Teste testes[] = {
        {"Button80", "NotasEnt", [](Tdmdbemp_2& m) { return m.AudNotasFiscaisEntradas(QString(), TInfFiltro()); }},
        {"Button81", "NotasSai", [](Tdmdbemp_2& m) { return m.AudNotasFiscaisSaidas(QString(), TInfFiltro()); }},
        {"Button82", "ItensEnt", [](Tdmdbemp_2& m) { return m.AudItensEntradasEmp(QString(), TInfFiltro()); }},
        {"Button83", "ItensSai", [](Tdmdbemp_2& m) { return m.AudItensSaidasEmp(QString(), TInfFiltro()); }},
        {"Button90", "Consulta Itens Prods", [](Tdmdbemp_2& m) { return m.AudCsItensEntEmp(QString()); }},
        {"Button92", "Cad. Produtos", [](Tdmdbemp_2& m) { return m.CadProdutos(QString()); }},
        {"Button93", "Cad. Emit/Destin", [](Tdmdbemp_2& m) { return m.CadEmitDestin(QString()); }},
        {"Button94", "Dados Empresa", nullptr},
    };
    auto* b5 = new QHBoxLayout;
    for (const Teste& t : testes) {
        QPushButton* botao = Botao(TabSheet7_5, QString::fromLatin1(t.nome), QString::fromUtf8(t.legenda));
        BotoesTesteOrigem << botao;
        b5->addWidget(botao);
        const auto consulta = t.consulta;
        connect(botao, &QPushButton::clicked, this, [this, consulta] {
            protege([this, consulta] {
                if (consulta) MostraTabelaOrigem(consulta);
                else ui::ShowMessage(QStringLiteral("rotina em elaboração"));
            });
        });
    }
    b5->addStretch(1);
    l5->addLayout(b5);
    DBGrid4 = GradeComRotulo(TabSheet7_5, l5, QStringLiteral("DBGrid4"), QStringLiteral("Tabela da origem"));
    BitBtn20 = Botao(TabSheet7_5, QStringLiteral("BitBtn20"), QStringLiteral("&Retornar"));
    l5->addWidget(BitBtn20, 0, Qt::AlignLeft);
    connect(BitBtn20, &QPushButton::clicked, this, [this] { protege([this] { BitBtn20Click(); }); });

    // Unified data page.
    TabSheet7_6 = new QWidget;
    TabSheet7_6->setObjectName(QStringLiteral("TabSheet7_6"));
    PageControlTab7->addPage(TabSheet7_6, QStringLiteral("Consultas Destino"));
    auto* l6 = new QVBoxLayout(TabSheet7_6);
    l6->addWidget(Titulo(TabSheet7_6, QStringLiteral("Consultas dados Unificados  (Destino)")));
    auto* b6 = new QHBoxLayout;
    Button86 = Botao(TabSheet7_6, QStringLiteral("Button86"), QStringLiteral("NotasEnt"));
    Button88 = Botao(TabSheet7_6, QStringLiteral("Button88"), QStringLiteral("ItensEnt"));
    b6->addWidget(Button86);
    b6->addWidget(Button88);
    b6->addStretch(1);
    l6->addLayout(b6);
    DBGrid5 = GradeComRotulo(TabSheet7_6, l6, QStringLiteral("DBGrid5"), QStringLiteral("Dados unificados"));
    BitBtn21 = Botao(TabSheet7_6, QStringLiteral("BitBtn21"), QStringLiteral("&Retornar"));
    l6->addWidget(BitBtn21, 0, Qt::AlignLeft);
    connect(Button86, &QPushButton::clicked, this, [this] { protege([this] { Button86Click(); }); });
    connect(Button88, &QPushButton::clicked, this, [this] { protege([this] { Button88Click(); }); });
    connect(BitBtn21, &QPushButton::clicked, this, [this] { protege([this] { BitBtn21Click(); }); });
}

// ---- gathering ----------------------------------------------------------------------

void TFrInicial::Button77Click() {
    ListBox2->clear();
    for (int i = 0; i < ListBox1->count(); ++i) ListBox2->addItem(text::TextoParaJanela(ListBox1->item(i)->text()));
    mostraPaginaBancos(TabSheet7_3);
}

void TFrInicial::BitBtn18Click() { mostraPaginaBancos(TabSheet7_1); }

bool TFrInicial::AbreDbUnif() {
    if (!dmdbunif) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados unificado não criado"));
    return dmdbunif->AbreBancoDeDados();
}

void TFrInicial::AbreDbOrigem(const QString& caminho) { AbreDbEmpresa(caminho); }

void TFrInicial::registraTransferencia(const QString& linha) {
    ListBox3->addItem(text::TextoParaJanela(linha));
    ListBox3->scrollToBottom();
    ListBox3->repaint();
}

void TFrInicial::Button78Click() {
    if (ListBox2->count() == 0) {
        ui::ShowMessage(QStringLiteral("nenhum banco de dados origem detectado"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("unifica dados de todos as empresas"))) return;
    ProgressBar1->setRange(0, ListBox2->count());
    ProgressBar1->setValue(0);
    ListBox3->clear();
    if (!AbreDbUnif()) return;
    if (!dmdbemp_2) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados da empresa não criado"));

    TTransfereDbOrigem transfere(*dmdbunif, *dmdbemp_2);
    if (dmarquivosapl)
        transfere.ObtemEstab = [](const QString& cnpj) { return dmarquivosapl->ObtemEmpEstab_2_ViaCnpj(cnpj); };
    transfere.Progresso = [this](int feitas, int total) { MostraProgresso(ProgressBar2, feitas, total); };
    transfere.Registra = [this](const QString& linha) { registraTransferencia(linha); };

    int falhas = 0;
    for (int i = 0; i < ListBox2->count(); ++i) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        ProgressBar1->repaint();
        const QString caminho = ListBox2->item(i)->text();
        if (dmdbunif->DbOrigemJaCopiada(caminho)) {
            registraTransferencia(QStringLiteral("Já copiado anteriormente --> ") + caminho);
            continue;
        }
        registraTransferencia(caminho);
        try {
            AbreDbOrigem(caminho);
            transfere.Copia(caminho);
        } catch (const std::exception& e) {
            // Nothing of this origin stays; the next one is copied.
            ++falhas;
            registraTransferencia(QStringLiteral("    FALHA, nada deste banco de dados foi gravado --> ") + caminho +
                                  QStringLiteral(": ") + consulta::TextoDoErro(e));
        }
    }
    if (falhas == 0)
        ui::ShowMessage(QStringLiteral("concluído"));
    else
        ui::ShowMessage(QStringLiteral("concluído com falha em %1 banco(s) de dados, que nada gravaram: "
                                       "veja a lista dos bancos de dados abertos")
                            .arg(falhas));
}

// ---- destination tables -------------------------------------------------------------

void TFrInicial::Button79Click() {
    ListBox4->clear();
    if (!AbreDbUnif()) return;
    QStringList tabelas;
    dmdbunif->ListaTabelas(tabelas);
    ListBox4->addItems(text::ItensParaJanela(tabelas));
    mostraPaginaBancos(TabSheet7_4);
}

void TFrInicial::ListBox4DblClick() { AbreTabelaDestino(QString()); }

void TFrInicial::AbreTabelaDestino(const QString& ordem) {
    QListWidgetItem* item = ListBox4->currentItem();
    if (!item || !item->isSelected()) return;
    dmdbunif->LiberaGrade(DBGrid3);
    DBGrid3->setDataSource(dmdbunif->AbreTabela(item->text(), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid3, 200);
    mostraPaginaBancos(TabSheet7_4);
}

void TFrInicial::BitBtn19Click() {
    if (dmdbunif) dmdbunif->LiberaGrade(DBGrid3);
    mostraPaginaBancos(TabSheet7_3);
}

// ---- origin test page -------------------------------------------------------------------

void TFrInicial::Button84Click() {
    ListBox5->clear();
    for (int i = 0; i < ListBox1->count(); ++i) ListBox5->addItem(text::TextoParaJanela(ListBox1->item(i)->text()));
    mostraPaginaBancos(TabSheet7_5);
}

void TFrInicial::MostraTabelaOrigem(const std::function<ui::DataSource*(Tdmdbemp_2&)>& consulta) {
    QListWidgetItem* item = ListBox5->currentItem();
    if (!item || !item->isSelected()) {
        ui::ShowMessage(QStringLiteral("SELECIONE UMA LINHA ACIMA"));
        return;
    }
    AbreDbEmpresa(item->text());
    dmdbemp_2->LiberaGrade(DBGrid4);
    DBGrid4->setDataSource(consulta(*dmdbemp_2));
    mostraPaginaBancos(TabSheet7_5);
}

void TFrInicial::BitBtn20Click() {
    if (dmdbemp_2) dmdbemp_2->LiberaGrade(DBGrid4);
    mostraPaginaBancos(TabSheet7_3);
}

// ---- unified data -----------------------------------------------------------------------

void TFrInicial::Button87Click() {
    if (!AbreDbUnif()) return;
    mostraPaginaBancos(TabSheet7_6);
}

void TFrInicial::MostraDadosUnificados(const std::function<ui::DataSource*()>& consulta) {
    if (!dmdbunif) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados unificado não criado"));
    dmdbunif->LiberaGrade(DBGrid5);
    DBGrid5->setDataSource(consulta());
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid5, 200);
}

void TFrInicial::Button86Click() {
    MostraDadosUnificados([] { return dmdbunif->CsNotasEntradas(QString()); });
}

void TFrInicial::Button88Click() {
    MostraDadosUnificados([] { return dmdbunif->CsItensEntProd(QString()); });
}

void TFrInicial::BitBtn21Click() {
    if (dmdbunif) dmdbunif->LiberaGrade(DBGrid5);
    mostraPaginaBancos(TabSheet7_3);
}

// ---- erasing -------------------------------------------------------------------------------

void TFrInicial::Button89Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("apaga todos os dados das tabelas de unificação para calculo de antecipação")))
        return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("tem certeza que quer apagar os dados"))) return;
    if (!AbreDbUnif()) return;
    ListBox3->clear();
    dmdbunif->ApagaTabelas(TabelasApagadas());
    for (const QString& tabela : TabelasApagadas()) registraTransferencia(tabela + QStringLiteral(": dados apagados"));
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

// ---- unified anticipation ----------------------------------------------------------------

void TFrInicial::Button91Click() {
    JanelaSobDemanda(FrAntecipUnif).Execute();
}
