// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatementPreview.h"

#include "controls/AccessibleRows.h"
#include "dialogs/StatementPreviewAccessible_p.h"

#include "lang/AmountText.h"
#include "lang/DateText.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/UiLanguage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// All sizes are unscaled and pass through Scale where they are used.
constexpr int kRowHeight = 28;
constexpr int kHeaderHeight = 30;
constexpr int kTickWidth = 34;
constexpr int kDateWidth = 96;
constexpr int kCategoryWidth = 170;
constexpr int kAmountWidth = 110;
constexpr int kPad = 8;
constexpr int kTextSizePt = 9;
constexpr int kTickBox = 14;
// One wheel notch reports an angle delta of 120, and each notch scrolls kWheelRows (3) rows.
constexpr int kWheelNotch = 120;
constexpr int kWheelRows = 3;

// The reason a row does not read, in the current language.
QString RowProblemText(TRowProblem problem) {
    switch (problem) {
    case rdNone:
        return QString();
    case rdShortRow:
        return UiText(sRowShort);
    case rdBadDate:
        return UiText(sRowBadDate);
    case rdBadAmount:
        return UiText(sRowBadAmount);
    case rdNoAmount:
        return UiText(sRowNoAmount);
    case rdBothAmounts:
        return UiText(sRowBothAmounts);
    case rdZeroAmount:
        return UiText(sRowZeroAmount);
    case rdUnknownSign:
        return UiText(sRowUnknownSign);
    }
    // Reached only by a value that matches none of the cases above, which reads as no text.
    return QString();
}

} // namespace

TStatementPreview::TStatementPreview(QWidget* parent) : TThemedControl(parent) {
    InstallStatementPreviewAccessibility();
    // StrongFocus lets the list take focus by Tab and by click, so the keys below reach it.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(UiText(sStmtRowsHint));
}

void TStatementPreview::SetRows(std::vector<TImportRow>* rows, const TStore* store) {
    // The rows are not owned: the pointer refers into the caller's plan, which must outlive it.
    // Category names are cached by id. A null store leaves the cache empty, so every readable row
    // then reads as uncategorized.
    FRows = rows;
    FCategoryNames.clear();
    if (store) {
        for (const TCategory& c : store->Categories)
            FCategoryNames.emplace(c.Id, QString::fromStdString(c.Name));
    }
    FTop = 0;
    // Scrolling and selection restart at the first row, or at -1 when there are no rows. No
    // OnSelect is fired here.
    FSelected = RowCount() > 0 ? 0 : -1;
    update();
    NotifyAccessibleRowSelection(this, -1, FSelected);
}

void TStatementPreview::RowsChanged() {
    // Clamps the selection when the rows shrank. ScrollTo with the current top then reclamps the
    // scroll to the new row count.
    if (FSelected >= RowCount())
        FSelected = RowCount() - 1;
    ScrollTo(FTop);
    update();
}

void TStatementPreview::RowChanged(int row) {
    update();
    NotifyAccessibleRowNameChanged(this, row);
}

int TStatementPreview::VisibleRowCount() const {
    // At scale 1 and a height of 330: (330 - 30) / 28 = 10 rows. At least 1 is returned, even when
    // the control is shorter than its header.
    return std::max(1, (height() - Scale(kHeaderHeight)) / Scale(kRowHeight));
}

void TStatementPreview::ScrollTo(int top) {
    // The top can go no further than the row count less the visible rows. With 25 rows and 10
    // visible, the top stays within 0..15.
    const int most = std::max(0, RowCount() - VisibleRowCount());
    top = std::clamp(top, 0, most);
    if (top == FTop)
        return;
    FTop = top;
    update();
}

// With the top at 0 and 10 rows visible, row 12 scrolls the top to 3, so row 12 becomes the last
// visible row.
void TStatementPreview::EnsureVisible(int row) {
    if (row < FTop)
        ScrollTo(row);
    else if (row >= FTop + VisibleRowCount())
        ScrollTo(row - VisibleRowCount() + 1);
}

void TStatementPreview::SelectRow(int row) {
    if (RowCount() == 0)
        return;
    // Clamping lets PageUp or PageDown past either end land on the first or last row.
    row = std::clamp(row, 0, RowCount() - 1);
    // Runs before the equality check, so reselecting the current row still scrolls it into view.
    EnsureVisible(row);
    if (row == FSelected)
        return;
    const int old = FSelected;
    FSelected = row;
    update();
    NotifyAccessibleRowSelection(this, old, row);
    if (OnSelect)
        OnSelect(this);
}

void TStatementPreview::ToggleInclude(int row) {
    if (row < 0 || row >= RowCount())
        return;
    TImportRow& item = (*FRows)[size_t(row)];
    // Only readable rows marked as twins can be ticked or unticked. Space or a click on any other
    // row does nothing.
    if (!item.Row.Readable() || !item.Duplicate)
        return;
    item.Include = !item.Include;
    update();
    NotifyAccessibleRowChecked(this, row);
    if (OnIncludeChanged)
        OnIncludeChanged(this);
}

