#include "tools/structure/workbench/ListasChaves.h"

namespace pranchelo {

TCamposNulos::TCamposNulos() = default;

void TCamposNulos::carrega(fb::Database& db, const QStringList& sql, const char* campo) {
    if (qr && qr->Active()) qr->Close();
    qr = std::make_unique<fb::Query>(db, &db.DefaultTransaction());
    qr->SQL() = sql;
    qr->Open();
    Lista.clear();
    for (qr->First(); !qr->Eof(); qr->Next())
        Lista << qr->FieldByName(QStringLiteral("RDB$RELATION_NAME")).AsString().trimmed() + QLatin1Char('=') +
                     qr->FieldByName(QLatin1String(campo)).AsString().trimmed();
}

void TCamposNulos::CarregaCamposNulos(fb::Database& db) {
    carrega(db,
            {QStringLiteral("SELECT"), QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,"),
             QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$TRIGGER_NAME"), QStringLiteral("FROM RDB$RELATION_CONSTRAINTS"),
             QStringLiteral("LEFT OUTER JOIN RDB$CHECK_CONSTRAINTS"),
             QStringLiteral("ON (RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME = RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME)"),
             QStringLiteral("WHERE RDB$CONSTRAINT_TYPE= 'NOT NULL'"),
             QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME")},
            "RDB$TRIGGER_NAME");
}

void TCamposChavePrimaria::CarregaCamposChavePrimaria(fb::Database& db) {
    carrega(db,
            {QStringLiteral("SELECT"), QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,"),
             QStringLiteral("RDB$INDEX_SEGMENTS.RDB$FIELD_NAME"), QStringLiteral("FROM RDB$RELATION_CONSTRAINTS"),
             QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS"),
             QStringLiteral("ON (RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME)"),
             QStringLiteral("WHERE RDB$CONSTRAINT_TYPE= 'PRIMARY KEY'"),
             QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME")},
            "RDB$FIELD_NAME");
}

bool TCamposNulos::TemCampo(const QString& tabela, const QString& campo) const {
    for (const QString& linha : Lista) {
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        if (linha.left(igual) != tabela) continue;
        if (linha.mid(igual + 1, 999) == campo) return true;
    }
    return false;
}

}  // namespace pranchelo
