// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ThemedDialog.h"
#include "theme/UiLanguage.h"

#include "lang/Language.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/Text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

// The button row: 40 high, 24 from the right and bottom edges, buttons 10
// apart and at least 100 wide.
constexpr int kButtonHeight = 40;
constexpr int kButtonMargin = 24;
constexpr int kButtonGap = 10;
constexpr int kButtonMinWidth = 100;
// The check-marked OK button of the editing dialogs is a little wider.
constexpr int kCheckButtonMinWidth = 110;
// Room below the last content for the gap and the button row.
constexpr int kButtonRowRoom = 92;

// Editing-dialog conventions.
constexpr int kTitleLeft = 28;
constexpr int kTitleTop = 24;
constexpr int kTitleHeight = 32;
constexpr int kCaptionLeft = 30;
constexpr int kCaptionHeight = 20;
constexpr int kCaptionSizePt = 8;
constexpr int kFieldLeft = 28;
constexpr int kErrorHeight = 22;
constexpr int kErrorSizePt = 9;

// The message boxes.
constexpr int kBoxTextLeft = 24;
constexpr int kBoxTitleTop = 22;
constexpr int kBoxTitleHeight = 30;
constexpr int kBoxTitleSizePt = 13;
constexpr int kBoxBodyTop = 58;
constexpr int kBoxBodySizePt = 10;
constexpr int kMessageWidth = 440;
constexpr int kMessageHeight = 210;
constexpr int kMessageBodyHeight = 80;
constexpr int kConfirmWidth = 420;
constexpr int kConfirmHeight = 190;
constexpr int kConfirmBodyHeight = 56;

// Enter must stay a new line inside plain or rich text editors, so these block the OK shortcut.
bool IsMultiLineEditor(const QWidget* widget) {
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

} // namespace

TThemedDialog::TThemedDialog(QWidget* owner, const QString& caption, int clientWidth,
                             int clientHeight)
    : QDialog(owner) {
    CreateDialog(caption, clientWidth, clientHeight);
}

// The filter was installed on the whole application; removing it keeps qApp from calling into a
// destroyed dialog.
TThemedDialog::~TThemedDialog() {
    qApp->removeEventFilter(this);
}

void TThemedDialog::CreateDialog(const QString& caption, int clientWidth, int clientHeight) {
    setWindowTitle(caption);
    // Screen readers name a dialog by its title; keep the name non-empty.
    if (caption.isEmpty())
        setAccessibleName(UiText(sAppName));
    // CustomizeWindowHint with only the title and close hints leaves out minimise and maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Design pixels go through Scale, so the same dialog grows on high-DPI screens.
    setFixedSize(Scale(clientWidth), Scale(clientHeight));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Palette(prPage));
    setPalette(colours);
    // Without auto-fill the Window colour set just above is not painted behind the children.
    setAutoFillBackground(true);
    // Key preview: the dialog sees Escape and Enter before the focused child.
    qApp->installEventFilter(this);
}

