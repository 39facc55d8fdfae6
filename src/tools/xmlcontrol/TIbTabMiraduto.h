#pragma once

// The schema of Miraduto's control database MIRADUTO.FDB: ten tables, two
// value domains and the key generators and procedures of the three register
// tables, all as definitions, and the builder that opens the file, creates it
// when it is missing and adds the tables an existing file lacks.
//
// The file is created only when it is verifiably missing; it is built under a
// temporary name and takes its own name when whole. Any other failure to open
// (a damaged file, a refused login, an unreachable server) is raised naming
// the database, and the file is never touched. Each table added to an
// existing file is one unit, committed as it is made.

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TIbTabBase.h"
#include "db/schema/TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace miraduto {

class TIbTabMiraduto : public TIbTabBase {
public:
    TIbTabMiraduto();
    ~TIbTabMiraduto() override;

    // The folder of the file; the program folder's "Dados" when none was
    // set. Created on this machine when missing.
    QString DiretorioBancoDeDados();
    // "MIRADUTO.FDB" when none was set.
    QString NomeArquivoBancoDeDados();
    // Folder and file joined; an existing file is found whatever the letter
    // case of its name.
    QString NomeBancoDeDadosSemHost();
    // The connection name: the path, with "host:" in front for a server.
    QString NomeBancoDeDados();

    // Opens the file (creating it when missing, with the message "banco de
    // dados <name> criado") and creates every expected table it lacks.
    // Raises "Objeto db está nulo" / "Objeto tr está nulo" before touching
    // anything when the connection or transaction was not given.
    void AbreBancoDeDados();
    // Creates the file the connection name gives and leaves it open with the
    // transaction running.
    void CriaBancoDeDados();
    // The two domains.
    void InicializaBancoDeDados();
    // The domains, then every table, on a new file.
    void CriaTabelas();
    // Creates, in list order, every expected table missing from the open
    // file. Always true.
    bool VerificaTabelas();
    // Domains are made with a new file only.
    void VerificaDomains() {}

    // Creates table ix of TabEsperadas, with its key and, for the registers,
    // its key generator and procedure, as one committed unit.
    void CriaTabela(int ix);
    void CriaTabelaA1_CHAVESXML_1(int ix) { CriaTabela(ix); }
    void CriaTabelaA2_CHAVESXML_2(int ix) { CriaTabela(ix); }
    void CriaTabelaA3_TEXTOXML(int ix) { CriaTabela(ix); }
    void CriaTabelaA4_TOT_CHAVES_SEFAZ(int ix) { CriaTabela(ix); }
    void CriaTabelaA01_EMPRESA(int ix) { CriaTabela(ix); }
    void CriaTabelaA02_ESTAB(int ix) { CriaTabela(ix); }
    void CriaTabelaA03_PERIODO(int ix) { CriaTabela(ix); }
    void CriaTabelaA101_TIPOS_XMLS(int ix) { CriaTabela(ix); }
    void CriaTabelaA131_PLAN_SEFAZ_ENT(int ix) { CriaTabela(ix); }
    void CriaTabelaA135_PLAN_SEFAZ_SAI(int ix) { CriaTabela(ix); }

    // The expected tables in creation order; index k is table k.
    QStringList TabEsperadas;
    // The tables found by the last VerificaTabelas.
    QStringList TabEncontradas;

    // The definitions of the ten tables, in the order of TabEsperadas.
    static const std::vector<schema::TableDef>& Definicoes();
    static const std::vector<schema::DomainDef>& Domains();

private:
    fb::ConnectParams Parametros(const QString& nome) const;
    void ConstroiBancoNovo(const QString& arquivo);
};

// The program's one control-database schema builder.
extern TIbTabMiraduto* IbTabMiraduto;

}  // namespace miraduto
