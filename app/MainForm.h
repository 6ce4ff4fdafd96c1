// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMainForm: the program's one window. It owns the store for the whole run,
// keeps every entry hidden behind the login screen until the administrator
// has signed in, and then shows the main view: a sidebar with the tabs and
// the category list, a content area with the period header, four statistic
// cards, the search box and the entry list, and the status strip.
//
// A language change destroys every control and builds them again (that is
// how the window mirrors for Arabic); the view state and the search text
// survive it. Every change is saved when it is made: closing writes nothing.

#include "controls/Button.h"
#include "controls/ToastBar.h"
#include "lang/Language.h"
#include "login/LoginScreen.h"
#include "store/Store.h"
#include "view/Insights.h"
#include "view/ViewCache.h"
#include "view/ViewState.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QTimer;
class TBrand;
class TExpenseList;
class TInsightsView;
class TInputFrame;
class TNavList;
class QMenu;
class TStatCard;
class TSurface;
class TTextLabel;
class TWebLink;
struct TCategoryNav;
struct TFileQuestion;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    // Loads the data file at DataPath and builds the window on the login
    // screen. A file that cannot be read or is damaged is reported in the
    // platform's error box and nothing more is built: the caller checks
    // LoadFailed and ends the process with exit code 1.
    explicit TMainForm(const std::string& dataPath, QWidget* parent = nullptr);
    ~TMainForm() override;

    bool LoadFailed() const { return FLoadFailed; }
    bool SignedIn() const { return FSignedIn; }
    const TStore& Store() const { return FStore; }
    const TViewState& View() const { return FView; }
    int FailedLogins() const { return FFailedLogins; }
    // The category of the sidebar row whose menu opened last; -1 for none.
    int32_t ContextCategoryId() const { return FContextCategoryId; }

    // Saves the whole store; a failure is shown in an error box and goes no
    // further (the change stays in memory for the next save).
    void SaveStore();
    void ShowLogin();
    void ShowMain();
    // Records the language and applies it once the event that chose it is over.
    void RequestLanguage(TLanguage language);
    // Recolours the window after the palette changed.
    void ApplyTheme();
    // The keyboard focus where the user starts: the login screen's first
    // field, or the entry list.
    void FocusFirst();
    // Recomputes the main view; Select (else the selected entry) stays selected.
    void Refresh(const TExpense* select = nullptr);

    void CmdLogOut();
    void CmdToggleTheme();

    // Entries (MainFormEntries.cpp): the entry dialog on a copy, then the
    // store, the save, the view and a toast. Edit and delete act on an entry
    // of this store and do nothing for any other.
    void CmdAddEntry();
    void CmdEditEntry(const TExpense& entry);
    void CmdDeleteEntry(const TExpense& entry);

private:
    // The catch-up without its save and toast; the number of entries made.
    int CreateDueRecurring();
    // With a repeat chosen, records the entry as the first occurrence of a
    // new template and makes the later ones already due (without saving);
    // the number made.
    int RepeatEntry(const TExpense& first, const std::optional<TRepeatRule>& repeat);
    // The toast after entries were made by the catch-up.
    void ShowRecurringToast(int made);
    // The category a new entry of the current tab starts in: the filtered
    // one, else the last one used if it is of the tab's kind, else the
    // tab's first by name, else 0.
    int32_t PreselectedCategoryId() const;
    // The store's own record at the same address; nullptr for any other.
    TExpense* OwnEntry(const TExpense& entry);
    // Moves the period and resets the category filter so a saved entry shows.
    void ShowEntryPeriodAndCategory(const TExpense& entry);

