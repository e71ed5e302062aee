#pragma once

// What the viewer (F7, autoview) shows of a file: text in its encoding,
// UTF-8 or else Latin-1, row by row from any position; a hex dump of a
// file that is not text; or the reason a file cannot be read. Only the
// rows on screen are read, so that a file of any size opens at once.

#include <cstddef>
#include <memory>

#include "platform/core/CString.h"
#include "platform/frames/CViewerWindow.h"

enum class FileContent { Utf8Text, Latin1Text, Binary };

// Judges a file by its first bytes: binary when they hold a NUL or many
// control characters, UTF-8 when they are valid UTF-8 (a sequence cut by
// the sample's end counts as valid unless bWhole), Latin-1 otherwise.
FileContent ClassifySample(const char* pBytes, std::size_t count, BOOL bWhole);

// How many bytes of the file are judged.
inline constexpr std::size_t kSampleBytes = std::size_t{64} * 1024;

// The source for a C: path; one that shows the reason when the file cannot
// be opened, or that there is none (an empty path).
std::unique_ptr<CViewerSource> MakeFileViewerSource(LPCTSTR lpszPath);
