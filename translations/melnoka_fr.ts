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
    <message>
        <source>The title is longer than 255 characters: its first 255 were written</source>
        <translation>Le titre dépasse 255 caractères&#xa0;: ses 255 premiers ont été écrits</translation>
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
    <message>
        <source>Melnoka</source>
        <translation>Melnoka</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Set/Clear Cell Color</source>
        <translation>Couleur des cases</translation>
    </message>
    <message>
        <source>Show Play Clock</source>
        <translation>Afficher le chronomètre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Casse-tête</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Melnoka File</source>
        <translation>Fichier Melnoka</translation>
    </message>
    <message>
        <source>Bitmap File</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>XLS File</source>
        <translation>Fichier XLS</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>New Grid</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Single Puzzle</source>
        <translation>Un casse-tête</translation>
    </message>
    <message>
        <source>Multiple Puzzles</source>
        <translation>Plusieurs casse-têtes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Vider la grille</translation>
    </message>
    <message>
        <source>Clear Constraints</source>
        <translation>Effacer les signes</translation>
    </message>
    <message>
        <source>Clear Numbers</source>
        <translation>Effacer les chiffres</translation>
    </message>
    <message>
        <source>Edit Puzzle</source>
        <translation>Modifier le casse-tête</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Auto (no pause)</source>
        <translation>Auto (sans pause)</translation>
    </message>
    <message>
        <source>Auto (with pause)</source>
        <translation>Auto (avec pause)</translation>
    </message>
    <message>
        <source>View Solution</source>
        <translation>Voir la solution</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Current Puzzle</source>
        <translation>Casse-tête actuel</translation>
    </message>
    <message>
        <source>Puzzles from File</source>
        <translation>Casse-têtes d’un fichier</translation>
    </message>
    <message>
        <source>Marks Follow Numbers</source>
        <translation>Les notes suivent les chiffres</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>Surligner la sélection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Fill In All Marks</source>
        <translation>Remplir toutes les notes</translation>
    </message>
    <message>
        <source>Clear All Marks</source>
        <translation>Effacer toutes les notes</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôler</translation>
    </message>
    <message>
        <source>Complete by Search</source>
        <translation>Compléter par recherche</translation>
    </message>
    <message>
        <source>Show Two Solutions</source>
        <translation>Montrer deux solutions</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Taille normale</translation>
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
    <message>
        <source>Create New Puzzles</source>
        <translation>Créer de nouveaux casse-têtes</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de grille</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Unique Solution</source>
        <translation>Solution unique</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Chiffres donnés</translation>
    </message>
    <message>
        <source>No clues (size 3, 4 and 5 only)</source>
        <translation>Aucun chiffre donné (tailles 3, 4 et 5 seulement)</translation>
    </message>
    <message>
        <source>Fixed Clue               at random locations</source>
        <translation>Chiffre fixe               à des places au hasard</translation>
    </message>
    <message>
        <source>Exactly                    Clues at random locations</source>
        <translation>Exactement                    chiffres donnés au hasard</translation>
    </message>
    <message>
        <source>Upto                       Clues at random locations</source>
        <translation>Jusqu’à                       chiffres donnés au hasard</translation>
    </message>
    <message>
        <source>                               Set Clues by difficulty</source>
        <translation>                               Chiffres donnés selon le niveau</translation>
    </message>
    <message>
        <source>Puzzle Title</source>
        <translation>Titre du casse-tête</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Casse-tête</translation>
    </message>
    <message>
        <source>Create 1 puzzle for display</source>
        <translation>Créer 1 casse-tête à afficher</translation>
    </message>
    <message>
        <source>No of Puzzles to create</source>
        <translation>Nombre de casse-têtes à créer</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <source>New Puzzles will be stored in this file</source>
        <translation>Les nouveaux casse-têtes seront enregistrés dans ce fichier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create new puzzle(s)</source>
        <translation>Créer de nouveaux casse-têtes</translation>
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
        <source>Check Yes if you wish to create puzzles that have unique solutions<byte value="xd"/>
<byte value="xd"/>
In case you select this option, the Number of Constraints are assumed to be random<byte value="xd"/>
It is faster to create puzzles with unique solutions<byte value="xd"/>
when program has no restrictions on Number of Constraints</source>
        <translation>Cochez Oui pour créer des casse-têtes à solution unique<byte value="xd"/>
