# The 3 x 3 example record the command-line tests build their files from; sourced by them.
record() {  # header title: the 3 x 3 example under that header and title, CR LF line ends
  printf '%s\r\n%s\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' "$1" "$2"
}
