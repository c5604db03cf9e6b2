#pragma once

// Counts the disk syncs the process asks the system for, so a benchmark can print how many a
// commit really costs instead of what the store believes it did. The two functions below stand in
// front of the C library's (the dynamic linker binds SQLite's calls to the program's own
// definitions first) and pass every call on unchanged.
//
// Include this header in exactly one source file of a benchmark program.
#include <dlfcn.h>

#include <atomic>
#include <cstdint>

namespace bench {

inline std::atomic<std::uint64_t>& diskSyncs() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

} // namespace bench

extern "C" {

int fdatasync(int fd) {
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    bench::diskSyncs().fetch_add(1, std::memory_order_relaxed);
    return real(fd);
}

int fsync(int fd) {
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    bench::diskSyncs().fetch_add(1, std::memory_order_relaxed);
    return real(fd);
}

} // extern "C"
