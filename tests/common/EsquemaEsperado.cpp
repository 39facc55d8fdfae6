/*
 * Two sources are brought to one text form so that a test can compare them as strings: fixture
 * blocks parsed into tables, and catalogue columns written out line by line. LinhasColunas passes
 * each catalogue column through LinhaColuna, which queries the database again for text columns
 * only. Attribute order and spelling must stay in step between the fixtures, LinhaColuna and the
 * pattern in SemAtributos.
 */
#include "EsquemaEsperado.h"

#include "TestSupport.h"

#include "fb/Query.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace testsupport {

std::vector<TabelaEsperada> LeEsquemaEsperado(const QString& fixture) {
    QFile f(fixturePath(fixture));
    // An unreadable file gives the same empty result as one without a TABLE line, so callers can't
    // tell them apart.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::vector<TabelaEsperada> out;
    QTextStream in(&f);
    // "TABLE T PK=A,B GEN=Y" gives nome T, pk [A, B] and gen true; "PK=-" leaves pk empty.
    static const QRegularExpression cab(QStringLiteral("^TABLE (\\S+) PK=(\\S+) GEN=([YN])$"));
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        if (linha.trimmed().isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        const auto m = cab.match(linha);
        if (m.hasMatch()) {
            TabelaEsperada t;
            t.nome = m.captured(1);
            if (m.captured(2) != QLatin1String("-")) t.pk = m.captured(2).split(QLatin1Char(','));
            t.gen = m.captured(3) == QLatin1String("Y");
            out.push_back(t);
        } else if (!out.empty()) {
            // Kept untrimmed, so stray blanks count in a comparison; lines before the first header
            // are dropped.
            out.back().colunas << linha;
        }
    }
    return out;
}

namespace {

// True when the column itself names a collation (COLLATE in its definition),
// rather than taking the database's default.
bool ColacaoPropria(fb::Database& db, const QString& tabela, const QString& coluna) {
    fb::Query q(db);
    q.setSql(QStringLiteral("SELECT RDB$COLLATION_ID FROM RDB$RELATION_FIELDS "
                            "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"));
    q.Params(0).setAsString(tabela);
    q.Params(1).setAsString(coluna);
    q.Open();
    // A missing row and a null id both give false.
    return !q.Eof() && !q.Fields(0).IsNull();
}

}  // namespace

QString LinhaColuna(fb::Database& db, const QString& tabela, const fb::ColumnInfo& c) {
    QString s = c.name + QLatin1Char(' ') + c.sqlType() + (c.nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOTNULL"));
    if (!c.domain.isEmpty()) s += QStringLiteral(" DOMAIN=") + c.domain;
    const bool texto = c.typeName == QLatin1String("CHAR") || c.typeName == QLatin1String("VARCHAR");
    if (texto && ColacaoPropria(db, tabela, c.name)) s += QStringLiteral(" COLLATE=") + c.collation;
    // WIN1252 is left unwritten, so a fixture line names only another character set.
    if (texto && c.charset != QLatin1String("WIN1252")) s += QStringLiteral(" CHARSET=") + c.charset;
    if (!c.defaultSource.isEmpty()) {
        QString d = c.defaultSource;
        // "DEFAULT 0" becomes "0", written as "DEFAULT=0".
        d.remove(QRegularExpression(QStringLiteral("^DEFAULT\\s+"), QRegularExpression::CaseInsensitiveOption));
        s += QStringLiteral(" DEFAULT=") + d;
    }
    return s;
}

QStringList LinhasColunas(fb::Database& db, const QString& tabela) {
    QStringList linhas;
    for (const auto& c : fb::catalog::Columns(db, tabela)) linhas << LinhaColuna(db, tabela, c);
    return linhas;
}

QString SemAtributos(const QString& linha) {
    // The type may hold blanks ("DOUBLE PRECISION"); the nullness word is the
    // first one followed by the end or by an attribute.
    static const QRegularExpression corte(
        QStringLiteral("^(\\S+ .*? (?:NULL|NOTNULL))(?: (?:DOMAIN|COLLATE|CHARSET|DEFAULT)=.*)?$"));
    const auto m = corte.match(linha);
    // "X INTEGER NOTNULL DEFAULT=0" gives "X INTEGER NOTNULL"; a line that doesn't match comes
    // back whole.
    return m.hasMatch() ? m.captured(1) : linha;
}

}  // namespace testsupport
