/*
 * Judges by geometry whether a user can see and reach the controls of a shown window, and returns
 * what fails as Portuguese texts, an empty result meaning nothing failed. FalhasDaTabela opens
 * windows one after another, and a timer examines the awaited one from inside whatever event loop
 * its launcher runs: first its layout, page by page, then its leaving buttons, since those close
 * it. The rest starts this same test program again as a child process, on an offscreen screen of a
 * set size or on an Xvfb display. The size travels in BREVANTON_TESTE_TELA, which TelaDoTeste
 * reads in the child, and FalhasNasTelas turns the child's gtest output back into failures or a
 * skip.
 */
#include "JanelaNaTela.h"

#include "TelaX.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <exception>

namespace testsupport {

namespace {

// Names a widget in a failure by class, object name and what the user reads on it, as in
// QPushButton "sair" ("Sair"). The call to itself goes one level deep, because a scroll area is no
// scroll bar.
QString Descreve(const QWidget* w) {
    QString texto = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) texto += QStringLiteral(" \"%1\"").arg(w->objectName());
    if (w->isWindow()) {
        if (!w->windowTitle().isEmpty()) texto += QStringLiteral(" (\"%1\")").arg(w->windowTitle());
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
        texto += QStringLiteral(" (\"%1\")").arg(b->text());
    } else if (const auto* barra = qobject_cast<const QScrollBar*>(w)) {
        texto += barra->orientation() == Qt::Vertical ? QStringLiteral(" (vertical)") : QStringLiteral(" (horizontal)");
        // A scroll bar has no name of its own: the area it scrolls names it.
        for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p)) {
                texto += QStringLiteral(" de ") + Descreve(p);
                break;
            }
    }
    return texto;
}

