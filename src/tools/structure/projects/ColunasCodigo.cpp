/*
 * Pairs each coded column with a function from code to name and its inverse, so that the same
 * routines fill the lists, show the values and store the choices for all four columns.
 */
#include "tools/structure/projects/ColunasCodigo.h"

#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"

namespace pranchelo {

const std::array<ColunaCodigo, 4>& ColunasCodigo() {
    static const std::array<ColunaCodigo, 4> c = {{
        {"campos.DB", "Tipo", &AnsiStringTipoCampo, &CodigoTipoCampo, 23},
        {"associacoes.DB", "TipoAssociacao", &NomeTipoAssociacao, &CodigoTipoAssociacao, 4},
        {"proj_BancoDeDados.DB", "Tipo", &NomeTipoBancoDados, &CodigoTipoBancoDados, 6},
        {"proj_Relatorios.DB", "OrigemDados", &NomeTipoObjetoProjeto, &CodigoTipoObjetoProjeto, 2},
    }};
    return c;
}

QStringList EntradasCombo(const ColunaCodigo& c) {
    QStringList out;
    // Item i is the name of code i, so an entradas of 4 lists codes 0 to 3.
    for (int i = 0; i < c.entradas; ++i) out << c.nome(i);
    return out;
}

QString TextoCodigo(desktop::Table& t, const ColunaCodigo& c) {
    desktop::Field f = t.FieldByName(QLatin1String(c.coluna));
    // A null shows as empty text, unlike a stored 0, which shows the name of code 0.
    return f.IsNull() ? QString() : c.nome(f.AsInteger());
}

void GravaNomeCodigo(desktop::Table& t, const ColunaCodigo& c, const QString& nome) {
    if (nome.isEmpty()) return;
    t.FieldByName(QLatin1String(c.coluna)).setAsInteger(c.codigo(nome));
}

}  // namespace pranchelo
