// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small file layer under the data file and the exports: folders, deletes,
// renames that never overwrite, folder syncs and paths. The calls report
// success as a Boolean so that callers decide what a failure means; whole-file
// reads are TFileBuffer and TFileRanges, durable writes TDurableFile, which
// raise std::system_error with the path in the message.
//
// Folders are created 0700 and files 0600: the data file holds the password
// hash.

#include <string>

// True when anything (file, folder, link) exists at the path.
bool PathExists(const std::string& path);
// The folder part of a path ("" when it has none, "/" for a file in the root).
std::string FolderOf(const std::string& path);
// Creates the folder and its missing parents, new ones with mode 0700. True
// when the folder exists afterwards.
bool CreateFolders(const std::string& folder);

// Deletes a file; true on success.
bool DeleteFile(const std::string& path);
// Renames from -> to, failing when anything exists at `to` (renameat2 with
// RENAME_NOREPLACE, or link + unlink where the file system refuses that, or
// a check and a rename where it refuses links too). Cut short between the
// link and the unlink, both names remain, of one file.
bool RenameNoReplace(const std::string& from, const std::string& to);
// Forces the folder's entries (creations, renames) to the disk.
bool SyncFolder(const std::string& folder);
// The absolute, normalised form of a path (symbolic links resolved where the
// path exists).
std::string AbsolutePath(const std::string& path);
// True when both paths name the same file: the same file system object when
// both exist, else the same absolute path.
bool SameFile(const std::string& a, const std::string& b);
