#pragma once
// TTextLabel: a themed label. The text is the caption; it never takes the
// keyboard focus.

#include "controls/ThemedControl.h"

class TTextLabel : public TThemedControl {
    Q_OBJECT

public:
    explicit TTextLabel(QWidget* parent = nullptr);
    TTextLabel(const QString& caption, QWidget* parent = nullptr);

    int FontSize() const { return FFontSize; }
    void SetFontSize(int sizePt);
    bool Bold() const { return FBold; }
    void SetBold(bool bold);
    // Wrap at word boundaries; otherwise one line ending in an ellipsis.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    bool Mono() const { return FMono; }
    void SetMono(bool mono);
    int ColorRole() const { return FColorRole; }
    void SetColorRole(int role);
    // 0 left, 1 right, 2 centre; mirrored in right-to-left mode.
    int Alignment() const { return FAlignment; }
    void SetAlignment(int align);
    // 0 top, 1 centre, 2 bottom.
    int Layout() const { return FLayout; }
    void SetLayout(int layout);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }

protected:
    void Paint(QPainter& canvas) override;

private:
    int FFontSize = 10;
    bool FBold = false;
    bool FWordWrap = false;
    bool FMono = false;
    int FColorRole = 6; // prText
    int FAlignment = 0;
    int FLayout = 1;
};
