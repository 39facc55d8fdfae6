// The store's query frame and its note-level lists: exits and entries of a
// company, every note, monthly totals, the notes of a month, one note's
// header and totals, and purchases against sales.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::TextoDoErro;

namespace {

// Used for table and view names; L below does the same for column names.
QString T(const char* nome) { return QLatin1String(nome); }
QString L(const char* linha) { return QLatin1String(linha); }

// The columns of VIEW_TABNOTAS from CODIGONFE to VERSAO_VIEW without
// CHAVE_XML, in the view's order.
QStringList ColunasNotas() {
    // Builds 86 names: 25 of the note, 22 for each of the two parties, 16 totals and the view's
    // version. A fresh list is returned on each call, so CsNotasEntradas can search it and add
    // lines between its columns.
    QStringList c{"CODIGONFE", "CODIMPORTACAO", "ID", "CUF", "CNF", "NATOP", "INDPAG", "MOD", "SERIE", "NNF", "DEMI",
                  "DSAIENT", "HSAIENT", "TPNF", "CMUNFG", "TPIMP", "TPEMIS", "CDV", "TPAMB", "FINNFE", "PROCEMI",
                  "VERPROC", "DHCONT", "XJUST", "MODFRETE"};
    const QStringList endereco{"XLGR", "NRO", "XCPL", "XBAIRRO", "CMUN", "XMUN", "UF", "CEP", "CPAIS", "XPAIS", "FONE"};
    const QStringList resto{"IE", "IEST", "IM", "CNAE", "CRT", "EMAIL"};
    for (const QString& parte : {QStringLiteral("EMIT"), QStringLiteral("DEST")}) {
        // The address columns carry a longer prefix than the others. For DEST the three loops give
        // names such as DEST_CNPJ, then ENDERDEST_UF, then DEST_IE.
        for (const char* n : {"CODIGONFE", "CNPJ", "CPF", "XNOME", "XFANT"}) c << parte + QLatin1Char('_') + L(n);
        for (const QString& n : endereco) c << QStringLiteral("ENDER") + parte + QLatin1Char('_') + n;
        for (const QString& n : resto) c << parte + QLatin1Char('_') + n;
    }
    for (const char* n : {"CODIGONFE", "VBC", "VICMS", "VBCST", "VST", "VPROD", "VFRETE", "VSEG", "VDESC", "VII", "VIPI",
                          "VPIS", "VCOFINS", "VOUTRO", "VNF", "VTOTTRIB"})
        c << QStringLiteral("TOT_") + L(n);
    c << QStringLiteral("VERSAO_VIEW");
    return c;
}

// The short column list of the all-notes and month lists.
const QStringList& ColunasNotasCurtas() {
    // Built on the first call and kept for the rest of the program, which is why a reference can
    // be returned. CsNotasTodas2 and CsNotasDoMes share it, so a change here alters both lists.
    static const QStringList c{"ID",        "CUF",        "CNF",            "NATOP",        "SERIE",     "NNF",
                               "DEMI",      "DSAIENT",    "HSAIENT",        "TPNF",         "TPEMIS",    "FINNFE",
                               "EMIT_CNPJ", "EMIT_XNOME", "ENDEREMIT_XMUN", "ENDEREMIT_UF", "DEST_CNPJ", "TOT_VBC",
                               "TOT_VICMS", "TOT_VBCST",  "TOT_VST",        "TOT_VNF"};
    return c;
}

// One item per line, a comma after each but the last.
void Itens(QStringList& l, const QStringList& itens, const QString& espaco = QString()) {
    // espaco goes between the name and its comma: the names ID and CUF with two blanks become "ID
    // ," and "CUF  ". As the last line has no comma, FROM can follow directly.
    for (int i = 0; i < itens.size(); ++i) l << itens.at(i) + espaco + (i + 1 < itens.size() ? QStringLiteral(",") : QString());
}

// The company's CNPJ as the notes carry it: left-padded with zeros to 14.
QString Cnpj14(const QString& cnpj) {
    // A number that lost its leading zero has 13 digits and would not equal the stored text; the
    // padding restores it. The result already comes quoted for the statement.
    return Rotinasgerais::TrataStringFirebird(Rotinasgerais::CompletaEsquerda(cnpj, 14, QLatin1Char('0')));
}

// An exit of the company: an exit note whose recipient is another party (a
// recipient without CNPJ is one), or an entry note whose recipient is the
// company. An entry: the same with the emitter.
QString CondicaoSaidas(const QString& cnpj) {
    const QString c = Cnpj14(cnpj);
    // COALESCE is needed because null <> '...' is not true in SQL, and notes to a recipient
    // without CNPJ would drop out. The outer parentheses keep the OR together when a year is
    // joined with AND. The leading blank lets the text follow WHERE or AND directly.
    return QStringLiteral(" ( ( TPNF = '1' AND COALESCE( DEST_CNPJ, '' ) <> ") + c +
           QStringLiteral(" ) OR ( TPNF = '0' AND DEST_CNPJ = ") + c + QStringLiteral(" ) )");
}
QString CondicaoEntradas(const QString& cnpj) {
    const QString c = Cnpj14(cnpj);
    // Mirrors CondicaoSaidas with the emitter in place of the recipient. For company Z, an exit
    // note from Y to Z is an entry: its emitter is not Z. The same note fails the exit condition,
    // because its recipient is Z.
    return QStringLiteral(" ( ( TPNF = '1' AND COALESCE( EMIT_CNPJ, '' ) <> ") + c +
           QStringLiteral(" ) OR ( TPNF = '0' AND EMIT_CNPJ = ") + c + QStringLiteral(" ) )");
}

// The condition line of the two company lists.
void CondicaoAnoEmpresa(QStringList& l, const QString& ano, const QString& condicaoEmpresa, bool temCnpj) {
    // Four cases come out of two optional parts. Year 2023 and a company give "WHERE EXTRACT( YEAR
    // FROM DEMI ) = 2023 AND ( ... )"; one part alone gives a WHERE with just that part; with
    // neither, no line is added and every note is listed. temCnpj must be false when
    // condicaoEmpresa is empty, otherwise the line would end in a bare WHERE or AND.
    QString linha;
    if (!ano.isEmpty()) linha = QStringLiteral("WHERE EXTRACT( YEAR FROM DEMI ) = ") + InteiroSql(ano);
    if (temCnpj) linha += (linha.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral(" AND")) + condicaoEmpresa;
    if (!linha.isEmpty()) l << linha;
}

}  // namespace

