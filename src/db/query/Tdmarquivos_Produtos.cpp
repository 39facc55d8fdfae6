// The audited company's product register: the product tree (group,
// subgroup, sub-subgroup) and its products, the taxation of a product over
// time, supplier links, the rows a product unification will touch, the
// taxation and entry items of a sub-subgroup, final products with their raw
// materials, and the entry, output and inventory items of a product.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/xmlstore/VarDbImpXML2.h"

using consulta::ErroConsulta;
using consulta::ErroDe;
using consulta::InteiroSql;
using consulta::OperacaoR;
using namespace Geralbrevanton;

namespace {

// Every column of tabela where coluna equals the code.
void TudoOnde(QStringList& l, const QString& tabela, const char* coluna, const QString& codigo) {
    consulta::SelecaoOnde(l, QStringLiteral("*"), tabela, QLatin1String(coluna), codigo);
}

}  // namespace

// ============================================== product tree and products

ui::DataSource* Tdmarquivos::Aud_ProdsDeUmSubSubGr(const QString& codSubSubGrupo, const QString& ordem) {
    // The COD_SUBGRUPO column of the product table holds the code of a sub-subgroup, the lowest
    // level of the tree, as the joins of Aud_CsCadProds show. No default ORDER BY is passed here;
    // Aud_CsProdsDoGrupo selects the same rows and does pass one.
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

// Second level of the tree: the subgroups whose CODGRUPO is the given group. The codes found here
// are what Aud_CsCadSubSubGruProds expects as its argument.
ui::DataSource* Tdmarquivos::Aud_CsCadSubGruProds(const QString& codGrupo, const QString& ordem) {
    return Consulta(OperacaoM(ErroDe("Aud_CsCadSubGruProds")),
                    [&](QStringList& l) { TudoOnde(l, AUD_111PROD_SUBGR, "CODGRUPO", codGrupo); }, ordem);
}

// Third level of the tree. The codes it returns are the ones products store in COD_SUBGRUPO, so
// they feed Aud_ProdsDeUmSubSubGr and Aud_CsProdsDoGrupo.
ui::DataSource* Tdmarquivos::Aud_CsCadSubSubGruProds(const QString& codSubGrupo, const QString& ordem) {
    return Consulta(OperacaoM(ErroDe("Aud_CsCadSubSubGruProds")),
                    [&](QStringList& l) { TudoOnde(l, AUD_112PROD_SUBSUBGR, "CODSUBGRUPO", codSubGrupo); }, ordem);
}

// Same selection as Aud_ProdsDeUmSubSubGr, with ORDER BY CODIGO supplied as the default order.
ui::DataSource* Tdmarquivos::Aud_CsProdsDoGrupo(const QString& codSubSubGrupo, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsProdsDoGrupo")),
                    [&](QStringList& l) { TudoOnde(l, AUD_11_CADPROD, "COD_SUBGRUPO", codSubSubGrupo); }, ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

// Flattens the tree into one row per sub-subgroup with its parents beside it. Since it starts from
// the lowest level, a group or subgroup that has no sub-subgroup below it does not appear.
ui::DataSource* Tdmarquivos::Aud_CsGruposProds(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsGruposProds")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODSUBGRUPO"), QStringLiteral("A.DESCRICAO AS SUB_SUB_GRUPO"),
                    QStringLiteral("B.CODIGO AS COD_EM_SUBGRUPO"), QStringLiteral("B.CODGRUPO"),
                    QStringLiteral("B.DESCRICAO AS SUB_GRUPO"), QStringLiteral("C.CODIGO AS COD_EM_GRUPO"),
                    QStringLiteral("C.DESCRICAO AS GRUPO")});
        l << QStringLiteral("FROM ") + AUD_112PROD_SUBSUBGR + QStringLiteral(" A");
        // The parents hang in a chain: C is reached through B, so a sub-subgroup with a missing
        // subgroup is still listed, but with both its subgroup and its group NULL.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_111PROD_SUBGR + QStringLiteral(" B ON B.CODIGO = A.CODSUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_110PROD_GR + QStringLiteral(" C ON C.CODIGO = B.CODGRUPO");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Lists the products with the names of their three tree levels, climbing from the product to the
