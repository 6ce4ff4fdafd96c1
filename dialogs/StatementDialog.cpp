// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatementDialog.h"

#include "controls/ChoiceGroup.h"
#include "dialogs/RulesDialog.h"
#include "lang/Language.h"
#include "statement/CsvMapping.h"
#include "statement/ImportMemory.h"
#include "store/Store.h"
#include "theme/UiLanguage.h"

#include <QFileInfo>

namespace {

constexpr int kWidth = 900;
constexpr int kLeft = 28;
// The content width is the dialog width less a 28-unit margin on each side (900 - 2 × 28 = 844),
// so the right-aligned rules button ends at the same margin where the labels start. Every size
// here is unscaled and goes through Scale only where a geometry is set.
constexpr int kContentWidth = 844;
constexpr int kTitleSizePt = 14;
constexpr int kInfoSizePt = 9;
constexpr int kFileTop = 60;
constexpr int kFoundTop = 82;
constexpr int kNoteTop = 102;
constexpr int kLineHeight = 20;
constexpr int kNoteHeight = 22;
constexpr int kMappingTop = 132;
constexpr int kChipHeight = 32;
constexpr int kChipGap = 10;
constexpr int kRowGap = 8;
constexpr int kColumnChipWidth = 200;
constexpr int kModeChipWidth = 180;
constexpr int kDescriptionChipWidth = 230;
constexpr int kAlsoChipWidth = 180;
constexpr int kPreviewHeight = 330;
constexpr int kBelowGap = 12;
constexpr int kCategoryChipWidth = 260;
constexpr int kRememberChipWidth = 420;
constexpr int kRulesWidth = 130;
constexpr int kCountsHeight = 22;
constexpr int kChipSizePt = 9;

// Chips start with an empty caption. ShowMapping, ShowSelection or NextCategory writes their text,
// so each chip is built before the first of those calls.
TModernButton* NewChip(QWidget* parent, int left, int top, int width) {
    auto* chip = new TModernButton(QString(), bkChip, parent);
    chip->SetFontSize(kChipSizePt);
    chip->setGeometry(Scale(left), Scale(top), Scale(width), Scale(kChipHeight));
    return chip;
}

// Joins the label's UI text and the value with a colon and a blank. For example, a date label and
// the header "Posted" give a caption reading like "Date column: Posted".
QString Labelled(TStr label, const QString& value) {
    return UiText(label) + QStringLiteral(": ") + value;
}

// The date column's order as a pattern, with the separator and the year's
// length of the first data row's date.
QString DatePattern(const TStatementFile& file, const TCsvMapping& mapping) {
    // A negative first data row is clamped to 0. The size check keeps a file without data rows
    // from being indexed. When there is no date column or no data row, the sample stays empty, and
    // the pattern then falls back on the order alone.
    const size_t first = size_t(std::max(0, file.Layout.FirstDataRow));
    const QString sample = mapping.DateColumn >= 0 && first < file.CsvRows.size()
                               ? file.CsvRows[first].Fields.value(mapping.DateColumn)
                               : QString();
    return DateOrderPattern(ColumnDateFormat(file.Layout, mapping.DateColumn).Order, sample);
}

QString FoundText(const TStatementFile& file, const TCsvMapping& mapping) {
    // OFX and QIF get their short line and return here. Only a CSV falls through to the detailed
    // line below.
    switch (file.Format) {
    case sfOfx:
        return UiText(sStmtFoundOfx);
    case sfQif:
        return QString::fromStdString(
            TrFmt(sStmtFoundQif, DateOrderPattern(file.QifDates.Order, QString()).toStdString()));
    case sfCsv:
        break;
    }
    const TCsvLayout& layout = file.Layout;
    const QChar delimiter = layout.Dialect.Delimiter;
    // A tab delimiter is shown as the word Tab, because the character itself would print as blank
    // space.
    const QString shown = delimiter == u'\t' ? QStringLiteral("Tab") : QString(delimiter);
    // The arguments follow the placeholders of sStmtFoundCsv in order: encoding, delimiter,
    // decimal mark, then the date pattern.
    return QString::fromStdString(TrFmt(sStmtFoundCsv, EncodingName(file.Encoding).toStdString(),
                                        shown.toStdString(),
                                        QString(layout.NumberFormat.Decimal).toStdString(),
                                        DatePattern(file, mapping).toStdString()));
}

} // namespace

