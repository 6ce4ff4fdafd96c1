// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FieldError.h"

#include "controls/InputFrame.h"
#include "controls/TextLabel.h"

#include <QLineEdit>

void TFieldError::Show(const QString& message, TInputFrame* field) {
    Clear();
    if (FLabel)
        FLabel->SetCaption(message);
    if (!field)
        return;
    FField = field->Edit();
    FField->setAccessibleDescription(message);
    field->FocusEditor();
}

void TFieldError::Clear() {
    if (FLabel)
        FLabel->SetCaption(QString());
    if (FField)
        FField->setAccessibleDescription(FResting ? FResting(FField) : QString());
    FField = nullptr;
}
