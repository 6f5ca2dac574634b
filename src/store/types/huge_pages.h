#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <sys/mman.h>

namespace morvandel {

/// Gives a list of more than a huge page memory that starts on one, and asks the system to back it with huge pages. A
/// day walks through the HRU records of a large basin, and with pages of 4 KB nearly every record would need a fresh
/// entry in the processor's table of addresses. Where the system gives no huge pages this is ordinary memory.
template <class T>
struct HugePageAllocator {
    using value_type = T;

    static constexpr std::size_t huge_page = std::size_t{2} << 20;

    HugePageAllocator() = default;
    template <class Other>
    HugePageAllocator(const HugePageAllocator<Other>& /*other*/) {}  // for a list's inner parts

    T* allocate(std::size_t count) {
        if (count < huge_page / sizeof(T)) return std::allocator<T>{}.allocate(count);
        if (count > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        void* memory = nullptr;
        if (posix_memalign(&memory, huge_page, bytes) != 0) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(memory, bytes / huge_page * huge_page, MADV_HUGEPAGE);  // only a wish: a refusal changes nothing
#endif
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) {
        if (count < huge_page / sizeof(T)) {
            std::allocator<T>{}.deallocate(memory, count);
        } else {
            std::free(memory);
        }
    }

    friend bool operator==(const HugePageAllocator& /*one*/, const HugePageAllocator& /*other*/) {
        return true;
    }
};

}  // namespace morvandel
