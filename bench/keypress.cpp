// A key press from end to end: Right then Left beside 1,000, 10,000 and
// 100,000 sibling directories at 1920x1080, from the key to the last frame
// on the window (both transitions and both final pictures), against the
// bare work the two keys cannot do without: 30 bare frames of the same size
// per key and the level scans of each key (Right reads the directory it
// leaves and the one it enters, Left the parent and the directory it comes
// back to), measured in interleaved rounds of the same run.
//
// Its growth: the same keys beside 100,000 siblings against beside 10,000,
// and beside 1,000,000 against beside 100,000, once a column holds more
// entries than pixel rows. And the first Right after start-up into a level
// of 100,000 directories, against the same into a level of 10.
//
// And the names of a crowded repaint (10,000 entries per column at
// 1024x768, more entries than pixel rows: every name on one line) drawn
// per second: the repaint's time per name, against a plain QPainter loop
// drawing the same names in the same fonts, colours and places with their
// text laid out beforehand, plus one bare frame.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchBrowser.h"
#include "model/CDirLevel.h"
#include "platform/surface/private/GdiHandle.h"
#include "platform/windows/PlatformInit.h"

namespace {

constexpr int kRounds = 9;
constexpr int kFramesPerKey = 30;
constexpr double kNamesTarget = 1.5;
constexpr double kGrowthTarget = 2.0;

struct KeyCase {
    int siblings;
    int rounds;
    double target;
};

double ScanNs(const CText& path)
{
    CDirLevel level;
    level.SetPath(path);
    return TimeNs([&] { level.FillSubdirectories(CDirEntry::kStateParent); });
}

// Right then Left, each key followed by the paint it asks for.
double RightThenLeftMs(BrowserWindow& window)
{
    return TimeNs([&] {
               window.Press(VK_RIGHT);
               window.Press(VK_LEFT);
           }) /
           1e6;
}

double BaselineMs(BrowserWindow& window)
{
    const CDirLevel& current = window.View().GetCurrentLevel();
    const CText directory = current.GetPath();
    const CText child = directory + CText("\\") + current.GetCurrentEntry()->GetName();
    const CText parent = window.View().GetParentLevel().GetPath();
    const double scans = ScanNs(directory) + ScanNs(child) + ScanNs(parent) + ScanNs(directory);
    return (BareFramesNs(window, 2 * kFramesPerKey) + scans) / 1e6;
}

bool KeyPress(BrowserTrees& trees, const KeyCase& c)
{
    BrowserWindow window(trees.Of(c.siblings), 1920, 1080);
    if (window.View().GetCurrentLevel().GetCount() != c.siblings) {
        std::printf("key_press_%d: the columns are not full\n", c.siblings);
        return false;
    }
    const RoundsRatio r = RatioOfRounds(
        c.rounds, [&] { return RightThenLeftMs(window); }, [&] { return BaselineMs(window); });
    const std::string name = "key_press_" + std::to_string(c.siblings);
    const std::string what =
        "Right then Left beside " + Grouped(c.siblings) +
        " sibling directories, key to last frame, against 30 bare frames a key plus its level scans";
    PrintRatio(name.c_str(), r, "ms", c.target, what.c_str());
    return r.value > 0 && (std::isnan(c.target) || r.Ratio() <= c.target);
}

// Right then Left beside `more` siblings against beside `fewer`. Each
// window's drive is made drive C: again before its keys.
bool KeyGrowth(BrowserTrees& trees, int fewer, int more)
{
    BrowserWindow large(trees.Of(more), 1920, 1080);
    BrowserWindow small(trees.Of(fewer), 1920, 1080);
    const RoundsRatio r = RatioOfRounds(
        kRounds,
        [&] {
            trees.Of(more).Activate();
            return RightThenLeftMs(large);
        },
        [&] {
            trees.Of(fewer).Activate();
            return RightThenLeftMs(small);
        });
    const std::string name = "key_growth_" + std::to_string(more);
    const std::string what = "Right then Left beside " + Grouped(more) +
                             " sibling directories, against the same beside " + Grouped(fewer) + ", at 1920x1080";
    PrintRatio(name.c_str(), r, "ms", kGrowthTarget, what.c_str());
    return r.value > 0 && r.Ratio() <= kGrowthTarget;
}

// The first Right of a browser just started at the drive whose root holds
// `count` directories, into the first of them (which holds as many).
double FirstRightMs(BrowserTrees& trees, int count)
{
    BrowserWindow window(trees.Of(count), 1920, 1080, BrowserWindow::kAtStart);
    return TimeNs([&] { window.Press(VK_RIGHT); }) / 1e6;
}

bool FirstRight(BrowserTrees& trees)
{
    constexpr int kLarge = 100000, kSmall = 10;
    const RoundsRatio r = RatioOfRounds(
        kRounds, [&] { return FirstRightMs(trees, kLarge); }, [&] { return FirstRightMs(trees, kSmall); });
    PrintRatio("first_right_100000", r, "ms", kNoTarget,
               "the first Right after start-up into a level of 100,000 directories, against the same into a level "
               "of 10, at 1920x1080");
    return r.value > 0;
}

// The names of both columns as the last paint placed them, laid out
// beforehand, and drawn by a plain loop.
class PlainNames
{
public:
    explicit PlainNames(CSkylarkView& view)
    {
        CreateBrowserFonts(m_fonts);
        for (CFont& font : m_fonts)
            m_qfonts.push_back(font.m_hObject->QtFont());
        const auto add = [&](const CDirEntry& entry) {
            const int state = entry.GetState() >= 0 && entry.GetState() < kBrowserFontCount ? entry.GetState() : 0;
            const QFont& font = m_qfonts[static_cast<std::size_t>(state)];
            const QFontMetrics fm(font, &m_image);
            const RECT& box = *entry.GetBox();
            QStaticText text(QString::fromUtf8(entry.GetName().GetText()));
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), font);
            const COLORREF c = entry.GetColour();
            m_names.push_back({std::move(text), QPoint(box.left, (box.top + box.bottom - fm.height()) / 2),
                               QColor(GetRValue(c), GetGValue(c), GetBValue(c)), state});
        };
        view.GetParentLevel().ForEachEntry(add);
        view.GetCurrentLevel().ForEachEntry(add);
    }

    int Count() const { return static_cast<int>(m_names.size()); }

    double DrawNs()
    {
        return TimeNs([&] {
            QPainter painter(&m_image);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            for (const Name& name : m_names) {
                painter.setFont(m_qfonts[static_cast<std::size_t>(name.font)]);
                painter.setPen(name.colour);
                painter.drawStaticText(name.at, name.text);
            }
        });
    }

