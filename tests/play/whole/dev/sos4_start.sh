#!/usr/bin/env bash
# DEVELOPMENT START ONLY, not part of the whole-game run: edits a save folder of the sixth
# chapter's road (the campaign as fragment 57 leaves it) into what it would hold had the run
# answered the second and third calls for help on the way: SOS step 4, with UGO and ALEX in
# the shelter, so that the night at 508 is the fourth call for help. It gives story progress,
# so it stands in for those rescues only until the run itself plays them; the real run starts
# the fourth rescue from what its own fragments leave.
# Usage: sos4_start.sh FOLDER
set -euo pipefail
folder="$1"
[[ -f "$folder/mps.vrk" ]] || {
    echo "sos4_start.sh: no campaign record in $folder" >&2
    exit 2
}
# campaign record: the 12th value is the SOS step; the companions' states stand from the 28th,
# ALEX (102), NAKI (103), UGO (104), HANK (105), CLAIR (106): 1 is in the shelter
sed -i -e '12s/.*/4/' -e '28s/.*/1/' -e '30s/.*/1/' "$folder/mps.vrk"
