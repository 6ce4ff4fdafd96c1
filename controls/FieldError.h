// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFieldError: a form's one error line and the field it speaks about.
// Showing a message writes the line, gives the message to the field as its
// accessible description (a screen reader reads it where the focus lands)
// and focuses the field; clearing empties the line and gives the field back
// its resting description.

#include "controls/TextLabel.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class TInputFrame;

class TFieldError {
public:
    // The description a field has while no error is shown; without one, none.
    using TRestingDescription = std::function<QString(const QLineEdit* editor)>;

    void SetLabel(TTextLabel* label) { FLabel = label; }
    void SetRestingDescription(TRestingDescription resting) { FResting = std::move(resting); }

    // Without a field the message only fills the line; the focus stays.
    void Show(const QString& message, TInputFrame* field);
    void Clear();

private:
    QPointer<TTextLabel> FLabel;
    QPointer<QLineEdit> FField;
    TRestingDescription FResting;
};
