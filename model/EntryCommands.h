#pragma once

#include <string>

#include "platform/core/WinTypes.h"

// The commands of the context menus on an entry, which the browser and
// the file list both offer: each pane shows the menu and keeps the entry
// it is about; the document window's frame carries out the commands that
// need more than the pane (a terminal, the Properties window).
enum : UINT {
    ID_ENTRY_OPEN = 32840,       // open the file with its application, as Enter does
    ID_ENTRY_COPY_PATH = 32841,  // the entry's path onto the clipboard
    ID_ENTRY_TERMINAL = 32842,   // a terminal in the entry's directory
    ID_ENTRY_PROPERTIES = 32843, // the Properties window of the entry
};

// A pane with a context menu on entries: the Linux path of the entry its
// menu was last opened on (empty before the first).
class CEntryMenuTarget
{
public:
    virtual ~CEntryMenuTarget() = default;
    virtual std::string GetMenuEntry() const = 0;
};
