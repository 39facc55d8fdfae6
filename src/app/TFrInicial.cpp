#include "app/TFrInicial.h"

#include "app/IniAplicacao.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

TFrInicial* FrInicial = nullptr;

TFrInicial::TFrInicial(QWidget* parent) : QMainWindow(parent) {
    if (!IniAplicacao) {
        IniAplicacao = new ini::IniFile(NomeArquivoIniAplicacao());
        donoIni_ = true;
    }
    setObjectName(QStringLiteral("FrInicial"));
    setWindowTitle(QStringLiteral("Brevanton2"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelCentral"));
    setCentralWidget(central);
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(bar);
    statusText_ = new QLabel(bar);
    statusText_->setObjectName(QStringLiteral("StatusBar1Panel0"));
    bar->addWidget(statusText_, 1);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFrInicial::~TFrInicial() {
    if (FrInicial == this) FrInicial = nullptr;
    if (donoIni_) {
        delete IniAplicacao;
        IniAplicacao = nullptr;
    }
}

QStatusBar* TFrInicial::StatusBar1() const { return statusBar(); }
