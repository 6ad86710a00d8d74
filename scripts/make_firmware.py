#!/usr/bin/env python3
"""Writes the firmware images the program carries, byte for byte the same on every build.

  make_firmware.py OUT_DIR

FW_TESMO_02_04_002     an opaque binary image of 147,777 bytes, handed to the instrument unchanged
FW_VORLA_01_01_007     an Intel HEX image: 237,568 data bytes at 0..39FFF hex in 14,855 records
                       (data, extended linear address, start linear address, end of file)
FW_VORLASF6_01_01_007  a byte-equal copy of FW_VORLA_01_01_007

The contents are our own test images: a small header naming the image, then a deterministic byte stream.
"""
import hashlib
import os
import sys

TESMO_SIZE = 147_777
VORLA_SIZE = 0x3A000          # 237,568 bytes, addresses 0 .. 39FFF hex
VORLA_RECORDS = 14_855
VORLA_START = 0x00000101      # start linear address (entry point) written near the end of the file


def stream(seed: bytes, size: int) -> bytes:
    """Deterministic bytes: SHA-256 in counter mode over a seed."""
    out = bytearray()
    counter = 0
    while len(out) < size:
        out += hashlib.sha256(seed + counter.to_bytes(4, "little")).digest()
        counter += 1
    return bytes(out[:size])


def image(name: str, size: int) -> bytes:
    header = f"VELK firmware image {name}\0".encode("ascii")
    return header + stream(name.encode("ascii"), size - len(header))


def record(rectype: int, address: int, data: bytes) -> str:
    body = bytes([len(data), (address >> 8) & 0xFF, address & 0xFF, rectype]) + data
    checksum = (-sum(body)) & 0xFF
    return ":" + (body + bytes([checksum])).hex().upper() + "\r\n"


def intel_hex(name: str) -> str:
    data = image(name, VORLA_SIZE)
    lines = []
    upper = None
    address = 0
    # The last 16 bytes are written as two records of 8, as the linker writes a section that ends there.
    chunks = []
    while address < VORLA_SIZE:
        if address == VORLA_SIZE - 16:
            chunks += [(address, 8), (address + 8, 8)]
            address += 16
        else:
            chunks.append((address, 16))
            address += 16
    for start, length in chunks:
        if upper != start >> 16:
            upper = start >> 16
            lines.append(record(4, 0, upper.to_bytes(2, "big")))
        lines.append(record(0, start & 0xFFFF, data[start:start + length]))
    lines.append(record(5, 0, VORLA_START.to_bytes(4, "big")))
    lines.append(record(1, 0, b""))
    if len(lines) != VORLA_RECORDS:
        raise SystemExit(f"make_firmware: {len(lines)} records instead of {VORLA_RECORDS}")
    return "".join(lines)


def write(path: str, content: bytes) -> None:
    # Rewrite only on change so the build does not relink for nothing.
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == content:
                return
    with open(path, "wb") as f:
        f.write(content)


def main() -> None:
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    tesmo = image("FW_TESMO_02_04_002", TESMO_SIZE)
    assert len(tesmo) == TESMO_SIZE
    write(os.path.join(out, "FW_TESMO_02_04_002"), tesmo)
    vorla = intel_hex("FW_VORLA_01_01_007").encode("ascii")
    write(os.path.join(out, "FW_VORLA_01_01_007"), vorla)
    write(os.path.join(out, "FW_VORLASF6_01_01_007"), vorla)


if __name__ == "__main__":
    main()
