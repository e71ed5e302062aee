// Reads screenshots of the running program and checks them against what
// its drawing rules compute. Each command prints what it found and exits
// with 1 when a check fails:
//   browser <png> <entries> <index>  the browser pane's gradient for its
//       height, the current entry (index of entries in the left column)
//       yellow in its red box, the status panel's colours
//   command <png>                    the command pane's colours
//   listrows <png>                   prints how many file rows the list shows
//   same <png> <png>                 identical but for the free-space figure
//   printed <png>                    a printed page: the gradient, the box,
//                                    the whole picture centred on the page

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QColor>
#include <QImage>
#include <QRect>

namespace {

int g_failures = 0;

void Check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    if (!ok)
        ++g_failures;
}

QRgb Gradient(int y, int h)
{
    const int j = y * 63 / h;
    return qRgb(std::max(0, 185 - 4 * j), std::max(0, 205 - 4 * j), std::max(0, 255 - 4 * j));
}

bool IsGradientColour(QRgb p)
{
    for (int j = 0; j < 64; ++j)
        if (p == qRgb(std::max(0, 185 - 4 * j), std::max(0, 205 - 4 * j), std::max(0, 255 - 4 * j)))
            return true;
    return false;
}

bool Near(QRgb p, int r, int g, int b, int tolerance)
{
    return std::abs(qRed(p) - r) + std::abs(qGreen(p) - g) + std::abs(qBlue(p) - b) <= tolerance;
}

int Count(const QImage& image, QRect area, int r, int g, int b, int tolerance)
{
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += Near(image.pixel(x, y), r, g, b, tolerance) ? 1 : 0;
    return n;
}

// The browser pane: its first row is gradient colour 0 across its width,
// and down its left edge every row has the gradient colour of its height.
QRect FindBrowser(const QImage& image)
{
    const QRgb first = qRgb(185, 205, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x + 100 < image.width(); ++x) {
            if (image.pixel(x, y) != first || image.pixel(x + 100, y) != first)
                continue;
            int right = x;
            while (right + 1 < image.width() && image.pixel(right + 1, y) == first)
                ++right;
            int bottom = y;
            while (bottom + 1 < image.height() && IsGradientColour(image.pixel(x + 1, bottom + 1)))
                ++bottom;
            return QRect(QPoint(x, y), QPoint(right, bottom));
        }
    return QRect();
}

int CheckGradient(const QImage& image, const QRect& pane, int column)
{
    int mismatches = 0;
    for (int y = 0; y < pane.height(); ++y)
        mismatches += image.pixel(pane.left() + column, pane.top() + y) != Gradient(y, pane.height()) ? 1 : 0;
    return mismatches;
}