// FMapping starts as a copy of the file's mapping, which the caller may already have replaced with
// the remembered one. The height of 600 is provisional until FitClientHeight below.
TStatementDialog::TStatementDialog(QWidget* owner, TStore& store, const TStatementFile& file,
                                   const QString& fileName)
    : TThemedDialog(owner, UiText(sImportStatement), kWidth, 600), FStore(store), FFile(file),
      FMapping(file.Mapping), FPlanner(store) {
    AddTitleLabel(UiText(sImportStatement), kContentWidth, kTitleSizePt);
    AddLabel(QFileInfo(fileName).fileName(), kLeft, kFileTop, kContentWidth, kLineHeight,
             TTextStyle(kInfoSizePt, prTextMuted).Bold());
    FFoundLabel = AddLabel(QString(), kLeft, kFoundTop, kContentWidth, kLineHeight,
                           TTextStyle(kInfoSizePt, prTextMuted));
    FNoteLabel = AddLabel(QString(), kLeft, kNoteTop, kContentWidth, kNoteHeight,
                          TTextStyle(kInfoSizePt, prWarning));
    int top = kMappingTop;
    // Only a CSV gets the two chip rows. For a CSV the preview then starts at 132 + 32 + 8 + 32 +
    // 12 = 216; for QIF and OFX it starts at 132.
    if (file.Format == sfCsv) {
        BuildMappingRow(top);
        top += 2 * kChipHeight + kRowGap + kBelowGap;
    }
    FPreview = new TStatementPreview(this);
    FPreview->setAccessibleName(UiText(sStmtRowsName));
    FPreview->setGeometry(Scale(kLeft), Scale(top), Scale(kContentWidth), Scale(kPreviewHeight));
    // For a CSV this sets top to 216 + 330 + 12 = 558, the top of the category, remember and rules
    // chips. The counts label then sits at 558 + 32 + 12 = 602, and the client height becomes 624.
    top += kPreviewHeight + kBelowGap;

    FCategoryButton = NewChip(this, kLeft, top, kCategoryChipWidth);
    FCategoryButton->SetIcon(ikTag);
    FCategoryButton->OnClick = [this](QObject*) { NextCategory(); };
    FRememberButton = NewChip(this, kLeft + kCategoryChipWidth + kChipGap, top, kRememberChipWidth);
    FRememberButton->SetIcon(ikPlus);
    FRememberButton->OnClick = [this](QObject*) { RememberOfferedRule(); };
    // Stays hidden until NextCategory has a rule to offer. Replan hides it again.
    FRememberButton->hide();
    FRulesButton = new TModernButton(UiText(sStmtRules), bkSecondary, this);
    FRulesButton->SetFontSize(kChipSizePt);
    FRulesButton->setGeometry(Scale(kLeft + kContentWidth - kRulesWidth), Scale(top),
                              Scale(kRulesWidth), Scale(kChipHeight));
    FRulesButton->OnClick = [this](QObject*) {
        // Only an accepted rules dialog recategorizes, and only rows the user did not categorize
        // by hand.
        if (TRulesDialog::Execute(this, FStore))
            Recategorize();
    };
    top += kChipHeight + kBelowGap;
    FCountsLabel = AddLabel(QString(), kLeft, top, kContentWidth, kCountsHeight,
                            TTextStyle(kInfoSizePt + 1, prText).Bold());
    FitClientHeight(top + kCountsHeight);
    AddButtons(
        UiText(sImport), bkPrimary, [this](QObject*) { ImportClicked(); }, true);
    StyleOkButtonWithCheck();

    FPreview->OnSelect = [this](QObject*) { ShowSelection(); };
    FPreview->OnIncludeChanged = [this](QObject*) { ShowCounts(); };
    FPreview->OnChangeCategory = [this](QObject*) { NextCategory(); };

    // For QIF this note stays, because ShowMapping returns before it touches the note label. For a
    // CSV, ShowMapping replaces the note with the ambiguous-date warning or clears it.
    if (file.Format == sfQif && file.SplitTransactions > 0)
        FNoteLabel->SetCaption(
            QString::fromStdString(TrFmt(sStmtSplitsNote, file.SplitTransactions)));
    // Replan needs the preview, the remember button and the OK button, so it runs only after all
    // of them exist. ShowMapping then fills the found line and, for a CSV, the chip captions.
    Replan();
    ShowMapping();
}

