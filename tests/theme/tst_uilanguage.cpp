// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/LookScope.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

class TestUiLanguage : public QObject {
    Q_OBJECT

private slots:
    void directionFollowsLanguage_data();
    void directionFollowsLanguage();
};

void TestUiLanguage::directionFollowsLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << int(lgEnglish) << false;
    QTest::newRow("Albanian") << int(lgAlbanian) << false;
    QTest::newRow("Arabic") << int(lgArabic) << true;
}

void TestUiLanguage::directionFollowsLanguage() {
    // The program's controls and Qt's stock widgets take one direction: a
    // widget that exists already turns round with the language, and a box
    // made afterwards starts out that way.
    QFETCH(int, language);
    QFETCH(bool, rightToLeft);
    const Qt::LayoutDirection expected = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    // Starts in the other direction; the guard puts the language back.
    const TUiLanguageScope start(rightToLeft ? lgEnglish : lgArabic);
    QLineEdit existing;
    ApplyUiLanguage(TLanguage(language));
    QCOMPARE(CurrentLanguage, TLanguage(language));
    QCOMPARE(UiRightToLeft(), rightToLeft);
    QCOMPARE(QGuiApplication::layoutDirection(), expected);
    QCOMPARE(existing.layoutDirection(), expected);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Text"));
    QCOMPARE(box.layoutDirection(), expected);
}

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
