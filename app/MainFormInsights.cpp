// SPDX-License-Identifier: GPL-3.0-or-later
// Insights in the main view: the switch between the entry list and
// Insights, what a click on a slice or a bar does, and the chart's picture.
#include "app/ExpenseList.h"
#include "app/InsightsView.h"
#include "app/MainForm.h"
#include "dialogs/FileDialogs.h"
#include "lang/Calendar.h"
#include "theme/UiLanguage.h"
#include "view/CsvExport.h"

#include <QBuffer>
#include <QImage>

namespace {

// The picture is saved at twice the design size, sharp on any screen.
constexpr qreal kPictureRatio = 2.0;

} // namespace

QWidget* TMainForm::ContentView() const {
    return FView.ShowInsights ? static_cast<QWidget*>(FInsights) : static_cast<QWidget*>(FList);
}

void TMainForm::ShowContentView() {
    if (!FList || !FInsights)
        return;
    const bool hadFocus = FList->hasFocus() || FInsights->hasFocus();
    FInsights->setVisible(FView.ShowInsights);
    FList->setVisible(!FView.ShowInsights);
    if (hadFocus && !ContentView()->hasFocus())
        ContentView()->setFocus(Qt::OtherFocusReason);
}

void TMainForm::CmdToggleInsights() {
    if (!FSignedIn)
        return;
    const bool focusInContent = FList->hasFocus() || FInsights->hasFocus();
    FView.ShowInsights = !FView.ShowInsights;
    Refresh();
    if (!focusInContent)
        ContentView()->setFocus(Qt::ShortcutFocusReason);
}

void TMainForm::InsightSliceActivated(const std::string& key) {
    if (key.empty() || key == FView.CategoryFilter)
        return;
    FView.CategoryFilter = key;
    Refresh();
}

void TMainForm::InsightBarActivated(const TDate& first, TInsightStep step) {
    switch (step) {
    case isDay: {
        // The day's entries in the list: the period is that day's month already.
        FView.ShowInsights = false;
        FView.Period = pkMonth;
        FView.PeriodDate = first;
        Refresh();
        const TListRows& rows = FList->Rows();
        for (int i = 0; i < int(rows.size()); ++i) {
            if (rows[size_t(i)].Kind == rkEntry && rows[size_t(i)].Entry->Date == first) {
                FList->SelectIndex(i);
                break;
            }
        }
        FList->setFocus(Qt::OtherFocusReason);
        return;
    }
    case isMonth:
        FView.Period = pkMonth;
        break;
    case isYear:
        FView.Period = pkYear;
        break;
    }
    FView.PeriodDate = first;
    Refresh();
}

void TMainForm::CmdSaveInsightsPicture() {
    if (!FSignedIn || !FInsights)
        return;
    TFileQuestion question;
    question.Title = UiText(sSaveAsPng);
    question.Filter = QStringLiteral("PNG (*.png)");
    question.DefaultSuffix = QStringLiteral("png");
    // "quorvel-2026-06-05-insights.png", beside the CSV of the same day.
    question.ProposedName =
        QString::fromStdString(ExportBaseName(Tr(sAppName), Today()) + "-insights.png");
    const bool saved = SaveExport(question, sSaveFailed, [this] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FInsights->Picture(kPictureRatio).save(&buffer, "PNG");
        return bytes.toStdString();
    });
    if (saved)
        ShowToast(UiText(sChartSaved), tkSuccess);
}
