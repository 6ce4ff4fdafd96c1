// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <cerrno>
#include <cstdint>
#include <sys/random.h>

bool OsRandomBytes(void* buffer, size_t count) {
    uint8_t* out = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        // getrandom may fill fewer bytes than asked, so the loop moves the pointer on by what came
        // and asks again for the rest.
        const ssize_t got = getrandom(out, count, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out += got;
        count -= static_cast<size_t>(got);
    }
    return true;
}
