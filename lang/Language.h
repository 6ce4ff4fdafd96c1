// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three UI languages and the table of UI texts. Every text the user reads
// is named by a TStr identifier and looked up in the current language.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

enum TLanguage : int { lgEnglish, lgAlbanian, lgArabic };
inline constexpr int kLanguageCount = 3;

// Indexed by TLanguage. Each display name is written in its own language.
inline constexpr const char* LanguageCodes[kLanguageCount] = {"en", "sq", "ar"};
inline constexpr const char* LanguageNames[kLanguageCount] = {"English", "Shqip", "العربية"};

// The UI texts; the ordinal indexes the string table, so the order is fixed.
enum TStr : int {
    sAppName, // 0
    sCancel,
    sSave,
    sDelete,
    sClose,
    sOK,
    sCannotBeEmpty,
    sSaveFailed,
    sWelcomeBack,
    sSignInHint,
    sCreateAdmin, // 10
    sCreateAdminHint,
    sUsername,
    sPassword,
    sConfirmPassword,
    sSignIn,
    sCreateAccount,
    sPleaseWait,
    sErrEnterUser,
    sErrEnterPassword,
    sErrPwShort, // 20
    sErrPwMismatch,
    sErrLogin,
    sErrWait,
    sLanguage,
    sStrength0,
    sStrength1,
    sStrength2,
    sStrength3,
    sStrength4,
    sAllExpenses, // 30
    sCategories,
    sUncategorized,
    sNewCategory,
    sLightMode,
    sDarkMode,
    sSettings,
    sLogOut,
    sSignedInAs,
    sMenuEdit,
    sMenuDelete, // 40
    sMonth,
    sYear,
    sAllTime,
    sPrevious,
    sNext,
    sSearchHint,
    sAddExpense,
    sExportCsv,
    sTotalSpent,
    sToday, // 50
    sYesterday,
    sDailyAverage,
    sTopCategory,
    sOneExpense,
    sNExpenses,
    sOverNDays,
    sShareOfTotal,
    sNothingYet,
    sEmptyTitle,
    sEmptyHint, // 60
    sNoMatches,
    sNoMatchesHint,
    sEditHint,
    sDeleteHint,
    sNewExpense,
    sEditExpense,
    sAmount,
    sDate,
    sCategory,
    sDescription, // 70
    sDescriptionHint,
    sErrAmount,
    sErrDate,
    sErrCategory,
    sDeleteExpenseQ,
    sDeleteExpenseMsg,
    sExpenseAdded,
    sChangesSaved,
    sExpenseDeleted,
    sEditCategory, // 80
    sName,
    sCategoryNameHint,
    sIcon,
    sColor,
    sErrNameTaken,
    sDeleteCategoryQ,
    sDeleteCategoryMsg,
    sCategorySaved,
    sCategoryDeleted,
    sCatFood, // 90
    sCatTransport,
    sCatShopping,
    sCatBills,
    sCatHealth,
    sCatFun,
    sCatOther,
    sCurrency,
    sCurrencyHint,
    sDarkTheme,
    sAccount, // 100
    sChangeLogin,
    sSettingsSaved,
    sCurrentPassword,
    sNewPassword,
    sNewPasswordHint,
    sConfirmNewPassword,
    sErrCurrentPw,
    sLoginChanged,
    sExportedN,
    sExportFailed, // 110
    sTabExpenses,
    sTabIncomes,
    sAllIncomes,
    sAddIncome,
    sNewIncome,
    sEditIncome,
    sIncomeAdded,
    sIncomeDeleted,
    sDeleteIncomeQ,
    sTotalIncome, // 120
    sBalance,
    sBalanceSub,
    sTopSource,
    sOneIncome,
    sNIncomes,
    sEmptyIncomeTitle,
    sEmptyIncomeHint,
    sIncomeDescHint,
    sType,
    sTypeExpense, // 130
    sTypeIncome,
    sCatSalary,
    sCatBusiness,
    sCatGifts,
    sCatOtherIncome,
    sData,
    sDataHint,
    sExportData,
    sImportData,
    sExportDone, // 140
    sExportDoneMsg,
    sImportSummary,
    sHowToImport,
    sMerge,
    sMergeHint,
    sReplaceAll,
    sReplaceHint,
    sImport,
    sReplaceConfirmQ,
    sReplaceConfirmMsg, // 150
    sImportDone,
    sImportDoneMsg,
    sImportFailed,
    sMadeBy,
    sVisitWebsite,
    sImportBadFile,
    // The texts added after the first table of 157; the first table stays
    // as it is, new texts only ever come after it.
    sAlreadyOpen, // 157
    sOutOfMemory,
    sUnexpectedError,
    sActionNotFinished,
    // The colour cells of the category dialog, as screen readers name them:
    // the automatic cell, then the swatches in their order.
    sColorAutomatic,
    sColorIndigo,
    sColorViolet,
    sColorPink,
    sColorRed,
    sColorOrange,
    sColorAmber,
    sColorGreen,
    sColorTeal,
    sColorSky,
    sColorBlue,
    sColorGrey,
    sHighContrast,
    sHighContrastHint,
    sDescriptionKept,
    sSearchIncomesHint,
    sMonthsShort,
    sOtherCategories,
    sInsightsThisMonth,
    sInsightsThisYear,
    sInsightsInPeriod,
    sInsightsOverAllTime,
    sInsightsSameDaysOf,
    sInsightsMoreThan,
    sInsightsLessThan,
    sInsightsSameAs,
    sInsightsNothingIn,
    sInsightsAgainst,
    sPercent,
    sInsightsNew,
    sInsights,
    sSaveAsPng,
    sChartSaved,
    sByCategory,
    sOverTime,
    sInsightsSliceName,
    sInsightsBarName,
    sInsightsIncomeBar,
    sChangeUp,
    sChangeDown,
    sIncomeShort,
    sSpentShort,
    sRepeat,
    sRepeatNever,
    sRepeatWeekly,
    sRepeatMonthly,
    sRepeatYearly,
    sEveryNWeeks,
    sEveryNMonths,
    sEveryNYears,
    sOneRecurringAdded,
    sNRecurringAdded,
    sRecurring,
    sRecurringEmpty,
    sNextDueOn,
    sRecurringEnded,
    sRecurringPaused,
    sPause,
    sResume,
    sEditRecurring,
    sDeleteRecurringQ,
    sDeleteRecurringMsg,
    sRecurringDeleted,
    sManyMissedQ,
    sManyMissedMsg,
    sAddAll,
    sSkipMissed,
    sEvery,
    sWeeks,
    sMonths,
    sYears,
    sStarts,
    sErrInterval,
    sMonthlyBudget,
    sTotalMonthlyBudget,
    sNoBudget,
    sBudgetSpentOf,
    sBudgetLeft,
    sBudgetOver,
    sImportStatement,
    sStatementFiles,
    sStatementFailed,
    sStmtFoundCsv,
    sStmtFoundQif,
    sStmtFoundOfx,
    sStmtAmbiguousDates,
    sStmtSplitsNote,
    sStmtDateColumn,
    sStmtAmountColumn,
    sStmtDebitColumn,
    sStmtCreditColumn,
    sStmtSignColumn,
    sStmtDescriptionColumn,
    sStmtAlsoColumn,
    sStmtNone,
    sStmtModeSigned,
    sStmtModeSign,
    sStmtModeDebitCredit,
    sStmtCounts,
    sStmtDuplicate,
    sStmtCategory,
    sStmtRememberRule,
    sStmtRules,
    sStmtRulesTitle,
    sStmtRulesEmpty,
    sStmtRuleRow,
    sStmtImportDone,
    sStmtImportDoneMsg,
    sStmtNothing,
    sRowShort,
    sRowBadDate,
    sRowBadAmount,
    sRowNoAmount,
    sRowBothAmounts,
    sRowZeroAmount,
    sRowUnknownSign,
    sStmtRowsName,
    sStmtRowsHint,
    sStmtDeleteRule,
    sStmtChangeCategory,
    sStmtTickRow,
};
// The first table's texts, unchanged since: sAppName ... sImportBadFile.
inline constexpr int kBaseStrCount = sImportBadFile + 1;
static_assert(kBaseStrCount == 157);
inline constexpr int kStrCount = sStmtTickRow + 1;