TTextLabel* TThemedDialog::AddLabel(const QString& text, int left, int top, int width, int height,
                                    const TTextStyle& style) {
    auto* label = new TTextLabel(text, this);
    label->setGeometry(Scale(left), Scale(top), Scale(width), Scale(height));
    label->SetStyle(style);
    if (style.IsWordWrap())
        label->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void TThemedDialog::AddButtons(const QString& caption, TButtonKind kind, TNotifyEvent clickHandler,
                               bool withCancel) {
    FOkButton = new TModernButton(caption, kind, this);
    FOkButton->resize(FOkButton->width(), Scale(kButtonHeight));
    FOkButton->AutoWidth();
    // The width is raised to at least Scale(100): a caption AutoWidth sizes to 80 at 96 DPI ends
    // up 100 wide.
    FOkButton->resize(std::max(FOkButton->width(), Scale(kButtonMinWidth)), Scale(kButtonHeight));
    FOkHandler = std::move(clickHandler);
    // With a handler no modal result is set, so the click does not close the dialog; the handler
    // must call done itself.
    if (FOkHandler)
        FOkButton->OnClick = FOkHandler;
    else
        FOkButton->SetModalResult(mrOk);

    if (withCancel) {
        FCancelButton = new TModernButton(UiText(sCancel), bkSecondary, this);
        // Cancel keeps the minimum width and is not sized to its caption.
        FCancelButton->resize(Scale(kButtonMinWidth), Scale(kButtonHeight));
        FCancelButton->SetModalResult(mrCancel);
    }
    PlaceButtonRow();
}

// OK is measured from the right edge and Cancel from OK's left edge, so this must run again
// whenever OK's width or the dialog's height changes. Example at 96 DPI in a 440 by 210 box with
// both buttons 100 wide: top = 210 - 24 - 40 = 146, OK x = 440 - 24 - 100 = 316, Cancel x = 316 -
// 10 - 100 = 206.
void TThemedDialog::PlaceButtonRow() {
    const int top = height() - Scale(kButtonMargin) - Scale(kButtonHeight);
    if (FOkButton)
        FOkButton->move(width() - Scale(kButtonMargin) - FOkButton->width(), top);
    if (FOkButton && FCancelButton)
        FCancelButton->move(FOkButton->x() - Scale(kButtonGap) - FCancelButton->width(), top);
}

TTextLabel* TThemedDialog::AddTitleLabel(const QString& text, int width, int fontSize) {
    return AddLabel(text, kTitleLeft, kTitleTop, width, kTitleHeight,
                    TTextStyle(fontSize, prText).Bold());
}

TTextLabel* TThemedDialog::AddCaptionLine(const QString& text, int top, int width) {
    return AddLabel(UpperCaption(text), kCaptionLeft, top, width, kCaptionHeight,
                    TTextStyle(kCaptionSizePt, prTextMuted).Bold());
}

TTextLabel* TThemedDialog::AddErrorLabel(int top, int width) {
    return AddLabel(QString(), kFieldLeft, top, width, kErrorHeight,
                    TTextStyle(kErrorSizePt, prDanger));
}

// Example: content ending at 300 gives a height of Scale(392). Call it before AddButtons, because
// PlaceButtonRow reads height() when it runs.
void TThemedDialog::FitClientHeight(int lastContentBottom) {
    setFixedHeight(Scale(lastContentBottom + kButtonRowRoom));
}

// Does nothing when AddButtons has not made an OK button.
void TThemedDialog::StyleOkButtonWithCheck() {
    if (!FOkButton)
        return;
    FOkButton->SetIcon(ikCheck);
    FOkButton->AutoWidth();
    FOkButton->resize(std::max(FOkButton->width(), Scale(kCheckButtonMinWidth)),
                      FOkButton->height());
    PlaceButtonRow();
}

// The close box and any other reject go through the same mrCancel result as Escape.
void TThemedDialog::reject() {
    done(mrCancel);
}

void TThemedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The flag keeps a second show from mirroring again, which would put the children back where
    // they started.
    if (UiRightToLeft() && !FMirrored) {
        FMirrored = true;
        MirrorChildren();
    }
    ApplyDarkTitleBar(this);
}

// Each direct child's x becomes width - x - child width: in a 440-wide dialog a child at 24 that
// is 100 wide moves to 316. Separate windows and children managed by the dialog's layout are
// skipped.
void TThemedDialog::MirrorChildren() {
    // Children placed by a layout follow the layout, not their coordinates.
    const QLayout* ownLayout = layout();
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow() || (ownLayout && ownLayout->indexOf(child) >= 0))
            continue;
        child->move(width() - child->x() - child->width(), child->y());
    }
}

