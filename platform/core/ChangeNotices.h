#pragma once

// The change notices the kernel's inotify descriptor gives in one read: a
// run of records, each a fixed header (struct inotify_event) and the name
// it counts in its len field, NUL-padded. The walk trusts no count: a
// record whose header or name would reach past the bytes read ends it, so
// that a short or garbled read can neither read outside the buffer nor
// loop.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

struct AfxChangeNotice {
    int wd;
    std::uint32_t mask;
    std::uint32_t cookie;
    // The entry's name within the watched directory, without its padding;
    // empty for a notice about the directory itself.
    std::string_view name;
};

// Calls `note` for each whole notice in bytes[0, length) in order; returns
// the bytes the whole notices take.
std::size_t AfxReadChangeNotices(const char* bytes, std::size_t length,
                                 const std::function<void(const AfxChangeNotice&)>& note);
