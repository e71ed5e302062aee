/*
 * A new record counts as having details, with zero size and time.
 */
#include "filelist/CFileItem.h"

CFileItem::CFileItem() : CFileItem("") {}

CFileItem::CFileItem(const char* name) : m_name(name), m_size(0), m_lastWrite{0, 0}, m_hasDetails(TRUE) {}
