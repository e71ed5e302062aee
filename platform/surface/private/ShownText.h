#pragma once

// Platform-internal: the one way the system's 8-bit texts (file names,
// paths, the program's own strings) become the characters put on screen by
// the drawing surface and the list control.
//
// The bytes are UTF-8 as the file system holds them: valid sequences show
// as their characters, every byte that is not part of one as U+FFFD, none
// dropped. Characters that would otherwise vanish or change how the rest of
// the text reads are shown as the visible mark U+2B1A (a dotted square):
//   - control characters: C0 (U+0000..U+001F), DEL (U+007F) and C1
//     (U+0080..U+009F), so that a newline or a tab in a name shows;
//   - bidirectional formatting characters: the marks U+200E, U+200F and
//     U+061C, the embeddings and overrides U+202A..U+202E and the isolates
//     U+2066..U+2069, so that "RLO-gpj.exe" cannot read as "exe.jpg";
//   - the line and paragraph separators U+2028 and U+2029, which break a
//     line as a newline does.
// Every other character shows as it is. The control pictures of U+2400 are
// not used: none of the fonts the program runs with draws them, and a
// missing glyph would hide which character it stands for as much as a mark.

#include <QString>

// Line breaks (CR and LF) stay line breaks for a surface that lays out
// several lines; anywhere else they are marked like the other controls.
enum class AfxLineBreaks { Marked, Kept };

QString AfxShownText(const char* text, qsizetype length, AfxLineBreaks breaks = AfxLineBreaks::Marked);

// A window's caption, shown as above. The toolkit takes "[*]" in a caption
// for the place of its modified mark and drops it; here it is doubled, the
// toolkit's way of writing it as it is, so that a name holding it keeps it.
QString AfxShownCaption(const char* text);

// The mark shown in place of a control or bidirectional formatting character.
inline constexpr char16_t kAfxHiddenCharacterMark = u'\u2B1A';
