<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Glossary</name>
    <message>
        <source>puzzle</source>
        <comment>one N x N grid with its givens and signs, a record of a puzzle file</comment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>puzzle file</source>
        <comment>a file of puzzle records (.fut)</comment>
        <translation>Rätseldatei</translation>
    </message>
    <message>
        <source>grid</source>
        <comment>the square of N x N number cells</comment>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>grid size</source>
        <comment>N, from 3 to 9</comment>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>cell</source>
        <comment>one place of the grid that holds a number</comment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>row</source>
        <comment>a line of cells across</comment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>column</source>
        <comment>a line of cells down</comment>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>given</source>
        <comment>a number the puzzle starts with (also: clue)</comment>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>sign</source>
        <comment>an inequality sign between two neighbouring cells (also: constraint, inequality)</comment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>mark</source>
        <comment>the small candidate numbers written in a cell</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>candidates</source>
        <comment>the numbers that may still go into a cell</comment>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>the candidates of one cell, written in by the program</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>solution</source>
        <comment>the grid filled so that every row, column and sign holds</comment>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>to fill the grid by the rules</comment>
        <translation>lösen</translation>
    </message>
    <message>
        <source>step</source>
        <comment>one use of a rule in the demonstration</comment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>demonstration</source>
        <comment>the solve with a pause after each step</comment>
        <translation>Vorführung</translation>
    </message>
    <message>
        <source>level</source>
        <comment>how hard a created puzzle is</comment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>title</source>
        <comment>the name of one puzzle in its record</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>to take back the last change to a cell</comment>
        <translation>rückgängig machen</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>to put back a change taken back</comment>
        <translation>wiederherstellen</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>to stop a running task, or to close a menu or dialog</comment>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>exit</source>
        <comment>to end the program, or to close a window</comment>
        <translation>beenden (das Programm), schließen (ein Fenster)</translation>
    </message>
    <message>
        <source>colour scheme</source>
        <comment>the set of colours every window takes</comment>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>resequence</source>
        <comment>to number the puzzles of a file anew</comment>
        <translation>neu nummerieren</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::AboutWindow</name>
    <message>
        <source>Melnoka v%1

Puzzles of numbers and inequality signs on grids of 3x3 to 9x9: fill every row and every column with the numbers 1 to N once, so that every sign between two neighbours holds.

The program shows, solves, explains, creates, sorts, exports and prints Melnoka puzzles. It is free software under the MIT licence and comes without any warranty; the licence text is installed as %2/copyright.</source>
        <translation>Melnoka v%1

Rätsel aus Zahlen und Ungleichheitszeichen auf Gittern von 3x3 bis 9x9: Füllen Sie jede Zeile und jede Spalte so mit den Zahlen 1 bis N, dass jede genau einmal vorkommt und jedes Zeichen zwischen zwei Nachbarn stimmt.

Das Programm zeigt, löst, erklärt, erstellt, sortiert, exportiert und druckt Melnoka-Rätsel. Es ist freie Software unter der MIT-Lizenz und kommt ohne jede Gewährleistung; der Lizenztext ist als %2/copyright installiert.</translation>
    </message>
    <message>
        <source>

A collection of 25,000 puzzles, of every size from 3x3 to 9x9, can be downloaded from:
%1

Questions and suggestions are welcome through the same page.</source>
        <translation>

Eine Sammlung von 25.000 Rätseln in allen Größen von 3x3 bis 9x9 gibt es zum Herunterladen unter:
%1

