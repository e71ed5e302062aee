/*
 * Answers class questions by walking a chain of static records: each record holds a function that
 * yields its base's record, and the chain ends at CObject's, whose function returns null. Objects
 * enter it through the virtual GetRuntimeClass.
 */
#include "platform/core/CObject.h"

#include <new>

namespace {
const CRuntimeClass* NoBaseClass()
{
    return nullptr;
}
} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, &NoBaseClass};

const CRuntimeClass* CObject::GetThisClass()
{
    return &classCObject;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

CObject* AfxCreateKindOf(const CRuntimeClass* pClass, const CRuntimeClass* pBaseClass)
{
    CObject* pObject = pClass != nullptr ? pClass->CreateObject() : nullptr;
    if (pObject != nullptr && !pObject->IsKindOf(pBaseClass)) {
        delete pObject;
        return nullptr;
    }
    return pObject;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Starts at this record, so a class counts as derived from itself; a null pBaseClass matches
    // nothing, since the loop stops before comparing null.
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pfnGetBaseClass())
        if (c == pBaseClass)
            return TRUE;
    return FALSE;
}

void AfxThrowResourceException()
{
    throw new CResourceException;
}
