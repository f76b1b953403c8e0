#!/usr/bin/env python3
"""Writes the drive lines that post a squad by taps in a battle scene, read from the scene's plan
(docs/content.md): one soldier to each goal element, set to work there, one to each wall spot,
set to build, the rest to the posts nearest the start, on its floor first. Each soldier is
picked where he stands (tap-object), the view is dragged a screen at a time until the post is
in it and the post tapped where it is drawn (tap-room), and the worker is tapped again at his post for the work button. A development helper for
writing the scripted runs' fragments; its output is pasted into them.
With --compact the squad holds together near the start instead: a wall spot or a post on the
start's floor only within four cells of the start (nearest first, the rooms' building spots
among them), then the nearest posts of the other floors.
With --rework it prints instead, for each goal element, the lines that send the soldier
standing there back to work (a tap where he stands) from the start's view and return to it.
With --workers N only the N goal elements nearest the start get a worker at first (a worker
does not fire; the others guard), and --send X1 F1 X2 F2 prints the lines that send the
soldier standing at X1 on floor F1 to the post at X2 on floor F2, from the start's view and
back to it.
With cells given (plan row and column from 0), one soldier goes to each of them in turn instead,
and those marked ",work" are set to work there (a wall to build, a goal element to work at).
With --at, the soldiers go to the cells named by room x and floor instead, in soldier order.
Usage: post_squad.py [--compact] [--rework] [--workers N] [--send X1 F1 X2 F2] SCENE.toml
       [ROW,COL[,work] ...] [--at X:FLOOR ...]"""
import sys
import tomllib

args = sys.argv[1:]
compact = '--compact' in args
rework = '--rework' in args
args = [a for a in args if a not in ('--compact', '--rework')]
workers = None
if '--workers' in args:
    k = args.index('--workers')
    workers = int(args[k + 1])
    del args[k:k + 2]
send = None
if '--send' in args:
    k = args.index('--send')
    send = [int(v) for v in args[k + 1:k + 5]]
    del args[k:k + 5]
wanted = None
if '--at' in args:
    k = args.index('--at')
    wanted = [tuple(int(v) for v in a.split(':')) for a in args[k + 1:]]
    args = args[:k]
scene = tomllib.load(open(args[0], 'rb'))
rows = scene['plan'].strip('\n').split('\n')
px, py = scene.get('plan_at', [0, 0])
legend = scene.get('legend', {})
def markers(ch):
    e = legend.get(ch)
    if e: return [m if isinstance(m, str) else m.get('type', '') for m in e.get('markers', [])]
    return {'p': ['ob_kr_onlynot'], 'o': ['ob_kr_onlynot'], 'b': ['ob_kr_Stroika'], 'S': ['ob_kr_Start', 'ob_kr_onlynot'],
            's': ['ob_kr_Start'], 'w': ['ob_kr_Zab_b'], 'W': ['ob_kr_Zab_d'], 'D': ['ob_kr_onlynot'], 'd': ['ob_kr_onlynot'],
            '[': ['ob_kr_krich_L1'], ']': ['ob_kr_krich_R1']}.get(ch, [])
cells = []
start = None
for r, row in enumerate(rows):
    for c, ch in enumerate(row):
        ms = markers(ch)
        x = px + 400 * c + 200
        floor = py + 250 * r + 225
        if 'ob_kr_Start' in ms: start = (x, floor, r)
        kind = None
        if any(m.startswith('ob_miss_') for m in ms): kind = 'goal'
        elif any(m.startswith('ob_kr_Zab') for m in ms): kind = 'wall'
        elif any(m.startswith('ob_kr_krich') for m in ms): kind = 'roof'
        elif 'ob_kr_onlynot' in ms and 'ob_kr_Start' not in ms: kind = 'post'
        elif 'ob_kr_Stroika' in ms: kind = 'spot'
        if kind: cells.append((kind, x, floor, r, ch))
sx0, sf0, sr0 = start
height = scene['size'][1]
ox, oy = max(0, min(scene['size'][0] - 1600, sx0 - 800)), max(0, min(height - 900, sf0 - 550))
step = 1122
width = scene['size'][0]
view = {'off': ox, 'offy': oy}
vstep = 449
def clamp(o):
    return max(0, min(width - 1600, o))
def go_to(x, floor=None):
    """Drags the view until room x stands between 150 and 1450 (and the floor's tap point
    between 60 and 800); returns the drive lines and the screen point."""
    out = []
    for _ in range(6):
        sx = x - view['off']
        if 300 <= sx <= 1300: break
        if sx > 1300:
            out.append('press 1300 300\nmove 1000 300\nmove 600 300\nmove 300 300\nrelease\nwait 30')
            view['off'] = clamp(view['off'] + step)
        else:
            out.append('press 300 300\nmove 600 300\nmove 1000 300\nmove 1300 300\nrelease\nwait 30')
            view['off'] = clamp(view['off'] - step)
    if floor is not None:
        for _ in range(4):
            sy = floor - view['offy'] - 31
            if 60 <= sy <= 800: break
            if sy > 800:
                out.append('press 800 700\nmove 800 600\nmove 800 450\nmove 800 300\nrelease\nwait 30')
                view['offy'] = max(0, min(height - 900, view['offy'] + vstep))
            else:
                out.append('press 800 300\nmove 800 450\nmove 800 600\nmove 800 700\nrelease\nwait 30')
                view['offy'] = max(0, min(height - 900, view['offy'] - vstep))
    return out, round(x - view['off']), round((floor if floor is not None else sf0) - view['offy'] - 31)

