// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the main view's tests: a fixed "now" and readable dates.

#include "lang/Calendar.h"
#include "lang/Language.h"
#include "tests/SettingScope.h"

#include <QMetaType>
#include <QString>
#include <QtTest>
#include <string>

Q_DECLARE_METATYPE(TDate)

// The moment the tests' clock answers; set it before the code under test runs.
inline TDateTime gTestNow{{2025, 3, 15}, 10, 0, 0};
inline TDateTime TestNow() {
    return gTestNow;
}

// Lets QCOMPARE print a date that differs.
inline char* toString(const TDate& date) {
    return qstrdup(QStringLiteral("%1-%2-%3")
                       .arg(date.Year)
                       .arg(date.Month)
                       .arg(date.Day)
                       .toUtf8()
                       .constData());
}

// Held by each test class: its tests read the clock above and start in
// English; init() puts the moment back to 10:00 on 15 March 2025.
struct TAppTestScope {
    TClockScope Clock{TestNow};
    TLanguageScope Language{lgEnglish};
};
inline void StartAppTest() {
    gTestNow = {{2025, 3, 15}, 10, 0, 0};
}

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
