#include "model/CDirEntry.h"

#include <algorithm>

// Boxes above the first sixty-fourth (and a reference of no height) get the
// darkest colour, as if they stood on the first step.
void CDirEntry::SetColourFromPosition(const RECT& reference)
{
    const LONG height = reference.bottom - reference.top;
    const double steps = height > 0 ? 64.0 * (static_cast<double>(m_box.top) / height) : 0.0;
    const int n = steps >= 65.0 ? 65 : std::max(1, static_cast<int>(steps));
    const int k = 4 * (n - 1);
    m_colour = RGB(std::min(255, 70 + k), std::min(255, 50 + k), std::min(255, k));
}