QString Retangulo(const QRect& r) {
    return QStringLiteral("%1x%2 em (%3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Global coordinates without the window's frame, so that rectangles of widgets with different
// parents can be compared and intersected.
QRect NaTela(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Labels and plain containers are not checked. Scroll bars must stay in this list: FalhasNaTela
// accepts a control larger than its scroll area on the ground that the bars are checked too.
bool ControleVerificado(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QScrollBar*>(w);
}

// A control that is part of another one (the line edit of a combo box or a
// spin box) or an item of a list view, which the list's own scroll bars
// reach: the enclosing control is what is checked.
bool ParteDeOutroControle(const QWidget* w, const QWidget* janela) {
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return true;
        // A list's own scroll bars are its descendants as well, but they are what reaches the
        // items, so they stay checked.
        if (qobject_cast<const QAbstractItemView*>(p) && !qobject_cast<const QScrollBar*>(w)) return true;
    }
    return false;
}

// Scrolls the area so that the whole of w shows in it, or its top-left
// corner when it is larger (QScrollArea::ensureWidgetVisible brings only a
// text box's cursor into view).
void RolaAte(QScrollArea* area, const QWidget* w) {
    // Mapped to the area's content, not to its viewport: the result does not change with scrolling
    // and is in the units the bars' values use.
    const QRect r(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
    const QSize vista = area->viewport()->size();
    const auto ajusta = [](QScrollBar* barra, int inicio, int tamanho, int janela) {
        // In a view 400 high at value 0, a control 30 high at 500 ends at 530, so the bar goes to
        // 130 and the control touches the bottom edge. One 600 high cannot fit, so the bar goes to
        // 500 and shows its start. A control already in view moves nothing.
        if (inicio < barra->value() || tamanho > janela) barra->setValue(inicio);
        else if (inicio + tamanho > barra->value() + janela) barra->setValue(inicio + tamanho - janela);
    };
    ajusta(area->horizontalScrollBar(), r.x(), r.width(), vista.width());
    ajusta(area->verticalScrollBar(), r.y(), r.height(), vista.height());
}

}  // namespace

// Compares each checked control with the part of it left by the screen and by its ancestors up to
// the window. It runs the event loop and leaves the scroll areas where the last control needed
// them.
QStringList FalhasNaTela(QWidget* janela) {
    QStringList falhas;
    if (!janela || !janela->isVisible()) {
        falhas << QStringLiteral("a janela %1 não está à vista").arg(janela ? Descreve(janela) : QStringLiteral("(nula)"));
        return falhas;
    }
    // Layouts and resizes still waiting in the event queue must be done before anything is
    // measured.
    QApplication::processEvents();
    const QScreen* tela = janela->screen();
    const QRect disponivel = tela->availableGeometry();
    const QString nome = Descreve(janela);
    // The frame counts the title bar and borders as far as the window system has told them; the
    // available area leaves out panels and docks.
    if (!disponivel.contains(janela->frameGeometry()))
        falhas << QStringLiteral("%1: a moldura, %2, sai da tela disponível, %3")
                      .arg(nome, Retangulo(janela->frameGeometry()), Retangulo(disponivel));

    // A window the window system made smaller than its layout's least size
    // squeezes its controls over one another.
    if (const QLayout* layout = janela->layout()) {
        const QSize minimo = layout->totalMinimumSize();
        if (janela->width() < minimo.width() || janela->height() < minimo.height())
            falhas << QStringLiteral("%1: a janela, %2x%3, é menor que o seu conteúdo, %4x%5: os controles se sobrepõem")
                          .arg(nome)
                          .arg(janela->width())
                          .arg(janela->height())
                          .arg(minimo.width())
                          .arg(minimo.height());
    }
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        // The search also finds controls of child windows, which are left out here by their
        // window. Controls on a tab page that is not in front are not visible, so FalhasEmCadaAba
        // has to bring the page forward for them to be judged.
        if (!ControleVerificado(w) || !w->isVisible() || w->window() != janela || ParteDeOutroControle(w, janela))
            continue;
        // The scroll areas around it scroll to it first, the innermost first.
        // (Twice: a scroll range may change as the first scroll lays out.)
        for (int vez = 0; vez < 2; ++vez) {
            bool rolou = false;
            // An area scrolls only for what lies inside its content widget. Its own scroll bars
            // are children of the area but not of that content, and do not move it.
            for (QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w)) {
                    RolaAte(area, w);
                    rolou = true;
                }
            // With no scroll area around the control nothing has moved, so neither the events nor
            // the second pass are needed.
            if (!rolou) break;
            QApplication::processEvents();
        }
        // Starts as the screen and shrinks by the rectangle of each ancestor, the window included;
        // what remains is where the control can be seen.
        QRect visivel = disponivel;
        // The smallest viewport around the control. INT_MAX stands for no scroll area at all, in
        // which case the control must show whole.
        QSize limite(INT_MAX, INT_MAX);
        const QRect onde = NaTela(w);
        // Names the first thing that cuts the control, for the message: the screen's edge if it is
        // past it, otherwise the innermost ancestor that does not contain it.
        QString corte = disponivel.contains(onde) ? QString() : QStringLiteral("borda da tela");
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            visivel &= NaTela(p);
            if (corte.isEmpty() && !NaTela(p).contains(onde)) corte = Descreve(p);
            if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
                limite = limite.boundedTo(p->size());
            // The window itself has been counted by now; its own parent, if it has one, is another
            // window and does not clip it.
            if (p == janela) break;
        }
        const QRect parte = onde & visivel;
        // A control larger than the area it scrolls in is reached when some
        // of it shows (the area's scroll bars, checked too, bring the rest).
        const auto alcanca = [](int visto, int tamanho, int area) { return tamanho > area ? visto > 0 : visto == tamanho; };
        // Width and height are judged apart. A button 200x30 in a viewport 150x100 may show any
        // part of its width, since 200 exceeds 150, but all 30 pixels of its height must be in
        // view.
        if (!alcanca(parte.width(), onde.width(), limite.width()) || !alcanca(parte.height(), onde.height(), limite.height()))
            falhas << QStringLiteral("%1: %2, %3, fica fora do alcance (à vista: %4; corte: %5)")
                          .arg(nome, Descreve(w), Retangulo(onde), parte.isEmpty() ? QStringLiteral("nada") : Retangulo(parte),
                               corte);
    }
    return falhas;
}

