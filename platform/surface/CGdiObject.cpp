/*
 * Ties a C++ object to a counted graphics handle and reads the handle's data back. Attach takes
 * over the caller's reference, Detach hands it back, and DeleteObject, which the destructor also
 * runs, releases it.
 */
#include "platform/surface/CGdiObject.h"

#include <algorithm>
#include <cstring>

#include "platform/surface/private/GdiHandle.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return AfxGdiObjectOf(hObject);
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (m_hObject != nullptr || hObject == nullptr)
        return FALSE;
    m_hObject = hObject;
    // The first object attached becomes the owner; stock handles get none. CDCImpl::Select reads
    // this field to decide whether it must keep a replaced handle alive.
    if (!hObject->stock && hObject->owner == nullptr)
        hObject->owner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (h != nullptr && h->owner == this)
        h->owner = nullptr;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    // A wrapper handed out for a handle without owner holds no reference.
    if (m_hObject == nullptr || m_hObject->wrapper.get() == this)
        return FALSE;
    // Detach clears the owner first, so a handle that lives on in a device does not point at a
    // dead object.
    AfxGdiRelease(Detach());
    return TRUE;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    if (m_hObject == nullptr)
        return 0;
    BITMAP bm{};
    const void* source = nullptr;
    int size = 0;
    switch (m_hObject->kind) {
    case AfxGdiHandle::Kind::Pen:
        source = &m_hObject->pen;
        size = sizeof(LOGPEN);
        break;
    case AfxGdiHandle::Kind::Brush:
        source = &m_hObject->brush;
        size = sizeof(LOGBRUSH);
        break;
    case AfxGdiHandle::Kind::Font:
        source = &m_hObject->font;
        size = sizeof(LOGFONT);
        break;
    case AfxGdiHandle::Kind::Bitmap:
        bm.bmWidth = m_hObject->image.width();
        bm.bmHeight = m_hObject->image.height();
        bm.bmWidthBytes = static_cast<LONG>(m_hObject->image.bytesPerLine());
        bm.bmPlanes = 1;
        bm.bmBitsPixel = 32;
        source = &bm;
        size = sizeof(BITMAP);
        break;
    }
    // A null buffer asks for the size needed.
    if (lpObject == nullptr)
        return size;
    // A short buffer gets the first nCount bytes, a negative count nothing.
    const int copied = std::clamp(nCount, 0, size);
    std::memcpy(lpObject, source, static_cast<size_t>(copied));
    return copied;
}

UINT CGdiObject::GetObjectType() const
{
    if (m_hObject == nullptr)
        return 0;
    switch (m_hObject->kind) {
    case AfxGdiHandle::Kind::Pen: return OBJ_PEN;
    case AfxGdiHandle::Kind::Brush: return OBJ_BRUSH;
    case AfxGdiHandle::Kind::Font: return OBJ_FONT;
    case AfxGdiHandle::Kind::Bitmap: return OBJ_BITMAP;
    }
    return 0;
}
