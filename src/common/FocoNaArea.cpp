#include "common/FocoNaArea.h"

#include <QApplication>
#include <QWidget>

FocoNaArea::FocoNaArea(QWidget* area, std::function<void()> aoEntrar, std::function<void()> aoSair)
    : QObject(area), area_(area), aoEntrar_(std::move(aoEntrar)), aoSair_(std::move(aoSair)),
      ultimo_(area->window()->focusWidget()) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) { Muda(agora); });
}

bool FocoNaArea::Dentro(const QWidget* w) const { return w && (w == area_ || area_->isAncestorOf(w)); }

void FocoNaArea::Muda(QWidget* agora) {
    // A move to or within another window leaves this one's as it was.
    if (!agora || agora->window() != area_->window()) return;
    const bool estava = Dentro(ultimo_);
    const bool dentro = Dentro(agora);
    // Known before the handler runs: a box it shows, closed, finds it so.
    ultimo_ = agora;
    if (dentro && !estava && aoEntrar_) aoEntrar_();
    if (!dentro && estava && aoSair_) aoSair_();
}
