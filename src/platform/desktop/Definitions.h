#pragma once

// Field and index definitions of desktop tables, the kinds of file, and the
// readers and writers of the two formats.

#include "fb/Query.h"
#include "fb/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace desktop {

enum class TipoTabela { Paradox, DBase };

// Client field kinds by ordinal (0 to 22), as the register stores them.
enum Kind : int {
    kUnknown = 0, kString, kSmallint, kInteger, kWord, kBoolean, kFloat, kCurrency, kBCD, kDate, kTime,
    kDateTime, kBytes, kVarBytes, kAutoInc, kBlob, kMemo, kGraphic, kFmtMemo, kParadoxOle, kDBaseOle,
    kTypedBinary, kLargeint,
};

// A field: name, client kind, size (characters of a text, bytes of a
// binary field, decimals of a BCD, the in-record part of a Paradox blob,
// the length of a dBase number), required, and the decimals of a dBase
// number.
struct DefCampo {
    QString Name;
    int DataType = kUnknown;
    int Size = 0;
    bool Required = false;
    int Precision = 0;
};

enum OpcaoIndice : int {
    ixPrimary = 1, ixUnique = 2, ixDescending = 4, ixCaseInsensitive = 8, ixExpression = 16, ixNonMaintained = 32,
};

// An index: name, fields separated by ';', options, expression and the
// file it was read from (empty for the primary index and for indexes not
// yet written).
struct DefIndice {
    QString Name;
    QString Fields;
    int Options = 0;
    QString Expression;
    QString Source;
};

// The option names written in the side file, in this order.
QString TextoOpcoes(int opcoes);
int OpcoesDoTexto(const QString& texto);

// The side file of index definitions beside a table: one line per index,
// its name, fields, options and expression separated by tabs. Reading it
// raises Erro, naming the file and the line, for a line holding a NUL or a
// last line without its end (every line written here is ended).
QString ArquivoIndices(const QString& tabela);
std::optional<std::vector<DefIndice>> LeArquivoIndices(const QString& tabela);
void GravaArquivoIndices(const QString& tabela, const std::vector<DefIndice>& indices);

// The grid's view of a field of a kind.
fb::FieldDef DefinicaoGrade(const DefCampo& campo);

// What a file holds.
struct Conteudo {
    std::vector<DefCampo> campos;
    int chaves = 0;  // leading fields of the primary key (Paradox)
    int nivelDBase = 3;
    int64_t autoinc = 0;  // the last key the table gave (Paradox)
    std::vector<std::vector<fb::Value>> linhas;
};

// Header checks: an empty text when the bytes look like a table of the
// format that the reader can take, otherwise why not. The readers run them
// before anything else reads the file.
QString ChecaParadox(const QByteArray& arquivo);
QString ChecaDBase(const QByteArray& arquivo);

Conteudo LeParadox(const QString& caminho);
// Rewrites the table (and its .mb when it has blob fields).
// autoinc: the last key given, kept in the header so that a key is never
// given twice, also after its row was deleted.
void GravaParadox(const QString& caminho, const std::vector<DefCampo>& campos, int chaves,
                  const std::vector<std::vector<fb::Value>>& linhas, int64_t autoinc = 0);

Conteudo LeDBase(const QString& caminho);
// Memo bytes from the .dbt (empty when the table has no memo fields).
Conteudo LeDBaseBytes(const QByteArray& dbf, const QByteArray& dbt);
// nivel 3 or 4.
void GravaDBase(const QString& caminho, const std::vector<DefCampo>& campos,
                const std::vector<std::vector<fb::Value>>& linhas, int nivel);

// The index files of the formats themselves beside a table (Paradox .Xnn
// and .Ynn, dBase .MDX and .NDX), which this layer neither reads nor
// writes: a change written to the table leaves them stale. Names as the
// folder has them.
QStringList ArquivosIndicesNativos(const QString& tabela, TipoTabela tipo);
// The definitions those files give: a Paradox secondary index (.Xnn, .XGn)
// by the fields its header names, a dBase production index (.MDX) by its
// tags and key expressions; the files that could not be read (a .NDX, a
// damaged file, a .Ynn without its .Xnn) by name.
struct IndicesNativos {
    std::vector<DefIndice> indices;
    QStringList naoLidos;
};
IndicesNativos LeIndicesNativos(const QString& tabela, TipoTabela tipo, const std::vector<DefCampo>& campos, int chaves);
// Puts the table at `nova` (with its blob or memo file and primary index)
// in place of the one at `destino`, whose companions the new table lacks
// are removed; the side file of index definitions of `destino` stays, and
// that of `nova` goes. The new files keep the destination's names.
void SubstituiTabela(const QString& nova, const QString& destino, TipoTabela tipo);

// The companion file of a table with another extension, in the case the
// folder has it ("X.DB" -> "X.MB" or "X.mb").
QString ArquivoCompanheiro(const QString& tabela, const QString& extensao);
// A text or memo of a field in the files' code page (cp1252). A character
// the code page cannot hold is never written as "?": RecusaCaracteres
// gives the refusal that names the field and each such character (empty
// when there is none), and CodificaTextoCampo raises it as Erro.
QString RecusaCaracteres(const QString& campo, const QString& texto);
QByteArray CodificaTextoCampo(const QString& campo, const QString& texto);
// Writes bytes aside and renames them over the file.
void GravaInteiro(const QString& caminho, const QByteArray& bytes);

}  // namespace desktop
