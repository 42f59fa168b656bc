# shellcheck shell=bash
# What ./run and ./test share. Sourced from the top of the checkout.

install_missing_packages() {
    local wanted missing
    wanted=$(sed 's/#.*//' tools/packages.txt | xargs -n 1)
    command -v npm >/dev/null || wanted+=$'\nnpm'
    missing=$(comm -23 <(sort -u <<<"$wanted") \
        <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' | sed -n 's/ installed$//p' | sort -u) | xargs)
    [[ -n $missing ]] || return 0

    echo "Installing: $missing"
    # shellcheck disable=SC2086
    install_packages $missing
}

# install_packages PACKAGE...: installs them from Debian, asking for sudo only when not root.
install_packages() {
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# configure FOLDER [CMAKE OPTION...]: only the first time; later Ninja reruns CMake when it must.
configure() {
    local folder=$1
    shift
    install_missing_packages
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}

if [[ -z ${DOSPELIN_EXTRACTS:-} && -d ../shared/cities ]]; then
    DOSPELIN_EXTRACTS=$(realpath ../shared/cities)
    export DOSPELIN_EXTRACTS
fi