// ==================================================================== frame

void Tdmxmlfb2::FalhaXml(const Forma& f, const std::exception& e, const QStringList& linhas, bool comJanela) {
    // A bare throw passes on the exception being handled, with its type unchanged, so this method
    // may be called just from inside a catch block. It has no normal return: either this line or
    // the last one throws, and ConsultaXml relies on that after its handler.
    if (!f.protegido) throw;
    QString corpo = TextoDoErro(e);
    if (f.comSql) corpo += QStringLiteral("\n\n") + linhas.join(QLatin1Char('\n'));
    const QString texto = f.prefixo + corpo;
    // The window needs three things: the form asks for it, the caller allows it and a display
    // function is set. It may carry its own prefix, while the exception keeps the ordinary one.
    if (f.janela && comJanela && ExibeErroLista)
        ExibeErroLista(f.prefixoJanela.isEmpty() ? texto : f.prefixoJanela + corpo, linhas);
    throw ErroConsulta(texto);
}

// Every query of the store shown here runs through this frame: take a query from the pool, let the
// builder write the lines, add the order, open, and return it open. Methods that read the result
// themselves close it; the others leave that to their callers.
ui::DataSource* Tdmxmlfb2::ConsultaXml(const Forma& f, const MontaXml& monta, const QString& ordem,
                                      const QString& ordemPadrao) {
    // With poolProtegido the query is fetched inside the try block, so a failure to get one also
    // goes through FalhaXml. Otherwise such a failure leaves here unchanged.
    ui::DataSource* ds = f.poolProtegido ? nullptr : Par(2);
    // Declared outside the try block so that the handler can show the lines written up to the
    // failure.
    QStringList linhas;
    try {
        if (!ds) ds = Par(2);
        fb::Query* q = ds->DataSet();
        q->Close();
        q->SQL().clear();
        monta(linhas);
        // The caller's order replaces the default and is not added to it. With both empty the
        // statement gets no ORDER BY.
        if (!ordem.isEmpty())
            linhas << consulta::ClausulaOrdem(ordem, {});
        else if (!ordemPadrao.isEmpty())
            linhas << ordemPadrao;
        q->SQL() << linhas;
        q->Open();
        // The text is saved after the opening has succeeded, so a statement the database refuses
        // leaves no new file. An exception raised while saving still closes the query and is
        // reported like a failed one.
        if (!f.arquivo.isEmpty()) consulta::SalvaTextoSql(linhas, Geralbrevanton::PastaTextosSql(), f.arquivo);
        return ds;
    } catch (const std::exception& e) {
        // Closed before the report, so the failed query is not left open while a window is on the
        // screen. When no query was obtained there is nothing to close and the window is held
        // back.
        if (ds) FechaQueryGenerico(ds);
        FalhaXml(f, e, linhas, ds != nullptr);
    }
}

