"""Outlines of the catalogue sections and their unrounded properties, in the catalogue's units
(dimensions mm, A cm², G kg/m, I cm⁴, W and S cm³, radii cm; centroid distances as each family
tabulates them).

The outlines are those the section standards compute with:
- I-beam: inner flange faces sloped 1:6, the mean thickness t taken half-way along the outstand,
  root fillets r and toe fillets r1 tangent to both faces, square outer corners;
- channel: the same with a 1:10 slope, the outstand running from the web's inner face to the toe;
- angles: a root fillet r and a fillet r1 at the inner corner of each leg tip;
- cold-formed C and Z: constant thickness, inner bend radius as given, outer radius inner + t, the
  dimensions measured over the outer faces to the intersections of the faces; the Z's lips leave
  the flanges at 45 degrees, running outward, their length measured along the outer face.
"""
import math

from geometry import Props

STEEL = 0.785  # kg/m per cm² of section (7850 kg/m³)


def _cm2(p):
    return p.A / 100


def ibeam(h, b, d, t, r, r1):
    xm = (b + d) / 4
    yi = lambda x: h / 2 - (t + (xm - x) / 6)
    full = [(b / 2, -h / 2, 0), (b / 2, -yi(b / 2), r1), (d / 2, -yi(d / 2), r),
            (d / 2, yi(d / 2), r), (b / 2, yi(b / 2), r1), (b / 2, h / 2, 0),
            (-b / 2, h / 2, 0), (-b / 2, yi(b / 2), r1), (-d / 2, yi(d / 2), r),
            (-d / 2, -yi(d / 2), r), (-b / 2, -yi(b / 2), r1), (-b / 2, -h / 2, 0)]
    half = [(-d / 2, 0, 0), (d / 2, 0, 0), (d / 2, yi(d / 2), r), (b / 2, yi(b / 2), r1),
            (b / 2, h / 2, 0), (-b / 2, h / 2, 0), (-b / 2, yi(b / 2), r1),
            (-d / 2, yi(d / 2), r)]
    p, q = Props(full), Props(half)
    A = _cm2(p)
    Ix, Iy = p.Ix / 1e4, p.Iy / 1e4
    Sx = q.A * q.yc / 1e3
    return dict(h=h, b=b, d=d, t=t, R=r, A=A, G=STEEL * A, Ix=Ix, Wx=Ix / (h / 20),
                ix=math.sqrt(Ix / A), IxSx=Ix / Sx, Sx=Sx, Iy=Iy, Wy=Iy / (b / 20),
                iy=math.sqrt(Iy / A))


def channel(h, b, d, t, r, r1):
    xm = (b + d) / 2
    yi = lambda x: h / 2 - (t + (xm - x) / 10)
    full = [(0, -h / 2, 0), (b, -h / 2, 0), (b, -yi(b), r1), (d, -yi(d), r), (d, yi(d), r),
            (b, yi(b), r1), (b, h / 2, 0), (0, h / 2, 0)]
    half = [(0, 0, 0), (d, 0, 0), (d, yi(d), r), (b, yi(b), r1), (b, h / 2, 0), (0, h / 2, 0)]
    p, q = Props(full), Props(half)
    A = _cm2(p)
    Ix, Iy = p.Ix / 1e4, p.Iy / 1e4
    z0 = p.xc / 10
    return dict(h=h, b=b, d=d, t=t, R=r, A=A, G=STEEL * A, Ix=Ix, Wx=Ix / (h / 20),
                Sx=q.A * q.yc / 1e3, ix=math.sqrt(Ix / A), Iy=Iy, Wy=Iy / (b / 10 - z0),
                iy=math.sqrt(Iy / A), Iy1=Iy + A * z0 * z0, z0=z0)


def _angle(long_leg, short_leg, d, r, r1):
    """Long leg along y, short leg along x, backs on the axes."""
    return Props([(0, 0, 0), (short_leg, 0, 0), (short_leg, d, r1), (d, d, r),
                  (d, long_leg, r1), (0, long_leg, 0)])


def equal_angle(b, d, r, r1):
    p = _angle(b, b, d, r, r1)
    A = _cm2(p)
    Ix = p.Ix / 1e4
    Imax, Imin, _ = p.principal()
    z0 = p.xc  # mm
    return dict(R=r, z0=z0, A=A, G=STEEL * A, Ix=Ix, Wxmax=Ix / (z0 / 10),
                Wxmin=Ix / ((b - z0) / 10), ix=math.sqrt(Ix / A),
                ix0=math.sqrt(Imax / 1e4 / A), iy0=math.sqrt(Imin / 1e4 / A))


