#include "platform/windows/KeyboardIndicators.h"

#include <QGuiApplication>

#include "platform/windows/private/StandIns.h"

#if defined(SKYLARK_HAVE_X11) && QT_CONFIG(xcb)
#define SKYLARK_X11_INDICATORS 1
#include <QtGui/qguiapplication_platform.h>
// Xlib after Qt: its macros (None, Bool, Status) would break Qt's headers.
#include <X11/XKBlib.h>
#endif

namespace {

#ifdef SKYLARK_X11_INDICATORS
Display* X11Display()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->display() : nullptr;
}

// Indicators are looked up by name: their bit positions differ between
// keyboard maps.
BOOL NamedIndicatorOn(Display* display, const char* name)
{
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0)
        return FALSE;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return FALSE;
    return on ? TRUE : FALSE;
}
#endif

} // namespace

KeyboardIndicators AfxGetKeyboardIndicators()
{
    if (auto pfnSource = AfxGetStandIns().pfnKeyboardIndicators)
        return pfnSource();
    KeyboardIndicators state;
#ifdef SKYLARK_X11_INDICATORS
    if (Display* display = X11Display()) {
        state.bCapsLock = NamedIndicatorOn(display, "Caps Lock");
        state.bNumLock = NamedIndicatorOn(display, "Num Lock");
        state.bScrollLock = NamedIndicatorOn(display, "Scroll Lock");
    }
#endif
    return state;
}
