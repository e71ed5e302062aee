#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// What GetInputState (CWnd.h) answers from: the input messages posted to the
// framework's windows and not yet handled, and the key and button presses
// the display server reported after the last input the toolkit delivered.

#include <QEvent>

#include <cstdint>

#include "platform/core/WinTypes.h"

// Whether a posted message is input in GetInputState's sense: a key or a
// mouse button going down, or a request to close a window.
bool AfxIsInputMessage(UINT message);

// Counts one posted input message as waiting from construction until it is
// taken (its delivery begins) or, never delivered, destroyed.
class AfxWaitingInput
{
public:
    explicit AfxWaitingInput(bool isInput);
    ~AfxWaitingInput();
    AfxWaitingInput(const AfxWaitingInput&) = delete;
    AfxWaitingInput& operator=(const AfxWaitingInput&) = delete;

    void Take();

private:
    bool m_waiting;
};

// The toolkit delivers an event (every delivery passes here): after a key
// or mouse button event from the display server, the keys it sent at or
// before that time are no longer waiting.
void AfxNoteInputDelivery(const QEvent& event);

// Whether display server time a comes after b; the clock wraps around.
inline bool AfxLaterTime(std::uint32_t a, std::uint32_t b)
{
    return static_cast<std::int32_t>(a - b) > 0;
}

// Whether the display server reported a key or button press for the
// application later than `time`; false where the toolkit is not on X.
bool AfxDisplayInputWaitingAfter(std::uint32_t time);

// The toolkit delivers an event: a top-level window it has just made on X
// is watched for keys from then on.
void AfxNoteWindowMade(QObject* receiver, const QEvent& event);
