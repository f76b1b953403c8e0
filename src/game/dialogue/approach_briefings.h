#pragma once
// The approach battles of chapters 1 to 8: ALICE briefs the squad leader on site as the battle
// begins, when the recon is done, and when the squad leaves. Also the page of the sealed ship,
// seen at the chapter-8 approach before the story has got there.

namespace holdout {

class DialogueTable;

/// Adds the briefings (1010 .. 1082) and the sealed-ship page (1807 before chapter 8).
void add_approach_briefings(DialogueTable& table);

}  // namespace holdout
