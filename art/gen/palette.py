"""The one palette every picture of the game is drawn from."""

INK = "#3b2a20"          # outlines
INK_SOFT = "#6b5342"     # inner detail lines
PAPER = "#f0e8d9"        # window paper
PAPER_LIGHT = "#faf5ea"
PAPER_DARK = "#e0d0b4"
CREAM = "#fffaf0"
TEXT = "#2b2b2b"
MUTED = "#5e5145"

WOOD = "#c98f5a"
WOOD_LIGHT = "#e2b27c"
WOOD_DARK = "#9a673d"

WALL = "#f3dfc0"
WALL_STRIPE = "#ecd2ad"
FLOOR = "#d9a873"

WATER = "#e9f8fa"
WATER_DEEP = "#cfeef2"
GLASS = "#dff2f5"
GLASS_EDGE = "#8fbcc8"
GLASS_SHINE = "#ffffff"

LEAF = "#86b86a"
LEAF_LIGHT = "#b2d68a"
LEAF_DARK = "#5e9450"
MOSS = "#93ad5c"
MOSS_LIGHT = "#bccf7a"
WEED = "#7fc4a4"
WEED_LIGHT = "#b5e3c9"

SAND = "#ecd39f"
SAND_DARK = "#d3b27a"
PEBBLE_A = "#a98160"
PEBBLE_B = "#8c6a50"
PEBBLE_C = "#c49b74"

CORAL = "#f0846f"
PINK = "#f4a7c0"
GOLD = "#f3c24f"
GOLD_DARK = "#d4962a"
GOLD_LIGHT = "#fde08e"
SKY = "#86bdf0"
LAVENDER = "#b9a0e6"
RED = "#e25c4e"
CLAY = "#cf8a5e"
TERRACOTTA = "#d27b52"
METAL = "#b9c3c7"
METAL_DARK = "#7e8b91"
PLASTIC = "#6fa8b8"
PLASTIC_DARK = "#4d8596"
LAMP = "#f5d36b"
GREY = "#a9a39a"

OVERLAY_BODY = "#ffffff"
OVERLAY_FIN = "#dcdcdc"
OVERLAY_SHADE = "#c4c4c4"
