// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CategoryDialog.h"

#include "controls/IconPicker.h"
#include "controls/InputFrame.h"
#include "controls/SwatchPicker.h"
#include "dialogs/BudgetText.h"
#include "dialogs/CategoryPreview.h"
#include "lang/AmountText.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/UiLanguage.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {

// Layout, design pixels: a 440-wide client with content 384 wide from 28.
constexpr int kClientWidth = 440;
// The dialog is created with this height before FitClientHeight(errorTop) is called.
constexpr int kProvisionalHeight = 600;
constexpr int kLeft = 28;
constexpr int kContentWidth = 384;
constexpr int kPreviewTop = 72;
constexpr int kPreviewHeight = 64;
constexpr int kNameCaptionTop = 152;
constexpr int kNameTop = 174;
constexpr int kNameHeight = 42;
constexpr int kIconCaptionTop = 230;
constexpr int kIconTop = 252;
constexpr int kIconHeight = 132;
constexpr int kColorCaptionTop = 398;
constexpr int kColorTop = 420;
constexpr int kColorHeight = 76;
// Income categories have no budget row, so their error line sits where an expense category's
// budget caption goes.
constexpr int kErrorTop = 504;
// An expense category's budget row comes before the error line.
constexpr int kBudgetCaptionTop = 504;
constexpr int kBudgetTop = 526;
constexpr int kBudgetHeight = 42;
constexpr int kBudgetWidth = 200;
constexpr int kBudgetCurrencyGap = 10;
constexpr int kBudgetCurrencyWidth = 80;
// Ten below the budget field, which spans 526 to 568.
constexpr int kBudgetErrorTop = 578;
constexpr int kBudgetCurrencyPt = 11;
// A category name holds at most this many characters.
constexpr int kNameMaxLength = 40;

