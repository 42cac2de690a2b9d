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
    <message>
        <source>The title is longer than 255 characters: its first 255 were written</source>
        <translation>Der Titel ist länger als 255 Zeichen: Seine ersten 255 wurden geschrieben</translation>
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
    <message>
        <source>Melnoka</source>
        <translation>Melnoka</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Set/Clear Cell Color</source>
        <translation>Feldfarbe an/aus</translation>
    </message>
    <message>
        <source>Show Play Clock</source>
        <translation>Spieluhr zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern als</translation>
    </message>
    <message>
        <source>Melnoka File</source>
        <translation>Melnoka-Datei</translation>
    </message>
    <message>
        <source>Bitmap File</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>XLS File</source>
        <translation>XLS-Datei</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>New Grid</source>
        <translation>Neues Gitter</translation>
    </message>
    <message>
        <source>Single Puzzle</source>
        <translation>Einzelnes Rätsel</translation>
    </message>
    <message>
        <source>Multiple Puzzles</source>
        <translation>Mehrere Rätsel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Gitter leeren</translation>
    </message>
    <message>
        <source>Clear Constraints</source>
        <translation>Zeichen löschen</translation>
    </message>
    <message>
        <source>Clear Numbers</source>
        <translation>Zahlen löschen</translation>
    </message>
    <message>
        <source>Edit Puzzle</source>
        <translation>Rätsel bearbeiten</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Auto (no pause)</source>
        <translation>Automatisch (ohne Pause)</translation>
    </message>
    <message>
        <source>Auto (with pause)</source>
        <translation>Automatisch (mit Pause)</translation>
    </message>
    <message>
        <source>View Solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Current Puzzle</source>
        <translation>Aktuelles Rätsel</translation>
    </message>
    <message>
        <source>Puzzles from File</source>
        <translation>Rätsel aus Datei</translation>
    </message>
    <message>
        <source>Marks Follow Numbers</source>
        <translation>Notizen folgen den Zahlen</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>Auswahl hervorheben</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Alle Notizen eintragen</translation>
    </message>
    <message>
        <source>Clear All Marks</source>
        <translation>Alle Notizen löschen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrollieren</translation>
    </message>
    <message>
        <source>Complete by Search</source>
        <translation>Durch Suche vervollständigen</translation>
    </message>
    <message>
        <source>Show Two Solutions</source>
        <translation>Zwei Lösungen zeigen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Normale Größe</translation>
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
    <message>
        <source>Create New Puzzles</source>
        <translation>Neue Rätsel erstellen</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Unique Solution</source>
        <translation>Eindeutige Lösung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>No clues (size 3, 4 and 5 only)</source>
        <translation>Keine Vorgaben (nur Größe 3, 4 und 5)</translation>
    </message>
    <message>
        <source>Fixed Clue               at random locations</source>
        <translation>Feste Vorgabe               an zufälligen Stellen</translation>
    </message>
    <message>
        <source>Exactly                    Clues at random locations</source>
        <translation>Genau                    Vorgaben an zufälligen Stellen</translation>
    </message>
    <message>
        <source>Upto                       Clues at random locations</source>
        <translation>Bis zu                       Vorgaben an zufälligen Stellen</translation>
    </message>
    <message>
        <source>                               Set Clues by difficulty</source>
        <translation>                               Vorgaben nach Stufe</translation>
    </message>
    <message>
        <source>Puzzle Title</source>
        <translation>Rätseltitel</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Create 1 puzzle for display</source>
        <translation>1 Rätsel zum Anzeigen erstellen</translation>
    </message>
    <message>
        <source>No of Puzzles to create</source>
        <translation>Anzahl zu erstellender Rätsel</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>New Puzzles will be stored in this file</source>
        <translation>Die neuen Rätsel werden in dieser Datei gespeichert</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Create new puzzle(s)</source>
        <translation>Neue Rätsel erstellen</translation>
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
        <source>Check Yes if you wish to create puzzles that have unique solutions<byte value="xd"/>
<byte value="xd"/>
In case you select this option, the Number of Constraints are assumed to be random<byte value="xd"/>
It is faster to create puzzles with unique solutions<byte value="xd"/>
when program has no restrictions on Number of Constraints</source>
        <translation>Kreuzen Sie Ja an, wenn die Rätsel eine eindeutige Lösung haben sollen<byte value="xd"/>
