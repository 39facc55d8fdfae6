// The store's queries by party: every CNPJ and CPF of the notes with its
// counts, the months of one party, a note's emitter or recipient as a
// record, and the look-ups by note number and code (a note's code,
// CODIGONFE, is the number these look-ups call SEQNOTA).

#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "imports/nfe/RegistrosArmazemXml.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "imports/nfe/ArquivoNotaXml.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Geralbrevanton_4.h"

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::TextoDoErro;
using Rotinasgerais::TrataStringFirebird;

namespace {

QString T(const char* nome) { return QLatin1String(nome); }

// One of the four parts of the party list: the party column (emit_cnpj,
// ...), its name column and the counted side.
void ParteDaLista(QStringList& l, const QString& coluna, const QString& nome, bool emitente, bool cnpj) {
    // Counts the party column on the side asked for; the other side gets a literal 0 further down.
    // All four parts thus have the same columns in the same order (cnpj_cpf, nome, qteemit,
    // qtedest), which UNION ALL needs.
    const QString conta = (cnpj ? QStringLiteral("count (") : QStringLiteral("count(")) + coluna + QLatin1Char(')');
    // A CNPJ is grouped with the party's CPF too.
    const QString lado = QStringLiteral("group by ") + coluna +
                         (cnpj ? QStringLiteral(", ") + coluna.left(coluna.indexOf(QLatin1Char('_'))) + QStringLiteral("_cpf")
                               : QString());
    // For emit_cnpj the cut at the underscore gives emit, so the grouping is by emit_cnpj,
    // emit_cpf; for emit_cpf it is by that column alone. A CNPJ whose notes hold different CPF
    // values comes out as several rows, which the outer query of AbreEmpXmlAgrupadas adds up. The
    // test <> '' drops empty texts and also NULLs, since a comparison with NULL is not true.
    l << QStringLiteral("select ") + coluna + QStringLiteral(" cnpj_cpf,") << QStringLiteral("max( ") + nome + QStringLiteral(" ) nome,")
      << (emitente ? conta + QStringLiteral(" qteemit,") : QStringLiteral("0 qteemit,"))
      << (emitente ? QStringLiteral("0 qtedest") : conta + QStringLiteral(" qtedest"))
      << QStringLiteral("from ") + T(TabXml::VIEW_TABNOTAS) << QStringLiteral("where ") + coluna + QStringLiteral(" <> ''")
      << lado;
}

}  // namespace

// Writes the query of a party's months. The innermost select takes the notes with the number in
// any of the four party columns and gives each a DATA; the middle one splits DATA into year and
// month; the outer one counts per pair. The tests are joined by OR, so a note in which the party
// is both emitter and recipient counts once.
void Tdmxmlfb2::LinhasPeriodos(QStringList& linhas, const QString& cnpjCpf) {
    const QString n = Rotinasgerais::TrataStringFirebird(cnpjCpf);
    // A note with DEMI 2010-03-31 and DSAIENT 2010-04-02 counts in ANO 2010, MES 4; without
    // DSAIENT it counts in MES 3. The MAX columns are taken one by one, so the CNPJ and CPF values
    // of a row may come from different notes of the month. No order is set.
    linhas << QStringList{
        QStringLiteral("SELECT"), QStringLiteral("ANO,"), QStringLiteral("MES,"), QStringLiteral("COUNT(*) QUANT,"),
        QStringLiteral("MAX(EMIT_CNPJ) CNPJ_EMIT,"), QStringLiteral("MAX(EMIT_CPF ) CPF_EMIT,"),
        QStringLiteral("MAX(DEST_CNPJ) CNPJ_DEST,"), QStringLiteral("MAX(DEST_CPF ) CPF_DEST"), QString(),
        QStringLiteral("FROM"), QStringLiteral("("), QStringLiteral("select"),
        QStringLiteral("EXTRACT( YEAR FROM DATA ) ANO,"), QStringLiteral("EXTRACT( MONTH FROM DATA ) MES,"),
        QStringLiteral("EMIT_CNPJ,"), QStringLiteral("EMIT_CPF,"), QStringLiteral("DEST_CNPJ,"), QStringLiteral("DEST_CPF,"),
        QStringLiteral("DSAIENT,"), QStringLiteral("DEMI"), QStringLiteral("FROM"), QStringLiteral("("), QString(),
        QStringLiteral("select"), QStringLiteral("A.EMIT_CNPJ,"), QStringLiteral("A.EMIT_CPF, "),
        QStringLiteral("A.DEST_CNPJ, "), QStringLiteral("A.DEST_CPF, "), QStringLiteral("A.DSAIENT,"),
        QStringLiteral("A.DEMI,"), QStringLiteral("CASE"), QStringLiteral("    WHEN A.DSAIENT IS NULL THEN A.DEMI"),
        QStringLiteral("    ELSE A.DSAIENT"), QStringLiteral("END DATA"),
        QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS) + QStringLiteral(" A"), QStringLiteral("WHERE"),
        QStringLiteral("A.EMIT_CNPJ = ") + n, QStringLiteral("or (A.EMIT_CPF   = ") + n + QStringLiteral(")"),
        QStringLiteral("or (A.DEST_CNPJ  = ") + n + QStringLiteral(" )"),
        QStringLiteral("or (A.DEST_CPF   = ") + n + QStringLiteral(" )"), QStringLiteral(")"),
        QStringLiteral(") GROUP BY ANO,MES")};
}