void TStatementDialog::BuildMappingRow(int top) {
    FDateButton = NewChip(this, kLeft, top, kColumnChipWidth);
    FDateButton->OnClick = [this](QObject*) {
        FMapping.DateColumn = NextColumn(FMapping.DateColumn, false);
        Replan();
        ShowMapping();
    };
    const TStr modeCaptions[] = {sStmtModeSigned, sStmtModeSign, sStmtModeDebitCredit};
    std::vector<TModernButton*> modes;
    // The mode chips sit to the right of the date chip, at 238, 428 and 618 for m = 0, 1 and 2.
    // The last one ends at 798, inside the 872 right margin.
    for (int m = 0; m < 3; ++m) {
        TModernButton* chip =
            NewChip(this, kLeft + kColumnChipWidth + kChipGap + m * (kModeChipWidth + kChipGap),
                    top, kModeChipWidth);
        chip->SetCaption(UiText(modeCaptions[m]));
        // The index m is taken as the TAmountMode, so the captions above must stay in the same
        // order as the modes. ShowMapping compares the mode with m the same way.
        chip->OnClick = [this, m](QObject*) { SetMode(TAmountMode(m)); };
        FModeButtons[size_t(m)] = chip;
        modes.push_back(chip);
    }
    FModeGroup = new TChoiceGroup(cmPress, this);
    FColumnChipsTop = top + kChipHeight + kRowGap;
    // All four column chips start at the same spot. PlaceColumnChips sets their real positions
    // once ShowMapping knows which ones are visible.
    FAmountButton = NewChip(this, kLeft, FColumnChipsTop, kColumnChipWidth);
    FSecondButton = NewChip(this, kLeft, FColumnChipsTop, kColumnChipWidth);
    FDescriptionButton = NewChip(this, kLeft, FColumnChipsTop, kDescriptionChipWidth);
    FAlsoButton = NewChip(this, kLeft, FColumnChipsTop, kAlsoChipWidth);
    FAmountButton->OnClick = [this](QObject*) {
        // The reference selects the field the first chip cycles: the debit column in debit/credit
        // mode, the amount column otherwise.
        int& column = FMapping.Mode == amDebitCredit ? FMapping.DebitColumn : FMapping.AmountColumn;
        column = NextColumn(column, false);
        Replan();
        ShowMapping();
    };
    FSecondButton->OnClick = [this](QObject*) {
        int& column = FMapping.Mode == amDebitCredit ? FMapping.CreditColumn : FMapping.SignColumn;
        column = NextColumn(column, false);
        Replan();
        ShowMapping();
    };
    FDescriptionButton->OnClick = [this](QObject*) {
        std::vector<int32_t>& columns = FMapping.DescriptionColumns;
        // The first description column wraps around rather than becoming none. If the list is
        // empty, the column after -1 (that is, 0) becomes its first entry.
        const int next = NextColumn(columns.empty() ? -1 : columns[0], false);
        if (columns.empty())
            columns.push_back(next);
        else
            columns[0] = next;
        Replan();
        ShowMapping();
    };
    FAlsoButton->OnClick = [this](QObject*) {
        std::vector<int32_t>& columns = FMapping.DescriptionColumns;
        // The second description column may become none. With 4 columns and the second at 3, the
        // next value is -1, and the trim below leaves only the first entry. A second entry is
        // added only when a first one exists.
        const int next = NextColumn(columns.size() > 1 ? columns[1] : -1, true);
        columns.resize(std::min<size_t>(columns.size(), 1));
        if (next >= 0 && !columns.empty())
            columns.push_back(next);
        Replan();
        ShowMapping();
    };
    FModeGroup->SetButtons(modes);
}

// Hidden chips take no room. In signed mode the second chip is hidden, so the description chip
// moves to 28 + 200 + 10 = 238 instead of 448.
void TStatementDialog::PlaceColumnChips() {
    const std::pair<TModernButton*, int> chips[] = {{FAmountButton, kColumnChipWidth},
                                                    {FSecondButton, kColumnChipWidth},
                                                    {FDescriptionButton, kDescriptionChipWidth},
                                                    {FAlsoButton, kAlsoChipWidth}};
    int left = kLeft;
    for (const auto& [chip, chipWidth] : chips) {
        // isVisibleTo is used rather than isVisible so that placement also works before the dialog
        // is shown, as during construction.
        if (!chip->isVisibleTo(this))
            continue;
        const int x = Scale(left);
        // Once shown in Arabic the dialog's children stand mirrored.
        chip->move(Mirrored() ? width() - x - chip->width() : x, Scale(FColumnChipsTop));
        left += chipWidth + kChipGap;
    }
}

QString TStatementDialog::ColumnName(int column) const {
    // Both -1 (no column chosen) and a column past the headers read as none.
    if (column < 0 || column >= FFile.Layout.Headers.size())
        return UiText(sStmtNone);
    return FFile.Layout.Headers[column];
}

