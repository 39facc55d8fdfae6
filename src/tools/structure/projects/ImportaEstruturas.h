#pragma once

// "Acrescentar Tabela" of the project register: the structure of chosen
// Paradox or dBase files, of tables of a Firebird database or of an Access
// database comes into the current database of the register as table rows
// with their field and secondary-index rows.

#include "desktop/Definitions.h"
#include "tools/structure/projects/ConjuntosProjeto.h"

#include <QString>

#include <functional>
#include <vector>

namespace pranchelo {

class TFrDlgInterbase;
class TFrDlgMsaccess;
class TFrDlgTipoDb;

// One table as its source describes it: its name, fields and indexes (the
// first index counts as the primary key).
struct EstruturaImportada {
    QString nome;
    std::vector<desktop::DefCampo> campos;
    std::vector<desktop::DefIndice> indices;
    int chave = 0;        // the index the key comes from, -1 for none; the others are secondary
    QString notaIndices;  // the index files of the table that were not read
};

class ImportaEstruturas {
public:
    explicit ImportaEstruturas(ConjuntosProjeto& c) : c_(c) {}

    // Asks for the kind of the source and imports from it: 0 and 1 files,
    // 2 a Firebird database, 3 an Access database, any other "Tipo ainda
    // não implementado"; a cancelled choice does nothing.
    void AcrescentaTabela(TFrDlgTipoDb& tipos, TFrDlgInterbase* interbase, TFrDlgMsaccess* access);
    void AcrescentaTabelasParadoxDbase();
    void AcrescentaTabelasInterbase(TFrDlgInterbase& dialogo);
    void AcrescentaTabelasMsaccess(TFrDlgMsaccess& dialogo);

    // Each source, read (into the structure, its name first) and written in
    // order. A table is read whole before
    // any row of it is written, and its rows are one unit: when reading or
    // writing fails, what was written for it goes again and the message
    // names it; the tables before it stay and those after it are not read.
    // False when one failed.
    bool Acrescenta(int quantas, const std::function<void(int, EstruturaImportada&)>& le);

    // Where the file dialog starts; the program folder until a file is
    // chosen.
    QString PastaArquivos;

private:
    // Without a current database there is nowhere to put a table.
    bool temBanco() const;
    void grava(const EstruturaImportada& e);
    ConjuntosProjeto& c_;
};

}  // namespace pranchelo
