// The statement of the work-performance comparison: five counts per CNPJ,
// year and month joined by UNION ALL, summed, and the typed total joined.

#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

namespace miraduto {

using consulta::InteiroSql;

namespace {

// Assembles one large statement from a table of five members, where each member describes one
// count: its source, its key columns, its restrictions and its grouping. The loop writes each
// member as a SELECT with its own count in one of five positions and zeros in the other four, so
// UNION ALL can stack them. The statement around them sums the stack per CNPJ, year and month,
// joins the typed total and subtracts. Member order matters, because the first one gives the union
// its column names.
struct Membro {
    QString de;
    QStringList chaves;  // CNPJ, year and month as the member names them
    int coluna;          // which count: 0 PLAN_ENT, 1 PLAN_SAI, 2 EMIT, 3 DEST, 4 CHAVES_REG
    QString contagem;
    QString textoCnpj, textoAno;
    QString grupo;
};

}  // namespace

ui::DataSource* Tdmarquivos::CsResumoXmlRegs(const QString& cnpj, const QString& ano) {
    // Converted once, before the statement is built, since all five members use the same numbers.
    // An empty text here means that the restriction is left out.
    const QString n = cnpj.isEmpty() ? QString() : InteiroSql(cnpj);
    const QString a = ano.isEmpty() ? QString() : InteiroSql(ano);
    const QString porData = QStringLiteral("GROUP BY CNPJ, EXTRACT( YEAR FROM DATA_EMISSAO), EXTRACT( MONTH FROM DATA_EMISSAO)");
    // The stored-file member must stay first: its CNPJ, ANO_EMISSAO and MES_EMISSAO are the names
    // the outer SELECT asks for. Later members may use other aliases, as the last one does with
    // ANO and MES, because a union matches columns by position. textoCnpj carries its own WHERE
    // while textoAno is a bare comparison, which the loop relies on.
    const Membro membros[] = {
        {QStringLiteral("FROM ") + NomeTabTextoXml,
         {QStringLiteral("CNPJ_EMIT CNPJ,"), QStringLiteral("ANO_EMISSAO,"), QStringLiteral("MES_EMISSAO,")},
         2, QStringLiteral("COUNT( * ) QTE_EMIT,"), QStringLiteral("WHERE CNPJ_EMIT = "), QStringLiteral("ANO_EMISSAO = "),
         QStringLiteral("GROUP BY CNPJ_EMIT, ANO_EMISSAO, MES_EMISSAO")},
        {QStringLiteral("FROM ") + NomeTabTextoXml,
         {QStringLiteral("CNPJ_DEST CNPJ,"), QStringLiteral("ANO_EMISSAO,"), QStringLiteral("MES_EMISSAO,")},
         3, QStringLiteral("COUNT( * ) QTE_DEST,"), QStringLiteral("WHERE CNPJ_DEST = "), QStringLiteral("ANO_EMISSAO = "),
         QStringLiteral("GROUP BY CNPJ_DEST, ANO_EMISSAO, MES_EMISSAO")},
        {QStringLiteral("FROM ") + NomeTabChavesXml1,
         {QStringLiteral("CNPJ,"), QStringLiteral("ANO ANO_EMISSAO,"), QStringLiteral("MES MES_EMISSAO,")},
         4, QStringLiteral("COUNT (*) QTE_CHAVES_REG"), QStringLiteral("WHERE CNPJ = "), QStringLiteral("ANO = "),
         QStringLiteral("GROUP BY CNPJ,ANO,MES")},
        {QStringLiteral("FROM ") + NomeTabPlanSefazEnt,
         {QStringLiteral("CNPJ,"), QStringLiteral("EXTRACT( YEAR FROM DATA_EMISSAO) ANO_EMISSAO,"),
          QStringLiteral("EXTRACT( MONTH FROM DATA_EMISSAO) MES_EMISSAO,")},
         0, QStringLiteral("COUNT(*) QTE_PLAN_ENT,"), QStringLiteral("WHERE CNPJ = "), QStringLiteral("ANO = "), porData},
        {QStringLiteral("FROM ") + NomeTabPlanSefazSai,
         {QStringLiteral("CNPJ,"), QStringLiteral("EXTRACT( YEAR FROM DATA_EMISSAO) ANO,"),
          QStringLiteral("EXTRACT( MONTH FROM DATA_EMISSAO) MES,")},
         1, QStringLiteral("COUNT(*) QTE_PLAN_SAI,"), QStringLiteral("WHERE CNPJ = "), QStringLiteral("ANO = "), porData},
    };
    // Forma returns its entry by value, so the file name set on op holds for this call alone.
    consulta::Operacao op = Forma("CsResumoXmlRegs");
    op.salva = {QStringLiteral("aaaaaaaa.txt"), consulta::Pasta::Tmp, false};
    return Consulta(op, [&](QStringList& l) {
        // The differences come from the summed row. With 3 files as emitter, 2 as recipient, 4
        // keys and a typed total of 6, A is 5, A-B is 1, A-C is -1 and B-C is -2. Where no typed
        // total matches, C is NULL, and so are A-C and B-C.
        l << QStringLiteral("SELECT") << QStringLiteral("A1.CNPJ,") << QStringLiteral("A1.ANO_EMISSAO,")
          << QStringLiteral("A1.MES_EMISSAO,") << QStringLiteral("QTE_PLAN_ENT,") << QStringLiteral("QTE_PLAN_SAI,")
          << QStringLiteral("A1.QTE_EMIT,") << QStringLiteral("A1.QTE_DEST,") << QStringLiteral("A1.QTE_TOTAL QTE_TOTAL_A,")
          << QStringLiteral("A1.QTE_CHAVES_REG QTE_CHAVES_REG_B,") << QStringLiteral("B1.QUANTIDADE QTE_CHAVES_SEFAZ_C,")
          << QStringLiteral("A1.QTE_TOTAL - A1.QTE_CHAVES_REG DIF_A_B,")
          << QStringLiteral("A1.QTE_TOTAL - B1.QUANTIDADE DIF_A_C,")
          << QStringLiteral("A1.QTE_CHAVES_REG - B1.QUANTIDADE DIF_B_C") << QStringLiteral("FROM") << QStringLiteral("(")
          << QStringLiteral("SELECT") << QStringLiteral("CNPJ,") << QStringLiteral("ANO_EMISSAO,") << QStringLiteral("MES_EMISSAO,")
          << QStringLiteral("SUM( QTE_PLAN_ENT ) QTE_PLAN_ENT,") << QStringLiteral("SUM( QTE_PLAN_SAI ) QTE_PLAN_SAI,")
          << QStringLiteral("SUM( QTE_EMIT ) QTE_EMIT,") << QStringLiteral("SUM( QTE_DEST ) QTE_DEST,")
          << QStringLiteral("SUM( QTE_EMIT ) + SUM( QTE_DEST ) QTE_TOTAL,")
          << QStringLiteral("SUM( QTE_CHAVES_REG ) QTE_CHAVES_REG") << QStringLiteral("FROM") << QStringLiteral("(");
        // Indexed by the same number as Membro::coluna, and in the order 0 to 4 that the member
        // table assumes.
        const char* const nomes[] = {"QTE_PLAN_ENT", "QTE_PLAN_SAI", "QTE_EMIT", "QTE_DEST", "QTE_CHAVES_REG"};
        bool primeiro = true;
        for (const Membro& m : membros) {
            if (!primeiro) l << QString() << QStringLiteral("UNION ALL") << QString();
            primeiro = false;
            l << QStringLiteral("SELECT") << m.chaves;
            // The counts in the union's order; the first member names them.
            for (int c = 0; c < 5; ++c) {
                const bool ultimo = c == 4;
                // For the emitter member (coluna 2) this gives 0, 0, COUNT, 0, 0. Zeros rather
                // than NULLs keep the sums usable for a month that only one source knows. The
                // fifth column ends the select list, so its trailing comma must go, whether it is
                // a count or a zero.
                if (c == m.coluna)
                    l << (ultimo ? QString(m.contagem).remove(QLatin1Char(',')) : m.contagem);
                else
                    l << QStringLiteral("0 ") + QLatin1String(nomes[c]) + (ultimo ? QString() : QStringLiteral(","));
            }
            l << m.de;
            QString restricao;
            if (!n.isEmpty()) restricao = m.textoCnpj + n;
            // With only a year the restriction has to open with WHERE; after a CNPJ it continues
            // with AND. CNPJ 123 and year 2020 give "WHERE CNPJ_EMIT = 123 AND ANO_EMISSAO = 2020"
            // in the first member, the year alone "WHERE ANO_EMISSAO = 2020".
            if (!a.isEmpty())
                restricao += (restricao.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + m.textoAno + a;
            if (!restricao.isEmpty()) l << restricao;
            l << m.grupo;
        }
        // This grouping folds up to five stacked rows of a month into one. The typed total is
        // joined outside it, so it is not multiplied by the number of members.
        l << QStringLiteral(") GROUP BY CNPJ, ANO_EMISSAO, MES_EMISSAO") << QStringLiteral(") A1")
          << QStringLiteral("LEFT OUTER JOIN ") + NomeTabTotChavesSefaz + QStringLiteral(" B1")
          << QStringLiteral("   ON( B1.CNPJ = A1.CNPJ AND B1.MES = A1.MES_EMISSAO AND B1.ANO = A1.ANO_EMISSAO )")
          << QStringLiteral("ORDER BY CNPJ, ANO_EMISSAO, MES_EMISSAO");
    });
}

}  // namespace miraduto
