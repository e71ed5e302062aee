#include "platform/windows/KeyboardIndicators.h"

#include <QGuiApplication>

#if defined(SKYLARK_HAVE_X11) && QT_CONFIG(xcb)
#define SKYLARK_X11_INDICATORS 1
#include <QtGui/qguiapplication_platform.h>
// Xlib after Qt: its macros (None, Bool, Status) would break Qt's headers.
#include <X11/XKBlib.h>
#endif

namespace {

AfxKeyboardIndicatorsSource g_pfnSource = nullptr;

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

void AfxSetKeyboardIndicatorsSource(AfxKeyboardIndicatorsSource pfnSource)
{
    g_pfnSource = pfnSource;
}

KeyboardIndicators AfxGetKeyboardIndicators()
{
    if (g_pfnSource != nullptr)
        return g_pfnSource();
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
