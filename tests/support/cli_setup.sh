# The start of every command-line test: the program and the source tree from the arguments
# (CLI, SRC), a scratch folder removed at the end (TMP), and fail MESSAGE.
CLI=$1
SRC=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
