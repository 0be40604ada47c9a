/*
 * Scales an image in two passes, across and then down. `MakeKernel` works out for each axis which
 * source pixels a target pixel mixes and with what weights; `ScaledRows` applies the horizontal
 * kernel to source rows on demand, and `Resample` adds those rows up by the vertical one. Colours
 * stay premultiplied floats until `Pack` rounds them. The source rectangle has to lie within the
 * image, since pixels are read without a check here.
 */
#include "platform/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zentara::platform {
namespace {

/// Blue, green, red and alpha, from 0 to 255 and premultiplied.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = std::int32_t __attribute__((vector_size(16)));

/// For every target pixel along one axis, the run of source pixels it is mixed from.
struct Kernel {
    struct Run {
        int first = 0;
        int count = 0;
        std::size_t firstWeight = 0;
    };

    std::vector<Run> runs;
    std::vector<float> weights;
    int longestRun = 1;
};

/// Each target pixel averages the source under a window around its centre. A window as wide as the target pixel
/// keeps hard edges hard; widening it to one source pixel makes an enlargement bilinear.
Kernel MakeKernel(int fromEdge, int toEdge, int targetLength, Filter filter) {
    // Negative when the edges are swapped, which mirrors: from 4 to 0 in 2 pixels the step is -2,
    // so target 0 has its centre at 3 and mixes source pixels 2 and 3.
    const double step = static_cast<double>(toEdge - fromEdge) / targetLength;
    const double window = filter == Filter::Point ? std::abs(step) : std::max(1.0, std::abs(step));
    const double lowest = std::min(fromEdge, toEdge);
    const double highest = std::max(fromEdge, toEdge);

    Kernel kernel;
    for (int target = 0; target < targetLength; ++target) {
        const double centre = fromEdge + (target + 0.5) * step;
        // Cutting the window off at the source's edges keeps outside pixels out. Enlarging 2
        // pixels to 4 bilinearly, target 0 has its centre at 0.25 and its window runs from 0 to
        // 0.75, not from -0.25.
        const double low = std::max(lowest, centre - window / 2);
        const double high = std::min(highest, centre + window / 2);
        const int first = static_cast<int>(low);
        const int end = static_cast<int>(std::ceil(high));
        kernel.runs.push_back({first, end - first, kernel.weights.size()});
        kernel.longestRun = std::max(kernel.longestRun, end - first);
        for (int pixel = first; pixel < end; ++pixel) {
            const double covered = std::min(high, pixel + 1.0) - std::max<double>(low, pixel);
            // Dividing by the cut window makes the weights of a run add up to one, also at the
            // edges. In the same enlargement, target 1 covers 0.25 to 1.25 and gets 0.75 of pixel
            // 0 and 0.25 of pixel 1.
            kernel.weights.push_back(static_cast<float>(covered / (high - low)));
        }
    }
    return kernel;
}

Channels Premultiplied(Pixel pixel) {
    // The 255 in the last place becomes the alpha itself once multiplied by alpha / 255. A red of
    // 200 with alpha 51 gives 40 and 51, and a pixel with alpha 0 adds nothing to a sum.
    const WholeChannels whole = {pixel.b, pixel.g, pixel.r, 255};
    return __builtin_convertvector(whole, Channels) * (static_cast<float>(pixel.a) * (1.0f / 255));
}

Argb Pack(Channels channels) {
    // The conversion cuts off the fraction, so adding a half rounds to the nearest: 127.6 becomes
    // 128.
    const WholeChannels whole = __builtin_convertvector(channels + 0.5f, WholeChannels);
    return static_cast<Argb>(whole[0] | whole[1] << 8 | whole[2] << 16) | static_cast<Argb>(whole[3]) << 24;
}

/// The source rows scaled to the target's width. Only the few that one target row needs are kept.
class ScaledRows {
public:
    ScaledRows(const Image& image, const Kernel& horizontal, int rowsKept)
        : image_(image), horizontal_(horizontal), rows_(static_cast<std::size_t>(rowsKept)) {}

    const Channels* At(int y) {
        // Row `y` lives in slot `y` modulo the number kept. As many slots as the longest vertical
        // run let the rows of one run sit side by side, and rows shared with the next run are not
        // scaled again.
        Row& row = rows_[static_cast<std::size_t>(y) % rows_.size()];
        if (row.y != y) {
            Scale(y, row);
        }
        return row.pixels.data();
    }

private:
    struct Row {
        // No row has this number, so a fresh slot gets filled on first use.
        int y = -1;
        std::vector<Channels> pixels;
    };

    void Scale(int y, Row& row) const {
        row.y = y;
        row.pixels.resize(horizontal_.runs.size());
        Channels* target = row.pixels.data();
        for (const Kernel::Run& run : horizontal_.runs) {
            const Pixel* source = &image_.At(run.first, y);
            const float* weights = &horizontal_.weights[run.firstWeight];
            Channels sum = {};
            for (int i = 0; i < run.count; ++i) {
                sum += Premultiplied(source[i]) * weights[i];
            }
            *target++ = sum;
        }
    }

    const Image& image_;
    const Kernel& horizontal_;
    std::vector<Row> rows_;
};

} // namespace

Bitmap Resample(const Image& image, PixelRect source, PixelSize size, Filter filter) {
    const Kernel horizontal = MakeKernel(source.left, source.right, size.width, filter);
    const Kernel vertical = MakeKernel(source.top, source.bottom, size.height, filter);
    ScaledRows rows(image, horizontal, vertical.longestRun);

    Bitmap bitmap(size);
    Argb* target = bitmap.pixels.data();
    // Gathers the bits that the target pixels have in common; a single alpha below 255 clears one
    // of the top eight.
    Argb commonBits = OpaqueWhite;
    std::vector<Channels> sums(horizontal.runs.size());
    for (const Kernel::Run& run : vertical.runs) {
        for (int i = 0; i < run.count; ++i) {
            const Channels* row = rows.At(run.first + i);
            const float weight = vertical.weights[run.firstWeight + static_cast<std::size_t>(i)];
            for (Channels& sum : sums) {
                sum += *row++ * weight;
            }
        }
        for (Channels& sum : sums) {
            *target = Pack(sum);
            commonBits &= *target++;
            // The sums serve the next target row as well, which has to start from zero.
            sum = Channels{};
        }
    }
    bitmap.isOpaque = commonBits >= OpaqueBlack;
    return bitmap;
}

} // namespace zentara::platform
