/*
 * Tests the string table and the text helpers built on it. Tr is read both with an explicit
 * language and through CurrentLanguage, which TLanguageScope and SetCurrentLanguage set. The
 * checks cover pinned identifier numbers and a digest over the first table, which freeze the base
 * texts. They also cover that every text exists in every language, the fallbacks for ids and
 * languages out of range, how FormatText substitutes placeholders, and language codes, names and
 * direction. initTestCase must see the default before any test changes the language.
 */
#include "lang/Language.h"
#include "lang/Website.h"
#include "support_lang.h"
#include "tests/SettingScope.h"

#include <QCryptographicHash>
#include <QTest>

#include <climits>
#include <cstdint>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Runs before any test changes the language: the program-wide default.
    void initTestCase() { QCOMPARE(CurrentLanguage, lgEnglish); }

    // The identifiers are pinned to fixed numbers. sAlreadyOpen equals kBaseStrCount, so the first
    // text added after the base table takes number 157.
    void identifiersKeepTheirOrdinals() {
        QCOMPARE(int(sAppName), 0);
        QCOMPARE(int(sCancel), 1);
        QCOMPARE(int(sShareOfTotal), 57);
        QCOMPARE(int(sCatOtherIncome), 135);
        QCOMPARE(int(sVisitWebsite), 155);
        QCOMPARE(int(sImportBadFile), 156);
        QCOMPARE(kBaseStrCount, 157);
        QCOMPARE(int(sAlreadyOpen), 157);
    }

    // The first table's 157 texts in all three languages never change: new
    // texts come after them. Any edit of one changes this digest.
    void firstTableIsUnchanged() {
        // Texts go in id by id, with all languages for each id, in that fixed order.
        QCryptographicHash digest(QCryptographicHash::Sha256);
        for (int id = 0; id < kBaseStrCount; ++id)
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string& text = Tr(TStr(id), TLanguage(language));
                // Hashing size + 1 bytes includes the terminating NUL, so the boundaries between
                // texts count. Moving a character from one text into the next changes the digest.
                digest.addData(QByteArrayView(text.data(), qsizetype(text.size() + 1)));
            }
        // Compared as hex, so a failure prints both digests readably.
        QCOMPARE(digest.result().toHex(),
                 QByteArray("82b6afa7057ea80e1a4004fc8d04e2aa697a308fb656ab3b3ec17844faaee119"));
    }

    // Rows pin texts with diacritics, a shadda, quotation marks and printf-style placeholders, so
    // a change in encoding or escaping in the table shows up here.
    void tableTexts_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cancel English") << int(sCancel) << lgEnglish << "Cancel";
        QTest::newRow("cancel Albanian") << int(sCancel) << lgAlbanian << "Anulo";
        QTest::newRow("cancel Arabic") << int(sCancel) << lgArabic << "إلغاء";
        QTest::newRow("first identifier") << int(sAppName) << lgArabic << "Quorvel";
        QTest::newRow("Albanian e-diaeresis")
            << int(sCannotBeEmpty) << lgAlbanian << "Kjo nuk mund të jetë bosh.";
        QTest::newRow("Albanian c-cedilla")
            << int(sLightMode) << lgAlbanian << "Modaliteti i çelët";
        QTest::newRow("Arabic shadda")
            << int(sSignInHint) << lgArabic << "سجّل الدخول لإدارة مصاريفك.";
        QTest::newRow("quotation marks kept")
            << int(sEmptyHint) << lgEnglish << "Click \"Add expense\" to record what you spent.";
        QTest::newRow("Arabic placeholders")
            << int(sDeleteCategoryMsg) << lgArabic
            << "سيتم حذف \"%s\". تبقى عناصرها (%d) وتظهر ضمن \"بدون فئة\".";
        QTest::newRow("currency symbols") << int(sCurrencyHint) << lgArabic << "مثلاً: €، $، Lek";
        QTest::newRow("last identifier")
            << int(sImportBadFile) << lgAlbanian << "Ky skedar nuk përmban të dhëna të Quorvel.";
        QTest::newRow("website English")
            << int(sVisitWebsite) << lgEnglish << "Open zelvane.example in your browser";
        QTest::newRow("website Albanian")
            << int(sVisitWebsite) << lgAlbanian << "Hapni zelvane.example në shfletues";
        QTest::newRow("website Arabic")
            << int(sVisitWebsite) << lgArabic << "افتح zelvane.example في المتصفح";
    }
    void tableTexts() {
        QFETCH(int, id);
        QFETCH(TLanguage, language);
        QFETCH(QString, expected);
        // Both forms must agree: the explicit language first, then the current language set by the
        // scope.
        QCOMPARE(Q(Tr(TStr(id), language)), expected);
        const TLanguageScope current(language);
        QCOMPARE(Q(Tr(TStr(id))), expected);
    }

    void everyTextIsPresent() {
        // Runs up to kStrCount, past the base table, so later texts are covered too. The failing
        // id is the message.
        for (int id = 0; id < kStrCount; ++id)
            for (int language = 0; language < kLanguageCount; ++language)
                QVERIFY2(!Tr(TStr(id), TLanguage(language)).empty(),
                         qPrintable(QString::number(id)));
    }

    void websiteIsOneSetting() {
        QCOMPARE(QString(kWebsiteAddress), QString("https://zelvane.example"));
        // The visible text must contain the host constant, so the address is set in one place
        // only.
        QVERIFY(Tr(sVisitWebsite).find(kWebsiteHost) != std::string::npos);
    }

    // With an explicit language, an id out of range on either side or language 3 gives empty text.
    // A stray value of 7 in CurrentLanguage makes both Tr and ActiveLanguage use English.
    // SetCurrentLanguage with -2 stores English instead.
    void outOfRangeGivesEmptyText() {
        QVERIFY(Tr(TStr(-1)).empty());
        QVERIFY(Tr(TStr(kStrCount)).empty());
        QVERIFY(Tr(sCancel, TLanguage(3)).empty());
        // A stray value in the variable falls back to English, never past the table.
        const TLanguageScope current(lgEnglish);
        CurrentLanguage = TLanguage(7);
        QCOMPARE(Q(Tr(sCancel)), QString("Cancel"));
        QCOMPARE(ActiveLanguage(), lgEnglish);
        SetCurrentLanguage(TLanguage(-2));
        QCOMPARE(CurrentLanguage, lgEnglish);
    }

    // TrFmt fills the table text's placeholders from its arguments in order and reads the current
    // language at each call. SetCurrentLanguage inside the scope switches it again before the last
    // check.
    void trFmt() {
        QCOMPARE(Q(TrFmt(sImportDoneMsg, 3, 1, 2)),
                 QString("3 entries imported, 1 already existed and were skipped, 2 categories "
                         "created."));
        QCOMPARE(Q(TrFmt(sShareOfTotal, 42)), QString("42% of the total"));
        QCOMPARE(Q(TrFmt(sDeleteExpenseMsg, std::string("Bus"), "€2.50")),
                 QString("\"Bus\" (€2.50) will be removed. This cannot be undone."));
        const TLanguageScope current(lgArabic);
        QCOMPARE(Q(TrFmt(sShareOfTotal, 42)), QString("42% من الإجمالي"));
        SetCurrentLanguage(lgAlbanian);
        QCOMPARE(Q(TrFmt(sErrPwShort, 8)),
                 QString("Fjalëkalimi duhet të ketë të paktën 8 karaktere."));
    }

    // Every row formats with the same two arguments: a text full of format characters, and 7. The
    // argument text goes in as written and is never read as a format. A placeholder without an
    // argument stays visible, and extra arguments are ignored. %% gives %, while %x, %5d and a
    // final % pass through unchanged. A placeholder takes the next argument whatever its letter,
    // so %d gets the text and %s gets 7.
    void formatText_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("user text is not a format") << "Signed in as %s"
                                                   << "Signed in as 50%s %d %n";
        QTest::newRow("missing arguments stay visible") << "%d of %d, %s"
                                                        << "50%s %d %n of 7, %s";
        QTest::newRow("extra arguments ignored") << "%s"
                                                 << "50%s %d %n";
        QTest::newRow("percent escapes") << "100%% %%d"
                                         << "100% %d";
        QTest::newRow("unknown and final percent") << "%x %5d %"
                                                   << "%x %5d %";
        QTest::newRow("number for %s, text for %d") << "%d|%s"
                                                    << "50%s %d %n|7";
    }
    void formatText() {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        const std::string fmt = format.toStdString();
        QCOMPARE(Q(FormatText(fmt, {"50%s %d %n", 7})), expected);
    }

    // The int64 extremes come out in full, with the sign for the most negative value.
    void formatIntegers_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("negative") << qint64(-12) << "-12";
        QTest::newRow("largest") << qint64(INT64_MAX) << "9223372036854775807";
        QTest::newRow("most negative") << qint64(INT64_MIN) << "-9223372036854775808";
    }
    void formatIntegers() {
        QFETCH(qint64, value);
        QFETCH(QString, expected);
        QCOMPARE(Q(FormatText("%d", {int64_t(value)})), expected);
    }
    // Unsigned 64-bit, int and short arguments all go through %d with their full range and sign.
    void formatOtherIntegerWidths() {
        QCOMPARE(Q(FormatText("%d", {uint64_t(UINT64_MAX)})), QString("18446744073709551615"));
        QCOMPARE(Q(FormatText("%d", {INT_MIN})), QString("-2147483648"));
        QCOMPARE(Q(FormatText("%d", {short(-7)})), QString("-7"));
    }

    // Only the two-letter codes match, in any case. Anything else falls back to English, including
    // en-US, a code with a leading blank and the language's own name.
    void languageFromCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<TLanguage>("expected");
        QTest::newRow("sq") << "sq" << lgAlbanian;
        QTest::newRow("SQ") << "SQ" << lgAlbanian;
        QTest::newRow("ar") << "ar" << lgArabic;
        QTest::newRow("Ar") << "Ar" << lgArabic;
        QTest::newRow("en") << "en" << lgEnglish;
        QTest::newRow("unknown de") << "de" << lgEnglish;
        QTest::newRow("empty") << "" << lgEnglish;
        QTest::newRow("en-US") << "en-US" << lgEnglish;
        QTest::newRow("padded") << " sq" << lgEnglish;
        QTest::newRow("Albanian name") << "Shqip" << lgEnglish;
    }
    void languageFromCode() {
        QFETCH(QString, code);
        QFETCH(TLanguage, expected);
        QCOMPARE(LanguageFromCode(code.toStdString()), expected);
    }

    // Each entry in LanguageCodes maps back to its own language. Each name is written in its own
    // language.
    void languageTables() {
        for (int language = 0; language < kLanguageCount; ++language)
            QCOMPARE(LanguageFromCode(LanguageCodes[language]), TLanguage(language));
        QCOMPARE(QString(LanguageNames[lgEnglish]), QString("English"));
        QCOMPARE(QString(LanguageNames[lgAlbanian]), QString("Shqip"));
        QCOMPARE(QString(LanguageNames[lgArabic]), QString("العربية"));
    }

    // Only Arabic reads right to left. The overload that takes a language ignores the current one.
    void rightToLeft() {
        QVERIFY(!IsRightToLeft());
        const TLanguageScope current(lgAlbanian);
        QVERIFY(!IsRightToLeft());
        SetCurrentLanguage(lgArabic);
        QVERIFY(IsRightToLeft());
        QVERIFY(!IsRightToLeft(lgEnglish));
    }
};

QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
