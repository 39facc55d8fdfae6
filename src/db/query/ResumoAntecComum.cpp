/*
 * Checks the revenue codes and years that the anticipation summaries put into their SQL, and
 * supplies the expressions that split a competence text. Lists come in as comma-separated text,
 * blank items are dropped, and the rest go through DigitosSql before they are returned for a
 * statement. The revenue-code lists are read from the Geralbrevanton globals at each call, so a
 * changed setting counts from the next call on.
 */
#include "db/query/ResumoAntecComum.h"

#include "records/Geralbrevanton.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "ui/Dialogs.h"

namespace consulta {

namespace {

QStringList Codigos(const QString& lista) {
    QStringList r;
    for (const QString& c : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty()) r << DigitosSql(c);
    return r;
}

}  // namespace

// Blankness is tested before the digits check, so a list such as " , ," gets the message that
// names the setting to fill in.
QStringList ReceitasAntecExigidas(const QString& primeiraLinha, bool parcial) {
    const QString lista = parcial ? Geralbrevanton::ReceitasAntecParcial : Geralbrevanton::ReceitasAntecTotal;
    bool vazia = true;
    for (const QString& c : lista.split(QLatin1Char(',')))
        if (!c.trimmed().isEmpty()) vazia = false;
    if (vazia) {
        const QString tipo = parcial ? QStringLiteral("parcial") : QStringLiteral("total");
        throw ErroConsulta(primeiraLinha + QStringLiteral("\n nenhum código de receita definido para antecipações ") + tipo +
                           QStringLiteral("\n Vá na tela de auditoria, clique em [CONFIGURAÇÕES] e defina as receitas "
                                          "de daes de antecipação ") +
                           tipo.toUpper());
    }
    return Codigos(lista);
}

QString AnosPeriodoExigidos(const QString& anos, const QString& primeiraLinha) {
    QStringList r;
    for (const QString& a : anos.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty()) r << DigitosSql(a);
    // Without this an empty text would reach the statement as an IN list with no items, which is
    // not valid SQL.
    if (r.isEmpty())
        throw ErroConsulta(primeiraLinha +
                           QStringLiteral("\n nenhum ano de exercício definido para o estabelecimento (anos dos "
                                          "períodos do serviço)\n Cadastre os exercícios do estabelecimento e escolha o "
                                          "serviço novamente"));
    return r.join(QStringLiteral(", "));
}

// Codes are compared as trimmed text, without the digits check, so "0123" and "123" are different
// here. With "1111, 2222" as partial and "2222,3333,2222" as total, the result is 2222 once.
QStringList ReceitasNasDuasListas() {
    QStringList parcial;
    for (const QString& c : Geralbrevanton::ReceitasAntecParcial.split(QLatin1Char(',')))
        if (!c.trimmed().isEmpty()) parcial << c.trimmed();
    QStringList r;
    for (const QString& c : Geralbrevanton::ReceitasAntecTotal.split(QLatin1Char(','))) {
        const QString t = c.trimmed();
        if (!t.isEmpty() && parcial.contains(t) && !r.contains(t)) r << t;
    }
    return r;
}

void AvisaReceitasNasDuasListas() {
    const QStringList comuns = ReceitasNasDuasListas();
    if (comuns.isEmpty()) return;
    ui::dialogs().Message(QStringLiteral("código(s) de receita ") + comuns.join(QStringLiteral(", ")) +
                              QStringLiteral(" nas listas de antecipação PARCIAL e TOTAL: os DAEs e GNREs desses "
                                             "códigos contam nos dois resumos"),
                          QStringLiteral("INFORME"), ui::Dialogs::Icon::Warning);
}

QString AnoEscolhido(const QString& ano) {
    if (ano.trimmed().isEmpty()) return QString();
    const QString a = DigitosSql(ano);
    // The test for 0 runs on checked digits, so a text that is no number raises instead of asking
    // for every year.
    return a == QLatin1String("0") ? QString() : a;
}

QString AnoCompetenciaSql(const QString& coluna) {
    return NumeroTextoSeguro(QStringLiteral("SUBSTRING( ") + coluna + QStringLiteral(" FROM 1 FOR 4 )"));
}

// Character 5 is the separator. "2015/03" gives "03" and "2015/3" gives "3", since SUBSTRING stops
// at the end of the text.
QString MesCompetenciaSql(const QString& coluna) {
    return NumeroTextoSeguro(QStringLiteral("SUBSTRING( ") + coluna + QStringLiteral(" FROM 6 FOR 2 )"));
}

}  // namespace consulta
