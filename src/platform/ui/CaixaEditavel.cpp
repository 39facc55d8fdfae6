#include "ui/CaixaEditavel.h"

#include "fb/DataSet.h"
#include "fb/Query.h"
#include "text/TextoNaJanela.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>

namespace ui {

namespace {

constexpr const char* kPropriedadeCortado = "brevanton_texto_cortado";
// Whether the box was read-only before a text shown cut made it so.
constexpr const char* kPropriedadeSomenteLeitura = "brevanton_somente_leitura_original";
// The box's document is watched for a text put in it some other way.
constexpr const char* kPropriedadeVigiada = "brevanton_caixa_vigiada";
// The wrap mode the box had before a text of wide lines turned it off.
constexpr const char* kPropriedadeQuebra = "brevanton_quebra_original";
// Of a box showing in part the lines of a file: those lines, and the text
// it showed of them.
constexpr const char* kPropriedadeLinhasLidas = "brevanton_linhas_lidas";
constexpr const char* kPropriedadeMostradoLido = "brevanton_mostrado_lido";

template <class Caixa>
void EsqueceLidas(Caixa* caixa) {
    caixa->setProperty(kPropriedadeLinhasLidas, QVariant());
    caixa->setProperty(kPropriedadeMostradoLido, QVariant());
}

// The first line longer than the window's width and the longest line; the
// text is looked at only up to a line longer than a box holds whole.
void MedeLinhas(const QString& texto, TextoNaCaixa& r) {
    const QStringView v(texto);
    qsizetype inicio = 0, numero = 1;
    const qsizetype n = v.size();
    while (inicio <= n) {
        qsizetype fim = inicio;
        while (fim < n && v[fim] != QLatin1Char('\n') && v[fim] != QLatin1Char('\r')) ++fim;
        const qsizetype tamanho = fim - inicio;
        if (tamanho > r.maiorLinha) r.maiorLinha = tamanho;
        if (tamanho > text::kLarguraDaLinhaNaJanela && r.linhaLonga == 0) r.linhaLonga = numero;
        if (tamanho > kLarguraSemQuebraNaCaixa) {
            // The box cannot hold it whole: that line is the one named.
            r.linhaLonga = numero;
            return;
        }
        if (fim >= n) break;
        inicio = fim + 1;
        if (v[fim] == QLatin1Char('\r') && inicio < n && v[inicio] == QLatin1Char('\n')) ++inicio;
        ++numero;
    }
}

template <class Caixa>
void Quebra(Caixa* caixa, bool semQuebra) {
    const QVariant original = caixa->property(kPropriedadeQuebra);
    if (semQuebra) {
        if (!original.isValid()) caixa->setProperty(kPropriedadeQuebra, int(caixa->lineWrapMode()));
        caixa->setLineWrapMode(Caixa::NoWrap);
    } else if (original.isValid()) {
        caixa->setLineWrapMode(typename Caixa::LineWrapMode(original.toInt()));
        caixa->setProperty(kPropriedadeQuebra, QVariant());
    }
}

// The box's read-only state is being set here, not by its owner.
constexpr const char* kPropriedadeMudando = "brevanton_somente_leitura_daqui";
// The box's read-only state is followed while a text shown here makes it so.
constexpr const char* kPropriedadeSeguida = "brevanton_somente_leitura_seguida";

bool SomenteLeitura(const QObject* o) {
    if (const auto* l = qobject_cast<const QLineEdit*>(o)) return l->isReadOnly();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(o)) return p->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(o)) return t->isReadOnly();
    return false;
}

// An owner that makes the box read-only or editable while a text shown here
// holds it read-only (a page that opens its panel for another operation
// before it fills it) is the state the box takes once a text fits again.
class SegueSomenteLeitura : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ReadOnlyChange && !o->property(kPropriedadeMudando).toBool() &&
            o->property(kPropriedadeSomenteLeitura).isValid())
            o->setProperty(kPropriedadeSomenteLeitura, SomenteLeitura(o));
        return false;
    }
};

