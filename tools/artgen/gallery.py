"""The gallery's story pictures: one moment of each guest's chapter 8 and epilogue.

Each picture is a 960x960 scene (the café, its kitchen, the window table) with the
guests drawn from their café figures (characters.py) and posed (poses.py), clipped to
a rounded card with the house outline. The story outlines say what each one shows.
Run: python3 tools/artgen/gallery.py [output folder]
"""

import sys
from dataclasses import replace

import cast
import scenery as sc
from backdrops import table_group
from characters import ARA, LOOKS
from figure import HEAD_Y, SHOULDER_Y, SKIN_TAN
from poses import SY, down, flour, on_table, person, tears, without
from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    ESPRESSO,
    LATTE,
    MINT,
    ROSE,
    SKY,
    TOMATO,
    WHITE,
    Svg,
    el,
    ellipse_d,
    lighten,
    mix,
    num,
    pictures_folder,
    rrect_d,
    save_all,
)

SIZE = 960
ARA_LOOK = ARA["default"]


def scene(draw):
    """A picture: the scene drawn by draw(p), clipped to a rounded card with an ink border."""
    p = Svg(SIZE, SIZE)
    card = rrect_d(4, 4, SIZE - 8, SIZE - 8, 40)
    p.begin()
    draw(p)
    sc.frame_edges(p, SIZE)
    p.end(clip_path=p.clip(card))
    p.add(el("path", d=card, fill="none", **p.line(8)))
    return p


def cafe_room(p, hour, window_box=(120, 110, 520, 400), wainscot=600, lamps=(), shelf_at=None, floor_at=None,
              outside=()):
    """The café wall with its window (and the hour in it, and what is outside), shelves and glowing lamps."""
    sc.wall(p, SIZE, wainscot, dark=hour in sc.DARK_HOURS)
    if window_box:
        x, y, w, h = window_box
        sc.window(p, x, y, w, h, hour, rain=hour == "rain", outside_extra=outside)
        sc.curtains(p, x, y, w, h)
    if shelf_at:
        sc.shelf(p, *shelf_at)
    if floor_at:
        sc.floor(p, SIZE, floor_at)
    for lx, ly in lamps:
        sc.pendant(p, lx, ly, glow=0.3 if hour in sc.DARK_HOURS else 0.16)


def frame_of(x, y, scale):
    """Maps figure-frame points to picture points for a figure placed at x, y."""
    return lambda fx, fy: (x + fx * scale, y + fy * scale)


def to_frame(x, y, scale, px, py):
    """The figure-frame point of picture point px, py for a figure placed at x, y."""
    return ((px - x) / scale, (py - y) / scale)


def music_notes(p, points):
    for i, (x, y) in enumerate(points):
        colour = (BUTTER, ROSE, MINT, SKY)[i % 4]
        p.add(el("path", d=f"M{num(x + 12.0)},{num(y - 40.0)} V{num(float(y))}", **p.line(5)))
        p.path(ellipse_d(x, y, 14, 10), colour, width=4, transform=f"rotate(-20 {x} {y})")
        if i % 2:
            p.path(f"M{num(x + 12.0)},{num(y - 40.0)} q18,6 16,24", "none", width=5)


# ---------------------------------------------------------------- Evan


def far_table_with_chairs_up(p, cx, floor_y, scale):
    """A table at the back of the room with its chairs still upside down on it: not open yet."""
    keep = p.outline
    p.outline = keep / scale
    p.begin()
    table_group(p, 0, 0, True, 1)
    p.end(transform=f"translate({num(float(cx))},{num(float(floor_y))}) scale({num(scale)})")
    p.outline = keep