// group. Products without a classification stay in the list with those names NULL, because every
// join is an outer one.
ui::DataSource* Tdmarquivos::Aud_CsCadProds(const QString& ordem, TInfFiltro filtro) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::Aud_CsCadProds: "), ErroDe("Aud_CsCadProds")),
                    [&filtro](QStringList& l) {
        QStringList itens;
        // These columns need the A prefix, since CODIGO and DESCRICAO also exist in the joined
        // tables and would be ambiguous without it.
        for (const char* c : {"CODIGO", "DESCRICAO", "UNIDADE", "TX_CONV_UNID", "COD_CATEGORIA", "RED_BC", "ALIQUOTA",
                              "NCM", "COD_SUBGRUPO", "COD_MVA", "ESTOQUE"})
            itens << QStringLiteral("A.") + QLatin1String(c);
        // The four tables all have a DESCRICAO, so the three levels get output names of their own
        // to keep the fields apart in the result.
        itens << QStringLiteral("B.DESCRICAO AS SUB_SUB_GRUPO") << QStringLiteral("C.DESCRICAO AS SUB_GRUPO")
              << QStringLiteral("D.DESCRICAO AS GRUPO") << QStringLiteral("A.CONTROLE");
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + AUD_11_CADPROD + QStringLiteral(" A");
        // The product's COD_SUBGRUPO is matched with the sub-subgroup table, not with the subgroup
        // table its name suggests. Joining it to AUD_111PROD_SUBGR would compare codes of
        // different levels.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_112PROD_SUBSUBGR + QStringLiteral(" B ON B.CODIGO = A.COD_SUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_111PROD_SUBGR + QStringLiteral(" C ON C.CODIGO = B.CODSUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_110PROD_GR + QStringLiteral(" D ON D.CODIGO = C.CODGRUPO");
        // The filter text goes in as it stands, so it has to name columns through the aliases A to
        // D. A bare DESCRICAO would be ambiguous, and output names such as GRUPO cannot be used in
        // a WHERE.
        if (filtro.TemFiltro()) l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
    }, ordem, QStringLiteral("ORDER BY A.DESCRICAO"));
}

namespace {
// Whether a row of tabela names the code in coluna and has no end date.
bool VigenciaAberta(Tdmarquivos& dm, const char* operacao, const QString& tabela, const char* coluna,
                    const QString& codigo) {
    const QString nome = QLatin1String(operacao);
    // Only the existence of a row matters, so a single column is selected and no data is handed
    // back. The operation name is passed in so that an error names the public method that was
    // called.
    return dm.Existe(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::") + nome + QStringLiteral(": "),
                               QStringLiteral("ERRO Tdmarquivos::") + nome + QStringLiteral("\n ")),
                     [&](QStringList& l) {
                         consulta::SelecaoOnde(l, QStringLiteral("CODIGO"), tabela, QLatin1String(coluna), codigo);
                         // Continues the WHERE that SelecaoOnde has written, so it must come after
                         // it. The start date is not looked at: a period that begins in the future
                         // also counts as open while its end is NULL.
                         l << QStringLiteral("AND DATA_FIM_VIG IS NULL");
                     });
}
}  // namespace

// Asks whether the product has a taxation period without an end date. CODPRODSERV is the product's
// code in the taxation table, not the code of the taxation row.
bool Tdmarquivos::ProdTribComVigenciaAberta(const QString& codProduto) {
    return VigenciaAberta(*this, "ProdTribComVigenciaAberta", AUD_11_CADPRODTRIB, "CODPRODSERV", codProduto);
}

// The same question for the tax situation of an emitter or recipient, kept in another table with
// the same DATA_FIM_VIG column.
bool Tdmarquivos::EmitDestSitTribComVigAberta(const QString& codEmitDest) {
    return VigenciaAberta(*this, "EmitDestSitTribComVigAberta", AUD_05_EMIT_DEST_TIPO, "COD_EMIT_DEST", codEmitDest);
}

// Gives the whole taxation row with the latest start, open or already ended; a product without
// taxation gives an empty result. With periods starting on 2021-01-01 and 2023-07-01, the second
// one is returned.
ui::DataSource* Tdmarquivos::UltimaVigTribProd(const QString& codProduto) {
    return Consulta(OperacaoM(ErroDe("UltimaVigTribProd")), [&codProduto](QStringList& l) {
        const QString n = InteiroSql(codProduto);
        l << QStringLiteral("SELECT FIRST 1 * FROM ") + AUD_11_CADPRODTRIB;
        l << QStringLiteral("WHERE CODPRODSERV = ") + n;
        // FIRST 1 is cut after the sort, so this order is what makes the row the latest one;
        // without it the database could return any period of the product.
        l << QStringLiteral("ORDER BY DATA_INI_VIG DESC");
    });
}

