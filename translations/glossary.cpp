// The glossary of the translations: one word for each thing the program talks about, so every
// text says it the same way. Only the translation tools read this file (it is not built); its
// words come first in each .ts file, each with what it names.
QT_TRANSLATE_NOOP3("Glossary", "puzzle", "one N x N grid with its givens and signs, a record of a puzzle file");
QT_TRANSLATE_NOOP3("Glossary", "puzzle file", "a file of puzzle records (.fut)");
QT_TRANSLATE_NOOP3("Glossary", "grid", "the square of N x N number cells");
QT_TRANSLATE_NOOP3("Glossary", "grid size", "N, from 3 to 9");
QT_TRANSLATE_NOOP3("Glossary", "cell", "one place of the grid that holds a number");
QT_TRANSLATE_NOOP3("Glossary", "row", "a line of cells across");
QT_TRANSLATE_NOOP3("Glossary", "column", "a line of cells down");
QT_TRANSLATE_NOOP3("Glossary", "given", "a number the puzzle starts with (also: clue)");
QT_TRANSLATE_NOOP3("Glossary", "sign",
                   "an inequality sign between two neighbouring cells (also: constraint, inequality)");
QT_TRANSLATE_NOOP3("Glossary", "mark", "the small candidate numbers written in a cell");
QT_TRANSLATE_NOOP3("Glossary", "candidates", "the numbers that may still go into a cell");
QT_TRANSLATE_NOOP3("Glossary", "hint", "the candidates of one cell, written in by the program");
QT_TRANSLATE_NOOP3("Glossary", "solution", "the grid filled so that every row, column and sign holds");
QT_TRANSLATE_NOOP3("Glossary", "solve", "to fill the grid by the rules");
QT_TRANSLATE_NOOP3("Glossary", "step", "one use of a rule in the demonstration");
QT_TRANSLATE_NOOP3("Glossary", "demonstration", "the solve with a pause after each step");
QT_TRANSLATE_NOOP3("Glossary", "level", "how hard a created puzzle is");
QT_TRANSLATE_NOOP3("Glossary", "title", "the name of one puzzle in its record");
QT_TRANSLATE_NOOP3("Glossary", "undo", "to take back the last change to a cell");
QT_TRANSLATE_NOOP3("Glossary", "redo", "to put back a change taken back");
QT_TRANSLATE_NOOP3("Glossary", "cancel", "to stop a running task, or to close a menu or dialog");
QT_TRANSLATE_NOOP3("Glossary", "exit", "to end the program, or to close a window");
QT_TRANSLATE_NOOP3("Glossary", "colour scheme", "the set of colours every window takes");
QT_TRANSLATE_NOOP3("Glossary", "resequence", "to number the puzzles of a file anew");
