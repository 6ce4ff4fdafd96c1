// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's website: its host is set here and nowhere else. The macro lets
// the string table join the host into its texts at compile time.

#define QUORVEL_WEBSITE_HOST "zelvane.example"

inline constexpr char kWebsiteHost[] = QUORVEL_WEBSITE_HOST;
inline constexpr char kWebsiteAddress[] = "https://" QUORVEL_WEBSITE_HOST;

// The maker's name, as the settings dialog's version line puts it before the
// host.
inline constexpr char kMakerName[] = "Zelvane";
