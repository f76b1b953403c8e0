#pragma once
// Pure conversions for pointer input. The game counts in output pixels (the drawable's
// pixels on a high-density screen), so mouse points in window units and fingers in
// 0..1 of the window both end up there.

#include <cstdint>
#include <vector>

namespace platform {

/// A finger's normalised coordinate (0..1) to a whole pixel inside 0..size-1.
int finger_to_pixel(double normalised, int size);

/// A mouse coordinate in window units to output pixels.
int window_to_output(int coordinate, int window_size, int output_size);

/// Gives each finger on the glass a small pointer number, 1 up, reusing freed numbers
/// so that the game sees the same ids however long the device has been running.
class FingerIds {
public:
    /// The finger's pointer number, taking the lowest free one for a new finger.
    int press(std::int64_t finger);
    /// The pointer number of a finger already down, or 0 when it is unknown.
    int find(std::int64_t finger) const;
    /// Frees the finger's number; returns it (0 when it was unknown).
    int lift(std::int64_t finger);
    void clear() { down_.clear(); }

private:
    struct Entry {
        std::int64_t finger;
        int pointer;
    };
    std::vector<Entry> down_;
};

}  // namespace platform
