// The document's view list and update channel, views made from their
// run-time class, and opening and saving files that the document neither
// reads nor writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/docview/CCreateContext.h"
#include "platform/docview/CDocument.h"
#include "platform/docview/CView.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/platform_framework/WindowCoreFixture.h"
#include "tests/support/FixtureTree.h"

namespace {

// Checks documents, their views and the byte archive behind them by recording what the framework
// calls. UpdateView appends each OnUpdate call to g_updates, so a test can read afterwards which
// views were told, in which order and with which arguments; ProbeDoc records the direction of its
// Serialize calls in the same way. DocumentTest creates views as child windows whose creation
// context names the document, which is how they get into its list. DocumentFileTest needs no
// windows and gives a ProbeDoc real files in a temporary directory. The archive tests use CArchive
// without a document.
struct UpdateCall {
    CView* pView;
    CView* pSender;
    LPARAM lHint;
};
// Global because a view made through its run-time class is default-constructed and cannot be
// handed a list. DocumentTest::SetUp clears it, so calls from an earlier test do not count.
std::vector<UpdateCall> g_updates;

class UpdateView : public CView
{
    // Provides the run-time class and its CreateObject. The base named in IMPLEMENT_DYNCREATE
    // below must be the real one, as IsKindOf and IsDerivedFrom follow that link.
    DECLARE_DYNCREATE(UpdateView)
protected:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override { g_updates.push_back({this, pSender, lHint}); }
};

IMPLEMENT_DYNCREATE(UpdateView, CView)

// Takes the framework's default OnUpdate (invalidate everything).
class DefaultUpdateView : public CView
{
public:
    // Counts paints. The window may already have painted before a test looks, so compare it with
    // an earlier reading, not with zero.
    int draws = 0;

protected:
    void OnDraw(CDC*) override { ++draws; }
};

class ProbeDoc : public CDocument
{
public:
    // The flag belongs to the caller and must outlive the document: it is written in the
    // destructor, when the document's own members can no longer be asked.
    explicit ProbeDoc(bool* pDeleted = nullptr) : m_pDeleted(pDeleted) {}
    ~ProbeDoc() override
    {
        if (m_pDeleted != nullptr)
            *m_pDeleted = true;
    }
    // Leaves the archive untouched, so a save through this document stores zero bytes.
    void Serialize(CArchive& ar) override { serialized.push_back(ar.IsStoring() ? "store" : "load"); }
    std::vector<std::string> serialized;

private:
    bool* m_pDeleted;
};

class DocumentTest : public WindowCoreTest
{
protected:
    void SetUp() override
    {
        WindowCoreTest::SetUp();
        g_updates.clear();
        // m_doc is a member of the fixture, not a heap object, so it must not delete itself when
        // its last view goes.
        m_doc.m_bAutoDelete = FALSE;
    }

    // Index 2, for example, gives the rectangle from x 80 to 110 and the window ID 3: views stand
    // 10 pixels apart and no ID is 0.
    template <typename T>
    T* CreateView(int index)
    {
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        return CreateChild<T>(CRect(index * 40, 0, index * 40 + 30, 30), static_cast<UINT>(index + 1), &context);
    }

    // GetNextView returns the view at pos and moves pos on, to null after the last one. An empty
    // list starts at null and gives an empty vector.
    std::vector<CView*> ViewList() const
    {
        std::vector<CView*> views;
        for (POSITION pos = m_doc.GetFirstViewPosition(); pos != nullptr;)
            views.push_back(m_doc.GetNextView(pos));
        return views;
    }