<byte value="xd"/>
Avec ce choix, le nombre de signes est pris au hasard<byte value="xd"/>
Les casse-têtes à solution unique se créent plus vite<byte value="xd"/>
quand le nombre de signes n’est pas imposé</translation>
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
        <source>Set the selected color scheme and close this option</source>
        <translation>Appliquer le jeu de couleurs choisi et fermer ce choix</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Puzzle#</source>
        <translation>Casse-tête n°</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de grille</translation>
    </message>
    <message>
        <source>No of Constraints</source>
        <translation>Nombre de signes</translation>
    </message>
    <message>
        <source>No of Clues</source>
        <translation>Nombre de chiffres donnés</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Erreur inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <source> of%1</source>
        <translation> sur%1</translation>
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
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Solved before the difficulty was kept, or a puzzle without exactly one solution</source>
        <translation>Résolu avant que la difficulté soit notée, ou casse-tête sans solution unique</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Best by size</source>
        <translation>Meilleur par taille</translation>
    </message>
    <message>
        <source>Solved puzzles by difficulty:</source>
        <translation>Casse-têtes résolus par difficulté&#xa0;:</translation>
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
<context>
    <name>Colours</name>
    <message>
        <source>Color Scheme: %1 not found</source>
        <translation>Jeu de couleurs&#xa0;: %1 introuvable</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>No space left on the device</source>
        <translation>Plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Le fichier est trop gros</translation>
    </message>
    <message>
        <source>The file system is read-only</source>
        <translation>Le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>The file exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is write-protected</source>
        <translation>Il est protégé en écriture</translation>
    </message>
    <message>
        <source>Error writing to file: %1</source>
        <translation>Erreur d’écriture dans le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error writing to file: %1<byte value="xd"/>
%2</source>
        <translation>Erreur d’écriture dans le fichier&#xa0;: %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Input and output files cannot be same</source>
        <translation>Les fichiers d’entrée et de sortie ne peuvent pas être le même</translation>
    </message>
    <message>
        <source>Melnoka Files</source>
        <translation>Fichiers Melnoka</translation>
    </message>
    <message>
        <source>Error reading puzzle#%1</source>
        <translation>Erreur de lecture du casse-tête n°%1</translation>
    </message>
    <message>
        <source>A puzzle file cannot be copied onto itself:<byte value="xd"/>
%1</source>
        <translation>Un fichier de casse-têtes ne peut pas être copié sur lui-même&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Puzzle file saved as:<byte value="xd"/>
%1</source>
        <translation>Fichier de casse-têtes enregistré sous&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error saving to file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Erreur d’enregistrement dans le fichier&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Error saving to file:<byte value="xd"/>
%1</source>
        <translation>Erreur d’enregistrement dans le fichier&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>File backed up as:<byte value="xd"/>
%1</source>
        <translation>Fichier sauvegardé sous&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error backing to file:<byte value="xd"/>
%1</source>
        <translation>Erreur de sauvegarde dans le fichier&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Add Puzzle to File</source>
        <translation>Ajouter le casse-tête à un fichier</translation>
    </message>
    <message>
        <source>Puzzle#%1 appended to file %2</source>
        <translation>Casse-tête n°%1 ajouté au fichier %2</translation>
    </message>
    <message>
        <source>Puzzle#%1 saved in file %2</source>
        <translation>Casse-tête n°%1 enregistré dans le fichier %2</translation>
    </message>
    <message>
        <source>Delete current puzzle from file?</source>
        <translation>Supprimer le casse-tête actuel du fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error reading puzzle#%1 in file:<byte value="xd"/>
%2</source>
        <translation>Erreur de lecture du casse-tête n°%1 dans le fichier&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Puzzle#%1 not written to file: %2<byte value="xd"/>
Its title cannot be stored as it stands: a title with a comma, or one that starts with a blank, &quot;#&quot; or a double quote, must not hold a double quote, and no title may hold a line break.</source>
        <translation>Casse-tête n°%1 non écrit dans le fichier&#xa0;: %2<byte value="xd"/>
