// Texts of the cash book procedures AUD_CAIXA_M1, AUD_CAIXA_M2, AUD_CAIXA_M3
// and of the yearly totals of model 3, AUD_VIEW_TOTCAIXA_M3.
//
// The rows of every source are gathered by one ordered UNION ALL, run as a
// statement that the procedure composes: the ECF daily totals and coupons
// live in tables that only the ECF import adds to the database, so their
// part joins the statement only when the table exists, and the procedures
// install on every audit database.
//
// Every model also keeps its movement summed by day in AUD_CAIXA_TOTDIA: a
// trigger on each of its sources (and on each table a source's date or
// condition is read from: model 2's routes, model 3's notes, payment forms
// and installment payments) adds, in the transaction of the change, what the
// changed rows took from their days and give to their new ones, so that the
// balance before a period is a sum over days, not over every earlier row.
// The ECF tables, which only the ECF import adds, are summed as they stand,
// each through the index over its date: the daily totals hold a row a day,
// and the coupons, written by the thousand at a time by their import, are
// kept free of a trigger per row.
#include "db/audit/ProcTextosCaixa.h"

#include "records/Geralbrevanton.h"
#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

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
    // column itself, so that an index over it finds the period's rows. When
    // it is a joined table's (model 3's payments dated by their notes), a
    // period joins that table as an inner join: a row without it has no
    // date, and the period's rows are found from the joined table's index.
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
        // The joined table the date is read from leads: its key in the
        // join's condition is read as an expression, so that no index over
        // it is looked up from every row of the source (the engine's
        // figures for a table filled after its indexes were made would
        // otherwise have it read the source whole), and the source's rows
        // of each joined row are found through the source's own index.
        const QString apelido = r.coluna.section(QLatin1Char('.'), 0, 0);
        static const QRegularExpression juncao(S("^LEFT OUTER JOIN (\\w+) (\\w+) ON (.*)$"));
        for (QString& x : r.resto) {
            const QRegularExpressionMatch m = juncao.match(x);
            if (!m.hasMatch() || m.captured(2) != apelido) continue;
            QString condicao = m.captured(3);
            condicao.replace(QRegularExpression(S("\\b") + apelido + S("\\.(\\w+)")), apelido + S(".\\1 + 0"));
            x = S("JOIN ") + m.captured(1) + S(" ") + apelido + S(" ON ") + condicao;
        }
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
    r.coluna = r.data;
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
             S("WHERE UPPER( F.CAIXA ) = 'S'")},
            S("N.DATAEMISSAO")};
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
    r.coluna = r.data;
    return r;
}

// ---- every model summed by day

const QString TabTotaisDia = QStringLiteral("AUD_CAIXA_TOTDIA");
// Raised with every change of what the totals hold or of their triggers: a
// table built by another version is built again, and read by no procedure
// meanwhile.
constexpr int VersaoTotais = 3;
// The MODELO of the marks of a joined row changed: while one is there the
// totals of its models are read by no procedure; the next build takes them
// away. Model 3's joined rows (notes, forms, installment payments) change
// far more often than model 2's routes: their mark is its own, so that they
// leave models 1 and 2 read from their totals.
int MarcaRefazer(int modelo) { return modelo == 3 ? -3 : -1; }

// The sources of a model the totals hold: every one but the ECF's.
std::vector<Ramo> RamosTotais(int modelo) {
    if (modelo == 3)
        return {RamoPagamentosEntrada(), RamoRecebimentosSaida(), RamoRecebimentosCaixa(), RamoPagamentosCaixa(),
                RamoVendasMensais(),     RamoParcelasPagas()};
    const bool m1 = modelo == 1;
    return {RamoNotasEntrada(m1), RamoNotasSaida(m1), RamoRecebimentosCaixa(), RamoPagamentosCaixa(),
            RamoVendasMensais()};
}

// A table a source joins for its date or its condition (model 2's route;
// model 3's note, form or installment payment): its name, alias and the
// join's condition.
struct Juncao {
    QString tabela, apelido, condicao;
};

