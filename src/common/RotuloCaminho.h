#pragma once

#include <QLabel>

// A label that shows a path (a database file, a folder): however long the
// path, the label asks for no more room than a short one, so a deep program
// folder never widens its window; a path wider than the label shows with
// its middle elided ("/home/…/AUDITORIA.FDB") and whole in the tooltip.
// text() is the whole path.
class RotuloCaminho : public QLabel {
public:
    explicit RotuloCaminho(QWidget* pai = nullptr);

    // The text as it shows in the label's width.
    QString TextoVisivel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
};

// The tooltip of a label that may show its text cut: the whole text when
// the label shows less of it (visivel), nothing when it shows whole; true
// when the event was such a tooltip, handled here. A tooltip set on the
// label is left to it.
bool DicaDoTextoInteiro(QLabel& rotulo, QEvent* evento, const QString& visivel);
