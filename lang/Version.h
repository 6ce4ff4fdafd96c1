#pragma once
// The program's version as the user reads it (the settings dialog's last
// line).

inline constexpr char kAppVersion[] = "1.0.0";
