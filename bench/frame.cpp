// One frame of the browser's transition at 1920x1080: the gradient
// background (64 brushes, 1080 row fills) and one full copy of the offscreen
// picture to its target, against the bare work of one plain fill of an
// image of the same size and one full copy of it, measured in the same run.
// Prints "frame_ratio: X.XX (target <= 2)".

#include <QImage>
#include <cstdio>
#include <cstring>

#include "bench/BenchMetric.h"
#include "bench/InterleavedRounds.h"
#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "platform/PlatformInit.h"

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

} // namespace

int main(int argc, char** argv)
{
    AfxPlatformInit(argc, argv);
    double ratio = 0;
    {
        CDC target;
        target.CreateCompatibleDC(nullptr);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&target, kWidth, kHeight);
        CBitmap* original = target.SelectObject(&picture);
        const CRect client(0, 0, kWidth, kHeight);

        QImage plain(kWidth, kHeight, QImage::Format_RGB32), copy(kWidth, kHeight, QImage::Format_RGB32);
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
            const RoundsRatio r =
                RatioOfRounds(kRounds, [&] { return RoundMicros(frame); }, [&] { return RoundMicros(baseline); });
            ratio = r.Ratio();
            std::printf("frame: %.1f us, plain fill + copy: %.1f us\n", r.value, r.baseline);
            PrintRatio("frame", r, "us", kTarget,
                       "one transition frame at 1920x1080 (gradient and full copy), against a plain fill plus copy");
        }
        target.SelectObject(original);
    }
    std::printf("frame_ratio: %.2f (target <= %.0f)\n", ratio, kTarget);
    AfxPlatformTerm();
    return ratio > 0 && ratio <= kTarget ? 0 : 1;
}
