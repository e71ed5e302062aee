/*
 * Two constant tables hold the browser's input: one pairs key codes with moves and help texts, the
 * other only describes input that no lookup here handles. FindBrowserKey searches the first by key
 * code and Shift, while the two span functions hand out both tables whole, so a row added to the
 * key table reaches lookup and listing alike.
 */
#include "browser/BrowserKeys.h"

#include <algorithm>
#include <iterator>

namespace {

using M = BrowserMove;

constexpr BrowserKey kBrowserKeys[] = {
    {VK_UP, FALSE, M::PreviousSibling, "the previous directory of the left column (round past the first)"},
    {VK_DOWN, FALSE, M::NextSibling, "the next directory of the left column (round past the last)"},
    {VK_HOME, FALSE, M::FirstSibling, "the first directory of the left column"},
    {VK_END, FALSE, M::LastSibling, "the last directory of the left column"},
    {VK_RIGHT, FALSE, M::Into, "into the first directory of the right column"},
    {VK_RETURN, FALSE, M::Into, "into the first directory of the right column"},
    {VK_LEFT, FALSE, M::Parent, "up to the parent directory"},
    {VK_BACK, FALSE, M::Parent, "up to the parent directory"},
    {VK_APPS, FALSE, M::ContextMenu, "the current directory's context menu"},
    {VK_F10, TRUE, M::ContextMenu, "the current directory's context menu"},
};

constexpr InputHelp kOtherInput[] = {
    {"typed letters", "the next directory of the left column whose name begins with what was typed"},
    {"mouse wheel", "the previous or next directory of the left column"},
    {"click on a name on the left", "that directory becomes current"},
    {"click on a name on the right", "into that directory"},
    {"click left of the left column", "up to the parent directory"},
};

} // namespace

std::span<const BrowserKey> BrowserKeys()
{
    // The span points into a static array, so it stays valid for the whole run.
    return kBrowserKeys;
}

const BrowserKey* FindBrowserKey(UINT nVirtKey, BOOL bShiftOnly)
{
    const auto* found =
        std::find_if(std::begin(kBrowserKeys), std::end(kBrowserKeys), [nVirtKey, bShiftOnly](const BrowserKey& key) {
            // A row without bShift matches whatever bShiftOnly says; F10's row needs it TRUE, so
            // plain F10 finds no row and yields null.
            return key.nVirtKey == nVirtKey && (!key.bShift || bShiftOnly);
        });
    return found == std::end(kBrowserKeys) ? nullptr : found;
}

std::span<const InputHelp> BrowserOtherInput()
{
    return kOtherInput;
}
