// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TToastBar: the strip along the bottom of the main window. It shows the
// status line or a short message with a coloured dot and an optional progress
// bar. The owner decides what it shows and for how long; the strip only
// paints.

#include "controls/ThemedControl.h"

#include <QRect>
#include <QString>

enum TToastKind : int {
    tkInfo = 0,
    tkSuccess = 1,
    tkError = 2,
};

class TToastBar : public TThemedControl {
    Q_OBJECT

public:
    explicit TToastBar(QWidget* parent = nullptr);

    QString Text() const { return FText; }
    // Any value outside the three shows like tkInfo.
    TToastKind Kind() const { return FKind; }
    // Negative: no progress bar. Values above 1 show a full bar.
    float Progress() const { return FProgress; }
    // Stores the three and repaints.
    void ShowMessage(const QString& text, TToastKind kind, float progress = -1.0f);

    // Pixels kept free at the trailing end (for a control placed there), so
    // the message never runs under it.
    int ReservedRight() const { return FReservedRight; }
    void SetReservedRight(int pixels);

    // Controls placed on the strip sit on the sidebar colour.
    QColor BackgroundColor() const override;

    // Where the message is drawn, in left-to-right coordinates. Its right
    // end always leaves room for the progress bar, shown or not.
    QRect MessageRect() const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::StatusBar; }
    QString AccessibleText() const override { return FText; }

protected:
    void Paint(QPainter& canvas) override;

private:
    QColor KindColor() const;

    QString FText;
    TToastKind FKind = tkInfo;
    float FProgress = -1.0f;
    int FReservedRight = 0;
};
