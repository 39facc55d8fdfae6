#include "tools/structure/desktop/Selecoes.h"

#include "tools/structure/projects/TabelasProjetos.h"
#include "ui/Dialogs.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pranchelo {

namespace {
QLabel* rotulo(const QString& texto, QWidget* companheiro) {
    auto* l = new QLabel(texto);
    l->setBuddy(companheiro);
    return l;
}
}  // namespace

// ---- TFrSelCampo ---------------------------------------------------------

TFrSelCampo::TFrSelCampo(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("FrSelCampo"));
    DBGrid1 = new ui::DBGrid(this);
    DBGrid2 = new ui::DBGrid(this);
    BitBtn1 = new QPushButton(QStringLiteral("Seleciona&r"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* v = new QVBoxLayout(this);
    auto* grades = new QHBoxLayout;
    auto* a = new QVBoxLayout;
    a->addWidget(rotulo(QStringLiteral("Tabelas"), DBGrid1));
    a->addWidget(DBGrid1);
    auto* b = new QVBoxLayout;
    b->addWidget(rotulo(QStringLiteral("Campos"), DBGrid2));
    b->addWidget(DBGrid2);
    grades->addLayout(a);
    grades->addLayout(b);
    v->addLayout(grades);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    dsTabs.setDataSet(&tbtabs);
    dsCpos.setDataSet(&tbcpos);
    DBGrid1->setDataSource(&dsTabs);
    DBGrid2->setDataSource(&dsCpos);
    DBGrid1->AddColumn(QStringLiteral("NomeTabela"));
    DBGrid2->AddColumn(QStringLiteral("NomeCampo")).setWidth(121);
    DBGrid2->AddColumn(QStringLiteral("Tipo"));
    DBGrid2->AddColumn(QStringLiteral("Tamanho"));
    MostraModal = [this] { return exec(); };
}

int TFrSelCampo::Execute(int codigoBancoDeDados) {
    PastaProjetos();
    tbtabs.setDatabaseName(kAliasPranchelo);
    tbtabs.setTableName(QStringLiteral("tabelas.DB"));
    tbcpos.setDatabaseName(kAliasPranchelo);
    tbcpos.setTableName(QStringLiteral("campos.db"));
    tbtabs.setOnFilterRecord([codigoBancoDeDados](desktop::Table& t) {
        return t.FieldByName(QStringLiteral("CodigoBancoDeDados")).AsInteger() == codigoBancoDeDados &&
               !t.FieldByName(QStringLiteral("CodigoBancoDeDados")).IsNull();
    });
    tbtabs.setFiltered(true);
    tbtabs.Open();
    tbcpos.Open();
    tbcpos.setIndexName(QStringLiteral("xCodigoTabela"));
    tbcpos.setMasterFields(QStringLiteral("Codigo"));
    tbcpos.setMasterSource(&tbtabs);
    const int r = MostraModal();
    if (r == QDialog::Accepted) {
        CodigoCampoSel = tbcpos.IsEmpty() ? 0 : tbcpos.FieldByName(QStringLiteral("codigo")).AsInteger();
        NomeCampoSel = tbcpos.IsEmpty() ? QString() : tbcpos.FieldByName(QStringLiteral("NomeCampo")).AsString();
        NomeTabelaSel = tbtabs.IsEmpty() ? QString() : tbtabs.FieldByName(QStringLiteral("nomeTabela")).AsString();
    }
    tbcpos.setMasterSource(nullptr);
    tbcpos.Close();
    tbtabs.Close();
    return r == QDialog::Accepted ? CodigoCampoSel : 0;
}

// ---- TFrSelOrigem --------------------------------------------------------

TFrSelOrigem::TFrSelOrigem(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("FrSelOrigem"));
    ListBox1 = new QListWidget(this);
    BitBtn1 = new QPushButton(QStringLiteral("Seleciona&r"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* v = new QVBoxLayout(this);
    v->addWidget(rotulo(QStringLiteral("Origens"), ListBox1));
    v->addWidget(ListBox1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (!ListBox1->currentItem()) {
            ui::ShowMessage(QString::fromUtf8("Antes de selecionar, clique em um ítem abaixo"));
            return;
        }
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    MostraModal = [this] {
        showMaximized();
        return exec();
    };
}

QString TFrSelOrigem::Execute(desktop::Table& tb, const QString& coluna) {
    ListBox1->clear();
    if (!tb.IsEmpty()) {
        tb.First();
        for (;;) {
            ListBox1->addItem(text::TextoParaJanela(tb.FieldByName(coluna).AsString()));
            if (tb.RecNo() >= tb.RecordCount()) break;
            tb.Next();
        }
    }
    if (MostraModal() != QDialog::Accepted || !ListBox1->currentItem()) return {};
    return ListBox1->currentItem()->text();
}

// ---- TFrExibeTabela ------------------------------------------------------

TFrExibeTabela::TFrExibeTabela(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Selecionar Seguro"));
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setDataSource(&ds);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(false);
    Edit1 = new QLineEdit(this);
    RbInicio = new QRadioButton(QStringLiteral("Do Inicio"), this);
    RbPonto = new QRadioButton(QStringLiteral("Deste Ponto"), this);
    RbInicio->setChecked(true);
    BbLocaliza = new QPushButton(QStringLiteral("Vai"), this);
    SpeedButton1 = new QPushButton(QStringLiteral(" Sim"), this);
    SpeedButton2 = new QPushButton(QString::fromUtf8("Não"), this);
    for (QPushButton* b : {SpeedButton1, SpeedButton2}) b->setCheckable(true);
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    grupo->addButton(SpeedButton1);
    grupo->addButton(SpeedButton2);
    SpeedButton2->setChecked(true);
    BitBtn1 = new QPushButton(QStringLiteral("Confirma&r"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Cance&lar"), this);

    auto* criterio = new QGroupBox(QStringLiteral(" Critério"), this);
    auto* hc = new QHBoxLayout(criterio);
    hc->addWidget(rotulo(QStringLiteral("Coluna"), ComboBox1));
    hc->addWidget(ComboBox1);
    hc->addWidget(new QLabel(QStringLiteral(" = ")));
    hc->addWidget(rotulo(QString::fromUtf8("Conteúdo"), Edit1));
    hc->addWidget(Edit1);
    auto* localiza = new QGroupBox(QStringLiteral("  Localiza  "), this);
    auto* hl = new QHBoxLayout(localiza);
    hl->addWidget(RbInicio);
    hl->addWidget(RbPonto);
    hl->addWidget(BbLocaliza);
    auto* filtra = new QGroupBox(QStringLiteral("  Filtra  "), this);
    auto* hf = new QHBoxLayout(filtra);
    hf->addWidget(SpeedButton1);
    hf->addWidget(SpeedButton2);
    auto* topo = new QHBoxLayout;
    topo->addWidget(criterio);
    topo->addWidget(localiza);
    topo->addWidget(filtra);
    topo->addWidget(BitBtn1);
    topo->addWidget(BitBtn2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addWidget(DBGrid1);

    connect(BbLocaliza, &QPushButton::clicked, this, &TFrExibeTabela::Localiza);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFrExibeTabela::FiltraSim);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFrExibeTabela::FiltraNao);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    MostraModal = [this] {
        showMaximized();
        return exec();
    };
}

int TFrExibeTabela::Execute(desktop::Table& tabela) {
    tb = &tabela;
    ds.setDataSet(tb);
    ComboBox1->clear();
    ComboBox1->addItems(text::ItensParaJanela(tb->FieldNames()));
    tb->setOnFilterRecord([this](desktop::Table& t) {
        if (!SpeedButton1->isChecked()) return true;
        const int i = t.FieldIndex(ColunaFiltro);
        return i >= 0 && t.FieldByName(ColunaFiltro).AsString().toUpper().contains(ConteudoFiltro);
    });
    return MostraModal();
}

bool TFrExibeTabela::ConfereCriterio() {
    if (Edit1->text().isEmpty()) {
        ui::ShowMessage(QString::fromUtf8("digite o conteúdo"));
        return false;
    }
    return tb && !tb->IsEmpty();
}

void TFrExibeTabela::Localiza() {
    if (!ConfereCriterio()) return;
    const QString coluna = ComboBox1->currentText();
    const QString procurado = Edit1->text().toUpper();
    const auto marca = tb->GetBookmark();
    if (RbInicio->isChecked()) {
        tb->First();
        AchouAnterior = false;
    } else if (AchouAnterior) {
        tb->Next();  // on the last record it stays, and is examined again
    }
    bool achou = false;
    for (;;) {
        if (tb->FieldByName(coluna).AsString().toUpper().contains(procurado)) {
            achou = true;
            break;
        }
        if (tb->RecNo() >= tb->RecordCount()) break;
        tb->Next();
    }
    if (achou) {
        AchouAnterior = true;
    } else {
        tb->GotoBookmark(marca);
        ui::ShowMessage(QString::fromUtf8("nenhuma ocorrência de ") + procurado + QStringLiteral(" na coluna ") + coluna);
    }
    DBGrid1->setSelectedIndex(ComboBox1->currentIndex());
}

void TFrExibeTabela::FiltraSim() {
    SpeedButton1->setChecked(true);
    ColunaFiltro = ComboBox1->currentText();
    ConteudoFiltro = Edit1->text().toUpper();
    if (!tb) return;
    tb->setFiltered(false);
    tb->setFiltered(true);
}

void TFrExibeTabela::FiltraNao() {
    SpeedButton2->setChecked(true);
    if (tb) tb->setFiltered(false);
}

}  // namespace pranchelo
