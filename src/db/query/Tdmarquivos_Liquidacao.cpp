// Queries of the audit query module over how the notes were settled: the
// payment and receipt forms; the cash payments (receipts) and installments of
// one note; the settlement differences of every note and the four totals of
// one note for the editors' divergence check; every installment and cash
// payment of the entry notes; the payments of installments with their
// surcharges, discounts and forms; the three levels of document types.
//
// Every operation runs in the module's frame (ModuloConsulta). Keys enter the
// SQL as validated whole numbers; a form's text code meets a payment's
// integer form code only through NumeroTextoSeguro, so a form coded "A1"
// neither fails a listing nor matches a payment. Money is summed by the
// database, exactly; a missing amount counts as 0.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::CodigoSql;
using consulta::Colunas;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Turns the name of an operation into a QString for the four texts below; as Latin-1 it has to
// stay plain ASCII.
QString Nome(const char* operacao) { return QLatin1String(operacao); }

// The failure texts of these operations.
QString W(const char* op) { return QStringLiteral("ERRO Tdmarquivos::") + Nome(op) + QStringLiteral(" \n "); }
// Differs from W in having no blank before the line break.
QString R2(const char* op) { return QStringLiteral("ERRO Tdmarquivos::") + Nome(op) + QStringLiteral("\n "); }
// The one-line form: R3("AudParcelNotEnt") gives "erro rotina Tdmarquivos::AudParcelNotEnt: ".
QString R3(const char* op) { return QStringLiteral("erro rotina Tdmarquivos::") + Nome(op) + QStringLiteral(": "); }
// Like R2, but nothing follows the line break.
QString R4(const char* op) { return QStringLiteral("ERRO Tdmarquivos::") + Nome(op) + QLatin1Char('\n'); }

// Writes one outer join on one line. The joined table can add columns but cannot remove rows of
// the main table, so a payment with an unknown form or document type is still listed, with null
// descriptions.
QString Junta(const QString& tabela, const char* alias, const QString& condicao) {
    return QStringLiteral("LEFT OUTER JOIN ") + tabela + QLatin1Char(' ') + QLatin1String(alias) +
           QStringLiteral(" ON ") + condicao;
}

// The join of a form register (alias) to a payment's integer form code.
QString JuntaForma(const QString& tabela, const char* alias, const QString& codigoForma) {
    // The conversion is applied to the register's side of the comparison, since that is where the
    // text is. A plain comparison of the text column with an integer would make the database
    // convert every code and fail on the first one that is not a number.
    return Junta(tabela, alias,
                 consulta::NumeroTextoSeguro(QLatin1String(alias) + QStringLiteral(".CODIGO")) + QStringLiteral(" = ") +
                     codigoForma);
}

const QString kNota = QStringLiteral("código da nota");
const QString kPgto = QStringLiteral("código do pagamento");

// The two sides of a settlement: an entry note settled by payments, an exit
// note by receipts.
struct Lado {
    // The tables of one side, in the roles the builders below give them: the notes, their items,
    // the cash payments or receipts, the installments and the register of forms.
    QString notas, itens, aVista, parcelas, formas;
    // This name goes into the column list as it stands, so the data source has CONTACREDORA for an
    // entry note and CONTADEVEDORA for an exit note.
    const char* conta;        // the form's account column
    // Used both inside the stacked query and as the name of its result column, so a window bound
    // to TOT_PGTOS or TOT_RCTOS depends on it.
    const char* totalAVista;  // the name of the cash total column
    // Marks the exit side, where installments have no NUMERO_DOC in the list and the differences
    // carry NATOP.
    bool saida;
};

// The initializers are positional: the five table names have the same type, so two of them swapped
// would still compile and query the wrong table.
const Lado kEntrada{AUD_ENT000_NOTAS,   AUD_ENT001_ITENS, AUD_ENT003_PGTOS, AUD_ENT004_PARCEL,
                    AUD040_FORMASPGTOS, "CONTACREDORA",   "TOT_PGTOS",      false};
const Lado kSaida{AUD_SAI000_NOTAS,   AUD_SAI001_ITENS, AUD_SAI003_RCTOS, AUD_SAI004_PARCEL,
                  AUD041_FORMASRCTOS, "CONTADEVEDORA",  "TOT_RCTOS",      true};

