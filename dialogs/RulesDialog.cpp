// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RulesDialog.h"

#include "lang/Language.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

#include <QPointer>

namespace {

// The design lengths below are scaled at use; each row of the list is one label with its delete
// button at the right.
constexpr int kWidth = 520;
constexpr int kLeft = 28;
constexpr int kContentWidth = 464;
constexpr int kTitleSizePt = 14;
constexpr int kTextSizePt = 10;
constexpr int kListTop = 70;
constexpr int kRowHeight = 36;
constexpr int kRowsPerPage = 8;
// Room for the empty list's two-line hint.
constexpr int kFewestRows = 2;
constexpr int kDeleteSize = 30;
constexpr int kPageButtonWidth = 40;

} // namespace

TRulesDialog::TRulesDialog(QWidget* owner, TStore& store)
    : TThemedDialog(owner, UiText(sStmtRulesTitle), kWidth, 400), FStore(store) {
    AddTitleLabel(UiText(sStmtRulesTitle), kContentWidth, kTitleSizePt);
    FEmptyLabel = AddLabel(UiText(sStmtRulesEmpty), kLeft, kListTop, kContentWidth, 2 * kRowHeight,
                           TTextStyle(kTextSizePt, prTextMuted).WordWrap());
    // As tall as the rules at opening need, up to a page; deleting leaves
    // the size alone, so the buttons do not run away from the pointer.
    const int count = int(store.CategoryRules.size());
    // The list shows as many rows as there are rules at opening, but never fewer than two nor more
    // than eight. For example, 0 rules give 2 rows, room for the empty hint; 5 rules give 5; 20
    // rules give 8.
    FPageSize = std::clamp(count, kFewestRows, kRowsPerPage);
    for (int i = 0; i < FPageSize; ++i) {
        const int top = kListTop + i * kRowHeight;
        FLabels.push_back(AddLabel(QString(), kLeft, top, kContentWidth - kDeleteSize - 8,
                                   kRowHeight, TTextStyle(kTextSizePt, prText)));
        auto* remove = new TModernButton(QString(), bkDangerGhost, this);
        remove->SetIcon(ikTrash);
        remove->setAccessibleName(UiText(sStmtDeleteRule));
        remove->setToolTip(UiText(sStmtDeleteRule));
        remove->setGeometry(Scale(kLeft + kContentWidth - kDeleteSize),
                            Scale(top + (kRowHeight - kDeleteSize) / 2), Scale(kDeleteSize),
                            Scale(kDeleteSize));
        // The index is worked out at click time, so one button serves every page: on page 1 with 8
        // rows, slot 3 deletes rule 11.
        remove->OnClick = [this, i](QObject*) { DeleteRule(FPage * FPageSize + i); };
        FDeleteButtons.push_back(remove);
    }
    // The pager sits 8 below the last row and takes the delete button's height.
    const int pagerTop = kListTop + FPageSize * kRowHeight + 8;
    FPreviousButton = new TModernButton(QStringLiteral("<"), bkSecondary, this);
    FPreviousButton->setGeometry(Scale(kLeft), Scale(pagerTop), Scale(kPageButtonWidth),
                                 Scale(kDeleteSize));
    FPreviousButton->OnClick = [this](QObject*) {
        // No bounds check is done here; ShowPage clamps FPage, and the button is disabled on the
        // first page.
        --FPage;
        ShowPage();
    };
    FNextButton = new TModernButton(QStringLiteral(">"), bkSecondary, this);
    FNextButton->setGeometry(Scale(kLeft + kPageButtonWidth + 8), Scale(pagerTop),
                             Scale(kPageButtonWidth), Scale(kDeleteSize));
    FNextButton->OnClick = [this](QObject*) {
        ++FPage;
        ShowPage();
    };
    // The pager's row adds height only when the rules at opening exceed a page. Deleting only
    // shrinks the list, so a list that fitted never needs the pager later.
    FitClientHeight(count > kRowsPerPage ? pagerTop + kDeleteSize : pagerTop);
    AddButtons(UiText(sClose), bkPrimary, nullptr, false);
    ShowPage();
}

bool TRulesDialog::Execute(QWidget* owner, TStore& store) {
    QPointer<TRulesDialog> dialog = new TRulesDialog(owner, store);
    dialog->exec();
    // The owner may have deleted the dialog during exec; the QPointer is then null and the result
    // is false.
    const bool changed = dialog && dialog->Changed();
    delete dialog.data();
    return changed;
}

void TRulesDialog::DeleteRule(int index) {
    // An index past the end, such as one from an emptied slot, is ignored.
    if (index < 0 || index >= int(FStore.CategoryRules.size()))
        return;
    FStore.CategoryRules.erase(FStore.CategoryRules.begin() + index);
    FChanged = true;
    ShowPage();
}

void TRulesDialog::ShowPage() {
    const int count = int(FStore.CategoryRules.size());
    // Ceiling division with at least one page: 0 rules give 1 page, and 17 rules at 8 a page give
    // 3.
    const int pages = std::max(1, (count + FPageSize - 1) / FPageSize);
    // After a delete empties the last page, this steps back. With 9 rules at 8 a page, on page 1,
    // deleting the ninth leaves 1 page and FPage becomes 0.
    FPage = std::clamp(FPage, 0, pages - 1);
    FEmptyLabel->setVisible(count == 0);
    for (int i = 0; i < FPageSize; ++i) {
        const int index = FPage * FPageSize + i;
        const bool shown = index < count;
        FLabels[size_t(i)]->setVisible(shown);
        FDeleteButtons[size_t(i)]->setVisible(shown);
        if (!shown)
            continue;
        const TCategoryRule& rule = FStore.CategoryRules[size_t(index)];
        const TCategory* category = FStore.FindCategory(rule.CategoryId);
        // A rule whose category is no longer found shows the uncategorized name.
        const std::string name = category ? category->Name : Tr(sUncategorized);
        FLabels[size_t(i)]->SetCaption(
            QString::fromStdString(TrFmt(sStmtRuleRow, rule.Text, name)));
    }
    FPreviousButton->setVisible(pages > 1);
    FNextButton->setVisible(pages > 1);
    FPreviousButton->setEnabled(FPage > 0);
    FNextButton->setEnabled(FPage + 1 < pages);
}
