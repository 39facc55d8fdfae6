// The store's item-level queries: items of exit-type notes with note and
// emitter, one item of one note, the items view, the items with their ICMS
// group, import declarations, item descriptions, items per note and the
// products of one emitter.

#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

using consulta::InteiroSql;

namespace {

// Makes a QString of a table-name constant, for joining with + in the statements below.
QString T(const char* nome) { return QLatin1String(nome); }

// Each name written with the alias, a point and a comma.
void ComVirgula(QStringList& l, const char* alias, std::initializer_list<const char*> nomes) {
    // A comma follows the last name too, so another column has to come after what this writes. For
    // alias "B" and the names CUF and CNF the lines are "B.CUF," and "B.CNF,".
    for (const char* n : nomes) l << QLatin1String(alias) + QLatin1Char('.') + QLatin1String(n) + QLatin1Char(',');
}

// The item columns all end in a comma, so they cannot close a select list. comNItem adds the
// item's number within the note, which the single-item query shows and the period query leaves
// out.
void ColunasItem(QStringList& l, bool comNItem) {
    l << QStringLiteral("A.CODIGO,") << QStringLiteral("A.CODIGONFE,");
    if (comNItem) l << QStringLiteral("A.NITEM,");
    ComVirgula(l, "A", {"CPROD", "CEAN", "XPROD", "NCM", "EXTIPI", "CFOP", "UCOM", "QCOM", "VUNCOM", "VPROD", "CEANTRIB",
                        "UTRIB", "QTRIB", "VUNTRIB", "VFRETE", "VSEG", "VDESC", "VOUTRO", "INDTOT", "XPED", "NITEMPED"});
}

// Starts at CUF because the callers write the note's leading columns themselves: the period query
// gives CODIGONFE another name, and the single-item query adds the key ID.
void ColunasNotaDesdeCuf(QStringList& l) {
    ComVirgula(l, "B", {"CUF", "CNF", "NATOP", "INDPAG", "MOD", "SERIE", "NNF", "DEMI", "DSAIENT", "HSAIENT", "TPNF",
                        "CMUNFG", "TPIMP", "TPEMIS", "CDV", "TPAMB", "FINNFE", "PROCEMI", "VERPROC", "DHCONT", "XJUST",
                        "MODFRETE"});
}

// Must be the last group of the select list: C.EMAIL is written without a comma, and Juncoes
// follows with FROM.
void ColunasEmitente(QStringList& l) {
    ComVirgula(l, "C", {"CNPJ", "CPF", "XNOME", "XFANT", "XLGR", "NRO", "XCPL", "XBAIRRO", "CMUN", "XMUN", "UF", "CEP",
                        "CPAIS", "XPAIS", "FONE", "IE", "IEST", "IM", "CNAE", "CRT"});
    l << QStringLiteral("C.EMAIL");
}

// The item with its note and the note's emitter, the emitter joined on the
// key of the table named by alias.
void Juncoes(QStringList& l, const char* alias) {
    // Ends with an open "WHERE ( ", which the caller has to fill and close. With alias "B" the
    // emitter is reached through the note, so an item without a note row gets no emitter; with "A"
    // it is reached from the item's own CODIGONFE, even when the note row is missing.
    l << QStringLiteral("FROM ") + T(TabXml::X111_PROD) + QStringLiteral(" A")
      << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X001_IDE) + QStringLiteral(" B")
      << QStringLiteral("    ON ( B.CODIGONFE = A.CODIGONFE )")
      << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X010_EMIT) + QStringLiteral(" C")
      << QStringLiteral("    ON ( C.CODIGONFE = %1.CODIGONFE )").arg(QLatin1String(alias)) << QStringLiteral("WHERE ( ");
}

}  // namespace