// What a row of one source gives its day, read from the source's own texts
// with its row named `linha` (its own alias, NEW or OLD): its table and
// alias, its date, its amount (the receipt less the payment, each as the
// movement casts it), the condition it counts under (empty when it always
// counts) and the joined tables its date and condition read.
struct Parcela {
    QString tabela, apelido, data, valor, condicao;
    std::vector<Juncao> juncoes;
};

QString Troca(QString t, const QString& apelido, const QString& por) {
    return t.replace(QRegularExpression(S("\\b") + apelido + S("\\.")), por + QLatin1Char('.'));
}

// The source's WHERE, as written.
QString CondicaoDe(const Ramo& r) {
    for (const QString& x : r.resto)
        if (x.startsWith(S("WHERE "))) return x.mid(6);
    return {};
}

// Each column of the joined table j read in `texto`, read through a select
// of the row j joins to the source's row named `linha`.
QString LidoDaJuncao(const QString& texto, const Juncao& j, const QString& apelido, const QString& linha) {
    static const QRegularExpression coluna(S("\\b(\\w+)\\.(\\w+)"));
    QString r;
    qsizetype desde = 0;
    for (const QRegularExpressionMatch& c : coluna.globalMatch(texto)) {
        if (c.captured(1) != j.apelido) continue;
        r += texto.mid(desde, c.capturedStart() - desde) + S("( SELECT ") + c.captured(0) + S(" FROM ") + j.tabela + S(" ") +
             j.apelido + S(" WHERE ") + Troca(j.condicao, apelido, linha) + S(" )");
        desde = c.capturedEnd();
    }
    return r + texto.mid(desde);
}

// `juntada` names one joined alias read as a row of its own (the joined
// table's OLD or NEW, as `linhaJuntada`); every other joined alias is read
// through a select of the joined row of `linha` when `linha` is OLD or NEW,
// and joined when it is the source's own alias.
Parcela ParcelaDe(const Ramo& r, const QString& linha, const QString& juntada = {}, const QString& linhaJuntada = {}) {
    Parcela p;
    static const QRegularExpression propria(S("^FROM (\\w+) (\\w+)$"));
    const QRegularExpressionMatch de = propria.match(r.resto.value(0));
    if (!de.hasMatch()) throw std::logic_error("fonte do caixa sem tabela própria");
    p.tabela = de.captured(1);
    p.apelido = de.captured(2);
    const QString nome = linha.isEmpty() ? p.apelido : linha;
    QString data = r.data, condicao = CondicaoDe(r);
    static const QRegularExpression juncao(S("^LEFT OUTER JOIN (\\w+) (\\w+) ON (.*)$"));
    for (const QString& x : r.resto) {
        const QRegularExpressionMatch m = juncao.match(x);
        if (!m.hasMatch()) continue;
        const Juncao j{m.captured(1), m.captured(2), m.captured(3)};
        const QRegularExpression lido(S("\\b") + j.apelido + S("\\."));
        if (!data.contains(lido) && !condicao.contains(lido)) continue;
        p.juncoes.push_back(j);
        if (j.apelido == juntada) {
            data = Troca(data, j.apelido, linhaJuntada);
            condicao = Troca(condicao, j.apelido, linhaJuntada);
        } else if (nome != p.apelido) {
            data = LidoDaJuncao(data, j, p.apelido, nome);
            condicao = LidoDaJuncao(condicao, j, p.apelido, nome);
        }
    }
    p.data = S("CAST( ") + Troca(data, p.apelido, nome) + S(" AS DATE )");
    p.valor = S("COALESCE( CAST( ") + Troca(r.recebimento, p.apelido, nome) + S(" AS DECIMAL(16,2) ), 0 ) - COALESCE( CAST( ") +
              Troca(r.pagamento, p.apelido, nome) + S(" AS DECIMAL(16,2) ), 0 )");
    if (!condicao.isEmpty()) p.condicao = Troca(condicao, p.apelido, nome);
    return p;
}

