// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NavList.h"

#include "controls/AccessibleRows.h"
#include "controls/ScrollThumb.h"
#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Row bands, design pixels.
constexpr int kListTop = 4;
constexpr int kListBottom = 4;
constexpr int kHeaderHeight = 34;
constexpr int kRowHeight = 36;
// A row with a budget bar: a plain row, then below its highlight the bar,
// 4 thick with round ends, from the caption's left to the badge's right.
// Outside the highlight the bar always stands on the list's own colour.
constexpr int kBudgetRowHeight = 46;
constexpr int kBudgetBarTop = 37;
constexpr int kBudgetBarThickness = 4;
// The share of the limit from which the bar warns, as a fraction.
constexpr int64_t kWarnNumerator = 4;
constexpr int64_t kWarnDenominator = 5;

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

// A badge wider than its column takes room from the caption, which keeps
// at least kCaptionMinWidth and ends kBadgeGap before the badge; only past
// that does the badge's font step down, to kBadgeFloorPt.
constexpr int kBadgeGap = 8;
constexpr int kCaptionMinWidth = 60;

constexpr int kHeaderSizePt = 8;
constexpr int kCaptionSizePt = 10;
constexpr int kBadgeSizePt = 9;
constexpr int kBadgeFloorPt = 7;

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
            return item.Budget.Name.isEmpty() ? item.Caption : item.Budget.Name;
        if (t == QAccessible::Description)
            return item.Badge;
        return {};
    }
    QRect RowRect(int row) const override {
        return QRect(0, List()->ItemTop(row), List()->width(), List()->ItemHeight(row));
    }
    int RowAt(int y) const override { return List()->RowAt(y); }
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
    FKeptKey = SelectedKey();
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
                       const QString& badge, bool hasMenu, const QColor& color,
                       const TNavBudget& budget) {
    TNavItem item;
    item.Caption = caption;
    item.Key = key;
    item.Badge = badge;
    item.Color = color;
    item.Icon = icon;
    item.HasMenu = hasMenu;
    item.Budget = budget;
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
    ScrollIntoView(index);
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
            if (key != FKeptKey)
                ScrollIntoView(i);
            FKeptKey = key;
            SelectQuietly(i);
            return;
        }
    }
    // Deliberately the first row even when it is a header: the owner asked
    // for a key that is gone, and nothing valid is selected then.
    if (!FItems.empty()) {
        ScrollIntoView(0);
        SelectQuietly(0);
    }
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

int TNavList::ItemHeight(int index) const {
    if (index < 0 || index >= Count())
        return Scale(kRowHeight);
    const TNavItem& item = FItems[index];
    if (item.IsHeader)
        return Scale(kHeaderHeight);
    return Scale(item.Budget.Limit > 0 ? kBudgetRowHeight : kRowHeight);
}

int TNavList::BandHeight(int index) const {
    const bool header = index >= 0 && index < Count() && FItems[index].IsHeader;
    return header ? ItemHeight(index) : Scale(kRowHeight);
}

QRect TNavList::BudgetBarRect(int index) const {
    return BudgetBarRect(index, ItemTop(index));
}

QRect TNavList::BudgetBarRect(int index, int top) const {
    if (index < 0 || index >= Count() || FItems[index].IsHeader || FItems[index].Budget.Limit <= 0)
        return {};
    const int left = Scale(kCaptionLeft);
    return QRect(left, top + Scale(kBudgetBarTop), width() - Scale(kBadgeRightInset) - left,
                 Scale(kBudgetBarThickness));
}

TPaletteRole TNavList::BudgetRole(const TNavBudget& budget) {
    // In 128 bits: the spending and the limit may be any 64-bit amounts.
    const __int128 spent = budget.Spent;
    const __int128 limit = budget.Limit;
    if (spent > limit)
        return prDanger;
    if (spent * kWarnDenominator >= limit * kWarnNumerator)
        return prWarning;
    return prAccent;
}

