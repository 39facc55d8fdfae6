// Pages of the workbench that only show what the databases hold about the
// taxpayer of the audit in hand: its ECF equipment in the ZUF data (with two
// free views of the ZUF ECF tables of the audit database) and the text of
// one XML file. Every grid is bound to a pooled query and given back when
// its page is left.

#include "audit/TFrAuditorias.h"
#include "audit/TFrAuditoriasEcf.h"
#include "audit/TFrAuditoriasIntimacao.h"

#include "app/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The ZUF ECF tables both radio groups offer, in their order.
const char* const kTabelasEcf[] = {"ZUF_ECF_EQUIP",       "ZUF_ECF_CONTRIB_EQUIP",  "ZUF_ECF_ATEST_INTERV",
                                   "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
                                   "ZUF_ECF_MODELO_EQUIP"};

QWidget* SubPagina(ui::PageControl* controle, const char* nome, const QString& legenda) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    new QVBoxLayout(w);
    controle->addPage(w, legenda);
    return w;
}

ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    static_cast<QVBoxLayout*>(pai->layout())->addWidget(g, 1);
    return g;
}

QPushButton* Botao(QWidget* pai, const QString& legenda, const char* nome) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QGroupBox* GrupoTabelas(QWidget* pai, const char* nome) {
    auto* g = new QGroupBox(pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* l = new QHBoxLayout(g);
    for (const char* t : kTabelasEcf) l->addWidget(new QRadioButton(QString::fromLatin1(t), g));
    return g;
}

// The caption of the chosen item of a radio group; empty when none is.
QString ItemEscolhido(const QGroupBox* grupo) {
    for (const QRadioButton* b : grupo->findChildren<QRadioButton*>())
        if (b->isChecked()) return b->text();
    return QString();
}

// A grid of the audit query module showing a whole ZUF ECF table.
void MostraTabelaEcf(const QGroupBox* grupo, ui::DBGrid* grade) {
    const QString tabela = ItemEscolhido(grupo);
    if (tabela.isEmpty()) {
        ui::ShowMessage(QStringLiteral("seleciona uma das opções disponibilizadas"));
        return;
    }
    dmarquivos->LiberaGrade(grade);
    grade->setDataSource(dmarquivos->AbreTabela(tabela, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 150);
}

}  // namespace

void TFrAuditorias::ConstroiPaginasContribuinte() {
    Ecf = new PaginasEcf(this);
    Intima = new Intimacao(this);
    auto* controle9 = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));

    // ZUF ECFs of the taxpayer: the assembled query, and two free views.
    {
        QWidget* p = SubPagina(controle9, "TabSheet9_5", QStringLiteral("ECFs do contribuinte"));
        auto* c = new ui::PageControl(p);
        c->setObjectName(QStringLiteral("PageControlTab9_5"));
        static_cast<QVBoxLayout*>(p->layout())->addWidget(c, 1);
        DBGrid17 = Grade(SubPagina(c, "TabSheet9_5_1", QStringLiteral("       CONSULTA MONTADA     ")), "DBGrid17");
        QWidget* t1 = SubPagina(c, "TabSheet9_5_2", QStringLiteral(" TABELAS PARA ANALISAR 1   "));
        RadioGroup1 = GrupoTabelas(t1, "RadioGroup1");
        static_cast<QVBoxLayout*>(t1->layout())->addWidget(RadioGroup1);
        DBGrid18 = Grade(t1, "DBGrid18");
        QWidget* t2 = SubPagina(c, "TabSheet9_5_3", QStringLiteral("   TABELAS PARA ANALISAR 2"));
        RadioGroup2 = GrupoTabelas(t2, "RadioGroup2");
        static_cast<QVBoxLayout*>(t2->layout())->addWidget(RadioGroup2);
        DBGrid19 = Grade(t2, "DBGrid19");
        for (QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] { Protege([this] { RadioGroup1Click(); }); });
        for (QRadioButton* b : RadioGroup2->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] { Protege([this] { RadioGroup2Click(); }); });
        BitBtn15 = Botao(p, QStringLiteral("&Retornar"), "BitBtn15");
        static_cast<QVBoxLayout*>(p->layout())->addWidget(BitBtn15, 0, Qt::AlignLeft);
        connect(BitBtn15, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn15Click(); }); });
        DefineRetornar(BitBtn15);
    }

    // XML file viewer.
    {
        auto* l = static_cast<QVBoxLayout*>(TabSheet5->layout());
        auto* linha = new QHBoxLayout;
        Button14 = Botao(TabSheet5, QStringLiteral("abre"), "Button14");
        Label11 = new QLabel(TabSheet5);
        Label11->setObjectName(QStringLiteral("Label11"));
        linha->addWidget(Button14);
        linha->addWidget(Label11, 1);
        l->addLayout(linha);
        Memo4 = new QPlainTextEdit(TabSheet5);
        Memo4->setObjectName(QStringLiteral("Memo4"));
        Memo4->setReadOnly(true);
        l->addWidget(Memo4, 1);
        BitBtn5 = Botao(TabSheet5, QStringLiteral("&Retornar"), "BitBtn5");
        l->addWidget(BitBtn5, 0, Qt::AlignLeft);
        connect(Button14, &QPushButton::clicked, this, [this] { Protege([this] { Button14Click(); }); });
        connect(BitBtn5, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn5Click(); }); });
        DefineRetornar(BitBtn5);
    }
}

// ---------------------------------------------------- ZUF ECFs of the taxpayer

void TFrAuditorias::ECFsdoContribuinteAtual1Click() {
    dmarquivosapl->LiberaGrade(DBGrid17);
    DBGrid17->setDataSource(dmarquivosapl->Zuf_CsEcfContrib(servico.Estab.INSCRICAOESTADUAL, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid17, 150);
    auto* controle9 = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));
    auto* controle = findChild<ui::PageControl*>(QStringLiteral("PageControlTab9_5"));
    PageControl1->setActivePage(TabSheet9);
    controle9->setActivePage(controle9->pageByName(QStringLiteral("TabSheet9_5")));
    controle->setActivePageIndex(0);
}

void TFrAuditorias::RadioGroup1Click() { MostraTabelaEcf(RadioGroup1, DBGrid18); }

void TFrAuditorias::RadioGroup2Click() { MostraTabelaEcf(RadioGroup2, DBGrid19); }

void TFrAuditorias::BitBtn15Click() {
    dmarquivosapl->LiberaGrade(DBGrid17);
    dmarquivos->LiberaGrade(DBGrid18);
    dmarquivos->LiberaGrade(DBGrid19);
    MostraPaginaPrincipal();
}

// ------------------------------------------------------------- XML viewer

void TFrAuditorias::ExaminaXmlRequisitados1Click() { PageControl1->setActivePage(TabSheet5); }

void TFrAuditorias::Button14Click() {
    const QString arquivo = ui::dialogs().OpenFile(QString(), QString(), QStringLiteral("arquivos xml (*.xml);;todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("não foi possível abrir o arquivo %1").arg(arquivo).toStdString());
    QStringList linhas;
    QTextStream in(&f);
    while (!in.atEnd()) linhas << in.readLine();
    Label11->setText(QFileInfo(arquivo).absoluteFilePath());
    Memo4->setPlainText(linhas.join(QLatin1Char('\n')));
}

void TFrAuditorias::BitBtn5Click() { PageControl1->setActivePage(TabSheet1); }
