// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWebLink: one line made of an optional plain prefix, a separator and a
// clickable link text that opens an address in the user's browser. Used for
// the maker's website line (the address is kWebsiteAddress, lang/Website.h,
// passed in by the owner).

#include "controls/ThemedControl.h"

class TWebLink : public TThemedControl {
    Q_OBJECT

public:
    explicit TWebLink(QWidget* parent = nullptr);

    // Stores the three texts and repaints. An empty URL makes the link inert.
    void SetTexts(const QString& prefix, const QString& linkText, const QString& url);

    QString Prefix() const { return FPrefix; }
    QString LinkText() const { return FLinkText; }
    QString URL() const { return FURL; }
    // Size of all three parts, in points.
    int FontSize() const { return FFontSize; }
    void SetFontSize(int sizePt);
    // Where the whole line sits: Qt::AlignRight at the end, Qt::AlignHCenter
    // centred, otherwise at the start (mirrored in right-to-left mode).
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    // The mouse is over the link text.
    bool Hot() const { return FHot; }

    // Two spaces, a middle dot, two spaces when there is a prefix; else empty.
    QString Separator() const;
    // Width := texts + 2 * Pad + Scale(2).
    void AutoWidth(int pad);

    struct TBounds {
        int Left;
        int Right;
    };
    // Where the link text runs, left to right (before right-to-left mirroring).
    TBounds LinkBounds() const;
    // Whether a point at x (in widget coordinates) is on the link.
    bool HitTest(int x) const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Link; }
    QString AccessibleText() const override;
    bool HasAccessiblePress() const override { return !FURL.isEmpty(); }
    void AccessiblePress() override { Open(); }

protected:
    void Paint(QPainter& canvas) override;

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int PrefixWidth() const; // prefix and separator
    int TextsWidth() const;  // prefix, separator and link text
    // The rectangle from Left to Right over the full height.
    QRect Span(int left, int right) const;
    void SetHot(bool hot);
    void Open() const;

    QString FPrefix;
    QString FLinkText;
    QString FURL;
    int FFontSize = 9;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
    bool FHot = false;
};
