"""The wooden menus, and a refusal."""

from library.foley import creak, knock, latch, rub, thump, whoosh
from library.recording import sound
from library.waves import mix


@sound("MenuClick", 0.11)
def click():
    """A wooden peg goes down and springs back."""
    return mix((0, 1, knock(640, 0.07)), (0.032, 0.35, knock(900, 0.04)))


@sound("MenuOpen", 0.36, trim=-2)
def opening():
    """The clasp of a ledger is undone and its cover lifts."""
    return mix((0, 0.7, latch(2300)), (0.02, 0.6, whoosh(0.24, 500, 2600, crest=0.65)),
               (0.04, 0.3, creak(0.17, knock(520, 0.025), 70, 170)), (0.22, 0.7, knock(480, 0.08)))


@sound("MenuClose", 0.3, trim=-2)
def closing():
    """The ledger falls shut."""
    return mix((0, 0.4, whoosh(0.13, 2400, 500, crest=0.7)), (0.01, 0.15, rub(0.09, 2000, 7000)),
               (0.1, 1, knock(250, 0.11)), (0.1, 0.6, thump(135, 0.12)))


@sound("ActionDenied", 0.34)
def denied():
    """Two dull knocks, the second lower, as on a door that will not open."""
    return mix((0, 1, knock(215, 0.13)), (0, 0.25, latch(900)), (0.125, 1, knock(158, 0.18)), (0.125, 0.2, latch(760)))
