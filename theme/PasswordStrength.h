// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How strong a new password looks, as a level from 0 (very weak) to 4 (very
// strong), for the meter under the password fields. A rough entropy guess
// from the character classes used and the length; it judges nothing else.

#include <array>
#include <string>
#include <string_view>

// -1 for an empty password, otherwise 0..4. The password is taken as its
// UTF-8 bytes: every byte of a non-ASCII character counts as a symbol.
int PasswordStrength(std::string_view utf8Password);

// The names of the five levels, index 0..4. English until whoever applies a
// UI language overwrites them with the translated sStrength0..sStrength4.
extern std::array<std::string, 5> StrengthLabels;
