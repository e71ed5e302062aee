#pragma once

// Platform-internal (never include it outside platform/).
//
// The toolkit's start-up, watched. Where its windowing platform cannot
// start (no plugin of that name, a display that refuses the connection, a
// compositor gone), the toolkit and the libraries under it would print
// several lines and abort the process. Within this scope the program ends
// instead with one line that names the first reason the toolkit gave, and
// status 1. What was printed on standard error during a start that
// succeeds is passed on when it is done.

class AfxToolkitStart
{
public:
    AfxToolkitStart();
    ~AfxToolkitStart();
    AfxToolkitStart(const AfxToolkitStart&) = delete;
    AfxToolkitStart& operator=(const AfxToolkitStart&) = delete;

    // The toolkit is up.
    void Done();
};