    ProbeDoc m_doc;
};

TEST_F(DocumentTest, UpdateAllViewsCallsEveryOtherViewInCreationOrderBeforeReturning)
{
    std::vector<CView*> views;
    for (int i = 0; i < 3; ++i)
        views.push_back(CreateView<UpdateView>(i));
    ASSERT_EQ(ViewList(), views);

    // g_updates has not been cleared since SetUp, so the count of 2 also shows that creating the
    // views called no OnUpdate.
    m_doc.UpdateAllViews(views[1], 77);
    ASSERT_EQ(g_updates.size(), 2u);
    EXPECT_EQ(g_updates[0].pView, views[0]);
    EXPECT_EQ(g_updates[1].pView, views[2]);
    for (const UpdateCall& call : g_updates) {
        EXPECT_EQ(call.pSender, views[1]);
        EXPECT_EQ(call.lHint, 77);
    }

    g_updates.clear();
    // With no sender nobody is left out, so all three views are told.
    m_doc.UpdateAllViews(nullptr);
    ASSERT_EQ(g_updates.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(g_updates[i].pView, views[i]);

    views[1]->DestroyWindow();
    EXPECT_EQ(ViewList(), (std::vector<CView*>{views[0], views[2]})) << "a destroyed view leaves the list";
    // ViewList returns a copy, so the loop is not disturbed when each destroyed view leaves the
    // document's own list.
    for (CView* pView : ViewList())
        pView->DestroyWindow();
    EXPECT_EQ(m_doc.GetFirstViewPosition(), nullptr);
}

TEST_F(DocumentTest, DefaultUpdateRepaintsTheWholeViewLater)
{
    auto* pSender = CreateView<UpdateView>(0);
    auto* pOther = CreateView<DefaultUpdateView>(1);
    const int draws = pOther->draws;
    m_doc.UpdateAllViews(pSender);
    // The update only marks the area as invalid; the paint waits until messages are pumped.
    EXPECT_EQ(pOther->draws, draws);
    CRect pending;
    ASSERT_TRUE(pOther->GetUpdateRect(&pending));
    // The rectangle is in the view's own coordinates: the window lies at x 40 to 70 in its parent,
    // yet the pending area starts at 0.
    EXPECT_EQ(pending, CRect(0, 0, 30, 30));
    AfxPumpMessages();
    EXPECT_EQ(pOther->draws, draws + 1);
    pOther->OnInitialUpdate();
    AfxPumpMessages();
    EXPECT_EQ(pOther->draws, draws + 2) << "the initial update is an update with no sender";
    pSender->DestroyWindow();
    pOther->DestroyWindow();
}

TEST_F(DocumentTest, DocumentGoesWithItsLastView)
{
    bool deleted = false;
    // On the heap and with m_bAutoDelete left alone, unlike m_doc, because here the document is
    // meant to delete itself. The test must not delete it or use pDoc after the second
    // DestroyWindow.
    auto* pDoc = new ProbeDoc(&deleted);
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    auto* pFirst = CreateChild<UpdateView>(CRect(0, 0, 10, 10), 1, &context);
    auto* pSecond = CreateChild<UpdateView>(CRect(20, 0, 30, 10), 2, &context);
    pFirst->DestroyWindow();
    EXPECT_FALSE(deleted);
    EXPECT_EQ(pSecond->GetDocument(), pDoc);
    pSecond->DestroyWindow();
    EXPECT_TRUE(deleted);
}

TEST_F(DocumentTest, ViewsAreMadeFromTheirRunTimeClassAndKnowTheirKind)
{
    EXPECT_EQ(RUNTIME_CLASS(CView)->CreateObject(), nullptr) << "an abstract class has no creator";
    CObject* pObject = RUNTIME_CLASS(UpdateView)->CreateObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_STREQ(pObject->GetRuntimeClass()->m_lpszClassName, "UpdateView");
    for (const CRuntimeClass* pClass : {RUNTIME_CLASS(UpdateView), RUNTIME_CLASS(CView), RUNTIME_CLASS(CWnd),
                                        RUNTIME_CLASS(CCmdTarget), RUNTIME_CLASS(CObject)})
        EXPECT_TRUE(pObject->IsKindOf(pClass)) << pClass->m_lpszClassName;
    EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_TRUE(RUNTIME_CLASS(UpdateView)->IsDerivedFrom(RUNTIME_CLASS(CView)));
    EXPECT_FALSE(RUNTIME_CLASS(CView)->IsDerivedFrom(RUNTIME_CLASS(UpdateView)));

    // As a splitter does it: the made object becomes a window on the document.
    auto* pView = static_cast<CView*>(pObject);
    CCreateContext context;
    context.m_pCurrentDoc = &m_doc;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &m_host, 3, &context));
    EXPECT_EQ(pView->GetDocument(), &m_doc);
    EXPECT_EQ(ViewList(), (std::vector<CView*>{pView}));
    pView->DestroyWindow(); // deletes the view
}

class DocumentFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/skylark-doc-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_doc.m_bAutoDelete = FALSE;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const char* name, const std::string& content)
    {
        const std::string path = (m_dir / name).string();
        // The temporary stream is closed at the end of this statement, so the content is in the
        // file before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // A file that cannot be opened also reads as an empty string. A test that expects "" has to
    // check separately that the file exists.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_dir;
    ProbeDoc m_doc;
};

