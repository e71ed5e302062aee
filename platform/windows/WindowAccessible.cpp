/*
 * Gives screen readers a tree for a window: its declared lists with their items, then its declared
 * texts, then the toolkit's child widgets. The factory makes a WindowAccessible for a CWndWidget;
 * that object hands out PartAccessible objects by PartKey from one store, and each part finds its
 * data again through the widget when asked. SetAccessibleContent replaces the describer and, while
 * accessibility is active, compares old content with new so that Announce can send events for the
 * differences.
 */
#include "platform/windows/private/WindowAccessible.h"

#include <compare>
#include <map>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "platform/windows/CWnd.h"
#include "platform/windows/private/AccessibleParts.h"
#include "platform/windows/private/CWndWidget.h"

namespace {

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One declared part of a window's picture: a list (item -1), one item of a
// list, or a text (list -1).
struct PartKey {
    int list = -1;
    int item = -1;
    int text = -1;

    // The ordering lets the key serve in the std::map of AfxAccessibleParts; two keys name the
    // same part when all three indexes agree.
    auto operator<=>(const PartKey&) const = default;
};

class WindowAccessible;

// A part reads its name and state from the window's declaration at every
// question, so that it never shows a stale picture; a part whose index the
// declaration no longer has is invalid until it has it again.
class PartAccessible : public AfxAccessiblePart<CWndWidget>, public QAccessibleTextInterface
{
public:
    PartAccessible(CWndWidget* pWindow, PartKey key) : AfxAccessiblePart(pWindow), m_key(key) {}

    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // A text part's characters.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    // Counts UTF-16 units after conversion, not the bytes of the declared string: an "é" of two
    // UTF-8 bytes counts as one, in step with the offsets text() takes.
    int characterCount() const override { return static_cast<int>(Value().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

    const PartKey& Key() const { return m_key; }

private:
    const CAccessibleContent& Content() const { return m_widget->AccessibleContent(); }
    const CAccessibleList* List() const;
    const CAccessibleText* Text() const;
    WindowAccessible* Owner() const;
    QString Value() const;

    PartKey m_key;
};

// A window with its own picture: its declared lists and texts first, then
// its child windows as the toolkit sees them.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(CWndWidget* pWindow) : QAccessibleWidget(pWindow, QAccessible::Client) {}

    int childCount() const override { return DeclaredCount() + QAccessibleWidget::childCount(); }

    // Walks the three groups in turn: with 2 lists and 3 texts, index 1 is list 1, index 3 is text
    // 1 and index 5 is the toolkit's child 0. indexOfChild has to mirror this order.
    QAccessibleInterface* child(int index) const override
    {
        const int lists = static_cast<int>(Content().lists.size());
        const int texts = static_cast<int>(Content().texts.size());
        if (index < 0)
            return nullptr;
        if (index < lists)
            return Part(PartKey{index, -1, -1});
        if (index < lists + texts)
            return Part(PartKey{-1, -1, index - lists});
        return QAccessibleWidget::child(index - lists - texts);
    }

    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        if (const auto* part = dynamic_cast<const PartAccessible*>(pChild)) {
            const PartKey& key = part->Key();
            // An item is a child of its list, not of the window, so it yields -1 here, as does a
            // part the declaration no longer has.
            if (key.item >= 0 || !part->isValid())
                return -1;
            return key.list >= 0 ? key.list : static_cast<int>(Content().lists.size()) + key.text;
        }
        const int index = QAccessibleWidget::indexOfChild(pChild);
        // "Not found" must pass unshifted: with five declared parts, adding the count would turn
        // -1 into 4, the index of a real part.
        return index < 0 ? index : DeclaredCount() + index;
    }

    // The interface of one part, kept while the window lives.
    QAccessibleInterface* Part(PartKey key) const
    {
        return m_parts.Get(key, [&] { return new PartAccessible(Window(), key); });
    }

private:
    CWndWidget* Window() const { return static_cast<CWndWidget*>(widget()); }
    const CAccessibleContent& Content() const { return Window()->AccessibleContent(); }
    int DeclaredCount() const { return static_cast<int>(Content().lists.size() + Content().texts.size()); }