QString NomeGatilho(int modelo, const QString& tabela) {
    return (modelo == 1 ? S("TRCX_") : S("TRCX") + QString::number(modelo) + S("_")) + tabela;
}

QStringList CabecalhoGatilho(const QString& nome, const QString& tabela) {
    return {S("CREATE OR ALTER TRIGGER ") + nome + S(" FOR ") + tabela,
            S("ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 30"), S("AS")};
}

QString Insere(int modelo, const QString& data, const QString& valor) {
    return S("INSERT INTO ") + TabTotaisDia + S(" ( MODELO, DATA, VALOR ) VALUES ( ") + QString::number(modelo) + S(", ") +
           data + S(", ") + valor + S(" );");
}

// The columns of `apelido` the texts read.
QStringList ColunasLidas(const QStringList& textos, const QString& apelido) {
    QStringList colunas;
    static const QRegularExpression coluna(S("\\b(\\w+)\\.(\\w+)"));
    for (const QString& texto : textos)
        for (const QRegularExpressionMatch& c : coluna.globalMatch(texto))
            if (c.captured(1) == apelido && !colunas.contains(c.captured(2))) colunas << c.captured(2);
    return colunas;
}

// The trigger on a source's own table, named `nome`.
QStringList TextoGatilho(int modelo, const Ramo& r, const QString& nome) {
    const Parcela velha = ParcelaDe(r, S("OLD")), nova = ParcelaDe(r, S("NEW"));
    QStringList t = CabecalhoGatilho(nome, nova.tabela);
    t << S("DECLARE VARIABLE VDATAVELHA DATE;") << S("DECLARE VARIABLE VVALORVELHO DECIMAL(18,2);")
      << S("DECLARE VARIABLE VDATANOVA DATE;") << S("DECLARE VARIABLE VVALORNOVO DECIMAL(18,2);") << S("BEGIN");
    // A change of none of the columns the row's day, amount, condition and
    // joins read writes nothing, before any of them is worked out.
    QStringList iguais;
    for (const QString& c : ColunasLidas(QStringList{r.data, r.recebimento, r.pagamento} + r.resto.mid(1), nova.apelido))
        iguais << S("OLD.") + c + S(" IS NOT DISTINCT FROM NEW.") + c;
    t << S("    IF ( UPDATING AND ") + iguais.join(S(" AND ")) + S(" ) THEN EXIT;");
    const auto parte = [&t](const char* quando, const Parcela& p, const char* data, const char* valor) {
        t << S("    IF ( ") + S(quando) + S(" ) THEN");
        if (!p.condicao.isEmpty()) t << S("    IF ( ") + p.condicao + S(" ) THEN");
        t << S("    BEGIN") << S("        ") + S(data) + S(" = ") + p.data + S(";")
          << S("        ") + S(valor) + S(" = ") + p.valor + S(";") << S("    END");
    };
    parte("NOT INSERTING", velha, "VDATAVELHA", "VVALORVELHO");
    parte("NOT DELETING", nova, "VDATANOVA", "VVALORNOVO");
    // A change that leaves the row's day and amount as they were (any other
    // column) writes nothing.
    t << S("    IF ( VDATAVELHA IS NOT DISTINCT FROM VDATANOVA AND VVALORVELHO IS NOT DISTINCT FROM VVALORNOVO ) THEN EXIT;")
      << S("    IF ( VDATAVELHA IS NOT NULL AND VVALORVELHO <> 0 ) THEN")
      << S("        ") + Insere(modelo, S(":VDATAVELHA"), S("-:VVALORVELHO"))
      << S("    IF ( VDATANOVA IS NOT NULL AND VVALORNOVO <> 0 ) THEN")
      << S("        ") + Insere(modelo, S(":VDATANOVA"), S(":VVALORNOVO")) << S("END");
    return t;
}

