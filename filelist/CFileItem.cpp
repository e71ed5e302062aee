#include "filelist/CFileItem.h"

CFileItem::CFileItem() : m_size(0), m_lastWrite{0, 0}, m_hasDetails(TRUE) {}
