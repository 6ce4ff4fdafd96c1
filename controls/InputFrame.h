// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TInputFrame: the rounded, themed frame around every text field. It owns
// one borderless editor (a one-line QLineEdit or a multi-line QPlainTextEdit),
// lays it out, and paints the field's background, border, focus ring, a
// leading icon and, for passwords, an eye that shows or hides the text.
// Typing, selection, clipboard, caret and placeholder stay the editor's.
// Owners reach the editor through Edit() or Memo() for the placeholder,
// maximum length and change/key handlers.

#include "controls/ThemedControl.h"
#include "theme/Icons.h"

class QLineEdit;
class QPlainTextEdit;

class TInputFrame : public TThemedControl {
    Q_OBJECT

public:
    // A password frame is one-line only; Password is ignored for Multiline.
    TInputFrame(QWidget* parent, TIconKind icon, bool password, bool multiline);

    // Exactly one of the two exists.
    QLineEdit* Edit() const { return FEdit; }
    QPlainTextEdit* Memo() const { return FMemo; }

    TIconKind Icon() const { return FIcon; }
    bool HasReveal() const { return FHasReveal; }
    bool Revealed() const { return FRevealed; }
    bool EditorFocused() const { return FEditorFocused; }

    QString Text() const;
    void SetText(const QString& text);
    void Clear();
    // The editor's placeholder, shown while it is empty. It also names the
    // editor for assistive technology unless something else names it.
    void SetPlaceholder(const QString& text);
    QString Placeholder() const;
    // Gives the editor the keyboard focus if it can take it.
    void FocusEditor();
    // Shows (true) or masks (false) a password frame's text.
    void SetRevealed(bool revealed);
    // Copies prInput and prText into the editor where they differ.
    void ApplyColors();

    // Left edge of the eye zone in left-to-right coordinates.
    int RevealZoneLeft() const;

    // The frame is only a container for assistive tools: the editor carries
    // the field's name, so a reader says it once (naming the frame too made
    // it say the name again for the frame).
    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }
    QString AccessibleText() const override { return QString(); }

protected:
    void Paint(QPainter& canvas) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Editor() const;
    void LayoutEditor();
    void CentreEditVertically();
    void SyncEditorAccessibleName();

    QLineEdit* FEdit = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TIconKind FIcon = ikNone;
    bool FHasReveal = false;
    bool FRevealed = false;
    bool FEditorFocused = false;
    // The accessible name this frame last gave the editor, so a name set by
    // an owner is never overwritten.
    QString FAutoName;
};