// Lists the taxations actually used by entry items, one row for each, however many items share it:
// three items with COD_PROD_TRIB 7 give one row. A taxation that no entry item refers to is not
// listed.
ui::DataSource* Tdmarquivos::Aud_ItensProdTrib(const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::Aud_ItensProdTrib:"),
                              QStringLiteral("erro rotina Tdmarquivos::Aud_ItensProdTrib:")),
                    [](QStringList& l) {
        // C.CODIGO is the grouping key and so the only column that may stand outside an aggregate.
        // The columns added below have to go through MAX even where all rows of the group hold the
        // same value.
        QStringList itens{QStringLiteral("C.CODIGO")};
        // Each pair holds the source column and its output name. The alias is required, because
        // the fields and the ORDER BY DESCRICAO depend on the plain name: the second pair becomes
        // MAX(C.RED_BC) AS RED_BC.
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
        // Items without a matching taxation all fall into one group with CODIGO NULL. In that row
        // each MAX is taken separately, so the product code and the description may come from
        // different items.
        l << QStringLiteral("GROUP BY C.CODIGO");
    }, ordem, QStringLiteral("ORDER BY DESCRICAO"));
}

// Lists every supplier link with its product, the supplier's name and UF, and the MVA. The MVA is
// reached through the link's own COD_MVA, not through the one in the product register.
ui::DataSource* Tdmarquivos::Aud_CsVincProdsUf(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsVincProdsUf")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODPROD"), QStringLiteral("A.CNPJ"), QStringLiteral("A.CNPJ_CODPROD"),
                    QStringLiteral("B.CODIGO AS CODIGO_EM_CADPROD"), QStringLiteral("B.DESCRICAO"),
                    QStringLiteral("C.END_UF"), QStringLiteral("A.COD_MVA"), QStringLiteral("D.MVA"),
                    QStringLiteral("C.NOME"), QStringLiteral("A.CODIGO")});
        l << QStringLiteral("FROM ") + AUD_12_VINC_PROD + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPROD");
        // The supplier is found by CNPJ, not by its register code. If two register rows share a
        // CNPJ, each link of that supplier comes out twice.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CNPJ = A.CNPJ");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" D ON D.CODIGO = A.COD_MVA");
    }, ordem, QStringLiteral("ORDER BY A.CNPJ, A.CNPJ_CODPROD"));
}

// =================================================== product and supplier links

ui::DataSource* Tdmarquivos::AbreDadosProduto(const QString& codProduto) {
    // Selects by the register's own CODIGO; a code that does not exist gives an empty result, not
    // an error raised here.
    return Consulta(OperacaoR(ErroDe("AbreDadosProduto")),
                    [&](QStringList& l) { TudoOnde(l, AUD_11_CADPROD, "CODIGO", codProduto); });
}

// The product's whole taxation history by start date, ended periods included, whereas
// UltimaVigTribProd stops at the newest one.
ui::DataSource* Tdmarquivos::AbreProdsTributacao(const QString& codProduto, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("AbreProdsTributacao")), [&](QStringList& l) {
        const QString n = InteiroSql(codProduto);
        Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("CODPRODSERV"), QStringLiteral("DATA_INI_VIG"),
                    QStringLiteral("DATA_FIM_VIG"), QStringLiteral("RED_BC"), QStringLiteral("ALIQUOTA"),
                    QStringLiteral("COD_MVA"), QStringLiteral("COD_CATEGORIA"), QStringLiteral("NCM"),
                    QStringLiteral("COD_SUBGRUPO")});
        l << QStringLiteral("FROM ") + AUD_11_CADPRODTRIB;
        l << QStringLiteral("WHERE CODPRODSERV = ") + n;
    }, ordem, QStringLiteral("ORDER BY DATA_INI_VIG"));
}

namespace {
// Links A with their product B.
void VinculosComProduto(QStringList& l) {
    // Writes only the FROM part, so the caller must have added its SELECT list before and may add
    // a WHERE after. The aliases A and B are fixed and the callers' columns rely on them. A link
    // whose product is gone is kept, with the B columns NULL.
    l << QStringLiteral("FROM ") + AUD_12_VINC_PROD + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPROD");
}
}  // namespace