bool TThemedDialog::EnterPressesOk() const {
    if (!FOkButton)
        return false;
    // The application focus counts only when it lies inside this dialog; otherwise the dialog's
    // own remembered focus child is judged.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        focused = focusWidget();
    if (qobject_cast<TModernButton*>(focused))
        return false;
    // Walking up the parents also catches a child of an editor, such as its viewport, holding the
    // focus.
    for (const QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        if (IsMultiLineEditor(w))
            return false;
    }
    return true;
}

bool TThemedDialog::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the events of the whole program; only key presses
    // inside this dialog matter. The decision depends on the focus, not on
    // the receiver, so a key passed on to a parent is judged the same way.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape cancels wherever the focus is in the dialog, even inside a multi-line editor;
    // returning true consumes the key.
    if (key == Qt::Key_Escape) {
        done(mrCancel);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && EnterPressesOk()) {
        // Exactly like a mouse click, so a validating handler runs.
        FOkButton->Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::unique_ptr<TThemedDialog> BuildMessageDialog(QWidget* owner, const QString& title,
                                                  const QString& text, bool isError) {
    auto dialog = std::make_unique<TThemedDialog>(owner, title, kMessageWidth, kMessageHeight);
    // The text spans the box less both side margins: 440 - 2 * 24 = 392.
    const int textWidth = kMessageWidth - 2 * kBoxTextLeft;
    dialog->AddLabel(title, kBoxTextLeft, kBoxTitleTop, textWidth, kBoxTitleHeight,
                     TTextStyle(kBoxTitleSizePt, isError ? prDanger : prText).Bold());
    dialog->AddLabel(text, kBoxTextLeft, kBoxBodyTop, textWidth, kMessageBodyHeight,
                     TTextStyle(kBoxBodySizePt, prTextMuted).WordWrap());
    // No handler and no Cancel, so OK closes the box with mrOk.
    dialog->AddButtons(UiText(sOK), bkPrimary, nullptr, false);
    dialog->setAccessibleDescription(text);
    return dialog;
}

std::unique_ptr<TThemedDialog> BuildConfirmDialog(QWidget* owner, const QString& title,
                                                  const QString& text, const QString& actionCaption,
                                                  bool danger) {
    auto dialog = std::make_unique<TThemedDialog>(owner, title, kConfirmWidth, kConfirmHeight);
    // 420 - 2 * 24 = 372 design pixels for the title and body.
    const int textWidth = kConfirmWidth - 2 * kBoxTextLeft;
    dialog->AddLabel(title, kBoxTextLeft, kBoxTitleTop, textWidth, kBoxTitleHeight,
                     TTextStyle(kBoxTitleSizePt, prText).Bold());
    dialog->AddLabel(text, kBoxTextLeft, kBoxBodyTop, textWidth, kConfirmBodyHeight,
                     TTextStyle(kBoxBodySizePt, prTextMuted).WordWrap());
    // Without a handler the action button closes with mrOk, which is what ThemedConfirm tests for.
    dialog->AddButtons(actionCaption, danger ? bkDanger : bkPrimary, nullptr, true);
    dialog->setAccessibleDescription(text);
    return dialog;
}

namespace {

// Runs a built box modally and frees it. The owner may go away while the
// box runs (it then takes the box with it), hence the guarded pointer.
int RunBox(std::unique_ptr<TThemedDialog> built) {
    QPointer<TThemedDialog> dialog = built.release();
    const int result = dialog->exec();
    // If the owner destroyed the box during exec, the guarded pointer is null and the delete does
    // nothing.
    delete dialog.data();
    return result;
}

} // namespace

void ThemedMessage(QWidget* owner, const QString& title, const QString& text, bool isError) {
    RunBox(BuildMessageDialog(owner, title, text, isError));
}

bool ThemedConfirm(QWidget* owner, const QString& title, const QString& text,
                   const QString& actionCaption, bool danger) {
    return RunBox(BuildConfirmDialog(owner, title, text, actionCaption, danger)) == mrOk;
}