void CheckBrowser(const QImage& image, int entries, int index)
{
    const QRect pane = FindBrowser(image);
    Check(pane.isValid() && pane.height() > 100, "browser pane found");
    if (!pane.isValid())
        return;
    const int w = pane.width(), h = pane.height();
    std::printf("browser pane: %d,%d %dx%d\n", pane.left(), pane.top(), w, h);
    Check(CheckGradient(image, pane, 1) == 0,
          "every row of the left edge has the gradient colour for a height of " + std::to_string(h));
    Check(CheckGradient(image, pane, w - 2) <= h / 20, "the right edge follows the same gradient");
    Check(image.pixel(pane.left() + 1, pane.bottom()) == Gradient(h - 1, h) && Gradient(h - 1, h) != qRgb(0, 0, 3),
          "the last row has colour (63 (h - 1)) div h, never colour 63");

    // The current entry: in the left column at xP, centred on its row.
    const int xP = static_cast<int>(static_cast<double>(w) * static_cast<double>(0.3f));
    const int yc = h / (entries + 1) * (index + 1);
    int bestRun = 0;
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(h), {0, 0}); // per row: start, length
    for (int y = std::max(0, yc - 30); y < std::min(h, yc + 30); ++y) {
        int x = xP - 8;
        while (x < xP + 150) {
            if (image.pixel(pane.left() + x, pane.top() + y) != qRgb(255, 0, 0)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < xP + 150 && image.pixel(pane.left() + x, pane.top() + y) == qRgb(255, 0, 0))
                ++x;
            if (x - start > runs[static_cast<std::size_t>(y)].second)
                runs[static_cast<std::size_t>(y)] = {start, x - start};
        }
        bestRun = std::max(bestRun, runs[static_cast<std::size_t>(y)].second);
    }
    int top = -1, bottom = -1, left = 0;
    for (int y = 0; y < h; ++y)
        if (bestRun > 6 && runs[static_cast<std::size_t>(y)].second >= bestRun * 8 / 10) {
            if (top < 0) {
                top = y;
                left = runs[static_cast<std::size_t>(y)].first;
            }
            bottom = y;
        }
    std::printf("red box: left %d, rows %d..%d (xP %d, entry row %d)\n", left, top, bottom, xP, yc);
    Check(top >= 0 && bottom - top >= 8, "a red box in the left column");
    Check(std::abs(left - (xP - 5)) <= 1, "the box starts 5 pixels left of the column");
    Check(std::abs((top + bottom) / 2 - yc) <= 2, "the box is centred on the current entry's row");
    const QRect inside(pane.left() + left + 2, pane.top() + top + 2, bestRun - 4, bottom - top - 3);
    Check(Count(image, inside, 255, 255, 0, 60) >= 3, "the current entry's name is yellow inside the box");

    // The status panel, fixed at the top-left corner. Its 7 pt glyphs are
    // smoothed into the background, so a pixel counts as dark blue ink when
    // it is much darker than the light background with blue still leading,
    // and as yellow ink when red and green rise above blue (the background
    // is bluest of all).
    const auto darkBlueInk = [](QRgb p) { return qRed(p) < 110 && qBlue(p) > qRed(p) + 60; };
    const auto yellowInk = [](QRgb p) { return qRed(p) > qBlue(p) + 30 && qGreen(p) > qBlue(p) + 30; };
    const auto countInk = [&](int x, int y, int width, const auto& ink) {
        int n = 0;
        for (int yy = y; yy < y + 10; ++yy)
            for (int xx = x; xx < x + width; ++xx)
                n += ink(image.pixel(pane.left() + xx, pane.top() + yy)) ? 1 : 0;
        return n;
    };
    Check(countInk(5, 5, 50, darkBlueInk) >= 5, "\"Disk C:\" in dark blue");
    for (int row : {60, 70, 80}) {
        Check(countInk(5, row, 40, darkBlueInk) >= 5, "label at row " + std::to_string(row) + " in dark blue");
        Check(countInk(25, row, 275, yellowInk) >= 3, "value at row " + std::to_string(row) + " in yellow");
        Check(countInk(5, row, 20, yellowInk) == 0, "no yellow in the label at row " + std::to_string(row));
    }
    Check(image.pixel(pane.left() + 40, pane.top() + 40) == qRgb(128, 128, 128), "the disk's body in the stock gray");
    Check(image.pixel(pane.left() + 17, pane.top() + 40) == qRgb(192, 192, 192), "its wedge in the stock light gray");
    Check(Near(image.pixel(pane.left() + 30, pane.top() + 20), 0, 0, 0, 120), "its black outline");
}

void CheckCommandPane(const QImage& image)
{
    const QRect pane = FindBrowser(image);
    const QRgb dark = qRgb(0, 0, 120);
    int y = pane.bottom() + 1;
    const int x = pane.left() + 200;
    while (y < image.height() && image.pixel(x, y) != dark)
        ++y;
    int left = x;
    while (left > 0 && image.pixel(left - 1, y + 2) == dark)
        --left;
    std::printf("command pane: top %d, left %d\n", y, left);
    Check(y < image.height(), "a dark blue pane below the browser");
    const QRect text(left + 5, y + 8, 560, 42);
    const int blue = Count(image, text, 0, 0, 255, 60);
    const int yellow = Count(image, text, 255, 255, 0, 60);
    const int background = Count(image, text, 0, 0, 120, 0);
    std::printf("command pane: %d blue, %d yellow, %d dark blue pixels\n", blue, yellow, background);
    Check(background > text.width() * text.height() / 2, "dark blue background");
    Check(blue >= 100, "command words in blue");
    Check(yellow >= 20, "keys in yellow");
    int firstBlue = image.width(), firstYellow = image.width();
    for (int yy = y + 8; yy < y + 22; ++yy)
        for (int xx = left; xx < left + 600; ++xx) {
            if (Near(image.pixel(xx, yy), 0, 0, 255, 60))
                firstBlue = std::min(firstBlue, xx);
            if (Near(image.pixel(xx, yy), 255, 255, 0, 60))
                firstYellow = std::min(firstYellow, xx);
        }
    Check(firstYellow - firstBlue > 30, "\"DIR\" has no key: the first yellow letter is well right of the first word");
}

