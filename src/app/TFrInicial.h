#pragma once

#include <QMainWindow>

class QLabel;
class QStatusBar;

// The main window of Brevanton2.
class TFrInicial : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrInicial(QWidget* parent = nullptr);
    ~TFrInicial() override;

    QStatusBar* StatusBar1() const;

private:
    QLabel* statusText_ = nullptr;
    bool donoIni_ = false;
};

// The one main window of the program.
extern TFrInicial* FrInicial;
