#include "db/application/PreencheTabelasApl.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QFile>
#include <QRegularExpression>

namespace PreencheTabelasApl {

namespace {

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

void SeparaCamposArquivo(QStringList& campos, const QString& linha) {
    campos = linha.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

bool LeLinhasArquivo(const QString& caminho, QStringList& linhas) {
    bool ultimaSemFim = false;
    return LeLinhasArquivo(caminho, linhas, ultimaSemFim);
}

bool LeLinhasArquivo(const QString& caminho, QStringList& linhas, bool& ultimaSemFim) {
    linhas.clear();
    ultimaSemFim = false;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    text::LeitorLinhas leitor(f);
    QByteArray linha;
    while (leitor.Proxima(linha)) linhas << text::Cp1252::decode(linha);
    ultimaSemFim = !linhas.isEmpty() && !leitor.FimDeLinha();
    return true;
}

QString AvisoUltimaSemFim(const QStringList& linhas, bool ultimaSemFim) {
    return ultimaSemFim && !linhas.isEmpty() ? text::AvisoUltimaLinhaSemFim(int(linhas.size())) : QString();
}

}  // namespace PreencheTabelasApl
