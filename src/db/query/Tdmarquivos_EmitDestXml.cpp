// The audit's register of emitters and recipients (AUD_04_EMIT_DESTIN) and
// the parties of the imported NF-e notes that it does not hold yet.
//
// The register keeps a CNPJ as a number, the notes as a text: they meet only
// through NumeroTextoSeguro, so leading zeros do not matter, and a party
// without a CNPJ (known by its CPF, or from abroad) never fails the
// statement: all such parties form one row with an empty CNPJ_XML.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/xmlstore/VarDbImpXML2.h"

using consulta::ErroConsulta;
using consulta::ErroDe;
using consulta::NumeroTextoSeguro;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// The fifteen columns of a party in the notes, named as the list names them.
const char* const kColunasParte[] = {"IE",   "NOME", "FANT", "LGR", "NRO",   "CPL",   "BAIRRO", "CMUN",
                                     "XMUN", "UF",   "CEP",  "CPAIS", "XPAIS", "FONE"};

// One side of the notes' parties: grouped by its CNPJ (a blank one as no
// CNPJ at all), the greatest value of each column; an empty column name is
// a column the side lacks.
void Lado(QStringList& l, const char* cnpj, std::initializer_list<const char*> colunas) {
    const QString chave = QStringLiteral("NULLIF( TRIM( ") + QLatin1String(cnpj) + QStringLiteral(" ), '' )");
    QStringList itens{chave + QStringLiteral(" AS CNPJ")};
    int i = 0;
    for (const char* c : colunas) {
        const QString nome = QLatin1String(kColunasParte[i++]);
        itens << (*c ? QStringLiteral("MAX( ") + QLatin1String(c) + QStringLiteral(" )") : QStringLiteral("NULL")) +
                     QStringLiteral(" AS ") + nome;
    }
    Selecao(l, itens);
    l << QStringLiteral("FROM ") + QLatin1String(TabXml::VIEW_TABNOTAS);
    l << QStringLiteral("GROUP BY ") + chave;
}

}  // namespace

ui::DataSource* Tdmarquivos::AuditCsCadContrib(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("AuditCsCadContrib")), [](QStringList& l) {
        Selecao(l, consulta::Colunas("", "CODIGO INSCRICAO CNPJ NOME FANTASIA SITUACAO PORTE TIPO_SOCIETARIO "
                                         "REGIME_TRIBUTARIO ATIVIDADE_ECONOMICA DATA_CADASTRO END_LOGRAD_TIPO "
                                         "END_LOGRAD_NOME END_NUMERO END_BAIRRO END_COMPLEM END_CEP END_MUNICIPIO "
                                         "END_UF NUMERO_NIRE CONTADOR_CRC_NUM CONTADOR_CRC_UF FONE_DDD FONE_NUMERO "
                                         "EMAIL ATIVID_CATEGORIA ATIVID_DESCRICAO REG_TRIB_DESCRIC REG_TRIB_XXX "
                                         "REG_TRIB_DATA END_PAIS ID_ESTRANGEIRO"));
        l << QStringLiteral("FROM ") + AUD_04_EMIT_DESTIN;
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::XmlAbreEmitRemetAgrup(const QString&) {
    return Consulta(OperacaoR(ErroDe("XmlAbreEmitRemetAgrup")), [](QStringList& l) {
        QStringList saida{QStringLiteral("A1.CNPJ AS CNPJ_XML"), QStringLiteral("B1.CNPJ AS CNPJ_AUDIT")};
        QStringList maximos{QStringLiteral("CNPJ")};
        for (const char* c : kColunasParte) {
            saida << QStringLiteral("A1.") + QLatin1String(c);
            maximos << QStringLiteral("MAX( %1 ) AS %1").arg(QLatin1String(c));
        }
        Selecao(l, saida);
        l << QStringLiteral("FROM (");
        Selecao(l, maximos);
        l << QStringLiteral("FROM (");
        Lado(l, "EMIT_CNPJ",
             {"EMIT_IE", "EMIT_XNOME", "EMIT_XFANT", "ENDEREMIT_XLGR", "ENDEREMIT_NRO", "ENDEREMIT_XCPL",
              "ENDEREMIT_XBAIRRO", "ENDEREMIT_CMUN", "ENDEREMIT_XMUN", "ENDEREMIT_UF", "ENDEREMIT_CEP",
              "ENDEREMIT_CPAIS", "ENDEREMIT_XPAIS", "ENDEREMIT_FONE"});
        l << QStringLiteral("UNION ALL");
        Lado(l, "DEST_CNPJ",
             {"DEST_IE", "DEST_XNOME", "", "ENDERDEST_XLGR", "ENDERDEST_NRO", "ENDERDEST_XCPL", "ENDERDEST_XBAIRRO",
              "ENDERDEST_CMUN", "ENDERDEST_XMUN", "ENDERDEST_UF", "ENDERDEST_CEP", "ENDERDEST_CPAIS",
              "ENDERDEST_XPAIS", "ENDERDEST_FONE"});
        l << QStringLiteral(") P");
        l << QStringLiteral("GROUP BY CNPJ");
        l << QStringLiteral(") A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B1");
        l << QStringLiteral("    ON ( B1.CNPJ = ") + NumeroTextoSeguro(QStringLiteral("A1.CNPJ")) + QStringLiteral(" )");
        l << QStringLiteral("WHERE B1.CNPJ IS NULL");
    });
}

namespace {

// The register rows of a party: `numero` its CNPJ (or CPF) as a literal or a
// parameter. A party registered by its CPF has no CNPJ: its CPF is its key.
void EmitenteCadastrado(QStringList& l, const QString& numero) {
    l << QStringLiteral("SELECT CODIGO") << QStringLiteral("FROM ") + AUD_04_EMIT_DESTIN;
    l << QStringLiteral("WHERE CNPJ = ") + numero + QStringLiteral(" OR CODIGO = ") + numero;
}

}  // namespace

bool Tdmarquivos::Aud_EmitenteCadastrado(const QString& cnpj) {
    return Existe(OperacaoR(ErroDe("Aud_EmitenteCadastrado")),
                  [&](QStringList& l) { EmitenteCadastrado(l, consulta::DigitosSql(cnpj)); });
}

std::unique_ptr<fb::Query> Tdmarquivos::PreparaEmitenteCadastrado() {
    const QString prefixo = ErroDe("Aud_EmitenteCadastrado");
    if (!db() || !tr()) throw ErroConsulta(prefixo + QStringLiteral("banco de dados da auditoria não atribuído"));
    auto q = std::make_unique<fb::Query>(*db(), tr());
    q->setUniDirectional(true);
    try {
        EmitenteCadastrado(q->SQL(), QStringLiteral(":NUMERO"));
        q->Prepare();
    } catch (const std::exception& e) {
        throw ErroConsulta(prefixo + consulta::TextoDoErro(e));
    }
    return q;
}
