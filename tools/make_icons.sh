#!/usr/bin/env bash
# Draws the PNG renderings of the program icon, resources/icons/velmox-<size>.png, with
# ImageMagick's drawing primitives. The design is the one of resources/icons/velmox.svg
# (a 256-unit square): this script does not need an SVG renderer, and it snaps the walls
# to whole pixels so that the small sizes stay sharp. Change both files together.
# The build does not run this script; commit the PNGs it writes.
#
# Usage: tools/make_icons.sh [output-directory]   (default: resources/icons)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-"$repo/resources/icons"}
sizes=(16 32 48 64 128 256)

if ! command -v convert >/dev/null; then
    echo "make_icons: ImageMagick's convert is needed (Debian package imagemagick)" >&2
    exit 1
fi
mkdir -p "$out"

# The program's default colours: background, species one, species two, wall.
background='#00ffff'
species_one='#0000ff'
species_two='#ff0000'
wall='#000000'

# Geometry in units of the 256-unit design, as in velmox.svg. Rectangles are given by
# their edges (left, top, right, bottom); disks by centre and radius.
frame_edge=8 frame_thickness=12 frame_corner=20 inner_corner=8
wall_left=122 wall_right=134 hole_top=104 hole_bottom=152
disk_radius=22
disks_one=("60 64" "78 128" "56 190")
disks_two=("192 68" "128 128" "196 188")

# Each size is drawn without anti-aliasing at this many times its size and then
# averaged down, block by block: walls snapped to whole pixels stay sharp, and the
# disks get smooth edges.
oversample=8

# scale VALUE SIZE: VALUE in design units, converted to pixels for an icon of SIZE.
scale() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%.3f", v * s / 256 }'; }
# snap VALUE SIZE: the same, rounded to a whole pixel.
snap() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", int(v * s / 256 + 0.5) }'; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a > b) ? a : b }'; }
# big PIXELS: a position in icon pixels, in the oversampled drawing.
big() { awk -v p="$1" -v k="$oversample" 'BEGIN { printf "%.3f", p * k }'; }
# ImageMagick puts pixel centres on whole coordinates: a pixel edge e lies at e - 0.5,
# and a filled rectangle covers the pixels from its first to its last coordinate.
rect() { # left top right bottom, pixel edges in icon pixels
    echo "rectangle $(($1 * oversample)),$(($2 * oversample))" \
        "$(($3 * oversample - 1)),$(($4 * oversample - 1))"
}
roundrect() { # left top right bottom corner, the same with a corner radius
    echo "roundrectangle $(($1 * oversample)),$(($2 * oversample))" \
        "$(($3 * oversample - 1)),$(($4 * oversample - 1)) $(big "$5"),$(big "$5")"
}
disk() { # x y radius, in icon pixels
    local cx cy
    cx=$(awk -v v="$(big "$1")" 'BEGIN { printf "%.3f", v - 0.5 }')
    cy=$(awk -v v="$(big "$2")" 'BEGIN { printf "%.3f", v - 0.5 }')
    echo "circle $cx,$cy $(awk -v c="$cx" -v r="$(big "$3")" 'BEGIN { printf "%.3f", c + r }'),$cy"
}

# mvg SIZE: prints the drawing commands for one size, in oversampled pixels.
mvg() {
    local s=$1
    # Small icons lose the transparent margin and keep every wall at least a pixel thick.
    local edge thick
    if ((s <= 32)); then edge=0; else edge=$(snap "$frame_edge" "$s"); fi
    thick=$(at_least "$(snap "$frame_thickness" "$s")" 1)
    local inner=$((edge + thick)) far=$((s - edge)) inner_far=$((s - edge - thick))

    local wl wr ht hb
    wl=$(snap "$wall_left" "$s")
    wr=$(snap "$wall_right" "$s")
    ((wr > wl)) || wr=$((wl + 1))
    ht=$(snap "$hole_top" "$s")
    hb=$(snap "$hole_bottom" "$s")

    # Disks keep a radius of at least 1.5 pixels so that they stay visible at 16 pixels;
    # on small icons they sit on pixel centres, which keeps them round and sharp.
    local r
    r=$(at_least "$(scale "$disk_radius" "$s")" 1.5)
    place() { # coordinate in design units -> icon pixels
        if ((s <= 32)); then
            awk -v v="$1" -v s="$s" 'BEGIN { printf "%.3f", int(v * s / 256) + 0.5 }'
        else
            scale "$1" "$s"
        fi
    }

    echo "fill '$wall' $(roundrect "$edge" "$edge" "$far" "$far" "$(scale "$frame_corner" "$s")")"
    echo "fill '$background' $(roundrect "$inner" "$inner" "$inner_far" "$inner_far" \
        "$(scale "$inner_corner" "$s")")"
    echo "fill '$wall' $(rect "$wl" "$inner" "$wr" "$ht")"
    echo "fill '$wall' $(rect "$wl" "$hb" "$wr" "$inner_far")"

    local d x y
    for d in "${disks_one[@]}"; do
        read -r x y <<<"$d"
        echo "fill '$species_one' $(disk "$(place "$x")" "$(place "$y")" "$r")"
    done
    for d in "${disks_two[@]}"; do
        read -r x y <<<"$d"
        echo "fill '$species_two' $(disk "$(place "$x")" "$(place "$y")" "$r")"
    done
}

for s in "${sizes[@]}"; do
    # -strip and a fixed PNG layout keep the files identical from one run to the next.
    big_size=$((s * oversample))
    convert -size "${big_size}x${big_size}" xc:none +antialias -stroke none \
        -draw "$(mvg "$s")" -scale "${s}x${s}" \
        -depth 8 -strip -define png:exclude-chunks=date,time -define png:color-type=6 \
        "$out/velmox-$s.png"
    echo "wrote $out/velmox-$s.png"
done