<byte value="xd"/>
Mit dieser Wahl ist die Anzahl der Zeichen zufällig<byte value="xd"/>
Rätsel mit eindeutiger Lösung entstehen schneller,<byte value="xd"/>
wenn die Anzahl der Zeichen nicht vorgegeben ist</translation>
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
        <source>Set the selected color scheme and close this option</source>
        <translation>Das gewählte Farbschema setzen und diese Auswahl schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Puzzle#</source>
        <translation>Rätsel Nr.</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>No of Constraints</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
    <message>
        <source>No of Clues</source>
        <translation>Anzahl der Vorgaben</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <source> of%1</source>
        <translation> von%1</translation>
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
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Solved before the difficulty was kept, or a puzzle without exactly one solution</source>
        <translation>Gelöst, bevor die Schwierigkeit festgehalten wurde, oder ein Rätsel ohne genau eine Lösung</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Best by size</source>
        <translation>Bestzeit je Größe</translation>
    </message>
    <message>
        <source>Solved puzzles by difficulty:</source>
        <translation>Gelöste Rätsel nach Schwierigkeit:</translation>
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
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Color Scheme: %1 not found</source>
        <translation>Farbschema: %1 nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>No space left on the device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>The file system is read-only</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>The file exists</source>
        <translation>Die Datei ist schon vorhanden</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It is write-protected</source>
        <translation>Sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Error writing to file: %1</source>
        <translation>Fehler beim Schreiben in die Datei: %1</translation>
    </message>
    <message>
        <source>Error writing to file: %1<byte value="xd"/>
%2</source>
        <translation>Fehler beim Schreiben in die Datei: %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Input and output files cannot be same</source>
        <translation>Eingabe- und Ausgabedatei dürfen nicht dieselbe sein</translation>
    </message>
    <message>
        <source>Melnoka Files</source>
        <translation>Melnoka-Dateien</translation>
    </message>
    <message>
        <source>Error reading puzzle#%1</source>
        <translation>Fehler beim Lesen von Rätsel Nr.%1</translation>
    </message>
    <message>
        <source>A puzzle file cannot be copied onto itself:<byte value="xd"/>
%1</source>
        <translation>Eine Rätseldatei kann nicht auf sich selbst kopiert werden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Puzzle file saved as:<byte value="xd"/>
%1</source>
        <translation>Rätseldatei gespeichert als:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error saving to file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Fehler beim Speichern in die Datei:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Error saving to file:<byte value="xd"/>
%1</source>
        <translation>Fehler beim Speichern in die Datei:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>File backed up as:<byte value="xd"/>
%1</source>
        <translation>Datei gesichert als:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error backing to file:<byte value="xd"/>
%1</source>
        <translation>Fehler beim Sichern in die Datei:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Add Puzzle to File</source>
        <translation>Rätsel an Datei anhängen</translation>
    </message>
    <message>
        <source>Puzzle#%1 appended to file %2</source>
        <translation>Rätsel Nr.%1 an die Datei %2 angehängt</translation>
    </message>
    <message>
        <source>Puzzle#%1 saved in file %2</source>
        <translation>Rätsel Nr.%1 in der Datei %2 gespeichert</translation>
    </message>
    <message>
        <source>Delete current puzzle from file?</source>
        <translation>Aktuelles Rätsel aus der Datei löschen?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error reading puzzle#%1 in file:<byte value="xd"/>
%2</source>
        <translation>Fehler beim Lesen von Rätsel Nr.%1 in der Datei:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Puzzle#%1 not written to file: %2<byte value="xd"/>
Its title cannot be stored as it stands: a title with a comma, or one that starts with a blank, &quot;#&quot; or a double quote, must not hold a double quote, and no title may hold a line break.</source>
        <translation>Rätsel Nr.%1 nicht in die Datei geschrieben: %2<byte value="xd"/>
