// The query methods of the divergence lists: the stored files of a month,
// the stored files without a key, the keys without a file and the
// spreadsheet keys without a file. Key fragments are bound values.

#include "common/TFrMensBrevanton2.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

namespace miraduto {

using consulta::InteiroSql;

namespace {

// Finds what one source has and another lacks, by outer-joining on the key and keeping the rows
// whose partner is NULL; two further lists simply show a month's stored files. Private helpers
// hold what paired methods share, and the public methods choose the table side or column and pass
// their arguments on. Optional restrictions are gathered as a list of conditions and joined at the
// end. The two lists that compare stored files with the entries keys first make the typed-total
// rows, and a failure there stops the list.
void Fragmento(fb::Query& q, const QString& fragmento) {
    // The test must match the one that adds :FRAGMENTO to the statement: without a fragment the
    // statement has no such parameter to bind. A fragment 3519 is bound as %3519%, so it matches
    // anywhere in the key.
    if (!fragmento.isEmpty())
        q.ParamByName(QStringLiteral("FRAGMENTO")).setAsString(QLatin1Char('%') + fragmento + QLatin1Char('%'));
}

// Conditions are combined with AND and not wrapped, so one that contains OR must bring its own
// parentheses. An empty list gives no WHERE at all.
QString Junta(const QStringList& condicoes) {
    return condicoes.isEmpty() ? QString() : QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

// coluna is put into the statement as text, so it has to be a fixed column name, as the two
// callers pass. CNPJ, year and month are not optional here, unlike in the lists below; only the
// fragment may be empty.
ui::DataSource* RegXml(Tdmarquivos& m, const char* metodo, const QString& coluna, const QString& cnpj, const QString& ano,
                       const QString& mes, const QString& fragmento) {
    return m.Consulta(
        Tdmarquivos::Forma(metodo),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT") << QStringLiteral("CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO, TEXTO")
              << QStringLiteral("FROM ") + NomeTabTextoXml
              << QStringLiteral("WHERE ") + coluna + QStringLiteral(" = ") + InteiroSql(cnpj) +
                     QStringLiteral(" AND ANO_EMISSAO = ") + InteiroSql(ano) + QStringLiteral(" AND MES_EMISSAO = ") +
                     InteiroSql(mes);
            if (!fragmento.isEmpty()) l << QStringLiteral(" AND CHAVE LIKE :FRAGMENTO");
        },
        [&](fb::Query& q) { Fragmento(q, fragmento); }, QString(), QString());
}

// The twelve typed-total rows, a failure reported under the list's text.
void CriaTotais(Tdmarquivos& m, const char* prefixo) {
    // The preparation runs outside the list's own query frame, so its failure would otherwise not
    // carry the list's prefix. It is reported first and then raised again as ErroConsulta with the
    // same text; the prefix already ends in a line break.
    try {
        m.CriaRegsTotaisChavesSefaz();
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(prefixo) + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(msg, QStringList());
        throw consulta::ErroConsulta(msg);
    }
}

// One body serves both spreadsheets, with saida choosing the table and the other party's columns:
// recipient for exits, emitter for entries. The stored key's alias also differs between the two,
// so code that reads the result by column name must use the one of its list.
ui::DataSource* PlanSemXml(Tdmarquivos& m, const char* metodo, bool saida, const QString& cnpj, const QString& ano,
                           const QString& mes, bool todos, const QString& ordem) {
    return m.Consulta(
        Tdmarquivos::Forma(metodo),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT") << QStringLiteral("A.CHAVE CHAVE_NA_PLANILHA,")
              << (saida ? QStringLiteral("B.CHAVE CHAVE_NO_ARQXML,") : QStringLiteral("B.CHAVE CHAVE_NO_ARQUIVO,"))
              << QStringLiteral("A.CNPJ,") << QStringLiteral("A.NUMERO_NF,")
              << (saida ? QStringLiteral("A.CNPJ_DEST,") : QStringLiteral("A.CNPJ_EMIT,"))
              << (saida ? QStringLiteral("A.NOME_DEST,") : QStringLiteral("A.NOME_EMIT,"));
            if (!saida) l << QStringLiteral("A.UF_EMIT,");
            l << QStringLiteral("A.DATA_EMISSAO,") << QStringLiteral("A.VALOR")
              << QStringLiteral("FROM ") + (saida ? NomeTabPlanSefazSai : NomeTabPlanSefazEnt) + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + NomeTabTextoXml + QStringLiteral(" B ON ( B.CHAVE = A.CHAVE )");
            QStringList c{QStringLiteral("A.CNPJ = ") + InteiroSql(cnpj)};
            if (!todos) c << QStringLiteral("B.CHAVE IS NULL");
            // Year and month are independent: a month of 3 without a year selects March of every
            // year.
            if (!ano.isEmpty()) c << QStringLiteral(" extract( year from A.DATA_EMISSAO ) = ") + InteiroSql(ano);
            if (!mes.isEmpty()) c << QStringLiteral(" extract( month from A.DATA_EMISSAO ) = ") + InteiroSql(mes);
            l << Junta(c);
        },
        ordem, QStringLiteral("ORDER BY A.DATA_EMISSAO"));
}

}  // namespace

