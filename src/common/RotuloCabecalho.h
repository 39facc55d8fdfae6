#pragma once

#include <QLabel>

// A heading of one line (the audit's: establishment, exercise, service):
// a window opens wide enough to show it whole where the screen has room,
// but the heading never makes a window wider than that, nor scroll
// sideways. A window narrower than the text shows its end elided
// ("AUDITORIA 12/2026 - MERCADO …") and whole in the tooltip. text() is the
// whole text. Set to wrap, it is a label like any other, on as many lines
// as its text needs.
class RotuloCabecalho : public QLabel {
public:
    explicit RotuloCabecalho(QWidget* pai = nullptr);
    explicit RotuloCabecalho(const QString& texto, QWidget* pai = nullptr);

    // The text as it shows in the label's width.
    QString TextoVisivel() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
};
