#pragma once

#include "platform/docview/CDocument.h"

// The document of every document window. It holds nothing: the directory
// the user stands in lives in each browser. It gives the windows the
// framework's document services (title, Close, Save, its list of views)
// and carries the browser's announcements to the other views.
class CSkylarkDoc : public CDocument
{
    DECLARE_DYNCREATE(CSkylarkDoc)
public:
    CSkylarkDoc() = default;

    BOOL OnNewDocument() override;
    // Nothing is written and nothing is read, whichever way the archive goes.
    void Serialize(CArchive& ar) override;
};
