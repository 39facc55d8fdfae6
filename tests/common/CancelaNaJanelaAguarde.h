#pragma once

// The program's waiting window while a test runs, its "Cancela" pressed
// once, as soon as it is up: how the user stops the cleanup an import owes
// to a run killed under the store's hold (see ReservaImportacao). Later
// imports under it are left to run.

#include "OutrosProgramas.h"
#include "common/TFrAguarde.h"
#include "fb/Database.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>

namespace testsupport {

class CancelaNaJanelaAguarde {
public:
    CancelaNaJanelaAguarde() : anterior_(FrAguarde) {
        FrAguarde = &janela;
        botao_.setInterval(0);
        QObject::connect(&botao_, &QTimer::timeout, [this] {
            if (!janela.ButtonCancela->isVisible()) return;
            botao_.stop();
            pressionado_ = true;
            janela.ButtonCancela->click();
        });
        botao_.start();
    }
    ~CancelaNaJanelaAguarde() {
        botao_.stop();
        FrAguarde = anterior_;
    }
    CancelaNaJanelaAguarde(const CancelaNaJanelaAguarde&) = delete;
    CancelaNaJanelaAguarde& operator=(const CancelaNaJanelaAguarde&) = delete;

    // Whether "Cancela" was offered and pressed.
    bool Pressionado() const { return pressionado_; }
    // What the window was told so far.
    QString Dito() const { return janela.Memo1->toPlainText(); }

    TFrAguarde janela;

private:
    TFrAguarde* anterior_;
    QTimer botao_;
    bool pressionado_ = false;
};

// The marks of the runs holding a store or killed under its hold, as
// "STORE: batch", in the order of the stores ("" when there is none).
inline QString MarcasEmCurso(const fb::ConnectParams& p) {
    return ValorDoArquivo(p, QStringLiteral("SELECT LIST(M, ' / ') FROM (SELECT TRIM(ARMAZEM) || ': ' || "
                                            "TRIM(DESCRICAO) M FROM LOTES_EM_CURSO ORDER BY ARMAZEM)"));
}

}  // namespace testsupport
