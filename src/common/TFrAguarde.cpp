#include "common/TFrAguarde.h"

#include "text/TextoNaJanela.h"
#include "ui/CloseRequest.h"
#include "ui/WaitWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>

TFrAguarde* FrAguarde = nullptr;

std::function<qint64()> TFrAguarde::Relogio = [] {
    return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
};

namespace {
// The state of Memo1's block that counts the lines left out above.
constexpr int kMarcaDaContagem = 1;
}  // namespace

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
    // Each line told is laid out as it comes: in a Latin script the
    // shaping a font may apply is cosmetic, and the box goes without it.
    mf.setStyleStrategy(QFont::PreferNoShaping);
    Memo1->setFont(mf);
    Memo1->setPlainText(QString());
    // A run may tell it a hundred thousand lines: none of them is kept to
    // be undone.
    Memo1->setUndoRedoEnabled(false);
    lay->addWidget(Memo1, 1);
    // A run may write its text straight into the box (a count it replaces).
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { VoltaComCancela(); });

    ButtonCancela = new QPushButton(QStringLiteral("Cancela"), this);
    ButtonCancela->setObjectName(QStringLiteral("ButtonCancela"));
    ButtonCancela->setVisible(false);
    lay->addWidget(ButtonCancela);
    connect(ButtonCancela, &QPushButton::clicked, this, [this] {
        const std::function<void()> cancela = std::move(cancela_);
        PoeCancela({});
        if (!cancela) return;
        AcrescentaMensagem(QStringLiteral("cancelando ..."));
        cancela();
    });
}

void TFrAguarde::PoeCancela(const std::function<void()>& cancela) {
    const bool antes = !ButtonCancela->isHidden();
    cancela_ = cancela;
    ButtonCancela->setVisible(bool(cancela_));
    if (antes != bool(cancela_)) emit CancelaOferecida(bool(cancela_));
}

void TFrAguarde::OfereceCancela(const std::function<void()>& cancela) {
    cancelaAposEsc_ = {};
    PoeCancela(cancela);
    pinta();
}

void TFrAguarde::setVisible(bool visible) {
    // Taken down by the caller: the run that offered the Cancela is over.
    if (!visible) cancelaAposEsc_ = {};
    QDialog::setVisible(visible);
}

void TFrAguarde::VoltaComCancela() {
    if (!cancelaAposEsc_) return;
    const std::function<void()> cancela = std::move(cancelaAposEsc_);
    cancelaAposEsc_ = {};
    if (!isVisible()) {
        show();
        raise();
    }
    PoeCancela(cancela);
}

void TFrAguarde::AcompanhaModal() {
    QWindow* propria = windowHandle();
    if (!propria) return;
    // The window running modal now, when another one; otherwise the one
    // this window was given to, if any.
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* dona = modal && modal != this && !isAncestorOf(modal) ? modal->window()->windowHandle() : nullptr;
    if (!dona && parentWidget()) dona = parentWidget()->window()->windowHandle();
    if (propria->transientParent() != dona) propria->setTransientParent(dona);
}

void TFrAguarde::showEvent(QShowEvent* event) {
    AcompanhaModal();
    progressoAntes_ = false;
    QDialog::showEvent(event);
}

void TFrAguarde::hideEvent(QHideEvent* event) {
    PoeCancela({});
    QDialog::hideEvent(event);
}

void TFrAguarde::pinta(Mudanca mudanca) {
    // Brought back after its Esc, it shows its "Cancela" at once.
    VoltaComCancela();
    const bool progresso = mudanca == Mudanca::Progresso;
    const bool emSeguida = progresso && progressoAntes_;
    progressoAntes_ = progresso;
    if (emSeguida && Relogio() - pintadaEm_ < kIntervaloPintura) {
        // Until the next paint the box does not move its pixels at each
        // line; the events handled otherwise meanwhile paint it whole.
        if (Memo1->updatesEnabled()) {
            Memo1->setUpdatesEnabled(false);
            QMetaObject::invokeMethod(this, [this] { Memo1->setUpdatesEnabled(true); }, Qt::QueuedConnection);
        }
        return;
    }
    Memo1->setUpdatesEnabled(true);
    ui::WaitWindow::paintNow(this);
    // The interval counts from the paint's end: a slow paint is not
    // followed by another at once.
    pintadaEm_ = Relogio();
}

void TFrAguarde::Reinicia(bool manter) {
    if (manter) return;
    progressoAntes_ = false;
    Memo1->clear();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
}

void TFrAguarde::Mostra(const QString& mensagem) {
    Reinicia(false);
    AcrescentaMensagem(mensagem);
    // Already up, it may be shown again over a window gone modal since.
    if (isVisible()) AcompanhaModal();
    show();
    raise();
    pinta();
}

