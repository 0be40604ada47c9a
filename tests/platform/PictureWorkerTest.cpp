/*
 * Checks how pictures made on a worker thread reach the frames that draw them. A held picture
 * blocks the worker until the test releases it, so a test can look at a frame before and after the
 * pixels exist. Finished work reaches the screen in rounds: wait for the worker, then draw a
 * frame, which takes the results and may hand over the next step, such as scaling. Tests therefore
 * alternate AwaitWorker and Screenshot, and the number of rounds matters.
 */
#include "platform/PictureWorker.h"
#include "support/screen/Driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace zentara::platform {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// Pixels that the worker makes only once the test lets it.
class HeldPicture {
public:
    // The making function keeps plain pointers to made and begun, so this object has to outlive
    // its making. It sets begun before it blocks and counts made after, which lets a test tell a
    // picture under way from a finished one.
    explicit HeldPicture(Pixel colour, int side = 8)
        : texture(Texture::DeferredFrom({}, {side, side},
                                        [released = released_, made = &made, begun = &begun, colour, side] {
                                            *begun = true;
                                            released.wait();
                                            ++*made;
                                            return Image(side, side, colour);
                                        })) {}

    // Works once for each picture, as a second set_value on the same promise throws.
    void Release() { release_.set_value(); }

private:
    // Members are initialised in the order of their declaration: released_ needs release_, and the
    // function given to texture copies released_. So texture has to stay last.
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();

public:
    std::atomic<int> made = 0;
    std::atomic<bool> begun = false;
    Texture texture;
};

class PictureWorkerTest : public testing::Test {
protected:
    PictureWorkerTest() { driver.GetPlatform().StartPictureWorker(); }

    bool Waits() { return driver.GetPlatform().GetCanvas().WaitsForPictures(); }
    // Release held pictures first; until then the worker sits in their wait and does not become
    // idle.
    void AwaitWorker() { driver.GetPlatform().GetPictureWorker()->WaitUntilIdle(); }

    support::Driver driver{PixelSize{300, 200}};
};

TEST_F(PictureWorkerTest, AFrameLeavesOutWhatIsNotReadyAndShowsItOnceItIs) {
    HeldPicture small(Red);
    // At 256 pixels a side shown at 200, this one needs a scaling step after its making, while the
    // 8 pixel one appears without a further round.
    HeldPicture large(Blue, 256);
    driver.Run({}, [&](Canvas& canvas) {
        canvas.DrawTexture({0, 0, 10, 10}, small.texture);
        canvas.DrawTexture({100, 0, 200, 200}, large.texture);
    });
    const Image waiting = driver.Screenshot();
    EXPECT_EQ(waiting.At(5, 5), Black) << "the frame did not wait for the pixels";
    EXPECT_EQ(waiting.At(200, 100), Black);
    EXPECT_TRUE(Waits());

    small.Release();
    large.Release();
    AwaitWorker();
    // This frame takes both results, shows the small picture and hands the large one back for
    // scaling, hence the second AwaitWorker below.
    const Image decoded = driver.Screenshot();
    EXPECT_EQ(decoded.At(5, 5), Red);
    EXPECT_EQ(decoded.At(200, 100), Black) << "the large picture is still being scaled";
    AwaitWorker();
    EXPECT_EQ(driver.Screenshot().At(200, 100), Blue);
    EXPECT_FALSE(Waits());
    EXPECT_EQ(small.made + large.made, 2) << "each made once, however many frames asked";
}

TEST_F(PictureWorkerTest, PicturesMadeFromOthersWaitForThemAndTheFrameThreadsOwnAreMadeAtOnce) {
    HeldPicture source(Red);
    // The source is named as a prerequisite, so the worker makes it first although no frame draws
    // it. The one blue pixel proves that the derived picture is shown and not its source.
    const Texture derived = Texture::DeferredFrom({source.texture}, {8, 8}, [source = source.texture] {
        Image image = source.Pixels();
        image.At(0, 0) = Blue;
        return image;
    });
    // Deferred, unlike DeferredFrom, leaves the making to the thread that draws, so the first
    // screenshot already has it.
    const Texture own = Texture::Deferred({8, 8}, [] { return Image(8, 8, Blue); });
    driver.Run({}, [&](Canvas& canvas) {
        canvas.DrawTexture({0, 0, 8, 8}, derived);
        canvas.DrawTexture({20, 0, 8, 8}, own);
    });
    const Image waiting = driver.Screenshot();
    EXPECT_EQ(waiting.At(4, 4), Black);
    EXPECT_EQ(waiting.At(24, 4), Blue);

    source.Release();
    AwaitWorker();
    driver.Screenshot(); // takes the source's pixels and hands the derived picture to the worker
    AwaitWorker();
    const Image made = driver.Screenshot();
    EXPECT_EQ(made.At(4, 4), Red);
    EXPECT_EQ(made.At(0, 0), Blue);
    EXPECT_TRUE(source.texture.HasPixels());
}

TEST_F(PictureWorkerTest, TheFrameThreadMayStillAskForPixelsThatTheWorkerMakes) {
    HeldPicture picture(Red);
    driver.Run({}, [&](Canvas& canvas) { canvas.DrawTexture({0, 0, 10, 10}, picture.texture); });
    driver.Screenshot();
    picture.Release();
    // Pixels runs the making function on this thread as well instead of waiting for the worker's
    // result, which is why made ends at 2. Without the Release before it, this call would block
    // forever.
    EXPECT_EQ(picture.texture.Pixels().At(0, 0), Red);
    AwaitWorker();
    EXPECT_EQ(driver.Screenshot().At(5, 5), Red);
    EXPECT_EQ(picture.made, 2);
}