void Tdmxmlfb2::LeituraXml(const Forma& f, const MontaXml& monta, const std::function<void(fb::Query&)>& le) {
    // Stands outside the try block: an error in opening has already been reported by ConsultaXml
    // and must not receive the prefix a second time.
    ui::DataSource* ds = ConsultaXml(f, monta);
    fb::Query* q = ds->DataSet();
    try {
        q->First();
        // The callback starts at the first row, or at Eof when there is none, and has to test for
        // that. It must copy what it needs, since the query is closed right after.
        le(*q);
    } catch (const std::exception& e) {
        // The statement is copied before the closing, so that the report does not depend on what
        // the closed query still holds.
        const QStringList linhas = std::as_const(*q).SQL();
        FechaQueryGenerico(ds);
        FalhaXml(f, e, linhas, true);
    }
    FechaQueryGenerico(ds);
}

// =============================================================== note lists

ui::DataSource* Tdmxmlfb2::CsNotasSaidas(const QString& cnpj, const QString& ano, const QString& ordem) {
    Forma f = Com(QStringLiteral("ERRO dmarqDllXml2::CsNotasSaidas\n"), true);
    f.prefixoJanela = QStringLiteral("ERRO EM dmarqDllXml2::CsNotasSaidas\n ");
    return ConsultaXml(
        f,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ");
            Itens(l, ColunasNotas());
            l << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS);
            // An empty CNPJ adds no company condition, so the notes of the year are listed whoever
            // the parties are. With a year given, notes without an emission date drop out, as
            // their extracted year is null.
            CondicaoAnoEmpresa(l, ano, cnpj.isEmpty() ? QString() : CondicaoSaidas(cnpj), !cnpj.isEmpty());
        },
        ordem, QStringLiteral("ORDER BY DEMI,CODIGONFE"));
}