// The page in front is judged by the first check, the others by bringing them forward in turn. A
// tab widget that is not visible when its turn comes is passed over.
QStringList FalhasEmCadaAba(QWidget* janela) {
    QStringList falhas = FalhasNaTela(janela);
    if (!janela || !janela->isVisible()) return falhas;
    // Holds the texts without the tab's name, so that the same failure seen from two pages
    // compares equal; the returned list gets the name as a prefix.
    QStringList vistas = falhas;
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        if (!abas->isVisible() || abas->window() != janela) continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            // A user cannot open a disabled or hidden tab, and the current one has been checked
            // already.
            if (i == atual || !abas->isTabEnabled(i) || !abas->isTabVisible(i)) continue;
            abas->setCurrentIndex(i);
            QApplication::processEvents();
            // What fails on every page is told once.
            for (const QString& f : FalhasNaTela(janela))
                if (!vistas.contains(f)) {
                    vistas << f;
                    falhas << QStringLiteral("aba \"%1\": %2").arg(abas->tabText(i), f);
                }
        }
        // The next tab widget and the caller must find the page that was in front before.
        abas->setCurrentIndex(atual);
        QApplication::processEvents();
    }
    return falhas;
}

// Checks that a long path neither widens the window nor runs past it, that the label keeps it
// whole, and that a tooltip shows it when it is cut. The label must lie inside the window. On
// return the window is hidden and the label holds the path.
QStringList FalhasDoCaminhoLongo(QWidget* janela, QLabel* rotulo, const QString& caminho) {
    QStringList falhas;
    // Its page in front, in each page control it lies in (again once shown:
    // a window may show its first page as it opens).
    const auto traz = [rotulo] {
        // QTabWidget keeps its pages in an inner stacked widget, so the tab control is the page's
        // grandparent. indexOf confirms that p is a page and not some other part of the control.
        for (QWidget* p = rotulo; p && p->parentWidget(); p = p->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()); abas && abas->indexOf(p) >= 0)
                abas->setCurrentWidget(p);
    };
    traz();
    // The least widths of the window and of what each scroll area around
    // the label scrolls over (a content wider than its area is reached only
    // by scrolling sideways).
    const auto larguras = [&](const QString& texto) {
        rotulo->setText(texto);
        // Every size the layouts hold is read again.
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            w->updateGeometry();
            if (w->layout()) w->layout()->invalidate();
        }
        // The layout has to be computed again here, or the hint below could still be that of the
        // previous text.
        if (janela->layout()) janela->layout()->activate();
        QList<int> r{janela->minimumSizeHint().width()};
        for (QWidget* p = rotulo->parentWidget(); p && p != janela; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget()) {
                if (QLayout* l = area->widget()->layout()) l->activate();
                r << area->widget()->minimumSizeHint().width();
            }
        return r;
    };
    // The order matters: the long path is set last and stays in the label for the checks that
    // follow. The lists hold the window's width, then the areas' from the innermost out, so {400,
    // 300} against {400, 900} finds a path that widens only the scrolled content. The message
    // gives the last entry of each, 300 and 900.
    const QList<int> curta = larguras(QStringLiteral("/home")), longa = larguras(caminho);
    if (longa != curta)
        falhas << QStringLiteral("%1: %2 alarga a janela (larguras mínimas %3 com um caminho curto, %4 com o longo)")
                      .arg(Descreve(janela), Descreve(rotulo), QString::number(curta.value(curta.size() - 1)),
                           QString::number(longa.value(longa.size() - 1)));
    janela->resize(700, 500);
    janela->show();
    traz();
    QApplication::processEvents();
    // The part of the label its window shows.
    QRect visto(rotulo->mapTo(janela, QPoint()), rotulo->size());
    // Walks up to the window, counts it, and stops there, since mapTo needs an ancestor of p to
    // map to.
    for (QWidget* p = rotulo->parentWidget(); p; p = p == janela ? nullptr : p->parentWidget())
        visto &= QRect(p->mapTo(janela, QPoint()), p->size());
    if (visto.width() < rotulo->width())
        falhas << QStringLiteral("%1: %2, %3 pixels de largura, passa da janela, que mostra %4")
                      .arg(Descreve(janela), Descreve(rotulo))
                      .arg(rotulo->width())
                      .arg(visto.width());
    // Sent straight to the label, so the tip can be checked at once with no wait for the mouse to
    // rest on it.
    QHelpEvent dica(QEvent::ToolTip, QPoint(5, 5), rotulo->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(rotulo, &dica);
    // The tip is required only when the path is wider than the label's contents, and it must then
    // be the path exactly.
    if (rotulo->fontMetrics().horizontalAdvance(caminho) > rotulo->contentsRect().width() &&
        !(QToolTip::isVisible() && QToolTip::text() == caminho))
        falhas << QStringLiteral("%1: %2 corta o caminho sem mostrá-lo inteiro na dica").arg(Descreve(janela), Descreve(rotulo));
    QToolTip::hideText();
    // A label that shortens its text must do so only in painting: text() has to give back the full
    // path.
    if (rotulo->text() != caminho)
        falhas << QStringLiteral("%1: %2 não guarda o caminho inteiro").arg(Descreve(janela), Descreve(rotulo));
    janela->hide();
    return falhas;
}