TEST_F(PictureWorkerTest, APictureFetchedAheadGoesFirstOnceAFrameAsksForIt) {
    PictureWorker& worker = *driver.GetPlatform().GetPictureWorker();
    HeldPicture first(Red);
    std::mutex mutex;
    std::string order;
    // The functions refer to mutex and order on this stack frame, so the worker must have finished
    // them before the test ends.
    const auto noting = [&](char name) {
        return Texture::DeferredFrom({}, {1, 1}, [&, name] {
            const std::lock_guard lock(mutex);
            order += name;
            return Image(1, 1);
        });
    };
    const Texture early = noting('e');
    const Texture late = noting('l');
    // Passing false fetches ahead, without a frame waiting for it. The held first picture keeps
    // the worker busy, so the other two are still queued when their order changes.
    for (const Texture& texture : {first.texture, early, late})
        EXPECT_TRUE(worker.MakesPixels(texture, false));
    EXPECT_FALSE(worker.IsBehind());
    // Asking again without false turns the queued fetch into a frame's request: it moves ahead of
    // 'e', and the worker now counts as behind.
    EXPECT_TRUE(worker.MakesPixels(late));
    EXPECT_TRUE(worker.IsBehind());
    first.Release(); // pictures are made one at a time
    worker.WaitUntilIdle();
    EXPECT_EQ(order, "le");
    worker.TakeScaled();
    EXPECT_FALSE(worker.IsBehind());
    EXPECT_TRUE(late.HasPixels() && early.HasPixels());
}

TEST_F(PictureWorkerTest, AFrameWaitsForAPictureFetchedAheadWhoseMakingHasBegun) {
    PictureWorker& worker = *driver.GetPlatform().GetPictureWorker();
    HeldPicture picture(Red);
    EXPECT_TRUE(worker.MakesPixels(picture.texture, false));
    // Waits until the making has left the queue, so the request below meets a picture that can no
    // longer be moved forward.
    while (!picture.begun)
        std::this_thread::yield();
    EXPECT_FALSE(worker.IsBehind());
    EXPECT_TRUE(worker.MakesPixels(picture.texture));
    EXPECT_TRUE(worker.IsBehind()) << "a still screen would otherwise show it up to a tenth of a second late";
    picture.Release();
    worker.WaitUntilIdle();
    worker.TakeScaled();
    EXPECT_FALSE(worker.IsBehind());
    EXPECT_TRUE(picture.texture.HasPixels());
}

TEST_F(PictureWorkerTest, ARehearsalCountsWhatItLeavesOutAndAsksForItButShowsAndRecordsNothing) {
    HeldPicture small(Red);
    HeldPicture large(Blue, 256);
    std::size_t rehearsed = 0;
    std::size_t shown = 0;
    driver.Run({}, [&](Canvas& canvas) {
        {
            // The rehearsal lasts until the end of this block; the DrawTexture after it is a real
            // one.
            const auto rehearsal = canvas.Rehearse();
            canvas.FillRect({0, 0, 300, 200}, core::White);
            canvas.DrawText({0, 100, 300, 40}, "rehearsed", {}, core::White);
            canvas.DrawTexture({0, 0, 10, 10}, small.texture);
            canvas.DrawTexture({100, 0, 200, 200}, large.texture);
            rehearsed = rehearsal.PicturesLeftOut();
        }
        canvas.DrawTexture({0, 0, 10, 10}, small.texture);
        shown = canvas.PicturesLeftOut();
    });
    EXPECT_EQ(rehearsed, 2u) << "also in a frame that is not painted";
    const Image first = driver.Screenshot();
    EXPECT_EQ(first.At(150, 150), Black);
    // The canvas counts the rehearsal too: two pictures left out there and one in the real
    // drawing.
    EXPECT_EQ(shown, 3u);
    EXPECT_TRUE(driver.Texts().empty());

    small.Release();
    large.Release();
    AwaitWorker();
    driver.Screenshot();
    EXPECT_EQ(rehearsed, 1u) << "the large one is being scaled";
    AwaitWorker();
    EXPECT_EQ(driver.Screenshot().At(5, 5), Red);
    EXPECT_EQ(rehearsed, 0u);
    EXPECT_EQ(shown, 0u);
}

TEST_F(PictureWorkerTest, APictureFetchedAheadForItsPlaceIsMadeAndScaledBeforeItIsDrawn) {
    HeldPicture large(Blue, 256);
    HeldPicture other(Red, 256);
    bool draws = false;
    driver.Run({}, [&](Canvas& canvas) {
        if (draws) {
            canvas.DrawTexture({100, 0, 200, 200}, large.texture);
            canvas.DrawTexture({0, 0, 100, 100}, other.texture);
        } else {
            // Given a place, the picture is also scaled for it, so the rectangle matches the one
            // drawn later. The call without a place gets the pixels made and no more.
            canvas.FetchAhead({100, 0, 200, 200}, large.texture);
            canvas.FetchAhead(other.texture);
        }
    });
    EXPECT_FALSE(Waits()) << "what is fetched ahead holds up no frame";
    large.Release();
    other.Release();
    // Two rounds, one for making the pixels and one for scaling them.
    for (int round = 0; round < 2; ++round) {
        AwaitWorker();
        EXPECT_EQ(driver.Screenshot().At(200, 100), Black) << "it draws nothing";
    }
    draws = true;
    const Image drawn = driver.Screenshot();
    EXPECT_EQ(drawn.At(200, 100), Blue);
    EXPECT_EQ(drawn.At(50, 50), Black) << "only its pixels were made, not the scaling of its place";
    EXPECT_TRUE(other.texture.HasPixels());
}

} // namespace
} // namespace zentara::platform
