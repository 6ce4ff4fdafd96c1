// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataPath.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    // No usable HOME: ask the password database, as the shell would.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir == '/')
        return pw->pw_dir;
    return {};
}

std::string LocalAppDataFolder() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return xdg;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
}

std::string DataFilePath(const std::string& appTitle) {
    const std::string root = LocalAppDataFolder();
    return root.empty() ? std::string() : root + "/" + appTitle + "/" + kDataFileName;
}