def evan_ch8(p):
    """Six in the morning, the café not open yet (the other chairs still up on the tables, the first light in the
    window): at the window table Evan presses play on the message and holds the phone to his ear, braced; Ara sits
    beside him, quiet and concerned, a hand on his shoulder. His tea before him, the guitar case he brought at his
    side."""
    cafe_room(p, "dawn", window_box=(150, 90, 600, 400), wainscot=620)
    far_table_with_chairs_up(p, 850, 700, 0.62)
    sc.sunbeam(p, [(260, 490), (650, 490), (860, 960), (180, 960)], 0.1)
    evan = without(LOOKS["evan"], "guitar")
    ex, ey, s = 340, 915, 2.2
    sc.chair_back(p, ex, 800, 1.5)
    sc.chair_back(p, 640, 810, 1.45)
    cast.guitar_case(p, 120, 930, 12, 1.25)
    phone_arm = [(-40, SY), (-78, SY - 4), (-64, HEAD_Y + 34)]
    person(p, evan, ex, ey, s, left=phone_arm, right=on_table(1, 40, -96), mood="sad", body="none", late=("left",), tilt=-6,
           drops=False, head_over=lambda q: sc.phone(q, -66, HEAD_Y + 12, angle=-12, w=28, h=48))
    ax, ay, a = 640, 925, 2.1
    hx, hy = to_frame(ax, ay, a, ex + 44 * s, ey + (SHOULDER_Y + 4) * s)
    person(p, ARA_LOOK, ax, ay, a, left=[(-40, SY), (-66, SY - 4), (hx, hy)], right=on_table(1, 34, -98), mood="worried",
           body="none", tilt=8, turn=-10, drops=False)
    sc.round_table(p, 500, 860, 430, 110)
    sc.food(p, "brown sugar tea", 600, 770, 250)
    sc.glow(p, 480, 300, 420, mix(BUTTER, ROSE, 0.3), 0.16)


def evan_ch10(p):
    """A warm evening, a full café: Evan, brown from the harbour sun, plays his grandmother's song in his old corner,
    his case covered in new stickers beside him; guests listen, Ara smiles with a latte at the counter."""
    cafe_room(p, "evening", window_box=(70, 130, 330, 330), wainscot=560, floor_at=790)
    sc.menu_board(p, 660, 80, 240, 250, [BUTTER, ROSE, None])
    ax, ay, a = 760, 700, 1.45
    latte_hands = ([(-40, SY), (-56, SY + 30), (-22, SY + 16)], [(40, SY), (56, SY + 30), (22, SY + 16)])
    person(p, ARA_LOOK, ax, ay, a, left=latte_hands[0], right=latte_hands[1], mood="happy", body="none", tilt=4,
           over=lambda q: sc.mug_held(q, -12, SY + 24, CREAM, drink=mix(LATTE, CARAMEL, 0.4), w=36, h=32))
    sc.counter(p, 520, 1000, 560, 800)
    cast.guitar_case(p, 900, 830, -7, 0.95, travelled=True)
    cast.listeners(p, [("npc3", 640, 850, 1.3)])
    sc.stool(p, 300, 720, 900)
    evan = replace(without(LOOKS["evan"], "guitar"), skin=SKIN_TAN)
    strum = [(-40, SY), (-60, SY + 40), (-24, -92)]
    fret = [(40, SY), (74, SY + 28), (84, SY - 14)]
    person(p, evan, 300, 900, 2.0, left=strum, right=fret, mood="happy", body="sit", tilt=-6,
           under=lambda q: cast.guitar_front(q, -20, -96, 62))
    music_notes(p, [(150, 420), (480, 330), (450, 450), (560, 250)])
    for lx in (230, 500):
        sc.pendant(p, lx, 30, glow=0.28)
    cast.listeners(p, [("npc4", 170, 1010, 1.5), ("npc2", 480, 1030, 1.55), ("npc", 800, 1020, 1.5)])
    sc.glow(p, 480, 520, 520, BUTTER, 0.18)


# ---------------------------------------------------------------- Momo


