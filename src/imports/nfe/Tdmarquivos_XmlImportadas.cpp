// The imported NF-e notes seen from the audit: showing one note or its XML
// file, the suppliers whose item codes and descriptions disagree across
// their notes, and the supplier products found in the notes with their
// links to the product register.
//
// Every imported note of the database counts (no establishment, year or
// batch narrows them). The notes carry the supplier's CNPJ as a text, the
// links as a number: they meet only through NumeroTextoSeguro, so a blank
// or lettered CNPJ (an emitter known by its CPF, or from abroad) leaves its
// items unlinked instead of failing the whole statement.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/Dialogs.h"

using consulta::ErroConsulta;
using consulta::ErroDe;
using consulta::NumeroTextoSeguro;
using consulta::OperacaoR;
using consulta::Selecao;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;

// ================================================ showing one imported note

void Tdmarquivos::ExibeTodaNotaXmlPelaChave(const QString& chave) {
    if (chave.isEmpty())
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::ExibeTodaNotaXmlPelaChave: parametro chave vazio"));
    // Opened for the viewer when closed, and closed again after it.
    const ArmazemXmlAberto armazem;
    ExibeNfeFbTxt2().Execute(chave);
}

void Tdmarquivos::ExibeArqXmlNfePelaChave(const QString& chave) {
    if (chave.isEmpty())
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::ExibeArqXmlNfePelaChave: parametro chave vazio"));
    ArquivoNotaXml arquivo;
    {
        const ArmazemXmlAberto armazem;
        arquivo = Dmxmlfb2().ArquivoXmlPelaChave(chave);
    }
    if (arquivo.gravado.isEmpty()) {
        ui::ShowMessage(QStringLiteral("nome arquivo vazio"));
        return;
    }
    if (!arquivo.encontrado.isEmpty()) {
        ui::ShowMessage(QStringLiteral("o arquivo [") + arquivo.encontrado +
                        QStringLiteral("] será aberto através do programa padrão do windows para abertura desse tipo "
                                       "de arquivo"));
        Rotinasgerais::AbreArquivo(arquivo.encontrado);
        return;
    }
    TFrMensBrevanton2::RelataDetalhe(QStringLiteral("arquivos  não encontrado ") + arquivo.gravado +
                                         QStringLiteral(". Provavelmente foi removido após sua importação"),
                                     QString());
}

// ================================================ product-code divergences

namespace {

// The item base: every imported item with its note.
void BaseItens(QStringList& l) {
    l << QStringLiteral("FROM ") + QLatin1String(TabXml::VIEW_TABPRODS) + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + QLatin1String(TabXml::VIEW_TABNOTAS) + QStringLiteral(" B");
    l << QStringLiteral("    ON ( B.CODIGONFE = A.CODIGONFE )");
}

// The condition that a text column holds the value a window passed back
// from a row it shows: an empty value stands for the rows where the column
// is empty, NULL or blank alike (a supplier known by its CPF, an item
// without code), which an equality with the value would never find.
QString Igual(const QString& coluna, const QString& valor) {
    if (valor.trimmed().isEmpty())
        return QStringLiteral("( ") + coluna + QStringLiteral(" IS NULL OR TRIM( ") + coluna + QStringLiteral(" ) = '' )");
    return coluna + QStringLiteral(" = ") + TrataStringFirebird(valor);
}

// The item rows of one supplier: the base with the link of each item's
// supplier product and the product it stands for, where the supplier's CNPJ
// and the item's column coluna hold the values given.
void LinhasItens(QStringList& l, const QString& cnpj, const char* coluna, const QString& valor) {
    Selecao(l, QStringList{QStringLiteral("B.EMIT_CNPJ"), QStringLiteral("C.CODPROD"), QStringLiteral("D.DESCRICAO")}
                   << consulta::Colunas("A", "CPROD XPROD UCOM QCOM VUNCOM VPROD NCM")
                   << consulta::Colunas("B", "ENDEREMIT_UF EMIT_XNOME DEMI DSAIENT MOD SERIE NNF CODIMPORTACAO "
                                             "CODIGONFE ID"));
    BaseItens(l);
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_12_VINC_PROD + QStringLiteral(" C");
    l << QStringLiteral("    ON ( C.CNPJ = ") + NumeroTextoSeguro(QStringLiteral("B.EMIT_CNPJ")) +
             QStringLiteral(" AND C.CNPJ_CODPROD = A.CPROD )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" D");
    l << QStringLiteral("    ON ( D.CODIGO = C.CODPROD )");
    l << QStringLiteral("WHERE ") + Igual(QStringLiteral("B.EMIT_CNPJ"), cnpj);
    l << QStringLiteral("  AND ") + Igual(QStringLiteral("A.") + QLatin1String(coluna), valor);
    l << QStringLiteral("ORDER BY B.EMIT_CNPJ, A.CPROD, A.XPROD");
}

// Every (supplier, code, description) group with its items counted and its
// greatest NCM; with a supplier and a code, only theirs.
void GruposCodigoDescricao(QStringList& l, const QString* cnpj, const QString* codigo) {
    Selecao(l, {QStringLiteral("B.EMIT_CNPJ"), QStringLiteral("A.CPROD"), QStringLiteral("A.XPROD"),
                QStringLiteral("COUNT(*) AS QTE"), QStringLiteral("MAX( A.NCM ) AS NCM")});
    BaseItens(l);
    if (cnpj && codigo) {
        l << QStringLiteral("WHERE ") + Igual(QStringLiteral("B.EMIT_CNPJ"), *cnpj);
        l << QStringLiteral("  AND ") + Igual(QStringLiteral("A.CPROD"), *codigo);
    }
    l << QStringLiteral("GROUP BY B.EMIT_CNPJ, A.CPROD, A.XPROD");
    l << QStringLiteral("ORDER BY B.EMIT_CNPJ, A.CPROD, A.XPROD");
}

}  // namespace

ui::DataSource* Tdmarquivos::Xml_EmitMesmoProdDivCodigo1() {
    return Consulta(OperacaoR(ErroDe("Xml_EmitMesmoProdDivCodigo1")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("EMIT_CNPJ"), QStringLiteral("XPROD"), QStringLiteral("COUNT( CPROD ) AS QTE_CPROD")});
        l << QStringLiteral("FROM (");
        Selecao(l, consulta::Colunas("", "B.EMIT_CNPJ A.XPROD A.CPROD"));
        BaseItens(l);
        l << QStringLiteral("GROUP BY B.EMIT_CNPJ, A.XPROD, A.CPROD");
        l << QStringLiteral(") X");
        l << QStringLiteral("GROUP BY EMIT_CNPJ, XPROD");
        l << QStringLiteral("HAVING COUNT( CPROD ) > 1");
        l << QStringLiteral("ORDER BY EMIT_CNPJ");
    });
}