Sein Titel kann so nicht gespeichert werden: Ein Titel mit einem Komma oder einer, der mit einem Leerzeichen, &quot;#&quot; oder einem doppelten Anführungszeichen beginnt, darf kein doppeltes Anführungszeichen enthalten, und kein Titel darf einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Error writing puzzle#%1 to file: %2<byte value="xd"/>
It is not a regular file</source>
        <translation>Fehler beim Schreiben von Rätsel Nr.%1 in die Datei: %2<byte value="xd"/>
Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Error writing puzzle#%1 to file: %2<byte value="xd"/>
%3</source>
        <translation>Fehler beim Schreiben von Rätsel Nr.%1 in die Datei: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>OverWrite file: %1 ?</source>
        <translation>Datei überschreiben: %1?</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>It is a link to a file that is not there</source>
        <translation>Es ist eine Verknüpfung zu einer Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>It is a link to %1</source>
        <translation>Es ist eine Verknüpfung zu: %1</translation>
    </message>
    <message>
        <source>It is a link to another user&apos;s file</source>
        <translation>Es ist eine Verknüpfung zur Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>It is a link to a file that is not %1</source>
        <translation>Es ist eine Verknüpfung zu einer Datei, die nicht %1 ist</translation>
    </message>
    <message>
        <source>It is %1</source>
        <translation>Es ist %1</translation>
    </message>
    <message>
        <source>It belongs to another user and cannot be read</source>
        <translation>Sie gehört einem anderen Benutzer und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a settings file</source>
        <translation>eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>Window settings file:<byte value="xd"/>
%1<byte value="xd"/>
could not be used and was moved aside as %2<byte value="xd"/>
%3</source>
        <translation>Datei der Fenstereinstellungen:<byte value="xd"/>
%1<byte value="xd"/>
konnte nicht verwendet werden und wurde beiseitegelegt als %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Window settings file:<byte value="xd"/>
%1<byte value="xd"/>
could not be used, window settings will not be saved<byte value="xd"/>
%2</source>
        <translation>Datei der Fenstereinstellungen:<byte value="xd"/>
%1<byte value="xd"/>
konnte nicht verwendet werden, die Fenstereinstellungen werden nicht gespeichert<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Its first puzzle cannot be read</source>
        <translation>Ihr erstes Rätsel kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>It holds no puzzle</source>
        <translation>Sie enthält kein Rätsel</translation>
    </message>
    <message>
        <source>Error reading puzzle#%1 in file:<byte value="xd"/>
%2<byte value="xd"/>
%3</source>
        <translation>Fehler beim Lesen von Rätsel Nr.%1 in der Datei:<byte value="xd"/>
%2<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>Editing the puzzle: numbers entered become givens</source>
        <translation>Rätsel bearbeiten: Eingegebene Zahlen werden Vorgaben</translation>
    </message>
    <message>
        <source>Playing: the givens and signs are locked</source>
        <translation>Spielen: Vorgaben und Zeichen sind gesperrt</translation>
    </message>
    <message>
        <source>This number is part of the puzzle (Edit &gt; Edit Puzzle unlocks it)</source>
        <translation>Diese Zahl gehört zum Rätsel (Bearbeiten &gt; Rätsel bearbeiten gibt sie frei)</translation>
    </message>
    <message>
        <source>The signs are part of the puzzle (Edit &gt; Edit Puzzle unlocks them)</source>
        <translation>Die Zeichen gehören zum Rätsel (Bearbeiten &gt; Rätsel bearbeiten gibt sie frei)</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Gelöst in %1</translation>
    </message>
    <message>
        <source>Discard all changes?</source>
        <translation>Alle Änderungen verwerfen?</translation>
    </message>
