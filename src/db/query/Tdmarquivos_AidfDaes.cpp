// Small registers around the cash audit: the contributor's AIDFs and the
// documents they authorize, the history of wholesale-to-retail conversions,
// the products of a list of codes with their group names, and the DAEs
// summed per year and revenue code.
//
// Values enter the statements as bound parameters; a list of product codes
// enters through the shared key-list routine once every code was checked.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <QRegularExpression>

using consulta::ErroConsulta;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Parametros;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// The codes of a list "12, 15": digits only between the commas, blanks
// around them ignored. An empty list, an empty code or any other character
// is refused.
QStringList CodigosDaLista(const QString& lista) {
    if (lista.trimmed().isEmpty()) throw ErroConsulta(QStringLiteral("nenhum código de produto informado"));
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    QStringList codigos;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QString c = parte.trimmed();
        if (!digitos.match(c).hasMatch())
            throw ErroConsulta(QStringLiteral("lista de códigos de produto inválida: ") + lista);
        codigos << c;
    }
    return codigos;
}

}  // namespace

ui::DataSource* Tdmarquivos::AudAidfsCadContrib(const QString& inscricao, const QString& /*ordem*/) {
    Parametros p;
    return Consulta(OperacaoR(consulta::ErroDe("AudAidfsCadContrib")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AUD080_AIDF_CAD;
        if (!inscricao.isEmpty())
            l << QStringLiteral("WHERE INSCRICAO = ") + p.Inteiro(QStringLiteral("INSCRICAO"), inscricao);
    }, p.Vinculo(), QString(), QString());
}

ui::DataSource* Tdmarquivos::AudAidfsDocs(const QString& numeroAidf, const QString& /*ordem*/) {
    Parametros p;
    // Its failures carry the register's prefix, as the program always wrote them.
    return Consulta(OperacaoR(consulta::ErroDe("AudAidfsCadContrib")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AUD081_AIDF_DOC;
        if (!numeroAidf.isEmpty())
            l << QStringLiteral("WHERE NUM_AIDF = ") + p.Texto(QStringLiteral("NUM_AIDF"), numeroAidf);
    }, p.Vinculo(), QString(), QString());
}

bool Tdmarquivos::AidfCadJaExiste(const QString& numeroAidf) {
    Parametros p;
    bool existe = false;
    Leitura(OperacaoR(consulta::ErroDe("AidfCadJaExiste")), [&](QStringList& l) {
        if (numeroAidf.isEmpty()) throw ErroConsulta(QStringLiteral("Variável CodAidf não pode estar vazia"));
        l << QStringLiteral("SELECT * FROM ") + AUD080_AIDF_CAD;
        l << QStringLiteral("WHERE NUMERO_AIDF = ") + p.Texto(QStringLiteral("NUMERO_AIDF"), numeroAidf);
    }, p.Vinculo(), [&existe](fb::Query& q) { existe = !q.Eof(); });
    return existe;
}

ui::DataSource* Tdmarquivos::AudHistoricoConvUnidProds(const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudHistoricoConvUnidProds: ")),
                    [](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + AUD086_PROD_CONV_UNID; }, ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::AbreFiltraProdutos(const QString& codigos, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::AbreFiltraProdutos: ")), [&](QStringList& l) {
        const QStringList lista = CodigosDaLista(codigos);
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.DESCRICAO"), QStringLiteral("A.UNIDADE"),
                    QStringLiteral("A.TX_CONV_UNID"), QStringLiteral("A.COD_CATEGORIA"), QStringLiteral("A.RED_BC"),
                    QStringLiteral("A.ALIQUOTA"), QStringLiteral("A.NCM"), QStringLiteral("A.COD_SUBGRUPO"),
                    QStringLiteral("A.COD_MVA"), QStringLiteral("A.ESTOQUE"), QStringLiteral("B.DESCRICAO AS SUB_SUB_GRUPO"),
                    QStringLiteral("C.DESCRICAO AS SUB_GRUPO"), QStringLiteral("D.DESCRICAO AS GRUPO"),
                    QStringLiteral("A.CONTROLE")});
        l << QStringLiteral("FROM ") + AUD_11_CADPROD + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_112PROD_SUBSUBGR + QStringLiteral(" B ON B.CODIGO = A.COD_SUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_111PROD_SUBGR + QStringLiteral(" C ON C.CODIGO = B.CODSUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_110PROD_GR + QStringLiteral(" D ON D.CODIGO = C.CODGRUPO");
        l << QStringLiteral("WHERE ") + consulta::CondicaoIn(QStringLiteral("A.CODIGO"), lista);
    }, ordem, QStringLiteral("ORDER BY A.DESCRICAO"));
}

ui::DataSource* Tdmarquivos::DaesEmpAgrupaAno(const QString& anoIni, const QString& anoFim, const QString& ordem) {
    Parametros p;
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::DaesEmpAgrupaAno: \n")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("ANO"), QStringLiteral("CODRECEITA"), QStringLiteral("MAX(DESCRICAO) AS DESCRICAO"),
                    QStringLiteral("SUM(VALOR_PRINC) AS VALOR_PRINC"), QStringLiteral("SUM(JUROS) AS JUROS"),
                    QStringLiteral("SUM(ACRESC) AS ACRESC"), QStringLiteral("SUM(MULTA) AS MULTA"),
                    QStringLiteral("SUM(TOTAL) AS TOTAL"), QStringLiteral("COUNT(*) AS QTE")});
        l << QStringLiteral("FROM (");
        // Every code is a row of its own, written whole; a code of fewer
        // than four digits is shown zero-filled to four.
        Selecao(l, {QStringLiteral("CAST(SUBSTRING(A.COMPETENCIA FROM 1 FOR 4) AS VARCHAR(4)) AS ANO"),
                    QStringLiteral("CASE WHEN CHAR_LENGTH(CAST(A.CODRECEITA AS VARCHAR(11))) < 4 "
                                   "THEN LPAD(CAST(A.CODRECEITA AS VARCHAR(11)), 4, '0') "
                                   "ELSE CAST(A.CODRECEITA AS VARCHAR(11)) END AS CODRECEITA"),
                    QStringLiteral("B.DESCRICAO"), QStringLiteral("A.VALOR_PRINC"), QStringLiteral("A.JUROS"),
                    QStringLiteral("A.ACRESC"), QStringLiteral("A.MULTA"), QStringLiteral("A.TOTAL")});
        l << QStringLiteral("FROM ") + AUD000_DAE + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" B ON B.CODIGO = A.CODRECEITA");
        l << QStringLiteral(") X");
        // The years compare as texts with ANO, whatever their length.
        auto ano = [&p](const char* nome, const QString& valor) {
            return QStringLiteral("CAST(%1 AS VARCHAR(50))").arg(p.Texto(QLatin1String(nome), valor));
        };
        if (!anoIni.isEmpty() && !anoFim.isEmpty())
            l << QStringLiteral("WHERE X.ANO BETWEEN %1 AND %2").arg(ano("ANOINI", anoIni), ano("ANOFIM", anoFim));
        else if (!anoIni.isEmpty())
            l << QStringLiteral("WHERE X.ANO >= ") + ano("ANOINI", anoIni);
        else if (!anoFim.isEmpty())
            l << QStringLiteral("WHERE X.ANO <= ") + ano("ANOFIM", anoFim);
        l << QStringLiteral("GROUP BY ANO, CODRECEITA");
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY ANO, CODRECEITA"));
}
