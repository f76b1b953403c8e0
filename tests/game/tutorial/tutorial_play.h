#pragma once
// A player for the tutorial in the real game: it reads the screen as a player does (the open
// answers, the pointer) and acts only by taps, through drive lines that it keeps so that it can
// count the frames it has waited.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"
#include "game/tutorial/tutorial.h"

namespace holdout::testing {

class TutorialPlayer {
public:
    explicit TutorialPlayer(RealGame& g) : g_(g) {}

    void run(const std::string& line) {
        lines_.push_back(line);
        g_.run(line);
    }
    void wait(int n) { run("wait " + std::to_string(n)); }
    void tap_window(double x, double y) {
        run("tap " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    void tap_room(double x, double y) {
        const engine::Point p = g_.w().room_to_window(x, y);
        tap_window(p.x, p.y);
    }

    ob_trng* tutorial() { return g_.w().first<ob_trng>(); }

    /// Waits in steps of ten frames until `done` holds; false if it does not within `frames`.
    bool wait_until(const std::function<bool()>& done, int frames) {
        for (int waited = 0; waited < frames; waited += 10) {
            if (done()) return true;
            wait(10);
        }
        return done();
    }

    /// The caption of the open dialogue's first answer, once its button is there to tap.
    std::string first_answer() {
        for (const ob_chat_otvet& b : g_.w().each<ob_chat_otvet>())
            if (b.otvet > 0 && b.tip_knop > 100 && b.Aktiv_D != 2) return b.text_osn;
        return {};
    }
    /// Waits for a dialogue's answers and taps the first one, as a player who reads it.
    bool answer(int frames = 400) {
        if (!wait_until([&] { return !first_answer().empty(); }, frames)) return false;
        wait(30);
        std::string caption = first_answer();
        if (const auto cut = caption.find_first_of("\r\n#"); cut != std::string::npos) caption.resize(cut);
        run("tap-text " + caption);
        // Frame by frame until the answer has taken effect, so that what it handed out can be
        // read before the world goes on.
        auto taken = [&] {
            for (const ob_osn_chat& c : g_.w().each<ob_osn_chat>())
                if (c.Aktiv_D == 2) return true;
            return !g_.w().exists<ob_osn_chat>();
        };
        for (int i = 0; i < 30 && !taken(); ++i) wait(1);
        return true;
    }

    /// Plays as the tutorial leads: answers what is asked and taps where the pointer shows,
    /// until `done` holds; false if it does not within `frames`.
    /// `own_move`, when given, is asked first in every round: the player's own choices where
    /// the tutorial leaves them to him (true when it acted).
    bool follow(const std::function<bool()>& done, int frames, const std::function<void(const char*)>& log = {},
                const std::function<bool()>& own_move = {}) {
        const std::size_t start = lines_.size();
        auto waited = [&] {
            int n = 0;
            for (std::size_t i = start; i < lines_.size(); ++i)
                if (lines_[i].rfind("wait ", 0) == 0) n += std::stoi(lines_[i].substr(5));
            return n;
        };
        while (!done()) {
            if (waited() > frames) return false;
            if (own_move && own_move()) {
                if (log) log("own move");
                continue;
            }
            if (!first_answer().empty()) {
                answer();
                if (log) log("answered");
                wait(20);
                continue;
            }
            const ob_trng* t = tutorial();
            if (t && t->xtopl != pointer_parked.x && !g_.w().exists<ob_osn_chat>()) {
                const double px = t->xtopl, py = t->ytopl;
                wait(20);
                t = tutorial();
                if (t && t->xtopl == px && t->ytopl == py) {
                    tap_room(px, py);
                    if (log) log("tapped");
                    wait(10);
                }
                continue;
            }
            wait(10);
        }
        return true;
    }

private:
    RealGame& g_;
    std::vector<std::string> lines_;
};

}  // namespace holdout::testing
