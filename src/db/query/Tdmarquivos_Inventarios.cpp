// Queries of the audit query module over the audited company's product
// register and inventories: the inventory headers, the lines of one
// inventory and the staging rows of an inventory import; the lookups of a
// product by code, by description (and unit) and of its taxation in force on
// a date; the items of one entry or exit note with their product and the
// taxation row they name.
//
// Every operation runs in the module's frame (ModuloConsulta). A lookup gives
// its pair back before it returns; a listing leaves it open for the caller.
// Codes enter the SQL as validated whole numbers, descriptions and units as
// text literals, dates through the date literal routine; an empty code,
// description or date is refused before any SQL is sent.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::CodigoSql;
using consulta::Colunas;
using consulta::ErroConsulta;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// "ERRO Tdmarquivos::<operation>", the shown prefix of the listings.
QString Mostrado(const char* operacao, const char* fim) {
    return QStringLiteral("ERRO Tdmarquivos::") + QLatin1String(operacao) + QLatin1String(fim);
}
// "erro rotina Tdmarquivos::<operation>:" and what follows, the raised one.
QString Lancado(const char* operacao, const char* fim) {
    return QStringLiteral("erro rotina Tdmarquivos::") + QLatin1String(operacao) + QLatin1Char(':') +
           QLatin1String(fim);
}

QString Literal(const QString& valor) { return Rotinasgerais::TrataStringFirebird(valor); }

// A description a lookup searches by; a blank one is refused.
QString Descricao(const QString& descricao, const char* operacao) {
    if (descricao.trimmed().isEmpty())
        throw ErroConsulta(QStringLiteral("Tdmarquivos::") + QLatin1String(operacao) +
                           QStringLiteral(": a descrição do produto não pode ser vazia"));
    return Literal(descricao);
}

}  // namespace

// ======================================================= inventories

ui::DataSource* Tdmarquivos::AudCadEstoques() {
    return Consulta(OperacaoM(Mostrado("AudCadEstoques", " \n "), Lancado("AudCadEstoques", " \n ")),
                    [](QStringList& l) {
                        Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("CODESTAB"), QStringLiteral("DATA"),
                                    QStringLiteral("DESCRICAO"), QStringLiteral("TIPO"), QStringLiteral("CONTROLE")});
                        l << QStringLiteral("FROM ") + AUD020_ESTQCAD;
                    });
}

