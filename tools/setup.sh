# Shared by run.sh and test.sh: installs the Debian packages the build needs when they are
# missing, then configures and builds one build directory.
#   zorv_install [extra packages...]
#   zorv_configure DIR [cmake options...]
#   zorv_build DIR [targets...]

zorv_packages=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev libgtest-dev
               libgmock-dev libbenchmark-dev console-setup-linux)

zorv_install() {
  local missing=()
  for p in "${zorv_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq && $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

zorv_configure() {
  local dir=$1
  shift
  cmake -S "$zorv_root" -B "$zorv_root/$dir" -G Ninja "$@" >/dev/null
}

zorv_build() {
  local dir=$1
  shift
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$zorv_root/$dir" -j "$(nproc)" "${targets[@]}"
}
