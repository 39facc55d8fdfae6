#pragma once

// The folder chooser of the NF-e XML import window: the drive box (on Linux
// the root and the home folder), the folder list, the file-type filter and
// the file list, "Mostra arquivos" / "Não Mostra", and "&Cria Pasta". The
// folder shown when OK is pressed is the answer.

#include "common/TFrDlgDiretorio.h"

#include <functional>

class TFrXmlDlgDiret2 : public TFrDlgDiretorio {
    Q_OBJECT
public:
    explicit TFrXmlDlgDiret2(QWidget* parent = nullptr);

    // Sets the filter and the folder, shows the dialog; true on OK.
    bool ExecuteComFiltro(const QString& filtro, const QString& pasta);
    // The same without touching the filter.
    bool Execute(const QString& pasta);
    QString Diretorio() const { return PastaMostrada(); }

    // An empty folder means the program folder; a missing folder is created;
    // the folder is then shown.
    void AtribuiDiretorio(const QString& pasta);
    // A filter in the form "description|mask|description|mask" (masks
    // separated by ';'); every pair becomes one choice of the type box.
    void AtribuiFiltro(const QString& filtro);

    void Button1Click();  // "Mostra arquivos": the file list follows folder and type
    void Button2Click();  // "Não Mostra": the file list is emptied and stays so
    // A double click on a file shows its name.
    void FileListBox1DblClick();

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The modal show: the dialog itself, or the current dialog service's
    // folder chooser when another service than the program's own is in
    // place. Replaceable (the dialog's folder and result are then the
    // replacement's to set).
    std::function<bool(TFrXmlDlgDiret2&)> MostraModal;
};

// The program's one instance, created on first use.
extern TFrXmlDlgDiret2* FrXmlDlgDiret2;
TFrXmlDlgDiret2& XmlDlgDiret2();
