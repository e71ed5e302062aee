// One frame of the browser's transition at 1920x1080: the gradient
// background (64 brushes, 1080 row fills) and one full copy of the offscreen
// picture to its target, against the bare work of one plain fill of an
// image of the same size and one full copy of it, measured in the same run;
// then the same at a device pixel ratio of 2 (3840x2160 device pixels)
// against a fill and copy of that size. Prints "frame_ratio: X.XX (target
// <= 2)" and "frame_ratio_2x: X.XX (target <= 2)".

#include <QImage>
#include <cstdio>
#include <cstring>

#include "bench/BenchMetric.h"
#include "bench/InterleavedRounds.h"
#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "platform/windows/PlatformInit.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRounds = 15;
constexpr int kPerRound = 20;
constexpr double kTarget = 2.0;

// The mean time of one call over a round, in microseconds.
template <class F>
double RoundMicros(F&& work)
{
    return TimeNs([&] {
               for (int i = 0; i < kPerRound; ++i)
                   work();
           }) /
           kPerRound / 1000.0;
}

// One transition frame on a picture of kWidth x kHeight logical pixels at
// the device pixel ratio, against a plain fill plus copy of an image of the
// same device size; prints the figures and answers frame / baseline.
double MeasureFrame(double deviceRatio, const char* name, const char* description)
{
    double ratio = 0;
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap picture;
    picture.CreateBitmapAtRatio(kWidth, kHeight, deviceRatio);
    CBitmap* original = target.SelectObject(&picture);
    const CRect client(0, 0, kWidth, kHeight);

    const int deviceWidth = static_cast<int>(kWidth * deviceRatio);
    const int deviceHeight = static_cast<int>(kHeight * deviceRatio);
    QImage plain(deviceWidth, deviceHeight, QImage::Format_RGB32),
        copy(deviceWidth, deviceHeight, QImage::Format_RGB32);
    copy.fill(0xFF000000u);
    unsigned shade = 0;
    const auto baseline = [&] {
        plain.fill(0xFF000000u | (++shade & 0xFF));
        std::memcpy(copy.bits(), plain.constBits(), static_cast<size_t>(plain.sizeInBytes()));
    };
    {
        COffscreenDC surface(&target);
        const auto frame = [&] {
            DrawBackground(&surface, client);
            surface.Flush();
        };
        // Warm both up, then alternate so that both see the same machine.
        frame();
        baseline();
        const RoundsRatio r = RatioOfRounds(
            kRounds, [&] { return RoundMicros(frame); }, [&] { return RoundMicros(baseline); });
        ratio = r.Ratio();
        std::printf("%s: %.1f us, plain fill + copy: %.1f us\n", name, r.value, r.baseline);
        PrintRatio(name, r, "us", kTarget, description);
    }
    target.SelectObject(original);
    return ratio;
}

} // namespace

int main(int argc, char** argv)
{
    AfxPlatformInit(argc, argv);
    const double ratio = MeasureFrame(
        1.0, "frame", "one transition frame at 1920x1080 (gradient and full copy), against a plain fill plus copy");
    const double ratio2 = MeasureFrame(2.0, "frame_2x",
                                       "one transition frame at 1920x1080 logical pixels on a device pixel ratio of 2 "
                                       "(3840x2160 device pixels), against a plain fill plus copy of that size");
    std::printf("frame_ratio: %.2f (target <= %.0f)\n", ratio, kTarget);
    std::printf("frame_ratio_2x: %.2f (target <= %.0f)\n", ratio2, kTarget);
    AfxPlatformTerm();
    const auto met = [](double r) { return r > 0 && r <= kTarget; };
    return met(ratio) && met(ratio2) ? 0 : 1;
}
