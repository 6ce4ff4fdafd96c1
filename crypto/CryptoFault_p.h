// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the crypto library and its tests; the program never includes it.
//
// Deliberately broken primitives, so that tests can show the start-up
// self-test stops at the case that covers each one. The default is cfNone.

enum TCryptoFault {
    cfNone,
    cfSha256Compression, // every SHA-256 block comes out wrong
    cfAesMixColumns,     // the AES MixColumns step leaves the state as it is
};

void SetCryptoFault(TCryptoFault fault);
TCryptoFault CryptoFault();
