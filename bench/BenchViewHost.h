#pragma once

// A top-level window holding benchmark views on one document the benchmark
// owns, with the file list's images among the resources, as a document
// window would have them. The views are the host window's children: they
// go with it.

#include "bench/CBenchDocument.h"
#include "filelist/FileImages.h"
#include "platform/docview/CCreateContext.h"
#include "platform/docview/Resources.h"
#include "platform/windows/CWnd.h"

class CBenchViewHost
{
public:
    CBenchViewHost(int width, int height) : m_resources(FileImageResources())
    {
        m_host.CreateEx(0, nullptr, "bench", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0);
        m_context.m_pCurrentDoc = &m_document;
    }
    CBenchViewHost(const CBenchViewHost&) = delete;
    CBenchViewHost& operator=(const CBenchViewHost&) = delete;

    // A new view of class V at rc (host coordinates), child nID of the host.
    template <class V>
    V* AddView(const CRect& rc, UINT nID)
    {
        auto* pView = new V;
        pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, &m_host, nID, &m_context);
        return pView;
    }

    CBenchDocument& Document() { return m_document; }
    // Ends the host and its views now, so that what they post can be
    // pumped before the resources go (the window's destructor would too).
    void DestroyWindow() { m_host.DestroyWindow(); }

private:
    static AfxResourceSet FileImageResources()
    {
        static const AfxBitmapResource bitmaps[] = {{IDB_FILE_LARGE, g_xpmFilePageLarge},
                                                    {IDB_FILE_SMALL, g_xpmFilePageSmall}};
        AfxResourceSet set;
        set.bitmaps = bitmaps;
        return set;
    }

    // Declared in the order they are needed; they go in the reverse.
    CAfxResourceScope m_resources;
    CBenchDocument m_document;
    CWnd m_host;
    CCreateContext m_context;
};
