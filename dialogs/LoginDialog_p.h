// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object names of the change-login dialog's children, for the tests and
// the gallery, which reach them with findChild. The dialog's callers only
// use TLoginDialog::Execute.

namespace logindlgparts {

inline constexpr char kCurrentEdit[] = "loginDlgCurrent";
inline constexpr char kUserEdit[] = "loginDlgUser";
inline constexpr char kNewPasswordEdit[] = "loginDlgNewPassword";
inline constexpr char kConfirmEdit[] = "loginDlgConfirm";
inline constexpr char kStrengthMeter[] = "loginDlgStrength";
inline constexpr char kErrorLabel[] = "loginDlgError";

} // namespace logindlgparts
