// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ExpenseDialog.h"
#include "dialogs/ExpenseDialog_p.h"

#include "controls/ChoiceGroup.h"
#include "controls/InputFrame.h"
#include "lang/AmountText.h"
#include "lang/Calendar.h"
#include "lang/DateText.h"
#include "store/Store.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Scale.h"
#include "theme/Text.h"
#include "theme/UiLanguage.h"

#include <QLineEdit>
#include <QScopeGuard>

#include <algorithm>
#include <string>

namespace {

// Design lengths (96 DPI, scaled at use). The content is one column of
// kContentWidth from kContentLeft; rows of chips end at kContentRight.
constexpr int kDialogWidth = 540;
// FitClientHeight replaces this height once the last row's position is known.
constexpr int kProvisionalHeight = 600; // until the chips are laid out
constexpr int kContentLeft = 28;
constexpr int kContentWidth = 484;
// kContentRight is 28 + 484 = 512; chip rows wrap before passing it.
constexpr int kContentRight = kContentLeft + kContentWidth;

// The constructor walks a single y downward in design pixels, adding these steps between caption,
// field and chip rows.
constexpr int kFirstCaptionTop = 72;
constexpr int kCaptionToField = 22;
constexpr int kCaptionToChips = 24;

// The amount field spans 28 to 422 and the currency label spans 432 to 512, so the currency ends
// exactly at kContentRight.
constexpr int kAmountWidth = 394;
constexpr int kAmountHeight = 52;
constexpr int kAmountFontPt = 15;
constexpr int kCurrencyLeft = 432;
constexpr int kCurrencyWidth = 80;
constexpr int kAmountToNextCaption = 68;

// The date row is packed left to right: field 28–198, previous 204–244, next 248–288, today
// 300–400, yesterday 406–512.
constexpr int kDateWidth = 170;
constexpr int kDateHeight = 40;
constexpr int kStepButtonSize = 40;
constexpr int kPreviousLeft = 204;
constexpr int kNextLeft = 248;
// The 30-tall day chips are moved down by 5 so they sit centred on the 40-tall date field (5 + 30
// + 5 = 40).
constexpr int kDayChipTopOffset = 5;
constexpr int kDayChipHeight = 30;
constexpr int kTodayLeft = 300;
constexpr int kTodayWidth = 100;
constexpr int kYesterdayLeft = 406;
constexpr int kYesterdayWidth = 106;
constexpr int kDateToNextCaption = 56;
constexpr int kDateButtonFontPt = 9;

constexpr int kChipHeight = 32;
constexpr int kChipFontPt = 9;
constexpr int kChipGap = 8;
// A wrapped chip row starts 40 lower: the 32-tall chip plus an 8 gap.
constexpr int kChipRowStep = 40;
constexpr int kChipsToNextCaption = 50;
// With no category chips, y advances only 4, so the description caption follows the category
// caption closely.
constexpr int kNoChipsToNextCaption = 4;

constexpr int kDescriptionHeight = 42;
// A longer description (from an import) is kept as it is when editing.
constexpr int kDescriptionMaxLength = 200;
// A line edit lays out and paints its whole text, which takes seconds for
// each at megabytes, so a description longer than this (only an import or a
// hand-edited data file holds one) never goes into the field: the field
// shows its start, read-only, and Save keeps the whole text.
constexpr size_t kEditableDescriptionBytes = 8192;
// A kept description is shown through OneLinePrefix using this many characters.
constexpr qsizetype kShownDescriptionChars = 1000;
constexpr int kDescriptionToError = 50;

// The Repeat row: for a template "Every", the interval field, then the chips.
constexpr int kEveryWidth = 56;
// The interval field starts at 28 + 56 + 4 = 88, just right of the "Every" label.
constexpr int kIntervalLeft = kContentLeft + kEveryWidth + 4;
constexpr int kIntervalWidth = 64;
constexpr int kIntervalHeight = 36;
constexpr int kIntervalToChips = 12;
constexpr int kIntervalFontPt = 11;
// Typed intervals have at most two digits (kMaxRepeatEvery).
constexpr int kIntervalMaxLength = 2;

// The delete button sits at the bottom left, on the same y as the OK button.
constexpr int kDeleteLeft = 24;
constexpr int kDeleteHeight = 40;

// The same in every language: the field reads day, month and year.
const QString kDatePlaceholder = QStringLiteral("dd.mm.yyyy");

// A template is always titled as a recurring edit, whatever its kind or isNew; otherwise the title
// follows new/edit and income/expense.
TStr TitleOf(bool isIncome, bool isNew, TRepeatRow row) {
    if (row == rrTemplate)
        return sEditRecurring;
    if (isNew)
        return isIncome ? sNewIncome : sNewExpense;
    return isIncome ? sEditIncome : sEditExpense;
}

// The geometry is given in design pixels and scaled here; the object name lets the field be found
// by name.
TInputFrame* NewField(QWidget* parent, const char* name, TIconKind icon, const QString& accessible,
                      int left, int top, int width, int height) {
    auto* field = new TInputFrame(parent, icon, false, false);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(Scale(left), Scale(top), Scale(width), Scale(height));
    // Named like its caption line; the placeholder is only an example.
    field->Edit()->setAccessibleName(accessible);
    return field;
}

} // namespace