ui::DataSource* Tdmarquivos::Aud_VinculosProduto(const QString& codProduto, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_VinculosProduto")), [&](QStringList& l) {
        // Checked before any SQL is written, so an empty code is reported with its own message and
        // no query text is built from it.
        if (codProduto.isEmpty())
            throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::Aud_VinculosProduto\nparametro codprod está vazio"));
        const QString n = InteiroSql(codProduto);
        // The supplier's columns get output names here, and the default order below uses those
        // names. Renaming one means changing the ORDER BY as well.
        Selecao(l, {QStringLiteral("A.CODPROD"), QStringLiteral("B.DESCRICAO"), QStringLiteral("B.UNIDADE"),
                    QStringLiteral("A.CNPJ AS CNPJ_FORNEC"), QStringLiteral("A.CNPJ_CODPROD AS CODPROD_FORNEC"),
                    QStringLiteral("A.CODIGO")});
        VinculosComProduto(l);
        l << QStringLiteral("WHERE A.CODPROD = ") + n;
    }, ordem, QStringLiteral("ORDER BY CNPJ_FORNEC, CODPROD_FORNEC"));
}

ui::DataSource* Tdmarquivos::Aud_CsProdutosVinculos(const QString& ordem) {
    // The two keys the grid shows under output names order by their columns.
    QString ordemDada = ordem;
    // Both keys are output names of a CODIGO column, one from the link and one from the product.
    // Any other ordem, an empty one included, is passed on unchanged.
    if (ordem == QStringLiteral("CODPROD_EM_VINC"))
        ordemDada = QStringLiteral("A.CODIGO");
    else if (ordem == QStringLiteral("CODIGO_EM_PRODS"))
        ordemDada = QStringLiteral("B.CODIGO");
    // Starts from the links, so a product linked twice gives two rows and a product without links
    // gives none. No default order is supplied to Consulta.
    return Consulta(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::Aud_CsProdutosVinculos\n")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODPROD"), QStringLiteral("A.CNPJ"), QStringLiteral("A.CNPJ_CODPROD"),
                    QStringLiteral("B.DESCRICAO"), QStringLiteral("B.UNIDADE"), QStringLiteral("B.COD_CATEGORIA"),
                    QStringLiteral("B.RED_BC"), QStringLiteral("B.COD_MVA"), QStringLiteral("B.ALIQUOTA"),
                    QStringLiteral("B.NCM"), QStringLiteral("A.CODIGO AS CODPROD_EM_VINC"),
                    QStringLiteral("B.CODIGO AS CODIGO_EM_PRODS"), QStringLiteral("B.COD_SUBGRUPO")});
        VinculosComProduto(l);
    }, ordemDada);
}

namespace {

// The link of a supplier's product code: cnpj and codigo are the values
// compared, literals or parameters.
void VinculoDoFornecedor(QStringList& l, const QString& tabela, const QString& cnpj, const QString& codigo) {
    // A link is identified by the pair of supplier and supplier's product code, as two suppliers
    // may use the same code for different goods. Both values are pasted in without quotes, so a
    // text must arrive as a finished literal.
    l << QStringLiteral("SELECT A.CODIGO, A.CODPROD, A.CNPJ, A.CNPJ_CODPROD");
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    l << QStringLiteral("WHERE A.CNPJ = ") + cnpj + QStringLiteral(" AND A.CNPJ_CODPROD = ") + codigo;
}

}  // namespace

// Returns the product already linked to the supplier's code, or an empty string when there is
// none. If several links match, the first row fetched decides, and no order is imposed on them.
QString Tdmarquivos::VinculoCadastrado(const QString& cnpj, const QString& codigoFornecedor, const QString& exceto) {
    QString produto;
    Leitura(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::VinculoCadastrado\n")), [&](QStringList& l) {
        // The CNPJ is compared as a number, but the supplier's product code as text, because such
        // codes may contain letters or leading zeros.
        VinculoDoFornecedor(l, AUD_12_VINC_PROD, InteiroSql(cnpj), Rotinasgerais::TrataStringFirebird(codigoFornecedor));
        // exceto is the code of a link, not of a product. It lets a caller editing link 40 ask
        // whether another link has the same pair without finding link 40 itself.
        if (!exceto.isEmpty()) l << QStringLiteral("AND A.CODIGO <> ") + InteiroSql(exceto);
    }, [&produto](fb::Query& q) {
        if (!q.Eof()) produto = q.FieldByName(QStringLiteral("CODPROD")).AsString();
    });
    return produto;
}

