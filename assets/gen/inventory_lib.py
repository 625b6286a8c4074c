"""The inventory strip, its icons and slot frames, the flying copy and the item close-up overlay."""

SLOTS = 20


def root_children(child, span):
    return [child("pannals", "Symbol407copy_494", span, x=0, y=390)]


def symbols(sym, child):
    content = [child("nn%d" % k, "SlotFrame", x=45 + 78 * k, y=44) for k in range(SLOTS)]
    content += [child("md%d" % k, "Icon%d" % k, x=-200, y=44) for k in range(1, 64)]
    sym("Symbol407copy_494", children=[child("content", "PanelContent")])
    sym("PanelContent", children=content)
    sym("SlotFrame", 2, stops=[1])
    for k in range(1, 64):
        sym("Icon%d" % k, 2, stops=[1])
