// The walk over the change notices of one read from the kernel:
// - whatever the bytes (a short read, a garbled length), it reads nothing
//   outside them, ends, and the notices it gives take exactly the bytes it
//   says, each name within its own record and without a NUL;
// - notices written as the kernel writes them come back as they were.

#include <fuzzer/FuzzedDataProvider.h>

#include <sys/inotify.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/core/ChangeNotices.h"

namespace {

std::vector<AfxChangeNotice> Walk(const char* bytes, std::size_t length, std::size_t& taken)
{
    std::vector<AfxChangeNotice> notices;
    taken = AfxReadChangeNotices(bytes, length, [&](const AfxChangeNotice& notice) { notices.push_back(notice); });
    return notices;
}

void CheckAnyBytes(const std::string& bytes)
{
    // A buffer of exactly these bytes, so that reading one past them is
    // caught.
    auto buffer = std::make_unique<char[]>(bytes.size());
    std::memcpy(buffer.get(), bytes.data(), bytes.size());
    std::size_t taken = 0;
    const std::vector<AfxChangeNotice> notices = Walk(buffer.get(), bytes.size(), taken);
    FUZZ_REQUIRE(taken <= bytes.size());
    std::size_t at = 0;
    for (const AfxChangeNotice& notice : notices) {
        const char* name = buffer.get() + at + sizeof(inotify_event);
        FUZZ_REQUIRE(notice.name.data() == name);
        std::uint32_t len = 0;
        std::memcpy(&len, buffer.get() + at + offsetof(inotify_event, len), sizeof len);
        FUZZ_REQUIRE(notice.name.size() <= len);
        FUZZ_REQUIRE(notice.name.find('\0') == std::string_view::npos);
        at += sizeof(inotify_event) + len;
    }
    FUZZ_REQUIRE(at == taken);
}

void CheckWellFormed(FuzzedDataProvider& input)
{
    struct Written {
        int wd;
        std::uint32_t mask;
        std::string name;
    };
    std::vector<Written> written;
    std::string bytes;
    const int count = input.ConsumeIntegralInRange<int>(0, 8);
    for (int i = 0; i < count; ++i) {
        Written one{input.ConsumeIntegral<int>(), input.ConsumeIntegral<std::uint32_t>(), {}};
        for (char c : input.ConsumeRandomLengthString(64))
            if (c != '\0')
                one.name += c;
        // The kernel pads the name with NULs to a multiple of the header's size.
        const std::size_t padded = one.name.empty() ? 0 : (one.name.size() / 16 + 1) * 16;
        inotify_event header{};
        header.wd = one.wd;
        header.mask = one.mask;
        header.len = static_cast<std::uint32_t>(padded);
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
        bytes += one.name;
        bytes.append(padded - one.name.size(), '\0');
        written.push_back(one);
    }
    std::size_t taken = 0;
    const std::vector<AfxChangeNotice> notices = Walk(bytes.data(), bytes.size(), taken);
    FUZZ_REQUIRE(taken == bytes.size());
    FUZZ_REQUIRE(notices.size() == written.size());
    for (std::size_t i = 0; i < notices.size(); ++i) {
        FUZZ_REQUIRE(notices[i].wd == written[i].wd);
        FUZZ_REQUIRE(notices[i].mask == written[i].mask);
        FUZZ_REQUIRE(notices[i].name == written[i].name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckAnyBytes(std::string(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider input(data, size);
    CheckWellFormed(input);
    return 0;
}
