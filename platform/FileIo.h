#pragma once
// The small file layer under the data file and the exports: whole-file reads,
// durable writes, renames that never overwrite, and folder syncs. Failures of
// reading and writing raise std::system_error with the path in the message;
// the other calls report success as a Boolean so that callers decide what a
// failure means.
//
// Folders are created 0700 and files 0600: the data file holds the password
// hash.
//
// Tests reach every step through a fault hook that can make the step fail
// with an errno of its choice.

#include <functional>
#include <string>
#include <string_view>

enum TFileStep {
    fsCreateFolder, // one mkdir of CreateFolders
    fsOpenRead,     // ReadWholeFile: open
    fsRead,         // ReadWholeFile: read
    fsCreate,       // WriteDurably: create / truncate
    fsWrite,        // WriteDurably: write
    fsSyncFile,     // WriteDurably: fsync of the file
    fsClose,        // WriteDurably: close
    fsDelete,       // DeleteFile
    fsRename,       // RenameNoReplace
    fsSyncFolder,   // SyncFolder
};

// Called before each step with the step and the path it works on; a non-zero
// result is taken as the errno of a failure of that step, which is then not
// carried out.
using TFileFaultHook = std::function<int(TFileStep step, const std::string& path)>;
// Installs the hook (an empty function removes it).
void SetFileFaultHook(TFileFaultHook hook);
// For the file layer itself: asks the hook whether this step fails, and sets
// errno when it does.
bool FileFaultInjected(TFileStep step, const std::string& path);

// True when anything (file, folder, link) exists at the path.
bool PathExists(const std::string& path);
// The folder part of a path ("" when it has none, "/" for a file in the root).
std::string FolderOf(const std::string& path);
// Creates the folder and its missing parents, new ones with mode 0700. True
// when the folder exists afterwards.
bool CreateFolders(const std::string& folder);

// The whole content of a file. Raises std::system_error.
std::string ReadWholeFile(const std::string& path);
// Replaces the file (mode 0600): an existing one is deleted first, never
// truncated in place. Writes all bytes, forces them to the disk and closes
// it. Any failure, the sync and the close included, raises
// std::system_error and removes the partial file (see TDurableFile).
void WriteDurably(const std::string& path, std::string_view data);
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
