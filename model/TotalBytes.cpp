#include "model/TotalBytes.h"

ULONGLONG g_totalBytes = 0;
