#include "common/TFrLocalizaColDBGrid.h"
#include "common/PerguntaSeAbre.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "text/EscritorArquivo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFrLocalizaColDBGrid* FrLocalizaColDBGrid = nullptr;

namespace {
QPushButton* botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

QWidget* pagina(const QString& nome, QWidget* pai) {
    auto* p = new QWidget(pai);
    p->setObjectName(nome);
    return p;
}
}  // namespace

TFrLocalizaColDBGrid::TFrLocalizaColDBGrid(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrLocalizaColDBGrid"));
    setWindowTitle(QStringLiteral("Brevanton2 - localiza coluna da grade"));
    resize(668, 549);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lay->addWidget(PageControl1);

    // Page 0: the columns.
    TabSheet1 = pagina(QStringLiteral("TabSheet1"), PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet1);
        auto* topo = new QHBoxLayout;
        BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"), TabSheet1);
        topo->addWidget(BitBtn1);
        topo->addStretch(1);
        v->addLayout(topo);
        auto* corpo = new QHBoxLayout;
        ListBox1 = new QListWidget(TabSheet1);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        ListBox1->setAccessibleName(QStringLiteral("Colunas"));
        corpo->addWidget(ListBox1, 1);
        auto* lado = new QVBoxLayout;
        Label1 = new QLabel(TabSheet1);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setBuddy(ListBox1);
        lado->addWidget(Label1);
        Button1 = botao(QStringLiteral("Button1"), QStringLiteral("Mostra Dados"), TabSheet1);
        Button2 = botao(QStringLiteral("Button2"), QStringLiteral("Mostra Dados 2"), TabSheet1);
        Button4 = botao(QStringLiteral("Button4"), QStringLiteral("Mostra Dados 3"), TabSheet1);
        CheckBox1 = new QCheckBox(QString::fromUtf8("Ordem Alfabérica"), TabSheet1);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        lado->addWidget(Button1);
        lado->addWidget(Button2);
        lado->addWidget(Button4);
        lado->addWidget(CheckBox1);
        auto* grupo = new QGroupBox(QStringLiteral(" LOCALIZAR "), TabSheet1);
        auto* g = new QVBoxLayout(grupo);
        Edit1 = new QLineEdit(grupo);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        Edit1->setAccessibleName(QStringLiteral("LOCALIZAR"));
        g->addWidget(Edit1);
        auto* bs = new QHBoxLayout;
        BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("<"), grupo);
        BitBtn2->setAccessibleName(QStringLiteral("Anterior"));
        BitBtn4 = botao(QStringLiteral("BitBtn4"), QStringLiteral("Filtra"), grupo);
        BitBtn3 = botao(QStringLiteral("BitBtn3"), QStringLiteral(">"), grupo);
        BitBtn3->setAccessibleName(QStringLiteral("Posterior"));
        BitBtn5 = botao(QStringLiteral("BitBtn5"), QStringLiteral("DESFiltra"), grupo);
        bs->addWidget(BitBtn2);
        bs->addWidget(BitBtn4);
        bs->addWidget(BitBtn3);
        bs->addWidget(BitBtn5);
        g->addLayout(bs);
        lado->addWidget(grupo);
        lado->addStretch(1);
        corpo->addLayout(lado);
        v->addLayout(corpo, 1);
    }
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));

    // Page 1: the record as text.
    TabSheet2 = pagina(QStringLiteral("TabSheet2"), PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet2);
        auto* topo = new QHBoxLayout;
        BitBtn7 = botao(QStringLiteral("BitBtn7"), QStringLiteral("&Retornar"), TabSheet2);
        Button3 = botao(QStringLiteral("Button3"), QStringLiteral("Salva Texto"), TabSheet2);
        topo->addWidget(BitBtn7);
        topo->addWidget(Button3);
        topo->addStretch(1);
        v->addLayout(topo);
        Memo1 = new QPlainTextEdit(TabSheet2);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setAccessibleName(QStringLiteral("Dados do registro"));
        Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo1->viewport()->installEventFilter(this);
        v->addWidget(Memo1, 1);
    }
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));

    // Page 2: name = value lines.
    TabSheet3 = pagina(QStringLiteral("TabSheet3"), PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet3);
        auto* topo = new QHBoxLayout;
        BitBtn6 = botao(QStringLiteral("BitBtn6"), QStringLiteral("&Retornar"), TabSheet3);
        topo->addWidget(BitBtn6);
        topo->addStretch(1);
        v->addLayout(topo);
        ListBox2 = new QListWidget(TabSheet3);
        ListBox2->setObjectName(QStringLiteral("ListBox2"));
        ListBox2->setAccessibleName(QStringLiteral("Campos e valores"));
        v->addWidget(ListBox2, 1);
    }
    PageControl1->addPage(TabSheet3, QStringLiteral("TabSheet3"));

    // Page 3: a two-column table.
    TabSheet4 = pagina(QStringLiteral("TabSheet4"), PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet4);
        auto* topo = new QHBoxLayout;
        BitBtn8 = botao(QStringLiteral("BitBtn8"), QStringLiteral("&Retornar"), TabSheet4);
        topo->addWidget(BitBtn8);
        topo->addStretch(1);
        v->addLayout(topo);
        StringGrid1 = new QTableWidget(1, 2, TabSheet4);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid1->setAccessibleName(QStringLiteral("Campos e valores"));
        StringGrid1->horizontalHeader()->setDefaultSectionSize(264);
        StringGrid1->horizontalHeader()->hide();
        StringGrid1->verticalHeader()->hide();
        v->addWidget(StringGrid1, 1);
    }
    PageControl1->addPage(TabSheet4, QStringLiteral("TabSheet4"));
    Rotinasgerais::EscondeAbas(PageControl1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    Edit1->installEventFilter(this);
    // The record's text, saved to a file by its "Salva Texto", is asked for
    // before a way out drops an edit of it.
    registros::PoeNaPergunta(this);
}

