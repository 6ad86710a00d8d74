#!/usr/bin/env python3
"""Draws the product pictures of the start window's family buttons as SVG.

  make_product_images.py OUT_DIR

For each family code name two pictures: OEM_ProductImage_<code>_Enabled.svg (at rest) and
OEM_ProductImage_<code>_Hot.svg (under the mouse: the instrument lit, with a glow behind it).
The pictures sit on the button's blue face, so the instrument is drawn light on a transparent ground.
Run it after changing a drawing and commit the result; the build uses the committed files.
"""
import os
import sys

W, H = 160, 180

FAMILIES = {
    # code name: (display text, unit text, accent colour, link)
    "Vorla": ("12.345", "bar", "#3FA9F5", "bluetooth"),
    "Tesmo": ("4.0125", "bar", "#F7B500", "usb"),
    "VorlaSF6": ("37.92", "g/l SF6", "#6CC04A", "bluetooth"),
}


def bluetooth(x, y, s, colour):
    # The rune-like Bluetooth mark, drawn as one path.
    p = (f"M{x - s * 0.35:.1f},{y - s * 0.25:.1f} L{x + s * 0.35:.1f},{y + s * 0.25:.1f} "
         f"L{x:.1f},{y + s * 0.5:.1f} L{x:.1f},{y - s * 0.5:.1f} L{x + s * 0.35:.1f},{y - s * 0.25:.1f} "
         f"L{x - s * 0.35:.1f},{y + s * 0.25:.1f}")
    return (f'<path d="{p}" fill="none" stroke="{colour}" stroke-width="{s * 0.12:.1f}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def radio_waves(x, y, colour):
    arcs = []
    for r in (8, 14, 20):
        arcs.append(f'<path d="M{x + r * 0.7:.1f},{y - r * 0.7:.1f} A{r},{r} 0 0 1 {x + r * 0.7:.1f},{y + r * 0.7:.1f}" '
                    f'fill="none" stroke="{colour}" stroke-width="3" stroke-linecap="round"/>')
    return "".join(arcs)


def drawing(code, hot):
    text, unit, accent, link = FAMILIES[code]
    body = "#FFFFFF" if hot else "#E4E8EF"
    edge = "#FFFFFF" if hot else "#B9C3D3"
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    parts.append('<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%">'
                 '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="0.55"/>'
                 '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
                 '<linearGradient id="face" x1="0" y1="0" x2="1" y2="1">'
                 f'<stop offset="0%" stop-color="{body}"/><stop offset="100%" stop-color="#C9D1DE"/>'
                 '</linearGradient></defs>')
    if hot:
        parts.append(f'<ellipse cx="{W / 2}" cy="{H / 2 + 4}" rx="78" ry="88" fill="url(#glow)"/>')
    # pressure connection on top
    parts.append('<rect x="68" y="6" width="24" height="14" rx="2" fill="#8A95A8"/>')
    parts.append('<rect x="72" y="0" width="16" height="8" rx="1" fill="#6B778C"/>')
    # housing
    parts.append(f'<rect x="36" y="18" width="88" height="138" rx="16" fill="url(#face)" stroke="{edge}" stroke-width="2"/>')
    # display
    parts.append('<rect x="46" y="30" width="68" height="44" rx="4" fill="#1C2733"/>')
    parts.append(f'<text x="108" y="56" font-family="DejaVu Sans Mono, monospace" font-size="15" font-weight="bold" '
                 f'fill="#D9F2FF" text-anchor="end">{text}</text>')
    parts.append(f'<text x="108" y="69" font-family="DejaVu Sans, sans-serif" font-size="9" fill="#9FC6E0" '
                 f'text-anchor="end">{unit}</text>')
    parts.append(f'<rect x="50" y="34" width="10" height="3" rx="1" fill="{accent}"/>')
    # label band with the family accent
    parts.append(f'<rect x="46" y="80" width="68" height="6" rx="3" fill="{accent}"/>')
    if code == "VorlaSF6":
        parts.append('<text x="80" y="101" font-family="DejaVu Sans, sans-serif" font-size="11" font-weight="bold" '
                     'fill="#16489A" text-anchor="middle">SF6</text>')
    # keys
    for i, x in enumerate((56, 80, 104)):
        parts.append(f'<circle cx="{x}" cy="{118 if code != "VorlaSF6" else 122}" r="8" fill="#16489A" '
                     f'stroke="#0E2F66" stroke-width="1"/>')
        if i == 1:
            parts.append(f'<circle cx="{x}" cy="{118 if code != "VorlaSF6" else 122}" r="3" fill="none" '
                         f'stroke="#FFFFFF" stroke-width="1.5"/>')
    parts.append('<text x="80" y="148" font-family="DejaVu Sans, sans-serif" font-size="9" font-weight="bold" '
                 'fill="#16489A" text-anchor="middle" letter-spacing="2">VELK</text>')
    if link == "usb":
        # cable leaving the bottom of the housing
        parts.append('<rect x="72" y="155" width="16" height="10" rx="2" fill="#6B778C"/>')
        parts.append('<path d="M80,165 C80,172 96,172 112,176 L160,180" fill="none" stroke="#2B2F36" stroke-width="5" '
                     'stroke-linecap="round"/>')
    else:
        parts.append(bluetooth(136, 40, 22, "#FFFFFF" if hot else "#DCE6F5"))
        parts.append(radio_waves(130, 76, "#FFFFFF" if hot else "#DCE6F5"))
    parts.append("</svg>\n")
    return "".join(parts)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for code in FAMILIES:
        for state, hot in (("Enabled", False), ("Hot", True)):
            with open(os.path.join(out, f"OEM_ProductImage_{code}_{state}.svg"), "w", encoding="ascii") as f:
                f.write(drawing(code, hot))


if __name__ == "__main__":
    main()