void TFrAguarde::MostraProgresso(const QString& mensagem, int maximo) {
    ProgressBar1->setRange(0, maximo);
    ProgressBar1->setValue(0);
    PoeNoQuadro(mensagem, false);
    // Already up, it may be shown again over a window gone modal since.
    if (isVisible()) AcompanhaModal();
    show();
    raise();
    pinta();
}

void TFrAguarde::AcrescentaMensagem(const QString& mensagem) {
    PoeNoQuadro(mensagem, !Memo1->document()->isEmpty());
    pinta(Mudanca::Progresso);
}

QString TFrAguarde::LinhasAnterioresOmitidas(qsizetype omitidas) {
    return omitidas == 1 ? QStringLiteral("… (1 linha anterior)") : QStringLiteral("… (%1 linhas anteriores)").arg(omitidas);
}

void TFrAguarde::PoeNoQuadro(const QString& texto, bool acrescenta) {
    QTextDocument* d = Memo1->document();
    if (acrescenta) {
        Memo1->appendPlainText(text::TextoParaJanela(texto));
    } else {
        Memo1->setPlainText(text::TextoParaJanela(texto));
        omitidas_ = 0;
    }
    // The count at the top is this window's own only while its block is
    // (a run may have put a text of its own into the box): the block is
    // marked, and a new text in the box comes in blocks of its own.
    const bool contagem = omitidas_ > 0 && d->firstBlock().userState() == kMarcaDaContagem;
    if (!contagem) omitidas_ = 0;
    const int excesso = d->blockCount() - (contagem ? 1 : 0) - kLinhasNoQuadro;
    if (excesso <= 0) return;
    // Only the lines going and the count are touched: the rest of the box
    // is not laid out again.
    QTextCursor c(d);
    // One edit, the cursor put at each place without moving through the
    // text: the blocks it passes are not laid out.
    c.beginEditBlock();
    const int primeira = contagem ? 1 : 0;
    c.setPosition(d->findBlockByNumber(primeira).position());
    c.setPosition(d->findBlockByNumber(primeira + excesso).position(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    omitidas_ += excesso;
    c.setPosition(0);
    if (contagem) {
        c.setPosition(d->firstBlock().length() - 1, QTextCursor::KeepAnchor);
        c.insertText(LinhasAnterioresOmitidas(omitidas_));
    } else {
        c.insertBlock();
        c.setPosition(0);
        c.insertText(LinhasAnterioresOmitidas(omitidas_));
    }
    c.endEditBlock();
    d->firstBlock().setUserState(kMarcaDaContagem);
}

void TFrAguarde::DefineMaximo(int maximo) {
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(maximo);
    pinta(Mudanca::Progresso);
}

void TFrAguarde::Posiciona(int posicao) {
    // The bar keeps its position within its limits.
    ProgressBar1->setValue(std::clamp(posicao, ProgressBar1->minimum(), ProgressBar1->maximum()));
    pinta(Mudanca::Progresso);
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
    if (key != QChar(27)) return;
    const std::function<void()> cancela = cancela_;
    hide();
    cancelaAposEsc_ = cancela;
    if (!cancela) return;
    const unsigned esta = ++escs_;
    QTimer::singleShot(kVoltaAposEsc, this, [this, esta] {
        if (esta == escs_) VoltaComCancela();
    });
}

std::function<void(const QString&)> AvisoNaJanelaAguarde(QStringList& dito) {
    auto naJanela = AvisoNaJanelaAguarde();
    auto ultimo = std::make_shared<QString>();
    return [naJanela, &dito, ultimo](const QString& texto) {
        // A text said again, right after itself, is kept once.
        if (!texto.isEmpty() && texto != *ultimo) dito << texto;
        *ultimo = texto;
        if (naJanela) naJanela(texto);
    };
}

std::function<void(const QString&)> AvisoNaJanelaAguarde(TFrAguarde* qual) {
    QPointer<TFrAguarde> janela = qual;
    if (!janela) return {};
    // Painting lets the words posted after this one in: they wait for it
    // to end, in order, instead of being shown in the middle of it.
    struct Estado {
        bool trouxe = false;
        bool dizendo = false;
        std::deque<QString> fila;
        // The text last shown; empty once taken down.
        QString ultimo;
    };
    auto estado = std::make_shared<Estado>();
    return [janela, estado](const QString& texto) {
        const auto diz = [janela, estado, texto] {
            estado->fila.push_back(texto);
            if (estado->dizendo) return;
            estado->dizendo = true;
            while (!estado->fila.empty()) {
                const QString t = estado->fila.front();
                estado->fila.pop_front();
                if (!janela) continue;
                const bool repetido = !t.isEmpty() && t == estado->ultimo;
                estado->ultimo = t;
                if (repetido) {
                    // Said again: shown already, or brought back after its Esc.
                    janela->VoltaComCancela();
                } else if (t.isEmpty()) {
                    janela->OfereceCancela({});
                    if (estado->trouxe) janela->hide();
                    estado->trouxe = false;
                } else if (janela->isVisible()) {
                    janela->AcrescentaMensagem(t);
                } else {
                    estado->trouxe = true;
                    janela->Mostra(t);
                }
            }
            estado->dizendo = false;
        };
        if (QThread::currentThread() == janela->thread())
            diz();
        else
            QMetaObject::invokeMethod(janela.data(), diz, Qt::QueuedConnection);
    };
}

std::function<void(const QString&)> EtapaNaJanelaAguarde(QWidget* cancelaDaPagina, std::function<bool()> emCurso,
                                                        std::function<void()> cancela) {
    QPointer<QWidget> pagina = cancelaDaPagina;
    auto ultima = std::make_shared<QString>();
    return [pagina, emCurso = std::move(emCurso), cancela = std::move(cancela), ultima](const QString& texto) {
        // The same text again while the window shows it is nothing new;
        // the window taken down meanwhile (its Esc) comes back.
        const bool repetido = !texto.isEmpty() && texto == *ultima;
        *ultima = texto;
        if (!FrAguarde) return;
        if (repetido) {
            FrAguarde->VoltaComCancela();
            return;
        }
        const auto devolve = [&] {
            FrAguarde->hide();
            if (pagina) pagina->setVisible(emCurso());
        };
        if (texto.isEmpty()) {
            devolve();
            return;
        }
        // The page's stop goes first: showing paints at once, and what
        // runs meanwhile sees one "Cancela" at a time.
        if (pagina) pagina->setVisible(false);
        FrAguarde->Mostra(texto);
        // That paint may deliver the run's next word (that the wait is
        // over) before the window is up.
        if (ultima->isEmpty()) {
            devolve();
            return;
        }
        FrAguarde->OfereceCancela(cancela);
    };
}

std::function<bool()> ContinuaOuInterrompe(std::atomic<bool>& interrompe, TFrAguarde* janela) {
    return [&interrompe, naJanela = ContinuaNaJanelaAguarde(janela)] {
        if (!interrompe.load() && naJanela && !naJanela()) interrompe.store(true);
        return !interrompe.load();
    };
}

std::function<bool()> ContinuaNaJanelaAguarde(TFrAguarde* qual) {
    QPointer<TFrAguarde> janela = qual;
    if (!janela) return {};
    auto cancelada = std::make_shared<std::atomic<bool>>(false);
    auto oferecida = std::make_shared<bool>(false);
    return [janela, cancelada, oferecida]() {
        const bool principal = janela && QThread::currentThread() == janela->thread();
        if (!*oferecida) {
            *oferecida = true;
            const auto oferece = [janela, cancelada] {
                if (janela) janela->OfereceCancela([cancelada] { cancelada->store(true); });
            };
            if (principal)
                oferece();
            else if (janela)
                QMetaObject::invokeMethod(janela.data(), oferece, Qt::QueuedConnection);
        }
        if (principal) ui::ProcessEventsHeardBy(janela.data());
        return !cancelada->load();
    };
}

EsperaNaJanelaAguarde::EsperaNaJanelaAguarde(TFrAguarde* janela) : semJanela_(!janela) { Usa(janela); }

void EsperaNaJanelaAguarde::Usa(TFrAguarde* janela) {
    aviso_ = AvisoNaJanelaAguarde(janela);
    continua_ = ContinuaNaJanelaAguarde(janela);
}

EsperaNaJanelaAguarde::~EsperaNaJanelaAguarde() {
    if (aviso_ && !dito_.isEmpty()) aviso_(QString());
}

bool EsperaNaJanelaAguarde::operator()(const QString& texto) {
    const bool principal =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (semJanela_ && principal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Only a wait that happens brings it: nothing is built otherwise.
        semJanela_ = false;
        propria_ = std::make_unique<TFrAguarde>();
        propria_->setAttribute(Qt::WA_QuitOnClose, false);
        Usa(propria_.get());
    }
    if (aviso_ && !texto.isEmpty() && texto != dito_) {
        dito_ = texto;
        aviso_(texto + QStringLiteral("\naguardando que ele termine ..."));
    }
    if (continua_) {
        if (!continua_()) return false;
    } else if (principal) {
        // No window to hear the user: only what is not the user's input
        // (a close asked for from outside among it). Only a program without
        // widgets comes here, one with no X connection whose input a
        // later call could miss.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return !ui::CloseRequested();
}
