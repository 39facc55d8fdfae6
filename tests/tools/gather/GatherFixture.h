#pragma once

// A gatherer window on a program folder of its own, with scripted dialogs
// and its own folder picker, which a test answers through Responde.

#include "TestSupport.h"
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"
#include "ui/ScriptedDialogs.h"

#include <QDateTime>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace gathertest {

// A file with the given bytes; its last-write time set when one is given.
void Cria(const QString& caminho, const QByteArray& bytes = "x", const QDateTime& hora = QDateTime());
QByteArray Le(const QString& caminho);
QStringList Itens(const QListWidget* lista);
// The marks of a list: 'v' ticked, '-' unticked, '?' grayed.
QString Marcas(const QListWidget* lista);
// The filter of the file chooser shown last.
QString UltimoFiltro(const ui::ScriptedDialogs& d);
// A path in the native form under a folder.
QString Em(const QString& pasta, const QString& nome);

class Janela {
public:
    Janela();
    // Runs f on the picker as soon as it is shown; f closes it.
    void Responde(std::function<void(sorvanela::TFrDlgDiretorioAqui&)> f);
    // The picker closes with OK at a folder, or with its cancel button.
    void RespondeOk(const QString& pasta);
    void RespondeCancela();
    // The folder the picker showed when it opened last.
    QString pastaAoAbrir;

    testsupport::ProgramFolder programa;
    testsupport::TempFolder dados;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<sorvanela::TFrDlgDiretorioAqui> picker;
    std::unique_ptr<sorvanela::TFrInicial> w;
};

}  // namespace gathertest
