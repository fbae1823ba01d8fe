#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only those that are missing.
set -euo pipefail

APT_PKGS="g++ cmake ninja-build ccache pkg-config libgtest-dev libgmock-dev libbenchmark-dev opensp docbook-xml w3c-sgml-lib docbook sgml-data xml-core libxml2-dev libxml2-utils linuxdoc-tools python3-lxml libcurl4-openssl-dev python3-pyftpdlib libwxgtk3.2-dev libgtk-3-dev libwxgtk-webview3.2-dev poppler-utils ghostscript xdotool libxtst-dev xvfb xauth fonts-dejavu-core unicode-data imagemagick x11-utils libjs-jquery libxerces-c-dev libboost-regex-dev docbook-simple docbook5-xml tango-icon-theme mold libxslt1-dev xcompmgr duktape-dev dbus at-spi2-core libatspi2.0-dev libgsf-1-dev libminizip-dev zlib1g-dev zip unzip libhunspell-dev hunspell hunspell-en-us wamerican libsecret-1-dev gnome-keyring lighttpd lighttpd-mod-webdav default-jdk-headless pandoc python3-docx libreoffice-writer-nogui xsltproc fop xorg-sgml-doctools python3-dev"

installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $APT_PKGS 2>/dev/null | awk '$1=="ii"{print $2}' || true)
missing=""
for pkg in $APT_PKGS; do
  grep -qx "$pkg" <<<"$installed" || missing="$missing $pkg"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages:$missing (run as root to install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt_opts=(-o DPkg::Lock::Timeout=300)
apt-get "${apt_opts[@]}" install -y $missing || {
  apt-get "${apt_opts[@]}" update
  apt-get "${apt_opts[@]}" install -y $missing
}