// Writes the list of one note's cash payments or receipts with the description, CAIXA and account
// of their form. The code is checked first, before any line is added. The callers' default order
// relies on the alias A given to the payment table.
void AVistaDaNota(QStringList& l, const Lado& lado, const QString& codigoNota) {
    const QString codigo = CodigoSql(codigoNota, kNota);
    Selecao(l, Colunas("A", {"CODIGO", "CODIGONOTA", "CODIGOFORMA"}) + Colunas("B", {"DESCRICAO"}) +
                   Colunas("A", {"VALOR", "OBS"}) + Colunas("B", {"CAIXA", lado.conta}));
    l << QStringLiteral("FROM ") + lado.aVista + QStringLiteral(" A");
    l << JuntaForma(lado.formas, "B", QStringLiteral("A.CODIGOFORMA"));
    l << QStringLiteral("WHERE A.CODIGONOTA = ") + codigo;
}

// Writes the list of one note's installments with the description of their document type. The two
// sides differ by one column: NUMERO_DOC is asked for on the entry side and left out on the exit
// side.
void ParcelasDaNota(QStringList& l, const Lado& lado, const QString& codigoNota) {
    const QString codigo = CodigoSql(codigoNota, kNota);
    QStringList colunas = Colunas("A", {"CODIGO", "CODIGONOTA", "CODIGODOCTO"});
    if (!lado.saida) colunas << QStringLiteral("A.NUMERO_DOC");
    Selecao(l, colunas + Colunas("A", {"VALOR", "VENCIMENTO"}) + Colunas("B", {"DESCRICAO"}));
    l << QStringLiteral("FROM ") + lado.parcelas + QStringLiteral(" A");
    l << Junta(AA002_TPDOC_ITEM, "B", QStringLiteral("B.CODIGO = A.CODIGODOCTO"));
    l << QStringLiteral("WHERE A.CODIGONOTA = ") + codigo;
}

// Installments, cash and note totals stacked and summed per note code.
void Diferencas(QStringList& l, const Lado& lado, bool somentePendentes) {
    // Each note gets up to three rows, one from the installments, one from the cash payments and
    // one from the note itself, with 0 in the columns that belong to the others; the outer GROUP
    // BY folds them into one. Joining the tables instead would multiply the money: two
    // installments and three cash payments would make six rows. The note's own row is what brings
    // in a note with no settlement at all.
    const QString aVista = QLatin1String(lado.totalAVista);
    const QString zero = QStringLiteral("CAST( 0 AS NUMERIC(18,2) )");
    // NATOP is known only to the note's row. The first select supplies a typed null for it, the
    // second a plain null, and MAX ignores nulls, so the note's text is what remains.
    const QString natop = lado.saida ? QStringLiteral("CAST( NULL AS VARCHAR(100) ) NATOP, ") : QString();
    const QString natopNota = lado.saida ? QStringLiteral("NATOP, ") : QString();
    // Settled minus due: installments of 600.00 and cash of 400.00 against a note of 1000.00 give
    // 0, while cash of 399.99 gives -0.01. A negative value means money still missing, a positive
    // one more settled than the note is worth. The expression is kept in a variable because HAVING
    // repeats it.
    const QString diferenca =
        QStringLiteral("SUM( TOT_PARCEL ) + SUM( ") + aVista + QStringLiteral(" ) - SUM( VLRTOTNOTA )");
    QStringList colunas{QStringLiteral("CODIGONOTA")};
    if (lado.saida) colunas << QStringLiteral("MAX( NATOP ) NATOP");
    colunas << QStringLiteral("SUM( VLRTOTNOTA ) VLRTOTNOTA") << QStringLiteral("SUM( TOT_PARCEL ) TOT_PARCEL")
            << QStringLiteral("SUM( ") + aVista + QStringLiteral(" ) ") + aVista
            << diferenca + QStringLiteral(" DIFERENCA");
    Selecao(l, colunas);
    l << QStringLiteral("FROM (");
    // The first select of a union names the columns for all three, hence the aliases here and none
    // in the next two. The cast gives the placeholder zeros the two decimals of the money columns.
    // COALESCE covers a note whose amounts are all null, where SUM is null.
    l << QStringLiteral("SELECT CODIGONOTA, ") + natop + zero +
             QStringLiteral(" VLRTOTNOTA, COALESCE( SUM( VALOR ), 0 ) TOT_PARCEL, ") + zero + QLatin1Char(' ') + aVista;
    l << QStringLiteral("FROM ") + lado.parcelas + QStringLiteral(" GROUP BY CODIGONOTA");
    l << QStringLiteral("UNION ALL");
    // Matched by position: after the optional NATOP come the note total, the installments and the
    // cash. A column added to one select has to be added at the same place in the other two.
    l << QStringLiteral("SELECT CODIGONOTA, ") + (lado.saida ? QStringLiteral("NULL, ") : QString()) +
             QStringLiteral("0, 0, COALESCE( SUM( VALOR ), 0 )");
    l << QStringLiteral("FROM ") + lado.aVista + QStringLiteral(" GROUP BY CODIGONOTA");
    l << QStringLiteral("UNION ALL");
    // The note's key is CODIGO here and falls under CODIGONOTA by position. Payments that point to
    // a note that does not exist still form a group, with a note total of 0.
    l << QStringLiteral("SELECT CODIGO, ") + natopNota + QStringLiteral("COALESCE( VLRTOTNOTA, 0 ), 0, 0");
    l << QStringLiteral("FROM ") + lado.notas;
    l << QStringLiteral(") A");
    l << QStringLiteral("GROUP BY CODIGONOTA");
    // Exact: a cent keeps a note in the list.
    if (somentePendentes) l << QStringLiteral("HAVING ") + diferenca + QStringLiteral(" <> 0");
}

