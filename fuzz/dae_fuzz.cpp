// Any bytes as each of the two DAE text layouts of the DAE register (the
// site query and the register's own columns), read and checked without a
// database. Nothing may crash or do anything undefined; every line that is
// not blank is accounted for at most once, as a row or as a refusal naming it; and
// every row carries its columns within their kinds.
#include "registers/ImportaDaes.h"
#include "LinhasDosBytes.h"
#include "text/Cp1252.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace importadaes;

bool Inteiro(const fb::Value& v) { return std::holds_alternative<int64_t>(v.storage()); }

void Confere(const QByteArray& bytes, Leiaute leiaute) {
    const Leitura r = Le(bytes, leiaute, QStringLiteral("240000011"));
    const QList<QByteArray> linhas = LinhasDosBytes(bytes);
    int naoVazias = 0;
    // Blank as the reading has it: spaces and tabs only.
    for (const QByteArray& l : linhas)
        for (const char c : l)
            if (c != ' ' && c != '\t') {
                ++naoVazias;
                break;
            }
    // No line is a row or a refusal twice (a heading, or a text in UTF-16
    // named at its first line and read no further, is neither).
    const int contadas = int(r.linhas.size()) + int(r.recusas.size());
    if (contadas > naoVazias) std::abort();
    static const QRegularExpression recusa(QStringLiteral("^linha [1-9][0-9]*: "));
    for (const QString& x : r.recusas)
        if (!recusa.match(x).hasMatch()) std::abort();
    static const QRegularExpression competencia(QStringLiteral("^[0-9]{4}/(0[1-9]|1[0-2])$"));
    int anterior = 0;
    for (const LinhaDae& l : r.linhas) {
        if (l.numero <= anterior || l.numero > linhas.size()) std::abort();
        anterior = l.numero;
        const fb::Value* v = l.valores;
        // The document number is always there; the site's is 999.
        if (!Inteiro(v[CODDAE])) std::abort();
        if (leiaute == Leiaute::Site && v[CODDAE].toInt64() != 999) std::abort();
        for (int c : {int(INSCRICAO), int(COD_AGENTE_ARREC), int(CODRECEITA)})
            if (!v[c].isNull() && !Inteiro(v[c])) std::abort();
        for (int c : {int(VALOR_PRINC), int(JUROS), int(ACRESC), int(MULTA), int(TOTAL)})
            if (!v[c].isNull() && !std::holds_alternative<fb::Decimal>(v[c].storage())) std::abort();
        if (!v[DATA].isNull() && !v[DATA].toDate().isValid()) std::abort();
        if (!v[COMPETENCIA].isNull() && !competencia.match(v[COMPETENCIA].toString()).hasMatch()) std::abort();
        if (!v[TIPO_DAE].isNull() && v[TIPO_DAE].toString().size() != 1) std::abort();
        (void)Identidade(l);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Confere(bytes, Leiaute::Site);
    Confere(bytes, Leiaute::Completo);
    return 0;
}
