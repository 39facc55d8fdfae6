// Field routines of the SINTEGRA records. Numbers stay digit texts from the
// record line to the value and back, so a 16-digit amount keeps every digit
// and no locale ever decides the decimal separator.
#include "imports/sintegra/geralLibSintegra.h"

#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <cmath>

namespace geralLibSintegra {

using Rotinasgerais::Erro;

namespace {

inline bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool todoBranco(const QString& s) { return Rotinasgerais::Trim(s).isEmpty(); }

QString semZerosAEsquerda(const QString& digitos) {
    qsizetype i = 0;
    while (i < digitos.size() && digitos.at(i) == QLatin1Char('0')) ++i;
    return digitos.mid(i);
}

// A decimal written with a comma: an optional sign, digits, an optional
// comma with digits, blanks around; at least one digit.
struct Numero {
    bool negativo = false;
    QString inteiros;
    QString fracao;
};

bool leNumero(const QString& texto, Numero& n, bool aceitaSinal) {
    const QString t = Rotinasgerais::Trim(texto);
    qsizetype i = 0;
    if (aceitaSinal && i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        n.negativo = t.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype iniInteiros = i;
    while (i < t.size() && digito(t.at(i))) ++i;
    n.inteiros = t.mid(iniInteiros, i - iniInteiros);
    if (i < t.size() && t.at(i) == QLatin1Char(',')) {
        const qsizetype iniFracao = ++i;
        while (i < t.size() && digito(t.at(i))) ++i;
        n.fracao = t.mid(iniFracao, i - iniFracao);
    }
    return i == t.size() && !(n.inteiros.isEmpty() && n.fracao.isEmpty());
}

// The digits of the value with `decimais` decimals implied, rounded half
// away from zero, without zeros in front (empty for zero).
QString digitosArredondados(const Numero& n, int decimais) {
    QString d = n.inteiros + n.fracao.left(decimais).leftJustified(decimais, QLatin1Char('0'));
    if (n.fracao.size() > decimais && n.fracao.at(decimais) >= QLatin1Char('5')) {
        qsizetype i = d.size() - 1;
        while (i >= 0 && d.at(i) == QLatin1Char('9')) d[i--] = QLatin1Char('0');
        if (i >= 0) d[i] = QChar(d.at(i).unicode() + 1);
        else d.prepend(QLatin1Char('1'));
    }
    return semZerosAEsquerda(d);
}

QString prefixo(const char* forma) {
    return QStringLiteral("Erro MontaCampoN( ") + QLatin1String(forma) + QStringLiteral(" ... ): ");
}

QString sufixo(const QString& nome, const QString& valor, bool sempre) {
    if (!nome.isEmpty()) return QStringLiteral(" - campo ") + nome + QStringLiteral(", valor '") + valor + QLatin1Char('\'');
    if (sempre) return QStringLiteral(" - valor '") + valor + QLatin1Char('\'');
    return {};
}

// Zeros in front of the digits up to the length; the checks every form
// shares before it.
QString completa(const QString& digitos, bool negativo, int tamanho, const char* forma, const QString& nome,
                 const QString& valor, bool sempreValor) {
    if (negativo && !digitos.isEmpty())
        throw Erro(prefixo(forma) + QStringLiteral("valor negativo") + sufixo(nome, valor, true));
    if (digitos.size() > tamanho)
        throw Erro(prefixo(forma) + QStringLiteral("tamanho do numero (") + digitos + QStringLiteral(") excede ") +
                   QString::number(digitos.size()) + QStringLiteral(" tamanho do campo (") + QString::number(tamanho) +
                   QLatin1Char(')') + sufixo(nome, valor, sempreValor));
    return digitos.rightJustified(tamanho, QLatin1Char('0'));
}

QString zeros(int tamanho) { return QString(qMax(tamanho, 0), QLatin1Char('0')); }

}  // namespace

QString MontaCampoN(const QString& valor, int tamanho, int decimais, const QString& nome) {
    if (todoBranco(valor)) return zeros(tamanho);
    if (decimais <= 0) {
        // A code: its digits as written; a minus in front is a sign.
        const QString digitos = semZerosAEsquerda(ApenasDigitos(valor));
        const bool negativo = Rotinasgerais::Trim(valor).startsWith(QLatin1Char('-'));
        return completa(digitos, negativo, tamanho, "texto", nome, valor, true);
    }
    Numero n;
    if (!leNumero(valor, n, true))
        throw Erro(prefixo("texto") + QStringLiteral("valor não numérico") + sufixo(nome, valor, true));
    return completa(digitosArredondados(n, decimais), n.negativo, tamanho, "texto", nome, valor, true);
}

QString MontaCampoN(double valor, int tamanho, int decimais, const QString& nome) {
    if (!std::isfinite(valor))
        throw Erro(prefixo("double") + QStringLiteral("valor não numérico") + sufixo(nome, QString::number(valor), true));
    const QString texto = text::FormatFloat(QString(), valor);
    const int casas = qMax(decimais, 0);
    const QString mascara = casas > 0 ? QStringLiteral("0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("0");
    const QString escrito = text::FormatFloat(mascara, valor);
    return completa(semZerosAEsquerda(ApenasDigitos(escrito)), escrito.startsWith(QLatin1Char('-')), tamanho, "double",
                    nome, texto, false);
}

QString MontaCampoX(const QString& valor, int tamanho) {
    qsizetype i = 0;
    while (i < valor.size() && valor.at(i) == QLatin1Char(' ')) ++i;
    return valor.mid(i).leftJustified(qMax(tamanho, 0), QLatin1Char(' '), true);
}

QString MontaCampoD(const QString& data) {
    const QString d = ApenasDigitos(data);
    return d.mid(4, 4) + d.mid(2, 2) + d.mid(0, 2);
}

namespace {

bool soDigitos(QStringView texto) {
    for (QChar c : texto)
        if (!digito(c)) return false;
    return !texto.isEmpty();
}

// Makes the text hold n characters, keeping its own buffer when it is the
// text's alone and large enough, and gives where they go.
QChar* comTamanho(QString& destino, qsizetype n) {
    if (destino.size() != n || !destino.isDetached()) destino.resize(n);
    // Its own now: writing through the constant pointer detaches nothing.
    return const_cast<QChar*>(destino.constData());
}

// The value of a numeric field of digits only, written into destino.
void valorDeDigitos(QStringView texto, int decimais, QString& destino) {
    const qsizetype n = texto.size();
    const qsizetype fimInteiros = decimais > 0 && n >= decimais ? n - decimais : n;
    qsizetype i = 0;
    while (i < fimInteiros && texto.at(i) == QLatin1Char('0')) ++i;
    qsizetype fimFracao = n;
    while (fimFracao > fimInteiros && texto.at(fimFracao - 1) == QLatin1Char('0')) --fimFracao;
    const qsizetype inteiros = i == fimInteiros ? 1 : fimInteiros - i;
    const qsizetype fracao = fimFracao - fimInteiros;
    QChar* p = comTamanho(destino, inteiros + (fracao > 0 ? fracao + 1 : 0));
    if (i == fimInteiros) *p++ = QLatin1Char('0');
    else p = std::copy(texto.begin() + i, texto.begin() + fimInteiros, p);
    if (fracao > 0) {
        *p++ = QLatin1Char(',');
        std::copy(texto.begin() + fimInteiros, texto.begin() + fimFracao, p);
    }
}

QString valorDeDigitos(QStringView texto, int decimais) {
    QString r;
    valorDeDigitos(texto, decimais, r);
    return r;
}

// dd/mm/yyyy of eight digits yyyymmdd, written into destino.
void dataDeDigitos(QStringView t, QString& destino) {
    QChar* p = comTamanho(destino, 10);
    p = std::copy(t.begin() + 6, t.begin() + 8, p);
    *p++ = QLatin1Char('/');
    p = std::copy(t.begin() + 4, t.begin() + 6, p);
    *p++ = QLatin1Char('/');
    std::copy(t.begin(), t.begin() + 4, p);
}

QString dataDeDigitos(QStringView t) {
    QString r;
    dataDeDigitos(t, r);
    return r;
}

}  // namespace

QString DesmontaCampoN(QStringView texto, int tamanho, int decimais, const QString& nome) {
    if (soDigitos(texto)) return valorDeDigitos(texto, decimais);
    return DesmontaCampoN(texto.toString(), tamanho, decimais, nome);
}

QString DesmontaCampoD(QStringView texto, const QString& nome) {
    if (texto.size() == 8 && soDigitos(texto)) return dataDeDigitos(texto);
    return DesmontaCampoD(texto.toString(), nome);
}

bool DesmontaCampoEm(QChar tipo, QStringView texto, int decimais, QString& destino) {
    switch (tipo.unicode()) {
        case 'N':
            if (!soDigitos(texto)) return false;
            valorDeDigitos(texto, decimais, destino);
            return true;
        case 'D':
            if (texto.size() != 8 || !soDigitos(texto)) return false;
            dataDeDigitos(texto, destino);
            return true;
        case 'X': {
            const auto branco = [](QChar c) { return c.unicode() <= 32; };
            qsizetype i = 0, j = texto.size();
            while (i < j && branco(texto.at(i))) ++i;
            while (j > i && branco(texto.at(j - 1))) --j;
            CopiaTexto(texto.mid(i, j - i), destino);
            return true;
        }
        default: CopiaTexto(texto, destino); return true;
    }
}

void CopiaTexto(QStringView texto, QString& destino) {
    std::copy(texto.begin(), texto.end(), comTamanho(destino, texto.size()));
}

QString DesmontaCampoN(const QString& texto, int /*tamanho*/, int decimais, const QString& nome) {
    if (soDigitos(texto)) return valorDeDigitos(texto, decimais);
    if (todoBranco(texto)) return {};
    QString t = texto;
    if (decimais > 0 && t.size() >= decimais) t.insert(t.size() - decimais, QLatin1Char(','));
    Numero n;
    if (!leNumero(t, n, false))
        throw Erro(QStringLiteral("valor numérico inválido '") + texto + QLatin1Char('\'') +
                   (nome.isEmpty() ? QString() : QStringLiteral(" no campo ") + nome));
    QString inteiros = semZerosAEsquerda(n.inteiros);
    if (inteiros.isEmpty()) inteiros = QStringLiteral("0");
    QString fracao = n.fracao;
    while (fracao.endsWith(QLatin1Char('0'))) fracao.chop(1);
    return fracao.isEmpty() ? inteiros : inteiros + QLatin1Char(',') + fracao;
}

QString DesmontaCampoX(const QString& texto) { return Rotinasgerais::Trim(texto); }

QString DesmontaCampoX(QStringView texto) {
    // Blanks and control characters, as Rotinasgerais::Trim drops them.
    const auto branco = [](QChar c) { return c.unicode() <= 32; };
    qsizetype i = 0, j = texto.size();
    while (i < j && branco(texto.at(i))) ++i;
    while (j > i && branco(texto.at(j - 1))) --j;
    return texto.mid(i, j - i).toString();
}

QString DesmontaCampoD(const QString& texto, const QString& nome) {
    if (texto.size() == 8 && soDigitos(texto)) return dataDeDigitos(texto);
    if (texto.contains(QLatin1Char('/'))) return texto;
    if (todoBranco(texto)) return {};
    const auto parte = [&](qsizetype inicio, qsizetype tamanho, int largura) {
        const QString p = texto.mid(inicio, tamanho).trimmed();
        bool ok = !p.isEmpty();
        for (QChar c : p) ok = ok && digito(c);
        if (!ok)
            throw Erro(QStringLiteral("data inválida '") + texto + QLatin1Char('\'') +
                       (nome.isEmpty() ? QString() : QStringLiteral(" no campo ") + nome));
        return Rotinasgerais::IntComZeros(p.toLongLong(), largura);
    };
    const QString dia = parte(6, 2, 2), mes = parte(4, 2, 2), ano = parte(0, 4, 4);
    return dia + QLatin1Char('/') + mes + QLatin1Char('/') + ano;
}

QString ApenasDigitos(const QString& texto) { return Rotinasgerais::SoDigitos(texto); }

QString ApenasLetrasDigitos(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (digito(c) || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) r += c;
    }
    return r;
}

QString CodigoEstruturaDoAno(const QString& ano, const QString& /*mes*/) {
    const int a = text::StrToInt(ano);
    if (a <= 2002) return QStringLiteral("1");
    if (a == 2003) return QStringLiteral("2");
    return QStringLiteral("3");
}

QString CodigoEstruturaDaData(const QString& data) {
    int ano = 0;
    try {
        ano = Rotinasgerais::AnoDaData(data);
    } catch (const Erro& e) {
        ui::ShowMessage(e.message());
        return QStringLiteral("1");
    }
    return CodigoEstruturaDoAno(QString::number(ano), QString::number(Rotinasgerais::MesDaData(data)));
}

QString PADL(const QString& texto, int tamanho, QChar caractere) {
    if (texto.size() > tamanho)
        throw Erro(QStringLiteral("função [PADL] de geralLibSintegra: string origem maior que o tamanho para ele definido"));
    return texto.rightJustified(tamanho, caractere);
}

QString PADR(const QString& texto, int tamanho, QChar caractere) {
    if (texto.size() > tamanho)
        throw Erro(QStringLiteral("função [PADR] de geralLibSintegra: string origem maior que o tamanho para ele definido"));
    return texto.leftJustified(tamanho, caractere);
}

}  // namespace geralLibSintegra
