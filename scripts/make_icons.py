#!/usr/bin/env python3
"""Draws the button icons of the configuration pages, the program logo and the program's icon as SVG.

  make_icons.py OUT_DIR

The icons are 32 by 32 line drawings in the VELK blue (RGB 22,72,154); the names are the ones the frames ask
the image collection for. The program's icon (velk-qvt.svg, 64 by 64) is the logo's gauge dial on a blue tile;
the desktop's menu shows it and the build renders its PNG sizes from it. Run it after changing a drawing and
commit the result.
"""
import os
import sys

BLUE = "#16489A"
RED = "#C0392B"


def svg(body, w=32, h=32):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<g fill="none" stroke="{BLUE}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">'
            f'{body}</g></svg>\n')


def arrow_tray(up):
    tray = '<path d="M5,21 V27 H27 V21"/>'
    if up:
        return tray + '<path d="M16,22 V5"/><path d="M9,12 L16,5 L23,12"/>'
    return tray + '<path d="M16,4 V21"/><path d="M9,14 L16,21 L23,14"/>'


def dustbin(filled):
    fill = BLUE if filled else "none"
    return (f'<path d="M8,10 L10,28 H22 L24,10 Z" fill="{fill}"/><path d="M5,9 H27"/><path d="M13,9 V5 H19 V9"/>'
            + ('' if filled else '<path d="M13.5,14 V24"/><path d="M18.5,14 V24"/>'))


ICONS = {
    "OnOff_VELKblue": '<path d="M16,4 V15"/><path d="M10,7.5 A10.5,10.5 0 1 0 22,7.5"/>',
    "Upload_VELKblue_outline": arrow_tray(True),
    "Download_VELKblue_outline": arrow_tray(False),
    "Time_VELKblue": '<circle cx="16" cy="16" r="12"/><path d="M16,8 V16 L22,19"/>',
    "ResetZero_LittlePicture": ('<path d="M6,16 A10,10 0 1 0 9,9"/><path d="M5,5 V10 H10"/>'
                                '<ellipse cx="17" cy="16" rx="3.2" ry="5"/>'),
    "Reset_Spitzenwerte_VELKblue": ('<path d="M4,26 L10,16 L15,21 L22,7 L28,14"/><path d="M19,7 H25"/>'
                                    '<path d="M4,29 H28"/>'),
    "Recorder_Play_VELKblue": f'<circle cx="16" cy="16" r="12"/><path d="M13,10 L22,16 L13,22 Z" fill="{BLUE}"/>',
    "Recorder_Stop_VELKblue": f'<circle cx="16" cy="16" r="12"/><rect x="11" y="11" width="10" height="10" fill="{BLUE}"/>',
    "Dustbin_Redo_Dustbin": dustbin(False) + f'<path d="M26,19 A6,6 0 1 1 22,14" stroke="{RED}"/>'
                            f'<path d="M22,10 V14 H26" stroke="{RED}"/>',
    "Dustbin_VELKblue_filled": dustbin(True),
    "FirmwareUpdate_VELKblue": ('<rect x="8" y="8" width="16" height="16" rx="2"/>'
                                '<path d="M12,4 V8 M16,4 V8 M20,4 V8 M12,24 V28 M16,24 V28 M20,24 V28 '
                                'M4,12 H8 M4,16 H8 M4,20 H8 M24,12 H28 M24,16 H28 M24,20 H28"/>'
                                '<path d="M16,20 V12 M12.5,15 L16,11.5 L19.5,15"/>'),
    "Cancel_VELKblue": '<circle cx="16" cy="16" r="12"/><path d="M11,11 L21,21 M21,11 L11,21"/>',
    "Refresh_VELKblue_outline": ('<path d="M26,16 A10,10 0 1 1 23,8.5"/><path d="M24,3 V9 H18"/>'),
}

LOGO = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="176" height="44" viewBox="0 0 176 44">'
    # a gauge dial as the mark
    f'<circle cx="22" cy="22" r="19" fill="none" stroke="{BLUE}" stroke-width="4"/>'
    f'<path d="M9,29 A14,14 0 0 1 35,29" fill="none" stroke="#3FA9F5" stroke-width="4" stroke-linecap="round"/>'
    f'<path d="M22,24 L31,13" stroke="{BLUE}" stroke-width="3.5" stroke-linecap="round"/>'
    f'<circle cx="22" cy="24" r="3.5" fill="{BLUE}"/>'
    f'<text x="50" y="33" font-family="DejaVu Sans, Arial, sans-serif" font-size="31" font-weight="bold" '
    f'fill="{BLUE}" letter-spacing="3">VELK</text>'
    '</svg>\n'
)

# The program's icon: the gauge dial of the logo, white on a blue tile, drawn to stay readable at 16 pixels.
APP_ICON = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
    f'<rect x="3" y="3" width="58" height="58" rx="12" fill="{BLUE}"/>'
    '<circle cx="32" cy="34" r="23" fill="#FFFFFF"/>'
    '<path d="M16.59,42.18 A17,17 0 1 1 47.41,42.18" fill="none" stroke="#3FA9F5" stroke-width="5" '
    'stroke-linecap="round"/>'
    f'<path d="M32,35 L42,22" stroke="{BLUE}" stroke-width="4.5" stroke-linecap="round"/>'
    f'<circle cx="32" cy="35" r="5" fill="{BLUE}"/>'
    '</svg>\n'
)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, body in ICONS.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="ascii") as f:
            f.write(svg(body))
    with open(os.path.join(out, "OEM_Logo.svg"), "w", encoding="ascii") as f:
        f.write(LOGO)
    with open(os.path.join(out, "velk-qvt.svg"), "w", encoding="ascii") as f:
        f.write(APP_ICON)


if __name__ == "__main__":
    main()
