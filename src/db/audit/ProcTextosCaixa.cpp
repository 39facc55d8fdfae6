// Texts of the cash book procedures AUD_CAIXA_M1, AUD_CAIXA_M2, AUD_CAIXA_M3
// and of the yearly totals of model 3, AUD_VIEW_TOTCAIXA_M3.
//
// The rows of every source are gathered by one ordered UNION ALL, run as a
// statement that the procedure composes: the ECF daily totals and coupons
// live in tables that only the ECF import adds to the database, so their
// part joins the statement only when the table exists, and the procedures
// install on every audit database.
#include "db/audit/ProcTextosCaixa.h"

#include "records/Geralbrevanton.h"
#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"

using proctextos::Coluna;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The ECF tables (created by the ECF import in the same database file).
const QString TabEcfDiario = QStringLiteral("A112_REGE12");
const QString TabEcfCupons = QStringLiteral("A114_REGE14");

// One source: the six gathered columns and the rest of its select, each part
// a text of SQL.
struct Ramo {
    QString data, hist, recebimento, pagamento, origLanc, origReg;
    QStringList resto;  // FROM, joins, WHERE
    // The DATE column the date is, when it is one: a period then bounds the
    // column itself, so that an index over it finds the period's rows.
    QString coluna = {};
    // A DATE column the date is at most some days after or before (model 2's
    // estimated arrival, the emission plus the route's hours): a period
    // also bounds it, widened by the longest and the shortest route.
    QString emissao = {};
};

QStringList TextoRamo(const Ramo& r) {
    QStringList l;
    l << S("SELECT CAST( ") + r.data + S(" AS DATE ),")
      << S("  CAST( ") + r.hist + S(" AS VARCHAR(1000) ),")
      << S("  CAST( ") + r.recebimento + S(" AS DECIMAL(16,2) ),")
      << S("  CAST( ") + r.pagamento + S(" AS DECIMAL(16,2) ),")
      << S("  ") + r.origLanc + S(",")
      << S("  CAST( ") + r.origReg + S(" AS BIGINT )");
    for (const QString& x : r.resto) l << S("  ") + x;
    return l;
}

// The source kept to the days from :DE to :ATE (the procedure gives both,
// an open end as the first or the last day there is); a row without a date
// is in no period. The condition stands in the source's own select, so that
// a row of other days is dropped before its joins, and bounds the date's
// own column where it is one, so that an index over it is used.
Ramo NosDias(Ramo r) {
    QString dias;
    if (!r.coluna.isEmpty()) {
        dias = r.coluna + S(" >= :DE AND ") + r.coluna + S(" <= :ATE");
    } else {
        const QString data = S("CAST( ") + r.data + S(" AS DATE )");
        dias = data + S(" >= :DE AND ") + data + S(" <= :ATE");
    }
    if (!r.emissao.isEmpty()) dias += S(" AND ") + r.emissao + S(" >= :DEE AND ") + r.emissao + S(" <= :ATEE");
    bool temOnde = false;
    for (const QString& x : r.resto) temOnde = temOnde || x.startsWith(S("WHERE "));
    r.resto << (temOnde ? S("AND ") : S("WHERE ")) + dias;
    return r;
}

// A CAIXA mark with an empty value counting as "S".
QString MarcaCaixaVaziaS(const QString& coluna) {
    return S("UPPER( COALESCE( NULLIF( TRIM( ") + coluna + S(" ), '' ), 'S' ) ) = 'S'");
}

const QString Nulo = QStringLiteral("NULL");

Ramo RamoEcfDiario() {
    return {S("A.DATAMOVIM"), S("'VL REF VENDAS ECF N/DATA'"), S("A.VENDABRUDIA / 100"), Nulo, S("1"), S("A.CODIGO"),
            {S("FROM ") + TabEcfDiario + S(" A")}, S("A.DATAMOVIM")};
}

