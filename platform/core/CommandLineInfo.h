#pragma once

// The program's command line as the framework reads it: no argument asks
// for a new document, a path opens that file, --help and --version ask for
// the usage text and the product's name and version. An argument that
// starts with "-" is an option; "--" ends the options, so a file whose name
// starts with "-" can still be opened. The toolkit's own options (-style,
// -platform, -reverse, -display, ...) belong to the toolkit: the toolkit
// takes them out of the command line before the framework reads it, and a
// reading made before the toolkit is up passes over them the same way.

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
    // A path argument: the first one names the document.
    void ParsePath(LPCTSTR pszParam);

    BOOL m_bOptionsEnded = FALSE;
};

// How many arguments from argv[i] on form one of the toolkit's own options:
// 1 or 2 (the option and its value), 0 when argv[i] is none of them.
int AfxToolkitOptionLength(int argc, const char* const* argv, int i);

// The value of the toolkit option -name (or --name) before any "--", null
// when it is not given.
LPCTSTR AfxFindToolkitOption(int argc, const char* const* argv, LPCTSTR name);
