#pragma once
// The global state's service pass: once a frame, after the camera and the sound cues, it
// serves the request flags that other objects raise, always in this order, each block
// seeing what the blocks before it set in the same frame.

namespace holdout {

class ob_sistem;

/// Every block of the pass after the sound cues, in order.
void serve_requests(ob_sistem& s);

// The blocks, for tests and for what needs one of them alone.
void serve_prize_boosts(ob_sistem& s);
void serve_load(ob_sistem& s);            ///< `g_load`
void serve_settings_save(ob_sistem& s);   ///< `sis_save`
void serve_save_restart(ob_sistem& s);    ///< `sis_save_rest`
void serve_campaign_save(ob_sistem& s);   ///< `g_save`
void serve_squad_switch(ob_sistem& s);    ///< `g_load_otr`
void serve_stage_save(ob_sistem& s);      ///< `str_save`
void serve_map_redirect(ob_sistem& s);    ///< a resumed battle whose start-up opened the world map
void serve_battle_restore(ob_sistem& s);  ///< `load_boi`
void serve_resume_start(ob_sistem& s);    ///< `akt_battle` 1
void serve_snapshot(ob_sistem& s);        ///< `save_boi` 1, then 2 becomes 1
void serve_prize_pause(ob_sistem& s);     ///< `load_priz_ak`, once no snapshot is pending

/// A soldier slot made whole again: health, energy, food and water full, no ailments.
void full_heal(ob_sistem& s, int n);

}  // namespace holdout
