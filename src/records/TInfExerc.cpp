/*
 * Holds one fiscal period as text, parsing the start date only when a year or month is asked for.
 * Copying, clearing and loading all go through the step that refreshes the three mirrored fields,
 * so these follow their sources. The date getters raise on an empty date, so the record has to be
 * filled before they are used.
 */
#include "records/TInfExerc.h"

#include "text/BrFormat.h"

#include <cmath>
#include <stdexcept>

namespace {

// Pads on the left and never cuts: 3 with width 2 gives "03", while 12345 with width 4 stays as it
// is.
QString intComZeros(int n, int w) {
    QString s = QString::number(n);
    return s.size() >= w ? s : QString(w - s.size(), QLatin1Char('0')) + s;
}

// Whether the parse worked is not reported here; callers test isValid() on the returned date.
QDate data(const QString& s) {
    QDate d;
    text::TryStrToDate(s, d);
    return d;
}

}  // namespace

// Has to run after a change to DATAINICIO, DATAFIM or DESCRICAO, otherwise Descreve lists outdated
// copies beside the new values.
void TInfExerc::derivados() {
    vDataInicio = DATAINICIO;
    vDataFim = DATAFIM;
    Descricao = DESCRICAO;
}

TInfExerc& TInfExerc::Copia(const TInfExerc& o) {
    if (this == &o) return *this;
    ok = o.ok;
    CODIGO = o.CODIGO;
    CODESTAB = o.CODESTAB;
    DATAINICIO = o.DATAINICIO;
    DATAFIM = o.DATAFIM;
    DESCRICAO = o.DESCRICAO;
    VERSAONOMEDB = o.VERSAONOMEDB;
    SALDOCREDORINICIAL = o.SALDOCREDORINICIAL;
    CONTROLE = o.CONTROLE;
    // The copies are rebuilt from this record's own fields, not taken from o.
    derivados();
    return *this;
}

void TInfExerc::Limpa() {
    ok = false;
    CODIGO = 0;
    CODESTAB.clear();
    DATAINICIO.clear();
    DATAFIM.clear();
    DESCRICAO.clear();
    VERSAONOMEDB = 0;
    SALDOCREDORINICIAL = 0;
    CONTROLE = 0;
    derivados();
}

// Reads five columns; VERSAONOMEDB, SALDOCREDORINICIAL and CONTROLE keep what they held before the
// call.
bool TInfExerc::CarregaDados(const fb::Query& ds) {
    try {
        CODIGO = ds.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        CODESTAB = ds.FieldByName(QStringLiteral("CODESTAB")).AsString();
        DATAINICIO = ds.FieldByName(QStringLiteral("DATA_INICIO")).AsString();
        DATAFIM = ds.FieldByName(QStringLiteral("DATA_FINAL")).AsString();
        DESCRICAO = ds.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        derivados();
        ok = true;
    } catch (const fb::Error& e) {
        throw std::runtime_error(("ERRO ROTINA TInfExerc::CarregaDados: " + e.message()).toStdString());
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("ERRO ROTINA TInfExerc::CarregaDados: ") + e.what());
    }
    return true;
}

void TInfExerc::exigeInicio() const {
    if (DATAINICIO.isEmpty())
        throw std::runtime_error(
            ("erro rotina TInfExerc::StringAno --> DATAINICIO (" + DATAINICIO + ") está vazia").toStdString());
}

QString TInfExerc::StringAno() const { return intComZeros(Ano(), 4); }

QString TInfExerc::StringMes() const {
    exigeInicio();
    const QDate d = data(DATAINICIO);
    return intComZeros(d.isValid() ? d.month() : 0, 2);
}

// "01/03/2021" gives 2021 here and "03" in StringMes. A filled text that yields no valid date
// gives 0 instead of raising, so StringAno then returns "0000".
int TInfExerc::Ano() const {
    exigeInicio();
    const QDate d = data(DATAINICIO);
    return d.isValid() ? d.year() : 0;
}

QString TInfExerc::DataInicio() const {
    exigeInicio();
    return DATAINICIO;
}

QString TInfExerc::DataFim() const {
    if (DATAFIM.isEmpty())
        throw std::runtime_error(
            ("erro rotina TInfExerc::StringAno --> DATAFIM (" + DATAFIM + ") está vazia").toStdString());
    return DATAFIM;
}

void TInfExerc::Descreve(QStringList& lista) const {
    auto linha = [&](const char* rotulo, const QString& valor) {
        lista << QString::fromLatin1(rotulo).leftJustified(21, QLatin1Char(' ')) + QStringLiteral("= ") + valor;
    };
    linha("vDataInicio", vDataInicio);
    linha("vDataFim", vDataFim);
    linha("Descricao", Descricao);
    linha("CODESTAB", CODESTAB);
    linha("DATAINICIO", DATAINICIO);
    linha("DATAFIM", DATAFIM);
    linha("DESCRICAO", DESCRICAO);
    linha("VERSAONOMEDB", QString::number(VERSAONOMEDB));
    // The fraction is dropped toward zero, not rounded: 1234.99 is listed as 1234.
    linha("SALDOCREDORINICIAL", QString::number(static_cast<long long>(std::trunc(SALDOCREDORINICIAL))));
    linha("CONTROLE", QString::number(CONTROLE));
}

QString TInfExerc::DescreveEmLinha() const {
    QStringList l;
    Descreve(l);
    QStringList q;
    // The loop copies each line because replace() edits in place. Inner quotes are doubled before
    // the outer pair is added, so they cannot end the quoted piece early.
    for (QString s : l) q << QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return q.join(QLatin1Char(','));
}
