// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NavList.h"

#include "controls/AccessibleRows.h"
#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Row bands, design pixels.
constexpr int kListTop = 4;
constexpr int kHeaderHeight = 34;
constexpr int kRowHeight = 36;

// The rounded highlight behind the selected or hovered row.
constexpr int kHighlightInsetX = 10;
constexpr int kHighlightInsetY = 2;
constexpr int kHighlightRadius = 8;

// Icons: a 24-pixel tile at x 18 holding a 16-pixel white icon, or a plain
// 17-pixel icon; both icons start at x 22.
constexpr int kTileLeft = 18;
constexpr int kTileSize = 24;
constexpr int kTileRadius = 7;
constexpr int kIconLeft = 22;
constexpr int kTileIconSize = 16;
constexpr int kPlainIconSize = 17;

// The more-button: 26 wide, starting 48 before the right edge.
constexpr int kMoreFromRight = 48;
constexpr int kMoreWidth = 26;
constexpr int kMoreInsetY = 6;
constexpr int kMoreRadius = 6;
constexpr int kMoreIconInset = 4;
constexpr int kMoreIconSize = 18;

// Text columns.
constexpr int kHeaderTextLeft = 22;
constexpr int kHeaderTextRightInset = 16;
constexpr int kHeaderTextTopOffset = 10;
constexpr int kCaptionLeft = 52;
constexpr int kCaptionRightInset = 86;
constexpr int kBadgeLeftInset = 92;
constexpr int kBadgeRightInset = 18;

constexpr int kHeaderSizePt = 8;
constexpr int kCaptionSizePt = 10;
constexpr int kBadgeSizePt = 9;

// Screen readers see the rows as the list's children: headers as static text,
// rows as selectable list items named by their caption, with the badge as
// description. The selected row holds the focus while the list has it, so a
// reader follows the arrow keys.
class TNavListAccessible : public TAccessibleRows {
public:
    explicit TNavListAccessible(TNavList* list) : TAccessibleRows(list) {}

    int RowCount() const override { return List()->Count(); }
    bool RowIsHeader(int row) const override { return List()->Items()[row].IsHeader; }
    QString RowText(int row, QAccessible::Text t) const override {
        const TNavItem& item = List()->Items()[row];
        if (t == QAccessible::Name)
            return item.Caption;
        if (t == QAccessible::Description)
            return item.Badge;
        return {};
    }
    QRect RowRect(int row) const override {
        return QRect(0, List()->ItemTop(row), List()->width(), List()->ItemHeight(row));
    }
    int RowAt(int y) const override {
        int top = List()->ItemTop(0);
        for (int i = 0; i < List()->Count(); top += List()->ItemHeight(i), ++i) {
            if (y >= top && y < top + List()->ItemHeight(i))
                return i;
        }
        return -1;
    }
    int SelectedRow() const override { return List()->ItemIndex(); }
    void SelectRow(int row) const override { List()->SetItemIndex(row); }

    QAccessibleInterface* focusChild() const override {
        const int selected = List()->ItemIndex();
        if (!List()->hasFocus() || selected < 0 || List()->Items()[selected].IsHeader)
            return nullptr;
        return child(selected);
    }

private:
    TNavList* List() const { return static_cast<TNavList*>(widget()); }
};

QAccessibleInterface* NavListAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* list = qobject_cast<TNavList*>(object))
        return new TNavListAccessible(list);
    return nullptr;
}

} // namespace

QString UpperAscii(const QString& text) {
    QString result = text;
    for (QChar& ch : result) {
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - (u'a' - u'A'));
    }
    return result;
}

TNavList::TNavList(QWidget* parent) : TThemedControl(parent) {
    setMouseTracking(true);
    // Tab only: a click selects without taking the focus from where the
    // user was typing (the search box).
    setFocusPolicy(Qt::TabFocus);
    // Installed after the family's factory, so it answers first for lists.
    static const bool installed = (QAccessible::installFactory(&NavListAccessibleFactory), true);
    Q_UNUSED(installed);
}

