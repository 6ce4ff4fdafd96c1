// SPDX-License-Identifier: GPL-3.0-or-later
#include "login/LoginScreen.h"
#include "theme/UiLanguage.h"

#include "controls/Button.h"
#include "controls/ChoiceGroup.h"
#include "controls/InputFrame.h"
#include "controls/StrengthBar.h"
#include "controls/TextLabel.h"
#include "controls/WebLink.h"
#include "crypto/Bytes.h"
#include "lang/Website.h"
#include "login/LoginHero.h"
#include "login/LoginScreen_p.h"
#include "store/Account.h"
#include "store/Store.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "theme/PasswordStrength.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {

// Design lengths (scaled at use).
constexpr int kCardWidth = 410;
constexpr int kCardRadius = 22;
constexpr int kPad = 34;      // card edge to its content, both sides and the bottom
constexpr int kFirstTop = 30; // card top to the header
constexpr int kHeroHeight = 160;
constexpr int kHeroStep = 168;
constexpr int kFieldHeight = 44;
constexpr int kFieldStep = 54;
constexpr int kConfirmStep = 52; // the meter sits closer under the confirmation
constexpr int kMeterIndent = 2;  // the meter's segments start inside the field's edge
constexpr int kMeterHeight = 20;
constexpr int kMeterStep = 24;
constexpr int kErrorHeight = 22;
constexpr int kErrorStep = 28;
constexpr int kButtonHeight = 46;
constexpr int kButtonStep = 64;
constexpr int kChipHeight = 30;
constexpr int kChipGap = 8;
constexpr int kBottomTrim = 6;    // the card ends this much short of chips + pad
constexpr int kScreenMargin = 16; // least room between the card and the screen's edge
constexpr int kLinkRoom = 36;     // under the card, kept free when centring it
constexpr int kRaise = 10;        // the card sits this much above the centre
constexpr int kLinkGap = 14;
constexpr int kLinkHeight = 22;
constexpr int kLinkPad = 8;

constexpr int kSmallSizePt = 9; // error line, chips and link

const QString kNewAdminName = QStringLiteral("admin");

// Characters as the user counts them: a pair of UTF-16 surrogates is one.
int CharacterCount(const QString& text) {
    return int(
        std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isLowSurrogate(); }));
}

// Blanks and control characters (codes up to 32) removed from both ends, as
// the store trims names.
QString TrimmedName(const QString& text) {
    const std::string utf8 = text.toStdString();
    const std::string_view trimmed = TrimName(utf8);
    return QString::fromUtf8(trimmed.data(), qsizetype(trimmed.size()));
}

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TLoginScreen::TLoginScreen(QWidget* parent) : TSurface(parent) {
    SetFillRole(prPage);

    FCard = new TSurface(this);
    FCard->setObjectName(loginparts::kCard);
    FCard->SetFillRole(prSurface);
    FCard->SetRadius(Scale(kCardRadius));
    FCard->SetBorder(true);

    FHero = new TLoginHero(FCard);
    FHero->setObjectName(loginparts::kHero);

    auto newField = [this](const char* name, TIconKind icon, bool password, TStr placeholder) {
        auto* field = new TInputFrame(FCard, icon, password, false);
        field->setObjectName(name);
        field->SetPlaceholder(UiText(placeholder));
        field->Edit()->installEventFilter(this);
        return field;
    };
    FUserEdit = newField(loginparts::kUserEdit, ikUser, false, sUsername);
    FPasswordEdit = newField(loginparts::kPasswordEdit, ikKey, true, sPassword);
    FConfirmEdit = newField(loginparts::kConfirmEdit, ikCheck, true, sConfirmPassword);
    connect(FPasswordEdit->Edit(), &QLineEdit::textChanged, this, [this] { PasswordChanged(); });

    FStrengthMeter = new TStrengthBar(FCard);
    FStrengthMeter->setObjectName(loginparts::kStrengthMeter);

    FErrorLabel = new TTextLabel(FCard);
    FErrorLabel->setObjectName(loginparts::kErrorLabel);
    FErrorLabel->SetStyle(TTextStyle(kSmallSizePt, prDanger));
    FErrorLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    FFieldError.SetLabel(FErrorLabel);

    FSubmitButton = new TModernButton(QString(), bkPrimary, FCard);
    FSubmitButton->setObjectName(loginparts::kSubmitButton);
    FSubmitButton->OnClick = [this](QObject*) { Submit(); };

    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = TLanguage(i);
        auto* chip = new TModernButton(QString::fromUtf8(LanguageNames[i]), bkChip, FCard);
        chip->setObjectName(QString::fromLatin1(loginparts::kLanguageChipPrefix) +
                            QString::number(i));
        chip->SetFontSize(kSmallSizePt);
        chip->setToolTip(UiText(sLanguage));
        chip->SetChecked(language == ActiveLanguage());
        chip->OnClick = [this, language](QObject*) { LanguageChipClicked(language); };
        FLanguageButtons[size_t(i)] = chip;
    }
    // One tab stop after the button; the arrows move along the chips and
    // Space or Enter chooses, since a new language rebuilds the window.
    auto* languages = new TChoiceGroup(cmFocusOnly, this);
    languages->SetButtons({FLanguageButtons.begin(), FLanguageButtons.end()});

    FMakerLink = new TWebLink(this);
    FMakerLink->setObjectName(loginparts::kMakerLink);
    FMakerLink->SetFontSize(kSmallSizePt);
    FMakerLink->SetAlignment(Qt::AlignHCenter);
    FMakerLink->SetTexts(UiText(sMadeBy), QString::fromLatin1(kWebsiteHost),
                         QString::fromLatin1(kWebsiteAddress));
    FMakerLink->setToolTip(UiText(sVisitWebsite));

    FConfirmEdit->hide();
    FStrengthMeter->hide();
    UpdateSubmitCaption();
    LayOut();
}

