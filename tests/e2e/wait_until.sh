# sk_wait_until "what" command args...: polls until the command succeeds,
# and fails the scenario naming "what" when it has not after 30 s. Sourced
# by scenarios after lib.sh; a version lib.sh brings takes over.
type sk_wait_until >/dev/null 2>&1 || sk_wait_until() {
  local what=$1
  shift
  for _ in $(seq 150); do
    "$@" && return 0
    sleep 0.2
  done
  sk_fail "timed out waiting for: $what"
}
