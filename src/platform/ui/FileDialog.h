#pragma once

// A file chooser a module keeps and lends to windows, as a component with
// properties: the window sets the title, folder, filter and name, runs it
// through the dialog service and reads the chosen name back. What was set
// stays with the chooser from one use to the next. A save chooser asks
// before replacing a file; both are resizable (the dialog service's own).

#include <QString>

namespace ui {

class FileDialog {
public:
    enum class Mode { Open, Save };

    explicit FileDialog(Mode mode) : mode_(mode) {}

    QString Title;
    QString InitialDir;  // empty: the folder of FileName
    QString Filter;      // Qt form: "Arquivos texto (*.txt);;Todos (*.*)"
    QString FileName;    // suggested before Execute, chosen after it
    QString DefaultExt;  // "txt": added to a name typed without an extension

    Mode mode() const { return mode_; }
    // Shows the chooser; true, with FileName set to the chosen path, when the
    // user chose a file; false, with FileName unchanged, when cancelled.
    bool Execute();

private:
    Mode mode_;
};

}  // namespace ui
