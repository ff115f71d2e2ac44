#!/usr/bin/env python3
"""Checks the lessons against arithmetic written here from the definitions.

Every cosine is computed with Python's decimal module to 90 digits (pi by
Machin's formula, cos by its series) and used as a whole number scaled by
2^200, so every coefficient, level quotient and rebuilt value below is known
to within 2^-180. A value that close to a half is a tie: for 8-bit pixels and
whole steps, a quotient that is not exactly on a half stays at least 2^-105
away from it (it is an algebraic integer of degree at most 8 over a whole
denominator, each of whose conjugates is below 2^15, so its norm, a nonzero
whole number, bounds it from below). Ties round away from zero.

usage: exact_reference.py DUMP_PROGRAM [--lean]
"""
import decimal
import subprocess
import sys
from decimal import Decimal as D

decimal.getcontext().prec = 90
P = 200
ONE = 1 << P

def pi():
    def arctan_inverse(x):
        total, term, n, sign = D(0), D(1) / x, 1, 1
        x2 = x * x
        while term != 0:
            total += sign * term / n
            term /= x2
            n += 2
            sign = -sign
        return total
    return 16 * arctan_inverse(D(5)) - 4 * arctan_inverse(D(239))

PI = pi()

def cos(x):
    total, term, n = D(0), D(1), 0
    while abs(term) > D(10) ** -88:
        total += term
        n += 2
        term = -term * x * x / (n * (n - 1))
    return total

def fixed(value):
    return int((value * ONE).to_integral_value(rounding=decimal.ROUND_HALF_EVEN))

def weight(k):
    return D(1) / D(8).sqrt() if k == 0 else D(1) / 2

# W[k][j] = w_k cos((2j+1) k pi / 16), scaled by 2^P.
W = [[fixed(weight(k) * cos((2 * j + 1) * k * PI / 16)) for j in range(8)] for k in range(8)]
SQRT8 = D(8).sqrt()
V = [[fixed(SQRT8 * weight(k) * cos((2 * j + 1) * k * PI / 16)) for j in range(8)] for k in range(8)]

LUMINANCE = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
             14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
             49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]

