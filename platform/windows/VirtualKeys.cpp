// Key codes between the toolkit and the desktop platform, and the modifier
// state of the input in flight.

#include <QApplication>
#include <QKeyEvent>

#include "platform/windows/CWnd.h"
#include "platform/windows/private/CWndImpl.h"

namespace {

struct KeyPair {
    int qtKey;
    UINT vk;
};

// Keys whose codes differ; letters, digits and function keys are computed.
// The first pair of a virtual key is the one it maps back to.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Left, VK_LEFT},         {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},     {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Menu, VK_APPS},         {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},           {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Escape, VK_ESCAPE},     {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},      {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},           {Qt::Key_Home, VK_HOME},
    {Qt::Key_Shift, VK_SHIFT},       {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},          {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},  {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
};

Qt::KeyboardModifiers g_inputModifiers;
ulong g_inputTime = 0;

} // namespace

UINT AfxVirtualKeyFromQt(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey); // the same codes on both sides
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qtKey == qtKey)
            return k.vk;
    return 0;
}

int AfxQtKeyFromVirtualKey(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<int>(vk);
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qtKey;
    return 0;
}

void AfxSetInputModifiers(Qt::KeyboardModifiers modifiers)
{
    g_inputModifiers = modifiers;
}

void AfxSetInputEvent(const QInputEvent& event)
{
    g_inputModifiers = event.modifiers();
    g_inputTime = event.timestamp();
}

// The toolkit's time stamps count milliseconds as the window system does;
// like the desktop platform's message time, the value wraps around.
LONG GetMessageTime()
{
    return static_cast<LONG>(static_cast<DWORD>(g_inputTime));
}

short GetKeyState(int nVirtKey)
{
    Qt::KeyboardModifier needed;
    switch (nVirtKey) {
    case VK_SHIFT: needed = Qt::ShiftModifier; break;
    case VK_CONTROL: needed = Qt::ControlModifier; break;
    case VK_MENU: needed = Qt::AltModifier; break;
    default: return 0;
    }
    return (g_inputModifiers & needed) ? static_cast<short>(-0x8000) : 0;
}
