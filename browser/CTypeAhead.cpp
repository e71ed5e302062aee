/*
 * Each character extends or restarts the text, which is then looked up in the level as a prefix.
 */
#include "browser/CTypeAhead.h"

#include "model/CDirLevel.h"

namespace {

CText OneCharacter(char c)
{
    const char text[] = {c, '\0'};
    return CText(text);
}

} // namespace

int CTypeAhead::Type(char c, DWORD time, const CDirLevel& level)
{
    const CText typed = OneCharacter(c);
    // The subtraction is unsigned, so a wrapped clock still counts right: 0x64 - 0xFFFFFF00 is
    // 356.
    if (m_text.GetLength() > 0 && time - m_lastTime <= kPause)
        m_text = m_text + typed;
    else
        m_text = typed;
    m_lastTime = time;

    const int current = level.GetCurrent();
    int found = m_text.GetLength() > 1 ? level.FindByPrefix(m_text, current) : -1;
    // When no name begins with dd, d alone is searched from the entry after the current one.
    if (found < 0 && IsOneLetter())
        found = level.FindByPrefix(typed, current + 1);
    return found;
}

bool CTypeAhead::IsOneLetter() const
{
    const int length = m_text.GetLength();
    const CText first = OneCharacter(m_text.GetAt(0));
    for (int i = 1; i < length; ++i)
        if (OneCharacter(m_text.GetAt(i)) != first)
            return false;
    return length > 0;
}
