// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSecretText: a password's UTF-8 bytes for the store's account operations,
// overwritten with zeros when it goes. Converting a QString to UTF-8 makes a
// buffer of its own; that one is wiped at once instead of being released
// with the password in it.

#include <QString>

#include <string>

class TSecretText {
public:
    explicit TSecretText(const QString& text);
    ~TSecretText();
    TSecretText(const TSecretText&) = delete;
    TSecretText& operator=(const TSecretText&) = delete;

    const std::string& Get() const { return FText; }

private:
    std::string FText;
};