// Fields are built top to bottom, then filled with the entry's values; repeat is only used when
// row is not rrNone.
TExpenseDialog::TExpenseDialog(QWidget* owner, const TStore& store, const TExpense& entry,
                               bool isNew, TRepeatRow row, std::optional<TRepeatRule> repeat)
    : TThemedDialog(owner, UiText(TitleOf(entry.IsIncome, isNew, row)), kDialogWidth,
                    kProvisionalHeight),
      FStore(store), FIsIncome(entry.IsIncome), FCategoryId(entry.CategoryId), FRepeatRow(row) {
    using namespace expensedialogparts;
    // The title is computed with the same arguments as the one passed to the base constructor, so
    // the label and the window title match.
    const QString title = UiText(TitleOf(FIsIncome, isNew, row));
    AddTitleLabel(title, kContentWidth)->setObjectName(QString::fromLatin1(kTitle));

    int y = kFirstCaptionTop;
    AddCaptionLine(UiText(sAmount), y, kContentWidth);
    y += kCaptionToField;
    FAmountEdit = NewField(this, kAmountEdit, FIsIncome ? ikTrend : ikWallet, UiText(sAmount),
                           kContentLeft, y, kAmountWidth, kAmountHeight);
    QLineEdit* amount = FAmountEdit->Edit();
    amount->setFont(CanvasFont(TTextFont(kAmountFontPt).Bold()));
    // After switching to the larger bold font, the edit takes the height that font's size hint
    // asks for.
    amount->resize(amount->width(), amount->sizeHint().height());
    // The placeholder is zero written as an amount, which shows the expected format.
    FAmountEdit->SetPlaceholder(QString::fromStdString(AmountText(0)));
    // Typing in a field clears the shown error; the date and interval fields do the same.
    connect(amount, &QLineEdit::textEdited, this, [this] { FFieldError.Clear(); });
    TTextLabel* currency =
        AddLabel(QString::fromStdString(store.Currency), kCurrencyLeft, y, kCurrencyWidth,
                 kAmountHeight, TTextStyle(kAmountFontPt, prTextMuted).Bold());
    currency->SetAlignment(Qt::AlignCenter);
    currency->setObjectName(QString::fromLatin1(kCurrencyLabel));

    y += kAmountToNextCaption;
    // For a template, the date is the start of the repeats, so the caption says so.
    AddCaptionLine(UiText(row == rrTemplate ? sStarts : sDate), y, kContentWidth);
    y += kCaptionToField;
    FDateEdit = NewField(this, kDateEdit, ikCalendar, UiText(sDate), kContentLeft, y, kDateWidth,
                         kDateHeight);
    FDateEdit->SetPlaceholder(kDatePlaceholder);
    connect(FDateEdit->Edit(), &QLineEdit::textEdited, this, [this] { FFieldError.Clear(); });
    AddDateButton(dsPrevious, kPreviousLeft, y, kStepButtonSize, kStepButtonSize);
    AddDateButton(dsNext, kNextLeft, y, kStepButtonSize, kStepButtonSize);
    AddDateButton(dsToday, kTodayLeft, y + kDayChipTopOffset, kTodayWidth, kDayChipHeight);
    AddDateButton(dsYesterday, kYesterdayLeft, y + kDayChipTopOffset, kYesterdayWidth,
                  kDayChipHeight);

    y += kDateToNextCaption;
    // Only an entry or a template gets a Repeat row; AddRepeatRow returns the top of its last chip
    // row.
    if (row != rrNone) {
        AddCaptionLine(UiText(sRepeat), y, kContentWidth);
        y += kCaptionToChips;
        y = AddRepeatRow(y) + kChipsToNextCaption;
    }
    AddCaptionLine(UiText(sCategory), y, kContentWidth);
    y += kCaptionToChips;
    y = AddCategoryChips(y);
    // AddCategoryChips also returns the top of its last row, so the step here covers the chip
    // height and the gap.
    y += FCategoryButtons.empty() ? kNoChipsToNextCaption : kChipsToNextCaption;

    AddCaptionLine(UiText(sDescription), y, kContentWidth);
    y += kCaptionToField;
    FDescriptionEdit = NewField(this, kDescriptionEdit, ikDocument, UiText(sDescription),
                                kContentLeft, y, kContentWidth, kDescriptionHeight);
    FDescriptionEdit->SetPlaceholder(UiText(FIsIncome ? sIncomeDescHint : sDescriptionHint));
    // A description counts as kept when it is longer than kEditableDescriptionBytes bytes; from
    // then on WriteBack never touches it.
    FDescriptionKept = entry.Description.size() > kEditableDescriptionBytes;
    const QString description = FDescriptionKept
                                    ? OneLinePrefix(entry.Description, kShownDescriptionChars)
                                    : QString::fromStdString(entry.Description);
    // Cutting a longer imported description would lose text on any edit.
    FDescriptionEdit->Edit()->setMaxLength(
        std::max(kDescriptionMaxLength, int(description.size())));
    FDescriptionEdit->Edit()->setReadOnly(FDescriptionKept);
    if (FDescriptionKept) {
        // Say why the field takes no typing, to the eye and to screen readers.
        FDescriptionEdit->setToolTip(UiText(sDescriptionKept));
        FDescriptionEdit->Edit()->setToolTip(UiText(sDescriptionKept));
        FDescriptionEdit->Edit()->setAccessibleDescription(UiText(sDescriptionKept));
    }

    y += kDescriptionToError;
    FErrorLabel = AddErrorLabel(y, kContentWidth);
    FErrorLabel->setObjectName(QString::fromLatin1(kErrorLabel));
    FFieldError.SetLabel(FErrorLabel);
    // The client height is set from where the error label ends up, replacing kProvisionalHeight.
    FitClientHeight(y);

    // Save only calls Validate; the dialog closes with mrOk only when every check there passes.
    AddButtons(
        UiText(sSave), bkPrimary, [this](QObject*) { Validate(); }, true);
    StyleOkButtonWithCheck();
    // Only an existing single entry can be deleted; a new entry or a template gets no delete
    // button.
    if (!isNew && row != rrTemplate)
        AddDeleteButton();

    // An amount of 0 leaves the field empty, so the placeholder shows instead.
    if (entry.Amount > 0)
        FAmountEdit->SetText(QString::fromStdString(AmountText(entry.Amount)));
    FDateEdit->SetText(QString::fromStdString(ShortDateText(entry.Date)));
    FDescriptionEdit->SetText(description);
    if (FDescriptionKept) // its start, not the ellipsis at the end
        FDescriptionEdit->Edit()->setCursorPosition(0);
    // If no chip carries the entry's category (for example one of the other kind), no chip is
    // checked and FCategoryId keeps the entry's id.
    SelectCategory(FCategoryId);
    SelectRepeat(repeat);
    // Each row of buttons is one tab stop walked with the arrows: the day's
    // steps act only on Space or Enter, while a category is chosen as the
    // arrows reach it, as in a group of radio buttons.
    auto* dates = new TChoiceGroup(cmFocusOnly, this);
    dates->SetButtons(FDateButtons);
    auto* categories = new TChoiceGroup(cmPress, this);
    std::vector<TModernButton*> chips;
    for (const TCategoryChip& chip : FCategoryButtons)
        chips.push_back(chip.Button);
    categories->SetButtons(chips);
    if (!FRepeatButtons.empty()) {
        std::vector<TModernButton*> repeats;
        for (const TRepeatChip& chip : FRepeatButtons)
            repeats.push_back(chip.Button);
        auto* group = new TChoiceGroup(cmPress, this);
        group->SetButtons(repeats);
    }
    // The amount is focused with its text selected, so typing replaces it straight away.
    amount->selectAll();
    amount->setFocus(Qt::OtherFocusReason);
}