def table(quality):
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [min(255, max(1, (b * scale + 50) // 100)) for b in LUMINANCE]

class Counts:
    def __init__(self):
        self.checked = {}
        self.ties = {}
        self.off = []
        self.off_by_kind = {}

    def check(self, kind, expected, actual, tie, where):
        self.checked[kind] = self.checked.get(kind, 0) + 1
        if tie:
            self.ties[kind] = self.ties.get(kind, 0) + 1
        if expected != actual:
            self.off.append(f"{kind} {where}: exact {expected}, lesson {actual}")
            self.off_by_kind[kind] = self.off_by_kind.get(kind, 0) + 1

def round_quotient(value, scale, step):
    """The whole number nearest value / (scale * step), halves away from zero,
    value known within 2^-180 of scale; and whether it was a tie."""
    a = 2 * abs(value)
    b = scale * step
    m, d = divmod(a, b)
    tolerance = b >> 149
    if m % 2 == 1:
        level, tie = (m + 1) // 2, d < tolerance
    elif b - d < tolerance:
        level, tie = m // 2 + 1, True
    else:
        level, tie = m // 2, False
    return (level if value >= 0 else -level), tie

def check_picture(dump, name, width, height, qualities, counts):
    out = subprocess.run([dump, "picture", name, str(width), str(height), ",".join(map(str, qualities))],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    assert out[0] == f"picture {width} {height}", out[0]
    across, down = (width + 7) // 8, (height + 7) // 8
    blocks = [list(map(int, out[1 + i].split())) for i in range(across * down)]
    coefficients = []
    for s in blocks:
        shifted = [p - 128 for p in s]
        rows = [[sum(shifted[y * 8 + x] * W[u][x] for x in range(8)) for u in range(8)] for y in range(8)]
        coefficients.append([sum(W[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)])
    line = 1 + across * down
    for quality in qualities:
        assert out[line] == f"quality {quality}", out[line]
        line += 1
        steps = table(quality)
        squares = 0
        for index, c in enumerate(coefficients):
            where = f"{name} Q{quality} block {index % across},{index // across}"
            levels = list(map(int, out[line].split()))
            rebuilt = list(map(int, out[line + 1].split()))
            line += 2
            exact_levels = []
            for i in range(64):
                level, tie = round_quotient(c[i], ONE * ONE, steps[i])
                exact_levels.append(level)
                counts.check("block level", level, levels[i], tie, f"{where} cell {i}")
            d = [exact_levels[i] * steps[i] for i in range(64)]
            columns = [[sum(W[v][y] * d[v * 8 + u] for v in range(8)) for u in range(8)] for y in range(8)]
            for y in range(8):
                for x in range(8):
                    value = sum(W[u][x] * columns[y][u] for u in range(8)) + 128 * ONE * ONE
                    pixel, tie = round_quotient(value, ONE * ONE, 1)
                    pixel = min(255, max(0, pixel))
                    counts.check("rebuilt pixel", pixel, rebuilt[y * 8 + x], tie, f"{where} pixel {y},{x}")
                    bx, by = (index % across) * 8 + x, (index // across) * 8 + y
                    if bx < width and by < height:
                        squares += (pixel - blocks[index][y * 8 + x]) ** 2
        psnr = out[line].split()[1]
        line += 1
        if squares == 0:
            counts.check("psnr", "inf", psnr, False, f"{name} Q{quality}")
        else:
            value = 10 * (D(65025 * width * height) / D(squares)).log10()
            hundredths = int((value * 100 + D("0.5")).to_integral_value(rounding=decimal.ROUND_FLOOR))
            counts.check("psnr", f"{hundredths // 100}.{hundredths % 100:02d}", psnr, False, f"{name} Q{quality}")

def decimals(value, scale, places):
    """value / scale with places decimals, halves away from zero, with the
    sign printf gives a value that rounds to zero left out."""
    tenths = 10 ** places
    number, tie = round_quotient(value * tenths, scale, 1)
    sign = "-" if number < 0 else ""
    number = abs(number)
    return f"{sign}{number // tenths}.{number % tenths:0{places}d}", tie

def check_rows(dump, seed, count, counts):
    out = subprocess.run([dump, "rows", str(seed), str(count)], check=True, capture_output=True,
                         text=True).stdout.split("\n")
    line = 0
    for r in range(count):
        samples = list(map(int, out[line].split()))
        line += 1
        s = [x - 128 for x in samples]
        scaled = [sum(s[j] * V[k][j] for j in range(8)) for k in range(8)]       # sqrt(8) C_k
        plain = [sum(s[j] * W[k][j] for j in range(8)) for k in range(8)]        # C_k
        for quality in range(1, 101):
            steps = table(quality)[:8]
            for k in range(8):
                fields = out[line].split("\t")
                line += 1
                where = f"row {samples} Q{quality} k {k}"
                coefficient, _ = decimals(plain[k], ONE, 4)
                # A coefficient that rounds to zero keeps the sign of its
                # computed value, as the captions do: only its digits count.
                printed = fields[0]
                if coefficient.lstrip("-") == "0.0000":
                    coefficient, printed = coefficient.lstrip("-"), printed.lstrip("-")
                counts.check("row coefficient text", coefficient, printed, False, where)
                counts.check("row step text", str(steps[k]), fields[1], False, where)
                row_step, _ = decimals(fixed(D(steps[k]) / SQRT8), ONE, 4)
                counts.check("row step over sqrt 8 text", row_step, fields[2], False, where)
                level, tie = round_quotient(scaled[k], ONE, steps[k])
                counts.check("row level", str(level), fields[3], tie, where)
                dequantised = fixed(D(level * steps[k]) / SQRT8)
                text, _ = decimals(dequantised, ONE, 4)
                counts.check("row dequantised text", text, fields[4], False, where)
        energy = sum(x * x for x in s)
        # 8 |X_k|^2 = (sum s cos)^2 + (sum s sin)^2 at multiples of pi/4.
        cos4 = [fixed(cos(m * PI / 4)) for m in range(8)]
        sin4 = [fixed(cos(PI / 2 - m * PI / 4)) for m in range(8)]
        power = [(sum(s[j] * cos4[(j * k) % 8] for j in range(8)) ** 2 +
                  sum(s[j] * sin4[(j * k) % 8] for j in range(8)) ** 2) for k in range(8)]
        for n in range(1, 9):
            fields = out[line].split("\t")
            line += 1
            where = f"row {samples} N {n}"
            if energy == 0:
                counts.check("compaction text", ["-", "-"], fields[1:3], False, where)
                continue
            kept = sum(plain[k] ** 2 for k in range(n))
            text, tie = decimals(kept * 100, ONE * ONE * energy, 2)
            counts.check("compaction text", text, fields[1], tie, where + " DCT")
            highest = 4 if n >= 8 else (n - 1) // 2
            kept = power[0] + sum(2 * power[k] for k in range(1, min(highest, 3) + 1)) + (power[4] if highest == 4 else 0)
            text, tie = decimals(kept * 100, 8 * ONE * ONE * energy, 2)
            counts.check("compaction text", text, fields[2], tie, where + " DFT")

def main():
    dump = sys.argv[1]
    lean = "--lean" in sys.argv
    counts = Counts()
    if lean:
        pictures = [("texture", 24, 16), ("photo", 21, 13), ("ties", 48, 40)]
        qualities = [1, 50, 95]
        rows = 12
    else:
        pictures = [("gradient", 256, 192), ("edge", 203, 157), ("texture", 256, 256), ("strokes", 317, 211),
                    ("photo", 512, 384), ("photo", 77, 45), ("ties", 512, 512)]
        qualities = [1, 10, 50, 90, 95, 100]
        rows = 300
    for name, width, height in pictures:
        check_picture(dump, name, width, height, qualities, counts)
    check_rows(dump, 2026, rows, counts)
    for kind in sorted(counts.checked):
        print(f"{kind}: {counts.checked[kind]} checked, {counts.ties.get(kind, 0)} exact ties, "
              f"{counts.off_by_kind.get(kind, 0)} off")
    for message in counts.off[:20]:
        print("OFF", message)
    print(f"{len(counts.off)} off")
    return 1 if counts.off else 0

if __name__ == "__main__":
    sys.exit(main())