goals = [c for c in cells if c[0] == 'goal']
walls = [c for c in cells if c[0] == 'wall']
rest = sorted([c for c in cells if c[0] in ('post', 'roof', 'spot')],
              key=lambda c: (c[0] == 'spot', abs(c[2] - sf0) > 0, abs(c[1] - sx0)))
if compact:
    near = lambda c: c[3] == sr0 and abs(c[1] - sx0) <= 4 * 400
    walls = [c for c in walls if near(c)]
    rest = (sorted([c for c in cells if c[0] in ('post', 'roof', 'spot') and near(c)], key=lambda c: abs(c[1] - sx0)) +
            sorted([c for c in cells if c[0] in ('post', 'roof') and c[3] != sr0],
                   key=lambda c: (abs(c[3] - sr0), abs(c[1] - sx0))))
if workers is not None:
    goals = sorted(goals, key=lambda c: (abs(c[3] - sr0), abs(c[1] - sx0)))[:workers]
chosen = goals + walls
for c in rest:
    if len(chosen) >= 8: break
    chosen.append(c)
chosen = chosen[:8]
if len(args) > 1:
    chosen = []
    for arg in args[1:]:
        r, c, *flag = arg.split(',')
        r, c = int(r), int(c)
        kind = ({'w': 'wall', 'W': 'wall', 't': 'trap', 'T': 'trap'}.get(rows[r][c], 'goal')
                if flag == ['work'] else 'post')
        chosen.append((kind, px + 400 * c + 200, py + 250 * r + 225, r, rows[r][c]))
if wanted:
    chosen = [next(c for c in cells if (c[1], c[2]) == w) for w in wanted]
lines = []
usable = []
home = lambda: go_to(sx0, sf0)
for i, (kind, x, floor, r, ch) in enumerate(chosen):
    back, _, _ = home()
    lines += back
    lines.append(f'# {kind} at {x},{floor}')
    lines.append(f'tap-object {i + 1} ob_Unit_A 0 -60\nwait 5')
    moves, sx, sy = go_to(x, floor)
    if not (60 <= sy <= 800):
        lines += moves
        lines.append(f'# (out of reach of the view: left out)\ntap 1500 835\nwait 20')
        continue
    usable.append((kind, x, floor, i + 1))
    lines += moves
    lines.append(f'tap-room {x} {floor - 31}\nwait 5\ntap 1500 835\nwait 20')
def reach(x, floor, taps):
    """The lines that bring the view to the cell at x on its floor, then the taps given."""
    moves, _, _ = go_to(x, floor)
    return moves + [taps]
work = [u for u in usable if u[0] in ('goal', 'wall', 'trap')]
if work:
    far = max(abs(u[1] - sx0) + 600 * abs(u[2] - sf0) / 250 for u in work)
    lines.append(f'wait {int(far / 1.6) + 400}')
for kind, x, floor, n in work:
    lines.append(f'# set to work: {kind} at {x},{floor}')
    lines += reach(x, floor, f'tap-object {n} ob_Unit_A 0 -60\nwait 15\ntap 1370 835\nwait 10\ntap 1500 835\nwait 20')
back, _, _ = home()
lines += back
# Where a tap chooses a prize card (the top two cards stand over 240-560 and 1040-1360, 185-415)
# and, when no card came, reaches no posted soldier: a figure is hit within an eighth of the
# view's height of the tap, measured 35 px below it, and a soldier's box is 40 wide and 110
# high over his post.
def gap(tx, ty):
    best = 1e9
    for kind, x, floor, r, ch in chosen:
        sx, sy = x - view['off'], floor - view['offy']
        dx = max(sx - 20 - tx, 0, tx - sx - 20)
        dy = max(sy - 110 - (ty + 35), 0, ty + 35 - sy)
        best = min(best, (dx * dx + dy * dy) ** 0.5)
    return best
spots = [(tx, ty) for tx in list(range(260, 550, 10)) + list(range(1060, 1350, 10)) for ty in range(195, 410, 10)]
tx, ty = max(spots, key=lambda p: (round(gap(*p)), -abs(p[1] - 200)))
lines.append(f'# prize tap {tx} {ty}' + ('' if gap(tx, ty) > 900 / 8 else ' (within reach of a soldier)'))
if send:
    x1, f1, x2, f2 = send
    lines = [f'# send the soldier at {x1},{f1} to {x2},{f2}']
    lines += reach(x1, f1, f'tap-room {x1} {f1 - 60}\nwait 5')
    lines += reach(x2, f2, f'tap-room {x2} {f2 - 31}\nwait 5\ntap 1500 835\nwait 20')
    back, _, _ = home()
    lines += back
if rework:
    lines = []
    for kind, x, floor, r, ch in cells:
        if kind != 'goal': continue
        lines.append(f'# rework {x} {floor}')
        lines += reach(x, floor, f'tap-room {x} {floor - 60}\nwait 15\ntap 1370 835\nwait 10\ntap 1500 835\nwait 20')
        back, _, _ = home()
        lines += back
        lines.append('# end rework')
print('\n'.join(lines))
