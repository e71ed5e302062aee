#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// Screen-reader interfaces of the parts of a widget that are no objects of
// their own (a window's declared lists and texts, a report view's rows and
// cells), and the store that keeps them while their owner lives.

#include <map>

#include <QAccessible>
#include <QPointer>
#include <QWidget>

// Installs a toolkit factory of interfaces once per process; any later call
// does nothing.
template <QAccessible::InterfaceFactory factory>
void AfxInstallAccessibleFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// A part of a widget. It reaches the widget through a guarded pointer, so
// that a part asked after its widget went is invalid rather than dangling.
template <class Widget>
class AfxAccessiblePart : public QAccessibleInterface
{
public:
    explicit AfxAccessiblePart(Widget* pWidget) : m_widget(pWidget) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // What every part's state starts from: invalid, or shown as its widget is.
    QAccessible::State CommonState() const
    {
        QAccessible::State state;
        if (!isValid())
            state.invalid = true;
        else
            state.invisible = !m_widget->isVisible();
        return state;
    }

    // The widget's own interface, as the given kind; null once it went.
    template <class Owner>
    Owner* OwnerAs() const
    {
        return m_widget ? dynamic_cast<Owner*>(QAccessible::queryAccessibleInterface(m_widget.data())) : nullptr;
    }

    QPointer<Widget> m_widget;
};

// The parts' interfaces of one owner by key: each made the first time it
// is asked for, kept in the toolkit's registry (which hands out its id to
// screen readers) and deleted with the store.
template <class Key>
class AfxAccessibleParts
{
public:
    AfxAccessibleParts() = default;
    ~AfxAccessibleParts() { Clear(); }
    AfxAccessibleParts(const AfxAccessibleParts&) = delete;
    AfxAccessibleParts& operator=(const AfxAccessibleParts&) = delete;

    // The part's interface, made by make() when first asked for; null while
    // the part is invalid.
    template <class Make>
    QAccessibleInterface* Get(const Key& key, Make&& make)
    {
        auto found = m_ids.find(key);
        if (found == m_ids.end())
            found = m_ids.emplace(key, QAccessible::registerAccessibleInterface(make())).first;
        QAccessibleInterface* part = QAccessible::accessibleInterface(found->second);
        return part != nullptr && part->isValid() ? part : nullptr;
    }

    // Deletes every part's interface; parts asked for later are made anew.
    void Clear()
    {
        for (const auto& [key, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
    }

private:
    std::map<Key, QAccessible::Id> m_ids;
};
