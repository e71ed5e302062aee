#pragma once

// Change notification for one directory of drive C:: when another program
// makes, removes, renames or rewrites an entry there (or the directory
// itself goes), the watch posts its message to its window. Notices come
// together: the first change after a quiet spell posts the message once
// kCoalesceMs later, and every change until then rides on that one, so a
// directory that changes without pause costs at most a few messages a
// second. One kernel watch per directory serves every CDirectoryWatch on
// it; the last one to let go of a directory releases the kernel's watch.

#include "platform/core/WinTypes.h"

#include <string>

class CWnd;

class CDirectoryWatch
{
public:
    static constexpr int kCoalesceMs = 200;

    CDirectoryWatch() = default;
    ~CDirectoryWatch();
    CDirectoryWatch(const CDirectoryWatch&) = delete;
    CDirectoryWatch& operator=(const CDirectoryWatch&) = delete;

    // Watches the directory of a drive path ("C:", "C:\dir") for pWnd,
    // which gets `message` with wParam and lParam 0. The same path again
    // keeps the watch (or makes it anew when its directory went away);
    // another path lets go of the old one first. A null or empty path, or
    // one that cannot be watched, leaves nothing watched. When the kernel
    // refuses for want of room (the user's limit of inotify watches or
    // instances), the status bar of pWnd's frame says once in the process
    // that changes on disk are not followed, and why.
    void Watch(CWnd* pWnd, UINT message, const char* path);
    // Lets go of the directory; no message is posted for it afterwards.
    void Release();

    // Called by the watches' shared reader only.
    void OnKernelWatchGone() { m_wd = -1; }
    void Post();

private:
    CWnd* m_pWnd = nullptr;
    UINT m_message = 0;
    std::string m_path;
    int m_wd = -1;
};