    // Mutable because child() is const yet makes parts on first demand; the store deletes them
    // when this object goes.
    mutable AfxAccessibleParts<PartKey> m_parts;
};

// The widget is tested first because Text and List read the declaration through it. A list's own
// key has item -1, below any item count, so an empty list is still valid, while item 3 of a list
// that shrank to 3 items is not.
bool PartAccessible::isValid() const
{
    if (!m_widget)
        return false;
    if (m_key.text >= 0)
        return Text() != nullptr;
    const CAccessibleList* list = List();
    return list != nullptr && m_key.item < static_cast<int>(list->items.size());
}

// The index is checked at every call because the declaration may have shrunk since the key was
// made. The result points into the window's content, so use it within the question at hand and do
// not store it.
const CAccessibleList* PartAccessible::List() const
{
    const auto& lists = Content().lists;
    return m_key.list >= 0 && m_key.list < static_cast<int>(lists.size()) ? &lists[static_cast<std::size_t>(m_key.list)]
                                                                          : nullptr;
}

const CAccessibleText* PartAccessible::Text() const
{
    const auto& texts = Content().texts;
    return m_key.text >= 0 && m_key.text < static_cast<int>(texts.size()) ? &texts[static_cast<std::size_t>(m_key.text)]
                                                                          : nullptr;
}

WindowAccessible* PartAccessible::Owner() const
{
    return OwnerAs<WindowAccessible>();
}

// An item hangs under its list's part; lists and texts hang directly under the window.
QAccessibleInterface* PartAccessible::parent() const
{
    WindowAccessible* owner = Owner();
    if (owner == nullptr || m_key.item < 0)
        return owner;
    return owner->Part(PartKey{m_key.list, -1, -1});
}

int PartAccessible::childCount() const
{
    const CAccessibleList* list = m_key.item < 0 ? List() : nullptr;
    return list != nullptr ? static_cast<int>(list->items.size()) : 0;
}

QAccessibleInterface* PartAccessible::child(int index) const
{
    WindowAccessible* owner = Owner();
    if (owner == nullptr || index < 0 || index >= childCount())
        return nullptr;
    return owner->Part(PartKey{m_key.list, index, -1});
}

// The list numbers must match, since an item index such as 2 can occur in several lists. A list
// passed in as its own child carries item -1 and so comes out as -1.
int PartAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    const auto* part = dynamic_cast<const PartAccessible*>(pChild);
    if (part == nullptr || m_key.item >= 0 || m_key.list < 0 || part->Key().list != m_key.list)
        return -1;
    return part->Key().item < childCount() ? part->Key().item : -1;
}

// A list has no value of its own and falls through to the empty string. For an item, isValid has
// already established both the list and the index used below.
QString PartAccessible::Value() const
{
    if (!isValid())
        return QString();
    if (const CAccessibleText* text = Text())
        return Utf8(text->text);
    if (m_key.item >= 0)
        return Utf8(List()->items[static_cast<std::size_t>(m_key.item)]);
    return QString();
}

QString PartAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    const CAccessibleText* text = Text();
    const CAccessibleList* list = List();
    switch (t) {
    case QAccessible::Name:
        // A label "Score" with the text "120" gives the name "Score" and the value "120"; without
        // a label the text serves as both.
        if (text != nullptr)
            return text->label.empty() ? Utf8(text->text) : Utf8(text->label);
        return m_key.item >= 0 ? Value() : Utf8(list->name);
    case QAccessible::Description: return m_key.item < 0 && list != nullptr ? Utf8(list->description) : QString();
    case QAccessible::Value: return text != nullptr ? Value() : QString();
    default: return QString();
    }
}

// Every part reports the whole window's rectangle in screen coordinates, so parts of one window
// cannot be told apart by position.
QRect PartAccessible::rect() const
{
    if (!m_widget)
        return QRect();
    return QRect(m_widget->mapToGlobal(QPoint(0, 0)), m_widget->size());
}

QAccessible::Role PartAccessible::role() const
{
    if (m_key.text >= 0)
        return QAccessible::StaticText;
    return m_key.item >= 0 ? QAccessible::ListItem : QAccessible::List;
}

QAccessible::State PartAccessible::state() const
{
    QAccessible::State state = CommonState();
    if (state.invalid)
        return state;
    if (m_key.text >= 0) {
        state.readOnly = true;
    } else if (m_key.item >= 0) {
        state.selectable = true;
        state.focusable = true;
        // List() is not null here, as CommonState has marked a part without one invalid. Selection
        // follows the declaration alone; focus also needs the keyboard focus in the window.
        if (m_key.item == List()->current) {
            state.selected = true;
            state.focused = m_widget->hasFocus();
        }
    }
    return state;
}

// The cast matters: with two base classes the text interface has its own address within the
// object, and the caller turns the void pointer straight back into that type.
void* PartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && m_key.text >= 0)
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

