// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The administrator account: one user name and a salted PBKDF2-HMAC-SHA256
// key of the password, kept in the store's AdminUser, Salt, Hash and
// Iterations. The operations on those fields are TStore::HasAccount,
// SetCredentials and VerifyLogin (store/Store.h); they are built on the
// derivation below.

#include <cstdint>
#include <string>

// The iteration count of every account the program sets.
inline constexpr int32_t AccountIterations = 300000;
// Random bytes of a new salt.
inline constexpr int AccountSaltSize = 16;
// The fewest characters a new password may have (creating the account,
// changing the login); signing in accepts any non-empty password.
inline constexpr int AccountMinPasswordLength = 6;

// The stored-key form of a password: PBKDF2-HMAC-SHA256 over the password's
// UTF-8 bytes exactly as typed and the salt read from hex (pairs that are not
// hex count as zero bytes), 32 bytes, written as 64 lower-case hex digits.
// The password bytes and the key are zeroed before they are released.
std::string DeriveHash(const std::string& password, const std::string& saltHex, uint32_t count);
