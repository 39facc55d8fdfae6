// The listings of the four Simples Nacional registers of the application
// database (validity periods, their tables, the bands of a table, the rates
// of a band) for the register window's grids and exports.
//
// Each listing is one row of the table below: its name, the register, the
// columns it selects, the key column a code narrows it by and its default
// order. All of them run in the module's query frame with one rule: the code
// enters the SQL only as a checked whole number, an order text only as a list
// of the result's columns, and a failure gives the pair back and is raised
// as "ERRO Tdmarquivosapl::<name>\n" + the message, with no message window.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "db/query/TdmarquivosaplFormas.h"

namespace {

struct ListagemSn {
    const char* nome;
    const QString& tabela;
    QStringList colunas;  // the lines after "SELECT "
    const char* chave;    // the column the code is compared with; none lists all
    const char* ordemPadrao = "ORDER BY CODIGO";
};

// The rate register stores fractions; its listing shows percentages under
// the same column name.
const ListagemSn kVigencias{"AaAbreCadSimpesNacional", Geralbrevanton::AA010_SN_VIGENCIAS, {QStringLiteral("*")},
                            nullptr};
const ListagemSn kTabelas{"AaAbreCadVibTabelasSn", Geralbrevanton::AA011_SN_VIGTABELAS, {QStringLiteral("*")},
                          "COD_VIGENCIA"};
const ListagemSn kFaixas{"AaAbreCadFaixasSn", Geralbrevanton::AA012_SN_FAIXAS, {QStringLiteral("*")},
                         "COD_VIGTABELA"};
const ListagemSn kAliquotas{"AaAbreCadAliquotasSn",
                            Geralbrevanton::AA013_SN_ALIQUOTAS,
                            {QStringLiteral("CODIGO,"), QStringLiteral("COD_FAIXA,"), QStringLiteral("DESCRICAO,"),
                             QStringLiteral("ALIQUOTA*100 ALIQUOTA")},
                            "COD_FAIXA"};

ui::DataSource* Lista(Tdmarquivosapl& dm, const ListagemSn& l, const QString& codigo, const QString& ordem) {
    return dm.Consulta(
        consulta::OperacaoR(aplformas::FormaA(l.nome)),
        [&](QStringList& sql) {
            sql << QStringLiteral("SELECT ") << l.colunas << aplformas::Tabela(l.tabela);
            if (l.chave)
                sql << QStringLiteral("WHERE ") + QLatin1String(l.chave) + QStringLiteral(" = ") +
                           consulta::InteiroSql(codigo);
        },
        ordem, QLatin1String(l.ordemPadrao));
}

}  // namespace

ui::DataSource* Tdmarquivosapl::AaAbreCadSimpesNacional(const QString& ordem) {
    return Lista(*this, kVigencias, QString(), ordem);
}

ui::DataSource* Tdmarquivosapl::AaAbreCadVibTabelasSn(const QString& codVigencia, const QString& ordem) {
    return Lista(*this, kTabelas, codVigencia, ordem);
}

ui::DataSource* Tdmarquivosapl::AaAbreCadFaixasSn(const QString& codTabela, const QString& ordem) {
    return Lista(*this, kFaixas, codTabela, ordem);
}

ui::DataSource* Tdmarquivosapl::AaAbreCadAliquotasSn(const QString& codFaixa, const QString& ordem) {
    return Lista(*this, kAliquotas, codFaixa, ordem);
}