// The selected UI language, program-wide. English until start-up sets it.
extern TLanguage CurrentLanguage;
// Sets CurrentLanguage; a value outside the enumeration selects English.
void SetCurrentLanguage(TLanguage language);
// CurrentLanguage, or English should it hold a value outside the enumeration;
// what the texts index their tables with.
TLanguage ActiveLanguage();

// The text of an identifier in the current language, or in the given one.
// An identifier or language outside its enumeration gives the empty text.
const std::string& Tr(TStr id);
const std::string& Tr(TStr id, TLanguage language);

// One argument of a formatted text: a text or an integer. It only refers to
// the text it was made from, so it must not outlive that text.
class TFmtArg {
public:
    TFmtArg(std::string_view text) : FText(text) {}
    TFmtArg(const std::string& text) : FText(text) {}
    TFmtArg(const char* text) : FText(text ? text : "") {}
    // Templated so that every integer width converts without ambiguity.
    template <typename T,
              typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                          !std::is_same_v<T, char>>>
    TFmtArg(T value) : FIsNumber(true), FNegative(value < 0) {
        // Magnitude in unsigned arithmetic so that the most negative value
        // of any width is exact.
        FMagnitude = FNegative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    }

    // The argument as it is written into the text: a text as it is, an
    // integer in plain decimal digits with "-" when negative.
    std::string ToText() const;

private:
    std::string_view FText;
    bool FIsNumber = false;
    bool FNegative = false;
    uint64_t FMagnitude = 0;
};

// Fills the placeholders of a text: %s and %d each take the next argument
// (written by its own kind, so a number for %s or a text for %d still reads
// sensibly), %% is a percent sign. A placeholder without an argument stays as
// it is written, so a missing argument is visible instead of silently
// dropped; arguments beyond the placeholders are ignored. A "%" followed by
// anything else, or at the end, is copied unchanged. Arguments are never read
// as formats themselves.
std::string FormatText(std::string_view format, std::initializer_list<TFmtArg> args);

// Tr of the identifier with its placeholders filled (see FormatText).
template <typename... TArgs> std::string TrFmt(TStr id, const TArgs&... args) {
    return FormatText(Tr(id), {TFmtArg(args)...});
}

// The language whose code equals the text, ignoring the case of ASCII
// letters; any other text gives English.
TLanguage LanguageFromCode(std::string_view code);

// True exactly when the language (by default the current one) is Arabic.
bool IsRightToLeft();
bool IsRightToLeft(TLanguage language);