// Makes the box read-only for a text shown here, keeping the state its
// owner gave it to take again after.
template <class Caixa>
void TornaSomenteLeitura(Caixa* caixa) {
    if (!caixa->property(kPropriedadeSeguida).toBool()) {
        caixa->setProperty(kPropriedadeSeguida, true);
        caixa->installEventFilter(new SegueSomenteLeitura(caixa));
    }
    if (!caixa->property(kPropriedadeSomenteLeitura).isValid())
        caixa->setProperty(kPropriedadeSomenteLeitura, caixa->isReadOnly());
    caixa->setProperty(kPropriedadeMudando, true);
    caixa->setReadOnly(true);
    caixa->setProperty(kPropriedadeMudando, false);
}

// The box holds a text whole again: as editable as it was before a text
// shown cut.
template <class Caixa>
void Inteiro(Caixa* caixa) {
    const QVariant original = caixa->property(kPropriedadeSomenteLeitura);
    if (original.isValid()) {
        caixa->setReadOnly(original.toBool());
        caixa->setProperty(kPropriedadeSomenteLeitura, QVariant());
    }
    caixa->setProperty(kPropriedadeCortado, false);
    EsqueceLidas(caixa);
}

// A box shown cut and then cleared, or given a whole new text by its owner
// (setPlainText), holds the cut text no more.
template <class Caixa>
void Vigia(Caixa* caixa) {
    if (caixa->property(kPropriedadeVigiada).toBool()) return;
    caixa->setProperty(kPropriedadeVigiada, true);
    QObject::connect(caixa->document(), &QTextDocument::contentsChange, caixa,
                     [caixa](int posicao, int, int acrescentados) {
                         if (!caixa->property(kPropriedadeCortado).toBool()) return;
                         if (posicao == 0 && caixa->document()->characterCount() - 1 <= acrescentados) Inteiro(caixa);
                     });
}

template <class Caixa>
void PoeCortado(Caixa* caixa, const QString& texto, const QString& motivo) {
    Quebra(caixa, false);
    Vigia(caixa);
    EsqueceLidas(caixa);
    caixa->setPlainText(motivo + QLatin1Char('\n') + text::TextoParaJanela(texto));
    TornaSomenteLeitura(caixa);
    caixa->setProperty(kPropriedadeCortado, true);
}

template <class Caixa>
TextoNaCaixa Poe(Caixa* caixa, const QString& texto) {
    TextoNaCaixa r;
    MedeLinhas(texto, r);
    r.inteiro = r.maiorLinha <= kLarguraSemQuebraNaCaixa && texto.size() <= kCaracteresNaCaixaEditavel;
    if (!r.inteiro) {
        PoeCortado(caixa, texto, MotivoTextoNaoEditavel(r, texto.size()));
        return r;
    }
    r.semQuebra = r.linhaLonga > 0;
    Quebra(caixa, r.semQuebra);
    caixa->setPlainText(texto);
    Inteiro(caixa);
    return r;
}

}  // namespace

QString MotivoTextoNaoEditavel(const TextoNaCaixa& r, qsizetype tamanho) {
    const QString fim = QStringLiteral(": mostrado em parte, somente para leitura");
    if (r.maiorLinha > kLarguraSemQuebraNaCaixa)
        return QStringLiteral("linha %1 com %2 caracteres, mais do que a caixa edita (%3)")
                   .arg(r.linhaLonga)
                   .arg(r.maiorLinha)
                   .arg(kLarguraSemQuebraNaCaixa) +
               fim;
    return QStringLiteral("texto com %1 caracteres, mais do que a caixa edita (%2)")
               .arg(tamanho)
               .arg(kCaracteresNaCaixaEditavel) +
           fim;
}

