# Sourced by ./run and ./test, from the top of the tree.

# install_packages [LAST_HEADING]: installs what is missing of tools/packages.txt, or of its part above that heading.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: see that the equivalents of tools/packages.txt are installed." >&2
    return
  fi
  local wanted missing
  mapfile -t wanted < <(sed "/^# ${1:-}\$/,\$d" tools/packages.txt | grep -v -e '^#' -e '^$' | sort -u)
  mapfile -t missing < <(
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
      sed -n 's/^installed //p' | sort -u | comm -13 - <(printf '%s\n' "${wanted[@]}"))
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "sudo is not installed: as root, run apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo "${as_root[@]}")
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}
