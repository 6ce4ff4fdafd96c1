// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/VaultRandom.h"

#include "crypto/VaultRandom_p.h"

#include "platform/Random.h"

#include <atomic>

namespace {

std::atomic<TRandomSourceFn> gSource{nullptr};

} // namespace

void RandomBytes(void* buffer, ptrdiff_t count) {
    if (count <= 0)
        return;
    // Read once per call, so a single call uses a single source even if SetRandomSource runs
    // meanwhile.
    const TRandomSourceFn planted = gSource.load(std::memory_order_relaxed);
    const TRandomSourceFn source = planted ? planted : &OsRandomBytes;
    if (!source(buffer, static_cast<size_t>(count)))
        throw EVaultRandomError();
}

TBytes RandomByteArray(ptrdiff_t n) {
    // For n of 0 or less the array is empty and RandomBytes returns before touching data(), so no
    // source is called.
    TBytes bytes(n > 0 ? static_cast<size_t>(n) : 0);
    RandomBytes(bytes.data(), n);
    return bytes;
}

void SetRandomSource(TRandomSourceFn source) {
    gSource.store(source, std::memory_order_relaxed);
}

TRandomSourceFn RandomSource() {
    return gSource.load(std::memory_order_relaxed);
}