int ListRows(const QImage& image)
{
    const QRect pane = FindBrowser(image);
    int listLeft = pane.right() + 1;
    while (listLeft < image.width() && image.pixel(listLeft, pane.center().y()) != qRgb(255, 255, 255))
        ++listLeft;
    int rows = 0, run = 0;
    for (int y = pane.top() + 20; y <= pane.bottom(); ++y) {
        bool icon = false;
        for (int x = listLeft; x < listLeft + 25 && !icon; ++x)
            icon = image.pixel(x, y) == qRgb(128, 128, 128);
        run = icon ? run + 1 : 0;
        rows += run == 8 ? 1 : 0;
    }
    return rows;
}

bool Same(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const QRect pane = FindBrowser(a);
    const QRect freeSpace(pane.left(), pane.top() + 58, 400, 14);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!freeSpace.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// A printed page rasterised: the picture's top rows are gradient colour 0,
// it darkens toward nearly black at the bottom, with the red box in it; it
// is whole and centred (the page's margins are the same all round), so
// the white around it is as wide on the right as on the left and as high
// below as above.
void CheckPrinted(const QImage& image)
{
    int top = -1, left = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        for (int x = 0; x + 20 < image.width(); ++x)
            if (Near(image.pixel(x, y), 185, 205, 255, 6) && Near(image.pixel(x + 20, y), 185, 205, 255, 6)) {
                top = y;
                left = x;
                break;
            }
    Check(top >= 0, "the gradient's first colour (185,205,255) on the page");
    if (top < 0)
        return;
    // Down the right edge, where nothing is drawn over the background.
    int right = left;
    while (right + 1 < image.width() && Near(image.pixel(right + 1, top), 185, 205, 255, 6))
        ++right;
    const int x = right - 2;
    int bottom = top;
    int previousBlue = 256, rises = 0;
    while (bottom + 1 < image.height() && !Near(image.pixel(x, bottom + 1), 255, 255, 255, 6)) {
        ++bottom;
        const int blue = qBlue(image.pixel(x, bottom));
        rises += blue > previousBlue + 6 ? 1 : 0;
        previousBlue = blue;
    }
    std::printf("printed picture: columns %d..%d, rows %d..%d\n", left, right, top, bottom);
    Check(bottom - top > 50 && right - left > 50, "a picture of some size");
    Check(rises == 0, "the gradient darkens from top to bottom");
    Check(Near(image.pixel(x, bottom), 0, 0, 3, 24), "nearly black at the bottom");
    Check(Count(image, QRect(left, top, image.width() - left, bottom - top), 255, 0, 0, 60) >= 4, "the red box");
    const int rightMargin = image.width() - 1 - right, bottomMargin = image.height() - 1 - bottom;
    Check(std::abs(left - rightMargin) <= 3 && std::abs(top - bottomMargin) <= 3,
          "whole and centred on the page (margins " + std::to_string(left) + " " + std::to_string(rightMargin) + " " +
              std::to_string(top) + " " + std::to_string(bottomMargin) + ")");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pixel_check browser|command|listrows|same|printed png [args]\n");
        return 2;
    }
    const std::string command = argv[1];
    const QImage image = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    if (command == "browser" && argc == 5)
        CheckBrowser(image, std::atoi(argv[3]), std::atoi(argv[4]));
    else if (command == "command")
        CheckCommandPane(image);
    else if (command == "listrows")
        std::printf("%d\n", ListRows(image));
    else if (command == "same" && argc == 4)
        Check(Same(image, QImage(argv[3]).convertToFormat(QImage::Format_RGB32)), "the two pictures are the same");
    else if (command == "printed")
        CheckPrinted(image);
    else
        return 2;
    return g_failures == 0 ? 0 : 1;
}
