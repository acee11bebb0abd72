#!/usr/bin/env bash
# Enciphers the readable SDK configuration sources (tools/cipher/sdk/*.json) into the content
# assets the game reads (content/<name>.bytes) with the build's cipher tool and key.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${LATCHKEY_BUILD:-$root/build/debug}"
tool="$build/bin/latchkey-cipher"
if [[ ! -x "$tool" ]]; then
    cmake --preset debug -S "$root" >/dev/null
    cmake --build "$build" --target latchkey-cipher
fi
for source in "$root"/tools/cipher/sdk/*.json; do
    name="$(basename "$source" .json)"
    "$tool" encrypt --cipher xxtea "$source" "$root/content/$name.bytes"
    echo "content/$name.bytes <- tools/cipher/sdk/$name.json"
done
