#!/bin/sh
# Builds the fact measurement against the RTF sources of a tree (default: this one) and
# runs it on the corpus: tools/rtf-facts/measure.sh [SOURCE_ROOT] [CORPUS_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-$here/../..}
corpus=${2:-$here/../../tests/data/rtf/facts}
out=$(mktemp -d)
srcs=$(ls "$root"/src/editor/rtf/*.cpp)
g++ -std=c++20 -O1 -fPIC -I"$root/src" $(pkg-config --cflags Qt6Gui) "$here/measure.cpp" $srcs \
    $(pkg-config --libs Qt6Gui) -o "$out/measure"
"$out/measure" "$corpus"
rm -rf "$out"