</context>
<context>
    <name>Creator</name>
    <message>
        <source>VeryHard</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>VeryEasy</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Specify number of puzzles to create</source>
        <translation>Geben Sie die Anzahl der zu erstellenden Rätsel an</translation>
    </message>
    <message>
        <source>Must have clues in grid size &gt;5</source>
        <translation>Bei Gittergröße &gt;5 sind Vorgaben nötig</translation>
    </message>
    <message>
        <source>Must have &gt;1 clues in grid size &gt;5</source>
        <translation>Bei Gittergröße &gt;5 sind mehr als 1 Vorgabe nötig</translation>
    </message>
    <message>
        <source>Clue number is &gt; grid size</source>
        <translation>Die Zahl der Vorgabe ist &gt; Gittergröße</translation>
    </message>
    <message>
        <source>Clue number is &gt; maximum grid size</source>
        <translation>Die Zahl der Vorgabe ist &gt; größte Gittergröße</translation>
    </message>
    <message>
        <source>Clue number is &lt; 1</source>
        <translation>Die Zahl der Vorgabe ist &lt; 1</translation>
    </message>
    <message>
        <source>Cannot fix number of clues in random puzzle size</source>
        <translation>Bei zufälliger Gittergröße lässt sich die Anzahl der Vorgaben nicht festlegen</translation>
    </message>
    <message>
        <source>Must have &gt;%1 clues for grid size %2</source>
        <translation>Bei Gittergröße %2 sind &gt;%1 Vorgaben nötig</translation>
    </message>
    <message>
        <source>Must have &lt;%1 clues for grid size %2</source>
        <translation>Bei Gittergröße %2 sind &lt;%1 Vorgaben nötig</translation>
    </message>
    <message>
        <source>Unknown difficulty %1</source>
        <translation>Unbekannte Schwierigkeit %1</translation>
    </message>
    <message>
        <source>A puzzle of grid size %1 cannot be %2</source>
        <translation>Ein Rätsel der Gittergröße %1 kann nicht %2 sein</translation>
    </message>
    <message>
        <source>New%1 of%2</source>
        <translation>Neu%1 von%2</translation>
    </message>
    <message>
        <source>Creating puzzle%1 of%2<byte value="xd"/>
Size=%3x%4<byte value="xd"/>
%5</source>
        <translation>Rätsel%1 von%2 wird erstellt<byte value="xd"/>
Größe=%3x%4<byte value="xd"/>
%5</translation>
    </message>
    <message>
        <source>Puzzle#%1, Size=%2x%3, Constraints=%4, Clues= %5, Level= %6</source>
        <translation>Rätsel Nr.%1, Größe=%2x%3, Zeichen=%4, Vorgaben= %5, Stufe= %6</translation>
    </message>
    <message>
        <source>New Puzzle, Size=%1x%2, Constraints=%3, Clues= %4, Level= %5</source>
        <translation>Neues Rätsel, Größe=%1x%2, Zeichen=%3, Vorgaben= %4, Stufe= %5</translation>
    </message>
    <message>
        <source>Creating New Puzzle</source>
        <translation>Neues Rätsel wird erstellt</translation>
    </message>
    <message>
        <source>Creating Puzzle<byte value="xd"/>
Size=%1x%2</source>
        <translation>Rätsel wird erstellt<byte value="xd"/>
Größe=%1x%2</translation>
    </message>
    <message>
        <source>New puzzle created</source>
        <translation>Neues Rätsel erstellt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Could not create a unique puzzle</source>
        <translation>Es ließ sich kein eindeutiges Rätsel erstellen</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>Row=%1, Col=%2, Candidates= %3</source>
        <translation>Zeile=%1, Spalte=%2, Kandidaten= %3</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Clear All Numbers?</source>
        <translation>Alle Zahlen löschen?</translation>
    </message>
    <message>
        <source>Clear All Constraints?</source>
        <translation>Alle Zeichen löschen?</translation>
    </message>
    <message>
        <source>Clear Entire Grid?</source>
        <translation>Das ganze Gitter leeren?</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>No puzzles in this file: %1</source>
        <translation>Keine Rätsel in dieser Datei: %1</translation>
    </message>
    <message>
        <source>Invalid from or to puzzle number</source>
        <translation>Ungültige Rätselnummer bei Von oder Bis</translation>
    </message>
    <message>
        <source>Print Puzzle and its solution?</source>
        <translation>Rätsel und seine Lösung drucken?</translation>
    </message>
    <message>
        <source>The print job was cancelled</source>
        <translation>Der Druckauftrag wurde abgebrochen</translation>
    </message>
    <message>
        <source>The print job was aborted</source>
        <translation>Der Druckauftrag wurde vorzeitig beendet</translation>
    </message>
    <message>
        <source>it is held</source>
        <translation>er wird zurückgehalten</translation>
    </message>
    <message>
        <source>it is being printed</source>
        <translation>er wird gerade gedruckt</translation>
    </message>
    <message>
        <source>its turn has not come</source>
        <translation>er ist noch nicht an der Reihe</translation>
    </message>
    <message>
        <source> — the printer is stopped</source>
        <translation> — der Drucker ist angehalten</translation>
    </message>
    <message>
        <source>The job is queued on %1 and waiting: %2</source>
        <translation>Der Auftrag steht in der Warteschlange von %1 und wartet: %2</translation>
    </message>
