#!/usr/bin/env bash
# DEVELOPMENT START ONLY, not part of the whole-game run: the eighth chapter's development start
# (b8_start.sh) moved on to where chapter 8's end leaves the campaign, so that the fragments from
# 86 on (the ninth and last chapters) can be played while the eighth chapter's battles are not
# yet won by the scripted squad. Chapter 8's last goal sets story chapter 9 with chapter state 0
# and resumes in the shelter, every squad ready: the campaign record's 10th value becomes 9, the
# rest stays as b8_start.sh sets it.
# Usage: b9_start.sh HOLDOUT_DRIVE FOLDER
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/b8_start.sh" "$1" "$2"
sed -i '10s/.*/9/' "$2/mps.vrk"