// Differs from CsNotasSaidas in three ways: it has two extra columns after TPNF, it writes its own
// order and it shows the statement before opening it.
ui::DataSource* Tdmxmlfb2::CsNotasEntradas(const QString& cnpj, const QString& ano, const QString& ordem) {
    Forma f = Com(QStringLiteral("ERRO dmarqDllXml2::CsNotasEntradas\n"), true);
    f.prefixoJanela = QStringLiteral("ERRO EM dmarqDllXml2::CsNotasEntradas\n ");
    return ConsultaXml(
        f,
        [&](QStringList& l) {
            QStringList c = ColunasNotas();
            const int tpnf = c.indexOf(QStringLiteral("TPNF"));
            l << QStringLiteral("SELECT ");
            for (int i = 0; i < c.size(); ++i) {
                l << c.at(i) + (i + 1 < c.size() ? QStringLiteral(",") : QString());
                // The added lines both end in a comma, which holds as long as TPNF is not the last
                // column. A null TPNF counts as 0 and is labelled ENTRADA_EMIT.
                if (i == tpnf)
                    l << QStringLiteral("IIF( COALESCE( TPNF, 0 ) = 0, 'ENTRADA_EMIT', 'SAIDA_EMIT' ) TIPO_NF,")
                      << QStringLiteral("CHAR_LENGTH( EMIT_CNPJ ) TAM_CNPJ,");
            }
            l << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS);
            CondicaoAnoEmpresa(l, ano, cnpj.isEmpty() ? QString() : CondicaoEntradas(cnpj), !cnpj.isEmpty());
            // The order is written here and not passed to ConsultaXml, so that the statement shown
            // below is complete. Passing ordem there as well would add a second ORDER BY.
            if (ordem.isEmpty()) l << QStringLiteral("ORDER BY DEMI,CODIGONFE");
            else l << consulta::ClausulaOrdem(ordem, {});
            // The statement is shown before every opening.
            if (ExibeErroLista) ExibeErroLista(QStringLiteral("COMANDO SQL "), l);
        });
}

ui::DataSource* Tdmxmlfb2::CsNotasTodas(const QString& ordem) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsNotasTodas\n "), true),
                       [](QStringList& l) {
                           l << QStringLiteral("SELECT ") << QStringLiteral("*")
                             << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS);
                       },
                       ordem);
}

// The same notes as CsNotasTodas, reduced to the short column list. Neither has a default order.
ui::DataSource* Tdmxmlfb2::CsNotasTodas2(const QString& ordem) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsNotasTodas2\n "), true),
                       [](QStringList& l) {
                           l << QStringLiteral("SELECT   ");
                           Itens(l, ColunasNotasCurtas(), QStringLiteral("  "));
                           l << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS);
                       },
                       ordem);
}

// Gives one row per year and month of emission, with the number of notes and the sums of five
// totals. SUM passes over nulls, so a note without totals adds to QTE but not to the sums. The
// statement is also saved to the file named below.
ui::DataSource* Tdmxmlfb2::CsTotaisMensaisNotas(const QString& ordem) {
    Forma f = Com(QStringLiteral("ERRO Tdmxmlfb2::CsTotaisMensaisNotas\n "), true);
    f.arquivo = QStringLiteral("CsTotaisMensaisNotas.txt");
    return ConsultaXml(f,
                       [](QStringList& l) {
                           l << QStringLiteral("SELECT ") << QStringLiteral("Extract( YEAR from DEMI ) ano,    ")
                             << QStringLiteral("Extract( MONTH from DEMI ) mes,    ") << QStringLiteral("COUNT(*) QTE,    ")
                             << QStringLiteral("SUM( TOT_VBC  ) TOT_VBC  ,     ")
                             << QStringLiteral("SUM( TOT_VICMS) TOT_VICMS,   ")
                             << QStringLiteral("SUM( TOT_VBCST) TOT_VBCST,   ")
                             << QStringLiteral("SUM( TOT_VST  ) TOT_VST  ,     ")
                             << QStringLiteral("SUM( TOT_VNF  ) TOT_VNF     ")
                             << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS)
                             << QStringLiteral("group by Extract( YEAR from DEMI ), Extract( MONTH from DEMI )");
                       },
                       ordem);
}

// Opens the notes behind one row of CsTotaisMensaisNotas. Year and month must both be blank to
// reach the notes without a date; if just one is blank, the call takes the other branch and hands
// the blank to InteiroSql.
ui::DataSource* Tdmxmlfb2::CsNotasDoMes(const QString& ano, const QString& mes, const QString& ordem) {
    Forma f = Com(QStringLiteral("ERRO Tdmxmlfb2::CsNotasDoMes\n "), true);
    f.arquivo = QStringLiteral("CsNotasDoMes.txt");
    return ConsultaXml(f,
                       [&](QStringList& l) {
                           l << QStringLiteral("SELECT ") << QStringLiteral("Extract( YEAR from DEMI ) ano,    ")
                             << QStringLiteral("Extract( MONTH from DEMI ) mes,    ");
                           // The two lines before end in commas and this list does not, so the
                           // year and month columns lead and FROM can follow.
                           Itens(l, ColunasNotasCurtas());
                           l << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS);
                           // The monthly totals give a row without year and
                           // month to the notes without emission date.
                           if (ano.trimmed().isEmpty() && mes.trimmed().isEmpty())
                               l << QStringLiteral("WHERE DEMI IS NULL");
                           else
                               l << QStringLiteral("WHERE Extract( YEAR from DEMI ) = ") + InteiroSql(ano) +
                                        QStringLiteral(" AND Extract( MONTH from DEMI ) = ") + InteiroSql(mes);
                       },
                       ordem);
}

