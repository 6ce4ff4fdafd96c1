// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file the user picked (an export) so that it is either the whole
// new content or left as it was: the content goes to a new temporary file
// beside it, is forced to the disk and then renamed over the target in one
// step. Readers of the target never see a part of it, and a failure at any
// step removes the temporary file and leaves an existing target untouched.
//
// The new file has mode 0600, like every file of the file layer: an export
// holds the user's private records. Every step passes through the file
// layer's fault hook (FileIo_p.h).

#include <string>
#include <string_view>

// Replaces (or creates) the file at the path with the data. Raises
// std::system_error whose message names the path and the cause, e.g.
// "Cannot write the file /home/ana/x.csv: Permission denied".
void WriteWholeFile(const std::string& path, std::string_view data);
