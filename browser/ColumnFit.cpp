/*
 * Chooses which entries of a long column are shown. FitLines gives the number of lines, and FitRun
 * places the run on them, staying at the previous start where it can, so that the column does not
 * shift at each step of the current entry.
 */
#include "browser/ColumnFit.h"

BOOL g_fitLongColumns = FALSE;

namespace {

// A run from the first entry has no "above" line, one that reaches the
// last entry no "below" line; every other run has both.
int RunCount(int total, int lines, int first)
{
    if (first == 0)
        return lines - 1;
    if (first + lines - 1 >= total)
        return total - first;
    return lines - 2;
}

int LastFirst(int total, int lines)
{
    return total - (lines - 1);
}

int CentredFirst(int total, int lines, int current)
{
    // With 100 entries on 10 lines and entry 50 current, the run starts at 46 and holds 8 entries,
    // 46 to 53.
    const int first = current - (lines / 2 - 1);
    if (first <= 0)
        return 0;
    return first < LastFirst(total, lines) ? first : LastFirst(total, lines);
}

bool HoldsOffItsEdges(int total, int first, int count, int current)
{
    const int last = first + count - 1;
    if (current < first || current > last)
        return false;
    // An edge entry will do only at the column's own end, where nothing is hidden beyond it.
    return !(current == first && first > 0) && !(current == last && last < total - 1);
}

} // namespace

int FitLines(int height, int lineHeight)
{
    if (lineHeight <= 0)
        return 0;
    const int lines = height / lineHeight - 1;
    return lines >= 3 ? lines : 0;
}

CColumnFit FitRun(int total, int lines, int current, int keptFirst)
{
    const int sought = current < 0 ? 0 : current;
    int first = CentredFirst(total, lines, sought);
    // The kept start may come from a longer column or fewer lines, so it is tested against the
    // present ones.
    if (keptFirst >= 0 && keptFirst <= LastFirst(total, lines) &&
        HoldsOffItsEdges(total, keptFirst, RunCount(total, lines, keptFirst), sought))
        first = keptFirst;
    return CColumnFit{lines, first, RunCount(total, lines, first)};
}