int TNavList::ContentTop(int index) const {
    int top = Scale(kListTop);
    for (int i = 0; i < index && i < Count(); ++i)
        top += ItemHeight(i);
    return top;
}

int TNavList::ItemTop(int index) const {
    return ContentTop(index) - ScrollY();
}

int TNavList::MoreButtonLeft() const {
    return width() - Scale(kMoreFromRight);
}

int TNavList::RowAt(int y) const {
    // Rows scrolled out of view are not there to be hit.
    if (y < 0 || y >= height())
        return -1;
    int top = ItemTop(0);
    for (int i = 0; i < Count(); ++i) {
        const int h = ItemHeight(i);
        if (y >= top && y < top + h)
            return i;
        top += h;
    }
    return -1;
}

int TNavList::ItemAt(int y) const {
    const int row = RowAt(y);
    return IsSelectable(row) ? row : -1;
}

int TNavList::ContentHeight() const {
    return ContentTop(Count()) + Scale(kListBottom);
}

int TNavList::MaxScroll() const {
    return std::max(0, ContentHeight() - height());
}

int TNavList::ScrollY() const {
    return std::clamp(FScrollY, 0, MaxScroll());
}

QRect TNavList::ThumbRect() const {
    return ::ThumbRect(width(), ViewThumb(height(), ContentHeight(), ScrollY()));
}

void TNavList::SetScrollY(int scrollY) {
    scrollY = std::clamp(scrollY, 0, MaxScroll());
    if (scrollY == FScrollY)
        return;
    FScrollY = scrollY;
    update();
    if (FMouseInside && !FDragging)
        HoverAt(FMousePos);
}

void TNavList::ScrollIntoView(int index) {
    if (index < 0 || index >= Count())
        return;
    const int top = ContentTop(index);
    const int bottom = top + ItemHeight(index);
    // The margin above the first row and below the last comes along.
    const int wantedTop = index == 0 ? 0 : top;
    const int wantedBottom = index == Count() - 1 ? ContentHeight() : bottom;
    if (wantedTop < ScrollY())
        SetScrollY(wantedTop);
    else if (wantedBottom > ScrollY() + height())
        SetScrollY(wantedBottom - height());
}

TNavRowTexts TNavList::RowTexts(int index) const {
    return RowTexts(index, ItemTop(index));
}