public:
    // The entries the view shows, as a CSV file the user picks (MainFormCsv.cpp).
    void CmdExportCsv();
    // Insights (MainFormInsights.cpp): the content area switches between the
    // entry list and Insights (Ctrl+I); the chart's picture goes to a PNG
    // file the user picks, written whole like the CSV.
    void CmdToggleInsights();
    void CmdSaveInsightsPicture();
    // Asks for a file (the file dialog of Question) and writes the bytes Make
    // returns there whole, never over the data file or its neighbours; a
    // failure is told in a box titled FailedTitle. True once written.
    bool SaveExport(const TFileQuestion& question, TStr failedTitle,
                    const std::function<std::string()>& make);
    // Imports a bank statement (dialogs/StatementFlow.h) and shows the
    // month of the newest imported entry.
    void CmdImportStatement();
    // Categories (MainFormCategories.cpp); edit and delete act on the
    // category whose sidebar menu opened last.
    void CmdNewCategory();
    void CmdEditCategory();
    void CmdDeleteCategory();
    // The settings dialog, then what it hands back (MainFormSettings.cpp).
    void CmdSettings();

    // Recurring entries (MainFormRecurring.cpp). The manager, whose every
    // change is saved at once.
    void CmdRecurring();
    // Makes the recurring occurrences due by today (asking first about a
    // template with more than the limit missed), saves once when any was
    // made, and says how many in a toast. The number made.
    int CatchUpRecurring();

    // A three-second message in the status strip, then the status line again.
    void ShowToast(const QString& text, TToastKind kind);
    // The permanent status text: who is signed in and what the store holds.
    void ShowStatusLine();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The load failure box; the process ends after it.
    static void ReportLoadFailure(const QString& message);

    void LoginSubmit(const QString& userName, const QString& password, TLoginMode mode);
    void CreateAdmin(const QString& userName, const QString& password);
    void SignIn(const QString& userName, const QString& password);
    void ApplyLanguage();
    void QueueFocusFirst();

    // Every control, and their removal before a rebuild.
    void BuildUI();
    void BuildSidebar();
    void BuildContent();
    void DestroyUI();

    // The docking of each panel, mirrored for right to left.
    void LayOutRoot();
    void LayOutSidebar();
    void LayOutContent();
    void LayOutHeader();
    void LayoutCards();
    void LayOutToolbar();

    void RebuildCategoryNav(const TCategoryNav& nav);
    void TabClicked(bool showIncome);
    void PeriodClicked(TPeriodKind period);
    void StepClicked(int step);
    void CategoryChanged();
    // A slice of Insights sets the category filter; a bar moves the period
    // to its month or year (a day's bar shows that day in the list).
    void InsightSliceActivated(const std::string& key);
    void InsightBarActivated(const TDate& first, TInsightStep step);
    // The list or Insights, whichever the view state shows.
    QWidget* ContentView() const;
    void ShowContentView();
    // A category row asked for its menu (right-click or its more-button).
    void CategoryMenuRequested(const QString& key, const QPoint& screenPoint);
    void TimerTick();
    // Ctrl+F and Ctrl+N; true when the key was taken.
    bool ShortcutKey(QKeyEvent* key);
    // Enter, Down and Escape in the search box; true when taken.
    bool SearchKey(QKeyEvent* key);
    QString ThemeCaption() const;

    TStore FStore;
    TViewCache FCache;
    bool FLoadFailed = false;
    bool FSignedIn = false;
    TViewState FView; // the tab, period, period date, category filter, list or Insights
    int32_t FLastCategoryId = 0;
    int32_t FFailedLogins = 0;
    uint64_t FLockUntil = 0; // tick milliseconds
    uint64_t FToastUntil = 0;
    TLanguage FPendingLanguage = lgEnglish;
    int32_t FContextCategoryId = -1;
    // The day the recurring entries were last caught up to.
    TDate FCatchUpDay;
    QTimer* FTimer = nullptr;

    // The controls, cleared by Qt as they go: destroying the panels in
    // DestroyUI forgets every reference below them.
    QPointer<TLoginScreen> FLogin;
    QPointer<TSurface> FRoot;
    QPointer<TToastBar> FToast;
    QPointer<TWebLink> FWebLink;
    QPointer<TSurface> FSidebar;
    QPointer<TBrand> FBrand;
    QPointer<TSurface> FTabBar;
    std::array<QPointer<TModernButton>, 2> FTabs;
    QPointer<TSurface> FSideFoot;
    QPointer<TModernButton> FNewCategoryButton;
    QPointer<TModernButton> FThemeButton;
    QPointer<TModernButton> FRecurringButton;
    QPointer<TModernButton> FSettingsButton;
    QPointer<TModernButton> FLogOutButton;
    QPointer<TNavList> FCategoryNav;
    // Owned by the window; Edit... and Delete... of the row it opened for.
    QPointer<QMenu> FCategoryMenu;
    QPointer<TSurface> FContent;
    QPointer<TSurface> FHeader;
    QPointer<TModernButton> FPrevButton;
    QPointer<TModernButton> FNextButton;
    QPointer<TTextLabel> FPeriodLabel;
    std::array<QPointer<TModernButton>, 3> FPeriodButtons;
    QPointer<TSurface> FCardsRow;
    std::array<QPointer<TStatCard>, 4> FCards;
    QPointer<TSurface> FToolbar;
    QPointer<TModernButton> FAddButton;
    QPointer<TModernButton> FExportButton;
    QPointer<TModernButton> FInsightsButton;
    QPointer<TModernButton> FStatementButton;
    QPointer<TInputFrame> FSearch;
    QPointer<TExpenseList> FList;
    QPointer<TInsightsView> FInsights;
};
