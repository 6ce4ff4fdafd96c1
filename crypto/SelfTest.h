// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The known-answer test the program runs at start-up, before any window
// exists: SHA-256, HMAC, PBKDF2 and AES-256-CTR against published vectors,
// and the random generator against itself.

#include <string>

// Compares an actual with an expected lower-case hex text (or "True" /
// "False"). On a mismatch the label goes to failedLabel and the result is
// false; on a match failedLabel is left alone.
bool CheckVector(const std::string& label, const std::string& actual, const std::string& expected,
                 std::string& failedLabel);

// Runs the ten cases in order and stops at the first failure, whose label is
// then returned in failedLabel (empty on success). An error raised by a
// primitive, such as EVaultRandomError, is not a failed case: it propagates.
bool RunSelfTest(std::string& failedLabel);