// The items come from notes with TPNF 1, whatever the method's name suggests. CNPJ, first date and
// last date are each optional, and an empty one adds no condition. Note that the final date comes
// after the order in the parameters.
ui::DataSource* Tdmxmlfb2::AbreXmlItensEntPeriodo(const QString& cnpj, const QString& dataInicial,
                                                  const QString& ordem, const QString& dataFinal) {
    return ConsultaXml(
        Com(QStringLiteral("ERRO dmarqDllXml2::AbreXmlItensEntPeriodo\n"), false),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ");
            ColunasItem(l, false);
            // CODIGONFE is selected from three tables, so the note's and the emitter's copies are
            // renamed and can be read apart from the item's.
            l << QStringLiteral("B.CODIGONFE CODNFE_EM_IDE,") << QStringLiteral("B.CODIMPORTACAO,");
            ColunasNotaDesdeCuf(l);
            l << QStringLiteral("C.CODIGONFE CODNFE_EM_EMIT,");
            ColunasEmitente(l);
            Juncoes(l, "B");
            // This first condition is present in every case, which lets the optional ones begin
            // with AND. It also drops items without a note row: their TPNF is null after the left
            // join, and null = 1 is not true.
            l << QStringLiteral("    ( B.TPNF = 1 )");
            // With just a final date given, the string becomes one " AND ( CAST( B.DEMI AS DATE )
            // <= '...' )". Both limits are inclusive, so notes emitted on the first or the last
            // day are in the list.
            QString condicoes;
            if (!cnpj.isEmpty())
                condicoes += QStringLiteral(" AND ( C.CNPJ = ") + Rotinasgerais::TrataStringFirebird(cnpj) + QStringLiteral(" )");
            // DEMI is kept as text: it is compared as the date it holds. An
            // unfilled date gives an empty literal, which the database
            // refuses as a date.
            if (!dataInicial.isEmpty())
                condicoes += QStringLiteral(" AND ( CAST( B.DEMI AS DATE ) >= '") + Rotinasgerais::DataTextoFirebird(dataInicial) +
                             QStringLiteral("' )");
            if (!dataFinal.isEmpty())
                condicoes += QStringLiteral(" AND ( CAST( B.DEMI AS DATE ) <= '") + Rotinasgerais::DataTextoFirebird(dataFinal) +
                             QStringLiteral("' )");
            if (!condicoes.isEmpty()) l << condicoes;
            // Closes the parenthesis opened by Juncoes. It must come before the ORDER BY, which
            // ConsultaXml appends after this builder.
            l << QStringLiteral(" ) ");
        },
        ordem, QStringLiteral("ORDER BY A.CODIGONFE"));
}

namespace {

// One item with its note and emitter, by the item column given.
void ItemDaNota(QStringList& l, const QString& codigoNfe, const char* coluna, const QString& valor) {
    // Shared by the search by item number and the search by item key. The column name is a
    // constant of the calling method, while both values pass through InteiroSql.
    l << QStringLiteral("SELECT ");
    ColunasItem(l, true);
    l << QStringLiteral("B.CODIGONFE,") << QStringLiteral("B.CODIMPORTACAO,") << QStringLiteral("B.ID,");
    ColunasNotaDesdeCuf(l);
    l << QStringLiteral("C.CODIGONFE,");
    ColunasEmitente(l);
    Juncoes(l, "A");
    // The note is tested together with the item column, so an item key belonging to another note
    // gives no row.
    l << QStringLiteral("    ( A.CODIGONFE = ") + InteiroSql(codigoNfe) + QStringLiteral(" )")
      << QStringLiteral("    AND ( A.") + QLatin1String(coluna) + QStringLiteral(" = ") + InteiroSql(valor) + QStringLiteral(" )")
      << QStringLiteral(" ) ");
}

}  // namespace

// Finds the item by its number inside the note, and that number is meaningful just together with
// the note code.
ui::DataSource* Tdmxmlfb2::AbreItemNfe(const QString& codigoNfe, const QString&, const QString& nItem) {
    return ConsultaXml(Com(QStringLiteral("ERRO dmarqDllXml2::AbreItemNfe\n"), false),
                       [&](QStringList& l) { ItemDaNota(l, codigoNfe, "NITEM", nItem); });
}

// The item key wins when there is one, and nItem is then ignored. For note 120, key 88 and number
// 3 the test is on CODIGO = 88; with a blank key the call goes to AbreItemNfe and the test is on
// NITEM = 3.
ui::DataSource* Tdmxmlfb2::CsItensDaNota(const QString& codigoNfe, const QString& codigoItem, const QString& nItem) {
    if (codigoItem.trimmed().isEmpty()) return AbreItemNfe(codigoNfe, codigoItem, nItem);
    return ConsultaXml(Com(QStringLiteral("ERRO dmarqDllXml2::AbreItemNfe\n"), false),
                       [&](QStringList& l) { ItemDaNota(l, codigoNfe, "CODIGO", codigoItem); });
}

