/*
 * Opens the audit database on a borrowed connection and brings its SINTEGRA tables up to the
 * expected schema. AbreBancoDeDados resolves the path, reconnects, makes sure a transaction runs
 * and calls VerificaTabelas, which checks domains, creates missing tables and finally widens old
 * rate columns. All steps share db and tr, and the widening commits and restarts tr, so work a
 * caller left pending in it is committed too.
 */
#include "imports/sintegra/TIbTabGeraSinte.h"

#include "common/Rotinasgerais.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/sintegra/SintegraTabelas.h"
#include "common/Geralbrevanton_4.h"
#include "common/TVarDb.h"

TIbTabGeraSinte::TIbTabGeraSinte() : TabEsperadas(sintegraschema::NomesTabelas()) { pass = SenhaAdministradorDb(); }

TIbTabGeraSinte::~TIbTabGeraSinte() = default;

// The getter also stores its default in DirDb, so the first call fixes the folder for later ones.
// The existence check is repeated on each call.
QString TIbTabGeraSinte::DiretorioBancoDeDados() {
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) Rotinasgerais::CriaDiretorio(DirDb);
    return DirDb;
}

QString TIbTabGeraSinte::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("TMP_SINTEGRA.GDB");
    return NomeTabDb;
}

QString TIbTabGeraSinte::NomeBancoDeDadosSemHost() {
    return LocalizaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabGeraSinte::NomeBancoDeDados() {
    return ComHost(NomeBancoDeDadosSemHost());
}

fb::ConnectParams TIbTabGeraSinte::Parametros(const QString& nome) {
    return ParametrosDoArquivo(nome);
}

void TIbTabGeraSinte::VerificaDomains() { TIbTabBase::VerificaDomains(sintegraschema::DomainsVerifica()); }

// The table is chosen by position in Tabelas(), not by the name in TabEsperadas, so both lists
// must keep the same order. With 44 entries, 0 to 43 pass and -1 or 44 raises the error.
void TIbTabGeraSinte::CriaTabela(int k) {
    const auto& defs = sintegraschema::Tabelas();
    if (k < 0 || k >= TabEsperadas.size() || size_t(k) >= defs.size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabGeraSinte::CriaTabela: índice fora da lista: %1").arg(k));
    schema::SchemaBuilder(*db, *tr).CreateTable(defs[size_t(k)]);
}

void TIbTabGeraSinte::AlargaColuna(const QString& tabela, const QString& coluna, const QString& tipo) {
    // The engine refuses INTEGER -> NUMERIC(8,4) in place (the new type holds
    // fewer whole digits), so the values go through a column of the new type
    // that then takes the old one's name and place; one unit, all or nothing.
    const QString novo = QStringLiteral("NOVO_") + coluna;
    // Positions are read from 0 but the POSITION clause counts from 1, so a column at 5 gives
    // POSITION 6. The caller passes only columns it has just found, so 0 does not survive the
    // loop.
    int posicao = 0;
    for (const fb::ColumnInfo& c : fb::catalog::Columns(*db, tabela))
        if (c.name.compare(coluna, Qt::CaseInsensitive) == 0) posicao = c.position + 1;
    if (fb::catalog::ColumnExists(*db, tabela, novo)) {
        // A widening cut short before its commit left nothing; one that
        // left the helper column is taken up again.
        db->ExecuteImmediate(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, novo), tr);
        tr->Commit();
        tr->StartTransaction();
    }
    // Precedes the ALTERs because Firebird can refuse to change a table that prepared statements
    // still use.
    db->ReleaseIdleStatements();
    db->ExecuteImmediate(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, novo, tipo), tr);
    // The new column must be committed before the UPDATE can fill it. If the later unit fails,
    // this empty column therefore remains, and the check above drops it on the next run.
    tr->Commit();
    tr->StartTransaction();
    try {
        // The values are copied before the old column is dropped, and the drop must precede the
        // rename because two columns cannot share a name.
        db->ExecuteImmediate(QStringLiteral("UPDATE %1 SET %2 = %3").arg(tabela, novo, coluna), tr);
        db->ExecuteImmediate(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, coluna), tr);
        db->ExecuteImmediate(QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(tabela, novo, coluna), tr);
        db->ExecuteImmediate(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3").arg(tabela, coluna).arg(posicao), tr);
        tr->Commit();
    } catch (...) {
        // A failing rollback is swallowed so that the error which caused it is the one rethrown.
        try {
            tr->Rollback();
        } catch (...) {
        }
        // The caller expects tr to be running after success and after failure alike.
        tr->StartTransaction();
        throw;
    }
    tr->StartTransaction();
}

void TIbTabGeraSinte::AlargaColunasTipo75() {
    for (const QString& tabela : {QStringLiteral("TIPO75"), QStringLiteral("TIPOTMP_75")}) {
        if (!fb::catalog::TableExists(*db, tabela)) continue;
        const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(*db, tabela);
        for (const sintegraschema::ColunaAlargada& a : sintegraschema::ColunasAlargadas75()) {
            for (const fb::ColumnInfo& c : colunas) {
                if (c.name.compare(QLatin1String(a.coluna), Qt::CaseInsensitive) != 0) continue;
                // NUMERIC columns may be stored as integers with a nonzero scale, NUMERIC(6,2)
                // having -2. Testing the scale keeps a column that is already decimal from being
                // converted again, so repeated openings do nothing here.
                if (c.typeName == QLatin1String("INTEGER") && c.scale == 0)
                    AlargaColuna(tabela, QString::fromLatin1(a.coluna), QString::fromLatin1(a.tipo));
            }
        }
    }
}

bool TIbTabGeraSinte::VerificaTabelas() {
    VerificaDomains();
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&sintegraschema::Tabelas()}, TabEsperadas[k]); });
    AlargaColunasTipo75();
    return true;
}

void TIbTabGeraSinte::AbreBancoDeDados() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    // Statements are closed before their connection, and the parameters are changed only while it
    // is closed.
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();
    const QString nome = NomeBancoDeDados();
    db->setParams(Parametros(nome));
    try {
        db->Open();
    } catch (const fb::Error& e) {
        // Only a missing file gets the readable message; other errors go on unchanged.
        if (fb::Database::FileMissing(nome, &e))
            throw fb::Error(QStringLiteral("banco de dados ") + nome + QStringLiteral(" não encontrado"));
        throw;
    }
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

TIbTabGeraSinte& IbTabGeraSinte() {
    static TIbTabGeraSinte instancia;
    return instancia;
}
