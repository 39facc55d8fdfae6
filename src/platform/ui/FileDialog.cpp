#include "ui/FileDialog.h"

#include "ui/Dialogs.h"

#include <QFileInfo>

namespace ui {

bool FileDialog::Execute() {
    const QFileInfo sugerido(FileName);
    const QString pasta = InitialDir.isEmpty() && !FileName.isEmpty() ? sugerido.path() : InitialDir;
    const QString escolhido = mode_ == Mode::Open
                                  ? dialogs().OpenFile(Title, pasta, Filter)
                                  : dialogs().SaveFile(Title, pasta, sugerido.fileName(), Filter, DefaultExt);
    if (escolhido.isEmpty()) return false;
    FileName = escolhido;
    return true;
}

}  // namespace ui