// Groups the four parts by number, so that a party has one row whatever its role. A CNPJ that
// emitted 3 notes and received 2 gives the counts 3, 0 and 0, 2 in the parts, and emit 3, dest 2
// in the result. A sum of 0 becomes NULL. When the names differ, max(nome) picks the last in text
// order.
ui::DataSource* Tdmxmlfb2::AbreEmpXmlAgrupadas() {
    return ConsultaXml(Com(QStringLiteral("erro dmarqDllXml2::AbreEmpXmlAgrupadas:\n"), true), [](QStringList& l) {
        l << QStringLiteral("select") << QStringLiteral("cnpj_cpf, ") << QStringLiteral("max(nome) nome, ")
          << QStringLiteral("CASE") << QStringLiteral("    WHEN sum(qteemit) > 0 THEN sum(qteemit)")
          << QStringLiteral("    ELSE NULL") << QStringLiteral("END emit, ") << QStringLiteral("CASE")
          << QStringLiteral("    WHEN sum(qtedest) > 0 THEN sum(qtedest)") << QStringLiteral("    ELSE NULL")
          << QStringLiteral("END dest ") << QStringLiteral("from") << QStringLiteral("(");
        // UNION ALL is needed because two groups of the same CNPJ with different CPF values may
        // have the same name and count. A plain UNION would merge two such rows of 5 notes into
        // one, and the sum would be 5 instead of 10.
        const QStringList unionAll{QString(), QStringLiteral("union all"), QString()};
        ParteDaLista(l, QStringLiteral("emit_cnpj"), QStringLiteral("EMIT_XNOME"), true, true);
        l << unionAll;
        ParteDaLista(l, QStringLiteral("emit_cpf"), QStringLiteral("EMIT_XNOME"), true, false);
        l << unionAll;
        ParteDaLista(l, QStringLiteral("dest_cnpj"), QStringLiteral("dest_XNOME"), false, true);
        l << unionAll;
        ParteDaLista(l, QStringLiteral("dest_cpf"), QStringLiteral("dest_XNOME"), false, false);
        l << QStringLiteral(")") << QStringLiteral("group by cnpj_cpf") << QString();
    });
}

ui::DataSource* Tdmxmlfb2::CsPeriodosXmlCnpj_Cpf(const QString& cnpjCpf, const QString&) {
    return ConsultaXml(Com(QStringLiteral("ERRO EM Tdmxmlfb2::CsPeriodosXmlCnpj_Cpf\n"), true),
                       [&](QStringList& l) { LinhasPeriodos(l, cnpjCpf); });
}

// ================================================== parties of one note

namespace {

// The party row of a note: `codigo` its CODIGONFE as a literal or a parameter.
void ParteDaNotaSql(QStringList& l, const char* tabela, const QString& codigo) {
    l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + T(tabela) << QStringLiteral("where CODIGONFE = ") + codigo;
}

}  // namespace

// Reads one party row with a query made for this call. A note with no row in the table is no
// error: the caller gets a TInfEmitDest2 as its constructor left it. LeitorPartes does the same
// with a query it keeps between calls.
TInfEmitDest2 Tdmxmlfb2::ParteDaNota(const char* tabela, const QString& codigoNfe, const QString& prefixo) {
    TInfEmitDest2 parte;
    LeituraXml(
        Com(prefixo, false), [&](QStringList& l) { ParteDaNotaSql(l, tabela, InteiroSql(codigoNfe)); },
        [&](fb::Query& q) {
            if (!q.Eof()) parte.PreencheDoDataSet(q);
        });
    return parte;
}

Tdmxmlfb2::LeitorPartes::~LeitorPartes() = default;

