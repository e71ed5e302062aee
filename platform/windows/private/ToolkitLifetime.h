#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// When the framework's toolkit objects go away. The toolkit keeps using a
// widget, menu or action after it has delivered one of its events or
// signals to us (a menu goes on with its own bookkeeping once its
// `triggered` handlers return), so nothing the framework owns may be
// deleted while such a delivery is running: a window, menu or action
// destroyed from inside one is taken out of sight at once and deleted when
// control is back in the event loop, the way a window of the desktop
// platform is destroyed only after the message that asked for it returned.

#include <QApplication>

// The toolkit application of every process using the framework: it knows
// whether an event (and with it any signal it caused) is being delivered.
class AfxApplication : public QApplication
{
public:
    AfxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Whether the toolkit is delivering something to us now: an event, a
// signal it caused, or anything the running event loop called.
bool AfxInToolkitDelivery();

// Marks a delivery the framework makes itself (a paint asked for with
// UpdateWindow, for instance) for as long as it lives, so that what its
// handlers destroy outlives it the same way.
class AfxDeliveryScope
{
public:
    AfxDeliveryScope();
    ~AfxDeliveryScope();
    AfxDeliveryScope(const AfxDeliveryScope&) = delete;
    AfxDeliveryScope& operator=(const AfxDeliveryScope&) = delete;
};

// Destroys a toolkit object the framework owns: at once when nothing is
// being delivered, else hidden (a widget) now and deleted once control is
// back in the event loop. Null does nothing.
void AfxDestroyToolkitObject(QObject* pObject);