void TLoginScreen::SetMode(TLoginMode mode, const QString& userName) {
    FMode = mode;
    const bool create = mode == lmCreateAdmin;
    FHero->SetTexts(UiText(create ? sCreateAdmin : sWelcomeBack),
                    UiText(create ? sCreateAdminHint : sSignInHint));
    // The card is announced by its heading when the focus first enters it.
    FCard->setAccessibleName(FHero->Title());
    FSubmitButton->SetIcon(create ? ikShield : ikUnlock);
    FUserEdit->SetText(create ? kNewAdminName : userName);
    FConfirmEdit->setVisible(create);
    FStrengthMeter->setVisible(create);
    ClearPasswords();
    FFieldError.Clear();
    SetBusy(false);
    UpdateSubmitCaption();
    LayOut();
}

void TLoginScreen::ClearPasswords() {
    for (TInputFrame* field : {FPasswordEdit, FConfirmEdit}) {
        field->Clear();
        field->SetRevealed(false);
    }
    FStrengthMeter->SetLevel(-1);
}

void TLoginScreen::ShowError(const QString& message) {
    SetBusy(false);
    FFieldError.Show(message, FPasswordEdit);
    FPasswordEdit->Edit()->selectAll();
}

void TLoginScreen::FocusFirst() {
    if (FMode == lmCreateAdmin || FUserEdit->Text().isEmpty())
        FUserEdit->FocusEditor();
    else
        FPasswordEdit->FocusEditor();
}

void TLoginScreen::SetBusy(bool busy) {
    if (busy == FBusy)
        return;
    FBusy = busy;
    FSubmitButton->setEnabled(!busy);
    for (TModernButton* chip : FLanguageButtons)
        chip->setEnabled(!busy);
    UpdateSubmitCaption();
}

void TLoginScreen::UpdateSubmitCaption() {
    TStr caption = FMode == lmCreateAdmin ? sCreateAccount : sSignIn;
    if (FBusy)
        caption = sPleaseWait;
    FSubmitButton->SetCaption(UiText(caption));
}

void TLoginScreen::Submit() {
    if (FBusy)
        return;
    FFieldError.Clear();
    const QString userName = TrimmedName(FUserEdit->Text());
    if (userName.isEmpty()) {
        FFieldError.Show(UiText(sErrEnterUser), FUserEdit);
        return;
    }
    const QString password = FPasswordEdit->Text();
    if (password.isEmpty()) {
        ShowError(UiText(sErrEnterPassword));
        return;
    }
    if (FMode == lmCreateAdmin) {
        if (CharacterCount(password) < AccountMinPasswordLength) {
            ShowError(QString::fromStdString(TrFmt(sErrPwShort, AccountMinPasswordLength)));
            return;
        }
        if (FConfirmEdit->Text() != password) {
            FFieldError.Show(UiText(sErrPwMismatch), FConfirmEdit);
            return;
        }
    }
    if (!OnSubmit)
        return;
    SetBusy(true);
    // The owner blocks the event loop while it derives the key: let the
    // "Please wait..." caption and the disabled buttons reach the screen
    // first. Whatever is pending may close the window and this screen.
    const QPointer<TLoginScreen> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    OnSubmit(this, userName, password, FMode);
}

