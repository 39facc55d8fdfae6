#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The one waiting window of the program: long operations show it, write
// progress lines into it and move its bar. Modeless; the work runs in the
// main thread, so every change is painted at once.
class TFrAguarde : public QDialog {
    Q_OBJECT
public:
    explicit TFrAguarde(QWidget* parent = nullptr);

    void Mostra(const QString& mensagem);
    void MostraProgresso(const QString& mensagem, int maximo);
    void AcrescentaMensagem(const QString& mensagem);
    void DefineMaximo(int maximo);
    void Posiciona(int posicao);
    void Incrementa();
    void Reinicia(bool manter);

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void FormKeyPress(QChar key);

private:
    void pinta();
};

// Created with the other windows at start-up.
extern TFrAguarde* FrAguarde;
