// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Account.h"

#include "crypto/Bytes.h"
#include "crypto/Pbkdf2.h"
#include "crypto/VaultRandom.h"
#include "store/Store.h"

namespace {

constexpr int DerivedKeySize = 32;

} // namespace

std::string DeriveHash(const std::string& password, const std::string& saltHex, uint32_t count) {
    TBytes passwordBytes = BytesOfText(password);
    const TBytes salt = HexToBytes(saltHex);
    TBytes key = Pbkdf2HmacSha256(passwordBytes, salt, count, DerivedKeySize);
    std::string hex = BytesToHex(key);
    WipeBytes(passwordBytes);
    WipeBytes(key);
    return hex;
}

bool TStore::HasAccount() const {
    return !AdminUser.empty() && !Hash.empty() && !Salt.empty();
}

// Everything is computed before any field changes, so a failing random
// generator (EVaultRandomError) leaves the account exactly as it was and the
// old password still opens it.
void TStore::SetCredentials(const std::string& user, const std::string& password) {
    std::string newUser(TrimName(user));
    TBytes saltBytes = RandomByteArray(AccountSaltSize);
    std::string newSalt = BytesToHex(saltBytes);
    std::string newHash = DeriveHash(password, newSalt, AccountIterations);

    AdminUser = std::move(newUser);
    Salt = std::move(newSalt);
    Hash = std::move(newHash);
    Iterations = AccountIterations;
}

// The password is derived in full before the user name is looked at, so a
// wrong name costs the same time as a wrong password and the answer does not
// tell which of the two was wrong.
bool TStore::VerifyLogin(const std::string& user, const std::string& password) const {
    if (!HasAccount())
        return false;
    // A negative count cannot have produced the stored key; read as unsigned
    // it would run billions of iterations on the GUI thread.
    if (Iterations < 0)
        return false;
    std::string computed = DeriveHash(password, Salt, static_cast<uint32_t>(Iterations));
    TBytes computedBytes = BytesOfText(computed);
    const bool hashMatches = ConstantTimeEquals(computedBytes, BytesOfText(Hash));
    WipeBytes(computedBytes);
    WipeText(computed);
    if (!hashMatches)
        return false;
    return SameName(TrimName(user), AdminUser);
}
