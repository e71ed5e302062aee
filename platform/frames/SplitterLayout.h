#pragma once

// Hand-written rather than QSplitter: its pane rule (a pane below its
// minimum gets nothing, the last takes the rest) is not QSplitter's.
//
// Placement of the rows (or the columns) of a static splitter along one
// axis. Pure arithmetic, kept apart from the splitter window so that it can
// be checked without any widget.
//
// Tracks are placed in order: every track but the last gets its ideal size,
// or nothing when the ideal is below the track's minimum; a bar follows each
// track but the last; the last track takes what remains. A track that would
// leave no room for its bar and a following track takes all that remains
// itself, and the tracks after it find no space and are hidden.

#include <vector>

struct SplitterTrackInfo {
    int nIdeal = 0;
    int nMin = 0;
};

struct SplitterTrackPlace {
    int nPos = 0;     // start of the track
    int nSize = 0;    // 0: the track is hidden
    int nBarPos = -1; // start of the bar after the track; -1 when there is none
};

std::vector<SplitterTrackPlace> AfxLayoutSplitterTracks(const std::vector<SplitterTrackInfo>& tracks, int nOrigin,
                                                        int nSpace, int nBar);