namespace {

// The captions of a button that leaves where it stands, the surest first,
// in capitals and without the accelerator's "&".
const QStringList& LegendasDeSaida() {
    // The position in this list is the rank OrdemDeSaida returns, so the order is the order of
    // clicking: with "Fechar" (3) and "OK" (18) both in view, "Fechar" goes first.
    static const QStringList legendas = {
        QStringLiteral("RETORNAR"), QStringLiteral("RETORNA"), QStringLiteral("VOLTAR"),   QStringLiteral("FECHAR"),
        QStringLiteral("FECHA"),    QStringLiteral("SAIR"),    QStringLiteral("SAI"),      QStringLiteral("ENCERRAR"),
        QStringLiteral("ENCERRA"),  QStringLiteral("CLOSE"),   QStringLiteral("DESISTE"),  QStringLiteral("DESISTIR"),
        QStringLiteral("CANCELAR"), QStringLiteral("CANCELA"), QStringLiteral("CANCEL"),   QStringLiteral("NÃO"),
        QStringLiteral("NAO"),      QStringLiteral("NO"),      QStringLiteral("OK")};
    return legendas;
}

// Where the button's caption stands among the leaving ones, by its first
// word ("<<< Voltar", "Encerra&r a Aplicação"); -1 when it says no leaving.
int OrdemDeSaida(const QAbstractButton* b) {
    QString texto = b->text();
    // The "&" goes before the split, or "Encerra&r" would break into "ENCERRA" and "R". With it
    // gone the first word is "ENCERRAR", rank 7; "<<< Voltar" gives "VOLTAR", rank 2.
    texto.remove(QLatin1Char('&'));
    const QStringList palavras = texto.toUpper().split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
    return palavras.isEmpty() ? -1 : LegendasDeSaida().indexOf(palavras.first());
}

}  // namespace

// Really clicks the buttons, so whatever they do is done. An empty result means a click closed the
// window; otherwise the text tells why it stayed.
QString SemSaidaPeloMouse(QWidget* janela) {
    if (!janela || !janela->isVisible())
        return QStringLiteral("a janela %1 não está à vista").arg(janela ? Descreve(janela) : QStringLiteral("(nula)"));
    const QString nome = Descreve(janela);
    // A click may delete the window, and this pointer then becomes null instead of dangling. The
    // name is taken beforehand for the same reason.
    const QPointer<QWidget> guarda(janela);
    // These pointers are only compared, not followed, as a click may have deleted the button.
    QList<const QAbstractButton*> tentados;
    QStringList legendas;
    // Each click may bring up another page with its own way back.
    for (int vez = 0; vez < 8; ++vez) {
        QAbstractButton* proximo = nullptr;
        int ordem = INT_MAX;
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
            const int o = OrdemDeSaida(b);
            // Takes the lowest rank, and among equal ranks the first found. A button already
            // clicked is not tried again, so the next round goes on to another one or ends the
            // search.
            if (o < 0 || o >= ordem || b->isCheckable() || b->window() != janela || !b->isVisible() || !b->isEnabled() ||
                tentados.contains(b))
                continue;
            proximo = b;
            ordem = o;
        }
        if (!proximo) break;
        tentados << proximo;
        // The caption is read before the click, after which the button may no longer exist.
        legendas << QStringLiteral("\"%1\"").arg(proximo->text());
        proximo->click();
        QApplication::processEvents();
        if (!guarda || !guarda->isVisible()) return QString();
    }
    // No button was clicked at all: the message lists the captions in view, to show what the
    // window offers instead.
    if (legendas.isEmpty()) {
        QStringList vistos;
        for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            if (b->window() == janela && b->isVisible() && !b->text().isEmpty()) vistos << QStringLiteral("\"%1\"").arg(b->text());
        return QStringLiteral("%1: nenhum botão à vista e habilitado a deixa (como \"Retornar\"); à vista: %2")
            .arg(nome, vistos.isEmpty() ? QStringLiteral("nenhum") : vistos.join(QStringLiteral(", ")));
    }
    return QStringLiteral("%1: nenhum dos botões %2 a fecha").arg(nome, legendas.join(QStringLiteral(", ")));
}

