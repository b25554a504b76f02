// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/expression_help.h"

namespace quorvane::cli {

// Supplies the help text on expressions as one string literal, so the returned view stays valid
// for the whole run and nothing is allocated. The adjacent pieces join into a single text whose
// lines are separated by line ends, with none after the last; whoever prints it adds that one. The
// wording restates behaviour implemented elsewhere, such as the exit code and the number syntax,
// and has to change along with it. Its samples are real results: (1+2i)/(3+4i) is (11+2i)/25,
// hence 0.44+0.08i.
std::string_view expressionHelp() {
  return "Expressions: `eval EXPRESSION...` prints one answer per expression. With no command,\n"
         "an interactive prompt reads expressions when standard input is a terminal (line\n"
         "editing; history in $XDG_STATE_HOME/quorvane/history, default\n"
         "~/.local/state/quorvane/history; Ctrl+D or \"quit\" leaves, Ctrl+C abandons the line);\n"
         "otherwise one expression per line is read from standard input and one answer per line\n"
         "printed, blank lines skipped. Each error goes to standard error and the next line is\n"
         "read; the exit code is 1 when any line failed.\n"
         "  Numbers are the calculator's number texts with the decimal separator in force\n"
         "  (1.5 .5 5. 1E-5); a number followed at once by i is imaginary (2i, 1.5E3i); i alone\n"
         "  is the imaginary unit; ans is the last answer of this run (0 before any).\n"
         "  Operators + - * / with the usual precedence, left to right; signs + and -;\n"
         "  parentheses; spaces between tokens. trig(EXPRESSION), only as the whole line, prints\n"
         "  the trigonometric form of the value, as the \"Trigonometric\" button writes it.\n"
         "  Every number is read and stored into a double as an operand field is, and every\n"
         "  operator is the button's own operation on two stored pairs, its result stored again:\n"
         "  (1+2i)/(3+4i) gives the digits of the \"/\" button for 1, 2, 3 and 4, and a longer\n"
         "  expression what the buttons give with each intermediate result carried on.\n"
         "  Answers read RE+IMi (3, 2i, -5+10i, 0.44+0.08i) and can be pasted back.";
}

}  // namespace quorvane::cli
