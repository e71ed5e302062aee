// The settings store's text, as any file could hold it:
// - whatever the bytes, parsing ends, and a text that parsed comes back
//   from its bytes as the same text (written once, its bytes stay);
// - setting an entry, with the names and one-line values the program
//   gives, makes that value the one read back, keeps every other line as
//   it was and in order, and leaves a text that still parses.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/core/SettingsText.h"

namespace {

// A section or entry name the program could give: letters, digits and a
// few marks, with no spaces around it.
std::string NameFrom(const std::string& bytes)
{
    std::string name;
    for (char c : bytes)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ' ' ||
            c == '.' || c == '-')
            name += c;
    name = AfxTrimmedSettingsText(name);
    return name.empty() ? std::string("Settings") : name;
}

// A value as the program writes it: one line, no NUL, no spaces around.
std::string ValueFrom(const std::string& bytes)
{
    std::string value;
    for (char c : bytes)
        if (c != '\0' && c != '\n' && c != '\r')
            value += c;
    return AfxTrimmedSettingsText(value);
}

// Whether `after` is `before` with one line changed in place, or with at
// most three lines put among its lines (an entry; or a blank line, a
// heading and an entry).
bool KeepsOtherLines(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    if (after.size() == before.size()) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            changed += before[i] != after[i] ? 1 : 0;
        return changed <= 1;
    }
    if (after.size() < before.size() || after.size() - before.size() > 3)
        return false;
    std::size_t kept = 0;
    for (const std::string& line : after)
        if (kept < before.size() && line == before[kept])
            ++kept;
    return kept == before.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string section = NameFrom(input.ConsumeRandomLengthString(40));
    const std::string entry = NameFrom(input.ConsumeRandomLengthString(40));
    const std::string value = ValueFrom(input.ConsumeRandomLengthString(80));
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    CSettingsText text;
    if (!text.Parse(bytes))
        return 0;
    const std::string written = text.Bytes();
    CSettingsText again;
    FUZZ_REQUIRE(again.Parse(written));
    FUZZ_REQUIRE(again.Bytes() == written);

    const std::vector<std::string> before = again.Lines();
    again.Set(section, entry, value);
    FUZZ_REQUIRE(KeepsOtherLines(before, again.Lines()));
    std::string read;
    FUZZ_REQUIRE(again.Find(section, entry, read) && read == value);

    CSettingsText saved;
    FUZZ_REQUIRE(saved.Parse(again.Bytes()));
    FUZZ_REQUIRE(saved.Find(section, entry, read) && read == value);
    return 0;
}
