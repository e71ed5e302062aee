// The command line: no argument asks for a new document, a path opens it,
// --help and --version answer without a display and end with 0, an unknown
// option ends with an error; without a display the program says so in one
// line and ends instead of failing inside the toolkit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/docview/CWinApp.h"
#include "platform/docview/CommandLine.h"
#include "platform/docview/Resources.h"

namespace {

// Checks how arguments become shell commands and how AfxWinMain ends when no display can be
// opened. The parsing tests put a program name in front of their arguments and examine
// CCommandLineInfo or AfxFindToolkitOption directly. The start-up tests go through RunMain, which
// runs AfxWinMain in this process and returns its exit code and captured output. They need a
// CWinApp constructed beforehand, as AfxWinMain is handed none, and EnvironmentScope objects that
// fix the variables naming a display.
constexpr AfxVersionString kStrings[] = {{"ProductName", "Skylark Application"}, {"ProductVersion", "1, 0, 0, 1"}};
constexpr AfxVersionResource kVersion = {{1, 0, 0, 1}, {1, 0, 0, 1}, 0x0409, 1200, kStrings};
const AfxResourceSet kSet = {.version = &kVersion};

// Takes the vector by value so that it can insert the program name, which stands at index 0 of a
// real argv and is no argument.
CCommandLineInfo Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "skylark");
    CCommandLineInfo info;
    info.ParseArguments(static_cast<int>(args.size()), args.data());
    return info;
}

TEST(FrameworkCommandLineTest, ArgumentsBecomeShellCommands)
{
    struct Case {
        std::vector<const char*> args;
        int command;
        const char* file;
    };
    // The first path wins, and a path given beside --version is still recorded though the command
    // is AppVersion. An empty argument counts as no file. After "--" even a toolkit option is a
    // file name. A toolkit option that needs a value but comes last is a bad option.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{"notes.txt"}, CCommandLineInfo::FileOpen, "notes.txt"},
        {{"/tmp/a b.txt", "second"}, CCommandLineInfo::FileOpen, "/tmp/a b.txt"},
        {{"--help"}, CCommandLineInfo::AppHelp, ""},
        {{"-h"}, CCommandLineInfo::AppHelp, ""},
        {{"--version"}, CCommandLineInfo::AppVersion, ""},
        {{"file", "--version"}, CCommandLineInfo::AppVersion, "file"},
        {{"--", "-dash.txt"}, CCommandLineInfo::FileOpen, "-dash.txt"},
        {{"--bogus"}, CCommandLineInfo::AppBadOption, ""},
        {{""}, CCommandLineInfo::FileNew, ""},
        // The toolkit's own options, with or without their values, are not the program's.
        {{"-style", "fusion", "notes.txt"}, CCommandLineInfo::FileOpen, "notes.txt"},
        {{"-reverse", "--platform", "offscreen"}, CCommandLineInfo::FileNew, ""},
        {{"-style=fusion", "-qmljsdebugger=port:1", "-display", ":1", "a"}, CCommandLineInfo::FileOpen, "a"},
        {{"-stylesheet", "x.qss", "--version"}, CCommandLineInfo::AppVersion, ""},
        {{"-style"}, CCommandLineInfo::AppBadOption, ""},
        {{"--", "-reverse"}, CCommandLineInfo::FileOpen, "-reverse"},
    };
    for (const Case& c : cases) {
        const CCommandLineInfo info = Parse(c.args);
        EXPECT_EQ(info.m_nShellCommand, c.command) << (c.args.empty() ? "(none)" : c.args.front());
        EXPECT_EQ(std::string(info.m_strFileName), c.file);
    }
    EXPECT_EQ(std::string(Parse({"--bogus"}).m_strBadOption), "--bogus");
    EXPECT_EQ(std::string(Parse({"-x"}).m_strBadOption), "-x");
    // The first bad option is the one named, whatever follows it.
    EXPECT_EQ(std::string(Parse({"---", "-----"}).m_strBadOption), "---");
}

