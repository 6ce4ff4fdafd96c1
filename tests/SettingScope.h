// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One guard for each piece of process-wide state a test changes: it sets the
// value for as long as it lives and then puts back the value from before,
// also when a failed check leaves the test early, so that nothing leaks into
// the next test. A guard that is a member of the test class holds for all
// its tests; one in a test function for that test alone.

#include "crypto/CryptoFault_p.h"
#include "crypto/Sha256Compress_p.h"
#include "crypto/VaultRandom_p.h"
#include "lang/Calendar_p.h"
#include "lang/Language.h"
#include "platform/FileIo_p.h"

#include <type_traits>
#include <utility>

// Get answers the value in force, Set replaces it.
template <auto Get, auto Set> class TSettingScope {
public:
    using TValue = std::decay_t<decltype(Get())>;

    explicit TSettingScope(TValue value) : FSaved(Get()) { Set(std::move(value)); }
    ~TSettingScope() { Set(std::move(FSaved)); }
    TSettingScope(const TSettingScope&) = delete;
    TSettingScope& operator=(const TSettingScope&) = delete;

private:
    TValue FSaved;
};

using TClockScope = TSettingScope<&Clock, &SetClock>;
using TLanguageScope = TSettingScope<&ActiveLanguage, &SetCurrentLanguage>;
using TFileFaultScope = TSettingScope<&FileFaultHook, &SetFileFaultHook>;
using TRenameFormScope = TSettingScope<&RenameForm, &SetRenameForm>;
using TRandomSourceScope = TSettingScope<&RandomSource, &SetRandomSource>;
using TSha256CompressorScope = TSettingScope<&Sha256Compressor, &SetSha256Compressor>;
using TCryptoFaultScope = TSettingScope<&CryptoFault, &SetCryptoFault>;