ui::DataSource* Tdmarquivos::CsRegXmlEmit(const QString& cnpj, const QString& ano, const QString& mes, const QString& fragmento) {
    return RegXml(*this, "CsRegXmlEmit", QStringLiteral("CNPJ_EMIT"), cnpj, ano, mes, fragmento);
}

ui::DataSource* Tdmarquivos::CsRegXmlDest(const QString& cnpj, const QString& ano, const QString& mes, const QString& fragmento) {
    return RegXml(*this, "CsRegXmlDest", QStringLiteral("CNPJ_DEST"), cnpj, ano, mes, fragmento);
}

ui::DataSource* Tdmarquivos::CsXmlsSemChavesSefaz(const QString& cnpj, const QString& ano, const QString& fragmento) {
    // Must come before the query: if the rows cannot be made, the exception leaves the method and
    // no list is opened.
    CriaTotais(*this, "erro rotina dmarquivos2::CsXmlsSemChavesSefaz:\n");
    return Consulta(
        Forma("CsXmlsSemChavesSefaz"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT") << QStringLiteral("A.CHAVE CHAVE_XML,") << QStringLiteral("A.CNPJ_EMIT,")
              << QStringLiteral("A.CNPJ_DEST,") << QStringLiteral("A.DATA_EMISSAO,") << QStringLiteral("A.TEXTO,")
              << QStringLiteral("B.CHAVE CHAVE_SEFAZ") << QStringLiteral("FROM ") + NomeTabTextoXml + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + NomeTabChavesXml1 + QStringLiteral(" B ON ( B.CHAVE = A.CHAVE )");
            QStringList c{QStringLiteral("B.CHAVE IS NULL")};
            if (!cnpj.isEmpty()) {
                const QString n = InteiroSql(cnpj);
                // The parentheses keep the OR together. Without them, AND would bind tighter and
                // files received by the CNPJ would appear even when their key is among the entries
                // keys.
                c << QStringLiteral("( A.CNPJ_EMIT = ") + n + QStringLiteral(" OR A.CNPJ_DEST = ") + n + QStringLiteral(" )");
            }
            if (!ano.isEmpty()) c << QStringLiteral("extract( year from A.DATA_EMISSAO ) = ") + InteiroSql(ano);
            if (!fragmento.isEmpty()) c << QStringLiteral("A.CHAVE LIKE :FRAGMENTO");
            l << Junta(c);
        },
        [&](fb::Query& q) { Fragmento(q, fragmento); }, QString(), QString());
}

ui::DataSource* Tdmarquivos::CsChavesSemXml(const QString& cnpj, const QString& ano, const QString& mes,
                                            const QString& fragmento, const QString& ordem) {
    // The prefix names this method, so a failure while making the totals reads as a failure of
    // this list.
    CriaTotais(*this, "erro rotina dmarquivos2::CsChavesSemXml:\n");
    return Consulta(
        Forma("CsChavesSemXml"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT") << QStringLiteral("A.CHAVE CHAVE_SEFAZ,") << QStringLiteral("A.CNPJ,")
              << QStringLiteral("A.ANO,") << QStringLiteral("A.MES,") << QStringLiteral("B.CHAVE CHAVE_XML")
              << QStringLiteral("FROM ") + NomeTabChavesXml1 + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + NomeTabTextoXml + QStringLiteral(" B ON ( B.CHAVE = A.CHAVE )");
            // The mirror of CsXmlsSemChavesSefaz: the keys are now the left side, so the rows kept
            // are keys with no stored file. This condition is always present, which leaves the
            // other four free to be empty in any combination. Year and month are compared with the
            // key's own ANO and MES columns, not taken from an issue date.
            QStringList c{QStringLiteral("B.CHAVE IS NULL")};
            if (!cnpj.isEmpty()) c << QStringLiteral("A.CNPJ = ") + InteiroSql(cnpj);
            if (!ano.isEmpty()) c << QStringLiteral("A.ANO = ") + InteiroSql(ano);
            if (!mes.isEmpty()) c << QStringLiteral("A.MES = ") + InteiroSql(mes);
            if (!fragmento.isEmpty()) c << QStringLiteral("A.CHAVE LIKE :FRAGMENTO");
            l << Junta(c);
        },
        [&](fb::Query& q) { Fragmento(q, fragmento); }, ordem, QStringLiteral("ORDER BY A.CHAVE"));
}

ui::DataSource* Tdmarquivos::CsPlanSefazENTSemArqXml(const QString& cnpj, const QString& ano, const QString& mes, bool todos,
                                                     const QString& ordem) {
    return PlanSemXml(*this, "CsPlanSefazENTSemArqXml", false, cnpj, ano, mes, todos, ordem);
}

ui::DataSource* Tdmarquivos::CsPlanSefazSAISemArqXml(const QString& cnpj, const QString& ano, const QString& mes, bool todos,
                                                     const QString& ordem) {
    return PlanSemXml(*this, "CsPlanSefazSAISemArqXml", true, cnpj, ano, mes, todos, ordem);
}

}  // namespace miraduto