Fragen und Vorschläge sind über dieselbe Seite willkommen.</translation>
    </message>
    <message>
        <source>About Melnoka v%1</source>
        <translation>Über Melnoka v%1</translation>
    </message>
    <message>
        <source>Download 25,000 puzzles (size 3x3 to 9x9)</source>
        <translation>25.000 Rätsel herunterladen (Größe 3x3 bis 9x9)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download 25,000 puzzles of size 3x3 to 9x9</source>
        <translation>25.000 Rätsel der Größe 3x3 bis 9x9 herunterladen</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::HelpWindow</name>
    <message>
        <source>Melnoka v%1 Help</source>
        <translation>Melnoka v%1 Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Puzzle creation cancelled</source>
        <translation>Erstellen der Rätsel abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source> %n Puzzles added to file: %1</source>
        <translation>
            <numerusform>%n Rätsel wurde der Datei hinzugefügt: %1</numerusform>
            <numerusform>%n Rätsel wurden der Datei hinzugefügt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop creating and exit?</source>
        <translation>Das Erstellen abbrechen und beenden?</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Puzzle saved as XLS File:<byte value="xd"/>
%1</source>
        <translation>Rätsel als XLS-Datei gespeichert:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Puzzle saved as text file:<byte value="xd"/>
%1</source>
        <translation>Rätsel als Textdatei gespeichert:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Image saved to file: %1</source>
        <translation>Bild in Datei gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>CellNames</name>
    <message>
        <source>Row %1, column %2: empty</source>
        <translation>Zeile %1, Spalte %2: leer</translation>
    </message>
    <message>
        <source>Row %1, column %2: candidates %3</source>
        <translation>Zeile %1, Spalte %2: Kandidaten %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, given</source>
        <translation>Zeile %1, Spalte %2: %3, Vorgabe</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, yours</source>
        <translation>Zeile %1, Spalte %2: %3, von Ihnen</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, solved</source>
        <translation>Zeile %1, Spalte %2: %3, gelöst</translation>
    </message>
    <message>
        <source>Row %1, column %2 and row %3, column %4: no sign</source>
        <translation>Zeile %1, Spalte %2 und Zeile %3, Spalte %4: kein Zeichen</translation>
    </message>
    <message>
        <source>Row %1, column %2 is less than row %3, column %4</source>
        <translation>Zeile %1, Spalte %2 ist kleiner als Zeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>Row %1, column %2 is greater than row %3, column %4</source>
        <translation>Zeile %1, Spalte %2 ist größer als Zeile %3, Spalte %4</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Gilt ab dem nächsten Start</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::OverviewWindow</name>
    <message>
        <source>Previous puzzle</source>
        <translation>Voriges Rätsel</translation>
    </message>
    <message>
        <source>First puzzle</source>
        <translation>Erstes Rätsel</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>Nächstes Rätsel</translation>
    </message>
    <message>
        <source>Last puzzle</source>
        <translation>Letztes Rätsel</translation>
    </message>
    <message>
        <source>Random puzzle</source>
        <translation>Zufälliges Rätsel</translation>
    </message>
    <message>
        <source>Left-Click to see Title.  Right-click to select puzzle</source>
        <translation>Linksklick: Titel.  Rechtsklick: Rätsel wählen</translation>
    </message>
    <message>
        <source>Print this screen?</source>
        <translation>Diese Ansicht drucken?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PrinterChoice</name>
    <message>
        <source>Print to PDF file…</source>
        <translation>In PDF-Datei drucken…</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::SortDialog</name>
    <message>
        <source>Sort Puzzle File</source>
        <translation>Rätseldatei sortieren</translation>
    </message>
    <message>
        <source>Source Puzzles File</source>
        <translation>Quelldatei der Rätsel</translation>
    </message>
    <message>
        <source>File name of the source puzzles</source>
        <translation>Dateiname der Quellrätsel</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>Sorted output will be stored in this file</source>
        <translation>Das sortierte Ergebnis wird in dieser Datei gespeichert</translation>
    </message>
    <message>
        <source>Sort Criteria</source>
        <translation>Sortierkriterium</translation>
    </message>
    <message>
        <source>Specify the sort criteria</source>
        <translation>Wählen Sie das Sortierkriterium</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>No of Inequalities</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
    <message>
        <source>Puzzle Number</source>
        <translation>Rätselnummer</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Specify the sort order, random sort will resequence the puzzle numbers</source>
        <translation>Wählen Sie die Reihenfolge; eine zufällige Sortierung nummeriert die Rätsel neu</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Puzzle#s</source>
        <translation>Rätselnummern</translation>
    </message>
    <message>
        <source>Specify whether to resequence puzzle numbers</source>
        <translation>Wählen Sie, ob die Rätsel neu nummeriert werden</translation>
    </message>
    <message>
        <source>Resequence</source>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Start#</source>
        <translation>Ab Nr.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Proceed with sort</source>
        <translation>Sortierung starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Take no action and exit</source>
        <translation>Nichts tun und schließen</translation>
    </message>
    <message>
        <source>Select sort output file</source>
        <translation>Ausgabedatei der Sortierung wählen</translation>
    </message>
    <message>
        <source>Select sort input file</source>
        <translation>Eingabedatei der Sortierung wählen</translation>
    </message>
    <message>
        <source>Melnoka Files</source>
        <translation>Melnoka-Dateien</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
