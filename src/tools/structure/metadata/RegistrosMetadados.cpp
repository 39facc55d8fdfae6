/*
 * Turns rows of Firebird's system tables into field records, and writes field, foreign-key and
 * index records out as SQL, generated C++ lines, descriptions and grid cells. A field record is
 * filled from the current row of a query and then takes its type flags from the type table by
 * code. Its SQL and C++ lines both get the column type from one function, so the two agree on type
 * and NOT NULL. The key and index records are plain strings set from outside, and their texts use
 * them as they stand.
 */
#include "tools/structure/metadata/RegistrosMetadados.h"

#include "common/Rotinasgerais.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QTableWidget>

namespace pranchelo {

using Rotinasgerais::Str;

namespace {
// Shared by the grid and the description, so that flags read the same in both.
QString Flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

QString TextoTipoFirebird(int tipo, int subTipo, int precisao, int escala, int tamanho, const QString& nomeTipo,
                          const QString& nomeSubTipo) {
    // Firebird stores the scale as zero or a negative number, hence the sign change: precision 8
    // and scale -4 give "8, 4 )". The opening bracket comes with the type name.
    const QString ps = Str(precisao) + QStringLiteral(", ") + Str(-escala) + QStringLiteral(" )");
    switch (tipo) {
        case 7:
        case 8:
        case 16:
            // A scaled integer of any width is a NUMERIC or DECIMAL column:
            // NUMERIC(4,2) is kept as 7 and NUMERIC(8,4) as 8.
            if (subTipo == 1) return QStringLiteral("NUMERIC( ") + ps;
            // Both sub-type tests must come before the tests on width; otherwise a NUMERIC(4,2),
            // kept as code 7 with sub-type 1, would be written as SMALLINT.
            if (subTipo == 2) return QStringLiteral("DECIMAL( ") + ps;
            if (tipo == 7) return QStringLiteral("SMALLINT");
            if (tipo == 8) return QStringLiteral("INTEGER");
            // Only code 16 looks at the sub-type again: 0 is BIGINT, and a value other than 0, 1
            // or 2 gives the explanatory text. Codes 7 and 8 have already returned SMALLINT or
            // INTEGER by then.
            if (subTipo == 0) return QStringLiteral("BIGINT");
            return QStringLiteral("sub tipo (") + Str(subTipo) + QStringLiteral(" / ") + nomeSubTipo +
                   QStringLiteral(") não previsto para o tipo (") + Str(tipo) + QStringLiteral(" / ") + nomeTipo +
                   QLatin1Char(')');
        case 10: return QStringLiteral("FLOAT");
        case 27: return QStringLiteral("DOUBLE PRECISION");
        case 12: return QStringLiteral("DATE");
        case 13: return QStringLiteral("TIME");
        case 35: return QStringLiteral("TIMESTAMP");
        case 14: return QStringLiteral("CHAR( ") + Str(tamanho) + QStringLiteral(" )");
        case 37: return QStringLiteral("VARCHAR( ") + Str(tamanho) + QStringLiteral(" )");
        case 261:
            // The segment size is chosen here from the sub-type, not read from the database: 80
            // for sub-type 0, 60 for the others.
            return QStringLiteral("BLOB SUB_TYPE ") + Str(subTipo) + QStringLiteral(" SEGMENT SIZE ") +
                   (subTipo == 0 ? QStringLiteral("80") : QStringLiteral("60"));
    }
    return QStringLiteral("tipo (") + Str(tipo) + QStringLiteral(") não previsto");
}

// ------------------------------------------------------- TInfChaveEstrang

void TInfChaveEstrang::Limpa() {
    NomeTab.clear();
    NomeIndice.clear();
    IdIndice.clear();
    NomeIndFk.clear();
    CampoChave.clear();
    TabExtrang.clear();
    CampoExtrang.clear();
}

QString TInfChaveEstrang::TextoDescricao() const {
    const QStringList linhas = {QStringLiteral("IdIndice     = ") + IdIndice,   QStringLiteral("NomeTab      = ") + NomeTab,
                                QStringLiteral("NomeIndice   = ") + NomeIndice, QStringLiteral("CampoChave   = ") + CampoChave,
                                QString(),
                                QStringLiteral("TabExtrang   = ") + TabExtrang, QStringLiteral("NomeIndFk    = ") + NomeIndFk,
                                QStringLiteral("CampoExtrang = ") + CampoExtrang};
    // The join puts breaks only between lines, so the last one is added here; the empty entry
    // separates the two sides of the key.
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TInfChaveEstrang::Descreve() const { ui::ShowMessage(TextoDescricao()); }

QString TInfChaveEstrang::TextoSqlCriaChaveEstrang() const {
    // The index name serves as the constraint name. CampoChave and CampoExtrang go into the
    // brackets as stored, so several fields must already be separated by commas, and in matching
    // order, because SQL pairs them by position. NomeIndFk appears only in the description.
    return QStringLiteral("ALTER TABLE ") + NomeTab + QStringLiteral(" ADD CONSTRAINT  ") + NomeIndice +
           QStringLiteral(" FOREIGN KEY ( ") + CampoChave + QStringLiteral(" ) ") + QStringLiteral(" REFERENCES ") +
           TabExtrang + QStringLiteral(" ( ") + CampoExtrang + QStringLiteral(" );");
}

// ---------------------------------------------------------- TInfIndiceSec

void TInfIndiceSec::Limpa() {
    NomeIndice.clear();
    Campos.clear();
}

QString TInfIndiceSec::TextoSqlCriaIndice(const QString& tabela) const {
    // The record does not hold its table, so the caller names it. Unlike the foreign-key text,
    // this one ends without a semicolon.
    return QStringLiteral("CREATE INDEX ") + NomeIndice + QStringLiteral(" ON ") + tabela + QStringLiteral(" ( ") +
           Campos + QStringLiteral(" )");
}

// ------------------------------------------------------------ TInfCampoIb

void TInfCampoIb::Limpa() {
    Ok = false;
    Tipo = SubTipo = Tamanho = Precisao = Escala = Posicao = TamanhoCaracter = 0;
    NaoNulo = numeric = caracter = date = time = tem_tam = has_subtype = false;
    NomeTipo.clear();
    NomeSubTipo.clear();
    NomeCampo.clear();
    Apelido.clear();
}

bool TInfCampoIb::CarregaDados(const fb::Query& dataset) {
    // Clearing first keeps values of an earlier row out of the record if a read below raises an
    // error.
    Limpa();
    Ok = true;
    const auto inteiro = [&dataset](const char* coluna) {
        return dataset.FieldByName(QLatin1String(coluna)).AsInteger();
    };
    const auto texto = [&dataset](const char* coluna) {
        return dataset.FieldByName(QLatin1String(coluna)).AsString();
    };
    // The dataset must already stand on a row; nothing here moves it. Names are stored as the
    // query delivers them, and TextoSql and TextoCpp trim the field name when they write it.
    Tipo = inteiro("RDB$FIELD_TYPE");
    SubTipo = inteiro("RDB$FIELD_SUB_TYPE");
    NomeTipo = texto("RDB$TYPE_NAME");
    NomeSubTipo = texto("SUB_TYPE_NAME");
    NomeCampo = texto("RDB$FIELD_NAME");
    Tamanho = inteiro("RDB$FIELD_LENGTH");
    Escala = inteiro("RDB$FIELD_SCALE");
    Posicao = inteiro("RDB$FIELD_POSITION");
    TamanhoCaracter = inteiro("RDB$CHARACTER_LENGTH");
    NaoNulo = inteiro("RDB$NULL_FLAG") != 0;
    Precisao = inteiro("RDB$FIELD_PRECISION");
    // The lookup comes after the column reads, so if it raises an error the flags are still false
    // and Apelido is still empty from Limpa.
    const TTipoCampoIb t = PegaTipoCampoIB(Tipo);
    numeric = t.numeric;
    caracter = t.caracter;
    date = t.date;
    time = t.time;
    tem_tam = t.tem_tam;
    has_subtype = t.has_subtype;
    // Apelido depends on the type code alone, so it can differ from TextoTipoSql, which also
    // weighs sub-type, precision and scale.
    Apelido = t.nomeSql;
    return Ok;
}

void TInfCampoIb::PreencheLinhaGrade(QTableWidget* grade, int linha) const {
    // Rows are only added, never removed, and setItem needs the row to exist. The columns are not
    // set here, so the grid must already have the 14 it fills.
    if (grade->rowCount() < linha + 1) grade->setRowCount(linha + 1);
    const QString celulas[] = {Str(Posicao), Str(Tipo),     Str(SubTipo),  NomeCampo,          NomeTipo,
                               Apelido,      Str(Tamanho),  Str(Precisao), Flag(numeric),      Flag(caracter),
                               Flag(date),   Flag(time),    Flag(tem_tam), Flag(has_subtype)};
    // The bound must match the number of entries in celulas. The grid takes ownership of the new
    // item and deletes the one it replaces.
    for (int c = 0; c < 14; ++c) grade->setItem(linha, c, new QTableWidgetItem(text::TextoParaJanela(celulas[c])));
}

QString TInfCampoIb::TextoTipoSql() const {
    QString t = TextoTipoFirebird(Tipo, SubTipo, Precisao, Escala, Tamanho, NomeTipo, NomeSubTipo);
    if (NaoNulo) t += QStringLiteral(" NOT NULL");
    return t;
}

QString TInfCampoIb::TextoSql() const {
    // A field CODIGO of code 8, sub-type 0, declared not null gives four blanks, the name filled
    // up to 30 characters, a blank and "INTEGER NOT NULL". No comma or line break follows; the
    // caller adds what separates the fields.
    return QStringLiteral("    ") + Rotinasgerais::CompletaDireita(Rotinasgerais::Trim(NomeCampo), 30, QLatin1Char(' ')) +
           QLatin1Char(' ') + Rotinasgerais::Trim(TextoTipoSql());
}

QString TInfCampoIb::TextoCpp(int nivel) const {
    // With nivel 2 the line starts with eight blanks and goes on as sq->SQL->Add( "CODIGO INTEGER
    // NOT NULL, leaving the quote and the bracket open so that the caller can still add a comma
    // inside the string.
    return Rotinasgerais::RepeteCaractere(QLatin1Char(' '), 4 * nivel) + QStringLiteral("sq->SQL->Add( \"") +
           Rotinasgerais::Trim(NomeCampo) + QLatin1Char(' ') + Rotinasgerais::Trim(TextoTipoSql());
}

QString TInfCampoIb::Descreve() const {
    // One line with no break at its end. Escala and TamanhoCaracter are not part of it, and the
    // two numbers without a label are Tamanho and Precisao.
    return QStringLiteral("posicao = ") + Str(Posicao) + QStringLiteral(" / tipo = ") + Str(Tipo) +
           QStringLiteral("  /  subtipo = ") + Str(SubTipo) + QStringLiteral("  /  nome campo = ") + NomeCampo +
           QStringLiteral("  /  apelido = ") + Apelido + QStringLiteral("  /  nome tipo = ") + NomeTipo +
           QStringLiteral("  /  nome sub tipo = ") + NomeSubTipo + QStringLiteral(" / ") + Str(Tamanho) +
           QStringLiteral(" / ") + Str(Precisao) +
           (NaoNulo ? QStringLiteral(" / NÃO PODE NULO") : QStringLiteral(" / PERMITIDO NULO")) +
           QStringLiteral(" / NUMERIC = ") + Flag(numeric) + QStringLiteral(" / caracter = ") + Flag(caracter) +
           QStringLiteral(" / date = ") + Flag(date) + QStringLiteral(" / time = ") + Flag(time) +
           QStringLiteral(" / tem_tam = ") + Flag(tem_tam) + QStringLiteral(" / tem_subtipo = ") + Flag(has_subtype);
}

}  // namespace pranchelo
