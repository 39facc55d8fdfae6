#pragma once

// The gatherer's folder picker: the shared folder dialog with the drives
// (on Linux the root and every mounted volume), the executables' filters,
// a file list that shows every kind of entry, and the double click that
// picks a file. One instance serves the whole run and keeps its folder, its
// filter and the file picked last from one use to the next.

#include "common/TFrDlgDiretorio.h"

namespace sorvanela {

class TFrDlgDiretorioAqui : public TFrDlgDiretorio {
    Q_OBJECT
public:
    explicit TFrDlgDiretorioAqui(QWidget* parent = nullptr);

    // Moves to the folder when it is given and exists, shows the window;
    // true when it closed with OK. A path naming a file is refused with a
    // message and the window is not shown.
    bool Execute(const QString& pasta);
    // Shows the window at the folder it stands on; true on OK.
    bool Mostra();
    // As Execute; on OK the file picked last (ArquivoEscolhido), otherwise "".
    QString EscolheArquivo(const QString& pasta);
    // The folder shown, native separators, no trailing one but at a root.
    QString Diretorio() const;
    // Moves the folder list to an existing folder (a caller's start folder);
    // a path that names a file is refused with "<path> não é uma pasta".
    bool PosicionaEm(const QString& pasta);

    // Full path of the entry double-clicked last in the file list.
    QString ArquivoEscolhido;

    // The double click in the file list: picks the selected entry and
    // closes with OK.
    void FileListBox1DblClick();

private:
    // Moves to a given, existing start folder; false (after the message)
    // for a file.
    bool VaiParaInicio(const QString& pasta);
};

extern TFrDlgDiretorioAqui* FrDlgDiretorioAqui;

}  // namespace sorvanela
