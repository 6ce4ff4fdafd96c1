// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter case for the ASCII letters only. Names, codes and file names fold
// A-Z and a-z and leave every other byte, UTF-8 sequences included, alone.

#include <string>

inline char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline std::string LowerAscii(std::string text) {
    for (char& c : text)
        c = LowerAscii(c);
    return text;
}
