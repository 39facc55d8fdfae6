// The cash books of the audit query module: the rows and totals of the three
// cash models at every level the workbench shows, the balance brought into a
// year, the cash movement of a period and the cash registers.
//
// One statement shape per kind of view over the model's procedure; the
// members of the three models differ only in the procedure, its arguments
// (model 1 takes the establishment, year and starting balance, bound as
// values) and the MODELO column model 3 puts first.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "db/audit/ProcTextosCaixa.h"
#include "db/query/EstoqueSql.h"
#include "db/query/NotasDeixadas.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/NotasEntradaSql.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Catalog.h"
#include "records/TInfServico.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using consulta::ErroConsulta;
using consulta::OperacaoM;
using consulta::Parametros;
using consulta::Exigido;
using consulta::Selecao;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

consulta::Operacao Forma(const QString& nome) {
    return OperacaoM(QStringLiteral("ERRO Tdmarquivos::") + nome + QStringLiteral("\n "),
                     QStringLiteral("erro rotina Tdmarquivos::") + nome + QStringLiteral(": "));
}

// What model 1's procedure is called with: the starting balance as typed
// (read inside the statement's frame, so a wrong one is reported as its
// failure) or as an exact amount.
struct Entrada {
    QString estab, ano, saldoTexto;
    std::optional<fb::Decimal> saldo;
};

// The starting balance typed as text: empty for none, otherwise an amount
// with a decimal comma.
std::optional<fb::Decimal> SaldoDigitado(const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return Rotinasgerais::ValidaValorDigitado(QStringLiteral("SALDO ANTERIOR"), texto, 2);
}

// The days a view keeps of the movement: its first and its last, each
// when it has one; and whether it shows the rows' balances (a view of
// totals does not, and the rows before its days are then not read).
struct Dias {
    QDate ini, fim;
    bool saldos = true;
};

// "AUD_CAIXA_Mn" with its arguments: model 1's establishment, year and
// starting balance, and for every model the days the view keeps, so that
// the procedure sorts those rows alone.
QString Procedimento(Parametros& p, int modelo, const Entrada& e, const Dias& dias = {}) {
    const QString nome = QStringLiteral("AUD_CAIXA_M") + QString::number(modelo);
    const bool comDias = dias.ini.isValid() || dias.fim.isValid();
    if (modelo != 1 && !comDias) return nome;
    QString estab = QStringLiteral("0"), ano = QStringLiteral("0"), saldo = QStringLiteral("0");
    if (modelo == 1) {
        estab = e.estab.trimmed().isEmpty() ? p.Nulo(QStringLiteral("P_CODESTAB"))
                                            : p.Inteiro(QStringLiteral("P_CODESTAB"), e.estab);
        ano = e.ano.trimmed().isEmpty() ? p.Nulo(QStringLiteral("P_ANO")) : p.Inteiro(QStringLiteral("P_ANO"), e.ano);
        const std::optional<fb::Decimal> valor = e.saldo ? e.saldo : SaldoDigitado(e.saldoTexto);
        saldo = valor ? p.Decimal(QStringLiteral("P_SDOANT"), *valor) : p.Nulo(QStringLiteral("P_SDOANT"));
    }
    if (!comDias) return nome + QStringLiteral("(%1, %2, %3)").arg(estab, ano, saldo);
    auto dia = [&p](const char* nome, const QDate& d) {
        return d.isValid() ? p.Data(QLatin1String(nome), d) : p.Nulo(QLatin1String(nome));
    };
    return nome + QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                      .arg(estab, ano, saldo, dia("P_DATAINI", dias.ini), dia("P_DATAFIM", dias.fim),
                           dias.saldos ? QStringLiteral("1") : QStringLiteral("0"));
}

// The days of a year, of a month of it (both as the views' conditions read
// them), or of one day; none for what is no such period.
Dias DiasDoPeriodo(const QString& ano, const QString& mes = QString(), const QDate& dia = QDate()) {
    if (dia.isValid()) return {dia, dia};
    if (ano.trimmed().isEmpty()) return {};
    const int a = consulta::InteiroSql(ano).toInt();
    if (mes.trimmed().isEmpty()) return {QDate(a, 1, 1), QDate(a, 12, 31)};
    // A month that is none gives no valid day: the whole movement is read,
    // and the view's own condition finds no row.
    const QDate ini(a, consulta::InteiroSql(mes).toInt(), 1);
    return {ini, ini.addMonths(1).addDays(-1)};
}

const QStringList kTotais = {QStringLiteral("SUM(COALESCE(RECEBIMENTO, 0)) AS TOT_RECEB"),
                             QStringLiteral("SUM(COALESCE(PAGAMENTO, 0)) AS TOT_PAGAM"),
                             QStringLiteral("SUM(COALESCE(RECEBIMENTO, 0) - COALESCE(PAGAMENTO, 0)) AS SALDO")};

