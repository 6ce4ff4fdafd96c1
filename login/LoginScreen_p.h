// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object names of the login screen's children, for the tests and the
// gallery, which reach them with findChild. Not part of the screen's
// interface: its owner talks to the screen only.

namespace loginparts {

inline constexpr char kCard[] = "loginCard";
inline constexpr char kHero[] = "loginHero";
inline constexpr char kUserEdit[] = "loginUser";
inline constexpr char kPasswordEdit[] = "loginPassword";
inline constexpr char kConfirmEdit[] = "loginConfirm";
inline constexpr char kStrengthMeter[] = "loginStrength";
inline constexpr char kErrorLabel[] = "loginError";
inline constexpr char kSubmitButton[] = "loginSubmit";
// Followed by the language's index: "loginLanguage0" ... "loginLanguage2".
inline constexpr char kLanguageChipPrefix[] = "loginLanguage";
inline constexpr char kMakerLink[] = "loginMakerLink";

} // namespace loginparts
