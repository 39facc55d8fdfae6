/*
 * Carries a writer's row either into a list in memory or into the database. On the database path a
 * row first finds or builds its prepared INSERT, then has the characters outside the code page
 * replaced, then is checked against the column widths and ranges, and only then is executed;
 * replacements are noted last. Statements and key procedures are cached for the life of the sink
 * and bound to the database and transaction it was given, so both must outlive it.
 */
#include "imports/zuf/SinkLinhasZuf.h"

#include "common/Rotinasfirebird.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "text/Cp1252.h"

#include <limits>

// The first column matching without regard to case wins. Its position is used directly in the
// values, so a row must hold at least as many values as columns up to that one.
fb::Value SinkMemoriaZuf::Linha::Valor(const QString& coluna) const {
    for (qsizetype i = 0; i < colunas.size(); ++i)
        if (colunas[i].compare(coluna, Qt::CaseInsensitive) == 0) return valores[size_t(i)];
    return {};
}

void SinkMemoriaZuf::GravaLinha(const QString& tabela, const QStringList& colunas,
                                const std::vector<TipoCampoZuf>& /*tipos*/, const std::vector<fb::Value>& valores) {
    Linhas.push_back({tabela, colunas, valores});
}

// A table not yet seen starts from 0, so its first key is 1; setting its entry to 10 beforehand
// makes the next key 11.
qint64 SinkMemoriaZuf::ProximoCodigo(const QString& tabela) { return ++Geradores[tabela]; }

// ---------------------------------------------------------------- the store

namespace {

// A text read for a column of another type reaches the engine as text.
constexpr int kLarguraConvertida = 8000;

bool colunaTexto(const QString& tipo) { return tipo == QLatin1String("VARCHAR") || tipo == QLatin1String("CHAR"); }

}  // namespace

SinkArmazemZuf::SinkArmazemZuf(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}

SinkArmazemZuf::~SinkArmazemZuf() = default;

SinkArmazemZuf::Comando& SinkArmazemZuf::Prepara(const QString& tabela, const QStringList& colunas,
                                                 const std::vector<TipoCampoZuf>& tipos) {
    // A writer hands the same column list row after row.
    auto it = comandos_.find(tabela);
    // Comparing the data pointers first settles the usual case cheaply, since a copied QStringList
    // shares its data with the original; the full comparison runs only when the pointers differ.
    if (it != comandos_.end() && (it->second.colunas.constData() == colunas.constData() || it->second.colunas == colunas))
        return it->second;
    // The first column list of a table is stored under the plain table name, and any further one
    // under the name plus its columns, such as T|A,B. The types are not part of the key: they are
    // read only when a statement is built.
    const QString chave = it == comandos_.end() ? tabela : tabela + QLatin1Char('|') + colunas.join(QLatin1Char(','));
    if (auto outra = comandos_.find(chave); outra != comandos_.end()) return outra->second;

    // The catalogue is read once per statement, not per row. Firebird keeps unquoted names in
    // upper case, hence the conversion.
    const std::vector<fb::ColumnInfo> info = fb::catalog::Columns(db_, tabela.toUpper());
    Comando c;
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const fb::ColumnInfo* col = nullptr;
        for (const fb::ColumnInfo& ci : info)
            if (ci.name.compare(colunas[i], Qt::CaseInsensitive) == 0) col = &ci;
        Coluna k;
        k.nome = colunas[i];
        if (col) {
            k.tipo = col->typeName;
            k.escala = col->scale;
            k.largura = colunaTexto(col->typeName) ? col->length : 0;
        }
        const bool convertida = col && tipos[size_t(i)] == TipoCampoZuf::Texto && !colunaTexto(col->typeName);
        // The cast makes the parameter itself a text, so the engine converts it on the way into
        // the column. The target is described as that VARCHAR too, so the check measures the text
        // against the cast's width and not against the column's own type.
        if (convertida) {
            k.tipo = QStringLiteral("VARCHAR");
            k.largura = kLarguraConvertida;
            k.escala = 0;
            marcas << QStringLiteral("CAST(? AS VARCHAR(%1))").arg(kLarguraConvertida);
        } else {
            marcas << QStringLiteral("?");
        }
        // An unknown column is left to the engine, which names it.
        c.alvo.push_back(k);
    }
    c.comando = std::make_unique<fb::BoundCommand>(
        db_, tr_,
        QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) +
            QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"));
    c.tabela = tabela;
    c.colunas = colunas;
    // References into a std::map stay valid when other entries are added, so the caller may keep
    // using this one.
    return comandos_.emplace(chave, std::move(c)).first->second;
}

