#include "platform/core/CommandLineInfo.h"

#include <cstring>

void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast)
{
    if (m_nShellCommand == AppHelp || m_nShellCommand == AppVersion || m_nShellCommand == AppBadOption)
        return;
    if (bFlag) {
        if (std::strcmp(pszParam, "help") == 0 || std::strcmp(pszParam, "h") == 0)
            m_nShellCommand = AppHelp;
        else if (std::strcmp(pszParam, "version") == 0)
            m_nShellCommand = AppVersion;
        else {
            m_nShellCommand = AppBadOption;
            m_strBadOption = pszParam;
        }
        return;
    }
    ParsePath(pszParam);
}

void CCommandLineInfo::ParsePath(LPCTSTR pszParam)
{
    // The first path names the document; the framework ignores further
    // ones, which the application may take from m_paths.
    m_paths.emplace_back(pszParam);
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        m_nShellCommand = FileOpen;
    }
}

namespace {

// The options every program of the toolkit takes (its widgets, its
// windowing layer and the X11 platform), with one or two dashes.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"style", true},         {"stylesheet", true}, {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},     {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},  {"session", true},    {"display", true},         {"geometry", true},
    {"name", true},          {"reverse", false},   {"widgetcount", false},    {"nograb", false},
    {"dograb", false},       {"sync", false},      {"testability", false},
};
// Those that take their value after "=" in the same argument.
constexpr const char* kToolkitValueOptions[] = {
    "style=", "stylesheet=", "qmljsdebugger=", "session=", "dialogs=", "fontengine="};

// The option's name without its one or two dashes; null for no option.
const char* OptionName(const char* arg)
{
    if (arg == nullptr || arg[0] != '-' || arg[1] == '\0')
        return nullptr;
    return arg[1] == '-' ? arg + 2 : arg + 1;
}

} // namespace

int AfxToolkitOptionLength(int argc, const char* const* argv, int i)
{
    const char* name = OptionName(argv[i]);
    if (name == nullptr)
        return 0;
    for (const char* prefix : kToolkitValueOptions) {
        if (std::strncmp(name, prefix, std::strlen(prefix)) == 0)
            return 1;
    }
    for (const ToolkitOption& option : kToolkitOptions) {
        if (std::strcmp(name, option.name) != 0)
            continue;
        // The toolkit leaves an option that lacks its value alone.
        if (!option.takesValue)
            return 1;
        return i + 1 < argc ? 2 : 0;
    }
    return 0;
}

LPCTSTR AfxFindToolkitOption(int argc, const char* const* argv, LPCTSTR name)
{
    for (int i = 1; i < argc && argv[i] != nullptr && std::strcmp(argv[i], "--") != 0;) {
        const int length = AfxToolkitOptionLength(argc, argv, i);
        if (length == 2 && std::strcmp(OptionName(argv[i]), name) == 0)
            return argv[i + 1];
        i += length > 0 ? length : 1;
    }
    return nullptr;
}

void CCommandLineInfo::ParseArguments(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr)
            continue;
        const BOOL bLast = i == argc - 1;
        if (!m_bOptionsEnded && std::strcmp(arg, "--") == 0) {
            m_bOptionsEnded = TRUE;
            continue;
        }
        if (!m_bOptionsEnded) {
            const int toolkitLength = AfxToolkitOptionLength(argc, argv, i);
            if (toolkitLength > 0) {
                i += toolkitLength - 1;
                continue;
            }
        }
        if (!m_bOptionsEnded && arg[0] == '-' && arg[1] != '\0') {
            const char* name = arg + 1;
            if (*name == '-')
                ++name;
            const BOOL bBadBefore = m_nShellCommand == AppBadOption;
            ParseParam(name, TRUE, bLast);
            // The message names the option as it was typed, dashes and all.
            if (!bBadBefore && m_nShellCommand == AppBadOption && m_strBadOption == name)
                m_strBadOption = arg;
            continue;
        }
        if (*arg != '\0')
            ParseParam(arg, FALSE, bLast);
    }
}