void TNavList::Clear() {
    FItems.clear();
    FItemIndex = -1;
    FHoverIndex = -1;
    FMenuHover = false;
    unsetCursor();
    update();
}

void TNavList::AddHeader(const QString& caption) {
    TNavItem item;
    item.Caption = caption;
    item.IsHeader = true;
    FItems.push_back(std::move(item));
}

void TNavList::AddItem(const QString& caption, const QString& key, TIconKind icon,
                       const QString& badge, bool hasMenu, const QColor& color) {
    TNavItem item;
    item.Caption = caption;
    item.Key = key;
    item.Badge = badge;
    item.Color = color;
    item.Icon = icon;
    item.HasMenu = hasMenu;
    FItems.push_back(std::move(item));
    update();
}

void TNavList::SetItemIndex(int index) {
    if (index < -1 || index >= Count())
        index = -1;
    if (index >= 0 && FItems[index].IsHeader)
        return;
    if (index == FItemIndex)
        return;
    const int old = FItemIndex;
    FItemIndex = index;
    update();
    NotifyAccessibleSelection(old, index);
    if (OnChange)
        OnChange(this);
}

QString TNavList::SelectedKey() const {
    if (FItemIndex < 0 || FItemIndex >= Count())
        return {};
    return FItems[FItemIndex].Key;
}

void TNavList::SelectKey(const QString& key) {
    for (int i = 0; i < Count(); ++i) {
        if (!FItems[i].IsHeader && FItems[i].Key == key) {
            SelectQuietly(i);
            return;
        }
    }
    // Deliberately the first row even when it is a header: the owner asked
    // for a key that is gone, and nothing valid is selected then.
    if (!FItems.empty())
        SelectQuietly(0);
}

void TNavList::SelectQuietly(int index) {
    if (index == FItemIndex)
        return;
    const int old = FItemIndex;
    FItemIndex = index;
    update();
    NotifyAccessibleSelection(old, index);
}

bool TNavList::IsSelectable(int index) const {
    return index >= 0 && index < Count() && !FItems[index].IsHeader;
}

int TNavList::SelectableFrom(int from, int step) const {
    for (int i = from; i >= 0 && i < Count(); i += step) {
        if (!FItems[i].IsHeader)
            return i;
    }
    return -1;
}

int TNavList::FocusRow() const {
    return IsSelectable(FItemIndex) ? FItemIndex : SelectableFrom(0, 1);
}

void TNavList::NotifyAccessibleSelection(int oldIndex, int newIndex) {
    NotifyAccessibleRowSelection(this, IsSelectable(oldIndex) ? oldIndex : -1,
                                 IsSelectable(newIndex) ? newIndex : -1);
}

void TNavList::NotifyAccessibleRowFocus() {
    ::NotifyAccessibleRowFocus(this, IsSelectable(FItemIndex) ? FItemIndex : -1);
}

int TNavList::ItemHeight(int index) const {
    const bool header = index >= 0 && index < Count() && FItems[index].IsHeader;
    return Scale(header ? kHeaderHeight : kRowHeight);
}

int TNavList::ItemTop(int index) const {
    int top = Scale(kListTop);
    for (int i = 0; i < index && i < Count(); ++i)
        top += ItemHeight(i);
    return top;
}

int TNavList::MoreButtonLeft() const {
    return width() - Scale(kMoreFromRight);
}

int TNavList::ItemAt(int y) const {
    int top = Scale(kListTop);
    for (int i = 0; i < Count(); ++i) {
        const int h = ItemHeight(i);
        if (y >= top && y < top + h)
            return FItems[i].IsHeader ? -1 : i;
        top += h;
    }
    return -1;
}

QString TNavList::AccessibleText() const {
    return QString::fromStdString(Tr(sCategories));
}

bool TNavList::InMoreButton(int x) const {
    return x >= MoreButtonLeft() && x < MoreButtonLeft() + Scale(kMoreWidth);
}

bool TNavList::ShowsMoreButton(int index) const {
    return index == FHoverIndex && index >= 0 && index < Count() && FItems[index].HasMenu;
}

