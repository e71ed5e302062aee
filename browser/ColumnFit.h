#pragma once

// View > Fit Long Columns: while it is on, a column whose entries would
// stand closer than one line of their font shows only a run of them, one
// line each, with a line such as "▲ 120 more" above the run and "▼ 480 more"
// below it for the entries left out. While it is off, and for every column
// whose entries fit, every entry is shown as always.

#include "platform/core/WinTypes.h"

// Whether long columns are fitted (process-wide, like the picture's other
// settings); the application keeps it in the settings.
extern BOOL g_fitLongColumns;

// The lines of a fitted column, top to bottom: the "above" line (only when
// entries before the run are left out), the run, the "below" line (only
// when entries after it are). lines is 0 for a column shown whole.
struct CColumnFit {
    int lines = 0;
    int first = 0;
    int count = 0;

    bool IsFitted() const { return lines > 0; }
    // The line of the run's entry at `index`; for a column shown whole the
    // index itself.
    int SlotOf(int index) const { return index - first + (first > 0 ? 1 : 0); }
    int Above() const { return first; }
    int Below(int total) const { return total - first - count; }
};

// The lines a column `height` tall holds at `lineHeight` each (so that
// EntryPitch of that many is at least one line); 0 when there is no room
// for a run between the two "more" lines.
int FitLines(int height, int lineHeight);

// The run of a column of `total` entries on `lines` lines (total > lines)
// that holds `current`. A run kept from the last layout, starting at
// `keptFirst` (-1 for none), stays while `current` is inside it and off
// its edges; otherwise the run is placed anew with `current` as near the
// middle line as the ends of the column allow.
CColumnFit FitRun(int total, int lines, int current, int keptFirst);
