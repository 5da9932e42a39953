# shellcheck shell=bash
# The steps of ./play, ./check and .ci/run. Sourcing this moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
  echo "$*" >&2
  exit 1
}

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
  local group package missing=() as_root=()
  while read -r group package; do
    [[ " $* " == *" $group "* && $package ]] || continue
    [[ $(dpkg-query -Wf '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
      missing+=("$package")
  done <scripts/packages.txt
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    # They may well be here under other names, so the build is still tried.
    echo "This needs your system's equivalents of these Debian packages: ${missing[*]}" >&2
    return 0
  fi
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Please run as root: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"

  # An earlier configuration has not seen the new packages.
  rm -f build/*/build.ninja
}

# build PRESET [TARGET]
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" --target "${2:-all}"
}

check_formatting() {
  find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run --Werror ||
    fail "Formatting differs: run clang-format -i on the files above."
}

# run_tests [CTEST OPTION...]
run_tests() {
  env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset check --parallel "$(nproc)" --no-tests=error "$@"
}

# Needs a configured release build.
analyse() {
  find src tools -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build/release --quiet \
      --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings\? generated' >&2) ||
    fail "clang-tidy has objections."
}
