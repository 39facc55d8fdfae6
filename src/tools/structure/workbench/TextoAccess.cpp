/*
 * Builds, as two string lists, the C++ source and header of functions that create tables in Access
 * through an ADO command. One pass over the tables writes the declarations and the calls inside
 * CriaTabelas; a second reads each table's columns from the catalogue and writes its creating
 * function. Both lists grow in local variables and reach the caller only at the end, so an
 * exception leaves the caller's lists as they were.
 */
#include "tools/structure/workbench/TextoAccess.h"

#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/metadata/IndicesSecundarios.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/workbench/ListasChaves.h"

#include <vector>

namespace pranchelo {

void TextoCriaAccess(fb::Database& db, const QStringList& tabelas, const OpcoesTextoAccess& opcoes, QStringList& fonte,
                     QStringList& cabecalho) {
    TCamposNulos nulos;
    // Loaded once for the whole database, ahead of the table loop, which asks it column by column
    // whether to add NOT NULL.
    nulos.CarregaCamposNulos(db);
    {
        // Both readers show what they read; the text does not use it.
        TCamposChaveEstrang chaves;
        chaves.CarregaChavesEstrangeiras(db);
        TIndicesSecundarios indices;
        indices.CarregaIndicesSecundarios(db);
    }
    // This follows "void " in each head line, so the plain form comes out with two spaces, as in
    // "void  CriaTabelas".
    const QString q = opcoes.usandoDataModule ? QStringLiteral("__fastcall ") : QStringLiteral(" ");
    // The qualifier put before each definition: with the default options it is "TIbTabelas::", or
    // "dmdb::" when a data module is used.
    const QString o = (opcoes.usandoDataModule ? opcoes.nomeDataModule : opcoes.nomeClasse) + QStringLiteral("::");
    const QString s = QStringLiteral("//") + QString(75, QLatin1Char('-'));

    QStringList h{s,
                  QStringLiteral("#include <IBSQL.hpp>"),
                  QStringLiteral("#include <IBQuery.hpp>"),
                  QStringLiteral("#include <DBTables.hpp>"),
                  QStringLiteral("#include <system.hpp>"),
                  QStringLiteral("#include <forms.hpp>"),
                  QStringLiteral("#include \"RotinasFirebird.h\""),
                  s,
                  QStringLiteral("    void ") + q + QStringLiteral("CriaTabelas( void );")};
    QStringList c{s, QStringLiteral("void ") + q + o + QStringLiteral("CriaTabelas( void )"), QStringLiteral("{")};
    for (const QString& t : tabelas) {
        const QString tab = t.toUpper();
        h << QStringLiteral("    void ") + q + QStringLiteral("CriaTabela") + tab + QStringLiteral("( void );");
        c << QStringLiteral("    CriaTabela") + tab + QStringLiteral("();");
    }
    c << QStringLiteral("}");
    for (const QString& t : tabelas) {
        const QString tab = t.toUpper();
        // The first pass has already written this name's declaration and call; only the definition
        // is left out.
        if (tab.contains(QLatin1String("RDB$"))) continue;
        const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(db, tab);
        // An empty column list is how a missing table shows itself here.
        if (colunas.empty())
            throw Rotinasgerais::Erro(QStringLiteral("a tabela ") + tab + QStringLiteral(" não existe no banco de dados"));
        c << s << QStringLiteral("void ") + q + o + QStringLiteral("CriaTabela") + tab + QStringLiteral("( void )")
          << QStringLiteral("{") << QStringLiteral("    AnsiString nometab = TabEsperadas->Strings[ix];")
          << QStringLiteral("        ADOCom->CommandText = \"CREATE TABLE \"+nometab+\"( \";");
        for (size_t i = 0; i < colunas.size(); ++i) {
            const fb::ColumnInfo& col = colunas[i];
            QString linha = QStringLiteral("        ADOCom->CommandText += \"") + col.name.toUpper() + QLatin1Char(' ');
            // Codes 7, 8 and 16 are Firebird's 16, 32 and 64 bit integers, and a negative scale
            // counts the decimals. When the precision is not positive, the digits come from the
            // width of the integer: type 8 with scale -2 and precision 0 gives DECIMAL (9, 2).
            if (col.scale < 0 && (col.fieldType == 7 || col.fieldType == 8 || col.fieldType == 16)) {
                // A NUMERIC or DECIMAL column is kept as an integer scaled by
                // a power of ten: Access gets a DECIMAL of the same precision
                // and scale, not the bare integer, which would drop the
                // decimals.
                const int digitos = col.precision > 0 ? col.precision : col.fieldType == 7 ? 4 : col.fieldType == 8 ? 9 : 18;
                linha += QStringLiteral("DECIMAL (") + QString::number(digitos) + QStringLiteral(", ") +
                         QString::number(-col.scale) + QLatin1Char(')');
            } else {
                linha += AnsiStringTipoCampoIB(col.fieldType);
                // Only types that take a length get one in brackets; for the others the type word
                // stands alone.
                if (CampoTemTamanhoIB(col.fieldType))
                    linha += QStringLiteral(" (") + QString::number(col.length) + QLatin1Char(')');
            }
            if (nulos.TemCampo(tab, col.name)) linha += QStringLiteral(" NOT NULL");
            // The last column closes the CREATE TABLE bracket, the others add a comma, so the
            // pieces join into one statement before Execute.
            linha += i + 1 < colunas.size() ? QStringLiteral(", ") : QStringLiteral(" );");
            c << linha + QStringLiteral("\";");
        }
        c << QStringLiteral("        ADOCom->Execute();") << QStringLiteral("}");
    }
    fonte = c;
    cabecalho = h;
}

}  // namespace pranchelo
