/*
 * Hosts a CFileView in a top-level window and reads back what it lists. The constructor registers
 * the page images before it creates the host; CreateView then puts a view attached to the test's
 * document in that window, and Announce sends a path through the document to its views. Rows reads
 * the records behind the list's items, while LinuxFiles reads the same directory from the system
 * for comparison. g_totalBytes is global, so it is cleared before and after each test.
 */
#include "tests/filelist/FileListFixture.h"

#include <stdexcept>

#include "filelist/FileImages.h"
#include "model/TotalBytes.h"
#include "platform/docview/CCreateContext.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/support/LinuxListing.h"

namespace {

const AfxBitmapResource kBitmaps[] = {
    {IDB_FILE_LARGE, g_xpmFilePageLarge},
    {IDB_FILE_SMALL, g_xpmFilePageSmall},
};

AfxResourceSet ImageSet()
{
    AfxResourceSet set;
    set.bitmaps = kBitmaps;
    return set;
}

} // namespace

FileListTest::FileListTest() : m_resources(ImageSet())
{
    g_totalBytes = 0;
    if (!m_host.CreateEx(0, nullptr, "file list test", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 480, 240), nullptr, 0))
        throw std::runtime_error("host window");
}

FileListTest::~FileListTest()
{
    // Destroying the host takes its child views with it while the document they are attached to
    // still exists as a member.
    m_host.DestroyWindow();
    AfxPumpMessages();
    g_totalBytes = 0;
}

CFileView* FileListTest::CreateView(int width, int height)
{
    CCreateContext context;
    context.m_pCurrentDoc = &m_document;
    auto* pView = new CFileView;
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_host, AFX_IDW_PANE_FIRST,
                       &context))
        throw std::runtime_error("file view");
    AfxPumpMessages();
    return pView;
}

void FileListTest::Announce(const char* path, CView* pSender)
{
    // The pointer itself travels as the hint, so the text must stay valid until this call returns.
    m_document.UpdateAllViews(pSender, reinterpret_cast<LPARAM>(path), nullptr);
}

std::vector<FileRow> FileListTest::Rows(CFileView* pView) const
{
    std::vector<FileRow> rows;
    CListCtrl& list = pView->GetListCtrl();
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const auto* pRecord = reinterpret_cast<const CFileItem*>(list.GetItemData(i));
        if (pRecord == nullptr)
            throw std::runtime_error("row without a record");
        rows.push_back({pRecord->m_name.GetText(), pRecord->m_size, pRecord->m_lastWrite});
    }
    return rows;
}

std::vector<std::string> FileListTest::Names(CFileView* pView) const
{
    std::vector<std::string> names;
    for (const FileRow& row : Rows(pView))
        names.push_back(row.name);
    return names;
}

std::vector<std::string> FileListTest::LinuxFiles(const std::string& relative) const
{
    const std::string directory = m_tree.PathOf(relative);
    const LinuxListing listing = ListLinuxDirectory(directory);
    if (!listing.readable)
        throw std::runtime_error("opendir " + directory);
    return listing.files;
}

void FileListTest::ClickColumn(CFileView* pView, int nColumn)
{
    NMLISTVIEW click{};
    click.hdr.code = LVN_COLUMNCLICK;
    // A heading click concerns no row, hence item -1; the column goes in iSubItem.
    click.iItem = -1;
    click.iSubItem = nColumn;
    AfxSendNotify(pView, &click.hdr);
}

FILETIME FileTimeOfUnix(long long seconds)
{
    // FILETIME counts 100 ns units from 1601, which is 11644473600 seconds before 1970.
    const auto units = static_cast<unsigned long long>((seconds + 11644473600LL) * 10000000LL);
    return FILETIME{static_cast<DWORD>(units & 0xFFFFFFFFu), static_cast<DWORD>(units >> 32)};
}