void TNavList::SetHover(int index, bool menuHot) {
    if (index == FHoverIndex && menuHot == FMenuHover)
        return;
    FHoverIndex = index;
    FMenuHover = menuHot;
    if (index >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void TNavList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int x = MirrorX(pos.x());
    const int i = ItemAt(pos.y());
    const bool menuHot = i >= 0 && FItems[i].HasMenu && InMoreButton(x);
    SetHover(i, menuHot);
}

void TNavList::leaveEvent(QEvent* event) {
    TThemedControl::leaveEvent(event);
    FHoverIndex = -1;
    FMenuHover = false;
    update();
}

void TNavList::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = event->position().toPoint();
    const int x = MirrorX(pos.x());
    const int i = ItemAt(pos.y());
    if (i < 0)
        return;
    // OnChange may rebuild the rows (the owner refilters and refills), so
    // everything the menu needs is taken from the row as it was clicked.
    const QString key = FItems[i].Key;
    const bool hasMenu = FItems[i].HasMenu;
    const QPoint corner = MoreButtonCorner(i);
    const bool inMore = InMoreButton(x);

    QPointer<TNavList> self(this);
    SetItemIndex(i);
    if (!self || !hasMenu || !OnItemMenu)
        return;
    if (event->button() == Qt::RightButton) {
        OnItemMenu(this, key, mapToGlobal(pos));
    } else if (event->button() == Qt::LeftButton && inMore) {
        OnItemMenu(this, key, mapToGlobal(corner));
    }
}

QPoint TNavList::MoreButtonCorner(int index) const {
    // The menu opens under the more-button.
    const int left = MoreButtonLeft();
    const int x = UiRightToLeft() ? width() - left - Scale(kMoreWidth) : left;
    return QPoint(x, ItemTop(index) + ItemHeight(index));
}

void TNavList::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    if (menuKey) {
        event->accept();
        // The keyboard's right click: the selected row's menu, opened where
        // its more-button would open it. The key is a copy: the owner may
        // rebuild the rows from its handler.
        if (IsSelectable(FItemIndex) && FItems[FItemIndex].HasMenu && OnItemMenu) {
            const QString key = FItems[FItemIndex].Key;
            OnItemMenu(this, key, mapToGlobal(MoreButtonCorner(FItemIndex)));
        }
        return;
    }
    if (modifiers != Qt::NoModifier) {
        TThemedControl::keyPressEvent(event);
        return;
    }
    // Without a selection the first key lands on the row the ring marks.
    const bool selected = IsSelectable(FItemIndex);
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = selected ? SelectableFrom(FItemIndex - 1, -1) : FocusRow();
        break;
    case Qt::Key_Down:
        target = selected ? SelectableFrom(FItemIndex + 1, 1) : FocusRow();
        break;
    case Qt::Key_Home:
        target = SelectableFrom(0, 1);
        break;
    case Qt::Key_End:
        target = SelectableFrom(Count() - 1, -1);
        break;
    default:
        TThemedControl::keyPressEvent(event);
        return;
    }
    // At either end the key stays with the list and changes nothing.
    event->accept();
    if (target >= 0)
        SetItemIndex(target);
}

void TNavList::contextMenuEvent(QContextMenuEvent* event) {
    // The Menu key arrives as a key press too, which opens the menu; the
    // context-menu event some platforms add for it must not open a second
    // one. Mouse requests are already served on the button press.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        return;
    }
    TThemedControl::contextMenuEvent(event);
}

void TNavList::focusInEvent(QFocusEvent* event) {
    TThemedControl::focusInEvent(event);
    // Qt announces the list itself once this handler is done; the selected
    // row follows, so the reader ends on the row the keys will move.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                NotifyAccessibleRowFocus();
        },
        Qt::QueuedConnection);
}