TEST(FrameworkCommandLineTest, ToolkitOptionsAreFoundWithTheirValues)
{
    struct Case {
        std::vector<const char*> args;
        const char* platform;
    };
    // In the second case the first -platform is the value of -style and so no option; the search
    // goes on to --platform and finds "vnc". An option after "--", or one without a value, gives
    // null.
    const Case cases[] = {
        {{"-platform", "offscreen"}, "offscreen"},
        {{"-style", "-platform", "--platform", "vnc"}, "vnc"},
        {{"--", "-platform", "xcb"}, nullptr},
        {{"-platform"}, nullptr},
        {{"notes.txt"}, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = c.args;
        argv.insert(argv.begin(), "skylark");
        const char* found = AfxFindToolkitOption(static_cast<int>(argv.size()), argv.data(), "platform");
        // Null is turned into "(none)" on both sides because a std::string must not be built from
        // a null pointer.
        EXPECT_EQ(std::string(found ? found : "(none)"), c.platform ? c.platform : "(none)") << c.args.front();
    }
}

// Sets a variable, or removes it when the value is null, and restores the earlier state at the end
// of the scope. Scopes for the same variable may nest, since locals are destroyed in reverse order
// and the outer value comes back last.
class EnvironmentScope
{
public:
    EnvironmentScope(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        // Kept apart from the text because a variable set to "" and one not set at all must each
        // be restored as they were.
        m_had = old != nullptr;
        // Copied before the change below, as setenv and unsetenv may invalidate the pointer from
        // getenv.
        if (m_had)
            m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentScope()
    {
        if (m_had)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

int RunMain(std::vector<const char*> args, std::string* pOut, std::string* pErr)
{
    args.insert(args.begin(), "skylark");
    // As in main, argv ends with a null pointer that argc leaves out: {"--version"} becomes three
    // entries and an argc of 2.
    args.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = AfxWinMain(static_cast<int>(args.size()) - 1, const_cast<char**>(args.data()));
    *pOut = testing::internal::GetCapturedStdout();
    *pErr = testing::internal::GetCapturedStderr();
    return code;
}

TEST(FrameworkCommandLineTest, HelpAndVersionAnswerWithoutADisplay)
{
    CAfxResourceScope resources(kSet);
    CWinApp app("Skylark");
    EnvironmentScope platform("QT_QPA_PLATFORM", nullptr);
    EnvironmentScope display("DISPLAY", nullptr);
    std::string out, err;
    EXPECT_EQ(RunMain({"--version"}, &out, &err), 0);
    // The name comes from the ProductName string, not from the "Skylark" given to CWinApp, and the
    // version is written with dots where the ProductVersion string has commas.
    EXPECT_EQ(out, "Skylark Application 1.0.0.1\n");
    EXPECT_EQ(RunMain({"--help"}, &out, &err), 0);
    EXPECT_EQ(out.rfind("Usage: skylark", 0), 0u);
    // A bad option ends with 2, which sets it apart from the 1 for a missing display.
    EXPECT_EQ(RunMain({"--frobnicate"}, &out, &err), 2);
    EXPECT_NE(err.find("frobnicate"), std::string::npos);
}

// The framework knows no product: an application with no name and no title
// in its resources takes the program's file name, and --help names only the
// options the framework reads.
TEST(FrameworkCommandLineTest, AnUnnamedApplicationIsNamedAfterItsProgram)
{
    // No resource scope is open here, so there is no title to fall back on and only the last
    // component of argv[0] is left as the name. The usage line keeps the full path.
    CWinApp app;
    const char* argv[] = {"/opt/tools/wren"};
    app.SetCommandLine(1, argv);
    app.InitAppName();
    EXPECT_STREQ(app.m_pszAppName, "wren");
    EXPECT_EQ(std::string(app.GetUsageText(argv[0])), "Usage: /opt/tools/wren [--help] [--version] [--] [FILE]\n");
}

TEST(FrameworkCommandLineTest, NoDisplayEndsWithOneLine)
{
    CWinApp app("Skylark");
    EnvironmentScope platform("QT_QPA_PLATFORM", nullptr);
    EnvironmentScope wayland("WAYLAND_DISPLAY", nullptr);
    // DISPLAY is removed, empty, or names a server that must not be running on the test machine.
    // The cast gives the list one element type, which a bare nullptr would prevent.
    for (const char* value : {static_cast<const char*>(nullptr), "", ":4711"}) {
        EnvironmentScope display("DISPLAY", value);
        std::string out, err;
        EXPECT_EQ(RunMain({}, &out, &err), 1);
        EXPECT_EQ(err, "skylark: cannot open a display; set DISPLAY or run under Xvfb\n");
    }
    // Nothing answers for the platforms named on the command line or in the
    // environment, nor for a compositor named without a runtime directory.
    EnvironmentScope display("DISPLAY", ":4711");
    EnvironmentScope runtime("XDG_RUNTIME_DIR", nullptr);
    EnvironmentScope compositor("WAYLAND_DISPLAY", "wayland-4711");
    struct Case {
        std::vector<const char*> args;
        const char* platform;
    };
    // The second case shows that the command line outranks the environment: offscreen would need
    // no display, but -platform asks for xcb. In the third, each platform in the list has to fail.
    // The last names none, so only the display variables set above count.
    const Case cases[] = {
        {{"-platform", "wayland"}, nullptr},
        {{"-platform", "xcb:nograb"}, "offscreen"},
        {{}, "wayland;xcb"},
        {{}, "wayland-egl"},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        EnvironmentScope named("QT_QPA_PLATFORM", c.platform);
        std::string out, err;
        EXPECT_EQ(RunMain(c.args, &out, &err), 1) << (c.platform ? c.platform : c.args.back());
        EXPECT_EQ(err, "skylark: cannot open a display; set DISPLAY or run under Xvfb\n");
    }
}

} // namespace