// Reads the four totals of one note in a single query. The operation name is passed in so that a
// failure carries the name of the public method that was called.
TInfTotNota Totais(Tdmarquivos& dm, const char* operacao, const Lado& lado, const QString& codigoNota) {
    TInfTotNota totais;
    dm.Leitura(
        OperacaoM(W(operacao), R2(operacao)),
        [&](QStringList& l) {
            // The code is used four times in the statement, so it is checked once here and the
            // checked text is shared with soma.
            const QString codigo = CodigoSql(codigoNota, kNota);
            auto soma = [&codigo](const QString& coluna, const QString& tabela, const char* nome) {
                return QStringLiteral("( SELECT SUM( ") + coluna + QStringLiteral(" ) FROM ") + tabela +
                       QStringLiteral(" WHERE CODIGONOTA = ") + codigo + QStringLiteral(" ) ") + QLatin1String(nome);
            };
            // Each total is a subquery of its own, so the rows of one table do not multiply the
            // sums of another: joined, three items and two installments of 50.00 would make six
            // rows and report 300.00 instead of 100.00.
            Selecao(l, {QStringLiteral("( SELECT VLRTOTNOTA FROM ") + lado.notas + QStringLiteral(" WHERE CODIGO = ") +
                            codigo + QStringLiteral(" ) VLRTOTNOTA"),
                        soma(QStringLiteral("VALORPRODUTO"), lado.itens, "TOTAL"),
                        soma(QStringLiteral("VALOR"), lado.aVista, "TOTAL_AVISTA"),
                        soma(QStringLiteral("VALOR"), lado.parcelas, "TOTAL_APRAZO")});
            // RDB$DATABASE is Firebird's system table with exactly one row. The statement thus
            // returns one row even for a code no note has, which is why the reader below takes the
            // fields without testing for the end of the data.
            l << QStringLiteral("FROM RDB$DATABASE");
        },
        [&totais](fb::Query& q) {
            // A null (no note, no rows) reads as 0.
            totais.TotalNota = q.FieldByName(QStringLiteral("VLRTOTNOTA")).AsFloat();
            totais.TotalProdutos = q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
            totais.TotalAVista = q.FieldByName(QStringLiteral("TOTAL_AVISTA")).AsFloat();
            totais.TotalAPrazo = q.FieldByName(QStringLiteral("TOTAL_APRAZO")).AsFloat();
        });
    return totais;
}

}  // namespace

// ======================================================= forms, one note