namespace {

// Keeps what follows the last "::", so a class "a::b::Janela" is matched as "Janela"; a name
// without "::" stays whole.
QString ClasseSemNamespace(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
}

QWidget* Mostrada(const QString& qual) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->objectName() == qual || ClasseSemNamespace(w) == qual)) return w;
    return nullptr;
}

// reject() ends a dialog's exec(), which lets a blocked launcher go on. A window may refuse
// close(), so it is hidden in either case.
void Fecha(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
    w->hide();
}

// How long a launcher's window may take to come from the event loop, and
// how long another window may hold the loop before it is closed.
constexpr int kEsperaJanela = 3000;
constexpr int kEsperaOutra = 10000;

// The launcher may block in a dialog's exec(), return with the window shown, or leave it to come
// later from the event loop. The timer serves the first case, the direct call to the vigil the
// second, and the wait after it the third.
QStringList FalhasDaJanela(const JanelaDaTabela& j) {
    QStringList falhas;
    bool conferida = false;
    QElapsedTimer relogio;
    relogio.start();
    const auto vigia = [&] {
        // Once the window has been checked w is null, so a modal window open from then on counts
        // as another one, even if it is the checked one.
        QWidget* w = conferida ? nullptr : Mostrada(j.qual);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != w) {
            // The clock starts before the launcher, not when the modal window appears: 12 seconds
            // in, one that has just come up is closed at the next tick. Closing it frees a
            // launcher that would otherwise wait for a user.
            if (relogio.elapsed() > kEsperaOutra) {
                falhas << QStringLiteral("outra janela, %1, espera um usuário").arg(Descreve(modal));
                Fecha(modal);
            }
            return;
        }
        if (!w) return;
        // Set before the checks, because they run the event loop and a tick of the timer in there
        // must not start them again.
        conferida = true;
        falhas << FalhasEmCadaAba(w);
        // The leaving buttons come after the layout checks, as they close the window and may
        // delete it; hence the guarded pointer.
        const QPointer<QWidget> guarda(w);
        if (!j.semSaida)
            if (const QString semSaida = SemSaidaPeloMouse(w); !semSaida.isEmpty()) falhas << semSaida;
        // Closes a window that is still open, so that a launcher blocked in exec() returns and the
        // next window does not find this one on the screen.
        if (guarda && guarda->isVisible()) Fecha(guarda);
    };
    // Declared after the locals the vigil refers to, so it is destroyed before them, also when the
    // launcher throws. It must be running before the launcher is called, which may not return
    // until the vigil closes its window.
    QTimer relogioDaVigia;
    relogioDaVigia.setInterval(20);
    QObject::connect(&relogioDaVigia, &QTimer::timeout, vigia);
    relogioDaVigia.start();
    j.abre();
    vigia();
    QElapsedTimer depois;
    depois.start();
    while (!conferida && depois.elapsed() < kEsperaJanela) QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!conferida) falhas << QStringLiteral("nenhuma janela %1 abriu").arg(j.qual);
    // What the window's close left to the loop runs while the vigil stays.
    depois.restart();
    while (depois.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 20);
    relogioDaVigia.stop();
    return falhas;
}

}  // namespace

// An exception ends only the window it came from: its text replaces what was gathered for that
// window, and the others still run.
QStringList FalhasDaTabela(const std::vector<JanelaDaTabela>& janelas) {
    QStringList falhas;
    // Without the variable set the size is invalid and the screen is not checked. With it, a
    // screen that came out otherwise would make the results below stand for the wrong size.
    if (const QSize pedida = TelaDoTeste();
        pedida.isValid() && QGuiApplication::primaryScreen()->availableGeometry().size() != pedida)
        falhas << QStringLiteral("a tela não é a pedida, %1x%2").arg(pedida.width()).arg(pedida.height());
    for (const JanelaDaTabela& j : janelas) {
        QStringList daJanela;
        try {
            daJanela = FalhasDaJanela(j);
        } catch (const std::exception& e) {
            daJanela << QStringLiteral("exceção: ") + QString::fromUtf8(e.what());
        }
        for (const QString& f : daJanela) falhas << j.nome + QStringLiteral(": ") + f;
    }
    return falhas;
}

