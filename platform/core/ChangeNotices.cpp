/*
 * Splits a buffer of inotify records into notices, handing each to the callback as it is found.
 */
#include "platform/core/ChangeNotices.h"

#include <sys/inotify.h>

#include <cstring>

std::size_t AfxReadChangeNotices(const char* bytes, std::size_t length,
                                 const std::function<void(const AfxChangeNotice&)>& note)
{
    std::size_t at = 0;
    while (length - at >= sizeof(inotify_event)) {
        // Copied out: a buffer need not be aligned for the header.
        inotify_event header;
        std::memcpy(&header, bytes + at, sizeof header);
        const std::size_t nameAt = at + sizeof header;
        // Compared by subtraction, since adding a huge len to the offset could wrap.
        if (header.len > length - nameAt)
            break;
        const char* name = bytes + nameAt;
        const void* end = std::memchr(name, '\0', header.len);
        const std::size_t nameLength =
            end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - name) : header.len;
        // The name points into the caller's buffer, so a callback that keeps it must copy it.
        note(AfxChangeNotice{header.wd, header.mask, header.cookie, std::string_view(name, nameLength)});
        // Steps over the padding too: "abc" with len 16 advances 16, not 3.
        at = nameAt + header.len;
    }
    return at;
}