TextoNaCaixa PoeTextoEditavel(QPlainTextEdit* caixa, const QString& texto) { return Poe(caixa, texto); }

TextoNaCaixa PoeTextoEditavel(QTextEdit* caixa, const QString& texto) { return Poe(caixa, texto); }

TextoNaCaixa PoeLinhasLidas(QPlainTextEdit* caixa, const QStringList& linhas) {
    const TextoNaCaixa r = Poe(caixa, linhas.join(QLatin1Char('\n')));
    if (!r.inteiro) {
        caixa->setProperty(kPropriedadeLinhasLidas, linhas);
        caixa->setProperty(kPropriedadeMostradoLido, caixa->toPlainText());
    }
    return r;
}

std::optional<QStringList> LinhasDaCaixa(const QPlainTextEdit* caixa) {
    if (TextoInteiro(caixa)) {
        const QString t = caixa->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));  // leitura: the box's lines, not a file's
    }
    const QVariant lidas = caixa->property(kPropriedadeLinhasLidas);
    if (lidas.isValid() && caixa->toPlainText() == caixa->property(kPropriedadeMostradoLido).toString())
        return lidas.toStringList();
    return std::nullopt;
}

namespace {

// Of a line box showing a value longer than it edits: its own maximum, its
// own tip, and the text it was given to show.
constexpr const char* kPropriedadeMaximo = "brevanton_maximo_original";
constexpr const char* kPropriedadeDica = "brevanton_dica_original";
constexpr const char* kPropriedadeMostrado = "brevanton_valor_mostrado";
// The maximum the box had before it was first bound to a column.
constexpr const char* kPropriedadeMaximoProprio = "brevanton_maximo_proprio";
// QLineEdit's maximum when none was given.
constexpr int kSemMaximo = 32767;

bool Elevada(const QLineEdit* caixa) { return caixa->property(kPropriedadeMaximo).isValid(); }

// The box as it was before a longer value: its maximum (unless its text
// would not fit it), its tip, whether it was read-only.
void Restaura(QLineEdit* caixa) {
    if (Elevada(caixa)) {
        const int maximo = caixa->property(kPropriedadeMaximo).toInt();
        if (caixa->text().size() <= maximo) {
            caixa->setMaxLength(maximo);
            caixa->setProperty(kPropriedadeMaximo, QVariant());
        }
        caixa->setToolTip(caixa->property(kPropriedadeDica).toString());
        caixa->setProperty(kPropriedadeDica, QVariant());
    }
    caixa->setProperty(kPropriedadeMostrado, QVariant());
    Inteiro(caixa);
}

// A text the owner puts in the box itself makes it as it was.
void VigiaLinha(QLineEdit* caixa) {
    if (caixa->property(kPropriedadeVigiada).toBool()) return;
    caixa->setProperty(kPropriedadeVigiada, true);
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa](const QString& t) {
        const QVariant mostrado = caixa->property(kPropriedadeMostrado);
        if (mostrado.isValid() && mostrado.toString() != t) Restaura(caixa);
    });
}

// Shows the text read-only, the maximum raised to hold it, the tip naming why.
void MostraAlem(QLineEdit* caixa, const QString& mostrado, const QString& motivo) {
    if (!Elevada(caixa)) {
        caixa->setProperty(kPropriedadeMaximo, caixa->maxLength());
        caixa->setProperty(kPropriedadeDica, caixa->toolTip());
    }
    VigiaLinha(caixa);
    caixa->setProperty(kPropriedadeMostrado, mostrado);
    caixa->setMaxLength(std::max<int>(int(mostrado.size()), caixa->property(kPropriedadeMaximo).toInt()));
    caixa->setText(mostrado);
    caixa->setCursorPosition(0);
    TornaSomenteLeitura(caixa);
    caixa->setToolTip(motivo);
}

}  // namespace

