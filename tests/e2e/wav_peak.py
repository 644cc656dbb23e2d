#!/usr/bin/env python3
"""wav_peak.py FILE FROM TO: the loudest 16-bit sample between byte offsets FROM and TO of FILE, as a
share of full scale. The wave writer of a running program fills in the sizes of its header only when it
closes, so the data is taken to run to the end of the file."""
import struct
import sys


def data_chunk(data):
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit("wav_peak.py: not a WAV file")
    pos, bits = 12, None
    while pos + 8 <= len(data):
        name, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if name == b"fmt ":
            bits = struct.unpack("<H", data[pos + 22:pos + 24])[0]
        if name == b"data":
            if bits != 16:
                sys.exit(f"wav_peak.py: {bits}-bit samples, expected 16")
            return pos + 8
        pos += 8 + size
    sys.exit("wav_peak.py: no data chunk")


def main():
    path, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with open(path, "rb") as f:
        data = f.read()
    start = data_chunk(data)
    first = max(first, start)
    first += (first - start) % 2  # on a sample boundary
    last = min(last, len(data))
    span = data[first:last - (last - first) % 2]
    samples = struct.unpack(f"<{len(span) // 2}h", span)
    print(f"{max((abs(s) for s in samples), default=0) / 32768:.4f}")


main()
