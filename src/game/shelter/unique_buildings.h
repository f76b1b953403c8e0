#pragma once
// The three buildings a camp has one of: the warehouse, the generator that keeps the
// shelter lit while it has fuel, and the command centre that runs one research at a time.

#include <string_view>

#include "game/shelter/building.h"

namespace holdout {

/// `nnauki` of the generator.
enum class GeneratorState : int { off = 0, starting = 1, running = 2 };

/// The warehouse: anchors the camp and shows how rich the location is.
class str_sklad : public engine::Object<str_sklad, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_sklad";
    void create() override;
    void draw(engine::Draw& d) override;

protected:
    engine::SheetId picture() const override;
};

/// The generator: burns fuel time; the shelter fades to dark when it runs dry.
class str_energ : public engine::Object<str_energ, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_energ";
    /// A new generator starts with at least this much fuel, frames.
    static constexpr double first_fuel = 300;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

protected:
    engine::SheetId picture() const override;

private:
    void take_carried_fuel();
    void start();
    void run();
    void hand_over_fuel();
};

/// The command centre: counts a research run down while the shelter is lit and raises
/// the research level when it ends.
class str_komand : public engine::Object<str_komand, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_komand";
    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

protected:
    engine::SheetId picture() const override;

private:
    void take_carried_research();
    void finish_research();
    void hand_over_research();
};

}  // namespace holdout