// Raises on the first value that does not fit. Nulls pass unchecked, and so do numbers for columns
// of types not listed below; an unknown column has width 0 and no type, so it passes as well.
void SinkArmazemZuf::Confere(const Comando& c, const std::vector<fb::Value>& valores) const {
    for (size_t i = 0; i < c.alvo.size() && i < valores.size(); ++i) {
        const Coluna& k = c.alvo[i];
        const fb::Value::Storage& v = valores[i].storage();
        if (const QString* t = std::get_if<QString>(&v)) {
            // Both sizes count characters: the text has already been brought to the single-byte
            // code page, where each character is one UTF-16 unit.
            if (k.largura > 0 && t->size() > k.largura)
                throw fb::Error(c.tabela + QLatin1Char('.') + k.nome + QStringLiteral(": texto de ") +
                                QString::number(t->size()) + QStringLiteral(" caracteres, a coluna guarda ") +
                                QString::number(k.largura));
            continue;
        }
        // A whole number is treated as a decimal of scale 0, so both kinds go through the same
        // range check.
        fb::Decimal d;
        if (const fb::Decimal* x = std::get_if<fb::Decimal>(&v)) d = *x;
        else if (const int64_t* n = std::get_if<int64_t>(&v)) d = fb::Decimal{*n, 0};
        else continue;
        // The limits and the scaled value are held in 128 bits, so that a 64-bit value can be
        // multiplied or compared without overflowing.
        __int128 limite;
        if (k.tipo == QLatin1String("SMALLINT")) limite = std::numeric_limits<int16_t>::max();
        else if (k.tipo == QLatin1String("INTEGER")) limite = std::numeric_limits<int32_t>::max();
        else if (k.tipo == QLatin1String("BIGINT") || k.tipo == QLatin1String("NUMERIC") || k.tipo == QLatin1String("DECIMAL"))
            limite = std::numeric_limits<int64_t>::max();
        else continue;
        // The number at the column's scale, rounded half away from zero.
        __int128 x = d.value;
        // Scales are zero or negative, as in Firebird: 12.3 is 123 at scale -1 and becomes 1230
        // for a column of scale -2. The break stops the growth once the value is far past the
        // limit; it is refused below anyway.
        for (int s = d.scale; s > k.escala; --s) {
            x *= 10;
            if (x > limite * 10 || -x > limite * 10) break;
        }
        // Dropping one decimal from 12.345 for a column of scale -2 gives (12345 + 5) / 10 = 1235,
        // that is 12.35.
        for (int s = d.scale; s < k.escala; ++s) x = (x + (x < 0 ? -5 : 5)) / 10;
        // The negative side reaches one further, as in two's complement: a SMALLINT takes -32768
        // but not 32768.
        if (x > limite || x < -limite - 1) {
            // Adding 1 before negating and again afterwards avoids overflow for the smallest
            // 64-bit number, which has no positive counterpart.
            QString texto = QString::number(d.value < 0 ? -(d.value + 1) + 1ULL : quint64(d.value));
            if (d.scale < 0) {
                // Zeros on the left guarantee a digit before the point: 5 at scale -2 becomes 005
                // and then 0.05.
                texto = texto.rightJustified(1 - d.scale, QLatin1Char('0'));
                texto.insert(texto.size() + d.scale, QLatin1Char('.'));
            }
            if (d.value < 0) texto.prepend(QLatin1Char('-'));
            throw fb::Error(c.tabela + QLatin1Char('.') + k.nome + QStringLiteral(": o número ") + texto +
                            QStringLiteral(" não cabe na coluna (") + k.tipo + QLatin1Char(')'));
        }
    }
}

void SinkArmazemZuf::GravaLinha(const QString& tabela, const QStringList& colunas,
                                const std::vector<TipoCampoZuf>& tipos, const std::vector<fb::Value>& valores) {
    Comando& c = Prepara(tabela, colunas, tipos);
    // The texts as the store takes them; the originals are noted only once
    // the row is in.
    std::vector<size_t> trocados;
    for (size_t i = 0; i < valores.size(); ++i)
        if (const QString* t = std::get_if<QString>(&valores[i].storage()); t && !text::Cp1252::canEncode(*t))
            trocados.push_back(i);
    // The usual row needs no copy of its values.
    if (trocados.empty()) {
        Confere(c, valores);
        c.comando->Execute(valores);
        return;
    }
    // The caller's values stay untouched, because the original texts are still needed for the
    // notes. Encoding and decoding again yields the text as it will be stored, and it is this text
    // that the check measures.
    std::vector<fb::Value> guardados = valores;
    for (size_t i : trocados)
        guardados[i] = fb::Value(text::Cp1252::decode(text::Cp1252::encode(std::get<QString>(valores[i].storage()))));
    Confere(c, guardados);
    c.comando->Execute(guardados);
    // Reached only when the execution did not raise, so a refused row leaves no note.
    if (!Trocas) return;
    for (size_t i : trocados)
        Trocas->Troca(std::get<QString>(valores[i].storage()), Onde,
                      tabela + QLatin1Char('.') + (qsizetype(i) < colunas.size() ? colunas[qsizetype(i)] : QString()));
}

qint64 SinkArmazemZuf::ProximoCodigo(const QString& tabela) {
    // The entry is created empty and filled on first use; if preparing the call raises, it stays
    // empty and the next request tries again.
    std::unique_ptr<fb::BoundCommand>& c = chaves_[tabela];
    if (!c)
        c = std::make_unique<fb::BoundCommand>(db_, tr_,
                                               QStringLiteral("EXECUTE PROCEDURE ") +
                                                   Rotinasfirebird::NomeProcedureGenerator(tabela));
    const std::vector<fb::Value> linha = c->FirstRow({});
    // A missing or null key raises here, so no row can be given 0 as its key by mistake.
    if (linha.empty() || linha[0].isNull())
        throw fb::Error(QStringLiteral("o procedimento de chave de ") + tabela + QStringLiteral(" não devolveu valor"));
    return qint64(linha[0].toInt64());
}