QString MotivoValorNaoEditavel(qsizetype tamanho, int maximo, bool inteiro) {
    return QStringLiteral("valor com %1 caracteres, mais do que a caixa edita (%2): ").arg(tamanho).arg(maximo) +
           (inteiro ? QStringLiteral("mostrado inteiro, somente para leitura")
                    : QStringLiteral("mostrado em parte, somente para leitura"));
}

TextoNaCaixa PoeTextoEditavel(QLineEdit* caixa, const QString& texto) {
    TextoNaCaixa r;
    r.maiorLinha = texto.size();
    const int maximo = Elevada(caixa) ? caixa->property(kPropriedadeMaximo).toInt() : caixa->maxLength();
    if (texto.size() <= maximo) {
        // Restored first: the maximum goes back before the text fits it.
        caixa->setProperty(kPropriedadeMostrado, QVariant());
        caixa->setText(texto);
        Restaura(caixa);
        return r;
    }
    // The box would keep its first characters as if they were the value.
    r.linhaLonga = 1;
    if (texto.size() <= text::kLarguraDaLinhaNaJanela) {
        r.somenteLeitura = true;
        MostraAlem(caixa, texto, MotivoValorNaoEditavel(texto.size(), maximo, true));
        caixa->setProperty(kPropriedadeCortado, false);
        return r;
    }
    r.inteiro = false;
    MostraAlem(caixa, text::CitaComando(texto), MotivoValorNaoEditavel(texto.size(), maximo, false));
    caixa->setProperty(kPropriedadeCortado, true);
    return r;
}

void DefineMaximo(QLineEdit* caixa, int maximo) {
    if (Elevada(caixa)) {
        caixa->setProperty(kPropriedadeMaximo, maximo);
        if (caixa->text().size() <= maximo && !caixa->property(kPropriedadeCortado).toBool()) Restaura(caixa);
        return;
    }
    const QString texto = caixa->text();
    if (texto.size() <= maximo) {
        caixa->setMaxLength(maximo);
        return;
    }
    // A value shown now is shown whole, no longer editable.
    caixa->setProperty(kPropriedadeDica, caixa->toolTip());
    caixa->setProperty(kPropriedadeMaximo, maximo);
    PoeTextoEditavel(caixa, texto);
}

void LimitaAColuna(QLineEdit* caixa, int largura) {
    if (largura <= 0) return;
    QVariant proprio = caixa->property(kPropriedadeMaximoProprio);
    if (!proprio.isValid()) {
        const int atual = Elevada(caixa) ? caixa->property(kPropriedadeMaximo).toInt() : caixa->maxLength();
        proprio = atual >= kSemMaximo ? 0 : atual;
        caixa->setProperty(kPropriedadeMaximoProprio, proprio);
    }
    const int p = proprio.toInt();
    DefineMaximo(caixa, p > 0 ? std::min(p, largura) : largura);
}

void LimitaAColuna(QLineEdit* caixa, const fb::DataSet& linhas, const QString& coluna) {
    const int i = linhas.FieldIndex(coluna);
    if (i < 0) return;
    const fb::FieldDef& d = linhas.FieldDefs(i);
    if (d.type == fb::FieldType::String) LimitaAColuna(caixa, d.size);
}

void PoeTextoSomenteLeitura(QPlainTextEdit* caixa, const QString& texto, const QString& motivo) {
    PoeCortado(caixa, texto, motivo);
}

QString RecusaTextoCortado(const QString& feito) {
    return QStringLiteral("a caixa mostra só uma parte do texto lido, somente para leitura: nada foi ") + feito;
}

bool TextoInteiro(const QPlainTextEdit* caixa) { return !caixa->property(kPropriedadeCortado).toBool(); }

bool TextoInteiro(const QTextEdit* caixa) { return !caixa->property(kPropriedadeCortado).toBool(); }

bool TextoInteiro(const QLineEdit* caixa) { return !caixa->property(kPropriedadeCortado).toBool(); }

}  // namespace ui
