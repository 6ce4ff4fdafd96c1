// SPDX-License-Identifier: GPL-3.0-or-later
// The sign-in derivation: PBKDF2-HMAC-SHA256 of "password" with the salt
// 00 01 .. 0f and 300000 iterations, 32 bytes. Prints the key (so a wrong
// fast path cannot hide behind a good time) and the median of five runs.

#include "bench/Bench.h"
#include "crypto/Bytes.h"
#include "crypto/Pbkdf2.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr uint32_t SignInIterations = 300000;
constexpr int KeyLength = 32;
constexpr int Runs = 5;

int RunPbkdf2(const std::vector<std::string>&) {
    const TBytes password = BytesOfText("password");
    TBytes salt(16);
    for (size_t i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<uint8_t>(i);

    std::vector<double> samples;
    TBytes key;
    for (int run = 0; run < Runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        key = Pbkdf2HmacSha256(password, salt, SignInIterations, KeyLength);
        const auto stop = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::printf("key: %s\n", BytesToHex(key).c_str());
    std::printf("pbkdf2_ms: %.1f ms\n", bench::Median(samples));
    return 0;
}

} // namespace

QUORVEL_BENCH("pbkdf2", "  (PBKDF2-HMAC-SHA256, 300000 iterations)", RunPbkdf2);