def unequal_angle(B, b, d, r, r1):
    """Ix is the smaller second moment (about the axis along the long leg), Iy the larger."""
    p = _angle(B, b, d, r, r1)
    A = _cm2(p)
    small, large = p.Iy / 1e4, p.Ix / 1e4
    _, Imin, _ = p.principal()
    return dict(R=r, zx=p.xc, zy=p.yc, A=A, G=STEEL * A, Ix=small, Iy=large,
                ix=math.sqrt(small / A), iy=math.sqrt(large / A), iy0=math.sqrt(Imin / 1e4 / A))


def lipped_channel(h, b, c, t, ri):
    ro = ri + t
    outline = [(0, -h / 2, ro), (b, -h / 2, ro), (b, -h / 2 + c, 0), (b - t, -h / 2 + c, 0),
               (b - t, -h / 2 + t, ri), (t, -h / 2 + t, ri), (t, h / 2 - t, ri),
               (b - t, h / 2 - t, ri), (b - t, h / 2 - c, 0), (b, h / 2 - c, 0),
               (b, h / 2, ro), (0, h / 2, ro)]
    p = Props(outline)
    A = _cm2(p)
    Ix, Iy = p.Ix / 1e4, p.Iy / 1e4
    x0 = p.xc / 10
    return dict(h=h, b=b, c=c, t=t, A=A, G=STEEL * A, x0=x0, Ix=Ix, ix=math.sqrt(Ix / A),
                Wx=Ix / (h / 20), Iy=Iy, iy=math.sqrt(Iy / A), Wymin=Iy / (b / 10 - x0),
                Wymax=Iy / x0)


def lipped_z(h, b, c, t, ri):
    """The Z is point-symmetric about its centroid at the origin; the top flange runs to +x.

    The principal moduli are those at the two points of the outer face that the standard's table
    names: point 1 on the web-to-flange bend, farthest from the principal Y axis, and point 2 on the
    flange-to-lip bend, farthest from the principal X axis. Wx1 and Wy1 belong to point 1, Wx2 and
    Wy2 to point 2.
    """
    ro = ri + t
    s = math.sqrt(2) / 2
    X, Y = b - t / 2, h / 2
    tip_out = (X + c * s, Y - c * s)
    tip_in = (tip_out[0] - t * s, tip_out[1] - t * s)
    k = (tip_in[1] - (Y - t)) / s
    bend_in = (tip_in[0] + k * s, Y - t)
    neg = lambda q: (-q[0], -q[1])
    outline = [(-t / 2, Y, ro), (-t / 2, -Y + t, ri), (*neg(bend_in), ri), (*neg(tip_in), 0),
               (*neg(tip_out), 0), (-X, -Y, ro), (t / 2, -Y, ro), (t / 2, Y - t, ri),
               (*bend_in, ri), (*tip_in, 0), (*tip_out, 0), (X, Y, ro)]
    p = Props(outline)
    A = _cm2(p)
    Ix1, Iy1 = p.Ix / 1e4, p.Iy / 1e4
    Imax, Imin, ang = p.principal()
    Ix, Iy = Imax / 1e4, Imin / 1e4
    ux = (math.cos(ang), math.sin(ang))    # along the principal X axis
    uy = (-math.sin(ang), math.cos(ang))   # along the principal Y axis
    dot = lambda q, n: q[0] * n[0] + q[1] * n[1]
    web_bend, lip_bend = p.arc_at(0), p.arc_at(11)
    p1 = max((web_bend.farthest(ux), web_bend.farthest((-ux[0], -ux[1]))),
             key=lambda q: abs(dot(q, ux)))
    p2 = max((lip_bend.farthest(uy), lip_bend.farthest((-uy[0], -uy[1]))),
             key=lambda q: abs(dot(q, uy)))
    x_of = lambda q: abs(dot(q, ux)) / 10  # distance from the principal Y axis, cm
    y_of = lambda q: abs(dot(q, uy)) / 10  # distance from the principal X axis, cm
    return dict(h=h, b=b, c=c, t=t, A=A, G=STEEL * A, theta=abs(math.degrees(ang)),
                Ix1=Ix1, ix1=math.sqrt(Ix1 / A), Wx1_x1=Ix1 / (h / 20),
                Iy1=Iy1, iy1=math.sqrt(Iy1 / A), Wy1_y1=Iy1 / (tip_out[0] / 10),
                Ix=Ix, ix=math.sqrt(Ix / A), Wx1=Ix / y_of(p1), Wx2=Ix / y_of(p2),
                Iy=Iy, iy=math.sqrt(Iy / A), Wy1=Iy / x_of(p1), Wy2=Iy / x_of(p2))
