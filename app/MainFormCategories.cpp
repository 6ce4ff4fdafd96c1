// SPDX-License-Identifier: GPL-3.0-or-later
// The category commands of the main window.
#include "app/MainForm.h"

#include "dialogs/CategoryDialog.h"
#include "dialogs/ThemedDialog.h"
#include "theme/UiLanguage.h"

void TMainForm::CmdNewCategory() {
    // "tag" is no stored icon name, so the dialog starts on its first icon.
    TCategory category;
    category.Id = -1;
    category.Icon = "tag";
    category.IsIncome = FView.ShowIncome;
    int64_t budget = 0;
    if (!TCategoryDialog::Execute(this, FStore, category, true, &budget))
        return;
    const int32_t id =
        FStore.AddCategory(category.Name, category.Icon, category.Color, category.IsIncome).Id;
    FStore.SetBudget(id, budget);
    SaveStore();
    // The view moves to the new, still empty category.
    FView.CategoryFilter = CategoryKey(id);
    Refresh();
    ShowToast(UiText(sCategorySaved), tkSuccess);
}

void TMainForm::CmdEditCategory() {
    const TCategory* category = FStore.FindCategory(FContextCategoryId);
    if (!category)
        return;
    TCategory copy;
    copy.Assign(*category);
    int64_t budget = 0;
    if (!TCategoryDialog::Execute(this, FStore, copy, false, &budget))
        return;
    // Looked up again: nothing is held across the dialog's loop.
    TCategory* target = FStore.FindCategory(copy.Id);
    if (!target)
        return;
    target->Name = copy.Name;
    target->Icon = copy.Icon;
    target->Color = copy.Color;
    // Id 0 is the total's key: a category without an id keeps no budget.
    if (copy.Id != kTotalBudget)
        FStore.SetBudget(copy.Id, budget);
    // The name may have changed, and the list is kept in name order.
    FStore.SortCategories();
    SaveStore();
    Refresh();
    ShowToast(UiText(sCategorySaved), tkSuccess);
}

void TMainForm::CmdDeleteCategory() {
    const TCategory* category = FStore.FindCategory(FContextCategoryId);
    if (!category)
        return;
    const int32_t id = category->Id;
    const QString message = QString::fromStdString(
        TrFmt(sDeleteCategoryMsg, category->Name, FStore.CountInCategory(id)));
    if (!ThemedConfirm(this, UiText(sDeleteCategoryQ), message, UiText(sDelete), true))
        return;
    if (FView.CategoryFilter == CategoryKey(id))
        FView.CategoryFilter = kFilterAll;
    // Its entries stay, uncategorized.
    FStore.DeleteCategory(id);
    SaveStore();
    Refresh();
    ShowToast(UiText(sCategoryDeleted), tkInfo);
}
