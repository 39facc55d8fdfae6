#pragma once

// What the workbench's tests share: a program folder of the test's own,
// scripted dialogs, the failure reports of the query frame recorded, and a
// connection of the test's own to a database file.

#include "TestSupport.h"
#include "fb/Database.h"
#include "ui/ScriptedDialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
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

// A root folder that a register field of 100 characters keeps whatever the
// length of the temporary folder's path: the folder's own name, the current
// folder set to the one above it for the life of the object.
class RaizCurta {
public:
    explicit RaizCurta(const QString& pasta)
        : anterior_(QDir::currentPath()), raiz_(QFileInfo(pasta).fileName()) {
        QDir::setCurrent(QFileInfo(pasta).absolutePath());
    }
    ~RaizCurta() { QDir::setCurrent(anterior_); }
    RaizCurta(const RaizCurta&) = delete;
    RaizCurta& operator=(const RaizCurta&) = delete;
    const QString& Raiz() const { return raiz_; }
    // A path under the root as the program builds it from the register.
    QString Caminho(const QString& resto) const { return raiz_ + QLatin1Char('/') + resto; }

private:
    QString anterior_;
    QString raiz_;
};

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
