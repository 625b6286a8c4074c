"""The hint buttons and the message overlay."""


def root_children(child, span):
    return []


def symbols(sym, child):
    pass
