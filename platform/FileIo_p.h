// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the file layer and its tests; the program never includes it.
//
// The fault hook through which tests reach every step of the file layer and
// make it fail with an errno of their choice.

#include <functional>
#include <string>

enum TFileStep {
    fsCreateFolder, // one mkdir of CreateFolders
    fsOpenRead,     // TFileBuffer::Read, TFileRanges: open
    fsRead,         // TFileBuffer, TFileRanges: read
    fsCreate,       // TDurableFile: create (never an existing file)
    fsWrite,        // TDurableFile: write
    fsSyncFile,     // TDurableFile: fsync of the file
    fsClose,        // TDurableFile: close
    fsDelete,       // DeleteFile; also the unlink after a link
    fsRename,       // each renameat2, link and rename of RenameNoReplace
    fsSyncFolder,   // SyncFolder
};

// Called before each step with the step and the path it works on; a non-zero
// result is taken as the errno of a failure of that step, which is then not
// carried out.
using TFileFaultHook = std::function<int(TFileStep step, const std::string& path)>;
// Installs the hook (an empty function removes it).
void SetFileFaultHook(TFileFaultHook hook);
// The hook installed now (empty when there is none).
TFileFaultHook FileFaultHook();
// For the file layer itself: asks the hook whether this step fails, and sets
// errno when it does.
bool FileFaultInjected(TFileStep step, const std::string& path);

// How RenameNoReplace commits a rename. The program always takes rfAny: the
// first form the file system accepts, in the order below. Tests force one
// form to drive a save through the fallbacks that only some file systems
// reach.
enum TRenameForm {
    rfAny,       // renameat2 with RENAME_NOREPLACE, else link + unlink, else rename
    rfNoReplace, // renameat2 with RENAME_NOREPLACE only
    rfLink,      // link + unlink only
    rfPlain,     // a check that the target is free, then rename
};
void SetRenameForm(TRenameForm form);
TRenameForm RenameForm();