// Each button's object name is the prefix followed by the step's enum value. The step buttons show
// an icon and a hint, while Today and Yesterday are captioned chips.
void TExpenseDialog::AddDateButton(TDateStep step, int left, int top, int width, int height) {
    const bool isStep = step == dsPrevious || step == dsNext;
    auto* button = new TModernButton(this);
    button->setObjectName(QString::fromLatin1(expensedialogparts::kDateButtonPrefix) +
                          QString::number(int(step)));
    if (isStep) {
        button->SetKind(bkSecondary);
        button->SetIcon(step == dsPrevious ? ikChevronLeft : ikChevronRight);
        // The hint also names the icon-only button for assistive tools.
        button->setToolTip(UiText(step == dsPrevious ? sPrevious : sNext));
    } else {
        button->SetKind(bkChip);
        button->SetCaption(UiText(step == dsToday ? sToday : sYesterday));
    }
    button->SetFontSize(kDateButtonFontPt);
    // The push order (previous, next, today, yesterday) is the order the date group walks with the
    // arrows.
    FDateButtons.push_back(button);
    button->setGeometry(Scale(left), Scale(top), Scale(width), Scale(height));
    button->OnClick = [this, step](QObject*) { StepDate(step); };
}

// This makes one chip per category of the dialog's kind, in store order. Each chip is sized to its
// caption and flowed into rows, and the function returns the top of the last row.
int TExpenseDialog::AddCategoryChips(int top) {
    int x = kContentLeft;
    int rowTop = top;
    for (int i = 0; i < FStore.CategoryCount(); ++i) {
        const TCategory& category = FStore.CategoryAt(i);
        if (category.IsIncome != FIsIncome)
            continue;
        auto* chip = new TModernButton(QString::fromStdString(category.Name), bkChip, this);
        chip->setObjectName(QString::fromLatin1(expensedialogparts::kCategoryChipPrefix) +
                            QString::number(category.Id));
        chip->SetIcon(IconByName(category.Icon));
        chip->SetFontSize(kChipFontPt);
        chip->SetCaptionRun(trOwn);
        chip->setAccessibleDescription(UiText(sCategory));
        chip->resize(chip->width(), Scale(kChipHeight));
        chip->AutoWidth();
        // A name too long for one row ends in an ellipsis inside the column.
        if (chip->width() > Scale(kContentWidth))
            chip->resize(Scale(kContentWidth), chip->height());
        // Each click selects that chip's category and clears any error, for example the
        // missing-category message.
        FlowChip(chip, kContentLeft, x, rowTop);
        const int32_t id = category.Id;
        chip->OnClick = [this, id](QObject*) {
            SelectCategory(id);
            FFieldError.Clear();
        };
        FCategoryButtons.push_back({chip, id});
    }
    return rowTop;
}

