#pragma once

// Accelerator tables: a key press (virtual key plus the Shift, Ctrl and Alt
// state) that matches an entry of the active table becomes that entry's
// command before the focused window sees the key.

#include "platform/docview/Resources.h"

typedef const AfxAcceleratorResource* HACCEL;

// The table of a resource; null when there is none.
HACCEL AfxLoadAccelerators(UINT nIDResource);

// The command of the entry matching the key; 0 when no entry does.
// Modifiers are FSHIFT, FCONTROL and FALT bits; they must match exactly.
UINT AfxLookupAccelerator(HACCEL hAccel, UINT nVirtKey, BYTE fModifiers);

// The FSHIFT, FCONTROL and FALT bits of the modifier keys held now.
BYTE AfxKeyModifiers();