// "1024x768" gives QSize(1024, 768). An unset variable, or a text without exactly one "x", gives
// an invalid size.
QSize TelaDoTeste() {
    const QStringList partes = qEnvironmentVariable("BREVANTON_TESTE_TELA").split(QLatin1Char('x'));
    if (partes.size() != 2) return QSize();
    return QSize(partes[0].toInt(), partes[1].toInt());
}

// Runs the filtered tests in a child process, since the platform and its screen are chosen when
// the application starts. The temporary folder is a local, so the screen's description exists for
// as long as the child is waited for.
ResultadoNaTela RodaNaTela(QSize tela, const QString& filtroGtest) {
    ResultadoNaTela resultado;
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        resultado.saida = QStringLiteral("sem pasta temporária");
        return resultado;
    }
    const QString nome = QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height());
    const QString config = pasta.filePath(nome + QStringLiteral(".json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) {
        resultado.saida = QStringLiteral("não gravou ") + config;
        return resultado;
    }
    // A device pixel ratio of 1 keeps the widgets' sizes and the screen's pixels in the same unit.
    f.write(QStringLiteral("{\"screens\": [{\"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                           "\"dpi\": 96, \"dpr\": 1}]}")
                .arg(tela.width())
                .arg(tela.height())
                .toUtf8());
    // Closing writes out the buffered text, which must be on disk before the child reads it.
    f.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("BREVANTON_TESTE_TELA"), nome);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filtroGtest});
    // Waits at most five minutes. When that passes, terminou stays false, and the child is killed
    // as the QProcess is destroyed on return.
    resultado.terminou = p.waitForFinished(300000);
    resultado.codigo = p.exitCode();
    resultado.saida = QString::fromLocal8Bit(p.readAll());
    return resultado;
}

namespace {

// Asks first, giving the process five seconds to tidy up after itself, and kills it only if it
// stays.
void Encerra(QProcess& processo) {
    processo.terminate();
    if (!processo.waitForFinished(5000)) {
        processo.kill();
        processo.waitForFinished(5000);
    }
}

// Starts the server, then the manager if one is wanted, then the tests, each needing the one
// before. The early returns end whatever has been started.
ResultadoNoX RodaNoXCom(QSize tela, const QString& filtroGtest, bool comGerenciador) {
    ResultadoNoX resultado;
    // Looked for before the server starts, so that nothing has to be ended when it is not
    // installed.
    const QString gerenciador =
        comGerenciador ? QStandardPaths::findExecutable(QStringLiteral("openbox")) : QString();
    if (comGerenciador && gerenciador.isEmpty()) {
        resultado.semGerenciador = QStringLiteral("openbox não está instalado (scripts/install-deps.sh o instala)");
        return resultado;
    }
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (programa.isEmpty()) {
        resultado.semServidor = QStringLiteral("Xvfb não está instalado (scripts/install-deps.sh o instala)");
        return resultado;
    }
    // The server writes the display it took to its standard output.
    QProcess servidor;
    // The display's number is read from standard output, so the server's messages, which go to
    // standard error, must not mix with it.
    servidor.setProcessChannelMode(QProcess::SeparateChannels);
    // With -displayfd the server picks a free display itself and writes its number to descriptor
    // 1, so runs side by side do not fight over one number.
    servidor.start(programa, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(tela.width()).arg(tela.height()), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
    QByteArray tela_;
    QElapsedTimer relogio;
    relogio.start();
    // Reads up to the line's end, because a number may arrive in pieces: "1" alone could be the
    // start of "12". Gives up after 15 seconds or when the server has ended.
    while (!tela_.contains('\n') && relogio.elapsed() < 15000 && servidor.state() != QProcess::NotRunning)
        if (servidor.waitForReadyRead(500)) tela_ += servidor.readAllStandardOutput();
    bool numero = false;
    const int display = tela_.trimmed().toInt(&numero);
    if (!numero) {
        servidor.kill();
        servidor.waitForFinished(5000);
        resultado.semServidor = QStringLiteral("Xvfb não abriu uma tela: ") +
                                QString::fromLocal8Bit(servidor.readAllStandardError()).trimmed();
        return resultado;
    }
    const QString nome = QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    // Keeps programs started with this environment from turning to the Wayland session of the
    // desktop instead of the new display.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The manager runs on that display, with its own settings, until the
    // run ends; the run starts once the manager has taken the screen.
    QProcess manager;
    if (comGerenciador) {
        manager.setProcessEnvironment(env);
        manager.setProcessChannelMode(QProcess::MergedChannels);
        manager.start(gerenciador, {QStringLiteral("--sm-disable")});
        if (!EsperaGerenciadorDeJanelas(QStringLiteral(":%1").arg(display), 15000)) {
            Encerra(manager);
            Encerra(servidor);
            // Told as a failure of the display; semGerenciador is kept for a manager that is not
            // installed.
            resultado.semServidor = QStringLiteral("openbox não tomou a tela: ") +
                                    QString::fromLocal8Bit(manager.readAll()).trimmed();
            return resultado;
        }
    }
    QProcess p;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("BREVANTON_TESTE_TELA"), nome);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filtroGtest});
    resultado.terminou = p.waitForFinished(300000);
    // The child must be gone before its output is collected and its display taken away.
    if (!resultado.terminou) {
        p.kill();
        p.waitForFinished(5000);
    }
    resultado.codigo = p.exitCode();
    resultado.saida = QString::fromLocal8Bit(p.readAll());
    // The manager ends first, while the display it is connected to still exists.
    if (comGerenciador) Encerra(manager);
    Encerra(servidor);
    return resultado;
}

}  // namespace

