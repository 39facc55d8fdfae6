// The audited company's product register: the product tree (group,
// subgroup, sub-subgroup) and its products, the taxation of a product over
// time, supplier links, the rows a product unification will touch, the
// taxation and entry items of a sub-subgroup, final products with their raw
// materials, and the entry, output and inventory items of a product.

#include "app/Geralbrevanton.h"
#include "db/query/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::ErroDe;
using consulta::InteiroSql;
using consulta::OperacaoR;
using namespace Geralbrevanton;

namespace {

// Every column of tabela where coluna equals the code.
void TudoOnde(QStringList& l, const QString& tabela, const char* coluna, const QString& codigo) {
    const QString n = InteiroSql(codigo);
    l << QStringLiteral("SELECT * FROM ") + tabela;
    l << QStringLiteral("WHERE ") + QLatin1String(coluna) + QStringLiteral(" = ") + n;
}

}  // namespace

// ============================================== product tree and products

ui::DataSource* Tdmarquivos::Aud_ProdsDeUmSubSubGr(const QString& codSubSubGrupo, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_ProdsDeUmSubSubGr")),
                    [&](QStringList& l) { TudoOnde(l, AUD_11_CADPROD, "COD_SUBGRUPO", codSubSubGrupo); }, ordem);
}

namespace {
using consulta::OperacaoM;
using consulta::Selecao;
// "SELECT * FROM <tabela>".
void Tudo(QStringList& l, const QString& tabela) { l << QStringLiteral("SELECT * FROM ") + tabela; }
}  // namespace

ui::DataSource* Tdmarquivos::Aud_CsCadGruProds(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsCadGruProds")), [](QStringList& l) { Tudo(l, AUD_110PROD_GR); }, ordem);
}

ui::DataSource* Tdmarquivos::Aud_CsCadSubGruProds(const QString& codGrupo, const QString& ordem) {
    return Consulta(OperacaoM(ErroDe("Aud_CsCadSubGruProds")),
                    [&](QStringList& l) { TudoOnde(l, AUD_111PROD_SUBGR, "CODGRUPO", codGrupo); }, ordem);
}

ui::DataSource* Tdmarquivos::Aud_CsCadSubSubGruProds(const QString& codSubGrupo, const QString& ordem) {
    return Consulta(OperacaoM(ErroDe("Aud_CsCadSubSubGruProds")),
                    [&](QStringList& l) { TudoOnde(l, AUD_112PROD_SUBSUBGR, "CODSUBGRUPO", codSubGrupo); }, ordem);
}

ui::DataSource* Tdmarquivos::Aud_CsProdsDoGrupo(const QString& codSubSubGrupo, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsProdsDoGrupo")),
                    [&](QStringList& l) { TudoOnde(l, AUD_11_CADPROD, "COD_SUBGRUPO", codSubSubGrupo); }, ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::Aud_CsGruposProds(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsGruposProds")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODSUBGRUPO"), QStringLiteral("A.DESCRICAO AS SUB_SUB_GRUPO"),
                    QStringLiteral("B.CODIGO AS COD_EM_SUBGRUPO"), QStringLiteral("B.CODGRUPO"),
                    QStringLiteral("B.DESCRICAO AS SUB_GRUPO"), QStringLiteral("C.CODIGO AS COD_EM_GRUPO"),
                    QStringLiteral("C.DESCRICAO AS GRUPO")});
        l << QStringLiteral("FROM ") + AUD_112PROD_SUBSUBGR + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_111PROD_SUBGR + QStringLiteral(" B ON B.CODIGO = A.CODSUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_110PROD_GR + QStringLiteral(" C ON C.CODIGO = B.CODGRUPO");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::Aud_CsCadProds(const QString& ordem, TInfFiltro filtro) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::Aud_CsCadProds: "), ErroDe("Aud_CsCadProds")),
                    [&filtro](QStringList& l) {
        QStringList itens;
        for (const char* c : {"CODIGO", "DESCRICAO", "UNIDADE", "TX_CONV_UNID", "COD_CATEGORIA", "RED_BC", "ALIQUOTA",
                              "NCM", "COD_SUBGRUPO", "COD_MVA", "ESTOQUE"})
            itens << QStringLiteral("A.") + QLatin1String(c);
        itens << QStringLiteral("B.DESCRICAO AS SUB_SUB_GRUPO") << QStringLiteral("C.DESCRICAO AS SUB_GRUPO")
              << QStringLiteral("D.DESCRICAO AS GRUPO") << QStringLiteral("A.CONTROLE");
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + AUD_11_CADPROD + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_112PROD_SUBSUBGR + QStringLiteral(" B ON B.CODIGO = A.COD_SUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_111PROD_SUBGR + QStringLiteral(" C ON C.CODIGO = B.CODSUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_110PROD_GR + QStringLiteral(" D ON D.CODIGO = C.CODGRUPO");
        if (filtro.TemFiltro()) l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
    }, ordem, QStringLiteral("ORDER BY A.DESCRICAO"));
}

