#pragma once

#include "platform/docview/CDocument.h"

// A document that the benchmark owns on its stack: its views' going away
// does not delete it.
class CBenchDocument : public CDocument
{
public:
    CBenchDocument() { m_bAutoDelete = FALSE; }
};
