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
    // The first path names the document; the framework ignores further
    // ones, which the application may take from m_paths.
    m_paths.emplace_back(pszParam);
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        m_nShellCommand = FileOpen;
    }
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
