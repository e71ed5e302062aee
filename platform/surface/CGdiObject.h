#pragma once

// Base of the drawing objects (pens, brushes, fonts, bitmaps). The object
// owns one reference to its handle; a surface it is selected into holds
// another, so deleting the C++ object while it is still selected leaves the
// surface drawing with it until something else is selected.

#include "platform/core/CObject.h"
#include "platform/surface/GdiTypes.h"

class CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }

    // The C++ object of a handle: its owner while it has one, else a
    // wrapper that lives as long as the handle.
    static CGdiObject* FromHandle(HGDIOBJ hObject);

    // Takes over a handle (one reference); fails when this object has one.
    BOOL Attach(HGDIOBJ hObject);
    // Gives the handle (and this object's reference) away.
    HGDIOBJ Detach();
    // Releases this object's reference; stock objects are never released.
    BOOL DeleteObject();

    // Copies the logical description (LOGPEN, LOGBRUSH, LOGFONT or BITMAP)
    // into lpObject, at most nCount bytes; returns the bytes copied, 0 when
    // there is no object. A null lpObject asks for the size.
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
};

// The process's stock objects (WHITE_BRUSH ... DEFAULT_GUI_FONT); null for
// an unknown number. They are never deleted.
HGDIOBJ GetStockObject(int nIndex);
