#pragma once

// The program's command line as the framework reads it: no argument asks
// for a new document, a path opens that file, --help and --version ask for
// the usage text and the product's name and version. An argument that
// starts with "-" is an option; "--" ends the options, so a file whose name
// starts with "-" can still be opened.

#include <vector>

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CCommandLineInfo : public CObject
{
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1,
        AppHelp = 100,
        AppVersion = 101,
        AppBadOption = 102
    };

    // One argument: pszParam without its leading dashes when bFlag.
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);

    // Every argument after the program's name, in order.
    void ParseArguments(int argc, const char* const* argv);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    std::vector<CString> m_paths; // every path named, in order (the first is m_strFileName)
    CString m_strBadOption;       // the option AppBadOption names

private:
    BOOL m_bOptionsEnded = FALSE;
};
