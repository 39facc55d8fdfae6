#pragma once

// The program's own boxes (ui::QtDialogs) shown for real in a test, each
// closed by a timer as soon as it has come up: the text it showed and the
// milliseconds it took to come up are kept, so that a test sees what the
// user would see and how long the window would stand frozen. The file
// choosers answer with the file given, without a window.

#include "ui/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <memory>
#include <utility>

namespace testsupport {

class CaixasDoPrograma : public ui::QtDialogs {
public:
    struct Caixa {
        QString texto;
        qint64 ms = -1;  // from the call to the box standing on the screen
    };

    explicit CaixasDoPrograma(QString arquivo = QString()) : arquivo_(std::move(arquivo)) {}

    void Message(const QString& text, const QString& title, Icon icon) override {
        Fecha();
        ui::QtDialogs::Message(text, title, icon);
    }
    // Every question is answered "Sim".
    bool Question(const QString& text, const QString& title) override {
        Fecha();
        return ui::QtDialogs::Question(text, title);
    }
    QString OpenFile(const QString&, const QString&, const QString&, const QString& = QString()) override {
        return arquivo_;
    }
    QStringList OpenFiles(const QString&, const QString&, const QString&) override { return {arquivo_}; }

    QList<Caixa> caixas;

private:
    // Closes the next modal box as soon as the event loop of its exec runs.
    void Fecha() {
        caixas.append(Caixa{});
        const qsizetype i = caixas.size() - 1;
        auto relogio = std::make_shared<QElapsedTimer>();
        relogio->start();
        procura(i, relogio);
    }
    void procura(qsizetype i, std::shared_ptr<QElapsedTimer> relogio) {
        QTimer::singleShot(0, [this, i, relogio] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg) {
                if (relogio->elapsed() < 20000) procura(i, relogio);
                return;
            }
            caixas[i].ms = relogio->elapsed();
            if (auto* box = qobject_cast<QMessageBox*>(dlg))
                caixas[i].texto = box->text();
            else if (auto* v = dlg->findChild<QPlainTextEdit*>())
                caixas[i].texto = v->toPlainText();
            dlg->accept();
        });
    }

    QString arquivo_;
};

}  // namespace testsupport
