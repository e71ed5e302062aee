#pragma once

// Paths handed to other programs (the clipboard, a drag): as plain text,
// one path a line, and as a text/uri-list of file: addresses, so that they
// paste into a terminal, an editor or another file manager alike.

#include <string>
#include <vector>

// The paths one a line, without a line break after the last.
std::string PathsAsText(const std::vector<std::string>& linuxPaths);
// Each path as a file:// address with every byte but the unreserved ones
// and '/' percent-encoded, each line ended by CR LF (RFC 2483).
std::string PathsAsUriList(const std::vector<std::string>& linuxPaths);
// The path itself when absolute, else joined to the working directory.
std::string AbsolutePath(const std::string& linuxPath);
