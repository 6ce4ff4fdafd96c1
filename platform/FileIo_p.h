#pragma once
// Test seams of the file layer (FileIo.h), not for the program itself.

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
