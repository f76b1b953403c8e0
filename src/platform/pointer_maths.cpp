/*
 * Scales positions to pixels and keeps a short list of the fingers now down, searched by finger
 * id; 0 means not found, so numbering starts at 1.
 */
#include "platform/pointer_maths.h"

#include <algorithm>
#include <cmath>

namespace platform {

int finger_to_pixel(double normalised, int size) {
    if (size <= 0) return 0;
    const double p = std::floor(normalised * size);
    // The far edge needs the clamp: 1.0 on 100 pixels floors to 100 and becomes 99.
    return int(std::clamp(p, 0.0, double(size - 1)));
}

int window_to_output(int coordinate, int window_size, int output_size) {
    if (window_size <= 0 || window_size == output_size) return coordinate;
    // Maps the middle of the window unit: unit 3 of 100 onto 200 pixels is 3.5 * 200 / 100 = 7.
    return int(std::floor((coordinate + 0.5) * output_size / window_size));
}

int FingerIds::press(std::int64_t finger) {
    if (int known = find(finger)) return known;
    int pointer = 1;
    while (std::any_of(down_.begin(), down_.end(), [&](const Entry& e) { return e.pointer == pointer; })) ++pointer;
    down_.push_back({finger, pointer});
    return pointer;
}

int FingerIds::find(std::int64_t finger) const {
    for (const Entry& e : down_)
        if (e.finger == finger) return e.pointer;
    return 0;
}

int FingerIds::lift(std::int64_t finger) {
    for (auto it = down_.begin(); it != down_.end(); ++it) {
        if (it->finger == finger) {
            const int pointer = it->pointer;
            down_.erase(it);
            return pointer;
        }
    }
    return 0;
}

}  // namespace platform
