/*
 * Builds the SQL text that lists, checks and deletes imported service-order batches, and opens the
 * three lists on the audit query module. The Monta functions append lines to a QStringList; the
 * Auditoria functions wrap them in callbacks for ModuloConsulta::Consulta, next to an error
 * context and two ordering texts. A batch number is joined into the text as it stands, so it must
 * already be a digits literal when it reaches a builder. The delete commands are only returned as
 * text: running them, in their order, is left to the caller.
 */
#include "db/query/OsImportacoesSql.h"

#include "records/Geralbrevanton.h"
#include "common/ModuloConsulta.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

using namespace Geralbrevanton;
using aplformas::Junta;
using aplformas::Tabela;

namespace consulta {

void MontaOsCadImportacoes(QStringList& l) { l << QStringLiteral("SELECT * ") + Tabela(OS_CADIMPORTA); }

void MontaCsOsDaImportacao(QStringList& l, const QString& lote, int seletor) {
    QStringList itens{QStringLiteral("A.NUMERO"), QStringLiteral("A.DATA"), QStringLiteral("A.PERIODO_INI"),
                      QStringLiteral("A.PERIODO_FIM"), QStringLiteral("A.CAMPO1")};
    // CAMPO2 is asked for only when the first order table is read, so this test and the table
    // choice below must follow the same seletor.
    if (seletor != 0) itens << QStringLiteral("A.CAMPO2");
    itens << QStringList{QStringLiteral("A.CODIGOIMP"),   QStringLiteral("B.DESCRICAO"),
                         QStringLiteral("B.DATA DATAIMP"), QStringLiteral("B.HORA HORAIMP"),
                         QStringLiteral("B.OBS"),         QStringLiteral("B.ARQ_VERSAO1"),
                         QStringLiteral("B.ARQ_VERSAO2"), QStringLiteral("B.ARQ_DATAHORA"),
                         QStringLiteral("B.ARQ_QTE")};
    Selecao(l, itens);
    l << Tabela(seletor != 0 ? OS_ORDEM_DE_SERVICO_1 : OS_ORDEM_DE_SERVICO_2, "A");
    l << Junta(OS_CADIMPORTA, "B") << QStringLiteral("    ON ( B.CODIGO = A.CODIGOIMP )");
    l << QStringLiteral("WHERE A.CODIGOIMP = ") + lote;
}

// The inner query reduces OS_CONTRIB_OS to one row per INSCRICAO and OS with its count, over all
// batches together. The outer query then adds the taxpayer columns from B.
void MontaOsContribOsDuplicidade(QStringList& l, bool soRepetidos) {
    QStringList itens{QStringLiteral("A.INSCRICAO"), QStringLiteral("A.OS"), QStringLiteral("A.QTE")};
    static const char* const colunas[] = {
        "NOME",      "CNPJ",    "INSCRICAO", "NUMERO_OS", "END_LOGRAD_TIPO", "END_LOGRAD_NOME",
        "END_NUMERO", "END_BAIRRO", "END_CEP", "END_CODIGO", "END_UF",        "DDD",
        "FONES",     "CAMPO1",  "CAMPO2",    "CAMPO3",    "CAMPO4",          "NOME_FANTASIA",
        "CAMPO5",    "CAMPO6",  "EMAIL",     "ATIVIDADE_DESCR", "FAX_DDD",   "FAX_NUMERO",
        "END_COMPLEM", "CAMPO7", "CODIGOIMP"};
    for (const char* c : colunas) itens << QStringLiteral("B.") + QLatin1String(c);
    Selecao(l, itens);
    l << QStringLiteral("FROM (") << QStringLiteral("SELECT ") << QStringLiteral("INSCRICAO,") << QStringLiteral("OS,")
      << QStringLiteral("count(*) QTE") << QStringLiteral("FROM ") + OS_CONTRIB_OS << QStringLiteral("group by INSCRICAO,OS")
      << QStringLiteral(") A");
    // The batch takes no part in the join: a pair that has rows from two batches in
    // OS_CONTRIB_INSCRITO_2 comes out twice, both times with the same QTE.
    l << Junta(OS_CONTRIB_INSCRITO_2, "B")
      << QStringLiteral("    ON ( B.INSCRICAO = A.INSCRICAO AND B.NUMERO_OS = A.OS )");
    // QTE is a plain column of the grouped subquery A, so an outer WHERE can filter on it without
    // a HAVING clause.
    if (soRepetidos) l << QStringLiteral("WHERE A.QTE > 1");
}

QStringList ComandosExclusaoImportacaoOs(const QString& lote) {
    // OS_INFRACAO_03_ITEM is cleared although no import writes it; the
    // intimation tables hold no batch.
    static const char* const tabelas[] = {
        "OS_TIPO_ACAO_FISCAL",     "OS_ORDEM_DE_SERVICO_1",   "OS_ORDEM_DE_SERVICO_2",  "OS_FERIADOS",
        "OS_SUGESTAO_FISCAL",      "OS_SERVIDOR_1",           "OS_SEGMENTO_ECONOMICO",  "OS_ATIVIDADE_ECONOMICA",
        "OS_CONDICAO_CONTRIB",     "OS_CONTRIB_INSCRITO_1",   "OS_CONTRIB_INSCRITO_2",  "OS_INFRACAO_01_GRUPO",
        "OS_INFRACAO_02_SUBGRUPO", "OS_INFRACAO_03_ITEM",     "OS_ROTEIRO_GRUPO_AUD",   "OS_ROTEIRO_ITEM_AUD",
        "OS_GRUPO_CALCULO",        "OS_AUDITOR_1",            "OS_AUDITOR_2",           "OS_CONTRIB_OS",
        "OS_CONTRIB_OS_ROT_SUGERIDO", "OS_UNIDADE",           "OS_UNIDADESERVICO",      "OS_ACAOFISCAL_SUBTIPO",
        "OS_JUSTIFICA_ROTEIRO",    "OS_UF",                   "OS_MUNICIPIOS",          "OS_BAIRROS",
        "OS_LOCALIZACAO_GRUPOS",   "OS_LOCALIZACAO_ITENS",    "OS_ROTEIRO_CARGOS"};
    QStringList r;
    // Each table named in the array must have a CODIGOIMP column, as one pattern serves them all.
    for (const char* t : tabelas)
        r << QStringLiteral("DELETE FROM ") + QLatin1String(t) + QStringLiteral(" WHERE CODIGOIMP = ") + lote;
    // The batch's own row is keyed by CODIGO, not CODIGOIMP. Being last, it still lists the batch
    // if a run in this order stops halfway.
    r << QStringLiteral("DELETE FROM ") + OS_CADIMPORTA + QStringLiteral(" WHERE CODIGO = ") + lote;
    return r;
}

ui::DataSource* OsCadImportacoesAuditoria(ModuloConsulta& m, const QString& ordem) {
    return m.Consulta(OperacaoR(ErroDe("OsCadImportacoes")), [](QStringList& l) { MontaOsCadImportacoes(l); }, ordem,
                      QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* CsOsDaImportacaoAuditoria(ModuloConsulta& m, const QString& codImp, int seletor, const QString& ordem) {
    // The callback captures by reference, so it is valid only while this call runs. The batch code
    // passes through DigitosSql there, before the builder joins it to the WHERE clause.
    return m.Consulta(
        OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::CsOsDaImportacao: ")),
        [&](QStringList& l) { MontaCsOsDaImportacao(l, DigitosSql(codImp), seletor); }, ordem,
        QStringLiteral("ORDER BY NUMERO"));
}

ui::DataSource* OsContribOsDuplicidadeAuditoria(ModuloConsulta& m, bool soRepetidos, const QString& ordem) {
    return m.Consulta(
        OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::OsContribOsDuplicidade: ")),
        [&](QStringList& l) { MontaOsContribOsDuplicidade(l, soRepetidos); }, ordem, QStringLiteral("ORDER BY NOME"));
}

}  // namespace consulta