void TLoginScreen::LanguageChipClicked(TLanguage language) {
    if (language != ActiveLanguage() && OnLanguage)
        OnLanguage(this, language);
}

void TLoginScreen::PasswordChanged() {
    FFieldError.Clear();
    if (FMode != lmCreateAdmin)
        return;
    // toStdString would free a UTF-8 copy of the password unwiped on every
    // keystroke; this one is overwritten.
    QByteArray utf8 = FPasswordEdit->Text().toUtf8();
    FStrengthMeter->SetLevel(
        PasswordStrength(std::string_view(utf8.constData(), size_t(utf8.size()))));
    SecureZero(utf8.data(), size_t(utf8.size()));
}

void TLoginScreen::PlaceInCard(QWidget* child, const QRect& leftToRight) const {
    QRect r = leftToRight;
    if (UiRightToLeft())
        r.moveLeft(Scale(kCardWidth) - r.left() - r.width());
    child->setGeometry(r);
}

void TLoginScreen::LayOut() {
    const int pad = Scale(kPad);
    const int cardWidth = Scale(kCardWidth);
    const int inner = cardWidth - 2 * pad;
    const bool rightToLeft = UiRightToLeft();

    int y = Scale(kFirstTop);
    PlaceInCard(FHero, QRect(pad, y, inner, Scale(kHeroHeight)));
    y += Scale(kHeroStep);
    PlaceInCard(FUserEdit, QRect(pad, y, inner, Scale(kFieldHeight)));
    y += Scale(kFieldStep);
    PlaceInCard(FPasswordEdit, QRect(pad, y, inner, Scale(kFieldHeight)));
    y += Scale(kFieldStep);
    if (FMode == lmCreateAdmin) {
        PlaceInCard(FConfirmEdit, QRect(pad, y, inner, Scale(kFieldHeight)));
        y += Scale(kConfirmStep);
        const int indent = Scale(kMeterIndent);
        PlaceInCard(FStrengthMeter, QRect(pad + indent, y, inner - indent, Scale(kMeterHeight)));
        y += Scale(kMeterStep);
    }
    PlaceInCard(FErrorLabel, QRect(pad, y, inner, Scale(kErrorHeight)));
    y += Scale(kErrorStep);
    PlaceInCard(FSubmitButton, QRect(pad, y, inner, Scale(kButtonHeight)));
    y += Scale(kButtonStep);
    // Mirrored in right to left, so English stands rightmost there.
    const int gap = Scale(kChipGap);
    const int chipWidth = (inner - (kLanguageCount - 1) * gap) / kLanguageCount;
    for (int i = 0; i < kLanguageCount; ++i)
        PlaceInCard(FLanguageButtons[size_t(i)],
                    QRect(pad + i * (chipWidth + gap), y, chipWidth, Scale(kChipHeight)));

    const int cardHeight = y + Scale(kChipHeight) + pad - Scale(kBottomTrim);
    // Centred; on a screen too small for that, held off the edge the
    // reading starts at.
    const int margin = Scale(kScreenMargin);
    int cardLeft = (width() - cardWidth) / 2;
    if (cardLeft < margin)
        cardLeft = rightToLeft ? width() - cardWidth - margin : margin;
    const int cardTop =
        std::max((height() - cardHeight - Scale(kLinkRoom)) / 2 - Scale(kRaise), margin);
    FCard->setGeometry(cardLeft, cardTop, cardWidth, cardHeight);

    FMakerLink->AutoWidth(Scale(kLinkPad));
    const int linkWidth = FMakerLink->width();
    int linkLeft = (width() - linkWidth) / 2;
    if (linkLeft < 0)
        linkLeft = rightToLeft ? width() - linkWidth : 0;
    FMakerLink->setGeometry(linkLeft, cardTop + cardHeight + Scale(kLinkGap), linkWidth,
                            Scale(kLinkHeight));
}

void TLoginScreen::resizeEvent(QResizeEvent* event) {
    TSurface::resizeEvent(event);
    LayOut();
}

bool TLoginScreen::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnterKey(event)) {
        if (watched == FUserEdit->Edit()) {
            FPasswordEdit->FocusEditor();
            return true;
        }
        if (watched == FPasswordEdit->Edit() && FMode == lmCreateAdmin) {
            FConfirmEdit->FocusEditor();
            return true;
        }
        if (watched == FPasswordEdit->Edit() || watched == FConfirmEdit->Edit()) {
            Submit();
            return true;
        }
    }
    return TSurface::eventFilter(watched, event);
}
