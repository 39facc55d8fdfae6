/*
 * Two kinds of modal prompt that guard risky operations. The first draws a pseudo-random number,
 * shows it above the question and accepts only when the same digits are typed back. The second
 * asks for an access code behind a masked field and returns the text, empty when cancelled,
 * leaving the comparison to AcessoManutencaoLiberado. Both clear their fields and result before
 * each run, so one window can serve many questions. The shared pointers start null, and the access
 * check copes with that by building a prompt of its own.
 */
#include "common/TFrPergunta.h"

#include "common/CadastroPagina.h"
#include "common/IniAplicacao.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrPergunta* FrPergunta = nullptr;
TFrDlgSenha* FrDlgSenha = nullptr;
TFrDlgXmlSenha* FrDlgXmlSenha = nullptr;
TFrDlgSenhaImpEcf* FrDlgSenhaImpEcf = nullptr;

// ---------------------------------------------------------------- TFrPergunta

TFrPergunta::TFrPergunta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrPergunta"));
    // The number typed back is the answer: nothing is kept.
    registros::MarcaComoResposta(this);
    resize(646, 312);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(13);
    setFont(f);

    auto* lay = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(QStringLiteral("Pergunta"));
    lay->addWidget(Memo1, 1);
    Label1 = new QLabel(QString::fromUtf8("DIGITE O NÚMERO"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lay->addWidget(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1->setBuddy(Edit1);
    lay->addWidget(Edit1);
    // The filter sees Enter and Esc before the field does, which is how Edit1KeyPress gets its
    // carriage return.
    Edit1->installEventFilter(this);
    // The way back, answering no, as Esc does.
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter on the
    // focused button would click it and answer no.
    retornar->setAutoDefault(false);
    lay->addWidget(retornar, 0, Qt::AlignRight);
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);

    // Seeded once, with the time in seconds.
    seed_ = unsigned(QDateTime::currentSecsSinceEpoch());
}

void TFrPergunta::Prepara(const QString& pergunta) {
    setWindowTitle(QStringLiteral("PERGUNTA DE ALTO RISCO"));
    // The classic linear congruential generator: 0..32767.
    seed_ = seed_ * 1103515245u + 12345u;
    // The division drops the low 16 bits and the remainder keeps 15. A seed_ of 1 becomes
    // 1103527590 above, which gives "16838". There is no zero padding, so a small draw is shown,
    // and must be typed, as it stands. seed_ carries over, so the next question continues the
    // sequence.
    numero_ = QString::number((seed_ / 65536u) % 32768u);
    Memo1->clear();
    Memo1->setPlainText(text::TextoParaJanela(QLatin1Char('(') + numero_ + QLatin1Char(')')));
    // The question mark is added here, so callers pass the question without one.
    Memo1->appendPlainText(text::TextoParaJanela(pergunta + QLatin1Char('?')));
    Edit1->clear();
    Label1->setText(QString::fromUtf8("Digite o número acima tecle <ENTER>"));
    // Drops an Accepted left by an earlier question in the same window.
    setResult(QDialog::Rejected);
}

bool TFrPergunta::Execute(const QString& pergunta) {
    Prepara(pergunta);
    return exec() == QDialog::Accepted;
}

void TFrPergunta::Edit1KeyPress(QChar key) {
    if (key != QChar(13)) return;
    // Character for character: a blank or a leading zero makes them differ.
    if (Edit1->text() == numero_) {
        accept();
        return;
    }
    // The dialog stays open with the same number and the typed text, so the user can correct it or
    // leave with Esc.
    ui::dialogs().Message(QString::fromUtf8("digitou errado. Isso é necessário para ter certeza que você leu a "
                                            "mensagem de alto risco"));
}

void TFrPergunta::FormKeyPress(QChar key) {
    if (key == QChar(27)) reject();
}

bool TFrPergunta::eventFilter(QObject* watched, QEvent* event) {
    // Only keys going to Edit1 are intercepted. Returning true consumes them, so neither the field
    // nor the dialog handles the same press again.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            Edit1KeyPress(QChar(13));
            return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            FormKeyPress(QChar(27));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Gets the keys that the focused child leaves unhandled, such as Esc while the read-only question
// has focus. Enter is swallowed here, so the answer can be confirmed only from Edit1.
void TFrPergunta::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    // Enter has no default button to press here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- access code

TFrDlgSenhaBase::TFrDlgSenhaBase(const QString& caption, QWidget* parent) : QDialog(parent) {
    // The code typed is the answer, never kept.
    registros::MarcaComoResposta(this);
    setWindowTitle(text::TextoParaJanela(caption));
    QFont f = font();
    f.setBold(true);
    setFont(f);
    auto* lay = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Senha:"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    label->setBuddy(Edit1);
    row->addWidget(label);
    row->addWidget(Edit1, 1);
    lay->addLayout(row);

    auto* caps = new QGroupBox(QStringLiteral(" TESTA CAPS "), this);
    auto* capsLay = new QVBoxLayout(caps);
    // Unlike Edit1 this field shows what is typed, so the user can check the letter case. Its text
    // is never part of the answer.
    Edit2 = new QLineEdit(caps);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setAccessibleName(QStringLiteral("TESTA CAPS"));
    capsLay->addWidget(Edit2);
    lay->addWidget(caps);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter in either field presses OK.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancela"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    lay->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrDlgSenhaBase::Prepara() {
    // Nothing typed at an earlier prompt is shown or returned again.
    Edit1->clear();
    Edit2->clear();
    setResult(QDialog::Rejected);
}

void TFrDlgSenhaBase::FormShow() { Edit1->setFocus(); }

void TFrDlgSenhaBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set on every show, because a reused window may still have it on Edit2 or a button.
    FormShow();
}

QString TFrDlgSenhaBase::PedeSenha() {
    // Under the program's own dialogs this window is the masked prompt; any
    // other dialog service in place (a test's script) answers through its
    // masked input, so that no access-code window waits for a user.
    if (!dynamic_cast<ui::QtDialogs*>(&ui::dialogs())) {
        QString senha;
        return ui::dialogs().InputPassword(windowTitle(), QStringLiteral("Senha:"), senha) ? senha : QString();
    }
    Prepara();
    // Cancelling and pressing OK with nothing typed give the same empty text; callers can't tell
    // them apart.
    return exec() == QDialog::Accepted ? Edit1->text() : QString();
}

// The three derived prompts differ only in caption and object name; all behaviour is in the base.
TFrDlgXmlSenha::TFrDlgXmlSenha(QWidget* parent) : TFrDlgSenhaBase(QStringLiteral("FrDlgXmlSenha"), parent) {
    setObjectName(QStringLiteral("FrDlgXmlSenha"));
}

TFrDlgSenhaImpEcf::TFrDlgSenhaImpEcf(QWidget* parent) : TFrDlgSenhaBase(QStringLiteral("Senha"), parent) {
    setObjectName(QStringLiteral("FrDlgSenhaImpEcf"));
}

TFrDlgSenha::TFrDlgSenha(QWidget* parent) : TFrDlgSenhaBase(QStringLiteral("Senha"), parent) {
    setObjectName(QStringLiteral("FrDlgSenha"));
}

bool AcessoManutencaoLiberado(TFrDlgSenhaBase* prompt, const QString& sufixo) {
    // A missing settings object counts as an empty code, so access is refused in the same way.
    const QString codigo =
        IniAplicacao ? IniAplicacao->ReadString(QLatin1String(SecaoSenhaManutencao),
                                                QLatin1String(ChaveSenhaManutencao), QString())
                     : QString();
    // This test must come before the comparison: with an empty code and no sufixo, a cancelled
    // prompt's empty text would compare equal and grant access.
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral(u"código de acesso de manutenção não configurado: informe [") +
                                  QLatin1String(SecaoSenhaManutencao) + QStringLiteral("] ") +
                                  QLatin1String(ChaveSenhaManutencao) +
                                  QStringLiteral(u" no arquivo de configurações do programa"),
                              QStringLiteral("INFORME"), ui::Dialogs::Icon::Warning);
        return false;
    }
    if (!prompt) prompt = FrDlgSenha;
    // The match is exact and case-sensitive. With code "abc" and sufixo "X", only "abcX" passes;
    // "abc" and "ABCX" do not.
    if (prompt) return prompt->PedeSenha() == codigo + sufixo;
    // With neither a given prompt nor the shared one, a temporary dialog asks and is destroyed on
    // return.
    TFrDlgSenha local;
    return local.PedeSenha() == codigo + sufixo;
}
