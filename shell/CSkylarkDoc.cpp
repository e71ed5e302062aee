#include "shell/CSkylarkDoc.h"

#include "platform/docview/CArchive.h"

IMPLEMENT_DYNCREATE(CSkylarkDoc, CDocument)

BOOL CSkylarkDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CSkylarkDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The document has no content to write.
    } else {
        // Nor any to read: an opened file is left as it is.
    }
}
