#pragma once

// Maps the program's backslash paths on drive C: to Linux paths, and Linux
// file names to the names the file API reports.
//
// Drive C: is one Linux directory: the one named by SKYLARK_DRIVE_C, or "/"
// when that is unset or empty. It is read afresh on every call, so a
// process can point the drive elsewhere between searches.
//
// Name mapping, one component at a time, a byte-for-byte bijection:
//   - a Linux name never holds '/', a reported name never holds '\\', so a
//     Linux '\\' is reported as '/' and a reported '/' stands for a Linux
//     '\\'; every other byte (including 8-bit bytes that are not valid
//     UTF-8) stays as it is.
//   - the mapping keeps the length, so every Linux name (at most 255 bytes)
//     fits the 259 characters of a reported name.
//   - "." and ".." are only ever the directory's own dot entries; as path
//     components they are refused, never resolved, so no path reaches above
//     the drive's directory. Empty components (doubled or trailing
//     backslashes) are skipped.
// A path that names a drive other than C: (the letter in either case), or
// that holds a refused component, resolves to nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace DrivePath {

// What a search pattern asks for: the Linux directory to read and, unless
// the last component is "*.*" or "*", the one Linux name to report.
struct SearchTarget {
    std::string directory;
    std::string name;
    bool everything = true;
};

std::string DriveRoot();

// "C:", "C:\", "C:\dir\*.*", "C:\dir\*" and "C:\dir\" name every entry of a
// directory; "C:\dir\name" names one. False when the pattern cannot name
// anything on drive C:.
bool ResolvePattern(const char* pattern, SearchTarget& target);

// A directory path ("c:\", "C:", "C:\dir") as a Linux path; every component
// is a directory to enter. False as for ResolvePattern.
bool ResolveDirectory(const char* path, std::string& linuxPath);

std::string ReportedName(std::string_view linuxName);
// The same into a fixed buffer, cut to capacity - 1 bytes and terminated.
void CopyReportedName(std::string_view linuxName, char* buffer, std::size_t capacity);

// The inverse of ReportedName for one path component; false for a component
// that no entry can be reported as ("", ".", "..", or one holding '\\').
bool LinuxName(std::string_view reportedName, std::string& linuxName);

} // namespace DrivePath
