#pragma once

// A list of same-sized images with transparency, for list-view controls.
// The images are shared with every control the list is installed in; a
// control keeps showing them even if the list is released first.

#include <memory>

#include "platform/core/CObject.h"

struct AfxImageListData;

class CImageList : public CObject
{
    DECLARE_DYNAMIC(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Loads bitmap resource nBitmapID and cuts it into images of width cx
    // (and the bitmap's height), left to right; pixels of colour crMask are
    // transparent. nGrow is how many images the list grows by at a time.
    // FALSE when the list already exists, the resource is missing or cx is
    // not positive.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // An empty list of cx x cy images.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();

    int GetImageCount() const;
    // Width and height of each image; FALSE for an empty object.
    BOOL GetIconSize(int* pcx, int* pcy) const;

    // Platform-internal: the images, shared.
    const std::shared_ptr<AfxImageListData>& GetData() const { return m_pData; }

private:
    std::shared_ptr<AfxImageListData> m_pData;
};

// Image list flags (of the second Create).
enum : UINT {
    ILC_MASK = 0x0001,
    ILC_COLOR = 0x0000,
    ILC_COLOR4 = 0x0004,
    ILC_COLOR8 = 0x0008,
    ILC_COLOR24 = 0x0018,
    ILC_COLOR32 = 0x0020
};
