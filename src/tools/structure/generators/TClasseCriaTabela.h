#pragma once

// The table-creation text: C++ source that recreates a set of desktop
// tables, empty and with their fields only, in a folder chosen at run time
// by the program that compiles it. One function CriaTabela_<file> per
// table file that exists, a global folder variable, AtribuiDiretorioPadrao
// and CriaTodasAsTabelas around them. The whole text is written while the
// object is made, into the caller's two lists (which the caller empties).

#include <QString>
#include <QStringList>

namespace pranchelo {

class TClasseCriaTabela {
public:
    // A listed file that does not exist is passed over without a word; a
    // file the table layer cannot read raises its error, with the texts as
    // far as they were written.
    TClasseCriaTabela(const QStringList& tabelas, QStringList& textoCpp, QStringList& textoH);

    // True once at least one table's function was written.
    bool ok = false;
    const QString NomeVariavelDiretorio = QStringLiteral("NomeDb");

private:
    void CriaTextoTabela(int indice);

    const QStringList& Tabelas;
    QStringList& TextoCpp;
    QStringList& TextoH;
    QStringList Corpo;
};

// "CriaTabela_" and the file name with every character that is not an ASCII
// letter, digit or underscore made an underscore.
QString NomeFuncaoCriaTabela(const QString& arquivo);

}  // namespace pranchelo
