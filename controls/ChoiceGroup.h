// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TChoiceGroup: a row of buttons that the keyboard reaches as one stop, the
// way a group of radio buttons is. Tab lands on the group's current button
// (the checked one at first, then the one last moved to) and leaves the group
// with the next Tab; the arrow keys move along the group, wrapping at its
// ends (Left and Right swap in right to left, as the row is mirrored), Home
// and End go to its ends, and Space or Enter presses as on any button.
//
// Where a choice costs nothing (a category in the entry dialog), a move also
// presses the button it lands on, so the choice follows the focus; where a
// choice acts at once (a language rebuilds the window), a move only focuses.

#include <QObject>

#include <vector>

class TModernButton;

enum TChoiceMove : int {
    cmFocusOnly = 0, // arrows move the focus; Space or Enter chooses
    cmPress = 1,     // arrows move the focus and press the button
};

class TChoiceGroup : public QObject {
    Q_OBJECT

public:
    TChoiceGroup(TChoiceMove move, QObject* parent);

    // The buttons in their logical order (as they read in left to right).
    // The checked one, else the first, becomes the group's tab stop.
    void SetButtons(const std::vector<TModernButton*>& buttons);
    // The button Tab lands on.
    TModernButton* Current() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeCurrent(int index);
    // The next usable button from index in steps of step (+1 or -1), wrapping.
    int Step(int index, int step) const;
    int IndexOf(const QObject* object) const;

    TChoiceMove FMove;
    // Plain pointers, each set to null as its button goes (a QPointer of
    // the subclass would cast a button already half destroyed).
    std::vector<TModernButton*> FButtons;
    int FCurrent = -1;
};