// The select of what the rows of a source give each day, with its row under
// its own alias and the joined alias `juntada`, when there is one, read as
// the row `linhaJuntada` (every other joined table joined).
QString SomaPorDia(const Ramo& r, const QString& juntada, const QString& linhaJuntada, const QString& onde) {
    const Parcela p = ParcelaDe(r, QString(), juntada, linhaJuntada);
    QString de = S(" FROM ") + p.tabela + S(" ") + p.apelido;
    for (const Juncao& j : p.juncoes)
        if (j.apelido != juntada) de += S(" LEFT OUTER JOIN ") + j.tabela + S(" ") + j.apelido + S(" ON ") + j.condicao;
    QStringList condicoes;
    if (!onde.isEmpty()) condicoes << onde;
    if (!p.condicao.isEmpty()) condicoes << p.condicao;
    return S("SELECT ") + p.data + S(" AS DATA, ") + p.valor + S(" AS VALOR") + de +
           (condicoes.isEmpty() ? QString() : S(" WHERE ") + condicoes.join(S(" AND ")));
}

// The trigger, named `nome`, on a table a source joins for its date or its
// condition: a change of a joined row moves every source row that joins it
// from the day the old row gave it to the day the new one gives.
QStringList TextoGatilhoJuncao(int modelo, const Ramo& r, const Juncao& j, const QString& nome) {
    QStringList t = CabecalhoGatilho(nome, j.tabela);
    QStringList iguais;
    for (const QString& c : ColunasLidas({r.data, CondicaoDe(r), j.condicao}, j.apelido))
        iguais << S("OLD.") + c + S(" IS NOT DISTINCT FROM NEW.") + c;
    const auto move = [&](const QString& linha, const char* sinal) {
        t << S("        INSERT INTO ") + TabTotaisDia + S(" ( MODELO, DATA, VALOR ) SELECT ") + QString::number(modelo) +
                 S(", DATA, ") + S(sinal) + S("SUM( VALOR ) FROM ( ") +
                 SomaPorDia(r, j.apelido, linha, Troca(j.condicao, j.apelido, linha)) +
                 S(" ) U WHERE DATA IS NOT NULL GROUP BY DATA HAVING SUM( VALOR ) <> 0;");
    };
    // A joined row changed or gone marks the totals of its model unread
    // until they are built again: a source row another transaction changed
    // meanwhile, not seen here, keeps the day the old joined row gave it. A
    // mark is a row of its own, so that two such changes never wait on each
    // other.
    t << S("BEGIN") << S("    IF ( UPDATING AND ") + iguais.join(S(" AND ")) + S(" ) THEN EXIT;")
      << S("    IF ( NOT INSERTING ) THEN")
      << S("        INSERT INTO ") + TabTotaisDia + S(" ( MODELO, DATA, VALOR ) VALUES ( ") +
             QString::number(MarcaRefazer(modelo)) + S(", CURRENT_DATE, 0 );")
      << S("    IF ( NOT INSERTING ) THEN");
    move(S("OLD"), "-");
    t << S("    IF ( NOT DELETING ) THEN");
    move(S("NEW"), "");
    t << S("END");
    return t;
}

// Every trigger of the totals, with its name and table.
struct Gatilho {
    QString nome, tabela;
    QStringList texto;
};

