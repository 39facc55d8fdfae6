#pragma once

// The folder dialog: drives, the folders of the folder shown, a file-type
// filter with the files of that folder, and the creation of a new folder
// inside it. The folder shown is the answer.

#include <QDialog>
#include <QDir>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFrDlgDiretorio : public QDialog {
    Q_OBJECT
public:
    explicit TFrDlgDiretorio(QWidget* parent = nullptr);

    // "&Cria Pasta": creates the folder named in EdNovaPasta, one level,
    // inside the folder shown when the name has no path.
    void BtCriaPastaClick();

    // Shows a folder: its subfolders in DirectoryListBox1, its files of the
    // chosen type in FileListBox1.
    void MostraPasta(const QString& pasta);
    // The folder shown (full path).
    QString PastaMostrada() const { return pasta_; }

    QComboBox* DriveComboBox1 = nullptr;
    QLabel* LabelPasta = nullptr;
    QListWidget* DirectoryListBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QLineEdit* EdNovaPasta = nullptr;
    QPushButton* BtCriaPasta = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // "Cancela"

protected:
    // Shows the folder given when it exists (otherwise the one shown last)
    // and the window modally; true when closed with OK.
    bool Executa(const QString& pasta);
    // Refills the folder list and, while files are shown, the file list.
    void AtualizaListas();
    // While false the file list stays empty, whatever folder or type is
    // chosen.
    bool mostraArquivos_ = true;
    // The kinds of entries the file list shows.
    QDir::Filters tiposArquivos_ = QDir::Files | QDir::Hidden | QDir::System;

private:
    QString pasta_;
};

// The folder dialog of the SINTEGRA import.
class TFrDlgDirSintegra : public TFrDlgDiretorio {
    Q_OBJECT
public:
    explicit TFrDlgDirSintegra(QWidget* parent = nullptr);
    bool Execute(const QString& pasta) { return Executa(pasta); }
    QString Diretorio() const { return PastaMostrada(); }
};

// The folder dialog of the ECF memory-dump import.
class TFrDlgDiretorioImpEcf : public TFrDlgDiretorio {
    Q_OBJECT
public:
    explicit TFrDlgDiretorioImpEcf(QWidget* parent = nullptr);
    bool Execute(const QString& pasta) { return Executa(pasta); }
    QString Diretorio() const { return PastaMostrada(); }
};

// The program's instances, created at start-up.
extern TFrDlgDirSintegra* FrDlgDirSintegra;
extern TFrDlgDiretorioImpEcf* FrDlgDiretorioImpEcf;
extern TFrDlgDiretorio* FrDlgDiretorio;