ui::DataSource* Tdmarquivos::AudEstoqueInicial(const QString& codigoEstoque, const QString& ordem) {
    return Consulta(
        OperacaoM(Mostrado("AudEstoqueInicial", " \n "), Lancado("AudEstoqueInicial", " \n")),
        [&codigoEstoque](QStringList& l) {
            const QString codigo = CodigoSql(codigoEstoque, QStringLiteral("código do inventário"));
            Selecao(l, Colunas("A", {"CODIGOESTQ", "DEPTO"}) +
                           QStringList{QStringLiteral("CAST( A.CODPRODSERV AS BIGINT ) CODPRODSERV")} +
                           Colunas("B", {"DESCRICAO", "UNIDADE"}) + Colunas("A", {"QUANTIDADE", "VALOR", "ICMS"}) +
                           Colunas("B", {"RED_BC", "COD_MVA", "ALIQUOTA"}) +
                           Colunas("A", {"IPI", "PIS", "COFINS", "OBS"}) + Colunas("B", {"COD_CATEGORIA"}) +
                           Colunas("A", {"CODIGO", "CODESTAB"}) + Colunas("B", {"NCM", "COD_SUBGRUPO"}));
            l << QStringLiteral("FROM ") + AUD021_ESTQITENS + QStringLiteral(" A");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
            l << QStringLiteral("WHERE A.CODIGOESTQ = ") + codigo;
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AudItensEstoqueTmp(const QString& ordem) {
    return Consulta(
        OperacaoM(Mostrado("AudItensEstoqueTmp", " \n "), Lancado("AudItensEstoqueTmp", " \n")),
        [](QStringList& l) {
            Selecao(l, Colunas("A", {"CODIGO", "ITEM_CODIGOESTQ", "ITEM_DEPTO", "ITEM_CODPRODSERV", "PROD_DESCRICAO"}) +
                           QStringList{QStringLiteral("B.CODIGO CODIGO_EM_PROD"),
                                       QStringLiteral("B.DESCRICAO DESCRICAO_EM_PROD")} +
                           Colunas("A", {"PROD_UNIDADE", "ITEM_QUANTIDADE", "ITEM_VALOR", "ITEM_ICMS", "PROD_RED_BC",
                                         "PROD_COD_MVA", "PROD_ALIQUOTA", "ITEM_IPI", "ITEM_PIS", "ITEM_COFINS",
                                         "ITEM_OBS", "PROD_COD_CATEGORIA", "ITEM_CODIGO", "ITEM_CODESTAB", "PROD_NCM",
                                         "PROD_COD_SUBGRUPO"}));
            l << QStringLiteral("FROM ") + AUD022_ESTQITENS_TMP + QStringLiteral(" A");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD +
                     QStringLiteral(" B ON B.CODIGO = A.ITEM_CODPRODSERV");
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// =================================================== product lookups

int Tdmarquivos::ProdutoCadastrado(const QString& descricao, const QString& unidade) {
    int codigo = 0;
    Leitura(
        OperacaoM(Mostrado("ProdutoCadastrado", "\n "), Lancado("ProdutoCadastrado", " \n")),
        [&](QStringList& l) {
            const QString texto = Descricao(descricao, "ProdutoCadastrado");
            l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + AUD_11_CADPROD;
            l << QStringLiteral("WHERE DESCRICAO = ") + texto;
            // A product registered without a unit is the one an empty unit names.
            if (unidade.trimmed().isEmpty())
                l << QStringLiteral("AND UNIDADE IS NULL");
            else
                l << QStringLiteral("AND UNIDADE = ") + Literal(unidade);
        },
        [&codigo](fb::Query& q) {
            if (!q.Eof()) codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        });
    return codigo;
}

namespace {

// The product of the register row the query stands on, with its taxation
// rows (by start of validity) read through a second pair, whose failure
// passes on to the lookup unchanged; nothing at the end of the result.
void CarregaProduto(Tdmarquivos& dm, TInfCadProd& produto, fb::Query& q) {
    if (q.Eof()) return;
    produto.PreencheDoDataSet(q);
    const QString codigo = QString::number(produto.CODIGO);
    dm.Leitura(
        consulta::OperacaoU(),
        [&codigo](QStringList& l) {
            l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + AUD_11_CADPRODTRIB;
            l << QStringLiteral("WHERE CODPRODSERV = ") + codigo;
            l << QStringLiteral("ORDER BY DATA_INI_VIG, CODIGO");
        },
        [&produto](fb::Query& t) {
            produto.Tributacoes.clear();
            for (; !t.Eof(); t.Next()) {
                TInfProdTrib trib;
                trib.CarregaDados(t);
                produto.Tributacoes.append(trib);
            }
        });
}

}  // namespace

TInfCadProd Tdmarquivos::PegaDadosDoProduto(const QString& codigo) {
    TInfCadProd produto;
    Leitura(
        OperacaoR(Lancado("PegaDadosDoProduto", " \n")),
        [&codigo](QStringList& l) {
            if (codigo.trimmed().isEmpty())
                throw ErroConsulta(
                    QStringLiteral("ERRO ROTINA Tdmarquivos::PegaDadosDoProduto\n CODIGO DO PRODUTO VAZIO"));
            const QString chave = consulta::InteiroSql(codigo);
            l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + AUD_11_CADPROD;
            l << QStringLiteral("WHERE CODIGO = ") + chave;
        },
        [&](fb::Query& q) { CarregaProduto(*this, produto, q); });
    return produto;
}

TInfCadProd Tdmarquivos::PegaDadosDoProdutoPelaDescricao(const QString& descricao) {
    TInfCadProd produto;
    Leitura(
        OperacaoM(Lancado("PegaDadosDoProduto", " \n")),
        [&descricao](QStringList& l) {
            const QString texto = Descricao(descricao, "PegaDadosDoProdutoPelaDescricao");
            l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + AUD_11_CADPROD;
            l << QStringLiteral("WHERE DESCRICAO = ") + texto;
        },
        [&](fb::Query& q) { CarregaProduto(*this, produto, q); });
    return produto;
}

TInfProdTrib Tdmarquivos::PegaDadosTribProduto(const QString& codigo, const QString& data) {
    TInfProdTrib trib;
    Leitura(
        OperacaoR(Lancado("PegaDadosTribProduto", " \n")),
        [&](QStringList& l) {
            const QString dataSql = data.trimmed().isEmpty() ? QString() : Rotinasgerais::TrataDataFirebird(data);
            if (dataSql.isEmpty() || dataSql.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0)
                throw ErroConsulta(
                    QStringLiteral("ERRO ROTINA Tdmarquivos::PegaDadosTribProduto:\n parametroo dtamov está vazio"));
            const QString produto = CodigoSql(codigo, QStringLiteral("código do produto"));
            l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + AUD_11_CADPRODTRIB;
            l << QStringLiteral("WHERE CODPRODSERV = ") + produto;
            l << QStringLiteral("AND DATA_INI_VIG <= ") + dataSql;
            l << QStringLiteral("AND ( DATA_FIM_VIG >= ") + dataSql + QStringLiteral(" OR DATA_FIM_VIG IS NULL )");
            // Of overlapping periods, the one that started last is in force.
            l << QStringLiteral("ORDER BY DATA_INI_VIG DESC, CODIGO DESC");
        },
        [&trib](fb::Query& q) {
            if (!q.Eof()) trib.CarregaDados(q);
        });
    return trib;
}

// ============================================================ note items

namespace {

// The note's item table as A with its product (B) and the taxation row the
// item names (C), for one note.
void ItensDaNota(QStringList& l, const QString& tabela, const QString& codigoNota) {
    const QString codigo = CodigoSql(codigoNota, QStringLiteral("código da nota"));
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" C ON C.CODIGO = A.COD_PROD_TRIB");
    l << QStringLiteral("WHERE A.CODIGONOTA = ") + codigo;
}

}  // namespace

ui::DataSource* Tdmarquivos::AbreCsProdsNotaEnt(const QString& codigoNota, const QString& ordem) {
    return Consulta(
        OperacaoM(Mostrado("AbreCsProdsNotaEnt", " \n "), Lancado("AbreCsProdsNotaEnt", "\n ")),
        [&codigoNota](QStringList& l) {
            Selecao(l, Colunas("A", {"CFOP", "CODPRODSERV"}) + Colunas("B", {"DESCRICAO", "UNIDADE"}) +
                           Colunas("A", {"QUANTIDADE", "VALORPRODUTO", "NCM", "CREDICMS_BC", "CREDICMS_PERC",
                                         "CREDICMS_VLR", "ICMSST_REM_VLR", "ALIQCRED_ADMITIDA", "VLRCRED_ADMITIDO",
                                         "ALIQCRED_PRESUM", "VLRCRED_PRESUM", "COD_MVA", "NAO_ANTECIPAR",
                                         "ST_PAGO_NA_FONTE", "VRET_ADMITIDA", "ISENTAS", "OUTRAS", "COD_PROD_TRIB"}) +
                           Colunas("C", {"DATA_INI_VIG", "DATA_FIM_VIG"}) + Colunas("A", {"CODIGO", "CODIGONOTA"}));
            ItensDaNota(l, AUD_ENT001_ITENS, codigoNota);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AbreCsProdsNotaSai(const QString& codigoNota, const QString& ordem) {
    return Consulta(
        OperacaoM(Mostrado("AbreCsProdsNotaSai", "\n "), Lancado("AbreCsProdsNotaSai", " ")),
        [&codigoNota](QStringList& l) {
            Selecao(
                l, Colunas("A", {"CODIGO", "CODIGONOTA", "TIPO", "CFOP", "CST", "NCM", "NUMORDEMITEM", "CODPRODSERV"}) +
                       Colunas("B", {"DESCRICAO", "UNIDADE"}) +
                       Colunas("A", {"QUANTIDADE", "VALORPRODUTO", "REDBCICMS", "BCICMS", "ALIQUOTAICMS", "ICMS",
                                     "ISENTAS", "OUTRAS", "BCICMSST", "ICMSST", "COD_PROD_TRIB", "CLASSFISCAL", "MVA",
                                     "IPI", "DEPTO"}) +
                       Colunas("C", {"DATA_INI_VIG", "DATA_FIM_VIG", "RED_BC", "ALIQUOTA", "COD_MVA", "NCM"}));
            ItensDaNota(l, AUD_SAI001_ITENS, codigoNota);
        },
        ordem, QStringLiteral("ORDER BY A.NUMORDEMITEM"));
}
