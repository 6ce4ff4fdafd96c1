// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the crypto library and its tests; the program never includes it.
//
// Lets tests force the portable block function or plant a broken one.

#include "crypto/Sha256Compress.h"

// Replaces the block function (null goes back to the choice made from the
// CPU). Sha256Compressor() answers the function in use.
void SetSha256Compressor(TSha256CompressFn compress);
