#pragma once
// The garage: a left and a right half of the building family, each built at its own garage
// bay. Once both stand, a soldier at either half opens the upgrade menu for the squad's
// vehicle; a bought upgrade is a job of the left half that the soldiers working at the garage
// run down, and when it ends the level goes into the vehicle record and the car reloads.

#include <array>
#include <string_view>

#include "game/core/text_marks.h"
#include "game/shelter/building.h"
#include "game/shelter/construction_card.h"

namespace holdout {

/// One garage job: its card code, English card text, price and result.
struct GarageJob {
    double code;            ///< card code, also the left half's `nnauki` while it runs
    std::string_view text;  ///< English, "#" a line break
    double details;         ///< `rs_mt1`
    double intricate;       ///< `rs_mt2`
    double frames;          ///< job time
    int upgrade;            ///< which `apg_A<n>` it sets
    double level;           ///< the level it sets
};

// clang-format off
inline constexpr std::array<GarageJob, 13> garage_jobs{{
    {71, catalogue_text("garage", "ENGINE I#-2 fuel consumption"),       20,  5, 2700, 1, 1},
    {72, catalogue_text("garage", "ENGINE II#-6 fuel consumption"),      30, 15, 3600, 1, 2},
    {73, catalogue_text("garage", "VEHICLE FRAME I#+25% strength"),      25,  5, 2700, 2, 1},
    {74, catalogue_text("garage", "VEHICLE FRAME II#+50% strength"),     10, 10, 3600, 2, 2},
    {75, catalogue_text("garage", "ARMOR I(-1 speed)#+50% strength"),    80,  0, 2700, 3, 1},
    {76, catalogue_text("garage", "ARMOR II(-2 speed)#+100% strength"), 150,  0, 3600, 3, 2},
    {77, catalogue_text("garage", "TURBINE I#+1 speed"),                  5,  5, 2700, 4, 1},
    {78, catalogue_text("garage", "TURBINE II#+2 speed"),                20, 10, 3600, 4, 2},
    {80, catalogue_text("garage", "MACHINE GUN"),                        50,  5, 3000, 5, 1},
    {81, catalogue_text("garage", "+SHOTGUN"),                            5,  5, 3000, 5, 2},
    {82, catalogue_text("garage", "+CROSSBOW"),                          30,  3, 3000, 5, 3},
    {83, catalogue_text("garage", "+FLAMETHROWER"),                      50,  5, 3000, 5, 4},
    {84, catalogue_text("garage", "+ROCKET#LAUNCHER"),                   20, 10, 3000, 5, 5},
}};
// clang-format on

/// The hint card shown instead of the gun row while the machine gun is not researched.
inline constexpr double garage_gun_hint = 533;

/// The job of a card code, or null.
const GarageJob* garage_job(double code);

/// The left garage half (`str_Avto_L`, type 17): holds the upgrade job and its timer.
class str_Avto_L : public engine::Object<str_Avto_L, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_Avto_L";
    static constexpr double build_amount = 60;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    /// Whether an upgrade job runs.
    bool busy() const { return nnauki > 0; }
    /// Starts a job: its code and its time.
    void start_job(const GarageJob& job);

protected:
    engine::SheetId picture() const override;

private:
    void run_job();
    void finish_job();
};

/// The right garage half (`str_Avto_R`, type 18).
class str_Avto_R : public engine::Object<str_Avto_R, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "str_Avto_R";
    void create() override;

protected:
    engine::SheetId picture() const override;
};

/// Both halves stand, both are built and no job runs: the menu may open.
bool garage_menu_available(const engine::World& world);
/// The left half of the scene, or null.
str_Avto_L* garage_left(engine::World& world);

/// One frame of a soldier's work at a garage half: lowers the left half's job timer by the
/// game-speed factor. False when the left half has no job: the worker then stops and goes idle.
bool work_at_garage(engine::World& world);

/// A garage upgrade card (a construction card whose code is a garage job, or the hint 533):
/// on a tap it pays the job's details and starts the job at the left half.
class ob_k_garage : public engine::Object<ob_k_garage, ob_k_str> {
public:
    static constexpr std::string_view type_name = "ob_k_garage";
    void step() override;

protected:
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// Opens the garage upgrade menu for a soldier who arrived at a garage half: sets him idle and
/// lays out the next level of each upgrade, the gun row (or its hint) and the cancel button.
/// Does nothing unless `garage_menu_available`.
bool open_garage_menu(engine::World& world, ob_osn_Un_pex& soldier);

}  // namespace holdout