ui::DataSource* Tdmarquivos::Xml_EmitMesmoProdDivCodigo3(const QString& cnpj, const QString& descricao) {
    return Consulta(OperacaoR(ErroDe("Xml_EmitMesmoProdDivCodigo3")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("B.EMIT_CNPJ"), QStringLiteral("A.XPROD"), QStringLiteral("A.CPROD"),
                    QStringLiteral("COUNT(*) AS QTE"), QStringLiteral("MAX( A.NCM ) AS NCM")});
        BaseItens(l);
        l << QStringLiteral("WHERE ") + Igual(QStringLiteral("B.EMIT_CNPJ"), cnpj);
        l << QStringLiteral("  AND ") + Igual(QStringLiteral("A.XPROD"), descricao);
        l << QStringLiteral("GROUP BY B.EMIT_CNPJ, A.XPROD, A.CPROD");
        l << QStringLiteral("ORDER BY A.XPROD");
    });
}

ui::DataSource* Tdmarquivos::Xml_EmitMesmoProdDivCodigoDet(const QString& cnpj, const QString& descricao) {
    return Consulta(OperacaoR(ErroDe("Xml_EmitMesmoProdDivCodigoDet")),
                    [&](QStringList& l) { LinhasItens(l, cnpj, "XPROD", descricao); });
}

ui::DataSource* Tdmarquivos::Xml_EmitDivProdsMesmoCodigo1() {
    return Consulta(OperacaoR(ErroDe("Xml_EmitDivProdsMesmoCodigo1")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("EMIT_CNPJ"), QStringLiteral("CPROD"), QStringLiteral("COUNT( XPROD ) AS QTECOD"),
                    QStringLiteral("SUM( QTE ) AS QTE")});
        l << QStringLiteral("FROM (");
        Selecao(l, {QStringLiteral("B.EMIT_CNPJ"), QStringLiteral("A.CPROD"), QStringLiteral("A.XPROD"),
                    QStringLiteral("COUNT(*) AS QTE")});
        BaseItens(l);
        l << QStringLiteral("GROUP BY B.EMIT_CNPJ, A.CPROD, A.XPROD");
        l << QStringLiteral(") X");
        l << QStringLiteral("GROUP BY EMIT_CNPJ, CPROD");
        l << QStringLiteral("HAVING COUNT( XPROD ) > 1");
        l << QStringLiteral("ORDER BY EMIT_CNPJ, CPROD");
    });
}

ui::DataSource* Tdmarquivos::Xml_EmitDivProdsMesmoCodigo2() {
    return Consulta(OperacaoR(ErroDe("Xml_EmitDivProdsMesmoCodigo2")),
                    [](QStringList& l) { GruposCodigoDescricao(l, nullptr, nullptr); });
}

