// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TThemedDialog: the base of every dialog of the program. A fixed-size modal
// window in the page colour, built in code in left-to-right coordinates:
// Escape cancels, Enter presses the OK button (unless a button or a
// multi-line editor has the focus), the button row sits at the bottom right,
// and in right-to-left mode the children are mirrored once when the dialog is
// first shown. ThemedMessage and ThemedConfirm replace the platform's message
// boxes after start-up.
//
// All lengths passed to the base are design pixels (96 DPI) and go through
// Scale.

#include "controls/Button.h"
#include "controls/TextLabel.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

// The results a dialog closes with (QDialog::exec answers them).
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3, // the entry dialog's request to delete
};

class TThemedDialog : public QDialog {
    Q_OBJECT

public:
    // CreateDialog with these arguments.
    TThemedDialog(QWidget* owner, const QString& caption, int clientWidth, int clientHeight);
    ~TThemedDialog() override;

    // Creates the form: caption, fixed size (not resizable, no minimise or
    // maximise), centred over the owner's window, page colour, client size
    // S(width) x S(height), key preview and the show handling.
    void CreateDialog(const QString& caption, int clientWidth, int clientHeight);

    // A label parented to the dialog at (S(left), S(top), S(width),
    // S(height)) in Style, whose colour is a palette role; a word-wrapped one
    // starts at the top of its box, a single line is centred vertically.
    TTextLabel* AddLabel(const QString& text, int left, int top, int width, int height,
                         const TTextStyle& style);

    // The bottom-right button row: the OK button of the given kind (at least
    // S(100) wide), and with Cancel a secondary Cancel button to its left.
    // With a click handler the handler decides (it validates and closes the
    // dialog itself with done(mrOk)); without one the button closes the
    // dialog with mrOk.
    void AddButtons(const QString& caption, TButtonKind kind, TNotifyEvent clickHandler,
                    bool withCancel);

    TModernButton* OkButton() const { return FOkButton; }
    TModernButton* CancelButton() const { return FCancelButton; }
    // Whether the children were mirrored for right to left already.
    bool Mirrored() const { return FMirrored; }

    // Conventions shared by the editing dialogs (design pixels; each dialog
    // gives its own coordinates).
    // The dialog's title repeated inside it at (28, 24), 32 high.
    TTextLabel* AddTitleLabel(const QString& text, int width, int fontSize = 15);
    // A field's caption line at (30, top), 20 high, upper-cased for the
    // ASCII letters only. The field itself goes at left 28, 22 below.
    TTextLabel* AddCaptionLine(const QString& text, int top, int width);
    // The dialog's one error label at (28, top), 22 high, empty until
    // validation writes into it.
    TTextLabel* AddErrorLabel(int top, int width);
    // Sets the client height to the last content position plus the room of
    // the button row (92); call before AddButtons.
    void FitClientHeight(int lastContentBottom);
    // The OK button of the entry, category, settings and import dialogs:
    // the check icon, AutoWidth with a minimum of S(110), and both buttons
    // placed again at the bottom right.
    void StyleOkButtonWithCheck();

protected:
    // Closing the window (its close box) cancels, like Escape.
    void reject() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether Enter should press the OK button: not while a button or a
    // multi-line editor has the focus.
    bool EnterPressesOk() const;
    void MirrorChildren();
    void PlaceButtonRow();

    TNotifyEvent FOkHandler;
    bool FMirrored = false;
    QPointer<TModernButton> FOkButton;
    QPointer<TModernButton> FCancelButton;
};

// The two boxes below, built but not shown (the gallery and tests look at
// them without running a modal loop). A box made with an owner is that
// owner's child: release it before the owner goes.
std::unique_ptr<TThemedDialog> BuildMessageDialog(QWidget* owner, const QString& title,
                                                  const QString& text, bool isError);
std::unique_ptr<TThemedDialog> BuildConfirmDialog(QWidget* owner, const QString& title,
                                                  const QString& text, const QString& actionCaption,
                                                  bool danger);

// A message box with a title line (in the danger colour for an error), a
// word-wrapped body and an OK button. Returns when it is closed.
void ThemedMessage(QWidget* owner, const QString& title, const QString& text, bool isError);

// A confirmation box with the action button (danger-coloured when asked) and
// Cancel. True exactly when it closed through the action button; Cancel,
// Escape and the window's close box give false.
bool ThemedConfirm(QWidget* owner, const QString& title, const QString& text,
                   const QString& actionCaption, bool danger);
