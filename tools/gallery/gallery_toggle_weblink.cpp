// SPDX-License-Identifier: GPL-3.0-or-later
// Toggle switches, strength meters and web links, in the light and the dark
// theme, left to right and right to left: one sheet per mode and ratio (see
// kSheetRatios).

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/StrengthBar.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "controls/Toggle.h"
#include "controls/WebLink.h"
#include "lang/Website.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

namespace {

constexpr int kSheetWidth = 820;
constexpr int kPad = 16;
constexpr int kTitleWidth = 110;
constexpr int kRowHeight = 34;

// Builds one sheet on a card; the caller's layout walks down in rows.
class TSheet {
public:
    TSheet() {
        // The host stays off screen and is only painted into images; the card is its child, so
        // every control added later paints inside it.
        FHost.setAttribute(Qt::WA_DontShowOnScreen);
        FHost.SetFillRole(prPage);
        FCard = new TSurface(&FHost);
        FCard->SetFillRole(prSurface);
        FCard->SetRadius(Scale(16));
        FCard->SetBorder(true);
    }

    // A row with a title; returns the x where its controls start.
    int Row(const QString& title) {
        // FY is the top of the current row within the card: the first row starts kPad down and
        // each later one a row lower, so rows sit at 16, 50, 84 and so on.
        FY += FY == 0 ? kPad : kRowHeight;
        auto* label = new TTextLabel(title, FCard);
        label->SetColorRole(prTextMuted);
        label->SetFontSize(8);
        // The title takes the column left of kTitleWidth, 94 wide and 28 high, leaving kPad
        // between it and the controls.
        label->setGeometry(kPad, FY, kTitleWidth - kPad, kRowHeight - 6);
        return kTitleWidth;
    }

    // Call after Row, since it uses that row's FY. It centres the control's own height in the
    // row's 28-pixel band (a height of 20 gives FY + 4), then sets only the width.
    template <typename T> T* Put(int x, int width) {
        auto* control = new T(FCard);
        control->move(x, FY + (kRowHeight - 6 - control->height()) / 2);
        control->resize(width, control->height());
        return control;
    }

    // Shows the sheet so one control can hold the focus.
    void Focus(QWidget* w) {
        // The host gets its final size before Focus shows it.
        Layout();
        gallery::Focus(&FHost, w);
    }

    void Save(const QString& outDir, const QString& name, qreal ratio) {
        // Layout runs again here so rows added after a Focus call still count.
        Layout();
        gallery::RenderAt(&FHost, ratio).save(QDir(outDir).filePath(name + ".png"));
    }

private:
    void Layout() {
        // The card reaches one row below the last row's top, plus bottom padding, and the host
        // adds kPad above and below it: with three rows FY is 84, the card is 134 high and the
        // host 166.
        const int h = FY + kRowHeight + kPad;
        FCard->setGeometry(kPad, kPad, kSheetWidth - 2 * kPad, h);
        FHost.resize(kSheetWidth, h + 2 * kPad);
    }

    TSurface FHost;
    TSurface* FCard;
    int FY = 0;
};

void MoveMouseTo(QWidget* w, int x) {
    // The move is at the widget's vertical middle with no button held, and is delivered at once.
    const QPointF at(x, w->height() / 2);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void HoverLink(TWebLink* link) {
    const auto bounds = link->LinkBounds();
    const int x = (bounds.Left + bounds.Right) / 2;
    // LinkBounds is mirrored in right to left: with a width of 420, a midpoint of 100 becomes 319.
    MoveMouseTo(link, UiRightToLeft() ? link->width() - 1 - x : x);
}

void Sheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    // Declared before the sheet, so the sheet's widgets are destroyed while this mode is still set
    // and the previous settings come back only afterwards.
    const gallery::TModeScope scope(mode);
    TSheet sheet;
    constexpr int kToggleWidth = 160;

    int x = sheet.Row("Toggle");
    const char* captions[] = {"Off", "On", "Focused", "Disabled"};
    TToggleSwitch* focused = nullptr;
    // The toggles sit 160 apart and are 150 wide. Only "On" and "Focused" are checked, only
    // "Disabled" is disabled, and the third is kept so it can take the focus.
    for (int i = 0; i < 4; ++i) {
        auto* toggle = sheet.Put<TToggleSwitch>(x + i * kToggleWidth, kToggleWidth - 10);
        toggle->SetCaption(captions[i]);
        toggle->SetChecked(i == 1 || i == 2);
        toggle->setEnabled(i != 3);
        if (i == 2)
            focused = toggle;
    }
    x = sheet.Row("Long caption");
    sheet.Put<TToggleSwitch>(x, 220)->SetCaption("Use income defaults for new categories");

    // Each level gets a 320-wide bar. Levels from 0 up also get a 200-wide bar 360 further along.
    for (int level = -1; level <= 4; ++level) {
        x = sheet.Row(QString("Strength %1").arg(level));
        sheet.Put<TStrengthBar>(x, 320)->SetLevel(level);
        if (level >= 0)
            sheet.Put<TStrengthBar>(x + 360, 200)->SetLevel(level);
    }

    const QString host = kWebsiteHost, address = kWebsiteAddress;
    struct TLinkCase {
        const char* Title;
        QString Prefix;
        Qt::Alignment Alignment;
        bool Hot;
    };
    const TLinkCase links[] = {
        {"Link, centre", "Made by Zelvane", Qt::AlignHCenter, false},
        {"Link, hot", "Made by Zelvane", Qt::AlignHCenter, true},
        {"No prefix, start", "", Qt::AlignLeft, false},
        {"Prefix, end, hot", "Made by Zelvane", Qt::AlignRight, true},
        {"Arabic prefix", QString::fromUtf8("من تطوير Zelvane"), Qt::AlignLeft, false},
    };
    for (const TLinkCase& c : links) {
        x = sheet.Row(c.Title);
        auto* link = sheet.Put<TWebLink>(x, 420);
        link->SetTexts(c.Prefix, host, address);
        link->SetAlignment(c.Alignment);
        if (c.Hot)
            HoverLink(link);
        // The auto-sized twin shows AutoWidth's padding against a tinted cell.
        auto* fitted = sheet.Put<TWebLink>(x + 440, 10);
        // The twin keeps a prefix only when its case has one, and it is the short "By". The width
        // of 10 is only a start before AutoWidth.
        fitted->SetTexts(c.Prefix.isEmpty() ? QString() : "By", host, address);
        fitted->AutoWidth(Scale(8));
    }

    // This comes after every control is placed, because Focus lays out and shows the host.
    sheet.Focus(focused);
    sheet.Save(outDir, gallery::SheetName("toggle-weblink", mode, ratio), ratio);
}

void TogglesAndLinksPage(const QString& outDir) {
    // One sheet for each mode and each ratio.
    for (const gallery::TMode& mode : gallery::kModes)
        for (const qreal ratio : gallery::kSheetRatios)
            Sheet(outDir, mode, ratio);
}

} // namespace

QUORVEL_GALLERY("toggle-weblink", TogglesAndLinksPage);
