// The debits already charged for the anticipation, per year and month:
// assessments and spontaneous denunciations, each kept in the audit's
// registers (statements under a revenue code, of the current inscrição) and
// in the anticipation screens (statements of a document of the current
// establishment). Four lists, one per kind of debit and anticipation, unite
// both sources.
//
// A register statement keeps its revenue code as text: it is compared with
// the revenue-code list through the text-to-number rule, so one lettered
// code cannot fail the whole list. An empty list stops before any SQL with
// the message that asks for it.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/ResumoAntecComum.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }

// One of the four lists.
struct ListaDebitos {
    const char* nome;
    bool parcial;
    bool denuncia;
    bool mesRegistroComZero;
    bool mesTelaComZero;
    const char* primeiraLinhaSemCodigos;  // first line of the message of an empty code list
};

QString Mes(const char* coluna, bool comZero) {
    return comZero ? QStringLiteral("LPAD( A.") + QLatin1String(coluna) + QStringLiteral(", 2, '0' ) PER_APU_MES")
                   : QStringLiteral("A.") + QLatin1String(coluna) + QStringLiteral(" PER_APU_MES");
}

// The revenue codes of the list's anticipation; an empty list asks for them.
QStringList Receitas(const ListaDebitos& m) {
    return consulta::ReceitasAntecExigidas(QLatin1String(m.primeiraLinhaSemCodigos), m.parcial);
}