ResultadoNoX RodaNoX(QSize tela, const QString& filtroGtest) { return RodaNoXCom(tela, filtroGtest, false); }

ResultadoNoX RodaNoXComGerenciador(QSize tela, const QString& filtroGtest) {
    return RodaNoXCom(tela, filtroGtest, true);
}

namespace {

// Why a run ended with its one test skipped (the text its skip printed), or
// empty when the test did not skip.
QString MotivoDoPulo(const ResultadoNaTela& r) {
    // gtest exits with 0 when a test skips, so the exit code alone cannot tell a skip from a pass;
    // its summary line can.
    if (!r.terminou || r.codigo != 0 || !r.saida.contains(QStringLiteral("[  SKIPPED ] 1 test"))) return QString();
    const QStringList linhas = r.saida.split(QLatin1Char('\n'));
    // gtest prints a place ending in ": Skipped" and the message on the next line. Only the first
    // line of the message is returned.
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
        if (linhas[i].trimmed().endsWith(QStringLiteral(": Skipped"))) return linhas[i + 1].trimmed();
    // Must not be empty, because the caller takes an empty reason for no skip.
    return QStringLiteral("skipped");
}

}  // namespace

// The filter must pick exactly one test: a pass is known by "[  PASSED  ] 1 test.", so a filter
// that matches nothing is told as a failure although the child exits with 0.
QStringList FalhasNasTelas(const QString& filtroGtest, const std::vector<QSize>& telas) {
    QStringList falhas;
    QString pulado;
    for (const QSize tela : telas) {
        const ResultadoNaTela r = RodaNaTela(tela, filtroGtest);
        const QString onde = QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height());
        // Asked before the checks below, which would take a skipped run for a failed one. With
        // several skips the last reason is kept.
        if (const QString motivo = MotivoDoPulo(r); !motivo.isEmpty()) {
            pulado = motivo;
            continue;
        }
        if (!r.terminou) falhas << onde + QStringLiteral(": não terminou\n") + r.saida;
        else if (r.codigo != 0 || !r.saida.contains(QStringLiteral("[  PASSED  ] 1 test.")) ||
                 r.saida.contains(QStringLiteral("SKIPPED")))
            falhas << onde + QStringLiteral(":\n") + r.saida;
    }
    // A run that skipped its test (the corpus missing, say) skips the
    // caller too, with the same reason, unless another run failed.
    if (falhas.isEmpty() && !pulado.isEmpty() && ::testing::UnitTest::GetInstance()->current_test_info()) {
        const std::string motivo = pulado.toStdString();
        // GTEST_SKIP returns from the function it stands in, which must return void; the lambda is
        // that function, so this line only records the skip.
        [&motivo] { GTEST_SKIP() << motivo; }();
        // Leaves the calling test at once, through whatever helpers lie between. gtest takes this
        // exception as already reported and adds no failure.
        throw ::testing::AssertionException(
            ::testing::TestPartResult(::testing::TestPartResult::kSkip, __FILE__, __LINE__, motivo.c_str()));
    }
    return falhas;
}

}  // namespace testsupport
