// GetInputState: whether input waits for the application, asked without
// delivering anything.
//
// The toolkit can tell what it has delivered but not what waits in its
// queues, so two sources answer: the framework's own posted messages,
// counted as they are posted and taken, and on X the key and button
// presses the display server reports to a watch of its own
// (DisplayInput.cpp), later than the last input the toolkit delivered.

#include "platform/windows/private/InputState.h"

#include <QInputEvent>

#include <cstdint>

#include "platform/windows/CWnd.h"

namespace {

int g_postedInput = 0; // posted input messages not yet taken

// The display server's time of the last input the toolkit delivered.
std::uint32_t g_lastInputDelivered = 0;

} // namespace

bool AfxIsInputMessage(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_CLOSE: return true;
    default: return false;
    }
}

AfxWaitingInput::AfxWaitingInput(bool isInput) : m_waiting(isInput)
{
    if (m_waiting)
        ++g_postedInput;
}

AfxWaitingInput::~AfxWaitingInput()
{
    Take();
}

void AfxWaitingInput::Take()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    --g_postedInput;
}

void AfxNoteInputDelivery(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: break;
    default: return;
    }
    // The display server's events come in the order of their times, so
    // every key pressed before this input has been delivered too (or taken
    // by an input method). The time only moves on: an event a toolkit
    // makes up may carry an older one.
    const auto time = static_cast<std::uint32_t>(static_cast<const QInputEvent&>(event).timestamp());
    if (event.spontaneous() && AfxLaterTime(time, g_lastInputDelivered))
        g_lastInputDelivered = time;
}

BOOL GetInputState()
{
    return g_postedInput > 0 || AfxDisplayInputWaitingAfter(g_lastInputDelivered);
}
