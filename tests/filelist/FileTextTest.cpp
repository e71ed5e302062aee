// The texts of the three columns: names as their bytes, sizes in whole
// 64-bit decimal, and last-write times in local time on a 12-hour clock,
// for times before 1970 and after 2038 as well; and what the answer to the
// control's request leaves alone.

#include <ctime>
#include <map>
#include <string>

#include "filelist/FileItemText.h"
#include "model/TotalBytes.h"
#include "tests/filelist/FileListFixture.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

// Three hours east of UTC all year; and a zone with summer time.
constexpr const char* kEastZone = "XST-3";
constexpr const char* kEasternUs = "EST5EDT,M3.2.0,M11.1.0";

long long UtcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    struct tm fields = {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return static_cast<long long>(::timegm(&fields));
}

std::string TextOf(long long utcSeconds)
{
    return static_cast<LPCTSTR>(LastWriteText(FileTimeOfUnix(utcSeconds)));
}

} // namespace

TEST(FileItemText, LastWriteShowsTheLocalDateAndTwelveHourClock)
{
    struct Case {
        const char* zone;
        long long utc;
        const char* text;
    };
    const int kEast = 3 * 3600;
    const Case cases[] = {
        {kEastZone, UtcSeconds(1998, 11, 5, 15, 7, 0) - kEast, "11/05/98 (3:07p)"},
        {kEastZone, UtcSeconds(2000, 1, 1, 0, 5, 0) - kEast, "1/01/00 (12:05a)"},
        {kEastZone, UtcSeconds(2024, 7, 4, 12, 0, 0) - kEast, "7/04/24 (12:00p)"},
        {kEastZone, UtcSeconds(1999, 3, 9, 9, 30, 0) - kEast, "3/09/99 (9:30a)"},
        // Midnight and noon, and seconds that do not show.
        {kEastZone, UtcSeconds(2009, 6, 30, 0, 0, 0) - kEast, "6/30/09 (12:00a)"},
        {kEastZone, UtcSeconds(2009, 6, 30, 12, 0, 59) - kEast, "6/30/09 (12:00p)"},
        {kEastZone, UtcSeconds(2009, 6, 30, 23, 59, 1) - kEast, "6/30/09 (11:59p)"},
        // The local date, not the UTC one.
        {kEastZone, UtcSeconds(2001, 12, 31, 22, 30, 0), "1/01/02 (1:30a)"},
        // Before 1970, and past 2038 and 2100.
        {kEastZone, UtcSeconds(1969, 12, 31, 23, 59, 0) - kEast, "12/31/69 (11:59p)"},
        {kEastZone, UtcSeconds(1901, 2, 3, 4, 5, 0) - kEast, "2/03/01 (4:05a)"},
        {kEastZone, UtcSeconds(2040, 2, 29, 13, 45, 0) - kEast, "2/29/40 (1:45p)"},
        {kEastZone, UtcSeconds(2100, 3, 1, 10, 0, 0) - kEast, "3/01/00 (10:00a)"},
        // Summer and winter time of a zone that has both.
        {kEasternUs, UtcSeconds(2024, 7, 4, 16, 0, 0), "7/04/24 (12:00p)"},
        {kEasternUs, UtcSeconds(2024, 1, 4, 16, 0, 0), "1/04/24 (11:00a)"},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(TextOf(c.utc), c.text) << c.zone << " " << c.utc;
    }
}

TEST(FileItemText, SizesAreWholeDecimalNumbers)
{
    struct Case {
        ULONGLONG size;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{1023, "1023"}, Case{4294967295ull, "4294967295"},
                          Case{5000000000ull, "5000000000"}, Case{~0ull, "18446744073709551615"}})
        EXPECT_EQ(std::string(BytesText(c.size)), c.text);
}

// Requests as the control sends them: only text is answered, only for the
// three columns, and never past the buffer.
TEST_F(FileListTest, DisplayRequestsWriteTheCellTextCutToTheBuffer)
{
    const std::string longName(200, 'n');
    m_tree.File("D/" + longName, std::string(12345, 'x'));
    m_tree.SetMTime("D/" + longName, UtcSeconds(1998, 11, 5, 12, 7, 0));
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:\\D");
    ASSERT_EQ(pView->GetListCtrl().GetItemCount(), 1);
    const LPARAM record = static_cast<LPARAM>(pView->GetListCtrl().GetItemData(0));

    ScopedTimeZone zone(kEastZone);
    struct Case {
        UINT mask;
        int nSubItem;
        int cchTextMax;
        std::string text; // what the buffer holds afterwards; it starts as "untouched"
    };
    const Case cases[] = {
        {LVIF_TEXT, 0, 260, longName},
        {LVIF_TEXT, 0, 8, "nnnnnnn"},
        {LVIF_TEXT, 0, 1, ""},
        {LVIF_TEXT, 0, 0, "untouched"},
        {LVIF_TEXT | LVIF_IMAGE, 1, 260, "12345"},
        {LVIF_TEXT, 1, 3, "12"},
        {LVIF_TEXT, 2, 260, "11/05/98 (3:07p)"},
        {LVIF_TEXT, 3, 260, "untouched"},
        {LVIF_IMAGE, 0, 260, "untouched"},
    };
    for (const Case& c : cases) {
        char buffer[300] = "untouched";
        NMLVDISPINFO request{};
        request.hdr.code = LVN_GETDISPINFO;
        request.item.mask = c.mask;
        request.item.iItem = 0;
        request.item.iSubItem = c.nSubItem;
        request.item.pszText = buffer;
        request.item.cchTextMax = c.cchTextMax;
        request.item.lParam = record;
        AfxSendNotify(pView, &request.hdr);
        EXPECT_EQ(std::string(buffer), c.text) << c.mask << " " << c.nSubItem << " " << c.cchTextMax;
    }
}

// The control's own questions reach the view: each column's text as shown,
// a name's bytes passed on as they are.
TEST_F(FileListTest, ControlShowsTheColumnsOfEachRow)
{
    m_tree.File("D/early", "");
    m_tree.SetMTime("D/early", UtcSeconds(1969, 7, 20, 20, 17, 0));
    m_tree.SparseFile("D/late", 5000000000LL);
    m_tree.SetMTime("D/late", UtcSeconds(2040, 1, 1, 0, 0, 0));
    m_tree.File("D/bad\xff name", "x");
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:\\D");
    ScopedTimeZone zone("UTC0");
    std::map<std::string, std::pair<std::string, std::string>> shown;
    CListCtrl& list = pView->GetListCtrl();
    for (int i = 0; i < list.GetItemCount(); ++i)
        shown[std::string(list.GetItemText(i, 0))] = {std::string(list.GetItemText(i, 1)),
                                                      std::string(list.GetItemText(i, 2))};
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown["early"], std::make_pair(std::string("0"), std::string("7/20/69 (8:17p)")));
    EXPECT_EQ(shown["late"], std::make_pair(std::string("5000000000"), std::string("1/01/40 (12:00a)")));
    EXPECT_EQ(shown["bad\xff name"].first, "1");
}
