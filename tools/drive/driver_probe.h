#pragma once
// The driven game as the stuck-screen watch tries it: what it shows, and taps, keys, frames
// and relaunches through the driver, each step timed.

#include "driver.h"
#include "stuck_watch.h"

namespace holdout::drive {

class DriverProbe final : public ScreenProbe {
public:
    explicit DriverProbe(Driver& driver) : driver_(driver) {}

    ScreenPrint print() override;
    std::vector<engine::Point> labels() override;
    engine::Rect view() override;
    void tap(int x, int y) override;
    void key(int code) override;
    void frames(int count) override;
    void relaunch() override;
    /// An active tutorial controller holds its input lock on.
    bool tutorial_lock() override;
    std::uint64_t frame_number() override;
    int window_w() override { return driver_.options().window_w; }
    int window_h() override { return driver_.options().window_h; }

    /// The processor time of the longest single step so far, in seconds; the caller may reset it.
    double longest = 0;

private:
    template <class F>
    void timed(F&& step);

    Driver& driver_;
};

}  // namespace holdout::drive
