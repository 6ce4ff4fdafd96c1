// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TApplication: the application object with the last-resort handler at the
// event loop's boundary. Every command catches the failures it expects and
// shows them in its own box; whatever still escapes an event handler (an
// unforeseen error, memory running out in a paint) ends here instead of
// ending the process. It is shown in an error box once the event is over,
// and the program goes on: nothing was saved by the event that failed, and
// everything saved before stays as it was.

#include <QApplication>
#include <QString>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the failure of an event in an error box once the event loop is back
// in control; an empty text says only that the action was not finished.
// Failures that arrive while such a box is pending or open add no box of
// their own (a paint that fails would fail again at once): the one box
// already tells the user.
void ReportEventFailure(const QString& text);
