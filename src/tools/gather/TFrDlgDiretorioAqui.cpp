#include "tools/gather/TFrDlgDiretorioAqui.h"

#include "common/Rotinasgerais.h"
#include "text/ItensNaJanela.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QStorageInfo>

namespace sorvanela {

TFrDlgDiretorioAqui* FrDlgDiretorioAqui = nullptr;

TFrDlgDiretorioAqui::TFrDlgDiretorioAqui(QWidget* parent) : TFrDlgDiretorio(parent) {
    setObjectName(QStringLiteral("FrDlgDiretorioAqui"));
    setWindowTitle(QStringLiteral("Sorvanela - escolha da pasta"));

    // Every root the machine offers: the drives, and on Linux the mounted
    // volumes beside the file-system root.
    QStringList unidades;
    for (const QFileInfo& d : QDir::drives()) unidades << QDir::toNativeSeparators(d.absoluteFilePath());
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) unidades << QDir::toNativeSeparators(v.rootPath());
    unidades.removeDuplicates();
    DriveComboBox1->clear();
    DriveComboBox1->addItems(text::ItensParaJanela(unidades));

    // Executables until the user chooses a filter: then the one chosen.
    tiposArquivos_ = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    FilterComboBox1->blockSignals(true);
    FilterComboBox1->clear();
    FilterComboBox1->addItem(QStringLiteral("Executáveis"), QStringLiteral("*.exe;*.dll"));
    FilterComboBox1->addItem(QStringLiteral("All files (*.*)"), QStringLiteral("*"));
    FilterComboBox1->blockSignals(false);
    connect(FilterComboBox1, &QComboBox::activated, this, [this](int) {
        FilterComboBox1->setItemData(0, QStringLiteral("*.exe"));
        AtualizaListas();
    });
    // Room for file names beside the folder list.
    FileListBox1->setMinimumWidth(220);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    AtualizaListas();
}

QString TFrDlgDiretorioAqui::Diretorio() const { return QDir::toNativeSeparators(PastaMostrada()); }

bool TFrDlgDiretorioAqui::PosicionaEm(const QString& pasta) {
    if (QFileInfo(pasta).exists() && !QFileInfo(pasta).isDir()) {
        ui::ShowMessage(pasta + QStringLiteral(" não é uma pasta"));
        return false;
    }
    MostraPasta(pasta);
    return true;
}

bool TFrDlgDiretorioAqui::VaiParaInicio(const QString& pasta) {
    if (pasta.isEmpty() || !Rotinasgerais::ExisteDiretorio(pasta)) return true;  // stays where it was
    return PosicionaEm(pasta);
}

bool TFrDlgDiretorioAqui::Execute(const QString& pasta) {
    if (!VaiParaInicio(pasta)) return false;
    return Mostra();
}

bool TFrDlgDiretorioAqui::Mostra() {
    AtualizaListas();
    return exec() == QDialog::Accepted;
}

QString TFrDlgDiretorioAqui::EscolheArquivo(const QString& pasta) {
    return Execute(pasta) ? ArquivoEscolhido : QString();
}

void TFrDlgDiretorioAqui::FileListBox1DblClick() {
    QListWidgetItem* item = FileListBox1->currentItem();
    if (!item) return;
    QString pasta = Diretorio();
    if (!pasta.endsWith(QDir::separator())) pasta += QDir::separator();
    ArquivoEscolhido = pasta + item->text();
    accept();
}

}  // namespace sorvanela