// Cycles through the columns. With 5 columns: -1 gives 0, and 4 gives 0, or -1 when none is
// allowed. A layout with no columns always gives -1.
int TStatementDialog::NextColumn(int column, bool allowNone) const {
    const int count = FFile.Layout.ColumnCount;
    if (count <= 0)
        return -1;
    const int next = column + 1;
    if (next >= count)
        return allowNone ? -1 : 0;
    return next;
}

void TStatementDialog::SetMode(TAmountMode mode) {
    // Clicking the mode already in force returns early only when its chip also shows as checked.
    // Otherwise it falls through, and ShowMapping checks the chip again.
    if (FMapping.Mode == mode && FModeButtons[size_t(mode)]->Checked())
        return;
    FMapping.Mode = mode;
    // A mode needs its columns: take the amount column for the debit and
    // the next one for the other, which the user cycles from there.
    if (mode == amDebitCredit) {
        if (FMapping.DebitColumn < 0)
            FMapping.DebitColumn = std::max(0, FMapping.AmountColumn);
        if (FMapping.CreditColumn < 0)
            FMapping.CreditColumn = NextColumn(FMapping.DebitColumn, false);
    } else {
        if (FMapping.AmountColumn < 0)
            FMapping.AmountColumn = std::max(0, FMapping.DebitColumn);
        if (mode == amSignColumn && FMapping.SignColumn < 0)
            FMapping.SignColumn = NextColumn(FMapping.AmountColumn, false);
    }
    Replan();
    ShowMapping();
}

void TStatementDialog::ShowMapping() {
    FFoundLabel->SetCaption(FoundText(FFile, FMapping));
    // QIF and OFX have no chips (they stay null), so only the found line is refreshed for them.
    if (FFile.Format != sfCsv)
        return;
    // The pattern as in the line above it, with the file's own separator.
    FNoteLabel->SetCaption(
        ColumnDateFormat(FFile.Layout, FMapping.DateColumn).Ambiguous
            ? QString::fromStdString(
                  TrFmt(sStmtAmbiguousDates, DatePattern(FFile, FMapping).toStdString()))
            : QString());
    FDateButton->SetCaption(Labelled(sStmtDateColumn, ColumnName(FMapping.DateColumn)));
    // Each mode chip's check is set from the mode, so exactly the current mode's chip ends up
    // checked.
    for (int m = 0; m < 3; ++m)
        FModeButtons[size_t(m)]->SetChecked(FMapping.Mode == m);
    const bool split = FMapping.Mode == amDebitCredit;
    FAmountButton->SetCaption(
        Labelled(split ? sStmtDebitColumn : sStmtAmountColumn,
                 ColumnName(split ? FMapping.DebitColumn : FMapping.AmountColumn)));
    // Visibility must be settled before PlaceColumnChips runs at the end, because placement skips
    // hidden chips.
    FSecondButton->setVisible(FMapping.Mode != amSigned);
    FSecondButton->SetCaption(
        Labelled(split ? sStmtCreditColumn : sStmtSignColumn,
                 ColumnName(split ? FMapping.CreditColumn : FMapping.SignColumn)));
    const std::vector<int32_t>& d = FMapping.DescriptionColumns;
    FDescriptionButton->SetCaption(
        Labelled(sStmtDescriptionColumn, ColumnName(d.empty() ? -1 : d[0])));
    FAlsoButton->SetCaption(Labelled(sStmtAlsoColumn, ColumnName(d.size() > 1 ? d[1] : -1)));
    PlaceColumnChips();
}

void TStatementDialog::Replan() {
    // A CSV is mapped afresh from its raw rows with the current mapping. QIF and OFX rows are
    // taken as read.
    TStatementRows rows =
        FFile.Format == sfCsv ? MapCsvRows(FFile.CsvRows, FFile.Layout, FMapping) : FFile.Rows;
    FPlan = FPlanner.Plan(std::move(rows));
    // Planning anew discards hand-set categories and ticks, so no row counts as set by hand
    // afterwards. The offered rule belonged to the old rows, so its button is hidden.
    FSetByHand.assign(FPlan.Rows.size(), false);
    FRememberButton->hide();
    // The selection must be read before SetRows, which resets it to the first row. It is then
    // restored clamped, and an empty selection (-1) becomes row 0.
    const int selected = FPreview->SelectedRow();
    FPreview->SetRows(&FPlan.Rows, &FStore);
    FPreview->SelectRow(std::max(0, selected));
    // SelectRow fires OnSelect only when the row actually changes, so the category chip and the
    // counts are refreshed here explicitly.
    ShowSelection();
    ShowCounts();
}

