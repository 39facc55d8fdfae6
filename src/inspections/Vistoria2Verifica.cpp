/*
 * Decides whether the boxes may be written and answers with the text of the first refusal found,
 * an empty text meaning consent. The checks stop at the first failure, so their order decides
 * which message the user sees.
 */
#include "inspections/Vistoria2Verifica.h"

#include "common/Rotinasgerais.h"

#include <QRegularExpression>

namespace vistoria2 {

namespace {

// Nine digits at most keep the value within a 32-bit integer: " -12 " passes, while "1234567890"
// is refused although it is a number.
bool Inteiro(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^\\s*-?[0-9]{1,9}\\s*$"));
    return re.match(texto).hasMatch();
}

}  // namespace

QString NumeroArmazenado(const QString& numero) { return Rotinasgerais::SoDigitos(numero); }

QString RecusaGravacao(const Caixas& c) {
    const QString digitos = NumeroArmazenado(c.numero);
    if (digitos.isEmpty() || digitos.size() > 20)
        return QStringLiteral("NÚMERO TALPO deve ter de 1 a 20 dígitos. Não pode.");
    // The entries refer to the boxes of c without copying them, which holds because the table does
    // not outlive the call.
    const struct {
        const QString& valor;
        const char* nome;
    } obrigatorias[] = {
        {c.servidor, "SERVIDOR"},         {c.categoria, "CATEGORIA"}, {c.tipo, "TIPO"},
        {c.formato, "FORMATO"},           {c.os, "ORDEM DE SERVIÇO"}, {c.contribuinte, "CONTRIBUINTE"},
        {c.situacao, "SITUAÇÃO ATUAL"},
    };
    for (const auto& o : obrigatorias)
        if (o.valor.trimmed().isEmpty()) return QString::fromUtf8(o.nome) + QStringLiteral(" está vazio. Não pode.");
    // Emptiness was ruled out above, so a blank service order is reported as empty and not as a
    // wrong number.
    if (!Inteiro(c.os)) return QStringLiteral("ORDEM DE SERVIÇO não é um número inteiro. Não pode.");
    // Blanks alone pass here, because LinhasInclusao and LinhasAlteracao trim this box before
    // writing it.
    if (!c.nOrdem.trimmed().isEmpty() && !Inteiro(c.nOrdem))
        return QStringLiteral("NUMERO DE ORDEM não é um número inteiro. Não pode.");
    return QString();
}

QString RecusaPadrao(const Caixas& c) {
    const struct {
        const QString& valor;
        const char* texto;
    } caixas[] = {
        {c.servidor, "servidor está vazio. Não pode."}, {c.categoria, "CATEGORIA está vazio. Não pode."},
        {c.tipo, "TIPO está vazio. Não pode."},         {c.formato, "FORMATO está vazio. Não pode."},
        {c.os, "NÚMERO OS está vazio. Não pode."},      {c.situacao, "SITUAÇÃO está vazio. Não pode."},
    };
    for (const auto& x : caixas)
        if (x.valor.isEmpty()) return QString::fromUtf8(x.texto);
    return QString();
}

}  // namespace vistoria2
