/*
 * Serves the reference fill with a report catalogue and with the parsing of seed files. The
 * catalogue comes from one stored callback that runs again at each call, so nothing is cached and
 * each list or search sees its current answer. For seed files, LeLinhasArquivo decodes the lines,
 * and the number functions check a field and rewrite it with a decimal point or comma.
 */
#include "db/application/PreencheTabelasApl.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QFile>
#include <QRegularExpression>

namespace PreencheTabelasApl {

namespace {

// Being local to the function, the source exists from the first call on, even when that call comes
// from another static object's start-up.
FonteCatalogo& Fonte() {
    static FonteCatalogo fonte;
    return fonte;
}

}  // namespace

FonteCatalogo DefineCatalogoRelatorios(FonteCatalogo fonte) {
    FonteCatalogo anterior = std::move(Fonte());
    Fonte() = std::move(fonte);
    return anterior;
}

std::vector<EntradaRelatorio> CatalogoRelatorios() {
    if (!Fonte()) return {};
    return Fonte()();
}

QStringList ListaCodigosRelatorios() {
    QStringList codigos;
    for (const EntradaRelatorio& e : CatalogoRelatorios()) codigos << e.codigo;
    return codigos;
}

bool PegaRelatorioPorCodigo(const QString& codigo, EntradaRelatorio& entrada) {
    for (const EntradaRelatorio& e : CatalogoRelatorios()) {
        if (e.codigo == codigo) {
            entrada = e;
            return true;
        }
    }
    return false;
}

QString NumeroArquivoFirebird(const QString& campo) {
    const QString t = Rotinasgerais::Trim(campo);
    if (t.isEmpty()) return QStringLiteral("NULL");
    QString s = t;
    const qsizetype virgula = s.indexOf(QLatin1Char(','));
    if (virgula >= 0) {
        // Points may only separate thousands in front of a decimal comma.
        if (s.indexOf(QLatin1Char('.'), virgula) >= 0)
            throw Rotinasgerais::Erro(QStringLiteral("valor numérico inválido: '") + campo + QLatin1Char('\''));
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // Without a comma a point is the decimal one: "1.234" stays 1.234, whereas "1.234,50" has
    // become "1234.50" by now. Forms such as ".5", "5." or "1e3" are refused.
    static const QRegularExpression numero(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(s).hasMatch())
        throw Rotinasgerais::Erro(QStringLiteral("valor numérico inválido: '") + campo + QLatin1Char('\''));
    if (s.startsWith(QLatin1Char('+'))) s.remove(0, 1);
    return s;
}

QString NumeroArquivoVirgula(const QString& campo) {
    if (Rotinasgerais::Trim(campo).isEmpty()) return campo;
    return NumeroArquivoFirebird(campo).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool LeLinhasArquivo(const QString& caminho, QStringList& linhas, text::RelatorioLeitura& leitura) {
    // Emptied before the reading, so a failed call leaves no lines of an earlier file behind.
    linhas.clear();
    text::TextoLido lido;
    if (!text::LeArquivoTexto(caminho, lido)) {
        leitura = text::RelatorioLeitura();
        return false;
    }
    linhas.reserve(lido.Linhas.size());
    for (const QByteArray& linha : lido.Linhas) linhas << text::Cp1252::decode(linha);
    leitura = lido.Relatorio;
    return true;
}

}  // namespace PreencheTabelasApl