namespace {
// Whether a row of tabela names the code in coluna and has no end date.
bool VigenciaAberta(Tdmarquivos& dm, const char* operacao, const QString& tabela, const char* coluna,
                    const QString& codigo) {
    const QString nome = QLatin1String(operacao);
    return dm.Existe(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::") + nome + QStringLiteral(": "),
                               QStringLiteral("ERRO Tdmarquivos::") + nome + QStringLiteral("\n ")),
                     [&](QStringList& l) {
                         const QString n = InteiroSql(codigo);
                         l << QStringLiteral("SELECT CODIGO FROM ") + tabela;
                         l << QStringLiteral("WHERE ") + QLatin1String(coluna) + QStringLiteral(" = ") + n +
                                  QStringLiteral(" AND DATA_FIM_VIG IS NULL");
                     });
}
}  // namespace

bool Tdmarquivos::ProdTribComVigenciaAberta(const QString& codProduto) {
    return VigenciaAberta(*this, "ProdTribComVigenciaAberta", AUD_11_CADPRODTRIB, "CODPRODSERV", codProduto);
}

bool Tdmarquivos::EmitDestSitTribComVigAberta(const QString& codEmitDest) {
    return VigenciaAberta(*this, "EmitDestSitTribComVigAberta", AUD_05_EMIT_DEST_TIPO, "COD_EMIT_DEST", codEmitDest);
}

ui::DataSource* Tdmarquivos::UltimaVigTribProd(const QString& codProduto) {
    return Consulta(OperacaoM(ErroDe("UltimaVigTribProd")), [&codProduto](QStringList& l) {
        const QString n = InteiroSql(codProduto);
        l << QStringLiteral("SELECT FIRST 1 * FROM ") + AUD_11_CADPRODTRIB;
        l << QStringLiteral("WHERE CODPRODSERV = ") + n;
        l << QStringLiteral("ORDER BY DATA_INI_VIG DESC");
    });
}

ui::DataSource* Tdmarquivos::Aud_ItensProdTrib(const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::Aud_ItensProdTrib:"),
                              QStringLiteral("erro rotina Tdmarquivos::Aud_ItensProdTrib:")),
                    [](QStringList& l) {
        QStringList itens{QStringLiteral("C.CODIGO")};
        const struct {
            const char* coluna;
            const char* nome;
        } maiores[] = {{"A.COD_PROD_TRIB", "COD_PROD_TRIB"}, {"C.RED_BC", "RED_BC"},     {"C.ALIQUOTA", "ALIQUOTA"},
                       {"C.COD_MVA", "COD_MVA"},             {"C.NCM", "NCM"},           {"D.MVA", "MVA"},
                       {"A.CODPRODSERV", "CODPRODSERV"},     {"B.DESCRICAO", "DESCRICAO"}, {"B.UNIDADE", "UNIDADE"},
                       {"C.DATA_INI_VIG", "DATA_INI_VIG"},   {"C.DATA_FIM_VIG", "DATA_FIM_VIG"}};
        for (const auto& m : maiores)
            itens << QStringLiteral("MAX(%1) AS %2").arg(QLatin1String(m.coluna), QLatin1String(m.nome));
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" C ON C.CODIGO = A.COD_PROD_TRIB");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" D ON D.CODIGO = C.COD_MVA");
        l << QStringLiteral("GROUP BY C.CODIGO");
    }, ordem, QStringLiteral("ORDER BY DESCRICAO"));
}

ui::DataSource* Tdmarquivos::Aud_CsVincProdsUf(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsVincProdsUf")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODPROD"), QStringLiteral("A.CNPJ"), QStringLiteral("A.CNPJ_CODPROD"),
                    QStringLiteral("B.CODIGO AS CODIGO_EM_CADPROD"), QStringLiteral("B.DESCRICAO"),
                    QStringLiteral("C.END_UF"), QStringLiteral("A.COD_MVA"), QStringLiteral("D.MVA"),
                    QStringLiteral("C.NOME"), QStringLiteral("A.CODIGO")});
        l << QStringLiteral("FROM ") + AUD_12_VINC_PROD + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPROD");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CNPJ = A.CNPJ");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" D ON D.CODIGO = A.COD_MVA");
    }, ordem, QStringLiteral("ORDER BY A.CNPJ, A.CNPJ_CODPROD"));
}
