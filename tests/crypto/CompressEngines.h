// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both SHA-256 block functions for data-driven tests: every vector runs on
// the portable code and, where the CPU has SHA instructions, on those too.

#include "crypto/Sha256Compress.h"

#include <QMetaType>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(TSha256CompressFn)

inline std::vector<std::pair<const char*, TSha256CompressFn>> CompressEngines() {
    std::vector<std::pair<const char*, TSha256CompressFn>> engines{
        {"portable", &Sha256CompressPortable}};
    if (TSha256CompressFn hardware = Sha256HardwareCompressor())
        engines.emplace_back("sha-instructions", hardware);
    return engines;
}
