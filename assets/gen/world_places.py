"""Where every content clip lies: the boards of the scenes, their views and what each view holds.

BOARDS: board class -> scene, number of views (both from assets/tables/boards.json), the clips on the board
itself, and the views by number.
A view is (class, kind, reachable, contents); a content is (class, holder, look, name): holder None = the
view (or the board) itself, else the name or class of the clip that holds it; look "open" = on the
view's open close-up, "closed" = on its closed look in the scene, "inner" = the inner close-up of its holder.
SCENE_CLIPS: clips lying directly on a scene, same form.
"""
import game_tables as tables

BOARDS = {
    'Symbol2_79': {
        "children": [
        ],
        "views": {
            1: ('GenericView', 'generic (empty)', False, [
            ]),
            2: ('Symbol3_95', 'close-up view with its use spot on the closed look', True, [
                ('Symbol59_100', None, 'open', None),  # pickup
            ]),
            3: ('Symbol10_197', 'close-up view (frame 1 tests HitArr 5)', True, [
                ('Symbol60_201', None, 'open', None),  # use 5, releases 6
                ('Symbol579copy9_207', None, 'open', None),  # hint, frame 10
            ]),
            4: ('Symbol7_119', 'close-up view (frame 1 tests HitArr 48)', True, [
                ('Symbol62_122', None, 'open', None),  # use 48 (no release)
                ('Symbol82_850', None, 'open', None),  # socket 10, 17, 18, 19 -> item 20
                ('Symbol530_341', None, 'open', None),  # pickup
                ('Symbol579_126', None, 'open', None),  # hint, frame 2
                ('Symbol579copy19_858', None, 'open', None),  # hint, frame 18
            ]),
            5: ('GenericView', 'generic (empty)', False, [
            ]),
            6: ('GenericView', 'plain view', True, [
                ('Symbol73_318', None, 'open', None),  # use 51, two openings, item 45
            ]),
            7: ('GenericView', 'generic (empty)', False, [
            ]),
            8: ('GenericView', 'generic (empty)', False, [
            ]),
            9: ('GenericView', 'plain view', True, [
                ('Symbol63_358', None, 'open', None),  # opening, then use 24
                ('Symbol579copy12_362', None, 'open', None),  # hint, frame 12
            ]),
            10: ('Symbol8_158', 'close-up view (PuzzleArr 8)', True, [
                ('Symbol65_161', None, 'open', None),  # seven buttons (socket 46)
                ('Symbol10copy_174', 'Symbol65_161', 'inner', None),  # seven instances d1..d7
                ('Symbol579copy8_169', None, 'open', None),  # hint, frame 9
            ]),
            11: ('Symbol47_273', 'close-up view (picture of item 4)', True, [
                ('Symbol58_277', None, 'open', None),  # use 41, releases 4
                ('Symbol579copy5_280', None, 'open', None),  # hint, frame 7
            ]),
            12: ('Symbol49_259', 'close-up view (PuzzleArr 7)', True, [
                ('Symbol57_262', None, 'open', None),  # five-piece swap (socket 6, 53)
                ('Symbol369_925', None, 'open', None),  # pickup
                ('Symbol579copy11_270', None, 'open', None),  # hint, frame 11
            ]),
            13: ('GenericView', 'plain view', True, [
                ('Symbol55_109', None, 'open', None),  # item 45 three times -> 46
                ('Symbol579copy7_112', None, 'open', None),  # hint, frame 8
            ]),
            14: ('Symbol6_347', 'close-up view (frame 3 tests HitArr 24)', True, [
                ('Symbol221_348', None, 'open', None),  # use 52, opens view 9
                ('Symbol54_237', None, 'open', None),  # use 2, releases 10
                ('UnnamedHolder', None, 'open', 'box'),  # 
                ('Symbol262_241', 'box', 'open', None),  # pickup
                ('Symbol579copy4_243', None, 'open', None),  # hint, frame 6
            ]),
            15: ('Symbol12_208', 'close-up view (shows d2 once HitArr 62 is 0)', True, [
                ('Symbol67copy2_212', None, 'open', None),  # six-stage tool
                ('Symbol404_345', None, 'open', None),  # pickup
                ('Symbol68copy7_210', None, 'closed', None),  # state ladder
                ('Symbol579copy6_220', None, 'open', None),  # hint, frame 34
                ('Symbol579copy10_222', None, 'open', None),  # hint, frame 35
            ]),
            16: ('Symbol46_254', 'clue view (openArr 8)', True, [
                ('Symbol66_257', None, 'open', None),  # white piece
            ]),
            17: ('Symbol13_224', 'clue view (openArr 14, read by nothing)', True, [
                ('s_338', None, 'open', None),  # use 9, releases 47
            ]),
            18: ('GenericView', 'generic (empty)', False, [
            ]),
            19: ('Symbol15_228', 'close-up view (HitArr 11)', False, [
                ('Symbol76_231', None, 'open', None),  # use 11, releases 57
            ]),
            20: ('Symbol9_182', 'exit view', True, [
                ('Symbol74_187', None, 'open', None),  # use 39, then 61: the finale
                ('Symbol579copy2_191', None, 'open', None),  # hint, frame 4
                ('Symbol579copy3_193', None, 'open', None),  # hint, frame 5
            ]),
            21: ('Symbol11_325', 'close-up view (HitArr 36)', True, [
                ('Symbol64_329', None, 'open', None),  # use 36, releases 53
                ('Symbol579copy31_331', None, 'open', None),  # hint, frame 38
            ]),
        },
    },
    'Symbol18_693': {
        "children": [
            ('UnnamedHolder', None, "scene", 'fish'),
            ('Symbol1copy33_875', 'fish', "scene", 'mover'),
            ('Symbol4copy13_876', 'mover', "scene", None),
            ('Symbol5copy16_879', 'mover', "scene", None),
            ('Symbol432_881', 'Symbol5copy16_879', "scene", 'd1'),
            ('UnnamedPicture', None, "scene", 'nc'),
        ],
        "views": {
            1: ('GenericView', 'generic (empty)', False, [
            ]),
            2: ('GenericView', 'generic (empty)', False, [
            ]),
            3: ('Symbol30_786', 'clue view (openArr 16)', True, [
            ]),
            4: ('GenericView', 'plain view', True, [
                ('Symbol78copy_812', None, 'open', None),  # three black pieces and the horse
                ('Symbol6copy_827', 'Symbol78copy_812', 'open', None),  # horse giving item 12
            ]),
            5: ('GenericView', 'plain view', True, [
                ('Symbol79_803', None, 'open', None),  # use 23, releases 24
                ('Symbol579copy20_807', None, 'open', None),  # hint, frame 19
            ]),
            6: ('Symbol23_729', 'close-up view (HitArr 43)', True, [
                ('Symbol80_732', None, 'open', None),  # use 43, releases 15 and 16
                ('UnnamedHolder', None, 'open', 'tray'),  # 
                ('Symbol568_733', 'tray', 'open', None),  # pickup
                ('Symbol579copy14_738', None, 'open', None),  # hint, frame 14
            ]),
            7: ('GenericView', 'generic (empty)', False, [
            ]),
            8: ('GenericView', 'generic (empty)', False, [
            ]),
            9: ('Symbol24_740', 'clue view (openArr 2)', True, [
            ]),
            10: ('GenericView', 'plain view', True, [
                ('Symbol85copy2_765', None, 'open', None),  # use 13, releases 25
                ('UnnamedHolder', None, 'open', 'cabinet'),  # 
                ('Symbol326_768', 'cabinet', 'open', None),  # pickup
                ('Symbol85copy_770', 'cabinet', 'open', None),  # use 26, releases 27
                ('Symbol579copy15_773', None, 'open', None),  # hint, frame 15
                ('Symbol579copy17_775', None, 'open', None),  # hint, frame 16
            ]),
            11: ('GenericView', 'plain view', True, [
                ('Symbol86_780', None, 'open', None),  # use 12, releases 13
                ('Symbol579copy18_782', None, 'open', None),  # hint, frame 17
            ]),
            12: ('GenericView', 'plain view', True, [
                ('Symbol87_698', None, 'open', None),  # pickups 17, 18, 19, 37 and three parts
                ('Symbol5copy4_709', 'Symbol87_698', 'open', 'm1'),  # 
                ('Symbol7_720', 'Symbol87_698', 'open', 'm2'),  # 
                ('Symbol169_950', 'Symbol87_698', 'open', 'm3'),  # 
                ('Symbol10_727', 'Symbol87_698', 'open', None),  # 
            ]),
        },
    },
    'Symbol38_885': {
        "children": [
            ('Symbol1copy17_895', None, "scene", 'dor'),
            ('l_lkj__900', 'dor', "scene", 'm1'),
            ('hjohjo_907', 'dor', "scene", 'm2'),
            ('jkpkjp_902', 'dor', "scene", 'm3'),
            ('ghjohjo_904', 'dor', "scene", 'm4'),
            ('fghighi_898', 'dor', "scene", 'm5'),
            ('Symbol217_896', 'dor', "scene", 'm6'),
        ],
        "views": {
            1: ('Symbol36_886', 'close-up view with the two doors on its last frame', True, [
                ('Symbol88_889', None, 'open', None),  # socket 7, 30, 31, 8
                ('Symbol579copy21_891', None, 'open', None),  # hint, frame 20
            ]),
        },
    },
    'Symbol121_1024': {
        "children": [
        ],
        "views": {
            1: ('Symbol43_1046', 'close-up view (HitArr 28)', True, [
                ('Symbol127_1049', None, 'open', None),  # use 28, releases 41
                ('Symbol579copy26_1052', 'Symbol127_1049', 'open', None),  # hint, frame 25
            ]),
            2: ('Symbol41_1025', 'close-up view (HitArr 42)', True, [
                ('Symbol98_1029', None, 'open', None),  # use 42, releases 43
                ('Symbol579copy27_1033', 'Symbol98_1029', 'open', None),  # hint, frame 26
            ]),
            3: ('Symbol42_1034', 'multi-spot view (closed look frame 25 holds item 38)', True, [
                ('Symbol97_1037', None, 'open', None),  # use 15, three white pieces
                ('Symbol579copy28_1039', None, 'open', None),  # hint, frame 27
            ]),
        },
    },
    'Symbol53_931': {
        "children": [
            ('Symbol435_946', None, "scene", None),
            ('Symbol168copy_947', 'Symbol435_946', "scene", 'm1..m11'),
        ],
        "views": {
            1: ('Symbol37_932', 'close-up view (PuzzleArr 4)', True, [
                ('Symbol91_935', None, 'open', None),  # token path (socket 33)
                ('Symbol579copy23_943', None, 'open', None),  # hint, frame 22
            ]),
        },
    },
    'Symbol26_977': {
        "children": [
        ],
        "views": {
            1: ('Symbol45_912', 'close-up view (HitArr 20)', True, [
                ('Symbol89_920', None, 'open', None),  # use 20, releases 32
                ('Symbol579copy22_924', None, 'open', None),  # hint, frame 21
            ]),
            2: ('GenericView', 'plain view', True, [
                ('Symbol94_987', None, 'open', None),  # use 27, releases 35
                ('Symbol579copy24_991', None, 'open', None),  # hint, frame 23
            ]),
            3: ('Symbol40_996', 'clue view (openArr 4)', True, [
                ('Symbol478_1019', None, 'closed', None),  # pickup
                ('Symbol477_1021', None, 'closed', None),  # pickup
                ('Symbol236_1002', None, 'closed', None),  # use 47
            ]),
        },
    },
    'Symbol110_1055': {
        "children": [
        ],
        "views": {
            1: ('Symbol1copy2_80', 'plain close-up view (no test)', True, [
                ('Symbol61_247', None, 'open', None),  # use 1, releases 7 and 8
                ('Symbol563copy_1067', None, 'closed', None),  # pickup
                ('Symbol579copy_253', None, 'open', None),  # hint, frame 3
            ]),
            2: ('GenericView', 'plain view', True, [
                ('Symbol50_304', None, 'open', None),  # collection with a sub-view
                ('Symbol215_305', 'Symbol50_304', 'inner', None),  # pickup
                ('Symbol235_308', 'Symbol50_304', 'inner', None),  # pickup
                ('Symbol383_1062', None, 'open', None),  # mirror of the pickup beside it
                ('Symbol384_1064', None, 'open', None),  # mirror of the pickup beside it
                ('Symbol401_343', None, 'open', None),  # pickup
            ]),
            3: ('Symbol70_1059', 'close-up view (PuzzleArr 6)', True, [
                ('Symbol71_285', None, 'open', None),  # watch and repeat -> 52
            ]),
            4: ('Symbol1_1060', 'close-up view (PuzzleArr 1)', True, [
                ('Symbol69_83', None, 'open', None),  # five-dial lock -> 1
            ]),
        },
    },
    'Symbol48_911': {
        "children": [
        ],
        "views": {
            1: ('GenericView', 'plain view', True, [
                ('Symbol92_981', None, 'open', None),  # pickup
                ('Symbol385_1069', None, 'closed', None),  # use 11, releases 57
                ('Symbol111copy_1073', None, 'closed', None),  # use 51, opening, crank, item 45
                ('Symbol387_1091', 'Symbol111copy_1073', 'closed', None),  # crank
            ]),
        },
    },
    'Symbol234_1100': {
        "children": [
        ],
        "views": {
            1: ('Symbol33_843', 'clue view (openArr 3)', True, [
            ]),
            2: ('Symbol130_1101', 'plain close-up view (no test)', True, [
                ('Symbol84_757', None, 'open', None),  # item 28, white pieces 1 and 2
            ]),
            3: ('GenericView', 'plain view', True, [
                ('Symbol81_862', None, 'open', None),  # four-dial lock -> 11
                ('Symbol579copy16_867', 'Symbol81_862', 'inner', None),  # hint, frame 36
                ('UnnamedHolder', None, 'open', 'drawer'),  # 
                ('Symbol531_864', 'drawer', 'open', None),  # pickup
            ]),
            4: ('GenericView', 'plain view', True, [
                ('Symbol75_127', None, 'open', None),  # triangle swap (socket 49)
                ('Symbol170_130', None, 'open', None),  # pickup
                ('Symbol579copy13_150', None, 'open', None),  # hint, frame 13
            ]),
        },
    },
}

