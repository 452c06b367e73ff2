#!/bin/sh
# Writes FOLDER/asset-index.txt: every file of the content folder by its asset name, one a line, for
# a reader that cannot list folders (SDL's file streams inside an Android package).
set -eu
folder=${1:?usage: asset_index.sh FOLDER}
cd "$folder"
find . -type f ! -name asset-index.txt | sed 's|^\./||' | LC_ALL=C sort > asset-index.txt
