"""Exact properties of a plane outline made of straight edges and circular fillets.

An outline is a counter-clockwise list of corners (x, y, r): r = 0 is a sharp corner, r > 0 a
circular arc tangent to both edges (it removes material at a convex corner and adds material at a
re-entrant one). The integrals follow Green's theorem; along an arc the integrands are trigonometric
polynomials of low degree, which a 24-point Gauss-Legendre rule integrates to rounding error.
"""
import math


def _gauss_legendre(n):
    nodes, weights = [], []
    for i in range(1, n + 1):
        x = math.cos(math.pi * (i - 0.25) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < 1e-16:
                break
        nodes.append(x)
        weights.append(2 / ((1 - x * x) * dp * dp))
    return nodes, weights


_NODES, _WEIGHTS = _gauss_legendre(24)


class Line:
    def __init__(self, p, q):
        self.p, self.q = p, q

    def point(self, s):  # s in [0, 1]
        return (self.p[0] + (self.q[0] - self.p[0]) * s, self.p[1] + (self.q[1] - self.p[1]) * s)

    def dy(self, s):
        return self.q[1] - self.p[1]


class Arc:
    def __init__(self, centre, r, a0, sweep):
        self.c, self.r, self.a0, self.sweep = centre, r, a0, sweep

    def point(self, s):
        a = self.a0 + self.sweep * s
        return (self.c[0] + self.r * math.cos(a), self.c[1] + self.r * math.sin(a))

    def dy(self, s):
        a = self.a0 + self.sweep * s
        return self.r * math.cos(a) * self.sweep

    def farthest(self, n):
        """The point of the arc farthest along the unit direction n."""
        best = math.atan2(n[1], n[0])
        lo, hi = sorted((self.a0, self.a0 + self.sweep))
        k = math.ceil((lo - best) / (2 * math.pi))
        if best + 2 * math.pi * k <= hi:
            return (self.c[0] + self.r * n[0], self.c[1] + self.r * n[1])
        ends = [self.point(0), self.point(1)]
        return max(ends, key=lambda p: p[0] * n[0] + p[1] * n[1])


def _unit(v):
    n = math.hypot(v[0], v[1])
    return (v[0] / n, v[1] / n)


def boundary(corners):
    """Edges and arcs of the outline, in order."""
    n = len(corners)
    pieces = []  # per corner: (entry point, arc or None, exit point)
    for i in range(n):
        px, py, _ = corners[i - 1]
        vx, vy, r = corners[i]
        nx, ny, _ = corners[(i + 1) % n]
        if r == 0:
            pieces.append(((vx, vy), None, (vx, vy)))
            continue
        a = _unit((px - vx, py - vy))
        b = _unit((nx - vx, ny - vy))
        half = math.acos(max(-1.0, min(1.0, a[0] * b[0] + a[1] * b[1]))) / 2
        d = r / math.tan(half)
        t1 = (vx + a[0] * d, vy + a[1] * d)
        t2 = (vx + b[0] * d, vy + b[1] * d)
        bis = _unit((a[0] + b[0], a[1] + b[1]))
        c = (vx + bis[0] * r / math.sin(half), vy + bis[1] * r / math.sin(half))
        turn = (vx - px) * (ny - vy) - (vy - py) * (nx - vx)
        sweep = (math.pi - 2 * half) * (1 if turn > 0 else -1)
        a0 = math.atan2(t1[1] - c[1], t1[0] - c[0])
        arc = Arc(c, r, a0, sweep)
        arc.corner = i
        pieces.append((t1, arc, t2))
    out = []
    for i in range(n):
        entry, arc, exit_ = pieces[i]
        nxt = pieces[(i + 1) % n][0]
        if arc is not None:
            out.append(arc)
        if exit_ != nxt:
            out.append(Line(exit_, nxt))
    return out


def _integrate(pieces, f):
    total = 0.0
    for piece in pieces:
        for x, w in zip(_NODES, _WEIGHTS):
            s = (x + 1) / 2
            px, py = piece.point(s)
            total += w / 2 * f(px, py) * piece.dy(s)
    return total


class Props:
    """Area, centroid and centroidal second moments (units of the coordinates)."""

    def __init__(self, *outlines, holes=()):
        parts = [(boundary(o), 1) for o in outlines] + [(boundary(h), -1) for h in holes]
        def total(f):
            return sum(sign * _integrate(p, f) for p, sign in parts)
        self.A = total(lambda x, y: x)
        sx = total(lambda x, y: x * x / 2)
        sy = total(lambda x, y: x * y)
        self.xc, self.yc = sx / self.A, sy / self.A
        ixx = total(lambda x, y: x * y * y)
        iyy = total(lambda x, y: x ** 3 / 3)
        ixy = total(lambda x, y: x * x * y / 2)
        self.Ix = ixx - self.A * self.yc ** 2
        self.Iy = iyy - self.A * self.xc ** 2
        self.Ixy = ixy - self.A * self.xc * self.yc
        self.pieces = [p for p, _ in parts]

    def arc_at(self, corner, outline=0):
        """The fillet arc that replaced the given corner of an outline."""
        return next(p for p in self.pieces[outline] if isinstance(p, Arc) and p.corner == corner)

    def principal(self):
        """(Imax, Imin, angle of the major axis from x in radians)."""
        m = (self.Ix + self.Iy) / 2
        d = math.hypot((self.Ix - self.Iy) / 2, self.Ixy)
        ang = 0.5 * math.atan2(-2 * self.Ixy, self.Ix - self.Iy)
        return m + d, m - d, ang