// A chip wraps only when it would pass kContentRight and it is not the first on its row; a first
// chip is always placed. For example, at x = 400 a chip 120 wide would reach 520 > 512, so it goes
// to x = 28 one row down, and the next x becomes 28 + 120 + 8 = 156.
void TExpenseDialog::FlowChip(TModernButton* chip, int rowLeft, int& x, int& rowTop) {
    const int w = DesignPixels(chip->width());
    if (x > rowLeft && x + w > kContentRight) {
        x = rowLeft;
        rowTop += kChipRowStep;
    }
    chip->move(Scale(x), Scale(rowTop));
    x += w + kChipGap;
}

// For a template, the chips start after the interval field, at 88 + 64 + 12 = 164, and wrapped
// rows return to that same left edge.
int TExpenseDialog::AddRepeatRow(int top) {
    using namespace expensedialogparts;
    int x = kContentLeft;
    if (FRepeatRow == rrTemplate) {
        TTextLabel* every = AddLabel(UiText(sEvery), kContentLeft, top, kEveryWidth, kChipHeight,
                                     TTextStyle(kChipFontPt + 1, prText));
        every->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FIntervalEdit =
            NewField(this, kIntervalEdit, ikNone, UiText(sEvery), kIntervalLeft,
                     top - (kIntervalHeight - kChipHeight) / 2, kIntervalWidth, kIntervalHeight);
        QLineEdit* interval = FIntervalEdit->Edit();
        interval->setFont(CanvasFont(TTextFont(kIntervalFontPt).Bold()));
        interval->setMaxLength(kIntervalMaxLength);
        interval->setAccessibleDescription(UiText(sRepeat));
        connect(interval, &QLineEdit::textEdited, this, [this] { FFieldError.Clear(); });
        x = kIntervalLeft + kIntervalWidth + kIntervalToChips;
    }
    struct TChoice {
        std::optional<TRepeatUnit> Unit;
        TStr Caption;
    };
    // An entry offers Never with adverb captions. A template skips Never and uses unit captions
    // after "Every n".
    const bool entry = FRepeatRow == rrEntry;
    const TChoice choices[] = {
        {std::nullopt, sRepeatNever},
        {ruWeek, entry ? sRepeatWeekly : sWeeks},
        {ruMonth, entry ? sRepeatMonthly : sMonths},
        {ruYear, entry ? sRepeatYearly : sYears},
    };
    const int rowLeft = x;
    int rowTop = top;
    for (const TChoice& choice : choices) {
        if (!choice.Unit && !entry)
            continue;
        auto* chip = new TModernButton(UiText(choice.Caption), bkChip, this);
        chip->setObjectName(QString::fromLatin1(kRepeatChipPrefix) +
                            QString::number(choice.Unit ? int(*choice.Unit) + 1 : 0));
        chip->SetFontSize(kChipFontPt);
        chip->setAccessibleDescription(UiText(sRepeat));
        chip->resize(chip->width(), Scale(kChipHeight));
        chip->AutoWidth();
        FlowChip(chip, rowLeft, x, rowTop);
        const std::optional<TRepeatUnit> unit = choice.Unit;
        chip->OnClick = [this, unit](QObject*) { ShowRepeatUnit(unit); };
        FRepeatButtons.push_back({chip, unit});
    }
    return rowTop;
}

