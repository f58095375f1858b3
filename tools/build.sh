# Shared by ./run, ./test, ./tool and .ci/run. Everything it prints goes to standard error.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${LUMO_PRESET:-release}

# apt_install PACKAGE...: installs those that are missing.
apt_install() {
  local missing=() package sudo=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
} >&2

# install_packages SECTION: a section of packages.txt. Where there is no apt, the libraries are the user's to provide.
install_packages() {
  command -v apt-get >/dev/null || return 0
  # shellcheck disable=SC2046
  apt_install $(awk -v wanted="[$1]" '/^\[/ {on = ($0 == wanted); next} on && !/^#/' "$root/tools/packages.txt")
}

# build TARGET...: installs what is missing, then builds and bakes. The programs end up in $bin.
build() {
  install_packages game
  command -v npm >/dev/null || apt_install npm
  bin=$root/build/$preset/bin
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
  cmake --build "$root/build/$preset" --target content "$@"
} >&2
