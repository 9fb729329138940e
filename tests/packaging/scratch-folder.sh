# Sourced by the tests that install from the build folder $build: makes the scratch folder $root
# and, at the end, removes it and puts back the install manifest that a developer's own install from
# that build folder left there, which an install or CPack overwrites.
root=$(mktemp -d)
manifest=$build/install_manifest.txt
[ ! -e "$manifest" ] || cp -p "$manifest" "$root/manifest.saved"
restore() {
  if [ -e "$root/manifest.saved" ]; then cp -p "$root/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$root"
}
trap restore EXIT