// Emitente and Destinatario each have their own query, because Le uses the table name only when it
// creates one. Passing emitente_ with the other table would go on reading emitters.
TInfEmitDest2 Tdmxmlfb2::LeitorPartes::Emitente(const QString& codigoNfe) {
    return Le(emitente_, TabXml::X010_EMIT, codigoNfe, QStringLiteral("ERRO dmarqDllXml2::XmlObtemDadosEmitente\n"));
}

TInfEmitDest2 Tdmxmlfb2::LeitorPartes::Destinatario(const QString& codigoNfe) {
    return Le(destinatario_, TabXml::X014_DEST, codigoNfe,
              QStringLiteral("ERRO dmarqDllXml2::XmlObtemDadosDestinatario\n"));
}

// Reads the party row through a query kept between calls: the first call creates and prepares it,
// the next ones only bind a new code and open it again. A std::exception on the way leaves as
// ErroConsulta with the caller's prefix.
TInfEmitDest2 Tdmxmlfb2::LeitorPartes::Le(std::unique_ptr<fb::Query>& q, const char* tabela, const QString& codigoNfe,
                                          const QString& prefixo) {
    TInfEmitDest2 parte;
    try {
        const qlonglong codigo = InteiroSql(codigoNfe).toLongLong();  // refuses what is no integer
        if (!q) {
            // Tested only when the query is to be created, and before q is set, so that a call
            // made while the store is closed leaves q null and the next call starts over.
            if (!armazem_.BancoConectado()) throw ErroConsulta(QStringLiteral("banco de dados XML não conectado"));
            q = std::make_unique<fb::Query>(armazem_.db, &armazem_.tr);
            q->setUniDirectional(true);
            ParteDaNotaSql(q->SQL(), tabela, QStringLiteral(":CODIGONFE"));
            q->Prepare();
        }
        q->Params(0).value = fb::Value(int64_t(codigo));
        q->Open();
        if (!q->Eof()) parte.PreencheDoDataSet(*q);
        // The query is closed after each reading so that the next call can bind another code and
        // open it again; the catch does the same when the reading fails halfway.
        q->Close();
    } catch (const std::exception& e) {
        if (q) q->Close();
        throw ErroConsulta(prefixo + TextoDoErro(e));
    }
    return parte;
}

TInfEmitDest2 Tdmxmlfb2::XmlObtemDadosEmitente(const QString& codigoNfe) {
    return ParteDaNota(TabXml::X010_EMIT, codigoNfe, QStringLiteral("ERRO dmarqDllXml2::XmlObtemDadosEmitente\n"));
}

// Same table and same prefix as XmlObtemDadosEmitente, so an error raised here names that method.
TInfEmitDest2 Tdmxmlfb2::XmlObtemDadosEmitenteNfEntrada(const QString& codigoNfe) {
    return ParteDaNota(TabXml::X010_EMIT, codigoNfe, QStringLiteral("ERRO dmarqDllXml2::XmlObtemDadosEmitente\n"));
}

TInfEmitDest2 Tdmxmlfb2::XmlObtemDadosDestinatario(const QString& codigoNfe) {
    return ParteDaNota(TabXml::X014_DEST, codigoNfe, QStringLiteral("ERRO dmarqDllXml2::XmlObtemDadosDestinatario\n"));
}

// ======================================= look-ups by number and code

int Tdmxmlfb2::LocalizaNotaEntXmlPeloNumero(const QString& cnpj, const QString& numero) {
    // 0 stands for a note not found; it is returned without an error.
    int codigo = 0;
    try {
        AbreBancoSeFechado();
        Forma f = Com(QStringLiteral("ERRO Tdmxmlfb2::LocalizaNotaEntXmlPeloNumero 1\n"), false);
        LeituraXml(
            f,
            [&](QStringList& l) {
                // The condition is the emitter's CNPJ and the note's number, without the series.
                // When several notes match, the first row the database gives is the answer, and no
                // order is set.
                l << QStringLiteral("SELECT") << QStringLiteral("CODIGONFE SEQNOTA")
                  << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS)
                  << QStringLiteral("WHERE EMIT_CNPJ = ") + TrataStringFirebird(cnpj)
                  << QStringLiteral("AND NNF = ") + TrataStringFirebird(numero);
            },
            [&](fb::Query& q) {
                if (!q.Eof()) codigo = q.FieldByName(QStringLiteral("SEQNOTA")).AsInteger();
            });
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmxmlfb2::LocalizaNotaEntXmlPeloNumero 2:\n\n") + TextoDoErro(e));
    }
    return codigo;
}

