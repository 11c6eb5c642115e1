"""World texts for the models that carry their own."""

LEFT, CENTRE, RIGHT = range(3)
MIDDLE_LEFT_ANCHOR = 3
FONT = "Zerur/Fonts/NotoSansCJKsc-Regular"
TEXT_BATCH = {"type": "TextBatch", "font": FONT}

# Break, Damage, Hold, Success and Great Success. The ticket paper's row labels pass these on to the whole game.
OUTCOME_INKS = ("#9c2444", "#9c4710", "#344f8c", "#0c6a5e", "#825800")


def add_text(parent, name, at, size, font_size, colour, align=LEFT, text="", **fields):
    """Adds a bold text whose em is a tenth of `size` times `font_size`. The game fits it to no less than `text`."""
    return parent.add(name, at=at, components=[{
        "type": "WorldText", "text": text, "font": FONT, "fontSize": font_size, "characterSize": size, "fontStyle": 1,
        "anchor": MIDDLE_LEFT_ANCHOR + align, "alignment": align, "color": colour, **fields}])