TNavRowTexts TNavList::RowTexts(int index, int t) const {
    TNavRowTexts texts;
    if (index < 0 || index >= Count())
        return texts;
    const TNavItem& item = FItems[index];
    const int w = width();
    const int h = BandHeight(index);
    if (item.IsHeader) {
        const int textTop = t + Scale(kHeaderTextTopOffset);
        texts.Caption =
            QRect(Scale(kHeaderTextLeft), textTop,
                  w - Scale(kHeaderTextRightInset) - Scale(kHeaderTextLeft), t + h - textTop);
        return texts;
    }
    const int captionLeft = Scale(kCaptionLeft);
    int captionRight = w - Scale(kCaptionRightInset);
    texts.BadgeFont = TTextFont(kBadgeSizePt);
    if (!item.Badge.isEmpty() && !ShowsMoreButton(index)) {
        // The designed column, or as much more as leaves the caption its least.
        const int badgeRight = w - Scale(kBadgeRightInset);
        const int column = Scale(kBadgeLeftInset) - Scale(kBadgeRightInset);
        const int widest = badgeRight - Scale(kBadgeGap) - captionLeft - Scale(kCaptionMinWidth);
        texts.BadgeFont = TTextFont(
            FittingSizePt(item.Badge, texts.BadgeFont, std::max(column, widest), kBadgeFloorPt));
        const int badgeWidth = WholeTextWidth(item.Badge, texts.BadgeFont);
        texts.Badge = QRect(badgeRight - badgeWidth, t, badgeWidth, h);
        captionRight = std::min(captionRight, texts.Badge.left() - Scale(kBadgeGap));
    }
    texts.Caption = QRect(captionLeft, t, std::max(0, captionRight - captionLeft), h);
    return texts;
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

void TNavList::HoverAt(QPoint pos) {
    const int x = MirrorX(pos.x());
    const int i = ItemAt(pos.y());
    const bool menuHot = i >= 0 && FItems[i].HasMenu && InMoreButton(x);
    SetHover(i, menuHot);
}

void TNavList::resizeEvent(QResizeEvent* event) {
    TThemedControl::resizeEvent(event);
    SetScrollY(FScrollY);
}

void TNavList::mouseMoveEvent(QMouseEvent* event) {
    FMouseInside = true;
    FMousePos = event->position().toPoint();
    if (FDragging) {
        SetScrollY(int(DraggedScroll(FDragStartScroll, MaxScroll(), FMousePos.y() - FDragStartY,
                                     ViewThumb(height(), ContentHeight(), ScrollY()), height())));
        return;
    }
    HoverAt(FMousePos);
}

void TNavList::leaveEvent(QEvent* event) {
    TThemedControl::leaveEvent(event);
    FMouseInside = false;
    FHoverIndex = -1;
    FMenuHover = false;
    update();
}

void TNavList::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = event->position().toPoint();
    const int x = MirrorX(pos.x());
    if (MaxScroll() > 0 && InThumbDragZone(x, width())) {
        FDragging = true;
        FDragStartY = pos.y();
        FDragStartScroll = ScrollY();
        return;
    }
    const int i = ItemAt(pos.y());
    if (i < 0)
        return;
    // OnChange may rebuild the rows (the owner refilters and refills), so
    // everything the menu needs is taken from the row as it was clicked,
    // once a row cut by an edge has come wholly into view.
    const QString key = FItems[i].Key;
    const bool hasMenu = FItems[i].HasMenu;
    const bool inMore = InMoreButton(x);
    ScrollIntoView(i);
    const QPoint corner = MoreButtonCorner(i);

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

void TNavList::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    FDragging = false;
}

void TNavList::wheelEvent(QWheelEvent* event) {
    // Rows that fit leave the wheel to the parents.
    if (MaxScroll() == 0) {
        event->ignore();
        return;
    }
    event->accept();
    FMouseInside = true;
    FMousePos = event->position().toPoint();
    // One notch scrolls one row.
    SetScrollY(ScrollY() - int(WheelScroll(event->angleDelta().y(), Scale(kRowHeight))));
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
            ScrollIntoView(FItemIndex);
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
    case Qt::Key_PageUp:
        target = selected ? PageTarget(-1) : FocusRow();
        break;
    case Qt::Key_PageDown:
        target = selected ? PageTarget(1) : FocusRow();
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
    // At either end the key stays with the list and changes nothing but
    // bringing the selection into view.
    event->accept();
    if (target < 0 && selected)
        target = FItemIndex;
    if (target >= 0) {
        ScrollIntoView(target);
        SetItemIndex(target);
    }
}

int TNavList::PageTarget(int step) const {
    const int next = SelectableFrom(FItemIndex + step, step);
    if (next < 0)
        return FItemIndex;
    // From the selected row's far edge a view's height on.
    const int from = step > 0 ? ContentTop(FItemIndex) : ContentTop(FItemIndex + 1);
    int target = next;
    for (int i = next + step; i >= 0 && i < Count(); i += step) {
        const int top = ContentTop(i);
        const bool within =
            step > 0 ? top + ItemHeight(i) - from <= height() : from - top <= height();
        if (!within)
            break;
        if (IsSelectable(i))
            target = i;
    }
    return target;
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
    // The ring, and the row the keys act on, in view.
    ScrollIntoView(FocusRow());
    NotifyAccessibleRowFocusAfterFocusIn(
        this, [this] { return IsSelectable(FItemIndex) ? FItemIndex : -1; });
}

