#include "common/TFrDlgDiretorio.h"

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCaminho.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TFrDlgDirSintegra* FrDlgDirSintegra = nullptr;
TFrDlgDiretorioImpEcf* FrDlgDiretorioImpEcf = nullptr;
TFrDlgDiretorio* FrDlgDiretorio = nullptr;

TFrDlgDiretorio::TFrDlgDiretorio(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrDlgDiretorio"));
    // The folder chosen is the answer: its close is the prompt's cancel.
    registros::MarcaComoResposta(this);
    setWindowTitle(QStringLiteral("Brevanton2 - escolha da pasta"));
    resize(510, 398);

    auto* grade = new QGridLayout(this);
    auto* rotuloDrive = new QLabel(QStringLiteral("&Unidade:"), this);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    for (const QFileInfo& d : QDir::drives())
        DriveComboBox1->addItem(text::TextoParaJanela(QDir::toNativeSeparators(d.absoluteFilePath())));
    rotuloDrive->setBuddy(DriveComboBox1);
    auto* rotuloTipo = new QLabel(QStringLiteral("&Tipo:"), this);
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->addItem(QStringLiteral("Todos (*.*)"), QStringLiteral("*"));
    FilterComboBox1->addItem(QStringLiteral("Textos (*.txt)"), QStringLiteral("*.txt"));
    rotuloTipo->setBuddy(FilterComboBox1);
    // A deep folder shows elided, whole in the tooltip.
    LabelPasta = new RotuloCaminho(this);
    LabelPasta->setObjectName(QStringLiteral("LabelPasta"));
    auto* rotuloPastas = new QLabel(QStringLiteral("&Pastas:"), this);
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    rotuloPastas->setBuddy(DirectoryListBox1);
    auto* rotuloArquivos = new QLabel(QStringLiteral("&Arquivos:"), this);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    rotuloArquivos->setBuddy(FileListBox1);
    auto* rotuloNova = new QLabel(QStringLiteral("&Nova pasta:"), this);
    EdNovaPasta = new QLineEdit(this);
    EdNovaPasta->setObjectName(QStringLiteral("EdNovaPasta"));
    rotuloNova->setBuddy(EdNovaPasta);
    BtCriaPasta = new QPushButton(QStringLiteral("&Cria Pasta"), this);
    BtCriaPasta->setObjectName(QStringLiteral("BtCriaPasta"));
    BtCriaPasta->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancela"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);

    grade->addWidget(rotuloDrive, 0, 0);
    grade->addWidget(DriveComboBox1, 0, 1);
    grade->addWidget(rotuloTipo, 0, 2);
    grade->addWidget(FilterComboBox1, 0, 3);
    grade->addWidget(LabelPasta, 1, 0, 1, 4);
    grade->addWidget(rotuloPastas, 2, 0, 1, 2);
    grade->addWidget(rotuloArquivos, 2, 2, 1, 2);
    grade->addWidget(DirectoryListBox1, 3, 0, 1, 2);
    grade->addWidget(FileListBox1, 3, 2, 1, 2);
    grade->addWidget(rotuloNova, 4, 0);
    grade->addWidget(EdNovaPasta, 4, 1, 1, 2);
    grade->addWidget(BtCriaPasta, 4, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    grade->addLayout(botoes, 5, 0, 1, 4);

    connect(BtCriaPasta, &QPushButton::clicked, this, [this] { BtCriaPastaClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(DirectoryListBox1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        MostraPasta(item->data(Qt::UserRole).toString());
    });
    connect(DriveComboBox1, &QComboBox::activated, this, [this] { MostraPasta(DriveComboBox1->currentText()); });
    connect(FilterComboBox1, &QComboBox::currentIndexChanged, this, [this] { AtualizaListas(); });

    MostraPasta(QDir::currentPath());
}

void TFrDlgDiretorio::MostraPasta(const QString& pasta) {
    pasta_ = QDir::cleanPath(QDir(pasta).absolutePath());
    AtualizaListas();
}

void TFrDlgDiretorio::AtualizaListas() {
    LabelPasta->setText(text::TextoParaJanela(QDir::toNativeSeparators(pasta_)));
    DirectoryListBox1->clear();
    QDir d(pasta_);
    if (!d.isRoot()) {
        auto* acima = new QListWidgetItem(QStringLiteral(".."), DirectoryListBox1);
        acima->setData(Qt::UserRole, QFileInfo(pasta_).absolutePath());
    }
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(text::TextoParaJanela(f.fileName()), DirectoryListBox1);
        item->setData(Qt::UserRole, f.absoluteFilePath());
    }
    FileListBox1->clear();
    if (!mostraArquivos_) return;
    const QString filtro = FilterComboBox1->currentData().toString();
    for (const QFileInfo& f : d.entryInfoList(filtro.split(QLatin1Char(';'), Qt::SkipEmptyParts), tiposArquivos_,
                                               QDir::Name | QDir::IgnoreCase))
        FileListBox1->addItem(text::TextoParaJanela(f.fileName()));
}

void TFrDlgDiretorio::BtCriaPastaClick() {
    const QString nome = EdNovaPasta->text();
    if (nome.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("Digite o nome da pasta"));
        return;
    }
    const QString caminho = QDir::isAbsolutePath(nome) ? nome : QDir(pasta_).filePath(nome);
    if (QFileInfo::exists(caminho) || !QDir().mkdir(caminho)) {
        ui::dialogs().Message(QStringLiteral("Pasta [") + nome + QStringLiteral("] não pode ser criada"));
        return;
    }
    AtualizaListas();
}

bool TFrDlgDiretorio::Executa(const QString& pasta) {
    if (!pasta.isEmpty() && Rotinasgerais::ExisteDiretorio(pasta)) MostraPasta(pasta);
    else AtualizaListas();
    return exec() == QDialog::Accepted;
}

TFrDlgDirSintegra::TFrDlgDirSintegra(QWidget* parent) : TFrDlgDiretorio(parent) {
    setObjectName(QStringLiteral("FrDlgDirSintegra"));
    setWindowTitle(QStringLiteral("Brevanton2 - pastas dos arquivos SINTEGRA"));
}

TFrDlgDiretorioImpEcf::TFrDlgDiretorioImpEcf(QWidget* parent) : TFrDlgDiretorio(parent) {
    setObjectName(QStringLiteral("FrDlgDiretorioImpEcf"));
    setWindowTitle(QStringLiteral("Brevanton2 - pasta dos arquivos ECF"));
}
