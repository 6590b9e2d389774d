#!/bin/sh
# Makes the TLS certificates of the host network tests (tests/host/tls):
#   pinned    - 127.0.0.1/localhost, the one the tests ship as "installed"
#   other     - 127.0.0.1/localhost, a second key the pinned policy refuses
#   wronghost - shipped too, but names another host
# Self-signed, valid for 100 years. Run from the repository root.
set -eu
out=tests/host/tls
mkdir -p "$out"
make_cert() {
  name=$1 subject=$2 san=$3
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 36500 \
    -subj "/CN=$subject" -addext "subjectAltName=$san" \
    -keyout "$out/$name.key" -out "$out/$name.crt" 2>/dev/null
}
make_cert pinned 127.0.0.1 "IP:127.0.0.1,DNS:localhost"
make_cert other 127.0.0.1 "IP:127.0.0.1,DNS:localhost"
make_cert wronghost zurma-elsewhere.invalid "DNS:zurma-elsewhere.invalid"
