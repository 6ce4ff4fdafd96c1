// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AES with a 256-bit key (FIPS-197) and the counter mode of NIST SP 800-38A.
// Nothing in the program is encrypted with it; the start-up self-test keeps it
// honest against the published vectors.

#include "crypto/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr size_t Aes256KeySize = 32;
inline constexpr size_t AesBlockSize = 16;
inline constexpr size_t Aes256Rounds = 14;
inline constexpr size_t Aes256ScheduleSize = AesBlockSize * (Aes256Rounds + 1); // 240

using TAesBlock = std::array<uint8_t, AesBlockSize>;
using TAes256Schedule = std::array<uint8_t, Aes256ScheduleSize>;

// Throws std::runtime_error "AES-256 needs a 32 byte key" for any other
// key length.
TAes256Schedule Aes256ExpandKey(const TBytes& key);
TAesBlock Aes256EncryptBlock(const TAes256Schedule& schedule, const TAesBlock& input);
// Encrypts or decrypts data in place; the IV is the first counter block.
// Throws std::runtime_error "AES-CTR needs a 16 byte IV" (checked first),
// then the key error above; on an error the data is unchanged.
void Aes256Ctr(const TBytes& key, const TBytes& iv, TBytes& data);
