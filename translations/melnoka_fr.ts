<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Glossary</name>
    <message>
        <source>puzzle</source>
        <comment>one N x N grid with its givens and signs, a record of a puzzle file</comment>
        <translation>casse-tête</translation>
    </message>
    <message>
        <source>puzzle file</source>
        <comment>a file of puzzle records (.fut)</comment>
        <translation>fichier de casse-têtes</translation>
    </message>
    <message>
        <source>grid</source>
        <comment>the square of N x N number cells</comment>
        <translation>grille</translation>
    </message>
    <message>
        <source>grid size</source>
        <comment>N, from 3 to 9</comment>
        <translation>taille de grille</translation>
    </message>
    <message>
        <source>cell</source>
        <comment>one place of the grid that holds a number</comment>
        <translation>case</translation>
    </message>
    <message>
        <source>row</source>
        <comment>a line of cells across</comment>
        <translation>ligne</translation>
    </message>
    <message>
        <source>column</source>
        <comment>a line of cells down</comment>
        <translation>colonne</translation>
    </message>
    <message>
        <source>given</source>
        <comment>a number the puzzle starts with (also: clue)</comment>
        <translation>chiffre donné</translation>
    </message>
    <message>
        <source>sign</source>
        <comment>an inequality sign between two neighbouring cells (also: constraint, inequality)</comment>
        <translation>signe</translation>
    </message>
    <message>
        <source>mark</source>
        <comment>the small candidate numbers written in a cell</comment>
        <translation>note</translation>
    </message>
    <message>
        <source>candidates</source>
        <comment>the numbers that may still go into a cell</comment>
        <translation>candidats</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>the candidates of one cell, written in by the program</comment>
        <translation>indice</translation>
    </message>
    <message>
        <source>solution</source>
        <comment>the grid filled so that every row, column and sign holds</comment>
        <translation>solution</translation>
    </message>
    <message>
        <source>solve</source>
        <comment>to fill the grid by the rules</comment>
        <translation>résoudre</translation>
    </message>
    <message>
        <source>step</source>
        <comment>one use of a rule in the demonstration</comment>
        <translation>étape</translation>
    </message>
    <message>
        <source>demonstration</source>
        <comment>the solve with a pause after each step</comment>
        <translation>démonstration</translation>
    </message>
    <message>
        <source>level</source>
        <comment>how hard a created puzzle is</comment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>title</source>
        <comment>the name of one puzzle in its record</comment>
        <translation>titre</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>to take back the last change to a cell</comment>
        <translation>défaire</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>to put back a change taken back</comment>
        <translation>refaire</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>to stop a running task, or to close a menu or dialog</comment>
        <translation>annuler</translation>
    </message>
    <message>
        <source>exit</source>
        <comment>to end the program, or to close a window</comment>
        <translation>quitter (le programme), fermer (une fenêtre)</translation>
    </message>
    <message>
        <source>colour scheme</source>
        <comment>the set of colours every window takes</comment>
        <translation>jeu de couleurs</translation>
    </message>
    <message>
        <source>resequence</source>
        <comment>to number the puzzles of a file anew</comment>
        <translation>renuméroter</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::AboutWindow</name>
    <message>
        <source>Melnoka v%1

Puzzles of numbers and inequality signs on grids of 3x3 to 9x9: fill every row and every column with the numbers 1 to N once, so that every sign between two neighbours holds.

The program shows, solves, explains, creates, sorts, exports and prints Melnoka puzzles. It is free software under the MIT licence and comes without any warranty; the licence text is installed as %2/copyright.</source>
        <translation>Melnoka v%1

Des casse-têtes de chiffres et de signes d’inégalité sur des grilles de 3x3 à 9x9&#xa0;: remplissez chaque ligne et chaque colonne avec les chiffres de 1 à N, chacun une seule fois, de sorte que chaque signe entre deux voisines soit respecté.

Le programme affiche, résout, explique, crée, trie, exporte et imprime des casse-têtes Melnoka. C’est un logiciel libre sous licence MIT, fourni sans aucune garantie&#xa0;; le texte de la licence est installé dans %2/copyright.</translation>
    </message>
    <message>
        <source>

A collection of 25,000 puzzles, of every size from 3x3 to 9x9, can be downloaded from:
%1