// This yields no rule when there is no repeat row or Never is chosen. Without an interval field,
// as for an entry, the interval is 1.
std::optional<TRepeatRule> TExpenseDialog::Repeat() const {
    if (FRepeatRow == rrNone || !FRepeatUnit)
        return std::nullopt;
    return TRepeatRule{*FRepeatUnit, TypedInterval().value_or(1)};
}

// The trimmed text must be an integer within kMinRepeatEvery..kMaxRepeatEvery; an empty field, a
// non-number or an out-of-range value gives nullopt. For example, " 3 " gives 3 when 3 is in
// range.
std::optional<int> TExpenseDialog::TypedInterval() const {
    if (!FIntervalEdit)
        return std::nullopt;
    bool ok = false;
    const int every = FIntervalEdit->Text().trimmed().toInt(&ok);
    if (!ok || every < kMinRepeatEvery || every > kMaxRepeatEvery)
        return std::nullopt;
    return every;
}

// This checks exactly the chip whose unit equals the given one; nullopt checks the Never chip,
// which only an entry has.
void TExpenseDialog::ShowRepeatUnit(std::optional<TRepeatUnit> unit) {
    FRepeatUnit = unit;
    for (const TRepeatChip& chip : FRepeatButtons)
        if (chip.Button)
            chip.Button->SetChecked(chip.Unit == unit);
}

