#pragma once

#include "platform/docview/CDocument.h"

// A document that a test owns as a member or on its stack: closing the
// last of its views does not delete it.
class CTestDocument : public CDocument
{
public:
    CTestDocument() { m_bAutoDelete = FALSE; }
};
