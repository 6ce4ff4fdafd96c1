// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ChoiceGroup.h"

#include "controls/Button.h"
#include "theme/Palette.h"

#include <QKeyEvent>

namespace {

bool Usable(const TModernButton* button) {
    return button && button->isEnabled() && !button->isHidden();
}

} // namespace

TChoiceGroup::TChoiceGroup(TChoiceMove move, QObject* parent) : QObject(parent), FMove(move) {}

void TChoiceGroup::SetButtons(const std::vector<TModernButton*>& buttons) {
    for (TModernButton* old : FButtons) {
        if (old) {
            old->removeEventFilter(this);
            disconnect(old, nullptr, this, nullptr);
        }
    }
    FButtons = buttons;
    int checked = 0;
    for (size_t i = 0; i < FButtons.size(); ++i) {
        FButtons[i]->installEventFilter(this);
        connect(FButtons[i], &QObject::destroyed, this, [this](QObject* gone) {
            for (TModernButton*& button : FButtons) {
                if (button == gone)
                    button = nullptr;
            }
        });
        if (FButtons[i]->Checked())
            checked = int(i);
    }
    FCurrent = -1;
    if (!FButtons.empty())
        MakeCurrent(checked);
}

TModernButton* TChoiceGroup::Current() const {
    return FCurrent >= 0 && size_t(FCurrent) < FButtons.size() ? FButtons[size_t(FCurrent)]
                                                               : nullptr;
}

void TChoiceGroup::MakeCurrent(int index) {
    FCurrent = index;
    // One tab stop; the others take the focus only from an arrow. A click
    // leaves the focus where it was, as the row's buttons always did.
    for (size_t i = 0; i < FButtons.size(); ++i) {
        if (FButtons[i])
            FButtons[i]->setFocusPolicy(int(i) == index ? Qt::TabFocus : Qt::NoFocus);
    }
}

int TChoiceGroup::IndexOf(const QObject* object) const {
    for (size_t i = 0; i < FButtons.size(); ++i) {
        if (FButtons[i] == object)
            return int(i);
    }
    return -1;
}

int TChoiceGroup::Step(int index, int step) const {
    const int count = int(FButtons.size());
    for (int tried = 1; tried <= count; ++tried) {
        const int next = ((index + step * tried) % count + count) % count;
        if (Usable(FButtons[size_t(next)]))
            return next;
    }
    return index;
}

bool TChoiceGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::KeyPress)
        return false;
    const int index = IndexOf(watched);
    if (index < 0)
        return false;
    if (event->type() == QEvent::FocusIn) {
        MakeCurrent(index);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Left goes towards the row's left end, which is its logical end in right
    // to left.
    const int forward = UiRightToLeft() ? -1 : 1;
    int target = -1;
    switch (key->key()) {
    case Qt::Key_Right:
        target = Step(index, forward);
        break;
    case Qt::Key_Left:
        target = Step(index, -forward);
        break;
    case Qt::Key_Down:
        target = Step(index, 1);
        break;
    case Qt::Key_Up:
        target = Step(index, -1);
        break;
    case Qt::Key_Home:
        target = Step(int(FButtons.size()) - 1, 1);
        break;
    case Qt::Key_End:
        target = Step(0, -1);
        break;
    default:
        return false;
    }
    TModernButton* button = FButtons[size_t(target)];
    MakeCurrent(target);
    button->setFocus(Qt::TabFocusReason);
    if (FMove == cmPress && !button->Checked())
        button->Click();
    return true;
}
