/*
 * Turns an open desktop table into Firebird SQL text, and maps its field types and values to
 * Firebird columns. CriaComandosInterbase chains the text functions: table, primary key and
 * secondary indexes when asked for, then one INSERT per record, then the generators of the
 * auto-increment fields. The trigger, NOVOSEQ_ procedure and per-table generator texts stand
 * outside that chain and share their generator name through NomeGeneratorTabela. All of them work
 * on the caller's table object, so the creation texts reset its index and the inserts move its
 * cursor.
 */
#include "tools/structure/pdxdbase/TextosInterbase.h"

#include "common/Rotinasgerais.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "desktop/Table.h"
#include "fb/Error.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

#include <cmath>

namespace pranchelo {

namespace {

const QString kNenhumaTabela = QStringLiteral("nenhuma tabela aberta");

// Tells the user when the table is closed, so callers simply return and leave their list
// untouched.
bool Aberta(const desktop::Table& tabela) {
    if (tabela.Active()) return true;
    ui::ShowMessage(kNenhumaTabela);
    return false;
}

// The definitions as the file holds them now.
void LeDefinicoes(desktop::Table& tabela) {
    // Must come before a caller looks at the fields or the key index, or it would describe an
    // earlier reading. It also clears the index name, so an index chosen by the caller does not
    // survive the call.
    tabela.ReadDefinitions();
    tabela.setIndexName(QString());
}

bool AutoIncremento(const desktop::DefCampo& c) { return AnsiStringTipoCampo(c.DataType) == QLatin1String("ftAutoInc"); }

QString Decimal(const fb::Decimal& d) {
    if (d.scale >= 0) return QString::number(d.value);
    const int casas = -d.scale;
    const bool negativo = d.value < 0;
    // Padding to one digit more than the decimals guarantees a digit before the point: value -5
    // with scale -2 becomes "005", then "0.05", then "-0.05". The sign is put back last so that
    // the zeros do not land in front of it.
    QString digitos = QString::number(negativo ? -d.value : d.value).rightJustified(casas + 1, QLatin1Char('0'));
    QString t = digitos.left(digitos.size() - casas) + QLatin1Char('.') + digitos.right(casas);
    return negativo ? QLatin1Char('-') + t : t;
}

QString Apostrofos(const QString& texto, bool retira) {
    if (retira) return Rotinasgerais::TrocaApostrofos(texto);
    QString t = texto;
    // A doubled apostrophe stands for one inside an SQL literal: D'Oeste is written D''Oeste.
    return t.replace(QLatin1Char('\''), QStringLiteral("''"));
}

}  // namespace

// Quotes an SQL identifier; a quote inside the name is doubled so that it does not end the name.
// Quoted names are case-sensitive in Firebird, so every mention must use the same case.
QString Aspas(const QString& x) {
    QString t = x;
    return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString TipoColunaFirebird(const desktop::DefCampo& campo) {
    switch (campo.DataType) {
        case desktop::kString:
            // A text takes its size; one without a size holds one character.
            return QStringLiteral("VARCHAR ( ") + QString::number(campo.Size > 0 ? campo.Size : 1) + QStringLiteral(" )");
        case desktop::kBCD:
            // The size of a BCD field is its decimals; Firebird keeps 18 digits.
            return TipoFirebirdDoCliente(campo.DataType, qBound(0, campo.Size, 18));
        case desktop::kBytes:
        case desktop::kVarBytes:
            return TipoFirebirdDoCliente(campo.DataType, campo.Size > 0 ? campo.Size : 1);
        case desktop::kFloat:
            // A dBase number has a width and decimals: one without decimals
            // is a whole number, one with them an exact decimal.
            if (campo.Size > 0) {
                if (campo.Precision <= 0) {
                    // Nine digits reach at most 999999999, which fits the 32 bits of INTEGER;
                    // eighteen digits fit the 64 bits of BIGINT.
                    if (campo.Size <= 9) return QStringLiteral("INTEGER");
                    if (campo.Size <= 18) return QStringLiteral("BIGINT");
                    return QStringLiteral("NUMERIC(18,0)");
                }
                // Width and decimals are both held to 18 digits, and the decimals never exceed the
                // width: size 10 with 2 decimals gives NUMERIC(10,2), size 20 with 4 gives
                // NUMERIC(18,4).
                const int digitos = qMin(campo.Size, 18);
                return QStringLiteral("NUMERIC(") + QString::number(digitos) + QLatin1Char(',') +
                       QString::number(qMin(campo.Precision, digitos)) + QLatin1Char(')');
            }
            break;
    }
    // Kinds without a size: the in-record part of a Paradox blob and the
    // length of a dBase number say nothing of the Firebird column.
    return TipoFirebirdDoCliente(campo.DataType, 0);
}

// Counterpart of TipoColunaFirebird: it gives a value the form of the column chosen there, so a
// change to one mapping needs the same change in the other. Null passes unchanged, and so does a
// value whose field kind or storage has no case here.
fb::Value ValorColunaFirebird(const desktop::DefCampo& campo, const fb::Value& v) {
    if (v.isNull()) return v;
    // A dBase number goes in whole or with its own decimals: an exact one
    // digit for digit, one read as floating point rounded to the digits
    // the field holds.
    if (campo.DataType == desktop::kFloat && campo.Size > 0 && std::holds_alternative<fb::Decimal>(v.storage())) {
        const int casas = qBound(0, campo.Precision, 18);
        const fb::Decimal d = v.toDecimal(-casas);
        if (casas == 0) return fb::Value(d.value);
        return fb::Value(d);
    }
    if (campo.DataType == desktop::kFloat && campo.Size > 0 && std::holds_alternative<double>(v.storage())) {
        const int casas = qBound(0, campo.Precision, 18);
        // Scales to a whole number before rounding: 3.14159 with 2 decimals becomes 314 with scale
        // -2, that is 3.14.
        const double escalado = std::round(v.toDouble() * std::pow(10.0, casas));
        // Converting a double beyond the int64_t range is undefined, so the limit is tested before
        // the cast. The negated comparison also catches NaN, for which every comparison is false.
        if (!(std::fabs(escalado) < 9.2e18))
            throw fb::Error(QStringLiteral("valor ") + QString::number(v.toDouble(), 'g', 17) +
                            QStringLiteral(" fora do alcance da coluna"));
        if (casas == 0) return fb::Value(int64_t(escalado));
        return fb::Value(fb::Decimal{int64_t(escalado), -casas});
    }
    switch (campo.DataType) {
        // The same T and F that LiteralSql writes into the INSERT texts.
        case desktop::kBoolean: return fb::Value(v.toBool() ? QStringLiteral("T") : QStringLiteral("F"));
        case desktop::kCurrency:
            if (std::holds_alternative<double>(v.storage())) {
                // Four decimals are kept: 12.5 becomes 125000 with scale -4. A value not stored as
                // double goes through as it is.
                const double escalado = std::round(v.toDouble() * 10000.0);
                if (!(std::fabs(escalado) < 9.2e18))
                    throw fb::Error(QStringLiteral("valor ") + QString::number(v.toDouble(), 'g', 17) +
                                    QStringLiteral(" fora do alcance de NUMERIC(18,4)"));
                return fb::Value(fb::Decimal{int64_t(escalado), -4});
            }
            return v;
    }
    return v;
}

QString NomeTabelaArquivo(const QString& caminho) { return NomeArquivoSemExtensao(caminho); }
// Firebird folds unquoted names to upper case, so a table created under a quoted upper-case name
// can also be reached without quotes.
QString NomeTabelaFirebird(const QString& caminho) { return NomeTabelaArquivo(caminho).toUpper(); }

// Turns a field list such as "Codigo;Nome" into "CODIGO,NOME". The names stay unquoted, and upper
// case matches the columns that TextoCriaTabela creates.
QString CamposIndiceSql(const QString& campos) { return campos.toUpper().replace(QLatin1Char(';'), QLatin1Char(',')); }

// Needs the field name exactly as the table spells it, before any conversion to upper case.
// Splitting the list compares whole names, so ID does not match a key on IDADE. A negative
// KeyIndexNo means no key, hence false for every field.
bool CampoChavePrimaria(const QString& nomeCampo, const desktop::Table& tabela) {
    const int chave = tabela.KeyIndexNo();
    if (chave < 0) return false;
    return tabela.IndexDefinitions()[size_t(chave)].Fields.split(QLatin1Char(';')).contains(nomeCampo, Qt::CaseSensitive);
}

void TextoCriaTabela(desktop::Table& tabela, QStringList& lista) {
    if (!Aberta(tabela)) return;
    // Runs before lista is refilled and before the field list is taken, so both the columns and
    // the key test below use the definitions just read.
    LeDefinicoes(tabela);
    lista.clear();
    lista << QStringLiteral("/* banco de dados ") + tabela.DatabaseName() + QStringLiteral("*/")
          << QStringLiteral("/* metadados da tabela ") + tabela.TableName() + QStringLiteral("*/") << QString()
          << QStringLiteral("CREATE TABLE ") + Aspas(NomeTabelaFirebird(tabela.TableName())) << QStringLiteral(" ( ");
    const auto& campos = tabela.FieldDefinitions();
    for (size_t i = 0; i < campos.size(); ++i) {
        const desktop::DefCampo& c = campos[i];
        QString linha = Aspas(c.Name.toUpper()) + QLatin1Char(' ') + TipoColunaFirebird(c);
        // Firebird accepts a primary key only on NOT NULL columns, and TextoChavePrimaria adds the
        // key in a later statement.
        if (CampoChavePrimaria(c.Name, tabela)) linha += QStringLiteral(" NOT NULL ");
        if (i + 1 < campos.size()) linha += QStringLiteral(", ");
        lista << linha;
    }
    lista << QStringLiteral(")") << QString();
}

void TextoChavePrimaria(desktop::Table& tabela, QStringList& lista) {
    if (!Aberta(tabela)) return;
    lista.clear();
    lista << QStringLiteral("/* banco de dados ") + tabela.DatabaseName() + QStringLiteral("*/")
          << QStringLiteral("/* cria chave primária da tabela ") + tabela.TableName() + QStringLiteral("*/") << QString();
    LeDefinicoes(tabela);
    const int chave = tabela.KeyIndexNo();
    // A table without a key leaves just the heading comments in lista.
    if (chave < 0) return;
    lista << QString()
          << QStringLiteral("ALTER TABLE ") + Aspas(NomeTabelaFirebird(tabela.TableName())) +
                 QStringLiteral(" ADD PRIMARY KEY ( ") + CamposIndiceSql(tabela.IndexDefinitions()[size_t(chave)].Fields) +
                 QStringLiteral(" )")
          << QString();
}

// Appends to lista without clearing it, unlike the two creation texts above, and uses the index
// definitions as last read.
void TextoIndicesSecundarios(desktop::Table& tabela, QStringList& lista) {
    if (!Aberta(tabela)) return;
    const QString T = NomeTabelaFirebird(tabela.TableName());
    lista << QStringLiteral("/* indices secundarios */");
    for (const desktop::DefIndice& d : tabela.IndexDefinitions()) {
        // An index without a name, as a Paradox primary key is, gets two empty lines instead of a
        // CREATE INDEX.
        if (d.Name.isEmpty()) {
            lista << QString() << QString();
            continue;
        }
        // Index names are unique across a whole Firebird database, so the table name goes in
        // front: index Nome of CLIENTES becomes "CLIENTES_NOME".
        lista << QStringLiteral("CREATE INDEX ") + Aspas(T + QLatin1Char('_') + d.Name.toUpper()) + QStringLiteral(" ON ") +
                     Aspas(T) + QStringLiteral(" ( ") + CamposIndiceSql(d.Fields) + QStringLiteral(" );")
              << QString();
    }
    if (!tabela.IndexNote().isEmpty()) lista << QStringLiteral("/* ") + tabela.IndexNote() + QStringLiteral(" */");
    lista << QStringLiteral("/* fim de indices secundarios */");
}

// Writes one value as SQL text. A null text, memo or boolean becomes an empty literal, while null
// in the other kinds becomes NULL. Numbers and dates are quoted too, leaving the conversion to the
// column type to Firebird.
QString LiteralSql(int tipo, const fb::Value& valor, bool retiraAspas) {
    const auto cita = [&](const QString& t) { return QLatin1Char('\'') + Apostrofos(t, retiraAspas) + QLatin1Char('\''); };
    switch (tipo) {
        case desktop::kString:
        case desktop::kMemo:
        case desktop::kFmtMemo:
            return cita(valor.isNull() ? QString() : valor.toString());
        case desktop::kBoolean:
            return valor.isNull() ? QStringLiteral("''") : valor.toBool() ? QStringLiteral("'T'") : QStringLiteral("'F'");
    }
    if (valor.isNull()) return QStringLiteral("NULL");
    const auto& s = valor.storage();
    switch (tipo) {
        case desktop::kSmallint:
        case desktop::kInteger:
        case desktop::kWord:
        case desktop::kAutoInc:
        case desktop::kLargeint:
            return cita(QString::number(valor.toInt64()));
        case desktop::kFloat:
        case desktop::kCurrency:
            if (const auto* d = std::get_if<fb::Decimal>(&s)) return cita(Decimal(*d));
            // Fifteen significant digits keep binary rounding noise out of the text: 0.1 is
            // written as 0.1.
            return cita(QString::number(valor.toDouble(), 'g', 15));
        case desktop::kBCD:
            if (const auto* d = std::get_if<fb::Decimal>(&s)) return cita(Decimal(*d));
            return cita(QString::number(valor.toDouble(), 'g', 18));
        case desktop::kDate:
            return cita(valor.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        case desktop::kTime:
            return cita(valor.toTime().toString(QStringLiteral("hh:mm:ss")));
        case desktop::kDateTime:
            return cita(valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    // Binary fields: the bytes as a binary literal, which no byte can end.
    const QByteArray bytes = valor.toBytes();
    if (bytes.isEmpty()) return QStringLiteral("NULL");
    return QStringLiteral("x'") + QString::fromLatin1(bytes.toHex()) + QLatin1Char('\'');
}

// Writes the current record and leaves the cursor where it is. The statement names no columns, so
// the values must follow the column order of the target table; TextoCriaTabela takes its columns
// from the same field list. A closed table raises an error here instead of showing a message.
QString TextoInsercaoRegistro(desktop::Table& tabela, const OpcoesTextoInterbase& opcoes) {
    if (!tabela.Active()) throw desktop::Erro(kNenhumaTabela);
    const QString t = NomeTabelaArquivo(tabela.TableName());
    QString texto = QStringLiteral("INSERT INTO ") + (opcoes.aspasNomeTabela ? Aspas(t) : t) + QStringLiteral(" VALUES ( ");
    const auto& campos = tabela.FieldDefinitions();
    for (size_t i = 0; i < campos.size(); ++i) {
        const desktop::DefCampo& c = campos[i];
        texto += LiteralSql(c.DataType, tabela.FieldByName(c.Name).value(), opcoes.retiraAspasDados);
        // The line break makes one statement span several lines inside a single list entry;
        // CriaComandosInterbase splits it again.
        texto += i + 1 < campos.size() ? QStringLiteral(", \n") : QStringLiteral(" );");
    }
    return texto;
}

void TextoInsercoes(desktop::Table& tabela, QStringList& lista, const OpcoesTextoInterbase& opcoes) {
    if (!Aberta(tabela)) return;
    // Walks the table itself, from its first record, and leaves the cursor at the end. An empty
    // table adds only the blank line below.
    for (tabela.First(); !tabela.Eof(); tabela.Next()) lista << TextoInsercaoRegistro(tabela, opcoes);
    lista << QString();
}

void TextoGeneratorsAutoInc(desktop::Table& tabela, QStringList& lista) {
    if (!tabela.Active()) return;  // a closed table has no fields
    for (const desktop::DefCampo& c : tabela.FieldDefinitions()) {
        if (!AutoIncremento(c)) continue;
        // Names come from the field, not the table: Codigo gives GEN_CODIGO and PROC_GEN_CODIGO.
        // Since the generator is set to 0, the first call of the procedure returns 1.
        const QString G = QStringLiteral("GEN_") + c.Name.toUpper();
        const QString R = QStringLiteral("PROC_") + G;
        lista << QString() << QStringLiteral("CREATE GENERATOR ") + Aspas(G) << QString()
              << QStringLiteral("SET GENERATOR ") + Aspas(G) + QStringLiteral(" TO 0") << QString()
              << QStringLiteral("CREATE PROCEDURE ") + R << QStringLiteral("RETURNS (") << QStringLiteral("    RT INTEGER)")
              << QStringLiteral("AS") << QStringLiteral("begin")
              << QStringLiteral("  rt = gen_id( ") + Aspas(G) + QStringLiteral(", 1 );") << QStringLiteral("  suspend;")
              << QStringLiteral("end") << QString();
    }
}

// Keeps the case of t, and the name is quoted wherever it is used, so the generator, procedure and
// trigger texts must all be given the same spelling of the table name.
QString NomeGeneratorTabela(const QString& t) { return t + QStringLiteral("_GEN"); }

QString TextoGenId(const QString& t) { return QStringLiteral("gen_id( ") + Aspas(NomeGeneratorTabela(t)) + QStringLiteral(", 1 )"); }

QString TextoCriaGenerator(const QString& t) {
    return QStringLiteral("CREATE GENERATOR ") + Aspas(NomeGeneratorTabela(t)) + QLatin1Char(';');
}

void TextoProcedureNovoSeq(const QString& t, QStringList& lista) {
    lista.clear();
    lista << QString() << QStringLiteral("CREATE PROCEDURE NOVOSEQ_") + t << QStringLiteral("RETURNS (")
          << QStringLiteral("    ") + Aspas(QStringLiteral("valor")) + QStringLiteral(" INTEGER)") << QStringLiteral("AS")
          << QStringLiteral("begin")
          << QStringLiteral("    ") + Aspas(QStringLiteral("valor")) + QStringLiteral(" = ") + TextoGenId(t) + QLatin1Char(';')
          << QStringLiteral("  suspend;") << QStringLiteral("end") << QString();
}

// Makes no check that the table is open and does not reread it, so the definitions must already be
// loaded. The number in each trigger name is the field's position from 0: an auto-increment first
// field of Clientes gives "Clientes_INC0".
void TextoTriggersAutoInc(desktop::Table& tabela, QStringList& lista) {
    const QString t = NomeTabelaArquivo(tabela.TableName());
    const QString T = t.toUpper();
    const auto& campos = tabela.FieldDefinitions();
    for (size_t n = 0; n < campos.size(); ++n) {
        if (campos[n].DataType != desktop::kAutoInc) continue;
        const QString F = Aspas(campos[n].Name.toUpper());
        lista << QStringLiteral("CREATE TRIGGER ") + Aspas(t + QStringLiteral("_INC") + QString::number(n)) +
                     QStringLiteral(" FOR ") + Aspas(T)
              << QStringLiteral("ACTIVE BEFORE INSERT POSITION 0") << QStringLiteral("AS") << QStringLiteral("BEGIN")
              << QStringLiteral("     if( NEW.") + F + QStringLiteral(" is null ) then")
              << QStringLiteral("         NEW.") + F + QStringLiteral(" = ") + TextoGenId(t) + QLatin1Char(';')
              << QStringLiteral("END") << QString();
    }
}

QStringList CriaComandosInterbase(desktop::Table& tabela, const OpcoesTextoInterbase& opcoes) {
    QStringList memo, trabalho;
    // A block goes in as one text whose every line ends in a line break:
    // its lines and, after them, one empty line.
    const auto acrescenta = [&] {
        // Splitting undoes the multi-line INSERT entries, so that each entry of memo is one line;
        // an empty entry still yields one empty line.
        for (const QString& l : trabalho) memo << l.split(QLatin1Char('\n'));
        memo << QString();
        trabalho.clear();
    };
    if (opcoes.comandosCriaTabela) {
        // Goes straight into memo, which must still be empty because TextoCriaTabela clears the
        // list it is given.
        TextoCriaTabela(tabela, memo);
        TextoChavePrimaria(tabela, trabalho);
        acrescenta();
        TextoIndicesSecundarios(tabela, trabalho);
        acrescenta();
    }
    TextoInsercoes(tabela, trabalho, opcoes);
    acrescenta();
    TextoGeneratorsAutoInc(tabela, trabalho);
    acrescenta();
    return memo;
}

bool GravaTextoComandos(const QStringList& linhas, ui::FileDialog& dialogo) {
    if (linhas.isEmpty()) {
        ui::ShowMessage(QStringLiteral("texto vazio"));
        return false;
    }
    // The dialog has to run first, since it settles the FileName that PodeGravarArquivo is then
    // asked about. Cancelling or a refusal there returns false with nothing written.
    if (!dialogo.Execute() || !PodeGravarArquivo(dialogo.FileName, dialogo.FileName)) return false;
    Rotinasgerais::GravaLinhasTexto(dialogo.FileName, linhas);
    return true;
}

}  // namespace pranchelo