</context>
<context>
    <name>Sort</name>
    <message>
        <source>Unable to sort file:<byte value="xd"/>
%1<byte value="xd"/>
%2: %3</source>
        <translation>Die Datei lässt sich nicht sortieren:<byte value="xd"/>
%1<byte value="xd"/>
%2: %3</translation>
    </message>
    <message>
        <source>Specify output file name</source>
        <translation>Geben Sie den Namen der Ausgabedatei an</translation>
    </message>
    <message>
        <source>Input file does not exist</source>
        <translation>Die Eingabedatei ist nicht vorhanden</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles sorted to file:<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>%n Rätsel in die Datei sortiert:<byte value="xd"/>
%1</numerusform>
            <numerusform>%n Rätsel in die Datei sortiert:<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no puzzles in this file</source>
        <translation>In dieser Datei sind keine Rätsel</translation>
    </message>
    <message>
        <source>Unable to sort file:<byte value="xd"/>
%1</source>
        <translation>Die Datei lässt sich nicht sortieren:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Unable to sort file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Die Datei lässt sich nicht sortieren:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>It is a pipe: sorting needs a file that can be read twice</source>
        <translation>Es ist eine Pipe: Zum Sortieren muss die Datei zweimal gelesen werden können</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>%1 error</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation>Wird gelöst...</translation>
    </message>
    <message>
        <source>Solved already?</source>
        <translation>Schon gelöst?</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This puzzle has multiple solutions</source>
        <translation>Dieses Rätsel hat mehrere Lösungen</translation>
    </message>
    <message>
        <source>This is not a valid puzzle</source>
        <translation>Dies ist kein gültiges Rätsel</translation>
    </message>
    <message>
        <source>Puzzle appears to have been solved</source>
        <translation>Das Rätsel scheint gelöst zu sein</translation>
    </message>
    <message>
        <source>Puzzle appears valid but solution not completed yet</source>
        <translation>Das Rätsel scheint gültig, ist aber noch nicht fertig gelöst</translation>
    </message>
    <message>
        <source>Interactive solve Cancelled</source>
        <translation>Vorführung abgebrochen</translation>
    </message>
    <message>
        <source>No need for a hint here</source>
        <translation>Hier ist kein Hinweis nötig</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Press SpaceBar to continue, Pause Interval: |&lt;Min, &gt;|Max, &lt;larger, &gt;smaller, ?4 secs</source>
        <translation>Leertaste: weiter, Pause: |&lt; kürzeste, &gt;| längste, &lt; länger, &gt; kürzer, ? 4 Sek.</translation>
    </message>
    <message>
        <source>Remove single values %1 from row%2, new candidate: %3</source>
        <translation>Einzelwerte %1 aus Zeile%2 entfernen, neue Kandidaten: %3</translation>
    </message>
    <message>
        <source>Remove single values %1 from col%2, new candidate: %3</source>
        <translation>Einzelwerte %1 aus Spalte%2 entfernen, neue Kandidaten: %3</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard%1 from N2, new candidate: %2</source>
        <translation>N1&gt;N2,%1 aus N2 streichen, neue Kandidaten: %2</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard 1 from N1, new candidate: %1</source>
        <translation>N1&gt;N2, 1 aus N1 streichen, neue Kandidaten: %1</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard all digits in N2 &gt;= max(N1), new candidate: %1</source>
        <translation>N1&gt;N2, alle Ziffern in N2 &gt;= max(N1) streichen, neue Kandidaten: %1</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard all digits in N1 &lt;= min(N2), new candidate: %1</source>
        <translation>N1&gt;N2, alle Ziffern in N1 &lt;= min(N2) streichen, neue Kandidaten: %1</translation>
    </message>
    <message>
        <source>Cell has unique candidate%1 in row%2, new candidate: %3</source>
        <translation>Feld hat den einzigen Kandidaten%1 in Zeile%2, neue Kandidaten: %3</translation>
    </message>
    <message>
        <source>Cell has unique candidate%1 in col%2, new candidate: %3</source>
        <translation>Feld hat den einzigen Kandidaten%1 in Spalte%2, neue Kandidaten: %3</translation>
    </message>
    <message>
        <source>Row%1 has exactly %2 incidents of candidate %3, remove from cell, new candidate: %4</source>
        <translation>Zeile%1 hat genau %2-mal die Kandidaten %3, aus dem Feld entfernen, neue Kandidaten: %4</translation>
    </message>
    <message>
        <source>Col%1 has exactly %2 incidents of candidate %3, remove from cell, new candidate: %4</source>
        <translation>Spalte%1 hat genau %2-mal die Kandidaten %3, aus dem Feld entfernen, neue Kandidaten: %4</translation>
    </message>
    <message>
        <source>Solve &gt; Complete by Search fills it in</source>
        <translation>Lösen &gt; Durch Suche vervollständigen trägt sie ein</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::PrintDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print Puzzles From File</source>
        <translation>Rätsel aus Datei drucken</translation>
    </message>
    <message>
        <source>Print What</source>
        <translation>Was drucken</translation>
    </message>
    <message>
        <source>Print puzzles or solutions from file</source>
        <translation>Rätsel oder Lösungen aus der Datei drucken</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Grids per Page</source>
        <translation>Gitter pro Seite</translation>
    </message>
    <message>
        <source>Grids per page</source>
        <translation>Gitter pro Seite</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Select a printer for output</source>
        <translation>Wählen Sie einen Drucker</translation>
    </message>
    <message>
        <source>Puzzles File</source>
        <translation>Rätseldatei</translation>
    </message>
    <message>
        <source>Puzzles to be printed are stored in this file</source>
        <translation>Die zu druckenden Rätsel stehen in dieser Datei</translation>
    </message>
    <message>
        <source>Puzzles Numbers to Print</source>
        <translation>Zu druckende Rätselnummern</translation>
    </message>
    <message>
        <source>Specify start and end puzzle numbers</source>
        <translation>Geben Sie die erste und die letzte Rätselnummer an</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print puzzles and exit</source>
        <translation>Rätsel drucken und schließen</translation>
    </message>
    <message>
        <source>Take no action and exit</source>
        <translation>Nichts tun und schließen</translation>
    </message>
    <message>
        <source>Printing puzzles %1 to %2</source>
        <translation>Rätsel %1 bis %2 werden gedruckt</translation>
    </message>
    <message>
        <source>Printing the current puzzle</source>
        <translation>Das aktuelle Rätsel wird gedruckt</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>a configuration</source>
        <translation>eine Konfiguration</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, options will not be saved<byte value="xd"/>
