/*
 * Reads the plain secondary indexes of a Firebird database from its system tables and shows them
 * as a numbered list. The query gives a row for each field of an index; the load loop folds the
 * rows of one index into one record, and the finished text goes to a message box. The query, the
 * records and the pointer to the current record stay in the object between calls. A fixed list of
 * table names is also built here at program start.
 */
#include "tools/structure/metadata/IndicesSecundarios.h"

#include "common/Rotinasgerais.h"
#include "ui/Dialogs.h"

namespace pranchelo {

using Rotinasgerais::Trim;

TIbTabelas IbTabelas;

TIbTabelas::TIbTabelas()
    : TabEsperadas{"AIDF",          "APU00_CATEG",  "APU01_LANC",   "APU02_SALDOS",   "CLIENTES",     "DOCTOSFISCAIS",
                   "ENT0_NOTAS",    "ENT10_ANTTPG", "ENT11_ISS",    "ENT1_ICMS",      "ENT2_IPI",     "ENT3_ANTP",
                   "ENT4_ANTT",     "ENT5_PARCEL",  "ENT6_FUNRURAL", "ENT7_PIS",      "ENT8_COFINS",  "ENT9_ANTPPG",
                   "FORNECEDORES",  "FUNRURAL",     "LOTES",        "NOTASCANCEL",    "PARAMETROS",   "SAI00_NOTAS",
                   "SAI01_ICMS",    "SAI02_IPI",    "SAI03_ANTP",   "SAI04_ANTT",     "SAI05_PARCEL", "SAI06_FUNRURAL",
                   "SAI07_PIS",     "SAI08_COFINS", "SAI09_ANTPPG", "SAI10_ANTTPG",   "SAI11_ISS"} {}

// An index that backs no constraint finds no partner in the join to RDB$RELATION_CONSTRAINTS, and
// the WHERE clause keeps just those rows, so RESTRICAO is null in the result.
void TIndicesSecundarios::CarregaIndicesSecundarios(fb::Database& db) {
    // The query is bound to one database and its default transaction, so it is reused for the same
    // database object and rebuilt for another.
    if (!qr || &qr->database() != &db) qr = std::make_unique<fb::Query>(db, &db.DefaultTransaction());
    qr->Close();
    // The fields of an index in key position order: the order makes the
    // index.
    qr->SQL() = QStringList{QStringLiteral("select A.RDB$RELATION_NAME tabela1,"), QStringLiteral("A.RDB$INDEX_NAME indice1,"),
                            QStringLiteral("C.RDB$FIELD_NAME campo1,"), QStringLiteral("B.RDB$INDEX_NAME RESTRICAO"),
                            QString(), QStringLiteral("from RDB$INDICES A"), QString(),
                            QStringLiteral("LEFT OUTER JOIN RDB$RELATION_CONSTRAINTS B"),
                            QStringLiteral("ON( B.RDB$INDEX_NAME = A.RDB$INDEX_NAME )"), QString(),
                            QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS C"),
                            QStringLiteral("ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )"), QString(),
                            QStringLiteral("WHERE B.RDB$INDEX_NAME IS NULL AND A.RDB$SYSTEM_FLAG <> 1"),
                            QStringLiteral("ORDER BY A.RDB$INDEX_NAME, C.RDB$FIELD_POSITION")};
    qr->Open();
    Lista.clear();
    // Atual pointed into the records just cleared. It stays null when the query returns no rows.
    Atual = nullptr;
    for (qr->First(); !qr->Eof(); qr->Next()) {
        const QString indice = Trim(qr->FieldByName(QStringLiteral("indice1")).AsString());
        const QString campo = Trim(qr->FieldByName(QStringLiteral("campo1")).AsString());
        // Rows (IDX1, A) and (IDX1, B) make one record: the first row creates it with Campos "A",
        // the second finds it and extends Campos to "A, B".
        Atual = LocalizaIndice(indice);
        if (Atual) {
            Atual->Campos += QStringLiteral(", ") + campo;
        } else {
            Lista.push_back({Trim(qr->FieldByName(QStringLiteral("tabela1")).AsString()), indice, campo});
            // Taken after push_back, because growth of the vector can move the records and leave
            // older addresses dangling.
            Atual = &Lista.back();
        }
    }
    ExibeIndices();
}

// The pointer refers to the stored record and holds until Lista is next changed.
TCmdIndiceSecundario* TIndicesSecundarios::LocalizaIndice(const QString& nome) {
    for (TCmdIndiceSecundario& r : Lista)
        if (r.NomeIndice == nome) return &r;
    return nullptr;
}

QString TIndicesSecundarios::TextoIndices() const {
    QString texto;
    int n = 0;
    // A first record reads "1| CLIENTES | IDX1 | A, B | " and a line break; an empty list gives an
    // empty text.
    for (const TCmdIndiceSecundario& r : Lista)
        texto += Rotinasgerais::Str(++n) + QStringLiteral("| ") + r.NomeTab + QStringLiteral(" | ") + r.NomeIndice +
                 QStringLiteral(" | ") + r.Campos + QStringLiteral(" | ") + QLatin1Char('\n');
    return texto;
}

void TIndicesSecundarios::ExibeIndices() const { ui::ShowMessage(TextoIndices()); }

}  // namespace pranchelo
