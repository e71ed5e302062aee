#pragma once

// The program's hold on the X server while it runs. When the server goes
// away the toolkit (or Xlib under it) reports it and ends the process from
// inside the event loop, after which the objects still alive would be torn
// down against a dead display. Watched, the loss ends the program at once
// instead: one line on standard error, status 1, and nothing written
// anywhere (no settings, no documents), as when there is no display at start.
// Elsewhere than on X nothing is watched.

// From the moment the toolkit is up...
void AfxWatchDisplayConnection();
// ...until the program is on its way out on its own.
void AfxEndWatchingDisplayConnection();
