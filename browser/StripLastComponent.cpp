/*
 * Scans back from the end and keeps what precedes the first backslash met.
 */
#include "browser/StripLastComponent.h"

#include <string>

#include "model/CText.h"

int StripLastComponent(CText& path)
{
    const int length = path.GetLength();
    if (length <= 2) {
        path = "";
        return 0;
    }
    const char* text = path.GetText();
    for (int i = length - 1; i >= 0; --i) {
        if (text[i] == '\\') {
            path = std::string(text, static_cast<std::size_t>(i)).c_str();
            break;
        }
    }
    return path.GetLength() > 2 ? 1 : 0;
}
