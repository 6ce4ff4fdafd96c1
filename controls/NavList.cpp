#include "controls/NavList.h"

#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <map>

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
// description, that an assistive tool can select. The selected row holds the
// focus while the list has it, so a reader follows the arrow keys.
class TNavRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TNavRowAccessible(TNavList* list, int index) : FList(list), FIndex(index) {}

    bool isValid() const override { return FList && FIndex < FList->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return FList ? QAccessible::queryAccessibleInterface(FList.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const TNavItem& item = FList->Items()[FIndex];
        if (t == QAccessible::Name)
            return item.Caption;
        if (t == QAccessible::Description)
            return item.Badge;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        return QRect(FList->mapToGlobal(QPoint(0, FList->ItemTop(FIndex))),
                     QSize(FList->width(), FList->ItemHeight(FIndex)));
    }
    QAccessible::Role role() const override {
        return IsHeader() ? QAccessible::StaticText : QAccessible::ListItem;
    }
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        if (FList->ItemTop(FIndex) >= FList->height() || !FList->isVisible())
            st.invisible = true;
        if (!IsHeader()) {
            st.selectable = true;
            st.selected = FIndex == FList->ItemIndex();
            st.focusable = true;
            st.focused = st.selected && FList->hasFocus();
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && !IsHeader())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            FList->SetItemIndex(FIndex);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool IsHeader() const { return isValid() && FList->Items()[FIndex].IsHeader; }

    QPointer<TNavList> FList;
    int FIndex;
};

class TNavListAccessible : public QAccessibleWidget {
public:
    explicit TNavListAccessible(TNavList* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~TNavListAccessible() override {
        for (const auto& [index, id] : FRowIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = List()->accessibleName();
            return name.isEmpty() ? List()->AccessibleText() : name;
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return List()->Count(); }
    QAccessibleInterface* focusChild() const override {
        const int selected = List()->ItemIndex();
        if (!List()->hasFocus() || selected < 0 || List()->Items()[selected].IsHeader)
            return nullptr;
        return child(selected);
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= List()->Count())
            return nullptr;
        auto found = FRowIds.find(index);
        if (found == FRowIds.end()) {
            auto* row = new TNavRowAccessible(List(), index);
            found = FRowIds.emplace(index, QAccessible::registerAccessibleInterface(row)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : FRowIds) {
            if (QAccessible::accessibleInterface(id) == child)
                return index < List()->Count() ? index : -1;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = List()->mapFromGlobal(QPoint(x, y));
        if (!List()->rect().contains(local))
            return nullptr;
        int top = List()->ItemTop(0);
        for (int i = 0; i < List()->Count(); top += List()->ItemHeight(i), ++i) {
            if (local.y() >= top && local.y() < top + List()->ItemHeight(i))
                return child(i);
        }
        return nullptr;
    }

private:
    TNavList* List() const { return static_cast<TNavList*>(widget()); }

    // Row interfaces are made on demand and live as long as this one.
    mutable std::map<int, QAccessible::Id> FRowIds;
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
    // Each notice names the row itself: the reader speaks the row, and the
    // list's name stays put.
    for (const int index : {oldIndex, newIndex}) {
        if (!IsSelectable(index))
            continue;
        QAccessibleEvent event(this, QAccessible::Selection);
        event.setChild(index);
        SendAccessibleEvent(event);
    }
    if (hasFocus())
        NotifyAccessibleRowFocus();
}

void TNavList::NotifyAccessibleRowFocus() {
    if (!IsSelectable(FItemIndex))
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(FItemIndex);
    SendAccessibleEvent(event);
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
