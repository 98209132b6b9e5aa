# Sourced by the .ci scripts: installs with apt-get what they need and the
# machine lacks, as root or through sudo.
#   install_missing [APT_OPTION...] NEED...
# A NEED is a Debian package, present when dpkg has it installed, or
# COMMAND=PACKAGE, present when COMMAND is on the PATH however it came there
# (a node not from Debian, say), else PACKAGE is installed. Options such as
# --no-install-recommends go to apt-get install.

# The presets build with as many jobs as Ninja picks for the machine; CI
# keeps to two unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

install_missing() {
  local options=() missing=() need
  while [ $# -gt 0 ] && [ "${1#-}" != "$1" ]; do
    options+=("$1")
    shift
  done
  for need in "$@"; do
    if [ "${need#*=}" != "$need" ]; then
      command -v "${need%%=*}" >/dev/null || missing+=("${need#*=}")
    else
      dpkg-query -W -f='${Status}' "$need" 2>/dev/null | grep -q 'install ok installed' || missing+=("$need")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${options[@]}" "${missing[@]}"
}
