/*
 * Turns typed text into SQL literals and builds the captioned boxes, rows, pages and panel heads
 * of a register window. A number or a date goes through one check that ends in a literal, in NULL
 * for blank text, or in an Erro that names the caption, so callers can put the result straight
 * into a statement. SoDigitos guards a box while it is typed in; NumeroSql and DataSql judge the
 * text afterwards. The builders keep no state and hand back the layout or control that the caller
 * goes on filling.
 */
#include "registers/TFrCadProdComum.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "text/BrFormat.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace cadprod {

QString NumeroSql(const QString& rotulo, const QString& texto, Faixa faixa) {
    if (texto.trimmed().isEmpty()) return QStringLiteral("NULL");
    const QString campo = QString(rotulo).remove(QLatin1Char(':')).trimmed();
    // The parsed number serves the bound checks only; the literal is made from the trimmed text at
    // the end.
    const fb::Decimal d = Rotinasgerais::ValidaValorDigitado(campo, texto);
    const auto recusa = [&](const QString& porque) {
        throw Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": '") + texto +
                                  QStringLiteral("' ") + porque);
    };
    if (faixa != Faixa::Livre && d.value < 0) recusa(QStringLiteral("(não pode ser negativo)"));
    if (faixa == Faixa::Percentual) {
        // The value is held without its decimal point, so 100 is scaled to match: with a scale of
        // -2 the limit becomes 10000, and 100,01, held as 10001, is refused.
        int64_t cem = 100;
        for (int s = d.scale; s < 0; ++s) cem *= 10;
        if (d.value > cem) recusa(QStringLiteral("(deve estar entre 0 e 100)"));
    }
    if (faixa == Faixa::Codigo && d.scale != 0) recusa(QStringLiteral("(deve ser um número inteiro)"));
    return Rotinasgerais::TrataNumeroFirebird(texto.trimmed());
}

bool SemData(const QString& texto) {
    QString t = texto;
    // An unfilled mask such as "__/__/____" is left empty by this and counts as no date.
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

QString DataSql(const QString& rotulo, const QString& texto) {
    if (SemData(texto)) return QStringLiteral("NULL");
    try {
        return Rotinasgerais::TrataDataFirebird(texto);
    } catch (const std::exception&) {
        // The message of the inner exception is dropped; the user sees the caption and the text
        // typed.
        throw Rotinasgerais::Erro(QStringLiteral("DATA INVÁLIDA no campo ") + rotulo + QStringLiteral(": '") + texto +
                                  QLatin1Char('\''));
    }
}

namespace {
// Refuses, with the message, every key that is not a digit, Backspace or
// Ctrl+V.
class FiltroDigitos : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, evento);
        auto* k = static_cast<QKeyEvent*>(evento);
        // A paste passes the filter whole; the validator set by SoDigitos then judges its content.
        if (k->matches(QKeySequence::Paste)) return false;
        const QString t = k->text();
        if (t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
            k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape)
            return false;
        // isDigit also accepts the digits of other scripts, so the bound of 128 keeps to 0 to 9.
        if (t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128) return false;
        ui::dialogs().Message(QStringLiteral("digite apenas números"), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        return true;
    }
};
}  // namespace

void SoDigitos(QLineEdit* edit) {
    // The box owns both the filter and the validator, so they go when it does.
    edit->installEventFilter(new FiltroDigitos(edit));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& rotulo, QLayout* layout, bool somenteLeitura) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(somenteLeitura);
    auto* r = new QLabel(rotulo, pai);
    r->setBuddy(e);
    // A form layout takes caption and box as one row; other layouts get them one after the other.
    if (auto* f = qobject_cast<QFormLayout*>(layout))
        f->addRow(r, e);
    else {
        layout->addWidget(r);
        layout->addWidget(e);
    }
    return e;
}

QVBoxLayout* Pagina(ui::PageControl* paginas, QWidget*& pagina, const char* nome, const QString& legenda) {
    pagina = new QWidget;
    pagina->setObjectName(QLatin1String(nome));
    paginas->addPage(pagina, legenda);
    return new QVBoxLayout(pagina);
}

QHBoxLayout* Linha(QBoxLayout* layout, std::initializer_list<QWidget*> controles) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : controles) l->addWidget(w);
    l->addStretch(1);
    layout->addLayout(l);
    return l;
}

QFormLayout* CabecaPainel(QWidget* painel, QBoxLayout* coluna, QLabel*& operacao, const char* nome,
                          const QString& texto) {
    operacao = inicial::Titulo(painel, texto);
    operacao->setObjectName(QLatin1String(nome));
    coluna->addWidget(operacao);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    return form;
}

}  // namespace cadprod