QString TStatementPreview::StatusText(int row) const {
    if (row < 0 || row >= RowCount())
        return QString();
    const TImportRow& item = (*FRows)[size_t(row)];
    if (!item.Row.Readable())
        return RowProblemText(item.Row.Problem);
    // Any id not in the cache, including 0, reads as uncategorized.
    const auto name = FCategoryNames.find(item.CategoryId);
    return name == FCategoryNames.end() ? UiText(sUncategorized) : name->second;
}

void TStatementPreview::ChangeCategory() {
    if (OnChangeCategory && RowReadable(FSelected))
        OnChangeCategory(this);
}

const TImportRow* TStatementPreview::Row(int row) const {
    // Null for -1 and for any row out of range, which RowReadable, RowIsTwin and RowIncluded rely
    // on.
    return row >= 0 && row < RowCount() ? &(*FRows)[size_t(row)] : nullptr;
}

bool TStatementPreview::RowReadable(int row) const {
    const TImportRow* item = Row(row);
    return item && item->Row.Readable();
}

bool TStatementPreview::RowIsTwin(int row) const {
    const TImportRow* item = Row(row);
    return item && item->Row.Readable() && item->Duplicate;
}

bool TStatementPreview::RowIncluded(int row) const {
    const TImportRow* item = Row(row);
    return item && item->Row.Readable() && item->Include;
}

QString TStatementPreview::RowAccessibleText(int row) const {
    const TImportRow* item = Row(row);
    if (!item)
        return QString();
    QStringList parts;
    if (item->Row.Readable())
        parts.append(QString::fromStdString(ShortDateText(item->Row.Date)));
    if (!item->Row.Description.isEmpty())
        parts.append(item->Row.Description);
    if (item->Row.Readable())
        parts.append((item->Row.IsIncome ? QStringLiteral("+") : QStringLiteral("-")) +
                     QString::fromStdString(AmountText(item->Row.Amount)));
    parts.append(StatusText(row));
    if (RowIsTwin(row))
        parts.append(UiText(sStmtDuplicate));
    // The parts are joined with commas. The date and amount appear only for readable rows; the
    // status is always there.
    return parts.join(QStringLiteral(", "));
}

QString TStatementPreview::AccessibleText() const {
    return UiText(sStmtRowsName);
}

QRect TStatementPreview::RowRect(int row) const {
    const int rowHeight = Scale(kRowHeight);
    // A row above the top gives a negative y, and a row below the visible ones lies past the
    // bottom.
    return QRect(0, Scale(kHeaderHeight) + (row - FTop) * rowHeight, width(), rowHeight);
}

int TStatementPreview::RowAt(int y) const {
    const int offset = y - Scale(kHeaderHeight);
    if (offset < 0)
        return -1;
    // At scale 1, y = 100 gives an offset of 70, and 70 / 28 = 2, which is row FTop + 2. A point
    // in the header or below the last visible row gives -1.
    const int row = FTop + offset / Scale(kRowHeight);
    return row < RowCount() && row < FTop + VisibleRowCount() ? row : -1;
}

// The tick and date columns are fixed from the left, the amount and category from the right, and
// the description takes the rest. At scale 1 and width 844: date at 34, description at 130,
// category at 564, amount at 734.
TStatementPreview::TColumns TStatementPreview::Columns() const {
    TColumns c;
    c.Tick = 0;
    c.Date = Scale(kTickWidth);
    c.Description = c.Date + Scale(kDateWidth);
    c.End = width();
    c.Amount = c.End - Scale(kAmountWidth);
    c.Category = c.Amount - Scale(kCategoryWidth);
    return c;
}

