/*
 * Turns lists of Linux paths into text for other programs, and makes a relative path absolute.
 * PathsAsUriList puts a path straight after the scheme, so relative ones should go through
 * AbsolutePath first.
 */
#include "platform/core/PathTransfer.h"

#include <unistd.h>

namespace {

bool IsKeptInUri(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

} // namespace

std::string PathsAsText(const std::vector<std::string>& linuxPaths)
{
    std::string text;
    for (const std::string& path : linuxPaths) {
        if (!text.empty())
            text += '\n';
        text += path;
    }
    return text;
}

std::string PathsAsUriList(const std::vector<std::string>& linuxPaths)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string list;
    for (const std::string& path : linuxPaths) {
        list += "file://";
        for (const char c : path) {
            // Unsigned, because a negative char would break the shift into kHex. A space becomes
            // %20, and a two-byte UTF-8 letter becomes two escapes.
            const auto byte = static_cast<unsigned char>(c);
            if (IsKeptInUri(byte)) {
                list += c;
            } else {
                list += '%';
                list += kHex[byte >> 4];
                list += kHex[byte & 0x0F];
            }
        }
        list += "\r\n";
    }
    return list;
}

std::string AbsolutePath(const std::string& linuxPath)
{
    if (!linuxPath.empty() && linuxPath[0] == '/')
        return linuxPath;
    std::string directory(4096, '\0');
    // Without a working directory the path is returned still relative.
    if (::getcwd(directory.data(), directory.size()) == nullptr)
        return linuxPath;
    // Cuts the unused zero bytes, which would otherwise end up inside the joined path.
    directory.resize(directory.find('\0'));
    // Only the root already ends in a slash.
    if (directory.back() != '/')
        directory += '/';
    return directory + linuxPath;
}
