// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TBusyCursor: the hourglass over the whole program while work blocks the
// event loop (a key derivation, a save), from construction until Release or
// the end of its scope, also when the work throws. Release first when the
// work ends in a message, so the box is shown with the normal cursor.

class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

    // Puts the normal cursor back now; later calls do nothing.
    void Release();

private:
    bool FActive = true;
};