// A picker whose cells fill Width x Height at (Left, Top): the control also
// holds the grid's margin around them.
void PlacePicker(TPickerGrid* picker, int left, int top, int width, int height) {
    // The margin is added after scaling, so it is in device pixels: the cells start at Scale(left)
    // and the control reaches one margin further on each side.
    const int margin = TPickerGrid::GridMargin();
    picker->setGeometry(Scale(left) - margin, Scale(top) - margin, Scale(width) + 2 * margin,
                        Scale(height) + 2 * margin);
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TCategoryDialog::TCategoryDialog(QWidget* owner, const TStore& store, const TCategory& category,
                                 bool isNew)
    : TThemedDialog(owner, UiText(isNew ? sNewCategory : sEditCategory), kClientWidth,
                    kProvisionalHeight),
      FStore(store), FCategoryId(category.Id), FIsIncome(category.IsIncome) {
    AddTitleLabel(UiText(isNew ? sNewCategory : sEditCategory), kContentWidth);

    FPreview = new TCategoryPreview(this);
    FPreview->setGeometry(Scale(kLeft), Scale(kPreviewTop), Scale(kContentWidth),
                          Scale(kPreviewHeight));

    AddCaptionLine(UiText(sName), kNameCaptionTop, kContentWidth);
    FNameEdit = new TInputFrame(this, ikTag, false, false);
    FNameEdit->setGeometry(Scale(kLeft), Scale(kNameTop), Scale(kContentWidth), Scale(kNameHeight));
    FNameEdit->SetPlaceholder(UiText(sCategoryNameHint));
    // Limits typing; raised further down when the stored name is already longer.
    FNameEdit->Edit()->setMaxLength(kNameMaxLength);
    FNameEdit->Edit()->setAccessibleName(UiText(sName));

    AddCaptionLine(UiText(sIcon), kIconCaptionTop, kContentWidth);
    FIconPicker = new TIconPicker(this);
    PlacePicker(FIconPicker, kLeft, kIconTop, kContentWidth, kIconHeight);

    AddCaptionLine(UiText(sColor), kColorCaptionTop, kContentWidth);
    FSwatchPicker = new TSwatchPicker(this);
    PlacePicker(FSwatchPicker, kLeft, kColorTop, kContentWidth, kColorHeight);

    int errorTop = kErrorTop;
    // Only expense categories get a budget row; for income FBudgetEdit is not created, and
    // BudgetResult and Validate check it before use.
    if (!FIsIncome) {
        AddCaptionLine(UiText(sMonthlyBudget), kBudgetCaptionTop, kContentWidth);
        FBudgetEdit = new TInputFrame(this, ikWallet, false, false);
        FBudgetEdit->setGeometry(Scale(kLeft), Scale(kBudgetTop), Scale(kBudgetWidth),
                                 Scale(kBudgetHeight));
        FBudgetEdit->SetPlaceholder(UiText(sNoBudget));
        FBudgetEdit->Edit()->setAccessibleName(UiText(sMonthlyBudget));
        AddLabel(QString::fromStdString(store.Currency), kLeft + kBudgetWidth + kBudgetCurrencyGap,
                 kBudgetTop, kBudgetCurrencyWidth, kBudgetHeight,
                 TTextStyle(kBudgetCurrencyPt, prTextMuted).Bold());
        // Id 0 is the total's key, never a category's budget.
        const int64_t budget = category.Id != kTotalBudget ? store.BudgetOf(category.Id) : 0;
        // A budget of 0 leaves the field blank under the no-budget hint, and TypedBudget reads
        // blank back as 0, so saving without touching it keeps no budget.
        if (budget > 0)
            FBudgetEdit->SetText(QString::fromStdString(AmountText(budget)));
        // Clears a stale refusal while the budget is typed; FErrorLabel is created below, before
        // any edit can fire this.
        connect(FBudgetEdit->Edit(), &QLineEdit::textEdited, this,
                [this] { FErrorLabel->SetCaption(QString()); });
        errorTop = kBudgetErrorTop;
    }
    FErrorLabel = AddErrorLabel(errorTop, kContentWidth);
    // The client height is fitted to the error line, which lies below the budget row for an
    // expense category.
    FitClientHeight(errorTop);
    // Save runs Validate instead of closing; the dialog closes with mrOk only through done(mrOk)
    // once every check has passed.
    AddButtons(
        UiText(sSave), bkPrimary, [this](QObject*) { Validate(); }, true);
    StyleOkButtonWithCheck();

    const QString name = FromUtf8(category.Name);
    // A longer name can only come from the file (an import); cutting it here
    // would rename the category on Save although the user never touched it.
    FNameEdit->Edit()->setMaxLength(std::max(kNameMaxLength, int(name.size())));
    FNameEdit->SetText(name);
    FIconPicker->SetIconName(FromUtf8(category.Icon));
    FSwatchPicker->SetColorHex(FromUtf8(category.Color));
    // A new category starts on a real colour rather than the automatic one.
    if (isNew && FSwatchPicker->ItemIndex() == 0)
        FSwatchPicker->SetItemIndex(1);

    // Connected only now, so setting the initial values runs nothing.
    connect(FNameEdit->Edit(), &QLineEdit::textChanged, this, [this] { UpdatePreview(); });
    FIconPicker->OnChange = [this](QObject*) { UpdatePreview(); };
    FSwatchPicker->OnChange = [this](QObject*) { UpdatePreview(); };
    // Run once by hand because the connections were made after the fields were filled.
    UpdatePreview();
    // Not shown yet: the dialog gives the focus to this child when it is.
    FNameEdit->Edit()->setFocus(Qt::OtherFocusReason);
}

bool TCategoryDialog::Execute(QWidget* owner, const TStore& store, TCategory& category, bool isNew,
                              int64_t* budget) {
    // The owner may go away while the dialog runs (it then takes the dialog
    // with it), hence the guarded pointer.
    QPointer<TCategoryDialog> dialog = new TCategoryDialog(owner, store, category, isNew);
    // exec() runs first and the QPointer is tested after it, so a dialog that its owner deleted
    // while it ran counts as not saved and is not read.
    const bool saved = dialog->exec() == mrOk && dialog;
    if (saved) {
        dialog->WriteResult(category);
        if (budget)
            *budget = dialog->BudgetResult();
    }
    // Deleting null does nothing, which covers the case where the owner already took the dialog
    // with it.
    delete dialog.data();
    return saved;
}

// The field's text trimmed by TrimName, via UTF-8 and back; the preview, the duplicate lookup and
// the saved name all use it, so they agree.
QString TCategoryDialog::TrimmedName() const {
    const QByteArray utf8 = FNameEdit->Text().toUtf8();
    const std::string_view trimmed =
        TrimName(std::string_view(utf8.constData(), size_t(utf8.size())));
    return QString::fromUtf8(trimmed.data(), qsizetype(trimmed.size()));
}

// An invalid colour from the picker stands for the automatic choice, which resolves to NameColor
// of the trimmed name, so the preview shows that colour and WriteResult saves it as hex.
QColor TCategoryDialog::ColorInEffect() const {
    const QColor picked = FSwatchPicker->SelectedColor();
    return picked.isValid() ? picked : NameColor(TrimmedName());
}

void TCategoryDialog::WriteResult(TCategory& category) const {
    category.Name = TrimmedName().toStdString();
    category.Icon = FIconPicker->IconName().toStdString();
    category.Color = ColorToHex(ColorInEffect()).toStdString();
}

// Called only after Validate accepted the dialog, so TypedBudget yields a value here; income
// categories, having no field, give 0.
int64_t TCategoryDialog::BudgetResult() const {
    return FBudgetEdit ? TypedBudget(FBudgetEdit->Text()).value_or(0) : 0;
}

void TCategoryDialog::UpdatePreview() {
    if (!FPreview || !FIconPicker || !FSwatchPicker)
        return;
    FPreview->SetNameText(TrimmedName());
    FPreview->SetIcon(IconByName(FIconPicker->IconName().toStdString()));
    FPreview->SetTileColor(ColorInEffect());
    // Any change to the name, icon or colour clears a refusal shown earlier.
    FErrorLabel->SetCaption(QString());
}

void TCategoryDialog::Validate() {
    const QString name = TrimmedName();
    if (name.isEmpty()) {
        Refuse(sCannotBeEmpty, FNameEdit);
        return;
    }
    // Looked up among categories of the same kind, income or expense; a hit with this dialog's own
    // Id is the edited category itself, so keeping its name passes.
    const TCategory* taken = FStore.FindCategoryByName(name.toStdString(), FIsIncome);
    if (taken && taken->Id != FCategoryId) {
        Refuse(sErrNameTaken, FNameEdit);
        return;
    }
    // Blank passes as no budget; only typed text that is no amount above 0 is refused.
    if (FBudgetEdit && !TypedBudget(FBudgetEdit->Text())) {
        Refuse(sErrAmount, FBudgetEdit);
        return;
    }
    done(mrOk);
}

// The dialog stays open; the message shows under the fields and the focus moves to the field at
// fault.
void TCategoryDialog::Refuse(TStr message, TInputFrame* field) {
    FErrorLabel->SetCaption(UiText(message));
    field->FocusEditor();
}