%2</source>
        <translation>Konfigurationsdatei:<byte value="xd"/>
%1<byte value="xd"/>
kein Zugriff möglich, die Optionen werden nicht gespeichert<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, new file will be created</source>
        <translation>Konfigurationsdatei:<byte value="xd"/>
%1<byte value="xd"/>
kein Zugriff möglich, eine neue Datei wird angelegt</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, and its folder cannot be created or written: options will not be saved</source>
        <translation>Konfigurationsdatei:<byte value="xd"/>
%1<byte value="xd"/>
kein Zugriff möglich, und ihr Ordner kann weder angelegt noch beschrieben werden: Die Optionen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, options not saved<byte value="xd"/>
%2</source>
        <translation>Konfigurationsdatei:<byte value="xd"/>
%1<byte value="xd"/>
kein Zugriff möglich, Optionen nicht gespeichert<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, options not saved</source>
        <translation>Konfigurationsdatei:<byte value="xd"/>
%1<byte value="xd"/>
kein Zugriff möglich, Optionen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>The saved progress in %1 could not be read.</source>
        <translation>Der gespeicherte Spielstand in %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The saved progress in %1 could not be read; it was kept as %2.</source>
        <translation>Der gespeicherte Spielstand in %1 konnte nicht gelesen werden; er wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your progress could not be saved in %1:<byte value="xd"/>
%2</source>
        <translation>Ihr Spielstand konnte nicht in %1 gespeichert werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Exit all the same?</source>
        <translation>%1<byte value="xd"/>
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>This puzzle changed in its file since you played it: your numbers were not put back</source>
        <translation>Dieses Rätsel hat sich in seiner Datei geändert, seit Sie es gespielt haben: Ihre Zahlen wurden nicht zurückgeholt</translation>
    </message>
    <message>
        <source>Your numbers from last time are back (Undo takes them away)</source>
        <translation>Ihre Zahlen vom letzten Mal sind wieder da (Rückgängig nimmt sie weg)</translation>
    </message>
</context>
</TS>
