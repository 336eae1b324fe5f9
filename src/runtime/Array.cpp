#include "DuzezEvivaDiroduv/runtime/Array.h"

namespace DuzezEvivaDiroduv {

namespace {
// More elements than this are refused as out of memory rather than tried.
constexpr int64_t kMaxElements = int64_t{1} << 31;
}  // namespace

int64_t CheckedElementCount(const std::vector<Bound>& bounds) {
    int64_t n = 1;
    for (const Bound& b : bounds) {
        int64_t c = b.count();
        if (c < 0) Raise(ErrorNumber::SubscriptOutOfRange);
        if (c != 0 && n > kMaxElements / c) Raise(ErrorNumber::OutOfMemory);
        n *= c;
    }
    if (n > kMaxElements) Raise(ErrorNumber::OutOfMemory);
    return n;
}

}  // namespace DuzezEvivaDiroduv