// A cancelled coupon (indicator "S") is no sale.
Ramo RamoEcfCupons() {
    return {S("A.DATAINIEMISSAO"), S("'VL REF VENDAS ECF N/DATA'"), S("A.TOTLIQUIDO / 100"), Nulo, S("1"), S("A.CODIGO"),
            {S("FROM ") + TabEcfCupons + S(" A"), S("WHERE COALESCE( TRIM( A.INDICACANCELA ), '' ) <> 'S'")},
            S("A.DATAINIEMISSAO")};
}

// Entry notes: model 1 those marked for cash at their confirmed entry date,
// model 2 all at their estimated arrival.
Ramo RamoNotasEntrada(bool modelo1) {
    using namespace Geralbrevanton;
    Ramo r{proctextos::caixa::DataNotaEntrada(modelo1 ? 1 : 2),
           S("'NF ' || A.NUMERO || ' de ' || B.NOME || ' emitida em ' || A.DATAEMISSAO"),
           Nulo,
           S("A.VLRTOTNOTA"),
           S("2"),
           S("A.CODIGO"),
           {S("FROM ") + AUD_ENT000_NOTAS + S(" A"),
            S("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" B ON B.CODIGO = A.REMETENTE"),
            S("LEFT OUTER JOIN ") + AUD_120_DISTA + S(" C ON C.CODIGO = A.CODDISTA")}};
    if (modelo1) r.resto << S("WHERE ") + proctextos::caixa::NotaEntradaNoCaixa();
    if (modelo1) r.coluna = S("A.DATAENT_CONFIRM");
    else r.emissao = S("A.DATAEMISSAO");
    return r;
}

QString HistNumeros(const char* prefixo, const QString& a) {
    const QString ini = S("COALESCE( ") + a + S(".NUMEROINI, 0 )");
    return S("IIF( ") + a + S(".NUMEROFIM IS NULL, '") + S(prefixo) + S("' || ") + ini + S(" || ' desta data', '") +
           S(prefixo) + S("' || ") + ini + S(" || ' a ' || ") + a + S(".NUMEROFIM || ' desta data' )");
}

Ramo RamoNotasSaida(bool modelo1) {
    using namespace Geralbrevanton;
    Ramo r{S("A.DATAEMISSAO"), HistNumeros("VL VENDAS CFE. NF. ", S("A")), S("A.VLRTOTNOTA"), Nulo, S("3"), S("A.CODIGO"),
           {S("FROM ") + AUD_SAI000_NOTAS + S(" A")}, S("A.DATAEMISSAO")};
    if (modelo1) r.resto << S("WHERE ") + MarcaCaixaVaziaS(S("A.CAIXA"));
    return r;
}

Ramo RamoPagamentosEntrada() {
    Ramo r{proctextos::caixa::DataPagamentoEntrada(),
           S("'PG NF ' || COALESCE( N.NUMERO, 0 ) || ', ' || E.NOME || ', de ' || N.DATAEMISSAO"),
           Nulo,
           S("P.VALOR"),
           S("2"),
           S("P.CODIGO"),
           proctextos::caixa::FontePagamentosEntrada()};
    r.resto << S("WHERE ") + proctextos::caixa::PagamentoEntradaNoCaixa();
    return r;
}

Ramo RamoRecebimentosSaida() {
    using namespace Geralbrevanton;
    return {S("N.DATAEMISSAO"),
            HistNumeros("RC VENDAS CFE. NF. ", S("N")),
            S("P.VALOR"),
            Nulo,
            S("3"),
            S("P.CODIGO"),
            {S("FROM ") + AUD_SAI003_RCTOS + S(" P"),
             S("LEFT OUTER JOIN ") + AUD_SAI000_NOTAS + S(" N ON N.CODIGO = P.CODIGONOTA"),
             S("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" E ON E.CODIGO = N.DESTINATARIO"),
             S("LEFT OUTER JOIN ") + AUD041_FORMASRCTOS + S(" F ON F.CODIGO = CAST( P.CODIGOFORMA AS VARCHAR(10) )"),
             S("WHERE UPPER( F.CAIXA ) = 'S'")}};
}

Ramo RamoRecebimentosCaixa() {
    return {S("A.DATA"), S("A.HIST"), S("A.VALOR"), Nulo, S("4"), S("A.CODIGO"),
            {S("FROM ") + Geralbrevanton::AUD011_CXRECTO + S(" A")}, S("A.DATA")};
}

Ramo RamoPagamentosCaixa() {
    return {S("A.DATA"), S("A.HIST"), Nulo, S("A.VALOR"), S("5"), S("A.CODIGO"),
            {S("FROM ") + Geralbrevanton::AUD010_CXPAGTO + S(" A")}, S("A.DATA")};
}

// A monthly sale counts when marked "S" or "s" (the marks stored data
// carries); an empty mark does not count. The test reads the character
// itself, so no accented letter that the collation equates with "S" passes.
Ramo RamoVendasMensais() {
    return {S("A.DATA"), S("'VL VENDAS N/MES CFE. NF'"), S("A.VALOR"), Nulo, S("6"), S("A.CODIGO"),
            {S("FROM ") + Geralbrevanton::AUD015_VENDASMENSAIS + S(" A"),
             S("WHERE ASCII_VAL( UPPER( A.CAIXA ) ) = 83")}, S("A.DATA")};
}

Ramo RamoParcelasPagas() {
    Ramo r{proctextos::caixa::DataParcelaPaga(),
           S("IIF( COALESCE( TRIM( R.NUMERO_DOC ), '' ) = '', 'PG parcela NF ' || N.NUMERO || ' DE ' || E.NOME, "
             "'PG DP ' || R.NUMERO_DOC || ' DE ' || E.NOME )"),
           Nulo,
           S("X.VALOR"),
           S("7"),
           S("X.CODIGO"),
           proctextos::caixa::FonteParcelasPagas()};
    r.resto << S("WHERE ") + proctextos::caixa::PagamentoEntradaNoCaixa();
    return r;
}

const std::vector<Coluna>& ColunasCaixa() {
    static const std::vector<Coluna> c = {
        {"MODELO", "VARCHAR(3)"},     {"ANO", "INTEGER"},
        {"MES", "INTEGER"},           {"DATA", "DATE"},
        {"HIST", "VARCHAR(200)"},     {"RECEBIMENTO", "DECIMAL(16,2)"},
        {"PAGAMENTO", "DECIMAL(16,2)"}, {"SALDO", "DECIMAL(16,2)"},
        {"ORIG_LANC", "INTEGER"},     {"ORIG_REG", "BIGINT"},
    };
    return c;
}

// Appends to the text the statements that add the lines to VSQL.
void AcrescentaSql(QStringList& t, const QStringList& linhas, const QString& recuo) {
    for (const QString& l : linhas)
        t << recuo + S("VSQL = VSQL || ") + proctextos::LiteralSql(l + QLatin1Char(' ')) + S(";");
}

void MontaCaixa(TInfCmdSqlProced& p, int modelo) {
    QStringList& t = p.Comando;
    QStringList& declaracoes = p.Aux1;
    QStringList& alvos = p.Aux2;
    t.clear();
    declaracoes.clear();
    alvos.clear();
    for (const Coluna& c : ColunasCaixa()) {
        declaracoes << QString::fromLatin1(c.nome) + QLatin1Char(' ') + QString::fromLatin1(c.tipo);
        alvos << QString::fromLatin1(c.nome);
    }

    t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + p.Nome;
    // Every caller is served: with no arguments or with establishment, year
    // and opening amount, none of which restricts a row. A period (its first
    // day, its last, or both) keeps the dated rows of that period alone, so
    // that only they are sorted; each keeps the balance it has in the whole
    // movement, the rows before the period summed, not sorted. A caller
    // that sums the rows and reads no balance passes P_COMSALDO 0: the rows
    // before the period are then not read, and the balance runs from the
    // opening amount at the period's first row. A caller that counts the
    // undated rows passes P_SEMDATA 1 with no period: the movement then
    // keeps them alone, the dated rows never sorted.
    t << S("(") << S("    P_CODESTAB BIGINT = 0,") << S("    P_ANO INTEGER = 0,") << S("    P_SDOANT DECIMAL(16,2) = 0,")
      << S("    P_DATAINI DATE = NULL,") << S("    P_DATAFIM DATE = NULL,") << S("    P_COMSALDO SMALLINT = 1,")
      << S("    P_SEMDATA SMALLINT = 0") << S(")");
    t << S("RETURNS") << S("(");
    for (int i = 0; i < declaracoes.size(); ++i)
        t << S("    ") + declaracoes[i] + (i + 1 < declaracoes.size() ? S(",") : QString());
    t << S(")");
    const bool m2 = modelo == 2;
    t << S("AS") << S("DECLARE VARIABLE VSQL VARCHAR(16000);") << S("DECLARE VARIABLE VHIST VARCHAR(1000);")
      << S("DECLARE VARIABLE VANTES DECIMAL(18,2);") << S("DECLARE VARIABLE VDE DATE;") << S("DECLARE VARIABLE VATE DATE;");
    if (m2)
        t << S("DECLARE VARIABLE VDEE DATE;") << S("DECLARE VARIABLE VATEE DATE;")
          << S("DECLARE VARIABLE VLONGA INTEGER;") << S("DECLARE VARIABLE VCURTA INTEGER;");
    t << S("BEGIN");
    t << (modelo == 1 ? S("    SALDO = COALESCE( P_SDOANT, 0 );") : S("    SALDO = 0;"));
    t << S("    VSQL = '';");
    // An open end of a period is the first or the last day there is.
    t << S("    VDE = COALESCE( P_DATAINI, DATE '0001-01-01' );") << S("    VATE = COALESCE( P_DATAFIM, DATE '9999-12-31' );");
    if (m2) {
        // The estimated arrival is the emission plus the whole days of the
        // route's hours: the emissions of a period's arrivals lie within the
        // longest and the shortest route (a day more each way) of its days.
        t << S("    SELECT COALESCE( MAX( TEMPO_PERCURSO ), 0 ) / 24 + 1, COALESCE( MIN( TEMPO_PERCURSO ), 0 ) / 24 - 1 FROM ") +
                 Geralbrevanton::AUD_120_DISTA + S(" INTO :VLONGA, :VCURTA;")
          << S("    VDEE = IIF( P_DATAINI IS NULL, VDE, P_DATAINI - VLONGA );")
          << S("    VATEE = IIF( P_DATAFIM IS NULL, VATE, P_DATAFIM - VCURTA );");
    }

    const QString tabEcf = modelo == 3 ? TabEcfCupons : TabEcfDiario;
    std::vector<Ramo> ramos;
    if (modelo == 3) {
        ramos = {RamoPagamentosEntrada(), RamoRecebimentosSaida(), RamoRecebimentosCaixa(), RamoPagamentosCaixa(),
                 RamoVendasMensais(), RamoParcelasPagas()};
    } else {
        ramos = {RamoNotasEntrada(modelo == 1), RamoNotasSaida(modelo == 1), RamoRecebimentosCaixa(),
                 RamoPagamentosCaixa(), RamoVendasMensais()};
    }
    // The whole movement, the undated rows too, or a period's dated rows.
    const auto movimento = [&](bool periodo, const QString& recuo) {
        const auto fonte = [periodo](const Ramo& r) { return TextoRamo(periodo ? NosDias(r) : r); };
        t << recuo + S("IF ( EXISTS( SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + tabEcf + S("' ) ) THEN")
          << recuo + S("BEGIN");
        AcrescentaSql(t, fonte(modelo == 3 ? RamoEcfCupons() : RamoEcfDiario()) << S("UNION ALL"), recuo + S("    "));
        t << recuo + S("END");
        QStringList uniao;
        for (size_t i = 0; i < ramos.size(); ++i) {
            if (i > 0) uniao << S("UNION ALL");
            uniao << fonte(ramos[i]);
        }
        AcrescentaSql(t, uniao, recuo);
    };
    t << S("    IF ( P_DATAINI IS NULL AND P_DATAFIM IS NULL ) THEN") << S("    BEGIN");
    movimento(false, S("        "));
    t << S("    END") << S("    ELSE") << S("    BEGIN");
    movimento(true, S("        "));
    t << S("    END");
    // What the dated rows before the period carry into it.
    const QString antes = m2 ? S("( DE := DATE '0001-01-01', ATE := P_DATAINI - 1, DEE := DATE '0001-01-01', "
                                 "ATEE := P_DATAINI - 1 - VCURTA )")
                             : S("( DE := DATE '0001-01-01', ATE := P_DATAINI - 1 )");
    t << S("    IF ( P_DATAINI IS NOT NULL AND COALESCE( P_COMSALDO, 1 ) <> 0 ) THEN")
      << S("        EXECUTE STATEMENT ( 'SELECT SUM( COALESCE( RECEBIMENTO, 0 ) - COALESCE( PAGAMENTO, 0 ) ) FROM ( ' || VSQL || "
           "' ) U ( DATA, HIST, RECEBIMENTO, PAGAMENTO, ORIG_LANC, ORIG_REG )' ) ") + antes + S(" INTO :VANTES;")
      << S("    SALDO = SALDO + COALESCE( VANTES, 0 );");
    // Undated movements come after every dated one, so that the balance of a
    // dated row holds dated movements only; rows of one date keep the order
    // of their source and key. A period leaves the undated ones out.
    t << S("    IF ( P_DATAINI IS NULL AND P_DATAFIM IS NULL AND COALESCE( P_SEMDATA, 0 ) <> 0 ) THEN")
      << S("        VSQL = 'SELECT * FROM ( ' || VSQL || ' ) U ( DATA, HIST, RECEBIMENTO, PAGAMENTO, ORIG_LANC, ORIG_REG ) "
           "WHERE U.DATA IS NULL';")
      << S("    VSQL = VSQL || ' ORDER BY 1 NULLS LAST, 5, 6';");

    // The whole movement's statement takes no argument, a period's its days.
    const auto linhas = [&](const QString& argumentos) {
        t << S("        FOR EXECUTE STATEMENT ( VSQL )") + argumentos
          << S("        INTO :DATA, :VHIST, :RECEBIMENTO, :PAGAMENTO, :ORIG_LANC, :ORIG_REG")
          << S("        DO")
          << S("        BEGIN")
          << S("            MODELO = 'M") + QString::number(modelo) + S("';")
          << S("            ANO = EXTRACT( YEAR FROM DATA );")
          << S("            MES = EXTRACT( MONTH FROM DATA );")
          // A history longer than the column is cut, never an aborted select.
          << S("            HIST = SUBSTRING( VHIST FROM 1 FOR 200 );");
        if (modelo == 3) {
            t << S("            SALDO = SALDO + COALESCE( RECEBIMENTO, 0 ) - COALESCE( PAGAMENTO, 0 );");
        } else {
            t << S("            IF ( PAGAMENTO IS NULL ) THEN SALDO = SALDO + COALESCE( RECEBIMENTO, 0 );")
              << S("            ELSE SALDO = SALDO - PAGAMENTO;");
        }
        t << S("            SUSPEND;") << S("        END");
    };
    t << S("    IF ( P_DATAINI IS NULL AND P_DATAFIM IS NULL ) THEN");
    linhas(QString());
    t << S("    ELSE");
    linhas(m2 ? S(" ( DE := VDE, ATE := VATE, DEE := VDEE, ATEE := VATEE )") : S(" ( DE := VDE, ATE := VATE )"));
    t << S("END");
    proctextos::SalvaTexto(t, QStringLiteral("AUD_CAIXA.txt"));
}

}  // namespace

QString proctextos::caixa::DataNotaEntrada(int modelo) {
    return modelo == 1 ? S("A.DATAENT_CONFIRM") : S("A.DATAEMISSAO + ( C.TEMPO_PERCURSO / 24 )");
}

QString proctextos::caixa::NotaEntradaNoCaixa() { return MarcaCaixaVaziaS(S("A.CAIXA")); }

QStringList proctextos::caixa::FontePagamentosEntrada() {
    using namespace Geralbrevanton;
    return {S("FROM ") + AUD_ENT003_PGTOS + S(" P"),
            S("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + S(" N ON N.CODIGO = P.CODIGONOTA"),
            S("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" E ON E.CODIGO = N.REMETENTE"),
            S("LEFT OUTER JOIN ") + AUD040_FORMASPGTOS + S(" F ON F.CODIGO = CAST( P.CODIGOFORMA AS VARCHAR(10) )")};
}

QString proctextos::caixa::PagamentoEntradaNoCaixa() { return S("UPPER( F.CAIXA ) = 'S'"); }

QString proctextos::caixa::DataPagamentoEntrada() { return S("N.DATAENT_CONFIRM"); }

QStringList proctextos::caixa::FonteParcelasPagas() {
    using namespace Geralbrevanton;
    return {S("FROM ") + AUD_ENT008_PARCEL_FP + S(" X"),
            S("LEFT OUTER JOIN ") + AUD_ENT005_PARCEL_PG + S(" G ON G.CODIGO = X.CODIGOPGTO"),
            S("LEFT OUTER JOIN ") + AUD_ENT004_PARCEL + S(" R ON R.CODIGO = G.CODIGOPARCEL"),
            S("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + S(" N ON N.CODIGO = R.CODIGONOTA"),
            S("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" E ON E.CODIGO = N.REMETENTE"),
            S("LEFT OUTER JOIN ") + AUD040_FORMASPGTOS + S(" F ON F.CODIGO = CAST( X.CODIGOFORMA AS VARCHAR(10) )")};
}

QString proctextos::caixa::DataParcelaPaga() { return S("G.DATAPAGTO"); }

void MontaAudCaixaM1() { MontaCaixa(CmdSqlAudCaixaM1, 1); }
void MontaAudCaixaM2() { MontaCaixa(CmdSqlAudCaixaM2, 2); }
void MontaAudCaixaM3() { MontaCaixa(CmdSqlAudCaixaM3, 3); }

void MontaAudViewTotCaixaM3() {
    TInfCmdSqlProced& p = CmdSqlAudViewTotCaixaM3;
    QStringList& t = p.Comando;
    t.clear();
    t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + p.Nome;
    // The yearly-totals query passes a text, a date and a number; none of
    // them restricts a row.
    t << S("(") << S("    P_TEXTO VARCHAR(1000) = NULL,") << S("    P_DATA DATE = NULL,") << S("    P_NUMERO INTEGER = 0")
      << S(")");
    proctextos::AdicionaRetornos(t, {{"MODELO", "VARCHAR(3)"},
                                     {"ANO", "INTEGER"},
                                     {"RECEBIMENTO", "DECIMAL(16,2)"},
                                     {"PAGAMENTO", "DECIMAL(16,2)"}});
    t << S("AS") << S("BEGIN")
      << S("    FOR SELECT MODELO, ANO, SUM( COALESCE( RECEBIMENTO, 0 ) ), SUM( COALESCE( PAGAMENTO, 0 ) )")
      << S("    FROM ") + CmdSqlAudCaixaM3.Nome
      << S("    GROUP BY MODELO, ANO")
      << S("    ORDER BY ANO")
      << S("    INTO :MODELO, :ANO, :RECEBIMENTO, :PAGAMENTO")
      << S("    DO")
      << S("        SUSPEND;")
      << S("END");
    proctextos::SalvaTexto(t, QStringLiteral("AUD_VIEW_TOTCAIXA_M3.txt"));
}