Son titre ne peut pas être enregistré tel quel&#xa0;: un titre avec une virgule, ou qui commence par un blanc, &quot;#&quot; ou un guillemet double, ne doit pas contenir de guillemet double, et aucun titre ne peut contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>Error writing puzzle#%1 to file: %2<byte value="xd"/>
It is not a regular file</source>
        <translation>Erreur d’écriture du casse-tête n°%1 dans le fichier&#xa0;: %2<byte value="xd"/>
Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Error writing puzzle#%1 to file: %2<byte value="xd"/>
%3</source>
        <translation>Erreur d’écriture du casse-tête n°%1 dans le fichier&#xa0;: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>OverWrite file: %1 ?</source>
        <translation>Écraser le fichier&#xa0;: %1&#xa0;?</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>It is a link to a file that is not there</source>
        <translation>C’est un lien vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>It is a link to %1</source>
        <translation>C’est un lien vers %1</translation>
    </message>
    <message>
        <source>It is a link to another user&apos;s file</source>
        <translation>C’est un lien vers le fichier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>It is a link to a file that is not %1</source>
        <translation>C’est un lien vers un fichier qui n’est pas %1</translation>
    </message>
    <message>
        <source>It is %1</source>
        <translation>C’est %1</translation>
    </message>
    <message>
        <source>It belongs to another user and cannot be read</source>
        <translation>Il appartient à un autre utilisateur et ne peut pas être lu</translation>
    </message>
    <message>
        <source>a settings file</source>
        <translation>un fichier de réglages</translation>
    </message>
    <message>
        <source>Window settings file:<byte value="xd"/>
%1<byte value="xd"/>
could not be used and was moved aside as %2<byte value="xd"/>
%3</source>
        <translation>Fichier des réglages de la fenêtre&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
inutilisable, il a été mis de côté sous %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Window settings file:<byte value="xd"/>
%1<byte value="xd"/>
could not be used, window settings will not be saved<byte value="xd"/>
%2</source>
        <translation>Fichier des réglages de la fenêtre&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
inutilisable, les réglages de la fenêtre ne seront pas enregistrés<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Its first puzzle cannot be read</source>
        <translation>Son premier casse-tête ne peut pas être lu</translation>
    </message>
    <message>
        <source>It holds no puzzle</source>
        <translation>Il ne contient aucun casse-tête</translation>
    </message>
    <message>
        <source>Error reading puzzle#%1 in file:<byte value="xd"/>
%2<byte value="xd"/>
%3</source>
        <translation>Erreur de lecture du casse-tête n°%1 dans le fichier&#xa0;:<byte value="xd"/>
%2<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>Editing the puzzle: numbers entered become givens</source>
        <translation>Modification du casse-tête&#xa0;: les chiffres saisis deviennent des chiffres donnés</translation>
    </message>
    <message>
        <source>Playing: the givens and signs are locked</source>
        <translation>Partie&#xa0;: les chiffres donnés et les signes sont verrouillés</translation>
    </message>
    <message>
        <source>This number is part of the puzzle (Edit &gt; Edit Puzzle unlocks it)</source>
        <translation>Ce chiffre fait partie du casse-tête (Édition &gt; Modifier le casse-tête le déverrouille)</translation>
    </message>
    <message>
        <source>The signs are part of the puzzle (Edit &gt; Edit Puzzle unlocks them)</source>
        <translation>Les signes font partie du casse-tête (Édition &gt; Modifier le casse-tête les déverrouille)</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Résolu en %1</translation>
    </message>
    <message>
        <source>Discard all changes?</source>
        <translation>Abandonner toutes les modifications&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Creator</name>
    <message>
        <source>VeryHard</source>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>VeryEasy</source>
        <translation>Très facile</translation>
    </message>
    <message>
        <source>Specify number of puzzles to create</source>
        <translation>Indiquez le nombre de casse-têtes à créer</translation>
    </message>
    <message>
        <source>Must have clues in grid size &gt;5</source>
        <translation>Des chiffres donnés sont nécessaires pour une taille de grille &gt;5</translation>
    </message>
    <message>
        <source>Must have &gt;1 clues in grid size &gt;5</source>
        <translation>Plus de 1 chiffre donné est nécessaire pour une taille de grille &gt;5</translation>
    </message>
    <message>
        <source>Clue number is &gt; grid size</source>
        <translation>Le chiffre donné est &gt; taille de grille</translation>
    </message>
    <message>
        <source>Clue number is &gt; maximum grid size</source>
        <translation>Le chiffre donné est &gt; taille de grille maximale</translation>
    </message>
    <message>
        <source>Clue number is &lt; 1</source>
        <translation>Le chiffre donné est &lt; 1</translation>
    </message>
    <message>
        <source>Cannot fix number of clues in random puzzle size</source>
        <translation>Impossible de fixer le nombre de chiffres donnés avec une taille de grille au hasard</translation>
    </message>
    <message>
        <source>Must have &gt;%1 clues for grid size %2</source>
        <translation>Il faut &gt;%1 chiffres donnés pour la taille de grille %2</translation>
    </message>
    <message>
        <source>Must have &lt;%1 clues for grid size %2</source>
        <translation>Il faut &lt;%1 chiffres donnés pour la taille de grille %2</translation>
    </message>
    <message>
        <source>Unknown difficulty %1</source>
        <translation>Difficulté inconnue %1</translation>
    </message>
    <message>
        <source>A puzzle of grid size %1 cannot be %2</source>
        <translation>Un casse-tête de taille de grille %1 ne peut pas être %2</translation>
    </message>
    <message>
        <source>New%1 of%2</source>
        <translation>Nouveau%1 sur%2</translation>
    </message>
    <message>
        <source>Creating puzzle%1 of%2<byte value="xd"/>
