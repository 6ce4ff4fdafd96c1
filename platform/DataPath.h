#pragma once
// Where the program keeps its data file: the user's local application-data
// folder ($XDG_DATA_HOME, else ~/.local/share), a folder named after the
// application, then "data.json".

#include <string>

// The per-user data folder root: $XDG_DATA_HOME when it is an absolute path,
// else $HOME/.local/share. Empty when neither can be determined.
std::string LocalAppDataFolder();

// <LocalAppDataFolder>/<appTitle>/data.json (the folder is not created here;
// saving creates it). Empty when the root folder is unknown.
std::string DataFilePath(const std::string& appTitle);
