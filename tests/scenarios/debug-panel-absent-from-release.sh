#!/bin/sh
# A release build must carry nothing of the debug panel and the hot keys: its translation units compile to objects
# that define no symbol, and the units that register the kits and fill the module slots neither
# define nor reference any of its types.
# Usage: debug-panel-absent-from-release.sh CXX SOURCE_DIR WORK_DIR
set -eu
cxx=$1
src=$2
work=$3/debug-panel-release
mkdir -p "$work"
fail=0
compile() {
  "$cxx" -std=c++20 -DNDEBUG -O0 -I"$src" -c "$1" -o "$2"
}
for unit in "$src"/core/kits/debugpanel/*.cpp "$src"/core/installers/HotKeysListener.cpp; do
  object="$work/$(basename "$unit" .cpp).o"
  compile "$unit" "$object"
  defined=$(nm --defined-only "$object" | wc -l)
  if [ "$defined" -ne 0 ]; then
    echo "release object of $(basename "$unit") defines symbols:"
    nm -C --defined-only "$object" | head
    fail=1
  fi
done
pattern='HotKeysListener|DebugPanel|RuntimeOption|OptionView|OptionsPanel|DebugButton|DebugComponentHeader|SetProgressDebugComponent|ResetAdDebugComponent|CompleteChallengeDebugComponent'
for unit in core/kits/KitComponents.cpp core/standins/AppCompositionWithStandIns.cpp core/app/GameApplication.cpp; do
  object="$work/$(basename "$unit" .cpp).o"
  compile "$src/$unit" "$object"
  # Names only: the stand-in keeps the module's name "Nymora.DebugPanel" as a text, not as a symbol.
  if nm -C "$object" | grep -E "$pattern" >/dev/null; then
    echo "release object of $unit still names the debug panel:"
    nm -C "$object" | grep -E "$pattern" | head
    fail=1
  fi
done
[ "$fail" -eq 0 ] && echo "no debug panel symbol in the release objects"
exit "$fail"
