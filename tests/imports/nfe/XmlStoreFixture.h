#pragma once

// A store for one test: a program folder of its own (so the store's settings
// file and tmp folder are the test's), an audit-like database file in a
// temporary folder, VarDbImpXML2 pointed at it, and a store module whose
// error window and message boxes are recorded.

#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/ScriptedDialogs.h"

#include "TestSupport.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <ostream>

std::ostream& operator<<(std::ostream& os, const QString& s);
std::ostream& operator<<(std::ostream& os, const QStringList& l);
void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QStringList& l, std::ostream* os);

namespace ui {
class DBGrid;
}

namespace xmlteste {

// An empty database file; with PARAMETROS (GRUPO, NOME, VALOR) as an audit
// file has it when comParametros.
void CriaArquivo(const QString& caminho, bool comParametros = true);
// The store's tables added by the schema builder alone (no adaptation).
void ConstroiTabelas(const QString& caminho);
// The rows of a grid, each as the named columns' texts joined by '|'; the
// grid's position is kept. A grid without an open query gives no rows.
QStringList LinhasDaGrade(ui::DBGrid* grade, std::initializer_list<const char*> campos);
// Runs a script (statements ending in ';') on a connection of its own.
void ExecutaScript(const QString& caminho, const QString& script);
// The rows of a query, each as its columns' texts joined by '|', on a
// connection of its own (to the file, or by the parameters given).
QStringList Linhas(const QString& caminho, const QString& sql);
QStringList Linhas(const fb::ConnectParams& parametros, const QString& sql);

class Armazem {
public:
    explicit Armazem(const QString& arquivo = QStringLiteral("AUD.GDB"), bool comParametros = true);
    ~Armazem();

    // Points VarDbImpXML2 at a file of the test's folder.
    void Localiza(const QString& arquivo);
    QString Caminho() const { return caminho_; }
    QString Caminho(const QString& arquivo) const { return pasta.file(arquivo); }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    std::unique_ptr<Tdmxmlfb2> xml;
    // What the XML error window was given.
    QList<QPair<QString, QStringList>> erros;
    // The texts of the message boxes shown.
    QStringList Mensagens() const;

private:
    QString caminho_;
};

}  // namespace xmlteste