void TExpenseDialog::SelectRepeat(std::optional<TRepeatRule> repeat) {
    if (FRepeatRow == rrNone)
        return;
    // A template always repeats: it shows its unit, monthly when it has none.
    if (FRepeatRow == rrTemplate && !repeat)
        repeat = TRepeatRule{};
    ShowRepeatUnit(repeat ? std::optional<TRepeatUnit>(repeat->Unit) : std::nullopt);
    // The interval field, which only a template has, is filled from the rule's Every.
    if (FIntervalEdit && repeat)
        FIntervalEdit->SetText(QString::number(repeat->Every));
}

void TExpenseDialog::AddDeleteButton() {
    auto* button = new TModernButton(UiText(sDelete), bkDangerGhost, this);
    button->setObjectName(QString::fromLatin1(expensedialogparts::kDeleteButton));
    button->SetIcon(ikTrash);
    button->resize(button->width(), Scale(kDeleteHeight));
    button->AutoWidth();
    // The click only sets a flag, and the modal result mrAbort closes the dialog. Execute needs
    // both before it reports a delete.
    button->move(Scale(kDeleteLeft), OkButton()->y());
    button->OnClick = [this](QObject*) { FDeleteRequested = true; };
    button->SetModalResult(mrAbort);
}

// Every chip is rechecked, so at most one chip, the one matching the id, stays checked.
void TExpenseDialog::SelectCategory(int32_t id) {
    FCategoryId = id;
    for (const TCategoryChip& chip : FCategoryButtons)
        if (chip.Button)
            chip.Button->SetChecked(chip.Id == id);
}

// Today and Yesterday count from the current day. Previous and Next step from the typed date when
// it parses, and from today otherwise. For example, Next on an unreadable field gives tomorrow.
void TExpenseDialog::StepDate(TDateStep step) {
    TDate day = Today();
    switch (step) {
    case dsToday:
        break;
    case dsYesterday:
        day = AddDays(day, -1);
        break;
    case dsPrevious:
    case dsNext: {
        TDate typed;
        if (ParseDateText(FDateEdit->Text().toStdString(), typed))
            day = typed;
        day = AddDays(day, step == dsNext ? 1 : -1);
        break;
    }
    }
    // Stepping past the years a date can be typed in keeps the field as it is.
    if (IsValidDate(day))
        FDateEdit->SetText(QString::fromStdString(ShortDateText(day)));
    // Any step clears the error, even when the date was left unchanged.
    FFieldError.Clear();
}