Size=%3x%4<byte value="xd"/>
%5</source>
        <translation>Création du casse-tête%1 sur%2<byte value="xd"/>
Taille =%3x%4<byte value="xd"/>
%5</translation>
    </message>
    <message>
        <source>Puzzle#%1, Size=%2x%3, Constraints=%4, Clues= %5, Level= %6</source>
        <translation>Casse-tête n°%1, taille =%2x%3, signes =%4, chiffres donnés = %5, niveau = %6</translation>
    </message>
    <message>
        <source>New Puzzle, Size=%1x%2, Constraints=%3, Clues= %4, Level= %5</source>
        <translation>Nouveau casse-tête, taille =%1x%2, signes =%3, chiffres donnés = %4, niveau = %5</translation>
    </message>
    <message>
        <source>Creating New Puzzle</source>
        <translation>Création d’un nouveau casse-tête</translation>
    </message>
    <message>
        <source>Creating Puzzle<byte value="xd"/>
Size=%1x%2</source>
        <translation>Création du casse-tête<byte value="xd"/>
Taille =%1x%2</translation>
    </message>
    <message>
        <source>New puzzle created</source>
        <translation>Nouveau casse-tête créé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Could not create a unique puzzle</source>
        <translation>Impossible de créer un casse-tête à solution unique</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>Row=%1, Col=%2, Candidates= %3</source>
        <translation>Ligne =%1, colonne =%2, candidats = %3</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Saisie non valable</translation>
    </message>
    <message>
        <source>Clear All Numbers?</source>
        <translation>Effacer tous les chiffres&#xa0;?</translation>
    </message>
    <message>
        <source>Clear All Constraints?</source>
        <translation>Effacer tous les signes&#xa0;?</translation>
    </message>
    <message>
        <source>Clear Entire Grid?</source>
        <translation>Vider toute la grille&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Échec de l’impression</translation>
    </message>
    <message>
        <source>No puzzles in this file: %1</source>
        <translation>Aucun casse-tête dans ce fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid from or to puzzle number</source>
        <translation>Numéro de casse-tête De ou À non valable</translation>
    </message>
    <message>
        <source>Print Puzzle and its solution?</source>
        <translation>Imprimer le casse-tête et sa solution&#xa0;?</translation>
    </message>
    <message>
        <source>The print job was cancelled</source>
        <translation>La tâche d’impression a été annulée</translation>
    </message>
    <message>
        <source>The print job was aborted</source>
        <translation>La tâche d’impression a été interrompue</translation>
    </message>
    <message>
        <source>it is held</source>
        <translation>elle est suspendue</translation>
    </message>
    <message>
        <source>it is being printed</source>
        <translation>elle est en cours d’impression</translation>
    </message>
    <message>
        <source>its turn has not come</source>
        <translation>son tour n’est pas encore venu</translation>
    </message>
    <message>
        <source> — the printer is stopped</source>
        <translation> — l’imprimante est arrêtée</translation>
    </message>
    <message>
        <source>The job is queued on %1 and waiting: %2</source>
        <translation>La tâche est dans la file de %1 et attend&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Sort</name>
    <message>
        <source>Unable to sort file:<byte value="xd"/>