ui::DataSource* Tdmxmlfb2::CsNotasDaSeqNota(const QString&, const QString& seqNota, const QString& ordem) {
    Forma f = Com(QStringLiteral("ERRO dmarqDllXml2::CsProdsTodos\n "), true);
    // Puts the fetching of the query under the same error report as the rest, so a failure there
    // carries the prefix too, though no window.
    f.poolProtegido = true;
    return ConsultaXml(f,
                       [&](QStringList& l) {
                           l << QStringLiteral("select * from ") + T(TabXml::VIEW_TABNOTAS);
                           // Without a note code the whole view is opened.
                           if (!seqNota.isEmpty()) l << QStringLiteral(" where CODIGONFE = ") + InteiroSql(seqNota);
                       },
                       ordem);
}

// Reads the fixed set of header columns for one note: its identification, both parties and the
// view's version. An unknown code gives an empty result and no error.
ui::DataSource* Tdmxmlfb2::AbreCabNota(const QString& codigoNfe) {
    return ConsultaXml(Com(QStringLiteral("ERRO EM Tdmxmlfb2::AbreCabNota\n "), true), [&](QStringList& l) {
        l << QStringLiteral("select");
        Itens(l, {"DEMI", "MOD", "SERIE", "NNF", "TPNF", "NATOP", "EMIT_XNOME", "EMIT_CNPJ", "EMIT_CPF", "ENDEREMIT_UF",
                  "ENDEREMIT_XMUN", "DEST_XNOME", "DEST_CNPJ", "DEST_CPF", "ENDERDEST_UF", "ENDERDEST_XMUN", "VERSAO_VIEW"});
        l << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS) << QStringLiteral("WHERE CODIGONFE = ") + InteiroSql(codigoNfe);
    });
}

// Takes the totals from their own table and not from the view, so the column names come without
// the TOT_ prefix used by the lists.
ui::DataSource* Tdmxmlfb2::AbreTotaisNota(const QString& codigoNfe) {
    return ConsultaXml(Com(QStringLiteral("ERRO EM Tdmxmlfb2::AbreTotaisNota\n "), true), [&](QStringList& l) {
        l << QStringLiteral("select") << QStringLiteral("*") << QStringLiteral("FROM ") + T(TabXml::X301_ICMSTOT)
          << QStringLiteral("WHERE CODIGONFE = ") + InteiroSql(codigoNfe);
    });
}

// ================================================= purchases against sales

