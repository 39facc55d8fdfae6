// The per-item anticipation procedures as the windows list them: the items of
// a year and month with every value of their calculation, the calculation of
// one item (its memory), and the yearly anticipation due set against the
// principal paid by DAE.

#include "records/Geralbrevanton.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"

using consulta::DigitosSql;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

consulta::Operacao FalhaDe(const char* operacao, bool espaco = true) {
    return OperacaoM(S("ERRO Tdmarquivos::") + S(operacao) + (espaco ? S("\n ") : S("\n")));
}

// "WHERE" with the month condition (a month of 1 to 12; an empty text or
// another number gives none) and the year condition on the date column, as
// one line; nothing without either. A month or year that is not a number is
// refused.
QString CondicaoPeriodo(const QString& coluna, const QString& ano, const QString& mes) {
    QStringList c;
    if (!mes.trimmed().isEmpty()) {
        const QString m = InteiroSql(mes);
        const int n = m.toInt();
        if (n >= 1 && n <= 12) c << S("EXTRACT( MONTH FROM ") + coluna + S(" ) = ") + m;
    }
    if (!ano.trimmed().isEmpty()) c << S("EXTRACT( YEAR FROM ") + coluna + S(" ) = ") + DigitosSql(ano);
    return c.isEmpty() ? QString() : S("WHERE ") + c.join(S(" AND "));
}

void Periodo(QStringList& l, const QString& coluna, const QString& ano, const QString& mes) {
    const QString c = CondicaoPeriodo(coluna, ano, mes);
    if (!c.isEmpty()) l << c;
}

QString Estab() { return InteiroSql(servico.Estab.CODIGO); }

QString Chamada(const QString& procedure, const QStringList& argumentos) {
    return S("FROM ") + procedure + S("( ") + argumentos.join(S(", ")) + S(" )");
}

// The start date of the emission-date base, as the procedure by confirmed
// year takes it: a date bound to the statement, NULL while the setting holds
// none.
QString DataInicioBase(consulta::Parametros& p) {
    QDate d;
    if (text::TryStrToDate(DataInicioAPEmissao.trimmed(), d) && d.isValid()) return p.Data(S("DATAINIBASE"), d);
    return p.Nulo(S("DATAINIBASE"));
}

const QStringList& ColunasTotal() {
    static const QStringList c = {
        S("V_CODIGONOTA"), S("V_CODIGO"), S("V_DATAEMISSAO"), S("V_DATAENT_CONFIRM"), S("V_DATABASE_ANTEC"),
        S("V_CODPRODSERV"), S("V_DESCRICAO"), S("V_UNIDADE"), S("V_QUANTIDADE"), S("C_TOTAL_PROD"),
        S("C_MVA_ADOTADA"), S("C_TOT_COM_MVA"), S("C_RED_BC_ADOTADA"), S("C_BC_REDUZIDA"), S("C_BC_PAUTA"),
        S("C_BCSUBST_ADOT"), S("C_ALIQ_INTERNA"), S("C_ANT_DEBITO"), S("C_CRED_ADOTAD0"), S("C_ANT_DEVIDA"),
        S("V_ANT_PRED_VLRDEV"), S("C_ANT_RECOLHER"), S("V_NUMERO"), S("V_CFOP"), S("V_CST"), S("V_NCM"),
        S("C_TIPO_MVA"), S("V_FORNEC_NOME"), S("V_FORNEC_CNPJ"), S("V_END_UF"), S("FORNEC_CODPROD"),
        S("V_VALORPRODUTO"), S("V_VFRETE"), S("V_VSEG"), S("V_VDESC_ITEM"), S("V_VACRES_ITEM"), S("V_VOUTRO"),
        S("V_IPI"), S("V_MES"), S("V_ANO"), S("V_MMES"), S("V_AANO"), S("V_CODMVA_ITEM"), S("V_CODMVA_PRODTRIB"),
        S("V_MVA_CADMVA"), S("V_MVA_PRODTRIB"), S("V_CALC_COD_MVA"), S("V_RED_BC"), S("V_MVA_ITEM"), S("C_BCSUBST"),
        S("C_VLRUNIT_SUBS"), S("V_VLRUNIT_PAUTA"), S("V_ALIQUOTA"), S("C_ICMS_DEVIDO"), S("CREDICMS_BC"),
        S("CREDICMS_PERC"), S("CREDICMS_VLR"), S("CREDICMS_TIPO"), S("ICMSST_REM_BC"), S("ICMSST_REM_VLR"),
        S("C_ICMS_APAGAR"), S("C_ICMS_APAGAR2"), S("V_COD_MVA"), S("V_VALORUNITPROD"), S("V_DATAENTRADA"),
        S("V_COD_ITINERARIO"), S("V_QTE_HORAS"), S("C_QTE_DIAS"), S("V_MODELO"), S("V_SERIE"), S("V_BCICMS"),
        S("V_ALIQUOTAICMS"), S("V_ICMS"), S("V_FORNEC_INSCRICAO"), S("V_CHAVE_NFE"),
    };
    return c;
}

