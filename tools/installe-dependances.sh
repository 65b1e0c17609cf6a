#!/usr/bin/env bash
# Installs with apt-get what building and testing QUOBEL needs (Debian 12).
set -euo pipefail
paquets=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libqt6svg6-dev qt6-translations-l10n
         libgl-dev fonts-liberation libgtest-dev libbenchmark-dev libsodium-dev pkg-config
         poppler-utils clang libclang-rt-14-dev)
manquants=()
for paquet in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" || manquants+=("$paquet")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_si_besoin=""
  [ "$(id -u)" -ne 0 ] && sudo_si_besoin="sudo"
  $sudo_si_besoin apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_si_besoin apt-get install -y -qq "${manquants[@]}"
fi