void TStatementPreview::Paint(QPainter& canvas) {
    // Shapes go onto the layer, which is blitted before any text. That keeps the text drawn on top
    // of the highlight and the tick boxes.
    TLayer layer = NewControlLayer(ParentBackgroundColor());
    const QColor surface = Palette(prSurface);
    FillRoundRect(layer, 0, 0, width(), height(), Scale(8), surface);
    StrokeRoundRect(layer, 0, 0, width(), height(), Scale(8), Palette(prBorder), 1);
    const int header = Scale(kHeaderHeight);
    const int rowHeight = Scale(kRowHeight);
    layer.fillRect(QRect(1, header - 1, width() - 2, 1), Palette(prBorder));
    const TColumns col = Columns();
    const int last = std::min(RowCount(), FTop + VisibleRowCount());
    for (int r = FTop; r < last; ++r) {
        const TImportRow& item = (*FRows)[size_t(r)];
        const int y = header + (r - FTop) * rowHeight;
        if (r == FSelected)
            layer.fillRect(QRect(1, y, width() - 2, rowHeight),
                           Palette(hasFocus() ? prAccentSoft : prSurfaceAlt));
        if (item.Row.Readable() && item.Duplicate) {
            const float box = float(Scale(kTickBox));
            // Centers the 14-unit box in the 34-unit tick column: (34 - 14) / 2 = 10.
            const float x = float(col.Tick + (Scale(kTickWidth) - Scale(kTickBox)) / 2);
            const float top = float(y + (rowHeight - Scale(kTickBox)) / 2);
            if (item.Include) {
                // An included twin shows a filled box with a check; a twin left out shows only an
                // outline.
                FillRoundRect(layer, x, top, x + box, top + box, Scale(3), Palette(prAccent));
                DrawIcon(layer, ikCheck, x + 1, top + 1, box - 2, Palette(prOnAccent));
            } else {
                StrokeRoundRect(layer, x, top, x + box, top + box, Scale(3), Palette(prTextMuted),
                                1.5f);
            }
        }
    }
    BlitLayer(canvas, layer);

    const int pad = Scale(kPad);
    const auto cell = [&](int left, int right, int y, int h) {
        return QRect(left + pad, y, right - left - 2 * pad, h);
    };
    const TTextStyle headStyle = TTextStyle(kTextSizePt, prTextMuted).Bold();
    DrawText(canvas, cell(col.Date, col.Description, 0, header), UiText(sStmtDateColumn),
             headStyle);
    DrawText(canvas, cell(col.Description, col.Category, 0, header), UiText(sStmtDescriptionColumn),
             headStyle);
    DrawText(canvas, cell(col.Category, col.Amount, 0, header), UiText(sStmtCategory), headStyle);
    DrawText(canvas, cell(col.Amount, col.End, 0, header), UiText(sStmtAmountColumn), headStyle,
             Qt::AlignRight | Qt::AlignVCenter);
    for (int r = FTop; r < last; ++r) {
        const TImportRow& item = (*FRows)[size_t(r)];
        const int y = header + (r - FTop) * rowHeight;
        const bool readable = item.Row.Readable();
        // Unreadable and excluded rows are drawn faint.
        const bool skipped = !readable || !item.Include;
        const TPaletteRole role = skipped ? prTextFaint : prText;
        TTextStyle style(kTextSizePt, role);
        if (readable)
            DrawText(canvas, cell(col.Date, col.Description, y, rowHeight),
                     QString::fromStdString(ShortDateText(item.Row.Date)), style);
        DrawText(canvas, cell(col.Description, col.Category, y, rowHeight), item.Row.Description,
                 style.OwnDirection());
        QString status = StatusText(r);
        if (readable && item.Duplicate)
            status = UiText(sStmtDuplicate) + QStringLiteral(" · ") + status;
        DrawText(
            canvas, cell(col.Category, col.Amount, y, rowHeight), status,
            TTextStyle(kTextSizePt, readable ? (skipped ? prTextFaint : prTextMuted) : prDanger));
        if (readable) {
            // The sign comes from IsIncome and is prefixed to AmountText of the amount.
            const QString amount = (item.Row.IsIncome ? QStringLiteral("+") : QStringLiteral("-")) +
                                   QString::fromStdString(AmountText(item.Row.Amount));
            DrawText(canvas, cell(col.Amount, col.End, y, rowHeight), amount,
                     TTextStyle(kTextSizePt,
                                skipped ? prTextFaint : (item.Row.IsIncome ? prSuccess : prText))
                         .LeftToRightRun(),
                     Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void TStatementPreview::keyPressEvent(QKeyEvent* event) {
    // PageUp and PageDown move by the number of visible rows, and SelectRow clamps the result.
    const int page = VisibleRowCount();
    switch (event->key()) {
    case Qt::Key_Up:
        SelectRow(FSelected - 1);
        break;
    case Qt::Key_Down:
        SelectRow(FSelected + 1);
        break;
    case Qt::Key_PageUp:
        SelectRow(FSelected - page);
        break;
    case Qt::Key_PageDown:
        SelectRow(FSelected + page);
        break;
    case Qt::Key_Home:
        SelectRow(0);
        break;
    case Qt::Key_End:
        SelectRow(RowCount() - 1);
        break;
    case Qt::Key_Space:
        ToggleInclude(FSelected);
        break;
    case Qt::Key_C:
        ChangeCategory();
        break;
    default:
        // Unhandled keys go to the base class and are not accepted here.
        TThemedControl::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TStatementPreview::focusInEvent(QFocusEvent* event) {
    TThemedControl::focusInEvent(event);
    NotifyAccessibleRowFocusAfterFocusIn(this, [this] { return FSelected; });
}

void TStatementPreview::mousePressEvent(QMouseEvent* event) {
    // Focus is taken first, so the selection is painted with the focused colour.
    setFocus(Qt::MouseFocusReason);
    const int row = RowAt(int(event->position().y()));
    if (row < 0)
        return;
    SelectRow(row);
    // A click in the tick column also toggles the row. MirrorX maps the click so the tick column
    // is hit on its mirrored side as well.
    if (MirrorX(int(event->position().x())) < Columns().Date)
        ToggleInclude(row);
}

void TStatementPreview::wheelEvent(QWheelEvent* event) {
    // One notch up (+120) moves the top 3 rows up. Smaller deltas are divided down: 40 gives 1
    // row, and 30 gives none.
    ScrollTo(FTop - event->angleDelta().y() * kWheelRows / kWheelNotch);
    event->accept();
}

void TStatementPreview::resizeEvent(QResizeEvent* event) {
    TThemedControl::resizeEvent(event);
    // The visible row count changes with the height, so the top is clamped again.
    ScrollTo(FTop);
}
