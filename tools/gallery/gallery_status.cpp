// SPDX-License-Identifier: GPL-3.0-or-later
// The status strip as the main window uses it: the web link at its trailing
// end, the message kept clear of it by the reserved part, with and without
// a progress bar, in the light and the dark theme, left to right and right
// to left, at ratio 2 and 1.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/Surface.h"
#include "controls/ToastBar.h"
#include "controls/WebLink.h"
#include "lang/Language.h"
#include "lang/Website.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QDir>

namespace {

constexpr int kStripWidth = 760;
constexpr int kPad = 12;
// The gap the main window leaves between the message and the link.
constexpr int kLinkGap = 8;

struct TStripCase {
    const char* English;
    const char* Arabic;
    TToastKind Kind;
    float Progress;
};

const TStripCase kCases[] = {
    {"Ready", "جاهز", tkInfo, -1.0f},
    {"Expense added: 12.50 Lek. A message long enough to run into the part kept free for "
     "the link, which it must not",
     "تمت إضافة المصروف: 12.50 Lek. رسالة طويلة بما يكفي لتصل إلى الجزء المحجوز للرابط، "
     "ولا يجوز أن تتجاوزه",
     tkSuccess, -1.0f},
    // The bar has its place at the trailing end, where the link lies too.
    {"Saving 600 of 1,000 entries", "جار الحفظ", tkInfo, 0.6f},
    {"Could not write the file data.json.tmp", "فشل الحفظ", tkError, -1.0f},
};

void Sheet(const QString& outDir, const gallery::TMode& mode, qreal ratio) {
    const gallery::TModeScope scope(mode);
    ApplyUiLanguage(mode.RightToLeft ? lgArabic : lgEnglish);
    TSurface page;
    page.SetFillRole(prPage);
    int y = kPad;
    for (const TStripCase& c : kCases) {
        auto* strip = new TToastBar(&page);
        strip->setGeometry(kPad, y, kStripWidth, strip->height());
        strip->ShowMessage(QString::fromUtf8(mode.RightToLeft ? c.Arabic : c.English), c.Kind,
                           c.Progress);
        auto* link = new TWebLink(strip);
        link->SetTexts(QString::fromStdString(Tr(sMadeBy)), kWebsiteHost, kWebsiteAddress);
        link->AutoWidth(Scale(kLinkGap));
        // The trailing end: the right in left to right, the left in right to
        // left (the strip lays itself out left to right and mirrors).
        const int x = mode.RightToLeft ? 0 : strip->width() - link->width();
        link->move(x, (strip->height() - link->height()) / 2);
        strip->SetReservedRight(link->width() + Scale(kLinkGap));
        y += strip->height() + kPad;
    }
    page.resize(kStripWidth + 2 * kPad, y);
    gallery::RenderAt(&page, ratio)
        .save(QDir(outDir).filePath(gallery::SheetName("status", mode, ratio) + ".png"));
    ApplyUiLanguage(lgEnglish);
}

void StatusPage(const QString& outDir) {
    for (const gallery::TMode& mode : gallery::kModes)
        for (const qreal ratio : gallery::kSheetRatios)
            Sheet(outDir, mode, ratio);
}

} // namespace

QUORVEL_GALLERY("status", StatusPage);
