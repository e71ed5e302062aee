#pragma once

#include <functional>
#include <string>

class CChildFrame;

// Walks one document window's browser through the drive with the arrow
// keys alone, depth first, and comes back to where it started: Right into
// the first subdirectory, Down from sibling to sibling, Left back up. The
// check runs after every key's paint.
class CDriveWalker
{
public:
    struct Rules {
        // Whether to walk into the subdirectories of a browser path.
        std::function<bool(const std::string& path)> descend = [](const std::string&) { return true; };
        // How many subdirectories of a directory are visited.
        int maxChildren = 1 << 30;
        int maxDepth = 12;
    };

    CDriveWalker(CChildFrame* pWindow, std::function<void()> check, Rules rules);

    // Visits the subtree below the current directory.
    void Walk();
    int Keys() const { return m_keys; }

private:
    void Press(unsigned nVirtKey);

    CChildFrame* m_pWindow;
    std::function<void()> m_check;
    Rules m_rules;
    int m_depth = 0;
    int m_keys = 0;
};
