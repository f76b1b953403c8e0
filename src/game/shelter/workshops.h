#pragma once
// The buildings without a production timer of their own making: the bed that hands energy
// to a sleeper, and the medical room and armoury whose recipes are made at once.

#include <string_view>

#include "game/core/fields.h"
#include "game/shelter/building.h"

namespace holdout {

/// The bed: a sleeper takes energy from it over a sleep period that research shortens.
class str_krovat : public WithFields<str_krovat, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_krovat";
    static constexpr double check_period = 3;  ///< steps between hand-overs, less one

    double proc_EN = 0;       ///< the sleeper's energy, percent, shown on the bed
    double slip_tm_kntr = 0;  ///< energy points handed over and not yet taken

    /// Sleep period of a bed at a bed research level, frames.
    static double sleep_frames(double str_krov);

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

protected:
    engine::SheetId picture() const override;

private:
    void hand_over_energy();

    static constexpr auto own_fields() {
        return std::to_array<FieldRef<str_krovat>>(
            {{"proc_EN", &str_krovat::proc_EN}, {"slip_tm_kntr", &str_krovat::slip_tm_kntr}});
    }

    friend WithFields;
};

/// The medical room: hosts the medic and shows the medications in stock.
class str_medic : public engine::Object<str_medic, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_medic";
    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

protected:
    engine::SheetId picture() const override;
};

/// The armoury: hosts the armourer.
class str_orugen : public engine::Object<str_orugen, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_orugen";
    void create() override;
    void step() override;

protected:
    engine::SheetId picture() const override;
};

}  // namespace holdout
