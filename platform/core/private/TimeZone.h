#pragma once

// Platform-internal: the local time zone, read again as it may change
// under a running program. Reading it costs a look at /etc/localtime each
// time (tzset), which a list's date cells would otherwise pay once each on
// every paint; a change of the zone's file is instead seen within a
// quarter of a second, and a change of the TZ variable at once.
void AfxFollowTimeZone();
