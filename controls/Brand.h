// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TBrand: the block at the top of the sidebar: the logo tile and two lines of
// text (the program's name and who is signed in). Display only.

#include "controls/ThemedControl.h"

#include <QString>

class TBrand : public TThemedControl {
    Q_OBJECT

public:
    explicit TBrand(QWidget* parent = nullptr);

    QString Title() const { return FTitle; }
    void SetTitle(const QString& title);
    QString Subtitle() const { return FSubtitle; }
    void SetSubtitle(const QString& subtitle);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    // "Title, Subtitle", leaving out what is empty.
    QString AccessibleText() const override;

protected:
    void Paint(QPainter& canvas) override;

private:
    void TextChanged();

    QString FTitle;
    QString FSubtitle;
};
