"""Tiny helpers that build SVG text."""

from palette import INK


def doc(width, height, body, view=None, defs=""):
    vb = view or (0, 0, width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{vb[0]} {vb[1]} {vb[2]} {vb[3]}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v) if isinstance(v, float) else v}"')
    return " ".join(out)


def style(fill="none", stroke=None, width=None, opacity=None, fill_opacity=None, extra=""):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-linejoin="round" stroke-linecap="round"'
        if width is not None:
            s += f' stroke-width="{fmt(width)}"'
    if opacity is not None:
        s += f' opacity="{fmt(opacity)}"'
    if fill_opacity is not None:
        s += f' fill-opacity="{fmt(fill_opacity)}"'
    return s + (" " + extra if extra else "")


def path(d, fill="none", stroke=None, width=None, **kw):
    return f'<path d="{d}" {style(fill, stroke, width, **kw)}/>'


def inked(d, fill, width=6, **kw):
    return path(d, fill, INK, width, **kw)


def circle(cx, cy, r, fill="none", stroke=None, width=None, **kw):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {style(fill, stroke, width, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=None, **kw):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'{style(fill, stroke, width, **kw)}/>')


def rect(x, y, w, h, rx=0, fill="none", stroke=None, width=None, **kw):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'{style(fill, stroke, width, **kw)}/>')


def group(body, transform=None, clip=None, opacity=None, filt=None):
    a = ""
    if transform:
        a += f' transform="{transform}"'
    if clip:
        a += f' clip-path="url(#{clip})"'
    if opacity is not None:
        a += f' opacity="{fmt(opacity)}"'
    if filt:
        a += f' filter="url(#{filt})"'
    return f"<g{a}>{body}</g>"


def clip_path(cid, body):
    return f'<clipPath id="{cid}">{body}</clipPath>'


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}" stop-opacity="{fmt(a)}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}" stop-opacity="{fmt(a)}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def text(x, y, s, size, fill=INK, weight="bold", anchor="middle", family="sans-serif", extra=""):
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{family}" font-size="{fmt(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}" {extra}>{s}</text>')


def poly(points, close=True):
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return d + (" Z" if close else "")