QString TFrLocalizaColDBGrid::valor(const QString& campo) const {
    fb::Query* q = grade_ ? grade_->DataSet() : nullptr;
    if (!q) return QString();
    // A name the dataset lacks raises the data layer's own error.
    return q->FieldByName(campo).AsString();
}

void TFrLocalizaColDBGrid::textoContagem() {
    Label1->setText(QString::number(colunas_.size()) + QStringLiteral(" campos"));
}

void TFrLocalizaColDBGrid::adicionaNomes(const QStringList& nomes) {
    ListBox1->clear();
    ListBox1->setSortingEnabled(false);
    ListBox1->addItems(text::ItensParaJanela(nomes));
    if (CheckBox1->isChecked()) {
        ListBox1->setSortingEnabled(true);
        ListBox1->sortItems();
    }
}

void TFrLocalizaColDBGrid::preenche() {
    adicionaNomes(colunas_);
    Memo1->clear();
    QStringList linhas;
    for (const QString& c : colunas_) linhas << c + QLatin1Char('=') + valor(c);
    ui::PoeTextoEditavel(Memo1, linhas.join(QLatin1Char('\n')));
    // The row's values the window writes are no typing to ask for.
    registros::MarcaPreenchido(Memo1);
    textoContagem();
}

void TFrLocalizaColDBGrid::Prepara(ui::DBGrid* grade) {
    grade_ = grade;
    colunas_.clear();
    for (int i = 0; i < grade->ColumnCount(); ++i) colunas_ << grade->Column(i).FieldName();
    textoContagem();
    preenche();
    PageControl1->setActivePage(TabSheet1);
    setResult(QDialog::Rejected);
}

int TFrLocalizaColDBGrid::ColunaEscolhida() const {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected()) return -1;
    return int(colunas_.indexOf(item->text()));
}

int TFrLocalizaColDBGrid::Execute(ui::DBGrid* grade) {
    Prepara(grade);
    if (exec() != QDialog::Accepted) return -1;
    return ColunaEscolhida();
}

int TFrLocalizaColDBGrid::LocalizaColuna(ui::DBGrid* grade) {
    const int pos = Execute(grade);
    if (pos >= 0) {
        grade->setSelectedIndex(pos);
        grade->setFocus();
    }
    return pos;
}

bool TFrLocalizaColDBGrid::casa(const QString& nome) const {
    return nome.toUpper().contains(Edit1->text().toUpper());
}

void TFrLocalizaColDBGrid::Edit1KeyPress(QChar key) {
    if (key != QChar(13) || Edit1->text().isEmpty()) return;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (casa(ListBox1->item(i)->text())) {
            ListBox1->setCurrentRow(i);
            return;
        }
    ui::dialogs().Message(QString::fromUtf8("não localizado"));
}

