// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its data file: the user's local application-data
// folder ($XDG_DATA_HOME, else ~/.local/share), a folder named after the
// application, then "data.json".

#include <string>

// The data file's name inside its folder.
inline constexpr char kDataFileName[] = "data.json";

// The user's home folder: $HOME when it is an absolute path, else the one
// the password database gives. Empty when neither is known.
std::string HomeFolder();

// The per-user data folder root: $XDG_DATA_HOME when it is an absolute path,
// else $HOME/.local/share. Empty when neither can be determined.
std::string LocalAppDataFolder();

// <LocalAppDataFolder>/<appTitle>/<kDataFileName> (the folder is not created here;
// saving creates it). Empty when the root folder is unknown.
std::string DataFilePath(const std::string& appTitle);
