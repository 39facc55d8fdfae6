/*
 * Builds the SELECT texts that read table fields, keys and indexes from Firebird's system tables.
 * The builders empty the caller's list, append the clauses in order and return the same list, so a
 * call can be used directly as an expression. The primary-key and secondary-index queries share
 * one helper, which joins index segments to their index and to the constraint it backs. Foreign
 * keys take several steps: one query lists the key indexes with the index each refers to, and the
 * two single-index queries can then look up either name.
 */
#include "tools/structure/metadata/MontaSqlMetadados.h"

#include "tools/structure/metadata/RotinasChaves.h"

namespace pranchelo {

namespace {

// The segment query shared by the primary-key and the secondary-index texts:
// its first columns and its condition on the constraint differ.
QStringList& Segmentos(QStringList& sql, const QString& tabela, const QStringList& primeiras, const char* condicao) {
    // The list is emptied before the name is read, so tabela must not refer to a string held in
    // sql itself. The same holds for the other builders.
    sql.clear();
    // The entries of primeiras must end in a comma, since more columns follow them.
    // RDB$FIELD_POSITION can stand without a prefix in ORDER BY because only the segment table has
    // that column.
    sql << QStringLiteral("select ") << primeiras
        << QStringList{QStringLiteral("C.RDB$CONSTRAINT_TYPE,"), QStringLiteral("B.RDB$FOREIGN_KEY,"),
                       QStringLiteral("B.RDB$INDEX_ID,"), QStringLiteral("B.RDB$SEGMENT_COUNT,"),
                       QStringLiteral("B.RDB$UNIQUE_FLAG,"), QStringLiteral("B.RDB$SYSTEM_FLAG"),
                       QStringLiteral("from RDB$INDEX_SEGMENTS A"), QStringLiteral("LEFT OUTER JOIN RDB$INDICES B"),
                       QStringLiteral("ON( B.RDB$INDEX_NAME = A.RDB$INDEX_NAME )"),
                       QStringLiteral("LEFT OUTER JOIN RDB$RELATION_CONSTRAINTS C"),
                       QStringLiteral("ON( C.RDB$INDEX_NAME = B.RDB$INDEX_NAME )")}
        << QStringLiteral("WHERE B.RDB$RELATION_NAME = '") + NomeLiteral(tabela) + QLatin1Char('\'')
        << QLatin1String(condicao) << QStringLiteral("ORDER BY B.RDB$INDEX_NAME, RDB$FIELD_POSITION");
    return sql;
}

}  // namespace

// Only this builder turns the table name to upper case; the others compare it as given. A call
// with "clientes" and an empty ordem ends in A.RDB$RELATION_NAME = 'CLIENTES' and ORDER BY
// A.RDB$FIELD_POSITION.
QStringList& MontaSqlCamposTabela(QStringList& sql, const QString& tabela, const QString& ordem) {
    sql.clear();
    // RDB$TYPES holds the codes of many system columns, so both joins to it also fix
    // RDB$FIELD_NAME; by the code alone a field would come back several times. The alias
    // SUB_TYPE_NAME separates the two type names and is the name TInfCampoIb::CarregaDados reads.
    // A given ordem is SQL text, a column list that may use the prefixes A to D.
    sql << QStringLiteral("SELECT ") << QStringLiteral("A.RDB$RELATION_NAME,") << QStringLiteral("A.RDB$FIELD_NAME,")
        << QStringLiteral("A.RDB$FIELD_SOURCE,") << QStringLiteral("C.RDB$TYPE_NAME,")
        << QStringLiteral("D.RDB$TYPE_NAME SUB_TYPE_NAME,") << QStringLiteral("A.RDB$FIELD_POSITION,")
        << QStringLiteral("A.RDB$FIELD_ID,") << QStringLiteral("B.RDB$FIELD_TYPE,")
        << QStringLiteral("B.RDB$FIELD_SUB_TYPE,") << QStringLiteral("B.RDB$FIELD_LENGTH,")
        << QStringLiteral("B.RDB$FIELD_PRECISION,") << QStringLiteral("B.RDB$FIELD_SCALE,")
        << QStringLiteral("B.RDB$CHARACTER_LENGTH,") << QStringLiteral("B.RDB$CHARACTER_SET_ID,")
        << QStringLiteral("A.RDB$NULL_FLAG") << QStringLiteral("FROM RDB$RELATION_FIELDS A")
        << QStringLiteral("LEFT OUTER JOIN RDB$FIELDS B") << QStringLiteral("ON( B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE )")
        << QStringLiteral("LEFT OUTER JOIN RDB$TYPES C")
        << QStringLiteral("ON ( C.RDB$TYPE = B.RDB$FIELD_TYPE AND C.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' )")
        << QStringLiteral("LEFT OUTER JOIN RDB$TYPES D")
        << QStringLiteral("ON ( D.RDB$TYPE = B.RDB$FIELD_SUB_TYPE AND D.RDB$FIELD_NAME = 'RDB$FIELD_SUB_TYPE' )")
        << QStringLiteral("WHERE A.RDB$RELATION_NAME = '") + NomeLiteral(tabela.toUpper()) + QLatin1Char('\'')
        << (ordem.isEmpty() ? QStringLiteral("ORDER BY A.RDB$FIELD_POSITION") : QStringLiteral("ORDER BY ") + ordem);
    return sql;
}

// The condition on C drops indexes without a constraint, although the join is an outer one. A key
// over two fields gives two rows.
QStringList& MontaSqlSegmentosIndice(QStringList& sql, const QString& tabela) {
    return Segmentos(sql, tabela,
                     {QStringLiteral("B.RDB$RELATION_NAME,"), QStringLiteral("A.RDB$FIELD_NAME,"),
                      QStringLiteral("A.RDB$FIELD_POSITION,"), QStringLiteral("B.RDB$INDEX_NAME,")},
                     "and C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
}

// The outer join leaves the constraint type null for an index that backs no constraint, so IS NULL
// leaves out primary, unique and foreign-key indexes.
QStringList& MontaSqlIndicesTabela(QStringList& sql, const QString& tabela) {
    return Segmentos(sql, tabela,
                     {QStringLiteral("B.RDB$INDEX_NAME NOME_INDICE,"), QStringLiteral("B.RDB$RELATION_NAME,"),
                      QStringLiteral("A.RDB$FIELD_NAME CAMPO_INDICE,"), QStringLiteral("A.RDB$FIELD_POSITION,")},
                     "AND C.RDB$CONSTRAINT_TYPE IS NULL");
}

QStringList& MontaSqlChavesEstrangTabela(QStringList& sql, const QString& tabela) {
    sql.clear();
    // RDB$FOREIGN_KEY holds the name of the index referred to, and is null for an index that is no
    // foreign key. MontaSqlIndice on that name gives the table referred to, MontaSqlCamposIndice
    // its fields.
    sql << QStringLiteral("select") << QStringLiteral("RDB$INDEX_NAME,") << QStringLiteral("RDB$RELATION_NAME,")
        << QStringLiteral("RDB$INDEX_ID,") << QStringLiteral("RDB$FOREIGN_KEY") << QStringLiteral("FROM RDB$INDICES")
        << QStringLiteral("WHERE RDB$RELATION_NAME = '") + NomeLiteral(tabela) + QLatin1Char('\'')
        << QStringLiteral("AND RDB$FOREIGN_KEY IS NOT NULL") << QStringLiteral("ORDER BY RDB$INDEX_ID");
    return sql;
}

QStringList& MontaSqlCamposIndice(QStringList& sql, const QString& indice) {
    sql.clear();
    // Works for both sides of a foreign key; position order lets the fields of the two indexes be
    // paired one to one.
    sql << QStringLiteral("select") << QStringLiteral("RDB$INDEX_NAME,") << QStringLiteral("RDB$FIELD_NAME,")
        << QStringLiteral("RDB$FIELD_POSITION") << QStringLiteral("FROM RDB$INDEX_SEGMENTS A")
        << QStringLiteral("WHERE RDB$INDEX_NAME = '") + NomeLiteral(indice) + QLatin1Char('\'')
        << QStringLiteral("order by RDB$FIELD_POSITION");
    return sql;
}

QStringList& MontaSqlIndice(QStringList& sql, const QString& indice) {
    sql.clear();
    sql << QStringLiteral("select *") << QStringLiteral("FROM RDB$INDICES")
        << QStringLiteral("WHERE RDB$INDEX_NAME = '") + NomeLiteral(indice) + QLatin1Char('\'');
    return sql;
}

}  // namespace pranchelo