void TNavList::PaintRowShapes(QPainter& layer, int index, float t, float h) const {
    const TNavItem& item = FItems[index];
    if (item.IsHeader)
        return;
    const float w = width();
    const bool selected = index == FItemIndex;

    // With the focus, the ring takes the highlight's outline and the
    // highlight itself moves inside the ring and its gap.
    const float x1 = Scale(kHighlightInsetX), x2 = w - Scale(kHighlightInsetX);
    const float y1 = t + Scale(kHighlightInsetY), y2 = t + h - Scale(kHighlightInsetY);
    const float radius = Scale(kHighlightRadius);
    const bool ring = hasFocus() && index == FocusRow();
    const float inset = ring ? FocusRingRoom() : 0.0f;
    if (ring)
        StrokeFocusRing(layer, x1, y1, x2, y2, radius);
    if (selected || index == FHoverIndex) {
        FillRoundRect(layer, x1 + inset, y1 + inset, x2 - inset, y2 - inset, radius - inset,
                      Palette(selected ? prAccentSoft : prSurfaceAlt));
    }

    if (item.Color.isValid()) {
        const float tile = Scale(kTileSize);
        FillRoundRect(layer, Scale(kTileLeft), t + (h - tile) * 0.5f, Scale(kTileLeft) + tile,
                      t + (h + tile) * 0.5f, Scale(kTileRadius), item.Color);
        const float size = Scale(kTileIconSize);
        DrawIcon(layer, item.Icon, Scale(kIconLeft), t + (h - size) * 0.5f, size,
                 QColor(255, 255, 255));
    } else {
        const float size = Scale(kPlainIconSize);
        DrawIcon(layer, item.Icon, Scale(kIconLeft), t + (h - size) * 0.5f, size,
                 Palette(selected ? prAccent : prTextMuted));
    }

    if (ShowsMoreButton(index)) {
        const float left = MoreButtonLeft();
        if (FMenuHover) {
            FillRoundRect(layer, left, t + Scale(kMoreInsetY), left + Scale(kMoreWidth),
                          t + h - Scale(kMoreInsetY), Scale(kMoreRadius),
                          Blend(Palette(prSurfaceAlt), Palette(prText), 0.12f));
        }
        const float size = Scale(kMoreIconSize);
        DrawIcon(layer, ikMore, left + Scale(kMoreIconInset), t + (h - size) * 0.5f, size,
                 Palette(prText));
    }
}

void TNavList::PaintRowTexts(QPainter& canvas, int index, int t, int h) const {
    const TNavItem& item = FItems[index];
    const int w = width();
    if (item.IsHeader) {
        const int textTop = t + Scale(kHeaderTextTopOffset);
        DrawText(canvas,
                 QRect(Scale(kHeaderTextLeft), textTop,
                       w - Scale(kHeaderTextRightInset) - Scale(kHeaderTextLeft), t + h - textTop),
                 UpperAscii(item.Caption), TTextStyle(kHeaderSizePt, prTextFaint).Bold());
        return;
    }
    const bool selected = index == FItemIndex;
    const bool lit = selected || index == FHoverIndex;
    DrawText(canvas,
             QRect(Scale(kCaptionLeft), t, w - Scale(kCaptionRightInset) - Scale(kCaptionLeft), h),
             item.Caption, TTextStyle(kCaptionSizePt, lit ? prText : prTextMuted).Bold(selected));
    if (!ShowsMoreButton(index)) {
        DrawText(canvas,
                 QRect(w - Scale(kBadgeLeftInset), t,
                       Scale(kBadgeLeftInset) - Scale(kBadgeRightInset), h),
                 item.Badge, TTextStyle(kBadgeSizePt, prTextFaint),
                 Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TNavList::Paint(QPainter& canvas) {
    // Rows below the bottom edge are not drawn; the list does not scroll.
    {
        TLayer layer = NewControlLayer(ParentBackgroundColor());
        for (int i = 0, t = ItemTop(0); i < Count() && t < height(); t += ItemHeight(i), ++i)
            PaintRowShapes(layer, i, t, ItemHeight(i));
        BlitLayer(canvas, layer);
    }
    for (int i = 0, t = ItemTop(0); i < Count() && t < height(); t += ItemHeight(i), ++i)
        PaintRowTexts(canvas, i, t, ItemHeight(i));
}
