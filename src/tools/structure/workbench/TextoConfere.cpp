/*
 * Reads the columns of the non-system relations in a database and writes them out as a C++
 * function, InicializaListasCampos, that fills a list of expected tables. A single ordered query
 * feeds a loop that starts a new table block whenever the relation name changes. The remaining
 * functions serve the save: they derive the pair of file names and add the include line and the
 * header guard, which should happen once per text.
 */
#include "tools/structure/workbench/TextoConfere.h"

#include "fb/Query.h"
#include "tools/structure/metadata/TiposCampo.h"

#include <QFileInfo>

namespace pranchelo {

namespace {

const QString& Separador() {
    static const QString s = QStringLiteral("//") + QString(75, QLatin1Char('-'));
    return s;
}

}  // namespace

void TextoConfereTabelas(fb::Database& db, QStringList& fonte, QStringList& cabecalho) {
    fb::Query q(db, &db.DefaultTransaction());
    // The loop depends on this statement in two ways. It reads the columns by position, so
    // changing the select list shifts the indexes, and it finds table boundaries by a change of
    // name, so the rows must stay ordered by relation. The outer joins keep a column even when no
    // matching domain or type name is found.
    q.SQL() << QStringList{
        "select RDB$RELATION_FIELDS.RDB$RELATION_NAME,", "RDB$RELATION_FIELDS.RDB$FIELD_NAME,", "RDB$FIELDS.RDB$FIELD_TYPE,",
        "RDB$FIELDS.RDB$FIELD_SUB_TYPE,", "RDB$FIELDS.RDB$FIELD_LENGTH,", "RDB$RELATION_FIELDS.RDB$FIELD_SOURCE,",
        "RDB$RELATION_FIELDS.RDB$FIELD_ID,", "RDB$RELATION_FIELDS.RDB$FIELD_POSITION,", "RDB$TYPES.RDB$TYPE_NAME,",
        "RDB$FIELDS.RDB$FIELD_NAME", "from RDB$RELATION_FIELDS", "left outer join RDB$FIELDS",
        "on( RDB$FIELDS.RDB$FIELD_NAME = RDB$RELATION_FIELDS.RDB$FIELD_SOURCE )", "left outer join RDB$TYPES",
        "on( RDB$TYPES.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND RDB$TYPES.RDB$TYPE = RDB$FIELDS.RDB$FIELD_TYPE )",
        "where RDB$RELATION_FIELDS.RDB$SYSTEM_FLAG = 0",
        "order by RDB$RELATION_FIELDS.RDB$RELATION_NAME, RDB$RELATION_FIELDS.RDB$FIELD_NAME;"}
                   .join(QLatin1Char(' '));
    q.Open();
    QStringList h{Separador(),
                  QStringLiteral("#include <IBSQL.hpp>"),
                  QStringLiteral("#include <IBQuery.hpp>"),
                  QStringLiteral("#include <DBTables.hpp>"),
                  QStringLiteral("#include <system.hpp>"),
                  QStringLiteral("#include <forms.hpp>"),
                  QStringLiteral("#include \"RotinasFirebird.h\""),
                  QStringLiteral("#include \"classe_verificaTabelas.h\""),
                  Separador(),
                  QStringLiteral("void InicializaListasCampos( TListaCampos& listaCampos );"),
                  Separador(),
                  Separador()};
    // The blank first row keeps a place above the separator: PreparaTextosConfere puts the include
    // line right after it.
    QStringList c{QString(),
                  Separador(),
                  QStringLiteral("void InicializaListasCampos( TListaCampos& listaCampos )"),
                  QStringLiteral("{"),
                  QStringLiteral("    TTabela tt;"),
                  QStringLiteral("    TCampoIb cpo;"),
                  QStringLiteral("    listaCampos.ref = \"tabelas esperadas\";")};
    // By position: the field name is the column's own (the second column),
    // not its domain's.
    QString emMao;
    for (q.First(); !q.Eof(); q.Next()) {
        // Catalogue names can come padded with blanks, which must go before the comparison and
        // before the name is put in quotes.
        const QString tabela = q.Fields(0).AsString().trimmed();
        // A new name closes the table in hand and opens the next. emMao is empty only before the
        // first row, when there is nothing to close.
        if (tabela != emMao) {
            if (!emMao.isEmpty()) c << QStringLiteral("    listaCampos.AdicionaTabela( tt );");
            c << QStringLiteral("//---------------define nova tabela -----------------") << QStringLiteral("    tt.Clear();")
              << QStringLiteral("    tt.nometab = \"") + tabela + QStringLiteral("\";");
            emMao = tabela;
        }
        // The subtype can be null in the catalogue; it is written as 0 so that the generated
        // assignment still has a value.
        const fb::Field sub = q.Fields(3);
        // Rows come in order of field name, so the column's real place in the table travels in
        // posicao. A VARCHAR column NOME of length 40 gives NomeCampo "NOME", tipo 37 and tam 40.
        c << QStringLiteral("    cpo.Clear();")
          << QStringLiteral("    cpo.NomeCampo = \"") + q.Fields(1).AsString().trimmed() + QStringLiteral("\";")
          << QStringLiteral("    cpo.tipo = ") + q.Fields(2).AsString() + QLatin1Char(';')
          << QStringLiteral("    cpo.subtipo = ") + (sub.IsNull() ? QStringLiteral("0") : sub.AsString()) + QLatin1Char(';')
          << QStringLiteral("    cpo.tam = ") + q.Fields(4).AsString() + QLatin1Char(';')
          << QStringLiteral("    cpo.posicao = ") + q.Fields(7).AsString() + QLatin1Char(';')
          << QStringLiteral("    cpo.NomeTipo = \"") + q.Fields(8).AsString().trimmed() + QStringLiteral("\";")
          << QStringLiteral("    cpo.ok = true;") << QStringLiteral("    tt.AdicionaCampo( cpo );") << QString();
    }
    // The loop adds a table only when the next one starts, so the last is added here. With no rows
    // at all, the function keeps just its opening lines.
    if (!emMao.isEmpty()) c << QStringLiteral("    listaCampos.AdicionaTabela( tt );");
    c << QStringLiteral("}");
    fonte = c;
    cabecalho = h;
}

// Looks for the #ifndef that PreparaTextosConfere leaves on the second line; a new header has an
// #include there.
bool TextoConfereJaSalvo(const QStringList& cabecalho) {
    return cabecalho.size() > 1 && cabecalho[1].startsWith(QLatin1String("#ifndef "));
}

// Source and header names are built from the same stem, so the two differ only in extension,
// whichever of them was chosen.
QString NomeFonteConfere(const QString& escolhido) { return CaminhoSemExtensao(escolhido) + QStringLiteral(".cpp"); }
QString NomeCabecalhoConfere(const QString& escolhido) { return CaminhoSemExtensao(escolhido) + QStringLiteral(".h"); }

void PreparaTextosConfere(const QString& nomeCabecalho, QStringList& fonte, QStringList& cabecalho) {
    // The guard is the header's name without its extension plus H, so confere.h gives confereH.
    const QString guarda = NomeArquivoSemExtensao(nomeCabecalho) + QLatin1Char('H');
    fonte.insert(qMin(1, int(fonte.size())), QStringLiteral("#include \"") + NomeArquivoCaminho(nomeCabecalho) + QLatin1Char('"'));
    // The #define goes in first and the #ifndef then takes its place, which leaves them in the
    // right order below the separator.
    cabecalho.insert(qMin(1, int(cabecalho.size())), QStringLiteral("#define ") + guarda);
    cabecalho.insert(qMin(1, int(cabecalho.size())), QStringLiteral("#ifndef ") + guarda);
    cabecalho << QStringLiteral("#endif");
}

}  // namespace pranchelo
