#include "shell/CSkylarkDoc.h"

#include "platform/core/CArchive.h"

IMPLEMENT_DYNCREATE(CSkylarkDoc, CDocument)

BOOL CSkylarkDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

// The document has no content to write, nor any to read: an opened file is
// left as it is.
void CSkylarkDoc::Serialize(CArchive& ar) {}
