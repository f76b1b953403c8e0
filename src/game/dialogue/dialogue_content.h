#pragma once
// The dialogues' contents, keyed by step number. Every folder that owns dialogues adds its
// rows through one function listed in content_list.cpp; at each page load the runner calls the
// rows of its step number, in the order they were added.
//
// A content procedure fills the runner's page from its page state `text_NT`: on the first
// load (0) it sets the speakers and clears the answers, then fills page 1; on a page number it
// fills that page; on 777 or 888 it carries out the final action, which ends by closing the
// dialogue family. Whatever it did, it leaves `text_NT` at 750.

#include <map>
#include <span>
#include <vector>

namespace holdout {

class ob_osn_chat;

using ContentProc = void (*)(ob_osn_chat&);

/// The table of content procedures by step number.
class DialogueTable {
public:
    void add(int step, ContentProc proc) { rows_[step].push_back(proc); }
    /// The procedures that answer `step`, in the order they were added; empty for none.
    std::span<const ContentProc> rows(double step) const;
    bool has(double step) const { return !rows(step).empty(); }
    /// Every step number with content, in order.
    std::vector<int> steps() const;

private:
    std::map<int, std::vector<ContentProc>> rows_;
};

/// A folder's rows.
using ContentSource = void (*)(DialogueTable&);

/// Builds a table from the given sources, in order.
DialogueTable build_dialogue_table(std::span<const ContentSource> sources);

/// The game's table: every source of content_list.cpp. Built once and read-only after.
const DialogueTable& dialogue_table();

/// Runs one page load of the runner through `table`: every row of its step number. Returns
/// false when no row answered (the page state is not left at 750).
bool load_page(ob_osn_chat& chat, const DialogueTable& table);

}  // namespace holdout
