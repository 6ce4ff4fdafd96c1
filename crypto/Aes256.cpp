// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/Aes256.h"

#include "crypto/CryptoFault_p.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The substitution table, indexed by byte value. It serves both the round function and the key
// schedule.
constexpr uint8_t SBox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

constexpr size_t WordSize = 4;
// Each round key is four words, so 15 round keys fill the 60 words.
constexpr size_t KeyWords = Aes256KeySize / WordSize;           // Nk = 8
constexpr size_t ScheduleWords = Aes256ScheduleSize / WordSize; // 60

// Multiplication by x in GF(2^8) with the AES polynomial.
inline uint8_t XTime(uint8_t b) {
    // Shift left; if the top bit was set, reduce by xoring 0x1b. For example, 0x57 gives 0xae and
    // 0x80 gives 0x1b.
    return static_cast<uint8_t>((b << 1) ^ ((b & 0x80) ? 0x1b : 0x00));
}

void AddRoundKey(uint8_t state[AesBlockSize], const uint8_t* roundKey) {
    for (size_t i = 0; i < AesBlockSize; ++i)
        state[i] ^= roundKey[i];
}

// Byte i of the state is row i % 4 of column i / 4; row r turns left by r.
void SubBytesShiftRows(uint8_t state[AesBlockSize], uint8_t scratch[AesBlockSize]) {
    // Output column c, row r takes the input byte at column (c + r) % 4, row r. For example,
    // column 0, row 1 reads state[5]. The result goes to scratch because writing in place would
    // overwrite bytes still to be read.
    for (size_t column = 0; column < 4; ++column)
        for (size_t row = 0; row < 4; ++row)
            scratch[4 * column + row] = SBox[state[4 * ((column + row) % 4) + row]];
    for (size_t i = 0; i < AesBlockSize; ++i)
        state[i] = scratch[i];
}

// Each column times the fixed polynomial {03}x^3 + {01}x^2 + {01}x + {02}.
void MixColumns(uint8_t state[AesBlockSize]) {
    // Test fault: the state passes through untouched.
    if (CryptoFault() == cfAesMixColumns)
        return;
    for (size_t column = 0; column < 4; ++column) {
        uint8_t* c = state + 4 * column;
        const uint8_t a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
        // With all the xor of the column, c[0] works out to 2·a0 ^ 3·a1 ^ a2 ^ a3. Each row takes
        // the same form, shifted by one.
        const uint8_t all = a0 ^ a1 ^ a2 ^ a3;
        c[0] = a0 ^ all ^ XTime(a0 ^ a1);
        c[1] = a1 ^ all ^ XTime(a1 ^ a2);
        c[2] = a2 ^ all ^ XTime(a2 ^ a3);
        c[3] = a3 ^ all ^ XTime(a3 ^ a0);
    }
}

// Adds one to the counter block as a 128-bit big-endian number; all ones
// wraps to zero.
void IncrementCounter(TAesBlock& counter) {
    // Walks from the last byte and stops at the first one that did not wrap. For example, ... 00
    // ff ff becomes ... 01 00 00.
    for (size_t i = AesBlockSize; i-- > 0;) {
        if (++counter[i] != 0)
            break;
    }
}

} // namespace

TAes256Schedule Aes256ExpandKey(const TBytes& key) {
    if (key.size() != Aes256KeySize)
        throw std::runtime_error("AES-256 needs a 32 byte key");
    TAes256Schedule schedule;
    // The first eight words are the key itself. Each later word is the word eight back xored with
    // temp.
    for (size_t i = 0; i < Aes256KeySize; ++i)
        schedule[i] = key[i];
    uint8_t temp[WordSize];
    uint8_t roundConstant = 0x01;
    for (size_t i = KeyWords; i < ScheduleWords; ++i) {
        for (size_t j = 0; j < WordSize; ++j)
            temp[j] = schedule[(i - 1) * WordSize + j];
        // Every eighth word is rotated, substituted and given the round constant, which doubles
        // each time. Only seven constants are used, for words 8, 16 … 56.
        if (i % KeyWords == 0) {
            const uint8_t first = temp[0];
            temp[0] = SBox[temp[1]] ^ roundConstant;
            temp[1] = SBox[temp[2]];
            temp[2] = SBox[temp[3]];
            temp[3] = SBox[first];
            roundConstant = XTime(roundConstant);
        } else if (i % KeyWords == 4) {
            for (size_t j = 0; j < WordSize; ++j)
                temp[j] = SBox[temp[j]];
        }
        for (size_t j = 0; j < WordSize; ++j)
            schedule[i * WordSize + j] = schedule[(i - KeyWords) * WordSize + j] ^ temp[j];
    }
    SecureZeroObject(temp);
    return schedule;
}

TAesBlock Aes256EncryptBlock(const TAes256Schedule& schedule, const TAesBlock& input) {
    uint8_t state[AesBlockSize];
    uint8_t scratch[AesBlockSize];
    for (size_t i = 0; i < AesBlockSize; ++i)
        state[i] = input[i];
    // Round key 0 goes on first. Round r uses bytes 16r .. 16r + 15, so round 14 ends at byte 239.
    // The last round skips MixColumns.
    AddRoundKey(state, schedule.data());
    for (size_t round = 1; round <= Aes256Rounds; ++round) {
        SubBytesShiftRows(state, scratch);
        if (round < Aes256Rounds)
            MixColumns(state);
        AddRoundKey(state, schedule.data() + round * AesBlockSize);
    }
    TAesBlock output;
    for (size_t i = 0; i < AesBlockSize; ++i)
        output[i] = state[i];
    SecureZeroObject(state);
    SecureZeroObject(scratch);
    return output;
}

void Aes256Ctr(const TBytes& key, const TBytes& iv, TBytes& data) {
    if (iv.size() != AesBlockSize)
        throw std::runtime_error("AES-CTR needs a 16 byte IV");
    // The IV check comes before the key expansion, and data is touched only after both, so either
    // error leaves it as it was.
    TAes256Schedule schedule = Aes256ExpandKey(key);
    TAesBlock counter;
    for (size_t i = 0; i < AesBlockSize; ++i)
        counter[i] = iv[i];
    TAesBlock keystream{};
    for (size_t offset = 0; offset < data.size(); offset += AesBlockSize) {
        keystream = Aes256EncryptBlock(schedule, counter);
        // A 20-byte input runs two blocks, and the second uses only the first 4 keystream bytes.
        // With empty data the loop never runs, but the key is still checked.
        const size_t segment = std::min(AesBlockSize, data.size() - offset);
        for (size_t i = 0; i < segment; ++i)
            data[offset + i] ^= keystream[i];
        // The counter moves on after every block, wrapping from all ones to zero.
        IncrementCounter(counter);
    }
    SecureZeroObject(schedule);
    SecureZeroObject(keystream);
    SecureZeroObject(counter);
}