namespace {

// Per year and month of emission, the notes' TOT_VNF split into the
// company's entries and exits (the conditions of the two lists).
void ComprasVendas(QStringList& l, const QString& cnpj, const QString& ano, const QString& entradas,
                   const QString& saidas, bool saldo) {
    // entradas and saidas are the names of the result columns, and an empty one leaves that side
    // out. At least one must be given, otherwise the parentheses of the WHERE line stay empty.
    const QString ent = CondicaoEntradas(cnpj);
    const QString sai = CondicaoSaidas(cnpj);
    l << QStringLiteral("SELECT") << QStringLiteral("ANO,") << QStringLiteral("MES");
    // The list may end at MES, so each optional column first adds the missing comma to the line
    // before it. With just entradas set to TOTAL the lines are "MES," and "SUM( ENT ) TOTAL". The
    // comma operator keeps both steps under the one if.
    if (!entradas.isEmpty()) l.last() += QLatin1Char(','), l << QStringLiteral("SUM( ENT ) ") + entradas;
    if (!saidas.isEmpty()) l.last() += QLatin1Char(','), l << QStringLiteral("SUM( SAI ) ") + saidas;
    // The balance is exits minus entries: 500 out and 300 in give 200, and a month with more
    // purchases than sales is negative.
    if (saldo) l.last() += QLatin1Char(','), l << QStringLiteral("SUM( SAI ) - SUM( ENT ) SALDO");
    // The inner select gives each note one value per side, 0 where it does not belong, so the
    // outer sums need no further condition. A null total also counts as 0.
    l << QStringLiteral("FROM") << QStringLiteral("(") << QStringLiteral("SELECT")
      << QStringLiteral("EXTRACT( YEAR FROM DEMI ) ANO,") << QStringLiteral("EXTRACT( MONTH FROM DEMI ) MES,")
      << QStringLiteral("CASE WHEN") + ent + QStringLiteral(" THEN COALESCE( TOT_VNF, 0 ) ELSE 0 END ENT,")
      << QStringLiteral("CASE WHEN") + sai + QStringLiteral(" THEN COALESCE( TOT_VNF, 0 ) ELSE 0 END SAI")
      << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS);
    // Keeps just the notes of the sides asked for; without it a month holding notes of the other
    // side alone would appear with a total of 0. The parentheses around the OR make the year below
    // apply to both sides.
    QString onde = QStringLiteral("WHERE (") + (entradas.isEmpty() ? QString() : ent) +
                   (!entradas.isEmpty() && !saidas.isEmpty() ? QStringLiteral(" OR") : QString()) +
                   (saidas.isEmpty() ? QString() : sai) + QStringLiteral(" )");
    if (!ano.isEmpty()) onde += QStringLiteral(" AND EXTRACT( YEAR FROM DEMI ) = ") + InteiroSql(ano);
    l << onde << QStringLiteral(")") << QStringLiteral("GROUP BY ANO, MES") << QStringLiteral("ORDER BY ANO, MES");
}

}  // namespace

// Covers every year, as the year is passed empty. Exigido is called inside the builder, so an
// exception from it is reported through ConsultaXml with this method's prefix.
ui::DataSource* Tdmxmlfb2::CsComparativoComprasVendas(const QString& cnpj) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsComparativoComprasVendas\n "), true), [&](QStringList& l) {
        ComprasVendas(l, consulta::Exigido(cnpj, "cnpj"), {}, QStringLiteral("TOT_ENTRADAS"),
                      QStringLiteral("TOT_SAIDAS"), true);
    });
}

// The months of one year with both sides and no balance column. Both arguments go through Exigido,
// unlike in the note lists, where an empty CNPJ or year just widens the result.
ui::DataSource* Tdmxmlfb2::CsComprasVendasMes(const QString& cnpj, const QString& ano) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsComprasVendasMes\n "), true), [&](QStringList& l) {
        ComprasVendas(l, consulta::Exigido(cnpj, "cnpj"), consulta::Exigido(ano, "ano"),
                      QStringLiteral("TOTAL_ENTRADAS"), QStringLiteral("TOTAL_SAIDAS"), false);
    });
}

// Asks for the entries alone, so months without entries give no row.
ui::DataSource* Tdmxmlfb2::CsComprasMes(const QString& cnpj, const QString& ano) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsComprasMes\n "), true), [&](QStringList& l) {
        ComprasVendas(l, consulta::Exigido(cnpj, "cnpj"), consulta::Exigido(ano, "ano"), QStringLiteral("TOTAL"), {},
                      false);
    });
}

// The exits counterpart of CsComprasMes. Both name their sum TOTAL, so the two results have the
// same columns.
ui::DataSource* Tdmxmlfb2::CsVendasMes(const QString& cnpj, const QString& ano) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsVendasMes\n "), true), [&](QStringList& l) {
        ComprasVendas(l, consulta::Exigido(cnpj, "cnpj"), consulta::Exigido(ano, "ano"), {}, QStringLiteral("TOTAL"),
                      false);
    });
}