ui::DataSource* Tdmarquivos::AudFormasPgtos(const QString& ordem) {
    // Lists the whole register with the table's own columns. CODIGO is text here, so the default
    // order is alphabetical: "10" comes before "2".
    return Consulta(
        consulta::OperacaoErroRotina("AudFormasPgtos"),
        [](QStringList& l) { l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + AUD040_FORMASPGTOS; }, ordem,
        QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::AudFormasRectos(const QString& ordem) {
    return Consulta(
        consulta::OperacaoErroRotina("AudFormasRectos"),
        [](QStringList& l) { l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + AUD041_FORMASRCTOS; }, ordem,
        QStringLiteral("ORDER BY CODIGO"));
}

// The builder holds the code by reference, so it has to run before the caller's text goes away;
// the same holds for the other lists that take a code.
ui::DataSource* Tdmarquivos::AudNotasEntPgtos(const QString& codigoNota, const QString& ordem) {
    return Consulta(
        consulta::OperacaoErroRotina("AudNotasEntPgtos"),
        [&codigoNota](QStringList& l) { AVistaDaNota(l, kEntrada, codigoNota); }, ordem,
        QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AudNotasSaiRctos(const QString& codigoNota, const QString& ordem) {
    return Consulta(
        consulta::OperacaoErroRotina("AudNotasSaiRctos"),
        [&codigoNota](QStringList& l) { AVistaDaNota(l, kSaida, codigoNota); }, ordem,
        QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AudNotaEntParcel(const QString& codigoNota, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AudNotaEntParcel"), R2("AudNotaEntParcel")),
        [&codigoNota](QStringList& l) { ParcelasDaNota(l, kEntrada, codigoNota); }, ordem,
        QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AudNotaSaiParcel(const QString& codigoNota, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AudNotaSaiParcel"), R2("AudNotaSaiParcel")),
        [&codigoNota](QStringList& l) { ParcelasDaNota(l, kSaida, codigoNota); }, ordem,
        QStringLiteral("ORDER BY A.CODIGO"));
}

// ============================================== differences and totals

ui::DataSource* Tdmarquivos::AudNotasEntSemPgtos(bool somentePendentes) {
    // Compares every entry note with its payments, or lists just the notes that do not balance.
    // There is no ordem parameter, so an empty one is passed along with the order by note code.
    return Consulta(
        OperacaoR(R3("AudNotasEntSemPgtos")),
        [somentePendentes](QStringList& l) { Diferencas(l, kEntrada, somentePendentes); }, QString(),
        QStringLiteral("ORDER BY CODIGONOTA"));
}

// The exit counterpart, with receipts in place of payments and the NATOP column added; here the
// caller can pass an order.
ui::DataSource* Tdmarquivos::AudNotasSaiSemRctos(bool somentePendentes, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AudNotasSaiSemRctos"), R3("AudNotasSaiSemRctos")),
        [somentePendentes](QStringList& l) { Diferencas(l, kSaida, somentePendentes); }, ordem,
        QStringLiteral("ORDER BY CODIGONOTA"));
}

// Returns the totals side by side and leaves the comparison to the caller. Unlike the list of
// differences it also sums the items, so the note total can be checked against its products as
// well as its settlement.
TInfTotNota Tdmarquivos::ApuraDiferencasNotaEnt(const QString& codigoNota) {
    return Totais(*this, "ApuraDiferencasNotaEnt", kEntrada, codigoNota);
}

TInfTotNota Tdmarquivos::ApuraDiferencasNotaSai(const QString& codigoNota) {
    return Totais(*this, "ApuraDiferencasNotaSai", kSaida, codigoNota);
}

// ====================================== installments and their payments

ui::DataSource* Tdmarquivos::AudCsDuplicatas(const QString& ordem) {
    return Consulta(
        OperacaoM(W("AudCsDuplicatas"), R2("AudCsDuplicatas")),
        [](QStringList& l) {
            // Two document numbers meet here, the note's NUMERO and the installment's NUMERO_DOC,
            // and are renamed NUMERO_NF and NUMERO_DP to tell them apart. VALOR is the
            // installment's amount and VLRTOTNOTA the whole note's, which repeats on each
            // installment of that note and must not be added up over the rows.
            Selecao(l, Colunas("C", {"NOME"}) + Colunas("A", {"VENCIMENTO", "VALOR"}) +
                           QStringList{QStringLiteral("B.NUMERO NUMERO_NF"), QStringLiteral("A.NUMERO_DOC NUMERO_DP")} +
                           Colunas("A", {"CODIGONOTA"}) + Colunas("B", {"DATAENT_CONFIRM"}) +
                           Colunas("C", {"CNPJ", "INSCRICAO", "END_UF"}) +
                           Colunas("B", {"MODELO", "SERIE", "VLRTOTNOTA"}) + Colunas("A", {"CODIGODOCTO"}) +
                           Colunas("D", {"DESCRICAO"}) + Colunas("A", {"CODIGO"}));
            l << QStringLiteral("FROM ") + AUD_ENT004_PARCEL + QStringLiteral(" A");
            l << Junta(AUD_ENT000_NOTAS, "B", QStringLiteral("B.CODIGO = A.CODIGONOTA"));
            l << Junta(AUD_04_EMIT_DESTIN, "C", QStringLiteral("C.CODIGO = B.REMETENTE"));
            l << Junta(AA002_TPDOC_ITEM, "D", QStringLiteral("D.CODIGO = A.CODIGODOCTO"));
        },
        ordem, QStringLiteral("ORDER BY A.VENCIMENTO"));
}

// Another name for the same query; a failure therefore reports AudPgtoPrincParcelNotEnt. An empty
// payment code lists every payment.
ui::DataSource* Tdmarquivos::AudPgtosDp(const QString& codigoPgto, const QString& ordem) {
    return AudPgtoPrincParcelNotEnt(codigoPgto, ordem);
}

namespace {

// One kind of detail of an installment payment, with the payment's columns.
void DetalhePgto(QStringList& l, const QString& tabela, const char* tipo, const QStringList& colunasPgto,
                 const QString& codigoPgto) {
    // Checked before anything is written. There is no branch that leaves out the WHERE, so a
    // detail list belongs to one payment, unlike the list of payments itself.
    const QString codigo = CodigoSql(codigoPgto, kPgto);
    // The column named by tipo is what tells the three detail tables apart; the other three
    // columns are common to them. The payment's columns follow, so they must be written with the
    // alias B.
    Selecao(l, Colunas("A", {"CODIGO", "CODIGOPGTO", tipo, "VALOR"}) + colunasPgto);
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    l << Junta(AUD_ENT005_PARCEL_PG, "B", QStringLiteral("B.CODIGO = A.CODIGOPGTO"));
    l << QStringLiteral("WHERE A.CODIGOPGTO = ") + codigo;
}

}  // namespace

ui::DataSource* Tdmarquivos::AudAcrescimosPgtoDp(const QString& codigoPgto, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AudAcrescimosPgtoDp"), R2("AudAcrescimosPgtoDp")),
        [&codigoPgto](QStringList& l) {
            // The payment's amount is renamed because VALOR is already the amount of the
            // surcharge. The name is VALOR_PAGTO here and VALOR_PGTO in the lists of discounts and
            // forms, so code that reads the column by name cannot be shared between them as it is.
            DetalhePgto(l, AUD_ENT006_PARCEL_AC, "CODIGOTIPOACRE",
                        {QStringLiteral("B.CODIGOPARCEL"), QStringLiteral("B.VALOR VALOR_PAGTO"),
                         QStringLiteral("B.DATAPAGTO")},
                        codigoPgto);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AudDescontosPgtoDp(const QString& codigoPgto, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AudDescontosPgtoDp"), R2("AudDescontosPgtoDp")),
        [&codigoPgto](QStringList& l) {
            // The payment's columns repeat on every discount row: a payment of 100.00 with two
            // discounts shows 100.00 twice, so VALOR_PGTO is not for adding up.
            DetalhePgto(l, AUD_ENT007_PARCEL_DS, "CODIGOTIPODESC",
                        {QStringLiteral("B.CODIGOPARCEL"), QStringLiteral("B.CODIGO_TPDOC"),
                         QStringLiteral("B.VALOR VALOR_PGTO"), QStringLiteral("B.DATAPAGTO")},
                        codigoPgto);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AudFormasPgtoDp(const QString& codigoPgto, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AudFormasPgtoDp"), R2("AudFormasPgtoDp")),
        [&codigoPgto](QStringList& l) {
            // One payment may be split over several forms, each with its own amount in VALOR.
            // CODIGOFORMA comes as the bare code, since the register of forms is not joined here.
            DetalhePgto(l, AUD_ENT008_PARCEL_FP, "CODIGOFORMA",
                        {QStringLiteral("B.CODIGOPARCEL"), QStringLiteral("B.CODIGO_TPDOC"),
                         QStringLiteral("B.VALOR VALOR_PGTO"), QStringLiteral("B.DATAPAGTO")},
                        codigoPgto);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// ====================================================== document types

ui::DataSource* Tdmarquivos::AaTipoDocGrupo(const QString& ordem) {
    return Consulta(
        OperacaoR(R3("AaTipoDocGrupo")),
        [](QStringList& l) {
            Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
            l << QStringLiteral("FROM ") + AA000_TPDOC_GRUPO;
        },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::AaTipoDocSubGrupos(const QString& codigoGrupo, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AaTipoDocSubGrupos"), R4("AaTipoDocSubGrupos")),
        [&codigoGrupo](QStringList& l) {
            // Both tables call their text DESCRICAO, so the sub-group's is renamed SUBGRUPO and
            // the group's GRUPO.
            Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.DESCRICAO SUBGRUPO"),
                        QStringLiteral("B.DESCRICAO GRUPO"), QStringLiteral("A.CODIGO_GRUPO")});
            l << QStringLiteral("FROM ") + AA001_TPDOC_SUBGR + QStringLiteral(" A");
            l << Junta(AA000_TPDOC_GRUPO, "B", QStringLiteral("B.CODIGO = A.CODIGO_GRUPO"));
            // An empty or blank group means no filter and lists the sub-groups of all groups; a
            // "0" is a code like any other and does filter.
            if (!codigoGrupo.trimmed().isEmpty())
                l << QStringLiteral("WHERE A.CODIGO_GRUPO = ") + InteiroSql(codigoGrupo);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AaTipoDocItens(const QString& codigoSubGrupo, const QString& ordem) {
    return Consulta(
        OperacaoM(W("AaTipoDocItens"), R4("AaTipoDocItens")),
        [&codigoSubGrupo](QStringList& l) {
            Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGO_SUBGRUPO"), QStringLiteral("A.DESCRICAO"),
                        QStringLiteral("B.DESCRICAO SUB_GRUPO"), QStringLiteral("C.DESCRICAO GRUPO")});
            l << QStringLiteral("FROM ") + AA002_TPDOC_ITEM + QStringLiteral(" A");
            l << Junta(AA001_TPDOC_SUBGR, "B", QStringLiteral("B.CODIGO = A.CODIGO_SUBGRUPO"));
            // The group hangs on the sub-group, so an item whose sub-group is missing has no group
            // description either.
            l << Junta(AA000_TPDOC_GRUPO, "C", QStringLiteral("C.CODIGO = B.CODIGO_GRUPO"));
            // The same rule as for the sub-groups: without a code the items of every sub-group are
            // listed.
            if (!codigoSubGrupo.trimmed().isEmpty())
                l << QStringLiteral("WHERE A.CODIGO_SUBGRUPO = ") + InteiroSql(codigoSubGrupo);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// ============================ every cash payment, installment and payment

ui::DataSource* Tdmarquivos::AudPgtoAvistaNotEnt(const QString& ordem) {
    return Consulta(
        OperacaoM(R3("AudPgtoAvistaNotEnt")),
        [](QStringList& l) {
            // CODIGO is the payment's key and CODIGONOTA the note's. VALOR is what was paid, while
            // VLRTOTNOTA repeats for a note paid in several parts.
            Selecao(l, Colunas("B", {"DATAENT_CONFIRM"}) + Colunas("D", {"DESCRICAO", "CONTACREDORA", "CAIXA"}) +
                           Colunas("C", {"NOME", "CNPJ"}) + Colunas("B", {"MODELO", "SERIE", "NUMERO", "VLRTOTNOTA"}) +
                           Colunas("A", {"CODIGONOTA", "CODIGO", "CODIGOFORMA", "VALOR", "OBS"}));
            l << QStringLiteral("FROM ") + AUD_ENT003_PGTOS + QStringLiteral(" A");
            l << Junta(AUD_ENT000_NOTAS, "B", QStringLiteral("B.CODIGO = A.CODIGONOTA"));
            l << Junta(AUD_04_EMIT_DESTIN, "C", QStringLiteral("C.CODIGO = B.REMETENTE"));
            l << JuntaForma(AUD040_FORMASPGTOS, "D", QStringLiteral("A.CODIGOFORMA"));
        },
        ordem, QStringLiteral("ORDER BY B.DATAENT_CONFIRM"));
}

ui::DataSource* Tdmarquivos::AudParcelNotEnt(const QString& ordem) {
    return Consulta(
        OperacaoM(R3("AudParcelNotEnt")),
        [](QStringList& l) {
            Selecao(l, Colunas("A", {"CODIGO", "CODIGONOTA", "CODIGODOCTO", "NUMERO_DOC", "VALOR", "VENCIMENTO"}) +
                           Colunas("B", {"CODIGOESTAB", "DATAENT_CONFIRM", "MODELO", "SERIE", "NUMERO", "VLRTOTNOTA"}) +
                           Colunas("C", {"NOME", "CNPJ"}) + Colunas("D", {"DESCRICAO"}));
            // The note leads to the sender, so B has to be joined before C. An installment whose
            // note is missing stays in the list without note or sender data.
            l << QStringLiteral("FROM ") + AUD_ENT004_PARCEL + QStringLiteral(" A");
            l << Junta(AUD_ENT000_NOTAS, "B", QStringLiteral("B.CODIGO = A.CODIGONOTA"));
            l << Junta(AUD_04_EMIT_DESTIN, "C", QStringLiteral("C.CODIGO = B.REMETENTE"));
            l << Junta(AA002_TPDOC_ITEM, "D", QStringLiteral("D.CODIGO = A.CODIGODOCTO"));
        },
        ordem, QStringLiteral("ORDER BY A.VENCIMENTO"));
}

namespace {

// Every installment payment with the sums of its surcharges, discounts and
// forms, 0 where it has none: the payment rows and the three detail tables
// grouped by payment, grouped again by payment key. With a payment only that
// one; with an installment its payments, with their keys and installment.
void PgtosPrincipais(QStringList& l, const QString& codigoPgto, const QString& codigoParcela) {
    // For the payment, null, empty and blank all mean no filter.
    const QString codigo = codigoPgto.trimmed().isEmpty() ? QString() : InteiroSql(codigoPgto);
    // For the installment only a null text means no filter. An empty but non-null one still counts
    // as a request for one installment and goes through CodigoSql, so the two callers must keep
    // null and empty apart.
    const bool daParcela = !codigoParcela.isNull();
    const QString parcela = daParcela ? CodigoSql(codigoParcela, QStringLiteral("código da duplicata")) : QString();
    const QString zero = QStringLiteral("CAST( 0 AS NUMERIC(18,2) )");
    // DESC is a reserved word of SQL, so it is written in double quotes wherever it names the
    // column. The quotes also make the name case-sensitive.
    QStringList colunas{QStringLiteral("A.CODIGO_PGTO"), QStringLiteral("A.DATAPAGTO"), QStringLiteral("B.DESCRICAO"),
                        QStringLiteral("A.VALOR"), QStringLiteral("A.ACRESC TOTAL_ACRESC"),
                        QStringLiteral("A.\"DESC\" TOTAL_DESC"), QStringLiteral("A.FORMA_PGTO TOTAL_FORMA_PGTO"),
                        QStringLiteral("A.CODIGO_TPDOC")};
    // The payment's key comes a second time under the name CODIGO, next to CODIGO_PGTO, which the
    // default order uses.
    if (daParcela) colunas << QStringLiteral("A.CODIGO_PGTO CODIGO") << QStringLiteral("A.CODIGOPARCEL");
    Selecao(l, colunas);
    l << QStringLiteral("FROM (");
    // The maxima take the payment's own date, document type and installment
    // over the empty ones of its surcharges, discounts and forms.
    Selecao(l, {QStringLiteral("CODIGO_PGTO"), QStringLiteral("MAX( DATAPAGTO ) DATAPAGTO"),
                QStringLiteral("SUM( VALOR ) VALOR"), QStringLiteral("SUM( ACRESC ) ACRESC"),
                QStringLiteral("SUM( \"DESC\" ) \"DESC\""), QStringLiteral("SUM( FORMA_PGTO ) FORMA_PGTO"),
                QStringLiteral("MAX( CODIGO_TPDOC ) CODIGO_TPDOC"), QStringLiteral("MAX( CODIGOPARCEL ) CODIGOPARCEL")});
    // Payment 7 of 100.00 with surcharges of 3.00 and 2.00, a discount of 1.00 and forms of 60.00
    // and 44.00 gives four rows here: 100 in VALOR, 5 in ACRESC, 1 in DESC and 104 in FORMA_PGTO,
    // with zeros elsewhere. Grouped by payment they become the single row 100, 5, 1, 104. Joining
    // the detail tables would have counted the surcharges twice, once per form.
    l << QStringLiteral("FROM (");
    // As the first select it names the columns for the three that follow. Its zeros are cast so
    // that the placeholder columns have the decimals of the money they will hold.
    l << QStringLiteral("SELECT CODIGO CODIGO_PGTO, DATAPAGTO, VALOR, ") + zero + QStringLiteral(" ACRESC, ") + zero +
             QStringLiteral(" \"DESC\", ") + zero + QStringLiteral(" FORMA_PGTO, CODIGO_TPDOC, CODIGOPARCEL");
    l << QStringLiteral("FROM ") + AUD_ENT005_PARCEL_PG;
    // The order is that of the columns ACRESC, DESC and FORMA_PGTO in the select above, because
    // the index in this array also chooses the column the sum goes into.
    const QString tabelas[] = {AUD_ENT006_PARCEL_AC, AUD_ENT007_PARCEL_DS, AUD_ENT008_PARCEL_FP};
    for (int i = 0; i < 3; ++i) {
        QStringList somas{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        // Puts the sum in the column of this table: i = 1 gives "0, SUM( VALOR ), 0", the
        // discounts.
        somas[i] = QStringLiteral("SUM( VALOR )");
        l << QStringLiteral("UNION ALL");
        // The null date and null installment are ignored by MAX, and the 0 for the document type
        // loses to any positive code, so the payment's own values come through. Details whose
        // payment no longer exists form a row with VALOR 0 and no installment, which a filter by
        // installment leaves out.
        l << QStringLiteral("SELECT CODIGOPGTO, NULL, 0, ") + somas.join(QStringLiteral(", ")) +
                 QStringLiteral(", 0, NULL");
        l << QStringLiteral("FROM ") + tabelas[i] + QStringLiteral(" GROUP BY CODIGOPGTO");
    }
    l << QStringLiteral(") A1");
    l << QStringLiteral("GROUP BY CODIGO_PGTO");
    l << QStringLiteral(") A");
    l << Junta(AA002_TPDOC_ITEM, "B", QStringLiteral("B.CODIGO = A.CODIGO_TPDOC"));
    QStringList condicoes;
    // The filters apply to the grouped result. The installment is known only to the payment's own
    // row, so testing it inside the union would lose the sums of the details.
    if (!codigo.isEmpty()) condicoes << QStringLiteral("A.CODIGO_PGTO = ") + codigo;
    if (daParcela) condicoes << QStringLiteral("A.CODIGOPARCEL = ") + parcela;
    if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

}  // namespace

// The null QString() says that no installment is asked for; an empty literal in its place would be
// taken as an installment code.
ui::DataSource* Tdmarquivos::AudPgtoPrincParcelNotEnt(const QString& codigoPgto, const QString& ordem) {
    return Consulta(
        OperacaoM(R3("AudPgtoPrincParcelNotEnt")),
        [&codigoPgto](QStringList& l) { PgtosPrincipais(l, codigoPgto, QString()); }, ordem,
        QStringLiteral("ORDER BY CODIGO_PGTO"));
}

ui::DataSource* Tdmarquivos::AudPgtosDuplicata(const QString& codigoParcela, const QString& ordem) {
    // A null text would list every installment's payments.
    const QString parcela = codigoParcela.isNull() ? QStringLiteral("") : codigoParcela;
    // The builder refers to the local parcela, so it has to run before Consulta returns. The
    // payment is passed as null, which leaves the installment as the one condition.
    return Consulta(
        OperacaoM(R3("AudPgtoPrincParcelNotEnt")),
        [&parcela](QStringList& l) { PgtosPrincipais(l, QString(), parcela); }, ordem,
        QStringLiteral("ORDER BY CODIGO_PGTO"));
}
