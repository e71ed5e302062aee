#pragma once

#include <span>

#include "platform/core/WinTypes.h"

// The browser's keys and mouse actions. The view dispatches its keys from
// this table and the keys' help window lists it, so that the two agree.
enum class BrowserMove {
    Parent, // up to the parent directory
    PreviousSibling,
    NextSibling,
    FirstSibling,
    LastSibling,
    Into,        // into the first directory of the right column
    ContextMenu, // the current directory's context menu
};

struct BrowserKey {
    UINT nVirtKey;
    BOOL bShift; // only with Shift (and without Ctrl); otherwise with any modifiers
    BrowserMove move;
    const char* help;
};

// One key per entry, keys with the same move side by side.
std::span<const BrowserKey> BrowserKeys();
// The entry of a key, pressed with Shift alone or not; null when the
// browser has no move for it.
const BrowserKey* FindBrowserKey(UINT nVirtKey, BOOL bShiftOnly);

// An input that no key table dispatches (the mouse, typing), described.
struct InputHelp {
    const char* input;
    const char* help;
};
std::span<const InputHelp> BrowserOtherInput();
