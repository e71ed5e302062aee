// The program's command line, any arguments at all (split at NUL bytes):
// - the outcome is one the program knows; a file to open is one of the
//   arguments as it was given, and an option reported as bad is one of
//   them too, dashes and all;
// - after "--" nothing is an option: the first non-empty argument after it
//   is the file, or there is a new document.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/core/CommandLineInfo.h"

namespace {

CCommandLineInfo Parsed(const std::vector<std::string>& args)
{
    std::vector<const char*> argv{"skylark"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    CCommandLineInfo info;
    info.ParseArguments(static_cast<int>(argv.size()), argv.data());
    return info;
}

bool IsOneOf(const std::vector<std::string>& args, LPCTSTR text)
{
    return std::find(args.begin(), args.end(), std::string(text)) != args.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }

    const CCommandLineInfo info = Parsed(args);
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew: FUZZ_REQUIRE(info.m_strFileName.IsEmpty()); break;
    case CCommandLineInfo::FileOpen: FUZZ_REQUIRE(IsOneOf(args, info.m_strFileName)); break;
    case CCommandLineInfo::AppBadOption:
        FUZZ_REQUIRE(IsOneOf(args, info.m_strBadOption));
        FUZZ_REQUIRE(info.m_strBadOption.GetLength() > 1 && info.m_strBadOption[0] == '-');
        break;
    case CCommandLineInfo::AppHelp:
    case CCommandLineInfo::AppVersion: break;
    default: FUZZ_REQUIRE(!"an outcome the program does not know");
    }

    std::vector<std::string> plain{"--"};
    plain.insert(plain.end(), args.begin(), args.end());
    const CCommandLineInfo files = Parsed(plain);
    const auto first = std::find_if(args.begin(), args.end(), [](const std::string& arg) { return !arg.empty(); });
    if (first == args.end()) {
        FUZZ_REQUIRE(files.m_nShellCommand == CCommandLineInfo::FileNew);
    } else {
        FUZZ_REQUIRE(files.m_nShellCommand == CCommandLineInfo::FileOpen);
        FUZZ_REQUIRE(std::string(files.m_strFileName) == *first);
    }
    return 0;
}