// The lines of a calculation memory, in the order the memory page shows them.
QStringList ColunasMemoria(bool parcialForma1) {
    QStringList c = {S("V_NAO_ANTECIPAR"), S("V_VALORPRODUTO"), S("V_VFRETE"), S("V_VSEG"), S("V_VDESC_ITEM"),
                     S("V_VACRES_ITEM"), S("V_VOUTRO"), S("V_IPI"), S("C_TOTAL_PROD"), S("C_MVA_ADOTADA"),
                     S("C_TIPO_MVA"), S("C_TOT_COM_MVA"), S("C_RED_BC_ADOTADA"), S("C_BC_REDUZIDA"), S("C_BC_PAUTA"),
                     S("C_BCSUBST_ADOT"), S("C_ALIQ_INTERNA")};
    if (parcialForma1) c << S("CREDICMS_PERC") << S("C_ALIQ_INTERNA - CREDICMS_PERC DIFERENCA_ALIQ");
    c << S("C_ANT_DEBITO");
    if (!parcialForma1) c << S("C_CRED_ADOTAD0");
    c << S("C_ANT_DEVIDA") << S("V_ANT_PRED_VLRDEV") << S("C_ANT_RECOLHER") << S("V_CODIGO") << S("V_CODIGONOTA")
      << S("V_DATAENT_CONFIRM") << S("V_CODPRODSERV") << S("V_DESCRICAO") << S("V_UNIDADE") << S("V_QUANTIDADE")
      << S("V_VALORUNITPROD");
    return c;
}

ui::DataSource* CsAntParcialPorAno(Tdmarquivos& dm, const char* operacao, const char* forma, const QString& ano,
                                  const QString& mes, const QString& ordem) {
    auto p = std::make_shared<consulta::Parametros>();
    return dm.Consulta(FalhaDe(operacao), [&, p](QStringList& l) {
        // The year is also the procedure's own selection.
        const QString a = DigitosSql(consulta::Exigido(ano, "ano"));
        l << S("SELECT *") << Chamada(CmdSqlAntecParcial2.Nome, {Estab(), a, S(forma), DataInicioBase(*p)});
        Periodo(l, S("C_DATABASE_ANTP"), ano, mes);
    }, [p](fb::Query& q) { p->Vincula(q); }, ordem, S("ORDER BY C_DATABASE_ANTP"));
}

}  // namespace

// ------------------------------------------------------------- item lists

ui::DataSource* Tdmarquivos::AuditCsAntecipTribParcial_1(const QString& ano, const QString& mes, const QString& ordem) {
    return Consulta(FalhaDe("AuditCsAntecipTribParcial_1"), [&](QStringList& l) {
        l << S("SELECT *") << Chamada(CmdSqlAntecParcial.Nome, {Estab(), S("1"), S("1")});
        Periodo(l, S("C_DATABASE_ANTP"), ano, mes);
    }, ordem, S("ORDER BY C_DATABASE_ANTP"));
}

