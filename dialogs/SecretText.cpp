// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SecretText.h"

#include "crypto/Bytes.h"

#include <QByteArray>

TSecretText::TSecretText(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    FText.assign(utf8.constData(), size_t(utf8.size()));
    // The converted buffer is zeroed here, so its copy of the password is not freed unwiped.
    SecureZero(utf8.data(), size_t(utf8.size()));
}

TSecretText::~TSecretText() {
    WipeText(FText);
}