// Hands the caller a prepared query that it owns. The caller still has to set the single
// parameter, the supplier's CNPJ, and open it; one preparation can then serve many suppliers
// instead of building new SQL for each.
std::unique_ptr<fb::Query> Tdmarquivos::PreparaVinculosDoFornecedor() {
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivos::VinculoCadastrado\n");
    // The query is created directly and not through Consulta or Leitura, so the database and
    // transaction must be tested here before db() is dereferenced below.
    if (!db() || !tr()) throw ErroConsulta(prefixo + QStringLiteral("banco de dados da auditoria não atribuído"));
    auto q = std::make_unique<fb::Query>(*db(), tr());
    // Rows can only be read forwards, once. A caller that needs to go back must keep them itself.
    q->setUniDirectional(true);
    try {
        QStringList& l = q->SQL();
        l << QStringLiteral("SELECT A.CODIGO, A.CODPROD, A.CNPJ, A.CNPJ_CODPROD");
        l << QStringLiteral("FROM ") + AUD_12_VINC_PROD + QStringLiteral(" A");
        // Only the supplier is a parameter: all its links come back, and matching CNPJ_CODPROD is
        // left to whoever reads the rows.
        l << QStringLiteral("WHERE A.CNPJ = ?");
        // Preparing inside the try reports an SQL error here with the prefix, not later in the
        // caller's loop. If it throws, the unique_ptr releases the query.
        q->Prepare();
    } catch (const std::exception& e) {
        throw ErroConsulta(prefixo + consulta::TextoDoErro(e));
    }
    return q;
}