void MontaLista(QStringList& l, const ListaDebitos& m, const QString& ano, const QString& mes) {
    const QStringList codigos = Receitas(m);
    const QString doc = m.denuncia ? QStringLiteral("CODIGO_DN_EXP") : QStringLiteral("CODIGO_AI_NF");
    const QString codEm = m.denuncia ? QStringLiteral("COD_EM_CAD_DE") : QStringLiteral("COD_EM_AI_NF");
    const QString numero = m.denuncia ? QStringLiteral("NUMERO_DN_EXP") : QStringLiteral("NUMERO_AI_NF");
    const QString data = m.denuncia ? QStringLiteral("DATA") : QStringLiteral("DATA_LAVRATURA");
    Selecao(l, {QStringLiteral("TIPO_ORIG"), QStringLiteral("CODIGO"), doc, QStringLiteral("PER_APU_ANO"),
                QStringLiteral("PER_APU_MES"), QStringLiteral("VLR_DEBITO"), QStringLiteral("COD_RECEITA"),
                QStringLiteral("DESCRICAO_RECEITA"), QStringLiteral("CONTROLE"), codEm, QStringLiteral("INSCRICAO"), numero,
                QStringLiteral("DESCRICAO"), data});
    l << QStringLiteral("FROM ") << QStringLiteral("(");

    // The statements of the registers, under a revenue code of the list, of
    // the current inscrição.
    Selecao(l, {QStringLiteral("1 TIPO_ORIG"), QStringLiteral("A.CODIGO"), QStringLiteral("A.") + doc,
                QStringLiteral("A.PER_APU_ANO"), Mes("PER_APU_MES", m.mesRegistroComZero), QStringLiteral("A.VLR_DEBITO"),
                QStringLiteral("A.COD_RECEITA"), QStringLiteral("C.DESCRICAO DESCRICAO_RECEITA"), QStringLiteral("A.CONTROLE"),
                QStringLiteral("B.CODIGO ") + codEm, QStringLiteral("B.INSCRICAO"), QStringLiteral("B.") + numero,
                QStringLiteral("B.DESCRICAO"), QStringLiteral("B.") + data});
    l << QStringLiteral("FROM ") + (m.denuncia ? AUD065_DN_EXP_DEMONS : AUD061_AI_NF_DEMONS) + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + (m.denuncia ? AUD064_DN_EXP : AUD060_AI_NF) + QStringLiteral(" B")
      << QStringLiteral("    ON ( B.CODIGO = A.") + doc + QStringLiteral(" )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" C")
      << QStringLiteral("    ON ( C.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("A.COD_RECEITA")) +
             QStringLiteral(" )");
    l << QStringLiteral("WHERE ") + consulta::CondicaoInTextoNumerico(QStringLiteral("A.COD_RECEITA"), codigos) +
             QStringLiteral(" AND B.INSCRICAO = ") + consulta::DigitosSql(servico.Estab.INSCRICAOESTADUAL);

    l << QString() << QStringLiteral("UNION ALL") << QString();

    // The statements of the anticipation screens, of the current establishment.
    const QString ligacao = m.denuncia ? QStringLiteral("CODIGO_DE") : QStringLiteral("CODIGO_AI_NF");
    Selecao(l, {QStringLiteral("2 TIPO_ORIG"), QStringLiteral("A.CODIGO"), QStringLiteral("A.") + ligacao + QLatin1Char(' ') + doc,
                QStringLiteral("A.ANO PER_APU_ANO"), Mes("MES", m.mesTelaComZero), QStringLiteral("A.VALOR VLR_DEBITO"),
                QStringLiteral("CAST( 0 AS VARCHAR(5) ) COD_RECEITA"), QStringLiteral("'' DESCRICAO_RECEITA"),
                QStringLiteral("A.CONTROLE"), QStringLiteral("B.CODIGO ") + codEm, QStringLiteral("B.CODESTAB INSCRICAO"),
                QStringLiteral("B.NUMERO ") + numero, QStringLiteral("B.DESCRICAO"), QStringLiteral("B.DATA ") + data});
    const QString& linhas = m.denuncia ? (m.parcial ? AUD126_DE_ANTPARC : AUD127_DE_ANTTOT)
                                       : (m.parcial ? AUD121_AI_NF_ANTPARC : AUD122_AI_NF_ANTTOT);
    l << QStringLiteral("FROM ") + linhas + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + (m.denuncia ? AUD125_DE : AUD120_AI_NF) + QStringLiteral(" B")
      << QStringLiteral("    ON ( B.CODIGO = A.") + ligacao + QStringLiteral(" )");
    l << QStringLiteral("WHERE B.CODESTAB = ") + InteiroSql(servico.Estab.CODIGO);
    l << QStringLiteral(")");

    QStringList filtro;
    if (!ano.isEmpty()) filtro << QStringLiteral("PER_APU_ANO = ") + InteiroSql(ano);
    if (!mes.isEmpty()) filtro << QStringLiteral("PER_APU_MES = ") + InteiroSql(mes);
    if (!filtro.isEmpty()) l << QStringLiteral("WHERE ") + filtro.join(QStringLiteral(" AND "));
    l << QString();
}

ui::DataSource* Lista(Tdmarquivos& dm, const ListaDebitos& m, const QString& ano, const QString& mes,
                      const QString& ordem) {
    Operacao op = OperacaoM(QStringLiteral("erro rotina Tdmarquivos::") + QLatin1String(m.nome) + QStringLiteral(": "));
    op.salva = {QLatin1String(m.nome) + QStringLiteral(".txt"), consulta::Pasta::TextosSql, true};
    return dm.Consulta(op, [&](QStringList& l) { MontaLista(l, m, ano, mes); }, ordem,
                       QStringLiteral("ORDER BY PER_APU_ANO, PER_APU_MES"));
}

}  // namespace

ui::DataSource* Tdmarquivos::CsATot_AutosNotifAnoMes(const QString& ano, const QString& mes, const QString& ordem) {
    return Lista(*this, {"CsATot_AutosNotifAnoMes", false, false, true, true, "ERRO ROTINA Tdmarquivos::CsATot_AutosNotifAnoMes:"},
                 ano, mes, ordem);
}

ui::DataSource* Tdmarquivos::CsATot_DenunExpAnoMes(const QString& ano, const QString& mes, const QString& ordem) {
    return Lista(*this, {"CsATot_DenunExpAnoMes", false, true, false, true, "ERRO ROTINA Tdmarquivos::CsATot_DenunExpAnoMes:"},
                 ano, mes, ordem);
}

ui::DataSource* Tdmarquivos::CsAParc_AutosNotifAnoMes(const QString& ano, const QString& mes, const QString& ordem) {
    return Lista(*this, {"CsAParc_AutosNotifAnoMes", true, false, false, false, "ERRO ROTINA Tdmarquivos::CsAParc_AutosNotifAnoMes:"},
                 ano, mes, ordem);
}

ui::DataSource* Tdmarquivos::CsAParc_DenunExpAnoMes(const QString& ano, const QString& mes, const QString& ordem) {
    return Lista(*this, {"CsAParc_DenunExpAnoMes", true, true, false, true, "ERRO ROTINA Tdmarquivos::DaesAntecTotalMes:"},
                 ano, mes, ordem);
}

ui::DataSource* Tdmarquivos::CsAParc_ExibeCalculos(const QString&, const QString&, const QString&) {
    ui::DataSource* ds = pool().PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    q->Close();
    q->SQL().clear();
    return ds;
}