// Reads the whole items view. With an empty order the statement has no ORDER BY, so the sequence
// of the rows is up to the database.
ui::DataSource* Tdmxmlfb2::CsProdsTodos(const QString& ordem) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsProdsTodos\n "), true),
                       [](QStringList& l) {
                           l << QStringLiteral("SELECT ") << QStringLiteral("*")
                             << QStringLiteral("FROM ") + T(TabXml::VIEW_TABPRODS);
                       },
                       ordem);
}

// Starts from the ICMS rows, so an item without one does not appear. An ICMS row whose item is
// missing stays in the list with nulls in the B columns, CODIGO and CODIGONFE among them.
ui::DataSource* Tdmxmlfb2::CsProdsIcmsTodos(const QString& ordem) {
    return ConsultaXml(
        Com(QStringLiteral("ERRO Tdmxmlfb2::CsProdsTodos\n "), true),
        [](QStringList& l) {
            static const char* const colunas[] = {
                "B.CODIGO",    "B.CODIGONFE",  "A.CODIGOITEM", "B.CPROD",     "B.XPROD",      "B.UCOM",    "B.QCOM",
                "B.VUNCOM",    "B.VPROD",      "A.IDDET",      "A.CST",       "A.MODBC",      "A.ORIG",    "A.PICMS",
                "A.VBC",       "A.VICMS",      "A.MODBCST",    "A.PICMSST",   "A.PMVAST",     "A.PREDBCST", "A.VBCST",
                "A.VICMSST",   "A.PREDBC",     "A.MOTDESICMS", "A.VBCSTRET",  "A.VICMSSTRET", "A.PBCOP",   "A.UFST",
                "A.VBCSTDEST", "A.VICMSSTDEST", "A.CSOSN",     "A.PCREDSN",   "A.VCREDICMSSN", "B.NITEM",  "B.CEAN",
                "B.NCM",       "B.EXTIPI",     "B.CFOP",       "B.CEANTRIB",  "B.UTRIB",      "B.QTRIB",   "B.VUNTRIB",
                "B.VFRETE",    "B.VSEG",       "B.VDESC",      "B.VOUTRO",    "B.INDTOT",     "B.XPED",    "B.NITEMPED"};
            l << QStringLiteral("SELECT ");
            const int n = int(std::size(colunas));
            // The comma depends on the position in the array, so columns can be added, moved or
            // removed there without touching this loop. The last entry gets blanks in place of the
            // comma.
            for (int i = 0; i < n; ++i)
                l << QLatin1String(colunas[i]) + (i + 1 < n ? QStringLiteral(",    ") : QStringLiteral("    "));
            // The ICMS row names its item by the item's key (CODIGOITEM);
            // IDDET is the item's number inside its note.
            l << QStringLiteral("FROM ") + T(TabXml::X150_DET_ICMS) + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X111_PROD) + QStringLiteral(" B")
              << QStringLiteral("    ON( B.CODIGO = A.CODIGOITEM )");
        },
        ordem);
}

// Gives one line per import declaration, with its item, its note and the file it came from. Left
// joins keep a declaration when one of these is missing; a note with two file rows would show each
// of its declarations twice.
ui::DataSource* Tdmxmlfb2::XmlCsProdDi(const QString& ordem) {
    return ConsultaXml(
        Com(QStringLiteral("erro rotina Tdmxmlfb2::XmlCsProdDi:\n "), true),
        [](QStringList& l) {
            l << QStringLiteral("SELECT ");
            ComVirgula(l, "A", {"CODIGO", "CODIGONFE", "CODIGOPROD", "NDI", "DDI", "XLOCDESEMB", "UFDESEMB", "DDESEMB",
                                "CEXPORTADOR"});
            ComVirgula(l, "B", {"DATAEMI", "NITEM", "CPROD", "CEAN", "XPROD"});
            ComVirgula(l, "C", {"CODIGONFE", "CODIMPORTACAO", "ID", "CUF", "CNF", "NATOP", "MOD", "SERIE", "NNF", "DEMI"});
            // D.NOMEARQ closes the select list and so has no comma. The groups above end in
            // commas, so new columns belong before this one.
            l << QStringLiteral("D.PATHARQ,") << QStringLiteral("D.NOMEARQ")
              << QStringLiteral("FROM ") + T(TabXml::X112_PROD_DI) + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X111_PROD) + QStringLiteral(" B")
              // A declaration carries its note and the item's number in it.
              << QStringLiteral("    ON ( B.CODIGONFE = A.CODIGONFE AND B.IDDET = A.CODIGOPROD )")
              << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X001_IDE) + QStringLiteral(" C")
              << QStringLiteral("    ON ( C.CODIGONFE = A.CODIGONFE )")
              << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X000_ARQXML) + QStringLiteral(" D")
              << QStringLiteral("    ON ( D.CODIGONFE = A.CODIGONFE )");
        },
        ordem, QStringLiteral("ORDER BY A.NDI"));
}

