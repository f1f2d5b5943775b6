#!/usr/bin/env python3
"""Writes a UV sphere resting on z = 0 as a model file.

make_sphere.py out radius slices stacks [ascii]

The file kind follows the name: .stl is binary STL (ASCII STL with the word
"ascii"), .zqm the indexed mesh format. slices x stacks makes
2 * slices * (stacks - 1) triangles.
"""
import math
import struct
import sys

out, r, slices, stacks = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
ascii_stl = len(sys.argv) > 5 and sys.argv[5] == 'ascii'
f32 = struct.Struct('<f')


def single(x):
    """The value a 32-bit float holds, so every format carries the same numbers."""
    return f32.unpack(f32.pack(x))[0]


cz = r
points = [(0.0, 0.0, single(cz + r))]
for i in range(1, stacks):
    phi = math.pi * i / stacks
    for j in range(slices):
        t = 2 * math.pi * j / slices
        points.append((single(r * math.sin(phi) * math.cos(t)), single(r * math.sin(phi) * math.sin(t)),
                       single(cz + r * math.cos(phi))))
points.append((0.0, 0.0, single(cz - r)))
south = len(points) - 1


def ring(i, j):
    return 1 + i * slices + j % slices


tris = [(0, ring(0, j), ring(0, j + 1)) for j in range(slices)]
for i in range(stacks - 2):
    for j in range(slices):
        tris.append((ring(i, j), ring(i + 1, j), ring(i + 1, j + 1)))
        tris.append((ring(i, j), ring(i + 1, j + 1), ring(i, j + 1)))
tris += [(ring(stacks - 2, j), south, ring(stacks - 2, j + 1)) for j in range(slices)]


def normal(t):
    a, b, c = (points[k] for k in t)
    u = [b[k] - a[k] for k in range(3)]
    v = [c[k] - a[k] for k in range(3)]
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    length = math.sqrt(sum(x * x for x in n)) or 1.0
    return tuple(x / length for x in n)


if out.lower().endswith('.zqm'):
    with open(out, 'wb') as f:
        f.write(b'#Harvostine100'.ljust(16, b'\0') + struct.pack('<II', len(points), 3 * len(tris)))
        f.write(b''.join(struct.pack('<3f', *p) for p in points))
        f.write(b''.join(struct.pack('<3I', *t) for t in tris))
elif ascii_stl:
    text = ['%.7g %.7g %.7g' % p for p in points]
    with open(out, 'w') as f:
        f.write('solid sphere\n')
        for t in tris:
            f.write('  facet normal %.6g %.6g %.6g\n    outer loop\n      vertex %s\n      vertex %s\n      vertex %s\n'
                    '    endloop\n  endfacet\n' % (normal(t) + tuple(text[k] for k in t)))
        f.write('endsolid sphere\n')
else:
    rec = struct.Struct('<12fH')
    with open(out, 'wb') as f:
        f.write(b'sphere'.ljust(80, b'\0'))
        f.write(struct.pack('<I', len(tris)))
        f.write(b''.join(rec.pack(*normal(t), *points[t[0]], *points[t[1]], *points[t[2]], 0) for t in tris))
print(len(tris), 'triangles')