void TStatementDialog::Recategorize() {
    // The planner is told first so that CategoryFor applies the new rules. Unreadable rows and
    // rows set by hand keep their category; the ticks are untouched.
    FPlanner.RulesChanged();
    for (size_t i = 0; i < FPlan.Rows.size(); ++i) {
        TImportRow& item = FPlan.Rows[i];
        if (item.Row.Readable() && !FSetByHand[i])
            item.CategoryId = FPlanner.CategoryFor(item.Row);
    }
    // Only the rows' categories changed (the categories themselves cannot
    // while the dialog is open): the selection and the scroll stay.
    FPreview->RowsChanged();
    ShowSelection();
}

void TStatementDialog::ShowSelection() {
    const int row = FPreview->SelectedRow();
    // With no selection, or an unreadable row selected, the chip is disabled and shows "-".
    const bool readable = row >= 0 && FPlan.Rows[size_t(row)].Row.Readable();
    FCategoryButton->setEnabled(readable);
    FCategoryButton->SetCaption(
        Labelled(sStmtCategory, readable ? FPreview->StatusText(row) : QStringLiteral("-")));
}

void TStatementDialog::NextCategory() {
    const int row = FPreview->SelectedRow();
    if (row < 0 || !FPlan.Rows[size_t(row)].Row.Readable())
        return;
    TImportRow& item = FPlan.Rows[size_t(row)];
    // The categories of the row's kind in list order, then uncategorized.
    std::vector<const TCategory*> kinds;
    // Example: an income row, with income categories A (id 4) and B (id 7). Uncategorized (0) goes
    // to A, A goes to B, and B goes back to 0. An id not found in the list also starts at A. When
    // the row's kind has no categories, it stays 0.
    for (const TCategory& c : FStore.Categories) {
        if (c.IsIncome == item.Row.IsIncome)
            kinds.push_back(&c);
    }
    size_t at = kinds.size();
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i]->Id == item.CategoryId)
            at = i;
    }
    const size_t next = at == kinds.size() ? 0 : at + 1;
    item.CategoryId = next < kinds.size() ? kinds[next]->Id : 0;
    // Marked by hand so that a rule taught later does not overwrite this choice in Recategorize.
    FSetByHand[size_t(row)] = true;
    FPreview->RowChanged(row);
    ShowSelection();
    // A rule is offered only when the description yields rule text and the row now has a category.
    // Choosing uncategorized hides the offer. The category is kept with the text, so Remember adds
    // the rule for the category that was offered.
    FOfferedText = ProposedRuleText(item.Row.Description);
    FOfferedCategory = item.CategoryId;
    const bool offer = !FOfferedText.isEmpty() && item.CategoryId != 0;
    if (offer)
        FRememberButton->SetCaption(
            QString::fromStdString(TrFmt(sStmtRememberRule, FOfferedText.toStdString(),
                                         FPreview->StatusText(row).toStdString())));
    FRememberButton->setVisible(offer);
}

void TStatementDialog::RememberOfferedRule() {
    // If RememberRule declines, the offer stays visible and nothing else changes. Once it is
    // added, the rule is in the store; the flow removes it again if the dialog is cancelled.
    if (!RememberRule(FStore, FOfferedText, FOfferedCategory))
        return;
    FRememberButton->hide();
    Recategorize();
}

void TStatementDialog::ShowCounts() {
    int imported = 0;
    int duplicates = 0;
    int unreadable = 0;
    // Unreadable rows are counted first. A readable row that is left out counts under the
    // duplicates figure, whatever made it excluded.
    for (const TImportRow& item : FPlan.Rows) {
        if (!item.Row.Readable())
            ++unreadable;
        else if (item.Include)
            ++imported;
        else
            ++duplicates;
    }
    FCountsLabel->SetCaption(
        QString::fromStdString(TrFmt(sStmtCounts, imported, duplicates, unreadable)));
    // Import can be clicked only while at least one row will be imported.
    if (OkButton())
        OkButton()->setEnabled(imported > 0);
}

void TStatementDialog::ImportClicked() {
    // For a CSV whose mapping lacks a needed column, the click does nothing and the dialog stays
    // open.
    if (FFile.Format == sfCsv && !MappingComplete(FMapping, FFile.Layout.ColumnCount))
        return;
    done(mrOk);
}