// The description is compared for equality, not searched as a part of the text. An empty one lists
// every item, by description unless the caller gives another order.
ui::DataSource* Tdmxmlfb2::XmlCsProds(const QString& xProd, const QString& ordem) {
    return ConsultaXml(Com(QStringLiteral("erro rotina Tdmxmlfb2::XmlCsProds:\n "), true),
                       [&](QStringList& l) {
                           l << QStringLiteral("SELECT ") << QStringLiteral("*")
                             << QStringLiteral("FROM ") + T(TabXml::X111_PROD);
                           if (!xProd.isEmpty())
                               l << QStringLiteral("WHERE XPROD = ") + Rotinasgerais::TrataStringFirebird(xProd);
                       },
                       ordem, QStringLiteral("ORDER BY XPROD"));
}

// Grouping by the description alone gives each different text once, which suits it to feeding the
// exact search of XmlCsProds. Items without a description together form one row.
ui::DataSource* Tdmxmlfb2::XmlCsProdsAgrup(const QString&) {
    return ConsultaXml(Com(QStringLiteral("erro rotina Tdmxmlfb2::XmlCsProdsAgrup:\n "), true), [](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("XPROD") << QStringLiteral("FROM ") + T(TabXml::X111_PROD)
          << QStringLiteral("GROUP BY XPROD");
    });
}

// The count is a subquery run for each note, so a note without items stays in the list with 0,
// where an inner join would drop it. The order is fixed inside the statement.
ui::DataSource* Tdmxmlfb2::CsTotalItensPorNota(const QString&, const QString&) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsTotalItensPorNota\n "), true), [](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("A.CODIMPORTACAO,") << QStringLiteral("A.CODIGONFE SEQNOTA,")
          << QStringLiteral("A.ID,") << QStringLiteral("A.NNF,") << QStringLiteral("A.DEMI,")
          << QStringLiteral("A.EMIT_XNOME,")
          << QStringLiteral("( SELECT COUNT(*) FROM ") + T(TabXml::X111_PROD) +
                 QStringLiteral(" B WHERE B.CODIGONFE = A.CODIGONFE ) QTE_ITENS")
          << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS) + QStringLiteral(" A")
          << QStringLiteral("ORDER BY A.CODIGONFE");
    });
}

// Groups one emitter's items by product code. QTE counts item rows, not the quantity sold.
// Punctuation in the given number is removed first: "12.345/0001" is searched as 123450001.
ui::DataSource* Tdmxmlfb2::CsProdsDoEmitente(const QString& cnpjCpf, const QString& ordem) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsProdsDoEmitente\n "), true),
                       [&](QStringList& l) {
                           // Description, unit and NCM may differ between the rows of a code, so
                           // MAX picks one value for each column on its own. Rows with "ACUCAR" in
                           // "KG" and "ACUCAR 1KG" in "CX" give "ACUCAR 1KG" with "KG", a pair
                           // found in neither row.
                           l << QStringLiteral("SELECT") << QStringLiteral("CPROD,") << QStringLiteral("MAX( XPROD ) XPROD,")
                             << QStringLiteral("MAX( UCOM ) UCOM,") << QStringLiteral("MAX( NCM ) NCM,")
                             << QStringLiteral("COUNT(*) QTE") << QStringLiteral("FROM ") + T(TabXml::X111_PROD)
                             << QStringLiteral("WHERE EMIT_CNPJ_CPF = ") +
                                    consulta::DigitosSql(Rotinasgerais::SoDigitos(cnpjCpf))
                             << QStringLiteral("GROUP BY CPROD");
                       },
                       ordem, QStringLiteral("ORDER BY CPROD"));
}
