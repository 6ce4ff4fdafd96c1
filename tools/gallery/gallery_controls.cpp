// SPDX-License-Identifier: GPL-3.0-or-later
// The control base family: buttons of every kind in every state, input
// frames, surfaces and labels, each sheet in the light and the dark theme,
// left to right and right to left. Every cell is its own small window so a
// cell can hold the keyboard focus without taking it from another.

#include "tools/gallery/Gallery.h"
#include "tools/gallery/Modes.h"

#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

namespace {

using gallery::Focus;
using gallery::Hover;
using gallery::PressLeft;
using gallery::TMode;

constexpr int kHeaderHeight = 28;
constexpr int kRowLabelWidth = 120;
constexpr int kPad = 10;

// A cell: a top-level page-coloured surface holding one control.
struct TCell {
    TSurface Host;
    explicit TCell(QSize size) {
        Host.setAttribute(Qt::WA_DontShowOnScreen);
        Host.resize(size);
    }
};

// Lays out rendered cells in a grid with column and row titles.
class TSheet {
public:
    TSheet(QStringList columns, QSize cell) : FColumns(std::move(columns)), FCell(cell) {}

    void AddRow(const QString& title, std::vector<QImage> cells) {
        FRows.push_back({title, std::move(cells)});
    }

    void Save(const QString& outDir, const QString& name, qreal ratio) const {
        const int w = kRowLabelWidth + int(FColumns.size()) * FCell.width();
        const int h = kHeaderHeight + int(FRows.size()) * FCell.height();
        QImage sheet(QSize(w, h) * ratio, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(ratio);
        sheet.fill(Palette(prPage));
        QPainter p(&sheet);
        for (int c = 0; c < FColumns.size(); ++c)
            DrawTextIn(
                p,
                QRect(kRowLabelWidth + c * FCell.width() + kPad, 0, FCell.width(), kHeaderHeight),
                FColumns[c], TTextStyle(8, prTextMuted).Bold());
        for (size_t r = 0; r < FRows.size(); ++r) {
            const int y = kHeaderHeight + int(r) * FCell.height();
            DrawTextIn(p, QRect(kPad, y, kRowLabelWidth - kPad, FCell.height()), FRows[r].Title,
                       TTextStyle(8, prTextMuted).WordWrap());
            for (size_t c = 0; c < FRows[r].Cells.size(); ++c)
                if (!FRows[r].Cells[c].isNull())
                    p.drawImage(QPoint(kRowLabelWidth + int(c) * FCell.width(), y),
                                FRows[r].Cells[c]);
        }
        p.end();
        sheet.save(QDir(outDir).filePath(name + ".png"));
    }

private:
    struct TRow {
        QString Title;
        std::vector<QImage> Cells;
    };
    QStringList FColumns;
    QSize FCell;
    std::vector<TRow> FRows;
};

// ---- buttons ---------------------------------------------------------------

enum TButtonState { bsRest, bsHover, bsPressed, bsChecked, bsDisabled, bsFocused };
const QStringList kButtonStates = {"rest", "hover", "pressed", "checked", "disabled", "focused"};

struct TButtonSample {
    const char* Title;
    TButtonKind Kind;
    TIconKind Icon;
    bool Caption;
    Qt::AlignmentFlag ContentAlign;
};

constexpr TButtonSample kButtonSamples[] = {
    {"primary", bkPrimary, ikPlus, true, Qt::AlignHCenter},
    {"secondary", bkSecondary, ikNone, true, Qt::AlignHCenter},
    {"ghost", bkGhost, ikEdit, true, Qt::AlignHCenter},
    {"danger-ghost", bkDangerGhost, ikTrash, true, Qt::AlignHCenter},
    {"danger", bkDanger, ikNone, true, Qt::AlignHCenter},
    {"chip", bkChip, ikNone, true, Qt::AlignHCenter},
    {"tab", bkTab, ikChart, true, Qt::AlignLeft},
    {"icon only, AutoWidth", bkSecondary, ikTrash, false, Qt::AlignHCenter},
    {"align end", bkGhost, ikLogout, true, Qt::AlignRight},
    {"long caption", bkSecondary, ikDownload, true, Qt::AlignHCenter},
};

QImage ButtonCell(const TButtonSample& sample, TButtonState state, bool rightToLeft, qreal ratio) {
    const QSize cellSize(150, 58);
    TCell cell(cellSize);
    auto* button = new TModernButton(&cell.Host);
    button->SetKind(sample.Kind);
    button->SetIcon(sample.Icon);
    button->SetContentAlign(sample.ContentAlign);
    button->move(kPad, kPad);
    button->resize(cellSize.width() - 2 * kPad, button->height());
    if (sample.Caption) {
        const bool isLong = QString(sample.Title) == "long caption";
        if (rightToLeft)
            button->SetCaption(isLong ? QString::fromUtf8("تصدير جميع البيانات إلى ملف")
                                      : QString::fromUtf8("إضافة"));
        else
            button->SetCaption(isLong ? "Export all data to a file" : "Add entry");
    } else {
        button->AutoWidth();
    }
    switch (state) {
    case bsHover:
        Hover(button);
        break;
    case bsPressed:
        Hover(button);
        PressLeft(button);
        break;
    case bsChecked:
        button->SetChecked(true);
        break;
    case bsDisabled:
        button->setEnabled(false);
        break;
    case bsFocused:
        Focus(&cell.Host, button);
        break;
    case bsRest:
        break;
    }
    return gallery::RenderAt(&cell.Host, ratio);
}

void ButtonSheet(const QString& outDir, const TMode& mode, qreal ratio) {
    TSheet sheet(kButtonStates, QSize(150, 58));
    for (const TButtonSample& sample : kButtonSamples) {
        std::vector<QImage> cells;
        for (int s = 0; s < kButtonStates.size(); ++s)
            cells.push_back(ButtonCell(sample, TButtonState(s), mode.RightToLeft, ratio));
        sheet.AddRow(sample.Title, std::move(cells));
    }
    sheet.Save(outDir, gallery::SheetName("buttons", mode, ratio), ratio);
}

// ---- input frames ----------------------------------------------------------

enum TFrameState { fsEmpty, fsFilled, fsFocused, fsRevealed, fsDisabled };
const QStringList kFrameStates = {"empty", "filled", "focused", "revealed", "disabled"};

struct TFrameSample {
    const char* Title;
    TIconKind Icon;
    bool Password;
    bool Multiline;
};

constexpr TFrameSample kFrameSamples[] = {
    {"one line, icon", ikSearch, false, false},
    {"password", ikLock, true, false},
    {"no icon", ikNone, false, false},
    {"multi-line", ikEdit, false, true},
};

constexpr QSize kFrameCell(280, 120);

QImage FrameCell(const TFrameSample& sample, TFrameState state, bool rightToLeft, qreal ratio) {
    if (state == fsRevealed && !sample.Password)
        return QImage();
    TCell cell(QSize(kFrameCell.width(), sample.Multiline ? kFrameCell.height() : 62));
    auto* frame = new TInputFrame(&cell.Host, sample.Icon, sample.Password, sample.Multiline);
    frame->move(kPad, kPad);
    frame->resize(kFrameCell.width() - 2 * kPad, sample.Multiline ? 100 : frame->height());
    frame->SetPlaceholder(rightToLeft ? QString::fromUtf8("اكتب هنا") : QString("Type here"));
    const QString text = sample.Password    ? QString("s3cret-Pass")
                         : rightToLeft      ? QString::fromUtf8("قهوة مع الأصدقاء")
                         : sample.Multiline ? QString("Lunch with the team after the quarterly "
                                                      "review, paid by card")
                                            : QString("Coffee with friends");
    if (state != fsEmpty)
        frame->SetText(text);
    if (state == fsRevealed)
        frame->SetRevealed(true);
    if (state == fsDisabled)
        frame->setEnabled(false);
    if (state == fsFocused)
        Focus(&cell.Host, frame->Edit() ? static_cast<QWidget*>(frame->Edit()) : frame->Memo());
    return gallery::RenderAt(&cell.Host, ratio);
}

void FrameSheet(const QString& outDir, const TMode& mode, qreal ratio) {
    TSheet sheet(kFrameStates, kFrameCell);
    for (const TFrameSample& sample : kFrameSamples) {
        std::vector<QImage> cells;
        for (int s = 0; s < kFrameStates.size(); ++s)
            cells.push_back(FrameCell(sample, TFrameState(s), mode.RightToLeft, ratio));
        sheet.AddRow(sample.Title, std::move(cells));
    }
    sheet.Save(outDir, gallery::SheetName("inputframes", mode, ratio), ratio);
}

// ---- surfaces and labels -----------------------------------------------------

void SurfaceSheet(const QString& outDir, const TMode& mode, qreal ratio) {
    TSurface page;
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.resize(640, 330);

    auto* panel = new TSurface(&page);
    panel->SetFillRole(prSidebar);
    panel->SetSideLine(true);
    panel->setGeometry(0, 0, 180, 330);
    auto* panelTitle =
        new TTextLabel(mode.RightToLeft ? QString::fromUtf8("الفئات") : "Side panel", panel);
    panelTitle->SetBold(true);
    panelTitle->setGeometry(16, 12, 150, 24);

    auto* card = new TSurface(&page);
    card->SetFillRole(prSurface);
    card->SetRadius(Scale(22));
    card->SetBorder(true);
    card->setGeometry(200, 16, 420, 180);

    auto* inner = new TSurface(card);
    inner->SetFillRole(prSurfaceAlt);
    inner->SetRadius(Scale(12));
    inner->setGeometry(20, 110, 180, 50);
    auto* innerLabel = new TTextLabel("Inner card on a card", inner);
    innerLabel->setGeometry(12, 0, 160, 50);

    const QString longText =
        mode.RightToLeft
            ? QString::fromUtf8("نص طويل جدا لا يتسع في سطر واحد داخل هذه البطاقة الصغيرة أبدا")
            : QString("A long text that does not fit on one line inside this small card");
    auto* heading =
        new TTextLabel(mode.RightToLeft ? QString::fromUtf8("بطاقة") : "Card heading", card);
    heading->SetFontSize(13);
    heading->SetBold(true);
    heading->setGeometry(20, 14, 380, 26);
    auto* elided = new TTextLabel(longText, card);
    elided->SetColorRole(prTextMuted);
    elided->setGeometry(20, 44, 200, 22);
    auto* wrapped = new TTextLabel(longText, card);
    wrapped->SetWordWrap(true);
    wrapped->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    wrapped->setGeometry(230, 44, 170, 60);
    auto* mono = new TTextLabel("1,234.50 EUR", card);
    mono->SetMono(true);
    mono->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mono->SetColorRole(prSuccess);
    mono->setGeometry(220, 120, 180, 22);

    auto* strip = new TSurface(&page);
    strip->SetFillRole(prSurface);
    strip->SetTopLine(true);
    strip->SetBottomLine(true);
    strip->setGeometry(200, 216, 420, 40);
    auto* centred = new TTextLabel("Centred, top and bottom lines", strip);
    centred->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Between the lines, which lie in the strip's first and last rows.
    centred->setGeometry(0, 1, 420, 38);

    auto* boxed = new TSurface(&page);
    boxed->SetFillRole(prPage);
    boxed->SetBorder(true);
    boxed->setGeometry(200, 272, 200, 44);
    auto* danger = new TTextLabel("Square border, danger text", boxed);
    danger->SetColorRole(prDanger);
    danger->setGeometry(10, 1, 180, 42);

    gallery::RenderAt(&page, ratio)
        .save(QDir(outDir).filePath(gallery::SheetName("surfaces", mode, ratio) + ".png"));
}

void ControlsPage(const QString& outDir) {
    for (const TMode& mode : gallery::kModes) {
        const gallery::TModeScope scope(mode);
        for (const qreal ratio : gallery::kSheetRatios) {
            ButtonSheet(outDir, mode, ratio);
            FrameSheet(outDir, mode, ratio);
            SurfaceSheet(outDir, mode, ratio);
        }
    }
}

} // namespace

QUORVEL_GALLERY("controls", ControlsPage);