// Lists the products of the XML notes in which the given party is emitter or recipient, for one
// year of issue, with the linked product beside each. With somenteSemVinculo only the products
// still lacking a link remain.
ui::DataSource* Tdmarquivos::Aud_VincProdNaoAtribuido(const QString& cnpj, const QString& ano, bool somenteSemVinculo) {
    return Consulta(OperacaoR(ErroDe("Aud_VincProdNaoAtribuido")), [&](QStringList& l) {
        const QString numCnpj = InteiroSql(cnpj);
        const QString numAno = InteiroSql(ano);
        // The notes' parties are texts: they meet the links' numbers only as
        // numbers, so a blank or lettered party matches no link.
        const QString emitente = consulta::NumeroTextoSeguro(QStringLiteral("A1.EMIT_CNPJ"));
        const QString destinatario = consulta::NumeroTextoSeguro(QStringLiteral("A1.DEST_CNPJ"));
        Selecao(l, {QStringLiteral("A1.EMIT_CNPJ"), QStringLiteral("A1.DEST_CNPJ"), QStringLiteral("A1.DEMI"),
                    QStringLiteral("A1.CPROD"), QStringLiteral("B1.CODPROD")});
        // The inner SELECT settles which document identifies each party. Wrapping it as A1 lets
        // the join and the WHERE use that result by name without repeating the CASE expressions.
        l << QStringLiteral("FROM (");
        l << QStringLiteral("SELECT");
        // A party with a blank CNPJ is identified by its CPF. The test is for blank text: a NULL
        // CNPJ makes the comparison unknown, takes the ELSE branch and stays NULL.
        l << QStringLiteral("CASE WHEN TRIM(B.EMIT_CNPJ) = '' THEN B.EMIT_CPF ELSE B.EMIT_CNPJ END AS EMIT_CNPJ,");
        l << QStringLiteral("CASE WHEN TRIM(B.DEST_CNPJ) = '' THEN B.DEST_CPF ELSE B.DEST_CNPJ END AS DEST_CNPJ,");
        l << QStringLiteral("B.DEMI, A.CPROD");
        l << QStringLiteral("FROM ") + QLatin1String(TabXml::VIEW_TABPRODS) + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + QLatin1String(TabXml::VIEW_TABNOTAS) +
                 QStringLiteral(" B ON B.CODIGONFE = A.CODIGONFE");
        l << QStringLiteral(") A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_12_VINC_PROD + QStringLiteral(" B1");
        // The parentheses hold the OR together, since AND binds tighter: without them any link of
        // the emitter would match whatever its product code. If both parties have a link for the
        // code, the product appears once for each.
        l << QStringLiteral("ON (B1.CNPJ = ") + emitente + QStringLiteral(" OR B1.CNPJ = ") + destinatario +
                 QStringLiteral(") AND B1.CNPJ_CODPROD = A1.CPROD");
        // Again the parentheses matter, because the year and link conditions below must apply to
        // both sides of the OR. Products whose note was not found have NULL parties and are
        // dropped here.
        l << QStringLiteral("WHERE (") + emitente + QStringLiteral(" = ") + numCnpj + QStringLiteral(" OR ") +
                 destinatario + QStringLiteral(" = ") + numCnpj + QLatin1Char(')');
        l << QStringLiteral("AND EXTRACT(YEAR FROM A1.DEMI) = ") + numAno;
        // The join requires equal product codes, so B1.CNPJ_CODPROD can only be NULL when no link
        // matched. Testing it after the outer join leaves exactly the products without a link.
        if (somenteSemVinculo) l << QStringLiteral("AND B1.CNPJ_CODPROD IS NULL");
    });
}

namespace {
// The rows of tabela whose coluna holds the code.
int ContaLinhas(Tdmarquivos& dm, const char* operacao, const QString& tabela, const char* coluna, const QString& codigo) {
    int n = 0;
    dm.Leitura(OperacaoR(ErroDe(operacao)), [&](QStringList& l) {
        // COUNT(*) without grouping returns one row even when nothing matches, so the reader takes
        // the field without testing Eof and gets 0.
        consulta::SelecaoOnde(l, QStringLiteral("COUNT(*) AS QTE"), tabela, QLatin1String(coluna), codigo);
    }, [&n](fb::Query& q) { n = q.FieldByName(QStringLiteral("QTE")).AsInteger(); });
    return n;
}
}  // namespace

// Counts the entry item rows of the product, not its quantities or the notes they belong to.
int Tdmarquivos::ContaItensEntDoProduto(const QString& codProduto) {
    return ContaLinhas(*this, "ContaItensEntDoProduto", AUD_ENT001_ITENS, "CODPRODSERV", codProduto);
}

int Tdmarquivos::ContaItensSaiDoProduto(const QString& codProduto) {
    return ContaLinhas(*this, "ContaItensSaiDoProduto", AUD_SAI001_ITENS, "CODPRODSERV", codProduto);
}

// Describes where a product is still referenced, one text per kind of use, by running one count
// for each entry of the table below. An empty list means that none of these columns holds the
// code.
QStringList Tdmarquivos::UsosDoProduto(const QString& codProduto) {
    // The raw-material table is listed twice because a product can occur there in two roles, as
    // the final product or as the material, each in its own column. The descriptions hold accented
    // letters, which is why they are later read as UTF-8 while the column names are plain Latin-1.
    const struct {
        const QString& tabela;
        const char* coluna;
        const char* linhas;
    } usos[] = {
        {AUD_ENT001_ITENS, "CODPRODSERV", "ítens de entradas"},
        {AUD_SAI001_ITENS, "CODPRODSERV", "ítens de saídas"},
        {AUD021_ESTQITENS, "CODPRODSERV", "ítens de inventário"},
        {AUD070_MONTA_PROF, "CODPRODSERV", "produto final da industrialização"},
        {AUD071_MATPR_PROF, "CODPRODFINAL", "matérias-primas do produto final"},
        {AUD071_MATPR_PROF, "CODPRODSERV", "usos como matéria-prima"},
    };
    QStringList r;
    for (const auto& u : usos) {
        const int n = ContaLinhas(*this, "UsosDoProduto", u.tabela, u.coluna, codProduto);
        // Kinds without rows are left out, so callers can take an empty list as no use. Three
        // entry items give the text '3 ítens de entradas' followed by the table name in
        // parentheses.
        if (n > 0)
            r << QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(u.linhas) + QStringLiteral(" (") + u.tabela +
                     QLatin1Char(')');
    }
    return r;
}

// Returns 0 when UsosDoProduto finds nothing and 1 when it finds any use; the value does not tell
// which. A caller that wants to explain the refusal has to ask UsosDoProduto itself.
int Tdmarquivos::MotivoNaoExcluirProduto(const QString& codigo) { return UsosDoProduto(codigo).isEmpty() ? 0 : 1; }

// Takes the code of a taxation row, not of a product: it counts the entry items that point to that
// row through COD_PROD_TRIB.
int Tdmarquivos::ContaItensDaTributacao(const QString& codProdTrib) {
    return ContaLinhas(*this, "ContaItensDaTributacao", AUD_ENT001_ITENS, "COD_PROD_TRIB", codProdTrib);
}

// Looks for the sub-item by its own code, and any count above zero means it exists.
bool Tdmarquivos::SubItemMvaCadastrado(const QString& codigo) {
    return ContaLinhas(*this, "SubItemMvaCadastrado", AUD_103MVA_SUBITENS, "CODIGO", codigo) > 0;
}

// ================================================= product unification

namespace {

using consulta::Operacao;

// The IN condition of the windows' list of product codes (" 12, 15"); an
// empty list is refused.
QString ProdutosDaLista(const QString& coluna, const QString& produtos) {
    // Without products the IN condition would have no values to compare, so a list that is empty
    // or only blanks stops with an error before the query runs.
    if (produtos.trimmed().isEmpty()) throw ErroConsulta(QStringLiteral("lista de produtos vazia"));
    // The split is only at the commas, so ' 12, 15' reaches CondicaoIn as ' 12' and ' 15' with
    // their blanks still on.
    return consulta::CondicaoIn(coluna, produtos.split(QLatin1Char(',')));
}

// Every column of the items of one table whose CODPRODSERV is listed.
ui::DataSource* ItensDosProdutos(Tdmarquivos& dm, const char* operacao, const QString& tabela, const QString& produtos) {
    // The list is checked while the SQL is being built, so an empty one raises its error inside
    // the call to Consulta and no result is produced. The table must have a CODPRODSERV column.
    return dm.Consulta(OperacaoM(ErroDe(operacao) + QLatin1Char(' ')), [&](QStringList& l) {
        Tudo(l, tabela);
        l << QStringLiteral("WHERE ") + ProdutosDaLista(QStringLiteral("CODPRODSERV"), produtos);
    });
}

}  // namespace

// Shows the links of all the listed products together with their descriptions, so that the rows of
// the different products can be told apart. It cannot use ItensDosProdutos, because links name
// their product in CODPROD and need the join.
ui::DataSource* Tdmarquivos::AudUnifProd_Vinculos(const QString& produtos, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::AudUnifProd_Vinculos \n "),
                              QStringLiteral("erro rotina Tdmarquivos::AudUnifProd_Vinculos: \n")),
                    [&produtos](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODPROD"), QStringLiteral("A.CNPJ"),
                    QStringLiteral("A.CNPJ_CODPROD"), QStringLiteral("A.COD_MVA"), QStringLiteral("B.DESCRICAO"),
                    QStringLiteral("B.UNIDADE")});
        VinculosComProduto(l);
        // The column is qualified because the condition follows a join; the alias A is the one
        // VinculosComProduto gives to the links.
        l << QStringLiteral("WHERE ") + ProdutosDaLista(QStringLiteral("A.CODPROD"), produtos);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Reads the inventory items, the same table UsosDoProduto counts as inventory. The rows come
// without an ORDER BY, as in the other lists built by ItensDosProdutos.
ui::DataSource* Tdmarquivos::AudUnifProd_EstIni(const QString& produtos) {
    return ItensDosProdutos(*this, "AudUnifProd_EstIni", AUD021_ESTQITENS, produtos);
}

// Entry items keep their own CODPRODSERV, so each listed product brings its rows directly, without
// going through the supplier links.
ui::DataSource* Tdmarquivos::AudUnifProd_Ent(const QString& produtos) {
    return ItensDosProdutos(*this, "AudUnifProd_Ent", AUD_ENT001_ITENS, produtos);
}

ui::DataSource* Tdmarquivos::AudUnifProd_Sai(const QString& produtos) {
    return ItensDosProdutos(*this, "AudUnifProd_Sai", AUD_SAI001_ITENS, produtos);
}

// Same selection over the coupon products' table, which also names the product in CODPRODSERV.
ui::DataSource* Tdmarquivos::AudUnifProd_Ecf(const QString& produtos) {
    return ItensDosProdutos(*this, "AudUnifProd_Ecf", AUD052_ECF_CUPONS_PROD, produtos);
}