%1<byte value="xd"/>
%2: %3</source>
        <translation>Impossible de trier le fichier&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Specify output file name</source>
        <translation>Indiquez le nom du fichier de sortie</translation>
    </message>
    <message>
        <source>Input file does not exist</source>
        <translation>Le fichier d’entrée n’existe pas</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles sorted to file:<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>%n casse-tête trié dans le fichier&#xa0;:<byte value="xd"/>
%1</numerusform>
            <numerusform>%n casse-têtes triés dans le fichier&#xa0;:<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no puzzles in this file</source>
        <translation>Ce fichier ne contient aucun casse-tête</translation>
    </message>
    <message>
        <source>Unable to sort file:<byte value="xd"/>
%1</source>
        <translation>Impossible de trier le fichier&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Unable to sort file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Impossible de trier le fichier&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>It is a pipe: sorting needs a file that can be read twice</source>
        <translation>C’est un tube&#xa0;: le tri a besoin d’un fichier qui peut être lu deux fois</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>%1 error</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation>Résolution...</translation>
    </message>
    <message>
        <source>Solved already?</source>
        <translation>Déjà résolu&#xa0;?</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>This puzzle has multiple solutions</source>
        <translation>Ce casse-tête a plusieurs solutions</translation>
    </message>
    <message>
        <source>This is not a valid puzzle</source>
        <translation>Ce n’est pas un casse-tête valable</translation>
    </message>
    <message>
        <source>Puzzle appears to have been solved</source>
        <translation>Le casse-tête semble résolu</translation>
    </message>
    <message>
        <source>Puzzle appears valid but solution not completed yet</source>
        <translation>Le casse-tête semble valable, mais la solution n’est pas encore complète</translation>
    </message>
    <message>
        <source>Interactive solve Cancelled</source>
        <translation>Démonstration annulée</translation>
    </message>
    <message>
        <source>No need for a hint here</source>
        <translation>Pas besoin d’indice ici</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Press SpaceBar to continue, Pause Interval: |&lt;Min, &gt;|Max, &lt;larger, &gt;smaller, ?4 secs</source>
        <translation>Espace&#xa0;: continuer, pause&#xa0;: |&lt; min, &gt;| max, &lt; plus longue, &gt; plus courte, ? 4 s</translation>
    </message>
    <message>
        <source>Remove single values %1 from row%2, new candidate: %3</source>
        <translation>Retirer les valeurs seules %1 de la ligne%2, nouveaux candidats&#xa0;: %3</translation>
    </message>
    <message>
        <source>Remove single values %1 from col%2, new candidate: %3</source>
        <translation>Retirer les valeurs seules %1 de la colonne%2, nouveaux candidats&#xa0;: %3</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard%1 from N2, new candidate: %2</source>
        <translation>N1&gt;N2, retirer%1 de N2, nouveaux candidats&#xa0;: %2</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard 1 from N1, new candidate: %1</source>
        <translation>N1&gt;N2, retirer 1 de N1, nouveaux candidats&#xa0;: %1</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard all digits in N2 &gt;= max(N1), new candidate: %1</source>
        <translation>N1&gt;N2, retirer de N2 tous les chiffres &gt;= max(N1), nouveaux candidats&#xa0;: %1</translation>
    </message>
    <message>
        <source>N1&gt;N2, discard all digits in N1 &lt;= min(N2), new candidate: %1</source>
        <translation>N1&gt;N2, retirer de N1 tous les chiffres &lt;= min(N2), nouveaux candidats&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cell has unique candidate%1 in row%2, new candidate: %3</source>
        <translation>La case a le seul candidat%1 de la ligne%2, nouveaux candidats&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cell has unique candidate%1 in col%2, new candidate: %3</source>
        <translation>La case a le seul candidat%1 de la colonne%2, nouveaux candidats&#xa0;: %3</translation>
    </message>
    <message>
        <source>Row%1 has exactly %2 incidents of candidate %3, remove from cell, new candidate: %4</source>
        <translation>La ligne%1 a exactement %2 fois les candidats %3, retirer de la case, nouveaux candidats&#xa0;: %4</translation>
    </message>
    <message>
        <source>Col%1 has exactly %2 incidents of candidate %3, remove from cell, new candidate: %4</source>
        <translation>La colonne%1 a exactement %2 fois les candidats %3, retirer de la case, nouveaux candidats&#xa0;: %4</translation>
    </message>
    <message>
        <source>Solve &gt; Complete by Search fills it in</source>
        <translation>Résoudre &gt; Compléter par recherche la remplit</translation>
    </message>
