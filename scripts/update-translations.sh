#!/usr/bin/env bash
# Refreshes app/res/translations/language_<code>.ts from the sources.
# Usage: scripts/update-translations.sh [code...]   (default: every language)
#
# lupdate collects every translate call of app/src and app/tools (the text
# table, the extra texts, the windows' tr(), the tour pictures' words);
# translations already made are kept, texts no longer in the sources are
# dropped, new ones come in unfinished. Qt's own widget texts are taken from
# Debian's Qt catalogue of the language where it has them. en_US holds the
# sources, so each of its texts is its own translation. No line numbers are
# written, so two translators working on different languages never touch the
# same file.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DIR="$ROOT/app/res/translations"
QT_DIR=${QT_TRANSLATIONS_DIR:-/usr/share/qt5/translations}
LANGUAGES=(ar_AE cs_CZ de_DE en_US es_ES fr_FR it_IT ja_JP pl_PL pt_BR tr_TR zh_CN zh_TW)

"$ROOT/scripts/deps.sh"
LUPDATE=/usr/lib/qt5/bin/lupdate
LCONVERT=/usr/lib/qt5/bin/lconvert

# Debian's catalogue for a code: qtbase_pt_BR.qm, else qtbase_pt.qm.
qt_catalogue() {
  local code=$1
  for name in "qtbase_$code.qm" "qtbase_${code%%_*}.qm"; do
    if [[ -s "$QT_DIR/$name" ]]; then
      echo "$QT_DIR/$name"
      return
    fi
  done
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

codes=("$@")
[[ ${#codes[@]} -gt 0 ]] || codes=("${LANGUAGES[@]}")
for code in "${codes[@]}"; do
  ts="$DIR/language_$code.ts"
  work="$tmp/language_$code.ts"
  if [[ -f "$ts" ]]; then
    cp "$ts" "$work"
  else
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en_US"></TS>\n' \
      "$code" >"$work"
  fi
  # The similar-text guess would offer unrelated texts as translations.
  (cd "$ROOT" && "$LUPDATE" -silent -locations none -no-obsolete -disable-heuristic similartext \
    -source-language en_US -target-language "$code" app/src app/tools -ts "$work")
  qt=$(qt_catalogue "$code")
  if [[ -n "$qt" && "$code" != en_US ]]; then
    "$LCONVERT" -i "$qt" -o "$tmp/qt.ts"
    python3 "$ROOT/scripts/ts_tool.py" fill-from "$work" "$tmp/qt.ts"
  fi
  if [[ "$code" == en_US ]]; then
    python3 "$ROOT/scripts/ts_tool.py" fill-sources "$work"
  fi
  cp "$work" "$ts"
  echo "language_$code.ts: $(python3 "$ROOT/scripts/ts_tool.py" count "$ts")"
done
