/*
 * Walks the tracks once, carrying the position and the space still left, so that each placement
 * depends on the ones before it.
 */
#include "platform/frames/SplitterLayout.h"

namespace {

int WantedSize(const SplitterTrackInfo& info)
{
    return info.nIdeal >= info.nMin ? info.nIdeal : 0;
}

} // namespace

std::vector<SplitterTrackPlace> AfxLayoutSplitterTracks(const std::vector<SplitterTrackInfo>& tracks, int nOrigin,
                                                        int nSpace, int nBar)
{
    std::vector<SplitterTrackPlace> places(tracks.size());
    int pos = nOrigin;
    int remaining = nSpace > 0 ? nSpace : 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SplitterTrackPlace& place = places[i];
        place.nPos = pos;
        const bool last = i + 1 == tracks.size();
        const int wanted = last ? remaining : WantedSize(tracks[i]);
        // A hidden track gets no bar and does not move pos, so the next track starts at the same
        // place.
        if (remaining <= 0 || wanted <= 0)
            continue;
        // With 100 left and a bar of 5, a track wanting 95 takes all 100.
        if (last || wanted + nBar >= remaining) {
            place.nSize = remaining;
            pos += remaining;
            remaining = 0;
            continue;
        }
        place.nSize = wanted;
        place.nBarPos = pos + wanted;
        pos += wanted + nBar;
        remaining -= wanted + nBar;
    }
    return places;
}