std::vector<Gatilho> Gatilhos(int modelo) {
    std::vector<Gatilho> g;
    // Two sources of a model joining one table (model 3's payments and paid
    // installments, each with its form) have a trigger each there.
    const auto nome = [&g, modelo](const QString& tabela) {
        const QString base = NomeGatilho(modelo, tabela);
        QString n = base;
        for (int i = 2; std::any_of(g.begin(), g.end(), [&n](const Gatilho& x) { return x.nome == n; }); ++i)
            n = base + S("_") + QString::number(i);
        return n;
    };
    for (const Ramo& r : RamosTotais(modelo)) {
        const Parcela p = ParcelaDe(r, QString());
        const QString n = nome(p.tabela);
        g.push_back({n, p.tabela, TextoGatilho(modelo, r, n)});
        for (const Juncao& j : p.juncoes) {
            const QString nj = nome(j.tabela);
            g.push_back({nj, j.tabela, TextoGatilhoJuncao(modelo, r, j, nj)});
        }
    }
    return g;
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
    t << S("DECLARE VARIABLE VPRONTOS INTEGER;");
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
    const std::vector<Ramo> ramos = RamosTotais(modelo);
    const Ramo ramoEcf = modelo == 3 ? RamoEcfCupons() : RamoEcfDiario();
    // The whole movement, the undated rows too, or a period's dated rows.
    const auto movimento = [&](bool periodo, const QString& recuo) {
        const auto fonte = [periodo](const Ramo& r) { return TextoRamo(periodo ? NosDias(r) : r); };
        t << recuo + S("IF ( EXISTS( SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + tabEcf + S("' ) ) THEN")
          << recuo + S("BEGIN");
        AcrescentaSql(t, fonte(ramoEcf) << S("UNION ALL"), recuo + S("    "));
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
    const QString antesSql =
        S("EXECUTE STATEMENT ( 'SELECT SUM( COALESCE( RECEBIMENTO, 0 ) - COALESCE( PAGAMENTO, 0 ) ) FROM ( ' || VSQL || "
          "' ) U ( DATA, HIST, RECEBIMENTO, PAGAMENTO, ORIG_LANC, ORIG_REG )' ) ") + antes + S(" INTO :VANTES;");
    t << S("    IF ( P_DATAINI IS NOT NULL AND COALESCE( P_COMSALDO, 1 ) <> 0 ) THEN");
    {
        // Each model sums its days before the period from its totals when
        // they were built whole by this version, no joined row of its own
        // changed since, and every trigger that keeps them is active; the
        // ECF daily totals or coupons are summed from their own table.
        // Otherwise the rows before the period are summed as they stand.
        QStringList gatilhos;
        for (const Gatilho& g : Gatilhos(modelo)) gatilhos << S("'") + g.nome + S("'");
        const QString ecf = S("SELECT SUM( COALESCE( RECEBIMENTO, 0 ) - COALESCE( PAGAMENTO, 0 ) ) FROM ( ") +
                            TextoRamo(NosDias(ramoEcf)).join(QLatin1Char(' ')) +
                            S(" ) U ( DATA, HIST, RECEBIMENTO, PAGAMENTO, ORIG_LANC, ORIG_REG )");
        t << S("    BEGIN")
          << S("        VPRONTOS = 0;")
          << S("        IF ( EXISTS( SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + TabTotaisDia + S("' ) AND")
          << S("             ( SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ( ") + gatilhos.join(S(", ")) +
                 S(" ) AND COALESCE( RDB$TRIGGER_INACTIVE, 0 ) = 0 ) = ") + QString::number(gatilhos.size()) + S(" ) THEN")
          << S("            EXECUTE STATEMENT ( 'SELECT COUNT(*) FROM ") + TabTotaisDia +
                 S(" WHERE MODELO = 0 AND VALOR = ") + QString::number(VersaoTotais) + S(" AND NOT EXISTS ( SELECT 1 FROM ") +
                 TabTotaisDia + S(" X WHERE X.MODELO = ") + QString::number(MarcaRefazer(modelo)) +
                 S(" )' ) INTO :VPRONTOS;")
          << S("        IF ( VPRONTOS > 0 ) THEN")
          << S("        BEGIN")
          << S("            EXECUTE STATEMENT ( 'SELECT SUM( VALOR ) FROM ") + TabTotaisDia +
                 S(" WHERE MODELO = ") + QString::number(modelo) + S(" AND DATA < :ATE' ) ( ATE := P_DATAINI ) INTO :VANTES;")
          << S("            SALDO = SALDO + COALESCE( VANTES, 0 );")
          << S("            VANTES = NULL;")
          << S("            IF ( EXISTS( SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + tabEcf + S("' ) ) THEN")
          << S("                EXECUTE STATEMENT ( ") + proctextos::LiteralSql(ecf) +
                 S(" ) ( DE := DATE '0001-01-01', ATE := P_DATAINI - 1 ) INTO :VANTES;")
          << S("        END")
          << S("        ELSE")
          << S("            ") + antesSql
          << S("    END");
    }
    t << S("    SALDO = SALDO + COALESCE( VANTES, 0 );");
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

// ---- every model summed by day

QString proctextos::caixa::TabelaTotaisDia() { return TabTotaisDia; }

int proctextos::caixa::VersaoTotaisDia() { return VersaoTotais; }

int proctextos::caixa::MarcaRefazerTotaisDia(int modelo) { return MarcaRefazer(modelo); }

std::vector<proctextos::caixa::GatilhoTotais> proctextos::caixa::GatilhosTotaisDia() {
    std::vector<GatilhoTotais> r;
    for (int modelo : {1, 2, 3})
        for (const Gatilho& g : Gatilhos(modelo)) r.push_back({g.nome, g.tabela, g.texto});
    return r;
}

QStringList proctextos::caixa::TotaisDiaRefeitos() {
    QStringList r{S("DELETE FROM ") + TabTotaisDia};
    for (int modelo : {1, 2, 3}) {
        QStringList fontes;
        for (const Ramo& ramo : RamosTotais(modelo)) fontes << SomaPorDia(ramo, QString(), QString(), QString());
        r << S("INSERT INTO ") + TabTotaisDia + S(" ( MODELO, DATA, VALOR ) SELECT ") + QString::number(modelo) +
                 S(", DATA, SUM( VALOR ) FROM ( ") + fontes.join(S(" UNION ALL ")) +
                 S(" ) U WHERE DATA IS NOT NULL GROUP BY DATA HAVING SUM( VALOR ) <> 0");
    }
    r << S("INSERT INTO ") + TabTotaisDia + S(" ( MODELO, DATA, VALOR ) VALUES ( 0, DATE '0001-01-01', ") +
             QString::number(VersaoTotais) + S(" )");
    return r;
}

QString proctextos::caixa::TotaisDiaCompactados() {
    // The days to rewrite are chosen by a sort of the whole table before the
    // first is rewritten, so no day is chosen again after its rows changed.
    // Each day's sum is what its rows deleted held, each row summed as it is
    // deleted: a row another transaction commits meanwhile is either summed
    // and deleted or left as it was, never deleted unsummed.
    return S("EXECUTE BLOCK AS DECLARE VARIABLE M SMALLINT; DECLARE VARIABLE D DATE; DECLARE VARIABLE V DECIMAL(18,2); "
             "DECLARE VARIABLE X DECIMAL(18,2); "
             "BEGIN FOR SELECT MODELO, DATA FROM ") + TabTotaisDia +
           S(" T WHERE MODELO > 0 GROUP BY MODELO, DATA HAVING COUNT(*) > 1 OR SUM( VALOR ) = 0 PLAN SORT ( T NATURAL ) "
             "INTO :M, :D DO BEGIN V = 0; FOR SELECT VALOR FROM ") + TabTotaisDia +
           S(" WHERE MODELO = :M AND DATA = :D INTO :X AS CURSOR C DO BEGIN V = V + X; DELETE FROM ") + TabTotaisDia +
           S(" WHERE CURRENT OF C; END IF ( V <> 0 ) THEN INSERT INTO ") + TabTotaisDia +
           S(" ( MODELO, DATA, VALOR ) VALUES ( :M, :D, :V ); END END");
}

QStringList proctextos::caixa::TabelasTotaisDia() {
    QStringList r;
    for (const GatilhoTotais& g : GatilhosTotaisDia())
        if (!r.contains(g.tabela)) r << g.tabela;
    return r;
}
