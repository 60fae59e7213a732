#!/bin/sh
# Converts a UTF-8 file to UTF-16 big-endian with the byte-order mark FE FF: to-utf16be.sh <in> <out>
set -e
printf '\376\377' > "$2.tmp"
iconv -f UTF-8 -t UTF-16BE "$1" >> "$2.tmp"
mv "$2.tmp" "$2"
