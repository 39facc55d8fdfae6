#pragma once

// Miraduto's main window and connection module on a program folder of their
// own, with scripted dialogs, as the program makes them at start.

#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace miradutoteste {

// The messages shown with the given title (the standard error box is
// "Erro", the plain message box the application's name).
QStringList Mensagens(const ui::ScriptedDialogs& d, const QString& titulo);
QStringList Erros(const ui::ScriptedDialogs& d);

// The first column of every row of a statement run on a connection of its
// own, each row's columns joined by " | ".
QStringList Linhas(const QString& banco, const QString& sql);
// The header of the database file, read on a connection of its own.
testsupport::CabecalhoBanco CabecalhoDe(const QString& banco);
// Runs statements on a connection of its own, each committed.
void Executa(const QString& banco, const QStringList& comandos);
// The formats of the user relations, the user indices and the generators
// with their values: what a statement changing the layout changes.
QStringList Layout(const QString& banco);

QByteArray Le(const QString& caminho);
void Grava(const QString& caminho, const QByteArray& bytes);

class Programa {
public:
    // The settings file holds cfg before the window is made (none when empty).
    explicit Programa(const QByteArray& cfg = QByteArray());
    ~Programa();

    // The control database's path and the settings file's path.
    QString Banco() const;
    QString Cfg() const;

    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<miraduto::TIbTabMiraduto> ibTab;
    std::unique_ptr<miraduto::TFrInicialMiraduto> w;
    std::unique_ptr<miraduto::Tdmdb> db;
    // Each text the tool's message window was given, its lines after it.
    QList<QStringList> janelaMensagens;
    // The last of them, its text on top and then each line.
    QString UltimaJanelaMensagens() const;

private:
    TFrMensBrevanton2::Relator relatorAnterior_;
};

// The control database opened, its stored files' module made current, and the
// service set to the establishment cnpj from 2019 on, as the control window
// finds them after a selection.
void AbreControle(Programa& p, std::unique_ptr<miraduto::Tdmarquivos>& arquivos, const QString& cnpj);

}  // namespace miradutoteste