// A negative or too large end means the end of the text, and the start is then bounded by it: for
// "Hello", (2, -1) gives "llo", (-3, 2) gives "He" and (4, 2) gives an empty string.
QString PartAccessible::text(int startOffset, int endOffset) const
{
    const QString value = Value();
    if (endOffset < 0 || endOffset > value.size())
        endOffset = static_cast<int>(value.size());
    startOffset = qBound(0, startOffset, endOffset);
    return value.mid(startOffset, endOffset - startOffset);
}

// Reports the whole text as a single run without attributes, whichever offset is asked about.
QString PartAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<CWndWidget*>(object))
        return new WindowAccessible(window);
    // Null leaves objects of other kinds to the toolkit's other factories.
    return nullptr;
}

// Only counts matter here; renamed items are left to Announce. The sizes are compared first so
// that one index is good for both list vectors below.
bool StructureDiffers(const CAccessibleContent& a, const CAccessibleContent& b)
{
    if (a.lists.size() != b.lists.size() || a.texts.size() != b.texts.size())
        return true;
    for (std::size_t i = 0; i < a.lists.size(); ++i)
        if (a.lists[i].items.size() != b.lists[i].items.size())
            return true;
    return false;
}

const std::string* CurrentItem(const CAccessibleList& list)
{
    const int current = list.current;
    return current >= 0 && current < static_cast<int>(list.items.size())
               ? &list.items[static_cast<std::size_t>(current)]
               : nullptr;
}

// Tells the screen reader what changed: the structure, every changed text
// and list name, and for each list whose current item is another (or another name) that
// item, selected and, when the window has the focus, focused.
void Announce(CWndWidget* pWindow, const CAccessibleContent& before, const CAccessibleContent& after)
{
    // Part() checks each key against the window's present declaration, so the new describer must
    // be in place before this runs; otherwise a newly added part would count as invalid and go
    // unannounced.
    auto* owner = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(pWindow));
    if (owner == nullptr)
        return;
    if (StructureDiffers(before, after)) {
        QAccessibleEvent reorder(owner, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    for (std::size_t t = 0; t < after.texts.size(); ++t) {
        // A text beyond the old count is new and always announced; the size test also guards the
        // index into the old texts.
        if (t < before.texts.size() && before.texts[t] == after.texts[t])
            continue;
        if (QAccessibleInterface* part = owner->Part(PartKey{-1, -1, static_cast<int>(t)})) {
            QAccessibleEvent changed(part, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    for (std::size_t l = 0; l < after.lists.size(); ++l) {
        if (l < before.lists.size() && before.lists[l].name == after.lists[l].name)
            continue;
        if (QAccessibleInterface* part = owner->Part(PartKey{static_cast<int>(l), -1, -1})) {
            QAccessibleEvent renamed(part, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    for (std::size_t l = 0; l < after.lists.size(); ++l) {
        const CAccessibleList& list = after.lists[l];
        const std::string* current = CurrentItem(list);
        if (current == nullptr)
            continue;
        if (l < before.lists.size()) {
            const CAccessibleList& old = before.lists[l];
            const std::string* previous = CurrentItem(old);
            // The index alone does not decide: if item 1 stays current but changes from "Open" to
            // "Save", it is announced again. A changed list description has the same effect.
            if (old.current == list.current && previous != nullptr && *previous == *current &&
                old.description == list.description)
                continue;
        }
        QAccessibleInterface* item = owner->Part(PartKey{static_cast<int>(l), list.current, -1});
        if (item == nullptr)
            continue;
        if (pWindow->hasFocus()) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(item, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    }
}

} // namespace

void AfxInstallAccessibleFactory()
{
    AfxInstallAccessibleFactoryOnce<Factory>();
}

void CWnd::SetAccessibleContent(std::function<CAccessibleContent()> describe)
{
    auto* window = dynamic_cast<CWndWidget*>(GetSafeWidget());
    if (window == nullptr)
        return;
    // Without a screen reader the description waits for a question.
    if (!QAccessible::isActive()) {
        window->SetAccessibleDescriber(std::move(describe));
        return;
    }
    // Copied before the describer is replaced and the content asked for again, so that the
    // comparison keeps the old state whatever those calls do to the window's own record.
    const CAccessibleContent before = window->LastAccessibleContent();
    window->SetAccessibleDescriber(std::move(describe));
    const CAccessibleContent& after = window->AccessibleContent();
    if (!(before == after))
        Announce(window, before, after);
}
