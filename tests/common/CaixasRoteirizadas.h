#pragma once

// A scripted dialog service that also shows every message and question in
// the program's own box (ui::QtDialogs), closing each as soon as it is up:
// a routine runs as with ui::ScriptedDialogs, its answers scripted and what
// it showed recorded, while the test learns how long the real boxes took to
// come up with the very texts the routine gave them.

#include "ui/Dialogs.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace testsupport {

class CaixasRoteirizadas : public ui::ScriptedDialogs {
public:
    void Message(const QString& text, const QString& title = QStringLiteral("INFORME"),
                 Icon icon = Icon::Information) override {
        ui::ScriptedDialogs::Message(text, title, icon);
        mostra([&] { ui::QtDialogs().Message(text, title, icon); });
    }
    bool Question(const QString& text, const QString& title = QStringLiteral("INFORME")) override {
        const bool resposta = ui::ScriptedDialogs::Question(text, title);
        mostra([&] { ui::QtDialogs().Question(text, title); });
        return resposta;
    }

    int caixas = 0;              // boxes shown
    int naoApareceram = 0;       // boxes that did not come up within 20 s
    qint64 maisDemorada = -1;    // the most milliseconds a box took to come up

private:
    void mostra(const std::function<void()>& abre) {
        qint64 ms = -1;
        QElapsedTimer relogio;
        // Both timers go with this call, whatever the box did.
        QTimer acima;
        acima.setSingleShot(true);
        QObject::connect(&acima, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ms = relogio.elapsed();
                d->accept();
            }
        });
        acima.start(0);
        QTimer fim;
        fim.setSingleShot(true);
        QObject::connect(&fim, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        fim.start(20000);
        relogio.start();
        abre();
        ++caixas;
        if (ms < 0) ++naoApareceram;
        maisDemorada = std::max(maisDemorada, ms);
    }
};

}  // namespace testsupport