TEST_F(DocumentFileTest, OpeningReadsTheFileThroughALoadingArchive)
{
    const std::string path = Write("notes.txt", "anything at all");
    EXPECT_TRUE(m_doc.OnOpenDocument(path.c_str()));
    EXPECT_EQ(m_doc.serialized, (std::vector<std::string>{"load"}));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(Read(path), "anything at all");
    // OnOpenDocument is called directly here, so the test sets the path itself; the title then
    // follows from its last component.
    m_doc.SetPathName(path.c_str());
    EXPECT_STREQ(m_doc.GetTitle(), "notes.txt");
    EXPECT_STREQ(m_doc.GetPathName(), path.c_str());
}

TEST_F(DocumentFileTest, OpeningWhatIsNoReadableFileFails)
{
    for (const std::string& path : {(m_dir / "missing").string(), m_dir.string()}) {
        EXPECT_FALSE(m_doc.OnOpenDocument(path.c_str())) << path;
    }
    EXPECT_FALSE(m_doc.OnOpenDocument(nullptr));
    EXPECT_TRUE(m_doc.serialized.empty()) << "a failed open never reaches Serialize";
}

TEST_F(DocumentFileTest, SavingNothingNeverEmptiesAnExistingFile)
{
    const std::string existing = Write("keep.txt", "precious content");
    // Serialize runs but stores nothing. An existing file must survive that, so the save may not
    // truncate it on opening.
    EXPECT_TRUE(m_doc.OnSaveDocument(existing.c_str()));
    EXPECT_EQ(Read(existing), "precious content");
    EXPECT_EQ(m_doc.serialized, (std::vector<std::string>{"store"}));

    // A name that does not exist yet is different: the save creates the file, though there are no
    // bytes to put in it.
    const std::string fresh = (m_dir / "new.doc").string();
    EXPECT_TRUE(m_doc.OnSaveDocument(fresh.c_str()));
    EXPECT_TRUE(std::filesystem::is_regular_file(fresh));
    EXPECT_EQ(Read(fresh), "");

    // DoSave also gives the document the name, which OnSaveDocument alone is not asked to do here.
    EXPECT_TRUE(m_doc.DoSave(fresh.c_str()));
    EXPECT_STREQ(m_doc.GetTitle(), "new.doc");
    EXPECT_FALSE(m_doc.OnSaveDocument((m_dir / "no-such-dir" / "x").string().c_str()));
    EXPECT_FALSE(m_doc.OnSaveDocument(m_dir.string().c_str())) << "a directory is no document file";
}

TEST(ArchiveTest, StoresAndLoadsBytes)
{
    CArchive store(CArchive::store);
    EXPECT_TRUE(store.IsStoring());
    EXPECT_FALSE(store.IsLoading());
    store.Write("abc", 3);
    store.Write("de", 2);
    EXPECT_EQ(std::string(store.GetStoredBytes().begin(), store.GetStoredBytes().end()), "abcde");

    FixtureTree tree;
    // The length is given because the zero byte would otherwise end the string after "ab". It
    // shows that the archive counts bytes and does not stop at a terminator.
    tree.File("doc", std::string("ab\0cdefg", 8));
    CArchive load(CArchive::load);
    EXPECT_TRUE(load.IsLoading());
    ASSERT_TRUE(load.ReadFile(tree.PathOf("doc").c_str()));
    char buffer[5] = {};
    EXPECT_EQ(load.Read(buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), std::string("ab\0cd", 5));
    // Of the 8 bytes the first read took 5, so this one gets the remaining 3 and the next gets 0,
    // which marks the end.
    EXPECT_EQ(load.Read(buffer, 5), 3u);
    EXPECT_EQ(load.Read(buffer, 5), 0u);
    EXPECT_FALSE(store.ReadFile(tree.PathOf("doc").c_str())) << "a storing archive reads nothing";
}

// Only a regular file is opened: a FIFO would block the open until a
// writer comes, and a device such as /dev/zero never ends.
TEST(ArchiveTest, RefusesWhatIsNoRegularFileWithoutBlocking)
{
    FixtureTree tree;
    tree.Dir("folder");
    tree.Fifo("fifo");
    tree.Socket("socket");
    ::alarm(20);
    // Should an open block after all, the alarm set above ends the process after 20 seconds
    // instead of leaving the run hanging.
    for (const std::string& path : {tree.PathOf("missing"), tree.PathOf("folder"), tree.PathOf("fifo"),
                                    tree.PathOf("socket"), std::string("/dev/zero")}) {
        CArchive load(CArchive::load);
        EXPECT_FALSE(load.ReadFile(path.c_str())) << path;
        char buffer[4] = {};
        // A refused file leaves the archive empty, so reading from it gives 0 bytes.
        EXPECT_EQ(load.Read(buffer, sizeof buffer), 0u) << path;
    }
    ::alarm(0);
}

} // namespace
