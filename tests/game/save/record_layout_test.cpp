// Every record keeps its exact length and field order: each field is filled with its own
// position, written, and read back into a fresh object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/sistem.h"
#include "game/save/memory_folder.h"
#include "game/save/record.h"
#include "game/save/save.h"

namespace holdout {
namespace {

using testing::lines_of;
using testing::MemoryFolder;

/// Gives every field the value of its position plus a quarter, so fractions travel too.
template <class Record, class S>
void fill_by_position(S& s) {
    // Counts from 1 and runs on across all calls of the visitor, so the first field gets 1.25 and
    // the fourth 4.25. A field that a record visits twice keeps the number of its later place.
    int p = 0;
    // field_value reaches the number inside both plain doubles and the coded fields that wrap one
    // in a value member, so one visitor serves them all.
    Record::fields(s, [&p](auto& field) { field_value(field) = ++p + 0.25; });
}

// A position counted from 1 and a function that reads the field expected there. The lambdas below
// capture nothing, so they convert to this plain function pointer.
template <class S>
using Spot = std::pair<int, double (*)(const S&)>;

/// Length, the named positions, and an exact round trip through a fresh object.
template <class Record, class S>
void check_record(const char* name, const std::vector<Spot<S>>& spots) {
    SCOPED_TRACE(name);
    auto written = std::make_unique<S>();
    fill_by_position<Record>(*written);
    MemoryFolder folder;
    engine::Storage st("save", folder);
    // The name is arbitrary and nothing is committed; the read below takes the staged text.
    save_record<Record>(st, "record", *written);
    const std::string text = st.read("record").value_or("");
    const auto lines = lines_of(text);
    // Has to stop the check here, because the spots below index into these lines and a shorter
    // text would be read past its end.
    ASSERT_EQ(static_cast<int>(lines.size()), Record::length);
    // Compares the declared length with the fields really visited. A field added to the visitor
    // without raising the length fails here.
    EXPECT_EQ(visited_fields<Record>(*written), Record::length);
    // A round trip alone cannot notice two swapped fields, since the writer and the reader would
    // swap them alike. The spots tie names to places: for Lang at 4 the object has to hold 4.25
    // and the fourth line has to read "4.25".
    for (const auto& [pos, get] : spots) {
        EXPECT_EQ(get(*written), pos + 0.25) << "position " << pos;
        EXPECT_EQ(lines[pos - 1], engine::format_number(pos + 0.25)) << "position " << pos;
    }
    auto loaded = std::make_unique<S>();
    // Only the number of values read is checked on this path, because the loader may change the
    // values themselves.
    EXPECT_EQ(load_record<Record>(st, "record", *loaded), static_cast<std::size_t>(Record::length));
    // The positions are no sound values (a class 26.25, a level 2.25): the loader would bring
    // some into range, so the exact round trip reads the fields alone.
    auto read = std::make_unique<S>();
    engine::RecordReader reader(text);
    read_fields<Record>(*read, reader);
    // Writing the object out again and comparing the whole text covers every position, including
    // those without a spot.
    EXPECT_EQ(record_text<Record>(*read), text);
}

using Sis = ob_sistem;

// The files hold bare numbers, one to a line, with no names. A field inserted or moved in the
// middle of a record would shift all later ones, and saves already on disk would load into the
// wrong fields. The positions below pin that order down.
TEST(RecordLayout, EveryRecordKeepsItsLengthAndOrder) {
    check_record<SettingsRecord, Sis>("settings", {{1, [](const Sis& s) { return s.NGame.value; }},
                                                   {4, [](const Sis& s) { return s.Lang.value; }},
                                                   {11, [](const Sis& s) { return s.svdop_b; }},
                                                   {18, [](const Sis& s) { return s.map_battel; }},
                                                   {19, [](const Sis& s) { return s.akt_battle.value; }}});
    // The same record also works on the smaller SettingsFields, so that type has to keep every
    // field name the record visits. The squad and soldier records are checked on two types for the
    // same reason.
    check_record<SettingsRecord, SettingsFields>("settings into the start object",
                                                 {{1, [](const SettingsFields& s) { return s.NGame.value; }},
                                                  {19, [](const SettingsFields& s) { return s.akt_battle.value; }}});
    // The day comes first, which is why a resources file cut after one line still yields a day but
    // no stock.
    check_record<ResourcesRecord, Sis>("resources", {{1, [](const Sis& s) { return s.day; }},
                                                     {10, [](const Sis& s) { return s.rs_tp0; }},
                                                     {19, [](const Sis& s) { return s.rz_rad; }},
                                                     {21, [](const Sis& s) { return s.rz_map; }},
                                                     {25, [](const Sis& s) { return s.rz_pat; }},
                                                     {29, [](const Sis& s) { return s.drd_A1; }},
                                                     {35, [](const Sis& s) { return s.dopol_xod; }},
                                                     {36, [](const Sis& s) { return s.day_ended; }}});
    // The spots at 56 and 57 sit on both sides of the border where the zsr_ fields end and the
    // sstr_ fields begin, so a field added to either group shows at once.
    check_record<ResearchRecord, Sis>("research", {{1, [](const Sis& s) { return s.kons_str; }},
                                                   {2, [](const Sis& s) { return s.str_otop; }},
                                                   {7, [](const Sis& s) { return s.str_skld; }},
                                                   {13, [](const Sis& s) { return s.str_komn; }},
                                                   {28, [](const Sis& s) { return s.vig_chis; }},
                                                   {38, [](const Sis& s) { return s.lov_yslv; }},
                                                   {52, [](const Sis& s) { return s.zsr_glnp; }},
                                                   {56, [](const Sis& s) { return s.zsr_pltr; }},
                                                   {57, [](const Sis& s) { return s.sstr_genr_tmB; }},
                                                   {64, [](const Sis& s) { return s.sstr_nnauki.value; }},
                                                   {65, [](const Sis& s) { return s.kntr_rkz.value; }},
                                                   {66, [](const Sis& s) { return s.dl_mon_stat; }}});
    // N_otr comes first, so even a badly shortened campaign file still names its squad. The runs
    // 18 to 27 and 38 to 47 each begin with squad 1 and end with squad 5, two values for each
    // squad. The index of pers does not start at 1: position 28 holds pers[102].
    check_record<CampaignRecord, Sis>("campaign", {{1, [](const Sis& s) { return s.N_otr; }},
                                                   {2, [](const Sis& s) { return s.go_car.value; }},
                                                   {13, [](const Sis& s) { return s.LM_SOS; }},
                                                   {14, [](const Sis& s) { return s.LM_PSK; }},
                                                   {18, [](const Sis& s) { return s.otr[1].AkOtr.value; }},
                                                   {27, [](const Sis& s) { return s.otr[5].StatO.value; }},
                                                   {28, [](const Sis& s) { return s.pers[102].value; }},
                                                   {37, [](const Sis& s) { return s.otr[5].sil_otr; }},
                                                   {38, [](const Sis& s) { return s.otr[1].tip_car; }},
                                                   {47, [](const Sis& s) { return s.otr[5].car; }},
                                                   {48, [](const Sis& s) { return s.vremia; }},
                                                   {55, [](const Sis& s) { return s.proc_ord; }}});
    // The record goes through the soldiers three times. Places 1 to 24 hold three experience
    // values for each of eight soldiers, 25 to 320 hold 37 values each, and 321 to 376 seven each.
    // Soldier 2 therefore starts his main block at 25 + 37 = 62. The vehicle and apg_A follow from
    // 377 to 383, outside any soldier.
    const std::vector<Spot<Sis>> squad_spots{
        {1, [](const Sis& s) { return s.S[1].NV_opit; }},     {24, [](const Sis& s) { return s.S[8].NV_bons; }},
        {25, [](const Sis& s) { return s.S[1].aktiv; }},      {31, [](const Sis& s) { return s.S[1].ZD; }},
        {32, [](const Sis& s) { return s.S[1].RD; }},         {33, [](const Sis& s) { return s.S[1].KT; }},
        {36, [](const Sis& s) { return s.S[1].md[2][1]; }},   {38, [](const Sis& s) { return s.S[1].ser[2]; }},
        {46, [](const Sis& s) { return s.S[1].tip_nv[1]; }},  {62, [](const Sis& s) { return s.S[2].aktiv; }},
        {320, [](const Sis& s) { return s.S[8].lvl_nv[8]; }}, {321, [](const Sis& s) { return s.S[1].NO_LVL; }},
        {376, [](const Sis& s) { return s.S[8].NO_OR[6]; }},  {377, [](const Sis& s) { return s.tip_car.value; }},
        {383, [](const Sis& s) { return s.apg_A[5]; }}};
    check_record<SquadRecord, Sis>("squad", squad_spots);
    // Squad files are written from either type and loaded into the other, so both must give the
    // same layout. Here n_car follows tip_car, at 378.
    check_record<SquadRecord, SquadFields>(
        "squad of a new-squad object",
        {{62, [](const SquadFields& s) { return s.S[2].aktiv; }}, {378, [](const SquadFields& s) { return s.n_car; }}});
    // Slot n starts at 5 * (n - 1) + 1, so the second value of slot 2 is at 7 and the last value
    // of slot 10 at 50.
    check_record<RegionRecord, RegionSlots>("region", {{1, [](const RegionSlots& s) { return s.slot[1].agres; }},
                                                       {7, [](const RegionSlots& s) { return s.slot[2].aktiv; }},
                                                       {50, [](const RegionSlots& s) { return s.slot[10].resyr; }}});
    check_record<StageRecord, Sis>("tutorial stage", {{1, [](const Sis& s) { return s.trng_1; }}});
    // Two runs of 18 values, each ending at index 9, are followed by five values of med_otrd. From
    // 42 on, x and y alternate: x_to[1] is at 42, y_to[1] at 43, and so y_to[3] at 47 and y_to[5]
    // at 51.
    check_record<ChapterRecord, ChapterProgress>("chapter progress",
                                                 {{1, [](const ChapterProgress& s) { return s.agress[1]; }},
                                                  {18, [](const ChapterProgress& s) { return s.rost_ag[9]; }},
                                                  {19, [](const ChapterProgress& s) { return s.statys[1]; }},
                                                  {36, [](const ChapterProgress& s) { return s.lv_mon[9]; }},
                                                  {41, [](const ChapterProgress& s) { return s.med_otrd[5]; }},
                                                  {42, [](const ChapterProgress& s) { return s.x_to[1]; }},
                                                  {43, [](const ChapterProgress& s) { return s.y_to[1]; }},
                                                  {51, [](const ChapterProgress& s) { return s.y_to[5]; }}});
    // Places 28 to 41 hold two values for each of the seven Tyr entries, from tm_dop of the first
    // to Akt_Car of the last. The car's own Akt_Car stands apart at 43.
    check_record<ExtrasRecord, Sis>("location extras", {{1, [](const Sis& s) { return s.rs_tmp; }},
                                                        {9, [](const Sis& s) { return s.n_intrf; }},
                                                        {10, [](const Sis& s) { return s.intr[1]; }},
                                                        {17, [](const Sis& s) { return s.aktv_exit_map; }},
                                                        {27, [](const Sis& s) { return s.opt_sold; }},
                                                        {28, [](const Sis& s) { return s.Tyr[1].tm_dop; }},
                                                        {41, [](const Sis& s) { return s.Tyr[7].Akt_Car; }},
                                                        {43, [](const Sis& s) { return s.Car_Akt_Car; }},
                                                        {44, [](const Sis& s) { return s.load_mina_kisl; }},
                                                        {46, [](const Sis& s) { return s.load_mina_mina; }},
                                                        {49, [](const Sis& s) { return s.tm_ldmn_tesl; }},
                                                        {50, [](const Sis& s) { return s.sozd_droid.value; }},
                                                        {51, [](const Sis& s) { return s.svbots_TIP_bot; }},
                                                        {54, [](const Sis& s) { return s.svbots_y; }},
                                                        {55, [](const Sis& s) { return s.ojid_priz; }}});
    check_record<SoldierBattleRecord, Sis>("soldier battle", {{1, [](const Sis& s) { return s.SB_cor_x; }},
                                                              {3, [](const Sis& s) { return s.SB_aktgo; }},
                                                              {11, [](const Sis& s) { return s.SB_Aktiv_RGA; }},
                                                              {14, [](const Sis& s) { return s.SB_razrvn; }}});
    check_record<SoldierBattleRecord, SoldierBattleFields>(
        "soldier battle into the start marker", {{14, [](const SoldierBattleFields& s) { return s.SB_razrvn; }}});
    using G = GeneratorFields;
    // Two fields are visited twice, so filling by position leaves them with the later number. That
    // is why priz_gener is named at 96 and tm_volna at 100: at 17 and 19 the text shows 96.25 and
    // 100.25, and a spot there would fail.
    check_record<GeneratorRecord, G>("wave generator", {{1, [](const G& g) { return g.cena_LM; }},
                                                        {20, [](const G& g) { return g.Start_V; }},
                                                        {34, [](const G& g) { return g.akt_x[1]; }},
                                                        {41, [](const G& g) { return g.akt_y[4]; }},
                                                        {46, [](const G& g) { return g.rasch_genr; }},
                                                        {81, [](const G& g) { return g.res_mn; }},
                                                        {92, [](const G& g) { return g.tm_vsm[4]; }},
                                                        {96, [](const G& g) { return g.priz_gener; }},
                                                        {97, [](const G& g) { return g.N_volna; }},
                                                        {100, [](const G& g) { return g.tm_volna; }},
                                                        {103, [](const G& g) { return g.res_mn_slot[1]; }},
                                                        {106, [](const G& g) { return g.res_mn_slot[4]; }}});
    // Thirty slots of three values each: slot 2 begins at 4, its xk_str is at 5, and the yk_str of
    // slot 30 closes the record at 90.
    check_record<RegistryRecord, RegistrySlots>("structure registry",
                                                {{1, [](const RegistrySlots& r) { return r.str[1].tp_str; }},
                                                 {5, [](const RegistrySlots& r) { return r.str[2].xk_str; }},
                                                 {90, [](const RegistrySlots& r) { return r.str[30].yk_str; }}});
}

TEST(RecordLayout, TheGeneratorsRepeatedFieldsTakeTheirLaterPlace) {
    // Places 17 and 96 both hold the prize level, 19 and 100 the pause; a file in which they
    // differ yields the later value.
    GeneratorFields g;
    g.priz_gener = 3;
    g.tm_volna = 120;
    std::string text = record_text<GeneratorRecord>(g);
    auto lines = lines_of(text);
    // The vector counts from 0, so index 16 is place 17 and index 95 is place 96. Both places show
    // the one field, as do 18 and 99 for the pause.
    EXPECT_EQ(lines[16], "3");
    EXPECT_EQ(lines[95], "3");
    EXPECT_EQ(lines[18], "120");
    EXPECT_EQ(lines[99], "120");
    // The earlier copy of the prize level is changed but the later copy of the pause, so each
    // field tests one direction: the 9 at place 17 has to lose to the 3 at 96, and the 45 at place
    // 100 has to win over the 120 at 19.
    lines[16] = "9";
    lines[99] = "45";
    std::string edited;
    // lines_of strips the newlines, so each one is put back; otherwise the numbers would run
    // together into a single line.
    for (const auto& l : lines) edited += l + "\n";
    engine::RecordReader r(edited);
    GeneratorFields back;
    // The fields are read in order and a second visit overwrites the first, which is what makes
    // the later place win. Moving or dropping either visit would change the result for a file
    // whose copies differ.
    read_fields<GeneratorRecord>(back, r);
    EXPECT_EQ(back.priz_gener, 3);
    EXPECT_EQ(back.tm_volna, 45);
}

}  // namespace
}  // namespace holdout