# Where each board lies and how many views it has: its row of the game's board table
# (assets/tables/boards.json); the views placed here must be exactly its views 1..N.
for _row in tables.rows("boards"):
    _board = BOARDS[_row["cls"]]
    if sorted(_board["views"]) != list(range(1, _row["views"] + 1)):
        raise tables.TableError("assets/tables/boards.json: %s has %d views, world_places.py places %d" % (
            _row["cls"], _row["views"], len(_board["views"])))
    _board.update(scene=_row["scene"], views_n=_row["views"])
if set(BOARDS) != {_row["cls"] for _row in tables.rows("boards")}:
    raise tables.TableError("assets/tables/boards.json and world_places.py name different boards")

SCENE_CLIPS = {
    'f6': [
        ('Symbol95_1010', None, "scene", None),  # socket view of the ordered five items
        ('Symbol96_1013', 'Symbol95_1010', "scene", None),  # ordered five-item socket
        ('Symbol579copy25_1016', 'Symbol96_1013', "scene", None),  # hint, frame 24
    ],
    'f7': [
        ('Symbol4copy2_819', None, "scene", None),  # horse
        ('Symbol4copy3_718', None, "scene", None),  # plays mc1 on each click
        ('Symbol421_355', 'Symbol4copy3_718', "scene", 'mc1'),  # 
        ('Symbol425_873', None, "scene", None),  # 
    ],
}
