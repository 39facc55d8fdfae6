#include "GuardaDasJanelas.h"

#include "JanelaNaTela.h"

#include "common/TamanhoJanelas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace testsupport {

namespace {

// The least screen the windows are held to.
constexpr QSize kTelaMinima(1024, 768);

class Guarda : public QObject {
public:
    using QObject::QObject;
    int desligada = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (desligada || (tipo != QEvent::Show && tipo != QEvent::Resize && tipo != QEvent::LayoutRequest)) return false;
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (!janela || !janela->isWindow() || !janela->isVisible() || janela->testAttribute(Qt::WA_DontShowOnScreen))
            return false;
        const Qt::WindowType classe = janela->windowType();
        if (classe == Qt::Popup || classe == Qt::ToolTip || classe == Qt::SplashScreen) return false;
        if (janela->windowState() & Qt::WindowFullScreen) return false;
        const QScreen* tela = janela->screen();
        if (!tela) return false;
        QRect limite = tela->availableGeometry();
        if (!TelaDoTeste().isValid()) limite.setSize(limite.size().boundedTo(kTelaMinima));
        // A maximized window is sized and placed by the window system, which
        // tells its size after the window shows: its least size, with room
        // for the least frame, must fit the screen, and its size once the
        // window system has sized it (a window manager tells the frame of
        // that size in an event of its own, after it: until then the frame
        // is the new size in the old borders). Any other lies within the
        // screen, with room for the least frame.
        // So is one the window system is restoring, until it tells the size.
        const bool maximizada = (janela->windowState() & Qt::WindowMaximized) || RestauradaSemTamanho(janela);
        const QRect quadro = maximizada ? (tipo == QEvent::Resize ? janela->geometry()
                                                                  : QRect(limite.topLeft(), janela->minimumSize())
                                                                        .marginsAdded(MolduraDaJanela(janela)))
                                        : janela->geometry().marginsAdded(MolduraDaJanela(janela));
        if (maximizada ? quadro.width() <= limite.width() && quadro.height() <= limite.height() : limite.contains(quadro))
            return false;
        // Each window told once a test, at each geometry it takes.
        const QString nome = Descricao(janela);
        const QString chave = QStringLiteral("%1 %2").arg(quintptr(janela)).arg(Retangulo(quadro));
        const QString teste = Corrente();
        if (teste != testeVisto) {
            vistas.clear();
            testeVisto = teste;
        }
        if (vistas.contains(chave)) return false;
        vistas.insert(chave);
        ADD_FAILURE() << QStringLiteral("a janela %1, com a moldura %2, passa da borda da tela %3 (ao %4)")
                             .arg(nome, Retangulo(quadro), Retangulo(limite),
                                  tipo == QEvent::Show     ? QStringLiteral("mostrar")
                                  : tipo == QEvent::Resize ? QStringLiteral("mudar de tamanho")
                                                           : QStringLiteral("refazer o leiaute"))
                             .toStdString();
        return false;
    }

private:
    static QString Corrente() {
        const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
        return t ? QString::fromUtf8(t->test_suite_name()) + '.' + QString::fromUtf8(t->name()) : QString();
    }
    static QString Retangulo(const QRect& r) {
        return QStringLiteral("%1x%2 em (%3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }
    static QString Descricao(const QWidget* w) {
        QString texto = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty()) texto += QStringLiteral(" \"%1\"").arg(w->objectName());
        if (!w->windowTitle().isEmpty()) texto += QStringLiteral(" (\"%1\")").arg(w->windowTitle());
        return texto;
    }
    QString testeVisto;
    QSet<QString> vistas;
};

QPointer<Guarda> guarda;
QPointer<QObject> limitador;
int limiteSuspenso = 0;

void SuspendeLimite() {
    if (limiteSuspenso++ == 0 && limitador) qApp->removeEventFilter(limitador);
}

void RetomaLimite() {
    if (--limiteSuspenso > 0 || !limitador) return;
    // Back in its place: it sees each event before the guard.
    qApp->installEventFilter(limitador);
}

}  // namespace

void InstalaGuardaDasJanelas(QApplication& app) {
    // The filter installed last sees an event first: the guard comes before
    // the bounding so that it sees each window once the bounding has acted.
    guarda = new Guarda(&app);
    app.installEventFilter(guarda);
    limitador = GaranteTamanhoJanelas(app);
}

SemGuardaDasJanelas::SemGuardaDasJanelas() {
    if (guarda) ++guarda->desligada;
    SuspendeLimite();
}

SemGuardaDasJanelas::~SemGuardaDasJanelas() {
    RetomaLimite();
    if (guarda) --guarda->desligada;
}

SemLimiteDasJanelas::SemLimiteDasJanelas() { SuspendeLimite(); }

SemLimiteDasJanelas::~SemLimiteDasJanelas() { RetomaLimite(); }

}  // namespace testsupport