void TNavList::PaintRowShapes(QPainter& layer, int index, float t) const {
    const TNavItem& item = FItems[index];
    if (item.IsHeader)
        return;
    const float w = width();
    const bool selected = index == FItemIndex;

    // With the focus, the ring takes the highlight's outline and the
    // highlight itself moves inside the ring and its gap.
    // A row with a bar has the highlight of a plain row; the bar is below it.
    const float x1 = Scale(kHighlightInsetX), x2 = w - Scale(kHighlightInsetX);
    const float y1 = t + Scale(kHighlightInsetY),
                y2 = t + BandHeight(index) - Scale(kHighlightInsetY);
    const float radius = Scale(kHighlightRadius);
    const bool ring = hasFocus() && index == FocusRow();
    const float inset = ring ? FocusRingRoom() : 0.0f;
    if (ring)
        StrokeFocusRing(layer, x1, y1, x2, y2, radius);
    if (selected || index == FHoverIndex) {
        FillRoundRect(layer, x1 + inset, y1 + inset, x2 - inset, y2 - inset, radius - inset,
                      Palette(selected ? prAccentSoft : prSurfaceAlt));
    }

    // The icon, the tile and the more-button stand in the band above the bar.
    const float h = BandHeight(index);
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

void TNavList::PaintBudgetBar(QPainter& layer, int index, int top) const {
    const QRect track = BudgetBarRect(index, top);
    if (track.isNull())
        return;
    const TNavBudget& budget = FItems[index].Budget;
    const float half = track.height() * 0.5f;
    FillRoundRect(layer, track.left(), track.top(), track.left() + track.width(),
                  track.top() + track.height(), half, Palette(prBorder));
    if (budget.Spent <= 0)
        return;
    const double share = std::min(1.0, double(budget.Spent) / double(budget.Limit));
    // At least a round dot, so that any spending shows.
    const float fill = std::max(float(track.width() * share), float(track.height()));
    FillRoundRect(layer, track.left(), track.top(), track.left() + fill,
                  track.top() + track.height(), half, Palette(BudgetRole(budget)));
}

void TNavList::PaintRowTexts(QPainter& canvas, int index, int top) const {
    const TNavItem& item = FItems[index];
    const TNavRowTexts texts = RowTexts(index, top);
    if (item.IsHeader) {
        DrawText(canvas, texts.Caption, UpperCaption(item.Caption),
                 TTextStyle(kHeaderSizePt, prTextFaint).Bold());
        return;
    }
    const bool selected = index == FItemIndex;
    const bool lit = selected || index == FHoverIndex;
    DrawText(canvas, texts.Caption, item.Caption,
             TTextStyle(kCaptionSizePt, lit ? prText : prTextMuted).Bold(selected).OwnDirection());
    if (!texts.Badge.isNull()) {
        DrawText(canvas, texts.Badge, item.Badge,
                 TTextStyle(texts.BadgeFont.SizePt(), prTextFaint).LeftToRightRun(),
                 Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TNavList::Paint(QPainter& canvas) {
    // Only the rows in view are drawn.
    const int h = height();
    const auto inView = [h](int top, int rowHeight) { return top + rowHeight > 0 && top < h; };
    {
        const QColor background = ParentBackgroundColor();
        TLayer layer = NewControlLayer(background);
        for (int i = 0, t = ItemTop(0); i < Count() && t < h; t += ItemHeight(i), ++i) {
            if (inView(t, ItemHeight(i))) {
                PaintRowShapes(layer, i, t);
                PaintBudgetBar(layer, i, t);
            }
        }
        PaintThumb(layer, ThumbRect(), background);
        BlitLayer(canvas, layer);
    }
    for (int i = 0, t = ItemTop(0); i < Count() && t < h; t += ItemHeight(i), ++i) {
        if (inView(t, ItemHeight(i)))
            PaintRowTexts(canvas, i, t);
    }
}
