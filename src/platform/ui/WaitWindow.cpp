#include "ui/WaitWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {

WaitWindow::WaitWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("AGUARDE UM MOMENTO, POR FAVOR ..."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    step_ = new QLabel(this);
    step_->setObjectName(QStringLiteral("stepLabel"));
    step_->setAlignment(Qt::AlignCenter);
    step_->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(step_);
    resize(420, 120);
}

void WaitWindow::Show(const QString& title) {
    setWindowTitle(title);
    step_->clear();
    show();
    raise();
    paintNow(this);
}

void WaitWindow::Step(const QString& text) {
    step_->setText(text);
    paintNow(this);
}

void WaitWindow::Hide() { hide(); }

QString WaitWindow::StepText() const { return step_->text(); }

void WaitWindow::paintNow(QWidget* widget) {
    if (!widget) return;
    widget->window()->update();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ui