Questions and suggestions are welcome through the same page.</source>
        <translation>

Une collection de 25 000 casse-têtes, de toutes les tailles de 3x3 à 9x9, peut être téléchargée depuis&#xa0;:
%1

Questions et suggestions sont les bienvenues sur la même page.</translation>
    </message>
    <message>
        <source>About Melnoka v%1</source>
        <translation>À propos de Melnoka v%1</translation>
    </message>
    <message>
        <source>Download 25,000 puzzles (size 3x3 to 9x9)</source>
        <translation>Télécharger 25 000 casse-têtes (taille 3x3 à 9x9)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download 25,000 puzzles of size 3x3 to 9x9</source>
        <translation>Télécharger 25 000 casse-têtes de taille 3x3 à 9x9</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::HelpWindow</name>
    <message>
        <source>Melnoka v%1 Help</source>
        <translation>Aide de Melnoka v%1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Puzzle creation cancelled</source>
        <translation>Création des casse-têtes annulée</translation>
    </message>
    <message numerus="yes">
        <source> %n Puzzles added to file: %1</source>
        <translation>
            <numerusform>%n casse-tête ajouté au fichier&#xa0;: %1</numerusform>
            <numerusform>%n casse-têtes ajoutés au fichier&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop creating and exit?</source>
        <translation>Arrêter la création et quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Puzzle saved as XLS File:<byte value="xd"/>
%1</source>
        <translation>Casse-tête enregistré comme fichier XLS&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Puzzle saved as text file:<byte value="xd"/>
%1</source>
        <translation>Casse-tête enregistré comme fichier texte&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Image saved to file: %1</source>
        <translation>Image enregistrée dans le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>CellNames</name>
    <message>
        <source>Row %1, column %2: empty</source>
        <translation>Ligne %1, colonne %2&#xa0;: vide</translation>
    </message>
    <message>
        <source>Row %1, column %2: candidates %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: candidats %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, given</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3, chiffre donné</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, yours</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3, le vôtre</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, solved</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3, résolu</translation>
    </message>
    <message>
        <source>Row %1, column %2 and row %3, column %4: no sign</source>
        <translation>Ligne %1, colonne %2 et ligne %3, colonne %4&#xa0;: pas de signe</translation>
    </message>
    <message>
        <source>Row %1, column %2 is less than row %3, column %4</source>
        <translation>Ligne %1, colonne %2 est inférieure à ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>Row %1, column %2 is greater than row %3, column %4</source>
        <translation>Ligne %1, colonne %2 est supérieure à ligne %3, colonne %4</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::OverviewWindow</name>
    <message>
        <source>Previous puzzle</source>
        <translation>Casse-tête précédent</translation>
    </message>
    <message>
        <source>First puzzle</source>
        <translation>Premier casse-tête</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>Casse-tête suivant</translation>
    </message>
    <message>
        <source>Last puzzle</source>
        <translation>Dernier casse-tête</translation>
    </message>
    <message>
        <source>Random puzzle</source>
        <translation>Casse-tête au hasard</translation>
    </message>
    <message>
        <source>Left-Click to see Title.  Right-click to select puzzle</source>
        <translation>Clic&#xa0;: titre.  Clic droit&#xa0;: choisir le casse-tête</translation>
    </message>
    <message>
        <source>Print this screen?</source>
        <translation>Imprimer cet écran&#xa0;?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PrinterChoice</name>
    <message>
        <source>Print to PDF file…</source>
        <translation>Imprimer dans un fichier PDF…</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Échec de l’impression&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::SortDialog</name>
    <message>
        <source>Sort Puzzle File</source>
        <translation>Trier un fichier de casse-têtes</translation>
    </message>
    <message>
        <source>Source Puzzles File</source>
        <translation>Fichier de casse-têtes source</translation>
    </message>
    <message>
        <source>File name of the source puzzles</source>
        <translation>Nom du fichier des casse-têtes source</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Nom du fichier de sortie</translation>
    </message>
    <message>
        <source>Sorted output will be stored in this file</source>
        <translation>Le résultat trié sera enregistré dans ce fichier</translation>
    </message>
    <message>
        <source>Sort Criteria</source>
        <translation>Critère de tri</translation>
    </message>
    <message>
        <source>Specify the sort criteria</source>
        <translation>Choisissez le critère de tri</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>No of Inequalities</source>
        <translation>Nombre de signes</translation>
    </message>
    <message>
        <source>Puzzle Number</source>
        <translation>Numéro du casse-tête</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de grille</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Ordre de tri</translation>
    </message>
    <message>
        <source>Specify the sort order, random sort will resequence the puzzle numbers</source>
        <translation>Choisissez l’ordre de tri&#xa0;; un tri au hasard renumérote les casse-têtes</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Puzzle#s</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Specify whether to resequence puzzle numbers</source>
        <translation>Choisissez s’il faut renuméroter les casse-têtes</translation>
    </message>
    <message>
        <source>Resequence</source>
        <translation>Renuméroter</translation>
    </message>
    <message>
        <source>Start#</source>
        <translation>À partir du n°</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Proceed with sort</source>
        <translation>Lancer le tri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Take no action and exit</source>
        <translation>Ne rien faire et fermer</translation>
    </message>
    <message>
        <source>Select sort output file</source>
        <translation>Choisir le fichier de sortie du tri</translation>
    </message>
    <message>
        <source>Select sort input file</source>
        <translation>Choisir le fichier d’entrée du tri</translation>
    </message>
    <message>
        <source>Melnoka Files</source>
        <translation>Fichiers Melnoka</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
