#!/usr/bin/env bash
# The README's lines of packages to install name packages that apt-get can
# install, as they stand: each is tried without installing anything.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"
for name in test-packages package-packages; do
    block "$name"
    [[ $text == "apt-get install "* ]] || fail "the block $name is no apt-get install line"
    read -ra packages <<<"${text#apt-get install }"
    apt-get install --simulate --no-install-recommends "${packages[@]}" >/dev/null ||
        fail "apt-get can't install what $name names: $text"
done
echo "the README's lines of packages name packages that apt-get installs"
