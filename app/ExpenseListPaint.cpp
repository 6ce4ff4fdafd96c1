// SPDX-License-Identifier: GPL-3.0-or-later
// The entry list's painting: the empty state, or the rows in view (shapes
// into the layer, then their texts) with the scrollbar's thumb and the focus
// ring. Everything is laid out left to right; the layer and DrawText mirror.

#include "app/ExpenseList.h"

#include "app/EmptyState.h"
#include "app/ExpenseListLayout_p.h"
#include "lang/DateText.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QPainter>
#include <QScopeGuard>

#include <algorithm>

using namespace expenselist;

namespace {

// Header rows: the separator above every day but the first, the day's
// label and its total.
constexpr int kSeparatorLeft = 16;
constexpr int kSeparatorRightInset = 20;
constexpr int kSeparatorTop = 8;
constexpr float kSeparatorFade = 0.4f;
constexpr int kHeaderTextTop = 14;
constexpr int kHeaderLabelLeft = 20;
constexpr int kHeaderLabelRightInset = 200;
constexpr int kHeaderTotalLeftInset = 220;
constexpr int kHeaderPt = 9;

// Entry rows: the highlight, the category badge and the text columns.
constexpr int kHighlightLeft = 8;
constexpr int kHighlightRightInset = 14;
constexpr int kHighlightInsetY = 2;
constexpr int kHighlightRadius = 12;
constexpr int kBadgeLeft = 18;
constexpr int kBadgeSize = 40;
constexpr int kBadgeRadius = 12;
constexpr int kBadgeIconSize = 20;
constexpr int kTextGap = 14;
constexpr int kTitleTop = 11;
constexpr int kTitleMiddleOffset = 2;
constexpr int kSubtitleBottomInset = 10;
constexpr int kTitleRightInset = 260;
constexpr int kAmountLeftInset = 170;
constexpr int kAmountRightInset = 28;
constexpr int kTitlePt = 10;
constexpr int kSubtitlePt = 9;
constexpr int kAmountPt = 11;

// How many characters of a description the title's line is given per pixel
// of its width. In the title's face a character that takes room is at least
// a pixel wide (the narrowest in use, a hair space, is a tenth of an em: 1.3
// pixels at 10 pt and 96 DPI), and shrinks with the font only below the
// design DPI, so two per pixel reach past the row's end down to half of it:
// the prefix is elided where the whole text would be. Characters of no or
// almost no width (marks, joiners, a few symbols) count like the others; a
// text of nothing else ends in the ellipsis.
constexpr int kTitleCharsPerPixel = 2;

constexpr float kEditHoverTowardsText = 0.1f;

} // namespace

void TExpenseList::Paint(QPainter& canvas) {
    if (FRows.empty()) {
        PaintEmpty(canvas);
        return;
    }
    const int h = height();
    const size_t first = FRows.FirstRowBelow(FScrollY);
    {
        TLayer layer = NewControlLayer(ParentBackgroundColor());
        for (size_t i = first; i < FRows.size() && FRows[i].Top - FScrollY < h; ++i)
            PaintRowShapes(layer, int(i), int(FRows[i].Top - FScrollY));
        PaintThumb(layer, ThumbRect(), ParentBackgroundColor());
        PaintFocusRing(layer);
        BlitLayer(canvas, layer);
    }
    for (size_t i = first; i < FRows.size() && FRows[i].Top - FScrollY < h; ++i)
        PaintRowTexts(canvas, int(i), int(FRows[i].Top - FScrollY));
}

void TExpenseList::PaintEmpty(QPainter& canvas) {
    PaintEmptyState(*this, canvas, ikWallet, FEmptyTitle, FEmptyHint,
                    [this](QPainter& layer) { PaintFocusRing(layer); });
}

void TExpenseList::PaintFocusRing(QPainter& layer) const {
    if (!hasFocus())
        return;
    // Around the selected row when it is in view (the row the keys act on),
    // else around the whole list.
    if (FSelected >= 0) {
        const TListRow row = FRows[size_t(FSelected)];
        const int64_t y = row.Top - FScrollY;
        if (y + row.Height > 0 && y < height()) {
            StrokeFocusRing(layer, S(kHighlightLeft), float(y + S(kHighlightInsetY)),
                            width() - S(kHighlightRightInset),
                            float(y + row.Height - S(kHighlightInsetY)), S(kHighlightRadius));
            return;
        }
    }
    StrokeFocusRing(layer, 0, 0, width(), height(), S(kHighlightRadius));
}