ui::DataSource* Tdmarquivos::Xml_EmitDivProdsMesmoCodigo3(const QString& cnpj, const QString& codigo) {
    return Consulta(OperacaoR(ErroDe("Xml_EmitDivProdsMesmoCodigo3")),
                    [&](QStringList& l) { GruposCodigoDescricao(l, &cnpj, &codigo); });
}

ui::DataSource* Tdmarquivos::Xml_EmitDivProdsMesmoCodigoDet(const QString& cnpj, const QString& codigo) {
    return Consulta(OperacaoR(ErroDe("Xml_EmitDivProdsMesmoCodigoDet")),
                    [&](QStringList& l) { LinhasItens(l, cnpj, "CPROD", codigo); });
}

// ============================================ supplier products of the notes

namespace {

// The supplier products: the item base grouped by the emitter (the column
// or expression parte, named CNPJ) and the item code, with the items counted
// and the greatest description, unit, NCM and GTIN.
void ProdutosFornecedores(QStringList& l, const QString& parte = QStringLiteral("B.EMIT_CNPJ")) {
    Selecao(l, {parte + QStringLiteral(" AS CNPJ"), QStringLiteral("A.CPROD"), QStringLiteral("COUNT(*) AS QTE"),
                QStringLiteral("MAX( A.XPROD ) AS XPROD"), QStringLiteral("MAX( A.UCOM ) AS UCOM"),
                QStringLiteral("MAX( A.NCM ) AS NCM"), QStringLiteral("MAX( A.CEAN ) AS CEAN")});
    BaseItens(l);
    l << QStringLiteral("GROUP BY ") + parte + QStringLiteral(", A.CPROD");
}

}  // namespace

ui::DataSource* Tdmarquivos::Xml_ProdsSemVinculo(bool somenteSemVinculo) {
    return Consulta(consulta::OperacaoM(QStringLiteral("erro modulo Tdmarquivos::Xml_ProdsSemVinculo\n\n")),
                    [somenteSemVinculo](QStringList& l) {
                        Selecao(l, {QStringLiteral("A1.CNPJ"), QStringLiteral("A1.CPROD"), QStringLiteral("A1.QTE"),
                                    QStringLiteral("B1.CNPJ AS VIN_CNPJ"),
                                    QStringLiteral("B1.CNPJ_CODPROD AS VIN_CODPROD"), QStringLiteral("A1.XPROD"),
                                    QStringLiteral("A1.UCOM"), QStringLiteral("A1.NCM"), QStringLiteral("A1.CEAN")});
                        l << QStringLiteral("FROM (");
                        // An emitter known by its CPF is linked by it, as the
                        // entry transfer links it.
                        ProdutosFornecedores(l, QStringLiteral("CASE WHEN TRIM( COALESCE( B.EMIT_CNPJ, '' ) ) = '' "
                                                               "THEN B.EMIT_CPF ELSE B.EMIT_CNPJ END"));
                        l << QStringLiteral(") A1");
                        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_12_VINC_PROD + QStringLiteral(" B1");
                        l << QStringLiteral("    ON ( B1.CNPJ = ") + NumeroTextoSeguro(QStringLiteral("A1.CNPJ")) +
                                 QStringLiteral(" AND B1.CNPJ_CODPROD = A1.CPROD )");
                        if (somenteSemVinculo) l << QStringLiteral("WHERE B1.CNPJ IS NULL OR B1.CNPJ_CODPROD IS NULL");
                    });
}

ui::DataSource* Tdmarquivos::Xml_ProdsAgrupEmitCodigo(bool somenteSemVinculo) {
    return Consulta(consulta::OperacaoModulo(QStringLiteral("erro modulo Tdmarquivos::Xml_ProdsAgrupEmitCodigo\n")),
                    [somenteSemVinculo](QStringList& l) {
                        Selecao(l, consulta::Colunas("", "CNPJ CPROD QTE XPROD UCOM NCM CEAN"));
                        l << QStringLiteral("FROM (");
                        ProdutosFornecedores(l);
                        l << QStringLiteral(") A1");
                        // The workbench's check box "somente os que não
                        // estão": only the products no link stands for.
                        if (somenteSemVinculo) {
                            l << QStringLiteral("WHERE NOT EXISTS ( SELECT 1 FROM ") + AUD_12_VINC_PROD +
                                     QStringLiteral(" B1");
                            l << QStringLiteral("    WHERE B1.CNPJ = ") + NumeroTextoSeguro(QStringLiteral("A1.CNPJ")) +
                                     QStringLiteral(" AND B1.CNPJ_CODPROD = A1.CPROD )");
                        }
                    });
}
