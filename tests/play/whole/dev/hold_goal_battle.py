#!/usr/bin/env python3
"""Writes the drive lines that hold a goal battle to its end once the squad is posted, found by
playing it in one drive process: every STEP frames a look at the squad; a soldier standing in
the worker's view (the view post_squad.py --rework drags to) whose health is below HEAL takes a
large first aid kit from his backpack, and the goal's worker (soldier 1), once a blow has stopped
him or he has been seen to, is sent back to work. The lines written are those of the run that
was seen, up to the result dialogue. A development helper for writing the scripted runs'
fragments; its output is pasted into them (the ramming ending's ship's core was written so).
Usage: hold_goal_battle.py DRIVE START_FOLDER SEED LINES GOAL_SCENE STEP HEAL X0 X1 YMAX
  START_FOLDER  the save folder the lines begin from (it is copied, never changed)
  LINES         a file with the lines up to the posted squad (from the relaunch on)
  X0 X1 YMAX    the room x range and the lowest floor of the soldiers seen from the view"""
import re
import shutil
import subprocess
import sys
import tempfile
import os

here = os.path.dirname(os.path.abspath(__file__))
drive, start, seed, lines_file, goal_scene = sys.argv[1:6]
step, heal = int(sys.argv[6]), float(sys.argv[7])
x0, x1, ymax = (float(v) for v in sys.argv[8:11])
rework = subprocess.run([sys.executable, os.path.join(here, 'post_squad.py'), '--rework', goal_scene],
                        capture_output=True, text=True, check=True).stdout
block = re.search(r'# rework \d+ \d+\n(.*?)\n# end rework', rework, re.S).group(1).split('\n')
k = next(i for i, l in enumerate(block) if l.startswith('tap-room'))
to_view = block[:k]
back = block[next(i for i in range(k, len(block)) if block[i] == 'tap 1500 835') + 2:]
work = tempfile.mkdtemp()
folder = os.path.join(work, 'save')
shutil.copytree(start, folder)
game = subprocess.Popen([drive, '--seed', seed, '--save-dir', folder, '-'], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, text=True, bufsize=1)


def look(lines):
    """Plays the lines, then reports the squad, the goal's progress and the drawn texts."""
    game.stdin.write('\n'.join(lines + ['list ob_Unit_A sold_N HP rabota', 'list ob_osn_miss_el prc_str',
                                        'texts', 'status']) + '\n')
    game.stdin.flush()
    out = []
    while True:
        line = game.stdout.readline()
        if not line:
            sys.exit('the drive stopped')
        if line.startswith('frame='):
            return line.split()[0], out
        out.append(line.rstrip('\n'))


pending = open(lines_file).read().rstrip('\n').split('\n') + [f'wait {step}']
played = list(pending)
heals = 0
for n in range(1000):
    frame, out = look(pending)
    squad = [l.split() for l in out if l.startswith('ob_Unit_A ')]
    goal = [l.split() for l in out if 'prc_str=' in l and not l.startswith('ob_Unit_A ')]
    text = '\n'.join(out)
    sys.stderr.write(f'{frame} soldiers {len(squad)} {goal[0][5] if goal else "no goal"} heals {heals}\n')
    if 'The task is accomplished' in text:
        break
    if not goal:
        # the last element done: the result dialogue opens, and its words are drawn a frame later
        pending = [f'wait {step}']
        played += pending
        continue
    if not squad:
        sys.exit(f'{frame}: the battle was lost')
    lines = []
    for s in squad:
        x, y, hp = float(s[1]), float(s[2]), float(s[6][3:])
        if not (x0 <= x <= x1 and y <= ymax):
            continue
        tap = f'tap-room {round(x)} {round(y) - 60}'
        if hp < heal:
            heals += 1
            lines += [tap, 'wait 10', 'tap 1080 835', 'wait 30', 'tap 1500 710', 'wait 20', 'tap 1500 835',
                      'wait 20', 'tap 1500 835', 'wait 20']
        if s[5] == 'sold_N=1' and (s[7] == 'rabota=0' or hp < heal):
            lines += [tap, 'wait 15', 'tap 1370 835', 'wait 10', 'tap 1500 835', 'wait 20']
    pending = (to_view + lines + back if lines else []) + [f'wait {step}']
    played += pending
else:
    sys.exit('no result after 1000 looks')
game.stdin.close()
game.wait()
shutil.rmtree(work)
print('\n'.join(played[:-1]))
sys.stderr.write(f'won at {frame}, {heals} heals\n')