// The checks run in order (amount, date, category, interval), and only the first failure is shown,
// with focus on its field.
void TExpenseDialog::Validate() {
    int64_t amount = 0;
    // An amount must parse and be above zero, so a typed 0 is refused like text that is not an
    // amount.
    if (!ParseAmountText(FAmountEdit->Text().toStdString(), amount) || amount <= 0) {
        FFieldError.Show(UiText(sErrAmount), FAmountEdit);
        return;
    }
    TDate date;
    if (!ParseDateText(FDateEdit->Text().toStdString(), date)) {
        FFieldError.Show(UiText(sErrDate), FDateEdit);
        return;
    }
    // With chips to choose from, the category must exist. An existing one
    // that no chip carries (an entry imported with a category of the other
    // kind) is kept as it is.
    if (!FCategoryButtons.empty() && !FStore.FindCategory(FCategoryId)) {
        // No field is passed because the chips have no single field to focus.
        FFieldError.Show(UiText(sErrCategory), nullptr);
        return;
    }
    if (FIntervalEdit && !TypedInterval()) {
        FFieldError.Show(
            QString::fromStdString(TrFmt(sErrInterval, kMinRepeatEvery, kMaxRepeatEvery)),
            FIntervalEdit);
        return;
    }
    done(mrOk);
}

// The texts are parsed again here; Execute only calls this after Validate has accepted them. A
// kept description is left in the entry as it was.
void TExpenseDialog::WriteBack(TExpense& entry) const {
    int64_t amount = 0;
    TDate date;
    ParseAmountText(FAmountEdit->Text().toStdString(), amount);
    ParseDateText(FDateEdit->Text().toStdString(), date);
    entry.Amount = amount;
    entry.Date = date;
    entry.CategoryId = FCategoryId;
    if (!FDescriptionKept)
        entry.Description = std::string(TrimName(FDescriptionEdit->Text().toStdString()));
}

// Passing repeat selects the entry repeat row, seeded from *repeat; a null pointer means no repeat
// row.
TExpenseDialogResult TExpenseDialog::Execute(QWidget* owner, const TStore& store, TExpense& entry,
                                             bool isNew, std::optional<TRepeatRule>* repeat) {
    // The owner may go away while the dialog runs (it takes the dialog with
    // it), hence the guarded pointer.
    QPointer<TExpenseDialog> dialog = new TExpenseDialog(
        owner, store, entry, isNew, repeat ? rrEntry : rrNone, repeat ? *repeat : std::nullopt);
    // The guard deletes the dialog on every return; if the owner already destroyed it, the pointer
    // is null and the delete does nothing.
    const auto free = qScopeGuard([&dialog] { delete dialog.data(); });
    const int result = dialog->exec();
    // A dialog destroyed along with its owner counts as cancelled, and the entry is left
    // untouched.
    if (!dialog)
        return erCancelled;
    if (result == mrOk) {
        dialog->WriteBack(entry);
        if (repeat)
            *repeat = dialog->Repeat();
        return erSaved;
    }
    // A close with mrAbort reports a delete only when the delete button set its flag.
    if (result == mrAbort && dialog->DeleteRequested() && !isNew)
        return erDeleteRequested;
    return erCancelled;
}

// The template is edited through a draft entry and only the edited fields are copied back. The
// kind and anything else the draft lacks stay on recurring as they were.
bool TExpenseDialog::ExecuteTemplate(QWidget* owner, const TStore& store, TRecurring& recurring) {
    TExpense draft;
    draft.IsIncome = recurring.IsIncome;
    draft.Amount = recurring.Amount;
    draft.Date = recurring.Start;
    draft.CategoryId = recurring.CategoryId;
    draft.Description = recurring.Description;
    QPointer<TExpenseDialog> dialog =
        new TExpenseDialog(owner, store, draft, false, rrTemplate, recurring.Rule);
    const auto free = qScopeGuard([&dialog] { delete dialog.data(); });
    // False, with recurring unchanged, when the user cancels or the dialog was destroyed.
    if (dialog->exec() != mrOk || !dialog)
        return false;
    dialog->WriteBack(draft);
    recurring.Amount = draft.Amount;
    recurring.Start = draft.Date;
    recurring.CategoryId = draft.CategoryId;
    recurring.Description = draft.Description;
    // When the dialog gives no rule, the existing rule is kept.
    recurring.Rule = dialog->Repeat().value_or(recurring.Rule);
    return true;
}
