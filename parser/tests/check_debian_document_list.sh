#!/usr/bin/env bash
# The list of Debian documents that the tests read names only packages that
# scripts/install-deps.sh installs, and each installed document belongs to
# the package it is listed under.
# Usage: check_debian_document_list.sh DOCUMENT_LIST INSTALL_DEPS_SCRIPT
set -u
list=$1
installer=$2
packages=" $(sed -n 's/^APT_PKGS="\(.*\)"/\1/p' "$installer") "
failed=0
checked=0
# Who owns each installed document, asked of dpkg once for all of them.
declare -A owners
installed=()
while read -r use _ path; do
  [ -n "$use" ] && [ -f "$path" ] && installed+=("$path")
done < <(grep -v '^#' "$list")
if [ ${#installed[@]} -gt 0 ] && command -v dpkg >/dev/null; then
  while IFS= read -r line; do
    owners[${line#*: }]=${line%%:*}
  done < <(dpkg -S "${installed[@]}" 2>/dev/null)
fi
while read -r use package path; do
  [ -n "$use" ] || continue
  checked=$((checked + 1))
  case $packages in
    *" $package "*) ;;
    *) echo "$path: its package $package is not one that $(basename "$installer") installs"; failed=1 ;;
  esac
  if [ -f "$path" ] && command -v dpkg >/dev/null; then
    owner=${owners[$path]:-}
    [ "$owner" = "$package" ] || { echo "$path belongs to ${owner:-no package}, not to $package"; failed=1; }
  fi
done < <(grep -v '^#' "$list")
[ "$checked" -gt 0 ] || { echo "$list names no document"; exit 1; }
echo "checked $checked listed documents"
exit $failed
