#pragma once

// Platform-internal: while the active document window is maximised it
// covers every other one, and the covered windows are kept out of painting.
// The toolkit walks every widget of the frame whose updates are on each
// time it moves the maximised state from one window to the next (Ctrl+Tab,
// a new window, a close); a covered window with its updates off is passed
// by whole, so that the walk does not grow with the contents of the windows
// behind. What is on screen does not change: the covered windows are out of
// sight, and each is painted again as soon as it shows.

class QMdiArea;
class QMdiSubWindow;

// Follows the window's state from now on: each change of it (maximised,
// restored, minimised, activated) brings the area's windows into line
// before the next paint.
void AfxFollowCoveredWindows(QMdiArea* area, QMdiSubWindow* sub);
