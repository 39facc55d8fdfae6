#include "common/TFrAguarde.h"

#include "ui/WaitWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

TFrAguarde* FrAguarde = nullptr;

TFrAguarde::TFrAguarde(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrAguarde"));
    setWindowTitle(QStringLiteral("Processando Informações"));
    setModal(false);
    resize(614, 588);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    Label1 = new QLabel(QStringLiteral("AGUARDE UM MOMENTO, POR FAVOR ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedHeight(33);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(12);
    Label1->setFont(f);
    lay->addWidget(Label1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedHeight(16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setAccessibleName(QStringLiteral("Progresso"));
    lay->addWidget(ProgressBar1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setAccessibleName(QStringLiteral("Mensagens"));
    QFont mf = Memo1->font();
    mf.setBold(true);
    Memo1->setFont(mf);
    Memo1->setPlainText(QString());
    lay->addWidget(Memo1, 1);
}

void TFrAguarde::pinta() { ui::WaitWindow::paintNow(this); }

void TFrAguarde::Reinicia(bool manter) {
    if (manter) return;
    Memo1->clear();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
}

void TFrAguarde::Mostra(const QString& mensagem) {
    Reinicia(false);
    AcrescentaMensagem(mensagem);
    show();
    raise();
    pinta();
}

void TFrAguarde::MostraProgresso(const QString& mensagem, int maximo) {
    Memo1->clear();
    ProgressBar1->setRange(0, maximo);
    ProgressBar1->setValue(0);
    Memo1->setPlainText(mensagem);
    show();
    raise();
    pinta();
}

void TFrAguarde::AcrescentaMensagem(const QString& mensagem) {
    if (Memo1->document()->isEmpty()) Memo1->setPlainText(mensagem);
    else Memo1->appendPlainText(mensagem);
    pinta();
}

void TFrAguarde::DefineMaximo(int maximo) {
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(maximo);
    pinta();
}

void TFrAguarde::Posiciona(int posicao) {
    // The bar keeps its position within its limits.
    ProgressBar1->setValue(std::clamp(posicao, ProgressBar1->minimum(), ProgressBar1->maximum()));
    pinta();
}

void TFrAguarde::Incrementa() { Posiciona(ProgressBar1->value() + 1); }

void TFrAguarde::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrAguarde::FormKeyPress(QChar key) {
    if (key == QChar(27)) hide();
}

std::function<void(const QString&)> AvisoNaJanelaAguarde() {
    QPointer<TFrAguarde> janela = FrAguarde;
    if (!janela) return {};
    auto trouxe = std::make_shared<bool>(false);
    return [janela, trouxe](const QString& texto) {
        const auto diz = [janela, trouxe, texto] {
            if (!janela) return;
            if (texto.isEmpty()) {
                if (*trouxe) janela->hide();
                *trouxe = false;
            } else if (janela->isVisible()) {
                janela->AcrescentaMensagem(texto);
            } else {
                *trouxe = true;
                janela->Mostra(texto);
            }
        };
        if (QThread::currentThread() == janela->thread())
            diz();
        else
            QMetaObject::invokeMethod(janela.data(), diz, Qt::QueuedConnection);
    };
}