</context>
<context>
    <name>Solve</name>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Ce casse-tête n’a aucune solution</translation>
    </message>
    <message>
        <source>This puzzle has 2 or more solutions</source>
        <translation>Ce casse-tête a 2 solutions ou plus</translation>
    </message>
    <message>
        <source>The rules stop here; the puzzle has one solution (difficulty %1)</source>
        <translation>Les règles s’arrêtent ici&#xa0;; le casse-tête a une seule solution (difficulté %1)</translation>
    </message>
    <message>
        <source>This puzzle has one solution</source>
        <translation>Ce casse-tête a une seule solution</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message>
        <source>no solution</source>
        <translation>aucune solution</translation>
    </message>
    <message>
        <source>2 or more solutions</source>
        <translation>2 solutions ou plus</translation>
    </message>
    <message>
        <source>2+ solutions</source>
        <translation>2+ solutions</translation>
    </message>
    <message>
        <source>one solution · %1</source>
        <translation>une solution · %1</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::CreationDialog</name>
    <message>
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::MainWindow</name>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Paused — Solve &gt; Pause goes on</source>
        <translation>En pause — Résoudre &gt; Pause reprend</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::SinglePuzzleDialog</name>
    <message>
        <source>Single Puzzle</source>
        <translation>Casse-tête seul</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de grille</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolus</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>No puzzle solved yet.</source>
        <translation>Aucun casse-tête résolu pour l’instant.</translation>
    </message>
    <message>
        <source>Solved puzzles by size:</source>
        <translation>Casse-têtes résolus par taille&#xa0;:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Casse-tête</translation>
    </message>
    <message>
        <source>made here</source>
        <translation>créé ici</translation>
    </message>
    <message>
        <source>Last solved:</source>
        <translation>Derniers résolus&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>There is no single solution to check against</source>
        <translation>Il n’y a pas de solution unique à laquelle comparer</translation>
    </message>
    <message>
        <source>You have placed no numbers yet</source>
        <translation>Vous n’avez encore placé aucun chiffre</translation>
    </message>
    <message>
        <source>Your numbers are all right</source>
        <translation>Vos chiffres sont tous justes</translation>
    </message>
    <message>
        <source>1 of your numbers is wrong</source>
        <translation>1 de vos chiffres est faux</translation>
    </message>
    <message numerus="yes">
        <source>%n of your numbers are wrong</source>
        <translation>
            <numerusform>%n de vos chiffres est faux</numerusform>
            <numerusform>%n de vos chiffres sont faux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>The digit %1 is twice in row %2</source>
        <translation>Le chiffre %1 figure deux fois dans la ligne %2</translation>
    </message>
    <message>
        <source>The digit %1 is twice in column %2</source>
        <translation>Le chiffre %1 figure deux fois dans la colonne %2</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::DigitPad</name>
    <message>
        <source>Digit %1</source>
        <extracomment>The name of a button of the digit pad, as a screen reader reads it.</extracomment>
        <translation>Chiffre %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
</context>
</TS>
