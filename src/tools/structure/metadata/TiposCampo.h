#pragma once

// The field-type tables of the structure workbench and their lookups: the
// client field kinds (the data-access layer's enumeration, by ordinal) and
// Firebird's RDB$FIELD_TYPE codes; the flag texts; the mappings between a
// Firebird column and a client kind; and small path and number routines of
// the workbench. Range errors are raised with fixed texts, never shown.

#include "fb/Catalog.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

class QProgressBar;

namespace pranchelo {

// A failure of these routines with its fixed text.
class ErroRotinas : public std::runtime_error {
public:
    explicit ErroRotinas(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& message() const { return texto_; }

private:
    QString texto_;
};

// The client field kinds, by the ordinals the data-access layer gives them.
enum TFieldType : int {
    ftUnknown = 0, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD, ftDate,
    ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo, ftParadoxOle,
    ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString, ftLargeint,
    ftTimeStamp = 36, ftFMTBcd = 37,
};

// One row of the Firebird type table.
struct TTipoCampoIb {
    int codigo = 0;
    QString nome;     // as RDB$TYPES names it
    QString nomeSql;  // the name used in DDL texts
    bool numeric = false;
    bool caracter = false;
    bool date = false;
    bool time = false;
    bool tem_tam = false;
    bool has_subtype = false;
};

// The fourteen Firebird field-type codes, in table order.
const std::array<TTipoCampoIb, 14>& TiposCampoIB();
// The 23 client kind names, "frInteger" at 22, and whether each is held as
// text.
const std::array<const char*, 23>& NomesTipoCampo();
const std::array<bool, 23>& TiposCampoCaracter();

QString StringTipoCampo(int indice);
QString AnsiStringTipoCampo(int indice);
// The index of the name, compared exactly; 0 when it is not in the table.
int CodigoTipoCampo(const QString& nome);
bool CampoTipoCaracter(int indice);

// The row of the code; "tipo de campo Firebird (<code>) desconhecido" when
// the table has none.
TTipoCampoIb PegaTipoCampoIB(int codigo);
QString AnsiStringTipoCampoIB(int codigo);
bool CampoTemTamanhoIB(int codigo);
// The Firebird type word of a client kind, without a length.
QString TextoTipoInteger(int tipo);

QString TextoBool(bool valor);
bool BoolDoTexto(const QString& texto);

bool TipoCampoNumerico(int tipo);
bool TipoCampoData(int tipo);
// The variable type of generated code for a client kind.
QString TipoVariavelCampo(int tipo);

// A client kind and its size, for a dataset field or a catalogue column:
// SMALLINT 2, INTEGER 3, BIGINT 25, a scaled integer 8 (size: its
// decimals), FLOAT and DOUBLE 6, DATE 9, TIME 10, TIMESTAMP 11, CHAR and
// VARCHAR 1 (size: declared characters), text BLOB 16, other BLOB 15.
struct TipoCliente {
    int tipo = ftUnknown;
    int tamanho = 0;
};
TipoCliente TipoClienteDoCampo(const fb::FieldDef& campo);
TipoCliente TipoClienteDaColuna(const fb::ColumnInfo& coluna);
// The Firebird column type of a client kind of the given size: VARCHAR(n),
// CHAR(n), NUMERIC(18,s), BLOB SUB_TYPE 1 ...
QString TipoFirebirdDoCliente(int tipo, int tamanho);

// Paths, written with "/" or "\\": the name after the last separator; the
// folder before it; the folder with its final separator; the path without
// the extension of its name; the name without its extension (a name without
// a point, or whose only point is its first character, is whole).
QString NomeArquivoCaminho(const QString& caminho);
QString DiretorioCaminho(const QString& caminho);
QString DiretorioComSeparador(const QString& caminho);
QString CaminhoSemExtensao(const QString& caminho);
QString NomeArquivoSemExtensao(const QString& caminho);
// "0" for an empty text, else the text with its first comma a point.
QString NumeroTextoSql(const QString& texto);
// The dataset written to the file as the plain text export does, the bar
// moving one step a row.
void ExportaDataSetTxtComBarra(const QString& arquivo, fb::Query& dataset, QProgressBar* barra);

}  // namespace pranchelo