ui::DataSource* Tdmarquivos::AuditCsAntecipTribParcial_2(const QString& ano, const QString& mes, const QString& ordem) {
    return Consulta(FalhaDe("AuditCsAntecipTribParcial_2"), [&](QStringList& l) {
        l << S("SELECT *") << Chamada(CmdSqlAntecParcial.Nome, {Estab(), S("1"), S("2")});
        Periodo(l, S("C_DATABASE_ANTP"), ano, mes);
    }, ordem, S("ORDER BY C_DATABASE_ANTP"));
}

ui::DataSource* Tdmarquivos::CsAntParcial_1_2(const QString& ano, const QString& mes, const QString& ordem) {
    return CsAntParcialPorAno(*this, "CsAntParcial_1_2", "1", ano, mes, ordem);
}

ui::DataSource* Tdmarquivos::CsAntParcial_2_2(const QString& ano, const QString& mes, const QString& ordem) {
    return CsAntParcialPorAno(*this, "CsAntParcial_2_2", "2", ano, mes, ordem);
}

ui::DataSource* Tdmarquivos::AuditCsAntecipTribTotal(const QString& ano, const QString& mes, const QString& ordem) {
    consulta::Operacao op = FalhaDe("AuditCsAntecipTribTotal", false);
    op.salva = {S("AntTotCalcPorItem.txt"), consulta::Pasta::TextosSql, false};
    return Consulta(op, [&](QStringList& l) {
        Selecao(l, ColunasTotal());
        l << Chamada(S("CAL_ANTEC_TOTAL"), {Estab(), S("1")});
        Periodo(l, S("V_DATABASE_ANTEC"), ano, mes);
    }, ordem, S("ORDER BY V_DATABASE_ANTEC, V_CODIGONOTA"));
}

ui::DataSource* Tdmarquivos::AuditCsAntecipTribTotal_2(const QString& ano, const QString& mes, const QString& ordem) {
    return Consulta(FalhaDe("AuditCsAntecipTribTotal_2", false), [&](QStringList& l) {
        l << S("SELECT *") << Chamada(S("CAL_ANTEC_TOTAL"), {Estab(), S("1")});
        Periodo(l, S("V_DATAEMISSAO"), ano, mes);
    }, ordem, S("ORDER BY V_DATAEMISSAO, V_CODIGONOTA"));
}

// ------------------------------------------------------------- memories

ui::DataSource* Tdmarquivos::MemoriaCalculoAntecTotal(const QString& item, const QString& ano) {
    return Consulta(FalhaDe("MemoriaCalculoAntecTotal"), [&](QStringList& l) {
        // The year only comes back in the row; an item without a confirmed
        // entry date has none, and the call still needs a number.
        const QString a = ano.trimmed().isEmpty() ? S("1") : DigitosSql(ano);
        Selecao(l, ColunasMemoria(false));
        l << Chamada(CmdSqlAntecTotal.Nome, {Estab(), a});
        l << S("WHERE V_CODIGO = ") + DigitosSql(item);
    });
}

ui::DataSource* Tdmarquivos::MemoriaCalculoAntecParcial_1(const QString& item, const QString&) {
    return Consulta(FalhaDe("MemoriaCalculoAntecParcial_1"), [&](QStringList& l) {
        // The adopted credit rate last: the rate the debit was taken at.
        Selecao(l, QStringList{S("R_FORMA_CALC")} + ColunasMemoria(true) + QStringList{S("C_ALIQCRED_ADOTAD0")});
        l << Chamada(CmdSqlAntecParcial.Nome, {Estab(), S("1"), S("1")});
        l << S("WHERE V_CODIGO = ") + DigitosSql(item);
    });
}

ui::DataSource* Tdmarquivos::MemoriaCalculoAntecParcial_2(const QString& item, const QString&) {
    return Consulta(FalhaDe("MemoriaCalculoAntecParcial_2"), [&](QStringList& l) {
        Selecao(l, QStringList{S("R_FORMA_CALC")} + ColunasMemoria(false));
        l << Chamada(CmdSqlAntecParcial.Nome, {Estab(), S("1"), S("2")});
        l << S("WHERE V_CODIGO = ") + DigitosSql(item);
    });
}
