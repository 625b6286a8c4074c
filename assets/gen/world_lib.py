"""The zoom boards of the scenes, their views and every content clip in them."""


def scene_children(label, child):
    """Placements on the scene's root frame above its doors: the board and the clips lying on the scene."""
    return []


def symbols(sym, child):
    pass