void TFrLocalizaColDBGrid::BitBtn3Click() {
    if (Edit1->text().isEmpty()) return;
    for (int i = ListBox1->currentRow() + 1; i < ListBox1->count(); ++i)
        if (casa(ListBox1->item(i)->text())) {
            ListBox1->setCurrentRow(i);
            return;
        }
    ui::dialogs().Message(QString::fromUtf8("não localizado POSTERIOR"));
}

void TFrLocalizaColDBGrid::BitBtn2Click() {
    if (Edit1->text().isEmpty()) return;
    // With nothing selected there is nothing before.
    for (int i = ListBox1->currentRow() - 1; ListBox1->currentRow() >= 0 && i >= 0; --i)
        if (casa(ListBox1->item(i)->text())) {
            ListBox1->setCurrentRow(i);
            return;
        }
    ui::dialogs().Message(QString::fromUtf8("não localizado anterior"));
}

void TFrLocalizaColDBGrid::BitBtn4Click() {
    if (Edit1->text().isEmpty()) return;
    QStringList nomes;
    for (const QString& c : colunas_)
        if (casa(c)) nomes << c;
    adicionaNomes(nomes);
    textoContagem();
}

void TFrLocalizaColDBGrid::BitBtn5Click() { preenche(); }

void TFrLocalizaColDBGrid::CheckBox1Click() { preenche(); }

void TFrLocalizaColDBGrid::Button1Click() {
    ListBox2->clear();
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QString nome = ListBox1->item(i)->text();
        ListBox2->addItem(text::TextoParaJanela(nome + QStringLiteral(" = ") + valor(nome)));
    }
    PageControl1->setActivePage(TabSheet3);
}

void TFrLocalizaColDBGrid::Button2Click() {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(1);
    StringGrid1->setColumnCount(2);
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("NOME DO CAMPO")));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(QStringLiteral("DADOS DO CAMPO")));
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QString nome = ListBox1->item(i)->text();
        StringGrid1->setRowCount(i + 2);
        StringGrid1->setItem(i + 1, 0, new QTableWidgetItem(text::TextoParaJanela(nome)));
        StringGrid1->setItem(i + 1, 1, new QTableWidgetItem(text::TextoParaJanela(valor(nome))));
    }
    PageControl1->setActivePage(TabSheet4);
}

void TFrLocalizaColDBGrid::Button4Click() { PageControl1->setActivePage(TabSheet2); }

void TFrLocalizaColDBGrid::Button3Click() {
    if (!ui::TextoInteiro(Memo1)) {
        ui::dialogs().Message(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    const QString pasta = Rotinasgerais::PastaTmp();
    QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Salva Texto"), pasta,
                                             QStringLiteral("ConteudoRegistroGrade.txt"),
                                             QStringLiteral("arquivos textos (*.txt);;todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    QString texto;
    for (const QString& l : Memo1->toPlainText().split(QLatin1Char('\n'))) texto += l + QStringLiteral("\r\n");
    QString erro;
    if (!text::GravaArquivo(arquivo, texto, text::Codificacao::Cp1252, &erro)) {
        ui::dialogs().Message(erro);
        return;
    }
    registros::MarcaPreenchido(Memo1);
    Rotinasgerais::PerguntaSeAbre(QString::fromUtf8("Texto gravado. Quer vê-lo"), arquivo);
}

void TFrLocalizaColDBGrid::FormKeyPress(QChar key) {
    if (key == QChar(27)) reject();
}

void TFrLocalizaColDBGrid::ListBox1DblClick() { accept(); }
void TFrLocalizaColDBGrid::Memo1DblClick() { accept(); }
void TFrLocalizaColDBGrid::BitBtn1Click() { reject(); }
void TFrLocalizaColDBGrid::BitBtn6Click() { PageControl1->setActivePage(TabSheet1); }
void TFrLocalizaColDBGrid::BitBtn7Click() { PageControl1->setActivePage(TabSheet1); }
void TFrLocalizaColDBGrid::BitBtn8Click() { PageControl1->setActivePage(TabSheet1); }

void TFrLocalizaColDBGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrLocalizaColDBGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            Edit1KeyPress(QChar(13));
            return true;
        }
    }
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Memo1DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
