// SPDX-License-Identifier: GPL-3.0-or-later
// Builds for CPUs this code has no SHA instructions for use the portable
// block function only.

#include "crypto/Sha256Compress.h"

#if !defined(__x86_64__) && !defined(__i386__) && !defined(__aarch64__)

TSha256CompressFn Sha256HardwareCompressor() {
    return nullptr;
}

#endif
