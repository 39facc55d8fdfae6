// The script that leads the program from outside: a list of steps, each
// polled by a single-shot timer until its widget is there, then acted out
// through a queued call.

#include "ui/ExternalScript.h"

#include "ui/ScriptedDialogs.h"
#include "text/Citacao.h"
#include "text/LeitorLinhas.h"
#include "text/EscritorArquivo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

namespace {

void Note(const QString& text) {
    std::fprintf(stderr, "roteiro: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Messages go to the standard error; questions take the script's answers.
class ScriptDialogs : public ScriptedDialogs {
public:
    void Message(const QString& text, const QString& title, Icon icon) override {
        Note(QStringLiteral("mensagem: ") + QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / ")));
        // The box it would be: its title and, for a failure, that it is the
        // error box.
        Note(QStringLiteral("caixa: ") + title + (icon == Icon::Error ? QStringLiteral(" (erro)") : QString()));
        ScriptedDialogs::Message(text, title, icon);
    }
};

struct Step {
    QString verb;
    QString target;
    QString text;
};

bool Matches(const QObject* o, const QString& name) {
    return o->objectName() == name || QLatin1String(o->metaObject()->className()) == name;
}

// "<window>/<widget>" names the widget of that window only; "<widget>" the
// widget in any window.
template <class T>
T* FindShown(const QString& target) {
    const QString window = target.contains(QLatin1Char('/')) ? target.section(QLatin1Char('/'), 0, 0) : QString();
    const QString name = target.section(QLatin1Char('/'), -1);
    for (QWidget* w : QApplication::allWidgets()) {
        auto* t = qobject_cast<T*>(w);
        if (t && Matches(t, name) && t->isVisible() && t->isEnabled() && (window.isEmpty() || Matches(t->window(), window)))
            return t;
    }
    return nullptr;
}

QAction* FindAction(const QString& name) {
    // Only the menu entries of a window on the screen.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QAction* a : top->findChildren<QAction*>())
            if (a->objectName() == name && a->isEnabled()) return a;
    }
    return nullptr;
}

class Runner {
public:
    explicit Runner(std::vector<Step> steps) : steps_(std::move(steps)) {}
    // The polls are the runner's own: a runner replaced by another script's
    // leaves none behind.
    void Next() { QTimer::singleShot(50, &polls_, [this] { Poll(); }); }

private:
    void Poll() {
        RejectWatched();
        if (index_ >= steps_.size()) {
            if (!watched_.isEmpty()) Next();
            return;
        }
        if (Try(steps_[index_])) {
            Note(QStringLiteral("passo ") + QString::number(index_ + 1) + QStringLiteral(": ") + steps_[index_].verb +
                 QLatin1Char(' ') + steps_[index_].target);
            ++index_;
        }
        Next();
    }
    void RejectWatched() {
        for (const QString& name : watched_)
            if (QDialog* d = FindShown<QDialog>(name)) {
                Note(QStringLiteral("rejeita ") + name);
                QPointer<QDialog> p(d);
                QTimer::singleShot(0, d, [p] {
                    if (p) p->reject();
                });
            }
    }
    bool Try(const Step& s) {
        if (s.verb == QLatin1String("clica")) {
            QAbstractButton* b = FindShown<QAbstractButton>(s.target);
            if (!b) return false;
            QPointer<QAbstractButton> p(b);
            QTimer::singleShot(0, b, [p] {
                if (p) p->click();
            });
            return true;
        }
        if (s.verb == QLatin1String("aciona")) {
            QAction* a = FindAction(s.target);
            if (!a) return false;
            QPointer<QAction> p(a);
            QTimer::singleShot(0, a, [p] {
                if (p) p->trigger();
            });
            return true;
        }
        if (s.verb == QLatin1String("texto")) {
            QLineEdit* e = FindShown<QLineEdit>(s.target);
            if (!e) return false;
            e->setText(s.text);
            return true;
        }
        if (s.verb == QLatin1String("item")) {
            QListWidget* l = FindShown<QListWidget>(s.target);
            if (!l) return false;
            l->addItem(s.text);
            return true;
        }
        if (s.verb == QLatin1String("aba")) {
            QTabWidget* t = FindShown<QTabWidget>(s.target);
            if (!t) return false;
            for (int i = 0; i < t->count(); ++i)
                if (t->tabText(i).remove(QLatin1Char('&')).trimmed() == s.text) {
                    QPointer<QTabWidget> p(t);
                    QTimer::singleShot(0, t, [p, i] {
                        if (p) p->setCurrentIndex(i);
                    });
                    return true;
                }
            return false;
        }
        if (s.verb == QLatin1String("duplo")) {
            QAbstractItemView* v = FindShown<QAbstractItemView>(s.target);
            if (!v || !v->model() || v->model()->rowCount() == 0) return false;
            QPointer<QAbstractItemView> p(v);
            QTimer::singleShot(0, v, [p] {
                if (!p) return;
                const QModelIndex i = p->model()->index(0, 0);
                p->setCurrentIndex(i);
                emit p->doubleClicked(i);
            });
            return true;
        }
        if (s.verb == QLatin1String("espera")) return FindShown<QWidget>(s.target) != nullptr;
        if (s.verb == QLatin1String("aguarda")) return QFile::exists(s.target);
        if (s.verb == QLatin1String("sempre-rejeita")) {
            watched_ << s.target;
            return true;
        }
        if (s.verb == QLatin1String("falha")) {
            const std::string texto = s.target.toStdString();
            QTimer::singleShot(0, qApp, [texto] { throw std::runtime_error(texto); });
            return true;
        }
        if (s.verb == QLatin1String("marca")) {
            // gravação sem aviso: the mark a driving test waits for; one not written shows as the mark never there
            static_cast<void>(text::GravaArquivo(s.target, QByteArrayView()));
            return true;
        }
        return true;  // the answers were queued when the script was read
    }

    std::vector<Step> steps_;
    std::size_t index_ = 0;
    QStringList watched_;
    QObject polls_;
};

}  // namespace

bool ExternalScript::Start(const QString& file) {
    text::TextoLido lido;
    // A script is UTF-8 text: its bytes as they are.
    if (!text::LeArquivoTexto(file, lido, nullptr, text::EntregaUtf8::ComoEstao)) {
        Note(QStringLiteral("o roteiro ") + file + QStringLiteral(" não pode ser lido"));
        return false;
    }
    // A NUL is no part of any step: the file is not a script (or a damaged one).
    if (!lido.Relatorio.LinhasComNul().isEmpty()) {
        Note(QStringLiteral("o roteiro ") + file + QStringLiteral(" não é um texto: ") + lido.Relatorio.Aviso());
        return false;
    }
    static ScriptDialogs dialogs;
    std::vector<Step> steps;
    int number = 0;
    const int answersBefore = dialogs.pendingAnswers();
    for (const QByteArray& raw : lido.Linhas) {
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QString target = line.section(QLatin1Char(' '), 1, 1);
        const QString text = line.section(QLatin1Char(' '), 2);
        if (verb == QLatin1String("sim")) {
            dialogs.answerYes();
        } else if (verb == QLatin1String("nao")) {
            dialogs.answerNo();
        } else if (verb == QLatin1String("salva") && !target.isEmpty()) {
            dialogs.answerSaveFile(line.section(QLatin1Char(' '), 1));
        } else if (verb == QLatin1String("abre") && !target.isEmpty()) {
            dialogs.answerOpenFiles({line.section(QLatin1Char(' '), 1)});
        } else if (verb == QLatin1String("marca") || verb == QLatin1String("aguarda") || verb == QLatin1String("falha")) {
            steps.push_back({verb, line.section(QLatin1Char(' '), 1), QString()});
        } else if (QStringList{QStringLiteral("clica"), QStringLiteral("aciona"), QStringLiteral("texto"), QStringLiteral("item"),
                               QStringLiteral("duplo"), QStringLiteral("espera"), QStringLiteral("sempre-rejeita"),
                               QStringLiteral("aba")}
                       .contains(verb) &&
                   !target.isEmpty()) {
            steps.push_back({verb, target, text});
        } else {
            Note(QStringLiteral("linha %1 do roteiro não entendida: ").arg(number) + text::Cita(line));
            return false;
        }
    }
    if (steps.empty() && dialogs.pendingAnswers() == answersBefore) {
        Note(QStringLiteral("o roteiro ") + file + QStringLiteral(" não tem nenhum passo"));
        return false;
    }
    // A last step without its line end is run as read, and named: the file
    // may have been cut.
    if (const QString warning = lido.Relatorio.Aviso(); !warning.isEmpty())
        Note(QStringLiteral("o roteiro ") + file + QStringLiteral(": ") + warning);
    setDialogs(&dialogs);
    static std::unique_ptr<Runner> runner;
    runner = std::make_unique<Runner>(std::move(steps));
    runner->Next();
    return true;
}

}  // namespace ui