// Year and month conditions, each when given.
QStringList Periodo(Parametros& p, const QString& ano, const QString& mes) {
    QStringList c;
    if (!ano.trimmed().isEmpty()) c << QStringLiteral("ANO = ") + p.Inteiro(QStringLiteral("ANO"), ano);
    if (!mes.trimmed().isEmpty()) c << QStringLiteral("MES = ") + p.Inteiro(QStringLiteral("MES"), mes);
    return c;
}

void Onde(QStringList& l, const QStringList& condicoes) {
    if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

// The columns of the rows of a month or day; model 3 shows its MODELO first.
QStringList Linhas(bool modelo) {
    QStringList c{QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("DATA"), QStringLiteral("HIST"),
                  QStringLiteral("RECEBIMENTO"), QStringLiteral("PAGAMENTO"), QStringLiteral("SALDO"),
                  QStringLiteral("ORIG_LANC"), QStringLiteral("ORIG_REG")};
    if (modelo) c.prepend(QStringLiteral("MODELO"));
    return c;
}

enum class Vista { LinhasAno, TotAno, TotMes, TotDia, LinhasMes, LinhasDia };

struct Pedido {
    Vista vista;
    int modelo;
    Entrada entrada;
    QString ano, mes, dia;
};

void Monta(QStringList& l, Parametros& p, const Pedido& d) {
    const bool m3 = d.modelo == 3;
    // What is read from the arguments comes first: a wrong one stops the
    // view before any line is written.
    QStringList condicoes;
    Dias dias;
    switch (d.vista) {
        case Vista::LinhasAno:
            condicoes << QStringLiteral("ANO = ") + p.Inteiro(QStringLiteral("ANO"), Exigido(d.ano, "ano"));
            dias = DiasDoPeriodo(d.ano);
            break;
        case Vista::TotAno:
            break;
        case Vista::TotMes:
            condicoes = Periodo(p, d.ano, QString());
            dias = DiasDoPeriodo(d.ano);
            break;
        case Vista::TotDia:
        case Vista::LinhasMes:
            condicoes = Periodo(p, d.ano, d.mes);
            dias = DiasDoPeriodo(d.ano, d.mes);
            break;
        case Vista::LinhasDia: {
            const QDate dia = consulta::DiaInformado(d.dia);
            condicoes << QStringLiteral("DATA = ") + p.Data(QStringLiteral("DIA"), dia);
            dias = DiasDoPeriodo(QString(), QString(), dia);
            break;
        }
    }
    // Totals read no row's balance.
    dias.saldos = d.vista == Vista::LinhasAno || d.vista == Vista::LinhasMes || d.vista == Vista::LinhasDia;
    const QString fonte = QStringLiteral("FROM ") + Procedimento(p, d.modelo, d.entrada, dias);

    QStringList grupos;
    if (d.vista == Vista::TotAno) grupos << QStringLiteral("ANO");
    if (d.vista == Vista::TotMes) grupos << QStringLiteral("ANO") << QStringLiteral("MES");
    if (d.vista == Vista::TotDia) grupos << QStringLiteral("DATA");
    if (m3 && !grupos.isEmpty()) grupos.prepend(QStringLiteral("MODELO"));
    if (!grupos.isEmpty()) Selecao(l, grupos + kTotais);
    else if (d.vista == Vista::LinhasAno) l << QStringLiteral("SELECT *");
    else Selecao(l, Linhas(m3));
    l << fonte;
    Onde(l, condicoes);
    if (!grupos.isEmpty()) l << QStringLiteral("GROUP BY ") + grupos.join(QStringLiteral(", "));
    // The rows of a year keep the procedure's order; a day's rows come as
    // the procedure gives them. A month's rows are sorted as the procedure
    // sorts them (by source and record within a day), so that each shows
    // its balance after the row above it.
    if (!grupos.isEmpty()) l << QStringLiteral("ORDER BY ") + grupos.join(QStringLiteral(", "));
    else if (d.vista == Vista::LinhasMes) l << QStringLiteral("ORDER BY DATA, ORIG_LANC, ORIG_REG");
}

const char* NomeVista(Vista v) {
    switch (v) {
        case Vista::LinhasAno: return "AudCsCaixaProcM";
        case Vista::TotAno: return "AudCsCaixaProcTotAnoM";
        case Vista::TotMes: return "AudCsCaixaProcTotMesM";
        case Vista::TotDia: return "AudCsCaixaProcTotDiaM";
        case Vista::LinhasMes: return "AudCsCaixaProcDetMesM";
        case Vista::LinhasDia: return "AudCsCaixaProcDetDiaM";
    }
    return "";
}

ui::DataSource* Abre(Tdmarquivos& dm, const Pedido& d) {
    Parametros p;
    return dm.Consulta(Forma(QLatin1String(NomeVista(d.vista)) + QString::number(d.modelo)),
                       [&](QStringList& l) { Monta(l, p, d); }, p.Vinculo(), QString(), QString());
}

// The rows of a cash source without a date (entry notes without a route),
// counted once its view opened; the view is given back when the count fails.
ui::DataSource* ComSemData(Tdmarquivos& dm, ui::DataSource* ds, Tdmarquivos::CaixaSemData* semData, const QString& nome,
                           const std::function<void(QStringList&)>& fonte) {
    if (!semData) return ds;
    try {
        dm.Leitura(Forma(nome), [&fonte](QStringList& l) {
            l << QStringLiteral("SELECT COUNT(*) AS QTE, SUM(COALESCE(RECEBIMENTO, 0)) AS REC, "
                                "SUM(COALESCE(PAGAMENTO, 0)) AS PAG");
            fonte(l);
            l << QStringLiteral("WHERE DATA IS NULL");
        }, [semData](fb::Query& q) {
            semData->Qtde = q.FieldByName(QStringLiteral("QTE")).AsInteger();
            semData->Recebimentos = q.FieldByName(QStringLiteral("REC")).AsDecimal().rescaled(-2);
            semData->Pagamentos = q.FieldByName(QStringLiteral("PAG")).AsDecimal().rescaled(-2);
        });
    } catch (...) {
        dm.FechaQueryGenerico(ds);
        throw;
    }
    return ds;
}

ui::DataSource* ComSemData(Tdmarquivos& dm, ui::DataSource* ds, Tdmarquivos::CaixaSemData* semData) {
    // The undated rows alone: the dated ones are neither sorted nor walked.
    return ComSemData(dm, ds, semData, QStringLiteral("CaixaSemDataM2"),
                      [](QStringList& l) { l << QStringLiteral("FROM AUD_CAIXA_M2(0, 0, 0, NULL, NULL, 1, 1)"); });
}

// ------------------------------------------- sources of a cash movement
// One source per line: DATA, HIST, RECEBIMENTO, PAGAMENTO, ORIG_LANC,
// ORIG_REG, then its FROM and what follows.
QString Ramo(const QString& data, const QString& hist, const QString& rec, const QString& pag, int origem,
             const QString& reg, const QString& resto) {
    return QStringLiteral("SELECT CAST(%1 AS DATE) AS DATA, CAST(%2 AS VARCHAR(1000)) AS HIST, "
                          "CAST(%3 AS DECIMAL(16,2)) AS RECEBIMENTO, CAST(%4 AS DECIMAL(16,2)) AS PAGAMENTO, "
                          "%5 AS ORIG_LANC, CAST(%6 AS BIGINT) AS ORIG_REG %7")
        .arg(data, hist, rec, pag, QString::number(origem), reg, resto);
}

const QString kNulo = QStringLiteral("NULL");

// Every entry note as a payment on its estimated arrival: the emission date
// plus the whole days of its route; no date without a route.
QString RamoNotasEntrada() {
    return Ramo(consulta::DataEntradaEstimada(QStringLiteral("A"), QStringLiteral("C")),
                QStringLiteral("'NF ' || A.NUMERO || ' de ' || B.NOME || ' emitida em ' || A.DATAEMISSAO"), kNulo,
                QStringLiteral("A.VLRTOTNOTA"), 2, QStringLiteral("A.CODIGO"),
                QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN +
                    QStringLiteral(" B ON B.CODIGO = A.REMETENTE LEFT OUTER JOIN ") + AUD_120_DISTA +
                    QStringLiteral(" C ON C.CODIGO = A.CODDISTA"));
}

// The receipts and the payments registers with their own history.
QStringList RamosRegistros() {
    return {Ramo(QStringLiteral("A.DATA"), QStringLiteral("A.HIST"), QStringLiteral("A.VALOR"), kNulo, 4,
                 QStringLiteral("A.CODIGO"), QStringLiteral("FROM ") + AUD011_CXRECTO + QStringLiteral(" A")),
            Ramo(QStringLiteral("A.DATA"), QStringLiteral("A.HIST"), kNulo, QStringLiteral("A.VALOR"), 5,
                 QStringLiteral("A.CODIGO"), QStringLiteral("FROM ") + AUD010_CXPAGTO + QStringLiteral(" A"))};
}

// The sources gathered, duplicates kept, as the derived table U.
void Uniao(QStringList& l, const QStringList& ramos) {
    l << QStringLiteral("FROM (");
    l << ramos.join(QStringLiteral("\nUNION ALL\n")).split(QLatin1Char('\n'));
    l << QStringLiteral(") U");
}

// The cash movement of a period: the fiscal coupons of the ECF import (none
// while the import has not created their table; a cancelled coupon is no
// sale), every entry note, every output note and both registers.
QStringList RamosMovimento(fb::Database& db) {
    QStringList ramos;
    const QString cupons = QStringLiteral("A114_REGE14");
    if (fb::catalog::TableExists(db, cupons))
        ramos << Ramo(QStringLiteral("A.DATAINIEMISSAO"), QStringLiteral("'VL REF VENDAS ECF N/DATA'"),
                      QStringLiteral("A.TOTLIQUIDO / 100"), kNulo, 1, QStringLiteral("A.CODIGO"),
                      QStringLiteral("FROM ") + cupons +
                          QStringLiteral(" A WHERE COALESCE(TRIM(A.INDICACANCELA), '') <> 'S'"));
    ramos << RamoNotasEntrada();
    ramos << Ramo(QStringLiteral("A.DATAEMISSAO"),
                  QStringLiteral("'VL NF ' || A.NUMEROINI || ' a ' || A.NUMEROFIM || ' desta data'"),
                  QStringLiteral("A.VLRTOTNOTA"), kNulo, 3, QStringLiteral("A.CODIGO"),
                  QStringLiteral("FROM ") + AUD_SAI000_NOTAS + QStringLiteral(" A"));
    ramos << RamosRegistros();
    return ramos;
}

double SaldoAnterior(Tdmarquivos& dm, int modelo, const Entrada& e, const QString& ano) {
    const QString nome = QStringLiteral("ERRO Tdmarquivos::AudSdoAntCaixaProcTotMesM") + QString::number(modelo) +
                         QStringLiteral("\n ");
    Parametros p;
    qint64 saldo = 0;
    dm.Leitura(OperacaoM(nome), [&](QStringList& l) {
        Selecao(l, QStringList{QStringLiteral("ANO"), QStringLiteral("MES")} + kTotais);
        // The rows before the year alone are read.
        Dias antes;
        antes.saldos = false;
        if (!ano.trimmed().isEmpty()) antes.fim = DiasDoPeriodo(ano).ini.addDays(-1);
        l << QStringLiteral("FROM ") + Procedimento(p, modelo, e, antes);
        if (!ano.trimmed().isEmpty()) l << QStringLiteral("WHERE ANO < ") + p.Inteiro(QStringLiteral("ANO"), ano);
        l << QStringLiteral("GROUP BY ANO, MES");
        l << QStringLiteral("ORDER BY ANO, MES");
    }, p.Vinculo(), [&saldo](fb::Query& q) {
        for (; !q.Eof(); q.Next()) {
            saldo += q.FieldByName(QStringLiteral("TOT_RECEB")).AsDecimal().rescaled(-2).value -
                     q.FieldByName(QStringLiteral("TOT_PAGAM")).AsDecimal().rescaled(-2).value;
            if (saldo < 0) saldo = 0;
        }
    });
    return double(saldo) / 100.0;
}

}  // namespace

