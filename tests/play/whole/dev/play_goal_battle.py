#!/usr/bin/env python3
"""Writes the drive lines of one goal battle from the chapter map, found by playing it: the
first ready squad's token, the goal's marker, its briefing's answer, the squad posted by
post_squad.py, then every 600 frames a look at the goal's workers; one that stopped (a blow
stops a worker) is sent back to work by taps (post_squad.py --rework). Each look is one more
run of the drive from the start folder, so the lines written are those of a run that was seen,
up to the result dialogue. A development script for writing the scripted runs' fragments; its
output is pasted into them.
With --workers N only N elements get a worker at first (post_squad.py --workers), and a worker
whose element is done is sent on to one that nobody works at.
Usage: play_goal_battle.py [--workers N] DRIVE START_FOLDER PREFIX CHAPTER GOAL [ANSWER]
  START_FOLDER  the save folder the fragment begins from (it is copied, never changed)
  PREFIX        a file with the fragment's lines before this battle (may be empty)
  ANSWER        the briefing's answer that starts the task (default "Start the task...")"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import tomllib

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.normpath(os.path.join(here, '..', '..', '..', '..'))
args = sys.argv[1:]
worker_cap = []
if args[0] == '--workers':
    worker_cap = ['--workers', args[1]]
    args = args[2:]
drive, start, prefix_file, chapter, goal = args[:5]
answer = args[5] if len(args) > 5 else 'Start the task...'
chapter_scene = tomllib.load(open(f'{root}/assets/scenes/chapter/rm_osn_syget_{int(chapter):02d}A.toml', 'rb'))
marker = next(p['at'] for p in chapter_scene['place'] if p['type'] == f'ob_mis_cel{goal}')
goal_scene = f'{root}/assets/scenes/goals/rm_M{chapter}_map{goal}.toml'
post = os.path.join(here, 'post_squad.py')
posting = subprocess.run([sys.executable, post] + worker_cap + [goal_scene], capture_output=True, text=True,
                         check=True).stdout
posting = '\n'.join(l for l in posting.split('\n') if not l.startswith('# prize'))
blocks = []
text = subprocess.run([sys.executable, post, '--rework', goal_scene], capture_output=True, text=True,
                      check=True).stdout
for m in re.finditer(r'# rework (\d+) (\d+)\n(.*?)\n# end rework', text, re.S):
    blocks.append((int(m.group(1)), int(m.group(2)), m.group(3)))

prefix = open(prefix_file).read().rstrip('\n').split('\n') if os.path.getsize(prefix_file) else []
lines = [f'tap-room 200 825', 'wait 30', f'tap-room {marker[0]} {marker[1]}', f'until-text 300 {answer}',
         'wait 40', f'tap-text {answer}', f'until-scene 600 rm_M{chapter}_map{goal}', 'wait 100', posting]
done = 'The task is accomplished'
sent = {}
for look in range(300):
    probe = lines + ['wait 600', 'status', 'texts', 'list ob_Unit_A rabota', 'list ob_osn_miss_el']
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, 'save')
        shutil.copytree(start, folder)
        run = subprocess.run([drive, '--save-dir', folder, '-'], input='\n'.join(prefix + probe) + '\n',
                             capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f'look {look}: the drive stopped: {run.stderr.strip()}')
    out = run.stdout.split('\n')
    # only what the look itself printed, after its status line
    out = out[max(i for i, l in enumerate(out) if l.startswith('frame=')) + 1:]
    if any(done in l for l in out):
        lines += [f'until-text 2000 {done}', 'wait 40', 'status', 'texts', 'list ob_Unit_A', 'tap-text Go on',
                  f'until-scene 900 rm_osn_syget_{int(chapter):02d}A', 'wait 100']
        print('\n'.join(lines))
        sys.stderr.write(f'won after {look} looks\n')
        sys.exit(0)
    if any("We couldn't do it" in l for l in out):
        sys.exit(f'look {look}: the battle was lost')
    squad = [l.split() for l in out if l.startswith('ob_Unit_A ')]
    left = [(float(l.split()[1]), float(l.split()[2])) for l in out if l.startswith('skr_')]
    at = lambda f, x, floor: abs(float(f[1]) - x) < 40 and abs(float(f[2]) - floor) < 10
    lines.append('wait 600')
    idle = [f for f in squad if f[5] == 'rabota=0' and any(at(f, x, fl) for x, fl, _ in blocks) and
            not any(at(f, x, fl) for x, fl in left)]
    for x, floor, block in blocks:
        if not any(abs(x - lx) < 40 and abs(floor - ly) < 10 for lx, ly in left):
            continue
        here_now = [f for f in squad if at(f, x, floor)]
        if here_now:
            if here_now[0][5] == 'rabota=0':
                lines.append(f'# back to work at {x},{floor}')
                lines.append(block)
        elif worker_cap and idle and sent.get((x, floor), -9) < look - 3:
            f = idle.pop(0)
            lines.append(subprocess.run([sys.executable, post, '--send', str(round(float(f[1]))),
                                         str(round(float(f[2]))), str(x), str(floor), goal_scene],
                                        capture_output=True, text=True, check=True).stdout.rstrip('\n'))
            sent[(x, floor)] = look
sys.exit('no result after 300 looks')