private:
    struct Name {
        QStaticText text;
        QPoint at;
        QColor colour;
        int font;
    };
    QImage m_image{1024, 768, QImage::Format_RGB32};
    CFont m_fonts[kBrowserFontCount];
    std::vector<QFont> m_qfonts;
    std::vector<Name> m_names;
};

bool CrowdedNames(BrowserTrees& trees)
{
    constexpr int kEntries = 10000;
    BrowserWindow window(trees.Of(kEntries), 1024, 768);
    window.Paint();
    PlainNames plain(window.View());
    const double names = plain.Count();
    const RoundsRatio r = RatioOfRounds(
        kRounds, [&] { return TimeNs([&] { window.Paint(); }) / names; },
        [&] { return (plain.DrawNs() + BareFramesNs(window, 1)) / names; });
    PrintRatio("crowded_names", r, "ns/name", kNamesTarget,
               "crowded repaint (10,000 entries per column at 1024x768) per name, against a plain QPainter loop "
               "over the same names laid out beforehand plus a bare frame");
    return r.value > 0 && r.Ratio() <= kNamesTarget;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AfxPlatformInit(argc, argv);
    bool met = true;
    {
        BrowserTrees trees;
        const KeyCase cases[] = {
            {1000, kRounds, kNoTarget},
            {10000, kRounds, kNoTarget},
            {100000, kRounds, kNoTarget},
        };
        for (const KeyCase& c : cases)
            met = KeyPress(trees, c) && met;
        met = KeyGrowth(trees, 10000, 100000) && met;
        met = FirstRight(trees) && met;
        met = CrowdedNames(trees) && met;
        // Beside 1,000,000 siblings a round takes minutes (and the drive
        // two million directories): measured only when asked for.
        if (std::getenv("SKYLARK_BENCH_MILLION") != nullptr)
            met = KeyGrowth(trees, 100000, 1000000) && met;
        else
            PrintMetric("key_growth_1000000", 0, "ms", 0, kGrowthTarget,
                        "Right then Left beside 1,000,000 sibling directories, against the same beside 100,000, at "
                        "1920x1080 (measured with SKYLARK_BENCH_MILLION=1 in the environment)");
    }
    AfxPlatformTerm();
    return met ? 0 : 1;
}
