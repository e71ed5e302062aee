#pragma once

#include "model/CText.h"
#include "platform/core/WinTypes.h"

class CDirLevel;

// Finding a name in a list by typing its first letters, as list views do.
// A letter that comes more than a second after the one before starts a new
// text. The first letter goes to the next entry after the current one whose
// name begins with it; a longer text keeps the current entry while its name
// still begins with the text, else goes on to the next that does; the same
// letter typed again and again steps on through the names that begin with
// it. Case is ignored and the search goes round past the last entry.
class CTypeAhead
{
public:
    static constexpr DWORD kPause = 1000; // milliseconds

    // Takes a character typed at `time` (milliseconds of a clock that may
    // wrap around) and gives the entry of `level` it leads to, -1 for none.
    int Type(char c, DWORD time, const CDirLevel& level);

    const CText& GetText() const { return m_text; }

private:
    // Whether the text is one letter typed once or more ("d", "ddd").
    bool IsOneLetter() const;

    CText m_text;
    DWORD m_lastTime = 0;
};