ui::DataSource* Tdmxmlfb2::CsNota(const QString& seqNota) {
    Forma f = Com(QStringLiteral("ERRO Tdmxmlfb2::CsNota\n "), true);
    f.poolProtegido = true;
    return ConsultaXml(f, [&](QStringList& l) {
        l << QStringLiteral("select A.CODIGONFE SEQNOTA, A.* from ") + T(TabXml::VIEW_TABNOTAS) +
                 QStringLiteral(" A where A.CODIGONFE = ") + InteiroSql(seqNota);
    });
}

// Starts from the note and hangs the tax totals and the texts on it with outer joins, so a note
// with none of these groups still gives its row, with NULL in their columns.
ui::DataSource* Tdmxmlfb2::CsNotasIssqn(const QString&, const QString& seqNota) {
    return ConsultaXml(Sem(), [&](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGONFE SEQNOTA,") << QStringLiteral("A.ID,");
        for (const char* c : {"VSERV", "VBC", "VISS", "VPIS", "VCOFINS"})
            l << QStringLiteral("I.%1 ISSQNTOT_%1,").arg(QLatin1String(c));
        for (const char* c : {"VRETPIS", "VRETCOFINS", "VRETCSLL", "VBCIRRF", "VIRRF", "VBCRETPREV", "VRETPREV"})
            l << QStringLiteral("R.%1 RETTRIB_%1,").arg(QLatin1String(c));
        // The store keeps no export group: its two columns stay empty.
        l << QStringLiteral("CAST( NULL AS VARCHAR(2) ) EXPORTA_UFEMBARQ,")
          << QStringLiteral("CAST( NULL AS VARCHAR(60) ) EXPORTA_XLOCEMBARQ,") << QStringLiteral("F.INFADFISCO,")
          << QStringLiteral("P.INFCPL") << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS) + QStringLiteral(" A")
          << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X304_ISSQNTOT) + QStringLiteral(" I ON ( I.CODIGONFE = A.CODIGONFE )")
          << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X308_RETTRIB) + QStringLiteral(" R ON ( R.CODIGONFE = A.CODIGONFE )")
          << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X330_INFADFISCO) +
                 QStringLiteral(" F ON ( F.CODIGONFE = A.CODIGONFE )")
          << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X331_INFCPL) + QStringLiteral(" P ON ( P.CODIGONFE = A.CODIGONFE )")
          << QStringLiteral("WHERE ") << QStringLiteral("    ( A.CODIGONFE = ") + InteiroSql(seqNota) + QStringLiteral(" )");
    });
}

ui::DataSource* Tdmxmlfb2::CsNotasXmlCnpj_Cpf(const QString& cnpjCpf, const QString& ordem) {
    return ConsultaXml(
        Com(QStringLiteral("ERRO EM dmarqDllXml2::CsNotasXmlCnpj_Cpf\n"), false),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGONFE SEQNOTA, ");
            // Each name becomes A.NAME followed by a comma; A.MODFRETE, added after the loop
            // without one, has to stay the last column.
            for (const char* c : {"ID", "CUF", "CNF", "INDPAG", "MOD", "SERIE", "NNF", "DEMI", "DSAIENT", "HSAIENT", "TPNF",
                                  "CMUNFG", "TPIMP", "TPEMIS", "CDV", "TPAMB", "FINNFE", "EMIT_XNOME", "DEST_XNOME",
                                  "EMIT_CNPJ", "DEST_CNPJ", "EMIT_CPF", "DEST_CPF", "EMIT_XFANT", "ENDEREMIT_CMUN",
                                  "ENDEREMIT_XMUN", "ENDEREMIT_UF", "ENDERDEST_CMUN", "ENDERDEST_XMUN", "ENDERDEST_UF"})
                l << QStringLiteral("A.") + QLatin1String(c) + QStringLiteral(", ");
            l << QStringLiteral("A.TOT_VNF ICMSTOT_VNF, ") << QStringLiteral("A.MODFRETE")
              << QStringLiteral("FROM ") + T(TabXml::VIEW_TABNOTAS) + QStringLiteral(" A") << QStringLiteral("WHERE ( ");
            // The same four tests as in LinhasPeriodos, so this list holds the notes which that
            // query counts by month.
            const QString n = TrataStringFirebird(cnpjCpf);
            l << QStringLiteral("    ( A.EMIT_CNPJ = ") + n + QStringLiteral(" )")
              << QStringLiteral("    OR ( A.EMIT_CPF = ") + n + QStringLiteral(" )")
              << QStringLiteral("    OR ( A.DEST_CNPJ = ") + n + QStringLiteral(" )")
              << QStringLiteral("    OR ( A.DEST_CPF = ") + n + QStringLiteral(" )") << QStringLiteral(" ) ");
        },
        ordem, QStringLiteral("ORDER BY 1, A.DEMI"));
}

