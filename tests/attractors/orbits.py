#!/usr/bin/env python3
"""Prints the last stored point of each orbit in WorkerTest.cpp, computed apart from the plug-in's code.

Each step is computed in double from the float point and rounded to float, as the worker does; stored points are the
float point times the float scale. Python's sin and cos are the C library's.
"""
import math
import struct


def f32(value):
    try:
        return struct.unpack("f", struct.pack("f", value))[0]
    except OverflowError:
        return math.copysign(math.inf, value)


sin, cos = math.sin, math.cos


def lorenz(p, a, b, c, dT):
    x, y, z = p
    return (x + a * dT * (y - x), y + dT * (b * x - y - x * z), z + dT * (x * y - c * z))


def lorenz84(p, a, b, f, g, dT):
    x, y, z = p
    return (x + dT * (-a * x - y * y - z * z + a * f), y + dT * (-y + x * y - b * x * z + g),
            z + dT * (-z + b * x * y + x * z))


def rossler(p, a, b, c, d):
    x, y, z = p
    return (x - d * (y + z), y + d * (b + x * y - c * y), z + d * (x + a * z))


def pickover(p, a, b, c, d):
    x, y, z = p
    return (sin(a * y) - z * cos(b * x), z * sin(c * x) - cos(d * y), sin(x))


def polynomial(p, a, b, c):
    x, y, z = p
    return (a + y - y * z, b + z - x * z, c + x - x * y)


def ikeda(p, a, b, c, d):
    x, y, z = p
    return (a + b * (x * cos(z) - y * sin(z)), b * (x * sin(z) + y * cos(z)), c - d / (1 + x * x + y * y))


cases = [
    ("Lorenz", lorenz, (11.23, 6.25, 2.35, 0.14), 0.5, 5000, 1000),
    ("Lorenz", lorenz, (11.23, 6.25, 2.35, 0.14), 0.5, 5000, 250000),
    ("Lorenz84", lorenz84, (1.01, 0.827, 2.853, 0.302, 0.286), 1.85, 5000, 1000),
    ("Rossler", rossler, (0.238, 0.684, 5.7, 0.11), 0.1, 5000, 1000),
    ("Pickover", pickover, (1.0, 1.8, 0.71, 1.51), 5.0, 5000, 1000),
    ("Ikeda", ikeda, (0.55, 0.97, 7.74, 7.28), 2.5, 5000, 1000),
    ("Polynomial", polynomial, (1.1, 0.3, 1.6), 1.0, 2, 4),
]
for name, step, parameters, scale, warmUpSteps, count in cases:
    point = (f32(0.01),) * 3
    stored = 0
    for i in range(warmUpSteps + count + 1):
        point = tuple(f32(value) for value in step(point, *parameters))
        if i > warmUpSteps:
            stored += 1
            last = tuple(f32(value * f32(scale)) for value in point)
    print(name, warmUpSteps, stored, "{%.9gf, %.9gf, %.9gf}" % last)
