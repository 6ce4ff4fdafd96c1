// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version as the user reads it (the settings dialog's last
// line, --version). The CMake project and the package take it from here.

inline constexpr char kAppVersion[] = "1.0.0";