</context>
<context>
    <name>melnoka::ui::PrintDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print Puzzles From File</source>
        <translation>Imprimer des casse-têtes d’un fichier</translation>
    </message>
    <message>
        <source>Print What</source>
        <translation>Quoi imprimer</translation>
    </message>
    <message>
        <source>Print puzzles or solutions from file</source>
        <translation>Imprimer les casse-têtes ou les solutions du fichier</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Casse-têtes</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Grids per Page</source>
        <translation>Grilles par page</translation>
    </message>
    <message>
        <source>Grids per page</source>
        <translation>Grilles par page</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Select a printer for output</source>
        <translation>Choisissez une imprimante</translation>
    </message>
    <message>
        <source>Puzzles File</source>
        <translation>Fichier de casse-têtes</translation>
    </message>
    <message>
        <source>Puzzles to be printed are stored in this file</source>
        <translation>Les casse-têtes à imprimer sont dans ce fichier</translation>
    </message>
    <message>
        <source>Puzzles Numbers to Print</source>
        <translation>Numéros des casse-têtes à imprimer</translation>
    </message>
    <message>
        <source>Specify start and end puzzle numbers</source>
        <translation>Indiquez le premier et le dernier numéro</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print puzzles and exit</source>
        <translation>Imprimer les casse-têtes et fermer</translation>
    </message>
    <message>
        <source>Take no action and exit</source>
        <translation>Ne rien faire et fermer</translation>
    </message>
    <message>
        <source>Printing puzzles %1 to %2</source>
        <translation>Impression des casse-têtes %1 à %2</translation>
    </message>
    <message>
        <source>Printing the current puzzle</source>
        <translation>Impression du casse-tête actuel</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>a configuration</source>
        <translation>une configuration</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, options will not be saved<byte value="xd"/>
%2</source>
        <translation>Fichier de configuration&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
inaccessible, les options ne seront pas enregistrées<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, new file will be created</source>
        <translation>Fichier de configuration&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
inaccessible, un nouveau fichier sera créé</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, and its folder cannot be created or written: options will not be saved</source>
        <translation>Fichier de configuration&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
inaccessible, et son dossier ne peut être ni créé ni écrit&#xa0;: les options ne seront pas enregistrées</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, options not saved<byte value="xd"/>
%2</source>
        <translation>Fichier de configuration&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
inaccessible, options non enregistrées<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Configuration file:<byte value="xd"/>
%1<byte value="xd"/>
could not be accessed, options not saved</source>
        <translation>Fichier de configuration&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
inaccessible, options non enregistrées</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>The saved progress in %1 could not be read.</source>
        <translation>La progression enregistrée dans %1 n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The saved progress in %1 could not be read; it was kept as %2.</source>
        <translation>La progression enregistrée dans %1 n’a pas pu être lue&#xa0;; elle a été gardée sous %2.</translation>
    </message>
    <message>
        <source>Your progress could not be saved in %1:<byte value="xd"/>
%2</source>
        <translation>Votre progression n’a pas pu être enregistrée dans %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Exit all the same?</source>
        <translation>%1<byte value="xd"/>
Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>This puzzle changed in its file since you played it: your numbers were not put back</source>
        <translation>Ce casse-tête a changé dans son fichier depuis votre partie&#xa0;: vos chiffres n’ont pas été remis</translation>
    </message>
    <message>
        <source>Your numbers from last time are back (Undo takes them away)</source>
        <translation>Vos chiffres de la dernière fois sont revenus (Défaire les retire)</translation>
    </message>
</context>
</TS>
