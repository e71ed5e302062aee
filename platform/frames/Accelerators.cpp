/*
 * Finds the command for a key press in a registered accelerator table, with 0 meaning no match.
 */
#include "platform/frames/private/Accelerators.h"

#include "platform/windows/CWnd.h"

HACCEL AfxLoadAccelerators(UINT nIDResource)
{
    return AfxFindAcceleratorResource(nIDResource);
}

UINT AfxLookupAccelerator(HACCEL hAccel, UINT nVirtKey, BYTE fModifiers)
{
    if (hAccel == nullptr || nVirtKey == 0)
        return 0;
    constexpr BYTE kModifierBits = FSHIFT | FCONTROL | FALT;
    // Modifiers must match exactly: Ctrl+Shift (0x0C) does not trigger an entry with FCONTROL
    // alone (0x08).
    for (const ACCEL& entry : hAccel->entries)
        if ((entry.fVirt & FVIRTKEY) && entry.key == nVirtKey && (entry.fVirt & kModifierBits) == fModifiers)
            return entry.cmd;
    return 0;
}

BYTE AfxKeyModifiers()
{
    BYTE mods = 0;
    // A negative state means the key is down.
    if (GetKeyState(VK_SHIFT) < 0)
        mods |= FSHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        mods |= FCONTROL;
    if (GetKeyState(VK_MENU) < 0)
        mods |= FALT;
    return mods;
}
