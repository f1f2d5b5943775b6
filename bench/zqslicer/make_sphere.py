#!/usr/bin/env python3
"""Writes a binary STL UV sphere: make_sphere.py out.stl radius slices stacks."""
import math
import struct
import sys

out, r, slices, stacks = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
cz = r  # resting on z = 0
ring = []
for i in range(1, stacks):
    phi = math.pi * i / stacks
    ring.append([(r * math.sin(phi) * math.cos(2 * math.pi * j / slices),
                  r * math.sin(phi) * math.sin(2 * math.pi * j / slices),
                  cz + r * math.cos(phi)) for j in range(slices)])
north, south = (0.0, 0.0, cz + r), (0.0, 0.0, cz - r)
tris = []
for j in range(slices):
    tris.append((north, ring[0][j], ring[0][(j + 1) % slices]))
for i in range(stacks - 2):
    a, b = ring[i], ring[i + 1]
    for j in range(slices):
        k = (j + 1) % slices
        tris.append((a[j], b[j], b[k]))
        tris.append((a[j], b[k], a[k]))
for j in range(slices):
    tris.append((ring[-1][j], south, ring[-1][(j + 1) % slices]))
rec = struct.Struct('<12fH')
with open(out, 'wb') as f:
    f.write(b'sphere'.ljust(80, b'\0'))
    f.write(struct.pack('<I', len(tris)))
    for t in tris:
        f.write(rec.pack(0, 0, 0, *t[0], *t[1], *t[2], 0))
print(len(tris), 'triangles')
