#include "ui/CaixaEditavel.h"

#include "text/TextoNaJanela.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace ui {

namespace {

constexpr const char* kPropriedadeCortado = "brevanton_texto_cortado";

// The first line longer than the window's width, 0 if none; the text is
// looked at only up to where a box would give up on it.
qsizetype PrimeiraLinhaLonga(const QString& texto) {
    qsizetype inicio = 0, numero = 1;
    const qsizetype n = texto.size();
    while (inicio <= n) {
        qsizetype fim = inicio;
        while (fim < n && texto[fim] != QLatin1Char('\n') && texto[fim] != QLatin1Char('\r')) ++fim;
        if (fim - inicio > text::kLarguraDaLinhaNaJanela) return numero;
        if (fim >= n) break;
        inicio = fim + 1;
        if (texto[fim] == QLatin1Char('\r') && inicio < n && texto[inicio] == QLatin1Char('\n')) ++inicio;
        ++numero;
    }
    return 0;
}

template <class Caixa>
TextoNaCaixa Poe(Caixa* caixa, const QString& texto) {
    TextoNaCaixa r;
    r.linhaLonga = PrimeiraLinhaLonga(texto);
    r.inteiro = r.linhaLonga == 0 && texto.size() <= kCaracteresNaCaixaEditavel;
    if (r.inteiro) {
        caixa->setPlainText(texto);
        caixa->setReadOnly(false);
    } else {
        caixa->setPlainText(text::TextoParaJanela(texto));
        caixa->setReadOnly(true);
    }
    caixa->setProperty(kPropriedadeCortado, !r.inteiro);
    return r;
}

}  // namespace

TextoNaCaixa PoeTextoEditavel(QPlainTextEdit* caixa, const QString& texto) { return Poe(caixa, texto); }

TextoNaCaixa PoeTextoEditavel(QTextEdit* caixa, const QString& texto) { return Poe(caixa, texto); }

TextoNaCaixa PoeTextoEditavel(QLineEdit* caixa, const QString& texto) {
    caixa->setText(texto);
    return {};
}

bool TextoInteiro(const QPlainTextEdit* caixa) { return !caixa->property(kPropriedadeCortado).toBool(); }

bool TextoInteiro(const QTextEdit* caixa) { return !caixa->property(kPropriedadeCortado).toBool(); }

}  // namespace ui