void TExpenseList::PaintRowShapes(QPainter& layer, int index, int y) const {
    const TListRow row = FRows[size_t(index)];
    const int w = width();
    const QColor bg = ParentBackgroundColor();
    if (row.Kind == rkHeader) {
        if (index > 0) {
            const int lineY = y + S(kSeparatorTop);
            FillRoundRect(layer, S(kSeparatorLeft), lineY, w - S(kSeparatorRightInset), lineY + 1,
                          0, Blend(Palette(prBorder), bg, kSeparatorFade));
        }
        return;
    }

    const bool selected = index == FSelected;
    const bool hovered = index == FHover;
    if (selected || hovered) {
        // With the focus the ring goes around the selected row, its fill
        // moving inwards to leave the ring's gap.
        const float inset = selected && hasFocus() ? FocusRingRoom() : 0.0f;
        FillRoundRect(layer, S(kHighlightLeft) + inset, y + S(kHighlightInsetY) + inset,
                      w - S(kHighlightRightInset) - inset,
                      y + row.Height - S(kHighlightInsetY) - inset,
                      std::max(S(kHighlightRadius) - inset, 0.0f),
                      Palette(selected ? prAccentSoft : prSurfaceAlt));
    }

    const TExpenseCategoryLook look = CategoryLookOf(*row.Entry);
    const float badgeTop = y + (row.Height - S(kBadgeSize)) / 2.0f;
    FillRoundRect(layer, S(kBadgeLeft), badgeTop, S(kBadgeLeft) + S(kBadgeSize),
                  badgeTop + S(kBadgeSize), S(kBadgeRadius), look.Color);
    DrawIcon(layer, look.Icon, S(kBadgeLeft) + (S(kBadgeSize) - S(kBadgeIconSize)) / 2.0f,
             y + (row.Height - S(kBadgeIconSize)) / 2.0f, S(kBadgeIconSize), QColor(Qt::white));

    if (!selected && !hovered)
        return;
    const QRect edit = EditButtonRect(index);
    if (hovered && FHoverPart == rpEdit) {
        FillRoundRect(layer, edit.left(), edit.top(), edit.left() + edit.width(),
                      edit.top() + edit.height(), S(kButtonRadius),
                      Blend(Palette(prSurfaceAlt), Palette(prText), kEditHoverTowardsText));
    }
    DrawIcon(layer, ikEdit, edit.left() + S(kButtonIconInset), edit.top() + S(kButtonIconInset),
             S(kButtonIconSize), Palette(prTextMuted));
    const QRect trash = DeleteButtonRect(index);
    if (hovered && FHoverPart == rpDelete) {
        FillRoundRect(layer, trash.left(), trash.top(), trash.left() + trash.width(),
                      trash.top() + trash.height(), S(kButtonRadius), Palette(prDangerSoft));
    }
    DrawIcon(layer, ikTrash, trash.left() + S(kButtonIconInset), trash.top() + S(kButtonIconInset),
             S(kButtonIconSize), Palette(prDanger));
}

void TExpenseList::PaintRowTexts(QPainter& canvas, int index, int y) const {
    const TListRow row = FRows[size_t(index)];
    const int w = width();
    const int bottom = y + row.Height;
    // A row's texts stay in the row whatever they hold.
    canvas.save();
    canvas.setClipRect(EdgeRect(0, y, w, bottom), Qt::IntersectClip);
    const auto restore = qScopeGuard([&canvas] { canvas.restore(); });
    if (row.Kind == rkHeader) {
        const int top = y + S(kHeaderTextTop);
        DrawText(canvas, EdgeRect(S(kHeaderLabelLeft), top, w - S(kHeaderLabelRightInset), bottom),
                 Qs(DayHeaderText(row.Day)), TTextStyle(kHeaderPt, prTextMuted).Bold());
        const bool income = DayIsIncome(index);
        DrawText(canvas,
                 EdgeRect(w - S(kHeaderTotalLeftInset), top, w - S(kAmountRightInset), bottom),
                 MoneyOf(row.DayTotal, income),
                 TTextStyle(kHeaderPt, income ? prSuccess : prTextMuted).Bold().LeftToRightRun(),
                 Qt::AlignRight | Qt::AlignVCenter);
        return;
    }

    const TExpense& entry = *row.Entry;
    const QString category = CategoryLookOf(entry).Name;
    const int left = S(kBadgeLeft) + S(kBadgeSize) + S(kTextGap);
    const int right = w - S(kTitleRightInset);
    // What the user typed reads in its own direction, whatever the window's.
    const TTextStyle titleStyle = TTextStyle(kTitlePt, prText).Bold().OwnDirection();
    if (entry.Description.empty()) {
        DrawText(canvas, EdgeRect(left, y, right, bottom), category, titleStyle);
    } else {
        const int middle = y + row.Height / 2 + S(kTitleMiddleOffset);
        const QRect title = EdgeRect(left, y + S(kTitleTop), right, middle);
        DrawText(canvas, title,
                 OneLinePrefix(entry.Description, qsizetype(title.width()) * kTitleCharsPerPixel),
                 titleStyle);
        DrawText(canvas, EdgeRect(left, middle, right, bottom - S(kSubtitleBottomInset)), category,
                 TTextStyle(kSubtitlePt, prTextMuted).OwnDirection());
    }
    DrawText(canvas, EdgeRect(w - S(kAmountLeftInset), y, w - S(kAmountRightInset), bottom),
             MoneyOf(entry.Amount, entry.IsIncome),
             TTextStyle(kAmountPt, entry.IsIncome ? prSuccess : prText).Bold().LeftToRightRun(),
             Qt::AlignRight | Qt::AlignVCenter);
}