def momo_ch8(p):
    """Momo holds up the scholarship letter and her mother on a video call, laughing through tears; Ara hugs her,
    crying too ("I'm crying. Why am I crying?")."""
    cafe_room(p, "afternoon", window_box=(90, 100, 780, 380), wainscot=600, floor_at=860)
    sc.tall_plant(p, 880, 870, 0.9)
    ax, ay, a = 320, 940, 2.05
    mx, my, m = 560, 960, 2.15
    hug = to_frame(ax, ay, a, mx - 28 * m, my + (SHOULDER_Y + 4) * m)
    person(p, ARA_LOOK, ax, ay, a, left=down(-1), right=[(40, SY), (80, SY - 6), hug], mood="moved", tilt=14, turn=8)
    letter_arm = [(-40, SY), (-80, SY - 50), (-84, HEAD_Y - 60)]
    phone_arm = [(40, SY), (90, SY - 20), (96, HEAD_Y + 10)]

    def held(q):
        sc.letter(q, -96, HEAD_Y - 110, 84, 108, angle=-8)
        sc.phone(q, 102, HEAD_Y - 22, angle=8, w=46, h=76, screen=cast.mum_on_call)

    person(p, LOOKS["momo"], mx, my, m, left=letter_arm, right=phone_arm, mood="happy", tilt=-4, late=("left", "right"),
           head_over=lambda q: (held(q), tears(q, LOOKS["momo"])))
    cast.hand_at(p, ARA_LOOK, *frame_of(ax, ay, a)(*hug), a)
    sc.round_table(p, 800, 860, 170, 50, leg_to=980)
    sc.mug(p, 800, 850, mix(ROSE, TOMATO, 0.3), drink=mix(COFFEE, ESPRESSO, 0.2))
    for x, y in ((120, 170), (800, 150), (880, 420)):
        sc.sparkle(p, x, y, 20)


def momo_ch10(p):
    """Late morning, bright and already hot: Dr. Momo in her new coat toasts Ara with hot chocolate across the counter,
    a donut indomie between them."""
    cafe_room(p, "morning", window_box=(470, 44, 420, 196), wainscot=560, shelf_at=(430, 290, 480))
    sc.sunbeam(p, [(500, 210), (880, 210), (960, 700), (560, 700)], 0.12)
    sc.menu_board(p, 80, 110, 250, 290, [BUTTER, ROSE, None, None])
    sc.floor(p, SIZE, 860)
    ax, ay, a = 720, 800, 2.05
    toast_a = [(-40, SY), (-76, SY - 10), (-100, HEAD_Y + 40)]
    person(p, ARA_LOOK, ax, ay, a, left=toast_a, right=on_table(1, 40, -70), mood="happy", tilt=-6, body="none",
           late=("left",), head_over=lambda q: sc.mug_held(q, -100, HEAD_Y + 40, TOMATO, side=-1))
    sc.counter(p, 380, 1000, 620, 900)
    sc.plate(p, 560, 640, 120, 30)
    sc.food(p, "donat indomie", 560, 600, 200)
    momo = cast.doctor(LOOKS["momo"])
    mx, my, m = 250, 960, 2.3
    toast_m = [(40, SY), (86, SY - 20), (96, HEAD_Y + 20)]
    person(p, momo, mx, my, m, left=down(-1), right=toast_m, mood="happy", tilt=6, late=("right",),
           over=lambda q: cast.name_badge(q), head_over=lambda q: sc.mug_held(q, 96, HEAD_Y + 20, CREAM, drink=mix(COFFEE, ESPRESSO, 0.2)))
    for x, y in ((470, 150), (420, 330), (600, 300)):
        sc.sparkle(p, x, y, 18)


# ---------------------------------------------------------------- Yuko


