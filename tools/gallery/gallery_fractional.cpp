// SPDX-License-Identifier: GPL-3.0-or-later
// The controls at the fractional screen scales 125 % and 150 %, right to
// left beside left to right, in the light and the dark theme. Widths are
// chosen so most controls end inside a device pixel, where a right-to-left
// control must still be the exact mirror of its left-to-right self and no
// glyph may be cut.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/StatCard.h"
#include "controls/StrengthBar.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "controls/Toggle.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QDir>
#include <QPainter>

namespace {

constexpr qreal kFractionalRatios[] = {1.25, 1.5};
constexpr int kPad = 13;
constexpr int kSheetWidth = 521;
constexpr int kSheetHeight = 455;
// Between the two directions on one image; the second starts on a whole
// device pixel at both ratios (544 x 1.25 = 680, 544 x 1.5 = 816).
constexpr int kGap = 23;

QString T(bool arabic, const char* english, const char* arabicText) {
    return QString::fromUtf8(arabic ? arabicText : english);
}

// Right to left, the screens place their controls from the right: each
// child moves to the mirrored place inside its parent, and so on inside the
// surfaces that hold others (controls place their own parts).
void MirrorPlaces(QWidget* parent) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->move(parent->width() - child->x() - child->width(), child->y());
        if (qobject_cast<TSurface*>(child))
            MirrorPlaces(child);
    }
}

// One sheet of controls in the current direction; the focused button holds
// the keyboard focus, so the sheet is shown (never on screen).
QImage Sheet(qreal ratio) {
    const bool arabic = UiRightToLeft();
    TSurface page;
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.SetFillRole(prPage);
    page.resize(kSheetWidth, kSheetHeight);

    auto* card = new TSurface(&page);
    card->SetFillRole(prSurface);
    card->SetRadius(Scale(16));
    card->SetBorder(true);
    card->setGeometry(kPad, kPad, kSheetWidth - 2 * kPad, 275);

    int x = kPad;
    const auto button = [&](const QString& caption, TButtonKind kind, TIconKind icon, int width) {
        auto* b = new TModernButton(caption, kind, card);
        b->SetIcon(icon);
        b->setGeometry(x, kPad, width, Scale(38));
        x += width + 9;
        return b;
    };
    button(T(arabic, "Add entry", "إضافة"), bkPrimary, ikPlus, 123);
    button(T(arabic, "Cancel", "إلغاء"), bkSecondary, ikNone, 101);
    auto* chip = button(T(arabic, "Month", "شهر"), bkChip, ikNone, 87);
    chip->SetChecked(true);
    auto* focused = button(T(arabic, "Save", "حفظ"), bkPrimary, ikCheck, 117);

    auto* on = new TToggleSwitch(T(arabic, "Dark theme", "المظهر الداكن"), card);
    on->setGeometry(kPad, 66, 171, on->height());
    on->SetChecked(true);
    auto* off = new TToggleSwitch(T(arabic, "Income defaults", "افتراضات الدخل"), card);
    off->setGeometry(197, 66, 173, off->height());

    auto* frame = new TInputFrame(card, ikSearch, false, false);
    frame->setGeometry(kPad, 104, 301, Scale(42));
    frame->SetText(T(arabic, "Groceries, July", "بقالة، يوليو"));
    auto* meter = new TStrengthBar(card);
    meter->setGeometry(kPad, 156, 301, meter->height());
    meter->SetLevel(2);

    auto* label = new TTextLabel(
        T(arabic, "Wrapped text: every line starts at the same edge of its box, quietly.",
          "نص ملتف: كل سطر يبدأ عند الحافة نفسها من صندوقه، بهدوء وانتظام."),
        card);
    label->SetWordWrap(true);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(kPad, 186, 301, 72);

    auto* stat = new TStatCard(&page);
    stat->setGeometry(kPad, 301, 243, stat->height());
    stat->SetData(ikWallet, QColor(), T(arabic, "Top category", "الفئة الأعلى"),
                  T(arabic, "Shopping: 1,234.50", "تسوق: ١٬٢٣٤٫٥٠"),
                  T(arabic, "gjpqy 42 % of spending", "٤٢٪ من الإنفاق"));

    auto* nav = new TNavList(&page);
    nav->setGeometry(269, 301, 239, 140);
    nav->AddHeader(T(arabic, "Categories", "الفئات"));
    nav->AddItem(T(arabic, "Food", "طعام"), "cat:1", ikFood, "42", true, QColor("#F97316"));
    nav->AddItem(T(arabic, "Transport", "مواصلات"), "cat:2", ikCar, "17", true, QColor("#0EA5E9"));
    nav->SelectKey("cat:1");

    if (arabic)
        MirrorPlaces(&page);
    gallery::Focus(&page, focused);
    return gallery::RenderAt(&page, ratio);
}

void FractionalPage(const QString& outDir) {
    for (const qreal ratio : kFractionalRatios) {
        for (const bool dark : {false, true}) {
            QImage ltr, rtl;
            {
                const gallery::TModeScope scope(gallery::kModes[dark ? 1 : 0]);
                ltr = Sheet(ratio);
            }
            {
                const gallery::TModeScope scope(gallery::kModes[dark ? 3 : 2]);
                rtl = Sheet(ratio);
            }
            // Side by side, so the mirror images can be compared at a glance.
            QImage both(QSize(2 * kSheetWidth + kGap, kSheetHeight) * ratio,
                        QImage::Format_ARGB32_Premultiplied);
            both.setDevicePixelRatio(ratio);
            both.fill(QColor(0x80, 0x80, 0x88));
            QPainter painter(&both);
            painter.drawImage(QPoint(0, 0), ltr);
            painter.drawImage(QPoint(kSheetWidth + kGap, 0), rtl);
            painter.end();
            both.save(QDir(outDir).filePath(
                QString("fractional-%1x-%2.png").arg(ratio).arg(dark ? "dark" : "light")));
        }
    }
}

} // namespace

QUORVEL_GALLERY("fractional", FractionalPage);