</context>
<context>
    <name>Solve</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Dieses Rätsel hat keine Lösung</translation>
    </message>
    <message>
        <source>This puzzle has 2 or more solutions</source>
        <translation>Dieses Rätsel hat 2 oder mehr Lösungen</translation>
    </message>
    <message>
        <source>The rules stop here; the puzzle has one solution (difficulty %1)</source>
        <translation>Die Regeln kommen hier nicht weiter; das Rätsel hat genau eine Lösung (Schwierigkeit %1)</translation>
    </message>
    <message>
        <source>This puzzle has one solution</source>
        <translation>Dieses Rätsel hat genau eine Lösung</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>2 or more solutions</source>
        <translation>2 oder mehr Lösungen</translation>
    </message>
    <message>
        <source>2+ solutions</source>
        <translation>2+ Lösungen</translation>
    </message>
    <message>
        <source>one solution · %1</source>
        <translation>eine Lösung · %1</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::CreationDialog</name>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::MainWindow</name>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Paused — Solve &gt; Pause goes on</source>
        <translation>Pausiert — Lösen &gt; Pause setzt fort</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::SinglePuzzleDialog</name>
    <message>
        <source>Single Puzzle</source>
        <translation>Einzelnes Rätsel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>No puzzle solved yet.</source>
        <translation>Noch kein Rätsel gelöst.</translation>
    </message>
    <message>
        <source>Solved puzzles by size:</source>
        <translation>Gelöste Rätsel nach Größe:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>made here</source>
        <translation>hier erstellt</translation>
    </message>
    <message>
        <source>Last solved:</source>
        <translation>Zuletzt gelöst:</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>There is no single solution to check against</source>
        <translation>Es gibt keine eindeutige Lösung, mit der sich vergleichen ließe</translation>
    </message>
    <message>
        <source>You have placed no numbers yet</source>
        <translation>Sie haben noch keine Zahl eingetragen</translation>
    </message>
    <message>
        <source>Your numbers are all right</source>
        <translation>Ihre Zahlen sind alle richtig</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong</source>
        <translation>1 Ihrer Zahlen ist falsch</translation>
    </message>
    <message numerus="yes">
        <source>%n of your numbers are wrong</source>
        <translation>
            <numerusform>%n Ihrer Zahlen ist falsch</numerusform>
            <numerusform>%n Ihrer Zahlen sind falsch</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>The digit %1 is twice in row %2</source>
        <translation>Die Zahl %1 steht zweimal in Zeile %2</translation>
    </message>
    <message>
        <source>The digit %1 is twice in column %2</source>
        <translation>Die Zahl %1 steht zweimal in Spalte %2</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::DigitPad</name>
    <message>
        <source>Digit %1</source>
        <extracomment>The name of a button of the digit pad, as a screen reader reads it.</extracomment>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
</context>
</TS>