// ----------------------------------------------------------- rows of a year
ui::DataSource* Tdmarquivos::AudCsCaixaProcM1(const QString& estab, const QString& ano, const QString& sdoAnt) {
    return Abre(*this, {Vista::LinhasAno, 1, {estab, ano, sdoAnt, {}}, ano, {}, {}});
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcM2(const QString&, const QString& ano, const QString&, CaixaSemData* semData) {
    return ComSemData(*this, Abre(*this, {Vista::LinhasAno, 2, {}, ano, {}, {}}), semData);
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcM3(const QString&, const QString& ano, const QString&) {
    return Abre(*this, {Vista::LinhasAno, 3, {}, ano, {}, {}});
}

// ------------------------------------------------------------- yearly totals
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotAnoM1(const QString& estab, const QString& ano, double sdoAnt) {
    // The balance goes as an exact amount, whatever the machine's number format.
    return Abre(*this, {Vista::TotAno, 1, {estab, ano, {}, fb::Decimal{std::llround(sdoAnt * 100.0), -2}}, {}, {}, {}});
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotAnoM2(const QString&) { return Abre(*this, {Vista::TotAno, 2, {}, {}, {}, {}}); }
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotAnoM3(const QString&) { return Abre(*this, {Vista::TotAno, 3, {}, {}, {}, {}}); }

// ------------------------------------------------------------ monthly totals
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotMesM1(const QString& estab, const QString& ano, const QString& sdoAnt) {
    return Abre(*this, {Vista::TotMes, 1, {estab, ano, sdoAnt, {}}, ano, {}, {}});
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotMesM2(const QString&, const QString& ano, CaixaSemData* semData) {
    ui::DataSource* ds = Abre(*this, {Vista::TotMes, 2, {}, ano, {}, {}});
    return ano.trimmed().isEmpty() ? ds : ComSemData(*this, ds, semData);
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotMesM3(const QString&, const QString& ano) {
    return Abre(*this, {Vista::TotMes, 3, {}, ano, {}, {}});
}

// --------------------------------------------------- balance brought forward
double Tdmarquivos::AudSdoAntCaixaProcTotMesM1(const QString& estab, const QString& ano, const QString& sdoAnt) {
    return SaldoAnterior(*this, 1, {estab, ano, sdoAnt, {}}, ano);
}
double Tdmarquivos::AudSdoAntCaixaProcTotMesM2(const QString&, const QString& ano) { return SaldoAnterior(*this, 2, {}, ano); }
double Tdmarquivos::AudSdoAntCaixaProcTotMesM3(const QString&, const QString& ano) { return SaldoAnterior(*this, 3, {}, ano); }

// ------------------------------------------------ daily totals, rows of a month
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotDiaM1(const QString& ano, const QString& mes, const QString& estab,
                                                    const QString& sdoAnt) {
    return Abre(*this, {Vista::TotDia, 1, {estab, ano, sdoAnt, {}}, ano, mes, {}});
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotDiaM2(const QString& ano, const QString& mes, CaixaSemData* semData) {
    return ComSemData(*this, Abre(*this, {Vista::TotDia, 2, {}, ano, mes, {}}), semData);
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcTotDiaM3(const QString& ano, const QString& mes) {
    return Abre(*this, {Vista::TotDia, 3, {}, ano, mes, {}});
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcDetMesM1(const QString& ano, const QString& mes, const QString& estab,
                                                    const QString& sdoAnt) {
    return Abre(*this, {Vista::LinhasMes, 1, {estab, ano, sdoAnt, {}}, ano, mes, {}});
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcDetMesM2(const QString& ano, const QString& mes, CaixaSemData* semData) {
    return ComSemData(*this, Abre(*this, {Vista::LinhasMes, 2, {}, ano, mes, {}}), semData);
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcDetMesM3(const QString& ano, const QString& mes) {
    return Abre(*this, {Vista::LinhasMes, 3, {}, ano, mes, {}});
}

// ------------------------------------------------------------ rows of a day
ui::DataSource* Tdmarquivos::AudCsCaixaProcDetDiaM1(const QString& dia, const QString& estab, const QString& sdoAnt) {
    // The year of the day, as the rows of that year are asked for.
    const QDate d = QDate::fromString(dia.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QString ano = d.isValid() ? QString::number(d.year()) : QString();
    return Abre(*this, {Vista::LinhasDia, 1, {estab, ano, sdoAnt, {}}, {}, {}, dia});
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcDetDiaM2(const QString& dia, CaixaSemData* semData) {
    return ComSemData(*this, Abre(*this, {Vista::LinhasDia, 2, {}, {}, {}, dia}), semData);
}
ui::DataSource* Tdmarquivos::AudCsCaixaProcDetDiaM3(const QString& dia) {
    return Abre(*this, {Vista::LinhasDia, 3, {}, {}, {}, dia});
}

// --------------------------------------------------- movement of model 2
ui::DataSource* Tdmarquivos::Aud_MovimCaixaAno(const QString& ano) {
    Parametros p;
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::Aud_MovimCaixaAno: \n")), [&](QStringList& l) {
        const int a = consulta::InteiroSql(Exigido(ano, "ano")).toInt();
        const QString nome = QStringLiteral("SDO_INICIAL_CAIXA");
        std::optional<fb::Decimal> inicial;
        if (ParametrosEmp.ProcuraItem(QStringLiteral("4"), nome)) {
            const QString valor = ParametrosEmp.Valor(QStringLiteral("4"), nome);
            inicial = Rotinasgerais::LeValorGravado(nome, valor, 2, QLatin1Char(','));
        }
        QStringList ramos;
        if (inicial)
            ramos << Ramo(p.Data(QStringLiteral("INICIO"), QDate(a, 1, 1)), QStringLiteral("'SALDO INICIAL CAIXA'"),
                          p.Decimal(QStringLiteral("SDOINI"), *inicial), kNulo, 0, QStringLiteral("0"),
                          QStringLiteral("FROM RDB$DATABASE"));
        if (fb::catalog::TableExists(*db(), QStringLiteral("A112_REGE12")))
            ramos << Ramo(QStringLiteral("A.DATAMOVIM"), QStringLiteral("'VL REF VENDAS ECF N/DATA'"),
                          QStringLiteral("A.VENDABRUDIA / 100"), kNulo, 1, QStringLiteral("A.CODIGO"),
                          QStringLiteral("FROM A112_REGE12 A"));
        ramos << RamoNotasEntrada();
        ramos << Ramo(QStringLiteral("A.DATAEMISSAO"),
                      QStringLiteral("'VL VENDAS CFE. NF. ' || COALESCE(A.NUMEROINI, 0) || "
                                     "IIF(A.NUMEROFIM IS NULL, '', ' a ' || A.NUMEROFIM) || ' desta data'"),
                      QStringLiteral("A.VLRTOTNOTA"), kNulo, 3, QStringLiteral("A.CODIGO"),
                      QStringLiteral("FROM ") + AUD_SAI000_NOTAS + QStringLiteral(" A"));
        ramos << RamosRegistros();
        ramos << Ramo(QStringLiteral("A.DATA"), QStringLiteral("'VL VENDAS N/MES CFE. NF'"), QStringLiteral("A.VALOR"), kNulo,
                      6, QStringLiteral("A.CODIGO"),
                      QStringLiteral("FROM ") + AUD015_VENDASMENSAIS + QStringLiteral(" A WHERE A.CAIXA = 'S'"));
        l << QStringLiteral("SELECT 'M2' AS MODELO, EXTRACT(YEAR FROM DATA) AS ANO, EXTRACT(MONTH FROM DATA) AS MES, DATA, "
                            "HIST, RECEBIMENTO, PAGAMENTO, ORIG_LANC, ORIG_REG");
        Uniao(l, ramos);
        l << QStringLiteral("ORDER BY DATA");
    }, p.Vinculo(), QString(), QString());
}

// ------------------------------------------- cash movement of a period
ui::DataSource* Tdmarquivos::AudCsCaixa(const QString& ano, CaixaSemData* semData) {
    const bool comAno = !ano.trimmed().isEmpty();
    Parametros p;
    ui::DataSource* ds = Consulta(Forma(QStringLiteral("AudCsCaixa")), [&](QStringList& l) {
        // The year is read first: a wrong one stops before any line is written.
        const QString filtro =
            comAno ? QStringLiteral("WHERE EXTRACT(YEAR FROM DATA) = ") + p.Inteiro(QStringLiteral("ANO"), ano) : QString();
        l << QStringLiteral("SELECT EXTRACT(YEAR FROM DATA) AS ANO, EXTRACT(MONTH FROM DATA) AS MES, DATA, HIST, "
                            "RECEBIMENTO, PAGAMENTO, ORIG_LANC, ORIG_REG");
        Uniao(l, RamosMovimento(*db()));
        if (comAno) l << filtro;
    }, p.Vinculo(), QString(), QStringLiteral("ORDER BY DATA"));
    // Without a year the undated rows are listed with the others.
    if (!comAno) return ds;
    return ComSemData(*this, ds, semData, QStringLiteral("AudCsCaixa"),
                      [this](QStringList& l) { Uniao(l, RamosMovimento(*db())); });
}

// ------------------------------------------ entry notes left out of a cash book
namespace {

// The period a level of the cash window is narrowed to (a day, a month or
// the year), read before any SQL.
std::pair<QDate, QDate> PeriodoDoCaixa(const QString& ano, const QString& mes, const QString& dia) {
    if (!dia.trimmed().isEmpty()) {
        const QDate d = consulta::DiaInformado(dia);
        return {d, d};
    }
    const int a = int(consulta::InteiroSql(Exigido(ano, "ano")).toLongLong());
    if (mes.trimmed().isEmpty()) return {QDate(a, 1, 1), QDate(a, 12, 31)};
    const QDate ini(a, int(consulta::InteiroSql(mes).toLongLong()), 1);
    if (!ini.isValid()) throw ErroConsulta(QStringLiteral("mês inválido: ") + mes);
    return {ini, ini.addMonths(1).addDays(-1)};
}

}  // namespace

NotasDeixadas NotasForaCaixa(Tdmarquivos& dm, int modelo, const QString& ano, const QString& mes, const QString& dia) {
    if (modelo != 1 && modelo != 2)
        throw ErroConsulta(QStringLiteral("modelo de caixa sem notas de entrada próprias: ") + QString::number(modelo));
    const auto [ini, fim] = PeriodoDoCaixa(ano, mes, dia);
    // The notes as the model's procedure reads them, each note one row.
    const QString data = QStringLiteral("CAST( ") + proctextos::caixa::DataNotaEntrada(modelo) + QStringLiteral(" AS DATE )");
    // Each note one row with its total; its items are counted for the notes
    // the period keeps alone, by the index over the items' note, so that a
    // day or a month reads its own notes' items and sorts none of the rest.
    // A note without items keeps its row; items without a note stay out.
    consulta::deixadas::Calculo c;
    c.de = {QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A"),
            QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" C ON C.CODIGO = A.CODDISTA")};
    if (modelo == 1) c.onde << proctextos::caixa::NotaEntradaNoCaixa();
    c.contada = data + QStringLiteral(" BETWEEN ") + consulta::estoque::DataSql(ini) + QStringLiteral(" AND ") +
                consulta::estoque::DataSql(fim);
    c.nota = QStringLiteral("A.CODIGO");
    c.emissao = QStringLiteral("A.DATAEMISSAO");
    c.entrada = data;
    c.chegadaEstimada = modelo == 2;
    c.quantidade = QStringLiteral("0");
    c.valor = QStringLiteral("COALESCE( A.VLRTOTNOTA, 0 )");
    c.itens = QStringLiteral("MAX( ( SELECT COUNT(*) FROM ") + AUD_ENT001_ITENS +
              QStringLiteral(" I WHERE I.CODIGONOTA = A.CODIGO ) )");
    c.periodo = std::make_pair(ini, fim);
    NotasDeixadas r = LeNotasDeixadas(dm, "NotasForaCaixa", c);
    r.calculo = QStringLiteral("deste caixa");
    r.rotuloValor = QStringLiteral("Valor da nota");
    r.comQuantidade = false;
    return r;
}

// ------------------------------ payments model 3 cannot date, named
NotasDeixadas PagamentosForaCaixaM3(Tdmarquivos& dm, const QString& ano, const QString& mes, const QString& dia) {
    using consulta::estoque::DataSql;
    namespace caixa = proctextos::caixa;
    const auto periodo = PeriodoDoCaixa(ano, mes, dia);
    const QDate ini = periodo.first, fim = periodo.second;
    const QString nomePeriodo = QStringLiteral("período");
    const QString paraDestino = consulta::deixadas::NomeDestinoRotas();
    NotasDeixadas r;
    r.calculo = QStringLiteral("deste caixa");
    r.rotuloValor = QStringLiteral("Valor do pagamento");
    r.comQuantidade = false;
    r.dePagamentos = true;
    // A payment belongs to the period its note was emitted in, to every
    // period without a note or an emission date.
    const QString noPeriodo = QStringLiteral("AND ( N.DATAEMISSAO BETWEEN ") + DataSql(ini) + QStringLiteral(" AND ") +
                              DataSql(fim) + QStringLiteral(" OR N.DATAEMISSAO IS NULL )");
    dm.Leitura(
        consulta::OperacaoErroRotina("PagamentosForaCaixaM3"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT P.CODIGO PAGAMENTO, P.CODIGONOTA, P.VALOR, 0 ITENS, 0 QUANTIDADE,");
            l << QStringLiteral("N.CODIGO NOTA, N.NUMERO, N.CHAVE_NFE, N.DATAEMISSAO, N.CODDISTA, ") +
                     caixa::DataPagamentoEntrada() + QStringLiteral(" ENTRADA,");
            l << QStringLiteral("E.CODIGO REMETENTE, E.NOME, E.CNPJ, E.END_UF, E.END_MUNICIPIO,");
            l << QStringLiteral("D.CODIGO DISTA, D.TEMPO_PERCURSO,");
            l << QStringLiteral("( SELECT MAX( R.QTE_HORAS ) FROM ") + AA_011DISTA_UF + QStringLiteral(" R");
            l << QStringLiteral("  WHERE UPPER( R.SIGLA_ORIGEM ) = UPPER( E.END_UF ) AND UPPER( R.SIGLA_DESTINO ) = ") +
                     Rotinasgerais::TrataStringFirebird(consulta::deixadas::UfDestinoRotas());
            l << QStringLiteral("  AND R.COD_ITINERARIO = 1 ) HORAS_ROTA");
            l << caixa::FontePagamentosEntrada();
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" D ON D.CODIGO = N.CODDISTA");
            l << QStringLiteral("WHERE ") + caixa::PagamentoEntradaNoCaixa();
            l << QStringLiteral("AND ") + caixa::DataPagamentoEntrada() + QStringLiteral(" IS NULL");
            l << noPeriodo;
            l << QStringLiteral("ORDER BY N.DATAEMISSAO NULLS FIRST, P.CODIGONOTA, P.CODIGO");
        },
        [&](fb::Query& q) {
            for (; !q.Eof(); q.Next()) {
                NotaDeixada n = consulta::deixadas::LeNotaDeixada(q, "NUMERO", "ENTRADA");
                n.pagamento = q.FieldByName(QStringLiteral("PAGAMENTO")).AsString();
                if (q.FieldByName(QStringLiteral("NOTA")).IsNull()) {
                    n.motivo = QStringLiteral("pagamento sem nota de entrada");
                } else {
                    consulta::deixadas::Leitura m;
                    m.temRemetente = !q.FieldByName(QStringLiteral("REMETENTE")).IsNull();
                    m.uf = n.uf;
                    m.municipio = q.FieldByName(QStringLiteral("END_MUNICIPIO")).AsString();
                    m.emissao = n.emissao;
                    m.temCodDista = !q.FieldByName(QStringLiteral("CODDISTA")).IsNull();
                    m.temTempoPercurso = !q.FieldByName(QStringLiteral("DISTA")).IsNull() &&
                                         !q.FieldByName(QStringLiteral("TEMPO_PERCURSO")).IsNull();
                    m.temRota = !q.FieldByName(QStringLiteral("HORAS_ROTA")).IsNull();
                    n.motivo = consulta::deixadas::Motivo(m, periodo, nomePeriodo, paraDestino);
                }
                r.Acrescenta(std::move(n));
            }
        });
    // The paid installments' cash forms whose payment has no date, or is
    // not stored, by their installment's note.
    dm.Leitura(
        consulta::OperacaoErroRotina("PagamentosForaCaixaM3"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT X.CODIGO PAGAMENTO, R.CODIGONOTA, X.VALOR, 0 ITENS, 0 QUANTIDADE, G.CODIGO PAGO,");
            l << QStringLiteral("N.NUMERO, N.CHAVE_NFE, N.DATAEMISSAO, ") + caixa::DataParcelaPaga() +
                     QStringLiteral(" ENTRADA, E.NOME, E.CNPJ, E.END_UF");
            l << caixa::FonteParcelasPagas();
            l << QStringLiteral("WHERE ") + caixa::PagamentoEntradaNoCaixa();
            l << QStringLiteral("AND ") + caixa::DataParcelaPaga() + QStringLiteral(" IS NULL");
            l << noPeriodo;
            l << QStringLiteral("ORDER BY N.DATAEMISSAO NULLS FIRST, R.CODIGONOTA, X.CODIGO");
        },
        [&](fb::Query& q) {
            for (; !q.Eof(); q.Next()) {
                NotaDeixada n = consulta::deixadas::LeNotaDeixada(q, "NUMERO", "ENTRADA");
                n.pagamento = q.FieldByName(QStringLiteral("PAGAMENTO")).AsString();
                n.motivo = q.FieldByName(QStringLiteral("PAGO")).IsNull()
                               ? QStringLiteral("parcela paga sem registro do pagamento")
                               : QStringLiteral("parcela paga sem data de pagamento");
                r.Acrescenta(std::move(n));
            }
        });
    return r;
}

// --------------------------------------------------------------- registers
ui::DataSource* Tdmarquivos::AudCsCaixaRectos() {
    return Consulta(Forma(QStringLiteral("AudCsCaixaRectos")), [](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, DATA, HIST, VALOR FROM ") + AUD011_CXRECTO;
    }, QString(), QStringLiteral("ORDER BY DATA, CODIGO"));
}
ui::DataSource* Tdmarquivos::AudCsCaixaPagtos() {
    return Consulta(Forma(QStringLiteral("AudCsCaixaPagtos")), [](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, DATA, HIST, VALOR FROM ") + AUD010_CXPAGTO;
    }, QString(), QStringLiteral("ORDER BY DATA, CODIGO"));
}
ui::DataSource* Tdmarquivos::AudCsVendasMensais(const QString& ordem) {
    return Consulta(Forma(QStringLiteral("AudCsVendasMensais")), [](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, DATA, VALOR, CAIXA, CONTROLE FROM ") + AUD015_VENDASMENSAIS;
    }, ordem, QStringLiteral("ORDER BY DATA"));
}
ui::DataSource* Tdmarquivos::AbreComandoSqlGenerico(const QStringList& linhas) {
    return Consulta(Forma(QStringLiteral("AbreComandoSqlGenerico TStrings")), [&linhas](QStringList& l) { l << linhas; });
}
TDataPeriodo Tdmarquivos::ObtemPeriodoEstab() {
    Tdmarquivosapl* apl = apl_ ? apl_ : dmarquivosapl;
    if (!apl) throw ErroConsulta(QStringLiteral("módulo de consultas da aplicação não atribuído"));
    return apl->ObtemPeriodoEstab();
}
