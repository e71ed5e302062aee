#include "platform/frames/private/Accelerators.h"

HACCEL AfxLoadAccelerators(UINT nIDResource) { return AfxFindAcceleratorResource(nIDResource); }

UINT AfxLookupAccelerator(HACCEL hAccel, UINT nVirtKey, BYTE fModifiers)
{
    if (hAccel == nullptr || nVirtKey == 0)
        return 0;
    constexpr BYTE kModifierBits = FSHIFT | FCONTROL | FALT;
    for (const ACCEL& entry : hAccel->entries)
        if ((entry.fVirt & FVIRTKEY) && entry.key == nVirtKey && (entry.fVirt & kModifierBits) == fModifiers)
            return entry.cmd;
    return 0;
}