// Lists the instalments of a party's notes that fall due between two dates, both included. The
// flag chooses the alias the party is looked for in: true gives E.CNPJ = n OR E.CPF = n, false the
// same with D. The other party comes from an outer join and may be missing without losing the row.
ui::DataSource* Tdmxmlfb2::CsDuplicatasCnpjCpf(const QString& cnpjCpf, bool comoEmitente, const QString& dataInicial,
                                                const QString& dataFinal) {
    return ConsultaXml(Com(QStringLiteral("ERRO Tdmxmlfb2::CsDuplicatasCnpjCpf\n "), true), [&](QStringList& l) {
        const QString n = TrataStringFirebird(cnpjCpf);
        const QString parte = comoEmitente ? QStringLiteral("E") : QStringLiteral("D");
        // The due date is kept as text; an empty one is no date.
        const QString vencimento = QStringLiteral("CAST( NULLIF( TRIM( A.DVENC ), '' ) AS DATE )");
        // A row with an empty DVENC has a NULL due date and fails the BETWEEN, so it is left out.
        // ORDER BY 13 goes by position in this list: adding, removing or moving a column before it
        // changes the sort.
        l << QStringLiteral("SELECT") << QStringLiteral("A.CODIGONFE,") << QStringLiteral("I.NNF,")
          << QStringLiteral("I.SERIE,") << QStringLiteral("I.DEMI,") << QStringLiteral("E.CNPJ EMIT_CNPJ,")
          << QStringLiteral("E.CPF EMIT_CPF,") << QStringLiteral("E.XNOME EMIT_XNOME,") << QStringLiteral("D.CNPJ DEST_CNPJ,")
          << QStringLiteral("D.CPF DEST_CPF,") << QStringLiteral("D.XNOME DEST_XNOME,") << QStringLiteral("A.NDUP,")
          << vencimento + QStringLiteral(" DVENC,") << QStringLiteral("A.VDUP")
          << QStringLiteral("FROM ") + T(TabXml::X321_DUPLICATAS) + QStringLiteral(" A")
          << QStringLiteral("JOIN ") + T(TabXml::X001_IDE) + QStringLiteral(" I ON ( I.CODIGONFE = A.CODIGONFE )")
          << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X010_EMIT) + QStringLiteral(" E ON ( E.CODIGONFE = A.CODIGONFE )")
          << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X014_DEST) + QStringLiteral(" D ON ( D.CODIGONFE = A.CODIGONFE )")
          << QStringLiteral("WHERE ( ") + parte + QStringLiteral(".CNPJ = ") + n + QStringLiteral(" OR ") + parte +
                 QStringLiteral(".CPF = ") + n + QStringLiteral(" )")
          << QStringLiteral("AND ") + vencimento + QStringLiteral(" BETWEEN '") +
                 Rotinasgerais::DataTextoFirebird(consulta::Exigido(dataInicial, "data inicial")) + QStringLiteral("' AND '") +
                 Rotinasgerais::DataTextoFirebird(consulta::Exigido(dataFinal, "data final")) + QStringLiteral("'")
          << QStringLiteral("ORDER BY 13, A.CODIGONFE, A.NDUP");
    });
}

// Looks up where the note's XML file was recorded and lets LocalizaArquivoNotaXml turn PATHARQ,
// NOMEARQ and INFNFE_ID into a path. A code without a row gives an empty name, not an error.
QString Tdmxmlfb2::NomeArqXmlPelaSeqNota(const QString& seqNota) {
    Forma f = Com(QStringLiteral("ERRO dmarqDllXml2::NomeArqXmlPelaSeqNota\n"), false);
    f.comSql = true;
    QString nome;
    LeituraXml(
        f,
        [&](QStringList& l) {
            l << QStringLiteral("select PATHARQ, NOMEARQ, INFNFE_ID ") << QStringLiteral("FROM ") + T(TabXml::X000_ARQXML)
              << QStringLiteral("WHERE CODIGONFE = ") + InteiroSql(seqNota);
        },
        [&](fb::Query& q) {
            if (!q.Eof())
                nome = LocalizaArquivoNotaXml(q.FieldByName(QStringLiteral("PATHARQ")).AsString(),
                                              q.FieldByName(QStringLiteral("NOMEARQ")).AsString(),
                                              q.FieldByName(QStringLiteral("INFNFE_ID")).AsString())
                           .Caminho();
        });
    return nome;
}