def kitchen(p, hour):
    """Marubel's kitchen: cream tiles, a window onto the morning, an oven with a warm glow."""
    p.add(el("rect", x=0, y=0, width=SIZE, height=SIZE, fill=mix(CREAM, LATTE, 0.2)))
    for row in range(0, 660, 60):
        for col in range(0, SIZE, 60):
            p.add(el("path", d=rrect_d(col + 4 + (30 if (row // 60) % 2 else 0), row + 4, 52, 52, 10),
                     fill=lighten(mix(MINT, CREAM, 0.75), 0.2)))
    sc.window(p, 60, 90, 380, 330, hour)
    sc.curtains(p, 60, 90, 380, 330)
    cast.oven(p, 700, 330, 240, 330)
    sc.shelf(p, 470, 200, 200, seed=7)
    for x in (505, 555, 605):
        cast.hanging_utensil(p, x, 230)


def yuko_ch8(p):
    """Dawn in the kitchen: Yuko, flour on her cheek and no makeup, holds up the tray of golden croissants she made
    alone, moved to tears ("They're perfect"); Ara watches by the oven, delighted."""
    kitchen(p, "dawn")
    sc.sunbeam(p, [(90, 420), (430, 420), (720, 960), (60, 960)], 0.16)
    person(p, ARA_LOOK, 760, 900, 1.75, left=[(-40, SY), (-60, SY + 24), (-30, SY + 22)],
           right=[(40, SY), (60, SY + 24), (30, SY + 22)], mood="happy", body="stand", tilt=-8, turn=-8)
    yuko = cast.apron_on(without(LOOKS["yuko"], "sunglasses", "handbag"), stain=True)
    hands = ([(-40, SY), (-66, SY + 36), (-66, SY + 30)], [(40, SY), (66, SY + 36), (66, SY + 30)])
    person(p, yuko, 390, 980, 2.3, left=hands[0], right=hands[1], mood="moved", tilt=-5, late=("left", "right"),
           head_over=lambda q: (flour(q, 34, HEAD_Y + 30), cast.croissant_tray(q, 0, SY + 30)))
    counter_top = 850
    sc.counter(p, -20, 980, counter_top, 1000)
    cast.rolling_pin(p, 700, counter_top + 8)
    cast.flour_dust(p, [(480, counter_top + 16), (560, counter_top + 22), (880, counter_top + 14)])
    for x, y in ((250, 330), (560, 360), (440, 110)):
        sc.sparkle(p, x, y, 18)


def yuko_ch10(p):
    """Months later, a bright busy morning: Yuko and Ara in aprons behind the counter, croissants and infused water,
    her name on the menu; a guest's phone held up in front, taking the photo Yuko asked for: of the croissant."""
    cafe_room(p, "morning", window_box=None, wainscot=600, lamps=((140, 0), (820, 0)))
    sc.menu_board(p, 290, 40, 380, 260, ["Yuko's Croissant", ROSE, None], title="MENU")
    sc.shelf(p, 20, 250, 240, seed=4)
    sc.shelf(p, 700, 250, 240, seed=3)
    yuko = cast.apron_on(LOOKS["yuko"])
    person(p, yuko, 300, 850, 2.15, left=down(-1), right=[(40, SY), (70, SY + 20), (60, SY - 40)], mood="happy", body="none",
           tilt=6, turn=6, late=("right",), head_over=lambda q: cast.peace(q, 60, SY - 40))
    person(p, ARA_LOOK, 660, 855, 2.15, left=[(-40, SY), (-60, SY + 30), (-40, -96)], right=down(1),
           mood="happy", body="none", tilt=-6, turn=-6)
    sc.counter(p, -20, 980, 720, 1000)
    cast.basket(p, 410, 750)
    sc.food(p, "infused water", 610, 650, 220)
    cast.phone_held_up(p, 150, 800, screen=lambda q, *box: cast.croissant_on_screen(q, *box))
    for x, y in ((470, 350), (160, 360), (820, 340)):
        sc.sparkle(p, x, y, 18)


# ---------------------------------------------------------------- Udin


def udin_ch8(p):
    """Sunrise, before opening, at the window table: Udin at his laptop (the festival's call for entries taped to its
    lid), the glass covered in sticky notes of his game plan, kue cubit beside him."""
    cafe_room(p, "sunrise", window_box=(90, 70, 780, 470), wainscot=640)
    cast.sticky_notes(p, 110, 90, 740, 430)
    sc.sunbeam(p, [(160, 540), (800, 540), (960, 960), (60, 960)], 0.14)
    sc.chair_back(p, 470, 820, 1.6)
    typing = ([(-40, SY), (-62, SY + 40), (-34, -92)], [(40, SY), (62, SY + 40), (30, -96)])
    person(p, LOOKS["udin"], 470, 930, 2.2, left=typing[0], right=typing[1], mood="happy", body="none", tilt=-4)
    sc.round_table(p, 480, 870, 440, 110)
    sc.laptop(p, 470, 860, 300, 180, facing=False)
    cast.pixel_sticker(p, 420, 760)
    cast.flyer(p, 548, 728, 8)
    sc.food(p, "kue cubit", 790, 830, 220)
    sc.mug(p, 180, 880, MINT, steaming=True)


def udin_ch10(p):
    """Udin and Ara grin at his laptop on the counter: the screen shows the game's last room, a pixel Marubel in the
    rain with its sign over the door and a small cook with a very big ponytail behind its counter."""
    cafe_room(p, "afternoon", window_box=None, wainscot=600, lamps=((200, 0), (760, 0)), shelf_at=(80, 300, 800, 12))
    sc.menu_board(p, 620, 60, 220, 180, [BUTTER, None], title="MENU")
    person(p, LOOKS["udin"], 230, 940, 2.2, left=down(-1), right=[(40, SY), (70, SY + 30), (76, -92)], mood="happy", body="none",
           tilt=10, turn=10)
    person(p, ARA_LOOK, 730, 930, 2.1, left=[(-40, SY), (-80, SY + 10), (-104, SY - 6)], right=[(40, SY), (64, SY + 36), (56, -92)],
           mood="happy", body="none", tilt=-10, turn=-10)
    sc.counter(p, -20, 980, 760, 1000)
    sc.laptop(p, 480, 790, 380, 250, screen=cast.pixel_cafe)
    sc.food(p, "samosa", 820, 730, 150)
    for x, y in ((480, 470), (300, 300), (650, 300)):
        sc.sparkle(p, x, y, 20)


# ---------------------------------------------------------------- Dona


def dona_ch8(p):
    """An afternoon after school: Dona on a stool behind the counter in Ara's cardigan, the hojicha latte warm in both
    hands; Ara beside her on the phone to Dona's mother, calm and concerned. Through the window, across the street,
    the man by his motorbike."""
    cafe_room(p, "afternoon", window_box=(70, 60, 450, 300), wainscot=600, lamps=((640, 0),),
              outside=cast.watcher_across_the_street(385, 328))
    sc.shelf(p, 560, 300, 360, seed=21)
    dona = cast.in_cardigan(LOOKS["dona"])
    mug_hands = ([(-40, SY), (-56, SY + 34), (-18, SY + 40)], [(40, SY), (56, SY + 34), (18, SY + 40)])
    person(p, dona, 360, 960, 2.2, left=mug_hands[0], right=mug_hands[1], mood="sad", body="none", tilt=-4,
           over=lambda q: sc.mug_held(q, -6, SY + 50, mix(BUTTER, CARAMEL, 0.2), drink=mix(COFFEE, ESPRESSO, 0.2), w=40, h=36))
    call = [(-40, SY), (-74, SY - 4), (-62, HEAD_Y + 34)]
    person(p, ARA_LOOK, 680, 950, 2.1, left=call, right=[(40, SY), (62, SY + 30), (36, SY + 44)], mood="worried",
           body="none", tilt=6, turn=-6, late=("left",), drops=False,
           head_over=lambda q: sc.phone(q, -66, HEAD_Y + 12, angle=-12, w=28, h=48))
    sc.counter(p, -20, 980, 800, 1000)
    sc.steam(p, 360, 700, 2)
    sc.glow(p, 640, 140, 380, BUTTER, 0.12)


def dona_ch10(p):
    """A bright afternoon: Dona at the counter, her own chocolate cake in its round box, holds up her ribboned drawing
    of Marubel on a rainy afternoon (the duck-handled umbrella by the door); Ara is moved ("Oh, look at the duck")."""
    cafe_room(p, "afternoon", window_box=(560, 90, 340, 300), wainscot=600, lamps=((380, 0),))
    person(p, ARA_LOOK, 700, 870, 2.05, left=[(-40, SY), (-56, SY + 20), (-30, HEAD_Y + 44)], right=[(40, SY), (56, SY + 20), (30, HEAD_Y + 44)],
           mood="moved", body="none", tilt=-6, turn=-8)
    sc.counter(p, 420, 1000, 700, 1000)
    cast.cake_box(p, 790, 720)
    lift = ([(-40, SY), (-84, SY - 20), (-70, HEAD_Y - 40)], [(40, SY), (84, SY - 20), (70, HEAD_Y - 40)])
    person(p, LOOKS["dona"], 270, 970, 2.2, left=lift[0], right=lift[1], mood="happy", tilt=4, turn=6, late=("left", "right"),
           head_over=lambda q: cast.drawing_of_marubel(q, 0, HEAD_Y - 100, 200, 150))
    for x, y in ((80, 200), (470, 140), (520, 420)):
        sc.sparkle(p, x, y, 18)


# ---------------------------------------------------------------- Stefan


def stefan_ch8(p):
    """Stefan kneels by a café table to show Sunny how to hold his camera; Nadia laughs beside them, her eyes wet,
    the cheese cake and her sunflowers on the table."""
    cafe_room(p, "morning", window_box=(90, 90, 780, 360), wainscot=600, floor_at=840)
    sc.chair_back(p, 700, 780, 1.4)
    person(p, cast.NADIA, 700, 890, 2.0, left=[(-40, SY), (-66, SY + 30), (-40, -96)], right=[(40, SY), (58, SY + 10), (26, HEAD_Y + 50)],
           mood="moved", body="none", tilt=-8, turn=-8)
    sc.round_table(p, 730, 760, 230, 66, leg_to=960)
    sc.food(p, "cheese cake", 760, 700, 190)
    cast.sunflowers(p, 880, 742)
    stefan = without(LOOKS["stefan"], "camera")
    guide = ([(-40, SY), (-30, SY + 40), (40, SY + 8)], [(40, SY), (80, SY + 30), (112, SY - 6)])
    person(p, stefan, 250, 925, 2.05, left=guide[0], right=guide[1], mood="happy", body="kneel", tilt=10, turn=10)
    sunny_hands = ([(-40, SY), (-48, SY + 24), (-30, HEAD_Y + 62)], [(40, SY), (48, SY + 24), (30, HEAD_Y + 62)])
    person(p, cast.SUNNY, 470, 960, 1.55, left=sunny_hands[0], right=sunny_hands[1], mood="neutral", tilt=-4, late=("left", "right"),
           head_over=lambda q: (cast.camera_held(q, 0, HEAD_Y + 54), cast.hair_bow(q)))
    for x, y in ((520, 300), (600, 380)):
        sc.sparkle(p, x, y, 16)


def stefan_ch10(p):
    """The self-timer photo, a Sunday afternoon in the low gold light of the west window: Nadia laughing, Sunny
    open-mouthed with the golden cheese cake, Ara mid-giggle with a hand at her hair and flour on her apron, and
    Stefan (his camera on the tripod taking it) looking at all of them."""
    inner = (44, 44, 872, 800)

    def photo(q):
        cafe_room(q, "golden", window_box=(60, 50, 330, 250), wainscot=560, lamps=((560, 0), (820, 0)),
                  shelf_at=(450, 250, 420, 31))
        sc.sunbeam(q, [(120, 300), (380, 300), (700, 960), (60, 960)], 0.12)
        sc.counter(q, -20, 980, 640, 1000)
        hug = [(40, SY), (70, SY + 10), (96, SY + 6)]
        person(q, without(LOOKS["stefan"], "camera"), 250, 930, 2.0, left=down(-1), right=hug, mood="neutral", tilt=8,
               turn=10)
        person(q, cast.NADIA, 470, 920, 1.95, left=[(-40, SY), (-70, SY + 10), (-96, SY + 6)], right=down(1), mood="happy", tilt=-4)
        person(q, ARA_LOOK, 700, 930, 1.95, left=down(-1), right=[(40, SY), (70, SY - 30), (76, HEAD_Y - 30)], mood="happy", tilt=-8,
               late=("right",), over=lambda r: (flour(r, -16, SHOULDER_Y + 70), flour(r, 10, SHOULDER_Y + 96)))
        cake = ([(-40, SY), (-50, SY + 30), (-40, SY + 40)], [(40, SY), (50, SY + 30), (40, SY + 40)])
        person(q, cast.SUNNY, 460, 960, 1.45, left=cake[0], right=cake[1], mood="happy",
               head_over=lambda r: cast.hair_bow(r), over=lambda r: cast.cake_plate(r, 0, SY + 30))
        for x, y in ((120, 140), (840, 160), (480, 110)):
            sc.sparkle(q, x, y, 22)

    p.add(el("rect", x=0, y=0, width=SIZE, height=SIZE, fill=mix(CREAM, WHITE, 0.5)))
    x, y, w, h = inner
    box = rrect_d(x, y, w, h, 12)
    p.begin()
    p.begin()
    photo(p)
    p.end(clip_path=p.clip(rrect_d(0, 0, SIZE, SIZE, 12)))
    p.end(transform=f"translate({x},{y}) scale({num(w / SIZE)},{num(h / SIZE)})")
    p.add(el("path", d=box, fill="none", **p.line(4)))
    cast.photo_corners(p, x, y, w, h)
    cast.timer_badge(p, 860, 900)


# ---------------------------------------------------------------- Tania


def tania_ch8(p):
    """At the window table Tania, both hands at her mouth, looks at the ring box half hidden by a napkin beside her
    matcha latte; Dimas kneels; Ara watches from the counter."""
    cafe_room(p, "afternoon", window_box=(80, 90, 560, 380), wainscot=600, floor_at=860)
    sc.counter(p, 720, 1000, 520, 860)
    person(p, ARA_LOOK, 830, 520 + 74 * 1.1, 1.1, left=[(-40, SY), (-56, SY + 20), (-30, HEAD_Y + 50)],
           right=[(40, SY), (56, SY + 20), (30, HEAD_Y + 50)], mood="happy", body="none", turn=-10)
    sc.counter(p, 720, 1000, 520 + 60, 860)
    sc.chair_back(p, 330, 790, 1.5)
    mouth = ([(-40, SY), (-62, SY + 20), (-14, HEAD_Y + 44)], [(40, SY), (62, SY + 20), (14, HEAD_Y + 44)])
    tania = without(LOOKS["tania"], "tote")
    person(p, tania, 330, 910, 2.1, left=mouth[0], right=mouth[1], mood="happy", body="none", tilt=-4, late=("left", "right"),
           head_over=lambda q: tears(q, tania))
    sc.round_table(p, 380, 850, 330, 90)
    sc.food(p, "matcha latte", 250, 770, 190)
    cast.ring_box(p, 420, 830)
    cast.napkin(p, 444, 840)
    kneel = ([(-40, SY), (-70, SY + 30), (-60, SY + 60)], [(40, SY), (62, SY + 40), (60, -60)])
    person(p, cast.DIMAS, 700, 930, 1.9, left=kneel[0], right=kneel[1], mood="worried", body="kneel", tilt=-8, turn=-12, blush=True)
    for x, y in ((460, 720), (520, 660)):
        sc.sparkle(p, x, y, 18)


def tania_ch10(p):
    """Late-afternoon light: Tania and Rio at the window table with chamomile tea, matcha latte and his report; the mended umbrella by the door."""
    cafe_room(p, "golden", window_box=(60, 80, 640, 400), wainscot=600, floor_at=880)
    cast.door_edge(p, 770, 60, 200, 820)
    cast.umbrella_stand(p, 840, 900)
    sc.chair_back(p, 230, 800, 1.4)
    sc.chair_back(p, 560, 800, 1.4)
    tania = cast.ring_chain(without(LOOKS["tania"], "tote"))
    person(p, tania, 230, 910, 2.0, left=on_table(-1, 30, -92), right=[(40, SY), (66, SY + 40), (70, -88)], mood="happy", body="none",
           tilt=6, turn=6)
    person(p, cast.RIO, 560, 910, 2.0, left=[(-40, SY), (-66, SY + 40), (-60, -86)], right=on_table(1, 30, -92), mood="happy",
           body="none", tilt=-4, turn=-6)
    sc.round_table(p, 400, 870, 390, 100)
    cast.report(p, 400, 850)
    sc.food(p, "chamomile tea", 150, 800, 190)
    sc.food(p, "matcha latte", 660, 790, 180)
    sc.sunbeam(p, [(100, 480), (700, 480), (900, 960), (40, 960)], 0.12)


# ---------------------------------------------------------------- Alan


def alan_ch8(p):
    """At the counter Alan, red to the ears, holds up the little drawing from the envelope (himself making a face at
    his black tea, a line of writing under it); Ara leans on the counter, grinning."""
    cafe_room(p, "afternoon", window_box=None, wainscot=560, lamps=((300, 0), (780, 0)), shelf_at=(40, 300, 880, 41))
    sc.menu_board(p, 640, 40, 240, 200, [BUTTER, MINT, None], title="MENU")
    lean = ([(-40, SY), (-70, SY + 40), (-40, SY + 60)], [(40, SY), (70, SY + 40), (40, SY + 60)])
    person(p, ARA_LOOK, 690, 900, 2.0, left=lean[0], right=lean[1], mood="happy", body="none", tilt=-12, turn=-12)
    sc.counter(p, 400, 1000, 720, 1000)
    cast.tea_glass(p, 560, 740)
    show = ([(-40, SY), (-66, SY + 30), (-44, SY + 40)], [(40, SY), (80, SY - 20), (92, HEAD_Y + 40)])
    person(p, LOOKS["alan"], 260, 980, 2.3, left=show[0], right=show[1], mood="worried", tilt=4, blush=True, late=("left", "right"),
           head_over=lambda q: (cast.envelope(q, -50, SY + 30), cast.sketch_of(q, 92, HEAD_Y - 6, 92, 104)))
    cast.blush_lines(p, 260, 980 - 212 * 2.3, 2.3)


def alan_ch10(p):
    """Four in the afternoon at the window table: Alan with Ara's stock sheet, Sekar (paint on her fingers) with her
    half-drawn café, two peach teas; by the counter hangs "The Admirer", her drawing of him making a face at his tea."""
    cafe_room(p, "afternoon", window_box=(60, 80, 560, 400), wainscot=600)
    cast.framed_portrait(p, 690, 90, 230, 260)
    sc.counter(p, 680, 1000, 560, 900)
    sc.plant(p, 900, 560, 0.8)
    sc.chair_back(p, 240, 800, 1.4)
    sc.chair_back(p, 600, 800, 1.4)
    person(p, LOOKS["alan"], 240, 910, 2.0, left=on_table(-1, 20, -90), right=on_table(1, 40, -90), mood="happy", body="none",
           tilt=6, turn=6)
    person(p, cast.SEKAR, 600, 910, 2.0, left=[(-40, SY), (-66, SY + 40), (-50, -86)], right=on_table(1, 30, -92), mood="happy",
           body="none", tilt=-8, turn=-8, over=lambda q: cast.paint_on_fingers(q, [(-50, -86), (30, -92)]))
    sc.round_table(p, 420, 870, 420, 100)
    sc.laptop(p, 200, 880, 220, 140, screen=cast.spreadsheet)
    cast.sketchbook(p, 620, 860)
    sc.food(p, "peach tea", 400, 770, 170)
    sc.food(p, "peach tea", 800, 790, 170)


PICTURES = {
    "evan_ch8": evan_ch8,
    "evan_ch10": evan_ch10,
    "momo_ch8": momo_ch8,
    "momo_ch10": momo_ch10,
    "yuko_ch8": yuko_ch8,
    "yuko_ch10": yuko_ch10,
    "udin_ch8": udin_ch8,
    "udin_ch10": udin_ch10,
    "dona_ch8": dona_ch8,
    "dona_ch10": dona_ch10,
    "stefan_ch8": stefan_ch8,
    "stefan_ch10": stefan_ch10,
    "tania_ch8": tania_ch8,
    "tania_ch10": tania_ch10,
    "alan_ch8": alan_ch8,
    "alan_ch10": alan_ch10,
}


def pictures():
    return {name: scene(draw) for name, draw in PICTURES.items()}


def write_all(folder):
    return save_all(pictures(), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} gallery pictures")
