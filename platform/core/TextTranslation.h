#pragma once

// The texts the program shows, in the user's language. The toolkit's rooms
// install the catalogue's lookup once they have loaded a translation for
// the user's locale; until then, and in programs that load none, every
// text is itself. The core's own texts (reasons, facts) go through here as
// well as those of the rooms above; a name from the disk never does.

#include <string>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// The translation of a text, the text itself where the catalogue has none.
using AfxTextCatalogue = std::string (*)(LPCTSTR lpszText);

// The text in the user's language: its translation in the installed
// catalogue, the text itself where there is none. The result lives as long
// as the program.
LPCTSTR AfxTranslateText(LPCTSTR lpszText);
// The translation of a printf format, with the arguments in its places
// (a name from the disk goes in as an argument, never through the lookup).
CString AfxFormatTranslated(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 1, 2)));
// Installs the catalogue (null: none), forgetting the texts looked up so far.
void AfxSetTextCatalogue(AfxTextCatalogue pCatalogue);
