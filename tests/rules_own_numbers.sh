#!/usr/bin/env bash
# tests/rules_own_numbers.sh LIBRARY: the rules take no random draws, arc tangents, sines or cosines from the
# C library, whose results differ between platforms. Square roots, rounding, absolute values and fmod are
# exact by IEEE 754 on every platform and may stay. Fails naming every such function the library calls.
set -euo pipefail

forbidden='^(rand|srand|random|srandom|atan|atanf|atan2|atan2f|sin|sinf|cos|cosf|sincos|sincosf|tan|tanf)$'
undefined=$(nm -u "$1")
found=$(awk '{print $NF}' <<<"$undefined" | grep -E "$forbidden" | sort -u || true)
if [ -n "$found" ]; then
    echo "the rules call the C library's:" $found
    exit 1
fi
