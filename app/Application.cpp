// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "dialogs/FailureText.h"
#include "dialogs/ThemedDialog.h"
#include "theme/UiLanguage.h"

#include <QMetaObject>
#include <QWidget>

#include <exception>

namespace {

// One box at a time: true from the report until its box has closed.
bool gReportPending = false;

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportEventFailure(FailureText(error));
    } catch (...) {
        ReportEventFailure(QString());
    }
    return false;
}

void ReportEventFailure(const QString& text) {
    if (gReportPending)
        return;
    gReportPending = true;
    // Not from inside the event that failed: it may have been a paint, or
    // have left a widget half-way through a change.
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            const QString shown = text.isEmpty() ? UiText(sActionNotFinished) : text;
            ThemedMessage(QApplication::activeWindow(), UiText(sUnexpectedError), shown, true);
            gReportPending = false;
        },
        Qt::QueuedConnection);
}
