#pragma once

// What the workbench's tests share: a program folder of the test's own,
// scripted dialogs, the failure reports of the query frame recorded, and a
// connection of the test's own to a database file.

#include "TestSupport.h"
#include "fb/Database.h"
#include "ui/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace pranchelotest {

QByteArray Le(const QString& caminho);
void Grava(const QString& caminho, const QByteArray& bytes);
// A connection of the test's own to a local file (SYSDBA, the embedded
// engine checks no password).
std::unique_ptr<fb::Database> Conecta(const QString& caminho);
// A new empty database file.
void CriaBanco(const QString& caminho);

// A report sent to the program's message window.
struct Relato {
    QString mensagem;
    QStringList linhas;
};

class Ambiente {
public:
    Ambiente();
    ~Ambiente();
    // Where the tool database lies in this program folder.
    QString CaminhoFerramenta() const;

    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::vector<Relato> relatos;
};

// Brings forward, page control by page control, every page that holds the
// control, as a user does to reach it.
void MostraPaginasAte(QWidget* controle);

}  // namespace pranchelotest
