// The query methods of the stored-XML list and of the month list, with the
// forward-only readers of the downloads over the same statements.

#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

namespace miraduto {

using consulta::InteiroSql;

namespace {

void MontaTextosXmls2(QStringList& l, const QString& cnpj, const QString& ano, const QString& fragmento) {
    l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + NomeTabTextoXml;
    QStringList condicoes;
    if (!cnpj.isEmpty()) {
        const QString n = InteiroSql(ServicoAtual.Estab.CNPJ);
        condicoes << QStringLiteral("( CNPJ_EMIT = ") + n + QStringLiteral(" OR CNPJ_DEST = ") + n + QStringLiteral(" )");
    }
    if (!ano.isEmpty()) condicoes << QStringLiteral(" ANO_EMISSAO = ") + InteiroSql(ServicoAtual.Exerc.StringAno());
    if (!fragmento.isEmpty()) condicoes << QStringLiteral(" CHAVE LIKE :FRAGMENTO");
    if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
    l << QStringLiteral("ORDER BY DATA_EMISSAO");
}

void VinculaFragmento(fb::Query& q, const QString& fragmento) {
    if (!fragmento.isEmpty())
        q.ParamByName(QStringLiteral("FRAGMENTO")).setAsString(QLatin1Char('%') + fragmento + QLatin1Char('%'));
}

void MontaXmlsMes(QStringList& l, bool destinatario, const QString& mes, const QString& colunas) {
    l << QStringLiteral("SELECT ") << colunas << QStringLiteral("FROM ") + NomeTabTextoXml
      << (destinatario ? QStringLiteral("WHERE CNPJ_DEST = ") : QStringLiteral("WHERE CNPJ_EMIT = ")) +
             InteiroSql(ServicoAtual.Estab.CNPJ)
      << QStringLiteral(" AND ANO_EMISSAO = ") + InteiroSql(ServicoAtual.Exerc.StringAno())
      << QStringLiteral(" AND MES_EMISSAO = ") + InteiroSql(mes)
      // In a fixed order, so that the numbers of the written files are too.
      << QStringLiteral("ORDER BY DATA_EMISSAO, CHAVE");
}

const QString kColunasLista = QStringLiteral("CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO, CONTROLE, CHAVE2");

void LeLinhas(fb::Query& q, const Tdmarquivos::LeTextoXml& le) {
    for (; !q.Eof(); q.Next()) {
        const fb::Query& c = q;
        le(c.FieldByName(QStringLiteral("CHAVE")).AsString().trimmed(), c.FieldByName(QStringLiteral("TEXTO")).AsBytes());
    }
}

}  // namespace

ui::DataSource* Tdmarquivos::AbreCsTextosXmls2(const QString& cnpj, const QString& ano, const QString& fragmento) {
    return Consulta(
        Forma("AbreCsTextosXmls2"), [&](QStringList& l) { MontaTextosXmls2(l, cnpj, ano, fragmento); },
        [&](fb::Query& q) { VinculaFragmento(q, fragmento); }, QString(), QString());
}

ui::DataSource* Tdmarquivos::AbreCsXmlsEmitMes(const QString& mes) {
    return Consulta(Forma("AbreCsXmlsEmitMes"), [&](QStringList& l) { MontaXmlsMes(l, false, mes, kColunasLista); });
}

ui::DataSource* Tdmarquivos::AbreCsXmlsDestMes(const QString& mes) {
    return Consulta(Forma("AbreCsXmlsDestMes"), [&](QStringList& l) { MontaXmlsMes(l, true, mes, kColunasLista); });
}

void Tdmarquivos::LeTextosXmls2(const QString& cnpj, const QString& ano, const QString& fragmento, const LeTextoXml& le) {
    Leitura(
        Forma("AbreCsTextosXmls2"), [&](QStringList& l) { MontaTextosXmls2(l, cnpj, ano, fragmento); },
        [&](fb::Query& q) { VinculaFragmento(q, fragmento); }, [&](fb::Query& q) { LeLinhas(q, le); });
}

void Tdmarquivos::LeXmlsMes(bool destinatario, const QString& mes, const LeTextoXml& le) {
    Leitura(Forma(destinatario ? "AbreCsXmlsDestMes" : "AbreCsXmlsEmitMes"),
            [&](QStringList& l) { MontaXmlsMes(l, destinatario, mes, QStringLiteral("CHAVE, TEXTO")); },
            [&](fb::Query& q) { LeLinhas(q, le); });
}

}  // namespace miraduto
