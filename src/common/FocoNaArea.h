#pragma once

// The focus coming into an area of a window, or leaving it, as a user moves
// it: from one widget of the window to another, or into the window for the
// first time. The focus another window takes (a box shown, another
// program's window) and gives back is neither an entry nor an exit: the
// window's focus is found where it was left, so that a box shown when the
// focus comes in or goes out is not shown again by its own close.

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class FocoNaArea : public QObject {
public:
    // Lives as long as the area; aoEntrar or aoSair may be empty.
    FocoNaArea(QWidget* area, std::function<void()> aoEntrar, std::function<void()> aoSair = {});

private:
    void Muda(QWidget* agora);
    bool Dentro(const QWidget* w) const;

    QWidget* area_;
    std::function<void()> aoEntrar_, aoSair_;
    // The widget of the area's window that held the focus last.
    QPointer<QWidget> ultimo_;
};
