/*
 * Extends the base folder dialog with two buttons that switch its file list on and off, and with
 * calls that preset the folder and the type filter before it is shown. Both execute calls settle
 * the folder first and then wait in MostraModal, a replaceable function. After a true result the
 * caller reads the chosen folder from Diretorio().
 */
#include "imports/nfe/TFrXmlDlgDiret2.h"

#include "common/Rotinasgerais.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

TFrXmlDlgDiret2* FrXmlDlgDiret2 = nullptr;

TFrXmlDlgDiret2& XmlDlgDiret2() {
    // Created without a parent, so no Qt parent deletes it.
    if (!FrXmlDlgDiret2) FrXmlDlgDiret2 = new TFrXmlDlgDiret2;
    return *FrXmlDlgDiret2;
}

TFrXmlDlgDiret2::TFrXmlDlgDiret2(QWidget* parent) : TFrDlgDiretorio(parent) {
    setObjectName(QStringLiteral("FrXmlDlgDiret2"));
    setWindowTitle(QStringLiteral("Brevanton2 - pasta dos arquivos XML"));
#ifndef Q_OS_WIN
    DriveComboBox1->clear();
    DriveComboBox1->addItem(text::TextoParaJanela(QDir::rootPath()));
    DriveComboBox1->addItem(text::TextoParaJanela(QDir::toNativeSeparators(QDir::homePath())));
#endif
    Button1 = new QPushButton(QStringLiteral("Mostra arquivos"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Qt makes push buttons in a dialog auto-default; turned off here so that Enter does not
    // switch the file list.
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("Não Mostra"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    if (auto* grade = qobject_cast<QGridLayout*>(layout())) {
        grade->addWidget(Button1, 6, 2);
        grade->addWidget(Button2, 6, 3);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    MostraModal = [](TFrXmlDlgDiret2& d) {
        // Under any dialog service other than the program's own (a test's
        // script) the folder is asked through that service, so that no
        // chooser waits for a user.
        if (!dynamic_cast<ui::QtDialogs*>(&ui::dialogs())) {
            // An empty answer counts as a cancel and leaves the folder shown as it was.
            const QString pasta = ui::dialogs().ChooseFolder(d.windowTitle(), d.Diretorio());
            if (pasta.isEmpty()) return false;
            d.MostraPasta(pasta);
            return true;
        }
        return d.exec() == QDialog::Accepted;
    };
}

void TFrXmlDlgDiret2::AtribuiDiretorio(const QString& pasta) {
    QString p = pasta.isEmpty() ? Rotinasgerais::DiretorioAplicacao() : pasta;
    if (!Rotinasgerais::ExisteDiretorio(p)) Rotinasgerais::CriaDiretorio(p);
    MostraPasta(p);
}

void TFrXmlDlgDiret2::AtribuiFiltro(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    // Clearing and refilling change the current index; with signals blocked no handler sees a
    // half-filled box, and the lists are refreshed once at the end.
    FilterComboBox1->blockSignals(true);
    FilterComboBox1->clear();
    for (int i = 0; i + 1 < partes.size(); i += 2)
        FilterComboBox1->addItem(text::TextoParaJanela(partes[i]), partes[i + 1]);
    FilterComboBox1->blockSignals(false);
    AtualizaListas();
}

bool TFrXmlDlgDiret2::ExecuteComFiltro(const QString& filtro, const QString& pasta) {
    AtribuiDiretorio(pasta);
    AtribuiFiltro(filtro);
    return MostraModal(*this);
}

bool TFrXmlDlgDiret2::Execute(const QString& pasta) {
    AtribuiDiretorio(pasta);
    return MostraModal(*this);
}

void TFrXmlDlgDiret2::Button1Click() {
    mostraArquivos_ = true;
    AtualizaListas();
}

void TFrXmlDlgDiret2::Button2Click() {
    mostraArquivos_ = false;
    AtualizaListas();
}

void TFrXmlDlgDiret2::FileListBox1DblClick() {
    // The list may have no current item.
    if (QListWidgetItem* item = FileListBox1->currentItem()) ui::dialogs().Message(item->text());
}
