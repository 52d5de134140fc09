# Sourced by scripts/run and scripts/test: installs the Debian packages that
# building, running and testing need, with sudo when not root.
QS_PACKAGES=(
  build-essential cmake pkg-config ccache sqlite3 python3
  qt6-base-dev qt6-l10n-tools libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev qt6-charts-dev qt6-serialport-dev
  libqt6svg6 qt6-image-formats-plugins libgl1-mesa-dev
  libsodium-dev libsqlite3-dev libgtest-dev googletest libbenchmark-dev
  fonts-thai-tlwg postgresql xvfb xauth poppler-utils
)

qs_install_deps() {
  local missing=()
  for p in "${QS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# qs_build DIR [TARGET...]: configures DIR once and builds the targets (all
# when none is named).
qs_build() {
  local dir="$1"
  shift
  cmake -S "$QS_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QS_CMAKE_ARGS:-} >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build "$dir" -j"$(nproc)" --target "$@"
  else
    cmake --build "$dir" -j"$(nproc)"
  fi
}
